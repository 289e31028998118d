#include "workers/docweave/browser_temp_folder.h"

#include <QDir>

namespace {

// Room for the folder's own name and the browser's
// "org.chromium.Chromium.XXXXXX/SingletonSocket" below it.
constexpr int kLongestBase = 40;

QString BaseFolder()
{
    const QString temp = QDir::tempPath();
    return temp.toLocal8Bit().size() <= kLongestBase ? temp : QStringLiteral("/tmp");
}

} // namespace

BrowserTempFolder::BrowserTempFolder()
    : m_folder(QDir(BaseFolder()).filePath(QStringLiteral("zembrak-word-XXXXXX")))
{
}
