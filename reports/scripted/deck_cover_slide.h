#pragma once

#include "reports/scripted/script_text.h"

#include <QDate>
#include <QString>

struct FinancialStatementSet;

// The cover of a deck, template slide 0: the company name in run "1", the
// title in run "2", and the presenter runs
// "汇报人：<presenter>" and "<presenter>" blanked. A name of 15 to 18 code
// units is set at 40 points, a longer one at 32 (the title then at 20).
// How a cover shows a company name that is to be hidden.
enum class CoverNameMask { MiddleMasked, RegionOnly };

// mask shows the name hidden in the given form. Never fails.
void AppendDeckCoverLines(const FinancialStatementSet &statements, bool mask, ScriptLines &lines,
                          const QString &title, const QString &presenter,
                          CoverNameMask form = CoverNameMask::MiddleMasked);

// Where the statements' own figures do not add up, a note on the cover that
// says so (the import's heading and the breaks); nothing when they add up.
// The statement set's texts are escaped for the script.
void AppendStatementCheckNote(const FinancialStatementSet &statements, ScriptLines &lines);

// "2024年三季度" and the like: the span the statement set's figures cover
// (StatementPeriodLabel); empty without a valid date.
QString DeckPeriodTitle(const FinancialStatementSet &statements);

// The financial deck's cover.
bool BuildFinancialCoverSlide(const FinancialStatementSet &statements, bool mask, ScriptLines &lines,
                              QString &error);
