#include "reports/pptx/report_slides.h"

#include "reports/pptx/slide_xml.h"

#include <QFont>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

namespace {

constexpr int kLinesPerSlide = 10;
constexpr int kRowsPerTableSlide = 7;
constexpr int kTableWidthEmu = 10973824;
constexpr int kTableHeightEmu = 4191000;

struct ParseState {
    QString text;
    QString title;
    QList<ReportSlide> *slides = nullptr;
};

void AppendParagraph(ParseState &state, const QString &paragraph)
{
    if (!state.text.isEmpty())
        state.text += QStringLiteral("\n\n");
    state.text += paragraph;
}

// The end offsets of each run of ten laid-out lines; the rest of the text
// after the last full run is the last chunk.
QStringList TextChunks(const QString &text)
{
    QFont font(SlideXml::kReportFont);
    font.setPixelSize(26);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList chunks;
    int chunkStart = 0;
    int lines = 0;
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(1090);
        if (++lines == kLinesPerSlide) {
            const int end = line.textStart() + line.textLength();
            chunks << text.mid(chunkStart, end - chunkStart);
            chunkStart = end;
            lines = 0;
        }
    }
    layout.endLayout();
    if (chunkStart < text.size())
        chunks << text.mid(chunkStart);
    return chunks;
}

void FlushTextSlides(ParseState &state)
{
    if (state.text.isEmpty())
        return;
    for (const QString &chunk : TextChunks(state.text)) {
        ReportSlide slide;
        slide.title = state.title;
        slide.bodyXml = TextBoxXml(4, chunk, 64, 168, 1152, 445, 1900, QStringLiteral("333333"), false, QString());
        state.slides->append(slide);
    }
    state.text.clear();
}

QString CellXml(const QString &text, bool header)
{
    const QString border =
        QStringLiteral("w=\"6350\"><a:solidFill><a:srgbClr val=\"DCE4ED\"/></a:solidFill><a:prstDash val=\"solid\"/>");
    QString out = QStringLiteral("<a:tc><a:txBody><a:bodyPr/><a:lstStyle/>")
        + ParagraphsXml(text, 1350, header ? SlideXml::kAccentColour : QStringLiteral("333333"), header)
        + QStringLiteral("</a:txBody><a:tcPr marL=\"91440\" marR=\"91440\" marT=\"91440\" marB=\"91440\">");
    for (const char *side : {"L", "R", "T", "B"})
        out += QStringLiteral("<a:ln%1 %2</a:ln%1>").arg(QLatin1String(side), border);
    out += QStringLiteral("<a:solidFill><a:srgbClr val=\"%1\"/></a:solidFill></a:tcPr></a:tc>")
               .arg(header ? QStringLiteral("F8F9FA") : QStringLiteral("FFFFFF"));
    return out;
}

QString TableFrameXml(const QList<QStringList> &rows)
{
    const int columns = rows.first().size();
    QString grid;
    for (int c = 0; c < columns; ++c)
        grid += QStringLiteral("<a:gridCol w=\"%1\"/>").arg(kTableWidthEmu / columns);
    const int rowHeight = kTableHeightEmu / rows.size();
    QString body;
    for (int r = 0; r < rows.size(); ++r) {
        body += QStringLiteral("<a:tr h=\"%1\">").arg(rowHeight);
        for (int c = 0; c < columns; ++c)
            body += CellXml(c < rows[r].size() ? rows[r][c] : QString(), r == 0);
        body += QStringLiteral("</a:tr>");
    }
    return QStringLiteral("<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id=\"4\" name=\"Editable table\"/>"
                          "<p:cNvGraphicFramePr/><p:nvPr/></p:nvGraphicFramePr>")
        + TransformXml(64, 174, 1152, 440, true)
        + QStringLiteral("<a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/table\">"
                         "<a:tbl><a:tblPr firstRow=\"1\"/><a:tblGrid>")
        + grid + QStringLiteral("</a:tblGrid>") + body
        + QStringLiteral("</a:tbl></a:graphicData></a:graphic></p:graphicFrame>");
}

void AddTableSlides(ParseState &state, const QString &table)
{
    static const QRegularExpression rowExpression(QStringLiteral("<tr\\b[^>]*>([\\s\\S]*?)</tr>"));
    static const QRegularExpression cellExpression(QStringLiteral("<t[hd]\\b[^>]*>([\\s\\S]*?)</t[hd]>"));
    static const QRegularExpression captionExpression(QStringLiteral("<caption>([\\s\\S]*?)</caption>"));
    QList<QStringList> rows;
    auto rowMatches = rowExpression.globalMatch(table);
    while (rowMatches.hasNext()) {
        const QString rowHtml = rowMatches.next().captured(1);
        QStringList cells;
        auto cellMatches = cellExpression.globalMatch(rowHtml);
        while (cellMatches.hasNext())
            cells << HtmlToPlainText(cellMatches.next().captured(1));
        if (!cells.isEmpty())
            rows << cells;
    }
    const QRegularExpressionMatch caption = captionExpression.match(table);
    const QString captionText = caption.hasMatch() ? HtmlToPlainText(caption.captured(1)) : QString();
    if (rows.size() < 2)
        return;
    const QString title = captionText.isEmpty() ? state.title : state.title + QLatin1Char('\n') + captionText;
    for (int start = 1; start < rows.size(); start += kRowsPerTableSlide) {
        QList<QStringList> slideRows {rows.first()};
        slideRows += rows.mid(start, kRowsPerTableSlide);
        ReportSlide slide;
        slide.title = title;
        slide.bodyXml = TableFrameXml(slideRows);
        state.slides->append(slide);
    }
}

}   // namespace

QString HtmlToPlainText(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText().replace(QChar::Nbsp, QLatin1Char(' ')).trimmed();
}

bool ParseReportHtmlToSlides(const QString &html, const ReportChartMap &charts, QList<ReportSlide> &slides,
                             QString &error)
{
    static const QRegularExpression bodyExpression(QStringLiteral("<body\\b[^>]*>"));
    static const QRegularExpression titleExpression(QStringLiteral("<title>(.*?)</title>"));
    static const QRegularExpression blockExpression(QStringLiteral(
        "<table\\b[\\s\\S]*?</table>|<img\\b[^>]*>|<h([1-4])\\b[^>]*>([\\s\\S]*?)</h[1-4]>|"
        "<p\\b[^>]*>([\\s\\S]*?)</p>|"
        "<div(?: class=\"(?:score|period|panel)\")?>([^<]*(?:<strong>[\\s\\S]*?</strong>[^<]*)?)</div>"));
    static const QRegularExpression srcExpression(QStringLiteral("src=\"([^\"]+)\""));

    const QRegularExpressionMatch body = bodyExpression.match(html);
    if (!body.hasMatch()) {
        error = QStringLiteral("报告正文缺失，无法生成 PPTX");
        return false;
    }
    const QString bodyHtml = html.mid(body.capturedEnd());
    ParseState state;
    state.slides = &slides;
    const QRegularExpressionMatch title = titleExpression.match(html);
    if (title.hasMatch())
        state.title = HtmlToPlainText(title.captured(1));
    const int slidesBefore = slides.size();

    auto blocks = blockExpression.globalMatch(bodyHtml);
    while (blocks.hasNext()) {
        const QRegularExpressionMatch block = blocks.next();
        const QString whole = block.captured(0);
        if (whole.startsWith(QLatin1String("<h"))) {
            const int level = block.captured(1).toInt();
            const QString heading = HtmlToPlainText(block.captured(2));
            if (heading.startsWith(QStringLiteral("税务风险等级："))) {
                AppendParagraph(state, heading);
            } else if (level >= 3) {
                AppendParagraph(state, heading + QLatin1Char('\n'));
            } else {
                FlushTextSlides(state);
                state.title = heading;
                if (level == 1 && !slides.isEmpty())
                    slides.append(ReportSlide {heading, QString(), QString()});
            }
        } else if (whole.startsWith(QLatin1String("<table"))) {
            FlushTextSlides(state);
            AddTableSlides(state, whole);
        } else if (whole.startsWith(QLatin1String("<img"))) {
            FlushTextSlides(state);
            const QRegularExpressionMatch src = srcExpression.match(whole);
            const QString key = src.hasMatch() ? src.captured(1) : QString();
            const auto chart = charts.constFind(key);
            if (chart == charts.constEnd()) {
                error = QStringLiteral("PPTX 图表缺少数据：%1").arg(key);
                return false;
            }
            slides.append(ReportSlide {chart->title, QString(), key});
        } else {
            const QString plain = HtmlToPlainText(whole);
            if (!plain.isEmpty())
                AppendParagraph(state, plain);
        }
    }
    FlushTextSlides(state);
    return slides.size() > slidesBefore;
}
