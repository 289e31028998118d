#pragma once

#include "reports/special/equity_design_report.h"

// Section builders of the equity-design report. Each appends to the HTML or
// script lines and returns true; the tip cards of the diagnosis reopen
// section 一 by taking back its closing line.
namespace equity {

using Holders = QList<EquityShareholder>;
using Seats = QList<int>;

// The seven pattern flags of a holding, all computed from the ratios.
struct StructureFlags {
    bool equalSplit = false;
    bool hoarding = false;
    bool dictatorship = false;
    bool vetoStandoff = false;
    bool swingHostage = false;
    bool scattered = false;
    bool noMajority = false;
};

enum class StructureType {
    EqualSplit,
    Hoarding,
    Dictatorship,
    VetoStandoff,
    SwingHostage,
    Scattered,
    Disputed,
    Reasonable
};

// The flags and the holders the diagnosis names; indexes into the list.
struct StructureFindings {
    StructureFlags flags;
    StructureType type = StructureType::Reasonable;
    int hoarder = -1;
    int dictator = -1;
    int majority = -1;
    int veto = -1;
    int swing = -1;
    QList<int> swingPartners;
    double maxRatio = 0;
    double majorityRatio = 0;
    double maxOther = 0;
};

StructureFindings ClassifyEquityStructure(const Holders &holders);

bool AppendCurrentStructureOverview(const Holders &holders, const Seats &seats, QStringList &script, QStringList &html);
bool DiagnoseEquityStructure(const Holders &holders, const Seats &seats, QStringList &script, QStringList &html);

bool AppendReasonableStructureVavorari(const Holders &holders, const Seats &seats, int majority, double majorityRatio,
                                       double maxOther, QStringList &script, QStringList &html);
bool AppendEqualSplitRisks(const Holders &holders, const Seats &seats, QStringList &script, QStringList &html);
bool AppendHoardingRisks(const Holders &holders, const Seats &seats, int hoarder, QStringList &script,
                         QStringList &html);
bool AppendDictatorshipRisks(const Holders &holders, const Seats &seats, int dictator, QStringList &script,
                             QStringList &html);
bool AppendVetoStandoffRisks(const Holders &holders, const Seats &seats, int majority, int veto, QStringList &script,
                             QStringList &html);
bool AppendSwingHostageRisks(const Holders &holders, const Seats &seats, int swing, const QList<int> &partners,
                             QStringList &script, QStringList &html);
bool AppendScatteredRisks(const Holders &holders, const Seats &seats, double maxRatio, QStringList &script,
                          QStringList &html);
bool AppendDisputedControlRisks(const Holders &holders, const Seats &seats, QStringList &script, QStringList &html);

bool AppendMajorityRecommendation(const Holders &holders, const Seats &seats, QStringList &script, QStringList &html);
bool AppendAbsoluteControlRecommendation(const Holders &holders, const Seats &seats, QStringList &script,
                                         QStringList &html);
bool AppendFounderRecommendation(const Holders &holders, const Seats &seats, QStringList &script, QStringList &html);

bool AppendImplementationAdvice(const Holders &holders, const Seats &seats, const StructureFlags &flags,
                                QStringList &script, QStringList &html);

bool AppendPartnershipRoles(const Holders &holders, const Seats &seats, QStringList &script, QStringList &html);
bool AppendHolderIdentityVavorari(const Holders &holders, const Seats &seats, QStringList &script, QStringList &html);

// The pie chart lines shared by the current and the recommended structure.
void AppendPieScript(QStringList &script, const QString &dataName, const QStringList &entries,
                     const QString &formatterName, const QString &chartName, const QString &seriesName,
                     const QString &title, const QString &titleLeft, const QStringList &colors);

}   // namespace equity
