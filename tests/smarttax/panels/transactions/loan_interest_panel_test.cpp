/*
 * Checks LoanInterestPanel, which runs two loan calculations side by side: section 0 is the
 * personal lender, section 1 the corporate one. The sections share inputs such as the principal,
 * but each has its own controller, result view, document and buttons, so an error, a result or a
 * cancelled run in one must not leak into the other. CollectRequest turns the inputs into a
 * request, Calculate passes it to the section's controller, and the answer arrives through the
 * event loop. SetPageActive(true) has to come before Calculate. The settings are shared by the
 * whole run, so initTestCase redirects and empties them first.
 */
#include "smarttax/dialogs/calculator_controller.h"
#include "smarttax/panels/transactions/loan_interest_panel.h"
#include "tests/support/desktop_opener.h"
#include "tests/support/message_box_answer.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QtTest>

using namespace smarttax;

namespace {

// Returns false at once if the section did not start, for example on a refused input or an
// inactive page. The spy watches that section's controller alone, so an answer in the other
// section does not end the wait.
bool CalculateAndWait(LoanInterestPanel &panel, int section)
{
    QSignalSpy completed(panel.controllers[section], &CalculatorController::Completed);
    panel.Calculate(section);
    return panel.controllers[section]->IsBusy() && completed.wait(20000);
}

// Clicks the radio as a user would. The names follow the pattern loanChoice_key_value, so
// loanChoice_capitalPaid_0 means "capitalPaid is 0". An unknown name gives null and crashes the
// test.
void Check(LoanInterestPanel &panel, const char *name)
{
    panel.findChild<QRadioButton *>(QString::fromLatin1(name))->click();
}

}   // namespace

// The settings folder is a member because it must outlive the single tests: QTemporaryDir deletes
// its folder when destroyed, while QSettings objects created later still read and write there.
class LoanInterestPanelTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void buildsWithDefaults();
    void requests_data();
    void requests();
    void emptyPrincipalStaysInItsSection();
    void bothSectionsCalculate();
    void leavingKeepsTheResultAndDropsTheMessage();
    void changesClearWhatTheyAffect();
    void leavingDropsARunningCalculation();
    void colourNormalisation();
    void lprAddressFollowsTheSetting();
    void lprAnnouncementOpensInTheBrowser();

private:
    QTemporaryDir m_settings;
};

void LoanInterestPanelTest::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("qrx-test-loan"));
    // In a folder of its own, not the user's configuration.
    QVERIFY(m_settings.isValid());
    // The order matters: a default QSettings takes its place from the organisation name, and
    // setPath affects only objects created after it. Clearing comes last, so that it works on the
    // redirected store and the address test starts without a host setting.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QSettings().clear();
}

void LoanInterestPanelTest::buildsWithDefaults()
{
    LoanInterestPanel panel;
    QCOMPARE(panel.objectName(), QStringLiteral("loanInterestPanel"));
    QCOMPARE(panel.sizeHint(), QSize(940, 690));
    QVERIFY(!panel.pageActive);
    QCOMPARE(panel.inputs.value(QStringLiteral("months"))->text(), QStringLiteral("12"));
    QCOMPARE(panel.inputs.value(QStringLiteral("personalRate"))->text(), QStringLiteral("4"));
    // The ids in the button group are the rates themselves, so 6 is the 6% choice and not a
    // position.
    QCOMPARE(panel.choices.value(QStringLiteral("vatRate"))->checkedId(), 6);
    for (int n = 0; n < 2; ++n) {
        QVERIFY(!panel.copyButtons[n]->isEnabled());
        QVERIFY(!panel.saveButtons[n]->isEnabled());
        QVERIFY(!panel.helpTexts[n].isEmpty());
    }
    panel.show();
    // isHidden tells whether the row itself was hidden, whatever the state of its parents, which
    // isVisible would mix in.
    QVERIFY(panel.unpaidCapitalRow->isHidden());
    QVERIFY(!panel.monthsRow->isHidden());
    Check(panel, "loanChoice_chargeInterest_0");
    QVERIFY(panel.monthsRow->isHidden());
    QVERIFY(panel.rateRows[0]->isHidden() && panel.rateRows[1]->isHidden());
    Check(panel, "loanChoice_capitalPaid_0");
    QVERIFY(!panel.unpaidCapitalRow->isHidden());

    // Inactive: a calculate click starts nothing.
    panel.inputs.value(QStringLiteral("principal"))->setText(QStringLiteral("100000"));
    // The panel is visible and the principal valid, so this also shows that show() does not
    // activate the page; SetPageActive does.
    panel.Calculate(0);
    QVERIFY(!panel.controllers[0]->IsBusy());
}

void LoanInterestPanelTest::requests_data()
{
    QTest::addColumn<QStringList>("setup");   // key=text, or a radio to check
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QVariantMap>("expected");
    // The section's own rate goes into the request under the common key annualRate. The spaces
    // around 100000 are dropped. Rows list just the keys they care about.
    QTest::newRow("defaults") << QStringList{"principal= 100000 "} << 0 << QString()
                              << QVariantMap{{"principal", 100000.0}, {"months", 12.0}, {"annualRate", 4.0},
                                             {"vatRate", 6.0}, {"lpr", 3.0}, {"unpaidCapital", 0.0}, {"capitalPaid", 1.0}};
    // Without interest, the rows for months and rate are hidden, so bad text in them must not
    // block the request. It is replaced by fixed values: 12 months and a rate of 0.
    QTest::newRow("no interest ignores rate and months")
        << QStringList{"principal=5", "months=x", "personalRate=y", "loanChoice_chargeInterest_0"} << 0 << QString()
        << QVariantMap{{"months", 12.0}, {"annualRate", 0.0}, {"chargeInterest", 0.0}};
    QTest::newRow("paid up ignores the unpaid amount") << QStringList{"principal=5", "unpaidCapital=abc"} << 1 << QString()
                                                       << QVariantMap{{"unpaidCapital", 0.0}};
    QTest::newRow("thousands separator") << QStringList{"principal=100,000"} << 0 << QStringLiteral("请填写有效的借款总金额")
                                         << QVariantMap{};
    // Four fields are empty at once, yet a single message is expected. The principal is checked
    // first, so it wins over the unpaid amount, the months and the rate.
    QTest::newRow("first error only")
        << QStringList{"principal=", "loanChoice_capitalPaid_0", "unpaidCapital=", "months=", "corporateRate="} << 1
        << QStringLiteral("请填写有效的借款总金额") << QVariantMap{};
    QTest::newRow("unpaid amount") << QStringList{"principal=1", "loanChoice_capitalPaid_0", "unpaidCapital=?"} << 0
                                   << QStringLiteral("请填写有效的未实缴部分的金额") << QVariantMap{};
    QTest::newRow("months") << QStringList{"principal=1", "months=twelve"} << 0 << QStringLiteral("请填写有效的利息支付周期")
                            << QVariantMap{};
    // Just the rate of the requested section is read, here corporateRate. "inf" converts to a
    // double but is not finite, so it has to be refused.
    QTest::newRow("rate of the section") << QStringList{"principal=1", "corporateRate=inf"} << 1
                                         << QStringLiteral("请填写有效的借款利息约定的年利率") << QVariantMap{};
    QTest::newRow("small-scale lender in the personal request")
        << QStringList{"principal=1", "loanChoice_vatRate_1", "loanInput_region=2"} << 0 << QString()
        << QVariantMap{{"vatRate", 1.0}, {"region", 2.0}};
}

// CollectRequest is called directly, so neither an active page nor a controller is needed.
void LoanInterestPanelTest::requests()
{
    QFETCH(QStringList, setup);
    QFETCH(int, section);
    QFETCH(QString, message);
    QFETCH(QVariantMap, expected);
    LoanInterestPanel panel;
    for (const QString &step : setup) {
        // This step has to be matched before the general branch, which would take loanInput_region
        // for a key in inputs. That branch splits at the first equals sign: "principal= 100000 "
        // gives the key principal and the text " 100000 " with its spaces, and "principal=" gives
        // an empty text.
        if (step == QLatin1String("loanInput_region=2"))
            panel.region->setCurrentIndex(2);
        else if (step.contains(QLatin1Char('=')))
            panel.inputs.value(step.section(QLatin1Char('='), 0, 0))->setText(step.section(QLatin1Char('='), 1));
        else
            Check(panel, qPrintable(step));
    }
    bool ok = false;
    QString error;
    const SmartTaxRequest request = panel.CollectRequest(section, &ok, &error);
    // The scenario id is compared in failing rows too, so it must be set whether or not the inputs
    // are valid.
    QCOMPARE(request.scenarioId, section == 0 ? QStringLiteral("loan-personal") : QStringLiteral("loan-corporate"));
    QCOMPARE(ok, message.isEmpty());
    QCOMPARE(error, message);
    // The fallback of -1 makes a missing key fail. With the usual 0, a missing unpaidCapital would
    // pass as the expected 0.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(request.values.value(it.key(), -1), it.value().toDouble());
}

void LoanInterestPanelTest::emptyPrincipalStaysInItsSection()
{
    LoanInterestPanel panel;
    panel.SetPageActive(true);
    panel.Calculate(1);
    QCOMPARE(panel.resultViews[1]->toPlainText(), QStringLiteral("请填写有效的借款总金额"));
    QVERIFY(panel.resultViews[0]->toPlainText().isEmpty());
    QVERIFY(!panel.copyButtons[1]->isEnabled());
    // Even a refused calculation makes its section the current one.
    QCOMPARE(panel.currentSection, 1);
}

void LoanInterestPanelTest::bothSectionsCalculate()
{
    LoanInterestPanel panel;
    panel.resize(940, 690);
    panel.show();
    panel.SetPageActive(true);
    int changes = 0;
    panel.ResultChangedHandler = [&changes] { ++changes; };
    panel.inputs.value(QStringLiteral("principal"))->setText(QStringLiteral("1000000"));
    QVERIFY(CalculateAndWait(panel, 0));
    QVERIFY(!panel.documents[0].isEmpty());
    QVERIFY(panel.documents[0].startsWith(QStringLiteral("<!DOCTYPE html><html><head><meta charset='utf-8'></head><body>")));
    QVERIFY(!panel.documents[0].contains(QStringLiteral("<h3>计算过程与说明</h3>")));
    QVERIFY(panel.copyButtons[0]->isEnabled() && panel.saveButtons[0]->isEnabled());
    QVERIFY(!panel.copyButtons[1]->isEnabled());
    QVERIFY(changes > 0);
    QCOMPARE(panel.calculateButtons[0]->text(), QStringLiteral("计算"));
    QVERIFY(CalculateAndWait(panel, 1));
    QCOMPARE(panel.currentSection, 1);
    QVERIFY(!panel.documents[0].isEmpty() && !panel.documents[1].isEmpty());

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("loan.html"));
    QString error;
    // Saving writes the current section, which is the one calculated last, so the file must match
    // the corporate document although both exist.
    QVERIFY(panel.SaveResultHtml(path, &error));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(saved.readAll()), panel.documents[1]);
    // The missing parent folder is not created; the save fails and reports an error.
    QVERIFY(!panel.SaveResultHtml(folder.filePath(QStringLiteral("none/loan.html")), &error));
    QVERIFY(!error.isEmpty());

    panel.copyButtons[1]->click();
    QVERIFY(!QGuiApplication::clipboard()->text().isEmpty());
    QVERIFY(!QGuiApplication::clipboard()->text().contains(QLatin1Char('<')));

    // The sections share the height by their content, coalesced into one update.
    QTRY_VERIFY(!panel.layoutUpdatePending);
    QVERIFY(panel.layout->stretch(panel.layout->indexOf(panel.sections[0])) >= 100);

    // There is no fallback: with the current section empty, saving is refused instead of writing
    // the personal result calculated above.
    panel.ClearSection(1);
    QVERIFY(!panel.SaveResultHtml(path, &error));
    QCOMPARE(error, QStringLiteral("当前参数尚无有效计算结果。"));
}

// Placeholder documents stand in for results, so no calculation is needed. They are refilled
// before every change, because the previous change emptied at least one of them.
void LoanInterestPanelTest::changesClearWhatTheyAffect()
{
    LoanInterestPanel panel;
    panel.SetPageActive(true);
    const auto fill = [&panel] {
        for (int n = 0; n < 2; ++n)
            panel.documents[n] = QStringLiteral("x");
    };
    fill();
    panel.inputs.value(QStringLiteral("personalRate"))->setText(QStringLiteral("5"));
    QVERIFY(panel.documents[0].isEmpty());
    QCOMPARE(panel.documents[1], QStringLiteral("x"));
    fill();
    panel.inputs.value(QStringLiteral("corporateRate"))->setText(QStringLiteral("5"));
    QCOMPARE(panel.documents[0], QStringLiteral("x"));
    QVERIFY(panel.documents[1].isEmpty());
    fill();
    // The personal request carries the VAT rate as well, yet changing it drops the corporate
    // result alone.
    Check(panel, "loanChoice_vatRate_1");
    QCOMPARE(panel.documents[0], QStringLiteral("x"));
    QVERIFY(panel.documents[1].isEmpty());
    for (const char *change : {"principal", "region", "loanChoice_chargeInterest_0"}) {
        fill();
        // The names are plain char pointers, and comparing those would compare addresses, so they
        // are wrapped to compare the text.
        if (QLatin1String(change) == QLatin1String("region"))
            panel.region->setCurrentIndex(1);
        else if (QLatin1String(change) == QLatin1String("principal"))
            panel.inputs.value(QStringLiteral("principal"))->setText(QStringLiteral("7"));
        else
            Check(panel, change);
        QVERIFY2(panel.documents[0].isEmpty() && panel.documents[1].isEmpty(), change);
    }
}

void LoanInterestPanelTest::leavingDropsARunningCalculation()
{
    LoanInterestPanel panel;
    panel.show();
    panel.SetPageActive(true);
    panel.inputs.value(QStringLiteral("principal"))->setText(QStringLiteral("500000"));
    QSignalSpy busy(panel.controllers[0], &CalculatorController::BusyChanged);
    QSignalSpy completed(panel.controllers[0], &CalculatorController::Completed);
    panel.Calculate(0);
    panel.Calculate(0);   // a second click while busy starts nothing
    QCOMPARE(busy.size(), 1);
    QCOMPARE(panel.calculateButtons[0]->text(), QStringLiteral("计算中…"));
    // Hiding the panel deactivates the page by itself. The controller still has to return to idle,
    // which gives the second BusyChanged, but no Completed may follow.
    panel.hide();
    QVERIFY(!panel.pageActive);
    QTRY_COMPARE(busy.size(), 2);
    QCOMPARE(completed.size(), 0);
    QVERIFY(panel.documents[0].isEmpty());
    QCOMPARE(panel.calculateButtons[0]->text(), QStringLiteral("计算"));
}

void LoanInterestPanelTest::colourNormalisation()
{
    LoanInterestPanel panel;
    // The colours vary in spelling on purpose: a space after or before the colon, upper-case
    // digits and a colour name. The replacement has to catch them all.
    panel.ShowHtml(0, QStringLiteral("<div style=\"background-color: #050f28;color:#F0F0F0;border-color:#123456\">"
                                     "<span style='color : red'>a</span></div>"));
    const QString html = panel.resultViews[0]->toHtml();
    QVERIFY(!html.contains(QStringLiteral("#050f28"), Qt::CaseInsensitive));
    QVERIFY(!html.contains(QStringLiteral("#f0f0f0"), Qt::CaseInsensitive));
    // Qt writes the name red as #ff0000 in toHtml(), so this is the form to look for.
    QVERIFY(!html.contains(QStringLiteral("#ff0000"), Qt::CaseInsensitive));
    QVERIFY(html.contains(QStringLiteral("#164b82"), Qt::CaseInsensitive));
    // ShowMessage treats its text as plain, so the tags show up literally instead of making the
    // word bold.
    panel.ShowMessage(0, QStringLiteral("<b>坏</b>"));
    QCOMPARE(panel.resultViews[0]->toPlainText(), QStringLiteral("<b>坏</b>"));
}

void LoanInterestPanelTest::lprAddressFollowsTheSetting()
{
    QCOMPARE(LoanLprAnnouncementUrl().toString(),
             QStringLiteral("https://www.pbc.gov.cn/zhengcehuobisi/125207/125213/125440/3876551/2026082008353223017/"
                            "index.html"));
    QSettings().setValue(QStringLiteral("smartTax/lprAnnouncementHost"), QStringLiteral("pbc.example"));
    QCOMPARE(LoanLprAnnouncementUrl().host(), QStringLiteral("pbc.example"));
    // The host is read from the settings on each call, so it must be removed again before the next
    // test compares against the default address.
    QSettings().clear();
}

// Through an xdg-open first on PATH; where it finds no browser, the warning
// names the address.
void LoanInterestPanelTest::lprAnnouncementOpensInTheBrowser()
{
    QTemporaryDir folder;
    DesktopOpener desktop;
    QVERIFY(desktop.Install(folder.path()));
    LoanInterestPanel panel;
    auto lpr = panel.findChild<QPushButton *>(QStringLiteral("loanLprReference"));
    QVERIFY(lpr);
    MessageBoxAnswer warning;
    // Armed although no warning is expected, so that an unwanted one would leave its text behind.
    // The events processed after the click give a late one the chance to appear.
    warning.Arm(&panel);
    lpr->click();
    QCOMPARE(desktop.Opened(), QList<QUrl> {LoanLprAnnouncementUrl()});
    QCoreApplication::processEvents();
    QCOMPARE(warning.text, QString());

    desktop.Fail(true);
    warning.Arm(&panel);
    lpr->click();
    // The list keeps growing over both clicks, and the failed attempt is recorded too, hence 2.
    QCOMPARE(desktop.Opened().size(), 2);
    QCOMPARE(warning.title, QStringLiteral("无法打开链接"));
    QCOMPARE(warning.text, QStringLiteral("未能打开中国人民银行公告，请检查默认浏览器设置。\n") + LoanLprAnnouncementUrl().toString());
}

void LoanInterestPanelTest::leavingKeepsTheResultAndDropsTheMessage()
{
    // The other loan page shares the panel: it starts without this page's
    // message, the result stays.
    LoanInterestPanel panel;
    panel.SetPageActive(true);
    panel.inputs.value(QStringLiteral("principal"))->setText(QStringLiteral("1000000"));
    QVERIFY(CalculateAndWait(panel, 0));
    panel.inputs.value(QStringLiteral("corporateRate"))->setText(QStringLiteral("x"));
    panel.Calculate(1);
    QVERIFY(panel.documents[1].isEmpty());
    QVERIFY(!panel.resultViews[1]->toPlainText().isEmpty());
    const QString shown = panel.resultViews[0]->toPlainText();
    QVERIFY(!shown.isEmpty());
    // Section 1 now shows text with no document behind it, section 0 shows a calculated result.
    // Only the first may be cleared.
    panel.DropMessages();
    QCOMPARE(panel.resultViews[0]->toPlainText(), shown);
    QVERIFY(panel.resultViews[1]->toPlainText().isEmpty());
}

QTEST_MAIN(LoanInterestPanelTest)
#include "loan_interest_panel_test.moc"
