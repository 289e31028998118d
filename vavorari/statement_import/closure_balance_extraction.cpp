#include "vavorari/statement_import/closure_balance_extraction.h"

#include "vavorari/import/statement_amount_text.h"
#include "vavorari/import/statement_chinese_text.h"
#include "vavorari/import/text_box.h"
#include "vavorari/statement/statement_form_match.h"
#include "vavorari/statement/statement_identity_check.h"
#include "vavorari/statement/statement_line_name.h"
#include "vavorari/statement_import/balance_sheet_extraction.h"
#include "vavorari/statement_import/report_period.h"
#include "vavorari/statement_import/statement_set_choice.h"
#include "vavorari/statement_import/statement_extents.h"
#include "vavorari/statement_import/statement_import.h"
#include "vavorari/statement_import/statement_grand_totals.h"
#include "vavorari/statement_import/statement_header_text.h"
#include "vavorari/statement_import/statement_pending_figures.h"
#include "vavorari/statement_import/statement_scope_columns.h"
#include "vavorari/statement_import/statement_unit.h"

#include <QRegularExpression>

#include <algorithm>

#include <cmath>
#include <limits>

namespace {

constexpr int kMaxRows = 2000;
constexpr int kMaxColumns = 100;
constexpr int kMaxCells = 50000;
constexpr double kMaxAmount = 1000000000.0;
constexpr int kNamedRows = 15;

const QStringList &EndWords()
{
    static const QStringList words = {
        QStringLiteral("期末余额"),     QStringLiteral("期末数"),       QStringLiteral("期末金额"),
        QStringLiteral("年末余额"),     QStringLiteral("年末数"),       QStringLiteral("年末金额"),
        QStringLiteral("本期期末余额"), QStringLiteral("本年期末余额"), QStringLiteral("本年末余额"),
        QStringLiteral("本月末余额"),   QStringLiteral("期末"),         QStringLiteral("年末"),
        QStringLiteral("本期期末"),   // with 上年年末, as the analysis reads them
    };
    return words;
}

// 上年年末余额 heads the opening column of the 2019 general-enterprise form;
// unknown, a scan from a left-hand item would run past it.
const QStringList &BeginningWords()
{
    static const QStringList words = {
        QStringLiteral("期初余额"), QStringLiteral("期初数"), QStringLiteral("期初金额"),
        QStringLiteral("年初余额"), QStringLiteral("年初数"), QStringLiteral("年初金额"),
        QStringLiteral("期初"),     QStringLiteral("年初"),   QStringLiteral("上年年末余额"),
        QStringLiteral("上年年末"),
    };
    return words;
}

const QStringList &ItemColumnWords()
{
    static const QStringList words = {QStringLiteral("资产"), QStringLiteral("负债与权益"),
                                      QStringLiteral("负债和所有者权益"), QStringLiteral("项目")};
    return words;
}

const QStringList &LineNumberWords()
{
    static const QStringList words = {QStringLiteral("行次"), QStringLiteral("行号"), QStringLiteral("序号"),
                                      QStringLiteral("附注")};
    return words;
}

bool HasIdeograph(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF)
            return true;
    }
    return false;
}

const ClosureBalanceKey *KeyOfAlias(const QString &label)
{
    for (const ClosureBalanceKey &key : ClosureBalanceKeys()) {
        if (key.aliases.contains(label))
            return &key;
    }
    return nullptr;
}

// The key a line's name gives, as written or as the statement forms read
// it (numbering, 加：减：其中： and remarks taken off).
const ClosureBalanceKey *KeyOfLabel(const QString &label)
{
    if (const ClosureBalanceKey *key = KeyOfAlias(label))
        return key;
    const QString canon = NormalizeClosureText(ReadStatementLineName(label).canon);
    return canon.isEmpty() ? nullptr : KeyOfAlias(canon);
}

// The carrying amount before what it is built of: 固定资产净额 (净值 less
// 减值准备) or 账面价值, then 净值, then the line itself; 实收资本净额 (the
// capital less what was returned) before 实收资本. The 2018 form's
// 应收票据及应收账款 stands for 应收账款 only where the sheet does not print
// the part.
int PriorityOf(const QString &text)
{
    return text.contains(QStringLiteral("净额")) || text.contains(QStringLiteral("账面价值")) ? 2
           : text.contains(QStringLiteral("净"))                                              ? 1
           : text.contains(QStringLiteral("票据及"))                                          ? -1
                                                                                               : 0;
}

// On a PDF page an amount's box can land one column left of its header.
bool PdfShiftApplies(const WorkbookSheet &sheet, int row, int label, int g, const QMap<int, int> &kinds,
                     const QSet<int> &lineNumbers)
{
    const int p = g - 1;
    if (p <= label || kinds.contains(p) || lineNumbers.contains(p))
        return false;
    const int type = sheet.CellType(row, p);
    const bool valueLike = type == WorkbookCell::Number || type == WorkbookCell::Error
                           || (type == WorkbookCell::Text && !sheet.CellText(row, p).trimmed().isEmpty()
                               && !HasIdeograph(sheet.CellText(row, p)));
    return valueLike && !kinds.contains(p - 1);
}

// A heading that names its amounts by words: an end or a beginning of the
// period, or a period's amounts (本期金额, 上年数).
bool IsAmountWordHeading(const QString &text)
{
    static const QRegularExpression period(QStringLiteral("^(?:本期|本年|上期|上年)"));
    return ClassifyPeriodHeader(text) != 0 || period.match(text).hasMatch();
}

// A header field's label awaiting its value in the next cell: 所属期起：.
bool LabelsAField(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.endsWith(QLatin1Char(':')) || trimmed.endsWith(QChar(0xFF1A));
}

// Where the scan right from an item's name ends: an asset's at the claims'
// name column of a two-sided sheet, as the analysis tells the halves apart.
// Without that bound a half that runs longer than the other has its rows
// scanned on into the other half's amount columns.
int ScanEnd(const BalanceSheetHalves &halves, int row, int label, int columns)
{
    if (!halves.Found() || halves.OneSided() || halves.InClaims(row, label))
        return columns;
    return std::min(columns, halves.claimsColumn);
}

struct Candidate
{
    int column = 0;
    int row = 0;
    int priority = 0;
};

bool Fail(QMap<QString, double> *values, QString *errorText, const QString &message)
{
    values->clear();
    *errorText = message;
    return false;
}

// The sheet's amount scale to yuan, or 0 with the message set. Only units
// the sheet names count: a company name holding 元 scales nothing.
double SheetScale(const WorkbookSheet &sheet, QString *errorText)
{
    StatementUnitCollector units;
    for (const auto &position : sheet.CellPositions())
        units.Add(sheet.CellText(position.first, position.second));
    units.AddSheetName(sheet.Name());
    if (units.Mixed()) {
        *errorText = QStringLiteral("原表包含不同金额单位，无法自动回填，请使用单位一致的资产负债表。");
        return 0.0;
    }
    if (units.NamedUnit().isEmpty())
        return 1.0;
    const double scale = YuanPerStatementUnit(units.NamedUnit());
    if (scale == 0.0)
        *errorText = QStringLiteral("原表金额单位不是元或万元，请使用明确单位的资产负债表。");
    return scale;
}

// The sheet's lines with an end-of-period amount in the order of their name
// columns, then of their rows (the assets before the claims on a two-sided
// sheet), as the statement check takes them, in the sheet's own unit.
QList<ClosureSheetAnalysis::Line> OrderedLines(const ClosureSheetAnalysis &analysis)
{
    QList<ClosureSheetAnalysis::Line> ordered = analysis.lines;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const ClosureSheetAnalysis::Line &a, const ClosureSheetAnalysis::Line &b) {
                         return a.nameColumn != b.nameColumn ? a.nameColumn < b.nameColumn : a.row < b.row;
                     });
    return ordered;
}

QList<StatementLine> StatementLines(const WorkbookSheet &sheet, const QList<ClosureSheetAnalysis::Line> &ordered)
{
    // The opening balances are read beside the closing ones: a sign or a
    // part the closing column alone leaves open is read as the statement's
    // two columns prove it, as the analysis reads it.
    QList<StatementLine> lines;
    for (const ClosureSheetAnalysis::Line &line : ordered) {
        StatementLine out;
        out.name = line.name;
        out.held = {{true, false}};
        out.blank = {{false, true}};
        const int cells[2] = {line.column, line.openingColumn};
        for (int c = 0; c < 2; ++c) {
            if (cells[c] < 0)
                continue;
            if (sheet.CellType(line.row, cells[c]) == WorkbookCell::Pending) {
                // A formula without its saved result: a figure its lines may give.
                out.held[c] = false;
                out.blank[c] = false;
                out.pending[c] = true;
                continue;
            }
            // A typed 0 is a figure: only an empty cell, a dash or a word is none.
            double amount = 0.0;
            const StatementAmount read = ReadStatementCell(sheet, line.row, cells[c], &amount);
            const bool empty = sheet.CellText(line.row, cells[c]).trimmed().isEmpty();
            out.amounts[c] = read == StatementAmount::Number ? amount : 0.0;
            out.held[c] = read != StatementAmount::NotAmount || empty;
            out.blank[c] = read == StatementAmount::Nil || empty;
        }
        lines.append(out);
    }
    return lines;
}

// The key each line's name gives through the statement form its lines
// follow, where its name as written gives none (应收帐款 as 应收账款, 股本
// as 实收资本 …): by line of the analysis, empty for none.
QVector<QString> KeysByForm(const QList<ClosureSheetAnalysis::Line> &lines)
{
    QVector<QString> keys(lines.size());
    QList<StatementLine> named;
    for (const ClosureSheetAnalysis::Line &line : lines) {
        StatementLine statementLine;
        statementLine.name = line.name;
        named.append(statementLine);
    }
    const StatementFormMatch match = MatchStatementForm(named, QStringLiteral("资产负债表"));
    if (!match.form)
        return keys;
    for (int i = 0; i < lines.size(); ++i) {
        const int f = match.formLine.value(i, -1);
        if (f < 0)
            continue;
        for (const QString &name : match.form->lines.at(f).names) {
            if (const ClosureBalanceKey *key = KeyOfAlias(NormalizeClosureText(name))) {
                keys[i] = key->key;
                break;
            }
        }
    }
    return keys;
}

// An amount in the sheet's unit as yuan rounded to the cent.
bool RoundedYuan(double v, double scale, double *amount, QString *errorText)
{
    const double y = v * scale;
    if (!std::isfinite(y) || std::fabs(y) > kMaxAmount) {
        *errorText = QStringLiteral("金额超出本场景单科目 10 亿元范围。");
        return false;
    }
    // One step away from zero first, so that a half cent stored just below
    // its decimal value (1.005) still rounds up.
    double m = y * 100;
    m = std::nextafter(m, m > 0 ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity());
    double rounded = std::round(m) / 100;
    if (rounded == 0.0)
        rounded = 0.0;  // no -0
    *amount = rounded;
    return true;
}

// The refusal of a file holding another entity's form, or empty: the
// closure of a company is no question for it, whatever else the file holds.
QString OtherEntityRefusal(const SpreadsheetWorkbook &workbook, const QVector<ClosureSheetAnalysis> &analyses)
{
    for (int i = 0; i < analyses.size(); ++i) {
        const StatementLookalike &lookalike = analyses.at(i).lookalike;
        if (lookalike.OtherEntity())
            return OtherEntityStatementText(lookalike, *workbook.SheetAt(i), QStringLiteral("资产负债表"))
                   + QStringLiteral("，不适用企业注销清账分析，未回填。") + ClosurePageTakes();
    }
    return QString();
}

// The refusal of a file whose sheets gave no balance, where one of them is
// a trial balance or a ledger; else empty.
QString AccountRecordRefusal(const SpreadsheetWorkbook &workbook, const QVector<ClosureSheetAnalysis> &analyses)
{
    for (int i = 0; i < analyses.size(); ++i) {
        const StatementLookalike &lookalike = analyses.at(i).lookalike;
        if (!lookalike.Found() || lookalike.OtherEntity())
            continue;
        const QString what = lookalike.kind == LookalikeKind::Ledger
                                 ? QStringLiteral("%1逐笔列示一个科目的借贷发生额和余额")
                                 : QStringLiteral("%1按会计科目列示借贷方余额（如银行存款、累计折旧）");
        return QStringLiteral("所选文件是%1，不是资产负债表：").arg(lookalike.Name())
               + what.arg(StatementSheetPlace(*workbook.SheetAt(i)))
               + QStringLiteral("，与资产负债表的项目不一一对应，未回填。") + ClosurePageTakes();
    }
    return QString();
}

// Whether a sheet's figures may fill the page: no other statement and no
// lookalike; with a balance sheet named in the file, only such a sheet.
bool TakesFiguresFrom(const ClosureSheetAnalysis &analysis, bool anyBalanceSheet)
{
    if (analysis.namedOtherStatement || analysis.lookalike.Found())
        return false;
    return anyBalanceSheet ? analysis.namedBalanceSheet : analysis.located.size() >= 2;
}

// Why a balance sheet's lines are not the whole statement, empty when they
// are or the sheet has no sides to tell (a list of balances).
QString IncompleteClosureSheet(const WorkbookSheet &sheet, const QList<ClosureSheetAnalysis::Line> &lines)
{
    const BalanceSheetHalves halves = FindBalanceSheetHalves(sheet);
    if (!halves.Found())
        return QString();
    QSet<QString> read;
    const ClosureSheetAnalysis::Line *lastAssets = nullptr;
    const ClosureSheetAnalysis::Line *lastClaims = nullptr;
    for (const ClosureSheetAnalysis::Line &line : lines) {
        read.insert(ReadStatementLineName(line.name).canon);
        const ClosureSheetAnalysis::Line *&last = halves.InClaims(line.row, line.nameColumn) ? lastClaims : lastAssets;
        if (!last || line.row > last->row)
            last = &line;
    }
    const BalanceGrandTotals totals = BalanceGrandTotalsRead(read);
    return IncompleteBalanceSheetText(lastAssets ? lastAssets->name : QString(), lastClaims ? lastClaims->name : QString(),
                                      totals.assets, totals.claims);
}

// Which columns a statement of the group's beside the parent's filled.
QString ParentColumnsNote(const WorkbookSheet &sheet)
{
    return QStringLiteral("%1并列合并与母公司的金额，注销清账按单个企业计算，已回填母公司的期末余额（母公司列）")
        .arg(StatementSheetPlace(sheet));
}

} // namespace

QString ClosurePageTakes()
{
    return QStringLiteral("请选择企业的资产负债表（XLS、XLSX 或 PDF）。");
}

const QVector<ClosureBalanceKey> &ClosureBalanceKeys()
{
    static const QVector<ClosureBalanceKey> keys = {
        {QStringLiteral("capital"),
         {QStringLiteral("实收资本"), QStringLiteral("实收资本或股本"), QStringLiteral("股本"),
          QStringLiteral("实收资本或股本净额"), QStringLiteral("实收资本净额")}},
        {QStringLiteral("capitalReserve"), {QStringLiteral("资本公积")}},
        {QStringLiteral("cash"), {QStringLiteral("货币资金")}},
        {QStringLiteral("fixedAssets"),
         {QStringLiteral("固定资产净值"), QStringLiteral("固定资产净额"), QStringLiteral("固定资产账面价值"),
          QStringLiteral("固定资产")}},
        {QStringLiteral("intangibles"),
         {QStringLiteral("无形资产净值"), QStringLiteral("无形资产净额"), QStringLiteral("无形资产")}},
        {QStringLiteral("inventory"), {QStringLiteral("存货")}},
        {QStringLiteral("longLoans"), {QStringLiteral("长期借款")}},
        {QStringLiteral("otherPayables"), {QStringLiteral("其他应付款")}},
        {QStringLiteral("otherReceivables"), {QStringLiteral("其他应收款")}},
        {QStringLiteral("payables"), {QStringLiteral("应付账款"), QStringLiteral("应付票据及应付账款")}},
        {QStringLiteral("payroll"), {QStringLiteral("应付职工薪酬"), QStringLiteral("应付工资")}},
        {QStringLiteral("receivables"),
         {QStringLiteral("应收账款"), QStringLiteral("应收账款净额"), QStringLiteral("应收票据及应收账款")}},
        {QStringLiteral("retainedProfit"), {QStringLiteral("未分配利润")}},
        {QStringLiteral("shortLoans"), {QStringLiteral("短期借款")}},
        {QStringLiteral("surplusReserve"), {QStringLiteral("盈余公积")}},
        {QStringLiteral("taxPayable"), {QStringLiteral("应交税费"), QStringLiteral("应交税金")}},
        {QStringLiteral("totalAssets"), {QStringLiteral("资产总计"), QStringLiteral("资产合计")}},
        {QStringLiteral("totalLiabilities"), {QStringLiteral("负债合计"), QStringLiteral("负债总计")}},
    };
    return keys;
}

QString NormalizeClosureText(const QString &text)
{
    static const QRegularExpression removed(QStringLiteral("[\\s：:（）()]"));
    static const QRegularExpression serial(QStringLiteral("^[0-9]+[.、]?"));
    return text.normalized(QString::NormalizationForm_KC).remove(removed).remove(serial);
}

int ClassifyPeriodHeader(const QString &text)
{
    static const QRegularExpression unit(QStringLiteral("(?:人民币)?(?:千万元|百万元|亿元|万元|千元|百元|元)$"));
    // The column's date after its word: 期末余额(2023年12月31日), 年初余额2023-01-01.
    static const QRegularExpression date(
        QStringLiteral("(?:19|20)[0-9]{2}(?:年[0-9]{1,2}月(?:[0-9]{1,2}日)?|[-/.][0-9]{1,2}(?:[-/.][0-9]{1,2})?)$"));
    const QString rest = QString(text).remove(unit).remove(date).remove(unit);
    if (EndWords().contains(rest))
        return 1;
    if (BeginningWords().contains(rest))
        return -1;
    return 0;
}

ClosureSheetAnalysis AnalyseClosureSheet(const WorkbookSheet &sheet)
{
    ClosureSheetAnalysis analysis;
    const QString name = NormalizeClosureText(sheet.Name());
    analysis.namedBalanceSheet = name.contains(QStringLiteral("资产负债"));
    analysis.namedOtherStatement = name.contains(QStringLiteral("利润表")) || name.contains(QStringLiteral("现金流量"));
    analysis.lookalike = RecognizeStatementLookalike(sheet);
    const bool pdf = sheet.Name().contains(QStringLiteral("-PDF-"));
    const BalanceSheetHalves halves = FindBalanceSheetHalves(sheet);

    QMap<int, int> kinds;  // column -> +1 end of period, -1 beginning
    QSet<int> itemColumns;
    QSet<int> lineNumbers;
    QMap<QString, QList<Candidate>> candidates;
    // Each line found, its key (empty: none) and its end-of-period cells.
    struct ScannedLine
    {
        QString key;
        int line = -1;  // in analysis.lines, where it has an amount
        QList<Candidate> candidates;
        bool missing = false;
    };
    QList<ScannedLine> scannedLines;
    const int rows = sheet.LastRow();
    const int columns = sheet.LastColumn();
    bool itemSeen = false;
    for (int r = 0; r < rows; ++r) {
        int dated = 0;
        bool afterLabel = false;
        for (int c = 0; c < columns; ++c) {
            const QString w = NormalizeClosureText(sheet.CellText(r, c));
            if (w.isEmpty())
                continue;
            // A date after a field's label (所属期起： | 2024-01-01, as the
            // e-filing client exports it) is the field's value, no heading.
            if (DateOnlyHeading(sheet.CellText(r, c)).isValid() && !afterLabel)
                ++dated;
            afterLabel = LabelsAField(sheet.CellText(r, c));
            if (r < kNamedRows && w.contains(QStringLiteral("资产负债表")))
                analysis.namedBalanceSheet = true;
            const int kind = ClassifyPeriodHeader(w);
            if (kind != 0)
                kinds[c] = kind;
            if (ItemColumnWords().contains(w))
                itemColumns.insert(c);
            if (LineNumberWords().contains(w))
                lineNumbers.insert(c);
            if (pdf && w == QStringLiteral("行")) {
                for (int next = r + 1; next <= r + 2 && next < rows; ++next) {
                    if (NormalizeClosureText(sheet.CellText(next, c)) == QStringLiteral("次"))
                        lineNumbers.insert(c);
                }
            }
        }
        // An audited report's form heads its amounts by their dates alone
        // (2023年12月31日 beside 2022年12月31日), above its items.
        QList<int> ends;
        QList<int> beginnings;
        if (!itemSeen && dated >= 2
            && ReadDatedHeadingRow(sheet, r, &ends, &beginnings,
                                   [](const QString &text) { return IsAmountWordHeading(NormalizeClosureText(text)); })
                   == DatedHeadings::Undecided)
            analysis.undatedColumns = true;
        for (const int c : ends)
            kinds[c] = 1;
        for (const int c : beginnings)
            kinds[c] = -1;
        for (int label = 0; label < columns; ++label) {
            const QString text = NormalizeClosureText(sheet.CellText(r, label));
            const ClosureBalanceKey *key = text.isEmpty() ? nullptr : KeyOfLabel(text);
            // Any other line's amount is found as a key's is, for the identities.
            const bool line = key || (HasIdeograph(text) && !kinds.contains(label) && ClassifyPeriodHeader(text) == 0
                                      && !ItemColumnWords().contains(text) && !LineNumberWords().contains(text));
            if (!line)
                continue;
            if (key)
                itemSeen = true;
            ScannedLine scanned;
            scanned.key = key ? key->key : QString();
            const int priority = PriorityOf(text);
            const int end = ScanEnd(halves, r, label, columns);
            int opening = -1;
            for (int g = label + 1;; ++g) {
                if (g >= end) {
                    scanned.missing = scanned.candidates.isEmpty();
                    break;
                }
                const int kind = kinds.value(g, 0);
                if (!scanned.candidates.isEmpty() && (kind == -1 || itemColumns.contains(g))) {
                    if (kind == -1 && opening < 0)
                        opening = g;
                    break;
                }
                if (kind == 1) {
                    int column = g;
                    if (pdf && sheet.CellType(r, g) == 0 && PdfShiftApplies(sheet, r, label, g, kinds, lineNumbers))
                        column = g - 1;
                    if (scanned.candidates.isEmpty()) {
                        scanned.line = analysis.lines.size();
                        analysis.lines.append({sheet.CellText(r, label).remove(StatementWhiteSpace()), label, column, r});
                    }
                    scanned.candidates.append({column, r, priority});
                    continue;
                }
                if (kind == -1) {
                    if (opening < 0)
                        opening = g;
                    continue;
                }
                // A 附注 column's reference (五、1) is passed over as a line number is.
                if (HasIdeograph(sheet.CellText(r, g)) && !lineNumbers.contains(g)) {
                    scanned.missing = scanned.candidates.isEmpty();
                    break;
                }
            }
            if (scanned.line >= 0)
                analysis.lines[scanned.line].openingColumn = opening;
            scannedLines.append(scanned);
        }
    }
    // A line whose name as written is no key's may be one as the statement
    // form its lines follow names it (应收帐款, 股本, 应交税金 …).
    const QList<ClosureSheetAnalysis::Line> ordered = OrderedLines(analysis);
    const QVector<QString> byForm = KeysByForm(ordered);
    for (ScannedLine &scanned : scannedLines) {
        if (!scanned.key.isEmpty() || scanned.line < 0)
            continue;
        const ClosureSheetAnalysis::Line &line = analysis.lines.at(scanned.line);
        for (int i = 0; i < ordered.size(); ++i) {
            if (ordered.at(i).row == line.row && ordered.at(i).nameColumn == line.nameColumn) {
                scanned.key = byForm.at(i);
                break;
            }
        }
    }
    for (const ScannedLine &scanned : scannedLines) {
        if (scanned.key.isEmpty())
            continue;
        candidates[scanned.key] += scanned.candidates;
        if (scanned.missing)
            analysis.missingAmount.insert(scanned.key);
    }
    for (const ClosureBalanceKey &key : ClosureBalanceKeys()) {
        const QList<Candidate> list = candidates.value(key.key);
        if (list.isEmpty())
            continue;
        int best = list.first().priority;
        for (const Candidate &candidate : list)
            best = std::max(best, candidate.priority);
        QList<Candidate> top;
        for (const Candidate &candidate : list) {
            if (candidate.priority == best)
                top.append(candidate);
        }
        if (top.size() == 1)
            analysis.located.insert(key.key, qMakePair(top.first().column, top.first().row));
        else
            analysis.ambiguous.insert(key.key);
    }
    return analysis;
}

bool ParseClosureAmount(const WorkbookSheet &sheet, int column, int row, double scale, double *amount,
                        QString *errorText)
{
    static const QRegularExpression dashes(QStringLiteral("^[-—–]+$"));
    static const QRegularExpression currency(QStringLiteral("^[¥￥]\\s*"));
    static const QRegularExpression shape(
        QStringLiteral("^[+-]?(?:[0-9]+|[0-9]{1,3}(?:,[0-9]{3})+)(?:\\.[0-9]+)?$"));
    if (!IsYuanPerStatementUnit(scale)) {
        *errorText = QStringLiteral("原表金额单位无效。");
        return false;
    }
    if (column < 0 || row < 0 || column >= sheet.LastColumn() || row >= sheet.LastRow()) {
        *errorText = QStringLiteral("单元格不存在。");
        return false;
    }
    double v = 0.0;
    switch (sheet.CellType(row, column)) {
    case WorkbookCell::Number:
        v = sheet.CellNumber(row, column);
        break;
    case 0:
        break;
    case WorkbookCell::Boolean:
    case WorkbookCell::Error:
        *errorText = QStringLiteral("金额单元格有错误，无法自动回填。");
        return false;
    default: {
        QString t = sheet.CellText(row, column).normalized(QString::NormalizationForm_KC).trimmed();
        t.replace(QChar(0x2212), QLatin1Char('-'));
        if (t.isEmpty() || dashes.match(t).hasMatch())
            break;
        // A unit after the number (3,562,480.25元) is part of it.
        const QString named = TakeTrailingUnit(&t);
        if (!named.isEmpty() && YuanPerStatementUnit(named) != scale) {
            *errorText = QStringLiteral("金额“%1”的单位与原表的金额单位不一致，无法自动回填。")
                             .arg(sheet.CellText(row, column).trimmed());
            return false;
        }
        const bool negative = t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')'));
        if (negative)
            t = t.mid(1, t.size() - 2).trimmed();
        t.remove(currency);
        if ((negative && (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))))
            || !shape.match(t).hasMatch()) {
            *errorText = QStringLiteral("金额不是有效数字，请检查原表中的错误值或文字。");
            return false;
        }
        bool ok = false;
        const double number = t.remove(QLatin1Char(',')).toDouble(&ok);
        if (!ok) {
            *errorText = QStringLiteral("金额格式无效。");
            return false;
        }
        v = negative ? -number : number;
        break;
    }
    }
    return RoundedYuan(v, scale, amount, errorText);
}

namespace {

// The sheets the page looks at: each statement of the file as the analysis
// reads it, from its title to its last line, over the parts and pages it
// runs over, the notes none (statements stacked on one sheet apart: the
// income statement under a balance sheet gives it no lines); a sheet
// holding none as it is (a trial balance, an untitled sheet).
struct ClosureSheets
{
    SpreadsheetWorkbook workbook;
    QVector<ClosureSheetAnalysis> analyses;
    // Each part's note of the parent's columns it would fill from, said
    // only of the parts the page fills from.
    QStringList parentNotes;
    bool anyBalanceSheet = false;
};

ClosureSheets AnalyseStatements(const SpreadsheetWorkbook &file)
{
    ClosureSheets out;
    const QList<StatementExtent> extents = FindStatementExtents(file);
    // Where the file holds a balance sheet by its lines, a sheet holding no
    // statement is named none, whatever its words (the notes of its items
    // headed 一、资产负债表项目注释).
    const bool balanceSheetFound = std::any_of(extents.begin(), extents.end(), [](const StatementExtent &extent) {
        return extent.kind == StatementSheetKind::BalanceSheet;
    });
    for (int i = 0; i < file.SheetCount(); ++i) {
        const QString name = file.SheetAt(i)->Name();
        QList<StatementExtent> own;
        for (const StatementExtent &extent : extents) {
            if (extent.sheet.Name() == name)
                own.append(extent);
        }
        const bool statements = !own.isEmpty();
        if (!statements)
            own.append({StatementSheetKind::None, ChineseStatementSheet(*file.SheetAt(i)), 1});
        for (const StatementExtent &extent : qAsConst(own)) {
            WorkbookSheet part = extent.sheet;
            // The group's and the parent company's columns side by side: the
            // page closes one company, the parent, and says so.
            WorkbookSheet group;
            WorkbookSheet parent;
            QString parentNote;
            if (SplitScopeColumns(part, &group, &parent)) {
                parentNote = ParentColumnsNote(part);
                part = parent;
            }
            out.parentNotes.append(parentNote);
            out.workbook.AppendSheet(part);
            ClosureSheetAnalysis analysis = AnalyseClosureSheet(part);
            // A sheet of several statements, or a statement over several
            // parts, is named by its statements' kinds; a sheet of one by its
            // name and title.
            if (statements && (own.size() > 1 || extent.parts > 1)) {
                analysis.namedBalanceSheet = extent.kind == StatementSheetKind::BalanceSheet;
                analysis.namedOtherStatement = extent.kind == StatementSheetKind::IncomeStatement;
            }
            if (!statements && balanceSheetFound)
                analysis.namedBalanceSheet = false;
            out.analyses.append(analysis);
            out.anyBalanceSheet =
                out.anyBalanceSheet || (analysis.namedBalanceSheet && !analysis.namedOtherStatement);
        }
    }
    return out;
}

// What the page fills as it goes over the sheets it takes: the balances,
// which sheet gave each (so that two that differ can be named), the breaks
// and the read notes.
struct ClosureFill
{
    QMap<QString, double> values;
    QMap<QString, int> givenBy;
    QStringList found;
    QStringList said;
};

// The message of two sheets giving one balance differently.
QString DifferentBalancesText(const WorkbookSheet &sheet, const WorkbookSheet &other)
{
    // The group's balance sheet beside the parent company's own: two
    // companies' figures, of which the page cannot know the one meant.
    const StatementScope here = StatementSheetScope(sheet);
    const StatementScope there = StatementSheetScope(other);
    if (here != there && here != StatementScope::Unsaid && there != StatementScope::Unsaid) {
        const bool groupHere = here == StatementScope::Group;
        return QStringLiteral("多个资产负债表的期末余额不一致：所选文件同时含合并资产负债表（%1）与母公司"
                              "资产负债表（%2），无法确定回填哪一张，请另存只含要回填的那张资产负债表后重新导入。")
            .arg(groupHere ? sheet.Name() : other.Name(), groupHere ? other.Name() : sheet.Name());
    }
    // Two companies' balance sheets (side by side, or a sheet each).
    const QString company = DetectStatementCompany(sheet);
    const QString otherCompany = DetectStatementCompany(other);
    if (!company.isEmpty() && !otherCompany.isEmpty() && company != otherCompany)
        return QStringLiteral("多个资产负债表的期末余额不一致：所选文件含不同企业的资产负债表（%1、%2），无法确定"
                              "回填哪一张，请另存只含要回填的那张资产负债表后重新导入。")
            .arg(otherCompany, company);
    return QStringLiteral("多个资产负债表的期末余额不一致，请使用单一期间的资产负债表。");
}

// The balances one sheet the page takes gives, read as the statement check
// reads its lines (the sign each is taken with, the figures it gives
// formulas without results), into fill; false with the user's message.
bool FillFromSheet(const ClosureSheets &sheets, int i, StatementCheck check, const QSet<QString> &twoWays,
                   const QHash<QString, int> &fileWays, ClosureFill &fill, QString *errorText)
{
    const ClosureSheetAnalysis &analysis = sheets.analyses.at(i);
    const WorkbookSheet &sheet = *sheets.workbook.SheetAt(i);
    if (!sheets.parentNotes.at(i).isEmpty() && !fill.said.contains(sheets.parentNotes.at(i)))
        fill.said << sheets.parentNotes.at(i);
    if (analysis.undatedColumns) {
        *errorText = QStringLiteral("资产负债表金额列表头的日期无法区分期末和期初（日期相同，或不是报表日及上年末），"
                                    "请核对表头中的日期。");
        return false;
    }
    if (!analysis.ambiguous.isEmpty()) {
        *errorText = QStringLiteral("同一科目对应多个期末余额，无法自动确定，请使用单一期间的资产负债表。");
        return false;
    }
    for (const QString &key : analysis.missingAmount) {
        if (!analysis.located.contains(key)) {
            *errorText = QStringLiteral("部分科目未找到明确的期末金额列，请检查资产负债表的期末表头。");
            return false;
        }
    }
    QString message;
    const double scale = SheetScale(sheet, &message);
    if (scale == 0.0) {
        *errorText = message;
        return false;
    }
    const QList<ClosureSheetAnalysis::Line> ordered = OrderedLines(analysis);
    const QString incomplete = IncompleteClosureSheet(sheet, ordered);
    if (!incomplete.isEmpty()) {
        *errorText = incomplete + QStringLiteral("，报表不完整，未回填。请选择包含完整资产负债表的文件（PDF 须含报表的全部页）。");
        return false;
    }
    const QStringList columns{QStringLiteral("期末余额"), QStringLiteral("期初余额")};
    const QList<StatementIdentityBreak> twoWaysBreaks = TwoWaysBreaks(check.ways, twoWays, QStringLiteral("资产负债表"));
    if (ReadsOtherwise(check.ways, fileWays))
        check = StatementIdentityCheck(columns, fileWays).CheckBalanceSheet(StatementLines(sheet, ordered));
    // The page fills closing balances: the opening column's breaks are the analysis's to say.
    check.breaks.erase(std::remove_if(check.breaks.begin(), check.breaks.end(),
                                      [](const StatementIdentityBreak &opening) {
                                          return opening.column != QStringLiteral("期末余额");
                                      }),
                       check.breaks.end());
    check.breaks << twoWaysBreaks;
    const QVector<bool> &known = check.known;
    // A formula no line gives a figure: the page fills nothing in silence.
    for (int k = 0; k < ordered.size(); ++k) {
        const bool derived = std::any_of(check.derived.cbegin(), check.derived.cend(),
                                         [k](const StatementDerivedFigure &figure) {
                                             return figure.line == k && figure.column == 0;
                                         });
        if (!derived && sheet.CellType(ordered.at(k).row, ordered.at(k).column) == WorkbookCell::Pending) {
            *errorText = PendingFigureRefusal(sheet.Name(), QStringLiteral("资产负债表"), ordered.at(k).name,
                                              QStringLiteral("期末余额"));
            return false;
        }
    }
    const auto lineAt = [&ordered](const QPair<int, int> &cell) {
        for (int k = 0; k < ordered.size(); ++k) {
            if (ordered.at(k).column == cell.first && ordered.at(k).row == cell.second)
                return k;
        }
        return -1;
    };
    for (const ClosureBalanceKey &key : ClosureBalanceKeys()) {
        if (!analysis.located.contains(key.key))
            continue;
        const QPair<int, int> cell = analysis.located.value(key.key);
        const int line = lineAt(cell);
        double amount = 0.0;
        if (sheet.CellType(cell.second, cell.first) == WorkbookCell::Pending) {
            const auto derived = std::find_if(check.derived.cbegin(), check.derived.cend(),
                                              [line](const StatementDerivedFigure &figure) {
                                                  return figure.line == line && figure.column == 0;
                                              });
            if (derived == check.derived.cend()) {
                *errorText = PendingFigureRefusal(sheet.Name(), QStringLiteral("资产负债表"), key.aliases.first(),
                                                  QStringLiteral("期末余额"));
                return false;
            }
            if (!RoundedYuan(derived->figure, scale, &amount, &message)) {
                *errorText = key.aliases.first() + QStringLiteral("：") + message;
                return false;
            }
        } else if (!ParseClosureAmount(sheet, cell.first, cell.second, scale, &amount, &message)) {
            *errorText = key.aliases.first() + QStringLiteral("：") + message;
            return false;
        }
        // As printed times the sign the totals prove (库存股 -50.00 added):
        // the balance in its form's convention.
        if (line >= 0 && known.value(line) && check.signs.value(line, 1) < 0 && amount != 0.0)
            amount = -amount;
        if (fill.values.contains(key.key) && fill.values.value(key.key) != amount) {
            *errorText = DifferentBalancesText(sheet, *sheets.workbook.SheetAt(fill.givenBy.value(key.key)));
            return false;
        }
        fill.values.insert(key.key, amount);
        fill.givenBy.insert(key.key, i);
    }
    if (!check.breaks.isEmpty() && sheet.Name().contains(QStringLiteral("-PDF-"))) {
        *errorText = QStringLiteral("从PDF读出的%1，与报表自身的勾稽关系不符，可能未能正确读出PDF中的金额列，未回填。"
                                    "请核对原表，或导入原始 Excel 报表。")
                         .arg(StatementIdentityCheck::Summary(check.breaks));
        return false;
    }
    for (const StatementIdentityBreak &broken : check.breaks)
        fill.found << broken.Text();
    for (const StatementDerivedFigure &derived : check.derived) {
        if (derived.column == 0 && derived.line >= 0 && derived.line < ordered.size())
            fill.said << PendingFigureNote(QStringLiteral("资产负债表"), ordered.at(derived.line).name,
                                           QStringLiteral("期末余额"), derived.figure);
    }
    for (const QString &note : check.notes) {
        if (!fill.said.contains(note))
            fill.said << note;
    }
    return true;
}

} // namespace

bool ExtractClosureBalances(const SpreadsheetWorkbook &file, QMap<QString, double> *values, QString *errorText,
                            QStringList *notes, QStringList *readNotes)
{
    values->clear();
    errorText->clear();
    if (notes)
        notes->clear();
    if (readNotes)
        readNotes->clear();
    for (int i = 0; i < file.SheetCount(); ++i) {
        const WorkbookSheet &sheet = *file.SheetAt(i);
        if (sheet.LastRow() > kMaxRows || sheet.LastColumn() > kMaxColumns
            || qint64(sheet.LastRow()) * sheet.LastColumn() > kMaxCells)
            return Fail(values, errorText,
                        QStringLiteral("报表超过自动识别范围，请使用独立资产负债表（2,000行、100列、50,000格以内）。"));
    }
    const ClosureSheets sheets = AnalyseStatements(file);
    const QString otherEntity = OtherEntityRefusal(sheets.workbook, sheets.analyses);
    if (!otherEntity.isEmpty())
        return Fail(values, errorText, otherEntity);
    // The ways the sheets the page takes read their kinds and company lines
    // by: a print is made one way.
    const QStringList columns{QStringLiteral("期末余额"), QStringLiteral("期初余额")};
    QHash<int, StatementCheck> checks;  // by sheet taken: its own reading
    QList<StatementWays> ways;
    for (int i = 0; i < sheets.analyses.size(); ++i) {
        if (!TakesFiguresFrom(sheets.analyses.at(i), sheets.anyBalanceSheet))
            continue;
        checks.insert(i, StatementIdentityCheck(columns).CheckBalanceSheet(
                             StatementLines(*sheets.workbook.SheetAt(i), OrderedLines(sheets.analyses.at(i)))));
        ways << checks.value(i).ways;
    }
    QSet<QString> twoWays;
    const QHash<QString, int> fileWays = ways.size() > 1 ? FileWays(ways, &twoWays) : QHash<QString, int>();
    ClosureFill fill;
    for (int i = 0; i < sheets.analyses.size(); ++i) {
        if (!TakesFiguresFrom(sheets.analyses.at(i), sheets.anyBalanceSheet))
            continue;
        QString message;
        if (!FillFromSheet(sheets, i, checks.value(i), twoWays, fileWays, fill, &message))
            return Fail(values, errorText, message);
    }
    if (fill.values.isEmpty()) {
        const QString lookalike = AccountRecordRefusal(sheets.workbook, sheets.analyses);
        return Fail(values, errorText,
                    !lookalike.isEmpty()
                        ? lookalike
                        : QStringLiteral("未识别到资产负债表的期末余额，请导入包含科目和期末表头的Excel或文本PDF。"));
    }
    *values = fill.values;
    for (const ClosureBalanceKey &key : ClosureBalanceKeys()) {
        if (!values->contains(key.key))
            values->insert(key.key, 0.0);
    }
    // A file that names no unit anywhere is read as 元, and says so.
    if (!WorkbookStatesUnit(file))
        fill.said << StatementUnitNotStatedNote(QStringLiteral("资产负债表"));
    if (notes)
        *notes = fill.found;
    if (readNotes)
        *readNotes = fill.said;
    return true;
}
