/*
 * Turns a payroll workbook into one payslip mail per employee. A Python child process reads the
 * workbook and builds the messages, a table lets the user review the recipients, and a task view
 * submits the result to the mail service. Load keeps the worker's answer in m_book, FillTable
 * builds the table from it, CheckRows and CheckMailContent judge it, and BuildPrepareRequest turns
 * chosen rows into the next worker request. Worker runs and service calls finish later, so they
 * carry a Snapshot of session and m_generation, and a result whose snapshot no longer matches is
 * dropped. While m_refreshing is set, the change handlers ignore the panel's own updates.
 */
#include "payslips/payslip_panel.h"

#include "common/total_row_label.h"
#include "payslips/payslip_mail_editor.h"
#include "payslips/payslip_task_view.h"
#include "payslips/payroll_sheet.h"
#include "payslips/relay/prepared_mail_batch.h"
#include "payslips/service/payslip_service.h"
#include "platform/desktop/default_application.h"
#include "platform/files/file_names.h"
#include "platform/process/job_process.h"
#include "widgets/input_feedback.h"
#include "widgets/dialog_start_folder.h"
#include "widgets/open_generated_prompt.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QSplitter>
#include <QTableWidget>
#include <QTextBrowser>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QUuid>
#include <QVBoxLayout>

// The script is a resource of this static library: initialised here so the
// linker keeps it (outside any namespace, as the macro needs).
static void InitPayslipResources()
{
    // The argument is the base name of the resource file. RunWorker copies the script out of
    // :/payslip/, so this has to run before the first import; the constructor calls it first.
    Q_INIT_RESOURCE(payslip);
}

namespace {

// The table's own columns come first: 0 tick, 1 source row, 2 name, 3 mail address, 4 check
// status, 5 send status. Sheet column j sits at kFixedColumns + j, so sheet column 2 is table
// column 8. The numbers 0 to 5 are written out in the code below, so a new fixed column means
// changing those as well.
constexpr int kFixedColumns = 6;
// In milliseconds. The message shown when the time is up spells out 60 seconds, so the two have to
// change together.
constexpr int kWorkerLimitMs = 60000;
const char kSendable[] = "可发送";
// The 来源行 item's role for the sheet columns whose numbers lost digits.
constexpr int kLongNumbersRole = Qt::UserRole + 1;

// With a null layout the button only gets its parent and is placed nowhere; the constructor uses
// that for the two buttons it hides.
QPushButton *AddButton(QBoxLayout *layout, const QString &text, const char *name, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    if (layout)
        layout->addWidget(button);
    return button;
}

// Goes through code points rather than UTF-16 units, so a character outside the basic plane is
// judged as one. Line feed, carriage return and tab are control characters; U+2028 and U+2029 are
// the line and paragraph separators. Ordinary spaces pass, and an empty text gives false.
bool HasLineOrControl(const QString &text)
{
    for (const uint c : text.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Separator_Line || category == QChar::Separator_Paragraph || category == QChar::Other_Control)
            return true;
    }
    return false;
}

// The day is dropped: 5 March 2024 gives 2024年03月. The templates, the worker request and the
// confirmation all take the month from here, so they show the same text.
QString MonthText(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy年MM月"));
}

using payroll::PersonName;
using payroll::WithoutSpaces;

// An address cell written as a mail program writes a recipient,
// "王强 <wang@example.com>": the address, where the name beside it is the
// row's own (or none); otherwise the cell as it is, which no address rule
// passes.
QString RecipientAddress(const QString &cell, const QString &rowName)
{
    // Group 1 is the name and group 2 the address. Group 1 is lazy, so a closing quote and the
    // spaces before the bracket stay out of it. It can't contain quotes or angle brackets, and the
    // pattern is anchored at both ends, so a cell listing two recipients doesn't match and comes
    // back unchanged.
    static const QRegularExpression named(QStringLiteral("^\\s*\"?([^\"<>]*?)\"?\\s*<\\s*([^<>\\s]+)\\s*>\\s*$"));
    const QRegularExpressionMatch match = named.match(cell);
    if (!match.hasMatch())
        return cell;
    const QString name = WithoutSpaces(match.captured(1));
    // Both names are compared without their spaces, so 王 强 in the cell agrees with 王强 in the row.
    // On a mismatch the whole cell is kept, brackets included, so CheckRows can tell the user
    // whose name was found there.
    return name.isEmpty() || name == WithoutSpaces(rowName) ? match.captured(2) : cell;
}

// The name written beside an address in its cell ("李娜 <li@example.com>"),
// empty for a cell of no such form.
QString NameBesideAddress(const QString &cell)
{
    // The same form as in RecipientAddress, with only the name captured. Change both patterns
    // together, or CheckRows would give the wrong reason for a cell that RecipientAddress left as
    // it was.
    static const QRegularExpression named(QStringLiteral("^\\s*\"?([^\"<>]*?)\"?\\s*<\\s*[^<>\\s]+\\s*>\\s*$"));
    const QRegularExpressionMatch match = named.match(cell);
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

} // namespace

// SHA-256 over the compact JSON, as 64 hexadecimal digits. QJsonObject keeps its keys sorted, so
// the order in which fields were inserted doesn't matter, but the order of the messages array
// does. The draft must not hold its key yet, since the key would then be part of what is hashed.
QString PayslipDraftKey(const QJsonObject &draftWithoutKey)
{
    return QString::fromLatin1(QCryptographicHash::hash(QJsonDocument(draftWithoutKey).toJson(QJsonDocument::Compact),
                                                        QCryptographicHash::Sha256)
                                   .toHex());
}

// The environment variable replaces the program's own folder as the place of the Python runtime; a
// variable set to an empty text counts as not set. RunWorker uses the result twice, to find the
// interpreter and as the runtime field of the request.
QString PayslipPanel::RuntimeFolder()
{
    const QString fromEnvironment = qEnvironmentVariable("QRX_PAYSLIP_RUNTIME");
    return fromEnvironment.isEmpty() ? QCoreApplication::applicationDirPath() : fromEnvironment;
}

// The temporary folder lives as long as the panel: RunWorker puts the script there once and uses
// it again for later runs, and it is removed when the panel goes.
PayslipPanel::PayslipPanel(QWidget *parent) : QWidget(parent), m_workerFolder(std::make_unique<QTemporaryDir>())
{
    InitPayslipResources();
    setObjectName(QStringLiteral("payslipPanel"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    auto *intro = new QLabel(
        QStringLiteral("导入包含所有员工工资信息的 Excel 文件，自动为每位员工生成独立工资条，并作为附件发送邮件。"), this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto *tools = new QHBoxLayout;
    m_import = AddButton(tools, QStringLiteral("选择工资条文件"), "payslipImport", this);
    m_clear = AddButton(tools, QStringLiteral("清空本批"), "payslipClear", this);
    m_allColumns = new QRadioButton(QStringLiteral("显示全部列"), this);
    m_allColumns->setObjectName(QStringLiteral("payslipAllColumns"));
    m_selectedColumns = new QRadioButton(QStringLiteral("仅显示所选列"), this);
    m_selectedColumns->setObjectName(QStringLiteral("payslipSelectedColumns"));
    // Checked before toggled is connected further down. ShowAllColumns asks m_taskView whether it
    // is busy, and the task view doesn't exist at this point.
    m_selectedColumns->setChecked(true);
    tools->addWidget(m_allColumns);
    tools->addWidget(m_selectedColumns);
    m_displayColumns = AddButton(tools, QStringLiteral("设置显示及附件列"), "payslipDisplayColumns", this);
    tools->addStretch(1);
    layout->addLayout(tools);
    // Hidden and in no layout, but still the record of the current sheet: CurrentSheet and the
    // worker request read its index.
    m_sheet = new QComboBox(this);
    m_sheet->setObjectName(QStringLiteral("payslipSheet"));
    m_sheet->hide();

    auto *splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("payslipContentSplitter"));
    splitter->setChildrenCollapsible(false);
    m_table = new QTableWidget(splitter);
    m_table->setObjectName(QStringLiteral("payslipTable"));
    m_table->setAlternatingRowColors(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Rows are addressed by number throughout, and FillTable sets the items of a row one after
    // another. With sorting on, a row could move as soon as one of its cells was set and the rest
    // would land in another employee's row.
    m_table->setSortingEnabled(false);
    m_table->setMinimumHeight(100);
    auto *mailPane = new QWidget(splitter);
    auto *mailLayout = new QVBoxLayout(mailPane);
    mailLayout->setContentsMargins(0, 0, 0, 0);
    auto *sendRow = new QHBoxLayout;
    m_senderSettings = AddButton(sendRow, QStringLiteral("发件邮箱设置"), "payslipSenderSettings", mailPane);
    m_sendHint = new QLabel(mailPane);
    m_sendHint->setObjectName(QStringLiteral("payslipSendHint"));
    m_sendHint->setWordWrap(true);
    m_sendHint->setTextFormat(Qt::PlainText);
    sendRow->addWidget(m_sendHint, 1);
    m_refreshService = AddButton(sendRow, QStringLiteral("刷新状态"), "payslipRefreshService", mailPane);
    // Shown beside sending: the preview is the only way to step through the employees' mails.
    m_preview = AddButton(sendRow, QStringLiteral("预览工资条"), "payslipPreview", mailPane);
    m_send = AddButton(sendRow, QStringLiteral("发送邮件"), "payslipSend", mailPane);
    m_cancel = AddButton(sendRow, QStringLiteral("取消发送"), "payslipCancel", mailPane);
    mailLayout->addLayout(sendRow);
    m_editor = new PayslipMailEditor(mailPane);
    mailLayout->addWidget(m_editor, 1);
    // The order of these two calls decides which pane the stretch factors mean: index 0 is the
    // table with 3 parts, index 1 the mail pane with 2.
    splitter->addWidget(m_table);
    splitter->addWidget(mailPane);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    layout->addWidget(splitter, 1);

    auto *notice = new QLabel(QStringLiteral("注意：支持.xls/.xlsx，文件不能加密；首行标题、一行一位员工，读取首个有效工作表。"
                                             "须包含姓名、邮箱列；所选列同步用于表格和工资条附件。"),
                              this);
    notice->setObjectName(QStringLiteral("payslipImportNotice"));
    notice->setWordWrap(true);
    layout->addWidget(notice);
    m_status = new QLabel(QStringLiteral("请选择 .xls 或 .xlsx 文件；首行标题，一行一位员工。"), this);
    m_status->setObjectName(QStringLiteral("payslipStatus"));
    m_status->setWordWrap(true);
    // Worker errors and text from the workbook end up in this label, so markup in them has to
    // appear as plain characters.
    m_status->setTextFormat(Qt::PlainText);
    layout->addWidget(m_status);
    m_taskView = new PayslipTaskView(this);
    layout->addWidget(m_taskView);

    m_senderLabel = new QLabel(QStringLiteral("系统统一邮箱：尚未连接服务"), this);
    m_senderLabel->setObjectName(QStringLiteral("payslipSender"));
    m_senderLabel->setWordWrap(true);
    m_senderLabel->setTextFormat(Qt::PlainText);
    m_senderLabel->hide();
    m_export = AddButton(nullptr, QString(), "payslipExport", this);
    m_bindOriginal = AddButton(nullptr, QString(), "payslipBindOriginal", this);
    m_export->hide();
    m_bindOriginal->hide();

    connect(m_import, &QPushButton::clicked, this, &PayslipPanel::PickFile);
    connect(m_clear, &QPushButton::clicked, this, &PayslipPanel::ClearBatch);
    // Filling the combo box in Load changes its index several times. m_refreshing holds these
    // signals back, and Load calls ChooseRecipientColumns once itself when the list is complete.
    connect(m_sheet, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] {
        if (!m_refreshing)
            ChooseRecipientColumns();
    });
    // The two radio buttons share a parent and exclude each other, so toggled of this one reports
    // both directions: true for all columns, false for the selected ones. A second connection
    // would run the handler twice.
    connect(m_allColumns, &QRadioButton::toggled, this, &PayslipPanel::ShowAllColumns);
    connect(m_displayColumns, &QPushButton::clicked, this, &PayslipPanel::ChooseColumns);
    connect(m_senderSettings, &QPushButton::clicked, this, &PayslipPanel::EditSender);
    connect(m_refreshService, &QPushButton::clicked, this, &PayslipPanel::CheckService);
    connect(m_send, &QPushButton::clicked, this, [this] { PrepareMail(false); });
    connect(m_bindOriginal, &QPushButton::clicked, this, [this] { PrepareMail(true); });
    connect(m_preview, &QPushButton::clicked, this, &PayslipPanel::Preview);
    connect(m_export, &QPushButton::clicked, this, &PayslipPanel::Export);
    connect(m_cancel, &QPushButton::clicked, m_taskView, &PayslipTaskView::CancelPending);
    // itemChanged also fires for ticks, for setData and for texts the code sets, not only for
    // typing. Code that updates cells therefore sets m_refreshing first, or each cell would raise
    // m_generation.
    connect(m_table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) { HandleTableEdit(item->column()); });
    connect(m_editor->Company(), &QLineEdit::textChanged, this, &PayslipPanel::MailEdited);
    connect(m_editor->Subject(), &QLineEdit::textChanged, this, &PayslipPanel::MailEdited);
    connect(m_editor->DisplayName(), &QLineEdit::textChanged, this, &PayslipPanel::MailEdited);
    connect(m_editor->Body(), &QPlainTextEdit::textChanged, this, &PayslipPanel::MailEdited);
    connect(m_editor->Month(), &QDateEdit::dateChanged, this, &PayslipPanel::MailEdited);

    // These callbacks hold a bare pointer to the panel, so the destructor has to take them back.
    m_taskView->stateChanged = [this](const QJsonObject &state) { ShowRowSendStates(state); };
    m_taskView->checkOriginal = [this] { StartPreviousTaskCheck(); };
    UpdateSendState();
}

PayslipPanel::~PayslipPanel()
{
    // Comes first, while m_worker and the connections still exist, so that no finished signal
    // reaches a half-destroyed panel.
    StopWorkerProcess();
    // The task view is a child widget and is deleted only after this body and the panel's own
    // members are gone. A state change reported that late must not call back into the panel.
    m_taskView->stateChanged = nullptr;
    m_taskView->checkOriginal = nullptr;
}

// Both parts have to match. If a preparation starts at generation 7 and the user then types one
// character in the subject, the generation is 8 and the prepared mails, which hold the old
// subject, are not used.
bool PayslipPanel::IsCurrent(const Snapshot &snapshot) const
{
    return snapshot.session == m_session.data() && snapshot.generation == m_generation;
}

// A held task normally blocks the panel. While a previous task is being checked it doesn't count,
// because the user then has to import and prepare the original workbook again with that task still
// held.
bool PayslipPanel::IsBusy() const
{
    return m_taskView->IsBusy() || (m_taskView->HasTask() && !m_checkingPreviousTask);
}

// Raising the generation first makes the panel drop answers that the previous service still owes.
// A null service also takes away the task view's call, and ApplyServiceStatus looks at that before
// it asks for progress.
void PayslipPanel::SetService(PayslipService *service)
{
    ++m_generation;
    m_service = service;
    m_taskView->ClearTask();
    if (service)
        m_taskView->call = [this](const QString &operation, const QJsonObject &arguments, PayslipTaskView::Reply reply) {
            Call(operation, arguments, std::move(reply));
        };
    else
        m_taskView->call = nullptr;
    m_taskView->UpdateActions();
    CheckService();
}

void PayslipPanel::SetSession(QObject *session)
{
    // Only a different session throws the imported batch away; setting the same one again leaves
    // everything in place. The generation is raised and the worker stopped before the book is
    // emptied, so a load under way can't fill the table again for the new session.
    if (session != m_session.data()) {
        ++m_generation;
        StopWorkerProcess();
        m_book = QJsonObject();
        m_table->setRowCount(0);
    }
    m_session = session;
    m_taskView->SetSession(session);
    UpdateSendState();
}

// Works out every enabled state and the hint afresh from the worker, the service call, the task
// and the row count. It has to be called after a change to any of these, since nothing here
// follows them by itself.
void PayslipPanel::UpdateSendState()
{
    const bool interactive = !m_worker && !m_callingService && !IsBusy();
    const bool rows = m_table->rowCount() > 0;
    const bool resubmit = m_taskView->AwaitsResubmission();
    m_clear->setEnabled(interactive && !m_book.isEmpty());
    m_preview->setEnabled(interactive && rows);
    m_export->setEnabled(interactive && rows);
    // An uncommitted batch held by the task view is continued by sending the
    // original workbook again; the service refuses any other draft.
    const bool taskAllowsSend = !m_taskView->HasTask() || resubmit;
    // Doesn't build on interactive: a batch awaiting resubmission is a held task, so IsBusy is
    // true and interactive false, yet sending is the way to continue it.
    m_send->setEnabled(!m_worker && !m_callingService && !m_taskView->IsBusy() && taskAllowsSend
                       && !m_checkingPreviousTask && m_serviceAvailable && rows);
    m_cancel->setEnabled(m_taskView->CanCancel() && !m_callingService && !m_worker);
    // Binding is possible only in the checking mode, with rows from the newly imported original
    // and a task view that accepts them.
    m_bindOriginal->setEnabled(interactive && m_checkingPreviousTask && m_taskView->CanBindOriginal() && rows);
    m_taskView->setEnabled(!m_worker);
    // Importing and editing also stay open for the draft of an uncommitted batch.
    const bool editable = interactive || (resubmit && !m_worker && !m_callingService);
    m_import->setEnabled(editable);
    m_sheet->setEnabled(editable);
    m_table->setEnabled(editable);
    m_editor->setEnabled(editable);
    m_allColumns->setEnabled(editable);
    m_selectedColumns->setEnabled(editable);
    // HasTask is asked again because interactive can be true with a task held, namely while a
    // previous task is being checked.
    m_refreshService->setEnabled(interactive && !m_taskView->HasTask() && !m_taskView->IsBusy() && m_service);

    // The first matching reason wins. The short-lived ones come first, and a batch awaiting
    // resubmission is tested before the general task branch, which would otherwise catch it and
    // tell the user just to look at the task state.
    QString hint;
    if (m_worker)
        hint = QStringLiteral("正在处理工资表，请稍候。");
    else if (m_callingService)
        hint = QStringLiteral("正在核对邮件服务或任务，请稍候。");
    else if (m_checkingPreviousTask)
        hint = QStringLiteral("请先完成原发送任务的核对。");
    else if (resubmit)
        hint = QStringLiteral("原任务尚未提交，请重新导入原工资表后继续发送。");
    else if (m_taskView->HasTask() || m_taskView->IsBusy())
        hint = QStringLiteral("已有发送任务，请查看下方任务状态。");
    else if (m_serviceAvailable)
        hint = rows ? QStringLiteral("发送服务可用。") : QStringLiteral("发送服务可用，请先导入工资表。");
    else
        hint = QStringLiteral("发送服务暂不可用，请刷新状态；仍不可用请联系管理员。");
    m_sendHint->setText(hint);
    m_send->setToolTip(hint);
}

// Sends one request to the service and blocks the controls until the answer arrives. done gets the
// result and the error text, but only if session and generation are still those of the request;
// otherwise the answer is dropped and only the controls are released.
void PayslipPanel::Call(const QString &operation, const QJsonObject &arguments,
                        std::function<void(const QJsonObject &, const QString &)> done)
{
    // done is not called on this path; the status text is the only effect.
    if (!m_service) {
        m_status->setText(QStringLiteral("系统工资条邮件服务尚未配置，请联系管理员。"));
        return;
    }
    m_callingService = true;
    const Snapshot snapshot = TakeSnapshot();
    // The service can answer after the panel was destroyed, so the callback holds a guarded
    // pointer and tests it before touching a member.
    QPointer<PayslipPanel> self(this);
    UpdateSendState();
    m_service->Request(operation, arguments, [self, snapshot, done](const QJsonObject &result, const QString &message) {
        if (!self)
            return;
        // Cleared before the snapshot test, so a stale answer still unlocks the panel, and before
        // done runs, so that done doesn't find the panel still marked as calling.
        self->m_callingService = false;
        if (self->IsCurrent(snapshot) && done)
            done(result, message);
        self->UpdateSendState();
    });
    UpdateSendState();
}

// Asks the service for its status and hands the answer to ApplyServiceStatus. Without a service it
// clears the sender and marks sending as unavailable. While a worker, a call or the task view is
// busy it only says so and leaves the known state alone.
void PayslipPanel::CheckService()
{
    if (m_worker || m_callingService || m_taskView->IsBusy()) {
        m_status->setText(QStringLiteral("正在核对工资条任务，请稍候再查看发件设置。"));
        return;
    }
    if (m_service) {
        Call(QStringLiteral("status"), QJsonObject(),
             [this](const QJsonObject &result, const QString &error) { ApplyServiceStatus(result, error); });
        return;
    }
    m_serviceAvailable = false;
    m_sender.clear();
    m_senderRevision.clear();
    m_senderLabel->setText(QStringLiteral("系统统一邮箱：服务尚未配置"));
    UpdateSendState();
}

void PayslipPanel::ApplyServiceStatus(const QJsonObject &result, const QString &error)
{
    const QString sender = result.value(QStringLiteral("sender")).toString();
    const QString revision = result.value(QStringLiteral("senderRevision")).toString();
    // Sender and revision go into the worker request and into the draft, so a change of either
    // makes mails already being prepared stale. An answer without these fields reads as two empty
    // texts and so clears a sender known before.
    if (sender != m_sender || revision != m_senderRevision) {
        ++m_generation;
        m_sender = sender;
        m_senderRevision = revision;
    }
    const bool validSender = IsValidMailAddress(sender);
    // Three conditions together: no error, the service calls itself available, and the sender
    // passes the address check. The service's own message is used in the label only when this is
    // false.
    m_serviceAvailable = error.isEmpty() && result.value(QStringLiteral("available")).toBool() && validSender;
    const QJsonValue message = result.value(QStringLiteral("message"));
    m_senderLabel->setText(QStringLiteral("系统统一邮箱：%1 · %2")
                               .arg(validSender ? sender : QStringLiteral("尚未配置"),
                                    m_serviceAvailable ? QStringLiteral("连接可用")
                                                       : (message.isString() ? message.toString()
                                                                             : QStringLiteral("服务尚未配置或未通过验证"))));
    if (m_taskView->HasTask() || m_taskView->IsBusy()) {
        UpdateSendState();
        return;
    }
    // The answer's own completion is still running: recover once it is done.
    QPointer<PayslipPanel> self(this);
    QTimer::singleShot(0, this, [self] {
        // All of this is asked again because the event loop ran in between: a task may have begun
        // or the service may have been taken away.
        if (!self || self->m_taskView->HasTask() || self->m_taskView->IsBusy() || !self->m_taskView->call)
            return;
        self->m_taskView->QueryProgress();
        // A hidden panel asks once, to learn about an existing task, but doesn't go on polling;
        // hideEvent stops polling for the same state.
        if (!self->isVisible()) {
            self->m_taskView->StopAutoPolling();
            self->m_taskView->UpdateActions();
        }
    });
    UpdateSendState();
}

// Writes the message to the status line and opens a warning box without waiting for it: open
// returns at once and the box deletes itself when closed. m_openDialog remembers it so that
// hideEvent can close it.
void PayslipPanel::ShowProblem(const QString &message)
{
    m_status->setText(message);
    auto *box = new QMessageBox(QMessageBox::Warning, QStringLiteral("工资条处理未完成"), message, QMessageBox::Ok, this);
    // Messages can contain column titles from the workbook or errors from the script, so the box
    // must not read them as rich text.
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->open();
    m_openDialog = box;
}

// Starts the Python script with the request as JSON on its standard input and reads a JSON answer
// from its standard output. done runs later, and only for a successful run whose snapshot still
// holds; failures are shown here or in HandleWorkerFinished and don't reach done. One worker runs
// at a time, with m_worker marking it.
void PayslipPanel::RunWorker(QJsonObject request, const Snapshot &snapshot, std::function<void(const QJsonObject &)> done)
{
    // Callers tested much of this before, but a file, folder or question dialog may have run in
    // the meantime. The snapshot is the one from before that dialog, so a change behind it stops
    // the run here.
    const bool allowed = !m_worker && !m_callingService && IsCurrent(snapshot)
        && (!IsBusy() || m_taskView->AwaitsResubmission());
    if (!allowed) {
        m_status->setText(QStringLiteral("任务或授权已变化，请重新导入后操作。"));
        return;
    }
    if (m_checkingPreviousTask) {
        m_taskView->StopAutoPolling();
        m_taskView->UpdateActions();
    }
    // An invalid temporary folder leaves the path empty, which leads to the missing component
    // message. The script is copied only if it isn't there yet, because QFile::copy doesn't
    // overwrite and would fail on the second run.
    const QString script = m_workerFolder->isValid() ? m_workerFolder->filePath(QStringLiteral("payslip_worker.py")) : QString();
    // The script reads the row labels' table beside itself.
    const bool ready = !script.isEmpty()
                       && (QFile::exists(script) || QFile::copy(QStringLiteral(":/payslip/payslip_worker.py"), script))
                       && (QFile::exists(m_workerFolder->filePath(TotalRowLabelsFileName()))
                           || WriteTotalRowLabels(m_workerFolder->path()));
    if (!ready) {
        ShowProblem(QStringLiteral("工资条运行组件缺失。"));
        return;
    }
    auto *process = new platform::JobProcess(this);
    // Set before Start, since the handlers below compare their process with m_worker to tell
    // whether it is still the current one.
    m_worker = process;
    request.insert(QStringLiteral("runtime"), RuntimeFolder());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A Python installed on the same machine may have set these two variables. They would make the
    // bundled interpreter load modules from elsewhere.
    environment.remove(QStringLiteral("PYTHONPATH"));
    environment.remove(QStringLiteral("PYTHONHOME"));
    // Keeps the interpreter from writing compiled files into the runtime folder, which may be
    // read-only. The -B switch given at the start says the same.
    environment.insert(QStringLiteral("PYTHONDONTWRITEBYTECODE"), QStringLiteral("1"));
    process->setProcessEnvironment(environment);
    const QByteArray input = QJsonDocument(request).toJson(QJsonDocument::Compact);
    // The request goes out once the child runs inside its job.
    connect(process, &QProcess::started, this, [process, input] {
        process->Resume();
        process->write(input);
        // The channel closes once the pending bytes are written. That gives the script its end of
        // input, without which a script reading to the end would wait.
        process->closeWriteChannel();
    });
    connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            [this, process, snapshot, done] { HandleWorkerFinished(process, snapshot, done); });
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
        // A process that failed to start emits no finished signal, so it is released here. A crash
        // does emit finished as well and is left to HandleWorkerFinished; handling it here too
        // would report it twice.
        if (error != QProcess::FailedToStart || m_worker != process)
            return;
        m_worker = nullptr;
        process->deleteLater();
        UpdateSendState();
        ShowProblem(QStringLiteral("工资条组件无法启动，请使用完整运行包。"));
    });
    // The process is the timer's context, so the timer dies with it. The test against m_worker
    // covers the span between the end of a run and the deletion.
    QTimer::singleShot(kWorkerLimitMs, process, [this, process] {
        if (m_worker != process)
            return;
        // m_worker stays set: killing the process leads to finished, and HandleWorkerFinished does
        // the release.
        process->KillGroup();
        m_status->setText(QStringLiteral("处理超过60秒，已停止。"));
    });
    const QString python = QDir(RuntimeFolder()).filePath(
        QString::fromStdString(platform::ProgramFileName("runtime/python/python.exe")));
    process->Start(python, {QStringLiteral("-B"), script}, QIODevice::ReadWrite);
    // A failed start can be reported while Start is still running. Its handler has then cleared
    // m_worker and shown the problem, which this text must not overwrite.
    if (m_worker == process)
        m_status->setText(QStringLiteral("正在读取或生成工资条……"));
    UpdateSendState();
}

// Kills the whole process group and waits for it to empty, looking every 5 ms for about a second,
// which is at most some 200 looks. False means that something was still running at the end. The
// wait sleeps on the calling thread, so the limit is also the longest time the window stands
// still.
bool PayslipPanel::StopJob(platform::JobProcess *process)
{
    process->KillGroup();
    QElapsedTimer clock;
    clock.start();
    while (!process->GroupIsEmpty()) {
        if (clock.elapsed() > 999)
            return false;
        QThread::msleep(5);
    }
    return true;
}

// Takes the answer of an ended worker. The order matters: read the output, check that this is
// still the current worker, release it, make sure its group is gone, check the snapshot, and only
// then use the result.
void PayslipPanel::HandleWorkerFinished(platform::JobProcess *process, const Snapshot &snapshot,
                                        const std::function<void(const QJsonObject &)> &done)
{
    const QByteArray output = process->readAllStandardOutput();
    process->readAllStandardError();
    // StopWorkerProcess or the failed start handler may already have let go of this process; then
    // there is nothing left to do for it.
    if (process != m_worker)
        return;
    // Cleared before done is called, because done can start a service call or open a dialog, and
    // both depend on the panel no longer counting as busy with a worker.
    m_worker = nullptr;
    // The deletion waits for the event loop, so the exit code and status can still be read below.
    process->deleteLater();
    // Processes started by the script could outlive it. The result is used only when the whole
    // group is known to be gone.
    const bool stopped = StopJob(process);
    UpdateSendState();
    if (!IsCurrent(snapshot))
        return;
    if (!stopped) {
        ShowProblem(QStringLiteral("未能确认后台任务停止，未发布输出。"));
        return;
    }
    const QJsonObject answer = QJsonDocument::fromJson(output).object();
    // A zero exit code, a normal exit and ok in the answer are all needed. Output that isn't valid
    // JSON parses to an empty object, so ok reads as false and the general failure message below
    // is shown.
    if (process->exitCode() == 0 && process->exitStatus() == QProcess::NormalExit
        && answer.value(QStringLiteral("ok")).toBool()) {
        // Emptied before done, so that a text done writes, such as the summary from CheckRows,
        // stays visible.
        m_status->clear();
        done(answer.value(QStringLiteral("result")).toObject());
        UpdateSendState();
        return;
    }
    const QString error = answer.value(QStringLiteral("error")).toString();
    ShowProblem(error.isEmpty() ? QStringLiteral("工资条组件执行失败，请检查完整运行包。") : error);
}

// Ends the running worker without a result: done is never called for it. m_worker is cleared and
// the signals are cut before the job is terminated, so a finished signal raised during termination
// finds no handler.
void PayslipPanel::StopWorkerProcess()
{
    if (platform::JobProcess *process = m_worker) {
        m_worker = nullptr;
        disconnect(process, nullptr, this, nullptr);
        process->TerminateJob(1000);
        process->deleteLater();
    }
}

void PayslipPanel::hideEvent(QHideEvent *event)
{
    m_taskView->StopAutoPolling();
    m_taskView->UpdateActions();
    StopWorkerProcess();
    // Rejecting works for dialogs opened with open and for those waiting in exec. In the second
    // case exec returns as for a cancel, and the waiting method, such as Load or ChooseColumns,
    // takes its own way out.
    if (m_openDialog) {
        if (auto *dialog = qobject_cast<QDialog *>(m_openDialog.data()))
            dialog->reject();
    }
    QWidget::hideEvent(event);
    UpdateSendState();
}

// Lets the user enter the optional display name. The result goes into the editor's DisplayName
// field, whose textChanged signal runs MailEdited, so mails prepared under the old name become
// stale.
void PayslipPanel::EditSender()
{
    if (m_worker || m_callingService || IsBusy())
        return;
    auto *dialog = new QDialog(this);
    dialog->setObjectName(QStringLiteral("payslipSenderDialog"));
    dialog->setWindowTitle(QStringLiteral("发件邮箱设置"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    auto *form = new QFormLayout(dialog);
    auto *name = new QLineEdit(m_editor->DisplayName()->text(), dialog);
    name->setObjectName(QStringLiteral("payslipOptionalDisplayName"));
    name->setPlaceholderText(QStringLiteral("可不填，直接使用系统发件邮箱"));
    name->setMinimumWidth(280);
    form->addRow(QStringLiteral("发件显示名称（可选）"), name);
    auto *error = new QLabel(dialog);
    error->setWordWrap(true);
    form->addRow(error);
    auto *buttons = new QDialogButtonBox(dialog);
    QPushButton *ok = buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    form->addRow(buttons);
    const Snapshot snapshot = TakeSnapshot();
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    connect(ok, &QPushButton::clicked, dialog, [this, dialog, name, error, snapshot] {
        const QString text = name->text();
        // Tested before trimming, so a line break at either end is refused too and not silently
        // removed. The limit of 40 counts the trimmed text. CheckMailContent applies the same two
        // rules and has to stay in step.
        if (HasLineOrControl(text)) {
            error->setText(QStringLiteral("发件显示名称不能包含换行或控制字符。"));
            return;
        }
        if (MailTextLength(text.trimmed()) > 40) {
            error->setText(QStringLiteral("发件显示名称超过40字，请缩短。"));
            return;
        }
        // The dialog is opened without waiting, so the batch, the sender or the session may have
        // changed meanwhile. The dialog then closes without applying the name.
        if (IsCurrent(snapshot))
            m_editor->DisplayName()->setText(text.trimmed());
        dialog->accept();
    });
    m_openDialog = dialog;
    dialog->open();
}

void PayslipPanel::PickFile()
{
    // Taken before the file dialog, whose event loop lets service answers and session changes
    // through while the user is choosing.
    const Snapshot snapshot = TakeSnapshot();
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("选择工资条文件"), DialogStartFolder(),
                                                      QStringLiteral("Excel (*.xlsx *.xls)"));
    if (!path.isEmpty() && IsCurrent(snapshot))
        Load(path);
}

// Checks the file name, asks before replacing a batch, and has the worker read the workbook. The
// old batch stays until the worker has succeeded, so a file that can't be read doesn't cost the
// user the current one.
void PayslipPanel::Load(const QString &path)
{
    // A batch awaiting resubmission counts as busy, but it can only be continued by importing its
    // workbook again, so this case is let through.
    const bool resubmit = m_taskView->AwaitsResubmission();
    if (path.isEmpty() || m_worker || m_callingService || (IsBusy() && !resubmit))
        return;
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QLatin1String("xlsx") && suffix != QLatin1String("xls")) {
        ShowInputFeedback(this, QStringLiteral("请选择 Excel 工资条文件（XLS、XLSX），首行为列名，每人一行。"));
        return;
    }
    const Snapshot snapshot = TakeSnapshot();
    // The question runs its own event loop. The snapshot was taken before it, so RunWorker refuses
    // if something changed while it was open.
    if (!m_book.isEmpty()) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("替换当前工资表"),
                        QStringLiteral("重新导入将替换本批数据，是否继续？"), QMessageBox::Yes | QMessageBox::No, this);
        box.setObjectName(QStringLiteral("payslipReplacePrompt"));
        m_openDialog = &box;
        if (box.exec() != QMessageBox::Yes)
            return;
    }
    RunWorker(QJsonObject{{QStringLiteral("operation"), QStringLiteral("load")}, {QStringLiteral("path"), path}},
              snapshot, [this](const QJsonObject &result) {
                  ++m_generation;
                  m_editor->ResetAll();
                  // ResetAll has just emptied the display name. The name is part of the draft and
                  // so of its key; with another name, the rebuilt draft of the previous task would
                  // get a different key.
                  if (m_checkingPreviousTask)
                      m_editor->DisplayName()->setText(
                          m_taskView->State().value(QStringLiteral("displayName")).toString());
                  m_book = result;
                  // Covers clearing, adding and selecting, which each can change the current
                  // index. Without it ChooseRecipientColumns would run on a half-filled list, and
                  // might ask for the columns more than once.
                  m_refreshing = true;
                  m_sheet->clear();
                  for (const QJsonValue &sheet : result.value(QStringLiteral("sheets")).toArray())
                      m_sheet->addItem(sheet.toObject().value(QStringLiteral("name")).toString());
                  m_sheet->setCurrentIndex(payroll::EmployeesSheet(result.value(QStringLiteral("sheets")).toArray()));
                  m_refreshing = false;
                  ChooseRecipientColumns();
              });
}

// Drops the book, the mail texts, the column choice and the table. The generation goes up first,
// so a dialog still holding an older snapshot can't apply its result to the empty panel.
void PayslipPanel::ClearBatch()
{
    if (m_worker || m_callingService || IsBusy())
        return;
    ++m_generation;
    m_book = QJsonObject();
    m_editor->ResetAll();
    m_attachmentColumns.clear();
    m_shownColumns.clear();
    // Keeps the emptied combo box from starting ChooseRecipientColumns while the table is being
    // taken down.
    m_refreshing = true;
    m_table->clear();
    m_table->setRowCount(0);
    m_table->setColumnCount(0);
    m_sheet->clear();
    m_refreshing = false;
    UpdateSendState();
    m_status->clear();
}

// One path for two purposes. False prepares a batch to send and needs an available service and no
// other task in the way; true rebuilds the batch of a previous task to bind it. Both check the
// mail texts, let the worker build the messages and end in ConfirmSend, which gets the same flag.
void PayslipPanel::PrepareMail(bool checkingPreviousTask)
{
    if (!checkingPreviousTask) {
        if (m_checkingPreviousTask || m_taskView->IsBusy()
            || (m_taskView->HasTask() && !m_taskView->AwaitsResubmission()))
            return;
        if (!m_serviceAvailable) {
            ShowProblem(QStringLiteral("系统邮件服务尚不可用，请联系管理员。"));
            return;
        }
    } else if (!m_checkingPreviousTask || !m_taskView->CanBindOriginal()) {
        return;
    }
    const Snapshot snapshot = TakeSnapshot();
    // A problem in one ticked row stops the whole batch before the worker starts, so no batch goes
    // out with some of its mails missing.
    const QStringList problems = CheckMailContent();
    if (!problems.isEmpty()) {
        ShowProblem(problems.join(QLatin1Char('\n')));
        return;
    }
    // An empty request means that BuildPrepareRequest refused; for a bad row it has already told
    // the user which one, so nothing more is said here.
    const QJsonObject request = BuildPrepareRequest(QStringLiteral("send"), false);
    if (request.isEmpty())
        return;
    RunWorker(request, snapshot, [this, checkingPreviousTask](const QJsonObject &prepared) {
        ConfirmSend(checkingPreviousTask, prepared);
    });
}

// Prepares the current row only, ticked or not. It needs no available service and doesn't stop at
// template problems; ShowPreview lists those the worker reports.
void PayslipPanel::Preview()
{
    const QJsonObject request = BuildPrepareRequest(QStringLiteral("preview"), true);
    if (request.isEmpty())
        return;
    RunWorker(request, TakeSnapshot(), [this](const QJsonObject &prepared) { ShowPreview(prepared); });
}

void PayslipPanel::Export()
{
    // Snapshot and request both come before the folder dialog. If the batch changes while the user
    // picks a folder, RunWorker sees the old snapshot and refuses to write payslips from outdated
    // data.
    const Snapshot snapshot = TakeSnapshot();
    const QJsonObject request = BuildPrepareRequest(QStringLiteral("export"), false);
    if (request.isEmpty())
        return;
    const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("选择工资条保存文件夹"), DialogStartFolder(),
                                                             QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;
    RunWorker(request, snapshot, [this, folder, snapshot](const QJsonObject &result) {
        if (!SaveMessages(result, folder, snapshot))
            ShowProblem(QStringLiteral("保存失败，请选择可写文件夹。"));
    });
}

// Writes the attachments into a hidden temporary folder and renames it when all are complete, so
// the user gets a full set or none. Returns false for an unusable folder, a bad file name, a
// failed write, a changed batch or a failed rename.
bool PayslipPanel::SaveMessages(const QJsonObject &result, const QString &folder, const Snapshot &snapshot)
{
    // Created inside the chosen folder so that the later rename stays on one file system; between
    // two file systems it could fail.
    QTemporaryDir temporary(QDir(folder).filePath(QStringLiteral(".payslip-XXXXXX")));
    if (!temporary.isValid())
        return false;
    for (const QJsonValue &entry : result.value(QStringLiteral("messages")).toArray()) {
        const QJsonObject message = entry.toObject();
        const QString name = message.value(QStringLiteral("filename")).toString();
        // The name must be a plain file name. One with a folder part would write outside the
        // temporary folder. The backslash is tested separately because it is a path separator on
        // Windows only.
        if (name.isEmpty() || QFileInfo(name).fileName() != name || name.contains(QLatin1Char('\\')))
            return false;
        QSaveFile file(temporary.filePath(name));
        const QByteArray bytes = QByteArray::fromBase64(message.value(QStringLiteral("attachment")).toString().toLatin1());
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            return false;
    }
    if (!IsCurrent(snapshot))
        return false;
    // Eight digits of a random UUID, as in 工资条_1a2b3c4d, keep repeated exports into one folder
    // apart.
    const QString target = QDir(folder).filePath(
        QStringLiteral("工资条_%1").arg(QUuid::createUuid().toString(QUuid::WithoutBraces).left(8)));
    if (!QDir().rename(temporary.path(), target))
        return false;
    // Switched off only after the rename. On each earlier return the temporary folder still
    // removes itself with whatever was written so far.
    temporary.setAutoRemove(false);
    QPointer<PayslipPanel> self(this);
    m_openDialog = ShowOpenGeneratedPrompt(
        this, target, [self, snapshot] { return self && self->IsCurrent(snapshot); },
        [self, target] {
            if (!OpenWithDefaultApplication(QUrl::fromLocalFile(target)) && self)
                self->m_status->setText(QStringLiteral("工资条已保存，未能自动打开文件夹。请在文件管理器中打开：\n")
                                        + QDir::toNativeSeparators(target));
        });
    m_status->setText(QDir::toNativeSeparators(target));
    return true;
}

// Shows who gets what, waits for the user's decision and hands the draft to the task view. Nothing
// is handed over if the user declines or if the batch, the mail, the sender or the session changed
// while the box was open.
void PayslipPanel::ConfirmSend(bool checkingPreviousTask, const QJsonObject &prepared)
{
    const Snapshot snapshot = TakeSnapshot();
    const QStringList headers = CurrentHeaders();
    QStringList fieldNames;
    for (const int index : qAsConst(m_attachmentColumns))
        fieldNames << headers.value(index);
    QStringList exclusions;
    int excludedPeople = 0;   // every unticked row is listed; only those with a name are people
    for (int row = 0; row < m_table->rowCount(); ++row) {
        if (m_table->item(row, 0)->checkState() == Qt::Checked)
            continue;
        const QString status = m_table->item(row, 4)->text();
        exclusions << QStringLiteral("第%1行：%2").arg(m_table->item(row, 1)->text(),
                                                      status == QLatin1String(kSendable) ? QStringLiteral("未选择") : status);
        if (!PersonName(m_table->item(row, 2)->text()).isEmpty())
            ++excludedPeople;
    }
    const QString month = MonthText(m_editor->Month()->date());
    const QString company = m_editor->Company()->text();
    const QString displayName = m_editor->DisplayName()->text().trimmed();
    const QJsonArray messages = prepared.value(QStringLiteral("messages")).toArray();
    const QJsonArray previews = prepared.value(QStringLiteral("previews")).toArray();

    QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::NoButton, this);
    box.setTextFormat(Qt::PlainText);
    if (checkingPreviousTask) {
        box.setWindowTitle(QStringLiteral("核对原任务工资条"));
        // All values go in through one call of arg. Chained calls would search the text again, and
        // a company name containing %4 would swallow the month.
        box.setText(QStringLiteral("仅核对原任务，不上传或发送邮件。实际发件邮箱：%1\n发件显示名称：%2\n公司：%3\n月份：%4\n"
                                   "核对%5人，请展开详情逐人确认成文、附件名和字段。\n附件实际字节须与原批一致；不一致将保留原任务且拒绝绑定。")
                        .arg(m_sender, displayName, company, month, QString::number(messages.size())));
        box.setObjectName(QStringLiteral("payslipOriginalConfirmation"));
    } else {
        box.setWindowTitle(QStringLiteral("确认发送工资条"));
        box.setText(QStringLiteral("实际发件邮箱：%1\n发件显示名称：%2\n公司：%3\n月份：%4\n发送%5人，排除%6人\n附件字段：%7\n"
                                   "确认后上传逐人工资条和邮件内容。是否发送？")
                        .arg(m_sender, displayName, company, month, QString::number(messages.size()),
                             QString::number(excludedPeople), fieldNames.join(QStringLiteral("、"))));
        box.setObjectName(QStringLiteral("payslipSendConfirmation"));
    }
    QStringList blocks;
    for (const QJsonValue &entry : messages) {
        const QJsonObject message = entry.toObject();
        const int row = message.value(QStringLiteral("sourceRow")).toInt();
        const QStringList lines = PayslipPreviewFieldLines(previews, row);
        // The row number goes in first; the six texts then fill %2 to %7 in a single call. A mail
        // body that contains something like %6 therefore stays as it is and isn't taken for the
        // file name's place.
        blocks << QStringLiteral("来源行：%1\n员工：%2\n收件人：%3\n邮件标题：%4\n邮件正文：\n%5\n附件文件名：%6\n附件字段与值：\n%7")
                      .arg(row)
                      .arg(message.value(QStringLiteral("name")).toString(),
                           message.value(QStringLiteral("recipient")).toString(),
                           message.value(QStringLiteral("subject")).toString(),
                           message.value(QStringLiteral("body")).toString(),
                           message.value(QStringLiteral("filename")).toString(), lines.join(QLatin1Char('\n')));
    }
    blocks << QStringLiteral("排除记录：\n")
            + (exclusions.isEmpty() ? QStringLiteral("本批没有排除记录。") : exclusions.join(QLatin1Char('\n')));
    box.setDetailedText(blocks.join(QStringLiteral("\n\n----------------\n\n")));
    box.setInformativeText(QStringLiteral("展开详情可逐人核对收件人、成文标题与正文、附件名称及字段。"));
    QPushButton *yes = box.addButton(checkingPreviousTask ? QStringLiteral("核对原稿") : QStringLiteral("确认发送"),
                                     QMessageBox::YesRole);
    QPushButton *no = box.addButton(QStringLiteral("返回核对"), QMessageBox::NoRole);
    // Pressing Enter goes back to checking, so sending takes a deliberate choice.
    box.setDefaultButton(no);
    // setDetailedText has made Qt add its own details button, the only one here with the action
    // role. The loop finds it by that role to give it a label, so it must come after
    // setDetailedText.
    for (QAbstractButton *button : box.buttons()) {
        if (box.buttonRole(button) != QMessageBox::ActionRole)
            continue;
        button->setText(QStringLiteral("展开详情…"));
        connect(button, &QAbstractButton::clicked, &box, [&box, button] {
            // The box shows or hides the details while handling the same click. The label is set
            // one turn of the event loop later, when isVisible gives the new state.
            QTimer::singleShot(0, &box, [&box, button] {
                QWidget *details = box.findChild<QTextEdit *>();
                button->setText(details && details->isVisible() ? QStringLiteral("收起详情") : QStringLiteral("展开详情…"));
            });
        });
    }
    m_openDialog = &box;
    box.exec();
    // Closing the box in any other way also lands here, as clickedButton is then not the
    // confirming button.
    if (box.clickedButton() != yes || !IsCurrent(snapshot))
        return;
    QJsonObject draft{{QStringLiteral("messages"), messages},
                      {QStringLiteral("displayName"), displayName},
                      {QStringLiteral("senderRevision"), m_senderRevision},
                      {QStringLiteral("sender"), m_sender}};
    // The right side is worked out before insert changes the draft, so the key covers exactly the
    // four fields above.
    draft.insert(QStringLiteral("key"), PayslipDraftKey(draft));
    if (!checkingPreviousTask) {
        // Asked again because exec ran an event loop, in which the service or the task may have
        // changed.
        if (m_taskView->call && !m_taskView->IsBusy() && (!m_taskView->HasTask() || m_taskView->AwaitsResubmission()))
            m_taskView->BeginSubmit(draft, previews);
    } else if (m_taskView->CanBindOriginal()) {
        m_taskView->BeginBind(draft, previews);
    }
}

// Shows the first prepared message, since Preview asks for one row. An answer without messages
// gives blank fields: QJsonArray::at returns an undefined value beyond the end, which turns into
// an empty object.
void PayslipPanel::ShowPreview(const QJsonObject &prepared)
{
    const QJsonObject message = prepared.value(QStringLiteral("messages")).toArray().at(0).toObject();
    const QJsonArray fields =
        prepared.value(QStringLiteral("previews")).toArray().at(0).toObject().value(QStringLiteral("fields")).toArray();
    auto *dialog = new QDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName(QStringLiteral("payslipPreviewDialog"));
    dialog->setWindowTitle(QStringLiteral("工资条及邮件预览"));
    dialog->resize(700, 570);
    auto *layout = new QVBoxLayout(dialog);
    auto *browser = new QTextBrowser(dialog);
    browser->setObjectName(QStringLiteral("payslipPreviewText"));
    // Subject, body, names and cell values come from the user or the workbook and are joined into
    // HTML. Each has to pass through here, or an ampersand or angle bracket in a cell would spoil
    // the page.
    const auto escape = [](const QString &text) { return text.toHtmlEscaped(); };
    const QString subject = message.value(QStringLiteral("subject")).toString();
    const QString body = message.value(QStringLiteral("body")).toString();
    // The two counts are filled into their own short literal before the parts are joined, so a
    // percent sign in the subject or body isn't taken for a place marker. The limits of 50 and 500
    // shown here are those CheckMailContent passes on; change them together.
    QString html = QStringLiteral("<h3>") + escape(subject) + QStringLiteral("</h3><p>发件人：")
        + escape(m_editor->DisplayName()->text().trimmed()) + QStringLiteral(" &lt;")
        + escape(m_sender.isEmpty() ? QStringLiteral("系统邮箱尚未配置") : m_sender) + QStringLiteral("&gt;</p><p>收件人：")
        + escape(message.value(QStringLiteral("recipient")).toString())
        + QStringLiteral("</p><p>成文：标题%1/50字，正文%2/500字</p>").arg(MailTextLength(subject)).arg(MailTextLength(body))
        + QStringLiteral("<div style=\"white-space:pre-wrap;word-wrap:break-word\">") + escape(body)
        + QStringLiteral("</div><p>附件：") + escape(message.value(QStringLiteral("filename")).toString())
        + QStringLiteral("</p><table border='1' cellpadding='6'>");
    for (const QJsonValue &pair : fields)
        html += QStringLiteral("<tr><td>") + escape(pair.toArray().at(0).toString()) + QStringLiteral("</td><td>")
            + escape(pair.toArray().at(1).toString()) + QStringLiteral("</td></tr>");
    QStringList errors;
    for (const QJsonValue &error : prepared.value(QStringLiteral("mailErrors")).toArray())
        errors << error.toString();
    // Escaped first, then the line breaks become tags. The other way round the tags themselves
    // would be escaped and shown as text.
    html += QStringLiteral("</table><p>") + escape(errors.join(QLatin1Char('\n'))).replace(QLatin1Char('\n'), QStringLiteral("<br>"))
        + QStringLiteral("</p>");
    browser->setHtml(html);
    layout->addWidget(browser);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("关闭"));
    QPushButton *previous = buttons->addButton(QStringLiteral("上一人"), QDialogButtonBox::ActionRole);
    QPushButton *next = buttons->addButton(QStringLiteral("下一人"), QDialogButtonBox::ActionRole);
    // With no current row this is 0, the same choice BuildPrepareRequest makes, so the arrows
    // start from the row that is shown.
    const int row = std::max(0, m_table->currentRow());
    previous->setEnabled(row > 0);
    next->setEnabled(row + 1 < m_table->rowCount());
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // Closes this dialog, moves the table's current row by one and prepares that row from scratch
    // through the worker. row is the value from when this dialog was built, and the buttons are
    // disabled at both ends, so the target row exists.
    const auto step = [this, dialog, row](int delta) {
        dialog->reject();
        m_table->setCurrentCell(row + delta, 2);
        Preview();
    };
    connect(previous, &QPushButton::clicked, dialog, [step] { step(-1); });
    connect(next, &QPushButton::clicked, dialog, [step] { step(1); });
    m_openDialog = dialog;
    dialog->setWindowModality(Qt::WindowModal);
    dialog->open();
}

// Starts the checking of a previous task: the user imports the original workbook again and the
// result is bound to the task and not sent as a new one. ShowRowSendStates ends this mode.
void PayslipPanel::StartPreviousTaskCheck()
{
    if (!m_session || m_worker || m_callingService || m_taskView->IsBusy())
        return;
    ++m_generation;
    m_checkingPreviousTask = true;
    m_status->setText(QStringLiteral("仅核对原任务：请重新选择原工资表，并还原原批公司、月份、模板、选中员工和附件列；不会新建发送任务。"));
    // Has to come before the click. A click on a disabled button does nothing, and the import
    // button may have been off because of the held task; the flag set above makes IsBusy ignore
    // that task.
    UpdateSendState();
    m_import->click();
}

void PayslipPanel::ShowRowSendStates(const QJsonObject &state)
{
    // The checking mode ends in two ways: the task view has the original messages and the state
    // says that the original draft is loaded, or there is no task left and nothing is running.
    // Until then the mode stays on, so the user can import again.
    if (m_checkingPreviousTask) {
        if (m_taskView->HasTask()) {
            if (m_taskView->HasOriginalMessages() && state.value(QStringLiteral("originalDraftLoaded")).toBool())
                m_checkingPreviousTask = false;
        } else if (!m_taskView->IsBusy()) {
            m_checkingPreviousTask = false;
        }
    }
    // Keeps the send states written below from counting as user edits. Otherwise each progress
    // report would raise the generation and drop work under way.
    m_refreshing = true;
    // Items are matched by the sheet's row number in column 1, not by their position. An item
    // whose source row isn't in the table changes nothing.
    for (const QJsonValue &entry : state.value(QStringLiteral("items")).toArray()) {
        const QJsonObject item = entry.toObject();
        for (int row = 0; row < m_table->rowCount(); ++row)
            if (m_table->item(row, 1)->text().toInt() == item.value(QStringLiteral("sourceRow")).toInt())
                m_table->item(row, 5)->setText(PayslipItemStateLabel(item.value(QStringLiteral("state")).toString()));
    }
    m_refreshing = false;
    UpdateSendState();
}

// Review table -------------------------------------------------------------

QJsonObject PayslipPanel::CurrentSheet() const
{
    // Load adds the sheets to the combo box in the order of this array, so the index serves both.
    // With no sheet selected or no book the result is an empty object, and callers then see no
    // headers and no rows.
    const QJsonArray sheets = m_book.value(QStringLiteral("sheets")).toArray();
    const int index = m_sheet->currentIndex();
    return index >= 0 && index < sheets.size() ? sheets.at(index).toObject() : QJsonObject();
}

QStringList PayslipPanel::CurrentHeaders() const
{
    return CurrentSheet().value(QStringLiteral("headers")).toVariant().toStringList();
}

// Settles which columns hold name and address for the current sheet, sets the starting choice of
// columns and fills the table. Runs after a load and whenever the sheet changes.
void PayslipPanel::ChooseRecipientColumns()
{
    ++m_generation;
    const QStringList headers = CurrentHeaders();
    if (headers.isEmpty())
        return;
    // The other sheets stay unread (the page reviews one); the status says
    // which, with the people they list.
    m_unreadSheets = payroll::UnreadSheetsNote(m_book.value(QStringLiteral("sheets")).toArray(), m_sheet->currentIndex())
                     + payroll::OtherTablesNote(CurrentSheet()) + payroll::SumRowsNote(CurrentSheet())
                     + payroll::WordRowsNote(CurrentSheet());
    // A negative result means that no title was recognised. One missing column is enough to ask,
    // and the dialog then starts with the other one already selected.
    int name = payroll::NameColumn(headers);
    int email = payroll::MailColumn(headers);
    if (name < 0 || email < 0) {
        const Snapshot snapshot = TakeSnapshot();
        QDialog dialog(this);
        dialog.setObjectName(QStringLiteral("payslipRecipientColumnsDialog"));
        dialog.setWindowTitle(QStringLiteral("选择姓名和邮箱列"));
        auto *form = new QFormLayout(&dialog);
        auto *nameBox = new QComboBox(&dialog);
        auto *emailBox = new QComboBox(&dialog);
        nameBox->setObjectName(QStringLiteral("payslipNameColumn"));
        emailBox->setObjectName(QStringLiteral("payslipEmailColumn"));
        for (int i = 0; i < headers.size(); ++i) {
            // The number in front, counted from 1, tells columns with the same title apart.
            nameBox->addItem(QStringLiteral("%1 · %2").arg(i + 1).arg(headers.at(i)), i);
            emailBox->addItem(QStringLiteral("%1 · %2").arg(i + 1).arg(headers.at(i)), i);
        }
        nameBox->setCurrentIndex(name);
        emailBox->setCurrentIndex(email);
        form->addRow(QStringLiteral("姓名列"), nameBox);
        form->addRow(QStringLiteral("邮箱列"), emailBox);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        form->addRow(buttons);
        connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        // The dialog stays open until both columns are chosen and differ, so the code after it can
        // rely on two valid, separate indexes.
        connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, nameBox, emailBox] {
            if (nameBox->currentIndex() < 0 || emailBox->currentIndex() < 0
                || nameBox->currentIndex() == emailBox->currentIndex()) {
                ShowInputFeedback(&dialog, QStringLiteral("请分别选择姓名列和邮箱列，两列不能相同。"));
                return;
            }
            dialog.accept();
        });
        m_openDialog = &dialog;
        const bool accepted = dialog.exec() == QDialog::Accepted;
        // Without recipient columns the rows are removed, which also turns off sending and export.
        // The status text is written only if this is still the current batch, so it can't cover a
        // newer message.
        if (!accepted || !IsCurrent(snapshot)) {
            m_table->setRowCount(0);
            if (IsCurrent(snapshot))
                m_status->setText(QStringLiteral("已取消选列，请重新选择工资条文件。"));
            UpdateSendState();
            return;
        }
        // The entries were added in column order, so the position in the box is the column index.
        name = nameBox->currentIndex();
        email = emailBox->currentIndex();
    }
    m_nameColumn = name;
    m_emailColumn = email;
    m_attachmentColumns.clear();
    m_shownColumns.clear();
    // Columns the workbook hides (an ID or account number the HR system
    // keeps) start out of the table and the payslips; the columns dialog
    // can add them.
    const QJsonArray hidden = CurrentSheet().value(QStringLiteral("hiddenColumns")).toArray();
    for (int i = 0; i < headers.size(); ++i)
        if (!hidden.contains(i))
            m_shownColumns.append(i);
    if (m_shownColumns.isEmpty()) {   // a sheet of hidden columns only: all of them, not none
        for (int i = 0; i < headers.size(); ++i)
            m_shownColumns.append(i);
    }
    // m_chosenColumns keeps the selection while the display of all columns replaces
    // m_shownColumns; ShowAllColumns goes back to it when the user returns to the selected ones.
    m_chosenColumns = m_shownColumns;
    m_attachmentColumns = m_shownColumns;
    FillTable();
}

// Rebuilds the table from the current sheet, with one table row per sheet row. All rows start
// ticked; CheckRows at the end unticks those with a problem and moves to the first of them.
void PayslipPanel::FillTable()
{
    m_refreshing = true;
    const QJsonObject sheet = CurrentSheet();
    const QStringList headers = CurrentHeaders();
    const QJsonArray rows = sheet.value(QStringLiteral("rows")).toArray();
    m_table->clear();
    m_table->setColumnCount(kFixedColumns + headers.size());
    QStringList labels{QStringLiteral("选择"), QStringLiteral("来源行"), QStringLiteral("姓名"),
                       QStringLiteral("邮箱"), QStringLiteral("校验状态"), QStringLiteral("发送状态")};
    m_table->setHorizontalHeaderLabels(labels + headers);
    m_table->setRowCount(rows.size());
    for (int row = 0; row < rows.size(); ++row) {
        const QJsonObject entry = rows.at(row).toObject();
        const QJsonArray values = entry.value(QStringLiteral("values")).toArray();
        // Cells made here are read-only. Name and address get the editable flag added below, and
        // the tick cell gets its own flags.
        const auto item = [](const QString &text) {
            auto *cell = new QTableWidgetItem(text);
            cell->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            return cell;
        };
        QTableWidgetItem *check = item(QString());
        check->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        check->setCheckState(Qt::Checked);
        m_table->setItem(row, 0, check);
        QTableWidgetItem *source = item(QString::number(entry.value(QStringLiteral("sourceRow")).toInt()));
        // The source row cell also carries what the worker reported for the row: its error text
        // under UserRole and the columns with lost digits under kLongNumbersRole. CheckRows,
        // LostDigitsTitles and BuildPrepareRequest read them from here, so replacing this item
        // would lose them.
        source->setData(Qt::UserRole, entry.value(QStringLiteral("error")).toString());
        source->setData(kLongNumbersRole, entry.value(QStringLiteral("longNumbers")).toVariant());
        m_table->setItem(row, 1, source);
        QTableWidgetItem *name = item(values.at(m_nameColumn).toString());
        name->setFlags(name->flags() | Qt::ItemIsEditable);
        m_table->setItem(row, 2, name);
        // The name comes from the sheet values, so a cell that holds both name and address is
        // reduced to the address only when it agrees with the row as imported.
        QTableWidgetItem *email = item(RecipientAddress(values.at(m_emailColumn).toString(),
                                                        values.at(m_nameColumn).toString()));
        email->setFlags(email->flags() | Qt::ItemIsEditable);
        m_table->setItem(row, 3, email);
        m_table->setItem(row, 4, item(QString()));
        m_table->setItem(row, 5, item(QStringLiteral("未发送")));
        // The sheet's columns are repeated as imported, name and address included. Corrections are
        // typed into the fixed columns 2 and 3 and don't change these cells.
        for (int j = 0; j < headers.size(); ++j)
            m_table->setItem(row, kFixedColumns + j, item(values.at(j).toString()));
    }
    ApplyColumnLayout();
    m_table->setColumnWidth(0, 45);
    m_table->setColumnWidth(3, 210);
    m_table->setColumnWidth(4, 180);
    m_refreshing = false;
    CheckRows(true);
    UpdateSendState();
}

// Makes table and payslips follow m_shownColumns, in which columns and in which order. It needs
// the column count FillTable has set, and hides the source row again if FocusRow had shown it.
void PayslipPanel::ApplyColumnLayout()
{
    m_attachmentColumns = m_shownColumns;
    m_table->setColumnHidden(1, true);
    m_table->setColumnHidden(2, true);
    m_table->setColumnHidden(3, true);
    const int headers = m_table->columnCount() - kFixedColumns;
    for (int j = 0; j < headers; ++j)
        m_table->setColumnHidden(kFixedColumns + j, !m_shownColumns.contains(j));
    QHeaderView *header = m_table->horizontalHeader();
    // Moves the sections into place from left to right; moveSection works with visual positions,
    // so each is looked up anew. For the selection 4, 1 the table column 10 goes to position 6,
    // then column 7 to position 7. The items keep their logical columns, so code reading the table
    // isn't affected.
    for (int i = 0; i < m_shownColumns.size(); ++i)
        header->moveSection(header->visualIndex(m_shownColumns.at(i) + kFixedColumns), kFixedColumns + i);
}

// True shows all columns in sheet order, false returns to the last selection. The attachments
// change with it, through ApplyColumnLayout. It does nothing while m_refreshing is set, because
// ChooseColumns flips the radio button itself.
void PayslipPanel::ShowAllColumns(bool all)
{
    if (m_refreshing || m_worker || m_callingService || IsBusy() || m_book.isEmpty())
        return;
    ++m_generation;
    if (all) {
        m_shownColumns.clear();
        for (int i = 0; i < CurrentHeaders().size(); ++i)
            m_shownColumns.append(i);
    } else if (m_shownColumns != m_chosenColumns) {
        m_shownColumns = m_chosenColumns;
    }
    ApplyColumnLayout();
    // A column whose numbers lost digits holds rows back only while it goes
    // into the payslips.
    for (int row = 0; row < m_table->rowCount(); ++row)
        if (!m_table->item(row, 1)->data(kLongNumbersRole).toList().isEmpty()) {
            // One call checks the whole table, so the first affected row is enough to end the
            // loop.
            CheckRows(false);
            break;
        }
}

// Titles of the columns in this row whose numbers lost digits and which go into the payslip. If
// columns 2 and 5 are affected and the attachment holds 0, 1 and 5, only the title of 5 is
// returned. An empty list means that the row isn't held back for this reason.
QStringList PayslipPanel::LostDigitsTitles(int row) const
{
    QStringList titles;
    const QStringList headers = CurrentHeaders();
    for (const QVariant &column : m_table->item(row, 1)->data(kLongNumbersRole).toList())
        if (m_attachmentColumns.contains(column.toInt()))
            titles << headers.value(column.toInt());
    return titles;
}

// Lets the user pick and order the columns shown in the table and put into the payslips. Nothing
// changes if the dialog is cancelled or the batch changed while it was open.
void PayslipPanel::ChooseColumns()
{
    if (m_worker || m_callingService || IsBusy())
        return;
    if (m_book.isEmpty()) {
        ShowInputFeedback(this, QStringLiteral("还未选择有效的工资条文件。请先点击“选择工资条文件”导入 Excel 表格。"));
        return;
    }
    const QStringList headers = CurrentHeaders();
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("payslipColumnsDialog"));
    dialog.setWindowTitle(QStringLiteral("设置显示及附件列"));
    auto *layout = new QVBoxLayout(&dialog);
    auto *note = new QLabel(QStringLiteral("勾选的列同时显示在表格和员工附件中；姓名、邮箱始终用于识别收件人。"), &dialog);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto *list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("payslipColumnList"));
    // Dragging sets the order: the list is read from top to bottom afterwards, and that order
    // reaches the table and the worker request.
    list->setDragDropMode(QAbstractItemView::InternalMove);
    // Shown columns first, in their own order, then the rest in sheet order. With four headers and
    // 2, 0 shown, the list reads 2, 0, 1, 3.
    QList<int> order = m_shownColumns;
    for (int i = 0; i < headers.size(); ++i)
        if (!order.contains(i))
            order.append(i);
    for (const int index : qAsConst(order)) {
        auto *item = new QListWidgetItem(headers.value(index), list);
        // The column index travels with the item, since after dragging its position says nothing
        // about the column, and titles may repeat.
        item->setData(Qt::UserRole, index);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(m_shownColumns.contains(index) ? Qt::Checked : Qt::Unchecked);
    }
    layout->addWidget(list);
    auto *buttons = new QDialogButtonBox(&dialog);
    QPushButton *ok = buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // At least one ticked column is required, so a payslip can't end up without content.
    connect(ok, &QPushButton::clicked, &dialog, [&dialog, list] {
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->checkState() == Qt::Checked) {
                dialog.accept();
                return;
            }
        ShowInputFeedback(&dialog, QStringLiteral("请至少选择一列工资条内容。"));
    });
    const Snapshot snapshot = TakeSnapshot();
    m_openDialog = &dialog;
    if (dialog.exec() != QDialog::Accepted || !IsCurrent(snapshot))
        return;
    ++m_generation;
    m_shownColumns.clear();
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            m_shownColumns.append(list->item(i)->data(Qt::UserRole).toInt());
    m_chosenColumns = m_shownColumns;
    // Checking this button unticks the other one, which would run ShowAllColumns in the middle of
    // the change. The layout is applied once, below.
    m_refreshing = true;
    m_selectedColumns->setChecked(true);
    m_refreshing = false;
    ApplyColumnLayout();
    // The selection can take in or leave out a column with lost digits, which changes which rows
    // are held back.
    CheckRows(false);
}

// Judges every row in two passes: the first counts addresses and names, the second gives each row
// a status, a blocked mark and, if needed, an empty tick box. Then it checks the mail texts and
// writes the summary. focus moves the table to the first problem; after an edit it is false, so
// the user's position stays.
void PayslipPanel::CheckRows(bool focus)
{
    m_refreshing = true;
    QHash<QString, int> addresses;
    QHash<QString, int> names;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        // Trimmed and in lower case, so two spellings of one address that differ only in capitals
        // count as duplicates. The second pass looks them up in the same form.
        addresses[m_table->item(row, 3)->text().trimmed().toLower()] += 1;
        names[PersonName(m_table->item(row, 2)->text())] += 1;
    }
    int firstProblem = -1;
    QString firstReason;
    int sendable = 0;
    int people = 0;   // rows without a name (合计, 制表) stay listed but are nobody
    QStringList lostTitles;   // attachment columns whose numbers lost digits, and their rows
    QList<int> lostRows;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const QString name = PersonName(m_table->item(row, 2)->text());
        if (!name.isEmpty())
            ++people;
        const QString address = m_table->item(row, 3)->text().trimmed();
        const QString error = m_table->item(row, 1)->data(Qt::UserRole).toString();
        const QStringList lost = LostDigitsTitles(row);
        if (!lost.isEmpty()) {
            lostRows << m_table->item(row, 1)->text().toInt();
            for (const QString &title : lost)
                if (!lostTitles.contains(title))
                    lostTitles << title;
        }
        // Starts with the worker's error; the tests below may replace it, and the first that
        // applies wins. A missing name goes before everything. Lost digits are named only when the
        // worker gave no error, and the name beside an address only when that address is invalid.
        QString status = error;
        const bool validAddress = IsValidMailAddress(address);
        const bool duplicate = addresses.value(address.toLower()) > 1;
        if (name.isEmpty())
            status = QStringLiteral("缺少姓名");
        else if (!lost.isEmpty() && error.isEmpty())
            status = payroll::LostDigitsStatus(lost);
        else if (!validAddress && !NameBesideAddress(address).isEmpty())
            status = QStringLiteral("邮箱中的姓名“%1”与本行姓名不符").arg(NameBesideAddress(address));
        else if (!validAddress)
            status = QStringLiteral("邮箱无效");
        else if (duplicate)
            status = QStringLiteral("邮箱重复，请核对后排除重复行或修正");
        else if (names.value(name) > 1)
            status = QStringLiteral("同名员工，请逐人核对");
        m_table->item(row, 4)->setText(status.isEmpty() ? QString::fromUtf8(kSendable) : status);
        // Duplicates and equal names are not part of this. A duplicate is only unticked, so the
        // user can tick it again after looking; a row with an equal name stays ticked and just
        // carries a remark.
        const bool blocked = !error.isEmpty() || name.isEmpty() || !lost.isEmpty() || !validAddress;
        // BuildPrepareRequest reads this mark and refuses the row for preview and sending, even if
        // the user has ticked it again.
        m_table->item(row, 4)->setData(Qt::UserRole, blocked);
        if (blocked || duplicate) {
            // Ticks are only taken away here. A row that has been corrected stays unticked until
            // the user ticks it.
            m_table->item(row, 0)->setCheckState(Qt::Unchecked);
            if (firstProblem < 0) {
                firstProblem = row;
                firstReason = error.isEmpty() ? m_table->item(row, 4)->text() : QStringLiteral("含无效单元格");
            }
        } else {
            // Counts rows without a problem, whether ticked or not. With 10 rows and 3 of them
            // blocked or duplicate this ends at 7, and the summary asks the user to look at 3
            // rows.
            ++sendable;
        }
    }
    // Has to be reset before the next call, because CheckMailContent returns at once while it is
    // set.
    m_refreshing = false;
    CheckMailContent();
    QString summary = QStringLiteral("共%1人，可发送%2人，附件包含%3列。")
                          .arg(people)
                          .arg(sendable)
                          .arg(m_attachmentColumns.size());
    if (firstProblem >= 0) {
        summary += QStringLiteral("第 %1 行%2，请检查未勾选的 %3 行。")
                       .arg(m_table->item(firstProblem, 1)->text(), firstReason,
                            QString::number(m_table->rowCount() - sendable));
        if (focus)
            FocusRow(firstProblem);
    }
    // The summary replaces the whole status text, so the note on unread sheets made in
    // ChooseRecipientColumns is added again each time.
    summary += payroll::LostDigitsNote(lostTitles, lostRows) + m_unreadSheets;
    m_status->setText(summary);
}

// The source row column is normally hidden. It is shown here because the messages name a row by
// that number, which the user must be able to find in the table.
void PayslipPanel::FocusRow(int row)
{
    m_table->setColumnHidden(1, false);
    m_table->setCurrentCell(row, 4);
    m_table->scrollToItem(m_table->item(row, 4), QAbstractItemView::PositionAtCenter);
}

// A changed name or address can make or end a duplicate in another row, so all rows are checked
// again. A changed tick affects only which rows the mail texts are tried on.
void PayslipPanel::HandleTableEdit(int column)
{
    if (m_refreshing)
        return;
    ++m_generation;
    if (column == 2 || column == 3)
        CheckRows(false);
    else
        CheckMailContent();
    UpdateSendState();
}

// The edited fields are part of the prepared messages, so results under way become stale. The rows
// themselves don't depend on these fields and aren't checked again.
void PayslipPanel::MailEdited()
{
    ++m_generation;
    CheckMailContent();
}

// Tries subject and body on each ticked row, shows the problems under the editor and returns them;
// PrepareMail goes on only with an empty list.
QStringList PayslipPanel::CheckMailContent()
{
    // The table may be half filled at this moment. The empty list returned here means not checked,
    // not free of problems.
    if (m_refreshing)
        return QStringList();
    QStringList problems;
    const QString displayName = m_editor->DisplayName()->text();
    if (HasLineOrControl(displayName))
        problems << QStringLiteral("发件显示名称不能包含换行或控制字符。");
    else if (MailTextLength(displayName.trimmed()) > 40)
        problems << QStringLiteral("发件显示名称超过40字，请缩短。");
    const QString month = MonthText(m_editor->Month()->date());
    const QString company = m_editor->Company()->text().trimmed();
    for (int row = 0; row < m_table->rowCount(); ++row) {
        if (m_table->item(row, 0)->checkState() != Qt::Checked)
            continue;
        const QMap<QString, QString> variables{{QStringLiteral("姓名"), m_table->item(row, 2)->text().trimmed()},
                                               {QStringLiteral("公司名称"), company},
                                               {QStringLiteral("工资所属月份"), month}};
        QString error;
        // Done per row, because the employee's name is part of the result. The finished text is
        // thrown away; only error is used. The last argument marks the subject as a single line,
        // while the body below may have several.
        RenderMailTemplate(m_editor->Subject()->text(), variables, 50, QStringLiteral("邮件标题"), &error, true);
        if (!error.isEmpty())
            problems << QStringLiteral("第%1行：%2").arg(m_table->item(row, 1)->text(), error);
        RenderMailTemplate(m_editor->Body()->toPlainText(), variables, 500, QStringLiteral("邮件正文"), &error, false);
        if (!error.isEmpty())
            problems << QStringLiteral("第%1行：%2").arg(m_table->item(row, 1)->text(), error);
    }
    QLabel *validation = m_editor->Validation();
    validation->setText(problems.join(QLatin1Char('\n')));
    validation->setVisible(!problems.isEmpty());
    validation->setProperty("mailInvalid", !problems.isEmpty());
    return problems;
}

// Collects everything the worker needs to build the messages: the workbook, the columns, the rows,
// the corrected names and addresses, and the mail texts. An empty object means refusal, so callers
// have to test for it. The first unusable row ends the attempt; no request is made for the
// remaining ones.
QJsonObject PayslipPanel::BuildPrepareRequest(const QString &purpose, bool currentRowOnly)
{
    if (m_book.isEmpty())
        return QJsonObject();
    QList<int> rows;
    if (currentRowOnly) {
        // The preview falls back to the first row when none is current. In an empty table that row
        // doesn't exist and is skipped below.
        rows.append(std::max(0, m_table->currentRow()));
    } else {
        for (int row = 0; row < m_table->rowCount(); ++row)
            if (m_table->item(row, 0)->checkState() == Qt::Checked)
                rows.append(row);
    }
    QJsonArray selected;
    QJsonObject edits;
    for (const int row : qAsConst(rows)) {
        if (row >= m_table->rowCount())
            continue;
        const bool blocked = m_table->item(row, 4)->data(Qt::UserRole).toBool();
        const QString error = m_table->item(row, 1)->data(Qt::UserRole).toString();
        const QString name = PersonName(m_table->item(row, 2)->text());
        // A number that lost digits goes on no payslip, exported or sent.
        const QStringList lost = LostDigitsTitles(row);
        // An export sends no mail, so a bad address alone doesn't stop it. Cell errors, a missing
        // name and lost digits would show in the payslip itself and stop all purposes.
        if ((purpose != QLatin1String("export") && blocked) || !error.isEmpty() || name.isEmpty() || !lost.isEmpty()) {
            FocusRow(row);
            const QString reason = name.isEmpty() ? QStringLiteral("姓名为空")
                : !error.isEmpty()                ? QStringLiteral("含无效单元格，请核对原表")
                : !lost.isEmpty()                 ? payroll::LostDigitsStatus(lost)
                                                  : QStringLiteral("邮箱格式有误");
            ShowProblem(QStringLiteral("第 %1 行%2，请修正后再试。").arg(m_table->item(row, 1)->text(), reason));
            return QJsonObject();
        }
        const QString sourceRow = m_table->item(row, 1)->text();
        // Rows are named by their number in the sheet, not by their position in the table. The
        // same number, as text, is the key under edits.
        selected.append(sourceRow.toInt());
        // Name and address are sent for each selected row as they stand in the table, whether the
        // user changed them or not.
        edits.insert(sourceRow, QJsonObject{{QStringLiteral("name"), m_table->item(row, 2)->text()},
                                            {QStringLiteral("email"), m_table->item(row, 3)->text()}});
    }
    QJsonArray columns;
    for (const int column : qAsConst(m_attachmentColumns))
        columns.append(column);
    // Path and checksum are the ones from the load answer, so the request names the same workbook
    // the table was filled from. Sheet and column numbers count from 0, as in m_book.
    return QJsonObject{{QStringLiteral("purpose"), purpose},
                       {QStringLiteral("displayName"), m_editor->DisplayName()->text().trimmed()},
                       {QStringLiteral("sender"), m_sender},
                       {QStringLiteral("senderRevision"), m_senderRevision},
                       {QStringLiteral("operation"), QStringLiteral("prepare")},
                       {QStringLiteral("path"), m_book.value(QStringLiteral("path"))},
                       {QStringLiteral("sha256"), m_book.value(QStringLiteral("sha256"))},
                       {QStringLiteral("sheet"), m_sheet->currentIndex()},
                       {QStringLiteral("nameColumn"), m_nameColumn},
                       {QStringLiteral("emailColumn"), m_emailColumn},
                       {QStringLiteral("columns"), columns},
                       {QStringLiteral("selected"), selected},
                       {QStringLiteral("edits"), edits},
                       {QStringLiteral("company"), m_editor->Company()->text()},
                       {QStringLiteral("month"), MonthText(m_editor->Month()->date())},
                       {QStringLiteral("subject"), m_editor->Subject()->text()},
                       {QStringLiteral("body"), m_editor->Body()->toPlainText()}};
}
