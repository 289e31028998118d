#include "invoices/import/invoice_row_kinds.h"

#include <QtTest>

namespace {

InvoiceDetailRow Row(const QString &number, double amount, double tax, double total)
{
    InvoiceDetailRow row;
    row.digitalNumber = number;
    row.issueDate = QStringLiteral("2025-04-02");
    row.sellerName = QStringLiteral("杭州青禾科技有限公司");
    row.buyerName = QStringLiteral("杭州云帆贸易有限公司");
    row.amount = amount;
    row.taxAmount = tax;
    row.totalAmount = total;
    return row;
}

KindedRow Kinded(int index, InvoiceRowKind kind, bool amount, bool tax, bool total)
{
    KindedRow kinded;
    kinded.index = index;
    kinded.kind = kind;
    kinded.place = QStringLiteral("第%1行").arg(index + 2);
    kinded.printed[kFigureAmount] = amount;
    kinded.printed[kFigureTax] = tax;
    kinded.printed[kFigureTotal] = total;
    return kinded;
}

}   // namespace

// An export's 行类型 rows: each invoice's row and the goods lines beside it.
class InvoiceRowKindsTest : public QObject
{
    Q_OBJECT
private slots:
    void LinesOfAnotherNumberStayTheirs();
    void LinesPrintingTheAmountAloneGetNoNegativeTax();
};

// The goods lines after an invoice's row are its own up to a line of
// another number: that line, its invoice's row not listed, stays its own.
void InvoiceRowKindsTest::LinesOfAnotherNumberStayTheirs()
{
    QVector<InvoiceDetailRow> rows {Row(QStringLiteral("25332000000070000001"), 300, 39, 339),
                                    Row(QString(), 100, 13, 113), Row(QString(), 200, 26, 226),
                                    Row(QStringLiteral("25332000000070000002"), 50, 6.5, 56.5)};
    const QVector<KindedRow> kinds {Kinded(0, InvoiceRowKind::Invoice, true, true, true),
                                    Kinded(1, InvoiceRowKind::Line, true, true, true),
                                    Kinded(2, InvoiceRowKind::Line, true, true, true),
                                    Kinded(3, InvoiceRowKind::Line, true, true, true)};
    QString message;
    const QVector<SettledInvoice> settled = SettleInvoiceRowKinds(&rows, kinds, QStringLiteral("a.xlsx"), &message);
    QCOMPARE(settled.size(), 1);
    QCOMPARE(settled.first().lines, (QVector<int> {1, 2}));
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.at(2).digitalNumber, QStringLiteral("25332000000070000002"));
    QCOMPARE(rows.at(2).amount, 50.0);
    QVERIFY2(!message.contains(QStringLiteral("不符")), qPrintable(message));
}

// A list without 税额 whose lines print 金额 alone and whose invoice's row
// its 价税合计: the tax is the invoice's 价税合计 less the lines' 金额, on its
// first line; no line keeps the negative tax its cells made (0 less 金额).
void InvoiceRowKindsTest::LinesPrintingTheAmountAloneGetNoNegativeTax()
{
    QVector<InvoiceDetailRow> rows {Row(QStringLiteral("25332000000070000001"), 0, -3390, 3390),
                                    Row(QString(), 1000, -1000, 0), Row(QString(), 2000, -2000, 0)};
    const QVector<KindedRow> kinds {Kinded(0, InvoiceRowKind::Invoice, false, false, true),
                                    Kinded(1, InvoiceRowKind::Line, true, false, false),
                                    Kinded(2, InvoiceRowKind::Line, true, false, false)};
    QString message;
    SettleInvoiceRowKinds(&rows, kinds, QStringLiteral("a.xlsx"), &message);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).taxAmount, 390.0);
    QCOMPARE(rows.at(1).taxAmount, 0.0);
    QCOMPARE(rows.at(0).totalAmount + rows.at(1).totalAmount, 3390.0);
}

QTEST_APPLESS_MAIN(InvoiceRowKindsTest)
#include "invoice_row_kinds_test.moc"
