#include "invoices/panels/invoice_batch_review.h"

#include "invoices/panels/invoice_record_fields.h"
#include "platform/desktop/default_application.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QUrl>
#include <QUuid>
#include <QVBoxLayout>

namespace {

const int kFirstField = 4;
const int kMaxItems = 200;

QTableWidgetItem *ReadOnly(const QString &text, const QString &tip)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setToolTip(tip);
    return item;
}

QTableWidgetItem *Check(bool checked)
{
    auto *item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    return item;
}

}   // namespace

InvoiceBatchReview::InvoiceBatchReview(const QJsonArray &records, QWidget *parent)
    : QDialog(parent), m_records(records)
{
    setWindowTitle(QStringLiteral("核对票据信息"));
    resize(1060, 640);
    auto *layout = new QVBoxLayout(this);
    auto *note = new QLabel(QStringLiteral("全部导入票据用于报销和 Excel，重复票、购方不一致也计入。此处可选修正票头和商品；"
                                           "空白字段表示未识别，金额以原票为准。需排除文件请返回列表移除。此处不是发票真伪查验。"),
                            this);
    note->setWordWrap(true);
    layout->addWidget(note);

    const QList<InvoiceFieldColumn> fields = InvoiceFieldColumns(false);
    m_table = new QTableWidget(m_records.size(), kFirstField + fields.size(), this);
    m_table->setObjectName(QStringLiteral("invoiceBatchReviewTable"));
    QStringList headers {QStringLiteral("参与"), QStringLiteral("已核对"), QStringLiteral("来源文件"),
                         QStringLiteral("核对提示")};
    for (const InvoiceFieldColumn &field : fields)
        headers << field.second;
    m_table->setHorizontalHeaderLabels(headers);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    for (int row = 0; row < m_records.size(); ++row) {
        const QJsonObject record = m_records.at(row).toObject();
        const QJsonObject values = record.value(QStringLiteral("fields")).toObject();
        const QJsonObject evidence = record.value(QStringLiteral("evidence")).toObject();
        const QString path = record.value(QStringLiteral("path")).toString();
        QStringList warnings;
        for (const QJsonValue &warning : record.value(QStringLiteral("warnings")).toArray())
            warnings << warning.toString();
        m_table->setItem(row, 0, Check(record.value(QStringLiteral("included")).toBool(true)));
        m_table->setItem(row, 1, Check(record.value(QStringLiteral("reviewed")).toBool(false)));
        m_table->setItem(row, 2, ReadOnly(QFileInfo(path).fileName(), path));
        const QString hints = warnings.join(QStringLiteral("；"));
        m_table->setItem(row, 3, ReadOnly(hints, hints));
        for (int f = 0; f < fields.size(); ++f) {
            auto *item = new QTableWidgetItem(values.value(fields.at(f).first).toString());
            const QJsonObject source = evidence.value(fields.at(f).first).toObject();
            item->setToolTip(QStringLiteral("来源第%1页：%2")
                                 .arg(source.value(QStringLiteral("page")).toInt())
                                 .arg(source.value(QStringLiteral("text")).toString()));
            m_table->setItem(row, kFirstField + f, item);
        }
    }
    // The head fields start as wide as what they hold (a 20-digit invoice
    // number stays whole); the last column takes what the dialog adds.
    for (int column = kFirstField; column < m_table->columnCount(); ++column) {
        m_table->resizeColumnToContents(column);
        m_table->setColumnWidth(column, qBound(80, m_table->columnWidth(column), 320));
    }
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setColumnWidth(2, 180);
    m_table->setColumnWidth(3, 230);
    m_table->setColumnHidden(0, true);
    layout->addWidget(m_table, 1);

    auto *row = new QHBoxLayout;
    auto *open = new QPushButton(QStringLiteral("打开所选原票"), this);
    auto *items = new QPushButton(QStringLiteral("商品明细 / 原文"), this);
    row->addWidget(open);
    row->addWidget(items);
    row->addStretch(1);
    layout->addLayout(row);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("采用本次核对结果"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    layout->addWidget(buttons);
    connect(open, &QPushButton::clicked, this, &InvoiceBatchReview::OpenSelected);
    connect(items, &QPushButton::clicked, this, &InvoiceBatchReview::EditItems);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        AdoptResults();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void InvoiceBatchReview::OpenSelected()
{
    const int row = m_table->currentRow();
    if (row < 0)
        return;
    const QString path = m_records.at(row).toObject().value(QStringLiteral("path")).toString();
    if (!OpenWithDefaultApplication(QUrl::fromLocalFile(path)))
        QMessageBox::warning(this, QStringLiteral("无法打开"), path, QMessageBox::Ok);
}

void InvoiceBatchReview::AdoptResults()
{
    const QList<InvoiceFieldColumn> fields = InvoiceFieldColumns(false);
    for (int row = 0; row < m_records.size(); ++row) {
        QJsonObject record = m_records.at(row).toObject();
        QJsonObject values = record.value(QStringLiteral("fields")).toObject();
        bool changed = false;
        for (int f = 0; f < fields.size(); ++f) {
            const QTableWidgetItem *item = m_table->item(row, kFirstField + f);
            const QString text = item ? item->text().trimmed() : QString();
            if (text != values.value(fields.at(f).first).toString())
                changed = true;
            values.insert(fields.at(f).first, text);
        }
        record.insert(QStringLiteral("fields"), values);
        record.insert(QStringLiteral("included"), m_table->item(row, 0)->checkState() == Qt::Checked);
        record.insert(QStringLiteral("reviewed"), m_table->item(row, 1)->checkState() == Qt::Checked);
        if (changed)
            record.insert(QStringLiteral("manuallyEdited"), true);
        m_records.replace(row, record);
    }
}

void InvoiceBatchReview::EditItems()
{
    const int recordRow = m_table->currentRow();
    if (recordRow < 0)
        return;
    QJsonObject record = m_records.at(recordRow).toObject();
    const QList<InvoiceFieldColumn> columns = InvoiceFieldColumns(true);
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("invoiceBatchItemsDialog"));
    dialog.setWindowTitle(QStringLiteral("商品明细与来源原文"));
    dialog.resize(900, 600);
    auto *layout = new QVBoxLayout(&dialog);
    auto *tabs = new QTabWidget(&dialog);
    const QJsonArray items = record.value(QStringLiteral("items")).toArray();
    auto *table = new QTableWidget(items.size(), columns.size(), tabs);
    table->setObjectName(QStringLiteral("invoiceBatchItemsTable"));
    QStringList headers;
    for (const InvoiceFieldColumn &column : columns)
        headers << column.second;
    table->setHorizontalHeaderLabels(headers);
    for (int row = 0; row < items.size(); ++row) {
        const QJsonObject item = items.at(row).toObject();
        for (int c = 0; c < columns.size(); ++c) {
            auto *cell = new QTableWidgetItem(item.value(columns.at(c).first).toString());
            if (c == 0)
                cell->setData(Qt::UserRole, item.toVariantMap());
            table->setItem(row, c, cell);
        }
    }
    tabs->addTab(table, QStringLiteral("商品明细（可修改）"));
    auto *raw = new QPlainTextEdit(record.value(QStringLiteral("rawText")).toString(), tabs);
    raw->setReadOnly(true);
    tabs->addTab(raw, QStringLiteral("识别原文"));
    layout->addWidget(tabs);
    auto *row = new QHBoxLayout;
    auto *add = new QPushButton(QStringLiteral("新增商品"), &dialog);
    auto *remove = new QPushButton(QStringLiteral("删除所选商品"), &dialog);
    row->addWidget(add);
    row->addWidget(remove);
    row->addStretch(1);
    layout->addLayout(row);
    connect(add, &QPushButton::clicked, &dialog, [table, &columns] {
        if (table->rowCount() >= kMaxItems)
            return;
        const int at = table->rowCount();
        table->insertRow(at);
        for (int c = 0; c < columns.size(); ++c)
            table->setItem(at, c, new QTableWidgetItem);
    });
    connect(remove, &QPushButton::clicked, &dialog, [table] {
        if (table->currentRow() >= 0)
            table->removeRow(table->currentRow());
    });
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QJsonArray rebuilt;
    for (int r = 0; r < table->rowCount(); ++r) {
        const QTableWidgetItem *first = table->item(r, 0);
        QJsonObject item = first ? QJsonObject::fromVariantMap(first->data(Qt::UserRole).toMap()) : QJsonObject();
        if (item.value(QStringLiteral("id")).toString().isEmpty())
            item.insert(QStringLiteral("id"), QStringLiteral("manual-") + QUuid::createUuid().toString());
        for (int c = 0; c < columns.size(); ++c) {
            const QTableWidgetItem *cell = table->item(r, c);
            item.insert(columns.at(c).first, cell ? cell->text().trimmed() : QString());
        }
        rebuilt.append(item);
    }
    record.insert(QStringLiteral("items"), rebuilt);
    record.insert(QStringLiteral("manuallyEdited"), true);
    m_records.replace(recordRow, record);
}
