#include "vavorari/import/text_box.h"

#include "vavorari/import/statement_amount_text.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

QString RemoveWhitespace(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (!c.isSpace())
            out.append(c);
    }
    return out;
}

namespace {

bool IsIdeographic(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 0x3001 && u <= 0x303F) || (u >= 0x3400 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF);
}

} // namespace

int OpenBrackets(const QString &text)
{
    return text.count(QChar(0xFF08)) + text.count(QLatin1Char('(')) - text.count(QChar(0xFF09))
           - text.count(QLatin1Char(')'));
}

QString JoinSpacedIdeographs(const QString &text)
{
    int spaced = 0;
    int adjacent = 0;
    for (int i = 1; i < text.size(); ++i) {
        if (!IsIdeographic(text.at(i)))
            continue;
        if (IsIdeographic(text.at(i - 1)))
            ++adjacent;
        else if (text.at(i - 1) == QLatin1Char(' ') && i >= 2 && IsIdeographic(text.at(i - 2)))
            ++spaced;
    }
    if (spaced <= adjacent)
        return text;
    QString joined;
    joined.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char(' ') && i > 0 && i + 1 < text.size() && IsIdeographic(text.at(i - 1))
            && IsIdeographic(text.at(i + 1)))
            continue;
        joined.append(text.at(i));
    }
    return joined;
}

bool LooksNumeric(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    for (const QChar c : trimmed) {
        const ushort u = c.unicode();
        if (u >= '0' && u <= '9')
            continue;
        if (u > 0x7F && c.category() == QChar::Number_DecimalDigit)
            continue;
        if (u == ',' || u == '(' || u == ')' || u == '+' || u == '-' || u == '.' || u == 0xFF0C || u == 0xFF0E || u == 0xFF08
            || u == 0xFF09 || u == 0xFF0D || u == 0x25B3 || u == 0x25B2)
            continue;
        return false;
    }
    return true;
}

bool IsMisreadAmount(const QString &text)
{
    static const QRegularExpression amount(
        QStringLiteral("^[(（+-]?[0-9A-Za-z]{1,3}(?:,[0-9A-Za-z]{3})+(?:\\.[0-9A-Za-z]{2})?[)）]?$"));
    // Or a figure in decimals, ungrouped or of more places, whose letters
    // are those a recogniser reads for digits (9O5.60, 1,32l.5600).
    static const QRegularExpression decimals(
        QStringLiteral("^[(（+-]?(?:[0-9]{1,3}(?:,[0-9]{3})+|[0-9]+)\\.[0-9]{1,4}[)）]?$"));
    const QString word = RemoveWhitespace(text);
    const int digits = int(std::count_if(word.begin(), word.end(), [](QChar c) { return c.isDigit(); }));
    if (digits == 0 || !std::any_of(word.begin(), word.end(), [](QChar c) { return c.isLetter(); }))
        return false;
    return amount.match(word).hasMatch() || (digits >= 2 && decimals.match(MisreadPieceDigits(word)).hasMatch());
}

QString MisreadPieceDigits(const QString &text)
{
    static const QString letters = QStringLiteral("OoDlI|ZSsbGBgq");
    static const QString digits = QStringLiteral("00011125566899");
    if (text.isEmpty() || text.size() > 24)
        return QString();
    QString read = text;
    bool letter = false;
    for (QChar &c : read) {
        const int at = letters.indexOf(c);
        if (at >= 0) {
            c = digits.at(at);
            letter = true;
        }
    }
    return letter && LooksNumeric(read) ? read : QString();
}

bool IsNilMark(const QString &text)
{
    const QString word = RemoveWhitespace(text);
    if (word.isEmpty())
        return false;
    for (const QChar c : word) {
        const ushort u = c.unicode();
        if (u != '-' && u != 0xFF0D && !(u >= 0x2012 && u <= 0x2015))
            return false;
    }
    return true;
}

bool ParseTextAmount(const QString &text, double *number)
{
    static const QRegularExpression shape(QStringLiteral("^[+-]?([0-9]+(\\.[0-9]+)?|\\.[0-9]+)$"));
    QString t = text.trimmed();
    if (t.isEmpty() || t == QLatin1String("-") || t == QString(QChar(0x2014)))
        return false;
    // A Chinese print's minus: the full-width one (－1,234.00) or U+2212,
    // △ before the amount or a minus after it (42,031.80-).
    t.replace(QChar(0xFF0D), QLatin1Char('-')).replace(QChar(0x2212), QLatin1Char('-'));
    if (TakeWrittenMinus(&t)) {
        if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+')) || t.startsWith(QLatin1Char('('))
            || t.startsWith(QChar(0xFF08)))
            return false;
        t.prepend(QLatin1Char('-'));
    }
    bool negative = false;
    if ((t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')')))
        || (t.startsWith(QChar(0xFF08)) && t.endsWith(QChar(0xFF09)))) {
        t = t.mid(1, t.size() - 2).trimmed();
        negative = true;
    }
    t.remove(QLatin1Char(',')).remove(QChar(0xFF0C)).remove(QLatin1Char(' '));
    if (!shape.match(t).hasMatch())
        return false;
    bool ok = false;
    *number = t.toDouble(&ok);
    if (!ok || !std::isfinite(*number))
        return false;
    if (negative)
        *number = -std::fabs(*number);
    return true;
}

bool IsLabelHeader(const QString &text)
{
    // 报表项目 heads a data site's export.
    return text == QStringLiteral("资产") || text == QStringLiteral("项目") || text == QStringLiteral("科目")
           || text == QStringLiteral("报表项目") || IsClaimsHeader(text);
}

bool IsReportDatesLabel(const QString &words)
{
    static const QRegularExpression label(QStringLiteral("^(?:报告日期|报表日期|报告期|截止日期|年份|年度)$"));
    return label.match(words).hasMatch();
}

bool HoldsDatesCorner(const QString &words)
{
    static const QRegularExpression corner(QStringLiteral("[\\\\/／](?:时间|日期|年度|期间|报告期)"));
    return corner.match(words).hasMatch();
}

bool IsClaimsHeader(const QString &text)
{
    // A company limited by shares heads them 负债和股东权益.
    static const QRegularExpression claims(
        QStringLiteral("^负债[和及与](?:所有者|股东)(?:[(（]或?(?:所有者|股东)[)）])?权益"));
    return claims.match(text).hasMatch();
}

bool IsPeriodHeader(const QString &text)
{
    // 本月数 / 本年累计数 / 上年同期累计数 and 期末数 / 年初数 head the older
    // forms; a heading may carry its period or unit in brackets after it.
    // 本期期末 / 上年年末 head balances on their own, as the 2019 forms'
    // exports print them.
    static const QRegularExpression shape(QStringLiteral(
        "^(?:(期末|期初|年初|年末|本月|本年|本期|上期|上年|当期|年终|月末|季末|当月|本季|当季|全年|去年)"
        ".*(余额|金额|累计|发生额|数|同期)|(?:本期|上期|本年|上年)(?:期末|年末|期初|年初))(?:[(（][^()（）]*[)）])?$"));
    return shape.match(text).hasMatch();
}

bool IsStatementTitle(const QString &text)
{
    return text == QStringLiteral("资产负债表") || text == QStringLiteral("利润表") || text == QStringLiteral("损益表")
           || text == QStringLiteral("现金流量表");
}

bool IsNotesHeading(const QString &words)
{
    static const QRegularExpression reference(
        QStringLiteral("^(?:附注|注释|注)(?:号|编号|索引)?[一二三四五六七八九十0-9、.()（）-]*$"));
    static const QRegularExpression sentence(QStringLiteral("[，。；,;]"));
    // A heading's remark after it (（续）, (一)).
    static const QRegularExpression remark(QStringLiteral("[（(][^()（）]{0,6}[)）]$"));
    constexpr int kLongestHeading = 40;
    if (words.size() > kLongestHeading || words.contains(QStringLiteral("见")) || sentence.match(words).hasMatch()
        || reference.match(words).hasMatch())
        return false;
    // The notes are what it heads (财务报表附注, 五、财务报表项目注释), not a
    // part of its name (财务报表及附注, 资产负债表（附注见后）) nor a sentence
    // that names them (后附财务报表附注为本财务报表的组成部分).
    // A heading row's words run together (项目附注) head no notes either:
    // the notes heading names the statements they are of.
    const QString heading = QString(words).remove(remark);
    if (!heading.endsWith(QStringLiteral("附注")) && !heading.endsWith(QStringLiteral("注释")))
        return false;
    const QString of = heading.left(heading.size() - 2);
    return (of.isEmpty() || of.contains(QStringLiteral("报表"))) && !QStringLiteral("及和与并").contains(of.right(1));
}

bool HoldsStatementLines(const QString &pageText)
{
    const QString text = RemoveWhitespace(pageText);
    for (const char *line : {"流动资产", "资产总计", "流动负债", "负债合计", "负债和所有者权益", "负债及所有者权益",
                             "负债和股东权益", "负债及股东权益", "营业收入", "利润总额", "净利润"}) {
        if (text.contains(QString::fromUtf8(line)))
            return true;
    }
    return false;
}

QList<int> StackedStatementStarts(const QList<int> &titleRows, const QList<int> &headingRows,
                                  const QList<int> &lineRows)
{
    // The form number and the company, period and unit lines lie between
    // a title and its heading row.
    constexpr int kTitleToHeadingRows = 6;
    QList<int> starts{0};
    int heading = 0;  // the first heading row of the part above
    for (const int title : titleRows) {
        while (heading < headingRows.size() && headingRows.at(heading) < starts.last())
            ++heading;
        const bool headed = heading < headingRows.size() && headingRows.at(heading) < title;
        const bool lines = std::any_of(lineRows.begin(), lineRows.end(),
                                       [&](int row) { return row >= starts.last() && row < title; });
        if (!headed && !lines)
            continue;
        const auto below = std::upper_bound(headingRows.begin(), headingRows.end(), title);
        if (below != headingRows.end() && *below - title <= kTitleToHeadingRows)
            starts.append(title);
    }
    return starts;
}

bool IsReferenceHeader(const QString &text)
{
    static const QStringList headings = {QStringLiteral("附注"),     QStringLiteral("附注号"),   QStringLiteral("注释"),
                                         QStringLiteral("注"),
                                         QStringLiteral("科目编码"), QStringLiteral("科目代码"), QStringLiteral("编码"),
                                         QStringLiteral("代码")};
    return headings.contains(text);
}

namespace {

// The last day of a span of months heading a column (2024年1-12月, 2024年1月-
// 12月, 2024年1～6月, 2024.1-9, 2024年1-12月累计, 本年累计(2024年1-12月),
// 本期(2024年1-12月), 2024年1-12月(本年累计)), its first month in *first;
// null where the months run past the year or backwards (1-13月, 12-1月): no
// period is named so.
QDate MonthSpanHeadingDay(const QString &words, int *first = nullptr)
{
    static const QRegularExpression wrapped(
        QStringLiteral("^(?:(?:本年|上年)?累计(?:金额|数)?|本期|上期)[(]([^()]+)[)]$"));
    static const QRegularExpression span(QStringLiteral(
        "^((?:19|20)[0-9]{2})(?:年([0-9]{1,2})月?[-—–~至到]([0-9]{1,2})月|[.]([0-9]{1,2})[-—–~]([0-9]{1,2}))"
        "(?:累计(?:金额|数)?|[(](?:本年|上年)?累计(?:金额|数)?[)])?(?:[(][^()]*元[^()]*[)])?$"));
    const QRegularExpressionMatch inner = wrapped.match(words);
    const QRegularExpressionMatch match = span.match(inner.hasMatch() ? inner.captured(1) : words);
    if (!match.hasMatch())
        return QDate();
    const bool chinese = match.capturedLength(2) > 0;
    const int from = match.captured(chinese ? 2 : 4).toInt();
    const int to = match.captured(chinese ? 3 : 5).toInt();
    if (from < 1 || from > to || to > 12)
        return QDate();
    if (first)
        *first = from;
    const QDate month(match.captured(1).toInt(), to, 1);
    return QDate(month.year(), to, month.daysInMonth());
}

} // namespace

QString MonthSpanHeadingWords(const QString &text)
{
    int first = 0;
    const QDate end = MonthSpanHeadingDay(RemoveWhitespace(text.normalized(QString::NormalizationForm_KC)), &first);
    return end.isValid() ? QStringLiteral("%1年%2-%3月").arg(end.year()).arg(first).arg(end.month()) : QString();
}

int YearAloneHeading(const QString &text)
{
    // 2024A is a broker's reported (actual) year, set apart from its
    // forecasts (2025E); FY2024 a fiscal year, which a Chinese company's
    // calendar year is. Hong Kong listings write it FY24 or FY2024A: two
    // digits after FY are this century's, as no export of a statement
    // heads a year of the last one so.
    static const QRegularExpression year(QStringLiteral(
        "^(?:((?:19|20)[0-9]{2})(?:年度?|A)?|FY((?:19|20)[0-9]{2}|[0-9]{2})A?)(?:[(][^()]*元[^()]*[)])?$"));
    const QString words =
        text.normalized(QString::NormalizationForm_KC).remove(QRegularExpression(QStringLiteral("\\s")));
    const QRegularExpressionMatch match = year.match(words);
    if (!match.hasMatch()) {
        // The twelve months of a year (2024年1-12月) are that year.
        int first = 0;
        const QDate end = MonthSpanHeadingDay(words, &first);
        return first == 1 && end.month() == 12 ? end.year() : 0;
    }
    if (match.capturedLength(1) > 0)
        return match.captured(1).toInt();
    const int fiscal = match.captured(2).toInt();
    return match.capturedLength(2) == 2 ? 2000 + fiscal : fiscal;
}

QDate ReportHeadingDay(const QString &text)
{
    static const QRegularExpression report(
        QStringLiteral("^((?:19|20)[0-9]{2})年?(年报|中报|半年报|一季报|三季报)(?:[(][^()]*元[^()]*[)])?$"));
    const QRegularExpressionMatch match = report.match(RemoveWhitespace(text.normalized(QString::NormalizationForm_KC)));
    if (!match.hasMatch())
        return QDate();
    const int year = match.captured(1).toInt();
    const QString kind = match.captured(2);
    if (kind == QStringLiteral("一季报"))
        return QDate(year, 3, 31);
    if (kind == QStringLiteral("三季报"))
        return QDate(year, 9, 30);
    return kind.endsWith(QStringLiteral("中报")) || kind == QStringLiteral("半年报") ? QDate(year, 6, 30)
                                                                                  : QDate(year, 12, 31);
}

namespace {

// The day a terminal's quarter or half heading its column ends (2024Q3,
// 2024 Q3, 2024H1, 2024年前三季度, 2024年第一季度, 2024年上半年). A title's
// period reads them as the months they span (ReportPeriodCollector); a
// column's heading is dated by their last day.
QDate QuarterHeadingDay(const QString &words)
{
    static const QRegularExpression quarter(QStringLiteral(
        "^((?:19|20)[0-9]{2})年?(?:[Qq]([1-4])|H([12])|前三季度|第?([一二三四])季度|([上下])半年)"
        "(?:[(][^()]*元[^()]*[)])?$"));
    const QRegularExpressionMatch match = quarter.match(words);
    if (!match.hasMatch())
        return QDate();
    int last = 3;  // 前三季度
    if (match.capturedLength(2) > 0)
        last = match.captured(2).toInt();
    else if (match.capturedLength(3) > 0)
        last = match.captured(3).toInt() * 2;
    else if (match.capturedLength(4) > 0)
        last = QStringLiteral("一二三四").indexOf(match.captured(4)) + 1;
    else if (match.capturedLength(5) > 0)
        last = match.captured(5) == QStringLiteral("上") ? 2 : 4;
    const QDate month(match.captured(1).toInt(), last * 3, 1);
    return QDate(month.year(), month.month(), month.daysInMonth());
}

} // namespace

bool HasHan(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Han; });
}

QDate DateOnlyHeading(const QString &text, bool *monthAlone)
{
    if (monthAlone)
        *monthAlone = false;
    // A year and month (2024-12, 2024/12, 2024年12月) dates the month's end.
    // 2024.12 is none: an amount of two decimals reads so.
    // A site writes the report after the day: 2024-12-31(年报).
    static const QRegularExpression dated(QStringLiteral(
        "^((?:19|20)[0-9]{2})(?:年([0-9]{1,2})月([0-9]{1,2})日|([-/.])([0-9]{1,2})\\4([0-9]{1,2})|(年度|年末)"
        "|[-/]([0-9]{1,2})|年([0-9]{1,2})月)"
        "(?:[(](?:年报|中报|半年报|一季报|三季报)[)])?(?:[(][^()]*元[^()]*[)])?$"));
    // A Western order (12/31/2024, 31/12/2024) dates its column only where
    // the day tells itself from the month: 06/05/2024 is no day known.
    static const QRegularExpression western(
        QStringLiteral("^([0-9]{1,2})([-/.])([0-9]{1,2})\\2((?:19|20)[0-9]{2})(?:[(][^()]*元[^()]*[)])?$"));
    const QDate reported = ReportHeadingDay(text);
    if (reported.isValid())
        return reported;
    const QString words = RemoveWhitespace(text.normalized(QString::NormalizationForm_KC));
    const QDate quarter = QuarterHeadingDay(words);
    if (quarter.isValid())
        return quarter;
    // A span names its months and no day: its last month's end dates it.
    const QDate span = MonthSpanHeadingDay(words);
    if (span.isValid()) {
        if (monthAlone)
            *monthAlone = true;
        return span;
    }
    const QRegularExpressionMatch order = western.match(words);
    if (order.hasMatch()) {
        const int first = order.captured(1).toInt();
        const int second = order.captured(3).toInt();
        if (first != second && first <= 12 && second <= 12)
            return QDate();
        return first <= 12 ? QDate(order.captured(4).toInt(), first, second)
                           : QDate(order.captured(4).toInt(), second, first);
    }
    const QRegularExpressionMatch match = dated.match(words);
    if (!match.hasMatch())
        return QDate();
    const int year = match.captured(1).toInt();
    if (!match.captured(7).isEmpty())
        return QDate(year, 12, 31);
    if (match.capturedLength(8) > 0 || match.capturedLength(9) > 0) {
        const QDate month(year, match.captured(match.capturedLength(8) > 0 ? 8 : 9).toInt(), 1);
        if (monthAlone)
            *monthAlone = month.isValid();
        return month.isValid() ? QDate(year, month.month(), month.daysInMonth()) : QDate();
    }
    const bool chinese = !match.captured(2).isEmpty();
    return QDate(year, match.captured(chinese ? 2 : 5).toInt(), match.captured(chinese ? 3 : 6).toInt());
}

bool SameTextBox(const TextBox &a, const TextBox &b)
{
    return a.left == b.left && a.bottom == b.bottom && a.text == b.text;
}

bool HoldsTextBox(const QList<TextBox> &boxes, const TextBox &box)
{
    return std::any_of(boxes.begin(), boxes.end(), [&box](const TextBox &other) { return SameTextBox(other, box); });
}

bool IsLabelBox(const TextBox &box)
{
    return IsLabelHeader(RemoveWhitespace(box.text));
}

void UniteTextBox(TextBox &box, const TextBox &other)
{
    box.left = std::min(box.left, other.left);
    box.bottom = std::min(box.bottom, other.bottom);
    box.right = std::max(box.right, other.right);
    box.top = std::max(box.top, other.top);
    box.cut = box.cut || other.cut;
}

double ColumnAnchor(const TextBox &box)
{
    double number = 0.0;
    return ParseTextAmount(box.text, &number) ? box.CentreX() : box.right;
}

QString PdfSheetName(const QString &pageText, int pageNumber)
{
    // A scan's text layer spaces the glyphs of a title (资 产 负 债 表).
    const QString text = RemoveWhitespace(pageText);
    if (text.contains(QStringLiteral("资产负债表")))
        return QStringLiteral("资产负债表-PDF-%1").arg(pageNumber);
    if (text.contains(QStringLiteral("利润表")) || text.contains(QStringLiteral("损益表")))
        return QStringLiteral("利润表-PDF-%1").arg(pageNumber);
    if (text.contains(QStringLiteral("现金流量表")))
        return QStringLiteral("现金流量表-PDF-%1").arg(pageNumber);
    return QStringLiteral("PDF第%1页").arg(pageNumber);
}

int PdfSheetPage(const QString &name)
{
    static const QRegularExpression page(QStringLiteral("(?:-PDF-([0-9]+)|^PDF第([0-9]+)页)$"));
    const QRegularExpressionMatch match = page.match(name);
    if (!match.hasMatch())
        return 0;
    return (match.capturedLength(1) > 0 ? match.captured(1) : match.captured(2)).toInt();
}

bool IsPdfSheetName(const QString &name)
{
    return PdfSheetPage(name) > 0;
}

bool RowOrder(const TextBox &a, const TextBox &b)
{
    if (std::fabs(a.CentreY() - b.CentreY()) > 1)
        return a.CentreY() > b.CentreY();
    return a.left < b.left;
}

bool ReadingOrder(const TextBox &a, const TextBox &b, bool labelColumn)
{
    if (labelColumn && std::fabs(a.CentreY() - b.CentreY()) > 0.45 * std::max(a.Height(), b.Height()))
        return a.CentreY() > b.CentreY();
    return a.left < b.left;
}
