/*
 * Prints what the statement import makes of the files named on the command line, for reading by
 * eye. If DUMP_SHEETS is set, the first file's raw cells come before it, so that a wrong figure
 * can be traced to the workbook reading or to the import. Both steps share one reader.
 */
#include "vavorari/import/business_workbook_reader.h"
#include "vavorari/import/spreadsheet_workbook.h"
#include "vavorari/statement_import/statement_import.h"
#include "vavorari/statement/financial_statement_set.h"
#include <QCoreApplication>
#include <cstdio>

// Prints the tree parent first, indented two spaces a level: an item at depth 2 starts after four.
static void Items(const QList<StatementItem> &items, int depth)
{
    for (const StatementItem &i : items) {
        printf("%*s%s %.2f %.2f\n", depth * 2, "", qPrintable(i.name), i.closing, i.opening);
        Items(i.children, depth + 1);
    }
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList files;
    bool sheets = qEnvironmentVariableIsSet("DUMP_SHEETS");
    for (int i = 1; i < argc; ++i) files << QString::fromLocal8Bit(argv[i]);
    BusinessWorkbookReader reader;
    if (sheets) {
        SpreadsheetWorkbook wb; QString err;
        // A failed read does not stop the run: its error is printed and the import is still tried.
        bool ok = reader.ReadWorkbook(files.first(), &wb, &err);
        printf("read %d %s\n", ok, qPrintable(err));
        for (int s = 0; s < wb.SheetCount(); ++s) {
            const WorkbookSheet *sh = wb.SheetAt(s);
            printf("== sheet %s rows %d cols %d\n", qPrintable(sh->Name()), sh->LastRow(), sh->LastColumn());
            for (int r = 0; r < sh->LastRow(); ++r) {
                QStringList cells;
                for (int c = 0; c < sh->LastColumn(); ++c) {
                    const WorkbookCell *cell = sh->FindCell(r, c);
                    // The # tells a number from text that looks like one: the number 12.5 prints
                    // as #12.50. A missing cell gives an empty string, so later columns keep their
                    // places.
                    cells << (cell ? (cell->type == WorkbookCell::Number ? QStringLiteral("#") + QString::number(cell->number, 'f', 2) : cell->text) : QString());
                }
                printf("%3d| %s\n", r, qPrintable(cells.join(QStringLiteral(" | "))));
            }
        }
    }
    QList<FinancialStatementSet> sets; QString error;
    bool ok = ImportFinancialStatements(files, &sets, &error, &reader);
    printf("import %d %s\n", ok, qPrintable(error));
    for (const FinancialStatementSet &set : sets) {
        printf("company %s unit %s %s..%s\n", qPrintable(set.companyName), qPrintable(set.unit), qPrintable(set.periodStart.toString()), qPrintable(set.periodEnd.toString()));
        Items(set.items, 0);
        for (const StatementLine &l : set.figures.sheetLines) printf("IS %s %.2f %.2f\n", qPrintable(l.name), l.amounts[0], l.amounts[1]);
        for (const QString &n : set.readNotes) printf("NOTE %s\n", qPrintable(n));
    }
    // The exit code is 0 even when the import fails; the "import" line holds the result.
    return 0;
}
