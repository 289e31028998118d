#include "payslips/payslip_panel.h"
#include "payslips/payslip_task_view.h"

#include <QApplication>
#include <QJsonArray>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

// The task view against a scripted call function: which batch objects it
// takes, what it sends, and which replies it drops.

namespace {

QJsonObject Counts(int accepted, int failed = 0, int unknown = 0, int awaiting = 0)
{
    return QJsonObject{{"awaitingUpload", awaiting}, {"uploaded", 0}, {"queued", 0}, {"sending", 0},
                       {"accepted", accepted},        {"failed", failed}, {"unknown", unknown}, {"cancelled", 0}};
}

QJsonObject Batch(const QJsonObject &counts, bool complete = true, const QJsonArray &items = QJsonArray())
{
    return QJsonObject{{"id", "b-1"},       {"key", "k-1"},      {"revision", "3"},   {"counts", counts},
                       {"items", items},    {"complete", complete}, {"state", "completed"},
                       {"cancel_allowed", false}, {"originalDraftLoaded", true}};
}

struct Scripted {
    QList<QPair<QString, QJsonObject>> sent;
    PayslipTaskView::Reply pending;
};

} // namespace

class PayslipTaskViewTest : public QObject
{
    Q_OBJECT
private slots:
    void ItemLabels_data();
    void ItemLabels();
    void AcceptedStates_data();
    void AcceptedStates();
    void RecoverAndStaleReplies();
    void DefinitiveSubmitFailureClearsTheTask();
    void OutcomeOfAFinishedTaskStaysInView_data();
    void OutcomeOfAFinishedTaskStaysInView();
    void RetryOnlyFailedRowsOfTheBoundDraft();
    void DraftKey();
};

void PayslipTaskViewTest::ItemLabels_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("label");
    QTest::newRow("uploaded") << "uploaded" << "附件已上传";
    QTest::newRow("queued") << "queued" << "排队中";
    QTest::newRow("sending") << "sending" << "发送中";
    QTest::newRow("accepted") << "accepted" << "已提交邮箱服务";
    QTest::newRow("failed") << "failed" << "发送失败";
    QTest::newRow("unknown") << "unknown" << "结果待核对";
    QTest::newRow("cancelled") << "cancelled" << "已取消";
    QTest::newRow("awaitingUpload") << "awaitingUpload" << "结果待核对";
    QTest::newRow("empty") << "" << "结果待核对";
}

void PayslipTaskViewTest::ItemLabels()
{
    QFETCH(QString, state);
    QFETCH(QString, label);
    QCOMPARE(PayslipItemStateLabel(state), label);
}

void PayslipTaskViewTest::AcceptedStates_data()
{
    QTest::addColumn<QJsonObject>("state");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("sum 1000") << Batch(Counts(600, 400)) << true;
    QTest::newRow("sum 1001") << Batch(Counts(600, 401)) << false;
    QJsonObject fraction = Counts(0);
    fraction.insert("accepted", 1000.5);
    QTest::newRow("a fraction") << Batch(fraction) << false;
    QTest::newRow("negative") << Batch(Counts(-1)) << false;
    QJsonObject missing = Counts(2);
    missing.remove("unknown");
    QTest::newRow("missing count") << Batch(missing) << false;
    QJsonObject noId = Batch(Counts(2));
    noId.insert("id", "");
    QTest::newRow("empty id") << noId << false;
    QJsonObject numberRevision = Batch(Counts(2));
    numberRevision.insert("revision", 3);
    QTest::newRow("revision a number") << numberRevision << false;
}

void PayslipTaskViewTest::AcceptedStates()
{
    QFETCH(QJsonObject, state);
    QFETCH(bool, accepted);
    PayslipTaskView view;
    QCOMPARE(view.ApplyState(state), accepted);
    QCOMPARE(view.HasTask(), accepted);
    if (accepted)
        QVERIFY(view.findChild<QLabel *>("payslipTaskSummary")->text().startsWith(QStringLiteral("本批1000人：")));
}

void PayslipTaskViewTest::RecoverAndStaleReplies()
{
    PayslipTaskView view;
    Scripted script;
    view.call = [&script](const QString &operation, const QJsonObject &request, PayslipTaskView::Reply reply) {
        script.sent.append({operation, request});
        script.pending = std::move(reply);
    };
    view.QueryProgress();
    QCOMPARE(script.sent.last().first, QStringLiteral("recover"));
    QVERIFY(view.IsBusy());
    QCOMPARE(view.findChild<QLabel *>("payslipTaskSummary")->text(), QStringLiteral("正在查询上次任务，不会重新发送……"));
    // A clear while the request is out: its late reply is dropped.
    PayslipTaskView::Reply late = script.pending;
    view.ClearTask();
    late(Batch(Counts(2)), QString());
    QVERIFY(!view.HasTask());
    QVERIFY(!view.IsBusy());

    // No batch for this account: the view stays idle.
    view.QueryProgress();
    script.pending(QJsonObject{{"queryRequired", false}, {"recoveryRequired", false}, {"definitiveFailure", true}},
                   QStringLiteral("当前账号没有可恢复的工资条任务。"));
    QVERIFY(!view.HasTask());
    QVERIFY(view.isHidden());

    // A batch that is not complete is polled; the 21st timed query is not sent.
    view.QueryProgress();
    script.pending(Batch(Counts(1, 0, 0, 1), false), QString());
    QVERIFY(view.HasTask());
    QVERIFY(view.IsAutoPolling());
    QCOMPARE(view.findChild<QPushButton *>("payslipTaskQuery")->text(), QStringLiteral("查询进度"));
    const int before = script.sent.size();
    QTimer *poll = view.PollTimer();
    for (int i = 0; i < 25 && view.IsAutoPolling(); ++i) {
        QMetaObject::invokeMethod(poll, "timeout");
        if (view.IsBusy())
            script.pending(Batch(Counts(1, 0, 0, 1), false), QString());
    }
    QCOMPARE(script.sent.size() - before, 20);
    QVERIFY(!view.IsAutoPolling());
    QCOMPARE(view.findChild<QLabel *>("payslipTaskSummary")->text(),
             QStringLiteral("本次自动查询已暂停，原任务仍保留。请稍后点击“查询进度”，暂勿重新发送。"));
}

void PayslipTaskViewTest::DefinitiveSubmitFailureClearsTheTask()
{
    PayslipTaskView view;
    Scripted script;
    view.call = [&script](const QString &operation, const QJsonObject &request, PayslipTaskView::Reply reply) {
        script.sent.append({operation, request});
        script.pending = std::move(reply);
    };
    const QJsonObject draft{{"messages", QJsonArray{QJsonObject{{"sourceRow", 2}}}}, {"key", "k-9"}};
    view.BeginSubmit(draft, QJsonArray());
    QCOMPARE(script.sent.last().first, QStringLiteral("submit"));
    script.pending(QJsonObject{{"queryRequired", false}, {"recoveryRequired", false}, {"definitiveFailure", true}},
                   QStringLiteral("发送状态已变化，请刷新后重新核对并确认。"));
    QVERIFY(!view.HasTask());
    QCOMPARE(view.findChild<QLabel *>("payslipTaskSummary")->text(),
             QStringLiteral("发送状态已变化，请刷新后重新核对并确认。\n本次未创建发送任务，可修改后重新核对。"));

    // definitiveFailure without queryRequired is not definitive: the task stays.
    view.BeginSubmit(draft, QJsonArray());
    script.pending(QJsonObject{{"definitiveFailure", true}, {"recoveryRequired", true}}, QStringLiteral("失败"));
    QVERIFY(view.HasTask());
    QVERIFY(view.AwaitsResubmission());   // nothing is known of the batch yet
}

void PayslipTaskViewTest::OutcomeOfAFinishedTaskStaysInView_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("summary");
    QTest::newRow("submission refused")
        << "refused" << QStringLiteral("发送状态已变化，请刷新后重新核对并确认。\n本次未创建发送任务，可修改后重新核对。");
    QTest::newRow("batch closed") << "closed" << QStringLiteral("本批记录已关闭，可以处理下一批。");
}

// Inside a shown page, as the panel holds it: what a finished task says
// is seen, though the view holds no task any more.
void PayslipTaskViewTest::OutcomeOfAFinishedTaskStaysInView()
{
    QFETCH(QString, ending);
    QFETCH(QString, summary);
    QWidget page;
    auto *view = new PayslipTaskView(&page);
    page.show();
    Scripted script;
    view->call = [&script](const QString &operation, const QJsonObject &request, PayslipTaskView::Reply reply) {
        script.sent.append({operation, request});
        script.pending = std::move(reply);
    };
    if (ending == QLatin1String("refused")) {
        view->BeginSubmit(QJsonObject{{"messages", QJsonArray{QJsonObject{{"sourceRow", 2}}}}, {"key", "k-9"}},
                          QJsonArray());
        script.pending(QJsonObject{{"queryRequired", false}, {"recoveryRequired", false}, {"definitiveFailure", true}},
                       QStringLiteral("发送状态已变化，请刷新后重新核对并确认。"));
    } else {
        view->QueryProgress();
        script.pending(Batch(Counts(2)), QString());
        QVERIFY(view->CanClose());
        view->Exchange(QStringLiteral("close"), QJsonObject{{"id", "b-1"}, {"confirmed", true}});
        script.pending(QJsonObject{{"closed", true}}, QString());
    }
    QVERIFY(!view->HasTask());
    auto *label = view->findChild<QLabel *>("payslipTaskSummary");
    QCOMPARE(label->text(), summary);
    QVERIFY(view->isVisible());
    QVERIFY(label->isVisible());
    for (const char *name : {"payslipTaskQuery", "payslipTaskDetails", "payslipTaskRetry", "payslipTaskClose",
                             "payslipTaskOriginal"})
        QVERIFY2(!view->findChild<QPushButton *>(name)->isVisible(), name);

    // The next request says what it does; a change of session hides the view.
    view->QueryProgress();
    QCOMPARE(label->text(), QStringLiteral("正在查询上次任务，不会重新发送……"));
    script.pending(QJsonObject{{"queryRequired", false}, {"recoveryRequired", false}, {"definitiveFailure", true}},
                   QStringLiteral("当前账号没有可恢复的工资条任务。"));
    QVERIFY(view->isHidden());
    view->BeginSubmit(QJsonObject{{"messages", QJsonArray{QJsonObject{{"sourceRow", 2}}}}, {"key", "k-9"}},
                      QJsonArray());
    script.pending(QJsonObject{{"queryRequired", false}, {"recoveryRequired", false}, {"definitiveFailure", true}},
                   QStringLiteral("失败"));
    QVERIFY(view->isVisible());
    view->ClearTask();
    QVERIFY(view->isHidden());
}

void PayslipTaskViewTest::RetryOnlyFailedRowsOfTheBoundDraft()
{
    PayslipTaskView view;
    Scripted script;
    view.call = [&script](const QString &operation, const QJsonObject &request, PayslipTaskView::Reply reply) {
        script.sent.append({operation, request});
        script.pending = std::move(reply);
    };
    const QJsonArray items{QJsonObject{{"sourceRow", 2}, {"state", "accepted"}, {"retryAllowed", false}},
                           QJsonObject{{"sourceRow", 3}, {"state", "failed"}, {"retryAllowed", true}},
                           QJsonObject{{"sourceRow", 4}, {"state", "failed"}, {"retryAllowed", true}}};
    const QJsonObject draft{{"messages", QJsonArray{QJsonObject{{"sourceRow", 2}, {"name", "甲"}},
                                                    QJsonObject{{"sourceRow", 3}, {"name", "乙"}}}},
                            {"sender", "payroll@relay.invalid"}, {"key", "k-1"}};
    view.BeginSubmit(draft, QJsonArray());
    script.pending(Batch(Counts(1, 2), true, items), QString());
    QTableWidget *table = view.findChild<QTableWidget *>("payslipTaskTable");
    QCOMPARE(table->rowCount(), 3);
    // Row 4 has no message in the draft: no check box.
    QVERIFY(!(table->item(0, 0)->flags() & Qt::ItemIsUserCheckable));
    QVERIFY(table->item(1, 0)->flags() & Qt::ItemIsUserCheckable);
    QVERIFY(!(table->item(2, 0)->flags() & Qt::ItemIsUserCheckable));
    QCOMPARE(table->item(1, 2)->text(), QStringLiteral("乙"));
    QPushButton *retry = view.findChild<QPushButton *>("payslipTaskRetry");
    QVERIFY(!retry->isEnabled());
    table->item(1, 0)->setCheckState(Qt::Checked);
    QVERIFY(retry->isEnabled());
    QCOMPARE(view.SelectedFailedRows(), QJsonArray{3});

    QTimer::singleShot(0, [] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box && box->objectName() == QLatin1String("payslipTaskRetryConfirmation"))
            box->button(QMessageBox::Yes)->click();
    });
    retry->click();
    QCOMPARE(script.sent.last().first, QStringLiteral("retry"));
    QCOMPARE(script.sent.last().second,
             QJsonObject({{"id", "b-1"}, {"confirmed", true}, {"expectedRevision", "3"}, {"sourceRows", QJsonArray{3}}}));
}

void PayslipTaskViewTest::DraftKey()
{
    const QJsonObject a{{"messages", QJsonArray()}, {"displayName", "人事部"}, {"senderRevision", "7"}, {"sender", "p@x.cn"}};
    QJsonObject b = a;
    b.insert("displayName", "财务部");
    QCOMPARE(PayslipDraftKey(a).size(), 64);
    QVERIFY(PayslipDraftKey(a) != PayslipDraftKey(b));
    QCOMPARE(PayslipDraftKey(a), PayslipDraftKey(a));
}

QTEST_MAIN(PayslipTaskViewTest)
#include "payslip_task_view_test.moc"
