#pragma once

#include "invoices/import/invoice_header_policy.h"

#include <QString>
#include <QStringList>

class WorkbookSheet;

// The company a list's heading names above its header row (before row
// headerRow): a 编制单位, 纳税人名称 or 企业名称 line, its value in the same
// cell or the next one, cut at a tax id label and cleaned of the period and
// unit as the statement reader cleans them; for a sales list also a
// 销方名称 (销售方名称) line, for a purchase list a 购方名称 (购买方名称) one:
// the party a list of one company's invoices names once above them. Empty
// when no line names one.
QString InvoiceHeadingCompany(const WorkbookSheet &sheet, int headerRow, InvoiceListSide side = InvoiceListSide::Any);

// The one company that all the given headings name, compared as company
// names compare; empty when none is given or two differ.
QString AgreedHeadingCompany(const QStringList &companies);
