#pragma once

// The look of the scenario page's shared widgets and layouts as the
// workspace made them, taken once before the first page is built and written
// back whenever a page is left: every page then starts from the same page,
// whichever page came before it. Private to the workspace.

#include <QList>
#include <QMargins>
#include <QPair>
#include <QPointer>
#include <QSize>
#include <QSizePolicy>
#include <QString>
#include <QTextOption>
#include <QVariant>
#include <QWidget>

class QLayout;

namespace smarttax::workspace {

class PageLook
{
public:
    // Records root and the widgets and layouts under it, except the subtrees
    // of skipped. Whether root itself is shown is left to its owner.
    void Take(QWidget *root, const QList<const QWidget *> &skipped);
    bool IsTaken() const { return m_taken; }
    // Writes back what differs now; deleted widgets and layouts are passed by.
    void Restore() const;

private:
    struct Widget {
        QPointer<QWidget> widget;
        bool root = false;
        bool hidden = false;
        bool disabled = false;
        QSize minimum;
        QSize maximum;
        QSizePolicy sizePolicy;
        QString styleSheet;
        QString toolTip;
        QString accessibleName;
        Qt::ContextMenuPolicy contextMenu = Qt::DefaultContextMenu;
        Qt::FocusPolicy focus = Qt::NoFocus;
        QList<QPair<QByteArray, QVariant>> marks;   // the dynamic properties the style sheets select on
        QString text;                               // of a label or a button
        Qt::Alignment alignment;                    // of a label
        bool wordWrap = false;
        Qt::TextInteractionFlags interaction;
        Qt::ScrollBarPolicy horizontalBar = Qt::ScrollBarAsNeeded;
        Qt::ScrollBarPolicy verticalBar = Qt::ScrollBarAsNeeded;
        QTextOption::WrapMode wrapMode = QTextOption::WordWrap;
        int lineWrap = 0;
        qreal documentMargin = 0;
        qreal textWidth = -1;
        Qt::Orientation orientation = Qt::Horizontal;   // of a splitter
        int handleWidth = -1;
    };
    struct Item {
        QPointer<QWidget> widget;   // null for a spacer or an inner layout
        QPointer<QLayout> inner;
        int stretch = 0;
        Qt::Alignment alignment;
    };
    struct Layout {
        QPointer<QLayout> layout;
        QMargins margins;
        int spacing = 0;
        int verticalSpacing = 0;   // of a grid
        Qt::Alignment alignment;
        int direction = -1;         // of a box layout
        QList<Item> items;
    };

    void TakeWidget(QWidget *widget, bool root);
    void TakeLayout(QLayout *layout);
    static void RestoreWidget(const Widget &state);
    static void RestoreLayout(const Layout &state);

    bool m_taken = false;
    QList<Widget> m_widgets;
    QList<Layout> m_layouts;
};

}   // namespace smarttax::workspace
