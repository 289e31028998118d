// Where the launcher's record readers find the values they refuse: lines
// and columns after escapes, multi-byte characters and carriage returns,
// and in texts nested far deeper than any record.
#include "launcher/release/json_positions.h"
#include "tests/launcher/release_fixture.h"

#include <QtTest>

using fixture::Nested;

namespace {

// The value at a path of member names and element indexes ("a/0/b"); "*"
// goes down the first member or element as far as the value nests.
const nlohmann::json *ValueAt(const nlohmann::json &root, const QByteArray &path)
{
    // Walks by pointer, so the result lies inside root itself and not in a copy. That matters
    // because Places() hands it to a JsonPositions built on the same root, and root has to outlive
    // the pointer.
    const nlohmann::json *value = &root;
    for (const QByteArray &step : path.split('/')) {
        // Splitting an empty path gives one empty step, and skipping it makes the empty path mean
        // the root.
        if (step.isEmpty())
            continue;
        // Goes down in a loop, not by recursion, so 65,000 levels cost no stack. It stops at a
        // scalar or at an empty container, where front() and begin() would have nothing to give.
        if (step == "*") {
            while ((value->is_array() || value->is_object()) && !value->empty())
                value = value->is_array() ? &value->front() : &value->begin().value();
        } else if (value->is_array()) {
            // at() throws when the index is past the end, so a mistyped row fails loudly. A step
            // that is no number converts to 0 and would pick the first element.
            value = &value->at(step.toULongLong());
        } else {
            value = &value->at(step.toStdString());
        }
    }
    return value;
}

} // namespace

// Three table-driven tests, one for each way of asking: by parsed value, by the count of a member
// name, and by nesting depth. The last two take the text alone and need no parsed tree.
class JsonPositionsTest : public QObject
{
    Q_OBJECT
private slots:
    void Places_data();
    void Places();
    void NthKey_data();
    void NthKey();
    void DeeperThan_data();
    void DeeperThan();
};

void JsonPositionsTest::Places_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("path");   // of the value, or of the object whose key or end is asked
    QTest::addColumn<QString>("kind");      // "value", "key:<name>" or "end"
    QTest::addColumn<QString>("place");
    // The value of a begins at column 6 and takes six bytes as written, x\"y with its quotes, so
    // the comma is at 12, the name b at 13 and its value at 17. Counting the decoded text would
    // give 16.
    QTest::newRow("after an escaped quote") << QByteArray(R"({"a":"x\"y","b":1})") << QByteArray("b")
                                            << "value" << " at line 1 column 17";
    QTest::newRow("key after an escaped quote") << QByteArray(R"({"a":"x\"}","b":1})") << QByteArray()
                                                << "key:b" << " at line 1 column 13";
    QTest::newRow("element after an escaped quote") << QByteArray(R"([0,"\"",[7]])") << QByteArray("2/0")
                                                    << "value" << " at line 1 column 10";
    QTest::newRow("after an escaped backslash") << QByteArray(R"({"a":"x\\","b":[1]})") << QByteArray("b/0")
                                                << "value" << " at line 1 column 17";
    // The first backslash escapes the second and the third escapes the quote, so the string ends
    // at column 11. A scan that looks just one byte back from a quote can't tell this row from the
    // one above.
    QTest::newRow("after a backslash and a quote in a row") << QByteArray(R"({"a":"\\\"","b":2})")
                                                            << QByteArray("b") << "value" << " at line 1 column 17";
    // The name is asked for in its decoded form, ab, while the place is that of the opening quote
    // of the escaped spelling.
    QTest::newRow("key written with \\u") << QByteArray(R"({"x":0,"\u0061b":1})") << QByteArray() << "key:ab"
                                            << " at line 1 column 8";
    // The escape stands for a backslash but takes six bytes, columns 7 to 12. The decoded
    // backslash must not escape the closing quote at 13.
    QTest::newRow("after a \\u escape") << QByteArray(R"({"a":"\u005c","b":true})") << QByteArray("b") << "value"
                                         << " at line 1 column 19";
    QTest::newRow("brackets inside strings") << QByteArray(R"({"a":"[{","b":["]}",{"c":"}"}],"d":3})")
                                             << QByteArray("d") << "value" << " at line 1 column 36";
    QTest::newRow("object end after a string with a brace") << QByteArray(R"({"a":{"b":"}"}})")
                                                            << QByteArray("a") << "end" << " at line 1 column 14";
    // Columns count bytes: 名, 发 and 票 are three each.
    QTest::newRow("after multi-byte characters") << QByteArray("{\"名\":\"发票\",\"b\":1}") << QByteArray("b")
                                                 << "value" << " at line 1 column 21";
    QTest::newRow("key after multi-byte characters") << QByteArray("{\"名\":\"发票\",\"b\":1}") << QByteArray()
                                                     << "key:b" << " at line 1 column 17";
    // The carriage return belongs to the line it ends, so columns start afresh after the line
    // feed: two spaces, the name at 3 to 5, the colon, a space, then the value at 8.
    QTest::newRow("CRLF line ends") << QByteArray("{\r\n  \"a\": 1,\r\n  \"b\": 2\r\n}") << QByteArray("b")
                                    << "value" << " at line 3 column 8";
    QTest::newRow("end after CRLF line ends") << QByteArray("{\r\n  \"a\": 1\r\n}") << QByteArray() << "end"
                                              << " at line 3 column 1";
    QTest::newRow("a lone carriage return ends no line") << QByteArray("{\"a\":1,\r\"b\":2}") << QByteArray("b")
                                                         << "value" << " at line 1 column 13";
    // The parser keeps the later of two equal names, so path a/0 leads to the 3. Its place must
    // come from the second list, at column 17, and not from the first at 7.
    QTest::newRow("member named twice: the later one") << QByteArray(R"({"a":[1,2],"a":[3]})") << QByteArray("a/0")
                                                       << "value" << " at line 1 column 17";
    // The first a is a list and the second an object. Matching text to tree by order alone would
    // look for b inside the list.
    QTest::newRow("member named twice, first of another shape") << QByteArray(R"({"a":[1],"a":{"b":2}})")
                                                                << QByteArray("a/b") << "value" << " at line 1 column 19";
    QTest::newRow("65,000 nested lists: the innermost")
        << Nested(65000, "[", "0", "]") << QByteArray("*") << "value" << " at line 1 column 65001";
    QTest::newRow("65,000 nested lists: the outermost")
        << Nested(65000, "[", "0", "]") << QByteArray() << "value" << " at line 1 column 1";
    // Each level opens with five bytes, so the 0 stands after 150,000 of them.
    QTest::newRow("30,000 nested objects: the innermost")
        << Nested(30000, R"({"a":)", "0", "}") << QByteArray("*") << "value" << " at line 1 column 150001";
    // The 0 is at column 150001 and 30,000 braces follow it. The outermost one is the last, at
    // 180001.
    QTest::newRow("30,000 nested objects: the outermost closing brace")
        << Nested(30000, R"({"a":)", "0", "}") << QByteArray() << "end" << " at line 1 column 180001";
    // Five bytes open the outer object, 150,000 the nested ones, two are the empty list and 30,000
    // close, which ends at 180007. The comma, the name and the colon take five more, so the value
    // is at 180013.
    QTest::newRow("30,000 nested objects, then a member")
        << R"({"x":)" + Nested(30000, R"({"a":)", "[]", "}") + R"(,"y":1})" << QByteArray("y") << "value"
        << " at line 1 column 180013";
}

void JsonPositionsTest::Places()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, path);
    QFETCH(QString, kind);
    QFETCH(QString, place);
    const nlohmann::json root = nlohmann::json::parse(text.constData(), text.constData() + text.size());
    // Must get the very text that root was parsed from, since the places are those of that text.
    const manifest::JsonPositions positions(std::string_view(text.constData(), text.size()), root);
    const nlohmann::json *value = ValueAt(root, path);
    std::string found;
    // What is neither "value" nor "end" is taken as a key. mid(4) drops the "key:" in front of the
    // name.
    if (kind == "value")
        found = positions.Value(*value);
    else if (kind == "end")
        found = positions.End(*value);
    else
        found = positions.Key(*value, kind.mid(4).toStdString());
    QCOMPARE(QString::fromStdString(found), place);
}

// The place of a member named twice, told by its count among all names.
void JsonPositionsTest::NthKey_data()
{
    // The index counts from 0, so 1 asks for the second name in the text.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("place");
    QTest::newRow("spaces before the colon") << QByteArray("{\"a\" :1,\"b\"\t\r\n:2}") << 1 << " at line 1 column 9";
    QTest::newRow("a text value is no name") << QByteArray(R"({"a":"b","c":1})") << 1 << " at line 1 column 10";
    QTest::newRow("a text value holding a quote and a colon") << QByteArray(R"({"a":"\":","c":1})") << 1
                                                              << " at line 1 column 12";
    // The names come in the order a, b, c, with the inner b counted, so index 2 is c at column 14.
    QTest::newRow("names of inner objects count in text order") << QByteArray(R"({"a":{"b":1},"c":2})") << 2
                                                                << " at line 1 column 14";
    QTest::newRow("after multi-byte characters and a line feed") << QByteArray("{\"名\":1,\n\"b\":2}") << 1
                                                                 << " at line 2 column 1";
    // There is no second name, and the answer is an empty text instead of a place.
    QTest::newRow("past the last name") << QByteArray(R"({"a":1})") << 1 << "";
}

void JsonPositionsTest::NthKey()
{
    QFETCH(QByteArray, text);
    QFETCH(int, index);
    QFETCH(QString, place);
    QCOMPARE(QString::fromStdString(
                 manifest::JsonPositions::NthKey(std::string_view(text.constData(), text.size()), std::size_t(index))),
             place);
}

void JsonPositionsTest::DeeperThan_data()
{
    // The offset is that of the first bracket that goes deeper than the depth, counted in bytes
    // from 0, unlike the columns above, which count from 1.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("offset");   // -1: no deeper
    QTest::newRow("exactly as deep") << Nested(128, "[", "", "]") << 128 << -1;
    // With 128 levels allowed the 129th bracket is the first too deep, and its offset is 128.
    QTest::newRow("one level deeper") << Nested(129, "[", "", "]") << 128 << 128;
    // The brackets open at offsets 0, 5, 6 and 11, so the fourth level begins at 11.
    QTest::newRow("objects and lists") << QByteArray(R"({"a":[{"b":[]}]})") << 3 << 11;
    // Seven brackets in total, but no more than three are open at once: closing one has to lower
    // the depth again.
    QTest::newRow("side by side, not nested") << QByteArray("[[],[],[[]]]") << 3 << -1;
    QTest::newRow("brackets inside strings") << QByteArray(R"([["[[[","{{"]])") << 2 << -1;
    QTest::newRow("a bracket after an escaped quote") << QByteArray(R"([["\"[[",[]]])") << 2 << 9;
    // The string ends at offset 5, since its backslash is itself escaped. The brackets at 7 and 8
    // therefore count as levels three and four.
    QTest::newRow("a bracket after an escaped backslash") << QByteArray(R"([["\\",[[]]]])") << 3 << 8;
}

void JsonPositionsTest::DeeperThan()
{
    QFETCH(QByteArray, text);
    QFETCH(int, depth);
    QFETCH(int, offset);
    const std::size_t found =
        manifest::JsonPositions::DeeperThan(std::string_view(text.constData(), text.size()), std::size_t(depth));
    // npos is turned into -1 before the cast, because it doesn't fit an int.
    QCOMPARE(found == std::string_view::npos ? -1 : int(found), offset);
}

// Runs on a QCoreApplication, so no display is needed. The moc output has to be included below
// because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(JsonPositionsTest)
#include "json_positions_test.moc"
