#pragma once

#include "smarttax/engine/scenario_records.h"

#include <QMap>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

class CalculatorController;
class QCheckBox;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedLayout;
class QTextBrowser;

namespace smarttax {

// The four levy methods of an individual business: 0 fixed quota, 1 assessed
// profit rate, 2 assessed levy rate, 3 taxation on the books.
constexpr int kIndividualTaxMethodCount = 4;

// The scenario id of a method, empty for any other index.
QString IndividualTaxMethodScenarioId(int method);
bool IsIndividualTaxScenario(const QString &id);
// The catalogue entry of a method, an empty scenario when there is none.
SmartTaxScenario IndividualTaxScenario(int method);

// The individual business page: the four levy methods side by side over one
// shared row of inputs, each calculated through a controller of its own and
// shown as its short summary. The workspace creates it once, sets the
// callables and switches it with SetPageActive.
class IndividualTaxPanel : public QWidget
{
public:
    explicit IndividualTaxPanel(QWidget *parent = nullptr);
    ~IndividualTaxPanel() override;

    std::function<bool(const QString &)> ArticleAvailable;
    std::function<void(const QString &)> ArticleOpener;
    std::function<void()> BusinessIncomeOpener;
    std::function<void()> ResultsChangedHandler;
    std::function<QString(const SmartTaxResult &, const SmartTaxScenario &)> SheetComposer;

    void SetPageActive(bool active);
    void Calculate(int method);
    void InvalidateMethodResult(int method);
    bool ValidateReferenceData(int method, QString *message) const;

    // The shared inputs (gross, region, timing, quarters) and the method's own.
    QMap<QString, QWidget *> InputWidgets(int method) const;
    // One method's section of the report: the shown summary and its sheet.
    QString MethodSectionHtml(int method) const;
    // Every method with a shown result, in method order; empty when none.
    QString ReportHtml() const;
    // method -1 writes the whole report, 0 to 3 that method's section;
    // UTF-8 through a save file.
    bool ExportResult(const QString &path, QString *error, int method) const;

    void ShowEmbeddedPanel(QDialog *dialog, QWidget *focusWidget);
    void RemoveEmbeddedPanel();
    void SetAmountFromCents(const QString &key, qint64 cents);
    void FitResultText();
    void ShowRateDialog();
    void EditSocialContribution();
    void EditDeductionItems();
    // The rate dialog's text: the built-in table unless published content
    // governs the rates.
    static QString RateTableHtml();

    bool pageActive = false;
    std::array<CalculatorController *, kIndividualTaxMethodCount> controllers{};
    std::array<SmartTaxResult, kIndividualTaxMethodCount> lastResult;
    std::array<SmartTaxRequest, kIndividualTaxMethodCount> lastRequest;
    std::array<QString, kIndividualTaxMethodCount> summaryHtml;
    std::array<QString, kIndividualTaxMethodCount> sheetHtml;
    std::array<QTextBrowser *, kIndividualTaxMethodCount> resultViews{};
    std::array<QPushButton *, kIndividualTaxMethodCount> calculateButtons{};
    std::array<QPushButton *, kIndividualTaxMethodCount> saveButtons{};
    std::array<QMap<QString, QLineEdit *>, kIndividualTaxMethodCount> methodInputs;
    SocialContributionChoice socialChoice;
    DeductionChoice deductionChoice;
    QPointer<QDialog> embeddedPanel;
    QLabel *statusLabel = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *BuildCalculationPage();
    QWidget *BuildMethodBlock(int method, QWidget *parent);
    QLineEdit *MakeEdit(int method, const QString &key, const QString &text, QWidget *parent);
    QPushButton *MakeArticleButton(const QString &text, const QString &articleId, QWidget *parent);
    void InputChanged(int method, const QString &key);
    void InvalidateAll();
    void Completed(int method, const SmartTaxResult &result);
    void SaveWithDialog(int method);
    void PostFit();

    QStackedLayout *m_stack = nullptr;
    QWidget *m_calculationPage = nullptr;
    QPointer<QWidget> m_embeddedFocus;
    QLineEdit *m_gross = nullptr;
    QComboBox *m_region = nullptr;
    QComboBox *m_timing = nullptr;
    QComboBox *m_quarters = nullptr;
    QRadioButton *m_booksIndividual = nullptr;
    QRadioButton *m_booksOrdinary = nullptr;
    QCheckBox *m_deduct = nullptr;
    QPushButton *m_socialEdit = nullptr;
    QPushButton *m_deductionEdit = nullptr;
    QList<QPushButton *> m_articles;   // follow ArticleAvailable
};

}   // namespace smarttax
