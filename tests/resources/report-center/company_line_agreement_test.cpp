// Company lines made at random from their parts (company_lines.py), in one
// cell or over a row's cells: the statement import and the report centre's
// batch script (run as the report centre runs it) each take the company the
// line names, so that the two agree on every line. A failing run prints its
// seed; QRX_COMPANY_LINES_SEED repeats it.
#include "tests/resources/report-center/batch_fixtures.h"
#include "vavorari/import/workbook_sheet.h"
#include "vavorari/statement_import/statement_header_text.h"
#include "vavorari/statement_import/statement_import.h"
#include "vavorari/statement_import/statement_issuer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Used for the request to the generator, the check of what came back and the failure message, so
// the three agree.
constexpr int kLines = 4000;

QString WithoutSpaces(QString text)
{
    return text.remove(StatementWhiteSpace());
}

// The import's company of one row: the extractions' issuer rule, and the
// name the pairing compares (no brackets, lower case).
QString ImportedIssuer(const QStringList &cells)
{
    // Every cell is added under the same row number, in column order, as parts of one line. With
    // no issuer found the result is empty, which the test reports as a mismatch for any named
    // company.
    StatementIssuer issuer;
    for (const QString &cell : cells)
        issuer.Add(0, cell);
    return issuer.Found() ? issuer.Name() : QString();
}

QString PairingName(const QStringList &cells)
{
    // Builds a sheet of one row, as wide as the list, because the pairing reads a sheet and not
    // loose texts.
    WorkbookSheet sheet(QStringLiteral("s"), 1, cells.size());
    for (int column = 0; column < cells.size(); ++column) {
        WorkbookCell cell;
        cell.type = WorkbookCell::Text;
        cell.text = cells.at(column);
        sheet.SetCell(0, column, cell);
    }
    return DetectStatementCompany(sheet);
}

}   // namespace

class CompanyLineAgreementTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void BothReadersTakeTheCompany_data();
    void BothReadersTakeTheCompany();

private:
    QTemporaryDir m_dir;
    QString m_runtime;
    QString m_script;
};

// The runtime and the script are prepared once; both data rows use them.
void CompanyLineAgreementTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_runtime = m_dir.filePath(QStringLiteral("runtime-root"));
    const QString laid = LayOutReportRuntime(m_runtime);
    QVERIFY2(laid.isEmpty(), qPrintable(laid));
    m_script = ExtractBatchScript(m_dir.path(), QStringLiteral("batch.py"));
    QVERIFY(!m_script.isEmpty());
}

void CompanyLineAgreementTest::BothReadersTakeTheCompany_data()
{
    QTest::addColumn<bool>("cellsOfARow");
    QTest::newRow("a line in one cell") << false;
    QTest::newRow("a line over a row's cells") << true;
}

// Python makes the lines and reads them with the script in a single run, then this side reads the
// same cells with the import's two readers and compares all three with the company each line was
// made from.
void CompanyLineAgreementTest::BothReadersTakeTheCompany()
{
    QFETCH(bool, cellsOfARow);
    const QByteArray fixed = qgetenv("QRX_COMPANY_LINES_SEED");
    // toUInt() gives 0 for text that is not a number or does not fit 32 bits, so such a setting
    // runs with seed 0.
    const quint32 seed = fixed.isEmpty() ? QRandomGenerator::global()->generate() : fixed.toUInt();
    // Runs after kLoadBatchScript, which has to provide batch, importlib, json and sys. A line in
    // one cell is wrapped in a list, so both modes give the same shape. The cells "A" and "B"
    // reach heading_companies as {0: [(0, "A"), (1, "B")]}.
    const char *program =
        "spec = importlib.util.spec_from_file_location('company_lines', sys.argv[2])\n"
        "generator = importlib.util.module_from_spec(spec)\n"
        "spec.loader.exec_module(generator)\n"
        "made = generator.generate_rows if sys.argv[5] == 'rows' else generator.generate\n"
        "lines = [(cells if isinstance(cells, list) else [cells], company)\n"
        "         for cells, company in made(int(sys.argv[3]), int(sys.argv[4]))]\n"
        "print(json.dumps([[cells, company,\n"
        "                   batch.heading_companies({0: list(enumerate(cells))}, [0], True)]\n"
        "                  for cells, company in lines], ensure_ascii=False))\n";
    QString error;
    // The order of these arguments is fixed by the program's sys.argv: the generator's path is 2,
    // the seed 3, the count 4 and the mode 5.
    const QByteArray out =
        RunInRuntime(m_runtime, QString::fromUtf8(kLoadBatchScript) + QString::fromUtf8(program),
                     {m_script, QStringLiteral(QRX_SOURCE_ROOT "/tests/resources/report-center/company_lines.py"),
                      QString::number(seed), QString::number(kLines),
                      cellsOfARow ? QStringLiteral("rows") : QStringLiteral("line")},
                     &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Output that is not valid JSON becomes an empty array, which the count check then catches.
    const QJsonArray rows = QJsonDocument::fromJson(out).array();
    QCOMPARE(rows.size(), kLines);

    static const QRegularExpression brackets(QStringLiteral("[()（）]"));
    // Mismatches are gathered over the whole run, so the failure can give their total.
    QStringList faults;
    for (const QJsonValue &value : rows) {
        const QJsonArray row = value.toArray();
        QStringList cells;
        for (const QJsonValue &cell : row.at(0).toArray())
            cells << cell.toString();
        const QString line = cells.join(QStringLiteral(" | "));
        const QString company = row.at(1).toString();
        const QJsonArray batch = row.at(2).toArray();
        // No name or several become a text such as "(2 names)", which counts as a mismatch and
        // shows in the message.
        const QString batchName = batch.size() == 1 ? batch.at(0).toString() : QStringLiteral("(%1 names)").arg(batch.size());
        const QString imported = ImportedIssuer(cells);
        const QString paired = PairingName(cells);
        // The pairing's form of a name: "Ab (C) Ltd." is compared as "abcltd.", while the import's
        // issuer keeps its brackets and capitals.
        const QString comparable = WithoutSpaces(company).remove(brackets).toLower();
        // The script keeps a name's own spaces (Co., Ltd.), the import none.
        if (batchName != company || imported != WithoutSpaces(company) || paired != comparable)
            faults << QStringLiteral("\"%1\": script \"%2\", import \"%3\", pairing \"%4\", for \"%5\"")
                          .arg(line, batchName, imported, paired, company);
    }
    // The message prints the seed to repeat the run with and at most 25 of the mismatches.
    if (!faults.isEmpty())
        QFAIL(qPrintable(QStringLiteral("seed %1: %2 of %3 lines read otherwise:\n")
                             .arg(seed)
                             .arg(faults.size())
                             .arg(kLines)
                         + faults.mid(0, 25).join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(CompanyLineAgreementTest)
#include "company_line_agreement_test.moc"
