#include "invoices/panels/invoice_processing_pdf_panel.h"

#include "invoices/batch/invoice_batch_tasks.h"
#include "invoices/panels/excel_export_settings.h"
#include "invoices/panels/reimbursement_preparation.h"
#include "widgets/input_feedback.h"
#include "widgets/dialog_start_folder.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QLabel>
#include <QMimeData>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace {

// A new name in the dialog's start folder: the merge never replaces a file.
QString SuggestedMergeName()
{
    const QString stem = QStringLiteral("票据合并_") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    QString name = InDialogStartFolder(stem + QStringLiteral(".pdf"));
    for (int n = 2; QFileInfo::exists(name) && n < 1000; ++n)
        name = InDialogStartFolder(stem + QStringLiteral("_%1.pdf").arg(n));
    return name;
}

const int kMaxFiles = 100;
const int kMaxPages = 200;
const qint64 kMaxBytes = 104857600;

QPushButton *Button(const QString &text, QWidget *parent, const QString &name = QString())
{
    auto *button = new QPushButton(text, parent);
    if (!name.isEmpty())
        button->setObjectName(name);
    return button;
}

}   // namespace

InvoiceProcessingPdfPanel::InvoiceProcessingPdfPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("invoicePdfPanel"));
    setAcceptDrops(true);
    m_tasks = new InvoiceBatchTasks(this);
    m_reimbursementOptions = QJsonObject {{QStringLiteral("date"), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))},
                                          {QStringLiteral("format"), QStringLiteral("xlsx")},
                                          {QStringLiteral("landscape"), true}};
    BuildWidgets();
}

InvoiceProcessingPdfPanel::~InvoiceProcessingPdfPanel()
{
    m_tasks->Cancel();
    if (m_prompt)
        m_prompt->reject();
    StopWorker();
    m_workerFolder.reset();
}

void InvoiceProcessingPdfPanel::SetApplicationDirectory(const QString &directory)
{
    m_applicationDirectory = directory;
    m_tasks->SetApplicationDirectory(directory);
}

void InvoiceProcessingPdfPanel::BuildWidgets()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    auto *title = new QLabel(QStringLiteral("电子票据批量处理"), this);
    title->setObjectName(QStringLiteral("invoicePdfTitle"));
    layout->addWidget(title);

    auto *row1 = new QHBoxLayout;
    m_pick = Button(QStringLiteral("选择电子发票文件（支持多选）"), this);
    auto *hint1 = new QLabel(QStringLiteral("Ctrl+A 全选，Ctrl+单击多选 PDF 文件"), this);
    m_clear = Button(QStringLiteral("清空列表"), this);
    m_cancel = Button(QStringLiteral("取消处理"), this);
    m_cancel->setEnabled(false);
    row1->addWidget(m_pick);
    row1->addWidget(hint1, 1);
    row1->addWidget(m_clear);
    row1->addWidget(m_cancel);
    layout->addLayout(row1);

    auto *row2 = new QHBoxLayout;
    m_remove = Button(QStringLiteral("移除所选"), this, QStringLiteral("invoiceBatchRemove"));
    m_up = Button(QStringLiteral("上移"), this, QStringLiteral("invoiceBatchUp"));
    m_down = Button(QStringLiteral("下移"), this, QStringLiteral("invoiceBatchDown"));
    m_review = Button(QStringLiteral("修正识别信息（可选）"), this);
    auto *hint2 = new QLabel(QStringLiteral("支持拖入文件；按列表顺序合并，重复文件默认保留。"), this);
    row2->addWidget(m_remove);
    row2->addWidget(m_up);
    row2->addWidget(m_down);
    row2->addWidget(m_review);
    row2->addWidget(hint2, 1);
    layout->addLayout(row2);

    m_status = new QLabel(QStringLiteral("请选择 PDF 票据，每批最多 100 个文件、200 页。"), this);
    m_status->setObjectName(QStringLiteral("invoicePdfStatus"));
    m_status->setTextFormat(Qt::PlainText);
    m_status->setWordWrap(true);
    layout->addWidget(m_status);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("invoiceBatchProgress"));
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    m_progress->hide();
    layout->addWidget(m_progress);

    m_table = new QTableWidget(0, 6, this);
    m_table->setObjectName(QStringLiteral("invoiceBatchFilesTable"));
    m_table->setHorizontalHeaderLabels({QStringLiteral("合并 / 序号"), QStringLiteral("文件类型"), QStringLiteral("文件名"),
                                        QStringLiteral("页数"), QStringLiteral("文件路径"), QStringLiteral("检查状态")});
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(4, QHeaderView::Stretch);
    m_table->setMinimumHeight(120);
    m_table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    layout->addWidget(m_table, 1);

    // The four groups share one row of the default window: tight margins, and
    // the image size list may shrink to its first words (its tool tip and
    // list show the whole text).
    auto *groups = new QHBoxLayout;
    groups->setSpacing(4);
    layout->addLayout(groups);
    const QMargins groupMargins(4, 4, 4, 4);

    auto *mergeGroup = new QGroupBox(QStringLiteral("智能合并打印"), this);
    mergeGroup->setObjectName(QStringLiteral("invoiceBatchMergeGroup"));
    auto *merge = new QVBoxLayout(mergeGroup);
    merge->setContentsMargins(groupMargins);
    merge->setSpacing(4);
    merge->addWidget(new QLabel(QStringLiteral("合并方式："), mergeGroup));
    m_mergeMode = new QComboBox(this);
    m_mergeMode->addItem(QStringLiteral("保留原页"), 1);
    m_mergeMode->addItem(QStringLiteral("每页两张"), 2);
    m_mergeMode->addItem(QStringLiteral("每页四张"), 4);
    m_mergeMode->hide();
    auto *modes = new QButtonGroup(mergeGroup);
    const QStringList modeTexts {QStringLiteral("保留原页面尺寸"), QStringLiteral("每2页合并至1张 A4"),
                                 QStringLiteral("每4页合并至1张 A4")};
    for (int k = 0; k < modeTexts.size(); ++k) {
        auto *radio = new QRadioButton(modeTexts.at(k), mergeGroup);
        radio->setChecked(k == 0);
        modes->addButton(radio, k);
        merge->addWidget(radio);
        connect(radio, &QRadioButton::clicked, this, [this, k] { m_mergeMode->setCurrentIndex(k); });
    }
    auto *orientationRow = new QHBoxLayout;
    orientationRow->addWidget(new QLabel(QStringLiteral("纸张方向："), mergeGroup));
    m_orientation = new QComboBox(mergeGroup);
    m_orientation->addItems({QStringLiteral("纵向"), QStringLiteral("横向")});
    m_orientation->setEnabled(false);
    orientationRow->addWidget(m_orientation);
    merge->addLayout(orientationRow);
    connect(m_mergeMode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { m_orientation->setEnabled(index != 0); });
    m_smartCrop = new QCheckBox(QStringLiteral("智能裁去外围空白"), mergeGroup);
    m_smartCrop->setObjectName(QStringLiteral("invoiceBatchSmartCrop"));
    m_smartCrop->setToolTip(QStringLiteral("默认保留原页。开启后检查全部可见像素，并交叉核对对象与文字边界；旋转、批注、边界不明或超出资源上限时保留原页并提示。"));
    merge->addWidget(m_smartCrop);
    merge->addStretch(1);
    m_merge = Button(QStringLiteral("生成合并文件"), mergeGroup);
    m_merge->setEnabled(false);
    merge->addWidget(m_merge);
    groups->addWidget(mergeGroup, 1);

    auto *reimburseGroup = new QGroupBox(QStringLiteral("一键生成报销单"), this);
    reimburseGroup->setObjectName(QStringLiteral("invoiceBatchReimbursementGroup"));
    auto *reimburse = new QVBoxLayout(reimburseGroup);
    reimburse->setContentsMargins(groupMargins);
    auto *orientation = new QHBoxLayout;
    auto *landscape = new QRadioButton(QStringLiteral("横向排版"), reimburseGroup);
    landscape->setObjectName(QStringLiteral("invoiceReimbursementLandscape"));
    landscape->setChecked(true);
    auto *portrait = new QRadioButton(QStringLiteral("纵向排版"), reimburseGroup);
    portrait->setObjectName(QStringLiteral("invoiceReimbursementPortrait"));
    auto *orientations = new QButtonGroup(reimburseGroup);
    orientations->addButton(landscape);
    orientations->addButton(portrait);
    orientation->addWidget(landscape);
    orientation->addWidget(portrait);
    reimburse->addLayout(orientation);
    m_formButton = Button(QStringLiteral("报销单信息设置"), reimburseGroup);
    reimburse->addWidget(m_formButton);
    auto *summaries = new QCheckBox(QStringLiteral("显示每张发票概要"), reimburseGroup);
    summaries->setChecked(true);
    reimburse->addWidget(summaries);
    auto *xlsx = new QRadioButton(QStringLiteral("Excel 报销单"), reimburseGroup);
    xlsx->setObjectName(QStringLiteral("invoiceReimbursementXlsx"));
    xlsx->setChecked(true);
    auto *pdf = new QRadioButton(QStringLiteral("PDF 报销单（附发票）"), reimburseGroup);
    pdf->setObjectName(QStringLiteral("invoiceReimbursementPdf"));
    auto *formats = new QButtonGroup(reimburseGroup);
    formats->addButton(xlsx);
    formats->addButton(pdf);
    reimburse->addWidget(xlsx);
    reimburse->addWidget(pdf);
    reimburse->addStretch(1);
    m_reimburse = Button(QStringLiteral("生成报销单"), reimburseGroup);
    reimburse->addWidget(m_reimburse);
    m_reimbursed = new QCheckBox(QStringLiteral("本批已报销（人工登记）"), reimburseGroup);
    reimburse->addWidget(m_reimbursed);
    groups->addWidget(reimburseGroup, 1);

    auto *excelGroup = new QGroupBox(QStringLiteral("全量导出 Excel"), this);
    excelGroup->setObjectName(QStringLiteral("invoiceBatchExcelGroup"));
    auto *excel = new QVBoxLayout(excelGroup);
    excel->setContentsMargins(groupMargins);
    excel->setSpacing(4);
    const QStringList columnTexts {QStringLiteral("传统电票（29项）设置"), QStringLiteral("数电票（19项）设置"),
                                   QStringLiteral("自定义列设置")};
    for (int tab = 0; tab < columnTexts.size(); ++tab) {
        QPushButton *button = Button(columnTexts.at(tab), excelGroup);
        m_columnButtons << button;
        excel->addWidget(button);
        connect(button, &QPushButton::clicked, this,
                [this, tab] { EditExcelExportSettings(this, m_excelOptions, tab); });
    }
    auto *allItems = new QRadioButton(QStringLiteral("导出全部商品"), excelGroup);
    allItems->setObjectName(QStringLiteral("invoiceExcelAllItems"));
    allItems->setChecked(true);
    auto *firstItem = new QRadioButton(QStringLiteral("只导出首项商品"), excelGroup);
    firstItem->setObjectName(QStringLiteral("invoiceExcelFirstItem"));
    auto *itemModes = new QButtonGroup(excelGroup);
    itemModes->addButton(allItems);
    itemModes->addButton(firstItem);
    excel->addWidget(allItems);
    excel->addWidget(firstItem);
    excel->addStretch(1);
    m_excel = Button(QStringLiteral("导出 Excel"), excelGroup);
    excel->addWidget(m_excel);
    groups->addWidget(excelGroup, 1);

    auto *convertGroup = new QGroupBox(QStringLiteral("批量转格式"), this);
    convertGroup->setObjectName(QStringLiteral("invoiceBatchConvertGroup"));
    auto *convert = new QHBoxLayout(convertGroup);
    convert->setContentsMargins(groupMargins);
    m_imageSize = new QComboBox(convertGroup);
    m_imageSize->addItems({QStringLiteral("大尺寸 · 宽2382像素"), QStringLiteral("小尺寸 · 宽1191像素")});
    m_imageSize->setMinimumWidth(84);
    m_imageSize->setToolTip(m_imageSize->currentText());
    connect(m_imageSize, &QComboBox::currentTextChanged, m_imageSize, &QComboBox::setToolTip);
    m_imageFormat = new QComboBox(convertGroup);
    m_imageFormat->addItems({QStringLiteral("PNG"), QStringLiteral("JPEG")});
    m_imageCrop = new QCheckBox(QStringLiteral("裁去图片外围空白"), convertGroup);
    m_imageCrop->setChecked(true);
    m_images = Button(QStringLiteral("全部转图片"), convertGroup);
    m_ofd = Button(QStringLiteral("OFD 格式转 PDF"), convertGroup);
    convert->setSpacing(4);
    convert->addWidget(m_imageSize);
    convert->addWidget(m_imageFormat);
    convert->addWidget(m_imageCrop);
    convert->addStretch(1);
    convert->addWidget(m_images);
    convert->addWidget(m_ofd);
    groups->addWidget(convertGroup, 1);

    connect(m_pick, &QPushButton::clicked, this, &InvoiceProcessingPdfPanel::PickFiles);
    connect(m_clear, &QPushButton::clicked, this, [this] { SetFiles({}); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { ResetWork(QStringLiteral("已取消，未发布输出文件。")); });
    connect(m_remove, &QPushButton::clicked, this, &InvoiceProcessingPdfPanel::RemoveSelected);
    connect(m_up, &QPushButton::clicked, this, [this] { MoveSelected(-1); });
    connect(m_down, &QPushButton::clicked, this, [this] { MoveSelected(1); });
    connect(m_table, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem *item) { HandleCheckChanged(item->row(), item->column()); });
    connect(m_merge, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("保存合并 PDF（请选择新文件名）"), SuggestedMergeName(),
                                                          QStringLiteral("PDF (*.pdf)"), nullptr,
                                                          QFileDialog::DontConfirmOverwrite);
        if (!path.isEmpty())
            RequestMerge(path);
    });
    connect(m_reimburse, &QPushButton::clicked, this, [this] { Recognize(QStringLiteral("reimbursement")); });
    connect(m_excel, &QPushButton::clicked, this, [this] { Recognize(QStringLiteral("excel")); });
    connect(m_review, &QPushButton::clicked, this, [this] { Recognize(QString()); });
    connect(m_images, &QPushButton::clicked, this, &InvoiceProcessingPdfPanel::ConvertImages);
    connect(m_ofd, &QPushButton::clicked, this, &InvoiceProcessingPdfPanel::ConvertOfd);
    connect(landscape, &QRadioButton::clicked, this, [this] { m_reimbursementOptions.insert(QStringLiteral("landscape"), true); });
    connect(portrait, &QRadioButton::clicked, this, [this] { m_reimbursementOptions.insert(QStringLiteral("landscape"), false); });
    connect(xlsx, &QRadioButton::clicked, this, [this] { m_reimbursementOptions.insert(QStringLiteral("format"), QStringLiteral("xlsx")); });
    connect(pdf, &QRadioButton::clicked, this, [this] { m_reimbursementOptions.insert(QStringLiteral("format"), QStringLiteral("pdf")); });
    connect(summaries, &QCheckBox::toggled, this,
            [this](bool on) { m_reimbursementOptions.insert(QStringLiteral("summaries"), on); });
    connect(allItems, &QRadioButton::clicked, this, [this] { m_excelOptions.insert(QStringLiteral("allItems"), true); });
    connect(firstItem, &QRadioButton::clicked, this, [this] { m_excelOptions.insert(QStringLiteral("allItems"), false); });
    connect(m_formButton, &QPushButton::clicked, this, [this] { EditReimbursementForm(this, m_reimbursementOptions); });
}

void InvoiceProcessingPdfPanel::PickFiles()
{
    const QStringList picked =
        QFileDialog::getOpenFileNames(this, QStringLiteral("选择 PDF 票据"), DialogStartFolder(), QStringLiteral("PDF (*.pdf)"));
    if (!picked.isEmpty())
        SetFiles(m_paths + picked);
}

void InvoiceProcessingPdfPanel::SetFiles(const QStringList &paths)
{
    if (paths.size() > kMaxFiles) {
        m_status->setText(QStringLiteral("每批最多 100 个 PDF 文件，请分批添加。当前列表保持不变。"));
        ShowInputFeedback(this, m_status->text());
        return;
    }
    QHash<QString, QList<bool>> remembered;
    for (int i = 0; i < m_paths.size(); ++i)
        remembered[m_paths.at(i)].append(m_included.value(i, true));
    QList<bool> flags;
    for (const QString &path : paths) {
        QList<bool> &left = remembered[path];
        flags << (left.isEmpty() ? true : left.takeFirst());
    }
    ReloadFiles(paths, flags);
}

void InvoiceProcessingPdfPanel::RemoveSelected()
{
    QSet<int> selected;
    for (const QModelIndex &index : m_table->selectionModel()->selectedRows())
        selected.insert(index.row());
    QStringList paths;
    QList<bool> flags;
    for (int i = 0; i < m_paths.size(); ++i) {
        if (!selected.contains(i)) {
            paths << m_paths.at(i);
            flags << m_included.value(i, true);
        }
    }
    ReloadFiles(paths, flags);
}

void InvoiceProcessingPdfPanel::MoveSelected(int delta)
{
    const QModelIndexList selected = m_table->selectionModel()->selectedRows();
    if (selected.size() != 1) {
        m_status->setText(QStringLiteral("请选中一个文件后调整顺序。"));
        return;
    }
    const int row = selected.first().row();
    const int target = row + delta;
    if (target < 0 || target >= m_paths.size())
        return;
    QStringList paths = m_paths;
    QList<bool> flags = m_included;
    paths.move(row, target);
    flags.move(row, target);
    ReloadFiles(paths, flags);
    m_table->selectRow(target);
}

void InvoiceProcessingPdfPanel::HandleCheckChanged(int row, int column)
{
    if (m_fillingTable || column != 0 || !m_inspectionValid || row < 0 || row >= m_included.size())
        return;
    m_included[row] = m_table->item(row, 0)->checkState() == Qt::Checked;
    if (m_worker)
        ResetWork(QString());
    else
        UpdateActions();
    if (!m_tasks->Process())
        m_status->setText(MergeSummaryText());
}

QJsonArray InvoiceProcessingPdfPanel::BuildInputs() const
{
    QJsonArray inputs;
    for (int i = 0; i < m_hashes.size() && i < m_paths.size(); ++i) {
        const QString hash = m_hashes.at(i).toString();
        if (hash.isEmpty())
            continue;
        inputs.append(QJsonObject {{QStringLiteral("path"), QFileInfo(m_paths.at(i)).absoluteFilePath()},
                                   {QStringLiteral("sha256"), hash},
                                   {QStringLiteral("sourceIndex"), i}});
    }
    return inputs;
}

bool InvoiceProcessingPdfPanel::AllFilesUsable() const
{
    if (!m_inspectionValid || m_paths.isEmpty() || m_hashes.size() != m_paths.size())
        return false;
    qint64 pages = 0, bytes = 0;
    for (int i = 0; i < m_paths.size(); ++i) {
        if (m_hashes.at(i).toString().size() != 64)
            return false;
        pages += m_pages.value(i);
        bytes += m_bytes.value(i);
    }
    return pages <= kMaxPages && bytes <= kMaxBytes;
}

int InvoiceProcessingPdfPanel::IncludedTotals(int *pages, qint64 *bytes) const
{
    int count = 0, pageSum = 0;
    qint64 byteSum = 0;
    for (int i = 0; i < m_paths.size() && i < m_hashes.size(); ++i) {
        if (!m_included.value(i) || m_hashes.at(i).toString().size() != 64)
            continue;
        ++count;
        pageSum += m_pages.value(i);
        byteSum += m_bytes.value(i);
    }
    if (pages)
        *pages = pageSum;
    if (bytes)
        *bytes = byteSum;
    return count;
}

QString InvoiceProcessingPdfPanel::MergeSummaryText() const
{
    int pages = 0;
    const int count = IncludedTotals(&pages);
    return QStringLiteral("合并勾选 %1 个文件、%2 页，排除 %3 项。报销、Excel、图片使用全部导入文件；有错误请先移除或重新导入。最多 200 页 / 100 MB。")
        .arg(count)
        .arg(pages)
        .arg(m_paths.size() - count);
}

QString InvoiceProcessingPdfPanel::ListProblemText(bool *blocking) const
{
    int unusable = 0, duplicates = 0, pages = 0;
    QSet<QString> seen;
    for (int i = 0; i < m_hashes.size(); ++i) {
        const QString hash = m_hashes.at(i).toString();
        if (hash.size() == 64) {
            pages += m_pages.value(i);
            if (seen.contains(hash))
                ++duplicates;
            seen.insert(hash);
        } else {
            ++unusable;
        }
    }
    if (blocking)
        *blocking = pages > kMaxPages || unusable > 0;
    QStringList parts;
    if (unusable > 0)
        parts << QStringLiteral("无法使用 %1 个，请查看列表中的“不参与”原因，移除或重新导入").arg(unusable);
    if (duplicates > 0)
        parts << QStringLiteral("重复 %1 个，默认保留，请核对后移除多余文件").arg(duplicates);
    if (pages > kMaxPages)
        parts << QStringLiteral("共 %1 页，超过每批 200 页，请分批处理").arg(pages);
    return parts.join(QStringLiteral("。"));
}

bool InvoiceProcessingPdfPanel::IsBusy() const
{
    return m_worker || m_tasks->Process();
}

void InvoiceProcessingPdfPanel::UpdateActions()
{
    const bool busy = IsBusy();
    const bool listed = !m_paths.isEmpty();
    int pages = 0;
    qint64 bytes = 0;
    const int included = IncludedTotals(&pages, &bytes);
    const bool usable = AllFilesUsable();
    m_pick->setEnabled(!busy);
    m_clear->setEnabled(listed);
    m_cancel->setEnabled(busy);
    m_merge->setText(QStringLiteral("生成合并文件（%1 项）").arg(included));
    m_merge->setEnabled(!busy && m_inspectionValid && included >= 1 && pages <= kMaxPages && bytes <= kMaxBytes);
    m_remove->setEnabled(listed);
    m_up->setEnabled(!busy && m_paths.size() >= 2);
    m_down->setEnabled(!busy && m_paths.size() >= 2);
    for (QPushButton *button : {m_review, m_excel, m_reimburse, m_images})
        button->setEnabled(!busy && usable);
    for (QPushButton *button : m_columnButtons)
        button->setEnabled(!busy);
    m_formButton->setEnabled(!busy);
    m_imageSize->setEnabled(!busy);
    m_imageFormat->setEnabled(!busy);
    m_imageCrop->setEnabled(!busy);
    m_ofd->setEnabled(!busy);
    m_reimbursed->setEnabled(!busy && listed);
    m_progress->setVisible(busy);
}

void InvoiceProcessingPdfPanel::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls() && (event->possibleActions() & Qt::CopyAction)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

void InvoiceProcessingPdfPanel::dropEvent(QDropEvent *event)
{
    event->ignore();
    if (!(event->possibleActions() & Qt::CopyAction) || IsBusy())
        return;
    QStringList dropped;
    for (const QUrl &url : event->mimeData()->urls()) {
        const QFileInfo info(url.toLocalFile());
        if (!url.isLocalFile() || info.isDir() || info.suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0) {
            ShowInputFeedback(this, QStringLiteral("请在此处导入本地 PDF 票据。OFD 请使用“OFD 格式转 PDF”，Excel 请到进销项分析导入。"));
            return;
        }
        dropped << info.absoluteFilePath();
    }
    if (dropped.isEmpty())
        return;
    const QStringList combined = m_paths + dropped;
    SetFiles(combined);
    if (m_paths == combined) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

void InvoiceProcessingPdfPanel::hideEvent(QHideEvent *event)
{
    if (m_prompt)
        m_prompt->reject();
    if (IsBusy())
        ResetWork(QStringLiteral("已停止处理，未发布输出文件。"));
    QWidget::hideEvent(event);
}
