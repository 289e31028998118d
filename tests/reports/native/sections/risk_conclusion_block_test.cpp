/*
 * Checks how a joined conclusion text becomes edits for one block of template pages. The builder
 * splits the text at the separator, takes the last paragraph as the suggestion, picks one page by
 * risk level and paragraph count, deletes the rest of the block and adds copies when the body does
 * not fit. The tests work on the returned edits alone and write no file. They fix the page choice,
 * the limits at which layout or font size changes, the order of the copies and the refusals.
 */
#include "reports/native/sections/risk_conclusion_block.h"

#include <QtTest>

namespace {

// Joins with the builder's own separator, so the texts split back into the same paragraphs.
QString Join(const QStringList &paragraphs)
{
    return paragraphs.join(kConclusionParagraphSeparator);
}

// Paragraph i repeats the character 0x6BB5 + i, so each one differs from the others and a swapped
// or lost paragraph shows up in a comparison.
QStringList Paragraphs(int count, int length = 10)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QString(length, QChar(0x6BB5 + i));
    return list;
}

// The pages from, ..., to without except: the list a block must delete when it keeps one page.
// Range(23, 31, 27) gives eight pages in ascending order, and QCOMPARE checks that order too.
QVector<int> Range(int from, int to, int except)
{
    QVector<int> pages;
    for (int page = from; page <= to; ++page) {
        if (page != except)
            pages << page;
    }
    return pages;
}

}   // namespace

class RiskConclusionBlockTest : public QObject
{
    Q_OBJECT
private slots:
    void separatorIsTheTextEnginesJoin()
    {
        // The split depends on an exact match, so even one blank more or less in the separator
        // would turn a whole conclusion into one paragraph.
        QCOMPARE(kConclusionParagraphSeparator.size(), 54);
        QCOMPARE(SplitConclusionParagraphs(QStringLiteral("甲") + kConclusionParagraphSeparator + QStringLiteral("乙")),
                 QStringList({QStringLiteral("甲"), QStringLiteral("乙")}));
        const QString leading = kConclusionParagraphSeparator + QStringLiteral("乙");
        // A text that begins with the separator is one paragraph, unchanged.
        QCOMPARE(SplitConclusionParagraphs(leading), QStringList {leading});
    }

    void chooses_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("paragraphs");
        QTest::addColumn<int>("page");
        // Level 0, or a single paragraph, keeps the base page. Otherwise level 1 takes base +
        // paragraphs - 1, as in 23 + 5 - 1 = 27, and level 2 lies four pages further, as in 5 + 2
        // - 1 + 4 = 10. The asset block at 65 has one extra page near its start, which moves its
        // results up by one: 65 + 1 + 4 - 1 + 4 = 73.
        QTest::newRow("level 0 empty") << 0 << 5 << 0 << 5;
        QTest::newRow("level 2 two paragraphs") << 2 << 5 << 2 << 10;
        QTest::newRow("level 1 assets two paragraphs") << 1 << 65 << 2 << 67;
        QTest::newRow("level 1 five paragraphs") << 1 << 23 << 5 << 27;
        QTest::newRow("level 2 one paragraph is single text") << 2 << 92 << 1 << 92;
        QTest::newRow("level 2 assets four") << 2 << 65 << 4 << 73;
    }
    void chooses()
    {
        QFETCH(int, level);
        QFETCH(int, base);
        QFETCH(int, paragraphs);
        QFETCH(int, page);
        NativeTemplateEdits deck;
        QString error;
        QVERIFY(BuildRiskConclusionBlock(Join(Paragraphs(paragraphs)), level, base, deck, error));
        QCOMPARE(deck.texts.size(), 1);
        QCOMPARE(deck.texts.at(0).page, page);
        QVERIFY(deck.texts.at(0).strict);
        // The block at 65 has ten pages and the others nine; all but the chosen page must be
        // deleted.
        QCOMPARE(deck.deletedPages, Range(base, base + (base == 65 ? 9 : 8), page));
        QVERIFY(deck.continuations.isEmpty());
        const auto &keys = deck.texts.at(0).replacements;
        if (page == base) {
            QVERIFY(keys.contains(QStringLiteral("健康")));
            QCOMPARE(keys.size(), 2);
        } else {
            // The level 1 pages carry the label 中风险, which has to be replaced; for level 2 no such
            // key is sent. Five paragraphs at level 1 thus give four body keys, the suggestion and
            // the label, six in all.
            QCOMPARE(keys.contains(QStringLiteral("中风险")), level == 1);
            QCOMPARE(keys.size(), paragraphs + (level == 1 ? 1 : 0));
            QCOMPARE(keys.value(QStringLiteral("suggest")).text, Paragraphs(paragraphs).last() + QStringLiteral("。"));
        }
    }

    void singleTexts()
    {
        NativeTemplateEdits deck;
        QString error;
        // Level 0 accepts an empty text, and the closing full stop is then all that remains of the
        // suggestion.
        QVERIFY(BuildRiskConclusionBlock(QString(), 0, 5, deck, error));
        QCOMPARE(deck.texts.at(0).replacements.value(QStringLiteral("suggest")).text, QStringLiteral("。"));
        QCOMPARE(deck.texts.at(0).replacements.value(QStringLiteral("健康")).text, QStringLiteral("无风险"));

        // Asset conclusions over 250 characters take the long variant with line breaks.
        NativeTemplateEdits longText;
        // 200 + 51 = 251 characters, one over the limit, so page 66 is used and the paragraphs
        // stay on separate lines.
        QVERIFY(BuildRiskConclusionBlock(Join({QString(200, QChar(0x7532)), QString(51, QChar(0x4E59))}), 0, 65,
                                         longText, error));
        QCOMPARE(longText.texts.at(0).page, 66);
        QCOMPARE(longText.texts.at(0).replacements.value(QStringLiteral("suggest")).text,
                 QString(200, QChar(0x7532)) + QLatin1Char('\n') + QString(51, QChar(0x4E59)) + QStringLiteral("。"));
        NativeTemplateEdits exact;
        // 200 + 50 = 250 still fits page 65, where the paragraphs are run together. The 54
        // characters of the separator are not counted, or this text would be over the limit as
        // well.
        QVERIFY(BuildRiskConclusionBlock(Join({QString(200, QChar(0x7532)), QString(50, QChar(0x4E59))}), 0, 65,
                                         exact, error));
        QCOMPARE(exact.texts.at(0).page, 65);
        QCOMPARE(exact.texts.at(0).replacements.value(QStringLiteral("suggest")).text,
                 QString(200, QChar(0x7532)) + QString(50, QChar(0x4E59)) + QStringLiteral("。"));
        QCOMPARE(exact.texts.at(0).replacements.value(QStringLiteral("健康")).text, QStringLiteral("无风险"));
    }

    void largeSuggestion()
    {
        // Both sides of the limit: at 150 characters the sizes stay 0, at 151 the body and the
        // suggestion each get a size of their own.
        for (const int length : {150, 151}) {
            NativeTemplateEdits deck;
            QString error;
            QVERIFY(BuildRiskConclusionBlock(Join({QStringLiteral("正文"), QString(length, QChar(0x5EFA))}), 1, 36,
                                             deck, error));
            const auto &keys = deck.texts.at(0).replacements;
            QCOMPARE(keys.value(QStringLiteral("1")).fontSize, length > 150 ? 1200 : 0);
            QCOMPARE(keys.value(QStringLiteral("suggest")).fontSize, length > 150 ? 1100 : 0);
            QCOMPARE(keys.value(QStringLiteral("中风险")).text, QStringLiteral("低风险"));
        }
        NativeTemplateEdits three;
        QString error;
        // The same long suggestion with two body paragraphs keeps size 0; the reduction belongs to
        // the page with a single body paragraph.
        QVERIFY(BuildRiskConclusionBlock(Join({QStringLiteral("一"), QStringLiteral("二"), QString(151, QChar(0x5EFA))}),
                                         1, 36, three, error));
        QCOMPARE(three.texts.at(0).replacements.value(QStringLiteral("suggest")).fontSize, 0);
    }

    void continuations()
    {
        // Ten paragraphs at level 1: 4 + 4 + 1 body paragraphs, each page with the suggestion.
        const QStringList paragraphs = Paragraphs(10);
        NativeTemplateEdits deck;
        QString error;
        QVERIFY(BuildRiskConclusionBlock(Join(paragraphs), 1, 23, deck, error));
        QCOMPARE(deck.texts.size(), 1);
        QCOMPARE(deck.texts.at(0).page, 27);
        // Page 24 is among the deleted pages and still serves as the source of the second copy
        // below, so deleting a page must not make it unavailable for copying.
        QCOMPARE(deck.deletedPages, Range(23, 31, 27));
        QCOMPARE(deck.continuations.size(), 2);
        QCOMPARE(deck.continuations.at(0).sourcePage, 27);
        QCOMPARE(deck.continuations.at(0).anchorPage, 27);
        QCOMPARE(deck.continuations.at(0).replacements.value(QStringLiteral("1")).text, paragraphs.at(4));
        // The source fits the number of body paragraphs on the copy: four use page 27 again, while
        // the one left over uses page 24.
        QCOMPARE(deck.continuations.at(1).sourcePage, 24);
        QCOMPARE(deck.continuations.at(1).replacements.value(QStringLiteral("1")).text, paragraphs.at(8));
        QCOMPARE(deck.continuations.at(1).replacements.value(QStringLiteral("suggest")).text,
                 paragraphs.last() + QStringLiteral("。"));
        // The copy starts from the template page as it was, not from the filled one, so its own
        // replacements still find their keys.
        QVERIFY(!deck.continuations.at(1).copyEditedSource);

        NativeTemplateEdits six;
        // Five body paragraphs at level 2: four on page 60, the fifth on a copy of page 57. The
        // anchor stays at 60, which puts the copy behind the page it continues.
        QVERIFY(BuildRiskConclusionBlock(Join(Paragraphs(6)), 2, 52, six, error));
        QCOMPARE(six.texts.at(0).page, 60);
        QCOMPARE(six.continuations.size(), 1);
        QCOMPARE(six.continuations.at(0).sourcePage, 57);
        QCOMPARE(six.continuations.at(0).anchorPage, 60);
    }

    void refuses_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // Level 1 needs a text, while level 0 takes an empty one. The other rows lie just outside
        // the levels 0 to 2, or name a page at which no block begins.
        QTest::newRow("level 1 without text") << 1 << 5 << QString() << "税务风险结论缺失";
        QTest::newRow("level 3") << 3 << 5 << "甲" << "税务风险结论模板或等级无效";
        QTest::newRow("negative level") << -1 << 5 << "甲" << "税务风险结论模板或等级无效";
        QTest::newRow("base page 6") << 0 << 6 << "甲" << "税务风险结论模板或等级无效";
    }
    void refuses()
    {
        QFETCH(int, level);
        QFETCH(int, base);
        QFETCH(QString, text);
        QFETCH(QString, message);
        NativeTemplateEdits deck;
        QString error;
        QVERIFY(!BuildRiskConclusionBlock(text, level, base, deck, error));
        QCOMPARE(error, message);
        // A refusal must leave the edits untouched, so that the caller never holds half a block.
        QVERIFY(deck.texts.isEmpty() && deck.deletedPages.isEmpty() && deck.continuations.isEmpty());
    }
};

QTEST_APPLESS_MAIN(RiskConclusionBlockTest)
#include "risk_conclusion_block_test.moc"
