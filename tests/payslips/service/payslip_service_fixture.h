#pragma once

#include "payslips/service/payslip_service.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// Shared by the service tests and the crash driver: a mail draft as the
// confirmation builds it, and running one operation to its completion.

struct ServiceAnswer {
    bool called = false;
    int calls = 0;
    QJsonObject result;
    QString message;
    bool Ok() const { return called && message.isEmpty(); }
};

// Runs the operation and waits (event loop) for its completion, at most
// timeoutMs.
ServiceAnswer CallService(PayslipService &service, const QString &operation,
                          const QJsonObject &arguments = QJsonObject(), int timeoutMs = 60000);

// A draft of the given rows (row n mails "employee<n>@example.com"); the
// attachment of each row is a few bytes that name the row and the tag.
QJsonObject TestDraft(const QList<int> &rows, const QString &tag = QString(),
                      const QString &senderRevision = QStringLiteral("7"));
