#include "invoices/panels/invoice_record_fields.h"

#include <QJsonObject>

namespace {

QList<InvoiceFieldColumn> Pair(const QString &keys, const QString &labels)
{
    const QStringList k = keys.split(QLatin1Char(','));
    const QStringList l = labels.split(QLatin1Char(','));
    QList<InvoiceFieldColumn> columns;
    for (int i = 0; i < k.size() && i < l.size(); ++i)
        columns.append({k.at(i), l.at(i)});
    return columns;
}

bool IsWhitespace(QChar c)
{
    const ushort u = c.unicode();
    if ((u >= 9 && u <= 13) || u == 32 || u == 0x85 || u == 0xA0)
        return true;
    const QChar::Category category = c.category();
    return category == QChar::Separator_Space || category == QChar::Separator_Line
           || category == QChar::Separator_Paragraph;
}

QString FieldText(const QJsonObject &record, const QString &key)
{
    return record.value(QStringLiteral("fields")).toObject().value(key).toString();
}

}   // namespace

QList<InvoiceFieldColumn> InvoiceFieldColumns(bool items)
{
    if (items)
        return Pair(QStringLiteral("name,spec,unit,quantity,price,amount,rate,tax"),
                    QStringLiteral("项目名称,规格型号,单位,数量,单价,金额,税率,税额"));
    return Pair(QStringLiteral("code,number,date,check,machine,buyer,buyerId,buyerAddress,buyerBank,seller,sellerId,"
                               "sellerAddress,sellerBank,password,remarks,payee,reviewer,issuer,amount,tax,total"),
                QStringLiteral("发票代码,发票号码,开票日期,校验码,机器编号,购买方名称,购买方税号,购买方地址电话,"
                               "购买方开户行及账号,销售方名称,销售方税号,销售方地址电话,销售方开户行及账号,密码区,备注,"
                               "收款人,复核,开票人,合计金额,合计税额,价税合计"));
}

QStringList DigitalInvoiceFieldKeys()
{
    return QStringLiteral("number,date,buyer,buyerId,seller,sellerId,remarks,issuer,amount,tax,total")
        .split(QLatin1Char(','));
}

QString CompactText(const QString &text)
{
    const QString normalized = text.normalized(QString::NormalizationForm_KC);
    QString out;
    out.reserve(normalized.size());
    for (const QChar c : normalized) {
        if (!IsWhitespace(c))
            out += c;
    }
    return out;
}

QStringList CollectBuyerCompanies(const QJsonArray &records, QStringList *labels, QStringList *taxIds)
{
    QStringList names, keys, ids;
    for (const QJsonValue &value : records) {
        const QJsonObject record = value.toObject();
        const QString buyer = FieldText(record, QStringLiteral("buyer"));
        const QString key = CompactText(buyer);
        const QString id = CompactText(FieldText(record, QStringLiteral("buyerId"))).toUpper();
        if (key.isEmpty())
            continue;
        bool seen = false;
        for (int i = 0; i < keys.size() && !seen; ++i)
            seen = keys.at(i) == key && ids.at(i) == id;
        if (seen)
            continue;
        names << buyer.trimmed();
        keys << key;
        ids << id;
    }
    if (labels) {
        labels->clear();
        for (int i = 0; i < names.size(); ++i) {
            if (keys.count(keys.at(i)) > 1)
                labels->append(names.at(i) + QStringLiteral("（税号：")
                               + (ids.at(i).isEmpty() ? QStringLiteral("未识别") : ids.at(i)) + QStringLiteral("）"));
            else
                labels->append(names.at(i));
        }
    }
    if (taxIds)
        *taxIds = ids;
    return names;
}
