#pragma once

#include "vavorari/import/workbook_sheet.h"
#include "vavorari/statement/financial_statement_set.h"
#include "vavorari/statement/statement_identity_check.h"

#include <QString>

#include <functional>

// A balance sheet's grand total printed one glyph off (资产总讦, as a scan's
// text layer or a conversion gives it) where the statement reads no grand
// total of that side: the line is read as the total (its cell named so)
// where its figures are the other side's grand total's, as the two totals
// are equal. Returns the note saying so ("…第38行“资产总讦”按“资产总计”读取…",
// place giving where the printed words stand), empty where no line is read
// so. Pure; safe from any thread.
QString ReadGlyphOffGrandTotal(WorkbookSheet *statement, const std::function<QString(const QString &words)> &place);

// A balance sheet's line printed one glyph off the one line of the forms
// it prints under no name of its own (流动资产合讦 for 流动资产合计, 预付款顷
// for 预付款项): read as that line where the statement's check then takes
// it for the form's line and finds fewer breaks (none, where it found none
// before) — a total's place among its section's lines and its figure, their
// sum, leave no doubt, an item's place in the form — and said in set's read
// notes ("…“流动资产合讦”按“流动资产合计”读取…", place giving where its name
// stands). A total that does not hold so gives false, *errorText naming it
// and its glyph: no figure of such a line is a total the user can trust;
// an item stays a line no form knows. Pure; safe from any thread.
bool ReadGlyphOffLines(FinancialStatementSet *set,
                       const std::function<StatementCheck(const FinancialStatementSet &)> &check,
                       const std::function<QString(const StatementItem &)> &place, QString *errorText);

// Whether printed words are a name no form prints, one glyph off a
// balance-sheet total's (流动资产合讦).
bool IsGlyphOffTotal(const QString &words);
