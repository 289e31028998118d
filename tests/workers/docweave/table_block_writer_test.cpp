#include "docx_test_support.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace DocxTest;

namespace {

QString TableXml(const QJsonObject &table, const QString &section = QStringLiteral("tax"), QString *error = nullptr,
                 const QJsonObject &after = QJsonObject())
{
    QTemporaryDir dir;
    QJsonArray blocks{table};
    if (!after.isEmpty())
        blocks.append(after);
    QString message;
    const QString path = Write(Snapshot(QJsonArray{Section(section, QStringLiteral("章"), blocks)}), dir.path(), &message);
    if (error != nullptr)
        *error = message;
    if (path.isEmpty())
        return QString();
    const QString xml = DocumentXml(path);
    const int start = xml.indexOf(QLatin1String("<w:tbl>"));
    return start < 0 ? QStringLiteral("(no table)") : xml.mid(start, xml.lastIndexOf(QLatin1String("</w:tbl>")) + 8 - start);
}

QStringList Rows(const QString &table)
{
    QStringList rows;
    const QRegularExpression row(QStringLiteral("<w:tr>.*?</w:tr>"));
    for (auto it = row.globalMatch(table); it.hasNext();)
        rows.append(it.next().captured(0));
    return rows;
}

QJsonObject SourceTable(const QList<QStringList> &rows, int repeat = -1)
{
    QJsonObject table = Table(rows);
    table.insert(QStringLiteral("sourceAppendix"), true);
    if (repeat >= 0)
        table.insert(QStringLiteral("repeatHeaderRows"), repeat);
    return table;
}

QList<QStringList> Grid(int rows, int columns, const QString &text = QStringLiteral("x"))
{
    QList<QStringList> grid;
    for (int r = 0; r < rows; ++r)
        grid.append(QStringList(QVector<QString>(columns, text).toList()));
    return grid;
}

} // namespace

class TableBlockWriterTest : public QObject
{
    Q_OBJECT
private slots:
    void EmptyRowsWriteNothing();
    void ShortRowsArePadded();
    void OrdinaryColumnsShareTheWidth();
    void WritingArea();
    void RepeatedHeaderRows_data();
    void RepeatedHeaderRows();
    void LongCellMaySplit_data();
    void LongCellMaySplit();
    void SmallSourceTableKeepsTogether();
    void ShortTailKeepsWithLastText();
    void MergedTitleRow();
    void CellLimits_data();
    void CellLimits();
};

void TableBlockWriterTest::EmptyRowsWriteNothing()
{
    QJsonObject table{{"kind", "table"}, {"rows", QJsonArray{QJsonArray(), QJsonArray()}}};
    QCOMPARE(TableXml(table), QStringLiteral("(no table)"));
}

void TableBlockWriterTest::ShortRowsArePadded()
{
    const QString xml = TableXml(Table({{"a", "b", "c"}, {"d"}, {"e", "f"}}));
    const QStringList rows = Rows(xml);
    QCOMPARE(rows.size(), 3);
    for (const QString &row : rows)
        QCOMPARE(Count(row, QStringLiteral("<w:tc>")), 3);
    QCOMPARE(Count(rows[0], QStringLiteral("w:fill=\"EDF4FB\"")), 3);
    QCOMPARE(Count(rows[1], QStringLiteral("w:fill=\"EDF4FB\"")), 0);
}

void TableBlockWriterTest::OrdinaryColumnsShareTheWidth()
{
    const QString xml = TableXml(Table({{"a", "b", "c"}, {"1", "2", "3"}}));
    QVERIFY(xml.contains(QLatin1String("<w:tblW w:w=\"9638\" w:type=\"dxa\"/>")));
    QCOMPARE(Count(xml, QStringLiteral("<w:gridCol w:w=\"3212\"/>")), 3);
    QVERIFY(xml.contains(QLatin1String("<w:top w:w=\"70\" w:type=\"dxa\"/><w:left w:w=\"75\" w:type=\"dxa\"/>")));
    const QStringList rows = Rows(xml);
    QVERIFY(rows[0].startsWith(QLatin1String("<w:tr><w:trPr><w:cantSplit/><w:tblHeader/></w:trPr>")));
    QVERIFY(rows[1].startsWith(QLatin1String("<w:tr><w:trPr><w:cantSplit/></w:trPr>")));
}

void TableBlockWriterTest::WritingArea()
{
    QJsonObject table = Table({{""}});
    table.insert(QStringLiteral("writingArea"), true);
    const QStringList rows = Rows(TableXml(table, QStringLiteral("exchange")));
    QCOMPARE(rows.size(), 1);
    QVERIFY(rows[0].startsWith(QLatin1String("<w:tr><w:trPr><w:trHeight w:val=\"2000\" w:hRule=\"atLeast\"/></w:trPr>")));
    QVERIFY(!rows[0].contains(QLatin1String("w:shd")));
}

void TableBlockWriterTest::RepeatedHeaderRows_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("repeat");
    QTest::addColumn<int>("expected");
    QTest::newRow("20 asked, 8 rows") << 8 << 20 << 8;
    QTest::newRow("0 asked") << 8 << 0 << 1;
    QTest::newRow("20 asked, 30 rows") << 30 << 20 << 13;
    QTest::newRow("absent") << 5 << -1 << 1;
}

void TableBlockWriterTest::RepeatedHeaderRows()
{
    QFETCH(int, rows);
    QFETCH(int, repeat);
    QFETCH(int, expected);
    const QString xml = TableXml(SourceTable(Grid(rows, 3), repeat));
    QCOMPARE(Count(xml, QStringLiteral("<w:tblHeader/>")), expected);
    QVERIFY(xml.contains(QLatin1String("<w:top w:w=\"40\" w:type=\"dxa\"/><w:left w:w=\"24\" w:type=\"dxa\"/>")));
}

void TableBlockWriterTest::LongCellMaySplit_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("cantSplit");
    QTest::newRow("399 characters") << 399 << true;
    QTest::newRow("400 characters") << 400 << false;
}

void TableBlockWriterTest::LongCellMaySplit()
{
    QFETCH(int, length);
    QFETCH(bool, cantSplit);
    const QString xml = TableXml(Table({{"h"}, {QString(length, QLatin1Char('x'))}}));
    QCOMPARE(Rows(xml).at(1).contains(QLatin1String("<w:cantSplit/>")), cantSplit);
}

void TableBlockWriterTest::SmallSourceTableKeepsTogether()
{
    const QStringList rows = Rows(TableXml(SourceTable(Grid(6, 3))));
    QCOMPARE(rows.size(), 6);
    for (int r = 0; r < 5; ++r)
        QVERIFY2(rows[r].contains(QLatin1String("<w:keepNext/>")), qPrintable(QString::number(r)));
    QVERIFY(!rows[5].contains(QLatin1String("<w:keepNext/>")));
}

void TableBlockWriterTest::ShortTailKeepsWithLastText()
{
    // Tall enough not to count as a small table; the last three rows hold only their number.
    QList<QStringList> grid;
    grid.append({"行", "科目名称", "期末余额"});
    const QString tall = QString(600, QLatin1Char('y'));
    for (int r = 1; r <= 14; ++r)
        grid.append({QString::number(r), tall, "1.00"});
    grid.append({"15", "末项", "2.00"});
    grid.append({"16", "", ""});
    grid.append({"17", "", ""});
    grid.append({"18", "", ""});
    const QStringList rows = Rows(TableXml(SourceTable(grid)));
    QCOMPARE(rows.size(), 19);
    QVERIFY(!rows[10].contains(QLatin1String("<w:keepNext/>")));
    QVERIFY(rows[15].contains(QLatin1String("<w:keepNext/>")));   // the tail start
    QVERIFY(rows[17].contains(QLatin1String("<w:keepNext/>")));
    QVERIFY(!rows[18].contains(QLatin1String("<w:keepNext/>")));
}

void TableBlockWriterTest::MergedTitleRow()
{
    QList<QStringList> grid = {{"行", "A", "B", "C"}, {"1", "x", "y", "z"}, {"3", "编制单位：某公司", "", ""}};
    const QStringList rows = Rows(TableXml(SourceTable(grid, 1)));
    QCOMPARE(Count(rows[2], QStringLiteral("<w:tc>")), 2);
    QVERIFY(rows[2].contains(QLatin1String("<w:gridSpan w:val=\"3\"/>")));
    const QStringList repeated = Rows(TableXml(SourceTable(grid, 3)));
    QCOMPARE(Count(repeated[2], QStringLiteral("<w:tc>")), 4);
}

void TableBlockWriterTest::CellLimits_data()
{
    QTest::addColumn<int>("tables");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("written");
    QTest::newRow("514 columns") << 1 << 514 << 1 << false;
    QTest::newRow("513 columns") << 1 << 513 << 1 << true;
    QTest::newRow("40 columns, 100,000 cells") << 2 << 40 << 1250 << true;
    QTest::newRow("40 columns, 100,040 cells") << 2 << 40 << 1251 << false;
}

void TableBlockWriterTest::CellLimits()
{
    QFETCH(int, tables);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(bool, written);
    QJsonArray blocks;
    for (int i = 0; i < tables; ++i)
        blocks.append(Table(Grid(i == 0 ? rows : 1250, columns, QStringLiteral("1"))));
    QTemporaryDir dir;
    QString error;
    const QString path = Write(Snapshot(QJsonArray{Section("tax", "税务", blocks)}), dir.path(), &error);
    QCOMPARE(!path.isEmpty(), written);
    if (!written)
        QCOMPARE(error, QStringLiteral("Word表格超过10万格支持范围；未截断数据，请使用HTML查看完整资料。"));
}

QTEST_MAIN(TableBlockWriterTest)
#include "table_block_writer_test.moc"
