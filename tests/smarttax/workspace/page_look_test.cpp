/*
 * Exercises PageLook on a small window built anew for each test. init() builds and shows the tree,
 * then hands it to Take(); a test changes something, calls Restore() and checks what came back and
 * what stayed. The data-driven test compares whole text dumps made by Look(), while the others
 * read single properties, because they expect a change to survive or a value to be worked out
 * afresh. Take() must run before any change, since Restore() goes back to the state it saw.
 */
#include "smarttax/workspace/page_look.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStyle>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>

using namespace smarttax::workspace;

// The page's shared widgets as the workspace made them are written back
// after a page changed them: each property a page may change, on a small
// tree of the kinds of widgets and layouts the page has.
class PageLookTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void ChangeIsWrittenBack_data();
    void ChangeIsWrittenBack();
    void SkippedAndWindowsStayAsTheyAre();
    void AddedPanelKeepsItsStretch();
    void RootShowsAsItsOwnerSays();
    void DeletedWidgetsArePassedBy();
    void WrappingViewTakesItsWidthNow();
    void ChildOfADisabledSection();

private:
    QStringList Look() const;

    // Owns the whole tree through Qt's parent links; the widget and layout pointers below only
    // borrow from it.
    QWidget *m_root = nullptr;
    QVBoxLayout *m_rootLayout = nullptr;
    QHBoxLayout *m_row = nullptr;
    QGridLayout *m_grid = nullptr;
    QLabel *m_label = nullptr;
    QPushButton *m_button = nullptr;
    QTextBrowser *m_view = nullptr;
    // Does not wrap, so its text width is a number set by hand and not one that follows the
    // viewport.
    QTextBrowser *m_fixedView = nullptr;
    QScrollArea *m_scroll = nullptr;
    QSplitter *m_splitter = nullptr;
    QWidget *m_gridHost = nullptr;
    QWidget *m_skipped = nullptr;
    QWidget *m_waiting = nullptr;
    QLineEdit *m_waitingInput = nullptr;
    QLabel *m_skippedLabel = nullptr;
    QDialog *m_dialog = nullptr;
    // One test object serves all the test functions, so init() replaces this record each time;
    // otherwise it would still describe a tree that cleanup() deleted.
    PageLook m_look;
};

void PageLookTest::init()
{
    m_look = PageLook();
    m_root = new QWidget;
    m_root->setObjectName(QStringLiteral("root"));
    // The application's sheet selects on the marks, as the product's does.
    m_root->setStyleSheet(QStringLiteral("QLabel{color:#102030;}QLabel[inputError=\"true\"]{color:#ff0000;}"));
    m_rootLayout = new QVBoxLayout(m_root);
    // Four different margins, so two sides swapped on the way back show up in the dump.
    m_rootLayout->setContentsMargins(1, 2, 3, 4);
    m_rootLayout->setSpacing(5);
    m_label = new QLabel(QStringLiteral("本次税前收入"), m_root);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_button = new QPushButton(QStringLiteral("开始计算"), m_root);
    m_button->setObjectName(QStringLiteral("button"));
    m_button->setToolTip(QStringLiteral("计算"));
    m_button->setAccessibleName(QStringLiteral("开始计算"));
    m_button->setFocusPolicy(Qt::StrongFocus);
    m_view = new QTextBrowser(m_root);
    m_view->setObjectName(QStringLiteral("view"));
    m_view->setPlainText(QStringLiteral("结果"));
    m_fixedView = new QTextBrowser(m_root);
    m_fixedView->setObjectName(QStringLiteral("fixedView"));
    m_fixedView->setLineWrapMode(QTextEdit::NoWrap);
    m_fixedView->document()->setTextWidth(300);
    m_scroll = new QScrollArea(m_root);
    m_scroll->setObjectName(QStringLiteral("scroll"));
    // setWidget() moves the label under the area's viewport, so "form" is a deeper descendant that
    // only a recursive walk reaches.
    m_scroll->setWidget(new QLabel(QStringLiteral("表单"), m_scroll));
    m_scroll->widget()->setObjectName(QStringLiteral("form"));
    m_splitter = new QSplitter(Qt::Horizontal, m_root);
    m_splitter->setObjectName(QStringLiteral("splitter"));
    m_splitter->setHandleWidth(6);
    // The two panes have no object name, so Look() passes them by.
    m_splitter->addWidget(new QWidget);
    m_splitter->addWidget(new QWidget);
    m_gridHost = new QWidget(m_root);
    m_gridHost->setObjectName(QStringLiteral("gridHost"));
    m_grid = new QGridLayout(m_gridHost);
    m_grid->setHorizontalSpacing(4);
    m_grid->setVerticalSpacing(7);
    m_grid->addWidget(new QLabel(QStringLiteral("甲"), m_gridHost), 0, 0);
    m_skipped = new QWidget(m_root);
    m_skipped->setObjectName(QStringLiteral("skipped"));
    m_skippedLabel = new QLabel(QStringLiteral("首页"), m_skipped);
    m_skippedLabel->setObjectName(QStringLiteral("skippedLabel"));
    // A child of the root by ownership but a window of its own: it is in no layout, and it is
    // still hidden when Take() runs.
    m_dialog = new QDialog(m_root);
    m_dialog->setObjectName(QStringLiteral("dialog"));
    // The order of these calls fixes the indices that tests use as plain numbers: label 0, button
    // 1, view 2, fixedView 3, the row 4, gridHost 5, skipped 6. A widget added in between would
    // make setStretch(1, 0) or itemAt(4) reach another item.
    m_rootLayout->addWidget(m_label);
    m_rootLayout->addWidget(m_button, 2, Qt::AlignRight);
    m_rootLayout->addWidget(m_view, 1);
    m_rootLayout->addWidget(m_fixedView);
    // Made without a parent: addLayout() below hands it to m_rootLayout. Its two widgets are
    // already children of m_root.
    m_row = new QHBoxLayout;
    m_row->setContentsMargins(6, 6, 6, 6);
    m_row->addWidget(m_scroll);
    m_row->addWidget(m_splitter, 1);
    m_rootLayout->addLayout(m_row, 3);
    m_rootLayout->addWidget(m_gridHost);
    m_rootLayout->addWidget(m_skipped);
    // A section disabled until the page fills it: its inputs are disabled
    // only through it.
    m_waiting = new QWidget(m_root);
    m_waiting->setObjectName(QStringLiteral("waiting"));
    m_waitingInput = new QLineEdit(m_waiting);
    m_waitingInput->setObjectName(QStringLiteral("waitingInput"));
    m_waiting->setEnabled(false);
    m_rootLayout->addWidget(m_waiting);
    m_rootLayout->addStretch();
    m_root->resize(400, 600);
    m_root->show();
    // Take() comes only after the window is up, so the layouts have given the widgets their sizes
    // and the sheet has been applied.
    QVERIFY(QTest::qWaitForWindowExposed(m_root));
    m_look.Take(m_root, {m_skipped});
}

void PageLookTest::cleanup()
{
    // Takes the widgets, the layouts and the dialog with it. The other pointers dangle until the
    // next init() sets them again.
    delete m_root;
    m_root = nullptr;
}

// Turns the tree into text, one or more lines for each named widget, so that a failed comparison
// names the widget and the property. A property that is not printed here cannot be covered by
// ChangeIsWrittenBack().
QStringList PageLookTest::Look() const
{
    // Layout and style changes are partly delivered as posted events; without this the dump could
    // show a state that is still on its way.
    QCoreApplication::processEvents();
    QStringList look;
    const auto layoutText = [](const QLayout *layout) {
        const QMargins m = layout->contentsMargins();
        QString text = QStringLiteral("margins %1,%2,%3,%4 spacing %5 align %6")
                           .arg(m.left()).arg(m.top()).arg(m.right()).arg(m.bottom())
                           .arg(layout->spacing()).arg(int(layout->alignment()));
        // Stretch and alignment belong to the items of a box and not to the widgets, so they are
        // listed by index. The count includes the inner row and the trailing stretch.
        if (auto box = qobject_cast<const QBoxLayout *>(layout)) {
            text += QStringLiteral(" direction %1").arg(int(box->direction()));
            for (int i = 0; i < box->count(); ++i)
                text += QStringLiteral(" [%1 stretch %2 align %3]")
                            .arg(i).arg(box->stretch(i)).arg(int(box->itemAt(i)->alignment()));
        }
        return text;
    };
    look << QStringLiteral("root layout: ") + layoutText(m_rootLayout)
         << QStringLiteral("row layout: ") + layoutText(m_row)
         << QStringLiteral("grid: %1/%2").arg(m_grid->horizontalSpacing()).arg(m_grid->verticalSpacing());
    for (const QWidget *w : m_root->findChildren<QWidget *>()) {
        // Leaves out unnamed widgets, Qt's own helpers such as the viewports, and windows such as
        // the dialog. The skipped widget and its label are still dumped, so a row that changed
        // them would fail: Restore() leaves them alone.
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) || w->isWindow())
            continue;
        const QSizePolicy policy = w->sizePolicy();
        // isHidden() tells whether the widget itself was hidden, whatever its parents do, while
        // isEnabled() also counts disabled parents. An unset mark prints as '' and a set one as
        // 'true'.
        look << QStringLiteral("%1: hidden %2 enabled %3 min %4x%5 max %6x%7 policy %8/%9 sheet '%10' tip '%11' "
                               "name '%12' menu %13 focus %14 mark '%15'")
                    .arg(w->objectName())
                    .arg(w->isHidden())
                    .arg(w->isEnabled())
                    .arg(w->minimumWidth()).arg(w->minimumHeight())
                    .arg(w->maximumWidth()).arg(w->maximumHeight())
                    .arg(policy.horizontalPolicy()).arg(policy.verticalPolicy())
                    .arg(w->styleSheet(), w->toolTip(), w->accessibleName())
                    .arg(int(w->contextMenuPolicy())).arg(int(w->focusPolicy()))
                    .arg(w->property("inputError").toString());
        // The casts are not exclusive: a QTextBrowser gets both the scroll area line and the text
        // line. The label's colour comes from the sheet, so a mark removed without a fresh polish
        // would still show here as #ff0000.
        if (auto label = qobject_cast<const QLabel *>(w))
            look << QStringLiteral("%1: text '%2' align %3 wrap %4 interaction %5 colour %6")
                        .arg(w->objectName(), label->text())
                        .arg(int(label->alignment())).arg(label->wordWrap())
                        .arg(int(label->textInteractionFlags()))
                        .arg(label->palette().color(QPalette::WindowText).name());
        if (auto button = qobject_cast<const QPushButton *>(w))
            look << QStringLiteral("%1: text '%2'").arg(w->objectName(), button->text());
        if (auto area = qobject_cast<const QAbstractScrollArea *>(w))
            look << QStringLiteral("%1: bars %2/%3 viewport font %4")
                        .arg(w->objectName())
                        .arg(int(area->horizontalScrollBarPolicy())).arg(int(area->verticalScrollBarPolicy()))
                        .arg(area->viewport()->font().toString());
        if (auto view = qobject_cast<const QTextEdit *>(w))
            look << QStringLiteral("%1: wrap %2/%3 margin %4 width %5")
                        .arg(w->objectName())
                        .arg(int(view->wordWrapMode())).arg(int(view->lineWrapMode()))
                        .arg(view->document()->documentMargin()).arg(view->document()->textWidth());
        if (auto splitter = qobject_cast<const QSplitter *>(w))
            look << QStringLiteral("%1: orientation %2 handle %3")
                        .arg(w->objectName()).arg(int(splitter->orientation())).arg(splitter->handleWidth());
    }
    return look;
}

using Change = std::function<void(QWidget *root)>;
// Makes the function type known to QVariant, which is how addColumn() and QFETCH carry it from the
// data table to the test.
Q_DECLARE_METATYPE(Change)

namespace {

// Searches at any depth for an exact name and gives null when there is none. The rows use the
// result unchecked, so their names must match those set in init().
template<typename T>
T *Named(QWidget *root, const char *name)
{
    return root->findChild<T *>(QLatin1String(name));
}

// Setting a dynamic property does not make the style sheet match its selectors again; taking the
// style off and putting it on does.
void Repolish(QWidget *widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

}   // namespace

// Qt Test runs this before init(), when no tree exists yet. The changes therefore take the root as
// an argument and look widgets up by name when they run, instead of capturing the members here.
void PageLookTest::ChangeIsWrittenBack_data()
{
    QTest::addColumn<Change>("change");
    const auto add = [](const char *name, const Change &change) { QTest::newRow(name) << change; };
    add("hidden", [](QWidget *r) { Named<QWidget>(r, "button")->hide(); });
    add("disabled", [](QWidget *r) { Named<QWidget>(r, "button")->setEnabled(false); });
    add("minimum size", [](QWidget *r) { Named<QWidget>(r, "view")->setMinimumSize(120, 90); });
    add("maximum size", [](QWidget *r) { Named<QWidget>(r, "view")->setMaximumSize(300, 200); });
    add("size policy", [](QWidget *r) { Named<QWidget>(r, "view")->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed); });
    add("style sheet", [](QWidget *r) { Named<QWidget>(r, "button")->setStyleSheet(QStringLiteral("color:red;")); });
    add("tool tip", [](QWidget *r) { Named<QWidget>(r, "button")->setToolTip(QStringLiteral("另一页")); });
    add("accessible name", [](QWidget *r) { Named<QWidget>(r, "button")->setAccessibleName(QStringLiteral("测算")); });
    add("context menu", [](QWidget *r) { Named<QWidget>(r, "view")->setContextMenuPolicy(Qt::CustomContextMenu); });
    add("focus policy", [](QWidget *r) { Named<QWidget>(r, "button")->setFocusPolicy(Qt::NoFocus); });
    // With the root's sheet the label goes from #102030 to #ff0000, so both the mark and the
    // colour have to come back.
    add("input error mark", [](QWidget *r) {
        QLabel *label = Named<QLabel>(r, "label");
        label->setProperty("inputError", true);
        Repolish(label);
    });
    add("label text", [](QWidget *r) { Named<QLabel>(r, "label")->setText(QStringLiteral("本次税后收入")); });
    add("label alignment", [](QWidget *r) { Named<QLabel>(r, "label")->setAlignment(Qt::AlignCenter); });
    add("label word wrap", [](QWidget *r) { Named<QLabel>(r, "label")->setWordWrap(true); });
    add("label interaction", [](QWidget *r) {
        Named<QLabel>(r, "label")->setTextInteractionFlags(Qt::TextSelectableByMouse);
    });
    add("button text", [](QWidget *r) { Named<QPushButton>(r, "button")->setText(QStringLiteral("测算")); });
    add("horizontal bar", [](QWidget *r) {
        Named<QScrollArea>(r, "scroll")->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    });
    add("vertical bar", [](QWidget *r) {
        Named<QScrollArea>(r, "scroll")->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    });
    // A page's font in the area's sheet stays on the viewport once the sheet goes.
    add("viewport font", [](QWidget *r) {
        Named<QTextBrowser>(r, "view")->setStyleSheet(QStringLiteral("QTextBrowser{font-size:31px;}"));
    });
    add("word wrap mode", [](QWidget *r) { Named<QTextBrowser>(r, "view")->setWordWrapMode(QTextOption::NoWrap); });
    add("line wrap mode", [](QWidget *r) { Named<QTextBrowser>(r, "view")->setLineWrapMode(QTextEdit::NoWrap); });
    add("document margin", [](QWidget *r) { Named<QTextBrowser>(r, "view")->document()->setDocumentMargin(8); });
    // The window keeps its size in this test, so the width before the change and the viewport's
    // width now are the same number. WrappingViewTakesItsWidthNow() tells the two apart.
    add("text width fitted to another width", [](QWidget *r) {
        Named<QTextBrowser>(r, "view")->document()->setTextWidth(77);
    });
    // Here the old width has to come from the record, as a view that does not wrap has no viewport
    // width to go by.
    add("text width of a view that does not wrap", [](QWidget *r) {
        Named<QTextBrowser>(r, "fixedView")->document()->setTextWidth(77);
    });
    add("splitter orientation", [](QWidget *r) { Named<QSplitter>(r, "splitter")->setOrientation(Qt::Vertical); });
    add("splitter handle", [](QWidget *r) { Named<QSplitter>(r, "splitter")->setHandleWidth(0); });
    add("layout margins", [](QWidget *r) { r->layout()->setContentsMargins(8, 4, 8, 4); });
    add("layout spacing", [](QWidget *r) { r->layout()->setSpacing(0); });
    add("layout alignment", [](QWidget *r) { r->layout()->setAlignment(Qt::AlignTop); });
    add("box direction", [](QWidget *r) {
        static_cast<QBoxLayout *>(r->layout())->setDirection(QBoxLayout::BottomToTop);
    });
    // This overload sets the alignment of the widget's item in the layout, whereas the row "layout
    // alignment" sets that of the layout itself.
    add("item alignment", [](QWidget *r) { r->layout()->setAlignment(Named<QWidget>(r, "button"), Qt::AlignLeft); });
    // The label was added without an alignment, so the value to write back is zero: "none" must be
    // restored like any other value.
    add("first item's alignment", [](QWidget *r) {
        r->layout()->setAlignment(Named<QWidget>(r, "label"), Qt::AlignRight);
    });
    // Index 1 is the button, which goes from 2 to 0; in the next row index 4 is the inner row,
    // which goes from 3 to 0.
    add("widget's stretch", [](QWidget *r) { static_cast<QBoxLayout *>(r->layout())->setStretch(1, 0); });
    add("inner layout's stretch", [](QWidget *r) { static_cast<QBoxLayout *>(r->layout())->setStretch(4, 0); });
    add("inner layout's margins", [](QWidget *r) {
        r->layout()->itemAt(4)->layout()->setContentsMargins(0, 0, 0, 0);
    });
    // The spacings start as 4 and 7, so writing them back the wrong way round would print 7/4 and
    // fail.
    add("grid spacing", [](QWidget *r) {
        auto grid = static_cast<QGridLayout *>(Named<QWidget>(r, "gridHost")->layout());
        grid->setHorizontalSpacing(11);
        grid->setVerticalSpacing(12);
    });
    add("a widget inside a scroll area", [](QWidget *r) { Named<QWidget>(r, "form")->setMinimumHeight(333); });
    add("several at once", [](QWidget *r) {
        Named<QWidget>(r, "button")->hide();
        Named<QLabel>(r, "label")->setText(QStringLiteral("另一页"));
        Named<QSplitter>(r, "splitter")->setOrientation(Qt::Vertical);
        r->layout()->setSpacing(0);
    });
}

void PageLookTest::ChangeIsWrittenBack()
{
    QFETCH(Change, change);
    const QStringList before = Look();
    change(m_root);
    // Guards the test itself: if the change did not show in the dump, the comparison below would
    // pass without having checked anything. A row for a new property may need a new field in
    // Look().
    QVERIFY(Look() != before);
    m_look.Restore();
    QCOMPARE(Look(), before);
}

void PageLookTest::SkippedAndWindowsStayAsTheyAre()
{
    // The home page and an open dialog are not the page's: they keep what
    // was done to them.
    m_skippedLabel->setText(QStringLiteral("已改"));
    // The label is a child of the skipped widget and this is the widget itself; leaving it out has
    // to cover both.
    m_skipped->setMinimumHeight(44);
    // It was hidden when the look was taken, so treating it as one of the page's widgets would
    // close it again.
    m_dialog->show();
    m_dialog->setToolTip(QStringLiteral("对话框"));
    m_look.Restore();
    QCOMPARE(m_skippedLabel->text(), QStringLiteral("已改"));
    QCOMPARE(m_skipped->minimumHeight(), 44);
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(m_dialog->toolTip(), QStringLiteral("对话框"));
}

void PageLookTest::AddedPanelKeepsItsStretch()
{
    // A page's panel put in front of the page's own widgets keeps its
    // stretch; the widgets after it get theirs back by what they hold.
    auto panel = new QWidget(m_root);
    // Everything moves down by one: label 1, button 2, view 3, fixedView 4, row 5.
    m_rootLayout->insertWidget(0, panel, 9);
    m_rootLayout->setStretch(2, 0);   // the button, now one further down
    m_look.Restore();
    // Written back by index alone, the panel would get the label's 0 and index 2 the view's 1. By
    // content, the panel keeps 9, the button gets 2, the view 1 and the row 3.
    QCOMPARE(m_rootLayout->stretch(0), 9);
    QCOMPARE(m_rootLayout->stretch(2), 2);
    QCOMPARE(m_rootLayout->stretch(3), 1);
    QCOMPARE(m_rootLayout->stretch(5), 3);
}

void PageLookTest::RootShowsAsItsOwnerSays()
{
    // The workspace shows or hides itself as its window says, whatever page.
    m_root->hide();
    // The root was visible when the look was taken, so restoring its visibility like a child's
    // would show it again.
    m_look.Restore();
    QVERIFY(m_root->isHidden());
}

void PageLookTest::DeletedWidgetsArePassedBy()
{
    delete m_splitter;
    // removeItem() takes the row out of the root layout but does not delete it, so that is left to
    // the test.
    m_rootLayout->removeItem(m_row);
    delete m_row;   // a recorded inner layout
    // Look() cannot be used from here on, because it reads m_row. The label's text shows instead
    // that Restore() got past the dead entries and still did its work.
    m_label->setText(QStringLiteral("另一页"));
    m_look.Restore();
    QCOMPARE(m_label->text(), QStringLiteral("本次税前收入"));
}

void PageLookTest::WrappingViewTakesItsWidthNow()
{
    // The window grew since the look was taken and a page fitted the text to
    // a width of its own: the view wraps at the width it has now.
    const int taken = m_view->viewport()->width();
    m_root->resize(700, 600);
    // The new size may reach the viewport only after some events, so this waits for it; otherwise
    // both widths could still be equal and the test would prove nothing.
    QTRY_VERIFY(m_view->viewport()->width() > taken);
    m_view->document()->setTextWidth(77);
    m_look.Restore();
    // Neither the page's 77 nor the width from the narrower window is right; the view's present
    // width is.
    QCOMPARE(m_view->document()->textWidth(), qreal(m_view->viewport()->width()));
}

void PageLookTest::ChildOfADisabledSection()
{
    // An input disabled only through its section is not disabled on its
    // own: it follows the section when the section is enabled.
    m_look.Restore();
    m_waiting->setEnabled(true);
    // Had Restore() written the input's effective state back with setEnabled(false), the input
    // would now be disabled in its own right and would stay so.
    QVERIFY(m_waitingInput->isEnabled());
}

// Supplies main() with the QApplication that widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(PageLookTest)
#include "page_look_test.moc"
