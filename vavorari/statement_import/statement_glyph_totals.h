#pragma once

#include "vavorari/import/workbook_sheet.h"
#include "vavorari/statement/financial_statement_set.h"
#include "vavorari/statement/statement_identity_check.h"

#include <QString>

#include <functional>

// A balance sheet's grand total printed one glyph off (资产总讦, as a scan's
// text layer or a conversion gives it) where the statement reads no grand
// total of that side: the line is read as the total (its cell named so)
// where its figures are the other side's grand total's, as the two totals
// are equal. Returns the note saying so ("…第38行“资产总讦”按“资产总计”读取…",
// place giving where the printed words stand), empty where no line is read
// so. Pure; safe from any thread.
QString ReadGlyphOffGrandTotal(WorkbookSheet *statement, const std::function<QString(const QString &words)> &place);

// A balance sheet's line printed one glyph off the one line of the forms
// it prints under no name of its own (流动资产合讦 for 流动资产合计, 预付款顷
// for 预付款项): read as that line where the statement's check then takes
// it for the form's line and finds fewer breaks (none, where it found none
// before) — a total's place among its section's lines and its figure, their
// sum, leave no doubt, an item's place in the form. Lines so read are
// renamed in *lines and listed; a total that does not hold so is listed
// last, not holding, and the lines after it are left as they are (no figure
// of such a line is a total the user can trust); an item that does not
// stays a line no form knows, unlisted. Pure; safe from any thread.
struct GlyphOffLine
{
    int line = -1;
    QString printed;  // as the sheet prints it
    QString name;     // the form's name it is one glyph off
    QString glyph;    // the glyph printed in place of the form's
    bool total = false;
    bool holds = false;
};
QList<GlyphOffLine> ReadGlyphOffLines(QList<StatementLine> *lines,
                                      const std::function<StatementCheck(const QList<StatementLine> &)> &check);
// "…第8行“流动资产合讦”按“流动资产合计”读取（…，“讦”当为误印）", place saying
// where the line stands; and the refusal of a total that does not hold.
QString GlyphOffNote(const GlyphOffLine &line, const QString &place);
QString GlyphOffRefusal(const GlyphOffLine &line, const QString &place, const QString &undone = QStringLiteral("未导入"));

// Whether printed words are a name no form prints, one glyph off a
// balance-sheet total's (流动资产合讦).
bool IsGlyphOffTotal(const QString &words);
