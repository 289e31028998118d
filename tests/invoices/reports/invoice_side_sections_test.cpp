#include "invoices/reports/invoice_side_sections.h"

#include "invoice_row_fixture.h"

#include <QtTest>

class InvoiceSideSectionsTest : public QObject
{
    Q_OBJECT
private slots:
    void GoodsNames();
    void RowsOfOneInvoice();
    void SupplierTitle_data();
    void SupplierTitle();
    void NoRankingWithoutCategories();
    void NoSideWithoutRows();
    void MixPeriods();
    void MixCategories();
    void SalesIssuers();
    void UnstatedRatesAndIssuers();
};

namespace {

struct Built {
    QString code;
    QString page;
};

Built Purchases(const InvoiceRowTextList &rows)
{
    QStringList code, page;
    QString error;
    PurchaseVavorariSection(rows, 0, code, page, error);
    return {code.join(QLatin1Char('\n')), page.join(QLatin1Char('\n'))};
}

Built Sales(const InvoiceRowTextList &rows)
{
    QStringList code, page;
    QString error;
    SalesVavorariSection(rows, 0, code, page, error);
    return {code.join(QLatin1Char('\n')), page.join(QLatin1Char('\n'))};
}

InvoiceRowTexts Goods(const QString &name, double total, const QString &seller = QStringLiteral("供应商甲"))
{
    InvoiceRowTexts row = RowOf(QStringLiteral("2024-03-05"), total, 0);
    row.productName = name;
    row.sellerName = seller;
    return row;
}

}   // namespace

void InvoiceSideSectionsTest::GoodsNames()
{
    const Built built = Purchases({Goods("*钢材*螺纹钢*Φ12", 300), Goods("钢材", 1000), Goods("*钢材", 1000),
                                   Goods("**线材", 100)});
    QCOMPARE(StatementOf(built.code, "jxspdl_categories"), QStringLiteral("[\"钢材\", \"\", ]"));
    QCOMPARE(StatementOf(built.code, "jxspxl_categories"), QStringLiteral("[\"螺纹钢*Φ12\", \"线材\", ]"));
    // Shares against the 400 of the two names that count.
    QVERIFY(built.page.contains(QStringLiteral("<td>钢材</td>\n                        <td>1</td>\n                    "
                                               "    <td class=\"highlight\">300.00</td>\n                        "
                                               "<td>75%</td>")));
    QVERIFY(built.page.contains(QStringLiteral("            <h2 class=\"sub-title\">采购商品大类排名（共 2 种采购商品大类）</h2>")));
    QVERIFY(built.page.contains(QStringLiteral("<h2 class=\"sub-title\">主要供应商排名（共 1 家供应商）</h2>")));
    QVERIFY(built.page.contains(QStringLiteral("{jxspdl_html}")));
    QVERIFY(built.code.contains(QStringLiteral("title=\"主要采购商品大类排名\", subtitle=")));
    QVERIFY(built.page.startsWith(QStringLiteral("        <div class=\"section\">\n            <h1 class=\"text-[clamp(1rem,"
                                                 "2vw,2rem)] font-bold text-gray-800 mb-2 flex items-center\">\n      "
                                                 "          <i class=\"fa fa-chevron-circle-down text-primary mr-3\"></i>"
                                                 "进项分析\n            </h1>\n")));
    QVERIFY(built.page.endsWith(QStringLiteral("\n        </div>")));
}

void InvoiceSideSectionsTest::RowsOfOneInvoice()
{
    InvoiceRowTextList rows;
    for (int i = 0; i < 3; ++i) {
        InvoiceRowTexts row = Goods("*钢材*线材", 100);
        row.digitalNumber = QStringLiteral("--");
        row.invoiceCode = QStringLiteral("044001");
        row.invoiceNumber = QStringLiteral("0001");
        rows << row;
    }
    const Built built = Purchases(rows);
    QVERIFY(built.page.contains(QStringLiteral("<td>钢材</td>\n                        <td>1</td>\n                    "
                                               "    <td class=\"highlight\">300.00</td>")));
}

void InvoiceSideSectionsTest::SupplierTitle_data()
{
    QTest::addColumn<int>("suppliers");
    QTest::addColumn<QString>("title");
    QTest::newRow("nine") << 9 << "主要供应商排名";
    QTest::newRow("ten") << 10 << "主要供应商排名(Top10)";
}

void InvoiceSideSectionsTest::SupplierTitle()
{
    QFETCH(int, suppliers);
    QFETCH(QString, title);
    InvoiceRowTextList rows;
    for (int i = 0; i < suppliers; ++i)
        rows << Goods("*钢材*线材", 100 + i, QStringLiteral("供应商%1").arg(i));
    const Built built = Purchases(rows);
    QVERIFY(built.page.contains(QStringLiteral("主要供应商排名（共 %1 家供应商）</h2>").arg(suppliers)));
    QVERIFY(built.code.contains(QStringLiteral("title=\"") + title + QStringLiteral("\", subtitle=\"单位：元\"")));
    QVERIFY(built.page.contains(QStringLiteral(">") + title + QStringLiteral("</caption>")));
}

void InvoiceSideSectionsTest::NoRankingWithoutCategories()
{
    for (const InvoiceRowTextList &rows : {InvoiceRowTextList {Goods("钢材", 100)},
                                           InvoiceRowTextList {Goods("*钢材*线材", 100), Goods("*钢材*线材", -100)}}) {
        const Built built = Purchases(rows);
        QVERIFY(built.page.contains(QStringLiteral("进项分析")));
        QVERIFY(!built.page.contains(QStringLiteral("排名（共")));
        QVERIFY(!built.code.contains(QStringLiteral("jxspdl")));
        QVERIFY(built.page.contains(QStringLiteral("发票类型占比走势分布")));
    }
}

void InvoiceSideSectionsTest::NoSideWithoutRows()
{
    const Built built = Sales({});
    QVERIFY(built.code.isEmpty());
    QVERIFY(built.page.isEmpty());
}

void InvoiceSideSectionsTest::MixPeriods()
{
    InvoiceRowTextList rows {Goods("*a*b", 10), Goods("*a*b", 20)};
    rows[0].issueDate = QStringLiteral("2024-03-20 10:11:12");
    rows[1].issueDate = QStringLiteral("2024-03-05");
    QCOMPARE(StatementOf(Purchases(rows).code, "fppzzb_jx"), QStringLiteral("[\"2024-03-05\", \"2024-03-20\", ]"));
    rows << Goods("*a*b", 5);
    rows.last().issueDate = QStringLiteral("2024-04-01");
    QCOMPARE(StatementOf(Purchases(rows).code, "fppzzb_jx"), QStringLiteral("[\"2024-03\", \"2024-04\", ]"));
}

void InvoiceSideSectionsTest::MixCategories()
{
    InvoiceRowTextList rows {Goods("*a*b", 10), Goods("*a*b", 20), Goods("*a*b", 40), Goods("*a*b", 80)};
    rows[0].invoiceType = QStringLiteral("增值税专用发票");
    rows[1].invoiceType = QStringLiteral("普通发票");
    rows[2].invoiceType = QString();
    rows[3].invoiceType = QStringLiteral("普通发票");
    rows[0].taxRate = QStringLiteral("13%");
    rows[1].taxRate = QStringLiteral("0.13");
    rows[2].taxRate = QStringLiteral("13%");
    rows[3] = rows[2];   // the same invoice as row 2 at another rate
    rows[3].taxRate = QStringLiteral("6%");
    const Built built = Purchases(rows);
    QCOMPARE(StatementOf(built.code, "fppzzb_jx_pie"), QStringLiteral("[(\"专票累计\", 10), (\"普票累计\", 100), ]"));
    QCOMPARE(StatementOf(built.code, "slzb_jx_pie"),
             QStringLiteral("[(\"0.13累计\", 20), (\"13%累计\", 50), (\"6%累计\", 40), ]"));
    QVERIFY(built.page.contains(QStringLiteral("<td>6%</td>\n                        <td>1</td>")));
    QVERIFY(built.page.contains(QStringLiteral("<td>13%</td>\n                        <td>2</td>")));
    QVERIFY(!built.code.contains(QStringLiteral("kprzb")));
    QVERIFY(built.page.indexOf(QStringLiteral("发票类型占比走势分布"))
            < built.page.indexOf(QStringLiteral("不同税率/征收率占比走势分布")));
}

void InvoiceSideSectionsTest::SalesIssuers()
{
    InvoiceRowTextList rows;
    for (int i = 0; i < 15; ++i) {
        InvoiceRowTexts row = Goods("*a*b", 10);
        row.issuer = QStringLiteral("开票人%1").arg(i, 2, 10, QLatin1Char('0'));
        row.buyerName = QStringLiteral("客户甲");
        rows << row;
    }
    const Built built = Sales(rows);
    QVERIFY(built.page.contains(QStringLiteral("<i class=\"fa fa-chevron-circle-up text-primary mr-3\"></i>销项分析")));
    QVERIFY(built.page.contains(QStringLiteral("<h2 class=\"sub-title\">不同开票人占比走势分布</h2>")));
    QVERIFY(built.code.contains(QStringLiteral(".add_yaxis(\"开票人09\", kprzbxx10,")));
    QVERIFY(!built.code.contains(QStringLiteral(".add_yaxis(\"开票人10\"")));
    QCOMPARE(StatementOf(built.code, "kprzb_xx_pie").count(QStringLiteral("累计\", ")), 15);
    QVERIFY(built.code.contains(QStringLiteral("xxkh_categories = [\"客户甲\", ]")));
    QVERIFY(built.page.contains(QStringLiteral("<h2 class=\"sub-title\">主要客户排名（共 1 家客户）</h2>")));
}

// Rows without a rate or an issuer (a workbook without those columns) form a
// category of their own that is named, not a row without a name.
void InvoiceSideSectionsTest::UnstatedRatesAndIssuers()
{
    InvoiceRowTextList rows {Goods("*a*b", 10), Goods("*a*b", 20), Goods("*a*b", 40)};
    rows[0].taxRate = QString();
    rows[1].taxRate = QStringLiteral("  ");
    rows[2].issuer = QStringLiteral("王五");
    const Built purchases = Purchases(rows);
    QCOMPARE(StatementOf(purchases.code, "slzb_jx_pie"), QStringLiteral("[(\"13%累计\", 40), (\"未注明累计\", 30), ]"));
    QVERIFY(purchases.code.contains(QStringLiteral(".add_yaxis(\"未注明\", slzbjx2,")));
    QVERIFY(purchases.page.contains(QStringLiteral("<td>未注明</td>\n                        <td>2</td>")));
    QVERIFY(!purchases.page.contains(QStringLiteral("<td></td>\n                        <td>2</td>")));
    const Built sales = Sales(rows);
    QCOMPARE(StatementOf(sales.code, "kprzb_xx_pie"), QStringLiteral("[(\"未注明累计\", 30), (\"王五累计\", 40), ]"));
    QVERIFY(sales.page.contains(QStringLiteral("<td>未注明</td>\n                        <td>2</td>")));
}

QTEST_GUILESS_MAIN(InvoiceSideSectionsTest)
#include "invoice_side_sections_test.moc"
