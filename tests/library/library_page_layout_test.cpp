// The two library pages in the main window at its default size (1248 × 828),
// at 1280 × 860, at 1600 × 1000 and at the sizes it opens with on a 1248 × 828
// screen, whose frame takes the rest (1240 × 790), and on a 1366 × 768 screen
// with a task bar (1248 × 690), with every entry selected in turn,
// over the shipped library and set up as the desktop sets up the application
// (Fusion, the UI font and the application style sheet): every shown label,
// button and editor of the page lies inside the window with its whole text,
// clipped neither by the pane that holds it nor by a neighbour, and the
// article's "阅读原文" is in view without scrolling.
#include "app/main_window.h"
#include "library/library_workspace.h"
#include "tests/support/widget_fit.h"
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

using namespace WidgetFit;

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
    const QList<QSize> sizes {QSize(1248, 828), QSize(1280, 860), QSize(1600, 1000), QSize(1248, 690),
                              QSize(1240, 790)};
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
        const QRect shownPage = Visible(page, nullptr, false);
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
                              .arg(Describe(widget))
                              .arg(whole.left()).arg(whole.right()).arg(shownPage.left()).arg(shownPage.right());
            else if (shown.width() + 1 < whole.width() || shown.height() + 1 < whole.height())
                faults << QStringLiteral("%1 cut by its pane (%2×%3 of %4×%5 shown)")
                              .arg(Describe(widget))
                              .arg(shown.width()).arg(shown.height()).arg(whole.width()).arg(whole.height());
            else if (const QString over = CoveredBy(widget, Visible(widget, nullptr, false) & inWindow); !over.isEmpty())
                faults << QStringLiteral("%1 covered by %2").arg(Describe(widget), over);
            else if (TextCut(widget) || EditCut(widget))
                faults << QStringLiteral("%1 text cut (%2×%3)").arg(Describe(widget)).arg(widget->width()).arg(widget->height());
        }
        // The article pane sends the user to "阅读原文": it is in view without scrolling.
        if (module == QLatin1String("tax-library")) {
            auto *open = page->findChild<QPushButton *>(QStringLiteral("primaryButton"));
            if (!open || open->text() != Text("阅读原文") || !open->isVisible()
                || Visible(open, nullptr, false) != Global(open))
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
