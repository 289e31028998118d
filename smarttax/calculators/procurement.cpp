#include "smarttax/calculators/calculators.h"

#include "common/number_format.h"

namespace smarttax {

namespace {

QString Cell(double value)
{
    QString text = QString::number(value, 'f', 2);
    StripTrailingZeros(text);
    return text;
}

QString Shown(double value)
{
    return value > 0 ? Cell(value) : QString();
}

const double kDivisors[] = {1.13, 1.09, 1.06, 1.03, 1.01};
const double kRates[] = {0.13, 0.09, 0.06, 0.03, 0.01};

double SurchargeOf(const CalculatorValues &values)
{
    const int region = static_cast<int>(values.value(QStringLiteral("region"), 0));
    return region == 0 ? 0.12 : region == 1 ? 0.10 : region == 2 ? 0.06 : 0;
}

double IncomeRateOf(const CalculatorValues &values)
{
    const double rate = values.value(QStringLiteral("incomeRate"));
    return rate == 25 ? 0.25 : rate == 15 ? 0.15 : rate == 5 ? 0.05 : 0;
}

double OutputVat(double sale, bool general, int invoiceType)
{
    if (general) {
        switch (invoiceType) {
        case 0:
            return sale / 1.13 * 0.13;
        case 1:
            return sale / 1.09 * 0.09;
        case 2:
            return sale / 1.06 * 0.06;
        default:
            return 0;
        }
    }
    switch (invoiceType) {
    case 1:
    case 3:
        return sale / 1.01 * 0.01;
    case 2:
        return sale / 1.03 * 0.03;
    default:
        return 0;
    }
}

} // namespace

void CalculateProcurement(const CalculatorValues &values, QList<QStringList> &table, int &best)
{
    table.clear();
    for (int row = 0; row < 8; ++row)
        table << QStringList(QVector<QString>(9).toList());
    const bool general = values.value(QStringLiteral("general")) == 1;
    const bool withSale = values.value(QStringLiteral("withSale")) == 1;
    const double surchargeRate = SurchargeOf(values);
    const double incomeRate = IncomeRateOf(values);
    const bool small = values.value(QStringLiteral("incomeRate")) == 5;
    const double sale = values.value(QStringLiteral("salePrice"));
    const double outputVat = OutputVat(sale, general, static_cast<int>(values.value(QStringLiteral("invoiceType"))));
    const double saleSurcharge = outputVat * surchargeRate * (general ? (small ? 0.5 : 1) : 0.5);
    double bestValue = 0;
    bool found = false;
    for (int j = 2; j <= 8; ++j) {
        const double quote = values.value(QStringLiteral("quote%1").arg(j));
        if (!(quote > 0))
            continue;
        table[0][j] = QString::number(quote, 'f', 2);
        const double q = table[0][j].toDouble();
        const bool invoiced = j <= 6;
        const double divisor = invoiced ? kDivisors[j - 2] : 1;
        const double vatRate = invoiced ? kRates[j - 2] : 0;
        if (!withSale) {
            const double net = invoiced ? q / divisor : 0;
            const double vat = general && invoiced ? net * vatRate : 0;
            const double surcharge = general ? vat * surchargeRate * (small ? 0.5 : 1) : 0;
            double incomeSaved = 0;
            if (j != 8) {
                if (general)
                    incomeSaved = net > 0 ? (net - surcharge) * incomeRate : q * incomeRate;
                else
                    incomeSaved = q * incomeRate;
            }
            const double cost = q - vat - surcharge - incomeSaved;
            table[1][j] = Shown(net);
            table[2][j] = Shown(vat);
            table[3][j] = Shown(surcharge);
            table[4][j] = Shown(incomeSaved);
            table[5][j] = Cell(cost);
            if (!found || cost < bestValue) {
                found = true;
                bestValue = cost;
                best = j;
            }
            continue;
        }
        double vatPayable = outputVat;
        double surcharge = saleSurcharge;
        double net = q;
        if (general) {
            const double inputVat = invoiced ? q / divisor * vatRate : 0;
            net = invoiced ? q / divisor : q;
            vatPayable = outputVat - inputVat;
            surcharge = vatPayable * surchargeRate * (small ? 0.5 : 1);
        }
        double profit = 0;
        if (general && invoiced)
            profit = sale - outputVat - surcharge - net;
        else
            profit = sale - vatPayable - surcharge - (j == 8 ? 0 : q);
        const double incomeTax = profit > 0 ? profit * incomeRate : 0;
        const double netProfit = profit > 0 ? profit - incomeTax : 0;
        const double dividendTax = netProfit > 0 ? netProfit * 0.2 : 0;
        const double takeHome = sale - vatPayable - surcharge - incomeTax - dividendTax - q;
        table[1][j] = Cell(vatPayable);
        table[2][j] = Cell(surcharge);
        table[3][j] = Cell(profit);
        table[4][j] = Cell(incomeTax);
        table[5][j] = Cell(netProfit);
        table[6][j] = Cell(dividendTax);
        table[7][j] = Cell(takeHome);
        if (!found || takeHome > bestValue) {
            found = true;
            bestValue = takeHome;
            best = j;
        }
    }
}

} // namespace smarttax
