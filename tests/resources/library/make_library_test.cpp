// The shipped library is written by resources/library/make_library.py and
// committed; a run into a fresh folder must give the committed bytes, and the
// build must lay the same files beside the program.
#include "tests/support/outside_program.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kSource = QStringLiteral(QRX_SOURCE_ROOT "/resources/library");
const QString kDefinitions = QStringLiteral(QRX_SOURCE_ROOT "/resources/contracts/templates.json");
const QString kBusiness = QStringLiteral(QRX_SOURCE_ROOT "/resources/contracts/business.json");
const QString kBuilt = QStringLiteral(QRX_BIN_DIR "/library");

// A file that cannot be opened gives the same empty array as an empty one, so callers see a
// missing file as a mismatch against non-empty bytes.
QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file below root, relative, except the generator's own sources.
QStringList LibraryFiles(const QString &root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString relative = QDir(root).relativeFilePath(it.next());
        // The CMakeLists.txt and templates.json tests compare the whole relative path, so they
        // drop those files only directly under root; a file such as sub/templates.json stays in
        // the list. Scripts and __pycache__ are dropped at any depth.
        if (relative.endsWith(QLatin1String(".py")) || relative == QLatin1String("CMakeLists.txt")
            || relative.contains(QLatin1String("__pycache__")) || relative == QLatin1String("templates.json"))
            continue;
        files << relative;
    }
    // QDirIterator promises no order, and the lists are compared position by position.
    files.sort();
    return files;
}

}   // namespace

class MakeLibraryTest : public QObject
{
    Q_OBJECT
private slots:
    void RunGivesTheCommittedBytes();
    void BuildCopiesTheLibrary();
    void IndexListsWhatThePagesNeed();
    void DefinitionsMatchTheBusinessKinds();
};

// Runs the generator into an empty temporary folder and compares names first, then contents.
// Changing the generator or a generated file without the other therefore fails here.
void MakeLibraryTest::RunGivesTheCommittedBytes()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    // The generator takes the output folder and then the path for the definitions. Here the
    // definitions land inside the output folder, which is why LibraryFiles leaves templates.json
    // out and it gets its own comparison at the end.
    run.start(QStringLiteral("/usr/bin/python3"),
              {kSource + QStringLiteral("/make_library.py"), dir.path(), dir.filePath(QStringLiteral("templates.json"))});
    QVERIFY(WaitForOutsideProgram(run));
    QVERIFY2(run.exitCode() == 0, run.readAll().constData());

    const QStringList written = LibraryFiles(dir.path());
    // Equal name lists catch both missing and extra files, so the loop can walk one list and still
    // cover both folders.
    QCOMPARE(written, LibraryFiles(kSource));
    for (const QString &relative : written)
        QVERIFY2(ReadFile(dir.filePath(relative)) == ReadFile(kSource + QLatin1Char('/') + relative),
                 qPrintable(relative));
    QCOMPARE(ReadFile(dir.filePath(QStringLiteral("templates.json"))), ReadFile(kDefinitions));
}

// Checks in one direction: every committed library file must be in the build folder with the same
// bytes. Extra files in the build folder do not fail it.
void MakeLibraryTest::BuildCopiesTheLibrary()
{
    for (const QString &relative : LibraryFiles(kSource))
        QVERIFY2(ReadFile(kBuilt + QLatin1Char('/') + relative) == ReadFile(kSource + QLatin1Char('/') + relative),
                 qPrintable(relative));
}

// Walks the index once, checking each entry against the files on disk while counting by kind, then
// checks the totals. An entry is an article by its collection, a template by its path prefix, and
// a contract otherwise.
void MakeLibraryTest::IndexListsWhatThePagesNeed()
{
    const QJsonObject index = QJsonDocument::fromJson(ReadFile(kSource + QStringLiteral("/index.json"))).object();
    QCOMPARE(index.value(QStringLiteral("schemaVersion")).toInt(), 1);
    QSet<QString> formats, groups, ids;
    int contracts = 0, withdrawn = 0, html = 0, pdfArticles = 0;
    for (const QJsonValue &value : index.value(QStringLiteral("entries")).toArray()) {
        const QJsonObject entry = value.toObject();
        const QString id = entry.value(QStringLiteral("id")).toString();
        QVERIFY2(!ids.contains(id), qPrintable(id));
        ids.insert(id);
        const QString path = entry.value(QStringLiteral("path")).toString();
        // An entry without a status counts as ready, so its file must exist. Any other status is
        // counted as withdrawn, and its file is not looked for.
        const QString status = entry.value(QStringLiteral("status")).toString(QStringLiteral("ready"));
        if (status == QLatin1String("ready"))
            QVERIFY2(QFileInfo(kSource + QLatin1Char('/') + path).isFile(), qPrintable(path));
        else
            ++withdrawn;
        const QString preview = entry.value(QStringLiteral("preview")).toString();
        // This applies to withdrawn entries too: a preview that is named must exist.
        if (!preview.isEmpty())
            QVERIFY2(QFileInfo(kSource + QLatin1Char('/') + preview).isFile(), qPrintable(preview));
        if (entry.value(QStringLiteral("collection")).toString() == QLatin1String("articles")) {
            // The bool adds 0 or 1. HTML articles count whatever their status, PDF articles only
            // when ready.
            html += path.endsWith(QLatin1String(".html"));
            pdfArticles += path.endsWith(QLatin1String(".pdf")) && status == QLatin1String("ready");
            QVERIFY(entry.value(QStringLiteral("category")).toString().startsWith(QStringLiteral("【")));
        } else if (!path.startsWith(QLatin1String("templates/"))) {
            ++contracts;
            formats.insert(entry.value(QStringLiteral("format")).toString());
            groups.insert(entry.value(QStringLiteral("group")).toString());
            // In this group an entry without its own preview needs a picture named after its id:
            // id "a1" needs first-pages/a1.png.
            if (entry.value(QStringLiteral("group")).toString() == QStringLiteral("资料其他") && preview.isEmpty())
                QVERIFY2(QFileInfo(kSource + QStringLiteral("/first-pages/") + id + QStringLiteral(".png")).isFile(),
                         qPrintable(id));
        }
    }
    // Exact totals must be changed together with the index, while the >= checks leave room for
    // more entries.
    QCOMPARE(contracts, 25);
    QVERIFY(withdrawn >= 1);
    QCOMPARE(html, 2);
    QVERIFY(pdfArticles >= 3);
    // The set comparison is exact and case-sensitive: a new format, or "zip" in place of "ZIP",
    // fails.
    QCOMPARE(formats, (QSet<QString>{QStringLiteral("docx"), QStringLiteral("xlsx"), QStringLiteral("pdf"),
                                     QStringLiteral("ZIP")}));
    QVERIFY(groups.contains(QStringLiteral("资料其他")));
    QVERIFY(groups.size() >= 4);
    QVERIFY(!index.value(QStringLiteral("relatedCategories")).toObject().isEmpty());
}

// Ties three things together for each definition: its entry in business.json, the template file
// that entry names, and the order of its fields.
void MakeLibraryTest::DefinitionsMatchTheBusinessKinds()
{
    const QJsonArray definitions = QJsonDocument::fromJson(ReadFile(kDefinitions)).array();
    const QJsonObject business = QJsonDocument::fromJson(ReadFile(kBusiness)).object();
    QCOMPARE(definitions.size(), 9);
    int fields = 0;
    for (const QJsonValue &value : definitions) {
        const QJsonObject definition = value.toObject();
        // An id that business.json lacks yields an empty object, which the next check turns into a
        // failure.
        const QJsonObject kind = business.value(definition.value(QStringLiteral("id")).toString()).toObject();
        QVERIFY(!kind.isEmpty());
        QCOMPARE(definition.value(QStringLiteral("title")).toString(), kind.value(QStringLiteral("title")).toString());
        const QByteArray file = ReadFile(kSource + QStringLiteral("/templates/") + kind.value(QStringLiteral("template")).toString());
        // toHex writes lower-case digits, so the stored hash must be lower-case as well. Editing a
        // template changes its hash and needs a new definition.
        QCOMPARE(definition.value(QStringLiteral("sha256")).toString(),
                 QString::fromLatin1(QCryptographicHash::hash(file, QCryptographicHash::Sha256).toHex()));
        QStringList ids;
        for (const QJsonValue &field : definition.value(QStringLiteral("fields")).toArray())
            ids << field.toObject().value(QStringLiteral("id")).toString();
        QStringList tokens = kind.value(QStringLiteral("tokens")).toObject().keys();
        // keys() returns names in text order, where a suffix of 10 comes before 2. Skipping the
        // first six characters and comparing the rest as numbers puts 2 before 10, the order the
        // field ids must have.
        std::sort(tokens.begin(), tokens.end(), [](const QString &a, const QString &b) {
            return a.mid(6).toInt() < b.mid(6).toInt();
        });
        QCOMPARE(ids, tokens);
        fields += ids.size();
    }
    // The sum over all nine definitions, so a field added to both JSON files still has to be
    // counted here.
    QCOMPARE(fields, 314);
}

QTEST_GUILESS_MAIN(MakeLibraryTest)
#include "make_library_test.moc"
