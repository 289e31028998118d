#include "reports/scripted/legacy_ppt_config.h"

#include "platform/files/file_names.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

const char *const kThemeNames[] = {"commercial", "dark", "red", "green", "white", "color"};
constexpr int kFirstThemeCode = 6;
constexpr int kThemeCount = 6;

QString BuiltInPython(const QString &programFolder)
{
    return QDir(programFolder).filePath(
        QString::fromStdString(platform::ProgramFileName("runtime/python/python.exe")));
}

} // namespace

QString LegacyPptThemeName(int code)
{
    if (code < kFirstThemeCode || code >= kFirstThemeCode + kThemeCount)
        return QString();
    return QLatin1String(kThemeNames[code - kFirstThemeCode]);
}

int LegacyPptThemeCode(const QString &name)
{
    for (int i = 0; i < kThemeCount; ++i) {
        if (name == QLatin1String(kThemeNames[i]))
            return kFirstThemeCode + i;
    }
    return -1;
}

QString ResolveLegacyPptConfigPath(const QString &value, const QString &iniPath)
{
    const QString trimmed = value.trimmed();
    if (trimmed.isEmpty())
        return QString();
    if (QFileInfo(trimmed).isAbsolute())
        return QDir::cleanPath(trimmed);
    return QDir::cleanPath(QDir(QFileInfo(iniPath).absolutePath()).absoluteFilePath(trimmed));
}

bool LoadLegacyPptConfig(LegacyPptConfig &config, bool &configured, QString &error, const QString &financialTheme,
                         const QString &taxTheme)
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString named = QString::fromLocal8Bit(qgetenv("QRX_LEGACY_PPT_CONFIG"));
    const bool explicitPath = !named.isEmpty();
    const QString iniPath = explicitPath ? named : QDir(programFolder).filePath(QStringLiteral("legacy-ppt.ini"));

    const QFileInfo ini(iniPath);
    if (!explicitPath && !ini.exists()) {
        configured = false;
        if (!financialTheme.isEmpty() || !taxTheme.isEmpty()) {
            error = QStringLiteral("当前程序未配置 PPTX 模板，请配置后重试");
            return false;
        }
        return true;
    }
    configured = true;
    if (!ini.isFile()) {
        error = QStringLiteral("PPT 配置文件不存在");
        return false;
    }

    QSettings settings(iniPath, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    config.pythonPath =
        ResolveLegacyPptConfigPath(settings.value(QStringLiteral("runtime/pythonPath")).toString(), iniPath);
    config.templateDirectory =
        ResolveLegacyPptConfigPath(settings.value(QStringLiteral("runtime/templateDirectory")).toString(), iniPath);
    if (!explicitPath) {
        const QString python = BuiltInPython(programFolder);
        if (!QFileInfo(config.pythonPath).isFile() && QFileInfo(python).isFile())
            config.pythonPath = python;
        const QString templates = QDir(programFolder).filePath(QStringLiteral("templates/ppt"));
        if (!QFileInfo(config.templateDirectory).isDir() && QFileInfo(templates).isDir())
            config.templateDirectory = templates;
    }

    const QString financialName = !financialTheme.isEmpty()
        ? financialTheme
        : settings.value(QStringLiteral("themes/financial"), QStringLiteral("commercial")).toString();
    const QString taxName = !taxTheme.isEmpty()
        ? taxTheme
        : settings.value(QStringLiteral("themes/tax"), QStringLiteral("commercial")).toString();
    config.financialTheme = LegacyPptThemeCode(financialName);
    config.taxTheme = LegacyPptThemeCode(taxName);

    const QFileInfo python(config.pythonPath);
    if (config.pythonPath.isEmpty() || python.isRelative() || !python.isFile()) {
        error = QStringLiteral("PPT 运行环境文件缺失，请重新运行安装包修复");
        return false;
    }
    const QFileInfo templates(config.templateDirectory);
    if (config.templateDirectory.isEmpty() || templates.isRelative() || !templates.isDir()) {
        error = QStringLiteral("PPT 模板目录不存在，请重新运行安装包修复");
        return false;
    }
    if (LegacyPptThemeName(config.financialTheme).isEmpty() || LegacyPptThemeName(config.taxTheme).isEmpty()) {
        error = QStringLiteral("PPT 主题配置无效，请重新选择报告主题");
        return false;
    }
    return true;
}
