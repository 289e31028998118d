#include "smarttax/workspace/page_look.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QScrollBar>
#include <QSplitter>
#include <QSplitterHandle>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>

namespace smarttax::workspace {

namespace {

// The dynamic properties the application style sheet selects on.
const char *const kMarks[] = {"layoutMode", "taxStyle", "inputError", "computedFieldState"};

bool IsPartOfAnother(const QWidget *widget)
{
    // Scroll bars and splitter handles belong to their area or splitter,
    // which manage them; so do the areas' viewports and bar containers.
    return qobject_cast<const QScrollBar *>(widget) || qobject_cast<const QSplitterHandle *>(widget);
}

}   // namespace

void PageLook::Take(QWidget *root, const QList<const QWidget *> &skipped)
{
    m_taken = true;
    m_widgets.clear();
    m_layouts.clear();
    QList<QWidget *> pending {root};
    while (!pending.isEmpty()) {
        QWidget *widget = pending.takeFirst();
        if (!widget->objectName().startsWith(QLatin1String("qt_")))
            TakeWidget(widget, widget == root);
        for (QObject *child : widget->children()) {
            auto inner = qobject_cast<QWidget *>(child);
            if (inner && !inner->isWindow() && !IsPartOfAnother(inner) && !skipped.contains(inner))
                pending << inner;
        }
    }
}

void PageLook::TakeWidget(QWidget *widget, bool root)
{
    Widget state;
    state.widget = widget;
    state.root = root;
    state.hidden = widget->isHidden();
    state.disabled = widget->testAttribute(Qt::WA_ForceDisabled);
    state.minimum = widget->minimumSize();
    state.maximum = widget->maximumSize();
    state.sizePolicy = widget->sizePolicy();
    state.styleSheet = widget->styleSheet();
    state.toolTip = widget->toolTip();
    state.accessibleName = widget->accessibleName();
    state.contextMenu = widget->contextMenuPolicy();
    state.focus = widget->focusPolicy();
    for (const char *mark : kMarks)
        state.marks.append({QByteArray(mark), widget->property(mark)});
    if (auto label = qobject_cast<QLabel *>(widget)) {
        state.text = label->text();
        state.alignment = label->alignment();
        state.wordWrap = label->wordWrap();
        state.interaction = label->textInteractionFlags();
    } else if (auto button = qobject_cast<QAbstractButton *>(widget)) {
        state.text = button->text();
    }
    if (auto area = qobject_cast<QAbstractScrollArea *>(widget)) {
        state.horizontalBar = area->horizontalScrollBarPolicy();
        state.verticalBar = area->verticalScrollBarPolicy();
    }
    if (auto view = qobject_cast<QTextEdit *>(widget)) {
        state.wrapMode = view->wordWrapMode();
        state.lineWrap = view->lineWrapMode();
        state.documentMargin = view->document()->documentMargin();
        state.textWidth = view->document()->textWidth();
    }
    if (auto splitter = qobject_cast<QSplitter *>(widget)) {
        state.orientation = splitter->orientation();
        state.handleWidth = splitter->handleWidth();
    }
    m_widgets.append(state);
    TakeLayout(widget->layout());
}

void PageLook::TakeLayout(QLayout *layout)
{
    if (!layout)
        return;
    Layout state;
    state.layout = layout;
    state.margins = layout->contentsMargins();
    state.spacing = layout->spacing();
    state.alignment = layout->alignment();
    if (auto grid = qobject_cast<QGridLayout *>(layout)) {
        state.spacing = grid->horizontalSpacing();
        state.verticalSpacing = grid->verticalSpacing();
    }
    auto box = qobject_cast<QBoxLayout *>(layout);
    if (box)
        state.direction = box->direction();
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        state.items.append({item->widget(), item->layout(), box ? box->stretch(i) : 0, item->alignment()});
    }
    m_layouts.append(state);
    for (int i = 0; i < layout->count(); ++i)
        TakeLayout(layout->itemAt(i)->layout());
}

void PageLook::Restore() const
{
    for (const Widget &state : m_widgets)
        RestoreWidget(state);
    for (const Layout &state : m_layouts)
        RestoreLayout(state);
}

void PageLook::RestoreWidget(const Widget &state)
{
    QWidget *widget = state.widget;
    if (!widget)
        return;
    if (widget->testAttribute(Qt::WA_ForceDisabled) != state.disabled)
        widget->setEnabled(!state.disabled);
    if (widget->minimumSize() != state.minimum)
        widget->setMinimumSize(state.minimum);
    if (widget->maximumSize() != state.maximum)
        widget->setMaximumSize(state.maximum);
    if (widget->sizePolicy() != state.sizePolicy)
        widget->setSizePolicy(state.sizePolicy);
    if (widget->styleSheet() != state.styleSheet)
        widget->setStyleSheet(state.styleSheet);
    if (widget->toolTip() != state.toolTip)
        widget->setToolTip(state.toolTip);
    if (widget->accessibleName() != state.accessibleName)
        widget->setAccessibleName(state.accessibleName);
    widget->setContextMenuPolicy(state.contextMenu);
    widget->setFocusPolicy(state.focus);
    bool marked = false;
    for (const auto &mark : state.marks) {
        if (widget->property(mark.first.constData()) != mark.second) {
            widget->setProperty(mark.first.constData(), mark.second);
            marked = true;
        }
    }
    if (marked) {
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
    }
    if (auto label = qobject_cast<QLabel *>(widget)) {
        if (label->text() != state.text)
            label->setText(state.text);
        if (label->alignment() != state.alignment)
            label->setAlignment(state.alignment);
        if (label->wordWrap() != state.wordWrap)
            label->setWordWrap(state.wordWrap);
        if (label->textInteractionFlags() != state.interaction)
            label->setTextInteractionFlags(state.interaction);
    } else if (auto button = qobject_cast<QAbstractButton *>(widget)) {
        if (button->text() != state.text)
            button->setText(state.text);
    }
    if (auto area = qobject_cast<QAbstractScrollArea *>(widget)) {
        area->setHorizontalScrollBarPolicy(state.horizontalBar);
        area->setVerticalScrollBarPolicy(state.verticalBar);
        // A style sheet gone from the area leaves its font on the viewport,
        // which paints the status band: the viewport takes the area's again.
        if (area->viewport()->font() != area->font())
            area->viewport()->setFont(QFont());
    }
    if (auto view = qobject_cast<QTextEdit *>(widget)) {
        view->setWordWrapMode(state.wrapMode);
        view->setLineWrapMode(QTextEdit::LineWrapMode(state.lineWrap));
        if (view->document()->documentMargin() != state.documentMargin)
            view->document()->setDocumentMargin(state.documentMargin);
        // A view that wraps at its width takes the width it has now, as it
        // does itself on a resize; a width fitted for another page does not stay.
        view->document()->setTextWidth(view->lineWrapMode() == QTextEdit::WidgetWidth ? view->viewport()->width()
                                                                                      : state.textWidth);
    }
    if (auto splitter = qobject_cast<QSplitter *>(widget)) {
        splitter->setOrientation(state.orientation);
        splitter->setHandleWidth(state.handleWidth);
    }
    if (!state.root && widget->isHidden() != state.hidden)
        widget->setVisible(!state.hidden);
}

void PageLook::RestoreLayout(const Layout &state)
{
    QLayout *layout = state.layout;
    if (!layout)
        return;
    layout->setContentsMargins(state.margins);
    layout->setAlignment(state.alignment);
    auto box = qobject_cast<QBoxLayout *>(layout);
    if (auto grid = qobject_cast<QGridLayout *>(layout)) {
        grid->setHorizontalSpacing(state.spacing);
        grid->setVerticalSpacing(state.verticalSpacing);
    } else {
        layout->setSpacing(state.spacing);
    }
    if (box && state.direction >= 0)
        box->setDirection(QBoxLayout::Direction(state.direction));
    for (const Item &item : state.items) {
        if (item.widget && layout->indexOf(item.widget) >= 0)
            layout->setAlignment(item.widget, item.alignment);
    }
    // Stretches by the widget or inner layout an item holds: a panel added
    // to the page since stands after them and keeps its own.
    for (int i = 0; box && i < box->count(); ++i) {
        QLayoutItem *now = box->itemAt(i);
        for (const Item &item : state.items) {
            const bool same = item.widget ? now->widget() == item.widget : item.inner && now->layout() == item.inner;
            if (same && box->stretch(i) != item.stretch)
                box->setStretch(i, item.stretch);
        }
    }
    layout->invalidate();
}

}   // namespace smarttax::workspace
