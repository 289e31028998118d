/*
 * Finds the unit a statement's amounts are given in and brings the amounts to 元 or 万元.
 * StatementUnitOfText reads one text; StatementUnitCollector gathers the answers for a sheet, and
 * Decide turns them into the kept unit and the factor that ScaleStatementAmounts applies. Add
 * depends on call order, since a label may leave its unit to the next text, and AddSheetName
 * yields to units named before it. TakePrintUnit works on a set whose two statements are already
 * read, lending one's unit to the other.
 */
#include "vavorari/statement_import/statement_unit.h"

#include "vavorari/statement_import/statement_header_text.h"

#include <QHash>
#include <QRegularExpression>

#include <cmath>

namespace {

// Longer units first: 百万元 is not 万元, 千万元 not 千元.
const char kUnits[] = "千万元|百万元|亿元|万元|千元|百元|元";
const char kAnyUnit[] = "美元|港元|港币|欧元|日元|英镑|千万元|百万元|亿元|万元|千元|百元|元";
const char kYuan[] = "(?:人民币|RMB|CNY)?";

// Puts kYuan in for %1 and the unit list for %2. kYuan is a non-capturing group, so captured(1) is
// the bare unit: 人民币万元 gives 万元.
QRegularExpression UnitPattern(const char *shape, const char *units)
{
    return QRegularExpression(QString::fromUtf8(shape).arg(QString::fromUtf8(kYuan), QString::fromUtf8(units)),
                              QRegularExpression::CaseInsensitiveOption);
}

// The amount to the cent of a yuan, kept in units of keptYuan.
double Scaled(double amount, double factor, double keptYuan)
{
    // Rounds in whole cents of a yuan, not in the kept unit, so 万元 amounts keep their small
    // digits: 0.1234567 亿元 with factor 10000 and keptYuan 10000 is 1234567000 cents, then 1234.567
    // 万元. keptYuan must not be 0, as it divides.
    const double cents = std::round(amount * factor * keptYuan * 100.0);
    const double scaled = cents / 100.0 / keptYuan;
    return scaled == 0.0 ? 0.0 : scaled;  // no -0
}

} // namespace

QString StatementUnitOfText(const QString &text, bool *named)
{
    // 编制单位, 填报单位 and the like name the company, not a unit.
    static const QRegularExpression labelled =
        UnitPattern("(?<!编制|填报|报送|纳税|申报|使用)单位(?!名称)(?:为|是)?:?%1(%2)", kAnyUnit);
    static const QRegularExpression bracketed = UnitPattern("\\((?:(?:金额)?单位:?)?%1(%2)\\)", kAnyUnit);
    static const QRegularExpression headingEnd =
        UnitPattern("(?:余额|金额|数|发生额|累计|合计|期末|期初|年初|年末)%1(%2)$", kUnits);
    static const QRegularExpression alone = UnitPattern("^%1(%2)$", kAnyUnit);
    static const QRegularExpression larger(QStringLiteral("千万元|百万元|亿元|万元|千元|百元"));
    // A line's own unit (稀释每股收益（元/股）) is none of the statement's.
    static const QRegularExpression perShare(QStringLiteral("[(]?元/?每?股[)]?"));
    *named = false;
    // NFKC turns full-width brackets and colons into ASCII ones, so the patterns need only ( ) and
    // :. White space goes too, which lets 单 位 ： 千 元 match as 单位:千元.
    const QString t = text.normalized(QString::NormalizationForm_KC).remove(StatementWhiteSpace()).remove(perShare);
    // The first form that matches decides, and what it finds counts as named even if the text
    // holds other unit words.
    for (const QRegularExpression *form : {&labelled, &bracketed, &headingEnd, &alone}) {
        const QRegularExpressionMatch match = form->match(t);
        if (match.hasMatch()) {
            *named = true;
            // One spelling for the Hong Kong dollar, or a sheet using both would count as naming
            // two units.
            return match.captured(1) == QStringLiteral("港币") ? QStringLiteral("港元") : match.captured(1);
        }
    }
    // A company's name (编制单位：万元堂有限公司) hints at no unit.
    static const QRegularExpression company(QStringLiteral("(?:编制|填报|报送|纳税|申报|使用)单位(?:名称)?:[^:()]*"));
    const QString rest = QString(t).remove(company);
    // The larger units are tried first because each of them ends in 元, which the plain test below
    // would find in 万元 as well.
    const QRegularExpressionMatch hint = larger.match(rest);
    if (hint.hasMatch())
        return hint.captured(0);
    return rest.contains(QStringLiteral("元")) ? QStringLiteral("元") : QString();
}

namespace {

// Foreign currencies have no entry here on purpose of the lookup: they come out as 0, by which
// Decide and StatementUnitInFile tell them from yuan units.
const QHash<QString, double> &UnitYuan()
{
    static const QHash<QString, double> yuan = {
        {QStringLiteral("元"), 1.0},          {QStringLiteral("百元"), 100.0},
        {QStringLiteral("千元"), 1000.0},     {QStringLiteral("万元"), 10000.0},
        {QStringLiteral("百万元"), 1.0e6},    {QStringLiteral("千万元"), 1.0e7},
        {QStringLiteral("亿元"), 1.0e8},
    };
    return yuan;
}

} // namespace

double YuanPerStatementUnit(const QString &unit)
{
    return UnitYuan().value(unit, 0.0);
}

bool IsYuanPerStatementUnit(double yuan)
{
    // Compares exactly, which works because the sizes are whole numbers a double holds without
    // error. 0 is no size in the table, so the result for an unknown unit is refused.
    const QList<double> sizes = UnitYuan().values();
    return sizes.contains(yuan);
}

namespace {

// A text ending in a unit's label whose unit the next text holds.
bool EndsInUnitLabel(const QString &text)
{
    // Looks for the colon at the very end, so 单位： qualifies and 单位：千元 doesn't. The lookbehind
    // keeps 编制单位： from making the company's name in the next cell look like a unit.
    static const QRegularExpression label(
        QStringLiteral("(?<!编制|填报|报送|纳税|申报|使用)(?:金额)?单位(?:为|是)?:$"));
    return label.match(text.normalized(QString::NormalizationForm_KC).remove(StatementWhiteSpace())).hasMatch();
}

} // namespace

void StatementUnitCollector::Add(const QString &text)
{
    // Blank texts return before m_labelOpen is touched, so empty cells between 单位： and 万元 don't
    // break the pair.
    if (text.trimmed().isEmpty())
        return;
    bool named = false;
    QString unit;
    // Reads the text as if the label stood in front of it: 万元 币种：人民币 alone only hints at 万元, but
    // 单位：万元 币种：人民币 names it.
    if (m_labelOpen)
        unit = StatementUnitOfText(QStringLiteral("单位：") + text, &named);
    // Without an open label, or where the joined text names nothing, the text is read by itself.
    if (!named)
        unit = StatementUnitOfText(text, &named);
    // Set anew from each text that isn't blank, so a label reaches no further than the next one.
    m_labelOpen = EndsInUnitLabel(text);
    if (unit.isEmpty())
        return;
    // A later hint replaces an earlier one, while named units are kept once each in order of
    // appearance. That makes more than one entry in m_named mean a real conflict, which Mixed
    // relies on.
    if (!named)
        m_hint = unit;
    else if (!m_named.contains(unit))
        m_named.append(unit);
}

void StatementUnitCollector::AddSheetName(const QString &name)
{
    bool named = false;
    const QString unit = StatementUnitOfText(name, &named);
    // A unit the name merely hints at is dropped. Where the sheet's texts should win, this has to
    // be called after they are added.
    if (m_named.isEmpty() && named && !unit.isEmpty())
        m_named.append(unit);
}

bool StatementUnitCollector::Decide(const QString &statement, QString *unit, double *factor,
                                    QString *errorText) const
{
    // Tested first because Unit() would quietly give the first of several named units. On either
    // failure *unit and *factor are left unwritten.
    if (Mixed()) {
        *errorText = QStringLiteral("%1的金额单位不一致（%2），无法确定金额，请使用金额单位一致的报表。")
                         .arg(statement, NamedList());
        return false;
    }
    const QString named = Unit().isEmpty() ? QStringLiteral("元") : Unit();
    const double yuan = YuanPerStatementUnit(named);
    if (yuan == 0.0) {
        *errorText = QStringLiteral("%1的金额单位是%2，只能分析以人民币计的报表，请使用人民币报表。").arg(statement, named);
        return false;
    }
    // Units from 万元 up are kept in 万元, smaller ones in 元. So 百万元 gives 1000000 / 10000 = 100 and
    // 千元 gives 1000 / 1 = 1000. TakePrintUnit applies the same threshold, and the two must stay
    // alike.
    const double kept = yuan >= 10000.0 ? 10000.0 : 1.0;
    *unit = kept == 1.0 ? QStringLiteral("元") : QStringLiteral("万元");
    *factor = yuan / kept;
    return true;
}

bool WorkbookStatesUnit(const SpreadsheetWorkbook &workbook)
{
    for (int index = 0; index < workbook.SheetCount(); ++index) {
        const WorkbookSheet &sheet = *workbook.SheetAt(index);
        // A fresh collector for each sheet, so a label left open at the end of one sheet can't
        // join a text of the next.
        StatementUnitCollector units;
        // Adding the name before the texts is harmless here: only whether a unit is stated counts,
        // not which one.
        units.AddSheetName(sheet.Name());
        for (const auto &position : sheet.CellPositions()) {
            const QString text = sheet.CellText(position.first, position.second);
            units.Add(text);
            // An amount writing its unit (1200.50万) states it.
            double amount = 0.0;
            QString written;
            if (ReadStatementAmount(text, &amount, &written) == StatementAmount::Number && !written.isEmpty())
                return true;
        }
        if (units.Stated())
            return true;
    }
    return false;
}

QString StatementUnitNotStatedNote(const QString &statement)
{
    return QStringLiteral("%1未注明金额单位，已按元读取").arg(statement);
}

bool StatementUnitCollector::TakeCellUnits(const QString &statement, const QList<StatementCellUnit> &cells,
                                           QString *errorText)
{
    if (!m_named.isEmpty() || cells.isEmpty())
        return true;
    const StatementCellUnit &first = cells.first();
    // One amount without a unit ends the matter with true and leaves m_written empty, even where
    // other amounts differ among themselves. This pass must therefore finish before units are
    // compared.
    for (const StatementCellUnit &cell : cells) {
        if (cell.unit.isEmpty())
            return true;
    }
    for (const StatementCellUnit &cell : cells) {
        if (cell.unit == first.unit)
            continue;
        const auto place = [](const StatementCellUnit &at) {
            return QStringLiteral("“%1”一行的%2“%3”").arg(at.line, at.column, at.text);
        };
        *errorText = QStringLiteral("%1的各金额后写有不同的单位（%2、%3），无法确定金额，请使用金额单位一致的报表。")
                         .arg(statement, place(first), place(cell));
        return false;
    }
    // Ranks above a hint and below a named unit in Unit(), so a 元 hinted at in some text gives way
    // to 万元 written after every amount.
    m_written = first.unit;
    return true;
}

bool StatementCellUnitsAgree(const QString &statement, const QList<StatementCellUnit> &cells,
                             const StatementUnitCollector &units, QString *errorText)
{
    // Falls back to 元 just as Decide does. In a sheet that gives no unit, an amount written with
    // 万元 is thus refused rather than read as yuan.
    const QString shown = units.Unit().isEmpty() ? QStringLiteral("元") : units.Unit();
    for (const StatementCellUnit &cell : cells) {
        if (cell.unit.isEmpty() || cell.unit == shown)
            continue;
        *errorText = QStringLiteral("%1“%2”一行的%3“%4”与报表的金额单位“%5”不一致，无法确定金额，请核对后重新导入。")
                         .arg(statement, cell.line, cell.column, cell.text, shown);
        return false;
    }
    return true;
}

// Goes down through the children with the same factor, so a whole tree is scaled by one call on
// its top list. Calling it again would scale the amounts again.
void ScaleStatementAmounts(QList<StatementItem> &items, double factor, const QString &unit)
{
    const double kept = YuanPerStatementUnit(unit);
    for (StatementItem &item : items) {
        item.opening = Scaled(item.opening, factor, kept);
        item.closing = Scaled(item.closing, factor, kept);
        ScaleStatementAmounts(item.children, factor, unit);
    }
}

void ScaleStatementAmounts(StatementFigures &figures, double factor, const QString &unit)
{
    const double kept = YuanPerStatementUnit(unit);
    for (IncomeLineAmounts &line : figures.lines) {
        line.current = Scaled(line.current, factor, kept);
        line.comparison = Scaled(line.comparison, factor, kept);
    }
}

QString StatementUnitInFile(const QString &own, const QString &other)
{
    // An own unit stands even if it is a foreign currency; a foreign one of the other statement is
    // not passed on.
    if (!own.isEmpty() || YuanPerStatementUnit(other) == 0.0)
        return own;
    return other;
}

void TakePrintUnit(FinancialStatementSet &set)
{
    // Only an empty unit can change, and only where the other is given, so at most one of the two
    // differs from what was stated. Once both are stated, a second call returns without scaling.
    const QString balance = StatementUnitInFile(set.statedUnit, set.figures.statedUnit);
    const QString income = StatementUnitInFile(set.figures.statedUnit, set.statedUnit);
    if (balance == set.statedUnit && income == set.figures.statedUnit)
        return;
    const QString named = balance != set.statedUnit ? balance : income;
    const double yuan = YuanPerStatementUnit(named);
    const double kept = yuan >= 10000.0 ? 10000.0 : 1.0;
    const QString unit = kept == 1.0 ? QStringLiteral("元") : QStringLiteral("万元");
    // An empty balance unit means the balance sheet is the one borrowing. With 千元 from the income
    // statement, its items are multiplied by 1000 and labelled 元.
    if (set.statedUnit.isEmpty()) {
        set.unit = unit;
        set.statedUnit = named;
        // For 元 and 万元 the amounts already stand in the kept unit, so only the labels change.
        if (yuan != kept)
            ScaleStatementAmounts(set.items, yuan / kept, unit);
    } else {
        set.figures.unit = unit;
        set.figures.statedUnit = named;
        if (yuan != kept)
            ScaleStatementAmounts(set.figures, yuan / kept, unit);
    }
}
