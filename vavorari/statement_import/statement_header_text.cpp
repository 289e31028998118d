#include "vavorari/statement_import/statement_header_text.h"

#include "common/number_format.h"

#include <QRegularExpression>

// Unicode spaces too: statements exported from accounting software indent
// and space their lines with U+3000, which a plain PCRE "\\s" leaves alone.
const QRegularExpression &StatementWhiteSpace()
{
    static const QRegularExpression pattern(QStringLiteral("\\s"), QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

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

} // namespace

QString StatementCellText(const WorkbookSheet &sheet, int row, int column)
{
    if (sheet.CellType(row, column) == WorkbookCell::Number) {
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
    // Exporters write the period right after the company in the same cell:
    // 2023年12月31日, 2023年度, 2023年1-12月 and 2023-12 all end the name.
    static const QRegularExpression tail(
        QStringLiteral("(?:19|20)[0-9]{2}(?:年|[-/][0-9]{1,2})|(?:金额)?单位[:：]"));
    QString name = text;
    const int company = name.indexOf(QStringLiteral("公司"));
    const int colonAt = name.indexOf(colon);
    if (colonAt >= 0 && company >= 0 && colonAt < company)
        name = name.mid(colonAt + 1);
    const int companyNow = name.indexOf(QStringLiteral("公司"));
    const int from = companyNow >= 0 ? companyNow + 2 : 1;
    const QRegularExpressionMatch match = tail.match(name, from);
    if (match.hasMatch())
        name.truncate(match.capturedStart());
    // The label of the period cut off above stays behind the company
    // (截止日期：, 截至, 会计期间：) and is no part of its name.
    static const QRegularExpression periodLabel(QStringLiteral(
        "\\s*(?:(?:截止|截至)(?:日期)?|(?:会计|编制|报表|报告)?(?:日期|期间))\\s*[:：]?\\s*$"));
    if (companyNow >= 0) {
        const QRegularExpressionMatch label = periodLabel.match(name, from);
        if (label.hasMatch())
            name.truncate(label.capturedStart());
    }
    return name.trimmed();
}

QString UnitFromText(const QString &text)
{
    if (text.contains(QStringLiteral("万元")))
        return QStringLiteral("万元");
    if (text.contains(QStringLiteral("元")))
        return QStringLiteral("元");
    return QString();
}

bool ParseReportDate(const QString &text, QDate *date, bool *invalidSeen)
{
    static const QRegularExpression chinese(
        QStringLiteral("((?:19|20)[0-9]{2})年([0-9]{1,2})(?:月|期)(?:([0-9]{1,2})日)?"));
    static const QRegularExpression separated(
        QStringLiteral("((?:19|20)[0-9]{2})[-/]([0-9]{1,2})(?:[-/]([0-9]{1,2}))?"));
    static const QRegularExpression serial(QStringLiteral("^[0-9]{5}$"));
    static const QRegularExpression compact(QStringLiteral("^(?:19|20)[0-9]{4}([0-9]{2})?$"));

    QRegularExpressionMatch match = chinese.match(text);
    if (!match.hasMatch())
        match = separated.match(text);
    if (match.hasMatch()) {
        const int day = match.captured(3).isEmpty() ? 1 : match.captured(3).toInt();
        return BuildDate(match.captured(1).toInt(), match.captured(2).toInt(), day, date, invalidSeen);
    }
    QString digits;
    if (serial.match(text).hasMatch()) {
        // 1900 date system with its fictitious 29 February: day 0 is 1899-12-30.
        digits = QDate(1899, 12, 30).addDays(text.toLongLong()).toString(QStringLiteral("yyyyMMdd"));
    } else if (compact.match(text).hasMatch()) {
        digits = text.size() == 6 ? text + QStringLiteral("01") : text;
    } else {
        return false;
    }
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
    static const QRegularExpression range(QStringLiteral(
        "((?:19|20)[0-9]{2})年([0-9]{1,2})(?:月(?:([0-9]{1,2})日)?)?[-－—–~～至到]"
        "(?:((?:19|20)[0-9]{2})年)?([0-9]{1,2})月(?:([0-9]{1,2})日)?"));
    const QRegularExpressionMatch match = range.match(text);
    if (!match.hasMatch())
        return false;
    const int firstYear = match.captured(1).toInt();
    const int lastYear = match.captured(4).isEmpty() ? firstYear : match.captured(4).toInt();
    const int lastMonth = match.captured(5).toInt();
    const int firstDay = match.captured(3).isEmpty() ? 1 : match.captured(3).toInt();
    // A range of months ends on the last day of its last month.
    const int lastDay = !match.captured(6).isEmpty() ? match.captured(6).toInt()
                        : lastMonth >= 1 && lastMonth <= 12 ? QDate(lastYear, lastMonth, 1).daysInMonth()
                                                           : 1;
    QDate first;
    QDate last;
    BuildDate(firstYear, match.captured(2).toInt(), firstDay, &first, invalidSeen);
    BuildDate(lastYear, lastMonth, lastDay, &last, invalidSeen);
    *start = first;
    *end = last;
    return true;
}

int AnnualHeadingYear(const QString &text)
{
    static const QRegularExpression annual(QStringLiteral("((?:19|20)[0-9]{2})\\s*年度"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch match = annual.match(text);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}
