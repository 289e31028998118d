#include "widgets/report_motion.h"

#include <QPainter>
#include <QtTest>

class ReportMotionTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { qunsetenv("QRX_REDUCE_MOTION"); }

    void SheetsDrawFromTheResources_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QSize>("frame");
        QTest::newRow("report") << "report" << QSize(220, 33);
        QTest::newRow("back") << "back" << QSize(26, 24);
        QTest::newRow("wave") << "wave-2" << QSize(243, 68);
        QTest::newRow("profit") << "profit" << QSize(199, 93);
    }
    void SheetsDrawFromTheResources()
    {
        QFETCH(QString, key);
        QFETCH(QSize, frame);
        MotionSprite sprite(key, frame.width(), frame.height());
        QImage image(frame, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        sprite.DrawFrame(painter, QRectF(QPointF(0, 0), QSizeF(frame)), 40);
        painter.end();
        QVERIFY(sprite.IsLoaded());
        int ink = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ink += qAlpha(image.pixel(x, y)) > 0;
        QVERIFY(ink > 0);
    }

    void RevealPlaysWhenShown()
    {
        ReportMotion::Button button(QStringLiteral("出具财税分析报告"), 0);
        QCOMPARE(button.Timeline()->objectName(), QStringLiteral("reportMotionTimeline"));
        QCOMPARE(button.Timeline()->duration(), 3510);
        button.show();
        QCOMPARE(button.Timeline()->state(), QAbstractAnimation::Running);
        button.hide();
        QCOMPARE(button.Timeline()->currentTime(), 3510);
    }

    void ReducedMotionShowsTheLastFrame()
    {
        qputenv("QRX_REDUCE_MOTION", "1");
        ReportMotion::Button button(QStringLiteral("返回"), 1);
        QCOMPARE(button.Timeline()->duration(), 4590);
        button.show();
        QCOMPARE(button.Timeline()->state(), QAbstractAnimation::Stopped);
        QCOMPARE(button.Timeline()->currentTime(), 4590);
        QCOMPARE(button.Timeline()->currentValue().toDouble(), 1.0);
    }

    void DisablingStopsAtTheEnd()
    {
        ReportMotion::Button button(QStringLiteral("导出"), 2);
        button.show();
        button.setEnabled(false);
        QCOMPARE(button.Timeline()->state(), QAbstractAnimation::Stopped);
        QCOMPARE(button.Timeline()->currentTime(), 3510);
        button.setEnabled(true);
        QCOMPARE(button.Timeline()->state(), QAbstractAnimation::Running);
    }

    void EnabledFillAndPlainDisabledLook()
    {
        qputenv("QRX_REDUCE_MOTION", "1");
        ReportMotion::Button button(QStringLiteral("导出"), 3);
        button.resize(240, 34);
        button.show();
        QImage enabled(button.size(), QImage::Format_ARGB32);
        button.render(&enabled);
        // The bottom left corner of the shape, away from the text, is the fill.
        QColor fill = enabled.pixelColor(6, 28);
        QVERIFY2(qAbs(fill.red() - 0xfe) < 40 && fill.blue() < 80, qPrintable(fill.name()));
        button.setEnabled(false);
        QImage disabled(button.size(), QImage::Format_ARGB32);
        button.render(&disabled);
        QVERIFY(disabled.pixelColor(6, 28) != fill);
    }

    void SizeHintMakesRoomForTheText()
    {
        ReportMotion::Button back(QStringLiteral("返回"), 1);
        ReportMotion::Button report(QStringLiteral("返回"), 0);
        const int text = back.fontMetrics().horizontalAdvance(QStringLiteral("返回"));
        QVERIFY(back.sizeHint().width() >= text + 45);
        QVERIFY(report.sizeHint().width() >= text + 18);
        QVERIFY(back.sizeHint().height() >= back.fontMetrics().height() + 6);
    }
};

QTEST_MAIN(ReportMotionTest)
#include "report_motion_test.moc"
