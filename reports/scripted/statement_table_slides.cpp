#include "reports/scripted/statement_table_slides.h"

#include "common/number_format.h"
#include "reports/scripted/deck_slide_support.h"
#include "reports/scripted/script_snippets.h"
#include "vavorari/statement/financial_statement_set.h"

#include <QRegularExpression>

#include <functional>

namespace {

QString ColourLine(const QString &variable, int theme)
{
    return QStringLiteral("    %1 = %2").arg(variable, theme == kDarkTheme ? QStringLiteral("RGBColor(189, 215, 238)")
                                                                         : QStringLiteral("RGBColor(0, 112, 192)"));
}

void UnitLines(const QString &position, const QString &unit, ScriptLines &lines)
{
    lines << QStringLiteral("    slide%1 = prs.slides[%1]").arg(position);
    lines << QStringLiteral("    replace_map%1 = {\"元\": %2}").arg(position, Quoted(unit));
    lines << ReplaceRunTextSnippet(QStringLiteral("slide") + position, QStringLiteral("replace_map") + position);
}

void Cell(const QString &position, const QString &variable, const QString &text, int row, int column,
          const QString &colour, ScriptLines &lines)
{
    lines << QStringLiteral("    %1 = %2").arg(variable, Quoted(text));
    lines << QStringLiteral("    replace_table_cell_text(prs, %1, 0, %2, %3, %4, %5)")
                 .arg(position, QString::number(row), QString::number(column), variable, colour);
}

// The first non-zero amount of the names, in turn.
double FirstAmount(const FinancialStatementSet &s, const QStringList &names, bool opening)
{
    double value = 0;
    for (const QString &name : names) {
        value = s.Amount(name, opening);
        if (value != 0)
            break;
    }
    return value;
}

double NonCurrentLiabilities(const FinancialStatementSet &s, bool opening)
{
    double value = s.Amount(QStringLiteral("非流动负债合计"), opening);
    if (value == 0)
        value = s.Amount(QStringLiteral("长期负债合计"), opening);
    const double total = s.Amount(QStringLiteral("负债总计"), opening);
    if (value == 0 && total != 0) {
        const double difference = total - s.Amount(QStringLiteral("流动负债合计"), opening);
        if (difference != 0)
            value = difference;
    }
    return value;
}

double TotalLiabilities(const FinancialStatementSet &s, bool opening)
{
    const double total = s.Amount(QStringLiteral("负债总计"), opening);
    return total != 0 ? total : s.Amount(QStringLiteral("流动负债合计"), opening) + NonCurrentLiabilities(s, opening);
}

} // namespace

bool WriteIncomeStatementTableSlide(const FinancialStatementSet &s, const QString &position, ScriptLines &lines,
                                    QString &, int theme)
{
    struct Row { int line; const char *key; };
    static const Row kRows[] = {{0, "yysr"}, {1, "yycb"}, {4, "xsfy"}, {5, "glfy"}, {8, "cwfy"}, {7, "yffy"},
                                {2, "sjjfj"}, {18, "yylr"}, {19, "yywsr"}, {20, "yywzc"}, {21, "lrze"}, {22, "sdsfy"},
                                {23, "jlr"}};
    UnitLines(position, s.figures.unit, lines);
    lines << ColourLine(QStringLiteral("defaultcolor_lrb"), theme);
    const QString colour = QStringLiteral("defaultcolor_lrb");
    Cell(position, QStringLiteral("table_cell_sq"), s.figures.comparisonLabel, 0, 1, colour, lines);
    Cell(position, QStringLiteral("table_cell_bq"), s.figures.currentLabel, 0, 2, colour, lines);
    int row = 1;
    for (const Row &r : kRows) {
        const IncomeLineAmounts &amounts = s.figures.lines[static_cast<size_t>(r.line)];
        const QString key = QLatin1String(r.key);
        // The sheet's empty comparison column stays empty.
        Cell(position, QStringLiteral("table_cell_%1_sq").arg(key),
             s.figures.comparisonEmpty ? QStringLiteral("--") : FormatAmount(amounts.comparison), row, 1, colour, lines);
        Cell(position, QStringLiteral("table_cell_%1_bq").arg(key), FormatAmount(amounts.current), row, 2, colour,
             lines);
        ++row;
    }
    return true;
}

bool WriteBalanceSheetTableSlide(const FinancialStatementSet &s, const QString &position, ScriptLines &lines,
                                 QString &, int theme)
{
    UnitLines(position, s.unit, lines);
    lines << ColourLine(QStringLiteral("defaultcolor_zcfzb"), theme);
    const QString colour = QStringLiteral("defaultcolor_zcfzb");
    const QString opening = QString(s.openingLabel).remove(QRegularExpression(QStringLiteral("\\s")));
    const QString closing = QString(s.closingLabel).remove(QRegularExpression(QStringLiteral("\\s")));
    lines << QStringLiteral("    table_cell_qc = %1").arg(Quoted(opening));
    for (const int column : {1, 4})
        lines << QStringLiteral("    replace_table_cell_text(prs, %1, 0, 0, %2, table_cell_qc, %3)")
                     .arg(position, QString::number(column), colour);
    lines << QStringLiteral("    table_cell_qm = %1").arg(Quoted(closing));
    for (const int column : {2, 5})
        lines << QStringLiteral("    replace_table_cell_text(prs, %1, 0, 0, %2, table_cell_qm, %3)")
                     .arg(position, QString::number(column), colour);

    using Amount = std::function<double(bool)>;
    const auto named = [&](QStringList names) -> Amount {
        return [&s, names](bool o) { return FirstAmount(s, names, o); };
    };
    const QList<QPair<QString, Amount>> assets {
        {QStringLiteral("ldzchj"), named({QStringLiteral("流动资产合计")})},
        {QStringLiteral("hbzj"), named({QStringLiteral("货币资金")})},
        {QStringLiteral("yszk"), named({QStringLiteral("应收账款")})},
        {QStringLiteral("yfzk"), named({QStringLiteral("预付账款"), QStringLiteral("预付款项")})},
        {QStringLiteral("qtysk"), named({QStringLiteral("其他应收款")})},
        {QStringLiteral("ch"), named({QStringLiteral("存货")})},
        {QStringLiteral("qtldzc"), named({QStringLiteral("其他流动资产")})},
        {QStringLiteral("fldzchj"),
         [&s](bool o) {
             const double value = s.Amount(QStringLiteral("非流动资产合计"), o);
             return value != 0 ? value
                               : s.Amount(QStringLiteral("资产合计"), o) - s.Amount(QStringLiteral("流动资产合计"), o);
         }},
        {QStringLiteral("gdzc"), named({QStringLiteral("固定资产"), QStringLiteral("固定资产账面价值"),
                                        QStringLiteral("固定资产合计"), QStringLiteral("固定资产净额")})},
        {QStringLiteral("wxzc"), named({QStringLiteral("无形资产")})},
        {QStringLiteral("cqdtfy"), named({QStringLiteral("长期待摊费用")})},
        {QStringLiteral("qtfldzc"), named({QStringLiteral("其他非流动资产")})},
        {QStringLiteral("zchj"), named({QStringLiteral("资产合计")})}};
    const QList<QPair<QString, Amount>> liabilities {
        {QStringLiteral("ldfzhj"), named({QStringLiteral("流动负债合计")})},
        {QStringLiteral("dqjk"), named({QStringLiteral("短期借款")})},
        {QStringLiteral("yingfzk"), named({QStringLiteral("应付账款")})},
        {QStringLiteral("yfzgxc"), named({QStringLiteral("应付职工薪酬"), QStringLiteral("应付工资")})},
        {QStringLiteral("yjsf"), named({QStringLiteral("应交税费"), QStringLiteral("应交税金")})},
        {QStringLiteral("qtyfk"), named({QStringLiteral("其他应付款")})},
        {QStringLiteral("qtldfz"), named({QStringLiteral("其他流动负债")})},
        {QStringLiteral("fldfzhj"), [&s](bool o) { return NonCurrentLiabilities(s, o); }},
        {QStringLiteral("cqjk"), named({QStringLiteral("长期借款")})},
        {QStringLiteral("cqyfk"), named({QStringLiteral("长期应付款")})},
        {QStringLiteral("qtfldfz"), named({QStringLiteral("其他非流动负债")})},
        {QStringLiteral("fzhj"), [&s](bool o) { return TotalLiabilities(s, o); }},
        {QStringLiteral("syzqyhj"), [&s](bool o) { return OwnersEquityTotal(s, o); }},
        {QStringLiteral("sszb"), named({QStringLiteral("实收资本(或股本)净额"), QStringLiteral("实收资本(或股本)"),
                                        QStringLiteral("实收资本")})},
        {QStringLiteral("zbgj"), named({QStringLiteral("资本公积")})},
        {QStringLiteral("yygj"), named({QStringLiteral("盈余公积")})},
        {QStringLiteral("wfplr"), named({QStringLiteral("未分配利润")})}};
    const auto side = [&](const QList<QPair<QString, Amount>> &rows, int firstColumn) {
        int row = 1;
        for (const auto &entry : rows) {
            // The sheet's empty opening column stays empty.
            Cell(position, QStringLiteral("table_cell_%1_qc").arg(entry.first),
                 s.HasOpeningBalances() ? FormatAmount(entry.second(true)) : QStringLiteral("--"), row, firstColumn,
                 colour, lines);
            Cell(position, QStringLiteral("table_cell_%1_qm").arg(entry.first), FormatAmount(entry.second(false)),
                 row, firstColumn + 1, colour, lines);
            ++row;
        }
    };
    side(assets, 1);
    side(liabilities, 4);
    return true;
}
