#include "reports/pptx/pptx_report_writer.h"

#include "reports/pptx/chart_part.h"
#include "reports/pptx/slide_xml.h"
#include "reports/pptx/stored_zip.h"

#include <QSaveFile>

namespace {

QString Declarations()
{
    return QStringLiteral(" xmlns:p=\"") + SlideXml::kPresentationNamespace + QStringLiteral("\" xmlns:a=\"")
        + SlideXml::kDrawingNamespace + QStringLiteral("\" xmlns:r=\"") + SlideXml::kRelationshipsNamespace
        + QLatin1Char('"');
}

const QString kGroupProperties =
    QStringLiteral("<p:nvGrpSpPr><p:cNvPr id=\"1\" name=\"\"/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr>"
                   "<p:grpSpPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"0\" cy=\"0\"/><a:chOff x=\"0\" y=\"0\"/>"
                   "<a:chExt cx=\"0\" cy=\"0\"/></a:xfrm></p:grpSpPr>");

QString SlideMasterXml()
{
    return QStringLiteral("<p:sldMaster") + Declarations() + QStringLiteral("><p:cSld><p:spTree>") + kGroupProperties
        + QStringLiteral("</p:spTree></p:cSld><p:clrMap bg1=\"lt1\" tx1=\"dk1\" bg2=\"lt2\" tx2=\"dk2\" "
                         "accent1=\"accent1\" accent2=\"accent2\" accent3=\"accent3\" accent4=\"accent4\" "
                         "accent5=\"accent5\" accent6=\"accent6\" hlink=\"hlink\" folHlink=\"folHlink\"/>"
                         "<p:sldLayoutIdLst><p:sldLayoutId id=\"2147483649\" r:id=\"rId1\"/></p:sldLayoutIdLst>"
                         "<p:txStyles><p:titleStyle/><p:bodyStyle/><p:otherStyle/></p:txStyles></p:sldMaster>");
}

QString SlideLayoutXml()
{
    return QStringLiteral("<p:sldLayout") + Declarations()
        + QStringLiteral(" type=\"blank\" preserve=\"1\"><p:cSld name=\"Report\"><p:spTree>") + kGroupProperties
        + QStringLiteral("</p:spTree></p:cSld><p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr></p:sldLayout>");
}

QString ThemeXml()
{
    const auto colour = [](const char *slot, const char *value) {
        return QStringLiteral("<a:%1><a:srgbClr val=\"%2\"/></a:%1>").arg(QLatin1String(slot), QLatin1String(value));
    };
    const QString fonts = QStringLiteral("<a:latin typeface=\"%1\"/><a:ea typeface=\"%1\"/><a:cs typeface=\"%1\"/>")
                              .arg(SlideXml::kReportFont);
    const QString fill = QStringLiteral("<a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill>");
    const QString line =
        QStringLiteral("<a:ln w=\"9525\">") + fill + QStringLiteral("<a:prstDash val=\"solid\"/></a:ln>");
    const QString effect = QStringLiteral("<a:effectStyle><a:effectLst/></a:effectStyle>");
    return QStringLiteral("<a:theme xmlns:a=\"") + SlideXml::kDrawingNamespace
        + QStringLiteral("\" name=\"Financial reports\"><a:themeElements><a:clrScheme name=\"Report\">")
        + colour("dk1", "333333") + colour("lt1", "FFFFFF") + colour("dk2", "2C3E50") + colour("lt2", "F8F9FA")
        + colour("accent1", "1A73E8") + colour("accent2", "9BBBD4") + colour("accent3", "28A745")
        + colour("accent4", "DC3545") + colour("accent5", "E1951C") + colour("accent6", "6A5ACD")
        + colour("hlink", "1A73E8") + colour("folHlink", "6A5ACD")
        + QStringLiteral("</a:clrScheme><a:fontScheme name=\"Report\"><a:majorFont>") + fonts
        + QStringLiteral("</a:majorFont><a:minorFont>") + fonts
        + QStringLiteral("</a:minorFont></a:fontScheme><a:fmtScheme name=\"Report\"><a:fillStyleLst>") + fill + fill
        + fill + QStringLiteral("</a:fillStyleLst><a:lnStyleLst>") + line + line + line
        + QStringLiteral("</a:lnStyleLst><a:effectStyleLst>") + effect + effect + effect
        + QStringLiteral("</a:effectStyleLst><a:bgFillStyleLst>") + fill + fill + fill
        + QStringLiteral("</a:bgFillStyleLst></a:fmtScheme></a:themeElements></a:theme>");
}

}   // namespace

bool WritePptxFromHtmlReport(const QString &path, const QString &html, const ReportChartMap &charts, QString &error)
{
    QList<ReportSlide> slides;
    if (!ParseReportHtmlToSlides(html, charts, slides, error))
        return false;

    const bool taxReport = html.contains(QStringLiteral("<title>税务风险评估报告</title>"));
    const QString titleColour = taxReport ? QStringLiteral("FFFFFF") : SlideXml::kAccentColour;
    const QString titleFill = taxReport ? QStringLiteral("007BFF") : QStringLiteral("FFFFFF");

    PackageParts package;
    QString overrides = ContentTypeOverrideXml(QStringLiteral("ppt/presentation.xml"),
                                               QStringLiteral("presentationml.presentation.main+xml"))
        + ContentTypeOverrideXml(QStringLiteral("ppt/slideMasters/slideMaster1.xml"),
                                 QStringLiteral("presentationml.slideMaster+xml"))
        + ContentTypeOverrideXml(QStringLiteral("ppt/slideLayouts/slideLayout1.xml"),
                                 QStringLiteral("presentationml.slideLayout+xml"))
        + ContentTypeOverrideXml(QStringLiteral("ppt/theme/theme1.xml"), QStringLiteral("theme+xml"));
    QString presentationRelationships = RelationshipXml(QStringLiteral("rId1"), QStringLiteral("slideMaster"),
                                                        QStringLiteral("slideMasters/slideMaster1.xml"));
    QString slideIds;

    package.insert(QStringLiteral("ppt/slideMasters/slideMaster1.xml"), SlideMasterXml().toUtf8());
    package.insert(QStringLiteral("ppt/slideMasters/_rels/slideMaster1.xml.rels"),
                   WrapRelationships(RelationshipXml(QStringLiteral("rId1"), QStringLiteral("slideLayout"),
                                                     QStringLiteral("../slideLayouts/slideLayout1.xml"))
                                     + RelationshipXml(QStringLiteral("rId2"), QStringLiteral("theme"),
                                                       QStringLiteral("../theme/theme1.xml")))
                       .toUtf8());
    package.insert(QStringLiteral("ppt/slideLayouts/slideLayout1.xml"), SlideLayoutXml().toUtf8());
    package.insert(QStringLiteral("ppt/slideLayouts/_rels/slideLayout1.xml.rels"),
                   WrapRelationships(RelationshipXml(QStringLiteral("rId1"), QStringLiteral("slideMaster"),
                                                     QStringLiteral("../slideMasters/slideMaster1.xml")))
                       .toUtf8());
    package.insert(QStringLiteral("ppt/theme/theme1.xml"), ThemeXml().toUtf8());

    const int count = slides.size();
    for (int i = 1; i <= count; ++i) {
        const ReportSlide &record = slides[i - 1];
        QString relationships = RelationshipXml(QStringLiteral("rId1"), QStringLiteral("slideLayout"),
                                                QStringLiteral("../slideLayouts/slideLayout1.xml"));
        QString body = record.bodyXml;
        if (!record.chartKey.isEmpty()) {
            const SlideChart chart = AddSlideChart(i, charts.value(record.chartKey), package);
            overrides += chart.contentTypeOverride;
            relationships += chart.slideRelationship;
            body = chart.frameXml;
        }
        const QString title = TextBoxXml(2, record.title, 48, 36, 1184, 100, 2700, titleColour, true, titleFill);
        const QString pageNumber = TextBoxXml(3, QStringLiteral("%1 / %2").arg(i).arg(count), 1120, 655, 110, 30, 1100,
                                              QStringLiteral("666666"), false, QString());
        const QString slide = QStringLiteral("<p:sld") + Declarations()
            + QStringLiteral("><p:cSld><p:bg><p:bgPr><a:solidFill><a:srgbClr val=\"FFFFFF\"/></a:solidFill>"
                             "<a:effectLst/></p:bgPr></p:bg><p:spTree>")
            + kGroupProperties + title + body + pageNumber
            + QStringLiteral("</p:spTree></p:cSld><p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr></p:sld>");
        const QString number = QString::number(i);
        package.insert(QStringLiteral("ppt/slides/slide%1.xml").arg(number), slide.toUtf8());
        package.insert(QStringLiteral("ppt/slides/_rels/slide%1.xml.rels").arg(number),
                       WrapRelationships(relationships).toUtf8());
        overrides += ContentTypeOverrideXml(QStringLiteral("ppt/slides/slide%1.xml").arg(number),
                                            QStringLiteral("presentationml.slide+xml"));
        const QString relationshipId = QStringLiteral("rId%1").arg(i + 1);
        presentationRelationships +=
            RelationshipXml(relationshipId, QStringLiteral("slide"), QStringLiteral("slides/slide%1.xml").arg(number));
        slideIds += QStringLiteral("<p:sldId id=\"%1\" r:id=\"%2\"/>").arg(255 + i).arg(relationshipId);
    }

    const QString presentation = QStringLiteral("<p:presentation") + Declarations()
        + QStringLiteral("><p:sldMasterIdLst><p:sldMasterId id=\"2147483648\" r:id=\"rId1\"/></p:sldMasterIdLst>"
                         "<p:sldIdLst>")
        + slideIds
        + QStringLiteral("</p:sldIdLst><p:sldSz cx=\"12192000\" cy=\"6858000\" type=\"screen16x9\"/>"
                         "<p:notesSz cx=\"6858000\" cy=\"9144000\"/></p:presentation>");
    package.insert(QStringLiteral("ppt/presentation.xml"), presentation.toUtf8());
    package.insert(QStringLiteral("ppt/_rels/presentation.xml.rels"),
                   WrapRelationships(presentationRelationships).toUtf8());
    package.insert(QStringLiteral("_rels/.rels"),
                   WrapRelationships(RelationshipXml(QStringLiteral("rId1"), QStringLiteral("officeDocument"),
                                                     QStringLiteral("ppt/presentation.xml")))
                       .toUtf8());
    package.insert(QStringLiteral("[Content_Types].xml"), WrapContentTypes(overrides).toUtf8());

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = QStringLiteral("无法写入 PPTX：%1").arg(file.errorString());
        return false;
    }
    const QByteArray archive = BuildStoredZip(package);
    if (file.write(archive) != archive.size() || !file.commit()) {
        error = QStringLiteral("无法保存 PPTX：%1").arg(file.errorString());
        return false;
    }
    return true;
}
