#include "smarttax/panels/salaries/widgets/monthly_salary_dialog.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace smarttax {
namespace {

QLabel *WrappedLabel(const QString &text, QWidget *parent)
{
    auto label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

}   // namespace

QDialog *CreateMonthlySalaryDialog(const SalaryWageResult &result, QWidget *parent, QString *message)
{
    const WithholdingOutcome outcome = ComputeCumulativeWithholding(SalaryMonthlyWithholdingInput(result));
    if (!outcome.ok) {
        if (message)
            *message = outcome.message;
        return nullptr;
    }
    auto dialog = new QDialog(parent);
    dialog->setObjectName(QStringLiteral("salaryMonthlyDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(QStringLiteral("本页工资方案的逐月累计预扣明细"));
    dialog->resize(920, 555);

    auto layout = new QVBoxLayout(dialog);
    layout->addWidget(WrappedLabel(
        QStringLiteral("按本页工资方案等额发薪，年收入的余分在末月调平；仅显示居民个人同一单位累计预扣，不含年终奖。"),
        dialog));
    if (result.certificate > 0)
        layout->addWidget(
            WrappedLabel(QStringLiteral("本方案有年度一次性证书扣除，但尚未指定其申报月份；本月表暂不分配该扣除，"
                                        "年度测算与预扣合计可能不同。"),
                         dialog));
    if (result.medical)
        layout->addWidget(WrappedLabel(
            QStringLiteral("本方案含年度大病医疗扣除，仅在年度测算中扣除，不计入工资月度预扣；二者税额可能不同。"),
            dialog));

    const QStringList headers = {QStringLiteral("月份"),         QStringLiteral("税前工资"),
                                 QStringLiteral("个人社保"),     QStringLiteral("个人公积金"),
                                 QStringLiteral("累计应税所得"), QStringLiteral("本月预扣税"),
                                 QStringLiteral("累计预扣税"),   QStringLiteral("税后到手")};
    auto table = new QTableWidget(outcome.months.size(), headers.size(), dialog);
    table->setObjectName(QStringLiteral("salaryMonthlyTable"));
    table->setHorizontalHeaderLabels(headers);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    for (int row = 0; row < outcome.months.size(); ++row) {
        const WithholdingMonthResult &month = outcome.months.at(row);
        const QStringList cells = {QString::number(month.month),
                                   CentsText(month.gross),
                                   CentsText(result.social),
                                   CentsText(result.fund),
                                   CentsText(month.cumulativeTaxable),
                                   CentsText(month.monthTax),
                                   CentsText(month.cumulativeWithheld),
                                   CentsText(month.net)};
        for (int column = 0; column < cells.size(); ++column)
            table->setItem(row, column, new QTableWidgetItem(cells.at(column)));
    }
    layout->addWidget(table, 1);

    auto totals = new QLabel(QStringLiteral("工资合计：%1 元　累计预扣：%2 元　税后到手：%3 元")
                                 .arg(CentsText(outcome.income), CentsText(outcome.withheld),
                                      CentsText(outcome.income - outcome.social - outcome.withheld)),
                             dialog);
    totals->setObjectName(QStringLiteral("salaryMonthlyTotals"));
    layout->addWidget(totals);
    auto buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto close = new QPushButton(QStringLiteral("关闭"), dialog);
    close->setObjectName(QStringLiteral("salaryMonthlyClose"));
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::close);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    return dialog;
}

}   // namespace smarttax
