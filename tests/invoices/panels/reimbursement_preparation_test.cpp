/*
 * Exercises the three steps that prepare a reimbursement: building the warning notice, choosing
 * the company and editing the form. The notice is a plain function call compared with expected
 * text. The other two can open a modal dialog that blocks the caller, so those tests arm
 * WhenModalShown first, and its callback plays the user from inside the dialog's own event loop.
 * Callbacks pass what they saw back through locals captured by reference, which are checked after
 * the call returns. Each callback has to close its dialog, or the call under test does not return.
 */
#include "invoices/panels/reimbursement_preparation.h"

#include "modal_driver.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

class ReimbursementPreparationTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs private slots as tests; a slot ending in _data supplies the rows for the test
    // of the same name.
    void Notice_data();
    void Notice();
    void CompanyWithoutDialog();
    void CompanyDialog_data();
    void CompanyDialog();
    void FormDefaultsAndWrite();
    void FormCancelled();
};

namespace {

// Only the hash sits at the top level; the other values are nested under "fields".
QJsonObject Record(const QString &buyer, const QString &taxId, const QString &sha, const QString &code,
                   const QString &number)
{
    return QJsonObject {{"sha256", sha},
                        {"fields", QJsonObject {{"buyer", buyer}, {"buyerId", taxId}, {"code", code}, {"number", number}}}};
}

}   // namespace

void ReimbursementPreparationTest::Notice_data()
{
    QTest::addColumn<QJsonArray>("records");
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("taxId");
    QTest::addColumn<bool>("reimbursed");
    QTest::addColumn<QString>("notice");
    const QString tail = QStringLiteral("。继续生成将全部计入报销金额。若需排除，请返回列表移除相应票据。");
    // An inner space in the name and a lower-case tax id still count as the same buyer, so the
    // notice stays empty.
    QTest::newRow("one buyer, nothing to say")
        << QJsonArray {Record("甲公司", "X1", "a", "", "1"), Record("甲 公司", "x1", "b", "", "2")} << "甲公司" << "X1"
        << false << "";
    QTest::newRow("only the reimbursed mark") << QJsonArray {Record("甲公司", "X1", "a", "", "1")} << "甲公司" << "X1" << true
                                              << QStringLiteral("本次共 1 张，本批已标记为已报销") + tail;
    // A buyer of only spaces counts as unrecognised, and is not also reported as another buyer.
    QTest::newRow("no buyer recognised")
        << QJsonArray {Record("", "", "a", "", "1"), Record(" ", "", "b", "", "2")} << "手填公司" << "" << false
        << QStringLiteral("本次共 2 张，购买方未识别 2 张") + tail;
    // With X1 chosen, both X2 and the empty tax id count as other buyers, giving 2.
    QTest::newRow("same name, another tax id")
        << QJsonArray {Record("甲公司", "X1", "a", "", "1"), Record("甲公司", "X2", "b", "", "2"), Record("甲公司", "", "c", "", "3")}
        << "甲公司" << "X1" << false << QStringLiteral("本次共 3 张，其他购买方 2 张") + tail;
    // Records 2, 3 and 6 repeat an earlier hash or number. Record 6 matches on both but counts
    // once, so the total is 3; the empty numbers of records 4 and 5 do not match each other.
    QTest::newRow("same file twice, same number twice, empty numbers")
        << QJsonArray {Record("甲公司", "X1", "a", "", "1"), Record("甲公司", "X1", "a", "", "9"),
                       Record("甲公司", "X1", "c", "", "1"), Record("甲公司", "X1", "d", "", ""),
                       Record("甲公司", "X1", "e", "", ""), Record("甲公司", "X1", "a", "", "1")}
        << "甲公司" << "X1" << false << QStringLiteral("本次共 6 张，疑似重复 3 张") + tail;
    // Fixes the order of the parts. The second record counts twice, as unrecognised and as a
    // duplicate of hash "a".
    QTest::newRow("everything") << QJsonArray {Record("乙公司", "Y", "a", "", "1"), Record("", "", "a", "", "")} << "甲公司"
                                << "" << true
                                << QStringLiteral("本次共 2 张，其他购买方 1 张，购买方未识别 1 张，疑似重复 1 张，本批已标记为已报销") + tail;
}

void ReimbursementPreparationTest::Notice()
{
    QFETCH(QJsonArray, records);
    QFETCH(QString, company);
    QFETCH(QString, taxId);
    QFETCH(bool, reimbursed);
    QFETCH(QString, notice);
    QCOMPARE(BuildReimbursementNotice(records, company, taxId, reimbursed), notice);
}

void ReimbursementPreparationTest::CompanyWithoutDialog()
{
    QString company = QStringLiteral("手填");
    int index = 5;
    // No choices still succeeds: the typed company stays and the index is overwritten with -1. No
    // callback is armed here, so a dialog would hang the test.
    QVERIFY(ChooseReimbursementCompany(nullptr, {}, {}, company, &index));
    QCOMPARE(company, QStringLiteral("手填"));
    QCOMPARE(index, -1);
    QVERIFY(ChooseReimbursementCompany(nullptr, {"甲公司"}, {"甲公司"}, company, &index));
    QCOMPARE(company, QStringLiteral("甲公司"));
    QCOMPARE(index, 0);
}

void ReimbursementPreparationTest::CompanyDialog_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("company");
    QTest::addColumn<int>("index");
    QTest::newRow("choose the second") << "choose" << true << "甲公司" << 1;
    QTest::newRow("double-click") << "double" << true << "甲公司" << 1;
    // Cancelling keeps the company passed in but still resets the index to -1.
    QTest::newRow("cancel") << "cancel" << false << "手填" << -1;
}

void ReimbursementPreparationTest::CompanyDialog()
{
    QFETCH(QString, how);
    QFETCH(bool, result);
    QFETCH(QString, company);
    QFETCH(int, index);
    QString chosen = QStringLiteral("手填");
    // Differs from every expected index, so an index left unwritten fails.
    int chosenIndex = 7;
    bool chooseWasDisabled = false;
    QString shown;
    WhenModalShown([&](QDialog *dialog) {
        QCOMPARE(dialog->objectName(), QStringLiteral("invoiceBatchCompanyDialog"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("请选择报销企业主体"));
        auto *table = dialog->findChild<QTableWidget *>(QStringLiteral("invoiceBatchCompanyTable"));
        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        QPushButton *choose = buttons->button(QDialogButtonBox::Ok);
        // Must be read before selectRow, because selecting a row enables the button.
        chooseWasDisabled = !choose->isEnabled();
        shown = table->item(1, 0)->text();
        if (how == QLatin1String("cancel")) {
            dialog->reject();
            return;
        }
        table->selectRow(1);
        // The signal is emitted directly, so no mouse position is needed.
        if (how == QLatin1String("double"))
            emit table->cellDoubleClicked(1, 0);
        else
            choose->click();
    });
    // Both names are equal; only the label and the returned index tell the rows apart.
    QCOMPARE(ChooseReimbursementCompany(nullptr, {"甲公司", "甲公司"},
                                        {"甲公司（税号：X1）", "甲公司（税号：未识别）"}, chosen, &chosenIndex),
             result);
    QVERIFY(chooseWasDisabled);
    QCOMPARE(shown, QStringLiteral("甲公司（税号：未识别）"));
    QCOMPARE(chosen, company);
    QCOMPARE(chosenIndex, index);
}

void ReimbursementPreparationTest::FormDefaultsAndWrite()
{
    // The numeric company must show as empty text, and "format" has no field here yet must
    // survive.
    QJsonObject form {{"format", "pdf"}, {"company", 5}};
    QString date;
    WhenModalShown([&](QDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("报销单信息设置"));
        date = dialog->findChild<QLineEdit *>("invoiceReimbursementForm_date")->text();
        QCOMPARE(dialog->findChild<QLineEdit *>("invoiceReimbursementForm_company")->text(), QString());
        QCOMPARE(dialog->findChild<QLineEdit *>("invoiceReimbursementForm_reason")->maxLength(), 500);
        dialog->findChild<QLineEdit *>("invoiceReimbursementForm_person")->setText(QStringLiteral("  张三 "));
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    QVERIFY(EditReimbursementForm(nullptr, form));
    QCOMPARE(date, QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    QCOMPARE(form.value("person").toString(), QStringLiteral("张三"));
    QCOMPARE(form.value("date").toString(), date);
    QCOMPARE(form.value("format").toString(), QStringLiteral("pdf"));   // other keys stay
    // Untouched fields are written as strings too, including the company that began as 5. The key
    // is the failure message.
    for (const char *key : {"company", "person", "department", "date", "reason", "bank", "account", "approved"})
        QVERIFY2(form.value(QLatin1String(key)).isString(), key);
}

void ReimbursementPreparationTest::FormCancelled()
{
    QJsonObject form {{"person", "李四"}};
    // Edits before rejecting, to prove that neither the typed name nor a default date reaches the
    // form.
    WhenModalShown([](QDialog *dialog) {
        dialog->findChild<QLineEdit *>("invoiceReimbursementForm_person")->setText(QStringLiteral("王五"));
        dialog->reject();
    });
    QVERIFY(!EditReimbursementForm(nullptr, form));
    QCOMPARE(form, (QJsonObject {{"person", "李四"}}));
}

QTEST_MAIN(ReimbursementPreparationTest)
#include "reimbursement_preparation_test.moc"
