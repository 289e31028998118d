#include "widgets/wheel_guard.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

namespace {

bool IsEditor(QObject *object)
{
    return qobject_cast<QAbstractSpinBox *>(object) || qobject_cast<QComboBox *>(object);
}

bool InScrollingPage(const QWidget *widget)
{
    for (const QWidget *above = widget->parentWidget(); above && !above->isWindow(); above = above->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea *>(above))
            return true;
    }
    return false;
}

void NoWheelFocus(QWidget *widget)
{
    if (widget->focusPolicy() == Qt::WheelFocus)
        widget->setFocusPolicy(Qt::StrongFocus);
}

} // namespace

WheelGuard::WheelGuard(QObject *parent)
    : QObject(parent)
{
}

bool WheelGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Polish && IsEditor(watched)) {
        auto *editor = static_cast<QWidget *>(watched);
        NoWheelFocus(editor);
        // The line edit inside a spin box or an editable combo box would
        // otherwise take focus from the wheel in its place.
        for (QLineEdit *edit : editor->findChildren<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly))
            NoWheelFocus(edit);
    } else if (event->type() == QEvent::Wheel && IsEditor(watched)) {
        auto *editor = static_cast<QWidget *>(watched);
        if (!editor->hasFocus() && InScrollingPage(editor)) {
            event->ignore();   // goes on to the page that scrolls
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

WheelGuard *InstallWheelGuard(QObject *application)
{
    auto *guard = new WheelGuard(application);
    application->installEventFilter(guard);
    return guard;
}
