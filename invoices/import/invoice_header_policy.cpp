#include "invoices/import/invoice_header_policy.h"

#include "common/total_row_label.h"
#include "invoices/import/invoice_book_sheets.h"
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
    // A digital tax account heads the parties 开票方 (the seller) and 受票方.
    aliases.insert(QStringLiteral("sellerTaxId"),
                   list({"销方识别号", "销售方纳税人识别号", "销方税号", "开票方纳税人识别号", "开票方识别号"}));
    // The motor-vehicle sales invoice's list heads the seller 销货单位名称, the
    // amount 不含税价 and the tax 增值税税额 at 增值税税率或征收率.
    aliases.insert(QStringLiteral("sellerName"),
                   list({"销方名称", "销售方名称", "销方企业名称", "销货单位名称", "开票方名称"}));
    aliases.insert(QStringLiteral("buyerTaxId"),
                   list({"购方识别号", "购买方纳税人识别号", "购方税号", "受票方纳税人识别号", "受票方识别号"}));
    aliases.insert(QStringLiteral("buyerName"), list({"购方名称", "购买方名称", "购方企业名称", "受票方名称"}));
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

// The key a block heading names read with a text below it: 销售方 over
// 名称 names 销售方名称, also where the block is headed 销售方信息.
QString BlockKeyOf(const QString &heading, const QString &text)
{
    static const QRegularExpression about(QStringLiteral("(?:信息|情况|资料)$"));
    const QString key = KeyOf(heading + text);
    return key.isEmpty() ? KeyOf(QString(heading).remove(about) + text) : key;
}

// The rate a block heading names (税率13%, 13%税率, 征收率 3%, 9%, 免税) as a
// rate cell writes it, "13%"; empty for any other heading.
QString HeadingRate(const QString &heading)
{
    static const QRegularExpression rate(
        QStringLiteral("^(?:适用税率|税率|征收率)?([0-9]+(?:\\.[0-9]+)?)%(?:税率|征收率)?$"));
    const QString text = NormalizeInvoiceHeaderText(heading.normalized(QString::NormalizationForm_KC));
    if (text == QStringLiteral("免税") || text == QStringLiteral("不征税"))
        return text;
    const QRegularExpressionMatch match = rate.match(text);
    return match.hasMatch() ? match.captured(1) + QLatin1Char('%') : QString();
}

// The 金额 | 税额 pairs a second header row puts under rates (税率13% over
// one pair, 税率6% over another), in sheet order; none for other headings.
QVector<InvoiceRatePair> RatePairs(const WorkbookSheet &sheet, int row)
{
    QVector<InvoiceRatePair> pairs;
    QString heading;
    int headingColumn = -1;
    int pairColumn = -1;
    for (int column = 0; column < sheet.LastColumn(); ++column) {
        const QString top = sheet.CellText(row, column).trimmed();
        if (!top.isEmpty()) {
            heading = top;   // a merged heading leaves the cells on its right empty
            headingColumn = column;
        }
        const QString key = KeyOf(sheet.CellText(row + 1, column));
        const QString rate = HeadingRate(heading);
        if (rate.isEmpty() || (key != QLatin1String("amount") && key != QLatin1String("taxAmount")))
            continue;
        if (pairs.isEmpty() || pairColumn != headingColumn) {
            pairs.append({rate, -1, -1});
            pairColumn = headingColumn;
        }
        int &at = key == QLatin1String("amount") ? pairs.last().amount : pairs.last().tax;
        if (at < 0)
            at = column;
    }
    return pairs;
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
            key = BlockKeyOf(heading, text);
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

}   // namespace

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
                            InvoiceListSide side, QVector<BookSheet> *books)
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
            const InvoiceHeaderMatch candidate {s, row, below.isEmpty() ? row : row + 1, columns,
                                                below.isEmpty() ? QVector<InvoiceRatePair>() : RatePairs(sheet, row)};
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
    QVector<BookSheet> sheets;
    const int chosen = ChooseBookSheets(workbook, tables, scores, side, &sheets);
    if (chosen < 0) {
        // A book whose every list is on a hidden sheet (a draft) holds none to read.
        if (shortfall) {
            QStringList hidden;
            for (const BookSheet &book : qAsConst(sheets))
                hidden << workbook.SheetAt(book.table.sheetIndex)->Name();
            *shortfall = QStringLiteral("的发票明细只在隐藏的工作表“%1”中，未读取；如需读取，请在表格软件中取消隐藏后重新导入。")
                             .arg(hidden.join(QStringLiteral("”“")));
        }
        return false;
    }
    *match = tables.at(chosen);
    if (books)
        *books = sheets;
    return true;
}

InvoiceHeadingRow ReadInvoiceHeadingRow(const QStringList &cells, const QStringList &row)
{
    int filled = 0;
    QSet<QString> keys;
    int titles = 0;
    for (const QString &cell : cells) {
        if (NormalizeInvoiceHeaderText(cell).isEmpty())
            continue;
        ++filled;
        const QString key = HeadingKeyOf(cell);
        titles += !key.isEmpty();
        keys.insert(key);
    }
    const bool half = titles * 2 >= filled;
    // A list's heading names its invoices by their number or their day; a
    // summary's names what it sums up (购买方名称 | 金额 | 税额 | 价税合计).
    const bool invoices = keys.contains(QStringLiteral("invoiceNumber")) || keys.contains(QStringLiteral("digitalNumber"))
                          || keys.contains(QStringLiteral("issueDate"));
    if (titles >= 3 && half && invoices)
        return InvoiceHeadingRow::Repeated;
    if (titles >= 2 && half && !invoices)
        return InvoiceHeadingRow::OtherTable;
    QStringList texts;
    for (const QString &cell : row)
        if (!cell.trimmed().isEmpty())
            texts << cell;
    // A count heads a summary (发票票种 | 份数 | 金额), a title names one
    // (按购买方汇总); a count's label before its figure (发票份数：7) heads nothing.
    static const QRegularExpression valued(QStringLiteral("[0-9:：]"));
    const bool counted = texts.size() >= 2 && std::any_of(texts.cbegin(), texts.cend(), [](const QString &text) {
                             return IsCountLabel(text) && !text.contains(valued);
                         });
    if (counted || (texts.size() == 1 && IsSummaryTitle(texts.first())))
        return InvoiceHeadingRow::OtherTable;
    return InvoiceHeadingRow::None;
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
