// The batch planning page: a person table of up to 200 rows in place of the
// form, with its template and import buttons, the add and remove row and the
// summary under it; the action bar regrouped around "批量测算", "导出 Excel"
// and "清空以上内容". The page lays itself out and gives back the action bar,
// the form's look and the export button's place when it is left.

#include "smarttax/workspace/smart_tax_workspace.h"

#include "smarttax/engine/scenario_catalogue.h"
#include "smarttax/panels/salaries/widgets/borrowed_state.h"
#include "smarttax/payroll/batch_planning_table.h"
#include "smarttax/payroll/batch_planning_workbook.h"
#include "smarttax/workspace/record_import_thread.h"
#include "smarttax/workspace/workspace_values.h"
#include "smarttax/workspace/workspace_widgets.h"
#include "widgets/save_path_dialog.h"
#include "widgets/dialog_start_folder.h"

#include <QBoxLayout>
#include <QDateTime>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScrollArea>
#include <QSplitter>

using namespace smarttax;
using namespace smarttax::workspace;

namespace {

constexpr int kNameColumn = 4;
constexpr int kFirstResultColumn = 5;
constexpr int kColumns = 10;

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

bool IsBatch(const QString &id)
{
    return id == QLatin1String("batch-planning");
}

QLabel *WrappedLabel(const QString &text, const char *objectName, QWidget *parent)
{
    auto label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(objectName));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QHBoxLayout *RowHolding(QWidget *pane, QWidget *widget)
{
    for (QHBoxLayout *row : pane->findChildren<QHBoxLayout *>()) {
        if (row->indexOf(widget) >= 0)
            return row;
    }
    return nullptr;
}

}   // namespace

// What the batch page took from the workspace, to give it back on leaving.
struct SmartTaxBatchPage {
    QPointer<QWidget> panel;
    QPointer<BatchPlanningTable> table;
    QPointer<QLabel> count;
    QPointer<QLabel> summary;
    QPointer<QPushButton> add;
    QPointer<QPushButton> remove;
    QPointer<SeveranceUi::BorrowedState> formState;
    QPointer<SeveranceUi::BorrowedState> actionState;
    QPointer<QHBoxLayout> exportRow;
    int exportIndex = -1;
    QList<int> actionStretches;
    QString calculateText;
    QString calculateName;
    QString exportText;
    QString clearText;
};

bool SmartTaxWorkspace::IsBatchPage() const
{
    return m_batchPage && m_batchPage->table && IsBatch(m_currentId) && m_recordTable == m_batchPage->table;
}

void SmartTaxWorkspace::BuildBatchPanel()
{
    m_batchPage = std::make_shared<SmartTaxBatchPage>();
    SmartTaxBatchPage &page = *m_batchPage;
    QWidget *resultPane = m_bodySplitter->widget(1);

    auto formState = new SeveranceUi::BorrowedState(m_detail);
    formState->setObjectName(QStringLiteral("batchPlanningBorrowedForm"));
    for (QWidget *widget : std::initializer_list<QWidget *> {m_inputForm, m_formScroll, m_resultBrowser, resultPane})
        formState->Capture(widget);
    formState->CaptureLayout(m_formLayout);
    page.formState = formState;

    // The table replaces the form's rows; the calculation still reads them.
    for (QWidget *row : qAsConst(m_fieldRows))
        row->hide();
    for (QWidget *section : m_inputForm->findChildren<QWidget *>(QStringLiteral("smartTaxFieldSection")))
        section->hide();
    m_fieldGrids.clear();
    m_formLayout->setAlignment(Qt::Alignment());
    m_inputForm->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_formScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_resultBrowser->hide();
    resultPane->hide();

    auto panel = new QWidget(m_inputForm);
    panel->setObjectName(QStringLiteral("smartTaxBatchPanel"));
    panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    auto instruction = WrappedLabel(Text("金额单位：元；全年固定 12 个月，社保、公积金按固定月个人缴纳金额测算。"),
                                    "smartTaxBatchInstruction", panel);
    instruction->setAlignment(Qt::AlignCenter);
    layout->addWidget(instruction);

    auto fileRow = new QHBoxLayout;
    fileRow->setSpacing(28);
    auto templateButton = new QPushButton(Text("模板下载"), panel);
    templateButton->setObjectName(QStringLiteral("smartTaxTemplate"));
    templateButton->setFixedWidth(130);
    m_importButton = new QPushButton(Text("导入 Excel"), panel);
    m_importButton->setObjectName(QStringLiteral("smartTaxImport"));
    m_importButton->setFixedWidth(130);
    m_importButton->setEnabled(!m_importThread);
    m_importButton->setToolTip(Text("支持 XLS、本页 XLSX 模板及 CSV；仅导入前 5 个输入字段。"));
    fileRow->addStretch(1);
    fileRow->addWidget(templateButton);
    fileRow->addWidget(m_importButton);
    fileRow->addStretch(1);
    layout->addLayout(fileRow);

    auto editRow = new QHBoxLayout;
    editRow->setSpacing(10);
    page.add = new QPushButton(Text("添加人员"), panel);
    page.add->setObjectName(QStringLiteral("smartTaxAddRecord"));
    page.add->setFixedWidth(100);
    page.remove = new QPushButton(Text("删除选中行"), panel);
    page.remove->setObjectName(QStringLiteral("smartTaxRemoveRecord"));
    page.remove->setFixedWidth(110);
    auto hint = WrappedLabel(Text("前 5 列填写 · 后 5 列结果只读"), "smartTaxBatchHint", panel);
    page.count = WrappedLabel(QString(), "smartTaxBatchCount", panel);
    page.count->setWordWrap(false);
    editRow->addWidget(page.add);
    editRow->addWidget(page.remove);
    editRow->addWidget(hint, 1);
    editRow->addWidget(page.count);
    layout->addLayout(editRow);

    page.table = new BatchPlanningTable(panel);
    page.table->setContextMenuPolicy(Qt::CustomContextMenu);
    m_recordTable = page.table;
    layout->addWidget(page.table, 1);

    page.summary = WrappedLabel(Text("尚未测算；请导入模板或添加人员。"), "smartTaxBatchSummary", panel);
    layout->addWidget(page.summary);
    page.panel = panel;

    BatchPlanningTable *table = page.table;
    connect(table, &QTableWidget::cellChanged, this, [this, table](int row, int column) {
        if (column == kNameColumn) {
            if (QTableWidgetItem *name = table->item(row, column)) {
                const QSignalBlocker blocker(table);
                name->setToolTip(name->text());
            }
        }
        Invalidate();
        table->FitColumns();
    });
    connect(page.add, &QPushButton::clicked, this, &SmartTaxWorkspace::AddRecord);
    connect(page.remove, &QPushButton::clicked, this, [this, table] { RemoveBatchRow(table->currentRow()); });
    connect(table, &QWidget::customContextMenuRequested, this, [this, table](const QPoint &position) {
        const int row = table->rowAt(position.y());
        if (row < 0)
            return;
        QMenu menu(table);
        QAction *remove = menu.addAction(Text("删除此人"));
        if (menu.exec(table->viewport()->mapToGlobal(position)) == remove)
            RemoveBatchRow(row);
    });
    connect(templateButton, &QPushButton::clicked, this, &SmartTaxWorkspace::SaveBatchTemplateSlot);
    connect(m_importButton, &QPushButton::clicked, this, [this] {
        const QString caption = Text("导入批量工资输入表（元）");
        const QString filter = QStringLiteral("Excel / CSV (*.xlsx *.xls *.csv)");
        const QString path = m_openPathChooser ? m_openPathChooser(caption, filter)
                                               : QFileDialog::getOpenFileName(this, caption, DialogStartFolder(), filter);
        if (!path.isEmpty())
            StartRecordImport(path);
    });

    m_formLayout->addWidget(panel, 1);
    panel->show();
    RefreshRecordPage();
    AddRecord();
    AddRecord();
}

void SmartTaxWorkspace::ArrangeBatchActions()
{
    if (!m_batchPage || !m_batchPage->table || m_batchPage->actionState)
        return;
    SmartTaxBatchPage &page = *m_batchPage;
    LayoutScenarioPage();   // the page's splitter and panes, once; the bar is regrouped below
    QWidget *host = m_calculateButton->parentWidget();
    auto bar = static_cast<QHBoxLayout *>(host->layout());
    auto lead = host->findChild<QWidget *>(QStringLiteral("actionLeadSpacer"), Qt::FindDirectChildrenOnly);
    auto gap = host->findChild<QWidget *>(QStringLiteral("actionGapSpacer"), Qt::FindDirectChildrenOnly);

    auto state = new SeveranceUi::BorrowedState(m_detail);
    state->setObjectName(QStringLiteral("batchPlanningBorrowedActions"));
    for (QWidget *widget :
         std::initializer_list<QWidget *> {m_calculateButton, m_exportButton, m_clearResultButton, lead, gap})
        state->Capture(widget);
    state->CaptureLayout(bar);
    page.actionState = state;
    for (int i = 0; i < bar->count(); ++i)
        page.actionStretches << bar->stretch(i);
    page.calculateText = m_calculateButton->text();
    page.calculateName = m_calculateButton->accessibleName();
    page.exportText = m_exportButton->text();
    page.clearText = m_clearResultButton->text();

    // The export button joins the bar, just before the clear button.
    page.exportRow = RowHolding(m_exportButton->parentWidget(), m_exportButton);
    if (page.exportRow) {
        page.exportIndex = page.exportRow->indexOf(m_exportButton);
        page.exportRow->removeWidget(m_exportButton);
    }
    m_exportButton->setParent(host);
    bar->insertWidget(bar->indexOf(m_clearResultButton), m_exportButton);
    m_exportButton->show();

    bar->setSpacing(28);
    for (int i = 0; i < bar->count(); ++i) {
        if (i == 0 || bar->itemAt(i)->spacerItem())
            bar->setStretch(i, 1);
    }
    if (lead) {
        lead->setSizePolicy(QSizePolicy::Expanding, lead->sizePolicy().verticalPolicy());
        lead->setMinimumWidth(0);
        lead->setMaximumWidth(QWIDGETSIZE_MAX);
        lead->show();
    }
    if (gap)
        gap->hide();

    m_calculateButton->setText(Text("批量测算"));
    m_calculateButton->setAccessibleName(Text("批量测算"));
    m_exportButton->setText(Text("导出 Excel"));
    m_clearResultButton->setText(Text("清空以上内容"));
    m_clearResultButton->setStyleSheet(m_clearResultButton->styleSheet()
                                       + QStringLiteral("QPushButton#smartTaxClearResult:disabled{background:#E1E5EA;"
                                                        "color:#7B8590;border:1px solid #D6DCE3;}"));
    for (QPushButton *button : {m_calculateButton, m_exportButton, m_clearResultButton})
        button->setFixedWidth(150);
    m_pageLayoutOwned = false;   // the page keeps this arrangement until it is left
    RefreshRecordPage();
}

void SmartTaxWorkspace::LeaveBatchPanel()
{
    if (!m_batchPage)
        return;
    SmartTaxBatchPage &page = *m_batchPage;
    if (page.actionState) {
        QWidget *host = m_calculateButton->parentWidget();
        auto bar = static_cast<QHBoxLayout *>(host->layout());
        bar->removeWidget(m_exportButton);
        if (page.exportRow) {
            m_exportButton->setParent(page.exportRow->parentWidget());
            page.exportRow->insertWidget(qBound(0, page.exportIndex, page.exportRow->count()), m_exportButton);
        } else {
            m_exportButton->setParent(m_resultBrowser->parentWidget());
        }
        for (int i = 0; i < page.actionStretches.size() && i < bar->count(); ++i)
            bar->setStretch(i, page.actionStretches.at(i));
        page.actionState->Restore();
        m_calculateButton->setText(page.calculateText);
        m_calculateButton->setAccessibleName(page.calculateName);
        m_exportButton->setText(page.exportText);
        m_clearResultButton->setText(page.clearText);
        m_calculateButton->setEnabled(!m_calculationThread);
        page.actionState->deleteLater();
    }
    if (page.formState) {
        page.formState->Restore();
        page.formState->deleteLater();
    }
    m_batchPage.reset();   // the panel and its table went with the form
}

bool SmartTaxWorkspace::AddBatchRecord()
{
    if (!IsBatchPage())
        return false;
    QTableWidget *table = m_recordTable;
    if (table->rowCount() >= RecordRowLimit(m_currentId))
        return true;
    const bool wasBlocked = table->blockSignals(true);
    const int row = table->rowCount();
    table->insertRow(row);
    for (int column = 0; column < kColumns; ++column) {
        auto item = new QTableWidgetItem(column >= 1 && column <= 3 ? QStringLiteral("0.00") : QString());
        item->setBackground(QColor(QStringLiteral("#EDF5FE")));
        item->setForeground(QColor(QStringLiteral("#164B82")));
        item->setTextAlignment(int(column == kNameColumn ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        if (column >= kFirstResultColumn)
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        table->setItem(row, column, item);
    }
    table->blockSignals(wasBlocked);
    if (wasBlocked)
        return true;   // an import or a restore is filling the table
    RefreshRecordPage();
    Invalidate();
    return true;
}

void SmartTaxWorkspace::RemoveBatchRow(int row)
{
    if (!IsBatchPage() || row < 0 || row >= m_recordTable->rowCount())
        return;
    {
        const QSignalBlocker blocker(m_recordTable);
        m_recordTable->removeRow(row);
    }
    RefreshRecordPage();
    Invalidate();
}

bool SmartTaxWorkspace::RefreshBatchPage()
{
    if (!IsBatchPage())
        return false;
    SmartTaxBatchPage &page = *m_batchPage;
    const int rows = page.table->rowCount();
    const int limit = RecordRowLimit(m_currentId);
    if (page.count)
        page.count->setText(Text("共 %1 人 / 最多 %2 人").arg(rows).arg(limit));
    if (page.add)
        page.add->setEnabled(rows < limit);
    if (page.remove)
        page.remove->setEnabled(rows > 0);
    page.table->FitColumns();
    return true;
}

bool SmartTaxWorkspace::RestoreBatchRecords(const QString &scenarioId)
{
    if (!IsBatchPage() || !IsBatch(scenarioId))
        return false;
    const QVariantMap state = m_savedStates.value(scenarioId);
    if (!state.contains(QStringLiteral("_records")))
        return false;
    const QList<ScenarioField> &columns = CurrentScenario().extraFields;
    QTableWidget *table = m_recordTable;
    const bool wasBlocked = table->blockSignals(true);
    table->setRowCount(0);
    for (const QVariant &value : state.value(QStringLiteral("_records")).toList()) {
        const int row = table->rowCount();
        if (row >= RecordRowLimit(scenarioId))
            break;
        AddRecord();
        const QVariantMap record = value.toMap();
        for (int c = 0; c < columns.size() && c < kNameColumn; ++c) {
            if (QTableWidgetItem *item = table->item(row, c))
                item->setText(record.value(columns.at(c).key).toString());
        }
        if (QTableWidgetItem *name = table->item(row, kNameColumn)) {
            name->setText(record.value(QStringLiteral("_name")).toString());
            name->setToolTip(name->text());
        }
    }
    table->blockSignals(wasBlocked);
    RefreshRecordPage();
    return true;
}

bool SmartTaxWorkspace::ClearBatchResult()
{
    if (!IsBatchPage())
        return false;
    SmartTaxBatchPage &page = *m_batchPage;
    const bool hadResult = !m_resultHtml.isEmpty();
    const int rows = page.table->rowCount();
    page.table->FinishReveal();
    m_lastResult = SmartTaxResult();
    ++m_resultGeneration;
    m_resultHtml.clear();
    m_exportButton->setEnabled(false);
    m_copyButton->setEnabled(false);
    m_reportButton->setEnabled(false);
    m_clearResultButton->setEnabled(rows > 0);
    m_calculateButton->setEnabled(!m_calculationThread && !m_importThread && rows > 0);
    if (page.summary)
        page.summary->setText(hadResult ? Text("数据已变更，请重新测算。")
                                        : Text("尚未测算；年收入必填，三项月扣除空值按 0。"));
    m_statusLabel->setText(m_calculationThread ? Text("数据已变更，正在完成的旧计算将被忽略。")
                               : rows > 0      ? Text("请核对前 5 列后点击“批量测算”。")
                                               : Text("请下载模板填写并导入，或添加人员。"));
    RefreshDocumentButtons();
    return true;
}

void SmartTaxWorkspace::ClearBatchPlanning()
{
    if (!IsBatchPage() || m_recordTable->rowCount() == 0)
        return;
    const auto answer = QMessageBox::question(this, Text("清空批量规划"),
                                              Text("清空当前 %1 人的输入和测算结果？").arg(m_recordTable->rowCount()),
                                              QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel);
    if (answer != QMessageBox::Yes || !IsBatchPage())
        return;
    {
        const QSignalBlocker blocker(m_recordTable);
        m_recordTable->setRowCount(0);
    }
    RefreshRecordPage();
    Invalidate();
}

bool SmartTaxWorkspace::IsBatchCalculationBlocked() const
{
    return IsBatch(m_currentId) && m_importThread;
}

void SmartTaxWorkspace::FollowBatchImport()
{
    if (IsBatchPage())
        m_calculateButton->setEnabled(!m_importThread && m_batchPage->table->rowCount() > 0);
}

bool SmartTaxWorkspace::FinishBatchCalculation(const SmartTaxResult &result, bool dropped)
{
    if (!IsBatchPage())
        return false;
    SmartTaxBatchPage &page = *m_batchPage;
    if (dropped || !result.ok)
        return false;   // the workspace drops it or shows the error at its row
    if (page.table->rowCount() != result.planEntries.size()) {
        ClearResult();
        ShowInputError(Text("批量结果与人员数量不一致，请重新测算。"), QString());
        return true;
    }
    m_resultHtml = result.reportHtml.isEmpty()
        ? ComposeCalculationSheetHtml(result, CurrentScenario(), QDateTime::currentDateTime())
        : result.reportHtml;
    m_lastResult = result;
    page.table->StartReveal(result.planEntries);
    double income = 0;
    double tax = 0;
    double net = 0;
    for (int i = 0; i < result.planEntries.size(); ++i) {
        income += result.recordFigures.value(i).value(QStringLiteral("gross"), 0);
        tax += result.planEntries.at(i).value(2);
        net += result.planEntries.at(i).value(4);
    }
    const double rate = income > 0 ? tax / income * 100 : 0;
    if (page.summary)
        page.summary->setText(Text("年收入合计：%1 元　个税合计：%2 元　税后到手合计：%3 元　综合税率：%4%")
                                  .arg(QString::number(income, 'f', 2), QString::number(tax, 'f', 2),
                                       QString::number(net, 'f', 2), QString::number(rate, 'f', 2)));
    m_exportButton->setEnabled(true);
    m_clearResultButton->setEnabled(true);
    m_statusLabel->setText(Text("共 %1 人，测算结果在后 5 列，可导出 Excel。").arg(result.planEntries.size()));
    return true;
}

bool SmartTaxWorkspace::ShowBatchInputError(const QString &message)
{
    if (!IsBatchPage())
        return false;
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("第 (\\d+) 行")).match(message);
    if (!match.hasMatch())
        return true;
    const int row = match.captured(1).toInt() - 1;
    const QList<ScenarioField> &columns = CurrentScenario().extraFields;
    int column = 0;
    for (int c = 0; c < columns.size(); ++c) {
        if (message.contains(columns.at(c).label))
            column = c;
    }
    if (row >= 0 && row < m_recordTable->rowCount()) {
        m_recordTable->setCurrentCell(row, column);
        m_recordTable->scrollToItem(m_recordTable->item(row, column));
        m_recordTable->setFocus(Qt::OtherFocusReason);
    }
    return true;
}

bool SmartTaxWorkspace::FinishBatchImport(SmartTaxRecordImportThread *thread)
{
    if (!IsBatch(m_importScenario))
        return false;
    if (IsBatchPage())
        m_calculateButton->setEnabled(!m_calculationThread && m_recordTable->rowCount() > 0);
    // Any change while the file was read makes its rows void.
    if (m_resultGeneration != m_importGeneration || m_currentId != m_importScenario || !IsBatchPage())
        return true;
    if (!thread->Ok()) {
        ShowInputError(thread->Error(), QString());
        return true;
    }
    const QList<ScenarioField> &columns = CurrentScenario().extraFields;
    QTableWidget *table = m_recordTable;
    const bool wasBlocked = table->blockSignals(true);
    table->setUpdatesEnabled(false);
    table->setRowCount(0);
    for (int r = 0; r < thread->Rows().size(); ++r) {
        const int row = table->rowCount();
        AddRecord();
        if (table->rowCount() == row)
            break;
        const QMap<QString, double> &values = thread->Rows().at(r);
        for (int c = 0; c < columns.size() && c < kNameColumn; ++c) {
            if (QTableWidgetItem *item = table->item(row, c))
                item->setText(QString::number(values.value(columns.at(c).key, 0), 'f', 2));
        }
        if (QTableWidgetItem *name = table->item(row, kNameColumn)) {
            name->setText(thread->Names().value(r));
            name->setToolTip(name->text());
        }
    }
    table->setUpdatesEnabled(true);
    table->blockSignals(wasBlocked);
    RefreshRecordPage();
    Invalidate();
    table->scrollToTop();
    m_statusLabel->setText(Text("共 %1 人，请核对前 5 列后点击“批量测算”。").arg(table->rowCount()));
    return true;
}

bool SmartTaxWorkspace::SaveBatchTemplate(const QString &chosenPath)
{
    QString path = chosenPath;
    if (!path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        path += QStringLiteral(".xlsx");
    QString error;
    const QByteArray bytes = BuildBatchPlanningTemplateXlsx(&error);
    QSaveFile file(path);
    if (!bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) {
        m_statusLabel->setText(Text("请填写前 5 列后导入。"));
        return true;
    }
    ShowInputError(Text("模板保存失败：") + (error.isEmpty() ? file.errorString() : error), QString());
    return false;
}

void SmartTaxWorkspace::SaveBatchTemplateSlot()
{
    const QString caption = Text("保存批量工资模板");
    const QString proposed = Text("工资个税批量导入模板_元.xlsx");
    const QString filter = Text("Excel 工作簿 (*.xlsx)");
    const QString path = m_savePathChooser ? m_savePathChooser(caption, proposed, filter, QStringLiteral("xlsx"))
                                           : ChooseSavePath(this, caption, proposed, {filter});
    if (!path.isEmpty())
        SaveBatchTemplate(path);
}
