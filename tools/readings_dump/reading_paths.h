#pragma once

// The product's entry points the dumper calls, each behind one small
// function: the dumper is also built in the checkout of an older commit,
// so whatever changes signature later is mended here alone.

#include "vavorari/statement/financial_statement_set.h"
#include "vavorari/vavorari_types.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The settings every input is analysed with (the readings do not depend
// on them).
VavorariParameters ReadingParameters();

// ImportFinancialStatements over the files with the user's reader.
struct ImportReading {
    bool ok = false;
    QString error;
    QList<FinancialStatementSet> sets;
};
ImportReading ReadImport(const QStringList &files);

// The analysis worker's check and review of the files, as the statement
// analysis page starts them.
struct CheckReading {
    bool validated = false;
    QString validateMessage;
    bool previewed = false;
    FinancialPreviewData preview;
    bool reviewed = false;
    QString reviewMessage;   // the failure when not reviewed
    VavorariSummary summary;
};
CheckReading ReadCheck(const QStringList &files);

// The company-closure page's 导入财报 dialog over one file.
struct ClosureReading {
    bool ok = false;
    QString error;
    QMap<QString, double> values;
    QStringList notes;
    QStringList readNotes;
};
ClosureReading ReadClosure(const QString &file);

// The report centre's readiness of the analysis (slot 0) and of the
// closing balances (slot 3) over the files.
struct ReadinessReading {
    bool analysisReady = false;
    QString analysisMessage;
    bool closureReady = false;
    QString closureMessage;
};
ReadinessReading ReadReadiness(const QStringList &files);

// The report centre's 选择文件夹 over a folder: the batch script's import
// run with the runtime below runtimeRoot, its answer as the script gives it,
// and the readiness over the statement files it chose (checked: it chose).
struct FolderReading {
    bool ok = false;
    QString error;
    QJsonObject answer;
    bool checked = false;
    ReadinessReading readiness;
};
FolderReading ReadReportFolder(const QString &runtimeRoot, const QString &folder);
