#include "vavorari/statement_import/statement_header_text.h"

#include "common/number_format.h"
#include "common/total_row_label.h"
#include "vavorari/import/statement_scope_heading.h"
#include "vavorari/import/text_box.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

bool ContainsAny(const QString &text, std::initializer_list<const char *> words)
{
    for (const char *word : words) {
        if (text.contains(QString::fromUtf8(word)))
            return true;
    }
    return false;
}

bool BuildDate(int year, int month, int day, QDate *date, bool *invalidSeen)
{
    const QDate built(year, month, day);
    if (!built.isValid()) {
        *invalidSeen = true;
        return false;
    }
    *date = built;
    return true;
}

// Full-width digits, hyphens, slashes, stops and brackets as their ASCII
// forms, as statements typed with a Chinese input method hold them.
QString Narrowed(const QString &text)
{
    return text.normalized(QString::NormalizationForm_KC);
}

// The last day named by a month when no day is given; 1 for a month that
// does not exist, so that building the date reports it.
int LastDay(int year, int month, const QString &day)
{
    if (!day.isEmpty())
        return day.toInt();
    return month >= 1 && month <= 12 ? QDate(year, month, 1).daysInMonth() : 1;
}

// The label of a header field that may follow the company in its cell.
const QRegularExpression &FieldLabel()
{
    // A label that ends another starts later: 所属期间： is cut before 所属.
    // The signers' words are the row labels' table's (单位负责人, 制表人, 出纳 …).
    static const QRegularExpression label(
        QStringLiteral("(?:金额单位|单位负责人|单位|税款所属期|所属期间|所属期|报告期间|报告期|报表期间|会计期间|编制日期|"
                       "报表日期|截止日期|截至日期|报送日期|报出日期|打印日期|填报日期|日期|期间|币种|表号|纳税人识别号|"
                       "统一社会信用代码|%1)\\s*[:：]")
            .arg(SignerWordsPattern()),
        QRegularExpression::UseUnicodePropertiesOption);
    return label;
}

// The number of a quarter written 3, 三 or 两 (前两季度).
int QuarterNumber(const QString &digit)
{
    static const QStringList names = {QStringLiteral("1一"), QStringLiteral("2二两"), QStringLiteral("3三"),
                                      QStringLiteral("4四")};
    for (int quarter = 0; quarter < names.size() && digit.size() == 1; ++quarter) {
        if (names.at(quarter).contains(digit))
            return quarter + 1;
    }
    return 0;
}

// The quarter or half of a year as interim statements head them:
// 2024年第三季度, 2024年3季度, 2024年Q3, 2024年前三季度 (前两季度, from the
// year's start), quarters from one to another (1-3季度, 2-3季度,
// 第三季度至第四季度), 2024年上半年 (or 半年度), 2024年下半年.
bool ParseQuarterOrHalf(const QString &narrow, QDate *start, QDate *end)
{
    static const QRegularExpression quarter(
        QStringLiteral("((?:19|20)[0-9]{2})\\s*年?度?\\s*(?:(?:(前)|第?([一二三四1-4])\\s*(?:季度?)?\\s*[-~至到—–]\\s*)?"
                       "第?([一二两三四1-4])\\s*季度?(?![0-9])|[Qq]([1-4]))"),
        QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression half(QStringLiteral("((?:19|20)[0-9]{2})\\s*年度?\\s*(上半年|半年度|下半年)"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch halfMatch = half.match(narrow);
    if (halfMatch.hasMatch()) {
        const int year = halfMatch.captured(1).toInt();
        const bool second = halfMatch.captured(2) == QStringLiteral("下半年");
        *start = QDate(year, second ? 7 : 1, 1);
        *end = second ? QDate(year, 12, 31) : QDate(year, 6, 30);
        return true;
    }
    const QRegularExpressionMatch match = quarter.match(narrow);
    if (!match.hasMatch())
        return false;
    const int last = QuarterNumber(match.captured(5).isEmpty() ? match.captured(4) : match.captured(5));
    int first = last;
    if (!match.captured(2).isEmpty())
        first = 1;  // 前三季度
    else if (!match.captured(3).isEmpty())
        first = QuarterNumber(match.captured(3));
    if (first == 0 || last == 0)
        return false;
    const int year = match.captured(1).toInt();
    *start = QDate(year, first * 3 - 2, 1);
    *end = QDate(year, last * 3, LastDay(year, last * 3, QString()));
    return true;
}

// The statement's scope in brackets: 本公司, 母公司, 合并.
const QRegularExpression &ScopeRemark()
{
    static const QRegularExpression scope(QStringLiteral("[（(]\\s*(?:本公司|母公司|合并)\\s*[)）]"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    return scope;
}

} // namespace

StatementAmount ReadStatementCell(const WorkbookSheet &sheet, int row, int column, double *amount, QString *unit)
{
    if (sheet.CellType(row, column) == WorkbookCell::Number) {
        if (unit)
            unit->clear();
        const double value = sheet.CellNumber(row, column);
        if (!std::isfinite(value))
            return StatementAmount::NotAmount;
        *amount = value == 0.0 ? 0.0 : value;
        return StatementAmount::Number;
    }
    return ReadStatementAmount(sheet.CellText(row, column), amount, unit);
}

bool LooksLikeAmount(const QString &text)
{
    // Ideographs of units and currencies only: 见附注 and dates are words.
    static const QRegularExpression words(QStringLiteral("[^元万千百亿美港欧日英镑币人民]"));
    bool digit = false;
    for (const QChar c : Narrowed(text)) {
        if (c.isDigit())
            digit = true;
        else if (c.script() == QChar::Script_Han && words.match(QString(c)).hasMatch())
            return false;
    }
    return digit;
}

QString MisreadScanAmount(const WorkbookSheet &sheet, const QString &statement, const QString &line,
                          const QString &column, const QString &text)
{
    if (!IsPdfSheetName(sheet.Name()) || !IsMisreadAmount(text))
        return QString();
    QStringList letters;
    for (const QChar c : RemoveWhitespace(text)) {
        const QString quoted = QStringLiteral("“%1”").arg(c);
        if (c.isLetter() && !letters.contains(quoted))
            letters << quoted;
    }
    const int page = PdfSheetPage(sheet.Name());
    return QStringLiteral("%1%2“%3”一行的%4“%5”中的%6不是数字，无法读取，请核对原表，或导入原始 Excel 报表。")
        .arg(page > 0 ? QStringLiteral("PDF第%1页").arg(page) : QStringLiteral("PDF中"), statement, line,
             column.isEmpty() ? QStringLiteral("金额") : column, RemoveWhitespace(text), letters.join(QChar(0x3001)));
}

QString UnreadableStatementAmount(const WorkbookSheet &sheet, const QString &statement, const QString &line,
                                  const QString &column, const QString &text)
{
    const QString misread = MisreadScanAmount(sheet, statement, line, column, text);
    if (!misread.isEmpty())
        return misread;
    return QStringLiteral("%1“%2”一行的%3“%4”不是可读的金额，请在原表中改为数字（负数可写作 -1,234.50 或 (1,234.50)）后重新导入。")
        .arg(statement, line, column.isEmpty() ? QStringLiteral("金额") : column, text);
}

QString StatementReadAsZero(const QString &statement, const QString &line, const QString &column,
                            const QString &text)
{
    return QStringLiteral("%1“%2”一行的%3为“%4”，已按0读取")
        .arg(statement, line, column.isEmpty() ? QStringLiteral("金额") : column, text);
}

QString StatementCellText(const WorkbookSheet &sheet, int row, int column)
{
    if (sheet.CellType(row, column) == WorkbookCell::Number) {
        const WorkbookCell *cell = sheet.FindCell(row, column);
        if (cell->date)
            return cell->text;
        QString text = QString::asprintf("%.2f", sheet.CellNumber(row, column));
        TrimTrailingZeros(text);
        return text;
    }
    return sheet.CellText(row, column);
}

QString StatementScanText(const WorkbookSheet &sheet, int row, int column)
{
    return StatementCellText(sheet, row, column).remove(StatementWhiteSpace());
}

QString StatementPrintedText(const WorkbookSheet &sheet, int row, int column)
{
    const WorkbookCell *cell = sheet.FindCell(row, column);
    // A cell whose words a later reading changed (a wrapped name joined) is
    // quoted as read.
    if (!cell || cell->printed.isEmpty() || StatementChineseText(cell->printed) != cell->text)
        return QString();
    return StatementPrintedName(cell->printed).remove(StatementWhiteSpace());
}

QString StatementPeriodWords(const WorkbookSheet &sheet, int row, int column)
{
    const WorkbookCell *cell = sheet.FindCell(row, column);
    if (cell && cell->type == WorkbookCell::Number && !cell->date)
        return QString();
    return StatementScanText(sheet, row, column);
}

bool IsLabelColumnHeading(const QString &text)
{
    return ContainsAny(text, {"序号", "行次", "行号", "编号", "项目", "科目", "附注", "注释", "编码", "代码"});
}

StatementSheetKind ClassifyStatementSheet(const WorkbookSheet &sheet)
{
    if (sheet.LastRow() < 5 || sheet.LastColumn() < 3)
        return StatementSheetKind::None;
    for (const auto &position : sheet.CellPositions()) {
        QString text = StatementCellText(sheet, position.first, position.second);
        text.remove(QLatin1Char(' '));
        if (text.isEmpty())
            continue;
        // The statement of changes in equity lists 净利润 among its rows but is
        // none of the statements read here.
        if (text.contains(QStringLiteral("权益变动表")))
            return StatementSheetKind::None;
        if (ContainsAny(text, {"资产负债表", "流动资产", "资产合计", "资产总计"}))
            return StatementSheetKind::BalanceSheet;
        if (ContainsAny(text, {"利润表", "营业收入", "利润总额", "净利润", "所得税费用"}))
            return StatementSheetKind::IncomeStatement;
        if (text.contains(QStringLiteral("现金流量表")))
            return StatementSheetKind::CashFlowStatement;
    }
    return StatementSheetKind::None;
}

QString CleanCompanyName(const QString &text)
{
    static const QRegularExpression colon(QStringLiteral("[:：]"));
    // A run of spaces ends the name: exporters space out the fields of the
    // company's line (甲乙有限公司    会企01表, …    第四季度).
    static const QRegularExpression gap(QStringLiteral("\\s{2,}"), QRegularExpression::UseUnicodePropertiesOption);
    // Exporters write the period right after the company in the same cell:
    // 2023年12月31日, 2023年度, 2023年1-12月 and 2023-12 all end the name,
    // 截至2023年12月31日 and full-width digits as well; so do a quarter or a
    // half of the year (第四季度, （第四季度）, 上半年) and the form's code
    // (会企01表, 会小企02表).
    static const QRegularExpression period(
        QStringLiteral("(?:截[至止]\\s*)?(?:19|20|１９|２０)[0-9０-９]{2}\\s*"
                       "(?:年|[-/.－／．]\\s*[0-9０-９]{1,2})"
                       "|(?:第\\s*)?[一二三四1-4１-４]\\s*季度|前[一二两三]季度|[上下]半年|半年度"
                       "|(?:会小企|小企会|会企|企会)\\s*[0-9０-９]+\\s*表|[（(]\\s*(?:盖章|公章|签章)\\s*[)）]"),
        QRegularExpression::UseUnicodePropertiesOption);
    // The label of a period cut off above, left behind the company (截止日期,
    // 所属期, 本年初至), or the bracket it stood in (（2023年12月31日）).
    static const QRegularExpression periodLabel(
        QStringLiteral("\\s*(?:[（(]\\s*)?(?:(?:截止|截至)(?:至|日期)?|本?年初至|税款所属期|所属期间?|报告期间?|"
                       "(?:会计|编制|报表|报告)?(?:日期|期间))\\s*[:：]?\\s*$|\\s*[（(]\\s*$"),
        QRegularExpression::UseUnicodePropertiesOption);
    QString name = text;
    const int company = name.indexOf(QStringLiteral("公司"));
    const int colonAt = name.indexOf(colon);
    if (colonAt >= 0 && company >= 0 && colonAt < company)
        name = name.mid(colonAt + 1);
    name = name.trimmed();
    const QRegularExpressionMatch spaced = gap.match(name);
    if (spaced.hasMatch())
        name.truncate(spaced.capturedStart());
    // The statement's scope ends the name (甲乙有限公司（本公司）), also one
    // whose 公司 would be the only one (甲乙设计院（本公司）).
    const QRegularExpressionMatch scoped = ScopeRemark().match(name, 1);
    if (scoped.hasMatch())
        name.truncate(scoped.capturedStart());
    const int companyNow = name.indexOf(QStringLiteral("公司"));
    const int from = companyNow >= 0 ? companyNow + 2 : 1;
    int cut = -1;
    const QRegularExpressionMatch date = period.match(name, from);
    if (date.hasMatch())
        cut = date.capturedStart();
    // Without 公司 the label is searched from the start: a text that opens
    // with one (报表日期：) names no company to cut.
    const QRegularExpressionMatch label = FieldLabel().match(name, companyNow >= 0 ? from : 0);
    if (label.hasMatch() && label.capturedStart() >= from && (cut < 0 || label.capturedStart() < cut))
        cut = label.capturedStart();
    // A title naming the company (甲乙有限公司资产负债表) ends it; a title
    // naming the scope alone (母公司利润表) names none.
    static const QRegularExpression title(QStringLiteral(
        "(?:合并及母公司|合并|母公司|本公司)?(?:资产负债表|利润表|损益表|利润及利润分配表|现金流量表|所有者权益变动表)"));
    static const QRegularExpression scopeOnly(QStringLiteral("^(?:合并及母公司|母公司|本公司|公司)$"));
    const QRegularExpressionMatch titled = title.match(name, from);
    if (titled.hasMatch() && (cut < 0 || titled.capturedStart() < cut)
        && !scopeOnly.match(name.left(titled.capturedStart()).trimmed()).hasMatch())
        cut = titled.capturedStart();
    if (cut >= 0)
        name.truncate(cut);
    if (companyNow >= 0 || cut >= 0) {
        const QRegularExpressionMatch left = periodLabel.match(name, from);
        if (left.hasMatch())
            name.truncate(left.capturedStart());
    }
    return name.trimmed();
}

QString WithIssuerColon(const QString &text)
{
    // The label, then white space and no colon: 编制单位    甲乙有限公司.
    static const QRegularExpression spaced(
        QStringLiteral("^(\\s*(?:编制单位|企业名称|单位名称|纳税人名称)\\s*(?:[（(]\\s*(?:盖章|公章|签章)\\s*[)）])?)"
                       "\\s+(?=[^\\s:：])"),
        QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch match = spaced.match(text);
    if (!match.hasMatch())
        return text;
    return match.captured(1) + QStringLiteral("：") + text.mid(match.capturedEnd());
}

QString IssuerLabelSplit(const QString &label, const QString &next)
{
    // Split before its seal's remark or before its colon alone.
    static const QRegularExpression word(
        QStringLiteral("^(?:编制单位|企业名称|单位名称|纳税人名称)(?:[（(](?:盖章|公章|签章)[)）])?$"));
    static const QRegularExpression rest(QStringLiteral("^(?:[（(](?:盖章|公章|签章)[)）])?[:：]$"));
    const QString first = QString(label).remove(StatementWhiteSpace());
    const QString second = QString(next).remove(StatementWhiteSpace());
    if (!word.match(first).hasMatch() || !rest.match(second).hasMatch()
        || IssuerLabel().match(first + second).capturedLength() != first.size() + second.size())
        return QString();
    return first + second;
}

bool IsNameRemark(const QString &text)
{
    // Not the statement's scope, a seal's or an audit's note, a unit or a
    // period in brackets.
    static const QRegularExpression remark(QStringLiteral("^[（(]([^()（）:：]{1,12})[)）]$"));
    static const QRegularExpression notName(
        QStringLiteral("^(?:合并|母公司|本公司|续|盖章|公章|签章)$|审|单位|元|币"));
    const QRegularExpressionMatch match = remark.match(QString(text).remove(StatementWhiteSpace()));
    return match.hasMatch() && !match.captured(1).contains(notName) && !NamesOnlyAPeriod(match.captured(1));
}

bool IsScopeRemark(const QString &text)
{
    const QRegularExpressionMatch match = ScopeRemark().match(text.trimmed());
    return match.hasMatch() && match.capturedStart() == 0 && match.capturedLength() == text.trimmed().size();
}

bool NamesOnlyAPeriod(const QString &text)
{
    static const QRegularExpression period(
        QStringLiteral("^(?:截[至止]|本?年初至)?[0-9年月日季度第期至到一二两三四上下半前./~—–-]+$"));
    return period.match(Narrowed(text).remove(StatementWhiteSpace())).hasMatch();
}

bool NamesNoIssuer(const QString &words)
{
    static const QRegularExpression field(QStringLiteral("^[^:：]{1,8}[:：]"));
    return NamesOnlyAPeriod(words) || field.match(words).hasMatch();
}

bool StatementTableBegins(const QString &text)
{
    return text.startsWith(QStringLiteral("流动资产")) || text.contains(QStringLiteral("营业收入"))
           || text.contains(QStringLiteral("主营业务收入"));
}

QString UnitFromText(const QString &text)
{
    if (text.contains(QStringLiteral("万元")))
        return QStringLiteral("万元");
    if (text.contains(QStringLiteral("元")))
        return QStringLiteral("元");
    return QString();
}

bool ParseReportDate(const QString &text, QDate *date, bool *invalidSeen, bool *dayGiven)
{
    static const QRegularExpression chinese(
        QStringLiteral("((?:19|20)[0-9]{2})年第?([0-9]{1,2})(?:月|期)(?:([0-9]{1,2})日)?"));
    static const QRegularExpression separated(
        QStringLiteral("((?:19|20)[0-9]{2})[-/]([0-9]{1,2})(?:[-/]([0-9]{1,2}))?"));
    // Dotted dates only with their day: 2023.5 is as likely an amount.
    static const QRegularExpression dotted(
        QStringLiteral("(?<![0-9])((?:19|20)[0-9]{2})\\.([0-9]{1,2})\\.([0-9]{1,2})(?![0-9])"));
    // A dotted month with both its digits (2023.12, 2023.06) standing alone.
    static const QRegularExpression dottedMonth(
        QStringLiteral("(?<![0-9.])((?:19|20)[0-9]{2})\\.(0[1-9]|1[0-2])(?![0-9.])"));
    static const QRegularExpression serial(QStringLiteral("^[0-9]{5}$"));
    static const QRegularExpression compact(QStringLiteral("^(?:19|20)[0-9]{4}([0-9]{2})?$"));

    bool dayRead = false;
    bool &named = dayGiven ? *dayGiven : dayRead;
    named = false;
    const QString narrow = Narrowed(text);
    QRegularExpressionMatch match = chinese.match(narrow);
    if (!match.hasMatch())
        match = separated.match(narrow);
    if (!match.hasMatch())
        match = dotted.match(narrow);
    if (!match.hasMatch())
        match = dottedMonth.match(narrow);
    if (match.hasMatch()) {
        named = !match.captured(3).isEmpty();
        const int day = named ? match.captured(3).toInt() : 1;
        return BuildDate(match.captured(1).toInt(), match.captured(2).toInt(), day, date, invalidSeen);
    }
    QString digits;
    if (serial.match(narrow).hasMatch()) {
        // 1900 date system with its fictitious 29 February: day 0 is 1899-12-30.
        digits = QDate(1899, 12, 30).addDays(narrow.toLongLong()).toString(QStringLiteral("yyyyMMdd"));
    } else if (compact.match(narrow).hasMatch()) {
        digits = narrow.size() == 6 ? narrow + QStringLiteral("01") : narrow;
    } else {
        return false;
    }
    named = narrow.size() != 6;
    const QDate read = QDate::fromString(digits, QStringLiteral("yyyyMMdd"));
    if (!read.isValid()) {
        *invalidSeen = true;
        return false;
    }
    *date = read;
    return true;
}

bool ParseReportRange(const QString &text, QDate *start, QDate *end, bool *invalidSeen)
{
    // Months or days of Chinese dates; 期 stands for 月 in ledger periods.
    static const QRegularExpression chinese(QStringLiteral(
        "((?:19|20)[0-9]{2})年第?([0-9]{1,2})(?:[月期](?:([0-9]{1,2})日)?)?[-－—–~～至到]"
        "(?:((?:19|20)[0-9]{2})年)?第?([0-9]{1,2})[月期](?:([0-9]{1,2})日)?"));
    // Numeric dates: each year written out, so 2023/01-2023/12 is no day 20.
    static const QRegularExpression numeric(QStringLiteral(
        "(?<![0-9])((?:19|20)[0-9]{2})([-/.])([0-9]{1,2})(?:\\2([0-9]{1,2}))?[-—–~至到]"
        "((?:19|20)[0-9]{2})[-/.]([0-9]{1,2})(?:[-/.]([0-9]{1,2}))?(?![0-9])"));
    const QString narrow = Narrowed(text);
    if (ParseQuarterOrHalf(narrow, start, end))
        return true;
    int firstYear = 0;
    int firstMonth = 0;
    QString firstDay;
    int lastYear = 0;
    int lastMonth = 0;
    QString lastDay;
    QRegularExpressionMatch match = chinese.match(narrow);
    if (match.hasMatch()) {
        firstYear = match.captured(1).toInt();
        firstMonth = match.captured(2).toInt();
        firstDay = match.captured(3);
        lastYear = match.captured(4).isEmpty() ? firstYear : match.captured(4).toInt();
        lastMonth = match.captured(5).toInt();
        lastDay = match.captured(6);
    } else {
        match = numeric.match(narrow);
        if (!match.hasMatch())
            return false;
        firstYear = match.captured(1).toInt();
        firstMonth = match.captured(3).toInt();
        firstDay = match.captured(4);
        lastYear = match.captured(5).toInt();
        lastMonth = match.captured(6).toInt();
        lastDay = match.captured(7);
    }
    QDate first;
    QDate last;
    BuildDate(firstYear, firstMonth, firstDay.isEmpty() ? 1 : firstDay.toInt(), &first, invalidSeen);
    // A range of months ends on the last day of its last month.
    BuildDate(lastYear, lastMonth, LastDay(lastYear, lastMonth, lastDay), &last, invalidSeen);
    *start = first;
    *end = last;
    return true;
}

int AnnualHeadingYear(const QString &text)
{
    // 2023年 standing alone names the year as well (the small-enterprise form
    // heads its income statement so): at the text's end, or before a bracket
    // or the next header field; 2023年12月, 2023年第四季度 or a name such as
    // 2008年奥运纪念品有限公司 do not.
    static const QRegularExpression annual(
        QStringLiteral("((?:19|20)[0-9]{2})\\s*年(?:度|\\s*(?=$|[(\\[【]|金额单位|单位|币种|编制|报送|会小?企|小企会))"),
        QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch match = annual.match(Narrowed(text));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

DatedHeadings ReadDatedHeadings(const QVector<QDate> &dates, const QDate &periodEnd, QList<int> *current,
                                QList<int> *comparison, QList<int> *older)
{
    QList<int> others;
    QList<int> &rest = older ? *older : others;
    current->clear();
    comparison->clear();
    rest.clear();
    QDate latest;
    int dated = 0;
    for (const QDate &date : dates) {
        if (!date.isValid())
            continue;
        ++dated;
        if (!latest.isValid() || date > latest)
            latest = date;
    }
    if (dated < 2)
        return DatedHeadings::None;
    const QDate end = periodEnd.isValid() ? periodEnd : latest;
    // The year end before; where no column is, the same day a year before
    // (2024-09-30 beside 2023-09-30, as data sites export interim periods).
    const QDate yearEnd(end.year() - 1, 12, 31);
    const QDate before = dates.contains(yearEnd) ? yearEnd : end.addYears(-1);
    for (int column = 0; column < dates.size(); ++column) {
        if (dates.at(column) == end)
            current->append(column);
        else if (dates.at(column) == before)
            comparison->append(column);
        else if (dates.at(column).isValid() && dates.at(column) < before)
            rest.append(column);
    }
    if (current->isEmpty() || comparison->isEmpty()) {
        current->clear();
        comparison->clear();
        rest.clear();
        return DatedHeadings::Undecided;
    }
    return DatedHeadings::Read;
}
