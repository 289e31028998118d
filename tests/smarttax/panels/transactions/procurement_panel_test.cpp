/*
 * Checks the procurement comparison panel, whose two tables share one set of supplier quotes per
 * column: table 0 compares purchase spending, table 1 also counts the income from selling the
 * product. Calculation is synchronous, so results, labels and cells are read directly after a call
 * or an edit. Changing an input recalculates the tables that depend on it, and each recalculation
 * calls ResultChangedHandler once, which the tests use to count. SheetHtml joins the results into
 * a page, and WriteSheet saves it if it still matches the current state.
 */
#include "smarttax/panels/transactions/procurement_panel.h"

#include <QAbstractItemDelegate>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using ProcurementUi::Panel;

class ProcurementPanelTest : public QObject
{
    Q_OBJECT

private slots:
    void buildsWithDefaultQuotes();
    void calculatesBothTables();
    void quoteErrors_data();
    void quoteErrors();
    void scopeOfRecalculation();
    void saleInvoiceTypesFollowTheTaxpayer();
    void columnWidths();
    void saveRefusesAChangedSheet();
};

void ProcurementPanelTest::buildsWithDefaultQuotes()
{
    Panel panel;
    QCOMPARE(panel.tables[0]->rowCount(), 6);
    QCOMPARE(panel.tables[1]->rowCount(), 8);
    QCOMPARE(panel.tables[1]->item(7, 1)->text(), QStringLiteral("老板到手"));
    // Quotes are keyed by table column, so quote2 is the value in column 2 and is shown with two
    // decimals.
    QCOMPARE(panel.tables[0]->item(0, 2)->text(),
             QString::number(panel.defaults.value(QStringLiteral("quote2")), 'f', 2));
    QVERIFY(panel.tables[0]->item(0, 2)->flags() & Qt::ItemIsEditable);
    QVERIFY(!(panel.tables[0]->item(1, 2)->flags() & Qt::ItemIsEditable));
    QVERIFY(panel.tables[0]->item(1, 2)->text().isEmpty());
    QVERIFY(!panel.saveButton->isEnabled());
    QVERIFY(panel.SheetHtml().isEmpty());

    // Only the quote row gets an editor.
    QWidget host;
    // The delegate is asked directly, because it guards editing separately from the item flags.
    // Row 0 has editors in the quote columns, not in the label column 1. The host owns the created
    // editor and deletes it.
    QAbstractItemDelegate *delegate = panel.tables[0]->itemDelegate();
    QStyleOptionViewItem option;
    QWidget *editor = delegate->createEditor(&host, option, panel.tables[0]->model()->index(0, 3));
    QVERIFY(editor);
    QCOMPARE(editor->objectName(), QStringLiteral("procurementQuoteEditor"));
    QVERIFY(!delegate->createEditor(&host, option, panel.tables[0]->model()->index(2, 3)));
    QVERIFY(!delegate->createEditor(&host, option, panel.tables[0]->model()->index(0, 1)));
}

void ProcurementPanelTest::calculatesBothTables()
{
    Panel panel;
    panel.resize(1000, 700);
    int changes = 0;
    panel.ResultChangedHandler = [&changes] { ++changes; };
    panel.Calculate(0);
    panel.Calculate(1);
    QVERIFY2(panel.results[0].ok, qPrintable(panel.errorLabels[0]->text()));
    QVERIFY2(panel.results[1].ok, qPrintable(panel.errorLabels[1]->text()));
    QCOMPARE(changes, 2);
    QVERIFY(!panel.tables[0]->item(5, 2)->text().isEmpty());
    QVERIFY(!panel.tables[1]->item(7, 8)->text().isEmpty());
    // Under each table the comparison's verdict, as the calculation gave it.
    QCOMPARE(panel.errorLabels[0]->text(), QStringLiteral("本次比较中，13%专票 对应的实际采购支出最优。"));
    QCOMPARE(panel.errorLabels[1]->text(), QStringLiteral("本次比较中，13%专票 对应的老板到手最优。"));
    QCOMPARE(panel.tables[0]->item(5, 2)->background().color(), QColor(QStringLiteral("#DDF2E6")));
    QVERIFY(!panel.errorLabels[0]->isHidden());
    QCOMPARE(panel.errorLabels[0]->styleSheet(), QStringLiteral("color:#164B82;font-size:13px;"));
    QVERIFY(panel.saveButton->isEnabled());
    int green = 0;
    // Columns 2 to 8 are the seven quotes. The count is a lower bound, so more than one may be
    // marked as best.
    for (int c = 2; c <= 8; ++c)
        green += panel.tables[0]->item(5, c)->background().color() == QColor(QStringLiteral("#DDF2E6")) ? 1 : 0;
    QVERIFY(green >= 1);
    const QString sheet = panel.SheetHtml();
    QVERIFY(sheet.startsWith(QStringLiteral("<!doctype html><html><head><meta charset='utf-8'><title>采购比价</title>")));
    QVERIFY(sheet.contains(QStringLiteral("<h2>考虑产品销售带来收益的模式</h2><p>产品销售含税价：")));
    // A mode that succeeded closes with its own summary, not the status line.
    for (int t = 0; t < 2; ++t) {
        QVERIFY(!panel.results[t].summary.isEmpty());
        // The summary is plain text and has to be escaped before it goes into the page.
        QVERIFY(sheet.contains(panel.results[t].html + QStringLiteral("<p>") + panel.results[t].summary.toHtmlEscaped()
                               + QStringLiteral("</p>")));
    }
    QVERIFY(!sheet.contains(QStringLiteral("<p>计算完成</p>")));
}

void ProcurementPanelTest::quoteErrors_data()
{
    QTest::addColumn<QString>("quote");
    QTest::addColumn<QString>("error");
    QTest::newRow("empty counts as 0") << QString() << QString();
    QTest::newRow("not a number") << QStringLiteral("abc") << QStringLiteral("请填写有效的供应商报价（元）。");
}

void ProcurementPanelTest::quoteErrors()
{
    QFETCH(QString, quote);
    QFETCH(QString, error);
    Panel panel;
    panel.tables[0]->item(0, 4)->setText(quote);   // recalculates table 0
    QString message;
    const auto request = panel.BuildRequest(0, &message);
    QCOMPARE(message, error);
    // A bad quote is stored as 0 and not left out; the fallback of -1 would reveal a missing key.
    QCOMPARE(request.values.value(QStringLiteral("quote4"), -1), 0.0);
    if (error.isEmpty()) {
        // A quote of 0 passes the panel, but whether the calculation accepts it is left open: it
        // must either succeed or explain itself in the label.
        QVERIFY(panel.results[0].ok || !panel.errorLabels[0]->text().isEmpty());
    } else {
        QCOMPARE(panel.errorLabels[0]->text(), error);
        QVERIFY(panel.tables[0]->item(5, 2)->text().isEmpty());
    }
    // Table 1 was not calculated, so an edit in table 0 must not touch it.
    QVERIFY(!panel.results[1].ok);
}

void ProcurementPanelTest::scopeOfRecalculation()
{
    Panel panel;
    int calls = 0;
    panel.ResultChangedHandler = [&calls] { ++calls; };
    // An invalid price still counts as one recalculation of table 1. Table 0 does not use the
    // price and stays without a result.
    panel.salePriceEdit->setText(QStringLiteral("x"));
    QCOMPARE(calls, 1);
    QCOMPARE(panel.errorLabels[1]->text(), QStringLiteral("请填写有效的产品销售含税价（元）。"));
    QVERIFY(!panel.results[0].ok);
    panel.saleInvoiceTypeCombo->setCurrentIndex(1);
    QCOMPARE(calls, 2);
    // Region and enterprise type feed both tables, so each change adds two calls: 2 to 4, then 4
    // to 6.
    panel.regionCombo->setCurrentIndex(1);
    QCOMPARE(calls, 4);
    panel.enterpriseGroup->button(15)->click();
    QCOMPARE(calls, 6);
    // The button ids are the rates, so button 15 gives an incomeRate of 15.
    QCOMPARE(panel.BuildRequest(0).values.value(QStringLiteral("incomeRate")), 15.0);
}

void ProcurementPanelTest::saleInvoiceTypesFollowTheTaxpayer()
{
    Panel panel;
    panel.taxpayerGroup->button(1)->click();
    QCOMPARE(panel.saleInvoiceTypeCombo->count(), 4);
    panel.saleInvoiceTypeCombo->setCurrentIndex(3);
    panel.taxpayerGroup->button(0)->click();
    QCOMPARE(panel.saleInvoiceTypeCombo->count(), 5);
    // Checked by text, since a list of five need not number its entries like a list of four.
    QCOMPARE(panel.saleInvoiceTypeCombo->currentText(), QStringLiteral("1%专票"));
    panel.saleInvoiceTypeCombo->setCurrentIndex(4);
    panel.taxpayerGroup->button(1)->click();
    // Index 4 does not exist in the list of four, so the selection has to land on the last entry,
    // 3.
    QCOMPARE(panel.saleInvoiceTypeCombo->currentIndex(), 3);
}

void ProcurementPanelTest::columnWidths()
{
    Panel panel;
    // The viewport is sized directly to make the numbers exact, independent of any layout.
    panel.tables[0]->viewport()->resize(300, 120);
    panel.FitTables();
    QList<int> widths;
    for (int c = 2; c <= 8; ++c)
        widths << panel.tables[0]->columnWidth(c);
    // The seven columns share 94 pixels: 13 each makes 91, and the 3 left over go to the first
    // three. The height of 120 over 6 rows gives 20.
    QCOMPARE(widths, (QList<int>{14, 14, 14, 13, 13, 13, 13}));
    QCOMPARE(panel.tables[0]->rowHeight(0), 20);
}

void ProcurementPanelTest::saveRefusesAChangedSheet()
{
    Panel panel;
    panel.Calculate(0);
    const QString sheet = panel.SheetHtml();
    QVERIFY(!sheet.isEmpty());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("采购比价.html"));
    QVERIFY(panel.WriteSheet(path, sheet));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(saved.readAll()), sheet);
    panel.regionCombo->setCurrentIndex(2);
    // The region change recalculated the tables, so the sheet built earlier no longer matches and
    // must not be written.
    QVERIFY(!panel.WriteSheet(path, sheet));
    QCOMPARE(panel.errorLabels[1]->text(), QStringLiteral("参数已更改，请核对结果后保存。"));
    // A fresh sheet gets past that comparison, so this failure comes from the missing folder.
    QVERIFY(!panel.WriteSheet(folder.filePath(QStringLiteral("no/x.html")), panel.SheetHtml()));
    QVERIFY(panel.errorLabels[1]->text().startsWith(QStringLiteral("保存失败：")));
}

QTEST_MAIN(ProcurementPanelTest)
#include "procurement_panel_test.moc"
