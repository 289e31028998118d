#pragma once

#include "textengine/phrases/industry_index.h"
#include "vavorari/statement/statement_figures.h"

#include <QStringList>

#include <array>

struct FinancialStatementSet;

// The seven gain and loss lines of the income statement in the order the
// tax-risk reports show them (其他收益 … 资产处置收益), each with the text
// function that appends its risk sentences and its advice.
struct ProfitGainLine {
    const char *name;
    IncomeLine line;
    void (*texts)(const FinancialStatementSet &, QStringList &risks, QStringList &advice, IndustryIndex, int, int);
};

const std::array<ProfitGainLine, 7> &ProfitGainLines();
