#pragma once

// The scenario panels the workspace hosts in its page, and what a hosted
// page changed on the standard page so that leaving it gives the page back.
// Private to the workspace.

#include "smarttax/engine/deduction_rules.h"
#include "smarttax/engine/social_contribution.h"
#include "smarttax/panels/entities/widgets/individual_company_panel.h"

#include <QList>
#include <QMargins>
#include <QPair>
#include <QPointer>
#include <QStringList>
#include <QString>
#include <QVariant>
#include <QWidget>

class CapitalReductionPanel;
class QTimer;
class SmartTaxCalculationThread;
class InvoiceTaxPanel;
class LoanInterestPanel;
class VehicleTradePanel;
namespace ProcurementUi {
class Panel;
}
namespace RetirementUi {
class Panel;
}
namespace smarttax {
class AffiliationPanel;
class BusinessEntityPanel;
class IndividualTaxPanel;
class PersonalInvoicePanel;
class CapitalAssessmentPanel;
class MonthlyPayrollPanel;
class SalaryMeasurementPanel;
namespace TaxCost {
class Panel;
}
}   // namespace smarttax

struct SmartTaxPanelHosts
{
    // Created on the first visit of their page, children of smartTaxDetail.
    QPointer<smarttax::MonthlyPayrollPanel> monthlyPayroll;
    QPointer<VehicleTradePanel> vehicleTrade;
    QPointer<CapitalReductionPanel> capitalReduction;
    QPointer<ProcurementUi::Panel> procurement;
    QPointer<InvoiceTaxPanel> invoiceTax;
    QPointer<RetirementUi::Panel> retirement;
    QPointer<smarttax::TaxCost::Panel> taxCost;
    QPointer<LoanInterestPanel> loanInterest;
    QPointer<smarttax::SalaryMeasurementPanel> salary;
    QPointer<smarttax::BusinessEntityPanel> businessEntity;
    QPointer<smarttax::AffiliationPanel> affiliation;
    QPointer<smarttax::PersonalInvoicePanel> personalInvoice;
    QPointer<smarttax::IndividualTaxPanel> individual;
    bool showingPersonalInvoice = false;

    // The individual-company page: its panel lives for one visit.
    QPointer<smarttax::IndividualCompanyPanel> individualCompany;
    smarttax::IndividualCompanyChoices individualCompanyChoices;
    QString pageTitleStyle;
    Qt::Alignment pageTitleAlignment;

    // The choices confirmed in the dialogs of the salary pages, kept while
    // the workspace lives.
    smarttax::SocialContributionChoice annualSocialChoice;
    smarttax::DeductionChoice annualDeductionChoice;
    smarttax::SocialContributionChoice peopleSocialChoice;
    smarttax::DeductionChoice peopleDeductionChoice;
    smarttax::SocialContributionChoice incomeFormsSocialChoice;
    smarttax::DeductionChoice incomeFormsDeductionChoice;
    smarttax::SocialContributionChoice intermediarySocialChoice;
    smarttax::DeductionChoice intermediaryDeductionChoice;
    smarttax::SocialContributionChoice internetLaborSocialChoice;
    smarttax::DeductionChoice internetLaborDeductionChoice;

    // The annual-planning preview that fills the linked contributions while
    // the user types: at most one thread, a request meanwhile replayed once.
    QTimer *previewTimer = nullptr;   // child of the workspace
    SmartTaxCalculationThread *previewThread = nullptr;
    quint64 previewGeneration = 0;
    quint64 previewStartedUnder = 0;
    int previewUnit = 0;
    bool previewRerunRequested = false;

    // The capital-assessment overlay and the page layout it replaced.
    QPointer<smarttax::CapitalAssessmentPanel> overlay;
    QMargins overlayMargins;
    int overlaySpacing = 0;
    QList<int> overlayStretches;
    QList<QPointer<QWidget>> overlayHidden;

    // What a hosted page changed: taken on the first change, given back and
    // forgotten when the page is left.
    bool pageSaved = false;
    QMargins margins;
    int spacing = 0;
    QString detailStyle;
    QString tabStyle;
    QVariant layoutMode;
    QList<QPair<QPointer<QWidget>, bool>> hidden;   // widget, hidden before
    QString descriptionStyle;
    Qt::Alignment descriptionAlignment;
    int formContentsSpacing = 0;
    QList<QPointer<QWidget>> pageLinks;   // deleted when the page is left
};

// The standard page's widgets most hosted pages hide, by object name, and
// that list with more names.
const QStringList &HostedPageWidgets();
QStringList HostedPageWidgetsAnd(std::initializer_list<const char *> more);
