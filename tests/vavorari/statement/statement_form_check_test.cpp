#include "vavorari/statement/statement_form.h"
#include "vavorari/statement/statement_identity_check.h"
#include "vavorari/statement/statement_line_name.h"

#include <QtTest>

#include "statement_form_print.h"

// Every form of the table printed as companies print it and as accountants
// slip: as the form prints it (in 元 with cents, whole 元, 千元 and 万元),
// each line off by 1,000.00, each line the table lets a print show either
// way printed with the other sign (read, and said), each line whose sign
// the form fixes printed with the other sign or added where the form takes
// it off, or left out of its total (a break naming it), zero lines left
// out, parts printed as items, old spellings, lines no form knows beside
// them, a total typed 0 or left to be calculated.

namespace {

using namespace statement_form_print;

enum class Variant {
    AsPrinted,
    OldSpellings,
    EachLineOff,
    SignsEitherWay,
    FixedSignFlipped,
    AddedWhereTakenOff,
    LeftOutOfItsTotal,
    WholeYuan,
    Thousands,
    TenThousands,
    ZeroLinesLeftOut,
    BreakdownPartOff,
    PartsAsItems,
    PartsWithoutWords,
    UnknownLineIn,
    UnknownLineOut,
    UnknownLineBesideAnError,
    UnknownLinesInARun,
    TypedZeroTotal,
    PendingTotal,
    PendingTotalsApart,
    ExactInEachUnit,
    RoundedInEachUnit,
    AddedWhereTakenOffInEachUnit,
    TwoKindsAlike,
};

// The units a print shows its figures in: 元 with cents, whole 元 (元整),
// 千元, 万元, 万元 to four places.
const QList<PrintUnit> &EveryUnit()
{
    static const QList<PrintUnit> units{{1.0, 2}, {1.0, 0}, {1000.0, 2}, {10000.0, 2}, {10000.0, 4}};
    return units;
}

QString UnitName(const PrintUnit &unit)
{
    return QStringLiteral("%1/%2").arg(unit.yuan).arg(unit.places);
}

int Find(const QVector<int> &formLine, int f)
{
    return formLine.indexOf(f);
}

// The first total of the form with lines of its own printed.
int FirstTotal(const StatementForm &form)
{
    for (int f = 0; f < form.lines.size(); ++f) {
        if (form.lines.at(f).IsTotal() && form.lines.at(f).role == StatementFormLine::Role::Item)
            return f;
    }
    return -1;
}

// The first item of the form, and the total the statement checks it in.
int FirstItem(const StatementForm &form)
{
    for (int f = 0; f < form.lines.size(); ++f) {
        const StatementFormLine &line = form.lines.at(f);
        if (line.role == StatementFormLine::Role::Item && !line.IsTotal() && InSomeList(form, line.key))
            return f;
    }
    return -1;
}

// The first line of a kind a total takes, or -1.
int KindLine(const StatementForm &form, const char *kind)
{
    for (int f = 0; f < form.lines.size(); ++f) {
        if (form.lines.at(f).kind == QLatin1String(kind) && EitherSign(form, f) && form.lines.at(f).role != StatementFormLine::Role::Part)
            return f;
    }
    return -1;
}

// The sums a form's print makes, both columns.
int SumsOf(const StatementForm &form)
{
    int count = 0;
    for (const StatementFormLine &line : form.lines)
        count += (line.IsTotal() ? 1 : 0) + line.also.size() + (line.equals.isEmpty() ? 0 : 1);
    return 2 * count;
}

QString Breaks(const StatementCheck &check)
{
    return StatementIdentityCheck::Summary(check.breaks);
}

// ways: as the print's other statements give them (PrintRoundingWay among
// them); unit: the unit the print states.
StatementCheck CheckOf(const StatementForm &form, const Lines &lines, const QHash<QString, int> &ways = {},
                       PrintUnit unit = PrintUnit())
{
    const StatementIdentityCheck check({}, ways, UnitStated(unit));
    return form.statement == QStringLiteral("资产负债表") ? check.CheckBalanceSheet(lines) : check.CheckIncomeStatement(lines);
}

} // namespace

Q_DECLARE_METATYPE(Variant)

class StatementFormCheckTest : public QObject
{
    Q_OBJECT
private slots:
    void EveryForm_data();
    void EveryForm();
};

void StatementFormCheckTest::EveryForm_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<Variant>("variant");
    const QList<QPair<const char *, Variant>> variants{
        {"as printed", Variant::AsPrinted},
        {"old spellings", Variant::OldSpellings},
        {"each line off", Variant::EachLineOff},
        {"signs either way", Variant::SignsEitherWay},
        {"a fixed sign printed the other way", Variant::FixedSignFlipped},
        {"a line added where it is taken off", Variant::AddedWhereTakenOff},
        {"a line left out of its total", Variant::LeftOutOfItsTotal},
        {"in whole 元", Variant::WholeYuan},
        {"in 千元", Variant::Thousands},
        {"in 万元", Variant::TenThousands},
        {"zero lines left out", Variant::ZeroLinesLeftOut},
        {"a breakdown's part off", Variant::BreakdownPartOff},
        {"parts printed as items", Variant::PartsAsItems},
        {"parts without 其中", Variant::PartsWithoutWords},
        {"an unknown line in its total", Variant::UnknownLineIn},
        {"an unknown line in no total", Variant::UnknownLineOut},
        {"an unknown line beside an error", Variant::UnknownLineBesideAnError},
        {"unknown lines in a run", Variant::UnknownLinesInARun},
        {"a total typed 0", Variant::TypedZeroTotal},
        {"a total left to be calculated", Variant::PendingTotal},
        {"totals left to be calculated that differ", Variant::PendingTotalsApart},
        {"exact in each unit", Variant::ExactInEachUnit},
        {"rounded in each unit", Variant::RoundedInEachUnit},
        {"a line added where it is taken off, in each unit", Variant::AddedWhereTakenOffInEachUnit},
        {"two kinds read alike", Variant::TwoKindsAlike},
    };
    const QVector<StatementForm> &forms = StatementForms();
    for (int f = 0; f < forms.size(); ++f) {
        const StatementForm &form = forms.at(f);
        bool either = false;
        bool partOfAnItem = false;
        bool breakdown = false;
        bool equals = false;
        for (int l = 0; l < form.lines.size(); ++l) {
            either = either || EitherSign(form, l);
            partOfAnItem = partOfAnItem || PartOfAnItem(form, l);
            breakdown = breakdown || !form.lines.at(l).also.isEmpty();
            equals = equals || !form.lines.at(l).equals.isEmpty();
        }
        for (const auto &variant : variants) {
            // Only the variants a form can be printed in.
            if ((variant.second == Variant::SignsEitherWay && !either) || (variant.second == Variant::BreakdownPartOff && !breakdown)
                || ((variant.second == Variant::PartsAsItems || variant.second == Variant::PartsWithoutWords) && !partOfAnItem)
                || (variant.second == Variant::PendingTotalsApart && !equals)
                || (variant.second == Variant::TwoKindsAlike && (KindLine(form, "impairment") < 0 || KindLine(form, "gains") < 0)))
                continue;
            const QString row = forms.at(f).name + forms.at(f).statement + QStringLiteral(": ") + QString::fromUtf8(variant.first);
            QTest::newRow(qPrintable(row)) << f << variant.second;
        }
    }
}

void StatementFormCheckTest::EveryForm()
{
    QFETCH(int, form);
    QFETCH(Variant, variant);
    const StatementForm &table = StatementForms().at(form);
    Figures figures(table, 1000u + unsigned(form));
    QVector<int> formLine;
    Lines lines = Print(table, figures, &formLine);
    switch (variant) {
    case Variant::AsPrinted:
    case Variant::OldSpellings: {
        if (variant == Variant::OldSpellings) {
            for (StatementLine &line : lines)
                line.name.replace(QChar(0x8D26), QChar(0x5E10)).replace(QStringLiteral("其他"), QStringLiteral("其它"));  // 账 → 帐
        }
        const StatementCheck check = CheckOf(table, lines);
        QCOMPARE(check.form, table.name);
        QVERIFY2(check.breaks.isEmpty(), qPrintable(Breaks(check)));
        QVERIFY(check.notes.isEmpty());
        for (int i = 0; i < lines.size(); ++i) {
            const StatementFormLine &line = table.lines.at(formLine.at(i));
            QVERIFY2(check.signs.at(i) == 1, qPrintable(lines.at(i).name));
            QVERIFY2(check.parts.at(i) == (line.role == StatementFormLine::Role::Part), qPrintable(lines.at(i).name));
        }
        QCOMPARE(check.impairmentSign, table.lossPrinted == QStringLiteral("positive") ? -1 : 1);
        break;
    }
    case Variant::EachLineOff:
        // Each line with a figure that a total takes, 1,000.00 off, is a break
        // naming it, off by as much; a line no total takes is none.
        for (int i = 0; i < lines.size(); ++i) {
            const StatementFormLine &line = table.lines.at(formLine.at(i));
            if (line.role == StatementFormLine::Role::Heading || line.role == StatementFormLine::Role::Memo)
                continue;
            Lines off = lines;
            off[i].amounts[0] += 1000.0;
            const StatementCheck check = CheckOf(table, off);
            const bool taken = line.IsTotal() || InSomeList(table, line.key);
            if (!taken) {
                QVERIFY2(check.breaks.isEmpty(), qPrintable(lines.at(i).name + Breaks(check)));
                continue;
            }
            const bool named = std::any_of(check.breaks.cbegin(), check.breaks.cend(), [&](const StatementIdentityBreak &found) {
                return (found.line == lines.at(i).name || found.terms.contains(lines.at(i).name))
                       && std::fabs(std::fabs(found.Difference()) - 1000.0) < 0.005;
            });
            QVERIFY2(named, qPrintable(lines.at(i).name + QStringLiteral(": ") + Breaks(check)));
        }
        break;
    case Variant::SignsEitherWay: {
        // Printed without its words and with the other sign, a line the
        // table lets a print show either way is read by the totals, and said;
        // a line of such a kind in no total (以摊余成本… under 投资收益) by the
        // convention its kind's lines prove.
        QVector<int> flipped;
        for (int i = 0; i < lines.size(); ++i) {
            const StatementFormLine &line = table.lines.at(formLine.at(i));
            const bool ofAKind = line.either == StatementFormLine::Either::Sign && !line.IsTotal();
            if (!EitherSign(table, formLine.at(i)) && !ofAKind)
                continue;
            lines[i].name = ReadStatementLineName(lines.at(i).name).canon;
            lines[i].amounts = {{-lines.at(i).amounts[0], -lines.at(i).amounts[1]}};
            flipped << i;
        }
        QVERIFY(!flipped.isEmpty());
        const StatementCheck check = CheckOf(table, lines);
        QVERIFY2(check.breaks.isEmpty(), qPrintable(Breaks(check)));
        QCOMPARE(check.form, table.name);
        for (int i = 0; i < lines.size(); ++i)
            QVERIFY2(check.signs.at(i) == (flipped.contains(i) ? -1 : 1), qPrintable(lines.at(i).name));
        const QString notes = check.notes.join(QLatin1Char('|'));
        for (const int i : flipped)
            QVERIFY2(notes.contains(QStringLiteral("“") + lines.at(i).name + QStringLiteral("”")),
                     qPrintable(lines.at(i).name + QStringLiteral(": ") + notes));
        QCOMPARE(check.impairmentSign, table.lossPrinted == QStringLiteral("positive") ? -1 : 1);
        break;
    }
    case Variant::FixedSignFlipped:
    case Variant::AddedWhereTakenOff:
    case Variant::LeftOutOfItsTotal:
        // A line whose sign the form fixes printed with the other sign, or
        // its total taking it the other way or leaving it out: a break naming
        // it, its difference twice the line's figure (once where left out),
        // never a reading of the line.
        for (int f = 0; f < table.lines.size(); ++f) {
            const int i = Find(formLine, f);
            if (!FixedSign(table, f) || i < 0)
                continue;
            Lines slipped = lines;
            if (variant == Variant::FixedSignFlipped) {
                slipped[i].name = ReadStatementLineName(lines.at(i).name).canon;
                slipped[i].amounts = {{-lines.at(i).amounts[0], -lines.at(i).amounts[1]}};
            } else {
                Figures other = figures;
                if (variant == Variant::AddedWhereTakenOff)
                    other.AddInstead(f);
                else
                    other.LeaveOut(f);
                QVector<int> printedLines;
                slipped = Print(table, other, &printedLines);
            }
            const StatementCheck check = CheckOf(table, slipped);
            const QString &name = slipped.at(i).name;
            const double figure = std::fabs(slipped.at(i).amounts[0]);
            const bool twice = variant != Variant::LeftOutOfItsTotal;
            const bool named = std::any_of(check.breaks.cbegin(), check.breaks.cend(), [&](const StatementIdentityBreak &found) {
                return (twice ? found.twice : found.once).contains(name)
                       && std::fabs(std::fabs(found.Difference()) - (twice ? 2 : 1) * figure) < 0.02;
            });
            QVERIFY2(named, qPrintable(name + QStringLiteral(": ") + Breaks(check)));
            QVERIFY2(check.signs.at(i) == 1, qPrintable(name));
            QVERIFY2(!check.notes.join(QString()).contains(QStringLiteral("“") + name + QStringLiteral("”")),
                     qPrintable(name + check.notes.join(QLatin1Char('|'))));
        }
        break;
    case Variant::WholeYuan:
    case Variant::Thousands:
    case Variant::TenThousands: {
        // Each figure rounded on its own to the print's unit: the totals hold
        // within their rounding, and a line 1,000 units off is a break.
        const PrintUnit unit = variant == Variant::WholeYuan ? PrintUnit{1.0, 0}
                               : variant == Variant::Thousands ? PrintUnit{1000.0, 0}
                                                               : PrintUnit{10000.0, 2};
        lines = Print(table, figures, &formLine, {}, unit);
        StatementCheck check = CheckOf(table, lines, {}, unit);
        QCOMPARE(check.form, table.name);
        QVERIFY2(check.breaks.isEmpty(), qPrintable(Breaks(check)));
        // No line read otherwise; where the print's few sums leave its
        // rounding open, a difference it could make is said.
        for (const QString &note : check.notes)
            QVERIFY2(note.endsWith(QStringLiteral("报表的其他合计不足以确定其金额是否经四舍五入，该差异未作为不符")), qPrintable(note));
        const int item = Find(formLine, FirstItem(table));
        lines[item].amounts[0] += 1000.0;
        check = CheckOf(table, lines, {}, unit);
        QVERIFY2(std::any_of(check.breaks.cbegin(), check.breaks.cend(),
                             [&](const StatementIdentityBreak &found) { return found.terms.contains(lines.at(item).name); }),
                 qPrintable(Breaks(check)));
        break;
    }
    case Variant::ExactInEachUnit:
        // Every total the sum of its printed lines, in each unit: the print
        // tolerates nothing, so an item one, two or three units off, its
        // lines printed either way with the other sign beside it or not, is a
        // break of that size naming it. A unit or two off one sum beside ties
        // is what rounding each figure on its own now and then leaves too,
        // where the sums are few or of few figures: a print is taken exact
        // with it where its file's other statements tie as well (given here
        // as they give it), three units on its own. Where the print has so few
        // sums that rounding each figure on its own could tie the rest by
        // chance (an income statement's eight totals a column, or fewer), a
        // few units off one of them may be rounding as well as a slip: there
        // it is ten.
        for (const PrintUnit &unit : EveryUnit()) {
            const double step = unit.yuan / std::pow(10.0, unit.places);
            const Figures exact(table, 2000u + unsigned(form), step);
            lines = Print(table, exact, &formLine, {}, unit);
            StatementCheck check = CheckOf(table, lines, {}, unit);
            QVERIFY2(check.breaks.isEmpty(), qPrintable(UnitName(unit) + Breaks(check)));
            const int item = Find(formLine, FirstItem(table));
            for (const bool flipped : {false, true}) {
                Lines printed = lines;
                for (int i = 0; i < printed.size() && flipped; ++i) {
                    if (EitherSign(table, formLine.at(i))) {
                        printed[i].name = ReadStatementLineName(printed.at(i).name).canon;
                        printed[i].amounts = {{-printed.at(i).amounts[0], -printed.at(i).amounts[1]}};
                    }
                }
                for (const int units : SumsOf(table) >= 20 ? QList<int>{1, 2, 3} : QList<int>{10}) {
                    Lines off = printed;
                    off[item].amounts[0] += units / std::pow(10.0, unit.places);
                    check = CheckOf(table, off, units < 3 ? QHash<QString, int>{{PrintRoundingWay(), 1}} : QHash<QString, int>(),
                                    unit);
                    const bool named = std::any_of(check.breaks.cbegin(), check.breaks.cend(), [&](const StatementIdentityBreak &found) {
                        return (found.line == off.at(item).name || found.terms.contains(off.at(item).name))
                               && std::fabs(std::fabs(found.Difference()) * std::pow(10.0, unit.places) - units) < 1e-6;
                    });
                    QVERIFY2(named, qPrintable(QStringLiteral("%1 %2 units%3: ").arg(UnitName(unit)).arg(units).arg(flipped ? " flipped" : "")
                                               + off.at(item).name + Breaks(check)));
                }
            }
        }
        break;
    case Variant::RoundedInEachUnit:
        // Each figure rounded on its own, its lines printed either way with
        // the other sign or not: every sum holds within the rounding the
        // print shows (the sums its open lines reach too), and an item off
        // by more than any rounding is a break.
        for (const PrintUnit &unit : EveryUnit()) {
            if (unit.yuan == 1.0 && unit.places == 2)
                continue;
            for (const bool flipped : {false, true}) {
                lines = Print(table, figures, &formLine, {}, unit);
                for (int i = 0; i < lines.size() && flipped; ++i) {
                    if (EitherSign(table, formLine.at(i))) {
                        lines[i].name = ReadStatementLineName(lines.at(i).name).canon;
                        lines[i].amounts = {{-lines.at(i).amounts[0], -lines.at(i).amounts[1]}};
                    }
                }
                StatementCheck check = CheckOf(table, lines, {}, unit);
                QVERIFY2(check.breaks.isEmpty(), qPrintable(UnitName(unit) + (flipped ? " flipped " : " ") + Breaks(check)));
                const int item = Find(formLine, FirstItem(table));
                lines[item].amounts[0] += 10.0 / std::pow(10.0, unit.places);
                check = CheckOf(table, lines, {}, unit);
                QVERIFY2(std::any_of(check.breaks.cbegin(), check.breaks.cend(),
                                     [&](const StatementIdentityBreak &found) { return found.terms.contains(lines.at(item).name); }),
                         qPrintable(UnitName(unit) + Breaks(check)));
            }
        }
        break;
    case Variant::AddedWhereTakenOffInEachUnit:
        // A line the form takes off added instead, in each unit, rounded or
        // exact, the lines printed either way bare (their reading open to the
        // sums): the break is figured as the sheet prints them, its difference
        // the line's figure twice (within the print's rounding), never what
        // some reading of them leaves.
        for (const PrintUnit &unit : EveryUnit()) {
            const double step = unit.yuan / std::pow(10.0, unit.places);
            for (const bool exact : {false, true}) {
                for (int f = 0; f < table.lines.size(); ++f) {
                    if (!FixedSign(table, f) || table.TermsOf(TotalTaking(table, f)).isEmpty())
                        continue;
                    bool subtracted = false;
                    for (const StatementFormTerm &term : table.TermsOf(TotalTaking(table, f)))
                        subtracted = subtracted || (term.key == table.lines.at(f).key && term.sign < 0);
                    if (!subtracted)
                        continue;
                    Figures other = exact ? Figures(table, 3000u + unsigned(form), step) : figures;
                    other.AddInstead(f);
                    QVector<int> printedLines;
                    Lines slipped = Print(table, other, &printedLines, {}, unit);
                    for (int i = 0; i < slipped.size(); ++i) {
                        if (EitherSign(table, printedLines.at(i)))
                            slipped[i].name = ReadStatementLineName(slipped.at(i).name).canon;
                    }
                    const int i = Find(printedLines, f);
                    if (i < 0)
                        continue;
                    const StatementCheck check = CheckOf(table, slipped, {}, unit);
                    const QString &name = slipped.at(i).name;
                    const double units = std::pow(10.0, unit.places);
                    const bool named = std::any_of(check.breaks.cbegin(), check.breaks.cend(), [&](const StatementIdentityBreak &found) {
                        const int c = found.column == QStringLiteral("上期金额") || found.column == QStringLiteral("期初余额") ? 1 : 0;
                        return found.terms.contains(name)
                               && std::fabs(std::fabs(found.Difference()) - 2 * std::fabs(slipped.at(i).amounts[c])) * units
                                      <= (exact ? 1e-6 : 3.0);
                    });
                    QVERIFY2(named, qPrintable(QStringLiteral("%1 %2 ").arg(UnitName(unit)).arg(exact ? "exact" : "rounded") + name
                                               + QStringLiteral(": ") + Breaks(check)));
                }
            }
        }
        break;
    case Variant::TwoKindsAlike: {
        // An impairment loss printed with the other sign beside a gain of the
        // same figures, every other line of the two kinds 0: the print holds
        // with either kind read otherwise, and the figures differ, so it is
        // ambiguous, said naming both, on every form; and neither reading is
        // noted as the print's.
        const int loss = KindLine(table, "impairment");
        const int gain = KindLine(table, "gains");
        for (int f = 0; f < table.lines.size(); ++f) {
            const QString &kind = table.lines.at(f).kind;
            if ((kind == QLatin1String("impairment") || kind == QLatin1String("gains")) && f != loss && f != gain)
                figures.Zero(f);
        }
        const double lossSign = table.lossPrinted == QStringLiteral("positive") ? 1.0 : -1.0;
        figures.Set(loss, lossSign * 1234.56, lossSign * 987.65);
        figures.Set(gain, 1234.56, 987.65);
        lines = Print(table, figures, &formLine);
        const int i = Find(formLine, loss);
        lines[i].name = ReadStatementLineName(lines.at(i).name).canon;
        lines[i].amounts = {{-lines.at(i).amounts[0], -lines.at(i).amounts[1]}};
        const int g = Find(formLine, gain);
        lines[g].name = ReadStatementLineName(lines.at(g).name).canon;
        const StatementCheck check = CheckOf(table, lines);
        const bool said = std::any_of(check.breaks.cbegin(), check.breaks.cend(), [&](const StatementIdentityBreak &found) {
            return found.ambiguous.contains(lines.at(i).name) && found.ambiguous.contains(lines.at(g).name)
                   && found.Text().contains(QStringLiteral("两种读取的金额不同，无法确定应按哪一种读取"));
        });
        QVERIFY2(said, qPrintable(Breaks(check) + QStringLiteral(" | ") + check.notes.join(QLatin1Char('|'))));
        for (const QString &note : check.notes)
            QVERIFY2(!note.contains(QStringLiteral("“") + lines.at(i).name + QStringLiteral("”"))
                         && !note.contains(QStringLiteral("“") + lines.at(g).name + QStringLiteral("”")),
                     qPrintable(note));
        break;
    }
    case Variant::ZeroLinesLeftOut:
    case Variant::BreakdownPartOff: {
        // Items at 0 left out, and of each breakdown all parts but its last.
        QSet<int> leftOut;
        for (int f = 0; f < table.lines.size(); ++f) {
            const StatementFormLine &line = table.lines.at(f);
            if (line.role == StatementFormLine::Role::Item && !line.IsTotal() && f % 3 == 0
                && line.key != QStringLiteral("未分配利润"))
                leftOut << f;
            for (const QList<StatementFormTerm> &parts : line.also) {
                for (int p = 0; p + 1 < parts.size(); ++p)
                    leftOut << table.Find(parts.at(p).key);
            }
        }
        for (const int f : leftOut)
            figures.Zero(f);
        lines = Print(table, figures, &formLine, leftOut);
        if (variant == Variant::ZeroLinesLeftOut) {
            const StatementCheck check = CheckOf(table, lines);
            QVERIFY2(check.breaks.isEmpty(), qPrintable(Breaks(check)));
            break;
        }
        int part = -1;
        int total = -1;
        for (int f = 0; f < table.lines.size() && part < 0; ++f) {
            if (!table.lines.at(f).also.isEmpty()) {
                part = Find(formLine, table.Find(table.lines.at(f).also.first().last().key));
                total = Find(formLine, f);
            }
        }
        QVERIFY(part >= 0);
        lines[part].amounts[0] += 86300.0;
        const StatementCheck check = CheckOf(table, lines);
        QCOMPARE(check.breaks.size(), 1);
        QCOMPARE(check.breaks.first().line, lines.at(total).name);
        QCOMPARE(check.breaks.first().Difference(), -86300.0);
        break;
    }
    case Variant::PartsAsItems:
    case Variant::PartsWithoutWords: {
        // Parts printed without 其中, their section's totals without them:
        // parts. Counted as items: a part companies also print as an item
        // of its own (应收利息) is read so, and said; any other is a break
        // naming it.
        QVector<int> open;
        QVector<int> fixed;
        for (int i = 0; i < lines.size(); ++i) {
            if (!PartOfAnItem(table, formLine.at(i)))
                continue;
            lines[i].name = ReadStatementLineName(lines.at(i).name).canon;
            const bool either = table.lines.at(formLine.at(i)).either == StatementFormLine::Either::Role;
            (either ? open : fixed) << i;
        }
        QVERIFY(!open.isEmpty() || !fixed.isEmpty());
        const Lines named = lines;
        const auto printed = [&](const Figures &with) {
            QVector<int> unused;
            Lines out = Print(table, with, &unused);
            for (int i = 0; i < out.size(); ++i)
                out[i].name = named.at(i).name;
            return out;
        };
        if (variant == Variant::PartsWithoutWords) {
            const StatementCheck check = CheckOf(table, printed(figures));
            QVERIFY2(check.breaks.isEmpty(), qPrintable(Breaks(check)));
            for (const int i : open + fixed)
                QVERIFY2(check.parts.at(i), qPrintable(lines.at(i).name));
            QVERIFY2(check.notes.isEmpty(), qPrintable(check.notes.join(QLatin1Char('|'))));
            break;
        }
        if (!open.isEmpty()) {
            Figures items = figures;
            for (const int i : open)
                items.CountAsItem(formLine.at(i));
            const StatementCheck check = CheckOf(table, printed(items));
            QVERIFY2(check.breaks.isEmpty(), qPrintable(Breaks(check)));
            const QString notes = check.notes.join(QLatin1Char('|'));
            for (const int i : open) {
                QVERIFY2(!check.parts.at(i), qPrintable(lines.at(i).name));
                const bool said = std::any_of(check.notes.cbegin(), check.notes.cend(), [&](const QString &note) {
                    return note.contains(QStringLiteral("“") + lines.at(i).name + QStringLiteral("”"))
                           && note.contains(QStringLiteral("已按单独项目计入"));
                });
                QVERIFY2(said, qPrintable(notes));
            }
        }
        for (const int i : fixed) {
            Figures items = figures;
            items.CountAsItem(formLine.at(i));
            const StatementCheck check = CheckOf(table, printed(items));
            const bool caught = std::any_of(check.breaks.cbegin(), check.breaks.cend(), [&](const StatementIdentityBreak &found) {
                return found.once.contains(lines.at(i).name);
            });
            QVERIFY2(caught, qPrintable(lines.at(i).name + QStringLiteral(": ") + Breaks(check)));
        }
        break;
    }
    case Variant::UnknownLineIn:
    case Variant::UnknownLineOut:
    case Variant::UnknownLineBesideAnError: {
        // 其他项目甲 after the form's first item, in its total or not: read
        // either way and said, and an item of the statement still.
        const int item = Find(formLine, FirstItem(table));
        const double amount = 3456.78;
        lines.insert(item + 1, {QStringLiteral("其他项目甲"), {{amount, 2345.67}}, {{true, true}}});
        if (variant != Variant::UnknownLineOut) {
            lines[item].amounts[0] -= amount;
            lines[item].amounts[1] -= 2345.67;
        }
        if (variant == Variant::UnknownLineBesideAnError)
            lines[item].amounts[0] += 1000.0;
        const StatementCheck check = CheckOf(table, lines);
        QCOMPARE(check.signs.at(item + 1), 1);
        QCOMPARE(check.parts.at(item + 1), false);
        if (variant == Variant::UnknownLineBesideAnError) {
            QVERIFY(!check.breaks.isEmpty());
            QCOMPARE(check.breaks.first().unknown, QStringList{"其他项目甲"});
            QCOMPARE(check.breaks.first().column, table.statement == QStringLiteral("资产负债表") ? QStringLiteral("期末余额") : QStringLiteral("本期金额"));
            QVERIFY(std::fabs(check.breaks.first().Difference() + 1000.0) < 0.005);
            QVERIFY2(check.breaks.first().Text().endsWith(
                         QStringLiteral("（其中“其他项目甲”不在所识别的报表格式中，计入与否均不相符）")),
                     qPrintable(check.breaks.first().Text()));
            QVERIFY(check.notes.isEmpty());
            break;
        }
        QVERIFY2(check.breaks.isEmpty(), qPrintable(Breaks(check)));
        QCOMPARE(check.notes.size(), 1);
        const QString expected = variant == Variant::UnknownLineIn
                                     ? table.statement + QStringLiteral("“其他项目甲”不在所识别的报表格式（") + table.name
                                           + QStringLiteral("）中，已按计入")
                                     : table.statement + QStringLiteral("“其他项目甲”未计入“");
        QVERIFY2(check.notes.first().startsWith(expected), qPrintable(check.notes.first()));
        break;
    }
    case Variant::UnknownLinesInARun: {
        // Three lines of the company's own after the form's first item, the
        // middle one outside the total: each read so, and said.
        const int item = Find(formLine, FirstItem(table));
        const QList<StatementLine> own{{QStringLiteral("自有项目甲"), {{1234.56, 234.5}}, {{true, true}}},
                                       {QStringLiteral("自有项目乙"), {{20.0, 15.0}}, {{true, true}}},
                                       {QStringLiteral("自有项目丙"), {{777.77, 88.8}}, {{true, true}}}};
        for (int k = 0; k < own.size(); ++k)
            lines.insert(item + 1 + k, own.at(k));
        for (const int k : {0, 2}) {
            for (int c = 0; c < 2; ++c)
                lines[item].amounts[c] -= own.at(k).amounts[c];
        }
        const StatementCheck check = CheckOf(table, lines);
        QVERIFY2(check.breaks.isEmpty(), qPrintable(Breaks(check)));
        const QString notes = check.notes.join(QLatin1Char('|'));
        QVERIFY2(notes.contains(QStringLiteral("“自有项目甲”、“自有项目丙”不在所识别的报表格式（")), qPrintable(notes));
        QVERIFY2(notes.contains(QStringLiteral("“自有项目乙”未计入“")), qPrintable(notes));
        for (int k = 0; k < own.size(); ++k)
            QVERIFY(!check.parts.at(item + 1 + k));
        break;
    }
    case Variant::TypedZeroTotal:
    case Variant::PendingTotal: {
        const int total = Find(formLine, FirstTotal(table));
        const double figure = lines.at(total).amounts[0];
        lines[total].amounts[0] = 0.0;
        if (variant == Variant::PendingTotal) {
            lines[total].held[0] = false;
            lines[total].pending[0] = true;
        }
        const StatementCheck check = CheckOf(table, lines);
        if (variant == Variant::TypedZeroTotal) {
            QVERIFY(!check.breaks.isEmpty());
            QCOMPARE(check.breaks.first().line, lines.at(total).name);
            QCOMPARE(check.breaks.first().read, 0.0);
            QVERIFY(std::fabs(check.breaks.first().expected - figure) < 0.005);
            break;
        }
        QVERIFY2(check.breaks.isEmpty(), qPrintable(Breaks(check)));
        QCOMPARE(check.derived.size(), 1);
        QCOMPARE(check.derived.first().line, total);
        QCOMPARE(check.derived.first().column, 0);
        QVERIFY(std::fabs(check.derived.first().figure - figure) < 0.005);
        QVERIFY(!check.derived.first().terms.isEmpty());
        break;
    }
    case Variant::PendingTotalsApart: {
        // A total and the one it equals both left to formulas without their
        // results, one side's item 86,300.00 off: the two figures their lines
        // give are checked against each other as printed ones are.
        int grand = -1;
        for (int f = 0; f < table.lines.size() && grand < 0; ++f) {
            if (!table.lines.at(f).equals.isEmpty())
                grand = f;
        }
        const int total = Find(formLine, grand);
        const int other = Find(formLine, table.Find(table.lines.at(grand).equals));
        for (const int line : {total, other}) {
            lines[line].amounts[0] = 0.0;
            lines[line].held[0] = false;
            lines[line].pending[0] = true;
        }
        // The first item and its total alike: the side adds up, the other does not.
        const int item = Find(formLine, FirstItem(table));
        lines[item].amounts[0] += 86300.0;
        lines[Find(formLine, TotalTaking(table, FirstItem(table)))].amounts[0] += 86300.0;
        const StatementCheck check = CheckOf(table, lines);
        const auto apart = std::find_if(check.breaks.cbegin(), check.breaks.cend(), [](const StatementIdentityBreak &found) {
            return found.readMade && found.expectedMade;
        });
        QVERIFY2(apart != check.breaks.cend(), qPrintable(Breaks(check)));
        QVERIFY(std::fabs(std::fabs(apart->Difference()) - 86300.0) < 0.005);
        QVERIFY2(apart->Text().contains(QStringLiteral("的公式未保存计算结果，按其各项目计算为")), qPrintable(apart->Text()));
        QCOMPARE(check.derived.size(), 2);
        break;
    }
    }
}

QTEST_GUILESS_MAIN(StatementFormCheckTest)
#include "statement_form_check_test.moc"
