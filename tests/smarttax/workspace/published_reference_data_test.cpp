// The shipped reference data of the smart-tax pages under the published
// content registry: refused while no public content has ever been fetched,
// brought back by a public refresh from a loopback HTTPS publisher and, once
// the server is gone, by the copy that refresh saved. A refused file is still
// named in the message the page's dialog shows.

#include "smarttax/workspace/smart_tax_workspace.h"

#include "library/content/published_content_registry.h"
#include "library/sync/content_snapshot.h"
#include "library/sync/public_content_refresh.h"
#include "smarttax/calculators/scenario_table.h"
#include "smarttax/dialogs/scenario_help_page.h"
#include "smarttax/engine/deduction_rules.h"
#include "smarttax/engine/social_contribution.h"
#include "smarttax/engine/tax_parameter_store.h"
#include "smarttax/panels/entities/widgets/individual_tax_panel.h"
#include "smarttax/panels/salaries/minimum_wage_data.h"
#include "smarttax/panels/salaries/severance_texts.h"
#include "smarttax/panels/transactions/industry_rates.h"
#include "smarttax/panels/transactions/margin_dialog.h"
#include "smarttax/panels/transactions/tax_burden_ui.h"
#include "tests/platform/http/loopback_https_server.h"
#include "tests/support/published_content_fixture.h"
#include "widgets/original_help_catalog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QJsonArray>
#include <QLabel>
#include <QToolButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using namespace smarttax;

namespace {

// Whether a page gets its data of one published key.
bool Available(const QString &key)
{
    static const QMap<QString, std::function<bool()>> probes {
        {QStringLiteral("social-contribution"),
         [] {
             QList<SocialContributionChoice> regions;
             return LoadSocialRegions(regions, nullptr) && !regions.isEmpty();
         }},
        {QStringLiteral("deduction-items"), [] { return LoadDeductionRules(nullptr).IsUsable(); }},
        {QStringLiteral("tax-parameters"),
         [] { return TaxParameterStore().LoadTaxParameters(TaxParameterStore::EmbeddedPath()); }},
        {QStringLiteral("minimum-wage"),
         [] {
             MinimumWageData data;
             return LoadMinimumWageData(data) && !data.regions.isEmpty();
         }},
        {QStringLiteral("industry-vat"), [] { return !TaxBurdenUi::IndustryBurdenRates().isEmpty(); }},
        {QStringLiteral("industry-income"), [] { return !TaxCost::IndustryRates(true).isEmpty(); }},
        {QStringLiteral("industry-margin"), [] { return !LoadIndustryMargins().isEmpty(); }},
        {QStringLiteral("severance-notes"), [] { return !SeveranceUi::DepartureNotes().isEmpty(); }},
        {QStringLiteral("average-wage"), [] { return !SeveranceUi::AverageWages().isEmpty(); }},
        {QStringLiteral("business-income-rates"),
         [] { return !IndividualTaxPanel::RateTableHtml().contains(QStringLiteral("参考资料已撤回")); }},
        {QStringLiteral("source-help"),
         [] {
             // The notes carried over from the earlier dialogs on the help pages.
             for (const SmartTaxScenario &scenario : BuildScenarioCatalogue()) {
                 if (!LegacyHelpKey(scenario).isEmpty()
                     && ScenarioHelpHtml(scenario).contains(QStringLiteral("以下说明仅供参考")))
                     return true;
             }
             return false;
         }},
        {QStringLiteral("source-info"),
         [] {
             return !PublishedContentRegistry::VerifiedFilePath(
                         QStringLiteral("source-info"), HelpAssetPath(QStringLiteral(":/smart-tax/source-info.json")))
                         .isEmpty();
         }},
        {QStringLiteral("animation-vat-burden"), [] { return !TaxBurdenUi::HelpAnimationPath(false).isEmpty(); }},
        {QStringLiteral("animation-vat-abnormal"), [] { return !TaxBurdenUi::HelpAnimationPath(true).isEmpty(); }},
        {QStringLiteral("animation-source-<id>"),
         [] { return !OriginalHelpResource(QJsonObject {{QStringLiteral("id"), QStringLiteral("gzvslwbc")}}).isEmpty(); }},
    };
    return probes.value(key)();
}

// The status text of the next modal dialog, which is then closed.
void ReadDialogStatusLater(const QString &statusName, QString *status)
{
    QTimer::singleShot(0, [statusName, status] {
        auto dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (auto label = dialog->findChild<QLabel *>(statusName))
            *status = label->text();
        dialog->reject();
    });
}

}   // namespace

class PublishedReferenceDataTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void ShippedDataWaitsForPublicContent_data();
    void ShippedDataWaitsForPublicContent();
    void RefusedDataNamesItsFile();

private:
    PublishedContentRegistry Refresh(const QString &server);

    LoopbackHttpsServer m_server;
    std::unique_ptr<QTemporaryDir> m_data;
};

void PublishedReferenceDataTest::initTestCase()
{
    QString error;
    QVERIFY2(m_server.Start(&error), qPrintable(error));
    qputenv("SSL_CERT_FILE", QFile::encodeName(m_server.CaFile()));
    const QJsonObject entry = ContentEntry(QStringLiteral("support-config"), "{\"phone\":\"400-1\"}", 1);
    m_server.AddFile(QStringLiteral("api/v2/content/versions/1"), "{\"phone\":\"400-1\"}");
    m_server.AddFile(QStringLiteral("api/v2/content/public"), ContentManifest({entry}));
}

void PublishedReferenceDataTest::init()
{
    m_data = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_data->filePath(QStringLiteral("config"))));
}

void PublishedReferenceDataTest::cleanup()
{
    InstallPublishedContent(PublishedContentRegistry());
}

PublishedContentRegistry PublishedReferenceDataTest::Refresh(const QString &server)
{
    PublicContentRefresh refresh(QUrl(server), m_data->filePath(QStringLiteral("public-content")), QString());
    refresh.start();
    refresh.wait();
    return refresh.Snapshot();
}

void PublishedReferenceDataTest::ShippedDataWaitsForPublicContent_data()
{
    QTest::addColumn<QString>("key");
    for (const char *key :
         {"social-contribution", "deduction-items", "tax-parameters", "minimum-wage", "industry-vat", "industry-income",
          "industry-margin", "severance-notes", "average-wage", "business-income-rates", "source-help", "source-info",
          "animation-vat-burden", "animation-vat-abnormal", "animation-source-<id>"})
        QTest::newRow(key) << QString::fromLatin1(key);
}

// What the desktop meets offline before any public content was fetched, then
// after a refresh from the server, then with the server gone.
void PublishedReferenceDataTest::ShippedDataWaitsForPublicContent()
{
    QFETCH(QString, key);
    QVERIFY2(Available(key), "the shipped data is there");

    PublishedContentRegistry missing;
    missing.allowsBuiltIn = false;
    InstallPublishedContent(missing);
    QVERIFY(!Available(key));

    const PublishedContentRegistry fetched = Refresh(m_server.BaseUrl());
    QCOMPARE(fetched.entries.keys(), QStringList {QStringLiteral("support-config")});
    InstallPublishedContent(fetched);
    QVERIFY(Available(key));

    InstallPublishedContent(missing);
    const PublishedContentRegistry saved = Refresh(QStringLiteral("https://127.0.0.1:1"));
    QCOMPARE(saved.contentDirectory, m_data->filePath(QStringLiteral("public-content")));
    InstallPublishedContent(saved);
    QVERIFY(Available(key));
}

// Annual planning offline: the contribution and deduction dialogs say which
// file they could not read.
void PublishedReferenceDataTest::RefusedDataNamesItsFile()
{
    PublishedContentRegistry missing;
    missing.allowsBuiltIn = false;
    InstallPublishedContent(missing);
    SmartTaxWorkspace workspace;
    workspace.resize(1500, 1000);
    workspace.show();
    QVERIFY(QTest::qWaitForWindowExposed(&workspace));
    QVERIFY(workspace.OpenScenario(QStringLiteral("annual-planning")));

    QString status;
    ReadDialogStatusLater(QStringLiteral("socialStatus"), &status);
    auto linked = workspace.findChild<QCheckBox *>(QStringLiteral("sampleLinkedSocial"));
    QVERIFY(linked);
    linked->click();
    QCOMPARE(status, QStringLiteral("地区参数文件无法读取：regions.json"));
    QVERIFY(!linked->isChecked());

    status.clear();
    ReadDialogStatusLater(QStringLiteral("deductionStatus"), &status);
    auto deductions = workspace.findChild<QToolButton *>(QStringLiteral("smartTaxFieldHelp_special"));
    QVERIFY(deductions);
    deductions->click();
    QCOMPARE(status, QStringLiteral("无法读取扣除项规则：rules.json"));
}

QTEST_MAIN(PublishedReferenceDataTest)
#include "published_reference_data_test.moc"
