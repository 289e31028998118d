#include "tests/support/widget_fit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace WidgetFit {

QString Describe(const QWidget *widget)
{
    QString text;
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        text = button->text();
    else if (auto *combo = qobject_cast<const QComboBox *>(widget))
        text = combo->currentText();
    else if (auto *label = qobject_cast<const QLabel *>(widget))
        text = label->text();
    else if (auto *edit = qobject_cast<const QLineEdit *>(widget))
        text = edit->text().isEmpty() ? edit->placeholderText() : edit->text();
    if (text.size() > 24)
        text = text.left(24) + QStringLiteral("…");
    return QStringLiteral("%1#%2 \"%3\"").arg(QString::fromLatin1(widget->metaObject()->className()),
                                              widget->objectName(), text);
}

bool Checked(const QWidget *widget)
{
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QComboBox *>(widget)
        || qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
        || qobject_cast<const QLabel *>(widget);
}

QRect Global(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

QRect Visible(const QWidget *widget, const QWidget *stop, bool scrolled)
{
    QRect shown = Global(widget);
    bool sideways = false;
    bool upDown = false;
    for (const QWidget *parent = widget->parentWidget(); parent && parent != stop; parent = parent->parentWidget()) {
        auto area = qobject_cast<const QAbstractScrollArea *>(parent->parentWidget());
        if (scrolled && area && area->viewport() == parent) {
            sideways = sideways || area->horizontalScrollBar()->isVisible();
            upDown = upDown || area->verticalScrollBar()->isVisible();
        }
        QRect frame = Global(parent);
        if (sideways)
            frame.setLeft(-100000), frame.setRight(100000);
        if (upDown)
            frame.setTop(-100000), frame.setBottom(100000);
        shown &= frame;
    }
    return shown;
}

QString CoveredBy(QWidget *widget, const QRect &shown)
{
    QWidget *window = widget->window();
    const QRect inner = QRect(QPoint(0, 0), widget->size()).adjusted(3, 3, -3, -3);
    if (inner.width() <= 0 || inner.height() <= 0)
        return QString();
    for (const QPoint &point : {inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight(),
                                inner.center()}) {
        if (!shown.contains(widget->mapToGlobal(point)))
            continue;   // scrolled out of view
        QWidget *top = window->childAt(widget->mapTo(window, point));
        if (!top || top == widget || widget->isAncestorOf(top) || top->isAncestorOf(widget))
            continue;
        // Where both stand in the window, so a fault seen only on another machine can be read.
        const auto where = [window](const QWidget *w) {
            const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
            return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        return QStringLiteral("%1 %2 in %3; the covered one at %4")
            .arg(Describe(top), where(top), top->parentWidget() ? Describe(top->parentWidget()) : QString(),
                 where(widget));
    }
    return QString();
}

bool TextCut(const QWidget *widget)
{
    if (auto label = qobject_cast<const QLabel *>(widget)) {
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText || label->text().contains(QLatin1Char('<')))
            return false;
        if (label->wordWrap())
            return label->height() + 1 < label->heightForWidth(label->width());
        const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, 100000, 100000), int(label->alignment()),
                                                               label->text());
        const QMargins margins = label->contentsMargins();
        return label->width() - margins.left() - margins.right() - 2 * label->margin() + 1 < needed.width();
    }
    if (auto button = qobject_cast<const QPushButton *>(widget)) {
        if (button->text().isEmpty())
            return false;
        return button->width() + 2 < button->fontMetrics().horizontalAdvance(button->text());
    }
    return false;
}

bool EditCut(const QWidget *widget)
{
    auto edit = qobject_cast<const QLineEdit *>(widget);
    if (!edit)
        return false;
    const QString shown = edit->text().isEmpty() ? edit->placeholderText() : edit->text();
    return edit->height() < edit->minimumSizeHint().height() || edit->width() < edit->fontMetrics().horizontalAdvance(shown);
}

}   // namespace WidgetFit
