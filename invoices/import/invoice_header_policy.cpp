#include "invoices/import/invoice_header_policy.h"

#include "invoices/import/invoice_detail_row.h"
#include "vavorari/import/spreadsheet_workbook.h"

#include <QHash>
#include <QSet>
#include <QVector>
#include <QJsonArray>
#include <QPair>
#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr int kMaximumHeaderRows = 30;
constexpr int kMinimumScore = 8;
constexpr int kSummaryBonus = 3;
const char kSummaryName[] = "信息汇总";
const char kNormalizationPattern[] = "[\\s\\r\\n:：()（）_-]";
const char kShortfallPlace[] = "的表头（工作表“%1”第 %2 行）";

QMap<QString, QStringList> BuildAliases()
{
    const auto list = [](std::initializer_list<const char *> texts) {
        QStringList out;
        for (const char *text : texts)
            out << QString::fromUtf8(text);
        return out;
    };
    // Amounts headed with their unit, 金额(元), are the amounts; a list in
    // another unit names no column.
    QMap<QString, QStringList> aliases;
    aliases.insert(QStringLiteral("invoiceCode"), list({"发票代码"}));
    aliases.insert(QStringLiteral("invoiceNumber"), list({"发票号码"}));
    // Regional platforms head it by the invoice's older name, 全电.
    aliases.insert(QStringLiteral("digitalNumber"), list({"数电发票号码", "全面数字化电子发票号码", "数电票号码",
                                                          "全电发票号码", "发票号码(全电)", "全电票号码", "发票号码(数电)"}));
    // The tax-control software and the selection platform head the parties
    // 购方企业名称 and 购方税号, and a summary list's amounts 合计金额 and 合计税额.
    aliases.insert(QStringLiteral("sellerTaxId"), list({"销方识别号", "销售方纳税人识别号", "销方税号"}));
    // The motor-vehicle sales invoice's list heads the seller 销货单位名称, the
    // amount 不含税价 and the tax 增值税税额 at 增值税税率或征收率.
    aliases.insert(QStringLiteral("sellerName"), list({"销方名称", "销售方名称", "销方企业名称", "销货单位名称"}));
    aliases.insert(QStringLiteral("buyerTaxId"), list({"购方识别号", "购买方纳税人识别号", "购方税号"}));
    aliases.insert(QStringLiteral("buyerName"), list({"购方名称", "购买方名称", "购方企业名称"}));
    aliases.insert(QStringLiteral("issueDate"), list({"开票日期", "发票日期"}));
    aliases.insert(QStringLiteral("taxClassCode"), list({"税收分类编码"}));
    aliases.insert(QStringLiteral("businessType"), list({"特定业务类型"}));
    // The invoice itself heads its goods 货物或应税劳务、服务名称; lists copy it.
    aliases.insert(QStringLiteral("productName"),
                   list({"货物或应税劳务名称", "商品名称", "项目名称", "货物或应税劳务、服务名称"}));
    aliases.insert(QStringLiteral("specification"), list({"规格型号"}));
    aliases.insert(QStringLiteral("unit"), list({"单位"}));
    aliases.insert(QStringLiteral("quantity"), list({"数量"}));
    aliases.insert(QStringLiteral("unitPrice"), list({"单价", "单价(元)"}));
    aliases.insert(QStringLiteral("amount"),
                   list({"金额", "不含税金额", "金额(元)", "不含税金额(元)", "合计金额", "不含税价"}));
    aliases.insert(QStringLiteral("taxRate"), list({"税率", "征收率", "增值税税率或征收率"}));
    aliases.insert(QStringLiteral("taxAmount"), list({"税额", "税额(元)", "合计税额", "增值税税额"}));
    aliases.insert(QStringLiteral("totalAmount"), list({"价税合计", "含税金额", "价税合计(元)", "含税金额(元)"}));
    aliases.insert(QStringLiteral("source"), list({"发票来源"}));
    aliases.insert(QStringLiteral("invoiceType"), list({"发票票种", "发票类型"}));
    aliases.insert(QStringLiteral("status"), list({"发票状态"}));
    aliases.insert(QStringLiteral("positive"), list({"是否正数发票"}));
    aliases.insert(QStringLiteral("riskLevel"), list({"发票风险等级", "风险等级"}));
    aliases.insert(QStringLiteral("issuer"), list({"开票人"}));
    aliases.insert(QStringLiteral("remarks"), list({"备注"}));
    // The tax-control software marks a voided invoice in a column of its own.
    aliases.insert(QStringLiteral("voidFlag"), list({"作废标志"}));
    // Exports that list an invoice's row and then its goods lines mark each
    // row's kind (发票 | 明细): no field of its own, it says which rows count.
    aliases.insert(QStringLiteral("rowKind"), list({"行类型", "行性质", "记录类型"}));
    return aliases;
}

// Normalised alias → key; no two aliases share a form.
const QHash<QString, QString> &AliasKeys()
{
    static const QHash<QString, QString> keys = [] {
        QHash<QString, QString> out;
        const QMap<QString, QStringList> &aliases = InvoiceHeaderAliases();
        for (auto it = aliases.cbegin(); it != aliases.cend(); ++it)
            for (const QString &alias : it.value())
                out.insert(NormalizeInvoiceHeaderText(alias), it.key());
        return out;
    }();
    return keys;
}

QString KeyOf(const QString &text)
{
    return AliasKeys().value(NormalizeInvoiceHeaderText(text));
}

// The key a heading's cell names, also with a unit behind it other than the
// aliases' own (金额（万元）).
QString HeadingKeyOf(const QString &text)
{
    static const QRegularExpression unit(QStringLiteral("(?:人民币)?(?:万元|千元|元)$|%$"));
    const QString normalized = NormalizeInvoiceHeaderText(text);
    const QString key = AliasKeys().value(normalized);
    return key.isEmpty() ? AliasKeys().value(QString(normalized).remove(unit)) : key;
}

// Key → leftmost column of the recognised cells of one row.
QMap<QString, int> RowKeys(const WorkbookSheet &sheet, int row)
{
    QMap<QString, int> columns;
    for (int column = 0; column < sheet.LastColumn(); ++column) {
        const QString key = KeyOf(sheet.CellText(row, column));
        if (!key.isEmpty() && !columns.contains(key))
            columns.insert(key, column);
    }
    return columns;
}

// The keys a second header row adds below a header row. A block heading such
// as 销售方 spans the columns of its 名称 and 纳税人识别号, whose texts read
// with it name the column (销售方名称); a text below the block that names a
// column by itself is taken as it stands. Nothing when the row below holds
// anything under a column the row above recognised (a data row), or when
// neither row names a column through a block heading and the row above
// recognises nothing (a title above an ordinary header).
QMap<QString, int> SecondHeaderRowKeys(const WorkbookSheet &sheet, int row, const QMap<QString, int> &above)
{
    QMap<QString, int> added;
    if (row + 1 >= sheet.LastRow())
        return added;
    const QList<int> aboveColumns = above.values();
    bool throughHeading = false;
    QString heading;
    for (int column = 0; column < sheet.LastColumn(); ++column) {
        const QString top = sheet.CellText(row, column).trimmed();
        if (!top.isEmpty())
            heading = top;   // a merged heading leaves the cells on its right empty
        const QString text = sheet.CellText(row + 1, column).trimmed();
        if (text.isEmpty())
            continue;
        if (aboveColumns.contains(column))
            return {};
        QString key = KeyOf(text);
        if (key.isEmpty() && !heading.isEmpty()) {
            key = KeyOf(heading + text);
            throughHeading = throughHeading || !key.isEmpty();
        }
        if (!key.isEmpty() && !above.contains(key) && !added.contains(key))
            added.insert(key, column);
    }
    if (above.isEmpty() && !throughHeading)
        return {};
    return added;
}

bool HasRequiredKeys(const QMap<QString, int> &columns)
{
    return columns.contains(QStringLiteral("amount")) && columns.contains(QStringLiteral("issueDate"))
        && (columns.contains(QStringLiteral("invoiceNumber")) || columns.contains(QStringLiteral("digitalNumber")));
}

QString FirstAlias(const QString &key)
{
    return InvoiceHeaderAliases().value(key).value(0);
}

// Why the closest row is no header: the columns it names, in sheet order,
// and the required ones it lacks or how many more it would need.
QString DescribeShortfall(const SpreadsheetWorkbook &workbook, const InvoiceHeaderMatch &nearest)
{
    if (nearest.columns.size() < 3)
        return QString();
    QMap<int, QString> byColumn;
    for (auto it = nearest.columns.cbegin(); it != nearest.columns.cend(); ++it)
        byColumn.insert(it.value(), FirstAlias(it.key()));
    const QStringList found = byColumn.values();
    const WorkbookSheet &sheet = *workbook.SheetAt(nearest.sheetIndex);
    const QString place = QString::fromUtf8(kShortfallPlace).arg(sheet.Name(), QString::number(nearest.headerRow + 1));
    if (!HasRequiredKeys(nearest.columns)) {
        QStringList missing;
        if (!nearest.columns.contains(QStringLiteral("invoiceNumber"))
            && !nearest.columns.contains(QStringLiteral("digitalNumber")))
            missing << QStringLiteral("发票号码（或数电发票号码）");
        for (const char *key : {"issueDate", "amount"}) {
            if (!nearest.columns.contains(QLatin1String(key)))
                missing << FirstAlias(QLatin1String(key));
        }
        return QStringLiteral("%1缺少%2列，已识别的列：%3。")
            .arg(place, missing.join(QStringLiteral("、")), found.join(QStringLiteral("、")));
    }
    QStringList absent;
    for (const char *key : {"taxRate", "sellerTaxId", "buyerTaxId", "productName", "sellerName", "buyerName",
                            "taxAmount", "totalAmount", "invoiceCode", "status"}) {
        if (!nearest.columns.contains(QLatin1String(key)) && absent.size() < 3)
            absent << FirstAlias(QLatin1String(key));
    }
    const bool summary = sheet.Name().contains(QString::fromUtf8(kSummaryName));
    return QStringLiteral("%1只识别出 %2 列：%3；发票明细表至少需要 %4 列可识别的表头，表中没有%5等列。")
        .arg(place, QString::number(found.size()), found.join(QStringLiteral("、")),
             QString::number(kMinimumScore - (summary ? kSummaryBonus : 0)), absent.join(QStringLiteral("、")));
}

// The tax id every row of the table names on one party's side; empty when
// a row names none or the rows name several.
QString SingleTaxId(const WorkbookSheet &sheet, const InvoiceHeaderMatch &table, const QString &key)
{
    const auto column = table.columns.constFind(key);
    if (column == table.columns.cend())
        return QString();
    QString single;
    for (int row = table.lastHeaderRow + 1; row < sheet.LastRow(); ++row) {
        const QString number = sheet.CellText(row, table.columns.value(QStringLiteral("invoiceNumber"), -1))
                             + sheet.CellText(row, table.columns.value(QStringLiteral("digitalNumber"), -1));
        if (number.trimmed().isEmpty())
            continue;   // a blank, 合计 or 制表 line
        const QString id = NormalizeCompanyText(sheet.CellText(row, column.value()));
        if (id.isEmpty() || (!single.isEmpty() && id != single))
            return QString();
        single = id;
    }
    return single;
}

// Of the lists a workbook holds (one table a sheet), those that fit the side.
// A list's side is what its sheet's name says, else whose tax id it names:
// the company is the one party every list names alone on one side, the
// buyer's in its purchase list, the seller's in its sales list. Of lists of
// both sides, those of the side; beside lists of the other side only, those
// of no known side. Else nothing is chosen: one list on two sheets (the
// platform's sheet of one row an invoice beside its goods lines) is one list.
QVector<InvoiceListSide> TableSides(const SpreadsheetWorkbook &workbook, const QVector<InvoiceHeaderMatch> &tables)
{
    QVector<InvoiceListSide> sides(tables.size(), InvoiceListSide::Any);
    QVector<QPair<QString, QString>> ids;   // (buyer, seller) of each list
    QSet<QString> subjects;
    for (int i = 0; i < tables.size(); ++i) {
        const WorkbookSheet &sheet = *workbook.SheetAt(tables.at(i).sheetIndex);
        sides[i] = InvoiceSheetNameSide(sheet.Name());
        ids.append({SingleTaxId(sheet, tables.at(i), QStringLiteral("buyerTaxId")),
                    SingleTaxId(sheet, tables.at(i), QStringLiteral("sellerTaxId"))});
        QSet<QString> named;
        for (const QString &id : {ids.last().first, ids.last().second})
            if (!id.isEmpty())
                named.insert(id);
        subjects = i == 0 ? named : subjects.intersect(named);
    }
    if (subjects.size() == 1) {
        const QString subject = *subjects.cbegin();
        for (int i = 0; i < tables.size(); ++i) {
            const bool buyer = ids.at(i).first == subject;
            if (sides.at(i) == InvoiceListSide::Any && buyer != (ids.at(i).second == subject))
                sides[i] = buyer ? InvoiceListSide::Purchase : InvoiceListSide::Sales;
        }
    }
    return sides;
}

QVector<int> ListsOfSide(const QVector<InvoiceListSide> &sides, InvoiceListSide side)
{
    const InvoiceListSide other = side == InvoiceListSide::Purchase ? InvoiceListSide::Sales : InvoiceListSide::Purchase;
    if (!sides.contains(other))
        return {};
    const InvoiceListSide wanted = sides.contains(side) ? side : InvoiceListSide::Any;
    QVector<int> fitting;
    for (int i = 0; i < sides.size(); ++i)
        if (sides.at(i) == wanted)
            fitting << i;
    return fitting;
}

}   // namespace

InvoiceListSide InvoiceSheetNameSide(const QString &sheetName)
{
    const bool purchase = sheetName.contains(QStringLiteral("进项")) || sheetName.contains(QStringLiteral("取得"));
    const bool sales = sheetName.contains(QStringLiteral("销项")) || sheetName.contains(QStringLiteral("开具"));
    if (purchase == sales)
        return InvoiceListSide::Any;
    return purchase ? InvoiceListSide::Purchase : InvoiceListSide::Sales;
}

const QMap<QString, QStringList> &InvoiceHeaderAliases()
{
    static const QMap<QString, QStringList> aliases = BuildAliases();
    return aliases;
}

QJsonObject BuildInvoiceHeaderPolicy()
{
    QJsonObject aliases;
    const QMap<QString, QStringList> &table = InvoiceHeaderAliases();
    for (auto it = table.cbegin(); it != table.cend(); ++it)
        aliases.insert(it.key(), QJsonArray::fromStringList(it.value()));
    QJsonObject policy;
    policy.insert(QStringLiteral("schema"), QStringLiteral("invoice-header-policy"));
    policy.insert(QStringLiteral("version"), 1);
    policy.insert(QStringLiteral("aliases"), aliases);
    policy.insert(QStringLiteral("maximumHeaderRows"), kMaximumHeaderRows);
    policy.insert(QStringLiteral("minimumScore"), kMinimumScore);
    policy.insert(QStringLiteral("summaryBonus"), kSummaryBonus);
    policy.insert(QStringLiteral("summaryName"), QString::fromUtf8(kSummaryName));
    policy.insert(QStringLiteral("normalizationPattern"), QString::fromUtf8(kNormalizationPattern));
    return policy;
}

QString NormalizeInvoiceHeaderText(const QString &text)
{
    // \s as the reader script's re reads it: every Unicode white space.
    static const QRegularExpression pattern(QString::fromUtf8(kNormalizationPattern),
                                            QRegularExpression::UseUnicodePropertiesOption);
    return text.trimmed().toLower().remove(pattern);
}

bool RecognizeInvoiceHeader(const SpreadsheetWorkbook &workbook, InvoiceHeaderMatch *match, QString *shortfall,
                            InvoiceListSide side, QVector<InvoiceHeaderMatch> *alike)
{
    const QString summaryName = QString::fromUtf8(kSummaryName);
    // The best table of each sheet that scores enough, in sheet order.
    QVector<InvoiceHeaderMatch> tables;
    QVector<int> scores;
    // The row that came closest, for the reason of a refusal: one holding the
    // three required columns before any other, then the most columns.
    QPair<int, int> nearestRank(0, 0);
    InvoiceHeaderMatch nearest;
    for (int s = 0; s < workbook.SheetCount(); ++s) {
        const WorkbookSheet &sheet = *workbook.SheetAt(s);
        if (sheet.LastRow() <= 0)
            continue;
        const bool summary = sheet.Name().contains(summaryName);
        const int rows = std::min(sheet.LastRow(), kMaximumHeaderRows);
        int sheetScore = kMinimumScore - 1;
        InvoiceHeaderMatch sheetBest;
        for (int row = 0; row < rows; ++row) {
            QMap<QString, int> columns = RowKeys(sheet, row);
            const QMap<QString, int> below = SecondHeaderRowKeys(sheet, row, columns);
            for (auto it = below.cbegin(); it != below.cend(); ++it)
                columns.insert(it.key(), it.value());
            const bool required = HasRequiredKeys(columns);
            const int score = required ? columns.size() + (summary ? kSummaryBonus : 0) : 0;
            const QPair<int, int> rank(required ? 1 : 0, required ? score : columns.size());
            const InvoiceHeaderMatch candidate {s, row, below.isEmpty() ? row : row + 1, columns};
            if (score > sheetScore) {
                sheetScore = score;
                sheetBest = candidate;
            }
            if (rank > nearestRank) {
                nearestRank = rank;
                nearest = candidate;
            }
        }
        if (sheetBest.sheetIndex >= 0) {
            tables << sheetBest;
            scores << sheetScore;
        }
    }
    if (tables.isEmpty()) {
        if (shortfall)
            *shortfall = DescribeShortfall(workbook, nearest);
        return false;
    }
    const QVector<InvoiceListSide> sides = tables.size() > 1 ? TableSides(workbook, tables)
                                                             : QVector<InvoiceListSide>(1, InvoiceListSide::Any);
    QVector<int> candidates;
    if (side != InvoiceListSide::Any && tables.size() > 1)
        candidates = ListsOfSide(sides, side);
    if (candidates.isEmpty()) {
        for (int i = 0; i < tables.size(); ++i)
            candidates << i;
    }
    // Ties go to the earlier sheet.
    int best = candidates.first();
    for (const int i : qAsConst(candidates))
        if (scores.at(i) > scores.at(best))
            best = i;
    *match = tables.at(best);
    if (alike) {
        // A book of a sheet a month: the sheets of the best one's headings
        // and side, in their order.
        alike->clear();
        for (const int i : qAsConst(candidates))
            if (tables.at(i).columns.keys() == match->columns.keys() && sides.at(i) == sides.at(best))
                alike->append(tables.at(i));
    }
    return true;
}

bool RepeatsInvoiceHeading(const QStringList &cells)
{
    int filled = 0;
    int titles = 0;
    for (const QString &cell : cells) {
        if (NormalizeInvoiceHeaderText(cell).isEmpty())
            continue;
        ++filled;
        titles += !HeadingKeyOf(cell).isEmpty();
    }
    return titles >= 3 && titles * 2 >= filled;
}

QMap<QString, int> RepeatedHeadingColumns(const QMap<QString, int> &columns, const QMap<int, QString> &cells)
{
    QMap<QString, int> again;
    QSet<int> taken;
    for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
        const QString key = HeadingKeyOf(it.value());
        if (!key.isEmpty() && !again.contains(key) && columns.contains(key)) {
            again.insert(key, it.key());
            taken.insert(it.key());
        }
    }
    for (auto it = columns.cbegin(); it != columns.cend(); ++it)
        if (!again.contains(it.key()) && !taken.contains(it.value()))
            again.insert(it.key(), it.value());
    return again;
}

bool NamesHeaderShortfall(const QString &message)
{
    static const QString mark = QString::fromUtf8(kShortfallPlace).section(QStringLiteral("%1"), 0, 0);
    return message.contains(mark);
}
