#include "reports/scripted/legacy_ppt_job_state.h"
#include "reports/scripted/script_text.h"
#include "textengine/rules/financial_rule_results.h"
#include "textengine/taxrisk/tax_risk_score.h"
#include "vavorari/statement/financial_statement_set.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class LegacyPptJobStateTest : public QObject
{
    Q_OBJECT
private slots:
    void numbersRestartWithEveryJob();
    void wrappedChartScript();
    void rawChartScriptWithoutLines();
    void failedWriteUsesUpItsNumber();
    void escapesScriptText_data();
    void escapesScriptText();
    void escapesEveryInputText();
    void formatsScriptNumbers_data();
    void formatsScriptNumbers();
    void valueSpread();
    void pathLiterals();
};

void LegacyPptJobStateTest::numbersRestartWithEveryJob()
{
    QTemporaryDir first;
    QTemporaryDir second;
    BeginLegacyPptJob(first.path());
    QCOMPARE(NextLegacyPptScriptPath(QStringLiteral("chart-")), QDir(first.path()).filePath("chart-1.py"));
    QCOMPARE(NextLegacyPptScriptPath(QStringLiteral("dc_cw_ppt")), QDir(first.path()).filePath("dc_cw_ppt2.py"));
    QString error;
    QVERIFY(WriteLegacyChartScript({}, error, QStringLiteral("a.png"), true));
    QCOMPARE(LegacyPptJobScripts().size(), 1);

    BeginLegacyPptJob(second.path());
    QCOMPARE(LegacyPptJobDirectory(), second.path());
    QVERIFY(LegacyPptJobScripts().isEmpty());
    QCOMPARE(NextLegacyPptScriptPath(QStringLiteral("chart-")), QDir(second.path()).filePath("chart-1.py"));
}

void LegacyPptJobStateTest::wrappedChartScript()
{
    QTemporaryDir job;
    BeginLegacyPptJob(job.path());
    QString error;
    const QString picture = QStringLiteral("q\"b\\ck.png");
    QVERIFY(WriteLegacyChartScript({QStringLiteral("    plt.plot([1, 2], [3, 4])")}, error, picture, false));
    const QString path = QDir(job.path()).filePath(QStringLiteral("chart-1.py"));
    QCOMPARE(LegacyPptJobScripts(), QStringList {path});
    const QString text = QString::fromUtf8(ReadAll(path));
    const QString pictureLiteral = QStringLiteral("\"%1/report/pic/q\\\"b\\\\ck.png\"").arg(job.path());
    QCOMPARE(text, QStringLiteral("import matplotlib.pyplot as plt\n"
                                  "import numpy as np\n"
                                  "from matplotlib.ticker import FuncFormatter\n")
                       + ChartFigureFunction()
                       + QStringLiteral("def generate_png():\n"
                                  "    plt.rcParams['font.family'] = ['Microsoft YaHei', 'SimHei']\n"
                                  "    plt.rcParams['axes.unicode_minus'] = False\n"
                                  "    plt.plot([1, 2], [3, 4])\n"
                                  "    plt.savefig(%1, dpi=100, bbox_inches='tight', transparent=True)\n"
                                  "    plt.close()\n"
                                  "if __name__ == '__main__':\n"
                                  "    generate_png()\n")
                       .arg(pictureLiteral));
}

void LegacyPptJobStateTest::rawChartScriptWithoutLines()
{
    QTemporaryDir job;
    BeginLegacyPptJob(job.path());
    QString error;
    QVERIFY(WriteLegacyChartScript({}, error, QStringLiteral("x.png"), true));
    const QString path = QDir(job.path()).filePath(QStringLiteral("chart-1.py"));
    QVERIFY(QFileInfo::exists(path));
    QCOMPARE(QFileInfo(path).size(), 0);
    QCOMPARE(LegacyPptJobScripts(), QStringList {path});
}

void LegacyPptJobStateTest::failedWriteUsesUpItsNumber()
{
    QTemporaryDir job;
    BeginLegacyPptJob(job.path());
    // A folder where the script would go makes the save fail.
    QVERIFY(QDir(job.path()).mkdir(QStringLiteral("chart-1.py")));
    QString error;
    QVERIFY(!WriteLegacyChartScript({QStringLiteral("    pass")}, error, QStringLiteral("x.png"), false));
    QCOMPARE(error, QStringLiteral("无法写入 PPT 图表任务"));
    QVERIFY(LegacyPptJobScripts().isEmpty());
    QCOMPARE(NextLegacyPptScriptPath(QStringLiteral("chart-")), QDir(job.path()).filePath("chart-2.py"));

    const QString kept = QDir(job.path()).filePath(QStringLiteral("kept.txt"));
    QVERIFY(SaveJobFile(kept, "old"));
    QVERIFY(!SaveJobFile(QDir(job.path()).filePath(QStringLiteral("missing/kept.txt")), "new"));
    QCOMPARE(ReadAll(kept), QByteArray("old"));
}

void LegacyPptJobStateTest::escapesScriptText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("quote and braces") << "a\"b{c}" << "a\\u0022b\\u007bc\\u007d";
    QTest::newRow("carriage return and line break") << "x\r\ny" << "x\\u000d\\u000ay";
    QTest::newRow("backslash, single quote, DEL, NUL")
        << QString::fromUtf16(u"\\'\x7f") + QChar(0) << "\\u005c\\u0027\\u007f\\u0000";
    QTest::newRow("chinese and angle brackets stay") << "华信<&>公司" << "华信<&>公司";
    QTest::newRow("surrogate halves stay") << QString::fromUtf16(u"\U0001F600") << QString::fromUtf16(u"\U0001F600");
}

void LegacyPptJobStateTest::escapesScriptText()
{
    QFETCH(QString, text);
    QFETCH(QString, escaped);
    EscapeScriptText(text);
    QCOMPARE(text, escaped);
}

void LegacyPptJobStateTest::escapesEveryInputText()
{
    FinancialStatementSet statements;
    statements.companyName = QStringLiteral("A\"B");
    statements.openingLabel = QStringLiteral("年初{");
    statements.closingLabel = QStringLiteral("期末}");
    statements.unit = QStringLiteral("元'");
    StatementItem child;
    child.name = QStringLiteral("子\\项");
    StatementItem item;
    item.name = QStringLiteral("货币\n资金");
    item.children << child;
    statements.items << item;
    statements.figures.currentLabel = QStringLiteral("本期\"");
    const FinancialStatementSet original = statements;
    FinancialStatementSet copy = statements;
    EscapeStatementSetTexts(copy);
    QCOMPARE(copy.companyName, QStringLiteral("A\\u0022B"));
    QCOMPARE(copy.openingLabel, QStringLiteral("年初\\u007b"));
    QCOMPARE(copy.closingLabel, QStringLiteral("期末\\u007d"));
    QCOMPARE(copy.unit, QStringLiteral("元\\u0027"));
    QCOMPARE(copy.items.at(0).name, QStringLiteral("货币\\u000a资金"));
    QCOMPARE(copy.items.at(0).children.at(0).name, QStringLiteral("子\\u005c项"));
    QCOMPARE(copy.figures.currentLabel, QStringLiteral("本期\\u0022"));
    QCOMPARE(statements.items.at(0).children.at(0).name, original.items.at(0).children.at(0).name);

    FinancialRuleResults rules;
    rules.strengthTitles << QStringLiteral("优{势");
    rules.conclusion = QStringLiteral("结\"论");
    const QStringList shared = rules.strengthTitles;
    EscapeRuleResultTexts(rules);
    QCOMPARE(rules.strengthTitles.at(0), QStringLiteral("优\\u007b势"));
    QCOMPARE(rules.conclusion, QStringLiteral("结\\u0022论"));
    QCOMPARE(shared.at(0), QStringLiteral("优{势"));   // the list was detached first

    TaxRiskScore score;
    score.verdict = QStringLiteral("v'");
    TaxDimensionNote note;
    note.label = QStringLiteral("l}");
    note.text = QStringLiteral("t\\");
    score.abnormalNotes << note;
    EscapeTaxScoreTexts(score);
    QCOMPARE(score.verdict, QStringLiteral("v\\u0027"));
    QCOMPARE(score.abnormalNotes.at(0).label, QStringLiteral("l\\u007d"));
    QCOMPARE(score.abnormalNotes.at(0).text, QStringLiteral("t\\u005c"));
}

void LegacyPptJobStateTest::formatsScriptNumbers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("12.5") << 12.5 << "12.5";
    QTest::newRow("3.0") << 3.0 << "3";
    QTest::newRow("-0.001") << -0.001 << "0";
    QTest::newRow("-0.004") << -0.004 << "0";
    QTest::newRow("1234.5678") << 1234.5678 << "1234.57";
    QTest::newRow("100") << 100.0 << "100";
    QTest::newRow("-2.5") << -2.5 << "-2.5";
}

void LegacyPptJobStateTest::formatsScriptNumbers()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(FormatScriptNumber(value), text);
}

void LegacyPptJobStateTest::valueSpread()
{
    QCOMPARE(ValueSpread({}), 0.0);
    QCOMPARE(ValueSpread({5.0}), 0.0);
    QCOMPARE(ValueSpread({3.0, -2.0, 7.0}), 9.0);
}

void LegacyPptJobStateTest::pathLiterals()
{
    QCOMPARE(ScriptPathLiteral(QStringLiteral("/tmp/任务 a/report/pic/")),
             QStringLiteral("\"/tmp/任务 a/report/pic/\""));
    QCOMPARE(ScriptPathLiteral(QStringLiteral("/a\"b\\c")), QStringLiteral("\"/a\\\"b\\\\c\""));
    QCOMPARE(ScriptJsonTexts({QStringLiteral("a\\u0022b"), QStringLiteral("c")}),
             QStringLiteral("[\"a\\u0022b\",\"c\"]"));
}

QTEST_GUILESS_MAIN(LegacyPptJobStateTest)

#include "legacy_ppt_job_state_test.moc"
