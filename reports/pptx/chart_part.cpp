#include "reports/pptx/chart_part.h"

#include "reports/pptx/slide_xml.h"

namespace {

const QString kChartNamespace = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/chart");
const QString kSheetNamespace = QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main");

struct Series {
    int index;
    QChar column;
    QString name;
    QString colour;
    bool opening;
};

QString SeriesXml(const Series &series, const QList<StatementTrendRow> &rows)
{
    const int n = rows.size();
    const QString last = QString::number(n + 1);
    QString categories;
    QString values;
    for (int k = 0; k < n; ++k) {
        categories += QStringLiteral("<c:pt idx=\"%1\"><c:v>%2</c:v></c:pt>").arg(k).arg(EscapeSlideText(rows[k].name));
        const double value = series.opening ? rows[k].opening : rows[k].closing;
        values += QStringLiteral("<c:pt idx=\"%1\"><c:v>%2</c:v></c:pt>").arg(k).arg(ChartNumberText(value));
    }
    const QString index = QString::number(series.index);
    return QStringLiteral("<c:ser><c:idx val=\"") + index + QStringLiteral("\"/><c:order val=\"") + index
        + QStringLiteral("\"/><c:tx><c:strRef><c:f>Data!$") + series.column
        + QStringLiteral("$1</c:f><c:strCache><c:ptCount val=\"1\"/><c:pt idx=\"0\"><c:v>")
        + EscapeSlideText(series.name)
        + QStringLiteral("</c:v></c:pt></c:strCache></c:strRef></c:tx><c:spPr><a:solidFill><a:srgbClr val=\"")
        + series.colour
        + QStringLiteral("\"/></a:solidFill><a:ln><a:noFill/></a:ln></c:spPr>"
                         "<c:cat><c:strRef><c:f>Data!$A$2:$A$")
        + last + QStringLiteral("</c:f><c:strCache><c:ptCount val=\"") + QString::number(n) + QStringLiteral("\"/>")
        + categories + QStringLiteral("</c:strCache></c:strRef></c:cat><c:val><c:numRef><c:f>Data!$") + series.column
        + QStringLiteral("$2:$") + series.column + QLatin1Char('$') + last
        + QStringLiteral("</c:f><c:numCache><c:formatCode>0.00</c:formatCode><c:ptCount val=\"") + QString::number(n)
        + QStringLiteral("\"/>") + values + QStringLiteral("</c:numCache></c:numRef></c:val></c:ser>");
}

QString ChartXml(const ReportChartSpec &chart)
{
    const Series first {0, QLatin1Char('B'), chart.firstSeriesName, QStringLiteral("9BBBD4"), true};
    const Series second {1, QLatin1Char('C'), chart.secondSeriesName, QStringLiteral("2674BD"), false};
    const QString font = SlideXml::kReportFont;
    return QStringLiteral("<c:chartSpace xmlns:c=\"") + kChartNamespace + QStringLiteral("\" xmlns:a=\"")
        + SlideXml::kDrawingNamespace + QStringLiteral("\" xmlns:r=\"") + SlideXml::kRelationshipsNamespace
        + QStringLiteral("\"><c:lang val=\"zh-CN\"/><c:chart><c:autoTitleDeleted val=\"1\"/><c:plotArea><c:layout/>"
                         "<c:barChart><c:barDir val=\"bar\"/><c:grouping val=\"clustered\"/>"
                         "<c:varyColors val=\"0\"/>")
        + SeriesXml(first, chart.rows) + SeriesXml(second, chart.rows)
        + QStringLiteral(
               "<c:gapWidth val=\"60\"/><c:overlap val=\"0\"/><c:axId val=\"1\"/><c:axId val=\"2\"/></c:barChart>"
               "<c:catAx><c:axId val=\"1\"/><c:scaling><c:orientation val=\"maxMin\"/></c:scaling>"
               "<c:delete val=\"0\"/><c:axPos val=\"l\"/><c:majorTickMark val=\"none\"/>"
               "<c:minorTickMark val=\"none\"/><c:tickLblPos val=\"nextTo\"/><c:crossAx val=\"2\"/>"
               "<c:crosses val=\"autoZero\"/><c:auto val=\"1\"/><c:lblAlgn val=\"ctr\"/>"
               "<c:lblOffset val=\"100\"/></c:catAx>"
               "<c:valAx><c:axId val=\"2\"/><c:scaling><c:orientation val=\"minMax\"/></c:scaling>"
               "<c:delete val=\"0\"/><c:axPos val=\"b\"/><c:majorGridlines/>"
               "<c:numFmt formatCode=\"#,##0.00\" sourceLinked=\"0\"/><c:majorTickMark val=\"none\"/>"
               "<c:minorTickMark val=\"none\"/><c:tickLblPos val=\"nextTo\"/><c:crossAx val=\"1\"/>"
               "<c:crosses val=\"autoZero\"/><c:crossBetween val=\"between\"/></c:valAx></c:plotArea>"
               "<c:legend><c:legendPos val=\"b\"/><c:layout/><c:overlay val=\"0\"/></c:legend>"
               "<c:plotVisOnly val=\"1\"/><c:dispBlanksAs val=\"gap\"/></c:chart>"
               "<c:txPr><a:bodyPr/><a:lstStyle/><a:p><a:pPr><a:defRPr sz=\"1200\"><a:latin typeface=\"")
        + font + QStringLiteral("\"/><a:ea typeface=\"") + font
        + QStringLiteral("\"/></a:defRPr></a:pPr><a:endParaRPr lang=\"zh-CN\"/></a:p></c:txPr>"
                         "<c:externalData r:id=\"rId1\"><c:autoUpdate val=\"0\"/></c:externalData>"
                         "</c:chartSpace>");
}

QString TextCell(const QString &reference, const QString &text)
{
    return QStringLiteral("<c r=\"%1\" t=\"inlineStr\"><is><t>%2</t></is></c>").arg(reference, EscapeSlideText(text));
}

QString NumberCell(const QString &reference, double value)
{
    return QStringLiteral("<c r=\"%1\"><v>%2</v></c>").arg(reference, ChartNumberText(value));
}

}   // namespace

QString ChartNumberText(double value)
{
    return QString::number(value, 'g', 15);
}

QByteArray BuildChartWorkbook(const ReportChartSpec &chart)
{
    QString rows = QStringLiteral("<row r=\"1\">") + TextCell(QStringLiteral("A1"), QStringLiteral("项目"))
        + TextCell(QStringLiteral("B1"), chart.firstSeriesName) + TextCell(QStringLiteral("C1"), chart.secondSeriesName)
        + QStringLiteral("</row>");
    for (int k = 0; k < chart.rows.size(); ++k) {
        const QString r = QString::number(k + 2);
        const StatementTrendRow &row = chart.rows[k];
        rows += QStringLiteral("<row r=\"") + r + QStringLiteral("\">") + TextCell(QLatin1Char('A') + r, row.name)
            + NumberCell(QLatin1Char('B') + r, row.opening) + NumberCell(QLatin1Char('C') + r, row.closing)
            + QStringLiteral("</row>");
    }
    PackageParts parts;
    parts.insert(QStringLiteral("[Content_Types].xml"),
                 WrapContentTypes(ContentTypeOverrideXml(QStringLiteral("xl/workbook.xml"),
                                                         QStringLiteral("spreadsheetml.sheet.main+xml"))
                                  + ContentTypeOverrideXml(QStringLiteral("xl/worksheets/sheet1.xml"),
                                                           QStringLiteral("spreadsheetml.worksheet+xml")))
                     .toUtf8());
    parts.insert(QStringLiteral("_rels/.rels"),
                 WrapRelationships(RelationshipXml(QStringLiteral("rId1"), QStringLiteral("officeDocument"),
                                                   QStringLiteral("xl/workbook.xml")))
                     .toUtf8());
    parts.insert(QStringLiteral("xl/workbook.xml"),
                 (QStringLiteral("<workbook xmlns=\"") + kSheetNamespace + QStringLiteral("\" xmlns:r=\"")
                  + SlideXml::kRelationshipsNamespace
                  + QStringLiteral("\"><sheets><sheet name=\"Data\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"))
                     .toUtf8());
    parts.insert(QStringLiteral("xl/_rels/workbook.xml.rels"),
                 WrapRelationships(RelationshipXml(QStringLiteral("rId1"), QStringLiteral("worksheet"),
                                                   QStringLiteral("worksheets/sheet1.xml")))
                     .toUtf8());
    parts.insert(QStringLiteral("xl/worksheets/sheet1.xml"),
                 (QStringLiteral("<worksheet xmlns=\"") + kSheetNamespace + QStringLiteral("\"><sheetData>") + rows
                  + QStringLiteral("</sheetData></worksheet>"))
                     .toUtf8());
    return BuildStoredZip(parts);
}

SlideChart AddSlideChart(int slide, const ReportChartSpec &chart, PackageParts &package)
{
    const QString chartName = QStringLiteral("chart%1.xml").arg(slide);
    const QString dataName = QStringLiteral("data%1.xlsx").arg(slide);
    package.insert(QStringLiteral("ppt/charts/") + chartName, ChartXml(chart).toUtf8());
    package.insert(QStringLiteral("ppt/charts/_rels/") + chartName + QStringLiteral(".rels"),
                   WrapRelationships(RelationshipXml(QStringLiteral("rId1"), QStringLiteral("package"),
                                                     QStringLiteral("../embeddings/") + dataName))
                       .toUtf8());
    package.insert(QStringLiteral("ppt/embeddings/") + dataName, BuildChartWorkbook(chart));

    SlideChart out;
    out.contentTypeOverride =
        ContentTypeOverrideXml(QStringLiteral("ppt/charts/") + chartName, QStringLiteral("drawingml.chart+xml"));
    out.slideRelationship =
        RelationshipXml(QStringLiteral("rId2"), QStringLiteral("chart"), QStringLiteral("../charts/") + chartName);
    out.frameXml = QStringLiteral("<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id=\"4\" name=\"Editable chart\"/>"
                                  "<p:cNvGraphicFramePr/><p:nvPr/></p:nvGraphicFramePr>")
        + TransformXml(64, 150, 1152, 478, true) + QStringLiteral("<a:graphic><a:graphicData uri=\"") + kChartNamespace
        + QStringLiteral("\"><c:chart xmlns:c=\"") + kChartNamespace
        + QStringLiteral("\" r:id=\"rId2\"/></a:graphicData></a:graphic></p:graphicFrame>");
    return out;
}
