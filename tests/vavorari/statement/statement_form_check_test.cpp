#include "vavorari/statement/statement_form.h"
#include "vavorari/statement/statement_identity_check.h"
#include "vavorari/statement/statement_line_name.h"

#include <QtTest>

#include "statement_form_print.h"

// Every form of the table printed as companies print it, with figures its
// own totals keep: as the form prints it, each line off by 1,000.00, the
// signs the words leave open either way, zero lines left out, parts printed
// as items, old spellings, a line no form knows beside it, a total typed 0
// or left to be calculated.

namespace {

using namespace statement_form_print;

enum class Variant {
    AsPrinted,
    OldSpellings,
    EachLineOff,
    SignsEitherWay,
    ZeroLinesLeftOut,
    BreakdownPartOff,
    PartsAsItems,
    PartsWithoutWords,
    UnknownLineIn,
    UnknownLineOut,
    UnknownLineBesideAnError,
    TypedZeroTotal,
    PendingTotal,
};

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

QString Breaks(const StatementCheck &check)
{
    return StatementIdentityCheck::Summary(check.breaks);
}

StatementCheck CheckOf(const StatementForm &form, const Lines &lines)
{
    return form.statement == QStringLiteral("资产负债表") ? StatementIdentityCheck().CheckBalanceSheet(lines)
                                                         : StatementIdentityCheck().CheckIncomeStatement(lines);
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
        {"zero lines left out", Variant::ZeroLinesLeftOut},
        {"a breakdown's part off", Variant::BreakdownPartOff},
        {"parts printed as items", Variant::PartsAsItems},
        {"parts without 其中", Variant::PartsWithoutWords},
        {"an unknown line in its total", Variant::UnknownLineIn},
        {"an unknown line in no total", Variant::UnknownLineOut},
        {"an unknown line beside an error", Variant::UnknownLineBesideAnError},
        {"a total typed 0", Variant::TypedZeroTotal},
        {"a total left to be calculated", Variant::PendingTotal},
    };
    const QVector<StatementForm> &forms = StatementForms();
    for (int f = 0; f < forms.size(); ++f) {
        const StatementForm &form = forms.at(f);
        bool worded = false;
        bool partOfAnItem = false;
        bool breakdown = false;
        for (int l = 0; l < form.lines.size(); ++l) {
            worded = worded || SignWorded(form, l);
            partOfAnItem = partOfAnItem || PartOfAnItem(form, l);
            breakdown = breakdown || !form.lines.at(l).also.isEmpty();
        }
        for (const auto &variant : variants) {
            // Only the variants a form can be printed in.
            if ((variant.second == Variant::SignsEitherWay && !worded) || (variant.second == Variant::BreakdownPartOff && !breakdown)
                || ((variant.second == Variant::PartsAsItems || variant.second == Variant::PartsWithoutWords) && !partOfAnItem))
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
            if (!named) { for (int k=0;k<off.size();++k) qDebug() << off.at(k).name << off.at(k).amounts[0] << off.at(k).amounts[1] << check.signs.at(k) << check.parts.at(k); }
            QVERIFY2(named, qPrintable(lines.at(i).name + QStringLiteral(": ") + Breaks(check)));
        }
        break;
    case Variant::SignsEitherWay: {
        // Printed without its words and with the other sign, a line the
        // words left open is read by the totals.
        QVector<int> flipped;
        for (int i = 0; i < lines.size(); ++i) {
            if (!SignWorded(table, formLine.at(i)))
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
        QCOMPARE(check.impairmentSign, table.lossPrinted == QStringLiteral("positive") ? -1 : 1);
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
        // Parts printed without 其中, their section's totals with them as
        // items, or without them.
        QVector<int> open;
        for (int i = 0; i < lines.size(); ++i) {
            if (!PartOfAnItem(table, formLine.at(i)))
                continue;
            lines[i].name = ReadStatementLineName(lines.at(i).name).canon;
            open << i;
            if (variant == Variant::PartsAsItems)
                figures.CountAsItem(formLine.at(i));
        }
        QVERIFY(!open.isEmpty());
        const Lines named = lines;
        lines = Print(table, figures, &formLine);
        for (int i = 0; i < lines.size(); ++i)
            lines[i].name = named.at(i).name;
        const StatementCheck check = CheckOf(table, lines);
        QVERIFY2(check.breaks.isEmpty(), qPrintable(Breaks(check)));
        for (const int i : open)
            QVERIFY2(check.parts.at(i) == (variant == Variant::PartsWithoutWords), qPrintable(lines.at(i).name));
        break;
    }
    case Variant::UnknownLineIn:
    case Variant::UnknownLineOut:
    case Variant::UnknownLineBesideAnError: {
        // 其他项目甲 after the form's first item, in its total or not.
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
        // The opening column, which holds with it, shows it in its total.
        QCOMPARE(check.signs.at(item + 1), variant == Variant::UnknownLineOut ? 0 : 1);
        QCOMPARE(check.parts.at(item + 1), variant == Variant::UnknownLineOut);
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
        QCOMPARE(check.notes.size(), variant == Variant::UnknownLineIn ? 1 : 0);
        if (variant == Variant::UnknownLineIn) {
            QVERIFY2(check.notes.first().startsWith(table.statement + QStringLiteral("“其他项目甲”不在所识别的报表格式（")
                                                    + table.name + QStringLiteral("）中，已按计入")),
                     qPrintable(check.notes.first()));
        }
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
    }
}

QTEST_GUILESS_MAIN(StatementFormCheckTest)
#include "statement_form_check_test.moc"
