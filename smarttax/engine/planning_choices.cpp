#include "smarttax/engine/planning_choices.h"

#include "smarttax/engine/value_map.h"

#include <cmath>

namespace smarttax {

bool ResolvePlanningChoices(ScenarioRun &run, SmartTaxResult &result, PlanningChoices &choices)
{
    const SmartTaxRequest &request = run.request;
    QMap<QString, double> &values = run.values;
    if (request.socialRequired && (values.value(QStringLiteral("linked"), 0) == 0 || !request.socialConfirmed)) {
        result = FailResult(result, QStringLiteral("linked"),
                            Text("请先选择一种社保缴费模式，并在社保配置窗口点“确定”。"));
        return false;
    }

    const double linked = values.value(QStringLiteral("linked"), 0);
    if (linked > 0 && request.socialConfirmed) {
        const SocialContributionChoice &choice = request.socialChoice;
        QString message;
        if (!choice.IsValid() || !VerifySocialRegionCurrent(choice, run.content, &message)) {
            result = FailResult(result, QStringLiteral("social"),
                                message.isEmpty() ? Text("社保地区配置无效，请重新确认。") : message);
            return false;
        }
        result.socialRegionName = choice.regionName;
        result.socialRegionVersion = choice.version;
        const SocialContributionAmounts amounts = ComputeSocialContribution(choice, 0);
        values.insert(QStringLiteral("socialMin"), choice.hasActualBases ? choice.actualSocialBase : choice.socialBaseMin);
        values.insert(QStringLiteral("socialMax"), choice.hasActualBases ? choice.actualSocialBase : choice.socialBaseMax);
        values.insert(QStringLiteral("pensionRate"), choice.items[0].employeeRate);
        values.insert(QStringLiteral("medicalRate"), choice.items[1].employeeRate);
        values.insert(QStringLiteral("unemploymentRate"), choice.items[2].employeeRate);
        values.insert(QStringLiteral("social"), amounts.employeeSocialCents / 100.0);
        if (linked == 2) {
            values.insert(QStringLiteral("fundMin"), choice.hasActualBases ? choice.actualHousingBase : choice.housingBaseMin);
            values.insert(QStringLiteral("fundMax"), choice.hasActualBases ? choice.actualHousingBase : choice.housingBaseMax);
            values.insert(QStringLiteral("fundRate"), choice.items[5].employeeRate);
            values.insert(QStringLiteral("extraFundRate"), choice.items[6].employeeRate);
            values.insert(QStringLiteral("fund"), amounts.employeeHousingCents / 100.0);
        }
        result.figures = values;
        choices.social = choice;
    }

    if (request.deductionChoice.confirmed) {
        const DeductionChoice &choice = request.deductionChoice;
        if (!choice.eligibilityReviewed) {
            result = FailResult(result, QStringLiteral("special"),
                                Text("扣除项资格尚未复核，请重新打开扣除项窗口确认。"));
            return false;
        }
        QString message;
        if (!choice.MatchesCurrentRules(run.content, &message)) {
            result = FailResult(result, QStringLiteral("special"), message);
            return false;
        }
        const DeductionAmounts amounts = ComputeMonthlyDeduction(choice.rules, choice.state);
        if (!amounts.ok) {
            result = FailResult(result, QStringLiteral("special"), amounts.message);
            return false;
        }
        if (std::fabs(values.value(QStringLiteral("special"), 0) - amounts.monthlyCents / 100.0) > 1e-6) {
            result = FailResult(result, QStringLiteral("special"),
                                Text("专项附加字段与已确认明细不一致，请重新打开扣除项窗口。"));
            return false;
        }
        result.deductionRulesVersion = choice.rules.version;
        choices.deductions = amounts;
    }
    return true;
}

} // namespace smarttax
