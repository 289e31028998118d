#pragma once

#include "reports/native/native_template_edits.h"
#include "vavorari/statement/financial_statement_set.h"

#include <QList>
#include <QString>

// The cover (page tag 0): company text and the period's report title under
// the keys "1" and "2", sized down for long names, and the template's
// presenter blanked. hideCompanyName masks the name between its place and
// its company form.
void BuildNativeTitlePage(const FinancialStatementSet &statements, bool taxReport, bool hideCompanyName,
                          NativeTemplateEdits &deck);

// The income summary table: thirteen lines, comparison column first.
void FillNativeSummaryTable(const FinancialStatementSet &statements, int page, int style, NativeTemplateEdits &deck);

// The balance-sheet table: thirteen asset and seventeen liability and equity
// lines with fallbacks for other names of the totals, each column on its own.
void FillNativeBalanceSheetTable(const FinancialStatementSet &statements, int page, int style,
                                 NativeTemplateEdits &deck);

// One cell of table 0 of the page, in the style's table text colour
// ("BDD7EE" for the dark style 7, else "0070C0") unless the template's run
// has its own.
void AddNativeCellEdit(NativeTemplateEdits &deck, int page, int row, int column, const QString &text, int style);

// The owners' equity line items in order, without those a later item's name
// extends (实收资本 followed by 实收资本(或股本) keeps only the second).
QList<StatementItem> OwnersEquityDetailItems(const FinancialStatementSet &statements);
