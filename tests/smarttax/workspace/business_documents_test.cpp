#include "smarttax/workspace/business_documents.h"

#include "smarttax/workspace/smart_tax_workspace.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace smarttax;
using namespace smarttax::workspace;

// Values a result hands to its business documents, the buttons bound to
// them and the tax-proof sample.
class BusinessDocumentsTest : public QObject
{
    Q_OBJECT
private slots:
    void AmountTexts_data();
    void AmountTexts();
    void UpliftValues();
    void PropertyRentalReceiptMode_data();
    void PropertyRentalReceiptMode();
    void RentalWithoutMonthsStoresNothing();
    void TaxProofCoversItsPeriod_data();
    void TaxProofCoversItsPeriod();
    void ResultButtonStates();
    void FooterLinks();
    void ButtonsFollowTheShownResult();
};

namespace {

SmartTaxResult RentalResult(double months, double rent, bool receipt, double gross = 36000)
{
    SmartTaxResult result;
    result.ok = true;
    result.figures.insert(QStringLiteral("months"), months);
    result.figures.insert(QStringLiteral("rent"), rent);
    result.figures.insert(QStringLiteral("receipt"), receipt ? 1 : 0);
    for (const auto &row : {qMakePair(QStringLiteral("gross"), gross), qMakePair(QStringLiteral("vat"), 150.0),
                            qMakePair(QStringLiteral("tax"), 980.5)}) {
        SmartTaxResultRow entry;
        entry.key = row.first;
        entry.amount = row.second;
        result.rows << entry;
    }
    return result;
}

}   // namespace

void BusinessDocumentsTest::AmountTexts_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 12500.0 << "12500";
    QTest::newRow("one digit") << 12500.5 << "12500.5";
    QTest::newRow("two digits") << 12500.25 << "12500.25";
    QTest::newRow("rounded up") << 0.999 << "1";
}

void BusinessDocumentsTest::AmountTexts()
{
    QFETCH(double, amount);
    QFETCH(QString, text);
    QCOMPARE(DocumentAmountText(amount), text);
}

void BusinessDocumentsTest::UpliftValues()
{
    SmartTaxResult result;
    result.ok = true;
    result.upliftRate = 6.5;
    result.figures.insert(QStringLiteral("gross"), 12500.5);
    result.figures.insert(QStringLiteral("general"), 1);
    result.figures.insert(QStringLiteral("invoiceType"), 3);
    QVariantMap values = BuildDocumentValues(QStringLiteral("invoice-uplift"), result, QString());
    QCOMPARE(values.value(QStringLiteral("gross")).toString(), QStringLiteral("12500.5"));
    QCOMPARE(values.value(QStringLiteral("uplift")).toString(), QStringLiteral("6.50"));
    QVERIFY(values.value(QStringLiteral("chooseInvoice")).toBool());
    QCOMPARE(values.value(QStringLiteral("invoice")).toString(), QStringLiteral("增值税专用发票"));
    result.figures.insert(QStringLiteral("invoiceType"), 4);
    result.figures.insert(QStringLiteral("general"), 0);
    values = BuildDocumentValues(QStringLiteral("invoice-uplift"), result, QString());
    QCOMPARE(values.value(QStringLiteral("invoice")).toString(), QStringLiteral("免税发票"));
    QVERIFY(!values.value(QStringLiteral("chooseInvoice")).toBool());
    QVERIFY(BuildDocumentValues(QStringLiteral("bonus"), result, QString()).isEmpty());
}

void BusinessDocumentsTest::PropertyRentalReceiptMode_data()
{
    QTest::addColumn<double>("rent");
    QTest::addColumn<bool>("receipt");
    QTest::addColumn<QString>("rentText");
    QTest::addColumn<QString>("invoice");
    QTest::newRow("below 1010") << 1009.99 << true << "1009.99"
                                << "收据（不开发票）";
    QTest::newRow("at 1010") << 1010.0 << false << "3000.00"
                             << "专用发票";
}

void BusinessDocumentsTest::PropertyRentalReceiptMode()
{
    QFETCH(double, rent);
    QFETCH(bool, receipt);
    QFETCH(QString, rentText);
    QFETCH(QString, invoice);
    const QVariantMap values =
        BuildDocumentValues(QStringLiteral("property-rental"), RentalResult(12, rent, true), QStringLiteral("36"));
    QCOMPARE(values.value(QStringLiteral("receipt")).toBool(), receipt);
    QCOMPARE(values.value(QStringLiteral("rent")).toString(), rentText);
    QCOMPARE(values.value(QStringLiteral("invoice")).toString(), invoice);
    QCOMPARE(values.value(QStringLiteral("cycle")).toString(), QStringLiteral("12"));
    QCOMPARE(values.value(QStringLiteral("leaseMonths")).toString(), QStringLiteral("36"));
    QCOMPARE(values.value(QStringLiteral("vat")).toDouble(), 150.0);
    QCOMPARE(values.value(QStringLiteral("stamp")).toDouble(), 0.0);   // absent rows count 0
}

void BusinessDocumentsTest::RentalWithoutMonthsStoresNothing()
{
    QVERIFY(BuildDocumentValues(QStringLiteral("property-rental"), RentalResult(0, 800, true), QString()).isEmpty());
    QVERIFY(BuildDocumentValues(QStringLiteral("vehicle-rental"), RentalResult(-3, 800, false), QString()).isEmpty());
    const QVariantMap vehicle =
        BuildDocumentValues(QStringLiteral("vehicle-rental"), RentalResult(6.9, 800, true), QString());
    QCOMPARE(vehicle.value(QStringLiteral("cycle")).toString(), QStringLiteral("6"));
    QVERIFY(!vehicle.value(QStringLiteral("receipt")).toBool());   // never receipt mode
    QCOMPARE(vehicle.value(QStringLiteral("rent")).toString(), QStringLiteral("800.00"));
    QVERIFY(!vehicle.contains(QStringLiteral("leaseMonths")));
    // A property page without its lease-months editor stores no lease months.
    const QVariantMap property =
        BuildDocumentValues(QStringLiteral("property-rental"), RentalResult(12, 800, true), QString());
    QVERIFY(!property.isEmpty());
    QVERIFY(!property.contains(QStringLiteral("leaseMonths")));
}

void BusinessDocumentsTest::TaxProofCoversItsPeriod_data()
{
    QTest::addColumn<bool>("receipt");
    QTest::addColumn<QString>("period");
    QTest::newRow("cycle of 12") << false << "税款所属期　2026-01-01 至 2026-12-31";
    QTest::newRow("receipt") << true << "税款所属期　2026-01-01 至 2026-01-31";
}

void BusinessDocumentsTest::TaxProofCoversItsPeriod()
{
    QFETCH(bool, receipt);
    QFETCH(QString, period);
    const QVariantMap values {{QStringLiteral("cycle"), QStringLiteral("12")},
                              {QStringLiteral("receipt"), receipt},
                              {QStringLiteral("vat"), 150.0},
                              {QStringLiteral("tax"), 980.5}};
    const QString html = ComposeTaxProofHtml(values, QDate(2026, 1, 1));
    QVERIFY2(html.contains(period), qPrintable(html));
    QVERIFY(html.contains(QStringLiteral("<tr><td>增值税</td><td align='right'>150.00</td></tr>")));
    QVERIFY(html.contains(QStringLiteral("<tr><td>印花税</td><td align='right'>0.00</td></tr>")));
    QVERIFY(html.contains(QStringLiteral("<tr><td>合计</td><td align='right'>980.50</td></tr></table>")));
}

void BusinessDocumentsTest::ResultButtonStates()
{
    const QVariantMap plain {{QStringLiteral("receipt"), false}};
    DocumentButtonState state =
        ResultDocumentButtonState(QStringLiteral("house-receipt"), true, true, plain, QStringLiteral("房租收据"));
    QVERIFY(!state.enabled);
    QCOMPARE(state.tooltip, QStringLiteral("勾选收据入账且月租低于 1,010 元时可生成房租收据"));
    state = ResultDocumentButtonState(QStringLiteral("zfht"), true, false, plain, QStringLiteral("租房合同"));
    QVERIFY(!state.enabled);
    QCOMPARE(state.tooltip, QStringLiteral("请先完成本次测算"));
    state = ResultDocumentButtonState(QStringLiteral("zfht"), false, true, plain, QStringLiteral("租房合同"));
    QCOMPARE(state.tooltip, QStringLiteral("资料包缺少对应模板"));
    state = ResultDocumentButtonState(QStringLiteral("zfht"), true, true, plain, QStringLiteral("租房合同"));
    QVERIFY(state.enabled);
    QCOMPARE(state.tooltip, QStringLiteral("租房合同"));
    QVERIFY(IsResultDocument(QStringLiteral("vehicle-receipt")));
    QVERIFY(!IsResultDocument(QStringLiteral("ldht")));
}

void BusinessDocumentsTest::FooterLinks()
{
    SmartTaxWorkspace workspace;
    QWidget parent;
    QPushButton *shortLink = workspace.AddFooterLinks(QStringLiteral("房屋出租政策"), QString(), &parent);
    QVERIFY(!shortLink->isEnabled());
    QCOMPARE(shortLink->toolTip(), QStringLiteral("当前资料包缺少文章：房屋出租政策"));
    const QString seventeen = QString(17, QChar(0x5B57));
    QPushButton *longLink = workspace.AddFooterLinks(seventeen, QStringLiteral("article-4-1"), &parent);
    QCOMPARE(longLink->toolTip(), QStringLiteral("当前资料包缺少文章：") + seventeen);   // no library in this build
    QCOMPARE(longLink->property("resourceId").toString(), QStringLiteral("article-4-1"));
    QCOMPARE(longLink->height(), 24);
    QPushButton *contract =
        workspace.AddFooterLinks(QStringLiteral("居间合同"), QStringLiteral("contract-category"), &parent);
    QCOMPARE(contract->property("businessDocument").toString(), QStringLiteral("jjht"));
}

void BusinessDocumentsTest::ButtonsFollowTheShownResult()
{
    SmartTaxWorkspace workspace;
    QVERIFY(workspace.OpenScenario(QStringLiteral("invoice-uplift")));
    QPushButton proof(QStringLiteral("完税证明示例"), &workspace);
    workspace.BindDocumentButton(&proof, QStringLiteral("tax-proof"));
    QVERIFY(proof.property("documentAvailable").toBool());
    QVERIFY(!proof.isEnabled());
    QCOMPARE(proof.toolTip(), QStringLiteral("请先完成本次测算"));
    for (QLineEdit *edit : workspace.findChildren<QLineEdit *>()) {
        if (edit->objectName().startsWith(QLatin1String("smartTaxInput_")) && edit->text().trimmed().isEmpty())
            edit->setText(QStringLiteral("10000"));
    }
    workspace.Calculate();
    QTRY_VERIFY(!workspace.IsCalculating());
    QVERIFY2(!workspace.ResultHtml().isEmpty(), qPrintable(workspace.LastInputError()));
    QVERIFY(workspace.HaveDocumentValues());
    QVERIFY(proof.isEnabled());
    QCOMPARE(proof.toolTip(), QStringLiteral("完税证明示例"));
    const BusinessDocumentContext context = workspace.CaptureDocumentContext(QStringLiteral("tax-proof"));
    QVERIFY(workspace.IsDocumentContextValid(context));
    // A recalculation after capture makes the captured context stale.
    workspace.Calculate();
    QTRY_VERIFY(!workspace.IsCalculating());
    QVERIFY(!workspace.IsDocumentContextValid(context));
    QVERIFY(workspace.IsDocumentContextValid(workspace.CaptureDocumentContext(QStringLiteral("tax-proof"))));
    // An edit drops the values' claim on the result.
    auto edit = workspace.findChild<QLineEdit *>(QStringLiteral("smartTaxInput_gross"));
    QVERIFY(edit);
    edit->setText(edit->text() + QStringLiteral("1"));
    QVERIFY(!workspace.HaveDocumentValues());
    QVERIFY(!proof.isEnabled());
    QCOMPARE(proof.toolTip(), QStringLiteral("请先完成本次测算"));
    // A document kind without its template stays disabled.
    QPushButton contract(QStringLiteral("开票加点合同"), &workspace);
    workspace.BindDocumentButton(&contract, QStringLiteral("kpjdht"));
    QVERIFY(!contract.isEnabled());
    QCOMPARE(contract.toolTip(), QStringLiteral("资料包缺少对应模板"));
}

QTEST_MAIN(BusinessDocumentsTest)
#include "business_documents_test.moc"
