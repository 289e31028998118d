/*
 * Decides which kind of shareholding structure a list of holders forms and writes the matching
 * diagnosis. ClassifyEquityStructure first works out all flags independently, then picks one type
 * by a fixed priority, because several flags can be true together. DiagnoseEquityStructure
 * switches on that type, passes the holder indexes found during classification to the risk text,
 * adds a recommendation, and ends with advice driven by the remaining flags. The thresholds are
 * percentages and rely on ratios that sum to 100.
 */
#include "reports/special/equity_sections.h"

#include <cmath>

namespace equity {

StructureFindings ClassifyEquityStructure(const Holders &holders)
{
    StructureFindings f;
    const int n = holders.size();
    auto r = [&](int i) { return holders.at(i).ratio; };

    // Assumed true until one pair differs by more than one point: 33.3, 33.3 and 33.4 stay equal,
    // 51 and 49 do not. A list with a single holder has no pair to disprove it.
    f.flags.equalSplit = true;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            if (i != j && std::fabs(r(i) - r(j)) > 1)
                f.flags.equalSplit = false;
        }
    }
    // The first three thresholds are nested, so a holder with 96 is recorded as hoarder, dictator
    // and majority at once. Each keeps the first match, while veto keeps the last holder from 34
    // up to but not including 51.
    for (int i = 0; i < n; ++i) {
        if (r(i) >= 95 && f.hoarder < 0)
            f.hoarder = i;
        if (r(i) >= 67 && f.dictator < 0)
            f.dictator = i;
        if (r(i) >= 51 && f.majority < 0)
            f.majority = i;
        if (r(i) >= 34 && r(i) < 51)
            f.veto = i;
    }
    f.flags.hoarding = f.hoarder >= 0;
    f.flags.dictatorship = f.dictator >= 0;
    f.flags.vetoStandoff = f.majority >= 0 && f.veto >= 0;

    // Looks for a holder below 51 who can reach 51 with at least two different partners, which
    // needs three holders. With 40, 35 and 25 all three qualify (75, 65 and 60), and the largest,
    // 40, is kept. On a tie the earlier holder stays.
    if (n > 2) {
        for (int a = 0; a < n; ++a) {
            if (!(r(a) < 51))
                continue;
            QList<int> partners;
            for (int p = 0; p < n; ++p) {
                if (p != a && r(a) + r(p) >= 51)
                    partners << p;
            }
            if (partners.size() >= 2 && (f.swing < 0 || r(a) > r(f.swing))) {
                f.swing = a;
                f.swingPartners = partners;
            }
        }
    }
    f.flags.swingHostage = f.swing >= 0;

    f.flags.scattered = true;
    for (int i = 0; i < n; ++i) {
        if (!(r(i) < 34))
            f.flags.scattered = false;
        if (i == 0 || r(i) > f.maxRatio)
            f.maxRatio = r(i);
    }
    f.flags.noMajority = f.majority < 0;
    if (f.majority >= 0) {
        f.majorityRatio = r(f.majority);
        for (int i = 0; i < n; ++i) {
            if (i != f.majority && r(i) > f.maxOther)
                f.maxOther = r(i);
        }
    }

    // The order matters. A holder with 96 also sets dictatorship, and 30, 30, 25 and 15 is both
    // swing and scattered, so the earlier test decides the type. With 60, 25 and 15 no test
    // matches and the structure counts as reasonable.
    if (f.flags.equalSplit)
        f.type = StructureType::EqualSplit;
    else if (f.flags.hoarding)
        f.type = StructureType::Hoarding;
    else if (f.flags.dictatorship)
        f.type = StructureType::Dictatorship;
    else if (f.flags.vetoStandoff)
        f.type = StructureType::VetoStandoff;
    else if (f.flags.swingHostage)
        f.type = StructureType::SwingHostage;
    else if (f.flags.scattered)
        f.type = StructureType::Scattered;
    else if (f.flags.noMajority)
        f.type = StructureType::Disputed;
    else
        f.type = StructureType::Reasonable;
    return f;
}

bool DiagnoseEquityStructure(const Holders &holders, const Seats &seats, QStringList &script, QStringList &html)
{
    const StructureFindings f = ClassifyEquityStructure(holders);
    // A copy, because the cases below clear the flags that rank above the chosen type, so the
    // advice depends only on that type and those ranked after it.
    StructureFlags advice = f.flags;
    switch (f.type) {
    // Returns directly: a reasonable structure gets no recommendation and no implementation
    // advice.
    case StructureType::Reasonable:
        return AppendReasonableStructureVavorari(holders, seats, f.majority, f.majorityRatio, f.maxOther, script, html);
    case StructureType::EqualSplit:
        AppendEqualSplitRisks(holders, seats, script, html);
        AppendFounderRecommendation(holders, seats, script, html);
        break;
    case StructureType::Hoarding:
        advice.equalSplit = false;
        AppendHoardingRisks(holders, seats, f.hoarder, script, html);
        AppendAbsoluteControlRecommendation(holders, seats, script, html);
        break;
    case StructureType::Dictatorship:
        advice.equalSplit = advice.hoarding = false;
        AppendDictatorshipRisks(holders, seats, f.dictator, script, html);
        AppendMajorityRecommendation(holders, seats, script, html);
        break;
    case StructureType::VetoStandoff:
        advice.equalSplit = advice.hoarding = advice.dictatorship = false;
        AppendVetoStandoffRisks(holders, seats, f.majority, f.veto, script, html);
        AppendMajorityRecommendation(holders, seats, script, html);
        break;
    case StructureType::SwingHostage:
        advice.equalSplit = advice.hoarding = advice.dictatorship = advice.vetoStandoff = false;
        AppendSwingHostageRisks(holders, seats, f.swing, f.swingPartners, script, html);
        AppendFounderRecommendation(holders, seats, script, html);
        break;
    case StructureType::Scattered:
        advice.equalSplit = advice.hoarding = advice.dictatorship = advice.vetoStandoff = advice.swingHostage = false;
        AppendScatteredRisks(holders, seats, f.maxRatio, script, html);
        AppendFounderRecommendation(holders, seats, script, html);
        break;
    case StructureType::Disputed:
        // Clears everything and restores one flag, so the advice for this type comes from
        // noMajority alone.
        advice = StructureFlags();
        advice.noMajority = f.flags.noMajority;
        AppendDisputedControlRisks(holders, seats, script, html);
        AppendFounderRecommendation(holders, seats, script, html);
        break;
    }
    return AppendImplementationAdvice(holders, seats, advice, script, html);
}

}   // namespace equity
