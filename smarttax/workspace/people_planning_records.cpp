// The people table of the people-planning page: its section, the first
// person kept in step with the single-person inputs, removing, the context
// menu, and the result columns and totals filled from a finished result.

#include "smarttax/workspace/smart_tax_workspace.h"

#include "smarttax/engine/scenario_catalogue.h"
#include "smarttax/workspace/people_record_table.h"
#include "smarttax/workspace/record_section.h"
#include "smarttax/workspace/workspace_values.h"
#include "smarttax/workspace/workspace_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

using namespace smarttax;
using smarttax::workspace::MakeRecordPager;
using smarttax::workspace::RecordPager;

namespace {

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

const QColor kResultBackground(QStringLiteral("#EDF5FE"));
const QColor kResultText(QStringLiteral("#164B82"));
constexpr Qt::ItemFlags kReadOnly = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
const char *const kSyncedKeys[] = {"social", "fund", "special"};

QTableWidgetItem *EnsureItem(QTableWidget *table, int row, int column)
{
    QTableWidgetItem *item = table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        table->setItem(row, column, item);
    }
    return item;
}

QTableWidgetItem *ResultItem()
{
    auto item = new QTableWidgetItem;
    item->setFlags(kReadOnly);
    item->setBackground(kResultBackground);
    item->setForeground(kResultText);
    return item;
}

// The rows of the last table of a result: the plain text of each cell.
QList<QStringList> LastTableRows(const QString &html)
{
    const auto options = QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption;
    static const QRegularExpression tablePattern(QStringLiteral("<table[^>]*>(.*?)</table>"), options);
    static const QRegularExpression rowPattern(QStringLiteral("<tr[^>]*>(.*?)</tr>"), options);
    static const QRegularExpression cellPattern(QStringLiteral("<td[^>]*>(.*?)</td>"), options);
    QString body;
    for (auto tables = tablePattern.globalMatch(html); tables.hasNext();)
        body = tables.next().captured(1);
    QList<QStringList> rows;
    for (auto found = rowPattern.globalMatch(body); found.hasNext();) {
        const QString row = found.next().captured(1);
        QStringList cells;
        for (auto cell = cellPattern.globalMatch(row); cell.hasNext();)
            cells << QTextDocumentFragment::fromHtml(cell.next().captured(1)).toPlainText();
        rows << cells;
    }
    return rows;
}

}   // namespace

// The single person's result sits in the form, under its deductions; the
// view goes back to its pane with the record views (ReturnRecordResultView)
// and its layout with the page's (RestoreResultLayout).
void SmartTaxWorkspace::PlacePeopleResultView()
{
    QWidget *contents = m_formScroll->widget();
    auto contentsLayout = contents ? qobject_cast<QBoxLayout *>(contents->layout()) : nullptr;
    m_resultBrowser->document()->setDocumentMargin(8);
    m_resultBrowser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_formScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (contentsLayout)
        contentsLayout->setSpacing(0);
    m_formLayout->setSpacing(6);
    m_resultBrowser->installEventFilter(this);
    m_resultBrowser->setSizePolicy(m_resultBrowser->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    m_resultBrowser->setFixedHeight(110);
    m_resultBrowser->setParent(m_inputForm);
    m_formLayout->addWidget(m_resultBrowser);
    m_resultBrowser->show();
}

void SmartTaxWorkspace::FitPeoplePlanningResult()
{
    if (m_currentId != QLatin1String("people-planning") || m_resultBrowser->parentWidget() != m_inputForm)
        return;
    m_resultBrowser->document()->setTextWidth(qMax(1, m_resultBrowser->viewport()->width()));
    m_resultBrowser->setFixedHeight(qMax(110, int(std::ceil(m_resultBrowser->document()->size().height())) + 8));
    m_resultBrowser->horizontalScrollBar()->setValue(0);
    m_resultBrowser->verticalScrollBar()->setValue(0);
    m_formScroll->verticalScrollBar()->setValue(0);
}

void SmartTaxWorkspace::ArrangePeoplePlanningPage()
{
    QWidget *pane0 = m_bodySplitter->widget(0);
    QWidget *pane1 = m_bodySplitter->widget(1);
    m_bodyRow->setAlignment(m_bodySplitter, Qt::Alignment());
    m_bodySplitter->setOrientation(Qt::Vertical);
    m_bodySplitter->setMinimumHeight(0);
    m_bodySplitter->setMaximumHeight(QWIDGETSIZE_MAX);
    pane0->setMinimumHeight(0);
    pane0->setMaximumHeight(QWIDGETSIZE_MAX);
    pane1->hide();
    m_bodySplitter->setHandleWidth(0);
    m_bodySplitter->setSizes({1, 0});
    if (auto paneLayout = qobject_cast<QVBoxLayout *>(pane0->layout())) {
        paneLayout->setContentsMargins(10, 8, 10, 8);
        paneLayout->setSpacing(6);
    }
    m_detail->setMinimumHeight(0);
    setMinimumHeight(0);
    FitPeoplePlanningResult();
}

void SmartTaxWorkspace::FilterPeopleResultEvent(QObject *watched, QEvent *event)
{
    if (watched == m_resultBrowser && event->type() == QEvent::Resize
        && m_currentId == QLatin1String("people-planning"))
        QTimer::singleShot(0, this, &SmartTaxWorkspace::FitPeoplePlanningResult);
}

bool SmartTaxWorkspace::IsPeoplePage() const
{
    return m_currentId == QLatin1String("people-planning") && qobject_cast<PeopleRecordTable *>(m_recordTable);
}

void SmartTaxWorkspace::BuildPeopleRecordSection(const SmartTaxScenario &scenario)
{
    Q_UNUSED(scenario);
    auto header = new QWidget(m_inputForm);
    header->setObjectName(QStringLiteral("smartTaxPeopleHeader"));
    auto headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    auto single = new QLabel(Text("1个人领取收入的情况"), header);
    single->setObjectName(QStringLiteral("smartTaxGroupTitle"));
    single->setFixedWidth(183);
    headerLayout->addWidget(single);
    m_peopleSync = new QCheckBox(Text("将这1个人的信息，自动同步到下方多人处，并显示在第1行"), header);
    m_peopleSync->setObjectName(QStringLiteral("smartTaxPeopleSync"));
    m_peopleSync->setStyleSheet(QStringLiteral("color:#164B82;font-size:12px;"));
    m_peopleSync->setChecked(true);
    headerLayout->addWidget(m_peopleSync);
    headerLayout->addStretch(1);
    m_formLayout->addWidget(header);
    // The single person's deductions sit under its heading.
    if (auto deductions =
            m_inputForm->findChild<QWidget *>(QStringLiteral("smartTaxPeopleDeductions"), Qt::FindDirectChildrenOnly)) {
        m_formLayout->removeWidget(deductions);
        m_formLayout->addWidget(deductions);
    }
    PlacePeopleResultView();

    auto section = new QWidget(m_inputForm);
    section->setObjectName(QStringLiteral("smartTaxRecordSection"));
    auto layout = new QVBoxLayout(section);
    layout->setAlignment(Qt::AlignTop);
    layout->setContentsMargins(0, 9, 0, 0);
    layout->setSpacing(4);

    auto titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setSpacing(6);
    auto title = new QLabel(Text("多人领取收入的情况"), section);
    title->setObjectName(QStringLiteral("smartTaxPeopleTitle"));
    title->setFixedWidth(170);
    title->setStyleSheet(QStringLiteral("color:#164B82;font-size:16px;font-weight:600;padding-top:0;"));
    auto add = new QPushButton(Text("添加人员"), section);
    add->setObjectName(QStringLiteral("smartTaxAddRecord"));
    add->setFixedWidth(85);
    auto remove = new QPushButton(Text("清空人员"), section);
    remove->setObjectName(QStringLiteral("smartTaxRemoveRecord"));
    remove->setFixedWidth(95);
    titleRow->addWidget(title);
    titleRow->addWidget(add);
    titleRow->addSpacing(34);
    titleRow->addWidget(remove);
    titleRow->addStretch(1);
    layout->addLayout(titleRow);

    auto hintRow = new QWidget(section);
    hintRow->setFixedHeight(15);
    auto hintLayout = new QHBoxLayout(hintRow);
    hintLayout->setContentsMargins(0, 0, 0, 0);
    hintLayout->setSpacing(0);
    auto hint =
        new QLabel(Text("注意：双击某条记录可修改人员信息，右键可删除单条记录　最多允许添加5个人员信息"), hintRow);
    hint->setObjectName(QStringLiteral("smartTaxPeopleHint"));
    hint->setStyleSheet(QStringLiteral("color:#1768B3;font-size:12px;"));
    hint->setWordWrap(false);
    auto count = new QLabel(hintRow);
    count->setObjectName(QStringLiteral("smartTaxPeopleCount"));
    count->setStyleSheet(QStringLiteral("color:#164B82;font-size:12px;font-weight:600;"));
    count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    count->setWordWrap(false);
    count->setFixedWidth(110);
    hintLayout->addWidget(hint, 1);
    hintLayout->addWidget(count);
    layout->addWidget(hintRow);

    auto table = new PeopleRecordTable(section);
    m_recordTable = table;
    table->setObjectName(QStringLiteral("smartTaxRecords"));
    table->setFixedHeight(242);
    // A fixed height only: the section keeps to the top of the form.
    table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    table->horizontalHeader()->setMinimumSectionSize(40);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setStyleSheet(QStringLiteral("QTableWidget{font-size:14px;}QHeaderView::section{background:#DDEBFA;color:#"
                                        "164B82;font-size:13px;}"));
    table->setProperty("peopleUnitDecimals", m_currentUnit == 1 ? 6 : 2);
    table->verticalHeader()->setDefaultSectionSize(35);
    table->setHorizontalHeaderLabels({Text("月社保"), Text("月公积金"), Text("月附加扣除"), Text("人员名称"),
                                      Text("发月工资"), Text("发年终奖"), Text("缴个税金额"), Text("税负率"),
                                      Text("税后到手"), Text("单位支出"), Text("序号")});
    table->setColumnHidden(PeopleRecordTable::kNameColumn, true);
    table->horizontalHeader()->moveSection(PeopleRecordTable::kNumberColumn, 0);
    table->verticalHeader()->hide();
    table->setToolTip(Text("白色列填写扣除；浅蓝列显示测算结果。右键可编辑人员名称。"));
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    table->SetAddRowFunction([this] { AddRecord(); });
    layout->addWidget(table);

    auto pager = new QHBoxLayout;
    const RecordPager buttons = MakeRecordPager(section);
    TakeRecordPager(buttons);
    QPushButton *templateButton = buttons.templateButton;
    // Reached through the table's context menu on this page.
    templateButton->hide();
    m_importButton->hide();
    pager->addWidget(m_recordPrevious);
    pager->addWidget(m_recordPageLabel);
    pager->addWidget(m_recordNext);
    pager->addWidget(templateButton);
    pager->addWidget(m_importButton);
    pager->addStretch(1);
    layout->addLayout(pager);
    layout->addSpacing(8);
    m_formLayout->addWidget(section);

    connect(m_peopleSync, &QCheckBox::toggled, this, &SmartTaxWorkspace::TogglePeopleSyncSlot);
    connect(m_unitCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), table,
            [this] { UpdatePeopleUnitDecimals(); });
    connect(table, &QWidget::customContextMenuRequested, this, &SmartTaxWorkspace::ShowRecordMenuSlot);
    for (const char *key : kSyncedKeys) {
        if (auto line = qobject_cast<QLineEdit *>(m_fieldEditors.value(QLatin1String(key))))
            connect(line, &QLineEdit::textChanged, this, &SmartTaxWorkspace::ShowSyncedPeopleContributions);
    }
    connect(add, &QPushButton::clicked, this, &SmartTaxWorkspace::AddRecord);
    connect(remove, &QPushButton::clicked, this, &SmartTaxWorkspace::RemovePeopleSlot);
    connect(m_recordPrevious, &QPushButton::clicked, this, &SmartTaxWorkspace::PreviousRecordPage);
    connect(m_recordNext, &QPushButton::clicked, this, &SmartTaxWorkspace::NextRecordPage);
    connect(table, &QTableWidget::cellChanged, this, &SmartTaxWorkspace::Invalidate);
    ConnectRecordFileButtons(templateButton);
    AddRecord();
    SyncPeopleContributions();
}

void SmartTaxWorkspace::AddPeopleRecord()
{
    const SmartTaxScenario &scenario = CurrentScenario();
    if (m_recordTable->rowCount() >= RecordRowLimit(scenario.id))
        return;
    const bool wasBlocked = m_recordTable->blockSignals(true);
    const int row = m_recordTable->rowCount();
    m_recordTable->insertRow(row);
    for (int c = 0; c < scenario.extraFields.size() && c < PeopleRecordTable::kNameColumn; ++c) {
        const ScenarioField &column = scenario.extraFields.at(c);
        auto item = new QTableWidgetItem(smarttax::workspace::RecordCellDefaultText(column, m_currentUnit));
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_recordTable->setItem(row, c, item);
    }
    m_recordTable->setItem(row, PeopleRecordTable::kNameColumn, new QTableWidgetItem(QString()));
    for (int c = PeopleRecordTable::kFirstResultColumn; c <= PeopleRecordTable::kLastResultColumn; ++c)
        m_recordTable->setItem(row, c, ResultItem());
    auto number = new QTableWidgetItem(QString::number(row + 1));
    number->setFlags(kReadOnly);
    number->setTextAlignment(Qt::AlignCenter);
    m_recordTable->setItem(row, PeopleRecordTable::kNumberColumn, number);
    m_recordTable->blockSignals(wasBlocked);
    if (wasBlocked)
        return;   // a restore or an import is filling the table
    RefreshRecordPage();
    Invalidate();
}

void SmartTaxWorkspace::RenumberPeople()
{
    {
        const QSignalBlocker blocker(m_recordTable);
        for (int row = 0; row < m_recordTable->rowCount(); ++row)
            EnsureItem(m_recordTable, row, PeopleRecordTable::kNumberColumn)->setText(QString::number(row + 1));
    }
    if (QWidget *section = m_recordTable->parentWidget()) {
        if (auto count = section->findChild<QLabel *>(QStringLiteral("smartTaxPeopleCount")))
            count->setText(Text("当前人数：%1 人").arg(m_recordTable->rowCount()));
    }
}

void SmartTaxWorkspace::SyncPeopleContributions()
{
    if (m_unitConverting || !m_peopleSync || !m_peopleSync->isChecked() || !IsPeoplePage()
        || m_recordTable->rowCount() == 0)
        return;
    {
        const QSignalBlocker blocker(m_recordTable);
        for (int c = 0; c < 3; ++c) {
            auto line = qobject_cast<QLineEdit *>(m_fieldEditors.value(QLatin1String(kSyncedKeys[c])));
            if (!line)
                continue;
            const QString text = line->text().trimmed();
            QTableWidgetItem *item = EnsureItem(m_recordTable, 0, c);
            item->setText(text.isEmpty() ? QStringLiteral("0") : text);
            item->setFlags(kReadOnly);
        }
    }
    m_recordTable->viewport()->update();
}

void SmartTaxWorkspace::ShowSyncedPeopleContributions()
{
    SyncPeopleContributions();
}

void SmartTaxWorkspace::TogglePeopleSyncSlot(bool checked)
{
    if (!IsPeoplePage())
        return;
    if (checked) {
        const int rows = m_recordTable->rowCount();
        if (rows >= RecordRowLimit(m_currentId)) {
            const QSignalBlocker blocker(m_peopleSync);
            m_peopleSync->setChecked(false);
            m_statusLabel->setText(Text("最多 5 人；请先删除一人再启用同步。"));
            return;
        }
        AddRecord();
        {
            const QSignalBlocker blocker(m_recordTable);
            for (int row = rows - 1; row >= 0; --row) {
                for (int c = 0; c <= PeopleRecordTable::kNameColumn; ++c) {
                    const QTableWidgetItem *from = m_recordTable->item(row, c);
                    EnsureItem(m_recordTable, row + 1, c)->setText(from ? from->text() : QString());
                }
            }
            EnsureItem(m_recordTable, 0, PeopleRecordTable::kNameColumn)->setText(QString());
        }
        SyncPeopleContributions();
    } else if (m_recordTable->rowCount() > 0) {
        m_recordTable->removeRow(0);
    }
    RefreshRecordPage();
    Invalidate();
}

void SmartTaxWorkspace::RemovePeopleSlot()
{
    if (!IsPeoplePage())
        return;
    const bool synced = m_peopleSync && m_peopleSync->isChecked();
    {
        const QSignalBlocker blocker(m_recordTable);
        m_recordTable->setRowCount(synced ? qMin(1, m_recordTable->rowCount()) : 0);
    }
    // The synchronised person stays; it is made again should it be missing.
    if (synced && m_recordTable->rowCount() == 0)
        AddRecord();
    SyncPeopleContributions();
    RefreshRecordPage();
    Invalidate();
}

void SmartTaxWorkspace::ShowRecordMenuSlot(const QPoint &position)
{
    if (!IsPeoplePage())
        return;
    QPointer<QTableWidget> table = m_recordTable;
    const int row = table->rowAt(position.y());
    const bool synced = m_peopleSync && m_peopleSync->isChecked();
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("smartTaxPeopleMenu"));
    QAction *rename = menu.addAction(Text("编辑人员名称"));
    rename->setEnabled(row >= 0);
    QAction *remove = menu.addAction(Text("删除此人"));
    remove->setEnabled(row >= 0 && (!synced || row != 0));
    menu.addSeparator();
    QAction *saveTemplate = menu.addAction(Text("下载表格模板"));
    QAction *import = menu.addAction(Text("导入 Excel / CSV"));
    QAction *chosen = menu.exec(table->viewport()->mapToGlobal(position));
    // The page may have changed while the menu was open.
    if (!chosen || !table || table != m_recordTable)
        return;
    if (chosen == rename && row < table->rowCount()) {
        const QTableWidgetItem *name = table->item(row, PeopleRecordTable::kNameColumn);
        bool accepted = false;
        const QString text = QInputDialog::getText(this, Text("人员名称"), Text("名称（选填）"), QLineEdit::Normal,
                                                   name ? name->text() : QString(), &accepted);
        if (accepted && table && table == m_recordTable && row < table->rowCount())
            EnsureItem(table, row, PeopleRecordTable::kNameColumn)->setText(text);
    } else if (chosen == remove && row < table->rowCount()) {
        table->removeRow(row);
        RefreshRecordPage();
        Invalidate();
    } else if (chosen == saveTemplate) {
        if (auto button = table->parentWidget()->findChild<QPushButton *>(QStringLiteral("smartTaxTemplate")))
            button->click();
    } else if (chosen == import && m_importButton) {
        m_importButton->click();
    }
}

void SmartTaxWorkspace::UpdatePeopleUnitDecimals()
{
    if (!IsPeoplePage())
        return;
    // The unit in force: a refused switch puts the combo back without a signal.
    m_recordTable->setProperty("peopleUnitDecimals", m_currentUnit == 1 ? 6 : 2);
    m_recordTable->viewport()->update();
}

void SmartTaxWorkspace::ShowPeopleResults(const SmartTaxResult &result)
{
    if (!IsPeoplePage())
        return;
    const quint64 generation = m_resultGeneration;
    const bool immediate = qgetenv("QRX_REDUCE_MOTION") == "1";
    const auto current = [this, generation] { return m_resultGeneration == generation && IsPeoplePage(); };
    const auto plan = [this, immediate](int delay, const std::function<void()> &write) {
        if (immediate)
            write();
        else
            QTimer::singleShot(delay, this, write);
    };
    int person = 0;
    for (const QStringList &cells : LastTableRows(result.html)) {
        if (cells.size() != 10)
            continue;
        if (cells.first().trimmed() == Text("合计")) {
            plan(360, [this, current, cells] {
                if (current())
                    static_cast<PeopleRecordTable *>(m_recordTable)->SetSummaryTexts(cells);
            });
            continue;
        }
        const int r = person++;
        if (r >= m_recordTable->rowCount())
            continue;
        for (int c = PeopleRecordTable::kFirstResultColumn; c <= PeopleRecordTable::kLastResultColumn; ++c) {
            const QString text = cells.at(c);
            plan(40 + 150 * r + 25 * (c - PeopleRecordTable::kFirstResultColumn), [this, current, r, c, text] {
                if (!current() || r >= m_recordTable->rowCount())
                    return;
                const QSignalBlocker blocker(m_recordTable);
                if (QTableWidgetItem *item = m_recordTable->item(r, c))
                    item->setText(text);
            });
        }
    }
}

void SmartTaxWorkspace::ClearPeopleResults()
{
    if (!IsPeoplePage())
        return;
    const QSignalBlocker blocker(m_recordTable);
    static_cast<PeopleRecordTable *>(m_recordTable)->SetSummaryTexts({});
    for (int row = 0; row < m_recordTable->rowCount(); ++row) {
        for (int c = PeopleRecordTable::kFirstResultColumn; c <= PeopleRecordTable::kLastResultColumn; ++c) {
            if (QTableWidgetItem *item = m_recordTable->item(row, c))
                item->setText(QString());
        }
    }
}

void SmartTaxWorkspace::CapturePeopleState(const QString &scenarioId, QVariantMap &state) const
{
    if (scenarioId == QLatin1String("people-planning") && qobject_cast<PeopleRecordTable *>(m_recordTable)
        && m_peopleSync)
        state.insert(QStringLiteral("_peopleSync"), m_peopleSync->isChecked());
}

void SmartTaxWorkspace::ApplyPeopleSyncState(const QVariantMap &state)
{
    if (!IsPeoplePage() || !m_peopleSync || !state.contains(QStringLiteral("_peopleSync")))
        return;
    const QSignalBlocker blocker(m_peopleSync);
    m_peopleSync->setChecked(state.value(QStringLiteral("_peopleSync")).toBool());
}

void SmartTaxWorkspace::FinishPeopleRestore()
{
    if (!IsPeoplePage() || !m_peopleSync || !m_peopleSync->isChecked())
        return;
    if (m_recordTable->rowCount() == 0)
        AddRecord();
    SyncPeopleContributions();
}

// Imported people replace the table's rows, the first one included: the
// synchronisation stops so that no later form edit overwrites that person.
void SmartTaxWorkspace::KeepImportedPeople()
{
    if (!IsPeoplePage() || !m_peopleSync || !m_peopleSync->isChecked())
        return;
    const QSignalBlocker blocker(m_peopleSync);
    m_peopleSync->setChecked(false);
}
