#include "invoices/panels/invoice_turnover_panel.h"

#include "invoices/import/invoice_header_policy.h"
#include "invoices/panels/new_file_copy.h"
#include "platform/files/file_names.h"
#include "platform/process/job_process.h"
#include "widgets/dialog_start_folder.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace {

const int kMaxLine = 65536;
const char *const kOptionTexts[] = {"商品／货物或应税劳务名称", "规格型号", "单位", "单价",
                                    "展示只发生进项、未发生销项的商品", "展示只发生销项、未发生进项的商品"};
const QString kTitle = QStringLiteral("商品周转分析");
const QString kChangedWhileRunning = QStringLiteral("选择的源文件已变化，请重新生成商品周转 Excel。");
const QString kChangedBeforeSave = QStringLiteral("选择的源文件已变化，未保存文件，请重新生成。");

}   // namespace

InvoiceTurnoverPanel::InvoiceTurnoverPanel(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    m_generate = new QPushButton(QStringLiteral("生成商品周转分析报告"), this);
    m_generate->setObjectName(QStringLiteral("invoiceTurnoverReport"));
    m_generate->setMinimumHeight(34);
    m_settings = new QPushButton(QStringLiteral("设置"), this);
    m_settings->setObjectName(QStringLiteral("invoiceTurnoverSettings"));
    m_settings->setToolTip(QStringLiteral("商品区分条件及单侧商品展示设置"));
    m_cancel = new QPushButton(QStringLiteral("取消"), this);
    m_cancel->hide();
    layout->addWidget(m_generate);
    layout->addWidget(m_settings);
    layout->addWidget(m_cancel);
    m_poll.setInterval(100);
    m_stall.setSingleShot(true);
    connect(&m_poll, &QTimer::timeout, this, &InvoiceTurnoverPanel::Poll);
    connect(&m_stall, &QTimer::timeout, this, [this] {
        if (m_worker)
            EndRun(QStringLiteral("长时间没有处理进展，生成超时。请检查源文件，或分批导入后重试。"));
    });
    connect(m_generate, &QPushButton::clicked, this, &InvoiceTurnoverPanel::Generate);
    connect(m_cancel, &QPushButton::clicked, this, [this] { ResetFiles(QStringLiteral("已取消，未保存文件。")); });
    connect(m_settings, &QPushButton::clicked, this, &InvoiceTurnoverPanel::EditSettings);
    UpdateGenerateButton();
}

InvoiceTurnoverPanel::~InvoiceTurnoverPanel()
{
    StopWorker();
}

QString InvoiceTurnoverPanel::ProgramFolder() const
{
    return m_applicationDirectory.isEmpty() ? QCoreApplication::applicationDirPath() : m_applicationDirectory;
}

QStringList InvoiceTurnoverPanel::SourceFingerprints() const
{
    QStringList prints;
    for (int side = 0; side < 2; ++side) {
        const QString path = sourceFiles.value(side);
        if (path.isEmpty()) {
            prints << QString();
            continue;
        }
        const QFileInfo info(path);
        prints << QStringLiteral("%1:%2:%3")
                      .arg(info.absoluteFilePath())
                      .arg(info.size())
                      .arg(info.lastModified().toMSecsSinceEpoch());
    }
    return prints;
}

bool InvoiceTurnoverPanel::SourcesUnchanged() const
{
    return SourceFingerprints() == m_startFingerprints;
}

void InvoiceTurnoverPanel::UpdateGenerateButton()
{
    const bool running = m_worker;
    m_generate->setEnabled(!running && !(sourceFiles.value(0).isEmpty() && sourceFiles.value(1).isEmpty()));
    m_generate->setText(running ? QStringLiteral("正在生成…") : QStringLiteral("生成商品周转分析报告"));
    m_generate->setToolTip(m_status);
    m_cancel->setVisible(running);
    m_settings->setVisible(!running);
}

void InvoiceTurnoverPanel::ResetFiles(const QString &message)
{
    ++m_generation;
    StopWorker();
    m_status = message;
    UpdateGenerateButton();
}

void InvoiceTurnoverPanel::EndRun(const QString &message)
{
    ResetFiles(message);
    auto *box = new QMessageBox(QMessageBox::Information, kTitle, message, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("invoiceTurnoverNotice"));
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->open();
}

void InvoiceTurnoverPanel::StopWorker()
{
    m_poll.stop();
    m_stall.stop();
    m_resultPath.clear();
    m_resultNotes.clear();
    QProcess *worker = m_worker.data();
    m_worker.clear();
    if (worker) {
        disconnect(worker, nullptr, this, nullptr);
        // The taskkill of the worker tree: the process group.
        if (auto *job = qobject_cast<platform::JobProcess *>(worker))
            job->KillGroup();
        worker->kill();
        worker->waitForFinished(1000);
        worker->deleteLater();
    }
    m_folder.reset();
}

void InvoiceTurnoverPanel::ShowStatus(const QString &text)
{
    m_status = text;
    m_generate->setText(text);
    m_generate->setToolTip(text);
}

void InvoiceTurnoverPanel::Generate()
{
    if (m_worker)
        return;
    if (sourceFiles.value(0).isEmpty() && sourceFiles.value(1).isEmpty()) {
        EndRun(QStringLiteral("请至少选择一侧进销项文件。"));
        return;
    }
    const QDir folder(ProgramFolder());
    const QString python = folder.filePath(QString::fromStdString(platform::ProgramFileName("runtime/python/python.exe")));
    const QString script = folder.filePath(QStringLiteral("invoice-turnover-worker.py"));
    const QString batch = QFileInfo(script).dir().filePath(QStringLiteral("report-center-batch.py"));
    // The batch script's row labels' table, beside it.
    const QString labels = QFileInfo(script).dir().filePath(QStringLiteral("total_row_labels.json"));
    const QString parser = folder.filePath(QString::fromStdString(platform::ProgramFileName("sheetlynx.exe")));
    const QString templateFile = folder.filePath(QStringLiteral("invoice-turnover-template.xlsx"));
    for (const QString &path : {python, script, batch, labels, parser, templateFile}) {
        if (!QFileInfo(path).isFile()) {
            EndRun(QStringLiteral("商品周转组件不完整，请使用完整运行包。"));
            return;
        }
    }
    m_folder = std::make_unique<QTemporaryDir>();
    if (!m_folder->isValid()) {
        m_folder.reset();
        EndRun(QStringLiteral("无法创建临时目录，请检查磁盘空间和写入权限。"));
        return;
    }
    m_startFingerprints = SourceFingerprints();
    const quint64 generation = ++m_generation;
    m_answer = QJsonObject();
    m_answered = false;
    const QString output = QDir(m_folder->path()).filePath(QStringLiteral("turnover.xlsx"));
    const QJsonObject request {
        {QStringLiteral("requestId"), QString::number(generation)},
        {QStringLiteral("files"), QJsonArray {sourceFiles.value(0), sourceFiles.value(1)}},
        {QStringLiteral("parser"), QFileInfo(parser).absoluteFilePath()},
        {QStringLiteral("template"), QFileInfo(templateFile).absoluteFilePath()},
        {QStringLiteral("output"), output},
        {QStringLiteral("progress"), true},
        {QStringLiteral("dimensions"), QJsonArray {m_options[0], m_options[1], m_options[2], m_options[3]}},
        {QStringLiteral("purchaseOnly"), m_options[4]},
        {QStringLiteral("salesOnly"), m_options[5]},
        // The worker reads the lists by the invoice import's own header rules.
        {QStringLiteral("invoicePolicy"), BuildInvoiceHeaderPolicy()}};
    auto *worker = new platform::JobProcess(this);
    m_worker = worker;
    worker->setStandardErrorFile(QProcess::nullDevice());
    connect(worker, &QProcess::readyReadStandardOutput, this, [this, generation, worker] {
        if (m_generation != generation || worker != m_worker.data())
            return;
        if (!ReadWorkerLines(false))
            EndRun(QStringLiteral("商品周转组件返回异常，请重新生成。"));
    });
    connect(worker, &QProcess::started, worker, [worker, request] {
        worker->write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
        worker->closeWriteChannel();
    });
    connect(worker, &QProcess::errorOccurred, this, [this, generation](QProcess::ProcessError error) {
        if (m_generation == generation && error == QProcess::FailedToStart)
            EndRun(QStringLiteral("商品周转组件无法启动，请检查安装是否完整。"));
    });
    connect(worker, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            [this, generation, worker](int exitCode, QProcess::ExitStatus status) {
                if (m_generation == generation && worker == m_worker.data())
                    HandleWorkerFinished(exitCode, status == QProcess::NormalExit);
            });
    m_status = QStringLiteral("正在生成商品周转 Excel…");
    UpdateGenerateButton();
    m_poll.start();
    m_stall.start(m_stallLimit);
    worker->Start(python, {QStringLiteral("-I"), QStringLiteral("-B"), QStringLiteral("-S"), script},
                  QIODevice::ReadWrite);
}

bool InvoiceTurnoverPanel::ReadWorkerLines(bool finished)
{
    QProcess *worker = m_worker.data();
    for (;;) {
        QByteArray line;
        if (!worker->canReadLine()) {
            if (!finished)
                return worker->bytesAvailable() <= kMaxLine;
            if (worker->bytesAvailable() == 0)
                return m_answered;
            line = worker->read(kMaxLine + 2);
        } else {
            line = worker->readLine(kMaxLine + 2);
        }
        if (line.isEmpty() || line.size() > kMaxLine || m_answered)
            return false;
        const QJsonObject object = QJsonDocument::fromJson(line).object();
        if (object.value(QStringLiteral("requestId")) != QJsonValue(QString::number(m_generation)))
            return false;
        const QString status = object.value(QStringLiteral("status")).toString();
        if (status == QLatin1String("ok") || status == QLatin1String("error")) {
            m_answer = object;
            m_answered = true;
            continue;
        }
        const QJsonValue rowsValue = object.value(QStringLiteral("rows"));
        const double rows = rowsValue.isDouble() ? rowsValue.toDouble() : -1;
        if (status != QLatin1String("progress") || rows < 0 || rows != qint64(rows))
            return false;
        const QString stage = object.value(QStringLiteral("stage")).toString();
        QString text;
        if (stage == QLatin1String("read"))
            text = QStringLiteral("读取 %1 行").arg(qint64(rows));
        else if (stage == QLatin1String("group"))
            text = QStringLiteral("汇总 %1 行").arg(qint64(rows));
        else if (stage == QLatin1String("write"))
            text = QStringLiteral("写入 %1 组").arg(qint64(rows));
        else
            return false;
        if (text != m_status) {
            if (!finished)
                m_stall.start(m_stallLimit);
            ShowStatus(text);
        }
    }
}

void InvoiceTurnoverPanel::HandleWorkerFinished(int exitCode, bool normalExit)
{
    m_stall.stop();
    if (!SourcesUnchanged()) {
        EndRun(kChangedBeforeSave);
        return;
    }
    const bool read = ReadWorkerLines(true);
    if (read && normalExit && exitCode == 0 && m_answer.value(QStringLiteral("status")).toString() == QLatin1String("ok")) {
        m_resultPath = QDir(m_folder->path()).filePath(QStringLiteral("turnover.xlsx"));
        m_resultNotes.clear();
        for (const QJsonValue &note : m_answer.value(QStringLiteral("notes")).toArray())
            m_resultNotes += note.toString();   // each a whole sentence
        if (!window()->isMinimized())
            SaveResult();
        else
            ShowStatus(QStringLiteral("已生成，等待保存"));
        return;
    }
    const QJsonValue message = m_answer.value(QStringLiteral("message"));
    EndRun(message.isString() ? message.toString() : QStringLiteral("商品周转导出失败，请检查文件后重试。"));
}

void InvoiceTurnoverPanel::Poll()
{
    if (m_worker && !SourcesUnchanged()) {
        EndRun(kChangedWhileRunning);
        return;
    }
    if (!m_resultPath.isEmpty() && !window()->isMinimized())
        SaveResult();
}

void InvoiceTurnoverPanel::SaveResult()
{
    m_poll.stop();
    const quint64 generation = m_generation;
    QPointer<InvoiceTurnoverPanel> alive(this);
    QString target = QFileDialog::getSaveFileName(
        this, QStringLiteral("保存商品周转 Excel（请使用新文件名）"),
        InDialogStartFolder(QStringLiteral("商品转售进销存结果导出_%1.xlsx").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")))),
        QStringLiteral("Excel (*.xlsx)"), nullptr, QFileDialog::DontConfirmOverwrite);
    if (!alive || m_generation != generation)
        return;
    if (target.isEmpty()) {
        ++m_generation;
        StopWorker();
        m_status = QStringLiteral("已取消保存。");
        UpdateGenerateButton();
        return;
    }
    if (!target.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        target += QStringLiteral(".xlsx");
    if (CopyResultTo(target)) {
        QString done = QStringLiteral("已生成商品周转 Excel：%1").arg(target);
        if (!m_resultNotes.isEmpty())
            done += QStringLiteral("\n请留意：") + m_resultNotes;
        ResetFiles(done);
        QMessageBox::information(this, kTitle, done);
        return;
    }
    if (!SourcesUnchanged())
        EndRun(kChangedWhileRunning);
    else if (QFileInfo::exists(target))
        EndRun(QStringLiteral("该文件已存在，请使用新文件名保存。"));
    else
        EndRun(QStringLiteral("保存失败，请检查磁盘空间或换到可写目录后重试。"));
}

bool InvoiceTurnoverPanel::CopyResultTo(const QString &target)
{
    return CopyToNewFile(m_resultPath, target, [this] { return SourcesUnchanged(); });
}

void InvoiceTurnoverPanel::EditSettings()
{
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("invoiceTurnoverSettingsDialog"));
    dialog.setWindowTitle(QStringLiteral("商品区分条件设置"));
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("勾选用于区分不同商品的条件（至少一项）。"), &dialog));
    QList<QCheckBox *> boxes;
    for (int i = 0; i < 6; ++i) {
        auto *box = new QCheckBox(QString::fromUtf8(kOptionTexts[i]), &dialog);
        box->setChecked(m_options[i]);
        layout->addWidget(box);
        boxes << box;
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, &boxes] {
        for (int i = 0; i < 4; ++i) {
            if (boxes.at(i)->isChecked()) {
                dialog.accept();
                return;
            }
        }
        QMessageBox::information(&dialog, QStringLiteral("商品区分条件"), QStringLiteral("请至少选择一项。"));
    });
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted)
        return;
    bool changed = false;
    for (int i = 0; i < 6; ++i) {
        changed = changed || m_options[i] != boxes.at(i)->isChecked();
        m_options[i] = boxes.at(i)->isChecked();
    }
    if (!changed)
        return;
    if (m_worker)
        EndRun(QStringLiteral("商品区分条件已改变，请重新生成。"));
    else
        ResetFiles(QString());
}

void InvoiceTurnoverPanel::hideEvent(QHideEvent *event)
{
    if (!event->spontaneous() && m_worker) {
        ++m_generation;
        StopWorker();
        m_status = QStringLiteral("离开页面已停止生成，请重新生成。");
        UpdateGenerateButton();
        m_generate->setText(QStringLiteral("已停止，点击重新生成"));
    }
    QWidget::hideEvent(event);
}

bool InvoiceTurnoverPanel::IsRunning() const
{
    return m_worker;
}
