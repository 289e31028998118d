/*
 * Opens the deduction dialog, works its child widgets by object name and compares the shown texts
 * with State() and Choice(). The dialogs take their rules from the file named by
 * QRX_DEDUCTION_RULES_DATA, which initTestCase sets for the whole run and UnusableRules replaces
 * for its own dialog. Confirming opens a message box, so a test has to queue the answer with
 * AnswerNextQuestion before it calls ConfirmClicked.
 */
#include "smarttax/payroll/deduction_items_dialog.h"
#include "library/content/published_content_registry.h"
#include "tests/support/dated_data.h"
#include "tests/support/scoped_environment.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QFile>
#include <QtTest>

using namespace smarttax;

namespace {

// The key is a section and a field joined by a dot: "elderly.only_child" finds the widget named
// "deduction_elderly.only_child". A name or widget type that does not match gives null, which the
// callers dereference unchecked, so a renamed field crashes the test.
QCheckBox *Check(const DeductionItemsDialog &dialog, const char *key)
{
    return dialog.findChild<QCheckBox *>(QStringLiteral("deduction_") + QLatin1String(key));
}

QLineEdit *Edit(const DeductionItemsDialog &dialog, const char *key)
{
    return dialog.findChild<QLineEdit *>(QStringLiteral("deduction_") + QLatin1String(key));
}

QString Total(const DeductionItemsDialog &dialog)
{
    return dialog.findChild<QLabel *>(QStringLiteral("deductionMonthlyTotal"))->text();
}

QString Status(const DeductionItemsDialog &dialog)
{
    return dialog.findChild<QLabel *>(QStringLiteral("deductionStatus"))->text();
}

// Call this before the action that asks. The question holds up its caller while its own event loop
// runs, and the timer fires inside that loop and clicks the button. It fires only once: if no
// message box is visible at that moment, nothing is clicked.
void AnswerNextQuestion(QMessageBox::StandardButton answer)
{
    // The answer is captured by value because the timer fires after this function has returned.
    QTimer::singleShot(0, [answer] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto box = qobject_cast<QMessageBox *>(widget)) {
                if (box->isVisible()) {
                    box->button(answer)->click();
                    return;
                }
            }
        }
    });
}

const QString kInvalid = QStringLiteral("扣除项金额、数量或住房选项无效；请检查白色输入框及互斥选项。");

}   // namespace

class DeductionItemsDialogTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void DefaultState();
    void HousingExclusive();
    void OnlyChildToggle();
    void AmountFields();
    void ConfirmsAfterEligibilityQuestion();
    void UnusableRules();

private:
    ScopedEnvironment m_env;
    // A member, because the directory is deleted with this object and the rules file in it has to
    // outlast initTestCase.
    QTemporaryDir m_dir;
};

void DeductionItemsDialogTest::initTestCase()
{
    // The shipped rules for the year the test runs in: rules count only in
    // their own year.
    QVERIFY(m_dir.isValid());
    const QString rules = WriteDataForYear(QStringLiteral(QRX_SOURCE_ROOT "/resources/smarttax/deduction-items/rules.json"),
                                           m_dir.path(), PublishedContentRegistry::Current()->asOf.year());
    QVERIFY(!rules.isEmpty());
    m_env.Set("QRX_DEDUCTION_RULES_DATA", rules.toLocal8Bit());
}

void DeductionItemsDialogTest::DefaultState()
{
    // Braces are needed here: with parentheses around DeductionChoice() the line would declare a
    // function.
    DeductionItemsDialog dialog {DeductionChoice()};
    QVERIFY2(Status(dialog).isEmpty(), qPrintable(Status(dialog)));
    // The check-box pictures travel with the dialog's library.
    QVERIFY(QFile::exists(QStringLiteral(":/deduction/check-on.svg")));
    QVERIFY(QFile::exists(QStringLiteral(":/deduction/check-off.svg")));
    QVERIFY(!Check(dialog, "housing_loan.selected")->isChecked());
    QVERIFY(Check(dialog, "housing_rent.selected")->isChecked());
    QVERIFY(Check(dialog, "elderly.only_child")->isChecked());
    QVERIFY(Edit(dialog, "elderly.amount")->isReadOnly());
    QCOMPARE(Edit(dialog, "elderly.amount")->text(), QStringLiteral("3000"));
    QCOMPARE(Edit(dialog, "supplements.annuity_amount")->text(), QStringLiteral("500"));
    // The expected total is computed from the same rules and default state, not fixed as a number,
    // so it follows the rules file. Cents become yuan with two decimals: 123456 would show as
    // 1234.56.
    const DeductionAmounts expected = ComputeMonthlyDeduction(LoadDeductionRules(), DefaultDeductionState());
    QVERIFY(expected.ok);
    QCOMPARE(Total(dialog), QString::number(expected.averageMonthlyCents / 100.0, 'f', 2));
    QCOMPARE(Edit(dialog, "baby_display")->text(), QStringLiteral("2000"));
    QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("deduction_housing_rent_tier"))->currentIndex(), 0);
}

// Rent is selected at the start. Choosing the loan has to clear rent both in its check box and in
// State(), and choosing rent does the reverse. Once the loan is cleared, its "shared" option is
// disabled as well.
void DeductionItemsDialogTest::HousingExclusive()
{
    DeductionItemsDialog dialog {DeductionChoice()};
    Check(dialog, "housing_loan.selected")->click();
    QVERIFY(Check(dialog, "housing_loan.selected")->isChecked());
    QVERIFY(!Check(dialog, "housing_rent.selected")->isChecked());
    QVERIFY(
        !dialog.State().value(QStringLiteral("housing_rent")).toObject().value(QStringLiteral("selected")).toBool());
    Check(dialog, "housing_rent.selected")->click();
    QVERIFY(!Check(dialog, "housing_loan.selected")->isChecked());
    QVERIFY(
        !dialog.State().value(QStringLiteral("housing_loan")).toObject().value(QStringLiteral("selected")).toBool());
    QVERIFY(!dialog.findChild<QCheckBox *>(QStringLiteral("deduction_housing_loan.shared"))->isEnabled());
}

// The field shows a fixed 3000 while the only-child box is ticked, but the typed amount is kept
// behind it. Unticking shows 0, and 1200 is typed. Ticking again shows 3000 while State() still
// holds "1200", and the last untick brings 1200 back.
void DeductionItemsDialogTest::OnlyChildToggle()
{
    DeductionItemsDialog dialog {DeductionChoice()};
    Check(dialog, "elderly.only_child")->click();
    QLineEdit *amount = Edit(dialog, "elderly.amount");
    QCOMPARE(amount->text(), QStringLiteral("0"));
    QVERIFY(!amount->isReadOnly());
    amount->setText(QStringLiteral("1200"));
    Check(dialog, "elderly.only_child")->click();
    QCOMPARE(amount->text(), QStringLiteral("3000"));
    QCOMPARE(dialog.State().value(QStringLiteral("elderly")).toObject().value(QStringLiteral("amount")).toString(),
             QStringLiteral("1200"));
    Check(dialog, "elderly.only_child")->click();
    QCOMPARE(amount->text(), QStringLiteral("1200"));
}

void DeductionItemsDialogTest::AmountFields()
{
    DeductionItemsDialog dialog {DeductionChoice()};
    Edit(dialog, "medical.annual_amount")->setText(QStringLiteral("20000"));
    QVERIFY(Total(dialog) != QStringLiteral("—"));
    Edit(dialog, "medical.annual_amount")->clear();
    // isNull() is false for a missing key, so the cleared field has to be present in the state
    // with a null value. An empty medical amount is valid and the total stays available.
    QVERIFY(dialog.State().value(QStringLiteral("medical")).toObject().value(QStringLiteral("annual_amount")).isNull());
    QVERIFY(Total(dialog) != QStringLiteral("—"));
    // 200 is the highest amount accepted here: 201 replaces the total with a dash and sets the
    // error status, and 200 restores the total.
    Edit(dialog, "supplements.health_insurance_amount")->setText(QStringLiteral("201"));
    QCOMPARE(Total(dialog), QStringLiteral("—"));
    QCOMPARE(Status(dialog), kInvalid);
    Edit(dialog, "supplements.health_insurance_amount")->setText(QStringLiteral("200"));
    QVERIFY(Total(dialog) != QStringLiteral("—"));
    // An empty amount is invalid even in an item that is not selected.
    Check(dialog, "supplements.selected")->click();
    QVERIFY(!Edit(dialog, "supplements.annuity_amount")->isEnabled());
    Edit(dialog, "supplements.annuity_amount")->clear();
    QCOMPARE(Total(dialog), QStringLiteral("—"));
}

void DeductionItemsDialogTest::ConfirmsAfterEligibilityQuestion()
{
    DeductionItemsDialog dialog {DeductionChoice()};
    dialog.show();
    // Answering No has to leave the dialog open and the choice unconfirmed, so the same dialog can
    // be confirmed again below.
    AnswerNextQuestion(QMessageBox::No);
    dialog.ConfirmClicked();
    QVERIFY(!dialog.Choice().confirmed);
    QVERIFY(dialog.isVisible());
    AnswerNextQuestion(QMessageBox::Yes);
    dialog.ConfirmClicked();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const DeductionChoice choice = dialog.Choice();
    QVERIFY(choice.confirmed && choice.eligibilityReviewed);
    QVERIFY(choice.MatchesCurrentRules());
    // The amounts stored in the choice have to match a fresh calculation from the rules and state
    // stored beside them.
    QCOMPARE(choice.amounts.averageMonthlyCents,
             ComputeMonthlyDeduction(choice.rules, choice.state).averageMonthlyCents);

    // Reopening a confirmed choice shows its own state.
    DeductionChoice changed = choice;
    // QJsonObject hands out nested objects as copies, so the changed section has to be inserted
    // back into the state.
    QJsonObject elderly = changed.state.value(QStringLiteral("elderly")).toObject();
    elderly.insert(QStringLiteral("only_child"), false);
    elderly.insert(QStringLiteral("amount"), QStringLiteral("800"));
    changed.state.insert(QStringLiteral("elderly"), elderly);
    DeductionItemsDialog again(changed);
    QCOMPARE(Edit(again, "elderly.amount")->text(), QStringLiteral("800"));
    QVERIFY(!Check(again, "elderly.only_child")->isChecked());
}

// The status names only the file, not its directory. The total is empty here, unlike the dash
// shown for invalid input. No answer is queued before ConfirmClicked, because without usable rules
// it must not get as far as the question.
void DeductionItemsDialogTest::UnusableRules()
{
    ScopedEnvironment environment;
    environment.Set("QRX_DEDUCTION_RULES_DATA", QByteArray("/nonexistent/absent.json"));
    DeductionItemsDialog dialog {DeductionChoice()};
    QCOMPARE(Status(dialog), QStringLiteral("无法读取扣除项规则：absent.json"));
    QVERIFY(Total(dialog).isEmpty());
    dialog.ConfirmClicked();
    QVERIFY(!dialog.Choice().confirmed);
}

QTEST_MAIN(DeductionItemsDialogTest)
#include "deduction_items_dialog_test.moc"
