#include "smarttax/panels/salaries/widgets/minimum_wage_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace smarttax {
namespace {

const QStringList &TierHeaders()
{
    static const QStringList headers = {QStringLiteral("地区"), QStringLiteral("第一档"), QStringLiteral("第二档"),
                                        QStringLiteral("第三档"), QStringLiteral("第四档")};
    return headers;
}

QString WholeYuan(double yuan)
{
    return QString::number(static_cast<qint64>(std::floor(yuan + 0.5)));
}

QTableWidgetItem *CentredItem(const QString &text)
{
    auto item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

QTableWidget *MakeTable(QWidget *parent, const char *objectName, int rowHeight)
{
    auto table = new QTableWidget(0, TierHeaders().size(), parent);
    table->setObjectName(QLatin1String(objectName));
    table->setHorizontalHeaderLabels(TierHeaders());
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(rowHeight);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    return table;
}

}   // namespace

MinimumWageDialog::MinimumWageDialog(const QString &preselectId, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("minimumWageDialog"));
    setWindowTitle(QStringLiteral("各地最低月工资标准"));
    resize(780, 600);
    setMinimumSize(650, 440);
    setStyleSheet(QStringLiteral(
        "QDialog#minimumWageDialog, QLabel { background: #FFFFFF; color: #163A5F; }"
        "QTableWidget { background: #FFFFFF; color: #163A5F; border: 1px solid #C7D9EE; selection-background-color: "
        "#E8F1FF; selection-color: #164B82; gridline-color: #D6E3F0; font-size: 14px; }"
        "QHeaderView::section { background: #EDF4FB; color: #164B82; border: none; border-right: 1px solid #C7D9EE; "
        "padding: 7px; font-weight: 600; }"
        "QPushButton { min-height: 30px; min-width: 82px; }"));

    auto layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(10);
    m_selectionLabel = new QLabel(QStringLiteral("请选择所在地区"), this);
    m_selectionLabel->setObjectName(QStringLiteral("minimumWageSelected"));
    layout->addWidget(m_selectionLabel);
    auto hint = new QLabel(QStringLiteral("选择地区后采用第一档最低月工资。双击记录可直接确认；金额单位：元。"), this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    m_table = MakeTable(this, "minimumWageRegions", 30);
    layout->addWidget(m_table, 1);
    m_statusLabel = new QLabel(this);
    m_statusLabel->setObjectName(QStringLiteral("minimumWageStatus"));
    m_statusLabel->setWordWrap(true);
    layout->addWidget(m_statusLabel);
    auto buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_confirmButton = buttons->button(QDialogButtonBox::Ok);
    m_confirmButton->setText(QStringLiteral("确定"));
    m_confirmButton->setObjectName(QStringLiteral("minimumWageConfirm"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    layout->addWidget(buttons);
    m_confirmButton->setEnabled(false);

    connect(buttons, &QDialogButtonBox::accepted, this, &MinimumWageDialog::Confirm);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_table, &QTableWidget::cellDoubleClicked, this, [this] { Confirm(); });
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &MinimumWageDialog::ShowSelection);

    QString message;
    if (!LoadMinimumWageData(m_data, &message)) {
        m_statusLabel->setText(message);
        return;
    }
    m_statusLabel->setText(
        QStringLiteral("资料日期：%1 · %2（截图参考值，适用期待核实）").arg(m_data.recordedOn, m_data.title));
    m_table->setRowCount(m_data.regions.size());
    int preselected = -1;
    for (int row = 0; row < m_data.regions.size(); ++row) {
        const MinimumWageRegion &region = m_data.regions.at(row);
        m_table->setItem(row, 0, CentredItem(region.name));
        for (int tier = 0; tier < 4; ++tier) {
            const double amount = region.tiers.value(tier);
            m_table->setItem(row, tier + 1, CentredItem(amount > 0 ? WholeYuan(amount) : QString()));
        }
        if (!preselectId.isEmpty() && region.id == preselectId)
            preselected = row;
    }
    if (preselected >= 0) {
        m_table->setCurrentCell(preselected, 0);
        m_table->selectRow(preselected);
    }
    ShowSelection();
}

void MinimumWageDialog::ShowSelection()
{
    const int row = m_table->currentRow();
    m_confirmButton->setEnabled(row >= 0);
    if (row < 0 || row >= m_data.regions.size())
        return;
    const MinimumWageRegion &region = m_data.regions.at(row);
    m_selectionLabel->setText(
        QStringLiteral("您选择的地区：%1　第一档：%2 元").arg(region.name, WholeYuan(region.tiers.value(0))));
}

void MinimumWageDialog::Confirm()
{
    const int row = m_table->currentRow();
    if (row < 0 || row >= m_data.regions.size())
        return;
    const MinimumWageRegion &region = m_data.regions.at(row);
    MinimumWageChoice choice;
    choice.regionId = region.id;
    choice.regionName = region.name;
    choice.dataSha256 = m_data.sha256;
    choice.recordedOn = m_data.recordedOn;
    choice.version = m_data.version;
    choice.amount = region.tiers.value(0);
    QString message;
    if (!ValidateMinimumWageChoice(choice, &message)) {
        m_statusLabel->setText(message);
        m_confirmButton->setEnabled(false);
        return;
    }
    m_choice = choice;
    accept();
}

MultiSourceMinimumWageDialog::MultiSourceMinimumWageDialog(const QString &preselectName, QWidget *parent)
        : QDialog(parent)
{
    setObjectName(QStringLiteral("multiSourceMinimumWageDialog"));
    setWindowTitle(QStringLiteral("各地最低月工资标准，请选择所在地区"));
    resize(860, 619);
    setMinimumSize(600, 400);
    setStyleSheet(QStringLiteral(
        "QDialog#multiSourceMinimumWageDialog { background: #F7FBFF; }"
        "QLabel { color: #163A5F; background: transparent; font-size: 14px; }"
        "QTableWidget { background: #FFFFFF; alternate-background-color: #EDF4FB; color: #163A5F; gridline-color: "
        "#C7D9EE; border: 1px solid #C7D9EE; font-size: 16px; }"
        "QTableWidget::item:selected { background: #1768B3; color: #FFFFFF; }"
        "QHeaderView::section { background: #164B82; color: #FFFFFF; border: 1px solid #C7D9EE; padding: 3px; "
        "font-size: 16px; }"));

    auto layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    m_regionLabel = new QLabel(this);
    m_regionLabel->setObjectName(QStringLiteral("multiSourceMinimumRegion"));
    m_regionLabel->setTextFormat(Qt::PlainText);
    layout->addWidget(m_regionLabel);
    auto hint = new QLabel(
        QStringLiteral(
            "注意：直接在某条记录上双击，即表示选择为该地区，最低工资将以此地的“第一档”最低月工资为准（单位：元）"),
        this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    m_table = MakeTable(this, "multiSourceMinimumTable", 25);
    m_table->horizontalHeader()->setSectionsClickable(false);
    m_table->setAlternatingRowColors(true);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(m_table, 1);

    const QList<MinimumWageReferenceRow> &rows = MinimumWageReferenceTable();
    m_table->setRowCount(rows.size());
    int preselected = -1;
    for (int row = 0; row < rows.size(); ++row) {
        m_table->setItem(row, 0, CentredItem(rows.at(row).name));
        for (int tier = 0; tier < 4; ++tier) {
            const int amount = rows.at(row).tiers[static_cast<size_t>(tier)];
            m_table->setItem(row, tier + 1, CentredItem(amount >= 1 ? QString::number(amount) : QString()));
        }
        if (rows.at(row).name == preselectName)
            preselected = row;
    }
    connect(m_table, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) { ShowRegion(row); });
    connect(m_table, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        if (row < 0 || row >= MinimumWageReferenceTable().size())
            return;
        m_selectedIndex = row;
        ShowRegion(row);
        accept();
    });
    if (preselected >= 0) {
        m_table->setCurrentCell(preselected, 0);
        m_table->scrollToItem(m_table->item(preselected, 0));
    } else {
        ShowRegion(-1);
    }
}

void MultiSourceMinimumWageDialog::ShowRegion(int row)
{
    const QList<MinimumWageReferenceRow> &rows = MinimumWageReferenceTable();
    m_regionLabel->setText(QStringLiteral("您选择的地区是： ")
                           + (row >= 0 && row < rows.size() ? rows.at(row).name : QStringLiteral("未选择")));
}

}   // namespace smarttax
