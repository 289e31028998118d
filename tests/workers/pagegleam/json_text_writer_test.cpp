#include "workers/pagegleam/json_text_writer.h"

#include <QtTest>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <thread>
#include <vector>

namespace {

QString Units(std::initializer_list<char16_t> units)
{
    QString text;
    for (const char16_t unit : units)
        text.append(QChar(unit));
    return text;
}

} // namespace

class JsonTextWriterTest : public QObject
{
    Q_OBJECT

private slots:
    void Strings_data();
    void Strings();
    void TrimmedStrings_data();
    void TrimmedStrings();
    void Numbers_data();
    void Numbers();
    void NumbersMetAgainKeepTheirText();
    void AppendsToWhatIsThere();
};

void JsonTextWriterTest::Strings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QString() << QByteArray("\"\"");
    QTest::newRow("quote and backslash") << Units({u'a', u'"', u'\\', u'/'}) << QByteArray(R"("a\"\\/")");
    QTest::newRow("short escapes") << Units({u'\b', u'\f', u'\n', u'\r', u'\t'}) << QByteArray(R"("\b\f\n\r\t")");
    QTest::newRow("NUL") << Units({0x0000}) << QByteArray(R"("\u0000")");
    QTest::newRow("U+0001 and U+001F") << Units({0x0001, 0x001F}) << QByteArray(R"("\u0001\u001f")");
    QTest::newRow("U+007F stays raw") << Units({0x007F}) << QByteArray("\"\x7F\"");
    QTest::newRow("U+0080") << Units({0x0080}) << QByteArray("\"\xC2\x80\"");
    QTest::newRow("U+07FF") << Units({0x07FF}) << QByteArray("\"\xDF\xBF\"");
    QTest::newRow("U+0800") << Units({0x0800}) << QByteArray("\"\xE0\xA0\x80\"");
    QTest::newRow("CJK") << Units({0x53D1, 0x7968}) << QByteArray("\"\xE5\x8F\x91\xE7\xA5\xA8\"");
    QTest::newRow("U+FFFF") << Units({0xFFFF}) << QByteArray("\"\xEF\xBF\xBF\"");
    QTest::newRow("U+10000 from a pair") << Units({0xD800, 0xDC00}) << QByteArray("\"\xF0\x90\x80\x80\"");
    QTest::newRow("U+1F600 from a pair") << Units({0xD83D, 0xDE00}) << QByteArray("\"\xF0\x9F\x98\x80\"");
    QTest::newRow("U+10FFFF from a pair") << Units({0xDBFF, 0xDFFF}) << QByteArray("\"\xF4\x8F\xBF\xBF\"");
    QTest::newRow("lone high at the end") << Units({u'a', 0xD800}) << QByteArray("\"a\xEF\xBF\xBD\"");
    QTest::newRow("lone low") << Units({0xDC00, u'b'}) << QByteArray("\"\xEF\xBF\xBD" "b\"");
    QTest::newRow("high before a letter") << Units({0xDBFF, u'c'}) << QByteArray("\"\xEF\xBF\xBD" "c\"");
    QTest::newRow("low before high") << Units({0xDC00, 0xD800}) << QByteArray("\"\xEF\xBF\xBD\xEF\xBF\xBD\"");
    QTest::newRow("two highs then a low") << Units({0xD800, 0xD800, 0xDC00})
                                          << QByteArray("\"\xEF\xBF\xBD\xF0\x90\x80\x80\"");
    QTest::newRow("high before a control") << Units({0xD800, 0x0001}) << QByteArray("\"\xEF\xBF\xBD\\u0001\"");
}

void JsonTextWriterTest::Strings()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QByteArray out;
    AppendJsonString(out, text);
    QCOMPARE(out.toHex(' '), bytes.toHex(' '));
}

void JsonTextWriterTest::TrimmedStrings_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("only spaces") << Units({u' ', u'\t', 0x00A0, 0x3000});
    QTest::newRow("spaces on both ends") << Units({u' ', u'a', u' ', u'b', u'\n', 0x2028});
    QTest::newRow("NEL and NBSP") << Units({0x0085, u'1', 0x00A0});
    QTest::newRow("controls that are not space") << Units({0x001C, u'x', 0x001F});
    QTest::newRow("lone surrogate after a space") << Units({u' ', 0xD800, u' '});
    QTest::newRow("nothing to trim") << Units({0x5408, 0x8BA1});
}

// The same bytes as the string of text.trimmed().
void JsonTextWriterTest::TrimmedStrings()
{
    QFETCH(QString, text);
    QByteArray trimmed;
    AppendTrimmedJsonString(trimmed, text);
    QByteArray expected;
    AppendJsonString(expected, text.trimmed());
    QCOMPARE(trimmed, expected);
}

void JsonTextWriterTest::Numbers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("zero") << 0.0 << QByteArray("0");
    QTest::newRow("negative zero") << -0.0 << QByteArray("-0");
    QTest::newRow("integral") << 842.0 << QByteArray("842");
    QTest::newRow("negative integral") << -12.0 << QByteArray("-12");
    QTest::newRow("2^53 - 1") << 9007199254740991.0 << QByteArray("9007199254740991");
    QTest::newRow("shortest fraction") << 0.1 << QByteArray("0.1");
    QTest::newRow("point coordinate") << 595.276 << QByteArray("595.276");
    QTest::newRow("small") << 1.5e-7 << QByteArray("1.5e-07");
    QTest::newRow("large integral in shortest form") << 1e21 << QByteArray("1e+21");
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << QByteArray("null");
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << QByteArray("null");
}

void JsonTextWriterTest::Numbers()
{
    QFETCH(double, value);
    QFETCH(QByteArray, bytes);
    QByteArray out;
    AppendJsonNumber(out, value);
    QCOMPARE(out, bytes);
    if (std::isfinite(value))
        QCOMPARE(out.toDouble(), value);
}

// Texts of numbers are kept per thread and replaced by others: a number
// met again, after thousands of others and on another thread, reads the same.
void JsonTextWriterTest::NumbersMetAgainKeepTheirText()
{
    const auto write = [](const std::vector<double> &values) {
        QByteArray out;
        for (const double value : values) {
            AppendJsonNumber(out, value);
            out.append(' ');
        }
        return out;
    };
    std::vector<double> values;
    for (int i = 0; i < 20000; ++i)
        values.push_back(static_cast<double>(static_cast<float>(i * 0.37 - 3000)));
    values.push_back(0.0);
    values.push_back(-0.0);
    const QByteArray first = write(values);
    QCOMPARE(write(values), first);
    QByteArray elsewhere;
    std::thread other([&] { elsewhere = write(values); });
    other.join();
    QCOMPARE(elsewhere, first);
    const QList<QByteArray> texts = first.split(' ');
    for (size_t i = 0; i < values.size(); ++i)
        QCOMPARE(texts.at(static_cast<int>(i)).toDouble(), values[i]);
    QVERIFY(first.endsWith(" 0 -0 "));
}

void JsonTextWriterTest::AppendsToWhatIsThere()
{
    QByteArray out("[");
    AppendJsonString(out, QStringLiteral("x"));
    out.append(',');
    AppendJsonNumber(out, 2.5);
    QCOMPARE(out, QByteArray("[\"x\",2.5"));
}

QTEST_APPLESS_MAIN(JsonTextWriterTest)
#include "json_text_writer_test.moc"
