/*
 * Builds whole tax decks from statements made in code, writes them as presentations and reads back
 * both the package entries and the page texts. initTestCase generates the templates once and
 * installs the builders; each test then goes from statements or paragraphs to NativeTemplateEdits,
 * to a file in its own folder, to pages. The edits also serve as the expectation: the pages and
 * pictures they ask for are counted and compared with what the file holds. The tests cover full
 * statements in five styles, overflow onto copied pages and sections with nothing to show.
 */
#include "reports/native/sections/native_deck_install.h"

#include "tests/reports/native/sections/deck_statements.h"

#include "reports/native/sections/risk_conclusion_block.h"
#include "reports/orchestration/native_tax_presentation.h"
#include "tests/reports/pptx/package_reader.h"
#include "tests/support/outside_program.h"
#include "textengine/taxrisk/tax_risk_texts.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Indexes 1, 1, 2, 0 repeat the arguments the tests give to EvaluateTaxHealth. A change here has
// to be made there too, or the score and the deck would describe different choices.
NativePresentationOptions Options(int style)
{
    NativePresentationOptions options;
    options.industryIndex = 1;
    options.taxpayerTypeIndex = 1;
    options.enterpriseSizeIndex = 2;
    options.regionIndex = 0;
    options.styleIndex = style;
    return options;
}

// The page count the written deck must have: 106 template pages less the distinct deleted ones
// plus one for each copy. Going through a set keeps a page that two builders both delete from
// being subtracted twice.
int ExpectedPages(const NativeTemplateEdits &edits)
{
    QSet<int> deleted;
    for (const int page : edits.deletedPages)
        deleted.insert(page);
    return 106 - deleted.size() + edits.continuations.size();
}

// A continuation page carries its own picture list, so a count of edits.pictures alone would miss
// the charts placed on copies.
int PictureCount(const NativeTemplateEdits &edits)
{
    int count = edits.pictures.size();
    for (const NativeContinuationPage &page : edits.continuations)
        count += page.pictures.size();
    return count;
}

}   // namespace

class NativeDeckInstallTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Only the path is set here; the generator below fills the folder, and the tests read
        // their templates from it.
        m_templates = m_dir.filePath(QStringLiteral("templates"));
        QByteArray out;
        QString error;
        QProcess generator;
        // The installation's generator: scripted decks first, the native ones second.
        generator.start(PackageReader::Python(),
                        {QStringLiteral(QRX_SOURCE_ROOT "/tools/make_ppt_templates.py"),
                         m_dir.filePath(QStringLiteral("scripted")), m_templates});
        // The exit code means something only once the process has ended, so the wait comes first.
        QVERIFY(WaitForOutsideProgram(generator));
        QVERIFY2(generator.exitCode() == 0, generator.readAllStandardError().constData());
        InstallNativeTaxDeckBuilders();
    }

    void writesEveryStyle_data()
    {
        // The style number is used twice in each row, in the builder's options and in the writer's
        // call. The two must agree, because the edits are made for the pages of one style.
        QTest::addColumn<int>("style");
        QTest::newRow("commercial") << 6;
        QTest::newRow("dark") << 7;
        QTest::newRow("red") << 8;
        QTest::newRow("green") << 9;
        QTest::newRow("white") << 10;
    }
    void writesEveryStyle()
    {
        QFETCH(int, style);
        const FinancialStatementSet statements = DeckStatements();
        TaxRiskScore score;
        QVERIFY(TaxRiskTexts::EvaluateTaxHealth(statements, score, 1, 1, 2, 0));
        NativeTemplateEdits edits;
        QString error;
        QVERIFY2(BuildNativeTaxDeck(statements, score, Options(style), edits, error), qPrintable(error));
        // Every section shows: a picture each, the gauge and the radar.
        QVERIFY2(PictureCount(edits) >= 10, qPrintable(QString::number(PictureCount(edits))));
        const QString work = m_dir.filePath(QStringLiteral("style%1").arg(style));
        QVERIFY(QDir().mkpath(work));
        // A file name outside ASCII, so the writer, the package reader and the page export all
        // have to cope with such a path.
        const QString pptx = QDir(work).filePath(QStringLiteral("税务风险报告.pptx"));
        QVERIFY2(WriteNativePresentation(m_templates, pptx, true, style, edits, error), qPrintable(error));

        const QStringList entries = PackageReader::EntryNames(pptx, &error);
        QVERIFY2(!entries.isEmpty(), qPrintable(error));
        // Ties the edits to the package: each picture asked for must be a numbered media entry of
        // its own, with none lost and none left over. The pattern is anchored at both ends so that
        // the template's own media are not counted.
        QCOMPARE(entries.filter(QRegularExpression(QStringLiteral("^ppt/media/native-report-\\d+\\.png$"))).size(),
                 PictureCount(edits));

        QStringList pages;
        QVERIFY2(PackageReader::ImpressPageTexts(pptx, work, &pages, &error), qPrintable(error));
        QCOMPARE(pages.size(), ExpectedPages(edits));
        const QString all = pages.join(QLatin1Char('\n'));
        // The PDF's text puts blanks between runs of different scripts.
        const QString cover = QString(pages.first()).remove(QRegularExpression(QStringLiteral("\\s")));
        QVERIFY2(cover.contains(QStringLiteral("杭州市青禾<贸易>&\"科技\"有限公司")), qPrintable(cover));
        QVERIFY(cover.contains(QStringLiteral("2024年半年度税务风险评估报告")));  // 1 January to 30 June
        QVERIFY(cover.contains(QStringLiteral("汇报人：***")));
        QVERIFY(!all.contains(QStringLiteral("Lunvaro")));
        // No key of a kept page is left unfilled.
        QVERIFY(!all.contains(QStringLiteral("suggest")));
        QVERIFY(!all.contains(QStringLiteral("comment")));
        // Finds a leftover key standing alone between blanks: 1-1, 12-3 or A4-2. A number such as
        // 2024-1 does not match, since at most two digits may stand between the blank and the
        // hyphen.
        const QRegularExpression key(QStringLiteral("(^|\\s)[A-B]?\\d{1,2}-[1-4](\\s|$)"));
        QVERIFY2(!key.match(all).hasMatch(), qPrintable(key.match(all).captured(0)));
        QVERIFY(all.contains(QString::number(score.overallScore) + QStringLiteral("分")));
        // The statement tables: 营业收入 of both columns and 货币资金 closing.
        QVERIFY(pages.at(pages.size() - 2).contains(QStringLiteral("5,000,000.00")));
        QVERIFY(pages.at(pages.size() - 2).contains(QStringLiteral("4,000,000.00")));
        QVERIFY(pages.last().contains(QStringLiteral("1,300,000.00")));
        // The current accounts in 万元 on their summary page.
        QVERIFY(all.contains(QStringLiteral("35.00万元")));
    }

    void assetContinuations_data()
    {
        QTest::addColumn<double>("inventory");
        // The layout follows the length of the printed amount. In 万元, 400,000 becomes 40.00, five
        // characters, while 123,456,780 becomes 12,345.68, nine characters, which needs the wider
        // table.
        QTest::newRow("normal layout") << 400000.0;
        QTest::newRow("wide layout") << 123456780.0;
    }
    void assetContinuations()
    {
        // Eleven asset accounts: three charts and table parts on copies of the asset page.
        QFETCH(double, inventory);
        FinancialStatementSet statements = DeckStatements();
        // Eight names are added to the asset accounts that DeckStatements already has, enough to
        // overflow the table of a single page.
        for (const char *name : {"递延所得税资产", "长期股权投资", "交易性金融资产", "债权投资", "其他债权投资",
                                 "其他权益工具投资", "衍生金融资产", "应收股利"})
            statements.items << DeckStatementItem(QString::fromUtf8(name), 10000, 20000);
        // The loop takes a reference, as the closing amount has to change in the list itself.
        for (StatementItem &item : statements.items) {
            if (item.name == QStringLiteral("存货"))
                item.closing = inventory;
        }
        TaxRiskScore score;
        QVERIFY(TaxRiskTexts::EvaluateTaxHealth(statements, score, 1, 1, 2, 0));
        NativeTemplateEdits edits;
        QString error;
        QVERIFY2(BuildNativeTaxDeck(statements, score, Options(9), edits, error), qPrintable(error));
        QVERIFY(edits.continuations.size() >= 2);
        // The row's tag keeps the two decks in separate folders.
        const QString work = m_dir.filePath(QStringLiteral("assets%1").arg(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(work));
        const QString pptx = QDir(work).filePath(QStringLiteral("assets.pptx"));
        QVERIFY2(WriteNativePresentation(m_templates, pptx, true, 9, edits, error), qPrintable(error));
        QStringList pages;
        QVERIFY2(PackageReader::ImpressPageTexts(pptx, work, &pages, &error), qPrintable(error));
        QCOMPARE(pages.size(), ExpectedPages(edits));
        // A row of the second table part.
        QVERIFY(pages.join(QString()).remove(QRegularExpression(QStringLiteral("\\s"))).contains(QStringLiteral("衍生金融资产")));
    }

    void conclusionContinuations()
    {
        // Nine body paragraphs: the four-paragraph page, then copies with 5-8 and with 9, in order.
        QStringList paragraphs;
        for (int i = 1; i <= 9; ++i)
            paragraphs << QStringLiteral("第%1段往来款项风险说明").arg(i);
        // The last paragraph of a conclusion is its suggestion and not body text, so it is added
        // after the nine numbered ones.
        paragraphs << QStringLiteral("建议定期核对往来款项");
        NativeTemplateEdits edits;
        QString error;
        // Level 1 on the block that begins at page 23; four body paragraphs select page 27, which
        // is also the source for the first copy.
        QVERIFY(BuildRiskConclusionBlock(paragraphs.join(kConclusionParagraphSeparator), 1, 23, edits, error));
        const QString work = m_dir.filePath(QStringLiteral("continuations"));
        QVERIFY(QDir().mkpath(work));
        const QString pptx = QDir(work).filePath(QStringLiteral("continuations.pptx"));
        QVERIFY2(WriteNativePresentation(m_templates, pptx, true, 6, edits, error), qPrintable(error));
        QStringList pages;
        QVERIFY2(PackageReader::ImpressPageTexts(pptx, work, &pages, &error), qPrintable(error));
        // The block spans the nine pages 23 to 31. One stays, eight go and two copies come in,
        // which leaves 100.
        QCOMPARE(pages.size(), 106 - 8 + 2);
        for (QString &page : pages)
            page.remove(QRegularExpression(QStringLiteral("\\s")));
        // Page 27 is the 23rd page left; its copies follow it.
        const int first = 27 - 4;
        QVERIFY2(pages.at(first).contains(QStringLiteral("第4段")), qPrintable(pages.at(first)));
        QVERIFY(pages.at(first + 1).contains(QStringLiteral("第5段")) && pages.at(first + 1).contains(QStringLiteral("第8段")));
        QVERIFY(pages.at(first + 2).contains(QStringLiteral("第9段")));
        // The suggestion and the risk level are repeated on the kept page and on both copies, so
        // that each can be read alone. The full stop at the end is added by the builder; the input
        // has none.
        for (int k = 0; k < 3; ++k) {
            QVERIFY(pages.at(first + k).contains(QStringLiteral("建议定期核对往来款项。")));
            QVERIFY(pages.at(first + k).contains(QStringLiteral("低风险")));
        }
    }

    void dropsEmptySections()
    {
        FinancialStatementSet statements;
        statements.companyName = QStringLiteral("空白有限公司");
        statements.unit = QStringLiteral("元");
        statements.figures.unit = QStringLiteral("元");
        // A single balance line with no change between opening and closing, and no income figures,
        // gives no section anything to report.
        statements.items << DeckStatementItem(QStringLiteral("货币资金"), 100, 100);
        TaxRiskScore score;
        // The score is set by hand instead of evaluated, so the figure sought on the score page is
        // known.
        score.overallScore = 60;
        NativeTemplateEdits edits;
        QString error;
        QVERIFY2(BuildNativeTaxDeck(statements, score, Options(6), edits, error), qPrintable(error));
        // Every section goes: cover, scores, the six-dimension page and the two tables stay.
        QCOMPARE(ExpectedPages(edits), 5);
        const QString work = m_dir.filePath(QStringLiteral("empty"));
        QVERIFY(QDir().mkpath(work));
        const QString pptx = QDir(work).filePath(QStringLiteral("empty.pptx"));
        QVERIFY2(WriteNativePresentation(m_templates, pptx, true, 6, edits, error), qPrintable(error));
        QStringList pages;
        QVERIFY2(PackageReader::ImpressPageTexts(pptx, work, &pages, &error), qPrintable(error));
        QCOMPARE(pages.size(), 5);
        // With the sections gone, the score page comes directly after the cover, at index 1.
        QVERIFY(pages.at(1).contains(QStringLiteral("60分")));
    }

private:
    // Holds the templates and each written deck, and deletes them when the test object is
    // destroyed.
    QTemporaryDir m_dir;
    QString m_templates;
};

QTEST_MAIN(NativeDeckInstallTest)
#include "native_deck_install_test.moc"
