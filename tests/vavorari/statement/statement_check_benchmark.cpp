// The statement check on the largest statements: a group's 2019 balance
// sheet with many lines no form knows in one total (some of them in it, or
// all of them), and a ledger-length sheet of two thousand lines, each as it
// adds up and with a real error no reading explains. The counter "per_total" is the
// time of one total of one column.
#include "vavorari/statement/statement_form.h"
#include "vavorari/statement/statement_identity_check.h"

#include <benchmark/benchmark.h>

#include "statement_form_print.h"

namespace {

using namespace statement_form_print;

const StatementForm &FormNamed(const QString &name, const QString &statement)
{
    for (const StatementForm &form : StatementForms()) {
        if (form.name == name && form.statement == statement)
            return form;
    }
    return StatementForms().first();
}

// The group's 2019 balance sheet form, which the sheets below print.
const StatementForm &GroupForm()
{
    return FormNamed(QStringLiteral("合并财务报表（2019年修订）"), QStringLiteral("资产负债表"));
}

// The totals a printed form has, both columns.
int Totals(const StatementForm &form)
{
    int count = 0;
    for (const StatementFormLine &line : form.lines)
        count += (line.IsTotal() ? 1 : 0) + line.also.size() + (line.equals.isEmpty() ? 0 : 1);
    return 2 * count;
}

// The group's sheet with unknown lines after 货币资金, three of them in
// 流动资产合计 (货币资金 less by as much).
Lines GroupSheet(int unknown, double offBy)
{
    const StatementForm &form = GroupForm();
    const Figures figures(form, 2019);
    QVector<int> formLine;
    Lines lines = Print(form, figures, &formLine);
    int cash = 0;
    while (lines.at(cash).name != QStringLiteral("货币资金"))
        ++cash;
    std::mt19937 random(unknown);
    for (int k = 0; k < unknown; ++k) {
        StatementLine line{QStringLiteral("其他明细%1").arg(k + 1),
                           {{std::uniform_int_distribution<int>(100000, 9999999)(random) / 100.0,
                             std::uniform_int_distribution<int>(100000, 9999999)(random) / 100.0}},
                           {{true, true}}};
        if (k % (unknown / 3 + 1) == 0) {
            for (int c = 0; c < 2; ++c)
                lines[cash].amounts[c] -= line.amounts[c];
        }
        lines.insert(cash + 1 + k, line);
    }
    lines[cash].amounts[0] += offBy;
    return lines;
}

// The group's sheet with a company's own lines after 货币资金, each in
// 流动资产合计 (货币资金 less by their sum) but every seventh of the first
// outside ones (a breakdown printed without 其中), as a company lists its
// accounts.
Lines CompanySheet(int count, double offBy, int outside = 0)
{
    const StatementForm &form = GroupForm();
    const Figures figures(form, 2019);
    QVector<int> formLine;
    Lines lines = Print(form, figures, &formLine);
    int cash = 0;
    while (lines.at(cash).name != QStringLiteral("货币资金"))
        ++cash;
    std::mt19937 random(count);
    for (int k = 0; k < count; ++k) {
        StatementLine line{QStringLiteral("自有科目%1").arg(k + 1),
                           {{std::uniform_int_distribution<int>(100000, 9999999)(random) / 100.0,
                             std::uniform_int_distribution<int>(100000, 9999999)(random) / 100.0}},
                           {{true, true}}};
        if (k % 7 != 3 || k / 7 >= outside) {
            for (int c = 0; c < 2; ++c)
                lines[cash].amounts[c] -= line.amounts[c];
        }
        lines.insert(cash + 1 + k, line);
    }
    lines[cash].amounts[0] += offBy;
    return lines;
}

// The general form's sheet with each item followed by the detail lines of
// its ledger accounts, which add up to it: two thousand lines in all.
Lines LedgerSheet(double offBy)
{
    const StatementForm &form = FormNamed(
        QStringLiteral("一般企业财务报表（2019年修订，已执行新金融准则、新收入准则和新租赁准则）"), QStringLiteral("资产负债表"));
    const Figures figures(form, 2000);
    QVector<int> formLine;
    const Lines printed = Print(form, figures, &formLine);
    int items = 0;
    for (int i = 0; i < printed.size(); ++i)
        items += form.lines.at(formLine.at(i)).role == StatementFormLine::Role::Item && !form.lines.at(formLine.at(i)).IsTotal();
    const int each = (2000 - printed.size()) / items;
    Lines lines;
    for (int i = 0; i < printed.size(); ++i) {
        lines.append(printed.at(i));
        const StatementFormLine &line = form.lines.at(formLine.at(i));
        if (line.role != StatementFormLine::Role::Item || line.IsTotal())
            continue;
        for (int k = 0; k < each; ++k) {
            StatementLine detail{printed.at(i).name + QStringLiteral("—明细%1").arg(k + 1), {}, {{true, true}}};
            for (int c = 0; c < 2; ++c)
                detail.amounts[c] = printed.at(i).amounts[c] / each;
            lines.append(detail);
        }
    }
    for (StatementLine &line : lines) {
        if (line.name == QStringLiteral("货币资金")) {
            line.amounts[0] += offBy;
            break;
        }
    }
    return lines;
}

void Check(benchmark::State &state, const Lines &lines, int totals)
{
    const StatementIdentityCheck check;
    int breaks = 0;
    for (auto _ : state) {
        const StatementCheck found = check.CheckBalanceSheet(lines);
        breaks = found.breaks.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["lines"] = lines.size();
    state.counters["breaks"] = breaks;
    state.counters["per_total"] = benchmark::Counter(totals, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void GroupSheetAddingUp(benchmark::State &state)
{
    Check(state, GroupSheet(int(state.range(0)), 0.0), Totals(GroupForm()));
}
BENCHMARK(GroupSheetAddingUp)->Arg(8)->Arg(16)->Arg(64)->Arg(1000)->Unit(benchmark::kMicrosecond);

void GroupSheetWithAnError(benchmark::State &state)
{
    Check(state, GroupSheet(int(state.range(0)), 1000.0), Totals(GroupForm()));
}
BENCHMARK(GroupSheetWithAnError)->Arg(8)->Arg(16)->Arg(64)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Thirty-eight to sixty of a company's lines in one total, none, three or
// seven of them outside it: decided (or said undecided) within a few
// milliseconds.
void CompanyLinesArgs(benchmark::internal::Benchmark *benchmark)
{
    for (const int count : {38, 40, 50, 60})
        benchmark->Args({count, 0});
    benchmark->Args({38, 3})->Args({40, 7})->Args({50, 7})->Args({60, 7})->Unit(benchmark::kMicrosecond);
}

void CompanyLinesAddingUp(benchmark::State &state)
{
    Check(state, CompanySheet(int(state.range(0)), 0.0, int(state.range(1))), Totals(GroupForm()));
}
BENCHMARK(CompanyLinesAddingUp)->Apply(CompanyLinesArgs);

void CompanyLinesWithAnError(benchmark::State &state)
{
    Check(state, CompanySheet(int(state.range(0)), 1000.0, int(state.range(1))), Totals(GroupForm()));
}
BENCHMARK(CompanyLinesWithAnError)->Apply(CompanyLinesArgs);

void LedgerSheetAddingUp(benchmark::State &state)
{
    Check(state, LedgerSheet(0.0), Totals(StatementForms().first()));
}
BENCHMARK(LedgerSheetAddingUp)->Unit(benchmark::kMicrosecond);

void LedgerSheetWithAnError(benchmark::State &state)
{
    Check(state, LedgerSheet(1000.0), Totals(StatementForms().first()));
}
BENCHMARK(LedgerSheetWithAnError)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
