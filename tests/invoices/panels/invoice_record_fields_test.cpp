#include "invoices/panels/invoice_record_fields.h"

#include <QJsonObject>
#include <QtTest>

class InvoiceRecordFieldsTest : public QObject
{
    Q_OBJECT
private slots:
    void Vocabularies();
    void Compact();
    void Buyers();
};

namespace {

QJsonObject Record(const QString &buyer, const QString &taxId)
{
    return QJsonObject {{"fields", QJsonObject {{"buyer", buyer}, {"buyerId", taxId}}}};
}

}   // namespace

void InvoiceRecordFieldsTest::Vocabularies()
{
    const QList<InvoiceFieldColumn> head = InvoiceFieldColumns(false);
    QCOMPARE(head.size(), 21);
    QCOMPARE(head.first(), InvoiceFieldColumn("code", "发票代码"));
    QCOMPARE(head.at(13), InvoiceFieldColumn("password", "密码区"));
    QCOMPARE(head.last(), InvoiceFieldColumn("total", "价税合计"));
    const QList<InvoiceFieldColumn> items = InvoiceFieldColumns(true);
    QCOMPARE(items.size(), 8);
    QCOMPARE(items.at(6), InvoiceFieldColumn("rate", "税率"));
    QCOMPARE(DigitalInvoiceFieldKeys().size(), 11);
    QCOMPARE(DigitalInvoiceFieldKeys().first(), QStringLiteral("number"));
}

void InvoiceRecordFieldsTest::Compact()
{
    QCOMPARE(CompactText(QStringLiteral("上海（甲乙）\u3000科技 有限公司")), QStringLiteral("上海(甲乙)科技有限公司"));
    QCOMPARE(CompactText(QStringLiteral("上海(甲乙)科技有限公司")), QStringLiteral("上海(甲乙)科技有限公司"));
    QCOMPARE(CompactText(QStringLiteral("９１３１ab\t\n\u00a0\u2028\u0085Ｘ")), QStringLiteral("9131abX"));
    QCOMPARE(CompactText(QStringLiteral("发票号码：")), QStringLiteral("发票号码:"));
}

void InvoiceRecordFieldsTest::Buyers()
{
    QStringList labels, ids;
    const QJsonArray records {Record(" 甲公司 ", "91310000ma1k00001x"), Record("甲公司", ""), Record("甲 公司", "91310000MA1K00001X"),
                              Record("  ", "91310000MA1K00001X"), Record("乙公司", "")};
    QCOMPARE(CollectBuyerCompanies(records, &labels, &ids), (QStringList {"甲公司", "甲公司", "乙公司"}));
    QCOMPARE(labels, (QStringList {"甲公司（税号：91310000MA1K00001X）", "甲公司（税号：未识别）", "乙公司"}));
    QCOMPARE(ids, (QStringList {"91310000MA1K00001X", "", ""}));
    QCOMPARE(CollectBuyerCompanies({Record("甲公司", "X1"), Record("甲公司", "x1")}, &labels), QStringList {"甲公司"});
    QCOMPARE(labels, QStringList {"甲公司"});
    QCOMPARE(CollectBuyerCompanies({QJsonObject()}, &labels), QStringList());
}

QTEST_GUILESS_MAIN(InvoiceRecordFieldsTest)
#include "invoice_record_fields_test.moc"
