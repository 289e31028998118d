#pragma once

#include "smarttax/engine/scenario_records.h"

#include <QList>
#include <QMap>
#include <QStringList>
#include <QWidget>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;

// The page of the property rental scenario: the workspace's editors in a
// grid, radio buttons in place of three choice combos, the low-amount receipt
// check box that hides what receipt mode ignores, and the lease duration the
// workspace stores with the page. The workspace calculates; the panel turns
// the result into its explained text and light style.
class PropertyRentalPanel : public QWidget
{
    Q_OBJECT

public:
    PropertyRentalPanel(const QMap<QString, QWidget *> &editors, QWidget *parent = nullptr);
    ~PropertyRentalPanel() override;

    void UpdateReceiptMode();
    // Brings the radio buttons and the receipt box in line with their combos
    // (after the workspace restored values with the combos' signals off).
    void ApplyReceiptChoice();

    // One paragraph per tax with the formula behind it; empty for a failed
    // result.
    static QString BuildResultText(const smarttax::SmartTaxResult &result);
    static QString RestyleResult(const QString &text);

    QWidget *AdoptEditor(const QString &key, int width);
    QLabel *MakeLabel(const QString &text);
    QWidget *MakeRadioGroup(const QString &key, const QStringList &texts, const QList<int> &values);
    QWidget *MakeUnitRow(QWidget *widget, const QString &unit);

    QMap<QString, QWidget *> editors;   // the workspace's, not owned
    QLineEdit *leaseField = nullptr;   // the panel's own, stored as "_leaseMonths"
    QWidget *levyRateRow = nullptr;
    QGridLayout *grid = nullptr;
    QCheckBox *receiptBox = nullptr;
};
