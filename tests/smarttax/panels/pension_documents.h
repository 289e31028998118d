#pragma once

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// Signed pension data documents for the tests.
namespace pension_documents {

inline QJsonObject Entry(const QString &name, const QString &id, int year, const QJsonValue &amount)
{
    return QJsonObject {{"regionId", id},
                        {"regionName", name},
                        {"baseYear", year},
                        {"amount", amount},
                        {"source", QStringLiteral("人社厅公告")},
                        {"sourceUrl", "https://hrss.example.gov.cn/a"}};
}

inline QJsonObject Beijing(int year = 2024, const QString &amount = QStringLiteral("3500.00"))
{
    return Entry(QStringLiteral("北京"), QStringLiteral("beijing"), year, amount);
}

inline QJsonObject Payload(const QJsonArray &entries, int version = 3)
{
    return QJsonObject {{"schemaVersion", 1}, {"dataset", "pension-calculation-base"}, {"unit", "CNY/month"},
                        {"version", version}, {"publishedAt", "2025-03-01T08:00:00Z"}, {"entries", entries}};
}

inline QByteArray Envelope(const QByteArray &payloadText, const QString &digestOverride = QString())
{
    const QString digest = digestOverride.isNull()
        ? QString::fromLatin1(QCryptographicHash::hash(payloadText, QCryptographicHash::Sha256).toHex())
        : digestOverride;
    return QJsonDocument(QJsonObject {{"payload", QString::fromUtf8(payloadText)}, {"sha256", digest}})
        .toJson(QJsonDocument::Compact);
}

inline QByteArray Document(const QJsonObject &payload)
{
    return Envelope(QJsonDocument(payload).toJson(QJsonDocument::Compact));
}

// A document of the given version holding Beijing 2024 at amount.
inline QByteArray Versioned(int version, const QString &amount = QStringLiteral("3500.00"))
{
    return Document(Payload({Beijing(2024, amount)}, version));
}

}   // namespace pension_documents
