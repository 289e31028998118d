/*
 * Gives the industry's reference range of a ratio as display text. A method holds one text per
 * industry, in the order of IndustryIndex, and passes the row to ReferenceText, which checks the
 * index and converts the text. The interpretations judge by the benchmark tables and not by these
 * texts, so a changed benchmark needs the same change here.
 */
#include "textengine/phrases/financial_texts.h"

#include <array>

// The displayed ranges are fixed texts, not formatted from the benchmark
// tables: they carry the same numbers except inventory turnover of
// software-internet ("15~50" against a band of 15 to 30).
namespace {

using ReferenceRow = std::array<const char *, kIndustryCount>;

// A row with more texts than industries does not compile. One with fewer does, and leaves null
// pointers at its end, which fromUtf8 turns into empty texts.
QString ReferenceText(const ReferenceRow &row, IndustryIndex industry)
{
    // Tested before the row is read: an industry at or past the count gives an empty text instead
    // of a read beyond the array.
    return industry < kIndustryCount ? QString::fromUtf8(row[industry]) : QString();
}

} // namespace

QString FinancialTexts::ReferenceTextInterestCoverage(IndustryIndex industry) const
{
    // Plain multiples without a unit; a word such as "倍" has to come from the text around them.
    static const ReferenceRow row = {"1.8~3.5", "2~3.5", "2~3", "1.5~2.5", "1.5~3",
                                     "2~3",     "2.5~3", "1.5~3.5", "2~3", "1.5~3"};
    return ReferenceText(row, industry);
}

QString FinancialTexts::ReferenceTextInvestmentIncomeShare(IndustryIndex industry) const
{
    static const ReferenceRow row = {"0%~8%", "1%~15%", "2%~15%", "0.5%~5%", "3%~20%",
                                     "0%~3%", "2%~15%", "0%~10%", "5%~40%", "0%~15%"};
    return ReferenceText(row, industry);
}

QString FinancialTexts::ReferenceTextExpenseRevenueRatio(IndustryIndex industry) const
{
    static const ReferenceRow row = {"70%~85%", "80%~90%", "80%~95%", "80%~95%", "55%~75%",
                                     "75%~85%", "60%~80%", "70%~95%", "60%~80%", "60%~85%"};
    return ReferenceText(row, industry);
}

QString FinancialTexts::ReferenceTextOperatingExpenseRatio(IndustryIndex industry) const
{
    static const ReferenceRow row = {"15%~30%", "8%~20%",  "5%~20%",  "0.5%~5%", "40%~60%",
                                     "8%~20%",  "15%~40%", "15%~30%", "10%~25%", "15%~30%"};
    return ReferenceText(row, industry);
}

QString FinancialTexts::ReferenceTextReturnOnEquity(IndustryIndex industry) const
{
    static const ReferenceRow row = {"15%~25%", "10%~20%", "8%~15%", "5%~15%", "10%~25%",
                                     "8%~20%",  "15%~40%", "5%~20%", "8%~15%", "8%~25%"};
    return ReferenceText(row, industry);
}

QString FinancialTexts::ReferenceTextNetMargin(IndustryIndex industry) const
{
    // The norm alone, not a range. InterpretNetMargin accepts 3 points less to 15 points more, so
    // beside "6%" a margin of 4 % or 20 % still reads as reasonable.
    static const ReferenceRow row = {"6%", "8%", "8%", "6%", "35%", "5%", "25%", "7%", "15%", "10%"};
    return ReferenceText(row, industry);
}

QString FinancialTexts::ReferenceTextProfitMargin(IndustryIndex industry) const
{
    // Also a norm: "8%" stands for a judged range of 6 % to 18 %.
    static const ReferenceRow row = {"8%", "10%", "10%", "8%", "40%", "8%", "30%", "10%", "20%", "15%"};
    return ReferenceText(row, industry);
}

QString FinancialTexts::ReferenceTextGrossMargin(IndustryIndex industry) const
{
    // Also a norm: "35%" stands for a judged range of 25 % to 45 %.
    static const ReferenceRow row = {"35%", "25%", "30%", "25%", "70%", "50%", "65%", "30%", "50%", "30%"};
    return ReferenceText(row, industry);
}

QString FinancialTexts::ReferenceTextDebtRatio(IndustryIndex industry) const
{
    static const ReferenceRow row = {"40%~60%", "40%~75%", "50%~80%", "60%~85%", "30%~50%",
                                     "20%~60%", "20%~50%", "20%~50%", "80%~95%", "30%~60%"};
    return ReferenceText(row, industry);
}

QString FinancialTexts::ReferenceTextQuickRatio(IndustryIndex industry) const
{
    static const ReferenceRow row = {"0.5~1",   "0.8~1",   "1~2",     "1~1.5",   "1~1.5",
                                     "1.2~2.0", "1.5~2.5", "0.8~1.2", "0.2~0.5", "1~1.5"};
    return ReferenceText(row, industry);
}

QString FinancialTexts::ReferenceTextCurrentRatio(IndustryIndex industry) const
{
    static const ReferenceRow row = {"2", "2.5", "2", "2", "3", "2", "2.5", "2", "1.5", "2"};
    return ReferenceText(row, industry);
}

QString FinancialTexts::ReferenceTextInventoryTurnover(IndustryIndex industry) const
{
    // For the fifth industry, a turnover of 40 lies inside the displayed text, while
    // InterpretInventoryTurnover, with its band ending at 30, words it as above.
    static const ReferenceRow row = {"15~30", "4~10", "0.5~1.5", "3~6", "15~50",
                                     "8~20",  "6~15", "5~10",    "1~2", "2~10"};
    return ReferenceText(row, industry);
}

QString FinancialTexts::ReferenceTextReceivableTurnover(IndustryIndex industry) const
{
    static const ReferenceRow row = {"6~20", "5~12", "0.5~2", "1~5", "5~15",
                                     "5~50", "2~10", "2~6",   "0.5~5", "3~8"};
    return ReferenceText(row, industry);
}
