#include "smarttax/workspace/smart_tax_workspace.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// The company-closure page: its balances in three groups, the import beside
// the enterprise's conditions, the centred action row and its reading links.
class ClosureFormTest : public QObject
{
    Q_OBJECT
private slots:
    void BalancesStandInTheirGroups_data();
    void BalancesStandInTheirGroups();
    void ConditionsImportAndFooter();
    void LeavingGivesTheActionRowBack();
};

namespace {

QString U(const char *text)
{
    return QString::fromUtf8(text);
}

struct Page {
    SmartTaxWorkspace workspace;
    Page()
    {
        workspace.resize(1500, 1000);
        workspace.show();
        workspace.OpenScenario(QStringLiteral("company-closure"));
    }
    template<typename T> T *Get(const QString &name) { return workspace.findChild<T *>(name); }
};

}   // namespace

void ClosureFormTest::BalancesStandInTheirGroups_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("assets") << 1 << U("资产类")
                            << QStringList {"cash", "receivables", "inventory", "fixedAssets", "intangibles",
                                            "otherReceivables", "totalAssets"};
    QTest::newRow("liabilities") << 2 << U("负债类")
                                 << QStringList {"shortLoans", "longLoans", "payables", "payroll", "taxPayable",
                                                 "otherPayables", "totalLiabilities"};
    QTest::newRow("equity") << 3 << U("所有者权益")
                            << QStringList {"capital", "capitalReserve", "surplusReserve", "retainedProfit"};
}

void ClosureFormTest::BalancesStandInTheirGroups()
{
    QFETCH(int, section);
    QFETCH(QString, title);
    QFETCH(QStringList, keys);
    Page page;
    QCOMPARE(page.Get<QWidget>(QStringLiteral("smartTaxDetail"))->property("layoutMode").toString(),
             QStringLiteral("company-closure"));
    auto box = page.Get<QWidget>(QStringLiteral("companyClosureSection_%1").arg(section));
    QVERIFY(box);
    QVERIFY(box->isVisible());
    auto heading = box->findChild<QLabel *>(QStringLiteral("smartTaxGroupTitle"));
    QVERIFY(heading);
    QCOMPARE(heading->text(), title);
    QCOMPARE(heading->width(), 84);
    QGridLayout *grid = nullptr;
    for (QGridLayout *candidate : box->findChildren<QGridLayout *>()) {
        if (candidate->parentWidget()->property("columns").toInt() == 3)
            grid = candidate;
    }
    QVERIFY(grid);
    QCOMPARE(grid->parentWidget()->property("fieldIds").toStringList(), keys);
    for (int n = 0; n < keys.size(); ++n) {
        QLayoutItem *item = grid->itemAtPosition(n / 3, n % 3);
        QVERIFY2(item && item->widget(), qPrintable(keys.at(n)));
        QCOMPARE(item->widget()->objectName(), QStringLiteral("smartTaxField_") + keys.at(n));
        QVERIFY(item->widget()->findChild<QLabel *>(QStringLiteral("companyClosureYuan")));
        auto label = item->widget()->findChild<QLabel *>(QStringLiteral("smartTaxFieldLabel"));
        QCOMPARE(label->width(), 84);
        QVERIFY2(!label->text().contains(U("（元）")), qPrintable(label->text()));
    }
}

void ClosureFormTest::ConditionsImportAndFooter()
{
    Page page;
    QCOMPARE(page.Get<QLabel>(QStringLiteral("companyClosureInstruction"))->text(),
             U("导入资产负债表自动回填，或手工填写期末余额（单位：元）"));
    QCOMPARE(page.Get<QPushButton>(QStringLiteral("closureDownloadTutorial"))->text(), U("如何在电子税局下载财务报表"));
    auto heading = page.Get<QWidget>(QStringLiteral("companyClosureSection_0"));
    QVERIFY(heading);
    QStringList labels;
    for (const char *key : {"taxpayer", "enterprise", "region"}) {
        QWidget *row = page.Get<QWidget>(QStringLiteral("smartTaxField_") + QLatin1String(key));
        QVERIFY(heading->isAncestorOf(row));
        labels << row->findChild<QLabel *>(QStringLiteral("smartTaxFieldLabel"))->text();
    }
    QCOMPARE(labels, QStringList({U("企业类型"), U("企业属性"), U("所在地区")}));
    auto slot = page.Get<QWidget>(QStringLiteral("companyClosureImportSlot"));
    QVERIFY(slot->isAncestorOf(page.Get<QPushButton>(QStringLiteral("closureImportBalances"))));
    QVERIFY(page.Get<QWidget>(QStringLiteral("smartTaxSourceHelp"))->parentWidget()->isHidden());
    QVERIFY(page.Get<QLabel>(QStringLiteral("smartTaxStatus"))->isHidden());
    auto footer = page.Get<QWidget>(QStringLiteral("companyClosureFooter"));
    QVERIFY(footer && footer->isVisible());
    QStringList links;
    for (QPushButton *link : footer->findChildren<QPushButton *>())
        links << link->text();
    QCOMPARE(links, QStringList({U("企业注销流程"), U("注销要关注哪些财务指标？"), U("注销债务偿还顺序")}));
    // The action row stands in the form, between the balances and the footer.
    QWidget *form = page.Get<QWidget>(QStringLiteral("smartTaxInputForm"));
    QWidget *actions = page.Get<QWidget>(QStringLiteral("smartTaxActionHost"));
    QCOMPARE(actions->parentWidget(), form);
    QVERIFY(form->layout()->indexOf(actions) < form->layout()->indexOf(footer));
    QCOMPARE(page.Get<QPushButton>(QStringLiteral("primaryButton"))->text(), U("出具注销算税报告"));
}

void ClosureFormTest::LeavingGivesTheActionRowBack()
{
    Page page;
    QVERIFY(page.workspace.OpenScenario(QStringLiteral("corporate-income")));
    QWidget *actions = page.Get<QWidget>(QStringLiteral("smartTaxActionHost"));
    QCOMPARE(actions->parentWidget()->objectName(), QStringLiteral("smartTaxPanel"));
    QTRY_VERIFY(!page.Get<QWidget>(QStringLiteral("companyClosureGroups")));
    QVERIFY(page.Get<QWidget>(QStringLiteral("smartTaxSourceHelp"))->isVisible());
}

QTEST_MAIN(ClosureFormTest)
#include "closure_form_test.moc"
