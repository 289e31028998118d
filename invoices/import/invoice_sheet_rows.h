#pragma once

#include "invoices/import/invoice_detail_row.h"
#include "invoices/import/invoice_header_policy.h"
#include "invoices/import/invoice_workbook_import.h"

#include <QString>
#include <QStringList>
#include <QVector>

class WorkbookSheet;

// The rows one sheet's table lists, appended to rows (their faults into
// *found, by indices into rows), each placed by prefix (its sheet, where a
// list runs over several) and its row in the sheet. Below the header:
// - a heading repeated (the next month's) heads the rows under it in its
//   own order; the heading of another table (a summary under the list,
//   ReadInvoiceHeadingRow) begins rows that list no invoice, up to the list's
//   next heading, and is named in found->summaries;
// - a row whose first filled cell labels a sum, a count or a signature
//   (合计, 金额合计：, 发票份数：7, 制表人：), in whatever column, lists nothing;
// - a row holding nothing but the rest of a goods name, under a goods line,
//   is that line's name going on (a name wrapped onto a row of its own);
// - in a register of rates (税率13% over 金额 | 税额), a row's 金额 and 税额
//   are those of the pairs that hold them, its rate theirs where it has no
//   rate column.
void ReadSheetRows(const WorkbookSheet &sheet, const InvoiceHeaderMatch &table, const QString &prefix,
                   QVector<InvoiceDetailRow> *rows, InvoiceListNotes *found);

// Whether a row lists nothing by its first filled cell: a sum's, a count's
// or a signer's label.
bool LabelsTheRow(const QStringList &cells);
