#include "invoices/import/held_invoice_numbers.h"

#include <QtTest>

namespace {

// One line of a list: its number, whether a number cell held it, its day,
// parties and amounts.
struct Line {
    QString number;
    bool held = true;
    QString day = QStringLiteral("2025-03-04");
    QString sellerId = QStringLiteral("91330108MA2B1K7X1F");
    QString seller = QStringLiteral("浙江华通电子有限公司");
    double amount = 100;
};

struct List {
    QString name;
    bool invoicePerRow = false;
    QVector<Line> lines;
};

struct Case {
    QVector<List> lists;
    QVector<QStringList> keys;   // each list's identities after
    QString message;             // empty: nothing kept apart
};

const QString kDigits = QStringLiteral("24332000000012500000");

Line Held(const QString &day = QStringLiteral("2025-03-04"), const QString &seller = QStringLiteral("浙江华通电子有限公司"),
          double amount = 100)
{
    Line line;
    line.number = kDigits;
    line.day = day;
    line.seller = seller;
    line.amount = amount;
    return line;
}

InvoiceDetailRow RowOf(const Line &line)
{
    InvoiceDetailRow row;
    row.digitalNumber = line.number;
    row.issueDate = line.day;
    row.sellerTaxId = line.sellerId;
    row.sellerName = line.seller;
    row.buyerTaxId = QStringLiteral("91330106MA2H8QX01K");
    row.buyerName = QStringLiteral("杭州青禾科技有限公司");
    row.amount = line.amount;
    row.taxAmount = line.amount * 0.13;
    row.totalAmount = line.amount * 1.13;
    return row;
}

}   // namespace

Q_DECLARE_METATYPE(Case)

class HeldInvoiceNumbersTest : public QObject
{
    Q_OBJECT
private slots:
    void TellsInvoicesApart_data();
    void TellsInvoicesApart();
};

void HeldInvoiceNumbersTest::TellsInvoicesApart_data()
{
    QTest::addColumn<Case>("given");
    const QString day = QStringLiteral("（2025-03-04）");
    const QString later = QStringLiteral("（2025-03-18）");
    const QString list = QStringLiteral("a.xlsx 工作表“进项发票”");
    const auto said = [](const QString &where, const QString &groups) {
        return QStringLiteral("%1的发票号码存为数值，有 1 组号码存下的数字相同，但开票日期、购销方或金额不同，已按不同发票分开计："
                              "%2。请将号码列设为文本后重新导出核对。")
            .arg(where, groups);
    };
    Line otherDay = Held(QStringLiteral("2025-03-18"));
    otherDay.amount = 200;
    QTest::newRow("goods lines of one invoice")
        << Case {{{list, false, {Held(), Held(QStringLiteral("2025-03-04"), QStringLiteral("浙江华通电子有限公司"), 250)}}},
                 {{kDigits, kDigits}},
                 QString()};
    QTest::newRow("another day")
        << Case {{{list, false, {Held(), otherDay}}},
                 {{kDigits + day, kDigits + later}},
                 said(list, kDigits + QStringLiteral(" 第2行（2025-03-04）、第3行（2025-03-18）"))};
    QTest::newRow("another seller on the day")
        << Case {{{list, false, {Held(), Held(QStringLiteral("2025-03-04"), QStringLiteral("上海申城办公用品有限公司"))}}},
                 {{kDigits + QStringLiteral("（浙江华通电子有限公司）"), kDigits + QStringLiteral("（上海申城办公用品有限公司）")}},
                 said(list, kDigits + QStringLiteral(" 第2行（浙江华通电子有限公司）、第3行（上海申城办公用品有限公司）"))};
    // Another supplier is told by its name, not its tax id as well.
    Line supplier = Held(QStringLiteral("2025-03-04"), QStringLiteral("上海申城办公用品有限公司"));
    supplier.sellerId = QStringLiteral("91310104MA1FR3D80G");
    QTest::newRow("another supplier")
        << Case {{{list, false, {Held(), supplier}}},
                 {{kDigits + QStringLiteral("（浙江华通电子有限公司）"), kDigits + QStringLiteral("（上海申城办公用品有限公司）")}},
                 said(list, kDigits + QStringLiteral(" 第2行（浙江华通电子有限公司）、第3行（上海申城办公用品有限公司）"))};
    // A list of a row an invoice holds each invoice's totals.
    QTest::newRow("a row an invoice, other totals")
        << Case {{{list, true, {Held(), Held(QStringLiteral("2025-03-04"), QStringLiteral("浙江华通电子有限公司"), 200)}}},
                 {{kDigits + QStringLiteral("（价税合计 113.00）"), kDigits + QStringLiteral("（价税合计 226.00）")}},
                 said(list, kDigits + QStringLiteral(" 第2行（价税合计 113.00）、第3行（价税合计 226.00）"))};
    // A line that took its number from the invoice above, or a text of the
    // same digits, is under those digits too.
    Line text = otherDay;
    text.held = false;
    QTest::newRow("a text of the same digits")
        << Case {{{list, false, {Held(), text}}},
                 {{kDigits + day, kDigits + later}},
                 said(list, kDigits + QStringLiteral(" 第2行（2025-03-04）"))};
    // Digits that no number cell held are the number the list wrote.
    Line written = Held();
    written.held = false;
    Line writtenLater = otherDay;
    writtenLater.held = false;
    QTest::newRow("numbers written as text")
        << Case {{{list, false, {written, writtenLater}}}, {{kDigits, kDigits}}, QString()};
    // A field one list never fills tells nothing of its invoices.
    Line noId = Held();
    noId.sellerId.clear();
    QTest::newRow("a column one list leaves out")
        << Case {{{list, false, {Held()}}, {QStringLiteral("b.xlsx 工作表“Sheet1”"), false, {noId}}},
                 {{kDigits}, {kDigits}},
                 QString()};
    // Exports of one side are told apart together, each place by its list.
    QTest::newRow("two lists")
        << Case {{{list, false, {Held()}}, {QStringLiteral("b.xlsx 工作表“Sheet1”"), false, {otherDay, Held()}}},
                 {{kDigits + day}, {kDigits + later, kDigits + day}},
                 said(QStringLiteral("所选发票资料"),
                      kDigits + QStringLiteral(" a.xlsx 工作表“进项发票” 第2行、b.xlsx 工作表“Sheet1” 第3行（2025-03-04）、"
                                               "b.xlsx 工作表“Sheet1” 第2行（2025-03-18）"))};
}

// Rows of digits a number cell held are one invoice where their invoice
// fields agree, and other invoices keep apart, named, where they do not.
void HeldInvoiceNumbersTest::TellsInvoicesApart()
{
    QFETCH(Case, given);
    QVector<QVector<InvoiceDetailRow>> rows(given.lists.size());
    QVector<HeldInvoiceList> lists;
    for (int l = 0; l < given.lists.size(); ++l) {
        HeldInvoiceNumbers held;
        held.list = given.lists.at(l).name;
        held.invoicePerRow = given.lists.at(l).invoicePerRow;
        for (int i = 0; i < given.lists.at(l).lines.size(); ++i) {
            rows[l].append(RowOf(given.lists.at(l).lines.at(i)));
            if (given.lists.at(l).lines.at(i).held)
                held.rows.append({i, QStringLiteral("第%1行").arg(i + 2)});
        }
        lists.append({&rows[l], held});
    }
    const QStringList messages = SeparateHeldInvoices(lists);
    for (int l = 0; l < rows.size(); ++l) {
        QStringList keys;
        for (const InvoiceDetailRow &row : rows.at(l))
            keys << InvoiceIdentityKey(row);
        QCOMPARE(keys, given.keys.at(l));
    }
    QCOMPARE(messages, given.message.isEmpty() ? QStringList() : QStringList {given.message});
}

QTEST_APPLESS_MAIN(HeldInvoiceNumbersTest)
#include "held_invoice_numbers_test.moc"
