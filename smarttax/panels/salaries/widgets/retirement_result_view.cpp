/*
 * Shows calculator HTML in a light style, without scroll bars, by trying smaller fonts until the
 * text fits. The stored HTML stays unmodified, and Restyle derives the displayed text from it, so
 * it can run again at any size. Storing new HTML does not display it: the caller must follow with
 * Restyle, which also runs on resize.
 */
#include "smarttax/panels/salaries/widgets/retirement_result_view.h"

#include <QRegularExpression>
#include <QScrollBar>

namespace RetirementUi {

ResultView::ResultView(QWidget *parent) : QTextBrowser(parent)
{
    setObjectName(QStringLiteral("retirementResult"));
    setMinimumSize(0, 0);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setStyleSheet(QStringLiteral("QTextBrowser#retirementResult { background: #FFFFFF; color: #163A5F; "
                                 "border: 1px solid #9ABFE5; border-radius: 4px; padding: 4px; }"));
}

void ResultView::SetStoredHtml(const QString &html)
{
    m_html = html;
}

void ResultView::Restyle()
{
    // Setting the HTML can change the layout and bring a nested resize; the flag stops that from
    // starting the loop again.
    if (m_restyling)
        return;
    m_restyling = true;
    document()->setDocumentMargin(5);
    // Inline sizes would override the body size set below and defeat the fitting. A declaration
    // such as "font-size:18px;" goes up to and including its semicolon, or up to the closing
    // quote.
    static const QRegularExpression sizes(QStringLiteral("(?:font-size|line-height)\\s*:[^;\"']*;?"),
                                          QRegularExpression::CaseInsensitiveOption);
    // Pairs of source and replacement colours. No replacement equals a source, so the pairs cannot
    // recolour each other's output.
    static const char *const colours[][2] = {{"#050f28", "#FFFFFF"}, {"#F0F0F0", "#163A5F"}, {"#e8e810", "#1768B3"},
                                             {"#e3dfdc", "#163A5F"}, {"#01c5e0", "#1768B3"}, {"#d87819", "#855016"},
                                             {"#ef63fc", "#9B356A"}, {"#f4550c", "#A34B00"}};
    QString text = m_html;
    text.remove(sizes);
    for (const auto &colour : colours)
        text.replace(QLatin1String(colour[0]), QLatin1String(colour[1]), Qt::CaseInsensitive);
    for (int pixels = 16; pixels >= 14; --pixels) {
        // Both values go into one arg call, so a "%1" inside the result text is not taken for a
        // placeholder.
        setHtml(QStringLiteral("<html><head><style>body{font-family:'Microsoft YaHei UI';font-size:%1px;"
                               "color:#163A5F;}p{margin:0 0 3px;}h3{font-size:%1px;margin:0 0 5px;}"
                               "strong{font-weight:600;}</style></head><body>%2</body></html>")
                    .arg(QString::number(pixels), text));
        // The height depends on where lines wrap, so the width is set before measuring. If 16 px
        // needs 320 and 15 px needs 298 in a viewport 300 high, the loop stops at 15; if nothing
        // fits, 14 px stays and completeContentFits is false.
        document()->setTextWidth(viewport()->width());
        const bool fits = viewport()->height() >= document()->size().height();
        setProperty("completeContentFits", fits);
        setProperty("fittedFontPixels", pixels);
        if (fits)
            break;
    }
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    m_restyling = false;
}

void ResultView::resizeEvent(QResizeEvent *event)
{
    QTextBrowser::resizeEvent(event);
    Restyle();
}

}   // namespace RetirementUi
