/*
 * Checks the helpers that turn an invoice list's cell texts into amounts, rate texts, issue dates
 * and company names, and those that build keys and digests from a finished row. Most checks are
 * tables: a slot ending in _data lists texts with the expected results, and the slot of the same
 * name runs once for each line of the table. The remaining slots build their rows by hand and
 * change one field at a time. The slots share no state, so each can run alone.
 */
#include "invoices/import/invoice_detail_row.h"

#include <QtTest>

// Qt Test finds the private slots by name, so a table and its check must be renamed together:
// Amounts_data feeds Amounts.
class InvoiceDetailRowTest : public QObject
{
    Q_OBJECT
private slots:
    void Amounts_data();
    void Amounts();
    void RateTexts_data();
    void RateTexts();
    void IdentityKeys_data();
    void IdentityKeys();
    void Digests();
    void TotalRows();
    void CompanyTexts();
    void IssueDates_data();
    void IssueDates();
    void LargestShares();
};

// Text that can't be read and an honest zero both give 0, so the value alone can't tell "免税" from
// an empty cell. The readable column keeps them apart.
void InvoiceDetailRowTest::Amounts_data()
{
    // QFETCH looks columns up by these names, and each row must stream its values in this order
    // and with these exact types. That is why the figures are written 13.0 and not 13: an int
    // doesn't fit a double column.
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("readable");   // false: no rule reads the text (it counts 0, and is said)
    QTest::newRow("grouped") << "1,234.50" << 1234.5 << true;
    QTest::newRow("full-width brackets") << "（1,000）" << -1000.0 << true;
    QTest::newRow("bracketed negative") << "(-5)" << -5.0 << true;
    // The sign is dropped without dividing by 100, so "13%" reads as 13 while "0.13" stays 0.13.
    // Bringing rates to one scale is the work of InvoiceRateText.
    QTest::newRow("percent") << "13%" << 13.0 << true;
    QTest::newRow("fraction") << "0.13" << 0.13 << true;
    QTest::newRow("blanks around") << "  42.5 " << 42.5 << true;
    QTest::newRow("full-width comma") << "2，000" << 2000.0 << true;
    QTest::newRow("empty") << "" << 0.0 << true;
    QTest::newRow("tax free") << "免税" << 0.0 << false;
    // Only two digits follow the blank, so it can't be a thousands separator. Dropping it would
    // make 1234 out of two separate figures.
    QTest::newRow("blank inside") << "12 34" << 0.0 << false;
    // Digits grouped in threes by a space of any width: a thousands separator.
    QTest::newRow("blank as separator") << "1 234" << 1234.0 << true;
    QTest::newRow("no-break space as separator") << "300\u00a0501.60" << 300501.6 << true;
    QTest::newRow("thin space as separator") << "1\u2009300\u2009501.60" << 1300501.6 << true;
    QTest::newRow("narrow no-break space as separator") << "-4\u202f860.00" << -4860.0 << true;
    QTest::newRow("ideographic space as separator") << "¥4\u3000860.00" << 4860.0 << true;
    // After the four hex digits of the escape the text goes on with 0501.60: a group of four
    // digits, which no thousands separator leaves.
    QTest::newRow("spaced groups not of three") << "30\u00a00501.60" << 0.0 << false;
    // Both groups have three digits, but one number may not mix two kinds of separator.
    QTest::newRow("space and comma") << "1\u00a0234,567.00" << 0.0 << false;
    // Amounts as programs write them as text, with their currency.
    QTest::newRow("yuan sign") << "¥1,234.50" << 1234.5 << true;
    QTest::newRow("full-width yuan sign") << "￥1,234.50" << 1234.5 << true;
    QTest::newRow("yuan sign and a blank") << "¥ 1,234.50" << 1234.5 << true;
    // The minus may stand before or after the currency mark; this row and the next expect the same
    // amount.
    QTest::newRow("negative, yuan sign") << "-¥38,051.75" << -38051.75 << true;
    QTest::newRow("yuan sign, negative") << "¥-38,051.75" << -38051.75 << true;
    QTest::newRow("yuan sign in brackets") << "(¥1,000.00)" << -1000.0 << true;
    QTest::newRow("yuan sign before brackets") << "¥(1,000.00)" << -1000.0 << true;
    QTest::newRow("yuan after") << "1,234.50元" << 1234.5 << true;
    QTest::newRow("full-width digits") << "１，２３４．５" << 1234.5 << true;
    // A currency mark with no digits is unreadable, unlike a lone dash or stars, which are read as
    // 0.
    QTest::newRow("yuan sign alone") << "¥" << 0.0 << false;
    QTest::newRow("RMB and a blank") << "RMB 18,000.00" << 18000.0 << true;
    QTest::newRow("CNY and a blank") << "CNY 6,000.00" << 6000.0 << true;
    QTest::newRow("RMB glued") << "RMB18,000.00" << 18000.0 << true;
    QTest::newRow("rmb in lower case") << "rmb 18,000.00" << 18000.0 << true;
    QTest::newRow("RMB and a colon") << "RMB:18,000.00" << 18000.0 << true;
    QTest::newRow("人民币") << "人民币1,234.50" << 1234.5 << true;
    QTest::newRow("CNY after") << "6,000.00 CNY" << 6000.0 << true;
    QTest::newRow("人民币元 after") << "6,000.00人民币元" << 6000.0 << true;
    QTest::newRow("RMB, negative") << "RMB -4,594.56" << -4594.56 << true;
    QTest::newRow("negative, CNY") << "-CNY 4,594.56" << -4594.56 << true;
    QTest::newRow("CNY in brackets") << "(CNY 1,000.00)" << -1000.0 << true;
    QTest::newRow("full-width RMB") << "ＲＭＢ　18,000.00" << 18000.0 << true;
    // Another currency, another unit or words are no amount of the list.
    QTest::newRow("US dollars") << "USD 1,000.00" << 0.0 << false;
    // Taking the figure and ignoring the unit would give 1.5 for an amount of 15,000.
    QTest::newRow("ten thousands") << "1.5万元" << 0.0 << false;
    QTest::newRow("in words") << "壹仟零陆拾元整" << 0.0 << false;
    QTest::newRow("RMB alone") << "RMB" << 0.0 << false;
    // Stars where a free line's tax stands, a dash where a cell has none.
    QTest::newRow("stars") << "***" << 0.0 << true;
    // A dash counts as 0 only when it stands alone; before digits the same character is a minus
    // sign.
    QTest::newRow("a dash") << "-" << 0.0 << true;
    QTest::newRow("a long dash") << "—" << 0.0 << true;
    QTest::newRow("two dashes") << "--" << 0.0 << true;
    // Odd cells as the readers pass them on: no finite number, no amount.
    QTest::newRow("not a number") << "NaN" << 0.0 << false;
    QTest::newRow("not a number, lower case") << "nan" << 0.0 << false;
    QTest::newRow("infinite") << "INF" << 0.0 << false;
    QTest::newRow("infinite, negative") << "-INF" << 0.0 << false;
    QTest::newRow("infinite, signed") << "+inf" << 0.0 << false;
    QTest::newRow("infinite in brackets") << "(INF)" << 0.0 << false;
    QTest::newRow("not a number, yuan sign") << "¥NaN" << 0.0 << false;
    // The largest double is about 1.8E+308, so this text has the form of a number but no finite
    // value.
    QTest::newRow("past a double") << "1E+400" << 0.0 << false;
    // Commas group the digits in threes before the point; any other comma
    // would make another figure of the amount once dropped.
    QTest::newRow("millions") << "1,234,567.89" << 1234567.89 << true;
    QTest::newRow("a decimal comma, RMB") << "RMB 1.000,00" << 0.0 << false;
    // With its comma dropped this would read as 1.00000, a thousandth of the amount meant.
    QTest::newRow("a decimal comma") << "1.000,00" << 0.0 << false;
    // With its comma dropped this would read as 1234 instead of 12.34.
    QTest::newRow("a comma for the point") << "12,34" << 0.0 << false;
    QTest::newRow("four digits after a comma") << "1,2345.00" << 0.0 << false;
    QTest::newRow("a comma first") << ",123" << 0.0 << false;
    // The minus sign as typesetting programs write it.
    QTest::newRow("minus sign") << "−1,500.00" << -1500.0 << true;
    QTest::newRow("yuan sign, minus sign") << "¥−1,500.00" << -1500.0 << true;
    // Negatives as accountants print them: a minus after the figure, a
    // triangle before it; two signs tell no one amount.
    QTest::newRow("trailing minus") << "126,200.00-" << -126200.0 << true;
    QTest::newRow("trailing minus after a blank") << "126,200.00 -" << -126200.0 << true;
    QTest::newRow("trailing minus, yuan sign") << "¥126,200.00-" << -126200.0 << true;
    QTest::newRow("trailing minus, full width") << "１２６，２００．００－" << -126200.0 << true;
    QTest::newRow("triangle") << "△1,234.00" << -1234.0 << true;
    QTest::newRow("black triangle") << "▲1,234.00" << -1234.0 << true;
    QTest::newRow("triangle and a blank") << "△ 1,234.00" << -1234.0 << true;
    QTest::newRow("minus before and after") << "-1,234.00-" << 0.0 << false;
    QTest::newRow("triangle and a trailing minus") << "△1,234.00-" << 0.0 << false;
    // Brackets already mean a negative, so the triangle is a second sign, just as a minus at both
    // ends is.
    QTest::newRow("triangle before brackets") << "△(1,234.00)" << 0.0 << false;
    QTest::newRow("trailing minus after brackets") << "(1,234.00)-" << 0.0 << false;
}

void InvoiceDetailRowTest::Amounts()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(bool, readable);
    QCOMPARE(ParseInvoiceAmount(text), value);
    // Starting at -1 shows that a failed read also writes 0 to the output; if it left the variable
    // alone, the last comparison would fail.
    double read = -1;
    QCOMPARE(ReadInvoiceAmount(text, &read), readable);
    QCOMPARE(read, value);
}

// A bare number below 1 is a fraction and is multiplied by 100; from 1 upwards it is already a
// percentage. So "0.13" and "13" both become "13%".
void InvoiceDetailRowTest::RateTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("rate");
    // A number cell reads as its percentage, the text the rules look for.
    QTest::newRow("fraction under a percent format") << "0.13" << "13%";
    QTest::newRow("fraction of nine") << "0.09" << "9%";
    QTest::newRow("fraction of three") << "0.03" << "3%";
    QTest::newRow("fraction of one") << "0.01" << "1%";
    QTest::newRow("fraction with a half") << "0.015" << "1.5%";
    // These are the digits of the double nearest to 0.13; the tail must not show up in the
    // percentage.
    QTest::newRow("stored double of 0.13") << "0.13000000000000000444" << "13%";
    QTest::newRow("plain percentage") << "13" << "13%";
    // This is the boundary between the two readings: 1 means one percent, not the fraction that
    // would make 100%.
    QTest::newRow("plain one is one percent") << "1" << "1%";
    QTest::newRow("plain percentage with a half") << "1.5" << "1.5%";
    QTest::newRow("zero") << "0" << "0%";
    QTest::newRow("blanks around") << " 0.06 " << "6%";
    // Texts stay as written.
    QTest::newRow("percent text") << "13%" << "13%";
    // The percent sign settles the scale, so a figure below 1 is not multiplied again to give 50%.
    QTest::newRow("fraction as percent text") << "0.5%" << "0.5%";
    // A percentage written with places, as some programs write it.
    QTest::newRow("percent with two places") << "13.00%" << "13%";
    // Only the zeros at the end go, so 1.50 keeps its half.
    QTest::newRow("percent with a half, two places") << "1.50%" << "1.5%";
    QTest::newRow("zero percent with places") << "0.00%" << "0%";
    QTest::newRow("percent with a blank before the sign") << "9.00 %" << "9%";
    // Words are kept, so an exempt line stays distinct from one taxed at "0%".
    QTest::newRow("tax free") << "免税" << "免税";
    QTest::newRow("not taxed") << "不征税" << "不征税";
    QTest::newRow("masked") << "***" << "***";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("negative") << "-0.13" << "-0.13";
}

void InvoiceDetailRowTest::RateTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, rate);
    QCOMPARE(InvoiceRateText(text), rate);
}

void InvoiceDetailRowTest::IdentityKeys_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("digital");
    QTest::addColumn<QString>("key");
    QTest::newRow("digital wins") << "3100"
                                  << "0001"
                                  << "2431"
                                  << "2431";
    QTest::newRow("code and number") << "3100"
                                     << "0001"
                                     << ""
                                     << "3100/0001";
    // The slash stays when there is no code, so this key differs from that of a digital number
    // "0001".
    QTest::newRow("number only") << ""
                                 << "0001"
                                 << ""
                                 << "/0001";
    // With no number at all the key is empty rather than a lone slash.
    QTest::newRow("none") << ""
                          << ""
                          << ""
                          << "";
}

void InvoiceDetailRowTest::IdentityKeys()
{
    QFETCH(QString, code);
    QFETCH(QString, number);
    QFETCH(QString, digital);
    QFETCH(QString, key);
    InvoiceDetailRow row;
    row.invoiceCode = code;
    row.invoiceNumber = number;
    row.digitalNumber = digital;
    QCOMPARE(InvoiceIdentityKey(row), key);
}

// Each variant starts from the same row and differs in one field, so a failure points to the field
// the digest missed.
void InvoiceDetailRowTest::Digests()
{
    InvoiceDetailRow row;
    row.invoiceNumber = QStringLiteral("0001");
    row.amount = 100;
    row.taxRateText = QStringLiteral("13%");
    const InvoiceDetailRow copy = row;
    QCOMPARE(InvoiceRowDigest(row).size(), 32);
    QCOMPARE(InvoiceRowDigest(copy), InvoiceRowDigest(row));
    InvoiceDetailRow remarks = row;
    remarks.remarks = QStringLiteral("备注");
    QVERIFY(InvoiceRowDigest(remarks) != InvoiceRowDigest(row));
    InvoiceDetailRow rate = row;
    // InvoiceRateText makes "13%" of both texts, yet the digests differ: the digest follows the
    // text as stored, not its meaning.
    rate.taxRateText = QStringLiteral("0.13");
    QVERIFY(InvoiceRowDigest(rate) != InvoiceRowDigest(row));
    InvoiceDetailRow emptyText = row;
    // A null and an empty QString compare equal with ==, but the digest tells them apart. Filling
    // an unset field with an empty text therefore changes a row's digest.
    emptyText.issuer = QLatin1String("");
    QVERIFY(InvoiceRowDigest(emptyText) != InvoiceRowDigest(row));
}

// The word counts only in certain fields and only as the whole text.
void InvoiceDetailRowTest::TotalRows()
{
    InvoiceDetailRow row;
    row.productName = QStringLiteral("合计");
    QVERIFY(IsTotalRow(row));
    // The leading blank is enough to stop the match, so the text has to be trimmed before it gets
    // here.
    row.productName = QStringLiteral(" 合计");
    QVERIFY(!IsTotalRow(row));
    // The product name is cleared first, so only the invoice number could match, and it must not.
    row.productName.clear();
    row.invoiceNumber = QStringLiteral("合计");
    QVERIFY(!IsTotalRow(row));
    row.buyerName = QStringLiteral("合计");
    QVERIFY(IsTotalRow(row));
}

void InvoiceDetailRowTest::CompanyTexts()
{
    // Comparing two normalized texts shows that blanks, letter case and round brackets don't
    // matter, without fixing what the normalized form looks like.
    QCOMPARE(NormalizeCompanyText(QStringLiteral(" ABC 科技（上海） 有限公司 ")),
             NormalizeCompanyText(QStringLiteral("abc科技上海有限公司")));
    // Tax ids come out in lower case too, so a normalized id must be compared with another
    // normalized one, not with the text as written.
    QCOMPARE(NormalizeCompanyText(QStringLiteral("91310000MA1FL0001X")), QStringLiteral("91310000ma1fl0001x"));
    // Names typed with ideographic or no-break spaces between their parts.
    QCOMPARE(NormalizeCompanyText(QStringLiteral("ABC科技\u3000（上海）\u00a0有限公司")),
             NormalizeCompanyText(QStringLiteral("abc科技上海有限公司")));
    // Letters, digits and brackets typed full-width.
    QCOMPARE(NormalizeCompanyText(QStringLiteral("ＡＢＣ科技［上海］有限公司")),
             NormalizeCompanyText(QStringLiteral("abc科技[上海]有限公司")));
    QCOMPARE(NormalizeCompanyText(QStringLiteral("９１３１００００ＭＡ１ＦＬ０００１Ｘ")), QStringLiteral("91310000ma1fl0001x"));
}

// Each text goes through two functions: one rewrites it in a single form, the other gives the
// calendar day. Where no day can be told, the text comes back unchanged and the day is an invalid
// QDate.
void InvoiceDetailRowTest::IssueDates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("date");   // InvoiceDateText
    QTest::addColumn<QDate>("day");      // InvoiceIssueDay
    const QDate day(2025, 3, 30);
    QTest::newRow("one form") << "2025-03-30" << "2025-03-30" << day;
    QTest::newRow("slashes") << "2025/03/30" << "2025-03-30" << day;
    QTest::newRow("slashes, no zeros") << "2025/3/5" << "2025-03-05" << QDate(2025, 3, 5);
    QTest::newRow("dots") << "2025.03.30" << "2025-03-30" << day;
    QTest::newRow("Chinese") << "2025年3月30日" << "2025-03-30" << day;
    QTest::newRow("Chinese, spaced") << "2025 年 03 月 30 日" << "2025-03-30" << day;
    QTest::newRow("eight digits") << "20250330" << "2025-03-30" << day;
    QTest::newRow("full-width digits") << "２０２５－０３－３０" << "2025-03-30" << day;
    // The time stays in the text but has no part in the day.
    QTest::newRow("date-time") << "2025-03-30 10:20:30" << "2025-03-30 10:20:30" << day;
    // The hour is padded and the missing seconds become 00, so texts of differing precision end up
    // in one form.
    QTest::newRow("date-time, slashes, minutes") << "2025/3/30 9:05" << "2025-03-30 09:05:00" << day;
    QTest::newRow("date-time with a T") << "2025-03-30T10:20:30" << "2025-03-30 10:20:30" << day;
    QTest::newRow("Chinese date-time") << "2025年3月30日 10时20分30秒" << "2025-03-30 10:20:30" << day;
    QTest::newRow("blanks around") << " 2025-03-30 " << "2025-03-30" << day;
    // Texts that name no day stay as they are.
    QTest::newRow("a month") << "2025年3月" << "2025年3月" << QDate();
    // The pattern fits, but February has no 30th, so the day is refused rather than moved into
    // March.
    QTest::newRow("no such day") << "2025-02-30" << "2025-02-30" << QDate();
    // An impossible time voids the whole text, even though its date part is valid.
    QTest::newRow("no such time") << "2025-03-30 25:00:00" << "2025-03-30 25:00:00" << QDate();
    QTest::newRow("seven digits") << "2025033" << "2025033" << QDate();
    // A spreadsheet would show this serial as 2025-03-30, but as text it is not converted.
    QTest::newRow("a serial day") << "45746" << "45746" << QDate();
    QTest::newRow("text") << "待开票" << "待开票" << QDate();
    QTest::newRow("empty") << "" << "" << QDate();
}

void InvoiceDetailRowTest::IssueDates()
{
    QFETCH(QString, text);
    QFETCH(QString, date);
    QFETCH(QDate, day);
    QCOMPARE(InvoiceDateText(text), date);
    QCOMPARE(InvoiceIssueDay(text), day);
}

// Shares are taken by magnitude: -500 against 1000 gives 0.5, ahead of 300 with 0.3. The sign of
// the total makes no difference either.
void InvoiceDetailRowTest::LargestShares()
{
    const QMap<QString, double> amounts {{"a", 300}, {"b", -500}, {"c", 200}};
    QCOMPARE(LargestShare(amounts, 1000), 0.5);
    QCOMPARE(LargestShare(amounts, -1000), 0.5);
    // With no amounts there is no largest one, and the share is 0.
    QCOMPARE(LargestShare({}, 1000), 0.0);
}

// This main creates a QCoreApplication and needs no display. The .moc include must follow the
// class, because Q_OBJECT is used here in a source file.
QTEST_GUILESS_MAIN(InvoiceDetailRowTest)
#include "invoice_detail_row_test.moc"
