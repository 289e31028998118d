#pragma once

#include <QJsonObject>
#include <QString>

// The status texts of the launcher's stage run: a download line, the reason
// word of a failed run, and the short version shown beside them.

QString DownloadProgressText(const QJsonObject &line);
QString StageFailureMessage(const QString &reason);
// The first two dot-separated parts of a version ("2.0" for 2.0.0.1218).
QString ShortVersion(const QString &version);
// A JSON value as a whole number; 0 when absent, not a number or not whole.
qint64 WholeNumber(const QJsonValue &value);
