#include "widgets/report_choice_combo.h"

#include "widgets/plain_tool_tip.h"

#include <QAbstractItemView>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <algorithm>

ReportChoiceCombo::ReportChoiceCombo(QWidget *parent) : QComboBox(parent)
{
    auto *list = new QListView(this);
    list->setMouseTracking(true);
    list->setWordWrap(false);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setView(list);
    setItemDelegate(new Delegate(this));
    setMaxVisibleItems(8);
    setMinimumContentsLength(8);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setStyleSheet(QStringLiteral("QListView{background:#ffffff;color:#1f2933;border:1px solid #a5bad2;outline:0;"
                                       "selection-background-color:#dceaff;selection-color:#1f2933}"));
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        if (m_hasDetails)
            setToolTip(itemData(index, Qt::ToolTipRole).toString());
    });
}

void ReportChoiceCombo::SetItemDetails(int index, const QString &displayLine, const QString &sheet,
                                       const QString &toolTipHead)
{
    m_hasDetails = true;
    setItemData(index, displayLine, kDisplayLineRole);
    setItemData(index, sheet, kSheetRole);
    // File and sheet names: shown as written, never as markup.
    const QString tip =
        PlainToolTip(sheet.isEmpty() ? toolTipHead : toolTipHead + QStringLiteral("\n工作表：") + sheet);
    setItemData(index, tip, Qt::ToolTipRole);
    if (index == currentIndex())
        setToolTip(tip);
}

void ReportChoiceCombo::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText = fontMetrics().elidedText(option.currentText, Qt::ElideMiddle, std::max(0, width() - 40));
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void ReportChoiceCombo::showPopup()
{
    const QScreen *shown = screen();
    const QRect area = (shown ? shown->availableGeometry() : QRect(0, 0, 1280, 800)).adjusted(8, 8, -8, -8);
    bool wide = false;
    for (int i = 0; i < count() && !wide; ++i)
        wide = itemData(i, kDisplayLineRole).isValid();
    const int popupWidth = std::min(std::max(width(), wide ? 760 : 280), std::min(area.width(), 900));
    view()->setMinimumWidth(popupWidth - 2);
    view()->setMaximumWidth(popupWidth - 2);
    QComboBox::showPopup();
    QWidget *popup = view()->window();
    popup->setMinimumWidth(popupWidth);
    popup->setMaximumWidth(popupWidth);
    popup->resize(popupWidth, std::min({popup->height(), area.height(), 440}));
    int x = std::min(popup->x(), area.right() - popup->width() + 1);
    x = std::max(x, area.left());
    int y = std::min(popup->y(), area.bottom() - popup->height() + 1);
    y = std::max(y, area.top());
    popup->move(x, y);
    view()->scrollTo(view()->model()->index(currentIndex(), modelColumn(), rootModelIndex()),
                     QAbstractItemView::EnsureVisible);
}

QSize ReportChoiceCombo::Delegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int line = option.fontMetrics.height();
    if (index.data(kDisplayLineRole).isValid())
        return QSize(240, std::max(54, 2 * line + 14));
    return QSize(240, std::max(34, line + 14));
}

void ReportChoiceCombo::Delegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    const QRect rect = option.rect;
    const int h = option.fontMetrics.height();
    const bool enabled = option.state & QStyle::State_Enabled;
    const bool current = index.row() == m_combo->currentIndex();
    painter->save();
    painter->setClipRect(rect);
    QColor background(QStringLiteral("#f3f5f7"));
    if (enabled && ((option.state & QStyle::State_Selected) || current))
        background = QColor(QStringLiteral("#dceaff"));
    else if (enabled && (option.state & QStyle::State_MouseOver))
        background = QColor(QStringLiteral("#eff6ff"));
    else if (enabled)
        background = QColor(QStringLiteral("#ffffff"));
    painter->fillRect(rect, background);
    painter->setFont(option.font);
    painter->setPen(QColor(enabled ? QStringLiteral("#1f2933") : QStringLiteral("#596572")));

    const QString displayLine = index.data(kDisplayLineRole).toString();
    const bool twoLines = !displayLine.isEmpty();
    const QString first = twoLines ? displayLine : index.data(Qt::DisplayRole).toString();
    const int left = rect.left() + 30;
    const int textWidth = std::max(0, rect.right() - 12 - left);
    const QRect firstRect(left, rect.top() + 6, textWidth, twoLines ? h : rect.height() - 12);
    painter->drawText(firstRect, Qt::AlignLeft | Qt::AlignVCenter,
                      option.fontMetrics.elidedText(first, Qt::ElideMiddle, textWidth));
    if (twoLines) {
        QFont small = option.font;
        if (small.pointSize() > 9)
            small.setPointSize(small.pointSize() - 1);
        painter->setFont(small);
        painter->setPen(QColor(enabled ? QStringLiteral("#405b76") : QStringLiteral("#596572")));
        const QString sheet = index.data(kSheetRole).toString();
        const QString second = sheet.isEmpty() ? QStringLiteral("PDF 文档") : QStringLiteral("工作表：") + sheet;
        painter->drawText(QRect(left, firstRect.top() + h + 3, textWidth, h), Qt::AlignLeft | Qt::AlignVCenter,
                          QFontMetrics(small).elidedText(second, Qt::ElideMiddle, textWidth));
    }
    if (current) {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(QColor(QStringLiteral("#185faf")), 2));
        const int m = (rect.top() + rect.bottom()) / 2;
        const QPoint points[] = {{rect.left() + 10, m}, {rect.left() + 14, m + 4}, {rect.left() + 21, m - 4}};
        painter->drawPolyline(points, 3);
    }
    if (option.state & QStyle::State_HasFocus) {
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(QPen(QColor(QStringLiteral("#4c8dd9")), 1, Qt::DashLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(rect.adjusted(1, 1, -2, -2));
    }
    painter->restore();
}
