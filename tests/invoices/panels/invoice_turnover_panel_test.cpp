// The goods turnover bar with a worker stand-in of the test's own for the
// protocol and the stall, and the real worker on two workbooks under the
// development install's runtime.
#include "invoices/panels/invoice_turnover_panel.h"

#include "modal_driver.h"
#include "tests/resources/report-center/batch_fixtures.h"
#include "tests/support/invoice_layouts.h"
#include "tests/support/outside_program.h"
#include "tests/support/test_install_tree.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Answers with the lines in its own folder's "script.txt", one per line,
// "%ID%" replaced by the request id; "sleep" waits; "touch" writes the output.
const char kStandIn[] = R"(import json, os, sys, time
request = json.loads(sys.stdin.readline())
here = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(here, "request.json"), "w") as handle:
    json.dump(request, handle)
for line in open(os.path.join(here, "script.txt"), encoding="utf-8").read().split("\n"):
    if line == "sleep":
        time.sleep(300)
    elif line == "output":
        with open(request["output"], "wb") as handle:
            handle.write(b"PK turnover")
    elif line.startswith("raw:"):
        sys.stdout.write(line[4:].replace("%ID%", request["requestId"]))
        sys.stdout.flush()
    elif line:
        sys.stdout.write(line.replace("%ID%", request["requestId"]) + "\n")
        sys.stdout.flush()
)";

}   // namespace

class InvoiceTurnoverPanelTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void ButtonsFollowTheSources();
    void MissingComponents_data();
    void MissingComponents();
    void Protocol_data();
    void Protocol();
    void Stall();
    void SourceTouched();
    void SavesOnlyToANewName();
    void SourceTouchedWhileSaving();
    void RealWorker();
    void CountsAsTheInvoiceImport();
    void AmountsAsTheInvoiceImportReadsThem();
    void UnreadAmountsNamedByTheirSheet();
    void AGrossNoColumnGivesSaid();
    void RefusedAsTheInvoiceImportRefuses();
    void BooksOverMonthsTurnOverEveryMonth_data();
    void BooksOverMonthsTurnOverEveryMonth();
    void RowKindsAsTheInvoiceImportReadsThem_data();
    void RowKindsAsTheInvoiceImportReadsThem();
    void DatedListsAndListsPastTheWorkersLimits_data();
    void DatedListsAndListsPastTheWorkersLimits();
    void EachLayoutTurnsOverAlike_data();
    void EachLayoutTurnsOverAlike();
    void BooksTurnOverAsTheInvoiceImportReadsThem_data();
    void BooksTurnOverAsTheInvoiceImportReadsThem();

private:
    void Script(const QStringList &lines);
    // The real worker and template under the development install's runtime:
    // presses 生成 for the two sources, saves the result and gives its goods
    // rows, the first 16 cells of each joined by "|"; empty with *failure
    // set when the run ends otherwise.
    QStringList RealTurnover(const QString &purchase, const QString &sales, QString *failure);
    // Writes workbooks with python3 and openpyxl: the script gets the sources
    // folder as its argument.
    void WriteBooks(const QString &script);
    QString NoticeText() const
    {
        auto *box = m_window->findChild<QMessageBox *>(QStringLiteral("invoiceTurnoverNotice"));
        return box ? box->text() : QString();
    }

    std::unique_ptr<TestInstallTree> m_tree;
    std::unique_ptr<QWidget> m_window;
    InvoiceTurnoverPanel *m_panel = nullptr;
    QTemporaryDir m_sources;
    QTemporaryDir m_layouts;
    QTemporaryDir m_books;   // book_sheet_lists.py's books and their truth
    InvoiceLayoutManifest m_manifest;
    QStringList m_platformRows;   // the full exports' turnover, once made
};

void InvoiceTurnoverPanelTest::initTestCase()
{
    QVERIFY(m_layouts.isValid());
    const QString made = MakeInvoiceLayouts(m_layouts.path());
    QVERIFY2(made.isEmpty(), qPrintable(made));
    QString error;
    QVERIFY2(ReadInvoiceLayoutManifest(m_layouts.path(), &m_manifest, &error), qPrintable(error));
    QProcess books;
    books.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral(QRX_SOURCE_ROOT "/tests/invoices/import/scripts/book_sheet_lists.py"), m_books.path()});
    QVERIFY(WaitForOutsideProgram(books));
    QVERIFY2(books.exitCode() == 0, books.readAllStandardError().constData());
}

void InvoiceTurnoverPanelTest::init()
{
    m_tree = std::make_unique<TestInstallTree>();
    m_tree->AddLink(QStringLiteral("runtime/python/python"), QStringLiteral("/usr/bin/python3"));
    m_tree->AddFile(QStringLiteral("invoice-turnover-worker.py"), kStandIn);
    m_tree->AddFile(QStringLiteral("report-center-batch.py"), "# beside the worker\n");
    m_tree->AddFile(QStringLiteral("total_row_labels.json"), "{}\n");
    m_tree->AddFile(QStringLiteral("invoice-turnover-template.xlsx"), "template");
    m_tree->AddLink(QStringLiteral("sheetlynx"), BuiltProgramPath(QStringLiteral("sheetlynx")));
    m_window = std::make_unique<QWidget>();
    m_panel = new InvoiceTurnoverPanel(m_window.get());
    m_panel->SetApplicationDirectory(m_tree->Root());
    m_window->show();
    QFile sales(m_sources.filePath("sales.xlsx"));
    QVERIFY(sales.open(QIODevice::WriteOnly | QIODevice::Truncate));
    sales.write("sales");
    sales.close();
    m_panel->sourceFiles = QStringList {QString(), sales.fileName()};
    m_panel->ResetFiles(QString());
}

void InvoiceTurnoverPanelTest::cleanup()
{
    m_window.reset();
    m_tree.reset();
}

void InvoiceTurnoverPanelTest::Script(const QStringList &lines)
{
    m_tree->AddFile(QStringLiteral("script.txt"), lines.join(QLatin1Char('\n')).toUtf8());
}

void InvoiceTurnoverPanelTest::ButtonsFollowTheSources()
{
    auto *generate = m_window->findChild<QPushButton *>(QStringLiteral("invoiceTurnoverReport"));
    QVERIFY(generate->isEnabled());   // the sales side alone suffices
    m_panel->sourceFiles = QStringList {QString(), QString()};
    m_panel->UpdateGenerateButton();
    QVERIFY(!generate->isEnabled());
    m_panel->Generate();
    QCOMPARE(NoticeText(), QStringLiteral("请至少选择一侧进销项文件。"));
}

void InvoiceTurnoverPanelTest::MissingComponents_data()
{
    QTest::addColumn<QString>("missing");
    QTest::newRow("the batch script") << QStringLiteral("report-center-batch.py");
    QTest::newRow("the row labels' table the batch script reads") << QStringLiteral("total_row_labels.json");
}

void InvoiceTurnoverPanelTest::MissingComponents()
{
    QFETCH(QString, missing);
    m_tree->Remove(missing);
    m_panel->Generate();
    QCOMPARE(NoticeText(), QStringLiteral("商品周转组件不完整，请使用完整运行包。"));
    QVERIFY(!m_panel->IsRunning());
}

void InvoiceTurnoverPanelTest::Protocol_data()
{
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QString>("notice");
    const QString bad = QStringLiteral("商品周转组件返回异常，请重新生成。");
    const QString progress = QStringLiteral("{\"requestId\":\"%ID%\",\"status\":\"progress\",\"stage\":\"read\",\"rows\":3}");
    const QString ok = QStringLiteral("{\"requestId\":\"%ID%\",\"status\":\"ok\"}");
    QTest::newRow("rows -1") << QStringList {"{\"requestId\":\"%ID%\",\"status\":\"progress\",\"stage\":\"read\",\"rows\":-1}", "sleep"} << bad;
    QTest::newRow("unknown stage") << QStringList {"{\"requestId\":\"%ID%\",\"status\":\"progress\",\"stage\":\"sort\",\"rows\":1}", "sleep"} << bad;
    QTest::newRow("unknown status") << QStringList {"{\"requestId\":\"%ID%\",\"status\":\"busy\"}", "sleep"} << bad;
    QTest::newRow("another request") << QStringList {"{\"requestId\":\"999\",\"status\":\"progress\",\"stage\":\"read\",\"rows\":1}", "sleep"} << bad;
    QTest::newRow("numeric request id") << QStringList {"{\"requestId\":1,\"status\":\"ok\"}", "sleep"} << bad;
    QTest::newRow("a line after the answer") << QStringList {"output", ok, progress, "sleep"} << bad;
    QTest::newRow("failure answer") << QStringList {"{\"requestId\":\"%ID%\",\"status\":\"error\",\"message\":\"发票文件无法读取\"}"}
                                    << "发票文件无法读取";
    QTest::newRow("no answer") << QStringList {progress} << "商品周转导出失败，请检查文件后重试。";
    QTest::newRow("over 64 KiB without a line end") << QStringList {"raw:" + QString(70000, QLatin1Char('x')), "sleep"} << bad;
}

void InvoiceTurnoverPanelTest::Protocol()
{
    QFETCH(QStringList, script);
    QFETCH(QString, notice);
    Script(script);
    m_panel->Generate();
    QVERIFY(m_panel->IsRunning());
    QTRY_VERIFY_WITH_TIMEOUT(!m_panel->IsRunning(), 30000);
    QTRY_COMPARE(NoticeText(), notice);
    QFile request(m_tree->Path(QStringLiteral("request.json")));
    QVERIFY(request.open(QIODevice::ReadOnly));
    const QJsonObject sent = QJsonDocument::fromJson(request.readAll()).object();
    QCOMPARE(sent.value("files").toArray(), (QJsonArray {"", m_panel->sourceFiles.at(1)}));
    QCOMPARE(sent.value("dimensions").toArray(), (QJsonArray {true, true, true, true}));
    QCOMPARE(sent.value("parser").toString(), m_tree->Path(QStringLiteral("sheetlynx")));
    QVERIFY(sent.value("output").toString().endsWith(QStringLiteral("/turnover.xlsx")));
}

void InvoiceTurnoverPanelTest::Stall()
{
    // The same progress line again and again: no new progress, a time-out.
    m_panel->SetStallLimit(800);
    QStringList script;
    for (int i = 0; i < 30; ++i)
        script << QStringLiteral("{\"requestId\":\"%ID%\",\"status\":\"progress\",\"stage\":\"read\",\"rows\":3}") << "raw:";
    script << "sleep";
    Script(script);
    m_panel->Generate();
    QTRY_VERIFY_WITH_TIMEOUT(!m_panel->IsRunning(), 30000);
    QCOMPARE(NoticeText(), QStringLiteral("长时间没有处理进展，生成超时。请检查源文件，或分批导入后重试。"));
}

void InvoiceTurnoverPanelTest::SourceTouched()
{
    Script({QStringLiteral("{\"requestId\":\"%ID%\",\"status\":\"progress\",\"stage\":\"read\",\"rows\":3}"), "sleep"});
    m_panel->Generate();
    QTRY_COMPARE_WITH_TIMEOUT(m_panel->StatusText(), QStringLiteral("读取 3 行"), 30000);
    QFile sales(m_panel->sourceFiles.at(1));
    QVERIFY(sales.open(QIODevice::Append));
    sales.write(" more");
    sales.close();
    QTRY_VERIFY(!m_panel->IsRunning());
    QVERIFY(NoticeText().contains(QStringLiteral("源文件已变化")));
}

void InvoiceTurnoverPanelTest::SavesOnlyToANewName()
{
    QTemporaryDir out;
    const QString taken = out.filePath(QStringLiteral("结果.xlsx"));
    QFile existing(taken);
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("mine");
    existing.close();
    Script({"output", QStringLiteral("{\"requestId\":\"%ID%\",\"status\":\"ok\"}")});
    WhenModalShown([&](QDialog *dialog) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        QVERIFY(files);
        QCOMPARE(files->windowTitle(), QStringLiteral("保存商品周转 Excel（请使用新文件名）"));
        files->selectFile(out.filePath(QStringLiteral("结果")));   // taken once .xlsx is added
        static_cast<QDialog *>(files)->accept();
    });
    m_panel->Generate();
    QTRY_VERIFY_WITH_TIMEOUT(!m_panel->IsRunning(), 30000);
    QTRY_COMPARE(NoticeText(), QStringLiteral("该文件已存在，请使用新文件名保存。"));
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.readAll(), QByteArray("mine"));
    QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList {"结果.xlsx"});
}

void InvoiceTurnoverPanelTest::SourceTouchedWhileSaving()
{
    // A source changed while the save dialog is open: the copy refuses, and the
    // message is the one of a change seen during the run.
    QTemporaryDir out;
    const QString target = out.filePath(QStringLiteral("结果.xlsx"));
    Script({"output", QStringLiteral("{\"requestId\":\"%ID%\",\"status\":\"ok\"}")});
    WhenModalShown([&](QDialog *dialog) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        QVERIFY(files);
        QFile sales(m_panel->sourceFiles.at(1));
        QVERIFY(sales.open(QIODevice::Append));
        sales.write(" more");
        sales.close();
        files->selectFile(target);
        static_cast<QDialog *>(files)->accept();
    });
    m_panel->Generate();
    QTRY_VERIFY_WITH_TIMEOUT(!m_panel->IsRunning(), 30000);
    QTRY_COMPARE(NoticeText(), QStringLiteral("选择的源文件已变化，请重新生成商品周转 Excel。"));
    QVERIFY(QDir(out.path()).entryList(QDir::Files).isEmpty());
}

QStringList InvoiceTurnoverPanelTest::RealTurnover(const QString &purchase, const QString &sales, QString *failure)
{
    failure->clear();
    QTemporaryDir root;
    const QString why = LayOutReportRuntime(root.path());
    if (!why.isEmpty()) {
        *failure = why;
        return {};
    }
    for (const char *name : {"invoice-turnover-worker.py", "invoice-turnover-template.xlsx", "report-center-batch.py"}) {
        const QString target = QDir(root.path()).filePath(QLatin1String(name));
        QFile::remove(target);
        if (!QFile::copy(QStringLiteral(QRX_BIN_DIR "/") + QLatin1String(name), target)) {
            *failure = QStringLiteral("cannot copy ") + QLatin1String(name);
            return {};
        }
    }
    if (!QFileInfo::exists(QDir(root.path()).filePath("sheetlynx")))
        QFile::link(BuiltProgramPath(QStringLiteral("sheetlynx")), QDir(root.path()).filePath("sheetlynx"));
    m_panel->SetApplicationDirectory(root.path());
    m_panel->sourceFiles = QStringList {purchase, sales};
    m_panel->ResetFiles(QString());
    QTemporaryDir out;
    const QString target = out.filePath(QStringLiteral("周转"));
    WhenModalShown([&](QDialog *dialog) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        if (!files) {
            dialog->reject();   // the failure's notice
            return;
        }
        files->selectFile(target);
        static_cast<QDialog *>(files)->accept();
        WhenModalShown([](QDialog *done) { done->accept(); }, m_panel);
    }, m_panel);
    m_panel->Generate();
    if (!QTest::qWaitFor([this] { return !m_panel->IsRunning(); }, 120000)) {
        *failure = QStringLiteral("the worker still runs");
        return {};
    }
    // The run ends once the result is saved, or without it.
    if (!QFileInfo::exists(target + ".xlsx")) {
        *failure = m_panel->StatusText();
        return {};
    }
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral(
        "import sys, openpyxl\n"
        "for row in openpyxl.load_workbook(sys.argv[1]).active.iter_rows(min_row=3, values_only=True):\n"
        "    print('|'.join(str(v) for v in row[:16]))"), target + ".xlsx"});
    if (!WaitForOutsideProgram(python) || python.exitCode() != 0) {
        *failure = QString::fromUtf8(python.readAllStandardError());
        return {};
    }
    return QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void InvoiceTurnoverPanelTest::WriteBooks(const QString &script)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, m_sources.path()});
    QVERIFY(WaitForOutsideProgram(python));
    QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
}

void InvoiceTurnoverPanelTest::RealWorker()
{
    // The development install's runtime with the real worker and template.
    WriteBooks(QStringLiteral(R"(
import sys, openpyxl
def book(path, rows):
    wb = openpyxl.Workbook(); sheet = wb.active; sheet.title = "发票明细"
    sheet.append(["发票号码", "开票日期", "货物或应税劳务名称", "规格型号", "单位", "数量", "单价", "金额", "税额", "价税合计"])
    for row in rows: sheet.append(row)
    wb.save(path)
book(sys.argv[1] + "/purchase.xlsx", [["1", "2024-01-02", "*钢材*螺纹钢", "Φ12", "吨", 10, 100, 1000, 130, 1130],
                                      ["2", "2024-01-03", "*钢材*线材", "", "吨", 5, 80, 400, 52, 452]])
book(sys.argv[1] + "/sales.xlsx", [["9", "2024-01-09", "*钢材*螺纹钢", "Φ12", "吨", 4, 100, 400, 52, 452]])
)"));
    QString failure;
    const QStringList rows = RealTurnover(m_sources.filePath("purchase.xlsx"), m_sources.filePath("sales.xlsx"), &failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(m_panel->StatusText().left(14), QStringLiteral("已生成商品周转 Excel："));
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.value(0), QStringLiteral("*钢材*线材|None|吨|80|0|0|0|5|400|452|0|0|0|5|400|452"));   // an empty spec is an empty cell
}

// The lines the invoice import counts, and only those: a voided invoice's
// goods lines (its number and 作废 on the first only) count in no figure, a
// spaced 合 计 line is no goods, amounts written as ¥ texts read, and an
// amount that is no finite number reads as none.
void InvoiceTurnoverPanelTest::CountsAsTheInvoiceImport()
{
    WriteBooks(QStringLiteral(R"(
import sys, openpyxl
wb = openpyxl.Workbook(); sheet = wb.active; sheet.title = "进项发票"
sheet.append(["发票号码", "开票日期", "销方名称", "货物或应税劳务名称", "规格型号", "单位", "数量", "单价", "金额", "税率", "税额",
              "价税合计", "发票状态"])
sheet.append(["00000001", "2024-01-02", "甲公司", "*钢材*螺纹钢", "Φ12", "吨", 10, 100, "¥1,000.00", "13%", "¥130.00",
              "¥1,130.00", "正常"])
sheet.append(["00000002", "2024-01-03", "乙公司", "*钢材*线材", "", "吨", 5, 80, "¥400.00", "13%", "¥52.00", "¥452.00", "作废"])
sheet.append([None, None, None, "*钢材*圆钢", "", "吨", 2, 50, "¥100.00", "13%", "¥13.00", "¥113.00", None])
sheet.append(["00000003", "2024-01-04", "甲公司", "*钢材*扁钢", "", "吨", 3, 60, "NaN", "13%", "INF", "1E+400", "正常"])
sheet.append([None, None, None, "合 计", None, None, 20, None, "¥1,500.00", None, "¥195.00", "¥1,695.00", None])
wb.save(sys.argv[1] + "/counted.xlsx")
)"));
    QString failure;
    const QStringList rows = RealTurnover(m_sources.filePath("counted.xlsx"), QString(), &failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(rows, (QStringList {QStringLiteral("*钢材*扁钢|None|吨|60|0|0|0|3|0|0|0|0|0|3|0|0"),
                                 QStringLiteral("*钢材*螺纹钢|Φ12|吨|100|0|0|0|10|1000|1130|0|0|0|10|1000|1130")}));
}

// Amounts as the invoice import reads them: the minus sign (−1,500.00) is a
// minus, and an amount no rule reads (a decimal comma, RMB 1.000,00) counts
// 0 and is named with the saved workbook, never read as 1.00.
void InvoiceTurnoverPanelTest::AmountsAsTheInvoiceImportReadsThem()
{
    WriteBooks(QStringLiteral(R"(
import sys, openpyxl
wb = openpyxl.Workbook(); sheet = wb.active; sheet.title = "进项发票"
sheet.append(["发票号码", "开票日期", "销方名称", "货物或应税劳务名称", "规格型号", "单位", "数量", "单价", "金额", "税率", "税额",
              "价税合计", "发票状态"])
sheet.append(["00000001", "2024-01-02", "甲公司", "*钢材*螺纹钢", "Φ12", "吨", 10, 3600, "36,000.00", "13%", "4,680.00",
              "40,680.00", "正常"])
sheet.append(["00000002", "2024-01-09", "甲公司", "*钢材*螺纹钢", "Φ12", "吨", "−1", 1500, "−1,500.00", "13%",
              "−195.00", "−1,695.00", "正常"])
sheet.append(["00000003", "2024-01-12", "乙公司", "*钢材*线材", "", "吨", 1, 1000, "RMB 1.000,00", "13%", "130.00",
              "1,130.00", "正常"])
wb.save(sys.argv[1] + "/amounts.xlsx")
)"));
    QString failure;
    const QStringList rows = RealTurnover(m_sources.filePath("amounts.xlsx"), QString(), &failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(rows, (QStringList {QStringLiteral("*钢材*线材|None|吨|1000|0|0|0|1|0|1130|0|0|0|1|0|1130"),
                                 QStringLiteral("*钢材*螺纹钢|Φ12|吨|1500|0|0|0|-1|-1500|-1695|0|0|0|-1|-1500|-1695"),
                                 QStringLiteral("*钢材*螺纹钢|Φ12|吨|3600|0|0|0|10|36000|40680|0|0|0|10|36000|40680")}));
    QVERIFY2(m_panel->StatusText().endsWith(QStringLiteral(
                 "\n请留意：amounts.xlsx 工作表“进项发票”有 1 处金额无法识别，已按 0 计入，请核对：第3条明细金额“RMB 1.000,00”。")),
             qPrintable(m_panel->StatusText()));
}

// A book of a sheet a month: an amount no rule reads is named by its own
// sheet and its place there, not under the first sheet's name.
void InvoiceTurnoverPanelTest::UnreadAmountsNamedByTheirSheet()
{
    WriteBooks(QStringLiteral(R"(
import sys, openpyxl
head = ["发票号码", "开票日期", "销方名称", "货物或应税劳务名称", "单位", "数量", "单价", "金额", "税率", "税额", "价税合计"]
wb = openpyxl.Workbook(); march = wb.active; march.title = "2024年3月"
march.append(head)
march.append(["00000001", "2024-03-02", "甲公司", "*钢材*螺纹钢", "吨", 10, 100, 1000, "13%", 130, 1130])
april = wb.create_sheet("2024年4月"); april.append(head)
april.append(["00000002", "2024-04-03", "乙公司", "*钢材*线材", "吨", 5, 100, 500, "13%", 65, 565])
april.append(["00000003", "2024-04-20", "甲公司", "*钢材*螺纹钢", "吨", 2, 100, "RMB 1.000,00", "13%", 26, 226])
wb.save(sys.argv[1] + "/months.xlsx")
)"));
    QString failure;
    QVERIFY2(!RealTurnover(m_sources.filePath("months.xlsx"), QString(), &failure).isEmpty(), qPrintable(failure));
    QVERIFY2(m_panel->StatusText().endsWith(QStringLiteral(
                 "\n请留意：months.xlsx有 1 处金额无法识别，已按 0 计入，请核对：工作表“2024年4月”第2条明细金额“RMB 1.000,00”。")),
             qPrintable(m_panel->StatusText()));
}

// A list of 金额 alone gives no 价税合计: it turns over as 0, said, not in silence.
void InvoiceTurnoverPanelTest::AGrossNoColumnGivesSaid()
{
    WriteBooks(QStringLiteral(R"(
import sys, openpyxl
wb = openpyxl.Workbook(); sheet = wb.active; sheet.title = "进项发票"
sheet.append(["发票号码", "开票日期", "销方名称", "销方识别号", "货物或应税劳务名称", "规格型号", "单位", "数量", "单价", "金额",
              "税率"])
sheet.append(["00000001", "2024-03-02", "甲公司", "91330100MA2B00002Y", "*钢材*螺纹钢", "", "吨", 10, 100, 1000, "13%"])
wb.save(sys.argv[1] + "/amounts.xlsx")
)"));
    QString failure;
    QCOMPARE(RealTurnover(m_sources.filePath("amounts.xlsx"), QString(), &failure),
             QStringList {QStringLiteral("*钢材*螺纹钢|None|吨|100|0|0|0|10|1000|0|0|0|0|10|1000|0")});
    QVERIFY2(m_panel->StatusText().endsWith(QStringLiteral(
                 "\n请留意：amounts.xlsx 工作表“进项发票”的价税合计清单未列出，也无法由所列金额算出，已按 0 计入，请核对。")),
             qPrintable(m_panel->StatusText()));
}

// A sheet of goods that names no invoice is no invoice list: the run ends
// with the invoice import's reason, naming the file.
void InvoiceTurnoverPanelTest::RefusedAsTheInvoiceImportRefuses()
{
    WriteBooks(QStringLiteral(R"(
import sys, openpyxl
wb = openpyxl.Workbook(); sheet = wb.active
sheet.append(["商品名称", "规格型号", "单位", "数量", "单价", "金额"])
sheet.append(["*钢材*螺纹钢", "Φ12", "吨", 10, 100, 1000])
wb.save(sys.argv[1] + "/goods.xlsx")
)"));
    QString failure;
    QVERIFY(RealTurnover(m_sources.filePath("goods.xlsx"), QString(), &failure).isEmpty());
    QCOMPARE(failure, QStringLiteral("goods.xlsx 未找到包含发票号码、开票日期和金额的明细表"));
}

void InvoiceTurnoverPanelTest::BooksOverMonthsTurnOverEveryMonth_data()
{
    QTest::addColumn<bool>("stacked");
    QTest::newRow("a sheet a month") << false;
    QTest::newRow("months stacked in one sheet, headed again") << true;
}

// A purchase book kept over months, a sheet a month under the same headings
// or the months stacked in one sheet (the next month headed with units and
// another order), turns over every month, as the invoice import reads it,
// and no heading as goods; 信息 is a sheet of other headings, left as it is.
void InvoiceTurnoverPanelTest::BooksOverMonthsTurnOverEveryMonth()
{
    QFETCH(bool, stacked);
    WriteBooks(QStringLiteral(R"(
import sys, openpyxl
head = ["发票号码", "开票日期", "销方名称", "货物或应税劳务名称", "单位", "数量", "单价", "金额", "税率", "税额", "价税合计"]
other = ["开票日期", "发票号码", "销方名称", "单位", "货物或应税劳务名称", "数量", "单价", "金额（元）", "税率", "税额（元）",
         "价税合计（元）"]
march = [["00000001", "2024-03-02", "甲公司", "*钢材*螺纹钢", "吨", 10, 100, 1000, "13%", 130, 1130]]
april = [["00000002", "2024-04-03", "乙公司", "*钢材*线材", "吨", 5, 100, 500, "13%", 65, 565],
         ["00000003", "2024-04-20", "甲公司", "*钢材*螺纹钢", "吨", 2, 100, 200, "13%", 26, 226]]
wb = openpyxl.Workbook(); sheet = wb.active; sheet.title = "2024年3月"
sheet.append(head)
for row in march: sheet.append(row)
if STACKED:
    sheet.append([]); sheet.append(["2024年4月"]); sheet.append(other)
    for row in april: sheet.append([row[1], row[0], row[2], row[4], row[3]] + row[5:])
else:
    april_sheet = wb.create_sheet("2024年4月"); april_sheet.append(head)
    for row in april: april_sheet.append(row)
info = wb.create_sheet("信息"); info.append(["发票号码", "开票日期", "金额", "备注"]); info.append(["00000001", "2024-03-02", 1000, ""])
wb.save(sys.argv[1] + "/months.xlsx")
)").replace(QStringLiteral("STACKED"), stacked ? QStringLiteral("True") : QStringLiteral("False")));
    QString failure;
    const QStringList read = RealTurnover(m_sources.filePath("months.xlsx"), QString(), &failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(read, (QStringList {QStringLiteral("*钢材*线材|None|吨|100|0|0|0|5|500|565|0|0|0|5|500|565"),
                                 QStringLiteral("*钢材*螺纹钢|None|吨|100|0|0|0|12|1200|1356|0|0|0|12|1200|1356")}));
}

void InvoiceTurnoverPanelTest::RowKindsAsTheInvoiceImportReadsThem_data()
{
    // The rows of a list of two invoices, the first of two goods lines: its
    // row (发票 or 发票汇总) and its lines' 金额 | 税额 | 价税合计.
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("turned");
    const QStringList each {QStringLiteral("*钢材*线材|None|吨|100|0|0|0|7|700|791|0|0|0|7|700|791"),
                            QStringLiteral("*钢材*螺纹钢|None|吨|100|0|0|0|10|1000|1130|0|0|0|10|1000|1130")};
    const QString head = QStringLiteral("[\"%1\", \"00000001\", \"2024-01-02\", \"甲公司\", \"详见销货清单\", None, None, "
                                        "None, 1500, None, 195, 1695]");
    const QString steel = QStringLiteral("[\"明细\", None, None, None, \"*钢材*螺纹钢\", \"吨\", 10, 100, %1]");
    const QString wire = QStringLiteral("[\"明细\", None, None, None, \"*钢材*线材\", \"吨\", 5, 100, %1]");
    QTest::newRow("the invoice's row before its lines")
        << QStringList {head.arg("发票"), steel.arg("1000, \"13%\", 130, 1130"), wire.arg("500, \"13%\", 65, 565")}
               .join(QStringLiteral(", "))
        << each;
    QTest::newRow("lines without 价税合计")
        << QStringList {head.arg("发票"), steel.arg("1000, \"13%\", 130, None"), wire.arg("500, \"13%\", 65, None")}
               .join(QStringLiteral(", "))
        << each;
    // The 税额 and 价税合计 only the invoice's row prints are its first line's.
    QTest::newRow("lines without 税额")
        << QStringList {head.arg("发票"), steel.arg("1000, \"13%\", None, None"), wire.arg("500, \"13%\", None, None")}
               .join(QStringLiteral(", "))
        << QStringList {QStringLiteral("*钢材*线材|None|吨|100|0|0|0|7|700|226|0|0|0|7|700|226"),
                        QStringLiteral("*钢材*螺纹钢|None|吨|100|0|0|0|10|1000|1695|0|0|0|10|1000|1695")};
    // A 价税合计 neither prints is the 金额 plus the 税额, the invoice's on its first line.
    QTest::newRow("价税合计 printed by neither")
        << QStringList {head.arg("发票").replace(QStringLiteral("195, 1695]"), QStringLiteral("195, None]")),
                        steel.arg("1000, \"13%\", None, None"), wire.arg("500, \"13%\", None, None")}
               .join(QStringLiteral(", "))
        << QStringList {QStringLiteral("*钢材*线材|None|吨|100|0|0|0|7|700|226|0|0|0|7|700|226"),
                        QStringLiteral("*钢材*螺纹钢|None|吨|100|0|0|0|10|1000|1695|0|0|0|10|1000|1695")};
    QTest::newRow("the invoice's row after its lines")
        << QStringList {steel.arg("1000, \"13%\", 130, 1130"), wire.arg("500, \"13%\", 65, 565"), head.arg("发票汇总")}
               .join(QStringLiteral(", "))
        << each;
}

// An export that lists each invoice's row (行类型 发票, its totals) beside
// its goods lines (明细) turns over the lines, each figure from where the
// list prints it; an invoice without lines turns over its own row.
void InvoiceTurnoverPanelTest::RowKindsAsTheInvoiceImportReadsThem()
{
    QFETCH(QString, rows);
    QFETCH(QStringList, turned);
    WriteBooks(QStringLiteral(R"(
import sys, openpyxl
wb = openpyxl.Workbook(); sheet = wb.active; sheet.title = "进项发票"
sheet.append(["行类型", "发票号码", "开票日期", "销方名称", "货物或应税劳务名称", "单位", "数量", "单价", "金额", "税率", "税额",
              "价税合计"])
for row in [ROWS]:
    sheet.append(row)
sheet.append(["发票", "00000002", "2024-01-03", "乙公司", "*钢材*线材", "吨", 2, 100, 200, "13%", 26, 226])
wb.save(sys.argv[1] + "/kinds.xlsx")
)").replace(QStringLiteral("ROWS"), rows));
    QString failure;
    const QStringList read = RealTurnover(m_sources.filePath("kinds.xlsx"), QString(), &failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(read, turned);
}

void InvoiceTurnoverPanelTest::DatedListsAndListsPastTheWorkersLimits_data()
{
    QTest::addColumn<int>("lines");
    QTest::newRow("issue dates typed as dates") << 2;
    // 30,000 lines of 18 to 20 cells: past the spreadsheet worker's 500,000 cells.
    QTest::newRow("past the spreadsheet worker's limits") << 30000;
}

// The platform's lists type their issue dates as dates with a time, and a
// busy year's list is more than the spreadsheet worker answers: each turns
// over as the invoice import reads it (the large list streamed).
void InvoiceTurnoverPanelTest::DatedListsAndListsPastTheWorkersLimits()
{
    QFETCH(int, lines);
    WriteBooks(QStringLiteral(R"(
import sys, datetime, xlsxwriter
book = xlsxwriter.Workbook(sys.argv[1] + "/dated.xlsx", {"constant_memory": True})
sheet = book.add_worksheet("进项发票")
sheet.write_row(0, 0, ["序号", "发票代码", "发票号码", "开票日期", "销方名称", "销方识别号", "购方名称", "购方识别号",
                       "货物或应税劳务名称", "规格型号", "单位", "数量", "单价", "金额", "税率", "税额", "价税合计",
                       "发票状态", "开票人", "备注"])
dated = book.add_format({"num_format": "yyyy-mm-dd hh:mm:ss"})
for row in range(1, LINES + 1):
    goods = ("*钢材*螺纹钢", "Φ12", 1, 100) if row % 2 else ("*钢材*线材", "", 2, 50)
    sheet.write_number(row, 0, row)
    sheet.write_string(row, 1, "3300241130")
    sheet.write_string(row, 2, "%08d" % row)
    sheet.write_datetime(row, 3, datetime.datetime(2024, 1 + row % 12, 2, 14, 23, 11), dated)
    sheet.write_row(row, 4, ["甲公司", "91330100MA2B00002Y", "乙公司", "91330481MA2B7QXH5C", goods[0], goods[1], "吨"])
    sheet.write_row(row, 11, [goods[2], goods[3], 100, "13%", 13, 113, "正常", "沈丽", ""])
book.close()
)").replace(QStringLiteral("LINES"), QString::number(lines)));
    QString failure;
    const QStringList rows = RealTurnover(m_sources.filePath("dated.xlsx"), QString(), &failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    const int half = lines / 2;
    QCOMPARE(rows, (QStringList {QStringLiteral("*钢材*线材|None|吨|50|0|0|0|%1|%2|%3|0|0|0|%1|%2|%3")
                                     .arg(2 * half)
                                     .arg(100 * half)
                                     .arg(113 * half),
                                 QStringLiteral("*钢材*螺纹钢|Φ12|吨|100|0|0|0|%1|%2|%3|0|0|0|%1|%2|%3")
                                     .arg(half)
                                     .arg(100 * half)
                                     .arg(113 * half)}));
}

void InvoiceTurnoverPanelTest::EachLayoutTurnsOverAlike_data()
{
    QTest::addColumn<QString>("purchase");
    QTest::addColumn<QString>("sales");
    // Layouts that write every goods attribute the platform's export writes.
    for (const char *layout : {"platform", "no_total", "first_line_only", "amount_yen", "amount_comma",
                               "amount_currency", "total_row", "older_digital", "rate_fraction", "hidden_columns"})
        QTest::newRow(layout) << QStringLiteral("purchase_%1.xlsx").arg(QLatin1String(layout))
                              << QStringLiteral("sales_%1.xlsx").arg(QLatin1String(layout));
    QTest::newRow("no_total, xls") << "purchase_no_total.xls" << "sales_no_total.xls";
    QTest::newRow("first_line_only, xls") << "purchase_first_line_only.xls" << "sales_first_line_only.xls";
    // One workbook of both lists for both sides: each side its own sheet.
    QTest::newRow("both lists in one workbook") << "both_lists.xlsx" << "both_lists.xlsx";
}

// One company's lists in the layouts of other programs, pressed through the
// bar: every layout turns over as the platform's full export does, whose
// sums are the lists' true 金额 and 价税合计.
void InvoiceTurnoverPanelTest::EachLayoutTurnsOverAlike()
{
    QFETCH(QString, purchase);
    QFETCH(QString, sales);
    QString failure;
    if (m_platformRows.isEmpty()) {
        m_platformRows = RealTurnover(QDir(m_layouts.path()).filePath("purchase_platform.xlsx"),
                                      QDir(m_layouts.path()).filePath("sales_platform.xlsx"), &failure);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        double sums[4] = {0, 0, 0, 0};   // the purchases' 金额 and 价税合计, the sales'
        for (const QString &row : qAsConst(m_platformRows)) {
            const QStringList cells = row.split(QLatin1Char('|'));
            for (int i = 0; i < 4; ++i)
                sums[i] += cells.value((i < 2 ? 8 : 11) + i % 2).toDouble();
        }
        const double truth[4] = {m_manifest.purchase.value("amount").toString().toDouble(),
                                 m_manifest.purchase.value("total").toString().toDouble(),
                                 m_manifest.sales.value("amount").toString().toDouble(),
                                 m_manifest.sales.value("total").toString().toDouble()};
        for (int i = 0; i < 4; ++i)
            QVERIFY2(std::fabs(sums[i] - truth[i]) < 0.005,
                     qPrintable(QStringLiteral("sum %1: %2 (true %3)").arg(i).arg(sums[i], 0, 'f', 2).arg(truth[i], 0, 'f', 2)));
    }
    const QStringList rows = RealTurnover(QDir(m_layouts.path()).filePath(purchase),
                                          QDir(m_layouts.path()).filePath(sales), &failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(rows, m_platformRows);
}

void InvoiceTurnoverPanelTest::BooksTurnOverAsTheInvoiceImportReadsThem_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QJsonObject>("truth");
    QFile json(m_books.filePath(QStringLiteral("book_sheets.json")));
    QVERIFY(json.open(QIODevice::ReadOnly));
    const QJsonObject truths = QJsonDocument::fromJson(json.readAll()).object();
    for (auto it = truths.begin(); it != truths.end(); ++it)
        QTest::newRow(qPrintable(it.key())) << it.key().section(QLatin1Char('|'), 0, 0) << it.value().toObject();
}

// A book's sheets turn over as the invoice import reads them: the side's
// lists of the company, no hidden sheet, an invoice once, each sheet left
// out named in the bar's notice; under a list no summary is goods; amounts
// under rates, wrapped names, party headings and spaced digits as printed;
// a sheet's first goods line naming no invoice joins no invoice before it
// (the voided one there would void it).
void InvoiceTurnoverPanelTest::BooksTurnOverAsTheInvoiceImportReadsThem()
{
    QFETCH(QString, file);
    QFETCH(QJsonObject, truth);
    const bool purchase = truth.value(QStringLiteral("side")).toString() == QLatin1String("purchase");
    const QString path = m_books.filePath(file);
    QString failure;
    const QStringList rows = RealTurnover(purchase ? path : QString(), purchase ? QString() : path, &failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    double amount = 0;
    double gross = 0;
    for (const QString &row : rows) {
        const QStringList cells = row.split(QLatin1Char('|'));
        amount += cells.value(purchase ? 8 : 11).toDouble();
        gross += cells.value(purchase ? 9 : 12).toDouble();
    }
    QCOMPARE(qRound64(amount * 100), qRound64(truth.value(QStringLiteral("amount")).toDouble() * 100));
    QCOMPARE(qRound64(gross * 100), qRound64(truth.value(QStringLiteral("gross")).toDouble() * 100));
    // Each goods once: no heading, summary or rest of a wrapped name as goods.
    QCOMPARE(rows.size(), truth.value(QStringLiteral("goods")).toInt());
    const QString notice = m_panel->StatusText();
    for (const QJsonValue &note : truth.value(QStringLiteral("notes")).toArray()) {
        if (!note.toString().contains(QStringLiteral("汇总表")))   // a summary under a list is said by the page
            QVERIFY2(notice.contains(note.toString()), qPrintable(notice));
    }
}

QTEST_MAIN(InvoiceTurnoverPanelTest)
#include "invoice_turnover_panel_test.moc"
