#pragma once

#include "smarttax/engine/scenario_records.h"

#include <QMap>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

class CalculatorController;
class QComboBox;
class QDialog;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextBrowser;
class QToolButton;

namespace FooterReading {
class Row;
}

namespace smarttax {

// True for the six personal invoicing scenarios.
bool IsPersonalInvoiceScenario(const QString &id);

constexpr int kPersonalInvoiceSections = 4;

// The page of the six personal invoicing scenarios: four sections on one
// page (business income, labour per payment, labour for a net amount, the
// labour settlement), each with its own inputs and its own controller. The
// scenario chooses the active section, the business direction and the
// remembered labour inputs.
class PersonalInvoicePanel : public QWidget
{
public:
    explicit PersonalInvoicePanel(QWidget *parent = nullptr);
    ~PersonalInvoicePanel() override;

    std::function<QString(const SmartTaxResult &, const SmartTaxRequest &)> SheetComposer;
    std::function<void()> SheetChangedHandler;
    std::function<void()> ShownHandler;

    void ApplyScenario(const QString &id);
    void SetPageActive(bool active);
    void AddReferenceButton(const QString &resourceId, const QString &caption, bool available,
                            const std::function<void()> &action, const QString &originalHelpId);
    void AddMaterialLinks(const QList<QPushButton *> &buttons);
    // Writes a section's sheet as UTF-8 through a save file.
    bool SaveSheet(int section, const QString &path, QString *error) const;

    SmartTaxRequest BuildRequest(int section) const;
    void Calculate(int section);
    void ShowResult(int section, const SmartTaxResult &result);
    void ClearResult(int section);
    // Hides the sections' error lines; the panel's other pages start without them.
    void DropMessages();
    void RenderResult(int section);
    void FitResultHeights();
    void UpdateBusinessMode();
    void CopyResult(int section);
    void SaveResult(int section);
    void EditSocialContribution();
    void EditDeductions();
    void SetInputAmount(const QString &key, qint64 cents);
    QString ModeKey(int section) const;

    std::array<QMap<QString, QLineEdit *>, kPersonalInvoiceSections> inputs;
    std::array<CalculatorController *, kPersonalInvoiceSections> controllers{};
    std::array<SmartTaxRequest, kPersonalInvoiceSections> requests;
    QMap<QString, QString> displayHtml;
    std::array<QTextBrowser *, kPersonalInvoiceSections> resultViews{};
    std::array<QLabel *, kPersonalInvoiceSections> errorLines{};
    std::array<QPushButton *, kPersonalInvoiceSections> copyButtons{};
    std::array<QPushButton *, kPersonalInvoiceSections> calculateButtons{};
    std::array<QPushButton *, kPersonalInvoiceSections> saveButtons{};
    std::array<QString, kPersonalInvoiceSections> sheetHtml;
    QComboBox *regionCombo = nullptr;
    QComboBox *surchargeCombo = nullptr;
    QRadioButton *grossRadio = nullptr;
    QRadioButton *netRadio = nullptr;
    QRadioButton *assessedRadio = nullptr;
    QRadioButton *actualRadio = nullptr;
    QLabel *amountLabel = nullptr;
    QLabel *rateLabel = nullptr;
    QLabel *rateUnitLabel = nullptr;
    QWidget *referenceRow = nullptr;
    FooterReading::Row *referenceLayout = nullptr;
    QWidget *materials = nullptr;
    QGridLayout *materialsLayout = nullptr;
    bool pageActive = false;
    bool applying = false;
    QMap<QWidget *, bool> hiddenWorkspaceWidgets;
    int activeSection = 1;
    std::array<QMap<QString, QString>, 2> savedBusinessInputs;   // gross, net
    std::array<QMap<QString, QString>, 2> savedLaborInputs;      // labor, labor-payments
    std::array<QString, 2> savedBusinessSheets;
    std::array<QString, 2> savedLaborSheets;
    bool businessNet = false;
    std::array<bool, 2> assessedByDirection{{true, true}};
    QString scenarioId = QStringLiteral("labor");
    SocialContributionChoice socialChoice;
    DeductionChoice deductionChoice;
    QPointer<QDialog> openDialog;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QLineEdit *MakeInput(int section, const QString &key, const QString &text);
    void AddInputRow(QGridLayout *grid, int row, int section, const QString &key, const QString &label,
                     const QString &text, const QString &unit);
    QList<QPushButton *> AddActionButtons(int section, const QString &calculateCaption);
    QWidget *MakeResultView(int section, int minimumHeight);
    QToolButton *MakeToolButton(const QString &caption, const char *name);
    void InputEdited(int section, const QString &key);
    int LaborVariant() const;

    std::array<int, kPersonalInvoiceSections> m_minimumHeights{{80, 110, 110, 220}};
};

}   // namespace smarttax
