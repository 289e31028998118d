// The company a register's heading names when its columns list only the
// other party.
#include "invoices/import/invoice_heading_company.h"
#include "tests/vavorari/statement_import/sheet_grid.h"

#include <QtTest>

// Feeds small in-memory sheets and lists of names to InvoiceHeadingCompany and
// AgreedHeadingCompany and compares the company each returns. The first is checked on one heading
// line at a time, read for a sales list, a purchase list or either; the second on the names that
// several lists' headings gave, which it reduces to one. An empty result stands for no company
// found, or none agreed on. The test methods share no state, since each builds its input from its
// own table of rows.
class InvoiceHeadingCompanyTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data, and runs the test once
    // for each row that one adds.
    void HeadingLines_data();
    void HeadingLines();
    void Agreement_data();
    void Agreement();
};

void InvoiceHeadingCompanyTest::HeadingLines_data()
{
    QTest::addColumn<QStringList>("line");
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("side");   // the list read as "purchase", "sales" or either ("")
    const QString company = QStringLiteral("杭州青禾科技有限公司");
    QTest::newRow("company, period and unit in one cell")
        << QStringList{QStringLiteral("编制单位：杭州青禾科技有限公司\u3000\u3000\u3000\u30002025年1月—3月\u3000\u3000单位：元")}
        << company << QString();
    // The empty cell between label and name must be passed over, and the unit in the last cell
    // left out.
    QTest::newRow("label in a cell of its own")
        << QStringList{QStringLiteral("编制单位："), QString(), QStringLiteral("杭州青禾科技有限公司"),
                       QStringLiteral("单位：元")}
        << company << QString();
    QTest::newRow("纳税人名称 and the tax id")
        << QStringList{QStringLiteral("纳税人名称：杭州青禾科技有限公司\u3000\u3000纳税人识别号：91330106MA2H8QX01K")}
        << company << QString();
    // An ASCII colon ends the label here, and a single plain space parts the name from the year.
    QTest::newRow("企业名称, a year")
        << QStringList{QStringLiteral("企业名称: 杭州青禾科技有限公司 2025年度")} << company << QString();
    QTest::newRow("a second line of the cell")
        << QStringList{QStringLiteral("进项发票登记表\n编制单位：杭州青禾科技有限公司")} << company << QString();
    QTest::newRow("an account set names no issuer")
        << QStringList{QStringLiteral("账套名称：001 杭州青禾科技有限公司")} << QString() << QString();
    // The cell after the label is filled, but a date must not be taken for a name.
    QTest::newRow("a label with a date only") << QStringList{QStringLiteral("编制单位："), QStringLiteral("2025年3月")}
                                            << QString() << QString();
    QTest::newRow("a title") << QStringList{QStringLiteral("杭州青禾科技有限公司进项发票登记表")} << QString() << QString();
    // A list of one company's invoices names it once above them as the
    // party of its side: the seller of a sales list, the buyer of a
    // purchase list; the other side's party is a counterparty.
    QTest::newRow("销方名称 above a sales list")
        << QStringList{QStringLiteral("销方名称：杭州青禾科技有限公司")} << company << QStringLiteral("sales");
    QTest::newRow("销售方名称 and the tax id above a sales list")
        << QStringList{QStringLiteral("销售方名称："), QStringLiteral("杭州青禾科技有限公司"),
                       QStringLiteral("销售方纳税人识别号：91330106MA2H8QX01K")}
        << company << QStringLiteral("sales");
    QTest::newRow("购方名称 above a purchase list")
        << QStringList{QStringLiteral("购方名称：杭州青禾科技有限公司  纳税人识别号：91330106MA2H8QX01K")} << company
        << QStringLiteral("purchase");
    QTest::newRow("购买方名称 above a purchase list")
        << QStringList{QStringLiteral("购买方名称: 杭州青禾科技有限公司")} << company << QStringLiteral("purchase");
    QTest::newRow("销方名称 above a purchase list names a supplier")
        << QStringList{QStringLiteral("销方名称：杭州青禾科技有限公司")} << QString() << QStringLiteral("purchase");
    QTest::newRow("购方名称 above a sales list names a customer")
        << QStringList{QStringLiteral("购方名称：杭州青禾科技有限公司")} << QString() << QStringLiteral("sales");
    // With the side unknown, the seller may be the company or its supplier, so no name is given.
    QTest::newRow("销方名称 above a list of either side")
        << QStringList{QStringLiteral("销方名称：杭州青禾科技有限公司")} << QString() << QString();
}

void InvoiceHeadingCompanyTest::HeadingLines()
{
    // The names and types fetched must match the columns added in HeadingLines_data.
    QFETCH(QStringList, line);
    QFETCH(QString, company);
    QFETCH(QString, side);
    const InvoiceListSide listSide = side == QLatin1String("sales")      ? InvoiceListSide::Sales
                                     : side == QLatin1String("purchase") ? InvoiceListSide::Purchase
                                                                         : InvoiceListSide::Any;
    const QStringList header{QStringLiteral("发票号码"), QStringLiteral("开票日期"), QStringLiteral("金额")};
    // A 制表 line below the header names nobody's company.
    const WorkbookSheet sheet = SheetFromRows(
        QStringLiteral("进项登记"),
        {QStringList{QStringLiteral("进项发票登记表")}, line, header,
         QStringList{QStringLiteral("00007730"), QStringLiteral("2025-01-05"), QStringLiteral("#1860.25")},
         QStringList{QStringLiteral("编制单位：上海申城办公用品有限公司")}});
    QCOMPARE(InvoiceHeadingCompany(sheet, 2, listSide), company);
    // With row 1 taken as the header, only the title lies above it, so every case gives an empty
    // name.
    QCOMPARE(InvoiceHeadingCompany(sheet, 1, listSide), QString());
}

void InvoiceHeadingCompanyTest::Agreement_data()
{
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<QString>("company");
    QTest::newRow("none") << QStringList() << QString();
    QTest::newRow("one list names it") << QStringList{QString(), QStringLiteral("甲公司")} << QStringLiteral("甲公司");
    // Spaces and full-width brackets do not make two companies; the first spelling is the one
    // returned.
    QTest::newRow("written apart") << QStringList{QStringLiteral("甲 公司"), QStringLiteral("（甲公司）")}
                                   << QStringLiteral("甲 公司");
    // The empty heading between them is no vote either way; the two differing names leave nothing
    // agreed.
    QTest::newRow("two companies") << QStringList{QStringLiteral("甲公司"), QString(), QStringLiteral("乙公司")}
                                   << QString();
}

void InvoiceHeadingCompanyTest::Agreement()
{
    QFETCH(QStringList, headings);
    QFETCH(QString, company);
    QCOMPARE(AgreedHeadingCompany(headings), company);
}

// Runs the tests under a QCoreApplication, without a GUI. The class is declared in a .cpp file, so
// its moc output is included below.
QTEST_GUILESS_MAIN(InvoiceHeadingCompanyTest)
#include "invoice_heading_company_test.moc"
