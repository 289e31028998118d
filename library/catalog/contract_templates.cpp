#include "library/catalog/contract_templates.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

// The definitions ride in this static library: registered by hand so the
// linker keeps them (outside any namespace, as the macro needs).
static void InitContractResources()
{
    Q_INIT_RESOURCE(contracts);
}

namespace {

const qint64 kTemplateLimit = 8 * 1024 * 1024;

QString DigestOf(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QJsonArray BuiltInDefinitions()
{
    InitContractResources();
    QFile file(QStringLiteral(":/contracts/templates.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).array();
}

}   // namespace

QByteArray ReadTemplateFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kTemplateLimit)
        return {};
    const QByteArray bytes = file.read(kTemplateLimit + 1);
    return bytes.size() > kTemplateLimit ? QByteArray() : bytes;
}

QJsonObject FindContractTemplateDefinition(const QString &digest)
{
    // Read afresh at every look-up; the content store lists no contract
    // templates of its own in this build.
    for (const QJsonValue &definition : BuiltInDefinitions()) {
        const QJsonObject object = definition.toObject();
        if (object.value(QLatin1String("sha256")).toString() == digest)
            return object;
    }
    return {};
}

bool HasContractTemplateDefinition(const QString &templatePath)
{
    return !FindContractTemplateDefinition(DigestOf(ReadTemplateFile(templatePath))).isEmpty();
}
