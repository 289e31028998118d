#pragma once

#include <QPixmap>
#include <QPushButton>
#include <QString>
#include <QVariantAnimation>

class QPainter;

// One sprite sheet of ":/financial-motion/": frames of one size, 8 a row.
class MotionSprite
{
public:
    MotionSprite(const QString &key, int frameWidth, int frameHeight)
            : m_key(key), m_frameWidth(frameWidth), m_frameHeight(frameHeight)
    { }

    // Frame n scaled into target; the sheet is loaded on first use.
    void DrawFrame(QPainter &painter, const QRectF &target, int frame);
    QSize FrameSize() const { return QSize(m_frameWidth, m_frameHeight); }
    bool IsLoaded() const { return !m_pixmap.isNull(); }

private:
    QString m_key;
    int m_frameWidth;
    int m_frameHeight;
    QPixmap m_pixmap;
};

namespace ReportMotion {

// Whether reveals play; QRX_REDUCE_MOTION=1 stands for the system's
// switched-off client-area animations.
bool AnimationsOn();

// A one-shot 0 → 1 timeline that repaints its widget on every step.
class Reveal : public QVariantAnimation
{
    Q_OBJECT
public:
    Reveal(QWidget *target, int durationMs);
    // Starts from 0, or rests on the end when animations are off.
    void Replay();
    void StopAtEnd();
};

// A coloured push button that plays its sprite once each time it is shown
// or enabled. Kinds: 0 report, 1 back, 2 financial export, 3 tax export.
class Button : public QPushButton
{
    Q_OBJECT
public:
    Button(const QString &text, int kind, QWidget *parent = nullptr);

    int Kind() const { return m_kind; }
    Reveal *Timeline() { return &m_reveal; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    const int m_kind;
    Reveal m_reveal;
    MotionSprite m_sprite;
};

}   // namespace ReportMotion
