#include "vavorari/statement/statement_identity_check.h"

#include "vavorari/statement/statement_check_words.h"
#include "vavorari/statement/statement_checks.h"
#include "vavorari/statement/statement_form_match.h"
#include "vavorari/statement/statement_open_lines.h"
#include "vavorari/statement/statement_print_units.h"
#include "vavorari/statement/statement_reading.h"
#include "vavorari/statement/statement_sums.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace {

using Open = LineReading::Open;
using Prefix = StatementLineName::Prefix;
using Role = StatementFormLine::Role;

// A break names at most this many lines its difference is exactly.
constexpr int kExactlyNamed = 3;

QString Quoted(const QString &name)
{
    return QStringLiteral("“") + name + QStringLiteral("”");
}

// A line's name without the 加：/减： that says how it enters: the words
// around it say that.
QString WithoutWord(const QString &name)
{
    static const QRegularExpression word(QStringLiteral("^(加|减)[:：]\\s*"));
    QString plain = name;
    return plain.remove(word);
}

qint64 Magnitude(qint64 value)
{
    return value < 0 ? -value : value;
}

// The lines of one statement matched to one form, read and checked.
class FormCheck
{
public:
    FormCheck(const QList<StatementLine> &lines, QString statement, QStringList columns, StatementFormMatch match)
        : m_lines(lines), m_statement(std::move(statement)), m_columns(std::move(columns)), m_match(std::move(match)),
          m_form(*m_match.form), m_units(lines), m_sums(m_form, m_match), m_open(ReadOpenLines(lines, m_match, m_sums)),
          m_checks(lines, m_match, m_sums, m_open)
    {
        m_result.form = m_form.name;
        m_result.parts.fill(false, lines.size());
        m_result.signs.fill(1, lines.size());
        m_result.known.resize(lines.size());
        for (int i = 0; i < lines.size(); ++i)
            m_result.known[i] = m_match.formLine.value(i, -1) >= 0;
        m_result.impairmentSign = m_form.lossPrinted == QStringLiteral("positive") ? -1 : 1;
        m_chosen.fill(0, lines.size());
    }

    void Run(const QList<StatementIdentityCheck::KeyLine> &keyLines)
    {
        Decide();
        for (int s = 0; s < m_checks.Checks().size(); ++s)
            Report(s);
        CompareKeyLines(keyLines);
        DecideParts();
        Note();
        Derive();
    }

    const StatementCheck &Result() const { return m_result; }
    int LeftOut() const { return m_match.LeftOut(); }
    int Holding() const { return int(std::count(m_holds.cbegin(), m_holds.cend(), true)); }
    // The lines read otherwise than the print's own reading of them.
    int Away() const { return int(std::count_if(m_chosen.cbegin(), m_chosen.cend(), [](int x) { return x != 0; })); }
    // The lines inside its totals the form does not know.
    int Unknown() const
    {
        return int(std::count_if(m_open.lines.cbegin(), m_open.lines.cend(), [](const LineReading &reading) {
            return !reading.known && reading.index >= 0;
        }));
    }

private:
    double Amount(int line, int column) const { return m_lines.at(line).amounts[column]; }
    // A figure the print shows, 0 among them: each is rounded to its last digit.
    bool Printed(int line, int column) const { return m_lines.at(line).held[column] && !m_lines.at(line).blank[column]; }
    const LineOption &Chosen(int line) const { return m_open.lines.at(line).options.at(m_chosen.at(line)); }

    // What a term adds to its sum, in half-units, under one of its line's options.
    qint64 Adds(const SumTerm &term, int option, int column) const
    {
        const LineReading &reading = m_open.lines.at(term.line);
        const LineOption &chosen = reading.options.at(option);
        if (!reading.known && chosen.list != term.list)
            return 0;
        return term.sign * chosen.weight * m_units.Of(Amount(term.line, column));
    }

    qint64 Value(const QVector<SumTerm> &terms, int column) const
    {
        qint64 value = 0;
        for (const SumTerm &term : terms)
            value += Adds(term, m_chosen.at(term.line), column);
        return value;
    }

    bool Enters(const SumTerm &term) const
    {
        const LineOption &chosen = Chosen(term.line);
        return chosen.weight != 0 && (m_open.lines.at(term.line).known || chosen.list == term.list);
    }

    // Every sum as the search takes it: the figure read less its fixed
    // lines, and what each option of an open line adds.
    void Decide()
    {
        const QVector<SumCheck> &checks = m_checks.Checks();
        QVector<ReadingLine> open(m_open.open);
        for (const LineReading &reading : m_open.lines) {
            if (reading.index >= 0)
                open[reading.index].options.resize(reading.options.size());
        }
        QVector<ReadingSum> sums;
        for (int s = 0; s < checks.size(); ++s) {
            const SumCheck &check = checks.at(s);
            const int column = check.column;
            ReadingSum sum;
            int printed = check.readTerms.isEmpty() ? 1 : 0;
            if (check.readTerms.isEmpty())
                sum.figure = m_units.Of(Amount(check.total, column));
            for (int side = 0; side < 2; ++side) {
                // The figure read less what gives the figure expected.
                const QVector<SumTerm> &terms = side == 0 ? check.terms : check.readTerms;
                const int direction = side == 0 ? -1 : 1;
                for (const SumTerm &term : terms) {
                    const LineReading &reading = m_open.lines.at(term.line);
                    if (Printed(term.line, column))
                        ++printed;
                    if (reading.index < 0) {
                        sum.figure += direction * Adds(term, 0, column);
                        continue;
                    }
                    for (int x = 0; x < reading.options.size(); ++x) {
                        const qint64 adds = Adds(term, x, column);
                        if (adds != 0)
                            open[reading.index].options[x].adds.append({s, -direction * adds});
                    }
                }
            }
            sum.tolerance = m_units.Tolerance(printed);
            sums.append(sum);
        }
        const StatementReading reading = DecideReading(open, sums);
        m_holds = reading.holds;
        m_complete = reading.complete;
        for (int i = 0; i < m_lines.size(); ++i) {
            const int index = m_open.lines.at(i).index;
            m_chosen[i] = index >= 0 ? reading.choice.at(index) : 0;
        }
    }

    QStringList Entering(const QVector<SumTerm> &terms) const
    {
        QStringList names;
        for (const SumTerm &term : terms) {
            if (Enters(term))
                names << m_lines.at(term.line).name;
        }
        return names;
    }

    void Report(int s)
    {
        if (m_holds.at(s))
            return;
        const SumCheck &check = m_checks.Checks().at(s);
        const int column = check.column;
        const qint64 read = check.readTerms.isEmpty() ? m_units.Of(Amount(check.total, column))
                                                      : Value(check.readTerms, column);
        const qint64 expected = Value(check.terms, column);
        StatementIdentityBreak found;
        found.statement = m_statement;
        found.line = m_lines.at(check.total).name;
        found.column = m_columns.value(column);
        found.read = check.readTerms.isEmpty() ? Amount(check.total, column) : m_units.Figure(read);
        found.expected = m_units.Figure(expected);
        found.readMade = !check.readTerms.isEmpty();
        found.expectedMade = check.expectedMade;
        found.from = check.list >= 0 ? From(check) : check.from;
        found.terms = Entering(check.terms);
        // What the difference is exactly: a line's figure twice (printed
        // with the other sign, or added where it is taken off), or once
        // (left out).
        const qint64 difference = Magnitude(read - expected);
        int printed = check.readTerms.isEmpty() ? 1 : 0;
        for (const QVector<SumTerm> *terms : {&check.terms, &check.readTerms}) {
            for (const SumTerm &term : *terms)
                printed += Printed(term.line, column) ? 1 : 0;
        }
        const qint64 tolerance = m_units.Tolerance(printed);
        for (const QVector<SumTerm> *terms : {&check.terms, &check.readTerms}) {
            for (const SumTerm &term : *terms) {
                const qint64 figure = Magnitude(m_units.Of(Amount(term.line, column)));
                const QString &name = m_lines.at(term.line).name;
                if (figure == 0 || check.list < 0)
                    continue;
                if (Magnitude(difference - 2 * figure) <= tolerance && !found.twice.contains(name))
                    found.twice << name;
                else if (Magnitude(difference - figure) <= tolerance && !found.once.contains(name))
                    found.once << name;
                if (!m_open.lines.at(term.line).known && m_open.lines.at(term.line).index >= 0
                    && !found.unknown.contains(name))
                    found.unknown << name;
            }
        }
        // A part the print counts as an item of its line's total (利息费用
        // beside 财务费用): the difference is its figure.
        for (const SumTerm &term : check.terms) {
            const int f = m_match.formLine.at(term.line);
            if (f < 0 || check.list < 0)
                continue;
            for (int p = 0; p < m_lines.size(); ++p) {
                const int pf = m_match.formLine.at(p);
                const qint64 figure = Magnitude(m_units.Of(Amount(p, column)));
                if (pf < 0 || m_form.lines.at(pf).role != Role::Part || m_form.lines.at(pf).partOf != m_form.lines.at(f).key
                    || figure == 0 || found.once.contains(m_lines.at(p).name))
                    continue;
                if (Magnitude(difference - figure) <= tolerance)
                    found.once << m_lines.at(p).name;
            }
        }
        if (found.twice.size() > kExactlyNamed)
            found.twice.clear();
        if (found.once.size() > kExactlyNamed)
            found.once.clear();
        found.unsearched = !m_complete && !found.unknown.isEmpty();
        m_result.breaks.append(found);
    }

    // What gives the expected figure, in words: a few lines by name.
    QString From(const SumCheck &check) const
    {
        const StatementSumList &list = m_sums.List(check.list);
        const StatementFormLine &line = m_form.lines.at(list.total);
        QStringList added;
        QStringList subtracted;
        for (const SumTerm &term : check.terms) {
            if (!Enters(term))
                continue;
            const int sign = term.sign * Chosen(term.line).weight;
            (sign > 0 ? added : subtracted) << WithoutWord(m_lines.at(term.line).name);
        }
        if (!added.isEmpty() && added.size() + subtracted.size() <= 3)
            return SumOfNames(added, subtracted);
        if (line.section || m_statement == QStringLiteral("资产负债表"))
            return QStringLiteral("其上所列各项目之和");
        // 利润总额 from 营业利润 and the lines below it.
        const int first = list.terms.isEmpty() ? -1 : m_match.LineOf(list.terms.first().key);
        if (first >= 0 && first < check.total && m_form.lines.at(m_match.formLine.at(first)).IsTotal())
            return Quoted(m_lines.at(first).name) + QStringLiteral("与其下各项目按报表加减所得");
        return QStringLiteral("其上所列各项目按报表加减所得");
    }

    void CompareKeyLines(const QList<StatementIdentityCheck::KeyLine> &keyLines)
    {
        for (const StatementIdentityCheck::KeyLine &key : keyLines) {
            int line = m_match.LineOf(key.name);
            if (line < 0 && key.name == QStringLiteral("所得税费用"))
                line = m_match.LineOf(QStringLiteral("所得税"));
            if (line < 0)
                continue;
            for (int column = 0; column < 2; ++column) {
                const double read = Amount(line, column);
                if (!m_lines.at(line).held[column] || Magnitude(m_units.Of(read) - m_units.Of(key.amounts[column])) <= 1)
                    continue;
                StatementIdentityBreak found;
                found.statement = m_statement;
                found.line = m_lines.at(line).name;
                found.column = m_columns.value(column);
                found.read = read;
                found.expected = key.amounts[column];
                found.from = QStringLiteral("读取的“%1”").arg(key.name);
                m_result.breaks.append(found);
            }
        }
    }

    bool WholePrinted(int f) const
    {
        for (int depth = 0; depth < 8 && f >= 0 && m_form.lines.at(f).role == Role::Part; ++depth) {
            f = m_form.Find(m_form.lines.at(f).partOf);
            if (f >= 0 && m_match.statementLine.at(f) >= 0)
                return true;
        }
        return false;
    }

    // Per line: a part of another line, and the factor that turns its
    // printed figure into the form's, by the reading decided.
    void DecideParts()
    {
        for (int i = 0; i < m_lines.size(); ++i) {
            const LineReading &reading = m_open.lines.at(i);
            const int weight = Chosen(i).weight;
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
                m_result.parts[i] = (WholePrinted(f) || m_match.names.at(i).prefix == Prefix::Within)
                                    && !(reading.open == Open::Role && weight != 0);
            else if (role == Role::Item)
                m_result.parts[i] = weight == 0;
        }
    }

    // The printed total a line enters under an option, and with which sign;
    // empty where no sum checked takes it so.
    QPair<QString, int> TotalOf(int line, int option) const
    {
        const LineReading &reading = m_open.lines.at(line);
        for (const SumCheck &check : m_checks.Checks()) {
            for (const SumTerm &term : check.terms) {
                if (term.line != line || (!reading.known && reading.options.at(option).list != term.list))
                    continue;
                return {Quoted(m_lines.at(check.total).name), term.sign * reading.options.at(option).weight};
            }
        }
        return {QString(), 0};
    }

    // Each line read otherwise than its form's letter, one note per way and
    // total; a line of a total that breaks has the break instead, and a line
    // of nothing has nothing to say.
    void Note()
    {
        const QVector<SumCheck> &checks = m_checks.Checks();
        QVector<bool> said(m_lines.size(), false);
        for (int s = 0; s < checks.size(); ++s) {
            if (m_holds.at(s))
                continue;
            for (const QVector<SumTerm> *terms : {&checks.at(s).terms, &checks.at(s).readTerms}) {
                for (const SumTerm &term : *terms) {
                    if (Amount(term.line, checks.at(s).column) != 0.0)
                        said[term.line] = true;
                }
            }
        }
        QStringList order;
        QHash<QString, QStringList> named;
        QHash<QString, std::function<QString(const QStringList &)>> words;
        const auto say = [&](const QString &way, int line, std::function<QString(const QStringList &)> text) {
            if (!named.contains(way)) {
                order << way;
                words.insert(way, std::move(text));
            }
            named[way] << m_lines.at(line).name;
        };
        for (int i = 0; i < m_lines.size(); ++i) {
            const LineReading &reading = m_open.lines.at(i);
            const StatementLine &printed = m_lines.at(i);
            if (reading.open == Open::Fixed || said.at(i) || (Amount(i, 0) == 0.0 && Amount(i, 1) == 0.0))
                continue;
            const LineOption &chosen = Chosen(i);
            const int f = m_match.formLine.at(i);
            switch (reading.open) {
            case Open::Unknown: {
                if (reading.index < 0)
                    break;
                if (chosen.weight == 0) {
                    const QString total = TotalOf(i, 0).first;
                    if (!total.isEmpty())
                        say(QStringLiteral("out") + total, i, [=](const QStringList &names) {
                            return OutsideNote(m_statement, names, m_form.name, total);
                        });
                    break;
                }
                const QPair<QString, int> total = TotalOf(i, m_chosen.at(i));
                if (!total.first.isEmpty())
                    say(QStringLiteral("in%1%2").arg(total.second).arg(total.first), i, [=](const QStringList &names) {
                        return EnteringNote(m_statement, names, m_form.name, total.first, total.second > 0);
                    });
                break;
            }
            case Open::Sign: {
                // Read against the form's sign, or against the print's own words.
                const bool againstWords = m_chosen.at(i) != 0 && chosen.weight > 0;
                if (chosen.weight > 0 && !againstWords)
                    break;
                const double figure = printed.held[0] && Amount(i, 0) != 0.0 ? Amount(i, 0) : Amount(i, 1);
                const QPair<QString, int> total = TotalOf(i, m_chosen.at(i));
                if (total.first.isEmpty()) {
                    m_result.notes << AbsoluteNote(m_statement, printed.name, figure);
                    break;
                }
                if (againstWords)
                    say(QStringLiteral("word") + total.first, i,
                        [=](const QStringList &names) { return WordNote(m_statement, names, total.first); });
                else
                    say(QStringLiteral("sign") + total.first, i,
                        [=](const QStringList &names) { return SignNote(m_statement, names, total.first); });
                break;
            }
            case Open::Role: {
                const QString total = TotalOf(i, m_chosen.at(i)).first;
                if (chosen.weight != 0 && WholePrinted(f) && !total.isEmpty())
                    say(QStringLiteral("item") + total, i,
                        [=](const QStringList &names) { return PartAsItemNote(m_statement, names, total); });
                break;
            }
            case Open::ItemAsPart: {
                const QString total = TotalOf(i, 0).first;
                if (chosen.weight == 0 && !total.isEmpty())
                    say(QStringLiteral("part") + total, i,
                        [=](const QStringList &names) { return ItemAsPartNote(m_statement, names, total); });
                break;
            }
            case Open::Fixed:
                break;
            }
        }
        for (const QString &way : order)
            m_result.notes << words.value(way)(named.value(way));
    }

    // The figures of lines left to formulas without results: a total from
    // its lines, a part of a breakdown from its line less its other parts.
    void Derive()
    {
        QHash<qint64, double> made;  // by line and column
        for (int i = 0; i < m_lines.size(); ++i) {
            const int f = m_match.formLine.at(i);
            if (f < 0 || m_sums.TermsList(f) < 0)
                continue;
            for (int column = 0; column < 2; ++column) {
                QVector<SumTerm> terms;
                if (!m_lines.at(i).pending[column] || !m_checks.Expand(m_sums.TermsList(f), 1, column, &terms)
                    || terms.isEmpty())
                    continue;
                const double figure = m_units.Figure(Value(terms, column));
                m_result.derived.append({i, column, figure, Entering(terms), QString()});
                made.insert(qint64(i) * 2 + column, figure);
            }
        }
        for (const StatementSumList &list : m_sums.Lists()) {
            const int whole = m_match.statementLine.at(list.total);
            if (!list.breakdown || whole < 0)
                continue;
            for (int column = 0; column < 2; ++column) {
                const StatementLine &wholeLine = m_lines.at(whole);
                const bool wholeMade = made.contains(qint64(whole) * 2 + column);
                if (!wholeLine.held[column] && !wholeMade)
                    continue;
                double rest = wholeMade ? made.value(qint64(whole) * 2 + column) : wholeLine.amounts[column];
                int pending = -1;
                int pendingSign = 1;
                bool readable = true;
                for (const StatementFormTerm &term : list.terms) {
                    const int part = m_match.LineOf(term.key);
                    if (part < 0)
                        continue;
                    const StatementLine &partLine = m_lines.at(part);
                    if (partLine.held[column]) {
                        rest -= term.sign * m_result.signs.value(part, 1) * partLine.amounts[column];
                    } else if (partLine.pending[column] && pending < 0) {
                        pending = part;
                        pendingSign = term.sign * m_result.signs.value(part, 1);
                    } else if (!partLine.blank[column]) {
                        readable = false;
                    }
                }
                if (!readable || pending < 0 || made.contains(qint64(pending) * 2 + column))
                    continue;
                const double figure = m_units.Figure(m_units.Of(pendingSign * rest));
                m_result.derived.append({pending, column, figure, {}, wholeLine.name});
                made.insert(qint64(pending) * 2 + column, figure);
            }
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
    QVector<int> m_chosen;  // per line: the option its reading takes
    QVector<bool> m_holds;  // per check
    bool m_complete = true;
    StatementCheck m_result;
};

// The check by the form the lines follow: of forms they fit alike, the one
// under which most of its totals hold (a form that checks a total less
// gains nothing by it), then the one that reads fewest lines otherwise than
// the print has them, then the one that knows most of the lines inside its
// totals, then the one that leaves fewest of its lines out.
StatementCheck CheckByForm(const QList<StatementLine> &lines, const QString &statement, const QStringList &columns,
                           const QList<StatementIdentityCheck::KeyLine> &keyLines)
{
    const QList<StatementFormMatch> candidates = MatchStatementForms(lines, statement);
    StatementCheck best;
    if (candidates.isEmpty()) {
        best.parts.fill(false, lines.size());
        best.signs.fill(1, lines.size());
        best.known.fill(false, lines.size());
        return best;
    }
    std::array<int, 4> bestScore{};
    for (int c = 0; c < candidates.size(); ++c) {
        FormCheck check(lines, statement, columns, candidates.at(c));
        check.Run(keyLines);
        const std::array<int, 4> score{{-check.Holding(), check.Away(), check.Unknown(), check.LeftOut()}};
        if (c == 0 || score < bestScore) {
            best = check.Result();
            bestScore = score;
        }
    }
    return best;
}

} // namespace

StatementIdentityCheck::StatementIdentityCheck(QStringList columns) : m_columns(std::move(columns)) {}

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
    return CheckByForm(lines, QStringLiteral("资产负债表"), {Column(0, true), Column(1, true)}, {});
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
    return CheckByForm(lines, QStringLiteral("利润表"), {Column(0, false), Column(1, false)}, keyLines);
}

QList<StatementIdentityBreak> StatementIdentityCheck::IncomeStatement(const QList<StatementLine> &lines,
                                                                      const QList<KeyLine> &keyLines) const
{
    return CheckIncomeStatement(lines, keyLines).breaks;
}

QString StatementIdentityCheck::Summary(const QList<StatementIdentityBreak> &breaks)
{
    QStringList texts;
    for (const StatementIdentityBreak &found : breaks)
        texts << found.Text();
    return texts.join(QStringLiteral("；"));
}
