#include "payslips/payslip_task_view.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kPollMs = 3000;
constexpr int kMaxPolls = 20;
constexpr qint64 kMaxPollingMs = 120000;

const char *const kCountKeys[] = {"awaitingUpload", "uploaded", "queued", "sending",
                                  "accepted",       "failed",   "unknown", "cancelled"};

qint64 Count(const QJsonObject &state, const char *key)
{
    return static_cast<qint64>(state.value(QStringLiteral("counts")).toObject().value(QLatin1String(key)).toDouble());
}

QPushButton *Button(const QString &text, const char *name, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

} // namespace

QStringList PayslipPreviewFieldLines(const QJsonArray &previews, int sourceRow)
{
    QStringList lines;
    for (const QJsonValue &entry : previews) {
        const QJsonObject preview = entry.toObject();
        if (preview.value(QStringLiteral("sourceRow")).toInt() != sourceRow)
            continue;
        for (const QJsonValue &pair : preview.value(QStringLiteral("fields")).toArray())
            lines << pair.toArray().at(0).toString() + QStringLiteral("：") + pair.toArray().at(1).toString();
    }
    return lines;
}

QString PayslipItemStateLabel(const QString &state)
{
    static const QHash<QString, QString> labels{
        {QStringLiteral("uploaded"), QStringLiteral("附件已上传")}, {QStringLiteral("queued"), QStringLiteral("排队中")},
        {QStringLiteral("sending"), QStringLiteral("发送中")},     {QStringLiteral("accepted"), QStringLiteral("已提交邮箱服务")},
        {QStringLiteral("failed"), QStringLiteral("发送失败")},    {QStringLiteral("unknown"), QStringLiteral("结果待核对")},
        {QStringLiteral("cancelled"), QStringLiteral("已取消")}};
    return labels.value(state, QStringLiteral("结果待核对"));
}

PayslipTaskView::PayslipTaskView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("payslipTaskView"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_summary = new QLabel(QStringLiteral("可恢复当前账号上次的发送任务；恢复只查询，不重新发送。"), this);
    m_summary->setObjectName(QStringLiteral("payslipTaskSummary"));
    m_summary->setWordWrap(true);
    m_summary->setTextFormat(Qt::PlainText);
    layout->addWidget(m_summary);

    auto *first = new QHBoxLayout;
    m_query = Button(QStringLiteral("恢复上次任务"), "payslipTaskQuery", this);
    m_pause = Button(QStringLiteral("停止查询"), "payslipTaskPause", this);
    m_details = Button(QStringLiteral("查看发送明细"), "payslipTaskDetails", this);
    m_details->setCheckable(true);
    first->addWidget(m_query);
    first->addWidget(m_pause);
    first->addWidget(m_details);
    first->addStretch(1);
    layout->addLayout(first);

    m_table = new QTableWidget(0, 6, this);
    m_table->setObjectName(QStringLiteral("payslipTaskTable"));
    m_table->setHorizontalHeaderLabels({QStringLiteral("重试"), QStringLiteral("来源行"), QStringLiteral("姓名"),
                                        QStringLiteral("收件邮箱"), QStringLiteral("发送状态"), QStringLiteral("说明")});
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setAlternatingRowColors(true);
    m_table->setMinimumHeight(100);
    m_table->setMaximumHeight(180);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setColumnWidth(0, 48);
    m_table->setColumnWidth(1, 66);
    m_table->setColumnWidth(3, 210);
    m_table->hide();
    layout->addWidget(m_table);

    auto *second = new QHBoxLayout;
    m_original = Button(QStringLiteral("核对原工资表"), "payslipTaskOriginal", this);
    m_retry = Button(QStringLiteral("重试所选失败项"), "payslipTaskRetry", this);
    m_close = Button(QStringLiteral("结束本批"), "payslipTaskClose", this);
    second->addWidget(m_original);
    second->addWidget(m_retry);
    second->addWidget(m_close);
    second->addStretch(1);
    layout->addLayout(second);

    m_poll = new QTimer(this);
    m_poll->setObjectName(QStringLiteral("payslipTaskPoll"));
    m_poll->setSingleShot(true);
    m_poll->setInterval(kPollMs);

    connect(m_query, &QPushButton::clicked, this, &PayslipTaskView::QueryProgress);
    connect(m_pause, &QPushButton::clicked, this, [this] {
        StopAutoPolling();
        m_summary->setText(QStringLiteral("已停止本地查询。后台任务继续处理，可点击“查询进度”核对。"));
        UpdateActions();
    });
    connect(m_details, &QPushButton::toggled, m_table, &QWidget::setVisible);
    connect(m_retry, &QPushButton::clicked, this, &PayslipTaskView::RetrySelected);
    connect(m_close, &QPushButton::clicked, this, &PayslipTaskView::CloseBatch);
    connect(m_original, &QPushButton::clicked, this, [this] {
        if (!m_hasTask || HasOriginalMessages() || !m_stateCurrent || m_busy)
            return;
        StopAutoPolling();
        if (checkOriginal)
            checkOriginal();
    });
    connect(m_table, &QTableWidget::itemChanged, this, [this] { UpdateActions(); });
    connect(m_poll, &QTimer::timeout, this, &PayslipTaskView::HandlePollTimer);
    UpdateActions();
}

bool PayslipTaskView::HasOriginalMessages() const
{
    const QJsonValue messages = m_originalDraft.value(QStringLiteral("messages"));
    return messages.isArray() && !messages.toArray().isEmpty();
}

bool PayslipTaskView::OriginalDraftLoaded() const
{
    return m_stateCurrent && HasOriginalMessages() && m_state.value(QStringLiteral("originalDraftLoaded")).toBool();
}

bool PayslipTaskView::CanBindOriginal() const
{
    return m_hasTask && !HasOriginalMessages() && m_stateCurrent && !m_busy;
}

bool PayslipTaskView::CanClose() const
{
    return m_hasTask && m_stateCurrent && m_state.value(QStringLiteral("complete")).toBool()
        && m_state.value(QStringLiteral("recoveryRequired")).toBool() != true && Count(m_state, "unknown") == 0;
}

bool PayslipTaskView::CanCancel() const
{
    return m_hasTask && !m_busy && m_stateCurrent && m_state.value(QStringLiteral("cancel_allowed")).toBool();
}

bool PayslipTaskView::AwaitsResubmission() const
{
    if (!m_hasTask || m_busy)
        return false;
    const QString name = m_state.value(QStringLiteral("state")).toString();
    return m_state.isEmpty() || name == QLatin1String("awaiting_upload") || name == QLatin1String("staged");
}

QJsonObject PayslipTaskView::BatchReference() const
{
    if (!m_batchId.isEmpty())
        return QJsonObject{{QStringLiteral("id"), m_batchId}};
    return QJsonObject{{QStringLiteral("key"), m_batchKey}};
}

QJsonArray PayslipTaskView::SelectedFailedRows() const
{
    QJsonArray rows;
    if (!OriginalDraftLoaded())
        return rows;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const QTableWidgetItem *check = m_table->item(row, 0);
        if (check && (check->flags() & Qt::ItemIsUserCheckable) && check->checkState() == Qt::Checked)
            rows.append(m_table->item(row, 1)->text().toInt());
    }
    return rows;
}

void PayslipTaskView::UpdateActions()
{
    const bool ready = call && !m_busy;
    m_query->setText(m_hasTask ? QStringLiteral("查询进度") : QStringLiteral("恢复上次任务"));
    m_query->setEnabled(ready);
    m_query->setVisible(m_hasTask);
    m_pause->setEnabled(m_autoPoll);
    m_pause->hide();
    m_details->setEnabled(m_hasTask && m_table->rowCount() > 0);
    m_details->setVisible(m_hasTask);
    m_retry->setVisible(m_hasTask);
    m_close->setVisible(m_hasTask);
    m_retry->setEnabled(ready && OriginalDraftLoaded() && !SelectedFailedRows().isEmpty());
    m_close->setEnabled(ready && CanClose());
    m_original->setVisible(m_hasTask && !HasOriginalMessages());
    m_original->setEnabled(ready && m_stateCurrent && m_hasTask && !HasOriginalMessages());
    setVisible(m_hasTask || m_busy || m_outcomeShown);
    m_table->setEnabled(ready);
    m_retry->setToolTip(OriginalDraftLoaded()
                            ? QStringLiteral("仅允许重试明确失败且后台允许重试的项目。")
                            : QStringLiteral("须保留原批冻结内容并核对后重试；恢复查询不会重新生成或发送附件。"));
}

void PayslipTaskView::PublishState()
{
    UpdateActions();
    if (stateChanged)
        stateChanged(m_state);
}

void PayslipTaskView::ClearTask()
{
    ++m_generation;
    StopAutoPolling();
    m_busy = m_hasTask = m_stateCurrent = m_outcomeShown = false;
    m_batchId.clear();
    m_batchKey.clear();
    m_state = m_originalDraft = m_pendingDraft = QJsonObject();
    m_originalFields = m_pendingFields = QJsonArray();
    m_table->setRowCount(0);
    m_details->setChecked(false);
    m_summary->setText(QStringLiteral("账号授权已变化，已清空本地任务信息；重新登录后可查询原任务。"));
    UpdateActions();
    if (stateChanged)
        stateChanged(m_state);
}

void PayslipTaskView::SetSession(QObject *session)
{
    if (!m_sessionSet || m_session.data() != session) {
        ClearTask();
        m_session = session;
        m_sessionSet = true;
    }
    UpdateActions();
}

void PayslipTaskView::StartPolling()
{
    m_pollCount = 0;
    m_pollClock.restart();
    m_autoPoll = true;
}

void PayslipTaskView::StopAutoPolling()
{
    m_autoPoll = false;
    m_poll->stop();
}

void PayslipTaskView::QueryProgress()
{
    if (m_busy || !call)
        return;
    StartPolling();
    Exchange(m_hasTask ? QStringLiteral("query") : QStringLiteral("recover"), BatchReference());
}

void PayslipTaskView::HandlePollTimer()
{
    if (!m_autoPoll || m_busy || !m_hasTask)
        return;
    if (m_pollCount >= kMaxPolls || m_pollClock.elapsed() >= kMaxPollingMs) {
        StopAutoPolling();
        m_summary->setText(QStringLiteral("本次自动查询已暂停，原任务仍保留。请稍后点击“查询进度”，暂勿重新发送。"));
        PublishState();
        return;
    }
    ++m_pollCount;
    Exchange(QStringLiteral("query"), BatchReference());
}

void PayslipTaskView::Exchange(const QString &operation, const QJsonObject &request)
{
    if (m_busy || !call)
        return;
    m_busy = true;
    m_outcomeShown = false;
    const quint64 generation = ++m_generation;
    const QString batchId = m_batchId;
    const QString batchKey = m_batchKey;
    m_summary->setText(operation == QLatin1String("recover") ? QStringLiteral("正在查询上次任务，不会重新发送……")
                                                              : QStringLiteral("正在核对发送任务……"));
    PublishState();
    QPointer<PayslipTaskView> self(this);
    call(operation, request, [self, operation, generation, batchId, batchKey](const QJsonObject &result,
                                                                            const QString &error) {
        if (self)
            self->HandleReply(operation, generation, batchId, batchKey, result, error);
    });
}

void PayslipTaskView::HandleReply(const QString &operation, quint64 generation, const QString &batchId,
                                  const QString &batchKey, const QJsonObject &result, const QString &error)
{
    if (generation != m_generation)
        return;
    m_busy = false;
    if (error.isEmpty()) {
        if (operation == QLatin1String("close") && result.value(QStringLiteral("closed")).toBool()) {
            ClearTask();
            m_summary->setText(QStringLiteral("本批记录已关闭，可以处理下一批。"));
            m_outcomeShown = true;
            PublishState();
            return;
        }
        if (operation == QLatin1String("bind-draft")) {
            const bool holds = result.value(QStringLiteral("id")).toString() == batchId
                && (batchKey.isEmpty() || batchKey == result.value(QStringLiteral("key")).toString())
                && result.value(QStringLiteral("originalDraftLoaded")).toBool();
            if (!holds) {
                m_pendingDraft = QJsonObject();
                m_pendingFields = QJsonArray();
                StopAutoPolling();
                m_stateCurrent = false;
                m_summary->setText(QStringLiteral("原任务核对未通过，保留原任务，请查询后重新核对。"));
                PublishState();
                return;
            }
            m_originalDraft = m_pendingDraft;
            m_originalFields = m_pendingFields;
            m_pendingDraft = QJsonObject();
            m_pendingFields = QJsonArray();
        }
        if (!ApplyState(result)) {
            if (operation == QLatin1String("bind-draft")) {
                m_originalDraft = QJsonObject();
                m_originalFields = QJsonArray();
            }
            StopAutoPolling();
            m_stateCurrent = false;
            m_hasTask = true;
            m_summary->setText(QStringLiteral("任务结果不完整，原任务仍保留。请稍后查询，暂勿重新发送。"));
            PublishState();
            return;
        }
        // A batch that waits for its draft again does not move by itself.
        if (m_state.value(QStringLiteral("complete")).toBool() || AwaitsResubmission())
            StopAutoPolling();
        else if (m_autoPoll)
            m_poll->start();
        PublishState();
        return;
    }

    m_pendingDraft = QJsonObject();
    m_pendingFields = QJsonArray();
    const QJsonValue definitive = result.value(QStringLiteral("definitiveFailure"));
    const QJsonValue queryRequired = result.value(QStringLiteral("queryRequired"));
    const QJsonValue recoveryRequired = result.value(QStringLiteral("recoveryRequired"));
    if (operation == QLatin1String("submit") && definitive.isBool() && definitive.toBool() && queryRequired.isBool()
        && !queryRequired.toBool() && recoveryRequired.isBool() && !recoveryRequired.toBool()) {
        ClearTask();
        m_summary->setText(error + QStringLiteral("\n本次未创建发送任务，可修改后重新核对。"));
        m_outcomeShown = true;
        PublishState();
        return;
    }
    m_stateCurrent = false;
    if (operation == QLatin1String("recover"))
        m_hasTask = recoveryRequired.toBool() || !m_batchId.isEmpty() || !m_batchKey.isEmpty();
    else
        m_hasTask = true;
    if (operation == QLatin1String("submit") && (queryRequired.toBool() || definitive.toBool() != true)) {
        m_summary->setText(QStringLiteral("提交结果待确认，正在查询原任务，请勿重新发送。"));
        if (m_autoPoll)
            m_poll->start();
    } else {
        StopAutoPolling();
        m_summary->setText(m_hasTask ? error + QStringLiteral("\n自动查询已停止；可稍后手动查询。结果确认前请勿重新发送。")
                                     : error);
    }
    PublishState();
}

bool PayslipTaskView::ApplyState(const QJsonObject &state)
{
    const QJsonValue id = state.value(QStringLiteral("id"));
    const QJsonValue revision = state.value(QStringLiteral("revision"));
    if (!id.isString() || id.toString().isEmpty() || !revision.isString() || revision.toString().isEmpty()
        || !state.value(QStringLiteral("counts")).isObject() || !state.value(QStringLiteral("items")).isArray()
        || !state.value(QStringLiteral("complete")).isBool())
        return false;
    const QJsonObject counts = state.value(QStringLiteral("counts")).toObject();
    qint64 sum = 0;
    for (const char *key : kCountKeys) {
        const QJsonValue value = counts.value(QLatin1String(key));
        if (!value.isDouble())
            return false;
        const double count = value.toDouble();
        if (count < 0 || count > 1000 || count != std::floor(count))
            return false;
        sum += static_cast<qint64>(count);
    }
    if (sum > 1000)
        return false;

    m_state = state;
    m_batchId = id.toString();
    if (!state.value(QStringLiteral("key")).toString().isEmpty())
        m_batchKey = state.value(QStringLiteral("key")).toString();
    m_hasTask = m_stateCurrent = true;

    const QSignalBlocker blocker(m_table);
    const QJsonArray items = state.value(QStringLiteral("items")).toArray();
    const QJsonArray messages = m_originalDraft.value(QStringLiteral("messages")).toArray();
    m_table->setRowCount(items.size());
    for (int row = 0; row < items.size(); ++row) {
        const QJsonObject item = items.at(row).toObject();
        const int sourceRow = item.value(QStringLiteral("sourceRow")).toInt();
        QJsonObject message;
        for (const QJsonValue &entry : messages)
            if (entry.toObject().value(QStringLiteral("sourceRow")).toInt() == sourceRow)
                message = entry.toObject();
        const bool retryable = OriginalDraftLoaded() && item.value(QStringLiteral("state")).toString() == QLatin1String("failed")
            && item.value(QStringLiteral("retryAllowed")).toBool() && !message.isEmpty();
        const QStringList texts{QString(), QString::number(sourceRow),
                                message.value(QStringLiteral("name")).toString(),
                                message.value(QStringLiteral("recipient")).toString(),
                                PayslipItemStateLabel(item.value(QStringLiteral("state")).toString()),
                                item.value(QStringLiteral("errorCode")).toString()};
        for (int column = 0; column < texts.size(); ++column) {
            auto *cell = new QTableWidgetItem(texts.at(column));
            cell->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            if (column == 0 && retryable) {
                cell->setFlags(cell->flags() | Qt::ItemIsUserCheckable);
                cell->setCheckState(Qt::Unchecked);
            }
            m_table->setItem(row, column, cell);
        }
    }
    const QString note = state.value(QStringLiteral("recoveryRequired")).toBool()
        ? QStringLiteral("结果或操作仍待核对，原任务会保留。")
        : (state.value(QStringLiteral("complete")).toBool() ? QStringLiteral("核对后可结束本批。") : QString());
    m_summary->setText(QStringLiteral("本批%1人：待处理%2，发送中%3，已提交邮箱服务%4，失败%5，待核对%6，取消%7。"
                                      "接受投递不代表员工已收到或阅读。%8")
                           .arg(sum)
                           .arg(Count(state, "awaitingUpload") + Count(state, "uploaded") + Count(state, "queued"))
                           .arg(Count(state, "sending"))
                           .arg(Count(state, "accepted"))
                           .arg(Count(state, "failed"))
                           .arg(Count(state, "unknown"))
                           .arg(Count(state, "cancelled"))
                           .arg(note));
    return true;
}

bool PayslipTaskView::Confirm(const QString &objectName, const QString &title, const QString &text,
                              const QString &details)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(objectName);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    if (!details.isEmpty())
        box.setDetailedText(details);
    return box.exec() == QMessageBox::Yes;
}

QString PayslipTaskView::RetryDetailsText(const QJsonArray &rows) const
{
    QStringList blocks;
    const QJsonArray messages = m_originalDraft.value(QStringLiteral("messages")).toArray();
    for (const QJsonValue &rowValue : rows) {
        const int row = rowValue.toInt();
        for (const QJsonValue &entry : messages) {
            const QJsonObject message = entry.toObject();
            if (message.value(QStringLiteral("sourceRow")).toInt() != row)
                continue;
            const QStringList lines = PayslipPreviewFieldLines(m_originalFields, row);
            blocks << QStringLiteral("来源行：%1\n员工：%2\n收件人：%3\n标题：%4\n正文：\n%5\n附件：%6\n字段与值：\n%7")
                          .arg(row)
                          .arg(message.value(QStringLiteral("name")).toString(),
                               message.value(QStringLiteral("recipient")).toString(),
                               message.value(QStringLiteral("subject")).toString(),
                               message.value(QStringLiteral("body")).toString(),
                               message.value(QStringLiteral("filename")).toString(), lines.join(QLatin1Char('\n')));
        }
    }
    return blocks.join(QStringLiteral("\n\n----------------\n\n"));
}

void PayslipTaskView::RetrySelected()
{
    if (m_busy)
        return;
    const QJsonArray rows = SelectedFailedRows();
    if (rows.isEmpty())
        return;
    StopAutoPolling();
    const QString revision = m_state.value(QStringLiteral("revision")).toString();
    const quint64 generation = m_generation;
    const bool yes = Confirm(
        QStringLiteral("payslipTaskRetryConfirmation"), QStringLiteral("确认重试失败项"),
        QStringLiteral("实际发件邮箱：%1\n发件显示名称：%2\n只重试所选%3项明确失败的邮件。请展开详情核对原批冻结内容。"
                       "结果未知和已提交项不会重试。")
            .arg(m_originalDraft.value(QStringLiteral("sender")).toString(),
                 m_originalDraft.value(QStringLiteral("displayName")).toString(), QString::number(rows.size())),
        RetryDetailsText(rows));
    if (!yes || generation != m_generation || m_busy || !OriginalDraftLoaded()
        || revision != m_state.value(QStringLiteral("revision")).toString())
        return;
    StartPolling();
    QJsonObject request = BatchReference();
    request.insert(QStringLiteral("confirmed"), true);
    request.insert(QStringLiteral("expectedRevision"), revision);
    request.insert(QStringLiteral("sourceRows"), rows);
    Exchange(QStringLiteral("retry"), request);
}

void PayslipTaskView::CancelPending()
{
    if (!CanCancel())
        return;
    StopAutoPolling();
    const QString revision = m_state.value(QStringLiteral("revision")).toString();
    const quint64 generation = m_generation;
    const bool yes = Confirm(QStringLiteral("payslipTaskCancelConfirmation"), QStringLiteral("取消尚未发送的工资条"),
                             QStringLiteral("仅停止尚未开始发送的项。已提交邮箱服务、正在发送或结果未知的项不会因此撤回。是否继续？"),
                             QString());
    if (!yes || generation != m_generation || !CanCancel() || revision != m_state.value(QStringLiteral("revision")).toString())
        return;
    StartPolling();
    QJsonObject request = BatchReference();
    request.insert(QStringLiteral("confirmed"), true);
    request.insert(QStringLiteral("expectedRevision"), revision);
    Exchange(QStringLiteral("cancel"), request);
}

void PayslipTaskView::CloseBatch()
{
    if (m_busy || !CanClose())
        return;
    StopAutoPolling();
    const quint64 generation = m_generation;
    const bool yes = Confirm(QStringLiteral("payslipTaskCloseConfirmation"), QStringLiteral("结束本批工资条"),
                             QStringLiteral("关闭已核对的本批记录后，可处理下一批；此操作不会重发邮件。是否继续？"), QString());
    if (!yes || generation != m_generation || m_busy || !CanClose())
        return;
    QJsonObject request = BatchReference();
    request.insert(QStringLiteral("confirmed"), true);
    Exchange(QStringLiteral("close"), request);
}

void PayslipTaskView::BeginSubmit(const QJsonObject &draft, const QJsonArray &fields)
{
    if ((m_hasTask && !AwaitsResubmission()) || m_busy || !call)
        return;
    m_originalDraft = draft;
    m_originalFields = fields;
    m_batchKey = draft.value(QStringLiteral("key")).toString();
    m_hasTask = true;
    m_stateCurrent = false;
    StartPolling();
    Exchange(QStringLiteral("submit"), draft);
    PublishState();
}

void PayslipTaskView::BeginBind(const QJsonObject &draft, const QJsonArray &fields)
{
    if (!CanBindOriginal())
        return;
    StopAutoPolling();
    m_pendingDraft = draft;
    m_pendingFields = fields;
    Exchange(QStringLiteral("bind-draft"), draft);
}
