#include "smarttax/dialogs/capital_reduction_panel.h"
#include "smarttax/payroll/records/record_csv.h"
#include "tests/smarttax/payroll/payroll_fixtures.h"
#include "tests/support/test_install_tree.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

using Record = QMap<QString, double>;

class CapitalReductionPanelTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void NewPanel();
    void TableFigures();
    void InvalidRateLeavesReductionsEmpty();
    void UnequalModeShowsStoredReductions();
    void ShareholderLimit();
    void ShareholderDialog();
    void LeavingThePageRejectsTheDialog();
    void DeleteAndReset();
    void CalculationAndExport();
    void ExportDialogKeepsATypedSuffix_data();
    void ExportDialogKeepsATypedSuffix();
    void EmptyListCalculation();
    void EditDuringCalculationDropsTheResult();
    void ImportAndTemplate();
    void LeavingThePageDuringImport();
    void ImportsAccountantsFiles_data();
    void ImportsAccountantsFiles();

private:
    QTemporaryDir m_dir;
};

namespace {

Record Holder(double investment, double paid, double reduction = 0, double received = 0, double ownerType = 0)
{
    return {{"ownerType", ownerType}, {"investment", investment}, {"paid", paid}, {"reduction", reduction},
        {"received", received}};
}

QList<Record> Holders(int count)
{
    QList<Record> records;
    for (int i = 0; i < count; ++i)
        records << Holder(1000, 1000);
    return records;
}

QStringList Row(CapitalReductionPanel &panel, int row)
{
    auto *table = panel.findChild<QTableWidget *>("reductionTable");
    QStringList cells;
    for (int column = 0; column < table->columnCount(); ++column)
        cells << (table->item(row, column) ? table->item(row, column)->text() : QStringLiteral("<none>"));
    return cells;
}

QString Status(CapitalReductionPanel &panel)
{
    return panel.findChild<QLabel *>("reductionStatus")->text();
}

QPushButton *Button(CapitalReductionPanel &panel, const char *name)
{
    return panel.findChild<QPushButton *>(QLatin1String(name));
}

// Runs work once the next modal window is up (a dialog or a question).
void WhenModal(std::function<void(QWidget *)> work)
{
    QTimer::singleShot(0, [work] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal) {
            WhenModal(work);
            return;
        }
        work(modal);
    });
}

void AnswerYes()
{
    WhenModal([](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            box->button(QMessageBox::Yes)->click();
    });
}

} // namespace

void CapitalReductionPanelTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qputenv("QRX_SHEETLYNX_PATH", BuiltProgramPath(QStringLiteral("sheetlynx")).toUtf8());
    const QString failure = MakePayrollFixtures(m_dir.path());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void CapitalReductionPanelTest::NewPanel()
{
    CapitalReductionPanel panel;
    QCOMPARE(panel.objectName(), QStringLiteral("capitalReductionPanel"));
    QCOMPARE(Row(panel, 0),
        (QStringList{"合计", "", "", "0.00", "0%", "0.00", "0%", "0.00", "0.00", ""}));
    QCOMPARE(panel.findChild<QTableWidget *>("reductionTable")->rowCount(), 1);
    QCOMPARE(panel.findChild<QLabel *>("reductionCount")->text(), QStringLiteral("当前股东数量：0 个"));
    QCOMPARE(Status(panel), QStringLiteral("输入已更新，请重新测算。"));
    QVERIFY(Button(panel, "reductionAdd")->isEnabled());
    QVERIFY(Button(panel, "reductionCalculate")->isEnabled());
    QVERIFY(Button(panel, "reductionImportMenu")->isEnabled());
    QVERIFY(!Button(panel, "reductionClearInputs")->isEnabled());
    QVERIFY(!Button(panel, "reductionExport")->isEnabled());
    QCOMPARE(panel.findChildren<QPushButton *>("reductionFooter").size(), 4);
}

void CapitalReductionPanelTest::TableFigures()
{
    CapitalReductionPanel panel;
    panel.ReplaceShareholders({Holder(600000, 600000), Holder(400000, 0)}, {"甲", ""});
    QCOMPARE(Row(panel, 0), (QStringList{"1", "个人", "甲", "600000.00", "60.00%", "600000.00", "100.00%", "120000.00", "0.00", ""}));
    QCOMPARE(Row(panel, 1), (QStringList{"2", "个人", "", "400000.00", "40.00%", "0.00", "0.00%", "80000.00", "0.00", ""}));
    QCOMPARE(Row(panel, 2), (QStringList{"合计", "", "", "1000000.00", "100%", "600000.00", "100%", "200000.00", "0.00", ""}));
    QCOMPARE(panel.findChild<QLabel *>("reductionCount")->text(), QStringLiteral("当前股东数量：2 个"));
    QVERIFY(Button(panel, "reductionClearInputs")->isEnabled());
    QCOMPARE(panel.findChild<QTableWidget *>("reductionTable")->item(2, 0)->font().weight(), 75);
}

void CapitalReductionPanelTest::InvalidRateLeavesReductionsEmpty()
{
    CapitalReductionPanel panel;
    panel.ReplaceShareholders({Holder(600000, 600000), Holder(400000, 0)}, {});
    panel.findChild<QLineEdit *>("reductionRate")->setText("abc");
    QCOMPARE(Row(panel, 0).at(7), QString());
    QCOMPARE(Row(panel, 1).at(7), QString());
    QCOMPARE(Row(panel, 2).at(7), QStringLiteral("0.00"));
}

void CapitalReductionPanelTest::UnequalModeShowsStoredReductions()
{
    CapitalReductionPanel panel;
    panel.ReplaceShareholders({Holder(600000, 600000, 50000), Holder(400000, 0, 0)}, {});
    panel.findChild<QRadioButton *>("reductionUnequal")->setChecked(true);
    QVERIFY(!panel.findChild<QLineEdit *>("reductionRate")->isEnabled());
    QCOMPARE(Row(panel, 0).at(7), QStringLiteral("50000.00"));
    QCOMPARE(Row(panel, 2).at(7), QStringLiteral("50000.00"));
}

void CapitalReductionPanelTest::ShareholderLimit()
{
    CapitalReductionPanel panel;
    panel.ReplaceShareholders(Holders(100), {});
    QVERIFY(!Button(panel, "reductionAdd")->isEnabled());
    panel.SetPageActive(true);
    panel.EditShareholder(-1);   // refused without a dialog
    QCOMPARE(panel.Shareholders().size(), 100);
    panel.ReplaceShareholders(Holders(101), {});
    QCOMPARE(panel.Shareholders().size(), 100);
    QCOMPARE(Status(panel), QStringLiteral("股东记录数量不符合原模型要求；原输入已保留。"));
    panel.ReplaceShareholders({Holder(1000, 1000)}, {"a", "b"});   // names longer than the records
    QCOMPARE(panel.Shareholders().size(), 100);
}

void CapitalReductionPanelTest::ShareholderDialog()
{
    CapitalReductionPanel panel;
    panel.SetPageActive(true);
    QStringList errors;
    WhenModal([&errors](QWidget *modal) {
        auto *dialog = qobject_cast<QDialog *>(modal);
        QCOMPARE(dialog->objectName(), QStringLiteral("reductionShareholderDialog"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("新增股东"));
        auto field = [dialog](const char *key) { return dialog->findChild<QLineEdit *>(QStringLiteral("reductionOwner_") + QLatin1String(key)); };
        auto *error = dialog->findChild<QLabel *>("reductionDialogError");
        auto *ok = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        QCOMPARE(field("investment")->text(), QStringLiteral("500000.00"));   // the column's default
        QVERIFY(field("reduction")->isReadOnly());                             // equal mode
        QCOMPARE(field("reduction")->text(), QStringLiteral("100000.00"));     // 20 % of it
        field("investment")->clear();
        ok->click();
        errors << error->text();
        field("investment")->setText("500000");
        field("paid")->setText("600000");
        ok->click();
        errors << error->text();
        field("paid")->setText("500000");
        field("received")->setText("1000000001");
        ok->click();
        errors << error->text();
        field("received")->setText("90000");
        dialog->findChild<QLineEdit *>("reductionOwnerName")->setText("乙公司");
        ok->click();
    });
    panel.EditShareholder(-1);
    QCOMPARE(errors, (QStringList{"请填写有效的投资额（0.01 至 1000000000元）。", "实缴金额和减资金额不能超过投资金额。",
                         "请填写有效的实际到手（0 至 1000000000元）。"}));
    QCOMPARE(panel.Shareholders().size(), 1);
    QCOMPARE(panel.Shareholders().first().value("received"), 90000.0);
    QCOMPARE(panel.Names(), QStringList{"乙公司"});
    QCOMPARE(Row(panel, 0).at(2), QStringLiteral("乙公司"));
}

void CapitalReductionPanelTest::LeavingThePageRejectsTheDialog()
{
    CapitalReductionPanel panel;
    panel.SetPageActive(true);
    panel.ReplaceShareholders({Holder(1000, 1000)}, {});
    WhenModal([&panel](QWidget *modal) {
        qobject_cast<QDialog *>(modal)->findChild<QLineEdit *>("reductionOwner_investment")->setText("2000");
        panel.SetPageActive(false);
    });
    panel.EditShareholder(0);
    QCOMPARE(panel.Shareholders().first().value("investment"), 1000.0);
    QCOMPARE(Status(panel), QStringLiteral("股东输入已保留，请重新测算。"));
}

void CapitalReductionPanelTest::DeleteAndReset()
{
    CapitalReductionPanel panel;
    panel.ResetToInitialState();   // initial: no question
    QCOMPARE(Status(panel), QStringLiteral("已恢复本页初始状态。"));

    panel.ReplaceShareholders({Holder(1000, 1000), Holder(2000, 0)}, {"a", "b"});
    AnswerYes();
    panel.DeleteShareholder(0);
    QCOMPARE(panel.Shareholders().size(), 1);
    QCOMPARE(panel.Names(), QStringList{"b"});
    panel.DeleteShareholder(5);   // no such row, no question
    QCOMPARE(panel.Shareholders().size(), 1);

    panel.findChild<QLineEdit *>("reductionRate")->setText("35");
    AnswerYes();
    panel.ResetToInitialState();
    QVERIFY(panel.Shareholders().isEmpty());
    QCOMPARE(panel.findChild<QLineEdit *>("reductionRate")->text(), QStringLiteral("20"));
    QCOMPARE(Status(panel), QStringLiteral("已恢复本页初始状态。"));
}

void CapitalReductionPanelTest::CalculationAndExport()
{
    CapitalReductionPanel panel;
    QString error;
    QVERIFY(!panel.ExportResult(m_dir.filePath("none.html"), &error));
    QCOMPARE(error, QStringLiteral("当前没有可导出的有效测算结果。"));
    QVERIFY(!panel.StartCalculation());   // the page is not active
    panel.SetPageActive(true);
    panel.ReplaceShareholders({Holder(600000, 600000, 0, 150000), Holder(400000, 400000, 0, 100000, 1)}, {"甲", "乙公司"});
    QSignalSpy changed(&panel, &CapitalReductionPanel::ResultChanged);
    QVERIFY(panel.StartCalculation());
    QVERIFY(!Button(panel, "reductionCalculate")->isEnabled());
    QVERIFY(!panel.StartCalculation());
    QTRY_VERIFY(!panel.ResultHtml().isEmpty());
    QCOMPARE(Status(panel), QStringLiteral("测算完成；逐股东说明已完整显示，列表可滚动查看。"));
    QVERIFY(Button(panel, "reductionExport")->isEnabled());
    QVERIFY(!Row(panel, 0).at(9).isEmpty());   // the shareholder's explanation from the result

    QVERIFY2(panel.ExportResult(m_dir.filePath("result.CSV"), &error), qPrintable(error));
    QFile csv(m_dir.filePath("result.CSV"));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QByteArray bytes = csv.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    QVERIFY(!bytes.contains("\xE2\x80\xA8"));
    QVERIFY(!bytes.contains("<table"));
    QVERIFY(panel.ExportResult(m_dir.filePath("result.htm"), &error));
    QFile html(m_dir.filePath("result.htm"));
    QVERIFY(html.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(html.readAll()), panel.ResultHtml());
    QVERIFY(!panel.ExportResult(m_dir.filePath("missing/result.html"), &error));
    QVERIFY(!error.isEmpty());

    // A composer installed by the workspace decides the kept HTML.
    panel.SetSheetComposer([](const smarttax::SmartTaxResult &) { return QStringLiteral("<p>sheet</p>"); });
    QVERIFY(panel.StartCalculation());
    QTRY_COMPARE(panel.ResultHtml(), QStringLiteral("<p>sheet</p>"));

    panel.ClearResult();
    QVERIFY(panel.ResultHtml().isEmpty());
    QVERIFY(Status(panel).isEmpty());
    QVERIFY(!Button(panel, "reductionExport")->isEnabled());
}

void CapitalReductionPanelTest::ExportDialogKeepsATypedSuffix_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("filter");   // 0 HTML, 1 CSV
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("csv");
    QTest::newRow("csv typed under the html filter") << "结果.csv" << 0 << "结果.csv" << true;
    QTest::newRow("htm typed") << "结果.htm" << 0 << "结果.htm" << false;
    QTest::newRow("html typed under the csv filter") << "结果.html" << 1 << "结果.html" << false;
    QTest::newRow("bare name, csv filter") << "结果" << 1 << "结果.csv" << true;
    QTest::newRow("bare name, html filter") << "结果" << 0 << "结果.html" << false;
}

// The export button's dialog: a name typed with a suffix is written as it
// stands, in the format its suffix names; a bare name takes the filter's.
void CapitalReductionPanelTest::ExportDialogKeepsATypedSuffix()
{
    QFETCH(QString, typed);
    QFETCH(int, filter);
    QFETCH(QString, written);
    QFETCH(bool, csv);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    CapitalReductionPanel panel;
    panel.SetPageActive(true);
    panel.ReplaceShareholders({Holder(600000, 600000, 0, 150000), Holder(400000, 400000, 0, 100000, 1)}, {"甲", "乙公司"});
    QVERIFY(panel.StartCalculation());
    QTRY_VERIFY(!panel.ResultHtml().isEmpty());
    QString caption;
    WhenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        caption = dialog->windowTitle();
        dialog->setDirectory(folder.path());
        dialog->selectNameFilter(dialog->nameFilters().at(filter));
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(edit);
        edit->setText(typed);
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    Button(panel, "reductionExport")->click();
    QCOMPARE(caption, QStringLiteral("导出企业减资测算结果"));
    QCOMPARE(Status(panel), QStringLiteral("测算结果已完整导出。"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList {written});
    QFile file(folder.filePath(written));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    if (csv) {
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QVERIFY(!bytes.contains("<table"));
    } else {
        QCOMPARE(QString::fromUtf8(bytes), panel.ResultHtml());
    }
}

void CapitalReductionPanelTest::EmptyListCalculation()
{
    CapitalReductionPanel panel;
    panel.SetPageActive(true);
    QVERIFY(panel.StartCalculation());
    QTRY_VERIFY(!panel.IsBusy());
    QTRY_VERIFY(Status(panel) != QStringLiteral("正在测算…"));
    QVERIFY(!Status(panel).isEmpty());
    QVERIFY(panel.ResultHtml().isEmpty());
    QVERIFY(!Button(panel, "reductionExport")->isEnabled());
}

void CapitalReductionPanelTest::EditDuringCalculationDropsTheResult()
{
    CapitalReductionPanel panel;
    panel.SetPageActive(true);
    panel.ReplaceShareholders({Holder(600000, 600000, 0, 150000)}, {});
    QVERIFY(panel.StartCalculation());
    panel.findChild<QLineEdit *>("reductionRate")->setText("25");
    QTRY_VERIFY(!panel.IsBusy());
    QTest::qWait(20);
    QCOMPARE(Status(panel), QStringLiteral("输入已更新，请重新测算。"));
    QVERIFY(panel.ResultHtml().isEmpty());
    QVERIFY(Button(panel, "reductionCalculate")->isEnabled());
}

void CapitalReductionPanelTest::ImportAndTemplate()
{
    CapitalReductionPanel panel;
    panel.SetPageActive(true);
    const QString templatePath = m_dir.filePath("template.csv");
    QVERIFY(panel.SaveTemplate(templatePath));
    QFile templateFile(templatePath);
    QVERIFY(templateFile.open(QIODevice::ReadOnly));
    QByteArray sheet = templateFile.readAll();
    QVERIFY(sheet.startsWith("\xEF\xBB\xBF"));
    // The template's header with three shareholders of our own.
    sheet = sheet.left(sheet.indexOf("\r\n") + 2);
    sheet += "\"张三\",\"个人\",\"300000\",\"300000\",\"0\",\"50000\"\r\n"
             "\"李四\",\"个人\",\"200000\",\"100000\",\"0\",\"40000\"\r\n"
             "\"丙公司\",\"公司\",\"500000\",\"500000\",\"0\",\"90000\"\r\n";
    QFile file(m_dir.filePath("holders.csv"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(sheet);
    file.close();

    panel.ReplaceShareholders({Holder(1, 1)}, {});
    QVERIFY(panel.StartImport(file.fileName()));
    QVERIFY(!Button(panel, "reductionImportMenu")->isEnabled());
    QTRY_VERIFY(!panel.IsBusy());
    QCOMPARE(Status(panel), QStringLiteral("已导入 3 位股东，请核对后测算。"));
    QCOMPARE(panel.Shareholders().size(), 3);
    QCOMPARE(panel.Names(), (QStringList{"张三", "李四", "丙公司"}));

    QVERIFY(panel.StartImport(m_dir.filePath("absent.csv")));
    QTRY_VERIFY(!panel.IsBusy());
    QVERIFY(Status(panel).startsWith(QStringLiteral("导入失败，原股东输入保留：")));
    QCOMPARE(panel.Shareholders().size(), 3);

    QVERIFY(!panel.SaveTemplate(m_dir.filePath("missing/template.csv")));
    QVERIFY(Status(panel).startsWith(QStringLiteral("模板保存失败：")));
}

void CapitalReductionPanelTest::LeavingThePageDuringImport()
{
    CapitalReductionPanel panel;
    panel.SetPageActive(true);
    panel.ReplaceShareholders({Holder(1000, 1000)}, {"旧"});
    QFile file(m_dir.filePath("one.csv"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(smarttax::BuildRecordTemplateCsv(FindCapitalReductionScenario()));
    file.close();
    QVERIFY(panel.StartImport(file.fileName()));
    panel.SetPageActive(false);
    QCOMPARE(Status(panel), QStringLiteral("已离开页面，本次未完成请求的回复不会覆盖输入。"));
    QTRY_VERIFY(!panel.IsBusy());
    QTest::qWait(20);
    QCOMPARE(panel.Names(), QStringList{"旧"});
}

// The template filled as accountants fill it, with its 合计 row (no 股东身份)
// and its signature line, as workbook and as Excel's CSV.
void CapitalReductionPanelTest::ImportsAccountantsFiles_data()
{
    QTest::addColumn<QString>("file");
    for (const char *file : {"reduction_filled.xlsx", "reduction_filled.xls", "reduction_filled.csv"})
        QTest::newRow(file) << file;
}

void CapitalReductionPanelTest::ImportsAccountantsFiles()
{
    QFETCH(QString, file);
    CapitalReductionPanel panel;
    panel.SetPageActive(true);
    QVERIFY(panel.StartImport(m_dir.filePath(file)));
    QTRY_VERIFY_WITH_TIMEOUT(!panel.IsBusy(), 60000);
    QCOMPARE(Status(panel), QStringLiteral("已导入 3 位股东，请核对后测算。"));
    QCOMPARE(panel.Names(), (QStringList {"杭州青禾投资有限公司", "张伟", "李娜"}));
    QCOMPARE(panel.Shareholders().at(0), Holder(600000, 600000, 150000, 0, 1));
    QCOMPARE(panel.Shareholders().at(2), Holder(200000, 146000.8, 7845.51));
}

QTEST_MAIN(CapitalReductionPanelTest)
#include "capital_reduction_panel_test.moc"
