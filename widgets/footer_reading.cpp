/*
 * Styles push buttons as underlined links and lays them out in a row that wraps.
 * MakeFooterReadingLink marks a button with a property and gives it a ButtonStyle, which works as
 * both child and event filter. That object restyles the button when it is shown or its enabled
 * state changes, while RefreshLinks finds marked buttons and restyles them on request. Sizes
 * follow a factor read from the window at each styling. Row keeps the plain horizontal layout
 * while the width suffices and places the items itself otherwise.
 */
#include "widgets/footer_reading.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

#include <cmath>

namespace FooterReading {

namespace {

int RoundHalfUp(double value)
{
    // 19.5, which is 13 pixels at factor 1.5, becomes 20.
    return int(std::floor(value + 0.5));
}

} // namespace

double ReadabilityFactor(const QWidget *widget)
{
    const QWidget *window = widget ? widget->window() : nullptr;
    const QVariant value = window ? window->property("windowReadabilityFactor") : QVariant();
    return value.isValid() ? qBound(1.0, value.toDouble(), 1.5) : 1.0;
}

QFont ReadingFont(double factor, bool bold)
{
    QFont font(QStringLiteral("Microsoft YaHei UI"));
    font.setPixelSize(RoundHalfUp(13 * factor));
    font.setWeight(bold ? 63 : 50);
    return font;
}

ButtonStyle::ButtonStyle(QPushButton *button, int layoutMode, int baseMinimumHeight,
                         int baseMaximumHeight)
    : QObject(button), m_button(button), m_layoutMode(layoutMode),
      m_baseMinimumHeight(baseMinimumHeight), m_baseMaximumHeight(baseMaximumHeight)
{
}

// Can run any number of times: heights are computed from the base limits stored at construction,
// not from the button's current ones, so they don't creep upwards.
void ButtonStyle::Apply()
{
    const double factor = ReadabilityFactor(m_button);
    const QFont font = ReadingFont(factor, true);
    const QString declaration = QStringLiteral(
        "font-family:'Microsoft YaHei UI';font-size:%1px;font-weight:%2;color:%3;"
        "text-decoration:underline;")
        .arg(font.pixelSize()).arg(504).arg(QStringLiteral("#1768B3"));
    const QString sheet = QStringLiteral(
        "QPushButton{%1background:transparent;border:1px solid transparent;border-radius:2px;"
        "padding:0 1px;%2}QPushButton:hover:enabled{color:#104C86;}QPushButton:focus{border:1px "
        "dotted #1768B3;}QPushButton:disabled{color:#596572;text-decoration:none;}")
        .arg(declaration, m_layoutMode == 0 ? QString() : QStringLiteral("text-align:left;"));
    // Setting a style sheet makes Qt restyle the widget, so an unchanged sheet is not set again.
    if (m_button->styleSheet() != sheet)
        m_button->setStyleSheet(sheet);
    m_button->setCursor(m_button->isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (m_layoutMode == 2)
        return;
    // At factor 1.5 the link is at least 33 pixels high, or more if the font height plus 4 exceeds
    // that.
    const int height = qMax(QFontMetrics(font).height() + 4, RoundHalfUp(22 * factor));
    m_button->setMaximumHeight(m_baseMaximumHeight == QWIDGETSIZE_MAX
                                   ? QWIDGETSIZE_MAX
                                   : qMax(m_baseMaximumHeight, height));
    m_button->setMinimumHeight(qMax(m_baseMinimumHeight, height));
}

bool ButtonStyle::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_button)
        return false;
    if (event->type() == QEvent::Show || event->type() == QEvent::EnabledChange) {
        Apply();
        // Returning false lets the button still handle the event itself.
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        auto key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && key->modifiers() == Qt::NoModifier) {
            // A held key clicks once, because repeats are ignored. The key press is consumed even
            // when no click follows, so it doesn't travel on to the button or its parents.
            if (m_button->isEnabled() && !key->isAutoRepeat())
                m_button->click();
            return true;
        }
    }
    return false;
}

void AttachLinkStyle(QPushButton *button)
{
    MakeFooterReadingLink(button, 0);
}

void RefreshLinks(QWidget *widget)
{
    const auto buttons = widget->findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        // The search is recursive and can reach buttons in child dialogs; those belong to another
        // window and are skipped.
        if (button->window() != widget->window() || !button->property("footerReadingLink").toBool())
            continue;
        if (auto style = button->findChild<ButtonStyle *>(QString(), Qt::FindDirectChildrenOnly))
            style->Apply();
    }
}

// Places items from left to right and returns the height needed, margins included; with apply
// false it just measures. At width 100, without margins and with gap 4, three 40 x 20 items put
// two on the first line, and the third would end at 128, so it starts a line at y 24 and the
// result is 44.
int Row::DoLayout(const QRect &rect, bool apply) const
{
    int left, top, right, bottom;
    getContentsMargins(&left, &top, &right, &bottom);
    const int gap = qMax(4, spacing());
    int x = rect.left() + left;
    int y = rect.top() + top;
    int lineHeight = 0;
    const int rightEnd = rect.left() + left + (rect.width() - left - right);
    for (int i = 0; i < count(); ++i) {
        QLayoutItem *item = itemAt(i);
        // Spacers and hidden widgets take neither room nor a gap.
        if (!item->widget() || item->isEmpty())
            continue;
        const QSize size = item->sizeHint().expandedTo(item->minimumSize());
        // A zero lineHeight means the line is still empty, so an item wider than the row stays
        // there instead of leaving a blank line above it.
        if (lineHeight != 0 && x + size.width() > rightEnd) {
            y += lineHeight + gap;
            x = rect.left() + left;
            lineHeight = 0;
        }
        if (apply)
            item->setGeometry(QRect(QPoint(x, y), size));
        x += size.width() + gap;
        lineHeight = qMax(lineHeight, size.height());
    }
    return y + lineHeight + bottom - rect.top();
}

void Row::setGeometry(const QRect &rect)
{
    // The base class must run first: its single-line placement stands when the row is wide enough
    // and is overwritten when it is not.
    QHBoxLayout::setGeometry(rect);
    if (rect.width() < QHBoxLayout::sizeHint().width())
        DoLayout(rect, true);
}

int Row::heightForWidth(int width) const
{
    return DoLayout(QRect(0, 0, width, 0), false);
}

QSize Row::minimumSize() const
{
    int left, top, right, bottom;
    getContentsMargins(&left, &top, &right, &bottom);
    int width = 0, height = 0;
    for (int i = 0; i < count(); ++i) {
        QLayoutItem *item = itemAt(i);
        if (!item->widget() || item->isEmpty())
            continue;
        // The widest single item sets the minimum, which lets a parent shrink the row far enough
        // for it to wrap.
        width = qMax(width, item->minimumSize().width());
        height = qMax(height, item->minimumSize().height());
    }
    return QSize(width + left + right, height + top + bottom);
}

} // namespace FooterReading

void MakeFooterReadingLink(QPushButton *button, int layoutMode)
{
    // A second call changes nothing, so the first layout mode stays and no second filter is
    // installed.
    if (button->property("footerReadingLink").toBool())
        return;
    // The height limits are read here, before Apply changes them.
    auto style = new FooterReading::ButtonStyle(button, layoutMode, button->minimumHeight(),
                                                button->maximumHeight());
    button->setProperty("footerReadingLink", true);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setAutoDefault(false);
    button->installEventFilter(style);
    style->Apply();
}
