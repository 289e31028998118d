#include "invoices/panels/reimbursement_preparation.h"

#include "invoices/panels/invoice_record_fields.h"

#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

struct FormField {
    const char *key;
    const char *label;
};

const FormField kFormFields[] = {
    {"company", "公司名称"},           {"person", "报销人"},         {"department", "报销部门"},
    {"date", "报销日期"},              {"reason", "报销事由"},       {"bank", "收款方开户银行"},
    {"account", "收款方银行账号"},     {"approved", "核定金额（可留空）"},
};

}   // namespace

bool EditReimbursementForm(QWidget *parent, QJsonObject &form)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("报销单信息设置"));
    dialog.resize(580, 520);
    auto *layout = new QVBoxLayout(&dialog);
    auto *fields = new QFormLayout;
    layout->addLayout(fields);
    QList<QLineEdit *> edits;
    for (const FormField &field : kFormFields) {
        const QString key = QString::fromLatin1(field.key);
        const QJsonValue value = form.value(key);
        QString text = value.isString() ? value.toString() : QString();
        if (!value.isString() && key == QLatin1String("date"))
            text = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        auto *edit = new QLineEdit(text, &dialog);
        edit->setObjectName(QStringLiteral("invoiceReimbursementForm_") + key);
        edit->setMaxLength(500);
        fields->addRow(QString::fromUtf8(field.label), edit);
        edits << edit;
    }
    auto *note = new QLabel(QStringLiteral("申请金额按参与记录的价税合计汇总；重复票、购方异常默认计入。附件页数自动统计。"
                                           "核定金额和审批栏由人工填写，生成不代表已报销。"),
                            &dialog);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    int i = 0;
    for (const FormField &field : kFormFields)
        form.insert(QString::fromLatin1(field.key), edits.at(i++)->text().trimmed());
    return true;
}

bool ChooseReimbursementCompany(QWidget *parent, const QStringList &names, const QStringList &labels, QString &company,
                                int *chosenIndex)
{
    if (chosenIndex)
        *chosenIndex = -1;
    if (names.size() == 1) {
        company = names.first();
        if (chosenIndex)
            *chosenIndex = 0;
        return true;
    }
    if (names.isEmpty())
        return true;
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("invoiceBatchCompanyDialog"));
    dialog.setWindowTitle(QStringLiteral("请选择报销企业主体"));
    dialog.resize(620, 360);
    auto *layout = new QVBoxLayout(&dialog);
    auto *note = new QLabel(QStringLiteral("票据包含多个购买方，请选择报销单抬头。全部导入票据仍计入金额；双击企业名称即可选择。"),
                            &dialog);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto *table = new QTableWidget(names.size(), 1, &dialog);
    table->setObjectName(QStringLiteral("invoiceBatchCompanyTable"));
    table->setHorizontalHeaderLabels({QStringLiteral("购买方名称")});
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const QStringList &shown = labels.size() == names.size() ? labels : names;
    for (int row = 0; row < names.size(); ++row) {
        auto *item = new QTableWidgetItem(shown.at(row));
        item->setToolTip(shown.at(row));
        table->setItem(row, 0, item);
    }
    layout->addWidget(table, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QPushButton *choose = buttons->button(QDialogButtonBox::Ok);
    choose->setText(QStringLiteral("选择"));
    choose->setEnabled(false);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    layout->addWidget(buttons);
    QObject::connect(table, &QTableWidget::itemSelectionChanged, &dialog,
                     [table, choose] { choose->setEnabled(table->currentRow() >= 0); });
    QObject::connect(table, &QTableWidget::cellDoubleClicked, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted || table->currentRow() < 0)
        return false;
    company = names.at(table->currentRow());
    if (chosenIndex)
        *chosenIndex = table->currentRow();
    return true;
}

QString BuildReimbursementNotice(const QJsonArray &records, const QString &company, const QString &companyTaxId,
                                 bool reimbursed)
{
    const QString chosen = CompactText(company);
    int others = 0, unrecognised = 0, duplicates = 0;
    QSet<QString> digests;
    QSet<QPair<QString, QString>> identities;
    for (const QJsonValue &value : records) {
        const QJsonObject record = value.toObject();
        const QJsonObject fields = record.value(QStringLiteral("fields")).toObject();
        const QString buyer = CompactText(fields.value(QStringLiteral("buyer")).toString());
        const QString taxId = CompactText(fields.value(QStringLiteral("buyerId")).toString()).toUpper();
        const QString digest = record.value(QStringLiteral("sha256")).toString();
        const QPair<QString, QString> identity {CompactText(fields.value(QStringLiteral("code")).toString()),
                                                CompactText(fields.value(QStringLiteral("number")).toString())};
        if (buyer.isEmpty())
            ++unrecognised;
        else if (!(buyer == chosen && taxId == companyTaxId))
            ++others;
        if (digests.contains(digest) || identities.contains(identity))
            ++duplicates;
        if (!digest.isEmpty())
            digests.insert(digest);
        if (!identity.second.isEmpty())
            identities.insert(identity);
    }
    QStringList parts;
    if (others > 0)
        parts << QStringLiteral("其他购买方 %1 张").arg(others);
    if (unrecognised > 0)
        parts << QStringLiteral("购买方未识别 %1 张").arg(unrecognised);
    if (duplicates > 0)
        parts << QStringLiteral("疑似重复 %1 张").arg(duplicates);
    if (reimbursed)
        parts << QStringLiteral("本批已标记为已报销");
    if (parts.isEmpty())
        return QString();
    return QStringLiteral("本次共 %1 张，%2。继续生成将全部计入报销金额。若需排除，请返回列表移除相应票据。")
        .arg(records.size())
        .arg(parts.join(QStringLiteral("，")));
}
