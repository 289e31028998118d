#pragma once

#include "widgets/report_motion.h"

#include <QFrame>
#include <QVariantAnimation>

class QLabel;
class QToolButton;

// A sprite that takes its frame from a timeline it does not own.
class FinancialArtwork : public QWidget
{
    Q_OBJECT
public:
    FinancialArtwork(const QString &key, int frameWidth, int frameHeight, bool fill, int frameCount,
                     QVariantAnimation *timeline, QWidget *parent = nullptr);

    int CurrentFrame() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    MotionSprite m_sprite;
    bool m_fill;
    int m_frameCount;
    QVariantAnimation *m_timeline;   // owned by the card
};

// One overview card: title with a "?" help mark, the figure counting up
// from 0.00 with its unit, and its artwork (icon and wave, the profit
// columns, or a ring for the margins 5 to 7).
class FinancialMetricCard : public QFrame
{
    Q_OBJECT
public:
    FinancialMetricCard(int index, const QString &title, QWidget *parent = nullptr);

    int Index() const { return m_index; }
    // value is a ratio when percentage (shown × 100 with "%").
    void SetValue(double value, bool percentage, const QString &unit);
    void ClearValue();
    void ShowNumber(double number);

    ReportMotion::Reveal *Reveal() { return &m_reveal; }
    QVariantAnimation *CountUp() { return &m_countUp; }
    double TargetNumber() const { return m_targetNumber; }
    double RingFraction() const { return m_ringFraction; }

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    const int m_index;
    ReportMotion::Reveal m_reveal;
    QVariantAnimation m_countUp;
    QLabel *m_title = nullptr;
    QLabel *m_value = nullptr;
    QLabel *m_unit = nullptr;
    QToolButton *m_help = nullptr;
    double m_targetNumber = 0;
    double m_ringFraction = 0;
};
