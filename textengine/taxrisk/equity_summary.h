#pragma once

#include "vavorari/statement/financial_statement_set.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// The pieces of the owners'-equity summary: what it reads once, and the
// sections and closing paragraphs that append to its text.
namespace EquitySummary {

enum LineIndex { PaidIn = 0, CapitalReserve, RetainedEarnings, SurplusReserve, OtherComprehensive, SpecialReserve };
constexpr int kLineCount = 6;

struct Line
{
    double opening = 0.0;
    double closing = 0.0;
    double movement = 0.0;  // |opening - closing|
    bool changed = false;
};

struct Frame
{
    bool yuan = false;
    double changeThreshold = 30.0;
    double highRiskThreshold = 300.0;
    double netProfit = 0.0;
    std::array<Line, kLineCount> lines;
    std::vector<int> changed;
    std::vector<int> small;
    std::vector<int> large;
    double largest = 0.0;
    QString text;
};

Frame Read(const FinancialStatementSet &statements);

// The short name of a line, as the sentences use it.
QString LineName(int index);
// "；" and the paragraph break.
QString SectionEnd();
// The templates with {open}, {close} and {diff} of one line and {p}.
QStringList Filled(QStringList templates, const Frame &frame, int index);
// The templates with {p} only.
QStringList WithBreaks(QStringList templates);
// Draws one of the templates, filled for the line, onto the text.
void AppendDrawn(Frame &frame, const QStringList &templates, int index);

void AppendLimitedChange(Frame &frame);
void AppendPaidInCapital(Frame &frame);
void AppendCapitalReserve(Frame &frame);
void AppendRetainedEarnings(Frame &frame);
void AppendSurplusReserve(Frame &frame);
void AppendOtherComprehensiveIncome(Frame &frame);
void AppendSpecialReserve(Frame &frame);
// Appends the closing paragraphs and returns the level they set (1 or 2).
int AppendClosing(Frame &frame);
QString UnchangedText();

} // namespace EquitySummary
