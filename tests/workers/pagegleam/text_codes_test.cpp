// A text layer whose font gave its glyphs no characters reads as the upper
// half of a Latin code page, as control codes or replacement characters; a
// statement's, a Latin document's and a page with a few bullets do not.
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
    QTest::newRow("half as many ideographs") << stray + QString::fromUtf8("货币资金应收账款预付款项存货合计") << false
                                                  << QString::fromUtf8("€•‚ƒ");
    QTest::newRow("a third as many ideographs") << stray + QString::fromUtf8("货币资金应收账款预付") << true
                                                << QString::fromUtf8("€•‚ƒ");
    QTest::newRow("a few ideographs among many codes") << stray.repeated(4) + QString::fromUtf8("货币资金") << true
                                                       << QString::fromUtf8("€•‚ƒ");
    // A font numbering its glyphs from 1: its codes, and the punctuation and
    // letters of the codes past 31.
    QTest::newRow("glyph numbers as codes")
        << QString::fromLatin1("\x01\x02\x03\x04\x05\r\n\x06\x07\x08\x0e\x0f\x10 !\"#$%&'()*+,-./0 1 2").repeated(3)
        << true << QString();
    QTest::newRow("replacement characters") << QString(30, QChar(0xFFFD)) + QStringLiteral(" 1,901,560.40") << true
                                            << QString();
    QTest::newRow("line and page ends") << QString::fromLatin1("\t\n\x0b\x0c\r").repeated(10) << false << QString();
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
    third.Add(QString::fromUtf8("货币资金应收账款预付款项存货合计"));
    document.Add(third);
    QVERIFY(!document.Unmapped());
}

QTEST_GUILESS_MAIN(TextCodesTest)
#include "text_codes_test.moc"
