#include "vavorari/import/statement_label_lines.h"

#include "vavorari/import/statement_amount_text.h"
#include "vavorari/import/statement_chinese_text.h"
#include "vavorari/import/statement_name_lines.h"
#include "vavorari/statement/statement_wrapped_name.h"

#include <QMap>
#include <QRegularExpression>
#include <QVector>

#include <algorithm>
#include <cmath>

namespace {

bool ReadsAsAmount(const QString &text)
{
    double number = 0.0;
    return ReadStatementAmount(text, &number) == StatementAmount::Number;
}

// The brackets a row opens (（ or () less those it closes.
int Brackets(const TextRow &row)
{
    int open = 0;
    for (const TextBox &box : row.boxes)
        open += OpenBrackets(box.text);
    return open;
}

// Whether words end a group's heading (非流动资产：, its last line 产：).
bool EndsAHeading(const QString &words)
{
    return words.endsWith(QChar(0xFF1A)) || words.endsWith(QLatin1Char(':'));
}

// Whether a row ends a group's heading: a heading holds no amounts, so it
// is no line of the name under it.
bool EndsAHeading(const TextRow &row)
{
    QString text;
    for (const TextBox &box : row.boxes)
        text += RemoveWhitespace(box.text);
    return EndsAHeading(text);
}

// A piece written in Chinese: its ideographs or full-width marks, no
// ASCII letter or digit.
bool InChineseScript(const QString &text)
{
    return std::none_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80 && c.isLetterOrNumber(); })
           && std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x2000; });
}

// A piece of a translation: Latin words (I. Revenue, Less:) or its line's
// number in brackets ((1) Net profit …), no ideograph.
bool InLatinScript(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^\\([0-9]{1,2}\\)$"));
    return !HasHan(text)
           && (std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80 && c.isLetter(); })
               || number.match(RemoveWhitespace(text)).hasMatch());
}

// Whether each name of a Chinese line (its pieces less than a glyph apart
// one name) stands over an English word of the row, and over no ideograph
// of it.
bool TranslatedUnder(const TextRow &chinese, const TextRow &row)
{
    QList<QPair<double, double>> names;  // each name's left and right edges
    for (const TextBox &box : chinese.boxes) {
        if (!names.isEmpty() && box.left - names.last().second <= std::max(box.Height(), 1.0))
            names.last().second = std::max(names.last().second, box.right);
        else
            names.append({box.left, box.right});
    }
    return !names.isEmpty() && std::all_of(names.begin(), names.end(), [&row](const QPair<double, double> &name) {
        bool english = false;
        for (const TextBox &box : row.boxes) {
            if (box.right <= name.first || box.left >= name.second)
                continue;
            if (HasHan(box.text))
                return false;
            english = english || IsEnglishWords(box.text);
        }
        return english;
    });
}

} // namespace

// A bilingual print sets a name's translation on a line of its own in the
// name's cell, under the Chinese, the cell's amounts beside the line they
// align with: a line of amounts whose words are all English takes the
// Chinese line that holds no amount above it, else below it, within two
// lines (the centres of rows of amounts in glyph pieces stand off their
// names).
void JoinTranslationLines(QList<TextRow> &rows, double headerLine)
{
    constexpr double kTranslationReach = 2.0;  // row heights
    const auto translated = [](const TextRow &row) {
        bool english = false;
        for (const TextBox &box : row.boxes) {
            if (HasHan(box.text))
                return false;
            english = english || IsEnglishWords(box.text);
        }
        return english;
    };
    const auto chinese = [](const TextRow &row) {
        return std::any_of(row.boxes.begin(), row.boxes.end(), [](const TextBox &box) {
            return HasHan(box.text) && !IsStatementSignature(box.text);
        });
    };
    // A sheet's row too low for its cell's two lines sets the next cell's
    // Chinese line over this cell's translation, both from the column's
    // left: two names over each other on one row are two lines, the
    // Chinese the first of the next cell's, whose translation (and its
    // amounts) the row under it holds.
    QVector<bool> cut(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).centre >= headerLine)
            continue;
        const QList<TextBox> &boxes = rows.at(i).boxes;
        const bool over = std::any_of(boxes.begin(), boxes.end(), [&boxes](const TextBox &box) {
            return HasHan(box.text) && std::any_of(boxes.begin(), boxes.end(), [&box](const TextBox &other) {
                       return InLatinScript(other.text)
                              && std::fabs(other.left - box.left) <= std::max(box.Height(), other.Height());
                   });
        });
        if (!over)
            continue;
        // The Chinese line's pieces are written in its script and its
        // full-width marks (（或股东权益）：), the translation's and the
        // amounts' in ASCII.
        TextRow next;
        QList<TextBox> own;
        for (const TextBox &box : boxes)
            (InChineseScript(box.text) ? next.boxes : own).append(box);
        if (next.boxes.isEmpty())
            continue;
        for (const TextBox &box : qAsConst(next.boxes))
            next.height = std::max({next.height, box.Height(), 1.0});
        next.centre = std::min(rows.at(i).centre, next.boxes.first().CentreY());
        rows[i].boxes = own;
        rows.insert(++i, next);
        cut.insert(i, true);
    }
    for (int i = 0; i + 1 < rows.size(); ++i) {
        if (cut.at(i) && translated(rows.at(i + 1))
            && rows.at(i).centre - rows.at(i + 1).centre
                   <= kTranslationReach * std::max(rows.at(i).height, rows.at(i + 1).height)) {
            rows[i + 1].boxes = rows.at(i).boxes + rows.at(i + 1).boxes;
            rows[i].boxes.clear();
        }
    }
    // A two-sided print's tall row sets one side's Chinese line over its
    // translation, which carries the row's figures beside the other side's
    // name wrapped over the row's lines (长期借款 over Long-term borrowings
    // beside 固定 of 固定/资产/Fixed assets): that line is the row's too.
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).centre >= headerLine || !HoldsAmount(rows.at(i)))
            continue;
        const bool whole = translated(rows.at(i));
        for (const int k : {i - 1, i + 1}) {
            if (k < 0 || k >= rows.size() || rows.at(k).centre >= headerLine || rows.at(k).boxes.isEmpty()
                || HoldsAmount(rows.at(k)) || !chinese(rows.at(k))
                || (!whole && !TranslatedUnder(rows.at(k), rows.at(i)))
                || std::fabs(rows.at(i).centre - rows.at(k).centre)
                       > kTranslationReach * std::max(rows.at(i).height, rows.at(k).height))
                continue;
            rows[i].boxes = k < i ? rows.at(k).boxes + rows.at(i).boxes : rows.at(i).boxes + rows.at(k).boxes;
            rows[k].boxes.clear();
            break;
        }
    }
}

namespace {

// A line printing nil marks under its value columns (持有待售资产 - -)
// prints its amounts as one printing figures does: a whole line, no line
// of a name beside it.
bool PrintsNilAmounts(const TextRow &row, const StatementHeader &header)
{
    const bool named = std::any_of(row.boxes.begin(), row.boxes.end(), [](const TextBox &box) {
        return HasHan(box.text) && !IsStatementSignature(box.text);
    });
    return named && std::any_of(row.boxes.begin(), row.boxes.end(), [&header](const TextBox &box) {
               const int column = LabelColumnOf(box, header);
               return IsNilMark(box.text) && column + 1 < header.boxes.size()
                      && box.right >= header.boxes.at(column + 1).left;
           });
}

} // namespace

bool HoldsAmount(const TextRow &row)
{
    return std::any_of(row.boxes.begin(), row.boxes.end(), [](const TextBox &box) { return ReadsAsAmount(box.text); });
}

bool HoldsOnlyPiecesOfALine(const TextRow &row)
{
    static const QRegularExpression brackets(QStringLiteral("^[()（）]+$"));
    return std::all_of(row.boxes.begin(), row.boxes.end(), [](const TextBox &box) {
        return (LooksNumeric(box.text) && !brackets.match(RemoveWhitespace(box.text)).hasMatch())
               || IsNilMark(box.text) || IsRaisedOrLoweredMark(box.text);
    });
}

void AttachLabelLines(QList<TextRow> &rows, const StatementHeader &header)
{
    const double headerLine = header.line;
    JoinTranslationLines(rows, headerLine);
    const auto within = [&rows](int i, int k, double heights) {
        return std::fabs(rows.at(i).centre - rows.at(k).centre)
               <= heights * std::max(rows.at(i).height, rows.at(k).height);
    };
    QVector<bool> amounts(rows.size());
    for (int i = 0; i < rows.size(); ++i)
        amounts[i] = HoldsAmount(rows.at(i)) || PrintsNilAmounts(rows.at(i), header);
    // The signatures under the table (单位负责人：…) are no line of a name.
    QVector<bool> signature(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        signature[i] = std::any_of(rows.at(i).boxes.cbegin(), rows.at(i).boxes.cend(),
                                   [](const TextBox &box) { return IsStatementSignature(box.text); });
    }
    QVector<QList<int>> lines(rows.size());  // the rows whose boxes each row takes
    QVector<int> owner(rows.size(), -1);     // the row that takes each row's boxes
    const QVector<int> wraps = WrappedNameRows(rows, headerLine, amounts);
    // The lines of a name its cell wrapped go with the one holding the
    // cell's amounts (an item number, 1., is none); with none, with the
    // first line, wherever it goes.
    QVector<bool> lineAmounts(rows.size());
    for (int i = 0; i < rows.size(); ++i)
        lineAmounts[i] = HoldsLineAmounts(rows.at(i), header);
    const QVector<int> cellNext = CellLineRows(rows, headerLine, lineAmounts, header);
    // A name's rest, or its first line, by the forms' names goes with the
    // line holding the name's amounts, whatever stands nearer.
    for (int i = 0; i < rows.size(); ++i) {
        if (amounts.at(i) || rows.at(i).centre >= headerLine || rows.at(i).boxes.isEmpty() || signature.at(i))
            continue;
        int to = WrappedNameRow(rows, i, header);
        if (to < 0)
            to = ThreeLineNameRow(rows, i, header);
        if (to < 0)
            continue;
        lines[to].append(i);
        owner[i] = to;
    }
    QList<QList<int>> figureless;  // the lines of wrapped names without amounts
    QVector<bool> deferred(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        if (cellNext.at(i) < 0 || cellNext.contains(i))
            continue;
        QList<int> cell;
        for (int k = i; k >= 0 && !signature.at(k); k = cellNext.at(k))
            cell.append(k);
        // Lines the forms' names gave to the cell's own line of amounts
        // (（损失以“－” over ”号填列）) leave it the cell's.
        if (cell.size() < 2 || std::any_of(cell.begin(), cell.end(), [&owner, &cell](int k) {
                return owner.at(k) >= 0 && !cell.contains(owner.at(k));
            }))
            continue;
        const auto holds = [&lineAmounts](int k) { return lineAmounts.at(k); };
        const int holding = std::count_if(cell.begin(), cell.end(), holds);
        if (holding > 1)
            continue;
        if (holding == 0) {
            // A cell that sets its amounts between two of its name's lines
            // (a Word table's, centred) holds the one row of amounts alone
            // standing there, nothing in its label columns (a two-sided
            // print's other side may name its own line there).
            const auto inLabel = [&header](const TextBox &box) {
                const int column = LabelColumnOf(box, header);
                return column + 1 >= header.boxes.size() || box.right < header.boxes.at(column + 1).left;
            };
            QList<int> sides;
            for (const int k : qAsConst(cell)) {
                for (const TextBox &box : rows.at(k).boxes) {
                    if (inLabel(box))
                        sides.append(LabelColumnOf(box, header));
                }
            }
            int between = -1;
            for (int m = cell.first() + 1; m < cell.last() && between != -2; ++m) {
                if (cell.contains(m) || !lineAmounts.at(m))
                    continue;
                const QList<TextBox> &boxes = rows.at(m).boxes;
                // (An amount ending before a side's label heading begins is
                // the side before's, printed past its own heading; a line's
                // number set at its cell's left, short of its centred 行次,
                // is that column's.)
                static const QRegularExpression lineNumber(QStringLiteral("^[0-9]{1,3}$"));
                const bool bare = std::none_of(boxes.begin(), boxes.end(), [&](const TextBox &box) {
                    const int column = LabelColumnOf(box, header);
                    return inLabel(box) && sides.contains(column)
                           && !(LooksNumeric(box.text) && box.right < header.boxes.at(column).left)
                           && !(lineNumber.match(box.text.trimmed()).hasMatch() && StandsUnderNumbersHeading(box, header));
                });
                // (The other side's name may have gone there already.)
                const bool taken = std::any_of(lines.at(m).begin(), lines.at(m).end(), [&](int k) {
                    return std::any_of(rows.at(k).boxes.begin(), rows.at(k).boxes.end(), [&](const TextBox &box) {
                        return inLabel(box) && sides.contains(LabelColumnOf(box, header));
                    });
                });
                between = bare && owner.at(m) < 0 && !taken && between < 0 ? m : -2;
            }
            if (between >= 0) {
                for (const int k : qAsConst(cell)) {
                    lines[between].append(k);
                    owner[k] = between;
                }
                continue;
            }
            figureless.append(cell);
            for (int j = 1; j < cell.size(); ++j)
                deferred[cell.at(j)] = true;
            // A group's heading wrapped in its cell (非流动资 over 产：) stands
            // on its own, never on the line of amounts beside it.
            if (EndsAHeading(rows.at(cell.last())))
                deferred[cell.first()] = true;
            continue;
        }
        const int withAmounts = *std::find_if(cell.begin(), cell.end(), holds);
        for (const int k : qAsConst(cell)) {
            if (k == withAmounts || owner.at(k) == withAmounts)
                continue;
            lines[withAmounts].append(k);
            owner[k] = withAmounts;
        }
    }
    for (int i = 0; i < rows.size(); ++i) {
        if (amounts.at(i) || rows.at(i).centre >= headerLine || rows.at(i).boxes.isEmpty() || deferred.at(i)
            || owner.at(i) >= 0 || signature.at(i))
            continue;
        // The rest of a name its cell wrapped, though further than the
        // nearest rows' reach.
        // (A line gone onto another, as a wrapped cell's, hands on what it takes.)
        const auto taker = [&owner](int k) { return k >= 0 && owner.at(k) >= 0 ? owner.at(k) : k; };
        const int wrapped = wraps.at(i) < 0 ? -1 : amounts.at(wraps.at(i)) ? taker(wraps.at(i)) : owner.at(wraps.at(i));
        if (wrapped >= 0) {
            lines[wrapped].append(i);
            owner[i] = wrapped;
            continue;
        }
        // The line under a name's first that closes the bracket it leaves
        // open (三、利润总额（亏损总额以“－”号填 over 列）) is the name's,
        // though as near the next row.
        if (i > 0 && amounts.at(i - 1) && Brackets(rows.at(i)) < 0 && Brackets(rows.at(i - 1)) > 0
            && within(i, i - 1, kWrappedLinePitch)) {
            lines[taker(i - 1)].append(i);
            owner[i] = taker(i - 1);
            continue;
        }
        int best = -1;
        double bestDistance = 0.0;
        for (int k = std::max(i - 2, 0); k <= std::min(i + 2, int(rows.size()) - 1); ++k) {
            if (!amounts.at(k))
                continue;
            const double d = std::fabs(rows.at(i).centre - rows.at(k).centre);
            if (d > 1.1 * std::max(rows.at(i).height, rows.at(k).height))
                continue;
            if (best < 0 || d < bestDistance) {
                best = k;
                bestDistance = d;
            }
        }
        if (best >= 0) {
            best = taker(best);
            lines[best].append(i);
            owner[i] = best;
        }
    }
    for (const QList<int> &cell : qAsConst(figureless)) {
        const int to = owner.at(cell.first()) >= 0 ? owner.at(cell.first()) : cell.first();
        for (int j = 1; j < cell.size(); ++j) {
            lines[to].append(cell.at(j));
            owner[cell.at(j)] = to;
        }
    }
    // A heading's last line (产： under 非流动资, 益）： under 所有者权益 over
    // （或股东权) goes on from the lines over it, none of them holding
    // amounts: the heading is one line, on each side of a two-sided print
    // (产： | 债： under 非流动资 | 非流动负).
    constexpr int kMostHeadingLines = 4;
    // Each side's words on a line, by label column.
    const auto sides = [&rows, &header](int k) {
        QMap<int, QString> words;
        for (const TextBox &box : rows.at(k).boxes)
            words[LabelColumnOf(box, header)] += RemoveWhitespace(box.text);
        return words;
    };
    // Every side's words on the line end a heading (产： | 债：); a
    // bilingual print's translation beside them (assets:) is no side.
    const auto endsHeadings = [&](int k) {
        const QMap<int, QString> words = sides(k);
        return !words.isEmpty() && std::all_of(words.begin(), words.end(), [&](const QString &side) {
            return EndsAHeading(side) && (words.size() == 1 || HasHan(side));
        });
    };
    // The line over the heading's last goes on to it on some side, and on
    // no side ends a heading it goes on with; a side beside it may head a
    // group in one line of its own (非流动资 | 非流动负债： over 产：).
    // (A remark whole on its line, as the claims' heading's （或股东权益）
    // under 负债和所有者权益, ends its own name.)
    const auto goesOnToHeadings = [&](int up, int last) {
        const QMap<int, QString> over = sides(up);
        const QMap<int, QString> under = sides(last);
        // The names' own headings (资产 | 负债和所有者权益) head no group: a
        // scan's text layer may set them a little below the amounts' headings.
        if (over.size() > 1 && std::any_of(over.begin(), over.end(), [](const QString &side) { return IsLabelHeader(side); }))
            return false;
        if (over.size() == 1 && under.size() == 1)
            return !EndsAHeading(over.first());
        bool on = false;
        for (auto side = over.begin(); side != over.end(); ++side) {
            if (!HasHan(side.value()))
                return false;
            if (under.contains(side.key()) && !EndsAHeading(side.value())
                && !IsWholeRemark(side.value()))
                on = true;
            else if (!EndsAHeading(side.value()) || under.contains(side.key()))
                return false;
        }
        return on;
    };
    for (int i = 1; i < rows.size(); ++i) {
        // (Its last lines may be a cell's already, gone onto its first.)
        const int base = owner.at(i) >= 0 ? owner.at(i) : i;
        if (!endsHeadings(i) || amounts.at(i) || amounts.at(base) || owner.at(base) >= 0
            || rows.at(i).centre >= headerLine || signature.at(i) || (base == i && !lines.at(i).isEmpty()))
            continue;
        int top = base;
        while (top > 0 && i - top + 1 < kMostHeadingLines) {
            const int up = top - 1;
            const int head = owner.at(up) >= 0 ? owner.at(up) : up;
            if (amounts.at(head) || owner.at(head) >= 0 || rows.at(up).boxes.isEmpty() || signature.at(up)
                || rows.at(head).centre >= headerLine || !goesOnToHeadings(up, i)
                || signature.at(head) || !within(top, up, kWrappedLinePitch))
                break;
            top = head;
        }
        if (top == base)
            continue;
        QList<int> moved = lines.at(base);
        lines[base].clear();
        for (int k = top + 1; k <= base; ++k)
            moved.append(k);
        for (const int k : qAsConst(moved)) {
            if (k == top || lines.at(top).contains(k))
                continue;
            if (owner.at(k) >= 0)
                lines[owner.at(k)].removeAll(k);
            lines[top].append(k);
            owner[k] = top;
        }
    }
    // A name wrapped over three lines (a Word table's narrow cell) goes on
    // from the line already taken, though two lines from its amounts; a row
    // of separators or marks set low is no line of a name to go on from,
    // and a line beginning a line of its own (七、每股收益： under a name set
    // at its cell's top) no line of the name above.
    const auto startsLines = [&](int k) {
        const QMap<int, QString> words = sides(k);
        return std::any_of(words.begin(), words.end(), [](const QString &side) { return StartsALine(side); });
    };
    // Where each side's names begin on the page.
    QMap<int, double> namesLeft;
    for (const TextRow &row : qAsConst(rows)) {
        if (row.centre >= headerLine)
            continue;
        for (const TextBox &box : row.boxes) {
            if (!HasHan(box.text))
                continue;
            const int column = LabelColumnOf(box, header);
            namesLeft[column] = std::min(namesLeft.value(column, box.left), box.left);
        }
    }
    // A side's words on a line, in its label column: its amounts stand in
    // the columns after, and a figure ending before its names begin is the
    // side before's.
    const auto nameWords = [&rows, &header, &namesLeft](int k, int column) {
        QString words;
        for (const TextBox &box : rows.at(k).boxes) {
            if (LabelColumnOf(box, header) == column
                && (column + 1 >= header.boxes.size() || box.right < header.boxes.at(column + 1).left)
                && !(LooksNumeric(box.text) && box.right <= namesLeft.value(column)))
                words += RemoveWhitespace(box.text);
        }
        return words;
    };
    // A side's name as the lines a row took so far give it, top first.
    const auto nameOf = [&](int to, int column) {
        QList<int> order = lines.at(to);
        order.append(to);
        std::stable_sort(order.begin(), order.end(), [&rows](int a, int b) { return rows.at(a).centre > rows.at(b).centre; });
        QString words;
        for (const int k : qAsConst(order))
            words += nameWords(k, column);
        return words;
    };
    // The line goes on to the name beside it unless the forms' names give it
    // to the name on its other side (负债和所有 under 所有者权益（或股东权益）
    // 合计 begins the grand total under it; 所有者权益 under 负债合计 the
    // equity's heading), or that name begins a line of its own under it (动
    // over （二）将重分类… is no first line of it).
    const auto goesOnTo = [&](int i, int near) {
        const int other = near < i ? i + 1 : i - 1;
        const int otherOwner = other < 0 || other >= rows.size() ? -1 : owner.at(other) >= 0 ? owner.at(other) : other;
        const QMap<int, QString> words = sides(i);
        for (auto side = words.begin(); side != words.end(); ++side) {
            if (!HasHan(side.value()))
                continue;
            if (near > i && StartsALine(nameWords(near, side.key())))
                return false;
            const QString beside = nameOf(owner.at(near), side.key());
            const QString across = otherOwner < 0 ? QString() : nameOf(otherOwner, side.key());
            const WrappedNamePart part = near < i ? ReadWrappedNamePart(beside, side.value(), across)
                                                  : ReadWrappedNamePart(across, side.value(), beside);
            if (part == (near < i ? WrappedNamePart::FirstOfBelow : WrappedNamePart::RestOfAbove))
                return false;
        }
        return true;
    };
    for (bool grown = true; grown;) {
        grown = false;
        for (int i = 0; i < rows.size(); ++i) {
            if (amounts.at(i) || owner.at(i) >= 0 || !lines.at(i).isEmpty() || rows.at(i).centre >= headerLine
                || rows.at(i).boxes.isEmpty() || signature.at(i) || startsLines(i))
                continue;
            for (const int near : {i - 1, i + 1}) {
                if (near < 0 || near >= rows.size() || owner.at(near) < 0 || HoldsOnlyPiecesOfALine(rows.at(near))
                    || !within(i, near, kWrappedLinePitch) || !goesOnTo(i, near))
                    continue;
                owner[i] = owner.at(near);
                lines[owner.at(i)].append(i);
                grown = true;
                break;
            }
        }
    }
    for (int k = 0; k < rows.size(); ++k) {
        if (lines.at(k).isEmpty())
            continue;
        QList<int> order{k};
        QList<TextBox> own = rows.at(k).boxes;
        for (const int i : lines.at(k)) {
            if (HoldsOnlyPiecesOfALine(rows.at(i)))
                own.append(rows.at(i).boxes);
            else
                order.append(i);
        }
        std::stable_sort(own.begin(), own.end(), [](const TextBox &a, const TextBox &b) { return a.left < b.left; });
        std::stable_sort(order.begin(), order.end(),
                         [&rows](int a, int b) { return rows.at(a).centre > rows.at(b).centre; });
        QList<TextBox> boxes;
        for (const int i : qAsConst(order))
            boxes.append(i == k ? own : rows.at(i).boxes);
        rows[k].boxes = boxes;
        for (const int i : lines.at(k))
            rows[i].boxes.clear();
    }
}

