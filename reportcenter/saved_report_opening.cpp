#include "reportcenter/saved_report_opening.h"

#include "platform/desktop/default_application.h"
#include "reportcenter/wordexport/word_export_diagnostics.h"

#include <QElapsedTimer>
#include <QUrl>

SavedReportOpening OpenSavedReport(const QString &resultPath)
{
    QElapsedTimer clock;
    clock.start();
    SavedReportOpening result;
    result.word = resultPath.endsWith(QStringLiteral(".docx"), Qt::CaseInsensitive);
    bool stillLong = false;
    const QString path = result.word ? ShortPathForOpening(resultPath, &stillLong) : resultPath;
    result.opened = OpenWithDefaultApplication(QUrl::fromLocalFile(path));
    // Without an application for the file, trying again does not help:
    // a Word report says where it is, as an HTML one does.
    if (!result.opened)
        result.notice = QStringLiteral("报告已保存，默认应用未能打开，请从此位置打开：\n") + resultPath;
    if (result.word) {
        WordExportDiagnostics::LogStageNoThrow(WordExportDiagnostics::Open, clock.elapsed(),
                                               result.opened ? WordExportDiagnostics::Ok
                                                             : WordExportDiagnostics::OpenFailed);
        result.offerNewLocation = !result.opened || stillLong;
    }
    return result;
}

QString ShortPathForOpening(const QString &path, bool *stillLong)
{
    *stillLong = false;
    return path;
}
