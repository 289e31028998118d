#include "reports/scripted/legacy_ppt_config.h"
#include "tests/support/outside_program.h"
#include "tests/support/scoped_environment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// An INI file in folder with the given lines; returns its path.
QString WriteIni(const QString &folder, const QByteArray &text)
{
    const QString path = QDir(folder).filePath(QStringLiteral("legacy-ppt.ini"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return QString();
    return path;
}

bool Touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("#!/bin/sh\n") > 0;
}

LegacyPptConfig CallerRecord()
{
    LegacyPptConfig config;
    config.pythonPath = QStringLiteral("/caller/python");
    config.templateDirectory = QStringLiteral("/caller/templates");
    config.timeLimitMs = 4321;
    return config;
}

} // namespace

class LegacyPptConfigTest : public QObject
{
    Q_OBJECT
private slots:
    void themeNames();
    void explicitConfiguration_data();
    void explicitConfiguration();
    void relativePathsFollowTheIniFolder();
    void besideTheProgram_data();
    void besideTheProgram();

private:
    QTemporaryDir m_dir;
};

void LegacyPptConfigTest::themeNames()
{
    const QStringList names {"commercial", "dark", "red", "green", "white", "color"};
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(LegacyPptThemeName(6 + i), names.at(i));
        QCOMPARE(LegacyPptThemeCode(names.at(i)), 6 + i);
    }
    QVERIFY(LegacyPptThemeName(5).isEmpty());
    QVERIFY(LegacyPptThemeName(12).isEmpty());
    QVERIFY(LegacyPptThemeName(-1).isEmpty());
    QCOMPARE(LegacyPptThemeCode(QStringLiteral("Commercial")), -1);
    QCOMPARE(LegacyPptThemeCode(QStringLiteral(" dark")), -1);
    QCOMPARE(LegacyPptThemeCode(QString()), -1);
}

// QRX_LEGACY_PPT_CONFIG names the INI file: it is the configuration, and
// the program folder's runtime and templates never stand in for its paths.
void LegacyPptConfigTest::explicitConfiguration_data()
{
    QTest::addColumn<QByteArray>("ini");          // "" for no file at all
    QTest::addColumn<QString>("financialRequest");
    QTest::addColumn<QString>("taxRequest");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("financialTheme");
    QTest::addColumn<int>("taxTheme");

    const QByteArray paths = "[runtime]\npythonPath=@PY@\ntemplateDirectory=@TPL@\n";
    QTest::newRow("defaults to commercial") << paths << "" << "" << true << "" << 6 << 6;
    QTest::newRow("themes from the file")
        << QByteArray(paths + "[themes]\nfinancial=dark\ntax=color\n") << "" << "" << true << "" << 7 << 11;
    QTest::newRow("a request wins over the file")
        << QByteArray(paths + "[themes]\nfinancial=dark\ntax=red\n") << "green" << "" << true << "" << 9 << 8;
    QTest::newRow("missing explicit file")
        << QByteArray() << "" << "" << false << "PPT 配置文件不存在" << 6 << 6;
    QTest::newRow("interpreter missing")
        << QByteArray("[runtime]\npythonPath=nowhere/python\ntemplateDirectory=@TPL@\n") << "" << ""
        << false << "PPT 运行环境文件缺失，请重新运行安装包修复" << 6 << 6;
    QTest::newRow("interpreter empty")
        << QByteArray("[runtime]\ntemplateDirectory=@TPL@\n") << "" << "" << false
        << "PPT 运行环境文件缺失，请重新运行安装包修复" << 6 << 6;
    QTest::newRow("template folder missing")
        << QByteArray("[runtime]\npythonPath=@PY@\ntemplateDirectory=nowhere\n") << "" << "" << false
        << "PPT 模板目录不存在，请重新运行安装包修复" << 6 << 6;
    QTest::newRow("template folder is a file")
        << QByteArray("[runtime]\npythonPath=@PY@\ntemplateDirectory=@PY@\n") << "" << "" << false
        << "PPT 模板目录不存在，请重新运行安装包修复" << 6 << 6;
    QTest::newRow("theme differing in case")
        << QByteArray(paths + "[themes]\nfinancial=Commercial\n") << "" << "" << false
        << "PPT 主题配置无效，请重新选择报告主题" << -1 << 6;
    QTest::newRow("bad tax theme fails a financial request")
        << QByteArray(paths + "[themes]\ntax=blue\n") << "white" << "" << false
        << "PPT 主题配置无效，请重新选择报告主题" << 10 << -1;
    QTest::newRow("unknown requested theme")
        << paths << "" << "purple" << false << "PPT 主题配置无效，请重新选择报告主题" << 6 << -1;
    QTest::newRow("color accepted") << paths << "color" << "color" << true << "" << 11 << 11;
}

void LegacyPptConfigTest::explicitConfiguration()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, financialRequest);
    QFETCH(QString, taxRequest);
    QFETCH(bool, result);
    QFETCH(QString, message);
    QFETCH(int, financialTheme);
    QFETCH(int, taxTheme);

    QTemporaryDir dir;
    const QString python = dir.filePath(QStringLiteral("bin/python"));
    QVERIFY(Touch(python));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("tpl")));
    QString iniPath = dir.filePath(QStringLiteral("legacy-ppt.ini"));
    if (!ini.isEmpty()) {
        ini.replace("@PY@", "bin/python").replace("@TPL@", dir.filePath(QStringLiteral("tpl")).toUtf8());
        iniPath = WriteIni(dir.path(), ini);
        QVERIFY(!iniPath.isEmpty());
    }
    ScopedEnvironment environment;
    environment.Set("QRX_LEGACY_PPT_CONFIG", iniPath.toLocal8Bit());

    LegacyPptConfig config = CallerRecord();
    bool configured = false;
    QString error = QStringLiteral("untouched");
    QCOMPARE(LoadLegacyPptConfig(config, configured, error, financialRequest, taxRequest), result);
    QVERIFY(configured);
    QCOMPARE(error, result ? QStringLiteral("untouched") : message);
    QCOMPARE(config.timeLimitMs, 4321);
    if (ini.isEmpty())
        return;
    QCOMPARE(config.financialTheme, financialTheme);
    QCOMPARE(config.taxTheme, taxTheme);
    if (result) {
        QCOMPARE(config.pythonPath, QDir::cleanPath(python));
        QCOMPARE(config.templateDirectory, QDir::cleanPath(dir.filePath(QStringLiteral("tpl"))));
    }
}

void LegacyPptConfigTest::relativePathsFollowTheIniFolder()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("elsewhere/conf"));
    QVERIFY(Touch(QDir(folder).filePath(QStringLiteral("runtime/python/python.exe"))));
    QVERIFY(QDir(folder).mkpath(QStringLiteral("../templates/ppt")));
    const QString ini = WriteIni(folder, "[runtime]\npythonPath = runtime/python/python.exe\n"
                                         "templateDirectory=../templates/./ppt/\n");
    QCOMPARE(ResolveLegacyPptConfigPath(QStringLiteral("  "), ini), QString());
    QCOMPARE(ResolveLegacyPptConfigPath(QStringLiteral("/abs/./x/"), ini), QStringLiteral("/abs/x"));

    ScopedEnvironment environment;
    environment.Set("QRX_LEGACY_PPT_CONFIG", ini.toLocal8Bit());
    const QString working = QDir::currentPath();
    QDir::setCurrent(dir.path());
    LegacyPptConfig config;
    bool configured = false;
    QString error;
    const bool loaded = LoadLegacyPptConfig(config, configured, error, QString(), QString());
    QDir::setCurrent(working);
    QVERIFY2(loaded, qPrintable(error));
    QCOMPARE(config.pythonPath, QDir(folder).filePath(QStringLiteral("runtime/python/python.exe")));
    QCOMPARE(config.templateDirectory, QDir::cleanPath(dir.filePath(QStringLiteral("elsewhere/templates/ppt"))));
}

// The rows run in a copy of this program in a folder of its own, so the
// INI beside "the program" is the test's alone.
void LegacyPptConfigTest::besideTheProgram_data()
{
    QTest::addColumn<QString>("layout");   // what lies beside the program copy
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no file, nothing asked") << "" << "" << "true configured=0 untouched";
    QTest::newRow("no file, a theme asked")
        << "" << "dark" << "false configured=0 当前程序未配置 PPTX 模板，请配置后重试";
    QTest::newRow("empty variable is unset") << "empty-env" << "" << "true configured=0 untouched";
    QTest::newRow("ini whose paths point nowhere uses the built-in ones")
        << "ini defaults" << "" << "true configured=1 untouched builtin";
    QTest::newRow("ini without built-in runtime")
        << "ini" << "" << "false configured=1 PPT 运行环境文件缺失，请重新运行安装包修复";
    QTest::newRow("a folder named legacy-ppt.ini") << "folder" << "" << "false configured=1 PPT 配置文件不存在";
}

void LegacyPptConfigTest::besideTheProgram()
{
    QFETCH(QString, layout);
    QFETCH(QString, request);
    QFETCH(QString, expected);

    if (qEnvironmentVariableIsSet("QRX_CONFIG_CHILD_REQUEST"))
        QSKIP("the child answers in main()");
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("deskora-copy"));
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
    QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    if (layout.startsWith(QLatin1String("ini")))
        QVERIFY(!WriteIni(dir.path(), "[runtime]\npythonPath=missing/python\ntemplateDirectory=missing\n").isEmpty());
    if (layout == QLatin1String("folder"))
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("legacy-ppt.ini")));
    if (layout.endsWith(QLatin1String("defaults"))) {
        QVERIFY(Touch(dir.filePath(QStringLiteral("runtime/python/python"))));
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("templates/ppt")));
    }

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QRX_CONFIG_CHILD_REQUEST"), request.isEmpty() ? QStringLiteral("-") : request);
    if (layout == QLatin1String("empty-env"))
        environment.insert(QStringLiteral("QRX_LEGACY_PPT_CONFIG"), QString());
    else
        environment.remove(QStringLiteral("QRX_LEGACY_PPT_CONFIG"));
    child.setProcessEnvironment(environment);
    child.start(copy, QStringList());
    QVERIFY(WaitForOutsideProgram(child));
    QCOMPARE(child.exitCode(), 0);
    QString answer = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
    answer.replace(QDir(dir.path()).canonicalPath(), QStringLiteral("@")).replace(dir.path(), QStringLiteral("@"));
    QString wanted = expected;
    if (wanted.endsWith(QLatin1String(" builtin")))
        wanted.replace(QLatin1String(" builtin"), QLatin1String(" @/runtime/python/python @/templates/ppt"));
    QCOMPARE(answer.section(QLatin1Char('|'), 0, 0), wanted);
}

// In the child, the one call the row asks for, its answer on stdout.
static int AnswerChildRequest()
{
    const QString request = qEnvironmentVariable("QRX_CONFIG_CHILD_REQUEST");
    LegacyPptConfig config = CallerRecord();
    bool configured = true;
    QString error = QStringLiteral("untouched");
    const bool result = LoadLegacyPptConfig(config, configured, error,
                                            request == QLatin1String("-") ? QString() : request, QString());
    QString answer = QStringLiteral("%1 configured=%2 %3")
                         .arg(result ? QStringLiteral("true") : QStringLiteral("false"))
                         .arg(configured ? 1 : 0)
                         .arg(error);
    if (result && configured)
        answer += QLatin1Char(' ') + config.pythonPath + QLatin1Char(' ') + config.templateDirectory;
    if (!configured && config.pythonPath != QLatin1String("/caller/python"))
        answer += QStringLiteral(" record changed");
    printf("%s|\n", answer.toUtf8().constData());
    return 0;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("QRX_CONFIG_CHILD_REQUEST"))
        return AnswerChildRequest();
    LegacyPptConfigTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "legacy_ppt_config_test.moc"
