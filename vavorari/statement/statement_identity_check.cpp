#include "vavorari/statement/statement_identity_check.h"

#include "vavorari/statement/statement_form_match.h"

#include <QHash>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

using Prefix = StatementLineName::Prefix;
using Role = StatementFormLine::Role;

// Readings of the lines a total leaves open; past it the total is taken as
// unchecked, never as broken.
constexpr qint64 kMaxReadings = 6561;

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

// A statement line in a sum, with the weights it may enter it with: the
// first is the form's reading, the others what the words leave open.
struct Contribution
{
    int line = -1;
    QVector<int> weights;
    bool known = true;  // a line of the form, not one it does not know
};

// The lines of one statement with the form they follow, and what the
// check finds of them.
class FormCheck
{
public:
    FormCheck(const QList<StatementLine> &lines, QString statement, QStringList columns)
        : m_lines(lines), m_statement(std::move(statement)), m_columns(std::move(columns)),
          m_match(MatchStatementForm(lines, m_statement)), m_rounding(Rounding(lines))
    {
        m_result.parts.fill(false, lines.size());
        m_result.signs.fill(1, lines.size());
        m_chosen.fill(QVector<int>(2, 0), lines.size());
        m_decided.fill(QVector<bool>(2, false), lines.size());
        if (!m_match.form)
            return;
        m_result.form = m_match.form->name;
        PlaceUnknownLines();
    }

    bool HasForm() const { return m_match.form != nullptr; }
    const StatementFormMatch &Match() const { return m_match; }

    // The sign the print's words give a line: 减 subtracts it and the lines
    // after it, 加 or a numbered line ends that.
    QVector<int> WordSigns() const
    {
        QVector<int> signs(m_lines.size(), 1);
        int sign = 1;
        for (int i = 0; i < m_lines.size(); ++i) {
            const StatementLineName &name = m_match.names.at(i);
            if (name.prefix == Prefix::Add || name.numbered)
                sign = 1;
            if (name.prefix == Prefix::Subtract)
                sign = -1;
            signs[i] = sign;
        }
        return signs;
    }

    // The weight a line enters with wherever the form puts it, in place of
    // the form's (an impairment loss its own words enter otherwise).
    void Override(int line, int sign) { m_override.insert(line, sign); }

    void CheckTotals(int column)
    {
        const StatementForm &form = *m_match.form;
        for (int f = 0; f < form.lines.size(); ++f) {
            const StatementFormLine &line = form.lines.at(f);
            const int total = m_match.statementLine.at(f);
            if (total < 0 || !Given(total, column))
                continue;
            if (line.IsTotal())
                CheckSum(total, form.TermsOf(f), Unknowns(f), column, false);
            // A breakdown by parts the form always prints is given only
            // where each of its parts is there.
            for (const QList<StatementFormTerm> &parts : line.also) {
                if (std::all_of(parts.cbegin(), parts.cend(),
                                [&](const StatementFormTerm &part) { return m_match.LineOf(part.key) >= 0; }))
                    CheckSum(total, parts, {}, column, true);
            }
            if (!line.equals.isEmpty()) {
                const int other = m_match.LineOf(line.equals);
                if (other >= 0 && Given(other, column)
                    && std::fabs(Amount(other, column) - Amount(total, column)) > Tolerance(1, Amount(total, column)))
                    Break(other, column, Amount(total, column), Quoted(m_lines.at(total).name), {m_lines.at(total).name});
            }
        }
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
                if (m_lines.at(line).held[column]
                    && std::fabs(Amount(line, column) - key.amounts[column]) > Tolerance(0, key.amounts[column]))
                    Break(line, column, key.amounts[column], QStringLiteral("读取的“%1”").arg(key.name), {});
            }
        }
    }

    // The parts of other lines: the form's, the 其中 lines it does not know,
    // and the form's items printed as 其中 lines whose reading as a part is
    // the one that held.
    void DecideParts()
    {
        for (int i = 0; i < m_lines.size(); ++i) {
            const int f = m_match.formLine.at(i);
            if (f >= 0 && m_match.form->lines.at(f).role == Role::Part) {
                m_result.parts[i] = true;
                continue;
            }
            if (f < 0) {
                // A line the form does not know is a part where its 其中 says so.
                m_result.parts[i] = m_match.names.at(i).prefix == Prefix::Within;
                continue;
            }
            for (int column = 0; column < 2; ++column) {
                if (m_decided.at(i).at(column)) {
                    m_result.parts[i] = m_chosen.at(i).at(column) == 0;
                    break;
                }
            }
        }
    }

    StatementCheck &Result() { return m_result; }

    double Amount(int line, int column) const { return m_lines.at(line).amounts[column]; }

private:
    bool Given(int line, int column) const
    {
        return m_lines.at(line).held[column] && !m_lines.at(line).blank[column];
    }

    double Tolerance(int terms, double scale) const { return m_rounding * (terms + 1) + 1e-9 * std::fabs(scale); }

    // Where each line the form does not know stands among the form's lines:
    // the totals whose lines surround it, and not those of a total within.
    void PlaceUnknownLines()
    {
        const StatementForm &form = *m_match.form;
        const int m = form.lines.size();
        QVector<int> low(m, -1);
        for (int f = 0; f < m; ++f)
            low[f] = Low(f);
        m_unknowns.fill({}, m);
        // The form's lines of the nearest matched lines before and after each line.
        const int n = m_lines.size();
        QVector<int> previous(n, -1);
        QVector<int> next(n, m);
        for (int i = 1; i < n; ++i)
            previous[i] = m_match.formLine.at(i - 1) >= 0 ? m_match.formLine.at(i - 1) : previous.at(i - 1);
        for (int i = n - 2; i >= 0; --i)
            next[i] = m_match.formLine.at(i + 1) >= 0 ? m_match.formLine.at(i + 1) : next.at(i + 1);
        for (int i = 0; i < n; ++i) {
            if (m_match.formLine.at(i) >= 0 || m_match.names.at(i).prefix == Prefix::Within
                || m_match.names.at(i).canon.isEmpty())
                continue;
            int before = previous.at(i);
            int after = next.at(i);
            if (before < 0 || after == m)
                continue;  // before its first line of the form or after its last: no total around it
            if (before > after)
                std::swap(before, after);
            const auto inside = [&](int f) { return form.lines.at(f).IsTotal() && low.at(f) <= before && after <= f; };
            for (int f = 0; f < m; ++f) {
                if (!inside(f))
                    continue;
                bool within = false;
                for (const StatementFormTerm &term : form.TermsOf(f)) {
                    const int t = form.Find(term.key);
                    within = within || (t >= 0 && inside(t));
                }
                if (!within)
                    m_unknowns[f].append(i);
            }
        }
    }

    // The first line of the form a total's lines may start at.
    int Low(int f) const
    {
        const StatementForm &form = *m_match.form;
        const StatementFormLine &line = form.lines.at(f);
        if (!line.IsTotal())
            return f;
        if (line.section) {
            int first = f;
            while (first > 0 && form.lines.at(first - 1).role != Role::Heading && !form.lines.at(first - 1).section)
                --first;
            return std::max(0, first - 1);
        }
        int low = f;
        for (const StatementFormTerm &term : line.terms) {
            const int t = form.Find(term.key);
            if (t >= 0 && t != f)
                low = std::min(low, Low(t));
        }
        return low;
    }

    QList<int> Unknowns(int f) const { return m_unknowns.value(f); }

    // The statement lines a term is made of, with their weights: its own
    // line, else the lines of a total the statement lacks; false where a
    // line's figure is not held.
    bool Gather(const QString &key, int sign, int column, QList<Contribution> *out, int depth = 0) const
    {
        const StatementForm &form = *m_match.form;
        const int f = form.Find(key);
        if (f < 0 || depth > 16)
            return true;
        const int line = m_match.statementLine.at(f);
        if (line >= 0) {
            if (!m_lines.at(line).held[column])
                return false;
            Contribution c;
            c.line = line;
            const int weight = m_override.contains(line) ? m_override.value(line) : sign;
            c.weights = {weight};
            // A line the form adds that the print lists as a part (其中：研发
            // 费用 under 管理费用) may be the part it says it is.
            if (form.lines.at(f).role == Role::Item && m_match.names.at(line).prefix == Prefix::Within)
                c.weights.append(0);
            out->append(c);
            return true;
        }
        if (!form.lines.at(f).IsTotal())
            return true;
        for (const StatementFormTerm &term : form.TermsOf(f)) {
            if (!Gather(term.key, sign * term.sign, column, out, depth + 1))
                return false;
        }
        return true;
    }

    void CheckSum(int total, const QList<StatementFormTerm> &terms, const QList<int> &unknowns, int column, bool parts)
    {
        QList<Contribution> sum;
        bool direct = false;  // a line the total is made of is printed itself, not only what makes it
        for (const StatementFormTerm &term : terms) {
            direct = direct || m_match.LineOf(term.key) >= 0;
            if (!Gather(term.key, term.sign, column, &sum))
                return;
        }
        if (sum.isEmpty() || !direct)
            return;
        // A breakdown left blank is not given.
        if (std::all_of(sum.cbegin(), sum.cend(), [&](const Contribution &c) { return m_lines.at(c.line).blank[column]; }))
            return;
        for (const int line : unknowns) {
            if (!m_lines.at(line).held[column]) {
                if (m_lines.at(line).blank[column])
                    continue;
                return;
            }
            if (Amount(line, column) == 0.0)
                continue;
            Contribution c;
            c.line = line;
            c.known = false;
            const Prefix prefix = m_match.names.at(line).prefix;
            c.weights = prefix == Prefix::Subtract ? QVector<int>{0, -1}
                        : prefix == Prefix::Add    ? QVector<int>{0, 1}
                                                   : QVector<int>{0, 1, -1};
            sum.append(c);
        }
        const double read = Amount(total, column);
        const double tolerance = Tolerance(int(sum.size()), read);
        double expected = 0.0;
        for (const Contribution &c : sum)
            expected += c.weights.first() * Amount(c.line, column);
        QVector<int> chosen;
        if (!SomeReadingHolds(sum, column, read, tolerance, &chosen)) {
            const bool open = std::any_of(sum.cbegin(), sum.cend(), [](const Contribution &c) { return !c.known; });
            if (open) {
                Note(total, sum);
                return;
            }
            QStringList names;
            for (const Contribution &c : sum)
                names << m_lines.at(c.line).name;
            Break(total, column, expected, From(total, sum, terms, parts), names);
            return;
        }
        for (int k = 0; k < sum.size(); ++k) {
            const int line = sum.at(k).line;
            if (sum.at(k).weights.size() > 1 && !m_decided.at(line).at(column)) {
                m_chosen[line][column] = chosen.at(k);
                m_decided[line][column] = true;
            }
        }
    }

    bool SomeReadingHolds(const QList<Contribution> &sum, int column, double read, double tolerance,
                          QVector<int> *chosen) const
    {
        qint64 readings = 1;
        for (const Contribution &c : sum) {
            readings *= c.weights.size();
            if (readings > kMaxReadings)
                return true;
        }
        QVector<int> at(sum.size(), 0);
        for (qint64 n = 0; n < readings; ++n) {
            double value = 0.0;
            for (int k = 0; k < sum.size(); ++k)
                value += sum.at(k).weights.at(at.at(k)) * Amount(sum.at(k).line, column);
            if (std::fabs(value - read) <= tolerance) {
                chosen->resize(sum.size());
                for (int k = 0; k < sum.size(); ++k)
                    (*chosen)[k] = sum.at(k).weights.at(at.at(k));
                return true;
            }
            for (int k = 0; k < at.size(); ++k) {
                if (++at[k] < sum.at(k).weights.size())
                    break;
                at[k] = 0;
            }
        }
        return false;
    }

    // What gives the expected figure, in words.
    QString From(int total, const QList<Contribution> &sum, const QList<StatementFormTerm> &terms, bool parts) const
    {
        const StatementFormLine &line = m_match.form->lines.at(m_match.formLine.at(total));
        const bool added = std::all_of(sum.cbegin(), sum.cend(), [](const Contribution &c) { return c.weights.first() > 0; });
        if ((parts || !line.section) && added && sum.size() <= 3) {
            QStringList names;
            for (const Contribution &c : sum)
                names << Quoted(m_lines.at(c.line).name);
            return names.size() == 1 ? names.first() : names.join(QStringLiteral("与")) + QStringLiteral("之和");
        }
        if (line.section || m_statement == QStringLiteral("资产负债表"))
            return QStringLiteral("其上所列各项目之和");
        // 利润总额 from 营业利润 and the lines below it.
        const int first = terms.isEmpty() ? -1 : m_match.LineOf(terms.first().key);
        if (first >= 0 && first < total && m_match.form->lines.at(m_match.formLine.at(first)).IsTotal())
            return Quoted(m_lines.at(first).name) + QStringLiteral("与其下各项目按报表加减所得");
        return QStringLiteral("其上所列各项目按报表加减所得");
    }

    void Break(int line, int column, double expected, const QString &from, const QStringList &terms)
    {
        StatementIdentityBreak found;
        found.statement = m_statement;
        found.line = m_lines.at(line).name;
        found.column = m_columns.value(column);
        found.read = Amount(line, column);
        found.expected = expected;
        found.from = from;
        found.terms = terms;
        m_result.breaks.append(found);
    }

    void Note(int total, const QList<Contribution> &sum)
    {
        QStringList unknown;
        for (const Contribution &c : sum) {
            if (!c.known)
                unknown << Quoted(m_lines.at(c.line).name);
        }
        const QString note = QStringLiteral("%1%2不在所识别的报表格式（%3）中，%4未能据以核对")
                                 .arg(m_statement, unknown.join(QStringLiteral("、")), m_match.form->name,
                                      Quoted(m_lines.at(total).name));
        if (!m_result.notes.contains(note))
            m_result.notes << note;
    }

    const QList<StatementLine> &m_lines;
    QString m_statement;
    QStringList m_columns;
    StatementFormMatch m_match;
    double m_rounding;
    QVector<QList<int>> m_unknowns;  // per line of the form: the unknown lines that may enter it
    QHash<int, int> m_override;
    QVector<QVector<int>> m_chosen;  // per line and column: the weight of the reading that held
    QVector<QVector<bool>> m_decided;
    StatementCheck m_result;
};

bool IsImpairment(const QString &key)
{
    return key == QStringLiteral("资产减值损失") || key == QStringLiteral("信用减值损失");
}

} // namespace

QString StatementIdentityBreak::Text() const
{
    return QStringLiteral("%1%2（%3）为 %4，而%5为 %6，相差 %7")
        .arg(statement, Quoted(line), column, Money(read), from, Money(expected), Money(std::fabs(read - expected)));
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
    FormCheck check(lines, QStringLiteral("资产负债表"), {Column(0, true), Column(1, true)});
    if (!check.HasForm())
        return check.Result();
    for (int column = 0; column < 2; ++column)
        check.CheckTotals(column);
    check.DecideParts();
    return check.Result();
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
    FormCheck check(lines, QStringLiteral("利润表"), {Column(0, false), Column(1, false)});
    if (!check.HasForm())
        return check.Result();
    const StatementFormMatch &match = check.Match();
    const StatementForm &form = *match.form;
    // An impairment loss enters as its own words say (损失以“－”号填列, or
    // listed among what 减 subtracts), else as the form enters it.
    const int formSign = form.lossPrinted == QStringLiteral("positive") ? -1 : 1;
    int impairmentSign = 0;  // the sign of the first impairment line with a figure, else of the first
    bool figured = false;
    const QVector<int> words = check.WordSigns();
    for (int i = 0; i < lines.size(); ++i) {
        const int f = match.formLine.at(i);
        if (f < 0 || !IsImpairment(form.lines.at(f).key))
            continue;
        const int sign = match.names.at(i).lossNegative ? 1 : words.at(i) < 0 ? -1 : formSign;
        check.Override(i, sign);
        const bool hasFigure = check.Amount(i, 0) != 0.0 || check.Amount(i, 1) != 0.0;
        if (impairmentSign == 0 || (hasFigure && !figured)) {
            impairmentSign = sign;
            figured = hasFigure;
        }
    }
    for (int column = 0; column < 2; ++column)
        check.CheckTotals(column);
    check.CompareKeyLines(keyLines);
    check.DecideParts();
    StatementCheck &result = check.Result();
    result.impairmentSign = impairmentSign != 0 ? impairmentSign : formSign;
    return result;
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
