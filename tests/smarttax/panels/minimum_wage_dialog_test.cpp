#include "smarttax/panels/salaries/widgets/minimum_wage_dialog.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace smarttax;

class MinimumWageDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void listsAndPreselects();
    void unknownPreselection();
    void doubleClickConfirms();
    void changedFileKeepsDialogOpen();
    void unreadableFile();
    void builtInTable();

private:
    void Write(const QByteArray &regions);
    QTemporaryDir m_dir;
    QString m_path;
};

void MinimumWageDialogTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_path = m_dir.filePath(QStringLiteral("regions.json"));
    qputenv("QRX_MINIMUM_WAGE_DATA", QFile::encodeName(m_path));
}

void MinimumWageDialogTest::init()
{
    Write("[{\"id\":\"bj\",\"name\":\"北京\",\"tiers\":[2540,null,null,null]},"
          "{\"id\":\"hb\",\"name\":\"河北\",\"tiers\":[2200,2000,1800.4,null]}]");
}

void MinimumWageDialogTest::Write(const QByteArray &regions)
{
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("{\"schema_version\":1,\"version\":3,\"source\":{\"recorded_on\":\"2025-04-01\",\"title\":\"各省公布\"},"
               "\"regions\":"
               + regions + "}");
}

void MinimumWageDialogTest::listsAndPreselects()
{
    MinimumWageDialog dialog(QStringLiteral("hb"));
    auto table = dialog.findChild<QTableWidget *>(QStringLiteral("minimumWageRegions"));
    auto confirm = dialog.findChild<QPushButton *>(QStringLiteral("minimumWageConfirm"));
    QVERIFY(table && confirm);
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(0, 2)->text(), QString());
    QCOMPARE(table->item(1, 3)->text(), QStringLiteral("1800"));
    QCOMPARE(table->item(1, 0)->textAlignment(), int(Qt::AlignCenter));
    QCOMPARE(table->currentRow(), 1);
    QVERIFY(confirm->isEnabled());
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("minimumWageSelected"))->text(),
             QStringLiteral("您选择的地区：河北　第一档：2200 元"));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("minimumWageStatus"))->text(),
             QStringLiteral("资料日期：2025-04-01 · 各省公布（截图参考值，适用期待核实）"));
    confirm->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.Choice().regionId, QStringLiteral("hb"));
    QCOMPARE(dialog.Choice().amount, 2200.0);
    QCOMPARE(dialog.Choice().version, 3);
    QVERIFY(ValidateMinimumWageChoice(dialog.Choice()));
}

void MinimumWageDialogTest::unknownPreselection()
{
    MinimumWageDialog dialog(QStringLiteral("sh"));
    QCOMPARE(dialog.findChild<QTableWidget *>(QStringLiteral("minimumWageRegions"))->currentRow(), -1);
    QVERIFY(!dialog.findChild<QPushButton *>(QStringLiteral("minimumWageConfirm"))->isEnabled());
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("minimumWageSelected"))->text(),
             QStringLiteral("请选择所在地区"));
}

void MinimumWageDialogTest::doubleClickConfirms()
{
    MinimumWageDialog dialog{QString()};
    auto table = dialog.findChild<QTableWidget *>(QStringLiteral("minimumWageRegions"));
    table->setCurrentCell(0, 3);
    emit table->cellDoubleClicked(0, 3);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.Choice().regionName, QStringLiteral("北京"));
}

void MinimumWageDialogTest::changedFileKeepsDialogOpen()
{
    MinimumWageDialog dialog(QStringLiteral("bj"));
    Write("[{\"id\":\"bj\",\"name\":\"北京\",\"tiers\":[2540, null, null, null]}]");
    auto confirm = dialog.findChild<QPushButton *>(QStringLiteral("minimumWageConfirm"));
    auto table = dialog.findChild<QTableWidget *>(QStringLiteral("minimumWageRegions"));
    confirm->click();
    QVERIFY(dialog.result() != int(QDialog::Accepted));
    QVERIFY(dialog.Choice().regionId.isEmpty());
    QVERIFY(!confirm->isEnabled());
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("minimumWageStatus"))->text(),
             QStringLiteral("最低工资资料已更新，请重新选择地区并确认。"));
    table->setCurrentCell(1, 0);
    QVERIFY(confirm->isEnabled());
    confirm->click();
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("minimumWageStatus"))->text(),
             QStringLiteral("请选择最低工资地区，并在弹窗中确认。"));
    QCOMPARE(table->rowCount(), 2);   // not reloaded
}

void MinimumWageDialogTest::unreadableFile()
{
    QFile::remove(m_path);
    MinimumWageDialog dialog(QStringLiteral("bj"));
    QCOMPARE(dialog.findChild<QTableWidget *>(QStringLiteral("minimumWageRegions"))->rowCount(), 0);
    QVERIFY(!dialog.findChild<QPushButton *>(QStringLiteral("minimumWageConfirm"))->isEnabled());
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("minimumWageStatus"))->text(),
             QStringLiteral("最低工资资料无法读取，请检查参数文件。"));
}

void MinimumWageDialogTest::builtInTable()
{
    MultiSourceMinimumWageDialog dialog(QStringLiteral("广东"));
    auto table = dialog.findChild<QTableWidget *>(QStringLiteral("multiSourceMinimumTable"));
    auto label = dialog.findChild<QLabel *>(QStringLiteral("multiSourceMinimumRegion"));
    QVERIFY(table && label);
    QCOMPARE(table->rowCount(), 32);
    QCOMPARE(table->currentRow(), 18);
    QCOMPARE(label->text(), QStringLiteral("您选择的地区是： 广东"));
    QCOMPARE(table->item(0, 2)->text(), QString());
    QCOMPARE(table->item(18, 4)->text(), QStringLiteral("1750"));
    table->setCurrentCell(3, 0);
    QCOMPARE(label->text(), QStringLiteral("您选择的地区是： 山西"));
    QCOMPARE(dialog.SelectedIndex(), -1);
    emit table->cellDoubleClicked(5, 2);
    QCOMPARE(dialog.SelectedIndex(), 5);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(label->text(), QStringLiteral("您选择的地区是： 辽宁"));

    MultiSourceMinimumWageDialog none(QStringLiteral("火星"));
    QCOMPARE(none.findChild<QLabel *>(QStringLiteral("multiSourceMinimumRegion"))->text(),
             QStringLiteral("您选择的地区是： 未选择"));
    QCOMPARE(none.SelectedIndex(), -1);
}

QTEST_MAIN(MinimumWageDialogTest)
#include "minimum_wage_dialog_test.moc"
