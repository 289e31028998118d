#include "vavorari/import/statement_heading_row.h"

#include "vavorari/import/amount_heading_period.h"
#include "vavorari/import/statement_amount_text.h"
#include "vavorari/import/statement_company_heading.h"
#include "vavorari/import/statement_scope_heading.h"
#include "vavorari/import/statement_year_headings.h"
#include "vavorari/import/text_box_rows.h"
#include "vavorari/statement/statement_form_run.h"
#include "vavorari/statement/statement_line_name.h"

#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <QSet>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// The lines of a heading its cell wrapped stand closer than this, in line heights.
constexpr double kWrappedHeadingPitch = 1.6;

// The names' heading: an item's label, or over a data site's export the
// report dates' own (报告日期 | 2024-12-31 | 2023-12-31) or the corner of
// both (科目\时间).
bool IsNamesHeading(const QString &word)
{
    static const QRegularExpression itemLabel(QStringLiteral("^(?:项目|科目)"));
    return IsLabelHeader(word) || IsReportDatesLabel(word)
           || (itemLabel.match(word).hasMatch() && HoldsDatesCorner(word));
}

bool IsNamesBox(const TextBox &box)
{
    return IsNamesHeading(RemoveWhitespace(box.text));
}

// A print cuts a heading wider than its cell at the cell's edge, inside the
// bracket after it (上年年末余额(2022年12月31): the heading the cut leaves,
// without the rest of its bracket (a date cut short reads as another);
// empty when the word is not cut so.
QString CutHeading(const QString &word)
{
    const int bracket = std::max(word.lastIndexOf(QLatin1Char('(')), word.lastIndexOf(QChar(0xFF08)));
    if (bracket <= 0 || word.indexOf(QLatin1Char(')'), bracket) >= 0 || word.indexOf(QChar(0xFF09), bracket) >= 0)
        return QString();
    return IsPeriodHeader(word.left(bracket)) ? word.left(bracket) : QString();
}

// A period heading, or a date alone as audited reports head their amounts;
// also the spans interim and quarterly reports head theirs with (本报告期,
// 年初至报告期末, 上年年初至报告期末, 2024年1-6月, 2024年前三季度（1-9月）).
bool IsAmountHeading(const QString &word)
{
    if (IsPeriodHeader(word) || DateOnlyHeading(word).isValid() || HeadingSpanOfWords(word) != HeadingSpan::None
        || IsDatedSpanHeading(word) || !CutHeading(word).isEmpty())
        return true;
    // Whose amounts joined to the heading (合并期末余额, 母公司上年年末余额),
    // or to a bare balance date the scope makes a heading (期末(合并), 母公司年初).
    static const QRegularExpression bare(QStringLiteral("^(?:期末|期初|年末|年初)$"));
    QString rest;
    if (ReadScopeHeading(word, &rest) != ColumnScope::None && !rest.isEmpty()
        && (IsAmountHeading(rest) || bare.match(rest).hasMatch()))
        return true;
    // Or to the company whose amounts they are (甲有限公司期末余额).
    return !ReadCompanyHeading(word, &rest).isEmpty() && !rest.isEmpty() && IsAmountHeading(rest);
}

// A month's or a quarter's column of the year in parts (1月 … 12月 before
// their 合计, 第一季度 … 第四季度 before 本年累计).
bool IsMonthHeading(const QString &word)
{
    static const QRegularExpression part(
        QStringLiteral("^(?:(?:1[0-2]|0?[1-9])月份?|第?[一二三四1-4]季度)$"));
    return part.match(word).hasMatch();
}

bool IsMonthsTotal(const QString &word)
{
    return word == QStringLiteral("合计") || word == QStringLiteral("全年合计") || word == QStringLiteral("本年合计");
}

bool IsHeadingWord(const QString &word)
{
    return IsNamesHeading(word) || IsAmountHeading(word) || IsReferenceHeader(word) || word == QStringLiteral("行次")
           || IsMonthHeading(word) || IsMonthsTotal(word);
}

// Two amount headings run together (期末余额年初余额) are no one heading,
// though the period headings' pattern takes them; a heading's bracket a
// print cut short (上年年末余额(2022年12月) holds no border between two.
bool IsOneHeading(const QString &word)
{
    if (!IsHeadingWord(word))
        return false;
    for (int k = 1; k < word.size(); ++k) {
        if (IsAmountHeading(word.left(k)) && CutHeading(word.left(k)).isEmpty() && IsAmountHeading(word.mid(k)))
            return false;
    }
    return true;
}

// A names' heading run into the next column's (负债和所有者权益（或股东权益）
// 行次 of a narrow print): the names' heading takes any words after its own.
bool RunsIntoTheNextHeading(const QString &word)
{
    if (!IsLabelHeader(word))
        return false;
    for (int k = 1; k < word.size(); ++k) {
        const QString rest = word.mid(k);
        if (IsLabelHeader(word.left(k)) && OpenBrackets(word.left(k)) == 0
            && (rest == QStringLiteral("行次") || IsAmountHeading(rest) || IsReferenceHeader(rest)))
            return true;
    }
    return false;
}

// A names' heading cut inside its bracket at its cell's edge (负债和所有者权益
// （或股东权) with the next column's heading set on in its last run
// (或股东权期末余额): the two, that run's width shared out by its glyphs;
// empty unless the rest is one heading.
QList<TextBox> CutNamesAndNextHeading(const TextBox &box)
{
    const QString whole = RemoveWhitespace(box.text);
    if (!IsLabelHeader(whole) || OpenBrackets(whole) <= 0)
        return {};
    int k = 1;
    while (k < whole.size()
           && !(IsLabelHeader(whole.left(k)) && !IsLabelHeader(whole.mid(k)) && IsOneHeading(whole.mid(k))))
        ++k;
    if (k >= whole.size())
        return {};
    TextBox names = box;
    names.parts.clear();
    names.text = whole.left(k);
    TextBox next = names;
    next.text = whole.mid(k);
    int start = 0;
    for (const TextBox &part : box.parts.isEmpty() ? QList<TextBox>{box} : box.parts) {
        const int size = RemoveWhitespace(part.text).size();
        if (start + size > k) {
            const double cut = part.left + (part.right - part.left) * (k - start) / size;
            names.right = cut;
            next.left = cut;
            break;
        }
        start += size;
    }
    return {names, next};
}

// The heading words of one row, and how many of each kind.
struct HeadingRow
{
    QList<TextBox> words;
    int labels = 0;
    int periods = 0;  // amount headings, or the months of a year by month with their 合计
};

// A heading spread over boxes, its letters spaced (项　目, 期末　余额 with an
// ideographic space): the boxes from i on whose texts together, and not
// the first alone, make a heading word; the box alone when none do. *last
// is the last box taken.
TextBox SpreadHeading(const QList<TextBox> &boxes, int i, int *last)
{
    constexpr int kMostPieces = 4;
    *last = i;
    TextBox joined = boxes.at(i);
    if (IsHeadingWord(RemoveWhitespace(joined.text)))
        return joined;
    for (int j = i + 1; j < boxes.size() && j < i + kMostPieces; ++j) {
        if (IsHeadingWord(RemoveWhitespace(boxes.at(j).text)))
            break;
        joined.text += boxes.at(j).text;
        UniteTextBox(joined, boxes.at(j));
        if (IsHeadingWord(RemoveWhitespace(joined.text))) {
            *last = j;
            return joined;
        }
    }
    return boxes.at(i);
}

// A date alone standing over another amount heading's place is no column
// of its own: the title block's date a print set over the heading row (a
// cell's wrapped text running up into the row above), or a heading's date.
void DropDatesOverHeadings(HeadingRow *heading)
{
    const auto isDate = [](const TextBox &word) { return DateOnlyHeading(RemoveWhitespace(word.text)).isValid(); };
    QList<TextBox> kept;
    for (const TextBox &word : qAsConst(heading->words)) {
        const bool over = isDate(word) && std::any_of(heading->words.begin(), heading->words.end(),
                                                      [&](const TextBox &other) {
            return !isDate(other) && IsAmountHeading(RemoveWhitespace(other.text)) && word.left < other.right
                   && other.left < word.right;
        });
        if (over)
            --heading->periods;
        else
            kept.append(word);
    }
    heading->words = kept;
}

HeadingRow ReadHeadingRow(const TextRow &row)
{
    HeadingRow heading;
    QList<TextBox> totals;  // 合计, a heading only beside months
    int months = 0;
    for (int i = 0; i < row.boxes.size(); ++i) {
        int last = i;
        const TextBox box = SpreadHeading(row.boxes, i, &last);
        i = last;
        QList<TextBox> words{box};
        // Two headings a scan's glyphs run together come apart by its parts.
        const QString whole = RemoveWhitespace(box.text);
        if (!IsOneHeading(whole)) {
            words = HeadingWords(box);
        } else if (RunsIntoTheNextHeading(whole)) {
            const QList<TextBox> apart = HeadingWords(box);
            if (!apart.isEmpty())
                words = apart;
        } else {
            const QList<TextBox> cut = CutNamesAndNextHeading(box);
            if (!cut.isEmpty())
                words = cut;
        }
        for (TextBox word : qAsConst(words)) {
            const QString text = RemoveWhitespace(word.text);
            if (IsMonthsTotal(text)) {
                totals.append(word);
                continue;
            }
            if (IsNamesHeading(text))
                ++heading.labels;
            else if (IsAmountHeading(text))
                ++heading.periods;
            else if (IsMonthHeading(text))
                ++months;
            if (!CutHeading(text).isEmpty())
                word.text = CutHeading(text);
            heading.words.append(word);
        }
    }
    if (months >= 2) {
        heading.periods += months + totals.size();
        heading.words.append(totals);
    }
    DropDatesOverHeadings(&heading);
    return heading;
}

// A scan's text layer spaces every glyph, so the white space of a box of
// two headings (科 目 编 码 行次, 上 年 年末 余 额 (2022年12 月31日 ) 负 债 …)
// shows no border between them: its parts are cut into the fewest runs
// that each make one heading. Empty unless there are two or more.
QList<TextBox> HeadingRuns(const QList<TextBox> &parts)
{
    constexpr int kMostParts = 64;
    constexpr int kLongestHeading = 40;
    const int n = parts.size();
    if (n < 2 || n > kMostParts)
        return {};
    // fewest[i]: the fewest runs parts i… make (-1: none); end[i]: where
    // the first of them ends.
    QVector<int> fewest(n + 1, -1);
    QVector<int> end(n + 1, n);
    fewest[n] = 0;
    for (int i = n - 1; i >= 0; --i) {
        QString text;
        for (int j = i; j < n && text.size() <= kLongestHeading; ++j) {
            text += RemoveWhitespace(parts.at(j).text);
            if (fewest.at(j + 1) < 0 || (fewest.at(i) >= 0 && fewest.at(j + 1) + 1 >= fewest.at(i))
                || !IsOneHeading(text))
                continue;
            fewest[i] = fewest.at(j + 1) + 1;
            end[i] = j + 1;
        }
    }
    if (fewest.at(0) < 2)
        return {};
    QList<TextBox> words;
    for (int i = 0; i < n; i = end.at(i)) {
        TextBox word = parts.at(i);
        word.text = RemoveWhitespace(word.text);
        for (int j = i + 1; j < end.at(i); ++j) {
            word.text += RemoveWhitespace(parts.at(j).text);
            UniteTextBox(word, parts.at(j));
        }
        words.append(word);
    }
    return words;
}

QString ScopeWord(const TextBox &box)
{
    return ColumnScopeWord(ReadScopeHeading(RemoveWhitespace(box.text)));
}

// The group's and the parent company's amounts side by side: the scopes
// printed alone on a line under the amount headings split each heading
// into its scopes' columns (期末余额 over 合并 | 母公司 heads 合并期末余额 and
// 母公司期末余额, each where its scope stands); printed over them, each scope
// heads the amount headings nearest it (合并数 over 期末余额 | 年初余额). The
// scopes are looked for within two lines of the heading row, two or more
// on a line; their boxes are returned, to be left out of the data.
QList<TextBox> WithScopes(const QList<TextRow> &rows, int headingRow, QList<TextBox> *candidates)
{
    const TextRow &heading = rows.at(headingRow);
    QList<int> amounts;
    for (int i = 0; i < candidates->size(); ++i) {
        if (IsAmountHeading(RemoveWhitespace(candidates->at(i).text)))
            amounts.append(i);
    }
    QList<TextBox> below;
    QList<TextBox> above;
    for (int r = std::max(headingRow - 2, 0); r <= std::min(headingRow + 2, int(rows.size()) - 1); ++r) {
        // A row of the table away at most: a print's rows stand further apart than its glyphs are tall.
        if (r == headingRow
            || std::fabs(rows.at(r).centre - heading.centre) > 4.0 * std::max(rows.at(r).height, heading.height))
            continue;
        QList<TextBox> scopes;
        for (const TextBox &box : rows.at(r).boxes) {
            QString rest;
            if (ReadScopeHeading(RemoveWhitespace(box.text), &rest) != ColumnScope::None && rest.isEmpty())
                scopes.append(box);
        }
        if (scopes.size() >= 2)
            (r > headingRow ? below : above).append(scopes);
    }
    if (amounts.isEmpty() || (below.isEmpty() && above.isEmpty()))
        return {};
    // In their order: each heading over as many scopes as the others (期末余额
    // over 合并 | 母公司), each scope over as many headings (合并数 over 期末余额 |
    // 年初余额), however a print aligns them; else by the nearest.
    const auto byCentre = [](const TextBox &a, const TextBox &b) { return a.CentreX() < b.CentreX(); };
    std::stable_sort(below.begin(), below.end(), byCentre);
    std::stable_sort(above.begin(), above.end(), byCentre);
    const auto nearest = [](const QList<double> &xs, double x) {
        int best = 0;
        for (int i = 1; i < xs.size(); ++i) {
            if (std::fabs(xs.at(i) - x) < std::fabs(xs.at(best) - x))
                best = i;
        }
        return best;
    };
    QList<double> amountXs;
    for (const int i : qAsConst(amounts))
        amountXs.append(candidates->at(i).CentreX());
    if (!below.isEmpty()) {
        QMap<int, QList<TextBox>> under;   // amount heading -> its scopes
        const int each = below.size() % amounts.size() == 0 ? below.size() / amounts.size() : 0;
        for (int s = 0; s < below.size(); ++s)
            under[amounts.at(each > 0 ? s / each : nearest(amountXs, below.at(s).CentreX()))].append(below.at(s));
        QList<TextBox> split;
        for (int i = 0; i < candidates->size(); ++i) {
            if (!under.contains(i)) {
                split.append(candidates->at(i));
                continue;
            }
            for (const TextBox &scope : under.value(i)) {
                TextBox column = candidates->at(i);
                column.text = ScopeWord(scope) + RemoveWhitespace(candidates->at(i).text);
                column.left = scope.left;
                column.right = scope.right;
                column.parts.clear();
                split.append(column);
            }
        }
        std::stable_sort(split.begin(), split.end(), [](const TextBox &a, const TextBox &b) { return a.left < b.left; });
        *candidates = split;
        return below;
    }
    QList<double> scopeXs;
    for (const TextBox &scope : qAsConst(above))
        scopeXs.append(scope.CentreX());
    const int each = amounts.size() % above.size() == 0 ? amounts.size() / above.size() : 0;
    for (int a = 0; a < amounts.size(); ++a) {
        const TextBox &scope = above.at(each > 0 ? a / each : nearest(scopeXs, amountXs.at(a)));
        TextBox &column = (*candidates)[amounts.at(a)];
        column.text = ScopeWord(scope) + RemoveWhitespace(column.text);
    }
    return above;
}

// Several companies' amounts side by side, each company's name over its
// own amount headings (a cell's name wrapped over its heading, 甲有限公司
// over 期末余额, or one name over its pair): each heading joined to the name
// over it (甲有限公司期末余额), as a heading naming its company is printed.
// The names are looked for on the two lines over the heading row, two
// companies or more on a line; their boxes are returned, to be left out of
// the data.
QList<TextBox> WithCompanies(const QList<TextRow> &rows, int headingRow, QList<TextBox> *candidates)
{
    const TextRow &heading = rows.at(headingRow);
    QList<int> amounts;
    double left = std::numeric_limits<double>::infinity();
    double right = -std::numeric_limits<double>::infinity();
    for (int i = 0; i < candidates->size(); ++i) {
        const QString word = RemoveWhitespace(candidates->at(i).text);
        if (!IsAmountHeading(word) || !ReadCompanyHeading(word).isEmpty())
            continue;
        amounts.append(i);
        left = std::min(left, candidates->at(i).left);
        right = std::max(right, candidates->at(i).right);
    }
    for (int r = headingRow - 1; !amounts.isEmpty() && r >= std::max(headingRow - 2, 0); --r) {
        if (rows.at(r).centre - heading.centre > 4.0 * std::max(rows.at(r).height, heading.height))
            break;
        QList<TextBox> names;
        QSet<QString> companies;
        for (const TextBox &box : rows.at(r).boxes) {
            QString rest;
            const QString company = ReadCompanyHeading(RemoveWhitespace(box.text), &rest);
            if (company.isEmpty() || !rest.isEmpty() || box.right <= left || box.left >= right)
                continue;
            names.append(box);
            companies.insert(company);
        }
        if (companies.size() < 2)
            continue;
        std::stable_sort(names.begin(), names.end(),
                         [](const TextBox &a, const TextBox &b) { return a.CentreX() < b.CentreX(); });
        // In their order, each name over as many headings as the others;
        // else the nearest.
        const int each = amounts.size() % names.size() == 0 ? amounts.size() / names.size() : 0;
        for (int a = 0; a < amounts.size(); ++a) {
            TextBox &column = (*candidates)[amounts.at(a)];
            int over = 0;
            for (int n = 1; each == 0 && n < names.size(); ++n) {
                if (std::fabs(names.at(n).CentreX() - column.CentreX())
                    < std::fabs(names.at(over).CentreX() - column.CentreX()))
                    over = n;
            }
            column.text = RemoveWhitespace(names.at(each > 0 ? a / each : over).text) + RemoveWhitespace(column.text);
        }
        return names;
    }
    return {};
}

// A label heading its cell wrapped over two lines (负债和所有者权益（或 over
// 股东权益）), one of them on the heading row: the two lines are the heading,
// whatever the cell's alignment set on the row. The lines' boxes are
// returned, to be left out of the data.
QList<TextBox> WithWrappedLabels(const QList<TextRow> &rows, int headingRow, QList<TextBox> *candidates)
{
    const auto overlaps = [](const TextBox &a, const TextBox &b) { return a.left < b.right && b.left < a.right; };
    QList<TextBox> pieces;
    // Its lines over and on the heading row, on it and under it, or, centred
    // in a taller cell, over and under it.
    for (const auto &[upper, lower] : {std::make_pair(headingRow - 1, headingRow),
                                       std::make_pair(headingRow, headingRow + 1),
                                       std::make_pair(headingRow - 1, headingRow + 1)}) {
        if (upper < 0 || lower >= rows.size()
            || rows.at(upper).centre - rows.at(lower).centre
                   > kWrappedHeadingPitch * std::max(rows.at(upper).height, rows.at(lower).height))
            continue;
        for (const TextBox &first : rows.at(upper).boxes) {
            const QString head = RemoveWhitespace(first.text);
            if (IsLabelHeader(head) && OpenBrackets(head) <= 0)
                continue;
            for (const TextBox &rest : rows.at(lower).boxes) {
                const QString tail = RemoveWhitespace(rest.text);
                if (!overlaps(first, rest) || IsHeadingWord(tail) || !IsLabelHeader(head + tail)
                    || OpenBrackets(head + tail) != 0)
                    continue;
                TextBox label = first;
                label.text = head + tail;
                label.parts.clear();
                UniteTextBox(label, rest);
                candidates->erase(std::remove_if(candidates->begin(), candidates->end(),
                                                 [&](const TextBox &box) { return overlaps(box, label); }),
                                  candidates->end());
                candidates->append(label);
                pieces << first << rest;
                break;
            }
        }
    }
    return pieces;
}

// A print's short heading, bare 期末, 期初, 年末, 年初, 本年 or 上年 (with
// or without whose amounts: 本年(合并)), heads an amount column where
// amounts stand under it, between it and the next box of its row, in the
// rows that follow: each such heading joins the row's words.
void BareHeadingsOverAmounts(const QList<TextRow> &rows, int r, HeadingRow *heading)
{
    constexpr int kAmountsUnder = 2;
    static const QRegularExpression bare(QStringLiteral("^(?:期末|期初|年末|年初|本年|上年)$"));
    const QList<TextBox> &boxes = rows.at(r).boxes;
    for (const TextBox &word : boxes) {
        const QString whole = RemoveWhitespace(word.text);
        QString rest;
        // A piece of a heading spread over boxes (年初 of 年初　余额) is no heading of its own.
        const bool piece = std::any_of(heading->words.begin(), heading->words.end(), [&word](const TextBox &other) {
            return !SameTextBox(other, word) && other.left < word.right && word.left < other.right;
        });
        if (piece || IsAmountHeading(whole)
            || !bare.match(ReadScopeHeading(whole, &rest) != ColumnScope::None ? rest : whole).hasMatch())
            continue;
        if (RowsOfAmountsUnder(rows, r, word) < kAmountsUnder)
            continue;
        ++heading->periods;
        heading->words.erase(std::remove_if(heading->words.begin(), heading->words.end(),
                                            [&word](const TextBox &box) { return SameTextBox(box, word); }),
                             heading->words.end());
        heading->words.append(word);
    }
}

// Years alone head the amount columns they stand over (报告日期 | 2024 | 2023).
void AddYearsOverAmounts(const QList<TextRow> &rows, int r, HeadingRow *heading)
{
    if (heading->periods > 0)
        return;
    const QList<TextBox> years = YearsOverAmounts(rows, r);
    heading->periods += years.size();
    // A year its box ran into the claims' label is among the row's words already.
    for (const TextBox &year : years) {
        if (!HoldsTextBox(heading->words, year))
            heading->words.append(year);
    }
}

} // namespace

// The headings of two columns printed close (年初余额 at its column's right
// edge, 负债和所有者权益 at the next one's left) can come as one box. Its
// parts, grouped at the white space of its text, are then the headings,
// each with its own box; empty unless every group is a heading.
QList<TextBox> HeadingWords(const TextBox &box)
{
    QList<TextBox> words;
    int at = 0;
    for (const TextBox &part : box.parts) {
        const QString piece = part.text.trimmed();
        const int found = piece.isEmpty() ? -1 : box.text.indexOf(piece, at);
        if (found < 0)
            return {};
        if (words.isEmpty() || found > at) {  // the parts cover the visible text: white space between
            TextBox word = part;
            word.text = piece;
            words.append(word);
        } else {
            words.last().text += piece;
            UniteTextBox(words.last(), part);
        }
        at = found + piece.size();
    }
    // A year heading its column at the right edge beside the claims' label
    // at the next one's left (2023 负债和所有者权益) is one of them too.
    const auto heading = [](const TextBox &word) { return IsHeadingWord(RemoveWhitespace(word.text)); };
    const auto part = [&heading](const TextBox &word) {
        return heading(word) || YearAloneHeading(RemoveWhitespace(word.text)) != 0;
    };
    const bool headings = std::all_of(words.begin(), words.end(), part)
                          && std::any_of(words.begin(), words.end(), heading);
    return words.size() >= 2 && headings ? words : HeadingRuns(box.parts);
}

// Step 2: the first row with a label word and two period words. Headings
// over two rows (金额 over 期末余额 and 年初余额, the names and 行次 merged
// down over both) put the names in a row just above the periods'.
StatementHeader FindStatementHeader(const QList<TextBox> &working, const QList<TextBox> &original,
                                    int amountColumns)
{
    StatementHeader header;
    const QList<TextRow> rows = GroupTextBoxRows(working, true);
    for (int r = 0; r < rows.size(); ++r) {
        const TextRow &row = rows.at(r);
        HeadingRow heading = ReadHeadingRow(row);
        BareHeadingsOverAmounts(rows, r, &heading);
        AddYearsOverAmounts(rows, r, &heading);
        for (int above = r - 1; heading.labels < 1 && heading.periods >= amountColumns && above >= std::max(r - 2, 0);
             --above) {
            if (rows.at(above).centre - row.centre > 2.2 * std::max(row.height, rows.at(above).height))
                break;
            const HeadingRow names = ReadHeadingRow(rows.at(above));
            if (names.labels < 1)
                continue;
            for (const TextBox &word : names.words) {
                if (!IsAmountHeading(RemoveWhitespace(word.text)))
                    heading.words.append(word);
            }
            heading.labels = names.labels;
        }
        // Or under them, where the amount headings stand over the scopes of
        // their columns (期末余额 over 合并 | 母公司) and the names halfway down.
        QList<TextBox> namesBelow;
        for (int under = r + 1; heading.labels < 1 && heading.periods >= amountColumns && under < rows.size()
                                && under <= r + 1;
             ++under) {
            if (row.centre - rows.at(under).centre > 2.2 * std::max(row.height, rows.at(under).height))
                break;
            const HeadingRow names = ReadHeadingRow(rows.at(under));
            if (names.labels < 1 || names.periods > 0)
                continue;
            for (const TextBox &word : names.words) {
                heading.words.append(word);
                namesBelow.append(word);
            }
            for (const TextBox &box : rows.at(under).boxes) {
                if (ReadScopeHeading(RemoveWhitespace(box.text)) != ColumnScope::None
                    || IsHeadingWord(RemoveWhitespace(box.text)))
                    namesBelow.append(box);
            }
            heading.labels = names.labels;
        }
        if (heading.labels < 1 || heading.periods < amountColumns)
            continue;
        QList<TextBox> candidates = heading.words;
        // 行 printed above 次 in the header area.
        for (const TextBox &b : original) {
            if (RemoveWhitespace(b.text) != QStringLiteral("行"))
                continue;
            const double h = std::max(b.Height(), row.height);
            if (std::fabs(b.CentreY() - row.centre) > 1.6 * h)
                continue;
            for (const TextBox &c : original) {
                if (RemoveWhitespace(c.text) != QStringLiteral("次") || c.bottom >= b.bottom
                    || b.bottom - c.bottom > 2 * h || std::fabs((b.left + b.right) - (c.left + c.right)) > h)
                    continue;
                TextBox joined = b;
                joined.text = QStringLiteral("行次");
                UniteTextBox(joined, c);
                candidates.append(joined);
                break;
            }
        }
        QList<TextBox> wrapped = WithWrappedLabels(rows, r, &candidates);
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const TextBox &a, const TextBox &b) { return a.left < b.left; });
        QList<TextBox> pieces = WithScopes(rows, r, &candidates);
        pieces += WithCompanies(rows, r, &candidates);
        header.headingPieces = pieces + namesBelow + wrapped;
        header.boxes = candidates;
        header.line = row.centre;
        header.amountColumns = heading.periods;
        for (const TextBox &box : candidates) {
            header.labelColumn.append(IsNamesBox(box));
            header.referenceColumn.append(IsReferenceHeader(RemoveWhitespace(box.text)));
        }
        return header;
    }
    return header;
}

QList<TextBox> RepeatedHeadingWords(const TextRow &row, int amountColumns)
{
    const HeadingRow heading = ReadHeadingRow(row);
    const bool repeats = heading.labels >= 1 && heading.periods >= std::max(amountColumns, 1)
                         && std::all_of(heading.words.begin(), heading.words.end(), [](const TextBox &word) {
                                return IsHeadingWord(RemoveWhitespace(word.text));
                            });
    return repeats ? heading.words : QList<TextBox>();
}

namespace {

// Whether a word stands over amount headings alone: between the left edge of
// one and the right edge of another, with no other heading between (金额
// over 期末余额 and 年初余额).
bool OverAmountHeadings(const TextBox &word, const QList<TextBox> &amounts, const QList<TextBox> &others)
{
    const double x = (word.left + word.right) / 2;
    for (const TextBox &a : amounts) {
        for (const TextBox &b : amounts) {
            if (a.left > x || x > b.right)
                continue;
            if (std::none_of(others.begin(), others.end(), [&](const TextBox &other) {
                    const double at = (other.left + other.right) / 2;
                    return at > a.left && at < b.right;
                }))
                return true;
        }
    }
    return false;
}

// Whether rows first … last, each close over the next, are one heading over
// rows: every word a heading, or over the amount headings alone, a label's
// and amountColumns amount headings among them.
bool HeadsOverRows(const QList<TextRow> &rows, int first, int last, int amountColumns)
{
    int labels = 0;
    int periods = 0;
    QList<TextBox> amounts;
    QList<TextBox> others;
    QList<TextBox> over;
    for (int r = first; r <= last; ++r) {
        if (r > first
            && rows.at(r - 1).centre - rows.at(r).centre
                   > 2.2 * std::max(rows.at(r - 1).height, rows.at(r).height))
            return false;
        const HeadingRow heading = ReadHeadingRow(rows.at(r));
        labels += heading.labels;
        periods += heading.periods;
        QList<TextBox> words;
        for (const TextBox &word : heading.words) {
            const QString text = RemoveWhitespace(word.text);
            if (IsAmountHeading(text))
                amounts.append(word);
            else if (IsHeadingWord(text))
                others.append(word);
            else
                continue;
            words.append(word);
        }
        for (const TextBox &box : rows.at(r).boxes) {
            if (std::none_of(words.begin(), words.end(), [&box](const TextBox &word) {
                    return word.left < box.right && box.left < word.right;
                }))
                over.append(box);
        }
    }
    return labels >= 1 && periods >= std::max(amountColumns, 1)
           && std::all_of(over.begin(), over.end(),
                          [&](const TextBox &word) {
                              return !LooksNumeric(word.text) && OverAmountHeadings(word, amounts, others);
                          });
}

} // namespace

QList<TextBox> RepeatedHeadingWords(const QList<TextRow> &rows, int index, int amountColumns)
{
    const QList<TextBox> alone = RepeatedHeadingWords(rows.at(index), amountColumns);
    if (!alone.isEmpty())
        return alone;
    // Bare headings (期末 | 期初) head their columns again as on the heading
    // row: by the amounts under them.
    const HeadingRow plain = ReadHeadingRow(rows.at(index));
    HeadingRow bare = plain;
    BareHeadingsOverAmounts(rows, index, &bare);
    const bool bareRepeats =
        bare.periods > plain.periods && bare.labels >= 1 && bare.periods >= std::max(amountColumns, 1)
        && std::all_of(bare.words.begin(), bare.words.end(), [&plain](const TextBox &word) {
               return IsHeadingWord(RemoveWhitespace(word.text))
                      || std::none_of(plain.words.begin(), plain.words.end(),
                                      [&word](const TextBox &other) { return SameTextBox(other, word); });
           });
    if (bareRepeats)
        return bare.words;
    for (int first = std::max(index - 2, 0); first <= index; ++first) {
        for (int last = std::max(index, first + 1); last < std::min<int>(first + 3, rows.size()); ++last) {
            if (HeadsOverRows(rows, first, last, amountColumns))
                return rows.at(index).boxes;
        }
    }
    return {};
}

namespace {

bool HoldsAnAmount(const TextRow &row)
{
    return std::any_of(row.boxes.begin(), row.boxes.end(), [](const TextBox &box) {
        double number = 0.0;
        return ReadStatementAmount(box.text, &number) == StatementAmount::Number;
    });
}

// A heading row is the one nearest above the lines' amounts: a row of
// words heading amounts over another heading row (a period line, 2023年1—12月
// or 2023年12月31日 before 单位：元) is the statement's period.
bool HeadsNoAmounts(const QList<TextRow> &rows, int r)
{
    for (int below = r + 1; below < rows.size(); ++below) {
        if (HoldsAnAmount(rows.at(below)))
            return false;
        const HeadingRow heading = ReadHeadingRow(rows.at(below));
        if (heading.labels >= 1 || heading.periods >= 1)
            return true;
    }
    return false;
}

QStringList WordsByLeft(QList<TextBox> words)
{
    std::sort(words.begin(), words.end(), [](const TextBox &a, const TextBox &b) { return a.left < b.left; });
    QStringList texts;
    for (const TextBox &word : qAsConst(words))
        texts << RemoveWhitespace(word.text);
    return texts;
}

} // namespace

QList<TextBox> HeadingWordsPastTheirLabel(const QList<TextBox> &boxes)
{
    // The row of the most, the lower of two alike (the date over it heads as many or fewer).
    QList<TextBox> most;
    int periods = 0;
    const QList<TextRow> rows = GroupTextBoxRows(boxes, true);
    for (int r = 0; r < rows.size(); ++r) {
        const HeadingRow heading = ReadHeadingRow(rows.at(r));
        if (heading.periods < std::max(periods, 1) || HeadsNoAmounts(rows, r))
            continue;
        QList<TextBox> words = heading.words;
        std::sort(words.begin(), words.end(), [](const TextBox &a, const TextBox &b) { return a.left < b.left; });
        // The lines' numbers may come first: 行次 heads no line's name.
        const auto first = std::find_if(words.begin(), words.end(), [](const TextBox &word) {
            return RemoveWhitespace(word.text) != QStringLiteral("行次");
        });
        if (first != words.end() && IsAmountHeading(RemoveWhitespace(first->text))) {
            most = words;
            periods = heading.periods;
        }
    }
    return most;
}

QStringList HeadingsPastTheirLabel(const QList<TextBox> &boxes)
{
    return WordsByLeft(HeadingWordsPastTheirLabel(boxes));
}

bool HoldsHeadingsPastTheirLabel(const QList<TextBox> &boxes)
{
    return !HeadingsPastTheirLabel(boxes).isEmpty();
}

QStringList LabelHeadingsAlone(const QList<TextBox> &boxes)
{
    for (const TextRow &row : GroupTextBoxRows(boxes, true)) {
        const HeadingRow heading = ReadHeadingRow(row);
        const bool figures = std::any_of(row.boxes.begin(), row.boxes.end(), [](const TextBox &box) {
            double number = 0.0;
            return ReadStatementAmount(box.text, &number) == StatementAmount::Number;
        });
        // A line's name heads nothing (负债和所有者权益总计, its figures on the next page).
        const QStringList words = WordsByLeft(heading.words);
        const bool lineName = std::any_of(words.begin(), words.end(), [](const QString &word) {
            const QString name = ReadStatementLineName(word).canon;
            return (PrintedByAForm(QStringLiteral("资产负债表"), name) || PrintedByAForm(QStringLiteral("利润表"), name))
                   && !PrintedAsAFormHeading(name);
        });
        if (heading.labels >= 1 && heading.periods == 0 && !figures && !lineName)
            return words;
    }
    return {};
}
