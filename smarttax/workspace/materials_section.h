#pragma once

#include <QString>

class SmartTaxWorkspace;

namespace smarttax::workspace {

// Whether the library holds the template of a business document.
bool BusinessTemplateExists(const QString &documentId, const QString &libraryRoot);

// The invoice-tax panel's document links: "签订销售合同" opens the sales
// contract, "一般纳税人计算抵扣汇总" explains the cost invoices.
void OpenInvoiceTaxEntry(SmartTaxWorkspace *workspace, const QString &linkText);

}   // namespace smarttax::workspace
