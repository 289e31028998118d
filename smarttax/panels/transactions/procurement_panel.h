#pragma once

#include "smarttax/engine/scenario_records.h"

#include <QMap>
#include <QStyledItemDelegate>
#include <QWidget>

#include <functional>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace ProcurementUi {

// Draws the quote tables' cells wrapped at any character; only the quote
// row gets an editor.
class AmountDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
};

// The supplier quote comparison: a table without (0) and one with (1) the
// resale of the product, recalculated on the GUI thread at every change.
class Panel : public QWidget
{
    Q_OBJECT

public:
    explicit Panel(QWidget *parent = nullptr);
    ~Panel() override;

    void Calculate(int table);
    smarttax::SmartTaxRequest BuildRequest(int table, QString *error = nullptr) const;
    static QTableWidget *BuildTable(Panel *panel, int table);
    void FillSaleInvoiceTypes();
    void FitTables();
    QString SheetHtml() const;
    void SaveSheet();
    // The save step after the file dialog: refuses when the sheet changed meanwhile.
    bool WriteSheet(const QString &path, const QString &sheetAtStart);

    std::function<void()> ResultChangedHandler;
    QMap<QString, double> defaults;
    QButtonGroup *enterpriseGroup = nullptr;
    QButtonGroup *taxpayerGroup = nullptr;
    QComboBox *regionCombo = nullptr;
    QComboBox *saleInvoiceTypeCombo = nullptr;
    QLineEdit *salePriceEdit = nullptr;
    QTableWidget *tables[2] = {};
    QLabel *errorLabels[2] = {};
    QPushButton *saveButton = nullptr;
    smarttax::SmartTaxResult results[2];

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};

}   // namespace ProcurementUi
