#include "vavorari/statement/statement_identity_check.h"

#include "vavorari/statement/statement_check_breaks.h"
#include "vavorari/statement/statement_check_words.h"
#include "vavorari/statement/statement_checks.h"
#include "vavorari/statement/statement_derived_figures.h"
#include "vavorari/statement/statement_expense_convention.h"
#include "vavorari/statement/statement_form_match.h"
#include "vavorari/statement/statement_lines_read.h"
#include "vavorari/statement/statement_open_lines.h"
#include "vavorari/statement/statement_print_units.h"
#include "vavorari/statement/statement_reading_notes.h"
#include "vavorari/statement/statement_sums.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

using Open = LineReading::Open;
using Prefix = StatementLineName::Prefix;
using Role = StatementFormLine::Role;

qint64 Magnitude(qint64 value)
{
    return value < 0 ? -value : value;
}

// The lines whose figures tell a print's places: all but its memo lines
// (每股收益 to the fen beside amounts in whole 元).
QVector<bool> PlacesFrom(const StatementFormMatch &match)
{
    QVector<bool> counted(match.formLine.size(), true);
    for (int i = 0; i < counted.size(); ++i) {
        const int f = match.formLine.at(i);
        counted[i] = f < 0 || match.form->lines.at(f).role != Role::Memo;
    }
    return counted;
}

// The ways of a print's kinds as the print has them, from the ways by one
// form, or back: a form that prints an impairment loss positive and takes
// it off reads the print's negative losses by -1. Its own inverse.
KindWays InPrintTerms(KindWays ways, const StatementForm &form)
{
    const auto impairment = ways.find(QStringLiteral("impairment"));
    if (impairment != ways.end() && form.lossPrinted == QLatin1String("positive"))
        impairment.value() = -impairment.value();
    return ways;
}

// A statement whose lines were found with no amount on any of them in its
// first column (nothing printed, not even 0; a word under the heading is no
// figure either): its figures were not read where its lines are, so no check
// of it can pass. A dash or 0 on most of its lines is a dormant company's
// print of none; on a few, the figures beside them are what was lost. The
// second column alone left blank is a first year's. The break, its
// blankColumns empty where the lines hold a figure.
StatementIdentityBreak BlankColumnsOf(const QList<StatementLine> &lines, const QString &statement,
                                      const QStringList &columns)
{
    StatementIdentityBreak found;
    found.statement = statement;
    found.listed = lines.size();
    if (!lines.isEmpty())
        found.line = lines.first().name;
    const auto printed = [](const StatementLine &line, int column) {
        return line.held[column] && !line.blank[column] && !line.worded[column];
    };
    const auto blank = [&lines, &printed](int column) {
        const auto figured = std::any_of(lines.cbegin(), lines.cend(), [column, &printed](const StatementLine &line) {
            return (printed(line, column) && line.amounts[column] != 0.0) || line.pending[column];
        });
        const auto nones = std::count_if(lines.cbegin(), lines.cend(), [column, &printed](const StatementLine &line) {
            return line.dashed[column] || printed(line, column);
        });
        return !figured && 2 * nones <= lines.size();
    };
    if (found.listed == 0 || !blank(0))
        return found;
    found.column = columns.value(0);
    found.blankColumns << found.column;
    for (const StatementLine &line : lines) {
        if (printed(line, 0) && !line.dashed[0])
            found.zeroLines << line.name;
    }
    if (blank(1))
        found.blankColumns << columns.value(1);
    return found;
}

// The lines of one statement matched to one form, read and checked: the
// form's sums, what the print leaves open of each line, the checks its
// lines make, the reading that holds them, then the breaks, the notes of
// the lines read otherwise and the figures of formulas without results.
class FormCheck
{
public:
    FormCheck(const QList<StatementLine> &lines, QString statement, QStringList columns, StatementFormMatch match,
              const KindWays &fixed, const QString &unit)
        : m_lines(lines), m_statement(std::move(statement)), m_columns(std::move(columns)), m_match(std::move(match)),
          m_form(*m_match.form), m_units(lines, PlacesFrom(m_match)), m_sums(m_form, m_match),
          m_open(ReadOpenLines(lines, m_match, m_sums, InPrintTerms(fixed, m_form))),
          m_checks(lines, m_match, m_sums, m_open), m_read(lines, m_open, m_units)
    {
        const auto rounding = fixed.constFind(PrintRoundingWay());
        if (rounding != fixed.cend())
            m_given = rounding.value() == int(PrintRounding::Exact)     ? StatementPrintRounding::Given::Exact
                      : rounding.value() == int(PrintRounding::Rounded) ? StatementPrintRounding::Given::Rounded
                                                                        : StatementPrintRounding::Given::Undecided;
        // Books are kept in cents: a print in 元 to the cent rounds nothing.
        m_books = unit == QStringLiteral("元") && m_units.Places() == 2;
        m_result.form = m_form.name;
        m_result.parts.fill(false, lines.size());
        m_result.signs.fill(1, lines.size());
        m_result.known.resize(lines.size());
        for (int i = 0; i < lines.size(); ++i)
            m_result.known[i] = m_match.formLine.value(i, -1) >= 0;
        m_result.whole = m_match.whole;
        m_result.impairmentSign = m_form.lossPrinted == QStringLiteral("positive") ? -1 : 1;
    }

    // decided: the groups of open lines decided for the print's other forms.
    void Run(const QList<StatementIdentityCheck::KeyLine> &keyLines, DecidedGroups *decided)
    {
        const QVector<SumCheck> &checks = m_checks.Checks();
        m_read.Decide(checks, m_given, m_books, decided);
        // A total whose company lines are too many to try every reading of,
        // none of those tried holding, is said undecided: no break.
        QStringList undecided;
        for (int s = 0; s < checks.size(); ++s) {
            if (m_read.Holds().at(s))
                continue;
            const StatementIdentityBreak found =
                CheckBreak(checks, s, m_read, m_match, m_sums, m_statement, m_columns.value(checks.at(s).column));
            if (found.unsearched)
                undecided << UnsearchedNote(m_statement, found.line, found.column, found.unknown);
            else
                m_result.breaks.append(found);
        }
        // A print whose rounding its sums leave open: a difference its
        // rounding may make is said, neither a break nor passed in silence.
        for (int s = 0; s < checks.size() && m_read.RoundingRead() == PrintRounding::Undecided; ++s) {
            if (!m_read.Holds().at(s))
                continue;
            const StatementIdentityBreak found =
                CheckBreak(checks, s, m_read, m_match, m_sums, m_statement, m_columns.value(checks.at(s).column));
            if (found.Difference() != 0.0)
                undecided << RoundingUndecidedNote(found);
        }
        CompareKeyLines(keyLines);
        BlankColumns();
        AmbiguousReadings(checks);
        DecideParts();
        DecideWays();
        m_result.notes = ReadingNotes(m_read, checks, m_match, m_statement) + undecided;
        m_result.derived = DerivedFigures(m_read, m_checks, m_sums, m_match, m_result.signs);
    }

    const StatementCheck &Result() const { return m_result; }
    int LeftOut() const { return m_match.LeftOut(); }
    int Holding() const { return int(std::count(m_read.Holds().cbegin(), m_read.Holds().cend(), true)); }
    int Away() const { return m_read.Away(); }
    // The lines inside its totals the form does not know.
    int Unknown() const
    {
        return int(std::count_if(m_open.lines.cbegin(), m_open.lines.cend(), [](const LineReading &reading) {
            return !reading.known && reading.index >= 0;
        }));
    }

private:
    // The figures a reader took for the statement's totals, against their lines.
    void CompareKeyLines(const QList<StatementIdentityCheck::KeyLine> &keyLines)
    {
        for (const StatementIdentityCheck::KeyLine &key : keyLines) {
            int line = m_match.LineOf(key.name);
            if (line < 0 && key.name == QStringLiteral("所得税费用"))
                line = m_match.LineOf(QStringLiteral("所得税"));
            if (line < 0)
                continue;
            for (int column = 0; column < 2; ++column) {
                const double read = m_read.Amount(line, column);
                if (!m_lines.at(line).held[column] || Magnitude(m_units.Of(read) - m_units.Of(key.amounts[column])) <= 1)
                    continue;
                StatementIdentityBreak found;
                found.statement = m_statement;
                found.line = m_lines.at(line).name;
                found.column = m_columns.value(column);
                found.read = read;
                found.expected = key.amounts[column];
                found.places = m_units.Places();
                found.difference = m_units.Figure(m_units.Of(read) - m_units.Of(key.amounts[column]));
                found.from = QStringLiteral("读取的“%1”").arg(key.name);
                m_result.breaks.append(found);
            }
        }
    }

    // Only the form's lines count: figures on lines it does not know (two
    // sides' names run together, 货币资短期借款金) beside none on its own
    // are the statement's figures read off their lines.
    void BlankColumns()
    {
        QList<StatementLine> known;
        for (int i = 0; i < m_lines.size(); ++i) {
            const int f = m_match.formLine.value(i, -1);
            if (f >= 0 && m_form.lines.at(f).role != Role::Heading)
                known << m_lines.at(i);
        }
        const StatementIdentityBreak found = BlankColumnsOf(known, m_statement, m_columns);
        if (!found.blankColumns.isEmpty())
            m_result.breaks.append(found);
    }

    // Two readings that hold every sum alike and give the report other
    // figures: the print is ambiguous, named, not read by one of them.
    void AmbiguousReadings(const QVector<SumCheck> &checks)
    {
        for (const QVector<int> &lines : m_read.Ambiguities()) {
            StatementIdentityBreak found;
            found.statement = m_statement;
            for (const int i : lines) {
                if (m_read.Amount(i, 0) != 0.0 || m_read.Amount(i, 1) != 0.0)
                    found.ambiguous << m_lines.at(i).name;
            }
            for (const SumCheck &check : checks) {
                const QString &total = m_lines.at(check.total).name;
                const bool enters = std::any_of(check.terms.cbegin(), check.terms.cend(), [&](const SumTerm &term) {
                    return lines.contains(term.line);
                });
                if (enters && !found.holding.contains(total))
                    found.holding << total;
            }
            if (!found.ambiguous.isEmpty())
                m_result.breaks.append(found);
        }
    }

    // Per line: a part of another line, and the factor that turns its
    // printed figure into the form's, by the reading decided.
    void DecideParts()
    {
        for (int i = 0; i < m_lines.size(); ++i) {
            const LineReading &reading = m_open.lines.at(i);
            const int weight = m_read.Chosen(i).weight;
            if (!reading.known) {
                // A line outside every total the form has is no item of the
                // statement; one read outside the total around it still is.
                m_result.parts[i] = reading.index < 0;
                const int first = reading.options.first().weight;
                m_result.signs[i] = weight < 0 || (weight == 0 && first < 0) ? -1 : 1;
                continue;
            }
            const int f = m_match.formLine.at(i);
            const Role role = m_form.lines.at(f).role;
            m_result.signs[i] = weight != 0 ? (weight < 0 ? -1 : 1) : reading.sign;
            if (role == Role::Part)
                m_result.parts[i] = (m_match.WholePrinted(f) || m_match.names.at(i).prefix == Prefix::Within)
                                    && !(reading.open == Open::Role && weight != 0);
            else if (role == Role::Item)
                m_result.parts[i] = weight == 0;
        }
    }

    // The way each kind with a figure printed is read by the reading decided.
    void DecideWays()
    {
        for (const OpenChoice &choice : m_open.choices) {
            if (choice.kind.isEmpty() || choice.ways.isEmpty())
                continue;
            QStringList figured;
            for (const int i : choice.lines) {
                if (m_lines.at(i).Figured())
                    figured << m_lines.at(i).name;
            }
            if (figured.isEmpty())
                continue;
            m_result.ways.names.insert(choice.kind, figured);
            for (int o = 0; o < choice.options.size(); ++o) {
                bool taken = true;
                for (int m = 0; m < choice.lines.size(); ++m)
                    taken = taken && m_read.Option(choice.lines.at(m)) == choice.options.at(o).at(m);
                if (taken) {
                    m_result.ways.read.insert(choice.kind, choice.ways.value(o));
                    break;
                }
            }
            // A kind fixed before reading has one way left: its own is then
            // the fixed one, and nothing of this statement decided it.
            m_result.ways.own.insert(choice.kind, choice.ways.first());
            if (choice.ways.size() < 2 || m_read.Undecided(choice.lines.first()))
                m_result.ways.undecided.insert(choice.kind);
        }
        m_result.ways.rounding = m_read.Rounding();
        m_result.ways.read = InPrintTerms(m_result.ways.read, m_form);
        m_result.ways.own = InPrintTerms(m_result.ways.own, m_form);
        // A company's own lines with a figure, each by its name: one printed
        // twice has no one role to give.
        QHash<QString, int> seen;
        for (const StatementLine &line : m_lines)
            ++seen[line.name];
        for (int i = 0; i < m_lines.size(); ++i) {
            const LineReading &reading = m_open.lines.at(i);
            if (reading.known || !m_lines.at(i).Figured() || seen.value(m_lines.at(i).name) > 1
                || reading.options.first().list < 0)
                continue;
            const QString key = CompanyLineKey(m_lines.at(i).name);
            m_result.ways.read.insert(key, CompanyLineRole(m_read.Chosen(i), m_sums, m_form));
            m_result.ways.own.insert(key, CompanyLineRole(reading.options.first(), m_sums, m_form));
            m_result.ways.names.insert(key, {m_lines.at(i).name});
            if (reading.options.size() < 2 || m_read.Undecided(i))
                m_result.ways.undecided.insert(key);
        }
    }

    const QList<StatementLine> &m_lines;
    QString m_statement;
    QStringList m_columns;
    StatementFormMatch m_match;
    const StatementForm &m_form;
    StatementPrintUnits m_units;
    StatementSums m_sums;
    OpenLines m_open;
    StatementChecks m_checks;
    StatementLinesRead m_read;
    StatementPrintRounding::Given m_given = StatementPrintRounding::Given::Unsaid;
    bool m_books = false;
    StatementCheck m_result;
};

// The check by the form the lines follow: of forms they fit alike, the one
// under which most of its totals hold (a form that checks a total less
// gains nothing by it), then the one that reads fewest lines otherwise than
// the print has them, then the one that knows most of the lines inside its
// totals, then the one that leaves fewest of its lines out.
StatementCheck CheckByForm(const QList<StatementLine> &lines, const QString &statement, const QStringList &columns,
                           const QList<StatementIdentityCheck::KeyLine> &keyLines, const KindWays &fixed,
                           const QString &unit)
{
    const QList<StatementFormMatch> candidates = MatchStatementForms(lines, statement);
    StatementCheck best;
    best.ways.fixed = fixed;
    if (candidates.isEmpty()) {
        best.parts.fill(false, lines.size());
        best.signs.fill(1, lines.size());
        best.known.fill(false, lines.size());
        // No form to tell its lines by: every named line is the statement's.
        QList<StatementLine> named;
        std::copy_if(lines.cbegin(), lines.cend(), std::back_inserter(named),
                     [](const StatementLine &line) { return !line.name.isEmpty(); });
        const StatementIdentityBreak blank = BlankColumnsOf(named, statement, columns);
        if (!blank.blankColumns.isEmpty())
            best.breaks.append(blank);
        return best;
    }
    std::array<int, 4> bestScore{};
    DecidedGroups decided;
    for (int c = 0; c < candidates.size(); ++c) {
        FormCheck check(lines, statement, columns, candidates.at(c), fixed, unit);
        check.Run(keyLines, &decided);
        const std::array<int, 4> score{{-check.Holding(), check.Away(), check.Unknown(), check.LeftOut()}};
        if (c == 0 || score < bestScore) {
            best = check.Result();
            bestScore = score;
        }
    }
    best.ways.fixed = fixed;
    return best;
}

} // namespace

StatementIdentityCheck::StatementIdentityCheck(QStringList columns, QHash<QString, int> ways, QString unit)
    : m_columns(std::move(columns)), m_ways(std::move(ways)), m_unit(std::move(unit))
{
}

QString StatementIdentityCheck::Column(int column, bool balance) const
{
    const QString given = m_columns.value(column);
    if (!given.isEmpty())
        return given;
    if (balance)
        return column == 0 ? QStringLiteral("期末余额") : QStringLiteral("期初余额");
    return column == 0 ? QStringLiteral("本期金额") : QStringLiteral("上期金额");
}

StatementCheck StatementIdentityCheck::CheckBalanceSheet(const QList<StatementLine> &lines) const
{
    return CheckByForm(lines, QStringLiteral("资产负债表"), {Column(0, true), Column(1, true)}, {}, m_ways, m_unit);
}

QList<StatementIdentityBreak> StatementIdentityCheck::BalanceSheet(const QList<StatementLine> &lines) const
{
    return CheckBalanceSheet(lines).breaks;
}

QVector<bool> StatementIdentityCheck::PartsOfItems(const QList<StatementLine> &lines)
{
    return StatementIdentityCheck().CheckBalanceSheet(lines).parts;
}

StatementCheck StatementIdentityCheck::CheckIncomeStatement(const QList<StatementLine> &lines,
                                                           const QList<KeyLine> &keyLines) const
{
    const QString statement = QStringLiteral("利润表");
    const QStringList columns{Column(0, false), Column(1, false)};
    StatementCheck check = CheckByForm(lines, statement, columns, keyLines, m_ways, m_unit);
    if (check.breaks.isEmpty())
        return check;
    // An export printing every expense negative, its totals the plain sums
    // of its lines: read by that convention where it holds them all, said once.
    const QList<StatementFormMatch> matches = MatchStatementForms(lines, statement);
    const auto match = std::find_if(matches.cbegin(), matches.cend(),
                                    [&check](const StatementFormMatch &m) { return m.form->name == check.form; });
    const QVector<int> negative = match == matches.cend() ? QVector<int>() : NegativeExpenseLines(lines, *match);
    if (negative.isEmpty())
        return check;
    QList<StatementLine> plain = lines;
    for (const int i : negative)
        plain[i].amounts = {{-lines.at(i).amounts[0], -lines.at(i).amounts[1]}};
    QList<KeyLine> keys = keyLines;
    for (KeyLine &key : keys) {
        if (negative.contains(match->LineOf(key.name)) || (key.name == QStringLiteral("所得税费用")
                                                          && negative.contains(match->LineOf(QStringLiteral("所得税")))))
            key.amounts = {{-key.amounts[0], -key.amounts[1]}};
    }
    StatementCheck convention = CheckByForm(plain, statement, columns, keys, m_ways, m_unit);
    if (!convention.breaks.isEmpty())
        return check;
    for (const int i : negative)
        convention.signs[i] = -convention.signs.at(i);
    for (StatementDerivedFigure &derived : convention.derived) {
        if (negative.contains(derived.line))
            derived.figure = -derived.figure;
    }
    convention.notes.prepend(NegativeExpensesNote());
    return convention;
}

QList<StatementIdentityBreak> StatementIdentityCheck::IncomeStatement(const QList<StatementLine> &lines,
                                                                      const QList<KeyLine> &keyLines) const
{
    return CheckIncomeStatement(lines, keyLines).breaks;
}

QString StatementIdentityCheck::UnreadRefusal(const QList<StatementIdentityBreak> &breaks, const QString &where, bool pdf,
                                             const QString &undone)
{
    const auto found = std::find_if(breaks.cbegin(), breaks.cend(),
                                    [](const StatementIdentityBreak &each) { return !each.blankColumns.isEmpty(); });
    if (found == breaks.cend())
        return QString();
    if (pdf)
        return QStringLiteral("%1读出的%2，可能未能正确读出PDF中的金额列，%3。请核对原表，或导入原始 Excel 报表。")
            .arg(where, found->Text(), undone);
    return QStringLiteral("%1读出的%2，%3。请核对原表中各项目的金额是否填在表头所示的金额列下。").arg(where, found->Text(), undone);
}

QString StatementIdentityCheck::Summary(const QList<StatementIdentityBreak> &breaks)
{
    QStringList texts;
    for (const StatementIdentityBreak &found : breaks)
        texts << found.Text();
    return texts.join(QStringLiteral("；"));
}
