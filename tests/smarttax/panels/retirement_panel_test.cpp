#include "smarttax/panels/salaries/pension_data_transport.h"
#include "smarttax/panels/salaries/widgets/retirement_panel.h"
#include "smarttax/panels/salaries/widgets/retirement_region_dialog.h"
#include "smarttax/panels/salaries/widgets/retirement_result_view.h"
#include "tests/platform/http/loopback_https_server.h"
#include "tests/smarttax/panels/pension_documents.h"

#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace pension_documents;

namespace {

QByteArray InitialData()
{
    QJsonObject beijing = Beijing(2024, QStringLiteral("3500.00"));
    beijing.insert("coverage", QStringLiteral("企业职工"));
    beijing.insert("confirmCoverage", false);
    const QJsonObject shanghai =
        Entry(QStringLiteral("上海"), QStringLiteral("shanghai"), 2024, QStringLiteral("4000.50"));
    QJsonObject jiangsu = Entry(QStringLiteral("江苏"), QStringLiteral("jiangsu"), 2024, QStringLiteral("3800.00"));
    jiangsu.insert("coverage", QStringLiteral("城镇职工"));
    jiangsu.insert("confirmCoverage", true);
    return Document(Payload({beijing, shanghai, jiangsu}, 0));
}

}   // namespace

class RetirementPanelTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void publishedBaseOfTheRegion();
    void baseToConfirm();
    void regionWithoutBase();
    void unitSwitch();
    void requestRefusals();
    void resultShownAndCleared();
    void resultViewFitting();
    void regionDialog();
    void updateAdoptsNewerData();

private:
    template<typename T> T *Find(const char *name) const { return m_panel->findChild<T *>(QLatin1String(name)); }
    QTemporaryDir m_dir;
    RetirementUi::Panel *m_panel = nullptr;
    LoopbackHttpsServer m_server;
};

void RetirementPanelTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("config"))));
    const QString initial = m_dir.filePath(QStringLiteral("initial.json"));
    QFile file(initial);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(InitialData());
    file.close();
    qputenv("QRX_PENSION_INITIAL_DATA", QFile::encodeName(initial));
    QString error;
    QVERIFY2(m_server.Start(&error), qPrintable(error));
    qputenv("SSL_CERT_FILE", QFile::encodeName(m_server.CaFile()));
}

void RetirementPanelTest::init()
{
    qputenv(
        "QRX_PENSION_CACHE_FILE",
        QFile::encodeName(m_dir.filePath(QStringLiteral("cache-%1/published.json").arg(QTest::currentTestFunction()))));
    m_panel = new RetirementUi::Panel;
    m_panel->resize(900, 600);
    m_panel->show();
    m_panel->active = true;
    Find<QDateEdit>("smartTaxInput_asOfDate")->setDate(QDate(2025, 6, 1));
}

void RetirementPanelTest::cleanup()
{
    delete m_panel;
    m_panel = nullptr;
}

void RetirementPanelTest::publishedBaseOfTheRegion()
{
    QCOMPARE(m_panel->basisYear, 2024);
    QCOMPARE(m_panel->dataset.version, 0);
    m_panel->ChooseRegion(QStringLiteral("北京"));
    QLineEdit *local = Find<QLineEdit>("smartTaxInput_localBase");
    QCOMPARE(local->text(), QStringLiteral("3500.00"));
    QVERIFY(local->isHidden());
    QVERIFY(!m_panel->manualBase);
    QCOMPARE(Find<QLabel>("retirementBasisScope")->text(), QStringLiteral("2024年度计发基数 3500.00 元/月。企业职工"));
    QVERIFY(Find<QLabel>("retirementDataStatus")->isHidden());
    QCOMPARE(Find<QLabel>("retirementDataStatus")->text(), QStringLiteral("北京 · 2024年 · 3500.00元/月 · 内置数据"));
    QCOMPARE(Find<QPushButton>("retirementRegion")->text(), QStringLiteral("北京 ▾"));

    m_panel->scenarioId = QStringLiteral("pension");
    smarttax::SmartTaxRequest request;
    QString message;
    QVERIFY(m_panel->FillRequest(request, &message, nullptr));
    QCOMPARE(request.values.value("localBase"), 3500.0);
    QCOMPARE(request.values.value("contributionBase"), 6000.0);
    QCOMPARE(request.values.value("asOfDate"), 20250601.0);
    QCOMPARE(request.values.value("insuredYears"), 20.0);
    QVERIFY(m_panel->BasisSourceNote().startsWith(
        QStringLiteral("养老金计发基数：北京，2024年度，3500.00元/月；数据版本0；")));

    // A date in another year reads that year's base: none here.
    Find<QDateEdit>("smartTaxInput_asOfDate")->setDate(QDate(2026, 1, 5));
    QCOMPARE(m_panel->basisYear, 2025);
    QVERIFY(Find<QLabel>("retirementDataStatus")->isVisibleTo(m_panel));
    QCOMPARE(Find<QLineEdit>("smartTaxInput_localBase")->text(), QString());
}

void RetirementPanelTest::baseToConfirm()
{
    m_panel->ChooseRegion(QStringLiteral("上海"));
    QLineEdit *local = Find<QLineEdit>("smartTaxInput_localBase");
    QCOMPARE(local->text(), QString());
    QVERIFY(Find<QPushButton>("retirementAcceptBasis")->isVisibleTo(m_panel));
    // Without a published coverage the line closes with the source.
    QCOMPARE(Find<QLabel>("retirementBasisScope")->text(),
             QStringLiteral("2024年度参考值 4000.50 元/月。发布方未单列参保范围，请核对您的参保类型。人社厅公告"));
    const quint64 generation = m_panel->inputGeneration;
    Find<QPushButton>("retirementAcceptBasis")->click();
    QCOMPARE(local->text(), QStringLiteral("4000.50"));
    QVERIFY(!m_panel->manualBase);
    QVERIFY(m_panel->inputGeneration > generation);

    local->setText(QStringLiteral("4100"));
    QVERIFY(m_panel->manualBase);
    QCOMPARE(m_panel->BasisSourceNote(), QStringLiteral("养老金计发基数：上海，2024年度，手工填写。"));
    QCOMPARE(Find<QLabel>("retirementDataStatus")->text(), QStringLiteral("手工填写：上海 · 2024年度计发基数。"));

    m_panel->ChooseRegion(QStringLiteral("江苏"));
    QCOMPARE(local->text(), QString());
    QVERIFY(!m_panel->manualBase);
    QCOMPARE(Find<QLabel>("retirementBasisScope")->text(),
             QStringLiteral("2024年度参考值 3800.00 元/月。城镇职工 确认适用后可采用；也可直接填写已核实的金额。"));
}

void RetirementPanelTest::regionWithoutBase()
{
    QCOMPARE(Find<QLabel>("retirementDataStatus")->text(),
             QStringLiteral("选择退休地区后，按测算日期的上年度读取养老金计发基数。"));
    m_panel->ChooseRegion(QStringLiteral("天津"));
    QLabel *status = Find<QLabel>("retirementDataStatus");
    QVERIFY(status->isVisibleTo(m_panel));
    QCOMPARE(status->text(), QStringLiteral("天津的2024年度养老金计发基数待核实，请填写已核实的数值。"));
    QVERIFY(Find<QLineEdit>("smartTaxInput_localBase")->isVisibleTo(m_panel));
    QVERIFY(!Find<QPushButton>("retirementAcceptBasis")->isVisibleTo(m_panel));
}

void RetirementPanelTest::unitSwitch()
{
    m_panel->ChooseRegion(QStringLiteral("天津"));
    Find<QLineEdit>("smartTaxInput_localBase")->setText(QStringLiteral("3500.25"));
    m_panel->ChangeUnit(1);
    QCOMPARE(Find<QLineEdit>("smartTaxInput_contributionBase")->text(), QStringLiteral("0.6"));
    QCOMPARE(Find<QLineEdit>("smartTaxInput_localBase")->text(), QStringLiteral("0.350025"));
    QCOMPARE(Find<QLabel>("retirementBaseUnit")->text(), QStringLiteral("万元"));
    const quint64 generation = m_panel->inputGeneration;
    m_panel->ChangeUnit(1);
    QCOMPARE(m_panel->inputGeneration, generation);
    m_panel->ChangeUnit(0);
    QCOMPARE(Find<QLineEdit>("smartTaxInput_contributionBase")->text(), QStringLiteral("6000"));
    QCOMPARE(Find<QLineEdit>("smartTaxInput_localBase")->text(), QStringLiteral("3500.25"));
}

void RetirementPanelTest::requestRefusals()
{
    m_panel->scenarioId = QStringLiteral("pension");
    smarttax::SmartTaxRequest request;
    QString message;
    QString key;
    QVERIFY(!m_panel->FillRequest(request, &message, &key));
    QCOMPARE(message, QStringLiteral("请选择退休地区。"));
    QCOMPARE(key, QStringLiteral("_retirementRegion"));
    m_panel->ShowInputError(message, key);
    QCOMPARE(Find<QPushButton>("retirementRegion")->property("inputError").toBool(), true);
    QCOMPARE(Find<QLabel>("retirementStatus")->text(), message);

    m_panel->ChooseRegion(QStringLiteral("天津"));
    Find<QLineEdit>("smartTaxInput_contributionBase")->setText(QStringLiteral("abc"));
    QVERIFY(!m_panel->FillRequest(request, &message, &key));
    QCOMPARE(key, QStringLiteral("contributionBase"));
    Find<QLineEdit>("smartTaxInput_contributionBase")->setText(QStringLiteral("6000"));
    Find<QLineEdit>("smartTaxInput_localBase")->setText(QStringLiteral("0"));
    QVERIFY(!m_panel->FillRequest(request, &message, &key));
    QCOMPARE(message, QStringLiteral("请填写所选地区对应年度的正数养老金计发基数。"));

    m_panel->scenarioId = QStringLiteral("retirement-age");
    smarttax::SmartTaxRequest age;
    QVERIFY(m_panel->FillRequest(age, nullptr, nullptr));
    QVERIFY(!age.values.contains("localBase"));
    QVERIFY(RetirementUi::IsRetirementScenario(QStringLiteral("pension")));
    QVERIFY(!RetirementUi::IsRetirementScenario(QStringLiteral("Pension")));
}

void RetirementPanelTest::resultShownAndCleared()
{
    smarttax::SmartTaxResult result;
    result.html = QStringLiteral("<h3>计算过程与说明</h3><div style='background-color:#050F28;font-size:20px;'>"
                                 "<p>所填地区的养老金</p><h3>计算过程与说明</h3></div>");
    m_panel->ShowResult(result);
    auto view = Find<RetirementUi::ResultView>("retirementResult");
    // Without a region the placeholder stays; only the leading heading goes.
    QCOMPARE(view->StoredHtml(),
             QStringLiteral("<div style='background-color:#050F28;font-size:20px;'><p>所填地区的"
                            "养老金</p><h3>计算过程与说明</h3></div>"));
    QVERIFY(Find<QPushButton>("retirementCopy")->isEnabled());
    QCOMPARE(Find<QLabel>("retirementStatus")->text(),
             QStringLiteral("测算日期：2025-06-01\u3000退休地区：未选择\u3000计发基数年度：2024"));
    QVERIFY(view->toHtml().contains(QStringLiteral("#ffffff"), Qt::CaseInsensitive));

    m_panel->ChooseRegion(QStringLiteral("北京"));
    QVERIFY(view->StoredHtml().isEmpty());
    QVERIFY(!Find<QPushButton>("retirementSave")->isEnabled());
    m_panel->ShowResult(result);
    QVERIFY(view->StoredHtml().contains(QStringLiteral("<p>北京的养老金</p>")));
    m_panel->SetBusy(true);
    QVERIFY(!Find<QPushButton>("retirementCalculatePension")->isEnabled());
    QCOMPARE(Find<QLabel>("retirementStatus")->text(), QStringLiteral("正在测算…"));
    m_panel->SetBusy(false);
    QVERIFY(Find<QPushButton>("retirementCalculateAge")->isEnabled());
}

void RetirementPanelTest::resultViewFitting()
{
    RetirementUi::ResultView view;
    view.resize(300, 200);
    view.show();
    view.Restyle();
    QCOMPARE(view.property("fittedFontPixels").toInt(), 16);
    QVERIFY(view.property("completeContentFits").toBool());
    QString long_;
    for (int i = 0; i < 200; ++i)
        long_ += QStringLiteral("<p>养老金测算说明第%1段。</p>").arg(i);
    view.SetStoredHtml(long_);
    view.Restyle();
    QCOMPARE(view.property("fittedFontPixels").toInt(), 14);
    QVERIFY(!view.property("completeContentFits").toBool());
}

void RetirementPanelTest::regionDialog()
{
    RetirementUi::RegionDialog dialog(QStringLiteral("深圳"), m_panel);
    const QList<QPushButton *> buttons = dialog.findChildren<QPushButton *>();
    QCOMPARE(buttons.size(), 37);
    auto shenzhen = dialog.findChild<QPushButton *>(QStringLiteral("retirementRegion_19"));
    QCOMPARE(shenzhen->text(), QStringLiteral("深圳"));
    QVERIFY(shenzhen->isChecked());
    QCOMPARE(dialog.width(), 575);
    dialog.findChild<QPushButton *>(QStringLiteral("retirementRegion_0"))->click();
    QCOMPARE(dialog.Selection(), QStringLiteral("北京"));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void RetirementPanelTest::updateAdoptsNewerData()
{
    const QByteArray newer = Versioned(4, QStringLiteral("3600.00"));
    m_server.SetRules(
        {{"/api/v1/pension/latest/", QJsonArray {QJsonObject {{"status", 200}, {"body", QString::fromUtf8(newer)}}}}});
    m_panel->ChooseRegion(QStringLiteral("北京"));
    m_panel->origin = QUrl(m_server.BaseUrl());
    m_panel->StartUpdate();
    QVERIFY(m_panel->transport);
    QCOMPARE(Find<QLabel>("retirementDataStatus")->text(), QStringLiteral("正在更新地区数据…"));
    QTRY_VERIFY_WITH_TIMEOUT(!m_panel->transport, 60000);
    QCOMPARE(m_panel->dataset.version, 4);
    QCOMPARE(Find<QLineEdit>("smartTaxInput_localBase")->text(), QString());   // confirm first: no coverage given
    QCOMPARE(Find<QLabel>("retirementDataStatus")->text(),
             QStringLiteral("北京 · 2024年 · 3600.00元/月 · 已发布版本 4"));
    QFile cache(QString::fromLocal8Bit(qgetenv("QRX_PENSION_CACHE_FILE")));
    QVERIFY(cache.open(QIODevice::ReadOnly));
    QCOMPARE(cache.readAll(), newer);

    // An input change while the download runs makes it stale.
    m_server.SetRules(
        {{"/api/v1/pension/latest/",
          QJsonArray {QJsonObject {{"sleep", 1}, {"status", 200}, {"body", QString::fromUtf8(Versioned(5))}}}}});
    m_panel->StartUpdate();
    Find<QLineEdit>("smartTaxInput_contributionBase")->setText(QStringLiteral("7000"));
    QTRY_VERIFY_WITH_TIMEOUT(!m_panel->transport, 60000);
    QCOMPARE(m_panel->dataset.version, 4);
    QCOMPARE(Find<QLabel>("retirementDataStatus")->text(),
             QStringLiteral("输入或页面已变化，本次更新未应用；请重新更新。"));
}

QTEST_MAIN(RetirementPanelTest)
#include "retirement_panel_test.moc"
