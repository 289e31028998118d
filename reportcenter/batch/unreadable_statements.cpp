#include "reportcenter/batch/unreadable_statements.h"

#include "vavorari/import/business_workbook_reader.h"
#include "vavorari/import/spreadsheet_workbook.h"
#include "vavorari/import/statement_chinese_text.h"
#include "vavorari/statement/statement_problem_message.h"
#include "vavorari/statement_import/balance_sheet_extraction.h"
#include "vavorari/statement_import/income_statement_extraction.h"
#include "vavorari/statement_import/statement_extents.h"
#include "vavorari/statement_import/statement_header_text.h"
#include "vavorari/statement_import/statement_import.h"

#include <algorithm>

namespace {

// The reader's message for one sheet, empty when it reads as the statement.
QString SheetProblem(const WorkbookSheet &sheet, bool balance)
{
    FinancialStatementSet set;
    QString error;
    if (balance) {
        if (ExtractBalanceSheet(sheet, &set, &error) && !set.items.isEmpty())
            return QString();
        return error.isEmpty() ? StatementProblemMessage(kProblemNoBalanceItems) : error;
    }
    if (ExtractIncomeStatement(sheet, &set.figures, &error) && !StatementFiguresAreZero(set.figures))
        return QString();
    return error.isEmpty() ? StatementProblemMessage(kProblemNoIncomeAmounts) : error;
}

}   // namespace

QJsonArray UnreadableChosenStatements(const QJsonArray &files, const QJsonObject &selection,
                                      const std::function<bool()> &stillWanted)
{
    QJsonArray found;
    const QJsonObject selected = selection.value(QStringLiteral("selected")).toObject();
    const QJsonObject selectedSheets = selection.value(QStringLiteral("selectedSheets")).toObject();
    BusinessWorkbookReader reader;
    for (const QString &role : {QStringLiteral("balance"), QStringLiteral("profit")}) {
        const bool balance = role == QLatin1String("balance");
        for (const QJsonValue &value : selected.value(role).toArray()) {
            if (!stillWanted())
                return found;
            const int f = value.toInt(-1);
            if (f < 0 || f >= files.size())
                continue;
            const QJsonObject file = files.at(f).toObject();
            SpreadsheetWorkbook workbook;
            QString error;
            if (!reader.ReadWorkbook(file.value(QStringLiteral("path")).toString(), &workbook, &error))
                continue;
            QJsonObject entry{{QStringLiteral("role"), role}, {QStringLiteral("file"), f}};
            QString reason;
            const QJsonValue chosen = selectedSheets.value(role).toObject().value(QString::number(f));
            const bool pdf = file.value(QStringLiteral("extension")).toString() == QLatin1String(".pdf");
            const StatementSheetKind kind =
                balance ? StatementSheetKind::BalanceSheet : StatementSheetKind::IncomeStatement;
            // Another entity's statements are refused as the analysis refuses
            // them, whichever sheet was chosen.
            const QString otherEntity = OtherEntityStatementsRefusal(workbook);
            if (!pdf && chosen.isDouble()) {
                const int s = chosen.toInt(-1);
                if (s < 0 || s >= workbook.SheetCount())
                    continue;
                // The statement of the role that begins on the chosen sheet, as
                // the analysis reads the file: over the sheets it runs on; of a
                // sheet holding both statements, the one of the role; of the
                // group's beside the parent's, the group's.
                const QString name = workbook.SheetAt(s)->Name();
                QList<WorkbookSheet> parts = StatementSheets(workbook);
                auto part = std::find_if(parts.begin(), parts.end(), [&](const WorkbookSheet &sheet) {
                    return sheet.Name() == name && ClassifyStatementSheet(sheet) == kind;
                });
                if (part == parts.end()) {
                    parts = SheetStatements(*workbook.SheetAt(s));
                    part = std::find_if(parts.begin(), parts.end(), [kind](const WorkbookSheet &sheet) {
                        return ClassifyStatementSheet(sheet) == kind;
                    });
                }
                reason = !otherEntity.isEmpty() ? otherEntity
                         : SheetProblem(part != parts.end() ? *part : ChineseStatementSheet(*workbook.SheetAt(s)),
                                        balance);
                entry.insert(QStringLiteral("sheet"), s);
            } else if (!otherEntity.isEmpty()) {
                reason = otherEntity;
            } else {
                // A PDF's pages are rebuilt into statements by the reader;
                // the first of the statement's kind is the one the report uses.
                for (const WorkbookSheet &sheet : StatementSheets(workbook)) {
                    if (ClassifyStatementSheet(sheet) != kind || (!balance && pdf && IsQuarterComparisonPage(sheet)))
                        continue;
                    reason = SheetProblem(sheet, balance);
                    break;
                }
            }
            if (reason.isEmpty())
                continue;
            entry.insert(QStringLiteral("reason"), reason);
            found.append(entry);
        }
    }
    return found;
}
