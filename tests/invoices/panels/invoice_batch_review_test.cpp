#include "invoices/panels/invoice_batch_review.h"

#include "modal_driver.h"
#include "tests/support/desktop_opener.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QJsonObject>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

class InvoiceBatchReviewTest : public QObject
{
    Q_OBJECT
private slots:
    void Table();
    void AdoptUnedited();
    void AdoptEdits();
    void ColumnsFitTheirContent();
    void ItemsOk_data();
    void ItemsOk();
    void ItemsCancelledAndReviewCancelled();
    void OpensTheOriginal_data();
    void OpensTheOriginal();
};

namespace {

QJsonArray Batch()
{
    QJsonObject first {
        {"path", "/tmp/票据/a.pdf"},
        {"warnings", QJsonArray {"待核对：开票日期", "红字发票"}},
        {"fields", QJsonObject {{"number", "2432"}, {"total", "113.00"}}},
        {"evidence", QJsonObject {{"total", QJsonObject {{"page", 2}, {"text", "价税合计 ¥113.00"}}}}},
        {"items", QJsonArray {QJsonObject {{"id", "p1-item1"}, {"name", "*货物*钢材"}, {"amount", "100.00"},
                                           {"source", QJsonObject {{"page", 1}, {"y", 200.5}}}}}},
        {"rawText", "原文"},
        {"manuallyEdited", true}};
    QJsonObject second {{"path", "/tmp/票据/b.pdf"}, {"fields", QJsonObject()}, {"included", false}};
    return {first, second};
}

QTableWidget *TableOf(QDialog &dialog)
{
    return dialog.findChild<QTableWidget *>(QStringLiteral("invoiceBatchReviewTable"));
}

QPushButton *ButtonNamed(QWidget *parent, const QString &text)
{
    for (QPushButton *button : parent->findChildren<QPushButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

}   // namespace

void InvoiceBatchReviewTest::Table()
{
    InvoiceBatchReview review(Batch());
    QTableWidget *table = TableOf(review);
    QCOMPARE(review.windowTitle(), QStringLiteral("核对票据信息"));
    QCOMPARE(table->columnCount(), 25);
    QCOMPARE(table->rowCount(), 2);
    QVERIFY(table->isColumnHidden(0));
    QCOMPARE(table->horizontalHeaderItem(4)->text(), QStringLiteral("发票代码"));
    QCOMPARE(table->horizontalHeaderItem(24)->text(), QStringLiteral("价税合计"));
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("a.pdf"));
    QCOMPARE(table->item(0, 2)->toolTip(), QStringLiteral("/tmp/票据/a.pdf"));
    QCOMPARE(table->item(0, 3)->text(), QStringLiteral("待核对：开票日期；红字发票"));
    QCOMPARE(table->item(0, 24)->text(), QStringLiteral("113.00"));
    QCOMPARE(table->item(0, 24)->toolTip(), QStringLiteral("来源第2页：价税合计 ¥113.00"));
    QCOMPARE(table->item(0, 4)->toolTip(), QStringLiteral("来源第0页："));
    QVERIFY(!(table->item(0, 2)->flags() & Qt::ItemIsEditable));
    QVERIFY(table->item(0, 5)->flags() & Qt::ItemIsEditable);
    QCOMPARE(table->item(1, 0)->checkState(), Qt::Unchecked);
    QCOMPARE(table->item(0, 0)->checkState(), Qt::Checked);
    QCOMPARE(table->item(0, 1)->checkState(), Qt::Unchecked);
    QCOMPARE(table->columnWidth(2), 180);
    QCOMPARE(table->columnWidth(3), 230);
}

// A 20-digit invoice number shows whole, and a wider dialog widens the table's columns.
void InvoiceBatchReviewTest::ColumnsFitTheirContent()
{
    QJsonArray batch = Batch();
    QJsonObject first = batch.at(0).toObject();
    QJsonObject fields = first.value("fields").toObject();
    fields.insert("number", "24322000000123456789");
    first.insert("fields", fields);
    batch[0] = first;
    InvoiceBatchReview review(batch);
    review.show();
    QVERIFY(QTest::qWaitForWindowExposed(&review));
    QTableWidget *table = TableOf(review);
    int number = -1;
    for (int column = 0; column < table->columnCount(); ++column)
        if (table->horizontalHeaderItem(column)->text() == QStringLiteral("发票号码"))
            number = column;
    QVERIFY(number > 0);
    const int needed = table->fontMetrics().horizontalAdvance(QStringLiteral("24322000000123456789"));
    QVERIFY2(table->columnWidth(number) > needed, qPrintable(QString::number(table->columnWidth(number))));
    const int total = table->horizontalHeader()->length();
    review.resize(review.width() + table->horizontalHeader()->length(), review.height());
    QTRY_VERIFY(table->horizontalHeader()->length() > total);
    QCOMPARE(table->horizontalHeader()->length(), table->viewport()->width());
}

void InvoiceBatchReviewTest::AdoptUnedited()
{
    InvoiceBatchReview review(Batch());
    TableOf(review)->item(1, 5)->setText(QStringLiteral("  "));   // blanks only: no change
    review.AdoptResults();
    const QJsonObject second = review.Records().at(1).toObject();
    QCOMPARE(second.value("fields").toObject().size(), 21);
    QCOMPARE(second.value("fields").toObject().value("number").toString(), QString());
    QVERIFY(!second.contains("manuallyEdited"));
    QCOMPARE(second.value("included").toBool(true), false);
    QCOMPARE(review.Records().at(0).toObject().value("manuallyEdited").toBool(), true);   // kept from before
    QCOMPARE(review.Records().at(0).toObject().value("included").toBool(), true);
}

void InvoiceBatchReviewTest::AdoptEdits()
{
    InvoiceBatchReview review(Batch());
    QTableWidget *table = TableOf(review);
    table->item(1, 5)->setText(QStringLiteral(" 2433 "));
    table->item(1, 1)->setCheckState(Qt::Checked);
    ButtonNamed(&review, QStringLiteral("采用本次核对结果"))->click();
    QCOMPARE(review.result(), int(QDialog::Accepted));
    const QJsonObject second = review.Records().at(1).toObject();
    QCOMPARE(second.value("fields").toObject().value("number").toString(), QStringLiteral("2433"));
    QCOMPARE(second.value("manuallyEdited").toBool(), true);
    QCOMPARE(second.value("reviewed").toBool(), true);
    QCOMPARE(review.Records().at(0).toObject().value("reviewed").toBool(), false);
    QCOMPARE(review.Records().size(), 2);
}

void InvoiceBatchReviewTest::ItemsOk_data()
{
    QTest::addColumn<bool>("add");
    QTest::newRow("nothing edited") << false;
    QTest::newRow("one added") << true;
}

void InvoiceBatchReviewTest::ItemsOk()
{
    QFETCH(bool, add);
    QJsonArray batch = Batch();
    QJsonObject first = batch.at(0).toObject();
    first.remove("manuallyEdited");
    batch.replace(0, first);
    InvoiceBatchReview review(batch);
    TableOf(review)->setCurrentCell(0, 4);
    QString raw;
    WhenModalShown([&](QDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("商品明细与来源原文"));
        raw = dialog->findChild<QPlainTextEdit *>()->toPlainText();
        auto *items = dialog->findChild<QTableWidget *>(QStringLiteral("invoiceBatchItemsTable"));
        QCOMPARE(items->rowCount(), 1);
        QCOMPARE(items->item(0, 0)->text(), QStringLiteral("*货物*钢材"));
        if (add) {
            ButtonNamed(dialog, QStringLiteral("新增商品"))->click();
            items->item(1, 0)->setText(QStringLiteral(" 运费 "));
        }
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    review.EditItems();
    QCOMPARE(raw, QStringLiteral("原文"));
    const QJsonObject record = review.Records().at(0).toObject();
    QCOMPARE(record.value("manuallyEdited").toBool(), true);
    const QJsonArray items = record.value("items").toArray();
    QCOMPARE(items.size(), add ? 2 : 1);
    const QJsonObject kept = items.at(0).toObject();
    QCOMPARE(kept.value("id").toString(), QStringLiteral("p1-item1"));
    QCOMPARE(kept.value("source").toObject().value("y").toDouble(), 200.5);
    QCOMPARE(kept.value("amount").toString(), QStringLiteral("100.00"));
    QCOMPARE(kept.value("spec").toString(), QString());
    if (add) {
        const QJsonObject added = items.at(1).toObject();
        QVERIFY(QRegularExpression(QStringLiteral("^manual-\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$"))
                    .match(added.value("id").toString())
                    .hasMatch());
        QCOMPARE(added.value("name").toString(), QStringLiteral("运费"));
        QVERIFY(!added.contains("source"));
    }
}

void InvoiceBatchReviewTest::ItemsCancelledAndReviewCancelled()
{
    const QJsonArray batch = Batch();
    InvoiceBatchReview review(batch);
    TableOf(review)->setCurrentCell(0, 4);
    int rows = 0;
    WhenModalShown([&](QDialog *dialog) {
        QPushButton *add = ButtonNamed(dialog, QStringLiteral("新增商品"));
        for (int i = 0; i < 205; ++i)
            add->click();
        rows = dialog->findChild<QTableWidget *>(QStringLiteral("invoiceBatchItemsTable"))->rowCount();
        dialog->reject();
    });
    review.EditItems();
    QCOMPARE(rows, 200);
    QCOMPARE(review.Records(), batch);
    ButtonNamed(&review, QStringLiteral("取消"))->click();
    QCOMPARE(review.result(), int(QDialog::Rejected));
}

void InvoiceBatchReviewTest::OpensTheOriginal_data()
{
    QTest::addColumn<bool>("noApplication");
    QTest::newRow("opened") << false;
    QTest::newRow("no application for PDF") << true;
}

void InvoiceBatchReviewTest::OpensTheOriginal()
{
    QFETCH(bool, noApplication);
    QTemporaryDir folder;
    DesktopOpener desktop;
    QVERIFY(desktop.Install(folder.path()));
    desktop.Fail(noApplication);
    InvoiceBatchReview review(Batch());
    TableOf(review)->setCurrentCell(0, 4);
    QString warned;
    WhenModalShown([&](QDialog *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        warned = box ? box->windowTitle() + QLatin1Char('|') + box->text() : QStringLiteral("?");
        dialog->reject();
    }, &review, &review);
    ButtonNamed(&review, QStringLiteral("打开所选原票"))->click();
    QCOMPARE(desktop.OpenedFiles(), QStringList {QStringLiteral("/tmp/票据/a.pdf")});
    // The warning is modal: it has come and gone when the click returns.
    QCOMPARE(warned, noApplication ? QStringLiteral("无法打开|/tmp/票据/a.pdf") : QString());
}

QTEST_MAIN(InvoiceBatchReviewTest)
#include "invoice_batch_review_test.moc"
