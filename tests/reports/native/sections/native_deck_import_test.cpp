/*
 * Takes two generated workbooks through the importer, the tax scoring, the deck builder and the
 * presentation writer, then reads the finished deck back as page texts. initTestCase first makes
 * the templates and the workbooks with scripts and installs the builders, so both data rows share
 * one tree. Each row writes to its own folder and compares the page count, the cover and the
 * next-to-last page with what the import and the builder returned.
 */
#include "reports/native/sections/native_deck_install.h"

#include "reports/orchestration/native_tax_presentation.h"
#include "tests/reports/pptx/package_reader.h"
#include "tests/support/outside_program.h"
#include "tests/support/test_install_tree.h"
#include "textengine/taxrisk/tax_risk_texts.h"
#include "vavorari/import/business_workbook_reader.h"
#include "vavorari/statement_import/statement_import.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

const QString kCompany = QStringLiteral("杭州\"青'禾\\{贸}易<&>有限公司");

// Runs one script with the folders as its arguments and waits for it to end. Standard error is
// merged into standard output, so after a failure error holds whatever the script printed; after a
// success it is left as it was.
bool RunScript(const QString &script, const QStringList &folders, QString *error)
{
    QProcess python;
    python.setProcessChannelMode(QProcess::MergedChannels);
    python.start(PackageReader::Python(), QStringList {script} + folders);
    if (!WaitForOutsideProgram(python) || python.exitCode() != 0) {
        *error = QString::fromUtf8(python.readAll());
        return false;
    }
    return true;
}

// The cover and the expected name both go through this, because text read from the finished pages
// can hold blanks that the source does not have.
QString WithoutBlanks(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

}   // namespace

class NativeDeckImportTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_tree.IsValid());
        m_tree.UseOwnLocalAppData();
        m_tree.Environment().Set("QRX_SHEETLYNX_PATH", BuiltProgramPath(QStringLiteral("sheetlynx")).toUtf8());
        QString error;
        QVERIFY2(RunScript(QStringLiteral(QRX_SOURCE_ROOT "/tools/make_ppt_templates.py"),
                           {m_tree.Path("scripted"), m_tree.Path("templates")}, &error),
                 qPrintable(error));
        QVERIFY2(RunScript(QStringLiteral(QRX_TEST_SOURCE_DIR "/make_deck_statements.py"), {m_tree.Path("fixtures")},
                           &error),
                 qPrintable(error));
        InstallNativeTaxDeckBuilders();
    }

    void importedStatements_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("cumulative");
        QTest::addColumn<QString>("revenue");
        // 5,000,000 yuan and 500 ten-thousand yuan are the same amount, 500 x 10,000, so the two
        // rows tell a deck that keeps the sheet's own unit from one that converts it.
        QTest::newRow("monthly yuan, one balance date") << "monthly.xlsx" << 8 << true << "5,000,000.00";
        QTest::newRow("annual ten-thousand yuan") << "annual.xlsx" << 10 << false << "500.00";
    }
    void importedStatements()
    {
        QFETCH(QString, file);
        QFETCH(int, style);
        QFETCH(bool, cumulative);
        QFETCH(QString, revenue);
        BusinessWorkbookReader reader;
        QList<FinancialStatementSet> sets;
        QString error;
        QVERIFY2(ImportFinancialStatements({m_tree.Path(QStringLiteral("fixtures/") + file)}, &sets, &error, &reader),
                 qPrintable(error));
        QCOMPARE(sets.size(), 1);
        const FinancialStatementSet &statements = sets.first();
        QCOMPARE(statements.companyName, kCompany);
        QCOMPARE(statements.figures.comparisonCumulative, cumulative);

        TaxRiskScore score;
        // The same 1, 1, 2 go into the options below, so that the score and the pages are built
        // for one set of choices.
        QVERIFY(TaxRiskTexts::EvaluateTaxHealth(statements, score, 1, 1, 2, 0));
        NativePresentationOptions options;
        options.industryIndex = 1;
        options.taxpayerTypeIndex = 1;
        options.enterpriseSizeIndex = 2;
        options.styleIndex = style;
        NativeTemplateEdits edits;
        QVERIFY2(BuildNativeTaxDeck(statements, score, options, edits, error), qPrintable(error));
        const QString work = m_tree.AddFolder(QStringLiteral("out/") + file);
        const QString pptx = QDir(work).filePath(QStringLiteral("deck.pptx"));
        QVERIFY2(WriteNativePresentation(m_tree.Path("templates"), pptx, true, style, edits, error), qPrintable(error));

        QStringList pages;
        QVERIFY2(PackageReader::ImpressPageTexts(pptx, work, &pages, &error), qPrintable(error));
        // A set, since a page listed twice in deletedPages still leaves the deck only once.
        QSet<int> deleted;
        for (const int page : edits.deletedPages)
            deleted.insert(page);
        // The 106 template pages less the deleted ones plus the copies: 80 deleted and 3 copies
        // would give 29 pages.
        QCOMPARE(pages.size(), 106 - deleted.size() + edits.continuations.size());
        // Every section has something to show in these statements.
        QVERIFY2(pages.size() >= 20, qPrintable(QString::number(pages.size())));
        const QString cover = WithoutBlanks(pages.first());
        QVERIFY2(cover.contains(WithoutBlanks(kCompany)), qPrintable(cover));
        QVERIFY(cover.contains(QStringLiteral("税务风险评估报告")));
        // This is a key that the conclusion's last paragraph replaces, so finding it means a kept
        // page was left unfilled.
        QVERIFY(!pages.join(QString()).contains(QStringLiteral("suggest")));
        // Counted from the end, as deletions and copies shift the number of each page behind them.
        QVERIFY2(pages.at(pages.size() - 2).contains(revenue), qPrintable(pages.at(pages.size() - 2)));
        QVERIFY(WithoutBlanks(pages.at(pages.size() - 2)).contains(QStringLiteral("单位：") + statements.figures.unit));
    }

private:
    TestInstallTree m_tree;
};

QTEST_MAIN(NativeDeckImportTest)
#include "native_deck_import_test.moc"
