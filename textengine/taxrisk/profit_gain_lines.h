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

// What a gain line's amount, as shown, is: "（损失）" after a loss,
// "（转回/收益）" after an impairment line that is no loss, else nothing. An
// impairment line is read by its form: on the 2018 form and those before it
// a loss is printed positive and a reversal negative.
QString GainAmountRemark(const StatementFigures &figures, IncomeLine line, const QString &shown);
