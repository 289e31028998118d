#include "vavorari/statement/statement_form.h"
#include "vavorari/statement/statement_identity_check.h"
#include "vavorari/statement/statement_line_name.h"
#include "vavorari/statement/statement_print_evidence.h"

#include <QtTest>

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

StatementCheck CheckOf(const StatementForm &form, const Lines &lines)
{
    return form.statement == QStringLiteral("资产负债表") ? StatementIdentityCheck().CheckBalanceSheet(lines)
                                                         : StatementIdentityCheck().CheckIncomeStatement(lines);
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
    void PrintExact_data();
    void PrintExact();
};

// Rounding each figure on its own leaves a sum of many figures a few units
// off now and then, a sum the open lines reach more than the decided ones
// show, or one sum a unit off beside many ties: none of it is a slip.
void StatementPrintRoundingTest::RoundedPrintsRead()
{
    const QList<PrintUnit> units{{1.0, 0}, {1000.0, 2}, {10000.0, 2}, {10000.0, 4}};
    QStringList refused;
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
                    const StatementCheck check = CheckOf(table, lines);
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
    QVERIFY2(refused.isEmpty(), qPrintable(QString::number(refused.size()) + QStringLiteral(" refused: ") + refused.value(0)));
}

void StatementPrintRoundingTest::PrintExact_data()
{
    QTest::addColumn<QList<StatementPrintEvidence>>("statements");
    QTest::addColumn<int>("exact");
    QTest::newRow("nothing decided") << QList<StatementPrintEvidence>{StatementPrintEvidence()} << -1;
    QTest::newRow("every sum tied") << QList<StatementPrintEvidence>{Evidence(false, true, 0.2)} << 1;
    // One figure's slip beside ties rounding makes now and then, alone;
    // beside a statement whose ties rounding would hardly make, a slip.
    QTest::newRow("one figure off, ties of chance") << QList<StatementPrintEvidence>{Evidence(true, true, 1e-3)} << 0;
    QTest::newRow("one figure off beside a tied statement")
        << QList<StatementPrintEvidence>{Evidence(true, true, 1e-3), Evidence(false, true, 1e-3)} << 1;
    QTest::newRow("one figure off beside another's")
        << QList<StatementPrintEvidence>{Evidence(true, true, 1e-3), Evidence(true, true, 1e-3)} << 1;
    QTest::newRow("one figure off, ties past chance") << QList<StatementPrintEvidence>{Evidence(true, true, 1e-6)} << 1;
    // Differences no one figure makes are the print's rounding, whatever
    // its other statements tie.
    QTest::newRow("rounding beside a tied statement")
        << QList<StatementPrintEvidence>{Evidence(true, false, 1e-6), Evidence(false, true, 1e-6)} << 0;
    QTest::newRow("a statement deciding nothing beside a tied one")
        << QList<StatementPrintEvidence>{StatementPrintEvidence(), Evidence(false, true, 0.3)} << 1;
}

void StatementPrintRoundingTest::PrintExact()
{
    QFETCH(QList<StatementPrintEvidence>, statements);
    QFETCH(int, exact);
    QCOMPARE(::PrintExact(statements), exact);
}

QTEST_GUILESS_MAIN(StatementPrintRoundingTest)
#include "statement_print_rounding_test.moc"
