/*
 * Takes statement files named in the environment through validation, review and four exports, and
 * leaves a text summary and the reports in a folder for reading. FY_FILES holds the paths joined
 * by "+", FY_OUT the target folder; FY_SCRIPTED and FY_INDUSTRY are optional. Validation and
 * review must succeed, whereas an export that fails is only logged, so the remaining reports are
 * still produced.
 */
#include "common/random_picker.h"
#include "reports/orchestration/report_routes.h"
#include "reports/scripted/install_scripted_presentations.h"
#include "reports/templates/install_template_reports.h"
#include "tests/reports/scripted/scripted_test_support.h"
#include "tests/support/fixture_script.h"
#include "tests/support/test_install_tree.h"
#include "tests/vavorari/workspace_over_worker.h"
#include "vavorari/business_vavorari_adapter.h"
#include "vavorari/business_vavorari_worker.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

class FirstYearReportsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void Dump();

private:
    TestInstallTree m_tree;
};

void FirstYearReportsTest::initTestCase()
{
    RegisterVavorariMetaTypes();
    InstallTemplateReports();
    InstallScriptedPresentations();
    m_tree.UseOwnLocalAppData();
    m_tree.KeepOnFailure();
    m_tree.Environment().Set("QRX_SHEETLYNX_PATH", BuiltProgramPath(QStringLiteral("sheetlynx")).toUtf8());
    m_tree.Environment().Set("QRX_PAGEGLEAM_PATH", BuiltProgramPath(QStringLiteral("pagegleam")).toUtf8());
}

void FirstYearReportsTest::Dump()
{
    const QString out = qEnvironmentVariable("FY_OUT");
    // An unset variable yields a list with one empty path, not an empty list.
    const QStringList files = qEnvironmentVariable("FY_FILES").split(QLatin1Char('+'));
    const bool scripted = qEnvironmentVariableIsSet("FY_SCRIPTED");
    if (scripted)
        UseBuiltScriptedPresentations(m_tree);
    BusinessVavorariWorker worker(new LegacyBusinessVavorariAdapter(m_tree.Path(QStringLiteral("out"))));
    VavorariParameters parameters;
    // Tests whether the variable is set, not whether it has text: an empty FY_INDUSTRY is passed
    // on as empty and does not select manufacturing.
    parameters.industry = qEnvironmentVariableIsSet("FY_INDUSTRY") ? qEnvironmentVariable("FY_INDUSTRY")
                                                                  : QStringLiteral("manufacturing");
    parameters.taxpayerType = QStringLiteral("general");
    parameters.enterpriseSize = QStringLiteral("small-micro");
    parameters.region = QStringLiteral("urban");
    const QString module = QStringLiteral("financial-statements");
    QSignalSpy checked(&worker, &BusinessVavorariWorker::ValidationFinished);
    QSignalSpy reviewed(&worker, &BusinessVavorariWorker::VavorariReady);
    QSignalSpy failed(&worker, &BusinessVavorariWorker::GenerationFailed);
    // Worker and spies share this thread, so the results can be read as soon as each call returns.
    worker.Validate(module, 1, files, parameters);
    QVERIFY2(checked.size() == 1 && checked[0][2].toBool(), qPrintable(checked[0][3].toString()));
    qInfo().noquote() << checked[0][3].toString();
    worker.Review(module, 2, files, parameters);
    QVERIFY2(reviewed.size() == 1, failed.isEmpty() ? "" : qPrintable(failed[0][2].toString()));
    const VavorariSummary s = reviewed[0][2].value<VavorariSummary>();
    QDir().mkpath(out);
    {
        QFile f(out + QStringLiteral("/summary.txt"));
        f.open(QIODevice::WriteOnly);
        QStringList t;
        for (const auto &m : s.metrics)
            t << QStringLiteral("METRIC %1 = %2").arg(m.label).arg(m.value);
        // Appending a list adds its entries one per line, so all titles of a section come first
        // and then all descriptions; they pair up by position.
        t << QStringLiteral("== strengths") << s.strengthTitles << s.strengthDescriptions << QStringLiteral("== weaknesses")
          << s.weaknessTitles << s.weaknessDescriptions << QStringLiteral("== suggestions") << s.suggestionTitles
          << s.suggestionTexts << QStringLiteral("== conclusion") << s.conclusion << QStringLiteral("== tax")
          << s.taxVerdictText << s.taxGoodTitles << s.taxGoodDetails << s.taxRiskTitles << s.taxRiskDetails
          << QStringLiteral("== notes") << s.statementNotes;
        f.write(t.join(QLatin1Char('\n')).toUtf8());
    }
    for (const QString &type : {QStringLiteral("financial"), QStringLiteral("tax")}) {
        for (const QString &format : {QStringLiteral("html"), QStringLiteral("pptx")}) {
            VavorariExportRequest request;
            request.vavorariId = s.vavorariId;
            request.reportType = type;
            // The format doubles as the file suffix of the copy below.
            request.format = format;
            request.financialHtmlTheme = QStringLiteral("official");
            request.taxHtmlTheme = QStringLiteral("official");
            // With scripted presentations both report kinds name a theme in pptTheme. Without them
            // only the tax presentation gets one, in taxPptTheme, and the financial one is
            // exported with no theme named.
            if (format == QLatin1String("pptx") && scripted)
                request.pptTheme = QStringLiteral("commercial");
            if (format == QLatin1String("pptx") && !scripted && type == QLatin1String("tax"))
                request.taxPptTheme = QStringLiteral("commercial");
            // New spies in each pass, so a size of 1 means this very export succeeded; the four
            // exports share the id 3 and could not be told apart by it.
            QSignalSpy exported(&worker, &BusinessVavorariWorker::ExportReady);
            QSignalSpy nope(&worker, &BusinessVavorariWorker::GenerationFailed);
            worker.Export(module, 3, request);
            if (exported.size() != 1) {
                qWarning().noquote() << type << format << (nope.isEmpty() ? QVariant() : nope[0][2]);
                continue;
            }
            const QString path = exported[0][2].toString();
            // The tax presentation becomes "tax-scripted.pptx" in a scripted run and "tax.pptx"
            // otherwise, so both runs can share a folder. QFile::copy does not overwrite, so a
            // report of the same name already in FY_OUT stays as it was.
            QFile::copy(path, out + QLatin1Char('/') + type + (scripted ? QStringLiteral("-scripted.") : QStringLiteral(".")) + format);
        }
    }
}

QTEST_MAIN(FirstYearReportsTest)
#include "first_year_reports_test.moc"
