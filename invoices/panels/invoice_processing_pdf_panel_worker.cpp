// The invoice PDF panel's side of the invoice PDF worker: every list change
// reloads and inspects the whole list; a merge runs the same way.
#include "invoices/panels/invoice_processing_pdf_panel.h"

#include "invoices/batch/invoice_batch_tasks.h"
#include "platform/files/file_names.h"
#include "widgets/input_feedback.h"
#include "widgets/open_generated_prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

namespace {

QTableWidgetItem *Cell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setToolTip(text);
    return item;
}

}   // namespace

QString InvoiceProcessingPdfPanel::ApplicationDirectory() const
{
    return m_applicationDirectory.isEmpty() ? QCoreApplication::applicationDirPath() : m_applicationDirectory;
}

void InvoiceProcessingPdfPanel::ReloadFiles(const QStringList &paths, const QList<bool> &flags)
{
    m_fillingTable = true;
    m_inspectionValid = false;
    ResetWork(QString());
    m_records = QJsonArray();
    m_reimbursed->setChecked(false);
    m_paths = paths;
    m_included = flags;
    m_hashes = QJsonArray();
    m_pages.clear();
    m_bytes.clear();
    m_lastOutput.clear();
    UpdateActions();
    m_table->setRowCount(0);
    m_table->setRowCount(m_paths.size());
    for (int i = 0; i < m_paths.size(); ++i) {
        const QFileInfo info(m_paths.at(i));
        QTableWidgetItem *number = Cell(QString::number(i + 1));
        number->setFlags(number->flags() & ~Qt::ItemIsUserCheckable);
        m_table->setItem(i, 0, number);
        m_table->setItem(i, 1, Cell(info.suffix().toUpper()));
        m_table->setItem(i, 2, Cell(info.fileName()));
        m_table->setItem(i, 3, Cell(QStringLiteral("待检查")));
        m_table->setItem(i, 4, Cell(info.absoluteFilePath()));
        m_table->setItem(i, 5, Cell(QStringLiteral("未登记")));
    }
    m_fillingTable = false;
    if (m_paths.isEmpty())
        m_status->clear();
    else
        Start(QStringLiteral("inspectBatch"));
}

void InvoiceProcessingPdfPanel::Start(const QString &operation)
{
    if (m_worker || m_tasks->Process())
        return;
    const QString program = QDir(NativeWorkerDirectory(ApplicationDirectory()))
                                .filePath(QString::fromStdString(platform::ProgramFileName("billsieve.exe")));
    if (!QFileInfo(program).isFile()) {
        m_status->setText(QStringLiteral("PDF 处理组件缺失，请使用完整安装包。"));
        return;
    }
    m_workerFolder = std::make_unique<QTemporaryDir>();
    if (!m_workerFolder->isValid()) {
        m_workerFolder.reset();
        m_status->setText(QStringLiteral("无法创建临时工作目录。"));
        return;
    }
    const QString output = QDir(m_workerFolder->path()).filePath(QStringLiteral("merged.pdf"));
    const quint64 generation = ++m_generation;
    const bool merge = operation == QLatin1String("merge");
    m_mergeRows.clear();
    QJsonArray inputs, hashes;
    for (int i = 0; i < m_paths.size(); ++i) {
        if (merge && !(m_included.value(i) && m_hashes.at(i).toString().size() == 64))
            continue;
        inputs.append(m_paths.at(i));
        m_mergeRows.append(i);
        if (merge)
            hashes.append(m_hashes.at(i));
    }
    m_workerBuffer.clear();
    m_progress->setRange(0, inputs.size());
    m_progress->setValue(0);
    m_progress->setFormat(merge ? QStringLiteral("读取页面 %v / %m") : QStringLiteral("检查文件 %v / %m"));
    QJsonObject request {{QStringLiteral("schemaVersion"), 1},
                         {QStringLiteral("requestId"), QString::number(generation)},
                         {QStringLiteral("operation"), operation},
                         {QStringLiteral("inputs"), inputs},
                         {QStringLiteral("output"), output},
                         {QStringLiteral("pagesPerSheet"), m_mergeMode->currentData().toInt()},
                         {QStringLiteral("landscape"), m_orientation->currentIndex() == 1},
                         {QStringLiteral("progress"), true}};
    if (merge) {
        request.insert(QStringLiteral("expectedHashes"), hashes);
        request.insert(QStringLiteral("allowDuplicates"), true);
        request.insert(QStringLiteral("smartCrop"), m_smartCrop->isChecked());
    }
    auto *worker = new QProcess(this);
    m_worker = worker;
    connect(worker, &QProcess::readyReadStandardError, this,
            [this, generation, worker, operation] { HandleWorkerProgress(generation, worker, operation); });
    connect(worker, &QProcess::started, this, [worker, request] {
        worker->write(QJsonDocument(request).toJson(QJsonDocument::Compact));
        worker->closeWriteChannel();
    });
    connect(worker, &QProcess::errorOccurred, this, [this, generation](QProcess::ProcessError error) {
        if (m_generation == generation && error == QProcess::FailedToStart)
            ResetWork(QStringLiteral("PDF 处理组件无法启动。"));
    });
    connect(worker, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            [this, generation, worker, operation, output] { HandleWorkerFinished(generation, worker, operation, output); });
    QTimer::singleShot(m_workerTimeout, this, [this, generation] {
        if (m_generation == generation && m_worker)
            ResetWork(QStringLiteral("处理超时，未发布输出文件。"));
    });
    m_status->setText(QStringLiteral("正在处理 PDF…"));
    UpdateActions();
    worker->start(program, QStringList(), QIODevice::ReadWrite);
}

void InvoiceProcessingPdfPanel::HandleWorkerProgress(quint64 generation, QProcess *process, const QString &operation)
{
    if (m_generation != generation || process != m_worker.data())
        return;
    m_workerBuffer += process->readAllStandardError();
    int end;
    while ((end = m_workerBuffer.indexOf('\n')) >= 0) {
        const QByteArray line = m_workerBuffer.left(end);
        m_workerBuffer.remove(0, end + 1);
        const QJsonObject event = QJsonDocument::fromJson(line).object();
        if (event.value(QStringLiteral("requestId")).toVariant().toString() != QString::number(generation)
            || event.value(QStringLiteral("event")).toString() != QLatin1String("progress"))
            continue;
        const int completed = event.value(QStringLiteral("completed")).toInt();
        const int total = event.value(QStringLiteral("total")).toInt();
        if (total != m_mergeRows.size() || completed < m_progress->value() || completed > total)
            continue;
        m_progress->setValue(completed);
        if (completed == total && operation == QLatin1String("merge")) {
            m_progress->setRange(0, 0);
            m_progress->setFormat(QStringLiteral("正在拼版并保存"));
        }
    }
    if (m_workerBuffer.size() > 65536)
        m_workerBuffer.clear();
}

void InvoiceProcessingPdfPanel::HandleWorkerFinished(quint64 generation, QProcess *process, const QString &operation,
                                                     const QString &output)
{
    if (m_generation != generation || process != m_worker.data())
        return;
    const QJsonObject answer = QJsonDocument::fromJson(process->readAllStandardOutput()).object();
    bool success = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0
                   && answer.value(QStringLiteral("ok")).toBool()
                   && answer.value(QStringLiteral("requestId")).toVariant().toString() == QString::number(generation);
    const bool inspect = operation == QLatin1String("inspectBatch");
    QString message;
    bool blocking = false;
    if (success && inspect) {
        success = ApplyInspection(answer, &message, &blocking);
    } else if (success) {
        success = PublishMergedPdf(output);
        if (!success) {
            message = QStringLiteral("保存失败：目录不可写或目标文件已存在。");
        } else {
            m_lastOutput = m_mergeDestination;
            const QJsonArray crops = answer.value(QStringLiteral("cropResults")).toArray();
            if (!crops.isEmpty())
                ApplyCropResults(crops, &message);
        }
    } else {
        const QJsonValue error = answer.value(QStringLiteral("error"));
        message = error.isString() ? error.toString() : QStringLiteral("PDF 处理失败或返回数据无效。");
        const QJsonValue fileIndex = answer.value(QStringLiteral("fileIndex"));
        const int index = fileIndex.isDouble() ? fileIndex.toInt(-1) : -1;
        if (index >= 0 && index < m_mergeRows.size() && fileIndex.toDouble() == index) {
            const int row = m_mergeRows.at(index);
            const int page = answer.value(QStringLiteral("page")).toInt();
            message = QStringLiteral("列表第 %1 项（%2）%3：%4")
                          .arg(row + 1)
                          .arg(QFileInfo(m_paths.value(row)).fileName(),
                               page >= 1 ? QStringLiteral("第 %1 页").arg(page) : QString(), message);
        }
    }
    m_progress->setRange(0, 1);
    m_progress->setValue(success ? 1 : 0);
    m_progress->setFormat(success ? QStringLiteral("处理完成") : QStringLiteral("未完成"));
    m_worker.clear();
    disconnect(process, nullptr, this, nullptr);
    process->deleteLater();
    m_workerFolder.reset();
    UpdateActions();
    m_status->setText(message);
    if (inspect && !success) {
        ShowInputFeedback(this, QStringLiteral("票据读取失败，请确认选择的是可正常打开的 PDF。"));
        return;
    }
    if (inspect && blocking) {
        ShowInputFeedback(this, message);
        return;
    }
    if (!inspect && success) {
        const QString shown = m_lastOutput;
        m_prompt = ShowOpenGeneratedPrompt(
            this, shown, [this, generation, shown] { return m_generation == generation && m_lastOutput == shown; },
            [this] { OpenGenerated(); });
    }
}

bool InvoiceProcessingPdfPanel::ApplyInspection(const QJsonObject &answer, QString *message, bool *blocking)
{
    const QJsonArray files = answer.value(QStringLiteral("files")).toArray();
    if (files.size() != m_paths.size()) {
        *message = QStringLiteral("检查结果无效，请重新检查。");
        return false;
    }
    m_fillingTable = true;
    m_hashes = QJsonArray();
    m_pages.clear();
    m_bytes.clear();
    for (int i = 0; i < files.size(); ++i) {
        const QJsonObject entry = files.at(i).toObject();
        bool ok = entry.value(QStringLiteral("ok")).toBool();
        const QJsonValue pages = entry.value(QStringLiteral("pages"));
        const bool wholePages = pages.isDouble() && pages.toDouble() == pages.toInt() && pages.toInt() >= 1;
        ok = ok && wholePages;
        QString state;
        if (ok && entry.contains(QStringLiteral("duplicateOf")))
            state = QStringLiteral("与第 %1 项重复，默认保留").arg(entry.value(QStringLiteral("duplicateOf")).toInt() + 1);
        else if (ok)
            state = QStringLiteral("可合并");
        else
            state = QStringLiteral("不参与：")
                    + (entry.value(QStringLiteral("error")).isString() ? entry.value(QStringLiteral("error")).toString()
                                                                        : QStringLiteral("检查失败"));
        m_table->item(i, 3)->setText(ok ? QString::number(pages.toInt()) : QStringLiteral("—"));
        m_table->item(i, 5)->setText(state);
        m_table->item(i, 5)->setToolTip(state);
        m_hashes.append(ok ? entry.value(QStringLiteral("sha256")).toString() : QString());
        m_pages.append(pages.toInt());
        m_bytes.append(static_cast<qint64>(entry.value(QStringLiteral("bytes")).toDouble()));
        QTableWidgetItem *check = m_table->item(i, 0);
        check->setFlags(ok ? (check->flags() | Qt::ItemIsUserCheckable) : (check->flags() & ~Qt::ItemIsUserCheckable));
        check->setCheckState(ok && m_included.value(i) ? Qt::Checked : Qt::Unchecked);
    }
    m_inspectionValid = true;
    m_fillingTable = false;
    const QString problems = ListProblemText(blocking);
    *message = problems.isEmpty() ? MergeSummaryText() : problems;
    return true;
}

void InvoiceProcessingPdfPanel::ApplyCropResults(const QJsonArray &results, QString *message)
{
    QStringList notes;
    for (int i = 0; i < m_paths.size(); ++i)
        notes << QString();
    int kept = 0;
    for (const QJsonValue &value : results) {
        const QJsonObject result = value.toObject();
        const int index = result.value(QStringLiteral("fileIndex")).toInt(-1);
        const QString outcome = result.value(QStringLiteral("message")).toString();
        if (outcome.contains(QStringLiteral("保留原页")))
            ++kept;
        if (index >= 0 && index < m_mergeRows.size()) {
            const int row = m_mergeRows.at(index);
            if (row >= 0 && row < notes.size())
                notes[row] += QStringLiteral("第 %1 页：%2\n").arg(result.value(QStringLiteral("page")).toInt()).arg(outcome);
        }
    }
    for (int row = 0; row < notes.size(); ++row) {
        if (notes.at(row).isEmpty() || !m_table->item(row, 5))
            continue;
        m_table->item(row, 5)->setText(notes.at(row).contains(QStringLiteral("保留原页"))
                                           ? QStringLiteral("部分或全部保留原页，详见提示")
                                           : QStringLiteral("已裁去外围空白"));
        m_table->item(row, 5)->setToolTip(notes.at(row));
    }
    *message += QStringLiteral("\n裁剪结果：%1 页保留原页；逐页原因可查看“检查状态”提示。请打开文件核对后打印。").arg(kept);
}
