#pragma once

// The figures the retained earnings texts decide on, gathered once per text
// from one statement set. o is the opening (comparison) column, c the closing
// (current) one. Retained earnings S are 未分配利润 plus 盈余公积, the
// shareholders' capital Q paid-in capital plus 资本公积.
struct RetainedEarningsFigures {
    double totalOpening = 0.0, totalClosing = 0.0;   // To, Tc
    double paidInOpening = 0.0, paidInClosing = 0.0;   // Po, Pc
    double capitalReserveOpening = 0.0, capitalReserveClosing = 0.0;   // Ro, Rc
    double undistributedOpening = 0.0, undistributedClosing = 0.0;   // Uo, Uc
    double surplusOpening = 0.0, surplusClosing = 0.0;   // Eo, Ec
    double otherComprehensiveOpening = 0.0, otherComprehensiveClosing = 0.0;   // Ko, Kc
    double specialReserveOpening = 0.0, specialReserveClosing = 0.0;   // Zo, Zc
    double restOpening = 0.0, restClosing = 0.0;   // Wo, Wc
    double retainedOpening = 0.0, retainedClosing = 0.0;   // So, Sc
    double capitalOpening = 0.0, capitalClosing = 0.0;   // Qo, Qc
    double change = 0.0;   // Δ = Sc − So
    double netProfit = 0.0;   // N: the reporting-period column of 净利润
    double netProfitCurrent = 0.0;   // N1: the current column of 净利润
    double longTermOpening = 0.0, longTermClosing = 0.0;   // Fo, Fc
    // Likeliest source of a rise: 1 long-term asset disposal, 2 profit,
    // 3 disposal at a premium, 0 anything else (or no rise).
    int growthSource = 0;
    // Main driver of the change of total equity, 0 to 5 (2: retained earnings).
    int mainDriver = 0;
    bool yuan = false;   // balance-sheet unit exactly "元"

    // The loss of the period explains the whole movement within 8 percent.
    bool LossExplainsChange() const;
};
