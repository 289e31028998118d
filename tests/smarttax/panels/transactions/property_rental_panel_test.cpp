#include "scenario_form.h"
#include "smarttax/panels/transactions/property_rental_panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QRadioButton>
#include <QtTest>

using namespace smarttax;

namespace {

struct RentalPage : ScenarioForm {
    PropertyRentalPanel *panel = nullptr;
    RentalPage() : ScenarioForm(QStringLiteral("property-rental"))
    {
        panel = new PropertyRentalPanel(editors, &page);
        pageLayout->addWidget(panel);
    }
    QRadioButton *Radio(const QString &name) const
    {
        return panel->findChild<QRadioButton *>(QStringLiteral("propertyRental_") + name);
    }
    QWidget *At(int row, int column) const
    {
        QLayoutItem *item = panel->grid->itemAtPosition(row, column);
        return item ? item->widget() : nullptr;
    }
    void Select(const QString &key, int value) const { Box(key)->setCurrentIndex(Box(key)->findData(value)); }
    // Sets the inputs, calculates through the engine and explains the result.
    QString Explain(const QMap<QString, QString> &texts, const QMap<QString, int> &choices,
                    SmartTaxResult *out = nullptr)
    {
        for (auto it = texts.cbegin(); it != texts.cend(); ++it)
            Edit(it.key())->setText(it.value());
        for (auto it = choices.cbegin(); it != choices.cend(); ++it)
            Select(it.key(), it.value());
        bool delivered = false;
        const SmartTaxResult result = CalculateOffThread(Request(), &delivered);
        if (!delivered)
            return QStringLiteral("not delivered");
        if (out)
            *out = result;
        return PropertyRentalPanel::BuildResultText(result);
    }
};

const char kSpan[] = "<span style=\"font-size:14px;font-family:'微软雅黑';color:#01c5e0;\">";

QString Span(const QString &text)
{
    return QString::fromUtf8(kSpan) + text;
}

double Row(const SmartTaxResult &result, const char *key)
{
    for (const SmartTaxResultRow &row : result.rows) {
        if (row.key == QLatin1String(key))
            return row.amount;
    }
    return -1;
}

}   // namespace

class PropertyRentalPanelTest : public QObject
{
    Q_OBJECT

private slots:
    void buildsTheGrid();
    void receiptBoxFollowsTheRent_data();
    void receiptBoxFollowsTheRent();
    void receiptModeHidesWhatItIgnores();
    void levyRateFollowsTheLevyMethod();
    void applyReceiptChoiceAfterRestore();
    void receiptTexts();
    void invoiceTexts_data();
    void invoiceTexts();
    void smallIncomeBoundary();
    void failedResultIsEmpty();
    void restyle();
};

void PropertyRentalPanelTest::buildsTheGrid()
{
    RentalPage form;
    PropertyRentalPanel &panel = *form.panel;
    QCOMPARE(panel.objectName(), QStringLiteral("propertyRentalPanel"));
    QVERIFY(panel.styleSheet().startsWith(QStringLiteral("QWidget#propertyRentalPanel QLabel,")));
    QCOMPARE(qobject_cast<QLabel *>(form.At(0, 0))->text(), QStringLiteral("房屋性质"));
    QCOMPARE(form.At(0, 3), form.editors.value(QStringLiteral("region")));
    QCOMPARE(form.editors.value(QStringLiteral("region"))->size(), QSize(120, 28));
    QCOMPARE(form.editors.value(QStringLiteral("rent"))->size(), QSize(180, 28));
    QCOMPARE(form.editors.value(QStringLiteral("months"))->size(), QSize(80, 28));
    QCOMPARE(form.editors.value(QStringLiteral("levyRate"))->size(), QSize(65, 28));
    QCOMPARE(form.At(1, 2), panel.receiptBox);
    QCOMPARE(panel.receiptBox->objectName(), QStringLiteral("propertyRentalReceipt"));
    QCOMPARE(panel.receiptBox->text(), QStringLiteral("不含税1000元以下直接用收据入账"));
    QVERIFY(form.At(3, 1)->isAncestorOf(panel.leaseField));
    QCOMPARE(qobject_cast<QLabel *>(form.At(3, 2))->text(), QStringLiteral("租金支付频率"));
    QVERIFY(form.At(3, 3)->isAncestorOf(form.editors.value(QStringLiteral("months"))));
    QVERIFY(form.At(4, 3)->isAncestorOf(form.editors.value(QStringLiteral("assessed"))));
    QVERIFY(form.At(4, 3)->isAncestorOf(panel.levyRateRow));
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    panel.grid->getItemPosition(panel.grid->indexOf(form.At(2, 1)), &row, &column, &rowSpan, &columnSpan);
    QCOMPARE(columnSpan, 3);

    QCOMPARE(panel.leaseField->objectName(), QStringLiteral("propertyRentalLeaseMonths"));
    QCOMPARE(panel.leaseField->text(), QStringLiteral("12"));
    QCOMPARE(panel.leaseField->size(), QSize(110, 28));
    QCOMPARE(panel.leaseField->accessibleName(), QStringLiteral("租赁时长（月）"));

    const QList<QPair<const char *, const char *>> radios {
        {"residential1", "个人住宅"},      {"residential0", "非住宅，如写字楼、商铺等"},
        {"landlordPays1", "个人房东承担"}, {"landlordPays0", "公司承担"},
        {"ordinaryInvoice1", "普通发票"},  {"ordinaryInvoice0", "专用发票"}};
    for (const auto &radio : radios) {
        QRadioButton *button = form.Radio(QLatin1String(radio.first));
        QVERIFY2(button, radio.first);
        QCOMPARE(button->text(), QString::fromUtf8(radio.second));
        QCOMPARE(button->isChecked(), QByteArray(radio.first).endsWith('1'));
    }
    for (const char *key : {"residential", "landlordPays", "ordinaryInvoice", "receipt"})
        QVERIFY(form.Box(QLatin1String(key))->isHidden());
    QComboBox *assessed = form.Box(QStringLiteral("assessed"));
    QCOMPARE(assessed->itemText(assessed->findData(0)), QStringLiteral("普通征收"));
    QCOMPARE(assessed->itemText(assessed->findData(1)), QStringLiteral("核定征收"));

    // The radios drive their combos.
    form.Radio(QStringLiteral("landlordPays0"))->click();
    QCOMPARE(form.Box(QStringLiteral("landlordPays"))->currentData().toInt(), 0);
    form.Select(QStringLiteral("residential"), 0);
    QVERIFY(form.Radio(QStringLiteral("residential0"))->isChecked());
    QVERIFY(!form.Radio(QStringLiteral("residential1"))->isChecked());
}

void PropertyRentalPanelTest::receiptBoxFollowsTheRent_data()
{
    QTest::addColumn<QString>("rent");
    QTest::addColumn<bool>("offered");
    QTest::newRow("1009.99") << "1009.99" << true;
    QTest::newRow("1010") << "1010" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("not a number") << "abc" << true;
    QTest::newRow("800") << "800" << true;
}

void PropertyRentalPanelTest::receiptBoxFollowsTheRent()
{
    QFETCH(QString, rent);
    QFETCH(bool, offered);
    RentalPage form;
    form.Edit(QStringLiteral("rent"))->setText(rent);
    QCOMPARE(!form.panel->receiptBox->isHidden(), offered);
}

void PropertyRentalPanelTest::receiptModeHidesWhatItIgnores()
{
    RentalPage form;
    form.Edit(QStringLiteral("rent"))->setText(QStringLiteral("1000"));
    const QList<QPair<int, int>> ignored {{2, 0}, {2, 1}, {3, 2}, {3, 3}, {4, 0}, {4, 1}, {4, 2}, {4, 3}};
    const QList<QPair<int, int>> kept {{0, 0}, {0, 1}, {1, 1}, {3, 0}, {3, 1}};
    form.panel->receiptBox->click();
    QCOMPARE(form.Box(QStringLiteral("receipt"))->currentData().toInt(), 1);
    for (const auto &cell : ignored)
        QVERIFY2(form.At(cell.first, cell.second)->isHidden(),
                 qPrintable(QStringLiteral("%1,%2").arg(cell.first).arg(cell.second)));
    for (const auto &cell : kept)
        QVERIFY(!form.At(cell.first, cell.second)->isHidden());

    form.panel->receiptBox->click();
    for (const auto &cell : ignored)
        QVERIFY(!form.At(cell.first, cell.second)->isHidden());
    QVERIFY(form.panel->levyRateRow->isHidden());

    // Back in receipt mode with 核定征收 chosen: the levy rate comes back with
    // the rows, not before.
    form.panel->receiptBox->click();
    form.Select(QStringLiteral("assessed"), 1);
    QVERIFY(form.panel->levyRateRow->isHidden());
    form.panel->receiptBox->click();
    QVERIFY(!form.panel->levyRateRow->isHidden());
    // A rent above the limit ends receipt mode even with the box checked.
    form.panel->receiptBox->click();
    form.Edit(QStringLiteral("rent"))->setText(QStringLiteral("2000"));
    QVERIFY(!form.At(2, 1)->isHidden());
}

void PropertyRentalPanelTest::levyRateFollowsTheLevyMethod()
{
    RentalPage form;
    QVERIFY(form.panel->levyRateRow->isHidden());
    form.Select(QStringLiteral("assessed"), 1);
    QVERIFY(!form.panel->levyRateRow->isHidden());
    form.Select(QStringLiteral("assessed"), 0);
    QVERIFY(form.panel->levyRateRow->isHidden());
}

void PropertyRentalPanelTest::applyReceiptChoiceAfterRestore()
{
    RentalPage form;
    for (const char *key : {"residential", "landlordPays", "receipt"}) {
        const QSignalBlocker blocker(form.Box(QLatin1String(key)));
        form.Select(QLatin1String(key), QByteArray(key) == "receipt" ? 1 : 0);
    }
    {
        const QSignalBlocker blocker(form.Edit(QStringLiteral("rent")));
        form.Edit(QStringLiteral("rent"))->setText(QStringLiteral("900"));
    }
    QVERIFY(form.Radio(QStringLiteral("residential1"))->isChecked());
    form.panel->ApplyReceiptChoice();
    QVERIFY(form.Radio(QStringLiteral("residential0"))->isChecked());
    QVERIFY(!form.Radio(QStringLiteral("residential1"))->isChecked());
    QVERIFY(form.Radio(QStringLiteral("landlordPays0"))->isChecked());
    QVERIFY(form.Radio(QStringLiteral("ordinaryInvoice1"))->isChecked());
    QVERIFY(form.panel->receiptBox->isChecked());
    QVERIFY(!form.panel->receiptBox->isHidden());
    QVERIFY(form.At(2, 1)->isHidden());
}

void PropertyRentalPanelTest::receiptTexts()
{
    RentalPage form;
    SmartTaxResult result;
    const QString low = form.Explain({{"rent", "800"}}, {{"receipt", 1}}, &result);
    QVERIFY(result.ok);
    QCOMPARE(
        low,
        QStringLiteral(
            "<p>直接由个人<strong style=\"color:#f4550c;\">每月</strong>提供<strong style=\"color:#e8e810;\">收据</strong>"
            "给公司，公司拿到收据直接作为<strong style=\"color:#e3dfdc;\">白条入账</strong>，不开发票仅涉及到"
            "<strong style=\"color:#e8e810;\">房产税</strong>：</p>")
            + QStringLiteral("<p>缴房产税：<strong style=\"color:#e8e810;\">16.00</strong> 元")
            + Span(QStringLiteral(" “=")) + QStringLiteral("800×4%÷2”</span></p>"));

    const QString higher = form.Explain({{"rent", "1000"}}, {{"receipt", 1}, {"residential", 0}}, &result);
    // Non-residential: property tax 1000 × 12% ÷ 2 = 60, income tax (1000 − 800 − 60) × 20% = 28.
    QCOMPARE(Row(result, "property"), 60.0);
    QCOMPARE(Row(result, "incomeTax"), 28.0);
    QVERIFY(higher.startsWith(QStringLiteral("<p>直接由个人")));
    QVERIFY(higher.contains(QStringLiteral("不开发票但涉及到")));
    QVERIFY(higher.contains(QStringLiteral("1000×12%÷2”</span></p>")));
    QVERIFY(higher.contains(QStringLiteral("<p>缴个税：<strong style=\"color:#e8e810;\">28.00</strong> 元")
                            + Span(QStringLiteral(" “=(")) + QStringLiteral("1000-800-60)×20%”</span></p>")));
    QVERIFY(higher.contains(QStringLiteral(
        "合计交税：<strong style=\"color:#f4550c;\">88.00</strong> 元，最终到手：<strong style=\"color:#e3dfdc;\">912.00</strong> 元</p>")));
    QVERIFY(higher.endsWith(QStringLiteral("综合税率：<strong style=\"color:#f4550c;\">8.80%</strong></p>")));
}

void PropertyRentalPanelTest::invoiceTexts_data()
{
    QTest::addColumn<QString>("rent");
    QTest::addColumn<QString>("months");
    QTest::addColumn<QString>("levyRate");
    QTest::addColumn<QVariantMap>("choices");
    QTest::addColumn<QStringList>("fragments");

    const QString vatZero = QStringLiteral("<p>缴增值税：<strong style=\"color:#e8e810;\">0.00</strong> 元")
        + Span(QStringLiteral(" (月租金10万以下开普票免征增值税)</span></p>"));
    QTest::newRow("landlord pays, three months")
        << "5000"
        << "3"
        << "2" << QVariantMap {}
        << QStringList {
               QStringLiteral(
                   "<p>月租金<strong style=\"color:#d87819;\">5000.00</strong>元，每<strong style=\"color:#d87819;\">3</strong>个月收取一次租金为<strong style=\"color:#e3dfdc;\">15000.00</strong>元，按<strong style=\"color:#e3dfdc;\">15000.00</strong>元交税情况如下：</p>"),
               vatZero, QStringLiteral("<p>缴城市维护建设税：<strong style=\"color:#e8e810;\">0.00</strong> 元</p>"),
               // 15000 × 4% ÷ 2 = 300 on the bare base: no VAT to take off.
               QStringLiteral("<p>缴房产税：<strong style=\"color:#e8e810;\">300.00</strong> 元")
                   + Span(QStringLiteral(" “=15000×4%÷2”</span></p>")),
               QStringLiteral("<p>缴印花税：<strong style=\"color:#e8e810;\">0.00</strong> 元")
                   + Span(QStringLiteral(" (个人出租住宅免征印花税)</span></p>")),
               // (15000 − 300) × 80% × 10% = 1176.
               QStringLiteral("<p>缴个税：<strong style=\"color:#e8e810;\">1176.00</strong> 元")
                   + Span(QStringLiteral(
                       " “(租金15000.00-增值税0.00-城市维护建设税/附加税0.00-房产税300.00-印花税0.00)×80%×10%”</span></p>")),
               QStringLiteral(
                   "合计交税：<strong style=\"color:#f4550c;\">1476.00</strong> 元，最终到手：<strong style=\"color:#e3dfdc;\">13524.00</strong> 元</p>"),
               QStringLiteral("综合税率：<strong style=\"color:#f4550c;\">9.84%</strong></p>")};
    QTest::newRow("special invoice, region 1, non-residential")
        << "5000"
        << "1"
        << "2" << QVariantMap {{"ordinaryInvoice", 0}, {"region", 1}, {"residential", 0}}
        << QStringList {Span(QStringLiteral(" “=5000÷(1+3%)×3%”</span></p>")),
                        // VAT 5000 ÷ 1.03 × 3% = 145.63; city tax 145.63 × 5% ÷ 2.
                        QStringLiteral("<p>缴城市维护建设税：<strong style=\"color:#e8e810;\">3.64</strong> 元")
                            + Span(QStringLiteral(" “=145.63×5%÷2”</span></p>")),
                        Span(QStringLiteral(" “=(5000-145.63)×12%÷2”</span></p>")),
                        Span(QStringLiteral(" “=(5000-145.63)×1‰÷2”</span></p>")),
                        QStringLiteral(")×80%×20%”</span></p>")};
    QTest::newRow("assessed levy 2") << "5000"
                                     << "1"
                                     << "2" << QVariantMap {{"assessed", 1}, {"ordinaryInvoice", 0}}
                                     << QStringList {
                                            Span(QStringLiteral(" “=5000÷(1+1.5%)×1.5%”</span></p>")),
                                            Span(QStringLiteral(" “个税核定征收=(5000-73.89)×2%”</span></p>"))};
    QTest::newRow("surcharges above 100000")
        << "40000"
        << "3"
        << "2" << QVariantMap {{"ordinaryInvoice", 0}, {"region", 2}}
        << QStringList {QStringLiteral("<p>缴附加税：<strong style=\"color:#e8e810;\">"),
                        QStringLiteral("×6%÷2”</span></p>")};
    QTest::newRow("no income tax")
        << "700"
        << "1"
        << "2" << QVariantMap {}
        << QStringList {QStringLiteral("<p>缴个税：<strong style=\"color:#e8e810;\">0.00</strong> 元")
                        + Span(QStringLiteral(" “(租金-增值税-城市维护建设税-房产税-印花税-800元)×10%”</span></p>"))};
}

void PropertyRentalPanelTest::invoiceTexts()
{
    QFETCH(QString, rent);
    QFETCH(QString, months);
    QFETCH(QString, levyRate);
    QFETCH(QVariantMap, choices);
    QFETCH(QStringList, fragments);
    RentalPage form;
    QMap<QString, int> selected;
    for (auto it = choices.cbegin(); it != choices.cend(); ++it)
        selected.insert(it.key(), it.value().toInt());
    SmartTaxResult result;
    const QString text = form.Explain({{"rent", rent}, {"months", months}, {"levyRate", levyRate}}, selected, &result);
    QVERIFY2(result.ok, qPrintable(result.message));
    int from = 0;
    for (const QString &fragment : fragments) {
        const int at = text.indexOf(fragment, from);
        QVERIFY2(at >= 0, qPrintable(fragment + QStringLiteral("\n in \n") + text));
        from = at + fragment.size();
    }
}

void PropertyRentalPanelTest::smallIncomeBoundary()
{
    RentalPage form;
    const QString at = form.Explain({{"rent", "4000"}}, {});
    QVERIFY(at.contains(QStringLiteral("-印花税0.00-800元)×10%”")));
    const QString above = form.Explain({{"rent", "4000.01"}}, {});
    QVERIFY(above.contains(QStringLiteral("-印花税0.00)×80%×10%”")));

    // The tenant bears the taxes: the grossed-up rent per month in the heading.
    SmartTaxResult result;
    const QString tenant = form.Explain({{"rent", "6000"}, {"months", "2"}}, {{"landlordPays", 0}}, &result);
    const double gross = Row(result, "gross");
    QVERIFY(gross > 12000);
    QVERIFY(tenant.startsWith(
        QStringLiteral(
            "<p>含税实际<strong style=\"color:#01c5e0;\">月租金</strong>为：<strong style=\"color:#d87819;\">")
        + QString::asprintf("%.2f", gross / 2)
        + QStringLiteral("</strong>元，每<strong style=\"color:#d87819;\">2</strong>")));
}

void PropertyRentalPanelTest::failedResultIsEmpty()
{
    RentalPage form;
    SmartTaxResult result;
    const QString text = form.Explain({{"rent", "5000"}, {"levyRate", "0"}}, {{"assessed", 1}}, &result);
    QVERIFY(!result.ok);
    QCOMPARE(result.message, QStringLiteral("核定征收时请填写实际适用的正税率。"));
    QVERIFY(text.isEmpty());
    QVERIFY(PropertyRentalPanel::BuildResultText(SmartTaxResult()).isEmpty());
}

void PropertyRentalPanelTest::restyle()
{
    const QString in = QStringLiteral("<p>缴房产税：<strong style=\"color:#e8e810;\">16.00</strong>")
        + Span(QStringLiteral("x</span>"))
        + QStringLiteral("<b style=\"color:#f4550c;font-size: 20px;\">y</b><i style=\"color:#E8E810;\">z</i>");
    QCOMPARE(
        PropertyRentalPanel::RestyleResult(in),
        QStringLiteral(
            "<html><head><style>body{font-family:'Microsoft YaHei UI';font-size:14px;color:#164B82;}p{margin:0 0 5px;}"
            "</style></head><body><p>缴房产税：<strong style=\"color:#164B82;\">16.00</strong><span style=\"font-family:'微软雅黑';"
            "color:#164B82;\">x</span><b style=\"color:#A34B00;\">y</b><i style=\"color:#E8E810;\">z</i></body></html>"));
}

QTEST_MAIN(PropertyRentalPanelTest)
#include "property_rental_panel_test.moc"
