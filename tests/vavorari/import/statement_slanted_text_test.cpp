// A watermark stamped at an angle across a statement page is no text of it:
// its glyphs go, the table's words stay.
#include "tests/vavorari/import/text_box_fixture.h"
#include "vavorari/import/statement_slanted_text.h"

#include <QtTest>

namespace {

// A page's text: the table's words, 8 units tall, far more of them than a
// watermark's glyphs.
QList<TextBox> Table()
{
    QList<TextBox> out = {Box("资产", 20, 700, 40, 708), Box("期末余额", 140, 700, 180, 708), Box("货币资金", 20, 680, 60, 688),
                          Box("1,000.00", 150, 680, 180, 688), Box("固定资产", 20, 660, 60, 668), Box("500.00", 155, 660, 180, 668)};
    const QStringList names = {"应收账款", "预付款项", "存货", "在建工程", "无形资产", "短期借款", "应付账款", "实收资本"};
    for (int k = 0; k < names.size(); ++k)
        out << Box(names.at(k), 20, 640 - 20 * k, 60, 648 - 20 * k) << Box("100.00", 155, 640 - 20 * k, 180, 648 - 20 * k);
    return out;
}

// Glyphs 40 units tall, from (x, y) on, each step dx right and dy up.
QList<TextBox> Stamp(const QString &text, double x, double y, double dx, double dy)
{
    QList<TextBox> out;
    for (int i = 0; i < text.size(); ++i)
        out << Box(text.mid(i, 1), x + i * dx, y + i * dy, x + i * dx + 40, y + i * dy + 40);
    return out;
}

QStringList Texts(const QList<TextBox> &boxes)
{
    QStringList out;
    for (const TextBox &box : boxes)
        out << box.text;
    return out;
}

} // namespace

Q_DECLARE_METATYPE(QList<TextBox>)

class StatementSlantedTextTest : public QObject
{
    Q_OBJECT
private slots:
    void Glyphs_data();
    void Glyphs();
};

void StatementSlantedTextTest::Glyphs_data()
{
    QTest::addColumn<QList<TextBox>>("stamp");
    QTest::addColumn<bool>("dropped");
    QTest::newRow("a watermark rising across the table") << Stamp(QStringLiteral("内部资料"), 10, 640, 30, 22) << true;
    QTest::newRow("a watermark falling across it") << Stamp(QStringLiteral("仅供参考"), 10, 700, 30, -22) << true;
    QTest::newRow("two glyphs rising, a copy's stamp") << Stamp(QStringLiteral("副本"), 10, 640, 30, 22) << true;
    QTest::newRow("one tall glyph is no run") << Stamp(QStringLiteral("内"), 10, 640, 30, 22) << false;
    // Tiled: copies side by side and one above another, their glyphs
    // interleaved left to right.
    QTest::newRow("a watermark tiled over the table")
        << Stamp(QStringLiteral("内部资料"), 10, 520, 30, 18) + Stamp(QStringLiteral("内部资料"), 25, 640, 30, 18)
               + Stamp(QStringLiteral("内部资料"), 60, 400, 30, 18)
        << true;
    QTest::newRow("tall glyphs level, a big title") << Stamp(QStringLiteral("资产负债表"), 10, 720, 42, 0) << false;
    QTest::newRow("tall glyphs one above the other") << Stamp(QStringLiteral("资产负债"), 10, 560, 0, 42) << false;
}

void StatementSlantedTextTest::Glyphs()
{
    QFETCH(QList<TextBox>, stamp);
    QFETCH(bool, dropped);
    const QList<TextBox> page = Table() + stamp;
    QCOMPARE(Texts(WithoutSlantedText(page)), Texts(dropped ? Table() : page));
}

QTEST_GUILESS_MAIN(StatementSlantedTextTest)
#include "statement_slanted_text_test.moc"
