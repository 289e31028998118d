// The smart-tax page as the main window holds it, in a window of the
// desktop's default size: an input error written at the foot of a long page
// is brought into view where it stands.
#include "smarttax/smart_tax_page.h"
#include "smarttax/workspace/smart_tax_workspace.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtTest>

class SmartTaxPageScrollTest : public QObject
{
    Q_OBJECT
private slots:
    void SalaryErrorComesIntoView_data();
    void SalaryErrorComesIntoView();
};

namespace {

QString U(const char *text)
{
    return QString::fromUtf8(text);
}

// Whether the widget lies whole inside the scroll area's view.
bool InView(QScrollArea *area, QWidget *widget)
{
    const QRect shown(widget->mapTo(area->viewport(), QPoint()), widget->size());
    return area->viewport()->rect().contains(shown);
}

}   // namespace

void SmartTaxPageScrollTest::SalaryErrorComesIntoView_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message");
    const QString wage = U("税前月平均工资请填写有效非负金额并精确到分（元 2 位／万元 6 位小数）。");
    QTest::newRow("letters") << "salary" << "abc" << "salaryCalculateWage" << wage;
    QTest::newRow("a negative amount") << "salary" << "-5000" << "salaryCalculateWage" << wage;
    QTest::newRow("nothing") << "salary" << "" << "salaryCalculateWage" << wage;
    // Read, then refused by the calculation.
    QTest::newRow("no wage") << "salary" << "0" << "salaryCalculateWage" << U("请填写大于 0、精确到分的工资收入。");
    QTest::newRow("no bonus for the comparison")
        << "bonus" << "" << "salaryCalculateCombined"
        << U("全年一次性奖金发放金额请填写有效非负金额并精确到分（元 2 位／万元 6 位小数）。");
}

void SmartTaxPageScrollTest::SalaryErrorComesIntoView()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(QString, button);
    QFETCH(QString, message);
    QWidget window;
    auto layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto page = new SmartTaxPage(&window, &window);
    layout->addWidget(page);
    window.resize(1248, 828);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto workspace = page->findChild<SmartTaxWorkspace *>();
    QVERIFY(workspace && workspace->OpenScenario(QStringLiteral("salary")));
    auto area = page->findChild<QScrollArea *>(QStringLiteral("smartTaxScrollArea"));
    QVERIFY(area);
    QTest::qWait(50);

    page->findChild<QRadioButton *>(QStringLiteral("salaryIncomeMonthly"))->click();
    page->findChild<QLineEdit *>(QStringLiteral("smartTaxInput_salary"))->setText(QStringLiteral("8000"));
    page->findChild<QLineEdit *>(QStringLiteral("smartTaxInput_") + key)->setText(text);
    auto error = page->findChild<QLabel *>(QStringLiteral("salaryMeasurementError"));
    QVERIFY(error && error->isHidden());
    // The user scrolls to the button, if he must, and presses it.
    QPushButton *press = page->findChild<QPushButton *>(button);
    QVERIFY(press);
    area->ensureWidgetVisible(press);
    QVERIFY(InView(area, press));
    const int scrolled = area->verticalScrollBar()->value();
    QVERIFY(!InView(area, error->parentWidget()));   // the panel's foot lies below the view

    press->click();
    QVERIFY(error->isVisible());
    QCOMPARE(error->text(), message);
    QVERIFY2(InView(area, error), qPrintable(QStringLiteral("message at %1 of a view %2 high")
                                                  .arg(error->mapTo(area->viewport(), QPoint()).y())
                                                  .arg(area->viewport()->height())));
    // The page scrolled to it; the line stays the panel's last.
    QVERIFY(area->verticalScrollBar()->value() > scrolled);
    QLayout *panel = error->parentWidget()->layout();
    QCOMPARE(panel->indexOf(error), panel->count() - 1);
    // Still there once the page has settled.
    QTest::qWait(50);
    QVERIFY(InView(area, error));
}

QTEST_MAIN(SmartTaxPageScrollTest)
#include "smart_tax_page_scroll_test.moc"
