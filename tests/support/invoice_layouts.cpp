#include "tests/support/invoice_layouts.h"

#include "invoices/import/invoice_findings.h"
#include "tests/support/fixture_script.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// Sums of cents read from doubles: half a cent apart is another figure.
bool SameAmount(double read, double truth)
{
    return std::fabs(read - truth) < 0.005;
}

QString Amount(double value)
{
    return QString::number(value, 'f', 2);
}

QStringList Strings(const QJsonValue &value)
{
    QStringList out;
    for (const QJsonValue &item : value.toArray())
        out << item.toString();
    return out;
}

}   // namespace

QString MakeInvoiceLayouts(const QString &folder)
{
    return RunFixtureScript(QStringLiteral(QRX_SUPPORT_SOURCE_ROOT "/tests/support/layouts/make_invoice_layouts.py"),
                            {folder});
}

QString MakePayrollLayouts(const QString &folder)
{
    return RunFixtureScript(QStringLiteral(QRX_SUPPORT_SOURCE_ROOT "/tests/support/layouts/make_payroll_layouts.py"),
                            {folder});
}

bool ReadInvoiceLayoutManifest(const QString &folder, InvoiceLayoutManifest *manifest, QString *error)
{
    QFile file(QDir(folder).filePath(QStringLiteral("invoice_layouts.json")));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.fileName() + QStringLiteral(" cannot be read");
        return false;
    }
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    manifest->company = root.value(QStringLiteral("company")).toString();
    manifest->sales = root.value(QStringLiteral("sides")).toObject().value(QStringLiteral("sales")).toObject();
    manifest->purchase = root.value(QStringLiteral("sides")).toObject().value(QStringLiteral("purchase")).toObject();
    for (const QJsonValue &value : root.value(QStringLiteral("files")).toArray()) {
        const QJsonObject entry = value.toObject();
        manifest->files << InvoiceLayoutFile {entry.value(QStringLiteral("file")).toString(),
                                              entry.value(QStringLiteral("side")).toString(),
                                              entry.value(QStringLiteral("shows")).toString(),
                                              Strings(entry.value(QStringLiteral("refusal"))),
                                              entry.value(QStringLiteral("truth")).toObject(),
                                              entry.value(QStringLiteral("sheet")).toObject(),
                                              entry.value(QStringLiteral("named")).toBool(true),
                                              entry.value(QStringLiteral("ranked")).toBool(true),
                                              entry.value(QStringLiteral("confirm")).toBool(false)};
    }
    for (const QJsonValue &value : root.value(QStringLiteral("merges")).toArray()) {
        const QJsonObject entry = value.toObject();
        manifest->merges << InvoiceLayoutMerge {entry.value(QStringLiteral("side")).toString(),
                                                Strings(entry.value(QStringLiteral("files"))),
                                                entry.value(QStringLiteral("shows")).toString()};
    }
    for (const QJsonValue &value : root.value(QStringLiteral("folders")).toArray()) {
        const QJsonObject entry = value.toObject();
        InvoiceLayoutFolder folder {Strings(entry.value(QStringLiteral("files"))),
                                    entry.value(QStringLiteral("shows")).toString(), {}};
        for (const QJsonValue &sheet : entry.value(QStringLiteral("directions")).toArray())
            folder.directions << InvoiceLayoutDirection {sheet.toObject().value(QStringLiteral("file")).toString(),
                                                         sheet.toObject().value(QStringLiteral("sheet")).toString(),
                                                         sheet.toObject().value(QStringLiteral("direction")).toString()};
        manifest->folders << folder;
    }
    if (manifest->files.isEmpty() || manifest->sales.isEmpty() || manifest->purchase.isEmpty()) {
        *error = file.fileName() + QStringLiteral(" lists no layouts");
        return false;
    }
    return true;
}

QString InvoiceFigureDifferences(const QVector<InvoiceDetailRow> &rows, const QJsonObject &truth, bool purchaseSide)
{
    QStringList out;
    const InvoiceDirectionStats stats = ComputeInvoiceDirectionStats(rows, purchaseSide);
    const auto count = [&out](const char *what, int read, int expected) {
        if (read != expected)
            out << QStringLiteral("%1 %2 (true %3)").arg(QLatin1String(what)).arg(read).arg(expected);
    };
    const auto amount = [&out](const QString &what, double read, const QJsonValue &expected) {
        if (!SameAmount(read, expected.toString().toDouble()))
            out << QStringLiteral("%1 %2 (true %3)").arg(what, Amount(read), expected.toString());
    };
    count("invoices", stats.invoiceCount, truth.value(QStringLiteral("invoices")).toInt());
    count("lines", stats.rowCount, truth.value(QStringLiteral("lines")).toInt());
    amount(QStringLiteral("金额"), stats.amountTotal, truth.value(QStringLiteral("amount")));
    amount(QStringLiteral("税额"), stats.taxTotal, truth.value(QStringLiteral("tax")));
    amount(QStringLiteral("价税合计"), stats.grossTotal, truth.value(QStringLiteral("total")));

    QSet<QString> named;
    for (const QJsonValue &value : truth.value(QStringLiteral("counterparties")).toArray()) {
        const QJsonObject party = value.toObject();
        const QString name = party.value(QStringLiteral("name")).toString();
        named.insert(name);
        amount(name + QStringLiteral(" 金额"), stats.amountByCounterparty.value(name), party.value(QStringLiteral("amount")));
    }
    for (auto it = stats.amountByCounterparty.cbegin(); it != stats.amountByCounterparty.cend(); ++it)
        if (!named.contains(it.key()))
            out << QStringLiteral("counterparty %1 %2 (none such)").arg(it.key(), Amount(it.value()));

    QMap<QString, double> byRate;
    QMap<QString, QSet<QString>> byMonth;
    const QString redKey = truth.value(QStringLiteral("redLetter")).toObject().value(QStringLiteral("key")).toString();
    int redLines = 0;
    double redTotal = 0;
    const QVector<InvoiceDetailRow> counted = CountedInvoiceRows(rows);
    for (int i = 0; i < counted.size(); ++i) {
        const InvoiceDetailRow &row = counted.at(i);
        byRate[row.taxRateText] += row.totalAmount;
        const QString key = InvoiceIdentityKey(row);
        byMonth[row.issueDate.left(7)].insert(key.isEmpty() ? QStringLiteral("row:%1").arg(i) : key);
        if (!redKey.isEmpty() && key == redKey) {
            ++redLines;
            redTotal += row.totalAmount;
        }
    }
    // The days the lists span, as the reports and the report centre date them.
    QStringList days;
    for (const InvoiceDetailRow &row : counted)
        days << row.issueDate.left(10).replace(QLatin1Char('/'), QLatin1Char('-'));
    std::sort(days.begin(), days.end());
    const QString period = days.isEmpty() ? QString() : days.first() + QStringLiteral(" ~ ") + days.last();
    if (period != truth.value(QStringLiteral("period")).toString())
        out << QStringLiteral("days %1 (true %2)").arg(period, truth.value(QStringLiteral("period")).toString());
    QMap<QString, double> rateTruth;
    for (const QJsonValue &value : truth.value(QStringLiteral("rateTotals")).toArray())
        rateTruth.insert(value.toArray().at(0).toString(), value.toArray().at(1).toString().toDouble());
    for (auto it = rateTruth.cbegin(); it != rateTruth.cend(); ++it)
        if (!SameAmount(byRate.value(it.key()), it.value()))
            out << QStringLiteral("rate %1 价税合计 %2 (true %3)").arg(it.key(), Amount(byRate.value(it.key())),
                                                                   Amount(it.value()));
    for (auto it = byRate.cbegin(); it != byRate.cend(); ++it)
        if (!rateTruth.contains(it.key()))
            out << QStringLiteral("rate \"%1\" 价税合计 %2 (no such rate)").arg(it.key(), Amount(it.value()));
    // The reports bucket a date under its first seven characters, in text
    // order: 2023/03 names March as 2023-03 does, 2023年3月 (beside 2023年10)
    // does not, and two forms in one list split a month.
    QStringList monthTruth;
    for (const QJsonValue &value : truth.value(QStringLiteral("invoicesByMonth")).toArray())
        monthTruth << QStringLiteral("%1:%2").arg(value.toArray().at(0).toString()).arg(value.toArray().at(1).toInt());
    QStringList months;
    for (auto it = byMonth.cbegin(); it != byMonth.cend(); ++it)
        months << QStringLiteral("%1:%2").arg(QString(it.key()).replace(QLatin1Char('/'), QLatin1Char('-'))).arg(it.value().size());
    if (months != monthTruth) {
        QStringList read;
        for (auto it = byMonth.cbegin(); it != byMonth.cend(); ++it)
            read << QStringLiteral("%1:%2").arg(it.key()).arg(it.value().size());
        out << QStringLiteral("invoices by month %1").arg(read.join(QLatin1Char(' ')));
    }
    if (!redKey.isEmpty()) {
        const QJsonObject red = truth.value(QStringLiteral("redLetter")).toObject();
        if (redLines != red.value(QStringLiteral("lines")).toInt()
            || !SameAmount(redTotal, red.value(QStringLiteral("total")).toString().toDouble()))
            out << QStringLiteral("red-letter %1: %2 lines, 价税合计 %3 (true %4 lines, %5)")
                       .arg(redKey)
                       .arg(redLines)
                       .arg(Amount(redTotal))
                       .arg(red.value(QStringLiteral("lines")).toInt())
                       .arg(red.value(QStringLiteral("total")).toString());
    }
    return out.join(QStringLiteral("; "));
}

QString GroupedAmount(const QString &decimalText)
{
    return QLocale(QLocale::English).toString(decimalText.toDouble(), 'f', 2);
}
