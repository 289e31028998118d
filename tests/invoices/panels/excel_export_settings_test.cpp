#include "invoices/panels/excel_export_settings.h"

#include "modal_driver.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QJsonArray>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

class ExcelExportSettingsTest : public QObject
{
    Q_OBJECT
private slots:
    void DefaultsToEveryBox();
    void CustomColumns_data();
    void CustomColumns();
    void AtMostFiveRows();
    void CancelLeavesTheSettings();
};

namespace {

QPushButton *ButtonNamed(QWidget *parent, const QString &text)
{
    for (QPushButton *button : parent->findChildren<QPushButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

void ClickOk(QDialog *dialog)
{
    dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
}

}   // namespace

void ExcelExportSettingsTest::DefaultsToEveryBox()
{
    QJsonObject settings {{"traditional", QJsonArray {"number", "item_amount"}}, {"allItems", false}};
    int digitalBoxes = 0;
    int openTab = -1;
    WhenModalShown([&](QDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Excel 导出设置"));
        auto *tabs = dialog->findChild<QTabWidget *>();
        openTab = tabs->currentIndex();
        QCOMPARE(tabs->tabText(0), QStringLiteral("传统电票（29项）"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("数电票（19项）"));
        QCOMPARE(tabs->tabText(2), QStringLiteral("自定义列"));
        const QList<QCheckBox *> traditional = tabs->widget(0)->findChildren<QCheckBox *>();
        QCOMPARE(traditional.size(), 29);
        int checked = 0;
        for (const QCheckBox *box : traditional)
            checked += box->isChecked();
        QCOMPARE(checked, 2);
        for (const QCheckBox *box : tabs->widget(1)->findChildren<QCheckBox *>())
            digitalBoxes += box->isChecked();
        ButtonNamed(tabs->widget(0), QStringLiteral("全选"))->click();
        ClickOk(dialog);
    });
    QVERIFY(EditExcelExportSettings(nullptr, settings, 1));
    QCOMPARE(openTab, 1);
    QCOMPARE(digitalBoxes, 19);
    const QJsonArray digital = settings.value("digital").toArray();
    QCOMPARE(digital.size(), 19);
    QCOMPARE(digital.first().toString(), QStringLiteral("number"));
    QCOMPARE(digital.at(10).toString(), QStringLiteral("total"));
    QCOMPARE(digital.at(11).toString(), QStringLiteral("item_name"));
    QCOMPARE(settings.value("traditional").toArray().size(), 29);
    QCOMPARE(settings.value("custom").toArray(), QJsonArray());
    QCOMPARE(settings.value("customBefore").toBool(), false);
    QCOMPARE(settings.value("allItems").toBool(true), false);   // other keys stay
}

void ExcelExportSettingsTest::CustomColumns_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("widths");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("2 and 80 and empty") << QStringList {"部门", " 项目 ", "备注"} << QStringList {"2", "80", ""} << true;
    QTest::newRow("fraction") << QStringList {"部门"} << QStringList {"12.5"} << true;
    QTest::newRow("1.9") << QStringList {"部门"} << QStringList {"1.9"} << false;
    QTest::newRow("not a number") << QStringList {"部门"} << QStringList {"宽"} << false;
    // Widths the export itself refuses are refused here already.
    QTest::newRow("nan") << QStringList {"部门"} << QStringList {"nan"} << false;
    QTest::newRow("exponent") << QStringList {"部门"} << QStringList {"1e1"} << false;
    QTest::newRow("group separator") << QStringList {"部门"} << QStringList {"2,0"} << false;
    QTest::newRow("empty name") << QStringList {"  "} << QStringList {""} << false;
    QTest::newRow("same name but for blanks") << QStringList {"部门", " 部门"} << QStringList {"", ""} << false;
}

void ExcelExportSettingsTest::CustomColumns()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, widths);
    QFETCH(bool, accepted);
    QJsonObject settings;
    bool warned = false;
    WhenModalShown([&](QDialog *dialog) {
        auto *table = dialog->findChild<QTableWidget *>(QStringLiteral("invoiceExcelCustomTable"));
        QPushButton *add = ButtonNamed(dialog, QStringLiteral("新增"));
        for (int i = 0; i < names.size(); ++i) {
            add->click();
            table->item(i, 0)->setText(names.at(i));
            table->item(i, 1)->setText(widths.at(i));
            table->item(i, 2)->setText(QStringLiteral(" 固定 "));
        }
        dialog->findChildren<QCheckBox *>().last()->setChecked(true);
        WhenModalShown([&](QDialog *box) {
            warned = true;
            QCOMPARE(box->windowTitle(), QStringLiteral("请检查设置"));
            QCOMPARE(static_cast<QMessageBox *>(box)->text(), QStringLiteral("列名不能为空或重复，列宽须为2–80或留空。"));
            box->accept();
            QTimer::singleShot(0, dialog, &QDialog::reject);   // the dialog stayed open
        }, dialog, dialog);
        ClickOk(dialog);
    });
    QCOMPARE(EditExcelExportSettings(nullptr, settings, 2), accepted);
    QCOMPARE(warned, !accepted);
    if (!accepted) {
        QVERIFY(settings.isEmpty());
        return;
    }
    const QJsonArray custom = settings.value("custom").toArray();
    QCOMPARE(custom.size(), names.size());
    QCOMPARE(custom.at(0).toObject().value("value").toString(), QStringLiteral(" 固定 "));
    if (names.size() > 1)
        QCOMPARE(custom.at(1).toObject().value("name").toString(), QStringLiteral("项目"));
    QCOMPARE(custom.at(0).toObject().value("width").toString(), widths.at(0));
    QCOMPARE(settings.value("customBefore").toBool(), true);
}

void ExcelExportSettingsTest::AtMostFiveRows()
{
    QJsonObject settings {{"custom", QJsonArray {QJsonObject {{"name", "部门"}, {"width", 12}, {"value", "x"}}}}};
    int rows = 0;
    QString width;
    WhenModalShown([&](QDialog *dialog) {
        auto *table = dialog->findChild<QTableWidget *>(QStringLiteral("invoiceExcelCustomTable"));
        width = table->item(0, 1)->text();
        QPushButton *add = ButtonNamed(dialog, QStringLiteral("新增"));
        for (int i = 0; i < 6; ++i)
            add->click();
        rows = table->rowCount();
        ButtonNamed(dialog, QStringLiteral("清空"))->click();
        ClickOk(dialog);
    });
    QVERIFY(EditExcelExportSettings(nullptr, settings, 2));
    QCOMPARE(width, QStringLiteral("12"));
    QCOMPARE(rows, 5);
    QCOMPARE(settings.value("custom").toArray(), QJsonArray());
}

void ExcelExportSettingsTest::CancelLeavesTheSettings()
{
    const QJsonObject before {{"digital", QJsonArray {"number"}}};
    QJsonObject settings = before;
    WhenModalShown([](QDialog *dialog) {
        ButtonNamed(dialog, QStringLiteral("全选"))->click();
        dialog->reject();
    });
    QVERIFY(!EditExcelExportSettings(nullptr, settings, 0));
    QCOMPARE(settings, before);
}

QTEST_MAIN(ExcelExportSettingsTest)
#include "excel_export_settings_test.moc"
