#include "smarttax/workspace/page_layout.h"

#include "smarttax/workspace/smart_tax_workspace.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QtTest>

using namespace smarttax::workspace;

// Pane sizes, action rows and gutters of the scenario pages by family.
class PageLayoutTest : public QObject
{
    Q_OBJECT
private slots:
    void GeneralSizing_data();
    void GeneralSizing();
    void AnnualPlanningResultCapsItsPane();
    void VatGutters_data();
    void VatGutters();
    void MultiSourceResultHeights_data();
    void MultiSourceResultHeights();
    void ActionRows_data();
    void ActionRows();
    void ResultLinesAreElidedAndEscaped();
    void ButtonWidthCoversItsText();
    void PagesTakeTheirFamilyLayout_data();
    void PagesTakeTheirFamilyLayout();
    void AnnualPlanningShowsItsFillerWithoutAResult();
    void VatPageGuttersFollowItsWidth();
    void VatGuttersStayOnTheVatPage_data();
    void VatGuttersStayOnTheVatPage();
    void BossIncomeStacksFormAndResult();
};

namespace {

QSplitter *Splitter(QWidget &workspace)
{
    return workspace.findChild<QSplitter *>(QStringLiteral("smartTaxBodySplitter"));
}

}   // namespace

void PageLayoutTest::GeneralSizing_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("fields");
    QTest::addColumn<bool>("records");
    QTest::addColumn<int>("pane0Minimum");
    QTest::addColumn<int>("pane0Maximum");
    QTest::addColumn<int>("pane1Minimum");
    QTest::addColumn<QList<int>>("sizes");
    QTest::newRow("property-sale") << "property-sale" << 8 << false << 270 << 270 << 205 << QList<int> {270, 1};
    QTest::newRow("seven fields") << "bonus-like" << 7 << false << 405 << kNoLimit << 205 << QList<int> {};
    QTest::newRow("six fields") << "bonus-like" << 6 << false << 365 << kNoLimit << 205 << QList<int> {};
    QTest::newRow("ten fields") << "many" << 10 << false << 465 << kNoLimit << 160 << QList<int> {};
    QTest::newRow("record columns") << "people-planning" << 4 << true << 475 << kNoLimit << 145
                                    << QList<int> {490, 155};
    QTest::newRow("equity-structure") << "equity-structure" << 3 << false << 475 << kNoLimit << 205 << QList<int> {};
    QTest::newRow("invoice-uplift") << "invoice-uplift" << 5 << false << 165 << 310 << 180 << QList<int> {310, 1};
    QTest::newRow("intermediary") << "intermediary" << 12 << false << 117 << 117 << 365 << QList<int> {117, 1};
    QTest::newRow("income-forms") << "income-forms" << 12 << false << 130 << 130 << 365 << QList<int> {130, 1};
    QTest::newRow("multi-source-income") << "multi-source-income" << 8 << false << 0 << kNoLimit << 205
                                         << QList<int> {320, 1};
}

void PageLayoutTest::GeneralSizing()
{
    QFETCH(QString, id);
    QFETCH(int, fields);
    QFETCH(bool, records);
    QFETCH(int, pane0Minimum);
    QFETCH(int, pane0Maximum);
    QFETCH(int, pane1Minimum);
    QFETCH(QList<int>, sizes);
    PageShape page;
    page.id = id;
    page.fieldCount = fields;
    page.hasRecordColumns = records;
    const PaneSizing sizing = GeneralPaneSizing(page);
    QCOMPARE(sizing.pane0Minimum, pane0Minimum);
    QCOMPARE(sizing.pane0Maximum, pane0Maximum);
    QCOMPARE(sizing.pane1Minimum, pane1Minimum);
    QCOMPARE(sizing.sizes, sizes);
    QVERIFY(!sizing.bottomFiller);
}

void PageLayoutTest::AnnualPlanningResultCapsItsPane()
{
    PageShape page;
    page.id = QStringLiteral("annual-planning");
    page.fieldCount = 3;
    page.resultBrowserMinimum = 130;
    PaneSizing sizing = GeneralPaneSizing(page);
    QVERIFY(sizing.bottomFiller);
    QCOMPARE(sizing.pane0Maximum, 248);
    QCOMPARE(sizing.pane1Maximum, kNoLimit);
    QCOMPARE(sizing.sizes, (QList<int> {248, 1}));
    QCOMPARE(sizing.stretch0, 3);
    page.resultShown = true;
    sizing = GeneralPaneSizing(page);
    QVERIFY(!sizing.bottomFiller);
    QCOMPARE(sizing.pane1Maximum, 202);
}

void PageLayoutTest::VatGutters_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("gutter");
    QTest::newRow("wide") << 1020 << 99;
    QTest::newRow("just wider") << 830 << 5;
    QTest::newRow("narrow") << 800 << 0;
    QTest::newRow("exact") << 820 << 0;
}

void PageLayoutTest::VatGutters()
{
    QFETCH(int, width);
    QFETCH(int, gutter);
    QCOMPARE(VatGutterWidth(width), gutter);
}

void PageLayoutTest::MultiSourceResultHeights_data()
{
    QTest::addColumn<int>("splitter");
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("handle");
    QTest::addColumn<int>("chrome");
    QTest::addColumn<int>("height");
    QTest::newRow("room to spare") << 1000 << 320 << 12 << 100 << 282;
    QTest::newRow("exactly the cap") << 714 << 320 << 12 << 100 << 282;
    QTest::newRow("between") << 600 << 320 << 12 << 100 << 168;
    QTest::newRow("exactly the floor") << 552 << 320 << 12 << 100 << 120;
    QTest::newRow("too little") << 400 << 320 << 12 << 100 << 120;
    QTest::newRow("form taller than the splitter") << 200 << 320 << 0 << 0 << 120;
}

void PageLayoutTest::MultiSourceResultHeights()
{
    QFETCH(int, splitter);
    QFETCH(int, form);
    QFETCH(int, handle);
    QFETCH(int, chrome);
    QFETCH(int, height);
    QCOMPARE(MultiSourceResultHeight(splitter, form, handle, chrome), height);
}

void PageLayoutTest::ActionRows_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("salaryCategory");
    QTest::addColumn<QString>("calculate");
    QTest::addColumn<QString>("clear");
    QTest::addColumn<int>("lead");
    QTest::addColumn<int>("gap");
    QTest::addColumn<int>("calculateWidth");
    QTest::addColumn<int>("clearWidth");
    QTest::newRow("annual-planning") << "annual-planning" << true << "测 算"
                                     << "清空结果" << 177 << 178 << 145 << 145;
    QTest::newRow("bonus") << "bonus" << true << "测 算"
                           << "清空结果" << 240 << 195 << 150 << 150;
    QTest::newRow("people-planning") << "people-planning" << true << "测 算"
                                     << "清空结果" << 160 << 165 << 150 << 150;
    QTest::newRow("vat-sales") << "vat-sales" << false << "计算当月能够开具的销项发票金额"
                               << "清空结果" << 120 << 121 << 302 << 100;
    QTest::newRow("company-closure") << "company-closure" << false << "出具注销算税报告"
                                     << "清空以上内容" << 0 << 48 << 180 << 180;
    QTest::newRow("equity-structure") << "equity-structure" << false << "开始评估"
                                      << "重置" << 344 << 72 << 120 << 120;
    QTest::newRow("other") << "property-rental" << false << "开始计算"
                           << "清空结果" << 255 << 155 << 150 << 150;
}

void PageLayoutTest::ActionRows()
{
    QFETCH(QString, id);
    QFETCH(bool, salaryCategory);
    QFETCH(QString, calculate);
    QFETCH(QString, clear);
    QFETCH(int, lead);
    QFETCH(int, gap);
    QFETCH(int, calculateWidth);
    QFETCH(int, clearWidth);
    const ActionRow row = ActionRowFor(id, salaryCategory);
    QCOMPARE(row.calculate, calculate);
    QCOMPARE(row.clear, clear);
    QCOMPARE(row.leadSpacer, lead);
    QCOMPARE(row.gapSpacer, gap);
    QCOMPARE(row.calculateWidth, calculateWidth);
    QCOMPARE(row.clearWidth, clearWidth);
}

void PageLayoutTest::ResultLinesAreElidedAndEscaped()
{
    const QFontMetrics metrics(QApplication::font());
    QCOMPARE(ElideResultLine(metrics, 2000, QStringLiteral("应纳税额  <合计>\n1,080.00")),
             QStringLiteral("应纳税额 &lt;合计&gt; 1,080.00"));
    const QString elided = ElideResultLine(metrics, 10, QString(200, QLatin1Char('8')));
    QVERIFY(elided.endsWith(QChar(0x2026)));
    QVERIFY(metrics.horizontalAdvance(elided) <= 80);   // never narrower than 80 px of room
}

void PageLayoutTest::ButtonWidthCoversItsText()
{
    QPushButton button(QStringLiteral("计算当月能够开具的销项发票金额"));
    const int width = ButtonTextWidth(&button);
    QVERIFY(width >= button.sizeHint().width());
    QVERIFY(width > button.fontMetrics().horizontalAdvance(button.text()));
}

void PageLayoutTest::PagesTakeTheirFamilyLayout_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("calculate");
    QTest::addColumn<int>("calculateWidth");
    QTest::addColumn<bool>("resultPane");
    QTest::addColumn<int>("pane0Maximum");
    QTest::newRow("bonus") << "bonus"
                           << "测 算" << 150 << true << kNoLimit;
    QTest::newRow("property-sale") << "property-sale"
                                   << "计 算" << 150 << true << 270;
    QTest::newRow("company-closure") << "company-closure"
                                     << "出具注销算税报告" << 180 << false << kNoLimit;
    QTest::newRow("batch-planning") << "batch-planning"
                                    << "批量测算" << 150 << false << kNoLimit;
    QTest::newRow("vehicle-rental") << "vehicle-rental"
                                    << "测 算" << 145 << true << 270;
    QTest::newRow("vat-credit") << "vat-credit"
                                << "计算当月能够抵扣的进项税额" << 302 << false << kNoLimit;
}

void PageLayoutTest::PagesTakeTheirFamilyLayout()
{
    QFETCH(QString, id);
    QFETCH(QString, calculate);
    QFETCH(int, calculateWidth);
    QFETCH(bool, resultPane);
    QFETCH(int, pane0Maximum);
    SmartTaxWorkspace workspace;
    workspace.resize(1200, 900);
    workspace.show();
    QVERIFY(workspace.OpenScenario(id));
    QCoreApplication::processEvents();
    QSplitter *splitter = Splitter(workspace);
    QCOMPARE(splitter->orientation(), Qt::Vertical);
    auto primary = workspace.findChild<QPushButton *>(QStringLiteral("primaryButton"));
    QCOMPARE(primary->text(), calculate);
    QCOMPARE(primary->accessibleName(), calculate);
    QVERIFY(primary->width() >= calculateWidth);
    QCOMPARE(!splitter->widget(1)->isHidden(), resultPane);
    QCOMPARE(splitter->widget(0)->maximumHeight(), pane0Maximum);
    QVERIFY(workspace.findChild<QPushButton *>(QStringLiteral("smartTaxReset"))->isHidden());
}

void PageLayoutTest::AnnualPlanningShowsItsFillerWithoutAResult()
{
    SmartTaxWorkspace workspace;
    workspace.resize(1200, 900);
    workspace.show();
    QVERIFY(workspace.OpenScenario(QStringLiteral("annual-planning")));
    QCoreApplication::processEvents();
    auto filler = workspace.findChild<QWidget *>(QStringLiteral("smartTaxBottomFiller"));
    QVERIFY(filler);
    QVERIFY(!filler->isHidden());
    // The page with a result is covered by the sizing table above (its
    // calculation needs the contribution dialog confirmed first).
    QSplitter *splitter = Splitter(workspace);
    // A page without its own rule frees the limits again.
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    QVERIFY(filler->isHidden());
    QCOMPARE(splitter->maximumHeight(), kNoLimit);
}

void PageLayoutTest::VatPageGuttersFollowItsWidth()
{
    SmartTaxWorkspace workspace;
    workspace.resize(1400, 900);
    workspace.show();
    QVERIFY(workspace.OpenScenario(QStringLiteral("vat-sales")));
    QCoreApplication::processEvents();
    auto detail = workspace.findChild<QWidget *>(QStringLiteral("smartTaxDetail"));
    auto left = workspace.findChild<QWidget *>(QStringLiteral("leftGutter"));
    QTRY_COMPARE(left->width(), VatGutterWidth(detail->width()));
    workspace.resize(900, 900);
    QTRY_COMPARE(left->width(), VatGutterWidth(detail->width()));
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    QCOMPARE(left->width(), 0);
}

void PageLayoutTest::VatGuttersStayOnTheVatPage_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("gutter");
    for (const char *id : {"company-closure", "equity-structure", "batch-planning", "boss-income", "severance",
                           "property-rental", "people-planning", "invoice-uplift"})
        QTest::newRow(id) << id << 0;
    QTest::newRow("annual-planning") << "annual-planning" << 66;
}

void PageLayoutTest::VatGuttersStayOnTheVatPage()
{
    QFETCH(QString, id);
    QFETCH(int, gutter);
    // Straight from the VAT page, whose side gutters narrow the form.
    SmartTaxWorkspace workspace;
    workspace.resize(1400, 900);
    workspace.show();
    QVERIFY(workspace.OpenScenario(QStringLiteral("vat-sales")));
    QCoreApplication::processEvents();
    auto left = workspace.findChild<QWidget *>(QStringLiteral("leftGutter"));
    auto right = workspace.findChild<QWidget *>(QStringLiteral("rightGutter"));
    QCOMPARE(left->maximumWidth(), 99);
    QVERIFY(workspace.OpenScenario(id));
    QCoreApplication::processEvents();
    QCOMPARE(left->maximumWidth(), gutter);
    QCOMPARE(right->maximumWidth(), gutter);
}

void PageLayoutTest::BossIncomeStacksFormAndResult()
{
    SmartTaxWorkspace workspace;
    workspace.resize(1200, 900);
    workspace.show();
    QVERIFY(workspace.OpenScenario(QStringLiteral("boss-income")));
    QCoreApplication::processEvents();
    QSplitter *splitter = Splitter(workspace);
    auto result = workspace.findChild<QWidget *>(QStringLiteral("smartTaxResult"));
    // Without a result the view keeps 180 px; every height is fixed.
    QCOMPARE(result->height(), 180);
    QCOMPARE(result->minimumHeight(), result->maximumHeight());
    QCOMPARE(splitter->minimumHeight(), splitter->maximumHeight());
    QCOMPARE(splitter->handleWidth(), 4);
    QCOMPARE(splitter->minimumHeight(),
             splitter->widget(0)->maximumHeight() + splitter->widget(1)->maximumHeight() + 4);
    // The next page is free of those fixed heights.
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    QCOMPARE(splitter->minimumHeight(), 365 + 205 + 12);   // its own panes' minimums and handle
    QCOMPARE(splitter->maximumHeight(), kNoLimit);
    QCOMPARE(result->maximumHeight(), kNoLimit);
    QCOMPARE(splitter->widget(0)->maximumHeight(), kNoLimit);
}

QTEST_MAIN(PageLayoutTest)
#include "page_layout_test.moc"
