// A text layer whose font gave its glyphs no characters reads as the upper
// half of a Latin code page; a statement's, a Latin document's and a page
// with a few bullets do not.
#include "workers/pagegleam/text_codes.h"

#include <QtTest>

class TextCodesTest : public QObject
{
    Q_OBJECT
private slots:
    void Unmapped_data();
    void Unmapped();
    void PagesAddUp();
};

void TextCodesTest::Unmapped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("unmapped");
    QTest::addColumn<QString>("shown");
    const QString stray = QString::fromUtf8("€ • ‚ ƒ „ … † ‡ ˆ ‰ Š ‹ Œ Ž ¡ ¢ £ ¤ ¥ ¦ § ¨ © ª « ¬ ® ¯ ° ±");
    QTest::newRow("codes of a font without its map") << stray + " 1 873,923.23 790,766.07" << true
                                                     << QString::fromUtf8("€•‚ƒ");
    QTest::newRow("control codes only") << QString(24, QChar(0x85)) << true << QString();
    QTest::newRow("eighteen codes") << stray.left(37) << false << QString::fromUtf8("€•‚ƒ");
    QTest::newRow("one ideograph among them") << stray + QString::fromUtf8("资") << false
                                              << QString::fromUtf8("€•‚ƒ");
    QTest::newRow("a Latin page's letters") << QString::fromUtf8("Bilan de la société à responsabilité limitée, exercice clos. ").repeated(2) + stray
                                            << false << QString::fromUtf8("éà€•");
    QTest::newRow("a statement's quotes and dashes")
        << QString::fromUtf8("投资收益（损失以“－”号填列）……——‘’·× ").repeated(12) << false << QString();
}

void TextCodesTest::Unmapped()
{
    QFETCH(QString, text);
    QFETCH(bool, unmapped);
    QFETCH(QString, shown);
    TextCodes codes;
    codes.Add(text);
    QCOMPARE(codes.Unmapped(), unmapped);
    QCOMPARE(codes.Shown(), shown);
}

// A document is judged over its pages: an ideograph on any page keeps it.
void TextCodesTest::PagesAddUp()
{
    const QString stray = QString::fromUtf8("€ • ‚ ƒ „ … † ‡ ˆ ‰ Š ‹ Œ Ž ¡ ¢ £ ¤ ¥ ¦ § ¨ © ª « ¬ ® ¯ ° ±");
    TextCodes first;
    first.Add(stray.left(24));
    TextCodes second;
    second.Add(stray.mid(24));
    TextCodes document;
    document.Add(first);
    QVERIFY(!document.Unmapped());
    document.Add(second);
    QVERIFY(document.Unmapped());
    QCOMPARE(document.Shown(), QString::fromUtf8("€•‚ƒ"));
    TextCodes third;
    third.Add(QString::fromUtf8("货币资金"));
    document.Add(third);
    QVERIFY(!document.Unmapped());
}

QTEST_GUILESS_MAIN(TextCodesTest)
#include "text_codes_test.moc"
