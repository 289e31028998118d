/*
 * Drives the calculator dialogs through their widgets and checks what a user would see. Most tests
 * build a Host, a bare dialog with a CalculatorDialogSession over its tabs; the last four
 * construct finished dialogs instead, and ResultPage calls the page builder directly. Widgets are
 * looked up by object name, mostly a prefix followed by the scenario id and, for inputs, the field
 * id, so changing an id or a name breaks the lookups. Results arrive through the event loop, which
 * is why a QTRY wait stands before a result is read.
 */
#include "smarttax/dialogs/calculator_controller.h"
#include "smarttax/dialogs/calculator_dialog_session.h"
#include "smarttax/dialogs/older_calculator_dialogs.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

using smarttax::SmartTaxResult;

class CalculatorPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void PagesFromTheCatalogue();
    void InputsAndPresets();
    void Validation_data();
    void Validation();
    void BonusResultTypedOut();
    void EditDuringCalculationDropsTheResult();
    void TabChangeDropsTheResult();
    void ResultPage();
    void Saving();
    void AssessedRule();
    void LegacyNames();
    void DeductRule();
    void DialogButtons();
};

namespace {

// A dialog with one tab widget and a session over it.
struct Host {
    QDialog dialog;
    QTabWidget *tabs;
    CalculatorDialogSession *session;
    explicit Host(const QStringList &ids)
    {
        auto *layout = new QVBoxLayout(&dialog);
        tabs = new QTabWidget(&dialog);
        layout->addWidget(tabs);
        session = new CalculatorDialogSession(tabs, ids, &dialog);
    }
    // Searches all descendants and gives null unless both the name and the type fit, so asking for
    // a QLineEdit does not find a combo box of that name.
    template <typename T> T *Find(const QString &name) const { return dialog.findChild<T *>(name); }
    // Goes through the session's pages, because the page holds its scenario and its label
    // together; null when no page has the id.
    QLabel *Status(const QString &id) const
    {
        for (CalculatorPage *page : session->Pages()) {
            if (page->scenario.id == id)
                return page->statusLabel;
        }
        return nullptr;
    }
};

// Gives the text as Qt's rich text engine sees it, with tags gone, entities decoded and blocks
// turned into lines, so that it can be compared with the output box.
QString PlainText(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

} // namespace

void CalculatorPagesTest::PagesFromTheCatalogue()
{
    // An unknown id is skipped and leaves no empty tab: "labor-payments" is third in the list but
    // gets index 1.
    Host host({"bonus", "no-such-scenario", "labor-payments"});
    QCOMPARE(host.session->Pages().size(), 2);
    QCOMPARE(host.tabs->count(), 2);
    QCOMPARE(host.tabs->widget(0)->objectName(), QStringLiteral("calculatorPage_bonus"));
    QCOMPARE(host.tabs->widget(1)->objectName(), QStringLiteral("calculatorPage_labor-payments"));
    QCOMPARE(host.tabs->tabText(0), host.session->Pages().first()->scenario.title);
    for (const char *name : {"calculatorInput_bonus_bonus", "calculatorFieldHelp_bonus_bonus", "calculatorHelp_bonus",
             "calculatorCalculate_bonus", "calculatorClear_bonus", "calculatorShowAll_bonus", "calculatorOutput_bonus"})
        QVERIFY2(host.Find<QWidget>(name), name);
    QCOMPARE(host.Find<QPushButton>("calculatorCalculate_bonus")->property("primary").toBool(), true);
    QVERIFY(host.Find<QPlainTextEdit>("calculatorOutput_bonus")->isReadOnly());
    // A QPushButton inside a QDialog is autoDefault unless told otherwise, and Enter in a line
    // edit would then click one of the buttons. Enter is meant to calculate, so no button may take
    // it.
    for (QPushButton *button : host.dialog.findChildren<QPushButton *>())
        QVERIFY(!button->autoDefault() && !button->isDefault());

    QVERIFY(host.session->SelectPage("labor-payments"));
    QCOMPARE(host.tabs->currentIndex(), 1);
    // A failed selection leaves the current tab as it was.
    QVERIFY(!host.session->SelectPage("no-such-scenario"));
    QCOMPARE(host.tabs->currentIndex(), 1);

    // The field help opens the scenario's help at the field.
    host.Find<QToolButton>("calculatorFieldHelp_bonus_bonus")->click();
    // Found right after click() returns, so the help must open without blocking; a modal exec()
    // would hang the test here.
    QVERIFY(host.dialog.findChild<QDialog *>("scenarioHelp_bonus"));
}

void CalculatorPagesTest::InputsAndPresets()
{
    Host host({"labor-payments"});
    auto *gross = host.Find<QLineEdit>("calculatorInput_labor-payments_gross");
    auto *payments = host.Find<QLineEdit>("calculatorInput_labor-payments_payments");
    auto *region = host.Find<QComboBox>("calculatorInput_labor-payments_region");
    QVERIFY(gross && payments && region);
    QVERIFY(gross->text().isEmpty());   // no prefill
    QCOMPARE(gross->maxLength(), 32);
    QCOMPARE(payments->text(), QStringLiteral("1"));   // prefilled default

    // One call covers three cases: "gross" is written as plain decimal text, the unknown key is
    // ignored, and 987 clears the choice because no region carries it.
    host.session->ApplyPresetValues("labor-payments", {{"gross", 12000.5}, {"unknown", 3}, {"region", 987}});
    QCOMPARE(gross->text(), QStringLiteral("12000.5"));
    QCOMPARE(region->currentIndex(), -1);   // no item has that value
    // The value is read from the second item itself, so the test does not depend on which number a
    // region has.
    host.session->ApplyPresetValues("labor-payments", {{"region", region->itemData(1).toDouble()}});
    QCOMPARE(region->currentIndex(), 1);
    const QMap<QString, double> values = host.session->CollectValues("labor-payments");
    QCOMPARE(values.value("gross"), 12000.5);
    // The prefilled default counts as input although nobody touched the field.
    QCOMPARE(values.value("payments"), 1.0);
}

void CalculatorPagesTest::Validation_data()
{
    QTest::addColumn<QString>("gross");
    QTest::addColumn<QString>("message");

    const QString incomplete = QStringLiteral("请完整填写数值；没有金额请明确填 0。");
    QTest::newRow("empty") << "" << incomplete;
    QTest::newRow("letters") << "abc" << incomplete;
    // Digit grouping is not accepted: "1,000" is treated like letters, not read as 1000.
    QTest::newRow("grouped digits") << "1,000" << incomplete;
    // -5 and 0 are readable numbers, so they pass the completeness check and fail the next one,
    // which wants an income above 0.
    QTest::newRow("negative first income") << "-5" << QStringLiteral("请填写大于 0 的收入或到手金额。");
    QTest::newRow("zero first income") << "0" << QStringLiteral("请填写大于 0 的收入或到手金额。");
}

void CalculatorPagesTest::Validation()
{
    QFETCH(QString, gross);
    QFETCH(QString, message);
    Host host({"labor-payments"});
    host.Find<QLineEdit>("calculatorInput_labor-payments_gross")->setText(gross);
    // With a region chosen and "payments" prefilled, "gross" is the only field that can cause the
    // message.
    host.Find<QComboBox>("calculatorInput_labor-payments_region")->setCurrentIndex(0);
    host.Find<QPushButton>("calculatorCalculate_labor-payments")->click();
    QCOMPARE(host.Status("labor-payments")->text(), message);
    // Rejected input never reaches the controller, so no calculation has started.
    QVERIFY(!host.session->Pages().first()->controller->IsBusy());

    // A validator's text comes first and is shown unchanged.
    host.session->SetValidator("labor-payments", [] { return QStringLiteral("自定义提示"); });
    // "gross" still holds the rejected text. Seeing the validator's message instead of the
    // built-in one proves that the validator is asked first.
    host.Find<QPushButton>("calculatorCalculate_labor-payments")->click();
    QCOMPARE(host.Status("labor-payments")->text(), QStringLiteral("自定义提示"));
}

void CalculatorPagesTest::BonusResultTypedOut()
{
    Host host({"bonus"});
    QSignalSpy shown(host.session, &CalculatorDialogSession::CalculationShown);
    auto *input = host.Find<QLineEdit>("calculatorInput_bonus_bonus");
    auto *calculate = host.Find<QPushButton>("calculatorCalculate_bonus");
    auto *output = host.Find<QPlainTextEdit>("calculatorOutput_bonus");
    input->setText("36000");
    QTest::keyClick(input, Qt::Key_Return);   // Enter calculates
    // Read before the event loop runs again, so the calculation cannot have been delivered yet and
    // the busy text is still there.
    QCOMPARE(host.Status("bonus")->text(), QStringLiteral("正在测算…"));
    QVERIFY(!calculate->isEnabled());
    calculate->click();   // a second click while busy does nothing
    // A count of 1 also shows that the second click did not queue another calculation. The signal
    // comes when the result is accepted, not when the typing ends.
    QTRY_COMPARE(shown.count(), 1);
    QCOMPARE(shown.first().first().toString(), QStringLiteral("bonus"));
    QVERIFY(calculate->isEnabled());
    QCOMPARE(host.Status("bonus")->text(), QStringLiteral("计算完成；可显示全文或另存结果。"));

    const QString html = host.session->ResultHtml("bonus");
    // The tax is 3% of the bonus: 36000 × 0.03 = 1080, which leaves 36000 − 1080 = 34920.
    QVERIFY(html.contains(QStringLiteral("1080.00 元")));
    QVERIFY(html.contains(QStringLiteral("34920.00 元")));
    // The typewriter ends with exactly the plain text of the result page.
    QTRY_VERIFY_WITH_TIMEOUT(output->toPlainText() == PlainText(html), 20000);
    // The end of the typing does not signal a second time.
    QCOMPARE(shown.count(), 1);
}

void CalculatorPagesTest::EditDuringCalculationDropsTheResult()
{
    Host host({"bonus"});
    QSignalSpy shown(host.session, &CalculatorDialogSession::CalculationShown);
    auto *input = host.Find<QLineEdit>("calculatorInput_bonus_bonus");
    input->setText("36000");
    host.Find<QPushButton>("calculatorCalculate_bonus")->click();
    input->setText("36001");   // while the calculation runs
    // setText emits its change signal synchronously, so the status is already cleared here, while
    // the controller is still busy with the old amount.
    QVERIFY(host.Status("bonus")->text().isEmpty());
    CalculatorController *controller = host.session->Pages().first()->controller;
    QTRY_VERIFY(!controller->IsBusy());
    // The controller turns idle before it would deliver a result, so being idle alone proves
    // nothing; this wait gives a stray result time to show up.
    QTest::qWait(20);
    QCOMPARE(shown.count(), 0);
    QVERIFY(host.session->ResultHtml("bonus").isEmpty());
    // The button must come back even though no result was shown, or the page could not calculate
    // again.
    QVERIFY(host.Find<QPushButton>("calculatorCalculate_bonus")->isEnabled());
}

void CalculatorPagesTest::TabChangeDropsTheResult()
{
    Host host({"bonus", "labor-payments"});
    QSignalSpy shown(host.session, &CalculatorDialogSession::CalculationShown);
    host.Find<QLineEdit>("calculatorInput_bonus_bonus")->setText("36000");
    host.Find<QPushButton>("calculatorCalculate_bonus")->click();
    // No input changes here; leaving the page is enough to drop the result.
    host.tabs->setCurrentIndex(1);
    QTRY_VERIFY(!host.session->Pages().first()->controller->IsBusy());
    QTest::qWait(20);
    QCOMPARE(shown.count(), 0);

    // A tab change during typing keeps the partial text; 显示全部 shows it all.
    host.tabs->setCurrentIndex(0);
    host.Find<QPushButton>("calculatorCalculate_bonus")->click();
    QTRY_COMPARE(shown.count(), 1);
    host.tabs->setCurrentIndex(1);
    auto *output = host.Find<QPlainTextEdit>("calculatorOutput_bonus");
    const QString partial = output->toPlainText();
    // Typing that went on in the background would lengthen the text during this wait.
    QTest::qWait(30);
    QCOMPARE(output->toPlainText(), partial);
    // The second tab is current at this point, so the button also has to work for a page that is
    // not showing. The full text comes from the stored result, not from what was typed so far.
    host.Find<QPushButton>("calculatorShowAll_bonus")->click();
    QCOMPARE(output->toPlainText(), PlainText(host.session->ResultHtml("bonus")));
}

void CalculatorPagesTest::ResultPage()
{
    smarttax::SmartTaxScenario scenario;
    scenario.fields.append(smarttax::MakeField("gross", "收入", "", false));
    scenario.fields.append(smarttax::MakeChoiceField("mode", "方式", "甲|乙", {1, 2}, 1));
    SmartTaxResult result;
    result.ok = true;
    // The "<" here and the "&" in the note must come out escaped, while result.html goes into the
    // page as it is because it already is markup.
    result.title = QStringLiteral("标题<");
    result.basis = QStringLiteral("口径");
    // With the last argument true the value is taken as a percentage already: 13 prints as 13.00%,
    // not 1300%. Without it, 1234.5 prints as an amount, 1234.50 元.
    smarttax::AddResultRow(result, "rate", "税负率", 13, true);
    smarttax::AddResultRow(result, "tax", "税额", 1234.5);
    result.html = QStringLiteral("<div>计算</div>");
    result.notes << QStringLiteral("注&");
    // Large enough to tempt a short number format into 1e+07; the page must print 10000000.
    result.figures.insert(QStringLiteral("gross"), 1e7);
    // The options have the values 1 and 2, so 3 finds no label and the row ends after the colon
    // instead of showing the bare number.
    result.figures.insert(QStringLiteral("mode"), 3);   // no option has it
    const QString page = CalculatorResultPage(scenario, result);
    QVERIFY(page.startsWith(QStringLiteral("<!doctype html><html lang='zh-CN'><meta charset='utf-8'><body style='max-width:1000px;")));
    QVERIFY(page.endsWith(QStringLiteral("</body></html>")));
    QVERIFY(page.contains(QStringLiteral(
        "<h1>标题&lt;</h1><p>口径</p><p>税负率：13.00%</p><p>税额：1234.50 元</p><div>计算</div><p>注&amp;</p>"
        "<h3>本次参数（金额：元）</h3><p>收入：10000000</p><p>方式：</p>")));
}

void CalculatorPagesTest::Saving()
{
    Host host({"bonus"});
    QTemporaryDir dir;
    QString error;
    QVERIFY(!host.session->SaveResult("bonus", dir.filePath("a.html"), error));
    QVERIFY(!error.isEmpty());   // nothing to save yet

    host.Find<QLineEdit>("calculatorInput_bonus_bonus")->setText("36000");
    host.Find<QPushButton>("calculatorCalculate_bonus")->click();
    // Waits for the stored result only. Saving does not depend on the typing, which may still be
    // running.
    QTRY_VERIFY(!host.session->ResultHtml("bonus").isEmpty());
    QVERIFY(host.session->SaveResult("bonus", dir.filePath("a.html"), error));
    QFile saved(dir.filePath("a.html"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    // The file is UTF-8 without a byte order mark.
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    // The device is opened without the Text flag, so line endings are not translated and the
    // comparison covers the exact bytes.
    QCOMPARE(QString::fromUtf8(bytes), host.session->ResultHtml("bonus"));

    // A folder that does not exist: the error, and no file anywhere.
    QVERIFY(!host.session->SaveResult("bonus", dir.filePath("missing/b.html"), error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(dir.filePath("missing/b.html")));
}

void CalculatorPagesTest::AssessedRule()
{
    QLWBCDlg dialog;
    auto *assessed = dialog.findChild<QComboBox *>("calculatorInput_personal-business-net_assessed");
    QVERIFY(assessed);
    QWidget *profitRate = dialog.findChild<QWidget *>("calculatorInput_personal-business-net_profitRate");
    QWidget *cost = dialog.findChild<QWidget *>("calculatorInput_personal-business-net_costOrProfitRate");
    QVERIFY(profitRate && cost);
    // Looks the option up by its value, so the order of the items does not matter. Value 1 opens
    // the profit rate and locks the cost field; value 0 does the reverse. Trying both guarantees
    // at least one real index change, since setting the current index again signals nothing.
    assessed->setCurrentIndex(assessed->findData(1.0));
    QVERIFY(profitRate->isEnabled() && !cost->isEnabled());
    assessed->setCurrentIndex(assessed->findData(0.0));
    QVERIFY(!profitRate->isEnabled() && cost->isEnabled());
}

void CalculatorPagesTest::LegacyNames()
{
    QLWBCDlg labour;
    QCOMPARE(labour.objectName(), QStringLiteral("qlwbcDialog"));
    QCOMPARE(labour.windowTitle(), QStringLiteral("劳务报酬与个人代开测算"));
    // The older name replaces the generic one on this page's input, while the
    // "personal-business-net" page in the same dialog keeps its generic name.
    QVERIFY(!labour.findChild<QWidget *>("calculatorInput_labor-payments_gross"));
    // Looked up as a plain widget first and cast afterwards, which checks the name and the line
    // edit type separately.
    QVERIFY(qobject_cast<QLineEdit *>(labour.findChild<QWidget *>("lineEdit_dbzfje")));
    QVERIFY(labour.findChild<QPlainTextEdit *>("plainTextEdit_jysd"));
    QVERIFY(labour.findChild<QWidget *>("calculatorInput_personal-business-net_net"));
    QVERIFY(labour.SelectPage("labor-settlement"));

    QKPJSDlg invoice;
    QCOMPARE(invoice.objectName(), QStringLiteral("qkpjsDialog"));
    QVERIFY(invoice.findChild<QPushButton *>("pushButton_calc"));
    QVERIFY(invoice.findChild<QPushButton *>("pushButton_reset"));
    // This dialog must not offer a "parameters" button, though it does have "close".
    QVERIFY(!invoice.findChild<QPushButton *>("parameters"));
    QVERIFY(invoice.findChild<QPushButton *>("close"));
}

void CalculatorPagesTest::DeductRule()
{
    QGTHDlg dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("qgthDialog"));
    auto *deduct = dialog.findChild<QComboBox *>("calculatorInput_individual-books_deduct");
    QVERIFY(deduct);
    QList<QLineEdit *> personal;
    for (const char *name : {"lineEdit_sb", "lineEdit_gjj", "lineEdit_zxfjkc"}) {
        personal << dialog.findChild<QLineEdit *>(name);
        // The pointer is appended before the check, so last() is the widget just looked up, and a
        // failure names the missing field.
        QVERIFY2(personal.last(), name);
    }
    // Entered before the rule switches the fields off, so that the last check can tell disabling
    // from clearing.
    personal.first()->setText("800");
    deduct->setCurrentIndex(deduct->findData(1.0));
    for (QLineEdit *edit : personal)
        QVERIFY(edit->isEnabled());
    deduct->setCurrentIndex(deduct->findData(0.0));
    for (QLineEdit *edit : personal)
        QVERIFY(!edit->isEnabled());
    QCOMPARE(personal.first()->text(), QStringLiteral("800"));   // kept while disabled
}

void CalculatorPagesTest::DialogButtons()
{
    QGTHDlg dialog;
    dialog.show();
    // The key press and the isVisible() checks below need a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *close = dialog.findChild<QPushButton *>("close");
    QVERIFY(close && !close->autoDefault());
    QSignalSpy closed(close, &QPushButton::clicked);
    auto *gross = dialog.findChild<QLineEdit *>("lineEdit_sr");
    QVERIFY(gross);
    gross->setFocus();
    // Return in an input must neither close the dialog nor press its close button, which the
    // visibility and the click count check separately.
    QTest::keyClick(gross, Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    QCOMPARE(closed.count(), 0);
    close->click();
    QVERIFY(!dialog.isVisible());
}

// Widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(CalculatorPagesTest)
#include "calculator_pages_test.moc"
