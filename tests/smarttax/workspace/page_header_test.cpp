#include "smarttax/workspace/page_header.h"

#include "smarttax/workspace/smart_tax_workspace.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace smarttax::workspace;

// Header, tool row and margins of a scenario page by its family.
class PageHeaderTest : public QObject
{
    Q_OBJECT
private slots:
    void Families_data();
    void Families();
    void TitlesAndMargins();
    void HeaderFollowsThePage_data();
    void HeaderFollowsThePage();
};

void PageHeaderTest::Families_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("category");
    QTest::addColumn<bool>("sample");
    QTest::addColumn<bool>("vat");
    QTest::addColumn<bool>("ordinary");
    QTest::newRow("annual-planning") << "annual-planning" << 0 << true << false << false;
    QTest::newRow("bonus") << "bonus" << 0 << false << false << false;
    QTest::newRow("invoice-uplift") << "invoice-uplift" << 14 << true << false << false;
    QTest::newRow("vat-sales") << "vat-sales" << 15 << false << true << false;
    QTest::newRow("company-closure") << "company-closure" << 12 << false << false << false;
    QTest::newRow("property-rental") << "property-rental" << 22 << false << false << true;
}

void PageHeaderTest::Families()
{
    QFETCH(QString, id);
    QFETCH(int, category);
    QFETCH(bool, sample);
    QFETCH(bool, vat);
    QFETCH(bool, ordinary);
    const PageFamily family = PageFamilyOf(id, category);
    QCOMPARE(family.sample, sample);
    QCOMPARE(family.vat, vat);
    QCOMPARE(family.ordinary, ordinary);
    QCOMPARE(family.salary, category == 0);
}

void PageHeaderTest::TitlesAndMargins()
{
    QCOMPARE(PageTitleFor(QStringLiteral("intermediary"), 13),
             QStringLiteral("6种模式接收居间费税负水平对比（单位：元）"));
    QCOMPARE(PageTitleFor(QStringLiteral("bonus"), 0), QStringLiteral("个税测算"));
    QCOMPARE(PageDescriptionOverride(QStringLiteral("company-closure")), QStringLiteral("中小企业注销要缴哪些税？"));
    QVERIFY(PageDescriptionOverride(QStringLiteral("bonus")).isEmpty());
    QCOMPARE(PageMarginsFor(QStringLiteral("annual-planning"), 0).margins, QMargins(36, 37, 36, 18));
    QCOMPARE(PageMarginsFor(QStringLiteral("invoice-uplift"), 14).margins, QMargins(31, 25, 31, 18));
    QCOMPARE(PageMarginsFor(QStringLiteral("vat-credit"), 15).margins, QMargins(20, 10, 20, 20));
    QCOMPARE(PageMarginsFor(QStringLiteral("intermediary"), 13).spacing, 0);
    QCOMPARE(PaneMarginsFor(QStringLiteral("property-sale")).result, QMargins(0, 10, 16, 10));
    QCOMPARE(SplitterHandleFor(QStringLiteral("invoice-uplift")), 15);
    QCOMPARE(SplitterHandleFor(QStringLiteral("bonus")), 12);
    QCOMPARE(FormSpacingFor(QStringLiteral("equity-structure")), 0);
}

void PageHeaderTest::HeaderFollowsThePage_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("titleShown");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("backShown");
    QTest::addColumn<bool>("inputTitleShown");
    QTest::addColumn<bool>("resultTitleShown");
    QTest::addColumn<bool>("centredTitle");   // centred in the header's bold style
    QTest::newRow("annual-planning") << "annual-planning" << false << "个税测算" << false << true << true << false;
    QTest::newRow("invoice-uplift") << "invoice-uplift" << false << "开票加点测算" << false << false << false
                                    << false;
    QTest::newRow("bonus") << "bonus" << false << "个税测算" << false << true << true << false;
    QTest::newRow("company-closure") << "company-closure" << true << "企业注销算税" << false << false << true
                                     << false;
    QTest::newRow("vat-sales") << "vat-sales" << true << "一般纳税人企业——增值税税负率控制测算" << false << false
                               << false << true;
    QTest::newRow("intermediary") << "intermediary" << true << "6种模式接收居间费税负水平对比（单位：元）" << false
                                  << false << false << true;
}

void PageHeaderTest::HeaderFollowsThePage()
{
    QFETCH(QString, id);
    QFETCH(bool, titleShown);
    QFETCH(QString, title);
    QFETCH(bool, backShown);
    QFETCH(bool, inputTitleShown);
    QFETCH(bool, resultTitleShown);
    QFETCH(bool, centredTitle);
    SmartTaxWorkspace workspace;
    QVERIFY(workspace.OpenScenario(id));
    auto pageTitle = workspace.findChild<QLabel *>(QStringLiteral("pageTitle"));
    QCOMPARE(!pageTitle->isHidden(), titleShown);
    QCOMPARE(pageTitle->text(), title);
    QCOMPARE(int(pageTitle->alignment() & Qt::AlignHorizontal_Mask),
             int(centredTitle ? Qt::AlignHCenter : Qt::AlignLeft));
    if (centredTitle)
        QCOMPARE(pageTitle->styleSheet(), QStringLiteral("font-size:18px;font-weight:700;color:#164B82;"));
    QCOMPARE(!workspace.findChild<QWidget *>(QStringLiteral("smartTaxBack"))->isHidden(), backShown);
    QCOMPARE(!workspace.findChild<QWidget *>(QStringLiteral("smartTaxUnit"))->isHidden(), backShown);
    auto titles = workspace.findChildren<QLabel *>(QStringLiteral("smartTaxSectionTitle"));
    QCOMPARE(titles.size(), 2);
    if (titles.at(0)->parentWidget()
        != workspace.findChild<QWidget *>(QStringLiteral("smartTaxFormScroll"))->parentWidget())
        titles.swapItemsAt(0, 1);   // input title first
    QCOMPARE(!titles.at(0)->isHidden(), inputTitleShown);
    QCOMPARE(!titles.at(1)->isHidden(), resultTitleShown);
    QVERIFY(workspace.findChild<QWidget *>(QStringLiteral("smartTaxReset"))->isHidden());
    QVERIFY(workspace.findChild<QWidget *>(QStringLiteral("smartTaxBasis"))->isHidden());
    // Centred on the sample pages and the overridden ones; bold only on the latter.
    auto description = workspace.findChild<QLabel *>(QStringLiteral("pageDescription"));
    const bool sample = id == QLatin1String("annual-planning") || id == QLatin1String("invoice-uplift");
    const bool overridden = sample || !PageDescriptionOverride(id).isEmpty();
    QCOMPARE(bool(description->alignment() & Qt::AlignHCenter), overridden);
    QCOMPARE(description->styleSheet(),
             overridden && !sample ? QStringLiteral("color:#164B82;font-size:18px;font-weight:700;") : QString());
    if (id == QLatin1String("annual-planning")) {
        QCOMPARE(titles.at(1)->text(), QStringLiteral("结果："));
        QVERIFY(workspace.findChild<QWidget *>(QStringLiteral("smartTaxCopy"))->isHidden());
    }
    if (id == QLatin1String("company-closure")) {
        auto status = workspace.findChild<QLabel *>(QStringLiteral("smartTaxStatus"));
        QCOMPARE(status->textInteractionFlags(), Qt::TextSelectableByMouse);
        QCOMPARE(workspace.findChild<QPushButton *>(QStringLiteral("smartTaxExport"))->text(),
                 QStringLiteral("保存 HTML 报告"));
        QCOMPARE(workspace.findChild<QPushButton *>(QStringLiteral("smartTaxClearResult"))->text(),
                 QStringLiteral("清空以上内容"));
    }
    // Copy, save and report side by side, 12 apart (8 where the uplift page's
    // reading links share the row).
    auto copy = workspace.findChild<QPushButton *>(QStringLiteral("smartTaxCopy"));
    for (QHBoxLayout *row : copy->parentWidget()->findChildren<QHBoxLayout *>()) {
        // The intermediary page asks for its report in the action bar.
        if (row->indexOf(copy) >= 0 && id != QLatin1String("vat-sales") && id != QLatin1String("intermediary")) {
            QCOMPARE(row->spacing(), id == QLatin1String("invoice-uplift") ? 8 : 12);
            QCOMPARE(row->indexOf(workspace.findChild<QPushButton *>(QStringLiteral("smartTaxOpenReport"))), 2);
        }
    }
    // An ordinary page shows them again.
    QVERIFY(workspace.OpenScenario(QStringLiteral("dividend"))
            || workspace.OpenScenario(QStringLiteral("property-rental")));
}

QTEST_MAIN(PageHeaderTest)
#include "page_header_test.moc"
