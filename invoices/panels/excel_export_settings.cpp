#include "invoices/panels/excel_export_settings.h"

#include "invoices/panels/invoice_record_fields.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonArray>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const int kMaxCustomColumns = 5;

QString CellText(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QString();
}

QList<QCheckBox *> AddFieldTab(QTabWidget *tabs, const QString &title, const QList<InvoiceFieldColumn> &fields,
                               const QJsonObject &settings, const QString &key)
{
    auto *page = new QWidget(tabs);
    auto *layout = new QVBoxLayout(page);
    auto *row = new QHBoxLayout;
    auto *all = new QPushButton(QStringLiteral("全选"), page);
    auto *none = new QPushButton(QStringLiteral("取消全选"), page);
    row->addWidget(all);
    row->addWidget(none);
    row->addStretch(1);
    layout->addLayout(row);
    auto *grid = new QGridLayout;
    const bool chooseAll = !settings.contains(key);
    const QJsonArray chosen = settings.value(key).toArray();
    QList<QCheckBox *> boxes;
    for (int i = 0; i < fields.size(); ++i) {
        auto *box = new QCheckBox(fields.at(i).second, page);
        box->setProperty("fieldKey", fields.at(i).first);
        box->setChecked(chooseAll || chosen.contains(fields.at(i).first));
        grid->addWidget(box, i / 3, i % 3);
        boxes << box;
    }
    layout->addLayout(grid);
    layout->addStretch(1);
    QObject::connect(all, &QPushButton::clicked, page, [boxes] {
        for (QCheckBox *box : boxes)
            box->setChecked(true);
    });
    QObject::connect(none, &QPushButton::clicked, page, [boxes] {
        for (QCheckBox *box : boxes)
            box->setChecked(false);
    });
    tabs->addTab(page, title);
    return boxes;
}

QList<InvoiceFieldColumn> WithItems(QList<InvoiceFieldColumn> head)
{
    for (const InvoiceFieldColumn &item : InvoiceFieldColumns(true))
        head.append({QStringLiteral("item_") + item.first, item.second});
    return head;
}

QString ValueText(const QJsonValue &value)
{
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 15);
    return value.toString();
}

QJsonArray CheckedKeys(const QList<QCheckBox *> &boxes)
{
    QJsonArray keys;
    for (const QCheckBox *box : boxes) {
        if (box->isChecked())
            keys.append(box->property("fieldKey").toString());
    }
    return keys;
}

}   // namespace

bool CheckCustomColumns(QWidget *parent, const QTableWidget *table)
{
    QStringList names;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QString name = CellText(table, row, 0).trimmed();
        const QString width = CellText(table, row, 1).trimmed();
        // A plain decimal, as the export reads it: no exponent, no nan or inf.
        static const QRegularExpression plainDecimal(QStringLiteral("^[+-]?[0-9]+(\\.[0-9]+)?$"));
        bool number = width.isEmpty() || plainDecimal.match(width).hasMatch();
        const double value = width.isEmpty() || !number ? 2 : QLocale::c().toDouble(width, &number);
        if (name.isEmpty() || names.contains(name) || !number || value < 2 || value > 80) {
            QMessageBox::warning(parent, QStringLiteral("请检查设置"),
                                 QStringLiteral("列名不能为空或重复，列宽须为2–80或留空。"), QMessageBox::Ok);
            return false;
        }
        names << name;
    }
    return true;
}

bool EditExcelExportSettings(QWidget *parent, QJsonObject &settings, int initialTab)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("invoiceExcelSettingsDialog"));
    dialog.setWindowTitle(QStringLiteral("Excel 导出设置"));
    dialog.resize(760, 580);
    auto *layout = new QVBoxLayout(&dialog);
    auto *tabs = new QTabWidget(&dialog);
    layout->addWidget(tabs);
    const QList<QCheckBox *> traditional =
        AddFieldTab(tabs, QStringLiteral("传统电票（29项）"), WithItems(InvoiceFieldColumns(false)), settings,
                    QStringLiteral("traditional"));
    QList<InvoiceFieldColumn> digitalHead;
    const QStringList digitalKeys = DigitalInvoiceFieldKeys();
    for (const InvoiceFieldColumn &field : InvoiceFieldColumns(false)) {
        if (digitalKeys.contains(field.first))
            digitalHead << field;
    }
    const QList<QCheckBox *> digital =
        AddFieldTab(tabs, QStringLiteral("数电票（19项）"), WithItems(digitalHead), settings, QStringLiteral("digital"));

    auto *customPage = new QWidget(tabs);
    auto *customLayout = new QVBoxLayout(customPage);
    auto *note = new QLabel(QStringLiteral("最多5列；双击单元格修改。列名必填，宽度可留空或填写2–80；固定内容可留空。"), customPage);
    note->setWordWrap(true);
    customLayout->addWidget(note);
    auto *table = new QTableWidget(0, 3, customPage);
    table->setObjectName(QStringLiteral("invoiceExcelCustomTable"));
    table->setHorizontalHeaderLabels({QStringLiteral("列名"), QStringLiteral("列宽"), QStringLiteral("每行固定内容")});
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setEditTriggers(QAbstractItemView::DoubleClicked);
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    const auto appendRow = [table](const QString &name, const QString &width, const QString &value) {
        const int row = table->rowCount();
        table->insertRow(row);
        table->setItem(row, 0, new QTableWidgetItem(name));
        table->setItem(row, 1, new QTableWidgetItem(width));
        table->setItem(row, 2, new QTableWidgetItem(value));
    };
    for (const QJsonValue &value : settings.value(QStringLiteral("custom")).toArray()) {
        const QJsonObject column = value.toObject();
        appendRow(ValueText(column.value(QStringLiteral("name"))), ValueText(column.value(QStringLiteral("width"))),
                  ValueText(column.value(QStringLiteral("value"))));
    }
    customLayout->addWidget(table, 1);
    auto *buttonsRow = new QHBoxLayout;
    auto *add = new QPushButton(QStringLiteral("新增"), customPage);
    auto *remove = new QPushButton(QStringLiteral("删除所选"), customPage);
    auto *clear = new QPushButton(QStringLiteral("清空"), customPage);
    buttonsRow->addWidget(add);
    buttonsRow->addWidget(remove);
    buttonsRow->addWidget(clear);
    buttonsRow->addStretch(1);
    customLayout->addLayout(buttonsRow);
    auto *before = new QCheckBox(QStringLiteral("自定义列放在发票字段之前"), customPage);
    before->setChecked(settings.value(QStringLiteral("customBefore")).toBool());
    customLayout->addWidget(before);
    tabs->addTab(customPage, QStringLiteral("自定义列"));
    QObject::connect(add, &QPushButton::clicked, &dialog, [table, appendRow] {
        if (table->rowCount() < kMaxCustomColumns)
            appendRow(QString(), QString(), QString());
    });
    QObject::connect(remove, &QPushButton::clicked, &dialog, [table] {
        if (table->currentRow() >= 0)
            table->removeRow(table->currentRow());
    });
    QObject::connect(clear, &QPushButton::clicked, &dialog, [table] { table->setRowCount(0); });
    QObject::connect(table, &QTableWidget::customContextMenuRequested, &dialog, [table](const QPoint &point) {
        const int row = table->rowAt(point.y());
        if (row < 0)
            return;
        QMenu menu(table);
        QAction *drop = menu.addAction(QStringLiteral("删除此列"));
        if (menu.exec(table->viewport()->mapToGlobal(point)) == drop)
            table->removeRow(row);
    });
    tabs->setCurrentIndex(qBound(0, initialTab, 2));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, table] {
        if (CheckCustomColumns(&dialog, table))
            dialog.accept();
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    settings.insert(QStringLiteral("traditional"), CheckedKeys(traditional));
    settings.insert(QStringLiteral("digital"), CheckedKeys(digital));
    QJsonArray custom;
    for (int row = 0; row < table->rowCount(); ++row)
        custom.append(QJsonObject {{QStringLiteral("name"), CellText(table, row, 0).trimmed()},
                                   {QStringLiteral("width"), CellText(table, row, 1).trimmed()},
                                   {QStringLiteral("value"), CellText(table, row, 2)}});
    settings.insert(QStringLiteral("custom"), custom);
    settings.insert(QStringLiteral("customBefore"), before->isChecked());
    return true;
}
