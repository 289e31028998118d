/*
 * Places characters by hand-made boxes and checks how GroupTextSegments gathers them into segments
 * and how BuildSegmentObject turns a segment into JSON with its box, its parts and its cut mark.
 * Boxes are 10 high unless a row says otherwise, so gaps and overlaps can be worked out from the
 * numbers in a row. Several limits are held by a pair of rows, one value that still joins and one
 * slightly larger that splits. CutByClip and CarriesFigure are tested alone, one character at a
 * time. The tests share no state, as each builds its own records.
 */
#include "workers/pagegleam/text_segments.h"

#include <QJsonArray>
#include <QtTest>

namespace {

using Records = std::vector<CharRecord>;

// Takes a width and a height where CharRecord wants edges. At('b', 16, 5, 99, 10) spans 16 to 21
// across and 99 to 109 up, so the gap to the next character is its left less this left plus width.
CharRecord At(char16_t code, double left, double width = 6, double bottom = 0, double height = 10)
{
    return CharRecord{code, left, left + width, bottom, bottom + height};
}

// Trims the ends of each text, so the expected strings speak only of what stands between the first
// and last visible character. White space inside is still compared exactly.
QStringList Texts(const std::vector<TextSegment> &segments)
{
    QStringList texts;
    for (const TextSegment &s : segments)
        texts.append(s.text.trimmed());
    return texts;
}

} // namespace

// Qt Test stores and fetches a column by its meta type, and the records column holds a whole
// vector. The macro specialises a Qt template, so it stands at global scope, outside the namespace
// above.
Q_DECLARE_METATYPE(Records)

class TextSegmentsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the slot with the _data suffix first, then runs the slot of the same name once
    // for each row it added. Renaming one of a pair means renaming the other.
    void Groups_data();
    void Groups();
    void SplitsMixedSegmentsIntoParts();
    void KeepsBoxOfSegment();
    void CutByClipBeyondRoundingOnly_data();
    void CutByClipBeyondRoundingOnly();
    void CutMarksTheSegmentAndItsPart();
    void FiguresAreDigitsAndSeparators_data();
    void FiguresAreDigitsAndSeparators();
    void GapsEndParts_data();
    void GapsEndParts();
};

void TextSegmentsTest::Groups_data()
{
    QTest::addColumn<Records>("records");
    QTest::addColumn<QStringList>("texts");

    // The '1' spans 0 to 6, so a '2' at 15 leaves a gap of 9 and one at 15.5 a gap of 9.5. The
    // limit at this height lies between the two.
    QTest::newRow("gap of 9 at height 10 joins") << Records{At('1', 0), At('2', 15)} << QStringList{"12"};
    QTest::newRow("gap of 9.5 at height 10 splits") << Records{At('1', 0), At('2', 15.5)} << QStringList{"1", "2"};
    // The limit depends on the height but does not shrink in proportion: at a fifth of the height
    // a gap of 4 still joins, where a fifth of 9 would be 1.8.
    QTest::newRow("height 2: gap 4 joins")
        << Records{At('1', 0, 1, 0, 2), At('2', 5, 1, 0, 2)} << QStringList{"12"};
    QTest::newRow("height 2: gap 4.1 splits")
        << Records{At('1', 0, 1, 0, 2), At('2', 5.1, 1, 0, 2)} << QStringList{"1", "2"};
    // The '1' ends at 2 and the next box begins at 1, then at 0.9 in the row below. Characters
    // that run back over each other too far are not one run of text.
    QTest::newRow("height 2: overlap 1 joins")
        << Records{At('1', 0, 2, 0, 2), At('2', 1, 2, 0, 2)} << QStringList{"12"};
    QTest::newRow("height 2: overlap 1.1 splits")
        << Records{At('1', 0, 2, 0, 2), At('2', 0.9, 2, 0, 2)} << QStringList{"1", "2"};
    // Both boxes are 10 high, so raising the bottom by 3.5 moves the centre from 5 to 8.5. The gap
    // across is only 1, which leaves the height on the line to decide.
    QTest::newRow("centres 3.5 apart join")
        << Records{At('a', 0), At('b', 7, 6, 3.5)} << QStringList{"ab"};
    QTest::newRow("centres 3.6 apart split")
        << Records{At('a', 0), At('b', 7, 6, 3.6)} << QStringList{"a", "b"};
    // The second space ends at 13 and the 'b' begins at 8, inside it. White space that overlaps
    // its neighbours must neither split the run nor add a second space.
    QTest::newRow("spaces collapse to one")
        << Records{At('a', 0), At(' ', 6), At(' ', 7), At('b', 8)} << QStringList{"a b"};
    QTest::newRow("leading spaces are dropped")
        << Records{At(' ', 0), At(0x3000, 1), At('a', 2)} << QStringList{"a"};
    QTest::newRow("line feed splits") << Records{At('a', 0), At('\n', 6), At('b', 6)} << QStringList{"a", "b"};
    QTest::newRow("carriage return splits") << Records{At('a', 0), At('\r', 6), At('b', 6)} << QStringList{"a", "b"};
    // Only the line feed and the carriage return above end a segment; another control code is kept
    // in the text like a letter.
    QTest::newRow("control characters are visible") << Records{At(0x07, 0), At('b', 6)} << QStringList{QString(QChar(0x07)) + "b"};
    QTest::newRow("only white space gives nothing") << Records{At(' ', 0), At(0xA0, 5)} << QStringList{};
    // A space the library generated has no width: it stands where the glyph
    // before it ended. A space glyph spans its own advance.
    QTest::newRow("white space between two numbers splits")
        << Records{At('1', 0), At(' ', 6, 0), At('1', 7.5)} << QStringList{"1", "1"};
    // The gap is only 1.5, far below what joins without white space. A nil mark counts as a value
    // of its own here, so it must not become the sign of the number after it.
    QTest::newRow("white space between a nil mark and a number splits")
        << Records{At('-', 0), At(' ', 6, 0), At('5', 7.5)} << QStringList{"-", "5"};
    // An opening bracket is no finished value, so the digit after the white space still belongs to
    // it.
    QTest::newRow("white space after an opening bracket joins")
        << Records{At(u'（', 0), At(' ', 6, 0), At('1', 7.5)} << QStringList{"（ 1"};
    QTest::newRow("white space between a name and a number joins")
        << Records{At(u'计', 0, 9), At(' ', 9, 3), At('1', 13)} << QStringList{"计 1"};
    // After white space the limit is tighter: 5 joins and 5.1 splits at height 10, while without
    // white space a gap of 9 still joins.
    QTest::newRow("5 past where white space ends at height 10 joins")
        << Records{At(u'额', 0, 9), At(' ', 9, 0), At(u'负', 14, 9)} << QStringList{"额 负"};
    QTest::newRow("5.1 past where white space ends at height 10 splits")
        << Records{At(u'额', 0, 9), At(' ', 9, 0), At(u'负', 14.1, 9)} << QStringList{"额", "负"};
    // The distance counts from the end of the space glyph, 12, so it is 3 and joins. Counted from
    // the end of the first ideograph, 9, it would be 6 and split.
    QTest::newRow("a space glyph over the gap joins")
        << Records{At(u'项', 0, 9), At(' ', 9, 3), At(u'目', 15, 9)} << QStringList{"项 目"};
    // An ideographic space between an amount's groups of thousands, a full
    // em wide (300　501.60), keeps the amount one segment.
    QTest::newRow("an ideographic space between groups joins")
        << Records{At('3', 0, 5), At('0', 6, 5), At('0', 12, 5), At(0x3000, 17, 10), At('5', 29, 5), At('0', 35, 5),
                   At('1', 41, 5), At('.', 47, 2), At('6', 50, 5), At('0', 56, 5)}
        << QStringList{"300 501.60"};
    // The first group may be shorter than three digits, and the rule holds again at the second
    // ideographic space. Each one comes out as a single ordinary space.
    QTest::newRow("ideographic spaces between every group join")
        << Records{At('1', 0, 5), At(0x3000, 5, 10), At('9', 17, 5), At('0', 23, 5), At('1', 29, 5), At(0x3000, 34, 10),
                   At('5', 46, 5), At('6', 52, 5), At('0', 58, 5)}
        << QStringList{"1 901 560"};
    // Four digits cannot be the leading group of an amount, so a year and the figure after it stay
    // apart.
    QTest::newRow("an ideographic space after four digits splits")
        << Records{At('2', 0, 5), At('0', 6, 5), At('2', 12, 5), At('3', 18, 5), At(0x3000, 23, 10), At('5', 35, 5),
                   At('0', 41, 5), At('1', 47, 5)}
        << QStringList{"2023", "501"};
    QTest::newRow("an ideographic space before two digits splits")
        << Records{At('1', 0, 5), At('5', 6, 5), At(0x3000, 11, 10), At('3', 23, 5), At('0', 29, 5), At(u'日', 35, 9)}
        << QStringList{"15", "30日"};
    // Three digits do follow the space, but a comma follows them. An amount already grouped by
    // commas starts afresh and does not continue the 15.
    QTest::newRow("an ideographic space before a grouped amount splits")
        << Records{At('1', 0, 5), At('5', 6, 5), At(0x3000, 11, 10), At('1', 23, 5), At('2', 29, 5), At('3', 35, 5),
                   At(',', 41, 2), At('4', 44, 5), At('5', 50, 5), At('6', 56, 5)}
        << QStringList{"15", "123,456"};
    // The space ends at 27 and the next digit begins at 38. Digits that would group are still
    // split when they stand 11 past the white space.
    QTest::newRow("an ideographic space before a far group splits")
        << Records{At('3', 0, 5), At('0', 6, 5), At('0', 12, 5), At(0x3000, 17, 10), At('5', 38, 5), At('0', 44, 5),
                   At('1', 50, 5)}
        << QStringList{"300", "501"};
    // A space the PDF put between an amount's runs set a little apart is
    // no space of the amount where its digits group across the comma.
    QTest::newRow("a generated space between a group and its separator goes")
        << Records{At('5', 0, 5), At(' ', 5, 0), At(',', 7, 2, 0, 3), At(' ', 9, 0), At('0', 11, 5), At('3', 17, 5),
                   At('4', 23, 5)}
        << QStringList{"5,034"};
    // The run begins with a comma, so the digits before it are not needed for the rule. Three
    // digits after the comma are enough to drop the space, and the space before the next comma
    // goes too.
    QTest::newRow("a generated space between a comma and its group goes")
        << Records{At(',', 0, 2, 0, 3), At(' ', 2, 0), At('9', 4, 5), At('0', 10, 5), At('6', 16, 5), At(' ', 21, 0),
                   At(',', 23, 2, 0, 3), At(' ', 25, 0), At('5', 27, 5), At('9', 33, 5), At('0', 39, 5)}
        << QStringList{",906,590"};
    // A comma followed by four digits, or by two in the next row, separates no thousands, so the
    // space is real and remains in the text.
    QTest::newRow("a space after a comma before four digits stays")
        << Records{At('1', 0, 5), At(',', 5, 2, 0, 3), At(' ', 7, 0), At('2', 9, 5), At('3', 15, 5), At('4', 21, 5),
                   At('5', 27, 5)}
        << QStringList{"1, 2345"};
    QTest::newRow("a space after a comma before two digits stays")
        << Records{At('1', 0, 5), At(',', 5, 2, 0, 3), At(' ', 7, 0), At('2', 9, 5), At('3', 15, 5), At(u'日', 21, 9)}
        << QStringList{"1, 23日"};
    // Only the ideographic space may stand between groups of thousands. A no-break space acts as
    // ordinary white space between two numbers, even with the next digit just 1 past its end.
    QTest::newRow("a no-break space between groups splits")
        << Records{At('3', 0, 5), At('0', 6, 5), At('0', 12, 5), At(0xA0, 17, 3), At('5', 21, 5), At('0', 27, 5),
                   At('1', 33, 5)}
        << QStringList{"300", "501"};
}

void TextSegmentsTest::Groups()
{
    QFETCH(Records, records);
    QFETCH(QStringList, texts);
    QCOMPARE(Texts(GroupTextSegments(records)), texts);
}

void TextSegmentsTest::SplitsMixedSegmentsIntoParts()
{
    // 合计, a space and 1,234.56 close together on one line.
    Records records{At(u'合', 0, 9), At(u'计', 10, 9), At(' ', 19, 2)};
    double x = 22;
    for (const QChar c : QStringLiteral("1,234.56")) {
        // Digits are 5 wide and 5.5 apart, so gaps of 0.5 keep the amount whole.
        records.push_back(At(c.unicode(), x, 5));
        x += 5.5;
    }
    const std::vector<TextSegment> segments = GroupTextSegments(records);
    QCOMPARE(segments.size(), size_t(1));
    const QJsonObject object = BuildSegmentObject(segments.front(), true);
    QCOMPARE(object.value("text").toString(), QStringLiteral("合计 1,234.56"));
    const QJsonArray parts = object.value("parts").toArray();
    QCOMPARE(parts.size(), 2);
    QCOMPARE(parts.at(0).toObject().value("text").toString(), QStringLiteral("合计"));
    // The first part ends where 计 ends, 10 plus 9. The space from 19 to 21 belongs to neither
    // part's box.
    QCOMPARE(parts.at(0).toObject().value("right").toDouble(), 19.0);
    QCOMPARE(parts.at(1).toObject().value("text").toString(), QStringLiteral("1,234.56"));
    QCOMPARE(parts.at(1).toObject().value("left").toDouble(), 22.0);
    // Parts are one level deep: a part is written without parts of its own, and so is a segment
    // when the second argument is false.
    QVERIFY(!parts.at(1).toObject().contains("parts"));
    QVERIFY(!BuildSegmentObject(segments.front(), false).contains("parts"));

    // Groups one ideographic space apart are one run of two parts (a line
    // number before its amount, 15　123.45, is parted by its columns).
    const std::vector<TextSegment> spaced = GroupTextSegments(
        {At('1', 0, 5), At('5', 6, 5), At(0x3000, 11, 10), At('1', 23, 5), At('2', 29, 5), At('3', 35, 5), At('.', 41, 2),
         At('4', 44, 5), At('5', 50, 5)});
    QCOMPARE(spaced.size(), size_t(1));
    const QJsonArray spacedParts = BuildSegmentObject(spaced.front(), true).value("parts").toArray();
    QCOMPARE(spacedParts.size(), 2);
    QCOMPARE(spacedParts.at(0).toObject().value("text").toString(), QStringLiteral("15"));
    QCOMPARE(spacedParts.at(1).toObject().value("left").toDouble(), 23.0);

    // A segment of one kind of character has nothing to divide, so the key is left out.
    const std::vector<TextSegment> year = GroupTextSegments({At('2', 0), At('0', 6), At('2', 12), At('3', 18)});
    QVERIFY(!BuildSegmentObject(year.front(), true).contains("parts"));
    // Full-width parentheses and digits of other scripts are numeric too.
    const std::vector<TextSegment> negative =
        GroupTextSegments({At(u'（', 0), At(0x0661, 6), At(u'）', 12)});
    QVERIFY(!BuildSegmentObject(negative.front(), true).contains("parts"));
}

void TextSegmentsTest::KeepsBoxOfSegment()
{
    const std::vector<TextSegment> segments =
        GroupTextSegments({At('a', 10, 5, 100, 8), At('b', 16, 5, 99, 10), At(' ', 21, 2)});
    // The space keeps the default bottom of 0 and reaches to 23. If white space counted, the box
    // would end at 23 and start at 0; instead it is the union of 'a' and 'b', 99 to 109 up.
    QCOMPARE(segments.size(), size_t(1));
    const QJsonObject object = BuildSegmentObject(segments.front(), true);
    QCOMPARE(object.value("left").toDouble(), 10.0);
    QCOMPARE(object.value("right").toDouble(), 21.0);
    QCOMPARE(object.value("bottom").toDouble(), 99.0);
    QCOMPARE(object.value("top").toDouble(), 109.0);
    QCOMPARE(object.value("text").toString(), QStringLiteral("ab"));
}

void TextSegmentsTest::CutByClipBeyondRoundingOnly_data()
{
    // A character's box against the clip 100..200 across, 0..20 up.
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    QTest::addColumn<double>("bottom");
    QTest::addColumn<double>("top");
    QTest::addColumn<bool>("cut");
    QTest::newRow("inside") << 120.0 << 126.0 << 2.0 << 12.0 << false;
    // Each side is 0.005 past the clip, which is forgiven, while the 0.5 of the next row is not.
    QTest::newRow("at its edges, within rounding") << 99.995 << 200.005 << 0.0 << 20.0 << false;
    QTest::newRow("partly out at the left") << 99.5 << 105.0 << 2.0 << 12.0 << true;
    QTest::newRow("partly out at the right") << 196.0 << 200.5 << 2.0 << 12.0 << true;
    QTest::newRow("wholly out") << 90.0 << 95.0 << 2.0 << 12.0 << true;
    QTest::newRow("partly out below") << 120.0 << 126.0 << -1.0 << 9.0 << true;
}

void TextSegmentsTest::CutByClipBeyondRoundingOnly()
{
    QFETCH(double, left);
    QFETCH(double, right);
    QFETCH(double, bottom);
    QFETCH(double, top);
    QFETCH(bool, cut);
    // The clip's edges go in the order left, right, bottom, top, the same order as the record's
    // own.
    QCOMPARE(CutByClip(CharRecord{u'8', left, right, bottom, top}, 100, 200, 0, 20), cut);
}

// A segment a character of which is cut says so, and so does its part
// that holds it; its other part does not.
void TextSegmentsTest::CutMarksTheSegmentAndItsPart()
{
    // No white space stands here, so the parts divide at the change from ideographs to digits
    // alone. The cut character is the '1', the first of the second part.
    Records records{At(u'合', 0, 9), At(u'计', 10, 9), At('1', 20, 5), At(',', 25, 2), At('2', 27, 5)};
    records[2].cut = true;
    const std::vector<TextSegment> segments = GroupTextSegments(records);
    QCOMPARE(segments.size(), size_t(1));
    const QJsonObject object = BuildSegmentObject(segments.front(), true);
    QCOMPARE(object.value("cut"), QJsonValue(true));
    const QJsonArray parts = object.value("parts").toArray();
    QCOMPARE(parts.size(), 2);
    // An uncut part or segment has no such key at all, rather than one set to false.
    QVERIFY(!parts.at(0).toObject().contains("cut"));
    QCOMPARE(parts.at(1).toObject().value("cut"), QJsonValue(true));
    records[2].cut = false;
    QVERIFY(!BuildSegmentObject(GroupTextSegments(records).front(), true).contains("cut"));
}

void TextSegmentsTest::FiguresAreDigitsAndSeparators_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<bool>("figure");
    QTest::newRow("a digit") << "7" << true;
    QTest::newRow("a full-width digit") << "７" << true;
    QTest::newRow("a comma") << "," << true;
    QTest::newRow("a full-width comma") << "，" << true;
    QTest::newRow("a stop") << "." << true;
    // Signs and brackets may stand in a number's part, yet on their own they carry no figure.
    QTest::newRow("a minus") << "-" << false;
    QTest::newRow("a bracket") << ")" << false;
    QTest::newRow("a letter") << "e" << false;
    QTest::newRow("an ideograph") << "元" << false;
}

void TextSegmentsTest::FiguresAreDigitsAndSeparators()
{
    QFETCH(QString, character);
    QFETCH(bool, figure);
    QCOMPARE(CarriesFigure(character.at(0).unicode()), figure);
}

void TextSegmentsTest::GapsEndParts_data()
{
    QTest::addColumn<Records>("records");
    QTest::addColumn<QStringList>("parts");
    // 年初余额 ends at its column's right edge, a cell's padding before the
    // next heading: one segment, a part for each heading.
    Records headings;
    double x = 0;
    for (const QChar c : QStringLiteral("年初余额")) {
        headings.push_back(At(c.unicode(), x, 9));
        x += 10;
    }
    headings.push_back(At(' ', x, 0));
    x += 2;
    for (const QChar c : QStringLiteral("负债")) {
        headings.push_back(At(c.unicode(), x, 9));
        x += 10;
    }
    QTest::newRow("a generated space ends a part") << headings << QStringList{"年初余额", "负债"};
    Records typed = headings;
    // Index 4 is the space after the four ideographs. Its place stays the same and only its width
    // changes from 0 to 2, so width alone decides whether the part ends.
    typed[4] = At(' ', 40, 2);
    QTest::newRow("a space glyph does not") << typed << QStringList{};
    QTest::newRow("a class change still does")
        << Records{At(u'合', 0, 9), At(u'计', 10, 9), At(' ', 19, 2), At('1', 22, 5)} << QStringList{"合计", "1"};
    // Two columns' negatives in full-width brackets, their blank halves
    // meeting: the closing bracket ends one amount, the opening one begins
    // the next.
    QTest::newRow("a closing bracket touching an opening one")
        << Records{At(u'（', 0, 3), At('5', 6, 5), At(u'）', 14, 3), At(u'（', 17, 3), At('2', 23, 5), At(u'）', 31, 3)}
        << QStringList{"（5）", "（2）"};
    // The order of the brackets matters: an opening one followed by a closing one is a single
    // empty pair, not the border of two amounts.
    QTest::newRow("an opening bracket touching a closing one")
        << Records{At('5', 0, 5), At(u'（', 6, 3), At(u'）', 9, 3)} << QStringList{};
}

void TextSegmentsTest::GapsEndParts()
{
    QFETCH(Records, records);
    QFETCH(QStringList, parts);
    const std::vector<TextSegment> segments = GroupTextSegments(records);
    // A failed comparison leaves the test at once, so front() below is not reached with an empty
    // vector.
    QCOMPARE(segments.size(), size_t(1));
    QStringList texts;
    // A segment without the key gives an empty array here, which is how a row expecting no parts
    // passes.
    for (const QJsonValue &part : BuildSegmentObject(segments.front(), true).value("parts").toArray())
        texts << part.toObject().value("text").toString();
    QCOMPARE(texts, parts);
}

QTEST_GUILESS_MAIN(TextSegmentsTest)
#include "text_segments_test.moc"
