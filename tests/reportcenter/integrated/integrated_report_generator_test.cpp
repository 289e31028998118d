// The integrated report's build over real statements and invoice lists: the
// statement analysis with the template reports, the invoice chart page, the
// closure calculation, and the refusals that end a build.
#include "reportcenter/integrated/integrated_report_generator.h"

#include "reportcenter/wordexport/word_export_diagnostics.h"
#include "reports/templates/install_template_reports.h"
#include "tests/resources/report-center/batch_fixtures.h"
#include "tests/support/fixture_script.h"
#include "tests/support/statement_fixtures.h"
#include "tests/support/statement_layouts.h"
#include "tests/support/test_install_tree.h"
#include "vavorari/vavorari_types.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

namespace {

QString Sha256(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex());
}

QStringList Keys(const IntegratedReportDraft &draft)
{
    QStringList keys;
    for (const auto &chapter : draft.chapters)
        keys << chapter->key + QLatin1Char('=') + chapter->status;
    return keys;
}

}   // namespace

class IntegratedReportGeneratorTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void BuildsEveryChapter();
    void ClosurePeriod_data();
    void ClosurePeriod();
    void NoClosureReportOfWhatIsNoCompanysBalanceSheet_data();
    void NoClosureReportOfWhatIsNoCompanysBalanceSheet();
    void Refusals_data();
    void Refusals();
    void EquityAlone();
    void WordAppendixFailureCode();
    void InvoiceListNotesAsked();
    void StatementsAsGroupsAndAuditorsPrintThem_data();
    void StatementsAsGroupsAndAuditorsPrintThem();

private:
    IntegratedReportRequest Request() const;
    QString Fixture(const char *name) const { return m_fixtures + QLatin1Char('/') + QString::fromUtf8(name); }

    TestInstallTree m_tree;
    QString m_fixtures;
    QString m_closureFiles;   // make_closure_layouts.py's
    QList<StatementLayout> m_layouts;   // make_statement_layouts.py's, of groups, auditors and bilingual companies
};

void IntegratedReportGeneratorTest::initTestCase()
{
    RegisterVavorariMetaTypes();
    InstallTemplateReports();
    m_tree.UseOwnLocalAppData();
    m_tree.Environment().Set("QRX_SHEETLYNX_PATH", BuiltProgramPath(QStringLiteral("sheetlynx")).toUtf8());
    m_fixtures = m_tree.Path(QStringLiteral("fixtures"));
    const QString made = MakeBatchFixtures(m_fixtures, false);
    QVERIFY2(made.isEmpty(), qPrintable(made));
    const QString statements = MakeStatementFixtures(m_fixtures);
    QVERIFY2(statements.isEmpty(), qPrintable(statements));
    m_closureFiles = m_tree.Path(QStringLiteral("closure"));
    const QString closure = RunFixtureScript(
        QStringLiteral(QRX_SOURCE_ROOT "/tests/support/layouts/make_closure_layouts.py"), {m_closureFiles});
    QVERIFY2(closure.isEmpty(), qPrintable(closure));
    const QString layouts = m_tree.Path(QStringLiteral("layouts"));
    const QString laid = MakeStatementLayouts(layouts, {"scope-under", "scope-over", "scope-row", "bilingual-beside",
                                                        "bilingual-break", "notes-sheet", "notes-under"});
    QVERIFY2(laid.isEmpty(), qPrintable(laid));
    QString error;
    m_layouts = ReadStatementLayouts(layouts, &error);
    QVERIFY2(!m_layouts.isEmpty(), qPrintable(error));
}

IntegratedReportRequest IntegratedReportGeneratorTest::Request() const
{
    IntegratedReportRequest request;
    request.financialFiles = QStringList{Fixture("statements.xlsx")};
    request.purchaseFiles = QStringList{Fixture("purchase-a.xlsx")};
    request.invoiceFiles = QStringList{Fixture("purchase-a.xlsx"), QString()};
    request.parameters.industry = QStringLiteral("software-internet");
    request.parameters.taxpayerType = QStringLiteral("general");
    request.parameters.enterpriseSize = QStringLiteral("small-micro");
    request.parameters.region = QStringLiteral("urban");
    request.hideCompany = false;
    request.sourceCompanies = QStringList{QStringLiteral("甲乙科技有限公司")};
    ReportAttachment statement;
    statement.path = Fixture("statements.xlsx");
    statement.snapshotHash = Sha256(statement.path);
    request.attachments << statement;
    request.sourceFingerprints.insert(Fixture("purchase-a.xlsx"), Sha256(Fixture("purchase-a.xlsx")));
    request.sourceIdentities.append(QJsonObject{{QStringLiteral("scope"), QStringLiteral("s1")},
                                                {QStringLiteral("direction"), QStringLiteral("purchase")},
                                                {QStringLiteral("group"), 0},
                                                {QStringLiteral("conflict"), false},
                                                {QStringLiteral("unknown"), false}});
    return request;
}

void IntegratedReportGeneratorTest::BuildsEveryChapter()
{
    QList<int> steps;
    const IntegratedReportDraft draft = IntegratedReportGenerator::Build(
        Request(), std::make_shared<std::atomic_bool>(false), [&steps](int step) { steps << step; });
    QVERIFY2(draft.error.isEmpty(), qPrintable(draft.error));
    QCOMPARE(steps, (QList<int>{0, 2, 4, 5, 6}));
    // The appendix lists its source as not shown: this request names no runtime root.
    QCOMPARE(Keys(draft), (QStringList{"summary=ready", "health=ready", "financial=ready", "tax=ready",
                                      "invoices=ready", "closure=ready", "appendix=error", "exchange=template"}));
    QCOMPARE(draft.company, QStringLiteral("甲乙科技有限公司"));
    QCOMPARE(draft.note.count(QStringLiteral("｜")), 3);   // the four parameter labels
    QVERIFY(draft.document.startsWith(QStringLiteral("<!doctype html>")));
    QVERIFY(draft.document.contains(QStringLiteral("data-report-key='summary'")));
    // The blocks were cut out: the tax chapter no longer holds its score.
    for (const auto &chapter : draft.chapters) {
        QVERIFY(!chapter->content.contains(QStringLiteral("report-block:")));
        if (chapter->key == QLatin1String("closure"))
            QVERIFY(!chapter->content.contains(QStringLiteral("企业注销清账分析报告")));
    }
    QCOMPARE(draft.snapshot.size(), 64);
    QVERIFY(draft.readablePaths.contains(Fixture("statements.xlsx")));

    // Chapters that are not asked for go; the statement review still feeds tax.
    IntegratedReportRequest taxOnly = Request();
    taxOnly.financial = false;
    taxOnly.invoices = false;
    taxOnly.closure = false;
    const IntegratedReportDraft tax = IntegratedReportGenerator::Build(taxOnly, std::make_shared<std::atomic_bool>(false), {});
    QVERIFY2(tax.error.isEmpty(), qPrintable(tax.error));
    QCOMPARE(Keys(tax), (QStringList{"health=ready", "tax=ready", "appendix=error", "exchange=template"}));
}

void IntegratedReportGeneratorTest::ClosurePeriod_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("period");
    QTest::newRow("statement with its groups") << QStringLiteral("statements.xlsx") << QStringLiteral("2023-12-31");
    // Items without the 流动资产 and 流动负债 group lines: the heading still dates them.
    QTest::newRow("year end, no groups") << QStringLiteral("balance-a.xlsx") << QStringLiteral("2024-12-31");
    QTest::newRow("quarter range, no groups") << QStringLiteral("balance-q1.xlsx") << QStringLiteral("2024-03-31");
    // The dated 报告期 line starts with a closing word, as the amount header does.
    QTest::newRow("报告期 line, no groups") << QStringLiteral("balance-report-period.xlsx")
                                            << QStringLiteral("2024-12-31");
    // A month title ends on its last day; a dated heading names the end column.
    QTest::newRow("2023年12月, 年初余额(2023年1月1日)") << QStringLiteral("month-title.xlsx")
                                                      << QStringLiteral("2023-12-31");
    QTest::newRow("期末余额(2023年12月31日)") << QStringLiteral("dated-headings.xlsx") << QStringLiteral("2023-12-31");
}

void IntegratedReportGeneratorTest::ClosurePeriod()
{
    QFETCH(QString, file);
    QFETCH(QString, period);
    IntegratedReportRequest request = Request();
    request.financial = request.tax = request.invoices = request.equity = false;
    request.financialFiles = QStringList{m_fixtures + QLatin1Char('/') + file};
    request.attachments.clear();
    const IntegratedReportDraft draft =
        IntegratedReportGenerator::Build(request, std::make_shared<std::atomic_bool>(false), {});
    QVERIFY2(draft.error.isEmpty(), qPrintable(draft.error));
    QString closure;
    for (const auto &chapter : draft.chapters)
        if (chapter->key == QLatin1String("closure"))
            closure = chapter->status + QLatin1Char(' ') + chapter->period;
    QCOMPARE(closure, QStringLiteral("ready ") + period);
}

void IntegratedReportGeneratorTest::NoClosureReportOfWhatIsNoCompanysBalanceSheet_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("notice");
    const QString takes = QStringLiteral("请选择企业的资产负债表（XLS、XLSX 或 PDF）。");
    const QString other = QStringLiteral("所选文件是%1，不是企业的资产负债表：工作表“资产负债表”的净资产不归属于股东或出资人，"
                                         "不适用企业注销清账分析，未回填。")
                          + takes;
    QTest::newRow("会民非01表") << "nonprofit.xlsx"
                            << other.arg(QStringLiteral("民间非营利组织的财务报表（会民非01表）"));
    QTest::newRow("会政财01表") << "government.xlsx" << other.arg(QStringLiteral("事业单位的财务报表（会政财01表）"));
    QTest::newRow("trial balance alone")
        << "trial-balance.xlsx"
        << QStringLiteral("所选文件是科目余额表，不是资产负债表：工作表“科目余额表”按会计科目列示借贷方余额（如银行存款、累计折旧），"
                          "与资产负债表的项目不一一对应，未回填。")
               + takes;
}

// The chapter says why and holds no report: no distribution to shareholders
// of an entity that has none, nor of balances a trial balance does not give.
void IntegratedReportGeneratorTest::NoClosureReportOfWhatIsNoCompanysBalanceSheet()
{
    QFETCH(QString, file);
    QFETCH(QString, notice);
    IntegratedReportRequest request = Request();
    request.financial = request.tax = request.invoices = request.equity = false;
    request.financialFiles = QStringList{m_closureFiles + QLatin1Char('/') + file};
    request.attachments.clear();
    request.sourceCompanies.clear();
    const IntegratedReportDraft draft =
        IntegratedReportGenerator::Build(request, std::make_shared<std::atomic_bool>(false), {});
    QVERIFY2(draft.error.isEmpty(), qPrintable(draft.error));
    bool seen = false;
    for (const auto &chapter : draft.chapters) {
        if (chapter->key != QLatin1String("closure"))
            continue;
        seen = true;
        QCOMPARE(chapter->status, QStringLiteral("error"));
        QCOMPARE(chapter->notice, notice);
        QCOMPARE(chapter->content, QString());
    }
    QVERIFY(seen);
}

void IntegratedReportGeneratorTest::Refusals_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<QString>("message");
    QTest::newRow("format") << 0 << QStringLiteral("不支持的报告格式，请选择HTML或Word。");
    QTest::newRow("group 1.5") << 1 << QStringLiteral("资料主体核验记录无效，请重新导入完整资料。");
    QTest::newRow("no group") << 2 << QStringLiteral("资料主体核验记录无效，请重新导入完整资料。");
    QTest::newRow("conflict") << 3 << QStringLiteral("上传资料存在不同本方企业税号，不能生成同一企业的综合报告。");
    QTest::newRow("two scopes") << 4
        << QStringLiteral("资料身份批次或本方企业税号存在冲突，请重新核对完整资料；取消正文勾选不能跳过此核验。");
    QTest::newRow("frozen copy") << 5 << QStringLiteral("导入资料的冻结副本已改变，请重新导入。");
    QTest::newRow("original") << 6 << QStringLiteral("导入后的原资料已改变，请重新导入并核对。");
    QTest::newRow("parameters") << 7 << QStringLiteral("请完整核对分析参数。");
    QTest::newRow("other company") << 8
        << QStringLiteral("财务报表、发票或填写的企业名称不一致，不能合并为同一企业报告。");
    QTest::newRow("analysis copy") << 9 << QStringLiteral("原资料或工作表分析副本已改变，请重新导入并核对。");
}

void IntegratedReportGeneratorTest::Refusals()
{
    QFETCH(int, change);
    QFETCH(QString, message);
    IntegratedReportRequest request = Request();
    QJsonObject identity = request.sourceIdentities.at(0).toObject();
    switch (change) {
    case 0: request.format = QStringLiteral("pdf"); break;
    case 1: identity.insert(QStringLiteral("group"), 1.5); request.sourceIdentities = {identity}; break;
    case 2: identity.remove(QStringLiteral("group")); request.sourceIdentities = {identity}; break;
    case 3: identity.insert(QStringLiteral("conflict"), true); request.sourceIdentities = {identity}; break;
    case 4: {
        QJsonObject other = identity;
        other.insert(QStringLiteral("scope"), QStringLiteral("s2"));
        request.sourceIdentities = {identity, other};
        break;
    }
    case 5: request.attachments[0].snapshotHash = QString(64, QLatin1Char('0')); break;
    case 6: request.sourceFingerprints.insert(Fixture("purchase-a.xlsx"), QString(64, QLatin1Char('1'))); break;
    case 7: request.parameters.region.clear(); break;
    case 8: request.sourceCompanies = QStringList{QStringLiteral("丙丁贸易有限公司")}; break;
    case 9:
        request.vavorariSources.append(QJsonObject{{QStringLiteral("path"), Fixture("statements.xlsx")},
                                                   {QStringLiteral("sha256"), Sha256(Fixture("statements.xlsx"))},
                                                   {QStringLiteral("sourcePath"), Fixture("balance-a.xlsx")},
                                                   {QStringLiteral("sourceSha256"), QString(64, QLatin1Char('2'))}});
        break;
    }
    const IntegratedReportDraft draft =
        IntegratedReportGenerator::Build(request, std::make_shared<std::atomic_bool>(false), {});
    QCOMPARE(draft.error, message);
    QVERIFY(draft.document.isEmpty());
}

void IntegratedReportGeneratorTest::EquityAlone()
{
    IntegratedReportRequest request;
    request.financial = request.tax = request.invoices = request.closure = false;
    request.equity = true;
    request.owners = {EquityOwnerRow{0, 60, false, -1}, EquityOwnerRow{1, 40, false, -1}};
    const IntegratedReportDraft draft =
        IntegratedReportGenerator::Build(request, std::make_shared<std::atomic_bool>(false), {});
    QVERIFY2(draft.error.isEmpty(), qPrintable(draft.error));
    QCOMPARE(draft.note, QStringLiteral("按本次选择的内容生成；上传资料保留在附件。"));
    QCOMPARE(Keys(draft), (QStringList{"equity=ready", "exchange=template"}));
    QCOMPARE(draft.company, QStringLiteral("企业名称未提供／未识别"));
}

void IntegratedReportGeneratorTest::WordAppendixFailureCode()
{
    // Without a runtime root the appendix's reader cannot run: a Word report
    // fails as a whole, and the build hands the export error code out.
    IntegratedReportRequest request = Request();
    request.format = QStringLiteral("docx");
    request.financial = request.tax = request.invoices = request.closure = false;
    request.equity = true;
    request.owners = {EquityOwnerRow{0, 100, false, -1}};
    int code = WordExportDiagnostics::Input;
    const IntegratedReportDraft draft =
        IntegratedReportGenerator::Build(request, std::make_shared<std::atomic_bool>(false), {}, &code);
    QCOMPARE(draft.error, QStringLiteral("请重新尝试"));
    QCOMPARE(code, int(WordExportDiagnostics::Conversion));

    // Other failures leave the code alone.
    request.format = QStringLiteral("pdf");
    code = WordExportDiagnostics::Input;
    QVERIFY(!IntegratedReportGenerator::Build(request, std::make_shared<std::atomic_bool>(false), {}, &code)
                 .error.isEmpty());
    QCOMPARE(code, int(WordExportDiagnostics::Input));
}

// What a list holds that the invoice chapter's figures cannot show (an
// amount in another currency, numbers a number cell cut) is asked about
// before the report is made.
void IntegratedReportGeneratorTest::InvoiceListNotesAsked()
{
    IntegratedReportRequest request = Request();
    request.financial = false;
    request.closure = false;
    request.purchaseFiles = QStringList{Fixture("purchase-a-unread.xlsx")};
    request.invoiceFiles = QStringList{Fixture("purchase-a-unread.xlsx"), QString()};
    request.sourceFingerprints.clear();
    request.sourceFingerprints.insert(Fixture("purchase-a-unread.xlsx"), Sha256(Fixture("purchase-a-unread.xlsx")));
    const IntegratedReportDraft draft =
        IntegratedReportGenerator::Build(request, std::make_shared<std::atomic_bool>(false), {});
    QVERIFY2(draft.error.isEmpty(), qPrintable(draft.error));
    const QString warnings = draft.warnings.join(QLatin1Char('\n'));
    QVERIFY2(warnings.contains(QStringLiteral("purchase-a-unread.xlsx 工作表“发票明细”有 1 处金额无法识别，已按 0 计入，"
                                              "请核对：第3行金额“USD 1020.00”。")),
             qPrintable(warnings));
    QVERIFY2(warnings.contains(QStringLiteral("purchase-a-unread.xlsx 工作表“发票明细”的发票号码存为数值")), qPrintable(warnings));
}

void IntegratedReportGeneratorTest::StatementsAsGroupsAndAuditorsPrintThem_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < m_layouts.size(); ++i) {
        // The workbooks: the report centre sends an analysis copy of a print's pages alike.
        if (!m_layouts.at(i).files.first().endsWith(QStringLiteral(".pdf")))
            QTest::newRow(qPrintable(m_layouts.at(i).name)) << i;
    }
}

// A group's statements with the parent's columns beside its own, bilingual
// ones (编制单位：Prepared by：…) and ones with their notes after them make
// one company's report, with no invoice in the folder: the company the
// statements, the closure balance sheet and the folder's records name is
// one, the 编制单位's.
void IntegratedReportGeneratorTest::StatementsAsGroupsAndAuditorsPrintThem()
{
    QFETCH(int, index);
    const StatementLayout &layout = m_layouts.at(index);
    IntegratedReportRequest request = Request();
    request.invoices = request.equity = false;
    request.financialFiles = layout.files;
    request.purchaseFiles.clear();
    request.invoiceFiles = QStringList{QString(), QString()};
    request.attachments.clear();
    request.sourceFingerprints.clear();
    request.sourceIdentities = QJsonArray();
    request.sourceCompanies = QStringList{layout.company};
    const IntegratedReportDraft draft =
        IntegratedReportGenerator::Build(request, std::make_shared<std::atomic_bool>(false), {});
    QVERIFY2(draft.error.isEmpty(), qPrintable(draft.error));
    QCOMPARE(draft.company, layout.company);
    for (const auto &chapter : draft.chapters) {
        if (chapter->key == QLatin1String("financial") || chapter->key == QLatin1String("closure"))
            QVERIFY2(chapter->status == QLatin1String("ready"), qPrintable(chapter->key + QLatin1Char(' ') + chapter->notice));
    }
}

QTEST_GUILESS_MAIN(IntegratedReportGeneratorTest)
#include "integrated_report_generator_test.moc"
