#include "vavorari/statement/statement_open_lines.h"

#include <QHash>

#include <algorithm>

namespace {

using Either = StatementFormLine::Either;
using Open = LineReading::Open;
using Prefix = StatementLineName::Prefix;
using Role = StatementFormLine::Role;

// The first figure a line holds that is not 0, or 0.
double FirstFigure(const StatementLine &line)
{
    for (int c = 0; c < 2; ++c) {
        if (line.held[c] && line.amounts[c] != 0.0)
            return line.amounts[c];
    }
    return 0.0;
}

// How a line of the form that companies print with either sign is first
// read: as its own 加/减 or sign remark say; printed bare, as the form has
// it, whatever its figure (a negative 资产减值损失 in the 减 run of a form
// that prints a loss positive is that form's reversal).
int FirstSign(const StatementLineName &name, int home)
{
    if (home != 0 && (name.prefix == Prefix::Subtract || name.incomeNegative))
        return -home;
    if (home != 0 && (name.prefix == Prefix::Add || name.lossNegative))
        return home;
    return 1;
}

// The choices of a print's open lines: each line its own, but the lines of
// a kind one convention for them all. A kind's own convention is the one
// most of its lines with figures are first read by; a line read against
// its own first reading costs one, and a kind so read more than any lines.
void MakeChoices(const QList<StatementLine> &printed, const KindWays &fixed, OpenLines *out)
{
    QVector<QString> kinds;
    QVector<QVector<int>> members;
    for (int i = 0; i < out->lines.size(); ++i) {
        const LineReading &reading = out->lines.at(i);
        if (reading.options.size() < 2)
            continue;
        if (reading.kind.isEmpty()) {
            OpenChoice choice;
            choice.lines = {i};
            for (int x = 0; x < reading.options.size(); ++x) {
                choice.options.append(QVector<int>{x});
                choice.costs.append(x == 0 ? 0 : 1);
                choice.wholly.append(x != 0 && reading.worded && printed.at(i).Figured());
            }
            choice.reported = reading.open == Open::ItemAsPart;
            out->choices.append(choice);
            continue;
        }
        const int k = kinds.indexOf(reading.kind);
        if (k < 0) {
            kinds.append(reading.kind);
            members.append(QVector<int>{i});
        } else {
            members[k].append(i);
        }
    }
    for (int k = 0; k < kinds.size(); ++k) {
        // The two ways the kind's lines are read: by the weight of the first
        // option of each (a sign, or an item's 1 against a part's 0).
        QVector<int> ways;
        QVector<int> votes;
        for (const int i : members.at(k)) {
            for (const LineOption &option : out->lines.at(i).options) {
                if (!ways.contains(option.weight)) {
                    ways.append(option.weight);
                    votes.append(0);
                }
            }
        }
        for (const int i : members.at(k)) {
            const int first = ways.indexOf(out->lines.at(i).options.first().weight);
            votes[first] += printed.at(i).Figured() ? 2 : 1;
        }
        // Its own way first, then the other: the kind's lines have two.
        const int own = int(std::max_element(votes.cbegin(), votes.cend()) - votes.cbegin());
        QVector<int> order{ways.at(own)};
        for (const int way : ways) {
            if (way != ways.at(own))
                order.append(way);
        }
        OpenChoice choice;
        choice.lines = members.at(k);
        choice.kind = kinds.at(k);
        choice.reported = true;
        // Fixed by the print's other statements: that way alone, where its
        // lines can be read so.
        const auto kept = fixed.constFind(kinds.at(k));
        if (kept != fixed.cend() && order.contains(kept.value()))
            order = {kept.value()};
        for (const int way : order) {
            QVector<int> taken;
            int against = 0;
            bool againstWords = false;
            bool readable = true;
            for (const int i : members.at(k)) {
                const QVector<LineOption> &options = out->lines.at(i).options;
                int x = 0;
                while (x < options.size() && options.at(x).weight != way)
                    ++x;
                readable = readable && x < options.size();
                taken.append(x < options.size() ? x : 0);
                against += x != 0 && printed.at(i).Figured() ? 1 : 0;
                againstWords = againstWords || (x != 0 && printed.at(i).Figured() && out->lines.at(i).worded);
            }
            if (!readable)
                continue;
            choice.options.append(taken);
            choice.costs.append(against + (against > 0 ? kKindCost : 0));
            choice.ways.append(way);
            choice.wholly.append(againstWords);
        }
        out->choices.append(choice);
    }
    for (int c = 0; c < out->choices.size(); ++c) {
        const OpenChoice &choice = out->choices.at(c);
        for (int m = 0; m < choice.lines.size(); ++m) {
            out->lines[choice.lines.at(m)].index = c;
            out->lines[choice.lines.at(m)].member = m;
        }
    }
    out->open = out->choices.size();
}

// How a gain enters a list of an income statement: 1 where the list adds
// it (营业利润, 利润总额), -1 where it adds costs (营业总成本), by the first of
// its lines whose name says one; 0 where none does.
int GainSign(const StatementSums &sums, const StatementForm &form, int list)
{
    for (const StatementFormTerm &term : sums.List(list).terms) {
        const int role = ProfitRoleOfName(term.key, form);
        if (role != 0)
            return term.sign * role;
    }
    return 0;
}

// The sign a line the forms do not know enters a list with. In an income
// statement its name first: a sign remark (损失以“－”号填列: a loss shown
// negative, added), then its 加/减, then the words of a gain (利润, 收益 …)
// or a cost (费用, 支出 …); on a balance sheet its 加/减. Where they say
// nothing, the run of lines it stands in: inside a run the list takes off
// (a company's own expense among 税金及附加 … 财务费用) and at its end, where
// the run meets its total (其他费用 right before 营业利润, 罚款支出 after
// 营业外支出) or the print's 加：, it is taken off too.
int EnteringSign(const StatementSums &sums, const StatementFormMatch &match, const StatementLineName &name, int list,
                 int before, int after)
{
    const StatementForm &form = *match.form;
    const bool income = form.statement == QStringLiteral("利润表");
    const int gain = income ? GainSign(sums, form, list) : 0;
    if (gain != 0 && (name.lossNegative || name.incomeNegative))
        return name.lossNegative ? gain : -gain;
    if (name.prefix == Prefix::Subtract)
        return -1;
    if (name.prefix == Prefix::Add)
        return 1;
    const int role = gain != 0 ? ProfitRoleOfName(name.canon, form) : 0;
    if (role != 0)
        return role * gain;
    const int m = match.statementLine.size();
    const int previous = before >= 0 ? sums.SignIn(list, before) : 0;
    const int next = after < m ? sums.SignIn(list, after) : 0;
    const int nextLine = after < m ? match.statementLine.at(after) : -1;
    const bool runEnds = nextLine >= 0 && match.names.at(nextLine).prefix == Prefix::Add;
    return previous < 0 && (next <= 0 || runEnds) ? -1 : 1;
}

} // namespace

QString CompanyLineKey(const QString &name)
{
    return QStringLiteral("line:") + name;
}

// Its sign and the total it enters by the forms' name of it (0 for none):
// alike whichever form a statement is matched to.
int CompanyLineRole(const LineOption &option, const StatementSums &sums, const StatementForm &form)
{
    if (option.weight == 0 || option.list < 0)
        return 0;
    const int total = sums.List(option.list).total;
    const int named = total >= 0 ? int(qHash(form.lines.at(total).key) % 0x3fffffffu) + 1 : 1;
    return named * (option.weight < 0 ? -1 : 1);
}

OpenLines ReadOpenLines(const QList<StatementLine> &lines, const StatementFormMatch &match, const StatementSums &sums,
                        const KindWays &fixed)
{
    const StatementForm &form = *match.form;
    const int n = lines.size();
    const int m = form.lines.size();
    OpenLines out;
    out.lossesShownNegative = form.lossPrinted == QLatin1String("negative") || form.lossLater == QLatin1String("negative");
    out.lines.resize(n);
    out.partOpen.fill({}, m);
    out.homed.fill({}, sums.Lists().size());
    QVector<bool> saidPart(n, false);
    for (int i = 0; i < n; ++i) {
        const int f = match.formLine.at(i);
        const StatementLineName &name = match.names.at(i);
        LineReading &reading = out.lines[i];
        if (f < 0) {
            reading.known = false;
            reading.optional = true;
            reading.open = Open::Unknown;
            reading.options = {LineOption{0, -1}};
            saidPart[i] = name.prefix == Prefix::Within;
            continue;
        }
        const StatementFormLine &line = form.lines.at(f);
        const int previous = i > 0 ? match.formLine.at(i - 1) : -1;
        // A part printed under 其中, or after one in a run of parts of one line.
        saidPart[i] = name.prefix == Prefix::Within
                      || (i > 0 && saidPart.at(i - 1) && line.role == Role::Part
                          && (previous < 0
                              || (form.lines.at(previous).role == Role::Part
                                  && form.lines.at(previous).partOf == line.partOf)));
        const int parent = line.role == Role::Part ? form.Find(line.partOf) : -1;
        // A part companies also print as an item of its own, printed without
        // 其中: first its own item where its line is not printed.
        if (line.either == Either::Role && line.role == Role::Part && !saidPart.at(i) && parent >= 0
            && !form.lines.at(parent).IsTotal() && sums.PlaceSign(parent) != 0 && !sums.InSomeList(line.key)) {
            reading.open = Open::Role;
            reading.optional = true;
            reading.kind = QStringLiteral("interest");
            reading.options = match.WholePrinted(f) ? QVector<LineOption>{{0, -1}, {1, -1}}
                                                           : QVector<LineOption>{{1, -1}, {0, -1}};
            out.partOpen[parent].append(i);
            continue;
        }
        // An item printed as a 其中 line of the line above it.
        if (line.role == Role::Item && name.prefix == Prefix::Within) {
            reading.open = Open::ItemAsPart;
            reading.options = {{1, -1}, {0, -1}};
            continue;
        }
        if (line.IsTotal() || (line.either != Either::Sign && line.either != Either::Magnitude))
            continue;
        const int place = sums.PlaceList(f);
        const int home = sums.PlaceSign(f) * (place >= 0 ? sums.PrintedSign(place) : 1);
        reading.open = Open::Sign;
        if (line.either == Either::Magnitude) {
            // Its figure is never negative: a negative print is the line shown
            // as it takes from its total, whatever its words. In no sum
            // (利息收入 under 财务费用) it is read so in each column.
            reading.sign = FirstFigure(lines.at(i)) < 0.0 ? -1 : 1;
            if (!sums.InSomeList(line.key)) {
                reading.options = {{reading.sign, -1, true}};
                continue;
            }
            // In a sum (库存股), one way in both columns: printed positive,
            // as its form has it, or shown negative, each where a column shows
            // it, its columns' way first (the form's where they differ): a
            // column printed the other way is a slip, never a reading of it.
            int negative = 0;
            int positive = 0;
            for (int c = 0; c < 2; ++c) {
                if (lines.at(i).held[c] && lines.at(i).amounts[c] != 0.0)
                    ++(lines.at(i).amounts[c] < 0.0 ? negative : positive);
            }
            reading.sign = negative > positive ? -1 : 1;
            reading.options = {{reading.sign, -1}};
            if (negative > 0 && positive > 0)
                reading.options.append({-reading.sign, -1});
            continue;
        }
        const int first = FirstSign(name, home);
        reading.sign = first;
        // Its own words say how it enters a sum (a part in none says nothing).
        reading.worded = (name.prefix == Prefix::Add || name.prefix == Prefix::Subtract || name.lossNegative
                          || name.incomeNegative)
                         && sums.InSomeList(line.key);
        // A breakdown's parts share their whole's convention, apart from
        // another breakdown's.
        reading.kind = line.kind == QLatin1String("parts") ? line.kind + QLatin1Char('/') + line.partOf : line.kind;
        reading.options = {{first, -1}, {-first, -1}};
    }

    // Where each line the forms do not know stands among the form's lines.
    QVector<int> previous(n, -1);
    QVector<int> next(n, m);
    for (int i = 1; i < n; ++i)
        previous[i] = match.formLine.at(i - 1) >= 0 ? match.formLine.at(i - 1) : previous.at(i - 1);
    for (int i = n - 2; i >= 0; --i)
        next[i] = match.formLine.at(i + 1) >= 0 ? match.formLine.at(i + 1) : next.at(i + 1);
    QHash<qint64, QVector<int>> homes;  // by the lines of the form around a line: a ledger has thousands
    for (int i = 0; i < n; ++i) {
        const StatementLineName &name = match.names.at(i);
        if (match.formLine.at(i) >= 0 || name.prefix == Prefix::Within || name.canon.isEmpty())
            continue;
        int before = previous.at(i);
        int after = next.at(i);
        if (before > after)
            std::swap(before, after);
        if (before < 0)
            continue;  // before its first line of the form: no total around it
        const qint64 around = qint64(before) * (m + 1) + after;
        auto known = homes.constFind(around);
        if (known == homes.cend())
            known = homes.insert(around, sums.HomesBetween(before, after));
        if (known.value().isEmpty())
            continue;
        LineReading &reading = out.lines[i];
        reading.options.clear();
        for (const int list : known.value()) {
            reading.options.append({EnteringSign(sums, match, name, list, before, after), list});
            out.homed[list].append(i);
        }
        reading.options.append({0, -1});
        // The role the print's other statements read it by, where it can take it.
        const auto kept = fixed.constFind(CompanyLineKey(lines.at(i).name));
        for (const LineOption &option : reading.options) {
            if (kept != fixed.cend() && CompanyLineRole(option, sums, form) == kept.value()) {
                reading.options = {option};
                break;
            }
        }
    }
    MakeChoices(lines, fixed, &out);
    return out;
}
