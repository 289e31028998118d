#pragma once

#include "smarttax/engine/scenario_records.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include <array>
#include <functional>

class CalculatorController;
class QCheckBox;
class QComboBox;
class QGraphicsOpacityEffect;
class QLabel;
class QLineEdit;
class QPropertyAnimation;
class QPushButton;

namespace smarttax {

class BusinessEntityIndustryCombo;
class BusinessEntityResultBrowser;

// The page of "business-entity": industry, founders, a year's sales and
// costs and whether the ownership may change, evaluated by the calculator
// off the GUI thread into a long analysis with pictures, searchable, copied
// and saved. While shown it borrows the workspace's detail area, whose look
// RestoreHostLayout gives back.
class BusinessEntityPanel : public QWidget
{
public:
    explicit BusinessEntityPanel(QWidget *parent = nullptr);
    ~BusinessEntityPanel() override;

    std::function<QString(const SmartTaxResult &)> SheetComposer;
    std::function<void()> SheetChangedHandler;

    void Calculate();
    void InvalidateResult();
    void FindNext();
    void CopyResult();
    void SaveResult();
    void ShowResult(const SmartTaxResult &result);
    void ShowBusy(bool busy);
    // The sheet as UTF-8, or its tables as CSV for a ".csv" path; atomic.
    bool SaveSheet(const QString &path, QString *error) const;
    // Records the host's detail area and the page widgets about to be
    // hidden, unless a host is still borrowed.
    void BorrowHost(QWidget *detail, const QList<QWidget *> &pageWidgets);
    void RestoreHostLayout();
    // What leaving the page does to the panel itself.
    void Deactivate();

    BusinessEntityIndustryCombo *industryCombo = nullptr;
    QComboBox *foundersCombo = nullptr;
    QLineEdit *grossEdit = nullptr;
    QLineEdit *costEdit = nullptr;
    QLineEdit *searchEdit = nullptr;
    QCheckBox *futureChangeCheck = nullptr;
    QPushButton *calculateButton = nullptr;
    QPushButton *copyButton = nullptr;
    QPushButton *saveButton = nullptr;
    QLabel *statusLabel = nullptr;
    BusinessEntityResultBrowser *resultBrowser = nullptr;
    CalculatorController *controller = nullptr;
    QGraphicsOpacityEffect *feedbackEffect = nullptr;
    QPropertyAnimation *feedbackAnimation = nullptr;
    QString sheetHtml;
    bool pageActive = false;

    QPointer<QWidget> host;
    QString hostStyleSheet;
    QSize hostMinimumSize;
    std::array<int, 4> hostMargins{};
    int hostSpacing = 0;
    QList<int> hostStretches;
    QList<QPair<QPointer<QWidget>, bool>> hostVisibility;

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void InputChanged();
};

}   // namespace smarttax
