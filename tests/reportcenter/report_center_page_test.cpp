// The report centre page offscreen: the five report kinds before and after
// an import, the readiness check over the real statement and invoice
// readers, the equity inputs and the request the page builds. The runtime
// root comes from QRX_REPORT_RUNTIME_ROOT, as the desktop sets it.
#include "reportcenter/report_center_page.h"

#include "common/mask_company_name.h"

#include "reportcenter/report_batch_panel.h"
#include "tests/resources/report-center/batch_fixtures.h"
#include "reports/templates/install_template_reports.h"
#include "tests/support/fixture_script.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/statement_fixtures.h"
#include "tests/support/test_install_tree.h"
#include "vavorari/vavorari_types.h"
#include "widgets/wheel_guard.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QJsonArray>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyleFactory>
#include <QAbstractItemView>
#include <QUrl>
#include <QtTest>
#include <qpa/qwindowsysteminterface.h>

namespace {

QString KindText(const ReportCenterPage &page, const char *key)
{
    return page.findChild<QCheckBox *>(QStringLiteral("reportInclude_") + QString::fromLatin1(key))->text();
}

bool KindChecked(const ReportCenterPage &page, const char *key)
{
    return page.findChild<QCheckBox *>(QStringLiteral("reportInclude_") + QString::fromLatin1(key))->isChecked();
}

QString Status(const ReportCenterPage &page)
{
    return page.findChild<QLabel *>(QStringLiteral("integratedReportStatus"))->text();
}

void SetShares(ReportCenterPage &page, const QList<double> &shares)
{
    auto table = page.findChild<QTableWidget *>(QStringLiteral("integratedShareholders"));
    while (table->rowCount() < shares.size())
        page.findChild<QPushButton *>(QStringLiteral("integratedAddOwner"))->click();
    for (int row = 0; row < shares.size(); ++row)
        qobject_cast<QDoubleSpinBox *>(table->cellWidget(row, 1))->setValue(shares.at(row));
}

}   // namespace

class ReportCenterPageTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void FreshPage();
    void EquityInputs();
    void WheelLeavesSharesAlone();
    void OpenListsShowTheirChoiceReadably_data();
    void OpenListsShowTheirChoiceReadably();
    void ImportedSourcesBecomeReady();
    void OrdinaryStatementsMakeAReport_data();
    void OrdinaryStatementsMakeAReport();
    void OrdinaryInvoiceListsMakeAReport_data();
    void OrdinaryInvoiceListsMakeAReport();
    void StatementsThatDoNotAddUpSaySo();
    void NoClosureReportOfWhatIsNoCompanysBalanceSheet_data();
    void NoClosureReportOfWhatIsNoCompanysBalanceSheet();
    void UnreadableFolderSaysWhy();
    void UnreadableInvoiceListLeavesTheStatementsReady();

private:
    QString Fixture(const char *name) const { return m_fixtures + QLatin1Char('/') + QString::fromUtf8(name); }
    void Upload(ReportCenterPage &page, const QStringList &files);
    void SaveReport(ReportCenterPage &page, const QString &warning, QString *html);

    TestInstallTree m_tree;
    QString m_runtime;
    QString m_fixtures;
};

void ReportCenterPageTest::initTestCase()
{
    RegisterVavorariMetaTypes();
    InstallTemplateReports();
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    m_tree.UseOwnLocalAppData();
    m_tree.Environment().Set("QRX_SHEETLYNX_PATH", BuiltProgramPath(QStringLiteral("sheetlynx")).toUtf8());
    const QString failed = PrepareBatchTestTree(m_tree.Root(), false, &m_runtime, &m_fixtures, true);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    m_tree.Environment().Set("QRX_REPORT_RUNTIME_ROOT", m_runtime.toUtf8());
    // The documents folder below a home of the test's own, and an xdg-open
    // that records what it was asked to open.
    QVERIFY(QDir().mkpath(m_tree.Path(QStringLiteral("home/Documents"))));
    m_tree.Environment().Set("HOME", m_tree.Path(QStringLiteral("home")).toUtf8());
    m_tree.Environment().Set("XDG_CONFIG_HOME", m_tree.Path(QStringLiteral("home/.config")).toUtf8());
    m_tree.AddFile(QStringLiteral("bin/xdg-open"),
                   "#!/bin/sh\nprintf '%s\\n' \"$1\" > " + m_tree.Path(QStringLiteral("opened.txt")).toUtf8() + "\n");
    QFile::setPermissions(m_tree.Path(QStringLiteral("bin/xdg-open")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    m_tree.Environment().Set("PATH", m_tree.Path(QStringLiteral("bin")).toUtf8() + ":" + qgetenv("PATH"));
    const QString made = MakeStatementFixtures(m_fixtures);
    QVERIFY2(made.isEmpty(), qPrintable(made));
    const QString closure = RunFixtureScript(
        QStringLiteral(QRX_SOURCE_ROOT "/tests/support/layouts/make_closure_layouts.py"), {m_fixtures + "/closure"});
    QVERIFY2(closure.isEmpty(), qPrintable(closure));
}

// Adds the fixtures to the page's batch panel and waits for the import.
void ReportCenterPageTest::Upload(ReportCenterPage &page, const QStringList &files)
{
    QStringList paths;
    for (const QString &file : files)
        paths << m_fixtures + QLatin1Char('/') + file;
    QSignalSpy ended(page.BatchPanel(), &ReportBatchPanel::RunEnded);
    page.BatchPanel()->AddSources(paths, false);
    QVERIFY(ended.wait(300000));
}

// Generates without the equity chapter and reads the saved report; the
// question before saving, when one is expected, must ask warning.
void ReportCenterPageTest::SaveReport(ReportCenterPage &page, const QString &warning, QString *html)
{
    page.findChild<QPushButton *>(QStringLiteral("integratedGenerate"))->click();
    auto question = page.findChild<QMessageBox *>(QStringLiteral("integratedEquityConfirmation"));
    QVERIFY(question);
    for (QAbstractButton *button : question->buttons())
        if (button->text() == QStringLiteral("本次不含股权"))
            button->click();
    QTRY_VERIFY(page.property("reportCenterBusy").toBool());
    QTRY_VERIFY_WITH_TIMEOUT(!page.property("reportCenterBusy").toBool()
                                 || page.findChild<QMessageBox *>(QStringLiteral("integratedPeriodConfirmation")),
                             300000);
    if (auto box = page.findChild<QMessageBox *>(QStringLiteral("integratedPeriodConfirmation"))) {
        QCOMPARE(box->text(), warning);
        box->button(QMessageBox::Yes)->click();
    } else {
        QVERIFY(warning.isEmpty());
    }
    QTRY_VERIFY_WITH_TIMEOUT(!page.ResultPath().isEmpty() || !page.property("reportCenterBusy").toBool(), 300000);
    QVERIFY2(!page.ResultPath().isEmpty(), qPrintable(Status(page)));
    QFile report(page.ResultPath());
    QVERIFY(report.open(QIODevice::ReadOnly));
    *html = QString::fromUtf8(report.readAll());
}

void ReportCenterPageTest::FreshPage()
{
    ReportCenterPage page;
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("pageTitle"))->text(), QStringLiteral("报告中心"));
    QCOMPARE(page.BatchPanel()->RuntimeRoot(), m_runtime);
    QCOMPARE(KindText(page, "financial"), QStringLiteral("财务分析 · 缺资产负债表"));
    QCOMPARE(KindText(page, "tax"), QStringLiteral("税务分析 · 缺资产负债表"));
    QCOMPARE(KindText(page, "invoices"), QStringLiteral("进销项分析 · 缺进项或销项"));
    QCOMPARE(KindText(page, "closure"), QStringLiteral("企业科目建议 · 缺资产负债表"));
    QCOMPARE(KindText(page, "equity"), QStringLiteral("股权结构 · 待填写"));
    QVERIFY(!KindChecked(page, "financial"));
    QVERIFY(KindChecked(page, "equity"));
    QVERIFY(page.findChild<QGroupBox *>(QStringLiteral("integratedEquity"))->isVisibleTo(&page));
    QCOMPARE(Status(page), QStringLiteral("先上传资料，再生成报告。"));
    QVERIFY(!page.findChild<QPushButton *>(QStringLiteral("integratedGenerate"))->isEnabled());
    QCOMPARE(page.findChild<QComboBox *>(QStringLiteral("integratedTheme"))->currentData().toString(),
             QStringLiteral("random"));
    const IntegratedReportRequest request = page.BuildRequest();
    QVERIFY(request.attachments.isEmpty());
    QCOMPARE(request.invoiceFiles, (QStringList{QString(), QString()}));
    QCOMPARE(request.owners.size(), 2);
    QCOMPARE(request.parameters.region, QStringLiteral("town"));
    QCOMPARE(request.runtime, m_runtime);
    QVERIFY(!request.financial);
    QVERIFY(request.equity);
}

void ReportCenterPageTest::EquityInputs()
{
    ReportCenterPage page;
    auto table = page.findChild<QTableWidget *>(QStringLiteral("integratedShareholders"));
    QCOMPARE(table->rowCount(), 2);
    QVERIFY(table->isColumnHidden(2));
    SetShares(page, {60, 40});
    QVERIFY(page.IsEquityComplete());
    QCOMPARE(KindText(page, "equity"), QStringLiteral("股权结构 · 已填写"));
    QVERIFY(page.CanGenerate());   // only the equity chapter, without sources
    QVERIFY(page.findChild<QPushButton *>(QStringLiteral("integratedGenerate"))->isEnabled());
    SetShares(page, {33.33, 33.33, 33.34});
    QVERIFY(page.IsEquityComplete());
    SetShares(page, {33.33, 33.33, 33.33});
    QVERIFY(!page.IsEquityComplete());
    QCOMPARE(Status(page), QStringLiteral("股权待填写；请填写持股比例，或上传资料生成其他报告。"));
    for (int i = 0; i < 10; ++i)
        page.findChild<QPushButton *>(QStringLiteral("integratedAddOwner"))->click();
    QCOMPARE(table->rowCount(), 10);
    page.findChild<QComboBox *>(QStringLiteral("integratedTargetType"))->setCurrentIndex(1);
    QVERIFY(!table->isColumnHidden(2));
    QVERIFY(table->cellWidget(0, 2)->isEnabled());
    qobject_cast<QCheckBox *>(table->cellWidget(0, 2))->setChecked(true);
    QVERIFY(page.BuildRequest().owners.first().gp);
    page.findChild<QComboBox *>(QStringLiteral("integratedTargetType"))->setCurrentIndex(0);
    QVERIFY(table->isColumnHidden(2));
    QVERIFY(!page.BuildRequest().owners.first().gp);
    table->setCurrentCell(9, 0);
    page.findChild<QPushButton *>(QStringLiteral("integratedRemoveOwner"))->click();
    QCOMPARE(table->rowCount(), 9);
    QCOMPARE(qobject_cast<QCheckBox *>(table->cellWidget(1, 2))->accessibleName(), QStringLiteral("第2位股东为GP普通合伙人"));
}

// Scrolling the page with the wheel over the share boxes, as the window
// system delivers it, with the guard deskora installs at start-up.
void ReportCenterPageTest::WheelLeavesSharesAlone()
{
    InstallWheelGuard(qApp);
    QScrollArea window;   // the main window scrolls its pages
    window.setWidgetResizable(true);
    window.resize(1248, 500);
    auto *page = new ReportCenterPage;
    window.setWidget(page);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    SetShares(*page, {60, 40});
    auto table = page->findChild<QTableWidget *>(QStringLiteral("integratedShareholders"));
    table->scrollTo(table->model()->index(0, 1));
    QScrollBar *bar = window.verticalScrollBar();
    for (int row = 0; row < 2; ++row) {
        QWidget *share = table->cellWidget(row, 1);
        window.ensureWidgetVisible(share);
        const int before = bar->value();
        const QPoint local = share->mapTo(&window, share->rect().center());
        QWindowSystemInterface::handleWheelEvent(window.windowHandle(), local, window.mapToGlobal(local), QPoint(),
                                                 QPoint(0, -120));
        QWindowSystemInterface::flushWindowSystemEvents();
        QCoreApplication::processEvents();
        QVERIFY2(bar->value() > before || bar->value() == bar->maximum(), qPrintable(QString::number(bar->value())));
    }
    QCOMPARE(qobject_cast<QDoubleSpinBox *>(table->cellWidget(0, 1))->value(), 60.0);
    QCOMPARE(qobject_cast<QDoubleSpinBox *>(table->cellWidget(1, 1))->value(), 40.0);
}

void ReportCenterPageTest::OpenListsShowTheirChoiceReadably_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::newRow("taxpayer type") << "vavorariTaxpayerTypeSelect";
    QTest::newRow("industry") << "vavorariIndustrySelect";
    QTest::newRow("picture theme") << "integratedTheme";
    QTest::newRow("equity target") << "integratedTargetType";
}

// An open list draws its chosen item in colours that set its text apart,
// under the application's style and style sheet: the popup is grabbed and
// the chosen row's text pixels compared with the row's background.
void ReportCenterPageTest::OpenListsShowTheirChoiceReadably()
{
    QFETCH(QString, objectName);
    const QString before = QApplication::style()->objectName();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFile sheet(QStringLiteral(":/styles/styles.qss"));
    QVERIFY(sheet.open(QIODevice::ReadOnly | QIODevice::Text));
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    struct Restore {
        QString style;
        ~Restore()
        {
            qApp->setStyleSheet(QString());
            QApplication::setStyle(QStyleFactory::create(style));
        }
    } restore{before};
    Q_UNUSED(restore);

    ReportCenterPage page;
    page.resize(1100, 900);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto combo = page.findChild<QComboBox *>(objectName);
    QVERIFY2(combo, qPrintable(objectName));
    QVERIFY(combo->count() >= 2);
    combo->setCurrentIndex(1);
    combo->showPopup();
    QAbstractItemView *view = combo->view();
    QTRY_VERIFY(view->isVisible());
    QTRY_COMPARE(view->currentIndex().row(), 1);
    QApplication::processEvents();
    const QRect rect = view->visualRect(view->currentIndex());
    QVERIFY(!rect.isEmpty());
    const QImage image = view->viewport()->grab(rect).toImage();
    if (!qEnvironmentVariableIsEmpty("QRX_POPUP_SHOT"))
        view->window()->grab().save(qEnvironmentVariable("QRX_POPUP_SHOT") + objectName + QStringLiteral(".png"));
    combo->hidePopup();
    const auto luminance = [](const QColor &color) {
        const auto channel = [](double value) {
            value /= 255.0;
            return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(color.red()) + 0.7152 * channel(color.green()) + 0.0722 * channel(color.blue());
    };
    // The background is the colour of most pixels; the text is the pixel
    // that differs from it most.
    QMap<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb background = counts.firstKey();
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(background))
            background = it.key();
    const double ground = luminance(QColor(background));
    double contrast = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double text = luminance(QColor(it.key()));
        contrast = std::max(contrast, (std::max(text, ground) + 0.05) / (std::min(text, ground) + 0.05));
    }
    // 4.5 is the contrast ordinary text needs to be read.
    QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1: background %2, best contrast %3")
                                             .arg(objectName, QColor(background).name())
                                             .arg(contrast)));
}

void ReportCenterPageTest::ImportedSourcesBecomeReady()
{
    ReportCenterPage page;
    page.show();
    ReportBatchPanel *panel = page.BatchPanel();
    QSignalSpy ended(panel, &ReportBatchPanel::RunEnded);
    panel->AddSources({Fixture("statements.xlsx"), Fixture("purchase-a.xlsx")}, false);
    QCOMPARE(KindText(page, "financial"), QStringLiteral("财务分析 · 核验中"));
    QVERIFY(ended.wait(300000));
    QVERIFY2(panel->IsReady(), qPrintable(panel->Message()));
    QTRY_VERIFY_WITH_TIMEOUT(!page.property("reportReadinessBusy").toBool(), 240000);
    QCOMPARE(KindText(page, "financial"), QStringLiteral("财务分析 · 可生成"));
    QCOMPARE(KindText(page, "tax"), QStringLiteral("税务分析 · 可生成"));
    QCOMPARE(KindText(page, "invoices"), QStringLiteral("进项分析 · 可生成"));
    QCOMPARE(KindText(page, "closure"),
             QStringLiteral("企业科目建议 · 报表已读取，请留意：资产负债表中未列出“其他应收款”，已按0回填，请核对。"));
    QVERIFY(KindChecked(page, "financial"));
    QVERIFY(KindChecked(page, "invoices"));
    QCOMPARE(Status(page), QStringLiteral("其他报告已就绪；股权待填写，可在生成时选择本次不含股权。"));
    QVERIFY(page.CanGenerate());

    const IntegratedReportRequest request = page.BuildRequest();
    QCOMPARE(request.attachments.size(), 2);
    QCOMPARE(request.attachments.at(1).module, QStringLiteral("purchase-sales-invoices"));
    QCOMPARE(request.attachments.at(1).invoiceAppendixCells, qint64(77));   // (6 rows + 1) × 11
    QCOMPARE(request.attachments.at(1).invoiceSide, QStringLiteral("purchase"));
    QCOMPARE(request.attachments.at(0).invoiceSide, QString());
    QCOMPARE(request.financialFiles.size(), 1);
    QCOMPARE(request.purchaseFiles.size(), 1);
    QCOMPARE(request.invoiceFiles, (QStringList{request.purchaseFiles.first(), QString()}));
    QCOMPARE(request.sourceCompanies, QStringList{QStringLiteral("甲乙科技有限公司")});
    QVERIFY(request.stagingDirectory);
    QVERIFY(request.sourceFingerprints.contains(Fixture("statements.xlsx")));

    // A kind the user unchecks stays unchecked.
    page.findChild<QCheckBox *>(QStringLiteral("reportInclude_tax"))->setChecked(false);
    QTRY_VERIFY_WITH_TIMEOUT(!page.property("reportReadinessBusy").toBool(), 240000);
    QVERIFY(!KindChecked(page, "tax"));

    // Equity incomplete: the question offers the other reports alone, which
    // are built, published in the documents folder and opened.
    page.findChild<QPushButton *>(QStringLiteral("integratedGenerate"))->click();
    auto question = page.findChild<QMessageBox *>(QStringLiteral("integratedEquityConfirmation"));
    QVERIFY(question);
    QAbstractButton *without = nullptr;
    for (QAbstractButton *button : question->buttons())
        if (button->text() == QStringLiteral("本次不含股权"))
            without = button;
    QVERIFY(without);
    without->click();
    QTRY_VERIFY(page.property("reportCenterBusy").toBool());
    // The statements' period (2023) and the invoices' (2024-03) differ: the
    // user confirms before anything is saved.
    QMessageBox *confirmation = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((confirmation = page.findChild<QMessageBox *>(QStringLiteral("integratedPeriodConfirmation"))),
                             300000);
    QVERIFY2(confirmation->text().contains(QStringLiteral("发票期间：2024-03-01 至 2024-03-05")),
             qPrintable(confirmation->text()));
    QVERIFY(page.ResultPath().isEmpty());
    confirmation->button(QMessageBox::Yes)->click();
    QTRY_VERIFY_WITH_TIMEOUT(!page.ResultPath().isEmpty() || !page.property("reportCenterBusy").toBool(), 300000);
    QTRY_VERIFY_WITH_TIMEOUT(!page.property("reportCenterBusy").toBool(), 300000);
    QVERIFY2(!page.ResultPath().isEmpty(), qPrintable(Status(page)));
    const QString saved = page.ResultPath();
    QCOMPARE(QFileInfo(saved).absolutePath(), m_tree.Path(QStringLiteral("home/Documents/财税分析报告")));
    QVERIFY(QRegularExpression(QStringLiteral("^企业综合分析报告_\\d{8}_\\d{6}_[0-9a-f]{8}\\.html$"))
                .match(QFileInfo(saved).fileName()).hasMatch());
    QFile report(saved);
    QVERIFY(report.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(report.readAll());
    QVERIFY(html.contains(QStringLiteral("data-report-key='financial'")));
    QVERIFY(html.contains(QStringLiteral("data-report-key='invoices' data-status='ready'")));
    QVERIFY(!html.contains(QStringLiteral("data-report-key='tax'")));   // unchecked above
    // The source appendix comes before the exchange form: in the cover's
    // subtitle, in the contents and in the chapters.
    QVERIFY2(html.contains(QStringLiteral("上传资料附件 · 客户日常交流</p>")), qPrintable(html.left(4000)));
    QVERIFY(html.indexOf(QStringLiteral("href='#chapter-appendix'")) >= 0);
    QVERIFY(html.indexOf(QStringLiteral("href='#chapter-appendix'")) < html.indexOf(QStringLiteral("href='#chapter-exchange'")));
    QVERIFY(html.indexOf(QStringLiteral("data-report-key='appendix'")) >= 0);
    QVERIFY(html.indexOf(QStringLiteral("data-report-key='appendix'"))
            < html.indexOf(QStringLiteral("data-report-key='exchange'")));
    QCOMPARE(page.findChild<QPushButton *>(QStringLiteral("integratedGenerate"))->text(), QStringLiteral("打开报告"));
    // Opened through the recording xdg-open; a platform without an opener
    // (the offscreen one has none) gets the notice with the path instead.
    const QString notice = QStringLiteral("报告已保存，默认应用未能打开，请从此位置打开：\n") + saved;
    const QString record = m_tree.Path(QStringLiteral("opened.txt"));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(record) || Status(page) == notice, 30000);
    if (QFileInfo::exists(record)) {
        QFile opened(record);
        QVERIFY(opened.open(QIODevice::ReadOnly));
        QCOMPARE(QUrl(QString::fromUtf8(opened.readAll()).trimmed()).toLocalFile(), saved);
    }

    // Sources of another company zero the shares.
    SetShares(page, {60, 40});
    panel->AddSources({Fixture("balance-b.xlsx")}, true);
    QVERIFY(ended.wait(300000));
    QCOMPARE(page.findChild<QGroupBox *>(QStringLiteral("integratedEquity"))->title(),
             QStringLiteral("企业已切换，请重新填写股权"));
    QVERIFY(!page.IsEquityComplete());
}

void ReportCenterPageTest::OrdinaryStatementsMakeAReport_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("stored");
    // Under its #,##0.00 the sheet shows the separator and both decimals.
    QTest::newRow("one workbook, 2025年度, saved formulas") << QStringList{"qinghe-annual.xlsx"} << "75,845.51";
    QTest::newRow("xlwt, 2025年1月-12月") << QStringList{"qinghe-months.xls"} << "75845.51";
    QTest::newRow("two files, 2025年1月至12月") << QStringList{"qinghe-balance.xlsx", "qinghe-income.xlsx"} << "75845.51";
    // 金额单位：万元 with two-row headers: the appendix shows the sheet's
    // figure, the chapters yuan.
    QTest::newRow("万元, 2025年1-12月") << QStringList{"qinghe-wanyuan.xlsx"} << "7.584551";
}

// A workbook whose own totals its lines do not make is ready, and the
// financial analysis's status names the lines.
void ReportCenterPageTest::StatementsThatDoNotAddUpSaySo()
{
    ReportCenterPage page;
    page.show();
    Upload(page, {QStringLiteral("unbalanced.xlsx")});
    QVERIFY2(page.BatchPanel()->IsReady(), qPrintable(page.BatchPanel()->Message()));
    QTRY_VERIFY_WITH_TIMEOUT(!page.property("reportReadinessBusy").toBool(), 240000);
    const QString financial = KindText(page, "financial");
    QVERIFY2(financial.startsWith(QStringLiteral("财务分析 · 报表已读取，但报表自身的数字不一致，请核对原表：")),
             qPrintable(financial));
    QVERIFY2(financial.contains(QStringLiteral("“非流动资产合计”（年初余额）为 7,800,000.00，而“固定资产”与“无形资产”之和为 6,500,000.00")),
             qPrintable(financial));
    // its closing balances agree; the sheet lists no 其他应收款
    QCOMPARE(KindText(page, "closure"),
             QStringLiteral("企业科目建议 · 报表已读取，请留意：资产负债表中未列出“其他应收款”，已按0回填，请核对。"));
}

void ReportCenterPageTest::NoClosureReportOfWhatIsNoCompanysBalanceSheet_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("analysis");   // the statement analysis's refusal, as its page gives it
    const QString other = QStringLiteral("所选文件是%1，不是企业的资产负债表：工作表“资产负债表”的净资产不归属于股东或出资人，"
                                         "不适用企业注销清账分析，未回填。请选择企业的资产负债表（XLS、XLSX 或 PDF）。");
    const QString analysis = QStringLiteral("所选文件是%1，不是企业的财务报表：工作表“资产负债表”的净资产不归属于股东或出资人，"
                                            "这类单位不编制利润表，不适用企业财务分析，未导入。"
                                            "请选择企业的资产负债表和利润表（XLS、XLSX 或 PDF）。");
    const QString nonprofit = QStringLiteral("民间非营利组织的财务报表（会民非01表）");
    const QString government = QStringLiteral("事业单位的财务报表（会政财01表）");
    QTest::newRow("会民非01表") << "closure/nonprofit.xlsx" << "企业科目建议 · 资料需补充" << other.arg(nonprofit)
                            << analysis.arg(nonprofit);
    QTest::newRow("会政财01表") << "closure/government.xlsx" << "企业科目建议 · 资料需补充" << other.arg(government)
                            << analysis.arg(government);
    // The import files a trial balance apart from the statements.
    QTest::newRow("trial balance alone") << "closure/trial-balance.xlsx" << "企业科目建议 · 缺资产负债表"
                                         << "缺资产负债表" << "缺资产负债表";
}

// A folder that is no company's, or holds its trial balance alone, offers
// no closure report and says why.
void ReportCenterPageTest::NoClosureReportOfWhatIsNoCompanysBalanceSheet()
{
    QFETCH(QString, file);
    QFETCH(QString, label);
    QFETCH(QString, reason);
    QFETCH(QString, analysis);
    ReportCenterPage page;
    page.show();
    Upload(page, {file});
    QTRY_VERIFY_WITH_TIMEOUT(!page.property("reportReadinessBusy").toBool(), 240000);
    QCOMPARE(KindText(page, "closure"), label);
    auto box = page.findChild<QCheckBox *>(QStringLiteral("reportInclude_closure"));
    QCOMPARE(box->toolTip(), reason);
    QVERIFY(!box->isChecked());
    QVERIFY(!page.BuildRequest().closure);
    // The statement reports give the analysis's own reason, not a missing
    // income statement such bodies never make.
    for (const char *kind : {"financial", "tax"}) {
        auto statements = page.findChild<QCheckBox *>(QStringLiteral("reportInclude_") + QLatin1String(kind));
        QCOMPARE(statements->toolTip(), analysis);
        QVERIFY(!statements->isChecked());
    }
}

// Statements as accounting software exports them, from the upload to the
// saved report: one company, every statement chapter, and the appendix
// showing the stored figures as the sheet shows them.
void ReportCenterPageTest::OrdinaryStatementsMakeAReport()
{
    QFETCH(QStringList, files);
    QFETCH(QString, stored);
    ReportCenterPage page;
    page.show();
    Upload(page, files);
    QVERIFY2(page.BatchPanel()->IsReady(), qPrintable(page.BatchPanel()->Message()));
    QTRY_VERIFY_WITH_TIMEOUT(!page.property("reportReadinessBusy").toBool(), 240000);
    QCOMPARE(KindText(page, "financial"), QStringLiteral("财务分析 · 可生成"));
    QCOMPARE(KindText(page, "closure"), QStringLiteral("企业科目建议 · 可生成"));
    QCOMPARE(page.BuildRequest().sourceCompanies, QStringList{QStringLiteral("杭州青禾科技有限公司")});

    QString html;
    SaveReport(page, QString(), &html);
    if (QTest::currentTestFailed())
        return;
    for (const char *key : {"financial", "tax", "closure"})
        QVERIFY2(html.contains(QStringLiteral("data-report-key='%1' data-status='ready'").arg(QLatin1String(key))),
                 key);
    // 货币资金 is stored one step below 75845.51 (万元: 7.584551); the
    // appendix stands in its frame's srcdoc, and the closure chapter lists
    // the account in yuan.
    QVERIFY(html.contains(QStringLiteral("data-report-key='appendix' data-status='ready'")));
    QVERIFY(html.contains(QStringLiteral("&gt;") + stored + QStringLiteral("&lt;/td&gt;")));
    QVERIFY(!html.contains(QStringLiteral("75845.50999")));
    QVERIFY(html.contains(QStringLiteral("amount-cell&quot;&gt;75,845.51&lt;")));
}

void ReportCenterPageTest::OrdinaryInvoiceListsMakeAReport_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("asked");   // the row of the review's files table the user answers, empty for none
    QTest::addColumn<QStringList>("figures");
    QTest::addColumn<QString>("period");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("kind");   // the invoice report's kind, as the page shows it
    // The tax platform's exports name both parties: their directions settle
    // themselves. 40 sales invoices, 3 voided; 20 purchases, 1 voided. Each
    // lists its invoices on two sheets (a row an invoice, a row a goods
    // line), which asks for no confirmation.
    QTest::newRow("platform exports")
        << QStringList{"exports/platform_purchase.xls", "exports/platform_sales.xlsx"} << QString()
        << QStringList{">37 张</p>", "其中包含 38 条明细", "2,966,086.97", ">19 张</p>", "255,084.55"}
        << "2025-01-02 至 2025-03-25" << "" << "杭州青禾科技有限公司" << "进销项分析 · 可生成";
    // Registers list only the other party: their sheets' names (进项登记,
    // 销项台账) give the directions; the 编制单位 lines name the company,
    // whose tax id stays unchecked. The sales register's last invoice,
    // voided on 2025-03-31, is no day of the period.
    QTest::newRow("accountants' registers")
        << QStringList{"exports/ledger_purchase.xlsx", "exports/ledger_sales.xls"} << QString()
        << QStringList{">9 张</p>", "162,172.00", ">11 张</p>", "64,194.45"} << "2025-01-05 至 2025-03-17"
        << "部分上传发票缺少本方税号，主体尚未完全核验。请确认这些资料属于同一家企业。\n\n确认继续生成报告吗？"
        << "杭州青禾科技有限公司" << "进销项分析 · 可生成";
    // The sales register with a line of sums under each month (1月小计):
    // the sums count as no invoice.
    QTest::newRow("a register with its months' sums")
        << QStringList{"exports/ledger_purchase.xlsx", "exports/ledger_sales_subtotals.xlsx"} << QString()
        << QStringList{">9 张</p>", "162,172.00", ">11 张</p>", "64,194.45"} << "2025-01-05 至 2025-03-17"
        << "部分上传发票缺少本方税号，主体尚未完全核验。请确认这些资料属于同一家企业。\n\n确认继续生成报告吗？"
        << "杭州青禾科技有限公司" << "进销项分析 · 可生成";
    // A register on a sheet whose name says nothing: the purchase register,
    // placed by its sheet's name, names the company its buyer; the other
    // names its customers alone, never the company, and is its sales.
    QTest::newRow("a register on a sheet named Sheet1")
        << QStringList{"exports/ledger_purchase.xlsx", "exports/ledger_sales_sheet1.xlsx"} << QString()
        << QStringList{">9 张</p>", "162,172.00", ">11 张</p>", "64,194.45"} << "2025-01-05 至 2025-03-17"
        << "部分上传发票缺少本方税号，主体尚未完全核验。请确认这些资料属于同一家企业。\n\n确认继续生成报告吗？"
        << "杭州青禾科技有限公司" << "进销项分析 · 可生成";
    // The same registers naming the company nowhere but under the sales
    // register's 销售方名称, with no tax id of its own: nothing settles the
    // sales register's side, and the user gives it.
    QTest::newRow("a register whose side nothing settles")
        << QStringList{"exports/ledger_purchase_unnamed.xlsx", "exports/ledger_sales_seller_sheet1.xlsx"}
        << QStringLiteral("ledger_sales_seller_sheet1.xlsx ｜ Sheet1 ｜ 2025-01-08 ~ 2025-03-17")
        << QStringList{">9 张</p>", "162,172.00", ">11 张</p>", "64,194.45"} << "2025-01-05 至 2025-03-17"
        << "部分上传发票缺少本方税号，主体尚未完全核验。请确认这些资料属于同一家企业。\n\n确认继续生成报告吗？"
        << "杭州青禾科技有限公司" << "进销项分析 · 可生成";
    // Twenty-digit numbers typed into number cells: goods lines under one
    // number are one invoice, and the overlapping exports of January to
    // February and February to March merge into 9 invoices, 18,069.00.
    // The digits the cells lost are said once a list, naming its rows, and
    // the two invoices whose stored digits agree are named, each list by
    // the name it was chosen by; rows whose digits and fields agree count
    // once, and each side says both ends of its count.
    const auto lost = [](const QString &list, int last) {
        QStringList rows;
        for (int row = 2; row <= last; ++row)
            rows << QStringLiteral("第%1行").arg(row);
        return QStringLiteral("%1 工作表“%2”的“数电发票号码”列存为数值：%3的号码有 16 位以上，表格软件只存下前 15 位左右的数字，"
                              "其后的数字可能已丢失，已按存下的数字识别发票（数字相同的行按同一张发票计）；"
                              "请将号码列设为文本后重新导出核对。\n\n")
            .arg(list, list.startsWith(QLatin1String("numbers_purchase")) ? QStringLiteral("进项发票")
                                                                          : QStringLiteral("销项发票"),
                 rows.join(QStringLiteral("、")));
    };
    QTest::newRow("numbers typed into number cells")
        << QStringList{"exports/numbers_purchase.xlsx", "exports/numbers_sales_jan_feb.xlsx",
                       "exports/numbers_sales_feb_mar.xlsx"}
        << QString() << QStringList{">6 张</p>", ">9 张</p>", "18,069.00"} << "2025-01-06 至 2025-03-31"
        << lost(QStringLiteral("numbers_purchase.xlsx"), 9)
               + QStringLiteral("numbers_purchase.xlsx 工作表“进项发票”的发票号码存为数值，有 1 组号码存下的数字相同，"
                                "但开票日期、购销方或金额不同，已按不同发票分开计：24332000000012500000 "
                                "第8行（2025-03-04，浙江华通电子有限公司）、第9行（2025-03-18，上海申城办公用品有限公司）。"
                                "请将号码列设为文本后重新导出核对。\n\n"
                                "numbers_purchase.xlsx 工作表“进项发票”的发票号码存为数值，有 2 张发票的多行存下的号码相同，"
                                "开票日期和购销方等也相同，无法区分是一张发票的多行还是多张发票：24332000000012100000（第2行、"
                                "第3行）按 1 张计，最多可能为 2 张；24332000000012300000（第5行、第6行）按 1 张计，最多可能为 2 张。"
                                "发票张数按 6 张计，最多可能为 8 张，依张数的数字以此为准；各行金额均已全额计入。"
                                "请将号码列设为文本后重新导出核对。\n\n")
               + lost(QStringLiteral("numbers_sales_jan_feb.xlsx"), 8)
               + lost(QStringLiteral("numbers_sales_feb_mar.xlsx"), 9)
               + QStringLiteral("所选销项发票资料的发票号码存为数值，有 3 张发票的多行存下的号码相同，开票日期和购销方等也相同，"
                                "无法区分是一张发票的多行还是多张发票：24332000000090200000（%1第3行、第4行）按 1 张计，"
                                "最多可能为 2 张；24332000000090500000（%1第7行、第8行）按 1 张计，最多可能为 2 张；"
                                "24332000000090800000（%2第7行、第8行）按 1 张计，最多可能为 2 张。发票张数按 9 张计，"
                                "最多可能为 12 张，依张数的数字以此为准；各行金额均已全额计入。请将号码列设为文本后重新导出核对。\n\n"
                                "确认继续生成报告吗？")
                     .arg(QStringLiteral("numbers_sales_jan_feb.xlsx 工作表“销项发票”"),
                          QStringLiteral("numbers_sales_feb_mar.xlsx 工作表“销项发票”"))
        << "杭州青禾科技有限公司" << "进销项分析 · 已合并重复3行";
    // A sales book of a sheet a month under the same headings: every month
    // counts, said before the report.
    QTest::newRow("a sales book of a sheet a month")
        << QStringList{"exports/ledger_purchase.xlsx", "exports/monthly_sales.xlsx"} << QString()
        << QStringList{">11 张</p>", "64,194.45", ">6 张</p>", "24,600.00"} << "2024-04-08 至 2025-03-16"
        << "部分上传发票缺少本方税号，主体尚未完全核验。请确认这些资料属于同一家企业。\n\n"
           "monthly_sales.xlsx的工作表“2024年4月”“2024年5月”“2024年6月”为同一企业同一方向的发票清单，"
           "已作为一份发票清单一并读取。\n\n"
           "确认继续生成报告吗？"
        << "杭州青禾科技有限公司" << "进销项分析 · 可生成";
    // A supplier's list of the company's purchases (one buyer tax id missing)
    // beside the company's register without the seller's columns, no
    // company name known: each by its sheet's name, the company the buyer.
    QTest::newRow("a supplier's list beside the company's register")
        << QStringList{"exports/supplier_purchase.xlsx", "exports/ruifeng_sales_register.xlsx"} << QString()
        << QStringList{"1,503.00", "4,006.00"} << "2024-03-02 至 2024-03-29"
        << "部分上传发票缺少本方税号，主体尚未完全核验。请确认这些资料属于同一家企业。\n\n确认继续生成报告吗？"
        << "浙江瑞丰新材料股份有限公司" << "进销项分析 · 可生成";
}

// Invoice lists as the tax platform and accountants export them, from the
// upload to the saved report: the invoice chapter counts, sums and dates
// them as the invoice analysis does, and names the company.
void ReportCenterPageTest::OrdinaryInvoiceListsMakeAReport()
{
    QFETCH(QStringList, files);
    QFETCH(QString, asked);
    QFETCH(QStringList, figures);
    QFETCH(QString, period);
    QFETCH(QString, warning);
    QFETCH(QString, company);
    QFETCH(QString, kind);
    ReportCenterPage page;
    page.show();
    Upload(page, files);
    ReportBatchPanel *panel = page.BatchPanel();
    if (!asked.isEmpty()) {
        QDialog *review = nullptr;
        QTRY_VERIFY((review = panel->OpenReviewDialog()));
        auto table = review->findChild<QTableWidget *>(QStringLiteral("reportReviewFilesTable"));
        QCOMPARE(table->rowCount(), 2);
        // The purchase register is placed by its sheet's name; the sales
        // register's period leaves its voided last invoice out.
        QVERIFY(table->isRowHidden(0));
        QCOMPARE(qobject_cast<QComboBox *>(table->cellWidget(0, 1))->currentData().toString(),
                 QStringLiteral("purchase"));
        QVERIFY(!table->isRowHidden(1));
        QCOMPARE(table->item(1, 0)->text(), asked);
        auto direction = qobject_cast<QComboBox *>(table->cellWidget(1, 1));
        direction->setCurrentIndex(direction->findData(QStringLiteral("sales")));
        QSignalSpy ended(panel, &ReportBatchPanel::RunEnded);
        review->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        QVERIFY(ended.wait(300000));
        QTRY_VERIFY(panel->OpenReviewDialog() == nullptr);
    }
    QVERIFY2(panel->IsReady(), qPrintable(panel->Message()));
    QTRY_VERIFY_WITH_TIMEOUT(!page.property("reportReadinessBusy").toBool(), 240000);
    QCOMPARE(KindText(page, "invoices"), kind);
    QCOMPARE(page.BuildRequest().sourceCompanies, QStringList{company});

    QString html;
    SaveReport(page, warning, &html);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(html.contains(QStringLiteral("data-report-key='invoices' data-status='ready'")));
    // The chapter's own company (hidden, as the page hides it by default)
    // and period.
    const QString heading = QStringLiteral("企业：") + MaskCompanyName(company, true) + QStringLiteral(" · 资料期间：") + period
                            + QLatin1Char('<');
    QVERIFY2(html.contains(heading), qPrintable(heading));
    // The chapter's page stands escaped in its frame's srcdoc.
    for (const QString &figure : figures)
        QVERIFY2(html.contains(figure.toHtmlEscaped()), qPrintable(figure));
}

// A folder whose bookkeeping workbook and sales list compute their figures by
// formulas without saved results, chosen as a user chooses it: the page says
// at once which files cannot be read and why, the spreadsheet worker runs
// once per file and ends on its own (no time-out waited for, no second try),
// and confirming the review keeps the reason in view.
void ReportCenterPageTest::UnreadableFolderSaysWhy()
{
    const QString folder = m_fixtures + QStringLiteral("/unsaved");
    const QString made =
        RunFixtureScript(QStringLiteral(QRX_SOURCE_ROOT "/tests/reportcenter/make_unsaved_formula_folder.py"), {folder});
    QVERIFY2(made.isEmpty(), qPrintable(made));
    // The worker, as the script and the workbook reader start it, tells each
    // run and how it ended; a run killed for its time never tells its end.
    const QString worker = m_runtime + QStringLiteral("/sheetlynx");
    const QString real = m_runtime + QStringLiteral("/sheetlynx.real");
    const QString log = m_tree.Path(QStringLiteral("worker-runs.txt"));
    QVERIFY(QFile::rename(worker, real));
    const auto restore = qScopeGuard([&] {
        QFile::remove(worker);
        QFile::rename(real, worker);
    });
    QFile wrapper(worker);
    QVERIFY(wrapper.open(QIODevice::WriteOnly));
    wrapper.write("#!/bin/sh\necho start >> '" + log.toUtf8() + "'\n'" + real.toUtf8() + "' \"$@\"\ncode=$?\necho \"end $code\" >> '"
                  + log.toUtf8() + "'\nexit $code\n");
    wrapper.close();
    QVERIFY(wrapper.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    ScopedEnvironment environment;
    environment.Set("QRX_SHEETLYNX_PATH", worker.toUtf8());

    ReportCenterPage page;
    page.show();
    ReportBatchPanel *panel = page.BatchPanel();
    QSignalSpy ended(panel, &ReportBatchPanel::RunEnded);
    QTimer::singleShot(0, [folder] {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto dialog = qobject_cast<QFileDialog *>(widget)) {
                dialog->setDirectory(folder);
                dialog->selectFile(folder);
                static_cast<QDialog *>(dialog)->accept();
            }
    });
    panel->findChild<QPushButton *>(QStringLiteral("reportImportFolder"))->click();
    QVERIFY(ended.wait(300000));
    QDialog *review = nullptr;
    QTRY_VERIFY((review = panel->OpenReviewDialog()));

    const QString formulas = QStringLiteral("有公式缺少已保存的计算结果，请在Excel或WPS计算并保存后重新导入。");
    const QString book = QStringLiteral("“记账.xlsx”未能读取：工作表“资产负债表”") + formulas + QStringLiteral("\n工作表“利润表”")
                         + formulas;
    const QString sales = QStringLiteral("“销项发票.xlsx”未能读取：工作表“销项发票”") + formulas;
    QVERIFY(!panel->IsReady());
    QVERIFY(!page.property("reportReadinessBusy").toBool());
    for (const char *kind : {"financial", "tax", "closure"}) {
        QVERIFY2(KindText(page, kind).endsWith(QStringLiteral(" · 文件未能读取")), qPrintable(KindText(page, kind)));
        QCOMPARE(page.findChild<QCheckBox *>(QStringLiteral("reportInclude_") + QLatin1String(kind))->toolTip(), book);
    }
    QCOMPARE(KindText(page, "invoices"), QStringLiteral("进销项分析 · 文件未能读取"));
    QCOMPARE(page.findChild<QCheckBox *>(QStringLiteral("reportInclude_invoices"))->toolTip(), sales);
    QVERIFY2(Status(page).contains(book) && Status(page).contains(sales), qPrintable(Status(page)));
    QCOMPARE(panel->findChild<QLabel *>(QStringLiteral("reportMaterial_balance"))->text(), QStringLiteral("可选 · 读取失败"));
    QCOMPARE(panel->findChild<QLabel *>(QStringLiteral("reportMaterial_sales"))->text(), QStringLiteral("可选 · 读取失败"));
    QCOMPARE(panel->findChild<QLabel *>(QStringLiteral("reportMaterial_purchase"))->text(), QStringLiteral("可选 · 未提供"));

    // Confirming the review as it stands re-checks the choices: the reasons
    // stay, no refusal of a choice takes their place.
    review->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    if (panel->IsRunning())
        QVERIFY(ended.wait(300000));
    QCOMPARE(panel->Message(), QString());
    // The dialog is built again from the new answer.
    const auto issuesText = [review] {
        const auto box = review->findChild<QPlainTextEdit *>(QStringLiteral("reportReviewIssues"));
        return box ? box->toPlainText() : QString();
    };
    QTRY_VERIFY(issuesText().contains(QStringLiteral("对应资料")));
    const QString issues = issuesText();
    QVERIFY2(issues.contains(QStringLiteral("工作表“销项发票”") + formulas) && !issues.contains(QStringLiteral("所选资料不符合")),
             qPrintable(issues));
    QVERIFY2(Status(page).contains(book) && Status(page).contains(sales), qPrintable(Status(page)));
    review->close();

    QFile runs(log);
    QVERIFY(runs.open(QIODevice::ReadOnly));
    const QStringList told = QString::fromUtf8(runs.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(told.count(QStringLiteral("start")), 2);
    QCOMPARE(told.count(QStringLiteral("end 0")), 2);
    QCOMPARE(told.size(), 4);
}

// A folder whose invoice list could not be read: the list is named, its
// report waits, and the statements read beside it make their reports.
void ReportCenterPageTest::UnreadableInvoiceListLeavesTheStatementsReady()
{
    const QString folder = m_fixtures + QStringLiteral("/unsaved-list");
    const QString made =
        RunFixtureScript(QStringLiteral(QRX_SOURCE_ROOT "/tests/reportcenter/make_unsaved_formula_folder.py"), {folder});
    QVERIFY2(made.isEmpty(), qPrintable(made));
    ReportCenterPage page;
    page.show();
    Upload(page, {QStringLiteral("qinghe-annual.xlsx"), QStringLiteral("unsaved-list/销项发票.xlsx")});
    ReportBatchPanel *panel = page.BatchPanel();
    QVERIFY2(panel->IsReady(), qPrintable(panel->Message()));
    QTRY_VERIFY_WITH_TIMEOUT(!page.property("reportReadinessBusy").toBool(), 240000);
    QCOMPARE(KindText(page, "financial"), QStringLiteral("财务分析 · 可生成"));
    QCOMPARE(KindText(page, "tax"), QStringLiteral("税务分析 · 可生成"));
    QCOMPARE(KindText(page, "closure"), QStringLiteral("企业科目建议 · 可生成"));
    QVERIFY(KindChecked(page, "financial"));
    const QString sales = QStringLiteral("“销项发票.xlsx”未能读取：工作表“销项发票”有公式缺少已保存的计算结果，"
                                         "请在Excel或WPS计算并保存后重新导入。");
    QCOMPARE(KindText(page, "invoices"), QStringLiteral("进销项分析 · 文件未能读取"));
    QCOMPARE(page.findChild<QCheckBox *>(QStringLiteral("reportInclude_invoices"))->toolTip(), sales);
    QVERIFY(!KindChecked(page, "invoices"));
    const QString shown = panel->findChild<QLabel *>(QStringLiteral("reportImportStatus"))->text();
    QVERIFY2(shown.startsWith(sales), qPrintable(shown));
    QCOMPARE(panel->findChild<QLabel *>(QStringLiteral("reportMaterial_sales"))->text(), QStringLiteral("可选 · 读取失败"));
    QCOMPARE(page.BuildRequest().sourceCompanies, QStringList{QStringLiteral("杭州青禾科技有限公司")});
    QVERIFY(page.CanGenerate());
}

QTEST_MAIN(ReportCenterPageTest)
#include "report_center_page_test.moc"
