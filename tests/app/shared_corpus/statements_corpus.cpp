// The corpus's statements through every path that takes a statement file,
// as its user starts it: the statement analysis (the worker's check and
// review over the real adapter and workers, and the import the adapter
// makes) and the company-closure page's 导入财报 dialog. Each file must give
// its truth, or the refusal its truth names.
#include "tests/app/shared_corpus/shared_corpus.h"
#include "tests/support/statement_layouts.h"
#include "tests/support/test_install_tree.h"
#include "vavorari/business_vavorari_adapter.h"
#include "vavorari/business_vavorari_worker.h"
#include "vavorari/import/business_workbook_reader.h"
#include "vavorari/statement_import/closure_import/closure_balance_import_dialog.h"
#include "vavorari/statement_import/statement_import.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

namespace {

const char *const kLineNames[kIncomeLineCount] = {"Revenue",
                                                  "CostOfRevenue",
                                                  "TaxesAndSurcharges",
                                                  "CityConstructionTax",
                                                  "SellingExpenses",
                                                  "AdministrativeExpenses",
                                                  "EntertainmentExpenses",
                                                  "ResearchExpenses",
                                                  "FinanceExpenses",
                                                  "InterestExpense",
                                                  "InterestIncome",
                                                  "InvestmentIncome",
                                                  "OtherIncome",
                                                  "NetExposureHedgingGain",
                                                  "FairValueChangeGain",
                                                  "CreditImpairmentLoss",
                                                  "AssetImpairmentLoss",
                                                  "AssetDisposalGain",
                                                  "OperatingProfit",
                                                  "NonOperatingIncome",
                                                  "NonOperatingExpense",
                                                  "TotalProfit",
                                                  "IncomeTaxExpense",
                                                  "NetProfit"};

// The closure page's keys with the balance items they are filled from, by
// the names the corpus prints (the small-enterprise form's 固定资产 is its
// 账面价值 line).
const struct {
    const char *key;
    const char *items[2];
} kClosureItems[] = {
    {"capital", {"实收资本（或股本）", nullptr}},
    {"capitalReserve", {"资本公积", nullptr}},
    {"cash", {"货币资金", nullptr}},
    {"fixedAssets", {"固定资产", "固定资产账面价值"}},
    {"intangibles", {"无形资产", nullptr}},
    {"inventory", {"存货", nullptr}},
    {"longLoans", {"长期借款", nullptr}},
    {"otherPayables", {"其他应付款", nullptr}},
    {"otherReceivables", {"其他应收款", nullptr}},
    {"payables", {"应付账款", nullptr}},
    {"payroll", {"应付职工薪酬", nullptr}},
    {"receivables", {"应收账款", nullptr}},
    {"retainedProfit", {"未分配利润", nullptr}},
    {"shortLoans", {"短期借款", nullptr}},
    {"surplusReserve", {"盈余公积", nullptr}},
    {"taxPayable", {"应交税费", nullptr}},
    {"totalAssets", {"资产总计", nullptr}},
    {"totalLiabilities", {"负债合计", nullptr}},
};

// Where a file's note allows a refusal besides the figures ("right = …, or
// a clear refusal naming …"): the words such a refusal must name. The
// truth's own refusalWords come first where it gives them.
const struct {
    const char *file;
    const char *words[4];
} kNotedRefusals[] = {
    // A balance sheet of 2023 with an income statement of 2024: both named.
    {"S13a_balance_2023.xlsx+S13b_income_2024.xlsx", {"资产负债表", "2023-12-31", "利润表", "2024-12-31"}},
    // The format: every one the page reads (the dialog offers xls, xlsx and pdf).
    {"S11_statements.ods", {"XLS", "XLSX", "PDF", nullptr}},
    // A scan whose words are an OCR layer: no refusal of a file without words.
    {"S12_scanned_with_ocr_layer.pdf", {"扫描", "OCR", nullptr}},
    {"S12c_scanned_ocr_layer_unstretched.pdf", {"扫描", "OCR", nullptr}},
    {"S12e_scanned_ocr_layer_row_order.pdf", {"扫描", "OCR", nullptr}},
    {"S15_consolidated_and_parent_sheets.xlsx", {"合并", "母公司", nullptr}},
    {"S16x_income_current_column_empty.xlsx", {"本期", nullptr}},
    // Several months in one file: the refusal says so.
    {"S06_monthly_tabs.xlsx", {"多套报表", nullptr}},
    {"S06c_two_month_tabs.xlsx", {"多套报表", nullptr}},
};

// Files whose income statement's second column is the year to date by their
// note (本年累计金额, 本年累计数): the analysis must read it as such.
const char *const kYearToDate[] = {"S03_quarter_q3.xlsx", "S03c_quarter_months.xlsx", "S06_monthly_tabs.xlsx",
                                   "S06b_one_month_stacked.xlsx", "S06c_two_month_tabs.xlsx"};

bool ComparesYearToDate(const QString &file)
{
    for (const char *name : kYearToDate)
        if (file == QLatin1String(name))
            return true;
    return false;
}

const QString kBreak = QStringLiteral("报表自身的数字不一致");

bool Same(double got, double want)
{
    return std::fabs(got - want) <= 0.01 + std::fabs(want) * 1e-12;
}

QString Money(double value)
{
    return QString::number(value, 'f', 2);
}

double YuanPerUnit(const QString &unit)
{
    if (unit.trimmed() == QStringLiteral("万元"))
        return 10000;
    return unit.trimmed() == QStringLiteral("元") ? 1 : 0;
}

// A line's name as a form knows it: white space, a leading 加：/减：/其中：
// and a trailing colon aside, full-width brackets as half-width ones.
QString PlainName(const QString &name)
{
    QString plain = name.normalized(QString::NormalizationForm_KC);
    plain.remove(QRegularExpression(QStringLiteral("\\s"), QRegularExpression::UseUnicodePropertiesOption));
    plain.remove(QRegularExpression(QStringLiteral("^(?:加|减|其中)[:：]")));
    while (plain.endsWith(QLatin1Char(':')))
        plain.chop(1);
    return plain;
}

const StatementItem *FindItem(const QList<StatementItem> &items, const QString &plain)
{
    for (const StatementItem &item : items) {
        if (PlainName(item.name) == plain)
            return &item;
        if (const StatementItem *child = FindItem(item.children, plain))
            return child;
    }
    return nullptr;
}

// [a, b] of the truth; a null stays NaN (a column the file has not).
QPair<double, double> Pair(const QJsonValue &value)
{
    const QJsonArray pair = value.toArray();
    const auto at = [&pair](int i) { return pair.at(i).isDouble() ? pair.at(i).toDouble() : std::nan(""); };
    return {at(0), at(1)};
}

QStringList RefusalWords(const QString &file, const QJsonObject &truth)
{
    QStringList words;
    for (const QJsonValue &word : truth.value(QStringLiteral("refusalWords")).toArray())
        words << word.toString();
    if (!words.isEmpty())
        return words;
    for (const auto &noted : kNotedRefusals) {
        if (file != QString::fromUtf8(noted.file))
            continue;
        for (const char *word : noted.words)
            if (word)
                words << QString::fromUtf8(word);
    }
    return words;
}

// Empty when the file may be refused so: its truth or its note allows a
// refusal, and the message names each word.
QString RefusalFault(const QString &file, const QJsonObject &truth, const QString &message)
{
    const QStringList words = RefusalWords(file, truth);
    if (words.isEmpty())
        return QStringLiteral("refused: ") + message;
    QStringList missing;
    for (const QString &word : words)
        if (!message.contains(word, Qt::CaseInsensitive))
            missing << word;
    return missing.isEmpty()
        ? QString()
        : QStringLiteral("refused without naming %1: %2").arg(missing.join(QLatin1Char(',')), message);
}

// The set a file of several is right to give: the latest month's.
QJsonObject MeantSet(const QJsonObject &truth)
{
    if (!truth.contains(QStringLiteral("months")))
        return truth;
    QJsonObject latest;
    const QJsonObject months = truth.value(QStringLiteral("months")).toObject();
    for (auto it = months.begin(); it != months.end(); ++it) {
        const QJsonObject month = it.value().toObject();
        if (month.value(QStringLiteral("reportDate")).toString()
            > latest.value(QStringLiteral("reportDate")).toString())
            latest = month;
    }
    return latest;
}

QStringList NoteFaults(const QStringList &notes, const QString &where)
{
    QStringList out;
    for (const QString &note : notes)
        out << QStringLiteral("%1: %2").arg(where, note);
    return out;
}

// The income lines of the truth against the statement read. A truth that
// gives the year alone (the small-enterprise form's 本年累计金额 beside
// 本月金额) holds also where the year is read as the year to date beside its
// last month.
QStringList IncomeFaults(const QString &file, const QJsonObject &truth, const StatementFigures &figures)
{
    const double perUnit = YuanPerUnit(figures.unit);
    const QJsonObject income = truth.value(QStringLiteral("income")).toObject();
    const auto columnFaults = [&](bool yearAsComparison) {
        QStringList out;
        for (auto it = income.begin(); it != income.end(); ++it) {
            int line = 0;
            while (line < kIncomeLineCount && it.key() != QLatin1String(kLineNames[line]))
                ++line;
            if (line == kIncomeLineCount) {
                out << QStringLiteral("income: the truth's line %1 is none of the analysis").arg(it.key());
                continue;
            }
            const IncomeLineAmounts &got = figures.lines[static_cast<size_t>(line)];
            const QPair<double, double> want = Pair(it.value());
            const double current = yearAsComparison ? got.comparison : got.current;
            if (!std::isnan(want.first) && !Same(current * perUnit, want.first))
                out << QStringLiteral("income: %1 current %2 for %3")
                           .arg(it.key(), Money(current * perUnit), Money(want.first));
            if (!yearAsComparison && !std::isnan(want.second) && !Same(got.comparison * perUnit, want.second))
                out << QStringLiteral("income: %1 comparison %2 for %3")
                           .arg(it.key(), Money(got.comparison * perUnit), Money(want.second));
        }
        return out;
    };
    bool yearAlone = true;
    for (const QJsonValue &line : income)
        yearAlone = yearAlone && line.toArray().at(1).isNull();
    QStringList out = columnFaults(false);
    if (!out.isEmpty() && yearAlone && figures.comparisonCumulative && columnFaults(true).isEmpty())
        out.clear();
    if (ComparesYearToDate(file) && !figures.comparisonCumulative)
        out << QStringLiteral("income: the year to date read as a prior period");
    if (!yearAlone && !ComparesYearToDate(file) && figures.comparisonCumulative)
        out << QStringLiteral("income: the prior period read as the year to date");
    return out;
}

QStringList SetFaults(const QString &file, const QJsonObject &truth, const FinancialStatementSet &set)
{
    QStringList out;
    const QString company = truth.value(QStringLiteral("company")).toString();
    if (set.companyName != company)
        out << QStringLiteral("company \"%1\"").arg(set.companyName);
    if (set.figures.companyName != company)
        out << QStringLiteral("income statement's company \"%1\"").arg(set.figures.companyName);
    const QString unit = truth.value(QStringLiteral("unit")).toString();
    if (set.unit != unit || set.figures.unit != unit)
        out << QStringLiteral("unit \"%1\" / income \"%2\" for %3").arg(set.unit, set.figures.unit, unit);

    const QDate day = QDate::fromString(truth.value(QStringLiteral("reportDate")).toString(), Qt::ISODate);
    const QDate balanceDay = set.periodEnd.isValid() ? set.periodEnd : set.reportDate;
    if (balanceDay != day)
        out << QStringLiteral("balance sheet dated %1").arg(balanceDay.toString(Qt::ISODate));
    // An income statement headed by its month alone (2024年12月) is dated
    // by that month.
    const StatementFigures &f = set.figures;
    const bool incomeDayHolds = f.periodEnd.isValid()
        ? f.periodEnd == day
        : f.reportDate == day || (f.reportDate.year() == day.year() && f.reportDate.month() == day.month());
    if (!incomeDayHolds)
        out << QStringLiteral("income statement dated %1 to %2")
                   .arg(f.periodStart.isValid() ? f.periodStart.toString(Qt::ISODate)
                                                : f.reportDate.toString(Qt::ISODate),
                        f.periodEnd.toString(Qt::ISODate));
    // A start the note names is one of those it allows.
    const QString starts = truth.value(QStringLiteral("periodStart")).toString();
    if (!starts.isEmpty() && set.figures.periodStart.isValid()
        && !starts.contains(set.figures.periodStart.toString(Qt::ISODate)))
        out << QStringLiteral("income period from %1").arg(set.figures.periodStart.toString(Qt::ISODate));

    const double balanceUnit = YuanPerUnit(set.unit);
    const QJsonObject balance = truth.value(QStringLiteral("balance")).toObject();
    for (auto it = balance.begin(); it != balance.end(); ++it) {
        const StatementItem *item = FindItem(set.items, PlainName(it.key()));
        if (!item) {
            out << QStringLiteral("balance: no item %1").arg(it.key());
            continue;
        }
        const QPair<double, double> want = Pair(it.value());
        if (!std::isnan(want.first) && !Same(item->closing * balanceUnit, want.first))
            out << QStringLiteral("balance: %1 closing %2 for %3")
                       .arg(it.key(), Money(item->closing * balanceUnit), Money(want.first));
        if (!std::isnan(want.second) && !Same(item->opening * balanceUnit, want.second))
            out << QStringLiteral("balance: %1 opening %2 for %3")
                       .arg(it.key(), Money(item->opening * balanceUnit), Money(want.second));
    }

    out << IncomeFaults(file, truth, set.figures);
    return out;
}

// The overview and the result page: company, the revenue card and the
// notes shown beside the figures.
QStringList ShownFaults(const QString &file, const QJsonObject &truth, const QString &company, const QString &period,
                        const QVector<VavorariSummaryMetric> &metrics, const QStringList &notes, const QString &where)
{
    QStringList out = NoteFaults(notes, where + QStringLiteral(" notes"));
    if (company != truth.value(QStringLiteral("company")).toString())
        out << QStringLiteral("%1 company \"%2\"").arg(where, company);
    const QString year = truth.value(QStringLiteral("reportDate")).toString().left(4) + QStringLiteral("年");
    if (!period.startsWith(year))
        out << QStringLiteral("%1 period \"%2\"").arg(where, period);
    // The period's revenue; where the second column is the year to date,
    // the year's so far is the period's too.
    const QPair<double, double> revenues =
        Pair(truth.value(QStringLiteral("income")).toObject().value(QStringLiteral("Revenue")));
    const double revenue = revenues.first;
    bool shown = false;
    for (const VavorariSummaryMetric &metric : metrics) {
        if (metric.label != QStringLiteral("收入金额"))
            continue;
        shown = true;
        if (!Same(metric.value * 10000, revenue)
            && !(ComparesYearToDate(file) && Same(metric.value * 10000, revenues.second)))
            out << QStringLiteral("%1 revenue %2 for %3").arg(where, Money(metric.value * 10000), Money(revenue));
    }
    if (!shown)
        out << where + QStringLiteral(" shows no revenue");
    return out;
}

}   // namespace

class StatementsCorpusTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup() { SharedCorpus::EndRow(); }
    void AnalysisImport_data();
    void AnalysisImport();
    void ClosurePage_data();
    void ClosurePage();

private:
    QStringList Files(const QString &key) const;

    TestInstallTree m_tree;
    QString m_folder;
    QJsonObject m_truth;
};

void StatementsCorpusTest::initTestCase()
{
    QRX_CORPUS_HERE();
    RegisterVavorariMetaTypes();
    m_tree.UseOwnLocalAppData();
    m_tree.Environment().Set("QRX_SHEETLYNX_PATH", BuiltProgramPath(QStringLiteral("sheetlynx")).toUtf8());
    m_tree.Environment().Set("QRX_PAGEGLEAM_PATH", BuiltProgramPath(QStringLiteral("pagegleam")).toUtf8());
    const QString made = SharedCorpus::Make(QStringLiteral("statements"), m_tree.Root());
    QVERIFY2(made.isEmpty(), qPrintable(made));
    m_folder = m_tree.Path(QStringLiteral("statements"));
    QString error;
    m_truth = SharedCorpus::Truth(m_folder, &error);
    QVERIFY2(!m_truth.isEmpty(), qPrintable(error));
}

QStringList StatementsCorpusTest::Files(const QString &key) const
{
    QStringList files;
    for (const QString &name : key.split(QLatin1Char('+')))
        files << m_folder + QLatin1Char('/') + name;
    return files;
}

void StatementsCorpusTest::AnalysisImport_data()
{
    QTest::addColumn<QString>("key");
    for (auto it = m_truth.begin(); it != m_truth.end(); ++it)
        if (it.key() != QLatin1String("_forms"))
            QTest::newRow(qPrintable(it.key())) << it.key();
}

// The statement analysis's 开始分析: the check over the chosen files, the
// figures of the import behind the overview, and the result page's review.
void StatementsCorpusTest::AnalysisImport()
{
    QFETCH(QString, key);
    const QJsonObject truth = m_truth.value(key).toObject();
    const QStringList files = Files(key);
    BusinessVavorariWorker worker(new LegacyBusinessVavorariAdapter(m_tree.Path(QStringLiteral("out"))));
    QSignalSpy previews(&worker, &BusinessVavorariWorker::FinancialPreviewReady);
    QSignalSpy checked(&worker, &BusinessVavorariWorker::ValidationFinished);
    const QString module = QStringLiteral("financial-statements");
    worker.Validate(module, 1, files, StatementLayoutParameters());
    QRX_CORPUS_COMPARE(checked.size(), 1);
    const bool passed = checked.first().at(2).toBool();
    const QString message = checked.first().at(3).toString();
    if (!passed) {
        const QString fault = RefusalFault(key, truth, message);
        QRX_CORPUS_VERIFY2(fault.isEmpty(), qPrintable(fault));
        return;
    }
    QRX_CORPUS_VERIFY2(!truth.value(QStringLiteral("refuse")).toBool(), qPrintable(QStringLiteral("accepted: ") + message));
    const QJsonObject meant = MeantSet(truth);
    QStringList faults;
    if (message.contains(kBreak))
        faults << QStringLiteral("validation: ") + message;
    QRX_CORPUS_COMPARE(previews.size(), 1);
    const FinancialPreviewData preview = previews.first().at(2).value<FinancialPreviewData>();
    faults << ShownFaults(key, meant, preview.companyName, preview.periodLabel, preview.metrics, preview.statementNotes,
                          QStringLiteral("overview"));
    if (truth.contains(QStringLiteral("months"))) {
        // The latest month's set, and the user is told which it is.
        const QString day = meant.value(QStringLiteral("reportDate")).toString();
        if (!preview.choiceNote.contains(day) || !message.contains(preview.choiceNote))
            faults << QStringLiteral("no notice of the month taken: \"%1\" / \"%2\"").arg(preview.choiceNote, message);
    }

    BusinessWorkbookReader reader;
    QList<FinancialStatementSet> sets;
    QString error;
    QRX_CORPUS_VERIFY2(ImportFinancialStatements(files, &sets, &error, &reader), qPrintable(error));
    QRX_CORPUS_COMPARE(sets.size(), 1);
    faults << SetFaults(key, meant, sets.first());
    faults << NoteFaults(sets.first().Notes(), QStringLiteral("import notes"));

    QSignalSpy reviewed(&worker, &BusinessVavorariWorker::VavorariReady);
    QSignalSpy failed(&worker, &BusinessVavorariWorker::GenerationFailed);
    worker.Review(module, 2, files, StatementLayoutParameters());
    QRX_CORPUS_VERIFY2(failed.isEmpty(), failed.isEmpty() ? "" : qPrintable(failed.first().at(2).toString()));
    QRX_CORPUS_COMPARE(reviewed.size(), 1);
    const VavorariSummary summary = reviewed.first().at(2).value<VavorariSummary>();
    faults << ShownFaults(key, meant, summary.companyName, summary.periodLabel, summary.metrics, summary.statementNotes,
                          QStringLiteral("result page"));
    QRX_CORPUS_VERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void StatementsCorpusTest::ClosurePage_data()
{
    // The page takes one balance sheet; a pair chosen together for the
    // analysis gives no balances of its own to hold it to.
    QTest::addColumn<QString>("key");
    for (auto it = m_truth.begin(); it != m_truth.end(); ++it)
        if (it.key() != QLatin1String("_forms") && !it.key().contains(QLatin1Char('+')))
            QTest::newRow(qPrintable(it.key())) << it.key();
}

// The company-closure page's 导入财报: the file the user picks, read on the
// dialog's thread, its eighteen closing balances filled in yuan.
void StatementsCorpusTest::ClosurePage()
{
    QFETCH(QString, key);
    const QJsonObject truth = m_truth.value(key).toObject();
    ClosureBalanceImportDialog dialog;
    QRX_CORPUS_VERIFY(dialog.StartRead(Files(key).first()));
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.IsReading(), 120000);
    if (dialog.result() != QDialog::Accepted) {
        // Several balance sheets of different days: the page asks for one.
        if (truth.contains(QStringLiteral("months"))
            && dialog.ErrorText().contains(QStringLiteral("多个资产负债表的期末余额不一致")))
            return;
        const QString fault = RefusalFault(key, truth, dialog.ErrorText());
        QRX_CORPUS_VERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("closure ") + fault));
        return;
    }
    // A file of the group's and the parent's columns side by side: the page
    // closes one company, the parent, and fills its balances.
    const QJsonObject meant = MeantSet(truth);
    const QJsonObject balance =
        meant.value(meant.contains(QStringLiteral("parentBalance")) ? QStringLiteral("parentBalance")
                                                                     : QStringLiteral("balance"))
            .toObject();
    QStringList faults = NoteFaults(dialog.Notes(), QStringLiteral("closure notes"));
    const QMap<QString, double> &values = dialog.Values();
    for (const auto &item : kClosureItems) {
        const QString closureKey = QString::fromLatin1(item.key);
        if (!values.contains(closureKey))
            faults << QStringLiteral("no %1").arg(closureKey);
        for (const char *name : item.items) {
            if (!name || !balance.contains(QString::fromUtf8(name)))
                continue;
            const double want = Pair(balance.value(QString::fromUtf8(name))).first;
            if (!Same(values.value(closureKey), want))
                faults << QStringLiteral("%1 %2 for %3").arg(closureKey, Money(values.value(closureKey)), Money(want));
            break;
        }
    }
    QRX_CORPUS_VERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QRX_CORPUS_TEST(StatementsCorpusTest, 1)
#include "statements_corpus.moc"
