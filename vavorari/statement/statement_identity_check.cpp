#include "vavorari/statement/statement_identity_check.h"

#include "vavorari/statement/statement_form_match.h"
#include "vavorari/statement/statement_reading.h"

#include <QHash>
#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using Prefix = StatementLineName::Prefix;
using Role = StatementFormLine::Role;

// Totals made of totals the statement lacks reach no deeper than this.
constexpr int kDeepest = 16;

QString Money(double value)
{
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    QString text = english.toString(value, 'f', 6);
    while (text.endsWith(QLatin1Char('0')) && text.indexOf(QLatin1Char('.')) < text.size() - 3)
        text.chop(1);
    return text;
}

// The most a shown amount can be off its exact value: half its last place,
// from the places the statement's amounts use (none, one, or two or more).
double Rounding(const QList<StatementLine> &lines)
{
    int places = 0;
    for (const StatementLine &line : lines) {
        for (int c = 0; c < 2; ++c) {
            if (!line.held[c])
                continue;
            const double v = line.amounts[c];
            if (!std::isfinite(v))
                continue;
            for (int p = places; p < 2; ++p) {
                const double scaled = v * std::pow(10.0, p);
                if (std::fabs(scaled - std::round(scaled)) > 1e-6 * std::max(1.0, std::fabs(scaled)))
                    places = p + 1;
            }
        }
    }
    return 0.5 * std::pow(10.0, -places);
}

QString Quoted(const QString &name)
{
    return QStringLiteral("“") + name + QStringLiteral("”");
}

QString QuotedList(const QStringList &names)
{
    QStringList quoted;
    for (const QString &name : names)
        quoted << Quoted(name);
    return quoted.join(QStringLiteral("、"));
}

bool IsImpairment(const QString &key)
{
    return key == QStringLiteral("资产减值损失") || key == QStringLiteral("信用减值损失");
}

// The lines one total of the form is the sum of: its terms, or one of its
// breakdowns, and the stretch of the form they stand in.
struct SumList
{
    int total = -1;       // the form's line
    bool breakdown = false;
    QList<StatementFormTerm> terms;
    int low = 0;          // the first and last lines of the form it spans
    int high = 0;
    bool above = false;   // printed above the lines it is made of
};

// How a statement line may enter the sums it is in.
struct LineReading
{
    QVector<int> weights{1};  // the weights its print leaves open, the form's own first
    int sign = 1;             // its sign where it enters no sum
    int open = -1;            // its place among the open lines, or -1
    bool known = true;        // a line of the form
    bool optional = false;    // it may be in no sum: a line the forms do not know, a part printed as one
    int weight = 1;           // the weight of the reading decided
};

// A statement line in a sum, with the sign the form gives it there.
struct Term
{
    int line = -1;
    int sign = 1;
};

// One figure checked: a total's, in one column, against the lines it is made of.
struct Check
{
    int total = -1;          // the statement line whose figure is read
    int column = 0;
    int list = -1;           // its SumList, or -1: a figure the total equals
    QString from;            // for a figure it equals: whose
    QVector<Term> terms;
    int sum = -1;            // its sum among the reading's
};

// The lines of one statement matched to one form, and what the check finds
// of them.
class FormCheck
{
public:
    FormCheck(const QList<StatementLine> &lines, QString statement, QStringList columns, StatementFormMatch match,
              double rounding)
        : m_lines(lines), m_statement(std::move(statement)), m_columns(std::move(columns)), m_match(std::move(match)),
          m_form(*m_match.form), m_rounding(rounding)
    {
        m_result.form = m_form.name;
        m_result.parts.fill(false, lines.size());
        m_result.signs.fill(1, lines.size());
        m_result.known.resize(lines.size());
        for (int i = 0; i < lines.size(); ++i)
            m_result.known[i] = m_match.formLine.value(i, -1) >= 0;
        m_result.impairmentSign = m_form.lossPrinted == QStringLiteral("positive") ? -1 : 1;
        ListSums();
        ReadLines();
        PlaceUnknownLines();
    }

    void Run(const QList<StatementIdentityCheck::KeyLine> &keyLines)
    {
        for (int column = 0; column < 2; ++column)
            CheckTotals(column);
        Decide();
        for (const Check &check : m_checks)
            Report(check);
        CompareKeyLines(keyLines);
        DecideParts();
        Note();
        Derive();
    }

    const StatementCheck &Result() const { return m_result; }
    int LeftOut() const { return m_match.LeftOut(); }
    // The totals checked that hold.
    int Holding() const { return int(std::count(m_holds.cbegin(), m_holds.cend(), true)); }
    // The lines read otherwise than the form has them, a line it does not
    // know that enters a sum among them.
    int Away() const
    {
        return int(std::count_if(m_readings.cbegin(), m_readings.cend(), [](const LineReading &reading) {
            return reading.known ? reading.weight != reading.weights.first() : reading.weight != 0;
        }));
    }

private:
    bool Given(int line, int column) const { return m_lines.at(line).held[column] && !m_lines.at(line).blank[column]; }
    double Amount(int line, int column) const { return m_lines.at(line).amounts[column]; }
    const StatementLineName &Name(int line) const { return m_match.names.at(line); }

    // The lists the form's totals are sums of, with the stretch of the form
    // each spans; and where each line of the form enters first, with its sign.
    void ListSums()
    {
        const int m = m_form.lines.size();
        m_termsList.fill(-1, m);
        for (int f = 0; f < m; ++f) {
            const StatementFormLine &line = m_form.lines.at(f);
            if (line.IsTotal()) {
                m_termsList[f] = m_lists.size();
                m_lists.append({f, false, m_form.TermsOf(f)});
            }
            for (const QList<StatementFormTerm> &parts : line.also)
                m_lists.append({f, true, parts});
        }
        m_placeSign.fill(0, m);
        m_placeList.fill(-1, m);
        for (int l = 0; l < m_lists.size(); ++l) {
            SumList &list = m_lists[l];
            list.low = Low(list, 0);
            list.high = High(list, 0);
            list.above = list.low == list.total && list.high > list.total;
            for (const StatementFormTerm &term : list.terms) {
                const int t = m_form.Find(term.key);
                if (t >= 0 && m_placeSign.at(t) == 0) {
                    m_placeSign[t] = term.sign;
                    m_placeList[t] = l;
                }
            }
        }
    }

    // The sign a list's lines take in the printed total they are checked
    // in: its own total's, else through the totals the statement lacks (营
    // 业成本 inside a group's 营业总成本 that the print leaves out).
    int PrintedSign(int list) const
    {
        int sign = 1;
        int total = m_lists.at(list).total;
        for (int depth = 0; m_match.statementLine.at(total) < 0 && m_placeList.at(total) >= 0 && depth < kDeepest; ++depth) {
            sign *= m_placeSign.at(total);
            total = m_lists.at(m_placeList.at(total)).total;
        }
        return sign;
    }

    int Low(const SumList &list, int depth) const
    {
        if (list.breakdown)
            return list.total;
        const StatementFormLine &line = m_form.lines.at(list.total);
        if (line.section) {
            // Back over the section's items, then its headings, to the total before it.
            int first = list.total;
            while (first > 0 && m_form.lines.at(first - 1).role != Role::Heading && !m_form.lines.at(first - 1).section)
                --first;
            int low = first - 1;
            while (low > 0 && m_form.lines.at(low).role == Role::Heading)
                --low;
            return std::max(0, low);
        }
        int low = list.total;
        for (const StatementFormTerm &term : list.terms) {
            const int t = m_form.Find(term.key);
            if (t < 0)
                continue;
            low = std::min(low, t);
            if (t != list.total && m_termsList.at(t) >= 0 && depth < kDeepest)
                low = std::min(low, Low(m_lists.at(m_termsList.at(t)), depth + 1));
        }
        return low;
    }

    // The last line of a list: its total, or below it the last of its terms
    // and of their parts.
    int High(const SumList &list, int depth) const
    {
        int high = list.total;
        for (const StatementFormTerm &term : list.terms) {
            const int t = m_form.Find(term.key);
            if (t < 0 || t < list.total)
                continue;
            high = std::max(high, t);
            if (t != list.total && m_termsList.at(t) >= 0 && depth < kDeepest)
                high = std::max(high, High(m_lists.at(m_termsList.at(t)), depth + 1));
            for (int p = t + 1; p < m_form.lines.size(); ++p) {
                if (m_form.lines.at(p).role == Role::Part && m_form.lines.at(p).partOf == term.key)
                    high = std::max(high, p);
            }
        }
        return high;
    }

    // Whether a line the form makes a part of another has that other, or
    // the line that one is part of, on the statement: where none is printed
    // (应收账款 beside 应收票据, no 应收票据及应收账款) it is an item itself.
    bool WholePrinted(int f) const
    {
        for (int depth = 0; depth < 8 && f >= 0 && m_form.lines.at(f).role == Role::Part; ++depth) {
            f = m_form.Find(m_form.lines.at(f).partOf);
            if (f >= 0 && m_match.formLine.contains(f))
                return true;
        }
        return false;
    }

    bool InSomeList(const QString &key) const
    {
        for (const SumList &list : m_lists) {
            for (const StatementFormTerm &term : list.terms) {
                if (term.key == key)
                    return true;
            }
        }
        return false;
    }

    // What the print's words leave open of each line: the sign of a line the
    // form gives by a word the print leaves out, whether a part is one, how
    // a line the forms do not know enters.
    void ReadLines()
    {
        const int n = m_lines.size();
        m_readings.resize(n);
        m_partOpen.fill({}, m_form.lines.size());
        QVector<bool> saidPart(n, false);
        for (int i = 0; i < n; ++i) {
            const int f = m_match.formLine.at(i);
            LineReading &reading = m_readings[i];
            if (f < 0) {
                reading.known = false;
                reading.optional = true;
                reading.weights = {0};
                saidPart[i] = Name(i).prefix == Prefix::Within;
                continue;
            }
            const StatementFormLine &line = m_form.lines.at(f);
            const int previous = i > 0 ? m_match.formLine.at(i - 1) : -1;
            saidPart[i] = Name(i).prefix == Prefix::Within
                          || (i > 0 && saidPart.at(i - 1) && line.role == Role::Part
                              && (previous < 0
                                  || (m_form.lines.at(previous).role == Role::Part
                                      && m_form.lines.at(previous).partOf == line.partOf)));
            // A part printed as no part of a line (应收利息 standing alone, as
            // the 2018 form prints it) may be an item of its section.
            const int parent = line.role == Role::Part ? m_form.Find(line.partOf) : -1;
            const bool partOpen = line.role == Role::Part && !saidPart.at(i) && parent >= 0
                                  && !m_form.lines.at(parent).IsTotal() && m_placeSign.at(parent) != 0
                                  && !InSomeList(line.key);
            // An item printed as a 其中 line (其中：研发费用 under 管理费用) may be the part it says.
            const bool saidItemPart = line.role == Role::Item && Name(i).prefix == Prefix::Within;
            const int placed = partOpen ? parent : f;
            const int home = m_placeSign.at(placed) * (m_placeList.at(placed) >= 0 ? PrintedSign(m_placeList.at(placed)) : 1);
            QVector<int> signs{1};
            if (home != 0 && !line.IsTotal()) {
                const StatementLineName &name = Name(i);
                // Its own 加/减 or sign remark fix it (a 减 run from a line above
                // fixes nothing); else a line the form signs by a word the
                // print leaves out, and an impairment line, may have either.
                if (name.prefix == Prefix::Subtract || name.incomeNegative)
                    signs = {-home};
                else if (name.prefix == Prefix::Add || name.lossNegative)
                    signs = {home};
                else if (line.worded || IsImpairment(line.key))
                    signs = {1, -1};
            }
            reading.sign = signs.first();
            // A part whose line the print does not hold is first its own item:
            // read as a part it would count in no total at all.
            const bool wholePrinted = partOpen && WholePrinted(f);
            const QVector<int> members = partOpen ? (wholePrinted ? QVector<int>{0, 1} : QVector<int>{1, 0})
                                         : saidItemPart ? QVector<int>{1, 0}
                                                        : QVector<int>{1};
            reading.weights.clear();
            for (const int member : members) {
                for (const int sign : signs) {
                    if (!reading.weights.contains(member * sign))
                        reading.weights.append(member * sign);
                }
            }
            reading.optional = partOpen;
            if (partOpen)
                m_partOpen[parent].append(i);
        }
    }

    // Where each line the forms do not know stands among the form's lines:
    // the innermost list of a total around it, below it or above it.
    void PlaceUnknownLines()
    {
        const int m = m_form.lines.size();
        const int n = m_lines.size();
        m_homed.fill({}, m_lists.size());
        QVector<int> previous(n, -1);
        QVector<int> next(n, m);
        for (int i = 1; i < n; ++i)
            previous[i] = m_match.formLine.at(i - 1) >= 0 ? m_match.formLine.at(i - 1) : previous.at(i - 1);
        for (int i = n - 2; i >= 0; --i)
            next[i] = m_match.formLine.at(i + 1) >= 0 ? m_match.formLine.at(i + 1) : next.at(i + 1);
        QHash<qint64, int> homes;  // by the lines of the form around a line
        for (int i = 0; i < n; ++i) {
            if (m_match.formLine.at(i) >= 0 || Name(i).prefix == Prefix::Within || Name(i).canon.isEmpty())
                continue;
            int before = previous.at(i);
            int after = next.at(i);
            if (before > after)
                std::swap(before, after);
            if (before < 0)
                continue;  // before its first line of the form: no total around it
            const qint64 around = qint64(before) * (m + 1) + after;
            auto known = homes.constFind(around);
            int home = known != homes.cend() ? known.value() : -1;
            if (known == homes.cend()) {
                for (int l = 0; l < m_lists.size(); ++l) {
                    const SumList &list = m_lists.at(l);
                    const bool inside =
                        list.low <= before && (after <= list.high || (list.above && before <= list.high));
                    if (inside && (home < 0 || list.high - list.low < m_lists.at(home).high - m_lists.at(home).low))
                        home = l;
                }
                homes.insert(around, home);
            }
            if (home < 0)
                continue;
            // It is first read as the items around it are, an item of the
            // total (a company's own line), its own 减 or 加 saying how it
            // enters the printed total; else it is in no sum, or subtracted.
            const Prefix prefix = Name(i).prefix;
            const int sign = PrintedSign(home);
            m_readings[i].weights = prefix == Prefix::Subtract ? QVector<int>{-sign, 0}
                                    : prefix == Prefix::Add    ? QVector<int>{sign, 0}
                                                               : QVector<int>{1, 0, -1};
            m_homed[home].append(i);
        }
        for (int i = 0; i < n; ++i) {
            if (m_readings.at(i).weights.size() > 1)
                m_readings[i].open = m_open++;
        }
    }

    // The statement lines a list is made of, with the signs the form gives
    // them: a term's own line, else the lines of a total the statement lacks
    // or left to be calculated, the lines the forms do not know placed in
    // it, and parts that may be items; false where a line's figure is not
    // held.
    bool Expand(int list, int sign, int column, QVector<Term> *out, int depth) const
    {
        for (const StatementFormTerm &term : m_lists.at(list).terms) {
            if (!Contribute(term.key, sign * term.sign, column, out, depth))
                return false;
        }
        for (const int line : m_homed.at(list)) {
            if (m_lines.at(line).held[column])
                out->append({line, sign});
            else if (!m_lines.at(line).blank[column])
                return false;
        }
        return true;
    }

    bool Contribute(const QString &key, int sign, int column, QVector<Term> *out, int depth) const
    {
        const int f = m_form.Find(key);
        if (f < 0 || depth > kDeepest)
            return true;
        const int line = m_match.statementLine.at(f);
        if (line >= 0 && m_lines.at(line).held[column]) {
            out->append({line, sign});
        } else if (line >= 0 && !(m_lines.at(line).pending[column] && m_termsList.at(f) >= 0)) {
            return false;
        } else if (m_termsList.at(f) >= 0 && !Expand(m_termsList.at(f), sign, column, out, depth + 1)) {
            return false;
        }
        for (const int part : m_partOpen.at(f)) {
            if (m_lines.at(part).held[column])
                out->append({part, sign});
        }
        return true;
    }

    double Tolerance(const QVector<Term> &terms, int column, double scale) const
    {
        int counted = 0;
        for (const Term &term : terms)
            counted += !m_readings.at(term.line).optional || Amount(term.line, column) != 0.0 ? 1 : 0;
        return m_rounding * (counted + 1) + 1e-9 * std::fabs(scale);
    }

    // A total's figure in one column against the lines list makes it of.
    void AddCheck(int total, int column, int list, const QString &from = QString())
    {
        Check check;
        check.total = total;
        check.column = column;
        check.list = from.isEmpty() ? list : -1;
        check.from = from;
        if (!Expand(list, 1, column, &check.terms, 0))
            return;
        // A total is checked where one of the lines it is made of is printed
        // itself, not only what makes them, and not all of them left blank.
        const bool direct = !from.isEmpty() || std::any_of(m_lists.at(list).terms.cbegin(), m_lists.at(list).terms.cend(),
                                                             [&](const StatementFormTerm &term) { return m_match.LineOf(term.key) >= 0; });
        bool required = false;
        bool figured = false;
        for (const Term &term : check.terms) {
            if (m_readings.at(term.line).optional)
                continue;
            required = true;
            figured = figured || !m_lines.at(term.line).blank[column];
        }
        if (!direct || !required || !figured)
            return;
        m_checks.append(check);
    }

    void CheckTotals(int column)
    {
        for (int f = 0; f < m_form.lines.size(); ++f) {
            const StatementFormLine &line = m_form.lines.at(f);
            const int total = m_match.statementLine.at(f);
            if (total < 0)
                continue;
            const int other = line.equals.isEmpty() ? -1 : m_match.LineOf(line.equals);
            if (!Given(total, column)) {
                // A total left to be calculated still gives the figure it equals.
                if (other >= 0 && Given(other, column) && m_lines.at(total).pending[column] && m_termsList.at(f) >= 0)
                    AddCheck(other, column, m_termsList.at(f), Quoted(m_lines.at(total).name));
                continue;
            }
            if (line.IsTotal())
                AddCheck(total, column, m_termsList.at(f));
            for (int l = 0; l < m_lists.size(); ++l) {
                if (m_lists.at(l).total == f && m_lists.at(l).breakdown)
                    AddCheck(total, column, l);
            }
            if (other < 0)
                continue;
            if (Given(other, column)) {
                Check check;
                check.total = other;
                check.column = column;
                check.from = Quoted(m_lines.at(total).name);
                check.terms = {{total, 1}};
                m_checks.append(check);
            } else if (m_lines.at(other).pending[column] && m_termsList.at(m_match.formLine.at(other)) >= 0) {
                AddCheck(total, column, m_termsList.at(m_match.formLine.at(other)), Quoted(m_lines.at(other).name));
            }
        }
    }

    // The reading under which the totals hold, decided for the open lines
    // of all sums at once.
    void Decide()
    {
        QVector<QVector<int>> weights(m_open);
        for (const LineReading &reading : m_readings) {
            if (reading.open >= 0)
                weights[reading.open] = reading.weights;
        }
        QVector<ReadingSum> sums;
        for (Check &check : m_checks) {
            ReadingSum sum;
            const int column = check.column;
            const double read = Amount(check.total, column);
            sum.figure = read;
            sum.tolerance = Tolerance(check.terms, column, read);
            for (const Term &term : check.terms) {
                const LineReading &reading = m_readings.at(term.line);
                const double amount = Amount(term.line, column);
                if (reading.open < 0)
                    sum.figure -= term.sign * reading.weights.first() * amount;
                else if (amount != 0.0)
                    sum.terms.append({reading.open, term.sign * amount});
            }
            check.sum = sums.size();
            sums.append(sum);
        }
        StatementReading reading = DecideReading(weights, sums);
        // The lines no form knows were first read as items of their total; a
        // block of them in no sum (a statement stacked under another, notes
        // below the table) is as likely and too many lines to move one by one.
        QVector<QVector<int>> aside = weights;
        bool unknown = false;
        for (const LineReading &line : m_readings) {
            if (line.known || line.open < 0 || !line.weights.contains(0))
                continue;
            QVector<int> &order = aside[line.open];
            order.removeOne(0);
            order.prepend(0);
            unknown = true;
        }
        const auto holding = [](const StatementReading &r) { return std::count(r.holds.cbegin(), r.holds.cend(), true); };
        const QVector<QVector<int>> *taken = &weights;
        if (unknown && holding(reading) < sums.size()) {
            const StatementReading other = DecideReading(aside, sums);
            if (holding(other) > holding(reading)) {
                reading = other;
                taken = &aside;
            }
        }
        m_holds = reading.holds;
        for (int i = 0; i < m_readings.size(); ++i) {
            const LineReading &line = m_readings.at(i);
            m_readings[i].weight = line.open >= 0 ? taken->at(line.open).at(reading.choice.at(line.open))
                                                  : line.weights.first();
        }
    }

    double Value(const QVector<Term> &terms, int column) const
    {
        double value = 0.0;
        for (const Term &term : terms)
            value += term.sign * m_readings.at(term.line).weight * Amount(term.line, column);
        return value;
    }

    QStringList Entering(const QVector<Term> &terms) const
    {
        QStringList names;
        for (const Term &term : terms) {
            if (m_readings.at(term.line).weight != 0)
                names << m_lines.at(term.line).name;
        }
        return names;
    }

    void Report(const Check &check)
    {
        if (m_holds.at(check.sum))
            return;
        StatementIdentityBreak found;
        found.statement = m_statement;
        found.line = m_lines.at(check.total).name;
        found.column = m_columns.value(check.column);
        found.read = Amount(check.total, check.column);
        found.expected = Value(check.terms, check.column);
        found.from = check.list >= 0 ? From(check) : check.from;
        found.terms = Entering(check.terms);
        for (const Term &term : check.terms) {
            if (!m_readings.at(term.line).known && Amount(term.line, check.column) != 0.0)
                found.unknown << m_lines.at(term.line).name;
        }
        m_result.breaks.append(found);
    }

    // What gives the expected figure, in words.
    QString From(const Check &check) const
    {
        const SumList &list = m_lists.at(check.list);
        const StatementFormLine &line = m_form.lines.at(list.total);
        QVector<Term> entering;
        for (const Term &term : check.terms) {
            if (m_readings.at(term.line).weight != 0)
                entering.append(term);
        }
        const bool added = std::all_of(entering.cbegin(), entering.cend(),
                                       [&](const Term &term) { return term.sign * m_readings.at(term.line).weight > 0; });
        if ((list.breakdown || !line.section) && added && !entering.isEmpty() && entering.size() <= 3) {
            QStringList names;
            for (const Term &term : entering)
                names << Quoted(m_lines.at(term.line).name);
            if (names.size() == 1)
                return names.first();
            const QString last = names.takeLast();
            return names.join(QStringLiteral("、")) + QStringLiteral("与") + last + QStringLiteral("之和");
        }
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
                if (!m_lines.at(line).held[column]
                    || std::fabs(read - key.amounts[column]) <= m_rounding + 1e-9 * std::fabs(key.amounts[column]))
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

    // Per line: a part of another line, and the factor that turns its
    // printed figure into the form's, by the reading decided.
    void DecideParts()
    {
        for (int i = 0; i < m_lines.size(); ++i) {
            const LineReading &reading = m_readings.at(i);
            const int f = m_match.formLine.at(i);
            if (!reading.known) {
                m_result.parts[i] = reading.weight == 0;
                m_result.signs[i] = reading.weight;
                continue;
            }
            const Role role = m_form.lines.at(f).role;
            m_result.signs[i] = reading.weight != 0 ? reading.weight : reading.sign;
            if (role == Role::Part)
                m_result.parts[i] = (WholePrinted(f) || Name(i).prefix == Prefix::Within)
                                    && !(reading.optional && reading.weight != 0);
            else if (role == Role::Item)
                m_result.parts[i] = reading.weight == 0;
        }
    }

    // Lines the forms do not know that the totals hold by: one note per
    // total and way they enter it; a line beside a break has that instead.
    void Note()
    {
        QStringList order;
        QHash<QString, QStringList> named;
        QVector<bool> said(m_lines.size(), false);
        for (const Check &check : m_checks) {
            for (const Term &term : check.terms) {
                if (!m_holds.at(check.sum) && Amount(term.line, check.column) != 0.0)
                    said[term.line] = true;
            }
        }
        for (const Check &check : m_checks) {
            for (const Term &term : check.terms) {
                const LineReading &reading = m_readings.at(term.line);
                // A line of nothing spares no total: there is nothing to say of it.
                if (reading.known || reading.weight == 0 || said.at(term.line)
                    || (Amount(term.line, 0) == 0.0 && Amount(term.line, 1) == 0.0))
                    continue;
                said[term.line] = true;
                const bool added = term.sign * reading.weight > 0;
                const QString total = Quoted(m_lines.at(check.total).name);
                const QString way = added ? QStringLiteral("已按计入%1核对").arg(total)
                                          : QStringLiteral("已按从%1中减除核对").arg(total);
                if (!named.contains(way))
                    order << way;
                named[way] << m_lines.at(term.line).name;
            }
        }
        for (const QString &way : order) {
            m_result.notes << QStringLiteral("%1%2不在所识别的报表格式（%3）中，%4")
                                  .arg(m_statement, QuotedList(named.value(way)), m_form.name, way);
        }
    }

    // The figures of totals left to be calculated, from their lines.
    void Derive()
    {
        for (int i = 0; i < m_lines.size(); ++i) {
            const int f = m_match.formLine.at(i);
            if (f < 0 || m_termsList.at(f) < 0)
                continue;
            for (int column = 0; column < 2; ++column) {
                QVector<Term> terms;
                if (!m_lines.at(i).pending[column] || !Expand(m_termsList.at(f), 1, column, &terms, 0) || terms.isEmpty())
                    continue;
                m_result.derived.append({i, column, Value(terms, column), Entering(terms)});
            }
        }
    }

    const QList<StatementLine> &m_lines;
    QString m_statement;
    QStringList m_columns;
    StatementFormMatch m_match;
    const StatementForm &m_form;
    double m_rounding;
    QVector<SumList> m_lists;
    QVector<int> m_termsList;       // per line of the form: its list of terms, or -1
    QVector<int> m_placeSign;       // per line of the form: its sign in the first list it is in, or 0
    QVector<int> m_placeList;       // per line of the form: that list, or -1
    QVector<LineReading> m_readings;
    QVector<QVector<int>> m_partOpen;  // per line of the form: the parts of it that may be items
    QVector<QVector<int>> m_homed;     // per list: the lines the forms do not know placed in it
    int m_open = 0;
    QVector<Check> m_checks;
    QVector<bool> m_holds;
    StatementCheck m_result;
};

// The check by the form the lines follow: of forms they fit alike, the one
// under which most of its totals hold (a form that checks a total less
// gains nothing by it), then the one that reads fewest lines otherwise than
// it has them (a line it does not know counted in), then the one that
// leaves fewest of its lines out.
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
    const double rounding = Rounding(lines);
    std::array<int, 3> bestScore{};
    for (int c = 0; c < candidates.size(); ++c) {
        FormCheck check(lines, statement, columns, candidates.at(c), rounding);
        check.Run(keyLines);
        const std::array<int, 3> score{{-check.Holding(), check.Away(), check.LeftOut()}};
        if (c == 0 || score < bestScore) {
            best = check.Result();
            bestScore = score;
        }
    }
    return best;
}

} // namespace

QString StatementIdentityBreak::Text() const
{
    QString text = QStringLiteral("%1%2（%3）为 %4，而%5为 %6，相差 %7")
                       .arg(statement, Quoted(line), column, Money(read), from, Money(expected), Money(std::fabs(read - expected)));
    // A ledger's sheet can hold hundreds of them: the first few are named.
    constexpr int kNamed = 5;
    if (!unknown.isEmpty()) {
        const QString named = QuotedList(unknown.mid(0, kNamed))
                              + (unknown.size() > kNamed ? QStringLiteral("等%1项").arg(unknown.size()) : QString());
        text += QStringLiteral("（其中%1不在所识别的报表格式中，计入与否均不相符）").arg(named);
    }
    return text;
}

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
