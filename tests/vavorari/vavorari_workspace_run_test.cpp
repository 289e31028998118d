#include "reports/scripted/install_scripted_presentations.h"
#include "reports/templates/install_template_reports.h"
#include "tests/support/outside_program.h"
#include "tests/support/statement_fixtures.h"
#include "tests/support/test_install_tree.h"
#include "tests/vavorari/workspace_over_worker.h"
#include "vavorari/business_vavorari_adapter.h"
#include "vavorari/business_vavorari_controller.h"
#include "vavorari/business_vavorari_worker.h"
#include "vavorari/vavorari_workspace.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSettings>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

// The files an xdg-open first on PATH was asked to open, one URL a line.
class OpenedFiles
{
public:
    QString record;
    QStringList Paths() const
    {
        QStringList paths;
        QFile file(record);
        if (file.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : file.readAll().split('\n')) {
                if (!line.isEmpty())
                    paths << QUrl::fromEncoded(line).toLocalFile();
            }
        }
        return paths;
    }
};

// The statement workspace over the real analysis worker and adapter, as the
// main window wires them: statement workbooks written by openpyxl are chosen
// in the file dialog, validated, reviewed and exported.
class VavorariWorkspaceRunTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void FromFileChoiceToExportedReport();
    void ParameterChangeDropsTheRunningReview();
    void ScriptedFinancialPresentation();
    void OrdinaryExports_data();
    void OrdinaryExports();
    void StatementsDatedByTheirHeadings_data();
    void StatementsDatedByTheirHeadings();
    void WhatTheReadingSaysInTheBanner_data();
    void WhatTheReadingSaysInTheBanner();

private:
    static constexpr int kWorkMs = 120000;
    QString Fixture(const QString &name) const { return m_tree.Path(QStringLiteral("fixtures/") + name); }
    template<typename T> T *Find(const QString &name) const { return m_workspace->findChild<T *>(name); }
    QString BannerTitle() const { return Find<QLabel>(QStringLiteral("statusTitle"))->text(); }
    QString CurrentPage() const
    {
        return Find<QStackedWidget>(QStringLiteral("vavorariPages"))->currentWidget()->objectName();
    }
    QString ExportStatus() const { return Find<QLabel>(QStringLiteral("financialExportStatus"))->text(); }
    void ChooseInDialog(const QStringList &names);
    // Chooses the files and waits for the page's check, which must pass.
    void ChooseAndPassTheCheck(const QStringList &names);
    void Select(const char *combo, const QString &id);

    TestInstallTree m_tree;
    OpenedFiles m_opened;
    WorkspaceOverWorker m_run;
    VavorariWorkspace *m_workspace = nullptr;
};

void VavorariWorkspaceRunTest::initTestCase()
{
    InstallTemplateReports();
    QCoreApplication::setOrganizationName(QStringLiteral("qrx-test"));
    QCoreApplication::setApplicationName(QStringLiteral("vavorari-workspace-run"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_tree.Path(QStringLiteral("settings")));
    // Opening a report goes to a recording xdg-open instead of a browser.
    m_opened.record = m_tree.Path(QStringLiteral("opened.txt"));
    m_tree.AddFile(QStringLiteral("bin/xdg-open"),
                   "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + m_opened.record.toUtf8() + "'\n");
    QFile::setPermissions(m_tree.Path(QStringLiteral("bin/xdg-open")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    m_tree.Environment().Set("PATH", m_tree.Path(QStringLiteral("bin")).toUtf8() + ":" + qgetenv("PATH"));
    m_tree.UseOwnLocalAppData();
    m_tree.Environment().Set("QRX_SHEETLYNX_PATH", BuiltProgramPath(QStringLiteral("sheetlynx")).toUtf8());
    const QString made = MakeStatementFixtures(m_tree.Path(QStringLiteral("fixtures")));
    QVERIFY2(made.isEmpty(), qPrintable(made));
}

void VavorariWorkspaceRunTest::init()
{
    QSettings().clear();
    QFile::remove(m_opened.record);
    ModuleDescriptor descriptor;
    descriptor.id = QStringLiteral("financial-statements");
    const QStringList suffixes {QStringLiteral("xlsx"), QStringLiteral("xls"), QStringLiteral("pdf")};
    descriptor.fileRequirements << FileRequirement {QStringLiteral("financial-statements"),
                                                    QStringLiteral("财务报表文件"), QString(), suffixes, true}
                                << FileRequirement {QStringLiteral("supplemental-statements"),
                                                    QStringLiteral("补充财务报表（可选）"), QString(), suffixes, false};
    m_run.Open(descriptor, m_tree.Path(QStringLiteral("out")));
    m_workspace = m_run.Page();
}

void VavorariWorkspaceRunTest::cleanup()
{
    m_run.Close();
    m_workspace = nullptr;
}

void VavorariWorkspaceRunTest::ChooseInDialog(const QStringList &names)
{
    bool answered = false;
    QTimer::singleShot(0, this, [&] {
        QFileDialog *dialog = nullptr;
        QTRY_VERIFY((dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("选择同一期间的财务报表"));
        QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFiles);
        dialog->setDirectory(m_tree.Path(QStringLiteral("fixtures")));
        QStringList quoted;
        for (const QString &name : names)
            quoted << QLatin1Char('"') + name + QLatin1Char('"');
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(quoted.join(QLatin1Char(' ')));
        static_cast<QDialog *>(dialog)->accept();   // as the dialog's open button does
        answered = true;
    });
    Find<QPushButton>(QStringLiteral("financialImportButton"))->click();
    QVERIFY(answered);
}

void VavorariWorkspaceRunTest::ChooseAndPassTheCheck(const QStringList &names)
{
    ChooseInDialog(names);
    QTRY_VERIFY_WITH_TIMEOUT(BannerTitle() == QStringLiteral("文件校验通过")
                                 || BannerTitle() == QStringLiteral("文件校验未通过"),
                             kWorkMs);
    QVERIFY2(BannerTitle() == QStringLiteral("文件校验通过"),
             qPrintable(Find<QLabel>(QStringLiteral("statusDetail"))->text()));
}

void VavorariWorkspaceRunTest::Select(const char *combo, const QString &id)
{
    auto *select = Find<QComboBox>(QLatin1String(combo));
    select->setCurrentIndex(select->findData(id));
    QCOMPARE(select->currentData().toString(), id);
}

void VavorariWorkspaceRunTest::FromFileChoiceToExportedReport()
{
    ChooseInDialog({QStringLiteral("balance.xlsx"), QStringLiteral("income.xlsx")});
    QCOMPARE(Find<QLabel>(QStringLiteral("financialImportedFiles"))->text(),
             QStringLiteral("balance.xlsx  ＋  income.xlsx"));
    QTRY_COMPARE_WITH_TIMEOUT(BannerTitle(), QStringLiteral("文件校验通过"), kWorkMs);
    QCOMPARE(Find<QLabel>(QStringLiteral("financialOverviewCompany"))->text(),
             QStringLiteral("企业名称：甲乙******有限公司"));
    QVERIFY(
        Find<QLabel>(QStringLiteral("financialOverviewPeriod"))->text().startsWith(QStringLiteral("报表所属期：20")));
    const QLabel *income = Find<QLabel>(QStringLiteral("financialOverviewValue"));   // the first card
    QVERIFY(income->toolTip().endsWith(QStringLiteral("万元")));
    QVERIFY(income->toolTip() != QStringLiteral("万元"));

    Select("vavorariTaxpayerTypeSelect", QStringLiteral("general"));
    Select("vavorariRegionSelect", QStringLiteral("urban"));
    auto *generate = Find<QPushButton>(QStringLiteral("primaryButton"));
    QVERIFY(generate->isEnabled());
    QSignalSpy reviewed(m_run.Worker(), &BusinessVavorariWorker::VavorariReady);
    generate->click();
    QTRY_COMPARE_WITH_TIMEOUT(CurrentPage(), QStringLiteral("vavorariResultPage"), kWorkMs);
    QCOMPARE(BannerTitle(), QStringLiteral("分析已完成"));
    QCOMPARE(reviewed.size(), 1);
    const QString brief = Find<QTextBrowser>(QStringLiteral("vavorariSummaryBrowser"))->toPlainText();
    QVERIFY(brief.contains(QStringLiteral("财务状况分析结论如下：")));
    QVERIFY(brief.contains(QStringLiteral("税务风险总体得分：")));
    QVERIFY(!brief.contains(QStringLiteral("甲乙科技有限公司")));
    QCOMPARE(Find<QLabel>(QStringLiteral("summaryCompany"))->text(), QStringLiteral("企业名称：甲乙******有限公司"));

    // The "正式汇报风格" tile sets both HTML themes; the tax page is the generic
    // one with its notice while its chart template is not installed.
    const QList<QToolButton *> tiles = m_workspace->findChildren<QToolButton *>(QStringLiteral("reportThemeTile"));
    QCOMPARE(tiles.size(), 6);
    QVERIFY(tiles[2]->isVisible());
    tiles[2]->click();
    QCOMPARE(QSettings().value(QStringLiteral("reports/taxHtmlTheme")).toString(), QStringLiteral("official"));
    Find<QPushButton>(QStringLiteral("exportTaxReportButton"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(m_opened.Paths().size(), 1, kWorkMs);
    const QString report = m_opened.Paths().first();
    QCOMPARE(QFileInfo(report).fileName(), QStringLiteral("税务风险评估报告.html"));
    QVERIFY(report.startsWith(m_tree.Path(QStringLiteral("out"))));
    QFile page(report);
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    QVERIFY(html.contains(QStringLiteral("甲乙******有限公司")));
    QVERIFY(!html.contains(QStringLiteral("甲乙科技有限公司")));
    // The chart-template page, not the generic one with its fallback notice.
    QVERIFY(html.contains(QStringLiteral("税务健康度得分")));
    QVERIFY(!html.contains(QStringLiteral("data-report-fallback")));
    QCOMPARE(ExportStatus(), QString());
    QCOMPARE(BannerTitle(), QStringLiteral("报告已生成"));

    // Without the hide choice the next report names the company in full.
    Find<QCheckBox>(QStringLiteral("resultHideCompany"))->setChecked(false);
    QVERIFY(!Find<QCheckBox>(QStringLiteral("financialHideCompany"))->isChecked());
    Find<QPushButton>(QStringLiteral("exportTaxReportButton"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(m_opened.Paths().size(), 2, kWorkMs);
    QFile plain(m_opened.Paths().last());
    QVERIFY(plain.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(plain.readAll()).contains(QStringLiteral("甲乙科技有限公司")));

    // The financial report comes out as the chart-template page.
    Find<QPushButton>(QStringLiteral("exportReportButton"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(m_opened.Paths().size(), 3, kWorkMs);
    QCOMPARE(QFileInfo(m_opened.Paths().last()).fileName(), QStringLiteral("财务状况分析报告.html"));
    QFile financial(m_opened.Paths().last());
    QVERIFY(financial.open(QIODevice::ReadOnly));
    const QString financialHtml = QString::fromUtf8(financial.readAll());
    QVERIFY(financialHtml.contains(QStringLiteral("财务状况分析报告</div>")));
    QVERIFY(financialHtml.contains(QStringLiteral("<div class=\"logo\">甲乙科技有限公司</div>")));
    QVERIFY(financialHtml.contains(QStringLiteral("echarts.init(")));
    QVERIFY(QFileInfo::exists(QFileInfo(m_opened.Paths().last()).dir().filePath(
        QStringLiteral("assets/historical/echarts.min.js"))));
    QCOMPARE(ExportStatus(), QString());

    // Routes that are not installed answer with their own texts on the page.
    Find<QRadioButton>(QStringLiteral("reportPptMode"))->click();
    QCOMPARE(tiles[0]->text(), QStringLiteral("蓝色商务风格"));
    Find<QPushButton>(QStringLiteral("exportTaxReportButton"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(ExportStatus(), QStringLiteral("当前程序未配置 PPTX 模板，请配置后重试"), kWorkMs);
    QCOMPARE(m_opened.Paths().size(), 3);
    QVERIFY(Find<QPushButton>(QStringLiteral("exportTaxReportButton"))->isEnabled());

    // The page always names a presentation theme; the generic presentation
    // of the same review is reached by a request without one.
    VavorariExportRequest request;
    request.vavorariId = reviewed.first().at(2).value<VavorariSummary>().vavorariId;
    request.reportType = QStringLiteral("tax");
    request.format = QStringLiteral("pptx");
    QSignalSpy exported(m_run.Worker(), &BusinessVavorariWorker::ExportReady);
    QMetaObject::invokeMethod(m_run.Worker(), "Export", Qt::QueuedConnection,
                              Q_ARG(QString, QStringLiteral("financial-statements")), Q_ARG(qulonglong, 99ull),
                              Q_ARG(VavorariExportRequest, request));
    QTRY_COMPARE_WITH_TIMEOUT(exported.size(), 1, kWorkMs);
    QFile pptx(exported.first().at(2).toString());
    QCOMPARE(QFileInfo(pptx).fileName(), QStringLiteral("税务风险评估报告.pptx"));
    QVERIFY(pptx.open(QIODevice::ReadOnly));
    QCOMPARE(pptx.read(2), QByteArray("PK"));
}

void VavorariWorkspaceRunTest::OrdinaryExports_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("revenue");
    QTest::newRow("2025年度, saved formulas") << QStringList{"qinghe-annual.xlsx"} << "238.65万元";
    QTest::newRow("LibreOffice xls") << QStringList{"qinghe-annual.xls"} << "238.65万元";
    QTest::newRow("万元, two-row headers, 2025年1-12月") << QStringList{"qinghe-wanyuan.xlsx"} << "238.65万元";
    QTest::newRow("xlwt, 2025年1月-12月") << QStringList{"qinghe-months.xls"} << "238.65万元";
    QTest::newRow("two files, 2025年1月至12月") << QStringList{"qinghe-balance.xlsx", "qinghe-income.xlsx"}
                                              << "238.65万元";
}

// Statements as accounting software exports them pass the check of the
// 财税体检 page and show their company and figures.
void VavorariWorkspaceRunTest::OrdinaryExports()
{
    QFETCH(QStringList, files);
    QFETCH(QString, revenue);
    ChooseAndPassTheCheck(files);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(Find<QLabel>(QStringLiteral("financialOverviewCompany"))->text(),
             QStringLiteral("企业名称：杭州******有限公司"));
    Find<QCheckBox>(QStringLiteral("financialHideCompany"))->setChecked(false);
    QCOMPARE(Find<QLabel>(QStringLiteral("financialOverviewCompany"))->text(),
             QStringLiteral("企业名称：杭州青禾科技有限公司"));
    QCOMPARE(Find<QLabel>(QStringLiteral("financialOverviewValue"))->toolTip(), revenue);
}

void VavorariWorkspaceRunTest::StatementsDatedByTheirHeadings_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("period");
    const QString jiayi = QStringLiteral("甲乙科技有限公司");
    QTest::newRow("2023年12月, 年初余额(2023年1月1日)") << QStringList{"month-title.xlsx"} << jiayi << "2023年";
    QTest::newRow("2023年6月, 2023年1-6月") << QStringList{"month-title-midyear.xlsx"} << jiayi << "2023年二季度";
    QTest::newRow("company（2023年12月31日）") << QStringList{"company-bracket.xlsx"} << jiayi << "2023年";
    QTest::newRow("a factory, 编制日期：") << QStringList{"company-factory.xlsx"} << "甲乙五金厂" << "2023年";
    // December's pack whose opening column is the year's start covers the year.
    QTest::newRow("a month's pack, 所属期：") << QStringList{"month-pack.xlsx"} << jiayi << "2023年";
    QTest::newRow("a month's pack in two files")
        << QStringList{"month-pack-balance.xlsx", "month-pack-income.xls"} << jiayi << "2023年";
}

// Statements dated by a month title, in the company's cell or beside dated
// opening headings pass the page's check with their company and period.
void VavorariWorkspaceRunTest::StatementsDatedByTheirHeadings()
{
    QFETCH(QStringList, files);
    QFETCH(QString, company);
    QFETCH(QString, period);
    ChooseAndPassTheCheck(files);
    if (QTest::currentTestFailed())
        return;
    Find<QCheckBox>(QStringLiteral("financialHideCompany"))->setChecked(false);
    QCOMPARE(Find<QLabel>(QStringLiteral("financialOverviewCompany"))->text(), QStringLiteral("企业名称：") + company);
    QCOMPARE(Find<QLabel>(QStringLiteral("financialOverviewPeriod"))->text(), QStringLiteral("报表所属期：") + period);
    QCOMPARE(Find<QLabel>(QStringLiteral("financialOverviewValue"))->toolTip(), QStringLiteral("50.00万元"));
}

void VavorariWorkspaceRunTest::WhatTheReadingSaysInTheBanner_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("said");
    QTest::newRow("a word read as 0 in the balance sheet")
        << "noted.xlsx" << "文件校验通过，部分单元格请留意" << "资产负债表“无形资产”一行的年初余额为“见附注五”，已按0读取";
    QTest::newRow("a word read as 0 in the income statement")
        << "noted-income.xlsx" << "文件校验通过，部分单元格请留意" << "利润表“其中：利息费用”一行的本期金额为“见附注六”，已按0读取";
    QTest::newRow("totals without saved results")
        << "formulas-openpyxl.xlsx" << "文件校验通过，部分单元格请留意"
        << "资产负债表“资产总计”（期末余额）的公式未保存计算结果，已按其各项目计算为 274,000.50";
    QTest::newRow("statements that do not add up")
        << "unbalanced.xlsx" << "文件校验通过，但报表自身的数字不一致" << "报表已读取，但报表自身的数字不一致";
}

// What the reading of both statements says stands in the page's banner:
// the cells read as 0 and the totals computed, or the figures that disagree.
void VavorariWorkspaceRunTest::WhatTheReadingSaysInTheBanner()
{
    QFETCH(QString, file);
    QFETCH(QString, title);
    QFETCH(QString, said);
    ChooseInDialog({file});
    QTRY_VERIFY_WITH_TIMEOUT(BannerTitle().startsWith(QStringLiteral("文件校验")), kWorkMs);
    const QString detail = Find<QLabel>(QStringLiteral("statusDetail"))->text();
    QCOMPARE(BannerTitle(), title);
    QVERIFY2(detail.contains(said), qPrintable(detail));
}

void VavorariWorkspaceRunTest::ParameterChangeDropsTheRunningReview()
{
    ChooseInDialog({QStringLiteral("statements.xlsx")});
    QTRY_COMPARE_WITH_TIMEOUT(BannerTitle(), QStringLiteral("文件校验通过"), kWorkMs);
    QSignalSpy answered(m_run.Worker(), &BusinessVavorariWorker::VavorariReady);
    auto *generate = Find<QPushButton>(QStringLiteral("primaryButton"));
    generate->click();
    QCOMPARE(generate->text(), QStringLiteral("正在生成…"));
    // Changing a parameter while the review runs drops its answer.
    Select("vavorariIndustrySelect", QStringLiteral("manufacturing"));
    QCOMPARE(generate->text(), QStringLiteral("出具财税分析报告"));
    QTRY_COMPARE_WITH_TIMEOUT(answered.size(), 1, kWorkMs);
    QCoreApplication::processEvents();
    QCOMPARE(CurrentPage(), QString());
    QCOMPARE(BannerTitle(), QStringLiteral("文件校验通过"));
    // The next click reviews again, with the new industry.
    generate->click();
    QTRY_COMPARE_WITH_TIMEOUT(CurrentPage(), QStringLiteral("vavorariResultPage"), kWorkMs);
    QCOMPARE(answered.size(), 2);
}

QTEST_MAIN(VavorariWorkspaceRunTest)
#include "vavorari_workspace_run_test.moc"

// With the scripted route installed and its own configuration, the page's
// PPT mode writes the financial-condition deck and the tax-risk deck through
// the embedded runtime.
void VavorariWorkspaceRunTest::ScriptedFinancialPresentation()
{
    InstallScriptedPresentations();
    UseBuiltScriptedPresentations(m_tree);

    ChooseInDialog({QStringLiteral("balance.xlsx"), QStringLiteral("income.xlsx")});
    QTRY_COMPARE_WITH_TIMEOUT(BannerTitle(), QStringLiteral("文件校验通过"), kWorkMs);
    Select("vavorariTaxpayerTypeSelect", QStringLiteral("general"));
    Select("vavorariRegionSelect", QStringLiteral("urban"));
    Find<QPushButton>(QStringLiteral("primaryButton"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(CurrentPage(), QStringLiteral("vavorariResultPage"), kWorkMs);
    Find<QRadioButton>(QStringLiteral("reportPptMode"))->click();
    m_workspace->findChildren<QToolButton *>(QStringLiteral("reportThemeTile")).at(0)->click();
    Find<QPushButton>(QStringLiteral("exportReportButton"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(m_opened.Paths().size(), 1, kWorkMs);
    const QString deck = m_opened.Paths().first();
    QCOMPARE(QFileInfo(deck).fileName(), QStringLiteral("财务状况分析报告.pptx"));
    QProcess python;
    python.setProcessChannelMode(QProcess::MergedChannels);
    python.start(QStringLiteral(QRX_BIN_DIR "/runtime/python/python"),
                 {QStringLiteral("-I"), QStringLiteral("-c"),
                  QStringLiteral("import sys\nfrom pptx import Presentation\nprs = Presentation(sys.argv[1])\n"
                                 "print(len(prs.slides), prs.slides[0].shapes[1].text_frame.text)\n"),
                  deck});
    QVERIFY(WaitForOutsideProgram(python));
    const QString answer = QString::fromUtf8(python.readAll()).trimmed();
    // The page hides the company by default; the deck names it as the page does.
    QVERIFY2(answer.endsWith(QStringLiteral(" 甲乙******有限公司")), qPrintable(answer));
    QVERIFY2(answer.section(QLatin1Char(' '), 0, 0).toInt() > 10, qPrintable(answer));

    // The tax-risk deck of the same review, with its topical sections.
    Find<QPushButton>(QStringLiteral("exportTaxReportButton"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(m_opened.Paths().size(), 2, kWorkMs);
    const QString taxDeck = m_opened.Paths().last();
    QCOMPARE(QFileInfo(taxDeck).fileName(), QStringLiteral("税务风险评估报告.pptx"));
    QProcess tax;
    tax.setProcessChannelMode(QProcess::MergedChannels);
    tax.start(QStringLiteral(QRX_BIN_DIR "/runtime/python/python"),
              {QStringLiteral("-I"), QStringLiteral("-c"),
               QStringLiteral("import sys\nfrom pptx import Presentation\nprs = Presentation(sys.argv[1])\n"
                              "texts = [run.text for slide in prs.slides for shape in slide.shapes\n"
                              "         if shape.has_text_frame for p in shape.text_frame.paragraphs for run in p.runs]\n"
                              "print(len(prs.slides), 'suggest' in texts, any('Pelumo' in t for t in texts))\n"),
               taxDeck});
    QVERIFY(WaitForOutsideProgram(tax));
    const QString taxAnswer = QString::fromUtf8(tax.readAll()).trimmed();
    QVERIFY2(taxAnswer.endsWith(QStringLiteral(" False False")), qPrintable(taxAnswer));
    QVERIFY2(taxAnswer.section(QLatin1Char(' '), 0, 0).toInt() > 10, qPrintable(taxAnswer));
}
