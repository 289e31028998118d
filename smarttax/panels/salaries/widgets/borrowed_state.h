#pragma once

#include <QFont>
#include <QList>
#include <QMargins>
#include <QPointer>
#include <QSizePolicy>
#include <QTextOption>
#include <QWidget>

class QLayout;
class QScrollArea;
class QTextBrowser;

namespace SeveranceUi {

// The look of workspace widgets and layouts that a page restyles, recorded
// before the page touches them and written back when the page is left.
// Deleted widgets are skipped; only layouts that outlive the record may be
// captured.
class BorrowedState : public QWidget
{
public:
    explicit BorrowedState(QWidget *parent);

    void Capture(QWidget *widget);
    void CaptureLayout(QLayout *layout);
    void Restore();

private:
    struct BorrowedWidget {
        QPointer<QWidget> widget;
        QFont font;
        bool ownFont = false;   // set on the widget rather than taken from its parent or style sheet
        QString styleSheet;
        QSize minimumSize;
        QSize maximumSize;
        QSizePolicy sizePolicy;
        bool shown = true;
        Qt::ContextMenuPolicy contextMenuPolicy = Qt::DefaultContextMenu;
        QString toolTip;
    };
    struct BorrowedTextView {
        QPointer<QTextBrowser> view;
        Qt::ScrollBarPolicy horizontal = Qt::ScrollBarAsNeeded;
        Qt::ScrollBarPolicy vertical = Qt::ScrollBarAsNeeded;
        QTextOption::WrapMode wrapMode = QTextOption::WordWrap;
        double documentMargin = 0;
    };
    struct BorrowedScrollArea {
        QPointer<QScrollArea> area;
        Qt::ScrollBarPolicy horizontal = Qt::ScrollBarAsNeeded;
        Qt::ScrollBarPolicy vertical = Qt::ScrollBarAsNeeded;
    };
    struct BorrowedLayout {
        QLayout *layout = nullptr;   // not owned; outlives the record
        QMargins margins;
        int spacing = 0;
        Qt::Alignment alignment;
    };

    QList<BorrowedWidget> m_widgets;
    QList<BorrowedTextView> m_textViews;
    QList<BorrowedScrollArea> m_scrollAreas;
    QList<BorrowedLayout> m_layouts;
};

}   // namespace SeveranceUi
