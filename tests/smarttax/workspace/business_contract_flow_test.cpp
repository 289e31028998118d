// The smart-tax workspace calculates an invoice uplift, its contract button
// opens the business dialog, "一键生成合同" saves the DOCX, and python-docx
// reads the total and its capital numerals there.
#include "library/catalog/capital_numerals.h"
#include "smarttax/workspace/smart_tax_workspace.h"

#include "tests/support/outside_program.h"
#include "tests/support/scoped_environment.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

class BusinessContractFlowTest : public QObject
{
    Q_OBJECT
private slots:
    void UpliftContractFromTheResult();
};

void BusinessContractFlowTest::UpliftContractFromTheResult()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    ScopedEnvironment environment;
    environment.Set("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
    QCoreApplication::setOrganizationName(QStringLiteral("ContractFlowTest"));
    QCoreApplication::setApplicationName(QStringLiteral("business-contract-flow-test"));

    SmartTaxWorkspace workspace;
    QVERIFY(workspace.OpenScenario(QStringLiteral("invoice-uplift")));
    QPushButton contract(QStringLiteral("开票加点合同"), &workspace);
    workspace.BindDocumentButton(&contract, QStringLiteral("kpjdht"));
    QVERIFY(contract.property("documentAvailable").toBool());
    QVERIFY(!contract.isEnabled());   // needs a result
    for (QLineEdit *edit : workspace.findChildren<QLineEdit *>()) {
        if (edit->objectName().startsWith(QLatin1String("smartTaxInput_")) && edit->text().trimmed().isEmpty())
            edit->setText(QStringLiteral("10000"));
    }
    workspace.Calculate();
    QTRY_VERIFY(!workspace.IsCalculating());
    QVERIFY2(workspace.HaveDocumentValues(), qPrintable(workspace.LastInputError()));
    QVERIFY(contract.isEnabled());
    const QVariantMap values = workspace.DocumentValues();
    const double gross = values.value(QStringLiteral("gross")).toString().toDouble();
    const double uplift = values.value(QStringLiteral("uplift")).toString().toDouble();
    const QString total = QString::number(gross * (uplift / 100 + 1), 'f', 2);
    const QString capital = AmountInCapitalNumerals(total.toDouble());
    QVERIFY(!capital.isEmpty());

    const QString target = dir.filePath(QStringLiteral("开票加点销售合同.docx"));
    QString status;
    bool answered = false;
    QTimer::singleShot(0, [&]() {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QStringLiteral("businessContract_kpjdht"));
        dialog->findChild<QLineEdit *>(QStringLiteral("contractClientName"))->setText(QStringLiteral("流程客户"));
        dialog->findChild<QLineEdit *>(QStringLiteral("a_name"))->setText(QStringLiteral("销售方有限公司"));
        dialog->findChild<QLineEdit *>(QStringLiteral("b_name"))->setText(QStringLiteral("购买方有限公司"));
        QTimer::singleShot(0, [&]() {
            auto *files = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            QVERIFY(files);
            files->setDirectory(dir.path());
            files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(QFileInfo(target).fileName());
            static_cast<QDialog *>(files)->accept();
        });
        dialog->findChild<QPushButton *>(QStringLiteral("businessContractGenerate"))->click();
        status = dialog->findChild<QLabel *>(QStringLiteral("contractStatus"))->text();
        answered = true;
        dialog->reject();
    });
    contract.click();
    QVERIFY(answered);
    QVERIFY2(status.isEmpty(), qPrintable(status));
    QVERIFY(QFileInfo(target).size() > 0);

    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys, docx\nd = docx.Document(sys.argv[1])\n"
                                 "t = [p.text for p in d.paragraphs]\n"
                                 "for table in d.tables:\n"
                                 "    for row in table.rows:\n"
                                 "        for cell in row.cells:\n"
                                 "            t += [p.text for p in cell.paragraphs]\n"
                                 "sys.stdout.write('\\n'.join(t))\n"),
                  target});
    QVERIFY(WaitForOutsideProgram(python));
    QCOMPARE(python.exitCode(), 0);
    const QString text = QString::fromUtf8(python.readAllStandardOutput());
    QVERIFY2(text.contains(total), qPrintable(total + QLatin1Char('\n') + text));
    QVERIFY2(text.contains(capital), qPrintable(capital));
    QVERIFY(text.contains(QStringLiteral("购买方有限公司")));
    // The dialog remembered the client for the workspace.
    QCOMPARE(workspace.property("contractClientId").toString().size(), 36);
}

QTEST_MAIN(BusinessContractFlowTest)
#include "business_contract_flow_test.moc"
