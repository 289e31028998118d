/*
 * Checks how a source table is laid out for Word: how many top rows count as header, which row is
 * a title to merge across, and how the total width is split among columns. Tables are built as
 * JSON arrays of rows, whose cells are objects with a text. SourceTableColumnWidths is tested
 * against WeightedColumnWidths, which gives the plain split by text length; the tests show where
 * the two agree and where fixed or numeric columns make them differ. Widths are whole twips and
 * add up to the 9638 passed in.
 */
#include "workers/docweave/source_table_layout.h"

#include <QJsonObject>
#include <QStringList>
#include <QtTest>

namespace {

QJsonArray Rows(const QList<QStringList> &grid)
{
    QJsonArray rows;
    for (const QStringList &row : grid) {
        QJsonArray cells;
        for (const QString &text : row)
            cells.append(QJsonObject{{QStringLiteral("text"), text}});
        rows.append(cells);
    }
    return rows;
}

// The cells hold "v", which is no header word, so these rows only push a later row down to the
// position under test.
QList<QStringList> Filler(int rows, int columns)
{
    QList<QStringList> grid;
    for (int r = 0; r < rows; ++r) {
        QStringList row;
        for (int c = 0; c < columns; ++c)
            row.append(QStringLiteral("v"));
        grid.append(row);
    }
    return grid;
}

} // namespace

class SourceTableLayoutTest : public QObject
{
    Q_OBJECT
private slots:
    void HeaderRows_data();
    void HeaderRows();
    void MergedTitleRows_data();
    void MergedTitleRows();
    void FixedTrialBalance();
    void WeightedWidths_data();
    void WeightedWidths();
    void NumericColumnTakesItsWidth();
};

void SourceTableLayoutTest::HeaderRows_data()
{
    QTest::addColumn<QJsonArray>("rows");
    QTest::addColumn<int>("count");
    QTest::newRow("two header rows")
        << Rows({{"科目名称", "期初余额", "期末余额"}, {"", "借方", "贷方"}, {"现金", "1", "2"}}) << 2;
    QTest::newRow("spaced header word") << Rows({{"科 目", "期 初 余 额", "x"}}) << 1;
    // A second header row whose words are spaced out, by any white space,
    // is held with the first.
    QTest::newRow("second row spaced by blanks and a tab")
        << Rows({{"科目名称", "期初余额", "期末余额"}, {"", "借 方", "贷\t方"}, {"现金", "1", "2"}}) << 2;
    QTest::newRow("second row spaced by ideographic spaces")
        << Rows({{"项目", "本期金额", "上期金额"}, {"", "期\u3000初\u3000余\u3000额", "期末\u3000余额"}, {"现金", "1", "2"}})
        << 2;
    QTest::newRow("second row spaced by no-break spaces")
        << Rows({{"科目名称", "期初余额", "期末余额"}, {"", "借\u00a0方", "\u00a0贷方\u00a0"}, {"现金", "1", "2"}}) << 2;
    QList<QStringList> late = Filler(13, 3);
    late.append({"项目", "行次", "x"});
    // Thirteen filler rows put the words in row 14, beyond the rows searched, so the count falls
    // back to 1.
    QTest::newRow("header word row past the twelfth") << Rows(late) << 1;
    QList<QStringList> twelfth = Filler(11, 3);
    twelfth.append({"项目", "本月数", "x"});
    // The count runs from the top through the row with the words, so the fillers above it are
    // included: 11 + 1 = 12.
    QTest::newRow("header word row twelfth") << Rows(twelfth) << 12;
    QTest::newRow("one word only") << Rows({{"项目", "说明"}}) << 1;
}

void SourceTableLayoutTest::HeaderRows()
{
    QFETCH(QJsonArray, rows);
    QFETCH(int, count);
    QCOMPARE(DetectHeaderRowCount(rows), count);
}

void SourceTableLayoutTest::MergedTitleRows_data()
{
    QTest::addColumn<QJsonArray>("rows");
    QTest::addColumn<int>("repeat");
    QTest::addColumn<bool>("merged");
    const QList<QStringList> head = {{"行", "A", "B", "C"}, {"2", "x", "y", "z"}};
    // The row under test always follows the two head rows, at index 2.
    auto with = [&](const QStringList &row) {
        QList<QStringList> grid = head;
        grid.append(row);
        return Rows(grid);
    };
    QTest::newRow("company line") << with({"3", "编制单位：某公司", "", ""}) << 1 << true;
    // The same row as before, but with three repeated rows, indexes 0 to 2, it belongs to the
    // header and is not merged.
    QTest::newRow("within repeated rows") << with({"3", "编制单位：某公司", "", ""}) << 3 << false;
    QTest::newRow("formula text") << with({"3", "=编制单位：", "", ""}) << 1 << false;
    QTest::newRow("letter after the digit") << with({"3a", "编制单位：某公司", "", ""}) << 1 << false;
    QTest::newRow("balance table title") << with({"3", "科目余额表", "", ""}) << 1 << true;
    QTest::newRow("text in cell 2") << with({"3", "日期:2025", "x", ""}) << 1 << false;
    // A single blank counts as content here, unlike in header words, where white space is ignored.
    QTest::newRow("space in cell 2") << with({"3", "日期:2025", " ", ""}) << 1 << false;
    QJsonArray protectedRows = with({"3", "编制单位：某公司", "", ""});
    // QJsonArray hands out copies, so the changed row has to be put back into the table. The
    // cell's text stays empty; the flag alone prevents the merge.
    QJsonArray row = protectedRows.at(2).toArray();
    row.replace(2, QJsonObject{{"text", ""}, {"mergeProtected", true}});
    protectedRows.replace(2, row);
    QTest::newRow("protected empty cell") << protectedRows << 1 << false;
    QTest::newRow("two cells only") << Rows({{"h", "h"}, {"3", "编制单位：某公司"}}) << 1 << false;
}

void SourceTableLayoutTest::MergedTitleRows()
{
    QFETCH(QJsonArray, rows);
    QFETCH(int, repeat);
    QFETCH(bool, merged);
    QCOMPARE(IsMergedTitleRow(rows, rows.size() - 1, repeat), merged);
}

void SourceTableLayoutTest::FixedTrialBalance()
{
    const QStringList header = {"序号", "A\n序号", "B\n科目编码", "C\n科目", "D\n期初余额\n借方金额",
                                "E\n期初余额\n贷方金额", "F\n本期发生额\n借方金额", "G\n本期发生额\n贷方金额",
                                "H\n期末余额\n借方金额", "I\n期末余额\n贷方金额"};
    // These titles in ten columns select fixed widths, which use up the total: 340 + 340 + 794 +
    // 1361 + 5 × 1134 + 1133 = 9638.
    QCOMPARE(SourceTableColumnWidths(Rows({header}), 10, 9638),
             (QVector<int>{340, 340, 794, 1361, 1134, 1134, 1134, 1134, 1134, 1133}));
    QStringList eleven = header;
    eleven.append(QStringLiteral("J"));
    // One more column and the fixed widths no longer apply, although the first ten titles are
    // unchanged.
    QCOMPARE(SourceTableColumnWidths(Rows({eleven}), 11, 9638), WeightedColumnWidths(Rows({eleven}), 11, 9638));
}

// In the "weights" row, 9038 × 16 / 48 = 3012.7 and 9038 × 30 / 48 = 5648.75 are cut to 3012 and
// 5648. The last column takes what remains, 378 and not 376, so rounding loses no twips.
void SourceTableLayoutTest::WeightedWidths_data()
{
    QTest::addColumn<QJsonArray>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QVector<int>>("widths");
    QTest::newRow("two columns") << Rows({{"a", "b"}}) << 2 << QVector<int>{600, 9038};
    // A lone column gets the full width, not the 600 that the first column has in wider tables.
    QTest::newRow("one column") << Rows({{"a"}}) << 1 << QVector<int>{9638};
    // Weights 16 (header capped), 30 (60-character body) and 2 (empty): 9038 shared 16:30:2.
    QTest::newRow("weights")
        << Rows({{"序", QString(40, 'h'), "长", ""}, {"1", "ab", QString(60, 'x'), ""}, {"2", "cd", QString(60, 'x'), ""}}) << 4
        << QVector<int>{600, 3012, 5648, 9638 - 600 - 3012 - 5648};
}

void SourceTableLayoutTest::WeightedWidths()
{
    QFETCH(QJsonArray, rows);
    QFETCH(int, columns);
    QFETCH(QVector<int>, widths);
    QCOMPARE(WeightedColumnWidths(rows, columns, 9638), widths);
}

void SourceTableLayoutTest::NumericColumnTakesItsWidth()
{
    // Column 1 needs 80 + 95 × 9 + 48 × 3 + 95 + 160 = 1334 twips for "-1,234,567.00%"; six
    // wide text columns leave it less by weight alone.
    QStringList header{"序", "金额"};
    QStringList body{"1", "-1,234,567.00%"};
    // Two columns plus these six make the 8 passed below.
    for (int c = 0; c < 6; ++c) {
        header.append(QString(30, 'n'));
        body.append(QString(30, 'w'));
    }
    const QJsonArray rows = Rows({header, body});
    const QVector<int> before = WeightedColumnWidths(rows, 8, 9638);
    // Without this shortfall the check for 1334 would not show that the numeric column was
    // widened.
    QVERIFY(before[1] < 1334);
    const QVector<int> widths = SourceTableColumnWidths(rows, 8, 9638);
    QCOMPARE(widths[1], 1334);
    int sum = 0;
    for (const int width : widths)
        sum += width;
    // The twips column 1 gains must come out of the other columns, as the table may not grow.
    QCOMPARE(sum, 9638);
}

QTEST_GUILESS_MAIN(SourceTableLayoutTest)
#include "source_table_layout_test.moc"
