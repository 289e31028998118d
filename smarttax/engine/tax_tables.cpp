#include "smarttax/engine/tax_tables.h"

#include <QStringList>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace smarttax {

namespace {

struct Bracket {
    double upper;   // inclusive; the last row has no bound
    int rate;
    int quickDeduction;
};

const Bracket kComprehensive[] = {
    {36000, 3, 0},       {144000, 10, 2520},  {300000, 20, 16920}, {420000, 25, 31920},
    {660000, 30, 52920}, {960000, 35, 85920}, {0, 45, 181920},
};
const Bracket kBonus[] = {
    {36000, 3, 0},      {144000, 10, 210},  {300000, 20, 1410}, {420000, 25, 2660},
    {660000, 30, 4410}, {960000, 35, 7160}, {0, 45, 15160},
};
const Bracket kBusiness[] = {
    {30000, 5, 0}, {90000, 10, 1500}, {300000, 20, 10500}, {500000, 30, 40500}, {0, 35, 65500},
};
const Bracket kLabor[] = {
    {20000, 20, 0}, {50000, 30, 2000}, {0, 40, 7000},
};

template <size_t N>
void Lookup(const Bracket (&table)[N], double amount, int &rate, int &quickDeduction)
{
    for (size_t i = 0; i + 1 < N; ++i) {
        if (amount <= table[i].upper) {
            rate = table[i].rate;
            quickDeduction = table[i].quickDeduction;
            return;
        }
    }
    rate = table[N - 1].rate;
    quickDeduction = table[N - 1].quickDeduction;
}

bool SamePrinted(double a, double b)
{
    char left[64];
    char right[64];
    std::snprintf(left, sizeof left, "%.2f", a);
    std::snprintf(right, sizeof right, "%.2f", b);
    return std::strcmp(left, right) == 0;
}

} // namespace

void ComprehensiveIncomeBracket(double amount, int &rate, int &quickDeduction)
{
    Lookup(kComprehensive, amount, rate, quickDeduction);
}

void BonusBracket(double amount, int &rate, int &quickDeduction)
{
    Lookup(kBonus, amount, rate, quickDeduction);
}

void BusinessIncomeBracket(double amount, int &rate, int &quickDeduction)
{
    Lookup(kBusiness, amount, rate, quickDeduction);
}

void LaborWithholdingBracket(double amount, int &rate, int &quickDeduction)
{
    Lookup(kLabor, amount, rate, quickDeduction);
}

double AnnualComprehensiveIncomeTax(double taxable)
{
    if (!(taxable >= 0))   // below 0, or not a number
        return 0;
    int rate = 0;
    int quick = 0;
    ComprehensiveIncomeBracket(taxable, rate, quick);
    return taxable * rate / 100.0 - quick;
}

double AnnualBonusSeparateTax(double bonus)
{
    if (!(bonus >= 0))   // below 0, or not a number
        return 0;
    int rate = 0;
    int quick = 0;
    BonusBracket(bonus, rate, quick);
    return bonus * rate / 100.0 - quick;
}

double BusinessIncomeTax(double taxable)
{
    if (!(taxable > 0))   // nothing taxable, or not a number
        return 0;
    if (taxable <= 500000) {
        int rate = 0;
        int quick = 0;
        BusinessIncomeBracket(taxable, rate, quick);
        return (taxable * rate / 100.0 - quick) * 0.5;
    }
    if (taxable <= 2000000)
        return (taxable * 0.35 - 65500) * 0.5;
    // Only the tax on the part up to 2,000,000 is halved: 317250 is half of it.
    return taxable * 0.35 - 65500 - 317250;
}

double SurchargeRate(int regionType, bool aboveHundredThousand)
{
    switch (regionType) {
    case 0:
        return aboveHundredThousand ? 0.12 : 0.07;
    case 1:
        return aboveHundredThousand ? 0.10 : 0.05;
    case 2:
        return aboveHundredThousand ? 0.06 : 0.01;
    default:
        return 0;
    }
}

int LaborRemunerationTax(double amount, int regionType, double surchargeFactor,
                         double &taxable, double &expense, double &vat, double &surcharge,
                         double &tax)
{
    vat = 0;
    surcharge = 0;
    tax = 0;
    taxable = 0;
    expense = 800;
    if (amount < 1010) {
        if (amount <= 800)
            return 0;
        taxable = amount - 800;
        tax = taxable * 0.2;
        return 20;
    }
    vat = (amount / 1.01) * 0.01;
    const double net = amount - vat;
    surcharge = surchargeFactor * (vat * SurchargeRate(regionType, net > 100000));
    expense = net <= 4000 ? 800 : net * 0.2;
    taxable = net - expense - surcharge;
    if (taxable < 0)
        taxable = 0;
    if (taxable <= 0)
        return 0;
    if (taxable <= 20000) {
        tax = taxable * 0.2;
        return 20;
    }
    if (taxable <= 50000) {
        tax = taxable * 0.3 - 2000;
        return 30;
    }
    tax = taxable * 0.4 - 7000;
    return 40;
}

int LaborRemunerationTaxHalfSurcharge(double amount, int regionType, double &taxable,
                                      double &expense, double &vat, double &surcharge,
                                      double &tax)
{
    return LaborRemunerationTax(amount, regionType, 0.5, taxable, expense, vat, surcharge, tax);
}

bool CompareBonusTaxation(double taxableSalary, double bonus, double &salaryTax,
                          double &bonusTax, double &combinedTax, double &lowerTax,
                          bool forceSeparate)
{
    salaryTax = AnnualComprehensiveIncomeTax(taxableSalary);
    bonusTax = AnnualBonusSeparateTax(bonus);
    const double separate = salaryTax + bonusTax;
    if (forceSeparate) {
        combinedTax = separate;
        lowerTax = separate;
        return false;
    }
    combinedTax = AnnualComprehensiveIncomeTax(taxableSalary + bonus);
    if (combinedTax == separate
        || (std::fabs(combinedTax - separate) < 0.010001 && SamePrinted(combinedTax, separate))) {
        lowerTax = separate;
        return true;
    }
    lowerTax = combinedTax > separate ? separate : combinedTax;
    return combinedTax < separate;
}

int GeneralTaxpayerVatRate(const QString &industry, QString &explanation)
{
    struct Single {
        const char *name;
        int rate;
        const char *text;
    };
    static const Single kSingles[] = {
        {"畜牧业", 9, "一般纳税人销售非自产的畜牧初级产品，适用9%的增值税税率，如一般纳税人的商贸企业从养殖户手中收购生猪后直接销售，适用9%的税率"},
        {"种植业", 9, "一般纳税人销售非自产的初级农产品，适用9%的增值税税率，如一般纳税人的商贸企业从种植户手中收购水果后直接销售，适用9%的税率"},
        {"水产养殖", 9, "一般纳税人在流通环节销售水产品，适用9%的增值税税率"},
        {"动物医学", 6, "一般纳税人从事动物医学的技术研发、技术转让，增值税税率为6%；提供动物疾病预防、诊断、治疗和动物绝育手术等动物诊疗服务免征增值税；如果是销售动物药品和医疗器械，请选择“医药及医疗器械制造”这个行业；“动物医学”的增值税税率，这里以6%为准"},
        {"农产品质量检测", 6, "一般纳税人从事农产品质量检测服务，适用的增值税税率是 6%"},
    };
    for (const Single &entry : kSingles) {
        if (industry == QString::fromUtf8(entry.name)) {
            explanation = QString::fromUtf8(entry.text);
            return entry.rate;
        }
    }
    static const QStringList kManufacturing = QString::fromUtf8(
        "专用设备制造|专用机械制造|造纸及纸制品业|塑料制品业|化学原料制造|通用设备制造|电子设备制造|"
        "饮料制造|食品制造|农副食品加工|木材加工|木/竹/藤/棕/草制品业|工艺品制造|家具制造|建筑材料制造|"
        "纺织业|金属制品业|非金属矿物制品|废旧材料加工|医药及医疗器械制造|电气机械制造|电力、热力生产供应|"
        "其他制造业").split(QLatin1Char('|'));
    if (kManufacturing.contains(industry)) {
        explanation = industry + QString::fromUtf8("属于制造业，一般纳税人从事制造业的，增值税税率一般为13%；销售自产的农产品适用9%税率；出口货物一般适用0税率；这里将以13%为准");
        return 13;
    }
    static const QStringList kModernServices =
        QString::fromUtf8("技术服务|计算机服务|咨询服务|商务服务").split(QLatin1Char('|'));
    if (kModernServices.contains(industry)) {
        explanation = industry + QString::fromUtf8("属于现代服务，一般纳税人从事现代服务的，增值税税率6%");
        return 6;
    }
    if (industry == QString::fromUtf8("批发业") || industry == QString::fromUtf8("零售业")) {
        explanation = QString::fromUtf8("一般纳税人从事批发零售的，增值税税率13%");
        return 13;
    }
    static const Single kLater[] = {
        {"农林牧渔服务业", 6, "一般纳税人从事农、林、牧、渔服务业的，增值税税率6%"},
        {"居民生活服务", 6, "一般纳税人从事居民生活服务的，增值税税率6%"},
        {"道路运输", 9, "一般纳税人从事道路运输服务的，增值税税率9%"},
        {"物业服务", 6, "一般纳税人从事物业服务的，增值税税率6%"},
    };
    for (const Single &entry : kLater) {
        if (industry == QString::fromUtf8(entry.name)) {
            explanation = QString::fromUtf8(entry.text);
            return entry.rate;
        }
    }
    static const QStringList kConstruction =
        QString::fromUtf8("房屋建筑|土木工程|建筑安装").split(QLatin1Char('|'));
    if (kConstruction.contains(industry)) {
        explanation = QString::fromUtf8("一般纳税人提供") + industry + QString::fromUtf8("服务的，增值税税率9%");
        return 9;
    }
    static const Single kLast[] = {
        {"室内设计", 6, "一般纳税人提供室内设计服务的，增值税税率6%"},
        {"动产租赁", 13, "一般纳税人出租动产的，如机械设备、汽车等，增值税税率13%"},
        {"不动产租赁", 9, "一般纳税人出租不动产的，如写字楼、商铺等，增值税税率9%"},
        {"房地产业", 9, "一般纳税人从事房地产业的，增值税税率9%(自2026年1月1日起执行，现行是5%)，这里以9%为准"},
        {"金融业", 6, "一般纳税人从事金融业的，增值税税率6%"},
    };
    for (const Single &entry : kLast) {
        if (industry == QString::fromUtf8(entry.name)) {
            explanation = QString::fromUtf8(entry.text);
            return entry.rate;
        }
    }
    return 0;
}

} // namespace smarttax
