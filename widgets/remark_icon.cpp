#include "widgets/remark_icon.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>
#include <QToolTip>

namespace {

const int kMaxPopupWidth = 590;

} // namespace

void PaintRemarkGlyph(QPainter *painter)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    const QColor colour(QStringLiteral("#276386"));
    painter->setPen(QPen(colour, 1.2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(QRectF(1.7, 1.7, 12.6, 12.6));
    painter->drawLine(QPointF(8, 7), QPointF(8, 11.4));
    painter->setPen(Qt::NoPen);
    painter->setBrush(colour);
    painter->drawEllipse(QRectF(7.14, 4.14, 1.72, 1.72));
    painter->restore();
}

QRect RemarkPopupGeometry(const QRect &icon, const QRect &area, int textHeight)
{
    const int width = qMin(area.width(), kMaxPopupWidth);
    int height = qMin(textHeight + 32, 2 * area.height() / 3);
    const int right = area.right() - icon.right();
    const int left = icon.left() - area.left();
    int x, y;
    if (width > right && width > left) {
        const int below = area.bottom() - icon.bottom();
        const int above = icon.top() - area.top();
        height = qMin(height, qMax(below, above));
        y = below >= above ? icon.bottom() + 1 : icon.top() - height;
        x = icon.left();
    } else {
        y = icon.top();
        x = right >= width ? icon.right() + 1 : icon.left() - width;
    }
    y = qMax(area.top(), qMin(y, area.bottom() - height + 1));
    x = qMax(area.left(), qMin(x, area.right() - width + 1));
    return QRect(x, y, width, height);
}

RemarkIcon::RemarkIcon(QWidget *parent) : QWidget(parent)
{
    setFixedSize(16, 16);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoMousePropagation);
    setProperty("remarkIcon", true);
    setToolTipDuration(30000);
}

RemarkIcon::~RemarkIcon() = default;

bool RemarkIcon::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && !property("fullRemarkText").toString().isEmpty()) {
        ShowFullRemark();
        return true;
    }
    if ((event->type() == QEvent::Hide || event->type() == QEvent::WindowDeactivate) && m_popup)
        m_popup->close();
    return QWidget::event(event);
}

void RemarkIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    PaintRemarkGlyph(&painter);
}

void RemarkIcon::ShowFullRemark()
{
    if (m_popup && m_popup->isVisible())
        return;
    QToolTip::hideText();
    auto popup = new QPlainTextEdit(this);
    popup->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    popup->setAttribute(Qt::WA_ShowWithoutActivating);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setObjectName(QStringLiteral("fullHoverRemark"));
    popup->setReadOnly(true);
    popup->setFocusPolicy(Qt::NoFocus);
    popup->setWindowOpacity(230.0 / 255.0);
    popup->setStyleSheet(QStringLiteral(
        "QPlainTextEdit#fullHoverRemark{color:#fff;background:#26313C;border:0;padding:5px 7px;"
        "font-family:'Microsoft YaHei UI';font-size:13px;font-weight:400;font-style:normal;}"));
    QFont font(QStringLiteral("Microsoft YaHei UI"));
    font.setPixelSize(13);
    font.setWeight(QFont::Normal);
    popup->setFont(font);
    popup->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    popup->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QString text = property("fullRemarkText").toString();
    popup->setPlainText(text);
    popup->moveCursor(QTextCursor::Start);
    m_popup = popup;

    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    const QRect icon(topLeft, size());
    QScreen *screen = QGuiApplication::screenAt(icon.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry().adjusted(4, 4, -4, -4) : QRect(0, 0, 1024, 720);
    const int textWidth = qMin(area.width(), kMaxPopupWidth) - 54;
    const int textHeight = QFontMetrics(font)
                               .boundingRect(QRect(0, 0, textWidth, 100000),
                                             Qt::TextWordWrap | Qt::TextWrapAnywhere, text)
                               .height();
    popup->setGeometry(RemarkPopupGeometry(icon, area, textHeight));
    popup->show();

    auto timer = new QTimer(popup);
    timer->setInterval(220);
    QPointer<RemarkIcon> self(this);
    connect(timer, &QTimer::timeout, popup, [self, popup] {
        const QPoint mouse = QCursor::pos();
        const bool keep = self && self->isVisible()
            && (QRect(self->mapToGlobal(QPoint(0, 0)), self->size()).contains(mouse)
                || popup->frameGeometry().adjusted(-2, -2, 2, 2).contains(mouse));
        if (!keep)
            popup->close();
    });
    timer->start();
}
