#include "smarttax/workspace/equity_board.h"

#include "smarttax/dialogs/smarttax_data.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include <cmath>

const char kEquityKindFormat[] = "application/x-smart-tax-equity-kind";
const char kEquitySlotFormat[] = "application/x-smart-tax-equity-slot";

namespace {

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

bool DragDistanceReached(const QPoint &from, const QPoint &to)
{
    return (to - from).manhattanLength() >= QApplication::startDragDistance();
}

// Runs a drag of one payload; returns the action the drop took.
Qt::DropAction RunDrag(QWidget *source, const char *format, int value, int kind, Qt::DropAction action)
{
    auto drag = new QDrag(source);
    auto data = new QMimeData;
    data->setData(QLatin1String(format), QByteArray::number(value));
    drag->setMimeData(data);
    drag->setPixmap(EquityKindPicture(kind));
    drag->setHotSpot(QPoint(32, 52));
    return drag->exec(action);
}

}   // namespace

QString EquityKindText(int kind)
{
    static const char *const kTexts[] = {"自然人", "有限公司", "个人独资", "合伙企业"};
    return Text(kTexts[qBound(0, kind, 3)]);
}

QPixmap EquityKindPicture(int kind)
{
    InitSmartTaxData();
    static const char *const kPictures[] = {":/smart-tax/equity-natural", ":/smart-tax/equity-limited",
                                            ":/smart-tax/equity-sole", ":/smart-tax/equity-partnership"};
    return QPixmap(QLatin1String(kPictures[qBound(0, kind, 3)]));
}

QList<int> ShareSegmentWidths(const QList<double> &shares, int width)
{
    QList<int> widths;
    int used = 0;
    for (int i = 0; i < shares.size(); ++i) {
        const int segment = i + 1 == shares.size() ? width - used : int(std::floor(width * shares.at(i) / 100 + 0.5));
        widths << segment;
        used += segment;
    }
    return widths;
}

// --- Kind card ------------------------------------------------------------

EquityKindCard::EquityKindCard(int kind, QWidget *parent) : QPushButton(parent), m_kind(kind)
{
    setObjectName(QStringLiteral("smartTaxEquityKind"));
    setFixedSize(104, 136);
    setAccessibleName(Text("拖动添加%1股东").arg(EquityKindText(kind)));
    setToolTip(Text("拖到下方股东席位；单击则添加到下一空位"));
}

int EquityKindCard::CardWidth(int width, int height)
{
    return qMin(width - 16, qMax(42, (height - 1 - 9) * 65 / 105));
}

void EquityKindCard::mousePressEvent(QMouseEvent *event)
{
    m_pressPosition = event->pos();
    QPushButton::mousePressEvent(event);
}

void EquityKindCard::mouseMoveEvent(QMouseEvent *event)
{
    if ((event->buttons() & Qt::LeftButton) && DragDistanceReached(m_pressPosition, event->pos())) {
        RunDrag(this, kEquityKindFormat, m_kind, m_kind, Qt::CopyAction);
        setDown(false);
        return;
    }
    QPushButton::mouseMoveEvent(event);
}

void EquityKindCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int c = CardWidth(width(), height());
    painter.setPen(QPen(QColor(QStringLiteral("#9ABFE5")), 1));
    painter.setBrush(QColor(QStringLiteral("#F7FBFF")));
    for (int n : {8, 6, 4, 2})
        painter.drawRoundedRect(QRect(n, 13 - n, c, height() - 10), 3, 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPixmap(QRect(12, 7, c - 4, height() - 14), EquityKindPicture(m_kind));
}

// --- Seat -----------------------------------------------------------------

EquitySlotButton::EquitySlotButton(int seat, QWidget *parent) : QPushButton(parent), m_seat(seat)
{
    setObjectName(QStringLiteral("smartTaxEquitySlot"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMinimumWidth(0);
    setFixedHeight(213);
    setAcceptDrops(true);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setAccessibleName(Text("第 %1 位股东席位").arg(seat + 1));
}

void EquitySlotButton::SetOccupant(bool occupied, int kind, const QString &share, bool selected)
{
    m_occupied = occupied;
    m_kind = kind;
    m_share = share;
    m_selected = selected;
    setText(occupied ? QStringLiteral("%1\n\n%2\n%3")
                           .arg(m_seat + 1)
                           .arg(EquityKindText(kind), share.isEmpty() ? Text("待填比例") : share + QLatin1Char('%'))
                     : QString::number(m_seat + 1) + Text("\n\n＋\n添加股东"));
    setProperty("occupied", occupied);
    setProperty("selected", selected);
    setEnabled(true);
    style()->unpolish(this);
    style()->polish(this);
    update();
}

bool EquitySlotButton::AcceptPayload(const QString &format, const QByteArray &payload)
{
    bool ok = false;
    const int value = payload.toInt(&ok, 10);
    if (!ok)
        return false;
    if (format == QLatin1String(kEquitySlotFormat))
        return value >= 0 && value <= 9 && seatDropped && seatDropped(value, m_seat);
    if (format == QLatin1String(kEquityKindFormat))
        return value >= 0 && value <= 3 && kindDropped && kindDropped(m_seat, value);
    return false;
}

void EquitySlotButton::mousePressEvent(QMouseEvent *event)
{
    m_pressPosition = event->pos();
    QPushButton::mousePressEvent(event);
}

void EquitySlotButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && doubleClicked) {
        doubleClicked(m_seat);
        return;
    }
    QPushButton::mouseDoubleClickEvent(event);
}

void EquitySlotButton::mouseMoveEvent(QMouseEvent *event)
{
    if (m_occupied && (event->buttons() & Qt::LeftButton) && DragDistanceReached(m_pressPosition, event->pos())) {
        const Qt::DropAction action = RunDrag(this, kEquitySlotFormat, m_seat, m_kind, Qt::MoveAction);
        setDown(false);
        // Released outside the board: the shareholder leaves.
        if (action == Qt::IgnoreAction && parentWidget()) {
            const QPoint inParent = parentWidget()->mapFromGlobal(QCursor::pos());
            if (!parentWidget()->rect().contains(inParent) && draggedOut)
                draggedOut(m_seat);
        }
        return;
    }
    QPushButton::mouseMoveEvent(event);
}

void EquitySlotButton::dragEnterEvent(QDragEnterEvent *event)
{
    const QMimeData *mime = event->mimeData();
    if (mime->hasFormat(QLatin1String(kEquityKindFormat)) || mime->hasFormat(QLatin1String(kEquitySlotFormat)))
        event->acceptProposedAction();
    else
        event->ignore();
}

void EquitySlotButton::dropEvent(QDropEvent *event)
{
    const QMimeData *mime = event->mimeData();
    for (const char *format : {kEquitySlotFormat, kEquityKindFormat}) {
        if (mime->hasFormat(QLatin1String(format))) {
            if (AcceptPayload(QLatin1String(format), mime->data(QLatin1String(format))))
                event->acceptProposedAction();
            return;
        }
    }
}

void EquitySlotButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int w = width();
    const int h = height();
    painter.fillRect(rect(), QColor(m_occupied ? QStringLiteral("#F7FAFD") : QStringLiteral("#FFFFFF")));
    painter.setPen(m_selected ? QPen(QColor(QStringLiteral("#5E7990")), 2)
                              : QPen(QColor(QStringLiteral("#C5D1DC")), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(QColor(QStringLiteral("#6884A0")));
    painter.drawText(QRect(QPoint(5, 4), QPoint(w - 5, 27)), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::number(m_seat + 1));
    if (!m_occupied)
        return;
    const int boxWidth = qMin(65, w - 10);
    const int boxHeight = qMin(105, h - 58);
    painter.drawPixmap(QRect((w - boxWidth) / 2, 34, boxWidth, boxHeight), EquityKindPicture(m_kind));
    painter.setPen(QColor(QStringLiteral("#164B82")));
    painter.drawText(QRect(QPoint(3, h - 32), QPoint(w - 4, h - 5)), Qt::AlignCenter,
                     m_share.isEmpty() ? Text("双击设置比例") : m_share + QLatin1Char('%'));
}

// --- Target ---------------------------------------------------------------

EquityTargetButton::EquityTargetButton(QWidget *parent) : QPushButton(parent)
{
    setObjectName(QStringLiteral("smartTaxEquityTargetChoice"));
    setFixedSize(396, 52);
    setCursor(Qt::PointingHandCursor);
    setToolTip(Text("双击在有限公司与合伙企业之间切换；键盘按空格或回车也可切换"));
    SetPartnership(false);
}

void EquityTargetButton::SetPartnership(bool partnership)
{
    m_partnership = partnership;
    setText(partnership ? Text("合伙企业") : Text("有限公司"));
    setAccessibleDescription(partnership ? Text("双击切换为有限公司") : Text("双击切换为合伙企业"));
    update();
}

void EquityTargetButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        if (toggle)
            toggle();
        event->accept();
        return;
    }
    QPushButton::mouseDoubleClickEvent(event);
}

void EquityTargetButton::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        if (toggle)
            toggle();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void EquityTargetButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(QStringLiteral("#7395BF")), 1));
    painter.setBrush(QColor(QStringLiteral("#426DAB")));
    painter.drawRoundedRect(rect().adjusted(0, 0, -1, -1), 4, 4);
    QFont title = font();
    title.setPixelSize(18);
    title.setWeight(75);
    painter.setFont(title);
    painter.setPen(QColor(QStringLiteral("#FFFFFF")));
    painter.drawText(QRect(QPoint(0, 3), QPoint(width() - 1, 29)), Qt::AlignCenter, text());
    QFont hint = font();
    hint.setPixelSize(13);
    hint.setWeight(QFont::Normal);
    painter.setFont(hint);
    painter.setPen(QColor(QStringLiteral("#E4F0FF")));
    painter.drawText(QRect(QPoint(0, 29), QPoint(width() - 1, 46)), Qt::AlignCenter,
                     m_partnership ? Text("双击切换为有限公司") : Text("双击切换为合伙企业"));
}

// --- Frame ----------------------------------------------------------------

void EquityBoardFrame::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QList<QPushButton *> seats;
    for (QPushButton *button : findChildren<QPushButton *>(QStringLiteral("smartTaxEquitySlot")))
        seats << button;
    auto target = findChild<QPushButton *>(QStringLiteral("smartTaxEquityTargetChoice"));
    if (seats.isEmpty() || !target)
        return;
    std::sort(seats.begin(), seats.end(), [](QPushButton *a, QPushButton *b) {
        return a->mapTo(a->window(), QPoint()).x() < b->mapTo(b->window(), QPoint()).x();
    });
    QPainter painter(this);
    const int bus = target->mapTo(this, QPoint(0, target->height() / 2)).y();
    const QColor active(QStringLiteral("#8FA6BA"));
    const QColor idle(QStringLiteral("#C5D1DC"));
    int lastOccupied = -1;
    QList<int> centres;
    for (int i = 0; i < seats.size(); ++i) {
        QPushButton *seat = seats.at(i);
        const QPoint bottom = seat->mapTo(this, QPoint(seat->width() / 2, seat->height()));
        const bool occupied = seat->property("occupied").toBool();
        painter.setPen(QPen(occupied ? active : idle, 3));
        painter.drawLine(bottom, QPoint(bottom.x(), bus));
        centres << bottom.x();
        if (occupied)
            lastOccupied = i;
    }
    painter.setPen(QPen(idle, 3));
    painter.drawLine(QPoint(centres.first(), bus), QPoint(centres.last(), bus));
    if (lastOccupied > 0) {
        painter.setPen(QPen(active, 3));
        painter.drawLine(QPoint(centres.first(), bus), QPoint(centres.at(lastOccupied), bus));
    }
}

// --- Preview --------------------------------------------------------------

void ShareholderPreview::SetShares(const QStringList &labels, const QList<double> &shares, bool valid)
{
    m_labels = labels;
    m_shares = shares;
    m_valid = valid;
    setAccessibleDescription(valid ? labels.join(Text("；")) : Text("股东比例尚未核对，完成核对后显示结构预览"));
    update();
}

void ShareholderPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool low = height() < 90;
    painter.fillRect(rect(), QColor(QStringLiteral("#F7FBFF")));
    painter.setPen(QColor(QStringLiteral("#C7D9EE")));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(QColor(QStringLiteral("#164B82")));
    painter.drawText(QRect(QPoint(12, low ? 2 : 8), QPoint(width() - 12, low ? 23 : 29)),
                     Qt::AlignLeft | Qt::AlignVCenter, Text("股权结构预览"));
    if (!m_valid) {
        painter.setPen(QColor(QStringLiteral("#4E7399")));
        painter.drawText(QRect(QPoint(12, low ? 24 : 38), QPoint(width() - 12, low ? 55 : 85)),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                         Text("请核对股东身份和比例，合计达到 100% 后显示结构。"));
        return;
    }
    static const char *const kColours[] = {"#1768B3", "#4088C6", "#67A7D9", "#8BC4EA", "#A9D7F1"};
    const int barWidth = qMax(0, width() - 24);
    const int top = low ? 27 : 38;
    const int bottom = low ? 40 : 64;
    int x = 12;
    const QList<int> widths = ShareSegmentWidths(m_shares, barWidth);
    for (int i = 0; i < widths.size(); ++i) {
        painter.fillRect(QRect(x, top, widths.at(i), bottom - top + 1), QColor(QLatin1String(kColours[i % 5])));
        x += widths.at(i);
    }
    painter.setPen(QColor(QStringLiteral("#163A5F")));
    const QString labels = fontMetrics().elidedText(m_labels.join(QStringLiteral("  ·  ")), Qt::ElideRight, barWidth);
    painter.drawText(QRect(QPoint(12, low ? 43 : 69), QPoint(width() - 12, low ? 58 : 96)),
                     Qt::AlignLeft | Qt::AlignVCenter, labels);
}
