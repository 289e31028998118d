#pragma once

#include <QFont>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

// Enlarges the text and fixed lengths of one top-level window while it is
// maximised on a large screen, and publishes the factor (1.0 to 1.5) in the
// window's property "windowReadabilityFactor".
namespace WindowReadability {

struct TrackedWidgetFont {
    QPointer<QWidget> widget;
    QFont baseFont;
    bool hadOwnFont = false;
};

// The factor for a window state and contents size: 1.0 unless maximised.
double FactorFor(bool maximized, const QSize &contents);

class Policy : public QObject
{
    Q_OBJECT
public:
    // parent and window are the window; onFactorChanged is required.
    Policy(QWidget *window, std::function<void(double)> onFactorChanged);

    double Factor() const { return m_factor; }
    void QueueUpdate();

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Update();
    void TrackPolishedWidget(QPointer<QWidget> widget);
    bool IsTracked(const QWidget *widget) const;

    QWidget *const m_window;   // not owned (the window is our parent)
    std::function<void(double)> m_onFactorChanged;
    QFont m_baseFont;
    QString m_applicationStyleSheet;
    QString m_baseStyleSheet;
    QString m_appliedStyleSheet;
    double m_factor = 1.0;
    bool m_updatePending = false;
    bool m_applying = false;
    bool m_refreshForced = false;
    bool m_childrenCollected = false;
    QList<TrackedWidgetFont> m_trackedWidgets;
};

} // namespace WindowReadability

// The sheet with the px and pt lengths of sizing properties multiplied by
// the factor; everything else is copied unchanged.
QString ScaleStyleSheetLengths(const QString &sheet, double factor);

// Sets one tracked widget's font for a factor (restores it at 1.0).
void ApplyTrackedFont(const WindowReadability::TrackedWidgetFont &record, double factor);
