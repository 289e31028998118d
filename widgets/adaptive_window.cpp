#include "widgets/adaptive_window.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QFontDialog>
#include <QLayout>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>
#include <QtPrintSupport/QPrintDialog>

QFont DefaultUiFont()
{
    QFont font(QStringLiteral("Microsoft YaHei UI"));
    font.setPixelSize(13);
    font.setWeight(QFont::Normal);
    return font;
}

bool IsWindowStateFixed(const QWidget *window)
{
    if (window->isMaximized() || window->isFullScreen() || window->isMinimized())
        return true;
    if (const QWindow *native = window->windowHandle()) {
        const Qt::WindowStates states = native->windowStates();
        if (states & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))
            return true;
    }
    return false;
}

namespace AdaptiveWindow {

QRect DefaultAvailableArea(QWidget *window)
{
    QScreen *screen = nullptr;
    if (window && window->windowHandle())
        screen = window->windowHandle()->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QRect(QPoint(0, 0), QPoint(1023, 719));
    return screen->availableGeometry().marginsRemoved(EstimatedFrameMargins(window));
}

QMargins EstimatedFrameMargins(const QWidget *window)
{
    const QStyle *style = window ? window->style() : QApplication::style();
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, window);
    const int title = qMax(30, style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window));
    const int margin = 2 * frame < 3 ? 4 : 2 * frame;
    return QMargins(margin, margin + title, margin, margin);
}

QMargins FrameMarginsOf(const QWidget *window, const QMargins &estimated)
{
    const QWindow *native = window->windowHandle();
    const QMargins frame = native ? native->frameMargins() : QMargins();
    return frame.isNull() ? estimated : frame;
}

QSize ClientRoom(const QRect &area, const QMargins &estimated, const QMargins &frame)
{
    return area.size().boundedTo(area.marginsAdded(estimated).marginsRemoved(frame).size());
}

QPoint CentredFrameTopLeft(const QRect &area, const QMargins &estimated, const QSize &client,
                           const QMargins &frame)
{
    // A window moves by its frame: placing the frame where the client should
    // go would push the window down by its title bar.
    const QRect screen = area.marginsAdded(estimated);
    const QSize framed = client.grownBy(frame);
    return screen.topLeft()
        + QPoint((screen.width() - framed.width()) / 2, (screen.height() - framed.height()) / 2);
}

void FitToArea(QWidget *window, const QSize &size, const QRect &area)
{
    if (IsWindowStateFixed(window))
        return;
    const QMargins estimated = EstimatedFrameMargins(window);
    const QMargins frame = FrameMarginsOf(window, estimated);
    const QSize room = ClientRoom(area, estimated, frame);
    window->setMinimumSize(qMin(room.width(), 360), qMin(room.height(), 240));
    window->resize(size.boundedTo(room));
    window->move(CentredFrameTopLeft(area, estimated, window->size(), frame));
}

QScrollArea *MakeScrollViewport(QWidget *content, QWidget *parent, const QString &objectName)
{
    auto area = new QScrollArea(parent);
    area->setObjectName(objectName);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    area->setWidget(content);
    return area;
}

Policy::Policy(AreaFunction availableArea, QObject *parent)
    : QObject(parent), m_availableArea(std::move(availableArea))
{
}

bool Policy::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched->isWidgetType())
        return false;
    auto widget = static_cast<QWidget *>(watched);
    const QEvent::Type type = event->type();

    if (widget->windowType() == Qt::ToolTip
        && widget->objectName() == QLatin1String("fullHoverRemark")) {
        if (!m_stylingRemark
            && (type == QEvent::Polish || type == QEvent::Show || type == QEvent::FontChange
                || type == QEvent::StyleChange)) {
            m_stylingRemark = true;
            // The pop-up is a plain-text editor shown as a tool-tip window: the
            // QToolTip selector alone would not reach it and would drop its dark look.
            const QString sheet = QStringLiteral(
                "QToolTip,QPlainTextEdit#fullHoverRemark{color:#FFFFFF;background:#26313C;"
                "border:1px solid #26313C;padding:5px 7px;opacity:230;"
                "font-family:'Microsoft YaHei UI';font-size:13px;font-weight:400;"
                "font-style:normal;}");
            if (widget->styleSheet() != sheet)
                widget->setStyleSheet(sheet);
            if (widget->font() != DefaultUiFont())
                widget->setFont(DefaultUiFont());
            m_stylingRemark = false;
        }
        return false;
    }

    if (m_fitting || !widget->isWindow()
        || (type != QEvent::Show && type != QEvent::Resize && type != QEvent::ScreenChangeInternal))
        return false;
    if (!qobject_cast<QDialog *>(widget) && !qobject_cast<QMainWindow *>(widget))
        return false;
    if (widget->inherits("QFileDialog") || widget->inherits("QPrintDialog")
        || widget->inherits("QFontDialog") || widget->inherits("QColorDialog"))
        return false;
    // A message box wraps its text to the screen only in its own show event,
    // after this one: judged before, its text's one long line would have it
    // wrapped in a viewport it cannot lay its text out in. It is judged once
    // it has sized itself.
    if (widget->inherits("QMessageBox") && !widget->property("adaptiveSized").toBool()) {
        if (type == QEvent::Show) {
            widget->setProperty("adaptiveSized", true);
            QTimer::singleShot(0, widget, [this, widget] { Fit(widget); });
        }
        return false;
    }
    Fit(widget);
    return false;
}

void Policy::Fit(QWidget *window)
{
    if (QWindow *native = window->windowHandle()) {
        if (!window->property("adaptiveScreenConnected").toBool()) {
            window->setProperty("adaptiveScreenConnected", true);
            QPointer<QWidget> guarded(window);
            connect(native, &QWindow::screenChanged, this, [guarded](QScreen *) {
                if (guarded)
                    FitToArea(guarded, guarded->size(), DefaultAvailableArea(guarded));
            });
        }
    }
    if (IsWindowStateFixed(window))
        return;
    Q_ASSERT(m_availableArea);
    m_fitting = true;
    const QRect area = m_availableArea(window);
    if (qobject_cast<QDialog *>(window) && !window->property("adaptiveDialog").toBool()) {
        const QSize hint = window->minimumSizeHint();
        if (hint.width() > area.width() || hint.height() > area.height()
            || window->width() > area.width() || window->height() > area.height())
            WrapDialog(window);
    }
    if (window->minimumWidth() > area.width() || window->minimumHeight() > area.height())
        window->setMinimumSize(qMin(area.width(), window->minimumWidth()),
                               qMin(area.height(), window->minimumHeight()));
    if (window->width() > area.width() || window->height() > area.height())
        FitToArea(window, window->size(), area);
    m_fitting = false;
}

void Policy::WrapDialog(QWidget *dialog)
{
    dialog->setProperty("adaptiveDialog", true);
    auto content = new QWidget;
    if (QLayout *layout = dialog->layout()) {
        content->setLayout(layout);   // takes the layout and its widgets from the dialog
    } else {
        content->setMinimumSize(qMax(dialog->width(), dialog->minimumWidth()),
                                qMax(dialog->height(), dialog->minimumHeight()));
        const auto children = dialog->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget *child : children) {
            if (child->isWindow())
                continue;
            const bool hidden = child->isHidden() && child->testAttribute(Qt::WA_WState_ExplicitShowHide);
            const QRect geometry = child->geometry();
            child->setParent(content);
            child->setGeometry(geometry);
            if (!hidden)
                child->show();
        }
    }
    auto layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(MakeScrollViewport(content, dialog, QStringLiteral("adaptiveDialogViewport")));
    dialog->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

QSize PageStack::sizeHint() const
{
    QWidget *page = currentWidget();
    return page ? page->sizeHint() : QSize(-1, -1);
}

QSize PageStack::minimumSizeHint() const
{
    QWidget *page = currentWidget();
    if (!page)
        return QSize(-1, -1);
    return page->minimumSize().expandedTo(page->minimumSizeHint());
}

} // namespace AdaptiveWindow
