// The batch panel, its material details and the source review dialog,
// offscreen, with the batch script run by the real runtime and workers.
#include "reportcenter/report_batch_panel.h"

#include "reportcenter/batch/report_batch_task.h"
#include "tests/resources/report-center/batch_fixtures.h"
#include "tests/support/outside_program.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

// A label that cannot be found gives "<missing name>" instead of a null pointer, so the QCOMPARE
// around the call fails with the object name in its message and the test program does not crash.
QString Text(const QWidget *root, const char *name)
{
    const auto label = root->findChild<QLabel *>(QString::fromUtf8(name));
    return label ? label->text() : QStringLiteral("<missing %1>").arg(QString::fromUtf8(name));
}

// Waits until the panel's current run is over, at most 300000 ms, which is five minutes. True says
// only that the run ended, not that it succeeded, so callers go on to check Message(), IsReady()
// or the record.
bool Finish(ReportBatchPanel &panel)
{
    // A run that is already over will not emit RunEnded again; without this return the wait below
    // would last the full five minutes and then fail.
    if (!panel.IsRunning())
        return true;
    QSignalSpy ended(&panel, &ReportBatchPanel::RunEnded);
    return ended.wait(300000);
}

// Looks only among visible top-level widgets, so a dialog that was closed but not yet deleted is
// not returned. The result is null when nothing matches or when the widget of that name is not a
// QDialog.
QDialog *OpenDialog(const char *name)
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String(name) && widget->isVisible())
            return qobject_cast<QDialog *>(widget);
    return nullptr;
}

// Presses the real button, so the dialog's own handler runs before this returns and callers can
// test IsRunning() on the next line. The dialog must hold a button box with an Ok button, because
// neither lookup is checked for null.
void ClickOk(QDialog *dialog)
{
    dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
}

// The heading is reached by its place, as the item just before the issues text in the dialog's
// layout: with the issues at index 3, item 2 is read. A new widget put between the two would make
// this return the fallback text.
QString IssueHeading(const QDialog *review)
{
    const auto issues = review->findChild<QPlainTextEdit *>(QStringLiteral("reportReviewIssues"));
    const auto layout = review->layout();
    // Both a missing issues box and one outside this layout give -1, and index 0 has nothing
    // before it. The "at > 0" test below therefore covers all three cases before itemAt(at - 1) is
    // called.
    const int at = issues ? layout->indexOf(issues) : -1;
    const auto heading = at > 0 ? qobject_cast<QLabel *>(layout->itemAt(at - 1)->widget()) : nullptr;
    return heading ? heading->text() : QStringLiteral("<no issue heading>");
}

// Two balance sheets of one small company for two periods: one laid out as
// the statement reader expects, one whose items have no 流动资产 /
// 流动负债 group lines, so that it can be classified but not parsed.
const char kTwoBalanceSheets[] = R"(
import sys, openpyxl
def save(path, company, date, rows):
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "资产负债表"
    sheet.append(["资产负债表"])
    sheet.append(["编制单位：" + company, "", date, "", "", "", "", "单位：元"])
    sheet.append(["资产", "行次", "期末余额", "年初余额", "负债和所有者权益", "行次", "期末余额", "年初余额"])
    for row in rows:
        sheet.append(row)
    book.save(sys.argv[1] + "/" + path)
save("readable.xlsx", "青禾科技有限公司", "2023年12月31日", [
    ["流动资产：", None, None, None, "流动负债：", None, None, None],
    ["货币资金", 1, 12000, 9000, "短期借款", 31, 5000, 6000],
    ["存货", 9, 4000, 3000, "应付账款", 33, 2000, 1000],
    ["流动资产合计", 15, 16000, 12000, "流动负债合计", 41, 7000, 7000],
    ["非流动资产：", None, None, None, "负债合计", 47, 7000, 7000],
    ["固定资产", 20, 6000, 5000, "所有者权益：", None, None, None],
    ["非流动资产合计", 29, 6000, 5000, "实收资本", 48, 10000, 10000],
    [None, None, None, None, "未分配利润", 51, 5000, 0],
    [None, None, None, None, "所有者权益合计", 52, 15000, 10000],
    ["资产总计", 30, 22000, 17000, "负债和所有者权益总计", 53, 22000, 17000]])
save("unreadable.xlsx", "青禾科技有限公司", "2024年12月31日", [
    ["货币资金", 1, 12000, 9000, "短期借款", 31, 5000, 6000],
    ["资产总计", 30, 22000, 17000, "负债合计", 47, 7000, 7000]])
)";

}   // namespace

// Qt Test runs initTestCase() first and then the other private slots in the order they are
// declared. Each test builds its own panel, so the tests share just the prepared tree on disk and
// its two paths. A failure in initTestCase() keeps the others from running.
class ReportBatchPanelTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void FreshPanel();
    void ImportReviewAndDetails();
    void SheetsOfAMonthAreAllUsed();
    void MarkupInNamesStaysText();
    void UnlabelledSheetTypedInReview();
    void ReviewDraftSurvivesClosing();
    void VersionChoicesCoupleAndRemovalWins();
    void CancelKeepsRecords();
    void ReviewTableGrowsToEveryRow();
    void UnreadableVersionIsNotConfirmed();

private:
    // Joins the path without checking that the file exists. The name is read as UTF-8, which the
    // Chinese file names need.
    QString Fixture(const char *name) const { return m_fixtures + QLatin1Char('/') + QString::fromUtf8(name); }

    // Owns the prepared tree: the directory is deleted with the test object, so the two paths
    // below are valid only while that object lives.
    QTemporaryDir m_dir;
    // Runtime root handed to the panels by SetRuntimeRoot(). PrepareBatchTestTree() fills it in,
    // as it does m_fixtures, so both are empty until initTestCase() has run.
    QString m_runtime;
    QString m_fixtures;
};

void ReportBatchPanelTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The returned string is the reason for a failure, and an empty one means success. It is shown
    // by the QVERIFY2 below.
    const QString failed = PrepareBatchTestTree(m_dir.path(), false, &m_runtime, &m_fixtures);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    // The same workbook under a name that contains 利润表. ImportReviewAndDetails() uses it to check
    // the status line that already says 疑似利润表 while the content is still being verified.
    QVERIFY(QFile::copy(Fixture("profit-a.xls"), Fixture("本期利润表.xls")));
}

void ReportBatchPanelTest::FreshPanel()
{
    ReportBatchPanel panel;
    // "invoice" is no material of its own here: it is met by purchases or sales, so both of those
    // labels read 进销项至少一类. Cash flow is not in the list and therefore reads 可选.
    panel.SetRequiredRoles({QStringLiteral("balance"), QStringLiteral("profit"), QStringLiteral("invoice")});
    panel.RefreshStatus();
    QCOMPARE(Text(&panel, "reportMaterial_balance"), QStringLiteral("必需缺失／待确认 · 未提供"));
    QCOMPARE(Text(&panel, "reportMaterial_profit"), QStringLiteral("必需缺失／待确认 · 未提供"));
    QCOMPARE(Text(&panel, "reportMaterial_purchase"), QStringLiteral("进销项至少一类 · 未提供"));
    QCOMPARE(Text(&panel, "reportMaterial_sales"), QStringLiteral("进销项至少一类 · 未提供"));
    QCOMPARE(Text(&panel, "reportMaterial_cashflow"), QStringLiteral("可选 · 未提供"));
    QCOMPARE(Text(&panel, "reportImportStatus"), QStringLiteral("Excel / 文本PDF · 可多选文件"));
    QCOMPARE(panel.findChild<QToolButton *>(QStringLiteral("reportImportUpload"))->text(), QStringLiteral("上传资料"));
    // The panel is never shown in this test, so isVisible() would be false for every child.
    // isVisibleTo(&panel) asks whether the button would appear if the panel were shown.
    QVERIFY(!panel.findChild<QPushButton *>(QStringLiteral("reportReviewFiles"))->isVisibleTo(&panel));
    QVERIFY(!panel.findChild<QPushButton *>(QStringLiteral("reportImportCancel"))->isVisibleTo(&panel));
    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("reportMaterialHelp_sales"))->text(),
             QStringLiteral("销售、销项分析；核对销方主体\nXLS／XLSX／文本PDF；同一企业、对应报告期间"));
}

void ReportBatchPanelTest::MarkupInNamesStaysText()
{
    // The name has opening tags only, because the slash of a closing tag would be taken as a path
    // separator. It keeps the .xls ending and the word 利润表, so the file is still imported as an
    // income statement.
    const QString name = QStringLiteral("<b style=\"font-size:40px\">利润表<img src=a.png>.xls");
    QVERIFY(QFile::copy(Fixture("profit-a.xls"), m_fixtures + QLatin1Char('/') + name));
    ReportBatchPanel panel;
    panel.SetRuntimeRoot(m_runtime);
    panel.SetRequiredRoles({QStringLiteral("profit")});
    panel.AddSources({m_fixtures + QLatin1Char('/') + name}, false);
    // The running status names the file: shown as written, not as markup.
    const auto *running = panel.findChild<QLabel *>(QStringLiteral("reportImportStatus"));
    // Has to be checked before Finish(), since the end of the run replaces this status with its
    // result.
    QVERIFY(running->text().contains(name));
    // A QLabel left at its default format guesses whether its text is markup and would render this
    // name. The explicit plain format rules that out whatever the name holds.
    QCOMPARE(running->textFormat(), Qt::PlainText);
    QVERIFY(Finish(panel));
    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("reportMaterial_profit"))->textFormat(), Qt::PlainText);
    // A tooltip has no format setting of its own: Qt guesses from the text. So the name has to be
    // sent as rich text with its special characters escaped, and the next checks prove both
    // halves.
    const QString tip = panel.findChild<QLabel *>(QStringLiteral("reportMaterial_profit"))->toolTip();
    // What the tooltip shows: rich text only as the escaped name.
    QVERIFY(Qt::mightBeRichText(tip));
    // Turning the HTML back into plain text must give exactly the file name. A name put in
    // unescaped would lose its tags here.
    QCOMPARE(QTextDocumentFragment::fromHtml(tip).toPlainText(), name);
    QVERIFY(!tip.contains(QStringLiteral("<img")));

    // The details and the review dialog name the file in their tooltips too.
    const auto shownAsWritten = [](const QString &tooltip, const QString &text) {
        // Two conditions are needed: no raw image tag in the source, and the name still readable
        // after decoding. "contains" is used instead of equality because these tooltips may carry
        // more than the name, such as company, period and sheet.
        return !tooltip.contains(QStringLiteral("<img"))
            && QTextDocumentFragment::fromHtml(tooltip).toPlainText().contains(text);
    };
    // With false as first argument the panel opens the material details here, where nothing awaits
    // confirmation. The same call in ReviewDraftSurvivesClosing() brings up the review dialog, as
    // choices are still open there. Passing true, as further below, asks for the review dialog
    // itself.
    panel.OpenReview(false, false);
    auto *details = panel.findChild<QDialog *>(QStringLiteral("reportMaterialDetails"));
    QVERIFY(details);
    const auto *rows = details->findChild<QTableWidget *>(QStringLiteral("reportMaterialDetailsTable"));
    QVERIFY(rows && rows->rowCount() > 0);
    QVERIFY2(shownAsWritten(rows->item(0, 0)->toolTip(), name), qPrintable(rows->item(0, 0)->toolTip()));
    details->close();
    // Closing does not remove the dialog at once, so the test lets the event loop run until the
    // panel no longer has it as a child.
    QTRY_VERIFY(!panel.findChild<QDialog *>(QStringLiteral("reportMaterialDetails")));
    panel.OpenReview(true, false);
    auto *review = panel.findChild<QDialog *>(QStringLiteral("reportReviewDialog"));
    QVERIFY(review);
    const auto *files = review->findChild<QTableWidget *>(QStringLiteral("reportReviewFilesTable"));
    QVERIFY(files && files->rowCount() > 0);
    QVERIFY2(shownAsWritten(files->item(0, 0)->toolTip(), name), qPrintable(files->item(0, 0)->toolTip()));
    const auto *version = review->findChild<QComboBox *>(QStringLiteral("reportReview_profit"));
    QVERIFY(version && version->count() > 2);
    // Items 0 and 1 are the placeholder and 不用于分析, which name no file. Versions start at item 2,
    // and the count check above makes sure this loop runs at least once.
    for (int item = 2; item < version->count(); ++item)
        QVERIFY2(shownAsWritten(version->itemData(item, Qt::ToolTipRole).toString(), name),
                 qPrintable(version->itemData(item, Qt::ToolTipRole).toString()));
    review->close();
}

// A list kept a sheet a month under the same headings: the details show
// every month's sheet taken for the analysis, not the first alone.
void ReportBatchPanelTest::SheetsOfAMonthAreAllUsed()
{
    ReportBatchPanel panel;
    panel.SetRuntimeRoot(m_runtime);
    panel.SetRequiredRoles({QStringLiteral("purchase")});
    panel.AddSources({Fixture("two-months.xlsx")}, false);
    QVERIFY(Finish(panel));
    panel.OpenReview(false, false);
    auto *details = panel.findChild<QDialog *>(QStringLiteral("reportMaterialDetails"));
    QVERIFY(details);
    const auto *table = details->findChild<QTableWidget *>(QStringLiteral("reportMaterialDetailsTable"));
    // Sheet name and use are joined into one string per row, so a single comparison checks the
    // number of rows, their order and both columns.
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row)
        rows << table->item(row, 1)->text() + QLatin1Char('|') + table->item(row, 2)->text();
    // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so the
    // comma in the list would otherwise split the macro's arguments.
    QCOMPARE(rows, (QStringList {QStringLiteral("三月|已采用：进项分析"), QStringLiteral("四月|已采用：进项分析")}));
    details->close();
}

// One panel goes through a whole life: a first import, a supplement that needs a choice, the
// confirmed state, a failed import and clearing. Each step relies on the files and numbers left by
// the one before, so the order cannot be changed.
void ReportBatchPanelTest::ImportReviewAndDetails()
{
    ReportBatchPanel panel;
    panel.SetRuntimeRoot(m_runtime);
    panel.SetRequiredRoles({QStringLiteral("balance"), QStringLiteral("profit")});
    panel.show();
    int changes = 0;
    panel.SetMaterialsChanged([&changes] { ++changes; });

    panel.AddSources({Fixture("本期利润表.xls")}, false);
    QVERIFY(panel.IsRunning());
    // Only the first line of the running status is compared, since further lines may follow it.
    QCOMPARE(Text(&panel, "reportImportStatus").section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("已加入：本期利润表.xls · 疑似利润表，正在核验内容"));
    QVERIFY(!panel.findChild<QToolButton *>(QStringLiteral("reportImportUpload"))->isEnabled());
    QVERIFY(panel.findChild<QPushButton *>(QStringLiteral("reportImportCancel"))->isVisibleTo(&panel));
    // Nothing has been imported yet, so the request must carry neither an earlier selection nor
    // cached inspections. The second run below is expected to carry both.
    const QJsonObject first = panel.RunningTask()->Request();
    QVERIFY(!first.contains(QStringLiteral("previousSelection")));
    QVERIFY(!first.contains(QStringLiteral("inspectionCache")));
    // Ignored while a run is going.
    panel.AddSources({Fixture("balance-a.xlsx")}, false);
    QVERIFY(Finish(panel));
    QVERIFY2(panel.Message().isEmpty(), qPrintable(panel.Message()));
    // Proves that the call made during the run was dropped and not queued: balance-a.xlsx appears
    // neither now nor after the run.
    QCOMPARE(panel.Sources(), QStringList{Fixture("本期利润表.xls")});
    // The default of true makes a missing key fail too: the record must hold "replaced" and it
    // must be false.
    QCOMPARE(panel.ImportRecord().value(QStringLiteral("replaced")).toBool(true), false);
    QCOMPARE(Text(&panel, "reportMaterial_profit"), QStringLiteral("必需 · 已采用1份"));
    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("reportMaterial_profit"))->toolTip(), QStringLiteral("本期利润表.xls"));
    QCOMPARE(Text(&panel, "reportMaterial_balance"), QStringLiteral("必需缺失／待确认 · 未提供"));
    QCOMPARE(Text(&panel, "reportImportStatus"), QStringLiteral("1 个工作表 · 可查看采用情况"));
    QCOMPARE(panel.findChild<QToolButton *>(QStringLiteral("reportImportUpload"))->text(), QStringLiteral("补充资料"));
    // A lower bound, so the panel may report more changes than these without breaking the test.
    QVERIFY(changes >= 2);

    // Two balance sheets: the review opens by itself.
    panel.AddSources({Fixture("balance-a.xlsx"), Fixture("statement.pdf")}, false);
    QCOMPARE(Text(&panel, "reportImportStatus").section(QLatin1Char('\n'), 0, 0), QStringLiteral("已加入 2 份资料"));
    const QJsonObject second = panel.RunningTask()->Request();
    // One hash, because one file was taken before this import. The two files being added are not
    // part of the previous selection.
    QCOMPARE(second.value(QStringLiteral("previousSelection")).toObject().value(QStringLiteral("hashes")).toArray().size(), 1);
    QVERIFY(second.contains(QStringLiteral("inspectionCache")));
    QVERIFY(Finish(panel));
    QCOMPARE(panel.findChild<QPushButton *>(QStringLiteral("reportReviewFiles"))->text(), QStringLiteral("处理待确认（1）"));
    // The dialog opens from the event loop after the run has ended, so it may not exist yet when
    // Finish() returns.
    QTRY_VERIFY(panel.OpenReviewDialog() != nullptr);
    QDialog *review = panel.OpenReviewDialog();
    QCOMPARE(review->windowTitle(), QStringLiteral("识别完成 · 确认剩余资料"));
    auto balance = review->findChild<QComboBox *>(QStringLiteral("reportReview_balance"));
    auto profit = review->findChild<QComboBox *>(QStringLiteral("reportReview_profit"));
    QVERIFY(balance->isVisibleTo(review));
    // The income statement has one candidate and needs no decision, so its box stays hidden until
    // the user asks to see everything.
    QVERIFY(!profit->isVisibleTo(review));
    QCOMPARE(balance->currentText(), QStringLiteral("请选择用于正文的版本"));
    QCOMPARE(balance->count(), 4);   // placeholder, none, the workbook's sheet, the PDF
    QCOMPARE(balance->itemText(2), QStringLiteral("balance-a.xlsx / 资产负债表"));
    QCOMPARE(balance->itemText(3), QStringLiteral("statement.pdf"));
    auto issues = review->findChild<QPlainTextEdit *>(QStringLiteral("reportReviewIssues"));
    QVERIFY(issues->toPlainText().startsWith(QStringLiteral("存在多份同类财报，请核对企业、期间并选择采用版本。\n对应资料：balance-a.xlsx；statement.pdf")));
    // Pressed with the placeholder still selected. The dialog must stay open, ask for a choice in
    // the issues text and start no run.
    ClickOk(review);
    QCOMPARE(issues->toPlainText(), QStringLiteral("请先选择资产负债表用于正文的版本；如果不需要，可明确选择“不用于分析”。"));
    QVERIFY(!panel.IsRunning());

    balance->setCurrentIndex(3);
    ClickOk(review);
    QVERIFY(panel.IsRunning());
    QCOMPARE(issues->toPlainText(), QStringLiteral("正在应用选择并重新检查剩余项目…"));
    const QJsonObject sent = panel.RunningTask()->Request().value(QStringLiteral("choices")).toObject();
    // The choice is sent as a file number, not as the index in the box. Files are numbered across
    // imports: 0 is 本期利润表.xls, 1 is balance-a.xlsx and 2 is statement.pdf, so box item 3 becomes
    // 2.
    QCOMPARE(sent.value(QStringLiteral("balance")).toArray(), QJsonArray{2});
    QVERIFY(Finish(panel));
    QTRY_VERIFY(panel.OpenReviewDialog() == nullptr);   // ready: accepted and gone
    QVERIFY(panel.IsReady());
    QCOMPARE(Text(&panel, "reportMaterial_balance"), QStringLiteral("必需 · 已采用1份"));
    QCOMPARE(panel.findChild<QPushButton *>(QStringLiteral("reportReviewFiles"))->text(), QStringLiteral("查看资料"));

    // Ready: "查看资料" shows how each sheet is used.
    panel.findChild<QPushButton *>(QStringLiteral("reportReviewFiles"))->click();
    // Tried first among the visible top-level windows; the lookup by parent below also finds a
    // dialog that is not shown.
    QDialog *details = OpenDialog("reportMaterialDetails");
    if (!details)
        details = panel.findChild<QDialog *>(QStringLiteral("reportMaterialDetails"));
    QVERIFY(details);
    auto table = details->findChild<QTableWidget *>(QStringLiteral("reportMaterialDetailsTable"));
    QCOMPARE(table->rowCount(), 3);
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row)
        rows << table->item(row, 0)->text() + QLatin1Char('|') + table->item(row, 1)->text() + QLatin1Char('|')
                    + table->item(row, 2)->text();
    // Every imported sheet has a row, including the one that was not chosen: balance-a.xlsx lost
    // to the PDF and is now 仅附件.
    QCOMPARE(rows, (QStringList{QStringLiteral("本期利润表.xls|Sheet1|已采用：财务资料"),
                                QStringLiteral("balance-a.xlsx|资产负债表|仅附件"),
                                QStringLiteral("statement.pdf|PDF 1|已采用：财务资料")}));
    details->close();

    // A failed import keeps the material and shows its text.
    panel.AddSources({Fixture("dotdot.zip")}, false);
    QVERIFY(Finish(panel));
    QCOMPARE(Text(&panel, "reportImportStatus"), QStringLiteral("ZIP包含无效路径，请重新打包资料。"));
    // The three files taken before are still in the record, and the rejected archive has not
    // joined the sources either.
    QCOMPARE(panel.ImportRecord().value(QStringLiteral("files")).toArray().size(), 3);
    QCOMPARE(panel.Sources().size(), 3);
    // A feedback prompt may or may not have appeared for the failure. It is closed if present, so
    // that it does not stay open during the clearing step.
    if (QWidget *prompt = panel.window()->findChild<QWidget *>(QStringLiteral("inputFeedback")))
        prompt->close();

    // Clearing keeps nothing.
    QTimer::singleShot(0, [] {
        if (auto box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Yes)->click();
    });
    panel.findChild<QPushButton *>(QStringLiteral("reportClearFiles"))->click();
    QVERIFY(panel.ImportRecord().isEmpty());
    QVERIFY(panel.Sources().isEmpty());
    QVERIFY(!panel.StagingDirectory());
    QCOMPARE(Text(&panel, "reportImportStatus"), QStringLiteral("Excel / 文本PDF · 可多选文件"));
}

void ReportBatchPanelTest::UnlabelledSheetTypedInReview()
{
    ReportBatchPanel panel;
    panel.SetRuntimeRoot(m_runtime);
    panel.show();
    panel.AddSources({Fixture("combined.xlsx"), Fixture("plain.xlsx")}, false);
    QVERIFY(Finish(panel));
    // No required roles were set, so the selection is ready even though one sheet has no known
    // type. The review opens all the same, on account of that sheet.
    QVERIFY(panel.Selection().value(QStringLiteral("ready")).toBool());
    QVERIFY(panel.HasUnlabelledSheets());
    // The attachment-only workbook counts as adopted under the ledger material.
    QCOMPARE(Text(&panel, "reportMaterial_ledger"), QStringLiteral("可选 · 已采用1份"));
    QTRY_VERIFY(panel.OpenReviewDialog() != nullptr);
    QDialog *review = panel.OpenReviewDialog();
    // The name ends in file number and sheet number: "1:0" is the first sheet of the second
    // source, plain.xlsx. The same key is used in "sheetRoles" of the draft and of the choices.
    auto manual = review->findChild<QComboBox *>(QStringLiteral("reportManualRole_1:0"));
    QVERIFY(manual);
    QCOMPARE(manual->currentData().toString(), QStringLiteral("attachment"));
    QCOMPARE(manual->currentText(), QStringLiteral("仅保留附件"));
    QCOMPARE(review->findChild<QLabel *>(QStringLiteral("reportReviewHeading"))->text(),
             QStringLiteral("识别完成，只需确认以下资料"));
    manual->setCurrentIndex(manual->findData(QStringLiteral("ledger")));
    // The draft follows the box at once, before Ok. This is what lets a closed dialog come back
    // with its choices.
    QCOMPARE(panel.ReviewDraft().value(QStringLiteral("sheetRoles")).toObject().value(QStringLiteral("1:0")).toString(),
             QStringLiteral("ledger"));
    ClickOk(review);
    QVERIFY(Finish(panel));
    QVERIFY2(panel.Message().isEmpty(), qPrintable(panel.Message()));
    QTRY_VERIFY(panel.OpenReviewDialog() == nullptr);
    QCOMPARE(panel.Choices().value(QStringLiteral("sheetRoles")).toObject().value(QStringLiteral("1:0")).toString(),
             QStringLiteral("ledger"));
    // Walks to the first sheet of the second file. A missing level gives an empty value in Qt's
    // JSON classes, so a wrong record fails the comparison below and does not crash.
    const QJsonObject sheet = panel.ImportRecord().value(QStringLiteral("files")).toArray().at(1).toObject()
                                  .value(QStringLiteral("inspection")).toObject().value(QStringLiteral("sheets"))
                                  .toArray().at(0).toObject();
    QCOMPARE(sheet.value(QStringLiteral("roles")).toArray(), QJsonArray{QStringLiteral("ledger")});
    QVERIFY(!panel.HasUnlabelledSheets());
    // Once the choices have been applied they live in Choices(), and the draft must be empty so
    // that it cannot override them later.
    QVERIFY(panel.ReviewDraft().isEmpty());
}

void ReportBatchPanelTest::ReviewDraftSurvivesClosing()
{
    // A list between two other companies leaves the company open: a list
    // is then placed by its sheet's name (进项, 销项), else asked about.
    ReportBatchPanel panel;
    panel.SetRuntimeRoot(m_runtime);
    panel.show();
    panel.AddSources({Fixture("balance-a.xlsx"), Fixture("unresolved.xlsx"), Fixture("two-tables.xlsx")}, false);
    QVERIFY(Finish(panel));
    QTRY_VERIFY(panel.OpenReviewDialog() != nullptr);
    QDialog *review = panel.OpenReviewDialog();
    auto table = review->findChild<QTableWidget *>(QStringLiteral("reportReviewFilesTable"));
    // balance-a (no invoice), unresolved (one table), two-tables (two rows).
    QCOMPARE(table->rowCount(), 4);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("balance-a.xlsx ｜ 甲乙科技有限公司 ｜ 2024年12月31日"));
    QCOMPARE(table->item(2, 0)->text(), QStringLiteral("two-tables.xlsx ｜ 进项 ｜ 2024-03-01 ~ 2024-03-03"));
    // Rows that need no decision are hidden by default, so row numbers below count hidden rows
    // too: row 0 is balance-a, row 1 unresolved, rows 2 and 3 two-tables.
    QVERIFY(table->isRowHidden(0));
    QVERIFY(!table->isRowHidden(1));   // an undecided row is shown
    QVERIFY(qobject_cast<QComboBox *>(table->cellWidget(1, 1))->isEnabled());
    for (int row = 2; row < 4; ++row)
        QVERIFY(table->isRowHidden(row));   // placed by their sheets' names
    QCOMPARE(qobject_cast<QComboBox *>(table->cellWidget(2, 1))->currentData().toString(), QStringLiteral("purchase"));
    QCOMPARE(qobject_cast<QComboBox *>(table->cellWidget(3, 1))->currentData().toString(), QStringLiteral("sales"));
    QVERIFY(table->isColumnHidden(2));
    auto none = qobject_cast<QComboBox *>(table->cellWidget(0, 1));
    QCOMPARE(none->count(), 1);
    review->findChild<QCheckBox *>(QStringLiteral("reportReviewShowAll"))->setChecked(true);
    QVERIFY(!table->isRowHidden(0));
    // Showing the row does not make it editable: a file without an invoice table has a single
    // entry and no direction to choose.
    QVERIFY(!none->isEnabled());
    QVERIFY(review->findChild<QComboBox *>(QStringLiteral("reportReview_balance"))->isVisibleTo(review));
    auto direction = qobject_cast<QComboBox *>(table->cellWidget(1, 1));
    direction->setCurrentIndex(direction->findData(QStringLiteral("sales")));
    // Removing one table's file removes its other rows too.
    qobject_cast<QCheckBox *>(table->cellWidget(2, 3))->setChecked(true);
    // Removal applies to a file, not to a table. Rows 2 and 3 both belong to two-tables.xlsx, so
    // ticking one must tick the other.
    QVERIFY(qobject_cast<QCheckBox *>(table->cellWidget(3, 3))->isChecked());
    // Cancel closes the dialog without starting a run, but the edits stay in the panel's draft.
    // The second half of the test depends on that.
    review->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
    QTRY_VERIFY(panel.OpenReviewDialog() == nullptr);
    QVERIFY(!panel.IsRunning());

    panel.OpenReview(false, false);
    // The earlier dialog is gone, so the dialog, the table and the boxes must be looked up again;
    // the old pointers are no longer valid.
    review = panel.OpenReviewDialog();
    QVERIFY(review);
    table = review->findChild<QTableWidget *>(QStringLiteral("reportReviewFilesTable"));
    QCOMPARE(qobject_cast<QComboBox *>(table->cellWidget(1, 1))->currentData().toString(), QStringLiteral("sales"));
    QVERIFY(qobject_cast<QCheckBox *>(table->cellWidget(2, 3))->isChecked());
    QVERIFY(qobject_cast<QCheckBox *>(table->cellWidget(3, 3))->isChecked());
    ClickOk(review);
    QVERIFY(panel.IsRunning());
    const QJsonObject sent = panel.RunningTask()->Request().value(QStringLiteral("choices")).toObject();
    // File 2 is listed once although both of its rows were ticked.
    QCOMPARE(sent.value(QStringLiteral("excluded")).toArray(), QJsonArray{2});
    QCOMPARE(sent.value(QStringLiteral("sales")).toArray(), QJsonArray{1});
    // Directions are keyed by file and table, so "1:0" is the first table of unresolved.xlsx. The
    // file itself is also listed under "sales" above.
    QCOMPARE(sent.value(QStringLiteral("invoiceDirections")).toObject().value(QStringLiteral("1:0")).toString(),
             QStringLiteral("sales"));
    // The key with table -1 stands for the row of balance-a.xlsx, which has no invoice table. The
    // check passes when the key is absent as well as when its value is empty.
    QCOMPARE(sent.value(QStringLiteral("invoiceDirections")).toObject().value(QStringLiteral("0:-1")).toString(),
             QString());
    QCOMPARE(sent.value(QStringLiteral("invoiceVavorariFiles")).toArray(), (QJsonArray{0, 1, 2}));
    QVERIFY(Finish(panel));
    // The list's own side is a second company: the dialog is rebuilt with
    // the problem, the show-all box off.
    QTRY_VERIFY(review->findChild<QPlainTextEdit *>(QStringLiteral("reportReviewIssues")) != nullptr
                && review->findChild<QPlainTextEdit *>(QStringLiteral("reportReviewIssues"))->toPlainText()
                       != QStringLiteral("正在应用选择并重新检查剩余项目…"));
    // The dialog object is the same one but its contents were rebuilt, so child pointers taken
    // before Ok must not be used after this point.
    QVERIFY(panel.OpenReviewDialog() == review);
    QVERIFY(!review->findChild<QCheckBox *>(QStringLiteral("reportReviewShowAll"))->isChecked());
    QVERIFY2(review->findChild<QPlainTextEdit *>(QStringLiteral("reportReviewIssues"))->toPlainText()
                 .contains(QStringLiteral("保留资料中识别到不同企业名称")),
             qPrintable(review->findChild<QPlainTextEdit *>(QStringLiteral("reportReviewIssues"))->toPlainText()));
    // The message asks to remove one of its files: their rows are in view,
    // although the problem names them as candidates only.
    table = review->findChild<QTableWidget *>(QStringLiteral("reportReviewFilesTable"));
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("balance-a.xlsx ｜ 甲乙科技有限公司 ｜ 2024年12月31日"));
    QVERIFY(!table->isRowHidden(0));
    QVERIFY(table->item(1, 0)->text().startsWith(QStringLiteral("unresolved.xlsx ｜ ")));
    QVERIFY(!table->isRowHidden(1));
    review->close();
}

void ReportBatchPanelTest::VersionChoicesCoupleAndRemovalWins()
{
    // combined.xlsx offers a balance sheet and an income statement;
    // balance-a.xlsx a second balance sheet.
    ReportBatchPanel panel;
    panel.SetRuntimeRoot(m_runtime);
    panel.show();
    panel.AddSources({Fixture("combined.xlsx"), Fixture("balance-a.xlsx")}, false);
    QVERIFY(Finish(panel));
    QTRY_VERIFY(panel.OpenReviewDialog() != nullptr);
    QDialog *review = panel.OpenReviewDialog();
    auto balance = review->findChild<QComboBox *>(QStringLiteral("reportReview_balance"));
    auto profit = review->findChild<QComboBox *>(QStringLiteral("reportReview_profit"));
    QCOMPARE(balance->itemText(2), QStringLiteral("combined.xlsx / 资产负债表"));
    QCOMPARE(balance->itemData(2, Qt::UserRole + 1).toInt(), 0);
    // The income statement has one candidate, already selected.
    QCOMPARE(profit->currentText(), QStringLiteral("combined.xlsx / 利润表"));
    review->findChild<QCheckBox *>(QStringLiteral("reportReviewShowAll"))->setChecked(true);
    QVERIFY(profit->isVisibleTo(review));
    // Moves the income statement away from the combined workbook first. It was already selected
    // there, so without this step the coupling below would pass even if nothing happened.
    profit->setCurrentIndex(1);   // "不用于分析"
    // Choosing the combined workbook for the balance sheet chooses it for
    // the income statement too.
    balance->setCurrentIndex(2);
    // Qt emits activated() only for a choice made by the user, not for setCurrentIndex(), so the
    // test sends it by hand to set off the coupling.
    emit balance->activated(2);
    QCOMPARE(profit->currentText(), QStringLiteral("combined.xlsx / 利润表"));
    // The draft keeps the positions in the two boxes, balance first and income statement second.
    // Both are at 2, the first item after the placeholder and 不用于分析.
    QCOMPARE(panel.ReviewDraft().value(QStringLiteral("financial")).toArray(), (QJsonArray{2, 2}));
    // Removing the chosen file sends it as excluded and no longer as a version.
    auto table = review->findChild<QTableWidget *>(QStringLiteral("reportReviewFilesTable"));
    qobject_cast<QCheckBox *>(table->cellWidget(0, 3))->setChecked(true);
    ClickOk(review);
    QVERIFY(panel.IsRunning());
    const QJsonObject sent = panel.RunningTask()->Request().value(QStringLiteral("choices")).toObject();
    QCOMPARE(sent.value(QStringLiteral("excluded")).toArray(), QJsonArray{0});
    // The removal wins over the version: file 0 was chosen for both statements, yet both lists are
    // sent empty.
    QCOMPARE(sent.value(QStringLiteral("balance")).toArray(), QJsonArray());
    QCOMPARE(sent.value(QStringLiteral("profit")).toArray(), QJsonArray());
    // The sheet picked within file 0 is still sent. The default of -1 keeps a missing entry from
    // being read as sheet 0.
    QCOMPARE(sent.value(QStringLiteral("sheets")).toObject().value(QStringLiteral("balance")).toObject()
                 .value(QStringLiteral("0")).toInt(-1), 0);
    QVERIFY(Finish(panel));
    review->close();
}

void ReportBatchPanelTest::CancelKeepsRecords()
{
    // A stand-in interpreter that never answers.
    QTemporaryDir root;
    // exec replaces the shell with sleep, so stopping the process stops the sleep itself and
    // leaves no child behind. Its 600 seconds outlast the 300 that Finish() waits, so the test can
    // pass only if the cancel ends the run.
    QVERIFY(WriteStandInInterpreter(root.path(), "#!/bin/sh\nexec sleep 600\n"));
    ReportBatchPanel panel;
    panel.SetRuntimeRoot(root.path());
    panel.AddSources({Fixture("balance-a.xlsx")}, false);
    QVERIFY(panel.IsRunning());
    panel.findChild<QPushButton *>(QStringLiteral("reportImportCancel"))->click();
    QVERIFY(Finish(panel));
    // Nothing had been imported before, so keeping the earlier material means an empty record and
    // no sources.
    QVERIFY(panel.ImportRecord().isEmpty());
    QVERIFY(panel.Sources().isEmpty());
    QCOMPARE(Text(&panel, "reportImportStatus"), QStringLiteral("已取消本次资料读取，之前的资料保持不变。"));
}

void ReportBatchPanelTest::ReviewTableGrowsToEveryRow()
{
    ReportBatchPanel panel;
    panel.SetRuntimeRoot(m_runtime);
    panel.SetRequiredRoles({QStringLiteral("balance"), QStringLiteral("profit")});
    panel.show();
    // Eight files, one row each; two balance sheets open the review.
    panel.AddSources({Fixture("balance-a.xlsx"), Fixture("balance-a2.xlsx"), Fixture("profit-a.xls"),
                      Fixture("purchase-a.xlsx"), Fixture("sales-a.xlsx"), Fixture("plain.xlsx"),
                      Fixture("statement.pdf"), Fixture("unresolved.xlsx")},
                     false);
    QVERIFY(Finish(panel));
    QTRY_VERIFY(panel.OpenReviewDialog() != nullptr);
    QDialog *review = panel.OpenReviewDialog();
    // Needed for the check below, which treats a hidden row as a failure.
    review->findChild<QCheckBox *>(QStringLiteral("reportReviewShowAll"))->setChecked(true);
    auto table = review->findChild<QTableWidget *>(QStringLiteral("reportReviewFilesTable"));
    QCOMPARE(table->rowCount(), 8);
    // The user makes the dialog taller: the table takes the room its rows need.
    review->resize(920, 900);
    // A row counts as shown only when its whole first cell lies inside the viewport. A row that is
    // cut off or has to be scrolled to makes the result false.
    const auto everyRowShown = [table] {
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->isRowHidden(row)
                || !table->viewport()->rect().contains(table->visualRect(table->model()->index(row, 0))))
                return false;
        }
        return true;
    };
    // Layout after a resize is settled by later events, so the condition is tried repeatedly and
    // not just once.
    QTRY_VERIFY(everyRowShown());
}

void ReportBatchPanelTest::UnreadableVersionIsNotConfirmed()
{
    QTemporaryDir folder;
    QProcess python;
    // Error output is merged into the normal output, so the failure message below includes the
    // script's traceback.
    python.setProcessChannelMode(QProcess::MergedChannels);
    // With -c the script's own name takes argv[0], so the folder arrives as argv[1]. The script
    // needs openpyxl in this interpreter.
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QString::fromUtf8(kTwoBalanceSheets), folder.path()});
    QVERIFY(WaitForOutsideProgram(python));
    QVERIFY2(python.exitCode() == 0, python.readAll().constData());
    // The statements are read with the worker the runtime ships.
    const QString reader = m_runtime + QStringLiteral("/sheetlynx");
    QVERIFY(QFileInfo(reader).isExecutable());
    const QByteArray before = qgetenv("QRX_SHEETLYNX_PATH");
    // Set before the panel starts its run, because a child process receives the environment as it
    // is when it is started.
    qputenv("QRX_SHEETLYNX_PATH", reader.toLocal8Bit());
    // A failing QVERIFY returns from the function at once, so the variable is put back by a guard
    // and not by a last statement. An empty earlier value is treated like an unset one.
    const auto restore = qScopeGuard([&before] {
        if (before.isEmpty())
            qunsetenv("QRX_SHEETLYNX_PATH");
        else
            qputenv("QRX_SHEETLYNX_PATH", before);
    });

    ReportBatchPanel panel;
    panel.SetRuntimeRoot(m_runtime);
    panel.SetRequiredRoles({QStringLiteral("balance"), QStringLiteral("profit")});
    panel.show();
    panel.AddSources({folder.filePath(QStringLiteral("readable.xlsx")), folder.filePath(QStringLiteral("unreadable.xlsx"))},
                     false);
    QVERIFY(Finish(panel));
    QTRY_VERIFY(panel.OpenReviewDialog() != nullptr);
    QDialog *review = panel.OpenReviewDialog();
    auto balance = review->findChild<QComboBox *>(QStringLiteral("reportReview_balance"));
    QCOMPARE(balance->count(), 4);
    // The two versions are told apart by their company and period.
    QCOMPARE(balance->itemText(2), QStringLiteral("readable.xlsx / 资产负债表"));
    // This role holds the full description of a version. The visible texts give only file and
    // sheet, while company and period separate two reports that are otherwise alike.
    QCOMPARE(balance->itemData(2, Qt::UserRole + 20).toString(),
             QStringLiteral("readable.xlsx ｜ 青禾科技有限公司 ｜ 2023年12月31日"));
    QCOMPARE(balance->itemData(3, Qt::UserRole + 20).toString(),
             QStringLiteral("unreadable.xlsx ｜ 青禾科技有限公司 ｜ 2024年12月31日"));
    const QString tip = balance->itemData(3, Qt::ToolTipRole).toString();
    QVERIFY2(tip.contains(QStringLiteral("青禾科技有限公司")) && tip.contains(QStringLiteral("2024年12月31日"))
                 && tip.contains(QStringLiteral("工作表：资产负债表")),
             qPrintable(tip));

    // Taking the version the reader cannot parse: the dialog stays, names the
    // file and why, and keeps the choice in view.
    balance->setCurrentIndex(3);
    // Becomes null by itself if the dialog is deleted. A plain pointer would be left dangling if
    // the panel accepted the choice and removed the dialog.
    const QPointer<QDialog> kept(review);
    ClickOk(review);
    QVERIFY(Finish(panel));
    QPlainTextEdit *issues = nullptr;
    // The wait ends in two ways: the dialog is gone, or its issues text is no longer the progress
    // message. The next check tells which one happened. "issues" is looked up on each try, because
    // the box may be replaced when the dialog is rebuilt.
    QTRY_VERIFY(!kept
                || ((issues = kept->findChild<QPlainTextEdit *>(QStringLiteral("reportReviewIssues")))
                    && issues->toPlainText() != QStringLiteral("正在应用选择并重新检查剩余项目…")));
    QVERIFY2(kept, "the review accepted a version it cannot read");
    QCOMPARE(panel.OpenReviewDialog(), review);
    const QString unreadable = QStringLiteral(
        "资产负债表解析失败。未识别到“流动资产”分组，请检查报表左侧的项目名称是否完整。\n对应资料：unreadable.xlsx / 资产负债表\n"
        "请选择其他版本、明确选择“不用于分析”，或修正报表后重新导入。");
    QCOMPARE(issues->toPlainText(), unreadable);
    QCOMPARE(IssueHeading(review), QStringLiteral("待处理原因（1项）"));
    // Looked up again after the run. The refused version must still be selected, so the user sees
    // which choice the message is about.
    balance = review->findChild<QComboBox *>(QStringLiteral("reportReview_balance"));
    QVERIFY(balance->isVisibleTo(review));
    QCOMPARE(balance->currentIndex(), 3);

    // Closed and opened again from the details, it still says so.
    review->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
    QTRY_VERIFY(panel.OpenReviewDialog() == nullptr);
    // The failure has to come from what the panel keeps, not from the old dialog's widgets: this
    // is a new dialog and it must show the same heading and text.
    panel.OpenReview(true, false);
    review = panel.OpenReviewDialog();
    QVERIFY(review);
    QCOMPARE(IssueHeading(review), QStringLiteral("待处理原因（1项）"));
    QCOMPARE(review->findChild<QPlainTextEdit *>(QStringLiteral("reportReviewIssues"))->toPlainText(), unreadable);

    // The readable version is confirmed.
    balance = review->findChild<QComboBox *>(QStringLiteral("reportReview_balance"));
    // Item 2 is readable.xlsx, whose totals agree: 16000 + 6000 of assets make 22000, as do 7000
    // of liabilities and 15000 of equity.
    balance->setCurrentIndex(2);
    ClickOk(review);
    QVERIFY(Finish(panel));
    QTRY_VERIFY(panel.OpenReviewDialog() == nullptr);
    // Holds although "profit" is among the required roles and no income statement was added, so
    // IsReady() must not be read as "all required material is there".
    QVERIFY(panel.IsReady());
    panel.OpenReview(true, false);
    review = panel.OpenReviewDialog();
    QVERIFY(review);
    QCOMPARE(IssueHeading(review), QStringLiteral("资料已确认，可关闭返回报告中心。"));
    review->close();
}

// The generated main() creates the QApplication that widgets need before any test runs. The moc
// file is included below because a Q_OBJECT class declared in a .cpp file needs its generated code
// in the same translation unit.
QTEST_MAIN(ReportBatchPanelTest)
#include "report_batch_panel_test.moc"
