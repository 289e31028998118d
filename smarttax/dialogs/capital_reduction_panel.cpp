/*
 * Drives the input page for a capital reduction estimate: the user enters a mode, a rate, a
 * retained profit and a list of shareholders, and a worker thread turns them into a result table
 * and an HTML sheet. Shareholder figures and names live in two parallel lists that must keep the
 * same order. A changed input drops the current result first and redraws the table second, because
 * the table shows either calculated rows or a preview built from the inputs. A generation counter
 * ties the parts together: calculations, imports and the edit dialog remember its value at the
 * start, and their outcome is discarded if it has moved since. Export works from the stored HTML,
 * so it is available only while a result is held.
 */
#include "smarttax/dialogs/capital_reduction_panel.h"

#include "smarttax/calculators/scenario_table.h"
#include "smarttax/engine/scenario_catalogue.h"
#include "smarttax/payroll/records/record_csv.h"
#include "smarttax/payroll/records/scenario_record_import.h"
#include "widgets/footer_reading.h"
#include "widgets/save_path_dialog.h"
#include "widgets/original_help_footer.h"
#include "widgets/dialog_start_folder.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

using smarttax::ScenarioField;
using smarttax::SmartTaxRequest;
using smarttax::SmartTaxResult;
using smarttax::SmartTaxScenario;

namespace {

// Selects the scenario in the catalogue, the row limit and the calculation request, so the three
// stay in step through this one constant.
const char kScenarioId[] = "capital-reduction";
// Default status text, shown by InvalidateResult when its caller passes an empty message.
const char kInputsUpdated[] = "输入已更新，请重新测算。";

// Upper bound on the number of shareholders. The add button, the edit dialog and
// ReplaceShareholders test against this same value, so typed and imported lists obey one limit.
int ShareholderLimit()
{
    return smarttax::RecordRowLimit(QString::fromLatin1(kScenarioId));
}

// Fixed two decimals without grouping separators, for example 1234.5 becomes 1234.50. Text written
// into an edit field this way can be read back by ParseNumberText, which would reject 1,234.50.
// Percentages in the table use it too.
QString Money(double value)
{
    return QString::number(value, 'f', 2);
}

// The calculation of one request, off the GUI thread.
class Calculation : public QThread
{
public:
    // Runs on the GUI thread and takes its own copy of the request, so later edits in the panel do
    // not reach a calculation already under way.
    Calculation(const SmartTaxRequest &request, QObject *parent) : QThread(parent), m_request(request) {}
    // Written by run() on the worker thread; the panel reads it after the finished signal, so no
    // lock is used.
    SmartTaxResult result;

protected:
    // Executes on the worker thread, so it must not touch widgets. It works from m_request and
    // leaves its answer in result.
    void run() override { result = smarttax::RunScenarioCalculation(m_request); }

private:
    SmartTaxRequest m_request;
};

// Reads a shareholder sheet off the GUI thread.
class Import : public QThread
{
public:
    // Path and scenario are copied in before the thread starts; the remaining members are outputs
    // that run() fills.
    Import(const QString &filePath, const SmartTaxScenario &importScenario, QObject *parent)
        : QThread(parent), path(filePath), scenario(importScenario)
    {
    }
    QString path;
    QString error;
    SmartTaxScenario scenario;
    // One map per shareholder, keyed by field name, in the form ReplaceShareholders expects. The
    // entries of names belong to the same positions.
    QList<QMap<QString, double>> records;
    QStringList names;
    // Stays false until the reader reports success. ImportFinished checks it before using records,
    // and shows error otherwise.
    bool ok = false;

protected:
    // Executes on the worker thread and writes to this object's own members, so the shareholder
    // list in the panel is untouched until ImportFinished hands the records over.
    void run() override { ok = smarttax::ImportScenarioRecords(path, scenario, &records, &names, &error); }
};

// The # selectors match object names set in the constructor and its helpers. Renaming a widget
// there without changing the selector here silently loses its styling.
const char kStyle[] =
    "QWidget#capitalReductionPanel {background:#FFFFFF;color:#163A5F;}"
    "QLabel, QRadioButton {font-size:13px;color:#163A5F;background:transparent;}"
    "QLabel#reductionTitle {font-size:18px;font-weight:700;color:#164B82;}"
    "QLabel#reductionSection {font-size:15px;font-weight:600;}"
    "QLabel#reductionNotice {color:#A32920;}"
    "QLabel#reductionHint {color:#176B35;}"
    "QLineEdit, QComboBox {background:#FFFFFF;color:#24313E;border:1px solid #BFC9D5;border-radius:4px;"
    "padding:3px 6px;font-size:13px;min-height:24px;}"
    "QLineEdit:focus, QComboBox:focus {border:1px solid #1F6FEB;}"
    "QLineEdit:disabled {background:#F3F5F7;color:#7B8590;}"
    "QPushButton {background:#FFFFFF;color:#185FAF;border:1px solid #9EC3E8;border-radius:4px;padding:4px 14px;"
    "font-size:13px;min-height:25px;}"
    "QPushButton:hover {background:#E8F1FF;}"
    "QPushButton:pressed {background:#C9DEFF;}"
    "QPushButton:focus {border:2px solid #1F6FEB;}"
    "QPushButton:disabled {background:#F3F5F7;color:#7B8590;border-color:#D6DCE3;}"
    "QPushButton#reductionCalculate, QPushButton#reductionExport {background:#1F6FEB;color:white;"
    "border-color:#1F6FEB;}"
    "QPushButton#reductionCalculate:disabled, QPushButton#reductionExport:disabled {background:#E1E5EA;"
    "color:#596572;border-color:#D6DCE3;}"
    "QPushButton#reductionFooter {border:0;background:transparent;font-weight:600;text-decoration:underline;"
    "padding:2px;font-size:13px;}"
    "QPushButton#reductionFooter:disabled {color:#65717F;}"
    "QTableWidget {background:#F7FBFF;alternate-background-color:#EDF4FB;color:#163A5F;border:1px solid #C7D9EE;"
    "gridline-color:#C7D9EE;selection-background-color:#DDEBFA;selection-color:#163A5F;font-size:13px;}"
    "QHeaderView::section {background:#164B82;color:white;border:0;border-right:1px solid #C7D9EE;"
    "padding:4px 2px;font-size:13px;font-weight:600;}";

} // namespace

double ParseNumberText(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : std::numeric_limits<double>::quiet_NaN();
}

// Returns a copy of the catalogue entry, or a default-constructed scenario when the id is not
// found. Callers get no separate failure signal.
SmartTaxScenario FindCapitalReductionScenario()
{
    for (const SmartTaxScenario &scenario : smarttax::BuildScenarioCatalogue()) {
        if (scenario.id == QLatin1String(kScenarioId))
            return scenario;
    }
    return SmartTaxScenario();
}

namespace {

// Appends the button at the end of the layout, so the order of calls is the order on screen. The
// panel is the parent and owns the button.
QPushButton *MakePanelButton(QWidget *panel, const QString &text, const QString &objectName, QBoxLayout *layout)
{
    auto *button = new QPushButton(text, panel);
    button->setObjectName(objectName);
    button->setCursor(Qt::PointingHandCursor);
    layout->addWidget(button);
    return button;
}

// The object name lets the style sheet address the label. A null objectName leaves the label
// unnamed, with the general label style.
QLabel *NamedLabel(const QString &text, const char *objectName, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    if (objectName)
        label->setObjectName(QString::fromLatin1(objectName));
    return label;
}

} // namespace

CapitalReductionPanel::CapitalReductionPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("capitalReductionPanel"));
    // Ignoring the vertical size hint lets the surrounding layout decide the height, so a long
    // shareholder list does not push the window taller.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    // A QWidget subclass does not paint a style sheet background by itself; this attribute turns
    // that on for the panel.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QString::fromUtf8(kStyle));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 8);
    layout->setSpacing(8);

    auto *titleRow = new QHBoxLayout;
    titleRow->addStretch();
    titleRow->addWidget(NamedLabel(QStringLiteral("录入各股东投资信息以及减资方式，测算需要缴纳的税费"), "reductionTitle", this));
    titleRow->addStretch();
    layout->addLayout(titleRow);

    auto *modeRow = new QHBoxLayout;
    modeRow->setSpacing(8);
    modeRow->addWidget(new QLabel(QStringLiteral("减资方式"), this));
    equalRadio = new QRadioButton(QStringLiteral("等比例减资，即所有股东按同等比例减资"), this);
    equalRadio->setObjectName(QStringLiteral("reductionEqual"));
    // Checked before the signals are connected further down, so setting the starting values
    // triggers no recalculation of the table. ResetToInitialState repeats these defaults and must
    // be changed along with them.
    equalRadio->setChecked(true);
    modeRow->addWidget(equalRadio);
    modeRow->addWidget(new QLabel(QStringLiteral("减资比例"), this));
    rateEdit = new QLineEdit(QStringLiteral("20"), this);
    rateEdit->setObjectName(QStringLiteral("reductionRate"));
    rateEdit->setAccessibleName(QStringLiteral("统一减资比例，百分比"));
    rateEdit->setFixedWidth(72);
    modeRow->addWidget(rateEdit);
    modeRow->addWidget(new QLabel(QStringLiteral("%"), this));
    modeRow->addWidget(NamedLabel(QStringLiteral("注意：减资金额根据填写的减资比例自动计算"), "reductionNotice", this));
    modeRow->addStretch();
    layout->addLayout(modeRow);
    unequalRadio = new QRadioButton(QStringLiteral("不等比例减资，不同股东减资比例不相同，或只有一部分股东减资"), this);
    unequalRadio->setObjectName(QStringLiteral("reductionUnequal"));
    layout->addWidget(unequalRadio);

    auto *profitRow = new QHBoxLayout;
    profitRow->addWidget(new QLabel(QStringLiteral("账面未分配利润"), this));
    retainedProfitEdit = new QLineEdit(QStringLiteral("100000.00"), this);
    retainedProfitEdit->setObjectName(QStringLiteral("reductionRetainedProfit"));
    retainedProfitEdit->setAccessibleName(QStringLiteral("账面未分配利润，元"));
    retainedProfitEdit->setFixedWidth(170);
    profitRow->addWidget(retainedProfitEdit);
    profitRow->addWidget(new QLabel(QStringLiteral("元"), this));
    profitRow->addStretch();
    layout->addLayout(profitRow);

    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    layout->addWidget(line);

    auto *sectionRow = new QHBoxLayout;
    sectionRow->addWidget(NamedLabel(QStringLiteral("请录入减资前各股东投资状况信息"), "reductionSection", this));
    addButton = MakePanelButton(this, QStringLiteral("新增股东"), QStringLiteral("reductionAdd"), sectionRow);
    clearInputsButton = MakePanelButton(this, QStringLiteral("清空股东"), QStringLiteral("reductionClearInputs"), sectionRow);
    importButton = MakePanelButton(this, QStringLiteral("导入 / 模板"), QStringLiteral("reductionImportMenu"), sectionRow);
    sectionRow->addStretch();
    layout->addLayout(sectionRow);

    auto *hintRow = new QHBoxLayout;
    hintRow->addWidget(NamedLabel(QStringLiteral("注意：双击某条记录可修改股东信息，右键可删除单条记录"), "reductionHint", this));
    hintRow->addStretch();
    countLabel = NamedLabel(QString(), "reductionCount", this);
    hintRow->addWidget(countLabel);
    layout->addLayout(hintRow);

    table = new QTableWidget(this);
    table->setObjectName(QStringLiteral("reductionTable"));
    // The count of ten recurs in the header text, in the row lists built by RefreshTable and in
    // the widths of FitColumns; a new column has to be added in all of them.
    table->setColumnCount(10);
    table->setHorizontalHeaderLabels(QStringLiteral("序号|身份|名称|投资金额|持股比例|实缴金额|实缴比例|减资金额|到手金额|测算结果")
                                         .split(QLatin1Char('|')));
    table->setAccessibleName(QStringLiteral("各股东投资及减资测算明细，金额单位元，双击编辑"));
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->horizontalHeader()->setMinimumSectionSize(24);
    // Cells cannot be edited in place. Changes go through the dialog, which checks ranges and the
    // relations between amounts before anything is stored.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setWordWrap(true);
    table->setTextElideMode(Qt::ElideNone);
    table->setAlternatingRowColors(true);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    // Stretch 1 gives the table the spare height, so the rows above and below keep their natural
    // size and the table scrolls.
    layout->addWidget(table, 1);

    auto *actionRow = new QHBoxLayout;
    actionRow->setSpacing(48);
    actionRow->addStretch();
    calculateButton = MakePanelButton(this, QStringLiteral("开始测算"), QStringLiteral("reductionCalculate"), actionRow);
    exportButton = MakePanelButton(this, QStringLiteral("导出测算结果"), QStringLiteral("reductionExport"), actionRow);
    QPushButton *clearResult =
        MakePanelButton(this, QStringLiteral("清空测算结果"), QStringLiteral("reductionClearResult"), actionRow);
    for (QPushButton *button : {calculateButton, exportButton, clearResult})
        button->setFixedWidth(150);
    actionRow->addStretch();
    layout->addLayout(actionRow);

    auto *footer = new FooterReading::Row;
    static const char *const links[][2] = {{"个人股东减资要缴哪些税", "grjzjs"}, {"法人股东减资要缴哪些税", "qyjzjs"},
        {"不能减资的6种情况", "bnjz"}, {"查看减资流程", "jzlc"}};
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            footer->addStretch();
        QPushButton *link = MakePanelButton(this, QString::fromUtf8(links[i][0]), QStringLiteral("reductionFooter"), footer);
        // The four links share one object name for styling, so this index is what tells them
        // apart.
        link->setProperty("reductionLink", i);
        AddFooterReadingLink(link, QString::fromLatin1(links[i][1]));
    }
    layout->addLayout(footer);
    statusLabel = NamedLabel(QString(), "reductionStatus", this);
    statusLabel->setWordWrap(true);
    layout->addWidget(statusLabel);

    // Connecting one radio button is enough: both have the same parent and are mutually exclusive,
    // so choosing the other one toggles this one off. The common rate has no meaning in unequal
    // mode, hence the disabled field.
    connect(equalRadio, &QRadioButton::toggled, this, [this](bool checked) {
        rateEdit->setEnabled(checked);
        InvalidateResult(QString());
        RefreshTable();
    });
    for (QLineEdit *edit : {rateEdit, retainedProfitEdit}) {
        connect(edit, &QLineEdit::textChanged, this, [this] {
            InvalidateResult(QString());
            RefreshTable();
        });
    }
    // -1 stands for a new shareholder; an index from 0 upwards edits that entry.
    connect(addButton, &QPushButton::clicked, this, [this] { EditShareholder(-1); });
    connect(clearInputsButton, &QPushButton::clicked, this, &CapitalReductionPanel::ClearShareholders);
    connect(clearResult, &QPushButton::clicked, this, &CapitalReductionPanel::ClearResult);
    connect(table, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        // The total row sits at index shareholders.size(), just past the last shareholder, and
        // must not open the editor.
        if (row < shareholders.size())
            EditShareholder(row);
    });
    connect(table, &QTableWidget::customContextMenuRequested, this, &CapitalReductionPanel::ShowTableMenu);
    connect(calculateButton, &QPushButton::clicked, this, &CapitalReductionPanel::StartCalculation);
    connect(importButton, &QPushButton::clicked, this, &CapitalReductionPanel::ShowImportMenu);
    connect(exportButton, &QPushButton::clicked, this, &CapitalReductionPanel::ExportWithDialog);

    // Brings the status text, button states and table into line with the empty list. The table
    // always has at least its total row after this.
    InvalidateResult(QString());
    RefreshTable();
}

CapitalReductionPanel::~CapitalReductionPanel()
{
    // The threads are children of the panel, and destroying a QThread that is still running aborts
    // the program. Disconnecting first keeps the finished handlers from being called on a
    // half-destroyed panel; wait() then blocks until the worker has returned.
    for (QThread *thread : {calculationThread, importThread}) {
        if (thread) {
            disconnect(thread, nullptr, this, nullptr);
            thread->wait();
        }
    }
}

// Drops the result and everything derived from it. It does not redraw the table, so each caller
// follows it with RefreshTable; in the reverse order the table would still be filled from the old
// result.
void CapitalReductionPanel::InvalidateResult(const QString &message)
{
    // Makes running calculations, imports and an open edit dialog stale, since they compare this
    // number with the one they noted at the start.
    ++generation;
    result = SmartTaxResult();
    resultHtml.clear();
    statusLabel->setText(message.isEmpty() ? QString::fromUtf8(kInputsUpdated) : message);
    UpdateButtons();
    emit ResultChanged();
}

// Recomputes the button states from the current data, so it can be called repeatedly. Clearing
// stays possible during a running job, because it moves the generation and the late reply is then
// ignored.
void CapitalReductionPanel::UpdateButtons()
{
    const bool busy = IsBusy();
    addButton->setEnabled(!busy && shareholders.size() < ShareholderLimit());
    clearInputsButton->setEnabled(!shareholders.isEmpty());
    calculateButton->setEnabled(!busy);
    importButton->setEnabled(!busy);
    exportButton->setEnabled(!resultHtml.isEmpty());
}

// Rebuilds all rows from scratch, either from the finished result or as a preview of the inputs.
// Selection and scroll position are saved and put back, so that typing in a field above does not
// make the list jump.
void CapitalReductionPanel::RefreshTable()
{
    // Blocks a nested call, which would replace items while the outer call is still filling them.
    if (refreshing)
        return;
    refreshing = true;
    const int scroll = table->verticalScrollBar()->value();
    const int currentRow = table->currentRow();
    // Suppresses painting while the rows are half built; it is switched on again once sizes and
    // scroll position are set.
    table->setUpdatesEnabled(false);
    const int count = shareholders.size();
    // One extra row for the totals, so an empty list still shows a total row.
    table->setRowCount(count + 1);

    QList<QStringList> rows;
    if (result.ok) {
        rows = result.table;
    } else {
        double totalInvestment = 0;
        double totalPaid = 0;
        double totalReceived = 0;
        double totalReduction = 0;
        // Totals need their own pass because each row below shows its share of the whole.
        for (const auto &holder : shareholders) {
            totalInvestment += holder.value(QStringLiteral("investment"), 0.0);
            totalPaid += holder.value(QStringLiteral("paid"), 0.0);
        }
        const bool equal = equalRadio->isChecked();
        // NaN when the rate text is not a number. In equal mode it carries into each reduction,
        // which is then left blank below.
        const double rate = ParseNumberText(rateEdit->text());
        for (int i = 0; i < count; ++i) {
            const auto &holder = shareholders.at(i);
            const double investment = holder.value(QStringLiteral("investment"), 0.0);
            const double paid = holder.value(QStringLiteral("paid"), 0.0);
            const double received = holder.value(QStringLiteral("received"), 0.0);
            // In equal mode the common rate overrides the stored reduction: 600000 invested at 20
            // percent gives 120000.00. In unequal mode the stored amount is shown as entered.
            const double reduction = equal ? investment * rate / 100 : holder.value(QStringLiteral("reduction"), 0.0);
            QString reductionText;
            // A NaN is kept out of the sum, since adding it once would turn the whole total into
            // NaN.
            if (std::isfinite(reduction)) {
                reductionText = Money(reduction);
                totalReduction += reduction;
            }
            totalReceived += received;
            const auto it = holder.constFind(QStringLiteral("ownerType"));
            // The shares are relative to the column total: 300000 out of 400000 shows as 75.00%.
            // With a total of zero the text is 0%, which avoids a division by zero. The last cell
            // is empty because there is no calculated explanation yet.
            rows.append({QString::number(i + 1),
                it != holder.constEnd() && it.value() != 0 ? QStringLiteral("公司") : QStringLiteral("个人"),
                names.value(i), Money(investment),
                totalInvestment > 0 ? Money(investment / totalInvestment * 100) + QLatin1Char('%') : QStringLiteral("0%"),
                Money(paid), totalPaid > 0 ? Money(paid / totalPaid * 100) + QLatin1Char('%') : QStringLiteral("0%"),
                reductionText, Money(received), QString()});
        }
        rows.append({QStringLiteral("合计"), QString(), QString(), Money(totalInvestment),
            totalInvestment > 0 ? QStringLiteral("100%") : QStringLiteral("0%"), Money(totalPaid),
            totalPaid > 0 ? QStringLiteral("100%") : QStringLiteral("0%"), Money(totalReduction), Money(totalReceived),
            QString()});
    }

    for (int row = 0; row <= count; ++row) {
        // value() yields an empty list or string when the result has fewer rows or cells than the
        // table, so the gaps become blank cells instead of an out-of-range access.
        const QStringList cells = rows.value(row);
        for (int column = 0; column < 10; ++column) {
            QString text = cells.value(column);
            if (row == count && column == 0)
                text = QStringLiteral("合计");
            auto *item = new QTableWidgetItem(text);
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            item->setTextAlignment(column == 9 ? int(Qt::AlignLeft | Qt::AlignTop) : int(Qt::AlignCenter));
            if (row == count) {
                item->setBackground(QColor(QStringLiteral("#DDEBFA")));
                QFont bold = item->font();
                bold.setWeight(75);
                item->setFont(bold);
            }
            // The table takes ownership of the new item and deletes the one it replaces.
            table->setItem(row, column, item);
        }
    }
    // The total row is left out, so it is not selected again after a rebuild.
    if (currentRow >= 0 && currentRow < count)
        table->selectRow(currentRow);
    countLabel->setText(QStringLiteral("当前股东数量：%1 个").arg(count));
    // Row heights have to be settled before the scroll position is restored, because the scroll
    // bar clamps the value to its current range.
    FitColumns();
    table->verticalScrollBar()->setValue(scroll);
    table->setUpdatesEnabled(true);
    refreshing = false;
    UpdateButtons();
    // Runs once more after control returns to the event loop, when a scroll bar that appeared or
    // vanished has changed the viewport width. With the panel as context, the call is dropped if
    // the panel is gone by then.
    QTimer::singleShot(0, this, &CapitalReductionPanel::FitColumns);
}

// Gives the first nine columns fixed widths and the explanation column what is left. Heights come
// after widths, since wrapped text needs more lines in a narrow column.
void CapitalReductionPanel::FitColumns()
{
    if (!table)
        return;
    static const int widths[] = {36, 50, 82, 102, 72, 102, 72, 102, 102};
    for (int column = 0; column < 9; ++column)
        table->setColumnWidth(column, widths[column]);
    // 720 is the sum of the nine widths above. A viewport 1000 wide leaves 280; below 840 the
    // column stays at 120 and the table is wider than its viewport. Changing a width means
    // changing this number.
    table->setColumnWidth(9, qMax(120, table->viewport()->width() - 720));
    table->resizeRowsToContents();
    // Adds 6 pixels of air with a floor of 34: a content height of 30 becomes 36, one of 25
    // becomes 34. The extra does not pile up over repeated calls because resizeRowsToContents
    // resets the heights first.
    for (int row = 0; row < table->rowCount(); ++row)
        table->setRowHeight(row, qMax(34, table->rowHeight(row) + 6));
}

// No is the default button, so pressing Enter by reflex does not confirm a deletion. Closing the
// box also counts as no.
bool CapitalReductionPanel::AskYesNo(const QString &title, const QString &text)
{
    return QMessageBox::question(this, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

// Replaces the whole list or nothing. It refuses more records than the limit, or a name list whose
// length differs from the records, and keeps the old input. An empty name list is allowed and
// filled up: three records without names get three empty names.
void CapitalReductionPanel::ReplaceShareholders(const QList<QMap<QString, double>> &records, const QStringList &newNames)
{
    if (records.size() > ShareholderLimit() || (!newNames.isEmpty() && newNames.size() != records.size())) {
        statusLabel->setText(QStringLiteral("股东记录数量不符合原模型要求；原输入已保留。"));
        return;
    }
    shareholders = records;
    names = newNames;
    while (names.size() < shareholders.size())
        names.append(QString());
    InvalidateResult(QString());
    RefreshTable();
}

void CapitalReductionPanel::ClearShareholders()
{
    // Nothing to clear, so no question is asked and an existing status text remains.
    if (shareholders.isEmpty())
        return;
    if (AskYesNo(QStringLiteral("清空股东"), QStringLiteral("清空全部股东及测算结果？减资方式与未分配利润保留。")))
        ReplaceShareholders({}, {});
}

// The index is zero-based, while the question shows it plus one to match the first table column.
void CapitalReductionPanel::DeleteShareholder(int index)
{
    if (IsBusy() || index < 0 || index >= shareholders.size())
        return;
    if (!AskYesNo(QStringLiteral("删除股东"), QStringLiteral("删除第 %1 位股东及其测算结果？").arg(index + 1)))
        return;
    shareholders.removeAt(index);
    // Removes the name at the same position, otherwise each later shareholder would take over the
    // name of the one before.
    if (index < names.size())
        names.removeAt(index);
    InvalidateResult(QString());
    RefreshTable();
}

// Reads the dialog built by EditShareholder through object names, so the names must agree in both
// places. It stops at the first bad field, shows the reason and puts the focus there. On a false
// return values may be partly filled and is not meant to be used.
bool CapitalReductionPanel::CheckShareholderInput(QDialog *dialog, QMap<QString, double> &values)
{
    auto *error = dialog->findChild<QLabel *>(QStringLiteral("reductionDialogError"));
    values.clear();
    // Stored as the combo box index: 0 is an individual, 1 a company. RefreshTable reads any
    // nonzero value as a company.
    values.insert(QStringLiteral("ownerType"),
        dialog->findChild<QComboBox *>(QStringLiteral("reductionOwnerType"))->currentIndex());
    // The catalogue supplies the fields and their limits. Both limits are inclusive, and a field
    // without a matching editor counts as invalid.
    for (const ScenarioField &column : FindCapitalReductionScenario().extraFields) {
        if (column.key == QLatin1String("ownerType"))
            continue;
        auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("reductionOwner_") + column.key);
        const double value = field ? ParseNumberText(field->text()) : std::numeric_limits<double>::quiet_NaN();
        if (!std::isfinite(value) || value < column.minimum || value > column.maximum) {
            error->setText(QStringLiteral("请填写有效的%1（%2 至 %3元）。")
                               .arg(column.label)
                               .arg(column.minimum, 0, 'g', 12)
                               .arg(column.maximum, 0, 'g', 12));
            if (field)
                field->setFocus();
            return false;
        }
        values.insert(column.key, value);
    }
    const double investment = values.value(QStringLiteral("investment"));
    // Equality passes: with 100000 invested, a reduction of 100000.00 is accepted and 100000.01 is
    // not. In equal mode a rate above 100 fails here for any positive investment, for example 1000
    // at 120 percent gives 1200.
    if (values.value(QStringLiteral("paid")) > investment || values.value(QStringLiteral("reduction")) > investment) {
        error->setText(QStringLiteral("实缴金额和减资金额不能超过投资金额。"));
        return false;
    }
    return true;
}

// Opens a modal dialog for a new shareholder (negative index) or an existing one, and stores the
// values after OK. The event loop keeps running in the meantime, so the panel can change under the
// open dialog; the generation check at the end deals with that.
void CapitalReductionPanel::EditShareholder(int index)
{
    if (IsBusy() || shareholderDialog || index >= shareholders.size())
        return;
    const bool adding = index < 0;
    if (adding && shareholders.size() >= ShareholderLimit())
        return;

    auto *dialog = new QDialog(this);
    // Lets SetPageActive close the dialog when the page is left, and blocks a second dialog while
    // this one is open.
    shareholderDialog = dialog;
    dialog->setObjectName(QStringLiteral("reductionShareholderDialog"));
    dialog->setWindowTitle(adding ? QStringLiteral("新增股东") : QStringLiteral("修改股东"));
    dialog->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    dialog->setMinimumWidth(420);
    auto *layout = new QVBoxLayout(dialog);
    auto *form = new QFormLayout;
    layout->addLayout(form);
    auto *ownerType = new QComboBox(dialog);
    ownerType->setObjectName(QStringLiteral("reductionOwnerType"));
    ownerType->addItems({QStringLiteral("个人"), QStringLiteral("公司")});
    form->addRow(QStringLiteral("股东身份"), ownerType);
    auto *name = new QLineEdit(dialog);
    name->setObjectName(QStringLiteral("reductionOwnerName"));
    name->setMaxLength(100);
    form->addRow(QStringLiteral("股东名称（选填）"), name);

    const SmartTaxScenario scenario = FindCapitalReductionScenario();
    static const char *const amounts[][2] = {{"investment", "投资金额（元）"}, {"paid", "实缴金额（元）"},
        {"reduction", "减资金额（元）"}, {"received", "到手金额（元）"}};
    QMap<QString, QLineEdit *> fields;
    for (const auto &amount : amounts) {
        const QString key = QString::fromLatin1(amount[0]);
        auto *edit = new QLineEdit(dialog);
        edit->setObjectName(QStringLiteral("reductionOwner_") + key);
        edit->setAccessibleName(QString::fromUtf8(amount[1]));
        double initial = 0;
        if (adding) {
            // A new shareholder starts with the catalogue default for optional columns and with
            // 0.00 for the others.
            for (const ScenarioField &column : scenario.extraFields) {
                if (column.key == key && column.optional)
                    initial = column.defaultValue;
            }
        } else {
            initial = shareholders.at(index).value(key, 0.0);
        }
        edit->setText(Money(initial));
        form->addRow(QString::fromUtf8(amount[1]), edit);
        fields.insert(key, edit);
    }
    if (!adding) {
        ownerType->setCurrentIndex(int(shareholders.at(index).value(QStringLiteral("ownerType"), 0.0)));
        name->setText(names.value(index));
    }
    QLineEdit *reduction = fields.value(QStringLiteral("reduction"));
    if (equalRadio->isChecked()) {
        // In equal mode the amount follows from the investment and the common rate, so it is shown
        // but not typed. With an unreadable rate or investment the field is emptied, and
        // CheckShareholderInput then refuses it.
        reduction->setReadOnly(true);
        reduction->setToolTip(QStringLiteral("等比例减资按统一比例自动计算"));
        QLineEdit *investment = fields.value(QStringLiteral("investment"));
        const auto fillEqualReduction = [this, investment, reduction] {
            const double value = ParseNumberText(investment->text()) * ParseNumberText(rateEdit->text()) / 100;
            reduction->setText(std::isfinite(value) ? Money(value) : QString());
        };
        // Called once by hand because textChanged does not fire for the text already in the field.
        fillEqualReduction();
        connect(investment, &QLineEdit::textChanged, dialog, fillEqualReduction);
    }

    auto *error = new QLabel(dialog);
    error->setObjectName(QStringLiteral("reductionDialogError"));
    error->setWordWrap(true);
    layout->addWidget(error);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    layout->addWidget(buttons);
    QMap<QString, double> values;
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // Captures values by reference. That holds because exec() does not return until the dialog is
    // closed, so the local variable outlives each call of this handler. A failed check leaves the
    // dialog open.
    connect(buttons, &QDialogButtonBox::accepted, dialog, [this, dialog, &values] {
        if (CheckShareholderInput(dialog, values))
            dialog->accept();
    });

    const quint64 startGeneration = generation;
    const int outcome = dialog->exec();
    // The name is read before the dialog is deleted, since the edit field goes with it.
    const QString nameText = name->text();
    shareholderDialog = nullptr;
    delete dialog;
    // Drops the entry if the user cancelled, the page was left, or an input changed while the
    // dialog was open. In the last case index might no longer point to the same shareholder.
    if (outcome != QDialog::Accepted || generation != startGeneration || !pageActive)
        return;
    if (adding) {
        shareholders.append(values);
        // Pads up to one less than the new size, so the name lands beside its record: with three
        // records and one name, one empty entry is added and the new name becomes the third.
        while (names.size() < shareholders.size() - 1)
            names.append(QString());
        names.append(nameText);
    } else {
        shareholders[index] = values;
        while (names.size() <= index)
            names.append(QString());
        names[index] = nameText;
    }
    InvalidateResult(QString());
    RefreshTable();
}

// The position is in viewport coordinates, which is what rowAt expects and why the menu is mapped
// through the viewport. A click below the rows gives -1, and the total row is excluded as well; in
// both cases the menu opens with its entries disabled.
void CapitalReductionPanel::ShowTableMenu(const QPoint &position)
{
    const int row = table->rowAt(position.y());
    const bool shareholderRow = row >= 0 && row < shareholders.size();
    table->clearSelection();
    if (shareholderRow)
        table->setCurrentCell(row, 0);
    else
        table->setCurrentItem(nullptr);
    QMenu menu(this);
    QAction *edit = menu.addAction(QStringLiteral("修改股东"));
    QAction *remove = menu.addAction(QStringLiteral("删除股东"));
    edit->setEnabled(shareholderRow && !IsBusy());
    remove->setEnabled(shareholderRow && !IsBusy());
    QAction *chosen = menu.exec(table->viewport()->mapToGlobal(position));
    // Dismissing the menu returns null, which matches neither action. The called methods test the
    // index and busy state again, as time has passed while the menu was open.
    if (chosen == edit)
        EditShareholder(row);
    else if (chosen == remove)
        DeleteShareholder(row);
}

// Asks for confirmation only if something differs from the starting state. The comparison is on
// the text, so a rate typed as 20.0 counts as changed.
void CapitalReductionPanel::ResetToInitialState()
{
    const bool initial = shareholders.isEmpty() && equalRadio->isChecked() && rateEdit->text() == QLatin1String("20")
        && retainedProfitEdit->text() == QLatin1String("100000.00") && resultHtml.isEmpty();
    if (!initial
        && !AskYesNo(QStringLiteral("重置企业减资"), QStringLiteral("恢复减资方式、比例、未分配利润和全部股东的初始状态？")))
        return;
    {
        // Without the blockers each assignment would run its change handler and rebuild the table
        // several times over.
        const QSignalBlocker equal(equalRadio);
        const QSignalBlocker unequal(unequalRadio);
        const QSignalBlocker rate(rateEdit);
        const QSignalBlocker profit(retainedProfitEdit);
        equalRadio->setChecked(true);
        rateEdit->setText(QStringLiteral("20"));
        retainedProfitEdit->setText(QStringLiteral("100000.00"));
    }
    // The toggled handler normally does this, but its signal was blocked above; after unequal mode
    // the field would otherwise stay disabled.
    rateEdit->setEnabled(true);
    ReplaceShareholders({}, {});
    // Comes after ReplaceShareholders, which sets the default status text, so that the reset
    // message is the one that remains.
    InvalidateResult(QStringLiteral("已恢复本页初始状态。"));
    RefreshTable();
}

void CapitalReductionPanel::ClearResult()
{
    InvalidateResult(QString());
    // An empty message makes InvalidateResult show the default text about changed inputs, so the
    // label is cleared afterwards.
    statusLabel->clear();
    RefreshTable();
}

// Switches the page on or off; repeated calls with the same state do nothing. Leaving the page
// closes the edit dialog and drops the result but keeps the shareholder inputs. While inactive, no
// calculation or import can be started.
void CapitalReductionPanel::SetPageActive(bool active)
{
    if (active == pageActive)
        return;
    // Counted in both directions, so work begun before a switch is still recognised as stale if
    // the page is active again when it ends.
    ++generation;
    pageActive = active;
    if (active)
        return;
    // Ends the exec() loop in EditShareholder with a rejected outcome, so the half-entered values
    // are not stored.
    if (shareholderDialog)
        shareholderDialog->reject();
    InvalidateResult(IsBusy() ? QStringLiteral("已离开页面，本次未完成请求的回复不会覆盖输入。")
                              : QStringLiteral("股东输入已保留，请重新测算。"));
    RefreshTable();
}

void CapitalReductionPanel::hideEvent(QHideEvent *event)
{
    SetPageActive(false);
    QWidget::hideEvent(event);
}

void CapitalReductionPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    FitColumns();
}

// Collects the current inputs into a self-contained request that the worker can use without
// reaching back to the panel.
SmartTaxRequest CapitalReductionPanel::BuildRequest() const
{
    SmartTaxRequest request;
    request.scenarioId = QString::fromLatin1(kScenarioId);
    request.unit = 0;
    const bool equal = equalRadio->isChecked();
    request.values.insert(QStringLiteral("reductionMode"), equal ? 0 : 1);
    // The rate field keeps its text while disabled, so unequal mode sends 0 instead of a leftover
    // rate.
    request.values.insert(QStringLiteral("reductionRate"), equal ? ParseNumberText(rateEdit->text()) : 0.0);
    request.values.insert(QStringLiteral("retainedProfit"), ParseNumberText(retainedProfitEdit->text()));
    request.records = shareholders;
    request.recordNames = names;
    return request;
}

// Returns true when the calculation has been started, not when it has succeeded; the outcome
// arrives in CalculationFinished. It refuses while another job runs or the page is inactive.
bool CapitalReductionPanel::StartCalculation()
{
    if (IsBusy() || !pageActive)
        return false;
    InvalidateResult(QStringLiteral("正在测算…"));
    RefreshTable();
    // Taken after InvalidateResult, which raises the counter. Noted earlier, the value would
    // already be outdated and each reply would be thrown away.
    const quint64 startGeneration = generation;
    auto *thread = new Calculation(BuildRequest(), this);
    calculationThread = thread;
    // InvalidateResult set the buttons before the thread pointer was stored, so they are evaluated
    // again now.
    UpdateButtons();
    connect(thread, &QThread::finished, this, [this, thread, startGeneration] {
        CalculationFinished(thread, startGeneration);
    });
    thread->start(QThread::InheritPriority);
    return true;
}

// Runs on the GUI thread. It releases the job first and only then decides about the reply, so the
// panel becomes usable again even if the reply is stale.
void CapitalReductionPanel::CalculationFinished(QThread *thread, quint64 startGeneration)
{
    calculationThread = nullptr;
    // Deletion is deferred to the event loop, which is why the thread's result can still be read
    // further down.
    thread->deleteLater();
    UpdateButtons();
    if (generation != startGeneration || !pageActive)
        return;
    // The cast is valid because the handler connected in StartCalculation passes a Calculation.
    const SmartTaxResult reply = static_cast<Calculation *>(thread)->result;
    if (reply.ok) {
        result = reply;
        // An installed composer builds the sheet from the result; without one the HTML delivered
        // by the calculation is used. This text is what gets exported, and its being non-empty
        // enables the export button.
        resultHtml = sheetComposer ? sheetComposer(result) : result.html;
        statusLabel->setText(QStringLiteral("测算完成；逐股东说明已完整显示，列表可滚动查看。"));
        RefreshTable();
        UpdateButtons();
        emit ResultChanged();
        return;
    }
    // A failed calculation leaves no result behind; the inputs stay and its message goes to the
    // status line.
    InvalidateResult(reply.message);
    RefreshTable();
}

// Picks the format from the file suffix: csv in any letter case gives CSV, anything else gives
// HTML. The error pointer may be null. Returns false without creating a file when there is no
// result.
bool CapitalReductionPanel::ExportResult(const QString &path, QString *error) const
{
    if (resultHtml.isEmpty()) {
        if (error)
            *error = QStringLiteral("当前没有可导出的有效测算结果。");
        return false;
    }
    QByteArray bytes;
    if (QFileInfo(path).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0)
        bytes = smarttax::HtmlTablesToCsv(resultHtml).replace("\xE2\x80\xA8", "\n");
    else
        bytes = resultHtml.toUtf8();
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed export
    // leaves an existing file as it was. A short write counts as failure.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    file.cancelWriting();
    return false;
}

void CapitalReductionPanel::ExportWithDialog()
{
    if (resultHtml.isEmpty())
        return;
    // A typed suffix decides the format; a bare name takes the filter's.
    const QString path = ChooseSavePath(this, QStringLiteral("导出企业减资测算结果"), QStringLiteral("企业减资测算单.html"),
        {QStringLiteral("HTML (*.html)"), QStringLiteral("CSV (*.csv)")}, SaveSuffixRule::WhenMissing);
    if (path.isEmpty())
        return;
    QString error;
    if (ExportResult(path, &error))
        statusLabel->setText(QStringLiteral("测算结果已完整导出。"));
    else
        statusLabel->setText(QStringLiteral("导出失败：") + error);
}

// Writes an import sheet built from the same scenario that StartImport passes to the reader.
// Success is reported by the return value alone; a failure also appears in the status line.
bool CapitalReductionPanel::SaveTemplate(const QString &path)
{
    const QByteArray bytes = smarttax::BuildRecordTemplateCsv(FindCapitalReductionScenario());
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    statusLabel->setText(QStringLiteral("模板保存失败：") + file.errorString());
    file.cancelWriting();
    return false;
}

// Returns true once reading has begun. The old result is dropped at once, whereas the shareholders
// stay until the file has been read successfully.
bool CapitalReductionPanel::StartImport(const QString &path)
{
    if (IsBusy() || !pageActive)
        return false;
    InvalidateResult(QStringLiteral("正在读取股东表…"));
    RefreshTable();
    // Noted after the InvalidateResult above for the same reason as in StartCalculation.
    const quint64 startGeneration = generation;
    auto *thread = new Import(path, FindCapitalReductionScenario(), this);
    importThread = thread;
    UpdateButtons();
    connect(thread, &QThread::finished, this, [this, thread, startGeneration] { ImportFinished(thread, startGeneration); });
    thread->start(QThread::InheritPriority);
    return true;
}

// Mirrors CalculationFinished: release the thread, then ignore the records if an input changed or
// the page was left during reading. A failed read keeps the existing shareholders.
void CapitalReductionPanel::ImportFinished(QThread *thread, quint64 startGeneration)
{
    importThread = nullptr;
    thread->deleteLater();
    UpdateButtons();
    if (generation != startGeneration || !pageActive)
        return;
    const auto *import = static_cast<Import *>(thread);
    if (import->ok) {
        ReplaceShareholders(import->records, import->names);
        statusLabel->setText(QStringLiteral("已导入 %1 位股东，请核对后测算。").arg(shareholders.size()));
    } else {
        statusLabel->setText(QStringLiteral("导入失败，原股东输入保留：") + import->error);
    }
}

// Opens the menu at the lower left corner of the button. An empty path from either dialog ends the
// action without touching inputs or result.
void CapitalReductionPanel::ShowImportMenu()
{
    QMenu menu(this);
    QAction *import = menu.addAction(QStringLiteral("导入 Excel / CSV"));
    QAction *templateFile = menu.addAction(QStringLiteral("下载输入模板"));
    QAction *chosen = menu.exec(importButton->mapToGlobal(QPoint(0, importButton->height())));
    if (chosen == import) {
        const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("导入股东信息"), DialogStartFolder(),
            QStringLiteral("股东表 (*.xls *.xlsx *.csv)"));
        if (!path.isEmpty())
            StartImport(path);
    } else if (chosen == templateFile) {
        const QString path = ChooseSavePath(this, QStringLiteral("下载股东输入模板"), QStringLiteral("企业减资输入模板.csv"),
            {QStringLiteral("CSV (*.csv)")});
        if (!path.isEmpty())
            SaveTemplate(path);
    }
}
