#include "smarttax/panels/salaries/widgets/monthly_salary_dialog.h"

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using namespace smarttax;

class MonthlySalaryDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void annualRemainderInLastMonth();
    void monthlyBasisRows();
    void notesForYearlyDeductions();
    void failureGivesMessage();
};

void MonthlySalaryDialogTest::annualRemainderInLastMonth()
{
    SalaryWageRequest request;
    request.salary = 10000001;
    request.social = 50000;
    request.fund = 30000;
    const SalaryWageResult result = MeasureSalaryTax(request);
    QVERIFY(result.ok);
    QWidget parent;
    QString message;
    QPointer<QDialog> dialog = CreateMonthlySalaryDialog(result, &parent, &message);
    QVERIFY(dialog);
    QCOMPARE(dialog->objectName(), QStringLiteral("salaryMonthlyDialog"));
    auto table = dialog->findChild<QTableWidget *>(QStringLiteral("salaryMonthlyTable"));
    QCOMPARE(table->rowCount(), 12);
    QCOMPARE(table->columnCount(), 8);
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("8333.33"));
    QCOMPARE(table->item(10, 1)->text(), QStringLiteral("8333.33"));
    QCOMPARE(table->item(11, 0)->text(), QStringLiteral("12"));
    QCOMPARE(table->item(11, 1)->text(), QStringLiteral("8333.38"));
    QCOMPARE(table->item(5, 2)->text(), QStringLiteral("500.00"));
    QCOMPARE(table->item(5, 3)->text(), QStringLiteral("300.00"));
    const QString totals = dialog->findChild<QLabel *>(QStringLiteral("salaryMonthlyTotals"))->text();
    QVERIFY2(totals.startsWith(QStringLiteral("工资合计：100000.01 元")), qPrintable(totals));
    // The year's withholding equals the annual measurement here (no yearly-only deductions).
    QCOMPARE(table->item(11, 6)->text(), CentsText(result.tax));
    QCOMPARE(dialog->findChildren<QLabel *>().size(), 2);

    dialog->findChild<QPushButton *>(QStringLiteral("salaryMonthlyClose"))->click();
    QTRY_VERIFY(dialog.isNull());
}

void MonthlySalaryDialogTest::monthlyBasisRows()
{
    SalaryWageRequest request;
    request.annualBasis = false;
    request.months = 10;
    request.salary = 800000;
    const SalaryWageResult result = MeasureSalaryTax(request);
    QWidget parent;
    QDialog *dialog = CreateMonthlySalaryDialog(result, &parent, nullptr);
    QVERIFY(dialog);
    auto table = dialog->findChild<QTableWidget *>(QStringLiteral("salaryMonthlyTable"));
    QCOMPARE(table->rowCount(), 10);
    for (int row = 0; row < 10; ++row)
        QCOMPARE(table->item(row, 1)->text(), QStringLiteral("8000.00"));
}

void MonthlySalaryDialogTest::notesForYearlyDeductions()
{
    SalaryWageResult result;
    result.ok = true;
    result.gross = 12000000;
    result.certificate = 360000;
    result.medical = true;
    QWidget parent;
    QDialog *dialog = CreateMonthlySalaryDialog(result, &parent, nullptr);
    QVERIFY(dialog);
    const QList<QLabel *> labels = dialog->findChildren<QLabel *>();
    QCOMPARE(labels.size(), 4);
    QVERIFY(labels.at(1)->text().startsWith(QStringLiteral("本方案有年度一次性证书扣除")));
    QVERIFY(labels.at(2)->text().startsWith(QStringLiteral("本方案含年度大病医疗扣除")));
}

void MonthlySalaryDialogTest::failureGivesMessage()
{
    SalaryWageResult result;
    result.ok = true;
    result.gross = 12000000;
    result.social = -1;
    QWidget parent;
    QString message;
    QVERIFY(!CreateMonthlySalaryDialog(result, &parent, &message));
    QVERIFY(!message.isEmpty());
    QVERIFY(parent.findChildren<QDialog *>().isEmpty());
}

QTEST_MAIN(MonthlySalaryDialogTest)
#include "monthly_salary_dialog_test.moc"
