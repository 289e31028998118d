#include "widgets/financial_metric_card.h"

#include <QApplication>
#include <QLabel>
#include <QtTest>

#include <limits>

namespace {

QString ValueText(FinancialMetricCard &card)
{
    return card.findChild<QLabel *>(QStringLiteral("financialOverviewValue"))->text();
}

QString UnitText(FinancialMetricCard &card)
{
    return card.findChild<QLabel *>(QStringLiteral("financialOverviewUnit"))->text();
}

}   // namespace

class FinancialMetricCardTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { qunsetenv("QRX_REDUCE_MOTION"); }

    void StartsEmpty()
    {
        FinancialMetricCard card(0, QStringLiteral("收入金额"));
        QCOMPARE(card.objectName(), QStringLiteral("financialOverviewCard"));
        QCOMPARE(card.findChild<QLabel *>(QStringLiteral("financialOverviewLabel"))->text(),
                 QStringLiteral("收入金额"));
        QCOMPARE(ValueText(card), QStringLiteral("—"));
        QCOMPARE(card.property("hasValue").toBool(), false);
        QVERIFY(!card.property("targetValue").isValid());
        QCOMPARE(card.Reveal()->duration(), 2000);
        QCOMPARE(card.CountUp()->duration(), 1400);
    }

    void CountsUpWhileVisible()
    {
        FinancialMetricCard card(1, QStringLiteral("成本金额"));
        card.show();
        card.SetValue(1234.5, false, QStringLiteral("万元"));
        QCOMPARE(card.CountUp()->state(), QAbstractAnimation::Running);
        QCOMPARE(UnitText(card), QStringLiteral("万元"));
        const int started = card.CountUp()->currentTime();
        card.SetValue(1234.5, false, QStringLiteral("万元"));
        QVERIFY(card.CountUp()->currentTime() >= started);
        QCOMPARE(card.CountUp()->state(), QAbstractAnimation::Running);
        card.hide();
        QCOMPARE(ValueText(card), QStringLiteral("1234.50"));
        QCOMPARE(card.property("displayValue").toDouble(), 1234.5);
    }

    void ReducedMotionShowsTheFigureAtOnce()
    {
        qputenv("QRX_REDUCE_MOTION", "1");
        FinancialMetricCard card(5, QStringLiteral("营业利润率"));
        card.show();
        card.SetValue(1.3, true, QStringLiteral("万元"));
        QCOMPARE(ValueText(card), QStringLiteral("130.00"));
        QCOMPARE(UnitText(card), QStringLiteral("%"));
        QCOMPARE(card.RingFraction(), 1.0);
        QCOMPARE(card.Reveal()->currentValue().toDouble(), 1.0);
        card.SetValue(-0.2, true, QString());
        QCOMPARE(ValueText(card), QStringLiteral("-20.00"));
        QCOMPARE(card.RingFraction(), 0.0);
    }

    // The figure's width comes from the label's own 25 px bold font, also on
    // a card that has not been shown yet.
    void ValueWidthUsesTheStyleSheetFont_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("percentage");
        QTest::addColumn<QString>("text");
        QTest::newRow("amount card") << 0 << 98765432.1 << false << QStringLiteral("98765432.10");
        QTest::newRow("negative amount") << 3 << -1234567.0 << false << QStringLiteral("-1234567.00");
        QTest::newRow("margin card") << 6 << 0.4567 << true << QStringLiteral("45.67");
    }

    void ValueWidthUsesTheStyleSheetFont()
    {
        QFETCH(int, index);
        QFETCH(double, value);
        QFETCH(bool, percentage);
        QFETCH(QString, text);
        FinancialMetricCard card(index, QStringLiteral("指标"));
        card.SetValue(value, percentage, QStringLiteral("万元"));
        auto *label = card.findChild<QLabel *>(QStringLiteral("financialOverviewValue"));
        QFont font = QApplication::font();
        font.setPixelSize(25);
        font.setBold(true);
        const int width = QFontMetrics(font).horizontalAdvance(text) + 2;
        // The default font would give a narrower label.
        QVERIFY(width > QFontMetrics(QApplication::font()).horizontalAdvance(text) + 2);
        QCOMPARE(label->minimumWidth(), width);
        QVERIFY(card.minimumSizeHint().width() >= width);
    }

    void NotFiniteEmptiesTheCard()
    {
        FinancialMetricCard card(2, QStringLiteral("税金金额"));
        card.SetValue(5, false, QStringLiteral("万元"));
        QCOMPARE(ValueText(card), QStringLiteral("5.00"));
        card.SetValue(std::numeric_limits<double>::quiet_NaN(), false, QStringLiteral("万元"));
        QCOMPARE(ValueText(card), QStringLiteral("—"));
        QCOMPARE(card.property("hasValue").toBool(), false);
        card.SetValue(std::numeric_limits<double>::infinity(), true, QString());
        QCOMPARE(UnitText(card), QString());
    }

    void MarginCardsHoldTheirRing()
    {
        FinancialMetricCard ring(7, QStringLiteral("净利率"));
        const QSize hint = ring.minimumSizeHint();
        QVERIFY(hint.width() >= hint.height() - 1 && hint.height() >= 30);
        FinancialMetricCard amount(4, QStringLiteral("利润金额（利润总额）"));
        QVERIFY(amount.toolTip().startsWith(QStringLiteral("柱形与箭头")));
        QVERIFY(amount.findChild<QWidget *>(QStringLiteral("financialOverviewGlyph")));
    }

    void RingIsPainted()
    {
        qputenv("QRX_REDUCE_MOTION", "1");
        FinancialMetricCard card(6, QStringLiteral("毛利率"));
        card.resize(180, 120);
        card.show();
        card.SetValue(0.5, true, QString());
        QImage image(card.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        card.render(&image);
        // Half a ring clockwise from the top: the right side is orange, the left grey.
        const QColor right = image.pixelColor(card.width() / 2 + 50, card.height() / 2);
        QVERIFY2(right.red() > 200 && right.blue() < 80, qPrintable(right.name()));
    }
};

QTEST_MAIN(FinancialMetricCardTest)
#include "financial_metric_card_test.moc"
