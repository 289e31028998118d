#include "tests/support/invoice_fixtures.h"

#include "tests/support/fixture_script.h"

QString MakeInvoiceExports(const QString &folder)
{
    return RunFixtureScript(QStringLiteral(QRX_SUPPORT_SOURCE_ROOT "/tests/invoices/import/scripts/make_invoice_fixtures.py"),
                            {folder, QStringLiteral("--exports")});
}
