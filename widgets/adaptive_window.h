#pragma once

#include <QFont>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QStackedWidget>

#include <functional>

class QScrollArea;

// Keeps main windows and dialogs inside the usable area of their screen.
namespace AdaptiveWindow {

// The area a window may occupy: its screen's available geometry less the
// estimated frame; 1024 x 720 at the origin without a screen.
QRect DefaultAvailableArea(QWidget *window);

// The frame a window is given room for before the window system has framed
// it: twice the style's frame width (at least 4) on each side and the title
// bar (at least 30) above.
QMargins EstimatedFrameMargins(const QWidget *window);
// A framed window's own frame margins; the estimate until it is framed.
QMargins FrameMarginsOf(const QWidget *window, const QMargins &estimated);

// For an area that leaves room for the estimated frame: the largest client
// size that fits it beside the window's frame, and the top-left of that
// frame which centres the framed window in the area with its room (halves
// truncated toward zero), so that the whole window stays on the screen.
QSize ClientRoom(const QRect &area, const QMargins &estimated, const QMargins &frame);
QPoint CentredFrameTopLeft(const QRect &area, const QMargins &estimated, const QSize &client,
                           const QMargins &frame);

// Shrinks (minimum at most 360 x 240) and centres a window into an area
// that leaves room for the estimated frame; maximised, full-screen and
// minimised windows are left alone.
void FitToArea(QWidget *window, const QSize &size, const QRect &area);

// A frameless scroll area (child of parent) showing content, resized with it.
QScrollArea *MakeScrollViewport(QWidget *content, QWidget *parent, const QString &objectName);

// Application-wide event filter that fits dialogs and main windows to their
// screen when they are shown, resized or moved to another screen, and pins
// the look of the full-remark pop-up.
class Policy : public QObject
{
    Q_OBJECT
public:
    using AreaFunction = std::function<QRect(QWidget *)>;
    Policy(AreaFunction availableArea, QObject *parent);

    AreaFunction AvailableArea() const { return m_availableArea; }

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Fit(QWidget *window);
    void WrapDialog(QWidget *dialog);

    AreaFunction m_availableArea;
    bool m_stylingRemark = false;
    bool m_fitting = false;
};

// A page stack whose size hints follow only the current page.
class PageStack : public QStackedWidget
{
    Q_OBJECT
public:
    using QStackedWidget::QStackedWidget;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

} // namespace AdaptiveWindow

// "Microsoft YaHei UI", 13 pixels, normal weight.
QFont DefaultUiFont();

// True for a window that is maximised, full-screen or minimised, by Qt's
// state or by its native window's.
bool IsWindowStateFixed(const QWidget *window);
