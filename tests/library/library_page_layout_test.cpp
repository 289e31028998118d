// The two library pages in the main window at its default size (1248 × 828),
// at 1280 × 860, at 1600 × 1000 and at the size it opens with on a 1366 × 768
// screen with a task bar (1248 × 690), with every entry selected in turn,
// over the shipped library and set up as the desktop sets up the application
// (Fusion, the UI font and the application style sheet): every shown label,
// button and editor of the page lies inside the window with its whole text,
// clipped neither by the pane that holds it nor by a neighbour, and the
// article's "阅读原文" is in view without scrolling.
#include "app/main_window.h"
#include "library/library_workspace.h"
#include "update/update_client.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyleFactory>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

int RowOf(MainWindow &window, const QString &id)
{
    for (int row = 0; row < window.ModuleList()->count(); ++row) {
        if (window.ModuleList()->item(row)->data(Qt::UserRole).toString() == id)
            return row;
    }
    return -1;
}

QString Name(const QWidget *widget)
{
    QString text;
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        text = button->text();
    else if (auto *label = qobject_cast<const QLabel *>(widget))
        text = label->text();
    else if (auto *edit = qobject_cast<const QLineEdit *>(widget))
        text = edit->placeholderText();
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

// The part of widget that its ancestors up to the window leave in view, once
// scrolled to: past a scroll area that scrolls in a direction, nothing cuts
// in that direction any more.
QRect Visible(const QWidget *widget, bool scrolled = true)
{
    QRect shown = Global(widget);
    bool sideways = false;
    bool upDown = false;
    for (const QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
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

// A neighbour drawn over part of widget: what lies at its corners and its
// centre is neither the widget, one of its children nor one of its holders.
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
        return Name(top);
    }
    return QString();
}

bool TextCut(const QWidget *widget)
{
    if (auto label = qobject_cast<const QLabel *>(widget)) {
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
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
    if (auto edit = qobject_cast<const QLineEdit *>(widget)) {
        const QString shown = edit->text().isEmpty() ? edit->placeholderText() : edit->text();
        return edit->height() < edit->minimumSizeHint().height()
               || edit->width() < edit->fontMetrics().horizontalAdvance(shown);
    }
    return false;
}

}   // namespace

class LibraryPageLayoutTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void EveryPageFits_data();
    void EveryPageFits();

private:
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<UpdateClient> m_updates;
};

void LibraryPageLayoutTest::initTestCase()
{
    Q_INIT_RESOURCE(styles);
    Q_INIT_RESOURCE(historical);   // the icon font
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(QFont(QStringLiteral("Microsoft YaHei UI"), 10));
    QFile sheet(QStringLiteral(":/styles/styles.qss"));
    QVERIFY(sheet.open(QIODevice::ReadOnly | QIODevice::Text));
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    m_window = std::make_unique<MainWindow>();
    m_updates = std::make_unique<UpdateClient>(m_window.get(), true, QString());   // the status bar of the desktop
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void LibraryPageLayoutTest::cleanupTestCase()
{
    m_updates.reset();
    m_window.reset();
}

void LibraryPageLayoutTest::EveryPageFits_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QSize>("size");
    const QList<QSize> sizes {QSize(1248, 828), QSize(1280, 860), QSize(1600, 1000), QSize(1248, 690)};
    for (const QSize &size : sizes) {
        const QString at = QStringLiteral(" %1x%2").arg(size.width()).arg(size.height());
        QTest::newRow(qPrintable(QStringLiteral("articles") + at)) << QStringLiteral("tax-library") << QString() << size;
        // A search shows the article list beside the page view.
        QTest::newRow(qPrintable(QStringLiteral("articles searched") + at))
            << QStringLiteral("tax-library") << Text("个税") << size;
        QTest::newRow(qPrintable(QStringLiteral("contracts") + at))
            << QStringLiteral("contract-library") << QString() << size;
    }
}

void LibraryPageLayoutTest::EveryPageFits()
{
    QFETCH(QString, module);
    QFETCH(QString, search);
    QFETCH(QSize, size);
    MainWindow &window = *m_window;
    window.resize(size);
    window.ActivateModule(RowOf(window, module));
    LibraryWorkspace *page = nullptr;
    for (LibraryWorkspace *candidate : window.findChildren<LibraryWorkspace *>())
        if (candidate->isVisible())
            page = candidate;
    QVERIFY(page);
    page->findChild<QLineEdit *>(QStringLiteral("librarySearch"))->setText(search);
    QTest::qWait(60);
    QCOMPARE(window.size(), size);
    auto *files = page->findChild<QTreeWidget *>(QStringLiteral("libraryFiles"));
    QVERIFY(files->currentItem());   // an entry is selected, so the detail bar holds its note
    QCOMPARE(files->isVisible(), module == QLatin1String("tax-library") && !search.isEmpty());

    const QRect inWindow = Global(&window);
    int checked = 0;
    const auto findFaults = [&]() {
        QStringList faults;
        checked = 0;
        const QRect shownPage = Visible(page, false);
        const auto widgets = page->findChildren<QWidget *>();
        for (QWidget *widget : widgets) {
            if (!Checked(widget) || !widget->isVisible() || widget->width() <= 0
                || qobject_cast<QComboBox *>(widget->parentWidget()))
                continue;
            ++checked;
            const QRect whole = Global(widget);
            const QRect shown = Visible(widget);
            if (whole.left() < shownPage.left() || whole.right() > shownPage.right())
                faults << QStringLiteral("%1 outside the page sideways (%2..%3 of %4..%5)")
                              .arg(Name(widget))
                              .arg(whole.left()).arg(whole.right()).arg(shownPage.left()).arg(shownPage.right());
            else if (shown.width() + 1 < whole.width() || shown.height() + 1 < whole.height())
                faults << QStringLiteral("%1 cut by its pane (%2×%3 of %4×%5 shown)")
                              .arg(Name(widget))
                              .arg(shown.width()).arg(shown.height()).arg(whole.width()).arg(whole.height());
            else if (const QString over = CoveredBy(widget, Visible(widget, false) & inWindow); !over.isEmpty())
                faults << QStringLiteral("%1 covered by %2").arg(Name(widget), over);
            else if (TextCut(widget))
                faults << QStringLiteral("%1 text cut (%2×%3)").arg(Name(widget)).arg(widget->width()).arg(widget->height());
        }
        // The article pane sends the user to "阅读原文": it is in view without scrolling.
        if (module == QLatin1String("tax-library")) {
            auto *open = page->findChild<QPushButton *>(QStringLiteral("primaryButton"));
            if (!open || open->text() != Text("阅读原文") || !open->isVisible()
                || Visible(open, false) != Global(open))
                faults << QStringLiteral("阅读原文 not in view");
        }
        return faults;
    };
    // Every entry of the list in turn, each with its own note in the detail bar.
    QStringList faults;
    for (int row = 0; row < files->topLevelItemCount(); ++row) {
        files->setCurrentItem(files->topLevelItem(row));
        // The page refits in posted events; look again until they have run.
        QStringList found = findFaults();
        for (int round = 0; round < 40 && !found.isEmpty(); ++round) {
            QTest::qWait(50);
            found = findFaults();
        }
        for (const QString &fault : found)
            faults << files->topLevelItem(row)->text(0) + QStringLiteral(": ") + fault;
    }
    QVERIFY(checked > 0);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
}

QTEST_MAIN(LibraryPageLayoutTest)
#include "library_page_layout_test.moc"
