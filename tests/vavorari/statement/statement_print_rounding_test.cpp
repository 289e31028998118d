#include "vavorari/statement/statement_form.h"
#include "vavorari/statement/statement_identity_check.h"
#include "vavorari/statement/statement_line_name.h"
#include "vavorari/statement/statement_print_evidence.h"

#include <QtTest>

#include <cmath>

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

} // namespace

Q_DECLARE_METATYPE(QList<StatementPrintEvidence>)

class StatementPrintRoundingTest : public QObject
{
    Q_OBJECT
private slots:
    void RoundedPrintsRead();
    void PrintRoundingOf_data();
    void PrintRoundingOf();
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

QTEST_GUILESS_MAIN(StatementPrintRoundingTest)
#include "statement_print_rounding_test.moc"
