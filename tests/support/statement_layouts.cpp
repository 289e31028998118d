/*
 * Holds what the program reads from generated statement files against the truth their manifest
 * records. MakeStatementLayouts has a script write into a folder, ReadStatementLayouts turns that
 * folder's manifest.json into StatementLayout records, and the comparisons then take one record
 * beside one result: the statement set, the overview, the readiness message, the closure page or a
 * refusal. A comparison answers with fault texts, so an empty list or string means the truth held.
 * Amounts are compared in yuan. Nothing is kept between calls but constant tables and patterns, so
 * the comparisons may run in any order once the manifest is read.
 */
#include "tests/support/statement_layouts.h"

#include "reports/commentary/indicator_commentary.h"
#include "reports/templates/financial/financial_template_sections.h"
#include "tests/support/fixture_script.h"
#include "tests/support/test_part.h"
#include "vavorari/statement/financial_statement_set.h"
#include "vavorari/vavorari_types.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// The position of a name is its index in StatementFigures::lines and its value as an IncomeLine,
// since IncomeMismatches indexes by it and FormReadingMismatches casts it. A name moved or
// inserted here without the enum would compare one line's amount with another's truth. The names
// are also the keys of the manifest's line maps, so their spelling has to match there.
const char *const kLineNames[kIncomeLineCount] = {
    "Revenue", "CostOfRevenue", "TaxesAndSurcharges", "CityConstructionTax", "SellingExpenses",
    "AdministrativeExpenses", "EntertainmentExpenses", "ResearchExpenses", "FinanceExpenses", "InterestExpense",
    "InterestIncome", "InvestmentIncome", "OtherIncome", "NetExposureHedgingGain", "FairValueChangeGain",
    "CreditImpairmentLoss", "AssetImpairmentLoss", "AssetDisposalGain", "OperatingProfit", "NonOperatingIncome",
    "NonOperatingExpense", "TotalProfit", "IncomeTaxExpense", "NetProfit"};

// The manifest's company for a file without one, as the analysis names it.
const QStringList kUnknownCompany {QStringLiteral("未知有限公司"), QStringLiteral("企业名称未识别")};

// A value that is no object gives an empty map, which callers take as the file not holding that
// column. A member that is no number becomes 0.
QMap<QString, double> Numbers(const QJsonValue &value)
{
    QMap<QString, double> out;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it)
        out.insert(it.key(), it.value().toDouble());
    return out;
}

// Equal to the cent, or to a billionth of the truth where that is more: from 10,000,000 yuan on
// the relative part rules, so 50,000,000 may be off by 0.05. A NaN fails the comparison and is
// reported as a fault.
bool Same(double got, double want)
{
    return std::fabs(got - want) <= std::max(0.01, std::fabs(want) * 1e-9);
}

// Ratios are too small for the cent of Same: 0.25 may be off by 0.00000025 here, and the floor of
// 1e-9 takes over for truths below 0.001, zero included.
bool SameRatio(double got, double want)
{
    return std::fabs(got - want) <= std::max(1e-9, std::fabs(want) * 1e-6);
}

// Fixed notation for the fault texts, so that a large amount is not written with an exponent.
QString Money(double value)
{
    return QString::number(value, 'f', 2);
}

// The yuan one unit of the set stands for; 0 for a unit the analysis cannot
// scale.
double YuanPerUnit(const QString &text)
{
    const QString unit = text.trimmed();
    if (unit == QStringLiteral("万元"))
        return 10000;
    if (unit == QStringLiteral("元"))
        return 1;
    return 0;
}

// Walks the tree depth first, an item before its children. skip is shared by the whole recursion
// and counts down only on a matching name, so the occurrences are numbered in reading order across
// all levels. The pointer returned points into items and lasts no longer than that list.
const StatementItem *FindItem(const QList<StatementItem> &items, const QString &name, int *skip)
{
    for (const StatementItem &item : items) {
        if (item.name.trimmed() == name && (*skip)-- == 0)
            return &item;
        if (const StatementItem *child = FindItem(item.children, name, skip))
            return child;
    }
    return nullptr;
}

// The item of a truth's name; "name#2" is the second item so named.
const StatementItem *FindItem(const QList<StatementItem> &items, const QString &key)
{
    const int mark = key.lastIndexOf(QLatin1Char('#'));
    // The number counts from 1 and skip from 0: "name#2" gives 1, so the first match brings it to
    // 0 and the second is returned. A key without a mark gives 0, the first match. A "#" at the
    // very start counts as part of the name.
    int skip = mark > 0 ? key.mid(mark + 1).toInt() - 1 : 0;
    return FindItem(items, mark > 0 ? key.left(mark) : key, &skip);
}

// Turns the manifest's form statements into sheets. Each entry of "lines" is appended, none
// skipped, because other fields, such as notedTotals, refer to lines by their position in this
// list.
QList<StatementFormSheet> FormSheets(const QJsonValue &value)
{
    QList<StatementFormSheet> sheets;
    for (const QJsonValue &statement : value.toArray()) {
        const QJsonObject object = statement.toObject();
        StatementFormSheet sheet;
        sheet.statement = object.value(QStringLiteral("statement")).toString();
        sheet.title = object.value(QStringLiteral("title")).toString();
        for (const QJsonValue &entry : object.value(QStringLiteral("lines")).toArray()) {
            const QJsonObject line = entry.toObject();
            StatementFormLine form;
            form.name = line.value(QStringLiteral("name")).toString();
            form.role = line.value(QStringLiteral("role")).toString();
            form.of = line.value(QStringLiteral("of")).toInt(-1);
            for (const QJsonValue &identity : line.value(QStringLiteral("sums")).toArray()) {
                QList<QPair<int, int>> terms;
                // Each term is a pair of integers in the manifest; a pair that is too short reads
                // as 0 for the missing part.
                for (const QJsonValue &term : identity.toArray())
                    terms.append({term.toArray().at(0).toInt(), term.toArray().at(1).toInt()});
                form.sums << terms;
            }
            for (const QJsonValue &total : line.value(QStringLiteral("enters")).toArray())
                form.enters << total.toInt();
            const QJsonArray amounts = line.value(QStringLiteral("amounts")).toArray();
            // The first amount is the one FormReadingMismatches holds against the closing balance
            // or the current income figure. ReadingNotesMismatches looks at both to tell whether
            // the line carries any figure.
            form.amounts[0] = amounts.at(0).toDouble();
            form.amounts[1] = amounts.at(1).toDouble();
            form.identity = line.value(QStringLiteral("identity")).toBool();
            form.key = line.value(QStringLiteral("key")).toString();
            form.formName = line.value(QStringLiteral("formName")).toString();
            // For profit and sign, 0 means the truth says nothing. FormReadingMismatches then
            // leaves the profit effect unchecked, takes an income amount as printed, and does not
            // compare a balance amount at all.
            form.profit = line.value(QStringLiteral("profit")).toInt(0);
            form.sign = line.value(QStringLiteral("sign")).toInt(0);
            form.openRole = line.value(QStringLiteral("openRole")).toString();
            form.unknown = line.value(QStringLiteral("unknown")).toBool();
            form.pending = line.value(QStringLiteral("pending")).toBool();
            form.noted = line.value(QStringLiteral("noted")).toString();
            for (const QJsonValue &total : line.value(QStringLiteral("notedTotals")).toArray())
                form.notedTotals << total.toInt();
            sheet.lines << form;
        }
        for (const QJsonValue &entry : object.value(QStringLiteral("breaks")).toArray()) {
            const QJsonObject expected = entry.toObject();
            StatementFormBreak found;
            for (const QJsonValue &line : expected.value(QStringLiteral("lines")).toArray())
                found.lines << line.toInt();
            for (const QJsonValue &difference : expected.value(QStringLiteral("differences")).toArray())
                found.differences << difference.toDouble();
            for (const QJsonValue &line : expected.value(QStringLiteral("unknown")).toArray())
                found.unknown << line.toInt();
            for (const QJsonValue &line : expected.value(QStringLiteral("twice")).toArray())
                found.twice << line.toInt();
            for (const QJsonValue &line : expected.value(QStringLiteral("once")).toArray())
                found.once << line.toInt();
            // An absent key keeps the columns a new StatementFormBreak starts with. A key that is
            // present replaces them, so the defaults must be cleared before the manifest's columns
            // are added; an empty array leaves none.
            if (expected.contains(QStringLiteral("columns"))) {
                found.columns.clear();
                for (const QJsonValue &column : expected.value(QStringLiteral("columns")).toArray())
                    found.columns << column.toInt();
            }
            sheet.breaks << found;
        }
        sheets << sheet;
    }
    return sheets;
}

// Brings names to one spelling before they are compared, for example "实收资本 （或股本）：" to "实收资本(或股本)".
// Both sides of a comparison have to pass through it, or a full-width bracket alone would make
// them differ.
QString PlainName(QString name)
{
    // The Unicode option makes the pattern match the ideographic space (U+3000) too, which is
    // common as padding in Chinese prints and which the plain class leaves in place.
    name.remove(QRegularExpression(QStringLiteral("\\s"), QRegularExpression::UseUnicodePropertiesOption));
    name.replace(QChar(0xFF08), QLatin1Char('(')).replace(QChar(0xFF09), QLatin1Char(')'));
    // A loop, since several colons of either width may follow one another.
    while (name.endsWith(QChar(0xFF1A)) || name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name;
}

// Appends the names of the whole tree, a parent before its children. The list is not cleared
// first, so the caller can add further names to it.
void ItemNames(const QList<StatementItem> &items, QStringList *names)
{
    for (const StatementItem &item : items) {
        *names << item.name;
        ItemNames(item.children, names);
    }
}

// The names read that the files do not give their lines: each must be one
// of them, or the start of one a print cut at its cell's edge.
QStringList LineNameMismatches(const StatementLayout &layout, const FinancialStatementSet &set)
{
    // Both the known and the read names are compared in their plain form, while the fault text
    // quotes the name as read. A layout without lineNames knows no name, so each name read would
    // then be a fault.
    QStringList known;
    for (const QString &name : layout.lineNames)
        known << PlainName(name);
    QStringList read;
    ItemNames(set.items, &read);
    for (const StatementLine &line : set.figures.sheetLines)
        read << line.name;
    QStringList out;
    for (const QString &name : qAsConst(read)) {
        const QString plain = PlainName(name);
        // The test runs one way only: the name read may be shorter than the file's, never longer.
        // "其他应付" passes for "其他应付款", but "其他应付款项" does not. Empty names are passed over, as every
        // known name starts with an empty one.
        if (plain.isEmpty()
            || std::any_of(known.begin(), known.end(), [&plain](const QString &k) { return k.startsWith(plain); }))
            continue;
        out << QStringLiteral("a line named \"%1\", which the files do not name").arg(name);
    }
    // The same line can come from both the items and the sheet lines; one report of it is enough.
    out.removeDuplicates();
    return out;
}

// Where the manifest gives no company, either placeholder is accepted, because the callers check
// names from different places: the set, the commentary and the overview. A given company must
// match exactly.
bool CompanyHolds(const StatementLayout &layout, const QString &company)
{
    return layout.company.isEmpty() ? kUnknownCompany.contains(company) : company == layout.company;
}

// An annual file must be labelled with the bare year. The other kinds may add to it, so "2023年12月"
// holds for a month pack and not for an annual one.
bool PeriodLabelHolds(const StatementLayout &layout, const QString &label)
{
    const QString year = QStringLiteral("2023年");
    return layout.kind == QLatin1String("annual") ? label == year : label.startsWith(year);
}

// The income statement read as the year beside the prior year (current =
// 本年, comparison = 上年) or as a month beside the year to date (current =
// 本月数, comparison = 本年累计数, comparisonCumulative): empty when the set
// holds either reading of the file, else the faults of the reading meant.
QStringList IncomeMismatches(const StatementLayout &layout, const StatementFigures &figures, double perUnit)
{
    // Goes through every income line and not only those the truth lists. A line missing from want
    // is expected to be 0, so an amount the reading puts on a line the file does not have is found
    // as well.
    const auto columnHolds = [&](const QMap<QString, double> &want, bool current, QStringList *wrong) {
        for (int i = 0; i < kIncomeLineCount; ++i) {
            const QString name = QString::fromLatin1(kLineNames[i]);
            const IncomeLineAmounts &line = figures.lines[static_cast<size_t>(i)];
            // The stored figure is in the set's unit and the truth in yuan: 12.34 in 万元 becomes
            // 123400 before the comparison.
            const double got = (current ? line.current : line.comparison) * perUnit;
            const double expected = want.value(name, 0.0);
            if (!Same(got, expected))
                *wrong << QStringLiteral("%1 %2 %3 for %4")
                              .arg(name, current ? QStringLiteral("current") : QStringLiteral("comparison"),
                                   Money(got), Money(expected));
        }
    };
    QStringList asYear;
    if (layout.priorLines.isEmpty()) {
        // A reading the file cannot have gets a fault of its own. Without it the list would stay
        // empty, and the test for an empty list below would take the reading as held.
        asYear << QStringLiteral("read as the year beside a prior year, which the file does not hold");
    } else {
        // The amounts alone do not settle the reading. The flag must agree too, since it says
        // whether the comparison column is a prior year or the same year to date.
        if (figures.comparisonCumulative)
            asYear << QStringLiteral("the comparison marked as the year to date");
        columnHolds(layout.yearLines, true, &asYear);
        columnHolds(layout.priorLines, false, &asYear);
    }
    QStringList asMonth;
    if (layout.monthLines.isEmpty()) {
        asMonth << QStringLiteral("read as a month beside the year, which the file does not hold");
    } else {
        if (!figures.comparisonCumulative)
            asMonth << QStringLiteral("the year to date not marked as such");
        columnHolds(layout.monthLines, true, &asMonth);
        columnHolds(layout.yearLines, false, &asMonth);
    }
    // One reading without faults is enough. A file with both a prior year and a month column may
    // therefore be read either way, but not with the columns of the two mixed.
    if (asYear.isEmpty() || asMonth.isEmpty())
        return {};
    // Report the reading the file is meant to have first.
    const QStringList &meant = layout.monthLines.isEmpty() ? asYear : asMonth;
    QStringList out;
    for (const QString &fault : meant)
        out << QStringLiteral("income: ") + fault;
    return out;
}

// A ratio row of the key-indicator table: its shown value, empty when the
// table has no such row.
QString KeyIndicatorShown(const QStringList &page, const QString &name)
{
    const QString html = page.join(QLatin1Char('\n'));
    // Takes the first number that follows the name with at least one tag between them, so a
    // mention of the name in running text directly before a number is not mistaken for the row.
    // The sign may be an ASCII hyphen or the minus sign U+2212, and a percent sign is kept in the
    // capture.
    const QRegularExpression row(QRegularExpression::escape(name)
                                 + QStringLiteral("\\s*(?:<[^>]*>\\s*)+([-−]?[0-9][0-9,.]*%?)"));
    const QRegularExpressionMatch match = row.match(html);
    return match.hasMatch() ? match.captured(1) : QString();
}

// A name as notes and manifests may write it alike: compatibility forms
// (（） as ()), no white space, no closing colon.
QString NoteName(const QString &name)
{
    return PlainName(name.normalized(QString::NormalizationForm_KC));
}

// Whether a name a note gives is the line's (as the print or its form names
// it), or its start where a print cut it short.
bool NamesLine(const QString &given, const StatementFormLine &line)
{
    const QString got = NoteName(given);
    for (const QString &name : {line.name, line.formName}) {
        const QString want = NoteName(name);
        // A shortened name counts only from six characters on. Something like "其他应" would
        // otherwise stand for several different lines. The line's formName may be empty and is
        // then left out, since an empty name must not match.
        if (!want.isEmpty() && !got.isEmpty() && (got == want || (got.size() >= 6 && want.startsWith(got))))
            return true;
    }
    return false;
}

// The lines a note of the reading says are read otherwise: the names in
// “” after the statement's name it begins with, joined by 、 (a name may
// hold “－” itself); rest: the words after them. Empty where the note names
// no line so.
QStringList NoteSubjects(const QString &note, QString *rest)
{
    // Finds the earlier of the two statement names in the note. The opening quote is part of the
    // text searched for, so a statement merely mentioned without a quoted line does not count.
    int at = -1;
    int word = 0;
    for (const QString &statement : {QStringLiteral("资产负债表“"), QStringLiteral("利润表“")}) {
        const int found = note.indexOf(statement);
        if (found >= 0 && (at < 0 || found < at)) {
            at = found;
            // One less than the text found, so that the position computed below stands on the
            // opening quote itself. For "资产负债表“" at 0 that is position 5.
            word = statement.size() - 1;
        }
    }
    QStringList names;
    // *rest is left as it was here, so callers have to look at the returned names first.
    if (at < 0)
        return names;
    int position = at + word;
    while (position < note.size() && note.at(position) == QChar(0x201C)) {
        // Counts nested quotes, so that a name may itself hold quoted words: “甲“乙”丙”、“丁” gives the
        // two names 甲“乙”丙 and 丁. Stopping at the first closing quote would cut the first name
        // short.
        int depth = 0;
        int end = position;
        for (; end < note.size(); ++end) {
            if (note.at(end) == QChar(0x201C))
                ++depth;
            else if (note.at(end) == QChar(0x201D) && --depth == 0)
                break;
        }
        // A quote that is never closed ends the list. Its text is not taken as a name and stays in
        // *rest.
        if (end >= note.size())
            break;
        names << note.mid(position + 1, end - position - 1);
        position = end + 1;
        if (position < note.size() && note.at(position) == QChar(0x3001))
            ++position;
    }
    *rest = note.mid(position);
    return names;
}

// The reading a note's words say, as StatementFormLine::noted names it; empty
// for words of none.
QString NoteReading(const QString &rest)
{
    // The phrase for a line outside the known forms decides between readings that begin alike.
    // "未计入…" with it is "out", while "未计入合计，已按同类项目…" without it goes on to "kind".
    const bool unknown = rest.contains(QStringLiteral("不在所识别的报表格式"));
    if (unknown && rest.startsWith(QStringLiteral("未计入")))
        return QStringLiteral("out");
    if (unknown && rest.contains(QStringLiteral("已按计入")))
        return QStringLiteral("in");
    if (unknown && rest.contains(QStringLiteral("中减除核对")))
        return QStringLiteral("off");
    if (rest.startsWith(QStringLiteral("列示的正负号与")))
        return QStringLiteral("sign");
    if (rest.startsWith(QStringLiteral("所标的加减与")))
        return QStringLiteral("word");
    if (rest.startsWith(QStringLiteral("列示为负数，已按其绝对值")))
        return QStringLiteral("absolute");
    if (rest.startsWith(QStringLiteral("未计入合计，已按同类项目经合计核对的正负号读取")))
        return QStringLiteral("kind");
    if (rest.startsWith(QStringLiteral("已按单独项目计入")))
        return QStringLiteral("item");
    if (rest.startsWith(QStringLiteral("已按其上一项目的其中项核对")))
        return QStringLiteral("part");
    // Words of no known reading give an empty string. NoteFault then finds that it differs from
    // the line's noted value and reports the note.
    return QString();
}

bool PendingNote(const StatementLayout &layout, const QString &note)
{
    // Asks PendingNotesMismatches about this single note: no mismatch means the note names a
    // pending line. The test for pending lines must come first, since that function also answers
    // with an empty list when there are none, and every note would then count as pending.
    return !layout.pendingLines.isEmpty() && PendingNotesMismatches(layout, {note}, QString()).isEmpty();
}

// A difference a print that may round (not one in 元 to the cent) could
// make by its rounding, said where its sums leave that open.
bool RoundingNote(const StatementLayout &layout, const QString &note)
{
    // The unit matters as much as the places: two places in 元 are exact to the cent, but two
    // places in 万元 still round to 100 yuan. Only the first kind of print is denied this note.
    return !(layout.unit == QStringLiteral("元") && layout.places >= 2)
           && note.endsWith(QStringLiteral("报表的其他合计不足以确定其金额是否经四舍五入，该差异未作为不符"));
}

// What one note says otherwise than the truth of form; empty when each line
// it reads otherwise is one the truth reads so, in its words, beside a
// total the line enters. *named: the lines it names so.
QString NoteFault(const StatementFormSheet &form, const QString &note, QList<int> *named)
{
    QString rest;
    // rest is filled only where a name is found, which is why it is not used before the test for
    // empty subjects.
    const QStringList subjects = NoteSubjects(note, &rest);
    if (subjects.isEmpty())
        return QStringLiteral("a note that names no line read otherwise");
    const QString reading = NoteReading(rest);
    // The first fault ends the check of the note. Lines accepted before it stay in *named, so the
    // caller does not report those as missing a note as well.
    for (const QString &subject : subjects) {
        // Of lines of one name (利息收入 of 营业总收入 and of 财务费用), the one read so.
        int at = -1;
        for (int i = 0; i < form.lines.size(); ++i) {
            const StatementFormLine &line = form.lines.at(i);
            if (line.role == QLatin1String("heading") || !NamesLine(subject, line))
                continue;
            // Keeps the first line of that name, and changes to a later one only when that one is
            // noted with the note's reading and the kept one is not. With two lines 利息收入, the
            // first without a noted reading and the second noted "sign", a "sign" note settles on
            // the second.
            if (at < 0 || (form.lines.at(at).noted != reading && line.noted == reading))
                at = i;
        }
        if (at < 0)
            return QStringLiteral("a note of a line the statement does not print (%1)").arg(subject);
        const StatementFormLine &line = form.lines.at(at);
        if (line.noted.isEmpty())
            return QStringLiteral("a note of %1, read as its form has it").arg(subject);
        if (line.noted != reading)
            return QStringLiteral("%1 read as \"%2\", its note says \"%3\"").arg(subject, line.noted, reading);
        // The note's words are normalised like the names searched in them, so brackets and blanks
        // cannot hide a total.
        const QString totals = NoteName(rest);
        // A line whose truth lists no totals needs none named. Otherwise one of them is enough, by
        // its printed name or by its form's name.
        const bool beside = line.notedTotals.isEmpty()
                            || std::any_of(line.notedTotals.begin(), line.notedTotals.end(), [&](int total) {
                                   const StatementFormLine &whole = form.lines.at(total);
                                   return totals.contains(NoteName(whole.name))
                                       || (!whole.formName.isEmpty() && totals.contains(NoteName(whole.formName)));
                               });
        if (!beside)
            return QStringLiteral("%1's note names none of the totals it enters").arg(subject);
        *named << at;
    }
    return QString();
}

}   // namespace

// Compares in both directions. Each note must agree with the truth of the form, and with complete
// set, each line the truth has read otherwise must also have its note. Pending and rounding notes
// are passed over, as they speak of sums and not of how a line was read.
QStringList ReadingNotesMismatches(const StatementLayout &layout, const StatementFormSheet &form,
                                   const QStringList &notes, bool complete, const QString &where)
{
    QStringList out;
    QList<int> named;
    for (const QString &note : notes) {
        if (PendingNote(layout, note) || RoundingNote(layout, note))
            continue;
        const QString fault = NoteFault(form, note, &named);
        if (!fault.isEmpty())
            out << QStringLiteral("%1: %2: %3").arg(where, fault, note);
    }
    // Runs only for a complete set of notes. A line with both amounts 0 needs no note, and named
    // holds positions, so two lines of one name are told apart.
    for (int i = 0; complete && i < form.lines.size(); ++i) {
        const StatementFormLine &line = form.lines.at(i);
        if (!line.noted.isEmpty() && (line.amounts[0] != 0.0 || line.amounts[1] != 0.0) && !named.contains(i))
            out << QStringLiteral("%1: no note of %2, read %3, among \"%4\"")
                       .arg(where, line.name, line.noted, notes.join(QStringLiteral("；")));
    }
    return out;
}

// For notes that come in one list for both statements. They are parted by statement first, because
// the check against one form would report the other statement's notes as naming lines it does not
// print.
QStringList LayoutReadingNotesMismatches(const StatementLayout &layout, const QStringList &notes, const QString &where)
{
    QStringList out;
    QMap<QString, QStringList> byStatement;
    for (const QString &note : notes) {
        if (PendingNote(layout, note))
            continue;
        // A note of one statement: 资产负债表“… of the balance sheet, 利润表“… of the income statement.
        const int balance = note.indexOf(QStringLiteral("资产负债表“"));
        const int income = note.indexOf(QStringLiteral("利润表“"));
        // The statement named first owns the note, even if the other is mentioned later in it. A
        // note that names neither goes to the income statement.
        byStatement[balance >= 0 && (income < 0 || balance < income) ? QStringLiteral("balance")
                                                                      : QStringLiteral("income")]
            << note;
    }
    for (const QString &statement : {QStringLiteral("balance"), QStringLiteral("income")}) {
        // The first sheet of a statement is the one used, since a layout may hold a second one for
        // the parent company.
        const auto form =
            std::find_if(layout.formSheets.begin(), layout.formSheets.end(),
                         [&statement](const StatementFormSheet &sheet) { return sheet.statement == statement; });
        if (form == layout.formSheets.end())
            continue;
        // A form with expected breaks is not held to a full list of notes, but the notes that are
        // there must still be true.
        out << ReadingNotesMismatches(layout, *form, byStatement.value(statement), form->breaks.isEmpty(), where);
    }
    return out;
}

VavorariParameters StatementLayoutParameters()
{
    VavorariParameters parameters;
    parameters.industry = QStringLiteral("manufacturing");
    parameters.taxpayerType = QStringLiteral("general");
    parameters.enterpriseSize = QStringLiteral("small-micro");
    parameters.region = QStringLiteral("urban");
    return parameters;
}

// The folder is the script's first argument and the layout names follow it. ReadStatementLayouts
// has to be given the same folder afterwards, and only once this has returned without a message.
QString MakeStatementLayouts(const QString &folder, const QStringList &layouts)
{
    return RunFixtureScript(QStringLiteral(QRX_SOURCE_ROOT "/tests/support/layouts/make_statement_layouts.py"),
                            QStringList {folder} + layouts);
}

// As MakeStatementLayouts, with the test part's text added after the layout names as the value of
// the --part option.
QString MakeStatementLayoutsOfTestPart(const QString &folder, const QStringList &layouts)
{
    return MakeStatementLayouts(folder, layouts + QStringList {QStringLiteral("--part"), TestPartText()});
}

// *error is written only on failure and never cleared, so it should be empty on entry, and it must
// not be null. Any failure gives an empty list: one incomplete entry drops the entries read before
// it too.
QList<StatementLayout> ReadStatementLayouts(const QString &folder, QString *error)
{
    QFile file(folder + QStringLiteral("/manifest.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("no manifest in ") + folder;
        return {};
    }
    QJsonParseError parsed;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parsed);
    if (parsed.error != QJsonParseError::NoError || !document.isArray()) {
        *error = QStringLiteral("manifest.json is no array: ") + parsed.errorString();
        return {};
    }
    QList<StatementLayout> layouts;
    for (const QJsonValue &value : document.array()) {
        const QJsonObject entry = value.toObject();
        StatementLayout layout;
        layout.name = entry.value(QStringLiteral("name")).toString();
        layout.layout = entry.value(QStringLiteral("layout")).toString();
        layout.kind = entry.value(QStringLiteral("kind")).toString();
        layout.writer = entry.value(QStringLiteral("writer")).toString();
        layout.unit = entry.value(QStringLiteral("unit")).toString();
        // Without a scale in the manifest the factor is 1.
        layout.scale = entry.value(QStringLiteral("scale")).toDouble(1);
        layout.company = entry.value(QStringLiteral("company")).toString();
        // The manifest gives bare file names; the folder is put before them so that tests can open
        // the files directly.
        for (const QJsonValue &name : entry.value(QStringLiteral("files")).toArray())
            layout.files << folder + QLatin1Char('/') + name.toString();
        const QJsonObject balance = entry.value(QStringLiteral("balance")).toObject();
        for (auto it = balance.begin(); it != balance.end(); ++it) {
            const QJsonArray pair = it.value().toArray();
            // The pair is the opening and then the closing amount. StatementLayoutMismatches and
            // ClosureMismatches rely on that order.
            layout.balance.insert(it.key(), {pair.at(0).toDouble(), pair.at(1).toDouble()});
        }
        // A missing column gives an empty map. That emptiness tells IncomeMismatches which
        // readings the file can have, so the absence of prior_lines or month_lines is information
        // and not an error.
        layout.yearLines = Numbers(entry.value(QStringLiteral("year_lines")));
        layout.priorLines = Numbers(entry.value(QStringLiteral("prior_lines")));
        layout.monthLines = Numbers(entry.value(QStringLiteral("month_lines")));
        layout.ratios = Numbers(entry.value(QStringLiteral("ratios")));
        layout.monthRatios = Numbers(entry.value(QStringLiteral("month_ratios")));
        layout.refusal = entry.value(QStringLiteral("refusal")).toString();
        layout.refusalAccepted = entry.value(QStringLiteral("refusalAccepted")).toString();
        layout.batchRefusal = entry.value(QStringLiteral("batchRefusal")).toString();
        layout.incomeStart = entry.value(QStringLiteral("incomeStart")).toString();
        layout.notice = entry.value(QStringLiteral("notice")).toString();
        const QJsonObject choose = entry.value(QStringLiteral("choose")).toObject();
        for (auto it = choose.begin(); it != choose.end(); ++it)
            layout.choose.insert(it.key(), it.value().toString());
        layout.closureRefusal = entry.value(QStringLiteral("closureRefusal")).toString();
        for (const QJsonValue &day : entry.value(QStringLiteral("periodDays")).toArray())
            layout.periodDays << day.toString();
        layout.noted = entry.value(QStringLiteral("noted")).toString();
        layout.closureNoted = entry.value(QStringLiteral("closureNoted")).toString();
        layout.closureSaid = entry.value(QStringLiteral("closureSaid")).toString();
        for (const QJsonValue &name : entry.value(QStringLiteral("lineNames")).toArray())
            layout.lineNames << name.toString();
        layout.form = entry.value(QStringLiteral("form")).toString();
        layout.formSheets = FormSheets(entry.value(QStringLiteral("formStatements")));
        // Two places are assumed where none are given, so a file in 元 without the key counts as
        // exact to the cent in RoundingNote.
        layout.places = entry.value(QStringLiteral("places")).toInt(2);
        layout.closure = Numbers(entry.value(QStringLiteral("closure")));
        const QJsonObject aliases = entry.value(QStringLiteral("aliases")).toObject();
        for (auto it = aliases.begin(); it != aliases.end(); ++it)
            layout.aliases.insert(it.key(), it.value().toString());
        const QJsonObject pending = entry.value(QStringLiteral("pending")).toObject();
        for (const QJsonValue &name : pending.value(QStringLiteral("lines")).toArray())
            layout.pendingLines << name.toString();
        for (const QJsonValue &cell : pending.value(QStringLiteral("cells")).toArray())
            layout.pendingCells << cell.toString();
        // Without these fields the comparisons would run over nothing and report no fault.
        // ClosureFile also takes the first file without asking whether there is one.
        if (layout.name.isEmpty() || layout.files.isEmpty() || layout.balance.isEmpty()
            || layout.yearLines.isEmpty() || layout.ratios.isEmpty()) {
            *error = QStringLiteral("incomplete manifest entry ") + layout.name;
            return {};
        }
        layouts << layout;
    }
    // A manifest that is an empty array is an error too, as a test looping over no layouts would
    // pass.
    if (layouts.isEmpty())
        *error = QStringLiteral("the manifest lists no layout");
    return layouts;
}

// Checks one statement line by line against its form. The income statement is compared by key and
// the balance sheet by name, as the items of the latter carry no key here.
QStringList FormReadingMismatches(const StatementFormSheet &form, const FinancialStatementSet &set)
{
    QStringList out;
    const bool income = form.statement == QLatin1String("income");
    // The two statements carry their units separately. An unknown unit gives 0, which turns every
    // stored amount to 0 and shows up as a mismatch on each line that is not zero.
    const double perUnit = YuanPerUnit(income ? set.figures.unit : set.unit);
    if (income) {
        // Each income line as stored, and its effect on the profit by the sign
        // the statement's totals prove: a loss is a loss whatever the print's sign.
        for (const StatementFormLine &line : form.lines) {
            const int index = IncomeLineIndex(line.key);
            // Passed over are lines whose key is no income line, lines that are only part of
            // another, and those whose own amount is pending.
            if (index < 0 || line.role == QLatin1String("part") || line.pending)
                continue;
            const IncomeLine which = static_cast<IncomeLine>(index);
            const double stored = set.figures.Line(which).current * perUnit;
            // The sign turns the printed amount into the one expected in storage: 120 printed with
            // sign -1 is expected as -120, and without a sign given it stays 120.
            const double want = line.amounts[0] * (line.sign == 0 ? 1 : line.sign);
            if (!Same(stored, want))
                out << QStringLiteral("income: %1 stored %2 for %3").arg(line.name, Money(stored), Money(want));
            // Checks the direction apart from the amount. For a cost of 120 with profit -1,
            // ProfitSign must bring the stored 120 to -120; the right amount with the wrong
            // direction is a fault. Amounts up to half a cent have no direction to check.
            if (line.profit != 0 && std::fabs(want) > 0.005) {
                const double effect = set.figures.ProfitSign(which) * stored;
                if (!Same(effect, line.profit * want))
                    out << QStringLiteral("income: %1's effect on the profit %2 for %3")
                               .arg(line.name, Money(effect), Money(line.profit * want));
            }
        }
        return out;
    }
    // The items of the three sections, used below to tell whether a line was taken as an item of
    // its own or not.
    QList<StatementItem> listed;
    for (int section = 0; section < 3; ++section)
        set.SectionItems(listed, section);
    for (const StatementFormLine &line : form.lines) {
        if (line.sign != 0) {
            // The printed name is tried first and the form's name only when it is not found, since
            // the set may hold the line under either.
            const StatementItem *item = FindItem(set.items, PlainName(line.name));
            if (!item && !line.formName.isEmpty())
                item = FindItem(set.items, PlainName(line.formName));
            const double want = line.amounts[0] * line.sign;
            if (!item)
                out << QStringLiteral("balance: no item %1").arg(line.name);
            else if (!Same(item->closing * perUnit, want))
                out << QStringLiteral("balance: %1 stored %2 for %3")
                           .arg(line.name, Money(item->closing * perUnit), Money(want));
        }
        if (!line.openRole.isEmpty()) {
            const bool isItem = std::any_of(listed.begin(), listed.end(), [&line](const StatementItem &item) {
                return PlainName(item.name) == PlainName(line.name)
                    || (!line.formName.isEmpty() && PlainName(item.name) == PlainName(line.formName));
            });
            // A fault in both directions: a line of role "item" that is missing from the section
            // items, and a line of any other role that appears among them.
            if (isItem != (line.openRole == QLatin1String("item")))
                out << QStringLiteral("balance: %1 %2 the section items, though it is read as %3")
                           .arg(line.name, isItem ? QStringLiteral("among") : QStringLiteral("not among"),
                                line.unknown ? QStringLiteral("an item of its own") : QStringLiteral("a ") + line.openRole);
        }
    }
    return out;
}

// The main comparison of a set with its layout. It goes on after a fault, so that one run shows
// all of them; only an unknown balance unit ends it at once.
QStringList StatementLayoutMismatches(const StatementLayout &layout, const FinancialStatementSet &set)
{
    QStringList out;
    const double perUnit = YuanPerUnit(set.unit);
    // With a factor of 0 every amount would be reported as wrong, and the one real cause would be
    // lost among them.
    if (perUnit == 0)
        return {QStringLiteral("unit \"%1\" (balance) / \"%2\" (income)").arg(set.unit, set.figures.unit)};
    // Reported but not fatal. The income amounts are still scaled by the balance sheet's unit
    // below, so faults in them may follow from this one.
    if (YuanPerUnit(set.figures.unit) != perUnit)
        out << QStringLiteral("income unit \"%1\" beside balance unit \"%2\"").arg(set.figures.unit, set.unit);

    for (auto it = layout.balance.begin(); it != layout.balance.end(); ++it) {
        const StatementItem *item = FindItem(set.items, it.key());
        // The alias is a second name for the same item and is tried only when the first finds
        // nothing.
        if (!item && layout.aliases.contains(it.key()))
            item = FindItem(set.items, layout.aliases.value(it.key()));
        if (!item) {
            out << QStringLiteral("balance: no item %1").arg(it.key());
            continue;
        }
        // A balance of 250.00 stored in 万元 is compared as 2500000 yuan; opening and closing are
        // reported apart, so exchanged columns show as two faults.
        if (!Same(item->opening * perUnit, it.value().first))
            out << QStringLiteral("balance: %1 opening %2 for %3")
                       .arg(it.key(), Money(item->opening * perUnit), Money(it.value().first));
        if (!Same(item->closing * perUnit, it.value().second))
            out << QStringLiteral("balance: %1 closing %2 for %3")
                       .arg(it.key(), Money(item->closing * perUnit), Money(it.value().second));
    }
    out << IncomeMismatches(layout, set.figures, perUnit);
    // A form's layout: the group's (or the company's) statements are the set's.
    for (const QString &statement : {QStringLiteral("balance"), QStringLiteral("income")}) {
        const auto form =
            std::find_if(layout.formSheets.begin(), layout.formSheets.end(),
                         [&statement](const StatementFormSheet &sheet) { return sheet.statement == statement; });
        if (form != layout.formSheets.end())
            out << FormReadingMismatches(*form, set);
    }
    // Each line read otherwise than its form's own is said beside the
    // figures, and nothing else is.
    for (const StatementFormSheet &form : layout.formSheets) {
        const bool income = form.statement == QLatin1String("income");
        // True for any sheet but the first of its statement. The search always ends at form at the
        // latest, so its result can be dereferenced, and the addresses can be compared because
        // layout is const and the list is not copied in between.
        if (&form != &*std::find_if(layout.formSheets.begin(), layout.formSheets.end(),
                                    [&form](const StatementFormSheet &sheet) { return sheet.statement == form.statement; }))
            continue;   // the parent company's, beside the group's the set holds
        out << ReadingNotesMismatches(layout, form, income ? set.figures.readNotes : set.readNotes, form.breaks.isEmpty(),
                                      income ? QStringLiteral("income notes") : QStringLiteral("balance notes"));
    }
    out << LineNameMismatches(layout, set);
    // The statements' own identities hold on what was read, or the notes
    // name the line the file itself breaks.
    out << NotesMismatches(layout.noted, set.Notes(), QStringLiteral("check"));

    if (!CompanyHolds(layout, set.companyName))
        out << QStringLiteral("company \"%1\"").arg(set.companyName);
    // The income statement's own company is checked only where the file has one; the placeholders
    // are accepted for the set as a whole.
    if (!layout.company.isEmpty() && set.figures.companyName != layout.company)
        out << QStringLiteral("income statement's company \"%1\"").arg(set.figures.companyName);

    const QDate yearEnd(2023, 12, 31);
    // The end of the period goes before the report date, which is used only when no valid end was
    // read.
    const QDate balanceEnd = set.periodEnd.isValid() ? set.periodEnd : set.reportDate;
    if (balanceEnd != yearEnd)
        out << QStringLiteral("balance sheet dated %1").arg(balanceEnd.toString(Qt::ISODate));
    const StatementFigures &f = set.figures;
    // The check depends on what is known: a start date in the manifest demands exactly that
    // period, a full period read must be the year or, on a month pack, December, and with a report
    // date alone its year and month are tested.
    if (!layout.incomeStart.isEmpty()) {
        if (f.periodStart != QDate::fromString(layout.incomeStart, Qt::ISODate) || f.periodEnd != yearEnd)
            out << QStringLiteral("income period %1 to %2 for %3 to 2023-12-31")
                       .arg(f.periodStart.toString(Qt::ISODate), f.periodEnd.toString(Qt::ISODate), layout.incomeStart);
    } else if (f.periodStart.isValid() && f.periodEnd.isValid()) {
        const bool year = f.periodStart == QDate(2023, 1, 1) && f.periodEnd == yearEnd;
        const bool december = f.periodStart == QDate(2023, 12, 1) && f.periodEnd == yearEnd;
        if (!(year || (layout.kind == QLatin1String("month") && december)))
            out << QStringLiteral("income period %1 to %2")
                       .arg(f.periodStart.toString(Qt::ISODate), f.periodEnd.toString(Qt::ISODate));
    } else if (f.reportDate.isValid()
               && (f.reportDate.year() != 2023
                   || (layout.kind == QLatin1String("month") && f.reportDate.month() != 12))) {
        out << QStringLiteral("income statement dated %1").arg(f.reportDate.toString(Qt::ISODate));
    }

    // Built with empty rule results and a default risk score, as only the period label, the
    // company and the ratios of the result are looked at.
    const FinancialVavorariResult result =
        BuildIndicatorCommentary(set, FinancialRuleResults(), TaxRiskScore(), QString());
    if (!PeriodLabelHolds(layout, result.periodLabel))
        out << QStringLiteral("period label \"%1\"").arg(result.periodLabel);
    if (!CompanyHolds(layout, result.companyName))
        out << QStringLiteral("commentary company \"%1\"").arg(result.companyName);
    // Margins of the year; on a month pack December's margins are true too,
    // all of them of the same column.
    const QStringList margins {QStringLiteral("毛利率"), QStringLiteral("营业利润率"), QStringLiteral("净利率"),
                               QStringLiteral("期间费用率")};
    // Each margin is tested against both columns and its faults are gathered apart. With a gross
    // margin of 0.30 for the year and 0.25 for December, either is right, but not beside a net
    // margin of the other column: then both lists hold a fault.
    QStringList balanceFaults;
    QStringList yearMargins;
    QStringList monthMargins;
    for (const RatioIndicator &ratio : result.ratios) {
        if (!layout.ratios.contains(ratio.name))
            continue;
        const double want = layout.ratios.value(ratio.name);
        const QString fault =
            QStringLiteral("%1 %2 for %3").arg(ratio.name).arg(ratio.value, 0, 'f', 4).arg(want, 0, 'f', 4);
        const bool year = ratio.available && SameRatio(ratio.value, want);
        // The ratios other than the margins have the year's value as their only truth. One that is
        // not available counts as wrong.
        if (!margins.contains(ratio.name)) {
            if (!year)
                balanceFaults << fault;
            continue;
        }
        if (!year)
            yearMargins << fault;
        // A margin without a December truth is a fault in the month's list, so on a file without
        // month ratios only the year's margins can pass.
        if (!layout.monthRatios.contains(ratio.name) || !ratio.available
            || !SameRatio(ratio.value, layout.monthRatios.value(ratio.name)))
            monthMargins << fault;
    }
    // Faults in one list alone mean that all margins fit the other column. Where neither fits, the
    // faults against the year are the ones reported.
    if (!yearMargins.isEmpty() && !monthMargins.isEmpty())
        balanceFaults << yearMargins;
    if (!balanceFaults.isEmpty())
        out << QStringLiteral("ratios: ") + balanceFaults.join(QStringLiteral("; "));

    // The turnovers take a year's revenue and cost, as the key-indicator
    // section shows them.
    QStringList chart;
    QStringList page;
    QString error;
    EmitKeyIndicatorsSection(set, chart, page, error, 0, 0);
    for (const QString &name : {QStringLiteral("应收账款周转率"), QStringLiteral("存货周转率")}) {
        // A form without the line (应收票据及应收账款 on the 2018 form) tells no truth of it.
        if (!layout.ratios.contains(name))
            continue;
        const QString shown = KeyIndicatorShown(page, name);
        // Compared as text and not as a number, so the rounding to two places is tested too: 3.256
        // has to be shown as "3.26". A missing row gives an empty text and fails.
        const QString want = QString::number(layout.ratios.value(name), 'f', 2);
        if (shown != want)
            out << QStringLiteral("%1 shown \"%2\" for %3").arg(name, shown, want);
    }
    return out;
}

// With a noted text given, one note holding it is enough and the others are not looked at. Without
// one there should be no notes, and each that is there is a fault.
QStringList NotesMismatches(const QString &noted, const QStringList &notes, const QString &where)
{
    QStringList out;
    if (!noted.isEmpty()) {
        if (notes.isEmpty() || !notes.join(QLatin1Char('\n')).contains(noted))
            out << QStringLiteral("%1: no note of %2 among \"%3\"").arg(where, noted, notes.join(QStringLiteral("；")));
        return out;
    }
    for (const QString &note : notes)
        out << where + QStringLiteral(": ") + note;
    return out;
}

// The overview's counterpart to StatementLayoutMismatches, with the same rules for company, period
// and notes.
QStringList PreviewMismatches(const StatementLayout &layout, const FinancialPreviewData &preview)
{
    QStringList out = NotesMismatches(layout.noted, preview.statementNotes, QStringLiteral("overview notes"));
    if (!CompanyHolds(layout, preview.companyName))
        out << QStringLiteral("overview company \"%1\"").arg(preview.companyName);
    if (!PeriodLabelHolds(layout, preview.periodLabel))
        out << QStringLiteral("overview period \"%1\"").arg(preview.periodLabel);
    // The revenue below is multiplied by 10000 on the strength of this unit, so another unit would
    // make that comparison wrong as well.
    if (preview.amountUnit != QStringLiteral("万元"))
        out << QStringLiteral("overview unit \"%1\"").arg(preview.amountUnit);
    // The revenue card: the year's, or on a month pack December's.
    double revenue = -1;
    for (const VavorariSummaryMetric &metric : preview.metrics)
        if (metric.label == QStringLiteral("收入金额"))
            revenue = metric.value * 10000;
    const double year = layout.yearLines.value(QStringLiteral("Revenue"));
    // The test for month lines is needed because a lookup in an empty map gives 0: a revenue of 0
    // would otherwise be taken as December's.
    const bool month = !layout.monthLines.isEmpty() && Same(revenue, layout.monthLines.value(QStringLiteral("Revenue")));
    if (!Same(revenue, year) && !month)
        out << QStringLiteral("overview revenue %1 for %2").arg(Money(revenue), Money(year));
    return out;
}

// The reverse of kLineNames, with exact spelling. An unknown or empty key gives -1, which must not
// be cast to an IncomeLine.
int IncomeLineIndex(const QString &key)
{
    for (int i = 0; i < kIncomeLineCount; ++i)
        if (key == QLatin1String(kLineNames[i]))
            return i;
    return -1;
}

// Whether a message is about formulas the layout knows to have no stored value. It must speak of a
// formula and also give one of the pending cells or lines; the word alone would excuse a complaint
// about any other cell.
bool NamesPendingFormula(const StatementLayout &layout, const QString &message)
{
    if (layout.pendingLines.isEmpty() || !message.contains(QStringLiteral("公式")))
        return false;
    // Taking out the white space also joins a reference written apart, so "C 19" is found as
    // "C19".
    const QString plain = PlainName(message);
    // A cell as the message may write it: C19, C 19, C列19行 aside, the
    // reference itself is enough.
    for (const QString &cell : layout.pendingCells) {
        static const QRegularExpression reference(QStringLiteral("([A-Z]+)([0-9]+)"));
        const QRegularExpressionMatch match = reference.match(cell);
        // The look to both sides keeps the reference whole: C19 is found in "单元格C19" but not in
        // AC19 or C190.
        const QRegularExpression exact(
            QStringLiteral("(?<![A-Z])%1%2(?![0-9])").arg(match.captured(1), match.captured(2)));
        if (plain.contains(exact))
            return true;
    }
    // A message may name the line instead of its cell; one pending line is enough.
    return std::any_of(layout.pendingLines.begin(), layout.pendingLines.end(),
                       [&plain](const QString &line) { return plain.contains(PlainName(line)); });
}

// Takes the readiness message apart into sentences and checks those that are notes. The message is
// plain text, so its parts are recognised by their wording.
QStringList ReadinessNotesMismatches(const StatementLayout &layout, const QString &message)
{
    static const QRegularExpression sentences(QStringLiteral("[；。\\n]"));
    // Which set of the file's it took is said as the analysis says it (where
    // the report centre asks the user which sheets, the copies hold one).
    if (!layout.notice.isEmpty() && layout.choose.isEmpty() && !message.contains(layout.notice))
        return {QStringLiteral("readiness: no word of \"%1\": %2").arg(layout.notice, message)};
    QStringList notes;
    for (const QString &sentence : message.split(sentences, Qt::SkipEmptyParts)) {
        const QString plain = PlainName(sentence);
        // Left out are the closing request for attention and the notice, whose presence was
        // settled above. As notes they would name no line and be reported as faults.
        if (plain.isEmpty() || plain.endsWith(QStringLiteral("请留意"))
            || (!layout.notice.isEmpty() && sentence.contains(layout.notice)))
            continue;
        // The readiness shows a statement's breaks in place of its notes.
        if (plain.contains(QStringLiteral("相差")) || plain.contains(QStringLiteral("不相符")))
            return {QStringLiteral("readiness: a break where the figures add up: ") + sentence};
        notes << sentence;
    }
    // Without a form there is no truth that explains a line read otherwise, so any note but one of
    // pending lines is a fault.
    if (layout.formSheets.isEmpty()) {
        QStringList out;
        for (const QString &note : qAsConst(notes))
            if (!PendingNote(layout, note))
                out << QStringLiteral("readiness note: ") + note;
        return out;
    }
    return LayoutReadingNotesMismatches(layout, notes, QStringLiteral("readiness"));
}

// Wants at least one pending line named somewhere in the notes, not each of them. No pending lines
// means nothing has to be said and gives an empty list, which PendingNote has to guard against.
QStringList PendingNotesMismatches(const StatementLayout &layout, const QStringList &notes, const QString &where)
{
    if (layout.pendingLines.isEmpty())
        return {};
    const QString plain = PlainName(notes.join(QLatin1Char('\n')));
    for (const QString &line : layout.pendingLines)
        if (plain.contains(PlainName(line)))
            return {};
    return {QStringLiteral("%1: totals computed from their terms without a word: \"%2\"")
                .arg(where, notes.join(QStringLiteral("；")))};
}

// Accepts a refusal for the expected reason, for a pending formula or for the second reason the
// manifest allows. Each text is tested for being empty first, because every message contains the
// empty string and any refusal would then pass.
QString RefusalMismatch(const StatementLayout &layout, const QString &message)
{
    if (!layout.refusal.isEmpty() && message.contains(layout.refusal))
        return QString();
    if (NamesPendingFormula(layout, message))
        return QString();
    if (!layout.refusalAccepted.isEmpty() && message.contains(layout.refusalAccepted))
        return QString();
    return QStringLiteral("refused: ") + message;
}

// Where the statements are in separate files, the balance sheet's is chosen by its name; a layout
// without such a file gives its first one. The list must not be empty, which ReadStatementLayouts
// ensures.
QString ClosureFile(const StatementLayout &layout)
{
    for (const QString &file : layout.files)
        if (file.contains(QStringLiteral("-balance.")))
            return file;
    return layout.files.first();
}

// Checks the values filled into the closure page, which are in yuan already and are not scaled
// here, and then what the page says about them.
QStringList ClosureMismatches(const StatementLayout &layout, const QMap<QString, double> &values,
                              const QStringList &notes, const QStringList &readNotes)
{
    // Each key of the page with the balance sheet's item.
    static const QList<QPair<QString, QString>> items {
        {QStringLiteral("capital"), QStringLiteral("实收资本(或股本)")},
        {QStringLiteral("capitalReserve"), QStringLiteral("资本公积")},
        {QStringLiteral("cash"), QStringLiteral("货币资金")},
        {QStringLiteral("fixedAssets"), QStringLiteral("固定资产")},
        {QStringLiteral("intangibles"), QStringLiteral("无形资产")},
        {QStringLiteral("inventory"), QStringLiteral("存货")},
        {QStringLiteral("longLoans"), QStringLiteral("长期借款")},
        {QStringLiteral("otherPayables"), QStringLiteral("其他应付款")},
        {QStringLiteral("otherReceivables"), QStringLiteral("其他应收款")},
        {QStringLiteral("payables"), QStringLiteral("应付账款")},
        {QStringLiteral("payroll"), QStringLiteral("应付职工薪酬")},
        {QStringLiteral("receivables"), QStringLiteral("应收账款")},
        {QStringLiteral("retainedProfit"), QStringLiteral("未分配利润")},
        {QStringLiteral("shortLoans"), QStringLiteral("短期借款")},
        {QStringLiteral("surplusReserve"), QStringLiteral("盈余公积")},
        {QStringLiteral("taxPayable"), QStringLiteral("应交税费")},
        {QStringLiteral("totalAssets"), QStringLiteral("资产总计")},
        {QStringLiteral("totalLiabilities"), QStringLiteral("负债合计")},
    };
    QStringList out;
    for (const auto &item : items) {
        // A closure truth in the manifest takes the place of the balance sheet's for all keys. A
        // key it does not list is expected to be 0, but the page must still have it.
        if (!layout.closure.isEmpty()) {
            const double want = layout.closure.value(item.first);
            if (!values.contains(item.first))
                out << QStringLiteral("closure: no %1").arg(item.first);
            else if (!Same(values.value(item.first), want))
                out << QStringLiteral("closure: %1 %2 for %3")
                           .arg(item.first, Money(values.value(item.first)), Money(want));
            continue;
        }
        // The small-enterprise form's 固定资产 is its 账面价值 line.
        const QString name = item.second == QStringLiteral("固定资产") && !layout.balance.contains(item.second)
                                 ? QStringLiteral("固定资产账面价值")
                                 : item.second;
        // The closing amount is the one wanted. An item the balance truth does not hold gives 0,
        // so the page must then show 0 and not leave the key out.
        const double want = layout.balance.value(name).second;
        if (!values.contains(item.first))
            out << QStringLiteral("closure: no %1").arg(item.first);
        else if (!Same(values.value(item.first), want))
            out << QStringLiteral("closure: %1 %2 for %3").arg(item.first, Money(values.value(item.first)), Money(want));
    }
    // Totals the page computed from their terms may be said so; the figures
    // above hold them to the truth.
    QStringList said;
    for (const QString &note : notes)
        if (PendingNotesMismatches(layout, {note}, QString()).size() > 0 || layout.pendingLines.isEmpty()
            || note.contains(QStringLiteral("相差")))
            said << note;
    out << NotesMismatches(layout.closureNoted, said, QStringLiteral("closure check"));
    const QString reading = readNotes.join(QStringLiteral("；"));
    // A phrase the manifest expects must be in the reading notes. Where none is expected, talk of
    // the parent company's columns is a fault.
    if (!layout.closureSaid.isEmpty() && !reading.contains(layout.closureSaid))
        out << QStringLiteral("closure reading without %1: %2").arg(layout.closureSaid, reading);
    if (layout.closureSaid.isEmpty() && reading.contains(QStringLiteral("回填母公司")))
        out << QStringLiteral("closure reading of the parent's columns: ") + reading;
    // The page fills from the balance sheet alone, and says so of it alone.
    for (const QString &note : readNotes)
        if (note.contains(QStringLiteral("回填母公司")) && note.contains(QStringLiteral("利润表")))
            out << QStringLiteral("closure reading of the income statement's columns: ") + note;
    return out;
}

// Like RefusalMismatch, for the closure page, whose own expected reason is tried first.
QString ClosureRefusalMismatch(const StatementLayout &layout, const QString &message)
{
    if (!layout.closureRefusal.isEmpty() && message.contains(layout.closureRefusal))
        return QString();
    if (NamesPendingFormula(layout, message))
        return QString();
    // The general refusal counts here too, except one about the reporting period: that has to be
    // given as closureRefusal to be accepted from this page.
    if (!layout.refusal.isEmpty() && message.contains(layout.refusal)
        && layout.refusal != QStringLiteral("报告期间"))
        return QString();
    // The page takes 元 and 万元 only, and says so.
    if (layout.unit == QStringLiteral("千元") && message.contains(QStringLiteral("金额单位不是元或万元")))
        return QString();
    return QStringLiteral("closure refused: ") + message;
}
