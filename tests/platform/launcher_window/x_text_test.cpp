// Qt's headers before Xlib's, which define Bool and Status as macros.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "platform/launcher_window/x_text.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace {

const char kDroidFolder[] = "/usr/share/fonts/truetype/droid";
const char kDroidFile[] = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";

// What the font file itself says it holds, read apart from the chooser.
bool FaceHas(const std::string &file, int index, uint code)
{
    int count = 0;
    FcPattern *face = FcFreeTypeQuery(reinterpret_cast<const FcChar8 *>(file.c_str()), index, nullptr, &count);
    if (!face)
        return false;
    FcCharSet *characters = nullptr;
    const bool has = FcPatternGetCharSet(face, FC_CHARSET, 0, &characters) == FcResultMatch
        && FcCharSetHasChar(characters, code);
    FcPatternDestroy(face);
    return has;
}

struct ConfigDeleter {
    void operator()(FcConfig *config) const { FcConfigDestroy(config); }
};

// A configuration that knows only the given font folders, cached below cache.
std::unique_ptr<FcConfig, ConfigDeleter> ConfigOf(const QStringList &folders, const QString &cache)
{
    QByteArray xml = "<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"fonts.dtd\"><fontconfig>";
    for (const QString &folder : folders)
        xml += "<dir>" + QFile::encodeName(folder) + "</dir>";
    xml += "<cachedir>" + QFile::encodeName(cache) + "</cachedir></fontconfig>";
    std::unique_ptr<FcConfig, ConfigDeleter> config(FcConfigCreate());
    if (!FcConfigParseAndLoadFromMemory(config.get(), reinterpret_cast<const FcChar8 *>(xml.constData()), FcTrue)
        || !FcConfigBuildFonts(config.get()))
        return nullptr;
    return config;
}

} // namespace

class XTextTest : public QObject
{
    Q_OBJECT
private slots:
    void everyCharacterHasItsGlyph_data()
    {
        QTest::addColumn<QString>("fonts");   // "system", or "droid": the fallback face first, which lacks Latin
        QTest::addColumn<QString>("text");
        const QString mixed = QStringLiteral("软件启动失败：错误 0x2A, code 404 (Tarvic2.0)。请重新打开；如仍失败，请联系客服！");
        QTest::newRow("system fonts, launcher message")
            << "system" << QStringLiteral("软件启动失败。请重新打开；如仍失败，请联系客服。");
        QTest::newRow("system fonts, mixed") << "system" << mixed;
        QTest::newRow("system fonts, progress label") << "system" << QStringLiteral("正在准备升级\u30000%");
        QTest::newRow("droid fallback, mixed") << "droid" << mixed;
        QTest::newRow("droid fallback, digits and Latin only") << "droid" << QStringLiteral("OK 100% Tarvic2.0");
    }
    void everyCharacterHasItsGlyph()
    {
        QFETCH(QString, fonts);
        QFETCH(QString, text);
        QTemporaryDir cache;
        std::unique_ptr<FcConfig, ConfigDeleter> config;
        if (fonts == QLatin1String("droid")) {
            QVERIFY2(QFile::exists(QString::fromLatin1(kDroidFile)), "fonts-droid-fallback is not installed");
            QVERIFY2(!FaceHas(kDroidFile, 0, 'a') && !FaceHas(kDroidFile, 0, '4'), "the fallback face has Latin");
            config = ConfigOf({QString::fromLatin1(kDroidFolder), QStringLiteral("/usr/share/fonts/truetype/dejavu")},
                              cache.path());
            QVERIFY(config);
        }
        const platform::x11::FaceChooser chooser(config.get());
        QVERIFY(chooser.FaceCount() > 0);
        const std::vector<platform::x11::FaceRun> runs = chooser.Split(text.toStdString());

        QString joined;
        for (const auto &run : runs) {
            joined += QString::fromStdString(run.text);
            QVERIFY2(run.covered, run.text.c_str());
            for (const uint code : QString::fromStdString(run.text).toUcs4())
                QVERIFY2(FaceHas(run.file, run.index, code),
                         qPrintable(QStringLiteral("U+%1 not in %2").arg(code, 4, 16, QLatin1Char('0'))
                                        .arg(QString::fromStdString(run.file))));
        }
        QCOMPARE(joined, text);

        if (fonts == QLatin1String("droid") && text.contains(QChar(0x8f6f))) {
            // The Chinese comes from the fallback face, the Latin from another.
            QVERIFY(runs.front().file == kDroidFile);
            bool other = false;
            for (const auto &run : runs)
                other = other || run.file != kDroidFile;
            QVERIFY(other);
        }
    }

    // A broken UTF-8 byte does not swallow the characters after it.
    void brokenBytesKeepTheRest()
    {
        const platform::x11::FaceChooser chooser;
        const std::string text = std::string("OK") + '\xe8' + "失败";
        std::string joined;
        for (const auto &run : chooser.Split(text))
            joined += run.text;
        QCOMPARE(QByteArray::fromStdString(joined), QByteArray::fromStdString(text));
    }
};

QTEST_GUILESS_MAIN(XTextTest)
#include "x_text_test.moc"
