#pragma once

#include <QString>

// Writes the invoice import's fixtures with the exported lists and their
// exports.json (make_invoice_fixtures.py --exports, with LibreOffice for the
// xls copies) into folder; empty on success, else what the script printed.
QString MakeInvoiceExports(const QString &folder);
