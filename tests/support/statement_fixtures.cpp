/*
 * Runs the fixture script from the support source root, with folder as its argument.
 */
#include "tests/support/statement_fixtures.h"

#include "tests/support/fixture_script.h"

QString MakeStatementFixtures(const QString &folder)
{
    return RunFixtureScript(
        QStringLiteral(QRX_SUPPORT_SOURCE_ROOT "/tests/vavorari/statement_import/scripts/make_statement_fixtures.py"),
        {folder});
}
