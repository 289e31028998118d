#pragma once

// The files of ../shared/corpus: statements, invoice lists, invoice PDFs,
// payroll sheets and report-centre folders as other programs and companies
// make them, each made at test time by the corpus's own generator, with the
// truth an accountant counting by hand finds in it (truth.json beside the
// files). Each path that takes such a file is held to that truth.

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <QtTest>

namespace SharedCorpus {

// The corpus's own folder (generators and their README): ../shared/corpus
// beside the checkout, or QRX_SHARED_CORPUS.
QString SourceFolder();

// What of the corpus is not here (a clone of the project alone has no
// ../shared), empty when every generator is.
QString Missing();

// Whether the corpus must be here (QRX_REQUIRE_SHARED_CORPUS=1, as CI
// sets): then its absence fails the corpus tests instead of skipping them.
bool Required();

// Makes one folder of the corpus ("statements", "invoice_lists",
// "invoice_pdfs", "payroll", "reportcenter") into root/<folder>, and what
// it needs first (the report-centre folders are made of the statements).
// Empty on success, else what the generator printed.
QString Make(const QString &folder, const QString &root);

// The truth.json of a folder Make wrote; empty with *error on failure.
QJsonObject Truth(const QString &madeFolder, QString *error);

// The corpus's rows still read wrong (corpus_known.txt beside this file:
// "file<TAB>Class::function" a line), so that a mend lands row by row while
// every other row holds. A failing check of a listed row is a known fault:
// said, and the row skipped. A listed row that passes every check fails at
// its end, so that its line goes and the row is held from then on. With
// QRX_CORPUS_WRITE_KNOWN=FILE every failing row is taken as known and its
// line appended to FILE (the list's own header says how it is written).
bool KnownFault(const QString &what);

// The end of each row (the test object's cleanup()): fails a listed row
// that read right.
void EndRow();

} // namespace SharedCorpus

// A check of a corpus row: as QVERIFY2 and QCOMPARE, but a listed row's
// failure is a known fault.
#define QRX_CORPUS_VERIFY2(condition, message)                                                          \
    do {                                                                                                \
        const bool corpusHolds = static_cast<bool>(condition);                                          \
        if (!corpusHolds) {                                                                             \
            const QString corpusFault = QString::fromUtf8(message);                                     \
            if (SharedCorpus::KnownFault(corpusFault))                                                  \
                QSKIP(qPrintable(QStringLiteral("known: ") + corpusFault.left(300)));                   \
        }                                                                                               \
        if (!QTest::qVerify(corpusHolds, #condition, message, __FILE__, __LINE__))                      \
            return;                                                                                     \
    } while (false)
#define QRX_CORPUS_VERIFY(condition) QRX_CORPUS_VERIFY2(condition, #condition)
#define QRX_CORPUS_COMPARE(actual, expected)                                                            \
    do {                                                                                                \
        if (!((actual) == (expected)) && SharedCorpus::KnownFault(QStringLiteral(#actual " is not " #expected))) \
            QSKIP("known: " #actual " is not " #expected);                                              \
        QCOMPARE(actual, expected);                                                                     \
    } while (false)

// The first statement of each corpus test object's initTestCase: without
// the corpus the object says so and skips, or fails where it is required.
#define QRX_CORPUS_HERE()                                                                                 \
    do {                                                                                                  \
        const QString corpusMissing = SharedCorpus::Missing();                                            \
        if (!corpusMissing.isEmpty()) {                                                                   \
            if (SharedCorpus::Required())                                                                 \
                QFAIL(qPrintable(corpusMissing));                                                         \
            QSKIP(qPrintable(corpusMissing));                                                             \
        }                                                                                                 \
    } while (false)

// One test object of the corpus run. CTest runs the program in parts side
// by side; part (1-based) says which part runs the object. Register with
// QRX_CORPUS_TEST at namespace scope in the object's own source file.
using CorpusTestFactory = QObject *(*)();
int RegisterCorpusTest(int part, const char *name, CorpusTestFactory factory);

#define QRX_CORPUS_TEST(Class, part)                                                                    \
    namespace {                                                                                         \
    const int kRegistered##Class = RegisterCorpusTest(part, #Class, []() -> QObject * { return new Class; }); \
    }
