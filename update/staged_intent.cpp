#include "update/staged_intent.h"

#include "update/guarded_lock_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTimer>

namespace {

constexpr qint64 kMaxHandOffBytes = 4096;
constexpr int kRevertRetryMs = 200;

bool IsDigest(const QString &text)
{
    static const QRegularExpression digest(QStringLiteral("^[0-9a-f]{64}$"));
    return digest.match(text).hasMatch();
}

bool ReadHandOff(const QString &path, QByteArray *bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxHandOffBytes)
        return false;
    *bytes = file.read(kMaxHandOffBytes + 1);
    return bytes->size() <= kMaxHandOffBytes;
}

bool SameRelease(const QJsonObject &handOff, const QString &manifestSha256)
{
    return handOff.value(QStringLiteral("schemaVersion")).toDouble(-1) == 1
        && handOff.value(QStringLiteral("product")).toString() == QLatin1String("zembrak-expert")
        && handOff.value(QStringLiteral("manifestSha256")).toString() == manifestSha256;
}

}   // namespace

int RewriteStagedIntent(const QString &root, const QString &manifestSha256, const QString &from, const QString &to)
{
    if (!IsDigest(manifestSha256))
        return kIntentFailed;
    const bool allowed = (from == QLatin1String("deferred") && to == QLatin1String("restart-now"))
        || (from == QLatin1String("restart-now") && to == QLatin1String("deferred"));
    if (!allowed)
        return kIntentFailed;
    const QDir state(QDir(root).filePath(QStringLiteral("state")));
    const QString path = state.filePath(QStringLiteral("staged-ready.json"));
    if (!PathHasNoReparsePoint(path))
        return kIntentFailed;
    GuardedLockFile operation;
    const int locked = operation.TryLock(state.filePath(QStringLiteral("operation.lock")));
    if (locked != GuardedLockFile::kLocked)
        return locked;

    QByteArray bytes;
    if (!ReadHandOff(path, &bytes))
        return kIntentFailed;
    const QJsonObject handOff = QJsonDocument::fromJson(bytes).object();
    if (!SameRelease(handOff, manifestSha256) || handOff.value(QStringLiteral("intent")).toString() != from)
        return kIntentMismatch;

    const int zero = bytes.indexOf('\0');
    QString text = QString::fromUtf8(zero < 0 ? bytes : bytes.left(zero));
    const QRegularExpression pattern(QStringLiteral("(\"intent\"\\s*:\\s*\")(%1)(\")").arg(from));
    const QRegularExpressionMatch first = pattern.match(text);
    if (!first.hasMatch() || pattern.match(text, first.capturedEnd()).hasMatch())
        return kIntentFailed;
    text.replace(first.capturedStart(2), first.capturedLength(2), to);

    QSaveFile file(path);
    const QByteArray out = text.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.commit())
        return kIntentFailed;
    SyncFolderOf(path);
    return kIntentRewritten;
}

void RevertStagedIntent(const QString &root, const QString &manifestSha256)
{
    if (RewriteStagedIntent(root, manifestSha256, QStringLiteral("restart-now"), QStringLiteral("deferred"))
        != kIntentBusy)
        return;
    QTimer::singleShot(kRevertRetryMs, QCoreApplication::instance(),
                       [root, manifestSha256] { RevertStagedIntent(root, manifestSha256); });
}

QString PendingRestartManifest(const QString &root)
{
    QByteArray bytes;
    if (!ReadHandOff(QDir(root).filePath(QStringLiteral("state/staged-ready.json")), &bytes))
        return QString();
    const QJsonObject handOff = QJsonDocument::fromJson(bytes).object();
    const QString digest = handOff.value(QStringLiteral("manifestSha256")).toString();
    if (handOff.value(QStringLiteral("schemaVersion")).toDouble(-1) != 1
        || handOff.value(QStringLiteral("product")).toString() != QLatin1String("zembrak-expert")
        || handOff.value(QStringLiteral("intent")).toString() != QLatin1String("restart-now") || !IsDigest(digest))
        return QString();
    return digest;
}
