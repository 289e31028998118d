#include "workers/sheetlynx/json_out.h"
#include "workers/sheetlynx/number_formats.h"
#include "workers/sheetlynx/serial_date.h"
#include "workers/sheetlynx/shared_formula.h"
#include "workers/sheetlynx/xml_scan.h"

#include <QtTest>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string_view>

namespace {

QByteArray Sheet(const QByteArray &dimension, const QByteArray &cells)
{
    QByteArray xml = "<?xml version=\"1.0\"?><x:worksheet xmlns:x=\"urn:s\">";
    if (!dimension.isEmpty())
        xml += "<x:dimension ref=\"" + dimension + "\"/>";
    return xml + "<x:sheetData><x:row>" + cells + "</x:row></x:sheetData></x:worksheet>";
}

QByteArray Cells(const QList<QByteArray> &references)
{
    QByteArray out;
    for (const QByteArray &reference : references)
        out += "<x:c r=\"" + reference + "\"><x:v>1</x:v></x:c>";
    return out;
}

QString Message(const sheetlynx::Failure &failure)
{
    return failure ? QString::fromStdString(failure->message) : QString();
}

// The verdict of the scan that follows an inflating part, the bytes
// arriving piece bytes at a time.
QString StreamedMessage(const std::string &bytes, size_t piece)
{
    sheetlynx::StreamingWorksheetScan scan;
    if (!scan.Start())
        return QStringLiteral("no thread");
    for (size_t filled = std::min(piece, bytes.size()); filled < bytes.size();
         filled = std::min(filled + piece, bytes.size()))
        scan.Arrived(bytes.data(), filled);
    scan.Complete(bytes.data(), bytes.size());
    return Message(scan.Verdict());
}

} // namespace

class SheetlynxScanTest : public QObject
{
    Q_OBJECT
private slots:
    void CellReference_data();
    void CellReference();
    void Worksheet_data();
    void Worksheet();
    void ManyCells();
    void SharedStrings_data();
    void SharedStrings();
    void SerialDates_data();
    void SerialDates();
    void Displays();
    void AnswerNumbers_data();
    void AnswerNumbers();
    void AnswerNumbersAsStandardForm();
    void FormatKinds_data();
    void FormatKinds();
    void SharedFormulaShift_data();
    void SharedFormulaShift();
};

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
    QTest::newRow("two letters") << QByteArray("AA10") << 10u << 27u << QString();
    QTest::newRow("SR") << QByteArray("SR1") << 1u << 512u << QString();
    for (const char *bad : {"A7B", "7A", "A0", "A", "7", "A-1", "", "A&#49;"})
        QTest::newRow(bad[0] ? bad : "empty") << QByteArray(bad) << 0u << 0u << QStringLiteral("单元格引用无效");
    QTest::newRow("row overflow") << QByteArray("A4294967296") << 0u << 0u << QStringLiteral("单元格行号溢出");
    QTest::newRow("largest row") << QByteArray("A4294967295") << 4294967295u << 1u << QString();
    QTest::newRow("seven Z") << QByteArray("ZZZZZZZ1") << 0u << 0u << QStringLiteral("单元格列号溢出");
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
    if (!failure) {
        QCOMPARE(uint(reference.row), row);
        QCOMPARE(uint(reference.column), column);
    }
}

void SheetlynxScanTest::Worksheet_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("message");
    const QString range = QStringLiteral("工作表行列范围超过财务报表解析上限");
    QTest::newRow("huge dimension, one cell") << Sheet("A1:XFD1048576", Cells({"A1"})) << range;
    QTest::newRow("dimension SR200000") << Sheet("A1:SR200000", Cells({"A1"})) << QString();
    QTest::newRow("dimension SS1") << Sheet("A1:SS1", QByteArray()) << range;
    QTest::newRow("dimension A200001") << Sheet("A200001", QByteArray()) << range;
    QTest::newRow("bad dimension") << Sheet("A1:7", QByteArray()) << QStringLiteral("单元格引用无效");
    QTest::newRow("area over") << Sheet(QByteArray(), Cells({"A1", "SR3907"})) << range;
    QTest::newRow("area under") << Sheet(QByteArray(), Cells({"A1", "SR3906"})) << QString();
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
    QCOMPARE(Message(sheetlynx::scan_worksheet_xml(xml.toStdString())), message);
    // Pieces end inside names, attribute values and references.
    for (const size_t piece : {size_t(1), size_t(5), size_t(64)})
        QCOMPARE(StreamedMessage(xml.toStdString(), piece), message);
}

void SheetlynxScanTest::ManyCells()
{
    QByteArray cells;
    cells.reserve(500001 * 12);
    for (int i = 0; i < 500000; ++i)
        cells += "<c r=\"A" + QByteArray::number(i % 1000 + 1) + "\"/>";
    const QByteArray head = "<worksheet><sheetData>";
    const QByteArray tail = "</sheetData></worksheet>";
    QCOMPARE(Message(sheetlynx::scan_worksheet_xml((head + cells + tail).toStdString())), QString());
    cells += "<c r=\"A1\"/><bad";
    QCOMPARE(Message(sheetlynx::scan_worksheet_xml((head + cells + tail).toStdString())),
             QStringLiteral("工作表非空单元格超过上限"));
    // Stopped on the limit while more bytes keep arriving.
    QCOMPARE(StreamedMessage((head + cells + tail).toStdString(), 4096), QStringLiteral("工作表非空单元格超过上限"));
}

void SheetlynxScanTest::SharedStrings_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("message");
    const QString invalid = QStringLiteral("sharedStrings 计数无效");
    QTest::newRow("count at limit") << QByteArray("<sst count=\"500000\"/>") << QString();
    QTest::newRow("count over") << QByteArray("<sst count=\"500001\"/>") << QStringLiteral("共享字符串数量超过上限");
    QTest::newRow("unique over") << QByteArray("<x:sst xmlns:x=\"u\" x:uniqueCount=\"900000\"/>") << QStringLiteral("共享字符串数量超过上限");
    QTest::newRow("plus sign") << QByteArray("<sst count=\"+5\"/>") << invalid;
    QTest::newRow("leading space") << QByteArray("<sst count=\" 5\"/>") << invalid;
    QTest::newRow("twenty nines") << QByteArray("<sst count=\"99999999999999999999\"/>") << invalid;
    QTest::newRow("empty count") << QByteArray("<sst count=\"\"/>") << invalid;
    QTest::newRow("malformed after root") << QByteArray("<sst count=\"1\"><si><t>x</si>") << QString();
    QTest::newRow("malformed before root") << QByteArray("<?xml version=\"1.0\"?><<sst/>") << QStringLiteral("sharedStrings XML 无效");
    QTest::newRow("no sst") << QByteArray("<other/>") << QString();
}

void SheetlynxScanTest::SharedStrings()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, message);
    QCOMPARE(Message(sheetlynx::scan_shared_strings(xml.toStdString())), message);
}

void SheetlynxScanTest::SerialDates_data()
{
    QTest::addColumn<double>("serial");
    QTest::addColumn<bool>("date1904");
    QTest::addColumn<QString>("display");
    QTest::newRow("1") << 1.0 << false << "1900-01-01";
    QTest::newRow("59") << 59.0 << false << "1900-02-28";
    QTest::newRow("60") << 60.0 << false << "1900-02-29";
    QTest::newRow("61") << 61.0 << false << "1900-03-01";
    QTest::newRow("366") << 366.0 << false << "1900-12-31";
    QTest::newRow("367") << 367.0 << false << "1901-01-01";
    QTest::newRow("0") << 0.0 << false << "1899-12-31";
    QTest::newRow("-5") << -5.0 << false << "1899-12-31";
    QTest::newRow("45000") << 45000.0 << false << "2023-03-15";
    QTest::newRow("45000.5") << 45000.5 << false << "2023-03-15 12:00:00.000";
    QTest::newRow("1904 zero") << 0.0 << true << "1904-01-01";
    QTest::newRow("1904 1461") << 1461.0 << true << "1908-01-01";
    QTest::newRow("millisecond rounds up to a second") << (45000.0 + 59.9999999 / 86400.0) << false << "2023-03-15 00:01:00.000";
    QTest::newRow("quarter past six") << 0.26041666666666669 << false << "1899-12-31 06:15:00.000";
}

void SheetlynxScanTest::SerialDates()
{
    QFETCH(double, serial);
    QFETCH(bool, date1904);
    QFETCH(QString, display);
    QCOMPARE(QString::fromStdString(sheetlynx::DateDisplay(sheetlynx::excel_serial_to_date(serial, date1904))), display);
}

void SheetlynxScanTest::Displays()
{
    QCOMPARE(QString::fromStdString(sheetlynx::TimeOfDay(sheetlynx::excel_serial_to_date(45000, false))),
             QStringLiteral("00:00:00.000"));
    QCOMPARE(QString::fromStdString(sheetlynx::DurationDisplay(1.5)), QStringLiteral("1.5 天（时长）"));
    QCOMPARE(QString::fromStdString(sheetlynx::DurationDisplay(2)), QStringLiteral("2 天（时长）"));
    QCOMPARE(QString::fromStdString(sheetlynx::DurationDisplay(1e21)), QStringLiteral("1000000000000000000000 天（时长）"));
}

void SheetlynxScanTest::FormatKinds_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("kind");
    const int number = int(sheetlynx::FormatKind::Number);
    const int date = int(sheetlynx::FormatKind::Date);
    const int duration = int(sheetlynx::FormatKind::Duration);
    QTest::newRow("General") << "General" << number;
    QTest::newRow("money") << "#,##0.00_);[Red](#,##0.00)" << number;
    QTest::newRow("quoted letters") << "0.00\"天数\"" << number;
    QTest::newRow("escaped d") << "0\\d" << number;
    QTest::newRow("scientific") << "0.00E+00" << number;
    QTest::newRow("locale and colour") << "[$-804][Blue]0" << number;
    QTest::newRow("iso date") << "yyyy-mm-dd" << date;
    QTest::newRow("chinese date") << "yyyy\"年\"m\"月\"d\"日\"" << date;
    QTest::newRow("time") << "h:mm AM/PM" << date;
    QTest::newRow("elapsed hours") << "[h]:mm:ss" << duration;
    QTest::newRow("elapsed minutes") << "[mm]:ss" << duration;
}

void SheetlynxScanTest::FormatKinds()
{
    QFETCH(QString, code);
    QFETCH(int, kind);
    QCOMPARE(int(sheetlynx::ClassifyFormatCode(code.toStdString())), kind);
}

void SheetlynxScanTest::SharedFormulaShift_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("expected");
    QTest::newRow("relative and anchored") << "B3+$C$1+C3" << 2 << 0 << "B5+$C$1+C5";
    QTest::newRow("mixed anchors") << "$A1+A$1" << 1 << 1 << "$A2+B$1";
    QTest::newRow("function name kept") << "LOG10(A1)" << 1 << 0 << "LOG10(A2)";
    QTest::newRow("strings kept") << "\"A1\"&A1" << 1 << 0 << "\"A1\"&A2";
    QTest::newRow("sheet prefix") << "'My Sheet'!A1+Sheet2!B2" << 0 << 1 << "'My Sheet'!B1+Sheet2!C2";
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

void SheetlynxScanTest::AnswerNumbers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("whole") << 45294.0 << QByteArray("45294");
    QTest::newRow("whole ending in zeros") << 1000000.0 << QByteArray("1e+06");
    QTest::newRow("negative whole") << -7.0 << QByteArray("-7");
    QTest::newRow("zero") << 0.0 << QByteArray("0");
    QTest::newRow("negative zero") << -0.0 << QByteArray("-0");
    QTest::newRow("amount") << 13.25 << QByteArray("13.25");
    QTest::newRow("negative amount") << -1234.5678 << QByteArray("-1234.5678");
    QTest::newRow("leading zero of a fraction") << 3.05 << QByteArray("3.05");
    QTest::newRow("five places") << 1.23456 << QByteArray("1.23456");
    QTest::newRow("below one") << 0.25 << QByteArray("0.25");
    QTest::newRow("small, shorter in exponent form") << 0.0001 << QByteArray("1e-04");
    QTest::newRow("just under 1e10") << 9999999999.9999 << QByteArray("9999999999.9999");
    QTest::newRow("1e10 and a fraction") << 10000000000.5 << QByteArray("10000000000.5");
    QTest::newRow("not a short decimal") << 0.1 + 0.2 << QByteArray("0.30000000000000004");
    QTest::newRow("next double after one") << 1.0000000000000002 << QByteArray("1.0000000000000002");
    QTest::newRow("large whole") << 1e15 << QByteArray("1e+15");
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
        const double amount = double(int64_t(random() % 100000000000000ull) >> (random() % 40)) / places[random() % 5];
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
