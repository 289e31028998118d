#include "vavorari/import/statement_page_layout.h"
#include "tests/vavorari/import/text_box_fixture.h"
#include "vavorari/import/statement_amount_text.h"

#include <QtTest>

Q_DECLARE_METATYPE(QList<TextBox>)
Q_DECLARE_METATYPE(TextBox)

namespace {

// A two-sided balance sheet header on the line 700..710 and one data line.
QList<TextBox> TwoSidedPage()
{
    return {
        Box("编制单位：甲乙有限公司", 20, 740, 140, 750),
        Box("资产", 20, 700, 40, 710),
        Box("行次", 100, 700, 115, 710),
        Box("期末余额", 140, 700, 180, 710),
        Box("年初余额", 200, 700, 240, 710),
        Box("负债和所有者权益", 280, 700, 360, 710),
        Box("行次", 380, 700, 395, 710),
        Box("期末余额", 420, 700, 460, 710),
        Box("年初余额", 480, 700, 520, 710),
        Box("货币资金", 20, 680, 60, 690),
        Box("1", 105, 680, 110, 690),
        Box("1,000.00", 150, 680, 180, 690),
        Box("800.00", 215, 680, 240, 690),
        Box("短期借款", 280, 680, 320, 690),
        Box("31", 385, 680, 392, 690),
        Box("500.00", 430, 680, 460, 690),
        Box("400.00", 490, 680, 520, 690),
    };
}

// The page after the two-sided page, read as its table's next page.
WorkbookSheet PageAfterTwoSided(const QList<TextBox> &next, QString *problem, bool *continued)
{
    StatementHeader carried;
    RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), TwoSidedPage(), nullptr, &carried, continued);
    return RebuildSheetRowsFromTextBoxes(2, QString(), next, problem, &carried, continued);
}

// A one-sided balance sheet's first page: the header, the assets.
QList<TextBox> OneSidedFirstPage()
{
    return {
        Box("资产负债表", 200, 780, 260, 790),
        Box("项目", 20, 700, 40, 710),
        Box("行次", 200, 700, 215, 710),
        Box("期末余额", 260, 700, 300, 710),
        Box("年初余额", 340, 700, 380, 710),
        Box("流动资产：", 20, 680, 70, 690),
        Box("货币资金", 20, 660, 60, 670),
        Box("1", 205, 660, 210, 670),
        Box("1,000.00", 270, 660, 300, 670),
        Box("800.00", 355, 660, 380, 670),
    };
}

// The page after it: the liabilities from the top of the page on.
QList<TextBox> OneSidedNextPage()
{
    return {
        Box("流动负债：", 20, 780, 70, 790),
        Box("短期借款", 20, 760, 60, 770),
        Box("31", 203, 760, 212, 770),
        Box("500.00", 275, 760, 300, 770),
        Box("400.00", 355, 760, 380, 770),
    };
}

// A balance sheet's title and its heading row with a 附注 column.
QList<TextBox> NotedPageHeadings()
{
    return {
        Box("资产负债表", 260, 800, 335, 810),     Box("项目", 146, 773.9, 162.3, 781.6),
        Box("附注", 269.7, 774.1, 286.7, 781.6), Box("期末余额", 341.8, 773.8, 377.5, 781.6),
        Box("上年年末余额", 456, 773.8, 509.7, 781.6),
    };
}

int RowOf(const WorkbookSheet &sheet, const QString &text)
{
    for (int r = 0; r < sheet.LastRow(); ++r) {
        for (int c = 0; c < sheet.LastColumn(); ++c) {
            if (sheet.CellText(r, c) == text)
                return r;
        }
    }
    return -1;
}

// Words spread over left..right on a row, a gap of 1 between them, each as
// wide as its letters.
QList<TextBox> Spread(const QStringList &words, double left, double right, double bottom, double top)
{
    int letters = 0;
    for (const QString &word : words)
        letters += word.size();
    const double letter = (right - left - (words.size() - 1)) / letters;
    QList<TextBox> boxes;
    for (const QString &word : words) {
        boxes << Box(word, left, bottom, left + letter * word.size(), top);
        left += letter * word.size() + 1;
    }
    return boxes;
}

// A scan's text layer as the PDF worker gives it: the words an OCR engine
// placed one by one, close enough to make one segment, its text spaced
// between them and joined as the reader joins it.
TextBox ScannedSegment(const QList<TextBox> &words)
{
    TextBox segment = words.first();
    QStringList texts;
    for (const TextBox &word : words) {
        UniteTextBox(segment, word);
        texts << word.text;
    }
    segment.text = JoinSpacedIdeographs(texts.join(QLatin1Char(' ')));
    segment.parts = words;
    return segment;
}

QStringList Glyphs(const QString &text)
{
    QStringList glyphs;
    for (const QChar c : text)
        glyphs << QString(c);
    return glyphs;
}

// The boxes moved up by.
QList<TextBox> Raised(QList<TextBox> boxes, double by)
{
    for (TextBox &box : boxes) {
        box.bottom += by;
        box.top += by;
    }
    return boxes;
}

} // namespace

class StatementPageLayoutTest : public QObject
{
    Q_OBJECT
private slots:
    void TwoSidedBalanceSheet();
    void SplitPeriodHeadersAndFragments();
    void FragmentsGoToTheirColumnBuckets();
    void OnePeriodColumnIsNoHeader();
    void LineNumberHeaderOnTwoLines();
    void WrappedLabelJoinsItsAmountRow();
    void NameWrappedOverThreeLines_data();
    void NameWrappedOverThreeLines();
    void WrappedNameClosesItsBracket();
    void ClosingBracketBesideTheNextNameClosesTheNameAbove_data();
    void ClosingBracketBesideTheNextNameClosesTheNameAbove();
    void ItemNumberRunStaysInTheLabel();
    void MisreadAmountsStandInTheirColumn_data();
    void MisreadAmountsStandInTheirColumn();
    void MisreadAmountsInPiecesStandWhole_data();
    void MisreadAmountsInPiecesStandWhole();
    void MisreadAmountANameRunsInto_data();
    void MisreadAmountANameRunsInto();
    void NumbersLeftOfTheNextHeading_data();
    void NumbersLeftOfTheNextHeading();
    void HeadingsPrintedCloseAreToldApart_data();
    void HeadingsPrintedCloseAreToldApart();
    void AmountsInPiecesTakeTheirColumns();
    void AnAmountAloneTakesTheColumnThatHoldsIt();
    void AmountsBesideAnEmptyColumn_data();
    void AmountsBesideAnEmptyColumn();
    void LineNumbersOfOneWidthFollowThePagesFigures_data();
    void LineNumbersOfOneWidthFollowThePagesFigures();
    void AnAmountGroupingItsThousandsNumbersNoName();
    void AmountsTypedWithTheirUnit();
    void AmountsAfterTheirCurrencySign();
    void UnreadableAmountsAreNamed_data();
    void UnreadableAmountsAreNamed();
    void TableContinuedOnTheNextPage_data();
    void TableContinuedOnTheNextPage();
    void LaterPageKeepsTheFirstPagesRuns();
    void LinesAboveAHeadingRowAgainGoOn();
    void TwoSidedTableGoesOnWithTheClaimsLine_data();
    void TwoSidedTableGoesOnWithTheClaimsLine();
    void TwoSidedTableGoesOnWithBothTotals_data();
    void TwoSidedTableGoesOnWithBothTotals();
    void AnUntitledTableGoesOnOntoAPageSayingSo_data();
    void AnUntitledTableGoesOnOntoAPageSayingSo();
    void AnUntitledTableGoesOnInItsFormsOrder_data();
    void AnUntitledTableGoesOnInItsFormsOrder();
    void AnUntitledTwoSidedTableGoesOnBySides_data();
    void AnUntitledTwoSidedTableGoesOnBySides();
    void LaterPageAtAScaleOfItsOwn_data();
    void LaterPageAtAScaleOfItsOwn();
    void ShortNamesLineNumbersUnderTheirColumn_data();
    void ShortNamesLineNumbersUnderTheirColumn();
    void OneAmountColumnReadsUnlessThePrintCutIt_data();
    void OneAmountColumnReadsUnlessThePrintCutIt();
    void NoteReferencesStayOffTheNames_data();
    void NoteReferencesStayOffTheNames();
    void WordsInAmountCellsAreTheirCells_data();
    void WordsInAmountCellsAreTheirCells();
    void NumbersUnderNoHeadingAreNoAmounts_data();
    void NumbersUnderNoHeadingAreNoAmounts();
    void AWordAtItsCellsRightEdgeKeepsToItsSide();
    void APeriodLineHeadsNoColumn_data();
    void APeriodLineHeadsNoColumn();
    void StatementsOneBelowTheOther_data();
    void StatementsOneBelowTheOther();
    void ACompanyNameOverATitle_data();
    void ACompanyNameOverATitle();
    void ACashFlowStatementUnderTheIncomeStatementEndsIt_data();
    void ACashFlowStatementUnderTheIncomeStatementEndsIt();
    void ACashFlowStatementBesideTheBalanceSheetTakesItsColumns();
    void AnEquityStatementUnderAnotherEndsIt_data();
    void AnEquityStatementUnderAnotherEndsIt();
    void AHeadingRowUnderLinesGoingOnEndsThem_data();
    void AHeadingRowUnderLinesGoingOnEndsThem();
    void WrappedLinesGoingOnEndAtTheNextTitle_data();
    void WrappedLinesGoingOnEndAtTheNextTitle();
    void LineNumbersAloneGoOnWithNoStatement();
    void LineNumbersOfOneWidthStandWhereTheFirstPageSetThem();
    void LineNumbersBesideNilMarksAtTheAmountsLeft_data();
    void LineNumbersBesideNilMarksAtTheAmountsLeft();
    void ALaterSheetOfItsOwnWidthsGoesOnUnderItsColumns();
    void ALaterPageOfAWiderNameColumnGoesOnUnderItsColumns();
    void AFirstYearsLaterPageAtAScaleOfItsOwn();
    void ALoneLastLinesNumberUnderItsHeading_data();
    void ALoneLastLinesNumberUnderItsHeading();
    void AFirstYearsLoneLineAtAScaleOfItsOwn_data();
    void AFirstYearsLoneLineAtAScaleOfItsOwn();
    void WrappedLastLinesGoOnOntoTheNextPage();
    void APageHeadingAmountColumnsOfItsOwn_data();
    void APageHeadingAmountColumnsOfItsOwn();
    void ALaterPageGoesOnUnderItsRunsOfFigures_data();
    void ALaterPageGoesOnUnderItsRunsOfFigures();
    void LowSeparatorsGoOnWithTheirDigits_data();
    void LowSeparatorsGoOnWithTheirDigits();
    void ALaterPageFittingColumnsTwoWaysIsRefused_data();
    void ALaterPageFittingColumnsTwoWaysIsRefused();
    void StatementTitlesOnAPage_data();
    void StatementTitlesOnAPage();
    void NoteColumnHoldsItsReferences_data();
    void NoteColumnHoldsItsReferences();
    void NoteReferencesUnderNoHeading_data();
    void NoteReferencesUnderNoHeading();
    void FiguresByNamesOfTablesSideBySide_data();
    void FiguresByNamesOfTablesSideBySide();
    void SignsAndBracketsInNamesStayInTheName_data();
    void SignsAndBracketsInNamesStayInTheName();
    void HeadingRowsAsFormsPrintThem_data();
    void HeadingRowsAsFormsPrintThem();
    void HeadingsWiderThanTheirColumns_data();
    void HeadingsWiderThanTheirColumns();
    void TitleBlockOnTheHeadingRow_data();
    void TitleBlockOnTheHeadingRow();
    void AHeadingRowAgainKeepsTheAmountsOnItsRow_data();
    void AHeadingRowAgainKeepsTheAmountsOnItsRow();
    void ABilingualHeadingAgainIsNoLine();
    void AChineseLineOverItsTranslationsFiguresInATallRow_data();
    void AChineseLineOverItsTranslationsFiguresInATallRow();
    void AGroupOverAnEnglishFirstLineStays();
    void AHeadingAgainCutAgainstItsAmountHeadingIsNoName();
    void AGroupUnderAHeadingAgainStays();
    void AHeadingOverRowsAgainIsNoLine_data();
    void AHeadingOverRowsAgainIsNoLine();
    void ABareHeadingRowAgainIsNoLine_data();
    void ABareHeadingRowAgainIsNoLine();
    void TitleBlockOnTheHeadingRowsLine_data();
    void HeadingRunOnOverTheNextOne();
    void TitleBlockOnTheHeadingRowsLine();
    void AStatementWithoutItsHeadingRowIsNotRead_data();
    void AStatementWithoutItsHeadingRowIsNotRead();
    void PiecesJoinAsFarAsTheirPrintSetsThem_data();
    void PiecesJoinAsFarAsTheirPrintSetsThem();
    void AmountsInGlyphRunsJoin_data();
    void AmountsInGlyphRunsJoin();
    void TheLastCentApartEndsItsAmount_data();
    void TheLastCentApartEndsItsAmount();
    void ALineNumberGlyphByGlyphIsOneNumber_data();
    void ALineNumberGlyphByGlyphIsOneNumber();
    void ThousandsSpacedApart_data();
    void ThousandsSpacedApart();
    void FirstDigitsApartOnEveryLine_data();
    void FirstDigitsApartOnEveryLine();
    void AmountsSetApartInPieces_data();
    void AmountsSetApartInPieces();
    void ALineNumberOneIdeographicSpaceBeforeItsAmount_data();
    void ALineNumberOneIdeographicSpaceBeforeItsAmount();
    void NoteNumbersCloseBeforeAmounts();
    void ANoteNumberCloseBeforeItsAmountOnOneLine();
    void SpacedThousandsWhereverTheyEnd_data();
    void SpacedThousandsWhereverTheyEnd();
    void LaterPageKeepsItsLineNumbersOffSpacedAmounts();
    void LaterPageOfSpacedAmountsGoesOnUnderItsColumns();
    void TextAmountsAtTheirCellsLeftEdge_data();
    void TextAmountsAtTheirCellsLeftEdge();
    void ReferencesAtTheirCellsRight_data();
    void ReferencesAtTheirCellsRight();
    void PeriodHeadingsWrappedInTheirCells_data();
    void PeriodHeadingsWrappedInTheirCells();
    void AmountsWrappedInTheirCells_data();
    void AmountsWrappedInTheirCells();
    void NamesWrappedOverTheirCellsLines_data();
    void NamesWrappedOverTheirCellsLines();
    void WrappedCellsEndingTheirNames_data();
    void WrappedCellsEndingTheirNames();
    void WordTablesNamesEndingWhole_data();
    void WordTablesNamesEndingWhole();
    void TwoSidedWordTablesWrapped_data();
    void TwoSidedWordTablesWrapped();
    void GroupNamesUnderALineOfAmounts_data();
    void GroupNamesUnderALineOfAmounts();
    void BothAmountsWrappedInTheirCells();
    void CompanyNamesWrappedInTheirCells_data();
    void CompanyNamesWrappedInTheirCells();
    void NamePrintedOverItsAmount_data();
    void NamePrintedOverItsAmount();
    void APrintsPlacesAreItsRuns_data();
    void APrintsPlacesAreItsRuns();
    void LongNameNearTheNoteHeadingStaysTheName();
    void ATranslationsNumberIsNoAmount_data();
    void ATranslationsNumberIsNoAmount();
    void CellLinesPrintedOverTheNextCellsKeepTheirAmounts();
    void ASectionHeadingUnderALineIsALine_data();
    void ASectionHeadingUnderALineIsALine();
    void AMinusWrappedOverItsDigitsSignsThem_data();
    void AMinusWrappedOverItsDigitsSignsThem();
    void RowsApartAreNoWrappedAmount();
    void PageNumbersAreNoLines_data();
    void PageNumbersAreNoLines();
    void BrowsersMarginsAreNoLines_data();
    void BrowsersMarginsAreNoLines();
    void AmountsOffTheirLineGoOnIt_data();
    void AmountsOffTheirLineGoOnIt();
    void FiguresANameRunsIntoAreItsAmount_data();
    void FiguresANameRunsIntoAreItsAmount();
    void AHyphenOfACutNameSignsNoAmount_data();
    void AHyphenOfACutNameSignsNoAmount();
    void AmountsPrintedCutOffAreRefused_data();
    void AmountsPrintedCutOffAreRefused();
    void AHeadingUnderALinesSeparatorsStaysALine();
    void ACompanyRowPrintedAgainIsNoLine_data();
    void ACompanyRowPrintedAgainIsNoLine();
    void NamesRunFromTheirColumnsEdge_data();
    void NamesRunFromTheirColumnsEdge();
};

void StatementPageLayoutTest::TwoSidedBalanceSheet()
{
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), TwoSidedPage());
    QCOMPARE(sheet.Name(), QStringLiteral("资产负债表-PDF-1"));
    QVERIFY(sheet.LastColumn() >= 8);  // at least the generic layout's column count
    const int header = RowOf(sheet, QStringLiteral("资产"));
    QCOMPARE(header, 1);
    const QStringList heads = {"资产", "行次", "期末余额", "年初余额", "负债和所有者权益", "行次", "期末余额", "年初余额"};
    for (int c = 0; c < 8; ++c)
        QCOMPARE(sheet.CellText(header, c), heads.at(c));
    QCOMPARE(RowOf(sheet, QStringLiteral("编制单位：甲乙有限公司")), 0);  // copied from the generic layout
    const int data = header + 1;
    QCOMPARE(sheet.CellText(data, 0), QStringLiteral("货币资金"));
    QCOMPARE(sheet.CellType(data, 1), 2);
    QCOMPARE(sheet.CellNumber(data, 1), 1.0);
    QCOMPARE(sheet.CellNumber(data, 2), 1000.0);
    QCOMPARE(sheet.CellNumber(data, 3), 800.0);
    QCOMPARE(sheet.CellText(data, 4), QStringLiteral("短期借款"));
    QCOMPARE(sheet.CellNumber(data, 5), 31.0);
    QCOMPARE(sheet.CellNumber(data, 6), 500.0);
    QCOMPARE(sheet.CellNumber(data, 7), 400.0);
}

void StatementPageLayoutTest::SplitPeriodHeadersAndFragments()
{
    // 期末 and 年初 above the header line, 余额 under each below it.
    const QList<TextBox> page = {
        Box("项目", 20, 700, 40, 710),
        Box("期末", 150, 710, 170, 720), Box("余额", 150, 690, 170, 700),
        Box("年初", 210, 710, 230, 720), Box("余额", 210, 690, 230, 700),
        Box("营业收入", 20, 660, 60, 670),
        Box("1", 150, 660, 154, 670), Box(",", 154.5, 660, 156, 670), Box("234", 156.5, 660, 168, 670),
        Box(".", 168.5, 660, 170, 670), Box("56", 170.5, 660, 178, 670),
        Box("99.00", 210, 660, 235, 670),
    };
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(2, QStringLiteral("利润表"), page);
    const int header = RowOf(sheet, QStringLiteral("项目"));
    QVERIFY(header >= 0);
    QCOMPARE(sheet.CellText(header, 1), QStringLiteral("期末余额"));
    QCOMPARE(sheet.CellText(header, 2), QStringLiteral("年初余额"));
    QCOMPARE(RowOf(sheet, QStringLiteral("余额")), -1);
    const int data = RowOf(sheet, QStringLiteral("营业收入"));
    QCOMPARE(sheet.CellNumber(data, 1), 1234.56);
    QCOMPARE(sheet.CellNumber(data, 2), 99.0);

    // One pair alone is not joined, and the page has no header.
    QList<TextBox> single = page;
    single.removeAt(4);
    single.removeAt(3);
    const WorkbookSheet generic = RebuildSheetRowsFromTextBoxes(2, QStringLiteral("利润表"), single);
    QCOMPARE(RowOf(generic, QStringLiteral("期末余额")), -1);
}

void StatementPageLayoutTest::FragmentsGoToTheirColumnBuckets()
{
    QList<TextBox> page = TwoSidedPage();
    page.removeAt(11);
    page << Box("1", 160, 680, 163, 690) << Box(",", 163.5, 680, 165, 690) << Box("000", 165.5, 680, 175, 690)
         << Box(".", 175.5, 680, 177, 690) << Box("00", 177.5, 680, 180, 690);
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QString(), page);
    const int data = RowOf(sheet, QStringLiteral("货币资金"));
    QCOMPARE(sheet.CellType(data, 2), 2);
    QCOMPARE(sheet.CellNumber(data, 2), 1000.0);
}

void StatementPageLayoutTest::OnePeriodColumnIsNoHeader()
{
    const QList<TextBox> page = {Box("项目", 20, 700, 40, 710), Box("本期金额", 150, 700, 190, 710),
                                 Box("营业收入", 20, 680, 60, 690), Box("1,000", 160, 680, 190, 690)};
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QString(), page);
    QCOMPARE(sheet.Name(), QStringLiteral("PDF第1页"));
    QCOMPARE(sheet.LastRow(), 2);
    QCOMPARE(sheet.CellText(0, 0), QStringLiteral("项目"));
    QCOMPARE(sheet.CellText(0, 2), QStringLiteral("本期金额"));  // generic clusters: 40 | 60 | 175 and 190
    QCOMPARE(sheet.CellNumber(1, 2), 1000.0);
}

void StatementPageLayoutTest::LineNumberHeaderOnTwoLines()
{
    QList<TextBox> page = TwoSidedPage();
    page.removeAt(6);
    page.removeAt(2);
    page << Box("行", 100, 705, 108, 713) << Box("次", 100, 697, 108, 705);
    page << Box("行", 380, 705, 388, 713) << Box("次", 380, 697, 388, 705);
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QString(), page);
    const int header = RowOf(sheet, QStringLiteral("资产"));
    QCOMPARE(sheet.CellText(header, 1), QStringLiteral("行次"));
    QCOMPARE(sheet.CellText(header, 5), QStringLiteral("行次"));
    QCOMPARE(RowOf(sheet, QStringLiteral("行")), -1);
    QCOMPARE(RowOf(sheet, QStringLiteral("次")), -1);
    QCOMPARE(sheet.CellNumber(header + 1, 2), 1000.0);
}

void StatementPageLayoutTest::WrappedLabelJoinsItsAmountRow()
{
    QList<TextBox> page = TwoSidedPage();
    page << Box("一年内到期的非流动", 20, 660, 100, 670) << Box("资产", 20, 649, 40, 659)
         << Box("7.00", 160, 655, 180, 665);
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QString(), page);
    const int row = RowOf(sheet, QStringLiteral("一年内到期的非流动资产"));
    QVERIFY(row > 0);
    QCOMPARE(sheet.CellNumber(row, 2), 7.0);
    QCOMPARE(sheet.LastRow(), 6);  // the emptied rows stay as empty rows at the end
    QCOMPARE(sheet.CellType(sheet.LastRow() - 1, 0), 0);
}

void StatementPageLayoutTest::ItemNumberRunStaysInTheLabel()
{
    QList<TextBox> page = TwoSidedPage();
    TextBox segment = Box("1.货币资金", 20, 660, 70, 670);
    segment.parts << Box("1.", 20, 660, 28, 670) << Box("货币资金", 30, 660, 70, 670);
    page << segment << Box("2,000.00", 150, 660, 180, 670);
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QString(), page);
    const int row = RowOf(sheet, QStringLiteral("1.货币资金"));
    QVERIFY(row > 0);
    QCOMPARE(sheet.CellType(row, 0), 1);
    QCOMPARE(sheet.CellNumber(row, 2), 2000.0);
}

// An amount a scan misread a glyph of stands in its column whole, however
// the worker pieced it, for the statement to refuse by its line; its
// letter is no word of the name.
void StatementPageLayoutTest::MisreadAmountsStandInTheirColumn_data()
{
    QTest::addColumn<TextBox>("amount");
    TextBox letterInFirstGroup = Box("57B,589,038.51", 130, 660, 180, 670);
    letterInFirstGroup.parts << Box("57", 130, 660, 137, 670) << Box("B", 137, 660, 141, 670)
                             << Box(",589,038.51", 141, 660, 180, 670);
    QTest::newRow("a letter in the first group, in pieces") << letterInFirstGroup;
    TextBox letterInSecondGroup = Box("9,O56,000.00", 135, 660, 180, 670);
    letterInSecondGroup.parts << Box("9,", 135, 660, 141, 670) << Box("O", 141, 660, 145, 670)
                              << Box("56,000.00", 145, 660, 180, 670);
    QTest::newRow("a letter in a later group, in pieces") << letterInSecondGroup;
    QTest::newRow("one word") << Box("1,l00.00", 150, 660, 180, 670);
}

void StatementPageLayoutTest::MisreadAmountsStandInTheirColumn()
{
    QFETCH(TextBox, amount);
    QList<TextBox> page = TwoSidedPage();
    page << Box("应收账款", 20, 660, 60, 670) << Box("2", 105, 660, 110, 670) << amount
         << Box("700.00", 215, 660, 240, 670);
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QCOMPARE(problem, QString());
    const int row = RowOf(sheet, QStringLiteral("应收账款"));
    QVERIFY(row > 0);
    QCOMPARE(sheet.CellText(row, 2), amount.text);
    QCOMPARE(sheet.CellNumber(row, 3), 700.0);
}

// A scan's amount with a letter read for a digit, however its text layer
// gives it, stands whole in its column (for the statement to refuse naming
// the letter): never the letter as the name's, nor two amounts.
void StatementPageLayoutTest::MisreadAmountsInPiecesStandWhole_data()
{
    QTest::addColumn<QList<TextBox>>("pieces");
    QTest::addColumn<QString>("cell");
    // The worker's runs: 13 then l in one word, the separators apart.
    TextBox run = Box("13l", 146, 680, 157, 690);
    run.parts << Box("13", 146, 680, 155, 690) << Box("l", 155.5, 680, 157, 690);
    QTest::newRow("a letter in the first group's run, separators apart")
        << QList<TextBox>{run, Box(",", 157.5, 679, 159, 688), Box("806", 159.5, 680, 173, 690),
                          Box(".", 173.5, 679, 175, 688), Box("00", 175.5, 680, 184.5, 690)}
        << QStringLiteral("13l,806.00");
    // As a print's glyphs stand in the worker's runs of one word, their
    // side bearings apart (an l's ink is a sliver of its advance).
    TextBox printed = Box("13l", 146, 680, 158.1, 690);
    printed.parts << Box("13", 146, 680, 155, 690) << Box("l", 157, 680, 158.1, 690);
    QTest::newRow("a letter in the first group's run, its glyphs apart")
        << QList<TextBox>{printed, Box(",", 158.5, 679, 160, 688), Box("806", 160.5, 680, 174, 690),
                          Box(".", 174.5, 679, 176, 688), Box("00", 176.5, 680, 185.5, 690)}
        << QStringLiteral("13l,806.00");
    // The line number and the letter one segment, a space apart (an
    // amount wider than its cell set against the 行次 before it).
    TextBox numbered = Box("1 l", 105, 680, 151, 690);
    numbered.parts << Box("1", 105, 680, 110, 690) << Box("l", 150, 680, 151, 690);
    QTest::newRow("a letter for the first group after the line number")
        << QList<TextBox>{numbered, Box(",", 151.5, 679, 153, 688), Box("806.00", 153.5, 680, 180, 690)}
        << QStringLiteral("l,806.00");
    QTest::newRow("a letter for the first group, apart")
        << QList<TextBox>{Box("l", 150, 680, 151, 690), Box(",", 151.5, 679, 153, 688),
                          Box("806.00", 153.5, 680, 180, 690)}
        << QStringLiteral("l,806.00");
    QTest::newRow("a lone letter mid-group, glyph by glyph")
        << QList<TextBox>{Box("1", 150, 680, 154.5, 690),   Box(",", 155, 679, 156.5, 688),
                          Box("0", 157, 680, 161.5, 690),   Box("O", 161.7, 680, 166.2, 690),
                          Box("0", 166.4, 680, 170.9, 690), Box(".", 171.4, 679, 172.9, 688),
                          Box("00", 173.4, 680, 182.4, 690)}
        << QStringLiteral("1,0O0.00");
    QTest::newRow("a letter in the cents")
        << QList<TextBox>{Box("1,000.", 150, 680, 175, 690), Box("S", 175.2, 680, 179.7, 690),
                          Box("0", 179.9, 680, 184.4, 690)}
        << QStringLiteral("1,000.S0");
    QTest::newRow("ungrouped, a letter mid-figure")
        << QList<TextBox>{Box("9O5", 160, 680, 173.5, 690), Box(".", 174, 679, 175.5, 688),
                          Box("60", 176, 680, 185, 690)}
        << QStringLiteral("9O5.60");
}

void StatementPageLayoutTest::MisreadAmountsInPiecesStandWhole()
{
    QFETCH(QList<TextBox>, pieces);
    QFETCH(QString, cell);
    QList<TextBox> page = TwoSidedPage();
    page.removeAt(11);
    // Pieces holding the line number take its place.
    if (pieces.first().left < page.at(10).right)
        page.removeAt(10);
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page + pieces, &problem);
    QCOMPARE(problem, QString());
    const int row = RowOf(sheet, QStringLiteral("货币资金"));
    QVERIFY(row > 0);
    QCOMPARE(sheet.CellText(row, 0), QStringLiteral("货币资金"));
    QCOMPARE(sheet.CellText(row, 2), cell);
    QCOMPARE(sheet.CellNumber(row, 3), 800.0);
}

// A bilingual print's English name cut at its cell's edge runs into the
// amount beside it; a scan misread a glyph of the amount's first group
// (Rec1B6,420.50 for 16,420.50): the amount stands in its column whole, the
// misread glyphs no word of the name; a name's letters before an amount
// read right stay the name's.
void StatementPageLayoutTest::MisreadAmountANameRunsInto_data()
{
    QTest::addColumn<QList<TextBox>>("run");
    QTest::addColumn<QString>("cell");  // the amount column's text
    QTest::addColumn<double>("amount"); // its number, 0 for a misread one
    QTest::newRow("one word") << QList<TextBox>{Box("Rec1B6,420.50", 240, 640, 300, 650)}
                              << QStringLiteral("1B6,420.50") << 0.0;
    TextBox pieces = Box("Rec1B6,420.50", 240, 640, 300, 650);
    pieces.parts << Box("Rec1B", 240, 640, 263, 650) << Box("6,420.50", 263, 640, 300, 650);
    QTest::newRow("one word in the worker's parts") << QList<TextBox>{pieces} << QStringLiteral("1B6,420.50") << 0.0;
    // A scan's text layer: the amount's groups and marks boxes of their own.
    TextBox start = Box("Rec1B6", 240, 640, 268, 650);
    start.parts << Box("Rec", 240, 640, 254, 650) << Box("1", 254, 640, 259, 650) << Box("B", 259, 640, 264, 650)
                << Box("6", 264, 640, 268, 650);
    QTest::newRow("a scan's pieces")
        << QList<TextBox>{start, Box(",", 269, 637, 270, 641), Box("420", 271, 640, 285, 650),
                          Box(".", 286, 638, 287, 641), Box("50", 288, 640, 300, 650)}
        << QStringLiteral("1B6,420.50") << 0.0;
    QTest::newRow("a letter closing the first group, one word")
        << QList<TextBox>{Box("Re6B1,420.50", 240, 640, 300, 650)} << QStringLiteral("6B1,420.50") << 0.0;
    TextBox readRight = Box("Cost1,234.50", 240, 640, 300, 650);
    readRight.parts << Box("Cost", 240, 640, 260, 650) << Box("1,234.50", 260, 640, 300, 650);
    QTest::newRow("a name's letters before an amount read right")
        << QList<TextBox>{readRight} << QString() << 1234.5;
}

void StatementPageLayoutTest::MisreadAmountANameRunsInto()
{
    QFETCH(QList<TextBox>, run);
    QFETCH(QString, cell);
    QFETCH(double, amount);
    QList<TextBox> page = OneSidedFirstPage();
    page << Box("应收账款", 20, 640, 60, 650) << run << Box("700.00", 355, 640, 380, 650);
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QCOMPARE(problem, QString());
    int row = -1;
    for (int r = 0; r < sheet.LastRow(); ++r)
        row = sheet.CellText(r, 0).startsWith(QStringLiteral("应收账款")) ? r : row;
    QVERIFY(row > 0);
    QVERIFY2(!sheet.CellText(row, 0).contains(QLatin1Char('B')), qPrintable(sheet.CellText(row, 0)));
    if (!cell.isEmpty())
        QCOMPARE(sheet.CellText(row, 2), cell);
    else
        QCOMPARE(sheet.CellNumber(row, 2), amount);
    QCOMPARE(sheet.CellNumber(row, 3), 700.0);
}

void StatementPageLayoutTest::NumbersLeftOfTheNextHeading_data()
{
    QTest::addColumn<QList<TextBox>>("page");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("labelColumn");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("cell");
    // A spreadsheet prints a line number typed as text at the left of its
    // cell, left of the centred heading 行次, far past the name.
    QList<TextBox> lineNumber = TwoSidedPage();
    lineNumber << Box("应收账款", 20, 660, 60, 670) << Box("4", 95, 660, 97.5, 670) << Box("2,000.00", 150, 660, 180, 670);
    QTest::newRow("a line number at the left of 行次") << lineNumber << QStringLiteral("应收账款") << 0 << 1 << QStringLiteral("4");
    // A nil mark typed as text stands at the left of the amount column.
    const QList<TextBox> noLineColumn = {
        Box("资产", 20, 700, 40, 710), Box("期末余额", 140, 700, 180, 710), Box("年初余额", 200, 700, 240, 710),
        Box("负债和所有者权益", 280, 700, 360, 710), Box("期末余额", 420, 700, 460, 710),
        Box("年初余额", 480, 700, 520, 710), Box("交易性金融资产", 20, 680, 80, 690), Box("-", 125, 684, 128, 685),
        Box("-", 190, 684, 193, 685), Box("短期借款", 280, 680, 320, 690), Box("500.00", 430, 680, 460, 690),
        Box("400.00", 490, 680, 520, 690)};
    QTest::newRow("a nil mark at the left of 期末余额") << noLineColumn << QStringLiteral("交易性金融资产") << 0 << 1
                                                    << QStringLiteral("-");
    // A Word table: 行次 typed as text at the left of its cell, a long way
    // past the name, though near the claims' label heading, wrapped over
    // two lines and so printed wide.
    QList<TextBox> wrapped = TwoSidedPage();
    wrapped[5] = Box("负债和所有者权益", 280, 700, 343, 710);
    wrapped << Box("（或股东权益）", 289, 690, 334, 699) << Box("应付账款", 280, 660, 312, 670)
            << Box("27", 356, 660, 365, 670) << Box("300.00", 435, 660, 460, 670);
    QTest::newRow("a line number far past the name") << wrapped << QStringLiteral("应付账款") << 4 << 5 << QStringLiteral("27");
    // A long name fills its cell up to the line number typed at the left of
    // the next: the line numbers of the lines above share its left edge.
    QList<TextBox> filled = wrapped;
    filled << Box("预收账款", 280, 650, 312, 660) << Box("28", 356, 650, 365, 660) << Box("100.00", 435, 650, 460, 660)
           << Box("应付职工薪酬及其他长期福利", 280, 640, 353, 650) << Box("29", 356, 640, 365, 650)
           << Box("200.00", 435, 640, 460, 650);
    QTest::newRow("a line number after a name that fills its cell")
        << filled << QStringLiteral("应付职工薪酬及其他长期福利") << 4 << 5 << QStringLiteral("29");
    // Nearer the label's heading than the next one, a number stays with the
    // label it follows.
    QList<TextBox> inLabel = TwoSidedPage();
    inLabel << Box("合计", 20, 660, 40, 670) << Box("1,234.56", 45, 660, 75, 670);
    QTest::newRow("a number beside its name") << inLabel << QStringLiteral("合计1,234.56") << 0 << 0
                                              << QStringLiteral("合计1,234.56");
    // A name printed past its cell runs into the next one's line number:
    // the worker gives its bracket and the number as one run (）17).
    QList<TextBox> runInto = {Box("项目", 20, 700, 40, 708), Box("行次", 130, 700, 141, 708),
                              Box("本期金额", 200, 700, 236, 708), Box("上期金额", 300, 700, 336, 708),
                              Box("减：营业外支出", 32, 680, 80, 686), Box("16", 133.1, 680, 138.3, 686),
                              Box("三、利润总额（亏损总额以", 32.4, 664, 96.5, 670), Box("减：所得税费用", 32, 648, 80, 654),
                              Box("18", 133.1, 648, 138.3, 654)};
    TextBox run = Box("“－”号填列）17", 99.9, 664, 138.3, 670);
    run.parts << Box("“－”号填列", 99.9, 664, 128.7, 670) << Box("）17", 130.6, 664, 138.3, 670);
    runInto << run << Box("13,500.00", 206, 680, 236, 686) << Box("9,800.00", 309, 680, 336, 686)
            << Box("1,260,600.00", 196, 664, 236, 670) << Box("886,100.00", 302, 664, 336, 670)
            << Box("315,150.00", 202, 648, 236, 654) << Box("221,525.00", 302, 648, 336, 654);
    QTest::newRow("a name run into the next cell's line number")
        << runInto << QStringLiteral("三、利润总额（亏损总额以“－”号填列）") << 0 << 1 << QStringLiteral("17");
    // A spreadsheet's print: 行次 at its cell's right edge, the next cell's
    // nil dash typed as text at its left, a space apart, given as one run,
    // or as two pieces that touch; the number is no minus amount.
    QList<TextBox> dashRun = TwoSidedPage();
    TextBox numberAndDash = Box(QStringLiteral("15 －"), 108.5, 660, 121, 670);
    numberAndDash.parts << Box("15", 108.5, 660, 113, 670) << Box("－", 116, 660, 121, 670);
    dashRun << Box("债权投资", 20, 660, 60, 670) << numberAndDash << Box("－", 200, 660, 205, 670);
    QTest::newRow("a line number a space before the next cell's dash")
        << dashRun << QStringLiteral("债权投资") << 0 << 1 << QStringLiteral("15");
    QList<TextBox> dashTouching = TwoSidedPage();
    dashTouching << Box("债权投资", 20, 660, 60, 670) << Box("15", 113, 660, 117.5, 670)
                 << Box("－", 118.3, 660, 123.3, 670) << Box("－", 200, 660, 205, 670);
    QTest::newRow("a line number touching the next cell's dash")
        << dashTouching << QStringLiteral("债权投资") << 0 << 1 << QStringLiteral("15");
    QList<TextBox> emDashRun = TwoSidedPage();
    TextBox numberAndEmDash = Box(QStringLiteral("3—"), 113, 660, 125, 670);
    numberAndEmDash.parts << Box("3", 113, 660, 117.5, 670) << Box("—", 118, 660, 125, 670);
    emDashRun << Box("衍生金融资产", 20, 660, 80, 670) << numberAndEmDash << Box("—", 200, 660, 207, 670);
    QTest::newRow("a line number run into the next cell's dash")
        << emDashRun << QStringLiteral("衍生金融资产") << 0 << 1 << QStringLiteral("3");
}

// A number that ends well left of the heading after a label column is an
// item number of the label only where the name follows it or it stands
// nearer the label's heading; else it belongs to the column it starts.
void StatementPageLayoutTest::NumbersLeftOfTheNextHeading()
{
    QFETCH(QList<TextBox>, page);
    QFETCH(QString, label);
    QFETCH(int, labelColumn);
    QFETCH(int, column);
    QFETCH(QString, cell);
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QCOMPARE(problem, QString());
    const int row = RowOf(sheet, label);
    QVERIFY(row > 0);
    QCOMPARE(sheet.CellText(row, labelColumn), label);
    QCOMPARE(sheet.CellText(row, column), cell);
}

// 年初余额 printed at its column's right edge, a cell's padding before
// 负债和所有者权益 at the next one's left, comes as one box of parts; the
// parts between its white space are the two headings.
void StatementPageLayoutTest::HeadingsPrintedCloseAreToldApart_data()
{
    QTest::addColumn<QList<TextBox>>("headings");  // the liabilities' name heading to their 期末余额
    QTest::addColumn<QString>("names");            // the liabilities' name heading read
    const QString names = QStringLiteral("负债和所有者权益（或股东权益）");
    TextBox both = Box("年初余额 负债和所有者权益（或股东权益）", 200, 700, 346, 710);
    both.parts << Box("年初余额", 200, 700, 240, 710) << Box("负债和所有者权益", 246, 700, 326, 710)
               << Box("（", 327, 700, 330, 710) << Box("或股东权益", 330, 700, 343, 710)
               << Box("）", 343, 700, 346, 710);
    QTest::newRow("年初余额 before the names' heading")
        << QList<TextBox>{both, Box("行次", 380, 700, 395, 710), Box("期末余额", 420, 700, 460, 710)} << names;
    // The names' heading takes any words after its own: the narrow print's
    // 行次 run into it is still a heading of its own.
    TextBox lineNumbers = Box("负债和所有者权益（或股东权益） 行次", 246, 700, 395, 710);
    lineNumbers.parts << Box("负债和所有者权益", 246, 700, 326, 710) << Box("（", 327, 700, 330, 710)
                      << Box("或股东权益", 330, 700, 343, 710) << Box("）", 343, 700, 346, 710)
                      << Box("行次", 380, 700, 395, 710);
    QTest::newRow("行次 after the names' heading")
        << QList<TextBox>{Box("年初余额", 200, 700, 240, 710), lineNumbers, Box("期末余额", 420, 700, 460, 710)} << names;
    // The names' heading cut inside its bracket at its cell's edge, the next
    // heading set on in the same run: no white space between them.
    TextBox cut = Box("负债和所有者权益（或股东权行次", 246, 700, 395, 710);
    cut.parts << Box("负债和所有者权益", 246, 700, 326, 710) << Box("（", 327, 700, 330, 710)
              << Box("或股东权行次", 330, 700, 395, 710);
    QTest::newRow("行次 run into the names' heading cut in its bracket")
        << QList<TextBox>{Box("年初余额", 200, 700, 240, 710), cut, Box("期末余额", 420, 700, 460, 710)}
        << QStringLiteral("负债和所有者权益（或股东权");
}

void StatementPageLayoutTest::HeadingsPrintedCloseAreToldApart()
{
    QFETCH(QList<TextBox>, headings);
    QFETCH(QString, names);
    const QList<TextBox> page = QList<TextBox>{Box("资产", 20, 700, 40, 710), Box("行次", 100, 700, 115, 710),
                                               Box("期末余额", 140, 700, 180, 710)}
                                + headings
                                + QList<TextBox>{
                                    Box("年初余额", 480, 700, 520, 710),  Box("货币资金", 20, 680, 60, 690),
                                    Box("1", 105, 680, 110, 690),         Box("1,000.00", 150, 680, 180, 690),
                                    Box("800.00", 215, 680, 240, 690),    Box("短期借款", 246, 680, 286, 690),
                                    Box("31", 385, 680, 392, 690),        Box("500.00", 430, 680, 460, 690),
                                    Box("400.00", 490, 680, 520, 690)};
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QCOMPARE(problem, QString());
    const int header = RowOf(sheet, QStringLiteral("资产"));
    const QStringList heads = {"资产", "行次", "期末余额", "年初余额", names, "行次", "期末余额", "年初余额"};
    for (int c = 0; c < heads.size(); ++c)
        QCOMPARE(sheet.CellText(header, c), heads.at(c));
    const int data = RowOf(sheet, QStringLiteral("货币资金"));
    QCOMPARE(sheet.CellNumber(data, 3), 800.0);
    QCOMPARE(sheet.CellText(data, 4), QStringLiteral("短期借款"));
    QCOMPARE(sheet.CellNumber(data, 5), 31.0);
    QCOMPARE(sheet.CellNumber(data, 7), 400.0);
}

namespace {

// An income statement as a spreadsheet prints it: headings at their cells'
// left edges, line numbers and amounts at their cells' right edges, each
// amount in the pieces the PDF worker gives ("12" "," "580" …).
QList<TextBox> Pieces(const QString &amount, double right, double bottom)
{
    const QStringList parts = amount.split(QRegularExpression(QStringLiteral("(?=[,.])|(?<=[,.])")));
    const auto width = [](const QString &part) { return part.at(0).isDigit() ? 4.5 * part.size() : 1.5; };
    double left = right + 1.5;
    for (const QString &part : parts)
        left -= width(part) + 1.5;
    QList<TextBox> pieces;
    for (const QString &part : parts) {
        // A comma or a stop sits on the line, lower than the digits.
        pieces << Box(part, left, part.at(0).isDigit() ? bottom : bottom - 1, left + width(part), bottom + 8);
        left += width(part) + 1.5;
    }
    return pieces;
}

// A piece as the PDF text worker gives it, with its parts where parts says.
TextBox Parted(TextBox box, const QList<TextBox> &pieces, bool parts)
{
    if (parts)
        box.parts = pieces;
    return box;
}

QList<TextBox> PrintedIncomePage()
{
    QList<TextBox> page = {Box("项目", 20, 700, 40, 708), Box("行次", 150, 700, 165, 708),
                           Box("本期金额", 200, 700, 236, 708), Box("上期金额", 300, 700, 336, 708),
                           Box("营业收入", 20, 680, 56, 688), Box("1", 192, 680, 196, 688),
                           Box("营业成本", 20, 665, 56, 673), Box("2", 192, 665, 196, 673),
                           // 研发费用 has no prior year's amount.
                           Box("研发费用", 20, 650, 56, 658), Box("3", 192, 650, 196, 658)};
    page << Pieces(QStringLiteral("12,580,000.00"), 296, 680) << Pieces(QStringLiteral("10,567,200.00"), 396, 680)
         << Pieces(QStringLiteral("7,548,000.00"), 296, 665) << Pieces(QStringLiteral("6,541,600.00"), 396, 665)
         << Pieces(QStringLiteral("503,200.00"), 296, 650);
    return page;
}

} // namespace

// The amounts stand right of their headings, nearer the next one: each goes
// whole to the column that holds it.
void StatementPageLayoutTest::AmountsInPiecesTakeTheirColumns()
{
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(2, QStringLiteral("利润表"), PrintedIncomePage(), &problem);
    QCOMPARE(problem, QString());
    const int revenue = RowOf(sheet, QStringLiteral("营业收入"));
    QCOMPARE(sheet.CellNumber(revenue, 1), 1.0);
    QCOMPARE(sheet.CellNumber(revenue, 2), 12580000.0);
    QCOMPARE(sheet.CellNumber(revenue, 3), 10567200.0);
    const int cost = RowOf(sheet, QStringLiteral("营业成本"));
    QCOMPARE(sheet.CellNumber(cost, 2), 7548000.0);
    QCOMPARE(sheet.CellNumber(cost, 3), 6541600.0);
    // Alone in its row, the amount could stand under either amount heading;
    // it lines up with the year's amounts above it.
    const int research = RowOf(sheet, QStringLiteral("研发费用"));
    QCOMPARE(sheet.CellNumber(research, 1), 3.0);
    QCOMPARE(sheet.CellNumber(research, 2), 503200.0);
    QCOMPARE(sheet.CellType(research, 3), 0);
}

// An amount under a heading of its own, alone on the page, reaches into no
// other column's heading.
void StatementPageLayoutTest::AnAmountAloneTakesTheColumnThatHoldsIt()
{
    QList<TextBox> page = TwoSidedPage().mid(0, 10);
    page << Box("1,000.00", 150, 680, 180, 690);
    // A line number right at the start of an amount is no part of it.
    page << Box("应收账款", 20, 660, 60, 670) << Box("2", 108, 660, 113, 670) << Box("500.00", 115, 660, 140, 670);
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QCOMPARE(problem, QString());
    const int data = RowOf(sheet, QStringLiteral("货币资金"));
    QCOMPARE(sheet.CellType(data, 1), 0);
    QCOMPARE(sheet.CellNumber(data, 2), 1000.0);
    const int next = RowOf(sheet, QStringLiteral("应收账款"));
    QCOMPARE(sheet.CellNumber(next, 1), 2.0);
    QCOMPARE(sheet.CellNumber(next, 2), 500.0);
}

namespace {

// An income statement with one column of amounts, as a statement printer
// draws it: headings centred over wide columns (本期金额 over 440..628,
// 上期金额 over 628..812), the amounts of each line alone on it.
QList<TextBox> OneColumnIncomePage(const QList<TextBox> &amounts)
{
    QList<TextBox> page = {Box("项目", 196, 498, 212, 506), Box("行次", 402, 498, 419, 506),
                           Box("本期金额", 516.5, 498, 551.7, 506), Box("上期金额", 702, 498, 736.8, 506),
                           Box("营业收入", 32, 482, 85, 490), Box("1", 409, 482, 411, 490),
                           Box("营业成本", 32, 466, 85, 474), Box("2", 408.6, 466, 412.6, 474),
                           Box("信用减值损失", 32, 450, 85, 458), Box("3", 408.6, 450, 412.6, 458)};
    return page + amounts;
}

} // namespace

void StatementPageLayoutTest::AmountsBesideAnEmptyColumn_data()
{
    QTest::addColumn<QList<TextBox>>("page");
    QTest::addColumn<int>("column");
    // A first year's: right-aligned at the current column's right edge,
    // wholly left of the empty comparison's centred heading; a bracket
    // ends a little off the digits.
    QTest::newRow("a first year, the comparison empty")
        << OneColumnIncomePage(Pieces(QStringLiteral("12,580,000.00"), 622.3, 482)
                               + Pieces(QStringLiteral("9,056,000.00"), 622.3, 466)
                               + QList<TextBox>{Box("(48,200.00)", 583.4, 450, 620.9, 458)})
        << 2;
    // Text amounts at their cells' left under an unfilled current column:
    // wholly right of the current column's heading.
    QTest::newRow("the current column empty, text amounts at the left")
        << OneColumnIncomePage({Box("10,960,000.00", 632, 482, 690, 490), Box("8,002,300.00", 632, 466, 685, 474),
                                Box("(31,500.00)", 632, 450, 672, 458)})
        << 3;
}

// Where two columns could hold every amount and no line has two, the edge
// the amounts of a column share and the headings' places tell the column.
void StatementPageLayoutTest::AmountsBesideAnEmptyColumn()
{
    QFETCH(QList<TextBox>, page);
    QFETCH(int, column);
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(2, QStringLiteral("利润表"), page, &problem);
    QCOMPARE(problem, QString());
    const int empty = column == 2 ? 3 : 2;
    const QList<double> amounts = column == 2 ? QList<double>{12580000.0, 9056000.0, -48200.0}
                                              : QList<double>{10960000.0, 8002300.0, -31500.0};
    const QStringList names = {"营业收入", "营业成本", "信用减值损失"};
    for (int i = 0; i < names.size(); ++i) {
        const int row = RowOf(sheet, names.at(i));
        QCOMPARE(sheet.CellNumber(row, 1), double(i + 1));
        QCOMPARE(sheet.CellNumber(row, column), amounts.at(i));
        QCOMPARE(sheet.CellType(row, empty), 0);
    }
}

namespace {

// A spreadsheet's print of a first year's two-sided balance sheet: each
// heading at its cell's left, 年初数 empty, the line numbers at their cells'
// right edge a little short of 年初数's heading, the claims side's all of two
// digits; the amounts under 期末数 at its cells' right (numbers) or left
// (text amounts), the claims' names starting where the assets' cells end.
QList<TextBox> FirstYearTwoSidedPrint(bool textAmounts)
{
    QList<TextBox> page{Box("资产负债表", 399, 780, 436, 790), Box("项目", 55, 700, 68, 710),
                        Box("行次", 214, 700, 229, 710),     Box("年初数", 242.6, 700, 264, 710),
                        Box("期末数", 327, 700, 349, 710),   Box("项目", 418, 700, 433, 710),
                        Box("行次", 578, 700, 593, 710),     Box("年初数", 606.5, 700, 628, 710),
                        Box("期末数", 691, 700, 713, 710)};
    const QStringList assets{"货币资金", "短期投资", "应收票据", "应收股利", "应收利息", "应收账款",
                             "其他应收款", "预付账款", "应收补贴款", "存货", "待摊费用", "其他流动资产"};
    const QStringList claims{"短期借款", "应付票据", "应付账款", "预收账款", "应付工资", "应付福利费",
                             "应付股利", "应交税金", "其他应交款", "其他应付款", "预提费用", "预计负债"};
    for (int i = 0; i < assets.size(); ++i) {
        const double bottom = 688 - 10 * i;
        const QString number = QString::number(i + 1);
        const QString amount = QStringLiteral("%1,%2.25").arg(i % 3 == 0 ? 1 + i : 100 + i).arg(100 + i);
        const double width = 4.7 * amount.size();
        page << Box(assets.at(i), 55, bottom, 55 + 7.4 * assets.at(i).size(), bottom + 9)
             << Box(number, 241 - 4.7 * number.size(), bottom, 241, bottom + 9)
             << (textAmounts ? Box(amount, 327, bottom, 327 + width, bottom + 9)
                             : Box(amount, 417 - width, bottom, 417, bottom + 9))
             << Box(claims.at(i), 418.5, bottom, 418.5 + 7.4 * claims.at(i).size(), bottom + 9)
             << Box(QString::number(33 + i), 595.4, bottom, 604.8, bottom + 9)
             << (textAmounts ? Box(amount, 691, bottom, 691 + width, bottom + 9)
                             : Box(amount, 781 - width, bottom, 781, bottom + 9));
    }
    return page;
}

} // namespace

void StatementPageLayoutTest::LineNumbersOfOneWidthFollowThePagesFigures_data()
{
    QTest::addColumn<bool>("textAmounts");
    QTest::newRow("numbers at their cells' right") << false;
    QTest::newRow("text amounts at their cells' left") << true;
}

// Line numbers all of one width show no alignment of their own: the page's
// other line numbers show it (the assets' 1 to 12, at their right edge),
// and the claims' stay under their 行次, never the empty 年初数, whichever
// way the page's amounts stand.
void StatementPageLayoutTest::LineNumbersOfOneWidthFollowThePagesFigures()
{
    QFETCH(bool, textAmounts);
    QString problem;
    const WorkbookSheet sheet =
        RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), FirstYearTwoSidedPrint(textAmounts), &problem);
    QCOMPARE(problem, QString());
    for (const int i : {0, 5, 11}) {
        const int row = RowOf(sheet, QStringLiteral("货币资金")) + i;
        QCOMPARE(sheet.CellNumber(row, 1), double(i + 1));
        QCOMPARE(sheet.CellType(row, 2), 0);
        QCOMPARE(sheet.CellNumber(row, 5), double(33 + i));
        QCOMPARE(sheet.CellType(row, 6), 0);
        QVERIFY(sheet.CellType(row, 3) != 0);
        QVERIFY(sheet.CellType(row, 7) != 0);
    }
}

// A spreadsheet's print in whole yuan of a two-sided balance sheet headed
// 项目 … 项目 (a group row 资产 | 负债和所有者权益 under it): the assets'
// 期末数 end a glyph's gap before the claims' names begin, one of them
// grouping its thousands. An amount that groups its thousands, or ends
// where its column's whole figures end down the page (881), is its
// column's, never an item number of the name after it.
void StatementPageLayoutTest::AnAmountGroupingItsThousandsNumbersNoName()
{
    QList<TextBox> page{Box("资产负债表", 399, 780, 436, 790),  Box("项目", 54.7, 688, 69.7, 697),
                        Box("行次", 216.5, 688, 231.5, 697),    Box("年初数", 245.1, 688, 267.6, 697),
                        Box("期末数", 330.7, 688, 353.2, 697),  Box("项目", 416.4, 688, 431.4, 697),
                        Box("行次", 578.2, 688, 593.2, 697),    Box("年初数", 606.8, 688, 629.3, 697),
                        Box("期末数", 692.5, 688, 715, 697),    Box("资产", 54.7, 678, 69.7, 687),
                        Box("负债和所有者权益（或股东权益）", 416.4, 678, 528.9, 687)};
    const QList<QStringList> lines{{"货币资金", "1", "913", "420", "短期借款", "33", "2,748,754", "3,027,499"},
                                   {"短期投资", "2", "1,040", "196", "应付票据", "34", "1,568", "1,782"},
                                   {"应收票据", "3", "741", "881", "应付账款", "35", "5,952", "6,889"},
                                   {"应收账款", "6", "559", "672", "应付工资", "38", "757", "903"},
                                   {"递延税款借项", "31", "130,884", "141,181", "负债和所有者权益（或股东权益）总计",
                                    "64", "30,714,893", "33,319,562"}};
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList &line = lines.at(i);
        const double bottom = 668 - 10 * i;
        const auto figure = [&](int k, double right) {
            return Box(line.at(k), right - 4.8 * line.at(k).size(), bottom, right, bottom + 9);
        };
        page << Box(line.at(0), 54.7, bottom, 54.7 + 7.5 * line.at(0).size(), bottom + 9) << figure(1, 243.7)
             << figure(2, 329.3) << figure(3, 414.9)
             << Box(line.at(4), 416.4, bottom, 416.4 + 7.5 * line.at(4).size(), bottom + 9) << figure(5, 605.4)
             << figure(6, 691) << figure(7, 776.7);
    }
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QCOMPARE(problem, QString());
    for (int i = 0; i < lines.size(); ++i) {
        const int row = RowOf(sheet, lines.at(i).at(0));
        QVERIFY(row >= 0);
        QCOMPARE(sheet.CellNumber(row, 3), QString(lines.at(i).at(3)).remove(QLatin1Char(',')).toDouble());
        QCOMPARE(sheet.CellText(row, 4), lines.at(i).at(4));
        QCOMPARE(sheet.CellNumber(row, 5), lines.at(i).at(5).toDouble());
    }
}

// Amounts typed with their unit (3,562,480.25元) printed in the pieces the
// worker gives, the unit in the last one's runs: each stays an amount of its
// column, its text kept for the statement readers to read it and its unit.
// A spreadsheet's currency format sets ¥ at its cell's left, right after
// the line number the cell before ends in: the worker gives them as one run
// of parts (4, ¥, 1,000.00), and the sign opens the amount, no name's word.
void StatementPageLayoutTest::AmountsAfterTheirCurrencySign()
{
    QList<TextBox> page = TwoSidedPage().mid(0, 9);
    TextBox run = Box(QStringLiteral("4 ¥1,000.00"), 105, 680, 180, 690);
    run.parts << Box("4", 105, 680, 110, 690) << Box(QStringLiteral("¥"), 117, 680, 122, 690)
              << Box("1,000.00", 150, 680, 180, 690);
    page << Box("应收票据", 20, 680, 60, 690) << run << Box(QStringLiteral("¥800.00"), 205, 680, 240, 690);
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QCOMPARE(problem, QString());
    const int row = RowOf(sheet, QStringLiteral("应收票据"));
    QVERIFY(row > 0);
    QCOMPARE(sheet.CellText(row, 0), QStringLiteral("应收票据"));
    QCOMPARE(sheet.CellNumber(row, 1), 4.0);
    QCOMPARE(sheet.CellText(row, 2), QStringLiteral("¥1,000.00"));
    QCOMPARE(sheet.CellText(row, 3), QStringLiteral("¥800.00"));
}

void StatementPageLayoutTest::AmountsTypedWithTheirUnit()
{
    const auto withUnit = [](const QString &amount, double right, const QString &unit) {
        QList<TextBox> pieces = Pieces(amount, right, 680);
        TextBox &last = pieces.last();
        last.parts << Box(last.text, last.left, last.bottom, last.right, last.top)
                   << Box(unit, last.right + 1, last.bottom, last.right + 8, last.top);
        last.text += unit;
        last.right += 8;
        return pieces;
    };
    QList<TextBox> page = TwoSidedPage().mid(0, 11);
    page << withUnit(QStringLiteral("1,000.00"), 172, QStringLiteral("元"))
         << withUnit(QStringLiteral("800.00"), 232, QStringLiteral("元")) << Box("短期借款", 280, 680, 320, 690)
         << Box("31", 385, 680, 392, 690) << withUnit(QStringLiteral("500.00"), 452, QStringLiteral("万元"))
         << withUnit(QStringLiteral("400.00"), 512, QStringLiteral("万元"));
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QCOMPARE(problem, QString());
    const int data = RowOf(sheet, QStringLiteral("货币资金"));
    QCOMPARE(sheet.CellNumber(data, 1), 1.0);
    QCOMPARE(sheet.CellText(data, 2), QStringLiteral("1,000.00元"));
    QCOMPARE(sheet.CellText(data, 3), QStringLiteral("800.00元"));
    QCOMPARE(sheet.CellText(data, 4), QStringLiteral("短期借款"));
    QCOMPARE(sheet.CellText(data, 6), QStringLiteral("500.00万元"));
    QCOMPARE(sheet.CellText(data, 7), QStringLiteral("400.00万元"));
}

void StatementPageLayoutTest::UnreadableAmountsAreNamed_data()
{
    QTest::addColumn<QList<TextBox>>("page");
    QTest::addColumn<QString>("problem");
    const QString tail = QStringLiteral("，未导入。请导入原始 Excel 报表或财务软件导出的 PDF（打印的 PDF 可加宽金额列后重新打印）。");
    // Nothing else on the page says under which heading it stands.
    QList<TextBox> alone = PrintedIncomePage().mid(0, 5);
    alone << Pieces(QStringLiteral("12,580,000.00"), 296, 680);
    QTest::newRow("one amount between two headings")
        << alone << QStringLiteral("PDF第2页“营业收入”一行的金额 12,580,000.00 无法确定属于“本期金额”列还是“上期金额”列") + tail;
    QList<TextBox> two = TwoSidedPage();
    two << Box("2.00", 140, 680, 148, 690);
    QTest::newRow("two amounts under one heading")
        << two << QStringLiteral("PDF第2页“货币资金”一行有两个金额（2.00、1,000.00）落在“期末余额”列下，无法区分各列") + tail;
    // On the liabilities' side, the line named there.
    QList<TextBox> right = TwoSidedPage();
    right << Box("2.00", 481, 680, 488, 690);
    QTest::newRow("two amounts under one heading of the second side")
        << right << QStringLiteral("PDF第2页“短期借款”一行有两个金额（2.00、400.00）落在“年初余额”列下，无法区分各列") + tail;
    QList<TextBox> sideBetween = TwoSidedPage();
    sideBetween << Box("2.00", 470, 680, 478, 690);
    QTest::newRow("an amount between the second side's headings")
        << sideBetween << QStringLiteral("PDF第2页“短期借款”一行的金额 2.00 无法确定属于“期末余额”列还是“年初余额”列") + tail;
    // A scan that misread the names' heading, 行次 and 年初余额: the line's
    // name and both its amounts fall in the one column left, and the
    // refusal names the line and quotes the amounts, not the name's words.
    const QList<TextBox> misread = {Box("期末余额", 140, 700, 180, 710),   Box("负债和所有者权益", 280, 700, 360, 710),
                                    Box("期末余额", 420, 700, 460, 710),   Box("货币", 20, 680, 38, 690),
                                    Box("资金", 42, 680, 60, 690),         Box("1,000.00", 150, 680, 180, 690),
                                    Box("800.00", 215, 680, 240, 690),     Box("短期借款", 280, 680, 320, 690),
                                    Box("500.00", 430, 680, 460, 690)};
    QTest::newRow("two amounts and the name under one heading")
        << misread << QStringLiteral("PDF第2页“货币资金”一行有两个金额（1,000.00、800.00）落在“期末余额”列下，无法区分各列") + tail;
    // Between two lines that could both take it, or far from any: no line
    // of the page is its own.
    QList<TextBox> between = TwoSidedPage().mid(0, 9);
    between << Box("应收票据", 20, 684, 60, 694) << Box("7.00", 160, 672, 180, 682)
            << Box("应收账款", 20, 660, 60, 670);
    QTest::newRow("an amount between two lines")
        << between
        << QStringLiteral("PDF第2页的金额 7.00 不在任何项目的行上（可能印在两行之间），无法确定属于哪一项") + tail;
    QList<TextBox> apart = TwoSidedPage();
    apart << Box("7.00", 160, 640, 180, 650);
    QTest::newRow("an amount on no line")
        << apart
        << QStringLiteral("PDF第2页的金额 7.00 不在任何项目的行上（可能印在两行之间），无法确定属于哪一项") + tail;
    // A whole number right under the table's last line is no page's number.
    QList<TextBox> under = TwoSidedPage();
    under << Box("7", 175, 662, 180, 672);
    QTest::newRow("a whole number right under the last line")
        << under << QStringLiteral("PDF第2页的金额 7 不在任何项目的行上（可能印在两行之间），无法确定属于哪一项") + tail;
    // A line's account code and line number without it say nothing of its
    // amounts.
    QList<TextBox> numbers = {Box("资产", 20, 700, 40, 710),      Box("科目编码", 80, 700, 120, 710),
                              Box("行次", 130, 700, 145, 710),    Box("期末余额", 160, 700, 200, 710),
                              Box("年初余额", 220, 700, 260, 710), Box("货币资金", 20, 680, 60, 690),
                              Box("1001", 90, 680, 110, 690),     Box("1", 135, 680, 140, 690),
                              Box("1,000.00", 170, 680, 200, 690), Box("800.00", 235, 680, 260, 690),
                              Box("1002", 90, 640, 110, 650),     Box("2", 135, 640, 140, 650)};
    QTest::newRow("an account code and a line number on no line") << numbers << QString();
    QList<TextBox> hashes = TwoSidedPage();
    hashes[11].text = QStringLiteral("###");
    QTest::newRow("###") << hashes
                         << QStringLiteral("PDF第2页的金额印成了“###”（打印时金额列太窄，数字未全部印出）") + tail;
    // A column so narrow that even its hashes are few.
    QList<TextBox> twoHashes = TwoSidedPage();
    twoHashes[11].text = QStringLiteral("##");
    QTest::newRow("##") << twoHashes << QStringLiteral("PDF第2页的金额印成了“##”（打印时金额列太窄，数字未全部印出）") + tail;
    QList<TextBox> exponent = TwoSidedPage();
    exponent[11].text = QStringLiteral("1E+03");
    QTest::newRow("1E+03") << exponent
                           << QStringLiteral("PDF第2页的金额印成了“1E+03”（打印时金额列太窄，数字未全部印出）") + tail;
}

// Amounts that cannot be read whole are named, so the file is refused
// rather than read wrong.
void StatementPageLayoutTest::UnreadableAmountsAreNamed()
{
    QFETCH(QList<TextBox>, page);
    QFETCH(QString, problem);
    QString found;
    RebuildSheetRowsFromTextBoxes(2, QStringLiteral("资产负债表"), page, &found);
    QCOMPARE(found, problem);
}

void StatementPageLayoutTest::TableContinuedOnTheNextPage_data()
{
    QTest::addColumn<QString>("firstText");
    QTest::addColumn<QList<TextBox>>("next");
    QTest::addColumn<QString>("nextText");
    QTest::addColumn<bool>("continues");
    QTest::addColumn<bool>("thirdContinues");   // a third page without a header
    const QString balance = QStringLiteral("资产负债表");
    QTest::newRow("no header of its own") << balance << OneSidedNextPage() << QString() << true << true;
    QList<TextBox> repeated = OneSidedNextPage();
    for (TextBox box : OneSidedFirstPage().mid(1, 4)) {
        box.bottom += 100;
        box.top += 100;
        repeated << box;
    }
    repeated << Box("编制单位：甲乙有限公司", 20, 820, 140, 830);
    QTest::newRow("the header repeated") << balance << repeated << QString() << true << true;
    // The form's number over it, its figures apart (会企 01 表): no line.
    repeated << Box("会企", 320, 840, 340, 850) << Box("01", 345, 840, 355, 850) << Box("表", 356, 840, 366, 850);
    QTest::newRow("the header repeated under the form's number") << balance << repeated << QString() << true << true;
    // The sheet's name printed atop every page: the statement goes on.
    QTest::newRow("a page that names the same statement")
        << balance << OneSidedNextPage() << QStringLiteral("资产负债表") << true << true;
    // A report's running header above it, and the page's number alone at
    // its foot, centred or under the amounts: no lines.
    QList<TextBox> headed = OneSidedNextPage();
    headed << Box("甲乙有限公司 2023年年度报告", 240, 820, 380, 830);
    QTest::newRow("a running header") << balance << headed << QString() << true << true;
    // The report's other names: its full text, its summary, its revision;
    // a listed company's with its stock's code and short name after it.
    for (const char *report : {"甲乙有限公司 2023年年度报告全文", "甲乙有限公司 2024年半年度报告摘要",
                               "甲乙有限公司 2024年第三季度报告（修订版）",
                               "甲乙股份有限公司 2023年年度报告 股票代码：600123",
                               "甲乙股份有限公司 2023年年度报告全文 证券代码：000001 证券简称：甲乙股份"}) {
        QList<TextBox> named = OneSidedNextPage();
        named << Box(report, 240, 820, 380, 830);
        QTest::newRow(report) << balance << named << QString() << true << true;
    }
    QList<TextBox> numbered = OneSidedNextPage();
    numbered << Box("38", 196, 40, 206, 50);
    QTest::newRow("its number alone at its foot") << balance << numbered << QString() << true << true;
    QList<TextBox> numberedRight = OneSidedNextPage();
    numberedRight << Box("38", 370, 40, 380, 50);
    QTest::newRow("its number alone under the amounts") << balance << numberedRight << QString() << true << true;
    QTest::newRow("a page that names another statement")
        << balance << OneSidedNextPage() << QStringLiteral("利润表") << false << false;
    QList<TextBox> other = OneSidedNextPage();
    other << Box("项目", 20, 800, 40, 810) << Box("本期金额", 260, 800, 300, 810)
          << Box("上期金额", 340, 800, 380, 810);
    QTest::newRow("a header of another table") << balance << other << QString() << false << false;
    // Its lines go on in the form's order where the first page stopped; a
    // third page printing the same line again does not.
    QTest::newRow("after a page that names no statement")
        << QString() << OneSidedNextPage() << QString() << true << false;
}

// A statement printed over pages: a page without a title continues the
// table before it under that table's columns, with its data rows only.
void StatementPageLayoutTest::TableContinuedOnTheNextPage()
{
    QFETCH(QString, firstText);
    QFETCH(QList<TextBox>, next);
    QFETCH(QString, nextText);
    QFETCH(bool, continues);
    QFETCH(bool, thirdContinues);
    StatementHeader carried;
    bool continued = true;
    RebuildSheetRowsFromTextBoxes(1, firstText, OneSidedFirstPage(), nullptr, &carried, &continued);
    QVERIFY(!continued);
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(2, nextText, next, nullptr, &carried, &continued);
    QCOMPARE(continued, continues);
    if (continues) {
        QCOMPARE(sheet.LastRow(), 2);
        QCOMPARE(sheet.LastColumn(), 4);
        QCOMPARE(sheet.CellText(0, 0), QStringLiteral("流动负债："));
        QCOMPARE(sheet.CellText(1, 0), QStringLiteral("短期借款"));
        QCOMPARE(sheet.CellNumber(1, 1), 31.0);
        QCOMPARE(sheet.CellNumber(1, 2), 500.0);
        QCOMPARE(sheet.CellNumber(1, 3), 400.0);
    }
    QList<TextBox> third = OneSidedNextPage().mid(1);
    RebuildSheetRowsFromTextBoxes(3, QString(), third, nullptr, &carried, &continued);
    QCOMPARE(continued, thirdContinues);
}

// A sheet's heading row repeated inside the table lands under a later
// page's first lines: those lines go on with the table, the heading row is
// none, and the lines under it go on too.
void StatementPageLayoutTest::LinesAboveAHeadingRowAgainGoOn()
{
    StatementHeader carried;
    bool continued = false;
    RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), OneSidedFirstPage(), nullptr, &carried, &continued);
    const QList<TextBox> next = OneSidedNextPage() + OneSidedFirstPage().mid(1, 4)
                                + QList<TextBox>{Box("应付账款", 20, 680, 60, 690), Box("32", 203, 680, 212, 690),
                                                 Box("300.00", 275, 680, 300, 690), Box("200.00", 355, 680, 380, 690)};
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(2, QString(), next, nullptr, &carried, &continued);
    QVERIFY(continued);
    const int borrowings = RowOf(sheet, QStringLiteral("短期借款"));
    QVERIFY(borrowings >= 0);
    QCOMPARE(sheet.CellNumber(borrowings, 2), 500.0);
    QCOMPARE(sheet.CellNumber(borrowings, 3), 400.0);
    const int payables = RowOf(sheet, QStringLiteral("应付账款"));
    QVERIFY(payables >= 0);
    QCOMPARE(sheet.CellNumber(payables, 2), 300.0);
    QCOMPARE(RowOf(sheet, QStringLiteral("期末余额")), -1);
}

// A spreadsheet's print of an income statement whose 本期金额 column is
// empty: 行次 right-aligned in its cell, its heading at the cell's left, the
// amounts far right under 上期金额. The later page's line numbers are all of
// two digits: they line up both ways, and stay the 行次 column's as the
// first page set it.
void StatementPageLayoutTest::LaterPageKeepsTheFirstPagesRuns()
{
    QList<TextBox> first{Box("利润表", 200, 780, 230, 790), Box("项目", 20, 700, 40, 710),
                         Box("行次", 100, 700, 110, 710), Box("本期金额", 122, 700, 160, 710),
                         Box("上期金额", 180, 700, 218, 710)};
    const QStringList names{QStringLiteral("一、营业收入"), QStringLiteral("减：营业成本"), QStringLiteral("税金及附加"),
                            QStringLiteral("销售费用"), QStringLiteral("管理费用"), QStringLiteral("研发费用"),
                            QStringLiteral("财务费用"), QStringLiteral("其中：利息费用"), QStringLiteral("利息收入"),
                            QStringLiteral("加：其他收益"), QStringLiteral("投资收益")};
    for (int i = 0; i < names.size(); ++i) {
        const double bottom = 680 - 12 * i;
        const QString number = QString::number(i + 1);
        first << Box(names.at(i), 20, bottom, 20 + 8 * names.at(i).size(), bottom + 10)
              << Box(number, 120 - 2.5 * number.size(), bottom, 120, bottom + 10)
              << Box("1,000.00", 240, bottom, 270, bottom + 10);
    }
    StatementHeader carried;
    bool continued = false;
    QString problem;
    RebuildSheetRowsFromTextBoxes(1, QStringLiteral("利润表"), first, &problem, &carried, &continued);
    QCOMPARE(problem, QString());
    const QList<TextBox> next{Box("五、其他综合收益的税后净额", 20, 780, 124, 790), Box("27", 115, 780, 120, 790),
                              Box("-", 267, 780, 270, 790), Box("六、综合收益总额", 20, 768, 84, 778),
                              Box("28", 115, 768, 120, 778), Box("1,140,135.00", 226, 768, 270, 778)};
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(2, QString(), next, &problem, &carried, &continued);
    QCOMPARE(problem, QString());
    QVERIFY(continued);
    const int row = RowOf(sheet, QStringLiteral("六、综合收益总额"));
    QVERIFY(row >= 0);
    QCOMPARE(sheet.CellNumber(row, 1), 28.0);
    QCOMPARE(sheet.CellType(row, 2), 0);
    QCOMPARE(sheet.CellNumber(row, 3), 1140135.0);
}

// The income statement printed under the balance sheet on the page above,
// its columns narrower than the balance sheet's: from top down. With
// close, 项目 and 本期金额 come as one box of parts.
QList<TextBox> IncomeBelow(double top, bool close = false, const QString &title = QStringLiteral("利润表"))
{
    QList<TextBox> heads{Box("项目", 20, top - 50, 40, top - 40), Box("本期金额", 120, top - 50, 160, top - 40)};
    if (close) {
        TextBox both = Box("项目 本期金额", 20, top - 50, 160, top - 40);
        both.parts = heads;
        heads = {both};
    }
    return heads + QList<TextBox>{
        Box(title, 20, top - 10, 50, top),
        Box("编制单位：甲乙有限公司", 20, top - 30, 140, top - 20),
        Box("上期金额", 180, top - 50, 220, top - 40),
        Box("一、营业收入", 20, top - 70, 80, top - 60),
        Box("5,000.00", 130, top - 70, 160, top - 60),
        Box("4,000.00", 190, top - 70, 220, top - 60),
    };
}

namespace {

QString TextOf(const QList<TextBox> &boxes)
{
    QStringList lines;
    for (const TextBox &box : boxes)
        lines << box.text;
    return lines.join(QLatin1Char('\n'));
}

// next read as the page after first, its table going on; *problem says what
// either page could not read (the first's, where it could not).
WorkbookSheet NextPageRead(const QList<TextBox> &first, const QList<TextBox> &next, QString *problem, bool *continued)
{
    StatementHeader carried;
    RebuildSheetRowsFromTextBoxes(1, TextOf(first), first, problem, &carried, continued);
    if (!problem->isEmpty())
        return {};
    return RebuildSheetRowsFromTextBoxes(2, TextOf(next), next, problem, &carried, continued);
}

// next goes on with first's table, line holding amounts in the columns
// after its name (NaN: a column of names or line numbers, not compared).
void GoesOnWithLine(const QList<TextBox> &first, const QList<TextBox> &next, const QString &line,
                    const QList<double> &amounts)
{
    QString problem;
    bool continued = false;
    const WorkbookSheet sheet = NextPageRead(first, next, &problem, &continued);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(continued);
    const int row = RowOf(sheet, line);
    QVERIFY(row >= 0);
    for (int c = 0; c < amounts.size(); ++c) {
        if (!qIsNaN(amounts.at(c)))
            QCOMPARE(sheet.CellNumber(row, c + 1), amounts.at(c));
    }
}

} // namespace

void StatementPageLayoutTest::TwoSidedTableGoesOnWithTheClaimsLine_data()
{
    QTest::addColumn<QList<TextBox>>("next");
    // The claims' last line alone on the page after, under the claims'
    // columns, the assets' side of it empty.
    const QList<TextBox> total = {Box("负债和所有者权益总计", 280, 780, 380, 790), Box("60", 385, 780, 392, 790),
                                  Box("1,000.00", 430, 780, 460, 790), Box("800.00", 495, 780, 520, 790)};
    QTest::newRow("without a heading row") << total;
    QList<TextBox> headed = total;
    headed << Box("甲乙有限公司 2023年年度报告", 240, 820, 380, 830) << Box("38", 270, 40, 280, 50);
    QTest::newRow("under a running header, its number at its foot") << headed;
    QList<TextBox> repeated = Raised(TwoSidedPage().mid(1, 8), 100);
    repeated += total;
    QTest::newRow("under the heading row again") << repeated;
}

// A two-sided balance sheet whose last page holds a line of the claims'
// side alone: the line is the claims', its amounts under their columns.
void StatementPageLayoutTest::TwoSidedTableGoesOnWithTheClaimsLine()
{
    QFETCH(QList<TextBox>, next);
    QString problem;
    bool continued = false;
    const WorkbookSheet sheet = PageAfterTwoSided(next, &problem, &continued);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(continued);
    QCOMPARE(sheet.LastRow(), 1);
    QCOMPARE(sheet.LastColumn(), 8);
    for (int c = 0; c < 4; ++c)
        QVERIFY2(sheet.CellText(0, c).isEmpty(), qPrintable(sheet.CellText(0, c)));
    QCOMPARE(sheet.CellText(0, 4), QStringLiteral("负债和所有者权益总计"));
    QCOMPARE(sheet.CellNumber(0, 5), 60.0);
    QCOMPARE(sheet.CellType(0, 6), int(WorkbookCell::Number));
    QCOMPARE(sheet.CellNumber(0, 6), 1000.0);
    QCOMPARE(sheet.CellNumber(0, 7), 800.0);
}

namespace {

// A two-sided line as a spreadsheet prints it: each side's figures at the
// right of their wide cells, the assets' opening amount a glyph's gap before
// the claims' name.
QList<TextBox> WideTwoSidedLine(const QString &asset, const QString &closing, const QString &opening,
                                const QString &claim, const QString &claimClosing, const QString &claimOpening,
                                double bottom)
{
    const auto right = [bottom](const QString &text, double edge) {
        return Box(text, edge - 5.2 * text.size(), bottom, edge, bottom + 12.4);
    };
    QList<TextBox> line;
    if (!asset.isEmpty())
        line << Box(asset, 54.8, bottom, 54.8 + 9.8 * asset.size(), bottom + 12.4) << right(closing, 308.4)
             << right(opening, 419.1);
    if (!claim.isEmpty())
        line << Box(claim, 420.8, bottom, 420.8 + 9.8 * claim.size(), bottom + 12.4) << right(claimClosing, 674.4)
             << right(claimOpening, 785.1);
    return line;
}

QList<TextBox> WideTwoSidedHeading(double bottom)
{
    return {Box("资产", 54.8, bottom, 73.8, bottom + 12.4),          Box("行次", 127.0, bottom, 146.0, bottom + 12.4),
            Box("期末余额", 199.3, bottom, 237.3, bottom + 12.4),    Box("年初余额", 310.0, bottom, 348.0, bottom + 12.4),
            Box("负债和所有者权益", 420.8, bottom, 496.4, bottom + 12.4), Box("行次", 497.2, bottom, 512.0, bottom + 12.4),
            Box("期末余额", 565.2, bottom, 603.2, bottom + 12.4),    Box("年初余额", 676.0, bottom, 714.0, bottom + 12.4)};
}

QList<TextBox> WideTwoSidedFirstPage()
{
    QList<TextBox> page = {Box("资产负债表", 66.8, 510.3, 115.8, 523.0),
                           Box("编制单位：甲乙有限公司", 54.8, 483.6, 221.2, 496.3)};
    page += WideTwoSidedHeading(470.2);
    page += WideTwoSidedLine("货币资金", "865,200.40", "702,300.00", "短期借款", "200,000.00", "300,000.00", 443.6);
    page += WideTwoSidedLine("存货", "412,300.00", "388,000.00", QString(), QString(), QString(), 430.2);
    page += WideTwoSidedLine("流动资产合计", "1,277,500.40", "1,090,300.00", "负债合计", "200,000.00", "300,000.00",
                             416.9);
    page += WideTwoSidedLine("固定资产账面价值", "360,000.00", "395,000.00", "实收资本", "1,000,000.00",
                             "1,000,000.00", 403.5);
    return page;
}

} // namespace

void StatementPageLayoutTest::TwoSidedTableGoesOnWithBothTotals_data()
{
    QTest::addColumn<QList<TextBox>>("next");
    const QList<TextBox> totals = WideTwoSidedLine("资产总计", "1,637,500.40", "1,485,300.00", "负债和所有者权益总计",
                                                   "1,637,500.40", "1,485,300.00", 459.1);
    QList<TextBox> equity = WideTwoSidedLine(QString(), QString(), QString(), "所有者权益合计", "1,437,500.40",
                                             "1,185,300.00", 472.0);
    QTest::newRow("without a heading row") << totals + equity;
    QList<TextBox> titled = totals + equity;
    titled << Box("资产负债表（续）", 52.0, 497.8, 128.1, 510.1);
    QTest::newRow("under its title saying it goes on") << titled;
    QTest::newRow("under the heading row again") << WideTwoSidedHeading(497.8) + totals + equity;
}

// A two-sided balance sheet whose last page holds the assets' total alone
// on its side: a line of a column is no run of it, yet its amounts are the
// column's, never the number of the claims' name after them; a title saying
// the table goes on is no rest of the first page's last name.
void StatementPageLayoutTest::TwoSidedTableGoesOnWithBothTotals()
{
    QFETCH(QList<TextBox>, next);
    StatementHeader carried;
    bool continued = false;
    RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), WideTwoSidedFirstPage(), nullptr, &carried,
                                  &continued);
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(2, TextOf(next), next, &problem, &carried, &continued);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(continued);
    QVERIFY2(carried.restOfNames.join(QString()).isEmpty(), qPrintable(carried.restOfNames.join(QLatin1Char('|'))));
    QCOMPARE(sheet.LastRow(), 2);
    QCOMPARE(sheet.CellText(0, 4), QStringLiteral("所有者权益合计"));
    QCOMPARE(sheet.CellText(1, 0), QStringLiteral("资产总计"));
    QCOMPARE(sheet.CellNumber(1, 2), 1637500.40);
    QCOMPARE(sheet.CellNumber(1, 3), 1485300.0);
    QCOMPARE(sheet.CellText(1, 4), QStringLiteral("负债和所有者权益总计"));
    QCOMPARE(sheet.CellNumber(1, 6), 1637500.40);
    QCOMPARE(sheet.CellNumber(1, 7), 1485300.0);
}

// A two-sided balance sheet printed under no title, going on onto a page
// titled as its continuation: the page carries on its table and its
// columns, as it would a titled one's.
void StatementPageLayoutTest::AnUntitledTableGoesOnOntoAPageSayingSo_data()
{
    QTest::addColumn<QList<TextBox>>("next");
    QTest::addColumn<bool>("continues");
    const QList<TextBox> totals = WideTwoSidedLine("资产总计", "1,637,500.40", "1,485,300.00", "负债和所有者权益总计",
                                                   "1,637,500.40", "1,485,300.00", 459.1);
    QTest::newRow("titled saying it goes on")
        << (totals + QList<TextBox>{Box("资产负债表（续）", 52.0, 497.8, 128.1, 510.1)}) << true;
    QTest::newRow("titled saying it goes on, its bracket half-width")
        << (totals + QList<TextBox>{Box("资产负债表(续)", 52.0, 497.8, 128.1, 510.1)}) << true;
    QTest::newRow("titled saying it goes on as a table's rest")
        << (totals + QList<TextBox>{Box("资产负债表（续表）", 52.0, 497.8, 136.1, 510.1)}) << true;
    // A bare page whose lines go on in the form's order where the table's
    // stopped (both sides' totals under 固定资产账面价值 | 实收资本) goes on.
    QTest::newRow("under no title") << totals << true;
    QTest::newRow("under no title, the heading row again") << WideTwoSidedHeading(497.8) + totals << false;
    QTest::newRow("titled as a statement of its own")
        << (totals + QList<TextBox>{Box("资产负债表", 52.0, 497.8, 100.1, 510.1)}) << false;
}

void StatementPageLayoutTest::AnUntitledTableGoesOnOntoAPageSayingSo()
{
    QFETCH(QList<TextBox>, next);
    QFETCH(bool, continues);
    QList<TextBox> first = WideTwoSidedFirstPage();
    first.removeFirst();  // its title
    StatementHeader carried;
    bool continued = true;
    RebuildSheetRowsFromTextBoxes(1, TextOf(first), first, nullptr, &carried, &continued);
    QVERIFY(!continued);
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(2, TextOf(next), next, &problem, &carried, &continued);
    QCOMPARE(continued, continues);
    if (!continues)
        return;
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(sheet.LastRow(), 1);
    QCOMPARE(sheet.CellText(0, 0), QStringLiteral("资产总计"));
    QCOMPARE(sheet.CellNumber(0, 2), 1637500.40);
    QCOMPARE(sheet.CellNumber(0, 3), 1485300.0);
    QCOMPARE(sheet.CellText(0, 4), QStringLiteral("负债和所有者权益总计"));
    QCOMPARE(sheet.CellNumber(0, 6), 1637500.40);
    QCOMPARE(sheet.CellNumber(0, 7), 1485300.0);
}

namespace {

// A one-sided balance sheet's first page under no title, stopping at
// 存货; and a bare page (no title, no heading row) of lines at its places.
QList<TextBox> UntitledFirstPage()
{
    QList<TextBox> page = OneSidedFirstPage().mid(1);
    page << Box("存货", 20, 640, 40, 650) << Box("2", 205, 640, 210, 650) << Box("300.00", 275, 640, 300, 650)
         << Box("200.00", 355, 640, 380, 650);
    return page;
}

QList<TextBox> BarePage(const QStringList &names, double top = 780)
{
    QList<TextBox> page;
    for (const QString &name : names) {
        page << Box(name, 20, top - 10, 20 + 12 * name.size(), top) << Box("500.00", 275, top - 10, 300, top)
             << Box("400.00", 355, top - 10, 380, top);
        top -= 20;
    }
    return page;
}

} // namespace

// A table under no title goes on onto a bare page whose lines go on in its
// form's order where its own stopped, whatever the page's first line; a
// page of lines the form printed above the stop, of another statement's
// or of the notes' goes on with nothing.
void StatementPageLayoutTest::AnUntitledTableGoesOnInItsFormsOrder_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("continues");
    QTest::addColumn<QStringList>("firstLines");  // the first page's, where not UntitledFirstPage's
    QTest::newRow("the next lines") << QStringList{"合同资产", "流动资产合计"} << true << QStringList();
    QTest::newRow("the claims' lines") << QStringList{"短期借款", "应付账款", "流动负债合计"} << true << QStringList();
    QTest::newRow("the grand total alone")
        << QStringList{"负债和所有者权益（或股东权益）总计"} << true << QStringList();
    QTest::newRow("lines above the stop") << QStringList{"货币资金", "存货"} << false << QStringList();
    QTest::newRow("the next line, then one above the stop")
        << QStringList{"合同资产", "货币资金"} << false << QStringList();
    QTest::newRow("the stop's line again, then on") << QStringList{"存货", "合同资产"} << false << QStringList();
    QTest::newRow("an income statement's lines") << QStringList{"营业收入", "营业成本"} << false << QStringList();
    QTest::newRow("the notes' lines") << QStringList{"库存现金", "银行存款", "合计"} << false << QStringList();
    QTest::newRow("another table's line, then the next lines")
        << QStringList{"上年年末余额", "合同资产", "流动资产合计"} << false << QStringList();
    // A cash-flow statement's supplement names income lines; a table after
    // it naming a later one goes on with nothing.
    QTest::newRow("after a supplement") << QStringList{"综合收益总额"} << false
                                        << QStringList{"净利润", "信用减值损失", "财务费用", "经营活动产生的现金流量净额"};
    QTest::newRow("after a run of the form's lines with a line of the company's own")
        << QStringList{"短期借款", "流动负债合计"} << true << QStringList{"货币资金", "自营特许资产", "流动资产合计"};
    QTest::newRow("after an income statement's lines") << QStringList{"综合收益总额"} << true
                                                       << QStringList{"营业收入", "营业成本", "财务费用"};
}

void StatementPageLayoutTest::AnUntitledTableGoesOnInItsFormsOrder()
{
    QFETCH(QStringList, names);
    QFETCH(bool, continues);
    QFETCH(QStringList, firstLines);
    const QList<TextBox> first = firstLines.isEmpty() ? UntitledFirstPage()
                                                      : OneSidedFirstPage().mid(1, 4) + BarePage(firstLines, 680);
    StatementHeader carried;
    bool continued = true;
    RebuildSheetRowsFromTextBoxes(1, QString(), first, nullptr, &carried, &continued);
    QVERIFY(!continued);
    const QList<TextBox> next = BarePage(names);
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(2, QString(), next, nullptr, &carried, &continued);
    QCOMPARE(continued, continues);
    if (!continues)
        return;
    // Under the first page's columns: 项目 | 行次 | 期末余额 | 年初余额.
    QCOMPARE(sheet.CellText(0, 0), names.first());
    QCOMPARE(sheet.CellNumber(0, 2), 500.0);
    QCOMPARE(sheet.CellNumber(0, 3), 400.0);
}

// A two-sided balance sheet under no title, stopping at 固定资产账面价值 |
// 实收资本, onto a bare page: its claims' side alone atop it (所有者权益合计)
// and then both sides' totals go on, each side below its own lines; a row
// whose assets' line stands above the stop goes on with nothing.
void StatementPageLayoutTest::AnUntitledTwoSidedTableGoesOnBySides_data()
{
    QTest::addColumn<QList<TextBox>>("next");
    QTest::addColumn<bool>("continues");
    const QList<TextBox> totals = WideTwoSidedLine("资产总计", "1,637,500.40", "1,485,300.00", "负债和所有者权益总计",
                                                   "1,637,500.40", "1,485,300.00", 459.1);
    const QList<TextBox> equity = WideTwoSidedLine(QString(), QString(), QString(), "所有者权益合计", "1,437,500.40",
                                                   "1,185,300.00", 472.0);
    QTest::newRow("the claims' total, then both totals") << equity + totals << true;
    QTest::newRow("an assets' line above the stop")
        << WideTwoSidedLine("货币资金", "865,200.40", "702,300.00", "所有者权益合计", "1,437,500.40", "1,185,300.00",
                            472.0)
        << false;
}

void StatementPageLayoutTest::AnUntitledTwoSidedTableGoesOnBySides()
{
    QFETCH(QList<TextBox>, next);
    QFETCH(bool, continues);
    QList<TextBox> first = WideTwoSidedFirstPage();
    first.removeFirst();  // its title
    StatementHeader carried;
    bool continued = true;
    RebuildSheetRowsFromTextBoxes(1, TextOf(first), first, nullptr, &carried, &continued);
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(2, TextOf(next), next, nullptr, &carried, &continued);
    QCOMPARE(continued, continues);
    if (!continues)
        return;
    QCOMPARE(sheet.CellText(0, 4), QStringLiteral("所有者权益合计"));
    QCOMPARE(sheet.CellNumber(0, 6), 1437500.40);
    QCOMPARE(sheet.CellText(1, 0), QStringLiteral("资产总计"));
    QCOMPARE(sheet.CellNumber(1, 2), 1637500.40);
}

void StatementPageLayoutTest::LaterPageAtAScaleOfItsOwn_data()
{
    QTest::addColumn<QList<TextBox>>("next");
    // The assets' last lines alone on the page after, without the heading
    // row, printed fitted to the page's width: the assets' columns alone
    // across the page, each x of the first page at a + k x, the figures
    // at their columns' right (within the cell's margin, which does not
    // scale) or middle, the glyphs as wide as before.
    const auto fitted = [](double a, double k, double bottom) {
        const auto at = [a, k](double x) { return a + k * x; };
        const auto right = [&at](double x) { return at(x + 4) - 4; };
        return QList<TextBox>{Box("资产总计", at(20), bottom, at(20) + 60, bottom + 10),
                              Box("31", at(107.5) - 4, bottom, at(107.5) + 4, bottom + 10),
                              Box("1,000.00", right(180) - 30, bottom, right(180), bottom + 10),
                              Box("800.00", right(240) - 25, bottom, right(240), bottom + 10)};
    };
    QTest::newRow("twice as wide") << fitted(-20, 2, 780);
    QTest::newRow("wider and further right") << fitted(40, 1.6, 780);
    QList<TextBox> centred = fitted(-20, 2, 780);
    // Its amounts centred under their headings, as a total's line prints
    // them: where the headings' middles fall.
    centred[2] = Box("1,000.00", 2 * 160 - 20 - 15, 780, 2 * 160 - 20 + 15, 790);
    centred[3] = Box("800.00", 2 * 220 - 20 - 12, 780, 2 * 220 - 20 + 12, 790);
    QTest::newRow("centred under the headings") << centred;
    // A line printed as a heading row above the others: its name and
    // figures centred in their cells, the other lines' at their columns'
    // right. Neither alignment alone sets the columns off.
    const auto wide = [](double x) { return 2.5 * x - 30; };
    QList<TextBox> mixed = fitted(-30, 2.5, 760);
    mixed << Box("无形资产", wide(60), 780, wide(60) + 40, 790) << Box("30", wide(107.5) - 4, 780, wide(107.5) + 4, 790)
          << Box("2,000.00", wide(160) - 15, 780, wide(160) + 15, 790)
          << Box("900.00", wide(220) - 12, 780, wide(220) + 12, 790);
    QTest::newRow("a line centred above lines at the right") << mixed;
    // The centred line over a run of lines at the right: a fit by the
    // run's right edges and one by the centred line's middles are as near;
    // the run lines up by itself, the lone line's figures only where its
    // column's middle falls.
    const auto overARun = [&fitted](double a, double k) {
        const auto at = [a, k](double x) { return a + k * x; };
        QList<TextBox> page = fitted(a, k, 740);
        page << Box("无形资产", at(60), 780, at(60) + 40, 790) << Box("30", at(107.5) - 4, 780, at(107.5) + 4, 790)
             << Box("2,000.00", at(160) - 15, 780, at(160) + 15, 790)
             << Box("900.00", at(220) - 12, 780, at(220) + 12, 790);
        for (TextBox line : fitted(a, k, 760)) {
            line.text = line.text == QStringLiteral("资产总计") ? QStringLiteral("开发支出") : line.text;
            page << line;
        }
        return page;
    };
    QTest::newRow("a line centred above a run of lines at the right") << overARun(-20, 2);
    QTest::newRow("a line centred above a run of lines at the right, wider") << overARun(-30, 2.5);
}

// A two-sided balance sheet's later page holding the assets' lines alone,
// printed at a scale of its own: its figures find the columns they are, by
// where the first page set its figures and headings, never the first
// page's places.
void StatementPageLayoutTest::LaterPageAtAScaleOfItsOwn()
{
    QFETCH(QList<TextBox>, next);
    QString problem;
    bool continued = false;
    const WorkbookSheet sheet = PageAfterTwoSided(next, &problem, &continued);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(continued);
    const int last = sheet.LastRow() - 1;
    QCOMPARE(sheet.CellText(last, 0), QStringLiteral("资产总计"));
    QCOMPARE(sheet.CellText(last, 1), QStringLiteral("31"));
    QCOMPARE(sheet.CellNumber(last, 2), 1000.0);
    QCOMPARE(sheet.CellNumber(last, 3), 800.0);
    if (last > 0) {
        QCOMPARE(sheet.CellText(0, 0), QStringLiteral("无形资产"));
        QCOMPARE(sheet.CellNumber(0, 2), 2000.0);
        QCOMPARE(sheet.CellNumber(0, 3), 900.0);
    }
    for (int r = 0; r <= last; ++r) {
        for (int c = 4; c < 8; ++c)
            QVERIFY2(sheet.CellText(r, c).isEmpty(), qPrintable(sheet.CellText(r, c)));
    }
}

void StatementPageLayoutTest::OneAmountColumnReadsUnlessThePrintCutIt_data()
{
    QTest::addColumn<QString>("label");  // of the first page's heading row
    QTest::addColumn<QList<TextBox>>("next");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<double>("claim");  // 短期借款's closing balance, read from the page after
    // A first year's closing balances alone, the claims on the page after.
    QList<TextBox> claims = OneSidedNextPage();
    claims.removeLast();
    QTest::newRow("the claims on the next page") << "项目" << claims << QString() << 500.0;
    // Two-sided, printed wider than its page: the claims' side on a page of
    // its own, under a heading row of its own.
    QList<TextBox> side = claims;
    side << Box("资产负债表", 200, 820, 260, 830) << Box("负债和所有者权益", 20, 800, 100, 810)
         << Box("行次", 200, 800, 215, 810) << Box("期末余额", 260, 800, 300, 810);
    QTest::newRow("the claims' side on the next page") << "资产" << side << QString() << 500.0;
    QList<TextBox> sideHeadedAnd = side;
    sideHeadedAnd[sideHeadedAnd.size() - 3].text = QStringLiteral("负债及所有者权益");
    QTest::newRow("the claims' side headed 负债及所有者权益") << "资产" << sideHeadedAnd << QString() << 500.0;
    // The refusal names both pages and the columns each holds.
    const QString cut = QStringLiteral("PDF第1页只印有报表的“%1”“行次”“期末余额”列，%2列印在第2页上：报表的各列在打印时"
                                       "被分到了不同页上，未导入。请导入原始 Excel 报表，或打印时将报表缩放为一页宽后重新打印为 PDF。");
    // Printed wider than its page: the opening balances on the page after,
    // the sheet's title over them, or the claims' side after them.
    QTest::newRow("the opening balances on the next page")
        << "项目" << QList<TextBox>{Box("资产负债表", 40, 780, 100, 790), Box("年初余额", 40, 700, 80, 710),
                          Box("800.00", 55, 660, 80, 670)}
        << cut.arg(QStringLiteral("项目"), QStringLiteral("“年初余额”")) << 0.0;
    QTest::newRow("the claims' side after them")
        << "资产" << QList<TextBox>{Box("年初余额", 40, 700, 80, 710), Box("负债和所有者权益", 120, 700, 200, 710),
                          Box("行次", 300, 700, 315, 710), Box("800.00", 55, 660, 80, 670),
                          Box("短期借款", 120, 660, 160, 670), Box("31", 303, 660, 312, 670)}
        << cut.arg(QStringLiteral("资产"), QStringLiteral("“年初余额”“负债和所有者权益”“行次”")) << 0.0;
}

// A statement of one amount column (a first year's closing balances alone)
// is read under its heading; where the file shows that a print cut its
// columns, it is refused as such.
void StatementPageLayoutTest::OneAmountColumnReadsUnlessThePrintCutIt()
{
    QFETCH(QString, label);
    QFETCH(QList<TextBox>, next);
    QFETCH(QString, problem);
    QFETCH(double, claim);
    QList<TextBox> first = OneSidedFirstPage();
    first.removeAt(9);  // 800.00
    first.removeAt(4);  // 年初余额
    first[1].text = label;
    StatementHeader carried;
    QString found;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, TextOf(first), first, &found, &carried);
    QCOMPARE(found, QString());
    const int header = RowOf(sheet, label);
    QCOMPARE(sheet.CellText(header, 2), QStringLiteral("期末余额"));
    const int cash = RowOf(sheet, QStringLiteral("货币资金"));
    QCOMPARE(sheet.CellNumber(cash, 1), 1.0);
    QCOMPARE(sheet.CellNumber(cash, 2), 1000.0);
    bool continued = false;
    const WorkbookSheet after = RebuildSheetRowsFromTextBoxes(2, TextOf(next), next, &found, &carried, &continued);
    QCOMPARE(found, problem);
    if (problem.isEmpty()) {
        QVERIFY(continued);
        QCOMPARE(after.CellNumber(RowOf(after, QStringLiteral("短期借款")), 2), claim);
        QCOMPARE(after.CellText(0, 0), QStringLiteral("流动负债："));  // its rows below its heading row only
    }
}

// A 附注 column narrower than its references' room: a long name set as
// near its reference as its own glyphs, run into it in one piece, or the
// reference wrapped over two lines about the name's. The reference is its
// column's, the amount the name's.
void StatementPageLayoutTest::NoteReferencesStayOffTheNames_data()
{
    QTest::addColumn<QList<TextBox>>("line");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reference");
    const auto amounts = [](double bottom) {
        return QList<TextBox>{Box("261,316,845.66", 352, bottom, 414.7, bottom + 9.2),
                              Box("220,510,244.64", 476, bottom, 538.7, bottom + 9.2)};
    };
    QTest::newRow("touching the name")
        << (QList<TextBox>{Box("归属于母公司所有者权益（或股东权益）合计", 57, 721, 258.4, 730.2), Box("七", 265.2, 721.4, 273.5, 729.7),
                           Box("、", 274.2, 721, 276.5, 723.2), Box("93", 283.2, 721.4, 291.6, 729.7)}
            + amounts(721))
        << "归属于母公司所有者权益（或股东权益）合计" << "七、93";
    TextBox run = Box("（一）归属母公司所有者的其他综合收益的税后净额七、43", 57, 721, 291.5, 730.2);
    run.parts << Box("（一）归属母公司所有者的其他综合收益的税后净额七、", 57, 721, 276.5, 730.2)
              << Box("43", 283.2, 721.4, 291.5, 729.7);
    QTest::newRow("run into the name in one piece")
        << (QList<TextBox>{run} + amounts(721)) << "（一）归属母公司所有者的其他综合收益的税后净额" << "七、43";
    QTest::newRow("wrapped over two lines")
        << (QList<TextBox>{Box("未分配利润", 57, 715, 100, 724.2), Box("七", 265.2, 723.4, 273.5, 731.7),
                           Box("、", 274.2, 723, 276.5, 725.2), Box("92", 266.5, 707.4, 274.9, 715.7)}
            + amounts(715))
        << "未分配利润" << "七、92";
    // A column a glyph wide: 七 over 、4 over 3, the name run up to its 、.
    QTest::newRow("wrapped over three lines")
        << (QList<TextBox>{Box("（一）归属母公司所有者的其他综合收益的税后净额", 57, 715, 266.8, 724.2),
                           Box("七", 269.2, 726.8, 277.5, 734), Box("、", 267.1, 715.4, 269.4, 717.6),
                           Box("4", 276.1, 715.9, 280.6, 722.7), Box("3", 271.7, 705.1, 275.7, 712)}
            + amounts(715))
        << "（一）归属母公司所有者的其他综合收益的税后净额" << "七、43";
    // The name over two lines too, the amounts between them (a browser's
    // print centring its cells).
    QTest::newRow("wrapped beside a name over two lines")
        << (QList<TextBox>{Box("归属于母公司所有者权益（或股东权益）", 57, 719, 258, 728.2), Box("七", 265.2, 719.4, 273.5, 727.7),
                           Box("、", 274.2, 719, 276.5, 721.2), Box("合计", 57, 705, 74.4, 714.2),
                           Box("93", 266.5, 705.4, 274.9, 713.7)}
            + amounts(712))
        << "归属于母公司所有者权益（或股东权益）合计" << "七、93";
}

void StatementPageLayoutTest::NoteReferencesStayOffTheNames()
{
    QFETCH(QList<TextBox>, line);
    QFETCH(QString, name);
    QFETCH(QString, reference);
    QList<TextBox> page = NotedPageHeadings();
    const QStringList names = {QStringLiteral("货币资金"), QStringLiteral("应收账款"), QStringLiteral("存货")};
    for (int i = 0; i < names.size(); ++i) {
        const double bottom = 760 - 12.8 * i;
        page << Box(names.at(i), 57, bottom, 57 + 8.7 * names.at(i).size(), bottom + 9.2)
             << Box("七", 265.2, bottom + 0.4, 273.5, bottom + 8.7) << Box("、", 274.2, bottom, 276.5, bottom + 2.2)
             << Box(QString::number(i + 1), 287.4, bottom + 0.4, 291.6, bottom + 8.7)
             << Box("1,000.00", 380, bottom, 414.7, bottom + 9.2) << Box("800.00", 512, bottom, 538.7, bottom + 9.2);
    }
    page << line;
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int row = RowOf(sheet, name);
    QVERIFY(row > 0);
    QCOMPARE(RemoveWhitespace(sheet.CellText(row, 1)), reference);
    QCOMPARE(sheet.CellNumber(row, 2), 261316845.66);
    QCOMPARE(sheet.CellNumber(row, 3), 220510244.64);
}

void StatementPageLayoutTest::WordsInAmountCellsAreTheirCells_data()
{
    QTest::addColumn<QList<TextBox>>("line");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("closing");  // its amount, or its word
    QTest::addColumn<QString>("opening");
    const TextBox opening = Box("800.00", 512, 721, 538.7, 730.2);
    QTest::newRow("a note's word, the other column's amount")
        << QList<TextBox>{Box("在建工程", 57, 721, 91.8, 730.2), Box("见附注", 380, 721, 406.1, 730.2), opening}
        << "在建工程" << "见附注" << "800.00";
    QTest::newRow("a word in each column")
        << QList<TextBox>{Box("在建工程", 57, 721, 91.8, 730.2), Box("无", 380, 721, 388.7, 730.2),
                          Box("无", 512, 721, 520.7, 730.2)}
        << "在建工程" << "无" << "无";
    QTest::newRow("after the grand total, a glyph on")
        << QList<TextBox>{Box("负债和所有者权益（或股东权益）总计", 57, 721, 330.4, 730.2),
                          Box("详见附注五", 339.6, 721, 383.1, 730.2), opening}
        << "负债和所有者权益（或股东权益）总计" << "详见附注五" << "800.00";
    QTest::newRow("set at the cell's right")
        << QList<TextBox>{Box("在建工程", 57, 721, 91.8, 730.2), Box("不适用", 388.6, 721, 414.7, 730.2), opening}
        << "在建工程" << "不适用" << "800.00";
    // An office suite's print sets it at its cell's left edge, nearer the
    // heading before than its own.
    QTest::newRow("at its cell's edge, after the column before's amount")
        << QList<TextBox>{Box("在建工程", 57, 721, 91.8, 730.2), Box("50,000.00", 380, 721, 414.7, 730.2),
                          Box("无", 415.5, 721, 424.2, 730.2)}
        << "在建工程" << "50000" << "无";
    // A browser's print sets its headings at their cells' left edges: a word
    // at its cell's right edge stands nearer the next column's heading.
    QTest::newRow("at its cell's right edge, before the next column's amount")
        << QList<TextBox>{Box("在建工程", 57, 721, 91.8, 730.2), Box("无", 418, 721, 426.7, 730.2), opening}
        << "在建工程" << "无" << "800.00";
    // The name's own glyphs, however the print spaces them, and a word run
    // into its name stay the name's.
    QTest::newRow("a name spaced glyph by glyph")
        << (Spread({"无", "形", "资", "产"}, 57, 98, 721, 730.2) + QList<TextBox>{opening}) << "无形资产" << ""
        << "800.00";
    QTest::newRow("touching the name")
        << QList<TextBox>{Box("负债和所有者权益（或股东权益）总计", 57, 721, 330.4, 730.2),
                          Box("见附注", 332.6, 721, 358.7, 730.2), opening}
        << "负债和所有者权益（或股东权益）总计见附注" << "" << "800.00";
    QTest::newRow("under the names' heading")
        << QList<TextBox>{Box("在建工程", 57, 721, 91.8, 730.2), Box("无", 150, 721, 158.7, 730.2), opening}
        << "在建工程无" << "" << "800.00";
    QTest::newRow("another word of a name")
        << QList<TextBox>{Box("在建工程", 57, 721, 91.8, 730.2), Box("详情", 380, 721, 397.4, 730.2), opening}
        << "在建工程详情" << "" << "800.00";
}

// A word a statement prints in an amount cell (见附注, 无, 不适用) is that
// cell's text, as a sheet holds it, never the rest of its line's name.
void StatementPageLayoutTest::WordsInAmountCellsAreTheirCells()
{
    QFETCH(QList<TextBox>, line);
    QFETCH(QString, name);
    QFETCH(QString, closing);
    QFETCH(QString, opening);
    QList<TextBox> page = NotedPageHeadings();
    const QStringList names = {QStringLiteral("货币资金"), QStringLiteral("应收账款"), QStringLiteral("存货")};
    for (int i = 0; i < names.size(); ++i) {
        const double bottom = 760 - 12.8 * i;
        page << Box(names.at(i), 57, bottom, 57 + 8.7 * names.at(i).size(), bottom + 9.2)
             << Box("1,000.00", 380, bottom, 414.7, bottom + 9.2) << Box("800.00", 512, bottom, 538.7, bottom + 9.2);
    }
    // A line of amounts under it, as a statement goes on past such a line.
    page << line << Box("非流动资产合计", 57, 708.2, 117.9, 717.4) << Box("1,000.00", 380, 708.2, 414.7, 717.4)
         << Box("800.00", 512, 708.2, 538.7, 717.4);
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int row = RowOf(sheet, names.last()) + 1;
    QCOMPARE(RemoveWhitespace(sheet.CellText(row, 0)), name);
    if (!closing.isEmpty() && closing.front().isDigit())
        QCOMPARE(sheet.CellNumber(row, 2), closing.toDouble());
    else
        QCOMPARE(RemoveWhitespace(sheet.CellText(row, 2)), closing);
    if (!opening.isEmpty() && opening.front().isDigit())
        QCOMPARE(sheet.CellNumber(row, 3), opening.toDouble());
    else
        QCOMPARE(RemoveWhitespace(sheet.CellText(row, 3)), opening);
}

void StatementPageLayoutTest::NumbersUnderNoHeadingAreNoAmounts_data()
{
    QTest::addColumn<QString>("heading");  // over the numbers; empty for none
    QTest::addColumn<QString>("align");    // the numbers' place in their column
    QTest::addColumn<QString>("figure");   // what each line prints before its amounts
    QTest::addColumn<QString>("closing");  // the first line's closing cell as read
    QTest::newRow("line numbers at their column's right") << "" << "right" << "n" << "1000";
    QTest::newRow("notes' numbers at their column's middle") << "" << "centre" << "n" << "1000";
    QTest::newRow("at their column's left") << "" << "left" << "n" << "1000";
    // Under their own heading they are that column's.
    QTest::newRow("under 附注") << "附注" << "right" << "n" << "1000";
    QTest::newRow("under 行次") << "行次" << "centre" << "n" << "1000";
    // Zeros an amount column prints whole among its amounts are its amounts.
    QTest::newRow("zeros in the amount column") << "" << "right" << "0" << "0";
}

// A 行次 or 附注 column printed without its heading, its whole numbers
// between each line's name and its amounts, numbers no amount: the lines
// read as their sheet's do.
void StatementPageLayoutTest::NumbersUnderNoHeadingAreNoAmounts()
{
    QFETCH(QString, heading);
    QFETCH(QString, align);
    QFETCH(QString, figure);
    QFETCH(QString, closing);
    QList<TextBox> page = {Box("资产负债表", 260, 800, 335, 810), Box("项目", 146, 773.9, 162.3, 781.6),
                           Box("期末余额", 341.8, 773.8, 377.5, 781.6), Box("上年年末余额", 456, 773.8, 509.7, 781.6)};
    if (!heading.isEmpty())
        page << Box(heading, 262, 774.1, 279, 781.6);
    const QStringList names = {QStringLiteral("货币资金"), QStringLiteral("应收账款"), QStringLiteral("存货"),
                               QStringLiteral("固定资产")};
    for (int i = 0; i < names.size(); ++i) {
        const double bottom = 760 - 12.8 * i;
        const QString number = figure == QStringLiteral("0") ? figure : QString::number(i + 5);
        const double width = 4.4 * number.size();
        const double left = figure == QStringLiteral("0") ? 414.7 - width
                            : align == QStringLiteral("right") ? 279 - width
                            : align == QStringLiteral("centre") ? 270.5 - width / 2 : 262;
        page << Box(names.at(i), 57, bottom, 57 + 8.7 * names.at(i).size(), bottom + 9.2)
             << Box(number, left, bottom, left + width, bottom + 9.2);
        if (figure != QStringLiteral("0"))
            page << Box("1,000.00", 380, bottom, 414.7, bottom + 9.2);
        page << Box("800.00", 512, bottom, 538.7, bottom + 9.2);
    }
    page << Box("资产总计", 57, 700, 91.8, 709.2) << Box("4,000.00", 380, 700, 414.7, 709.2)
         << Box("3,200.00", 512, 700, 538.7, 709.2);
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    for (const QString &name : names) {
        const int row = RowOf(sheet, name);
        QVERIFY2(row > 0, qPrintable(name));
        QStringList cells;
        for (int c = 0; c < sheet.LastColumn(); ++c)
            cells << sheet.CellText(row, c);
        // Nothing but the name and its amounts (and its reference under its heading).
        QCOMPARE(cells.join(QString()).size(), (cells.at(0) + closing + QStringLiteral("800")).size()
                                                   + (heading.isEmpty() ? 0 : 1));
        const int closingColumn = heading.isEmpty() ? 1 : 2;
        QVERIFY2(RemoveWhitespace(sheet.CellText(row, closingColumn)) == closing
                     && sheet.CellNumber(row, closingColumn + 1) == 800.0,
                 qPrintable(cells.join(QLatin1Char('|'))));
        if (!heading.isEmpty())
            QCOMPARE(sheet.CellText(row, 1), QString::number(names.indexOf(name) + 5));
    }
}

// A word set at its cell's right edge, the assets' last column, stands past
// where the claims' names are taken to start: it is still the assets' cell.
void StatementPageLayoutTest::AWordAtItsCellsRightEdgeKeepsToItsSide()
{
    QList<TextBox> page = TwoSidedPage();
    page << Box("在建工程", 20, 666, 60, 676) << Box("2", 105, 666, 110, 676) << Box("50,000.00", 145, 666, 180, 676)
         << Box("无", 231, 666, 240, 676) << Box("实收资本", 280, 666, 320, 676) << Box("32", 385, 666, 392, 676)
         << Box("500.00", 430, 666, 460, 676) << Box("500.00", 490, 666, 520, 676);
    page << Box("资产总计", 20, 652, 60, 662) << Box("3", 105, 652, 110, 662) << Box("51,000.00", 145, 652, 180, 662)
         << Box("800.00", 215, 652, 240, 662) << Box("负债和所有者权益总计", 280, 652, 380, 662)
         << Box("33", 385, 652, 392, 662) << Box("1,000.00", 425, 652, 460, 662) << Box("900.00", 490, 652, 520, 662);
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int row = RowOf(sheet, QStringLiteral("在建工程"));
    QVERIFY(row > 0);
    QCOMPARE(sheet.CellNumber(row, 2), 50000.0);
    QCOMPARE(sheet.CellText(row, 3), QStringLiteral("无"));
    QCOMPARE(sheet.CellText(row, 4), QStringLiteral("实收资本"));
    QCOMPARE(sheet.CellNumber(row, 6), 500.0);
}

void StatementPageLayoutTest::APeriodLineHeadsNoColumn_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("period");
    QTest::addColumn<QString>("line");
    // The next statement on the next page: its title, its period and unit
    // on one line at the page's edge (no 编制单位), the names indented in
    // their cells under its own heading row.
    QTest::newRow("an income statement's months") << "利润表" << "2023年1—12月" << "营业收入";
    QTest::newRow("the parent's balance date") << "母公司资产负债表" << "2023年12月31日" << "货币资金";
    QTest::newRow("an income statement's year") << "合并利润表" << "2023年度" << "营业收入";
}

// A period line is the statement's period, never the columns a print cut
// off the page before: the heading row is the one over the lines' amounts.
void StatementPageLayoutTest::APeriodLineHeadsNoColumn()
{
    QFETCH(QString, title);
    QFETCH(QString, period);
    QFETCH(QString, line);
    const QList<TextBox> first = OneSidedFirstPage();
    StatementHeader carried;
    QString found;
    RebuildSheetRowsFromTextBoxes(1, TextOf(first), first, &found, &carried);
    QCOMPARE(found, QString());
    const QList<TextBox> next = {
        Box(title, 200, 780, 200 + 10 * title.size(), 790),
        Box(period, 20, 760, 20 + 8 * period.size(), 770),
        Box("单位：元", 340, 760, 380, 770),
        Box("项目", 24, 740, 44, 750),
        Box("附注", 200, 740, 220, 750),
        Box("本期金额", 260, 740, 300, 750),
        Box("上期金额", 340, 740, 380, 750),
        Box(line, 24, 720, 64, 730),
        Box("9,000.00", 270, 720, 300, 730),
        Box("8,000.00", 350, 720, 380, 730),
    };
    bool continued = true;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(2, TextOf(next), next, &found, &carried, &continued);
    QCOMPARE(found, QString());
    QVERIFY(!continued);
    const int row = RowOf(sheet, line);
    QVERIFY(row >= 0);
    QCOMPARE(sheet.CellNumber(row, 2), 9000.0);
    QCOMPARE(sheet.CellNumber(row, 3), 8000.0);
}

void StatementPageLayoutTest::StatementTitlesOnAPage_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("table");
    QTest::newRow("资产负债表") << "资产负债表" << true;
    QTest::newRow("合并资产负债表") << "合并资产负债表" << true;
    QTest::newRow("合并及母公司资产负债表") << "合并及母公司资产负债表" << true;
    QTest::newRow("母公司利润表") << "母公司利润表" << true;
    QTest::newRow("合并现金流量表") << "合并现金流量表" << false;
    QTest::newRow("所有者权益变动表") << "所有者权益变动表" << false;
    // A contents page names the statements with their pages.
    QTest::newRow("a contents line") << "合并及母公司资产负债表……………5" << false;
}

// A page is a statement's table by its title on a line of its own.
void StatementPageLayoutTest::StatementTitlesOnAPage()
{
    QFETCH(QString, title);
    QFETCH(bool, table);
    const QList<TextBox> page = {Box(title, 200, 760, 200 + 10 * title.size(), 770), Box("流动资产：", 20, 700, 70, 710)};
    QCOMPARE(IsStatementTable(page, title + QStringLiteral("\n流动资产：")), table);
}

void StatementPageLayoutTest::StatementsOneBelowTheOther_data()
{
    QTest::addColumn<QList<TextBox>>("page");
    QTest::addColumn<int>("parts");
    QTest::addColumn<int>("incomeLines");   // the rows of the income statement's part
    QTest::newRow("income statement under the balance sheet") << OneSidedFirstPage() + IncomeBelow(500) << 2 << 4;
    // A word left of its centred title on its row: no table beside it.
    QList<TextBox> centred = IncomeBelow(500);
    centred.removeAt(2);
    centred << Box("利润表", 200, 490, 230, 500) << Box("2023年度", 20, 490, 60, 500);
    QTest::newRow("its title centred beside a word") << OneSidedFirstPage() + centred << 2 << 4;
    QTest::newRow("its heading printed close") << OneSidedFirstPage() + IncomeBelow(500, true) << 2 << 4;
    QTest::newRow("spaced title") << OneSidedFirstPage() + IncomeBelow(500, false, QStringLiteral("利 润 表")) << 2 << 4;
    QTest::newRow("one statement") << OneSidedFirstPage() << 1 << 0;
    QTest::newRow("the income statement alone") << IncomeBelow(500) << 1 << 4;
    // The balance sheet's title over its header starts nothing of its own.
    QTest::newRow("two-sided balance sheet under its title")
        << QList<TextBox>{Box("资产负债表", 200, 740, 260, 750)} + TwoSidedPage() << 1 << 0;
}

void StatementPageLayoutTest::ACompanyNameOverATitle_data()
{
    QTest::addColumn<QString>("above");
    QTest::addColumn<bool>("titles");   // the row goes with the title under it
    QTest::newRow("the company's name") << "甲乙股份有限公司" << true;
    QTest::newRow("the name with its place") << "甲乙精密制造（苏州）有限公司" << true;
    QTest::newRow("a scope's word") << "母公司" << false;
    QTest::newRow("a signature") << "公司负责人：张三" << false;
    QTest::newRow("a sentence") << "本公司报告期内经营稳定。" << false;
}

// The company's name alone right above a later statement's title (under
// the statement before's signatures) is the title's first line.
void StatementPageLayoutTest::ACompanyNameOverATitle()
{
    QFETCH(QString, above);
    QFETCH(bool, titles);
    const QList<TextBox> page = OneSidedFirstPage() + QList<TextBox>{Box("公司负责人：甲", 20, 620, 90, 630),
                                                                     Box(above, 20, 505, 120, 515)}
                                + IncomeBelow(500);
    const QList<QList<TextBox>> split = SplitStackedPage(page);
    QCOMPARE(split.size(), 2);
    const QList<TextBox> &income = split.last();
    const bool moved = std::any_of(income.begin(), income.end(), [&](const TextBox &box) { return box.text == above; });
    QCOMPARE(moved, titles);
    QVERIFY(std::none_of(income.begin(), income.end(), [](const TextBox &box) { return box.text == "公司负责人：甲"; }));
}

// Statements printed one below the other on a page are cut at the later
// one's title, each laid out under its own heading row.
void StatementPageLayoutTest::StatementsOneBelowTheOther()
{
    QFETCH(QList<TextBox>, page);
    QFETCH(int, parts);
    QFETCH(int, incomeLines);
    const QList<QList<TextBox>> split = SplitStackedPage(page);
    QCOMPARE(split.size(), parts);
    int boxes = 0;
    for (const QList<TextBox> &part : split)
        boxes += part.size();
    QCOMPARE(boxes, page.size());
    if (!incomeLines)
        return;
    const QList<TextBox> &income = split.last();
    QVERIFY(std::any_of(income.begin(), income.end(), [](const TextBox &box) { return RemoveWhitespace(box.text) == "利润表"; }));
    QVERIFY(std::none_of(income.begin(), income.end(), [](const TextBox &box) { return box.text == "货币资金"; }));
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("利润表"), income);
    QCOMPARE(sheet.LastRow(), incomeLines);
    const int revenue = RowOf(sheet, QStringLiteral("一、营业收入"));
    QVERIFY(revenue > 0);
    QCOMPARE(sheet.CellText(revenue - 1, 1), QStringLiteral("本期金额"));
    QCOMPARE(sheet.CellNumber(revenue, 1), 5000.0);
    QCOMPARE(sheet.CellNumber(revenue, 2), 4000.0);
}

// A page opening with the income statement's last lines printed with
// their line numbers alone (每股收益 unfilled), then the cash-flow statement
// under its title and heading row: a line number is no amount, so those
// lines begin no part of their own to be laid over the page before's
// columns; the page is read under its own heading row.
void StatementPageLayoutTest::LineNumbersAloneGoOnWithNoStatement()
{
    const QList<TextBox> page{Box("七、每股收益：", 55, 760, 106, 770),
                              Box("（一）基本每股收益", 60, 748, 127, 758), Box("35", 323, 748, 332, 758),
                              Box("（二）稀释每股收益", 60, 737, 127, 747), Box("36", 323, 737, 332, 747),
                              Box("现金流量表", 55, 704, 95, 714),
                              Box("项目", 55, 671, 70, 681), Box("行次", 293, 671, 309, 681),
                              Box("本期金额", 335, 671, 367, 681), Box("上期金额", 436, 671, 468, 681),
                              Box("销售商品、提供劳务收到的现金", 55, 646, 168, 656), Box("2", 328, 646, 332, 656),
                              Box("24,186,420.30", 375, 646, 434, 656), Box("20,864,203.15", 477, 646, 535, 656)};
    QCOMPARE(SplitStackedPage(page).size(), 1);
}

// An income statement whose current column is empty, its 每股收益 lines
// going on atop the next page: there its two line numbers share both
// edges, so nothing of that page tells 行次 from the empty 本期金额 beside
// it; the first page set its line numbers at that right edge.
void StatementPageLayoutTest::LineNumbersOfOneWidthStandWhereTheFirstPageSetThem()
{
    const QList<TextBox> first{Box("利润表", 190, 790, 220, 800),
                               Box("项目", 55, 760, 75, 770), Box("行次", 386, 760, 406, 770),
                               Box("本期金额", 424, 760, 464, 770), Box("上期金额", 539, 760, 579, 770),
                               Box("一、营业收入", 55, 746, 115, 756), Box("1", 416, 746, 422.5, 756),
                               Box("16,208,900.00", 588, 746, 662, 756),
                               Box("减：营业成本", 55, 732, 115, 742), Box("2", 416, 732, 422.5, 742),
                               Box("11,634,200.00", 588, 732, 662, 742),
                               Box("七、每股收益：", 55, 718, 125, 728), Box("29", 410, 718, 422.5, 728)};
    const QList<TextBox> next{Box("（一）基本每股收益（元/股）", 55, 780, 188, 790), Box("30", 410, 780, 422.5, 790),
                              Box("0.19", 640, 780, 662, 790),
                              Box("（二）稀释每股收益（元/股）", 55, 766, 188, 776), Box("31", 410, 766, 422.5, 776),
                              Box("0.19", 640, 766, 662, 776)};
    QString problem;
    bool continued = false;
    const WorkbookSheet sheet = NextPageRead(first, next, &problem, &continued);
    QCOMPARE(problem, QString());
    QVERIFY(continued);
    const int basic = RowOf(sheet, QStringLiteral("（一）基本每股收益（元/股）"));
    QCOMPARE(sheet.CellNumber(basic, 1), 30.0);
    QCOMPARE(sheet.CellText(basic, 2), QString());
    QCOMPARE(sheet.CellNumber(basic, 3), 0.19);
}

void StatementPageLayoutTest::LineNumbersBesideNilMarksAtTheAmountsLeft_data()
{
    QTest::addColumn<QString>("nil");
    QTest::addColumn<double>("nilLeft");
    QTest::newRow("em dash at the left") << QStringLiteral("—") << 540.0;
    QTest::newRow("fullwidth minus at the left") << QStringLiteral("－") << 540.0;
    QTest::newRow("two hyphens at the left") << QStringLiteral("--") << 540.0;
    QTest::newRow("a hyphen at the left") << QStringLiteral("-") << 540.0;
    QTest::newRow("em dash centred") << QStringLiteral("—") << 554.0;
}

// The same statement printed with its amounts as text, at their cells'
// left, a line's nil a dash there: the dash shares the amounts' left edge
// yet is no figure of the line numbers' kind, so the two-digit line numbers
// of the later page stay under 行次, not the empty 本期金额.
void StatementPageLayoutTest::LineNumbersBesideNilMarksAtTheAmountsLeft()
{
    QFETCH(QString, nil);
    QFETCH(double, nilLeft);
    const QList<TextBox> first{Box("利润表", 190, 790, 220, 800),
                               Box("项目", 55, 760, 75, 770), Box("行次", 386, 760, 406, 770),
                               Box("本期金额", 424, 760, 464, 770), Box("上期金额", 539, 760, 579, 770),
                               Box("一、营业收入", 55, 746, 115, 756), Box("1", 416, 746, 422.5, 756),
                               Box("16,208,900.00", 540, 746, 614, 756),
                               Box("税金及附加", 55, 732, 105, 742), Box("3", 416, 732, 422.5, 742),
                               Box("109,520.00", 540, 732, 596, 742),
                               Box("（二）终止经营净利润", 55, 718, 155, 728), Box("26", 410, 718, 422.5, 728),
                               Box(nil, nilLeft, 718, nilLeft + 11, 728)};
    const QList<TextBox> next{Box("五、其他综合收益的税后净额", 55, 780, 198, 790), Box("27", 410, 780, 422.5, 790),
                              Box(nil, nilLeft, 780, nilLeft + 11, 790),
                              Box("六、综合收益总额", 55, 766, 143, 776), Box("28", 410, 766, 422.5, 776),
                              Box("1,140,135.00", 540, 766, 608, 776),
                              Box("七、每股收益：", 55, 752, 132, 762), Box("29", 410, 752, 422.5, 762),
                              Box("（一）基本每股收益（元/股）", 55, 738, 188, 748), Box("30", 410, 738, 422.5, 748),
                              Box("0.19", 540, 738, 562, 748)};
    QString problem;
    bool continued = false;
    const WorkbookSheet sheet = NextPageRead(first, next, &problem, &continued);
    QCOMPARE(problem, QString());
    QVERIFY(continued);
    const int other = RowOf(sheet, QStringLiteral("五、其他综合收益的税后净额"));
    QVERIFY(other >= 0);
    QCOMPARE(sheet.CellNumber(other, 1), 27.0);
    QCOMPARE(sheet.CellText(other, 2), QString());
    const int total = RowOf(sheet, QStringLiteral("六、综合收益总额"));
    QCOMPARE(sheet.CellNumber(total, 1), 28.0);
    QCOMPARE(sheet.CellText(total, 2), QString());
    QCOMPARE(sheet.CellNumber(total, 3), 1140135.0);
    const int basic = RowOf(sheet, QStringLiteral("（一）基本每股收益（元/股）"));
    QCOMPARE(sheet.CellNumber(basic, 1), 30.0);
    QCOMPARE(sheet.CellNumber(basic, 3), 0.19);
}

// An income statement cut over two sheets, the later printed with column
// widths of its own and no heading row (合并利润表（续）): no scale lays the
// first page's columns over it, its names where they were and its figures
// elsewhere; each run of figures is the column it stands nearest. Its
// references (七、 and 61 apart) and its items' numbers (1.) are no amounts.
void StatementPageLayoutTest::ALaterSheetOfItsOwnWidthsGoesOnUnderItsColumns()
{
    const QList<TextBox> first{Box("合并利润表", 275, 511, 315, 521),
                               Box("项目", 55, 490, 70, 500), Box("附注", 286, 490, 302, 500),
                               Box("2024年度", 327, 490, 363, 500), Box("2023年度", 432, 490, 468, 500),
                               Box("一、营业总收入", 55, 479, 110, 489),
                               Box("624,863,150.40", 368, 479, 430, 489), Box("568,204,316.75", 472, 479, 535, 489),
                               Box("其中：营业收入", 55, 468, 110, 478), Box("七、", 286, 468, 303, 478),
                               Box("61", 303, 468, 312, 478),
                               Box("624,863,150.40", 368, 468, 430, 478), Box("568,204,316.75", 472, 468, 535, 478),
                               Box("二、营业总成本", 55, 457, 110, 467),
                               Box("562,999,156.62", 368, 457, 430, 467), Box("515,220,018.69", 472, 457, 535, 467)};
    const QList<TextBox> next{Box("合并利润表（续）", 129, 761, 185, 770),
                              Box("其中：营业成本", 55, 751, 104, 760), Box("七、", 261, 751, 275, 760),
                              Box("61", 275, 751, 283, 760),
                              Box("481,206,534.18", 390, 751, 445, 760), Box("439,615,208.62", 483, 751, 538, 760),
                              Box("税金及附加", 55, 740, 90, 749), Box("七、", 261, 740, 275, 749),
                              Box("62", 275, 740, 283, 749),
                              Box("3,962,815.47", 399, 740, 445, 749), Box("3,581,402.36", 492, 740, 538, 749),
                              Box("1", 55, 729, 58, 738), Box(".持续经营净利润", 58, 729, 110, 738),
                              Box("57,812,009.10", 395, 729, 445, 738), Box("49,053,317.93", 488, 729, 538, 738)};
    QString problem;
    bool continued = false;
    const WorkbookSheet sheet = NextPageRead(first, next, &problem, &continued);
    QCOMPARE(problem, QString());
    QVERIFY(continued);
    const int cost = RowOf(sheet, QStringLiteral("其中：营业成本"));
    QVERIFY(cost >= 0);
    QCOMPARE(sheet.CellNumber(cost, 2), 481206534.18);
    QCOMPARE(sheet.CellNumber(cost, 3), 439615208.62);
    const int taxes = RowOf(sheet, QStringLiteral("税金及附加"));
    QCOMPARE(sheet.CellNumber(taxes, 2), 3962815.47);
    QCOMPARE(sheet.CellNumber(taxes, 3), 3581402.36);
}

namespace {

// A first year's two-sided balance sheet's first page (its prior balances
// blank), 行次 on both sides, its names down to 无形资产 and 负债合计.
QList<TextBox> FirstYearsTwoSidedFirstPage()
{
    QList<TextBox> first{Box("资产负债表", 300, 510, 350, 522),
                         Box("资产", 55.1, 483.4, 69.2, 493.1), Box("行次", 197.7, 483.4, 212.2, 493.1),
                         Box("期末余额", 226.3, 483.4, 255.8, 493.1), Box("上年年末余额", 319.7, 483.4, 364.1, 493.1),
                         Box("负债和所有者权益（或股东权益）", 405.4, 483.4, 512.3, 493.1),
                         Box("行次", 576.5, 483.4, 591.0, 493.1), Box("期末余额", 605.2, 483.4, 634.7, 493.1),
                         Box("上年年末余额", 692.9, 483.4, 737.3, 493.1)};
    const QStringList assets{"货币资金", "应收票据", "应收账款", "预付款项", "存货", "合同资产", "其他流动资产",
                             "流动资产合计", "债权投资", "固定资产", "在建工程", "无形资产"};
    const QStringList claims{"短期借款", "应付票据", "应付账款", "合同负债", "应交税费", "其他应付款", "其他流动负债",
                             "流动负债合计", "长期借款", "租赁负债", "递延收益", "负债合计"};
    for (int i = 0; i < assets.size(); ++i) {
        const double bottom = 463 - 12.9 * i;
        first << Box(assets.at(i), 55.0, bottom, 84.5, bottom + 9.7)
              << Box(QString::number(i + 8), i < 2 ? 220.6 : 215.5, bottom, 223.9, bottom + 9.7)
              << (i == 7 ? Box("12,129,180.25", 254.5, bottom, 317.1, bottom + 9.7)
                         : Box(QStringLiteral("562,%1.25").arg(480 + i), 275.5, bottom, 317.1, bottom + 9.7))
              << Box(claims.at(i), 405.3, bottom, 434.8, bottom + 9.7)
              << Box(QString::number(i + 8), i < 2 ? 599.5 : 594.4, bottom, 602.8, bottom + 9.7)
              << (i == 7 ? Box("16,090,790.00", 627.9, bottom, 690.5, bottom + 9.7)
                         : Box(QStringLiteral("500,%1.00").arg(i, 3, 10, QLatin1Char('0')), 648.2, bottom, 690.5, bottom + 9.7));
    }
    return first;
}

} // namespace

// A first year's two-sided balance sheet, its prior balances blank, going on
// on a sheet printed at a scale of its own without its heading row: its
// figures run on past where the blank columns' headings stood, yet are the
// closing balances; the blank columns stand past them.
void StatementPageLayoutTest::AFirstYearsLaterPageAtAScaleOfItsOwn()
{
    const QList<TextBox> first = FirstYearsTwoSidedFirstPage();
    const QList<TextBox> next{Box("资产总计", 55.1, 501.8, 88.3, 511.5), Box("34", 237.1, 501.8, 246.7, 511.5),
                              Box("20,484,580.25", 291.3, 501.8, 352.0, 511.5),
                              Box("所有者权益（或股东权益）合计", 451.6, 501.8, 569.9, 511.5),
                              Box("33", 666.0, 501.8, 675.5, 511.5), Box("12,485,790.25", 720.7, 501.8, 781.1, 511.5),
                              Box("负债和所有者权益（或股东权益）总计", 451.9, 490.2, 595.4, 499.9),
                              Box("34", 666.0, 490.2, 675.7, 499.9), Box("20,484,580.25", 720.4, 490.2, 781.1, 499.9)};
    QString problem;
    bool continued = false;
    const WorkbookSheet sheet = NextPageRead(first, next, &problem, &continued);
    QCOMPARE(problem, QString());
    QVERIFY(continued);
    QCOMPARE(sheet.CellText(0, 0), QStringLiteral("资产总计"));
    QCOMPARE(sheet.CellNumber(0, 2), 20484580.25);
    QVERIFY2(sheet.CellText(0, 3).isEmpty(), qPrintable(sheet.CellText(0, 3)));
    QCOMPARE(sheet.CellText(0, 4), QStringLiteral("所有者权益（或股东权益）合计"));
    QCOMPARE(sheet.CellNumber(0, 6), 12485790.25);
    QCOMPARE(sheet.CellText(1, 4), QStringLiteral("负债和所有者权益（或股东权益）总计"));
    QCOMPARE(sheet.CellNumber(1, 6), 20484580.25);
    for (int r = 0; r < 2; ++r)
        QVERIFY2(sheet.CellText(r, 7).isEmpty(), qPrintable(sheet.CellText(r, 7)));
}

// The claims' last lines going on onto the next page's top, each name
// wrapped with its amounts on its first line, the next statement below: a
// part of a page under no heading row of its own is no earlier page of the
// table, however its names' pieces read.
void StatementPageLayoutTest::WrappedLastLinesGoOnOntoTheNextPage()
{
    QList<TextBox> first{Box("资产负债表", 250, 800, 310, 812), Box("项目", 40, 770, 60, 780),
                         Box("期末余额", 300, 770, 340, 780), Box("上年年末余额", 420, 770, 480, 780)};
    const QStringList names{"短期借款", "流动负债合计", "负债合计", "所有者权益（或股东权益）：", "实收资本（或股本）",
                            "资本公积", "盈余公积", "未分配利润"};
    for (int i = 0; i < names.size(); ++i) {
        const double bottom = 750 - 14 * i;
        first << Box(names.at(i), 40, bottom, 40 + 10 * names.at(i).size(), bottom + 10);
        if (i != 3)
            first << Box(QStringLiteral("1,%1.00").arg(100 + i), 300, bottom, 340, bottom + 10)
                  << Box(QStringLiteral("2,%1.00").arg(100 + i), 440, bottom, 480, bottom + 10);
    }
    const QList<TextBox> next{Box("所有者权益（或股东权", 40, 780, 140, 790), Box("七、70", 180, 780, 210, 790),
                              Box("9,000.00", 300, 780, 340, 790), Box("8,000.00", 440, 780, 480, 790),
                              Box("益）合计", 40, 766, 80, 776),
                              Box("负债和所有者权益（或股", 40, 752, 150, 762),
                              Box("19,000.00", 295, 752, 340, 762), Box("18,000.00", 435, 752, 480, 762),
                              Box("东权益）总计", 40, 738, 100, 748)};
    QString problem;
    bool continued = false;
    const WorkbookSheet sheet = NextPageRead(first, next, &problem, &continued);
    QCOMPARE(problem, QString());
    QVERIFY(continued);
}

namespace {
QList<TextBox> ExactRowsClaims();
QList<TextBox> ExactRowsGrandTotal();
} // namespace

void StatementPageLayoutTest::ALoneLastLinesNumberUnderItsHeading_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::newRow("the name") << 0 << QStringLiteral("负债和所有者权益（或股东权益）总计");
    QTest::newRow("its line number") << 1 << QStringLiteral("53");
    QTest::newRow("its closing balance") << 2 << QStringLiteral("8023616.5");
    QTest::newRow("its opening balance") << 3 << QStringLiteral("7097699.84");
}

// A Word table's last line alone atop a page, its line number set left in
// its cell far from 行次 and no other line's to run with: it stands under
// 行次 as the first page set its line numbers, no part of the name.
void StatementPageLayoutTest::ALoneLastLinesNumberUnderItsHeading()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    QString problem;
    bool continued = false;
    const WorkbookSheet sheet = NextPageRead(ExactRowsClaims(), ExactRowsGrandTotal(), &problem, &continued);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(continued);
    QCOMPARE(sheet.CellText(0, column), text);
}

// A first year's two-sided balance sheet (its prior balances blank), its
// last line alone on a page going on at a scale of its own without its
// heading row: its one figure stands under its side's closing balances,
// the side its name is the form's line of, wherever the blank column's
// heading stood.
void StatementPageLayoutTest::AFirstYearsLoneLineAtAScaleOfItsOwn_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("nameLeft");
    QTest::addColumn<double>("figureLeft");
    QTest::addColumn<int>("nameColumn");
    QTest::addColumn<int>("figureColumn");
    const QString total = QStringLiteral("负债和所有者权益（或股东权益）总计");
    QTest::newRow("the claims' total, under the blank heading") << total << 451.9 << 720.4 << 4 << 6;
    QTest::newRow("the claims' total, between the headings") << total << 420.0 << 660.0 << 4 << 6;
    QTest::newRow("the assets' total, under the blank heading") << QStringLiteral("资产总计") << 55.1 << 330.0 << 0 << 2;
    QTest::newRow("the assets' total, between the headings") << QStringLiteral("资产总计") << 55.1 << 280.0 << 0 << 2;
}

void StatementPageLayoutTest::AFirstYearsLoneLineAtAScaleOfItsOwn()
{
    QFETCH(QString, name);
    QFETCH(double, nameLeft);
    QFETCH(double, figureLeft);
    QFETCH(int, nameColumn);
    QFETCH(int, figureColumn);
    const QList<TextBox> first = FirstYearsTwoSidedFirstPage();
    const QList<TextBox> next{Box(name, nameLeft, 501.8, nameLeft + 12 * name.size(), 511.5),
                              Box("20,484,580.25", figureLeft, 501.8, figureLeft + 61, 511.5)};
    QString problem;
    bool continued = false;
    const WorkbookSheet sheet = NextPageRead(first, next, &problem, &continued);
    QCOMPARE(problem, QString());
    QVERIFY(continued);
    QCOMPARE(sheet.CellText(0, nameColumn), name);
    QCOMPARE(sheet.CellNumber(0, figureColumn), 20484580.25);
    for (int c = 0; c < sheet.LastColumn(); ++c) {
        if (c != nameColumn && c != figureColumn)
            QVERIFY2(sheet.CellText(0, c).isEmpty(), qPrintable(sheet.CellText(0, c)));
    }
}

// The page after a statement's, under no heading row of a statement but
// heading amount columns of its own (a ledger's 期初余额 | 本期发生额 |
// 期末余额): a table of its own, never the statement going on; a page
// heading one such column (a date over its lines) still goes on.
void StatementPageLayoutTest::APageHeadingAmountColumnsOfItsOwn_data()
{
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<bool>("goesOn");
    QTest::newRow("a ledger's heading row") << QStringList{"科目编码", "科目名称", "期初余额", "本期发生额", "期末余额"}
                                            << false;
    QTest::newRow("a ledger's, its debits and credits") << QStringList{"科目名称", "借方", "贷方", "借方", "贷方"}
                                                        << true;
    QTest::newRow("a balance's heading row of two columns") << QStringList{"科目", "年初数", "期末数"} << false;
    QTest::newRow("a date over the lines") << QStringList{"2023年12月31日"} << true;
    QTest::newRow("no heading row") << QStringList() << true;
}

void StatementPageLayoutTest::APageHeadingAmountColumnsOfItsOwn()
{
    QFETCH(QStringList, headings);
    QFETCH(bool, goesOn);
    QList<TextBox> next;
    for (int i = 0; i < headings.size(); ++i)
        next << Box(headings.at(i), 20 + 100 * i, 720, 80 + 100 * i, 730);
    next << Box("应收账款", 20, 680, 60, 690) << Box("600.00", 150, 680, 180, 690) << Box("500.00", 215, 680, 240, 690)
         << Box("应付账款", 280, 680, 320, 690) << Box("300.00", 430, 680, 460, 690) << Box("200.00", 490, 680, 520, 690);
    QString problem;
    bool continued = false;
    PageAfterTwoSided(next, &problem, &continued);
    QCOMPARE(continued, goesOn);
}

// A balance sheet's page going on without its heading row, printed with a
// wider name column: its line numbers, then both amounts, stand further
// right by unequal steps, the names where they were, so no one scale lays
// the first page's columns over it; its runs of figures are its columns
// in their order, its line numbers no amount.
void StatementPageLayoutTest::ALaterPageOfAWiderNameColumnGoesOnUnderItsColumns()
{
    const QList<TextBox> first{Box("资产负债表", 250, 790, 300, 800),
                               Box("项目", 55, 760, 75, 770), Box("行次", 286, 760, 302, 770),
                               Box("期末余额", 327, 760, 358, 770), Box("上年年末余额", 431, 760, 479, 770),
                               Box("短期借款", 55, 746, 86, 756), Box("20", 315, 746, 325, 756),
                               Box("18,406,150.00", 372, 746, 430, 756), Box("16,719,263.16", 477, 746, 535, 756),
                               Box("负债合计", 55, 732, 86, 742), Box("33", 315, 732, 325, 742),
                               Box("80,487,067.01", 372, 732, 430, 742), Box("73,456,747.20", 477, 732, 535, 742)};
    const QList<TextBox> next{Box("实收资本（或股本）", 55, 780, 125, 790), Box("34", 369, 780, 379, 790),
                              Box("60,000,000.00", 425, 780, 482, 790), Box("60,000,000.00", 528, 780, 586, 790),
                              Box("盈余公积", 55, 766, 86, 776), Box("36", 369, 766, 379, 776),
                              Box("6,820,415.36", 430, 766, 482, 776), Box("6,294,861.43", 533, 766, 586, 776)};
    QString problem;
    bool continued = false;
    const WorkbookSheet sheet = NextPageRead(first, next, &problem, &continued);
    QCOMPARE(problem, QString());
    QVERIFY(continued);
    const int reserve = RowOf(sheet, QStringLiteral("盈余公积"));
    QVERIFY(reserve >= 0);
    QCOMPARE(sheet.CellNumber(reserve, 1), 36.0);
    QCOMPARE(sheet.CellNumber(reserve, 2), 6820415.36);
    QCOMPARE(sheet.CellNumber(reserve, 3), 6294861.43);
    // A run of amounts where the line numbers stood is no line number.
    QList<TextBox> amounts = next;
    amounts[1] = Box("1,034.50", 340, 780, 379, 790);
    amounts[5] = Box("1,036.50", 340, 766, 379, 776);
    const WorkbookSheet third = NextPageRead(first, amounts, &problem, &continued);
    QVERIFY(third.CellNumber(RowOf(third, QStringLiteral("盈余公积")), 1) != 1036.5);
}

void StatementPageLayoutTest::ALaterPageGoesOnUnderItsRunsOfFigures_data()
{
    QTest::addColumn<QList<TextBox>>("first");
    QTest::addColumn<QList<TextBox>>("next");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QList<double>>("amounts");  // its cells from column 1 on
    // An office suite's print: each heading at its cell's left edge, the
    // amounts at the cell's right, reaching to the next heading's edge.
    const QList<TextBox> years{Box("利润表", 250, 790, 300, 800),
                               Box("项目", 55, 760, 68, 770), Box("2022年度", 261, 760, 292, 770),
                               Box("2023年度", 354, 760, 386, 770), Box("2024年度", 447, 760, 479, 770),
                               Box("一、营业收入", 55, 746, 100, 756), Box("113,042,475.10", 296, 746, 352, 756),
                               Box("119,649,699.74", 389, 746, 445, 756), Box("132,805,849.96", 482, 746, 538, 756),
                               Box("减：营业成本", 55, 732, 100, 742), Box("36,648,712.42", 301, 732, 352, 742),
                               Box("38,570,887.20", 394, 732, 445, 742), Box("42,806,315.26", 487, 732, 538, 742)};
    // Its later page's first column a few points wider: those amounts
    // reach under the next column's heading, the others where they were.
    const QList<TextBox> laterYears{Box("加：营业外收入", 55, 780, 106, 790), Box("240,368.89", 315, 780, 356.4, 790),
                                    Box("264,345.28", 405, 780, 445.5, 790), Box("286,415.30", 496, 780, 537.5, 790),
                                    Box("三、利润总额", 55, 766, 100, 776), Box("21,734,294.81", 303.5, 766, 356.4, 776),
                                    Box("17,118,024.44", 394, 766, 445.5, 776),
                                    Box("23,043,042.66", 484.6, 766, 537.5, 776)};
    QTest::newRow("a column wider on the later page")
        << years << laterYears << "加：营业外收入" << QList<double>{240368.89, 264345.28, 286415.30};
    // A two-sided sheet; its last line alone on a portrait page, at a
    // scale of its own.
    QList<TextBox> twoSided{Box("资产负债表", 380, 790, 430, 800),
                            Box("资产", 55, 760, 70, 770), Box("期末余额", 224, 760, 255, 770),
                            Box("年初余额", 321.5, 760, 352, 770), Box("负债和所有者权益（或股东权益）", 419, 760, 530, 770),
                            Box("期末余额", 588, 760, 618.5, 770), Box("年初余额", 685, 760, 716, 770)};
    const QStringList assets{"货币资金", "交易性金融资产", "应收票据"};
    const QStringList claims{"短期借款", "交易性金融负债", "应付票据"};
    const QList<double> lefts{267, 278, 280};
    for (int i = 0; i < 3; ++i) {
        const double bottom = 746 - 14 * i;
        twoSided << Box(assets.at(i), 55, bottom, 55 + 15.6 * assets.at(i).size(), bottom + 10)
                 << Box("3,762,226.51", lefts.at(i), bottom, 319.5, bottom + 10)
                 << Box("3,342,978.74", lefts.at(i) + 97.5, bottom, 417, bottom + 10)
                 << Box(claims.at(i), 419, bottom, 419 + 15.6 * claims.at(i).size(), bottom + 10)
                 << Box("4,204,736.58", 626, bottom, 683, bottom + 10) << Box("3,529,824.88", 723, bottom, 780, bottom + 10);
    }
    const QList<TextBox> total{Box("资产总计", 55, 780, 96.5, 793.5), Box("46,668,764.32", 334, 780, 408.4, 793.5),
                               Box("40,458,169.29", 464.3, 780, 539, 793.5)};
    QTest::newRow("a page at a scale of its own")
        << twoSided << total << "资产总计" << QList<double>{46668764.32, 40458169.29, 0, 0, 0};
    // The claims' total alone on the page after, its name where the
    // claims' names stood, its columns wider: the assets' columns shifted
    // as far would take its figures as well, but not its name.
    const QList<TextBox> claimsTotal{Box("负债和所有者权益（或股东权益）总计", 417, 780, 551, 790),
                                     Box("184,162,888.58", 643, 780, 700, 790),
                                     Box("152,916,121.46", 753, 780, 810, 790)};
    QTest::newRow("the claims' total alone, its columns wider")
        << twoSided << claimsTotal << "负债和所有者权益（或股东权益）总计"
        << QList<double>{0, 0, qQNaN(), 184162888.58, 152916121.46};
    // Its line numbers further right on the later page, into the next
    // column's heading.
    QList<TextBox> numbered{Box("资产负债表", 380, 790, 430, 800),
                            Box("资产", 55, 760, 69, 770), Box("行次", 193.4, 760, 207.5, 770),
                            Box("期末余额", 221, 760, 250, 770), Box("上年年末余额", 312, 760, 355, 770),
                            Box("负债和所有者权益（或股东权益）", 402, 760, 506, 770), Box("行次", 568.6, 760, 582.7, 770),
                            Box("期末余额", 596, 760, 625, 770), Box("上年年末余额", 687, 760, 730, 770),
                            Box("货币资金", 55, 746, 86, 756), Box("1", 214, 746, 219, 756),
                            Box("18,406,150.00", 260, 746, 309.6, 756), Box("16,719,263.16", 350.6, 746, 400.2, 756),
                            Box("短期借款", 402, 746, 433, 756), Box("20", 586, 746, 594.2, 756),
                            Box("18,406,150.00", 635, 746, 684.8, 756), Box("16,719,263.16", 731.3, 746, 780.9, 756),
                            Box("存货", 55, 732, 70, 742), Box("7", 214, 732, 219, 742),
                            Box("5,000.00", 280, 732, 309.6, 742), Box("4,000.00", 370.6, 732, 400.2, 742),
                            Box("应付账款", 402, 732, 433, 742), Box("24", 586, 732, 594.2, 742),
                            Box("3,000.00", 655, 732, 684.8, 742), Box("2,000.00", 751, 732, 780.9, 742)};
    const QList<TextBox> totals{
        Box("资产总计", 55, 780, 84, 790), Box("34", 212.7, 780, 222.1, 790), Box("42,044,390.82", 259.8, 780, 314, 790),
        Box("39,151,475.56", 351.7, 780, 405.9, 790), Box("所有者权益（或股东权益）合计", 407.3, 780, 511, 790),
        Box("33", 593.5, 780, 602.9, 790), Box("25,450,011.35", 640.6, 780, 694.8, 790),
        Box("22,019,398.56", 732.5, 780, 786.7, 790), Box("负债和所有者权益（或股东权益）总计", 407.3, 766, 533.2, 776),
        Box("34", 593.5, 766, 602.9, 776), Box("42,044,390.82", 640.6, 766, 694.8, 776),
        Box("39,151,475.56", 732.5, 766, 786.7, 776)};
    QTest::newRow("line numbers further right")
        << numbered << totals << "资产总计" << QList<double>{34, 42044390.82, 39151475.56};
    // A first page of the title and heading row alone, the page going on
    // printed with columns of its own (an office suite's: each amount right
    // of its heading, the opening one run into the claims' name): its runs
    // fall under the headings in their order.
    const QList<TextBox> headingAlone = twoSided.mid(0, 7);
    QList<TextBox> ownColumns;
    for (int i = 0; i < 3; ++i) {
        const double bottom = 746 - 14 * i;
        TextBox runIn = Box("3,342,978.74 " + claims.at(i), 362, bottom, 412 + 15.6 * claims.at(i).size(), bottom + 10);
        runIn.parts = {Box("3,342,978.74", 362, bottom, 410, bottom + 10),
                       Box(claims.at(i), 412, bottom, 412 + 15.6 * claims.at(i).size(), bottom + 10)};
        ownColumns << Box(assets.at(i), 55, bottom, 55 + 15.6 * assets.at(i).size(), bottom + 10)
                   << Box("3,762,226.51", 262, bottom, 310, bottom + 10) << runIn
                   << Box("4,204,736.58", 650, bottom, 698, bottom + 10) << Box("3,529,824.88", 736, bottom, 784, bottom + 10);
    }
    QTest::newRow("after a first page of the heading alone, columns of its own")
        << headingAlone << ownColumns << "交易性金融资产"
        << QList<double>{3762226.51, 3342978.74, qQNaN(), 4204736.58, 3529824.88};
}

// A later page without its heading row, its columns placed otherwise by
// the print: each run of figures down it is the column the fit puts it in,
// wherever the first page's headings' edges fall.
void StatementPageLayoutTest::ALaterPageGoesOnUnderItsRunsOfFigures()
{
    QFETCH(QList<TextBox>, first);
    QFETCH(QList<TextBox>, next);
    QFETCH(QString, line);
    QFETCH(QList<double>, amounts);
    GoesOnWithLine(first, next, line, amounts);
}

void StatementPageLayoutTest::ALaterPageFittingColumnsTwoWaysIsRefused_data()
{
    QTest::addColumn<QList<TextBox>>("next");
    QTest::addColumn<QList<double>>("amounts");  // 营业外收入's cells from column 1 on; none where refused
    // Half as wide, its two runs of figures as far apart as two of the
    // three equal columns: under the first two or the last two, each fit
    // on every place, after the same names.
    const auto half = [](double x) { return 20 + 0.5 * x; };
    QList<TextBox> two;
    const QList<QPair<QString, QStringList>> lines{{"加：营业外收入", {"240,368.89", "264,345.28"}},
                                                   {"减：营业外支出", {"21,734.81", "17,118.44"}}};
    for (int l = 0; l < lines.size(); ++l) {
        const double bottom = 780 - 14 * l;
        two << Box(lines.at(l).first, 55, bottom, 55 + 5 * lines.at(l).first.size(), bottom + 10);
        for (int f = 0; f < 2; ++f)
            two << Box(lines.at(l).second.at(f), half(352 + 93 * f) - 28, bottom, half(352 + 93 * f), bottom + 10);
    }
    QTest::newRow("two runs under two of three equal columns") << two << QList<double>();
    // A line of all three columns tells them apart.
    QList<TextBox> three = two;
    three << Box("三、利润总额", 55, 752, 85, 762) << Box("21,734,294.81", half(352) - 28, 752, half(352), 762)
          << Box("17,118,024.44", half(445) - 28, 752, half(445), 762)
          << Box("23,043,042.66", half(538) - 28, 752, half(538), 762);
    QTest::newRow("a line of every column") << three << QList<double>{240368.89, 264345.28, 0};
}

// A later page without its heading row that fits the first page's columns
// two ways as well, its runs of figures under other columns in each: its
// current and comparison amounts could be swapped or shifted, so it is
// refused naming its first line and both readings, never read the nearer
// way in silence.
void StatementPageLayoutTest::ALaterPageFittingColumnsTwoWaysIsRefused()
{
    QFETCH(QList<TextBox>, next);
    QFETCH(QList<double>, amounts);
    const QList<TextBox> years{Box("利润表", 250, 790, 300, 800),
                               Box("项目", 55, 760, 68, 770), Box("2022年度", 261, 760, 292, 770),
                               Box("2023年度", 354, 760, 386, 770), Box("2024年度", 447, 760, 479, 770),
                               Box("一、营业收入", 55, 746, 100, 756), Box("113,042,475.10", 296, 746, 352, 756),
                               Box("119,649,699.74", 389, 746, 445, 756), Box("132,805,849.96", 482, 746, 538, 756),
                               Box("减：营业成本", 55, 732, 100, 742), Box("36,648,712.42", 296, 732, 352, 742),
                               Box("38,570,887.20", 389, 732, 445, 742), Box("42,806,315.26", 482, 732, 538, 742)};
    QString problem;
    bool continued = false;
    const WorkbookSheet sheet = NextPageRead(years, next, &problem, &continued);
    QVERIFY(continued);
    if (amounts.isEmpty()) {
        QCOMPARE(problem, QStringLiteral("PDF第2页“加：营业外收入”一行的金额 240,368.89、264,345.28 按前页的金额列可读作"
                                         "“2022年度”“2023年度”列，也可读作“2023年度”“2024年度”列，两种读法同样吻合，"
                                         "无法确定各金额属于哪一列，未导入。请导入原始 Excel 报表或财务软件导出的 PDF"
                                         "（打印的 PDF 可加宽金额列后重新打印）。"));
        return;
    }
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int row = RowOf(sheet, QStringLiteral("加：营业外收入"));
    QVERIFY(row >= 0);
    for (int c = 0; c < amounts.size(); ++c) {
        if (!qIsNaN(amounts.at(c)))  // its line number's column
            QCOMPARE(sheet.CellNumber(row, c + 1), amounts.at(c));
    }
}

void StatementPageLayoutTest::ACashFlowStatementUnderTheIncomeStatementEndsIt_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("headed");   // the cash-flow statement's heading row printed
    QTest::newRow("现金流量表, headed") << "现金流量表" << true;
    QTest::newRow("现金流量表, unheaded") << "现金流量表" << false;
    QTest::newRow("合并现金流量表, unheaded") << "合并现金流量表" << false;
    QTest::newRow("母公司现金流量表, unheaded") << "母公司现金流量表" << false;
}

// Its 补充资料 names lines of the income statement (净利润, 财务费用) with
// figures of its own: they are never the income statement's.
void StatementPageLayoutTest::ACashFlowStatementUnderTheIncomeStatementEndsIt()
{
    QFETCH(QString, title);
    QFETCH(bool, headed);
    QList<TextBox> page = IncomeBelow(700);
    page << Box(title, 20, 590, 20 + 10 * title.size(), 600);
    if (headed)
        page << Box("项目", 20, 570, 40, 580) << Box("本期金额", 120, 570, 160, 580) << Box("上期金额", 180, 570, 220, 580);
    page << Box("补充资料", 20, 550, 60, 560) << Box("净利润", 20, 530, 50, 540) << Box("6,835,977.36", 110, 530, 160, 540)
         << Box("5,120,034.18", 170, 530, 220, 540) << Box("财务费用", 20, 510, 60, 520)
         << Box("642,031.50", 120, 510, 160, 520) << Box("567,675.38", 180, 510, 220, 520);
    const QList<QList<TextBox>> split = SplitStackedPage(page);
    QCOMPARE(split.size(), 2);
    QCOMPARE(split.first().size() + split.last().size(), page.size());
    const auto holds = [](const QList<TextBox> &part, const QString &text) {
        return std::any_of(part.begin(), part.end(), [&text](const TextBox &box) { return box.text == text; });
    };
    QVERIFY(holds(split.first(), QStringLiteral("一、营业收入")));
    QVERIFY(!holds(split.first(), QStringLiteral("净利润")));
    QVERIFY(!holds(split.first(), QStringLiteral("642,031.50")));
    QVERIFY(holds(split.last(), title));
    QVERIFY(holds(split.last(), QStringLiteral("财务费用")));
    const WorkbookSheet income = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("利润表"), split.first());
    QCOMPARE(RowOf(income, QStringLiteral("财务费用")), -1);
    QCOMPARE(income.CellNumber(RowOf(income, QStringLiteral("一、营业收入")), 1), 5000.0);
}

// The balance sheet's claims beside the income statement go on below the
// cash-flow statement's title printed under the income statement: the
// lines left of the title are the balance sheet's, down to its total.
void StatementPageLayoutTest::ACashFlowStatementBesideTheBalanceSheetTakesItsColumns()
{
    const QList<TextBox> page{
        Box("资产负债表", 20, 740, 70, 750), Box("利润表", 300, 740, 330, 750),
        Box("负债和所有者权益", 20, 700, 100, 710), Box("期末余额", 120, 700, 160, 710),
        Box("年初余额", 180, 700, 220, 710), Box("项目", 300, 700, 320, 710), Box("本期金额", 400, 700, 440, 710),
        Box("上期金额", 460, 700, 500, 710), Box("实收资本", 20, 680, 60, 690), Box("3,000.00", 130, 680, 160, 690),
        Box("3,000.00", 190, 680, 220, 690), Box("一、营业收入", 300, 680, 360, 690),
        Box("5,000.00", 410, 680, 440, 690), Box("4,000.00", 470, 680, 500, 690), Box("未分配利润", 20, 660, 70, 670),
        Box("1,200.00", 130, 660, 160, 670), Box("800.00", 195, 660, 220, 670), Box("四、净利润", 300, 660, 350, 670),
        Box("900.00", 415, 660, 440, 670), Box("700.00", 475, 660, 500, 670), Box("负债合计", 20, 640, 60, 650),
        Box("500.00", 135, 640, 160, 650), Box("400.00", 195, 640, 220, 650), Box("现金流量表", 300, 640, 350, 650),
        Box("负债和所有者权益总计", 20, 620, 120, 630), Box("4,700.00", 130, 620, 160, 630),
        Box("4,200.00", 190, 620, 220, 630), Box("项目", 300, 620, 320, 630), Box("本期金额", 400, 620, 440, 630),
        Box("上期金额", 460, 620, 500, 630), Box("净利润", 300, 600, 330, 610), Box("900.00", 415, 600, 440, 610),
        Box("700.00", 475, 600, 500, 610)};
    const QList<QList<TextBox>> split = SplitStackedPage(page);
    QCOMPARE(split.size(), 2);
    QCOMPARE(split.first().size() + split.last().size(), page.size());
    const auto holds = [](const QList<TextBox> &part, const QString &text) {
        return std::any_of(part.begin(), part.end(), [&text](const TextBox &box) { return box.text == text; });
    };
    for (const QString &claim : {QStringLiteral("负债合计"), QStringLiteral("负债和所有者权益总计"),
                                 QStringLiteral("4,700.00"), QStringLiteral("4,200.00")}) {
        QVERIFY2(holds(split.first(), claim), qPrintable(claim));
        QVERIFY2(!holds(split.last(), claim), qPrintable(claim));
    }
    QVERIFY(holds(split.first(), QStringLiteral("四、净利润")));
    QVERIFY(holds(split.last(), QStringLiteral("现金流量表")));
    QVERIFY(holds(split.last(), QStringLiteral("净利润")));
}

void StatementPageLayoutTest::AnEquityStatementUnderAnotherEndsIt_data()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("所有者权益变动表") << "所有者权益变动表";
    QTest::newRow("合并所有者权益变动表") << "合并所有者权益变动表";
    QTest::newRow("母公司股东权益变动表") << "母公司股东权益变动表";
    QTest::newRow("spaced") << "所 有 者 权 益 变 动 表";
}

// Its heading row names its equity columns, not the periods: laid under
// the statement above's two columns, its lines' five amounts would crowd
// under them. Its title ends the statement above.
void StatementPageLayoutTest::AnEquityStatementUnderAnotherEndsIt()
{
    QFETCH(QString, title);
    QList<TextBox> page = IncomeBelow(700);
    page << Box(title, 20, 590, 20 + 10 * title.size(), 600) << Box("编制单位：甲乙有限公司", 20, 575, 140, 585)
         << Box("项目", 20, 560, 40, 570) << Box("实收资本（或股本）", 90, 560, 140, 570)
         << Box("资本公积", 150, 560, 180, 570) << Box("盈余公积", 190, 560, 220, 570)
         << Box("所有者权益合计", 230, 560, 280, 570) << Box("一、上年年末余额", 20, 540, 80, 550)
         << Box("60,000.00", 100, 540, 140, 550) << Box("18,406.30", 150, 540, 180, 550)
         << Box("6,294.43", 190, 540, 220, 550) << Box("84,700.73", 240, 540, 280, 550);
    const QList<QList<TextBox>> split = SplitStackedPage(page);
    QCOMPARE(split.size(), 2);
    QCOMPARE(split.first().size() + split.last().size(), page.size());
    const auto holds = [](const QList<TextBox> &part, const QString &text) {
        return std::any_of(part.begin(), part.end(), [&text](const TextBox &box) { return box.text == text; });
    };
    QVERIFY(holds(split.first(), QStringLiteral("一、营业收入")));
    QVERIFY(!holds(split.first(), QStringLiteral("一、上年年末余额")));
    QVERIFY(holds(split.last(), title));
    QString problem;
    const WorkbookSheet income = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("利润表"), split.first(), &problem);
    QCOMPARE(problem, QString());
    QCOMPARE(RowOf(income, QStringLiteral("一、上年年末余额")), -1);
    QCOMPARE(income.CellNumber(RowOf(income, QStringLiteral("一、营业收入")), 2), 4000.0);
}

void StatementPageLayoutTest::WrappedLinesGoingOnEndAtTheNextTitle_data()
{
    QTest::addColumn<QStringList>("names");  // a line's name wrapped in its narrow cell, its amounts on the first
    QTest::addColumn<QString>("rest");       // the rest of the page before's last name, atop the page
    QTest::newRow("六、综合收益总额") << QStringList{"六、综合收益", "总额"} << QString();
    QTest::newRow("the rest of a name atop it") << QStringList{"六、综合收益", "总额"} << "表折算差额";
    QTest::newRow("（一）基本每股收益") << QStringList{"（一）基本每", "股收益"} << QString();
    QTest::newRow("over three lines") << QStringList{"（二）归属于", "少数股东的其", "他综合收益"} << "列）";
}

// A page going on with the income statement under its last lines' names
// wrapped in a narrow cell (none of them a line of the form whole), then
// the parent's statement under its own title: the lines end at the title.
void StatementPageLayoutTest::WrappedLinesGoingOnEndAtTheNextTitle()
{
    QFETCH(QStringList, names);
    QFETCH(QString, rest);
    QList<TextBox> page;
    double top = 780;
    if (!rest.isEmpty()) {
        page << Box(rest, 20, top - 10, 20 + 10 * rest.size(), top);
        top -= 20;
    }
    for (int i = 0; i < names.size(); ++i) {
        page << Box(names.at(i), 20, top - 10, 20 + 10 * names.at(i).size(), top);
        if (i == 0)
            page << Box("6,835.36", 120, top - 10, 160, top) << Box("5,120.18", 180, top - 10, 220, top);
        top -= 12;
    }
    page << Box("公司负责人：周立新", 20, top - 20, 110, top - 10);
    page << IncomeBelow(top - 30, false, QStringLiteral("母公司利润表"));
    const QList<QList<TextBox>> split = SplitStackedPage(page);
    QCOMPARE(split.size(), 2);
    const auto holds = [](const QList<TextBox> &part, const QString &text) {
        return std::any_of(part.begin(), part.end(), [&text](const TextBox &box) { return box.text == text; });
    };
    QVERIFY(holds(split.first(), names.first()));
    QVERIFY(!holds(split.first(), QStringLiteral("母公司利润表")));
    QVERIFY(holds(split.last(), QStringLiteral("母公司利润表")));
    QVERIFY(holds(split.last(), QStringLiteral("一、营业收入")));
}

void StatementPageLayoutTest::AHeadingRowUnderLinesGoingOnEndsThem_data()
{
    QTest::addColumn<QStringList>("heading");  // the heading row under the lines going on
    QTest::addColumn<QString>("line");         // the line under it
    QTest::addColumn<QString>("title");        // printed over the heading row
    QTest::addColumn<int>("parts");
    QTest::newRow("an untitled cash-flow statement")
        << QStringList{"项目", "本期金额", "上期金额"} << "销售商品、提供劳务收到的现金" << QString() << 2;
    QTest::newRow("a titled one") << QStringList{"项目", "本期金额", "上期金额"} << "销售商品、提供劳务收到的现金"
                                  << "现金流量表" << 2;
    QTest::newRow("the notes' first table")
        << QStringList{"项目", "期末余额", "期初余额"} << "银行存款" << QString() << 2;
    QTest::newRow("a one-sided balance sheet's claims")
        << QStringList{"负债和所有者权益", "期末余额", "年初余额"} << "短期借款" << QString() << 1;
}

// A page going on with the income statement, without its heading row, and
// another table under its last lines: the lines above that table's heading
// row are the statement's still, read under the columns it had.
void StatementPageLayoutTest::AHeadingRowUnderLinesGoingOnEndsThem()
{
    QFETCH(QStringList, heading);
    QFETCH(QString, line);
    QFETCH(QString, title);
    QFETCH(int, parts);
    const QList<TextBox> first = IncomeBelow(700);
    QList<TextBox> next{Box("五、净利润", 20, 760, 60, 770), Box("6,835.36", 120, 760, 160, 770),
                        Box("5,120.18", 180, 760, 220, 770), Box("六、综合收益总额", 20, 740, 80, 750),
                        Box("6,835.36", 120, 740, 160, 750), Box("5,120.18", 180, 740, 220, 750)};
    next << Box(heading.at(0), 20, 700, 20 + 10 * heading.at(0).size(), 710) << Box(heading.at(1), 120, 700, 160, 710)
         << Box(heading.at(2), 180, 700, 220, 710) << Box(line, 20, 680, 20 + 10 * line.size(), 690)
         << Box("642,031.50", 110, 680, 160, 690) << Box("567,675.38", 170, 680, 220, 690);
    if (!title.isEmpty())
        next << Box(title, 20, 720, 20 + 10 * title.size(), 730);
    const QList<QList<TextBox>> split = SplitStackedPage(next);
    QCOMPARE(split.size(), parts);
    if (parts == 1)
        return;
    QCOMPARE(split.first().size(), 6);
    QCOMPARE(split.last().first().text, title.isEmpty() ? heading.at(0) : title);
    QString problem;
    bool continued = false;
    const WorkbookSheet sheet = NextPageRead(first, split.first(), &problem, &continued);
    QCOMPARE(problem, QString());
    QVERIFY(continued);
    const int total = RowOf(sheet, QStringLiteral("六、综合收益总额"));
    QVERIFY(total >= 0);
    QCOMPARE(sheet.CellNumber(total, 1), 6835.36);
    QCOMPARE(sheet.CellNumber(total, 2), 5120.18);
}

void StatementPageLayoutTest::NoteColumnHoldsItsReferences_data()
{
    QTest::addColumn<QString>("heading");
    QTest::addColumn<bool>("lineColumn");
    QTest::addColumn<QString>("closing");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QStringList>("assetNote");  // the pieces of each side's reference
    QTest::addColumn<QStringList>("claimNote");
    QTest::addColumn<bool>("scanned");  // the heading and 行次 a scan's words, one segment
    QTest::newRow("with 行次") << "附注" << true << "期末余额" << "年初余额" << QStringList{"五、", "1"}
                             << QStringList{"25"} << false;
    QTest::newRow("headed by dates, no 行次") << "附注" << false << "2023年12月31日" << "2022年12月31日"
                                          << QStringList{"五、", "1"} << QStringList{"25", "、", "26"} << false;
    // An export's account codes beside the items, numbers as the line
    // numbers after them are.
    QTest::newRow("account codes") << "科目编码" << true << "期末余额" << "年初余额" << QStringList{"1001"}
                                   << QStringList{"2001"} << false;
    QTest::newRow("account codes headed 科目代码") << "科目代码" << true << "期末余额" << "年初余额"
                                                 << QStringList{"1001"} << QStringList{"2001"} << false;
    // Its glyphs a word each, 科 目 编 码 行次 come as one segment whose
    // text the reader joins to 科目编码行次.
    QTest::newRow("account codes and 行次 in a scan's words") << "科目编码" << true << "期末余额" << "年初余额"
                                                           << QStringList{"1001"} << QStringList{"2001"} << true;
}

// An audited report's 附注 column, its references (五、1) printed as two
// runs, a number alone, or two numbers, and a column of account codes: they
// stay in their column, neither in the name nor amounts.
void StatementPageLayoutTest::NoteColumnHoldsItsReferences()
{
    QFETCH(QString, heading);
    QFETCH(bool, lineColumn);
    QFETCH(QString, closing);
    QFETCH(QString, opening);
    QFETCH(QStringList, assetNote);
    QFETCH(QStringList, claimNote);
    QFETCH(bool, scanned);
    QList<TextBox> boxes = {
        Box("资产", 20, 700, 40, 710),         Box(heading, 100, 700, 113, 710),
        Box(closing, 160, 700, 205, 710),      Box(opening, 230, 700, 275, 710),
        Box("负债和所有者权益", 300, 700, 380, 710), Box(heading, 400, 700, 413, 710),
        Box(closing, 460, 700, 505, 710),      Box(opening, 530, 700, 575, 710),
        Box("货币资金", 20, 680, 60, 690),     Box("1,000.00", 175, 680, 205, 690),
        Box("800.00", 250, 680, 275, 690),     Box("短期借款", 300, 680, 340, 690),
        Box("500.00", 480, 680, 505, 690),     Box("400.00", 550, 680, 575, 690),
    };
    for (const auto &[pieces, start] : {std::make_pair(assetNote, 94.0), std::make_pair(claimNote, 398.0)}) {
        double left = start;
        for (const QString &piece : pieces) {
            boxes << Box(piece, left, 680, left + 3.5 * piece.size(), 690);
            left += 3.5 * piece.size() + 1.5;
        }
    }
    if (lineColumn) {
        boxes << Box("行次", 125, 700, 139, 710) << Box("行次", 425, 700, 439, 710) << Box("1", 132, 680, 135, 690)
              << Box("31", 430, 680, 437, 690);
    }
    if (scanned) {
        boxes.erase(std::remove_if(boxes.begin(), boxes.end(),
                                   [&](const TextBox &box) { return box.text == heading || box.text == "行次"; }),
                    boxes.end());
        for (const double left : {100.0, 400.0}) {
            boxes << ScannedSegment(Spread(Glyphs(heading), left, left + 13, 700, 710)
                                    + QList<TextBox>{Box("行次", left + 25, 700, left + 39, 710)});
        }
    }
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), boxes, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int data = RowOf(sheet, QStringLiteral("货币资金"));
    QVERIFY(data >= 0);
    const int side = lineColumn ? 5 : 4;
    const int amounts = lineColumn ? 3 : 2;
    QCOMPARE(sheet.CellText(data, 1), assetNote.join(QString()));
    QCOMPARE(sheet.CellType(data, side + 1), int(WorkbookCell::Text));  // 25 alone is a note too
    QCOMPARE(sheet.CellText(data, side + 1), claimNote.join(QString()));
    QCOMPARE(sheet.CellText(data, side), QStringLiteral("短期借款"));
    QCOMPARE(sheet.CellNumber(data, amounts), 1000.0);
    QCOMPARE(sheet.CellNumber(data, amounts + 1), 800.0);
    QCOMPARE(sheet.CellNumber(data, side + amounts), 500.0);
    QCOMPARE(sheet.CellNumber(data, side + amounts + 1), 400.0);
    if (lineColumn) {
        QCOMPARE(sheet.CellNumber(data, 2), 1.0);
        QCOMPARE(sheet.CellNumber(data, side + 2), 31.0);
    }
}

void StatementPageLayoutTest::NoteReferencesUnderNoHeading_data()
{
    QTest::addColumn<QStringList>("reference");  // its pieces, %1 the note's number
    QTest::addColumn<bool>("lineColumn");
    QTest::newRow("七、 then its number") << QStringList{"七", "、", "%1"} << false;
    QTest::newRow("七、 then its number, with 行次") << QStringList{"七", "、", "%1"} << true;
    QTest::newRow("附注五、") << QStringList{"附注五", "、", "%1"} << false;
    QTest::newRow("the number in brackets") << QStringList{"七", "（", "%1", "）"} << true;
    QTest::newRow("its part in brackets first") << QStringList{"(六)", "%1"} << false;
    QTest::newRow("a numbering word in brackets") << QStringList{"五", "（", "一", "）"} << true;
}

// An audited report's 附注 column printed under no heading, each reference
// in glyph runs: its figures are no amounts, nor its words the name's, also
// on a line whose amounts are blank.
void StatementPageLayoutTest::NoteReferencesUnderNoHeading()
{
    QFETCH(QStringList, reference);
    QFETCH(bool, lineColumn);
    QList<TextBox> boxes = {Box("项目", 20, 700, 40, 710), Box("期末余额", 210, 700, 255, 710),
                            Box("年初余额", 280, 700, 325, 710)};
    if (lineColumn)
        boxes << Box("行次", 170, 700, 184, 710);
    const QList<std::tuple<QString, QString, QString>> lines = {
        {"货币资金", "1,000.00", "800.00"}, {"交易性金融资产", "", ""}, {"应收账款", "300.00", "200.00"},
        {"存货", "45.00", "40.00"}};
    double bottom = 680;
    int number = 61;
    for (const auto &[name, closing, opening] : lines) {
        boxes << Box(name, 20, bottom, 20 + 10 * name.size(), bottom + 10);
        double left = 110;
        for (const QString &piece : reference) {
            const QString text = piece.contains(QStringLiteral("%1")) ? piece.arg(number) : piece;
            const double width = text.at(0).unicode() < 0x80 ? 5 * text.size() : 9 * text.size();
            boxes << Box(text, left, bottom, left + width, bottom + 10);
            left += width + 2;
        }
        if (lineColumn)
            boxes << Box(QString::number(number - 60), 175, bottom, 180, bottom + 10);
        if (!closing.isEmpty())
            boxes << Box(closing, 255 - 5 * closing.size(), bottom, 255, bottom + 10)
                  << Box(opening, 325 - 5 * opening.size(), bottom, 325, bottom + 10);
        bottom -= 20;
        ++number;
    }
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), boxes, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int amounts = lineColumn ? 2 : 1;
    const auto parsed = [](const QString &text) {
        double value = 0.0;
        return ParseTextAmount(text, &value) ? value : -1.0;
    };
    for (const auto &[name, closing, opening] : lines) {
        const int row = RowOf(sheet, name);
        QVERIFY2(row >= 0, qPrintable(name));
        if (closing.isEmpty()) {
            QCOMPARE(sheet.CellType(row, amounts), 0);
            QCOMPARE(sheet.CellType(row, amounts + 1), 0);
        } else {
            QCOMPARE(sheet.CellNumber(row, amounts), parsed(closing));
            QCOMPARE(sheet.CellNumber(row, amounts + 1), parsed(opening));
        }
    }
    if (lineColumn)
        QCOMPARE(sheet.CellNumber(RowOf(sheet, QStringLiteral("应收账款")), 1), 3.0);
}

namespace {

// An amount's pieces as a CJK font prints them: the comma and the stop
// sit on the line, well below the digits' centre; gap apart.
QList<TextBox> LowPieces(const QString &amount, double right, double bottom, double gap = 0.5)
{
    const QStringList parts = amount.split(QRegularExpression(QStringLiteral("(?=[,.])|(?<=[,.])")));
    const auto width = [](const QString &part) { return part.at(0).isDigit() ? 4.2 * part.size() : 1.4; };
    double left = right + gap;
    for (const QString &part : parts)
        left -= width(part) + gap;
    QList<TextBox> pieces;
    for (const QString &part : parts) {
        const bool digits = part.at(0).isDigit();
        pieces << Box(part, left, digits ? bottom : bottom - 1.5, left + width(part), digits ? bottom + 7 : bottom + 1);
        left += width(part) + gap;
    }
    return pieces;
}

// An income page as ReportLab prints it in STSong-Light: the label column
// narrow (项目 centred over it, 行次 right after it), amounts in the pieces
// the worker gives, the commas lower than the digits. The name of the
// second line holds “－” as three pieces of their own, the quotes set
// high, the dash thin and nearer 行次 than 项目.
QList<TextBox> SignInNamePage()
{
    QList<TextBox> page = {Box("利润表", 200, 760, 236, 772), Box("项目", 50, 700, 66, 708),
                           Box("行次", 132, 700, 146, 708), Box("本期金额", 200, 700, 236, 708),
                           Box("上期金额", 300, 700, 336, 708), Box("营业收入", 20, 680, 56, 688),
                           Box("1", 138, 680, 141, 687)};
    TextBox name = Box("投资收益（损失以", 20, 664, 92, 673);
    name.parts << Box("投资收益", 20, 664, 56, 673) << Box("（", 60, 664, 63, 673) << Box("损失以", 65, 664, 92, 673);
    TextBox tail = Box("号填列）", 117, 664, 131, 673);
    tail.parts << Box("号填列", 117, 664, 128, 673) << Box("）", 128.5, 664, 131, 673);
    page << name << Box("“", 97, 670.5, 100, 673) << Box("－", 101.5, 668.2, 108.5, 668.6)
         << Box("”", 110, 670.5, 113, 673) << tail << Box("11", 137, 665, 143, 672);
    page << LowPieces(QStringLiteral("12,580,000.00"), 296, 680) << LowPieces(QStringLiteral("10,960,000.00"), 396, 680)
         << LowPieces(QStringLiteral("35,000.00"), 296, 665) << LowPieces(QStringLiteral("28,000.00"), 396, 665);
    return page;
}

// The same page with a name longer than its column, as a statement
// printer draws it (no cell clips it): its “－” under the 行次 heading, on a
// line the form leaves without a line number.
QList<TextBox> LongSignInNamePage()
{
    QList<TextBox> page = SignInNamePage().mid(0, 7);
    TextBox name = Box("以摊余成本计量的金融资产终止确认收益（损失以", 20, 664, 124, 673);
    name.parts << Box("以摊余成本计量的金融资产终止确认收益", 20, 664, 100, 673) << Box("（", 102, 664, 105, 673)
               << Box("损失以", 107, 664, 124, 673);
    TextBox tail = Box("号填列）", 149, 664, 163, 673);
    tail.parts << Box("号填列", 149, 664, 160, 673) << Box("）", 160.5, 664, 163, 673);
    page << name << Box("“", 128, 670.5, 131, 673) << Box("－", 134, 668.2, 141, 668.6)
         << Box("”", 142.5, 670.5, 145.5, 673) << tail;
    page << LowPieces(QStringLiteral("12,580,000.00"), 296, 680) << LowPieces(QStringLiteral("10,960,000.00"), 396, 680)
         << LowPieces(QStringLiteral("35,000.00"), 296, 665) << LowPieces(QStringLiteral("28,000.00"), 396, 665);
    return page;
}

// A scan's word layer: each ideograph a word of its own, the name's
// bracket the first piece of the segment after 所有者权益.
QList<TextBox> ScannedBracketPage()
{
    QList<TextBox> page = TwoSidedPage().mid(0, 9);
    TextBox equity = Box("所 有 者 权益", 245, 680, 290, 690);
    equity.parts << Box("所", 245, 680, 254, 690) << Box("有", 256, 680, 265, 690) << Box("者", 267, 680, 276, 690)
                 << Box("权益", 278, 680, 290, 690);
    // The bracket's ink stands in the right half of its advance, nearer the
    // assets' last amount heading than the claims' 行次.
    TextBox rest = Box("（ 或 股 东 权益） 合 计", 296, 680, 340, 690);
    rest.parts << Box("（", 296, 680, 299, 690) << Box("或股东权益", 301, 680, 322, 690) << Box("）", 323, 680, 326, 690)
               << Box("合计", 328, 680, 340, 690);
    page << equity << rest << Box("45", 385, 680, 392, 690) << Box("5,000.00", 430, 680, 460, 690)
         << Box("4,000.00", 490, 680, 520, 690);
    return page;
}

// A numbered total line as ReportLab prints it in an embedded font: its
// number 二 a glyph box of its own, shorter than the name's, 、 set low, the
// quotes of “－” set high, nearer each other than the name's middle.
QList<TextBox> NumberedSignInNamePage()
{
    QList<TextBox> page = {Box("利润表", 397.7, 553.8, 444.4, 568.3), Box("项目", 196.4, 498.5, 212.3, 506.3),
                           Box("行次", 402.1, 498.4, 419.3, 506.6), Box("本期金额", 516.5, 498.4, 551.7, 506.6),
                           Box("上期金额", 702, 498.4, 736.8, 506.6), Box("二", 32.5, 275.3, 40.5, 281.5),
                           Box("、", 41.2, 274.2, 43.6, 276.6), Box("“", 127.1, 280.4, 130.2, 283),
                           Box("－", 132.3, 278.2, 138.6, 278.8), Box("”", 140.8, 280.4, 143.9, 283),
                           Box("14", 406.5, 275.3, 415.4, 281.7)};
    TextBox name = Box("营业利润（亏损以", 50.5, 273.9, 121.5, 282.6);
    name.parts << Box("营业利润", 50.5, 274.4, 85.3, 282.6) << Box("（", 89.4, 273.9, 92.6, 281.7)
               << Box("亏损以", 95.6, 274.5, 121.5, 282.6);
    TextBox tail = Box("号填列）", 149.5, 273.9, 181.6, 282.6);
    tail.parts << Box("号填列", 149.5, 274.4, 175.1, 282.6) << Box("）", 178.4, 273.9, 181.6, 281.7);
    page << name << tail << Pieces(QStringLiteral("1,253,100.00"), 622.3, 275.2)
         << Pieces(QStringLiteral("880,300.00"), 807.5, 275.2);
    return page;
}

} // namespace

namespace {

// A balance sheet's claims beside the income statement, as a statement
// printer draws them (no cell clips a name): the grand total's name runs
// over its line number, glyph run by glyph run; the note mark after
// 投资收益's name (五、 then 11), its mark leaving most of its advance
// blank, ends where the line number 11 begins.
QList<TextBox> FiguresByNamesPage()
{
    QList<TextBox> page = {Box("资产负债表", 20, 760, 70, 770), Box("利润表", 300, 760, 330, 770),
                           Box("负债和所有者权益", 20, 700, 100, 710), Box("行次", 105, 700, 115, 710),
                           Box("期末余额", 130, 700, 170, 710), Box("年初余额", 190, 700, 230, 710),
                           Box("项目", 300, 700, 320, 710), Box("行次", 380, 700, 392, 710),
                           Box("本期金额", 410, 700, 450, 710), Box("上期金额", 470, 700, 510, 710),
                           Box("负债合计", 20, 680, 60, 690), Box("45", 105, 680, 115, 690),
                           Box("5,000.00", 135, 680, 170, 690), Box("4,000.00", 195, 680, 230, 690),
                           Box("一、营业收入", 300, 680, 360, 690), Box("1", 384, 680, 389, 690),
                           Box("9,000.00", 415, 680, 450, 690), Box("8,000.00", 475, 680, 510, 690),
                           Box("46", 105.9, 660, 115.8, 670), Box("5,000.00", 135, 660, 170, 670),
                           Box("4,000.00", 195, 660, 230, 670), Box("11)", 380, 660, 388.5, 670),
                           Box("11", 386.5, 660, 392, 670), Box("350.00", 425, 660, 450, 670),
                           Box("280.00", 485, 660, 510, 670)};
    TextBox total = Box("负债和所有者权益（或股东权益）总计", 20, 660, 143, 670);
    total.parts << Box("负债和所有者权益（或股东权", 20, 660, 105, 670) << Box("益", 105, 660, 114, 670)
                << Box("）总计", 116, 660, 143, 670);
    TextBox investment = Box("投资收益(五、", 300, 660, 372, 670);
    investment.parts << Box("投资收益", 300, 660, 340, 670) << Box("(", 341, 660, 343, 670)
                     << Box("五、", 344, 660, 372, 670);
    page << total << investment;
    return page;
}

} // namespace

void StatementPageLayoutTest::FiguresByNamesOfTablesSideBySide_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("nameColumn");
    QTest::addColumn<QString>("lineNumber");
    QTest::addColumn<double>("amount");
    QTest::newRow("a line number under a long name") << QStringLiteral("负债和所有者权益（或股东权益）总计") << 0
                                                     << QStringLiteral("46") << 5000.0;
    QTest::newRow("a note mark's figures before the line number")
        << QStringLiteral("投资收益(五、11)") << 4 << QStringLiteral("11") << 350.0;
}

// Each table's names, line numbers and amounts in its own columns.
void StatementPageLayoutTest::FiguresByNamesOfTablesSideBySide()
{
    QFETCH(QString, name);
    QFETCH(int, nameColumn);
    QFETCH(QString, lineNumber);
    QFETCH(double, amount);
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表 利润表"),
                                                              FiguresByNamesPage(), &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int row = RowOf(sheet, name);
    QVERIFY2(row > 0, qPrintable(name));
    QCOMPARE(sheet.CellText(row, nameColumn), name);
    QCOMPARE(sheet.CellText(row, nameColumn + 1), lineNumber);
    QCOMPARE(sheet.CellNumber(row, nameColumn + 2), amount);
}

void StatementPageLayoutTest::SignsAndBracketsInNamesStayInTheName_data()
{
    QTest::addColumn<QList<TextBox>>("page");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("nameColumn");
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("comparison");
    QTest::newRow("“－” printed in STSong-Light") << SignInNamePage() << QStringLiteral("投资收益（损失以“－”号填列）") << 0
                                                  << 35000.0 << 28000.0;
    QTest::newRow("a long name's “－” under the 行次 heading")
        << LongSignInNamePage() << QStringLiteral("以摊余成本计量的金融资产终止确认收益（损失以“－”号填列）") << 0
        << 35000.0 << 28000.0;
    QTest::newRow("a scan's bracket") << ScannedBracketPage() << QStringLiteral("所有者权益（或股东权益）合计") << 4
                                      << 5000.0 << 4000.0;
    QTest::newRow("the quotes of a numbered line set high")
        << NumberedSignInNamePage() << QStringLiteral("二、营业利润（亏损以“－”号填列）") << 0 << 1253100.0 << 880300.0;
}

// Marks inside an item's name are the name's, in the order printed, and the
// amounts of its line stay whole.
void StatementPageLayoutTest::SignsAndBracketsInNamesStayInTheName()
{
    QFETCH(QList<TextBox>, page);
    QFETCH(QString, name);
    QFETCH(int, nameColumn);
    QFETCH(double, amount);
    QFETCH(double, comparison);
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("利润表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int row = RowOf(sheet, name);
    QVERIFY2(row > 0, qPrintable(name));
    QCOMPARE(sheet.CellText(row, nameColumn), name);
    QCOMPARE(sheet.CellNumber(row, nameColumn + 2), amount);
    QCOMPARE(sheet.CellNumber(row, nameColumn + 3), comparison);
}

namespace {

// The lines under a one-sided heading row (项目 | 行次 | two or three amount
// columns): 货币资金 with line number 1 and its amounts, right-aligned at
// 300, 380 (and 450).
QList<TextBox> OneSidedLines(int amounts = 2)
{
    QList<TextBox> page = {Box("资产负债表", 200, 780, 260, 790), Box("流动资产：", 20, 680, 70, 690),
                           Box("货币资金", 20, 660, 60, 670), Box("1", 205, 660, 210, 670),
                           Box("1,000.00", 270, 660, 300, 670), Box("800.00", 355, 660, 380, 670)};
    if (amounts > 2)
        page << Box("1,800.00", 420, 660, 450, 670);
    return page;
}

} // namespace

void StatementPageLayoutTest::HeadingRowsAsFormsPrintThem_data()
{
    QTest::addColumn<QList<TextBox>>("page");
    QTest::addColumn<QStringList>("heads");
    QTest::addColumn<QList<double>>("amounts");
    const QList<TextBox> names = {Box("项目", 20, 700, 40, 710), Box("行次", 200, 700, 215, 710)};
    const QList<double> two = {1000.0, 800.0};
    QTest::newRow("ideographic spaces in the headings")
        << names + OneSidedLines()
               + QList<TextBox>{Box("期末", 260, 700, 276, 710), Box("余额", 284, 700, 300, 710),
                                Box("年初", 340, 700, 356, 710), Box("余额", 364, 700, 380, 710)}
        << QStringList{"项目", "行次", "期末余额", "年初余额"} << two;
    QTest::newRow("letters spaced one by one")
        << QList<TextBox>{Box("项", 20, 700, 28, 710), Box("目", 40, 700, 48, 710), Box("行次", 200, 700, 215, 710),
                          Box("期", 260, 700, 268, 710), Box("末", 270, 700, 278, 710), Box("余", 282, 700, 290, 710),
                          Box("额", 292, 700, 300, 710), Box("年初余额", 340, 700, 380, 710)}
               + OneSidedLines()
        << QStringList{"项目", "行次", "期末余额", "年初余额"} << two;
    QTest::newRow("本期期末 and 上年年末")
        << names + OneSidedLines()
               + QList<TextBox>{Box("本期期末", 260, 700, 300, 710), Box("上年年末", 340, 700, 380, 710)}
        << QStringList{"项目", "行次", "本期期末", "上年年末"} << two;
    // The names and 行次 merged down over both heading rows stand halfway
    // between them.
    QTest::newRow("金额 over the amount headings")
        << QList<TextBox>{Box("项目", 20, 704, 40, 712), Box("行次", 200, 704, 215, 712), Box("金额", 310, 712, 330, 720),
                          Box("期末余额", 260, 696, 300, 704), Box("年初余额", 340, 696, 380, 704)}
               + OneSidedLines()
        << QStringList{"项目", "行次", "期末余额", "年初余额"} << two;
    // Three heading rows, each a line apart: the names and 行次 atop, 金额
    // below them, the amount headings under it.
    QTest::newRow("项目 over 金额 over the amount headings")
        << QList<TextBox>{Box("项目", 20, 720, 40, 728), Box("行次", 200, 720, 215, 728),
                          Box("金额", 310, 711.5, 330, 719.5), Box("期末余额", 260, 703, 300, 711),
                          Box("年初余额", 340, 703, 380, 711)}
               + OneSidedLines()
        << QStringList{"项目", "行次", "期末余额", "年初余额"} << two;
    // The amount headings a scan's words, near enough to make one segment:
    // its text 期末余额年初余额, as one period heading reads.
    QTest::newRow("two amount headings in a scan's words")
        << names + OneSidedLines()
               + QList<TextBox>{ScannedSegment(Spread(Glyphs(QStringLiteral("期末余额")), 260, 300, 700, 710)
                                               + Spread(Glyphs(QStringLiteral("年初余额")), 304, 380, 700, 710))}
        << QStringList{"项目", "行次", "期末余额", "年初余额"} << two;
    QTest::newRow("the year by month")
        << names + OneSidedLines(3)
               + QList<TextBox>{Box("1月", 280, 700, 292, 710), Box("2月", 360, 700, 372, 710),
                                Box("合计", 430, 700, 446, 710)}
        << QStringList{"项目", "行次", "1月", "2月", "合计"} << QList<double>{1000.0, 800.0, 1800.0};
}

// Heading rows the page layout finds however the form prints them: the
// headings are the table's columns, the amounts under them.
void StatementPageLayoutTest::HeadingRowsAsFormsPrintThem()
{
    QFETCH(QList<TextBox>, page);
    QFETCH(QStringList, heads);
    QFETCH(QList<double>, amounts);
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int data = RowOf(sheet, QStringLiteral("货币资金"));
    QVERIFY(data > 0);
    const int header = data - 2;  // 流动资产： between them
    for (int c = 0; c < heads.size(); ++c)
        QCOMPARE(sheet.CellText(header, c), heads.at(c));
    QCOMPARE(sheet.CellNumber(data, 1), 1.0);
    for (int i = 0; i < amounts.size(); ++i) {
        QCOMPARE(sheet.CellType(data, 2 + i), int(WorkbookCell::Number));
        QCOMPARE(sheet.CellNumber(data, 2 + i), amounts.at(i));
    }
}

void StatementPageLayoutTest::TitleBlockOnTheHeadingRow_data()
{
    QTest::addColumn<QList<TextBox>>("page");
    const QList<TextBox> table = {Box("资产负债表", 200, 780, 260, 790), Box("项目", 20, 700, 40, 710),
                                  Box("期末余额", 260, 700, 300, 710), Box("上年年末余额", 340, 700, 385, 710),
                                  Box("货币资金", 20, 680, 60, 690), Box("1,000.00", 270, 680, 300, 690),
                                  Box("800.00", 355, 680, 385, 690)};
    // A workbook's print whose cells' wrapped lines run up out of their
    // rows: the title block's row a glyph's fraction above the headings,
    // 编制单位 over 项目, the date over the opening heading.
    QTest::newRow("over the headings, the date over the opening one")
        << table + QList<TextBox>{Box("编制单位：甲乙有限公司", 20, 701.4, 140, 711.4),
                                  Box("2024年12月31日", 340, 701.4, 400, 711.4), Box("单位：元", 420, 701.4, 450, 711.4)};
    QTest::newRow("under the headings, the date over the closing one")
        << table + QList<TextBox>{Box("编制单位：甲乙有限公司", 20, 699, 140, 709),
                                  Box("2024年12月31日", 260, 699, 320, 709), Box("单位：元", 420, 699, 450, 709)};
}

// The title block's words a print set on the heading row are read as the
// title block, above the headings, and its date heads no column: the
// opening amounts stay in their own column.
void StatementPageLayoutTest::TitleBlockOnTheHeadingRow()
{
    QFETCH(QList<TextBox>, page);
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int header = RowOf(sheet, QStringLiteral("项目"));
    QVERIFY(header > 0);
    QCOMPARE(sheet.CellText(header - 1, 0), QStringLiteral("编制单位：甲乙有限公司"));
    QCOMPARE(sheet.CellText(header - 1, 1), QStringLiteral("2024年12月31日"));
    QCOMPARE(sheet.CellText(header - 1, 2), QStringLiteral("单位：元"));
    QCOMPARE(sheet.CellText(header, 1), QStringLiteral("期末余额"));
    QCOMPARE(sheet.CellText(header, 2), QStringLiteral("上年年末余额"));
    QCOMPARE(sheet.CellText(header, 3), QString());
    const int data = RowOf(sheet, QStringLiteral("货币资金"));
    QCOMPARE(sheet.CellNumber(data, 1), 1000.0);
    QCOMPARE(sheet.CellNumber(data, 2), 800.0);
}

// The heading row printed again under the table's lines, a line's amounts
// half a glyph above it (its name a row higher, as a cell's wrapped lines
// set it; a bilingual name's English on the amounts' row): the headings
// go, the line keeps its amounts and every word of its name.
void StatementPageLayoutTest::AHeadingRowAgainKeepsTheAmountsOnItsRow_data()
{
    QTest::addColumn<QList<TextBox>>("rest");  // the name's words printed on the amounts' row
    QTest::addColumn<QString>("name");
    QTest::newRow("its name a row higher") << QList<TextBox>() << QStringLiteral("流动资产合计");
    QTest::newRow("its name's English on the amounts' row")
        << QList<TextBox>{Box("Total current assets", 20, 654.8, 88, 661.4)}
        << QStringLiteral("流动资产合计Total current assets");
}

void StatementPageLayoutTest::AHeadingRowAgainKeepsTheAmountsOnItsRow()
{
    QFETCH(QList<TextBox>, rest);
    QFETCH(QString, name);
    const auto heading = [](double bottom) {
        return QList<TextBox>{Box("项目", 20, bottom, 40, bottom + 6.6), Box("行次", 200, bottom, 215, bottom + 6.6),
                              Box("期末余额", 260, bottom, 300, bottom + 6.6),
                              Box("年初余额", 340, bottom, 380, bottom + 6.6)};
    };
    const QList<TextBox> page = QList<TextBox>{Box("资产负债表", 200, 780, 260, 790)} + heading(700)
                                + QList<TextBox>{Box("货币资金", 20, 680, 60, 686.6), Box("1", 205, 680, 210, 686.6),
                                                 Box("1,000.00", 270, 680, 300, 686.6),
                                                 Box("800.00", 355, 680, 380, 686.6),
                                                 Box("流动资产合计", 20, 660.9, 80, 667.5),
                                                 Box("3", 205, 654.8, 210, 661.4),
                                                 Box("1,500.00", 270, 654.8, 300, 661.4),
                                                 Box("1,200.00", 350, 654.8, 380, 661.4)}
                                + rest + heading(654.0)
                                + QList<TextBox>{Box("固定资产", 20, 630, 60, 636.6), Box("4", 205, 630, 210, 636.6),
                                                 Box("300.00", 275, 630, 300, 636.6),
                                                 Box("200.00", 355, 630, 380, 636.6)};
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int total = RowOf(sheet, name);
    QVERIFY(total > 0);
    QCOMPARE(sheet.CellNumber(total, 2), 1500.0);
    QCOMPARE(sheet.CellNumber(total, 3), 1200.0);
    const int fixed = RowOf(sheet, QStringLiteral("固定资产"));
    QCOMPARE(sheet.CellNumber(fixed, 2), 300.0);
}

void StatementPageLayoutTest::AHeadingOverRowsAgainIsNoLine_data()
{
    QTest::addColumn<QList<TextBox>>("heading");  // its amount headings' bottom at 0
    QTest::addColumn<QList<TextBox>>("before");   // the line right over it
    QTest::addColumn<QString>("name");
    const QList<TextBox> twoRows = {Box("项目", 20, 8, 40, 16), Box("行次", 200, 8, 215, 16),
                                    Box("金额", 310, 16, 330, 24), Box("期末余额", 260, 0, 300, 8),
                                    Box("年初余额", 340, 0, 380, 8)};
    const QList<TextBox> amounts = {Box("3", 205, 664, 210, 671), Box("1,500.00", 270, 664, 300, 671),
                                    Box("1,200.00", 350, 664, 380, 671)};
    const QList<TextBox> line = QList<TextBox>{Box("流动资产合计", 20, 664, 80, 671)} + amounts;
    QTest::newRow("金额 over the amount headings, the names halfway")
        << twoRows << line << QStringLiteral("流动资产合计");
    QTest::newRow("项目 over 金额 over the amount headings")
        << QList<TextBox>{Box("项目", 20, 17, 40, 25), Box("行次", 200, 17, 215, 25), Box("金额", 310, 8.5, 330, 16.5),
                          Box("期末余额", 260, 0, 300, 8), Box("年初余额", 340, 0, 380, 8)}
        << line << QStringLiteral("流动资产合计");
    // A tall cell's amounts set under its name, right over the heading.
    QTest::newRow("the line's amounts a row under its name")
        << twoRows
        << QList<TextBox>{Box("流动资产合计", 20, 670, 80, 677), Box("3", 205, 660, 210, 667),
                          Box("1,500.00", 270, 660, 300, 667), Box("1,200.00", 350, 660, 380, 667)}
        << QStringLiteral("流动资产合计");
    QTest::newRow("the names over the amount headings, the line's amounts a row under its name")
        << QList<TextBox>{Box("项目", 20, 8, 40, 16), Box("行次", 200, 8, 215, 16), Box("期末余额", 260, 0, 300, 8),
                          Box("年初余额", 340, 0, 380, 8)}
        << QList<TextBox>{Box("流动资产合计", 20, 662, 80, 669), Box("3", 205, 652, 210, 659),
                          Box("1,500.00", 270, 652, 300, 659), Box("1,200.00", 350, 652, 380, 659)}
        << QStringLiteral("流动资产合计");
    // A narrow print's name wrapped, its rest right over the heading.
    QTest::newRow("the line's name wrapped")
        << twoRows << QList<TextBox>{Box("流动资产合", 20, 668, 70, 675), Box("计", 20, 659, 30, 666)} + amounts
        << QStringLiteral("流动资产合计");
}

// A heading over two rows printed again right above a line: every row of
// it is heading, neither the line before nor the line after takes a word
// of it into its name, nor loses one of its own.
void StatementPageLayoutTest::AHeadingOverRowsAgainIsNoLine()
{
    QFETCH(QList<TextBox>, heading);
    QFETCH(QList<TextBox>, before);
    QFETCH(QString, name);
    const auto at = [&heading](double bottom) {
        QList<TextBox> boxes = heading;
        for (TextBox &box : boxes) {
            box.bottom += bottom;
            box.top += bottom;
            for (TextBox &part : box.parts) {
                part.bottom += bottom;
                part.top += bottom;
            }
        }
        return boxes;
    };
    const QList<TextBox> page = QList<TextBox>{Box("资产负债表", 200, 780, 260, 790)} + at(696)
                                + QList<TextBox>{Box("货币资金", 20, 680, 60, 687), Box("1", 205, 680, 210, 687),
                                                 Box("1,000.00", 270, 680, 300, 687),
                                                 Box("800.00", 355, 680, 380, 687)}
                                + before + at(632)
                                + QList<TextBox>{Box("固定资产", 20, 616, 60, 623), Box("4", 205, 616, 210, 623),
                                                 Box("300.00", 275, 616, 300, 623),
                                                 Box("200.00", 355, 616, 380, 623)};
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int total = RowOf(sheet, name);
    QVERIFY(total > 0);
    QCOMPARE(sheet.CellText(total, 1), QStringLiteral("3"));
    QCOMPARE(sheet.CellNumber(total, 2), 1500.0);
    QCOMPARE(sheet.CellNumber(total, 3), 1200.0);
    const int fixed = RowOf(sheet, QStringLiteral("固定资产"));
    QVERIFY(fixed > total);
    QCOMPARE(sheet.CellNumber(fixed, 2), 300.0);
    QCOMPARE(sheet.CellNumber(fixed, 3), 200.0);
    for (int r = total + 1; r < fixed; ++r) {
        for (int c = 0; c < sheet.LastColumn(); ++c)
            QVERIFY2(sheet.CellText(r, c).isEmpty(), qPrintable(sheet.CellText(r, c)));
    }
}

void StatementPageLayoutTest::ABareHeadingRowAgainIsNoLine_data()
{
    QTest::addColumn<QString>("closing");
    QTest::addColumn<QString>("opening");
    QTest::newRow("期末 | 期初") << "期末" << "期初";
    QTest::newRow("年末 | 年初") << "年末" << "年初";
    QTest::newRow("期末(合并) | 期初(合并)") << "期末(合并)" << "期初(合并)";
}

// A heading row of bare words (项目 | 期末 | 期初, each centred over its
// column) printed again over the next block of lines: it heads them as
// the page's first does, no line of it nor a word of it in a name.
void StatementPageLayoutTest::ABareHeadingRowAgainIsNoLine()
{
    QFETCH(QString, closing);
    QFETCH(QString, opening);
    const auto heading = [&](double bottom) {
        return QList<TextBox>{Box("项目", 20, bottom, 40, bottom + 7), Box(closing, 276, bottom, 294, bottom + 7),
                              Box(opening, 356, bottom, 374, bottom + 7)};
    };
    const auto line = [](const char *name, const char *closingAmount, const char *openingAmount, double bottom) {
        return QList<TextBox>{Box(QString::fromUtf8(name), 20, bottom, 70, bottom + 7),
                              Box(QString::fromUtf8(closingAmount), 262, bottom, 300, bottom + 7),
                              Box(QString::fromUtf8(openingAmount), 342, bottom, 380, bottom + 7)};
    };
    const QList<TextBox> page = QList<TextBox>{Box("资产负债表", 200, 780, 260, 790)} + heading(740)
                                + line("货币资金", "1,000.00", "800.00", 722) + line("存货", "500.00", "400.00", 704)
                                + line("资产总计", "1,500.00", "1,200.00", 686) + heading(668)
                                + line("短期借款", "300.00", "200.00", 650) + line("负债合计", "300.00", "200.00", 632);
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int total = RowOf(sheet, QStringLiteral("资产总计"));
    const int loans = RowOf(sheet, QStringLiteral("短期借款"));
    QVERIFY(total > 0);
    QVERIFY(loans > total);
    QCOMPARE(sheet.CellNumber(loans, 1), 300.0);
    QCOMPARE(sheet.CellNumber(loans, 2), 200.0);
    for (int r = total + 1; r < loans; ++r) {
        for (int c = 0; c < sheet.LastColumn(); ++c)
            QVERIFY2(sheet.CellText(r, c).isEmpty(), qPrintable(sheet.CellText(r, c)));
    }
}

// A bilingual heading printed again above a line, on the row of the line
// before's English and amounts, its English on a row of its own under it
// as under the page's heading, the line's name beside that English (its
// first glyph inside the English word's extent): the English is heading,
// each name the line's alone.
// The heading row printed again, the names' heading cut at its cell's edge
// and touching 期末余额 (one word of the print): no word of it goes on the
// name of the line under it.
void StatementPageLayoutTest::AHeadingAgainCutAgainstItsAmountHeadingIsNoName()
{
    const QList<TextBox> page{
        Box("资产负债表", 80, 780, 120, 790), Box("负债和所有者权益", 20, 740, 84, 748),
        Box("期末余额", 124, 740, 156, 748), Box("年初余额", 200, 740, 232, 748),
        Box("长期借款", 20, 720, 52, 728), Box("1,000.00", 126, 720, 156, 728), Box("800.00", 208, 720, 232, 728),
        Box("负债和所有者权益（或股东权期末余额", 20, 700, 156, 708), Box("年初余额", 200, 700, 232, 708),
        Box("应付债券", 20, 680, 52, 688), Box("0.00", 140, 680, 156, 688), Box("0.00", 216, 680, 232, 688),
        Box("租赁负债", 20, 660, 52, 668), Box("300.00", 132, 660, 156, 668), Box("200.00", 208, 660, 232, 668)};
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int bonds = RowOf(sheet, QStringLiteral("应付债券"));
    QVERIFY(bonds > 0);
    QCOMPARE(sheet.CellNumber(RowOf(sheet, QStringLiteral("租赁负债")), 1), 300.0);
    QCOMPARE(sheet.CellNumber(RowOf(sheet, QStringLiteral("长期借款")), 2), 800.0);
}

void StatementPageLayoutTest::ABilingualHeadingAgainIsNoLine()
{
    const auto heading = [](double bottom) {
        return QList<TextBox>{Box("项目", 20, bottom, 40, bottom + 7), Box("行次", 200, bottom, 215, bottom + 7),
                              Box("期末余额", 260, bottom, 300, bottom + 7), Box("年初余额", 340, bottom, 380, bottom + 7),
                              Box("Items", 21, bottom - 12.5, 45, bottom - 5.5),
                              Box("Line", 200.5, bottom - 12.5, 218, bottom - 5.5),
                              Box("Closing balance", 260.2, bottom - 12.5, 320, bottom - 5.5),
                              Box("Opening balance", 340.1, bottom - 12.5, 400, bottom - 5.5)};
    };
    const QList<TextBox> page = QList<TextBox>{Box("资产负债表", 200, 780, 260, 790)} + heading(700)
                                + QList<TextBox>{Box("流动资产：", 20, 686, 70, 693),
                                                 Box("货币资金", 20, 660, 60, 667),
                                                 Box("Cash", 21, 647.5, 45, 654.5), Box("1", 205, 647.5, 210, 654.5),
                                                 Box("1,000.00", 270, 647.5, 300, 654.5),
                                                 Box("800.00", 355, 647.5, 380, 654.5)}
                                + heading(646)
                                + QList<TextBox>{Box("固", 22, 632, 30, 639), Box("定资产", 30, 632, 60, 639),
                                                 Box("Fixed assets", 21, 619.5, 75, 626.5),
                                                 Box("4", 205, 619.5, 210, 626.5), Box("300.00", 275, 619.5, 300, 626.5),
                                                 Box("200.00", 355, 619.5, 380, 626.5)};
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int cash = RowOf(sheet, QStringLiteral("货币资金Cash"));
    QVERIFY(cash > 0);
    QCOMPARE(sheet.CellNumber(cash, 2), 1000.0);
    const int fixed = RowOf(sheet, QStringLiteral("固定资产Fixed assets"));
    QVERIFY(fixed > cash);
    QCOMPARE(sheet.CellNumber(fixed, 2), 300.0);
    QCOMPARE(sheet.CellNumber(fixed, 3), 200.0);
    for (int r = cash + 1; r < fixed; ++r) {
        for (int c = 0; c < sheet.LastColumn(); ++c)
            QVERIFY2(sheet.CellText(r, c).isEmpty(), qPrintable(sheet.CellText(r, c)));
    }
}

// A bilingual two-sided sheet as LibreOffice prints a row three lines tall:
// one side's name wrapped over the row (固定 / 资产 / Fixed assets), its first
// line beside the other side's translation carrying that side's figures,
// the other side's Chinese line over that translation: each side's name is
// its line's whole, with its own figures, whichever side wraps.
void StatementPageLayoutTest::AChineseLineOverItsTranslationsFiguresInATallRow_data()
{
    QTest::addColumn<QList<TextBox>>("tall");  // the tall row's boxes
    QTest::addColumn<QString>("assets");         // the assets' name as read
    QTest::addColumn<QString>("claims");
    const auto at = [](const QString &text, double left, double centre) {
        const double width = text.at(0).unicode() > 0x7F ? 5.0 * text.size() : 2.7 * text.size();
        return Box(text, left, centre - 2.35, left + width, centre + 2.35);
    };
    const auto figures = [&at](double left, const QString &line, const QString &closing, const QString &opening) {
        return QList<TextBox>{at(line, left + 231, 318.2), at(closing, left + 267, 318.0),
                              at(opening, left + 326, 318.0)};
    };
    QTest::newRow("the assets' name wrapped")
        << QList<TextBox>{at("长期借款", 415.3, 324.4), at("固定", 54.9, 318.6), at("Long-term borrowings", 415.5, 317.8),
                          at("资产", 54.6, 308.9), at("Fixed assets", 54.9, 302.7)}
               + figures(54.6, "15", "3,865,200.00", "4,120,600.00")
               + figures(415.3, "35", "1,000,000.00", "1,200,000.00")
        << QStringLiteral("固定资产Fixed assets") << QStringLiteral("长期借款Long-term borrowings");
    // A name printed without its translation, on the figures' line.
    QTest::newRow("the assets' name untranslated")
        << QList<TextBox>{at("长期借款", 415.3, 324.4), at("固定资产", 54.9, 318.6),
                          at("Long-term borrowings", 415.5, 317.8)}
               + figures(54.6, "15", "3,865,200.00", "4,120,600.00")
               + figures(415.3, "35", "1,000,000.00", "1,200,000.00")
        << QStringLiteral("固定资产") << QStringLiteral("长期借款Long-term borrowings");
    // The Chinese in runs set apart at its brackets, wider than its translation.
    QTest::newRow("the claims' Chinese in runs")
        << QList<TextBox>{at("实收资本", 415.3, 324.4), at("（", 436.0, 324.4), at("或股本", 440.5, 324.4),
                          at("）", 456.0, 324.4), at("固定资产", 54.9, 318.6), at("Paid-in capital", 415.5, 317.8)}
               + figures(54.6, "15", "3,865,200.00", "4,120,600.00")
               + figures(415.3, "35", "1,000,000.00", "1,200,000.00")
        << QStringLiteral("固定资产") << QStringLiteral("实收资本（或股本）Paid-in capital");
    QTest::newRow("the claims' name wrapped")
        << QList<TextBox>{at("固定资产", 54.6, 324.4), at("长期", 415.3, 318.6), at("Fixed assets", 54.9, 317.8),
                          at("借款", 415.3, 308.9), at("Long-term borrowings", 415.5, 302.7)}
               + figures(54.6, "15", "3,865,200.00", "4,120,600.00")
               + figures(415.3, "35", "1,000,000.00", "1,200,000.00")
        << QStringLiteral("固定资产Fixed assets") << QStringLiteral("长期借款Long-term borrowings");
}

void StatementPageLayoutTest::AChineseLineOverItsTranslationsFiguresInATallRow()
{
    QFETCH(QList<TextBox>, tall);
    QFETCH(QString, assets);
    QFETCH(QString, claims);
    const auto at = [](const QString &text, double left, double centre) {
        const double width = text.at(0).unicode() > 0x7F ? 5.0 * text.size() : 2.7 * text.size();
        return Box(text, left, centre - 2.35, left + width, centre + 2.35);
    };
    QList<TextBox> page{Box("资产负债表", 300, 520, 340, 528)};
    for (const double side : {54.6, 415.3}) {
        page << at(side < 100 ? QStringLiteral("资产") : QStringLiteral("负债和所有者权益"), side, 479.6)
             << at("行次", side + 219, 479.6) << at("期末余额", side + 238, 479.6) << at("年初余额", side + 301, 479.6);
    }
    // The rows either side of the tall one: each Chinese name over its
    // translation, the figures on the translation's line.
    const QList<QStringList> lines{{"短期借款", "Short-term borrowings", "25", "1,500,000.00", "1,800,000.00"},
                                   {"货币资金", "Cash and cash equivalents", "1", "1,901,560.40", "986,210.40"},
                                   {"非流动负债合计", "Total non-current liabilities", "38", "1,000,000.00", "1,200,000.00"},
                                   {"无形资产", "Intangible assets", "18", "612,000.00", "655,000.00"}};
    for (int k = 0; k < lines.size(); ++k) {
        const QStringList &line = lines.at(k);
        const double side = k % 2 ? 54.6 : 415.3;
        const double centre = k < 2 ? 340.0 : 284.0;
        page << at(line.at(0), side, centre + 6.2) << at(line.at(1), side + 0.3, centre)
             << at(line.at(2), side + 231, centre) << at(line.at(3), side + 267, centre)
             << at(line.at(4), side + 326, centre);
    }
    page << tall;
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int fixed = RowOf(sheet, assets);
    QVERIFY(fixed > 0);
    QCOMPARE(sheet.CellNumber(fixed, 2), 3865200.0);
    QCOMPARE(sheet.CellNumber(fixed, 3), 4120600.0);
    const int loans = RowOf(sheet, claims);
    QCOMPARE(loans, fixed);
    QCOMPARE(sheet.CellNumber(loans, 6), 1000000.0);
    QCOMPARE(sheet.CellNumber(loans, 7), 1200000.0);
    const int cash = RowOf(sheet, QStringLiteral("货币资金Cash and cash equivalents"));
    QVERIFY(cash > 0 && cash < fixed);
    QCOMPARE(RowOf(sheet, QStringLiteral("无形资产Intangible assets")), fixed + 1);
}

// A print setting each name's English before its Chinese on the line of
// its figures (Cash 货币资金), a group's Chinese right above it: the group
// stands over the line's Chinese too, and stays a line of its own.
void StatementPageLayoutTest::AGroupOverAnEnglishFirstLineStays()
{
    const QList<TextBox> page{Box("资产负债表", 200, 780, 260, 790),  Box("项目", 20, 706, 40, 713),
                              Box("行次", 200, 706, 215, 713),       Box("期末余额", 260, 706, 300, 713),
                              Box("年初余额", 340, 706, 380, 713),   Box("流动资产：", 20, 690, 70, 697),
                              Box("Cash", 20, 679, 38, 686),         Box("货币资金", 42, 679, 82, 686),
                              Box("1", 205, 679, 210, 686),          Box("1,000.00", 270, 679, 300, 686),
                              Box("800.00", 355, 679, 380, 686)};
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int group = RowOf(sheet, QStringLiteral("流动资产："));
    QVERIFY(group > 0);
    const int cash = RowOf(sheet, QStringLiteral("Cash货币资金"));
    QVERIFY2(cash > group, qPrintable(sheet.CellText(group + 1, 0)));
    QCOMPARE(sheet.CellNumber(cash, 2), 1000.0);
}

// The heading row again over the group the page's heading is over (a
// second block of the sheet, 流动资产： under each heading): the group is
// a line of the tree, no heading's row.
void StatementPageLayoutTest::AGroupUnderAHeadingAgainStays()
{
    const auto block = [](double bottom) {
        return QList<TextBox>{Box("项目", 20, bottom, 40, bottom + 7), Box("行次", 200, bottom, 215, bottom + 7),
                              Box("期末余额", 260, bottom, 300, bottom + 7), Box("年初余额", 340, bottom, 380, bottom + 7),
                              Box("流动资产：", 20, bottom - 14, 70, bottom - 7),
                              Box("货币资金", 20, bottom - 28, 60, bottom - 21), Box("1", 205, bottom - 28, 210, bottom - 21),
                              Box("1,000.00", 270, bottom - 28, 300, bottom - 21),
                              Box("800.00", 355, bottom - 28, 380, bottom - 21)};
    };
    const QList<TextBox> page = QList<TextBox>{Box("资产负债表", 200, 780, 260, 790)} + block(700) + block(650);
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    int groups = 0;
    for (int r = 0; r < sheet.LastRow(); ++r)
        groups += sheet.CellText(r, 0) == QStringLiteral("流动资产：") ? 1 : 0;
    QCOMPARE(groups, 2);
}

void StatementPageLayoutTest::HeadingsWiderThanTheirColumns_data()
{
    QTest::addColumn<QList<TextBox>>("page");
    QTest::addColumn<QString>("opening");
    const QList<TextBox> names = {Box("资产负债表", 200, 780, 260, 790), Box("项目", 20, 700, 40, 710),
                                  Box("行次", 200, 700, 215, 710), Box("期末余额", 262, 700, 290, 710)};
    // Centred over its column, the dated heading reaches into the closing
    // column's cell, over the right edge of its amounts.
    const QList<TextBox> centred = {Box("上年年末余额(2022年12月31日)", 296, 700, 416, 710),
                                    Box("负债和所有者权益", 440, 700, 520, 710)};
    // Cut at its cell's right edge, the date unfinished, as a spreadsheet
    // prints a heading wider than its cell between two filled ones.
    const QList<TextBox> cut = {Box("上年年末余额(2022年12月31", 306, 700, 401, 710),
                                Box("负债和所有者权益", 424, 700, 504, 710)};
    const QList<TextBox> lines = {Box("货币资金", 20, 680, 60, 690), Box("1", 220, 680, 224, 690),
                                  Box("1,901,560.40", 271, 680, 316.7, 690), Box("986,210.40", 359, 680, 398.6, 690),
                                  Box("交易性金融资产", 20, 660, 80, 670), Box("2", 220, 660, 224, 670),
                                  Box("-", 314.9, 663, 316.8, 664), Box("-", 396.8, 663, 398.7, 664)};
    QTest::newRow("centred, past its cell") << names + centred + lines << QStringLiteral("上年年末余额(2022年12月31日)");
    QTest::newRow("cut at its cell's edge") << names + cut + lines << QStringLiteral("上年年末余额");
    // Cut after its month, the claims' heading over the cut's last glyph:
    // the month is no column of a year by month.
    const QList<TextBox> cutAtTheMonth = {Box("上年年末余额(2022年12月", 317, 700, 402, 710),
                                          Box("负债和所有者权益（或股东权益）", 398.6, 700, 502, 710)};
    QTest::newRow("cut after its month, the next heading over it")
        << names + cutAtTheMonth + lines << QStringLiteral("上年年末余额");
    // A scan's words, so near the claims' heading after it that both come
    // as one segment, its text joined between the ideographs only.
    const TextBox runOn = ScannedSegment(
        Spread(Glyphs(QStringLiteral("上年年末余额")) + QStringList{"(2022", "年", "12", "月", "31", "日", ")"}, 296,
               416, 700, 710)
        + Spread(Glyphs(QStringLiteral("负债和所有者权益")), 420, 500, 700, 710));
    QTest::newRow("a scan's words, the claims' heading run on")
        << names + QList<TextBox>{runOn} + lines << QStringLiteral("上年年末余额(2022年12月31日)");
}

// A heading wider than its column says nothing of where the column before
// it ends: the amounts there stay in their own column.
void StatementPageLayoutTest::HeadingsWiderThanTheirColumns()
{
    QFETCH(QList<TextBox>, page);
    QFETCH(QString, opening);
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int cash = RowOf(sheet, QStringLiteral("货币资金"));
    QVERIFY(cash > 0);
    QCOMPARE(sheet.CellText(cash - 1, 3), opening);
    QCOMPARE(sheet.CellNumber(cash, 2), 1901560.40);
    QCOMPARE(sheet.CellNumber(cash, 3), 986210.40);
    const int nil = RowOf(sheet, QStringLiteral("交易性金融资产"));
    QCOMPARE(sheet.CellText(nil, 2), QStringLiteral("-"));
    QCOMPARE(sheet.CellText(nil, 3), QStringLiteral("-"));
}

void StatementPageLayoutTest::TitleBlockOnTheHeadingRowsLine_data()
{
    QTest::addColumn<QList<TextBox>>("page");
    QTest::addColumn<QString>("names");
    QTest::addColumn<QString>("unit");
    // An office suite's print of a sheet whose rows are lower than their
    // wrapped cells: the title block's last line (编制单位 | the date | 单位：元)
    // set 2 points above the heading row's, each word across a heading.
    const auto page = [](const QString &names, double dateLeft, double dateRight, const QList<TextBox> &unit) {
        return unit
               + QList<TextBox>{Box("Prepared by：江苏恒远精密制造有限公司", 55, 700, 250, 713.3),
                              Box("2023年12月31日", dateLeft, 700, dateRight, 713.3),
                              Box(names, 55, 698.1, 75.3, 711.4),
                              Box("行次", 497.5, 698.1, 518, 711.4),
                              Box("期末余额", 536.6, 698.1, 577.4, 711.4),
                              Box("年初余额", 664, 698.1, 705, 711.4),
                              Box("货币资金", 55, 670, 96, 683.3),
                              Box("1", 528, 670, 534.7, 683.3),
                              Box("1,901,560.40", 594, 670, 662.2, 683.3),
                              Box("986,210.40", 723.7, 670, 782, 683.3),
                              Box("应收账款", 55, 656, 96, 669.3),
                              Box("2", 528, 656, 534.7, 669.3),
                              Box("2,180,000.00", 594, 656, 662.2, 669.3),
                              Box("2,143,000.00", 714, 656, 782, 669.3)};
    };
    QTest::newRow("the date over 行次 and 期末余额")
        << page("项目", 497.5, 580.3, {Box("资产负债表", 390, 730, 444, 743), Box("单位：元", 664, 700, 705, 713.3)})
        << QStringLiteral("项目") << QStringLiteral("单位：元");
    QTest::newRow("the date over 年初余额, the report form's 资产")
        << page("资产", 664, 706.8, {Box("资产负债表（单位：元）", 390, 730, 470, 743)}) << QStringLiteral("资产")
        << QStringLiteral("资产负债表（单位：元）");
}

// The title block's words a print sets on the heading row's line are no
// headings: the amounts stay in their columns, the date and the unit above.
void StatementPageLayoutTest::TitleBlockOnTheHeadingRowsLine()
{
    QFETCH(QList<TextBox>, page);
    QFETCH(QString, names);
    QFETCH(QString, unit);
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int heading = RowOf(sheet, names);
    QVERIFY(heading > 0);
    const QStringList heads = {names, QStringLiteral("行次"), QStringLiteral("期末余额"), QStringLiteral("年初余额")};
    for (int c = 0; c < heads.size(); ++c)
        QCOMPARE(sheet.CellText(heading, c), heads.at(c));
    QVERIFY(RowOf(sheet, QStringLiteral("2023年12月31日")) >= 0);
    QVERIFY(RowOf(sheet, QStringLiteral("2023年12月31日")) < heading);
    QVERIFY(RowOf(sheet, unit) >= 0);
    QVERIFY(RowOf(sheet, unit) < heading);
    QVERIFY(RowOf(sheet, QStringLiteral("Prepared by：江苏恒远精密制造有限公司")) < heading);
    const int cash = RowOf(sheet, QStringLiteral("货币资金"));
    QCOMPARE(cash, heading + 1);
    QCOMPARE(sheet.CellNumber(cash, 1), 1.0);
    QCOMPARE(sheet.CellNumber(cash, 2), 1901560.40);
    QCOMPARE(sheet.CellNumber(cash, 3), 986210.40);
    const int receivable = RowOf(sheet, QStringLiteral("应收账款"));
    QCOMPARE(sheet.CellNumber(receivable, 3), 2143000.00);
}

// A bilingual heading run on over the next one's first glyph (行次 Line
// over 期末余额, as an office suite prints a narrow cell, the English gone
// from the text, not from the box) ends where the next begins: the
// amounts set at that heading's left edge are its own.
void StatementPageLayoutTest::HeadingRunOnOverTheNextOne()
{
    const QList<TextBox> page = {Box("资产负债表", 200, 780, 260, 790),
                                 Box("项目", 20, 700, 62, 710),
                                 Box("行次", 200, 700, 236, 710),
                                 Box("期末余额", 232, 700, 330, 710),
                                 Box("年初余额", 400, 700, 500, 710),
                                 Box("货币资金", 20, 680, 60, 690),
                                 Box("1", 214, 680, 219, 690),
                                 Box("1,901,560.40", 232, 680, 280, 690),
                                 Box("986,210.40", 400, 680, 440, 690),
                                 Box("交易性金融资产", 20, 665, 80, 675),
                                 Box("2", 222, 665, 227, 675),
                                 Box("0.00", 232, 665, 250, 675),
                                 Box("0.00", 400, 665, 418, 675)};
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int cash = RowOf(sheet, QStringLiteral("货币资金"));
    QVERIFY(cash > 0);
    QCOMPARE(sheet.CellNumber(cash, 1), 1.0);
    QCOMPARE(sheet.CellNumber(cash, 2), 1901560.40);
    QCOMPARE(sheet.CellNumber(cash, 3), 986210.40);
    const int nil = RowOf(sheet, QStringLiteral("交易性金融资产"));
    QCOMPARE(sheet.CellNumber(nil, 1), 2.0);
    QCOMPARE(sheet.CellType(nil, 2), int(WorkbookCell::Number));
    QCOMPARE(sheet.CellNumber(nil, 2), 0.0);
}

void StatementPageLayoutTest::AStatementWithoutItsHeadingRowIsNotRead_data()
{
    QTest::addColumn<QList<TextBox>>("page");
    QTest::addColumn<QString>("problem");
    const QString refusal = QStringLiteral("PDF第1页是报表，但未识别到它的表头行（项目或资产，以及期末余额、本期金额等金额列名"
                                           "所在的一行），未导入。请导入原始 Excel 报表或财务软件导出的 PDF。");
    // Headings the layout does not know: 期末 alone, 余额 alone.
    const QList<TextBox> unknown = {Box("资产负债表", 200, 780, 260, 790), Box("项目", 20, 700, 40, 710),
                                    Box("期末", 260, 700, 276, 710), Box("年初", 340, 700, 356, 710),
                                    Box("流动资产合计", 20, 660, 80, 670), Box("1,000.00", 270, 660, 300, 670),
                                    Box("800.00", 355, 660, 380, 670)};
    QTest::newRow("a balance sheet's lines under unknown headings") << unknown << refusal;
    // A sheet printed wider than its page, not fitted: its columns go
    // on the pages after.
    QList<TextBox> cut = unknown;
    cut.removeAt(3);
    cut[2].text = QStringLiteral("期末余额");
    QTest::newRow("one amount column, the others on other pages")
        << cut
        << QStringLiteral("PDF第1页的表头只有“期末余额”一个金额列，报表的各列可能在打印时被分到了几页上，未导入。请导入原始 "
                          "Excel 报表，或打印时将报表缩放为一页宽后重新打印为 PDF。");
    QList<TextBox> scanned = unknown.mid(1);
    for (int i = 0; i < 5; ++i)
        scanned << Box(QStringLiteral("资产负债表").mid(i, 1), 200 + 14 * i, 780, 210 + 14 * i, 790);
    QTest::newRow("its title a word a glyph") << scanned << refusal;
    // A contents page names the statements, a note mentions their lines.
    QTest::newRow("contents") << QList<TextBox>{Box("目录", 200, 780, 230, 790), Box("资产负债表", 20, 700, 80, 710),
                                                Box("1", 300, 700, 305, 710), Box("利润表", 20, 680, 60, 690),
                                                Box("2", 300, 680, 305, 690)}
                              << QString();
    QTest::newRow("a note") << QList<TextBox>{Box("资产负债表日后，公司营业收入未发生重大变化。", 20, 700, 300, 710)}
                            << QString();
}

// A page of a statement's lines whose heading row is not found is refused,
// not read by the generic columns.
void StatementPageLayoutTest::AStatementWithoutItsHeadingRowIsNotRead()
{
    QFETCH(QList<TextBox>, page);
    QFETCH(QString, problem);
    QString lines;
    for (const TextBox &box : page)
        lines += box.text + QLatin1Char('\n');
    QString found;
    RebuildSheetRowsFromTextBoxes(1, lines, page, &found);
    QCOMPARE(found, problem);
}

void StatementPageLayoutTest::PiecesJoinAsFarAsTheirPrintSetsThem_data()
{
    QTest::addColumn<QList<TextBox>>("pieces");  // of the closing amount of 货币资金, in a 10-point row
    QTest::addColumn<QString>("problem");
    const QString tail = QStringLiteral("，未导入。请导入原始 Excel 报表或财务软件导出的 PDF（打印的 PDF 可加宽金额列后重新打印）。");
    // A print fitted from a narrow sheet, or letters spaced: up to 4 points
    // apart the pieces join, across a separator up to 8.
    QTest::newRow("3.9 points apart") << LowPieces(QStringLiteral("1,000.00"), 180, 681, 3.9) << QString();
    QTest::newRow("7.9 points apart, at separators") << LowPieces(QStringLiteral("1,000.00"), 180, 681, 7.9)
                                                     << QString();
    QTest::newRow("a sign 3.9 points before its digits")
        << QList<TextBox>{Box("-", 135.7, 684, 138.1, 685), Box("1,000.00", 142, 681, 180, 689)} << QString();
    QTest::newRow("8.1 points apart") << LowPieces(QStringLiteral("1,000.00"), 180, 681, 8.1)
                                      << QStringLiteral("PDF第1页“货币资金”一行的金额 1 无法确定属于“行次”列还是“期末余额”列")
                                             + tail;
    QTest::newRow("a sign 4.1 points before its digits")
        << QList<TextBox>{Box("-", 135.5, 684, 137.9, 685), Box("1,000.00", 142, 681, 180, 689)}
        << QStringLiteral("PDF第1页“货币资金”一行的金额 - 无法确定属于“行次”列还是“期末余额”列") + tail;
}

void StatementPageLayoutTest::AmountsInGlyphRunsJoin_data()
{
    QTest::addColumn<QList<TextBox>>("pieces");  // of the closing amount of 货币资金, in a 10-point row
    QTest::addColumn<double>("amount");          // 0: two amounts, the page refused
    // A print setting each glyph run as a piece of its own splits an amount
    // anywhere, the pieces touching: one amount, whatever the heading.
    QTest::newRow("split between digits") << QList<TextBox>{Box("9,390,86", 140, 680, 171, 690), Box("8.32", 171, 680, 180, 690)}
                                          << 9390868.32;
    QTest::newRow("split between digits, a glyph's spacing apart")
        << QList<TextBox>{Box("9,390,86", 140, 680, 169.8, 690), Box("8.32", 171, 680, 180, 690)} << 9390868.32;
    QTest::newRow("a trailing minus in its own run")
        << QList<TextBox>{Box("42,031.", 150, 680, 173, 690), Box("80-", 173, 680, 180, 690)} << -42031.8;
    QTest::newRow("a triangle in its own run")
        << QList<TextBox>{Box("△", 141, 680, 146, 690), Box("1,234.00", 146, 680, 180, 690)} << -1234.0;
    // A run ending inside a group of thousands goes on as far as a
    // separator's spacing; whole runs farther apart are two figures (a line
    // number just before an amount is no part of it).
    QTest::newRow("split inside a group, 2 points apart")
        << QList<TextBox>{Box("9,390,86", 140, 680, 169, 690), Box("8.32", 171, 680, 180, 690)} << 9390868.32;
    QTest::newRow("split after a group, 2 points apart")
        << QList<TextBox>{Box("9,390,868", 140, 680, 169, 690), Box("32", 171, 680, 180, 690)} << 0.0;
    QTest::newRow("split inside a group, 9 points apart")
        << QList<TextBox>{Box("9,390,86", 140, 680, 162, 690), Box("8.32", 171, 680, 180, 690)} << 0.0;
    // A run of the sign or the first digits before the rest of the amount,
    // whose separators group its thousands, within a digit's width of it.
    QTest::newRow("the first digit half a digit before the rest")
        << QList<TextBox>{Box("8", 145, 680, 150, 690), Box("14,760.75", 152.5, 680, 180, 690)} << 814760.75;
    QTest::newRow("the sign and a digit a digit before the rest")
        << QList<TextBox>{Box("-1", 137, 680, 143, 690), Box("2,406.75", 149, 680, 180, 690)} << -12406.75;
    QTest::newRow("the sign and the first group before the rest")
        << QList<TextBox>{Box("-12", 131, 680, 143, 690), Box(",406.75", 146, 680, 180, 690)} << -12406.75;
    QTest::newRow("the first digit two digits before the rest")
        << QList<TextBox>{Box("8", 140, 680, 145, 690), Box("14,760.75", 155, 680, 180, 690)} << 0.0;
    QTest::newRow("a digit before an amount without separators")
        << QList<TextBox>{Box("8", 145, 680, 150, 690), Box("14760.75", 152.5, 680, 180, 690)} << 0.0;
    // Full-width glyphs each in a whole em, a separator's mark a sliver of
    // it: their runs stand up to an em apart, across a separator farther.
    QTest::newRow("full-width runs, a separator's em apart")
        << QList<TextBox>{Box("８６", 120, 680, 130, 690), Box("，", 134, 680, 135, 690), Box("５００", 147, 680, 162, 690),
                          Box("．", 166, 680, 167, 690), Box("００", 175, 680, 180, 690)}
        << 86500.0;
    QTest::newRow("a full-width digit of narrow ink")
        << QList<TextBox>{Box("１", 131, 680, 133, 690), Box("８６", 140, 680, 150, 690), Box("，", 154, 680, 155, 690),
                          Box("５００", 165, 680, 180, 690)}
        << 186500.0;
    QTest::newRow("full-width digits more than an em apart")
        << QList<TextBox>{Box("８６", 150, 680, 162, 690), Box("５", 174, 680, 180, 690)} << 0.0;
    // An amount with the places the page's amounts print is whole: the next
    // column's digits touching it (full-width glyphs of a narrow column) are
    // another amount.
    QTest::newRow("full-width amounts touching")
        << QList<TextBox>{Box("８６", 120, 680, 130, 690), Box("，", 134, 680, 135, 690), Box("５００．", 140, 680, 160, 690),
                          Box("００", 166, 680, 175, 690), Box("１", 175, 680, 177, 690)}
        << 0.0;
    QTest::newRow("digits touching two places") << QList<TextBox>{Box("86,500.00", 140, 680, 176, 690), Box("1", 176, 680, 180, 690)}
                                                << 0.0;
    QTest::newRow("decimals split within the places")
        << QList<TextBox>{Box("86,500.0", 140, 680, 176, 690), Box("1", 176, 680, 180, 690)} << 86500.01;
}

// The pieces of one amount its print set as glyph runs of their own join
// where they touch.
void StatementPageLayoutTest::AmountsInGlyphRunsJoin()
{
    QFETCH(QList<TextBox>, pieces);
    QFETCH(double, amount);
    QList<TextBox> page = TwoSidedPage();
    page.removeAt(11);  // 1,000.00
    page << pieces;
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    if (amount == 0.0) {
        QVERIFY2(problem.contains(QStringLiteral("一行有两个金额")), qPrintable(problem));
        return;
    }
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int data = RowOf(sheet, QStringLiteral("货币资金"));
    // Full-width digits stay the text the print gives, read as a sheet's
    // text amounts are.
    double read = sheet.CellNumber(data, 2);
    if (sheet.CellType(data, 2) == 1)
        QCOMPARE(ReadStatementAmount(sheet.CellText(data, 2), &read), StatementAmount::Number);
    else
        QCOMPARE(sheet.CellType(data, 2), 2);
    QCOMPARE(read, amount);
}

namespace {

// The head of a balance sheet's scan and its 货币资金 line as the PDF worker
// gives an OCR layer that places each glyph apart (its boxes the glyphs'
// ink, a little off): cells whose pieces come glyph by glyph, or in runs.
QList<TextBox> GlyphLayerHead()
{
    return {Box("资产负债表", 382.45, 553.27, 459.00, 568.39), Box("资产", 108.91, 498.64, 124.85, 506.83),
            Box("行次", 209.93, 498.64, 226.25, 506.83), Box("期末余额", 264.01, 498.05, 298.50, 506.69),
            Box("年初余额", 356.62, 498.07, 390.66, 506.96), Box("负债和所有者权益（或股东权益）", 439.62, 497.88, 569.91, 506.93),
            Box("行次", 601.11, 498.15, 616.90, 506.77), Box("期末余额", 656.48, 498.26, 690.37, 506.62),
            Box("年初余额", 746.48, 498.11, 779.90, 506.50), Box("流动资产：", 34.79, 482.18, 73.05, 490.89),
            Box("流动负债：", 424.32, 482.10, 462.45, 490.87), Box("货币资金", 31.66, 467.30, 66.44, 474.10),
            Box("1", 220.19, 467.37, 222.43, 473.79), Box("短期借款", 423.47, 467.20, 457.95, 474.00),
            Box("25", 608.63, 467.30, 617.34, 474.00), Box("1,500,000.00", 663.85, 467.20, 713.57, 474.10),
            Box("1,800,000.00", 758.60, 467.20, 808.60, 474.10)};
}

// 1,901,560.40 up to its last cent.
QList<TextBox> GlyphLayerClosingCash()
{
    return {Box("1", 272.27, 467.53, 274.40, 473.95), Box(",", 276.71, 466.44, 277.87, 468.65),
            Box("9", 279.02, 467.48, 282.70, 474.08), Box("0", 284.14, 467.41, 287.86, 474.03),
            Box("1", 289.60, 467.38, 291.79, 473.81), Box(",", 294.00, 466.47, 295.14, 468.68),
            Box("560", 296.50, 467.21, 309.73, 474.04), Box(".", 311.28, 466.93, 312.21, 468.15),
            Box("4", 313.05, 466.93, 317.28, 473.39)};
}

// 986,210.40, its pieces moved right by.
QList<TextBox> GlyphLayerOpeningCash(double by = 0.0)
{
    QList<TextBox> boxes = {Box("98", 374.71, 467.31, 383.03, 474.08), Box("6", 384.59, 466.93, 388.26, 473.54),
                            Box(",", 388.95, 466.30, 390.14, 468.51), Box("210", 391.79, 466.80, 404.88, 474.15),
                            Box(".", 406.28, 467.06, 407.21, 468.28), Box("40", 408.50, 466.88, 417.45, 474.08)};
    for (TextBox &box : boxes) {
        box.left += by;
        box.right += by;
    }
    return boxes;
}

} // namespace

void StatementPageLayoutTest::TheLastCentApartEndsItsAmount_data()
{
    QTest::addColumn<QList<TextBox>>("pieces");  // of 货币资金's amounts after its closing amount's first pieces
    QTest::addColumn<double>("closing");         // 0: refused, naming 货币资金
    // The last cent a glyph's gap after the rest, as the layer gives it,
    // and a digit's width after it.
    QTest::newRow("the last cent as the layer sets it")
        << (QList<TextBox>{Box("0", 318.71, 466.87, 322.48, 473.48)} + GlyphLayerOpeningCash()) << 1901560.4;
    QTest::newRow("the last cent a digit's width after the rest")
        << (QList<TextBox>{Box("0", 321.90, 466.87, 325.67, 473.48)} + GlyphLayerOpeningCash()) << 1901560.4;
    QTest::newRow("the last cent farther than a digit's width")
        << (QList<TextBox>{Box("0", 323.0, 466.87, 326.77, 473.48)} + GlyphLayerOpeningCash()) << 0.0;
    // The closing amount cut in its cents, the opening amount's first glyph
    // where its last cent would stand: no cent of it.
    QTest::newRow("cut in its cents, the next amount's first digits after it")
        << QList<TextBox>{Box("9", 318.71, 466.87, 322.48, 473.48), Box("8", 324.00, 467.31, 327.70, 474.08),
                          Box("6", 329.20, 466.93, 332.87, 473.54), Box(",", 333.56, 466.30, 334.75, 468.51),
                          Box("210", 336.40, 466.80, 349.49, 474.15), Box(".", 350.89, 467.06, 351.82, 468.28),
                          Box("40", 353.11, 466.88, 362.06, 474.08)}
        << 0.0;
    // Cut in its cents, the next cell's amount two points after it, its
    // first glyph apart: that glyph is no cent of the amount before, which
    // reads as far as its cell shows it, or is refused.
    QTest::newRow("cut in its cents, the next cell's first glyph two points after")
        << QList<TextBox>{Box("8", 319.28, 467.31, 322.98, 474.08), Box("00.00", 324.30, 466.88, 345.10, 474.08)}
        << 0.0;
    QTest::newRow("cut in its cents, the next cell's first glyph before its first group")
        << QList<TextBox>{Box("9", 319.28, 467.31, 322.98, 474.08), Box("86", 324.30, 466.93, 332.80, 473.54),
                          Box(",", 333.56, 466.30, 334.75, 468.51), Box("210", 336.40, 466.80, 349.49, 474.15),
                          Box(".", 350.89, 467.06, 351.82, 468.28), Box("40", 353.11, 466.88, 362.06, 474.08)}
        << 1901560.4;
    QTest::newRow("cut in its cents, the next cell's first digit before its groups")
        << QList<TextBox>{Box("9", 319.28, 467.31, 322.98, 474.08), Box("86,210.40", 324.30, 466.80, 362.06, 474.15)}
        << 1901560.4;
}

// The last cent an OCR layer set a glyph apart is its amount's; an amount
// cut in its cents takes none of the next cell's amount.
void StatementPageLayoutTest::TheLastCentApartEndsItsAmount()
{
    QFETCH(QList<TextBox>, pieces);
    QFETCH(double, closing);
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(
        1, QStringLiteral("资产负债表"), GlyphLayerHead() + GlyphLayerClosingCash() + pieces, &problem);
    if (closing == 0.0) {
        const int data = RowOf(sheet, QStringLiteral("货币资金"));
        // Refused naming the pieces as the page has them, no figure made of two.
        QVERIFY2(!problem.contains(QStringLiteral("1,901,560.4")) || problem.contains(QStringLiteral("1,901,560.4、"))
                     || problem.contains(QStringLiteral("1,901,560.4）")),
                 qPrintable(problem));
        QVERIFY2(problem.contains(QStringLiteral("货币资金")),
                 qPrintable(QStringLiteral("read %1 | %2").arg(sheet.CellText(data, 2), sheet.CellText(data, 3))));
        return;
    }
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int data = RowOf(sheet, QStringLiteral("货币资金"));
    QCOMPARE(sheet.CellType(data, 2), 2);
    QCOMPARE(sheet.CellNumber(data, 2), closing);
    QCOMPARE(sheet.CellNumber(data, 3), 986210.4);
}

void StatementPageLayoutTest::ALineNumberGlyphByGlyphIsOneNumber_data()
{
    QTest::addColumn<QList<TextBox>>("pieces");  // of 应付账款's line number and closing amount
    QTest::addColumn<double>("number");          // 0: refused, naming 应付账款
    QTest::addColumn<double>("closing");
    const QList<TextBox> amount = {Box("1", 664.70, 451.49, 666.83, 457.92), Box(",", 669.11, 450.00, 670.29, 452.21),
                                   Box("38", 671.42, 451.06, 680.30, 457.93), Box("6", 681.75, 450.93, 685.43, 457.53),
                                   Box(",", 686.52, 450.18, 687.69, 452.39), Box("5", 688.86, 451.34, 692.54, 457.85),
                                   Box("00", 693.92, 451.54, 702.47, 458.19), Box(".", 703.90, 450.99, 704.86, 452.22),
                                   Box("00", 706.14, 451.05, 714.84, 457.69)};
    // 27 as the layer sets it: 2, then 7 a glyph's gap on.
    QTest::newRow("as the layer sets it")
        << (QList<TextBox>{Box("2", 606.64, 450.92, 610.38, 457.43), Box("7", 611.86, 451.30, 615.62, 457.73)} + amount)
        << 27.0 << 1386500.0;
    QTest::newRow("its digits farther than a glyph's advance apart")
        << (QList<TextBox>{Box("2", 606.64, 450.92, 610.38, 457.43), Box("7", 614.50, 451.30, 618.26, 457.73)} + amount)
        << 0.0 << 0.0;
    QTest::newRow("its digits off one baseline")
        << (QList<TextBox>{Box("2", 606.64, 450.92, 610.38, 457.43), Box("7", 611.86, 453.30, 615.62, 459.73)} + amount)
        << 0.0 << 0.0;
    // The amount's first digit after the number, as close as the number's
    // own: no digit of the number.
    QTest::newRow("an amount's first digit after it")
        << QList<TextBox>{Box("2", 606.64, 450.92, 610.38, 457.43), Box("1", 611.86, 451.49, 613.99, 457.92),
                          Box(",", 616.27, 450.00, 617.45, 452.21), Box("386", 618.58, 451.06, 632.59, 457.93),
                          Box(",", 633.68, 450.18, 634.85, 452.39), Box("500", 636.02, 451.34, 649.63, 458.19),
                          Box(".", 651.06, 450.99, 652.02, 452.22), Box("00", 653.30, 451.05, 662.00, 457.69)}
        << 2.0 << 1386500.0;
    QTest::newRow("an amount ungrouped right after it")
        << QList<TextBox>{Box("2", 606.64, 450.92, 610.38, 457.43), Box("1", 611.86, 451.49, 613.99, 457.92),
                          Box("386500.00", 615.80, 451.06, 655.00, 457.93)}
        << 0.0 << 0.0;
}

// A line number an OCR layer gave glyph by glyph under 行次 is one number;
// where its glyphs are no number's for sure, the page is refused.
void StatementPageLayoutTest::ALineNumberGlyphByGlyphIsOneNumber()
{
    QFETCH(QList<TextBox>, pieces);
    QFETCH(double, number);
    QFETCH(double, closing);
    const QList<TextBox> line = {Box("交易性金融资产", 32.75, 450.10, 93.96, 458.98), Box("2", 218.55, 451.53, 222.20, 458.04),
                                 Box("0.00", 307.58, 450.96, 323.56, 458.12), Box("0.00", 400.40, 450.85, 416.39, 458.13),
                                 Box("应付账款", 423.77, 450.39, 458.02, 458.87), Box("1,254,800.00", 757.45, 450.40, 807.33, 457.91)};
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(
        1, QStringLiteral("资产负债表"), GlyphLayerHead() + GlyphLayerClosingCash() + GlyphLayerOpeningCash()
                                        + QList<TextBox>{Box("0", 318.71, 466.87, 322.48, 473.48)} + line + pieces,
        &problem);
    const int data = RowOf(sheet, QStringLiteral("应付账款"));
    if (number == 0.0) {
        QVERIFY2(problem.contains(QStringLiteral("应付账款")),
                 qPrintable(QStringLiteral("read %1 | %2").arg(sheet.CellText(data, 5), sheet.CellText(data, 6))));
        return;
    }
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(sheet.CellText(data, 4), QStringLiteral("应付账款"));
    QCOMPARE(sheet.CellNumber(data, 5), number);
    QCOMPARE(sheet.CellNumber(data, 6), closing);
    QCOMPARE(sheet.CellNumber(data, 7), 1254800.0);
}

void StatementPageLayoutTest::ThousandsSpacedApart_data()
{
    QTest::addColumn<bool>("commas");  // one amount of the page parts its thousands by commas
    QTest::addColumn<bool>("nils");    // lines of 0.00 printed at the column's left, split at the stop
    QTest::newRow("every amount spaced") << false << false;
    QTest::newRow("a comma among them") << true << false;
    // Their cents end where the other lines' first groups end.
    QTest::newRow("nils split at their stop") << false << true;
}

// A print spacing its amounts' thousands apart (a thin or no-break space,
// each group a glyph run of its own): each amount one, its line number
// apart; where the page parts its thousands by commas, a space parts
// figures.
void StatementPageLayoutTest::ThousandsSpacedApart()
{
    QFETCH(bool, commas);
    QFETCH(bool, nils);
    QList<TextBox> page = {Box("项目", 20, 700, 40, 710), Box("行次", 100, 700, 115, 710), Box("期末余额", 140, 700, 180, 710),
                           Box("年初余额", 200, 700, 240, 710), Box("货币资金", 20, 680, 60, 690), Box("1", 105, 680, 110, 690), Box("1", 137, 680, 141, 690),
                           Box("234", 143.5, 680, 155.5, 690), Box("567.89", 158, 680, 180, 690),
                           Box("应收账款", 20, 660, 60, 670), Box("2", 105, 660, 110, 670), Box("234", 143.5, 660, 155.5, 670),
                           Box("500.00", 158, 660, 180, 670), Box("存货", 20, 640, 40, 650), Box("3", 105, 640, 110, 650),
                           Box("98", 147.5, 640, 155.5, 650), Box("000.00", 158, 640, 180, 650)};
    if (commas)
        page << Box("固定资产", 20, 620, 60, 630) << Box("4", 105, 620, 110, 630) << Box("1,000.00", 150, 620, 180, 630);
    const QStringList nilNames = {QStringLiteral("应收票据"), QStringLiteral("预付款项"), QStringLiteral("其他应收款")};
    for (int k = 0; nils && k < nilNames.size(); ++k) {
        const double y = 620 - 20 * k;
        page << Box(nilNames.at(k), 20, y, 60, y + 10) << Box(QString::number(4 + k), 105, y, 110, y + 10)
             << Box("0", 143.5, y, 147.5, y + 10) << Box(".", 148, y, 149, y + 2) << Box("00", 150, y, 155.5, y + 10);
    }
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    if (commas) {
        QVERIFY2(problem.contains(QStringLiteral("货币资金")), qPrintable(problem));
        return;
    }
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QList<QPair<QString, double>> lines = {{"货币资金", 1234567.89}, {"应收账款", 234500.0}, {"存货", 98000.0}};
    for (int k = 0; nils && k < nilNames.size(); ++k)
        lines.append({nilNames.at(k), 0.0});
    for (int k = 0; k < lines.size(); ++k) {
        const int row = RowOf(sheet, lines.at(k).first);
        QCOMPARE(sheet.CellNumber(row, 1), double(k + 1));
        QCOMPARE(sheet.CellNumber(row, 2), lines.at(k).second);
    }
}

void StatementPageLayoutTest::FirstDigitsApartOnEveryLine_data()
{
    QTest::addColumn<double>("gap");  // between each amount's first digit and its rest, in a 10-point row
    QTest::addColumn<int>("apart");   // how many of the lines print their first digit apart, the others whole
    QTest::addColumn<double>("ink");  // the first digit's ink, of its advance of 5 (a 1's is narrow)
    QTest::addColumn<bool>("read");
    // A print setting every amount's first digit as a run of its own, the
    // rest in runs at its separators: the first digits line up down the
    // column as line numbers do, and are no column's numbers.
    QTest::newRow("a third of a digit apart") << 2.5 << 4 << 5.0 << true;
    QTest::newRow("more than a digit apart") << 9.0 << 4 << 5.0 << false;
    // Under the amount's heading, a first digit apart on a line or two is
    // its amount's, however few line up with it.
    QTest::newRow("on one line") << 2.5 << 1 << 5.0 << true;
    QTest::newRow("on two lines") << 2.5 << 2 << 5.0 << true;
    QTest::newRow("a narrow first digit on two lines") << 2.5 << 2 << 2.0 << true;
    QTest::newRow("on one line, more than a digit apart") << 9.0 << 1 << 5.0 << false;
}

void StatementPageLayoutTest::FirstDigitsApartOnEveryLine()
{
    QFETCH(double, gap);
    QFETCH(int, apart);
    QFETCH(double, ink);
    QFETCH(bool, read);
    QList<TextBox> page = {Box("项目", 20, 700, 40, 710), Box("行次", 100, 700, 115, 710), Box("期末余额", 140, 700, 180, 710),
                           Box("年初余额", 200, 700, 240, 710)};
    const QList<QPair<QString, double>> lines = {
        {"货币资金", 814760.75}, {"应收账款", 523100.0}, {"预付款项", 306480.25}, {"存货", 150000.5}};
    for (int k = 0; k < lines.size(); ++k) {
        const double y = 680 - 20 * k;
        const QString digits = QString::number(lines.at(k).second, 'f', 2);
        const double rest = 145 + gap;
        page << Box(lines.at(k).first, 20, y, 60, y + 10) << Box(QString::number(k + 1), 105, y, 110, y + 10)
             << Box("1,000.00", 210, y, 240, y + 10);
        if (k >= apart) {
            page << Box(QLocale(QLocale::English).toString(lines.at(k).second, 'f', 2), 140, y, rest + 33, y + 10);
            continue;
        }
        // The ink stands in the middle of the digit's advance.
        page << Box(digits.left(1), 142.5 - ink / 2, y, 142.5 + ink / 2, y + 10) << Box(digits.mid(1, 2), rest, y, rest + 8, y + 10)
             << Box(",", rest + 8.5, y - 1.5, rest + 10, y + 1) << Box(digits.mid(3, 3), rest + 10.5, y, rest + 22.5, y + 10)
             << Box(".", rest + 23, y, rest + 24.5, y + 1.5) << Box(digits.mid(7, 2), rest + 25, y, rest + 33, y + 10);
    }
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    if (!read) {
        QVERIFY2(problem.contains(QStringLiteral("货币资金")), qPrintable(problem));
        return;
    }
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    for (int k = 0; k < lines.size(); ++k) {
        const int row = RowOf(sheet, lines.at(k).first);
        QCOMPARE(sheet.CellNumber(row, 1), double(k + 1));
        QCOMPARE(sheet.CellNumber(row, 2), lines.at(k).second);
        QCOMPARE(sheet.CellNumber(row, 3), 1000.0);
    }
}

namespace {

// An amount as a print sets it in glyph runs a gap apart, its right edge
// at right: each digit's advance 5, its ink 4 (a 1's 1), a separator's
// or a bracket's advance 2.5. split "first": the first digit and the rest;
// "seps": every digit group, separator and bracket a run of its own;
// "first-seps": those and the first digit apart from its group; "close":
// the closing bracket alone; "sign": the sign or brackets alone;
// "spaced-sign": every separator apart, the sign a space before its group.
QList<TextBox> AmountSetApart(const QString &amount, const QString &split, double gap, double right, double bottom)
{
    static const QRegularExpression seps(QStringLiteral("(?=[^0-9])|(?<=[^0-9])"));
    QStringList runs;
    if (split == QLatin1String("first")) {
        const int k = amount.front().isDigit() ? 1 : 2;
        runs << amount.left(k) << amount.mid(k);
    } else if (split == QLatin1String("close") && amount.endsWith(QLatin1Char(')'))) {
        runs << amount.chopped(1) << amount.right(1);
    } else if (split == QLatin1String("close")) {
        runs << amount;
    } else if (split == QLatin1String("spaced-sign") && !amount.front().isDigit()) {
        // The worker keeps a sign with the first group across the space
        // between their runs.
        const int group = amount.indexOf(QLatin1Char(','));
        runs << amount.left(1) + QLatin1Char(' ') + amount.mid(1, group - 1) << amount.mid(group).split(seps, Qt::SkipEmptyParts);
    } else if (split == QLatin1String("spaced-sign")) {
        runs = amount.split(seps, Qt::SkipEmptyParts);
    } else if (split == QLatin1String("sign") && amount.front().isDigit()) {
        runs << amount;
    } else if (split == QLatin1String("sign")) {
        const bool closed = amount.back() == QLatin1Char(')') || amount.back() == QChar(0xFF09);
        runs << amount.left(1) << amount.mid(1, amount.size() - (closed ? 2 : 1));
        if (closed)
            runs << amount.right(1);
    } else if (split == QLatin1String("first-seps")) {
        runs << amount.left(1) << amount.mid(1).split(seps, Qt::SkipEmptyParts);
    } else {
        runs = amount.split(seps, Qt::SkipEmptyParts);
    }
    const auto advance = [](QChar c) { return c.isDigit() ? 5.0 : 2.5; };
    double left = right;
    for (const QString &run : runs) {
        for (const QChar c : run)
            left -= advance(c);
    }
    left -= gap * (runs.size() - 1);
    QList<TextBox> boxes;
    for (const QString &run : runs) {
        double width = 0;
        for (const QChar c : run)
            width += advance(c);
        const double inkLeft = run.front() == QLatin1Char('1') ? 1.3 : 0.5;
        const double inkRight = run.back() == QLatin1Char('1') ? 2.7 : (run.back().isDigit() ? 0.5 : 0.3);
        const bool low = run == QLatin1String(",") || run == QLatin1String(".");
        boxes << Box(run, left + inkLeft, low ? bottom - 1.5 : bottom, left + width - inkRight, low ? bottom + 1.5 : bottom + 8);
        left += width + gap;
    }
    return boxes;
}

} // namespace

void StatementPageLayoutTest::AmountsSetApartInPieces_data()
{
    QTest::addColumn<QStringList>("amounts");  // of four lines, under 期末余额
    QTest::addColumn<QString>("split");
    QTest::addColumn<double>("gap");  // between the runs, in 10-point lines
    QTest::addColumn<bool>("read");
    // A first digit's ink moves its right edge (a 1 narrower than an 8);
    // the rests of one length still begin and end together.
    QTest::newRow("first digits of unlike ink")
        << QStringList{"1,901,560.40", "8,986,210.40", "1,912,000.00", "7,991,000.00"} << "first" << 0.8 << true;
    QTest::newRow("first digits of unlike ink, then every separator apart")
        << QStringList{"19,901.40", "89,986.40", "19,912.00", "79,991.00"} << "first-seps" << 0.8 << true;
    QTest::newRow("every separator apart")
        << QStringList{"1,901,560.40", "8,186,210.40", "1,512,000.00", "7,491,000.00"} << "seps" << 0.8 << true;
    QTest::newRow("closing brackets apart")
        << QStringList{"(48,200.00)", "8,186,210.40", "(1,512,000.00)", "7,491,000.00"} << "close" << 0.8 << true;
    // The longest amount's first digit reaching towards 行次, the line
    // numbers all ending well before it.
    QTest::newRow("the longest amount's first digit nearer 行次")
        << QStringList{"1,901,560.40", "161,206,029.15", "1,512,000.00", "7,491,000.00"} << "first" << 0.8 << true;
    // A sign or a bracket within a digit's width of the digits signs them.
    QTest::newRow("every separator and the brackets apart")
        << QStringList{"(48,200.00)", "8,186,210.40", "(1,512,000.00)", "7,491,000.00"} << "seps" << 0.8 << true;
    QTest::newRow("brackets a digit's width apart")
        << QStringList{"(48,200.00)", "8,186,210.40", "(1,512,000.00)", "7,491,000.00"} << "sign" << 4.0 << true;
    QTest::newRow("full-width brackets a digit's width apart")
        << QStringList{"（48,200.00）", "8,186,210.40", "（1,512,000.00）", "7,491,000.00"} << "sign" << 4.0 << true;
    QTest::newRow("full-width brackets farther, their ink in the middle of their em")
        << QStringList{"（48,200.00）", "8,186,210.40", "（1,512,000.00）", "7,491,000.00"} << "sign" << 7.0 << true;
    QTest::newRow("a minus a digit's width apart")
        << QStringList{"-48,200.00", "8,186,210.40", "-1,512,000.00", "7,491,000.00"} << "sign" << 4.0 << true;
    QTest::newRow("a full-width minus a digit's width apart, every separator apart")
        << QStringList{"－48,200.00", "8,186,210.40", "－1,512,000.00", "7,491,000.00"} << "seps" << 2.5 << true;
    QTest::newRow("a full-width minus kept with its first group across a space")
        << QStringList{"－48,200.00", "8,186,210.40", "－1,512,000.00", "7,491,000.00"} << "spaced-sign" << 0.8 << true;
    // A figure a digit's width and more before an amount is none of it.
    QTest::newRow("a minus farther than a digit's width")
        << QStringList{"-48,200.00", "8,186,210.40", "-1,512,000.00", "7,491,000.00"} << "sign" << 8.0 << false;
    QTest::newRow("a first digit far apart")
        << QStringList{"1,901,560.40", "8,186,210.40", "1,512,000.00", "7,491,000.00"} << "first" << 6.0 << false;
}

void StatementPageLayoutTest::AmountsSetApartInPieces()
{
    QFETCH(QStringList, amounts);
    QFETCH(QString, split);
    QFETCH(double, gap);
    QFETCH(bool, read);
    QList<TextBox> page = {Box("项目", 20, 700, 40, 710), Box("行次", 100, 700, 115, 710), Box("期末余额", 150, 700, 190, 710),
                           Box("年初余额", 230, 700, 270, 710)};
    const QStringList names = {"货币资金", "应收账款", "预付款项", "存货"};
    for (int k = 0; k < names.size(); ++k) {
        const double y = 680 - 20 * k;
        page << Box(names.at(k), 20, y, 60, y + 10) << Box(QString::number(k + 1), 105, y, 110, y + 10)
             << AmountSetApart(amounts.at(k), split, gap, 190, y) << Box("1,000.00", 240, y, 270, y + 8);
    }
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    if (!read) {
        QVERIFY2(problem.contains(QStringLiteral("两个金额")), qPrintable(problem));
        return;
    }
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    for (int k = 0; k < names.size(); ++k) {
        const int row = RowOf(sheet, names.at(k));
        double amount = 0.0;
        QCOMPARE(ReadStatementAmount(amounts.at(k), &amount), StatementAmount::Number);
        QCOMPARE(sheet.CellNumber(row, 1), double(k + 1));
        QCOMPARE(sheet.CellNumber(row, 2), amount);
        QCOMPARE(sheet.CellNumber(row, 3), 1000.0);
    }
}

// A line number and its small amount written as one run, one ideographic
// space apart ("4　218.00"): the worker keeps such groups together (300　501.60
// is one amount) with each a part of the run; under 行次 the figure
// numbers its line. Thousands so spaced under the amount's heading stay.
void StatementPageLayoutTest::ALineNumberOneIdeographicSpaceBeforeItsAmount_data()
{
    QTest::addColumn<QString>("first");   // the run's first group
    QTest::addColumn<double>("left");     // where the run starts
    QTest::addColumn<double>("lineNumber");
    QTest::addColumn<double>("amount");
    QTest::newRow("a line number under 行次") << "4" << 105.0 << 4.0 << 218.0;
    QTest::newRow("two digits under 行次") << "14" << 103.0 << 14.0 << 218.0;
    QTest::newRow("thousands spaced under the amount's heading") << "300" << 150.0 << 2.0 << 300218.0;
}

void StatementPageLayoutTest::ALineNumberOneIdeographicSpaceBeforeItsAmount()
{
    QFETCH(QString, first);
    QFETCH(double, left);
    QFETCH(double, lineNumber);
    QFETCH(double, amount);
    QList<TextBox> page = {Box("项目", 20, 700, 40, 710), Box("行次", 100, 700, 115, 710), Box("期末余额", 150, 700, 190, 710),
                           Box("年初余额", 230, 700, 270, 710)};
    const QStringList names = {"货币资金", "应收账款", "预付款项", "存货"};
    const QStringList amounts = {"190.16", "218.00", "15.68", "151.20"};
    for (int k = 0; k < names.size(); ++k) {
        const double y = 680 - 20 * k;
        page << Box(names.at(k), 20, y, 60, y + 10) << Box("1,000.00", 240, y, 270, y + 8);
        if (k != 1) {
            page << Box(QString::number(k + 1), 105, y, 110, y + 8) << Box(amounts.at(k), 160, y, 190, y + 8);
            continue;
        }
        if (lineNumber != double(first.toInt()))
            page << Box("2", 105, y, 110, y + 8);
        const double firstRight = left + 5 * first.size();
        TextBox run = Box(first + QStringLiteral(" 218.00"), left, y, firstRight + 10 + 30, y + 8);
        run.parts << Box(first, left, y, firstRight, y + 8) << Box("218.00", firstRight + 10, y, firstRight + 40, y + 8);
        page << run;
    }
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int row = RowOf(sheet, QStringLiteral("应收账款"));
    QCOMPARE(sheet.CellNumber(row, 1), lineNumber);
    QCOMPARE(sheet.CellNumber(row, 2), amount);
    QCOMPARE(sheet.CellNumber(row, 3), 1000.0);
}

// A note's number printed close before its line's amount, each set at its
// cell's left edge (text cells printed by an office suite): the notes line
// up down their column, the amounts after them all start at one edge, and
// a note and its amount read together make a grouped figure on most lines;
// one line's do not, so they are a column's numbers, no first groups.
void StatementPageLayoutTest::NoteNumbersCloseBeforeAmounts()
{
    QList<TextBox> page = {Box("项目", 20, 700, 40, 710), Box("附注", 100, 700, 114, 710), Box("期末余额", 140, 700, 180, 710),
                           Box("年初余额", 200, 700, 240, 710)};
    const QList<QPair<QString, QString>> lines = {{"租赁负债", "47"}, {"递延收益", "51"}, {"递延所得税负债", "30"},
                                                  {"长期借款", "45"}};
    const QStringList amounts = {"5,206,815.34", "6,840,215.36", "1,406,825.38", "46,815,062.00"};
    for (int k = 0; k < lines.size(); ++k) {
        const double y = 680 - 20 * k;
        page << Box(lines.at(k).first, 20, y, 60, y + 10) << Box(lines.at(k).second, 118, y, 125, y + 10)
             << Box(amounts.at(k), 127, y, 127 + 4.6 * amounts.at(k).size(), y + 10) << Box("1,000.00", 210, y, 240, y + 10);
    }
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    for (int k = 0; k < lines.size(); ++k) {
        double amount = 0.0;
        QCOMPARE(ReadStatementAmount(amounts.at(k), &amount), StatementAmount::Number);
        QCOMPARE(sheet.CellNumber(RowOf(sheet, lines.at(k).first), 2), amount);
    }
}

// A note's number on one line only, printed close before its amount (less
// than a digit's width): it stands by its 附注 heading, no amount's first
// digits, though no other line's note lines up with it.
void StatementPageLayoutTest::ANoteNumberCloseBeforeItsAmountOnOneLine()
{
    QList<TextBox> page = {Box("项目", 20, 700, 40, 710), Box("附注", 100, 700, 114, 710), Box("期末余额", 140, 700, 180, 710),
                           Box("年初余额", 200, 700, 240, 710)};
    const QStringList names = {"租赁负债", "递延收益", "递延所得税负债", "长期借款"};
    const QStringList amounts = {"5,206,815.34", "6,840,215.36", "1,406,825.38", "46,815,062.00"};
    for (int k = 0; k < names.size(); ++k) {
        const double y = 680 - 20 * k;
        page << Box(names.at(k), 20, y, 60, y + 10);
        if (k == 2)
            page << Box("30", 118, y, 125, y + 10);
        page << Box(amounts.at(k), 127, y, 127 + 4.6 * amounts.at(k).size(), y + 10) << Box("1,000.00", 210, y, 240, y + 10);
    }
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    for (int k = 0; k < names.size(); ++k) {
        double amount = 0.0;
        QCOMPARE(ReadStatementAmount(amounts.at(k), &amount), StatementAmount::Number);
        QCOMPARE(sheet.CellNumber(RowOf(sheet, names.at(k)), 2), amount);
    }
}

namespace {

// A line of spaced groups from left on, each group 12 wide, 2 apart (a
// one- or two-digit first group as wide as its digits).
QList<TextBox> SpacedAmount(const QStringList &groups, double left, double y)
{
    QList<TextBox> boxes;
    for (const QString &group : groups) {
        const double width = group.startsWith(QLatin1Char('.')) ? 12 : 4.0 * group.count(QRegularExpression("[0-9]"));
        boxes << Box(group, left, y, left + width, y + 10);
        left += width + 2;
    }
    return boxes;
}

} // namespace

void StatementPageLayoutTest::SpacedThousandsWhereverTheyEnd_data()
{
    QTest::addColumn<QList<TextBox>>("page");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("amount");  // in the first amount column; 0 for a refusal
    const QList<TextBox> headings = {Box("项目", 20, 700, 40, 710), Box("本期金额", 140, 700, 180, 710),
                                     Box("上期金额", 240, 700, 280, 710)};
    // Text amounts set at their cells' left edge: the middle group of the
    // millions ends where the other lines' last groups end.
    QList<TextBox> left = headings;
    left << Box("营业收入", 20, 680, 60, 690) << SpacedAmount({"77", "601", "388"}, 140, 680)
         << SpacedAmount({"72", "673", "928"}, 240, 680);
    const QStringList names = {"营业成本", "税金及附加", "销售费用"};
    for (int k = 0; k < names.size(); ++k) {
        const double y = 660 - 20 * k;
        left << Box(names.at(k), 20, y, 60, y + 10) << SpacedAmount({"45", QString::number(949 - k)}, 140, y)
             << SpacedAmount({"42", QString::number(109 + k)}, 240, y);
    }
    QTest::newRow("a middle group where the last ones end") << left << "营业收入" << 77601388.0;
    // A figure inside a sentence under the table parts its thousands by
    // commas: the table's way stays its own.
    QList<TextBox> sentence = left;
    sentence << Box("其他货币资金中", 20, 580, 90, 590) << Box("640", 90.5, 580, 102, 590) << Box(",", 102.5, 580, 103.5, 582)
             << Box("000.00", 104, 580, 126, 590) << Box("元为保证金", 126.5, 580, 170, 590);
    QTest::newRow("commas inside a sentence") << sentence << "营业收入" << 77601388.0;
    // A 万元 print in whole units, numbering no line: its first groups end
    // where its short amounts do, as a column of line numbers would.
    QList<TextBox> whole = headings;
    const QList<std::tuple<QString, QStringList, QStringList>> wholeLines = {
        {"营业收入", {"51", "273"}, {"45", "963"}}, {"营业成本", {"36", "921"}, {"32", "635"}},
        {"税金及附加", {"86"}, {"77"}},             {"销售费用", {"2", "340"}, {"2", "011"}},
        {"管理费用", {"3", "276"}, {"2", "871"}},   {"资产减值损失", {"30"}, {"26"}},
        {"加：营业外收入", {"46"}, {"41"}},         {"减：营业外支出", {"57"}, {"51"}}};
    for (int k = 0; k < wholeLines.size(); ++k) {
        const double y = 680 - 20 * k;
        whole << Box(std::get<0>(wholeLines.at(k)), 20, y, 80, y + 10) << SpacedAmount(std::get<1>(wholeLines.at(k)), 140, y)
              << SpacedAmount(std::get<2>(wholeLines.at(k)), 240, y);
    }
    QTest::newRow("first groups where short whole amounts end") << whole << "营业收入" << 51273.0;
    // A page in 万元 reaching thousands on one line: spaced there alone.
    QList<TextBox> tenThousands = {Box("项目", 20, 700, 40, 710), Box("行次", 100, 700, 115, 710),
                                   Box("期末余额", 140, 700, 180, 710), Box("年初余额", 240, 700, 280, 710)};
    const QStringList items = {"货币资金", "应收账款", "存货"};
    for (int k = 0; k < items.size(); ++k) {
        const double y = 680 - 20 * k;
        tenThousands << Box(items.at(k), 20, y, 60, y + 10) << Box(QString::number(k + 1), 105, y, 110, y + 10)
                     << Box(QString::number(190 + k) + ".16", 150, y, 176, y + 10)
                     << Box(QString::number(98 + k) + ".62", 254, y, 276, y + 10);
    }
    tenThousands << Box("资产总计", 20, 620, 60, 630) << Box("24", 102, 620, 110, 630)
                 << SpacedAmount({"1", "036", ".02"}, 142, 620) << Box("970.66", 250, 620, 276, 630);
    QTest::newRow("thousands on one line of a 万元 page") << tenThousands << "资产总计" << 1036.02;
    // Where another line prints its thousands unparted, a space parts figures.
    QList<TextBox> unparted = tenThousands;
    unparted << Box("负债和所有者权益总计", 20, 600, 100, 610) << Box("48", 102, 600, 110, 610)
             << Box("1036.02", 148, 600, 176, 610) << Box("970.66", 250, 600, 276, 610);
    QTest::newRow("another line's thousands unparted") << unparted << "资产总计" << 0.0;
}

// However a print spacing its thousands apart sets an amount's groups
// (where they end, on how many lines of the page), they are one amount.
void StatementPageLayoutTest::SpacedThousandsWhereverTheyEnd()
{
    QFETCH(QList<TextBox>, page);
    QFETCH(QString, name);
    QFETCH(double, amount);
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("利润表"), page, &problem);
    if (amount == 0.0) {
        QVERIFY2(problem.contains(name), qPrintable(problem));
        return;
    }
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int row = RowOf(sheet, name);
    QVERIFY(row >= 0);
    // The first amount column: after the 行次 where the page has one.
    const int column = RowOf(sheet, QStringLiteral("行次")) >= 0 ? 2 : 1;
    QCOMPARE(sheet.CellNumber(row, column), amount);
}

// An office suite's print of text amounts spacing their thousands: each
// amount at its cell's left edge, a thin space after the 行次 right-aligned
// in the cell before it. A later page holding few lines, each of them a
// first group of three, keeps each 行次 apart from its amount as the first
// page did.
void StatementPageLayoutTest::LaterPageKeepsItsLineNumbersOffSpacedAmounts()
{
    QList<TextBox> first = {Box("利润表", 200, 780, 230, 790), Box("项目", 20, 700, 40, 710),
                            Box("行次", 100, 700, 120, 710), Box("本期金额", 122, 700, 160, 710),
                            Box("上期金额", 222, 700, 260, 710)};
    const QList<QPair<QString, QStringList>> firstLines = {
        {"一、营业收入", {"12", "580", "000.00"}}, {"减：营业成本", {"9", "056", "000.00"}},
        {"税金及附加", {"86", "500.00"}},          {"销售费用", {"612", "300.00"}},
        {"管理费用", {"1", "045", "600.00"}},      {"研发费用", {"38", "900.00"}},
        {"财务费用", {"26", "400.00"}},            {"加：其他收益", {"42", "000.00"}}};
    for (int i = 0; i < firstLines.size(); ++i) {
        const double y = 680 - 12 * i;
        const QString number = QString::number(i + 1);
        first << Box(firstLines.at(i).first, 20, y, 20 + 8 * firstLines.at(i).first.size(), y + 10)
              << Box(number, 120 - 4 * number.size(), y, 120, y + 10) << SpacedAmount(firstLines.at(i).second, 122, y)
              << SpacedAmount(firstLines.at(i).second, 222, y);
    }
    StatementHeader carried;
    bool continued = false;
    QString problem;
    RebuildSheetRowsFromTextBoxes(1, QStringLiteral("利润表"), first, &problem, &carried, &continued);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const QList<QPair<QString, QStringList>> nextLines = {{"三、利润总额", {"260", "600.00"}},
                                                          {"减：所得税费用", {"315", "150.00"}},
                                                          {"四、净利润", {"945", "450.00"}}};
    QList<TextBox> next;
    for (int i = 0; i < nextLines.size(); ++i) {
        const double y = 780 - 12 * i;
        const QString number = QString::number(i + 17);
        next << Box(nextLines.at(i).first, 20, y, 20 + 8 * nextLines.at(i).first.size(), y + 10)
             << Box(number, 112, y, 120, y + 10) << SpacedAmount(nextLines.at(i).second, 122, y)
             << SpacedAmount(nextLines.at(i).second, 222, y);
    }
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(2, QString(), next, &problem, &carried, &continued);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(continued);
    const QList<QPair<QString, double>> read = {{"三、利润总额", 260600.0}, {"减：所得税费用", 315150.0}, {"四、净利润", 945450.0}};
    for (int i = 0; i < read.size(); ++i) {
        const int row = RowOf(sheet, read.at(i).first);
        QVERIFY2(row >= 0, qPrintable(read.at(i).first));
        QCOMPARE(sheet.CellNumber(row, 1), double(i + 17));
        QCOMPARE(sheet.CellNumber(row, 2), read.at(i).second);
        QCOMPARE(sheet.CellNumber(row, 3), read.at(i).second);
    }
}

// A two-sided sheet in 万元 printed with its amounts as text, whole, their
// thousands spaced apart: the page after, the claims' last lines alone,
// matches the first page's columns by whole amounts, not by their groups.
void StatementPageLayoutTest::LaterPageOfSpacedAmountsGoesOnUnderItsColumns()
{
    QList<TextBox> first = {Box("资产", 20, 700, 40, 710),          Box("期末余额", 140, 700, 180, 710),
                            Box("上年年末余额", 200, 700, 260, 710), Box("负债和所有者权益", 280, 700, 360, 710),
                            Box("期末余额", 420, 700, 460, 710),      Box("上年年末余额", 480, 700, 540, 710)};
    const QList<std::tuple<QString, QStringList, QStringList, QString, QStringList, QStringList>> lines = {
        {"货币资金", {"5", "082"}, {"4", "298"}, "短期借款", {"5", "328"}, {"4", "688"}},
        {"应收账款", {"7", "990"}, {"7", "073"}, "应付账款", {"9", "240"}, {"7", "830"}},
        {"存货", {"8", "225"}, {"7", "046"}, "实收资本", {"6", "958"}, {"6", "040"}},
        {"固定资产", {"16", "549"}, {"14", "155"}, "未分配利润", {"11", "795"}, {"10", "336"}}};
    for (int i = 0; i < lines.size(); ++i) {
        const double y = 680 - 12 * i;
        const auto &line = lines.at(i);
        first << Box(std::get<0>(line), 20, y, 20 + 10 * std::get<0>(line).size(), y + 10)
              << SpacedAmount(std::get<1>(line), 140, y) << SpacedAmount(std::get<2>(line), 200, y)
              << Box(std::get<3>(line), 280, y, 280 + 10 * std::get<3>(line).size(), y + 10)
              << SpacedAmount(std::get<4>(line), 420, y) << SpacedAmount(std::get<5>(line), 480, y);
    }
    StatementHeader carried;
    bool continued = false;
    QString problem;
    RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), first, &problem, &carried, &continued);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QList<TextBox> next = {Box("所有者权益合计", 280, 780, 350, 790), Box("负债和所有者权益总计", 280, 768, 380, 778)};
    next << SpacedAmount({"25", "116"}, 420, 780) << SpacedAmount({"21", "816"}, 480, 780)
         << SpacedAmount({"58", "384"}, 420, 768) << SpacedAmount({"50", "644"}, 480, 768);
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(2, QString(), next, &problem, &carried, &continued);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(continued);
    const int row = RowOf(sheet, QStringLiteral("负债和所有者权益总计"));
    QVERIFY(row >= 0);
    QCOMPARE(sheet.CellNumber(row, 4), 58384.0);
    QCOMPARE(sheet.CellNumber(row, 5), 50644.0);
    QCOMPARE(sheet.CellNumber(RowOf(sheet, QStringLiteral("所有者权益合计")), 4), 25116.0);
}

void StatementPageLayoutTest::TextAmountsAtTheirCellsLeftEdge_data()
{
    QTest::addColumn<QString>("separator");
    QTest::newRow("thousands spaced") << " ";
    QTest::newRow("thousands by commas") << ",";
}

// A print of text amounts sets each at its cell's left edge, under centred
// headings: a short one stands nearer the 附注 heading before its column,
// a long one reaches under both. Its thousands parted, it is no reference.
void StatementPageLayoutTest::TextAmountsAtTheirCellsLeftEdge()
{
    QFETCH(QString, separator);
    const auto amount = [&separator](const char *text) { return QString::fromLatin1(text).replace(' ', separator); };
    QList<TextBox> page = {Box("项目", 20, 700, 40, 710), Box("附注", 458, 700, 466, 710), Box("2024年度", 564, 700, 590, 710),
                           Box("2023年度", 720, 700, 746, 710)};
    const QList<std::tuple<QString, QString, QString, double, double>> lines = {
        {"一、营业总收入", "", "624 863 150.40", 501, 543}, {"其中：营业成本", "61", "481 206 534.18", 501, 543},
        {"税金及附加", "62", "3 962 815.47", 501, 536}, {"销售费用", "63", "18 204 635.29", 501, 540}};
    for (int k = 0; k < lines.size(); ++k) {
        const double y = 680 - 20 * k;
        const auto &[name, note, text, left, right] = lines.at(k);
        page << Box(name, 20, y, 70, y + 10) << Box(amount(qPrintable(text)), left, y, right, y + 10)
             << Box(amount("1 000 000.00"), 657, y, 692, y + 10);
        if (!note.isEmpty())
            page << Box(note, 432, y, 438, y + 10);
    }
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("利润表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const QList<double> amounts = {624863150.40, 481206534.18, 3962815.47, 18204635.29};
    for (int k = 0; k < lines.size(); ++k) {
        const int row = RowOf(sheet, std::get<0>(lines.at(k)));
        QVERIFY(row >= 0);
        double read = sheet.CellNumber(row, 2);
        if (sheet.CellType(row, 2) == 1)
            QCOMPARE(ReadStatementAmount(sheet.CellText(row, 2), &read), StatementAmount::Number);
        QCOMPARE(read, amounts.at(k));
        QCOMPARE(sheet.CellText(row, 1), std::get<1>(lines.at(k)));
    }
}

void StatementPageLayoutTest::ReferencesAtTheirCellsRight_data()
{
    QTest::addColumn<QStringList>("pieces");  // the reference's pieces, left to right
    QTest::addColumn<double>("right");        // where the last ends
    QTest::newRow("at the cell's right") << QStringList{"七、", "4"} << 185.0;
    QTest::newRow("two-digit, at the cell's right") << QStringList{"七、", "13"} << 192.0;
    QTest::newRow("nearer its own heading (as before)") << QStringList{"七、", "4"} << 160.0;
    QTest::newRow("glyph by glyph") << QStringList{"七", "、", "4"} << 185.0;
}

// A word processor's table heads its 附注 at the cell's left and sets the
// references at the cell's right, nearer the amounts' heading than its
// own: they stay in the note column, never in the name.
void StatementPageLayoutTest::ReferencesAtTheirCellsRight()
{
    QFETCH(QStringList, pieces);
    QFETCH(double, right);
    QList<TextBox> page = {Box("项目", 20, 700, 40, 710), Box("附注", 100, 700, 113, 710), Box("2024年度", 200, 700, 235, 710),
                           Box("2023年度", 300, 700, 335, 710)};
    const QStringList names = {"一、营业收入", "减：营业成本", "销售费用", "二、营业利润"};
    for (int k = 0; k < names.size(); ++k) {
        const double y = 680 - 20 * k;
        page << Box(names.at(k), 20, y, 80, y + 10) << Box(QStringLiteral("%1,000.00").arg(9 - k), 260, y, 290, y + 10)
             << Box(QStringLiteral("%1,000.00").arg(8 - k), 360, y, 390, y + 10);
    }
    // The reference on the line of 销售费用.
    double left = right - 5.0 * pieces.join(QString()).size();
    for (const QString &piece : pieces) {
        page << Box(piece, left, 640, left + 5.0 * piece.size(), 650);
        left += 5.0 * piece.size();
    }
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("利润表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int row = RowOf(sheet, QStringLiteral("销售费用"));
    QVERIFY(row >= 0);
    QCOMPARE(sheet.CellText(row, 1), pieces.join(QString()));
    QCOMPARE(sheet.CellNumber(row, 2), 7000.0);
    QCOMPARE(sheet.CellNumber(row, 3), 6000.0);
}

void StatementPageLayoutTest::PeriodHeadingsWrappedInTheirCells_data()
{
    QTest::addColumn<QStringList>("closing");  // each heading's two lines
    QTest::addColumn<QStringList>("opening");
    QTest::addColumn<int>("align");  // the cell's lines at its left (0), middle (1) or right edge (2)
    QTest::addColumn<double>("labels");  // how far the labels stand under the heading's first line
    QTest::newRow("dates") << QStringList{"2024年12月31", "日"} << QStringList{"2023年12月31", "日"} << 0 << 0.0;
    QTest::newRow("balances") << QStringList{"期末余", "额"} << QStringList{"年初余", "额"} << 0 << 0.0;
    QTest::newRow("one of them") << QStringList{"2024年12月31", "日"} << QStringList{"2023年12月31日"} << 0 << 0.0;
    // A word processor's table centres its headings.
    QTest::newRow("dates centred") << QStringList{"2024 年 12 月 31", "日"} << QStringList{"2023 年 12 月 31", "日"} << 1 << 0.0;
    QTest::newRow("the day's number with it, centred") << QStringList{"2024 年 12 月", "31 日"}
                                                       << QStringList{"2023 年 12 月", "31 日"} << 1 << 0.0;
    QTest::newRow("dates at the right") << QStringList{"2024年12月31", "日"} << QStringList{"2023年12月31", "日"} << 2 << 0.0;
    // A month heads a column of its own, or the first line of its day's heading.
    QTest::newRow("the day's number under its month, at the left") << QStringList{"2024年12月", "31日"}
                                                                  << QStringList{"2023年12月", "31日"} << 0 << 0.0;
    QTest::newRow("a month's year wrapped") << QStringList{"2024年", "12月"} << QStringList{"2023年", "12月"} << 0 << 0.0;
    // A cell of one line centred down its row: 项目 and 附注 between the
    // wrapped heading's lines, the first over their row, the rest under it.
    QTest::newRow("dates centred, the labels between their lines")
        << QStringList{"2024 年 12 月 31", "日"} << QStringList{"2023 年 12 月 31", "日"} << 1 << 6.5;
    QTest::newRow("dates at the left, the labels between their lines")
        << QStringList{"2024年12月31", "日"} << QStringList{"2023年12月31", "日"} << 0 << 6.5;
}

// A narrow column's heading wrapped in its cell, the rest on a line under
// it as the cell aligns its lines: the table is headed by the whole words.
void StatementPageLayoutTest::PeriodHeadingsWrappedInTheirCells()
{
    QFETCH(QStringList, closing);
    QFETCH(QStringList, opening);
    QFETCH(int, align);
    QFETCH(double, labels);
    QList<TextBox> page = {Box("项目", 20, 700 - labels, 40, 710 - labels), Box("附注", 100, 700 - labels, 113, 710 - labels)};
    for (const auto &[words, left] : {std::make_pair(closing, 160.0), std::make_pair(opening, 240.0)}) {
        const double width = 6.0 * words.at(0).size();
        page << Box(words.at(0), left, 700, left + width, 710);
        if (words.size() > 1) {
            const double restWidth = 6.0 * words.at(1).size();
            const double restLeft = left + (width - restWidth) * align / 2.0;
            page << Box(words.at(1), restLeft, 687, restLeft + restWidth, 697);
        }
    }
    page << Box("货币资金", 20, 670, 60, 680) << Box("1,000.00", 195, 670, 225, 680) << Box("800.00", 285, 670, 305, 680)
         << Box("存货", 20, 650, 40, 660) << Box("2,000.00", 195, 650, 225, 660) << Box("900.00", 285, 650, 305, 660);
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int heading = RowOf(sheet, QStringLiteral("项目"));
    QVERIFY(heading >= 0);
    QCOMPARE(RemoveWhitespace(sheet.CellText(heading, 2)), RemoveWhitespace(closing.join(QString())));
    QCOMPARE(RemoveWhitespace(sheet.CellText(heading, 3)), RemoveWhitespace(opening.join(QString())));
    const int row = RowOf(sheet, QStringLiteral("存货"));
    QVERIFY(row >= 0);
    QCOMPARE(sheet.CellNumber(row, 2), 2000.0);
    QCOMPARE(sheet.CellNumber(row, 3), 900.0);
}

namespace {

// A cell's lines, each centred at x, the first at top, one under the other.
QList<TextBox> CellLines(const QStringList &lines, double x, double top, double pitch)
{
    QList<TextBox> boxes;
    for (int k = 0; k < lines.size(); ++k) {
        const double half = 3.0 * lines.at(k).size();
        boxes << Box(lines.at(k), x - half, top - pitch * k - 10, x + half, top - pitch * k);
    }
    return boxes;
}

} // namespace

void StatementPageLayoutTest::AmountsWrappedInTheirCells_data()
{
    QTest::addColumn<QList<TextBox>>("lines");  // the amount's two lines in the 期末余额 cell, right edge 210
    // A word processor's narrow cell, the amount at its right edge.
    QTest::newRow("after its point") << QList<TextBox>{Box("1,173,095,395.", 140, 660, 210, 670), Box("20", 200, 646, 210, 656)};
    QTest::newRow("after a separator") << QList<TextBox>{Box("1,173,", 180, 660, 210, 670), Box("095,395.20", 160, 646, 210, 656)};
    QTest::newRow("centred") << QList<TextBox>{Box("1,173,095,395.", 140, 660, 210, 670), Box("20", 170, 646, 180, 656)};
    QTest::newRow("inside its cents") << QList<TextBox>{Box("1,173,095,395.2", 140, 660, 210, 670), Box("0", 205, 646, 210, 656)};
    // An office suite's runs, each group of digits apart.
    QList<TextBox> runs;
    double x = 140;
    for (const QString &piece : QStringList{"1", ",", "173", ",", "095", ",", "395", "."}) {
        const double width = 5.0 * piece.size();
        runs << Box(piece, x, 660, x + width, 670);
        x += width;
    }
    runs << Box("20", x - 10, 646, x, 656);
    QTest::newRow("in runs") << runs;
}

// Both columns' amounts of a line wrapped in their cells, as an office
// suite prints a word processor's narrow table: runs of digits, the cents
// under each amount's end.
void StatementPageLayoutTest::BothAmountsWrappedInTheirCells()
{
    QList<TextBox> page = {Box("项目", 159, 470, 180, 478), Box("附注", 270, 470, 285, 478), Box("期末余额", 330, 470, 362, 478),
                           Box("上年年末余额", 390, 470, 436, 478),
                           Box("货币资金", 159, 452, 190, 460), Box("1,000.00", 340, 452, 368, 460), Box("800.00", 414, 452, 436, 460)};
    QList<TextBox> runs;
    for (const auto &[x, pieces] : {std::make_pair(315.16, QStringList{"1", ",", "384", ",", "530", ",", "494", "."}),
                                    std::make_pair(383.86, QStringList{"1", ",", "173", ",", "095", ",", "395", "."})}) {
        double left = x;
        for (const QString &piece : pieces) {
            const double width = piece == "," || piece == "." ? 1.0 : 4.0 * piece.size();
            const double bottom = piece == "," || piece == "." ? 432.0 : 433.2;
            runs << Box(piece, left, bottom, left + width, piece == "," || piece == "." ? 434.1 : 439.2);
            left += width + 0.8;
        }
    }
    page << Box("资产总计", 159.07, 432.35, 190.31, 440.09) << runs << Box("22", 360.5, 420.1, 368.5, 426.0)
         << Box("20", 428.6, 420.0, 436.6, 426.0);
    page << Box("存货", 159, 405, 175, 413) << Box("2,000.00", 340, 405, 368, 413) << Box("900.00", 414, 405, 436, 413);
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int row = RowOf(sheet, QStringLiteral("资产总计"));
    QVERIFY(row >= 0);
    QCOMPARE(sheet.CellNumber(row, 2), 1384530494.22);
    QCOMPARE(sheet.CellNumber(row, 3), 1173095395.20);
}

// An amount wrapped in its narrow cell, its rest on the line under it
// within the amount's width, is that whole amount, never a cut one.
void StatementPageLayoutTest::AmountsWrappedInTheirCells()
{
    QFETCH(QList<TextBox>, lines);
    QList<TextBox> page = {Box("项目", 20, 700, 40, 710), Box("期末余额", 170, 700, 210, 710), Box("年初余额", 250, 700, 290, 710),
                           Box("货币资金", 20, 680, 60, 690), Box("1,000.00", 180, 680, 210, 690), Box("800.00", 268, 680, 290, 690),
                           Box("资产总计", 20, 660, 60, 670), Box("900,000,000.00", 240, 660, 290, 670),
                           Box("存货", 20, 630, 40, 640), Box("2,000.00", 180, 630, 210, 640), Box("900.00", 268, 630, 290, 640)};
    page << lines;
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int row = RowOf(sheet, QStringLiteral("资产总计"));
    QVERIFY(row >= 0);
    QCOMPARE(sheet.CellNumber(row, 1), 1173095395.20);
    QCOMPARE(sheet.CellNumber(row, 2), 900000000.0);
    const int next = RowOf(sheet, QStringLiteral("存货"));
    QVERIFY(next == row + 1);
    QCOMPARE(sheet.CellNumber(next, 1), 2000.0);
}

void StatementPageLayoutTest::NamesWrappedOverTheirCellsLines_data()
{
    QTest::addColumn<QStringList>("lines");  // the name's lines in its cell, top first
    QTest::addColumn<int>("amountsAt");      // the line the amounts stand beside, counted in half lines from the top
    const QStringList three = {QStringLiteral("其中：对联营"), QStringLiteral("企业和合营企"), QStringLiteral("业的投资收益")};
    QTest::newRow("three lines, the amounts beside the last") << three << 4;
    QTest::newRow("three lines, the amounts beside the middle") << three << 2;
    // The cell breaks a line short before a quote, the remark's bracket open.
    QTest::newRow("a remark's bracket open on a short line")
        << QStringList{QStringLiteral("以摊余成本计"), QStringLiteral("量的金融资产"), QStringLiteral("终止确认收益"),
                       QStringLiteral("（|损失"), QStringLiteral("以|“|－|”|号填"), QStringLiteral("列|）")}
        << 10;
    // The cell breaks its line short before the remark's bracket.
    const QStringList remark = {QStringLiteral("五、净利"), QStringLiteral("（净亏损以“－"), QStringLiteral("”号填列）")};
    QTest::newRow("a remark's bracket begins a line, the amounts beside the middle") << remark << 2;
    QTest::newRow("a remark's bracket begins a line, the amounts at the foot") << remark << 4;
    QTest::newRow("four lines, the amounts between the middle two")
        << QStringList{QStringLiteral("以摊余成本计"), QStringLiteral("量的金融资产"), QStringLiteral("终止确认收益"),
                       QStringLiteral("（损失列示）")}
        << 3;
}

// A Word table's row is its cell's whole height: a name its narrow cell
// wrapped over lines a line's pitch apart, the table's rows further apart,
// is one line with its amounts wherever in the cell they stand (at its
// top, at its foot, beside a middle line or between two lines).
void StatementPageLayoutTest::NamesWrappedOverTheirCellsLines()
{
    QFETCH(QStringList, lines);
    QFETCH(int, amountsAt);
    constexpr double kLinePitch = 14.8;
    constexpr double kRowGap = 25.0;
    constexpr double kGlyph = 8.6;
    QList<TextBox> page = {Box("项目", 20, 700, 40, 710), Box("本期金额", 170, 700, 210, 710), Box("上期金额", 250, 700, 290, 710)};
    double y = 680;
    // A line in the pieces a print gives it (（ then 损失), set one after another.
    const auto line = [&page](const QString &name, double bottom) {
        double left = 20;
        for (const QString &piece : name.split(QLatin1Char('|'))) {
            page << Box(piece, left, bottom, left + kGlyph * piece.size(), bottom + kGlyph);
            left += kGlyph * piece.size();
        }
    };
    const auto amounts = [&page](const QString &current, const QString &prior, double bottom) {
        page << Box(current, 210 - 5.0 * current.size(), bottom, 210, bottom + kGlyph)
             << Box(prior, 290 - 5.0 * prior.size(), bottom, 290, bottom + kGlyph);
    };
    // Lines of one row each set the table's row pitch.
    const QStringList before = {QStringLiteral("营业收入"), QStringLiteral("减：营业成本"), QStringLiteral("税金及附加")};
    const QStringList after = {QStringLiteral("营业外收入"), QStringLiteral("营业外支出")};
    for (const QString &name : before) {
        line(name, y);
        amounts(QStringLiteral("1,000.00"), QStringLiteral("800.00"), y);
        y -= kRowGap;
    }
    for (int k = 0; k < lines.size(); ++k)
        line(lines.at(k), y - kLinePitch * k);
    amounts(QStringLiteral("379,652.19"), QStringLiteral("390,120.80"), y - kLinePitch * amountsAt / 2.0);
    y -= kLinePitch * (lines.size() - 1);
    for (const QString &name : after) {
        y -= kRowGap;
        line(name, y);
        amounts(QStringLiteral("2,000.00"), QStringLiteral("900.00"), y);
    }
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("利润表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const QString name = lines.join(QString()).remove(QLatin1Char('|'));
    const int row = RowOf(sheet, name);
    QVERIFY2(row >= 0, qPrintable(name));
    QCOMPARE(sheet.CellNumber(row, 1), 379652.19);
    QCOMPARE(sheet.CellNumber(row, 2), 390120.80);
    for (const QString &other : before + after)
        QVERIFY2(RowOf(sheet, other) >= 0, qPrintable(other));
}

void StatementPageLayoutTest::WrappedCellsEndingTheirNames_data()
{
    QTest::addColumn<QStringList>("upper");  // the upper cell's lines, top first
    QTest::addColumn<int>("upperAt");        // where its amounts stand, in half lines from its top; -1: none
    QTest::addColumn<QStringList>("lower");  // the next cell's lines
    QTest::addColumn<int>("lowerAt");
    const QStringList heading = {QStringLiteral("非流动资"), QStringLiteral("产：")};
    const QStringList bonds = {QStringLiteral("长期债券投"), QStringLiteral("资")};
    QTest::newRow("a heading over a name at its cell's foot") << heading << -1 << bonds << 2;
    QTest::newRow("a heading over a name at its cell's middle") << heading << -1 << bonds << 1;
    const QStringList equity = {QStringLiteral("所有者权益（或"), QStringLiteral("股东权益）：")};
    const QStringList capital = {QStringLiteral("实收资本（或股"), QStringLiteral("本）")};
    QTest::newRow("a heading over a bracket at its cell's middle") << equity << -1 << capital << 1;
    QTest::newRow("a heading over a bracket at its cell's foot") << equity << -1 << capital << 2;
    // A remark whole on its line ends its name; the next cell's first line
    // is its own.
    const QStringList remark = {QStringLiteral("实收资本"), QStringLiteral("（或股本）")};
    const QStringList instruments = {QStringLiteral("其他权益工"), QStringLiteral("具")};
    QTest::newRow("a remark's line over a name, both at their middle") << remark << 1 << instruments << 1;
    QTest::newRow("a remark's line over a name, both at their foot") << remark << 2 << instruments << 2;
}

// A Word table's cells of wrapped names under one another: a cell's lines
// are its own, never the next cell's, whatever line its amounts stand
// beside, when the upper cell's name ends whole (a group's heading closed
// by its colon, a remark closed by its bracket).
void StatementPageLayoutTest::WrappedCellsEndingTheirNames()
{
    QFETCH(QStringList, upper);
    QFETCH(int, upperAt);
    QFETCH(QStringList, lower);
    QFETCH(int, lowerAt);
    // As LibreOffice prints an 8-point table: a cell's lines 9.3 apart, the
    // next cell's first line 9.8 under its last, glyphs 8 wide and their
    // boxes 10.4 high.
    constexpr double kLinePitch = 9.3;
    constexpr double kRowGap = 9.8;
    constexpr double kGlyph = 8.0;
    constexpr double kHeight = 10.4;
    QList<TextBox> page = {Box("项目", 20, 700, 40, 710), Box("期末余额", 170, 700, 210, 710),
                           Box("上年年末余额", 240, 700, 290, 710)};
    const auto line = [&page](const QString &name, double bottom) {
        page << Box(name, 20, bottom, 20 + kGlyph * name.size(), bottom + kHeight);
    };
    const auto amounts = [&page](const QString &current, const QString &prior, double bottom) {
        page << Box(current, 210 - 5.0 * current.size(), bottom, 210, bottom + kHeight)
             << Box(prior, 290 - 5.0 * prior.size(), bottom, 290, bottom + kHeight);
    };
    // Names of one line each, the widest filling the cell, set the table's row pitch.
    const QStringList before = {QStringLiteral("应收账款"), QStringLiteral("其他应收款"), QStringLiteral("存货")};
    const QStringList after = {QStringLiteral("资本公积"), QStringLiteral("盈余公积")};
    double y = 680;
    for (const QString &name : before) {
        line(name, y);
        amounts(QStringLiteral("1,000.00"), QStringLiteral("800.00"), y);
        y -= kRowGap;
    }
    const auto cell = [&](const QStringList &lines, int at, const QString &current, const QString &prior) {
        for (int k = 0; k < lines.size(); ++k)
            line(lines.at(k), y - kLinePitch * k);
        if (at >= 0)
            amounts(current, prior, y - kLinePitch * at / 2.0);
        y -= kLinePitch * (lines.size() - 1) + kRowGap;
    };
    // The cell before ends a group at its foot, as the forms' totals do.
    cell({QStringLiteral("流动资产合"), QStringLiteral("计")}, 2, QStringLiteral("3,000.00"), QStringLiteral("2,600.00"));
    cell(upper, upperAt, QStringLiteral("5,000.00"), QStringLiteral("4,000.00"));
    cell(lower, lowerAt, QStringLiteral("379,652.19"), QStringLiteral("390,120.80"));
    for (const QString &name : after) {
        line(name, y);
        amounts(QStringLiteral("2,000.00"), QStringLiteral("900.00"), y);
        y -= kRowGap;
    }
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const QString name = lower.join(QString());
    const int row = RowOf(sheet, name);
    QVERIFY2(row >= 0, qPrintable(name));
    QCOMPARE(sheet.CellNumber(row, 1), 379652.19);
    QCOMPARE(sheet.CellNumber(row, 2), 390120.80);
    if (upperAt >= 0) {
        const int above = RowOf(sheet, upper.join(QString()));
        QVERIFY2(above >= 0, qPrintable(upper.join(QString())));
        QCOMPARE(sheet.CellNumber(above, 1), 5000.0);
    }
    const int total = RowOf(sheet, QStringLiteral("流动资产合计"));
    QVERIFY(total >= 0);
    QCOMPARE(sheet.CellNumber(total, 1), 3000.0);
    for (const QString &other : before + after)
        QVERIFY2(RowOf(sheet, other) >= 0, qPrintable(other));
}

namespace {

// The pieces of a LibreOffice print of a Word table, 8-point, its name
// column 2 cm wide, as the PDF text worker gives them (each amount's runs
// joined): the small company's balance sheet, its cells set at their foot,
// from 应收股利 to 长期股权投资.
QList<TextBox> SmallFormAtTheFoot()
{
    return {Box("项目", 105.3, 477.8, 119.8, 484.8), Box("行次", 147.8, 477.7, 163.3, 485.1),
            Box("期末余额", 285.8, 477.7, 317.3, 485.2), Box("年初余额", 549.4, 477.7, 580.8, 485.2),
        Box("预付账款", 90.4, 417.7, 121.9, 425.1),
        Box("180,947.13", 383.1, 418.3, 427.3, 424.3),
        Box("157,216.09", 646.6, 418.3, 690.8, 424.3),
        Box("5", 147.5, 418.3, 151.3, 424.2),
        Box("应收股利", 90.4, 407.9, 121.4, 415.4),
        Box("6", 147.3, 408.5, 151.4, 414.5),
        Box("16,418.49", 388.2, 408.5, 427.3, 414.5),
        Box("14,168.15", 651.7, 408.5, 690.7, 414.5),
        Box("应收利息", 90.4, 398.1, 121.7, 405.6),
        Box("8,735.67", 392.8, 398.7, 427.3, 404.7),
        Box("7,588.62", 656.5, 398.7, 690.6, 404.7),
        Box("7", 147.5, 398.8, 151.3, 404.6),
        Box("其他应收款", 90.5, 388.3, 129.9, 395.8),
        Box("8", 147.3, 388.9, 151.4, 394.9),
        Box("106,775.88", 383.1, 388.9, 427.3, 394.9),
        Box("93,625.36", 651.2, 388.9, 690.9, 394.9),
        Box("存货", 90.3, 378.6, 105.7, 386.0),
        Box("9", 147.3, 379.1, 151.4, 385.1),
        Box("1,301,618.94", 375.5, 379.1, 427.4, 385.1),
        Box("1,112,167.25", 639.0, 379.1, 690.7, 385.1),
        Box("其中：原材", 90.5, 368.8, 129.8, 376.1),
        Box("料", 90.3, 359.5, 97.8, 366.8),
        Box("10", 147.8, 360.0, 156.5, 366.0),
        Box("438,922.07", 382.3, 360.0, 427.3, 366.0),
        Box("294,984.06", 646.1, 360.0, 690.9, 366.0),
        Box("在产品", 90.4, 349.6, 113.5, 357.0),
        Box("11", 147.8, 350.3, 155.8, 356.2),
        Box("146,784.16", 383.1, 350.2, 427.4, 356.2),
        Box("129,728.19", 646.6, 350.2, 690.8, 356.2),
        Box("库存商品", 90.3, 339.8, 121.5, 347.3),
        Box("12", 147.8, 340.5, 156.2, 346.4),
        Box("524,980.71", 382.8, 340.4, 426.7, 346.4),
        Box("370,346.19", 646.2, 340.4, 690.8, 346.4),
        Box("周转材料", 90.3, 330.0, 121.8, 337.4),
        Box("13", 147.8, 330.6, 156.4, 336.6),
        Box("76,825.67", 387.9, 330.6, 427.3, 336.6),
        Box("68,129.68", 651.2, 330.6, 690.8, 336.6),
        Box("其他流动资", 90.5, 320.2, 129.7, 327.6),
        Box("产", 90.4, 310.9, 97.5, 318.3),
        Box("14", 147.8, 311.6, 156.6, 317.5),
        Box("65,289.59", 387.7, 311.5, 427.3, 317.5),
        Box("58,950.71", 651.4, 311.5, 690.2, 317.5),
        Box("流动资产合", 90.4, 301.1, 129.9, 308.5),
        Box("计", 90.5, 291.9, 97.8, 299.2),
        Box("15", 147.8, 292.4, 156.4, 298.4),
        Box("4,049,581.57", 374.7, 292.4, 427.3, 298.4),
        Box("3,540,521.72", 638.6, 292.4, 690.6, 298.4),
        Box("非流动资", 90.5, 282.0, 121.7, 289.4),
        Box("产：", 90.4, 272.7, 102.7, 280.1),
        Box("长期债券投", 90.5, 262.9, 129.8, 270.3),
        Box("资", 90.5, 253.6, 97.7, 261.0),
        Box("16", 147.8, 254.2, 156.5, 260.2),
        Box("90,621.67", 387.7, 254.2, 427.3, 260.2),
        Box("80,321.06", 651.2, 254.2, 690.9, 260.2),
        Box("长期股权投", 90.5, 243.8, 129.8, 251.2),
        Box("资", 90.5, 234.5, 97.7, 241.9),
        Box("17", 147.8, 235.2, 156.4, 241.1),
        Box("344,461.44", 382.7, 235.1, 427.5, 241.1),
        Box("307,820.30", 646.2, 235.1, 690.8, 241.1)};
}

// The 2019 form's equity, its cells set at their middle (the heading row
// as the first page prints it).
// An income statement's Word table at its foot: names wrapped over three
// lines in a 2.6 cm column, the amounts beside each name's last line, the
// next name's first line as near under them as the name's own lines.
QList<TextBox> IncomeAtTheFoot()
{
    return {Box("利润表", 372.4, 523.5, 419.7, 538.6),
            Box("会企 02 表", 90.5, 499.3, 131.9, 507.6),
            Box("编制单位：江苏恒远精密制造有限公司", 149.6, 499.2, 301.3, 507.6),
            Box("2023 年度", 320.1, 499.3, 361.9, 507.6),
            Box("单位：元", 379.8, 499.3, 414.9, 507.6),
            Box("项目", 113.8, 477.8, 128.3, 484.8),
            Box("行次", 164.8, 477.7, 180.3, 485.1),
            Box("本期金额", 298.6, 477.7, 330.1, 485.2),
            Box("上期金额", 553.7, 477.7, 585.1, 485.2),
            Box("一、营业收入", 90.5, 467.9, 137.8, 475.3),
            Box("1", 164.8, 468.6, 167.8, 474.5),
            Box("12", 378.9, 468.6, 387.3, 474.5),
            Box(",", 388.4, 467.5, 389.9, 469.5),
            Box("580", 391.3, 468.5, 405.3, 474.5),
            Box(",", 406.2, 467.5, 407.6, 469.5),
            Box("000", 408.9, 468.5, 423.1, 474.5),
            Box(".", 424.4, 468.5, 425.5, 469.5),
            Box("00", 426.7, 468.5, 435.8, 474.5),
            Box("10", 633.9, 468.5, 642.6, 474.5),
            Box(",", 643.4, 467.5, 644.9, 469.5),
            Box("960", 646.1, 468.5, 660.3, 474.5),
            Box(",", 661.2, 467.5, 662.6, 469.5),
            Box("000", 663.9, 468.5, 678.1, 474.5),
            Box(".", 679.4, 468.5, 680.5, 469.5),
            Box("00", 681.7, 468.5, 690.8, 474.5),
            Box("减：营业成本", 90.4, 458.1, 137.8, 465.5),
            Box("2", 164.3, 458.8, 168.1, 464.7),
            Box("9", 383.5, 458.7, 387.6, 464.7),
            Box(",", 388.4, 457.7, 389.9, 459.7),
            Box("056", 391.1, 458.7, 405.4, 464.7),
            Box(",", 406.2, 457.7, 407.6, 459.7),
            Box("000", 408.9, 458.7, 423.1, 464.7),
            Box(".", 424.4, 458.7, 425.5, 459.7),
            Box("00", 426.7, 458.7, 435.8, 464.7),
            Box("8", 638.5, 458.7, 642.6, 464.7),
            Box(",", 643.4, 457.7, 644.9, 459.7),
            Box("002", 646.1, 458.7, 660.1, 464.7),
            Box(",", 661.2, 457.7, 662.6, 459.7),
            Box("300", 664.0, 458.7, 678.1, 464.7),
            Box(".", 679.4, 458.7, 680.5, 459.7),
            Box("00", 681.7, 458.7, 690.8, 464.7),
            Box("税金及附加", 90.3, 448.3, 129.4, 455.8),
            Box("3", 164.4, 448.9, 168.3, 454.9),
            Box("86", 396.2, 448.9, 405.4, 454.9),
            Box(",", 406.2, 447.9, 407.7, 449.9),
            Box("500", 409.1, 448.9, 423.1, 454.9),
            Box(".", 424.4, 448.9, 425.5, 449.9),
            Box("00", 426.7, 448.9, 435.8, 454.9),
            Box("74", 651.4, 449.0, 660.5, 454.9),
            Box(",", 661.2, 447.9, 662.7, 449.9),
            Box("200", 663.9, 448.9, 678.1, 454.9),
            Box(".", 679.4, 448.9, 680.5, 449.9),
            Box("00", 681.7, 448.9, 690.8, 454.9),
            Box("销售费用", 90.4, 438.5, 121.2, 445.9),
            Box("4", 164.0, 439.2, 168.5, 445.1),
            Box("612", 391.1, 439.1, 405.1, 445.1),
            Box(",", 406.2, 438.1, 407.7, 440.1),
            Box("300", 409.0, 439.1, 423.1, 445.1),
            Box(".", 424.4, 439.1, 425.5, 440.1),
            Box("00", 426.7, 439.1, 435.8, 445.1),
            Box("548", 646.3, 439.1, 660.3, 445.1),
            Box(",", 661.2, 438.1, 662.7, 440.1),
            Box("900", 663.9, 439.1, 678.1, 445.1),
            Box(".", 679.4, 439.1, 680.5, 440.1),
            Box("00", 681.7, 439.1, 690.8, 445.1),
            Box("管理费用", 90.4, 428.7, 121.2, 436.2),
            Box("5", 164.5, 429.3, 168.3, 435.2),
            Box("1", 384.0, 429.4, 387.0, 435.3),
            Box(",", 388.4, 428.3, 389.9, 430.3),
            Box("045", 391.1, 429.3, 405.3, 435.3),
            Box(",", 406.2, 428.3, 407.6, 430.3),
            Box("600", 408.9, 429.3, 423.1, 435.3),
            Box(".", 424.4, 429.3, 425.5, 430.3),
            Box("00", 426.7, 429.3, 435.8, 435.3),
            Box("962", 646.1, 429.3, 660.1, 435.3),
            Box(",", 661.2, 428.3, 662.7, 430.3),
            Box("400", 663.6, 429.3, 678.1, 435.3),
            Box(".", 679.4, 429.3, 680.5, 430.3),
            Box("00", 681.7, 429.3, 690.8, 435.3),
            Box("研发费用", 90.4, 418.9, 121.2, 426.4),
            Box("6", 164.3, 419.5, 168.4, 425.5),
            Box("438", 390.8, 419.5, 405.3, 425.5),
            Box(",", 406.2, 418.5, 407.7, 420.5),
            Box("900", 408.9, 419.5, 423.1, 425.5),
            Box(".", 424.4, 419.5, 425.5, 420.5),
            Box("00", 426.7, 419.5, 435.8, 425.5),
            Box("385", 646.2, 419.5, 660.3, 425.5),
            Box(",", 661.2, 418.5, 662.7, 420.5),
            Box("600", 663.9, 419.5, 678.1, 425.5),
            Box(".", 679.4, 419.5, 680.5, 420.5),
            Box("00", 681.7, 419.5, 690.8, 425.5),
            Box("财务费用", 90.4, 409.1, 121.2, 416.5),
            Box("7", 164.5, 409.8, 168.3, 415.6),
            Box("126", 391.6, 409.7, 405.4, 415.7),
            Box(",", 406.2, 408.7, 407.7, 410.7),
            Box("400", 408.6, 409.7, 423.1, 415.7),
            Box(".", 424.4, 409.7, 425.5, 410.7),
            Box("00", 426.7, 409.7, 435.8, 415.7),
            Box("142", 646.6, 409.8, 660.1, 415.7),
            Box(",", 661.2, 408.7, 662.7, 410.7),
            Box("800", 663.9, 409.7, 678.1, 415.7),
            Box(".", 679.4, 409.7, 680.5, 410.7),
            Box("00", 681.7, 409.7, 690.8, 415.7),
            Box("其中：利息费用", 90.5, 399.3, 145.2, 406.8),
            Box("8", 164.3, 399.9, 168.4, 405.9),
            Box("142", 391.6, 400.0, 405.1, 405.9),
            Box(",", 406.2, 398.9, 407.7, 400.9),
            Box("000", 408.9, 399.9, 423.1, 405.9),
            Box(".", 424.4, 399.9, 425.5, 400.9),
            Box("00", 426.7, 399.9, 435.8, 405.9),
            Box("156", 646.6, 399.9, 660.4, 405.9),
            Box(",", 661.2, 398.9, 662.7, 400.9),
            Box("300", 664.0, 399.9, 678.1, 405.9),
            Box(".", 679.4, 399.9, 680.5, 400.9),
            Box("00", 681.7, 399.9, 690.8, 405.9),
            Box("利息收入", 90.3, 389.6, 121.8, 397.0),
            Box("9", 164.3, 390.1, 168.4, 396.1),
            Box("18", 396.7, 390.1, 405.3, 396.1),
            Box(",", 406.2, 389.1, 407.7, 391.1),
            Box("600", 408.9, 390.1, 423.1, 396.1),
            Box(".", 424.4, 390.1, 425.5, 391.1),
            Box("00", 426.7, 390.1, 435.8, 396.1),
            Box("16", 651.7, 390.1, 660.4, 396.1),
            Box(",", 661.2, 389.1, 662.7, 391.1),
            Box("200", 663.9, 390.1, 678.1, 396.1),
            Box(".", 679.4, 390.1, 680.5, 391.1),
            Box("00", 681.7, 390.1, 690.8, 396.1),
            Box("加：其他收益", 90.3, 379.8, 137.7, 387.1),
            Box("10", 164.8, 380.3, 173.5, 386.3),
            Box("52", 396.4, 380.3, 405.1, 386.3),
            Box(",", 406.2, 379.3, 407.7, 381.3),
            Box("000", 408.9, 380.3, 423.1, 386.3),
            Box(".", 424.4, 380.3, 425.5, 381.3),
            Box("00", 426.7, 380.3, 435.8, 386.3),
            Box("40", 650.9, 380.3, 660.4, 386.3),
            Box(",", 661.2, 379.3, 662.7, 381.3),
            Box("000", 663.9, 380.3, 678.1, 386.3),
            Box(".", 679.4, 380.3, 680.5, 381.3),
            Box("00", 681.7, 380.3, 690.8, 386.3),
            Box("投资收益", 90.4, 369.9, 121.7, 377.3),
            Box("（", 127.7, 369.8, 129.7, 377.4),
            Box("损失", 130.3, 369.9, 145.9, 377.3),
            Box("以", 90.4, 360.6, 97.9, 367.6),
            Box("“", 98.9, 365.3, 101.8, 367.2),
            Box("－", 103.3, 364.0, 109.1, 364.6),
            Box("”", 110.8, 365.2, 113.6, 367.1),
            Box("号填列", 114.8, 360.6, 137.6, 368.0),
            Box("）", 138.7, 360.5, 140.7, 368.1),
            Box("11", 164.8, 361.3, 172.8, 367.2),
            Box("35", 396.3, 361.2, 405.3, 367.2),
            Box(",", 406.2, 360.2, 407.7, 362.2),
            Box("000", 408.9, 361.2, 423.1, 367.2),
            Box(".", 424.4, 361.2, 425.5, 362.2),
            Box("00", 426.7, 361.2, 435.8, 367.2),
            Box("28", 651.2, 361.2, 660.3, 367.2),
            Box(",", 661.2, 360.2, 662.7, 362.2),
            Box("000", 663.9, 361.2, 678.1, 367.2),
            Box(".", 679.4, 361.2, 680.5, 362.2),
            Box("00", 681.7, 361.2, 690.8, 367.2),
            Box("信用减值损失", 90.4, 350.8, 137.9, 358.2),
            Box("（", 95.7, 341.4, 97.7, 349.0),
            Box("损失以", 98.3, 341.5, 121.9, 348.9),
            Box("“", 122.9, 346.2, 125.8, 348.1),
            Box("－", 127.3, 344.9, 133.1, 345.5),
            Box("”", 134.8, 346.1, 137.6, 348.0),
            Box("号", 138.8, 341.6, 145.8, 348.6),
            Box("填列", 90.4, 332.2, 105.4, 339.6),
            Box("）", 106.5, 332.1, 108.5, 339.7),
            Box("12", 164.8, 332.9, 173.2, 338.8),
            Box("(48,200.00)", 390.0, 331.7, 435.6, 339.0),
            Box("(31,500.00)", 645.0, 331.7, 690.6, 339.0),
            Box("资产减值损失", 90.5, 322.4, 137.9, 329.8),
            Box("（", 95.7, 313.0, 97.7, 320.6),
            Box("损失以", 98.3, 313.1, 121.9, 320.5),
            Box("“", 122.9, 317.8, 125.8, 319.7),
            Box("－", 127.3, 316.5, 133.1, 317.1),
            Box("”", 134.8, 317.7, 137.6, 319.6),
            Box("号", 138.8, 313.2, 145.8, 320.2),
            Box("填列", 90.4, 303.8, 105.4, 311.2),
            Box("）", 106.5, 303.7, 108.5, 311.3),
            Box("13", 164.8, 304.4, 173.4, 310.4),
            Box("0", 419.1, 304.4, 423.2, 310.4),
            Box(".", 424.4, 304.4, 425.5, 305.4),
            Box("00", 426.7, 304.4, 435.8, 310.4),
            Box("0", 674.1, 304.4, 678.2, 310.4),
            Box(".", 679.4, 304.4, 680.5, 305.4),
            Box("00", 681.7, 304.4, 690.8, 310.4),
            Box("二、营业利润", 90.6, 294.0, 137.5, 301.4),
            Box("（", 95.7, 284.6, 97.7, 292.2),
            Box("亏损以", 98.5, 284.7, 121.9, 292.1),
            Box("“", 122.9, 289.4, 125.8, 291.3),
            Box("－", 127.3, 288.1, 133.1, 288.7),
            Box("”", 134.8, 289.3, 137.6, 291.2),
            Box("号", 138.8, 284.8, 145.8, 291.8),
            Box("填列", 90.4, 275.4, 105.4, 282.8),
            Box("）", 106.5, 275.3, 108.5, 282.9),
            Box("14", 164.8, 276.1, 173.6, 282.0),
            Box("1", 384.0, 276.1, 387.0, 282.0),
            Box(",", 388.4, 275.0, 389.9, 277.0),
            Box("253", 391.1, 276.0, 405.3, 282.0),
            Box(",", 406.2, 275.0, 407.6, 277.0),
            Box("100", 409.4, 276.0, 423.1, 282.0),
            Box(".", 424.4, 276.0, 425.5, 277.0),
            Box("00", 426.7, 276.0, 435.8, 282.0),
            Box("880", 646.1, 276.0, 660.4, 282.0),
            Box(",", 661.2, 275.0, 662.7, 277.0),
            Box("300", 664.0, 276.0, 678.1, 282.0),
            Box(".", 679.4, 276.0, 680.5, 277.0),
            Box("00", 681.7, 276.0, 690.8, 282.0),
            Box("加：营业外收入", 90.3, 265.6, 145.8, 273.0),
            Box("15", 164.8, 266.2, 173.4, 272.2),
            Box("21", 396.2, 266.3, 404.7, 272.2),
            Box(",", 406.2, 265.2, 407.7, 267.2),
            Box("000", 408.9, 266.2, 423.1, 272.2),
            Box(".", 424.4, 266.2, 425.5, 267.2),
            Box("00", 426.7, 266.2, 435.8, 272.2),
            Box("15", 651.7, 266.2, 660.3, 272.2),
            Box(",", 661.2, 265.2, 662.7, 267.2),
            Box("600", 663.9, 266.2, 678.1, 272.2),
            Box(".", 679.4, 266.2, 680.5, 267.2),
            Box("00", 681.7, 266.2, 690.8, 272.2)};
}

// An income statement's Word table set at its cells' tops: names wrapped
// over two or three lines in a 2.6 cm column, the amounts beside each
// name's first line. (The page going on with the table, its title and
// header from the statement's first page.)
QList<TextBox> IncomeAtTheTop()
{
    return {Box("利润表", 372.4, 523.5, 419.7, 538.6),
            Box("项目", 113.8, 477.8, 128.3, 484.8),
            Box("本期金额", 277.3, 477.7, 308.8, 485.2),
            Box("上期金额", 546.5, 477.7, 577.9, 485.2),
            Box("五、其他综合收", 90.5, 436.4, 145.8, 443.8),
            Box("349", 377.0, 436.9, 391.1, 442.9),
            Box(",", 392.0, 435.9, 393.5, 437.9),
            Box("613", 394.7, 436.9, 408.9, 442.9),
            Box(".", 410.2, 436.9, 411.3, 437.9),
            Box("76", 412.6, 436.9, 421.6, 442.9),
            Box("315", 646.2, 436.9, 660.3, 442.9),
            Box(",", 661.2, 435.9, 662.7, 437.9),
            Box("078", 663.9, 436.9, 678.1, 442.9),
            Box(".", 679.4, 436.9, 680.5, 437.9),
            Box("62", 681.7, 436.9, 690.6, 442.9),
            Box("益的税后净额", 90.5, 427.0, 137.9, 434.5),
            Box("（", 95.7, 417.1, 97.7, 424.7),
            Box("一", 98.5, 420.7, 105.8, 421.3),
            Box("）", 106.5, 417.1, 108.5, 424.7),
            Box("不能重分", 114.5, 417.2, 145.8, 424.6),
            Box("121", 377.4, 417.9, 390.5, 423.8),
            Box(",", 392.0, 416.8, 393.5, 418.8),
            Box("783", 394.9, 417.8, 408.9, 423.8),
            Box(".", 410.2, 417.8, 411.3, 418.8),
            Box("79", 412.6, 417.8, 421.6, 423.8),
            Box("112", 646.6, 417.9, 660.1, 423.8),
            Box(",", 661.2, 416.8, 662.7, 418.8),
            Box("501", 664.1, 417.8, 677.5, 423.8),
            Box(".", 679.4, 417.8, 680.5, 418.8),
            Box("36", 681.8, 417.8, 690.9, 423.8),
            Box("类进损益的其他", 90.5, 407.9, 145.8, 415.4),
            Box("综合收益", 90.4, 398.7, 121.7, 406.1),
            Box("1", 91.1, 389.5, 94.1, 395.4),
            Box(".", 95.9, 389.4, 97.0, 390.4),
            Box("重新计量设定", 98.2, 388.8, 145.5, 396.3),
            Box("(88,762.94)", 375.8, 388.3, 421.4, 395.6),
            Box("(82,397.80)", 645.0, 388.3, 690.6, 395.6),
            Box("受益计划变动额", 90.5, 379.5, 145.9, 387.0),
            Box("2", 90.6, 370.4, 94.4, 376.3),
            Box(".", 95.9, 370.3, 97.0, 371.3),
            Box("权益法下不能", 98.0, 369.7, 145.6, 377.1),
            Box("64", 381.9, 370.3, 391.2, 376.3),
            Box(",", 391.9, 369.3, 393.4, 371.3),
            Box("274", 394.6, 370.4, 409.0, 376.3),
            Box(".", 410.1, 370.3, 411.2, 371.3),
            Box("86", 412.4, 370.3, 421.6, 376.3),
            Box("59", 651.3, 370.3, 660.2, 376.3),
            Box(",", 661.1, 369.3, 662.6, 371.3),
            Box("020", 663.8, 370.3, 678.0, 376.3),
            Box(".", 679.3, 370.3, 680.4, 371.3),
            Box("96", 681.6, 370.3, 690.8, 376.3),
            Box("转损益的其他综", 90.4, 360.4, 145.9, 367.9),
            Box("合收益", 90.4, 351.2, 113.7, 358.5),
            Box("3", 90.7, 341.9, 94.6, 347.9),
            Box(".", 95.9, 341.9, 97.0, 342.9),
            Box("其他权益工具", 98.2, 341.3, 145.5, 348.7),
            Box("175", 377.4, 341.9, 391.1, 347.9),
            Box(",", 392.0, 340.9, 393.5, 342.9),
            Box("318", 394.8, 341.9, 408.9, 347.9),
            Box(".", 410.2, 341.9, 411.3, 342.9),
            Box("11", 412.9, 342.0, 421.0, 347.9),
            Box("161", 646.6, 341.9, 659.7, 347.9),
            Box(",", 661.2, 340.9, 662.7, 342.9),
            Box("573", 664.1, 341.9, 678.1, 347.9),
            Box(".", 679.4, 341.9, 680.5, 342.9),
            Box("03", 681.7, 341.9, 690.8, 347.9),
            Box("投资公允价值变", 90.4, 332.0, 145.7, 339.5),
            Box("动", 90.5, 322.8, 97.7, 330.0),
            Box("4", 90.3, 313.6, 94.8, 319.5),
            Box(".", 95.9, 313.5, 97.0, 314.5),
            Box("企业自身信用", 98.1, 312.9, 144.9, 320.4),
            Box("(29,046.24)", 375.8, 312.4, 421.4, 319.7),
            Box("(25,694.83)", 645.0, 312.4, 690.6, 319.7),
            Box("风险公允价值变", 90.4, 303.6, 145.7, 311.1),
            Box("动", 90.5, 294.4, 97.7, 301.6),
            Box("（", 95.7, 284.4, 97.7, 292.0),
            Box("二", 98.6, 285.4, 105.7, 290.8),
            Box("）", 106.5, 284.4, 108.5, 292.0),
            Box("将重分类", 114.4, 284.5, 145.8, 291.9),
            Box("227", 376.9, 285.2, 391.1, 291.1),
            Box(",", 392.0, 284.1, 393.5, 286.1),
            Box("829", 394.7, 285.1, 408.9, 291.1),
            Box(".", 410.2, 285.1, 411.3, 286.1),
            Box("97", 412.5, 285.1, 421.6, 291.1),
            Box("202", 646.1, 285.1, 660.1, 291.1),
            Box(",", 661.2, 284.1, 662.7, 286.1),
            Box("577", 664.1, 285.1, 678.1, 291.0),
            Box(".", 679.4, 285.1, 680.5, 286.1),
            Box("26", 681.7, 285.1, 690.9, 291.1),
            Box("进损益的其他综", 90.4, 275.2, 145.9, 282.7),
            Box("合收益", 90.4, 266.0, 113.7, 273.3),
            Box("1", 91.1, 256.8, 94.1, 262.7),
            Box(".", 95.9, 256.7, 97.0, 257.7),
            Box("权益法下可转", 98.0, 256.1, 145.5, 263.5),
            Box("107", 377.4, 256.7, 391.1, 262.7),
            Box(",", 392.0, 255.7, 393.5, 257.7),
            Box("015", 394.7, 256.7, 408.8, 262.7),
            Box(".", 410.2, 256.7, 411.3, 257.7),
            Box("56", 412.6, 256.7, 421.6, 262.7),
            Box("95", 651.1, 256.7, 660.2, 262.7),
            Box(",", 661.1, 255.7, 662.6, 257.7),
            Box("207", 663.8, 256.7, 678.0, 262.7),
            Box(".", 679.3, 256.7, 680.4, 257.7),
            Box("02", 681.6, 256.7, 690.5, 262.7),
            Box("损益的其他综合", 90.3, 246.8, 145.9, 254.3),
            Box("收益", 90.6, 237.6, 105.7, 244.9),
            Box("2", 90.6, 228.4, 94.4, 234.3),
            Box(".", 95.9, 228.3, 97.0, 229.3),
            Box("其他债权投资", 98.2, 227.7, 145.4, 235.1),
            Box("(78,632.35)", 375.8, 227.2, 421.4, 234.5),
            Box("(70,422.88)", 645.0, 227.2, 690.6, 234.5),
            Box("公允价值变动", 90.5, 218.4, 137.7, 225.9),
            Box("3", 90.7, 209.2, 94.6, 215.2),
            Box(".", 95.9, 209.2, 97.0, 210.2),
            Box("金融资产重分", 98.0, 208.6, 145.5, 216.1),
            Box("45", 381.6, 209.2, 391.0, 215.2),
            Box(",", 391.9, 208.2, 393.4, 210.2),
            Box("389", 394.7, 209.2, 408.8, 215.2),
            Box(".", 410.1, 209.2, 411.2, 210.2),
            Box("51", 412.6, 209.2, 420.9, 215.2),
            Box("40", 650.8, 209.2, 660.3, 215.2),
            Box(",", 661.1, 208.2, 662.6, 210.2),
            Box("758", 664.0, 209.2, 678.0, 215.2),
            Box(".", 679.3, 209.2, 680.4, 210.2),
            Box("86", 681.6, 209.2, 690.8, 215.2),
            Box("类计入其他综合", 90.5, 199.4, 145.9, 206.8),
            Box("收益的金额", 90.6, 190.0, 129.9, 197.5),
            Box("4", 90.3, 180.9, 94.8, 186.8),
            Box(".", 95.9, 180.8, 97.0, 181.8),
            Box("其他债权投资", 98.2, 180.2, 145.4, 187.6),
            Box("(15,656.72)", 375.8, 179.7, 421.4, 187.0),
            Box("(14,068.73)", 645.0, 179.7, 690.6, 187.0),
            Box("信用减值准备", 90.4, 170.9, 137.9, 178.3),
            Box("5", 90.8, 161.7, 94.6, 167.6),
            Box(".", 95.9, 161.7, 97.0, 162.7),
            Box("现金流量套期", 98.1, 161.1, 145.2, 168.6),
            Box("29", 381.9, 161.7, 391.0, 167.7),
            Box(",", 391.9, 160.7, 393.4, 162.7),
            Box("858", 394.6, 161.7, 408.8, 167.7),
            Box(".", 410.1, 161.7, 411.2, 162.7),
            Box("95", 412.4, 161.7, 421.4, 167.7),
            Box("27", 651.1, 161.8, 660.2, 167.7),
            Box(",", 661.1, 160.7, 662.6, 162.7),
            Box("258", 663.8, 161.7, 678.0, 167.7),
            Box(".", 679.3, 161.7, 680.4, 162.7),
            Box("83", 681.6, 161.7, 690.7, 167.7),
            Box("储备", 90.3, 151.9, 105.9, 159.2),
            Box("6", 90.6, 142.6, 94.7, 148.6),
            Box(".", 95.9, 142.6, 97.0, 143.6),
            Box("外币财务报表", 98.1, 142.0, 145.5, 149.4),
            Box("139", 377.4, 142.6, 391.1, 148.6),
            Box(",", 392.0, 141.6, 393.5, 143.6),
            Box("855", 394.7, 142.6, 408.8, 148.6),
            Box(".", 410.2, 142.6, 411.3, 143.6),
            Box("02", 412.5, 142.6, 421.4, 148.6),
            Box("123", 646.6, 142.6, 660.3, 148.6),
            Box(",", 661.2, 141.6, 662.7, 143.6),
            Box("844", 663.9, 142.6, 678.3, 148.6),
            Box(".", 679.4, 142.6, 680.5, 143.6),
            Box("16", 682.1, 142.6, 690.9, 148.6),
            Box("折算差额", 90.4, 132.7, 121.9, 140.2),
            Box("六、综合收益总", 90.5, 123.0, 145.8, 130.4),
            Box("13", 364.6, 123.5, 373.2, 129.5),
            Box(",", 374.1, 122.5, 375.6, 124.5),
            Box("413", 376.5, 123.5, 391.0, 129.5),
            Box(",", 391.9, 122.5, 393.3, 124.5),
            Box("987", 394.6, 123.5, 408.8, 129.5),
            Box(".", 410.1, 123.5, 411.2, 124.5),
            Box("86", 412.4, 123.5, 421.5, 129.5),
            Box("10", 633.8, 123.5, 642.5, 129.5),
            Box(",", 643.3, 122.5, 644.8, 124.5),
            Box("181", 646.5, 123.5, 659.6, 129.5),
            Box(",", 661.1, 122.5, 662.5, 124.5),
            Box("961", 663.8, 123.5, 677.4, 129.5),
            Box(".", 679.3, 123.5, 680.4, 124.5),
            Box("07", 681.6, 123.5, 690.7, 129.5),
            Box("额", 90.4, 113.6, 97.9, 121.0),
            Box("七、每股收益：", 90.5, 103.9, 142.7, 111.3),
            Box("（", 95.7, 92.7, 97.7, 100.3),
            Box("一", 98.5, 96.3, 105.8, 96.9),
            Box("）", 106.5, 92.7, 108.5, 100.3),
            Box("基本每股", 114.4, 92.9, 145.8, 100.3),
            Box("0", 404.9, 93.4, 409.0, 99.4),
            Box(".", 410.2, 93.4, 411.3, 94.4),
            Box("42", 412.2, 93.5, 421.4, 99.4),
            Box("0", 674.1, 93.4, 678.2, 99.4),
            Box(".", 679.4, 93.4, 680.5, 94.4),
            Box("32", 681.8, 93.4, 690.6, 99.4),
            Box("收益", 90.6, 83.6, 105.7, 90.9)};
}

// A small company's income statement in a Word table centring its cells,
// the names in a 2.0 cm column: a line breaks short where the next begins
// with a glyph and the enumeration comma kept with it (税、, 加、).
QList<TextBox> SmallIncomeCentred()
{
    return {Box("利润表", 372.4, 523.5, 419.7, 538.6),
            Box("会小企 02 表", 90.5, 499.3, 140.9, 507.6),
            Box("编制单位：成都锦程食品有限公司", 158.6, 499.2, 292.3, 507.6),
            Box("2023 年度", 311.1, 499.3, 352.9, 507.6),
            Box("单位：元", 370.8, 499.3, 405.9, 507.6),
            Box("项目", 105.3, 477.8, 119.8, 484.8),
            Box("行次", 147.8, 477.7, 163.3, 485.1),
            Box("本期金额", 285.8, 477.7, 317.3, 485.2),
            Box("上期金额", 549.4, 477.7, 580.8, 485.2),
            Box("一、营业收", 90.5, 467.9, 129.8, 475.3),
            Box("1", 147.8, 463.9, 150.8, 469.8),
            Box("11", 370.4, 463.9, 378.4, 469.8),
            Box(",", 379.9, 462.8, 381.4, 464.8),
            Box("058", 382.6, 463.8, 396.8, 469.8),
            Box(",", 397.7, 462.8, 399.1, 464.8),
            Box("660", 400.4, 463.8, 414.6, 469.8),
            Box(".", 415.9, 463.8, 417.0, 464.8),
            Box("41", 417.9, 463.9, 426.7, 469.8),
            Box("9", 638.5, 463.8, 642.6, 469.8),
            Box(",", 643.4, 462.8, 644.9, 464.8),
            Box("708", 646.3, 463.8, 660.3, 469.8),
            Box(",", 661.2, 462.8, 662.6, 464.8),
            Box("557", 664.1, 463.8, 678.1, 469.7),
            Box(".", 679.4, 463.8, 680.5, 464.8),
            Box("94", 681.7, 463.8, 690.9, 469.8),
            Box("入", 90.4, 458.7, 97.8, 465.5),
            Box("减：营业成", 90.4, 448.8, 129.8, 456.2),
            Box("2", 147.3, 444.8, 151.1, 450.7),
            Box("8", 375.0, 444.7, 379.1, 450.7),
            Box(",", 379.9, 443.7, 381.4, 445.7),
            Box("201", 382.6, 444.7, 396.2, 450.7),
            Box(",", 397.7, 443.7, 399.1, 445.7),
            Box("527", 400.6, 444.7, 414.6, 450.7),
            Box(".", 415.9, 444.7, 417.0, 445.7),
            Box("89", 418.2, 444.7, 427.3, 450.7),
            Box("7", 638.7, 444.8, 642.5, 450.6),
            Box(",", 643.4, 443.7, 644.9, 445.7),
            Box("194", 646.6, 444.7, 660.5, 450.7),
            Box(",", 661.2, 443.7, 662.6, 445.7),
            Box("435", 663.6, 444.7, 678.0, 450.7),
            Box(".", 679.4, 444.7, 680.5, 445.7),
            Box("26", 681.7, 444.7, 690.8, 450.7),
            Box("本", 90.4, 439.6, 97.8, 446.9),
            Box("营业税金及", 90.6, 429.7, 129.8, 437.2),
            Box("3", 147.4, 425.6, 151.3, 431.6),
            Box("121", 383.1, 425.7, 396.2, 431.6),
            Box(",", 397.7, 424.6, 399.2, 426.6),
            Box("739", 400.6, 425.6, 414.6, 431.6),
            Box(".", 415.9, 425.6, 417.0, 426.6),
            Box("72", 418.3, 425.7, 427.1, 431.6),
            Box("103", 646.6, 425.6, 660.3, 431.6),
            Box(",", 661.2, 424.6, 662.7, 426.6),
            Box("798", 664.1, 425.6, 678.1, 431.6),
            Box(".", 679.4, 425.6, 680.5, 426.6),
            Box("32", 681.8, 425.6, 690.6, 431.6),
            Box("附加", 90.8, 420.5, 105.4, 427.8),
            Box("其中：消费", 90.5, 410.7, 129.7, 418.0),
            Box("4", 147.0, 406.6, 151.5, 412.5),
            Box("9", 392.8, 406.5, 396.9, 412.5),
            Box(",", 397.7, 405.5, 399.2, 407.5),
            Box("533", 400.6, 406.5, 414.6, 412.5),
            Box(".", 415.9, 406.5, 417.0, 407.5),
            Box("55", 418.4, 406.5, 427.2, 412.4),
            Box("7", 656.5, 406.6, 660.3, 412.4),
            Box(",", 661.2, 405.5, 662.7, 407.5),
            Box("364", 664.0, 406.5, 678.3, 412.5),
            Box(".", 679.4, 406.5, 680.5, 407.5),
            Box("48", 681.4, 406.5, 690.8, 412.5),
            Box("税", 90.3, 401.3, 97.8, 408.7),
            Box("营业税", 90.6, 391.5, 113.8, 398.9),
            Box("5", 147.5, 392.1, 151.3, 398.0),
            Box("5", 393.0, 392.1, 396.8, 398.0),
            Box(",", 397.7, 391.1, 399.2, 393.1),
            Box("316", 400.5, 392.1, 414.7, 398.1),
            Box(".", 415.9, 392.1, 417.0, 393.1),
            Box("18", 418.7, 392.1, 427.3, 398.1),
            Box("5", 656.5, 392.1, 660.3, 398.0),
            Box(",", 661.2, 391.1, 662.7, 393.1),
            Box("463", 663.6, 392.1, 678.1, 398.1),
            Box(".", 679.4, 392.1, 680.5, 393.1),
            Box("50", 681.9, 392.1, 690.8, 398.1),
            Box("城市维护建", 90.4, 381.7, 129.8, 389.2),
            Box("6", 147.3, 377.6, 151.4, 383.6),
            Box("32", 387.8, 377.6, 396.6, 383.6),
            Box(",", 397.7, 376.6, 399.2, 378.6),
            Box("338", 400.5, 377.6, 414.6, 383.6),
            Box(".", 415.9, 377.6, 417.0, 378.6),
            Box("32", 418.3, 377.6, 427.1, 383.6),
            Box("34", 651.3, 377.6, 660.5, 383.6),
            Box(",", 661.2, 376.6, 662.7, 378.6),
            Box("393", 664.0, 377.6, 678.1, 383.6),
            Box(".", 679.4, 377.6, 680.5, 378.6),
            Box("15", 682.1, 377.6, 690.7, 383.6),
            Box("设税", 90.4, 372.4, 105.8, 379.8),
            Box("资源税", 90.5, 362.6, 113.8, 370.0),
            Box("7", 147.5, 363.3, 151.3, 369.1),
            Box("2", 392.8, 363.3, 396.6, 369.2),
            Box(",", 397.7, 362.2, 399.2, 364.2),
            Box("181", 400.9, 363.2, 414.0, 369.2),
            Box(".", 415.9, 363.2, 417.0, 364.2),
            Box("03", 418.2, 363.2, 427.3, 369.2),
            Box("2", 656.3, 363.3, 660.1, 369.2),
            Box(",", 661.2, 362.2, 662.7, 364.2),
            Box("201", 663.9, 363.2, 677.5, 369.2),
            Box(".", 679.4, 363.2, 680.5, 364.2),
            Box("81", 681.7, 363.2, 690.2, 369.2),
            Box("土地增值税", 90.5, 352.8, 129.8, 360.3),
            Box("8", 147.3, 353.4, 151.4, 359.4),
            Box("7", 393.0, 353.5, 396.8, 359.3),
            Box(",", 397.7, 352.4, 399.2, 354.4),
            Box("369", 400.5, 353.4, 414.6, 359.4),
            Box(".", 415.9, 353.4, 417.0, 354.4),
            Box("86", 418.2, 353.4, 427.4, 359.4),
            Box("6", 656.3, 353.4, 660.4, 359.4),
            Box(",", 661.2, 352.4, 662.7, 354.4),
            Box("643", 663.9, 353.4, 678.1, 359.4),
            Box(".", 679.4, 353.4, 680.5, 354.4),
            Box("80", 681.7, 353.4, 690.8, 359.4),
            Box("城镇土地使", 90.4, 343.0, 129.9, 350.4),
            Box("用税、房产", 90.4, 333.7, 129.5, 341.1),
            Box("9", 147.3, 329.6, 151.4, 335.6),
            Box("31", 387.8, 329.6, 396.2, 335.6),
            Box(",", 397.7, 328.6, 399.2, 330.6),
            Box("137", 400.9, 329.6, 414.6, 335.6),
            Box(".", 415.9, 329.6, 417.0, 330.6),
            Box("78", 418.3, 329.6, 427.3, 335.6),
            Box("25", 651.2, 329.6, 660.3, 335.6),
            Box(",", 661.2, 328.6, 662.7, 330.6),
            Box("130", 664.4, 329.6, 678.1, 335.6),
            Box(".", 679.4, 329.6, 680.5, 330.6),
            Box("11", 682.1, 329.7, 690.2, 335.6),
            Box("税、车船", 90.3, 324.4, 121.8, 331.9),
            Box("税、印花税", 90.3, 315.1, 129.8, 322.5),
            Box("教育费附", 90.4, 305.3, 121.8, 312.8),
            Box("加、矿产资", 90.3, 296.0, 129.7, 303.5),
            Box("10", 147.8, 291.9, 156.5, 297.9),
            Box("28", 387.7, 291.9, 396.8, 297.9),
            Box(",", 397.7, 290.9, 399.2, 292.9),
            Box("178", 400.9, 291.9, 414.6, 297.9),
            Box(".", 415.9, 291.9, 417.0, 292.9),
            Box("41", 417.9, 292.0, 426.7, 297.9),
            Box("22", 651.2, 292.0, 660.1, 297.9),
            Box(",", 661.2, 290.9, 662.7, 292.9),
            Box("229", 663.9, 291.9, 678.1, 297.9),
            Box(".", 679.4, 291.9, 680.5, 292.9),
            Box("51", 681.9, 291.9, 690.2, 297.9),
            Box("源补偿费、", 90.4, 286.8, 127.3, 294.1),
            Box("排污费", 90.3, 277.5, 113.7, 284.8),
            Box("销售费用", 90.4, 267.6, 121.2, 275.0),
            Box("11", 147.8, 268.3, 155.8, 274.2),
            Box("547", 382.8, 268.2, 396.8, 274.2),
            Box(",", 397.7, 267.2, 399.2, 269.2),
            Box("761", 400.6, 268.2, 414.0, 274.2),
            Box(".", 415.9, 268.2, 417.0, 269.2),
            Box("86", 418.2, 268.2, 427.4, 274.2),
            Box("465", 645.8, 268.2, 660.3, 274.2),
            Box(",", 661.2, 267.2, 662.7, 269.2),
            Box("508", 664.1, 268.2, 678.1, 274.2),
            Box(".", 679.4, 268.2, 680.5, 269.2),
            Box("94", 681.7, 268.2, 691.0, 274.2)};
}

QList<TextBox> EquityCentred()
{
    return {Box("项目", 105.5, 477.2, 119.7, 484.1), Box("期末余额", 264.6, 477.1, 295.8, 484.4),
            Box("上年年末余额", 534.5, 477.2, 581.5, 484.5),
        Box("负债合计", 90.7, 441.0, 121.7, 448.4),
        Box("108,966,394.91", 351.0, 441.7, 412.4, 447.7),
        Box("89,703,302.73", 633.3, 441.7, 690.6, 447.7),
        Box("所有者权益", 90.5, 430.7, 129.7, 438.1),
        Box("（或股东权", 93.2, 421.0, 129.8, 428.7),
        Box("益）：", 90.5, 411.6, 108.9, 419.5),
        Box("实收资本", 90.6, 401.8, 121.7, 409.1),
        Box("23,004,473.05", 355.6, 397.9, 412.9, 403.9),
        Box("18,886,761.33", 633.8, 397.9, 690.6, 403.9),
        Box("（或股本）", 93.2, 392.0, 127.0, 399.8),
        Box("其他权益工", 90.5, 382.2, 129.6, 389.6),
        Box("3,761,502.79", 360.8, 378.3, 413.0, 384.3),
        Box("3,086,545.47", 638.5, 378.3, 690.7, 384.3),
        Box("具", 90.5, 372.9, 97.7, 380.0),
        Box("其中：优先", 90.5, 362.6, 129.7, 369.9),
        Box("1,462,531.42", 361.2, 358.7, 412.8, 364.7),
        Box("1,261,272.32", 638.9, 358.7, 690.5, 364.7),
        Box("股", 90.4, 353.4, 97.8, 360.4),
        Box("永续债", 90.4, 343.0, 113.7, 350.3),
        Box("1,660,006.76", 361.2, 343.7, 413.0, 349.7),
        Box("1,294,589.21", 638.9, 343.7, 690.1, 349.7),
        Box("资本公积", 90.5, 332.7, 121.7, 340.0),
        Box("11,484,059.70", 356.1, 333.4, 413.0, 339.4),
        Box("9,533,624.86", 638.4, 333.4, 690.7, 339.4)};
}

// A two-sided balance sheet in a Word table, its name columns narrow: the
// claims' heading wrapped over three lines its cell centres (益） shorter
// than the lines over it), pieces as the PDF worker gives them.
QList<TextBox> ClaimsHeadingCentred()
{
    return {
        Box("资产", 114.0, 468.4, 129.0, 475.8),
        Box("行次", 164.8, 468.4, 180.3, 475.8),
        Box("期末余额", 222.1, 468.4, 253.6, 475.9),
        Box("年初余额", 324.2, 468.4, 355.6, 475.9),
        Box("负债和所有者权", 400.0, 477.7, 455.3, 485.1),
        Box("益（或股东权", 404.0, 468.3, 451.3, 475.9),
        Box("益）", 420.0, 459.0, 430.0, 466.6),
        Box("行次", 470.8, 468.4, 486.3, 475.8),
        Box("期末余额", 528.1, 468.4, 559.6, 475.9),
        Box("年初余额", 630.2, 468.4, 661.6, 475.9),
        Box("流动资产：", 90.4, 448.7, 126.7, 456.1),
        Box("流动负债：", 396.5, 448.8, 432.8, 456.1),
        Box("货币资金", 90.4, 438.3, 121.9, 445.8),
        Box("1", 164.8, 439.0, 167.8, 444.9),
        Box("873", 238.1, 438.9, 252.3, 444.9),
        Box(",", 253.2, 437.9, 254.7, 439.9),
        Box("923", 255.9, 438.9, 270.1, 444.9),
        Box(".", 271.4, 438.9, 272.5, 439.9),
        Box("23", 273.7, 438.9, 282.8, 444.9),
        Box("790", 340.3, 438.9, 354.4, 444.9),
        Box(",", 355.2, 437.9, 356.7, 439.9),
        Box("766", 358.1, 438.9, 372.2, 444.9),
        Box(".", 373.4, 438.9, 374.5, 439.9),
        Box("07", 375.7, 438.9, 384.8, 444.9),
        Box("短期借款", 396.5, 438.3, 428.0, 445.7),
        Box("31", 470.4, 438.9, 478.8, 444.9),
        Box("657", 544.2, 438.9, 558.4, 444.9),
        Box(",", 559.3, 437.9, 560.8, 439.9),
        Box("484", 561.7, 438.9, 576.4, 444.9),
        Box(".", 577.5, 438.9, 578.6, 439.9),
        Box("74", 579.9, 439.0, 589.1, 444.9),
        Box("583", 646.4, 438.9, 660.4, 444.9),
        Box(",", 661.3, 437.9, 662.8, 439.9),
        Box("651", 664.0, 438.9, 677.6, 444.9),
        Box(".", 679.5, 438.9, 680.6, 439.9),
        Box("99", 681.8, 438.9, 690.9, 444.9),
        Box("短期投资", 90.4, 428.5, 121.7, 435.9),
        Box("2", 164.3, 429.2, 168.1, 435.1),
        Box("168", 238.6, 429.1, 252.3, 435.1),
        Box(",", 253.2, 428.1, 254.7, 430.1),
        Box("592", 256.1, 429.1, 269.9, 435.1),
        Box(".", 271.4, 429.1, 272.5, 430.1),
        Box("77", 273.8, 429.2, 282.8, 435.0),
        Box("150", 340.6, 429.1, 354.4, 435.1),
        Box(",", 355.2, 428.1, 356.7, 430.1),
        Box("099", 357.9, 429.1, 372.1, 435.1),
        Box(".", 373.4, 429.1, 374.5, 430.1),
        Box("09", 375.7, 429.1, 384.8, 435.1),
        Box("应付票据", 396.5, 428.5, 427.9, 436.0),
        Box("32", 470.4, 429.1, 479.2, 435.1),
        Box("248", 544.2, 429.1, 558.4, 435.1),
        Box(",", 559.3, 428.1, 560.8, 430.1),
        Box("533", 562.2, 429.1, 576.2, 435.1),
        Box(".", 577.5, 429.1, 578.6, 430.1),
        Box("57", 579.9, 429.1, 588.9, 435.0),
        Box("224", 646.2, 429.2, 660.6, 435.1),
        Box(",", 661.3, 428.1, 662.8, 430.1),
        Box("573", 664.2, 429.1, 678.2, 435.1),
        Box(".", 679.5, 429.1, 680.6, 430.1),
        Box("38", 681.9, 429.1, 690.9, 435.1),
        Box("应收票据", 90.4, 418.7, 121.8, 426.2),
        Box("3", 164.4, 419.3, 168.3, 425.3),
        Box("129", 238.6, 419.3, 252.3, 425.3),
        Box(",", 253.2, 418.3, 254.7, 420.3),
        Box("772", 256.1, 419.4, 269.9, 425.3),
        Box(".", 271.4, 419.3, 272.5, 420.3),
        Box("17", 274.1, 419.4, 282.8, 425.3),
        Box("112", 340.6, 419.4, 354.1, 425.3),
        Box(",", 355.2, 418.3, 356.7, 420.3),
        Box("530", 358.1, 419.3, 372.1, 425.3),
        Box(".", 373.4, 419.3, 374.5, 420.3),
        Box("82", 375.7, 419.3, 384.6, 425.3),
        Box("应付账款", 396.5, 418.7, 428.0, 426.2),
        Box("33", 470.4, 419.3, 479.4, 425.3),
        Box("1", 537.0, 419.4, 540.0, 425.3),
        Box(",", 541.4, 418.3, 542.9, 420.3),
        Box("098", 544.1, 419.3, 558.3, 425.3),
        Box(",", 559.2, 418.3, 560.6, 420.3),
        Box("194", 562.4, 419.3, 576.3, 425.3),
        Box(".", 577.4, 419.3, 578.5, 420.3),
        Box("99", 579.7, 419.3, 588.8, 425.3),
        Box("970", 646.2, 419.3, 660.5, 425.3),
        Box(",", 661.3, 418.3, 662.8, 420.3),
        Box("826", 664.0, 419.3, 678.3, 425.3),
        Box(".", 679.5, 419.3, 680.6, 420.3),
        Box("80", 681.8, 419.3, 690.9, 425.3)};
}

// The same at 2 cm, cells set at their top: each side's total and the
// group heading under it (流动资产合 | 计 over 非流动资 | 产：) wrapped
// side by side.
QList<TextBox> TwoSidedHeadingsWrapped()
{
    return {
        Box("资产", 105.5, 477.7, 120.5, 485.1),
        Box("期末余额", 188.0, 477.7, 219.5, 485.2),
        Box("上年年末余额", 304.8, 477.7, 352.2, 485.2),
        Box("负债和所有", 399.5, 477.7, 438.6, 485.1),
        Box("者权益（或", 399.4, 468.3, 438.8, 475.9),
        Box("股东权益）", 399.4, 459.0, 433.5, 466.6),
        Box("期末余额", 494.0, 477.7, 525.5, 485.2),
        Box("上年年末余额", 610.8, 477.7, 658.2, 485.2),
        Box("流动资产：", 90.4, 449.3, 126.7, 456.7),
        Box("流动负债：", 396.4, 449.4, 432.7, 456.7),
        Box("其他流动资", 90.5, 255.6, 129.7, 263.0),
        Box("产", 90.4, 246.3, 97.5, 253.7),
        Box("2", 207.7, 256.3, 211.5, 262.2),
        Box(",", 212.6, 255.2, 214.1, 257.2),
        Box("021", 215.3, 256.2, 228.9, 262.2),
        Box(",", 230.4, 255.2, 231.8, 257.2),
        Box("788", 233.2, 256.2, 247.3, 262.2),
        Box(".", 248.6, 256.2, 249.7, 257.2),
        Box("85", 250.9, 256.2, 259.9, 262.2),
        Box("1", 332.9, 256.3, 335.9, 262.2),
        Box(",", 337.3, 255.2, 338.8, 257.2),
        Box("641", 340.0, 256.2, 353.6, 262.2),
        Box(",", 355.1, 255.2, 356.5, 257.2),
        Box("589", 358.0, 256.2, 372.0, 262.2),
        Box(".", 373.3, 256.2, 374.4, 257.2),
        Box("27", 375.6, 256.3, 384.7, 262.2),
        Box("其他流动负", 396.5, 255.7, 435.5, 263.0),
        Box("债", 396.4, 246.4, 403.7, 253.7),
        Box("1", 514.2, 256.3, 517.2, 262.2),
        Box(",", 518.6, 255.2, 520.1, 257.2),
        Box("452", 521.0, 256.2, 535.3, 262.2),
        Box(",", 536.4, 255.2, 537.8, 257.2),
        Box("040", 539.1, 256.2, 553.3, 262.2),
        Box(".", 554.6, 256.2, 555.7, 257.2),
        Box("88", 556.9, 256.2, 566.0, 262.2),
        Box("1", 638.9, 256.3, 641.9, 262.2),
        Box(",", 643.3, 255.2, 644.8, 257.2),
        Box("207", 646.0, 256.2, 660.2, 262.2),
        Box(",", 661.1, 255.2, 662.5, 257.2),
        Box("647", 663.8, 256.2, 678.0, 262.2),
        Box(".", 679.3, 256.2, 680.4, 257.2),
        Box("09", 681.6, 256.2, 690.7, 262.2),
        Box("流动资产合", 90.4, 236.5, 129.9, 243.9),
        Box("计", 90.5, 227.3, 97.8, 234.6),
        Box("80", 202.6, 237.1, 211.8, 243.1),
        Box(",", 212.6, 236.1, 214.1, 238.1),
        Box("033", 215.3, 237.1, 229.5, 243.1),
        Box(",", 230.4, 236.1, 231.8, 238.1),
        Box("409", 232.8, 237.1, 247.3, 243.1),
        Box(".", 248.6, 237.1, 249.7, 238.1),
        Box("44", 250.6, 237.2, 260.1, 243.1),
        Box("65", 327.3, 237.1, 336.4, 243.1),
        Box(",", 337.3, 236.1, 338.8, 238.1),
        Box("894", 340.0, 237.1, 354.4, 243.1),
        Box(",", 355.1, 236.1, 356.5, 238.1),
        Box("687", 357.8, 237.1, 372.0, 243.1),
        Box(".", 373.3, 237.1, 374.4, 238.1),
        Box("66", 375.6, 237.1, 384.7, 243.1),
        Box("流动负债合", 396.4, 236.6, 435.9, 243.9),
        Box("计", 396.5, 227.3, 403.8, 234.6),
        Box("71", 508.8, 237.2, 517.1, 243.1),
        Box(",", 518.6, 236.1, 520.1, 238.1),
        Box("233", 521.3, 237.1, 535.5, 243.1),
        Box(",", 536.4, 236.1, 537.8, 238.1),
        Box("465", 538.8, 237.1, 553.2, 243.1),
        Box(".", 554.6, 237.1, 555.7, 238.1),
        Box("69", 556.9, 237.1, 566.0, 243.1),
        Box("59", 633.5, 237.1, 642.4, 243.1),
        Box(",", 643.3, 236.1, 644.8, 238.1),
        Box("096", 646.0, 237.1, 660.3, 243.1),
        Box(",", 661.1, 236.1, 662.5, 238.1),
        Box("061", 663.8, 237.1, 677.4, 243.1),
        Box(".", 679.3, 237.1, 680.4, 238.1),
        Box("05", 681.6, 237.1, 690.6, 243.1),
        Box("非流动资", 90.5, 217.4, 121.7, 224.8),
        Box("产：", 90.4, 208.1, 102.7, 215.5),
        Box("非流动负", 396.5, 217.4, 427.5, 224.8),
        Box("债：", 396.4, 208.2, 408.7, 215.5),
        Box("债权投资", 90.4, 198.3, 121.7, 205.7),
        Box("1", 208.2, 199.0, 211.2, 204.9),
        Box(",", 212.6, 197.9, 214.1, 199.9),
        Box("864", 215.3, 198.9, 229.7, 204.9),
        Box(",", 230.4, 197.9, 231.8, 199.9),
        Box("341", 233.2, 198.9, 246.7, 204.9),
        Box(".", 248.6, 198.9, 249.7, 199.9),
        Box("50", 251.0, 198.9, 260.0, 204.9),
        Box("1", 332.9, 199.0, 335.9, 204.9),
        Box(",", 337.3, 197.9, 338.8, 199.9),
        Box("580", 340.2, 198.9, 354.2, 204.9),
        Box(",", 355.1, 197.9, 356.5, 199.9),
        Box("163", 358.3, 198.9, 372.0, 204.9),
        Box(".", 373.3, 198.9, 374.4, 199.9),
        Box("65", 375.6, 198.9, 384.6, 204.9),
        Box("长期借款", 396.5, 198.3, 427.9, 205.7),
        Box("20", 508.6, 198.9, 517.8, 204.9),
        Box(",", 518.6, 197.9, 520.1, 199.9),
        Box("665", 521.3, 198.9, 535.5, 204.9),
        Box(",", 536.4, 197.9, 537.8, 199.9),
        Box("352", 539.2, 198.9, 553.1, 204.9),
        Box(".", 554.6, 198.9, 555.7, 199.9),
        Box("53", 557.0, 198.9, 565.9, 204.9),
        Box("16", 633.8, 198.9, 642.5, 204.9),
        Box(",", 643.3, 197.9, 644.8, 199.9),
        Box("704", 646.2, 198.9, 660.4, 204.9),
        Box(",", 661.1, 197.9, 662.5, 199.9),
        Box("861", 663.8, 198.9, 677.4, 204.9),
        Box(".", 679.3, 198.9, 680.4, 199.9),
        Box("69", 681.6, 198.9, 690.7, 204.9)};
}

// An income statement's Word table centred in its cells at 2.6 cm, names
// wrapped over three lines, the amounts beside the middle one: a name's
// last line (动) stands nearer the next name's first, which begins a line of
// its own (（二）…). (The page going on with the table, its title and header
// from the statement's first page.)
QList<TextBox> IncomeCentredNarrow()
{
    return {
        Box("利润表", 372.4, 523.5, 419.7, 538.6),
        Box("项目", 113.8, 477.1, 128.4, 484.3),
        Box("本期金额", 277.2, 477.0, 308.9, 484.7),
        Box("上期金额", 546.4, 477.0, 578.0, 484.7),
        Box("五、其他综合收", 90.5, 437.8, 145.9, 445.4),
        Box("349", 377.0, 433.7, 391.1, 439.7),
        Box(",", 392.0, 432.7, 393.5, 434.7),
        Box("613", 394.7, 433.7, 408.9, 439.7),
        Box(".", 410.2, 433.7, 411.3, 434.7),
        Box("76", 412.6, 433.7, 421.6, 439.7),
        Box("315", 646.2, 433.7, 660.3, 439.7),
        Box(",", 661.2, 432.7, 662.7, 434.7),
        Box("078", 663.9, 433.7, 678.1, 439.7),
        Box(".", 679.4, 433.7, 680.5, 434.7),
        Box("62", 681.7, 433.7, 690.6, 439.7),
        Box("益的税后净额", 90.4, 428.3, 138.0, 435.9),
        Box("（", 95.4, 418.9, 97.7, 426.6),
        Box("一", 98.4, 422.3, 105.8, 423.3),
        Box("）", 106.5, 418.9, 108.8, 426.6),
        Box("不能重分", 114.4, 419.0, 145.9, 426.5),
        Box("类进损益的其他", 90.4, 409.5, 145.9, 417.1),
        Box("121", 377.4, 410.3, 390.5, 416.2),
        Box(",", 392.0, 409.2, 393.5, 411.2),
        Box("783", 394.9, 410.2, 408.9, 416.2),
        Box(".", 410.2, 410.2, 411.3, 411.2),
        Box("79", 412.6, 410.2, 421.6, 416.2),
        Box("112", 646.6, 410.3, 660.1, 416.2),
        Box(",", 661.2, 409.2, 662.7, 411.2),
        Box("501", 664.1, 410.2, 677.5, 416.2),
        Box(".", 679.4, 410.2, 680.5, 411.2),
        Box("36", 681.8, 410.2, 690.9, 416.2),
        Box("综合收益", 90.3, 400.2, 121.8, 407.8),
        Box("1", 91.1, 391.5, 94.9, 397.4),
        Box(".", 96.2, 391.4, 97.7, 392.9),
        Box("重新计量设定", 98.9, 390.8, 146.2, 398.4),
        Box("(88,762.94)", 375.8, 385.6, 421.4, 392.9),
        Box("(82,397.80)", 645.0, 385.6, 690.6, 392.9),
        Box("受益计划变动额", 90.4, 381.3, 146.0, 389.0),
        Box("2", 90.6, 372.7, 94.9, 378.6),
        Box(".", 96.2, 372.6, 97.7, 374.1),
        Box("权益法下不能", 98.6, 371.9, 146.3, 379.5),
        Box("转损益的其他综", 90.3, 362.5, 146.0, 370.2),
        Box("64", 381.9, 363.2, 391.2, 369.2),
        Box(",", 391.9, 362.2, 393.4, 364.2),
        Box("274", 394.6, 363.3, 409.0, 369.2),
        Box(".", 410.1, 363.2, 411.2, 364.2),
        Box("86", 412.4, 363.2, 421.6, 369.2),
        Box("59", 651.3, 363.2, 660.2, 369.2),
        Box(",", 661.1, 362.2, 662.6, 364.2),
        Box("020", 663.8, 363.2, 678.0, 369.2),
        Box(".", 679.3, 363.2, 680.4, 364.2),
        Box("96", 681.6, 363.2, 690.8, 369.2),
        Box("合收益", 90.3, 353.2, 113.8, 360.7),
        Box("3", 90.7, 344.4, 95.2, 350.4),
        Box(".", 96.2, 344.4, 97.7, 345.9),
        Box("其他权益工具", 98.8, 343.7, 146.3, 351.3),
        Box("投资公允价值变", 90.3, 334.3, 145.8, 342.0),
        Box("175", 377.4, 335.0, 391.1, 341.0),
        Box(",", 392.0, 334.0, 393.5, 336.0),
        Box("318", 394.8, 335.0, 408.9, 341.0),
        Box(".", 410.2, 335.0, 411.3, 336.0),
        Box("11", 412.9, 335.1, 421.0, 341.0),
        Box("161", 646.6, 335.0, 659.7, 341.0),
        Box(",", 661.2, 334.0, 662.7, 336.0),
        Box("573", 664.1, 335.0, 678.1, 341.0),
        Box(".", 679.4, 335.0, 680.5, 336.0),
        Box("03", 681.7, 335.0, 690.8, 341.0),
        Box("动", 90.5, 325.0, 97.7, 332.4),
        Box("4", 90.4, 316.3, 95.3, 322.2),
        Box(".", 96.2, 316.2, 97.7, 317.7),
        Box("企业自身信用", 98.6, 315.5, 145.7, 323.2),
        Box("风险公允价值变", 90.3, 306.1, 145.8, 313.8),
        Box("(29,046.24)", 375.8, 305.7, 421.4, 313.0),
        Box("(25,694.83)", 645.0, 305.7, 690.6, 313.0),
        Box("动", 90.5, 296.8, 97.7, 304.2),
        Box("（", 95.4, 287.3, 97.7, 295.0),
        Box("二", 98.5, 288.1, 105.7, 293.8),
        Box("）", 106.5, 287.3, 108.8, 295.0),
        Box("将重分类", 114.3, 287.4, 145.9, 294.9),
        Box("进损益的其他综", 90.3, 277.9, 146.0, 285.6),
        Box("227", 376.9, 278.7, 391.1, 284.6),
        Box(",", 392.0, 277.6, 393.5, 279.6),
        Box("829", 394.7, 278.6, 408.9, 284.6),
        Box(".", 410.2, 278.6, 411.3, 279.6),
        Box("97", 412.5, 278.6, 421.6, 284.6),
        Box("202", 646.1, 278.6, 660.1, 284.6),
        Box(",", 661.2, 277.6, 662.7, 279.6),
        Box("577", 664.1, 278.6, 678.1, 284.5),
        Box(".", 679.4, 278.6, 680.5, 279.6),
        Box("26", 681.7, 278.6, 690.9, 284.6),
        Box("合收益", 90.3, 268.6, 113.8, 276.1),
        Box("1", 91.1, 259.9, 94.9, 265.8),
        Box(".", 96.2, 259.8, 97.7, 261.3),
        Box("权益法下可转", 98.6, 259.1, 146.2, 266.7),
        Box("损益的其他综合", 90.3, 249.7, 145.9, 257.4),
        Box("107", 377.4, 250.4, 391.1, 256.4),
        Box(",", 392.0, 249.4, 393.5, 251.4),
        Box("015", 394.7, 250.4, 408.8, 256.4),
        Box(".", 410.2, 250.4, 411.3, 251.4),
        Box("56", 412.6, 250.4, 421.6, 256.4),
        Box("95", 651.1, 250.4, 660.2, 256.4),
        Box(",", 661.1, 249.4, 662.6, 251.4),
        Box("207", 663.8, 250.4, 678.0, 256.4),
        Box(".", 679.3, 250.4, 680.4, 251.4),
        Box("02", 681.6, 250.4, 690.5, 256.4),
        Box("收益", 90.5, 240.4, 105.8, 247.9),
        Box("2", 90.6, 231.7, 94.9, 237.6),
        Box(".", 96.2, 231.6, 97.7, 233.1),
        Box("其他债权投资", 98.8, 230.9, 146.2, 238.5),
        Box("(78,632.35)", 375.8, 225.8, 421.4, 233.1),
        Box("(70,422.88)", 645.0, 225.8, 690.6, 233.1),
        Box("公允价值变动", 90.4, 221.5, 137.7, 229.2),
        Box("3", 90.7, 212.8, 95.2, 218.8),
        Box(".", 96.2, 212.8, 97.7, 214.3),
        Box("金融资产重分", 98.7, 212.1, 146.3, 219.8),
        Box("类计入其他综合", 90.4, 202.8, 145.9, 210.4),
        Box("45", 381.6, 203.4, 391.0, 209.4),
        Box(",", 391.9, 202.4, 393.4, 204.4),
        Box("389", 394.7, 203.4, 408.8, 209.4),
        Box(".", 410.1, 203.4, 411.2, 204.4),
        Box("51", 412.6, 203.4, 420.9, 209.4),
        Box("40", 650.8, 203.4, 660.3, 209.4),
        Box(",", 661.1, 202.4, 662.6, 204.4),
        Box("758", 664.0, 203.4, 678.0, 209.4),
        Box(".", 679.3, 203.4, 680.4, 204.4),
        Box("86", 681.6, 203.4, 690.8, 209.4),
        Box("收益的金额", 90.5, 193.3, 130.0, 201.0),
        Box("4", 90.4, 184.7, 95.3, 190.6),
        Box(".", 96.2, 184.6, 97.7, 186.1),
        Box("其他债权投资", 98.8, 183.9, 146.2, 191.5),
        Box("(15,656.72)", 375.8, 178.8, 421.4, 186.1),
        Box("(14,068.73)", 645.0, 178.8, 690.6, 186.1),
        Box("信用减值准备", 90.3, 174.5, 138.0, 182.1),
        Box("5", 90.8, 165.8, 95.1, 171.7),
        Box(".", 96.2, 165.8, 97.7, 167.3),
        Box("现金流量套期", 98.7, 165.2, 146.0, 172.8),
        Box("29", 381.9, 161.1, 391.0, 167.1),
        Box(",", 391.9, 160.1, 393.4, 162.1),
        Box("858", 394.6, 161.1, 408.8, 167.1),
        Box(".", 410.1, 161.1, 411.2, 162.1),
        Box("95", 412.4, 161.1, 421.4, 167.1),
        Box("27", 651.1, 161.2, 660.2, 167.1),
        Box(",", 661.1, 160.1, 662.6, 162.1),
        Box("258", 663.8, 161.1, 678.0, 167.1),
        Box(".", 679.3, 161.1, 680.4, 162.1),
        Box("83", 681.6, 161.1, 690.7, 167.1),
        Box("储备", 90.2, 155.8, 106.0, 163.3)};
}

// A small company's balance sheet's foot, a Word table centred in its
// cells at 2 cm: the equity's total over three lines, the grand total over
// four under it, its amounts between its second and third.
QList<TextBox> SmallEquityTotalsCentred()
{
    return {
        Box("资产负债表", 356.6, 523.3, 435.7, 538.6),
        Box("项目", 105.3, 477.1, 119.9, 484.3),
        Box("行次", 147.7, 477.0, 163.4, 484.6),
        Box("期末余额", 285.7, 477.0, 317.4, 484.7),
        Box("年初余额", 549.3, 477.0, 580.9, 484.7),
        Box("盈余公积", 90.3, 201.7, 121.9, 209.3),
        Box("50", 147.5, 202.3, 156.5, 208.3),
        Box("257", 382.6, 202.3, 396.8, 208.3),
        Box(",", 397.7, 201.3, 399.2, 203.3),
        Box("622", 400.4, 202.3, 414.4, 208.3),
        Box(".", 415.9, 202.3, 417.0, 203.3),
        Box("82", 418.2, 202.3, 427.1, 208.3),
        Box("226", 646.1, 202.3, 660.4, 208.3),
        Box(",", 661.2, 201.3, 662.7, 203.3),
        Box("085", 663.9, 202.3, 678.0, 208.3),
        Box(".", 679.4, 202.3, 680.5, 203.3),
        Box("51", 681.8, 202.3, 690.2, 208.3),
        Box("未分配利润", 90.3, 192.3, 129.6, 199.9),
        Box("51", 147.5, 192.9, 155.8, 198.9),
        Box("2", 375.0, 193.0, 378.8, 198.9),
        Box(",", 379.9, 191.9, 381.4, 193.9),
        Box("428", 382.3, 192.9, 396.8, 198.9),
        Box(",", 397.7, 191.9, 399.1, 193.9),
        Box("487", 400.1, 192.9, 414.6, 198.9),
        Box(".", 415.9, 192.9, 417.0, 193.9),
        Box("54", 418.3, 192.9, 427.4, 198.9),
        Box("2", 638.5, 193.0, 642.3, 198.9),
        Box(",", 643.4, 191.9, 644.9, 193.9),
        Box("136", 646.6, 192.9, 660.4, 198.9),
        Box(",", 661.2, 191.9, 662.6, 193.9),
        Box("166", 664.4, 192.9, 678.2, 198.9),
        Box(".", 679.4, 192.9, 680.5, 193.9),
        Box("99", 681.7, 192.9, 690.8, 198.9),
        Box("所有者权益", 90.2, 182.8, 129.8, 190.4),
        Box("（", 95.4, 173.4, 97.7, 181.1),
        Box("或股东权", 98.5, 173.4, 129.9, 181.1),
        Box("52", 147.5, 174.1, 156.2, 180.1),
        Box("4", 374.7, 174.2, 379.2, 180.1),
        Box(",", 379.9, 173.1, 381.4, 175.1),
        Box("337", 382.7, 174.1, 396.8, 180.1),
        Box(",", 397.7, 173.1, 399.1, 175.1),
        Box("082", 400.4, 174.1, 414.4, 180.1),
        Box(".", 415.9, 174.1, 417.0, 175.1),
        Box("78", 418.3, 174.1, 427.3, 180.1),
        Box("3", 638.6, 174.1, 642.5, 180.1),
        Box(",", 643.4, 173.1, 644.9, 175.1),
        Box("847", 646.1, 174.1, 660.3, 180.1),
        Box(",", 661.2, 173.1, 662.6, 175.1),
        Box("620", 663.9, 174.1, 678.1, 180.1),
        Box(".", 679.4, 174.1, 680.5, 175.1),
        Box("29", 681.7, 174.1, 690.8, 180.1),
        Box("益", 90.4, 164.3, 97.8, 171.6),
        Box("）", 98.5, 164.0, 100.8, 171.7),
        Box("合计", 106.3, 164.1, 121.8, 171.6),
        Box("负债和所有", 90.4, 154.6, 129.7, 162.2),
        Box("者权益", 90.2, 145.2, 113.8, 152.8),
        Box("（", 119.4, 145.2, 121.7, 152.9),
        Box("或", 122.5, 145.2, 129.9, 152.8),
        Box("53", 147.5, 141.2, 156.4, 147.2),
        Box("8", 375.0, 141.2, 379.1, 147.2),
        Box(",", 379.9, 140.2, 381.4, 142.2),
        Box("023", 382.6, 141.2, 396.8, 147.2),
        Box(",", 397.7, 140.2, 399.1, 142.2),
        Box("616", 400.4, 141.2, 414.7, 147.2),
        Box(".", 415.9, 141.2, 417.0, 142.2),
        Box("50", 418.3, 141.2, 427.3, 147.2),
        Box("7", 638.7, 141.3, 642.5, 147.1),
        Box(",", 643.4, 140.2, 644.9, 142.2),
        Box("097", 646.1, 141.2, 660.3, 147.2),
        Box(",", 661.2, 140.2, 662.6, 142.2),
        Box("699", 663.9, 141.2, 678.1, 147.2),
        Box(".", 679.4, 141.2, 680.5, 142.2),
        Box("84", 681.7, 141.2, 690.9, 147.2),
        Box("股东权益", 90.3, 135.8, 121.8, 143.5),
        Box("）", 122.5, 135.8, 124.8, 143.5),
        Box("总计", 90.3, 126.5, 105.8, 134.0)};
}

// A two-sided small company's balance sheet centred in its cells at 2 cm:
// the claims' total (负债合计) ends whole over the equity's heading, whose
// middle line (（或股东权) stands on a row of the assets' amounts.
QList<TextBox> TwoSidedEquityHeadingCentred()
{
    return {
        Box("资产负债表", 356.6, 523.3, 435.7, 538.6),
        Box("资产", 105.4, 467.6, 120.6, 475.2),
        Box("行次", 147.7, 467.6, 163.4, 475.2),
        Box("期末余额", 209.2, 467.6, 240.9, 475.3),
        Box("年初余额", 319.8, 467.6, 351.4, 475.3),
        Box("负债和所有者权益（或股东权益）", 399.2, 467.6, 438.9, 475.3),
        Box("行次", 453.7, 467.6, 469.4, 475.2),
        Box("期末余额", 515.3, 467.6, 547.0, 475.3),
        Box("年初余额", 625.9, 467.6, 657.5, 475.3),
        Box("流动资产：", 90.3, 447.3, 126.9, 454.9),
        Box("流动负债：", 396.5, 447.5, 432.8, 454.8),
        Box("货币资金", 90.4, 437.4, 122.0, 445.0),
        Box("1", 147.8, 438.1, 150.8, 444.0),
        Box("873", 229.6, 438.0, 243.8, 444.0),
        Box(",", 244.7, 437.0, 246.2, 439.0),
        Box("923", 247.4, 438.0, 261.6, 444.0),
        Box(".", 262.9, 438.0, 264.0, 439.0),
        Box("23", 265.2, 438.0, 274.3, 444.0),
        Box("790", 340.3, 438.0, 354.4, 444.0),
        Box(",", 355.2, 437.0, 356.7, 439.0),
        Box("766", 358.1, 438.0, 372.2, 444.0),
        Box(".", 373.4, 438.0, 374.5, 439.0),
        Box("07", 375.7, 438.0, 384.8, 444.0),
        Box("短期借款", 396.5, 437.4, 428.0, 444.8),
        Box("31", 453.4, 438.0, 461.8, 444.0),
        Box("657", 535.7, 438.0, 549.9, 444.0),
        Box(",", 550.8, 437.0, 552.3, 439.0),
        Box("484", 553.2, 438.0, 567.9, 444.0),
        Box(".", 569.0, 438.0, 570.1, 439.0),
        Box("74", 571.4, 438.1, 580.6, 444.0),
        Box("583", 646.4, 438.0, 660.4, 444.0),
        Box(",", 661.3, 437.0, 662.8, 439.0),
        Box("651", 664.0, 438.0, 677.6, 444.0),
        Box(".", 679.5, 438.0, 680.6, 439.0),
        Box("99", 681.8, 438.0, 690.9, 444.0),
        Box("短期投资", 90.3, 428.0, 121.8, 435.5),
        Box("2", 147.3, 428.7, 151.1, 434.6),
        Box("168", 230.1, 428.6, 243.8, 434.6),
        Box(",", 244.7, 427.6, 246.2, 429.6),
        Box("592", 247.6, 428.6, 261.4, 434.6),
        Box(".", 262.9, 428.6, 264.0, 429.6),
        Box("77", 265.3, 428.7, 274.3, 434.5),
        Box("150", 340.6, 428.6, 354.4, 434.6),
        Box(",", 355.2, 427.6, 356.7, 429.6),
        Box("099", 357.9, 428.6, 372.1, 434.6),
        Box(".", 373.4, 428.6, 374.5, 429.6),
        Box("09", 375.7, 428.6, 384.8, 434.6),
        Box("应付票据", 396.5, 428.0, 427.9, 435.5),
        Box("32", 453.4, 428.6, 462.2, 434.6),
        Box("248", 535.7, 428.6, 549.9, 434.6),
        Box(",", 550.8, 427.6, 552.3, 429.6),
        Box("533", 553.7, 428.6, 567.7, 434.6),
        Box(".", 569.0, 428.6, 570.1, 429.6),
        Box("57", 571.4, 428.6, 580.4, 434.5),
        Box("224", 646.2, 428.7, 660.6, 434.6),
        Box(",", 661.3, 427.6, 662.8, 429.6),
        Box("573", 664.2, 428.6, 678.2, 434.6),
        Box(".", 679.5, 428.6, 680.6, 429.6),
        Box("38", 681.9, 428.6, 690.9, 434.6),
        Box("应收票据", 90.3, 418.5, 121.8, 426.2),
        Box("3", 147.4, 419.2, 151.3, 425.2),
        Box("129", 230.1, 419.2, 243.8, 425.2),
        Box(",", 244.7, 418.2, 246.2, 420.2),
        Box("772", 247.6, 419.3, 261.4, 425.2),
        Box(".", 262.9, 419.2, 264.0, 420.2),
        Box("17", 265.6, 419.3, 274.3, 425.2),
        Box("112", 340.6, 419.3, 354.1, 425.2),
        Box(",", 355.2, 418.2, 356.7, 420.2),
        Box("530", 358.1, 419.2, 372.1, 425.2),
        Box(".", 373.4, 419.2, 374.5, 420.2),
        Box("82", 375.7, 419.2, 384.6, 425.2),
        Box("应付账款", 396.5, 418.6, 428.0, 426.1),
        Box("33", 453.4, 419.2, 462.4, 425.2),
        Box("1", 528.5, 419.3, 531.5, 425.2),
        Box(",", 532.9, 418.2, 534.4, 420.2),
        Box("098", 535.6, 419.2, 549.8, 425.2),
        Box(",", 550.7, 418.2, 552.1, 420.2),
        Box("194", 553.9, 419.2, 567.8, 425.2),
        Box(".", 568.9, 419.2, 570.0, 420.2),
        Box("99", 571.2, 419.2, 580.3, 425.2),
        Box("970", 646.2, 419.2, 660.5, 425.2),
        Box(",", 661.3, 418.2, 662.8, 420.2),
        Box("826", 664.0, 419.2, 678.3, 425.2),
        Box(".", 679.5, 419.2, 680.6, 420.2),
        Box("80", 681.8, 419.2, 690.9, 425.2),
        Box("应收账款", 90.3, 409.1, 121.9, 416.8),
        Box("4", 147.0, 409.9, 151.5, 415.8),
        Box("1", 222.5, 409.9, 225.5, 415.8),
        Box(",", 226.9, 408.8, 228.4, 410.8),
        Box("197", 230.1, 409.8, 243.8, 415.8),
        Box(",", 244.7, 408.8, 246.1, 410.8),
        Box("507", 247.6, 409.8, 261.6, 415.8),
        Box(".", 262.9, 409.8, 264.0, 410.8),
        Box("70", 265.3, 409.8, 274.3, 415.8),
        Box("1", 333.0, 409.9, 336.0, 415.8),
        Box(",", 337.4, 408.8, 338.9, 410.8),
        Box("043", 340.1, 409.8, 354.3, 415.8),
        Box(",", 355.2, 408.8, 356.6, 410.8),
        Box("409", 357.6, 409.8, 372.1, 415.8),
        Box(".", 373.4, 409.8, 374.5, 410.8),
        Box("56", 375.8, 409.8, 384.8, 415.8),
        Box("预收账款", 396.5, 409.2, 428.0, 416.6),
        Box("34", 453.4, 409.8, 462.6, 415.8),
        Box("219", 535.7, 409.8, 549.9, 415.8),
        Box(",", 550.8, 408.8, 552.3, 410.8),
        Box("407", 553.2, 409.8, 567.7, 415.8),
        Box(".", 569.0, 409.8, 570.1, 410.8),
        Box("99", 571.3, 409.8, 580.4, 415.8),
        Box("187", 646.7, 409.8, 660.4, 415.8),
        Box(",", 661.3, 408.8, 662.8, 410.8),
        Box("927", 664.0, 409.8, 678.2, 415.8),
        Box(".", 679.5, 409.8, 680.6, 410.8),
        Box("00", 681.8, 409.8, 690.9, 415.8),
        Box("应付职工薪", 396.5, 399.9, 435.8, 407.4),
        Box("预付账款", 90.3, 395.1, 121.9, 402.7),
        Box("5", 147.5, 395.8, 151.3, 401.7),
        Box("180", 230.1, 395.8, 243.9, 401.8),
        Box(",", 244.7, 394.8, 246.2, 396.8),
        Box("947", 247.4, 395.8, 261.6, 401.8),
        Box(".", 262.9, 395.8, 264.0, 396.8),
        Box("13", 265.6, 395.8, 274.3, 401.8),
        Box("157", 340.6, 395.8, 354.3, 401.8),
        Box(",", 355.2, 394.8, 356.7, 396.8),
        Box("216", 357.9, 395.8, 372.2, 401.8),
        Box(".", 373.4, 395.8, 374.5, 396.8),
        Box("09", 375.7, 395.8, 384.8, 401.8),
        Box("35", 453.4, 395.8, 462.4, 401.8),
        Box("168", 536.2, 395.8, 549.9, 401.8),
        Box(",", 550.8, 394.8, 552.3, 396.8),
        Box("883", 553.5, 395.8, 567.7, 401.8),
        Box(".", 569.0, 395.8, 570.1, 396.8),
        Box("84", 571.3, 395.8, 580.6, 401.8),
        Box("146", 646.7, 395.8, 660.5, 401.8),
        Box(",", 661.3, 394.8, 662.8, 396.8),
        Box("824", 664.0, 395.8, 678.4, 401.8),
        Box(".", 679.5, 395.8, 680.6, 396.8),
        Box("13", 682.2, 395.8, 690.9, 401.8),
        Box("酬", 396.5, 390.6, 403.6, 397.9),
        Box("应收股利", 90.3, 381.1, 121.5, 388.8),
        Box("6", 147.3, 381.8, 151.4, 387.8),
        Box("16", 235.2, 381.8, 243.9, 387.8),
        Box(",", 244.7, 380.8, 246.2, 382.8),
        Box("418", 247.1, 381.8, 261.6, 387.8),
        Box(".", 262.9, 381.8, 264.0, 382.8),
        Box("49", 264.9, 381.8, 274.3, 387.8),
        Box("14", 345.7, 381.9, 354.5, 387.8),
        Box(",", 355.2, 380.8, 356.7, 382.8),
        Box("168", 358.4, 381.8, 372.1, 387.8),
        Box(".", 373.4, 381.8, 374.5, 382.8),
        Box("15", 376.1, 381.8, 384.7, 387.8),
        Box("应交税费", 396.5, 381.2, 427.8, 388.7),
        Box("36", 453.4, 381.8, 462.5, 387.8),
        Box("88", 540.7, 381.8, 549.8, 387.8),
        Box(",", 550.7, 380.8, 552.2, 382.8),
        Box("982", 553.4, 381.8, 567.4, 387.8),
        Box(".", 568.9, 381.8, 570.0, 382.8),
        Box("93", 571.2, 381.8, 580.3, 387.8),
        Box("79", 651.4, 381.8, 660.3, 387.8),
        Box(",", 661.2, 380.8, 662.7, 382.8),
        Box("437", 663.6, 381.8, 678.1, 387.8),
        Box(".", 679.4, 381.8, 680.5, 382.8),
        Box("68", 681.7, 381.8, 690.8, 387.8),
        Box("应收利息", 90.3, 371.7, 121.8, 379.4),
        Box("7", 147.5, 372.5, 151.3, 378.3),
        Box("8", 239.8, 372.4, 243.9, 378.4),
        Box(",", 244.7, 371.4, 246.2, 373.4),
        Box("735", 247.6, 372.4, 261.6, 378.4),
        Box(".", 262.9, 372.4, 264.0, 373.4),
        Box("67", 265.2, 372.4, 274.3, 378.4),
        Box("7", 350.5, 372.5, 354.3, 378.3),
        Box(",", 355.2, 371.4, 356.7, 373.4),
        Box("588", 358.1, 372.4, 372.1, 378.4),
        Box(".", 373.4, 372.4, 374.5, 373.4),
        Box("62", 375.7, 372.4, 384.6, 378.4),
        Box("应付利息", 396.5, 371.8, 427.8, 379.3),
        Box("37", 453.4, 372.4, 462.4, 378.4),
        Box("16", 541.2, 372.4, 549.9, 378.4),
        Box(",", 550.7, 371.4, 552.2, 373.4),
        Box("677", 553.4, 372.4, 567.6, 378.4),
        Box(".", 568.9, 372.4, 570.0, 373.4),
        Box("44", 570.9, 372.5, 580.5, 378.4),
        Box("14", 651.7, 372.5, 660.5, 378.4),
        Box(",", 661.2, 371.4, 662.7, 373.4),
        Box("353", 664.0, 372.4, 678.1, 378.4),
        Box(".", 679.4, 372.4, 680.5, 373.4),
        Box("27", 681.7, 372.5, 690.8, 378.4),
        Box("其他应收款", 90.4, 362.3, 129.9, 370.0),
        Box("8", 147.3, 363.0, 151.4, 369.0),
        Box("106", 230.1, 363.0, 243.9, 369.0),
        Box(",", 244.7, 362.0, 246.2, 364.0),
        Box("775", 247.6, 363.0, 261.5, 368.9),
        Box(".", 262.9, 363.0, 264.0, 364.0),
        Box("88", 265.2, 363.0, 274.3, 369.0),
        Box("93", 345.2, 363.0, 354.3, 369.0),
        Box(",", 355.2, 362.0, 356.7, 364.0),
        Box("625", 357.9, 363.0, 372.1, 369.0),
        Box(".", 373.4, 363.0, 374.5, 364.0),
        Box("36", 375.8, 363.0, 384.9, 369.0),
        Box("应付利润", 396.5, 362.4, 427.6, 369.9),
        Box("38", 453.4, 363.0, 462.4, 369.0),
        Box("49", 540.4, 363.0, 549.8, 369.0),
        Box(",", 550.7, 362.0, 552.2, 364.0),
        Box("795", 553.6, 363.0, 567.6, 369.0),
        Box(".", 568.9, 363.0, 570.0, 364.0),
        Box("91", 571.2, 363.0, 579.7, 369.0),
        Box("44", 650.9, 363.1, 660.5, 369.0),
        Box(",", 661.2, 362.0, 662.7, 364.0),
        Box("451", 663.6, 363.0, 677.5, 369.0),
        Box(".", 679.4, 363.0, 680.5, 364.0),
        Box("12", 682.1, 363.1, 690.6, 369.0),
        Box("存货", 90.2, 353.0, 105.8, 360.6),
        Box("9", 147.3, 353.6, 151.4, 359.6),
        Box("1", 222.5, 353.7, 225.5, 359.6),
        Box(",", 226.9, 352.6, 228.4, 354.6),
        Box("301", 229.7, 353.6, 243.2, 359.6),
        Box(",", 244.7, 352.6, 246.1, 354.6),
        Box("618", 247.4, 353.6, 261.6, 359.6),
        Box(".", 262.9, 353.6, 264.0, 354.6),
        Box("94", 265.2, 353.6, 274.4, 359.6),
        Box("1", 333.0, 353.7, 336.0, 359.6),
        Box(",", 337.4, 352.6, 338.9, 354.6),
        Box("112", 340.6, 353.7, 354.1, 359.6),
        Box(",", 355.2, 352.6, 356.6, 354.6),
        Box("167", 358.4, 353.6, 372.1, 359.6),
        Box(".", 373.4, 353.6, 374.5, 354.6),
        Box("25", 375.7, 353.6, 384.7, 359.6),
        Box("其他应付款", 396.6, 353.0, 436.0, 360.5),
        Box("39", 453.4, 353.6, 462.4, 359.6),
        Box("135", 536.2, 353.6, 549.9, 359.6),
        Box(",", 550.8, 352.6, 552.3, 354.6),
        Box("068", 553.5, 353.6, 567.7, 359.6),
        Box(".", 569.0, 353.6, 570.1, 354.6),
        Box("68", 571.3, 353.6, 580.4, 359.6),
        Box("117", 646.7, 353.7, 660.4, 359.6),
        Box(",", 661.3, 352.6, 662.8, 354.6),
        Box("539", 664.2, 353.6, 678.2, 359.6),
        Box(".", 679.5, 353.6, 680.6, 354.6),
        Box("69", 681.8, 353.6, 690.9, 359.6),
        Box("其中：原材", 90.4, 343.6, 129.8, 351.1),
        Box("其他流动负", 396.6, 343.7, 435.6, 351.0),
        Box("10", 147.8, 339.5, 156.5, 345.5),
        Box("438", 229.3, 339.5, 243.8, 345.5),
        Box(",", 244.7, 338.5, 246.2, 340.5),
        Box("922", 247.4, 339.5, 261.4, 345.5),
        Box(".", 262.9, 339.5, 264.0, 340.5),
        Box("07", 265.2, 339.5, 274.3, 345.5),
        Box("294", 340.1, 339.5, 354.5, 345.5),
        Box(",", 355.2, 338.5, 356.7, 340.5),
        Box("984", 357.9, 339.5, 372.3, 345.5),
        Box(".", 373.4, 339.5, 374.5, 340.5),
        Box("06", 375.7, 339.5, 384.9, 345.5),
        Box("40", 453.0, 339.5, 462.5, 345.5),
        Box("40", 540.4, 339.5, 549.9, 345.5),
        Box(",", 550.7, 338.5, 552.2, 340.5),
        Box("579", 553.6, 339.5, 567.6, 345.5),
        Box(".", 568.9, 339.5, 570.0, 340.5),
        Box("26", 571.2, 339.5, 580.4, 345.5),
        Box("35", 651.3, 339.5, 660.3, 345.5),
        Box(",", 661.2, 338.5, 662.7, 340.5),
        Box("169", 664.4, 339.5, 678.1, 345.5),
        Box(".", 679.4, 339.5, 680.5, 340.5),
        Box("19", 682.1, 339.5, 690.8, 345.5),
        Box("料", 90.3, 334.2, 97.9, 341.7),
        Box("债", 396.5, 334.4, 403.8, 341.7),
        Box("流动负债合", 396.5, 325.0, 436.0, 332.3),
        Box("在产品", 90.3, 320.1, 113.6, 327.7),
        Box("11", 147.8, 320.9, 155.8, 326.8),
        Box("146", 230.1, 320.8, 243.9, 326.8),
        Box(",", 244.7, 319.8, 246.2, 321.8),
        Box("784", 247.6, 320.8, 261.8, 326.8),
        Box(".", 262.9, 320.8, 264.0, 321.8),
        Box("16", 265.6, 320.8, 274.3, 326.8),
        Box("129", 340.6, 320.8, 354.3, 326.8),
        Box(",", 355.2, 319.8, 356.7, 321.8),
        Box("728", 358.1, 320.8, 372.1, 326.8),
        Box(".", 373.4, 320.8, 374.5, 321.8),
        Box("19", 376.1, 320.8, 384.8, 326.8),
        Box("41", 453.0, 320.9, 461.8, 326.8),
        Box("2", 528.0, 320.9, 531.8, 326.8),
        Box(",", 532.9, 319.8, 534.4, 321.8),
        Box("723", 535.8, 320.8, 549.8, 326.8),
        Box(",", 550.7, 319.8, 552.1, 321.8),
        Box("609", 553.4, 320.8, 567.6, 326.8),
        Box(".", 568.9, 320.8, 570.0, 321.8),
        Box("35", 571.3, 320.8, 580.2, 326.8),
        Box("2", 638.5, 320.9, 642.3, 326.8),
        Box(",", 643.4, 319.8, 644.9, 321.8),
        Box("404", 645.8, 320.8, 660.5, 326.8),
        Box(",", 661.2, 319.8, 662.6, 321.8),
        Box("754", 664.0, 320.8, 678.3, 326.8),
        Box(".", 679.4, 320.8, 680.5, 321.8),
        Box("25", 681.7, 320.8, 690.7, 326.8),
        Box("计", 396.6, 315.7, 403.9, 323.0),
        Box("非流动负", 396.6, 306.3, 427.6, 313.7),
        Box("库存商品", 90.3, 301.6, 121.6, 309.2),
        Box("12", 147.8, 302.3, 156.2, 308.2),
        Box("524", 229.8, 302.2, 244.0, 308.2),
        Box(",", 244.7, 301.2, 246.2, 303.2),
        Box("980", 247.4, 302.2, 261.6, 308.2),
        Box(".", 262.9, 302.2, 264.0, 303.2),
        Box("71", 265.3, 302.3, 273.7, 308.2),
        Box("370", 340.2, 302.2, 354.4, 308.2),
        Box(",", 355.2, 301.2, 356.7, 303.2),
        Box("346", 358.0, 302.2, 372.2, 308.2),
        Box(".", 373.4, 302.2, 374.5, 303.2),
        Box("19", 376.1, 302.2, 384.8, 308.2),
        Box("债：", 396.5, 297.1, 408.8, 304.4),
        Box("周转材料", 90.3, 287.5, 121.9, 295.1),
        Box("13", 147.8, 288.2, 156.4, 294.2),
        Box("76", 234.9, 288.2, 243.9, 294.2),
        Box(",", 244.7, 287.2, 246.2, 289.2),
        Box("825", 247.4, 288.2, 261.6, 294.2),
        Box(".", 262.9, 288.2, 264.0, 289.2),
        Box("67", 265.2, 288.2, 274.3, 294.2),
        Box("68", 345.2, 288.2, 354.3, 294.2),
        Box(",", 355.2, 287.2, 356.7, 289.2),
        Box("129", 358.4, 288.2, 372.1, 294.2),
        Box(".", 373.4, 288.2, 374.5, 289.2),
        Box("68", 375.7, 288.2, 384.8, 294.2),
        Box("长期借款", 396.6, 287.6, 428.0, 295.0),
        Box("42", 453.0, 288.3, 462.2, 294.2),
        Box("799", 535.9, 288.2, 549.9, 294.2),
        Box(",", 550.8, 287.2, 552.3, 289.2),
        Box("692", 553.5, 288.2, 567.5, 294.2),
        Box(".", 569.0, 288.2, 570.1, 289.2),
        Box("09", 571.3, 288.2, 580.4, 294.2),
        Box("704", 646.4, 288.2, 660.6, 294.2),
        Box(",", 661.3, 287.2, 662.8, 289.2),
        Box("671", 664.0, 288.2, 677.6, 294.2),
        Box(".", 679.5, 288.2, 680.6, 289.2),
        Box("12", 682.2, 288.3, 690.7, 294.2),
        Box("其他流动资", 90.4, 278.2, 129.8, 285.7),
        Box("14", 147.8, 274.2, 156.6, 280.1),
        Box("65", 234.7, 274.1, 243.8, 280.1),
        Box(",", 244.7, 273.1, 246.2, 275.1),
        Box("289", 247.4, 274.1, 261.6, 280.1),
        Box(".", 262.9, 274.1, 264.0, 275.1),
        Box("59", 265.4, 274.1, 274.3, 280.1),
        Box("58", 345.4, 274.1, 354.3, 280.1),
        Box(",", 355.2, 273.1, 356.7, 275.1),
        Box("950", 357.9, 274.1, 372.1, 280.1),
        Box(".", 373.4, 274.1, 374.5, 275.1),
        Box("71", 375.8, 274.2, 384.2, 280.1),
        Box("长期应付款", 396.6, 273.5, 436.0, 281.0),
        Box("43", 453.0, 274.1, 462.4, 280.1),
        Box("84", 540.7, 274.1, 550.0, 280.1),
        Box(",", 550.7, 273.1, 552.2, 275.1),
        Box("899", 553.4, 274.1, 567.6, 280.1),
        Box(".", 568.9, 274.1, 570.0, 275.1),
        Box("10", 571.6, 274.1, 580.3, 280.1),
        Box("72", 651.4, 274.2, 660.1, 280.1),
        Box(",", 661.2, 273.1, 662.7, 275.1),
        Box("522", 664.1, 274.1, 677.9, 280.1),
        Box(".", 679.4, 274.1, 680.5, 275.1),
        Box("36", 681.8, 274.1, 690.9, 280.1),
        Box("产", 90.3, 268.7, 97.6, 276.3),
        Box("流动资产合", 90.3, 259.3, 129.9, 266.9),
        Box("15", 147.8, 255.3, 156.4, 261.3),
        Box("4", 221.7, 255.4, 226.2, 261.3),
        Box(",", 226.9, 254.3, 228.4, 256.3),
        Box("049", 229.6, 255.3, 243.8, 261.3),
        Box(",", 244.7, 254.3, 246.1, 256.3),
        Box("581", 247.6, 255.3, 261.0, 261.3),
        Box(".", 262.9, 255.3, 264.0, 256.3),
        Box("57", 265.3, 255.3, 274.3, 261.2),
        Box("3", 332.6, 255.3, 336.5, 261.3),
        Box(",", 337.4, 254.3, 338.9, 256.3),
        Box("540", 340.3, 255.3, 354.3, 261.3),
        Box(",", 355.2, 254.3, 356.6, 256.3),
        Box("521", 358.1, 255.3, 371.5, 261.3),
        Box(".", 373.4, 255.3, 374.5, 256.3),
        Box("72", 375.8, 255.4, 384.6, 261.3),
        Box("递延收益", 396.4, 254.7, 427.8, 262.1),
        Box("44", 453.0, 255.4, 462.6, 261.3),
        Box("52", 540.9, 255.3, 549.6, 261.3),
        Box(",", 550.7, 254.3, 552.2, 256.3),
        Box("671", 553.4, 255.3, 567.0, 261.3),
        Box(".", 568.9, 255.3, 570.0, 256.3),
        Box("56", 571.4, 255.3, 580.4, 261.3),
        Box("46", 650.9, 255.3, 660.4, 261.3),
        Box(",", 661.2, 254.3, 662.7, 256.3),
        Box("213", 663.9, 255.3, 678.1, 261.3),
        Box(".", 679.4, 255.3, 680.5, 256.3),
        Box("06", 681.7, 255.3, 690.9, 261.3),
        Box("计", 90.4, 250.0, 97.8, 257.5),
        Box("非流动资", 90.3, 240.5, 121.8, 248.1),
        Box("其他非流动", 396.6, 240.6, 435.8, 248.0),
        Box("45", 453.0, 236.5, 462.4, 242.5),
        Box("25", 540.7, 236.5, 549.8, 242.5),
        Box(",", 550.7, 235.5, 552.2, 237.5),
        Box("661", 553.4, 236.5, 567.0, 242.5),
        Box(".", 568.9, 236.5, 570.0, 237.5),
        Box("62", 571.2, 236.5, 580.1, 242.5),
        Box("21", 651.2, 236.6, 659.7, 242.5),
        Box(",", 661.2, 235.5, 662.7, 237.5),
        Box("918", 663.9, 236.5, 678.1, 242.5),
        Box(".", 679.4, 236.5, 680.5, 237.5),
        Box("76", 681.8, 236.5, 690.9, 242.5),
        Box("产：", 90.3, 231.1, 102.9, 238.7),
        Box("负债", 396.6, 231.4, 411.8, 238.7),
        Box("长期债券投", 90.5, 221.8, 129.9, 229.3),
        Box("非流动负债", 396.6, 221.8, 435.8, 229.2),
        Box("16", 147.8, 217.7, 156.5, 223.7),
        Box("90", 234.7, 217.7, 243.9, 223.7),
        Box(",", 244.7, 216.7, 246.2, 218.7),
        Box("621", 247.4, 217.7, 261.0, 223.7),
        Box(".", 262.9, 217.7, 264.0, 218.7),
        Box("67", 265.2, 217.7, 274.3, 223.7),
        Box("80", 345.2, 217.7, 354.4, 223.7),
        Box(",", 355.2, 216.7, 356.7, 218.7),
        Box("321", 358.0, 217.7, 371.5, 223.7),
        Box(".", 373.4, 217.7, 374.5, 218.7),
        Box("06", 375.7, 217.7, 384.9, 223.7),
        Box("46", 453.0, 217.7, 462.5, 223.7),
        Box("962", 535.7, 217.7, 549.7, 223.7),
        Box(",", 550.8, 216.7, 552.3, 218.7),
        Box("924", 553.5, 217.7, 567.9, 223.7),
        Box(".", 569.0, 217.7, 570.1, 218.7),
        Box("37", 571.4, 217.7, 580.4, 223.7),
        Box("845", 646.2, 217.7, 660.4, 223.7),
        Box(",", 661.3, 216.7, 662.8, 218.7),
        Box("325", 664.1, 217.7, 678.1, 223.7),
        Box(".", 679.5, 217.7, 680.6, 218.7),
        Box("30", 681.9, 217.7, 690.9, 223.7),
        Box("资", 90.4, 212.4, 97.8, 219.8),
        Box("合计", 396.5, 212.6, 411.9, 219.9),
        Box("长期股权投", 90.5, 202.9, 129.9, 210.5),
        Box("17", 147.8, 199.0, 156.4, 204.9),
        Box("344", 229.7, 198.9, 244.0, 204.9),
        Box(",", 244.7, 197.9, 246.2, 199.9),
        Box("461", 247.1, 198.9, 261.0, 204.9),
        Box(".", 262.9, 198.9, 264.0, 199.9),
        Box("44", 264.9, 199.0, 274.5, 204.9),
        Box("307", 340.2, 198.9, 354.3, 204.9),
        Box(",", 355.2, 197.9, 356.7, 199.9),
        Box("820", 357.9, 198.9, 372.1, 204.9),
        Box(".", 373.4, 198.9, 374.5, 199.9),
        Box("30", 375.8, 198.9, 384.8, 204.9),
        Box("负债合计", 396.6, 198.4, 427.9, 205.7),
        Box("47", 453.0, 199.0, 462.4, 204.9),
        Box("3", 528.1, 198.9, 532.0, 204.9),
        Box(",", 532.9, 197.9, 534.4, 199.9),
        Box("686", 535.6, 198.9, 549.9, 204.9),
        Box(",", 550.7, 197.9, 552.1, 199.9),
        Box("533", 553.6, 198.9, 567.6, 204.9),
        Box(".", 568.9, 198.9, 570.0, 199.9),
        Box("72", 571.3, 199.0, 580.1, 204.9),
        Box("3", 638.6, 198.9, 642.5, 204.9),
        Box(",", 643.4, 197.9, 644.9, 199.9),
        Box("250", 646.1, 198.9, 660.3, 204.9),
        Box(",", 661.2, 197.9, 662.6, 199.9),
        Box("079", 663.9, 198.9, 678.1, 204.9),
        Box(".", 679.4, 198.9, 680.5, 199.9),
        Box("55", 681.8, 198.9, 690.7, 204.8),
        Box("资", 90.4, 193.6, 97.8, 201.0),
        Box("所有者权益", 396.4, 184.3, 435.8, 191.7),
        Box("固定资产原", 90.7, 179.6, 129.8, 187.3),
        Box("18", 147.8, 175.6, 156.4, 181.6),
        Box("3", 222.1, 175.6, 226.0, 181.6),
        Box(",", 226.9, 174.6, 228.4, 176.6),
        Box("732", 229.8, 175.6, 243.6, 181.6),
        Box(",", 244.7, 174.6, 246.1, 176.6),
        Box("290", 247.4, 175.6, 261.6, 181.6),
        Box(".", 262.9, 175.6, 264.0, 176.6),
        Box("30", 265.3, 175.6, 274.3, 181.6),
        Box("3", 332.6, 175.6, 336.5, 181.6),
        Box(",", 337.4, 174.6, 338.9, 176.6),
        Box("358", 340.2, 175.6, 354.3, 181.6),
        Box(",", 355.2, 174.6, 356.6, 176.6),
        Box("158", 358.4, 175.6, 372.1, 181.6),
        Box(".", 373.4, 175.6, 374.5, 176.6),
        Box("50", 375.8, 175.6, 384.8, 181.6),
        Box("（", 401.8, 174.9, 403.8, 182.5),
        Box("或股东权", 404.7, 175.0, 435.9, 182.5),
        Box("价", 90.3, 170.2, 97.9, 177.8),
        Box("益", 396.6, 166.0, 403.8, 173.1),
        Box("）", 404.6, 165.6, 406.6, 173.2),
        Box("：", 415.6, 166.8, 416.8, 172.0),
        Box("减：累计折", 90.3, 156.3, 129.8, 163.8),
        Box("实收资本", 396.8, 156.3, 427.9, 163.8),
        Box("19", 147.8, 152.2, 156.4, 158.2),
        Box("1", 222.5, 152.3, 225.5, 158.2),
        Box(",", 226.9, 151.2, 228.4, 153.2),
        Box("155", 230.1, 152.2, 243.8, 158.2),
        Box(",", 244.7, 151.2, 246.1, 153.2),
        Box("474", 247.1, 152.3, 261.8, 158.2),
        Box(".", 262.9, 152.2, 264.0, 153.2),
        Box("24", 265.2, 152.3, 274.4, 158.2),
        Box("1", 333.0, 152.3, 336.0, 158.2),
        Box(",", 337.4, 151.2, 338.9, 153.2),
        Box("042", 340.1, 152.2, 354.1, 158.2),
        Box(",", 355.2, 151.2, 356.6, 153.2),
        Box("015", 357.9, 152.2, 372.0, 158.2),
        Box(".", 373.4, 152.2, 374.5, 153.2),
        Box("66", 375.7, 152.2, 384.8, 158.2),
        Box("48", 453.0, 152.2, 462.4, 158.2),
        Box("1", 528.5, 152.3, 531.5, 158.2),
        Box(",", 532.9, 151.2, 534.4, 153.2),
        Box("244", 535.6, 152.3, 550.0, 158.2),
        Box(",", 550.7, 151.2, 552.1, 153.2),
        Box("328", 553.5, 152.2, 567.6, 158.2),
        Box(".", 568.9, 152.2, 570.0, 153.2),
        Box("16", 571.6, 152.2, 580.3, 158.2),
        Box("1", 639.0, 152.3, 642.0, 158.2),
        Box(",", 643.4, 151.2, 644.9, 153.2),
        Box("119", 646.6, 152.2, 660.3, 158.2),
        Box(",", 661.2, 151.2, 662.6, 153.2),
        Box("137", 664.4, 152.2, 678.1, 158.2),
        Box(".", 679.4, 152.2, 680.5, 153.2),
        Box("69", 681.7, 152.2, 690.8, 158.2),
        Box("旧", 90.8, 146.9, 97.4, 154.1),
        Box("（", 401.8, 146.9, 403.8, 154.5),
        Box("或股本", 404.7, 147.1, 427.9, 154.4),
        Box("）", 428.6, 146.9, 430.6, 154.5),
        Box("固定资产账", 90.7, 137.4, 129.9, 145.1),
        Box("20", 147.3, 133.4, 156.5, 139.4),
        Box("2", 222.0, 133.5, 225.8, 139.4),
        Box(",", 226.9, 132.4, 228.4, 134.4),
        Box("576", 229.8, 133.4, 243.9, 139.4),
        Box(",", 244.7, 132.4, 246.1, 134.4),
        Box("816", 247.4, 133.4, 261.7, 139.4),
        Box(".", 262.9, 133.4, 264.0, 134.4),
        Box("06", 265.2, 133.4, 274.3, 139.4),
        Box("2", 332.5, 133.5, 336.3, 139.4),
        Box(",", 337.4, 132.4, 338.9, 134.4),
        Box("316", 340.2, 133.4, 354.4, 139.4),
        Box(",", 355.2, 132.4, 356.6, 134.4),
        Box("142", 358.4, 133.5, 371.9, 139.4),
        Box(".", 373.4, 133.4, 374.5, 134.4),
        Box("84", 375.7, 133.4, 384.9, 139.4),
        Box("资本公积", 396.6, 132.8, 427.9, 140.2),
        Box("49", 453.0, 133.4, 462.4, 139.4),
        Box("406", 535.4, 133.4, 550.0, 139.4),
        Box(",", 550.8, 132.4, 552.3, 134.4),
        Box("644", 553.5, 133.4, 567.9, 139.4),
        Box(".", 569.0, 133.4, 570.1, 134.4),
        Box("26", 571.3, 133.4, 580.5, 139.4),
        Box("366", 646.3, 133.4, 660.5, 139.4),
        Box(",", 661.3, 132.4, 662.8, 134.4),
        Box("230", 664.0, 133.4, 678.2, 139.4),
        Box(".", 679.5, 133.4, 680.6, 134.4),
        Box("10", 682.2, 133.4, 690.9, 139.4),
        Box("面价值", 90.5, 128.0, 113.8, 135.6),
        Box("在建工程", 90.3, 118.7, 121.8, 126.2),
        Box("21", 147.3, 119.4, 155.8, 125.3),
        Box("271", 229.6, 119.4, 243.2, 125.3),
        Box(",", 244.7, 118.3, 246.2, 120.3),
        Box("236", 247.4, 119.3, 261.7, 125.3),
        Box(".", 262.9, 119.3, 264.0, 120.3),
        Box("11", 265.6, 119.4, 273.7, 125.3),
        Box("239", 340.1, 119.3, 354.3, 125.3),
        Box(",", 355.2, 118.3, 356.7, 120.3),
        Box("174", 358.4, 119.4, 372.3, 125.3),
        Box(".", 373.4, 119.3, 374.5, 120.3),
        Box("10", 376.1, 119.3, 384.8, 125.3),
        Box("盈余公积", 396.5, 118.8, 427.9, 126.2),
        Box("50", 453.5, 119.3, 462.5, 125.3),
        Box("257", 535.7, 119.3, 549.9, 125.3),
        Box(",", 550.8, 118.3, 552.3, 120.3),
        Box("622", 553.5, 119.3, 567.5, 125.3),
        Box(".", 569.0, 119.3, 570.1, 120.3),
        Box("82", 571.3, 119.3, 580.2, 125.3),
        Box("226", 646.2, 119.3, 660.5, 125.3),
        Box(",", 661.3, 118.3, 662.8, 120.3),
        Box("085", 664.0, 119.3, 678.1, 125.3),
        Box(".", 679.5, 119.3, 680.6, 120.3),
        Box("51", 681.9, 119.3, 690.3, 125.3),
        Box("工程物资", 90.5, 109.3, 121.8, 116.8),
        Box("22", 147.3, 110.0, 156.2, 115.9),
        Box("36", 234.8, 109.9, 243.9, 115.9),
        Box(",", 244.7, 108.9, 246.2, 110.9),
        Box("454", 247.1, 109.9, 261.8, 115.9),
        Box(".", 262.9, 109.9, 264.0, 110.9),
        Box("91", 265.2, 109.9, 273.7, 115.9),
        Box("31", 345.3, 109.9, 353.7, 115.9),
        Box(",", 355.2, 108.9, 356.7, 110.9),
        Box("382", 358.0, 109.9, 371.9, 115.9),
        Box(".", 373.4, 109.9, 374.5, 110.9),
        Box("91", 375.7, 109.9, 384.2, 115.9),
        Box("未分配利润", 396.5, 109.3, 435.6, 116.7),
        Box("51", 453.5, 109.9, 461.8, 115.9),
        Box("2", 528.0, 110.0, 531.8, 115.9),
        Box(",", 532.9, 108.9, 534.4, 110.9),
        Box("428", 535.3, 109.9, 549.8, 115.9),
        Box(",", 550.7, 108.9, 552.1, 110.9),
        Box("487", 553.1, 109.9, 567.6, 115.9),
        Box(".", 568.9, 109.9, 570.0, 110.9),
        Box("54", 571.3, 109.9, 580.4, 115.9),
        Box("2", 638.5, 110.0, 642.3, 115.9),
        Box(",", 643.4, 108.9, 644.9, 110.9),
        Box("136", 646.6, 109.9, 660.4, 115.9),
        Box(",", 661.2, 108.9, 662.6, 110.9),
        Box("166", 664.4, 109.9, 678.2, 115.9),
        Box(".", 679.4, 109.9, 680.5, 110.9),
        Box("99", 681.7, 109.9, 690.8, 115.9),
        Box("所有者权益", 396.4, 100.0, 435.8, 107.4),
        Box("固定资产清", 90.7, 95.3, 129.8, 103.0),
        Box("23", 147.3, 91.3, 156.4, 97.3),
        Box("17", 235.2, 91.4, 243.8, 97.3),
        Box(",", 244.7, 90.3, 246.2, 92.3),
        Box("604", 247.4, 91.3, 261.8, 97.3),
        Box(".", 262.9, 91.3, 264.0, 92.3),
        Box("45", 264.9, 91.3, 274.2, 97.3),
        Box("15", 345.7, 91.3, 354.3, 97.3),
        Box(",", 355.2, 90.3, 356.7, 92.3),
        Box("039", 357.9, 91.3, 372.1, 97.3),
        Box(".", 373.4, 91.3, 374.5, 92.3),
        Box("78", 375.8, 91.3, 384.8, 97.3),
        Box("（", 401.8, 90.6, 403.8, 98.2),
        Box("或股东权", 404.7, 90.7, 435.9, 98.2),
        Box("52", 453.5, 91.3, 462.2, 97.3),
        Box("4", 527.7, 91.4, 532.2, 97.3),
        Box(",", 532.9, 90.3, 534.4, 92.3),
        Box("337", 535.7, 91.3, 549.8, 97.3),
        Box(",", 550.7, 90.3, 552.1, 92.3),
        Box("082", 553.4, 91.3, 567.4, 97.3),
        Box(".", 568.9, 91.3, 570.0, 92.3),
        Box("78", 571.3, 91.3, 580.3, 97.3),
        Box("3", 638.6, 91.3, 642.5, 97.3),
        Box(",", 643.4, 90.3, 644.9, 92.3),
        Box("847", 646.1, 91.3, 660.3, 97.3),
        Box(",", 661.2, 90.3, 662.6, 92.3),
        Box("620", 663.9, 91.3, 678.1, 97.3),
        Box(".", 679.4, 91.3, 680.5, 92.3),
        Box("29", 681.7, 91.3, 690.8, 97.3),
        Box("理", 90.3, 86.2, 97.9, 93.2),
        Box("益", 396.6, 81.7, 403.8, 88.8),
        Box("）", 404.6, 81.3, 406.6, 88.9),
        Box("合计", 412.5, 81.5, 427.9, 88.8)};
}

// A Word table's balance sheet with fixed rows, its line numbers set left
// in their cells, far from their heading (行次): the page before its last
// line, and that line alone atop the next page.
QList<TextBox> ExactRowsClaims()
{
    return {
        Box("资产负债表", 356.6, 523.3, 435.7, 538.6),
        Box("项目", 153.4, 477.8, 167.9, 484.8),
        Box("行次", 306.4, 477.7, 321.9, 485.1),
        Box("期末余额", 451.5, 477.7, 483.0, 485.2),
        Box("年初余额", 604.6, 477.7, 636.0, 485.2),
        Box("非流动负债合计", 90.5, 258.9, 145.8, 266.3),
        Box("46", 243.3, 259.5, 252.8, 265.5),
        Box("962", 493.1, 259.5, 507.1, 265.5),
        Box(",", 508.2, 258.5, 509.7, 260.5),
        Box("924", 510.9, 259.5, 525.3, 265.5),
        Box(".", 526.4, 259.5, 527.5, 260.5),
        Box("37", 528.8, 259.5, 537.8, 265.5),
        Box("845", 646.1, 259.5, 660.3, 265.5),
        Box(",", 661.2, 258.5, 662.7, 260.5),
        Box("325", 664.0, 259.5, 678.0, 265.5),
        Box(".", 679.4, 259.5, 680.5, 260.5),
        Box("30", 681.8, 259.5, 690.8, 265.5),
        Box("负债合计", 90.5, 236.3, 121.8, 243.6),
        Box("47", 243.3, 236.9, 252.7, 242.8),
        Box("3", 485.5, 236.8, 489.4, 242.8),
        Box(",", 490.3, 235.8, 491.8, 237.8),
        Box("686", 493.0, 236.8, 507.3, 242.8),
        Box(",", 508.1, 235.8, 509.5, 237.8),
        Box("533", 511.0, 236.8, 525.0, 242.8),
        Box(".", 526.3, 236.8, 527.4, 237.8),
        Box("72", 528.7, 236.9, 537.5, 242.8),
        Box("3", 638.5, 236.8, 642.4, 242.8),
        Box(",", 643.3, 235.8, 644.8, 237.8),
        Box("250", 646.0, 236.8, 660.2, 242.8),
        Box(",", 661.1, 235.8, 662.5, 237.8),
        Box("079", 663.8, 236.8, 678.0, 242.8),
        Box(".", 679.3, 236.8, 680.4, 237.8),
        Box("55", 681.7, 236.8, 690.6, 242.7),
        Box("所有者权益", 90.3, 213.5, 129.7, 220.9),
        Box("（", 135.7, 213.4, 137.7, 221.0),
        Box("或股东权益", 138.6, 213.5, 177.7, 221.0),
        Box("）", 178.5, 213.4, 180.5, 221.0),
        Box("：", 189.5, 214.6, 190.7, 219.8),
        Box("实收资本", 90.7, 190.8, 121.8, 198.3),
        Box("（", 127.7, 190.7, 129.7, 198.3),
        Box("或股本", 130.6, 190.9, 153.8, 198.2),
        Box("）", 154.5, 190.7, 156.5, 198.3),
        Box("48", 243.3, 191.4, 252.7, 197.4),
        Box("1", 485.9, 191.5, 488.9, 197.4),
        Box(",", 490.3, 190.4, 491.8, 192.4),
        Box("244", 493.0, 191.5, 507.4, 197.4),
        Box(",", 508.1, 190.4, 509.5, 192.4),
        Box("328", 510.9, 191.4, 525.0, 197.4),
        Box(".", 526.3, 191.4, 527.4, 192.4),
        Box("16", 529.0, 191.4, 537.7, 197.4),
        Box("1", 638.9, 191.5, 641.9, 197.4),
        Box(",", 643.3, 190.4, 644.8, 192.4),
        Box("119", 646.5, 191.4, 660.2, 197.4),
        Box(",", 661.1, 190.4, 662.5, 192.4),
        Box("137", 664.3, 191.4, 678.0, 197.4),
        Box(".", 679.3, 191.4, 680.4, 192.4),
        Box("69", 681.6, 191.4, 690.7, 197.4),
        Box("资本公积", 90.5, 168.1, 121.8, 175.5),
        Box("49", 243.3, 168.7, 252.7, 174.7),
        Box("406", 492.8, 168.7, 507.4, 174.7),
        Box(",", 508.2, 167.7, 509.7, 169.7),
        Box("644", 510.9, 168.7, 525.3, 174.7),
        Box(".", 526.4, 168.7, 527.5, 169.7),
        Box("26", 528.7, 168.7, 537.9, 174.7),
        Box("366", 646.2, 168.7, 660.4, 174.7),
        Box(",", 661.2, 167.7, 662.7, 169.7),
        Box("230", 663.9, 168.7, 678.1, 174.7),
        Box(".", 679.4, 168.7, 680.5, 169.7),
        Box("10", 682.1, 168.7, 690.8, 174.7),
        Box("盈余公积", 90.4, 145.5, 121.8, 152.9),
        Box("50", 243.8, 146.0, 252.8, 152.0),
        Box("257", 493.1, 146.0, 507.3, 152.0),
        Box(",", 508.2, 145.0, 509.7, 147.0),
        Box("622", 510.9, 146.0, 524.9, 152.0),
        Box(".", 526.4, 146.0, 527.5, 147.0),
        Box("82", 528.7, 146.0, 537.6, 152.0),
        Box("226", 646.1, 146.0, 660.4, 152.0),
        Box(",", 661.2, 145.0, 662.7, 147.0),
        Box("085", 663.9, 146.0, 678.0, 152.0),
        Box(".", 679.4, 146.0, 680.5, 147.0),
        Box("51", 681.8, 146.0, 690.2, 152.0),
        Box("未分配利润", 90.4, 122.7, 129.5, 130.1),
        Box("51", 243.8, 123.3, 252.1, 129.3),
        Box("2", 485.4, 123.4, 489.2, 129.3),
        Box(",", 490.3, 122.3, 491.8, 124.3),
        Box("428", 492.7, 123.3, 507.2, 129.3),
        Box(",", 508.1, 122.3, 509.5, 124.3),
        Box("487", 510.5, 123.3, 525.0, 129.3),
        Box(".", 526.3, 123.3, 527.4, 124.3),
        Box("54", 528.7, 123.3, 537.8, 129.3),
        Box("2", 638.4, 123.4, 642.2, 129.3),
        Box(",", 643.3, 122.3, 644.8, 124.3),
        Box("136", 646.5, 123.3, 660.3, 129.3),
        Box(",", 661.1, 122.3, 662.5, 124.3),
        Box("166", 664.3, 123.3, 678.1, 129.3),
        Box(".", 679.3, 123.3, 680.4, 124.3),
        Box("99", 681.6, 123.3, 690.7, 129.3),
        Box("所有者权益", 90.3, 100.0, 129.7, 107.4),
        Box("（", 135.7, 99.9, 137.7, 107.5),
        Box("或股东权益", 138.6, 100.0, 177.7, 107.5),
        Box("）", 178.5, 99.9, 180.5, 107.5),
        Box("合计", 186.4, 100.1, 201.8, 107.4),
        Box("52", 243.8, 100.6, 252.5, 106.6),
        Box("4", 485.1, 100.7, 489.6, 106.6),
        Box(",", 490.3, 99.6, 491.8, 101.6),
        Box("337", 493.1, 100.6, 507.2, 106.6),
        Box(",", 508.1, 99.6, 509.5, 101.6),
        Box("082", 510.8, 100.6, 524.8, 106.6),
        Box(".", 526.3, 100.6, 527.4, 101.6),
        Box("78", 528.7, 100.6, 537.7, 106.6),
        Box("3", 638.5, 100.6, 642.4, 106.6),
        Box(",", 643.3, 99.6, 644.8, 101.6),
        Box("847", 646.0, 100.6, 660.2, 106.6),
        Box(",", 661.1, 99.6, 662.5, 101.6),
        Box("620", 663.8, 100.6, 678.0, 106.6),
        Box(".", 679.3, 100.6, 680.4, 101.6),
        Box("29", 681.6, 100.6, 690.7, 106.6)};
}

QList<TextBox> ExactRowsGrandTotal()
{
    return {
        Box("负债和所有者权益", 90.5, 531.3, 153.7, 538.7),
        Box("（", 159.7, 531.2, 161.7, 538.8),
        Box("或股东权益", 162.6, 531.3, 201.7, 538.8),
        Box("）", 202.5, 531.2, 204.5, 538.8),
        Box("总计", 210.4, 531.4, 225.8, 538.7),
        Box("53", 243.8, 531.9, 252.7, 537.9),
        Box("8", 485.4, 531.9, 489.5, 537.9),
        Box(",", 490.3, 530.9, 491.8, 532.9),
        Box("023", 493.0, 531.9, 507.2, 537.9),
        Box(",", 508.1, 530.9, 509.5, 532.9),
        Box("616", 510.8, 531.9, 525.1, 537.9),
        Box(".", 526.3, 531.9, 527.4, 532.9),
        Box("50", 528.7, 531.9, 537.7, 537.9),
        Box("7", 638.6, 532.0, 642.4, 537.8),
        Box(",", 643.3, 530.9, 644.8, 532.9),
        Box("097", 646.0, 531.9, 660.2, 537.9),
        Box(",", 661.1, 530.9, 662.5, 532.9),
        Box("699", 663.8, 531.9, 678.0, 537.9),
        Box(".", 679.3, 531.9, 680.4, 532.9),
        Box("84", 681.6, 531.9, 690.8, 537.9)};
}

}   // namespace

void StatementPageLayoutTest::TwoSidedWordTablesWrapped_data()
{
    QTest::addColumn<QList<TextBox>>("page");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("side");        // 0 the assets', 1 the claims'
    QTest::addColumn<double>("amount");   // its 期末余额; 0 for a heading
    QTest::newRow("centred heading, the claims' first line") << ClaimsHeadingCentred() << "短期借款" << 1 << 657484.74;
    QTest::newRow("centred heading, the claims' group") << ClaimsHeadingCentred() << "流动负债：" << 1 << 0.0;
    QTest::newRow("centred heading, the assets' line") << ClaimsHeadingCentred() << "货币资金" << 0 << 873923.23;
    QTest::newRow("centred heading, the claims' last line") << ClaimsHeadingCentred() << "应付账款" << 1 << 1098194.99;
    QTest::newRow("wrapped sides, the assets' total") << TwoSidedHeadingsWrapped() << "流动资产合计" << 0 << 80033409.44;
    QTest::newRow("wrapped sides, the claims' total") << TwoSidedHeadingsWrapped() << "流动负债合计" << 1 << 71233465.69;
    QTest::newRow("wrapped sides, the assets' heading") << TwoSidedHeadingsWrapped() << "非流动资产：" << 0 << 0.0;
    QTest::newRow("wrapped sides, the claims' heading") << TwoSidedHeadingsWrapped() << "非流动负债：" << 1 << 0.0;
    QTest::newRow("wrapped sides, the claims' name under") << TwoSidedHeadingsWrapped() << "长期借款" << 1 << 20665352.53;
    // The claims' total ends whole: the equity's heading under it, its middle
    // line on the assets' row, is no rest of it.
    QTest::newRow("centred equity heading, the claims' total over it")
        << TwoSidedEquityHeadingCentred() << "负债合计" << 1 << 3686533.72;
    QTest::newRow("centred equity heading, the heading")
        << TwoSidedEquityHeadingCentred() << "所有者权益（或股东权益）：" << 1 << 0.0;
    QTest::newRow("centred equity heading, the assets' line beside it")
        << TwoSidedEquityHeadingCentred() << "固定资产原价" << 0 << 3732290.30;
    QTest::newRow("centred equity heading, the claims' line under it")
        << TwoSidedEquityHeadingCentred() << "实收资本（或股本）" << 1 << 1244328.16;
}

// A two-sided balance sheet's sides keep their own names and amounts where
// its narrow cells wrap the claims' heading or a group's heading.
void StatementPageLayoutTest::TwoSidedWordTablesWrapped()
{
    QFETCH(QList<TextBox>, page);
    QFETCH(QString, name);
    QFETCH(int, side);
    QFETCH(double, amount);
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int heading = RowOf(sheet, QStringLiteral("资产"));
    QVERIFY(heading >= 0);
    QList<int> closing;
    int claims = -1;
    for (int c = 0; c <= sheet.LastColumn(); ++c) {
        if (sheet.CellText(heading, c) == QStringLiteral("期末余额"))
            closing << c;
        if (sheet.CellText(heading, c) == QStringLiteral("负债和所有者权益（或股东权益）"))
            claims = c;
    }
    QCOMPARE(closing.size(), 2);
    QVERIFY(claims > closing.first() && claims < closing.last());
    const int row = RowOf(sheet, name);
    QVERIFY2(row >= 0, qPrintable(name));
    // The name stands in its side's label column.
    QCOMPARE(sheet.CellText(row, side == 0 ? 0 : claims), name);
    if (amount == 0.0) {
        QVERIFY(sheet.CellText(row, closing.at(side)).isEmpty());
        return;
    }
    QCOMPARE(sheet.CellNumber(row, closing.at(side)), amount);
}

void StatementPageLayoutTest::WordTablesNamesEndingWhole_data()
{
    QTest::addColumn<QList<TextBox>>("page");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("amount");   // its 期末余额
    // A group's heading wrapped over two lines (非流动资 over 产：) is no
    // line of the name wrapped under it.
    QTest::newRow("at the foot, the name under a wrapped heading") << SmallFormAtTheFoot() << "长期债券投资" << 90621.67;
    QTest::newRow("at the foot, the heading's group total above") << SmallFormAtTheFoot() << "流动资产合计" << 4049581.57;
    QTest::newRow("at the foot, the name after") << SmallFormAtTheFoot() << "长期股权投资" << 344461.44;
    // A remark whole on its line ((或股本)) ends its name: the next cell's
    // first line begins another.
    QTest::newRow("centred, the name under a remark's line") << EquityCentred() << "其他权益工具" << 3761502.79;
    QTest::newRow("centred, the name the remark ends") << EquityCentred() << "实收资本（或股本）" << 23004473.05;
    QTest::newRow("centred, the name after") << EquityCentred() << "其中：优先股" << 1462531.42;
    // A remark's rest over the amounts ends its name: the next cell's first
    // line (资产减值损失) is no last line of it, though the remark dropped
    // from the three leaves a form's name.
    QTest::newRow("at the foot, a remark wrapped over its amounts")
        << IncomeAtTheFoot() << "信用减值损失（损失以“－”号填列）" << -48200.0;
    QTest::newRow("at the foot, the name under a remark's rest")
        << IncomeAtTheFoot() << "资产减值损失（损失以“－”号填列）" << 0.0;
    QTest::newRow("at the foot, the total under them")
        << IncomeAtTheFoot() << "二、营业利润（亏损以“－”号填列）" << 1253100.0;
    // A line beginning a line of its own (七、) under a name's last line is
    // no third line of it, though as near.
    QTest::newRow("at the top, the total over a numbered heading")
        << IncomeAtTheTop() << "六、综合收益总额" << 13413987.86;
    QTest::newRow("at the top, the numbered heading under a total") << IncomeAtTheTop() << "七、每股收益：" << 0.0;
    QTest::newRow("at the top, the line under the heading") << IncomeAtTheTop() << "（一）基本每股收益" << 0.42;
    // A line ending short of its cell goes on where the next begins with a
    // glyph and a comma no line begins with.
    QTest::newRow("centred, a name broken short over four lines")
        << SmallIncomeCentred() << "城镇土地使用税、房产税、车船税、印花税" << 31137.78;
    QTest::newRow("centred, the next name broken short")
        << SmallIncomeCentred() << "教育费附加、矿产资源补偿费、排污费" << 28178.41;
    QTest::newRow("centred, the name after them") << SmallIncomeCentred() << "销售费用" << 547761.86;
    // A name's last line (动) over a line beginning a line of its own
    // (（二）…) is no first line of that.
    QTest::newRow("centred narrow, the numbered name under a name's last line")
        << IncomeCentredNarrow() << "（二）将重分类进损益的其他综合收益" << 227829.97;
    // A name ending whole (所有者权益（或股东权益）合计) takes no first line of
    // the grand total under it.
    QTest::newRow("centred, the equity's total") << SmallEquityTotalsCentred() << "所有者权益（或股东权益）合计" << 4337082.78;
    QTest::newRow("centred, the grand total under it")
        << SmallEquityTotalsCentred() << "负债和所有者权益（或股东权益）总计" << 8023616.50;
}

// A Word table's cells, their names wrapped in a narrow column, each keep
// their own lines where a name ends whole.
void StatementPageLayoutTest::WordTablesNamesEndingWhole()
{
    QFETCH(QList<TextBox>, page);
    QFETCH(QString, name);
    QFETCH(double, amount);
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int heading = RowOf(sheet, QStringLiteral("项目"));
    int closing = -1;
    for (int c = 0; c < sheet.LastColumn(); ++c) {
        if (sheet.CellText(heading, c) == QStringLiteral("期末余额") || sheet.CellText(heading, c) == QStringLiteral("本期金额"))
            closing = c;
    }
    QVERIFY(heading >= 0 && closing >= 0);
    const int row = RowOf(sheet, name);
    QVERIFY2(row >= 0, qPrintable(name));
    QCOMPARE(sheet.CellNumber(row, closing), amount);
}

void StatementPageLayoutTest::GroupNamesUnderALineOfAmounts_data()
{
    QTest::addColumn<QStringList>("above");  // the line over the total, its pieces as printed
    QTest::addColumn<QStringList>("total");  // the total's pieces, its reference's figures apart
    QTest::addColumn<QString>("group");      // the group's name on the next row
    const QStringList payables = {QStringLiteral("应付账款(五、"), QStringLiteral("4)")};
    const QStringList wider = {QStringLiteral("一年内到期的非流动负债(五、"), QStringLiteral("12)")};
    QTest::newRow("a reference's figures apart")
        << payables << QStringList{QStringLiteral("流动负债合计(五、"), QStringLiteral("14)")} << QStringLiteral("非流动负债：");
    QTest::newRow("full-width brackets")
        << payables << QStringList{QStringLiteral("流动负债合计（五、"), QStringLiteral("14）")} << QStringLiteral("非流动负债：");
    QTest::newRow("a colon of the letters")
        << payables << QStringList{QStringLiteral("负债合计(五、"), QStringLiteral("20)")} << QStringLiteral("所有者权益:");
    // The total short of the widest name, its group's name without a colon.
    QTest::newRow("a group named without a colon")
        << wider << QStringList{QStringLiteral("流动负债合计(五、"), QStringLiteral("14)")} << QStringLiteral("非流动负债");
}

// A note's reference after each name, its figures drawn apart, leaves its
// bracket open on the name's text; the group's name on the row below, at
// the rows' pitch, begins a part of the statement and is no rest of it.
void StatementPageLayoutTest::GroupNamesUnderALineOfAmounts()
{
    QFETCH(QStringList, above);
    QFETCH(QStringList, total);
    QFETCH(QString, group);
    constexpr double kPitch = 12.0;
    constexpr double kGlyph = 8.0;
    QList<TextBox> page = {Box("项目", 20, 700, 40, 708), Box("期末余额", 170, 700, 210, 708), Box("年初余额", 250, 700, 290, 708)};
    double y = 700;
    const auto line = [&](const QStringList &pieces, bool amounts) {
        y -= kPitch;
        double left = 20;
        for (const QString &piece : pieces) {
            page << Box(piece, left, y, left + kGlyph * piece.size(), y + kGlyph);
            left += kGlyph * piece.size();
        }
        if (amounts)
            page << Box("1,500.00", 170, y, 210, y + kGlyph) << Box("1,200.00", 250, y, 290, y + kGlyph);
    };
    line({QStringLiteral("流动负债：")}, false);
    line({QStringLiteral("短期借款(五、"), QStringLiteral("2)")}, true);
    line(above, true);
    line(total, true);
    line({group}, false);
    line({QStringLiteral("长期借款(五、"), QStringLiteral("16)")}, true);
    line({QStringLiteral("实收资本(五、"), QStringLiteral("23)")}, true);
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int row = RowOf(sheet, group);
    QVERIFY2(row >= 0, qPrintable(group));
    QCOMPARE(sheet.CellText(row, 1), QString());
    const int totalRow = RowOf(sheet, total.join(QString()));
    QVERIFY2(totalRow >= 0 && totalRow < row, qPrintable(total.join(QString())));
    QCOMPARE(sheet.CellNumber(totalRow, 1), 1500.0);
}

void StatementPageLayoutTest::CompanyNamesWrappedInTheirCells_data()
{
    QTest::addColumn<QList<TextBox>>("headings");  // over and on the heading row (项目 at 700–710)
    const QString a = QStringLiteral("华东精工机械股份有限公司");
    const QString b = QStringLiteral("苏州华精精密部件有限公司");
    const QList<double> xs = {190, 270, 350, 430};
    // An office suite's narrow cells, the name joined to each heading and
    // centred over three lines round the heading row.
    QList<TextBox> suite;
    for (int c = 0; c < 4; ++c) {
        const QString whole = (c < 2 ? a : b) + (c % 2 == 0 ? QStringLiteral("期末余额") : QStringLiteral("上年年末余额"));
        suite << CellLines({whole.left(7), whole.mid(7, 7), whole.mid(14)}, xs.at(c), 726, 16);
    }
    QTest::newRow("joined, centred round the heading row") << suite;
    // Another program's cells: from the heading row down.
    QList<TextBox> drawn;
    for (int c = 0; c < 4; ++c) {
        const QString whole = (c < 2 ? a : b) + (c % 2 == 0 ? QStringLiteral("期末余额") : QStringLiteral("上年年末余额"));
        drawn << CellLines({whole.left(11), whole.mid(11)}, xs.at(c), 710, 12);
    }
    QTest::newRow("joined, from the heading row down") << drawn;
    // Each name over its pair, wrapped in the merged cell.
    QList<TextBox> pairs = CellLines({a.left(11), a.mid(11)}, 230, 742, 14) + CellLines({b.left(9), b.mid(9)}, 390, 742, 14);
    for (int c = 0; c < 4; ++c)
        pairs << CellLines({c % 2 == 0 ? QStringLiteral("期末余额") : QStringLiteral("上年年末余额")}, xs.at(c), 710, 14);
    QTest::newRow("each name over its pair") << pairs;
    // A word processor's cells set at their left: each name over its pair
    // starts where its first column's heading does, the heading right
    // under it.
    QList<TextBox> left;
    for (const auto &[name, x] : {std::make_pair(a, 165.0), std::make_pair(b, 325.0)})
        left << Box(name.left(9), x, 732, x + 54, 742) << Box(name.mid(9), x, 718, x + 18, 728);
    for (int c = 0; c < 4; ++c) {
        const QString heading = c % 2 == 0 ? QStringLiteral("期末余额") : QStringLiteral("上年年末余额");
        left << Box(heading, xs.at(c) - 25, 700, xs.at(c) - 25 + 6.0 * heading.size(), 710);
    }
    QTest::newRow("each name over its pair, at the cells' left") << left;
    // Four lines centred round the heading row, two of them over it.
    QList<TextBox> tall;
    for (int c = 0; c < 4; ++c) {
        const QString whole = (c < 2 ? a : b) + (c % 2 == 0 ? QStringLiteral("期末余额") : QStringLiteral("上年年末余额"));
        tall << CellLines({whole.left(5), whole.mid(5, 5), whole.mid(10, 5), whole.mid(15)}, xs.at(c), 742, 16);
    }
    QTest::newRow("joined, four lines round the heading row") << tall;
}

// Two companies' names wrapped in narrow heading cells: each column is
// headed by its company's whole name and its own heading, so the
// statement's columns are split by company, never read as one company's.
void StatementPageLayoutTest::CompanyNamesWrappedInTheirCells()
{
    QFETCH(QList<TextBox>, headings);
    // The issuer's line wrapped at the page's left, over the label column.
    QList<TextBox> page = {Box("编制单位", 20, 744, 60, 754), Box("华东精工机械股份有限公司", 20, 730, 80, 740),
                           Box("项目", 100, 700, 120, 710), Box("附注", 130, 700, 143, 710)};
    page << headings;
    const QList<double> xs = {190, 270, 350, 430};
    for (const auto &[name, y] : {std::make_pair(QStringLiteral("货币资金"), 660.0), std::make_pair(QStringLiteral("存货"), 640.0)}) {
        page << Box(name, 20, y, 20 + 10.0 * name.size(), y + 10);
        for (int c = 0; c < 4; ++c) {
            const QString amount = QStringLiteral("%1,000.00").arg(c + 1);
            page << Box(amount, xs.at(c), y, xs.at(c) + 30, y + 10);
        }
    }
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    for (int r = 0; r < sheet.LastRow(); ++r) {
        for (int c = 0; c < sheet.LastColumn(); ++c)
            QVERIFY2(!RemoveWhitespace(sheet.CellText(r, c)).startsWith(QStringLiteral("编制单位华东")), qPrintable(sheet.CellText(r, c)));
    }
    const int heading = RowOf(sheet, QStringLiteral("项目"));
    QVERIFY(heading >= 0);
    const QStringList expected = {"华东精工机械股份有限公司期末余额", "华东精工机械股份有限公司上年年末余额",
                                  "苏州华精精密部件有限公司期末余额", "苏州华精精密部件有限公司上年年末余额"};
    for (int c = 0; c < 4; ++c)
        QCOMPARE(RemoveWhitespace(sheet.CellText(heading, 2 + c)), expected.at(c));
    const int row = RowOf(sheet, QStringLiteral("存货"));
    QVERIFY(row >= 0);
    for (int c = 0; c < 4; ++c)
        QCOMPARE(sheet.CellNumber(row, 2 + c), 1000.0 * (c + 1));
}

void StatementPageLayoutTest::NamePrintedOverItsAmount_data()
{
    QTest::addColumn<QList<TextBox>>("over");  // the name's remark and the amount's pieces, left to right
    QTest::addColumn<QString>("name");
    const QString name = QStringLiteral("其他收益（损失以“－”号填列）");
    // A narrow column's amount under the end of a long name: the name's
    // sign, quotes and bracket stand over its digits.
    QTest::newRow("a bracket over the digits")
        << QList<TextBox>{Box("其他收益（损失以", 20, 680, 133, 690), Box("“", 136, 686, 138, 690),  Box("－", 139, 684, 143, 685), Box("”", 144, 686, 146, 690),
                          Box("号填列", 147, 680, 163, 690), Box("110", 150, 680, 159, 690), Box(",", 159.5, 680, 160.5, 682),
                          Box("739", 161, 680, 170, 690),  Box("）", 162, 680, 165, 690), Box(".", 170.5, 680, 171.5, 682),
                          Box("12", 172, 680, 180, 690)}
        << name;
    QTest::newRow("the sign and quotes over the digits")
        << QList<TextBox>{Box("其他收益（损失以", 20, 680, 133, 690), Box("“", 147, 686, 149, 690),  Box("110", 150, 680, 159, 690), Box("－", 151, 684, 155, 685),
                          Box("”", 156, 686, 158, 690),  Box(",", 159.5, 680, 160.5, 682), Box("739", 161, 680, 170, 690),
                          Box("号填列）", 163, 680, 183, 690), Box(".", 170.5, 680, 171.5, 682), Box("12", 172, 680, 180, 690)}
        << name;
    // The quoted sign set just before the digits, a glyph's gap off them:
    // the name's, not the amount's minus.
    QTest::newRow("the quoted sign touching the digits")
        << QList<TextBox>{Box("其他收益（损失以", 20, 680, 140, 690), Box("“", 141, 686, 143, 690), Box("－", 144, 684, 149.8, 685),
                          Box("110", 150, 680, 159, 690), Box("”", 152, 686, 154, 690), Box("号填列）", 157, 680, 177, 690),
                          Box(",", 159.5, 680, 160.5, 682), Box("739", 161, 680, 170, 690), Box(".", 170.5, 680, 171.5, 682),
                          Box("12", 172, 680, 180, 690)}
        << name;
    // The name's last glyph set just past the digits so far, the amount's
    // stop inside it.
    QTest::newRow("the bracket just past the digits")
        << QList<TextBox>{Box("其他收益（损失以“－”号填列", 20, 680, 148, 690), Box("110", 150, 680, 159, 690),
                          Box(",", 159.5, 680, 160.5, 682), Box("739", 161, 680, 170, 690), Box("）", 170.8, 680, 174, 690),
                          Box(".", 171.5, 680, 172.5, 682), Box("12", 173, 680, 180, 690)}
        << name;
    // Its line number under the sign: the sign between the quotes.
    QTest::newRow("the sign over the line number")
        << QList<TextBox>{Box("其他收益（损失以", 20, 680, 97, 690), Box("13", 100, 680, 108, 690), Box("“", 100.5, 686, 103, 690),
                          Box("－", 104, 684, 109, 685), Box("”", 110, 686, 112, 690), Box("号填列）", 113, 680, 133, 690),
                          Box("110,739.12", 140, 680, 180, 690)}
        << name;
    // The figures closing its note's bracket over the line number's column,
    // the line number printed under them.
    QTest::newRow("its note's number over the line number")
        << QList<TextBox>{Box("其他收益（注", 20, 680, 99, 690), Box("12）", 100, 680, 110, 690), Box("12", 106, 680, 112, 690),
                          Box("110,739.12", 140, 680, 180, 690)}
        << QStringLiteral("其他收益（注12）");
    QTest::newRow("the line number under the note's word")
        << QList<TextBox>{Box("其他收益（", 20, 680, 99, 690), Box("12", 100, 680, 106, 690), Box("注", 101, 680, 107, 690),
                          Box("12）", 108, 680, 118, 690), Box("110,739.12", 140, 680, 180, 690)}
        << QStringLiteral("其他收益（注12）");
    // The print cut the name at its cell's edge, its bracket with it.
    QTest::newRow("its note's number, the bracket cut")
        << QList<TextBox>{Box("其他收益（注", 20, 680, 99, 690), Box("12", 100.3, 680, 106, 690), Box("12", 109, 680, 115, 690),
                          Box("110,739.12", 140, 680, 180, 690)}
        << QStringLiteral("其他收益（注12");
}

// The pieces of an amount a name's remark is printed over are one amount,
// and the remark stays the name's.
void StatementPageLayoutTest::NamePrintedOverItsAmount()
{
    QFETCH(QList<TextBox>, over);
    QFETCH(QString, name);
    QList<TextBox> page = TwoSidedPage();
    page.removeAt(11);  // 1,000.00
    page.removeAt(10);  // 1
    page.removeAt(9);   // 货币资金
    page << over;
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int data = RowOf(sheet, name);
    QVERIFY2(data >= 0, qPrintable(sheet.CellText(2, 0)));
    QCOMPARE(sheet.CellNumber(data, 2), 110739.12);
    QCOMPARE(sheet.CellNumber(data, 3), 800.0);
}

void StatementPageLayoutTest::APrintsPlacesAreItsRuns_data()
{
    QTest::addColumn<QList<TextBox>>("pieces");  // of the closing amount of 货币资金
    QTest::addColumn<double>("amount");
    // A print in whole units numbers its items (1. 应收票据): their stops
    // show none of the places its per-share figures print.
    QTest::newRow("per-share figures beside item numbers")
        << QList<TextBox>{Box("0", 165, 680, 169, 690), Box(".", 169.5, 680, 170.5, 682), Box("69", 171, 680, 180, 690)}
        << 0.69;
    // Four places in the run after a stop, beside figures of two.
    QTest::newRow("four places after a run's stop")
        << QList<TextBox>{Box("103.", 150, 680, 163, 690), Box("5000", 164, 680, 180, 690)} << 103.5;
}

// The places a print sets are those of its runs after a stop, however few
// of its amounts have them.
void StatementPageLayoutTest::APrintsPlacesAreItsRuns()
{
    QFETCH(QList<TextBox>, pieces);
    QFETCH(double, amount);
    QList<TextBox> page = TwoSidedPage().mid(0, 10);  // the header, 货币资金
    page << pieces << Box("0.70", 225, 680, 240, 690);
    const QStringList names{"应收票据", "应收账款", "预付款项"};
    for (int i = 0; i < names.size(); ++i) {
        const double y = 660 - 20 * i;
        page << Box(QStringLiteral("%1.").arg(i + 1), 20, y, 26, y + 10) << Box(names.at(i), 28, y, 68, y + 10)
             << Box("500", 165, y, 180, y + 10) << Box("400", 225, y, 240, y + 10);
    }
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int data = RowOf(sheet, QStringLiteral("货币资金"));
    QCOMPARE(sheet.CellNumber(data, 2), amount);
    QCOMPARE(sheet.CellNumber(data, 3), 0.7);
}

// A bilingual print's translation numbered as its line is ((1) Net profit
// …), set nearer the amounts than the name: the number is the
// translation's, not an amount of the line, whether its words follow a
// glyph's gap on or a word's space (an office suite's print, ink to ink).
void StatementPageLayoutTest::ATranslationsNumberIsNoAmount_data()
{
    QTest::addColumn<double>("wordLeft");
    QTest::newRow("a glyph's gap") << 211.0;
    QTest::newRow("a word's space") << 214.0;
}

void StatementPageLayoutTest::ATranslationsNumberIsNoAmount()
{
    QFETCH(double, wordLeft);
    const QList<TextBox> page{Box("利润表", 200, 760, 240, 770),         Box("项目", 20, 700, 40, 710),
                              Box("本期金额", 300, 700, 340, 710),       Box("上期金额", 400, 700, 440, 710),
                              Box("持续经营净利润", 20, 680, 90, 690),   Box("(1)", 200, 680, 208, 690),
                              Box("Net profit", wordLeft, 680, wordLeft + 49, 690), Box("1,000.00", 310, 680, 340, 690),
                              Box("900.00", 415, 680, 440, 690)};
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("利润表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int data = RowOf(sheet, QStringLiteral("持续经营净利润(1)Net profit"));
    QVERIFY2(data >= 0, qPrintable(sheet.CellText(1, 0) + QLatin1Char('|') + sheet.CellText(2, 0)));
    QCOMPARE(sheet.CellNumber(data, 1), 1000.0);
    QCOMPARE(sheet.CellNumber(data, 2), 900.0);
}

// A sheet's rows too low for their cells' two lines (the Chinese name, a
// line break, its translation), printed by an office suite with the
// amounts at the cell's foot: each cell's Chinese line stands over the
// translation of the cell above, on the line of that cell's amounts. Each
// name keeps its own amounts, a name's marks in brackets with it, and a
// section's heading its own translation.
void StatementPageLayoutTest::CellLinesPrintedOverTheNextCellsKeepTheirAmounts()
{
    struct Item {
        QStringList chinese;
        QString english;
        QString closing;
        QString opening;
    };
    const QList<Item> items{{{"货币资金"}, "Cash and bank balances", "1,000.00", "800.00"},
                            {{"应收账款"}, "Accounts receivable", "2,000.00", "1,500.00"},
                            {{"存货", "（", "净额", "）"}, "Inventories", "3,000.00", "2,000.00"},
                            {{"流动资产合计"}, "Total current assets", "6,000.00", "4,300.00"},
                            {{"非流动资产："}, "Non-current assets:", QString(), QString()},
                            {{"固定资产"}, "Fixed assets", "5,000.00", "4,000.00"}};
    QList<TextBox> page{Box("资产负债表", 200, 780, 250, 787), Box("项目", 55, 741.4, 68, 748),
                        Box("期末余额", 264, 741.4, 292, 748), Box("上年年末余额", 359, 741.4, 401, 748),
                        Box("流动资产：", 55, 731.6, 85, 738.2)};
    for (int i = 0; i < items.size(); ++i) {
        const double foot = 713.7 - 9.8 * i;  // the cell's translation and amounts
        double left = 55;
        for (const QString &piece : items.at(i).chinese) {
            const double width = 7 * piece.size();
            page << Box(piece, left, foot + 8.2, left + width, foot + 14.8);
            left += width + 0.5;
        }
        page << Box(items.at(i).english, 55, foot, 55 + 4 * items.at(i).english.size(), foot + 5.5);
        if (!items.at(i).closing.isEmpty())
            page << Box(items.at(i).closing, 320, foot, 357, foot + 5.4) << Box(items.at(i).opening, 420, foot, 451, foot + 5.4);
    }
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    for (const Item &item : items) {
        const int row = RowOf(sheet, item.chinese.join(QString()) + item.english);
        QVERIFY2(row >= 0, qPrintable(item.english));
        if (item.closing.isEmpty())
            continue;
        double closing = 0.0;
        double opening = 0.0;
        QVERIFY(ParseTextAmount(item.closing, &closing) && ParseTextAmount(item.opening, &opening));
        if (closing >= 0.0)
            QCOMPARE(sheet.CellNumber(row, 1), closing);
        else
            QCOMPARE(sheet.CellText(row, 1).trimmed(), QStringLiteral("42,806."));
        QCOMPARE(sheet.CellNumber(row, 2), opening);
    }
}

// An office suite's print of names beside a column of their translations,
// each cut at its cell's edge (Total curre over the amounts' heading), sets
// a section's heading without figures nearer the line above than the rows
// of figures stand: the heading, with its translation or without, is a
// line of its own under any line; a name's rest that reads as a heading
// but makes a form's line with the first (一年内到期的非 over 流动负债) goes
// on the name.
void StatementPageLayoutTest::ASectionHeadingUnderALineIsALine_data()
{
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("named");
    QTest::newRow("a section under a total") << "流动负债合计" << "非流动负债：" << "Non-current liabilities:" << QString();
    QTest::newRow("owners' equity under the liabilities")
        << "负债合计" << "所有者权益（或股东权益）：" << "Shareholders' equity:" << QString();
    QTest::newRow("untranslated") << "资产总计" << "流动负债：" << QString() << QString();
    QTest::newRow("the rest of a form's line") << "一年内到期的非" << "流动负债" << QString()
                                               << "一年内到期的非Total curre流动负债";
    QTest::newRow("a side's heading goes on a name") << "长期应收款及其他长期" << "资产" << QString()
                                                      << "长期应收款及其他长期Total curre资产";
}

void StatementPageLayoutTest::ASectionHeadingUnderALineIsALine()
{
    QFETCH(QString, upper);
    QFETCH(QString, lower);
    QFETCH(QString, translation);
    QFETCH(QString, named);
    QList<TextBox> page{Box("资产负债表", 275, 760, 315, 770), Box("项目", 55, 700, 70, 710),
                        Box("Items", 286.5, 700, 308, 710), Box("期末余额", 326.8, 700, 358, 710),
                        Box("上年年末余额", 431.7, 700, 479, 710)};
    const QStringList items{"货币资金", "应收账款", "存货"};
    for (int i = 0; i < items.size(); ++i) {
        const double y = 680 - 10.8 * i;
        page << Box(items.at(i), 55, y, 86, y + 7.3) << Box("Cash and", 286.5, y, 320, y + 7.3)
             << Box("1,000.00", 400, y, 430, y + 7.3) << Box("800.00", 512, y, 535, y + 7.3);
    }
    const double y = 680 - 10.8 * items.size();
    page << Box(upper, 55, y, 55 + 7.9 * upper.size(), y + 7.3) << Box("Total curre", 286.5, y, 328.8, y + 7.3)
         << Box("3,000.00", 400, y, 430, y + 7.3) << Box("2,400.00", 500, y, 535, y + 7.3);
    // The heading's line stands nearer the line above than the rows do.
    const double below = y - 9.8;
    page << Box(lower, 55, below, 55 + 7.9 * lower.size(), below + 7.3);
    if (!translation.isEmpty())
        page << Box(translation, 286.5, below, 286.5 + 4 * translation.size(), below + 7.3);
    const double next = below - 11.8;
    page << Box("长期借款", 55, next, 86, next + 7.3) << Box("Long-term", 286.5, next, 327, next + 7.3)
         << Box("500.00", 405, next, 430, next + 7.3) << Box("400.00", 512, next, 535, next + 7.3);
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    if (!named.isEmpty()) {
        const int row = RowOf(sheet, named);
        QVERIFY2(row >= 0, qPrintable(named));
        QCOMPARE(sheet.CellNumber(row, 1), 3000.0);
        return;
    }
    const int total = RowOf(sheet, upper + QStringLiteral("Total curre"));
    QVERIFY2(total >= 0, qPrintable(upper));
    QCOMPARE(sheet.CellNumber(total, 1), 3000.0);
    QVERIFY(RowOf(sheet, lower + translation) > total);
}

// The pieces of one amount join as far apart as a print sets its letters;
// past that they are two amounts.
void StatementPageLayoutTest::PiecesJoinAsFarAsTheirPrintSetsThem()
{
    QFETCH(QList<TextBox>, pieces);
    QFETCH(QString, problem);
    QList<TextBox> page = TwoSidedPage();
    page.removeAt(11);  // 1,000.00
    page[9].bottom = 680;  // 货币资金, 10 points high like the digits' row
    page[9].top = 690;
    page << pieces;
    QString found;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &found);
    QCOMPARE(found, problem);
    if (!problem.isEmpty())
        return;
    QString joined;
    for (const TextBox &piece : pieces)
        joined += piece.text;
    double number = 0;
    QVERIFY(ParseTextAmount(joined, &number));
    QCOMPARE(sheet.CellNumber(RowOf(sheet, QStringLiteral("货币资金")), 2), number);
}

// A long name over the 附注 heading's side: its middle lies nearer 附注 than
// its own heading, but it starts under its own heading's column.
void StatementPageLayoutTest::LongNameNearTheNoteHeadingStaysTheName()
{
    const QList<TextBox> page = {
        Box("资产", 20, 700, 40, 710), Box("附注", 100, 700, 113, 710), Box("期末余额", 160, 700, 205, 710),
        Box("年初余额", 230, 700, 275, 710), Box("一年内到期的非流动资产", 20, 680, 120, 690),
        Box("五、7", 122, 680, 135, 690), Box("1,000.00", 175, 680, 205, 690), Box("800.00", 250, 680, 275, 690)};
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int row = RowOf(sheet, QStringLiteral("一年内到期的非流动资产"));
    QVERIFY(row > 0);
    QCOMPARE(sheet.CellText(row, 0), QStringLiteral("一年内到期的非流动资产"));
    QCOMPARE(sheet.CellText(row, 1), QStringLiteral("五、7"));
    QCOMPARE(sheet.CellNumber(row, 2), 1000.0);
    QCOMPARE(sheet.CellNumber(row, 3), 800.0);
}

void StatementPageLayoutTest::AMinusWrappedOverItsDigitsSignsThem_data()
{
    QTest::addColumn<QList<TextBox>>("amounts");  // of 未分配利润 (a line 665..673, under 短期借款's)
    QTest::addColumn<double>("closing");
    QTest::addColumn<double>("opening");
    // A Word table's cell too narrow for －45,836,970.85 breaks the line
    // after the full-width minus, a cell's line (1.25 heights) above the
    // digits; both lines stand right-aligned.
    const auto wrapped = [](const QString &minus, const QString &digits, double right, double bottom) {
        return QList<TextBox>{Box(minus, right - 8, 665, right, 673), Box(digits, right - 35, bottom, right, bottom + 8)};
    };
    const QString minus = QStringLiteral("－");
    QTest::newRow("both amounts wrapped") << wrapped(minus, QStringLiteral("45,836,970.85"), 460, 655)
                                                 + wrapped(minus, QStringLiteral("22,000,000.00"), 520, 655)
                                          << -45836970.85 << -22000000.0;
    QTest::newRow("the closing amount wrapped")
        << wrapped(minus, QStringLiteral("45,836,970.85"), 460, 655) + QList<TextBox>{Box("800.00", 495, 665, 520, 673)}
        << -45836970.85 << 800.0;
    QTest::newRow("a hyphen-minus and a minus sign wrapped")
        << wrapped(QStringLiteral("-"), QStringLiteral("45,836,970.85"), 460, 655)
               + wrapped(QString(QChar(0x2212)), QStringLiteral("22,000,000.00"), 520, 655)
        << -45836970.85 << -22000000.0;
}

// The minus and the digits of one amount on two lines of its cell are one
// negative amount of the line the minus stands on; amounts a table's row
// below a nil mark are not (RowsApartAreNoWrappedAmount).
void StatementPageLayoutTest::AMinusWrappedOverItsDigitsSignsThem()
{
    QFETCH(QList<TextBox>, amounts);
    QFETCH(double, closing);
    QFETCH(double, opening);
    QList<TextBox> page = TwoSidedPage();
    page << Box("未分配利润", 280, 665, 330, 673) << Box("44", 385, 665, 392, 673) << amounts
         << Box("所有者权益合计", 280, 640, 350, 648) << Box("45", 385, 640, 392, 648)
         << Box("1,000.00", 425, 640, 460, 648) << Box("900.00", 495, 640, 520, 648);
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int row = RowOf(sheet, QStringLiteral("未分配利润"));
    QVERIFY(row > 0);
    QCOMPARE(sheet.CellType(row, 6), int(WorkbookCell::Number));
    QCOMPARE(sheet.CellNumber(row, 6), closing);
    QCOMPARE(sheet.CellType(row, 7), int(WorkbookCell::Number));
    QCOMPARE(sheet.CellNumber(row, 7), opening);
    // No line of amounts without a name is left between the two.
    for (int r = row + 1; r < RowOf(sheet, QStringLiteral("所有者权益合计")); ++r)
        for (int c = 0; c < sheet.LastColumn(); ++c)
            QVERIFY2(!sheet.FindCell(r, c), qPrintable(sheet.CellText(r, c)));
}

// A nil mark's line and amounts a table's row (1.9 heights) below it: the
// mark stays a nil mark, the amounts a line of their own.
void StatementPageLayoutTest::RowsApartAreNoWrappedAmount()
{
    QList<TextBox> page = TwoSidedPage();
    page << Box("未分配利润", 280, 665, 330, 673) << Box("44", 385, 665, 392, 673)
         << Box(QStringLiteral("－"), 452, 665, 460, 673) << Box(QStringLiteral("－"), 512, 665, 520, 673)
         << Box("1,000.00", 425, 650, 460, 658) << Box("900.00", 495, 650, 520, 658);
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page);
    const int row = RowOf(sheet, QStringLiteral("未分配利润"));
    QVERIFY(row > 0);
    QCOMPARE(sheet.CellText(row, 6), QStringLiteral("－"));
    QCOMPARE(sheet.CellNumber(row + 1, 6), 1000.0);
}

void StatementPageLayoutTest::NameWrappedOverThreeLines_data()
{
    QTest::addColumn<double>("glyph");  // the name's height
    QTest::addColumn<double>("pitch");  // how far its lines stand apart, in glyph heights
    QTest::addColumn<bool>("heading");  // a heading merged over the next cell reaches past the column's names
    QTest::newRow("as high as its amounts") << 7.5 << 1.24 << false;
    // A print that shrinks a long name to fit its cell, not its amounts, its
    // lines a little further apart for their size.
    QTest::newRow("in smaller print than its amounts") << 5.6 << 1.3 << false;
    // Nothing on the page tells the name's cell edge: its last line goes on
    // from its second, which its amounts took.
    QTest::newRow("in smaller print, a heading wider than its cell") << 5.6 << 1.2 << true;
}

// A Word table's narrow cell wraps a long name over three lines, the line
// number and amounts on the first; the table's rows stand 1.45 heights
// apart.
void StatementPageLayoutTest::NameWrappedOverThreeLines()
{
    QFETCH(double, glyph);
    QFETCH(double, pitch);
    QFETCH(bool, heading);
    pitch *= glyph;
    QList<TextBox> page = TwoSidedPage();
    if (heading)
        page << Box("所有者权益（或股东权益）：", 280, 670, 372, 677.5);
    page << Box("负债和所有者权益", 280, 652.5, 343, 652.5 + glyph) << Box("46", 384, 652.5, 391, 659)
         << LowPieces(QStringLiteral("10,360,160.40"), 460, 652.5)
         << Box("（或股东权益）总", 280, 652.5 - pitch, 343, 652.5 - pitch + glyph)
         << Box("计", 280, 652.5 - 2 * pitch, 288, 652.5 - 2 * pitch + glyph) << Box("递延收益", 280, 622, 312, 629.5)
         << Box("47", 384, 622, 391, 629.5) << Box("9.00", 440, 622, 460, 629.5);
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QString(), page);
    const int total = RowOf(sheet, QStringLiteral("负债和所有者权益（或股东权益）总计"));
    QVERIFY(total > 0);
    QCOMPARE(sheet.CellNumber(total, 5), 46.0);
    QCOMPARE(sheet.CellNumber(total, 6), 10360160.40);
    const int next = RowOf(sheet, QStringLiteral("递延收益"));
    QCOMPARE(next, total + 1);
    QCOMPARE(sheet.CellNumber(next, 6), 9.0);
}

// A Word table's narrow cell wraps a name inside its remark's bracket, its
// second line as far below the first as the next row: the line that closes
// the bracket goes on the name; a heading line of its own stays apart.
void StatementPageLayoutTest::WrappedNameClosesItsBracket()
{
    QList<TextBox> page = {Box("利润表", 372.4, 523.5, 419.7, 538.6), Box("项目", 150, 500, 166, 507.4),
                           Box("行次", 240, 500, 256, 507.4), Box("本期金额", 490, 500, 526, 507.4),
                           Box("上期金额", 640, 500, 676, 507.4), Box("减：营业外支出", 90.4, 320.9, 145.3, 328.3),
                           Box("16", 244.1, 321.5, 252.8, 327.5), Box("三、利润总额（亏损总额以", 90.6, 311, 185.9, 318.6),
                           Box("“", 186.9, 315.8, 189.8, 317.7), Box("－", 191.3, 314.5, 197.1, 315.1),
                           Box("”", 198.8, 315.7, 201.6, 317.6), Box("号填", 202.8, 311.1, 218, 318.5),
                           Box("17", 244.1, 311.8, 252.7, 317.7), Box("列）", 90.3, 301.7, 100.5, 309.3),
                           Box("减：所得税费用", 90.4, 292, 145.2, 299.4), Box("18", 244.1, 292.6, 252.7, 298.6),
                           Box("（二）按所有权归属分类", 90.4, 282.1, 175, 289.7)};
    page << Pieces(QStringLiteral("13,500.00"), 537.7, 321.5) << Pieces(QStringLiteral("9,800.00"), 690.7, 321.5)
         << Pieces(QStringLiteral("1,260,600.00"), 537.7, 311.7) << Pieces(QStringLiteral("886,100.00"), 690.8, 311.7)
         << Pieces(QStringLiteral("315,150.00"), 537.8, 292.6) << Pieces(QStringLiteral("221,525.00"), 690.8, 292.6);
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(2, TextOf(page), page, &problem);
    QCOMPARE(problem, QString());
    const int total = RowOf(sheet, QStringLiteral("三、利润总额（亏损总额以“－”号填列）"));
    QVERIFY(total > 0);
    QCOMPARE(sheet.CellNumber(total, 1), 17.0);
    QCOMPARE(sheet.CellNumber(total, 2), 1260600.0);
    QCOMPARE(sheet.CellNumber(total, 3), 886100.0);
    QCOMPARE(RowOf(sheet, QStringLiteral("减：所得税费用")), total + 1);
    QCOMPARE(RowOf(sheet, QStringLiteral("（二）按所有权归属分类")), total + 2);
}

// LibreOffice keeps a row one line high whatever its cell wraps: a name
// centred in its cell sets its first line above its amounts and its last,
// the closing bracket alone, below them, beside the first line of the next
// row's name (（二）…) or over it (五、…). Each bracket closes the name
// above it; pieces as the PDF text worker gives them, whole or in parts.
void StatementPageLayoutTest::ClosingBracketBesideTheNextNameClosesTheNameAbove_data()
{
    QTest::addColumn<bool>("parts");
    QTest::newRow("whole pieces") << false;
    QTest::newRow("pieces in parts") << true;
}

void StatementPageLayoutTest::ClosingBracketBesideTheNextNameClosesTheNameAbove()
{
    QFETCH(bool, parts);
    QList<TextBox> page = {
        Box("利润表", 200.6, 515.8, 221.2, 522.3),
        Box("项目", 123.3, 486.2, 136.0, 492.3),
        Box("本期金额", 232.9, 486.1, 260.4, 492.7),
        Box("上期金额", 313.6, 486.1, 341.0, 492.7),
        Parted(Box("四、净利润（净亏损以“－”号填列）", 55.2, 255.6, 168.8, 262.3),
               {Box("四、净利润", 55.2, 255.7, 89.1, 262.2), Box("（", 94.5, 255.6, 96.3, 262.3),
                Box("净亏损以“－”号填列", 97.0, 255.7, 166.1, 262.2), Box("）", 167.0, 255.6, 168.8, 262.3)},
               parts),
        Box("五、其他综合收益的税后净额", 55.0, 226.9, 145.4, 233.4),
        Parted(Box("（一）持续经营净利润（净亏损以“－”号填列", 59.5, 251.1, 201.9, 257.8),
               {Box("（", 59.5, 251.1, 61.3, 257.8), Box("一", 61.9, 254.3, 68.3, 254.8),
                Box("）", 68.9, 251.1, 70.7, 257.8), Box("持续经营净利润", 75.9, 251.2, 124.4, 257.7),
                Box("（", 129.9, 251.1, 131.7, 257.8), Box("净亏损以“－”号填列", 132.3, 251.2, 201.9, 257.7)},
               parts),
        Box("）", 54.9, 240.9, 56.7, 247.6),
        Parted(Box("（二）终止经营净利润（净亏损以“－”号填列", 59.5, 241.5, 201.9, 248.2),
               {Box("（", 59.5, 241.5, 61.3, 248.2), Box("二", 62.0, 242.4, 68.2, 247.1),
                Box("）", 68.9, 241.5, 70.7, 248.2), Box("终止经营净利润", 75.9, 241.6, 124.4, 248.1),
                Box("（", 129.9, 241.5, 131.7, 248.2), Box("净亏损以“－”号填列", 132.3, 241.6, 201.9, 248.1)},
               parts),
        Box("）", 54.9, 231.3, 56.7, 238.0)};
    page << Box("13", 235.5, 256.9, 243.1, 262.2) << Box(",", 244.2, 256.2, 245.2, 257.9)
         << Box("064", 246.4, 256.9, 258.9, 262.2) << Box(",", 259.9, 256.2, 260.9, 257.9)
         << Box("374", 262.1, 256.9, 274.6, 262.2) << Box(".", 275.8, 257.0, 276.5, 257.9)
         << Box("10", 278.0, 256.9, 285.8, 262.2) << Box("9", 320.2, 256.9, 323.8, 262.2)
         << Box(",", 324.8, 256.2, 325.8, 257.9) << Box("866", 327.0, 256.9, 339.5, 262.2)
         << Box(",", 340.5, 256.2, 341.5, 257.9) << Box("882", 342.7, 256.9, 354.9, 262.2)
         << Box(".", 356.4, 257.0, 357.1, 257.9) << Box("45", 358.2, 256.9, 366.2, 262.1)
         << Box("12", 235.5, 247.4, 243.0, 252.6) << Box(",", 244.2, 246.6, 245.2, 248.3)
         << Box("541", 246.4, 247.3, 258.7, 252.5) << Box(",", 259.9, 246.6, 260.9, 248.3)
         << Box("799", 262.2, 247.3, 274.5, 252.6) << Box(".", 275.8, 247.4, 276.5, 248.3)
         << Box("14", 278.0, 247.4, 285.8, 252.5) << Box("9", 320.2, 247.3, 323.8, 252.6)
         << Box(",", 324.8, 246.6, 325.8, 248.3) << Box("472", 326.8, 247.4, 339.2, 252.6)
         << Box(",", 340.5, 246.6, 341.5, 248.3) << Box("207", 342.7, 247.3, 355.0, 252.6)
         << Box(".", 356.4, 247.4, 357.1, 248.3) << Box("15", 358.6, 247.3, 366.2, 252.5)
         << Box("522", 246.4, 237.7, 258.6, 243.0) << Box(",", 259.9, 237.0, 260.9, 238.7)
         << Box("574", 262.1, 237.7, 274.6, 242.9) << Box(".", 275.8, 237.8, 276.5, 238.7)
         << Box("96", 277.7, 237.7, 285.8, 243.0) << Box("394", 327.0, 237.7, 339.6, 243.0)
         << Box(",", 340.5, 237.0, 341.5, 238.7) << Box("675", 342.7, 237.7, 355.0, 243.0)
         << Box(".", 356.4, 237.8, 357.1, 238.7) << Box("30", 358.4, 237.7, 366.4, 243.0)
         << Box("349", 246.4, 228.1, 258.8, 233.4) << Box(",", 259.9, 227.4, 260.9, 229.1)
         << Box("613", 262.1, 228.1, 274.5, 233.4) << Box(".", 275.8, 228.2, 276.5, 229.1)
         << Box("76", 277.8, 228.1, 285.8, 233.4) << Box("315", 327.0, 228.1, 339.3, 233.4)
         << Box(",", 340.5, 227.4, 341.5, 229.1) << Box("078", 342.6, 228.1, 355.2, 233.4)
         << Box(".", 356.4, 228.2, 357.1, 229.1) << Box("62", 358.4, 228.1, 366.1, 233.4);
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(2, TextOf(page), page, &problem);
    QCOMPARE(problem, QString());
    const QStringList names = {QStringLiteral("四、净利润（净亏损以“－”号填列）"),
                               QStringLiteral("（一）持续经营净利润（净亏损以“－”号填列）"),
                               QStringLiteral("（二）终止经营净利润（净亏损以“－”号填列）"),
                               QStringLiteral("五、其他综合收益的税后净额")};
    const QList<double> current = {13064374.10, 12541799.14, 522574.96, 349613.76};
    const int first = RowOf(sheet, names.first());
    QVERIFY(first > 0);
    for (int k = 0; k < names.size(); ++k) {
        QCOMPARE(sheet.CellText(first + k, 0), names.at(k));
        QCOMPARE(sheet.CellNumber(first + k, 1), current.at(k));
    }
}

void StatementPageLayoutTest::PageNumbersAreNoLines_data()
{
    QTest::addColumn<QString>("footer");
    QTest::newRow("1/2") << "1/2";
    QTest::newRow("第1页/共2页") << "第1页/共2页";
    QTest::newRow("共2页") << "共2页";
    QTest::newRow("- 1 -") << "- 1 -";
    QTest::newRow("Page 1 of 2") << "Page 1 of 2";
}

// A print's page number under the table, centred on the page, is no line of
// the statement.
void StatementPageLayoutTest::PageNumbersAreNoLines()
{
    QFETCH(QString, footer);
    QList<TextBox> page = TwoSidedPage();
    page << Box(footer, 250, 640, 280, 650);
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(RowOf(sheet, footer), -1);
    QCOMPARE(sheet.CellText(RowOf(sheet, QStringLiteral("货币资金")), 4), QStringLiteral("短期借款"));
}

void StatementPageLayoutTest::BrowsersMarginsAreNoLines_data()
{
    QTest::addColumn<QStringList>("address");  // the address's or the stamp's pieces, from the page's left
    QTest::addColumn<QStringList>("number");   // the page number's or the title's pieces, at its right
    QTest::addColumn<int>("low");              // the address's piece set at the foot of its glyphs, -1 none
    QTest::newRow("a file's address, its fi a ligature, 2/3 in pieces")
        << QStringList{QString::fromUtf8("\uFB01le:///tmp/tmpcfzljok"), "0", "/statements.html"}
        << QStringList{"2", "/", "3"} << -1;
    QTest::newRow("a web address, Page 1 of 2")
        << QStringList{"https://erp.example.cn/report?id=12"} << QStringList{"Page 1 of 2"} << -1;
    QTest::newRow("an address, 1/1 in one run")
        << QStringList{"http://10.0.0.8/fin/bs.aspx"} << QStringList{"1/1"} << -1;
    QTest::newRow("the print's date and time, the page's title")
        << QStringList{"1/3/27, 9:16 PM"} << QStringList{QString::fromUtf8("财务报表")} << -1;
    QTest::newRow("a date and a 24-hour time in pieces")
        << QStringList{"2027", "/", "1", "/", "3", "21:15"} << QStringList{QString::fromUtf8("报表打印")} << -1;
    QTest::newRow("the afternoon said before the time")
        << QStringList{QString::fromUtf8("2027/1/3 下午9:15")} << QStringList{QString::fromUtf8("财务报表")} << -1;
    // The worker gives an underscore, drawn under the line's glyphs, as a
    // piece of its own, lower than the address round it.
    QTest::newRow("an address's underscore a piece of its own, set low")
        << QStringList{QString::fromUtf8("\uFB01le:///tmp"), "_", "ddn58qu/statements.html"}
        << QStringList{"1", "/", "4"} << 1;
    QTest::newRow("a web address's underscore set low")
        << QStringList{"http://a/b", "_", "print.aspx"} << QStringList{"2/3"} << 1;
}

// A browser prints the page's address and number, or the print's date and
// the page's title, in the page's margins: no line of the statement.
void StatementPageLayoutTest::BrowsersMarginsAreNoLines()
{
    QFETCH(QStringList, address);
    QFETCH(QStringList, number);
    QFETCH(int, low);
    QList<TextBox> page = TwoSidedPage();
    // The page's margin starts left of the table: the underscore falls under its names.
    double left = low < 0 ? 20 : 8;
    for (int i = 0; i < address.size(); ++i) {
        const QString &piece = address.at(i);
        // A margin's smaller type; its underscore under the glyphs' foot.
        if (i == low)
            page << Box(piece, left, 639.5, left + 4 * piece.size(), 640.1);
        else
            page << Box(piece, left, 640, left + 4 * piece.size(), low < 0 ? 650 : 647.7);
        left += 4 * piece.size() + 1;
    }
    left = 500;
    for (const QString &piece : number) {
        page << Box(piece, left, 640, left + 4 * piece.size(), low < 0 ? 650 : 647.7);
        left += 4 * piece.size() + 1;
    }
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(sheet.CellCount(), RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), TwoSidedPage()).CellCount());
    QCOMPARE(sheet.CellText(RowOf(sheet, QStringLiteral("货币资金")), 4), QStringLiteral("短期借款"));
}

namespace {

// An income page whose amounts come in glyph pieces (LowPieces), its lines
// 15 apart: 营业收入 at 680, 营业成本 at 665 with the given line number and
// amounts, 研发费用 at 650.
QList<TextBox> IncomeWithCost(const QList<TextBox> &cost)
{
    QList<TextBox> page = PrintedIncomePage().mid(0, 10);
    page.removeAt(7);  // 营业成本's line number
    page << LowPieces(QStringLiteral("12,580,000.00"), 296, 680) << LowPieces(QStringLiteral("10,567,200.00"), 396, 680)
         << LowPieces(QStringLiteral("503,200.00"), 296, 650) << cost;
    return page;
}

QList<TextBox> CostAmounts()
{
    return LowPieces(QStringLiteral("7,548,000.00"), 296, 665) + LowPieces(QStringLiteral("6,541,600.00"), 396, 665);
}

QList<TextBox> CostLineNumber()
{
    return {Box("2", 192, 665, 196, 672)};
}

} // namespace

void StatementPageLayoutTest::AmountsOffTheirLineGoOnIt_data()
{
    QTest::addColumn<QList<TextBox>>("page");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("nameColumn");
    QTest::addColumn<QList<double>>("cells");  // the line's, from the column after its name on
    const QList<double> cost = {2.0, 7548000.0, 6541600.0};
    // A printer that sets a line's amounts at the top of a taller cell puts
    // them nearer the line above than their own.
    QTest::newRow("0.64 of a row above their line")
        << IncomeWithCost(CostLineNumber() + Raised(CostAmounts(), 9.6)) << "营业成本" << 0 << cost;
    QTest::newRow("0.64 of a row below their line")
        << IncomeWithCost(CostLineNumber() + Raised(CostAmounts(), -9.6)) << "营业成本" << 0 << cost;
    QTest::newRow("their line number with them")
        << IncomeWithCost(Raised(CostLineNumber() + CostAmounts(), 9.6)) << "营业成本" << 0 << cost;
    // Glyph pieces: the digits part of a row above the separators, which
    // stay on the line; set below it, the separators still lower, on a row
    // nearer the next line.
    QList<TextBox> digitsRaised = CostAmounts();
    for (TextBox &piece : digitsRaised) {
        if (piece.text.at(0).isDigit())
            piece = Raised({piece}, 4.5).first();
    }
    QTest::newRow("the digits 0.3 of a row above their separators")
        << IncomeWithCost(CostLineNumber() + digitsRaised) << "营业成本" << 0 << cost;
    QTest::newRow("0.36 of a row below, the separators lower")
        << IncomeWithCost(CostLineNumber() + Raised(CostAmounts(), -5.4)) << "营业成本" << 0 << cost;
    // Nearer a section's heading above, which carries no amounts.
    QList<TextBox> underHeading = OneSidedFirstPage();
    underHeading[8] = Raised({underHeading.at(8)}, 12.8).first();
    underHeading[9] = Raised({underHeading.at(9)}, 12.8).first();
    QTest::newRow("under a section's heading") << underHeading << "货币资金" << 0 << QList<double>{1.0, 1000.0, 800.0};
    // The digits a cell's line under a lone minus are its amount, though
    // an unfilled line below could take them.
    QList<TextBox> wrappedSign = TwoSidedPage();
    wrappedSign << Box("未分配利润", 280, 665, 330, 673) << Box("44", 385, 665, 392, 673)
                << Box(QStringLiteral("－"), 452, 665, 460, 673) << Box("45,836,970.85", 425, 655, 460, 663)
                << Box(QStringLiteral("－"), 512, 665, 520, 673) << Box("22,000,000.00", 485, 655, 520, 663)
                << Box("减：库存股", 280, 643, 330, 651) << Box("45", 385, 643, 392, 651);
    QTest::newRow("under a lone minus, an unfilled line below")
        << wrappedSign << "未分配利润" << 4 << QList<double>{44.0, -45836970.85, -22000000.0};
}

// Amounts a print sets off their line, nearer another line or their
// separators on another row, are read on their own line.
void StatementPageLayoutTest::AmountsOffTheirLineGoOnIt()
{
    QFETCH(QList<TextBox>, page);
    QFETCH(QString, name);
    QFETCH(int, nameColumn);
    QFETCH(QList<double>, cells);
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(2, TextOf(page), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int row = RowOf(sheet, name);
    QVERIFY2(row > 0, qPrintable(name));
    for (int i = 0; i < cells.size(); ++i) {
        QCOMPARE(sheet.CellType(row, nameColumn + 1 + i), int(WorkbookCell::Number));
        QCOMPARE(sheet.CellNumber(row, nameColumn + 1 + i), cells.at(i));
    }
}

namespace {

// One segment of the worker's, made of its runs.
TextBox Runs(const QList<TextBox> &parts)
{
    TextBox segment = parts.first();
    segment.text.clear();
    for (const TextBox &part : parts) {
        UniteTextBox(segment, part);
        segment.text += part.text;
    }
    segment.parts = parts;
    return segment;
}

// An income page as LibreOffice prints a sheet of minus amounts typed as
// text at their cells' left: 项目, 本期金额 and 上期金额, and the line given.
QList<TextBox> MinusTextPage(const QList<TextBox> &line)
{
    return QList<TextBox> {
               Box("利润表", 200.4, 515.7, 221.0, 522.2),        Box("项目", 123.3, 487.0, 136.0, 493.2),
               Box("本期金额", 232.9, 487.0, 260.4, 493.5),      Box("上期金额", 313.6, 487.0, 341.0, 493.5),
               Box("一、营业收入", 54.9, 477.4, 96.4, 483.9),    Box("124,956,036.84", 207.7, 477.6, 262.5, 482.9),
               Box("113,223,474.19", 288.4, 477.6, 343.1, 482.9)}
    + line;
}

}   // namespace

void StatementPageLayoutTest::FiguresANameRunsIntoAreItsAmount_data()
{
    QTest::addColumn<QList<TextBox>>("page");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("comparison");
    // The name cut at its cell's edge, the worker's segment running on into
    // the start of the amount after it (-254 of -254,133.62).
    QTest::newRow("a run of its own") << MinusTextPage(
        {Runs({Box("以摊余成本计量的金融资产终止确认收益", 55.3, 362.2, 180.4, 368.8),
               Box("（", 185.5, 362.1, 187.3, 368.8), Box("损失以", 187.9, 362.2, 208.4, 368.7),
               Box("-254", 207.2, 362.4, 222.5, 367.7)}),
         Box(",", 223.4, 361.7, 224.4, 363.4), Box("133", 225.9, 362.4, 238.0, 367.7),
         Box(".", 239.3, 362.5, 240.1, 363.4), Box("62", 241.3, 362.4, 249.0, 367.7),
         Box("-227,444.94", 287.9, 362.5, 330.0, 367.7)})
                                      << QStringLiteral("以摊余成本计量的金融资产终止确认收益（损失以") << -254133.62
                                      << -227444.94;
    // The name's closing bracket and the amount's start in one run (）-24).
    QTest::newRow("after the name's bracket in one run")
        << MinusTextPage(
               {Runs({Box("（一）持续经营净利润", 59.5, 246.9, 124.1, 253.6), Box("（", 129.5, 246.9, 131.3, 253.6),
                      Box("净亏损以“－”号填列", 132.0, 247.0, 201.1, 253.5), Box("）-24", 202.0, 246.9, 218.0, 253.6)}),
                Box(",", 218.9, 246.5, 219.9, 248.2), Box("777", 221.2, 247.3, 233.4, 252.4),
                Box(",", 234.6, 246.5, 235.6, 248.2), Box("464", 236.6, 247.2, 249.3, 252.5),
                Box(".", 250.5, 247.3, 251.2, 248.2), Box("01", 252.4, 247.2, 260.3, 252.5),
                Box("-24,455,069.41", 287.9, 247.3, 341.0, 252.5)})
        << QStringLiteral("（一）持续经营净利润（净亏损以“－”号填列）") << -24777464.01 << -24455069.41;
    // A narrow column's whole amount in the run of the name's bracket.
    QTest::newRow("a whole amount after the name's bracket in one run")
        << MinusTextPage({Runs({Box("加：公允价值变动收益", 54.9, 362.2, 130.0, 368.8), Box("（", 130.5, 362.1, 132.3, 368.8),
                                Box("损失以“－”号填列", 133.0, 362.2, 190.0, 368.7),
                                Box("）121,299.18", 190.5, 362.2, 262.5, 368.7)}),
                          Box("102,942.87", 304.5, 362.5, 343.1, 367.7)})
        << QStringLiteral("加：公允价值变动收益（损失以“－”号填列）") << 121299.18 << 102942.87;
}

// An amount's sign and digits are the amount's, though the worker gives
// them in the run of the name before it.
void StatementPageLayoutTest::FiguresANameRunsIntoAreItsAmount()
{
    QFETCH(QList<TextBox>, page);
    QFETCH(QString, name);
    QFETCH(double, amount);
    QFETCH(double, comparison);
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(2, QStringLiteral("利润表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int row = RowOf(sheet, name);
    QVERIFY2(row > 0, qPrintable(name));
    QCOMPARE(sheet.CellType(row, 1), int(WorkbookCell::Number));
    QCOMPARE(sheet.CellNumber(row, 1), amount);
    QCOMPARE(sheet.CellNumber(row, 2), comparison);
}

namespace {

// A bilingual balance sheet as LibreOffice prints amounts typed as text:
// the English names cut at their cell's edge, the amounts at their cells'
// left (346 down the 期末余额 column), and the line given.
QList<TextBox> CutEnglishNamesPage(const QList<TextBox> &line)
{
    return QList<TextBox>{
               Box("资产负债表", 275.6, 761.0, 317.4, 769.0),   Box("项目", 54.9, 727.0, 70.3, 733.5),
               Box("Items", 303.5, 727.0, 326.0, 733.5),       Box("期末余额", 346.1, 727.0, 379.5, 733.5),
               Box("上年年末余额", 443.2, 727.0, 493.5, 733.5),
               Box("货币资金", 55.0, 704.0, 88.4, 710.5),       Box("Cash and", 303.2, 704.0, 341.5, 710.5),
               Box("42,806,315.26", 346.2, 704.0, 404.0, 710.5), Box("38,570,887.20", 443.5, 704.0, 501.0, 710.5),
               Box("存货", 55.0, 692.5, 71.2, 699.0),           Box("Inventorie", 303.2, 692.5, 345.0, 699.0),
               Box("31,648,205.47", 346.4, 692.5, 404.2, 699.0), Box("28,285,900.12", 443.5, 692.5, 501.2, 699.0),
               Box("长期待摊费用", 55.2, 681.0, 104.7, 687.5),  Box("Long-term", 303.5, 681.0, 345.9, 687.5),
               Box("862,041.50", 346.4, 681.0, 393.8, 687.5),   Box("773,602.94", 443.5, 681.0, 490.9, 687.5)}
           + line;
}

}   // namespace

// A name cut at its cell's edge after a hyphen (Total non-current) runs
// into the amount of the next cell: the hyphen, a sign's width before the
// edge the column's amounts begin at, is the name's; a minus typed at that
// edge is the amount's.
void StatementPageLayoutTest::AHyphenOfACutNameSignsNoAmount_data()
{
    QTest::addColumn<QList<TextBox>>("page");
    QTest::addColumn<double>("amount");
    const QList<TextBox> rest = {Box(",", 357.2, 669.5, 358.5, 671.0), Box("803", 359.9, 669.5, 374.8, 676.0),
                                 Box(",", 376.1, 669.5, 377.3, 671.0), Box("143", 379.1, 669.5, 393.7, 676.0),
                                 Box(".", 395.2, 669.5, 396.1, 671.0), Box("11", 397.9, 669.5, 407.0, 676.0),
                                 Box("78,564,072.90", 443.5, 669.5, 504.2, 676.0),
                                 Box("非流动资产合计", 55.2, 669.5, 113.8, 676.0)};
    QTest::newRow("the cut name's hyphen")
        << CutEnglishNamesPage(QList<TextBox>{Runs({Box("Totalnon", 302.7, 669.5, 341.9, 676.0),
                                                    Box("-85", 343.0, 669.5, 355.9, 676.0)})}
                               + rest)
        << 85803143.11;
    QTest::newRow("a minus typed at the column's edge")
        << CutEnglishNamesPage(QList<TextBox>{Runs({Box("Totalnon", 302.7, 669.5, 344.5, 676.0),
                                                    Box("-85", 345.4, 669.5, 356.0, 676.0)})}
                               + rest)
        << -85803143.11;
}

void StatementPageLayoutTest::AHyphenOfACutNameSignsNoAmount()
{
    QFETCH(QList<TextBox>, page);
    QFETCH(double, amount);
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    int row = -1;
    for (int r = 0; r < sheet.LastRow() && row < 0; ++r)
        row = sheet.CellText(r, 0).startsWith(QStringLiteral("非流动资产合计")) ? r : -1;
    QVERIFY(row > 0);
    QCOMPARE(sheet.CellType(row, 1), int(WorkbookCell::Number));
    QCOMPARE(sheet.CellNumber(row, 1), amount);
    QCOMPARE(sheet.CellNumber(row, 2), 78564072.90);
}

namespace {

// A line's figures as LibreOffice prints an amount typed as text: each run
// of digits a box, its separators low beside them; texts and lefts alike,
// a digit 5 wide, a separator 1.2.
QList<TextBox> PrintedFigures(const QStringList &texts, const QList<double> &lefts, double bottom)
{
    QList<TextBox> boxes;
    for (int i = 0; i < texts.size(); ++i) {
        const bool separator = texts.at(i) == QStringLiteral(",") || texts.at(i) == QStringLiteral(".");
        boxes << (separator ? Box(texts.at(i), lefts.at(i), bottom - 0.9, lefts.at(i) + 1.2, bottom + 1.1)
                            : Box(texts.at(i), lefts.at(i), bottom, lefts.at(i) + 5.0 * texts.at(i).size(), bottom + 6.3));
    }
    return boxes;
}

// A balance sheet whose 期末余额 column is narrower than its amounts typed
// as text at the cells' left: what runs past 346 is cut off and the next
// cell's amount printed on after it; the first line given.
QList<TextBox> NarrowFirstColumnPage(const QList<TextBox> &first,
                                     const QList<TextBox> &stock = {Box("9,600.00", 303.1, 691.8, 339.0, 698.2),
                                                                    Box("8,400.00", 346.3, 691.8, 382.0, 698.2)})
{
    return QList<TextBox>{Box("资产负债表", 227.1, 761.0, 268.9, 769.0), Box("项目", 55.1, 737.0, 70.4, 743.5),
                          Box("期末余额", 303.0, 737.0, 336.3, 743.5),  Box("上年年末余额", 346.2, 737.0, 396.3, 743.5),
                          Box("流动资产：", 55.1, 725.0, 91.4, 731.5),   Box("货币资金", 55.1, 703.3, 88.4, 709.7)}
           + first + QList<TextBox>{Box("存货", 55.0, 691.8, 71.2, 698.2)} + stock;
}

}   // namespace

// An amount a print cut off at its cell's edge, the next cell's amount run
// on after it, is no figure of either column: the page is refused, saying
// which line's amount is printed so; whole amounts side by side read.
void StatementPageLayoutTest::AmountsPrintedCutOffAreRefused_data()
{
    QTest::addColumn<QList<TextBox>>("page");
    QTest::addColumn<QString>("printed");  // empty: read
    QTest::addColumn<bool>("runOn");       // the next cell's amount printed on after it
    QTest::addColumn<double>("opening");   // read: the line's 上年年末余额
    QTest::addColumn<double>("closing");   // read: its 期末余额 (negative: its text as printed)
    QTest::newRow("cut in its thousands")
        << NarrowFirstColumnPage(PrintedFigures({"42", ",", "806", ",", "3138", ",", "570", ",", "887", ".", "20"},
                                                {303.1, 314.1, 316.7, 333.0, 335.7, 357.2, 359.9, 376.1, 378.7, 395.2, 397.6},
                                                703.3))
        << QStringLiteral("42,806,3138,570,887.20") << true << 0.0 << 42806.31;
    QTest::newRow("cut in its cents")
        << NarrowFirstColumnPage(PrintedFigures({"862", ",", "041", ".", "5773", ",", "602", ".", "94"},
                                                {303.3, 319.5, 322.1, 338.6, 341.1, 362.6, 365.3, 381.8, 384.1}, 703.3))
        << QStringLiteral("862,041.5773,602") << true << 0.0 << 42806.31;
    QTest::newRow("whole amounts")
        << NarrowFirstColumnPage(PrintedFigures({"42", ",", "806", ".", "31", "38", ",", "570", ".", "20"},
                                                {303.1, 314.1, 316.7, 333.0, 335.7, 346.3, 357.2, 359.9, 376.1, 378.7},
                                                703.3))
        << QString() << false << 38570.20 << 42806.31;
    // A whole amount filling its cell, the next cell's touching it, their
    // cents and first group one glyph run: two amounts, each whole, parted
    // by the page's places, or where two cuts leave a group, where the
    // next column's amounts begin (346.3).
    QTest::newRow("whole amounts in one glyph run")
        << NarrowFirstColumnPage(PrintedFigures({"42", ",", "806", ".", "0038", ",", "570", ".", "20"},
                                                {303.1, 314.1, 316.7, 333.0, 335.7, 357.2, 359.9, 376.1, 378.7}, 703.3))
        << QString() << false << 38570.20 << 42806.0;
    QTest::newRow("whole amounts in one glyph run, parted where the next column begins")
        << NarrowFirstColumnPage(PrintedFigures({"42", ",", "806", ".", "3138", ",", "570", ".", "20"},
                                                {303.1, 314.1, 316.7, 333.0, 335.7, 357.2, 359.9, 376.1, 378.7}, 703.3))
        << QString() << false << 38570.20 << 42806.31;
    // Such a line above the one truly cut: the refusal names the cut one.
    QTest::newRow("cut under whole amounts in one glyph run")
        << NarrowFirstColumnPage(PrintedFigures({"42", ",", "806", ",", "3138", ",", "570", ",", "887", ".", "20"},
                                                {303.1, 314.1, 316.7, 333.0, 335.7, 357.2, 359.9, 376.1, 378.7, 395.2, 397.6},
                                                703.3),
                                 QList<TextBox>{Box("9,600.00", 303.1, 691.8, 339.0, 698.2),
                                                Box("8,400.00", 346.3, 691.8, 382.0, 698.2),
                                                Box("应收票据", 55.1, 714.5, 88.4, 720.9)}
                                     + PrintedFigures({"42", ",", "806", ".", "0038", ",", "570", ".", "20"},
                                                      {303.1, 314.1, 316.7, 333.0, 335.7, 357.2, 359.9, 376.1, 378.7},
                                                      714.5))
        << QStringLiteral("42,806,3138,570,887.20") << true << 0.0 << 0.0;
    // The last column cut with nothing after it (the next cell a blank):
    // a thousands group short of three digits, or a stop with no cents.
    QTest::newRow("the last column cut in its thousands")
        << NarrowFirstColumnPage(PrintedFigures({"42", ",", "806", ".", "31", "38", ",", "570", ",", "88"},
                                                {303.1, 314.1, 316.7, 333.0, 335.7, 346.3, 357.2, 359.9, 376.1, 378.7},
                                                703.3))
        << QStringLiteral("38,570,88") << false << 0.0 << 42806.31;
    QTest::newRow("the last column cut at its stop")
        << NarrowFirstColumnPage(PrintedFigures({"42", ",", "806", ".", "31", "38", ",", "570", ",", "887", "."},
                                                {303.1, 314.1, 316.7, 333.0, 335.7, 346.3, 357.2, 359.9, 376.1, 378.7,
                                                 394.2},
                                                703.3))
        << QStringLiteral("38,570,887.") << false << 0.0 << 42806.31;
    QTest::newRow("the last column's negative cut in its thousands")
        << NarrowFirstColumnPage(PrintedFigures({"42", ",", "806", ".", "31", "(38", ",", "570", ",", "88"},
                                                {303.1, 314.1, 316.7, 333.0, 335.7, 346.3, 362.2, 364.9, 381.1, 383.7},
                                                703.3))
        << QStringLiteral("(38,570,88") << false << 0.0 << 42806.31;
    // Its text run on over the next cell, whose amount follows right after
    // it (a wide glyph's run): no cut with nothing after it.
    QTest::newRow("a stop with the next column's amount right after it")
        << NarrowFirstColumnPage(PrintedFigures({"42", ",", "806", ".", "0.00"}, {303.1, 314.1, 316.7, 333.0, 346.3}, 703.3))
        << QString() << false << 0.0 << -1.0;
    // A wide glyphs' run going on in the next cell: its rest no figure.
    QTest::newRow("a stop with its run's rest in the next cell")
        << NarrowFirstColumnPage({Box("４２，", 303.1, 703.3, 317.0, 709.6), Box("８０６．", 321.5, 703.3, 340.0, 709.6),
                                  Box("０００．", 344.5, 703.3, 363.0, 709.6), Box("００", 367.5, 703.3, 377.0, 709.6)})
        << QString() << false << 0.0 << -1.0;
    QTest::newRow("a stop with the next column's amount touching it")
        << NarrowFirstColumnPage(PrintedFigures({"42", ",", "806", ".", "0.00"}, {313.9, 324.4, 326.1, 341.6, 342.8}, 703.3))
        << QString() << false << 0.0 << -1.0;
    // Cut at its cell's edge with the next cell's amount printed apart
    // right there, or cut in its cents (fewer places than the page's).
    QTest::newRow("the first column cut at its stop, the next amount at its edge")
        << NarrowFirstColumnPage(PrintedFigures({"4", ",", "280", ",", "631", "."},
                                                {303.1, 308.6, 310.3, 325.8, 327.5, 343.0}, 703.3)
                                 + QList<TextBox>{Box("38,570,887.20", 346.3, 703.3, 403.0, 709.6)})
        << QStringLiteral("4,280,631.") << false << 0.0 << 0.0;
    QTest::newRow("the first column cut in its cents, the next amount at its edge")
        << NarrowFirstColumnPage(PrintedFigures({"428", ",", "063", ".", "5"}, {303.1, 318.6, 320.3, 335.8, 337.5}, 703.3)
                                 + QList<TextBox>{Box("38,570,887.20", 346.3, 703.3, 403.0, 709.6)})
        << QStringLiteral("428,063.5") << false << 0.0 << 0.0;
    QTest::newRow("the last column cut in its cents")
        << NarrowFirstColumnPage(PrintedFigures({"42", ",", "806", ".", "31", "38", ",", "570", ",", "887", ".", "2"},
                                                {303.1, 314.1, 316.7, 333.0, 335.7, 346.3, 357.2, 359.9, 376.1, 378.7,
                                                 394.2, 396.0},
                                                703.3))
        << QStringLiteral("38,570,887.2") << false << 0.0 << 0.0;
    QTest::newRow("the last column cut in its cents, a whole amount as long")
        << NarrowFirstColumnPage(PrintedFigures({"42", ",", "806", ".", "31", "38", ",", "570", ",", "887", ".", "2"},
                                                {303.1, 314.1, 316.7, 333.0, 335.7, 346.3, 357.2, 359.9, 376.1, 378.7,
                                                 394.2, 396.0},
                                                703.3),
                                 {Box("9,600.00", 303.1, 691.8, 339.0, 698.2), Box("8,400.00", 346.3, 691.8, 382.0, 698.2),
                                  Box("合同资产", 55.0, 680.3, 88.4, 686.7), Box("1,200.00", 303.1, 680.3, 339.0, 686.7),
                                  Box("5,559,552.00", 346.3, 680.3, 401.0, 686.7)})
        << QStringLiteral("38,570,887.2") << false << 0.0 << 0.0;
    // One place where the page prints them so, where its column's amounts
    // end alike (set at their cells' right), or where the page mixes its
    // places: the amount as printed.
    const QList<TextBox> onePlace = PrintedFigures({"42", ",", "806", ".", "3", "38", ",", "570", ",", "887", ".", "2"},
                                                   {303.1, 314.1, 316.7, 333.0, 335.7, 346.3, 357.2, 359.9, 376.1,
                                                    378.7, 394.2, 396.0},
                                                   703.3);
    QTest::newRow("a page printing one place")
        << NarrowFirstColumnPage(onePlace, {Box("9,600.0", 303.1, 691.8, 334.0, 698.2),
                                            Box("8,400.0", 346.3, 691.8, 377.0, 698.2)})
        << QString() << false << 38570887.2 << 42806.3;
    QTest::newRow("one place ending where its column's amounts end")
        << NarrowFirstColumnPage(PrintedFigures({"42", ",", "806", ".", "31", "38", ",", "570", ",", "887", ".", "2"},
                                                {303.1, 314.1, 316.7, 333.0, 335.7, 346.3, 357.2, 359.9, 376.1, 378.7,
                                                 394.2, 396.0},
                                                703.3),
                                 {Box("9,600.00", 303.1, 691.8, 339.0, 698.2), Box("8,400.00", 365.3, 691.8, 401.0, 698.2)})
        << QString() << false << 38570887.2 << 42806.31;
    QTest::newRow("one place in a column centred in its cells")
        << NarrowFirstColumnPage(PrintedFigures({"42", ",", "806", ".", "31", "38", ",", "570", ",", "887", ".", "2"},
                                                {303.1, 314.1, 316.7, 333.0, 335.7, 346.3, 357.2, 359.9, 376.1, 378.7,
                                                 394.2, 396.0},
                                                703.3),
                                 {Box("9,600.00", 303.1, 691.8, 339.0, 698.2), Box("8,400.00", 355.8, 691.8, 391.5, 698.2)})
        << QString() << false << 38570887.2 << 42806.31;
    QTest::newRow("one place as long as its column's amounts")
        << NarrowFirstColumnPage(PrintedFigures({"42", ",", "806", ".", "31", "38", ",", "570", ",", "887", ".", "2"},
                                                {303.1, 314.1, 316.7, 333.0, 335.7, 346.3, 357.2, 359.9, 376.1, 378.7,
                                                 394.2, 396.0},
                                                703.3),
                                 {Box("9,600.00", 303.1, 691.8, 339.0, 698.2), Box("5,559,552.00", 346.3, 691.8, 401.0, 698.2)})
        << QString() << false << 38570887.2 << 42806.31;
    QTest::newRow("one place short of its column's stop")
        << NarrowFirstColumnPage(PrintedFigures({"42", ",", "806", ".", "31", "8", ",", "887", ".", "2"},
                                                {303.1, 314.1, 316.7, 333.0, 335.7, 346.3, 351.8, 353.5, 369.0, 370.7},
                                                703.3),
                                 {Box("9,600.00", 303.1, 691.8, 339.0, 698.2), Box("38,570,887.20", 346.3, 691.8, 407.0, 698.2),
                                  Box("合同资产", 55.0, 680.3, 88.4, 686.7), Box("1,200.00", 303.1, 680.3, 339.0, 686.7),
                                  Box("100.00", 346.3, 680.3, 370.0, 686.7)})
        << QString() << false << 8887.2 << 42806.31;
    QTest::newRow("a list of mixed places")
        << NarrowFirstColumnPage(PrintedFigures({"42", ",", "806", ".", "31", "38", ",", "570", ",", "887", ".", "2"},
                                                {303.1, 314.1, 316.7, 333.0, 335.7, 346.3, 357.2, 359.9, 376.1, 378.7,
                                                 394.2, 396.0},
                                                703.3),
                                 {Box("9,600.5", 303.1, 691.8, 334.0, 698.2), Box("8,400.00", 346.3, 691.8, 382.0, 698.2),
                                  Box("合同资产", 55.0, 680.3, 88.4, 686.7), Box("1,200.00", 303.1, 680.3, 339.0, 686.7),
                                  Box("1,000.00", 346.3, 680.3, 382.0, 686.7)})
        << QString() << false << 38570887.2 << 42806.31;
    QTest::newRow("a column printing one place beside one printing two")
        << NarrowFirstColumnPage(PrintedFigures({"42", ",", "806", ".", "31", "38", ",", "570", ",", "887", ".", "2"},
                                                {303.1, 314.1, 316.7, 333.0, 335.7, 346.3, 357.2, 359.9, 376.1, 378.7,
                                                 394.2, 396.0},
                                                703.3),
                                 {Box("9,600.00", 303.1, 691.8, 339.0, 698.2), Box("8,400.5", 346.3, 691.8, 377.0, 698.2),
                                  Box("合同资产", 55.0, 680.3, 88.4, 686.7), Box("1,200.00", 303.1, 680.3, 339.0, 686.7)})
        << QString() << false << 38570887.2 << 42806.31;
    QTest::newRow("figures of four places beside amounts of two")
        << NarrowFirstColumnPage(PrintedFigures({"42", ",", "806", ".", "31"}, {303.1, 314.1, 316.7, 333.0, 335.7}, 703.3)
                                     + QList<TextBox>{Box("38,570,887.20", 350.3, 703.3, 407.0, 709.6)},
                                 {Box("0.1234", 303.1, 691.8, 327.0, 698.2), Box("0.1234", 346.3, 691.8, 370.0, 698.2)})
        << QString() << false << 38570887.2 << 42806.31;
    // A print spacing its thousands apart, cut so.
    QList<TextBox> spaced = {Box("资产负债表", 140, 760, 190, 770), Box("项目", 20, 700, 40, 710),
                             Box("期末余额", 140, 700, 180, 710), Box("上年年末余额", 240, 700, 290, 710),
                             Box("货币资金", 20, 680, 60, 690)};
    spaced << SpacedAmount({"42", "806", "315", ".26"}, 140, 680) << SpacedAmount({"38", "570", "88"}, 240, 680);
    const QList<std::tuple<QString, QStringList, QStringList>> spacedLines = {
        {"应收账款", {"3", "846", "205", ".30"}, {"3", "507", "739", ".23"}},
        {"存货", {"31", "648", "205", ".47"}, {"28", "285", "900", ".12"}}};
    for (int k = 0; k < spacedLines.size(); ++k) {
        const double y = 660 - 20 * k;
        spaced << Box(std::get<0>(spacedLines.at(k)), 20, y, 60, y + 10)
               << SpacedAmount(std::get<1>(spacedLines.at(k)), 140, y) << SpacedAmount(std::get<2>(spacedLines.at(k)), 240, y);
    }
    QTest::newRow("the last column's spaced thousands cut") << spaced << QStringLiteral("38 570 88") << false << 0.0 << 42806.31;
    // A text amount set at its cell's right, cut at its left where the
    // cell ends: a group's separator first, or a bracket it never opened.
    QTest::newRow("cut at its left after a group's separator")
        << NarrowFirstColumnPage(PrintedFigures({",", "901", ",", "560", ".", "40"},
                                                {290.0, 291.9, 307.5, 309.2, 324.8, 326.5}, 703.3)
                                 + QList<TextBox>{Box("986,210.40", 360.0, 703.3, 396.0, 709.6)})
        << QStringLiteral(",901,560.40") << false << 0.0 << 0.0;
    // Cut inside its first group: a nought first, as no amount begins.
    QTest::newRow("cut at its left inside its first group")
        << NarrowFirstColumnPage(PrintedFigures({"0", ",", "901", ",", "560", ".", "40"},
                                                {284.5, 290.0, 291.9, 307.5, 309.2, 324.8, 326.5}, 703.3)
                                 + QList<TextBox>{Box("986,210.40", 360.0, 703.3, 396.0, 709.6)})
        << QStringLiteral("0,901,560.40") << false << 0.0 << 0.0;
    QTest::newRow("cut at its left before its closing bracket")
        << NarrowFirstColumnPage(PrintedFigures({"48", ",", "200", ".", "00)"}, {295.0, 305.6, 307.5, 323.1, 324.8}, 703.3)
                                 + QList<TextBox>{Box("986,210.40", 360.0, 703.3, 396.0, 709.6)})
        << QStringLiteral("48,200.00)") << false << 0.0 << 0.0;
    // Cut where its figures look whole (1,901,560.40 of 21,901,560.40): the
    // worker marked a piece its clip cuts, the first or a later one.
    for (int piece : {0, 2}) {
        QList<TextBox> figures = PrintedFigures({"1", ",", "901", ",", "560", ".", "40"},
                                                {285.0, 290.0, 291.9, 307.5, 309.2, 324.8, 326.5}, 703.3);
        figures[piece].cut = true;
        QTest::newRow(qPrintable(QStringLiteral("a piece its clip cuts (%1), its figures whole").arg(piece)))
            << NarrowFirstColumnPage(figures + QList<TextBox>{Box("986,210.40", 360.0, 703.3, 396.0, 709.6)})
            << QStringLiteral("1,901,560.40") << false << 0.0 << 0.0;
    }
    QTest::newRow("the same unmarked")
        << NarrowFirstColumnPage(PrintedFigures({"1", ",", "901", ",", "560", ".", "40"},
                                                {285.0, 290.0, 291.9, 307.5, 309.2, 324.8, 326.5}, 703.3)
                                 + QList<TextBox>{Box("986,210.40", 360.0, 703.3, 396.0, 709.6)})
        << QString() << false << 986210.40 << 1901560.40;
    // Its groups whole and its cents not printed: a figure of its own.
    QTest::newRow("a whole amount without cents")
        << NarrowFirstColumnPage(PrintedFigures({"42", ",", "806", ".", "31", "38", ",", "570", ",", "887"},
                                                {303.1, 314.1, 316.7, 333.0, 335.7, 346.3, 357.2, 359.9, 376.1, 378.7},
                                                703.3))
        << QString() << false << 38570887.0 << 42806.31;
}

void StatementPageLayoutTest::AmountsPrintedCutOffAreRefused()
{
    QFETCH(QList<TextBox>, page);
    QFETCH(QString, printed);
    QFETCH(bool, runOn);
    QFETCH(double, opening);
    QFETCH(double, closing);
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    if (printed.isEmpty()) {
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        const int row = RowOf(sheet, QStringLiteral("货币资金"));
        QVERIFY(row > 0);
        if (closing >= 0.0)
            QCOMPARE(sheet.CellNumber(row, 1), closing);
        else
            QCOMPARE(sheet.CellText(row, 1).trimmed().normalized(QString::NormalizationForm_KC), QStringLiteral("42,806."));
        QCOMPARE(sheet.CellNumber(row, 2), opening);
        return;
    }
    QVERIFY2(problem.startsWith(QStringLiteral("PDF第1页“货币资金”一行的金额印成了“%1”").arg(printed)), qPrintable(problem));
    QVERIFY2(problem.contains(QStringLiteral("在单元格边上被截断")), qPrintable(problem));
    QVERIFY2(problem.contains(QStringLiteral("数字未全部印出")), qPrintable(problem));
    QCOMPARE(problem.contains(QStringLiteral("与后一列的金额连在了一起")), runOn);
}

// A scan's text layer sets a line's separators so low that they make a row
// of their own: a heading a row under them is no line of the name above.
void StatementPageLayoutTest::AHeadingUnderALinesSeparatorsStaysALine()
{
    QList<TextBox> page = {Box("利润表", 398.5, 553.8, 443.9, 568.5),
                           Box("项目", 175, 500, 191, 508),
                           Box("本期金额", 560, 500, 596, 508),
                           Box("上期金额", 760, 500, 796, 508),
                           Box("六、综合收益总额", 32.7, 78.4, 101.6, 86.4),
                           Box("七、每股收益：", 32.8, 65.1, 87.8, 73.6),
                           Box("（一）基本每股收益", 35.5, 52.1, 110.2, 61.3),
                           Box("0.50", 590.3, 53.9, 605.8, 60.3),
                           Box("0.39", 791.6, 53.7, 807.6, 60.1)};
    for (const auto &[amount, right] : {std::make_pair(QStringLiteral("5,808,561.84"), 606.9),
                                        std::make_pair(QStringLiteral("4,609,026.21"), 806.4)}) {
        for (TextBox piece : LowPieces(amount, right, 79.1)) {
            if (!piece.text.at(0).isDigit()) {
                piece.bottom = 77.5;
                piece.top = 79.8;
            }
            page << piece;
        }
    }
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(2, QStringLiteral("利润表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int total = RowOf(sheet, QStringLiteral("六、综合收益总额"));
    QVERIFY(total > 0);
    QCOMPARE(sheet.CellNumber(total, 1), 5808561.84);
    QCOMPARE(sheet.CellNumber(total, 2), 4609026.21);
    QCOMPARE(RowOf(sheet, QStringLiteral("七、每股收益：")), total + 1);
    QCOMPARE(RowOf(sheet, QStringLiteral("（一）基本每股收益")), total + 2);
}

void StatementPageLayoutTest::ACompanyRowPrintedAgainIsNoLine_data()
{
    QTest::addColumn<double>("left");  // where the row printed again begins
    QTest::newRow("at the table's left") << 20.0;
    QTest::newRow("moved right, its year between 行次 and the amounts") << 110.0;
}

// A title block's company row printed again inside the table (编制单位：… |
// 2024年度 given as 2024 and 年度 | 单位：元), as near the next line as a
// wrapped name's first line: no amount, nor the first line of that name.
void StatementPageLayoutTest::ACompanyRowPrintedAgainIsNoLine()
{
    QFETCH(double, left);
    QList<TextBox> page = {
        Box("利润表", 200, 780, 260, 790),
        Box("项目", 20, 700, 40, 710),
        Box("行次", 200, 700, 215, 710),
        Box("本期金额", 260, 700, 300, 710),
        Box("上期金额", 340, 700, 380, 710),
        Box("资产减值损失（损失以“－”号填列）", 20, 680, 190, 690),
        Box("15", 203, 680, 212, 690),
        Box("(684,062.15)", 255, 680, 300, 690),
        Box("(623,864.68)", 335, 680, 380, 690),
        Box("编制单位：陕西秦岭智能装备股份有限公司", left, 662, left + 110, 672),
        Box("2024", left + 140, 662, left + 156, 672),
        Box("年度", left + 156, 662, left + 166, 672),
        Box("单位：元", 420, 662, 450, 672),
        Box("资产处置收益（损失以“－”号填列）", 20, 652, 190, 662),
        Box("16", 203, 652, 212, 662),
        Box("48,261.30", 265, 652, 300, 662),
        Box("43,310.08", 345, 652, 380, 662),
        Box("二、营业利润（亏损以“－”号填列）", 20, 624, 190, 634),
        Box("17", 203, 624, 212, 634),
        Box("22,898,695.51", 250, 624, 300, 634),
        Box("16,982,727.05", 330, 624, 380, 634),
    };
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("利润表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int line = RowOf(sheet, QStringLiteral("资产处置收益（损失以“－”号填列）"));
    QVERIFY(line >= 0);
    QCOMPARE(sheet.CellNumber(line, 2), 48261.30);
    QCOMPARE(sheet.CellNumber(line, 3), 43310.08);
    for (int r = 0; r < sheet.LastRow(); ++r) {
        for (int c = 2; c < 4; ++c)
            QVERIFY2(sheet.CellText(r, c) != QStringLiteral("2024"), qPrintable(sheet.CellText(r, 0)));
    }
}

// A bilingual balance sheet headed 项目 | 项目, its Chinese names in one
// column and their English in the next, as LibreOffice prints it: a long
// Chinese name comes in runs set apart at its brackets, its rest starting
// well past the first 项目's middle, and stays its column's whole; the
// English column's names start at its cells' left edge.
void StatementPageLayoutTest::NamesRunFromTheirColumnsEdge_data()
{
    QTest::addColumn<QList<TextBox>>("group");
    QTest::addColumn<double>("englishHeading");
    QTest::newRow("the sides' names under the headings")
        << QList<TextBox>{Box("资产", 55.1, 718.3, 69.9, 725.6),
                          Runs({Box("负债和所有者权益", 286.9, 718.3, 349.3, 725.6), Box("（", 355.2, 718.2, 357.2, 725.7),
                                Box("或股东权益", 358.1, 718.3, 396.7, 725.7), Box("）", 397.4, 718.2, 399.5, 725.7)})}
        << 286.7;
    QTest::newRow("no group row, the English heading centred") << QList<TextBox>() << 300.0;
}

void StatementPageLayoutTest::NamesRunFromTheirColumnsEdge()
{
    QFETCH(QList<TextBox>, group);
    QFETCH(double, englishHeading);
    QList<TextBox> page{Box("资产负债表", 275.5, 761.4, 314.3, 768.7), Box("项目", 54.9, 729.2, 69.2, 736.1),
                        Box("项目", englishHeading, 729.2, englishHeading + 14.3, 736.1),
                        Box("期末余额", 327.0, 729.2, 358.4, 736.1), Box("上年年末余额", 431.9, 729.2, 479.1, 736.1)};
    page << group;
    const QList<QStringList> lines{{"货币资金", "Cash and", "42,806,315.26", "38,570,887.20"},
                                   {"未分配利润", "Retained e", "52,895,295.40", "40,055,948.71"}};
    double y = 707.5;
    for (const QStringList &line : lines) {
        page << Box(line.at(0), 55.0, y, 55.0 + 7.9 * line.at(0).size(), y + 7.3)
             << Box(line.at(1), 286.5, y, 286.5 + 4.2 * line.at(1).size(), y + 7.3)
             << Box(line.at(2), 372.7, y, 430.2, y + 7.3) << Box(line.at(3), 477.5, y, 535.0, y + 7.3);
        y -= 10.8;
    }
    page << Runs({Box("所有者权益", 54.9, y, 93.8, y + 7.3), Box("（", 99.7, y, 101.7, y + 7.4),
                  Box("或股东权益", 102.6, y, 141.2, y + 7.3), Box("）", 141.9, y, 144.0, y + 7.4),
                  Box("合计", 149.8, y, 164.9, y + 7.3)})
         << Box("Total shar", 286.5, y, 325.0, y + 7.3) << Box("138,121,926.06", 368.0, y, 430.2, y + 7.3)
         << Box("124,757,025.44", 472.8, y, 535.0, y + 7.3);
    y -= 10.8;
    page << Runs({Box("实收资本", 55.3, y, 86.0, y + 7.3), Box("（", 91.8, y, 93.8, y + 7.4),
                  Box("或股本", 94.7, y, 117.6, y + 7.3), Box("）", 118.2, y, 120.3, y + 7.4)})
         << Box("Share capi", 286.5, y, 325.0, y + 7.3) << Box("60,000,000.00", 372.7, y, 430.2, y + 7.3)
         << Box("60,000,000.00", 477.5, y, 535.0, y + 7.3);
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int total = RowOf(sheet, QStringLiteral("所有者权益（或股东权益）合计"));
    QVERIFY(total > 0);
    QCOMPARE(sheet.CellText(total, 1), QStringLiteral("Total shar"));
    QCOMPARE(sheet.CellNumber(total, 2), 138121926.06);
    QCOMPARE(sheet.CellNumber(total, 3), 124757025.44);
    const int capital = RowOf(sheet, QStringLiteral("实收资本（或股本）"));
    QCOMPARE(capital, total + 1);
    QCOMPARE(sheet.CellText(capital, 1), QStringLiteral("Share capi"));
    QCOMPARE(sheet.CellNumber(capital, 2), 60000000.0);
    QCOMPARE(sheet.CellText(RowOf(sheet, QStringLiteral("货币资金")), 1), QStringLiteral("Cash and"));
}

namespace {

TextBox Parted(TextBox box, const QList<TextBox> &parts)
{
    box.parts = parts;
    return box;
}

} // namespace

void StatementPageLayoutTest::LowSeparatorsGoOnWithTheirDigits_data()
{
    QTest::addColumn<QList<TextBox>>("first");
    QTest::addColumn<QList<TextBox>>("next");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QList<double>>("amounts");  // its cells from column 1 on
    // Amounts in pieces, their separators set low, going on bare or under
    // the heading row again.
    const auto pieces = [](const QString &amount, double right, double bottom) {
        QList<TextBox> low = LowPieces(amount, right, bottom);
        for (TextBox &piece : low) {
            if (!piece.text.at(0).isDigit()) {
                piece.bottom = bottom - 1.5;
                piece.top = piece.bottom + 2.5;
            }
        }
        return low;
    };
    const QList<TextBox> heading{Box("项目", 50, 700, 66, 708), Box("本期金额", 260, 700, 296, 708),
                                 Box("上期金额", 360, 700, 396, 708)};
    QList<TextBox> income{Box("利润表", 200, 760, 236, 772)};
    income << heading << Box("一、营业收入", 20, 680, 70, 688) << pieces("12,580,000.00", 296, 680)
           << pieces("10,960,000.00", 396, 680) << Box("减：营业成本", 20, 664, 70, 672)
           << pieces("9,056,000.00", 296, 664) << pieces("8,002,300.00", 396, 664);
    const QList<TextBox> later = QList<TextBox>{Box("二、营业利润", 20, 680, 70, 688)}
                                 + pieces("3,524,000.00", 296, 680) + pieces("2,957,700.00", 396, 680);
    QTest::newRow("going on bare") << income << (QList<TextBox>{Box("利润表（续）", 20, 760, 80, 772)} + later)
                                   << "二、营业利润" << QList<double>{3524000, 2957700};
    QTest::newRow("under the heading row again")
        << income << (QList<TextBox>{Box("利润表（续）", 20, 760, 80, 772)} + heading + later) << "二、营业利润"
        << QList<double>{3524000, 2957700};
    // ReportLab's CID font (STSong-Light): its commas' boxes hang from the
    // baseline, their middles below the digits' foot; the page going on
    // bare, its first line centred in its cells as the sheet's heading row
    // would be: those commas a row of their own.
    const QList<TextBox> cidFirst{
        Box("利润表", 397.4, 553.9, 444.4, 568.7),
        Parted(Box("会企02表", 664.5, 530.2, 699.2, 538.9), {Box("会企", 664.5, 530.2, 681.9, 538.9), Box("02", 682.6, 531.1, 690.9, 538.0), Box("表", 690.8, 530.5, 699.2, 538.9)}),
        Box("编制单位：福建闽泰精密机械股份有限公司", 32.3, 514.2, 202.2, 522.9),
        Parted(Box("2024年度", 470.7, 514.5, 504.5, 523.0), {Box("2024", 470.7, 515.1, 487.5, 522.0), Box("年度", 487.1, 514.5, 504.5, 523.0)}),
        Box("单位：元", 664.5, 514.5, 699.9, 522.8),
        Box("项目", 237.7, 498.3, 254.0, 506.7),
        Box("行次", 478.8, 498.6, 496.2, 506.9),
        Box("本期金额", 569.6, 498.3, 605.4, 506.9),
        Box("上期金额", 719.4, 498.3, 755.1, 506.9),
        Box("一", 32.4, 486.9, 40.6, 487.9),
        Box("、", 41.4, 482.6, 43.6, 484.8),
        Box("营业收入", 50.4, 482.5, 85.8, 490.8),
        Box("1", 486.0, 483.3, 489.3, 489.9),
        Box("36", 610.6, 483.1, 618.9, 490.0),
        Box(",", 619.1, 481.7, 620.5, 484.2),
        Box("845", 621.1, 483.1, 633.5, 490.0),
        Box(",", 633.7, 481.7, 635.1, 484.2),
        Box("260", 635.8, 483.1, 648.1, 490.0),
        Box(".", 648.6, 483.1, 649.7, 484.2),
        Box("40", 650.2, 483.1, 658.6, 490.0),
        Box("32", 760.3, 483.1, 768.6, 490.0),
        Box(",", 768.8, 481.7, 770.2, 484.2),
        Box("918", 770.8, 483.1, 783.2, 490.0),
        Box(",", 783.4, 481.7, 784.8, 484.2),
        Box("430", 785.3, 483.1, 797.9, 490.0),
        Box(".", 798.4, 483.1, 799.5, 484.2),
        Box("15", 800.2, 483.1, 808.3, 489.9),
        Box("减：营业成本", 32.4, 466.4, 85.6, 474.8),
        Box("2", 486.0, 467.3, 490.0, 474.0),
        Box("27", 610.7, 467.3, 618.7, 474.0),
        Box(",", 619.1, 465.7, 620.5, 468.2),
        Box("104", 621.2, 467.1, 633.7, 474.0),
        Box(",", 633.7, 465.7, 635.1, 468.2),
        Box("385", 635.7, 467.1, 648.1, 474.0),
        Box(".", 648.6, 467.1, 649.7, 468.2),
        Box("62", 650.4, 467.1, 658.6, 474.0),
        Box("24", 760.5, 467.1, 768.8, 474.0),
        Box(",", 768.8, 465.7, 770.2, 468.2),
        Box("386", 770.8, 467.1, 783.2, 474.0),
        Box(",", 783.4, 465.7, 784.8, 468.2),
        Box("902", 785.4, 467.1, 797.9, 474.0),
        Box(".", 798.4, 467.1, 799.5, 468.2),
        Box("48", 799.9, 467.1, 808.3, 474.0)};
    const QList<TextBox> cidNext{
        Parted(Box("利润表（续）", 32.2, 554.4, 80.1, 562.9), {Box("利润表", 32.2, 554.5, 58.7, 562.9), Box("（", 64.9, 554.5, 67.4, 562.9), Box("续", 68.3, 554.4, 76.9, 562.8), Box("）", 77.6, 554.5, 80.1, 562.9)}),
        Parted(Box("（一）持续经营净利润（净亏损以", 153.1, 530.1, 282.6, 538.9), {Box("（", 153.1, 530.5, 155.7, 538.9), Box("一", 156.7, 534.9, 164.9, 535.9), Box("）", 165.8, 530.5, 168.4, 538.9), Box("持续经营净利润", 174.5, 530.4, 236.8, 538.8), Box("（", 243.1, 530.5, 245.7, 538.9), Box("净亏损以", 246.6, 530.1, 282.6, 538.8)}),
        Box("“", 287.4, 536.4, 290.6, 539.0),
        Box("－", 292.3, 534.4, 299.2, 534.8),
        Box("”", 301.0, 536.4, 304.1, 539.0),
        Parted(Box("号填列）", 309.7, 530.2, 339.4, 538.9), {Box("号填列", 309.7, 530.2, 335.7, 538.8), Box("）", 336.8, 530.5, 339.4, 538.9)}),
        Box("25", 483.9, 531.1, 492.0, 538.0),
        Box("3", 565.8, 531.1, 569.8, 538.0),
        Box(",", 570.1, 529.7, 571.6, 532.2),
        Box("644", 572.2, 531.1, 584.8, 538.0),
        Box(",", 584.7, 529.7, 586.2, 532.2),
        Box("005", 586.7, 531.1, 599.1, 538.0),
        Box(".", 599.7, 531.1, 600.8, 532.2),
        Box("49", 601.2, 531.1, 609.6, 538.0),
        Box("2", 715.7, 531.3, 719.7, 538.0),
        Box(",", 719.8, 529.7, 721.3, 532.2),
        Box("989", 721.9, 531.1, 734.3, 538.0),
        Box(",", 734.5, 529.7, 735.9, 532.2),
        Box("231", 736.6, 531.1, 748.2, 538.0),
        Box(".", 749.4, 531.1, 750.5, 532.2),
        Box("50", 751.0, 531.1, 759.4, 538.0),
        Parted(Box("（二）终止经营净利润（净亏损以", 37.9, 514.1, 167.3, 522.9), {Box("（", 37.9, 514.5, 40.4, 522.9), Box("二", 41.5, 515.9, 49.6, 521.8), Box("）", 50.6, 514.5, 53.1, 522.9), Box("终止经营净利润", 59.3, 514.3, 121.6, 522.8), Box("（", 127.9, 514.5, 130.4, 522.9), Box("净亏损以", 131.4, 514.1, 167.3, 522.8)}),
        Box("“", 172.1, 520.4, 175.3, 523.0),
        Box("－", 177.1, 518.4, 183.9, 518.8),
        Box("”", 185.7, 520.4, 188.9, 523.0),
        Parted(Box("号填列）", 194.4, 514.2, 224.1, 522.9), {Box("号填列", 194.4, 514.2, 220.5, 522.8), Box("）", 221.6, 514.5, 224.1, 522.9)}),
        Box("26", 483.9, 515.1, 492.1, 522.0),
        Box("0", 644.0, 515.1, 648.1, 522.0),
        Box(".", 648.6, 515.1, 649.7, 516.2),
        Box("00", 650.3, 515.1, 658.6, 522.0),
        Box("0", 793.7, 515.1, 797.9, 522.0),
        Box(".", 798.3, 515.1, 799.5, 516.2),
        Box("00", 800.0, 515.1, 808.3, 522.0),
        Box("五", 32.3, 499.1, 40.7, 506.4),
        Box("、其他综合收益的税后净额", 41.4, 498.2, 149.1, 506.9),
        Box("27", 483.9, 499.3, 491.9, 506.0),
        Box("0", 644.0, 499.1, 648.1, 506.0),
        Box(".", 648.6, 499.1, 649.7, 500.2),
        Box("00", 650.3, 499.1, 658.6, 506.0),
        Box("0", 793.7, 499.1, 797.9, 506.0),
        Box(".", 798.3, 499.1, 799.5, 500.2),
        Box("00", 800.0, 499.1, 808.3, 506.0)};
    QTest::newRow("ReportLab's CID font, its first line centred")
        << cidFirst << cidNext << "（一）持续经营净利润（净亏损以“－”号填列）" << QList<double>{qQNaN(), 3644005.49, 2989231.50};
}

// A font's separators set low, their boxes' middles below the digits'
// foot, on a row of their own: on a page going on with the table they
// are the amounts' of the line their digits are on.
void StatementPageLayoutTest::LowSeparatorsGoOnWithTheirDigits()
{
    QFETCH(QList<TextBox>, first);
    QFETCH(QList<TextBox>, next);
    QFETCH(QString, line);
    QFETCH(QList<double>, amounts);
    GoesOnWithLine(first, next, line, amounts);
}

namespace {

// The small company's income statement printed from a web page by Chromium,
// its name column 2 cm wide, 行次 centred over line numbers set at their
// cell's left: most names wrap, their numbers on a line of their own; a
// short name (营业税, 资源税) keeps its number on its line (the worker's
// boxes of 营业税金及附加 to 资源税 under the page's heading row).
QList<TextBox> WebLineNumbersPage(bool serif)
{
    if (!serif)
        return {
        Box(QStringLiteral("利润表"), 40.1, 530.5, 87.4, 545.7),
        Box(QStringLiteral("行次"), 146.3, 472.3, 169.8, 483.7),
        Box(QStringLiteral("本期金额"), 343.2, 472.3, 390.7, 483.8),
        Box(QStringLiteral("上期金额"), 637.4, 472.3, 684.7, 483.8),
        Box(QStringLiteral("项目"), 59.3, 472.4, 81.3, 483.2),
        Box(QStringLiteral("营业税金"), 43.5, 371.2, 90.4, 382.4),
        Box(QStringLiteral("3"), 105.8, 363.1, 111.4, 371.9),
        Box(QStringLiteral("121"), 458.2, 363.2, 476.3, 371.9),
        Box(QStringLiteral("739"), 481.0, 363.1, 499.8, 371.9),
        Box(QStringLiteral("72"), 504.4, 363.2, 516.5, 371.9),
        Box(QStringLiteral("103"), 739.9, 363.1, 758.1, 371.9),
        Box(QStringLiteral("798"), 762.7, 363.1, 781.5, 371.9),
        Box(QStringLiteral("32"), 785.8, 363.1, 798.1, 371.9),
        Box(QStringLiteral(","), 477.8, 360.9, 479.8, 364.7),
        Box(QStringLiteral("."), 501.3, 363.1, 502.9, 364.7),
        Box(QStringLiteral(","), 759.4, 360.9, 761.4, 364.7),
        Box(QStringLiteral("."), 783.0, 363.1, 784.6, 364.7),
        Box(QStringLiteral("及附加"), 43.2, 353.2, 77.7, 364.3),
        Box(QStringLiteral("其中：消"), 43.3, 331.5, 90.0, 342.6),
        Box(QStringLiteral("4"), 105.7, 323.5, 111.7, 332.0),
        Box(QStringLiteral("9"), 471.0, 323.3, 476.5, 332.2),
        Box(QStringLiteral("533"), 480.8, 323.3, 499.8, 332.2),
        Box(QStringLiteral("55"), 504.1, 323.3, 516.4, 332.0),
        Box(QStringLiteral("7"), 752.7, 323.5, 758.2, 332.0),
        Box(QStringLiteral("364"), 762.5, 323.3, 781.7, 332.2),
        Box(QStringLiteral("48"), 785.7, 323.3, 798.2, 332.2),
        Box(QStringLiteral("费税"), 43.3, 313.5, 66.4, 324.5),
        Box(QStringLiteral(","), 477.7, 321.2, 479.8, 325.0),
        Box(QStringLiteral("."), 501.3, 323.3, 502.9, 325.0),
        Box(QStringLiteral(","), 759.4, 321.2, 761.4, 325.0),
        Box(QStringLiteral("."), 783.0, 323.3, 784.5, 325.0),
        Box(QStringLiteral("营业税"), 43.5, 291.7, 78.4, 302.8),
        Box(QStringLiteral("5"), 105.8, 292.6, 111.5, 301.3),
        Box(QStringLiteral("5"), 470.8, 292.6, 476.5, 301.3),
        Box(QStringLiteral("316"), 480.8, 292.6, 499.9, 301.4),
        Box(QStringLiteral("18"), 504.8, 292.6, 516.5, 301.4),
        Box(QStringLiteral("5"), 752.4, 292.6, 758.1, 301.3),
        Box(QStringLiteral("463"), 762.3, 292.6, 781.4, 301.4),
        Box(QStringLiteral("50"), 785.7, 292.6, 798.2, 301.4),
        Box(QStringLiteral(","), 477.7, 290.4, 479.8, 294.2),
        Box(QStringLiteral("."), 501.3, 292.6, 502.9, 294.2),
        Box(QStringLiteral(","), 759.4, 290.4, 761.4, 294.2),
        Box(QStringLiteral("."), 783.0, 292.6, 784.5, 294.2),
        Box(QStringLiteral("城市维护"), 43.2, 270.0, 89.9, 281.1),
        Box(QStringLiteral("6"), 106.1, 261.8, 111.6, 270.7),
        Box(QStringLiteral("32"), 464.1, 261.8, 476.5, 270.7),
        Box(QStringLiteral("338"), 480.8, 261.8, 499.9, 270.7),
        Box(QStringLiteral("32"), 504.1, 261.8, 516.5, 270.7),
        Box(QStringLiteral("34"), 745.8, 261.8, 758.4, 270.7),
        Box(QStringLiteral("393"), 762.5, 261.8, 781.4, 270.7),
        Box(QStringLiteral("15"), 786.5, 261.8, 798.1, 270.5),
        Box(QStringLiteral("建设税"), 43.2, 252.0, 78.4, 263.0),
        Box(QStringLiteral(","), 477.7, 259.7, 479.8, 263.5),
        Box(QStringLiteral("."), 501.3, 261.8, 502.9, 263.5),
        Box(QStringLiteral(","), 759.4, 259.7, 761.4, 263.5),
        Box(QStringLiteral("."), 783.0, 261.8, 784.5, 263.5),
        Box(QStringLiteral("资源税"), 43.3, 230.2, 78.4, 241.3),
        Box(QStringLiteral("7"), 106.0, 231.2, 111.5, 239.8),
        Box(QStringLiteral("2"), 470.9, 231.2, 476.5, 239.9),
        Box(QStringLiteral("181"), 481.5, 231.1, 499.6, 239.9),
        Box(QStringLiteral("03"), 504.4, 231.1, 516.4, 239.9),
        Box(QStringLiteral("2"), 752.6, 231.2, 758.2, 239.9),
        Box(QStringLiteral("201"), 762.6, 231.1, 781.3, 239.9),
        Box(QStringLiteral("81"), 786.0, 231.1, 798.0, 239.9),
        Box(QStringLiteral(","), 477.7, 228.9, 479.8, 232.7),
        Box(QStringLiteral("."), 501.3, 231.1, 502.9, 232.7),
        Box(QStringLiteral(","), 759.4, 228.9, 761.4, 232.7),
        Box(QStringLiteral("."), 783.0, 231.1, 784.5, 232.7)
};
    return {
        Box(QStringLiteral("利润表"), 397.1, 530.3, 444.3, 545.6),
        Box(QStringLiteral("项目"), 59.5, 477.8, 81.6, 489.6),
        Box(QStringLiteral("行次"), 145.6, 478.4, 169.3, 489.7),
        Box(QStringLiteral("本期金额"), 342.1, 477.8, 390.4, 489.7),
        Box(QStringLiteral("上期金额"), 636.8, 477.8, 685.0, 489.7),
        Box(QStringLiteral("营业税金"), 43.2, 381.0, 90.4, 392.1),
        Box(QStringLiteral("3"), 106.0, 373.5, 111.4, 382.3),
        Box(QStringLiteral("121"), 456.6, 373.7, 474.6, 382.3),
        Box(QStringLiteral("739"), 479.9, 373.5, 498.4, 382.3),
        Box(QStringLiteral("72"), 503.6, 373.7, 515.6, 382.3),
        Box(QStringLiteral("103"), 739.2, 373.5, 757.3, 382.3),
        Box(QStringLiteral("798"), 762.5, 373.5, 781.0, 382.3),
        Box(QStringLiteral("32"), 786.1, 373.5, 798.2, 382.3),
        Box(QStringLiteral("及附加"), 43.1, 363.7, 78.2, 374.7),
        Box(QStringLiteral(","), 476.2, 371.6, 478.1, 375.0),
        Box(QStringLiteral("."), 500.3, 373.5, 501.8, 375.0),
        Box(QStringLiteral(","), 758.7, 371.6, 760.6, 375.0),
        Box(QStringLiteral("."), 782.9, 373.5, 784.3, 375.0),
        Box(QStringLiteral("其中：消"), 43.3, 342.2, 89.9, 353.8),
        Box(QStringLiteral("4"), 105.8, 335.5, 111.8, 344.0),
        Box(QStringLiteral("9"), 469.3, 335.2, 474.7, 344.1),
        Box(QStringLiteral("533"), 479.8, 335.3, 498.4, 344.1),
        Box(QStringLiteral("55"), 503.5, 335.3, 515.6, 343.9),
        Box(QStringLiteral("7"), 752.0, 335.5, 757.2, 343.9),
        Box(QStringLiteral("364"), 762.4, 335.3, 781.4, 344.1),
        Box(QStringLiteral("48"), 786.0, 335.3, 798.1, 344.1),
        Box(QStringLiteral("费税"), 43.5, 325.0, 66.3, 336.5),
        Box(QStringLiteral(","), 476.2, 333.3, 478.1, 336.7),
        Box(QStringLiteral("."), 500.3, 335.3, 501.8, 336.8),
        Box(QStringLiteral(","), 758.7, 333.3, 760.6, 336.7),
        Box(QStringLiteral("."), 782.9, 335.3, 784.3, 336.8),
        Box(QStringLiteral("营业税"), 43.2, 304.5, 78.3, 315.5),
        Box(QStringLiteral("5"), 105.9, 305.3, 111.4, 313.9),
        Box(QStringLiteral("5"), 469.3, 305.3, 474.8, 313.9),
        Box(QStringLiteral("316"), 479.9, 305.3, 498.5, 314.1),
        Box(QStringLiteral("18"), 504.0, 305.3, 515.5, 314.1),
        Box(QStringLiteral("5"), 751.9, 305.3, 757.4, 313.9),
        Box(QStringLiteral("463"), 762.3, 305.3, 781.0, 314.1),
        Box(QStringLiteral("50"), 786.1, 305.3, 798.1, 314.1),
        Box(QStringLiteral(","), 476.2, 303.3, 478.1, 306.7),
        Box(QStringLiteral("."), 500.3, 305.3, 501.8, 306.8),
        Box(QStringLiteral(","), 758.7, 303.3, 760.6, 306.7),
        Box(QStringLiteral("."), 782.9, 305.3, 784.3, 306.8),
        Box(QStringLiteral("城市维护"), 43.1, 283.3, 90.3, 294.6),
        Box(QStringLiteral("6"), 106.0, 276.0, 111.4, 284.8),
        Box(QStringLiteral("32"), 462.8, 276.0, 474.8, 284.8),
        Box(QStringLiteral("338"), 479.9, 276.0, 498.5, 284.8),
        Box(QStringLiteral("32"), 503.6, 276.0, 515.6, 284.8),
        Box(QStringLiteral("34"), 745.3, 276.0, 757.7, 284.8),
        Box(QStringLiteral("393"), 762.4, 276.0, 781.0, 284.8),
        Box(QStringLiteral("15"), 786.6, 276.0, 798.1, 284.8),
        Box(QStringLiteral("."), 500.3, 276.0, 501.8, 277.5),
        Box(QStringLiteral("."), 782.9, 276.0, 784.3, 277.5),
        Box(QStringLiteral("建设税"), 43.1, 266.3, 78.3, 277.3),
        Box(QStringLiteral(","), 476.2, 274.1, 478.1, 277.5),
        Box(QStringLiteral(","), 758.7, 274.1, 760.6, 277.5),
        Box(QStringLiteral("资源税"), 43.5, 244.8, 78.3, 256.4),
        Box(QStringLiteral("7"), 106.1, 246.2, 111.3, 254.6),
        Box(QStringLiteral("2"), 469.4, 246.2, 474.8, 254.8),
        Box(QStringLiteral("181"), 480.3, 246.0, 498.3, 254.8),
        Box(QStringLiteral("03"), 503.6, 246.0, 515.5, 254.8),
        Box(QStringLiteral("2"), 752.0, 246.2, 757.4, 254.8),
        Box(QStringLiteral("201"), 762.5, 246.0, 780.8, 254.8),
        Box(QStringLiteral("81"), 786.2, 246.0, 797.9, 254.8),
        Box(QStringLiteral("."), 500.3, 246.0, 501.8, 247.5),
        Box(QStringLiteral("."), 782.9, 246.0, 784.3, 247.5),
        Box(QStringLiteral(","), 476.2, 244.1, 478.1, 247.5),
        Box(QStringLiteral(","), 758.7, 244.1, 760.6, 247.5)
};
}

}   // namespace

void StatementPageLayoutTest::ShortNamesLineNumbersUnderTheirColumn_data()
{
    QTest::addColumn<bool>("serif");
    QTest::newRow("sans 11 pt") << false;
    QTest::newRow("serif 9 pt, zebra rows") << true;
}

// A short name's line number lines up with the numbers the wrapped names
// set under 行次: it is that column's, no word of the name.
void StatementPageLayoutTest::ShortNamesLineNumbersUnderTheirColumn()
{
    QFETCH(bool, serif);
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(4, QStringLiteral("利润表"), WebLineNumbersPage(serif), &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const QList<QPair<QString, QString>> lines{{QStringLiteral("营业税金及附加"), QStringLiteral("3")},
                                               {QStringLiteral("其中：消费税"), QStringLiteral("4")},
                                               {QStringLiteral("营业税"), QStringLiteral("5")},
                                               {QStringLiteral("城市维护建设税"), QStringLiteral("6")},
                                               {QStringLiteral("资源税"), QStringLiteral("7")}};
    for (const auto &line : lines) {
        int row = -1;
        for (int r = 0; r < sheet.LastRow() && row < 0; ++r)
            row = sheet.CellText(r, 0) == line.first ? r : -1;
        QVERIFY2(row >= 0, qPrintable(line.first));
        QCOMPARE(sheet.CellText(row, 1), line.second);
    }
}

QTEST_GUILESS_MAIN(StatementPageLayoutTest)
#include "statement_page_layout_test.moc"
