/*
 * Checks the parts the sheetlynx worker is built from: the scans of worksheet and shared string
 * XML, the readers of numbers and references, the store for long texts, dates, number formats,
 * shared formulas and the JSON output. Many tests set two routes to one result against each other:
 * a quick path and the general one, bytes in pieces and the whole at once, or the worker's output
 * and the standard library's. The helpers at the top turn failures and collected cells into text
 * for that. Random input comes from fixed seeds, so a failure can be repeated.
 */
#include "workers/sheetlynx/json_out.h"
#include "workers/sheetlynx/number_formats.h"
#include "workers/sheetlynx/packed_texts.h"
#include "workers/sheetlynx/serial_date.h"
#include "workers/sheetlynx/shared_formula.h"
#include "workers/sheetlynx/worksheet_cells.h"
#include "workers/sheetlynx/xml_scan.h"

#include <QtTest>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string_view>

namespace {

// Everything carries the prefix x, so cells passed in must use it too. The texts go in unescaped,
// which lets a test place something like A&#49; in an attribute.
QByteArray Sheet(const QByteArray &dimension, const QByteArray &cells)
{
    QByteArray xml = "<?xml version=\"1.0\"?><x:worksheet xmlns:x=\"urn:s\">";
    // An empty dimension leaves the element out altogether, so that only the cells count towards
    // the range.
    if (!dimension.isEmpty())
        xml += "<x:dimension ref=\"" + dimension + "\"/>";
    return xml + "<x:sheetData><x:row>" + cells + "</x:row></x:sheetData></x:worksheet>";
}

// Each reference becomes one cell holding 1. Nothing sorts or checks the references, so bad and
// repeated ones pass through.
QByteArray Cells(const QList<QByteArray> &references)
{
    QByteArray out;
    for (const QByteArray &reference : references)
        out += "<x:c r=\"" + reference + "\"><x:v>1</x:v></x:c>";
    return out;
}

// No failure gives an empty text, which is why the tables write an empty message for input that
// must be accepted.
QString Message(const sheetlynx::Failure &failure)
{
    return failure ? QString::fromStdString(failure->message) : QString();
}

// The verdict of the scan that follows an inflating part, the bytes
// arriving piece bytes at a time.
QString StreamedMessage(const std::string &bytes, size_t piece)
{
    sheetlynx::StreamingWorksheetScan scan;
    // The text matches no expected message, so a scan that could not start fails the test instead
    // of passing unnoticed.
    if (!scan.Start())
        return QStringLiteral("no thread");
    // Arrived gets the start of the whole buffer and the number of bytes present so far, not the
    // new piece. With 10 bytes in pieces of 4 it is told 4 and then 8, and Complete brings the 10.
    // A piece as large as the part skips the loop.
    for (size_t filled = std::min(piece, bytes.size()); filled < bytes.size();
         filled = std::min(filled + piece, bytes.size()))
        scan.Arrived(bytes.data(), filled);
    scan.Complete(bytes.data(), bytes.size());
    return Message(scan.Verdict());
}


// What a worksheet pass collected, as comparable text.
QByteArray Collected(const sheetlynx::CollectedCells &cells)
{
    QByteArray out;
    for (const sheetlynx::SheetCell &cell : cells.cells) {
        const sheetlynx::CellValue &v = cell.value;
        uint64_t bits = 0;
        // The bits are printed instead of the value, so 0 and -0 differ and rounding cannot hide a
        // difference.
        std::memcpy(&bits, &v.number, sizeof bits);
        // A cell without text prints a dash between the brackets and one with an empty text prints
        // nothing there, so the two stay distinct.
        out += QByteArray::number(cell.row) + "," + QByteArray::number(cell.column) + " k"
               + QByteArray::number(int(v.kind)) + " e" + QByteArray::number(int(v.error)) + " b"
               + QByteArray::number(v.boolean) + " n" + QByteArray::number(qulonglong(bits), 16) + " t["
               + (v.text ? QByteArray::fromStdString(*v.text) : QByteArray("-")) + "]\n";
    }
    // The pending entries are compared as well, in their order, by index, type and value.
    for (const auto &pending : cells.pending)
        out += "p" + QByteArray::number(pending.index) + pending.type + QByteArray::number(qulonglong(pending.value))
               + "\n";
    for (const sheetlynx::FormulaCell &formula : cells.formulas)
        out += "f" + QByteArray::number(formula.row) + "," + QByteArray::number(formula.column) + " "
               + QByteArray::fromStdString(formula.formula) + "\n";
    out += cells.formulasComplete ? "formulas complete" : "";
    return out;
}

// The plain pass fed piece bytes at a time, as a part arrives while it
// inflates: whether it took the part, and what it collected.
QByteArray StreamedPlain(const std::string &xml, size_t piece, bool formulas)
{
    sheetlynx::CollectedCells cells;
    // The wish for formulas is given both here, in the cells that Complete fills, and to Start,
    // since the pass begins before it sees these cells.
    cells.wantFormulas = formulas;
    sheetlynx::StreamingPlainWorksheet pass;
    // Start takes the final size before the first byte has arrived.
    if (!pass.Start(formulas, xml.size()))
        return "no thread";
    for (size_t filled = std::min(piece, xml.size()); filled < xml.size(); filled = std::min(filled + piece, xml.size()))
        pass.Arrived(xml.data(), filled);
    const bool taken = pass.Complete(xml.data(), xml.size(), cells);
    // The leading word keeps a part that was taken but held no cells apart from one that was
    // refused.
    return taken ? "taken\n" + Collected(cells) : QByteArray("refused");
}

// Whether the plain pass took the part; when it did, it must agree with
// the general path (expat's verdict, the bounds and the collected cells).
bool PlainAgrees(const std::string &xml, bool formulas, QByteArray *why, bool inPieces = true)
{
    // The result says only whether the plain pass took the part. A disagreement goes into why,
    // which stays untouched otherwise, so callers have to check both.
    sheetlynx::CollectedCells plain;
    plain.wantFormulas = formulas;
    const bool taken = sheetlynx::CollectPlainWorksheet(xml, plain);
    // Fed in pieces that end inside names, values and references, it decides
    // alike.
    const QByteArray whole = taken ? "taken\n" + Collected(plain) : QByteArray("refused");
    // The result for the whole part is the measure for each piece size, including a refusal: a
    // part refused whole must be refused in pieces too.
    for (const size_t piece : {size_t(1), size_t(7), size_t(4096)}) {
        // Feeding byte by byte is slow, so a caller with thousands of parts can leave it out.
        if (!inPieces)
            break;
        const QByteArray streamed = StreamedPlain(xml, piece, formulas);
        if (streamed != whole) {
            *why = "fed in pieces of " + QByteArray::number(qulonglong(piece)) + ":\n" + streamed + "\nwhole:\n" + whole;
            return taken;
        }
    }
    // A refusal is not an error. It leaves the part to the general path, so there is nothing more
    // to compare.
    if (!taken)
        return false;
    sheetlynx::CollectedCells general;
    general.wantFormulas = formulas;
    // Two general routes are asked, one that collects cells and one that only scans. The plain
    // pass may not take a part that either of them refuses.
    const sheetlynx::Failure failure = sheetlynx::ScanAndCollectWorksheet(xml, general);
    const sheetlynx::Failure verdict = sheetlynx::scan_worksheet_xml(xml);
    if (failure || verdict)
        *why = "plain pass took a part the general path refuses: " + Message(failure ? failure : verdict).toUtf8();
    else if (Collected(plain) != Collected(general))
        *why = "plain:\n" + Collected(plain) + "\ngeneral:\n" + Collected(general);
    return true;
}

} // namespace

// Has no data members, so no test depends on another having run before it. Each slot whose name
// ends in _data supplies the rows for the slot with the same name without that ending.
class SheetlynxScanTest : public QObject
{
    Q_OBJECT
private slots:
    void CellReference_data();
    void CellReference();
    void Worksheet_data();
    void Worksheet();
    void ManyCells();
    void CellNumbersAsStandardForm();
    void CellReferencesAsGeneralForm();
    void PlainWorksheet_data();
    void PlainWorksheet();
    void PlainWorksheetUnderMutation();
    void PlainPassAbandoned();
    void SharedStrings_data();
    void SharedStrings();
    void SharedStringsCollected_data();
    void SharedStringsCollected();
    void LongSharedStringsPacked();
    void PackedTextsReadBack();
    void LongInlineTextsPacked();
    void AnswerStringEscapes();
    void SerialDates_data();
    void SerialDates();
    void Displays();
    void AnswerNumbers_data();
    void AnswerNumbers();
    void AnswerNumbersAsStandardForm();
    void AnswerPositionsAsStandardForm();
    void FormatKinds_data();
    void FormatKinds();
    void BuiltinFormatKinds_data();
    void BuiltinFormatKinds();
    void SharedFormulaShift_data();
    void SharedFormulaShift();
};

// Rows and columns count from 1. Rows that expect a message carry zeros, which are not compared.
void SheetlynxScanTest::CellReference_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<uint>("row");
    QTest::addColumn<uint>("column");
    QTest::addColumn<QString>("message");
    QTest::newRow("anchored") << QByteArray("$B$7") << 7u << 2u << QString();
    QTest::newRow("lower case") << QByteArray("b7") << 7u << 2u << QString();
    QTest::newRow("sheet prefix") << QByteArray("Sheet1!C3") << 3u << 3u << QString();
    QTest::newRow("quoted sheet prefix") << QByteArray("'My Sheet'!D4") << 4u << 4u << QString();
    // Letters count in base 26 with A as 1, so AA is 1 * 26 + 1 = 27.
    QTest::newRow("two letters") << QByteArray("AA10") << 10u << 27u << QString();
    // 19 * 26 + 18 = 512, the widest column that the worksheet tests below accept.
    QTest::newRow("SR") << QByteArray("SR1") << 1u << 512u << QString();
    // The last of these would be A1 once its character reference is resolved. The reader gets the
    // raw text and must refuse it. The empty text needs a name of its own for its row.
    for (const char *bad : {"A7B", "7A", "A0", "A", "7", "A-1", "", "A&#49;"})
        QTest::newRow(bad[0] ? bad : "empty") << QByteArray(bad) << 0u << 0u << QStringLiteral("单元格引用无效");
    // 2^32, one more than a 32-bit row can hold; the next row shows that the largest such number
    // is still read.
    QTest::newRow("row overflow") << QByteArray("A4294967296") << 0u << 0u << QStringLiteral("单元格行号溢出");
    QTest::newRow("largest row") << QByteArray("A4294967295") << 4294967295u << 1u << QString();
    // Six letters Z make 321272406, which fits in 32 bits; a seventh makes 321272406 * 26 + 26 =
    // 8353082582, which does not.
    QTest::newRow("seven Z") << QByteArray("ZZZZZZZ1") << 0u << 0u << QStringLiteral("单元格列号溢出");
    // The overflow is reported although the dash is wrong too, because it shows while the letters
    // are still being read.
    QTest::newRow("seven Z then junk") << QByteArray("ZZZZZZZ-") << 0u << 0u << QStringLiteral("单元格列号溢出");
}

void SheetlynxScanTest::CellReference()
{
    QFETCH(QByteArray, text);
    QFETCH(uint, row);
    QFETCH(uint, column);
    QFETCH(QString, message);
    sheetlynx::CellReference reference;
    const sheetlynx::Failure failure = sheetlynx::parse_cell_reference(text.toStdString(), reference);
    QCOMPARE(Message(failure), message);
    // Row and column are looked at only when the reference was accepted.
    if (!failure) {
        QCOMPARE(uint(reference.row), row);
        QCOMPARE(uint(reference.column), column);
    }
}

// The rows pin the bounds on the range: 512 columns, 200000 rows and a limit on the area the cells
// span. An empty message means the sheet passes.
void SheetlynxScanTest::Worksheet_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("message");
    const QString range = QStringLiteral("工作表行列范围超过财务报表解析上限");
    // The single cell is harmless; the declared dimension alone is enough to refuse the sheet.
    QTest::newRow("huge dimension, one cell") << Sheet("A1:XFD1048576", Cells({"A1"})) << range;
    // 512 columns by 200000 rows is far more area than the cells in the "area over" row span, yet
    // it passes: a dimension is held to the row and column bounds only.
    QTest::newRow("dimension SR200000") << Sheet("A1:SR200000", Cells({"A1"})) << QString();
    // SS is column 19 * 26 + 19 = 513, one past the bound.
    QTest::newRow("dimension SS1") << Sheet("A1:SS1", QByteArray()) << range;
    QTest::newRow("dimension A200001") << Sheet("A200001", QByteArray()) << range;
    QTest::newRow("bad dimension") << Sheet("A1:7", QByteArray()) << QStringLiteral("单元格引用无效");
    // From A1 to SR3907 is 512 * 3907 = 2000384 cells and is refused; SR3906 in the next row gives
    // 1999872 and passes. The area counts the rectangle around the cells, not the two cells in it.
    QTest::newRow("area over") << Sheet(QByteArray(), Cells({"A1", "SR3907"})) << range;
    QTest::newRow("area under") << Sheet(QByteArray(), Cells({"A1", "SR3906"})) << QString();
    // The rectangle here is one cell, so it is the bound on rows that refuses it, and in the next
    // row the one on columns.
    QTest::newRow("only A200001") << Sheet(QByteArray(), Cells({"A200001"})) << range;
    QTest::newRow("only SS1") << Sheet(QByteArray(), Cells({"SS1"})) << range;
    QTest::newRow("cell without r") << Sheet(QByteArray(), "<x:c><x:v>1</x:v></x:c>") << QString();
    QTest::newRow("bad reference") << Sheet(QByteArray(), Cells({"A0"})) << QStringLiteral("单元格引用无效");
    QTest::newRow("entity in reference") << Sheet(QByteArray(), Cells({"A&#49;"})) << QStringLiteral("单元格引用无效");
    QTest::newRow("malformed") << QByteArray("<worksheet><c r=\"A1\"></worksheet>") << QStringLiteral("工作表 XML 无效");
    QTest::newRow("empty") << QByteArray() << QStringLiteral("工作表 XML 无效");
}

void SheetlynxScanTest::Worksheet()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, message);
    // The verdict on the whole part comes first. The streamed scan must then give the same
    // message, also for malformed and empty input.
    QCOMPARE(Message(sheetlynx::scan_worksheet_xml(xml.toStdString())), message);
    // Pieces end inside names, attribute values and references.
    for (const size_t piece : {size_t(1), size_t(5), size_t(64)})
        QCOMPARE(StreamedMessage(xml.toStdString(), piece), message);
}

void SheetlynxScanTest::ManyCells()
{
    QByteArray cells;
    cells.reserve(500001 * 12);
    // The references repeat A1 to A1000, so the range stays small and only the number of cells can
    // reach a limit. Repeated cells and cells without a value all count, and 500000 are still
    // accepted.
    for (int i = 0; i < 500000; ++i)
        cells += "<c r=\"A" + QByteArray::number(i % 1000 + 1) + "\"/>";
    const QByteArray head = "<worksheet><sheetData>";
    const QByteArray tail = "</sheetData></worksheet>";
    QCOMPARE(Message(sheetlynx::scan_worksheet_xml((head + cells + tail).toStdString())), QString());
    // The cell after the limit is followed by broken markup. The expected message is the one about
    // the limit, so the scan must stop at cell 500001 without going on to the damage.
    cells += "<c r=\"A1\"/><bad";
    QCOMPARE(Message(sheetlynx::scan_worksheet_xml((head + cells + tail).toStdString())),
             QStringLiteral("工作表非空单元格超过上限"));
    // Stopped on the limit while more bytes keep arriving.
    QCOMPARE(StreamedMessage((head + cells + tail).toStdString(), 4096), QStringLiteral("工作表非空单元格超过上限"));
}

// A part that cannot be read whole ends the reading while the pass still
// runs on what arrived: the pass is abandoned with its own cells.
void SheetlynxScanTest::PlainPassAbandoned()
{
    std::string xml = "<worksheet><sheetData>";
    // Many rows, so that the pass has real work left when it is given up.
    for (int row = 1; row <= 20000; ++row)
        xml += "<row r=\"" + std::to_string(row) + "\"><c r=\"A" + std::to_string(row) + "\"><v>1.5</v></c></row>";
    xml += "</sheetData></worksheet>";
    // Each pass goes out of scope without Complete, having been told of no bytes, of a few or of
    // half the part. Its destructor has to end the work by itself, without waiting for bytes that
    // never come.
    for (const size_t arrived : {size_t(0), size_t(4096), xml.size() / 2}) {
        sheetlynx::StreamingPlainWorksheet pass;
        QVERIFY(pass.Start(false, xml.size()));
        if (arrived)
            pass.Arrived(xml.data(), arrived);
    }
    // A pass that is completed after the abandoned ones still collects all 20000 cells, although
    // it had seen only a third of the part before Complete.
    sheetlynx::CollectedCells cells;
    sheetlynx::StreamingPlainWorksheet pass;
    QVERIFY(pass.Start(false, xml.size()));
    pass.Arrived(xml.data(), xml.size() / 3);
    QVERIFY(pass.Complete(xml.data(), xml.size(), cells));
    QCOMPARE(cells.size(), size_t(20000));
}

void SheetlynxScanTest::CellNumbersAsStandardForm()
{
    // Numbers as worksheets store them, read as std::from_chars reads them
    // (short decimals take a quicker way).
    const char *const forms[] = {"0", "-0", "5.", ".5", "-.5", "1e5", "1E-3", "+3", " 2 ", "0.1", "007", "-007.50",
                                 "123456789012345", "1234567890123456", "0.000000000000001", "9007199254740993",
                                 "1.7976931348623157e308", "inf", "nan", "-", "", "1.2.3", "1,5", "0x10"};
    std::mt19937_64 random(20261228);
    std::vector<std::string> texts(std::begin(forms), std::end(forms));
    // Random decimals of 1 to 18 digits, a quarter of them negative. This covers both numbers
    // short enough for the quick way and longer ones.
    for (int i = 0; i < 200000; ++i) {
        std::string text = random() % 4 == 0 ? "-" : "";
        const int digits = 1 + int(random() % 18);
        // A point drawn at 0 or at the digit count is never written, so whole numbers occur among
        // the texts as well.
        const int point = int(random() % (digits + 1));
        for (int d = 0; d < digits; ++d) {
            if (d == point && d > 0)
                text += '.';
            text += char('0' + random() % 10);
        }
        texts.push_back(text);
    }
    for (const std::string &text : texts) {
        std::string_view view(text);
        // std::from_chars takes neither leading spaces nor a plus sign, so they are removed here
        // first: " 2 " is compared as 2 and "+3" as 3.
        while (!view.empty() && view.front() == ' ')
            view.remove_prefix(1);
        while (!view.empty() && view.back() == ' ')
            view.remove_suffix(1);
        if (!view.empty() && view.front() == '+')
            view.remove_prefix(1);
        double expected = 0;
        const auto result = std::from_chars(view.data(), view.data() + view.size(), expected);
        // The whole text has to be used up. "1,5" stops at the comma and so counts as unreadable,
        // although from_chars reports no error for the 1.
        const bool readable = !view.empty() && result.ec == std::errc() && result.ptr == view.data() + view.size();
        double value = 0;
        const bool read = sheetlynx::ParseCellNumber(text, value);
        QVERIFY2(read == readable, text.c_str());
        // Comparing bytes tells -0 from 0. NaN is let through, since its bits may differ between
        // two correct readings.
        if (read && std::memcmp(&value, &expected, sizeof value) != 0 && !(std::isnan(value) && std::isnan(expected)))
            QFAIL(qPrintable(QStringLiteral("%1: %2 instead of %3").arg(QString::fromStdString(text))
                                 .arg(value, 0, 'g', 17).arg(expected, 0, 'g', 17)));
    }
}

// Compares the outcome for a text with the outcome for the same text behind a "$", first the
// message and then, if there is none, the position.
void SheetlynxScanTest::CellReferencesAsGeneralForm()
{
    // The usual references take a quicker way; with a "$" in front (which
    // changes nothing) they take the general one.
    const char alphabet[] = "ABCXYZaz0123456789$!:";
    std::mt19937 random(7);
    for (int i = 0; i < 100000; ++i) {
        std::string text;
        const int length = int(random() % 12);
        // Two rounds in three draw from the first six characters, all of them letters, which gives
        // long column names that overflow. The others use the whole alphabet; the size less one
        // leaves out the closing NUL.
        for (int k = 0; k < length; ++k)
            text += i % 3 ? alphabet[random() % 6] : alphabet[random() % (sizeof alphabet - 1)];
        // Every second text is replaced by one to four equal letters and a row below 20000000,
        // because purely random text is seldom a valid reference.
        if (i % 2)
            text = std::string(1 + random() % 4, "ABZ"[random() % 3]) + std::to_string(random() % 20000000);
        sheetlynx::CellReference plain, general;
        const QString plainMessage = Message(sheetlynx::parse_cell_reference(text, plain));
        const QString generalMessage = Message(sheetlynx::parse_cell_reference("$" + text, general));
        QVERIFY2(plainMessage == generalMessage, text.c_str());
        if (plainMessage.isEmpty())
            QVERIFY2(plain.row == general.row && plain.column == general.column, text.c_str());
    }
}

// A false does not mean that the part is invalid. Comments, CDATA and a byte-order mark are legal
// XML, but the plain pass leaves them to the general path.
void SheetlynxScanTest::PlainWorksheet_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("plain");  // taken by the plain pass (else the general path decides)
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                            "<worksheet xmlns=\"urn:s\" xmlns:r=\"urn:r\"><dimension ref=\"A1:C3\"/><sheetData>";
    const QByteArray tail = "</sheetData></worksheet>";
    // Wraps rows in the same head and tail, so that these parts differ only in the markup under
    // test.
    const auto sheet = [&](const QByteArray &rows) { return head + rows + tail; };
    // One cell of each type, with the predefined entities and both kinds of character reference:
    // &#x4E2D; is hexadecimal and &#25991; is decimal.
    QTest::newRow("typed cells") << sheet("<row r=\"1\" spans=\"1:3\"><c r=\"A1\" t=\"s\"><v>0</v></c>"
                                          "<c r=\"B1\" s=\"1\"><v>45292</v></c><c r=\"C1\" t=\"b\"><v>1</v></c></row>"
                                          "<row r=\"2\"><c r=\"A2\" t=\"e\"><v>#N/A</v></c><c r=\"B2\" t=\"str\">"
                                          "<f>A1&amp;\"x\"</f><v>a&lt;b&#x4E2D;&#25991;</v></c><c r=\"C2\" t=\"d\">"
                                          "<v>2024-01-01T00:00:00</v></c></row>")
                                 << true;
    QTest::newRow("inline string with phonetic run")
        << sheet("<row><c t=\"inlineStr\"><is><r><t xml:space=\"preserve\"> 中 </t></r><rPh><t>ちゅう</t></rPh>"
                 "<r><t>文</t></r></is></c><c t=\"inlineStr\"><v>only v</v></c><c t=\"inlineStr\"/></row>")
        << true;
    // Without r, a position has to come from the order of rows and cells. The second style number
    // has twenty digits, more than 64 bits hold, and must not make the two paths differ.
    QTest::newRow("rows and cells without r") << sheet("<row><c><v>1</v></c><c><v> 2 </v></c></row><row/><row>"
                                                       "<c s=\"x\"><v>3</v></c><c s=\"99999999999999999999\"><v>4</v>"
                                                       "</c></row><row r=\"7\"><c><v>+5e1</v></c></row>")
                                               << true;
    // The second cell only refers to the formula of the first by si, and the last names an si that
    // no cell defines. Both paths must treat the two alike.
    QTest::newRow("shared formulas") << sheet("<row r=\"1\"><c r=\"A1\"><f t=\"shared\" ref=\"A1:A3\" si=\"0\">B1+$C$1"
                                              "</f><v>1</v></c></row><row r=\"2\"><c r=\"A2\"><f t=\"shared\" si=\"0\"/>"
                                              "</c><c r=\"B2\"><f t=\"shared\" si=\"7\"/></c></row>")
                                     << true;
    // XML allows white space around the equals sign and before the closing bracket, and line
    // breaks between attributes, so the quick pass has to allow them as well.
    QTest::newRow("prefixes, single quotes, white space") << QByteArray(
        "<?xml version='1.0'?><x:worksheet xmlns:x='urn:s'>\n <x:sheetData >\t<x:row r = '3' >"
        "<x:c r='B3' t = 's'><x:v>1</x:v></x:c ><x:c\nr='C3'\r\nt='n'><x:v>\r\n2\r</x:v></x:c></x:row></x:sheetData>"
        "</x:worksheet>\n")
        << true;
    // The type reads "str" once &#x74; has become a t, and &#115; is an s, so types may be
    // compared only after references are resolved. A raw line end in an attribute turns into a
    // space, while &#13; in a value stays a carriage return.
    QTest::newRow("attribute values with references and line ends")
        << sheet("<row r=\"1\"><c r=\"A1\" t=\"s&#x74;r\"><v>x</v></c><c r=\"B1\" t=\"&#115;\" s=\"&#49;\"><v>1</v></c>"
                 "<c r=\"C1\" t=\"str\" s=\"1\r\n\"><v>a&#13;b&#10;c</v></c></row>")
        << true;
    QTest::newRow("nested markup inside a value") << sheet("<row><c><v>1<b/>2<i>3</i></v></c><v>9</v></row>") << true;
    QTest::newRow("no declaration, empty root") << QByteArray("<worksheet/>") << true;
    QTest::newRow("unknown cell type") << sheet("<row><c t=\"q\"><v>1</v></c></row>") << true;
    // Text that cannot be read as a number does not make the pass refuse the part; what it
    // collects only has to match the general path.
    QTest::newRow("number that is no number") << sheet("<row><c><v>1x</v></c><c><v>1E+400</v></c></row>") << true;
    // SS is column 513, past the bound. The plain pass gives no message of its own and leaves the
    // verdict to the general path.
    QTest::newRow("bound exceeded") << sheet("<row><c r=\"SS1\"><v>1</v></c></row>") << false;
    QTest::newRow("bad reference") << sheet("<row><c r=\"A&#49;\"><v>1</v></c></row>") << false;
    QTest::newRow("comment") << sheet("<!-- x --><row/>") << false;
    QTest::newRow("CDATA") << sheet("<row><c t=\"str\"><v><![CDATA[<x>]]></v></c></row>") << false;
    QTest::newRow("processing instruction") << sheet("<?pi x?>") << false;
    QTest::newRow("DTD") << QByteArray("<!DOCTYPE w [<!ENTITY e \"1\">]><w>&e;</w>") << false;
    QTest::newRow("other entity") << sheet("<row><c><v>&nbsp;</v></c></row>") << false;
    QTest::newRow("character reference to nothing") << sheet("<row><c><v>&#0;</v></c></row>") << false;
    QTest::newRow("reference without end") << sheet("<row><c><v>&amp</v></c></row>") << false;
    QTest::newRow("repeated attribute") << sheet("<row><c r=\"A1\" r=\"A1\"><v>1</v></c></row>") << false;
    QTest::newRow("attributes run together") << sheet("<row><c r=\"A1\"t=\"s\"><v>1</v></c></row>") << false;
    QTest::newRow("less-than in a value") << sheet("<row><c t=\"<\"><v>1</v></c></row>") << false;
    QTest::newRow("mismatched end tag") << sheet("<row><c><v>1</c></v></row>") << false;
    QTest::newRow("unclosed root") << head + "<row/></sheetData>" << false;
    QTest::newRow("text after the root") << sheet("") + "x" << false;
    QTest::newRow("second root") << sheet("") + "<w/>" << false;
    QTest::newRow("leading white space") << " " + sheet("") << false;
    QTest::newRow("byte order mark") << "\xEF\xBB\xBF" + sheet("") << false;
    QTest::newRow("other encoding") << QByteArray("<?xml version=\"1.0\" encoding=\"GBK\"?><w/>") << false;
    QTest::newRow("version 1.1") << QByteArray("<?xml version=\"1.1\"?><w/>") << false;
    QTest::newRow("control character") << sheet("<row><c t=\"str\"><v>a\x01</v></c></row>") << false;
    // C3 opens a sequence of two bytes and 28 cannot continue it. The next two rows are well-built
    // sequences for code points that XML does not allow: ED A0 80 is U+D800 and EF BF BF is
    // U+FFFF.
    QTest::newRow("bad UTF-8") << sheet("<row><c t=\"str\"><v>\xC3\x28</v></c></row>") << false;
    QTest::newRow("surrogate in UTF-8") << sheet("<row><c t=\"str\"><v>\xED\xA0\x80</v></c></row>") << false;
    QTest::newRow("U+FFFF") << sheet("<row><c t=\"str\"><v>\xEF\xBF\xBF</v></c></row>") << false;
    QTest::newRow("CDATA end in text") << sheet("<row><c t=\"str\"><v>]]></v></c></row>") << false;
    // Such a name is legal XML, so this is again a part that only the quick way declines.
    QTest::newRow("non-ASCII name") << sheet("<行/>") << false;
    QTest::newRow("name ending in a colon") << sheet("<x:/>") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void SheetlynxScanTest::PlainWorksheet()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, plain);
    // Collecting formulas changes what the pass keeps, so each part runs both ways, and its being
    // taken must not depend on that.
    for (const bool formulas : {false, true}) {
        QByteArray why;
        QCOMPARE(PlainAgrees(xml.toStdString(), formulas, &why), plain);
        QVERIFY2(why.isEmpty(), why.constData());
    }
}

// Damaged forms of plain parts: whatever the plain pass still takes, expat
// finds well-formed and the general path collects alike.
void SheetlynxScanTest::PlainWorksheetUnderMutation()
{
    // The first seed has no prefixes and mixes shared formulas, inline strings and references; the
    // second uses a prefix, single quotes and the boolean, error and date types.
    const std::string seeds[] = {
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<worksheet xmlns=\"urn:s\"><dimension ref=\"A1:B2\"/><sheetData>"
        "<row r=\"1\"><c r=\"A1\" t=\"s\" s=\"2\"><v>0</v></c><c r=\"B1\"><f t=\"shared\" si=\"0\">A1*2</f><v>2.5</v>"
        "</c></row><row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>中&amp;文</t><rPh><t>x</t></rPh></is></c>"
        "<c r=\"B2\" t=\"str\"><f t=\"shared\" si=\"0\"/><v>&#x41;&lt;</v></c></row></sheetData></worksheet>",
        "<x:worksheet xmlns:x='urn:s'><x:sheetData><x:row><x:c t='b'><x:v>1</x:v></x:c><x:c t='e'><x:v>#REF!</x:v>"
        "</x:c><x:c t='d'><x:v>2024-01-01</x:v></x:c></x:row></x:sheetData></x:worksheet>",
    };
    // Markup characters, letters that occur in tag names, control characters, and bytes that
    // begin, continue or break UTF-8 sequences.
    const char alphabet[] = "<>/=\"' \t\r\n&;#x:!?-[]rcvtA1\x01\x7F\xC3\xA9\xE4\xB8\xAD\xED\xEF\xBF\xF0\xF4\xFF";
    std::mt19937 random(20261228);
    int taken = 0;
    for (const std::string &seed : seeds) {
        for (int round = 0; round < 3000; ++round) {
            std::string xml = seed;
            const int edits = 1 + int(random() % 3);
            for (int e = 0; e < edits; ++e) {
                // The position may equal the size. Inserting and erasing there are allowed, but
                // overwriting is not, hence the test in the first case.
                const size_t at = random() % (xml.size() + 1);
                const char byte = alphabet[random() % (sizeof alphabet - 1)];
                switch (random() % 4) {
                case 0: if (at < xml.size()) xml[at] = byte; break;
                case 1: xml.insert(at, 1, byte); break;
                case 2: xml.erase(at, 1 + random() % 4); break;
                // Copies up to eleven bytes from elsewhere in the part, which yields repeated
                // attributes and tags. The text cannot become empty before this, as the edits
                // remove at most four bytes each.
                default: xml.insert(at, xml.substr(random() % xml.size(), random() % 12)); break;
                }
            }
            QByteArray why;
            // Formulas are wanted in even rounds and pieces are fed in every twentieth, so the fed
            // rounds all collect formulas.
            if (PlainAgrees(xml, round % 2 == 0, &why, round % 20 == 0))
                ++taken;
            QVERIFY2(why.isEmpty(), (QByteArray::fromStdString(xml) + "\n" + why).constData());
        }
    }
    // If nearly every damaged part were refused, the loop would compare next to nothing and still
    // pass. This demands a fair number taken out of the 6000 rounds.
    QVERIFY(taken > 100);  // the damage left many parts plain
}

// Only the counts on the root element decide here. Text that breaks off after the root is
// accepted, and so is a part whose root is not sst.
void SheetlynxScanTest::SharedStrings_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("message");
    const QString invalid = QStringLiteral("sharedStrings 计数无效");
    QTest::newRow("count at limit") << QByteArray("<sst count=\"500000\"/>") << QString();
    QTest::newRow("count over") << QByteArray("<sst count=\"500001\"/>") << QStringLiteral("共享字符串数量超过上限");
    // The attribute counts with its prefix too, and uniqueCount is held to the same limit as
    // count.
    QTest::newRow("unique over") << QByteArray("<x:sst xmlns:x=\"u\" x:uniqueCount=\"900000\"/>") << QStringLiteral("共享字符串数量超过上限");
    // A count must consist of digits alone; neither a sign nor a space in front is accepted.
    QTest::newRow("plus sign") << QByteArray("<sst count=\"+5\"/>") << invalid;
    QTest::newRow("leading space") << QByteArray("<sst count=\" 5\"/>") << invalid;
    // Twenty nines do not fit in 64 bits. This is reported as an invalid count, not as one over
    // the limit.
    QTest::newRow("twenty nines") << QByteArray("<sst count=\"99999999999999999999\"/>") << invalid;
    QTest::newRow("empty count") << QByteArray("<sst count=\"\"/>") << invalid;
    QTest::newRow("malformed after root") << QByteArray("<sst count=\"1\"><si><t>x</si>") << QString();
    QTest::newRow("malformed before root") << QByteArray("<?xml version=\"1.0\"?><<sst/>") << QStringLiteral("sharedStrings XML 无效");
    QTest::newRow("no sst") << QByteArray("<other/>") << QString();
    QTest::newRow("empty part") << QByteArray() << QStringLiteral("sharedStrings XML 无效");
    // The declaration and the comment push the root back, so that even pieces of 64 bytes end
    // inside its count attribute. The verdict must wait for the rest of the tag.
    QTest::newRow("root split late") << QByteArray("<?xml version=\"1.0\"?>\n<!-- notes -->\n<sst xmlns=\"u\"\n"
                                                   "     count=\"2\" uniqueCount=\"600000\"><si><t>x</t></si></sst>")
                                     << QStringLiteral("共享字符串数量超过上限");
}

// The whole part at once, and the same bytes handed over in pieces of
// several sizes, as the pre-validation reads it while it inflates.
void SheetlynxScanTest::SharedStrings()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, message);
    QCOMPARE(Message(sheetlynx::scan_shared_strings(xml.toStdString())), message);
    for (const int size : {1, 2, 7, 64}) {
        sheetlynx::SharedStringsPieces pieces;
        // The last piece is cut to what is left. An empty part feeds nothing at all, and Finish
        // still has to report it as invalid.
        for (int at = 0; at < xml.size(); at += size)
            pieces.Feed(std::string_view(xml.constData() + at, size_t(std::min(size, int(xml.size()) - at))));
        QCOMPARE(Message(pieces.Finish()), message);
    }
}

void SheetlynxScanTest::SharedStringsCollected_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("wellFormed");
    QTest::addColumn<QStringList>("strings");
    // The runs of an item are joined to "x z" and the phonetic text y is dropped. The empty item
    // still yields a string, since cells refer to shared strings by their position.
    QTest::newRow("plain and rich") << QByteArray("<sst><si><t>a&amp;b</t></si><si><r><t>x</t></r><rPh><t>y</t></rPh>"
                                                  "<r><t xml:space=\"preserve\"> z</t></r></si><si/></sst>")
                                    << true << QStringList{"a&b", "x z", ""};
    QTest::newRow("long item") << QByteArray("<sst><si><t>") + QByteArray(5000, 'w') + QByteArray("</t></si></sst>")
                               << true << QStringList{QString(5000, 'w')};
    QTest::newRow("malformed after an item") << QByteArray("<sst><si><t>a</t></si><si><t>b</si></sst>") << false
                                             << QStringList{"a"};
}

void SheetlynxScanTest::SharedStringsCollected()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, wellFormed);
    QFETCH(QStringList, strings);
    // From single bytes up to the whole part in one piece. The small sizes end inside tags and
    // inside &amp;.
    for (const int size : {1, 3, 64, int(xml.size())}) {
        sheetlynx::SharedStringsCollector collector;
        for (int at = 0; at < xml.size(); at += size)
            collector.Feed(std::string_view(xml.constData() + at, size_t(std::min(size, int(xml.size()) - at))));
        std::vector<sheetlynx::SharedText> out;
        QCOMPARE(collector.Finish(out), wellFormed);
        // After malformed input only the verdict counts; the strings in the row are not compared.
        if (!wellFormed)
            continue;
        QStringList texts;
        for (const sheetlynx::SharedText &text : out)
            texts << QString::fromStdString(*text);
        QCOMPARE(texts, strings);
    }
}

// Repetitive notes of a few KB each, as a ledger's remarks column holds.
std::vector<std::string> Notes(size_t count, uint32_t seed)
{
    // Builds each note from 10 to 209 phrases with its index in front, so no two are equal while
    // the text still compresses well. The same seed gives the same notes, and one phrase holds
    // characters that XML and JSON must escape.
    static const char *const phrases[] = {"根据合同约定，本期结转应交税费", "经部门负责人审批后支付差旅费，",
                                          "发票号码见附件清单；", " a&b <c> \"d\" "};
    std::mt19937 random(seed);
    std::vector<std::string> notes;
    for (size_t i = 0; i < count; ++i) {
        std::string note = std::to_string(i) + "：";
        const size_t pieces = 10 + random() % 200;
        for (size_t j = 0; j < pieces; ++j)
            note += phrases[random() % 4];
        notes.push_back(std::move(note));
    }
    return notes;
}

// Escapes only & and <, which is enough for the text of an element here. Quotes matter only in
// attributes, and a lone > is allowed.
std::string Escaped(const std::string &text)
{
    std::string out;
    for (const char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else
            out += c;
    }
    return out;
}

void SheetlynxScanTest::LongSharedStringsPacked()
{
    // Several MB of notes: past the first 256 KiB the long ones are kept
    // deflated, and every one reads back as written, in any order.
    std::vector<std::string> notes = Notes(1500, 11);
    notes[800] = std::string(200000, 'x') + notes[800];  // longer than a chunk
    notes[900] = "short";
    std::string xml = "<sst count=\"1500\">";
    // The distance from the start of the vector is the index of the note. Every third note is
    // written as a rich text run with phonetic text behind it, which must not appear in the
    // result.
    for (const std::string &note : notes)
        xml += (&note - notes.data()) % 3 ? "<si><t xml:space=\"preserve\">" + Escaped(note) + "</t></si>"
                                          : "<si><r><t>" + Escaped(note) + "</t></r><rPh><t>ヨミ</t></rPh></si>";
    xml += "</sst>";
    sheetlynx::SharedStringsCollector collector;
    for (size_t at = 0; at < xml.size(); at += 4096)
        collector.Feed(std::string_view(xml).substr(at, 4096));
    std::vector<sheetlynx::SharedText> out;
    QVERIFY(collector.Finish(out));
    QCOMPARE(out.size(), notes.size());
    size_t packed = 0;
    for (const sheetlynx::SharedText &text : out)
        packed += text.Packed() ? 1 : 0;
    // The first note falls within the first 256 KiB and stays plain. Number 900 comes later but is
    // short, so both its place and its length matter; 800 and the last one are long and late.
    QVERIFY(!out.front().Packed());
    QVERIFY(!out[900].Packed());
    QVERIFY(out[800].Packed());
    QVERIFY(out.back().Packed());
    QVERIFY(packed > notes.size() / 2);
    std::mt19937 random(5);
    // Reads forwards, then backwards, then at random. Jumping about makes the reader return to
    // text it has already left.
    for (int pass = 0; pass < 3; ++pass) {
        for (size_t n = 0; n < notes.size(); ++n) {
            const size_t i = pass == 0 ? n : pass == 1 ? notes.size() - 1 - n : random() % notes.size();
            QCOMPARE(out[i].Size(), notes[i].size());
            QVERIFY2(out[i].View() == notes[i], qPrintable(QString::number(i)));
        }
    }
    // A copy made plain for good still reads the same.
    const sheetlynx::SharedText copy = out.back();
    QCOMPARE(*copy, notes.back());
    QVERIFY(out.back().View() == notes.back());

    // A part that compresses poorly in its package is held plain.
    QVERIFY(sheetlynx::SharedStringsCollector::PackLong(800, 100));
    // The two numbers must stand at least 8 to 1: 800 to 100 packs and 799 to 100 does not. A zero
    // as the second number never packs.
    QVERIFY(!sheetlynx::SharedStringsCollector::PackLong(799, 100));
    QVERIFY(!sheetlynx::SharedStringsCollector::PackLong(800, 0));
    // With packing switched off, the same part must give the same texts, none of them packed.
    sheetlynx::SharedStringsCollector plain(false);
    plain.Feed(xml);
    std::vector<sheetlynx::SharedText> held;
    QVERIFY(plain.Finish(held));
    QCOMPARE(held.size(), notes.size());
    for (size_t i = 0; i < notes.size(); ++i) {
        QVERIFY(!held[i].Packed());
        QVERIFY(held[i].View() == notes[i]);
    }
}

void SheetlynxScanTest::LongInlineTextsPacked()
{
    // Long inline texts in the cells of a part that compresses well: past
    // the first 256 KiB kept deflated, each reading back as written.
    const std::vector<std::string> notes = Notes(400, 21);
    std::string xml = "<worksheet><sheetData>";
    for (size_t i = 0; i < notes.size(); ++i) {
        const std::string row = std::to_string(i + 1);
        // Each note appears twice in its row, as an inline string in column A and as the text
        // result of a formula in column B. Cells 2i and 2i + 1 therefore both hold note i.
        xml += "<row r=\"" + row + "\"><c r=\"A" + row + "\" t=\"inlineStr\"><is><t>" + Escaped(notes[i])
               + "</t></is></c><c r=\"B" + row + "\" t=\"str\"><f>A1</f><v>" + Escaped(notes[i]) + "</v></c></row>";
    }
    xml += "</sheetData></worksheet>";
    for (const bool pack : {false, true}) {
        // Both the plain pass and the general path must pack alike, so all four combinations are
        // run.
        for (const bool plain : {true, false}) {
            sheetlynx::CollectedCells cells;
            cells.packTexts = pack;
            if (plain)
                QVERIFY(sheetlynx::CollectPlainWorksheet(xml, cells));
            else
                QVERIFY(!sheetlynx::ScanAndCollectWorksheet(xml, cells));
            QCOMPARE(cells.cells.size(), 2 * notes.size());
            size_t packed = 0;
            for (size_t i = 0; i < cells.cells.size(); ++i) {
                const sheetlynx::CellValue &value = cells.cells[i].value;
                QCOMPARE(int(value.kind), int(sheetlynx::ValueKind::Text));
                packed += value.text.Packed() ? 1 : 0;
                // The cells come in document order, so half the index, rounded down, is the note.
                // View reads packed and plain texts the same way.
                QVERIFY(value.text.View() == notes[i / 2]);
                QCOMPARE(value.text.Size(), notes[i / 2].size());
            }
            // With packing on, more than half of the 800 texts must be packed; with it off, that
            // must not be so.
            QCOMPARE(packed > notes.size(), pack);
        }
    }
}

// Uses the store by itself. Append returns only a place, so the caller has to remember the length
// of each text and pass it to View.
void SheetlynxScanTest::PackedTextsReadBack()
{
    std::vector<std::string> notes = Notes(600, 3);
    // One text far longer than the rest, with other texts before and after it.
    notes[300] = std::string(150000, 'y');
    for (const bool scattered : {false, true}) {
        sheetlynx::PackedTexts store;
        std::vector<sheetlynx::PackedTexts::Place> places;
        for (size_t i = 0; i < notes.size(); ++i) {
            places.push_back(store.Append(notes[i]));
            // The chunk still being filled reads too.
            QVERIFY(store.View(places.back(), notes[i].size()) == notes[i]);
            // Goes back to an earlier text between two appends, for example text 7 after text 14
            // was added. Reading old text must not disturb the filling of new.
            if (i % 7 == 0)
                QVERIFY(store.View(places[i / 2], notes[i / 2].size()) == notes[i / 2]);
        }
        std::mt19937 random(9);
        for (int pass = 0; pass < 4; ++pass) {
            for (size_t n = 0; n < notes.size(); ++n) {
                // Either random order or straight through, each pass starting one text later and
                // wrapping around at the end.
                const size_t i = scattered ? random() % notes.size() : (n + pass) % notes.size();
                QVERIFY(store.View(places[i], notes[i].size()) == notes[i]);
            }
        }
    }
}

void SheetlynxScanTest::AnswerStringEscapes()
{
    // Every byte that needs an escape, at every offset of a word, among
    // UTF-8 text and plain runs: the same as escaping byte by byte.
    const auto reference = [](const std::string &text) {
        std::string out = "\"";
        for (const char byte : text) {
            // A plain char may be negative for bytes from 0x80 up, which would then pass the test
            // for less than 0x20 and be escaped.
            const unsigned char c = static_cast<unsigned char>(byte);
            if (c == '"' || c == '\\')
                out += std::string("\\") + byte;
            else if (c == '\n')
                out += "\\n";
            else if (c == '\r')
                out += "\\r";
            else if (c == '\t')
                out += "\\t";
            else if (c == '\b')
                out += "\\b";
            else if (c == '\f')
                out += "\\f";
            else if (c < 0x20) {
                char code[8];
                std::snprintf(code, sizeof code, "\\u%04x", c);
                out += code;
            } else
                out += byte;
        }
        return out + "\"";
    };
    std::mt19937 random(17);
    // Holds the neighbours of what needs an escape: ! and # lie on either side of the quote, [ and
    // ] on either side of the backslash, and the space follows the last control character. 0x7F
    // and the stray 0xFF must come out unchanged.
    const std::string pieces[] = {"摘要", "a", "bcdefghijklmnop", "\x7f", "\xff", " ", "!", "#", "[", "]"};
    for (int round = 0; round < 4000; ++round) {
        std::string text;
        const int length = int(random() % 40);
        for (int i = 0; i < length; ++i) {
            // About one character in six needs an escape: half of these are control characters,
            // NUL included, the others quotes or backslashes.
            if (random() % 6 == 0)
                text += char(random() % 2 ? random() % 0x20 : (random() % 2 ? '"' : '\\'));
            else
                text += pieces[random() % 10];
        }
        // StringRoom has to promise at least as many bytes as PutString writes. The buffer is then
        // cut to the end that PutString returns.
        std::string out(sheetlynx::JsonOut::StringRoom(text), '\0');
        char *end = sheetlynx::JsonOut::PutString(out.data(), text);
        out.resize(size_t(end - out.data()));
        QCOMPARE(out, reference(text));
    }
}

// A whole serial shows the date alone, any other the time to the millisecond as well. Serials
// outside the range are held at its ends and never fail.
void SheetlynxScanTest::SerialDates_data()
{
    QTest::addColumn<double>("serial");
    QTest::addColumn<bool>("date1904");
    QTest::addColumn<QString>("display");
    QTest::newRow("1") << 1.0 << false << "1900-01-01";
    QTest::newRow("59") << 59.0 << false << "1900-02-28";
    // The serial count has a 29 February 1900, which the calendar never had. 59 is therefore 28
    // February and 61 is 1 March, and later serials are shifted by that one day.
    QTest::newRow("60") << 60.0 << false << "1900-02-29";
    QTest::newRow("61") << 61.0 << false << "1900-03-01";
    QTest::newRow("366") << 366.0 << false << "1900-12-31";
    QTest::newRow("367") << 367.0 << false << "1901-01-01";
    QTest::newRow("0") << 0.0 << false << "1899-12-31";
    // Anything below zero is shown as day zero.
    QTest::newRow("-5") << -5.0 << false << "1899-12-31";
    QTest::newRow("45000") << 45000.0 << false << "2023-03-15";
    QTest::newRow("45000.5") << 45000.5 << false << "2023-03-15 12:00:00.000";
    QTest::newRow("1904 zero") << 0.0 << true << "1904-01-01";
    // Four years with one leap day are 4 * 365 + 1 = 1461 days, counted from serial 0 on 1 January
    // 1904.
    QTest::newRow("1904 1461") << 1461.0 << true << "1908-01-01";
    // 59.9999999 seconds round to 60.000, and this has to carry into the minute; the seconds must
    // not read 60.
    QTest::newRow("millisecond rounds up to a second") << (45000.0 + 59.9999999 / 86400.0) << false << "2023-03-15 00:01:00.000";
    QTest::newRow("quarter past six") << 0.26041666666666669 << false << "1899-12-31 06:15:00.000";
    QTest::newRow("a year of five digits") << 2958466.0 << false << "10000-01-01";
    QTest::newRow("five million") << 5000000.0 << false << "15589-07-13";
    // The two systems lie 1462 days apart, so the same serial falls four years and a day later
    // than in the row above.
    QTest::newRow("1904 five million") << 5000000.0 << true << "15593-07-14";
    QTest::newRow("the last day of a 16-bit year") << 23242572.0 << false << "65535-12-31";
    QTest::newRow("past a 16-bit year") << 23242573.0 << false << "65535-12-31";
    // 23242573 - 1462 = 23241111, the first serial past the end in this system as well.
    QTest::newRow("1904 past a 16-bit year") << 23241111.0 << true << "65535-12-31";
    QTest::newRow("1e300") << 1e300 << false << "65535-12-31";
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << false << "65535-12-31";
    QTest::newRow("milliseconds") << (45000.0 + 3723.045 / 86400.0) << false << "2023-03-15 01:02:03.045";
}

void SheetlynxScanTest::SerialDates()
{
    QFETCH(double, serial);
    QFETCH(bool, date1904);
    QFETCH(QString, display);
    QCOMPARE(QString::fromStdString(sheetlynx::DateDisplay(sheetlynx::excel_serial_to_date(serial, date1904))), display);
}

// The time of day keeps its milliseconds even at midnight, unlike the date display. Durations are
// written out in plain digits, even 1e21, and whole numbers get no decimal point.
void SheetlynxScanTest::Displays()
{
    QCOMPARE(QString::fromStdString(sheetlynx::TimeOfDay(sheetlynx::excel_serial_to_date(45000, false))),
             QStringLiteral("00:00:00.000"));
    QCOMPARE(QString::fromStdString(sheetlynx::DurationDisplay(1.5)), QStringLiteral("1.5 天（时长）"));
    QCOMPARE(QString::fromStdString(sheetlynx::DurationDisplay(2)), QStringLiteral("2 天（时长）"));
    QCOMPARE(QString::fromStdString(sheetlynx::DurationDisplay(1e21)), QStringLiteral("1000000000000000000000 天（时长）"));
}

void SheetlynxScanTest::AnswerPositionsAsStandardForm()
{
    // Rows, columns and the whole parts of amounts, as std::to_chars writes them.
    std::mt19937_64 random(99);
    // The values sit on both sides of each change in the number of digits, and the last is the
    // largest of 64 bits.
    std::vector<uint64_t> values = {0, 1, 9, 10, 99, 100, 999, 1000, 9999, 10000, 200000, UINT64_MAX};
    // Shifting by a random amount spreads the values over all lengths; without it nearly all would
    // have 18 digits or more.
    for (int i = 0; i < 100000; ++i)
        values.push_back(random() >> (random() % 64));
    for (const uint64_t value : values) {
        char expected[32];
        // std::to_chars writes no closing NUL, so the returned end gives the length of the text.
        const auto end = std::to_chars(expected, expected + sizeof expected, value).ptr;
        sheetlynx::JsonOut out;
        out.Unsigned(value);
        QCOMPARE(out.Text(), std::string_view(expected, size_t(end - expected)));
    }
}

void SheetlynxScanTest::FormatKinds_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("kind");
    const int number = int(sheetlynx::FormatKind::Number);
    const int date = int(sheetlynx::FormatKind::Date);
    const int duration = int(sheetlynx::FormatKind::Duration);
    QTest::newRow("General") << "General" << number;
    // The d in [Red] belongs to a colour and must not be taken for a day.
    QTest::newRow("money") << "#,##0.00_);[Red](#,##0.00)" << number;
    // Text in quotes and the character after a backslash are shown as they stand, so neither may
    // turn a number into a date.
    QTest::newRow("quoted letters") << "0.00\"天数\"" << number;
    QTest::newRow("escaped d") << "0\\d" << number;
    QTest::newRow("scientific") << "0.00E+00" << number;
    QTest::newRow("locale and colour") << "[$-804][Blue]0" << number;
    QTest::newRow("iso date") << "yyyy-mm-dd" << date;
    QTest::newRow("chinese date") << "yyyy\"年\"m\"月\"d\"日\"" << date;
    // Only the m outside the quotes decides here.
    QTest::newRow("month before quoted words") << "m\"月个税\"" << date;
    QTest::newRow("time") << "h:mm AM/PM" << date;
    // Brackets around h or m mean elapsed time. Those around a colour or a locale, as in the rows
    // above, say nothing about the kind.
    QTest::newRow("elapsed hours") << "[h]:mm:ss" << duration;
    QTest::newRow("elapsed minutes") << "[mm]:ss" << duration;
}

void SheetlynxScanTest::FormatKinds()
{
    QFETCH(QString, code);
    QFETCH(int, kind);
    QCOMPARE(int(sheetlynx::ClassifyFormatCode(code.toStdString())), kind);
}

// The built-in formats by id, as a Chinese-language Excel names them alone:
// 14-22, 27-36, 45, 47 and 50-58 are dates and times, 46 elapsed time.
void SheetlynxScanTest::BuiltinFormatKinds_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("kind");
    const int number = int(sheetlynx::FormatKind::Number);
    const int date = int(sheetlynx::FormatKind::Date);
    // Takes the ends of each range and a few ids within, where a wrong comparison would show
    // first.
    for (int id : {14, 22, 27, 31, 36, 45, 47, 50, 57, 58})
        QTest::newRow(qPrintable(QString::number(id))) << id << date;
    QTest::newRow("46") << 46 << int(sheetlynx::FormatKind::Duration);
    // Mostly the ids just outside those ranges, such as 13, 23, 26, 37, 49 and 59. Anything not
    // named as a date or duration falls back to a number.
    for (int id : {0, 2, 13, 23, 26, 37, 44, 48, 49, 59, 164})
        QTest::newRow(qPrintable(QString::number(id))) << id << number;
}

void SheetlynxScanTest::BuiltinFormatKinds()
{
    QFETCH(int, id);
    QFETCH(int, kind);
    QCOMPARE(int(sheetlynx::ClassifyBuiltinFormat(uint32_t(id))), kind);
}

// rows and columns are the distance by which the formula moves. A "$" holds its part of a
// reference in place.
void SheetlynxScanTest::SharedFormulaShift_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("expected");
    // Two rows down, B3 becomes B5 and C3 becomes C5, while $C$1 stays.
    QTest::newRow("relative and anchored") << "B3+$C$1+C3" << 2 << 0 << "B5+$C$1+C5";
    QTest::newRow("mixed anchors") << "$A1+A$1" << 1 << 1 << "$A2+B$1";
    // LOG10 reads like column LOG, row 10. The bracket behind it marks a function, so its name
    // must not move.
    QTest::newRow("function name kept") << "LOG10(A1)" << 1 << 0 << "LOG10(A2)";
    QTest::newRow("strings kept") << "\"A1\"&A1" << 1 << 0 << "\"A1\"&A2";
    QTest::newRow("sheet prefix") << "'My Sheet'!A1+Sheet2!B2" << 0 << 1 << "'My Sheet'!B1+Sheet2!C2";
    // One row above row 1 there is no cell, so the reference turns into the error text.
    QTest::newRow("off the sheet") << "A1" << -1 << 0 << "#REF!";
    QTest::newRow("range") << "SUM(A1:B2)" << 3 << 0 << "SUM(A4:B5)";
}

void SheetlynxScanTest::SharedFormulaShift()
{
    QFETCH(QString, formula);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(sheetlynx::ShiftFormula(formula.toStdString(), rows, columns)), expected);
}

// The expected texts are the shortest that read back as the same double. Where the exponent form
// is shorter it wins: 1000000 takes seven characters and 1e+06 takes five.
void SheetlynxScanTest::AnswerNumbers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("whole") << 45294.0 << QByteArray("45294");
    QTest::newRow("whole ending in zeros") << 1000000.0 << QByteArray("1e+06");
    QTest::newRow("negative whole") << -7.0 << QByteArray("-7");
    QTest::newRow("zero") << 0.0 << QByteArray("0");
    // The sign of a negative zero is kept.
    QTest::newRow("negative zero") << -0.0 << QByteArray("-0");
    QTest::newRow("amount") << 13.25 << QByteArray("13.25");
    QTest::newRow("negative amount") << -1234.5678 << QByteArray("-1234.5678");
    QTest::newRow("leading zero of a fraction") << 3.05 << QByteArray("3.05");
    QTest::newRow("five places") << 1.23456 << QByteArray("1.23456");
    QTest::newRow("below one") << 0.25 << QByteArray("0.25");
    QTest::newRow("small, shorter in exponent form") << 0.0001 << QByteArray("1e-04");
    QTest::newRow("just under 1e10") << 9999999999.9999 << QByteArray("9999999999.9999");
    QTest::newRow("1e10 and a fraction") << 10000000000.5 << QByteArray("10000000000.5");
    // The sum is not the double closest to 0.3, so all 17 digits are needed to read it back.
    QTest::newRow("not a short decimal") << 0.1 + 0.2 << QByteArray("0.30000000000000004");
    QTest::newRow("next double after one") << 1.0000000000000002 << QByteArray("1.0000000000000002");
    QTest::newRow("large whole") << 1e15 << QByteArray("1e+15");
    // Too many digits to gain from an exponent, unlike 1e15 in the row above.
    QTest::newRow("2^53") << 9007199254740992.0 << QByteArray("9007199254740992");
}

void SheetlynxScanTest::AnswerNumbers()
{
    QFETCH(double, value);
    QFETCH(QByteArray, text);
    sheetlynx::JsonOut out;
    out.Number(value);
    QCOMPARE(QByteArray(out.Text().data(), int(out.Text().size())), text);
}

void SheetlynxScanTest::AnswerNumbersAsStandardForm()
{
    // Amounts of up to four places and their neighbours, as std::to_chars
    // writes them.
    std::mt19937_64 random(20240101);
    for (int i = 0; i < 200000; ++i) {
        const double places[] = {1, 10, 100, 1000, 10000};
        // A whole number below 10^14, shifted right by up to 39 bits to vary its size, then
        // divided by a power of ten. This gives amounts of none to four decimal places.
        const double amount = double(int64_t(random() % 100000000000000ull) >> (random() % 40)) / places[random() % 5];
        // The neighbour a single step above an amount usually needs many more digits. A quick way
        // for short decimals must notice that and must not print the amount itself.
        for (const double value : {amount, -amount, std::nextafter(amount, 1e300), amount * 1.0000001}) {
            char expected[64];
            const auto end = std::to_chars(expected, expected + sizeof expected, value).ptr;
            sheetlynx::JsonOut out;
            out.Number(value);
            if (out.Text() != std::string_view(expected, size_t(end - expected)))
                QFAIL(qPrintable(QStringLiteral("%1: %2").arg(value, 0, 'g', 17).arg(QString::fromUtf8(out.Text().data(), int(out.Text().size())))));
        }
    }
}

QTEST_GUILESS_MAIN(SheetlynxScanTest)
#include "sheetlynx_scan_test.moc"
