#include "smarttax/panels/salaries/pension_data_store.h"

#include "platform/files/local_app_data.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSettings>

namespace smarttax {
namespace {

const char kNoData[] = "尚无可用地区数据，请填写已核实的对应年度基数。";
const char kCacheRefused[] = "缓存未通过校验，已使用内置数据。";
const char kOriginKey[] = "pensionData/origin";

QString EnvironmentPath(const char *name)
{
    const QByteArray value = qgetenv(name);
    return value.isEmpty() ? QString() : QString::fromLocal8Bit(value);
}

struct ParsedFile {
    bool valid = false;
    QString message;
    PensionDataset dataset;
};

ParsedFile ParseFile(const QString &path)
{
    ParsedFile parsed;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        parsed.message = QString::fromUtf8(kNoData);
        return parsed;
    }
    parsed.valid = ParsePensionDataset(file.read(kPensionFileReadLimit), parsed.dataset, &parsed.message);
    return parsed;
}

bool Refuse(QString *message, const char *text)
{
    if (message)
        *message = QString::fromUtf8(text);
    return false;
}

}   // namespace

bool PensionDataset::AcceptUpdate(const QByteArray &document, const QString &cachePath, QString *message)
{
    PensionDataset update;
    if (!ParsePensionDataset(document, update, message))
        return false;
    if (update.version <= 0 || update.version < version
        || (update.version == version && update.payloadSha256 != payloadSha256))
        return Refuse(message, "更新版本低于当前版本，或相同版本内容不一致；已保留原数据。");
    const QFileInfo target(cachePath);
    if (cachePath.isEmpty() || !QDir().mkpath(target.absolutePath()))
        return Refuse(message, "无法创建地区数据缓存目录。");
    QSaveFile file(cachePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(document) != document.size() || !file.commit())
        return Refuse(message, "地区数据保存失败，仍使用当前数据。");
    *this = update;
    return true;
}

QString PensionInitialDataPath()
{
    const QString path = EnvironmentPath("QRX_PENSION_INITIAL_DATA");
    return path.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/pension-data/initial.json")
                          : path;
}

QString PensionCachePath()
{
    const QString path = EnvironmentPath("QRX_PENSION_CACHE_FILE");
    if (!path.isEmpty())
        return path;
    const QString folder = QString::fromStdString(platform::LocalAppDataFolder());
    if (folder.isEmpty())
        return QString();
    return folder + QStringLiteral("/retirement-pension/published.json");
}

bool IsValidPensionOrigin(const QUrl &origin)
{
    if (!origin.isValid() || origin.host(QUrl::FullyDecoded).isEmpty() || !origin.userInfo().isEmpty()
        || origin.hasQuery() || origin.hasFragment())
        return false;
    const QString path = origin.path(QUrl::FullyDecoded);
    if (!path.isEmpty() && path != QLatin1String("/"))
        return false;
    const QString scheme = origin.scheme();
    return scheme == QLatin1String("https")
        || (scheme == QLatin1String("http") && origin.host(QUrl::FullyDecoded) == QLatin1String("127.0.0.1"));
}

QUrl ReadPensionOrigin()
{
    QSettings settings;
    const QUrl configured(settings.value(QString::fromLatin1(kOriginKey)).toString(), QUrl::TolerantMode);
    if (IsValidPensionOrigin(configured))
        return configured;
    QFile source(QCoreApplication::applicationDirPath() + QStringLiteral("/pension-data/source.json"));
    if (!source.open(QIODevice::ReadOnly))
        return configured;
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(source.read(2048), &error);
    if (error.error != QJsonParseError::NoError)
        return QUrl();
    return QUrl(document.object().value(QStringLiteral("origin")).toString(), QUrl::TolerantMode);
}

void StorePensionOrigin(const QUrl &origin)
{
    QSettings settings;
    settings.setValue(QString::fromLatin1(kOriginKey), origin.toString());
}

PensionDataset LoadStartupPensionData(QString *message)
{
    const ParsedFile initial = ParseFile(PensionInitialDataPath());
    const QString cachePath = PensionCachePath();
    const bool cacheExists = !cachePath.isEmpty() && QFileInfo::exists(cachePath);
    QString status;
    PensionDataset chosen;
    if (!cacheExists) {
        if (initial.valid)
            chosen = initial.dataset;
        else
            status = initial.message;
    } else {
        const ParsedFile cache = ParseFile(cachePath);
        const bool cacheUsable = cache.valid && cache.dataset.version > 0;
        if (initial.valid) {
            if (cacheUsable && cache.dataset.version >= initial.dataset.version) {
                chosen = cache.dataset;
            } else {
                chosen = initial.dataset;
                status = QString::fromUtf8(kCacheRefused);
            }
        } else if (cacheUsable) {
            chosen = cache.dataset;
        } else if (!cache.valid) {
            status = cache.message;
        } else {
            // Neither copy is usable; say why instead of leaving the page silent.
            status = initial.message;
        }
    }
    if (message)
        *message = status;
    return chosen;
}

}   // namespace smarttax
