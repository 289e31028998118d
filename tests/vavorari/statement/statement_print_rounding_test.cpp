#include "vavorari/statement/statement_form.h"
#include "vavorari/statement/statement_identity_check.h"
#include "vavorari/statement/statement_line_name.h"
#include "vavorari/statement/statement_print_evidence.h"
#include "vavorari/statement/statement_print_rounding.h"

#include <QtTest>

#include <cmath>
#include <random>

#include "statement_form_print.h"

// A print's own rounding, read off its sums: every form printed as a
// program rounding each figure on its own prints it (whole 元, 千元, 万元 to
// two and to four places), its lines printed either way with the other sign
// or not, over many companies' figures, is never refused for it; and a
// file's statements weighed together.

namespace {

using namespace statement_form_print;

// Companies whose figures each form is printed with.
constexpr int kCompanies = 100;

StatementCheck CheckOf(const StatementForm &form, const Lines &lines, PrintUnit unit)
{
    const StatementIdentityCheck check({}, {}, UnitStated(unit));
    return form.statement == QStringLiteral("资产负债表") ? check.CheckBalanceSheet(lines) : check.CheckIncomeStatement(lines);
}

StatementPrintEvidence Evidence(bool differences, bool oneFigure, double chance)
{
    StatementPrintEvidence evidence;
    evidence.decided = true;
    evidence.differences = differences;
    evidence.oneFigure = oneFigure;
    evidence.chance = chance;
    return evidence;
}

// A statement's sums as a print shows them, made at random: items, the
// totals of sections of them and a grand total of those; each figure in
// whole units of the print (two half-units each).
class RandomPrint
{
public:
    // round: figures whose printed last digit is never 0 (a round figure
    // is most likely one nothing was rounded off, and tells nothing).
    explicit RandomPrint(std::mt19937 &random, bool round = true)
    {
        const int sections = 2 + int(random() % 4);
        for (int k = 0; k < sections; ++k) {
            QVector<int> items;
            const int count = 2 + int(random() % 5);
            for (int i = 0; i < count; ++i) {
                items << m_cents.size();
                qint64 cents = std::uniform_int_distribution<int>(10000, 9999999)(random);
                while (!round && ((cents + 50) / 100) % 10 == 0)
                    cents += 100;
                m_cents << cents;
            }
            m_parts << items;
        }
        QVector<int> totals;
        for (const QVector<int> &items : m_parts) {
            qint64 total = 0;
            for (const int i : items)
                total += m_cents.at(i);
            totals << m_cents.size();
            m_cents << total;
        }
        m_parts << totals;
        qint64 grand = 0;
        for (const int t : totals)
            grand += m_cents.at(t);
        m_cents << grand;
    }

    // Printed in whole units of a hundred cents: each figure rounded on its
    // own, or (exact) the totals the sums of the printed lines.
    QVector<qint64> Printed(bool exact) const
    {
        QVector<qint64> units(m_cents.size());
        for (int f = 0; f < m_cents.size(); ++f)
            units[f] = (m_cents.at(f) + 50) / 100;
        if (exact) {
            for (int s = 0; s < m_parts.size(); ++s) {
                qint64 total = 0;
                for (const int f : m_parts.at(s))
                    total += units.at(f);
                units[Total(s)] = total;
            }
        }
        return units;
    }

    // The sums as the search takes them, of figures printed so.
    QVector<StatementPrintRounding::Sum> Sums(const QVector<qint64> &units) const
    {
        QVector<StatementPrintRounding::Sum> sums;
        for (int s = 0; s < m_parts.size(); ++s) {
            StatementPrintRounding::Sum sum;
            sum.sum.figure = 2 * units.at(Total(s));
            sum.figures << qMakePair(qint64(Total(s)), 1);
            for (const int f : m_parts.at(s)) {
                sum.sum.figure -= 2 * units.at(f);
                sum.figures << qMakePair(qint64(f), -1);
                sum.terms << 2 * units.at(f);
            }
            sum.printed = m_parts.at(s).size() + 1;
            sum.sum.tolerance = sum.printed;
            sums << sum;
        }
        return sums;
    }

    int Figures() const { return m_cents.size(); }

private:
    // A section's total follows its items; the grand total is the last.
    int Total(int s) const { return s + 1 < m_parts.size() ? m_cents.size() - m_parts.size() + s : m_cents.size() - 1; }

    QVector<qint64> m_cents;
    QVector<QVector<int>> m_parts;  // per sum: the figures it adds up
};

// The figures the sums' differences could be the slip of, tried figure by
// figure: each figure that, printed otherwise by one amount, ties every sum
// within its bound; of the sums within their bounds (*within), some off.
QVector<int> SlipsTried(const QVector<StatementPrintRounding::Sum> &sums, int figures, QVector<int> *within)
{
    within->clear();
    for (int s = 0; s < sums.size(); ++s) {
        if (std::llabs(sums.at(s).sum.figure) <= sums.at(s).sum.tolerance)
            *within << s;
    }
    QVector<int> slipped;
    for (int f = 0; f < figures; ++f) {
        qint64 by = 0;
        bool found = false;
        for (const int s : *within) {
            for (const auto &figure : sums.at(s).figures) {
                if (figure.first == f && sums.at(s).sum.figure != 0 && !found) {
                    by = -sums.at(s).sum.figure * figure.second;
                    found = true;
                }
            }
        }
        bool ties = found;
        for (const int s : *within) {
            qint64 residual = sums.at(s).sum.figure;
            for (const auto &figure : sums.at(s).figures) {
                if (figure.first == f)
                    residual += figure.second * by;
            }
            ties = ties && residual == 0;
        }
        if (ties)
            slipped << f;
    }
    return slipped;
}

// A sum's chance of tying in a rounded print, as the rounding weighs it.
double TieChanceOf(StatementPrintRounding::Sum sum)
{
    sum.sum.figure = 0;
    return StatementPrintRounding({}, {sum}).Evidence().chance;
}

// A sum of a print in 元 with cents: its total (figure 0 of ids) and its
// terms, each a figure of ids with its printed half-units, off by so many
// half-units; company: a line no form knows moves it.
StatementPrintRounding::Sum CentsSum(const QVector<qint64> &ids, const QVector<qint64> &terms, qint64 off, bool company)
{
    StatementPrintRounding::Sum sum;
    sum.sum.figure = off;
    sum.printed = ids.size();
    sum.sum.tolerance = sum.printed;
    sum.company = company;
    sum.figures << qMakePair(ids.first(), 1);
    for (int t = 1; t < ids.size(); ++t)
        sum.figures << qMakePair(ids.at(t), -1);
    sum.terms = terms;
    return sum;
}

} // namespace

Q_DECLARE_METATYPE(QList<StatementPrintEvidence>)

class StatementPrintRoundingTest : public QObject
{
    Q_OBJECT
private slots:
    void RoundedPrintsRead();
    void PrintRoundingOf_data();
    void PrintRoundingOf();
    void OneFigureAgainstEveryFigure();
    void ChanceOfTiesAgainstRoundedPrints();
    void CentsPrintsRead_data();
    void CentsPrintsRead();
};

// Rounding each figure on its own leaves a sum of many figures a few units
// off now and then, a sum the open lines reach more than the decided ones
// show, or one sum a unit off beside ties: none of it is a slip. Only where
// every other sum ties, which a rounded print does by a chance well under
// one in a hundred, is the unit off taken for one: so about one print in
// several thousand, never more than one in a thousand, and then a single
// sum one unit off.
void StatementPrintRoundingTest::RoundedPrintsRead()
{
    const QList<PrintUnit> units{{1.0, 0}, {1000.0, 2}, {10000.0, 2}, {10000.0, 4}};
    QStringList refused;
    int prints = 0;
    for (int f = 0; f < StatementForms().size(); ++f) {
        const StatementForm &table = StatementForms().at(f);
        for (int company = 0; company < kCompanies; ++company) {
            const Figures figures(table, 1000u + 100u * unsigned(company) + unsigned(f));
            for (const PrintUnit &unit : units) {
                for (const bool flipped : {false, true}) {
                    QVector<int> formLine;
                    Lines lines = Print(table, figures, &formLine, {}, unit);
                    for (int i = 0; i < lines.size() && flipped; ++i) {
                        if (EitherSign(table, formLine.at(i))) {
                            lines[i].name = ReadStatementLineName(lines.at(i).name).canon;
                            lines[i].amounts = {{-lines.at(i).amounts[0], -lines.at(i).amounts[1]}};
                        }
                    }
                    const StatementCheck check = CheckOf(table, lines, unit);
                    ++prints;
                    const bool oneUnit = check.breaks.size() == 1
                                         && std::fabs(std::fabs(check.breaks.first().Difference()) * std::pow(10.0, unit.places) - 1.0)
                                                < 1e-6;
                    QVERIFY2(check.breaks.isEmpty() || oneUnit, qPrintable(StatementIdentityCheck::Summary(check.breaks)));
                    if (!check.breaks.isEmpty())
                        refused << QStringLiteral("%1%2 #%3 %4/%5%6: ")
                                           .arg(table.name, table.statement)
                                           .arg(company)
                                           .arg(unit.yuan)
                                           .arg(unit.places)
                                           .arg(flipped ? " flipped" : "")
                                       + StatementIdentityCheck::Summary(check.breaks);
                }
            }
        }
    }
    QVERIFY2(refused.size() * 1000 <= prints,
             qPrintable(QStringLiteral("%1 of %2 refused: ").arg(refused.size()).arg(prints) + refused.join(QLatin1Char('\n'))));
}

void StatementPrintRoundingTest::PrintRoundingOf_data()
{
    QTest::addColumn<QList<StatementPrintEvidence>>("statements");
    QTest::addColumn<int>("rounding");
    const int exact = int(PrintRounding::Exact);
    const int rounded = int(PrintRounding::Rounded);
    const int undecided = int(PrintRounding::Undecided);
    QTest::newRow("nothing decided") << QList<StatementPrintEvidence>{StatementPrintEvidence()} << undecided;
    // Ties a rounded print makes by a chance of one in five tell nothing.
    QTest::newRow("every sum tied by chance") << QList<StatementPrintEvidence>{Evidence(false, true, 0.2)} << undecided;
    QTest::newRow("every sum tied past chance") << QList<StatementPrintEvidence>{Evidence(false, true, 1e-4)} << exact;
    // The file's statements weighed together: two whose ties alone are
    // chance, together are none.
    QTest::newRow("two statements tied, together past chance")
        << QList<StatementPrintEvidence>{Evidence(false, true, 0.02), Evidence(false, true, 0.02)} << exact;
    // One figure's slip beside ties rounding makes now and then: said;
    // beside a statement whose ties rounding would hardly make, a slip.
    QTest::newRow("one figure off, ties of chance") << QList<StatementPrintEvidence>{Evidence(true, true, 0.05)} << undecided;
    QTest::newRow("one figure off beside a tied statement")
        << QList<StatementPrintEvidence>{Evidence(true, true, 0.02), Evidence(false, true, 0.01)} << exact;
    // Two statements each off by a figure: two slips are less likely than
    // the print's rounding.
    QTest::newRow("one figure off beside another's")
        << QList<StatementPrintEvidence>{Evidence(true, true, 1e-3), Evidence(true, true, 1e-3)} << rounded;
    QTest::newRow("one figure off, ties past chance") << QList<StatementPrintEvidence>{Evidence(true, true, 1e-6)} << exact;
    // Differences no one figure makes are the print's rounding, whatever
    // its other statements tie.
    QTest::newRow("rounding beside a tied statement")
        << QList<StatementPrintEvidence>{Evidence(true, false, 1e-6), Evidence(false, true, 1e-6)} << rounded;
    QTest::newRow("a statement deciding nothing beside a tied one")
        << QList<StatementPrintEvidence>{StatementPrintEvidence(), Evidence(false, true, 1e-4)} << exact;
    // A print in 元 with cents: its own differences are slips, its ties weigh.
    StatementPrintEvidence books = Evidence(false, true, 1e-2);
    books.books = true;
    QTest::newRow("a rounded statement beside one in cents")
        << QList<StatementPrintEvidence>{books, Evidence(true, false, 0.5)} << rounded;
    QTest::newRow("one figure off beside ties in cents")
        << QList<StatementPrintEvidence>{books, Evidence(true, true, 0.05)} << exact;
}

void StatementPrintRoundingTest::PrintRoundingOf()
{
    QFETCH(QList<StatementPrintEvidence>, statements);
    QFETCH(int, rounding);
    QCOMPARE(int(::PrintRoundingOf(statements)), rounding);
}

// Random prints, exact, with one slip of a few units, with two, or rounded
// figure by figure: the differences are one figure's slip exactly where
// some figure printed otherwise ties every sum; a rounded print would leave
// them so by the chance of the other sums tying, of those figures the
// likeliest's; and such a print is exact where that is past chance.
void StatementPrintRoundingTest::OneFigureAgainstEveryFigure()
{
    std::mt19937 random(20250103);
    int slips = 0;
    int rounded = 0;
    for (int round = 0; round < 3000; ++round) {
        const RandomPrint print(random);
        const int kind = int(random() % 4);
        QVector<qint64> units = print.Printed(kind != 3);
        for (int slip = 0; slip < kind && kind < 3; ++slip)
            units[int(random() % print.Figures())] += 1 + qint64(random() % 3);
        const QVector<StatementPrintRounding::Sum> sums = print.Sums(units);
        const StatementPrintEvidence evidence = StatementPrintRounding({}, sums).Evidence();
        QVector<int> within;
        const QVector<int> slipped = SlipsTried(sums, print.Figures(), &within);
        const bool off = std::any_of(within.cbegin(), within.cend(), [&](int s) { return sums.at(s).sum.figure != 0; });
        const QByteArray where = QByteArray("round ") + QByteArray::number(round);
        QVERIFY2(evidence.differences == off, where);
        QVERIFY2(evidence.oneFigure == (!off || !slipped.isEmpty()), where);
        if (!off)
            continue;
        if (slipped.isEmpty()) {
            QVERIFY2(evidence.own == PrintRounding::Rounded, where);
            ++rounded;
            continue;
        }
        double chance = 0.0;
        for (const int f : slipped) {
            double others = 1.0;
            for (const int s : within) {
                const bool holds = std::any_of(sums.at(s).figures.cbegin(), sums.at(s).figures.cend(),
                                               [f](const QPair<qint64, int> &figure) { return figure.first == f; });
                others *= holds ? 1.0 : TieChanceOf(sums.at(s));
            }
            chance = std::max(chance, others);
        }
        QVERIFY2(std::fabs(evidence.chance - chance) <= 1e-12 * chance, where);
        QVERIFY2(evidence.own == (chance < kExactByChance ? PrintRounding::Exact : PrintRounding::Undecided), where);
        ++slips;
    }
    // Both cases seen.
    QVERIFY(slips > 0 && rounded > 0);
}

// The chance that a rounded print ties its sums, against rounded prints:
// of many statements printed each figure on its own from random cents, the
// prints that tie every sum are about as many as their chances add up to.
void StatementPrintRoundingTest::ChanceOfTiesAgainstRoundedPrints()
{
    std::mt19937 random(20250104);
    double expected = 0.0;
    int tied = 0;
    for (int p = 0; p < 20000; ++p) {
        const RandomPrint print(random, false);
        QVector<StatementPrintRounding::Sum> sums = print.Sums(print.Printed(false));
        bool all = true;
        for (StatementPrintRounding::Sum &sum : sums) {
            all = all && sum.sum.figure == 0;
            sum.sum.figure = 0;  // its chance of tying, whatever it shows
        }
        tied += all ? 1 : 0;
        expected += StatementPrintRounding({}, sums).Evidence().chance;
    }
    QVERIFY2(std::fabs(tied - expected) <= 0.05 * expected,
             qPrintable(QStringLiteral("%1 tied, %2 expected").arg(tied).arg(expected)));
}

// A print in 元 with cents is exact by its books: a cent off is a slip, in
// a company's total too. But a column whose every figure was rounded on its
// own (a month's column of a year's divided) leaves cents off in sums no
// one figure is in; where a company's total is one of them its decided sums
// alone look like one slip, and the print is still a rounded one, for its
// file too, so that its own rounding is neither said nor accused.
void StatementPrintRoundingTest::CentsPrintsRead_data()
{
    QTest::addColumn<bool>("company");  // 营业利润's sum moved by a company's line
    QTest::addColumn<qint64>("operating");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("net");
    QTest::addColumn<int>("rounding");
    const int exact = int(PrintRounding::Exact);
    const int rounded = int(PrintRounding::Rounded);
    QTest::newRow("every sum ties") << false << qint64(0) << qint64(0) << qint64(0) << exact;
    QTest::newRow("营业利润 a cent low") << false << qint64(-2) << qint64(2) << qint64(0) << exact;
    QTest::newRow("a company's 营业利润 a cent low") << true << qint64(-2) << qint64(2) << qint64(0) << exact;
    QTest::newRow("净利润 a cent low") << true << qint64(0) << qint64(0) << qint64(-2) << exact;
    QTest::newRow("a month's column divided") << false << qint64(-2) << qint64(0) << qint64(-2) << rounded;
    QTest::newRow("a month's column divided, a company's 营业利润") << true << qint64(-2) << qint64(0) << qint64(-2) << rounded;
}

void StatementPrintRoundingTest::CentsPrintsRead()
{
    QFETCH(bool, company);
    QFETCH(qint64, operating);
    QFETCH(qint64, total);
    QFETCH(qint64, net);
    QFETCH(int, rounding);
    // 营业利润 (0) of five lines, 利润总额 (6) of it and two more, 净利润 (9)
    // of 利润总额 and the tax (10); figures in half-units of a cent.
    const QVector<StatementPrintRounding::Sum> sums{
        CentsSum({0, 1, 2, 3, 4, 5}, {35133334, 24970002, 21080, 286666, 403002}, operating, company),
        CentsSum({6, 0, 7, 8}, {2845866, 133334, 41666}, total, false),
        CentsSum({9, 6, 10}, {2937534, 146878}, net, false)};
    const StatementPrintRounding read({}, sums, StatementPrintRounding::Given::Unsaid, true);
    QCOMPARE(int(read.Rounding()), rounding);
    const bool tolerant = rounding == int(PrintRounding::Rounded);
    for (int s = 0; s < sums.size(); ++s)
        QCOMPARE(read.Tolerance(s) >= std::llabs(sums.at(s).sum.figure) && read.Tolerance(s) > 0, tolerant);
    // Beside a balance sheet in cents whose sums tie, the file reads alike.
    StatementPrintEvidence balance;
    balance.decided = balance.books = true;
    balance.chance = 1e-6;
    QCOMPARE(int(::PrintRoundingOf({balance, read.Evidence()})), rounding);
}

QTEST_GUILESS_MAIN(StatementPrintRoundingTest)
#include "statement_print_rounding_test.moc"
