#include "invoices/panels/invoice_processing_vavorari_panel.h"

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Answers the next modal dialog of type T once it is shown.
template<typename T> void WhenShown(std::function<void(T *)> answer)
{
    QTimer::singleShot(0, qApp, [answer] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *dialog = qobject_cast<T *>(widget); dialog && dialog->isVisible()) {
                answer(dialog);
                return;
            }
        }
        WhenShown<T>(answer);
    });
}

}   // namespace

class InvoiceProcessingVavorariPanelTest : public QObject
{
    Q_OBJECT
private slots:
    void Layout();
    void ChoiceGoesToTheSide_data();
    void ChoiceGoesToTheSide();
    void CancelledChoiceCallsNothing();
    void ChoiceWithoutCallbackIsIgnored();
    void ClearButtons();
    void ReviewQuestion();
};

void InvoiceProcessingVavorariPanelTest::Layout()
{
    InvoiceProcessingVavorariPanel panel;
    QCOMPARE(panel.objectName(), QStringLiteral("invoiceProcessingVavorariPanel"));
    for (int side = 0; side < 2; ++side) {
        QTableWidget *table = panel.detailsTable[side];
        QCOMPARE(table->columnCount(), 12);
        QCOMPARE(table->rowCount(), 0);
        QCOMPARE(table->horizontalHeaderItem(2)->text(),
                 side == 0 ? QStringLiteral("销方名称") : QStringLiteral("购方名称"));
        QCOMPARE(table->horizontalHeaderItem(11)->text(), QStringLiteral("开票人"));
        QCOMPARE(table->columnWidth(1), 110);
        QVERIFY(table->verticalHeader()->isHidden());
        QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(panel.countLabel[side]->text(), QStringLiteral("共 0 条记录"));
        QCOMPARE(panel.fileLabel[side]->text(), QStringLiteral("尚未选择文件"));
        QVERIFY(!panel.clearButton[side]->isEnabled());
    }
    QCOMPARE(panel.detailsTable[0]->objectName(), QStringLiteral("invoicePurchaseDetailsTable"));
    QCOMPARE(panel.countLabel[1]->objectName(), QStringLiteral("invoiceSalesCount"));
    QCOMPARE(panel.findChild<QPushButton *>("invoiceImportPurchase")->text(),
             QStringLiteral("导入进项发票（Excel格式）"));
    QCOMPARE(panel.findChild<QPushButton *>("invoiceClearSales")->text(), QStringLiteral("清空销项发票记录"));
    // The sales side comes first on screen.
    panel.resize(1000, 700);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QVERIFY(panel.detailsTable[1]->y() < panel.detailsTable[0]->y());
}

void InvoiceProcessingVavorariPanelTest::ChoiceGoesToTheSide_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("caption");
    QTest::newRow("purchase") << "invoiceImportPurchase" << 0 << "导入进项发票";
    QTest::newRow("sales") << "invoiceImportSales" << 1 << "导入销项发票";
}

void InvoiceProcessingVavorariPanelTest::ChoiceGoesToTheSide()
{
    QFETCH(QString, button);
    QFETCH(int, side);
    QFETCH(QString, caption);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("发票.xlsx"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    InvoiceProcessingVavorariPanel panel;
    QList<QPair<int, QString>> calls;
    panel.fileChosen = [&calls](int chosen, const QString &chosenPath) { calls.append({chosen, chosenPath}); };
    QString shownCaption;
    WhenShown<QFileDialog>([&](QFileDialog *dialog) {
        shownCaption = dialog->windowTitle();
        dialog->selectFile(path);
        static_cast<QDialog *>(dialog)->accept();
    });
    panel.findChild<QPushButton *>(button)->click();
    QCOMPARE(shownCaption, caption);
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().first, side);
    QCOMPARE(QFileInfo(calls.first().second).fileName(), QStringLiteral("发票.xlsx"));
}

void InvoiceProcessingVavorariPanelTest::CancelledChoiceCallsNothing()
{
    InvoiceProcessingVavorariPanel panel;
    int calls = 0;
    panel.fileChosen = [&calls](int, const QString &) { ++calls; };
    WhenShown<QFileDialog>([](QFileDialog *dialog) { dialog->reject(); });
    panel.findChild<QPushButton *>("invoiceImportSales")->click();
    QCOMPARE(calls, 0);
}

void InvoiceProcessingVavorariPanelTest::ChoiceWithoutCallbackIsIgnored()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.xlsx"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    InvoiceProcessingVavorariPanel panel;
    bool answered = false;
    WhenShown<QFileDialog>([&](QFileDialog *dialog) {
        answered = true;
        dialog->selectFile(path);
        static_cast<QDialog *>(dialog)->accept();
    });
    panel.findChild<QPushButton *>("invoiceImportPurchase")->click();
    QVERIFY(answered);
}

void InvoiceProcessingVavorariPanelTest::ClearButtons()
{
    InvoiceProcessingVavorariPanel panel;
    QList<int> sides;
    panel.clearButton[0]->click();   // disabled: nothing
    panel.cleared = [&sides](int side) { sides << side; };
    panel.clearButton[0]->setEnabled(true);
    panel.clearButton[1]->setEnabled(true);
    panel.clearButton[1]->click();
    panel.clearButton[0]->click();
    QCOMPARE(sides, (QList<int> {1, 0}));
}

void InvoiceProcessingVavorariPanelTest::ReviewQuestion()
{
    QWidget parent;
    QVERIFY(ConfirmInvoiceReview(&parent, QString()));

    QString title;
    QString text;
    WhenShown<QMessageBox>([&](QMessageBox *box) {
        title = box->windowTitle();
        text = box->text();
        QCOMPARE(box->objectName(), QStringLiteral("invoiceReviewConfirmation"));
        QCOMPARE(box->defaultButton()->text(), QStringLiteral("返回核对"));
        QTest::keyClick(box, Qt::Key_Escape);
    });
    QVERIFY(!ConfirmInvoiceReview(&parent, QStringLiteral("进项有 2 行<b>发票</b>明细疑似重复。")));
    QCOMPARE(title, QStringLiteral("请核对发票"));
    QCOMPARE(text, QStringLiteral("进项有 2 行<b>发票</b>明细疑似重复。"));

    WhenShown<QMessageBox>([](QMessageBox *box) {
        for (QAbstractButton *button : box->buttons())
            if (button->text() == QStringLiteral("继续生成"))
                button->click();
    });
    QVERIFY(ConfirmInvoiceReview(&parent, QStringLiteral("销项有 1 行发票明细疑似重复。")));
}

QTEST_MAIN(InvoiceProcessingVavorariPanelTest)
#include "invoice_processing_vavorari_panel_test.moc"
