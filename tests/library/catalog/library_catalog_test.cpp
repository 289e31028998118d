/*
 * Exercises the library catalogue against real files in temporary folders: reading index.json,
 * turning entry paths into files, judging what can be opened, and saving copies. Most tests build
 * a fresh folder, write an index or sample files through the helpers, call the catalogue, and
 * compare ids, fields or whole messages. Tests with a table of cases are split in two, with a
 * _data slot supplying rows and its partner fetching them by column name. The published content
 * registry is shared by the whole process, so the test that fills it resets it before and after
 * use.
 */
#include "library/catalog/library_catalog.h"

#include "library/content/published_content_registry.h"
#include "tests/support/published_content_fixture.h"
#include "tests/support/scoped_environment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// These three texts are compared in full with what Load reports, so a change of wording there must
// be repeated here. They also tell the stages apart: no index found, an index that cannot be used
// as a whole, and an index whose entries are bad.
const char kMissing[] = "未找到资料库。请将交付包的 library 文件夹与程序放在同一目录。";
const char kUnreadable[] = "资料目录无法读取，请重新复制完整的资料包。";
const char kInvalid[] = "资料目录存在重复或无效条目，请重新复制完整的资料包。";

// Creates the parent folders first, so callers can name nested paths at once. An existing file is
// truncated and replaced, and a short write counts as failure. The file is closed on return, so
// the code under test sees the full content.
bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Gives an empty array both for an empty file and for one that cannot be opened; callers that must
// tell these apart need a separate check.
QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Wraps ready-made JSON text in a version 1 index. The entries go in without brackets and
// separated by commas; extra lands after the closing bracket of the array, so it must begin with
// its own comma.
QByteArray Index(const QByteArray &entries, const QByteArray &extra = QByteArray())
{
    return "{\"schemaVersion\": 1, \"entries\": [" + entries + "]" + extra + "}";
}

// Keeps the order of the list, so comparing the result checks order as well as membership.
QStringList Ids(const QList<LibraryEntry> &entries)
{
    QStringList ids;
    for (const LibraryEntry &entry : entries)
        ids << entry.id;
    return ids;
}

}   // namespace

// Qt Test finds the private slots through the meta-object and runs them in declaration order. A
// slot named X_data is not a test itself: it fills the table for X, which then runs once for each
// row. A new test has to be declared here to run at all.
class LibraryCatalogTest : public QObject
{
    Q_OBJECT
private slots:
    void DefaultRoot();
    void Load_data();
    void Load();
    void EntriesInFileOrderWithTheirFields();
    void TemplatesFolderEntriesAreRegrouped_data();
    void TemplatesFolderEntriesAreRegrouped();
    void FailedLoadEmptiesTheCatalogue();
    void EntryFilePath_data();
    void EntryFilePath();
    void RootMissing();
    void IsOpenableFile_data();
    void IsOpenableFile();
    void OpenableEntryIds();
    void SaveLibraryCopyCopiesInBlocks_data();
    void SaveLibraryCopyCopiesInBlocks();
    void SaveLibraryCopyRefusesItsOwnPlace_data();
    void SaveLibraryCopyRefusesItsOwnPlace();
    void SaveLibraryCopyFailures();
    void PublishedTemplatesAreMerged();
};

void LibraryCatalogTest::DefaultRoot()
{
    ScopedEnvironment environment;
    // A variable that is set but empty must count the same as one that is not set, which the Unset
    // step below confirms.
    environment.Set("QRX_LIBRARY_PATH", QByteArray());
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/library");
    QCOMPARE(DefaultLibraryRoot(), beside);
    QCOMPARE(LibraryCatalog().Root(), beside);
    environment.Unset("QRX_LIBRARY_PATH");
    QCOMPARE(DefaultLibraryRoot(), beside);
    // A relative value is resolved against the current working directory, not against the
    // program's folder.
    environment.Set("QRX_LIBRARY_PATH", "relative/lib");
    QCOMPARE(DefaultLibraryRoot(), QDir::current().absoluteFilePath(QStringLiteral("relative/lib")));
    // A root given by the caller wins over the variable.
    QCOMPARE(LibraryCatalog(QStringLiteral("/srv/lib")).Root(), QStringLiteral("/srv/lib"));
}

// Each row gives the raw index, the expected message, where an empty one means success, and the
// ids left in the catalogue. Rows that fail expect no ids at all, even when some entries in the
// index are good.
void LibraryCatalogTest::Load_data()
{
    QTest::addColumn<QByteArray>("index");   // empty: no index.json
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("ids");
    const QByteArray a = R"({"id": "a", "title": "A", "collection": "articles"})";
    const QByteArray b = R"({"id": "b", "title": "B", "collection": "contracts"})";
    QTest::newRow("no index") << QByteArray() << QString::fromUtf8(kMissing) << QStringList();
    // The text stops inside the entries array, so it cannot be parsed.
    QTest::newRow("not JSON") << QByteArray("{\"schemaVersion\": 1, \"entries\": [") << QString::fromUtf8(kUnreadable)
                              << QStringList();
    QTest::newRow("an array") << QByteArray("[" + a + "]") << QString::fromUtf8(kUnreadable) << QStringList();
    // The version has to be a JSON number; the text "1" is not converted.
    QTest::newRow("version as text") << QByteArray("{\"schemaVersion\": \"1\", \"entries\": [" + a + "]}")
                                     << QString::fromUtf8(kUnreadable) << QStringList();
    QTest::newRow("version 2") << QByteArray("{\"schemaVersion\": 2, \"entries\": [" + a + "]}")
                               << QString::fromUtf8(kUnreadable) << QStringList();
    QTest::newRow("version missing") << QByteArray("{\"entries\": [" + a + "]}") << QString::fromUtf8(kUnreadable)
                                     << QStringList();
    // JSON has a single number type, so 1.0 equals 1 and the index loads.
    QTest::newRow("version 1.0") << QByteArray("{\"schemaVersion\": 1.0, \"entries\": [" + a + "]}") << QString()
                                 << QStringList {"a"};
    // An empty entries array is refused, and with the unreadable message rather than the one for
    // invalid entries.
    QTest::newRow("no entries") << Index(QByteArray()) << QString::fromUtf8(kUnreadable) << QStringList();
    QTest::newRow("entries not an array")
        << QByteArray("{\"schemaVersion\": 1, \"entries\": {}}") << QString::fromUtf8(kUnreadable) << QStringList();
    QTest::newRow("two entries") << Index(a + "," + b) << QString() << QStringList {"a", "b"};
    // The second "a" spoils the whole index: neither the first "a" nor "b" survives.
    QTest::newRow("repeated id") << Index(a + "," + b + "," + a) << QString::fromUtf8(kInvalid) << QStringList();
    QTest::newRow("empty id") << Index(a + R"(,{"id": "", "title": "X", "collection": "articles"})")
                              << QString::fromUtf8(kInvalid) << QStringList();
    QTest::newRow("id not text") << Index(R"({"id": 7, "title": "X", "collection": "articles"})")
                                 << QString::fromUtf8(kInvalid) << QStringList();
    QTest::newRow("no title") << Index(R"({"id": "x", "collection": "articles"})") << QString::fromUtf8(kInvalid)
                              << QStringList();
    // Collection names are matched exactly, so "Articles" is not taken for "articles".
    QTest::newRow("collection in capitals") << Index(R"({"id": "x", "title": "X", "collection": "Articles"})")
                                            << QString::fromUtf8(kInvalid) << QStringList();
    QTest::newRow("element not an object") << Index(a + ",3") << QString::fromUtf8(kInvalid) << QStringList();
}

void LibraryCatalogTest::Load()
{
    QFETCH(QByteArray, index);
    QFETCH(QString, message);
    QFETCH(QStringList, ids);
    QTemporaryDir root;
    // With an empty column the folder exists but holds no index.json; RootMissing covers the case
    // where the folder itself is absent.
    if (!index.isEmpty())
        QVERIFY(WriteFile(root.filePath(QStringLiteral("index.json")), index));
    LibraryCatalog catalog(root.path());
    // A marker text shows whether Load wrote to the string. On success it must still be there, so
    // callers cannot rely on Load to clear an old message.
    QString error = QStringLiteral("untouched");
    QCOMPARE(catalog.Load(&error), message.isEmpty());
    QCOMPARE(error, message.isEmpty() ? QStringLiteral("untouched") : message);
    QCOMPARE(Ids(catalog.Entries()), ids);
    // Loads again on the same object, so a repeated load must give the same result, and the error
    // pointer may be left out.
    QCOMPARE(catalog.Load(), message.isEmpty());   // no place for the message
}

void LibraryCatalogTest::EntriesInFileOrderWithTheirFields()
{
    QTemporaryDir root;
    // The ids run z, a, m so that any sorting would show. Wrong types are mixed in on purpose: a
    // number among the scenarios, a numeric status, scenarios given as plain text, and an unknown
    // key. None of them may make the load fail.
    QVERIFY(WriteFile(root.filePath(QStringLiteral("index.json")),
                      Index(R"(
        {"id": "z", "title": "最后", "collection": "articles", "group": "G", "category": "C",
         "path": "articles/z.pdf", "preview": "p/z.png", "format": "pdf", "status": "draft", "note": "N",
         "scenarios": ["salary", 3, "bonus"], "extra": true},
        {"id": "a", "title": "最先", "collection": "contracts", "status": 1, "scenarios": ["salary"]},
        {"id": "m", "title": "中间", "collection": "articles", "scenarios": "salary"})",
                            R"(, "relatedCategories": {
        "salary": ["【合同】劳动合同", "工资", 5], "bonus": "not a list"})")));
    LibraryCatalog catalog(root.path());
    QVERIFY(catalog.Load());
    QCOMPARE(Ids(catalog.Entries()), (QStringList {"z", "a", "m"}));
    const LibraryEntry *z = catalog.FindEntry(QStringLiteral("z"));
    QVERIFY(z);
    QCOMPARE(z->title, QStringLiteral("最后"));
    QCOMPARE(z->group, QStringLiteral("G"));
    QCOMPARE(z->category, QStringLiteral("C"));
    QCOMPARE(z->path, QStringLiteral("articles/z.pdf"));
    QCOMPARE(z->preview, QStringLiteral("p/z.png"));
    QCOMPARE(z->format, QStringLiteral("pdf"));
    QCOMPARE(z->status, QStringLiteral("draft"));
    QCOMPARE(z->note, QStringLiteral("N"));
    // The number 3 becomes an empty string and keeps its position instead of being dropped, so the
    // list still has three items.
    QCOMPARE(z->scenarios, (QStringList {"salary", "", "bonus"}));
    QCOMPARE(catalog.FindEntry(QStringLiteral("a"))->status, QStringLiteral("ready"));   // not text: ready
    QCOMPARE(catalog.FindEntry(QStringLiteral("m"))->status, QStringLiteral("ready"));
    // Id lookup is case-sensitive and gives null when nothing matches.
    QVERIFY(!catalog.FindEntry(QStringLiteral("Z")));
    // Entry m is left out because its scenarios value is the text "salary" and not a list.
    QCOMPARE(Ids(catalog.EntriesForScenario(QStringLiteral("salary"))), (QStringList {"z", "a"}));
    QCOMPARE(Ids(catalog.EntriesForScenario(QStringLiteral("bonus"))), QStringList {"z"});
    QVERIFY(catalog.EntriesForScenario(QStringLiteral("Salary")).isEmpty());
    // As with scenarios, the number 5 turns into an empty string in its place.
    QCOMPARE(catalog.RelatedCategories(QStringLiteral("salary")),
             (QStringList {QStringLiteral("【合同】劳动合同"), QStringLiteral("工资"), QString()}));
    // A value that is not a list reads as no categories, just like a scenario that is absent.
    QVERIFY(catalog.RelatedCategories(QStringLiteral("bonus")).isEmpty());
    QVERIFY(catalog.RelatedCategories(QStringLiteral("absent")).isEmpty());
}

// Regrouping depends on two things, a path under "templates/" and the collection "contracts". The
// new title needs more: an entry that is regrouped, a PDF format and this exact title. The rows
// vary these conditions to show which one decides what.
void LibraryCatalogTest::TemplatesFolderEntriesAreRegrouped_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("collection");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("shownTitle");
    QTest::addColumn<bool>("regrouped");
    const QString mail = QStringLiteral("邮件设置步骤");
    const QString shown = QStringLiteral("邮件设置说明");
    // The format is in capitals here, so the PDF check for the title must ignore case.
    QTest::newRow("mail guide") << "templates/mail.pdf"
                                << "contracts"
                                << "PDF" << mail << shown << true;
    QTest::newRow("other pdf") << "templates/a.pdf"
                               << "contracts"
                               << "pdf"
                               << "合同"
                               << "合同" << true;
    // Still regrouped, but the title stays because the format is not PDF.
    QTest::newRow("docx mail") << "templates/mail.docx"
                               << "contracts"
                               << "docx" << mail << mail << true;
    QTest::newRow("outside templates") << "guides/mail.pdf"
                                       << "contracts"
                                       << "pdf" << mail << mail << false;
    // The folder name is matched with case, so "Templates/" does not count.
    QTest::newRow("Templates") << "Templates/mail.pdf"
                               << "contracts"
                               << "pdf" << mail << mail << false;
    QTest::newRow("an article") << "templates/mail.pdf"
                                << "articles"
                                << "pdf" << mail << mail << false;
}

void LibraryCatalogTest::TemplatesFolderEntriesAreRegrouped()
{
    QFETCH(QString, path);
    QFETCH(QString, collection);
    QFETCH(QString, format);
    QFETCH(QString, title);
    QFETCH(QString, shownTitle);
    QFETCH(bool, regrouped);
    // Group, category and note get values of their own, so the checks can tell whether regrouping
    // replaced them or left them alone.
    QJsonObject entry {{"id", "t"},        {"title", title}, {"collection", collection}, {"group", "自有"},
                       {"category", "类"}, {"path", path},   {"format", format},         {"note", "说明"}};
    QTemporaryDir root;
    // toJson writes the array as "[", the entry, then "]" and a newline. mid(1) drops the opening
    // bracket and chopped(2) the last two characters, leaving the bare entry that Index expects.
    QVERIFY(WriteFile(root.filePath(QStringLiteral("index.json")),
                      Index(QJsonDocument(QJsonArray {entry}).toJson().mid(1).chopped(2))));
    LibraryCatalog catalog(root.path());
    QVERIFY(catalog.Load());
    const LibraryEntry &read = catalog.Entries().at(0);
    QCOMPARE(read.title, shownTitle);
    QCOMPARE(read.group, regrouped ? QStringLiteral("内置模板") : QStringLiteral("自有"));
    QCOMPARE(read.category, regrouped ? QStringLiteral("合同与报表模板") : QStringLiteral("类"));
    // Regrouping clears the note, whereas group and category receive fixed texts.
    QCOMPARE(read.note, regrouped ? QString() : QStringLiteral("说明"));
}

void LibraryCatalogTest::FailedLoadEmptiesTheCatalogue()
{
    QTemporaryDir root;
    const QString index = root.filePath(QStringLiteral("index.json"));
    // Fills both the entries and the related categories, so that the failed load can be seen to
    // clear each of them.
    QVERIFY(WriteFile(index,
                      Index(R"({"id": "a", "title": "A", "collection": "articles", "scenarios": ["s"]})",
                            R"(, "relatedCategories": {"s": ["x"]})")));
    LibraryCatalog catalog(root.path());
    QVERIFY(catalog.Load());
    QCOMPARE(catalog.Entries().size(), 1);
    // Reuses the loaded object: after a failure the catalogue must be empty and must not go on
    // showing the previous content.
    QVERIFY(WriteFile(index, "broken"));
    QVERIFY(!catalog.Load());
    QVERIFY(catalog.Entries().isEmpty());
    QVERIFY(catalog.RelatedCategories(QStringLiteral("s")).isEmpty());
    QVERIFY(QFile::remove(index));
    QVERIFY(!catalog.Load());
    QVERIFY(catalog.Entries().isEmpty());
}

// Covers what a path in the index may look like. Rows with an empty second column must resolve to
// nothing, mostly although a file does exist at the place the path leads to.
void LibraryCatalogTest::EntryFilePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("resolved");   // relative to the root; empty: nothing
    QTest::newRow("file inside") << "articles/x.pdf"
                                 << "articles/x.pdf";
    QTest::newRow("parent folder") << "../outside.pdf" << QString();
    // This path would end up on a file inside the root, yet it is refused: a ".." segment is not
    // accepted even when it cancels out. A "." segment, further down, is accepted.
    QTest::newRow("up and down") << "articles/../articles/x.pdf" << QString();
    QTest::newRow("a/../b") << "a/../b.pdf" << QString();
    QTest::newRow("drive") << "C:/x.pdf" << QString();
    QTest::newRow("colon") << "articles/x.pdf:stream" << QString();
    QTest::newRow("backslash") << "articles\\x.pdf" << QString();
    QTest::newRow("absolute") << "/etc/passwd" << QString();
    // An absolute path is refused even when it points at a file within the root.
    QTest::newRow("absolute inside") << "@ROOT@/articles/x.pdf" << QString();
    QTest::newRow("empty") << "" << QString();
    QTest::newRow("missing file") << "articles/none.pdf" << QString();
    QTest::newRow("a folder") << "articles" << QString();
    QTest::newRow("link out of the root") << "articles/out.pdf" << QString();
    QTest::newRow("folder link out") << "away/outside.pdf" << QString();
    QTest::newRow("folder that differs in case") << "articles/case.pdf" << QString();
    QTest::newRow("link inside") << "articles/alias.pdf"
                                 << "articles/x.pdf";
    QTest::newRow("dot segment") << "./articles/x.pdf"
                                 << "articles/x.pdf";
    // A file of this name exists under the root, yet nothing is returned: "@content/" with a
    // lower-case ".docx" is looked up among published items, and k is not one. With ".DOCX" the
    // path is treated as an ordinary file in the root.
    QTest::newRow("published template") << "@content/k.docx" << QString();
    QTest::newRow("published in capitals") << "@content/k.DOCX"
                                           << "@content/k.DOCX";
}

void LibraryCatalogTest::EntryFilePath()
{
    QFETCH(QString, path);
    QFETCH(QString, resolved);
    QTemporaryDir top;
    // <top>/Lib is the root; <top>/lib is a folder beside it whose name
    // differs only in case.
    const QString root = top.filePath(QStringLiteral("Lib"));
    // Needs a file system that distinguishes case, since k.DOCX and k.docx must be two files and
    // Lib and lib two folders. It must also support symbolic links.
    QVERIFY(WriteFile(root + QStringLiteral("/articles/x.pdf"), "%PDF-1.4"));
    QVERIFY(WriteFile(root + QStringLiteral("/@content/k.DOCX"), "PK"));
    QVERIFY(WriteFile(root + QStringLiteral("/@content/k.docx"), "PK"));
    // The outside files really exist, so an empty result for the link rows comes from where they
    // lead and not from an absent target.
    QVERIFY(WriteFile(top.filePath(QStringLiteral("outside.pdf")), "secret"));
    QVERIFY(WriteFile(top.filePath(QStringLiteral("lib/case.pdf")), "secret"));
    QVERIFY(QFile::link(top.filePath(QStringLiteral("outside.pdf")), root + QStringLiteral("/articles/out.pdf")));
    // Links to the parent of the root, so "away/outside.pdf" contains no ".." and still leaves the
    // root.
    QVERIFY(QFile::link(top.path(), root + QStringLiteral("/away")));
    // The target's folder differs from the root only by the case of one letter. A comparison that
    // ignored case would take it for a file inside.
    QVERIFY(QFile::link(top.filePath(QStringLiteral("lib/case.pdf")), root + QStringLiteral("/articles/case.pdf")));
    QVERIFY(QFile::link(root + QStringLiteral("/articles/x.pdf"), root + QStringLiteral("/articles/alias.pdf")));
    // The root is known only while the test runs, so the row carries a placeholder that is filled
    // in here.
    path.replace(QStringLiteral("@ROOT@"), root);
    // The result is expected in canonical form with links resolved. That is why the alias row
    // names x.pdf as its result, and why the temporary folder may itself lie behind a link.
    const QString expected = resolved.isEmpty() ? QString() : QFileInfo(root + '/' + resolved).canonicalFilePath();
    QCOMPARE(LibraryCatalog::EntryFilePath(root, path), expected);
    // The root itself may be reached through a link.
    const QString linkedRoot = top.filePath(QStringLiteral("linked"));
    QVERIFY(QFile::link(root, linkedRoot));
    QCOMPARE(LibraryCatalog::EntryFilePath(linkedRoot, path), expected);
}

void LibraryCatalogTest::RootMissing()
{
    QTemporaryDir top;
    // A root that does not exist resolves to nothing.
    QCOMPARE(LibraryCatalog::EntryFilePath(top.filePath(QStringLiteral("none")), QStringLiteral("x.pdf")), QString());
    LibraryCatalog catalog(top.filePath(QStringLiteral("none")));
    QString error;
    QVERIFY(!catalog.Load(&error));
    QCOMPARE(error, QString::fromUtf8(kMissing));
}

// A file is openable when its extension is listed, its status is exactly "ready" and it exists.
// Each row that expects false breaks one of these.
void LibraryCatalogTest::IsOpenableFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("openable");
    for (const char *extension : {"docx", "doc", "xlsx", "xls", "pptx", "ppt", "wps", "pdf", "zip", "html"})
        QTest::newRow(extension) << QStringLiteral("a/x.") + QLatin1String(extension) << "ready" << true;
    // The extension is compared without regard to case, unlike the status, where "Ready" is
    // refused below.
    QTest::newRow("PDF") << "a/x.PDF"
                         << "ready" << true;
    QTest::newRow("txt") << "a/x.txt"
                         << "ready" << false;
    QTest::newRow("htm") << "a/x.htm"
                         << "ready" << false;
    // The file is named "pdf" but has no dot, so there is no extension to match.
    QTest::newRow("no extension") << "a/pdf"
                                  << "ready" << false;
    QTest::newRow("withdrawn") << "a/x.pdf"
                               << "withdrawn" << false;
    QTest::newRow("Ready") << "a/x.pdf"
                           << "Ready" << false;
    QTest::newRow("missing") << "a/missing.pdf"
                             << "ready" << false;
}

void LibraryCatalogTest::IsOpenableFile()
{
    QFETCH(QString, file);
    QFETCH(QString, status);
    QFETCH(bool, openable);
    QTemporaryDir root;
    // The word "missing" in the path is the signal not to create the file. The content written for
    // the others is plain text whatever the extension, so only the name counts, not the format of
    // the bytes.
    if (!file.contains(QLatin1String("missing")))
        QVERIFY(WriteFile(root.filePath(file), "content"));
    LibraryEntry entry;
    entry.id = QStringLiteral("e");
    entry.path = file;
    entry.status = status;
    QCOMPARE(LibraryCatalog::IsOpenableFile(root.path(), entry), openable);
}

void LibraryCatalogTest::OpenableEntryIds()
{
    QTemporaryDir root;
    QVERIFY(WriteFile(root.filePath(QStringLiteral("a.pdf")), "a"));
    QVERIFY(WriteFile(root.filePath(QStringLiteral("b.txt")), "b"));
    QList<LibraryEntry> entries;
    // The id is the first letter of the name. a.pdf qualifies, b.txt exists but has an extension
    // that is not listed, and c.pdf is never written, so only "a" remains.
    for (const char *name : {"a.pdf", "b.txt", "c.pdf"}) {
        LibraryEntry entry;
        entry.id = QLatin1String(name).left(1);
        entry.path = QLatin1String(name);
        entry.status = QStringLiteral("ready");
        entries << entry;
    }
    QCOMPARE(LibraryCatalog::OpenableEntryIds(root.path(), entries), QSet<QString> {"a"});
}

// Sizes at the edges of a copy in blocks: nothing at all, exactly 65536 bytes, and 3 * 65536 + 17
// = 196625 bytes, which leaves a short remainder of 17.
void LibraryCatalogTest::SaveLibraryCopyCopiesInBlocks_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("empty") << 0;
    QTest::newRow("one block") << 65536;
    QTest::newRow("several blocks") << 3 * 65536 + 17;
}

void LibraryCatalogTest::SaveLibraryCopyCopiesInBlocks()
{
    QFETCH(int, size);
    QTemporaryDir dir;
    QByteArray bytes(size, Qt::Uninitialized);
    // The i / 251 term keeps blocks from being alike. With i * 7 alone, bytes 0 and 65536 would
    // both be 0; with it the second is 261 modulo 256, which is 5. A block repeated or written out
    // of order therefore shows up in the comparison.
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 7 + i / 251);
    const QString source = dir.filePath(QStringLiteral("lib/x.docx"));
    const QString target = dir.filePath(QStringLiteral("x.docx"));
    QVERIFY(WriteFile(source, bytes));
    // The target already exists, so the copy has to replace its content completely, also when the
    // source is empty.
    QVERIFY(WriteFile(target, "an older file"));
    QString error;
    QVERIFY(SaveLibraryCopy(source, target, &error));
    QVERIFY(error.isEmpty());
    QCOMPARE(ReadFile(target), bytes);
    // ReadFile returns an empty array for an absent file too, so for the empty row only this check
    // proves that the target is there.
    QVERIFY(QFileInfo(target).exists());
}

// Three ways to name the source itself as the target. Comparing the path texts would catch only
// the first; the others need the paths and links resolved.
void LibraryCatalogTest::SaveLibraryCopyRefusesItsOwnPlace_data()
{
    QTest::addColumn<QString>("target");   // relative to the folder
    QTest::newRow("same path") << "lib/x.docx";
    QTest::newRow("another spelling") << "lib/../lib/./x.docx";
    QTest::newRow("a link to it") << "alias.docx";
}

void LibraryCatalogTest::SaveLibraryCopyRefusesItsOwnPlace()
{
    QFETCH(QString, target);
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("lib/x.docx"));
    QVERIFY(WriteFile(source, "template"));
    QVERIFY(QFile::link(source, dir.filePath(QStringLiteral("alias.docx"))));
    QString error;
    QVERIFY(!SaveLibraryCopy(source, dir.filePath(target), &error));
    QCOMPARE(error, QStringLiteral("请为副本选择另一个位置。"));
    // The refusal has to come before the target is opened for writing, because opening it would
    // truncate the source.
    QCOMPARE(ReadFile(source), QByteArray("template"));
}

void LibraryCatalogTest::SaveLibraryCopyFailures()
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("x.docx"));
    QVERIFY(WriteFile(source, "template"));
    const QString unwritable = QStringLiteral("无法保存副本，请检查目标文件夹是否可写。");
    QString error;
    // A folder that does not exist cannot take the copy.
    QVERIFY(!SaveLibraryCopy(source, dir.filePath(QStringLiteral("none/x.docx")), &error));
    QCOMPARE(error, unwritable);
    // A target that is a folder cannot either.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    // Cleared before each further case, so that the message checked next cannot be left over from
    // the previous one.
    error.clear();
    QVERIFY(!SaveLibraryCopy(source, dir.filePath(QStringLiteral("folder")), &error));
    QCOMPARE(error, unwritable);
    // A missing source leaves an existing target as it was.
    const QString target = dir.filePath(QStringLiteral("kept.docx"));
    QVERIFY(WriteFile(target, "kept"));
    error.clear();
    // The source has to be found readable before the target is touched; otherwise the existing
    // file would be lost to a copy that cannot succeed.
    QVERIFY(!SaveLibraryCopy(dir.filePath(QStringLiteral("gone.docx")), target, &error));
    QCOMPARE(error, unwritable);
    QCOMPARE(ReadFile(target), QByteArray("kept"));
}

// Published contracts join the entries from the index when Load runs. An item can name an entry it
// replaces, and that entry disappears from the catalogue.
void LibraryCatalogTest::PublishedTemplatesAreMerged()
{
    QTemporaryDir dir;
    QVERIFY(WriteFile(dir.filePath(QStringLiteral("index.json")),
                      Index(R"({"id": "lease", "title": "租赁合同", "collection": "contracts", "path": "contracts/l.docx"},
                               {"id": "keep", "title": "保留", "collection": "contracts", "path": "contracts/k.docx"})")));
    PublishedContentRegistry &registry = PublishedContentRegistry::Instance();
    // The registry is a single shared object, so it is set back to a default one first; items left
    // in it would appear in the merged list.
    registry = PublishedContentRegistry();
    const QString store = dir.filePath(QStringLiteral("store"));
    AddPublishedItem(registry, QStringLiteral("b-lease"), "PK published lease", store,
                     {{QStringLiteral("kind"), QStringLiteral("contract")},
                      {QStringLiteral("title"), QStringLiteral("发布的租赁合同")},
                      {QStringLiteral("source"), QStringLiteral("后台")},
                      {QStringLiteral("catalog"), QJsonObject {{QStringLiteral("replacesId"), QStringLiteral("lease")},
                                                               {QStringLiteral("group"), QStringLiteral("租赁合同")},
                                                               {QStringLiteral("scenarios"), QJsonArray {QStringLiteral("property-rental")}}}}});
    // Its end date is one day before the registry's own date, so the item has expired whatever day
    // the test runs. It also has no catalog object, which makes the default group and category
    // apply.
    AddPublishedItem(registry, QStringLiteral("a-old"), "PK withdrawn", store,
                     {{QStringLiteral("kind"), QStringLiteral("contract")},
                      {QStringLiteral("title"), QStringLiteral("旧合同")},
                      {QStringLiteral("effectiveTo"), registry.asOf.addDays(-1).toString(Qt::ISODate)}});
    AddPublishedItem(registry, QStringLiteral("c-rates"), "{}", store);   // not a contract
    LibraryCatalog catalog(dir.path());
    QVERIFY(catalog.Load());
    // "lease" is gone because b-lease replaces it, but the replacement is not put in its place:
    // published entries follow those of the index. They come out as a-old, then b-lease, although
    // b-lease was added first.
    QCOMPARE(Ids(catalog.Entries()), (QStringList {QStringLiteral("keep"), QStringLiteral("published-a-old"),
                                                   QStringLiteral("published-b-lease")}));
    const LibraryEntry *old = catalog.FindEntry(QStringLiteral("published-a-old"));
    // An expired item stays in the list, marked as withdrawn, and cannot be opened.
    QCOMPARE(old->status, QStringLiteral("withdrawn"));
    QCOMPARE(old->group, QStringLiteral("后台发布模板"));
    QCOMPARE(old->category, QStringLiteral("合同与收据"));
    QVERIFY(!LibraryCatalog::IsOpenableFile(catalog.Root(), *old));
    const LibraryEntry *lease = catalog.FindEntry(QStringLiteral("published-b-lease"));
    QCOMPARE(lease->status, QStringLiteral("ready"));
    QCOMPARE(lease->group, QStringLiteral("租赁合同"));
    QCOMPARE(lease->note, QStringLiteral("后台"));
    // The path is a name under "@content/", not a location on disk. EntryFilePath turns it into
    // the stored file, whose bytes are compared below.
    QCOMPARE(lease->path, QStringLiteral("@content/b-lease.docx"));
    QCOMPARE(lease->format, QStringLiteral("docx"));
    QCOMPARE(lease->scenarios, QStringList {QStringLiteral("property-rental")});
    const QString file = LibraryCatalog::EntryFilePath(catalog.Root(), lease->path);
    QVERIFY(file.endsWith(QStringLiteral(".docx")));
    QCOMPARE(ReadFile(file), QByteArray("PK published lease"));
    QVERIFY(LibraryCatalog::IsOpenableFile(catalog.Root(), *lease));
    // Not a contract, or a suffix in capitals: no published path.
    QVERIFY(LibraryCatalog::EntryFilePath(catalog.Root(), QStringLiteral("@content/c-rates.docx")).isEmpty());
    QVERIFY(LibraryCatalog::EntryFilePath(catalog.Root(), QStringLiteral("@content/b-lease.DOCX")).isEmpty());
    // Leaves the shared registry as it was found at the start, with none of these items in it.
    registry = PublishedContentRegistry();
}

// Runs the tests with a QCoreApplication and no GUI, which is enough for applicationDirPath in
// DefaultRoot. The moc output is included below because the class with Q_OBJECT is defined in this
// source file and not in a header.
QTEST_GUILESS_MAIN(LibraryCatalogTest)
#include "library_catalog_test.moc"
