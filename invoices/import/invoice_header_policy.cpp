#include "invoices/import/invoice_header_policy.h"

#include "vavorari/import/spreadsheet_workbook.h"

#include <QHash>
#include <QJsonArray>
#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr int kMaximumHeaderRows = 30;
constexpr int kMinimumScore = 8;
constexpr int kSummaryBonus = 3;
const char kSummaryName[] = "信息汇总";
const char kNormalizationPattern[] = "[\\s\\r\\n:：()（）_-]";

QMap<QString, QStringList> BuildAliases()
{
    const auto list = [](std::initializer_list<const char *> texts) {
        QStringList out;
        for (const char *text : texts)
            out << QString::fromUtf8(text);
        return out;
    };
    QMap<QString, QStringList> aliases;
    aliases.insert(QStringLiteral("invoiceCode"), list({"发票代码"}));
    aliases.insert(QStringLiteral("invoiceNumber"), list({"发票号码"}));
    aliases.insert(QStringLiteral("digitalNumber"), list({"数电发票号码", "全面数字化电子发票号码"}));
    aliases.insert(QStringLiteral("sellerTaxId"), list({"销方识别号", "销售方纳税人识别号"}));
    aliases.insert(QStringLiteral("sellerName"), list({"销方名称", "销售方名称"}));
    aliases.insert(QStringLiteral("buyerTaxId"), list({"购方识别号", "购买方纳税人识别号"}));
    aliases.insert(QStringLiteral("buyerName"), list({"购方名称", "购买方名称"}));
    aliases.insert(QStringLiteral("issueDate"), list({"开票日期", "发票日期"}));
    aliases.insert(QStringLiteral("taxClassCode"), list({"税收分类编码"}));
    aliases.insert(QStringLiteral("businessType"), list({"特定业务类型"}));
    aliases.insert(QStringLiteral("productName"), list({"货物或应税劳务名称", "商品名称", "项目名称"}));
    aliases.insert(QStringLiteral("specification"), list({"规格型号"}));
    aliases.insert(QStringLiteral("unit"), list({"单位"}));
    aliases.insert(QStringLiteral("quantity"), list({"数量"}));
    aliases.insert(QStringLiteral("unitPrice"), list({"单价"}));
    aliases.insert(QStringLiteral("amount"), list({"金额", "不含税金额"}));
    aliases.insert(QStringLiteral("taxRate"), list({"税率", "征收率"}));
    aliases.insert(QStringLiteral("taxAmount"), list({"税额"}));
    aliases.insert(QStringLiteral("totalAmount"), list({"价税合计", "含税金额"}));
    aliases.insert(QStringLiteral("source"), list({"发票来源"}));
    aliases.insert(QStringLiteral("invoiceType"), list({"发票票种", "发票类型"}));
    aliases.insert(QStringLiteral("status"), list({"发票状态"}));
    aliases.insert(QStringLiteral("positive"), list({"是否正数发票"}));
    aliases.insert(QStringLiteral("riskLevel"), list({"发票风险等级", "风险等级"}));
    aliases.insert(QStringLiteral("issuer"), list({"开票人"}));
    aliases.insert(QStringLiteral("remarks"), list({"备注"}));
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

bool RecognizeInvoiceHeader(const SpreadsheetWorkbook &workbook, InvoiceHeaderMatch *match)
{
    const QHash<QString, QString> &keys = AliasKeys();
    const QString summaryName = QString::fromUtf8(kSummaryName);
    int bestScore = 0;
    InvoiceHeaderMatch best;
    for (int s = 0; s < workbook.SheetCount(); ++s) {
        const WorkbookSheet &sheet = *workbook.SheetAt(s);
        if (sheet.LastRow() <= 0)
            continue;
        const int rows = std::min(sheet.LastRow(), kMaximumHeaderRows);
        for (int row = 0; row < rows; ++row) {
            QMap<QString, int> columns;
            for (int column = 0; column < sheet.LastColumn(); ++column) {
                const QString key = keys.value(NormalizeInvoiceHeaderText(sheet.CellText(row, column)));
                if (!key.isEmpty() && !columns.contains(key))
                    columns.insert(key, column);
            }
            int score = 0;
            if (columns.contains(QStringLiteral("amount")) && columns.contains(QStringLiteral("issueDate"))
                && (columns.contains(QStringLiteral("invoiceNumber"))
                    || columns.contains(QStringLiteral("digitalNumber")))) {
                score = columns.size() + (sheet.Name().contains(summaryName) ? kSummaryBonus : 0);
            }
            if (score > bestScore) {
                bestScore = score;
                best.sheetIndex = s;
                best.headerRow = row;
                best.columns = columns;
            }
        }
    }
    if (bestScore < kMinimumScore)
        return false;
    *match = best;
    return true;
}
