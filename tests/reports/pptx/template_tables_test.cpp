#include "reports/pptx/pptx_template_package.h"

#include <QtTest>

namespace {

const QString kPrefix = QStringLiteral("PPT 模板编辑失败：");

QString Cell(const QString &paragraphs)
{
    return QStringLiteral("<a:tc><a:txBody><a:bodyPr/>%1</a:txBody><a:tcPr/></a:tc>").arg(paragraphs);
}

QString Para(const QString &text, const QString &properties = QStringLiteral("<a:rPr sz=\"1400\"/>"))
{
    return QStringLiteral("<a:p><a:r>%1<a:t>%2</a:t></a:r></a:p>").arg(properties, text);
}

// A frame with a grid of `columns` columns and the given rows (each a list
// of cells' inner XML), every row 370840 high.
QString Table(int id, int columns, const QList<QStringList> &rows)
{
    QString grid;
    for (int i = 0; i < columns; ++i)
        grid += QStringLiteral("<a:gridCol w=\"1000000\"/>");
    QString body;
    for (const QStringList &row : rows) {
        body += QStringLiteral("<a:tr h=\"370840\">");
        for (const QString &cell : row)
            body += cell;
        body += QStringLiteral("</a:tr>");
    }
    return QStringLiteral("<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id=\"%1\" name=\"t%1\"/></p:nvGraphicFramePr>"
                          "<p:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"%2\" cy=\"%3\"/></p:xfrm><a:graphic>"
                          "<a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/table\"><a:tbl>"
                          "<a:tblGrid>%4</a:tblGrid>%5</a:tbl></a:graphicData></a:graphic></p:graphicFrame>")
        .arg(id)
        .arg(columns * 1000000)
        .arg(370840 * rows.size())
        .arg(grid, body);
}

QString Chart()
{
    return QStringLiteral("<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id=\"2\" name=\"chart\"/></p:nvGraphicFramePr>"
                          "<p:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"1\" cy=\"1\"/></p:xfrm><a:graphic>"
                          "<a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/chart\"><c:chart "
                          "xmlns:c=\"urn:c\" r:id=\"rId9\"/></a:graphicData></a:graphic></p:graphicFrame>");
}

QStringList Row(const QStringList &texts)
{
    QStringList cells;
    for (const QString &text : texts)
        cells << Cell(Para(text));
    return cells;
}

// A chart, then a small table, then a four-row table with a header row and
// the template row at index 1.
PptxTemplatePackage Package(const QString &extraTable = QString())
{
    const QString shapes = Chart() + Table(3, 2, {Row({"x", "y"})})
        + Table(4, 3,
                {Row({"项目", "期初", "期末"}), Row({"{{name}}", "{{opening}}", "{{closing}}"}), Row({"a", "1", "2"}),
                 Row({"b", "3", "4"})})
        + extraTable;
    PptxTemplatePackage package;
    package.parts.insert(
        QStringLiteral("ppt/slides/slide1.xml"),
        (QStringLiteral("<p:sld xmlns:a=\"urn:a\" xmlns:p=\"urn:p\" xmlns:r=\"urn:r\"><p:cSld><p:spTree>") + shapes
         + QStringLiteral("</p:spTree></p:cSld></p:sld>"))
            .toUtf8());
    package.slides << QStringLiteral("ppt/slides/slide1.xml");
    return package;
}

QDomElement TableAt(PptxTemplatePackage &package, int index)
{
    QDomDocument slide;
    QString error;
    package.LoadSlideShapeTree(0, slide, error);
    QList<QDomElement> tables;
    CollectDescendantsByName(slide, QStringLiteral("tbl"), tables);
    return tables.value(index);
}

QList<QStringList> Texts(const QDomElement &table)
{
    QList<QStringList> rows;
    for (const QDomElement &row : ChildElementsByName(table, QStringLiteral("tr"))) {
        QStringList cells;
        for (const QDomElement &cell : ChildElementsByName(row, QStringLiteral("tc"))) {
            QList<QDomElement> texts;
            CollectDescendantsByName(cell, QStringLiteral("t"), texts);
            QStringList parts;
            for (const QDomElement &text : texts)
                parts << text.text();
            cells << parts.join(QLatin1Char('|'));
        }
        rows << cells;
    }
    return rows;
}

QString FrameSize(const QDomElement &table, const QString &name)
{
    const QDomElement frame = table.parentNode().parentNode().parentNode().toElement();
    return FirstChildElement(FirstChildElement(frame, QStringLiteral("xfrm")), QStringLiteral("ext")).attribute(name);
}

NativeTableFill Fill(int rows, bool trim)
{
    NativeTableFill fill;
    fill.table = 1;
    fill.templateRow = 1;
    fill.trimRows = trim;
    for (int i = 0; i < rows; ++i)
        fill.rows << QStringList {QStringLiteral("行%1").arg(i), QString::number(i), QString::number(i * 10)};
    return fill;
}

}   // namespace

Q_DECLARE_METATYPE(NativeTableFill)

class TemplateTablesTest : public QObject
{
    Q_OBJECT
private slots:
    void FillsOverAndBelowTheTemplateRow()
    {
        PptxTemplatePackage package = Package();
        QString error;
        QVERIFY2(package.FillTable(Fill(5, true), error), qPrintable(error));
        const QDomElement table = TableAt(package, 1);
        const QList<QStringList> rows = Texts(table);
        QCOMPARE(rows.size(), 6);
        QCOMPARE(rows.at(0), (QStringList {"项目", "期初", "期末"}));
        for (int i = 0; i < 5; ++i)
            QCOMPARE(rows.at(i + 1),
                     (QStringList {QStringLiteral("行%1").arg(i), QString::number(i), QString::number(i * 10)}));
        // Added rows copy the template row's formatting.
        const QList<QDomElement> added = ChildElementsByName(table, QStringLiteral("tr"));
        QVERIFY(!FirstChildElement(
                     FirstChildElement(
                         FirstChildElement(FirstChildElement(FirstChildElement(added.last(), QStringLiteral("tc")),
                                                             QStringLiteral("txBody")),
                                           QStringLiteral("p")),
                         QStringLiteral("r")),
                     QStringLiteral("rPr"))
                     .isNull());
        QCOMPARE(FrameSize(table, QStringLiteral("cy")), QString::number(6 * 370840));
        QCOMPARE(Texts(TableAt(package, 0)), (QList<QStringList> {{"x", "y"}}));   // the chart is no table
    }

    void TrimsRowsAfterTheLastData_data()
    {
        QTest::addColumn<int>("dataRows");
        QTest::addColumn<bool>("trim");
        QTest::addColumn<int>("rowsLeft");
        QTest::addColumn<QString>("height");
        QTest::newRow("one row, trimmed") << 1 << true << 2 << QString::number(2 * 370840);
        QTest::newRow("one row, kept") << 1 << false << 4 << QString::number(4 * 370840);
        QTest::newRow("three rows fill the table") << 3 << true << 4 << QString::number(4 * 370840);
        QTest::newRow("no rows, header kept") << 0 << true << 1 << QString::number(370840);
    }
    void TrimsRowsAfterTheLastData()
    {
        QFETCH(int, dataRows);
        QFETCH(bool, trim);
        QFETCH(int, rowsLeft);
        QFETCH(QString, height);
        PptxTemplatePackage package = Package();
        QString error;
        QVERIFY2(package.FillTable(Fill(dataRows, trim), error), qPrintable(error));
        const QDomElement table = TableAt(package, 1);
        QCOMPARE(Texts(table).size(), rowsLeft);
        QCOMPARE(FrameSize(table, QStringLiteral("cy")), height);
        if (!trim)
            QCOMPARE(Texts(table).at(2), (QStringList {"a", "1", "2"}));
    }

    void RefusesFills_data()
    {
        QTest::addColumn<NativeTableFill>("fill");
        QTest::addColumn<QString>("detail");
        NativeTableFill fill = Fill(1, false);
        fill.table = 2;
        QTest::newRow("no third table") << fill << "找不到指定表格";
        fill = Fill(1, false);
        fill.templateRow = 4;
        QTest::newRow("template row past the end") << fill << "表格模板行无效";
        fill = Fill(10001, false);
        QTest::newRow("10001 rows") << fill << "表格模板行无效";
        fill = Fill(1, false);
        fill.rows.append(QStringList {"only", "two"});
        QTest::newRow("short row") << fill << "表格数据列数与模板不符";
        fill = Fill(1, false);
        fill.columnWidths = {1, 2};
        QTest::newRow("two widths for three columns") << fill << "表格列宽数量不符";
        fill.columnWidths = {1, 0, 2};
        QTest::newRow("width 0") << fill << "无效表格列宽";
        fill.columnWidths = {1, 100000001, 2};
        QTest::newRow("width too large") << fill << "无效表格列宽";
        fill.columnWidths = {40000000, 40000000, 30000000};
        QTest::newRow("sum too large") << fill << "表格宽度无效";
        fill = Fill(0, true);
        fill.templateRow = 0;
        QTest::newRow("every row trimmed") << fill << "表格尺寸无效或过大";
    }
    void RefusesFills()
    {
        QFETCH(NativeTableFill, fill);
        QFETCH(QString, detail);
        PptxTemplatePackage package = Package();
        QString error;
        QVERIFY(!package.FillTable(fill, error));
        QCOMPARE(error, kPrefix + detail);
        if (detail != QStringLiteral("表格尺寸无效或过大") && detail != QStringLiteral("找不到指定表格"))
            QCOMPARE(Texts(TableAt(package, 1)).at(1), (QStringList {"{{name}}", "{{opening}}", "{{closing}}"}));
    }

    void TenThousandRowsPass()
    {
        PptxTemplatePackage package = Package();
        QString error;
        QVERIFY2(package.FillTable(Fill(10000, false), error), qPrintable(error));
        QCOMPARE(Texts(TableAt(package, 1)).size(), 10001);
    }

    void SetsColumnWidths()
    {
        PptxTemplatePackage package = Package();
        NativeTableFill fill = Fill(1, false);
        fill.columnWidths = {3000000, 2000000, 1000000};
        QString error;
        QVERIFY2(package.FillTable(fill, error), qPrintable(error));
        const QDomElement table = TableAt(package, 1);
        const QList<QDomElement> columns =
            ChildElementsByName(FirstChildElement(table, QStringLiteral("tblGrid")), QStringLiteral("gridCol"));
        QCOMPARE(columns.at(0).attribute(QStringLiteral("w")), QStringLiteral("3000000"));
        QCOMPARE(columns.at(2).attribute(QStringLiteral("w")), QStringLiteral("1000000"));
        QCOMPARE(FrameSize(table, QStringLiteral("cx")), QStringLiteral("6000000"));
    }

    void KeepsOneTextPerCell()
    {
        const QString twoRuns = Cell(QStringLiteral("<a:p><a:r><a:t>一</a:t></a:r><a:r><a:t>二</a:t></a:r></a:p>"
                                                    "<a:p><a:fld id=\"f\"><a:t>3</a:t></a:fld></a:p>"));
        const QString noRun = Cell(QStringLiteral("<a:p><a:endParaRPr/></a:p>"));
        PptxTemplatePackage package = Package(Table(5, 2, {{twoRuns, noRun}}));
        NativeTableFill fill;
        fill.table = 2;
        fill.rows << QStringList {QStringLiteral("新"), QStringLiteral("空")};
        fill.noHangingPunctuation = true;
        QString error;
        QVERIFY2(package.FillTable(fill, error), qPrintable(error));
        const QDomElement table = TableAt(package, 2);
        QCOMPARE(Texts(table), (QList<QStringList> {{"新", "空"}}));
        const QDomElement first =
            FirstChildElement(FirstChildElement(table, QStringLiteral("tr")), QStringLiteral("tc"));
        QList<QDomElement> runs;
        CollectDescendantsByName(first, QStringLiteral("r"), runs);
        QCOMPARE(runs.size(), 1);   // the second run goes with its text: a run needs one
        QList<QDomElement> fields;
        CollectDescendantsByName(first, QStringLiteral("fld"), fields);
        QCOMPARE(fields.size(), 1);   // a field may stand without text
        QList<QDomElement> paragraphs;
        CollectDescendantsByName(table, QStringLiteral("p"), paragraphs);
        QCOMPARE(paragraphs.size(), 3);
        for (const QDomElement &paragraph : paragraphs)
            QCOMPARE(FirstChildElement(paragraph, QStringLiteral("pPr")).attribute(QStringLiteral("hangingPunct")),
                     QStringLiteral("0"));
    }

    void RefusesCellsWithoutText()
    {
        PptxTemplatePackage package =
            Package(Table(5, 2, {{Cell(QString()), QStringLiteral("<a:tc><a:tcPr/></a:tc>")}}));
        NativeTableFill fill;
        fill.table = 2;
        fill.rows << QStringList {QStringLiteral("a"), QStringLiteral("b")};
        QString error;
        QVERIFY(!package.FillTable(fill, error));
        QCOMPARE(error, kPrefix + QStringLiteral("表格缺少文字框"));
        NativeCellEdit edit;
        edit.table = 2;
        edit.column = 1;
        edit.fallbackColour = QStringLiteral("FFFFFF");
        QVERIFY(!package.SetTableCell(edit, error));
        QCOMPARE(error, kPrefix + QStringLiteral("表格缺少文字框"));
        edit.column = 0;   // a body without a paragraph gets one
        QVERIFY2(package.SetTableCell(edit, error), qPrintable(error));
    }

    void RefusesUnevenTemplateRows()
    {
        PptxTemplatePackage package = Package(Table(5, 2, {Row({"a", "b"}), Row({"c"})}));
        NativeTableFill fill;
        fill.table = 2;
        fill.rows << QStringList {"1", "2"} << QStringList {"3", "4"};
        QString error;
        QVERIFY(!package.FillTable(fill, error));
        QCOMPARE(error, kPrefix + QStringLiteral("模板表格单元格结构异常"));
    }

    void EditsCells_data()
    {
        QTest::addColumn<QString>("properties");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("expected");   // the rPr after the edit, or an error detail
        QTest::newRow("no colour")
            << "<a:rPr sz=\"1400\"/>"
            << "bdd7ee"
            << "<a:rPr sz=\"1400\"><a:solidFill><a:srgbClr val=\"BDD7EE\"/></a:solidFill></a:rPr>";
        QTest::newRow("no properties") << ""
                                       << "BDD7EE"
                                       << "<a:rPr><a:solidFill><a:srgbClr val=\"BDD7EE\"/></a:solidFill></a:rPr>";
        QTest::newRow("own RGB colour kept") << "<a:rPr><a:solidFill><a:srgbClr val=\"112233\"/></a:solidFill></a:rPr>"
                                             << "BDD7EE"
                                             << "<a:rPr><a:solidFill><a:srgbClr val=\"112233\"/></a:solidFill></a:rPr>";
        QTest::newRow("scheme colour replaced")
            << "<a:rPr><a:latin typeface=\"x\"/><a:solidFill><a:schemeClr val=\"tx1\"/></a:solidFill><a:noFill/></a:rPr>"
            << "00ff00"
            << "<a:rPr><a:solidFill><a:srgbClr val=\"00FF00\"/></a:solidFill><a:latin typeface=\"x\"/></a:rPr>";
        // The outline comes before the fill in run properties.
        QTest::newRow("after the outline")
            << "<a:rPr><a:ln w=\"3175\"/><a:latin typeface=\"x\"/></a:rPr>"
            << "BDD7EE"
            << "<a:rPr><a:ln w=\"3175\"/><a:solidFill><a:srgbClr val=\"BDD7EE\"/></a:solidFill><a:latin typeface=\"x\"/></a:rPr>";
        QTest::newRow("number sign") << "<a:rPr/>"
                                     << "#BDD7EE"
                                     << "无效单元格备用颜色";
        QTest::newRow("five digits") << "<a:rPr/>"
                                     << "BDD7E"
                                     << "无效单元格备用颜色";
        // Six digits and a line feed are not six digits; the feed would land in the colour.
        QTest::newRow("trailing line feed") << "<a:rPr/>"
                                            << "BDD7EE\n"
                                            << "无效单元格备用颜色";
    }
    void EditsCells()
    {
        QFETCH(QString, properties);
        QFETCH(QString, colour);
        QFETCH(QString, expected);
        PptxTemplatePackage package = Package(Table(5, 1, {{Cell(Para(QStringLiteral("旧"), properties))}}));
        NativeCellEdit edit;
        edit.table = 2;
        edit.text = QStringLiteral("新");
        edit.fallbackColour = colour;
        QString error;
        const bool ok = package.SetTableCell(edit, error);
        QDomDocument slide;
        package.LoadSlideShapeTree(0, slide, error);
        const QString xml = QString::fromUtf8(SerializeTemplateXml(slide));
        if (!expected.startsWith(QLatin1Char('<'))) {
            QVERIFY(!ok);
            QCOMPARE(error, kPrefix + expected);
            QVERIFY(xml.contains(QStringLiteral("<a:t>旧</a:t>")));
            return;
        }
        QVERIFY2(ok, qPrintable(error));
        QVERIFY2(xml.contains(QStringLiteral("<a:r>") + expected + QStringLiteral("<a:t>新</a:t></a:r>")),
                 qPrintable(xml));
    }

    void NewRunsGetNoColour()
    {
        PptxTemplatePackage package = Package(Table(5, 1, {{Cell(QStringLiteral("<a:p/>"))}}));
        NativeCellEdit edit;
        edit.table = 2;
        edit.text = QStringLiteral("新");
        edit.fallbackColour = QStringLiteral("ABCDEF");
        QString error;
        QVERIFY2(package.SetTableCell(edit, error), qPrintable(error));
        QDomDocument slide;
        package.LoadSlideShapeTree(0, slide, error);
        QVERIFY(SerializeTemplateXml(slide).contains("<a:p><a:r><a:t>新</a:t></a:r></a:p>"));
    }

    // A paragraph's end properties close it; a run written after them makes
    // the slide invalid for PowerPoint.
    void NewRunsStandBeforeTheParagraphEnd_data()
    {
        QTest::addColumn<bool>("fill");
        QTest::newRow("table fill") << true;
        QTest::newRow("cell edit") << false;
    }
    void NewRunsStandBeforeTheParagraphEnd()
    {
        QFETCH(bool, fill);
        PptxTemplatePackage package =
            Package(Table(5, 1, {{Cell(QStringLiteral("<a:p><a:pPr algn=\"ctr\"/><a:endParaRPr lang=\"zh-CN\"/></a:p>"))}}));
        QString error;
        if (fill) {
            NativeTableFill edit;
            edit.table = 2;
            edit.rows << QStringList {QStringLiteral("新")};
            QVERIFY2(package.FillTable(edit, error), qPrintable(error));
        } else {
            NativeCellEdit edit;
            edit.table = 2;
            edit.text = QStringLiteral("新");
            edit.fallbackColour = QStringLiteral("ABCDEF");
            QVERIFY2(package.SetTableCell(edit, error), qPrintable(error));
        }
        QDomDocument slide;
        package.LoadSlideShapeTree(0, slide, error);
        const QByteArray xml = SerializeTemplateXml(slide);
        QVERIFY2(xml.contains("<a:p><a:pPr algn=\"ctr\"/><a:r><a:t>新</a:t></a:r><a:endParaRPr lang=\"zh-CN\"/></a:p>"),
                 xml.constData());
    }

    void ChecksCellAddresses_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("detail");
        QTest::newRow("table") << 3 << 0 << 0 << "找不到指定表格";
        QTest::newRow("row") << 1 << 4 << 0 << "表格单元格行号越界";
        QTest::newRow("negative row") << 1 << -1 << 0 << "表格单元格行号越界";
        QTest::newRow("column") << 1 << 0 << 3 << "表格单元格列号越界";
    }
    void ChecksCellAddresses()
    {
        QFETCH(int, table);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, detail);
        PptxTemplatePackage package = Package();
        NativeCellEdit edit;
        edit.table = table;
        edit.row = row;
        edit.column = column;
        edit.fallbackColour = QStringLiteral("000000");
        QString error;
        QVERIFY(!package.SetTableCell(edit, error));
        QCOMPARE(error, kPrefix + detail);
    }

    void SetsRowHeights_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<qint64>("height");
        QTest::addColumn<QString>("result");
        QTest::newRow("12 rows") << 12 << qint64(370840) << "4450080";
        QTest::newRow("300 rows too tall") << 300 << qint64(400000) << "表格尺寸无效或过大";
        QTest::newRow("height 0") << 12 << qint64(0) << "无效表格行高";
        QTest::newRow("height too large") << 1 << qint64(100000001) << "无效表格行高";
    }
    void SetsRowHeights()
    {
        QFETCH(int, rows);
        QFETCH(qint64, height);
        QFETCH(QString, result);
        QList<QStringList> cells;
        for (int i = 0; i < rows; ++i)
            cells << Row({"x"});
        PptxTemplatePackage package = Package(Table(5, 1, cells));
        NativeRowHeight edit;
        edit.table = 2;
        edit.rowHeight = height;
        QString error;
        const bool ok = package.SetTableRowHeights(edit, error);
        if (result.at(0).isDigit()) {
            QVERIFY2(ok, qPrintable(error));
            const QDomElement table = TableAt(package, 2);
            QCOMPARE(FrameSize(table, QStringLiteral("cy")), result);
            for (const QDomElement &row : ChildElementsByName(table, QStringLiteral("tr")))
                QCOMPARE(row.attribute(QStringLiteral("h")), QString::number(height));
        } else {
            QVERIFY(!ok);
            QCOMPARE(error, kPrefix + result);
            if (result == QStringLiteral("无效表格行高"))
                QVERIFY(package.parsedSlides.isEmpty());
        }
    }
};

QTEST_MAIN(TemplateTablesTest)
#include "template_tables_test.moc"
