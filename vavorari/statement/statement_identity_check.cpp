#include "vavorari/statement/statement_identity_check.h"

#include <QLocale>
#include <QRegularExpression>
#include <QVector>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kNone = -1;
// Readings of the 其中 runs tried for one total; past it a total is judged
// by the readings tried so far.
constexpr qint64 kMaxReadings = 20000;

enum class Prefix { None, Add, Subtract, Within };

// A line's name as the form knows it: numbering (一、 (一) 1.), the words
// 加：减：其中： and remarks in brackets ((或股东权益), (损失以“－”号填列),
// also one a print cut short) removed, 股东权益 spelled 所有者权益.
struct FormName
{
    QString canon;
    Prefix prefix = Prefix::None;
    bool numbered = false;
    bool lossNegative = false;  // (损失以“－”号填列): a loss shown negative, added
};

FormName ReadFormName(const QString &name)
{
    static const QRegularExpression space(QStringLiteral("\\s"), QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression numbering(
        QStringLiteral("^(?:[一二三四五六七八九十]+[、.]|\\([一二三四五六七八九十0-9]+\\)[、.]?|[0-9]+[、.)])"));
    static const QRegularExpression word(QStringLiteral("^(加|减|其中):|^其中"));
    static const QRegularExpression remark(QStringLiteral("\\([^()]*\\)"));
    // Quotes and signs say nothing of a line (“－” inside its remark), and a
    // print's pieces can leave them anywhere in its name.
    static const QRegularExpression marks(QStringLiteral("[\"'“”‘’「」\\-－—–]"));
    FormName form;
    QString t = name.normalized(QString::NormalizationForm_KC).remove(space).remove(marks);
    form.lossNegative = t.contains(QStringLiteral("号填列"));
    for (;;) {
        const QRegularExpressionMatch number = numbering.match(t);
        if (number.hasMatch()) {
            form.numbered = true;
            t.remove(0, number.capturedLength());
            continue;
        }
        const QRegularExpressionMatch prefix = word.match(t);
        if (prefix.hasMatch()) {
            const QString w = prefix.captured(1);
            form.prefix = w == QStringLiteral("加")   ? Prefix::Add
                          : w == QStringLiteral("减") ? Prefix::Subtract
                                                       : Prefix::Within;
            t.remove(0, prefix.capturedLength());
            continue;
        }
        break;
    }
    int before = -1;
    while (before != t.size()) {
        before = t.size();
        t.remove(remark);
    }
    // A print cuts a name at its cell's edge, inside its remark.
    static const QRegularExpression cutRemark(QStringLiteral("(?<=.)\\([^()]*$"));
    t.remove(cutRemark);
    while (t.endsWith(QLatin1Char(':')))
        t.chop(1);
    static const QRegularExpression shareholders(QStringLiteral("(?<!少数)股东权益"));
    t.replace(shareholders, QStringLiteral("所有者权益"));
    t.replace(QStringLiteral("负债及所有者权益"), QStringLiteral("负债和所有者权益"));
    t.replace(QStringLiteral("负债与所有者权益"), QStringLiteral("负债和所有者权益"));
    form.canon = t;
    return form;
}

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

// The lines of one statement with their form names, and the breaks found.
class Checker
{
public:
    Checker(const QList<StatementLine> &lines, QString statement, QStringList columns)
            : m_lines(lines), m_statement(std::move(statement)), m_columns(std::move(columns)),
              m_rounding(Rounding(lines))
    {
        for (const StatementLine &line : lines)
            m_forms.append(ReadFormName(line.name));
    }

    int Find(const QStringList &names, int from = 0, int to = -1) const
    {
        const int end = to < 0 ? m_lines.size() : std::min(to, int(m_lines.size()));
        for (int i = std::max(0, from); i < end; ++i) {
            if (names.contains(m_forms.at(i).canon))
                return i;
        }
        return kNone;
    }
    const FormName &Form(int i) const { return m_forms.at(i); }
    double Amount(int i, int column) const { return m_lines.at(i).amounts[column]; }
    bool Held(int i, int column) const { return i != kNone && m_lines.at(i).held[column]; }
    int Size() const { return m_lines.size(); }
    // The tolerance of a figure made of terms shown amounts.
    double Tolerance(int terms, double scale) const
    {
        return m_rounding * (terms + 1) + 1e-9 * std::fabs(scale);
    }

    void Break(int line, int column, double expected, const QString &from, double read)
    {
        StatementIdentityBreak found;
        found.statement = m_statement;
        found.line = m_lines.at(line).name;
        found.column = m_columns.value(column);
        found.read = read;
        found.expected = expected;
        found.from = from;
        m_breaks.append(found);
    }
    void Break(int line, int column, double expected, const QString &from)
    {
        Break(line, column, expected, from, Amount(line, column));
    }

    // total = the sum of the lines' figures, each a part named by its line.
    void SumOf(int total, const QList<int> &parts, int column)
    {
        if (!Held(total, column))
            return;
        double sum = 0.0;
        QStringList names;
        for (const int part : parts) {
            if (!Held(part, column))
                return;
            sum += Amount(part, column);
            names << Quoted(m_lines.at(part).name);
        }
        if (std::fabs(sum - Amount(total, column)) <= Tolerance(int(parts.size()), sum))
            return;
        Break(total, column, sum, parts.size() == 1 ? names.first() : names.join(QStringLiteral("与")) + QStringLiteral("之和"));
    }

    // Whether the lines [begin, end) with the given signs and parts, and
    // any reading of the 其中 runs, sum to target; *first is the sum of the
    // first reading, each run only its 其中 line.
    bool SomeReadingHolds(int begin, int end, int column, double start, const QVector<int> &signs,
                          const QVector<bool> &parts, const QList<QPair<int, int>> &runs, double target,
                          double *first, QVector<bool> *reading = nullptr) const
    {
        QVector<int> lengths(runs.size(), 1);
        qint64 readings = 1;
        for (const auto &run : runs)
            readings = std::min(kMaxReadings, readings * run.second);
        int terms = 1;
        for (int i = begin; i < end; ++i)
            terms += parts.at(i - begin) ? 0 : 1;
        for (qint64 n = 0; n < readings; ++n) {
            QVector<bool> taken = parts;
            for (int r = 0; r < runs.size(); ++r) {
                for (int k = 0; k < lengths.at(r); ++k)
                    taken[runs.at(r).first + k - begin] = true;
            }
            double sum = start;
            for (int i = begin; i < end; ++i) {
                if (!taken.at(i - begin))
                    sum += signs.at(i - begin) * Amount(i, column);
            }
            if (n == 0) {
                *first = sum;
                if (reading)
                    *reading = taken;
            }
            if (std::fabs(sum - target) <= Tolerance(terms, sum)) {
                if (reading)
                    *reading = taken;
                return true;
            }
            for (int r = 0; r < lengths.size(); ++r) {
                if (++lengths[r] <= runs.at(r).second)
                    break;
                lengths[r] = 1;
            }
        }
        return false;
    }

    // Every line of [begin, end) holds the column.
    bool AllHeld(int begin, int end, int column) const
    {
        for (int i = begin; i < end; ++i) {
            if (!Held(i, column))
                return false;
        }
        return true;
    }

    QList<StatementIdentityBreak> Breaks() const { return m_breaks; }

private:
    QList<StatementLine> m_lines;
    QVector<FormName> m_forms;
    QString m_statement;
    QStringList m_columns;
    double m_rounding;
    QList<StatementIdentityBreak> m_breaks;
};

// The 其中 runs of [begin, end): each from its 其中 line to at most the line
// before the next that ends every run (hard).
template <typename Hard>
QList<QPair<int, int>> WithinRuns(const Checker &checker, int begin, int end, const QVector<bool> &parts, Hard hard)
{
    QList<QPair<int, int>> runs;
    for (int i = begin; i < end; ++i) {
        if (parts.at(i - begin) || checker.Form(i).prefix != Prefix::Within)
            continue;
        int last = i + 1;
        while (last < end && !hard(last))
            ++last;
        runs.append({i, last - i});
    }
    return runs;
}

// ---------------------------------------------------------------- balance sheet

const QStringList kTotalAssets = {QStringLiteral("资产总计"), QStringLiteral("资产合计")};
const QStringList kCurrentAssets = {QStringLiteral("流动资产合计")};
const QStringList kNonCurrentAssets = {QStringLiteral("非流动资产合计")};
const QStringList kCurrentLiabilities = {QStringLiteral("流动负债合计")};
const QStringList kNonCurrentLiabilities = {QStringLiteral("非流动负债合计")};
const QStringList kLiabilities = {QStringLiteral("负债合计"), QStringLiteral("负债总计")};
const QStringList kEquity = {QStringLiteral("所有者权益合计"), QStringLiteral("所有者权益总计")};
const QStringList kParentEquity = {QStringLiteral("归属于母公司所有者权益合计"),
                                   QStringLiteral("归属于母公司所有者权益")};
const QStringList kMinorityEquity = {QStringLiteral("少数股东权益")};
const QStringList kClaims = {QStringLiteral("负债和所有者权益总计"), QStringLiteral("负债和所有者权益合计")};

bool IsHeading(const QString &canon)
{
    static const QStringList headings = {
        QStringLiteral("流动资产"), QStringLiteral("非流动资产"), QStringLiteral("流动负债"),
        QStringLiteral("非流动负债"), QStringLiteral("长期负债"), QStringLiteral("所有者权益"),
        QStringLiteral("资产"), QStringLiteral("负债和所有者权益"),
    };
    return headings.contains(canon);
}

bool IsSubtotal(const QString &canon)
{
    return canon.contains(QStringLiteral("合计")) || canon.contains(QStringLiteral("小计"))
           || canon.contains(QStringLiteral("总计"));
}

bool IsNetValue(const QString &canon)
{
    return canon.endsWith(QStringLiteral("净值")) || canon.endsWith(QStringLiteral("净额"))
           || canon.endsWith(QStringLiteral("账面价值"));
}

// A section's total against its items: 减 lines subtract, headings count
// nothing, 原价 − 累计折旧 (− 减值准备) build the net value that counts, a
// subtotal stands for the lines above it, and 其中 runs are parts.
// *within (when given) marks the lines of the reading taken that are parts
// of another line: 其中 runs and what builds a net value.
bool SectionHolds(Checker &checker, int begin, int end, int column, QVector<bool> *within = nullptr)
{
    if (begin == kNone || end == kNone || begin >= end || !checker.AllHeld(begin, end + 1, column))
        return false;
    const int count = end - begin;
    QVector<int> signs(count, 1);
    QVector<bool> parts(count, false);
    QVector<bool> chains(count, false);
    int since = begin;  // the first line a subtotal below would stand for
    for (int i = begin; i < end; ++i) {
        const FormName &form = checker.Form(i);
        if (form.prefix == Prefix::Subtract)
            signs[i - begin] = -1;
        if (IsHeading(form.canon)) {
            parts[i - begin] = true;
            continue;
        }
        if (IsSubtotal(form.canon)) {
            for (int k = since; k < i; ++k)
                parts[k - begin] = true;
            since = i + 1;
            continue;
        }
        if (form.canon.contains(QStringLiteral("原价")) || form.canon.contains(QStringLiteral("原值"))) {
            int last = i + 1;
            int net = kNone;
            while (last < end
                   && (checker.Form(last).prefix == Prefix::Subtract || IsNetValue(checker.Form(last).canon))) {
                if (IsNetValue(checker.Form(last).canon))
                    net = last;
                ++last;
            }
            if (net != kNone) {
                for (int k = i; k < last; ++k)
                    parts[k - begin] = chains[k - begin] = k != net;
                signs[net - begin] = 1;
                i = last - 1;
            }
        }
    }
    const auto hard = [&](int i) {
        const FormName &form = checker.Form(i);
        return form.prefix == Prefix::Add || form.prefix == Prefix::Subtract || IsSubtotal(form.canon);
    };
    const QList<QPair<int, int>> runs = WithinRuns(checker, begin, end, parts, hard);
    double first = 0.0;
    QVector<bool> reading;
    const bool holds =
        checker.SomeReadingHolds(begin, end, column, 0.0, signs, parts, runs, checker.Amount(end, column), &first, &reading);
    if (!holds)
        checker.Break(end, column, first, QStringLiteral("其上所列各项目之和"));
    if (within) {
        for (int i = begin; i < end; ++i)
            (*within)[i] = chains.at(i - begin) || (reading.at(i - begin) && !parts.at(i - begin));
    }
    return holds;
}

// The balance sheet's sections: each total with the first line it adds up.
QList<QPair<int, int>> BalanceSections(const Checker &c)
{
    const int totalAssets = c.Find(kTotalAssets);
    const int currentAssets = c.Find(kCurrentAssets);
    const int nonCurrentAssets = c.Find(kNonCurrentAssets);
    const int currentLiabilities = c.Find(kCurrentLiabilities);
    const int nonCurrentLiabilities = c.Find(kNonCurrentLiabilities);
    const int liabilities = c.Find(kLiabilities);
    const int equity = c.Find(kEquity);
    const int parentEquity = c.Find(kParentEquity);
    const auto after = [&](const QStringList &heading, int from, int to) {
        const int at = c.Find(heading, from, to);
        return at == kNone ? from : at + 1;
    };
    const int claimsStart = totalAssets == kNone || totalAssets > currentLiabilities ? 0 : totalAssets + 1;
    QList<QPair<int, int>> sections;
    if (currentAssets != kNone)
        sections.append({after({QStringLiteral("流动资产")}, 0, currentAssets), currentAssets});
    if (nonCurrentAssets != kNone && currentAssets != kNone && currentAssets < nonCurrentAssets)
        sections.append({after({QStringLiteral("非流动资产")}, currentAssets + 1, nonCurrentAssets), nonCurrentAssets});
    if (currentLiabilities != kNone)
        sections.append({after({QStringLiteral("流动负债")}, claimsStart, currentLiabilities), currentLiabilities});
    if (nonCurrentLiabilities != kNone && currentLiabilities != kNone && currentLiabilities < nonCurrentLiabilities)
        sections.append({after({QStringLiteral("非流动负债")}, currentLiabilities + 1, nonCurrentLiabilities),
                         nonCurrentLiabilities});
    const int equityEnd = parentEquity != kNone ? parentEquity : equity;
    if (equityEnd != kNone && liabilities != kNone && liabilities < equityEnd)
        sections.append({after({QStringLiteral("所有者权益")}, liabilities + 1, equityEnd), equityEnd});
    return sections;
}

// ---------------------------------------------------------------- income statement

const QStringList kRevenue = {QStringLiteral("营业总收入"), QStringLiteral("营业收入"), QStringLiteral("主营业务收入")};
const QStringList kOperatingProfit = {QStringLiteral("营业利润")};
const QStringList kTotalProfit = {QStringLiteral("利润总额")};
const QStringList kNetProfit = {QStringLiteral("净利润")};
const QStringList kIncomeTax = {QStringLiteral("所得税费用"), QStringLiteral("所得税")};

// Lines a form subtracts where it prints no 减 before them.
bool IsExpense(const QString &canon)
{
    static const QStringList expenses = {
        QStringLiteral("营业成本"), QStringLiteral("营业总成本"), QStringLiteral("主营业务成本"),
        QStringLiteral("税金及附加"), QStringLiteral("营业税金及附加"), QStringLiteral("主营业务税金及附加"),
        QStringLiteral("销售费用"), QStringLiteral("营业费用"), QStringLiteral("管理费用"),
        QStringLiteral("研发费用"), QStringLiteral("财务费用"), QStringLiteral("营业外支出"),
        QStringLiteral("所得税费用"), QStringLiteral("所得税"), QStringLiteral("少数股东损益"),
    };
    return expenses.contains(canon);
}

bool IsImpairment(const QString &canon)
{
    return canon == QStringLiteral("资产减值损失") || canon == QStringLiteral("信用减值损失");
}

// The signs of [begin, end) by the form's words: 减 subtracts the lines
// from it on, 加 adds them; 营业总成本 is subtracted.
QVector<int> SignsByWords(const Checker &checker, int begin, int end)
{
    QVector<int> signs(end - begin, 1);
    int sign = 1;
    for (int i = begin; i < end; ++i) {
        const FormName &form = checker.Form(i);
        if (form.prefix == Prefix::Add)
            sign = 1;
        else if (form.prefix == Prefix::Subtract)
            sign = -1;
        else if (form.numbered)
            sign = 1;
        signs[i - begin] = form.canon == QStringLiteral("营业总成本") ? -1 : sign;
    }
    return signs;
}

// The signs by the lines' names, where the words are missing: expenses
// subtract, an impairment loss takes impairment (the 2018 form subtracts
// it, the 2019 form adds it as a negative figure and says so), other
// lines add.
QVector<int> SignsByNames(const Checker &checker, int begin, int end, int impairment)
{
    QVector<int> signs(end - begin, 1);
    for (int i = begin; i < end; ++i) {
        const FormName &form = checker.Form(i);
        if (IsImpairment(form.canon))
            signs[i - begin] = form.lossNegative ? 1 : impairment;
        else
            signs[i - begin] = IsExpense(form.canon) ? -1 : 1;
    }
    return signs;
}

// total = start + the signed lines of (begin, total), by some reading of the form.
void SegmentHolds(Checker &checker, int startLine, int begin, int total, int column, const QString &from)
{
    if (begin == kNone || total == kNone || begin > total || !checker.AllHeld(begin, total + 1, column)
        || (startLine != kNone && !checker.Held(startLine, column)))
        return;
    const double start = startLine == kNone ? 0.0 : checker.Amount(startLine, column);
    const QVector<bool> parts(total - begin, false);
    const auto hard = [&](int i) {
        const FormName &form = checker.Form(i);
        return form.prefix == Prefix::Add || form.prefix == Prefix::Subtract || form.numbered;
    };
    const QList<QPair<int, int>> runs = WithinRuns(checker, begin, total, parts, hard);
    const QList<QVector<int>> readings = {SignsByWords(checker, begin, total),
                                          SignsByNames(checker, begin, total, -1),
                                          SignsByNames(checker, begin, total, 1)};
    double first = 0.0;
    for (int r = 0; r < readings.size(); ++r) {
        double sum = 0.0;
        if (checker.SomeReadingHolds(begin, total, column, start, readings.at(r), parts, runs,
                                     checker.Amount(total, column), &sum))
            return;
        if (r == 0)
            first = sum;
    }
    checker.Break(total, column, first, from);
}

} // namespace

QString StatementIdentityBreak::Text() const
{
    return QStringLiteral("%1%2（%3）为 %4，而%5为 %6")
        .arg(statement, Quoted(line), column, Money(read), from, Money(expected));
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

QList<StatementIdentityBreak> StatementIdentityCheck::BalanceSheet(const QList<StatementLine> &lines) const
{
    Checker c(lines, QStringLiteral("资产负债表"), {Column(0, true), Column(1, true)});
    const int totalAssets = c.Find(kTotalAssets);
    const int currentAssets = c.Find(kCurrentAssets);
    const int nonCurrentAssets = c.Find(kNonCurrentAssets);
    const int currentLiabilities = c.Find(kCurrentLiabilities);
    const int nonCurrentLiabilities = c.Find(kNonCurrentLiabilities);
    const int liabilities = c.Find(kLiabilities);
    const int equity = c.Find(kEquity);
    const int parentEquity = c.Find(kParentEquity);
    const int minority = parentEquity == kNone ? kNone : c.Find(kMinorityEquity, parentEquity + 1);
    const int claims = c.Find(kClaims);
    const QList<QPair<int, int>> sections = BalanceSections(c);
    for (int column = 0; column < 2; ++column) {
        if (totalAssets != kNone && claims != kNone)
            c.SumOf(totalAssets, {claims}, column);
        if (currentAssets != kNone && nonCurrentAssets != kNone)
            c.SumOf(totalAssets, {currentAssets, nonCurrentAssets}, column);
        if (liabilities != kNone && equity != kNone)
            c.SumOf(claims, {liabilities, equity}, column);
        if (currentLiabilities != kNone && nonCurrentLiabilities != kNone)
            c.SumOf(liabilities, {currentLiabilities, nonCurrentLiabilities}, column);
        if (minority != kNone && equity > minority)
            c.SumOf(equity, {parentEquity, minority}, column);
        for (const auto &section : sections)
            SectionHolds(c, section.first, section.second, column);
    }
    return c.Breaks();
}

QVector<bool> StatementIdentityCheck::PartsOfItems(const QList<StatementLine> &lines)
{
    Checker c(lines, QString(), {});
    QVector<bool> within(lines.size(), false);
    for (const auto &section : BalanceSections(c)) {
        // The reading that keeps the closing total, else the opening's, else the form's first.
        if (!SectionHolds(c, section.first, section.second, 0, &within))
            SectionHolds(c, section.first, section.second, 1, &within)
                || SectionHolds(c, section.first, section.second, 0, &within);
    }
    return within;
}

QList<StatementIdentityBreak> StatementIdentityCheck::IncomeStatement(const QList<StatementLine> &lines,
                                                                      const QList<KeyLine> &keyLines) const
{
    Checker c(lines, QStringLiteral("利润表"), {Column(0, false), Column(1, false)});
    const int revenue = c.Find(kRevenue);
    const int operating = revenue == kNone ? c.Find(kOperatingProfit) : c.Find(kOperatingProfit, revenue + 1);
    const int total = c.Find(kTotalProfit, operating == kNone ? 0 : operating + 1);
    const int net = total == kNone ? kNone : c.Find(kNetProfit, total + 1);
    const int tax = net == kNone ? kNone : c.Find(kIncomeTax, total + 1, net);
    int parent = kNone;
    int minority = kNone;
    int continuing = kNone;
    int discontinued = kNone;
    for (int i = net == kNone ? c.Size() : net + 1; i < c.Size(); ++i) {
        const QString &canon = c.Form(i).canon;
        if (canon.startsWith(QStringLiteral("归属于母公司")) && canon.contains(QStringLiteral("净利润")))
            parent = parent == kNone ? i : parent;
        else if (canon == QStringLiteral("少数股东损益"))
            minority = minority == kNone ? i : minority;
        else if (canon == QStringLiteral("持续经营净利润"))
            continuing = continuing == kNone ? i : continuing;
        else if (canon == QStringLiteral("终止经营净利润"))
            discontinued = discontinued == kNone ? i : discontinued;
    }
    const auto quoted = [&](int line) { return Quoted(lines.at(line).name); };
    for (int column = 0; column < 2; ++column) {
        if (revenue != kNone && operating != kNone)
            SegmentHolds(c, kNone, revenue, operating, column, QStringLiteral("其上所列各项目按报表加减所得"));
        if (operating != kNone && total != kNone)
            SegmentHolds(c, operating, operating + 1, total, column,
                         quoted(operating) + QStringLiteral("与其下各项目按报表加减所得"));
        if (total != kNone && net != kNone)
            SegmentHolds(c, total, total + 1, net, column,
                         quoted(total) + QStringLiteral("与其下各项目按报表加减所得"));
        if (parent != kNone && minority != kNone)
            c.SumOf(net, {parent, minority}, column);
        if (continuing != kNone && discontinued != kNone)
            c.SumOf(net, {continuing, discontinued}, column);
    }
    // The figures read for the totals are those of the totals' own lines.
    for (const KeyLine &key : keyLines) {
        const int line = key.name == QStringLiteral("营业收入")       ? c.Find({key.name})
                         : key.name == QStringLiteral("营业利润")     ? operating
                         : key.name == QStringLiteral("利润总额")     ? total
                         : key.name == QStringLiteral("所得税费用")   ? tax
                         : key.name == QStringLiteral("净利润")       ? net
                                                                      : kNone;
        if (line == kNone)
            continue;
        for (int column = 0; column < 2; ++column) {
            if (c.Held(line, column)
                && std::fabs(c.Amount(line, column) - key.amounts[column]) > c.Tolerance(0, key.amounts[column]))
                c.Break(line, column, key.amounts[column], QStringLiteral("读取的“%1”").arg(key.name));
        }
    }
    return c.Breaks();
}

QString StatementIdentityCheck::Summary(const QList<StatementIdentityBreak> &breaks)
{
    QStringList texts;
    for (const StatementIdentityBreak &found : breaks)
        texts << found.Text();
    return texts.join(QStringLiteral("；"));
}
