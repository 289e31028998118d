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
    void HeldDigits_data();
    void HeldDigits();
    void UncertainCounts_data();
    void UncertainCounts();
    void UncertainCountsOverLists_data();
    void UncertainCountsOverLists();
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
    // Nor when that list comes first.
    QTest::newRow("a column the first list leaves out")
        << Case {{{QStringLiteral("b.xlsx 工作表“Sheet1”"), false, {noId}}, {list, false, {Held()}}},
                 {{kDigits}, {kDigits}},
                 QString()};
    // Totals a few cents apart are other invoices.
    QTest::newRow("a row an invoice, totals cents apart")
        << Case {{{list, true, {Held(), Held(QStringLiteral("2025-03-04"), QStringLiteral("浙江华通电子有限公司"), 100.2)}}},
                 {{kDigits + QStringLiteral("（价税合计 113.00）"), kDigits + QStringLiteral("（价税合计 113.23）")}},
                 said(list, kDigits + QStringLiteral(" 第2行（价税合计 113.00）、第3行（价税合计 113.23）"))};
    // The same lines another export writes with the numbers as text take
    // those numbers, each text line once, in order.
    const auto asText = [](const QString &number, double amount = 100) {
        Line line = Held(QStringLiteral("2025-03-04"), QStringLiteral("浙江华通电子有限公司"), amount);
        line.number = number;
        line.held = false;
        return line;
    };
    const QString textList = QStringLiteral("c.xlsx 工作表“进项发票”");
    QTest::newRow("the same lines written as text")
        << Case {{{list, false, {Held(), Held(QStringLiteral("2025-03-04"), QStringLiteral("浙江华通电子有限公司"), 300), Held()}},
                  {textList, false, {asText("24332000000012500001"), asText("24332000000012500002", 300),
                                 asText("24332000000012500003")}}},
                 {{"24332000000012500001", "24332000000012500002", "24332000000012500003"},
                  {"24332000000012500001", "24332000000012500002", "24332000000012500003"}},
                 QString()};
    Line next = Held(QStringLiteral("2025-03-18"));
    next.number = QStringLiteral("24332000000012600000");
    Line nextText = asText("24332000000012600001");
    nextText.day = next.day;
    // A list of a row an invoice beside the other export's goods lines: the
    // only number a held row's line can be, an invoice of two goods lines,
    // is its number.
    Line nextHeld = next;
    nextHeld.day = QStringLiteral("2025-03-04");
    Line nextLine = asText("24332000000012600001");
    QTest::newRow("the only number an invoice of two goods lines")
        << Case {{{list, true, {Held(QStringLiteral("2025-03-04"), QStringLiteral("浙江华通电子有限公司"), 300), nextHeld}},
                  {textList, false, {asText("24332000000012500001"), asText("24332000000012500001", 200), nextLine}}},
                 {{"24332000000012500001", "24332000000012600001"},
                  {"24332000000012500001", "24332000000012500001", "24332000000012600001"}},
                 QString()};
    QTest::newRow("written as text, rounded at its 15th digit")
        << Case {{{list, false, {Held(), next}},
                  {textList, false, {asText("24332000000012459999"), nextText}}},
                 {{"24332000000012459999", "24332000000012600001"}, {"24332000000012459999", "24332000000012600001"}},
                 QString()};
    // The only line two lists share may be the next number's invoice of the
    // same day, party, goods and amount (a sale split under the invoicing
    // limit): its digits stay, both ends said.
    QTest::newRow("the only line two lists share")
        << Case {{{list, false, {Held()}}, {textList, false, {asText("24332000000012500002")}}},
                 {{kDigits}, {"24332000000012500002"}},
                 QStringLiteral("所选发票资料的发票号码存为数值，有 1 张发票存下的数字与另一份资料的发票号码前 15 位相同，开票日期、"
                                "购销方、商品和金额也相同，但两份资料没有其他相同的发票，无法确定是同一张发票导出了两次，还是号码"
                                "相邻的两张发票（如一笔销售分开开具）：a.xlsx 工作表“进项发票” 第2行（存下的数字 "
                                "24332000000012500000）与 c.xlsx 工作表“进项发票” 的 24332000000012500002。已按不同发票计；"
                                "如为同一张发票，发票张数应少 1 张。请将号码列设为文本后重新导出核对。")};
    // Digits that can be either of two numbers of its line the other export
    // writes take neither, though the exports share other invoices.
    QTest::newRow("digits that can be two numbers of the line")
        << Case {{{list, false, {Held(), Held(QStringLiteral("2025-03-04"), QStringLiteral("浙江华通电子有限公司"), 300),
                                 Held(QStringLiteral("2025-03-04"), QStringLiteral("浙江华通电子有限公司"), 500)}},
                  {textList, false, {asText("24332000000012500001"), asText("24332000000012500002", 300),
                                     asText("24332000000012500003"), asText("24332000000012500004", 500)}}},
                 {{kDigits, "24332000000012500002", "24332000000012500004"},
                  {"24332000000012500001", "24332000000012500002", "24332000000012500003", "24332000000012500004"}},
                 QStringLiteral("所选发票资料的发票号码存为数值，有 1 行存下的数字可能是另一份资料中几张开票日期、购销方、商品和金额"
                                "都相同的发票中的任一张，无法确定是哪一张：a.xlsx 工作表“进项发票” 第2行（存下的数字 "
                                "24332000000012500000）可能是 c.xlsx 工作表“进项发票” 的 24332000000012500001、"
                                "24332000000012500003 中的任一张。已按不同发票计；如为其中一张，发票张数应少 1 张。"
                                "请将号码列设为文本后重新导出核对。")};
    QTest::newRow("written as text, other first digits")
        << Case {{{list, false, {Held()}}, {textList, false, {asText("24332000000012600001")}}},
                 {{kDigits}, {"24332000000012600001"}},
                 QString()};
    QTest::newRow("written as text, another line")
        << Case {{{list, false, {Held()}}, {textList, false, {asText("24332000000012500001", 250)}}},
                 {{kDigits}, {"24332000000012500001"}},
                 QString()};
    Line otherBuyerDay = asText("24332000000012500001");
    otherBuyerDay.day = QStringLiteral("2025-03-05");
    QTest::newRow("written as text, another day")
        << Case {{{list, false, {Held()}}, {textList, false, {otherBuyerDay}}}, {{kDigits}, {"24332000000012500001"}},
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

void HeldInvoiceNumbersTest::HeldDigits_data()
{
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("full");
    QTest::addColumn<bool>("of");
    QTest::newRow("cut at the 15th digit") << kDigits << "24332000000012599999" << true;
    QTest::newRow("rounded at the 15th digit") << kDigits << "24332000000012450000" << true;
    QTest::newRow("rounded through nines") << "24332000000013000000" << "24332000000012999999" << true;
    QTest::newRow("a double's digits past the 15th") << "24332000000012501000" << "24332000000012500001" << true;
    // A cell of 16 digits (a program writing the number as a double) allows
    // half its last digit and the double's spacing (4,096) either side.
    QTest::newRow("within a double's spacing") << "24352000000218640000" << "24352000000218640232" << true;
    QTest::newRow("past a double's spacing") << "24352000000218640000" << "24352000000218649097" << false;
    QTest::newRow("the 15 digits alike, past the 16th") << "24352000000218640000" << "24352000000218699999" << false;
    QTest::newRow("below the rounding") << kDigits << "24332000000012449999" << false;
    QTest::newRow("the 15th digit differs") << kDigits << "24332000000012600000" << false;
    QTest::newRow("another count of digits") << kDigits << "2433200000001250001" << false;
    QTest::newRow("the same digits") << kDigits << kDigits << false;
    QTest::newRow("15 digits") << "243320000000125" << "243320000000125" << false;
    QTest::newRow("letters") << kDigits << "2433200000001250000A" << false;
}

void HeldInvoiceNumbersTest::HeldDigits()
{
    QFETCH(QString, held);
    QFETCH(QString, full);
    QFETCH(bool, of);
    QCOMPARE(HeldDigitsOf(held, full), of);
}

void HeldInvoiceNumbersTest::UncertainCounts_data()
{
    QTest::addColumn<QStringList>("keys");     // each row's identity
    QTest::addColumn<QStringList>("places");   // the rows read from held cells
    QTest::addColumn<QString>("status");       // the first row's
    QTest::addColumn<QString>("message");
    const auto said = [](const QString &groups, int counted, int most) {
        return QStringLiteral("a.xlsx 工作表“销项发票”的发票号码存为数值，%1，开票日期和购销方等也相同，无法区分是一张发票的多行"
                              "还是多张发票：%2。发票张数按 %3 张计，最多可能为 %4 张，依张数的数字以此为准；各行金额均已全额计入。"
                              "请将号码列设为文本后重新导出核对。")
            .arg(groups.section(QLatin1Char('|'), 0, 0), groups.section(QLatin1Char('|'), 1))
            .arg(counted)
            .arg(most);
    };
    QTest::newRow("three lines of held digits")
        << QStringList {kDigits, kDigits, kDigits, "24332000000099990001"} << QStringList {"第2行", "第3行", "第4行", ""}
        << QString()
        << said(QStringLiteral("有 1 张发票的多行存下的号码相同|") + kDigits
                    + QStringLiteral("（第2行、第3行、第4行）按 1 张计，最多可能为 3 张"),
                2, 4);
    // A goods line that took the digits from the line above is that line's.
    QTest::newRow("a goods line under its invoice")
        << QStringList {kDigits, kDigits, kDigits} << QStringList {"第2行", "", "第4行"} << QString()
        << said(QStringLiteral("有 1 张发票的多行存下的号码相同|") + kDigits
                    + QStringLiteral("（第2行、第4行）按 1 张计，最多可能为 2 张"),
                1, 2);
    QTest::newRow("one line of its digits") << QStringList {kDigits, "24332000000099990001"}
                                            << QStringList {"第2行", "第3行"} << QString() << QString();
    QTest::newRow("digits written as text") << QStringList {kDigits, kDigits} << QStringList {"", ""} << QString()
                                            << QString();
    // A voided invoice counts in no figure.
    QTest::newRow("one of them voided") << QStringList {kDigits, kDigits} << QStringList {"第2行", "第3行"}
                                        << QStringLiteral("作废") << QString();
}

// Rows of held digits whose fields agree count as one invoice, each row
// that held the digits itself an invoice it may be: both ends are said.
void HeldInvoiceNumbersTest::UncertainCounts()
{
    QFETCH(QStringList, keys);
    QFETCH(QStringList, places);
    QFETCH(QString, status);
    QFETCH(QString, message);
    QVector<InvoiceDetailRow> rows;
    for (const QString &key : keys) {
        Line line = Held();
        line.number = key;
        rows.append(RowOf(line));
    }
    rows[0].status = status;
    const QVector<UncertainInvoice> uncertain = UncertainHeldInvoices(rows, places);
    QCOMPARE(UncertainInvoicesMessage(QStringLiteral("a.xlsx 工作表“销项发票”"), rows, places, uncertain), message);
}

void HeldInvoiceNumbersTest::UncertainCountsOverLists_data()
{
    // Each list's rows, "identity|place" (no place: not read from a held cell).
    QTest::addColumn<QStringList>("first");    // a.xlsx's
    QTest::addColumn<QStringList>("second");   // b.xlsx's
    QTest::addColumn<QString>("named");        // the invoices as the message names them
    const QString other = QStringLiteral("24332000000099990000");
    const QString a = QStringLiteral("a.xlsx 工作表“销项发票”");
    const QString b = QStringLiteral("b.xlsx 工作表“销项发票”");
    const QString once = QStringLiteral("（%1）按 1 张计，最多可能为 %2 张");
    QTest::newRow("rows of one list")
        << QStringList {kDigits + "|第3行", kDigits + "|第4行"} << QStringList {other + "|第2行"}
        << kDigits + once.arg(a + "第3行、第4行").arg(2);
    // Each list named once before its own rows.
    QTest::newRow("rows of both lists")
        << QStringList {kDigits + "|第3行", kDigits + "|第4行"} << QStringList {kDigits + "|第7行"}
        << kDigits + once.arg(a + "第3行、第4行、" + b + "第7行").arg(3);
    QTest::newRow("an invoice in each list")
        << QStringList {kDigits + "|第3行", kDigits + "|第4行", QStringLiteral("24332000000011110000|")}
        << QStringList {other + "|第7行", other + "|第8行", other + "|第9行"}
        << kDigits + once.arg(a + "第3行、第4行").arg(2) + QStringLiteral("；") + other
               + once.arg(b + "第7行、第8行、第9行").arg(3);
    // A goods line that took its digits from the line above names no place.
    QTest::newRow("a goods line under its invoice")
        << QStringList {kDigits + "|第3行", kDigits + "|", kDigits + "|第5行"} << QStringList {kDigits + "|第2行"}
        << kDigits + once.arg(a + "第3行、第5行、" + b + "第2行").arg(3);
}

// A side of several lists names each list once, then its rows.
void HeldInvoiceNumbersTest::UncertainCountsOverLists()
{
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(QString, named);
    QVector<InvoiceDetailRow> rows[2];
    HeldInvoiceList lists[2];
    QVector<InvoiceDetailRow> merged;
    QStringList places;
    const QStringList given[2] = {first, second};
    for (int l = 0; l < 2; ++l) {
        lists[l].rows = &rows[l];
        lists[l].held.list = QString::fromLatin1(l ? "b.xlsx" : "a.xlsx") + QStringLiteral(" 工作表“销项发票”");
        for (const QString &entry : given[l]) {
            Line line = Held();
            line.number = entry.section(QLatin1Char('|'), 0, 0);
            const QString place = entry.section(QLatin1Char('|'), 1);
            if (!place.isEmpty())
                lists[l].held.rows.append({rows[l].size(), place});
            rows[l].append(RowOf(line));
        }
        places << HeldRowPlaces(lists[l], lists[l].held.list);
        merged << rows[l];
    }
    const QVector<UncertainInvoice> uncertain = UncertainHeldInvoices(merged, places);
    const QString message = UncertainInvoicesMessage(QStringLiteral("所选销项发票资料"), merged, places, uncertain);
    const QString start = QStringLiteral("无法区分是一张发票的多行还是多张发票：");
    const int from = message.indexOf(start) + start.size();
    QVERIFY2(from >= start.size(), qPrintable(message));
    QCOMPARE(message.mid(from, message.indexOf(QStringLiteral("。发票张数")) - from), named);
}

QTEST_APPLESS_MAIN(HeldInvoiceNumbersTest)
#include "held_invoice_numbers_test.moc"
