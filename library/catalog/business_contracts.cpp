#include "library/catalog/business_contracts.h"

#include <QFile>
#include <QJsonDocument>

// The definitions ride in this static library: registered by hand so the
// linker keeps them (outside any namespace, as the macro needs).
static void InitContractResources()
{
    Q_INIT_RESOURCE(contracts);
}

namespace {

QJsonObject ReadDefinitions()
{
    InitContractResources();
    QFile file(QStringLiteral(":/contracts/business.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

const QJsonObject &Definitions()
{
    static const QJsonObject definitions = ReadDefinitions();   // read once, guarded by the language
    return definitions;
}

}   // namespace

QString BusinessContractKind(const QString &documentId)
{
    if (documentId.endsWith(QLatin1String("-receipt")))
        return QStringLiteral("singlesj");
    if (documentId.startsWith(QLatin1String("jkht")))
        return QStringLiteral("jkht");
    return documentId;
}

QJsonObject BusinessContractDefinition(const QString &kindId)
{
    return Definitions().value(kindId).toObject();
}

QString BusinessContractTemplatePath(const QString &documentId, const QString &libraryRoot)
{
    const QString name =
        BusinessContractDefinition(BusinessContractKind(documentId)).value(QLatin1String("template")).toString();
    if (name.isEmpty())
        return QString();
    return libraryRoot + QStringLiteral("/templates/") + name;
}
