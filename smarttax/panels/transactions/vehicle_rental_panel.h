#pragma once

#include "smarttax/engine/deduction_rules.h"
#include "smarttax/engine/social_contribution.h"

#include <QMap>
#include <QPointer>
#include <QWidget>

#include <functional>

class QBoxLayout;
class QCheckBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;

// The page of the vehicle rental scenario: the workspace's editors of rent,
// payment cycle and region, check boxes for the agreement and employee
// choices, and a dialog for the owner's wage and personal deductions that can
// estimate them through the social contribution and deduction items dialogs.
// The workspace calculates; the panel restyles the result for its view.
class VehicleRentalPanel : public QWidget
{
    Q_OBJECT

public:
    // One run of the wage dialog: its edits and the choices it works on,
    // committed to the panel only when the dialog is accepted.
    struct WageSession {
        QPointer<QDialog> dialog;
        QMap<QString, QLineEdit *> edits;   // owned by the dialog
        QLabel *error = nullptr;
        smarttax::SocialContributionChoice socialChoice;
        smarttax::DeductionChoice deductionChoice;
    };

    VehicleRentalPanel(const QMap<QString, QWidget *> &editors, QWidget *parent = nullptr);
    ~VehicleRentalPanel() override;

    // Keeps the choice editors hidden; the wages button shows only without an
    // agreement for an employee.
    void UpdateConditionalFields();
    void EditWages();
    static QString RestyleResult(const QString &html);

    QCheckBox *AddChoiceCheckBox(QBoxLayout *layout, const QString &key, const QString &text);
    // OK of the wage dialog: accepts it, or names the first invalid field.
    void ValidateWages(WageSession &session);
    void EstimateSocial(WageSession &session);
    void EstimateDeductions(WageSession &session);

    // Set by the workspace: true while the vehicle rental page is shown. The
    // dialogs act only while it is empty or true.
    std::function<bool()> availabilityCheck;
    // Set by the workspace: gives the wage dialog its source remarks (the
    // workspace's source-hover filter for this scenario, owned by the dialog).
    std::function<void(QDialog *)> attachSourceHelp;
    QMap<QString, QWidget *> editors;   // the workspace's, not owned
    smarttax::SocialContributionChoice socialChoice;
    smarttax::DeductionChoice deductionChoice;
    QPushButton *wagesButton = nullptr;

private:
    bool Available() const { return !availabilityCheck || availabilityCheck(); }
};
