#include "reports/orchestration/vavorari_report_generation.h"

#include "reports/orchestration/report_routes.h"
#include "tests/reports/pptx/package_reader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

FinancialStatementSet Statements()
{
    FinancialStatementSet set;
    set.companyName = QStringLiteral("测试<贸易>有限公司");
    set.unit = QStringLiteral("元");
    set.reportDate = QDate(2024, 12, 31);
    for (const auto &entry :
         QList<QPair<QString, QPair<double, double>>> {{QStringLiteral("货币资金"), {1e6, 1.3e6}},
                                                       {QStringLiteral("资产总计"), {4e6, 4.4e6}},
                                                       {QStringLiteral("负债合计"), {1e6, 1.1e6}},
                                                       {QStringLiteral("所有者权益(或股东权益)合计"), {3e6, 3.3e6}}}) {
        StatementItem item;
        item.name = entry.first;
        item.opening = entry.second.first;
        item.closing = entry.second.second;
        set.items << item;
    }
    set.figures.Line(IncomeLine::Revenue) = IncomeLineAmounts {5e6, 4e6};
    return set;
}

struct Request {
    ReportSelection selection;
    QString financialPptTheme;
    QString taxPptTheme;
    int taxHtmlTheme = 5;
};

bool Generate(const QString &root, const Request &request, QString &folder, QString &error,
              const FinancialStatementSet &statements = Statements())
{
    return GenerateVavorariReports(
        statements, FinancialRuleResults(), TaxRiskScore(), QStringLiteral("分析参数：其他行业"), folder, error, root,
        9, 5, request.taxHtmlTheme, 0, 0, 0, request.financialPptTheme, request.taxPptTheme, request.selection);
}

QStringList RunFolders(const QString &root)
{
    return QDir(QDir(root).filePath(QStringLiteral("财税分析报告"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

QString Read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}   // namespace

class VavorariReportGenerationTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { ReportRouteTable() = ReportRoutes(); }

    void SelectionNeedsKindAndFormat_data()
    {
        QTest::addColumn<bool>("financial");
        QTest::addColumn<bool>("html");
        QTest::newRow("kind without format") << true << false;
        QTest::newRow("format without kind") << false << true;
    }
    void SelectionNeedsKindAndFormat()
    {
        QFETCH(bool, financial);
        QFETCH(bool, html);
        QTemporaryDir root;
        Request request;
        request.selection.financial = financial;
        request.selection.html = html;
        QString folder = QStringLiteral("old");
        QString error;
        QVERIFY(!Generate(root.path(), request, folder, error));
        QCOMPARE(error, QStringLiteral("请选择报告类型和文件格式"));
        QVERIFY(folder.isEmpty());
        QVERIFY(QDir(root.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }

    void TaxHtmlFallsBackToTheGenericPage()
    {
        ReportRouteTable().BuildTaxRiskTemplateProgram = [](FinancialStatementSet, TaxRiskScore, bool, QString &,
                                                            QString &, QString &error, int, int, int, int, int) {
            error = QStringLiteral("模板<失败>");
            return false;
        };
        QTemporaryDir root;
        Request request;
        request.selection.tax = true;
        request.selection.html = true;
        QString folder;
        QString error;
        QVERIFY2(Generate(root.path(), request, folder, error), qPrintable(error));
        QVERIFY(QFileInfo(folder).isAbsolute());
        QCOMPARE(RunFolders(root.path()).size(), 1);
        QVERIFY(QFileInfo(folder).fileName().contains(QRegularExpression(QStringLiteral("^\\d{8}_\\d{6}_\\d{3}$"))));
        const QString html = Read(QDir(folder).filePath(QStringLiteral("税务风险评估报告.html")));
        QVERIFY(html.contains(QStringLiteral(
            "<body class=\"tax-report\"><p class=\"notice\" data-report-fallback=\"historical-tax\">"
            "所选税务报告版式生成失败，本报告使用通用版式。原因：模板&lt;失败&gt;</p><div class=\"cover\">")));
        QCOMPARE(QDir(folder).entryList({QStringLiteral("*.png")}).size(), 16);
        QVERIFY(QDir(folder).exists(QStringLiteral("assets/historical")));
    }

    // The generic pages and the presentation made from them say where the
    // statements do not add up, under the cover; nothing when they add up.
    void GenericPagesTellOfTheBreaks_data()
    {
        QTest::addColumn<bool>("broken");
        QTest::newRow("adds up") << false;
        QTest::newRow("does not add up") << true;
    }

    void GenericPagesTellOfTheBreaks()
    {
        QFETCH(bool, broken);
        ReportRouteTable().BuildTaxRiskTemplateProgram = [](FinancialStatementSet, TaxRiskScore, bool, QString &,
                                                            QString &, QString &error, int, int, int, int, int) {
            error = QStringLiteral("模板失败");
            return false;
        };
        FinancialStatementSet statements = Statements();
        StatementIdentityBreak found;
        found.statement = QStringLiteral("资产负债表");
        found.line = QStringLiteral("资产总计");
        found.column = QStringLiteral("期末余额");
        found.read = 4400000;
        found.expected = 4300000;
        found.from = QStringLiteral("“负债和所有者权益总计”");
        if (broken)
            statements.identityBreaks << found;
        QTemporaryDir root;
        Request request;
        request.selection = ReportSelection {false, true, true, true};
        QString folder;
        QString error;
        QVERIFY2(Generate(root.path(), request, folder, error, statements), qPrintable(error));
        const QString html = Read(QDir(folder).filePath(QStringLiteral("税务风险评估报告.html")));
        QCOMPARE(html.contains(QStringLiteral("<div class=\"checks\"><h2>报表自身的数字不一致，请核对原表</h2><p>")
                               + found.Text().toHtmlEscaped() + QStringLiteral("。</p></div>")),
                 broken);
        const QString pptx = QDir(folder).filePath(QStringLiteral("税务风险评估报告.pptx"));
        bool said = false;
        for (const QString &name : PackageReader::EntryNames(pptx, &error)) {
            if (name.startsWith(QStringLiteral("ppt/slides/slide")))
                said = said
                    || QString::fromUtf8(PackageReader::Entry(pptx, name, &error))
                           .contains(QStringLiteral("报表自身的数字不一致"));
        }
        QCOMPARE(said, broken);
    }

    void TaxHtmlThemeChecked()
    {
        QTemporaryDir root;
        Request request;
        request.selection.tax = true;
        request.selection.html = true;
        request.taxHtmlTheme = -1;
        QString folder;
        QString error;
        QVERIFY(!Generate(root.path(), request, folder, error));
        QCOMPARE(error, QStringLiteral("税务 HTML 主题无效，请重新选择"));
        QVERIFY(RunFolders(root.path()).isEmpty());
    }

    void FinancialTemplateFailureFailsTheCall()
    {
        ReportRouteTable().BuildFinancialTemplateProgram = [](FinancialStatementSet, FinancialRuleResults, bool,
                                                              QString &, QString &, QString &error, int, int) {
            error = QStringLiteral("财务模板失败");
            return false;
        };
        QTemporaryDir root;
        Request request;
        request.selection = ReportSelection {true, true, true, false};
        QString folder;
        QString error;
        QVERIFY(!Generate(root.path(), request, folder, error));
        QCOMPARE(error, QStringLiteral("财务模板失败"));
        QVERIFY(RunFolders(root.path()).isEmpty());
        QVERIFY(QDir(root.path()).exists(QStringLiteral("财税分析报告")));

        ReportRouteTable() = ReportRoutes();
        QVERIFY(!Generate(root.path(), request, folder, error));
        QCOMPARE(error, QStringLiteral("财务状况报告模板组件未安装"));
    }

    void TaxPptxWithoutThemeUsesTheGenericWriter()
    {
        QTemporaryDir root;
        Request request;
        request.selection.tax = true;
        request.selection.pptx = true;
        QString folder;
        QString error;
        QVERIFY2(Generate(root.path(), request, folder, error), qPrintable(error));
        const QString pptx = QDir(folder).filePath(QStringLiteral("税务风险评估报告.pptx"));
        QVERIFY(PackageReader::EntryNames(pptx, &error).contains(QStringLiteral("ppt/presentation.xml")));
        QCOMPARE(QDir(folder).entryList({QStringLiteral("*.png")}).size(), 16);
        QVERIFY(!QDir(folder).exists(QStringLiteral("财务状况分析报告.pptx")));
    }

    void ThemeNamesNeedTheScriptedPresentations()
    {
        ReportRouteTable().BuildTaxRiskTemplateProgram = [](FinancialStatementSet, TaxRiskScore, bool, QString &,
                                                            QString &, QString &error, int, int, int, int, int) {
            error = QStringLiteral("x");
            return false;
        };
        QTemporaryDir root;
        Request request;
        request.selection = ReportSelection {false, true, true, true};
        request.taxPptTheme = QStringLiteral("dark");
        QString folder;
        QString error;
        QVERIFY(!Generate(root.path(), request, folder, error));
        QCOMPARE(error, QStringLiteral("当前程序未配置 PPTX 模板，请配置后重试"));
        QVERIFY(RunFolders(root.path()).isEmpty());
    }

    void NativeRouteStyles_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<int>("style");
        QTest::newRow("white") << QStringLiteral("white") << 10;
        QTest::newRow("commercial") << QStringLiteral("commercial") << 6;
        QTest::newRow("color") << QStringLiteral("color") << -1;
    }
    void NativeRouteStyles()
    {
        QFETCH(QString, theme);
        QFETCH(int, style);
        const QString templates =
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("resources/ppt"));
        const bool made = !QDir(templates).exists();
        QVERIFY(QDir().mkpath(templates));
        int seen = -1;
        ReportRouteTable().GenerateNativeTaxPresentation =
            [&seen](const QString &, const QString &path, const FinancialStatementSet &, const TaxRiskScore &,
                    const NativePresentationOptions &options, QString &) {
                seen = options.styleIndex;
                QFile file(path);
                return file.open(QIODevice::WriteOnly);
            };
        QTemporaryDir root;
        Request request;
        request.selection = ReportSelection {false, true, false, true};
        request.taxPptTheme = theme;
        QString folder;
        QString error;
        const bool ok = Generate(root.path(), request, folder, error);
        if (made)
            QDir(QCoreApplication::applicationDirPath()).rmpath(QStringLiteral("resources/ppt"));
        if (style < 0) {
            QVERIFY(!ok);
            QCOMPARE(error, QStringLiteral("原生 PPT 模板选择无效"));
            QCOMPARE(seen, -1);
        } else {
            QVERIFY2(ok, qPrintable(error));
            QCOMPARE(seen, style);
        }
    }
};

QTEST_MAIN(VavorariReportGenerationTest)
#include "vavorari_report_generation_test.moc"
