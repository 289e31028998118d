#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

struct InvoiceDataSet;

// Stateless helpers of the integrated report's build and publishing.

// One SHA-256 (64 lower-case hex digits) over the paths and the content of
// the readable ones; an unreadable path adds its state, size and time, and
// its message to unreadable when given.
QString ComputeSourceFingerprint(const QStringList &paths, QMap<QString, QString> *unreadable = nullptr);
// The message of the first of paths found in unreadable, or empty.
QString FirstUnreadableSource(const QStringList &paths, const QMap<QString, QString> &unreadable);
// The trimmed company text, empty for the placeholders of unknown names.
QString CompanyNameOrEmpty(const QString &company);
// White space and parentheses removed, lower case: the comparison key.
QString NormalizeCompanyName(const QString &company);
// "yyyy-MM-dd 至 yyyy-MM-dd" over the issue dates of both sides, voided
// invoices left out.
QString InvoicePeriodText(const InvoiceDataSet &invoices);
// The invoices lie in the statement's month.
bool PeriodsCompatible(const QString &statementPeriod, const QString &invoicePeriod);
// The industry id's position 0 … 9 (9 for an unknown id).
int IndustryIndex(const QString &industry);
// The notes with each file name read (a staged copy's, names' keys) replaced
// by the user's (its value) wherever it stands: "0001.xlsx 工作表…" and
// "0001.xlsx有…" alike, never inside a longer name (10001.xlsx).
QStringList WithUserFileNames(QStringList notes, const QMap<QString, QString> &names);
// The file's whole content as UTF-8, or empty when it cannot be opened.
QString ReadUtf8File(const QString &path);
