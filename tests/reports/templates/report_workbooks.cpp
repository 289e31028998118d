#include "tests/reports/templates/report_workbooks.h"

#include "common/chart_report_composer.h"
#include "tests/common/report_browser.h"
#include "vavorari/import/business_workbook_reader.h"
#include "vavorari/statement_import/statement_import.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

bool ImportReportWorkbooks(TestInstallTree &tree, QMap<QString, FinancialStatementSet> *sets, QString *error)
{
    tree.UseOwnLocalAppData();
    tree.Environment().Set("QRX_SHEETLYNX_PATH", BuiltProgramPath(QStringLiteral("sheetlynx")).toUtf8());
    QProcess python;
    python.setProcessChannelMode(QProcess::MergedChannels);
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(QRX_TEST_SOURCE_DIR "/scripts/make_report_workbooks.py"), tree.Path("fixtures")});
    if (!python.waitForFinished(180000) || python.exitCode() != 0) {
        *error = QStringLiteral("fixture script failed: ") + QString::fromUtf8(python.readAll());
        return false;
    }
    for (const char *name : {"monthly", "annual", "cumulative", "zero", "names"}) {
        BusinessWorkbookReader reader;
        QList<FinancialStatementSet> imported;
        QString why;
        const QString path = tree.Path(QStringLiteral("fixtures/%1.xlsx").arg(QLatin1String(name)));
        if (!ImportFinancialStatements({path}, &imported, &why, &reader) || imported.size() != 1) {
            *error = QLatin1String(name) + QStringLiteral(": ") + why;
            return false;
        }
        const FinancialStatementSet &set = imported.first();
        const QString unit = qstrcmp(name, "annual") == 0 ? QStringLiteral("万元") : QStringLiteral("元");
        if (set.unit != unit || set.figures.unit != unit) {
            *error = QStringLiteral("%1: units %2 and %3, expected %4").arg(QLatin1String(name), set.unit, set.figures.unit, unit);
            return false;
        }
        sets->insert(QLatin1String(name), set);
    }
    return true;
}

bool CheckReportInBrowser(const QString &html, const QString &extraScripts, QString *dom, QString *why)
{
    QTemporaryDir folder;
    folder.setAutoRemove(false);  // kept for a look when a check fails
    QString error;
    if (!CopyReportAssets(folder.path(), &error)) {
        *why = error;
        return false;
    }
    const int charts = html.count(QStringLiteral("class=\"chart-container\" style=\"width:"));
    QString page = html;
    page.replace(QStringLiteral("<head>"), QStringLiteral("<head>") + PageErrorMarker());
    page.replace(QStringLiteral("</body>"), extraScripts + InkCheckScript() + QStringLiteral("</body>"));
    const QString path = QDir(folder.path()).filePath(QStringLiteral("report.html"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(page.toUtf8()) < 0) {
        *why = QStringLiteral("cannot write ") + path;
        return false;
    }
    file.close();
    *dom = DumpRenderedDom(path, &error);
    if (dom->isEmpty()) {
        *why = error;
        return false;
    }
    PageInk ink;
    if (!ReadPageInk(*dom, &ink, why))
        return false;
    const QString where = QStringLiteral(" in ") + path;
    if (!ink.pageError.isEmpty()) {
        *why = ink.pageError + where;
        return false;
    }
    if (ink.echarts.size() != charts) {
        *why = QStringLiteral("%1 ECharts instances for %2 placed charts").arg(ink.echarts.size()).arg(charts) + where;
        return false;
    }
    for (auto it = ink.echarts.cbegin(); it != ink.echarts.cend(); ++it) {
        if (it.value() <= 0) {
            *why = QStringLiteral("chart %1 has no ink").arg(it.key()) + where;
            return false;
        }
    }
    for (auto it = ink.canvases.cbegin(); it != ink.canvases.cend(); ++it) {
        if (it.value() <= 0) {
            *why = QStringLiteral("canvas %1 has no chart ink (%2)").arg(it.key()).arg(it.value()) + where;
            return false;
        }
    }
    // QRX_KEEP_TEST_REPORTS keeps every page for a look, not only failed ones.
    folder.setAutoRemove(qEnvironmentVariableIsEmpty("QRX_KEEP_TEST_REPORTS"));
    if (!folder.autoRemove())
        qInfo("kept %s", qPrintable(path));
    return true;
}
