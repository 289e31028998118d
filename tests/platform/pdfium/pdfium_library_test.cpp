#include "platform/pdfium/pdfium_api.h"
#include "tests/platform/pdfium/pdf_test_support.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <thread>

namespace {

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct CharBox {
    unsigned int code = 0;
    double left = 0, right = 0, bottom = 0, top = 0;
};

QVector<CharBox> PageChars(FPDF_PAGE page)
{
    QVector<CharBox> chars;
    FPDF_TEXTPAGE text = FPDFText_LoadPage(page);
    if (!text)
        return chars;
    for (int i = 0; i < FPDFText_CountChars(text); ++i) {
        CharBox c;
        c.code = FPDFText_GetUnicode(text, i);
        FPDFText_GetCharBox(text, i, &c.left, &c.right, &c.bottom, &c.top);
        chars.append(c);
    }
    FPDFText_ClosePage(text);
    return chars;
}

// The characters of one page of a file (the first by default); none when it
// does not open.
QVector<CharBox> FirstPageChars(const QString &path, int index = 0)
{
    FPDF_DOCUMENT document = FPDF_LoadDocument(QFile::encodeName(path).constData(), nullptr);
    if (!document)
        return {};
    FPDF_PAGE page = FPDF_LoadPage(document, index);
    const QVector<CharBox> chars = page ? PageChars(page) : QVector<CharBox>();
    FPDF_ClosePage(page);
    FPDF_CloseDocument(document);
    return chars;
}

QString TextOf(const QVector<CharBox> &chars)
{
    QString text;
    for (const CharBox &c : chars)
        text.append(QChar(static_cast<char16_t>(c.code)));
    return text;
}

CharBox FirstOf(const QVector<CharBox> &chars, char16_t code)
{
    for (const CharBox &c : chars)
        if (c.code == code)
            return c;
    return CharBox();
}

struct MemoryWriter {
    FPDF_FILEWRITE base;
    QByteArray bytes;
};

int WriteToMemory(FPDF_FILEWRITE *self, const void *data, unsigned long size)
{
    reinterpret_cast<MemoryWriter *>(self)->bytes.append(static_cast<const char *>(data), static_cast<int>(size));
    return 1;
}

} // namespace

class PdfiumLibraryTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void OpensOrRefuses_data();
    void OpensOrRefuses();
    void PageSizeAndRotation_data();
    void PageSizeAndRotation();
    void CharBoxesAreTightGlyphBoxes();
    void SubstitutedCjkFontHasTightBoxes();
    void LinesAndWordsGetGeneratedBreaks();
    void CellsPlacedApartGetWordSpaces();
    void TextObjectsGiveTheClipsTheyAreDrawnIn_data();
    void TextObjectsGiveTheClipsTheyAreDrawnIn();
    void WordSpacesOnlyWhereThePageLeavesThem_data();
    void WordSpacesOnlyWhereThePageLeavesThem();
    void RotatedPageKeepsUnrotatedBoxes();
    void RendersIntoBgrBitmap();
    void NewBitmapsReadAsZeros_data();
    void NewBitmapsReadAsZeros();
    void ImportsLaysOutAndSaves();
    void ImportKeepsAnnotations();
    void SheetsDrawSplitAndSingleContentAlike();
    void ListsPageObjectsWithBounds();
    void SizesAndBoxesShareOneUnit_data();
    void SizesAndBoxesShareOneUnit();
    void SetsPageBoxes();
    void GlyphBoxesKeptForTheDocumentAreTheSame();
    void RenderAfterObjectsIsTheSame_data();
    void RenderAfterObjectsIsTheSame();
    void ServesSeveralThreads();
    void PageClosedAfterItsDocument();
    void ReadsSeparateDocumentsAtOnce();

private:
    QString Fixture(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

void PdfiumLibraryTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QString error;
    QVERIFY2(MakePdfFixtures(m_dir.path(), &error), qPrintable(error));
    FPDF_InitLibrary();
}

void PdfiumLibraryTest::cleanupTestCase()
{
    FPDF_DestroyLibrary();
}

void PdfiumLibraryTest::OpensOrRefuses_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<bool>("fromMemory");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<unsigned long>("error");
    QTest::addColumn<int>("pages");
    QTest::newRow("text pdf from memory") << "statement.pdf" << QByteArray() << true << true << 0ul << 1;
    QTest::newRow("text pdf from file") << "statement.pdf" << QByteArray() << false << true << 0ul << 1;
    QTest::newRow("encrypted without password") << "encrypted.pdf" << QByteArray() << true << false << 4ul << 0;
    QTest::newRow("encrypted with wrong password")
        << "encrypted.pdf" << QByteArray("nope") << false << false << 4ul << 0;
    QTest::newRow("encrypted with its password")
        << "encrypted.pdf" << QByteArray("secret") << false << true << 0ul << 1;
    QTest::newRow("encrypted from memory with password")
        << "encrypted.pdf" << QByteArray("secret") << true << true << 0ul << 1;
    QTest::newRow("garbage") << "garbage.pdf" << QByteArray() << true << false << 3ul << 0;
    QTest::newRow("missing file") << "none.pdf" << QByteArray() << false << false << 2ul << 0;
    // Its page count says 1, but no lookup reaches a page.
    QTest::newRow("page tree that loops") << "page-cycle.pdf" << QByteArray() << true << false << 3ul << 0;
    QTest::newRow("page tree that loops, from file") << "page-cycle.pdf" << QByteArray() << false << false << 3ul << 0;
    // Repair finds no catalog, so no page tree: damaged, not a file of no pages.
    QTest::newRow("cut before its catalog") << "truncated.pdf" << QByteArray() << true << false << 3ul << 0;
    QTest::newRow("cut before its catalog, from file") << "truncated.pdf" << QByteArray() << false << false << 3ul << 0;
    QTest::newRow("cut before its page tree") << "no-page-tree.pdf" << QByteArray() << true << false << 3ul << 0;
    // Repair finds every object: the page is there.
    QTest::newRow("cut before its cross-references") << "no-xref.pdf" << QByteArray() << true << true << 0ul << 1;
    QTest::newRow("empty page tree") << "no-pages.pdf" << QByteArray() << true << true << 0ul << 0;
}

void PdfiumLibraryTest::OpensOrRefuses()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, password);
    QFETCH(bool, fromMemory);
    QFETCH(bool, opens);
    QFETCH(unsigned long, error);
    QFETCH(int, pages);
    const QByteArray bytes = ReadFile(Fixture(file));
    const char *pw = password.isEmpty() ? nullptr : password.constData();
    FPDF_DOCUMENT document =
        fromMemory ? FPDF_LoadMemDocument64(bytes.constData(), static_cast<size_t>(bytes.size()), pw)
                   : FPDF_LoadDocument(QFile::encodeName(Fixture(file)).constData(), pw);
    QCOMPARE(document != nullptr, opens);
    QCOMPARE(FPDF_GetLastError(), error);
    if (document) {
        QCOMPARE(FPDF_GetPageCount(document), pages);
        FPDF_CloseDocument(document);
    }
}

void PdfiumLibraryTest::PageSizeAndRotation_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::newRow("portrait A4") << "statement.pdf" << 0 << 595.2756 << 841.8898;
    QTest::newRow("landscape sheet") << "landscape.pdf" << 0 << 842.0 << 595.0;
    // Landscape media box turned a quarter: shown portrait.
    QTest::newRow("rotated page") << "rot90.pdf" << 1 << 595.2756 << 841.8898;
    // Sizes stay in default units, as the boxes do, whatever the user unit.
    QTest::newRow("user unit 2") << "user-unit.pdf" << 0 << 612.0 << 792.0;
    QTest::newRow("user unit 0.5") << "user-unit-half.pdf" << 0 << 612.0 << 792.0;
    QTest::newRow("user unit 2, turned") << "user-unit-rot90.pdf" << 1 << 792.0 << 612.0;
    QTest::newRow("user unit 0") << "user-unit-zero.pdf" << 0 << 612.0 << 792.0;
    QTest::newRow("user unit -2") << "user-unit-negative.pdf" << 0 << 612.0 << 792.0;
    QTest::newRow("user unit past a float") << "user-unit-overflow.pdf" << 0 << 612.0 << 792.0;
    QTest::newRow("user unit overflowing to -1") << "user-unit-overflow-negative.pdf" << 0 << 612.0 << 792.0;
}

void PdfiumLibraryTest::PageSizeAndRotation()
{
    QFETCH(QString, file);
    QFETCH(int, rotation);
    QFETCH(double, width);
    QFETCH(double, height);
    FPDF_DOCUMENT document = FPDF_LoadDocument(QFile::encodeName(Fixture(file)).constData(), nullptr);
    QVERIFY(document);
    FPDF_PAGE page = FPDF_LoadPage(document, 0);
    QVERIFY(page);
    QCOMPARE(FPDFPage_GetRotation(page), rotation);
    QVERIFY(qAbs(FPDF_GetPageWidth(page) - width) < 0.01);
    QVERIFY(qAbs(FPDF_GetPageHeight(page) - height) < 0.01);
    QCOMPARE(FPDF_GetPageWidthF(page), static_cast<float>(FPDF_GetPageWidth(page)));
    QVERIFY(!FPDF_LoadPage(document, 1));
    FPDF_ClosePage(page);
    FPDF_CloseDocument(document);
}

void PdfiumLibraryTest::CharBoxesAreTightGlyphBoxes()
{
    const QVector<CharBox> chars = FirstPageChars(Fixture("statement.pdf"));
    QVERIFY(!chars.isEmpty());

    // The 18-point heading at (200, 780): its glyph, not its line.
    const CharBox heading = FirstOf(chars, u'资');
    QVERIFY(qAbs(heading.left - 200) < 2);
    QVERIFY(heading.top - heading.bottom > 0.6 * 18);
    QVERIFY(heading.top - heading.bottom < 18);
    QVERIFY(heading.bottom > 780 - 3 && heading.bottom < 780 + 1);
    // A comma sits on the baseline, well below the digits' tops.
    const CharBox comma = FirstOf(chars, u',');
    const CharBox one = FirstOf(chars, u'1');
    QVERIFY(comma.top < one.top - 3);
    QVERIFY(one.bottom >= 719.5 && one.top < 728.5);
}

void PdfiumLibraryTest::SubstitutedCjkFontHasTightBoxes()
{
    const QVector<CharBox> chars = FirstPageChars(Fixture("cid-font.pdf"));
    QVERIFY(!chars.isEmpty());
    // 12 points at (72, 700); a large font's own box would be several times that.
    QCOMPARE(TextOf(chars), QStringLiteral("价税合计 1,234.56 元"));
    const CharBox first = FirstOf(chars, u'价');
    QVERIFY(qAbs(first.left - 72) < 2);
    QVERIFY(first.right - first.left < 12.5 && first.top - first.bottom < 12.5);
    QVERIFY(first.bottom > 697 && first.top < 712);
}

void PdfiumLibraryTest::LinesAndWordsGetGeneratedBreaks()
{
    const QString text = TextOf(FirstPageChars(Fixture("chars.pdf")));
    QCOMPARE(text, QStringLiteral("12 3\r\n45 6"));
}

// Table cells drawn side by side, each a text object of its own. The pen
// after a glyph is where the document's widths put it, though the CJK
// subset's font program gives half of them: so a space comes between the
// headings, where 年初余额 ends, and none inside a heading or after the
// colon. Between cells a space comes even for a cell's padding.
void PdfiumLibraryTest::CellsPlacedApartGetWordSpaces()
{
    const QVector<CharBox> chars = FirstPageChars(Fixture("cells.pdf"));
    QVERIFY(!chars.isEmpty());
    QCOMPARE(TextOf(chars), QStringLiteral("年初余额 负债和所有者权益（或股东权益）\r\n编制单位：江苏恒远精密制造有限公司\r\n"
                                           "1 12,500,050.00"));
    const CharBox space = chars.value(4);
    QVERIFY2(qAbs(space.left - 300) < 0.01 && space.right == space.left,
             qPrintable(QStringLiteral("%1..%2").arg(space.left).arg(space.right)));
}

void PdfiumLibraryTest::TextObjectsGiveTheClipsTheyAreDrawnIn_data()
{
    // The runs of clipped.pdf (make_pdf_fixtures.py CLIPPED): the clip's
    // left and right (none: drawn unclipped), and the characters whose
    // boxes reach out of it.
    QTest::addColumn<QString>("run");
    QTest::addColumn<bool>("clipped");
    QTest::addColumn<double>("clipLeft");
    QTest::addColumn<double>("clipRight");
    QTest::addColumn<QString>("outside");
    QTest::newRow("cut at its left") << "21,234,567.89" << true << 244.5 << 302.0 << "21";
    QTest::newRow("wholly inside") << "1,000.00" << true << 250.0 << 302.0 << "";
    QTest::newRow("unclipped") << "3,000.00" << false << 0.0 << 0.0 << "";
    QTest::newRow("cut at its right") << "4,500.00" << true << 249.0 << 286.0 << "0";
    QTest::newRow("by the inner of two clips") << "8,800.00" << true << 264.0 << 600.0 << "8";
    QTest::newRow("its closing bracket cut") << "(6,000.00)" << true << 249.0 << 294.0 << ")";
}

void PdfiumLibraryTest::TextObjectsGiveTheClipsTheyAreDrawnIn()
{
    QFETCH(QString, run);
    QFETCH(bool, clipped);
    QFETCH(double, clipLeft);
    QFETCH(double, clipRight);
    QFETCH(QString, outside);
    FPDF_DOCUMENT document = FPDF_LoadDocument(QFile::encodeName(Fixture("clipped.pdf")).constData(), nullptr);
    QVERIFY(document);
    FPDF_PAGE page = FPDF_LoadPage(document, 0);
    FPDF_TEXTPAGE text = FPDFText_LoadPage(page);
    QVERIFY(text);
    QString all;
    for (int i = 0; i < FPDFText_CountChars(text); ++i)
        all.append(QChar(static_cast<char16_t>(FPDFText_GetUnicode(text, i))));
    const int start = all.indexOf(run);
    QVERIFY2(start >= 0, qPrintable(all));
    // A generated character belongs to no object.
    QVERIFY(!FPDFText_GetTextObject(text, start + run.size()));
    FPDF_PAGEOBJECT object = FPDFText_GetTextObject(text, start);
    QVERIFY(object);
    QCOMPARE(FPDFPageObj_GetType(object), FPDF_PAGEOBJ_TEXT);
    FPDF_CLIPPATH clip = FPDFPageObj_GetClipPath(object);
    QCOMPARE(clip != nullptr, clipped);
    QString out;
    if (clip) {
        QCOMPARE(FPDFClipPath_CountPaths(clip), 1);
        float left = 1e9f, right = -1e9f;
        for (int s = 0; s < FPDFClipPath_CountPathSegments(clip, 0); ++s) {
            float x = 0, y = 0;
            QVERIFY(FPDFPathSegment_GetPoint(FPDFClipPath_GetPathSegment(clip, 0, s), &x, &y));
            left = std::min(left, x);
            right = std::max(right, x);
        }
        QVERIFY(!FPDFClipPath_GetPathSegment(clip, 0, FPDFClipPath_CountPathSegments(clip, 0)));
        QVERIFY2(qAbs(left - clipLeft) < 0.01 && qAbs(right - clipRight) < 0.01,
                 qPrintable(QStringLiteral("%1..%2").arg(left).arg(right)));
        for (int i = start; i < start + run.size(); ++i) {
            QCOMPARE(FPDFText_GetTextObject(text, i), object);
            double l = 0, r = 0, b = 0, t = 0;
            QVERIFY(FPDFText_GetCharBox(text, i, &l, &r, &b, &t));
            if (l < left - 0.01 || r > right + 0.01)
                out.append(all.at(i));
        }
    }
    QCOMPARE(out, outside);
    FPDFText_ClosePage(text);
    FPDF_ClosePage(page);
    FPDF_CloseDocument(document);
}

void PdfiumLibraryTest::WordSpacesOnlyWhereThePageLeavesThem_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("text");
    // STSong-Light is not embedded: the font put in for it has advances of
    // its own, and MuPDF's table of the document's widths is indexed
    // wrongly under its CMap (UniGB-UCS2-H).
    QTest::newRow("page number in STSong-Light, 48") << 0 << QStringLiteral("第48页");
    QTest::newRow("page number in STSong-Light, 84") << 1 << QStringLiteral("第84页");
    // A subset font program gives half the document's widths.
    QTest::newRow("a text object a glyph, embedded font")
        << 2 << QStringLiteral("江苏恒远精密制造有限公司\r\n2023年12月31日");
    QTest::newRow("a text object a glyph, STSong-Light")
        << 3 << QStringLiteral("江苏恒远精密制造有限公司\r\n2023年12月31日");
    QTest::newRow("letters 2 points apart") << 4 << QStringLiteral("货币资金 1,901,560.40");
    QTest::newRow("moved on within its text object") << 5 << QStringLiteral("第48页 共200页");
    // Figures are set without kerning: a shift between two is a space
    // (a thin one a rewriting dropped, a line number's before its amount);
    // a shift's rounding is none, nor is a shift within a name.
    QTest::newRow("thin spaces shifted out") << 6 << QStringLiteral("2 300 000.00");
    QTest::newRow("line number run into its amount") << 7 << QStringLiteral("27 2 349 698.42");
    QTest::newRow("an amount's glyphs a rounding apart") << 8 << QStringLiteral("1,234.56");
    QTest::newRow("a name's glyphs shifted") << 9 << QStringLiteral("货币资金");
    QTest::newRow("hair spaces shifted out") << 10 << QStringLiteral("56 210 000.00");
    // Letter spacing is the whole text object's: two glyphs of a span of
    // their own have none of theirs.
    QTest::newRow("line number run into its amount, a span of their own") << 11 << QStringLiteral("7 1512,000.00");
}

// A generated space stands where the pen moved on past the glyph's advance
// by the document's widths (and past the letter spacing every step has),
// as pdftotext reads these pages.
void PdfiumLibraryTest::WordSpacesOnlyWhereThePageLeavesThem()
{
    QFETCH(int, page);
    QFETCH(QString, text);
    QCOMPARE(TextOf(FirstPageChars(Fixture("word-gaps.pdf"), page)), text);
}

void PdfiumLibraryTest::RotatedPageKeepsUnrotatedBoxes()
{
    const CharBox first = FirstOf(FirstPageChars(Fixture("rot90.pdf")), u'旋');
    // Drawn at (100, 400) with 12 points: the box is in the page's own space.
    QVERIFY(qAbs(first.left - 100) < 2);
    QVERIFY(first.bottom > 397 && first.bottom < 401);
    QVERIFY(first.right - first.left < 13 && first.top - first.bottom < 13);
}

void PdfiumLibraryTest::RendersIntoBgrBitmap()
{
    FPDF_DOCUMENT document = FPDF_LoadDocument(QFile::encodeName(Fixture("invoice.pdf")).constData(), nullptr);
    FPDF_PAGE page = FPDF_LoadPage(document, 0);
    const int width = 595, height = 842;
    FPDF_BITMAP bitmap = FPDFBitmap_Create(width, height, 0);
    QVERIFY(bitmap);
    QCOMPARE(FPDFBitmap_GetStride(bitmap), width * 4);
    FPDFBitmap_FillRect(bitmap, 0, 0, width, height, 0xFFFFFFFF);
    FPDF_RenderPageBitmap(bitmap, page, 0, 0, width, height, 0, 0);
    const auto *pixels = static_cast<const unsigned char *>(FPDFBitmap_GetBuffer(bitmap));
    const auto pixel = [&](int x, int y) { return pixels + y * FPDFBitmap_GetStride(bitmap) + x * 4; };
    // The invoice frame runs from (100, 500) to (400, 700) in page space.
    const int frameRow = height - 600;
    int dark = 0;
    for (int x = 98; x <= 102; ++x)
        dark += pixel(x, frameRow)[0] < 128 ? 1 : 0;
    QVERIFY(dark >= 1);
    QCOMPARE(int(pixel(50, 50)[0]), 0xFF);
    QCOMPARE(int(pixel(50, 50)[2]), 0xFF);

    double x = 0, y = 0;
    QVERIFY(FPDF_DeviceToPage(page, 0, 0, width, height, 0, 100, 242, &x, &y));
    QVERIFY(qAbs(x - 100) < 1 && qAbs(y - 600) < 1.5);
    // A quarter turn clockwise: the page's top left lands at the top right.
    QVERIFY(FPDF_DeviceToPage(page, 0, 0, height, width, 1, height, 0, &x, &y));
    QVERIFY(qAbs(x - 0) < 1 && qAbs(y - 842) < 1.5);
    FPDFBitmap_Destroy(bitmap);
    FPDF_ClosePage(page);
    FPDF_CloseDocument(document);
}

void PdfiumLibraryTest::NewBitmapsReadAsZeros_data()
{
    QTest::addColumn<QSize>("before");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("fill");
    QTest::addColumn<bool>("render");
    const QSize page(300, 420);
    QTest::newRow("after a bitmap of its size") << page << page << QRect() << false;
    QTest::newRow("after a larger bitmap") << page << QSize(300, 300) << QRect() << false;
    QTest::newRow("after a smaller bitmap") << QSize(100, 100) << page << QRect() << false;
    QTest::newRow("part filled") << page << page << QRect(10, 20, 50, 60) << false;
    QTest::newRow("filled past its edges") << page << page << QRect(-10, -10, 400, 500) << false;
    QTest::newRow("one row short of whole") << page << page << QRect(0, 0, 300, 419) << false;
    QTest::newRow("rendered unfilled") << page << page << QRect() << true;
    QTest::newRow("rendered after a part fill") << page << page << QRect(0, 0, 150, 420) << true;
}

// Bitmaps reuse the memory of destroyed ones; what was drawn there before
// must never show through.
void PdfiumLibraryTest::NewBitmapsReadAsZeros()
{
    QFETCH(QSize, before);
    QFETCH(QSize, size);
    QFETCH(QRect, fill);
    QFETCH(bool, render);
    const FPDF_DWORD color = 0xFF336699;
    FPDF_DOCUMENT document = FPDF_LoadDocument(QFile::encodeName(Fixture("invoice.pdf")).constData(), nullptr);
    FPDF_PAGE page = FPDF_LoadPage(document, 0);
    QVERIFY(page);
    const auto draw = [&](FPDF_BITMAP bitmap) {
        if (!fill.isNull())
            FPDFBitmap_FillRect(bitmap, fill.x(), fill.y(), fill.width(), fill.height(), color);
        if (render)
            FPDF_RenderPageBitmap(bitmap, page, 0, 0, size.width(), size.height(), 0, 0);
        return QByteArray(static_cast<const char *>(FPDFBitmap_GetBuffer(bitmap)), size.width() * 4 * size.height());
    };
    // What a bitmap of zeros gives.
    FPDF_BITMAP zeros = FPDFBitmap_Create(size.width(), size.height(), 0);
    QVERIFY(zeros);
    memset(FPDFBitmap_GetBuffer(zeros), 0, size_t(size.width()) * 4 * size.height());
    const QByteArray expected = draw(zeros);
    FPDFBitmap_Destroy(zeros);

    for (int round = 0; round < 3; ++round) {
        FPDF_BITMAP dirty = FPDFBitmap_Create(before.width(), before.height(), 0);
        QVERIFY(dirty);
        FPDFBitmap_FillRect(dirty, 0, 0, before.width(), before.height(), 0xFFFFFFFF);
        FPDF_RenderPageBitmap(dirty, page, 0, 0, before.width(), before.height(), 0, 0);
        FPDFBitmap_Destroy(dirty);
        FPDF_BITMAP bitmap = FPDFBitmap_Create(size.width(), size.height(), 0);
        QVERIFY(bitmap);
        QCOMPARE(FPDFBitmap_GetStride(bitmap), size.width() * 4);
        const QByteArray pixels = draw(bitmap);
        FPDFBitmap_Destroy(bitmap);
        QCOMPARE(pixels.size(), expected.size());
        QVERIFY2(pixels == expected, qPrintable(QStringLiteral("round %1").arg(round)));
    }
    if (!render) {
        // The expected bytes themselves: zeros, the fill's colour (opaque) inside it.
        const QRect inside = fill.intersected(QRect(QPoint(0, 0), size));
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const char *p = expected.constData() + (y * size.width() + x) * 4;
                const bool filled = inside.contains(x, y);
                const QByteArray want = filled ? QByteArray("\x99\x66\x33\xff", 4) : QByteArray(4, '\0');
                if (QByteArray(p, 4) != want)
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            }
        }
    }
    FPDF_ClosePage(page);
    FPDF_CloseDocument(document);
}

void PdfiumLibraryTest::ImportsLaysOutAndSaves()
{
    FPDF_DOCUMENT source = FPDF_LoadDocument(QFile::encodeName(Fixture("p5.pdf")).constData(), nullptr);
    FPDF_DOCUMENT merged = FPDF_CreateNewDocument();
    QVERIFY(source && merged);
    QVERIFY(FPDF_ImportPages(merged, source, nullptr, 0));
    QVERIFY(FPDF_ImportPages(merged, source, "2,4-5", 0));
    QVERIFY(!FPDF_ImportPages(merged, source, "6", 0));
    QCOMPARE(FPDF_GetPageCount(merged), 8);
    FPDF_CloseDocument(source);

    FPDF_DOCUMENT sheets = FPDF_ImportNPagesToOne(merged, 595, 842, 2, 2);
    QVERIFY(sheets);
    QCOMPARE(FPDF_GetPageCount(sheets), 2);
    MemoryWriter writer{{1, &WriteToMemory}, QByteArray()};
    QVERIFY(FPDF_SaveAsCopy(sheets, &writer.base, 0));
    FPDF_CloseDocument(sheets);
    FPDF_CloseDocument(merged);

    FPDF_DOCUMENT reread = FPDF_LoadMemDocument64(writer.bytes.constData(), static_cast<size_t>(writer.bytes.size()), nullptr);
    QVERIFY(reread);
    QCOMPARE(FPDF_GetPageCount(reread), 2);
    FPDF_PAGE sheet = FPDF_LoadPage(reread, 0);
    QVERIFY(qAbs(FPDF_GetPageWidth(sheet) - 595) < 0.01);
    const QString text = TextOf(PageChars(sheet));
    QVERIFY2(text.contains(QStringLiteral("第 2 页")) && text.contains(QStringLiteral("第 1 页")), qPrintable(text));
    // The first cell is the top left quarter of the sheet.
    const CharBox first = FirstOf(PageChars(sheet), u'第');
    QVERIFY(first.left < 297 && first.bottom > 421);
    FPDF_ClosePage(sheet);
    FPDF_CloseDocument(reread);
}

// A page of one content stream goes onto the sheet still encoded, a page of
// several decoded and joined: both must draw the same in their cells.
void PdfiumLibraryTest::SheetsDrawSplitAndSingleContentAlike()
{
    FPDF_DOCUMENT source = FPDF_LoadDocument(QFile::encodeName(Fixture("split-content.pdf")).constData(), nullptr);
    QVERIFY(source);
    FPDF_DOCUMENT sheets = FPDF_ImportNPagesToOne(source, 842, 595, 2, 1);
    QVERIFY(sheets);
    MemoryWriter writer{{1, &WriteToMemory}, QByteArray()};
    QVERIFY(FPDF_SaveAsCopy(sheets, &writer.base, 0));
    FPDF_CloseDocument(sheets);
    FPDF_CloseDocument(source);

    FPDF_DOCUMENT reread = FPDF_LoadMemDocument64(writer.bytes.constData(), static_cast<size_t>(writer.bytes.size()), nullptr);
    QVERIFY(reread);
    FPDF_PAGE sheet = FPDF_LoadPage(reread, 0);
    QCOMPARE(FPDFPage_CountObjects(sheet), 4);
    QVector<QRectF> boxes;
    for (int i = 0; i < 4; ++i) {
        float l = 0, b = 0, r = 0, t = 0;
        QVERIFY(FPDFPageObj_GetBounds(FPDFPage_GetObject(sheet, i), &l, &b, &r, &t));
        boxes << QRectF(QPointF(l, b), QPointF(r, t));
    }
    FPDF_ClosePage(sheet);
    FPDF_CloseDocument(reread);
    // Blue then red in the left cell, the same 421 points to the right.
    for (int i = 0; i < 2; ++i) {
        QVERIFY2(boxes[i].width() > 100, qPrintable(QString::number(boxes[i].width())));
        QVERIFY(qAbs(boxes[i + 2].left() - boxes[i].left() - 421) < 0.01);
        QVERIFY(qAbs(boxes[i + 2].top() - boxes[i].top()) < 0.01);
        QVERIFY(qAbs(boxes[i + 2].width() - boxes[i].width()) < 0.01);
        QVERIFY(qAbs(boxes[i + 2].height() - boxes[i].height()) < 0.01);
    }
}

void PdfiumLibraryTest::ImportKeepsAnnotations()
{
    FPDF_DOCUMENT source = FPDF_LoadDocument(QFile::encodeName(Fixture("annotated-second.pdf")).constData(), nullptr);
    FPDF_DOCUMENT merged = FPDF_CreateNewDocument();
    QVERIFY(source && merged);
    QVERIFY(FPDF_ImportPages(merged, source, nullptr, 0));
    FPDF_CloseDocument(source);
    MemoryWriter writer{{1, &WriteToMemory}, QByteArray()};
    QVERIFY(FPDF_SaveAsCopy(merged, &writer.base, 0));
    FPDF_CloseDocument(merged);

    FPDF_DOCUMENT reread = FPDF_LoadMemDocument64(writer.bytes.constData(), static_cast<size_t>(writer.bytes.size()), nullptr);
    QVERIFY(reread);
    // The link to page 1 does not bring a copy of the source's pages along.
    QCOMPARE(FPDF_GetPageCount(reread), 2);
    const int expected[] = {0, 2};
    for (int i = 0; i < 2; ++i) {
        FPDF_PAGE page = FPDF_LoadPage(reread, i);
        QCOMPARE(FPDFPage_GetAnnotCount(page), expected[i]);
        FPDF_ClosePage(page);
    }
    FPDF_CloseDocument(reread);
}

void PdfiumLibraryTest::ListsPageObjectsWithBounds()
{
    FPDF_DOCUMENT document = FPDF_LoadDocument(QFile::encodeName(Fixture("invoice.pdf")).constData(), nullptr);
    FPDF_PAGE page = FPDF_LoadPage(document, 0);
    const int count = FPDFPage_CountObjects(page);
    QVERIFY(count >= 2);
    bool sawPath = false, sawText = false;
    for (int i = 0; i < count; ++i) {
        FPDF_PAGEOBJECT object = FPDFPage_GetObject(page, i);
        float l = 0, b = 0, r = 0, t = 0;
        QVERIFY(FPDFPageObj_GetBounds(object, &l, &b, &r, &t));
        QVERIFY(l >= 98 && b >= 498 && r <= 402 && t <= 702);
        sawPath |= FPDFPageObj_GetType(object) == FPDF_PAGEOBJ_PATH;
        sawText |= FPDFPageObj_GetType(object) == FPDF_PAGEOBJ_TEXT;
    }
    QVERIFY(sawPath && sawText);
    QVERIFY(!FPDFPage_GetObject(page, count));
    QCOMPARE(FPDFPage_GetAnnotCount(page), 0);
    FPDF_ClosePage(page);
    FPDF_CloseDocument(document);

    document = FPDF_LoadDocument(QFile::encodeName(Fixture("annotated.pdf")).constData(), nullptr);
    page = FPDF_LoadPage(document, 0);
    QCOMPARE(FPDFPage_GetAnnotCount(page), 1);
    FPDF_ClosePage(page);
    FPDF_CloseDocument(document);
}

void PdfiumLibraryTest::SizesAndBoxesShareOneUnit_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("user unit 2") << "user-unit.pdf";
    QTest::newRow("user unit 0.5") << "user-unit-half.pdf";
    QTest::newRow("user unit 0") << "user-unit-zero.pdf";
    QTest::newRow("user unit -2") << "user-unit-negative.pdf";
    QTest::newRow("user unit past a float") << "user-unit-overflow.pdf";
    QTest::newRow("user unit overflowing to -1") << "user-unit-overflow-negative.pdf";
}

// The frame is drawn at 100..300 x 100..200 and the text starts at 120, 150
// of a 612 x 792 media box: size, object bounds and character boxes all
// read in those units.
void PdfiumLibraryTest::SizesAndBoxesShareOneUnit()
{
    QFETCH(QString, file);
    FPDF_DOCUMENT document = FPDF_LoadDocument(QFile::encodeName(Fixture(file)).constData(), nullptr);
    QVERIFY(document);
    FPDF_PAGE page = FPDF_LoadPage(document, 0);
    QVERIFY(page);
    QCOMPARE(FPDF_GetPageWidthF(page), 612.0f);
    QCOMPARE(FPDF_GetPageHeightF(page), 792.0f);
    float l = 0, b = 0, r = 0, t = 0;
    QVERIFY(FPDFPage_GetMediaBox(page, &l, &b, &r, &t));
    QCOMPARE(r, 612.0f);
    bool sawFrame = false;
    for (int i = 0; i < FPDFPage_CountObjects(page); ++i) {
        FPDF_PAGEOBJECT object = FPDFPage_GetObject(page, i);
        QVERIFY(FPDFPageObj_GetBounds(object, &l, &b, &r, &t));
        if (FPDFPageObj_GetType(object) == FPDF_PAGEOBJ_PATH) {
            sawFrame = true;
            QVERIFY2(qAbs(l - 100) < 1 && qAbs(b - 100) < 1 && qAbs(r - 300) < 1 && qAbs(t - 200) < 1,
                     qPrintable(QStringLiteral("%1 %2 %3 %4").arg(l).arg(b).arg(r).arg(t)));
        }
    }
    QVERIFY(sawFrame);
    const CharBox first = FirstOf(PageChars(page), u'T');
    QVERIFY2(qAbs(first.left - 120) < 1 && qAbs(first.bottom - 150) < 1,
             qPrintable(QStringLiteral("%1 %2").arg(first.left).arg(first.bottom)));
    FPDF_ClosePage(page);
    FPDF_CloseDocument(document);
}

void PdfiumLibraryTest::SetsPageBoxes()
{
    FPDF_DOCUMENT document = FPDF_LoadDocument(QFile::encodeName(Fixture("invoice.pdf")).constData(), nullptr);
    FPDF_PAGE page = FPDF_LoadPage(document, 0);
    float l = 0, b = 0, r = 0, t = 0;
    QVERIFY(FPDFPage_GetMediaBox(page, &l, &b, &r, &t));
    QVERIFY(!FPDFPage_GetCropBox(page, &l, &b, &r, &t));
    FPDFPage_SetMediaBox(page, 88, 488, 412, 712);
    FPDFPage_SetCropBox(page, 88, 488, 412, 712);
    QVERIFY(FPDFPage_GetCropBox(page, &l, &b, &r, &t));
    QCOMPARE(l, 88.0f);
    QVERIFY(qAbs(FPDF_GetPageWidth(page) - 324) < 0.01);
    FPDFPage_SetRotation(page, 3);
    QCOMPARE(FPDFPage_GetRotation(page), 3);
    QVERIFY(qAbs(FPDF_GetPageWidth(page) - 224) < 0.01);
    FPDF_ClosePage(page);
    FPDF_CloseDocument(document);
}

// A document keeps the glyph boxes its pages met: the boxes of a page read
// after others must be those of the page read first in a fresh document.
void PdfiumLibraryTest::GlyphBoxesKeptForTheDocumentAreTheSame()
{
    const auto chars = [&](FPDF_DOCUMENT document, int index) {
        FPDF_PAGE page = FPDF_LoadPage(document, index);
        const QVector<CharBox> result = PageChars(page);
        FPDF_ClosePage(page);
        return result;
    };
    const QByteArray path = QFile::encodeName(Fixture("p5.pdf"));
    FPDF_DOCUMENT fresh = FPDF_LoadDocument(path.constData(), nullptr);
    const QVector<CharBox> cold = chars(fresh, 4);
    FPDF_CloseDocument(fresh);
    QVERIFY(cold.size() >= 3);
    FPDF_DOCUMENT warm = FPDF_LoadDocument(path.constData(), nullptr);
    for (int index = 0; index < 4; ++index)
        chars(warm, index);
    const QVector<CharBox> again = chars(warm, 4);
    FPDF_CloseDocument(warm);
    QCOMPARE(again.size(), cold.size());
    for (int i = 0; i < cold.size(); ++i) {
        QCOMPARE(again[i].code, cold[i].code);
        QCOMPARE(again[i].left, cold[i].left);
        QCOMPARE(again[i].right, cold[i].right);
        QCOMPARE(again[i].bottom, cold[i].bottom);
        QCOMPARE(again[i].top, cold[i].top);
    }
}

void PdfiumLibraryTest::RenderAfterObjectsIsTheSame_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("newBoxes");
    for (const char *name : {"statement.pdf", "rot90.pdf", "landscape.pdf", "image-only.pdf", "cid-font.pdf"})
        QTest::newRow(name) << name << false;
    QTest::newRow("invoice with boxes set after its objects were read") << "invoice.pdf" << true;
    QTest::newRow("rotated page with new boxes") << "rot90.pdf" << true;
}

// Once a page's objects are read, a render runs the content recorded then:
// the pixels must be those of a page rendered straight from its content,
// also when its boxes change in between.
void PdfiumLibraryTest::RenderAfterObjectsIsTheSame()
{
    QFETCH(QString, file);
    QFETCH(bool, newBoxes);
    const auto render = [&](bool objectsFirst) {
        FPDF_DOCUMENT document = FPDF_LoadDocument(QFile::encodeName(Fixture(file)).constData(), nullptr);
        FPDF_PAGE page = FPDF_LoadPage(document, 0);
        if (objectsFirst)
            FPDFPage_CountObjects(page);
        if (newBoxes) {
            FPDFPage_SetMediaBox(page, 80, 380, 420, 720);
            FPDFPage_SetCropBox(page, 80, 380, 420, 720);
        }
        const int width = int(std::ceil(2 * FPDF_GetPageWidth(page)));
        const int height = int(std::ceil(2 * FPDF_GetPageHeight(page)));
        FPDF_BITMAP bitmap = FPDFBitmap_Create(width, height, 0);
        FPDFBitmap_FillRect(bitmap, 0, 0, width, height, 0xFFFFFFFF);
        FPDF_RenderPageBitmap(bitmap, page, 0, 0, width, height, 0, 0);
        const QByteArray pixels(static_cast<const char *>(FPDFBitmap_GetBuffer(bitmap)),
                                FPDFBitmap_GetStride(bitmap) * height);
        FPDFBitmap_Destroy(bitmap);
        FPDF_ClosePage(page);
        FPDF_CloseDocument(document);
        return pixels;
    };
    const QByteArray straight = render(false);
    QVERIFY(straight.count('\xFF') < straight.size());  // something was drawn
    QVERIFY(straight == render(true));
}

// Documents are used from several threads at once, each its own (renders,
// objects, text) while one more thread imports pages of documents it opens
// into one shared document: every result is the one a single thread gets.
void PdfiumLibraryTest::ServesSeveralThreads()
{
    const QByteArray bytes = ReadFile(Fixture("statement.pdf"));
    const auto look = [&](QByteArray *pixels, QVector<float> *objects, QString *text) {
        FPDF_DOCUMENT document = FPDF_LoadMemDocument64(bytes.constData(), static_cast<size_t>(bytes.size()), nullptr);
        FPDF_PAGE page = document ? FPDF_LoadPage(document, 0) : nullptr;
        FPDF_BITMAP bitmap = FPDFBitmap_Create(300, 420, 0);
        if (page && bitmap) {
            const int count = FPDFPage_CountObjects(page);
            for (int i = 0; i < count; ++i) {
                float l = 0, b = 0, r = 0, t = 0;
                FPDFPageObj_GetBounds(FPDFPage_GetObject(page, i), &l, &b, &r, &t);
                *objects << l << b << r << t;
            }
            FPDFBitmap_FillRect(bitmap, 0, 0, 300, 420, 0xFFFFFFFF);
            FPDF_RenderPageBitmap(bitmap, page, 0, 0, 300, 420, 0, 0);
            *pixels = QByteArray(static_cast<const char *>(FPDFBitmap_GetBuffer(bitmap)), 300 * 4 * 420);
            *text = TextOf(PageChars(page));
        }
        FPDFBitmap_Destroy(bitmap);
        if (page)
            FPDF_ClosePage(page);
        if (document)
            FPDF_CloseDocument(document);
    };
    QByteArray pixels;
    QVector<float> objects;
    QString text;
    look(&pixels, &objects, &text);
    QVERIFY(!objects.isEmpty() && !text.isEmpty() && pixels.count('\xFF') < pixels.size());

    std::atomic<int> failures{0};
    const auto work = [&] {
        for (int round = 0; round < 15; ++round) {
            QByteArray p;
            QVector<float> o;
            QString t;
            look(&p, &o, &t);
            if (p != pixels || o != objects || t != text)
                ++failures;
        }
    };
    FPDF_DOCUMENT shared = FPDF_CreateNewDocument();
    const auto import = [&] {
        for (int round = 0; round < 15; ++round) {
            FPDF_DOCUMENT source =
                FPDF_LoadMemDocument64(bytes.constData(), static_cast<size_t>(bytes.size()), nullptr);
            if (!source || !FPDF_ImportPages(shared, source, nullptr, round))
                ++failures;
            FPDF_CloseDocument(source);
        }
    };
    std::thread a(work), b(work), c(work), d(import);
    a.join();
    b.join();
    c.join();
    d.join();
    QCOMPARE(failures.load(), 0);
    QCOMPARE(FPDF_GetPageCount(shared), 15);
    FPDF_PAGE page = FPDF_LoadPage(shared, 14);
    QCOMPARE(TextOf(PageChars(page)), text);
    FPDF_ClosePage(page);
    FPDF_CloseDocument(shared);
}

// Threads reading their own handles of one file at the same time get the
// characters and boxes of a reading on one thread, while another thread
// joins documents (import, N-up) meanwhile.
void PdfiumLibraryTest::ReadsSeparateDocumentsAtOnce()
{
    const QByteArray bytes = ReadFile(Fixture("p5.pdf"));
    const auto open = [&] {
        return FPDF_LoadMemDocument64(bytes.constData(), static_cast<size_t>(bytes.size()), nullptr);
    };
    const auto pageChars = [](FPDF_DOCUMENT document, int index) {
        FPDF_PAGE page = FPDF_LoadPage(document, index);
        const QVector<CharBox> chars = PageChars(page);
        FPDF_ClosePage(page);
        return chars;
    };
    const auto same = [](const QVector<CharBox> &a, const QVector<CharBox> &b) {
        if (a.size() != b.size())
            return false;
        for (int i = 0; i < a.size(); ++i) {
            if (a[i].code != b[i].code || a[i].left != b[i].left || a[i].right != b[i].right ||
                a[i].bottom != b[i].bottom || a[i].top != b[i].top)
                return false;
        }
        return true;
    };
    QVector<QVector<CharBox>> expected;
    FPDF_DOCUMENT reference = open();
    QVERIFY(reference);
    for (int index = 0; index < 5; ++index)
        expected.append(pageChars(reference, index));
    FPDF_CloseDocument(reference);
    QVERIFY(!expected.last().isEmpty());

    std::atomic<int> mismatches{0};
    std::atomic<bool> reading{true};
    const auto work = [&](int offset) {
        for (int round = 0; round < 12; ++round) {
            FPDF_DOCUMENT document = open();
            if (!document) {
                ++mismatches;
                continue;
            }
            for (int k = 0; k < 5; ++k) {
                const int index = (k + offset + round) % 5;
                if (!same(pageChars(document, index), expected[index]))
                    ++mismatches;
            }
            FPDF_CloseDocument(document);
        }
    };
    std::vector<std::thread> readers;
    for (int offset = 0; offset < 4; ++offset)
        readers.emplace_back(work, offset);
    std::thread joiner([&] {
        while (reading) {
            FPDF_DOCUMENT source = open();
            FPDF_DOCUMENT merged = FPDF_CreateNewDocument();
            if (!FPDF_ImportPages(merged, source, "1-3", 0) || FPDF_GetPageCount(merged) != 3)
                ++mismatches;
            FPDF_DOCUMENT sheets = FPDF_ImportNPagesToOne(source, 595, 842, 2, 1);
            if (!sheets || FPDF_GetPageCount(sheets) != 3)
                ++mismatches;
            FPDF_CloseDocument(sheets);
            FPDF_CloseDocument(merged);
            FPDF_CloseDocument(source);
        }
    });
    for (std::thread &reader : readers)
        reader.join();
    reading = false;
    joiner.join();
    QCOMPARE(mismatches.load(), 0);
}

// PDFium's callers close pages first, but a page closed after its document
// must not touch what the document took with it.
void PdfiumLibraryTest::PageClosedAfterItsDocument()
{
    FPDF_DOCUMENT document = FPDF_LoadDocument(QFile::encodeName(Fixture("invoice.pdf")).constData(), nullptr);
    FPDF_PAGE page = FPDF_LoadPage(document, 0);
    QVERIFY(page);
    QVERIFY(FPDFPage_CountObjects(page) > 0);
    FPDF_CloseDocument(document);
    FPDF_ClosePage(page);
}

QTEST_GUILESS_MAIN(PdfiumLibraryTest)
#include "pdfium_library_test.moc"
