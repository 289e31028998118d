/*
 * Looks up, for one industry, the reference range of gross margin, VAT burden, income tax burden
 * or expense ratio in four constant tables. Each public method binds one table to a shared helper:
 * Text returns the wording to display, Band the numbers behind it. No state is kept between calls,
 * and nothing derives the wording from the numbers, so both parts of a row have to be edited
 * together.
 */
#include "textengine/taxrisk/tax_risk_texts.h"

namespace {

// In all four tables middle is the midpoint of low and high, entered by hand: 15 and 40 give 27.5.
// If kIndustryCount grows, a table left short still compiles and its extra rows are zeroed.
struct Reference
{
    const char *text;
    double low;
    double high;
    double middle;
};

// The displayed range and the band in percent of each indicator, by industry.
constexpr Reference kGrossMargin[kIndustryCount] = {
    {"15%~40%", 15, 40, 27.5}, {"20%~40%", 20, 40, 30},   {"20%~35%", 20, 35, 27.5}, {"10%~25%", 10, 25, 17.5},
    {"40%~70%", 40, 70, 55},   {"40%~65%", 40, 65, 52.5}, {"40%~75%", 40, 75, 57.5}, {"30%~65%", 30, 65, 47.5},
    {"20%~55%", 20, 55, 37.5}, {"20%~40%", 20, 40, 30},
};
// "左右" means "about": the band reaches half a point either side of the displayed figure, so about
// 2.5% is stored as 2 to 3.
constexpr Reference kVatBurden[kIndustryCount] = {
    {"2.5%左右", 2, 3, 2.5},   {"3.5%左右", 3, 4, 3.5}, {"4.0%左右", 3.5, 4.5, 4}, {"4.0%左右", 3.5, 4.5, 4},
    {"4.5%左右", 4, 5, 4.5},   {"3.5%左右", 3, 4, 3.5}, {"4.5%左右", 4, 5, 4.5},   {"4%左右", 3.5, 4.5, 4},
    {"5%左右", 4.5, 5.5, 5}, {"3.5%左右", 3, 4, 3.5},
};
constexpr Reference kIncomeTaxBurden[kIndustryCount] = {
    {"1.5%左右", 1, 2, 1.5},     {"2%左右", 1.5, 2.5, 2}, {"4%左右", 3.5, 4.5, 4}, {"2%左右", 1.5, 2.5, 2},
    {"2.5%左右", 2, 3, 2.5},     {"1.5%左右", 1, 2, 1.5}, {"2.5%左右", 2, 3, 2.5}, {"2.5%左右", 2, 3, 2.5},
    {"12%左右", 11.5, 12.5, 12}, {"2.5%左右", 2, 3, 2.5},
};
constexpr Reference kExpenseRatio[kIndustryCount] = {
    {"15%~35%", 15, 35, 25}, {"10%~30%", 10, 30, 20}, {"10%~25%", 10, 25, 17.5}, {"5%~15%", 5, 15, 10},
    {"30%~60%", 30, 60, 45}, {"25%~45%", 25, 45, 35}, {"30%~50%", 30, 50, 40},   {"20%~40%", 20, 40, 30},
    {"20%~40%", 20, 40, 30}, {"20%~40%", 20, 40, 30},
};

QString Text(const Reference (&table)[kIndustryCount], IndustryIndex industry)
{
    // An industry beyond the table gives a null string instead of a read past its end.
    return industry < kIndustryCount ? QString::fromUtf8(table[industry].text) : QString();
}

// No industry leaves the caller's values as they were.
double Band(const Reference (&table)[kIndustryCount], double &low, double &high, double &middle, int selector,
            IndustryIndex industry)
{
    if (industry < kIndustryCount) {
        low = table[industry].low;
        high = table[industry].high;
        middle = table[industry].middle;
    }
    // Selector 0 returns low, 2 returns high and any other value middle. Without an industry this
    // is whatever the caller passed in, so the three arguments must be initialised before the
    // call.
    return selector == 0 ? low : selector == 2 ? high : middle;
}

} // namespace

QString TaxRiskTexts::BurdenReferenceTextGrossMargin(IndustryIndex industry)
{
    return Text(kGrossMargin, industry);
}

QString TaxRiskTexts::BurdenReferenceTextVatBurden(IndustryIndex industry)
{
    return Text(kVatBurden, industry);
}

QString TaxRiskTexts::BurdenReferenceTextIncomeTaxBurden(IndustryIndex industry)
{
    return Text(kIncomeTaxBurden, industry);
}

QString TaxRiskTexts::BurdenReferenceTextExpenseRatio(IndustryIndex industry)
{
    return Text(kExpenseRatio, industry);
}

double TaxRiskTexts::BurdenReferenceBandGrossMargin(double &low, double &high, double &middle, int selector,
                                                    IndustryIndex industry)
{
    return Band(kGrossMargin, low, high, middle, selector, industry);
}

double TaxRiskTexts::BurdenReferenceBandVatBurden(double &low, double &high, double &middle, int selector,
                                                  IndustryIndex industry)
{
    return Band(kVatBurden, low, high, middle, selector, industry);
}

double TaxRiskTexts::BurdenReferenceBandIncomeTaxBurden(double &low, double &high, double &middle, int selector,
                                                        IndustryIndex industry)
{
    return Band(kIncomeTaxBurden, low, high, middle, selector, industry);
}

double TaxRiskTexts::BurdenReferenceBandExpenseRatio(double &low, double &high, double &middle, int selector,
                                                     IndustryIndex industry)
{
    return Band(kExpenseRatio, low, high, middle, selector, industry);
}
