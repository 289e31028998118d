#include "smarttax/workspace/result_display.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QtTest>

using Rows = QList<smarttax::SmartTaxResultRow>;
Q_DECLARE_METATYPE(Rows)

// The short result of a page without record rows (title, "tax" row first,
// then other rows, the summary or the explanation's first clauses, three
// lines at most) and the two lines of a record page.
class ResultCardTest : public QObject
{
    Q_OBJECT
private slots:
    void CardLines_data();
    void CardLines();
    void RecordSummaryLines_data();
    void RecordSummaryLines();
};

namespace {

QString U(const char *text)
{
    return QString::fromUtf8(text);
}

smarttax::SmartTaxResultRow Row(const char *key, const char *label, double amount, bool percent = false)
{
    smarttax::SmartTaxResultRow row;
    row.key = QLatin1String(key);
    row.label = U(label);
    row.amount = amount;
    row.percent = percent;
    return row;
}

smarttax::SmartTaxResult Result(const Rows &rows, const QString &summary, const QString &html = QString())
{
    smarttax::SmartTaxResult result;
    result.ok = true;
    result.title = U("测算结果");
    result.rows = rows;
    result.summary = summary;
    result.html = html;
    return result;
}

// Each line of the card as "colour size|text", in order.
QStringList Lines(const QString &html)
{
    QStringList lines;
    static const QRegularExpression div(QStringLiteral("<div style='([^']*)'>(.*?)</div>"));
    static const QRegularExpression colour(QStringLiteral("(?:^|;)color:(#[0-9A-Fa-f]{6})"));
    static const QRegularExpression size(QStringLiteral("font-size:(\\d+)px"));
    auto matches = div.globalMatch(html);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const QString style = match.captured(1);
        lines << QStringLiteral("%1 %2|%3")
                     .arg(colour.match(style).captured(1), size.match(style).captured(1), match.captured(2));
    }
    return lines;
}

const QString kTitle = U("#FFFFFF 16|测算结果");

}   // namespace

void ResultCardTest::CardLines_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QStringList>("lines");
    const auto income = Row("income", "收入", 120000);
    const auto tax = Row("tax", "个税", 3480);
    const auto net = Row("net", "到手", 116520);
    const auto rate = Row("rate", "税负率", 2.9, true);
    const QString summary = U("按年计算");
    QTest::newRow("tax row first, two more amounts at most")
        << Rows{income, tax, net, rate} << summary << QString()
        << QStringList{kTitle, U("#FFFFFF 16|个税：3,480.00 元"), U("#D6EAFF 14|收入：120,000.00 元"),
                       U("#D6EAFF 14|到手：116,520.00 元")};
    QTest::newRow("four amounts without a tax row")
        << Rows{income, net, rate, Row("other", "其他", 1)} << summary << QString()
        << QStringList{kTitle, U("#D6EAFF 14|收入：120,000.00 元"), U("#D6EAFF 14|到手：116,520.00 元"),
                       U("#D6EAFF 14|税负率：2.90%")};
    QTest::newRow("three lines leave out the summary")
        << Rows{tax, income, net} << summary << QString()
        << QStringList{kTitle, U("#FFFFFF 16|个税：3,480.00 元"), U("#D6EAFF 14|收入：120,000.00 元"),
                       U("#D6EAFF 14|到手：116,520.00 元")};
    QTest::newRow("two lines and the summary")
        << Rows{net, tax} << summary << QString()
        << QStringList{kTitle, U("#FFFFFF 16|个税：3,480.00 元"), U("#D6EAFF 14|到手：116,520.00 元"),
                       U("#D6EAFF 13|按年计算")};
    QTest::newRow("summary alone") << Rows{} << summary << U("<p>不用</p>")
                                   << QStringList{kTitle, U("#D6EAFF 13|按年计算")};
    QTest::newRow("first clauses of the explanation")
        << Rows{} << QString()
        << U("<h3>计算过程</h3><p>年收入十二万元，扣除六万元；应纳税所得额六万元。税率百分之十</p><table><tr><td>表</td></tr></table>")
        << QStringList{kTitle, U("#FFFFFF 15|年收入十二万元，"), U("#D6EAFF 14|扣除六万元；"),
                       U("#D6EAFF 14|应纳税所得额六万元。")};
    QTest::newRow("a blank paragraph between clauses")
        << Rows{} << QString() << U("<p>年收入十二万元。</p><p>&nbsp;</p><p>扣除六万元。</p>")
        << QStringList{kTitle, U("#FFFFFF 15|年收入十二万元。"), U("#D6EAFF 14|扣除六万元。")};
    QTest::newRow("an explanation that opens with its table")
        << Rows{} << QString() << U("<table><tr><td>表</td></tr></table><p>见上表。</p>") << QStringList{kTitle};
    // The summary is plain text on one line.
    QTest::newRow("summary on two lines") << Rows{} << U("按年计算\n含年终奖") << QString()
                                          << QStringList{kTitle, U("#D6EAFF 13|按年计算 含年终奖")};
    QTest::newRow("summary with a less-than sign") << Rows{} << U("收入<6万元，免税") << QString()
                                                   << QStringList{kTitle, U("#D6EAFF 13|收入&lt;6万元，免税")};
}

void ResultCardTest::CardLines()
{
    QFETCH(Rows, rows);
    QFETCH(QString, summary);
    QFETCH(QString, html);
    QFETCH(QStringList, lines);
    const QFontMetrics metrics(QApplication::font());
    QCOMPARE(Lines(smarttax::workspace::ResultCardHtml(Result(rows, summary, html), metrics, 1200)), lines);
}

void ResultCardTest::RecordSummaryLines_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("the tax row wherever it stands")
        << Rows{Row("income", "收入", 120000), Row("tax", "个税", 3480)}
        << QStringList{U("#F7FBFF 15|个税：3,480.00 元"), U("#D6EAFF 13|共 2 人")};
    QTest::newRow("no tax row: the first row")
        << Rows{Row("income", "收入", 120000), Row("rate", "税负率", 2.9, true)}
        << QStringList{U("#F7FBFF 15|收入：120,000.00 元"), U("#D6EAFF 13|共 2 人")};
    QTest::newRow("no rows: the title") << Rows{} << QStringList{U("#F7FBFF 15|测算结果"), U("#D6EAFF 13|共 2 人")};
}

void ResultCardTest::RecordSummaryLines()
{
    QFETCH(Rows, rows);
    QFETCH(QStringList, lines);
    const QFontMetrics metrics(QApplication::font());
    QCOMPARE(Lines(smarttax::workspace::RecordSummaryHtml(Result(rows, U("共 2 人")), metrics, 1200)), lines);
}

QTEST_MAIN(ResultCardTest)
#include "result_card_test.moc"
