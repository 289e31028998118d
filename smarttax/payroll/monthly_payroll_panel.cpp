#include "smarttax/payroll/monthly_payroll_panel.h"

#include "smarttax/payroll/payroll_workbook.h"
#include "smarttax/payroll/payroll_workbook_import.h"
#include "vavorari/input_feedback.h"
#include "widgets/dialog_start_folder.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace smarttax {

namespace {

const char kStyleSheet[] =
    "QWidget#monthlyPayrollPanel{background:#FFFFFF;}"
    "QLabel{color:#164B82;font-size:12px;background:transparent;}"
    "QPushButton{border:1px solid #9EC3E8;border-radius:4px;background:white;color:#185FAF;"
    "padding:3px 10px;font-size:13px;min-height:24px;}"
    "QPushButton:hover{background:#E8F1FF;}"
    "QPushButton:pressed{background:#C9DEFF;}"
    "QPushButton:focus{border:2px solid #1F6FEB;}"
    "QPushButton:disabled{background:#F3F5F7;color:#7B8590;border-color:#D6DCE3;}"
    "QPushButton#monthlyCalculate,QPushButton#monthlyExport{background:#1F6FEB;color:white;border-color:#1F6FEB;}"
    "QPushButton#monthlyCalculate:hover,QPushButton#monthlyExport:hover{background:#195FC9;}"
    "QPushButton#monthlyExport:disabled{background:#E1E5EA;color:#596572;border-color:#D6DCE3;}"
    "QTableWidget{background:white;alternate-background-color:#F3F7FC;border:1px solid #C7D9EE;"
    "gridline-color:#DDE7F1;selection-background-color:#DCEBFF;selection-color:#17212B;font-size:11px;"
    "color:#17212B;}"
    "QHeaderView::section{background:#E8F1FF;color:#164B82;border:0;border-right:1px solid #C7D9EE;"
    "border-bottom:1px solid #C7D9EE;padding:2px;font-size:11px;font-weight:600;}";

const int kColumnPerMille[PayrollColumn::Count - 1] = {64, 86, 86, 86, 86, 86, 88, 88, 78, 78, 80};

// Amount columns shrink their font until the text fits the cell.
class MoneyDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (index.column() == PayrollColumn::Name) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem fitted(option);
        QFont font = option.font;
        font.setPixelSize(11);
        const QString text = index.data(Qt::DisplayRole).toString();
        while (font.pixelSize() > 9 && QFontMetrics(font).horizontalAdvance(text) >= option.rect.width() - 7)
            font.setPixelSize(font.pixelSize() - 1);
        fitted.font = font;
        QStyledItemDelegate::paint(painter, fitted, index);
    }
};

class ImportThread : public QThread
{
public:
    ImportThread(const QString &path, QObject *parent) : QThread(parent), m_path(path) { }

    void run() override { ok = ReadPayrollWorkbook(m_path, &employees, &error); }

    // Written by run() before finished(), read by the panel after it.
    bool ok = false;
    QString error;
    QList<PayrollEmployee> employees;

private:
    const QString m_path;
};

QString WrappedHeader(const QString &text)
{
    return text.size() > 4 ? text.left(text.size() - 2) + QLatin1Char('\n') + text.right(2) : text;
}

QPushButton *MakeButton(const QString &objectName, const QString &text, QWidget *parent)
{
    auto button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

QString WithXlsxSuffix(const QString &path)
{
    return path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive) ? path : path + QStringLiteral(".xlsx");
}

bool SaveAtomically(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

}   // namespace

MonthlyPayrollPanel::MonthlyPayrollPanel(int deductionMode, QWidget *parent)
        : QWidget(parent), m_deductionMode(deductionMode)
{
    setObjectName(QStringLiteral("monthlyPayrollPanel"));
    setAttribute(Qt::WA_StyledBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    setStyleSheet(QLatin1String(kStyleSheet));

    auto layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 0, 8, 0);
    layout->setSpacing(6);
    const QStringList instructions {
        QStringLiteral("1）在扣缴端“综合所得申报 → 税款计算”导出员工前期申报数据，再从下方导入。金额单位：元。"),
        QStringLiteral("2）累计收入、减除费用、专项扣除、附加扣除和已缴税额按同一员工、同一单位、同一年度核对。"),
        QStringLiteral("3）社保、公积金、附加扣除填写本期个人承担金额；导入后的金额可修改，无金额明确填0。"),
        QStringLiteral("4）填写发放工资可算到手工资；填写到手工资可倒算发放工资。修改输入后须重新测算。")};
    for (int i = 0; i < instructions.size(); ++i) {
        auto label = new QLabel(instructions.at(i), this);
        label->setObjectName(QStringLiteral("monthlyInstruction%1").arg(i));
        label->setWordWrap(true);
        layout->addWidget(label);
    }

    auto tools = new QHBoxLayout;
    tools->setSpacing(12);
    m_import = MakeButton(QStringLiteral("monthlyImport"), QStringLiteral("导入综合所得申报数据"), this);
    m_clearGross = MakeButton(QStringLiteral("monthlyClearGross"), QStringLiteral("清空发放工资列"), this);
    m_clearNet = MakeButton(QStringLiteral("monthlyClearNet"), QStringLiteral("清空到手工资列"), this);
    tools->addWidget(m_import);
    tools->addWidget(m_clearGross);
    tools->addWidget(m_clearNet);
    tools->addStretch();
    layout->addLayout(tools);

    m_table = new QTableWidget(0, PayrollColumn::Count, this);
    m_table->setObjectName(QStringLiteral("monthlyEmployeeTable"));
    m_table->setAccessibleName(QStringLiteral("逐月工资12列表；累计和本期工资金额单位元"));
    QStringList labels;
    for (const QString &header : PayrollColumnHeaders())
        labels.append(WrappedHeader(header));
    m_table->setHorizontalHeaderLabels(labels);
    QHeaderView *header = m_table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setMinimumSectionSize(0);
    header->setFixedHeight(38);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(30);
    m_table->setAlternatingRowColors(true);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setWordWrap(true);
    m_table->setTextElideMode(Qt::ElideNone);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setItemDelegate(new MoneyDelegate(m_table));
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    m_table->installEventFilter(this);
    layout->addWidget(m_table, 1);

    auto pager = new QHBoxLayout;
    pager->setSpacing(8);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("monthlySummary"));
    m_summary->setWordWrap(true);
    m_previous = MakeButton(QStringLiteral("monthlyPrevious"), QStringLiteral("上一页"), this);
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName(QStringLiteral("monthlyPageLabel"));
    m_next = MakeButton(QStringLiteral("monthlyNext"), QStringLiteral("下一页"), this);
    pager->addWidget(m_summary, 1);
    pager->addWidget(m_previous);
    pager->addWidget(m_pageLabel);
    pager->addWidget(m_next);
    layout->addLayout(pager);

    auto actions = new QHBoxLayout;
    actions->setSpacing(24);
    m_calculate = MakeButton(QStringLiteral("monthlyCalculate"), QStringLiteral("测算"), this);
    m_export = MakeButton(QStringLiteral("monthlyExport"), QStringLiteral("导出为 Excel"), this);
    m_clearAll = MakeButton(QStringLiteral("monthlyClearAll"), QStringLiteral("清空以上内容"), this);
    actions->addStretch();
    for (QPushButton *button : {m_calculate, m_export, m_clearAll}) {
        button->setFixedWidth(150);
        actions->addWidget(button);
    }
    actions->addStretch();
    layout->addLayout(actions);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("monthlyStatus"));
    m_status->setWordWrap(true);
    m_status->setAccessibleName(QStringLiteral("逐月测算状态"));
    layout->addWidget(m_status);

    connect(m_table, &QTableWidget::cellChanged, this, &MonthlyPayrollPanel::HandleCellChanged);
    connect(m_previous, &QPushButton::clicked, this, [this] {
        --m_page;
        RefreshTable();
    });
    connect(m_next, &QPushButton::clicked, this, [this] {
        ++m_page;
        RefreshTable();
    });
    connect(m_clearGross, &QPushButton::clicked, this, [this] { ClearColumn(PayrollColumn::GrossPay); });
    connect(m_clearNet, &QPushButton::clicked, this, [this] { ClearColumn(PayrollColumn::NetPay); });
    connect(m_clearAll, &QPushButton::clicked, this, &MonthlyPayrollPanel::ClearAll);
    connect(m_calculate, &QPushButton::clicked, this, &MonthlyPayrollPanel::HandleCalculateClicked);
    connect(m_export, &QPushButton::clicked, this, &MonthlyPayrollPanel::HandleExportClicked);
    connect(m_import, &QPushButton::clicked, this, &MonthlyPayrollPanel::HandleImportClicked);
    connect(m_table, &QTableWidget::customContextMenuRequested, this, &MonthlyPayrollPanel::ShowTableMenu);

    InvalidateResults(QStringLiteral("请导入前期申报数据；也可右键表格添加员工，填写本期工资后测算。"));
    RefreshTable();
}

MonthlyPayrollPanel::~MonthlyPayrollPanel()
{
    if (m_importThread)
        m_importThread->wait();
}

void MonthlyPayrollPanel::SetPageActive(bool active)
{
    if (active == m_pageActive)
        return;
    ++m_generation;
    m_pageActive = active;
}

QString MonthlyPayrollPanel::ResultTableHtml() const
{
    return BuildPayrollResultHtml(m_result, m_deductionMode);
}

int MonthlyPayrollPanel::ComputedSalaryColumn(int index) const
{
    return m_netInput.value(index) ? PayrollColumn::GrossPay : PayrollColumn::NetPay;
}

void MonthlyPayrollPanel::UpdateExportButton()
{
    m_export->setEnabled(m_result.ok && !IsImporting());
}

void MonthlyPayrollPanel::InvalidateResults(const QString &status)
{
    ++m_generation;
    m_result = MonthlyWithholdingResult();
    m_export->setEnabled(false);
    for (int i = 0; i < m_rows.size(); ++i) {
        m_rows[i][PayrollColumn::PeriodTax].clear();
        m_rows[i][ComputedSalaryColumn(i)].clear();
    }
    m_summary->setText(QStringLiteral("共 %1 位员工　金额单位：元").arg(m_rows.size()));
    m_status->setText(status.isEmpty() ? QStringLiteral(
                          "输入已更新，请重新测算。累计为上期，本期增加5000元减除费用，全年最多60000元。")
                                       : status);
    emit ResultChanged();
}

void MonthlyPayrollPanel::RefreshTable()
{
    m_refreshing = true;
    const bool blocked = m_table->blockSignals(true);

    QFont font = m_table->font();
    font.setPixelSize(11);
    const QFontMetrics metrics(font);
    const int viewportWidth = m_table->viewport()->width();
    const int nameWidth = qMax(24, viewportWidth * 64 / 1000 - 8);
    int rowHeight = 30;
    for (const QStringList &row : qAsConst(m_rows)) {
        const QRect bounds = metrics.boundingRect(QRect(0, 0, nameWidth, 100000), Qt::TextWordWrap | Qt::AlignLeft,
                                                  row.at(PayrollColumn::Name));
        rowHeight = qMax(rowHeight, bounds.height() + 8);
    }
    m_table->verticalHeader()->setDefaultSectionSize(rowHeight);

    m_rowsPerPage = qMax(1, qMax(90, m_table->viewport()->height()) / rowHeight);
    const int pages = qMax(1, (m_rows.size() + m_rowsPerPage - 1) / m_rowsPerPage);
    m_page = qBound(0, m_page, pages - 1);

    const int first = m_page * m_rowsPerPage;
    const int shown = qMax(0, qMin(m_rowsPerPage, m_rows.size() - first));
    m_table->clearContents();
    m_table->setRowCount(shown);
    for (int r = 0; r < shown; ++r) {
        const int index = first + r;
        const QStringList &row = m_rows.at(index);
        for (int c = 0; c < PayrollColumn::Count; ++c) {
            auto item = new QTableWidgetItem(row.at(c));
            item->setTextAlignment(int(c == PayrollColumn::Name ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
            if (c == PayrollColumn::PeriodTax)
                item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            if (c == PayrollColumn::PeriodTax || c == ComputedSalaryColumn(index))
                item->setBackground(QColor(0xE8, 0xF1, 0xFF));
            m_table->setItem(r, c, item);
        }
    }

    int used = 0;
    for (int c = 0; c < PayrollColumn::Count - 1; ++c) {
        const int width = viewportWidth * kColumnPerMille[c] / 1000;
        m_table->setColumnWidth(c, width);
        used += width;
    }
    m_table->setColumnWidth(PayrollColumn::PeriodTax, qMax(0, viewportWidth - used));

    m_previous->setEnabled(m_page > 0);
    m_next->setEnabled(m_page + 1 < pages);
    const bool paged = pages >= 2;
    m_previous->setVisible(paged);
    m_next->setVisible(paged);
    m_pageLabel->setVisible(paged);
    m_pageLabel->setText(QStringLiteral("%1 / %2 页").arg(m_page + 1).arg(pages));

    m_table->horizontalScrollBar()->setValue(0);
    m_table->verticalScrollBar()->setValue(0);
    m_refreshing = false;
    m_table->blockSignals(blocked);
}

void MonthlyPayrollPanel::HandleCellChanged(int row, int column)
{
    if (m_refreshing || row < 0 || column < 0 || column == PayrollColumn::PeriodTax)
        return;
    const int index = row + m_page * m_rowsPerPage;
    if (index >= m_rows.size())
        return;
    const QTableWidgetItem *item = m_table->item(row, column);
    m_rows[index][column] = item ? item->text() : QString();
    if (column == PayrollColumn::GrossPay || column == PayrollColumn::NetPay)
        m_netInput[index] = column == PayrollColumn::NetPay;
    InvalidateResults(QString());
    RefreshTable();
}

void MonthlyPayrollPanel::ClearAll()
{
    m_rows.clear();
    m_netInput.clear();
    m_page = 0;
    InvalidateResults(QStringLiteral("已清空以上内容。"));
    RefreshTable();
}

void MonthlyPayrollPanel::ClearColumn(int column)
{
    for (QStringList &row : m_rows)
        row[column].clear();
    InvalidateResults(QString());
    RefreshTable();
}

void MonthlyPayrollPanel::AddEmployee()
{
    if (IsImporting() || m_rows.size() >= kPayrollMaxEmployees)
        return;
    QStringList row;
    for (int c = 0; c < PayrollColumn::Count; ++c) {
        const bool zero = (c >= PayrollColumn::CumulativeIncome && c <= PayrollColumn::CumulativeTaxPaid)
            || (c >= PayrollColumn::SocialInsurance && c <= PayrollColumn::AdditionalDeduction);
        row.append(zero ? QStringLiteral("0.00") : QString());
    }
    m_rows.append(row);
    m_netInput.append(false);
    m_page = (m_rows.size() - 1) / m_rowsPerPage;
    InvalidateResults(QString());
    RefreshTable();
    if (m_table->rowCount() > 0)
        m_table->setCurrentCell(m_table->rowCount() - 1, PayrollColumn::Name);
}

bool MonthlyPayrollPanel::CollectEmployees(QList<PayrollEmployee> *employees, QString *error) const
{
    const QStringList headers = PayrollColumnHeaders();
    QList<PayrollEmployee> list;
    for (int i = 0; i < m_rows.size(); ++i) {
        const QStringList &row = m_rows.at(i);
        const int n = i + 1;
        PayrollEmployee e;
        e.name = row.at(PayrollColumn::Name).trimmed();
        e.netIsInput = m_netInput.value(i);
        const QList<QPair<int, qint64 *>> amounts {
            {PayrollColumn::CumulativeIncome, &e.cumulativeIncome},
            {PayrollColumn::CumulativeDeduction, &e.cumulativeDeduction},
            {PayrollColumn::CumulativeSpecialDeduction, &e.cumulativeSpecialDeduction},
            {PayrollColumn::CumulativeAdditionalDeduction, &e.cumulativeAdditionalDeduction},
            {PayrollColumn::CumulativeTaxPaid, &e.cumulativeTaxPaid},
            {PayrollColumn::SocialInsurance, &e.socialInsurance},
            {PayrollColumn::HousingFund, &e.housingFund},
            {PayrollColumn::AdditionalDeduction, &e.additionalDeduction}};
        for (const auto &amount : amounts) {
            if (!ParseMoneyText(row.at(amount.first), amount.second)) {
                *error = QStringLiteral("第 %1 行“%2”须填写非负金额，最多两位小数；无金额填0。")
                             .arg(n)
                             .arg(headers.at(amount.first));
                return false;
            }
        }
        const int payColumn = e.netIsInput ? PayrollColumn::NetPay : PayrollColumn::GrossPay;
        if (!ParseMoneyText(row.at(payColumn), &e.salaryAmount)) {
            *error = QStringLiteral("第 %1 行请填写发放工资或到手工资，金额须非负且最多两位小数。").arg(n);
            return false;
        }
        list.append(e);
    }
    *employees = list;
    return true;
}

bool MonthlyPayrollPanel::Calculate()
{
    if (IsImporting())
        return false;
    InvalidateResults(QString());
    QList<PayrollEmployee> employees;
    QString error;
    if (!CollectEmployees(&employees, &error)) {
        m_status->setText(error);
        RefreshTable();
        return false;
    }
    m_result = RunMonthlyWithholding(employees, m_deductionMode);
    if (!m_result.ok) {
        m_status->setText(m_result.message);
        RefreshTable();
        return false;
    }
    for (int i = 0; i < m_rows.size(); ++i) {
        const PayrollEmployee &e = m_result.employees.at(i);
        m_rows[i][PayrollColumn::GrossPay] = FormatCents(e.grossPay);
        m_rows[i][PayrollColumn::NetPay] = FormatCents(e.netPay);
        m_rows[i][PayrollColumn::PeriodTax] = FormatCents(e.periodTax);
    }
    m_summary->setText(
        QStringLiteral("共 %1 人　发放合计 %2 元　到手合计 %3 元　本期预扣合计 %4 元")
            .arg(m_rows.size())
            .arg(FormatCents(m_result.grossTotal), FormatCents(m_result.netTotal), FormatCents(m_result.taxTotal)));
    m_status->setText(QStringLiteral("工资与预扣税额按分计算。%1")
                          .arg(m_deductionMode == 0
                                   ? QStringLiteral("累计为上期，本期减除费用增加5000元，全年最多60000元。")
                                   : QStringLiteral("累计减除费用为本期累计值。")));
    m_export->setEnabled(true);
    RefreshTable();
    emit ResultChanged();
    return true;
}

void MonthlyPayrollPanel::HandleCalculateClicked()
{
    if (IsImporting() || Calculate())
        return;
    ShowInputFeedback(this, m_rows.isEmpty()
                                ? QStringLiteral("请先导入综合所得申报数据，或在表格中右键添加员工并填写工资。")
                                : m_status->text());
}

void MonthlyPayrollPanel::HandleImportClicked()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("导入员工前期申报数据"), DialogStartFolder(),
                                                      QStringLiteral("Excel 文件 (*.xls *.xlsx)"));
    if (!path.isEmpty())
        StartImport(path);
}

bool MonthlyPayrollPanel::StartImport(const QString &path)
{
    if (IsImporting() || !m_pageActive)
        return false;
    const quint64 generation = ++m_generation;
    auto thread = new ImportThread(path, this);
    m_importThread = thread;
    m_import->setEnabled(false);
    m_calculate->setEnabled(false);
    m_export->setEnabled(false);
    m_status->setText(QStringLiteral("正在读取申报数据，请稍候…"));
    connect(thread, &QThread::finished, this, [this, thread, generation] { ImportFinished(thread, generation); });
    thread->start(QThread::InheritPriority);
    return true;
}

void MonthlyPayrollPanel::ImportFinished(QThread *thread, quint64 generation)
{
    auto import = static_cast<ImportThread *>(thread);
    m_importThread.clear();
    m_import->setEnabled(true);
    m_calculate->setEnabled(true);
    if (generation == m_generation && m_pageActive) {
        if (import->ok) {
            ApplyImportedEmployees(import->employees);
        } else {
            m_status->setText(QStringLiteral("导入失败，原数据保留：") + import->error);
            UpdateExportButton();
            QString advice = DescribePayrollImportProblem(import->error);
            if (advice.isEmpty())
                advice = ClassifyImportMessage(import->error, QStringLiteral("请核对综合所得申报表的表头和行列格式。"));
            ShowInputFeedback(this, advice + QStringLiteral("原数据已保留。"));
        }
    } else {
        UpdateExportButton();
    }
    thread->deleteLater();
}

void MonthlyPayrollPanel::ApplyImportedEmployees(const QList<PayrollEmployee> &employees)
{
    if (employees.size() > kPayrollMaxEmployees) {
        m_status->setText(QStringLiteral("员工数超过本页上限；原数据未改变。"));
        return;
    }
    m_rows.clear();
    m_netInput.clear();
    for (const PayrollEmployee &e : employees) {
        QStringList row;
        row << e.name << FormatCents(e.cumulativeIncome) << FormatCents(e.cumulativeDeduction)
            << FormatCents(e.cumulativeSpecialDeduction) << FormatCents(e.cumulativeAdditionalDeduction)
            << FormatCents(e.cumulativeTaxPaid);
        const QString salary = e.salaryAmount >= 0 ? FormatCents(e.salaryAmount) : QString();
        row << (e.netIsInput ? QString() : salary) << (e.netIsInput ? salary : QString());
        row << FormatCents(e.socialInsurance) << FormatCents(e.housingFund) << FormatCents(e.additionalDeduction)
            << QString();
        m_rows.append(row);
        m_netInput.append(e.netIsInput);
    }
    m_page = 0;
    InvalidateResults(QStringLiteral("共 %1 位员工，请核对前期累计与本期扣除后测算。").arg(employees.size()));
    RefreshTable();
}

void MonthlyPayrollPanel::ShowTableMenu(const QPoint &position)
{
    QMenu menu(this);
    QAction *add = menu.addAction(QStringLiteral("添加员工（Ctrl+Insert）"));
    add->setEnabled(m_rows.size() < kPayrollMaxEmployees && !IsImporting());
    QAction *remove = menu.addAction(QStringLiteral("删除当前员工"));
    remove->setEnabled(m_table->currentRow() >= 0 && !IsImporting());
    QAction *download = menu.addAction(QStringLiteral("下载12列输入模板"));
    connect(add, &QAction::triggered, this, &MonthlyPayrollPanel::AddEmployee);
    connect(remove, &QAction::triggered, this, &MonthlyPayrollPanel::DeleteCurrentEmployee);
    connect(download, &QAction::triggered, this, &MonthlyPayrollPanel::SaveTemplate);
    menu.exec(m_table->viewport()->mapToGlobal(position));
}

void MonthlyPayrollPanel::DeleteCurrentEmployee()
{
    if (IsImporting() || m_table->currentRow() < 0)
        return;
    const int index = m_page * m_rowsPerPage + m_table->currentRow();
    if (index < m_rows.size()) {
        m_rows.removeAt(index);
        m_netInput.removeAt(index);
    }
    InvalidateResults(QString());
    RefreshTable();
}

void MonthlyPayrollPanel::SaveTemplate()
{
    QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("保存逐月输入模板"), InDialogStartFolder(QStringLiteral("逐月工资输入模板.xlsx")),
                                     QStringLiteral("Excel 工作簿 (*.xlsx)"));
    if (path.isEmpty())
        return;
    QString error;
    const QByteArray bytes = BuildPayrollWorkbook({}, nullptr, m_deductionMode);
    if (bytes.isEmpty() || !SaveAtomically(WithXlsxSuffix(path), bytes, &error))
        m_status->setText(QStringLiteral("模板保存失败。"));
}

void MonthlyPayrollPanel::HandleExportClicked()
{
    if (!m_result.ok)
        return;
    const QString proposed = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/')
        + QStringLiteral("逐月工资测算_%1.xlsx")
              .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")));
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("导出逐月工资测算结果"), InDialogStartFolder(proposed),
                                                      QStringLiteral("Excel 工作簿 (*.xlsx)"));
    if (path.isEmpty())
        return;
    QString error;
    if (ExportResult(WithXlsxSuffix(path), &error))
        m_status->clear();
    else
        m_status->setText(error);
}

bool MonthlyPayrollPanel::ExportResult(const QString &path, QString *error) const
{
    if (!m_result.ok) {
        *error = QStringLiteral("当前没有可导出的有效结果，请重新测算。");
        return false;
    }
    QByteArray bytes;
    if (path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        bytes = BuildPayrollWorkbook(m_result.employees, &m_result, m_deductionMode, error);
    else
        bytes = BuildPayrollResultHtml(m_result, m_deductionMode).toUtf8();
    if (bytes.isEmpty())
        return false;
    return SaveAtomically(path, bytes, error);
}

bool MonthlyPayrollPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_table && event->type() == QEvent::KeyPress) {
        auto key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Insert && key->modifiers() == Qt::ControlModifier) {
            AddEmployee();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MonthlyPayrollPanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_pageActive) {
        m_pageActive = true;
        ++m_generation;
    }
}

void MonthlyPayrollPanel::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (m_pageActive) {
        m_pageActive = false;
        ++m_generation;
    }
}

void MonthlyPayrollPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    QTimer::singleShot(0, this, &MonthlyPayrollPanel::RefreshTable);
}

}   // namespace smarttax
