#include "smarttax/panels/transactions/property_sale_ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

using namespace PropertySaleUi;

namespace {

// The workspace's generic rows of the property-sale scenario.
struct Page {
    QWidget host;
    QMap<QString, QWidget *> rows;
    QMap<QString, QWidget *> editors;
    QMap<QString, QLabel *> labels;
    QTextEdit result;
    QComboBox unit;

    Page()
    {
        unit.addItems({QStringLiteral("元"), QStringLiteral("万元")});
        for (const char *name : {"region", "propertyType", "purchaseDate", "onlyHome", "salePrice", "priceProof",
                                 "originalPrice", "deedTax", "assessedRate"}) {
            const QString key = QString::fromLatin1(name);
            auto *row = new QWidget(&host);
            auto *outer = new QVBoxLayout(row);
            auto *line = new QHBoxLayout;
            outer->addLayout(line);
            auto *label = new QLabel(key, row);
            QWidget *editor = nullptr;
            if (key == QLatin1String("propertyType") || key == QLatin1String("onlyHome") || key == QLatin1String("region")) {
                auto *box = new QComboBox(row);
                box->addItem(QStringLiteral("a"), 0);
                box->addItem(QStringLiteral("b"), 1);
                editor = box;
            } else if (key == QLatin1String("purchaseDate")) {
                editor = new QDateEdit(QDate(2020, 1, 1), row);
            } else {
                editor = new QLineEdit(QStringLiteral("1"), row);
            }
            line->addWidget(label);
            line->addWidget(editor);
            line->addWidget(new QToolButton(row));
            rows.insert(key, row);
            editors.insert(key, editor);
            labels.insert(key, label);
        }
    }
    QComboBox *Box(const char *key) { return qobject_cast<QComboBox *>(editors.value(QString::fromLatin1(key))); }
    QLineEdit *Edit(const char *key) { return qobject_cast<QLineEdit *>(editors.value(QString::fromLatin1(key))); }
};

}   // namespace

class PropertySaleUiTest : public QObject
{
    Q_OBJECT

private slots:
    void deedTaxMovesWithThePropertyType();
    void cancelRestores();
    void onlyHomeAndUnits();
    void normalize_data();
    void normalize();
};

void PropertySaleUiTest::deedTaxMovesWithThePropertyType()
{
    Page page;
    ExtrasDialog extras(page.editors, page.rows, page.labels);
    Panel panel(page.editors, page.rows, page.labels, &page.result, &page.unit, &extras);
    QCOMPARE(panel.objectName(), QStringLiteral("smartTaxPropertySaleCommon"));
    QWidget *deed = page.rows.value(QStringLiteral("deedTax"));
    QCOMPARE(deed->parentWidget(), &extras);
    QCOMPARE(page.labels.value(QStringLiteral("deedTax"))->width(), 160);
    QCOMPARE(page.labels.value(QStringLiteral("deedTax"))->text(), QStringLiteral("取得房产时缴纳的契税"));
    QCOMPARE(page.labels.value(QStringLiteral("assessedRate"))->width(), 168);
    QVERIFY(page.Box("propertyType")->isHidden());

    panel.findChild<QRadioButton *>(QStringLiteral("propertySaleNonResidential"))->click();
    QCOMPARE(page.Box("propertyType")->currentData().toInt(), 1);
    QCOMPARE(deed->parentWidget(), &panel);
    auto *grid = qobject_cast<QGridLayout *>(panel.layout());
    QCOMPARE(grid->itemAtPosition(4, 2)->widget(), deed);

    page.Box("propertyType")->setCurrentIndex(0);
    QVERIFY(panel.findChild<QRadioButton *>(QStringLiteral("propertySaleResidential"))->isChecked());
    QCOMPARE(deed->parentWidget(), &extras);
    QCOMPARE(extras.grid->itemAtPosition(1, 0)->widget(), deed);
    QCOMPARE(page.result.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(page.result.document()->documentMargin(), 8.0);
    QCOMPARE(panel.savedVerticalPolicy, Qt::ScrollBarAsNeeded);
}

void PropertySaleUiTest::cancelRestores()
{
    Page page;
    ExtrasDialog extras(page.editors, page.rows, page.labels);
    page.Edit("assessedRate")->setText(QStringLiteral("5"));
    extras.show();
    page.Edit("assessedRate")->setText(QStringLiteral("8"));
    extras.reject();
    QCOMPARE(page.Edit("assessedRate")->text(), QStringLiteral("5"));
    extras.show();
    page.Edit("assessedRate")->setText(QStringLiteral("9"));
    extras.accept();
    QCOMPARE(page.Edit("assessedRate")->text(), QStringLiteral("9"));
}

void PropertySaleUiTest::onlyHomeAndUnits()
{
    Page page;
    ExtrasDialog extras(page.editors, page.rows, page.labels);
    Panel panel(page.editors, page.rows, page.labels, &page.result, &page.unit, &extras);
    auto *box = panel.findChild<QCheckBox *>(QStringLiteral("propertySaleOnlyHome"));
    QVERIFY(box);
    QVERIFY(!box->isChecked());
    QVERIFY(page.Box("onlyHome")->isHidden());
    QVERIFY(page.rows.value(QStringLiteral("onlyHome"))->findChild<QToolButton *>()->isHidden());
    box->click();
    QCOMPARE(page.Box("onlyHome")->currentData().toInt(), 1);
    page.Box("onlyHome")->setCurrentIndex(0);
    QVERIFY(!box->isChecked());

    for (const char *key : {"salePrice", "originalPrice", "deedTax"}) {
        auto *unit = panel.findChild<QLabel *>(QStringLiteral("propertySaleUnit_") + QLatin1String(key));
        if (!unit)
            unit = extras.findChild<QLabel *>(QStringLiteral("propertySaleUnit_") + QLatin1String(key));
        QVERIFY2(unit, key);
        QCOMPARE(unit->text(), QStringLiteral("元"));
        page.unit.setCurrentIndex(1);
        QCOMPARE(unit->text(), QStringLiteral("万元"));
        page.unit.setCurrentIndex(0);
    }
}

void PropertySaleUiTest::normalize_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("body");
    QTest::newRow("plain text only wrapped") << QStringLiteral("税费") << QStringLiteral("税费");
    QTest::newRow("heading and paragraphs") << QStringLiteral("<h3>计算过程与说明</h3><p>a</p>")
                                            << QStringLiteral("<p style='margin:1px 0;line-height:115%'>a</p>");
    QTest::newRow("background then colour")
        << QStringLiteral("<div style=\"background-color:#050f28; color:#F0F0F0;padding:18px;LINE-HEIGHT:1.8\">x</div>")
        << QStringLiteral("<div style=\" color:#F0F0F0;\">x</div>");
}

void PropertySaleUiTest::normalize()
{
    QFETCH(QString, html);
    QFETCH(QString, body);
    QCOMPARE(NormalizeResultHtml(html),
             QStringLiteral("<html><head><style>body{font-family:'Microsoft YaHei UI';font-size:15px;color:#F7FBFF;}p{margin:1px "
                            "0;}</style></head><body>")
                 + body + QStringLiteral("</body></html>"));
}

QTEST_MAIN(PropertySaleUiTest)
#include "property_sale_ui_test.moc"
