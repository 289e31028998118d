/*
 * Runs the complete report generation for one set of statements and checks that the presentation
 * it leaves on disk comes from the native builders. The generation call names no template folder,
 * so initTestCase puts generated templates beside the test program, and cleanupTestCase removes
 * them if the folder was not there before. The test finds the deck in the folder the call reports
 * and reads its pages.
 */
#include "reports/native/sections/native_deck_install.h"

#include "reports/orchestration/vavorari_report_generation.h"
#include "tests/reports/native/sections/deck_statements.h"
#include "tests/reports/pptx/package_reader.h"
#include "tests/support/outside_program.h"
#include "textengine/taxrisk/tax_risk_texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

class NativeRouteTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        m_templates = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("resources/ppt"));
        // Has to be asked before the generator runs; afterwards the folder exists in either case,
        // and cleanup could delete templates that were there before the test.
        m_made = !QDir(m_templates).exists();
        QProcess generator;
        generator.start(PackageReader::Python(), {QStringLiteral(QRX_SOURCE_ROOT "/tools/make_ppt_templates.py"),
                                                  m_work.filePath(QStringLiteral("scripted")), m_templates});
        QVERIFY(WaitForOutsideProgram(generator));
        QVERIFY2(generator.exitCode() == 0, generator.readAllStandardError().constData());
        InstallNativeTaxDeckBuilders();
    }
    void cleanupTestCase()
    {
        if (m_made)
            QDir(m_templates).removeRecursively();
    }

    void writesTheTaxDeck()
    {
        const FinancialStatementSet statements = DeckStatements();
        TaxRiskScore score;
        QVERIFY(TaxRiskTexts::EvaluateTaxHealth(statements, score, 1, 1, 2, 0));
        QString folder;
        QString error;
        const QString root = m_work.filePath(QStringLiteral("reports"));
        // folder is an output: the generation creates a place under root and reports it here. The
        // style is given by name, unlike the numeric index the builders take.
        QVERIFY2(GenerateVavorariReports(statements, FinancialRuleResults(), score, QString(), folder, error, root, 1, 0,
                                         0, 1, 2, 0, QString(), QStringLiteral("green"),
                                         ReportSelection {false, true, false, true}),
                 qPrintable(error));
        // The deck's file name is chosen by the generation, so it is searched for by its ending.
        // hasNext is checked first, because next has nothing to return when no deck was written.
        QDirIterator decks(folder, {QStringLiteral("*.pptx")}, QDir::Files);
        QVERIFY(decks.hasNext());
        const QString deck = decks.next();
        QStringList pages;
        QVERIFY2(PackageReader::ImpressPageTexts(deck, m_work.path(), &pages, &error), qPrintable(error));
        QVERIFY2(pages.size() > 20, qPrintable(QString::number(pages.size())));
        const QString cover = QString(pages.first()).remove(QRegularExpression(QStringLiteral("\\s")));
        QVERIFY2(cover.contains(QStringLiteral("杭州市青禾<贸易>&\"科技\"有限公司")), qPrintable(cover));
        QVERIFY(cover.contains(QStringLiteral("汇报人：***")));
        QVERIFY(pages.join(QString()).contains(QString::number(score.overallScore) + QStringLiteral("分")));
    }

private:
    QTemporaryDir m_work;
    QString m_templates;
    // False until initTestCase has looked, so a setup that stops earlier leads to no removal.
    bool m_made = false;
};

QTEST_MAIN(NativeRouteTest)
#include "native_route_test.moc"
