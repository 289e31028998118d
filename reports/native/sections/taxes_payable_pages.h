#pragma once

#include "reports/native/native_template_edits.h"
#include "textengine/phrases/industry_index.h"
#include "vavorari/statement/financial_statement_set.h"

#include <QMap>
#include <QStringList>

// The taxes-payable chapter, pages 75 to 87: four key figures with the chart
// "yjsf.png" (75), the explanation page for one to three findings (76..78)
// and the conclusion (base page 79). A balance of 0 at both ends drops all
// thirteen pages. The deck changes only when everything succeeded.
bool BuildTaxesPayablePages(const FinancialStatementSet &statements, IndustryIndex industry, int taxpayerType,
                            int enterpriseSize, int style, const QStringList &colours, NativeTemplateEdits &deck,
                            QString &error);

bool BuildTaxesPayableTexts(const FinancialStatementSet &statements, IndustryIndex industry, int taxpayerType,
                            int enterpriseSize, NativeTemplateEdits &edits, QString &error);

// The four texts of figure n (2 to 4): label, amount, change and the phrase
// against the second column.
void FillTaxesPayableFigureTexts(const FinancialStatementSet &statements, int figure, bool yuan, double current,
                                 double first, double second, const QString &label,
                                 QMap<QString, NativeReplacementText> &keys);
