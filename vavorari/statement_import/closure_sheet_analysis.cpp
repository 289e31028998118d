#include "vavorari/statement_import/closure_sheet_analysis.h"

#include "vavorari/import/statement_amount_text.h"
#include "vavorari/import/statement_chinese_text.h"
#include "vavorari/import/statement_note_references.h"
#include "vavorari/import/statement_scope_heading.h"
#include "vavorari/import/text_box.h"
#include "vavorari/statement/statement_form.h"
#include "vavorari/statement/statement_form_match.h"
#include "vavorari/statement/statement_line_name.h"
#include "vavorari/statement_import/balance_sheet_extraction.h"
#include "vavorari/statement_import/report_period.h"
#include "vavorari/statement_import/statement_header_text.h"
#include "vavorari/statement_import/statement_unit.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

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
    static const QStringList words = {QStringLiteral("行次"), QStringLiteral("行号"), QStringLiteral("序号")};
    return words;
}

// A column of line numbers or of note references (附注, 注释), by its heading.
bool IsLineNumberHeading(const QString &word)
{
    return LineNumberWords().contains(word) || IsReferenceHeader(word);
}

bool HasIdeograph(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF)
            return true;
    }
    return false;
}

const ClosureBalanceKey *KeyOfFormLine(const QString &line)
{
    for (const ClosureBalanceKey &key : ClosureBalanceKeys()) {
        if (key.lines.contains(line))
            return &key;
    }
    return nullptr;
}

// The key a name is: a line of the balance forms the key is, or a name the
// forms' table gives such a line (负债总额, 应付工资, 其他应收款项 …).
const ClosureBalanceKey *KeyOfAlias(const QString &label)
{
    static const QHash<QString, const ClosureBalanceKey *> named = [] {
        QHash<QString, const ClosureBalanceKey *> out;
        for (const ClosureBalanceKey &key : ClosureBalanceKeys()) {
            for (const QString &line : key.lines)
                out.insert(line, &key);
        }
        for (const StatementForm &form : StatementForms()) {
            if (form.statement != QStringLiteral("资产负债表"))
                continue;
            for (const StatementFormLine &line : form.lines) {
                const ClosureBalanceKey *key = KeyOfFormLine(NormalizeClosureText(line.key));
                for (const QString &name : line.names) {
                    if (key && !out.contains(NormalizeClosureText(name)))
                        out.insert(NormalizeClosureText(name), key);
                }
            }
        }
        return out;
    }();
    return named.value(label, nullptr);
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
    bool formLine = false;  // the statement form knows its line as the key's
};

// The key each line is as the statement form its lines follow names its
// line of the form: by line of the analysis, empty for a line the form does
// not know or whose line is no key, all empty without a form.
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
        if (const ClosureBalanceKey *key = KeyOfFormLine(NormalizeClosureText(match.form->lines.at(f).key)))
            keys[i] = key->key;
    }
    return keys;
}

} // namespace

// The sheet's lines with an end-of-period amount in the order of their name
// columns, then of their rows (the assets before the claims on a two-sided
// sheet), as the statement check takes them, in the sheet's own unit.
QList<ClosureSheetAnalysis::Line> OrderedClosureLines(const ClosureSheetAnalysis &analysis)
{
    QList<ClosureSheetAnalysis::Line> ordered = analysis.lines;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const ClosureSheetAnalysis::Line &a, const ClosureSheetAnalysis::Line &b) {
                         return a.nameColumn != b.nameColumn ? a.nameColumn < b.nameColumn : a.row < b.row;
                     });
    return ordered;
}

// An amount in the sheet's unit as yuan rounded to the cent.
bool RoundedClosureYuan(double v, double scale, double *amount, QString *errorText)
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

const QVector<ClosureBalanceKey> &ClosureBalanceKeys()
{
    static const QVector<ClosureBalanceKey> keys = {
        {QStringLiteral("capital"), {QStringLiteral("实收资本"), QStringLiteral("实收资本净额")}},
        {QStringLiteral("capitalReserve"), {QStringLiteral("资本公积")}},
        {QStringLiteral("cash"), {QStringLiteral("货币资金")}},
        {QStringLiteral("fixedAssets"),
         {QStringLiteral("固定资产净值"), QStringLiteral("固定资产净额"), QStringLiteral("固定资产账面价值"),
          QStringLiteral("固定资产")}},
        {QStringLiteral("intangibles"), {QStringLiteral("无形资产")}},
        {QStringLiteral("inventory"), {QStringLiteral("存货")}},
        {QStringLiteral("longLoans"), {QStringLiteral("长期借款")}},
        {QStringLiteral("otherPayables"), {QStringLiteral("其他应付款")}},
        {QStringLiteral("otherReceivables"), {QStringLiteral("其他应收款")}},
        {QStringLiteral("payables"), {QStringLiteral("应付账款"), QStringLiteral("应付票据及应付账款")}},
        {QStringLiteral("payroll"), {QStringLiteral("应付职工薪酬"), QStringLiteral("应付工资")}},
        {QStringLiteral("receivables"), {QStringLiteral("应收账款"), QStringLiteral("应收票据及应收账款")}},
        {QStringLiteral("retainedProfit"), {QStringLiteral("未分配利润")}},
        {QStringLiteral("shortLoans"), {QStringLiteral("短期借款")}},
        {QStringLiteral("surplusReserve"), {QStringLiteral("盈余公积")}},
        {QStringLiteral("taxPayable"), {QStringLiteral("应交税费"), QStringLiteral("应交税金")}},
        {QStringLiteral("totalAssets"), {QStringLiteral("资产总计")}},
        {QStringLiteral("totalLiabilities"), {QStringLiteral("负债合计")}},
    };
    return keys;
}

const ClosureBalanceKey *ClosureKeyOfLine(const QString &name)
{
    const QString text = NormalizeClosureText(name);
    return text.isEmpty() ? nullptr : KeyOfLabel(text);
}

QString ClosureKeyName(const ClosureBalanceKey &key)
{
    QString name = key.lines.first();
    for (const QString &line : key.lines) {
        if (name.startsWith(line))
            name = line;
    }
    return name;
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

namespace {

// What the analysis has read of a sheet, row by row.
struct ClosureScan
{
    ClosureScan(const WorkbookSheet &read, const StatementHeadingRows *rows, ClosureSheetAnalysis &out)
        : sheet(read), heading(rows), pdf(read.Name().contains(QStringLiteral("-PDF-"))),
          halves(FindBalanceSheetHalves(read)), analysis(out)
    {
    }

    // Each line found, its key (empty: none) and its end-of-period cells.
    struct ScannedLine
    {
        QString key;
        int line = -1;  // in analysis.lines, where it has an amount
        QList<Candidate> candidates;
        bool missing = false;
    };

    const WorkbookSheet &sheet;
    const StatementHeadingRows *heading;
    const bool pdf;
    const BalanceSheetHalves halves;
    ClosureSheetAnalysis &analysis;
    QMap<int, int> kinds;  // column -> +1 end of period, -1 beginning
    QSet<int> itemColumns;
    QSet<int> lineNumbers;
    QList<ScannedLine> scannedLines;
    bool itemSeen = false;

    // A statement's columns are headed by its heading rows alone, its lines
    // stand under them; a list of balances is headed by any row above its
    // amounts.
    bool HeadingRow(int row) const { return !heading || (row >= heading->first && row < heading->end); }
    bool LineRow(int row) const { return !heading || row >= heading->end; }
};

// What a row's cells say of the columns: their period (期末余额 +1, 年初余额
// -1, dates alone), the item and line-number columns; and whether the sheet
// names itself a balance sheet near its top.
void ReadColumnHeadings(ClosureScan &scan, int r)
{
    const WorkbookSheet &sheet = scan.sheet;
    const int rows = sheet.LastRow();
    int dated = 0;
    bool afterLabel = false;
    const bool headingRow = scan.HeadingRow(r);
    for (int c = 0; c < sheet.LastColumn(); ++c) {
        // A date cell (an Excel date heading a data site's column) as its date.
        const QString w = NormalizeClosureText(StatementCellText(sheet, r, c));
        // (A year alone, 2024, normalizes to nothing as a serial would.)
        if (w.isEmpty() && !ColumnHeadingDate(StatementCellText(sheet, r, c)).isValid())
            continue;
        if (r < kNamedRows && w.contains(QStringLiteral("资产负债表")))
            scan.analysis.namedBalanceSheet = true;
        if (!headingRow)
            continue;
        // A date after a field's label (所属期起： | 2024-01-01, as the
        // e-filing client exports it) is the field's value, no heading.
        if (ColumnHeadingDate(StatementCellText(sheet, r, c)).isValid() && !afterLabel)
            ++dated;
        afterLabel = LabelsAField(sheet.CellText(r, c));
        int kind = ClassifyPeriodHeader(w);
        // One company's column where the sheet says whose (期末(合并) with no
        // 母公司 beside it): its period's words head it.
        QString scoped;
        if (kind == 0 && ReadScopeHeading(RemoveWhitespace(sheet.CellText(r, c)), &scoped) != ColumnScope::None)
            kind = ClassifyPeriodHeader(NormalizeClosureText(scoped));
        if (kind != 0)
            scan.kinds[c] = kind;
        if (ItemColumnWords().contains(w))
            scan.itemColumns.insert(c);
        if (IsLineNumberHeading(w))
            scan.lineNumbers.insert(c);
        if (scan.pdf && w == QStringLiteral("行")) {
            for (int next = r + 1; next <= r + 2 && next < rows; ++next) {
                if (NormalizeClosureText(sheet.CellText(next, c)) == QStringLiteral("次"))
                    scan.lineNumbers.insert(c);
            }
        }
    }
    // An audited report's form heads its amounts by their dates alone
    // (2023年12月31日 beside 2022年12月31日), above its items; a date's
    // words (2024年末 beside 2023年末) make it no word heading.
    QList<int> ends;
    QList<int> beginnings;
    if (headingRow && !scan.itemSeen && dated >= 2
        && ReadDatedHeadingRow(sheet, r, &ends, &beginnings,
                               [](const QString &text) {
                                   return !ColumnHeadingDate(text).isValid()
                                          && IsAmountWordHeading(NormalizeClosureText(text));
                               })
               == DatedHeadings::Undecided)
        scan.analysis.undatedColumns = UndecidedDatedHeadingsText(sheet, r, true);
    for (const int c : ends)
        scan.kinds[c] = 1;
    for (const int c : beginnings)
        scan.kinds[c] = -1;
}

// The line named in the cell (r, label), if it is one: its end-of-period
// cells right of its name up to the next name, the other half's columns or
// the next item column, and its opening column.
void ScanLine(ClosureScan &scan, int r, int label)
{
    const WorkbookSheet &sheet = scan.sheet;
    const int columns = sheet.LastColumn();
    // A note reference (五、1) names no line.
    if (scan.lineNumbers.contains(label))
        return;
    const QString text = NormalizeClosureText(sheet.CellText(r, label));
    const ClosureBalanceKey *key = text.isEmpty() ? nullptr : KeyOfLabel(text);
    // Any other line's amount is found as a key's is, for the identities.
    const bool line = key || (HasIdeograph(text) && !scan.kinds.contains(label) && ClassifyPeriodHeader(text) == 0
                              && !ItemColumnWords().contains(text) && !IsLineNumberHeading(text));
    if (!line)
        return;
    if (key)
        scan.itemSeen = true;
    ClosureScan::ScannedLine scanned;
    scanned.key = key ? key->key : QString();
    const int priority = PriorityOf(text);
    const int end = ScanEnd(scan.halves, r, label, columns);
    int opening = -1;
    for (int g = label + 1;; ++g) {
        if (g >= end) {
            scanned.missing = scanned.candidates.isEmpty();
            break;
        }
        const int kind = scan.kinds.value(g, 0);
        if (!scanned.candidates.isEmpty() && (kind == -1 || scan.itemColumns.contains(g))) {
            if (kind == -1 && opening < 0)
                opening = g;
            break;
        }
        if (kind == 1) {
            int column = g;
            if (scan.pdf && sheet.CellType(r, g) == 0 && PdfShiftApplies(sheet, r, label, g, scan.kinds, scan.lineNumbers))
                column = g - 1;
            if (scanned.candidates.isEmpty()) {
                scanned.line = scan.analysis.lines.size();
                scan.analysis.lines.append({sheet.CellText(r, label).remove(StatementWhiteSpace()), label, column, r});
            }
            scanned.candidates.append({column, r, priority});
            continue;
        }
        if (kind == -1) {
            if (opening < 0)
                opening = g;
            continue;
        }
        // A 附注 column's reference (五、1) is passed over as a line number
        // is, its column headed or not.
        if (HasIdeograph(sheet.CellText(r, g)) && !scan.lineNumbers.contains(g) && !IsNoteReference(sheet.CellText(r, g))) {
            scanned.missing = scanned.candidates.isEmpty();
            break;
        }
    }
    if (scanned.line >= 0)
        scan.analysis.lines[scanned.line].openingColumn = opening;
    scan.scannedLines.append(scanned);
}

// A line whose name as written is no key's may be one as the statement
// form its lines follow names it (应收帐款, 股本, 应交税金, 负债总额 …); a
// line the form knows as its key's line is marked so.
void KeyByForm(ClosureScan &scan)
{
    const QList<ClosureSheetAnalysis::Line> ordered = OrderedClosureLines(scan.analysis);
    const QVector<QString> byForm = KeysByForm(ordered);
    for (ClosureScan::ScannedLine &scanned : scan.scannedLines) {
        if (scanned.line < 0)
            continue;
        const ClosureSheetAnalysis::Line &line = scan.analysis.lines.at(scanned.line);
        for (int i = 0; i < ordered.size(); ++i) {
            if (ordered.at(i).row != line.row || ordered.at(i).nameColumn != line.nameColumn)
                continue;
            if (scanned.key.isEmpty())
                scanned.key = byForm.at(i);
            if (!scanned.key.isEmpty() && scanned.key == byForm.at(i)) {
                for (Candidate &candidate : scanned.candidates)
                    candidate.formLine = true;
            }
            break;
        }
    }
}

// Each key's one amount: of its candidates those of the highest priority,
// and of names alike in weight (a 2001 sheet's 固定资产账面价值, another
// form's name, beside its own 固定资产净额) the form's line; two or more
// left make the key ambiguous.
void LocateKeys(const ClosureScan &scan, ClosureSheetAnalysis &analysis)
{
    QMap<QString, QList<Candidate>> candidates;
    for (const ClosureScan::ScannedLine &scanned : scan.scannedLines) {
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
        if (top.size() > 1) {
            QList<Candidate> formLines;
            std::copy_if(top.begin(), top.end(), std::back_inserter(formLines),
                         [](const Candidate &candidate) { return candidate.formLine; });
            if (formLines.size() == 1)
                top = formLines;
        }
        if (top.size() == 1)
            analysis.located.insert(key.key, qMakePair(top.first().column, top.first().row));
        else
            analysis.ambiguous.insert(key.key);
    }
}

} // namespace

ClosureSheetAnalysis AnalyseClosureSheet(const WorkbookSheet &sheet, const StatementHeadingRows *heading)
{
    ClosureSheetAnalysis analysis;
    const QString name = NormalizeClosureText(sheet.Name());
    analysis.namedBalanceSheet = name.contains(QStringLiteral("资产负债"));
    analysis.namedOtherStatement = name.contains(QStringLiteral("利润表")) || name.contains(QStringLiteral("现金流量"));
    analysis.lookalike = RecognizeStatementLookalike(sheet);
    ClosureScan scan(sheet, heading, analysis);
    for (int r = 0; r < sheet.LastRow(); ++r) {
        ReadColumnHeadings(scan, r);
        for (int label = 0; label < sheet.LastColumn() && scan.LineRow(r); ++label)
            ScanLine(scan, r, label);
    }
    KeyByForm(scan);
    LocateKeys(scan, analysis);
    return analysis;
}

bool ParseClosureAmount(const WorkbookSheet &sheet, int column, int row, double scale, double *amount,
                        QString *errorText)
{
    static const QRegularExpression dashes(QStringLiteral("^[-—–]+$"));
    static const QRegularExpression currency(QStringLiteral("^[¥￥]\\s*"));
    static const QRegularExpression spacedGroups(QStringLiteral("^[+-]?[0-9]{1,3}(?: [0-9]{3})+(?:\\.[0-9]+)?$"));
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
        // △1,234.00 or 1,234.00- as a print's minus, else in brackets.
        const bool written = TakeWrittenMinus(&t);
        const bool negative = written || (t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')')));
        if (negative && !written)
            t = t.mid(1, t.size() - 2).trimmed();
        t.remove(currency);
        // Thousands set apart by a space of any width (300 501.60, a no-break
        // or thin space, narrowed to a plain one above) as by commas.
        if (spacedGroups.match(t).hasMatch())
            t.replace(QLatin1Char(' '), QLatin1Char(','));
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
    return RoundedClosureYuan(v, scale, amount, errorText);
}
