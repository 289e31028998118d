/*
 * Holds the small helpers the slide writers share: showing amounts in 万元, wording changes,
 * composing script text and picking statement lines. They keep no state; results are returned or
 * appended to the list passed in.
 */
#include "reports/scripted/deck_slide_support.h"

#include "common/number_format.h"
#include "vavorari/statement/financial_statement_set.h"

#include <cmath>
#include <set>

double ShownAmount(double value, const QString &unit)
{
    return unit == QStringLiteral("元") ? value / 10000.0 : value;
}

QString ShownAmountText(double value, const QString &unit)
{
    return FormatWanAmount(value, unit == QStringLiteral("元"));
}

// Meant for Python number lists, where a thousands separator would split 1,234.50 into two
// elements.
QString ShownNumberText(double value, const QString &unit)
{
    return FormatWanTwoDecimals(value, unit == QStringLiteral("元"));
}

// The tolerance is relative: 1,000,000 and 1,000,000.0000001 are equal (100,000 against
// 1,000,000), while a difference of 0.01 is not.
bool AmountsEqual(double a, double b)
{
    return std::fabs(a - b) * 1e12 <= std::min(std::fabs(a), std::fabs(b));
}

QString ArrowChangePercent(double current, double base)
{
    QString text = FormatChangePercent(current, base);
    if (text.startsWith(QLatin1Char('+')))
        text.replace(0, 1, QStringLiteral("↑"));
    else if (text.startsWith(QLatin1Char('-')))
        text.replace(0, 1, QStringLiteral("↓"));
    return text;
}

// Equality is tested first, so two zeros give "--" and the next branch sees a closing amount other
// than 0. An opening 0 offers no base for a percentage, hence the amount itself.
QString ChangeMark(double opening, double closing, const QString &unit)
{
    if (AmountsEqual(opening, closing))
        return QStringLiteral("--");
    if (opening == 0.0)
        return (closing > 0 ? QStringLiteral("↑") : QStringLiteral("↓")) + ShownAmountText(closing, unit)
            + QStringLiteral("万");
    return ArrowChangePercent(closing, opening);
}

// A spread of 5,000,000 元 with divisor 50 gives 100,000 元, written as "10.00".
QString LabelOffsetText(double spread, double divisor, const QString &unit)
{
    const double offset = spread / divisor;
    return QString::asprintf("%.2f", unit == QStringLiteral("元") ? offset / 10000.0 : offset);
}

QString DarkAxesEntry(const QString &labelCall)
{
    return QStringLiteral("    %1\n"
                          "    ax.tick_params(axis='x', colors='white')\n"
                          "    ax.tick_params(axis='y', colors='white')\n"
                          "    ax.spines['left'].set_color('white')\n"
                          "    ax.spines['bottom'].set_color('white')")
        .arg(labelCall);
}

QString NumberedScriptItems(const QStringList &items, const QString &separator)
{
    QStringList numbered;
    for (int i = 0; i < items.size(); ++i)
        numbered << QString::number(i + 1) + QStringLiteral("）") + items.at(i);
    return numbered.join(separator);
}

// Both markers take the index. The line must run before any slide is deleted, while index and
// template position still agree.
QString SlideLine(int index)
{
    return QStringLiteral("    slide%1 = prs.slides[%1]").arg(index);
}

void DeleteRangeExcept(SlidesToDelete &slides, int first, int last, int keep)
{
    for (int index = first; index <= last; ++index) {
        if (index != keep)
            slides << index;
    }
}

QString FillPattern(const QString &pattern, const QHash<QString, QString> &values)
{
    QString out;
    out.reserve(pattern.size() + 64);
    int at = 0;
    while (at < pattern.size()) {
        const int open = pattern.indexOf(QLatin1Char('@'), at);
        if (open < 0)
            break;
        const int close = pattern.indexOf(QLatin1Char('@'), open + 1);
        if (close < 0)
            break;
        const QString name = pattern.mid(open + 1, close - open - 1);
        const auto found = values.constFind(name);
        // An unknown name is copied without its closing "@", which may open the next placeholder:
        // in "a@b@LABEL@" the text "a@b" is kept and LABEL is still found.
        if (found == values.constEnd()) {
            out += pattern.midRef(at, close - at);
            at = close;
            continue;
        }
        out += pattern.midRef(at, open - at);
        out += *found;
        at = close + 1;
    }
    out += pattern.midRef(at);
    return out;
}

QList<StatementItem> LatestNamedItems(const QList<StatementItem> &items)
{
    std::set<QString> kept;   // a name is kept once, however often it occurs
    for (const StatementItem &item : items) {
        for (auto name = kept.begin(); name != kept.end(); ++name) {
            if (item.name.startsWith(*name)) {
                // Erasing invalidates the iterator, so the loop has to end here.
                kept.erase(name);
                break;
            }
        }
        kept.insert(item.name);
    }
    // The set is sorted by name; a second pass over the items restores their own order.
    QList<StatementItem> latest;
    for (const StatementItem &item : items) {
        if (kept.count(item.name) > 0)
            latest << item;
    }
    return latest;
}

double OwnersEquityTotal(const FinancialStatementSet &s, bool opening)
{
    const double total = s.Amount(QStringLiteral("所有者权益(或股东权益)合计"), opening);
    if (total != 0)
        return total;
    // Section 2 holds the equity lines. Summing only the latest-named ones keeps a line and its
    // adjusted version from both counting; an empty section gives 0.
    QList<StatementItem> section;
    s.SectionItems(section, 2);
    double sum = 0;
    for (const StatementItem &item : LatestNamedItems(section))
        sum += opening ? item.opening : item.closing;
    return sum;
}
