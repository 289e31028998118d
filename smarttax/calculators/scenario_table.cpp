/*
 * Holds the scenario catalogue and the table that maps each scenario id to the function that
 * calculates it. RunScenarioCalculation hands the catalogue, the table and the request to
 * DispatchScenario. The functions named in the table share one shape: they take their input from
 * the run and from the prepared result, and write their outcome into that same result. A failing
 * step therefore returns early and leaves the result as it then stands. Adding a scenario takes a
 * catalogue entry and a table row with the same id.
 */
#include "smarttax/calculators/scenario_table.h"

#include "smarttax/calculators/calculator_catalogue.h"
#include "smarttax/calculators/calculator_runner.h"
#include "smarttax/engine/monthly_payroll.h"
#include "smarttax/engine/own_calculations.h"
#include "smarttax/engine/planning_choices.h"
#include "smarttax/engine/scenario_catalogue.h"
#include "smarttax/engine/scenario_dispatcher.h"
#include "smarttax/engine/value_map.h"

#include "reports/special/equity_or_closure_report.h"

namespace smarttax {

namespace {

// The rows of the loan and rental scenarios get their explanation once the
// rows are complete; an explanation that fails turns the result into a failure.
template <bool (*Rows)(const QString &, QMap<QString, double> &, SmartTaxResult &)>
void ExplainedOwnRow(ScenarioRun &run, SmartTaxResult &result)
{
    // The id goes on to both Rows and the explanation because one row function can serve several
    // scenarios: loan-personal and loan-corporate both use LoanRows and differ only in this id.
    const QString &id = run.request.scenarioId;
    // The || stops at the first failure, so CompleteOwnRows sees only rows that Rows has accepted,
    // and no explanation is added to an incomplete result.
    if (!Rows(id, run.values, result) || !CompleteOwnRows(result))
        return;
    CalculateLoanOrRental(id, run.values, result);
    SetDefaultSummary(result);
}

void MonthlyPayrollRow(ScenarioRun &run, SmartTaxResult &result)
{
    // The records sit inside the result that the calculation writes to, so they are read from a
    // copy that later changes to the result cannot alter.
    const QList<QMap<QString, double>> records = result.recordFigures;
    MonthlyPayrollCalculation(run.values, records, result);
}

// Every calculator id goes to the calculator runner; the annual plan first
// checks the planning choices the request carries.
void CalculatorRow(ScenarioRun &run, SmartTaxResult &result)
{
    const QString &id = run.request.scenarioId;
    PlanningChoices choices;
    // The && keeps the planning check to annual-planning; the other ids pass the
    // default-constructed choices on to the runner. When the check returns false, the result stays
    // as ResolvePlanningChoices left it.
    if (id == QLatin1String("annual-planning") && !ResolvePlanningChoices(run, result, choices))
        return;
    // A copy, for the same reason as in MonthlyPayrollRow: the input rows must hold still while
    // the result is being filled.
    const QList<QMap<QString, double>> rows = result.recordFigures;
    // A false return is turned into the "not connected" failure, so an id listed in the table but
    // unknown to the runner still gives the user an answer.
    if (!RunCalculator(id, run.values, rows, result, choices.social, choices.deductions))
        result = FailResult(result, QString(), Text("此场景尚未接入计算。"));
}

// The two report scenarios hand their prepared result to the report step.
void ReportRow(ScenarioRun &run, SmartTaxResult &result)
{
    // The report reads the prepared result while it builds the new one, so it writes to a separate
    // object that replaces the result only at the end.
    SmartTaxResult finished;
    BuildEquityOrClosureReport(&finished, run.request, result, BuildScenarioCatalogue());
    result = finished;
}

// One row per scenario id of the catalogue. A catalogue entry without a row
// answers that it is not connected.
const ScenarioRow kScenarioRows[] = {
    {"salary", OwnScenarioRow<SalaryRows>},
    {"bonus", OwnScenarioRow<BonusRows>},
    {"salary-bonus", OwnScenarioRow<SalaryRows>},
    {"allocation", OwnScenarioRow<AllocationRows>},
    {"labor", OwnScenarioRow<LaborPaymentRows>},
    {"labor-settlement", OwnScenarioRow<LaborSettlementRows>},
    {"labor-payments", OwnScenarioRow<LaborPaymentRows>},
    {"loan-personal", ExplainedOwnRow<LoanRows>},
    {"loan-corporate", ExplainedOwnRow<LoanRows>},
    {"business-income", OwnScenarioRow<BusinessIncomeRows>},
    {"individual-profit", OwnScenarioRow<IndividualBusinessRows>},
    {"individual-levy", OwnScenarioRow<IndividualBusinessRows>},
    {"individual-fixed", OwnScenarioRow<IndividualBusinessRows>},
    {"individual-books", OwnScenarioRow<IndividualBusinessRows>},
    {"corporate-income", OwnScenarioRow<CorporateIncomeRows>},
    {"dividend", OwnScenarioRow<DividendRows>},
    {"vehicle-purchase", OwnScenarioRow<VehiclePurchaseRows>},
    {"vehicle-sale", OwnScenarioRow<VehicleSaleRows>},
    {"vehicle-rental", ExplainedOwnRow<VehicleRentalRows>},
    {"property-rental", OwnScenarioRow<PropertyRentalRows>},
    {"vat-cost", OwnScenarioRow<BackwardInvoiceRows>},
    {"income-cost", OwnScenarioRow<BackwardInvoiceRows>},
    {"vat-sales", OwnScenarioRow<BackwardInvoiceRows>},
    {"vat-credit", OwnScenarioRow<BackwardInvoiceRows>},
    {"invoice-general", OwnScenarioRow<InvoiceRows>},
    {"invoice-small", OwnScenarioRow<InvoiceRows>},
    {"affiliation", OwnScenarioRow<AffiliationRows>},
    {"equity-income", CalculatorRow},
    {"capital-assessment", CalculatorRow},
    {"invoice-uplift", CalculatorRow},
    {"labor-net", CalculatorRow},
    {"personal-business", CalculatorRow},
    {"internet-labor", CalculatorRow},
    {"retirement-age", CalculatorRow},
    {"pension", CalculatorRow},
    {"property-sale", CalculatorRow},
    {"salary-raise", CalculatorRow},
    {"severance", CalculatorRow},
    {"personal-business-net", CalculatorRow},
    {"business-entity", CalculatorRow},
    {"procurement", CalculatorRow},
    {"individual-company", CalculatorRow},
    {"intermediary", CalculatorRow},
    {"boss-income", CalculatorRow},
    {"capital-reduction", CalculatorRow},
    {"bonus-planning", CalculatorRow},
    {"multi-source-income", CalculatorRow},
    {"annual-planning", CalculatorRow},
    {"people-planning", CalculatorRow},
    {"batch-planning", CalculatorRow},
    {"income-forms", CalculatorRow},
    {"monthly-payroll", MonthlyPayrollRow},
    {"equity-structure", ReportRow},
    {"company-closure", ReportRow},
};

} // namespace

QList<SmartTaxScenario> BuildScenarioCatalogue()
{
    QList<SmartTaxScenario> catalogue = OwnScenarioCatalogue();
    catalogue << BuildCalculatorCatalogue();
    catalogue << MonthlyPayrollScenario();
    return catalogue;
}

SmartTaxResult RunScenarioCalculation(const SmartTaxRequest &request)
{
    // The row count comes from the size of the array divided by the size of one row, so new rows
    // are counted without further edits. This works only while kScenarioRows is a true array and
    // not a pointer.
    return DispatchScenario(BuildScenarioCatalogue(), kScenarioRows,
                            static_cast<int>(sizeof kScenarioRows / sizeof kScenarioRows[0]), request);
}

} // namespace smarttax
