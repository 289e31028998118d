#pragma once

#include "smarttax/engine/scenario_records.h"

#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QThread>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace smarttax {

// One affiliation calculation over its own copy of the request.
class AffiliationCalculation : public QThread
{
public:
    AffiliationCalculation(const SmartTaxRequest &copy, QObject *parent);

    SmartTaxRequest request;
    SmartTaxResult result;

protected:
    void run() override;
};

// The page of "affiliation": the contract of an affiliated construction
// business in ten-thousand yuan, calculated on a thread of its own and its
// figures revealed one after another in a fixed grid of read-only fields.
class AffiliationPanel : public QWidget
{
public:
    explicit AffiliationPanel(QWidget *parent = nullptr);
    // Waits for a running calculation without a time limit.
    ~AffiliationPanel() override;

    std::function<QString(const SmartTaxResult &)> SheetComposer;
    std::function<void(const QString &)> SheetChangedHandler;

    void SetPageActive(bool active);
    void Calculate();
    void InvalidateResult();
    // Asks first; RestoreDefaults does the work.
    void ResetInputs();
    void RestoreDefaults();
    void CopyResult();
    void SaveResult();
    // Writes the sheet atomically; a failure goes to the status line.
    bool WriteSheet(const QString &path);
    void ShowResult(AffiliationCalculation *finished, quint64 id);
    void RevealNext();
    void SetReduceMotion(bool reduce);

    // The engine's range and precision texts, worded for 万元.
    static QString MessageInTenThousands(const QString &message);

    SmartTaxScenario scenario;
    QMap<QString, QWidget *> inputs;
    QMap<QString, QLineEdit *> outputs;
    QStringList outputOrder;
    SmartTaxResult lastResult;
    QString sheetHtml;
    QLabel *statusLabel = nullptr;
    QPushButton *calculateButton = nullptr;
    QPushButton *copyButton = nullptr;
    QPushButton *saveButton = nullptr;
    QTimer *revealTimer = nullptr;
    QPointer<AffiliationCalculation> calculation;
    quint64 requestId = 0;
    bool pageActive = true;
    bool reduceMotion = false;
    int revealIndex = 0;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
};

}   // namespace smarttax
