// Qt's headers before Xlib's, which define Bool and Status as macros.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "platform/launcher_window/x_text.h"
#include "tests/support/outside_program.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace {

const char kCjkSource[] = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// A face with only the Chinese of the text, like the fallback faces that
// lack Latin and digits (Droid Sans Fallback): cut from a CJK face with
// fontTools, in folder; empty when that fails.
QString ChineseOnlyFace(const QString &folder, const QString &text, QString *error)
{
    QString chinese;
    for (const QChar c : text)
        if (c.unicode() >= 0x3000)
            chinese += c;
    const QString face = QDir(folder).filePath(QStringLiteral("chinese-only.ttf"));
    QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    if (python.isEmpty())
        python = QStringLiteral("python3");
    QProcess subset;
    subset.start(python, {QStringLiteral("-m"), QStringLiteral("fontTools.subset"), QString::fromLatin1(kCjkSource),
                          QStringLiteral("--font-number=0"), QStringLiteral("--text=") + chinese,
                          QStringLiteral("--output-file=") + face});
    if (!WaitForOutsideProgram(subset) || subset.exitCode() != 0) {
        *error = QString::fromLocal8Bit(subset.readAllStandardError()) + subset.errorString();
        return QString();
    }
    return face;
}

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
        QTest::addColumn<QString>("fonts");   // "system", or "chinese only": a face without Latin first
        QTest::addColumn<QString>("text");
        const QString mixed = QStringLiteral("软件启动失败：错误 0x2A, code 404 (Tarvic2.0)。请重新打开；如仍失败，请联系客服！");
        QTest::newRow("system fonts, launcher message")
            << "system" << QStringLiteral("软件启动失败。请重新打开；如仍失败，请联系客服。");
        QTest::newRow("system fonts, mixed") << "system" << mixed;
        QTest::newRow("system fonts, progress label") << "system" << QStringLiteral("正在准备升级\u30000%");
        QTest::newRow("chinese-only face, mixed") << "chinese only" << mixed;
        QTest::newRow("chinese-only face, digits and Latin only") << "chinese only" << QStringLiteral("OK 100% Tarvic2.0");
    }
    void everyCharacterHasItsGlyph()
    {
        QFETCH(QString, fonts);
        QFETCH(QString, text);
        QTemporaryDir folder;
        std::unique_ptr<FcConfig, ConfigDeleter> config;
        std::string chineseOnly;
        if (fonts == QLatin1String("chinese only")) {
            const QString faces = folder.filePath(QStringLiteral("fonts"));
            QVERIFY(QDir().mkpath(faces));
            QString error;
            chineseOnly = ChineseOnlyFace(faces, QStringLiteral("软件启动失败：错误。请重新打开；如仍失败，请联系客服！"), &error)
                              .toStdString();
            QVERIFY2(!chineseOnly.empty(), qPrintable(error));
            QVERIFY2(!FaceHas(chineseOnly, 0, 'a') && !FaceHas(chineseOnly, 0, '4') && FaceHas(chineseOnly, 0, 0x8f6f),
                     "the cut face is not Chinese only");
            config = ConfigOf({faces, QStringLiteral("/usr/share/fonts/truetype/dejavu")},
                              folder.filePath(QStringLiteral("cache")));
            QVERIFY(config);
        }
        const platform::x11::FaceChooser chooser(config.get());
        QVERIFY(chooser.FaceCount() > 0);
        const std::vector<platform::x11::FaceRun> runs = chooser.Split(text.toStdString());

        // Each character takes the first face that has it.
        std::vector<std::pair<std::string, int>> faces;
        for (int i = 0; i < chooser.FaceCount(); ++i) {
            FcPattern *face = chooser.Prepared(i);
            QVERIFY(face);
            FcChar8 *file = nullptr;
            int index = 0;
            QVERIFY(FcPatternGetString(face, FC_FILE, 0, &file) == FcResultMatch);
            FcPatternGetInteger(face, FC_INDEX, 0, &index);
            faces.emplace_back(reinterpret_cast<const char *>(file), index);
            FcPatternDestroy(face);
        }
        QString joined;
        for (const auto &run : runs) {
            joined += QString::fromStdString(run.text);
            QVERIFY2(run.covered, run.text.c_str());
            QCOMPARE(faces.at(run.face), std::make_pair(run.file, run.index));
            for (const uint code : QString::fromStdString(run.text).toUcs4())
                for (int before = 0; before < run.face; ++before)
                    QVERIFY2(!FaceHas(faces[before].first, faces[before].second, code),
                             qPrintable(QStringLiteral("U+%1 passes over face %2").arg(code, 4, 16, QLatin1Char('0'))
                                            .arg(before)));
            for (const uint code : QString::fromStdString(run.text).toUcs4())
                QVERIFY2(FaceHas(run.file, run.index, code),
                         qPrintable(QStringLiteral("U+%1 not in %2").arg(code, 4, 16, QLatin1Char('0'))
                                        .arg(QString::fromStdString(run.file))));
        }
        QCOMPARE(joined, text);

        if (!chineseOnly.empty() && text.contains(QChar(0x8f6f))) {
            // The Chinese comes from the Chinese-only face, the Latin from another.
            QCOMPARE(runs.front().file, chineseOnly);
            bool other = false;
            for (const auto &run : runs)
                other = other || run.file != chineseOnly;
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
