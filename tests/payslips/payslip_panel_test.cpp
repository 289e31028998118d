/*
 * Drives the payslip page as its user does: a sheet is imported, its rows are reviewed, and the
 * batch is confirmed, sent, retried or closed. Dialogs and boxes block the call that opens them,
 * so each helper arms a timer first and the timer answers from within the nested event loop. Each
 * test gets its own relay, client, service and page, while the workbooks and the runtime folder
 * are made once. Results are read from the table, the status line, the confirmation text and the
 * relay's ledger.
 */
#include "payslips/payslip_mail_editor.h"
#include "payslips/payroll_sheet.h"
#include "payslips/payslip_panel.h"
#include "payslips/payslip_task_view.h"
#include "payslips/service/payslip_account_service.h"
#include "tests/payslips/payroll_relay_process.h"
#include "tests/support/desktop_opener.h"
#include "tests/support/outside_program.h"
#include "update/account/account_client.h"

#include <QApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QRadioButton>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QDialog>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

// The real page against the test relay, with the workbook script run by the
// system's Python and this build's spreadsheet worker.

namespace {

// The relay is started with this token and the client sends it, so both sides have to use the same
// constant.
const QByteArray kToken = "panel-test-token-77aa";

// Clicks the button with the text in the first modal box named so, as soon
// as it shows; gives up after a while.
QString g_lastBoxText;   // text and details of the last box answered

// Arm this before the click that opens the box, as that click does not return while the box is
// open. The flag is shared because the timer can outlive the caller. Where no such box comes, the
// timer just ends and the flag stays false.
void AnswerBox(const QString &objectName, const QString &buttonText, std::shared_ptr<bool> answered)
{
    auto *timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, objectName, buttonText, answered, tries] {
        QWidget *modal = QApplication::activeModalWidget();
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (box && box->objectName() == objectName) {
            for (QAbstractButton *button : box->buttons())
                if (button->text() == buttonText) {
                    *answered = true;
                    // The text is copied before the click, since the click can close the box and
                    // take its contents along. The separator keeps the main text at the start and
                    // the details at the end, which the tests check with startsWith and endsWith.
                    g_lastBoxText = box->text() + QStringLiteral("\n=====\n") + box->detailedText();
                    timer->deleteLater();
                    button->click();
                    return;
                }
        }
        // 3000 ticks of 10 ms give up after about 30 seconds.
        if (++*tries > 3000)
            timer->deleteLater();
    });
    timer->start(10);
}

} // namespace

class PayslipPanelTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void FromTheFileDialogToAClosedBatch();
    void RefusedSubmissionIsShownOnThePage();
    void KilledMidUploadFinishedByAFreshPage();
    void ReviewFlagsRows();
    void ImportsAccountantsSheets_data();
    void ImportsAccountantsSheets();
    void SendsThePeopleOfAnAccountantsSheet_data();
    void SendsThePeopleOfAnAccountantsSheet();
    void ImportsASheetWithoutIndexColumn_data();
    void ImportsASheetWithoutIndexColumn();
    void RowLabelsAreNobody_data();
    void RowLabelsAreNobody();
    void ReviewedRowsMakeTheRequest();
    void TwoNameColumnsAskWhichOne_data();
    void TwoNameColumnsAskWhichOne();
    void TwoNameColumnsTakeTheFirst_data();
    void TwoNameColumnsTakeTheFirst();
    void NumbersThatLostDigitsAreHeldBack_data();
    void NumbersThatLostDigitsAreHeldBack();
    void NumbersThatLostDigitsInHiddenColumns();
    void HeadingsNamedByTheirPath_data();
    void HeadingsNamedByTheirPath();
    void RepeatedHeadingsAreNobody();
    void HeadingsWordedOtherwiseAreNobody_data();
    void HeadingsWordedOtherwiseAreNobody();
    void UnreadSheetsAreNamed();
    void WhatIsNoPayIsNamed_data();
    void WhatIsNoPayIsNamed();
    void MailColumnUnderItsUsualTitles_data();
    void MailColumnUnderItsUsualTitles();
    void BilingualTitlesAndNamedAddresses_data();
    void BilingualTitlesAndNamedAddresses();
    void ColumnsDialogSetsOrderAndAttachment();
    void HiddenColumnsStayOutOfThePayslips_data();
    void HiddenColumnsStayOutOfThePayslips();
    void HiddenColumnCanBeAdded();
    void WrongWorkerOutputIsRefused();
    void BrokenFileIsToldAsBroken_data();
    void BrokenFileIsToldAsBroken();
    void ExportPreviewAndSender();
    void RecoveredBatchCheckedAgainstItsSheetThenRetried();
    void ClearingLeavesAnEmptyTable();

private:
    void NewPage();
    void LoadThroughDialog(const QString &path);
    void LoadFile(const QString &path);
    void SendAndConfirm();
    // Rejects the recipient columns dialog whenever it shows; true once it did.
    std::shared_ptr<bool> RefuseColumnsDialog();

    // The workbooks and the runtime folder are filled once in initTestCase and shared by the
    // tests, which only read them.
    QTemporaryDir m_files;
    QTemporaryDir m_runtime;
    std::unique_ptr<PayrollRelayProcess> m_relay;
    // The service keeps its records in this folder. NewPage leaves it in place, so a fresh page
    // finds the batch of the page before it, while init starts each test with an empty one.
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<QTemporaryDir> m_local;
    // The service and the page hold plain pointers to the client. It is declared before them, so
    // it is also destroyed after them.
    std::unique_ptr<AccountClient> m_client;
    std::unique_ptr<PayslipAccountService> m_service;
    std::unique_ptr<PayslipPanel> m_panel;
};

// Makes the workbooks with the Python script and lays out a runtime folder in which the
// interpreter and the spreadsheet worker are links to the system's Python and this build's
// program. If the maker fails, no test has a file to load, so its exit code is checked here.
void PayslipPanelTest::initTestCase()
{
    QProcess maker;
    maker.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral(QRX_TEST_SOURCE_DIR "/make_payslip_workbooks.py"), m_files.path()});
    QVERIFY(WaitForOutsideProgram(maker));
    QCOMPARE(maker.exitCode(), 0);
    QVERIFY(QDir().mkpath(m_runtime.filePath("runtime/python")));
    QVERIFY(QFile::link(QStringLiteral("/usr/bin/python3"), m_runtime.filePath("runtime/python/python")));
    QVERIFY(QFile::link(QStringLiteral(QRX_BIN_DIR "/sheetlynx"), m_runtime.filePath("sheetlynx")));
    // The page finds its runtime through this variable. WrongWorkerOutputIsRefused points it
    // elsewhere for a while and puts this value back.
    qputenv("QRX_PAYSLIP_RUNTIME", QFile::encodeName(m_runtime.path()));
}

// Builds the chain from the bottom up: the relay, then the certificate and folders in the
// environment, then the client with the relay's address, and the page last. The address holds the
// port, which is known only after Start.
void PayslipPanelTest::init()
{
    m_relay = std::make_unique<PayrollRelayProcess>();
    QString error;
    QVERIFY2(m_relay->Start(kToken, &error), qPrintable(error));
    // Each relay has its own folder and so its own authority file. The path must be in the
    // environment before the client makes its first connection, or the relay's certificate would
    // not be accepted.
    qputenv("SSL_CERT_FILE", QFile::encodeName(m_relay->CaFile()));
    m_local = std::make_unique<QTemporaryDir>();
    m_data = std::make_unique<QTemporaryDir>();
    // A fresh folder for each test, so that nothing stored under it carries over to the next.
    qputenv("LOCALAPPDATA", QFile::encodeName(m_local->path()));
    m_client = std::make_unique<AccountClient>(QUrl(m_relay->BaseUrl()), kToken,
                                               QJsonObject{{"account_id", "acct-1"}}, 600000);
    NewPage();
}

// Takes things down in the reverse order of their use: the page points to the service and the
// client, the service to the client, and the relay stays up until nobody can call it. Resetting an
// empty pointer does nothing, so this also works after an init that stopped early.
void PayslipPanelTest::cleanup()
{
    m_panel.reset();
    m_service.reset();
    m_client.reset();
    m_relay.reset();
}

// Stands for a restart of the program: the page and service are new, while the client, the relay
// and the data folder stay. The page goes before the service because it holds a pointer to it.
void PayslipPanelTest::NewPage()
{
    m_panel.reset();
    m_service.reset();
    m_service = std::make_unique<PayslipAccountService>(m_client.get(), QUrl(m_relay->BaseUrl()), m_data->path());
    m_panel = std::make_unique<PayslipPanel>();
    // The task view polls every 50 ms here, so that the waits for a batch's progress stay short.
    m_panel->findChild<QTimer *>("payslipTaskPoll")->setInterval(50);
    m_panel->resize(1000, 800);
    m_panel->show();
    m_panel->SetSession(m_client.get());
    m_panel->SetService(m_service.get());
    // Returns once the service has been found available and the view has finished looking for an
    // earlier batch. Tests can then rely on a settled page.
    QTRY_VERIFY_WITH_TIMEOUT(m_panel->ServiceAvailable(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_panel->TaskView()->IsBusy(), 30000);
}

static void AnswerFileDialog(const QString &path)
{
    // The dialog may still be reading its folder: choose again on every
    // tick until it has closed.
    auto *timer = new QTimer;
    // Tells "not open yet" from "closed again". Without it the first tick before the dialog shows
    // would end the timer, and the dialog would wait for an answer that never comes.
    auto seen = std::make_shared<bool>(false);
    QObject::connect(timer, &QTimer::timeout, [timer, path, seen] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QFileDialog *>(widget);
            if (dialog && dialog->isVisible()) {
                *seen = true;
                dialog->selectFile(path);
                // The path is also typed into the name field of Qt's own file dialog, because
                // selecting a file has no effect while its folder is still being read.
                if (auto *name = dialog->findChild<QLineEdit *>("fileNameEdit"))
                    name->setText(path);
                // Queued, so that the handler has returned before the dialog closes.
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
                return;
            }
        }
        if (*seen)
            timer->deleteLater();
    });
    timer->start(50);
}

// Imports by the button, as a user does. The answer is armed first because the click stays inside
// the file dialog. A failed wait returns from this helper alone and the calling test runs on,
// which is why several callers look at currentTestFailed afterwards.
void PayslipPanelTest::LoadThroughDialog(const QString &path)
{
    AnswerFileDialog(path);
    m_panel->findChild<QPushButton *>("payslipImport")->click();
    QTRY_VERIFY2_WITH_TIMEOUT(!m_panel->WorkerRunning() && m_panel->findChild<QTableWidget *>("payslipTable")->rowCount() > 0,
                              qPrintable(m_panel->findChild<QLabel *>("payslipStatus")->text()), 20000);
}

// Loads without the file dialog. The replace question comes only where the page already has
// something to replace, so the flag is not checked. Waiting for rows means this helper suits just
// the files that are expected to import.
void PayslipPanelTest::LoadFile(const QString &path)
{
    auto answered = std::make_shared<bool>(false);
    AnswerBox("payslipReplacePrompt", QStringLiteral("&Yes"), answered);
    m_panel->Load(path);
    QTRY_VERIFY2_WITH_TIMEOUT(!m_panel->WorkerRunning() && m_panel->findChild<QTableWidget *>("payslipTable")->rowCount() > 0,
                              qPrintable(m_panel->findChild<QLabel *>("payslipStatus")->text()), 60000);
}

// Returns when the confirmation has been answered, not when the mails are out; callers wait on the
// task view for that. Afterwards g_lastBoxText holds the confirmation with its details.
void PayslipPanelTest::SendAndConfirm()
{
    QPushButton *send = m_panel->findChild<QPushButton *>("payslipSend");
    // The button may stay off until the service and the sheet are both ready, so it is waited for
    // before the click.
    QTRY_VERIFY_WITH_TIMEOUT(send->isEnabled(), 30000);
    auto answered = std::make_shared<bool>(false);
    AnswerBox("payslipSendConfirmation", QStringLiteral("确认发送"), answered);
    send->click();
    QTRY_VERIFY_WITH_TIMEOUT(*answered, 60000);
}

std::shared_ptr<bool> PayslipPanelTest::RefuseColumnsDialog()
{
    auto asked = std::make_shared<bool>(false);
    // The timer belongs to the page and ends with it, so it watches for the whole test. The dialog
    // is rejected and not left alone, because an open dialog would block the import until the
    // timeout hides the real reason.
    auto *timer = new QTimer(m_panel.get());
    QObject::connect(timer, &QTimer::timeout, [asked] {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (widget->isVisible() && widget->objectName() == QLatin1String("payslipRecipientColumnsDialog")) {
                *asked = true;
                QMetaObject::invokeMethod(widget, "reject", Qt::QueuedConnection);
            }
    });
    timer->start(50);
    return asked;
}

void PayslipPanelTest::FromTheFileDialogToAClosedBatch()
{
    // The hint before any import shows that the service was reached and that the sheet is what is
    // missing.
    QCOMPARE(m_panel->findChild<QLabel *>("payslipSendHint")->text(), QStringLiteral("发送服务可用，请先导入工资表。"));
    LoadThroughDialog(m_files.filePath("payroll.xlsx"));
    QTableWidget *table = m_panel->findChild<QTableWidget *>("payslipTable");
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(0, 4)->text(), QStringLiteral("可发送"));
    // Two people and six columns: the count of columns is of those attached to the payslip, not of
    // the page's own six in front of them.
    QCOMPARE(m_panel->findChild<QLabel *>("payslipStatus")->text(), QStringLiteral("共2人，可发送2人，附件包含6列。"));

    SendAndConfirm();
    // The main text comes first in the recorded text, so startsWith checks the sender's lines; an
    // unfilled display name shows as an empty value.
    QVERIFY(g_lastBoxText.startsWith(QStringLiteral("实际发件邮箱：payroll@relay.invalid\n发件显示名称：\n")));
    QVERIFY(g_lastBoxText.contains(QStringLiteral("发送2人，排除0人\n附件字段：姓名、邮箱、工号、实发、比例、发薪日\n")));
    // The second employee is table row 1 but sheet row 4. The details name the row of the sheet,
    // which is what the user can look up.
    QVERIFY(g_lastBoxText.contains(QStringLiteral("来源行：4\n员工：李四\n收件人：li@example.com\n")));
    QVERIFY(g_lastBoxText.contains(QStringLiteral("实发：7.00")));
    QVERIFY(g_lastBoxText.endsWith(QStringLiteral("排除记录：\n本批没有排除记录。")));
    PayslipTaskView *view = m_panel->TaskView();
    // A task must exist, the view must have no action running and the batch must be complete. Any
    // one of these alone could hold before the sending has begun.
    QTRY_VERIFY_WITH_TIMEOUT(view->HasTask() && !view->IsBusy() && view->State().value("complete").toBool(), 60000);
    QCOMPARE(m_relay->Ledger().size(), 2);
    QCOMPARE(table->item(0, 5)->text(), QStringLiteral("已提交邮箱服务"));
    QVERIFY(m_panel->findChild<QLabel *>("payslipTaskSummary")->text().startsWith(QStringLiteral("本批2人：")));
    // Sending stays off while a finished batch is still open, so that it cannot be sent again by
    // one more click.
    QVERIFY(!m_panel->findChild<QPushButton *>("payslipSend")->isEnabled());

    auto answered = std::make_shared<bool>(false);
    // The Yes button may be labelled with or without its mnemonic mark, so one answerer waits for
    // each spelling. Both set the same flag.
    AnswerBox("payslipTaskCloseConfirmation", QStringLiteral("&Yes"), answered);
    AnswerBox("payslipTaskCloseConfirmation", QStringLiteral("Yes"), answered);
    QPushButton *close = m_panel->findChild<QPushButton *>("payslipTaskClose");
    QVERIFY(close->isEnabled());
    close->click();
    // Closing removes the task, after which the summary stays visible with its closing words and
    // sending is open again for the next batch.
    QTRY_VERIFY_WITH_TIMEOUT(!view->HasTask() && !view->IsBusy(), 30000);
    QCOMPARE(m_panel->findChild<QLabel *>("payslipTaskSummary")->text(), QStringLiteral("本批记录已关闭，可以处理下一批。"));
    QVERIFY(m_panel->findChild<QLabel *>("payslipTaskSummary")->isVisible());
    QVERIFY(m_panel->findChild<QPushButton *>("payslipSend")->isEnabled());
}

// The relay's sender moved on after the page read it: the submission is
// refused before anything is recorded or sent, and the page says so.
void PayslipPanelTest::RefusedSubmissionIsShownOnThePage()
{
    LoadFile(m_files.filePath("payroll.xlsx"));
    // The page read the sender's revision when it was made. Changing it now, after the sheet is
    // loaded, leaves the page with an outdated one at the moment it submits.
    m_relay->SetConfig(QJsonObject{{"status", QJsonObject{{"senderRevision", "8"}}}});
    SendAndConfirm();
    PayslipTaskView *view = m_panel->TaskView();
    auto *summary = m_panel->findChild<QLabel *>("payslipTaskSummary");
    // The first line of the summary may change while the work runs, so the wait is for its last
    // sentence and the whole text is compared afterwards.
    QTRY_VERIFY_WITH_TIMEOUT(!view->IsBusy() && summary->text().endsWith(QStringLiteral("本次未创建发送任务，可修改后重新核对。")),
                             30000);
    QCOMPARE(summary->text(), QStringLiteral("工资条操作未完成，请核对状态后处理。（sender_revision_changed）\n"
                                             "本次未创建发送任务，可修改后重新核对。"));
    QVERIFY(!view->HasTask());
    QVERIFY(summary->isVisible());
    // No start request was seen and no mail is in the ledger, so the refusal came before the batch
    // was opened at the relay.
    QVERIFY(m_relay->RequestsFor("start").isEmpty());
    QVERIFY(m_relay->Ledger().isEmpty());
}

void PayslipPanelTest::KilledMidUploadFinishedByAFreshPage()
{
    // The upload of the second row never gets its answer and the page goes
    // away (as when the program is killed): the batch stays uncommitted.
    m_relay->SetRules(QJsonObject{{"upload", QJsonArray{QJsonObject(), QJsonObject{{"hold", "before"}}}}});
    // The rules must be in place before sending. The first upload has an empty step and the second
    // is held, so one of the two rows is uploaded when the page goes away.
    LoadFile(m_files.filePath("payroll.xlsx"));
    SendAndConfirm();
    // The marker file shows that the second upload has reached the relay. Dropping the page sooner
    // could end the batch at an earlier step than the one tested.
    QTRY_VERIFY_WITH_TIMEOUT(m_relay->Held("upload"), 60000);
    m_panel.reset();
    m_service.reset();   // aborts the held upload
    // Empty routes lift the hold, or the fresh page's uploads could be held as well.
    m_relay->SetRules(QJsonObject());

    // A fresh page recovers the batch and keeps sending open for it.
    NewPage();
    PayslipTaskView *view = m_panel->TaskView();
    // The new page has made no batch itself, so a task here can only have come from the data
    // folder the earlier service wrote to.
    QTRY_VERIFY_WITH_TIMEOUT(view->HasTask() && !view->IsBusy(), 30000);
    QCOMPARE(view->State().value("state").toString(), QStringLiteral("awaiting_upload"));
    // An uncommitted batch is the case in which sending stays open beside an existing task: its
    // messages have to be built again from the sheet.
    QVERIFY(view->AwaitsResubmission());
    QCOMPARE(m_panel->findChild<QLabel *>("payslipSendHint")->text(),
             QStringLiteral("原任务尚未提交，请重新导入原工资表后继续发送。"));
    LoadFile(m_files.filePath("payroll.xlsx"));
    SendAndConfirm();
    QTRY_VERIFY2_WITH_TIMEOUT(!view->IsBusy() && view->State().value("complete").toBool(),
                              qPrintable(m_panel->findChild<QLabel *>("payslipTaskSummary")->text()), 30000);
    QCOMPARE(m_relay->Ledger().size(), 2);   // one mail per employee
    // One start came from the page that went away and one from the resubmission. Equal batch ids
    // in the ledger then prove that the old batch was finished and no second one was made beside
    // it.
    QCOMPARE(m_relay->RequestsFor("start").size(), 2);
    QCOMPARE(m_relay->Ledger().at(0).value("batchId"), m_relay->Ledger().at(1).value("batchId"));
}

// Goes through three kinds of findings on one sheet: a cell that cannot be used, two rows with one
// address, and a mail template with an unknown variable. Editing an item in the table has the page
// review the rows again at once, so the checks follow the edits without a wait.
void PayslipPanelTest::ReviewFlagsRows()
{
    LoadFile(m_files.filePath("condition.xlsx"));
    QTableWidget *table = m_panel->findChild<QTableWidget *>("payslipTable");
    QCOMPARE(table->item(0, 0)->checkState(), Qt::Unchecked);
    QCOMPARE(table->item(0, 4)->text(), QStringLiteral("存在分段数字格式，请先转为普通数字格式或文本后导入。"));
    QVERIFY(m_panel->findChild<QLabel *>("payslipStatus")->text().contains(QStringLiteral("第 2 行含无效单元格")));

    // Two rows with one address, differing in case: both unticked.
    table->item(1, 3)->setText(QStringLiteral("ZHANG@example.com"));
    table->item(0, 3)->setText(QStringLiteral("zhang@example.com"));
    // The two addresses differ only in the case of their letters, so they must be compared without
    // regard to case.
    QCOMPARE(table->item(1, 4)->text(), QStringLiteral("邮箱重复，请核对后排除重复行或修正"));
    QCOMPARE(table->item(1, 0)->checkState(), Qt::Unchecked);

    // A subject with an unknown variable is listed in the editor.
    table->item(1, 3)->setText(QStringLiteral("li@example.com"));
    // Correcting the address is followed by a tick set by hand, because the finding had unticked
    // the row and the template message below is about a row to be sent.
    table->item(1, 0)->setCheckState(Qt::Checked);
    m_panel->MailEditor()->Subject()->setText(QStringLiteral("工资条(备注)"));
    QLabel *validation = m_panel->findChild<QLabel *>("payslipMailValidation");
    // Table row 1 is sheet row 4, and the message counts by the sheet. The variable is reported by
    // its bare name, without the brackets written in the subject.
    QCOMPARE(validation->text(), QStringLiteral("第4行：未知变量：备注。"));
    QCOMPARE(validation->property("mailInvalid").toBool(), true);
}

void PayslipPanelTest::ImportsAccountantsSheets_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("gross");   // 张三's 应发合计, 7845.509999999999 in the file
    QTest::addColumn<QString>("net");
    // The 合计 row and the 制表 row are left out, each said.
    const QString grouped = QStringLiteral("共8人，可发送8人，附件包含16列。"
                                           "工作表“2025年12月”的第14行是小计或合计行，不是员工，未列出。"
                                           "工作表“2025年12月”的第16行只有文字（标题、备注或签名），没有姓名和金额，"
                                           "不是员工，未列出。");
    // The same notes with other numbers: where the sheet has fewer rows around the table, the
    // total stands in row 11 and the footer in row 12, against rows 14 and 16 of the grouped
    // sheet.
    const QString flat = QStringLiteral("共8人，可发送8人，附件包含16列。"
                                        "工作表“2025年12月”的第11行是小计或合计行，不是员工，未列出。"
                                        "工作表“2025年12月”的第12行只有文字（标题、备注或签名），没有姓名和金额，"
                                        "不是员工，未列出。");
    const QString plain = QStringLiteral("共8人，可发送8人，附件包含16列。"
                                         "工作表“工资”的第11行是小计或合计行，不是员工，未列出。"
                                         "工作表“工资”的第12行只有文字（标题、备注或签名），没有姓名和金额，"
                                         "不是员工，未列出。");
    // The file holds 7845.509999999999 and the page must show 7845.51. The net pay keeps its
    // thousands separator where the sheet's format has one, so both columns check the shown text
    // and not the stored number.
    QTest::newRow("title, two-row header, formulas") << "accounting.xlsx" << grouped << "7845.51" << "6,594.93";
    QTest::newRow("the same as xls") << "accounting.xls" << grouped << "7845.51" << "6,594.93";
    QTest::newRow("one header row, padded format") << "accounting_flat.xlsx" << flat << "7845.51" << "6,594.93";
    QTest::newRow("plain package") << "accounting_plain.xlsx" << plain << "7845.51" << "6594.93";
    QTest::newRow("人员姓名") << "accounting_renyuan.xlsx" << grouped << "7845.51" << "6,594.93";
    QTest::newRow("group titles above all others, amounts as text")
        << "accounting_lower_titles.xlsx" << grouped << "7,845.51" << "6,594.93";
}

// Payroll sheets as accountants export them, through the import button: the
// 合计 row and the 制表 row are nobody, left out and said.
void PayslipPanelTest::ImportsAccountantsSheets()
{
    QFETCH(QString, file);
    QFETCH(QString, summary);
    QFETCH(QString, gross);
    QFETCH(QString, net);
    LoadThroughDialog(m_files.filePath(file));
    QTableWidget *table = m_panel->findChild<QTableWidget *>("payslipTable");
    QCOMPARE(table->rowCount(), 8);
    QCOMPARE(m_panel->findChild<QLabel *>("payslipStatus")->text(), summary);
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("张三"));
    // Six page columns come first, so 6 + 7 is sheet column 7 with the gross pay, and 6 + 14 is
    // sheet column 14 with the net pay.
    QCOMPARE(table->item(0, 6 + 7)->text(), gross);
    QCOMPARE(table->item(0, 6 + 14)->text(), net);
    for (int row = 0; row < 8; ++row)
        QCOMPARE(table->item(row, 4)->text(), QStringLiteral("可发送"));
}

void PayslipPanelTest::SendsThePeopleOfAnAccountantsSheet_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("details");   // parts of the confirmation's details
    QTest::addColumn<QString>("excluded");
    // The row label in the details is the sheet's row: with the title and the heading rows above
    // it, the first employee stands in row 5.
    QTest::newRow("合计 and 制表人 beside the 姓名 column")
        << "accounting.xlsx" << QStringList{"来源行：5\n员工：张三\n", "应发工资-应发合计：7845.51\n"}
        << "本批没有排除记录。";
    // Both groups end in 合计: each is named by its group.
    QTest::newRow("group titles above all others")
        << "accounting_lower_titles.xlsx"
        << QStringList{"来源行：5\n员工：张三\n", "应发工资-合计：7,845.51\n", "扣款-合计：1,250.58\n"}
        << "本批没有排除记录。";
    // The title appears in the details as the sheet writes it, with its inner spaces, although the
    // page recognises it as the name column.
    QTest::newRow("合计 and 制表人 in the 姓名 column")
        << "accounting_formats.xlsx"
        << QStringList{"来源行：5\n员工：李四\n收件人：lisi@example.com\n", "姓  名：李四\n", "其他补扣：-200.00\n"}
        << "本批没有排除记录。";
    QTest::newRow("合计 and 制表人 in the 员工姓名 column")
        << "accounting_formats_yuangong.xlsx"
        << QStringList{"来源行：5\n员工：李四\n收件人：lisi@example.com\n", "员工姓名：李四\n", "其他补扣：-200.00\n"}
        << "本批没有排除记录。";
}

void PayslipPanelTest::SendsThePeopleOfAnAccountantsSheet()
{
    QFETCH(QString, file);
    QFETCH(QStringList, details);
    QFETCH(QString, excluded);
    LoadThroughDialog(m_files.filePath(file));
    // A failed import has returned from the helper only. Without this check the test would go on
    // to send and report a second, misleading failure.
    QVERIFY(!QTest::currentTestFailed());
    SendAndConfirm();
    // Eight sent and none excluded shows that the total and footer rows are not counted as
    // excluded people either; they never became rows.
    QVERIFY2(g_lastBoxText.contains(QStringLiteral("\n发送8人，排除0人\n")), qPrintable(g_lastBoxText));
    for (const QString &part : qAsConst(details))
        QVERIFY2(g_lastBoxText.contains(part), qPrintable(part));
    QVERIFY(g_lastBoxText.endsWith(QStringLiteral("排除记录：\n") + excluded));
    PayslipTaskView *view = m_panel->TaskView();
    QTRY_VERIFY_WITH_TIMEOUT(view->HasTask() && !view->IsBusy() && view->State().value("complete").toBool(), 60000);
    // The ledger holds what the relay sent, so eight entries mean one mail per employee and none
    // for the label rows.
    QCOMPARE(m_relay->Ledger().size(), 8);
    QVERIFY(m_panel->findChild<QLabel *>("payslipTaskSummary")->text().startsWith(QStringLiteral("本批8人：")));
}

void PayslipPanelTest::ImportsASheetWithoutIndexColumn_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("difference");   // 张三's 上月差额: Calc saves its format as General
    // The sheet's own format shows the negative amount as (35.50). After the conversion by Calc
    // the General format is left, and the same amount shows as -35.5.
    QTest::newRow("xlsx, 合计 merged in the 姓名 column") << "accounting_formats.xlsx" << "(35.50)";
    QTest::newRow("xls through Calc") << "accounting_formats.xls" << "-35.5";
    QTest::newRow("合计 alone in the 姓名 column") << "accounting_formats_unmerged.xlsx" << "(35.50)";
    // The name column under the other titles payroll programs give it.
    QTest::newRow("员工姓名") << "accounting_formats_yuangong.xlsx" << "(35.50)";
    QTest::newRow("员工姓名, xls through Calc") << "accounting_formats_yuangong.xls" << "-35.5";
    QTest::newRow("职工姓名") << "accounting_formats_zhigong.xlsx" << "(35.50)";
    QTest::newRow("人员姓名") << "accounting_formats_renyuan.xlsx" << "(35.50)";
    QTest::newRow("员 工 姓 名 spaced out") << "accounting_formats_spaced.xlsx" << "(35.50)";
}

// A sheet without 序号 as Chinese Excel formats it, through the import
// button: "姓  名" and "邮　箱" are the recipient columns without asking, the
// amounts show as the sheet shows them, and the 合计 and 制表人 rows whose
// labels stand in the 姓名 column are nobody, left out and said.
void PayslipPanelTest::ImportsASheetWithoutIndexColumn()
{
    QFETCH(QString, file);
    QFETCH(QString, difference);
    // Armed before the import, so that a dialog that should not come is refused and noticed
    // instead of blocking the load.
    const std::shared_ptr<bool> asked = RefuseColumnsDialog();
    LoadThroughDialog(m_files.filePath(file));
    // Looked at before the general failure check, so that an unexpected question is named as the
    // cause.
    QVERIFY(!*asked);
    QVERIFY(!QTest::currentTestFailed());
    QTableWidget *table = m_panel->findChild<QTableWidget *>("payslipTable");
    QCOMPARE(table->rowCount(), 8);
    QCOMPARE(m_panel->findChild<QLabel *>("payslipStatus")->text(),
             QStringLiteral("共8人，可发送8人，附件包含17列。"
                            "工作表“2025年12月”的第12行是小计或合计行，不是员工，未列出。"
                            "工作表“2025年12月”的第14行只有文字（标题、备注或签名），没有姓名和金额，不是员工，未列出。"));
    for (int row = 0; row < 8; ++row) {
        QCOMPARE(table->item(row, 4)->text(), QStringLiteral("可发送"));
        QCOMPARE(table->item(row, 0)->checkState(), Qt::Checked);
    }
    QCOMPARE(table->item(1, 2)->text(), QStringLiteral("李四"));
    QCOMPARE(table->item(1, 3)->text(), QStringLiteral("lisi@example.com"));
    // The dash is the text the sheet shows for this cell. The page has to take over shown texts
    // and not rebuild them from numbers.
    QCOMPARE(table->item(0, 6 + 13)->text(), QStringLiteral("-"));
    QCOMPARE(table->item(0, 6 + 14)->text(), difference);
    QCOMPARE(table->item(1, 6 + 13)->text(), QStringLiteral("-200.00"));
    // A blank cell stays blank; turning it into a zero would put an amount on the payslip that the
    // sheet does not show.
    QCOMPARE(table->item(3, 6 + 11)->text(), QString());
    QCOMPARE(table->item(0, 6 + 15)->text(), QStringLiteral("6,559.43"));
}

void PayslipPanelTest::RowLabelsAreNobody_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("person");
    // A whole cell of a total's or a footer's label, spaced out or with a
    // colon, is nobody; a name that holds such a word is a person.
    for (const char *label : {"合计", "总计", "小计", "制表", "制表人", "审核", "审核人", "复核"})
        QTest::newRow(label) << QString::fromUtf8(label) << false;
    // Spaces within the word, the full-width ones too, and a closing colon of either width do not
    // make a label into a name.
    QTest::newRow("spaced, full-width colon") << QStringLiteral(" 合  计： ") << false;
    QTest::newRow("full-width space, colon") << QStringLiteral("总　计:") << false;
    QTest::newRow("a footer with who signed") << QStringLiteral("审核人：李四") << false;
    QTest::newRow("spaced footer, ASCII colon") << QStringLiteral("制 表:王芳") << false;
    // The posts that sign a payroll book, each before its colon, and the
    // footer's date and remark.
    for (const char *label : {"出纳：王芳", "会计：李四", "主管：陶明", "编制：周敏", "财务：郑凯", "制表日期：2025-12-31",
                              "审核意见：同意", "备注：社保按2025年度基数扣缴", "2025年12月31日"})
        QTest::newRow(label) << QString::fromUtf8(label) << false;
    // The pairs to compare are 审核意见 with 审核意见：同意, and 制表人王芳 with a footer such as 制 表:王芳. Before a
    // colon the word marks a footer; without one the text has to count as a name, or a real
    // employee could be dropped.
    QTest::newRow("a name holding 合计") << QStringLiteral("合计员工") << true;
    QTest::newRow("a word after 审核") << QStringLiteral("审核意见") << true;
    QTest::newRow("a footer's word without its colon") << QStringLiteral("制表人王芳") << true;
}

// Types the text into the name cell of an imported row, which puts the label rule to the test
// without a workbook for each case. A label must lose the row its tick, its place in the count and
// its way into a request.
void PayslipPanelTest::RowLabelsAreNobody()
{
    QFETCH(QString, name);
    QFETCH(bool, person);
    LoadFile(m_files.filePath("payroll.xlsx"));
    QTableWidget *table = m_panel->findChild<QTableWidget *>("payslipTable");
    QLabel *status = m_panel->findChild<QLabel *>("payslipStatus");
    table->item(1, 2)->setText(name);
    QCOMPARE(table->item(1, 4)->text(), person ? QStringLiteral("可发送") : QStringLiteral("缺少姓名"));
    QCOMPARE(table->item(1, 0)->checkState(), person ? Qt::Checked : Qt::Unchecked);
    // A label row is no person, so the count falls from 2 to 1 as well as the number that can be
    // sent.
    QCOMPARE(status->text(), person ? QStringLiteral("共2人，可发送2人，附件包含6列。")
                                    : QStringLiteral("共1人，可发送1人，附件包含6列。第 4 行缺少姓名，请检查未勾选的 1 行。"));
    // Ticked again, not even an export takes it.
    table->item(1, 0)->setCheckState(Qt::Checked);
    // The request lists sheet rows, so the two employees are 2 and 4. With a label ticked by hand
    // the whole request is refused and comes back empty, which reads here as an empty array; row 2
    // is not exported alone.
    QCOMPARE(m_panel->BuildPrepareRequest(QStringLiteral("export"), false).value("selected").toArray(),
             person ? QJsonArray({2, 4}) : QJsonArray());
    if (!person)
        QCOMPARE(status->text(), QStringLiteral("第 4 行姓名为空，请修正后再试。"));
}

// Follows one sheet through the review rules and reads the request after each edit. The purpose
// decides how strict the page is: sending needs a usable address, an export needs a name, and a
// preview takes the current row.
void PayslipPanelTest::ReviewedRowsMakeTheRequest()
{
    LoadFile(m_files.filePath("payroll.xlsx"));
    QTableWidget *table = m_panel->findChild<QTableWidget *>("payslipTable");
    QLabel *status = m_panel->findChild<QLabel *>("payslipStatus");
    // An empty request has no "selected" and gives an empty array, so a refusal never looks like a
    // chosen row.
    const auto selected = [this](const QString &purpose, bool currentRow) {
        return m_panel->BuildPrepareRequest(purpose, currentRow).value("selected").toArray();
    };

    // Two employees of one name: both stay ticked and count as sendable.
    table->item(1, 2)->setText(QStringLiteral("张三"));
    // A shared name is a warning and not a block, since two people may really have one name; the
    // user is asked to compare them.
    QCOMPARE(table->item(0, 4)->text(), QStringLiteral("同名员工，请逐人核对"));
    QCOMPARE(table->item(1, 4)->text(), QStringLiteral("同名员工，请逐人核对"));
    QCOMPARE(table->item(1, 0)->checkState(), Qt::Checked);
    QCOMPARE(status->text(), QStringLiteral("共2人，可发送2人，附件包含6列。"));

    // An invalid address unticks and blocks the row; ticked again, only an
    // export takes it.
    table->item(1, 3)->setText(QStringLiteral("li@"));
    QCOMPARE(table->item(1, 0)->checkState(), Qt::Unchecked);
    QCOMPARE(status->text(), QStringLiteral("共2人，可发送1人，附件包含6列。第 4 行邮箱无效，请检查未勾选的 1 行。"));
    // The row with the invalid address was unticked by the review, so the request simply leaves it
    // out and is not refused.
    QCOMPARE(selected(QStringLiteral("send"), false), QJsonArray({2}));
    table->item(1, 0)->setCheckState(Qt::Checked);
    QCOMPARE(selected(QStringLiteral("export"), false), QJsonArray({2, 4}));
    // Once the user ticks the bad row again, sending is refused as a whole. Leaving the row out
    // silently would let the user believe that it had been sent.
    QVERIFY(m_panel->BuildPrepareRequest(QStringLiteral("send"), false).isEmpty());
    QCOMPARE(status->text(), QStringLiteral("第 4 行邮箱格式有误，请修正后再试。"));

    // A preview takes the current row, ticked or not.
    table->item(1, 3)->setText(QStringLiteral("li@example.com"));
    table->item(1, 0)->setCheckState(Qt::Unchecked);
    // Table row 1 is made current and is not ticked; the preview still asks for sheet row 4.
    table->setCurrentCell(1, 4);
    QCOMPARE(selected(QStringLiteral("preview"), true), QJsonArray({4}));

    // No export without a name.
    table->item(0, 2)->setText(QStringLiteral(" "));
    // The tick is set by hand after the name was blanked. This shows that the check is made when
    // the request is built and does not rest on the tick box.
    table->item(0, 0)->setCheckState(Qt::Checked);
    QVERIFY(m_panel->BuildPrepareRequest(QStringLiteral("export"), false).isEmpty());
    QCOMPARE(status->text(), QStringLiteral("第 2 行姓名为空，请修正后再试。"));
}

void PayslipPanelTest::TwoNameColumnsAskWhichOne_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("third");   // the name box's third entry
    QTest::newRow("two 姓名") << "two_name_columns.xlsx" << "3 · 姓名";
}

void PayslipPanelTest::TwoNameColumnsAskWhichOne()
{
    // Two name headers: the column dialog asks, with no name preset; the
    // same column twice is refused, then the first 姓名 is taken.
    QFETCH(QString, file);
    QFETCH(QString, third);
    // Filled at the first visit only, so it also tells the handler which round it is in.
    auto seen = std::make_shared<QStringList>();
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, seen] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QDialog *>(widget);
            if (!dialog || !dialog->isVisible() || dialog->objectName() != QLatin1String("payslipRecipientColumnsDialog"))
                continue;
            auto *name = dialog->findChild<QComboBox *>("payslipNameColumn");
            auto *email = dialog->findChild<QComboBox *>("payslipEmailColumn");
            auto *buttons = dialog->findChild<QDialogButtonBox *>();
            // The first round notes what the dialog had preset and then chooses the address column
            // as the name. The dialog must refuse that and stay open, so the next tick finds it
            // again and picks column 0.
            if (seen->isEmpty()) {
                *seen << QString::number(name->currentIndex()) << QString::number(email->currentIndex())
                      << name->itemText(2);
                name->setCurrentIndex(1);   // the e-mail column again: refused
            } else {
                name->setCurrentIndex(0);
                // The timer retires before the last click; a further tick would find a closing
                // dialog.
                timer->deleteLater();
            }
            // Queued, so that whatever the button opens or closes happens after the handler has
            // returned.
            QMetaObject::invokeMethod(buttons->button(QDialogButtonBox::Ok), "click", Qt::QueuedConnection);
            return;
        }
    });
    timer->start(50);
    m_panel->Load(m_files.filePath(file));
    QTRY_VERIFY_WITH_TIMEOUT(m_panel->findChild<QTableWidget *>("payslipTable")->rowCount() == 2, 60000);
    // -1 is a box without a choice: no name was preset, while the address column was found at
    // index 1. The list entry carries the column's number before its title, which tells two equal
    // titles apart.
    QCOMPARE(*seen, QStringList({"-1", "1", third}));
    QCOMPARE(m_panel->findChild<QTableWidget *>("payslipTable")->item(0, 2)->text(), QStringLiteral("张三"));
}

void PayslipPanelTest::TwoNameColumnsTakeTheFirst_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("姓名 and 姓名 Name") << "two_name_columns_bilingual.xlsx";
    QTest::newRow("姓名 and 员工姓名") << "name_and_staff_name.xlsx";
}

// Two name columns of different titles: the one titled 姓名, the first,
// names the rows without asking.
void PayslipPanelTest::TwoNameColumnsTakeTheFirst()
{
    QFETCH(QString, file);
    const std::shared_ptr<bool> asked = RefuseColumnsDialog();
    LoadThroughDialog(m_files.filePath(file));
    QVERIFY(!*asked);
    QTableWidget *table = m_panel->findChild<QTableWidget *>("payslipTable");
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("张三"));
    QCOMPARE(table->item(0, 4)->text(), QStringLiteral("可发送"));
    // The default of -1 matters: without it a request that lacks the key would read as column 0,
    // the very value expected.
    QCOMPARE(m_panel->BuildPrepareRequest(QStringLiteral("send"), false).value("nameColumn").toInt(-1), 0);
}

void PayslipPanelTest::NumbersThatLostDigitsAreHeldBack_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("xlsx") << "long_numbers.xlsx";
    QTest::newRow("xls") << "long_numbers.xls";
}

// 身份证号 and 银行卡号 typed into number cells lost their last digits: the
// page names the columns and rows before anything is sent, holds those rows
// back from sending and export, and sends the others.
void PayslipPanelTest::NumbersThatLostDigitsAreHeldBack()
{
    QFETCH(QString, file);
    LoadThroughDialog(m_files.filePath(file));
    QTableWidget *table = m_panel->findChild<QTableWidget *>("payslipTable");
    QLabel *status = m_panel->findChild<QLabel *>("payslipStatus");
    QCOMPARE(table->rowCount(), 3);
    // A row is held back for the columns that are damaged in it, so the first names both, the
    // second names one and the third is free.
    const QStringList states{"身份证号、银行卡号以数字保存，末尾数字已丢失", "银行卡号以数字保存，末尾数字已丢失", "可发送"};
    const QList<Qt::CheckState> ticks{Qt::Unchecked, Qt::Unchecked, Qt::Checked};
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(table->item(row, 4)->text(), states.at(row));
        QCOMPARE(table->item(row, 0)->checkState(), ticks.at(row));
    }
    // The status has two parts: the first finding with the number of unticked rows, then the
    // advice for the columns. The advice gives the rows as a range, sheet rows 2 to 3.
    QCOMPARE(status->text(),
             QStringLiteral("共3人，可发送1人，附件包含6列。第 2 行身份证号、银行卡号以数字保存，末尾数字已丢失，请检查未勾选的 2 行。"
                            "身份证号、银行卡号以数字保存，超过15位的号码已丢失末尾数字（第2至3行），这些行不能发送：请在原表将"
                            "这些列设为文本格式、重新录入后导入，或在“设置显示及附件列”中取消这些列。"));
    // Ticking by hand must not get round the hold, not even for an export, because the lost digits
    // cannot be recovered from the file.
    table->item(1, 0)->setCheckState(Qt::Checked);
    QVERIFY(m_panel->BuildPrepareRequest(QStringLiteral("export"), false).isEmpty());
    QCOMPARE(status->text(), QStringLiteral("第 3 行银行卡号以数字保存，末尾数字已丢失，请修正后再试。"));
    // The refusal may have opened a box. It is closed here, since the answerer for the
    // confirmation looks at the active modal window only.
    for (QMessageBox *box : m_panel->findChildren<QMessageBox *>())
        box->close();
    // The tick has to go again, or the send below would be refused like the export.
    table->item(1, 0)->setCheckState(Qt::Unchecked);

    // Only 王五's payslip goes out, with his numbers as the sheet holds them.
    SendAndConfirm();
    QVERIFY2(g_lastBoxText.contains(QStringLiteral("\n发送1人，排除2人\n")), qPrintable(g_lastBoxText));
    // This number has 15 digits, which a number cell still holds exactly; the status speaks of
    // losses beyond 15.
    QVERIFY(g_lastBoxText.contains(QStringLiteral("身份证号：330402880315002")));
    PayslipTaskView *view = m_panel->TaskView();
    QTRY_VERIFY_WITH_TIMEOUT(view->HasTask() && !view->IsBusy() && view->State().value("complete").toBool(), 60000);
    QCOMPARE(m_relay->Ledger().size(), 1);
    QCOMPARE(m_relay->Ledger().at(0).value("recipient").toString(), QStringLiteral("wang@example.com"));
}

// The workbook hides the columns: the payslips leave them out and every row
// goes; shown and sent, they hold their rows back again.
void PayslipPanelTest::NumbersThatLostDigitsInHiddenColumns()
{
    LoadThroughDialog(m_files.filePath("long_numbers_hidden.xlsx"));
    QTableWidget *table = m_panel->findChild<QTableWidget *>("payslipTable");
    QLabel *status = m_panel->findChild<QLabel *>("payslipStatus");
    // With the two damaged columns hidden, four columns are attached and nothing in them is wrong,
    // so no row is held back.
    QCOMPARE(status->text(), QStringLiteral("共3人，可发送3人，附件包含4列。"));
    QCOMPARE(m_panel->BuildPrepareRequest(QStringLiteral("send"), false).value("selected").toArray(),
             QJsonArray({2, 3, 4}));
    // Attaching all columns brings the damaged ones in, and the review runs again: the number that
    // can be sent falls from 3 to 1.
    m_panel->findChild<QRadioButton *>("payslipAllColumns")->setChecked(true);
    QCOMPARE(table->item(0, 4)->text(), QStringLiteral("身份证号、银行卡号以数字保存，末尾数字已丢失"));
    QVERIFY(status->text().startsWith(QStringLiteral("共3人，可发送1人，附件包含6列。")));
    QVERIFY(status->text().contains(QStringLiteral("（第2至3行），这些行不能发送")));
    QCOMPARE(m_panel->BuildPrepareRequest(QStringLiteral("send"), false).value("selected").toArray(), QJsonArray({4}));
    // Going back to the selected columns must lift the hold again, which shows that the finding
    // depends on the attached columns and is not kept with the row.
    m_panel->findChild<QRadioButton *>("payslipSelectedColumns")->setChecked(true);
    QCOMPARE(status->text(), QStringLiteral("共3人，可发送3人，附件包含4列。"));
    QCOMPARE(table->item(1, 4)->text(), QStringLiteral("可发送"));
}

void PayslipPanelTest::HeadingsNamedByTheirPath_data()
{
    QTest::addColumn<QString>("file");
    // The three files differ in how a title without a group fills the three heading rows, or in
    // the file format. The names that come out must be the same.
    QTest::newRow("single titles merged down") << "three_headings.xlsx";
    QTest::newRow("single titles on top") << "three_headings_open.xlsx";
    QTest::newRow("xls through Calc") << "three_headings.xls";
}

// Three heading rows: each column is named by its path of titles, on the
// page and on the payslip, and no heading row is taken for a person.
void PayslipPanelTest::HeadingsNamedByTheirPath()
{
    QFETCH(QString, file);
    LoadThroughDialog(m_files.filePath(file));
    QTableWidget *table = m_panel->findChild<QTableWidget *>("payslipTable");
    // A path joins the titles from the top down, so the basic pay under two groups becomes
    // 应发工资-固定工资-基本工资. A title that stands alone is named once, however many heading rows it
    // covers.
    const QStringList paths{"序号", "姓名", "应发工资-固定工资-基本工资", "应发工资-固定工资-岗位工资", "应发工资-绩效工资",
                            "应发工资-应发合计", "邮箱"};
    QStringList headings;
    for (int column = 6; column < table->columnCount(); ++column)
        headings << table->horizontalHeaderItem(column)->text();
    QCOMPARE(headings, paths);
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(m_panel->findChild<QLabel *>("payslipStatus")->text(), QStringLiteral("共2人，可发送2人，附件包含7列。"));
    SendAndConfirm();
    // The payslip uses the same full names in the same order as the page, so the two cannot drift
    // apart.
    QVERIFY2(g_lastBoxText.contains(QStringLiteral("附件字段：") + paths.join(QStringLiteral("、"))),
             qPrintable(g_lastBoxText));
    QVERIFY(g_lastBoxText.contains(QStringLiteral("应发工资-固定工资-岗位工资：900")));
}

// Two months stacked on one sheet, each under its three heading rows: the
// second month's headings head its rows and are nobody's; the signers and
// the day under the table are nobody either.
void PayslipPanelTest::RepeatedHeadingsAreNobody()
{
    LoadThroughDialog(m_files.filePath("two_months.xlsx"));
    QTableWidget *table = m_panel->findChild<QTableWidget *>("payslipTable");
    QStringList names;
    for (int row = 0; row < table->rowCount(); ++row)
        names << table->item(row, 2)->text();
    // The two people are expected twice, once per month. Four names in this order also show that
    // none of the second month's heading rows slipped in between.
    QCOMPARE(names, (QStringList {"张三", "李四", "张三", "李四"}));
    // The second month's title and the signatures under it are nobody.
    QVERIFY2(m_panel->findChild<QLabel *>("payslipStatus")->text().endsWith(
                 QStringLiteral("工作表“工资”的第6、13至14行只有文字（标题、备注或签名），没有姓名和金额，不是员工，未列出。")),
             qPrintable(m_panel->findChild<QLabel *>("payslipStatus")->text()));
}

void PayslipPanelTest::HeadingsWordedOtherwiseAreNobody_data()
{
    QTest::addColumn<QString>("file");
    // In each file the second heading differs from the first in one way, or in two for the last,
    // so the heading cannot be found by comparing it for equal text alone.
    QTest::newRow("实发金额 for 实发工资") << "stacked_worded.xlsx";
    QTest::newRow("titles with （元）") << "stacked_units.xlsx";
    QTest::newRow("columns in another order") << "stacked_reordered.xlsx";
    // 部门 before 姓名 and 实发工资 worded 实发金额: that column keeps its title.
    QTest::newRow("another order, a title worded otherwise") << "stacked_reordered_worded.xlsx";
}

// Two workshops stacked on one sheet, the second heading worded, unit-marked
// or ordered otherwise than the first: that heading is nobody, and the rows
// under it read by it.
void PayslipPanelTest::HeadingsWordedOtherwiseAreNobody()
{
    QFETCH(QString, file);
    LoadThroughDialog(m_files.filePath(file));
    QTableWidget *table = m_panel->findChild<QTableWidget *>("payslipTable");
    QStringList names;
    for (int row = 0; row < table->rowCount(); ++row)
        names << table->item(row, 2)->text();
    QCOMPARE(names, (QStringList {"张三", "李四", "王五", "赵六"}));
    QVERIFY2(m_panel->findChild<QLabel *>("payslipStatus")->text().startsWith(QStringLiteral("共4人，可发送4人，")),
             qPrintable(m_panel->findChild<QLabel *>("payslipStatus")->text()));
    // The sheet columns stand in different places from file to file, so the cells are found by
    // title. The titles are those of the first heading, under which the page lists the rows of
    // both tables.
    QMap<QString, int> columnOf;
    for (int column = 0; column < table->columnCount(); ++column)
        columnOf.insert(table->horizontalHeaderItem(column)->text(), column);
    // Table row 2 is the first employee under the second heading. If that row were read by the
    // first heading's order, department and pay would land in each other's columns in the
    // reordered files.
    QCOMPARE(table->item(2, columnOf.value(QStringLiteral("部门")))->text(), QStringLiteral("二车间"));
    QCOMPARE(table->item(2, columnOf.value(QStringLiteral("应发工资")))->text(), QStringLiteral("9000"));
    QCOMPARE(table->item(2, columnOf.value(QStringLiteral("实发工资")))->text(), QStringLiteral("7800"));
    // The address is read from the page's own column 3, so the recipient must also have followed
    // the second heading.
    QCOMPARE(table->item(2, 3)->text(), QStringLiteral("wang@example.com"));
}

// A book with a sheet per department: the page reviews the first and names
// the sheets it leaves unread, with the people on them, and the sheet of
// sums as no pay sheet.
void PayslipPanelTest::UnreadSheetsAreNamed()
{
    LoadThroughDialog(m_files.filePath("departments.xlsx"));
    QTableWidget *table = m_panel->findChild<QTableWidget *>("payslipTable");
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("李娜"));
    // The note has three parts: the pay sheets left unread with their number of people, the sheet
    // that is no pay sheet, and the subtotal row of the sheet that was read. Leaving the first out
    // would let whole departments go without payslips unnoticed.
    QCOMPARE(m_panel->findChild<QLabel *>("payslipStatus")->text(),
             QStringLiteral("共2人，可发送2人，附件包含5列。另有2张工作表未读取："
                            "“生产部”（3人）、“销售部”（2人）；本页只读取工作表“财务部”，其余工作表的员工请分别另存为"
                            "工资表后导入。工作表“汇总”不是工资表（没有应发、实发等工资项目，如银行代发清单、汇总表），未读取。"
                            "工作表“财务部”的第4行是小计或合计行，不是员工，未列出。"));
    // It stays on the line as the rows are edited.
    table->item(1, 3)->setText(QStringLiteral("sun@"));
    // Editing an address rebuilds the first part of the status, so the notes about the file have
    // to be added again each time and not be shown just once after the import.
    QVERIFY(m_panel->findChild<QLabel *>("payslipStatus")->text().endsWith(
        QStringLiteral("其余工作表的员工请分别另存为工资表后导入。工作表“汇总”不是工资表（没有应发、实发等工资项目，"
                       "如银行代发清单、汇总表），未读取。工作表“财务部”的第4行是小计或合计行，不是员工，未列出。")));
}

void PayslipPanelTest::WhatIsNoPayIsNamed_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("note");   // what the status says of what is no pay
    const QString bank = QStringLiteral("工作表“银行代发”不是工资表（没有应发、实发等工资项目，如银行代发清单、汇总表），未读取。");
    // The bank's transfer list, a column untitled, first or second: passed
    // over, the pay sheet read.
    QTest::newRow("the bank's transfer list first") << "bank_transfer_first.xlsx" << bank;
    QTest::newRow("the bank's transfer list second") << "bank_transfer_second.xlsx" << bank;
    QTest::newRow("the bank's transfer list titled") << "bank_transfer_titled.xlsx" << bank;
    // A department's subtotal and the total are nobody: left out, said once.
    QTest::newRow("subtotals in 姓名")
        << "subtotals_in_name.xlsx" << QStringLiteral("工作表“工资表”的第4、6行是小计或合计行，不是员工，未列出。");
    // Rows next to each other are told as a range: 4, 6 and 7 become "4、6至7".
    QTest::newRow("subtotals in 部门, 合计 in 序号")
        << "subtotals_in_department.xlsx" << QStringLiteral("工作表“工资表”的第4、6至7行是小计或合计行，不是员工，未列出。");
    QTest::newRow("subtotals as sums alone")
        << "subtotals_unlabelled.xlsx" << QStringLiteral("工作表“工资表”的第4、6至7行是小计或合计行，不是员工，未列出。");
    // A table under the pay table with headings of its own lists nobody.
    QTest::newRow("a table under the pay table")
        << "company_part_below.xlsx"
        << QStringLiteral("工作表“工资表”的第6至10行（单位缴纳部分）是工资表下方另一张表，不是员工的工资行，未列出。");
    // ... its heading naming titles of the pay table's (养老保险 …), none of
    // the pay's own (应发, 实发): no repeated heading of the pay table.
    QTest::newRow("a table under the pay table, titles shared")
        << "company_part_below_shared_titles.xlsx"
        << QStringLiteral("工作表“工资表”的第6至10行（单位缴纳部分）是工资表下方另一张表，不是员工的工资行，未列出。");
}

// A sheet that is no pay sheet and rows that are nobody's pay: the page
// lists the three people of the pay sheet alone, each once, and says what it
// passed over.
void PayslipPanelTest::WhatIsNoPayIsNamed()
{
    QFETCH(QString, file);
    QFETCH(QString, note);
    LoadThroughDialog(m_files.filePath(file));
    QTableWidget *table = m_panel->findChild<QTableWidget *>("payslipTable");
    QStringList people;
    // Names are filtered by the page's own rule for who is a person. The row count checked
    // afterwards shows that the filter had nothing to drop, so no label row is in the table.
    for (int row = 0; row < table->rowCount(); ++row)
        if (!payroll::PersonName(table->item(row, 2)->text()).isEmpty())
            people << table->item(row, 2)->text();
    QCOMPARE(people, (QStringList {"张三", "李四", "王五"}));
    QCOMPARE(table->rowCount(), 3);
    const QString status = m_panel->findChild<QLabel *>("payslipStatus")->text();
    QVERIFY2(!status.contains(QStringLiteral("缺少姓名")), qPrintable(status));
    QVERIFY2(status.startsWith(QStringLiteral("共3人，")), qPrintable(status));
    QVERIFY2(status.contains(note), qPrintable(status));
    // If the bank's list were read beside the pay sheet, the same people would come twice and be
    // marked as having one name.
    QVERIFY2(!status.contains(QStringLiteral("同名员工")), qPrintable(status));
}

void PayslipPanelTest::MailColumnUnderItsUsualTitles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("asked");
    // The titles of make_payslip_workbooks.py's MAIL_HEADERS.
    QTest::newRow("电子邮箱") << "mail_dianzi_youxiang.xlsx" << false;
    QTest::newRow("邮箱地址") << "mail_youxiang_dizhi.xlsx" << false;
    QTest::newRow("邮件地址") << "mail_youjian_dizhi.xlsx" << false;
    QTest::newRow("电子邮件") << "mail_dianzi_youjian.xlsx" << false;
    QTest::newRow("E-mail") << "mail_e_mail.xlsx" << false;
    QTest::newRow("Email") << "mail_email.xlsx" << false;
    QTest::newRow("EMAIL") << "mail_upper.xlsx" << false;
    // The titles are the same to a reader but not as text: full-width letters, the case of letters
    // and inner spaces must not matter.
    QTest::newRow("full-width Ｅ－ｍａｉｌ") << "mail_full_width.xlsx" << false;
    QTest::newRow("电子 邮箱 spaced out") << "mail_spaced.xlsx" << false;
    // 邮箱 and 电子邮箱 both: the dialog asks, with no address preset.
    QTest::newRow("two address columns") << "mail_two_columns.xlsx" << true;
}

// The address column under the titles payroll programs give it is found
// without asking; the addresses are checked and go into the request.
void PayslipPanelTest::MailColumnUnderItsUsualTitles()
{
    QFETCH(QString, file);
    QFETCH(bool, asked);
    // Stays empty unless the dialog shows, so one list tells both whether it asked and what it had
    // preset.
    auto preset = std::make_shared<QStringList>();
    auto *timer = new QTimer(m_panel.get());
    QObject::connect(timer, &QTimer::timeout, [preset] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QDialog *>(widget);
            if (!dialog || !dialog->isVisible() || dialog->objectName() != QLatin1String("payslipRecipientColumnsDialog"))
                continue;
            auto *name = dialog->findChild<QComboBox *>("payslipNameColumn");
            auto *email = dialog->findChild<QComboBox *>("payslipEmailColumn");
            *preset << QString::number(name->currentIndex()) << QString::number(email->currentIndex());
            // Index 1 is the address column the later checks expect; the name keeps its preset.
            email->setCurrentIndex(1);
            QMetaObject::invokeMethod(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), "click",
                                      Qt::QueuedConnection);
        }
    });
    timer->start(50);
    LoadThroughDialog(m_files.filePath(file));
    QVERIFY(!QTest::currentTestFailed());
    // The name was found at column 0 and the address was left open at -1. The exact comparison
    // also proves that the dialog was answered in one go, as a second visit would add two more
    // entries.
    QCOMPARE(*preset, asked ? QStringList({"0", "-1"}) : QStringList());
    QTableWidget *table = m_panel->findChild<QTableWidget *>("payslipTable");
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(0, 3)->text(), QStringLiteral("zhang@example.com"));
    QCOMPARE(table->item(1, 3)->text(), QStringLiteral("li@example.com"));
    QCOMPARE(table->item(0, 4)->text(), QStringLiteral("可发送"));
    QCOMPARE(m_panel->findChild<QLabel *>("payslipStatus")->text(), QStringLiteral("共2人，可发送2人，附件包含6列。"));
    const QJsonObject request = m_panel->BuildPrepareRequest(QStringLiteral("send"), false);
    // Read with -1 as default, so that a missing key cannot pass for a column. The address column
    // is at index 1 in each of these files, whatever its title.
    QCOMPARE(request.value("emailColumn").toInt(-1), 1);
    QCOMPARE(request.value("selected").toArray(), QJsonArray({2, 4}));
}

void PayslipPanelTest::BilingualTitlesAndNamedAddresses_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("xlsx") << "bilingual.xlsx";
    QTest::newRow("xls through Calc") << "bilingual.xls";
}

// 姓名 Name and 邮箱 Email are the recipient columns without asking;
// "王强 <addr>" is sent to its address, and an address beside another
// employee's name is marked on its row, never sent.
void PayslipPanelTest::BilingualTitlesAndNamedAddresses()
{
    QFETCH(QString, file);
    const std::shared_ptr<bool> asked = RefuseColumnsDialog();
    LoadThroughDialog(m_files.filePath(file));
    QVERIFY(!*asked);
    QVERIFY(!QTest::currentTestFailed());
    QTableWidget *table = m_panel->findChild<QTableWidget *>("payslipTable");
    QCOMPARE(table->rowCount(), 4);
    // Where the name beside the address agrees with the row, the cell is reduced to the bare
    // address. Where it does not, the whole text stays, so that the user can see whose address it
    // is.
    const QStringList addresses{"wang@example.com", "li@example.com", "李娜 <chen@example.com>", "zhao@example.com"};
    const QStringList states{"可发送", "可发送", "邮箱中的姓名“李娜”与本行姓名不符", "可发送"};
    for (int row = 0; row < 4; ++row) {
        QCOMPARE(table->item(row, 3)->text(), addresses.at(row));
        QCOMPARE(table->item(row, 4)->text(), states.at(row));
    }
    // The row is held back although its address is well formed: a payslip sent there would show
    // one employee's pay to another.
    QCOMPARE(table->item(2, 0)->checkState(), Qt::Unchecked);
    QCOMPARE(m_panel->findChild<QLabel *>("payslipStatus")->text(),
             QStringLiteral("共4人，可发送3人，附件包含5列。第 4 行邮箱中的姓名“李娜”与本行姓名不符，请检查未勾选的 1 行。"));
    SendAndConfirm();
    QVERIFY2(g_lastBoxText.contains(QStringLiteral("\n发送3人，排除1人\n")), qPrintable(g_lastBoxText));
    PayslipTaskView *view = m_panel->TaskView();
    QTRY_VERIFY_WITH_TIMEOUT(view->HasTask() && !view->IsBusy() && view->State().value("complete").toBool(), 60000);
    QStringList sent;
    for (const QJsonObject &entry : m_relay->Ledger())
        sent << entry.value("recipient").toString();
    // Sorted before the comparison, so the test does not depend on the order in which the mails
    // went out.
    sent.sort();
    QCOMPARE(sent, (QStringList{"li@example.com", "wang@example.com", "zhao@example.com"}));
}

void PayslipPanelTest::ColumnsDialogSetsOrderAndAttachment()
{
    LoadFile(m_files.filePath("payroll.xlsx"));
    // The dialog is answered twice: round 0 confirms with nothing ticked and must be refused,
    // round 1 makes the real choice.
    auto rounds = std::make_shared<int>(0);
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, rounds] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QDialog *>(widget);
            if (!dialog || !dialog->isVisible() || dialog->objectName() != QLatin1String("payslipColumnsDialog"))
                continue;
            auto *list = dialog->findChild<QListWidget *>("payslipColumnList");
            QPushButton *ok = nullptr;
            for (QPushButton *button : dialog->findChildren<QPushButton *>())
                if (button->text() == QStringLiteral("确定"))
                    ok = button;
            // Both rounds start from an empty choice, so the result does not depend on which
            // columns were ticked at first.
            for (int i = 0; i < list->count(); ++i)
                list->item(i)->setCheckState(Qt::Unchecked);
            if (*rounds == 1) {
                // 实发 first, then 姓名: the order of the table and the payslip.
                list->insertItem(0, list->takeItem(3));
                // Moving entry 3 to the top gives the order 3, 0, 1, 2, 4, 5. Ticking the first
                // two entries then chooses columns 3 and 0, in that order.
                list->item(0)->setCheckState(Qt::Checked);
                list->item(1)->setCheckState(Qt::Checked);
                timer->deleteLater();
            }
            *rounds += 1;   // the first round checks nothing: refused
            QMetaObject::invokeMethod(ok, "click", Qt::QueuedConnection);
            return;
        }
    });
    timer->start(50);
    m_panel->findChild<QPushButton *>("payslipDisplayColumns")->click();
    // The click returns after the dialog has closed, so the count can be compared at once. Two
    // rounds prove that the empty choice was turned down.
    QCOMPARE(*rounds, 2);
    QCOMPARE(m_panel->findChild<QLabel *>("payslipStatus")->text(), QStringLiteral("共2人，可发送2人，附件包含2列。"));
    const QJsonObject request = m_panel->BuildPrepareRequest(QStringLiteral("send"), false);
    QCOMPARE(request.value("columns").toArray(), QJsonArray({3, 0}));
    QTableWidget *table = m_panel->findChild<QTableWidget *>("payslipTable");
    QVERIFY(!table->isColumnHidden(6 + 3) && !table->isColumnHidden(6 + 0) && table->isColumnHidden(6 + 1));
    // The logical indexes keep the order of the sheet; only the visual positions change. Column 3
    // must therefore be shown to the left of column 0.
    QVERIFY(table->horizontalHeader()->visualIndex(6 + 3) < table->horizontalHeader()->visualIndex(6 + 0));

    // All columns and back: the dialog's choice again.
    m_panel->findChild<QRadioButton *>("payslipAllColumns")->click();
    // Showing all columns goes back to the sheet's order, and the return to the selection below
    // must bring back the order 3, 0 and not just the same set.
    QCOMPARE(m_panel->BuildPrepareRequest(QStringLiteral("send"), false).value("columns").toArray(),
             QJsonArray({0, 1, 2, 3, 4, 5}));
    QVERIFY(!table->isColumnHidden(6 + 1));
    m_panel->findChild<QRadioButton *>("payslipSelectedColumns")->click();
    QCOMPARE(m_panel->BuildPrepareRequest(QStringLiteral("send"), false).value("columns").toArray(), QJsonArray({3, 0}));
    QVERIFY(table->isColumnHidden(6 + 1));
}

void PayslipPanelTest::HiddenColumnsStayOutOfThePayslips_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<int>>("columns");   // the attachment's
    QTest::addColumn<QString>("fields");
    // Of the twelve columns 0 to 11, those missing from the list, 3, 4, 7 and 8, are hidden in the
    // workbook.
    QTest::newRow("xlsx") << "hidden_columns.xlsx" << QList<int>{0, 1, 2, 5, 6, 9, 10, 11}
                          << "工号、姓名、邮箱、部门、基本工资、应发工资、个人所得税、实发工资";
    // Calc gives the no-width 银行账号 its width back.
    QTest::newRow("xls through Calc") << "hidden_columns.xls" << QList<int>{0, 1, 2, 4, 5, 6, 9, 10, 11}
                                      << "工号、姓名、邮箱、银行账号、部门、基本工资、应发工资、个人所得税、实发工资";
}

// An HR export with the columns it keeps for itself hidden, loaded with the
// import button: they are neither shown nor sent.
void PayslipPanelTest::HiddenColumnsStayOutOfThePayslips()
{
    QFETCH(QString, file);
    QFETCH(QList<int>, columns);
    QFETCH(QString, fields);
    // The columns are left to their defaults: no dialog is opened and no choice is made before the
    // checks below.
    LoadThroughDialog(m_files.filePath(file));
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(m_panel->findChild<QLabel *>("payslipStatus")->text(),
             QStringLiteral("共2人，可发送2人，附件包含%1列。").arg(columns.size()));
    QTableWidget *table = m_panel->findChild<QTableWidget *>("payslipTable");
    // Both directions are checked at once: a listed column must be shown and any other of the
    // twelve must be hidden.
    for (int j = 0; j < 12; ++j)
        QCOMPARE(table->isColumnHidden(6 + j), !columns.contains(j));
    QJsonArray expected;
    for (int column : columns)
        expected.append(column);
    QCOMPARE(m_panel->BuildPrepareRequest(QStringLiteral("send"), false).value("columns").toArray(), expected);
    SendAndConfirm();
    QVERIFY2(g_lastBoxText.contains(QStringLiteral("\n附件字段：") + fields + QLatin1Char('\n')), qPrintable(g_lastBoxText));
    // This text must not turn up anywhere in the confirmation, neither in the list of fields nor
    // in the details of a row.
    QVERIFY(!g_lastBoxText.contains(QStringLiteral("110101199001011234")));
    PayslipTaskView *view = m_panel->TaskView();
    QTRY_VERIFY_WITH_TIMEOUT(view->HasTask() && !view->IsBusy() && view->State().value("complete").toBool(), 60000);
    QCOMPARE(m_relay->Ledger().size(), 2);
}

void PayslipPanelTest::HiddenColumnCanBeAdded()
{
    // The columns dialog lists the hidden columns after the shown ones,
    // unticked; ticking 身份证号 puts it into the table and the payslips.
    LoadFile(m_files.filePath("hidden_columns.xlsx"));
    // Each entry is noted with a "+" if it was ticked, before the handler changes anything, so the
    // list shows the dialog's own presets.
    auto listed = std::make_shared<QStringList>();
    auto *timer = new QTimer(m_panel.get());
    QObject::connect(timer, &QTimer::timeout, [timer, listed] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QDialog *>(widget);
            if (!dialog || !dialog->isVisible() || dialog->objectName() != QLatin1String("payslipColumnsDialog"))
                continue;
            auto *list = dialog->findChild<QListWidget *>("payslipColumnList");
            for (int i = 0; i < list->count(); ++i) {
                QListWidgetItem *item = list->item(i);
                *listed << item->text() + (item->checkState() == Qt::Checked ? QStringLiteral("+") : QString());
                if (item->text() == QStringLiteral("身份证号"))
                    item->setCheckState(Qt::Checked);
            }
            for (QPushButton *button : dialog->findChildren<QPushButton *>())
                if (button->text() == QStringLiteral("确定"))
                    QMetaObject::invokeMethod(button, "click", Qt::QueuedConnection);
            // The timer belongs to the page, so stopping it is enough here. A second visit would
            // note the entries again and spoil the comparison.
            timer->stop();
            return;
        }
    });
    timer->start(50);
    m_panel->findChild<QPushButton *>("payslipDisplayColumns")->click();
    QCOMPARE(*listed, (QStringList{"工号+", "姓名+", "邮箱+", "部门+", "基本工资+", "应发工资+", "个人所得税+", "实发工资+",
                                   "身份证号", "银行账号", "社保基数", "公积金基数"}));
    // The added column comes last, since the dialog lists the hidden columns after the shown ones.
    // The request follows the dialog's order, giving 11 and then 3.
    QCOMPARE(m_panel->BuildPrepareRequest(QStringLiteral("send"), false).value("columns").toArray(),
             QJsonArray({0, 1, 2, 5, 6, 9, 10, 11, 3}));
    QVERIFY(!m_panel->findChild<QTableWidget *>("payslipTable")->isColumnHidden(6 + 3));
    QCOMPARE(m_panel->findChild<QLabel *>("payslipStatus")->text(), QStringLiteral("共2人，可发送2人，附件包含9列。"));
}

void PayslipPanelTest::WrongWorkerOutputIsRefused()
{
    // An interpreter that writes garbage, and one that crashes: the page
    // reports the failure and keeps nothing.
    const QList<QByteArray> fakes{"#!/bin/sh\ncat > /dev/null\necho garbage\n",
                                  "#!/bin/sh\ncat > /dev/null\necho '{\"ok\": true, \"result\": {}}'\nkill -SEGV $$\n"};
    // The first script ends normally but prints no JSON; the second prints an answer that looks
    // fine and then dies by a signal. So neither the output nor the way of ending may be trusted
    // alone. Both read their input to the end first, so that the page's request is taken in full.
    for (const QByteArray &script : fakes) {
        QTemporaryDir broken;
        QVERIFY(QDir().mkpath(broken.filePath("runtime/python")));
        QFile fake(broken.filePath("runtime/python/python"));
        QVERIFY(fake.open(QIODevice::WriteOnly));
        fake.write(script);
        fake.close();
        // The file stands in the place of the interpreter, so it has to be executable to be
        // started at all.
        fake.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("QRX_PAYSLIP_RUNTIME", QFile::encodeName(broken.path()));
        auto answered = std::make_shared<bool>(false);
        auto *timer = new QTimer;
        // The box is recognised by its window title. The flag becomes true only if the text is the
        // expected one, so a box with another message runs into the timeout below.
        QObject::connect(timer, &QTimer::timeout, [timer, answered] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(widget);
                if (box && box->isVisible() && box->windowTitle() == QStringLiteral("工资条处理未完成")) {
                    *answered = box->text() == QStringLiteral("工资条组件执行失败，请检查完整运行包。");
                    box->accept();
                    timer->deleteLater();
                    return;
                }
            }
        });
        timer->start(10);
        m_panel->Load(m_files.filePath("payroll.xlsx"));
        QTRY_VERIFY_WITH_TIMEOUT(*answered, 30000);
        // An empty book shows that nothing of the failed answer was kept, not even the well-formed
        // one of the second script.
        QVERIFY(m_panel->Book().isEmpty());
    }
    // The environment belongs to the whole program, so the working runtime has to be put back for
    // the tests that follow.
    qputenv("QRX_PAYSLIP_RUNTIME", QFile::encodeName(m_runtime.path()));
}

void PayslipPanelTest::BrokenFileIsToldAsBroken_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    // Each file is broken in its own way and has its own message, because the remedy differs:
    // saving again, exporting again, or opening it in the right program first.
    QTest::newRow("xls cut in half") << "xls_truncated.xls"
                                     << QStringLiteral("该 .xls 文件已损坏、不完整或设有打开密码，无法作为 Excel 工作簿读取："
                                                       "请用 Excel 或 WPS 打开核对（取消打开密码）后另存，或重新导出工资表后导入。");
    QTest::newRow("zero bytes") << "empty.xls" << QStringLiteral("该工资表文件为空（0 字节），请重新保存或导出工资表后导入。");
    QTest::newRow("xlsx cut in half") << "xlsx_truncated.xlsx"
                                      << QStringLiteral("该 .xlsx 文件已损坏或不完整（常见于下载或复制中断），无法作为 Excel "
                                                        "工作簿读取：请用 Excel 或 WPS 打开核对后另存，或重新导出工资表后导入。");
    QTest::newRow("ods under .xls") << "ods_named.xls"
                                    << QStringLiteral("该文件是 OpenDocument 表格（.ods），不是 Excel 工作簿：请用 WPS、"
                                                      "LibreOffice 或 Excel 打开后另存为 .xlsx 再导入。");
    QTest::newRow("web table under .xlsx") << "html_export.xlsx"
                                           << QStringLiteral("该 .xlsx 文件不是 Excel 工作簿，而是网页或文本表格（软件导出常见），"
                                                             "请用 Excel 或 WPS 打开后另存为 .xlsx 再导入。");
}

// A broken payroll file chosen with the import button: the page says what
// is wrong with the file and keeps no book.
void PayslipPanelTest::BrokenFileIsToldAsBroken()
{
    QFETCH(QString, file);
    QFETCH(QString, message);
    // Holds the text of the box; while it is empty, no box has been shown yet.
    auto shown = std::make_shared<QString>();
    auto *timer = new QTimer(m_panel.get());
    QObject::connect(timer, &QTimer::timeout, [shown] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            if (box && box->isVisible() && box->windowTitle() == QStringLiteral("工资条处理未完成")) {
                *shown = box->text();
                box->accept();
            }
        }
    });
    timer->start(20);
    // Two timers take turns here: this one answers the file dialog, and the one started before it
    // answers the message box that follows.
    AnswerFileDialog(m_files.filePath(file));
    m_panel->findChild<QPushButton *>("payslipImport")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!shown->isEmpty(), 30000);
    QCOMPARE(*shown, message);
    // The status keeps the same words as the box, so the reason can still be read after the box is
    // closed.
    QCOMPARE(m_panel->findChild<QLabel *>("payslipStatus")->text(), message);
    QVERIFY(m_panel->Book().isEmpty());
    QCOMPARE(m_panel->findChild<QTableWidget *>("payslipTable")->rowCount(), 0);
}

// Walks through the actions that send nothing: the sender's name, the preview with its steps
// between employees, and the export into a folder. Each part leaves the page in a state the next
// one needs, so their order matters.
void PayslipPanelTest::ExportPreviewAndSender()
{
    LoadFile(m_files.filePath("payroll.xlsx"));

    // The sender dialog refuses a line break and takes a trimmed name.
    QMetaObject::invokeMethod(m_panel->findChild<QPushButton *>("payslipSenderSettings"), "click");
    QDialog *dialog = nullptr;
    // The lookup is repeated until the dialog exists and shows; the assignment inside the
    // condition keeps the pointer for the lines below.
    QTRY_VERIFY((dialog = m_panel->findChild<QDialog *>("payslipSenderDialog")) && dialog->isVisible());
    auto *name = dialog->findChild<QLineEdit *>("payslipOptionalDisplayName");
    QPushButton *ok = nullptr;
    for (QPushButton *button : dialog->findChildren<QPushButton *>())
        if (button->text() == QStringLiteral("确定"))
            ok = button;
    QVERIFY(ok);
    name->setText(QStringLiteral("人事\n部"));
    ok->click();
    // The refused name leaves the dialog open, so the same dialog can take the corrected one.
    QVERIFY(dialog->isVisible());
    name->setText(QStringLiteral("  人力资源部 "));
    ok->click();
    // Waits until the dialog object is gone and not just hidden, so that a later lookup by name
    // cannot find the old one.
    QTRY_VERIFY(!m_panel->findChild<QDialog *>("payslipSenderDialog"));
    QCOMPARE(m_panel->MailEditor()->DisplayName()->text(), QStringLiteral("人力资源部"));

    // Preview of the current row, reached from the panel: the rendered mail and its fields.
    QPushButton *preview = m_panel->findChild<QPushButton *>("payslipPreview");
    QVERIFY(preview->isVisibleTo(m_panel.get()));
    QVERIFY(!preview->text().isEmpty());
    QVERIFY(preview->isEnabled());
    preview->click();
    QTRY_VERIFY_WITH_TIMEOUT(m_panel->findChild<QDialog *>("payslipPreviewDialog"), 60000);
    auto *text = m_panel->findChild<QTextBrowser *>("payslipPreviewText");
    QVERIFY(text->toPlainText().contains(QStringLiteral("收件人：zhang@example.com")));
    // The name set in the dialog before shows up in front of the relay's address, so the preview
    // uses the sender as it will be sent.
    QVERIFY(text->toPlainText().contains(QStringLiteral("发件人：人力资源部 <payroll@relay.invalid>")));
    QVERIFY(text->toPlainText().contains(QStringLiteral("1,234.50")));
    // Stepping: 上一人 off in the first row, 下一人 prepares the next employee.
    const auto stepButton = [this](const QString &label) -> QPushButton * {
        QDialog *shown = m_panel->findChild<QDialog *>("payslipPreviewDialog");
        for (QPushButton *button : shown ? shown->findChildren<QPushButton *>() : QList<QPushButton *>())
            if (button->text() == label)
                return button;
        return nullptr;
    };
    QVERIFY(!stepButton(QStringLiteral("上一人"))->isEnabled());
    // The guarded pointer turns null when the old dialog is destroyed. Without that part of the
    // wait, the old dialog, which has the same name, could be taken for the new one.
    QPointer<QDialog> first = m_panel->findChild<QDialog *>("payslipPreviewDialog");
    stepButton(QStringLiteral("下一人"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(!first && m_panel->findChild<QDialog *>("payslipPreviewDialog"), 60000);
    // The table's current row moves along with the preview, so both stay on the same employee.
    QCOMPARE(m_panel->findChild<QTableWidget *>("payslipTable")->currentRow(), 1);
    QVERIFY(!m_panel->findChild<QTextBrowser *>("payslipPreviewText")->toPlainText().contains(
        QStringLiteral("收件人：zhang@example.com")));
    QVERIFY(stepButton(QStringLiteral("上一人"))->isEnabled());
    // With two employees the second is the last, so stepping forward is off there.
    QVERIFY(!stepButton(QStringLiteral("下一人"))->isEnabled());
    m_panel->findChild<QDialog *>("payslipPreviewDialog")->reject();
    QTRY_VERIFY(!m_panel->findChild<QDialog *>("payslipPreviewDialog"));
    // The steps have moved the current row; it is set back to the first employee before the
    // export.
    m_panel->findChild<QTableWidget *>("payslipTable")->setCurrentCell(0, 2);

    // Export into a folder: one new folder with a payslip per employee.
    QTemporaryDir target;
    auto *timer = new QTimer;
    const QString folder = target.path();
    QObject::connect(timer, &QTimer::timeout, [timer, folder] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *chooser = qobject_cast<QFileDialog *>(widget);
            if (chooser && chooser->isVisible()) {
                chooser->selectFile(folder);
                if (auto *edit = chooser->findChild<QLineEdit *>("fileNameEdit"))
                    edit->setText(folder);
                QMetaObject::invokeMethod(chooser, "accept", Qt::QueuedConnection);
                return;
            }
        }
    });
    timer->start(50);
    m_panel->findChild<QPushButton *>("payslipExport")->click();
    // The click has returned, so the folder dialog is closed and the timer has done its work.
    timer->deleteLater();
    // Waits for the one new folder. The target was empty before, so any entry in it comes from
    // this export.
    QTRY_VERIFY_WITH_TIMEOUT(QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size() == 1, 60000);
    const QString made = QDir(folder).filePath(QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot).first());
    QVERIFY(QFileInfo(made).fileName().startsWith(QStringLiteral("工资条_")));
    QCOMPARE(QDir(made).entryList(QDir::Files).size(), 2);
    // No company is filled, so the name starts with the month.
    QVERIFY(QDir(made).entryList(QDir::Files).first().startsWith(QStringLiteral("20")));
    // The file name ends with the employee's name and sheet row, here 2. With the row in it, two
    // employees of one name do not overwrite each other.
    QVERIFY(QDir(made).entryList(QDir::Files).first().endsWith(QStringLiteral("_工资条_张三_2.xlsx")));
    QTRY_VERIFY(m_panel->findChild<QLabel *>("payslipStatus")->text() == QDir::toNativeSeparators(made));
    // 打开查看 hands the folder to the desktop; where nothing opens it the
    // status says where it is.
    QTemporaryDir desktopFolder;
    DesktopOpener desktop;
    // Stands in for the desktop's opener and is told to fail, so no real file manager opens and
    // the page has to handle the failure.
    QVERIFY(desktop.Install(desktopFolder.path()));
    desktop.Fail(true);
    QTRY_VERIFY(m_panel->findChild<QMessageBox *>("invoiceBatchCompletionPrompt"));
    m_panel->findChild<QMessageBox *>("invoiceBatchCompletionPrompt")->button(QMessageBox::Yes)->click();
    // The folder was handed over once, although opening it failed; the status below must then show
    // the path, so that the user can still find the payslips.
    QTRY_COMPARE(desktop.OpenedFiles(), QStringList {made});
    QCOMPARE(m_panel->findChild<QLabel *>("payslipStatus")->text(),
             QStringLiteral("工资条已保存，未能自动打开文件夹。请在文件管理器中打开：\n") + QDir::toNativeSeparators(made));
}

void PayslipPanelTest::RecoveredBatchCheckedAgainstItsSheetThenRetried()
{
    // The relay is to fail sheet row 4, so the batch ends with one mail sent and one row to retry.
    m_relay->SetConfig(QJsonObject{{"failRows", QJsonArray{4}}});
    LoadFile(m_files.filePath("payroll.xlsx"));
    // Markers in the display name are the user's text, not places to fill.
    const QString shownName = QStringLiteral("发件显示名称：财务%5%6%7部\n");
    // A text built by chained arg calls would take %5 in the inserted name for a place to fill.
    // The name must come out letter for letter.
    m_panel->MailEditor()->DisplayName()->setText(QStringLiteral("财务%5%6%7部"));
    SendAndConfirm();
    QVERIFY2(g_lastBoxText.contains(shownName), qPrintable(g_lastBoxText));
    QVERIFY(g_lastBoxText.contains(QStringLiteral("发送2人，排除0人\n")));
    // A batch counts as complete when no row is pending any more, even if one failed.
    QTRY_VERIFY_WITH_TIMEOUT(!m_panel->TaskView()->IsBusy() && m_panel->TaskView()->State().value("complete").toBool(),
                             60000);
    QCOMPARE(m_relay->Ledger().size(), 1);

    // A restart: the recovered batch has no messages until its sheet is checked.
    NewPage();
    PayslipTaskView *view = m_panel->TaskView();
    QTRY_VERIFY_WITH_TIMEOUT(view->HasTask() && !view->IsBusy(), 30000);
    // The recovered batch knows its rows and results but lacks the mails themselves, so it offers
    // to be checked against the original sheet.
    QVERIFY(view->CanBindOriginal());
    QPushButton *original = view->findChild<QPushButton *>("payslipTaskOriginal");
    QVERIFY(original->isEnabled());
    AnswerFileDialog(m_files.filePath("payroll.xlsx"));
    original->click();
    QTRY_VERIFY_WITH_TIMEOUT(!m_panel->WorkerRunning() && m_panel->findChild<QTableWidget *>("payslipTable")->rowCount() > 0,
                             60000);
    // The sheet is loaded again, but sending stays off: this batch was submitted, and what is left
    // to do is checking and retrying.
    QVERIFY(!m_panel->findChild<QPushButton *>("payslipSend")->isEnabled());
    auto answered = std::make_shared<bool>(false);
    AnswerBox("payslipOriginalConfirmation", QStringLiteral("核对原稿"), answered);
    QPushButton *bind = m_panel->findChild<QPushButton *>("payslipBindOriginal");
    QTRY_VERIFY(bind->isEnabled());
    bind->click();
    QTRY_VERIFY_WITH_TIMEOUT(*answered, 60000);
    // The confirmation for the check shows the same sender name, now taken from the recovered
    // batch, as the new page's own field was not filled by the test.
    QVERIFY2(g_lastBoxText.contains(shownName), qPrintable(g_lastBoxText));
    QTRY_VERIFY_WITH_TIMEOUT(!view->IsBusy() && view->OriginalDraftLoaded(), 30000);
    // Still the one start request from the first sending, counted at the relay and not on the
    // page.
    QCOMPARE(m_relay->RequestsFor("start").size(), 1);   // checking sends nothing

    QTableWidget *items = view->findChild<QTableWidget *>("payslipTaskTable");
    // The row is found by its sheet row in column 1, so the test does not depend on the order in
    // which the task table lists its items.
    int failedRow = -1;
    for (int row = 0; row < items->rowCount(); ++row)
        if (items->item(row, 1)->text() == QLatin1String("4"))
            failedRow = row;
    QVERIFY(failedRow >= 0);
    QCOMPARE(items->item(failedRow, 2)->text(), QStringLiteral("李四"));
    // Only the ticked item is to be retried, and the confirmation has to say so with a count of 1.
    items->item(failedRow, 0)->setCheckState(Qt::Checked);
    auto retried = std::make_shared<bool>(false);
    AnswerBox("payslipTaskRetryConfirmation", QStringLiteral("&Yes"), retried);
    view->findChild<QPushButton *>("payslipTaskRetry")->click();
    QTRY_VERIFY_WITH_TIMEOUT(*retried && !view->IsBusy() && view->State().value("counts").toObject().value("failed").toInt() == 0,
                             60000);
    QVERIFY2(g_lastBoxText.contains(QStringLiteral("发件显示名称：财务%5%6%7部\n只重试所选1项")), qPrintable(g_lastBoxText));
    // The ledger grows from one entry to two. The last is sheet row 4, so the employee whose mail
    // had gone out before did not get a second one.
    QCOMPARE(m_relay->Ledger().size(), 2);
    QCOMPARE(m_relay->Ledger().last().value("sourceRow").toInt(), 4);
}

// 清空本批 leaves the table as a new page shows it: no rows and no columns
// (not the old columns under their numbers).
void PayslipPanelTest::ClearingLeavesAnEmptyTable()
{
    LoadFile(m_files.filePath("payroll.xlsx"));
    QTableWidget *table = m_panel->findChild<QTableWidget *>("payslipTable");
    // Makes sure that there was something to clear, or the zeros below would prove nothing.
    QVERIFY(table->columnCount() > 0);
    m_panel->findChild<QPushButton *>("payslipClear")->click();
    // Checked without a wait: the table is empty as soon as the click returns. Rows and columns
    // are counted separately, because removing the rows alone would leave the columns standing.
    QCOMPARE(table->rowCount(), 0);
    QCOMPARE(table->columnCount(), 0);
    QCOMPARE(m_panel->findChild<QLabel *>("payslipStatus")->text(), QString());
    QVERIFY(!m_panel->findChild<QPushButton *>("payslipSend")->isEnabled());
}

QTEST_MAIN(PayslipPanelTest)
#include "payslip_panel_test.moc"
