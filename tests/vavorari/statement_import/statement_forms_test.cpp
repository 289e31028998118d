// Every line of every statement form, in every layout the generator writes
// of it: the statement that adds up is read without a word against its own
// figures, and a statement with one line changed by 1,000.00 (an item, a
// part, a subtotal, a total), or with a total that leaves one of its lines
// out, is told of naming that line. A part that only says what its line
// holds (利息费用 of 财务费用, 其中：原材料 of 存货) enters no sum: changing it
// is no break.
//
// Each file is read once with the real reader; each change is made to the
// read workbook in memory (the one cell of the line's figure) and the
// changed sheet is read as the analysis reads it (ExtractBalanceSheet,
// ExtractIncomeStatement) and as the company-closure page does
// (ExtractClosureBalances).
//
// The forms are also printed otherwise than their letter (form_variants.py):
// where the forms' table lets a line be printed either way, the statement
// that adds up is read by its totals: each line stored with the sign they
// prove (a loss's effect on the profit, StatementFigures::ProfitSign, is a
// loss's), a line its section's total takes among the section's items, and
// each line read otherwise than its form's own said in the notes beside the
// figures, no line of its form's own reading among them. A print that does
// not add up (a line of fixed sign printed with the other sign, or added
// where its total takes it off, or left out of it; a total 1,000.00 off
// beside a line no form knows, a total typed 0) gives the breaks its truth
// names, in the columns it names, saying the difference is twice or once
// the line's figure; totals left to formulas without their results are
// computed from their terms or refused naming one. Prints in whole 元, 千元
// and 万元 are changed by a thousand units of their last digit.
#include "tests/support/statement_layouts.h"
#include "tests/support/test_install_tree.h"
#include "vavorari/import/business_workbook_reader.h"
#include "vavorari/statement_import/balance_sheet_extraction.h"
#include "vavorari/statement_import/closure_balance_extraction.h"
#include "vavorari/statement_import/income_statement_extraction.h"
#include "vavorari/statement_import/statement_header_text.h"
#include "vavorari/statement_import/statement_import.h"

#include <QRegularExpression>
#include <QtTest>

#include <cmath>

namespace {

// The yuan a change adds: 1,000.00, or a thousand units of the print's last
// digit where that is more (a print in 万元 rounds away less than 1,000.00).
double ChangeSize(const StatementLayout &layout)
{
    return std::max(1000.0, 1000.0 * layout.scale * std::pow(10.0, -layout.places));
}

// How far a break's difference in yuan may be off the change that made it:
// nothing but a cent where the print has cents, else what the rounding of
// a sum's printed figures leaves (half a unit of the last digit each).
double Slack(const StatementLayout &layout)
{
    return layout.places >= 2 && layout.scale == 1.0 ? 0.5 : 30.0 * layout.scale * std::pow(10.0, -layout.places);
}

QString Plain(const QString &name)
{
    static const QRegularExpression space(QStringLiteral("\\s"), QRegularExpression::UseUnicodePropertiesOption);
    QString plain = name.normalized(QString::NormalizationForm_KC).remove(space);
    while (plain.endsWith(QLatin1Char(':')))
        plain.chop(1);
    return plain;
}

// Whether a name read (a break's line or term) is the form's line: the same
// name, or its start where a print cut it short.
bool Names(const QString &read, const QString &line)
{
    const QString got = Plain(read);
    const QString want = Plain(line);
    return !got.isEmpty() && (got == want || (got.size() >= 6 && want.startsWith(got)));
}

// A cell's amount as the file writes it: a number, or a text such as
// 1,234.00, (1,234.00), -1,234.00, －1,234.00 or a dash for nothing.
bool CellAmount(const WorkbookSheet &sheet, int row, int column, double *amount)
{
    if (sheet.CellType(row, column) == WorkbookCell::Number) {
        *amount = sheet.CellNumber(row, column);
        return true;
    }
    if (sheet.CellType(row, column) != WorkbookCell::Text)
        return false;
    QString text = Plain(sheet.CellText(row, column)).remove(QLatin1Char(','));
    text.replace(QChar(0x2212), QLatin1Char('-'));
    if (text.endsWith(QStringLiteral("万元")))
        text.chop(2);
    else if (text.endsWith(QStringLiteral("元")))
        text.chop(1);
    bool negative = false;
    if (text.startsWith(QLatin1Char('(')) && text.endsWith(QLatin1Char(')'))) {
        negative = true;
        text = text.mid(1, text.size() - 2);
    } else if (text.startsWith(QLatin1Char('-')) && text.size() > 1) {
        negative = true;
        text = text.mid(1);
    }
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok)
        return false;
    *amount = negative ? -value : value;
    return true;
}

// The cell as the file would write another amount: a number cell a number,
// a text in the same places, grouping and sign.
WorkbookCell Rewritten(const WorkbookSheet &sheet, int row, int column, double amount)
{
    WorkbookCell cell;
    if (sheet.CellType(row, column) == WorkbookCell::Number) {
        cell.type = WorkbookCell::Number;
        cell.number = amount;
        return cell;
    }
    const QString old = sheet.CellText(row, column).trimmed();
    const int point = old.lastIndexOf(QLatin1Char('.'));
    int places = 0;
    while (point >= 0 && point + 1 + places < old.size() && old.at(point + 1 + places).isDigit())
        ++places;
    QString digits = QString::number(std::fabs(amount), 'f', places);
    if (old.contains(QLatin1Char(','))) {
        const int whole = digits.indexOf(QLatin1Char('.')) < 0 ? digits.size() : digits.indexOf(QLatin1Char('.'));
        for (int at = whole - 3; at > 0; at -= 3)
            digits.insert(at, QLatin1Char(','));
    }
    QString text = digits;
    if (amount < 0) {
        if (old.startsWith(QLatin1Char('(')) || old.startsWith(QChar(0xFF08)))
            text = QLatin1Char('(') + digits + QLatin1Char(')');
        else if (old.startsWith(QChar(0xFF0D)))
            text = QChar(0xFF0D) + digits;
        else
            text = QLatin1Char('-') + digits;
    }
    if (old.endsWith(QStringLiteral("元")))
        text += old.endsWith(QStringLiteral("万元")) ? QStringLiteral("万元") : QStringLiteral("元");
    cell.type = WorkbookCell::Text;
    cell.text = text;
    return cell;
}

struct Place {
    int sheet = -1;
    int row = -1;
    int column = -1;
};

// The cell of a line's figure: the one cell reading it, or of several (资产
// 总计 and 负债和所有者权益总计) the one whose row names the line.
Place Locate(const QList<const WorkbookSheet *> &sheets, double amount, const QString &name)
{
    Place best;
    int bestScore = -1;
    for (int s = 0; s < sheets.size(); ++s) {
        const WorkbookSheet &sheet = *sheets.at(s);
        for (const auto &position : sheet.CellPositions()) {
            double read = 0.0;
            if (!CellAmount(sheet, position.first, position.second, &read) || std::fabs(read - amount) > 0.005)
                continue;
            int score = 0;
            for (int column = position.second - 1; column >= 0; --column) {
                const QString text = sheet.CellText(position.first, column);
                if (!HasHan(text))
                    continue;
                score = Plain(text) == Plain(name) ? 2 : Names(text, name) || Names(name, text) ? 1 : 0;
                break;
            }
            if (score > bestScore) {
                bestScore = score;
                best = {s, position.first, position.second};
            }
        }
    }
    return best;
}

// One change of a statement: the line whose figure is changed, by how
// much, and the lines a break may name for it. The break is figured under
// the reading the statement's other sums hold by (the other column's too),
// so its difference is the change, whatever lines the print leaves open.
struct Change {
    QString what;
    int line = -1;
    double by = 0.0;
    QList<int> named;
    bool breaks = true;
};

QString Money(double value)
{
    return QString::number(value, 'f', 2);
}

QStringList Described(const QList<StatementIdentityBreak> &breaks)
{
    QStringList out;
    for (const StatementIdentityBreak &found : breaks)
        out << QStringLiteral("%1（%2）%3 by %4 of %5 (%6) [%7]%8%9%10")
                   .arg(found.line, found.column, Money(found.read), Money(found.Difference()), Money(found.expected),
                        found.from, found.terms.join(QLatin1Char(',')),
                        found.unknown.isEmpty()
                            ? QString()
                            : QStringLiteral(" unknown [%1]").arg(found.unknown.join(QLatin1Char(','))),
                        found.twice.isEmpty() ? QString()
                                              : QStringLiteral(" twice [%1]").arg(found.twice.join(QLatin1Char(','))),
                        found.once.isEmpty() ? QString()
                                             : QStringLiteral(" once [%1]").arg(found.once.join(QLatin1Char(','))));
    return out;
}

// The column of a break, 0 or 1, by the headings the reading gave.
int ColumnOf(const StatementIdentityBreak &found, const QString &column)
{
    return found.column == column ? 0 : 1;
}

// Whether a break names a line (as the print names it, or as its form
// does): as its own, among its terms or among the lines no form knows that
// it names.
bool BreakNames(const StatementIdentityBreak &found, const StatementFormLine &line)
{
    const auto named = [&found](const QString &name) {
        const auto names = [&name](const QString &term) { return Names(term, name); };
        return Names(found.line, name) || std::any_of(found.terms.begin(), found.terms.end(), names)
            || std::any_of(found.unknown.begin(), found.unknown.end(), names);
    };
    return named(line.name) || (!line.formName.isEmpty() && named(line.formName));
}

// Whether a break over a sum of three lines or fewer names them in its
// words ("“A”与“B”之和减“C”"), not as "其上所列各项目之和".
bool NamesItsTerms(const StatementIdentityBreak &found)
{
    if (found.terms.isEmpty() || found.terms.size() > 3 || found.from.startsWith(QStringLiteral("读取的")))
        return true;
    static const QRegularExpression word(QStringLiteral("^(加|减)[:：]\\s*"));
    return std::all_of(found.terms.begin(), found.terms.end(), [&found](QString term) {
        return found.from.contains(QStringLiteral("“") + term.remove(word) + QStringLiteral("”"));
    });
}

// What the breaks a change gave say otherwise than the truth: none for a
// line in no sum; else one in the changed column naming a line of the
// change, each off by the change.
QString Judged(const Change &change, const StatementFormSheet &form, const QList<StatementIdentityBreak> &breaks,
               const QString &column, double perUnit, double slack)
{
    const QString shown = Described(breaks).join(QStringLiteral("; "));
    if (!change.breaks)
        return breaks.isEmpty() ? QString() : QStringLiteral("a break where the line enters no sum: ") + shown;
    if (breaks.isEmpty())
        return QStringLiteral("not caught");
    bool named = false;
    for (const StatementIdentityBreak &found : breaks) {
        if (found.column != column)
            return QStringLiteral("a break in the other column: ") + shown;
        if (std::fabs(std::fabs(found.Difference() * perUnit) - std::fabs(change.by)) > slack)
            return QStringLiteral("a break off by another figure: ") + shown;
        if (!NamesItsTerms(found))
            return QStringLiteral("a break over a short sum that does not name its lines: ") + shown;
        for (const int line : change.named)
            named = named || BreakNames(found, form.lines.at(line));
    }
    return named ? QString() : QStringLiteral("caught without naming the line: ") + shown;
}

// Whether a name a break gives is one of the lines (as the print or its
// form names them).
bool NamesOneOf(const QStringList &given, const StatementFormSheet &form, const QList<int> &lines)
{
    return std::any_of(lines.begin(), lines.end(), [&](int line) {
        const StatementFormLine &want = form.lines.at(line);
        return std::any_of(given.begin(), given.end(), [&](const QString &name) {
            return Names(name, want.name) || (!want.formName.isEmpty() && Names(name, want.formName));
        });
    });
}

// What the breaks of a statement that does not add up say otherwise than
// its truth: each break in a column its truth names, off by one of the
// sizes its truth allows; each break of the truth given in each of its
// columns, naming one of its lines, the lines no form knows it must name,
// and its difference as twice or once the figure of the lines it says; no
// other break.
QString JudgedBreaks(const StatementFormSheet &form, const QList<StatementIdentityBreak> &breaks, const QString &column,
                     double perUnit, double slack)
{
    const QString shown = Described(breaks).join(QStringLiteral("; "));
    if (breaks.isEmpty())
        return QStringLiteral("no break where its truth names one");
    const auto sized = [&](const StatementFormBreak &want, const StatementIdentityBreak &found) {
        return std::any_of(want.differences.begin(), want.differences.end(), [&](double size) {
            return std::fabs(std::fabs(found.Difference() * perUnit) - size) <= slack;
        });
    };
    for (const StatementIdentityBreak &found : breaks) {
        const bool expected = std::any_of(form.breaks.begin(), form.breaks.end(), [&](const StatementFormBreak &want) {
            return sized(want, found) && want.columns.contains(ColumnOf(found, column));
        });
        if (!expected)
            return QStringLiteral("a break its truth does not name: ") + shown;
        if (!NamesItsTerms(found))
            return QStringLiteral("a break over a short sum that does not name its lines: ") + shown;
    }
    for (const StatementFormBreak &want : form.breaks) {
        for (const int wanted : want.columns) {
            const auto named = std::find_if(breaks.begin(), breaks.end(), [&](const StatementIdentityBreak &found) {
                return ColumnOf(found, column) == wanted && sized(want, found)
                    && std::any_of(want.lines.begin(), want.lines.end(),
                                   [&](int line) { return BreakNames(found, form.lines.at(line)); });
            });
            if (named == breaks.end())
                return QStringLiteral("no break naming %1 in column %2: %3")
                    .arg(form.lines.at(want.lines.first()).name)
                    .arg(wanted)
                    .arg(shown);
            for (const int line : want.unknown) {
                if (!NamesOneOf(named->unknown, form, {line}))
                    return QStringLiteral("no break naming %1, which no form knows: %2")
                        .arg(form.lines.at(line).name, shown);
            }
            if (!want.twice.isEmpty() && !NamesOneOf(named->twice, form, want.twice))
                return QStringLiteral("no break saying it is twice %1: %2").arg(form.lines.at(want.twice.first()).name, shown);
            if (!want.once.isEmpty() && !NamesOneOf(named->once, form, want.once))
                return QStringLiteral("no break saying it is %1's figure: %2").arg(form.lines.at(want.once.first()).name, shown);
        }
    }
    return QString();
}

// The changes of one statement: each line by size (1,000.00), and each
// total without each line it adds up. A total without a line no form knows,
// or without one the print leaves a part or an item, holds by that line's
// other reading: no change of it.
QList<Change> Changes(const StatementFormSheet &form, double size)
{
    QList<Change> changes;
    for (int i = 0; i < form.lines.size(); ++i) {
        const StatementFormLine &line = form.lines.at(i);
        if (line.role == QLatin1String("heading"))
            continue;
        changes.append(
            {QStringLiteral("%1 (%2) + %3").arg(line.name, line.role, Money(size)), i, size, {i}, line.identity});
        if (line.sums.isEmpty())
            continue;
        for (const auto &term : line.sums.first()) {
            const StatementFormLine &left = form.lines.at(term.second);
            if (left.unknown || !left.openRole.isEmpty())
                continue;
            changes.append({QStringLiteral("%1 without %2").arg(line.name, left.name),
                            i,
                            -term.first * left.amounts[0],
                            {i, term.second},
                            true});
        }
    }
    return changes;
}

// The breaks of the changes that were not there before.
QList<StatementIdentityBreak> New(const QList<StatementIdentityBreak> &breaks,
                                  const QList<StatementIdentityBreak> &before)
{
    QList<StatementIdentityBreak> out;
    for (const StatementIdentityBreak &found : breaks) {
        const bool old = std::any_of(before.begin(), before.end(), [&found](const StatementIdentityBreak &b) {
            return b.line == found.line && b.column == found.column && b.read == found.read
                && b.expected == found.expected;
        });
        if (!old)
            out << found;
    }
    return out;
}

// What the notes of a statement say otherwise than its truth: each line
// read otherwise than its form's own said so in the words of its reading
// (all of them where it adds up), none of its form's own reading, and a
// total computed from its terms for a formula without its result said so.
QStringList NoteFaults(const StatementLayout &layout, const StatementFormSheet &form, const QStringList &notes,
                       const QString &title)
{
    QStringList faults = ReadingNotesMismatches(layout, form, notes, form.breaks.isEmpty(), title);
    if (form.breaks.isEmpty())
        faults << PendingNotesMismatches(layout, notes, title);
    return faults;
}

// What a statement whose totals are formulas without saved results stores
// of them otherwise than the figures their terms give.
QStringList PendingFigures(const StatementFormSheet &form, const FinancialStatementSet &set, double perUnit)
{
    QStringList out;
    for (const StatementFormLine &line : form.lines) {
        if (!line.pending)
            continue;
        double stored = 0.0;
        if (form.statement == QLatin1String("income")) {
            const int index = IncomeLineIndex(line.key);
            if (index < 0)
                continue;
            stored = set.figures.Line(static_cast<IncomeLine>(index)).current * perUnit;
        } else {
            const QString name = Plain(
                QString(line.name).replace(QChar(0xFF08), QLatin1Char('(')).replace(QChar(0xFF09), QLatin1Char(')')));
            const auto found = std::find_if(set.items.begin(), set.items.end(),
                                            [&name](const StatementItem &item) { return Plain(item.name) == name; });
            if (found == set.items.end()) {
                out << QStringLiteral("%1: no item %2").arg(form.title, line.name);
                continue;
            }
            stored = found->closing * perUnit;
        }
        if (std::fabs(stored - line.amounts[0]) > 0.005)
            out << QStringLiteral("%1: %2 read %3 for the %4 its terms give")
                       .arg(form.title, line.name, Money(stored), Money(line.amounts[0]));
    }
    return out;
}

// The closure page's notes and refusal as breaks: the line named, the two figures.
QList<StatementIdentityBreak> ClosureBreaks(const QString &said, const QString &column)
{
    static const QRegularExpression sentence(
        QStringLiteral("“([^”]+)”（([^）]+)）(?:的公式未保存计算结果，按其各项目计算)?为 ([-0-9,.]+)，而(.*?)(?:按其各项目计算)?为 "
                       "([-0-9,.]+)"));
    QList<StatementIdentityBreak> out;
    for (auto it = sentence.globalMatch(said); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        StatementIdentityBreak found;
        found.line = match.captured(1);
        found.column = match.captured(2) == column ? column : match.captured(2);
        found.read = QString(match.captured(3)).remove(QLatin1Char(',')).toDouble();
        found.expected = QString(match.captured(5)).remove(QLatin1Char(',')).toDouble();
        static const QRegularExpression quoted(QStringLiteral("“([^”]+)”"));
        found.from = match.captured(4);
        for (auto term = quoted.globalMatch(found.from); term.hasNext();)
            found.terms << term.next().captured(1);
        // …相差 2,000.00（恰为“…”的两倍，或“…”的金额）: the lines the difference
        // is exactly; （其中“…”不在所识别的报表格式中…）: the lines no form knows.
        const QString tail = said.mid(match.capturedEnd());
        static const QRegularExpression differs(QStringLiteral("^，相差 [0-9,.]+"));
        int at = differs.match(tail).capturedLength();
        const auto names = [&tail, &at]() {
            QStringList given;
            while (at < tail.size() && tail.at(at) == QChar(0x201C)) {
                const int end = tail.indexOf(QChar(0x201D), at);
                if (end < 0)
                    break;
                given << tail.mid(at + 1, end - at - 1);
                at = end + 1;
                if (tail.mid(at).startsWith(QStringLiteral("或“")))
                    ++at;
            }
            return given;
        };
        if (at > 0 && tail.mid(at).startsWith(QStringLiteral("（恰为"))) {
            at += 3;
            for (;;) {
                const QStringList exactly = names();
                if (tail.mid(at).startsWith(QStringLiteral("的两倍")))
                    found.twice << exactly;
                else if (tail.mid(at).startsWith(QStringLiteral("的金额")))
                    found.once << exactly;
                else
                    break;
                at += 3;
                if (!tail.mid(at).startsWith(QStringLiteral("，或")))
                    break;
                at += 2;
            }
            if (tail.mid(at).startsWith(QStringLiteral("）")))
                ++at;
        }
        if (at > 0 && tail.mid(at).startsWith(QStringLiteral("（其中"))) {
            at += 3;
            found.unknown << names();
        }
        out << found;
    }
    return out;
}

}   // namespace

class StatementFormsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void EveryLineOfEveryForm_data();
    void EveryLineOfEveryForm();

private:
    QStringList Statements(const StatementLayout &layout, const SpreadsheetWorkbook &workbook);
    QStringList Closure(const StatementLayout &layout, const SpreadsheetWorkbook &workbook);

    TestInstallTree m_tree;
    QList<StatementLayout> m_layouts;
};

void StatementFormsTest::initTestCase()
{
    m_tree.KeepOnFailure();
    m_tree.UseOwnLocalAppData();
    m_tree.Environment().Set("QRX_SHEETLYNX_PATH", BuiltProgramPath(QStringLiteral("sheetlynx")).toUtf8());
    m_tree.Environment().Set("QRX_PAGEGLEAM_PATH", BuiltProgramPath(QStringLiteral("pagegleam")).toUtf8());
    const QString folder = m_tree.Path(QStringLiteral("forms"));
    const QString made = MakeStatementLayoutsOfTestPart(folder, {QStringLiteral("--forms")});
    QVERIFY2(made.isEmpty(), qPrintable(made));
    QString error;
    m_layouts = ReadStatementLayouts(folder, &error);
    QVERIFY2(!m_layouts.isEmpty(), qPrintable(error));
    for (const StatementLayout &layout : qAsConst(m_layouts))
        QVERIFY2(!layout.formSheets.isEmpty() && layout.files.size() == 1, qPrintable(layout.name));
}

void StatementFormsTest::EveryLineOfEveryForm_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < m_layouts.size(); ++i)
        QTest::newRow(qPrintable(m_layouts.at(i).name)) << i;
}

// The analysis's reading of each statement of the file, as read and with
// each change.
QStringList StatementFormsTest::Statements(const StatementLayout &layout, const SpreadsheetWorkbook &workbook)
{
    QStringList faults;
    QList<WorkbookSheet> sheets;
    QList<bool> balance;
    for (const WorkbookSheet &sheet : StatementSheets(workbook)) {
        const StatementSheetKind kind = ClassifyStatementSheet(sheet);
        if (kind == StatementSheetKind::BalanceSheet || kind == StatementSheetKind::IncomeStatement) {
            sheets << sheet;
            balance << (kind == StatementSheetKind::BalanceSheet);
        }
    }
    QMap<QString, int> used;
    for (const StatementFormSheet &form : layout.formSheets) {
        const bool isBalance = form.statement == QLatin1String("balance");
        int at = -1;
        for (int i = 0, seen = 0; i < sheets.size() && at < 0; ++i)
            if (balance.at(i) == isBalance && seen++ == used.value(form.statement))
                at = i;
        used[form.statement] += 1;
        if (at < 0) {
            faults << QStringLiteral("%1: no such statement read").arg(form.title);
            continue;
        }
        FinancialStatementSet set;
        const auto read = [&](const WorkbookSheet &sheet, QList<StatementIdentityBreak> *breaks, QStringList *notes,
                              QString *column, double *perUnit) {
            QString error;
            set = FinancialStatementSet();
            const bool ok = isBalance ? ExtractBalanceSheet(sheet, &set, &error)
                                      : ExtractIncomeStatement(sheet, &set.figures, &error);
            *breaks = isBalance ? set.identityBreaks : set.figures.identityBreaks;
            *notes = isBalance ? set.readNotes : set.figures.readNotes;
            *column = isBalance ? set.closingLabel : set.figures.currentLabel;
            *perUnit = (isBalance ? set.unit : set.figures.unit) == QStringLiteral("万元") ? 10000.0 : 1.0;
            return ok ? QString() : error;
        };
        QList<StatementIdentityBreak> before;
        QStringList notes;
        QString column;
        double perUnit = 1;
        const QString refused = read(sheets.at(at), &before, &notes, &column, &perUnit);
        if (!refused.isEmpty()) {
            if (!NamesPendingFormula(layout, refused))
                faults << QStringLiteral("%1: refused: %2").arg(form.title, refused);
            continue;
        }
        // The sheet's figures, and its breaks, are in its own unit (千元 too).
        const double cellUnit = layout.scale;
        const double slack = Slack(layout);
        faults << NoteFaults(layout, form, notes, form.title);
        if (!form.breaks.isEmpty()) {
            // It does not add up: its break, and no change of its lines (the
            // twin that adds up has those).
            const QString fault = JudgedBreaks(form, before, column, cellUnit, slack);
            if (!fault.isEmpty())
                faults << QStringLiteral("%1: its own break: %2").arg(form.title, fault);
            continue;
        }
        for (const QString &line : Described(before))
            faults << QStringLiteral("%1: a break of the statement that adds up: %2").arg(form.title, line);
        for (const QString &fault : FormReadingMismatches(form, set))
            faults << QStringLiteral("%1: the reading its totals prove: %2").arg(form.title, fault);
        if (!layout.pendingLines.isEmpty()) {
            // Its totals' figures come from their terms: a changed cell
            // changes them too, so there is no change to catch.
            faults << PendingFigures(form, set, perUnit);
            continue;
        }
        const QList<const WorkbookSheet *> within {&sheets.at(at)};
        for (const Change &change : Changes(form, ChangeSize(layout))) {
            const StatementFormLine &line = form.lines.at(change.line);
            const Place place = Locate(within, line.amounts[0] / cellUnit, line.name);
            if (place.row < 0) {
                faults
                    << QStringLiteral("%1: no cell reads %2 (%3)").arg(form.title, line.name, Money(line.amounts[0]));
                continue;
            }
            WorkbookSheet changed = sheets.at(at);
            changed.SetCell(place.row, place.column,
                            Rewritten(changed, place.row, place.column, (line.amounts[0] + change.by) / cellUnit));
            QList<StatementIdentityBreak> breaks;
            QStringList changedNotes;
            const QString error = read(changed, &breaks, &changedNotes, &column, &perUnit);
            const QString fault = error.isEmpty() ? Judged(change, form, New(breaks, before), column, cellUnit, slack)
                                                  : QStringLiteral("refused: ") + error;
            if (!fault.isEmpty())
                faults << QStringLiteral("%1: %2: %3").arg(form.title, change.what, fault);
        }
    }
    return faults;
}

// The company-closure page's reading of the file's balance sheet, as read
// and with each change of its closing figures.
QStringList StatementFormsTest::Closure(const StatementLayout &layout, const SpreadsheetWorkbook &workbook)
{
    QStringList faults;
    if (!layout.closureRefusal.isEmpty())
        return faults;   // the file's balance sheets differ: the page refuses it, as it should
    QMap<QString, double> values;
    QString error;
    QStringList before;
    QStringList readNotes;
    // The page reads the closing column alone: the breaks of that column.
    StatementFormSheet form = layout.formSheets.first();
    QList<StatementFormBreak> closing;
    for (StatementFormBreak found : qAsConst(form.breaks)) {
        if (found.columns.contains(0)) {
            found.columns = {0};
            closing << found;
        }
    }
    form.breaks = closing;
    const QString column = QStringLiteral("期末余额");
    const double cellUnit = layout.scale;
    const double slack = Slack(layout);
    const bool taken = ExtractClosureBalances(workbook, &values, &error, &before, &readNotes);
    if (!taken && (NamesPendingFormula(layout, error) || (layout.unit == QStringLiteral("千元")
                                                           && ClosureRefusalMismatch(layout, error).isEmpty())))
        return faults;   // formulas without results, or a unit the page does not take, refused as such
    if (!taken && form.breaks.isEmpty())
        return {QStringLiteral("closure: refused: ") + error};
    // The page says each line of the balance sheet read otherwise, as the analysis does.
    if (taken)
        faults << ReadingNotesMismatches(layout, form, readNotes, form.breaks.isEmpty(), QStringLiteral("closure"));
    if (!form.breaks.isEmpty()) {
        // The balance sheet does not add up: the page says so naming its line
        // (and refuses a print, whose figures may be misread).
        const QString said = taken ? before.join(QLatin1Char('\n')) : error;
        const QString fault = JudgedBreaks(form, ClosureBreaks(said, column), column, cellUnit, slack);
        if (!fault.isEmpty())
            faults << QStringLiteral("closure: its own break: ") + fault;
        return faults;
    }
    if (!layout.pendingLines.isEmpty())
        return faults;   // its figures are statement_layouts_test's closure truth
    for (const QString &note : qAsConst(before))
        faults << QStringLiteral("closure: a break of the balance sheet that adds up: ") + note;
    QList<const WorkbookSheet *> sheets;
    for (int i = 0; i < workbook.SheetCount(); ++i)
        sheets << workbook.SheetAt(i);
    const QList<StatementIdentityBreak> old = ClosureBreaks(before.join(QLatin1Char('\n')), column);
    for (Change change : Changes(form, ChangeSize(layout))) {
        const StatementFormLine &line = form.lines.at(change.line);
        const Place place = Locate(sheets, line.amounts[0] / cellUnit, line.name);
        if (place.row < 0) {
            faults << QStringLiteral("closure: no cell reads %1 (%2)").arg(line.name, Money(line.amounts[0]));
            continue;
        }
        SpreadsheetWorkbook changed = workbook;
        WorkbookSheet sheet = *workbook.SheetAt(place.sheet);
        sheet.SetCell(place.row, place.column,
                      Rewritten(sheet, place.row, place.column, (line.amounts[0] + change.by) / cellUnit));
        changed.ReplaceSheet(place.sheet, sheet);
        QStringList notes;
        const bool read = ExtractClosureBalances(changed, &values, &error, &notes);
        // Its sentences name the line a total's figure contradicts; the
        // lines it enters are named by their totals.
        for (const int total : line.enters)
            change.named << total;
        const QList<StatementIdentityBreak> breaks =
            ClosureBreaks(read ? notes.join(QLatin1Char('\n')) : error, column);
        QString fault = Judged(change, form, New(breaks, old), column, cellUnit, slack);
        if (!read && breaks.isEmpty())
            fault = QStringLiteral("refused: ") + error;
        if (!fault.isEmpty())
            faults << QStringLiteral("closure: %1: %2").arg(change.what, fault);
    }
    return faults;
}

void StatementFormsTest::EveryLineOfEveryForm()
{
    QFETCH(int, index);
    const StatementLayout &layout = m_layouts.at(index);
    BusinessWorkbookReader reader;
    SpreadsheetWorkbook workbook;
    QString error;
    if (!reader.ReadWorkbook(layout.files.first(), &workbook, &error)) {
        // Formulas without their results may be refused, naming one.
        QVERIFY2(NamesPendingFormula(layout, error), qPrintable(error));
        return;
    }
    const QStringList faults = Statements(layout, workbook) + Closure(layout, workbook);
    // One line a kind of fault, with its count and first case (a test
    // message is cut short); QRX_FORM_FAULTS=all lists every case.
    QMap<QString, QStringList> kinds;
    for (const QString &fault : faults) {
        const QStringList parts = fault.split(QStringLiteral(": "));
        kinds[parts.first() + QStringLiteral(": ") + parts.value(2).section(QLatin1Char(':'), 0, 0)] << fault;
    }
    const bool all = qgetenv("QRX_FORM_FAULTS") == "all";
    for (auto it = kinds.begin(); it != kinds.end(); ++it) {
        for (const QString &fault : all ? it.value() : it.value().mid(0, 1))
            qInfo().noquote() << QStringLiteral("%1 × %2 — %3").arg(it.value().size()).arg(it.key(), fault);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults (listed above)").arg(faults.size())));
}

QTEST_GUILESS_MAIN(StatementFormsTest)
#include "statement_forms_test.moc"
