// The record table of a scenario: rows, pages, reading and converting
// the amounts, and the import and template files.

#include "smarttax/workspace/smart_tax_workspace.h"

#include "smarttax/engine/scenario_catalogue.h"
#include "smarttax/payroll/records/record_csv.h"
#include "smarttax/dialogs/capital_reduction_panel.h"
#include "smarttax/payroll/monthly_payroll_panel.h"
#include "smarttax/workspace/panel_hosts.h"
#include "smarttax/workspace/record_import_thread.h"
#include "smarttax/workspace/record_section.h"
#include "smarttax/workspace/scenario_presentation.h"
#include "smarttax/workspace/workspace_values.h"
#include "smarttax/workspace/workspace_page_rules.h"
#include "smarttax/workspace/workspace_widgets.h"
#include "widgets/save_path_dialog.h"
#include "widgets/dialog_start_folder.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QSaveFile>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace smarttax;
using namespace smarttax::workspace;

namespace {

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

}   // namespace

namespace smarttax::workspace {

RecordPager MakeRecordPager(QWidget *parent)
{
    RecordPager pager;
    pager.previous = new QPushButton(Text("上一页"), parent);
    pager.previous->setObjectName(QStringLiteral("smartTaxRecordPrevious"));
    pager.pageLabel = new QLabel(parent);
    pager.pageLabel->setObjectName(QStringLiteral("smartTaxRecordPage"));
    pager.next = new QPushButton(Text("下一页"), parent);
    pager.next->setObjectName(QStringLiteral("smartTaxRecordNext"));
    pager.templateButton = new QPushButton(Text("下载表格模板"), parent);
    pager.templateButton->setObjectName(QStringLiteral("smartTaxTemplate"));
    pager.import = new QPushButton(Text("导入 Excel / CSV"), parent);
    pager.import->setObjectName(QStringLiteral("smartTaxImport"));
    pager.import->setToolTip(Text("导入金额固定为元；支持本页模板及批量工资、减资模板。"));
    return pager;
}

RecordSection PlaceRecordSection(const SmartTaxScenario &scenario, const QJsonObject &presentation, QWidget *form,
                                 QBoxLayout *formLayout, QWidget *resultView)
{
    RecordSection built;
    auto header = new QWidget(form);
    header->setObjectName(QStringLiteral("smartTaxRecordHeader"));
    auto headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    const QString resultTitle = presentation.value(QStringLiteral("resultTitle")).toString();
    headerLayout->addWidget(
        MakeWrappedLabel(resultTitle.isEmpty() ? Text("计算结果") : resultTitle, "smartTaxGroupTitle", header), 1);
    built.resultMenu = new QPushButton(Text("测算单操作"), header);
    built.resultMenu->setObjectName(QStringLiteral("smartTaxRecordResultMenu"));
    headerLayout->addWidget(built.resultMenu);
    formLayout->addWidget(header);

    // The single inputs' result sits between the header and the records.
    resultView->setParent(form);
    resultView->setFixedHeight(55);
    formLayout->addWidget(resultView);
    resultView->show();

    auto section = new QWidget(form);
    section->setObjectName(QStringLiteral("smartTaxRecordSection"));
    auto layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    const QString recordTitle =
        presentation.value(QStringLiteral("recordColumns")).toObject().value(QStringLiteral("title")).toString();
    layout->addWidget(MakeWrappedLabel(recordTitle, "smartTaxGroupTitle", section));

    auto table = new QTableWidget(0, scenario.extraFields.size() + 1, section);
    built.table = table;
    table->setObjectName(QStringLiteral("smartTaxRecords"));
    table->setFixedHeight(120);
    table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    table->horizontalHeader()->setMinimumSectionSize(40);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QStringList headers;
    for (const ScenarioField &column : scenario.extraFields)
        headers << column.label;
    headers << Text("名称（选填）");
    table->setHorizontalHeaderLabels(headers);
    layout->addWidget(table);

    built.add = new QPushButton(Text("添加人员"), section);
    built.add->setObjectName(QStringLiteral("smartTaxAddRecord"));
    built.remove = new QPushButton(Text("删除选中行"), section);
    built.remove->setObjectName(QStringLiteral("smartTaxRemoveRecord"));
    built.help = new QPushButton(Text("表格填写帮助"), section);
    built.help->setObjectName(QStringLiteral("smartTaxRecordHelp"));
    built.pager = MakeRecordPager(section);
    auto buttons = new QHBoxLayout;
    const std::initializer_list<QWidget *> inOrder {built.add,
                                                    built.remove,
                                                    built.help,
                                                    built.pager.previous,
                                                    built.pager.pageLabel,
                                                    built.pager.next,
                                                    built.pager.templateButton,
                                                    built.pager.import};
    for (QWidget *button : inOrder)
        buttons->addWidget(button);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    formLayout->addWidget(section);
    return built;
}

}   // namespace smarttax::workspace

void SmartTaxWorkspace::BuildRecordSection(const SmartTaxScenario &scenario)
{
    if (scenario.id == QLatin1String("people-planning"))
        return BuildPeopleRecordSection(scenario);
    const RecordSection section =
        PlaceRecordSection(scenario, LoadScenarioPresentation(scenario.id), m_inputForm, m_formLayout, m_resultBrowser);
    m_recordTable = section.table;
    TakeRecordPager(section.pager);
    QPushButton *resultMenu = section.resultMenu;
    connect(resultMenu, &QPushButton::clicked, this, [this, resultMenu] { ShowResultActionsMenuSlot(resultMenu); });
    connect(section.help, &QPushButton::clicked, this, &SmartTaxWorkspace::OpenRecordHelpSlot);
    connect(m_recordTable->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            &SmartTaxWorkspace::OpenRecordHelpAtSlot);
    connect(section.add, &QPushButton::clicked, this, &SmartTaxWorkspace::AddRecord);
    connect(section.remove, &QPushButton::clicked, this, &SmartTaxWorkspace::RemoveRecord);
    connect(m_recordPrevious, &QPushButton::clicked, this, &SmartTaxWorkspace::PreviousRecordPage);
    connect(m_recordNext, &QPushButton::clicked, this, &SmartTaxWorkspace::NextRecordPage);
    connect(m_recordTable, &QTableWidget::cellChanged, this, &SmartTaxWorkspace::Invalidate);
    ConnectRecordFileButtons(section.pager.templateButton);
    AddRecord();
    AddRecord();
}

// --- Records --------------------------------------------------------------

void SmartTaxWorkspace::TakeRecordPager(const RecordPager &pager)
{
    m_recordPrevious = pager.previous;
    m_recordPageLabel = pager.pageLabel;
    m_recordNext = pager.next;
    m_importButton = pager.import;
    m_importButton->setEnabled(!m_importThread);   // a running import keeps it off across rebuilds
}

void SmartTaxWorkspace::ConnectRecordFileButtons(QPushButton *templateButton)
{
    connect(templateButton, &QPushButton::clicked, this, [this] {
        const QString caption = Text("保存输入模板（元）");
        const QString proposed = CurrentScenario().title + Text("_模板_元.csv");
        const QString filter = QStringLiteral("CSV (*.csv)");
        const QString path = m_savePathChooser ? m_savePathChooser(caption, proposed, filter, QStringLiteral("csv"))
                                               : ChooseSavePath(this, caption, proposed, {filter});
        if (!path.isEmpty())
            SaveRecordTemplate(path);
    });
    connect(m_importButton, &QPushButton::clicked, this, [this] {
        const QString caption = Text("导入输入表（金额单位：元）");
        const QString filter = QStringLiteral("Excel / CSV (*.xlsx *.xls *.csv)");
        const QString path = m_openPathChooser
            ? m_openPathChooser(caption, filter)
            : QFileDialog::getOpenFileName(this, caption, DialogStartFolder(), filter);
        if (!path.isEmpty())
            StartRecordImport(path);
    });
}

void SmartTaxWorkspace::ReturnRecordResultView()
{
    // The record header placed the view in the form, which goes with the page.
    if (m_resultBrowser->parentWidget() != m_inputForm)
        return;
    QWidget *resultPane = m_bodySplitter->widget(1);
    m_formLayout->removeWidget(m_resultBrowser);
    m_resultBrowser->setParent(resultPane);
    static_cast<QVBoxLayout *>(resultPane->layout())->insertWidget(1, m_resultBrowser, 1);
    m_resultBrowser->setMinimumHeight(120);
    m_resultBrowser->setMaximumHeight(QWIDGETSIZE_MAX);
    m_resultBrowser->show();
}

void SmartTaxWorkspace::AddRecord()
{
    if (!m_recordTable || AddBatchRecord())
        return;
    if (IsPeoplePage())
        return AddPeopleRecord();
    const SmartTaxScenario &scenario = CurrentScenario();
    if (m_recordTable->rowCount() >= RecordRowLimit(scenario.id))
        return;   // beyond the limit nothing is added
    const bool wasBlocked = m_recordTable->blockSignals(true);
    const int row = m_recordTable->rowCount();
    m_recordTable->insertRow(row);
    for (int c = 0; c < scenario.extraFields.size(); ++c) {
        const ScenarioField &column = scenario.extraFields.at(c);
        if (column.kind == FieldKind::Choice) {
            auto combo = new QComboBox(m_recordTable);
            for (int i = 0; i < column.options.size(); ++i)
                combo->addItem(column.options.at(i), column.optionValues.value(i));
            combo->setCurrentIndex(combo->findData(column.defaultValue));
            connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &SmartTaxWorkspace::Invalidate);
            m_recordTable->setCellWidget(row, c, combo);
        } else {
            const bool monthNumber =
                scenario.id == QLatin1String("monthly-payroll") && column.key == QLatin1String("month");
            m_recordTable->setItem(row, c,
                                   new QTableWidgetItem(monthNumber ? QString::number(row + 1)
                                                                    : RecordCellDefaultText(column, m_currentUnit)));
        }
    }
    m_recordTable->setItem(row, scenario.extraFields.size(), new QTableWidgetItem(QString()));
    m_recordTable->blockSignals(wasBlocked);
    if (wasBlocked)
        return;   // a restore is filling the table
    m_recordPage = PageAfterAdding(row, m_recordPage);
    RefreshRecordPage();
    Invalidate();
}

void SmartTaxWorkspace::RemoveRecord()
{
    if (!m_recordTable || m_recordTable->currentRow() < 0)
        return;
    m_recordTable->removeRow(m_recordTable->currentRow());
    RefreshRecordPage();
    Invalidate();
}

void SmartTaxWorkspace::RefreshRecordPage()
{
    if (!m_recordTable || RefreshBatchPage())
        return;
    if (IsPeoplePage())
        RenumberPeople();
    const RecordPaging paging = PageRecords(m_recordTable->rowCount(), m_recordPage, IsPeoplePage());
    m_recordPage = paging.currentPage;
    for (int row = 0; row < m_recordTable->rowCount(); ++row)
        m_recordTable->setRowHidden(row, row / paging.pageSize != paging.currentPage);
    m_recordPageLabel->setText(paging.label);
    m_recordPrevious->setEnabled(paging.previousEnabled);
    m_recordNext->setEnabled(paging.nextEnabled);
    m_recordPrevious->setVisible(paging.controlsVisible);
    m_recordNext->setVisible(paging.controlsVisible);
    m_recordPageLabel->setVisible(paging.controlsVisible);
    m_recordTable->scrollToTop();
}

void SmartTaxWorkspace::PreviousRecordPage()
{
    --m_recordPage;
    RefreshRecordPage();
}

void SmartTaxWorkspace::NextRecordPage()
{
    ++m_recordPage;
    RefreshRecordPage();
}

bool SmartTaxWorkspace::ReadRecords(SmartTaxRequest &request)
{
    if (!m_recordTable)
        return true;
    const SmartTaxScenario &scenario = CurrentScenario();
    const int columns = scenario.extraFields.size();
    for (int row = 0; row < m_recordTable->rowCount(); ++row) {
        QMap<QString, double> values;
        for (int c = 0; c < columns; ++c) {
            const ScenarioField &column = scenario.extraFields.at(c);
            if (auto combo = qobject_cast<QComboBox *>(m_recordTable->cellWidget(row, c))) {
                values.insert(column.key, combo->currentData().toDouble());
                continue;
            }
            const QTableWidgetItem *item = m_recordTable->item(row, c);
            const QString text = item ? item->text().trimmed() : QString();
            double value = 0;
            if (text.isEmpty() && scenario.id == QLatin1String("batch-planning") && c > 0) {
                value = 0;
            } else if (!ReadPlainNumber(text, &value)) {
                ShowInputError(Text("第 %1 行“%2”请填写有效金额。").arg(row + 1).arg(column.label), QString());
                return false;
            }
            values.insert(column.key, value);
        }
        request.records << values;
        const QTableWidgetItem *name = m_recordTable->item(row, columns);
        request.recordNames << (name ? name->text() : QString());
    }
    return true;
}

// --- Units ----------------------------------------------------------------

bool SmartTaxWorkspace::ConvertRecordAmounts(int targetUnit, bool checkOnly)
{
    if (!m_recordTable)
        return true;
    const SmartTaxScenario &scenario = CurrentScenario();
    for (int row = 0; row < m_recordTable->rowCount(); ++row) {
        for (int c = 0; c < scenario.extraFields.size(); ++c) {
            if (scenario.extraFields.at(c).kind != FieldKind::Amount)
                continue;
            QTableWidgetItem *item = m_recordTable->item(row, c);
            if (!item)
                continue;
            if (checkOnly) {
                if (!IsExactAmount(item->text(), m_currentUnit))
                    return false;
                continue;
            }
            QString text = item->text();
            if (!ConvertAmountText(&text, targetUnit)) {
                text = QStringLiteral("0");
                ConvertAmountText(&text, targetUnit);
            }
            item->setText(text);
        }
    }
    return true;
}

void SmartTaxWorkspace::RestoreRecords(const QString &scenarioId)
{
    if (RestoreBatchRecords(scenarioId))
        return;
    const QVariantMap state = m_savedStates.value(scenarioId);
    if (m_shareholderTable && state.contains(QStringLiteral("_shareholders"))) {
        const bool wasBlocked = m_shareholderTable->blockSignals(true);
        m_shareholderTable->setRowCount(0);
        for (const QVariant &value : state.value(QStringLiteral("_shareholders")).toList()) {
            const QVariantMap entry = value.toMap();
            const int row = m_shareholderTable->rowCount();
            AddShareholder();
            if (m_shareholderTable->rowCount() == row)
                break;
            auto kind = qobject_cast<QComboBox *>(m_shareholderTable->cellWidget(row, 0));
            auto share = qobject_cast<QLineEdit *>(m_shareholderTable->cellWidget(row, 1));
            auto role = qobject_cast<QComboBox *>(m_shareholderTable->cellWidget(row, 2));
            const QSignalBlocker kindBlocker(kind);
            const QSignalBlocker shareBlocker(share);
            const QSignalBlocker roleBlocker(role);
            kind->setCurrentIndex(qBound(0, entry.value(QStringLiteral("type")).toInt(), 3));
            share->setText(entry.value(QStringLiteral("share")).toString());
            role->setCurrentIndex(qBound(0, entry.value(QStringLiteral("role")).toInt(), 1));
            const int seat = entry.value(QStringLiteral("slot"), row).toInt();
            const int sitting = ShareholderRowForSlot(seat);
            if (seat >= 0 && seat <= 9 && (sitting < 0 || sitting == row))
                kind->setProperty("slotIndex", seat);
        }
        m_shareholderTable->blockSignals(wasBlocked);
        UpdateShareholderRoles();
        RefreshEquityBoard();
    }
    ApplyPeopleSyncState(state);
    if (!m_recordTable || !state.contains(QStringLiteral("_records"))) {
        FinishPeopleRestore();
        RefreshRecordPage();
        return;
    }
    const QList<ScenarioField> &columns = CurrentScenario().extraFields;
    const bool wasBlocked = m_recordTable->blockSignals(true);
    m_recordTable->setRowCount(0);
    for (const QVariant &value : state.value(QStringLiteral("_records")).toList()) {
        const int row = m_recordTable->rowCount();
        AddRecord();
        if (m_recordTable->rowCount() == row)
            break;   // the row limit is reached
        const QVariantMap record = value.toMap();
        for (int c = 0; c < columns.size(); ++c) {
            if (!record.contains(columns.at(c).key))
                continue;
            const QVariant cell = record.value(columns.at(c).key);
            if (auto combo = qobject_cast<QComboBox *>(m_recordTable->cellWidget(row, c))) {
                const QSignalBlocker blocker(combo);
                combo->setCurrentIndex(combo->findData(cell.toDouble()));
            } else if (QTableWidgetItem *item = m_recordTable->item(row, c)) {
                item->setText(cell.toString());
            }
        }
        if (QTableWidgetItem *name = m_recordTable->item(row, columns.size()))
            name->setText(record.value(QStringLiteral("_name")).toString());
    }
    m_recordTable->blockSignals(wasBlocked);
    FinishPeopleRestore();
    RefreshRecordPage();
}

// --- Record import and templates ------------------------------------------

bool SmartTaxWorkspace::StartRecordImport(const QString &path)
{
    // The monthly payroll and capital reduction pages read their files themselves.
    if (m_currentId == QLatin1String("monthly-payroll") && m_hosts && m_hosts->monthlyPayroll)
        return m_hosts->monthlyPayroll->StartImport(path);
    if (m_currentId == QLatin1String("capital-reduction") && m_hosts && m_hosts->capitalReduction)
        return m_hosts->capitalReduction->StartImport(path);
    if (m_importThread || !m_recordTable)
        return false;
    const SmartTaxScenario scenario = CurrentScenario();
    if (scenario.id != QLatin1String("batch-planning"))
        Invalidate();
    m_importGeneration = m_resultGeneration;
    m_importScenario = scenario.id;
    m_importThread = new SmartTaxRecordImportThread(path, scenario, this);
    if (m_importButton)
        m_importButton->setEnabled(false);
    m_statusLabel->setText(Text("正在读取表格…"));
    if (scenario.id == QLatin1String("batch-planning"))
        m_calculateButton->setEnabled(false);
    connect(m_importThread, &QThread::finished, this, &SmartTaxWorkspace::RecordImportFinished);
    m_importThread->start(QThread::InheritPriority);
    return true;
}

void SmartTaxWorkspace::RecordImportFinished()
{
    SmartTaxRecordImportThread *thread = m_importThread;
    if (!thread)
        return;
    m_importThread = nullptr;
    thread->deleteLater();
    if (m_importButton)
        m_importButton->setEnabled(true);
    if (FinishBatchImport(thread))
        return;
    // Any change while the file was read makes its rows void.
    if (m_resultGeneration != m_importGeneration || m_currentId != m_importScenario || !m_recordTable)
        return;
    if (!thread->Ok()) {
        ShowInputError(thread->Error(), QString());
        return;
    }
    const QList<ScenarioField> &columns = CurrentScenario().extraFields;
    const bool wasBlocked = m_recordTable->blockSignals(true);
    m_recordTable->setRowCount(0);
    for (int r = 0; r < thread->Rows().size(); ++r) {
        const int row = m_recordTable->rowCount();
        AddRecord();
        if (m_recordTable->rowCount() == row)
            break;
        const QMap<QString, double> &values = thread->Rows().at(r);
        for (int c = 0; c < columns.size(); ++c) {
            const double value = values.value(columns.at(c).key, 0);
            if (auto combo = qobject_cast<QComboBox *>(m_recordTable->cellWidget(row, c))) {
                combo->setCurrentIndex(combo->findData(value));
            } else if (QTableWidgetItem *item = m_recordTable->item(row, c)) {
                const bool amount = columns.at(c).kind == FieldKind::Amount;
                item->setText(m_currentUnit == 0 ? QString::number(value, 'f', 2)
                                                 : QString::number(amount ? value / 10000 : value, 'f', 6));
            }
        }
        if (QTableWidgetItem *name = m_recordTable->item(row, columns.size()))
            name->setText(thread->Names().value(r));
    }
    m_recordTable->blockSignals(wasBlocked);
    KeepImportedPeople();
    m_recordPage = 0;
    RefreshRecordPage();
    Invalidate();
    m_statusLabel->setText(Text("共 %1 行，请核对后开始计算。").arg(m_recordTable->rowCount()));
}

bool SmartTaxWorkspace::SaveRecordTemplate(const QString &path)
{
    const QByteArray bytes = BuildRecordTemplateCsv(CurrentScenario());
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    ShowInputError(Text("模板保存失败：") + file.errorString(), QString());
    return false;
}
