#include "smarttax/panels/salaries/widgets/borrowed_state.h"

#include <QLayout>
#include <QScrollArea>
#include <QStyle>
#include <QTextBrowser>

namespace SeveranceUi {

BorrowedState::BorrowedState(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("severanceBorrowedState"));
    hide();
}

void BorrowedState::Capture(QWidget *widget)
{
    if (!widget)
        return;
    m_widgets.append({widget, widget->font(), widget->testAttribute(Qt::WA_SetFont), widget->styleSheet(),
                      widget->minimumSize(), widget->maximumSize(), widget->sizePolicy(), !widget->isHidden(),
                      widget->contextMenuPolicy(), widget->toolTip()});
    if (auto view = qobject_cast<QTextBrowser *>(widget))
        m_textViews.append({view, view->horizontalScrollBarPolicy(), view->verticalScrollBarPolicy(),
                            view->wordWrapMode(), view->document()->documentMargin()});
    if (auto area = qobject_cast<QScrollArea *>(widget))
        m_scrollAreas.append({area, area->horizontalScrollBarPolicy(), area->verticalScrollBarPolicy()});
}

void BorrowedState::CaptureLayout(QLayout *layout)
{
    if (layout)
        m_layouts.append({layout, layout->contentsMargins(), layout->spacing(), layout->alignment()});
}

void BorrowedState::Restore()
{
    for (const BorrowedWidget &state : qAsConst(m_widgets)) {
        QWidget *widget = state.widget;
        if (!widget)
            continue;
        widget->setStyleSheet(state.styleSheet);
        if (state.ownFont) {
            widget->setFont(state.font);
        } else if (widget->testAttribute(Qt::WA_SetFont)) {
            // A font the page set goes, and the inherited one and the style
            // sheet's come back; the font seen at the capture is not pinned.
            widget->setFont(QFont());
            widget->style()->unpolish(widget);
            widget->style()->polish(widget);
        }
        widget->setMinimumSize(state.minimumSize);
        widget->setMaximumSize(state.maximumSize);
        widget->setSizePolicy(state.sizePolicy);
        widget->setVisible(state.shown);
        widget->setContextMenuPolicy(state.contextMenuPolicy);
        widget->setToolTip(state.toolTip);
    }
    for (const BorrowedTextView &state : qAsConst(m_textViews)) {
        QTextBrowser *view = state.view;
        if (!view)
            continue;
        view->setHorizontalScrollBarPolicy(state.horizontal);
        view->setVerticalScrollBarPolicy(state.vertical);
        view->setWordWrapMode(state.wrapMode);
        view->document()->setDocumentMargin(state.documentMargin);
        view->setProperty("completeContentFits", QVariant());
        view->setProperty("fittedFontPixels", QVariant());
    }
    for (const BorrowedScrollArea &state : qAsConst(m_scrollAreas)) {
        if (QScrollArea *area = state.area) {
            area->setHorizontalScrollBarPolicy(state.horizontal);
            area->setVerticalScrollBarPolicy(state.vertical);
        }
    }
    for (const BorrowedLayout &state : qAsConst(m_layouts)) {
        state.layout->setContentsMargins(state.margins);
        state.layout->setSpacing(state.spacing);
        state.layout->setAlignment(state.alignment);
    }
}

}   // namespace SeveranceUi
