#include <QImage>
#include <QLineEdit>
#include <QTest>

#include "widgets/field_marks.h"

class FieldMarksTest : public QObject
{
    Q_OBJECT
private slots:
    void statesSetWordColoursAndReadOnly_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("background");
        QTest::addColumn<QString>("border");
        QTest::newRow("missing") << 0 << true << "missing" << "#FFF4E2" << "#A76100";
        QTest::newRow("ready") << 1 << false << "ready" << "#EAF3FF" << "#1768B3";
        QTest::newRow("calculated") << 2 << true << "calculated" << "#E8F6F0" << "#237554";
        QTest::newRow("any other is calculated") << 7 << false << "calculated" << "#E8F6F0" << "#237554";
    }
    void statesSetWordColoursAndReadOnly()
    {
        QFETCH(int, state);
        QFETCH(bool, readOnly);
        QFETCH(QString, word);
        QFETCH(QString, background);
        QFETCH(QString, border);
        QLineEdit edit;
        SetComputedFieldState(&edit, state, readOnly);
        QCOMPARE(edit.isReadOnly(), readOnly);
        QCOMPARE(edit.property("computedFieldState").toString(), word);
        QVERIFY(edit.styleSheet().contains(QStringLiteral("background:") + background));
        QVERIFY(edit.styleSheet().contains(QStringLiteral("border:2px solid ") + border));

        ClearComputedFieldState(&edit);
        QVERIFY(!edit.isReadOnly());
        QVERIFY(!edit.property("computedFieldState").isValid());
        QVERIFY(edit.styleSheet().isEmpty());
    }

    void nullEditIsIgnored()
    {
        SetComputedFieldState(nullptr, 1, true);
        ClearComputedFieldState(nullptr);
    }

    void iconsArePaintedAtTwiceTheResolution()
    {
        for (const QIcon &icon : { HintIcon(), QuestionHintIcon() }) {
            const QImage image = icon.pixmap(QSize(40, 40)).toImage();
            QCOMPARE(image.size(), QSize(40, 40));
            int ink = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    ink += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
            QVERIFY(ink > 40);
            QVERIFY(ink < 40 * 40 / 2);
        }
        // Shared: the same icon every time.
        QCOMPARE(HintIcon().cacheKey(), HintIcon().cacheKey());
    }
};

QTEST_MAIN(FieldMarksTest)
#include "field_marks_test.moc"
