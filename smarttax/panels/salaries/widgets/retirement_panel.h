#pragma once

#include "smarttax/engine/scenario_records.h"
#include "smarttax/panels/salaries/pension_data.h"

#include <QMap>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>
#include <QWidget>

#include <functional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace RetirementUi {

class DataTransport;
class ResultView;

// True for "retirement-age" and "pension".
bool IsRetirementScenario(const QString &scenarioId);

// The page of the retirement-age and pension scenarios: region, identity,
// birth, calculation date, insured years, contribution base and the
// published local pension base of the year before the calculation date. The
// workspace calculates; the panel fills the request and shows the result.
class Panel : public QWidget
{
public:
    explicit Panel(QWidget *parent = nullptr);
    ~Panel() override;

    std::function<void()> CalculateHandler;
    std::function<void()> InputsChangedHandler;
    std::function<void()> SaveHandler;
    std::function<void(int)> UnitChangeHandler;
    std::function<bool()> ActionGuard;
    // Runs the social contribution dialog modally; true with the confirmed
    // choice written back on accept.
    std::function<bool(smarttax::SocialContributionChoice &)> SocialContributionEditor;

    QMap<QString, QWidget *> inputs;
    QString regionName;
    QString scenarioId = QStringLiteral("retirement-age");
    int basisYear = 0;
    int unit = 0;
    bool active = false;
    bool manualBase = false;
    quint64 inputGeneration = 0;
    smarttax::PensionDataset dataset;
    QUrl origin;
    QPointer<DataTransport> transport;
    smarttax::SocialContributionChoice socialChoice;

    // A refusal names its field ("_retirementRegion" for the region button).
    bool FillRequest(smarttax::SmartTaxRequest &request, QString *message, QString *fieldKey) const;
    // The page's inputs as the workspace keeps them: "_unit", "_retirementRegion"
    // and the type, birth, date, insured years and the two bases by key.
    QVariantMap CaptureState() const;
    QString ResultHtml(const smarttax::SmartTaxResult &result) const;
    QString BasisSourceNote() const;

    void ShowResult(const smarttax::SmartTaxResult &result);
    void InvalidateResult();
    // Fits the result shown to the view's size as it is now.
    void RestyleResult();
    void SetBusy(bool busy);
    void ChangeUnit(int index);
    void ShowInputError(const QString &message, const QString &fieldKey);
    void NotifyInputsChanged();
    void RefreshBasis();
    void ChooseRegion(const QString &selection);
    void ChooseRegion();
    void AcceptBasis();
    void EditSocialContribution();
    void StartUpdate();
    bool EditUpdateSettings();
    bool MayAct() const;

private:
    QSpinBox *MakeSpinBox(const QString &key, int minimum, int maximum, int value, int width);
    QLineEdit *MakeLineEdit(const QString &key, const QString &text);
    void UpdateBasisYear();
    void ChangeAsOfDate();
    void NoteManualBase();
    void FinishUpdate(DataTransport *finished, quint64 generation);
    QString AmountInUnit(qint64 cents) const;
    const smarttax::PensionBaseEntry *CurrentEntry() const;
    void SetStatus(const QString &text, const char *style);

    QList<QLabel *> m_unitLabels;
    QPushButton *m_region = nullptr;
    QComboBox *m_type = nullptr;
    QList<QRadioButton *> m_identity;
    QDateEdit *m_asOfDate = nullptr;
    QLabel *m_basisScope = nullptr;
    QLabel *m_baseLabel = nullptr;
    QLineEdit *m_localBase = nullptr;
    QLabel *m_baseUnit = nullptr;
    QPushButton *m_acceptBasis = nullptr;
    QLabel *m_dataStatus = nullptr;
    QPushButton *m_calculateAge = nullptr;
    QPushButton *m_calculatePension = nullptr;
    QLabel *m_status = nullptr;
    ResultView *m_result = nullptr;
    QPushButton *m_copy = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_updateData = nullptr;
    QComboBox *m_unitCombo = nullptr;
};

}   // namespace RetirementUi
