#pragma once

#include "vavorari/import/spreadsheet_workbook.h"
#include "vavorari/import/statement_amount_text.h"
#include "vavorari/statement/financial_statement_set.h"
#include "vavorari/statement/statement_figures.h"
#include "vavorari/statement/statement_item.h"

#include <QList>
#include <QString>
#include <QStringList>

// The amount unit of a statement, as exports name it: a unit line
// (单位：千元, 金额单位：人民币万元), a unit in brackets after a heading or a
// title (期末余额（千元）, 利润表（万元）), a heading ending in its unit
// (本期金额千元), or a cell that holds the unit alone (千元, 人民币元). A text
// that merely contains a unit word elsewhere only hints at it. The one rule
// of the statement import, the analysis and the closure balances alike.
// Pure functions, safe from any thread.

// The unit a text names or hints at: 元, 百元, 千元, 万元, 百万元, 千万元, 亿元,
// or a foreign currency (美元, 港元, 欧元, 日元, 英镑); empty for none. named
// tells a naming form from a hint.
QString StatementUnitOfText(const QString &text, bool *named);

// Yuan per unit: 1 for 元, 10000 for 万元 and so on; 0 for a foreign
// currency or an empty unit.
double YuanPerStatementUnit(const QString &unit);
// Whether yuan is the size of one of the units above.
bool IsYuanPerStatementUnit(double yuan);

struct StatementCellUnit;

// The units of one sheet's texts, in the order they are added (a unit line
// split over two cells or text boxes, 单位： | 万元 币种：人民币, names its
// unit as a whole one does). Unit() is the sheet's unit on every path.
class StatementUnitCollector
{
public:
    void Add(const QString &text);
    // A sheet's name, where the sheet's own texts name no unit: a unit it
    // names (资产负债表(千元), 利润表（万元）) is the sheet's.
    void AddSheetName(const QString &name);

    // Two different units named in one sheet.
    bool Mixed() const { return m_named.size() > 1; }
    // The units named, in order ("元、万元" for a message).
    QString NamedList() const { return m_named.join(QStringLiteral("、")); }
    // The unit named, else the one its amounts write, else the last hint;
    // empty when the sheet gives none.
    QString Unit() const { return !NamedUnit().isEmpty() ? NamedUnit() : m_hint; }
    // Whether the sheet names or hints at a unit at all.
    bool Stated() const { return !Unit().isEmpty(); }

    // The unit a statement's amounts are kept in, 元 or 万元, and the factor
    // that brings the sheet's amounts to it (千元 to 元 ×1000, 亿元 to 万元
    // ×10000); false with the user's message for two units or a foreign
    // currency. statement names the sheet in the message (资产负债表, 利润表).
    bool Decide(const QString &statement, QString *unit, double *factor, QString *errorText) const;

    // A sheet naming no unit whose every amount writes its own (1200.50万,
    // 3.2亿, 356.25万元, as data sites export): the unit they all write is
    // the sheet's. False with the user's message naming a cell of each unit
    // where they write two; cells lists every amount, its unit empty where
    // it writes none.
    bool TakeCellUnits(const QString &statement, const QList<StatementCellUnit> &cells, QString *errorText);

private:
    // The unit named or written after every amount; empty when the sheet
    // names none (a hint aside).
    QString NamedUnit() const { return m_named.isEmpty() ? m_written : m_named.first(); }

    QStringList m_named;
    QString m_written;
    QString m_hint;
    bool m_labelOpen = false;  // the last text ended in a unit label (单位：)
};

// Whether any sheet of a file names or hints at a unit (in its texts or its
// name); a file that states none is read as 元 and says so, with the read
// note of its statement (资产负债表, 利润表).
bool WorkbookStatesUnit(const SpreadsheetWorkbook &workbook);
QString StatementUnitNotStatedNote(const QString &statement);

// An amount cell and the unit it writes after the number (356.25万元).
struct StatementCellUnit
{
    QString line;    // the line's name
    QString column;  // the column's heading
    QString text;
    QString unit;
};

// False with the user's message when a cell's unit is not the unit the
// sheet's amounts are in (its named unit, else its hint, else 元); a cell
// writing no unit is in the sheet's.
bool StatementCellUnitsAgree(const QString &statement, const QList<StatementCellUnit> &cells,
                             const StatementUnitCollector &units, QString *errorText);

// Multiplies every amount by factor, to the cent of a yuan; unit is the one
// the amounts are then in (元 or 万元).
void ScaleStatementAmounts(QList<StatementItem> &items, double factor, const QString &unit);
void ScaleStatementAmounts(StatementFigures &figures, double factor, const QString &unit);

// A file names its unit once for all its statements (a print's first page's
// title, a workbook's first sheet): the statement that states none is read in
// the unit the other states, scaled as its own would be. Nothing where both or
// neither state one.
void TakePrintUnit(FinancialStatementSet &set);
// That decision for one statement: its own unit, else the one the file's
// other statement states where it is yuan's (元, 万元 …), else none.
QString StatementUnitInFile(const QString &own, const QString &other);
