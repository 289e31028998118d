/*
 * Shows the reference burden rates of one tax as a grid of checkable buttons and keeps the clicked
 * index in selected. The flag income picks the rate list, the title, the column count and the
 * sizes together. The caller reads selected after exec() and must look at the dialog's answer
 * first, because a click changes selected even if the user then cancels.
 */
#include "smarttax/panels/transactions/tax_cost_industry_dialog.h"

#include "smarttax/panels/transactions/industry_rates.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace smarttax {
namespace TaxCost {

IndustryDialog::IndustryDialog(bool income, int selectedIndex, QWidget *parent)
    : QDialog(parent)
    , selected(selectedIndex)
{
    setObjectName(QStringLiteral("taxCostIndustryDialog"));
    setWindowTitle(income ? QStringLiteral("各行业企业所得税税负率参考值") : QStringLiteral("各行业增值税税负率参考值"));

    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    layout->addLayout(grid);
    layout->addWidget(new QLabel(QStringLiteral("行业数据仅供测算参考。"), this));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    ok->setText(QStringLiteral("确认"));
    // Without a preselected index OK waits for the first click. Only the sign is tested here, not
    // the length of the list, so the range check belongs to the caller.
    ok->setEnabled(selectedIndex >= 0);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    layout->addWidget(buttons);

    const QList<IndustryRate> rates = IndustryRates(income);
    const int columns = income ? 5 : 2;
    auto *group = new QButtonGroup(this);
    group->setExclusive(true);
    for (int i = 0; i < rates.size(); ++i) {
        auto *option = new QPushButton(QStringLiteral("%1%  %2").arg(rates.at(i).value).arg(rates.at(i).name), this);
        option->setObjectName(QStringLiteral("taxCostIndustry_%1").arg(i));
        option->setMinimumHeight(income ? 42 : 36);
        option->setCheckable(true);
        option->setChecked(i == selectedIndex);
        group->addButton(option, i);
        // Index 7 lands in row 1, column 2 of the five-column income grid, but in row 3, column 1
        // of the two-column VAT grid.
        grid->addWidget(option, i / columns, i % columns);
        // clicked is not emitted by setChecked(), so the preselection above does not pass through
        // here; selected already holds it from the constructor.
        connect(option, &QPushButton::clicked, this, [this, ok, i] {
            selected = i;
            ok->setEnabled(true);
        });
    }
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    resize(income ? QSize(960, 570) : QSize(880, 500));
    setStyleSheet(QStringLiteral(
        "QDialog{background:#EDF4FB;color:#163A5F;font:14px 'Microsoft YaHei';}QPushButton{background:white;color:#164B82;"
        "border:1px solid #C7D9EE;padding:6px;}QPushButton:checked,QPushButton:focus{background:#DCEEFF;border:2px solid "
        "#1768B3;}QPushButton:disabled{color:#72859A;}"));
}

IndustryDialog::~IndustryDialog() = default;

}   // namespace TaxCost
}   // namespace smarttax
