/*
 * Drives InvoiceTaxPanel through its inputs, buttons and callbacks and checks what it shows,
 * reports and saves. Text and choices go into widgets looked up by key, Calculate starts the
 * panel's controller, and the answer comes back later through the event loop into displayHtml,
 * reportHtml and the status label. A panel starts out inactive, so the calculating tests call
 * MarkInactiveInputs(true) first; without it Calculate starts nothing. The small flag decides
 * which inputs count and is set before that call. Each test builds its own panel, so no state
 * passes between them.
 */
#include "smarttax/dialogs/calculator_controller.h"
#include "smarttax/panels/transactions/invoice_tax_panel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

using namespace smarttax;

namespace {

// The inputs map holds line edits and combo boxes under one set of keys. A missing key or a widget
// of the other type gives null, and the tests dereference the result unchecked, so the key must
// name a line edit.
QLineEdit *Edit(InvoiceTaxPanel &panel, const char *key)
{
    return qobject_cast<QLineEdit *>(panel.inputs.value(QString::fromLatin1(key)));
}

QComboBox *Box(InvoiceTaxPanel &panel, const char *key)
{
    return qobject_cast<QComboBox *>(panel.inputs.value(QString::fromLatin1(key)));
}

// Calculates and waits for the controller's answer on the GUI thread.
bool CalculateAndWait(InvoiceTaxPanel &panel)
{
    // The spy is attached before the start so that no answer can slip past it. If the panel
    // refuses the input, the controller is idle after Calculate and the result is false at once,
    // without the 20-second wait. True means just that an answer came; it may still be an error
    // from the engine.
    QSignalSpy completed(panel.controller, &CalculatorController::Completed);
    panel.Calculate();
    return panel.controller->IsBusy() && completed.wait(20000);
}

}   // namespace

class InvoiceTaxPanelTest : public QObject
{
    Q_OBJECT

private slots:
    void buildsInactive();
    void refusedInputs_data();
    void refusedInputs();
    void generalResult();
    void smallResultAndSave();
    void hidingDropsALateResult();
    void scenarioButtonsAskTheWorkspace();
};

// Despite its name, MarkInactiveInputs(true) switches the panel on: an input in use swaps the
// invoiceTaxInactive_ prefix of its object name for smartTaxInput_. Passing false switches the
// panel off again.
void InvoiceTaxPanelTest::buildsInactive()
{
    InvoiceTaxPanel panel;
    QCOMPARE(panel.objectName(), QStringLiteral("invoiceTaxPanel"));
    QVERIFY(!panel.active);
    QCOMPARE(panel.inputs.size(), 8);
    QCOMPARE(Edit(panel, "gross")->objectName(), QStringLiteral("invoiceTaxInactive_gross"));
    QCOMPARE(panel.unitLabels.size(), 3);
    QVERIFY(!panel.saveButton->isEnabled());
    // ActiveInputs depends on the mode: inputType belongs to the general one, invoiceType to the
    // small one. The keys come out sorted, so the list below can be compared as a whole.
    QVERIFY(panel.ActiveInputs().contains(QStringLiteral("inputType")));
    QVERIFY(!panel.ActiveInputs().contains(QStringLiteral("invoiceType")));
    panel.small = true;
    QCOMPARE(panel.ActiveInputs().keys(),
             (QStringList{"cost", "expenses", "gross", "incomeRate", "invoiceType", "region"}));
    panel.MarkInactiveInputs(true);
    QCOMPARE(Box(panel, "region")->objectName(), QStringLiteral("smartTaxInput_region"));

    // Inactive: nothing starts.
    panel.MarkInactiveInputs(false);
    // The amount is valid, which leaves inactivity as the one reason for not starting.
    Edit(panel, "gross")->setText(QStringLiteral("1000"));
    panel.Calculate();
    QVERIFY(!panel.controller->IsBusy());

    // The enterprise radios follow the hidden box.
    Box(panel, "incomeRate")->setCurrentIndex(2);
    QVERIFY(panel.findChild<QRadioButton *>(QStringLiteral("invoiceTaxEnterprise_5"))->isChecked());
    // The link also works from radio to box. The entry's data is compared, not its index, so the
    // order of the entries does not matter here.
    panel.findChild<QRadioButton *>(QStringLiteral("invoiceTaxEnterprise_15"))->click();
    QCOMPARE(Box(panel, "incomeRate")->currentData().toInt(), 15);
}

// An empty cost is accepted but an empty gross is not, so the rows with a blank cost blame gross.
// The first row has both fields wrong and expects cost, because that key sorts before gross.
void InvoiceTaxPanelTest::refusedInputs_data()
{
    QTest::addColumn<QString>("gross");
    QTest::addColumn<QString>("cost");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("key");
    QTest::newRow("cost comes first in key order") << QString() << QStringLiteral("abc") << QStringLiteral("请填写有效金额。")
                                                   << QStringLiteral("cost");
    QTest::newRow("gross empty") << QString() << QString() << QStringLiteral("请输入大于0的销售开票含税金额。")
                                 << QStringLiteral("gross");
    QTest::newRow("gross zero") << QStringLiteral("0") << QString() << QStringLiteral("请输入大于0的销售开票含税金额。")
                                << QStringLiteral("gross");
    QTest::newRow("group separators") << QStringLiteral("1,000") << QString()
                                      << QStringLiteral("请输入大于0的销售开票含税金额。") << QStringLiteral("gross");
    QTest::newRow("not finite") << QStringLiteral("1e999") << QString() << QStringLiteral("请输入大于0的销售开票含税金额。")
                                << QStringLiteral("gross");
    QTest::newRow("infinity in cost") << QStringLiteral("100") << QStringLiteral("inf") << QStringLiteral("请填写有效金额。")
                                      << QStringLiteral("cost");
}

void InvoiceTaxPanelTest::refusedInputs()
{
    QFETCH(QString, gross);
    QFETCH(QString, cost);
    QFETCH(QString, message);
    QFETCH(QString, key);
    InvoiceTaxPanel panel;
    panel.MarkInactiveInputs(true);
    Edit(panel, "gross")->setText(gross);
    Edit(panel, "cost")->setText(cost);
    panel.Calculate();
    QVERIFY(!panel.controller->IsBusy());
    QCOMPARE(panel.statusLabel->text(), message);
    QVERIFY(panel.inputs.value(key)->property("inputError").toBool());
    // InvalidateResult takes back both traces of a refusal, the inputError property on the field
    // and the status text.
    panel.InvalidateResult();
    QVERIFY(!panel.inputs.value(key)->property("inputError").toBool());
    QVERIFY(panel.statusLabel->text().isEmpty());
}

void InvoiceTaxPanelTest::generalResult()
{
    InvoiceTaxPanel panel;
    panel.resize(900, 700);
    // Shown at a real size, because the font of the result is fitted to the space in the browser.
    panel.show();
    panel.MarkInactiveInputs(true);
    int changes = 0;
    panel.ResultChangedHandler = [&changes] { ++changes; };
    Edit(panel, "gross")->setText(QStringLiteral(" 10600 "));
    // A negative cost passes the panel; the engine answers with its own message on the field.
    Edit(panel, "cost")->setText(QStringLiteral("-100"));
    QVERIFY(CalculateAndWait(panel));
    QVERIFY(panel.displayHtml.isEmpty());
    QVERIFY(panel.statusLabel->text().startsWith(QStringLiteral("采购成本含税金额")));
    QVERIFY(Edit(panel, "cost")->property("inputError").toBool());

    Edit(panel, "cost")->setText(QStringLiteral("1130"));
    Box(panel, "outputRate")->setCurrentIndex(2);
    QVERIFY(CalculateAndWait(panel));
    QVERIFY2(panel.displayHtml.startsWith(QStringLiteral("<p>缴增值税：")), qPrintable(panel.statusLabel->text()));
    // Output tax is 10600 ÷ 1.06 × 0.06 = 600 and input tax 1130 ÷ 1.13 × 0.13 = 130, a difference
    // of 470. The amount prints as 10600.00 although it was entered with spaces around it.
    QVERIFY(panel.displayHtml.contains(QStringLiteral("销项税额10600.00÷(1+6%)×6%-进项税额1130.00÷(1+13%)×13%")));
    QVERIFY(panel.displayHtml.contains(QStringLiteral("<p>综和税负：")));
    QVERIFY(panel.reportHtml.startsWith(QStringLiteral("<!doctype html><meta charset='utf-8'><p>缴增值税：")));
    QVERIFY(panel.saveButton->isEnabled());
    QVERIFY(panel.statusLabel->text().isEmpty());
    QVERIFY(changes >= 2);
    const int pixels = panel.resultBrowser->property("invoiceFontPixels").toInt();
    QVERIFY(pixels >= 12 && pixels <= 14);
    QVERIFY(!panel.resultBrowser->toHtml().contains(QStringLiteral("#e8e810")));

    // A narrow result view keeps the 12-pixel rendering and says it does not fit.
    panel.resultBrowser->setFixedHeight(30);
    // Thirty pixels of height cannot hold the text. Twelve pixels is the floor, so the font
    // shrinks no further and invoiceContentFits records the overflow instead.
    panel.RestyleResult();
    QCOMPARE(panel.resultBrowser->property("invoiceFontPixels").toInt(), 12);
    QVERIFY(!panel.resultBrowser->property("invoiceContentFits").toBool());

    // Any edit drops the result.
    Edit(panel, "expenses")->setText(QStringLiteral("1"));
    // setText emits textChanged but not textEdited, which QLineEdit keeps for edits by the user,
    // so the signal is emitted by hand.
    emit Edit(panel, "expenses")->textEdited(QStringLiteral("1"));
    QVERIFY(panel.displayHtml.isEmpty());
    QVERIFY(!panel.saveButton->isEnabled());
}

void InvoiceTaxPanelTest::smallResultAndSave()
{
    InvoiceTaxPanel panel;
    panel.small = true;
    panel.MarkInactiveInputs(true);
    QString error;
    QTemporaryDir folder;
    QVERIFY(!panel.SaveResult(folder.filePath(QStringLiteral("none.html")), &error));
    QCOMPARE(error, QStringLiteral("当前参数尚无有效计算结果。"));

    // The hook replaces the report alone: displayHtml keeps the panel's own formula text. The
    // empty check is needed because first() must not be called on an empty list.
    panel.buildReportHtml = [](const SmartTaxResult &result) {
        return QStringLiteral("<html><body><table><tr><td>税额</td><td>%1</td></tr></table></body></html>")
            .arg(result.rows.isEmpty() ? 0 : result.rows.first().amount);
    };
    Edit(panel, "gross")->setText(QStringLiteral("10300"));
    Box(panel, "invoiceType")->setCurrentIndex(2);
    QVERIFY(CalculateAndWait(panel));
    // 10300 ÷ 1.03 × 0.03 = 300 is the tax behind this formula.
    QVERIFY2(panel.displayHtml.contains(QStringLiteral("(“=10300.00÷(1+3%)×3%”)")), qPrintable(panel.displayHtml));
    QVERIFY(panel.reportHtml.startsWith(QStringLiteral("<html><body><table>")));

    const QString html = folder.filePath(QStringLiteral("sheet.html"));
    QVERIFY(panel.SaveResult(html, &error));
    QFile saved(html);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(saved.readAll()), panel.reportHtml);
    // The suffix is in upper case on purpose, and the cell text from the hook's table has to reach
    // the file.
    const QString csv = folder.filePath(QStringLiteral("sheet.CSV"));
    QVERIFY(panel.SaveResult(csv, &error));
    QFile table(csv);
    QVERIFY(table.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(table.readAll()).contains(QStringLiteral("税额")));
    QVERIFY(!panel.SaveResult(folder.filePath(QStringLiteral("missing/sheet.html")), &error));
    QVERIFY(!error.isEmpty());
}

void InvoiceTaxPanelTest::hidingDropsALateResult()
{
    InvoiceTaxPanel panel;
    // A widget that is not visible gets no hide event, so the panel must be shown for hide() to
    // count as leaving.
    panel.show();
    panel.MarkInactiveInputs(true);
    Edit(panel, "gross")->setText(QStringLiteral("5000"));
    QSignalSpy busy(panel.controller, &CalculatorController::BusyChanged);
    QSignalSpy completed(panel.controller, &CalculatorController::Completed);
    panel.Calculate();
    QVERIFY(panel.controller->IsBusy());
    QVERIFY(!panel.calculateButton->isEnabled());
    panel.hide();
    // BusyChanged is expected twice, at the start and at the end. If the second one came during
    // hide(), wait() would see nothing new and time out, so the count is accepted as well.
    QVERIFY(busy.wait(20000) || busy.size() == 2);
    QTRY_VERIFY(!panel.controller->IsBusy());
    QCOMPARE(completed.size(), 0);
    QVERIFY(panel.displayHtml.isEmpty());
    QVERIFY(panel.calculateButton->isEnabled());
}

void InvoiceTaxPanelTest::scenarioButtonsAskTheWorkspace()
{
    InvoiceTaxPanel panel;
    QStringList opened;
    panel.openScenario = [&opened](const QString &id) { opened << id; };
    QStringList materials;
    panel.openMaterial = [&materials](const QString &title) { materials << title; };
    // The click passes on a scenario id and leaves the panel's own small flag alone, as checked
    // below. Switching is up to whoever set openScenario.
    panel.smallRadio->click();
    panel.findChild<QPushButton *>(QStringLiteral("invoiceTaxGoIndividual"))->click();
    panel.findChild<QPushButton *>(QStringLiteral("invoiceTaxCorporate"))->click();
    QCOMPARE(opened, (QStringList{"invoice-small", "individual-fixed", "corporate-income"}));
    QVERIFY(!panel.small);
    const QList<QPushButton *> links = panel.findChildren<QPushButton *>(QStringLiteral("invoiceTaxMaterial"));
    QCOMPARE(links.size(), 5);
    // The material buttons share one object name, so they are told apart by position.
    links.at(0)->click();
    links.at(3)->click();
    QCOMPARE(materials, (QStringList{"签订销售合同", "一般纳税人计算抵扣汇总"}));
    QVERIFY(links.at(1)->property("invoiceLink").toBool());
}

// The Q_OBJECT class is defined in a .cpp file, so its generated moc code has to be included here,
// after the class.
QTEST_MAIN(InvoiceTaxPanelTest)
#include "invoice_tax_panel_test.moc"
