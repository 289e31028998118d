#pragma once

#include "vavorari/vavorari_types.h"

#include <QJsonArray>
#include <QMap>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>

#include <memory>

// One selected source of the report, as the batch import froze it.
struct ReportAttachment {
    QString path;                 // the frozen copy that is read
    QString name;                 // the first source name, else "资料"
    QString module;               // "purchase-sales-invoices" or "financial-statements"
    QString original;             // the user's own file
    QString snapshotHash;         // SHA-256 hex of the frozen copy; may be empty
    QStringList originalPaths;
    bool invoice = false;
    QString invoiceSide;          // "purchase" or "sales" when chosen for one side only
    qint64 invoiceAppendixCells = 0;
};

struct EquityOwnerRow {
    int type = 0;
    double share = 0;
    bool gp = false;
    int slot = -1;
};

// The input of one integrated report, copied whole into each task.
struct IntegratedReportRequest {
    std::shared_ptr<QTemporaryDir> stagingDirectory;   // keeps the frozen copies alive
    QVector<ReportAttachment> attachments;
    QMap<QString, QString> sourceFingerprints;
    QStringList sourceCompanies;
    QJsonArray vavorariSources;
    QJsonArray invoiceTableNotices;
    QJsonArray sourceIdentities;
    QStringList financialFiles;
    QStringList invoiceFiles{QString(), QString()};    // first purchase, first sales
    QStringList purchaseFiles;
    QStringList salesFiles;
    VavorariParameters parameters;
    QString company;
    bool hideCompany = true;
    bool financial = true;
    bool tax = true;
    bool invoices = true;
    bool closure = true;
    bool equity = false;
    int target = 0;
    QVector<EquityOwnerRow> owners;
    QString runtime;
    QString format = QStringLiteral("html");
};

struct IntegratedReportChapter {
    QString key;
    QString title;
    QString module;
    QString company;
    QString period;
    QString content;
    QString notice;
    QString status = QStringLiteral("missing");
    QJsonArray nativeBlocks;
};

// One invoice detail workbook written beside the report.
struct InvoiceDetailFile {
    QString fileName;
    QString stagedPath;
    QString sha256;
    qint64 rows = 0;
};

// What the build produces and publishing consumes.
struct IntegratedReportDraft {
    QVector<QSharedPointer<IntegratedReportChapter>> chapters;
    QString company;
    QString note;
    QString document;
    QString error;
    QString sourceFingerprint;
    QString snapshot;
    QStringList warnings;
    QStringList readablePaths;
    bool hideCompany = true;
    std::shared_ptr<QTemporaryDir> invoiceDetailDirectory;
    QVector<InvoiceDetailFile> invoiceDetailFiles;
    bool hasUnshownSources = false;

    IntegratedReportDraft() = default;
    // Chapters are copied, not shared, so that one copy can change its own.
    IntegratedReportDraft(const IntegratedReportDraft &other) { *this = other; }
    IntegratedReportDraft &operator=(const IntegratedReportDraft &other);
};
