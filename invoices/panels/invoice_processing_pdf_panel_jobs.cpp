// The work side of the invoice PDF panel: batch jobs through the job runner,
// the review, the exports, the conversions and the publication of a merge.
#include "invoices/panels/invoice_processing_pdf_panel.h"

#include "invoices/batch/invoice_batch_tasks.h"
#include "invoices/panels/invoice_batch_review.h"
#include "invoices/panels/invoice_processing_vavorari_panel.h"
#include "invoices/panels/invoice_record_fields.h"
#include "invoices/panels/new_file_copy.h"
#include "invoices/panels/reimbursement_preparation.h"
#include "platform/desktop/default_application.h"
#include "widgets/input_feedback.h"
#include "widgets/dialog_start_folder.h"
#include "widgets/open_generated_prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

namespace {

const qint64 kMaxOfdFile = 52428800;
const qint64 kMaxOfdBatch = 104857600;

void SetBar(QProgressBar *bar, int maximum, int value, const QString &format)
{
    bar->setRange(0, maximum);
    bar->setValue(value);
    bar->setFormat(format);
}

}   // namespace

void InvoiceProcessingPdfPanel::ResetWork(const QString &message)
{
    ++m_generation;
    m_tasks->Cancel();
    if (m_prompt)
        m_prompt->reject();
    StopWorker();
    m_workerFolder.reset();
    SetBar(m_progress, 1, 0, QStringLiteral("未处理"));
    UpdateActions();
    if (!message.isEmpty())
        m_status->setText(message);
}

void InvoiceProcessingPdfPanel::StopWorker()
{
    QProcess *worker = m_worker.data();
    m_worker.clear();
    if (!worker)
        return;
    disconnect(worker, nullptr, this, nullptr);
    worker->kill();
    worker->waitForFinished(1000);
    worker->deleteLater();
}

void InvoiceProcessingPdfPanel::DataTask(const QJsonObject &request,
                                         std::function<void(const QJsonObject &, const QString &)> done)
{
    if (IsBusy())
        return;
    ResetWork(QString());
    const quint64 generation = m_generation;
    const bool reimbursement = request.value(QStringLiteral("operation")).toString() == QLatin1String("reimbursement");
    m_status->setText(QStringLiteral("正在处理票据，请稍候；可以取消。"));
    m_progress->setRange(0, 0);
    m_tasks->Start(
        request, [this, generation] { return m_generation == generation; },
        [this, done](const QJsonObject &answer, const QString &openPath) {
            SetBar(m_progress, 1, 1, QStringLiteral("处理完成"));
            UpdateActions();
            done(answer, openPath);
        },
        [this, generation, reimbursement](const QString &message) {
            SetBar(m_progress, 1, 0, QStringLiteral("未完成"));
            UpdateActions();
            m_status->setText(message);
            if (reimbursement && m_generation == generation && isVisible())
                ShowFailurePrompt(message, generation);
        });
    UpdateActions();
}

void InvoiceProcessingPdfPanel::ShowFailurePrompt(const QString &message, quint64 generation)
{
    auto *box = new QMessageBox(QMessageBox::Warning, QStringLiteral("报销单未生成"), message, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("invoiceBatchFailurePrompt"));
    box->setTextFormat(Qt::PlainText);
    box->button(QMessageBox::Ok)->setText(QStringLiteral("知道了"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    auto *poll = new QTimer(box);
    poll->setInterval(100);
    connect(poll, &QTimer::timeout, box, [this, box, generation] {
        if (m_generation != generation || !isVisible())
            box->reject();
    });
    poll->start();
    m_prompt = box;
    box->open();
}

void InvoiceProcessingPdfPanel::Recognize(const QString &next)
{
    if (!AllFilesUsable() || IsBusy())
        return;
    if (!m_records.isEmpty()) {
        if (next.isEmpty())
            ReviewRecords();
        else
            ExportData(next);
        return;
    }
    m_records = QJsonArray();
    DataTask(QJsonObject {{QStringLiteral("operation"), QStringLiteral("recognize")},
                          {QStringLiteral("inputs"), BuildInputs()}},
             [this, next](const QJsonObject &answer, const QString &) {
                 m_records = answer.value(QStringLiteral("records")).toArray();
                 m_status->setText(MergeSummaryText());
                 for (const QJsonValue &value : qAsConst(m_records)) {
                     const QJsonObject record = value.toObject();
                     const int row = record.value(QStringLiteral("sourceIndex")).toInt(-1);
                     if (row < 0 || row >= m_table->rowCount() || !m_table->item(row, 5))
                         continue;
                     QStringList warnings;
                     for (const QJsonValue &warning : record.value(QStringLiteral("warnings")).toArray())
                         warnings << warning.toString();
                     m_table->item(row, 5)->setText(warnings.isEmpty() ? QStringLiteral("已识别")
                                                                        : warnings.join(QStringLiteral("；")));
                     m_table->item(row, 5)->setToolTip(warnings.join(QLatin1Char('\n')));
                 }
                 if (next.isEmpty())
                     ReviewRecords();
                 else
                     ExportData(next);
             });
}

void InvoiceProcessingPdfPanel::ReviewRecords()
{
    const quint64 generation = m_generation;
    InvoiceBatchReview review(m_records, this);
    if (review.exec() == QDialog::Accepted && m_generation == generation) {
        m_records = review.Records();
        m_status->setText(MergeSummaryText());
    } else {
        m_status->setText(QStringLiteral("已取消采用核对结果。"));
    }
}

void InvoiceProcessingPdfPanel::ExportData(const QString &operation)
{
    if (IsBusy() || m_records.isEmpty())
        return;
    const quint64 generation = m_generation;
    const bool reimbursement = operation == QLatin1String("reimbursement");
    QJsonObject options = reimbursement ? m_reimbursementOptions : m_excelOptions;
    if (reimbursement) {
        QStringList labels, taxIds;
        const QStringList names = CollectBuyerCompanies(m_records, &labels, &taxIds);
        QString company = options.value(QStringLiteral("company")).toString();
        int index = -1;
        if (!ChooseReimbursementCompany(this, names, labels, company, &index) || m_generation != generation)
            return;
        const QString notice = BuildReimbursementNotice(m_records, company, taxIds.value(index),
                                                        m_reimbursed->isChecked());
        if (!ConfirmInvoiceReview(this, notice) || m_generation != generation)
            return;
        options.insert(QStringLiteral("company"), company);
    }
    const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("选择保存文件夹"), DialogStartFolder(),
                                                             QFileDialog::ShowDirsOnly);
    if (folder.isEmpty() || m_generation != generation)
        return;
    QJsonArray records, inputs;
    for (const QJsonValue &value : qAsConst(m_records)) {
        QJsonObject record = value.toObject();
        record.insert(QStringLiteral("included"), true);
        records.append(record);
        inputs.append(QJsonObject {{QStringLiteral("path"), record.value(QStringLiteral("path"))},
                                   {QStringLiteral("sha256"), record.value(QStringLiteral("sha256"))},
                                   {QStringLiteral("sourceIndex"), record.value(QStringLiteral("sourceIndex"))}});
    }
    DataTask(QJsonObject {{QStringLiteral("operation"), operation},
                          {QStringLiteral("inputs"), inputs},
                          {QStringLiteral("records"), records},
                          {QStringLiteral("destinationDirectory"), folder},
                          {QStringLiteral("options"), options}},
             [this](const QJsonObject &, const QString &openPath) { ShowGenerated(openPath); });
}

void InvoiceProcessingPdfPanel::ConvertImages()
{
    if (IsBusy() || !AllFilesUsable())
        return;
    const quint64 generation = m_generation;
    const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("选择图片保存文件夹"), DialogStartFolder(),
                                                             QFileDialog::ShowDirsOnly);
    if (folder.isEmpty() || m_generation != generation)
        return;
    const QJsonObject options {{QStringLiteral("large"), m_imageSize->currentIndex() == 0},
                               {QStringLiteral("format"), m_imageFormat->currentText()},
                               {QStringLiteral("crop"), m_imageCrop->isChecked()}};
    DataTask(QJsonObject {{QStringLiteral("operation"), QStringLiteral("images")},
                          {QStringLiteral("inputs"), BuildInputs()},
                          {QStringLiteral("destinationDirectory"), folder},
                          {QStringLiteral("options"), options}},
             [this](const QJsonObject &, const QString &openPath) { ShowGenerated(openPath); });
}

void InvoiceProcessingPdfPanel::ConvertOfd()
{
    if (IsBusy())
        return;
    const quint64 generation = m_generation;
    const QStringList files = QFileDialog::getOpenFileNames(this, QStringLiteral("选择需要转换的 OFD 文件"), DialogStartFolder(),
                                                            QStringLiteral("OFD 文件 (*.ofd)"));
    if (files.isEmpty() || m_generation != generation)
        return;
    const auto refuse = [this](const QString &text) {
        m_status->setText(text);
        ShowInputFeedback(this, text);
    };
    if (files.size() > 100) {
        refuse(QStringLiteral("OFD 每批最多 100 个文件，请分批添加。"));
        return;
    }
    QJsonArray inputs;
    qint64 total = 0;
    for (int i = 0; i < files.size(); ++i) {
        const QFileInfo info(files.at(i));
        total += info.size();
        if (info.size() > kMaxOfdFile || total > kMaxOfdBatch) {
            refuse(QStringLiteral("请分批选择 OFD，单个文件不超过 50 MiB，每批不超过 100 MiB。"));
            return;
        }
        QFile file(info.absoluteFilePath());
        QCryptographicHash hash(QCryptographicHash::Sha256);
        if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file)) {
            refuse(QStringLiteral("第 %1 份 OFD 文件无法读取，请检查文件是否可正常打开。").arg(i + 1));
            return;
        }
        inputs.append(QJsonObject {{QStringLiteral("path"), info.absoluteFilePath()},
                                   {QStringLiteral("sha256"), QString::fromLatin1(hash.result().toHex())}});
    }
    const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("选择转换 PDF 的保存文件夹"), DialogStartFolder(),
                                                             QFileDialog::ShowDirsOnly);
    if (folder.isEmpty() || m_generation != generation)
        return;
    DataTask(QJsonObject {{QStringLiteral("operation"), QStringLiteral("ofd")},
                          {QStringLiteral("inputs"), inputs},
                          {QStringLiteral("destinationDirectory"), folder}},
             [this](const QJsonObject &, const QString &openPath) { ShowGenerated(openPath); });
}

void InvoiceProcessingPdfPanel::ShowGenerated(const QString &path)
{
    m_lastOutput = path;
    m_status->clear();
    const quint64 generation = m_generation;
    m_prompt = ShowOpenGeneratedPrompt(
        this, path, [this, generation, path] { return m_generation == generation && m_lastOutput == path; },
        [this] { OpenGenerated(); });
}

void InvoiceProcessingPdfPanel::OpenGenerated()
{
    if (m_lastOutput.isEmpty() || !QFileInfo::exists(m_lastOutput)) {
        m_status->setText(QStringLiteral("输出文件已移动或删除，请重新生成。"));
        return;
    }
    if (!OpenWithDefaultApplication(QUrl::fromLocalFile(m_lastOutput)))
        m_status->setText(QStringLiteral("无法打开，请在文件管理器中打开：%1").arg(m_lastOutput));
}

void InvoiceProcessingPdfPanel::RequestMerge(const QString &path)
{
    int pages = 0;
    qint64 bytes = 0;
    const int count = IncludedTotals(&pages, &bytes);
    if (!m_inspectionValid || count == 0 || pages > 200 || bytes > 104857600) {
        if (!IsBusy())
            m_status->setText(MergeSummaryText());
        return;
    }
    if (IsBusy() || path.isEmpty())
        return;
    if (!QFileInfo::exists(path) && QFileInfo(path).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0) {
        m_mergeDestination = path;
        Start(QStringLiteral("merge"));
        return;
    }
    m_status->setText(QStringLiteral("请使用新的 PDF 文件名，避免覆盖已有文件。"));
    ShowInputFeedback(this, m_status->text());
}

bool InvoiceProcessingPdfPanel::PublishMergedPdf(const QString &source)
{
    return CopyToNewFile(source, m_mergeDestination, [] { return true; });
}
