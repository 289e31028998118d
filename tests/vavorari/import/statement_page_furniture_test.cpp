#include "vavorari/import/statement_page_furniture.h"

#include <QtTest>

namespace {

constexpr double kPageHeight = 842.0;

TextBox Box(const QString &text, double left, double bottom)
{
    TextBox box;
    box.text = text;
    box.left = left;
    box.bottom = bottom;
    box.right = left + 8 * text.size();
    box.top = bottom + 10;
    return box;
}

// A statement's table of a few lines 13 apart from 780 down, then the
// page's own words: "text@left,bottom" each.
QList<TextBox> PageOf(const QStringList &words)
{
    QList<TextBox> boxes;
    const QStringList table{"项目", "货币资金", "存货", "资产总计"};
    for (int r = 0; r < table.size(); ++r) {
        boxes << Box(table.at(r), 140, 780 - 13 * r);
        if (r > 0)
            boxes << Box(QString::number(1000 + r) + QStringLiteral(".00"), 340, 780 - 13 * r);
    }
    for (const QString &word : words) {
        const QString at = word.section(QLatin1Char('@'), 1);
        boxes << Box(word.section(QLatin1Char('@'), 0, 0), at.section(QLatin1Char(','), 0, 0).toDouble(),
                     at.section(QLatin1Char(','), 1).toDouble());
    }
    return boxes;
}

QStringList Words(const QList<TextBox> &boxes)
{
    QStringList words;
    for (const TextBox &box : boxes)
        words << box.text;
    return words;
}

} // namespace

class StatementPageFurnitureTest : public QObject
{
    Q_OBJECT
private slots:
    void HeadersAndFootersOffEveryPage_data();
    void HeadersAndFootersOffEveryPage();
};

void StatementPageFurnitureTest::HeadersAndFootersOffEveryPage_data()
{
    QTest::addColumn<QList<QStringList>>("pages");  // each page's own words beside its table
    QTest::addColumn<QStringList>("kept");           // of the first page's own words, those left on it
    QTest::newRow("the file's name at each page's foot")
        << QList<QStringList>{{"statements-2024@250,10", ".@330,10", "xls@338,10"},
                              {"statements-2024@250,10", ".@330,10", "xls@338,10"}}
        << QStringList();
    QTest::newRow("the page's number and count")
        << QList<QStringList>{{"第 1 页，共 2 页@270,12"}, {"第 2 页，共 2 页@270,12"}} << QStringList();
    QTest::newRow("a sheet's name atop each page")
        << QList<QStringList>{{"资产负债表2024@270,826"}, {"资产负债表2024@270,826"}} << QStringList();
    QTest::newRow("other words on the other page")
        << QList<QStringList>{{"审核人：王明@270,12"}, {"制表人：李华@270,12"}} << QStringList{"审核人：王明"};
    QTest::newRow("at another height on the other page")
        << QList<QStringList>{{"statements.xls@270,12"}, {"statements.xls@270,30"}} << QStringList{"statements.xls"};
    // A row going on from the table is its own last line, on every page alike.
    QTest::newRow("near the table's last line")
        << QList<QStringList>{{"负债合计@140,728", "3000.00@340,728"}, {"负债合计@140,728", "3000.00@340,728"}}
        << QStringList{"负债合计", "3000.00"};
    QTest::newRow("one page, its foot") << QList<QStringList>{{"600519-2024.xls@250,10"}} << QStringList();
    QTest::newRow("one page, its head") << QList<QStringList>{{"1@295,828"}} << QStringList();
    QTest::newRow("one page, apart from the table above its foot")
        << QList<QStringList>{{"单位负责人：王明@140,300"}} << QStringList{"单位负责人：王明"};
}

// A row every page repeats at its head or foot, set apart from the table,
// its numbers aside (or, on a file's one page, at the page's edge), is no
// part of the page; the table stays whole.
void StatementPageFurnitureTest::HeadersAndFootersOffEveryPage()
{
    QFETCH(QList<QStringList>, pages);
    QFETCH(QStringList, kept);
    QList<QList<TextBox>> boxes;
    QList<double> heights;
    for (const QStringList &words : pages) {
        boxes << PageOf(words);
        heights << kPageHeight;
    }
    const PageFurniture furniture = RunningPageFurniture(boxes, heights);
    const QStringList table = Words(PageOf({}));
    QString text = Words(boxes.first()).join(QLatin1Char('\n'));
    const QStringList left = Words(WithoutPageFurniture(boxes.first(), furniture, &text));
    QCOMPARE(left, table + kept);
    // The page's text by lines loses them too.
    QCOMPARE(text.split(QLatin1Char('\n')), table + kept);
}

QTEST_GUILESS_MAIN(StatementPageFurnitureTest)
#include "statement_page_furniture_test.moc"
