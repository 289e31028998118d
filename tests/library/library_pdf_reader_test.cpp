/*
 * Draws small generated PDFs through LibraryPdfReader and checks the images, page counts and exact
 * error texts. initTestCase writes the shared files once, and later tests only read those or add
 * files of their own. Most tests pick the PDF library through QRX_PDFIUM_DLL_PATH before they
 * create a reader: the real one, a counting stub, a stub that lacks entry points, or a path that
 * does not exist. The paths of the first three come from environment variables the test run must
 * provide, and the fixtures need Python with ReportLab.
 */
#include "library/library_pdf_reader.h"

#include "tests/support/outside_program.h"
#include "tests/support/scoped_environment.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The texts are compared in full, so a change of wording in the reader has to be made here as
// well. In order they stand for: no library found, a library without the needed entry points, a
// file that is missing, empty or too large, a document that does not open, and a page that cannot
// be drawn.
const char kUnavailable[] = "内嵌阅读组件不可用，可点击“阅读原文”用系统程序打开。";
const char kMismatch[] = "内嵌阅读组件版本不匹配，可用系统程序打开原文。";
const char kUnreadable[] = "无法读取此原文，可用系统程序打开。";
const char kNotShown[] = "原文无法在页面内显示，可用系统程序打开。";
const char kPage[] = "原文此页无法显示，可用系统程序打开。";

// An unset variable gives an empty array, not an error.
QByteArray Env(const char *name)
{
    return qgetenv(name);
}

// ReportLab writes the fixtures: three A4 pages, and one page three times as
// tall as it is wide.
bool MakePdfs(const QString &folder)
{
    QProcess python;
    python.setProcessChannelMode(QProcess::MergedChannels);
    // PDF coordinates start at the bottom left, so the black rectangle covers 50 to 250 points
    // across and 50 to 350 points up. RendersPagesAtBoundedWidths looks for a pixel inside it.
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys\n"
                                 "from reportlab.pdfgen import canvas\n"
                                 "from reportlab.lib.pagesizes import A4\n"
                                 "c = canvas.Canvas(sys.argv[1] + '/three.pdf', pagesize=A4)\n"
                                 "for n in range(3):\n"
                                 "    c.setFillColorRGB(0, 0, 0)\n"
                                 "    c.rect(50, 50, 200, 300, fill=1)\n"
                                 "    c.drawString(72, 720, 'page %d' % (n + 1))\n"
                                 "    c.showPage()\n"
                                 "c.save()\n"
                                 "t = canvas.Canvas(sys.argv[1] + '/tall.pdf', pagesize=(200, 600))\n"
                                 "t.drawString(20, 300, 'tall')\n"
                                 "t.showPage()\n"
                                 "t.save()\n"),
                  folder});
    return WaitForOutsideProgram(python) && python.exitCode() == 0;
}

// Replaces any earlier content. The file is closed on return, so a modification time set
// afterwards is not overwritten by a late flush.
bool Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}   // namespace

// Qt Test runs the slots in the order of declaration after initTestCase, and a slot ending in
// _data supplies the rows for the slot of the same name.
class LibraryPdfReaderTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void RendersPagesAtBoundedWidths_data();
    void RendersPagesAtBoundedWidths();
    void Refusals_data();
    void Refusals();
    void ReplacedFileIsReadAgain();
    void LibraryMissing();
    void LibraryFallsBackBesideTheLibraryRoot();
    void EntryPointMissing();
    void DestroyCallsDestroyLibraryOnce();
    void SharedReader();

private:
    QTemporaryDir m_dir;
};

void LibraryPdfReaderTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(MakePdfs(m_dir.path()));
    QVERIFY(Write(m_dir.filePath(QStringLiteral("empty.pdf")), QByteArray()));
    // The header looks like a PDF and the size is small, so this file gets as far as being opened
    // as a document and fails only there.
    QVERIFY(Write(m_dir.filePath(QStringLiteral("corrupt.pdf")), "%PDF-1.4\nthis is no document\n"));
    QFile big(m_dir.filePath(QStringLiteral("big.pdf")));
    QVERIFY(big.open(QIODevice::WriteOnly));
    // resize sets the length without writing content: 16777217 bytes, one more than 16 MiB.
    QVERIFY(big.resize(16 * 1024 * 1024 + 1));
}

void LibraryPdfReaderTest::RendersPagesAtBoundedWidths_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("drawnWidth");
    QTest::newRow("first at 480") << 0 << 480 << 480;
    QTest::newRow("third at 800") << 2 << 800 << 800;
    // Widths are held between 200 and 1200: 150 is raised to 200, and 5000 is lowered to 1200.
    QTest::newRow("150 gives 200") << 1 << 150 << 200;
    QTest::newRow("5000 gives 1200") << 0 << 5000 << 1200;
}

void LibraryPdfReaderTest::RendersPagesAtBoundedWidths()
{
    QFETCH(int, page);
    QFETCH(int, width);
    QFETCH(int, drawnWidth);
    ScopedEnvironment environment;
    environment.Set("QRX_PDFIUM_DLL_PATH", Env("QRX_PDFIUM_REAL"));
    LibraryPdfReader reader;
    // Starts at a value no document can have, so the 3 below must come from the reader.
    int count = -1;
    QString error;
    const QImage image = reader.RenderPage(m_dir.filePath(QStringLiteral("three.pdf")), page, width, &count, &error);
    QVERIFY2(!image.isNull(), qPrintable(error));
    QCOMPARE(count, 3);
    QCOMPARE(image.width(), drawnWidth);
    const double pageWidth = 595.2755905511812, pageHeight = 841.8897637795275;   // A4 in points
    // The height follows the page's proportions, rounded to the nearest pixel: at width 480 it is
    // 678.86, so 679, and at 1200 it is 1697.14, so 1697.
    QCOMPARE(image.height(), int(std::floor(pageHeight * drawnWidth / pageWidth + 0.5)));
    QVERIFY(!image.hasAlphaChannel());
    // Nothing is drawn in this corner, so white here means the background was filled.
    QCOMPARE(image.pixelColor(2, 2), QColor(Qt::white));
    // The black rectangle 50 points from the left and bottom.
    const double scale = drawnWidth / pageWidth;
    // A point 100 points in from the left and bottom, well inside the rectangle. Image rows count
    // from the top, so the distance is taken from the height: at width 480 the pixel is (80, 679 -
    // 80 = 599).
    QCOMPARE(image.pixelColor(int(100 * scale), image.height() - int(100 * scale)), QColor(Qt::black));
}

void LibraryPdfReaderTest::Refusals_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("count");   // -1: not handed out
    QTest::newRow("missing") << "none.pdf" << 0 << QString::fromUtf8(kUnreadable) << -1;
    QTest::newRow("empty") << "empty.pdf" << 0 << QString::fromUtf8(kUnreadable) << -1;
    QTest::newRow("16 MiB + 1") << "big.pdf" << 0 << QString::fromUtf8(kUnreadable) << -1;
    QTest::newRow("corrupt") << "corrupt.pdf" << 0 << QString::fromUtf8(kNotShown) << -1;
    // Here the document itself opens, so the page count is handed out although the page is
    // refused. Pages count from 0, which makes 3 the first index past the end.
    QTest::newRow("page -1") << "three.pdf" << -1 << QString::fromUtf8(kPage) << 3;
    QTest::newRow("page 3") << "three.pdf" << 3 << QString::fromUtf8(kPage) << 3;
    // The page is 200 by 600 points, so a width of 1200 would need a height of 3600.
    QTest::newRow("taller than 2400") << "tall.pdf" << 0 << QString::fromUtf8(kPage) << 1;
}

void LibraryPdfReaderTest::Refusals()
{
    QFETCH(QString, file);
    QFETCH(int, page);
    QFETCH(QString, message);
    QFETCH(int, count);
    ScopedEnvironment environment;
    environment.Set("QRX_PDFIUM_DLL_PATH", Env("QRX_PDFIUM_REAL"));
    LibraryPdfReader reader;
    int pages = -1;
    QString error;
    QVERIFY(reader.RenderPage(m_dir.filePath(file), page, 1200, &pages, &error).isNull());
    QCOMPARE(error, message);
    QCOMPARE(pages, count);
    // The reader stays usable.
    QVERIFY(!reader.RenderPage(m_dir.filePath(QStringLiteral("three.pdf")), 0, 600, &pages, &error).isNull());
}

void LibraryPdfReaderTest::ReplacedFileIsReadAgain()
{
    ScopedEnvironment environment;
    environment.Set("QRX_PDFIUM_DLL_PATH", Env("QRX_PDFIUM_REAL"));
    const QString path = m_dir.filePath(QStringLiteral("replaced.pdf"));
    // QFile::copy does not overwrite an existing file.
    QFile::remove(path);
    QVERIFY(QFile::copy(m_dir.filePath(QStringLiteral("three.pdf")), path));
    LibraryPdfReader reader;
    int pages = 0;
    // The first drawing makes the reader take in the three-page document, which must not be served
    // again after the replacement.
    QVERIFY(!reader.RenderPage(path, 0, 600, &pages).isNull());
    QCOMPARE(pages, 3);
    // Same size, other content and modification time: the tall page, padded.
    QByteArray tall;
    {
        QFile file(m_dir.filePath(QStringLiteral("tall.pdf")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        tall = file.readAll();
    }
    const qint64 size = QFileInfo(path).size();
    QVERIFY(tall.size() < size);
    // Line breaks after the end of a PDF do not stop it from opening, so the padding evens out the
    // size and leaves the modification time to tell the files apart.
    tall.append(QByteArray(int(size - tall.size()), '\n'));
    QVERIFY(Write(path, tall));
    QFile touched(path);
    QVERIFY(touched.open(QIODevice::ReadWrite));
    // A minute ahead, so the time differs even where the file system keeps coarse times.
    QVERIFY(touched.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    touched.close();
    QString error;
    reader.RenderPage(path, 0, 600, &pages, &error);
    // A count of 3 would mean the old document was still in use.
    QCOMPARE(pages, 1);
}

void LibraryPdfReaderTest::LibraryMissing()
{
    QTemporaryDir root;
    ScopedEnvironment environment;
    environment.Set("QRX_PDFIUM_DLL_PATH", m_dir.filePath(QStringLiteral("no-such-library.so")).toLocal8Bit());
    // The root lies in a new empty folder, so the fallback beside it finds no library either.
    environment.Set("QRX_LIBRARY_PATH", root.filePath(QStringLiteral("library")).toLocal8Bit());
    LibraryPdfReader reader;
    QString error;
    QVERIFY(!reader.Load(&error));
    QCOMPARE(error, QString::fromUtf8(kUnavailable));
    // RenderPage needs no successful Load before it; it reports the same message itself.
    QVERIFY(reader.RenderPage(m_dir.filePath(QStringLiteral("three.pdf")), 0, 600, nullptr, &error).isNull());
    QCOMPARE(error, QString::fromUtf8(kUnavailable));
}

void LibraryPdfReaderTest::LibraryFallsBackBesideTheLibraryRoot()
{
    // A configured path that does not exist falls back to ../libpdfium.so of
    // the library root, not to the program's folder.
    QTemporaryDir root;
    QVERIFY(QFile::copy(QString::fromLocal8Bit(Env("QRX_PDFIUM_REAL")), root.filePath(QStringLiteral("libpdfium.so"))));
    ScopedEnvironment environment;
    environment.Set("QRX_PDFIUM_DLL_PATH", m_dir.filePath(QStringLiteral("no-such-library.so")).toLocal8Bit());
    // The library root is root/library, which need not exist: ../libpdfium.so from there is the
    // copy made above.
    environment.Set("QRX_LIBRARY_PATH", root.filePath(QStringLiteral("library")).toLocal8Bit());
    LibraryPdfReader reader;
    QString error;
    QVERIFY2(reader.Load(&error), qPrintable(error));
    QVERIFY(!reader.RenderPage(m_dir.filePath(QStringLiteral("three.pdf")), 1, 600).isNull());
}

void LibraryPdfReaderTest::EntryPointMissing()
{
    ScopedEnvironment environment;
    environment.Set("QRX_PDFIUM_DLL_PATH", Env("QRX_PDFIUM_STUB_INCOMPLETE"));
    LibraryPdfReader reader;
    QString error;
    QVERIFY(!reader.Load(&error));
    QCOMPARE(error, QString::fromUtf8(kMismatch));
    // Cleared so that the second comparison cannot pass on the text left by the first attempt.
    error.clear();
    QVERIFY(!reader.Load(&error));   // tried again
    QCOMPARE(error, QString::fromUtf8(kMismatch));
    QLibrary stub(QString::fromLocal8Bit(Env("QRX_PDFIUM_STUB_INCOMPLETE")));
    QVERIFY(stub.load());
    auto initCount = reinterpret_cast<int (*)()>(stub.resolve("PdfiumStubInitCount"));
    QVERIFY(initCount);
    // A count of 0 shows that the entry points are checked before the library is initialised.
    QCOMPARE(initCount(), 0);   // never initialised
}

void LibraryPdfReaderTest::DestroyCallsDestroyLibraryOnce()
{
    ScopedEnvironment environment;
    environment.Set("QRX_PDFIUM_DLL_PATH", Env("QRX_PDFIUM_STUB"));
    // Loaded here first and kept loaded, so the counters can still be read after the reader is
    // gone. Within one process the same file is loaded once, so reader and test see the same
    // counters.
    QLibrary stub(QString::fromLocal8Bit(Env("QRX_PDFIUM_STUB")));
    QVERIFY(stub.load());
    auto destroyCount = reinterpret_cast<int (*)()>(stub.resolve("PdfiumStubDestroyCount"));
    auto initCount = reinterpret_cast<int (*)()>(stub.resolve("PdfiumStubInitCount"));
    QVERIFY(destroyCount && initCount);
    {
        LibraryPdfReader unused;   // never loaded: nothing to destroy
    }
    QCOMPARE(destroyCount(), 0);
    {
        LibraryPdfReader reader;
        QVERIFY(reader.Load());
        // A second Load succeeds without initialising again.
        QVERIFY(reader.Load());
        QCOMPARE(initCount(), 1);
        QString error;
        // The stub draws nothing: the page is reported, the reader lives on.
        QVERIFY(reader.RenderPage(m_dir.filePath(QStringLiteral("three.pdf")), 0, 600, nullptr, &error).isNull());
        QCOMPARE(error, QString::fromUtf8(kPage));
        // A page that fails to draw must not shut the library down; only the end of the reader
        // does, as the count after the block shows.
        QCOMPARE(destroyCount(), 0);
    }
    QCOMPARE(destroyCount(), 1);
}

void LibraryPdfReaderTest::SharedReader()
{
    std::shared_ptr<LibraryPdfReader> first = SharedLibraryPdfReader();
    std::shared_ptr<LibraryPdfReader> second = SharedLibraryPdfReader();
    QCOMPARE(first.get(), second.get());
    // A weak pointer does not keep the reader alive, so it can show whether SharedLibraryPdfReader
    // holds on to one itself.
    std::weak_ptr<LibraryPdfReader> watch = first;
    first.reset();
    second.reset();
    QVERIFY(watch.expired());   // released with the last holder
    // Once the shared reader is released, the next call has to make a new one.
    QVERIFY(SharedLibraryPdfReader());
}

// QImage works without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(LibraryPdfReaderTest)
#include "library_pdf_reader_test.moc"
