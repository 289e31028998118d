/*
 * Shows help links as flowing text that grows in height with its content. AddScenarioFooterLinks
 * picks catalogue entries, SetLinks stores them, and Relayout writes them into the document,
 * breaking lines by measured width. Resizing repeats the layout, and enclosing scroll areas limit
 * the width. The functions at the end refresh footers within a window and tie ordinary buttons to
 * the same help pages.
 */
#include "widgets/original_help_footer.h"

#include "widgets/footer_reading.h"
#include "widgets/original_help_catalog.h"
#include "widgets/original_help_page.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QJsonArray>
#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextCursor>

#include <cmath>

namespace OriginalHelp {

QFont FooterLinkFont(double factor)
{
    QFont font(QStringLiteral("Microsoft YaHei UI"));
    font.setPixelSize(int(std::floor(13 * factor + 0.5)));
    font.setWeight(63);
    return font;
}

Footer::Footer(QWidget *parent) : QTextBrowser(parent)
{
    setObjectName(QStringLiteral("originalHelpFooter"));
    setAccessibleName(QStringLiteral("教学动图"));
    setStyleSheet(QStringLiteral("QTextBrowser#originalHelpFooter{background:transparent;border:0;padding:0;}"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Keeps the browser from loading the link target, which is a help id, as a document;
    // anchorClicked is still emitted.
    setOpenLinks(false);
    setFocusPolicy(Qt::StrongFocus);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    document()->setDocumentMargin(5);
    // Scroll bars are off, so the widget has to take the document's full height or lines would be
    // cut.
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this](const QSizeF &size) { setFixedHeight(int(std::ceil(size.height()))); });
    connect(this, &QTextBrowser::anchorClicked, this,
            [this](const QUrl &url) { ShowOriginalHelpPage(url.toString(), this); });
    hide();
}

Footer::~Footer() = default;

void Footer::AddScenarioFooterLinks(const QString &scenarioId)
{
    // The "dividend" scenario shares the links listed under "equity-income".
    const QString key = scenarioId == QLatin1String("dividend") ? QStringLiteral("equity-income")
                                                                : scenarioId;
    QList<QPair<QString, QString>> links;
    const auto &catalog = OriginalHelpCatalog();
    // The map is sorted by key, so links appear in id order, not in the order of the catalogue
    // file.
    for (auto it = catalog.constBegin(); it != catalog.constEnd(); ++it) {
        const QJsonObject &entry = it.value();
        if (!entry.value(QLatin1String("footerLink")).toBool()
            || !entry.value(QLatin1String("pages")).toArray().contains(QJsonValue(key)))
            continue;
        const QString id = entry.value(QLatin1String("id")).toString();
        // Entries whose file can't be found are left out, so they don't become dead links.
        if (HasOriginalHelp(id))
            links.append({id, entry.value(QLatin1String("title")).toString()});
    }
    SetLinks(links);
}

void Footer::SetLinks(const QList<QPair<QString, QString>> &links)
{
    m_links = links;
    // No real width is negative, so this forces Relayout to rebuild for the new links even when
    // width and font are unchanged.
    m_laidOutWidth = -1;
    Relayout();
    setVisible(!m_links.isEmpty());
}

void Footer::Relayout()
{
    const int available = qMax(1, viewport()->width() - int(std::ceil(2 * document()->documentMargin())));
    const QFont font = FooterLinkFont(FooterReading::ReadabilityFactor(this));
    // Rewriting the text can change the fixed height, which triggers resizeEvent and this method
    // again; the unchanged width and font end that cycle here.
    if (available == m_laidOutWidth && document()->defaultFont() == font)
        return;
    document()->setDefaultFont(font);
    m_laidOutWidth = available;
    clear();
    const QFontMetricsF metrics(font);
    const QString separator(2, QChar(0x3000));
    const double separatorWidth = metrics.horizontalAdvance(separator);
    QTextCursor cursor(document());
    QTextCharFormat plain;
    double position = 0;
    for (const auto &link : qAsConst(m_links)) {
        const double width = metrics.horizontalAdvance(link.second);
        if (position > 0) {
            // Links never break inside by this measure: with 150 available, two 80-wide links and
            // a 26-wide separator, the second would end at 186, so it opens a new block and the
            // separator is dropped.
            position += separatorWidth;
            if (position + width > available) {
                cursor.insertBlock();
                position = 0;
            } else {
                cursor.insertText(separator, plain);
            }
        }
        QTextCharFormat format;
        format.setFont(font);
        format.setAnchor(true);
        format.setAnchorHref(link.first);
        format.setFontUnderline(true);
        format.setForeground(QColor(QStringLiteral("#1768B3")));
        cursor.insertText(link.second, format);
        position += width;
    }
}

// Limits the width to the narrowest viewport among all enclosing scroll areas, less the parent
// layout's side margins: 600 with margins of 10 each gives 580. Outside a scroll area, or without
// a parent layout, the limit stays as it was.
void Footer::FitToScrollArea()
{
    int smallest = -1;
    for (QWidget *ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto area = qobject_cast<QScrollArea *>(ancestor)) {
            const int width = area->viewport()->width();
            smallest = smallest < 0 ? width : qMin(smallest, width);
        }
    }
    if (smallest < 0 || !parentWidget() || !parentWidget()->layout())
        return;
    const QMargins margins = parentWidget()->layout()->contentsMargins();
    setMaximumWidth(qMax(1, smallest - margins.left() - margins.right()));
}

void Footer::resizeEvent(QResizeEvent *event)
{
    QTextBrowser::resizeEvent(event);
    Relayout();
}

void Footer::showEvent(QShowEvent *event)
{
    QTextBrowser::showEvent(event);
    // Done on showing, when the ancestors are known. Repeating it is harmless, since Qt keeps one
    // registration per filter object.
    for (QWidget *ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto area = qobject_cast<QScrollArea *>(ancestor))
            area->viewport()->installEventFilter(this);
    }
    FitToScrollArea();
}

bool Footer::eventFilter(QObject *watched, QEvent *event)
{
    // The scroll areas' viewports are watched because their width can change without this widget
    // being resized. The event is then passed on, not consumed.
    if (event->type() == QEvent::Resize && watched != viewport())
        FitToScrollArea();
    return QTextBrowser::eventFilter(watched, event);
}

} // namespace OriginalHelp

void RefitHelpFooters(QWidget *window)
{
    const auto footers = window->findChildren<OriginalHelp::Footer *>();
    for (OriginalHelp::Footer *footer : footers) {
        // Must come before Relayout, which otherwise returns early when width and font match the
        // last layout.
        footer->ForgetLayout();
        footer->Relayout();
    }
}

void SetOriginalHelpId(QPushButton *button, const QString &id)
{
    button->setProperty("originalHelpId", id);
    // Availability is checked once, here; a file that appears later doesn't enable the button by
    // itself.
    button->setEnabled(HasOriginalHelp(id));
    QObject::connect(button, &QPushButton::clicked, button, [button, id] { ShowOriginalHelpPage(id, button); });
}

void AddFooterReadingLink(QPushButton *button, const QString &id)
{
    // Runs before the styling below, so the first Apply sees the final enabled state and picks the
    // matching cursor.
    SetOriginalHelpId(button, id);
    const QString title = OriginalHelpCatalog().value(id).value(QLatin1String("title")).toString();
    button->setToolTip(title);
    button->setAccessibleDescription(title);
    MakeFooterReadingLink(button, 0);
}
