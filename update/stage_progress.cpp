#include "update/stage_progress.h"

#include <QJsonValue>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

qint64 Truncated(const QJsonValue &value)
{
    if (!value.isDouble())
        return 0;
    const double number = std::trunc(value.toDouble());
    if (!std::isfinite(number))
        return 0;
    return static_cast<qint64>(std::clamp(number, -9.2e18, 9.2e18));
}

}   // namespace

qint64 WholeNumber(const QJsonValue &value)
{
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    return std::isfinite(number) && number == std::trunc(number) ? Truncated(value) : 0;
}

QString DownloadProgressText(const QJsonObject &line)
{
    const qint64 done = Truncated(line.value(QStringLiteral("doneBytes")));
    const qint64 total = Truncated(line.value(QStringLiteral("totalBytes")));
    const qint64 rate = Truncated(line.value(QStringLiteral("bytesPerSecond")));
    const QString rateText = rate < 1048576
        ? QStringLiteral("%1 KiB/s").arg(static_cast<double>(rate) / 1024.0, 0, 'f', 1)
        : QStringLiteral("%1 MiB/s").arg(static_cast<double>(rate) / 1048576.0, 0, 'f', 1);
    // done × 100 in 128 bits: very large byte counts must not wrap round.
    const qint64 percent = total > 0
        ? static_cast<qint64>(std::clamp<__int128>(static_cast<__int128>(done) * 100 / total, 0, 100))
        : 100;
    return QStringLiteral("正在下载更新 %1%（%2 / %3 MiB，%4）")
        .arg(percent)
        .arg(static_cast<double>(done) / 1048576.0, 0, 'f', 2)
        .arg(static_cast<double>(total) / 1048576.0, 0, 'f', 2)
        .arg(rateText);
}

QString StageFailureMessage(const QString &reason)
{
    if (reason == QLatin1String("network"))
        return QStringLiteral("网络中断，下载进度已保留。请联网后点击“检查更新”继续。");
    if (reason == QLatin1String("busy"))
        return QStringLiteral("更新服务器繁忙，请稍后重试。");
    if (reason == QLatin1String("disk"))
        return QStringLiteral("磁盘空间不足。请释放空间后重试。");
    if (reason == QLatin1String("locked"))
        return QStringLiteral("另一个窗口正在处理更新，请稍后重试。");
    if (reason == QLatin1String("withdrawn"))
        return QStringLiteral("该版本已撤回或更换，请重新检查更新。");
    return QStringLiteral("未能验证更新，可继续使用当前版本。请稍后重试。");
}

QString ShortVersion(const QString &version)
{
    return version.section(QLatin1Char('.'), 0, 1);
}
