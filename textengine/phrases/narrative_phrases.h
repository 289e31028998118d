#pragma once

#include <QString>

struct FinancialStatementSet;
struct StatementFigures;

// The phrase pools of the report narrative. A unit without data members:
// callers make a local instance; instances are interchangeable. Every pooled
// operation builds its phrasings anew, draws one index and returns a copy.
// Any thread may call; the only shared state is the unit's random engine.
class NarrativePhrases
{
public:
    // A uniform index from 0 to n inclusive from this unit's engine (one
    // MT19937 for the process, clock-seeded at the first draw, its own lock).
    static int PickIndex(quint32 n);

    // Report subtitles and introductions
    QString FinancialReportSubtitle() const;
    QString TaxReportSubtitle() const;
    QString ReportIntroSentence(const QString &companyName, const QString &secondText) const;
    QString VavorariScopePhrase() const;
    QString SectionTitleSuffix() const;

    // Change and degree words
    QString UnchangedWord() const;
    QString DecreaseWord() const;
    QString IncreaseWord() const;
    QString CauseWord() const;
    // Degree class 0 large, 1 notable, 2 slight; 3 and any other value give
    // an empty text without a draw.
    QString DegreeWord(int degreeClass) const;
    QString LargeDegreeWord() const;
    QString NotableDegreeWord() const;
    QString SlightDegreeWord() const;

    // Total-asset change phrases
    QString AssetsUnchangedPhrase() const;
    QString AssetsLiquidatedPhrase() const;
    QString AssetsNearZeroPhrase() const;
    QString AssetsLargeGrowthPhrase() const;
    QString AssetsMarkedGrowthPhrase() const;
    QString AssetsSlightGrowthPhrase() const;
    QString AssetsSharpDropPhrase() const;
    QString AssetsMarkedDeclinePhrase() const;
    QString AssetsModerateDeclinePhrase() const;

    // Total-liability change phrases
    QString NoDebtPhrase() const;
    QString DebtUnchangedPhrase() const;
    QString DebtClearedPhrase() const;
    QString LightDebtPhrase() const;
    QString DebtLargeIncreasePhrase() const;
    QString DebtIncreasePhrase() const;
    QString DebtLimitedChangePhrase() const;
    QString DebtLargeDropPhrase() const;
    QString DebtDecreasePhrase() const;
    QString DebtSlightDecreasePhrase() const;

    // Asset-item meanings: "可重点关注该指标" without a draw for a name
    // that no key matches.
    QString OnlyAssetItemMeaning(const QString &name) const;
    QString AssetItemClearedMeaning(const QString &name) const;

    // What the report says where the statements leave nothing to compare
    // with: an empty comparison column of the income statement, an empty
    // opening column of the balance sheet (a company's first year). The
    // notes name the column as the sheet heads it; the short forms stand
    // on a card or in a table cell.
    QString NoComparisonPeriodNote(const StatementFigures &figures) const;
    QString NoComparisonPeriodShort() const;
    QString NoOpeningBalancesNote(const FinancialStatementSet &statements) const;
    QString NoOpeningBalancesShort() const;
    // A balance-sheet block without opening balances: the note, then its
    // closing totals in 万元 ("期末总资产为…万元，其中流动资产…万元、非流动资产…万元。").
    QString ClosingTotalsText(const FinancialStatementSet &statements, const QString &subject, double total,
                              double current, double nonCurrent) const;

    // How assets were formed when the period began without any.
    QString AssetFormationText(const FinancialStatementSet &statements) const;

    // Generic commentary of a balance-sheet item that rose or fell; the
    // caller chooses by the direction. "可重点关注该指标" without a draw for
    // an item outside the tables.
    QString ItemIncreaseComment(const QString &itemName, double currentValue, double comparisonValue) const;
    QString ItemDecreaseComment(const QString &itemName, double currentValue, double comparisonValue) const;
    // The same commentary of an item that a balance sheet without opening
    // balances shows at its close: formed in the period, not risen.
    QString ItemFormedComment(const QString &itemName) const;
};
