#include "library/content/published_content_registry.h"
#include "tests/support/published_content_fixture.h"
#include "smarttax/panels/transactions/industry_rates.h"
#include "smarttax/panels/transactions/invoice_uplift_page.h"
#include "smarttax/panels/transactions/tax_cost_industry_dialog.h"

#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace smarttax;

namespace {

// One field row as the workspace builds it: a line of label, input and help button.
struct FieldRow {
    QWidget *row;
    QLineEdit *input;
    QLabel *label;
};

FieldRow MakeRow(QWidget *parent, const QString &key)
{
    auto *row = new QWidget(parent);
    auto *outer = new QVBoxLayout(row);
    auto *line = new QHBoxLayout;
    outer->addLayout(line);
    auto *label = new QLabel(key, row);
    auto *input = new QLineEdit(row);
    auto *help = new QToolButton(row);
    help->setObjectName(QStringLiteral("help_") + key);
    line->addWidget(label);
    line->addWidget(input);
    line->addWidget(help);
    return {row, input, label};
}

// Registers a published list under the key, or a listed entry without file.
void Publish(PublishedContentRegistry &registry, const QString &key, const QByteArray &json, const QString &folder)
{
    if (!json.isNull())
        AddPublishedItem(registry, key, json, folder);
    else
        registry.entries.insert(key, QJsonObject {{QStringLiteral("state"), QStringLiteral("published")}});
}

}   // namespace

class TransactionPageHelpersTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void restyle_data();
    void restyle();
    void arrangeSkipsMissingRowsAndPlacesChoosers();
    void readingLinks();
    void builtInLists();
    void publishedLists();
    void industryDialog_data();
    void industryDialog();
};

void TransactionPageHelpersTest::cleanup()
{
    PublishedContentRegistry::Instance() = PublishedContentRegistry();
}

void TransactionPageHelpersTest::restyle_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("expected");
    QTest::newRow("heading removed") << QStringLiteral("  <h3 class=x>计算过程与说明</h3><div>a</div>")
                                     << QStringLiteral("<div>a</div>");
    QTest::newRow("dark backgrounds") << QStringLiteral("<div style=\"background:#050f28;border-color:#103D6B\">")
                                      << QStringLiteral("<div style=\"background-color:#FFFFFF;border-color:#103D6B\">");
    QTest::newRow("bgcolor attributes") << QStringLiteral("<td bgcolor = 'white'><td BGCOLOR=\"#103d6b\"><td bgcolor='#103D6B\">")
                                        << QStringLiteral("<td bgcolor=\"#FFFFFF\"><td bgcolor=\"#FFFFFF\"><td bgcolor='#103D6B\">");
    QTest::newRow("text colours, any case") << QStringLiteral("<b style=\"color: #ffffff\">x</b><i style=\"color:#8DE5F4\">")
                                            << QStringLiteral("<b style=\"color:#164B82\">x</b><i style=\"color:#1768B3\">");
    QTest::newRow("background colour kept") << QStringLiteral("<b style=\"background-color:#F7FBFF\">")
                                            << QStringLiteral("<b style=\"background-color:#F7FBFF\">");
    QTest::newRow("plain text: paragraphs, paddings, size")
        << QStringLiteral("<div style=\"padding:18px;line-height:1.8\"><p>a</p><p>b</p></div><i style=\"font-size:15px\">")
        << QStringLiteral("<div style=\"padding:4px 8px;line-height:115%;font-size:14px\"><p style='margin:1px 0'>a</p>"
                          "<p style='margin:1px 0'>b</p></div><i style=\"font-size:14px\">");
    QTest::newRow("heading not leading") << QStringLiteral("<p>x</p><h3>计算过程与说明</h3>")
                                         << QStringLiteral("<p style='margin:1px 0'>x</p><h3>计算过程与说明</h3>");
}

void TransactionPageHelpersTest::restyle()
{
    QFETCH(QString, html);
    QFETCH(QString, expected);
    QCOMPARE(RestyleTaxBurdenResult(html), expected);
}

void TransactionPageHelpersTest::arrangeSkipsMissingRowsAndPlacesChoosers()
{
    QWidget page;
    QMap<QString, QWidget *> rows;
    QMap<QString, QWidget *> inputs;
    QMap<QString, QLabel *> labels;
    for (const char *key : {"incomeRate", "gross", "invoiceType", "region", "burden", "supplierUplift"}) {
        const FieldRow row = MakeRow(&page, QString::fromLatin1(key));
        rows.insert(QString::fromLatin1(key), row.row);
        inputs.insert(QString::fromLatin1(key), row.input);
        labels.insert(QString::fromLatin1(key), row.label);
    }
    int margins = 0;
    int burdens = 0;
    QWidget *fields = ArrangeTaxBurdenFields(
        &page, rows, inputs, labels, QIcon(), [&margins] { ++margins; }, [&burdens] { ++burdens; });
    QCOMPARE(fields->objectName(), QStringLiteral("invoiceUpliftFields"));
    auto *grid = qobject_cast<QGridLayout *>(fields->layout());
    QVERIFY(grid);
    QCOMPARE(grid->verticalSpacing(), 4);
    QCOMPARE(grid->rowMinimumHeight(2), 16);
    QCOMPARE(grid->itemAtPosition(0, 0)->widget(), rows.value(QStringLiteral("incomeRate")));
    QVERIFY(!grid->itemAtPosition(1, 0));
    QVERIFY(!grid->itemAtPosition(2, 0));
    QCOMPARE(grid->itemAtPosition(3, 0)->widget(), rows.value(QStringLiteral("gross")));
    QCOMPARE(grid->itemAtPosition(7, 0)->widget(), rows.value(QStringLiteral("supplierUplift")));
    QCOMPARE(labels.value(QStringLiteral("incomeRate"))->width(), 115);
    QCOMPARE(labels.value(QStringLiteral("region"))->minimumWidth(), 301);
    QCOMPARE(inputs.value(QStringLiteral("gross"))->maximumHeight(), 26);

    // The row's own help buttons are hidden; only the burden row has choosers.
    for (QWidget *row : rows)
        QVERIFY(row->findChild<QToolButton *>(QStringLiteral("help_") + rows.key(row))->isHidden());
    QCOMPARE(page.findChildren<QToolButton *>(QStringLiteral("invoiceUpliftMarginEdit")).size(), 1);
    auto *margin = rows.value(QStringLiteral("burden"))->findChild<QToolButton *>(QStringLiteral("invoiceUpliftMarginEdit"));
    auto *vat = rows.value(QStringLiteral("burden"))->findChild<QToolButton *>(QStringLiteral("invoiceUpliftVatEdit"));
    QVERIFY(margin && vat);
    QCOMPARE(margin->toolTip(), QStringLiteral("选择行业毛利率参考值"));
    QCOMPARE(vat->accessibleName(), QStringLiteral("选择行业增值税税负率参考值"));
    QCOMPARE(margin->size(), QSize(24, 26));
    margin->click();
    vat->click();
    vat->click();
    QCOMPARE(margins, 1);
    QCOMPARE(burdens, 2);

    // Rows from gross on end with a 24 × 26 placeholder; the first row has none.
    const auto lastOfLine = [](QWidget *row) {
        QLayout *line = row->layout()->itemAt(0)->layout();
        return line->itemAt(line->count() - 1)->widget();
    };
    QCOMPARE(lastOfLine(rows.value(QStringLiteral("region")))->size(), QSize(24, 26));
    QVERIFY(!qobject_cast<QToolButton *>(lastOfLine(rows.value(QStringLiteral("region")))));
    QCOMPARE(lastOfLine(rows.value(QStringLiteral("incomeRate")))->objectName(), QStringLiteral("help_incomeRate"));
}

void TransactionPageHelpersTest::readingLinks()
{
    QWidget page;
    const QList<QPushButton *> links = AddTaxBurdenReadingLinks(&page);
    const QStringList texts{QStringLiteral("生成开票加点合同"), QStringLiteral("3种企业属性的不同"),
                            QStringLiteral("增值税税负率计算方法"), QStringLiteral("毛利率计算方法"),
                            QStringLiteral("一般纳税人和小规模的区别")};
    QCOMPARE(links.size(), texts.size());
    QVERIFY(links.first()->isEnabled());
    for (int i = 0; i < links.size(); ++i) {
        QCOMPARE(links.at(i)->text(), texts.at(i));
        QCOMPARE(links.at(i)->objectName(), QStringLiteral("invoiceUpliftFooter_%1").arg(i));
        QCOMPARE(links.at(i)->parent(), &page);
        QCOMPARE(links.at(i)->height(), 24);
        // A link whose help entry cannot be shown is disabled and drops the hand.
        QCOMPARE(links.at(i)->cursor().shape(), links.at(i)->isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
}

void TransactionPageHelpersTest::builtInLists()
{
    const QList<IndustryRate> income = TaxCost::IndustryRates(true);
    QCOMPARE(income.size(), 45);
    QCOMPARE(income.at(12).name, QStringLiteral("居民服务业"));
    QCOMPARE(income.at(12).value, 1.29);
    QCOMPARE(income.at(44).name, QStringLiteral("通讯电子业"));
    const QList<IndustryRate> vat = TaxCost::IndustryRates(false);
    const QList<IndustryRate> burden = TaxBurdenUi::IndustryBurdenRates();
    QCOMPARE(vat.size(), 20);
    QCOMPARE(burden.size(), 20);
    QCOMPARE(vat.at(2).name, QStringLiteral("纺织品(化纤)"));
    QCOMPARE(burden.at(2).name, QStringLiteral("纺织品（化纤）"));
    QCOMPARE(vat.at(4).name, QStringLiteral("造纸及纸制品业"));
    QCOMPARE(burden.at(4).name, QStringLiteral("造纸及纸制品"));
    for (int i = 0; i < 20; ++i) {
        QCOMPARE(vat.at(i).value, burden.at(i).value);
        if (i < 2 || i > 4)
            QCOMPARE(vat.at(i).name, burden.at(i).name);
    }
}

void TransactionPageHelpersTest::publishedLists()
{
    QTemporaryDir folder;
    PublishedContentRegistry &registry = PublishedContentRegistry::Instance();
    Publish(registry, QStringLiteral("industry-income"),
            R"({"entries":[{"name":"甲","value":2.5},{"value":"x"},{"name":"乙"}]})", folder.path());
    const QList<IndustryRate> income = TaxCost::IndustryRates(true);
    QCOMPARE(income.size(), 3);
    QCOMPARE(income.at(0).name, QStringLiteral("甲"));
    QCOMPARE(income.at(0).value, 2.5);
    QCOMPARE(income.at(1).name, QString());
    QCOMPARE(income.at(1).value, 0.0);
    QCOMPARE(income.at(2).value, 0.0);
    QCOMPARE(TaxCost::IndustryRates(false).size(), 20);   // no entry: built in

    // A listed entry whose file fails its check gives an empty list.
    Publish(registry, QStringLiteral("industry-vat"), QByteArray(), folder.path());
    QVERIFY(TaxCost::IndustryRates(false).isEmpty());
    QVERIFY(TaxBurdenUi::IndustryBurdenRates().isEmpty());
    registry.entries.clear();
    registry.allowsBuiltIn = false;
    QVERIFY(TaxCost::IndustryRates(true).isEmpty());
}

void TransactionPageHelpersTest::industryDialog_data()
{
    QTest::addColumn<bool>("income");
    QTest::addColumn<int>("given");
    QTest::addColumn<bool>("okEnabled");
    QTest::addColumn<int>("rows");
    QTest::newRow("income, none chosen") << true << -1 << false << 9;
    QTest::newRow("vat, chosen") << false << 3 << true << 10;
    QTest::newRow("index beyond the list") << false << 25 << true << 10;
}

void TransactionPageHelpersTest::industryDialog()
{
    QFETCH(bool, income);
    QFETCH(int, given);
    QFETCH(bool, okEnabled);
    QFETCH(int, rows);
    TaxCost::IndustryDialog dialog(income, given);
    QCOMPARE(dialog.objectName(), QStringLiteral("taxCostIndustryDialog"));
    QCOMPARE(dialog.windowTitle(), income ? QStringLiteral("各行业企业所得税税负率参考值") : QStringLiteral("各行业增值税税负率参考值"));
    QCOMPARE(dialog.selected, given);
    QPushButton *ok = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
    QCOMPARE(ok->text(), QStringLiteral("确认"));
    QCOMPARE(ok->isEnabled(), okEnabled);
    const QList<QPushButton *> options = dialog.findChildren<QPushButton *>(QRegularExpression(QStringLiteral("^taxCostIndustry_")));
    QCOMPARE(options.size(), income ? 45 : 20);
    auto *grid = dialog.findChild<QGridLayout *>();
    QCOMPARE(grid->rowCount(), rows);
    QCOMPARE(grid->columnCount(), income ? 5 : 2);
    for (QPushButton *option : options)
        QCOMPARE(option->isChecked(), option->objectName() == QStringLiteral("taxCostIndustry_%1").arg(given));
    QCOMPARE(dialog.size(), income ? QSize(960, 570) : QSize(880, 500));

    auto *twelve = dialog.findChild<QPushButton *>(QStringLiteral("taxCostIndustry_12"));
    QCOMPARE(twelve->text(), income ? QStringLiteral("1.29%  居民服务业") : QStringLiteral("3.7%  机械交通运输设备"));
    twelve->click();
    QCOMPARE(dialog.selected, 12);
    QVERIFY(ok->isEnabled());
    QTimer::singleShot(0, ok, &QPushButton::click);
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
}

QTEST_MAIN(TransactionPageHelpersTest)
#include "transaction_page_helpers_test.moc"
