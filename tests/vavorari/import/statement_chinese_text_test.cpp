// A bilingual statement's names, headings and company line as their Chinese
// words, and the note marks audited reports set beside the names.
#include "vavorari/import/statement_chinese_text.h"

#include <QtTest>

// Checks how bilingual statement text is cut down to its Chinese, at four levels: a single string,
// the test for text that is English alone, a whole workbook sheet, and a printed box with its
// parts. Two tests run over tables of named rows, the others build their input in place. Beside
// the expected words, the string tests hold one rule throughout: text already cut must come out
// the same when it is cut again. The tests share no state, so they can run in any order.
class StatementChineseTextTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with the slot of the same name ending in _data and runs it once per
    // row. Rename both together, or the test loses its rows.
    void ChineseWords_data();
    void ChineseWords();
    void EnglishWordsAlone_data();
    void EnglishWordsAlone();
    void SheetOfChineseWords();
    void PrintedPieceKeepsItsPlace();
    void ReadingTwiceChangesNothing();
};

void StatementChineseTextTest::ChineseWords_data()
{
    // QFETCH looks columns up by these names, and each row streams its values in this order: the
    // text as printed, then the text expected.
    QTest::addColumn<QString>("printed");
    QTest::addColumn<QString>("chinese");
    QTest::newRow("translation beside") << "货币资金 Cash and cash equivalents" << "货币资金";
    QTest::newRow("after a line break") << "货币资金\nCash and cash equivalents" << "货币资金";
    QTest::newRow("before") << "Cash and cash equivalents 货币资金" << "货币资金";
    QTest::newRow("a hyphen in the English") << "短期借款 Short-term borrowings" << "短期借款";
    QTest::newRow("joined without space") << "非流动资产合计Totalnon-currentassets" << "非流动资产合计";
    // Brackets go or stay with the language inside them: the Chinese pair is part of the name, the
    // English pair leaves with the translation.
    QTest::newRow("English remark in brackets") << "实收资本（或股本）Paid-in capital (or share capital)"
                                               << "实收资本（或股本）";
    QTest::newRow("English quotes and signs") << "投资收益（损失以“－”号填列） Investment income (losses are listed with \"-\")"
                                             << "投资收益（损失以“－”号填列）";
    // Both halves carry a number here. The English "1." leaves with its words, while the "1."
    // joined to the Chinese stays.
    QTest::newRow("item number kept") << "1. Net profit from continuing operations 1.持续经营净利润"
                                      << "1.持续经营净利润";
    QTest::newRow("roman number of the English") << "I. Revenue 一、营业收入" << "一、营业收入";
    // The roman number goes even with no English word behind it, since 一、 already numbers the
    // line.
    QTest::newRow("roman number left alone") << "I.一、营业收入" << "一、营业收入";
    QTest::newRow("colon of the English label") << "编制单位：Prepared by：福建闽海智造科技股份有限公司"
                                               << "编制单位：福建闽海智造科技股份有限公司";
    // The only colon stands after the English label, so it has to pass to the Chinese label;
    // dropping it with the English would run label and company together.
    QTest::newRow("label over its English") << "编制单位\nPrepared by：福建闽海智造科技股份有限公司"
                                           << "编制单位：福建闽海智造科技股份有限公司";
    QTest::newRow("English label first") << "Prepared by 编制单位：福建闽海智造科技股份有限公司"
                                        << "编制单位：福建闽海智造科技股份有限公司";
    QTest::newRow("company's English name") << "福建闽海智造科技股份有限公司 Fujian Minhai Smart Manufacturing Co., Ltd."
                                           << "福建闽海智造科技股份有限公司";
    // English is not dropped just for standing beside Chinese: here it is the field's value, with
    // no Chinese name to take its place. The double space before the date stays too.
    QTest::newRow("an English company's own name")
        << "编制单位：Hengyuan Precision Co., Ltd.  2023年12月31日" << "编制单位：Hengyuan Precision Co., Ltd.  2023年12月31日";
    QTest::newRow("an English company after its English label")
        << "编制单位：Prepared by：Hengyuan Precision Co., Ltd." << "编制单位：Hengyuan Precision Co., Ltd.";
    QTest::newRow("a field's label over its English") << "单位 Unit：元" << "单位：元";
    QTest::newRow("heading beside") << "期末余额 Closing balance" << "期末余额";
    QTest::newRow("heading before") << "Closing balance 期末余额" << "期末余额";
    // Capitals joined to the Chinese belong to the name, unlike the separate word Cash in the row
    // "mark and translation".
    QTest::newRow("a name's own capitals") << "TCL科技集团股份有限公司" << "TCL科技集团股份有限公司";
    QTest::newRow("※ before") << "※货币资金" << "货币资金";
    QTest::newRow("* before") << "*应收账款" << "应收账款";
    QTest::newRow("▲ before") << "▲存货" << "存货";
    QTest::newRow("※ after") << "货币资金※" << "货币资金";
    QTest::newRow("注1： before") << "注1：货币资金" << "货币资金";
    // A bracket holding 五、30 is a note reference and goes from either end. A bracket holding just
    // a number, （一） or (1), numbers the line and stays, as two rows further down expect.
    QTest::newRow("(五、30) before") << "(五、30)营业收入" << "营业收入";
    QTest::newRow("(五、30) after") << "营业收入(五、30)" << "营业收入";
    QTest::newRow("（注1） after") << "应收账款（注1）" << "应收账款";
    QTest::newRow("mark and translation") << "※货币资金 Cash" << "货币资金";
    QTest::newRow("(一) numbers a line") << "（一）按经营持续性分类" << "（一）按经营持续性分类";
    QTest::newRow("(1) numbers a line") << "(1)应收票据" << "(1)应收票据";
    QTest::newRow("a word in an amount column") << "见附注五" << "见附注五";
    QTest::newRow("a unit after an amount") << "3,562,480.25元" << "3,562,480.25元";
    QTest::newRow("no Chinese") << "Cash and cash equivalents" << "Cash and cash equivalents";
    // A print's piece holding the name, its translation and its amounts.
    QTest::newRow("a figure after the translation") << "货币资金 Cash and cash equivalents 12,580,000.00"
                                                    << "货币资金 12,580,000.00";
    QTest::newRow("two figures after it") << "应收账款 Accounts receivable 3,260,417.50 (1,204.00)"
                                          << "应收账款 3,260,417.50 (1,204.00)";
    // The hyphens within Held-for-trading go with the words, but the dash standing alone at the
    // end is the line's nil amount and must survive.
    QTest::newRow("a nil after it") << "交易性金融资产 Held-for-trading financial assets -" << "交易性金融资产 -";
    QTest::newRow("a figure glued to the translation") << "存货Inventories 12.50" << "存货 12.50";
    QTest::newRow("a label's English between colons") << "其中：Including：利息费用" << "其中：利息费用";
    QTest::newRow("an English label glued to a translation") << "CashPrepared by 货币资金" << "货币资金";
    // The English goes without leaving a space, so the two Chinese names meet directly.
    QTest::newRow("glued on both sides") << "流动资产合计Total current assets流动负债" << "流动资产合计流动负债";
    // English first: the figure after the translation is the line's still,
    // and an amount glued to the Chinese is set apart from the name.
    QTest::newRow("a figure between the translation and the name")
        << "Cash and cash equivalents 12,580,000.00 货币资金" << "12,580,000.00 货币资金";
    // The result has a space the input lacks: without it the amount's last digits would run into
    // the name.
    QTest::newRow("an amount glued to the name after the translation")
        << "Accounts receivable12,580,000.00应收账款" << "12,580,000.00 应收账款";
    // The translation's note references, the Chinese's 注1.
    QTest::newRow("a note reference in English") << "货币资金 Note 5 12,580,000.00" << "货币资金 12,580,000.00";
    // The reference's own number, 5.1, goes with the word Note; the amount after it stays.
    QTest::newRow("a note reference glued to the name") << "货币资金Note 5.1 12,580,000.00" << "货币资金 12,580,000.00";
    QTest::newRow("a note reference in brackets") << "货币资金 (Note V.3) 12,580,000.00" << "货币资金 12,580,000.00";
    QTest::newRow("a note word in a name stays") << "应收票据 Notes receivable" << "应收票据";
}

void StatementChineseTextTest::ChineseWords()
{
    QFETCH(QString, printed);
    QFETCH(QString, chinese);
    // A failed QCOMPARE returns from the function, so the second reading is checked just for rows
    // whose first reading matched.
    QCOMPARE(StatementChineseText(printed), chinese);
    // Read again, the Chinese is what it is.
    QCOMPARE(StatementChineseText(chinese), chinese);
}

void StatementChineseTextTest::EnglishWordsAlone_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("english");
    QTest::newRow("a translation") << "Cash and cash equivalents" << true;
    QTest::newRow("a hyphen") << "Held-for-sale assets" << true;
    QTest::newRow("a heading") << "Items" << true;
    QTest::newRow("capitals") << "TOTAL ASSETS" << true;
    // A lone word in capitals may be a company's name, so it does not count as English, though the
    // two words of TOTAL ASSETS do.
    QTest::newRow("one capitalised word") << "TCL" << false;
    QTest::newRow("a currency and an amount") << "RMB 18,000.00" << false;
    QTest::newRow("a numbered line") << "1. Net profit" << false;
    QTest::newRow("Chinese") << "货币资金" << false;
    // Hyphens are accepted within words, but a dash with no letters is a nil amount.
    QTest::newRow("a dash") << "-" << false;
}

void StatementChineseTextTest::EnglishWordsAlone()
{
    QFETCH(QString, text);
    QFETCH(bool, english);
    QCOMPARE(IsEnglishWords(text), english);
}

// An English column (项目 | Items | 期末余额) holds no line of the sheet's:
// its words go; amounts, and the Chinese of every other cell, stay.
void StatementChineseTextTest::SheetOfChineseWords()
{
    WorkbookSheet sheet(QStringLiteral("资产负债表"), 3, 3);
    // Writes a text cell into the sheet, which is captured by reference. Cells never set, such as
    // row 2's first, stay as the sheet made them.
    const auto text = [&sheet](int row, int column, const QString &value) {
        WorkbookCell cell;
        cell.type = WorkbookCell::Text;
        cell.text = value;
        sheet.SetCell(row, column, cell);
    };
    text(0, 0, QStringLiteral("项目"));
    text(0, 1, QStringLiteral("Items"));
    text(0, 2, QStringLiteral("期末余额 Closing balance"));
    text(1, 0, QStringLiteral("货币资金"));
    text(1, 1, QStringLiteral("Cash and cash equivalents"));
    WorkbookCell number;
    number.type = WorkbookCell::Number;
    number.number = 1000.5;
    sheet.SetCell(1, 2, number);
    text(2, 1, QStringLiteral("RMB 18,000.00"));
    const WorkbookSheet chinese = ChineseStatementSheet(sheet);
    QCOMPARE(chinese.Name(), sheet.Name());
    // Type 0 is expected where a cell held nothing but English: the cell is emptied, and the
    // columns after it do not move up.
    QCOMPARE(chinese.CellType(0, 1), 0);
    QCOMPARE(chinese.CellType(1, 1), 0);
    QCOMPARE(chinese.CellText(0, 2), QStringLiteral("期末余额"));
    QCOMPARE(chinese.CellText(1, 0), QStringLiteral("货币资金"));
    QCOMPARE(chinese.CellNumber(1, 2), 1000.5);
    QCOMPARE(chinese.CellText(2, 1), QStringLiteral("RMB 18,000.00"));  // an amount no reader takes is named, not dropped
}

// A print's piece and its runs lose their English but keep where they
// stand on the page: a centred heading's centre is its column's.
void StatementChineseTextTest::PrintedPieceKeepsItsPlace()
{
    TextBox box;
    box.text = QStringLiteral("期末余额 Closing balance");
    box.left = 100;
    box.right = 180;
    // Copied before box.parts is filled, so the part has the box's edges and no parts of its own.
    TextBox part = box;
    part.text = QStringLiteral("货币资金 Cash");
    box.parts = {part};
    ChineseTextBox(&box);
    QCOMPARE(box.text, QStringLiteral("期末余额"));
    // The centre stays at (100 + 180) / 2 = 140. Narrowing the box to the shorter text would shift
    // it and could place the heading over another column.
    QCOMPARE(box.left, 100.0);
    QCOMPARE(box.right, 180.0);
    QCOMPARE(box.parts.first().text, QStringLiteral("货币资金"));
}

// Text glued as pieces of a print or a cell run together: its Chinese,
// read again, is what it is. Every string of a fixed walk over such pieces.
void StatementChineseTextTest::ReadingTwiceChangesNothing()
{
    const QStringList pieces = {"货币资金", "其中", "：", ":", " ", "Cash", "and", "Total", "TCL", "1.", "(1)", "（",
                                "）", "(", ")", "12.50", "-", "Prepared by", "编制单位", "I.", "一、", "利息费用",
                                "\n", "A", "Co., Ltd.", "’", "“", "1"};
    // A fixed seed gives the same strings on each run, so a failure can be repeated. Adding or
    // reordering pieces changes the strings that follow.
    quint32 seed = 1;
    for (int n = 0; n < 50000; ++n) {
        QString text;
        // Gives 2 to 6 pieces, taken from the seed the previous string left; the first string has
        // 2 + 1 % 5 = 3.
        const int length = 2 + int(seed % 5);
        for (int i = 0; i < length; ++i) {
            // Unsigned arithmetic wraps at 32 bits, which the generator relies on; a signed type
            // would overflow.
            seed = seed * 1103515245u + 12345u;
            // The low bits of such a generator repeat quickly, so they are shifted out before the
            // remainder picks a piece.
            text += pieces.at(int((seed >> 8) % quint32(pieces.size())));
        }
        const QString once = StatementChineseText(text);
        // The message shows the glued input and its first reading, as the walk's strings have no
        // row name to tell them by.
        QVERIFY2(StatementChineseText(once) == once, qPrintable(text + QStringLiteral(" -> ") + once));
    }
}

// Supplies a main without a GUI application. The moc file included after it is needed because the
// Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(StatementChineseTextTest)
#include "statement_chinese_text_test.moc"
