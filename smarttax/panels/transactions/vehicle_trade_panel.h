#pragma once

#include "smarttax/engine/scenario_records.h"

#include <QMap>
#include <QWidget>

class QCheckBox;
class QDialog;
class QPropertyAnimation;
class QPushButton;
class QTextBrowser;

// The page of the vehicle purchase and sale scenarios, both at once: shared
// company inputs, a purchase (0) and a sale (1) section, each calculated in
// a deferred step on the GUI thread and explained in a dark result view.
class VehicleTradePanel : public QWidget
{
    Q_OBJECT

public:
    explicit VehicleTradePanel(QWidget *parent = nullptr);
    ~VehicleTradePanel() override;

    void Calculate(int section);
    void RunCalculation(const smarttax::SmartTaxRequest &request, int section, quint64 counter);
    void ClearResults(int section);
    smarttax::SmartTaxRequest CollectRequest(int section, QString *errorKey) const;
    void ShowResultHtml(int section, const QString &html);
    void ShowMessage(int section, const QString &text, const QString &key);
    // Clears the sections that show a message and its marked input rather
    // than a result; the other vehicle page shares the panel.
    void DropMessages();
    void UpdateVisibility();
    void AdjustResultHeights();
    void ShowPurchaseInvoice();
    // The preview of how the purchase price splits on the invoice; null with
    // a message in the purchase view when the inputs do not allow one.
    QDialog *BuildPurchaseInvoiceDialog();
    // Both section texts as one document; empty when neither has a result.
    QString ResultHtml() const;
    bool SaveResultHtml(const QString &path, QString *error) const;
    // Leaves the page: queued calculations are dropped.
    void Deactivate();

    QMap<QString, QWidget *> sharedInputs;
    QMap<QString, QWidget *> sectionInputs[2];
    QTextBrowser *resultViews[2] = {};
    QPushButton *calculateButtons[2] = {};
    QPropertyAnimation *fades[2] = {};
    QWidget *purchaseInvoiceRow = nullptr;
    QWidget *saleInvoiceRow = nullptr;
    QWidget *depreciationRow = nullptr;
    QCheckBox *creditedBox = nullptr;
    QString sectionTexts[2];
    smarttax::SmartTaxResult results[2];
    quint64 requestCounters[2] = {0, 0};
    bool built = false;
    bool pageActive = false;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *Input(int section, const QString &key) const;
};
