// One company's invoice lists in many layouts, imported as the invoice
// analysis (进销项分析) imports them when its user presses 生成: the adapter
// behind the workspace validates the chosen files and writes the report,
// through the real spreadsheet worker. Every layout must give the same
// figures, in the imported rows and on the report page, or be refused for
// its true reason. (The report measures its figures with the GUI fonts.)
#include "invoices/import/invoice_import.h"
#include "tests/support/invoice_layouts.h"
#include "tests/support/test_install_tree.h"
#include "tests/support/test_part.h"
#include "vavorari/business_vavorari_adapter.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

class InvoiceLayoutsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void ListReadsTrue_data();
    void ListReadsTrue();

private:
    QString Fixture(const QString &name) const { return m_tree.Path(QStringLiteral("layouts/") + name); }
    // The report page's figures of one side against its truth.
    QStringList PageDifferences(const QString &html, const InvoiceLayoutFile &layout, bool purchaseSide) const;

    TestInstallTree m_tree;
    InvoiceLayoutManifest m_manifest;
};

void InvoiceLayoutsTest::initTestCase()
{
    m_tree.Environment().Set("QRX_SHEETLYNX_PATH", BuiltProgramPath(QStringLiteral("sheetlynx")).toUtf8());
    const QString failure = MakeInvoiceLayouts(m_tree.Path(QStringLiteral("layouts")));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QString error;
    QVERIFY2(ReadInvoiceLayoutManifest(m_tree.Path(QStringLiteral("layouts")), &m_manifest, &error), qPrintable(error));
}

void InvoiceLayoutsTest::ListReadsTrue_data()
{
    QTest::addColumn<int>("entry");
    for (int i = 0; i < m_manifest.files.size(); ++i)
        if (InTestPart(i))
            QTest::newRow(qPrintable(m_manifest.files.at(i).file + QStringLiteral(": ") + m_manifest.files.at(i).shows))
                << i;
}

QStringList InvoiceLayoutsTest::PageDifferences(const QString &html, const InvoiceLayoutFile &layout,
                                                bool purchaseSide) const
{
    const QJsonObject truth = m_manifest.Truth(layout, purchaseSide);
    const QString label = purchaseSide ? QStringLiteral("进项") : QStringLiteral("销项");
    QStringList expected {
        QStringLiteral(">%1 张</p>").arg(truth.value(QStringLiteral("invoices")).toInt()),
        QStringLiteral("其中包含 %1 条明细").arg(truth.value(QStringLiteral("lines")).toInt()),
        QStringLiteral("￥%1元").arg(GroupedAmount(truth.value(QStringLiteral("total")).toString())),
        QStringLiteral("不含税金额：￥%1元").arg(GroupedAmount(truth.value(QStringLiteral("amount")).toString())),
        QStringLiteral("<td>%1发票</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td><td>%6</td>")
            .arg(label)
            .arg(truth.value(QStringLiteral("invoices")).toInt())
            .arg(truth.value(QStringLiteral("lines")).toInt())
            .arg(GroupedAmount(truth.value(QStringLiteral("amount")).toString()),
                 GroupedAmount(truth.value(QStringLiteral("tax")).toString()),
                 GroupedAmount(truth.value(QStringLiteral("total")).toString())),
    };
    // Each counterparty with its invoices and 价税合计, ranked from the
    // goods lines.
    for (const QJsonValue &value : layout.ranked ? truth.value(QStringLiteral("counterparties")).toArray()
                                                 : QJsonArray()) {
        const QJsonObject party = value.toObject();
        expected << QStringLiteral("<td>%1</td><td>%2</td><td class=\"highlight\">%3</td>")
                        .arg(party.value(QStringLiteral("name")).toString())
                        .arg(party.value(QStringLiteral("invoices")).toInt())
                        .arg(GroupedAmount(party.value(QStringLiteral("total")).toString()));
    }
    // The rate mix: each rate with the 价税合计 of its lines.
    for (const QJsonValue &value : truth.value(QStringLiteral("rateTotals")).toArray()) {
        QString total = QString::number(value.toArray().at(1).toString().toDouble(), 'f', 2);
        while (total.endsWith(QLatin1Char('0')))
            total.chop(1);
        if (total.endsWith(QLatin1Char('.')))
            total.chop(1);
        // Lines that state no rate are put under 未注明.
        const QString rate = value.toArray().at(0).toString();
        expected << QStringLiteral("{\"name\":\"%1累计\",\"value\":%2}")
                        .arg(rate.isEmpty() ? QStringLiteral("未注明") : rate, total);
    }
    QStringList missing;
    for (const QString &text : qAsConst(expected))
        if (!html.contains(text))
            missing << text;
    return missing;
}

void InvoiceLayoutsTest::ListReadsTrue()
{
    QFETCH(int, entry);
    const InvoiceLayoutFile &layout = m_manifest.files.at(entry);
    const QString path = Fixture(layout.file);
    const bool purchase = layout.side != QLatin1String("sales");
    const bool sales = layout.side != QLatin1String("purchase");
    const QStringList paths {purchase ? path : QString(), sales ? path : QString()};

    QTemporaryDir reports;
    LegacyBusinessVavorariAdapter adapter(reports.path());
    VavorariParameters parameters;
    parameters.industry = QStringLiteral("manufacturing");
    const ValidationOutcome validation = adapter.Validate(QStringLiteral("purchase-sales-invoices"), paths, parameters);
    if (!layout.refusal.isEmpty()) {
        QVERIFY2(!validation.passed, "a list to refuse was taken");
        for (const QString &word : layout.refusal)
            QVERIFY2(validation.message.contains(word), qPrintable(validation.message));
        return;
    }
    QVERIFY2(validation.passed, qPrintable(validation.message));

    // The rows the analysis holds.
    InvoiceDataSet data;
    QString error;
    QVERIFY2(PrepareInvoiceVavorari(paths.at(0), paths.at(1), QString(), data, error), qPrintable(error));
    // A list that names the company on neither side leaves it unnamed.
    QCOMPARE(data.companyName, layout.named ? m_manifest.company : QStringLiteral("未知企业"));
    QStringList differences;
    if (purchase) {
        const QString found = InvoiceFigureDifferences(data.purchaseRows, m_manifest.Truth(layout, true), true);
        if (!found.isEmpty())
            differences << QStringLiteral("进项: ") + found;
    }
    if (sales) {
        const QString found = InvoiceFigureDifferences(data.salesRows, m_manifest.Truth(layout, false), false);
        if (!found.isEmpty())
            differences << QStringLiteral("销项: ") + found;
    }

    // The report the user opens.
    const ReportOutcome report = adapter.Generate(QStringLiteral("purchase-sales-invoices"), paths, parameters);
    QVERIFY2(report.ok, qPrintable(report.message));
    QFile page(QDir(report.path).filePath(QStringLiteral("发票分析报告.html")));
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString html =
        QString::fromUtf8(page.readAll()).replace(QRegularExpression(QStringLiteral(">\\s+<")), QStringLiteral("><"));
    for (const bool side : {true, false}) {
        if (side ? !purchase : !sales)
            continue;
        const QStringList missing = PageDifferences(html, layout, side);
        if (!missing.isEmpty())
            differences << (side ? QStringLiteral("进项报告缺少: ") : QStringLiteral("销项报告缺少: "))
                               + missing.join(QStringLiteral(" | "));
    }
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QStringLiteral("\n"))));
}

QTEST_MAIN(InvoiceLayoutsTest)
#include "invoice_layouts_test.moc"
