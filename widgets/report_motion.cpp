#include "widgets/report_motion.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionFocusRect>

#include <algorithm>

// The sheets live in this static library; naming the bundle keeps it linked.
// Outside any namespace, as the resource macro needs.
static void LoadMotionResources()
{
    Q_INIT_RESOURCE(financial_motion);
}

namespace {

struct ButtonKind {
    const char *sprite;
    int frameWidth;
    int frameHeight;
    const char *colour;
    int durationMs;
};

const ButtonKind kKinds[] = {
    {"report", 220, 33, "#0e96fe", 3510},
    {"back", 26, 24, "#b5152f", 4590},
    {"dccwtj", 220, 30, "#2dcc70", 3510},
    {"dcswtj", 220, 30, "#fe6f00", 3510},
};

const ButtonKind &KindOf(int kind)
{
    return kKinds[std::clamp(kind, 0, 3)];
}

}   // namespace

void MotionSprite::DrawFrame(QPainter &painter, const QRectF &target, int frame)
{
    if (m_pixmap.isNull()) {
        LoadMotionResources();
        m_pixmap.load(QStringLiteral(":/financial-motion/%1.png").arg(m_key));
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF source(m_frameWidth * (frame % 8), m_frameHeight * (frame / 8), m_frameWidth, m_frameHeight);
    painter.drawPixmap(target, m_pixmap, source);
}

namespace ReportMotion {

bool AnimationsOn()
{
    return qEnvironmentVariableIntValue("QRX_REDUCE_MOTION") == 0;
}

Reveal::Reveal(QWidget *target, int durationMs) : QVariantAnimation(target)
{
    setObjectName(QStringLiteral("reportMotionTimeline"));
    setStartValue(0.0);
    setEndValue(1.0);
    setDuration(durationMs);
    setLoopCount(1);
    connect(this, &QVariantAnimation::valueChanged, target, [target] { target->update(); });
}

void Reveal::Replay()
{
    stop();
    if (AnimationsOn())
        start();
    else
        StopAtEnd();
}

void Reveal::StopAtEnd()
{
    stop();
    setCurrentTime(duration());
}

Button::Button(const QString &text, int kind, QWidget *parent)
        : QPushButton(text, parent), m_kind(std::clamp(kind, 0, 3)), m_reveal(this, KindOf(kind).durationMs),
          m_sprite(QLatin1String(KindOf(kind).sprite), KindOf(kind).frameWidth, KindOf(kind).frameHeight)
{
    setStyleSheet(QStringLiteral("QPushButton:enabled{background:transparent;border-color:transparent;}"));
}

QSize Button::sizeHint() const
{
    const QSize base = QPushButton::sizeHint();
    const int textWidth = fontMetrics().horizontalAdvance(text()) + (m_kind == 1 ? 45 : 18);
    return QSize(std::max(base.width(), textWidth), std::max(base.height(), fontMetrics().height() + 6));
}

void Button::showEvent(QShowEvent *event)
{
    QPushButton::showEvent(event);
    if (isEnabled())
        m_reveal.Replay();
}

void Button::hideEvent(QHideEvent *event)
{
    m_reveal.StopAtEnd();
    QPushButton::hideEvent(event);
}

void Button::changeEvent(QEvent *event)
{
    QPushButton::changeEvent(event);
    if (event->type() != QEvent::EnabledChange || !isVisible())
        return;
    if (isEnabled())
        m_reveal.Replay();
    else
        m_reveal.StopAtEnd();
}

void Button::paintEvent(QPaintEvent *event)
{
    if (!isEnabled()) {
        QPushButton::paintEvent(event);
        return;
    }
    const ButtonKind &kind = KindOf(m_kind);
    const int w = width();
    const int h = height();
    const int textWidth = fontMetrics().horizontalAdvance(text());
    const int x = (w - 4 - textWidth + (m_kind == 1 ? 29 : 0)) / 2;
    const QRect textBox(x, 0, textWidth + 3, h);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (isDown())
        painter.translate(0, 1);
    const QRectF shapeRect(1, 1, w - 2, h - 2);
    const qreal radius = m_kind == 1 ? (h - 2) / 2.0 : 4;
    QPainterPath shape;
    shape.addRoundedRect(shapeRect, radius, radius);
    painter.fillPath(shape, QColor(QLatin1String(kind.colour)));

    painter.save();
    QPainterPath clip = shape;
    QPainterPath textHole;
    textHole.addRect(QRectF(x - 3, 0, textWidth + 9, h));
    painter.setClipPath(clip.subtracted(textHole));
    const int lastFrame = std::max(0, m_reveal.duration() / 30 - 1);
    const int frame = std::min(m_reveal.currentTime() / 30, lastFrame);
    if (m_kind == 1) {
        const QSizeF frameSize = QSizeF(m_sprite.FrameSize()).scaled(24, h - 4, Qt::KeepAspectRatio);
        const QRectF target(x - 4 - frameSize.width(), (h - frameSize.height()) / 2, frameSize.width(),
                            frameSize.height());
        m_sprite.DrawFrame(painter, target, frame);
    } else {
        m_sprite.DrawFrame(painter, shapeRect, frame);
    }
    painter.restore();
    if (isDown() || underMouse())
        painter.fillPath(shape, QColor(0, 0, 0, isDown() ? 35 : 12));

    painter.setPen(Qt::white);
    painter.drawText(textBox, Qt::AlignCenter | Qt::TextShowMnemonic, text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = QRect(QPoint(4, 3), QPoint(w - 5, h - 4));
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

}   // namespace ReportMotion
