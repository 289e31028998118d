// The corpus's report-centre folders through the report centre as its user
// takes them: 选择文件夹 on the page, the batch import (the embedded runtime,
// the real workers), the review where it asks, the readiness check, then
// 生成报告 and the saved integrated report. Each report must show its
// folder's truth.
#include "common/number_format.h"
#include "reportcenter/report_batch_panel.h"
#include "reportcenter/report_center_page.h"
#include "reports/templates/install_template_reports.h"
#include "tests/app/shared_corpus/shared_corpus.h"
#include "tests/resources/report-center/batch_fixtures.h"
#include "tests/support/test_install_tree.h"
#include "vavorari/vavorari_types.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <cmath>

namespace {

const char *const kKinds[] = {"financial", "tax", "invoices", "closure"};
// The company of the folders whose truth names none: the first round's.
const QString kFirstCompany = QStringLiteral("浙江瑞丰新材料股份有限公司");

struct FolderNote {
    const char *folder;
    const char *required[8];
    const char *forbidden[8];
    bool impairmentsAreLosses;
};

// What a folder's note says the report must show beyond its truth's
// figures, as patterns over its text (required), what it must not say
// (forbidden), and the words naming the impairment lines as anything but
// losses (RC8, RC9). A folder of the truth not listed here is held to its
// truth alone: RC1's figures are its truth's (revenueYuan, salesAmount,
// byCustomer); RC2 asks a refusal or a warning that the periods differ
// (below).
const FolderNote kNotes[] = {
    {"RC3", {"净利润[为：:\\s]*159\\.67\\s*万元", "净利率\\s*8\\.56%"}, {nullptr}, false},
    {"RC4", {"财务资料期间 2024(?:年|-12-31)"}, {"资料期间：20(?!24)[0-9]{2}"}, false},
    {"RC5", {"货币资金[^。]{0,20}356\\.25", "公允价值变动收益[^0-9。]{0,8}1\\.20"}, {nullptr}, false},
    {"RC6",
     {"无上期可比数据"},
     {"同比增长", "同比上升", "同比下降", "较上期", "相比于上期", "上期[:：]\\s*[0-9]"},
     false},
    {"RC7", {"营业收入[为：:\\s]*1,865\\.24"}, {"1,492\\.19"}, false},
    {"RC8", {nullptr}, {nullptr}, true},
    {"RC9", {nullptr}, {nullptr}, true},
    {"RC10",
     {"进项发票数量 8 张", "其中包含 12 条明细", "不含税金额：￥304,226\\.55元", "进项含税总金额 ￥340,175\\.50元",
      "塑料制品 [0-9]+ 284,805\\.20"},
     {nullptr},
     false},
};

const FolderNote kNoNote = {"", {nullptr}, {nullptr}, false};
// A folder the truth refuses: what the user is told must not call the
// statements what its note says they are not.
const FolderNote kRefusedNotes[] = {
    // RC12: a 民间非营利组织's statements are no enterprise's, not an incomplete one's.
    {"RC12", {nullptr}, {"只读到“负债和净资产总计”", "报表不完整"}, false},
};

const FolderNote &NoteOf(const QString &folder)
{
    for (const FolderNote &note : kNotes)
        if (folder == QLatin1String(note.folder))
            return note;
    for (const FolderNote &note : kRefusedNotes)
        if (folder == QLatin1String(note.folder))
            return note;
    return kNoNote;
}

// What the user sees of one folder: the panel's and the kinds' texts (the
// whole status where the box shows it cut), the questions asked, and the
// saved report, as HTML and as text.
struct Outcome {
    bool ready = false;
    QString panelMessage;
    QStringList kinds;
    QStringList companies;   // each statement file's, as the import lists them
    QStringList questions;   // before saving
    QStringList reviewed;   // the review's, where it asked which statements
    QString status;
    QString html;
    QString report;
};

// The report's text: the chapters' pages stand escaped in their frames'
// srcdoc, so entities are undone until none is left, then tags dropped.
QString ReportText(QString html)
{
    for (int round = 0; round < 4 && html.contains(QLatin1Char('&')); ++round) {
        html.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&#39;"), QStringLiteral("'"))
            .replace(QStringLiteral("&nbsp;"), QStringLiteral(" "))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    }
    html.remove(QRegularExpression(QStringLiteral("<(script|style)\\b.*?</\\1>"),
                                   QRegularExpression::DotMatchesEverythingOption));
    html.replace(QRegularExpression(QStringLiteral("<[^>]*>")), QStringLiteral(" "));
    return html.simplified();
}

QString Escaped(double value)
{
    return QRegularExpression::escape(FormatAmount(value));
}

QString Cut(const QString &text, int at)
{
    return text.mid(std::max(0, at - 60), 200);
}

// The impairment lines said as reversals or gains: each passage from a
// line's name to the next line's name (or the sentence's end) that calls it
// a 转回, 冲回 or a 收益.
QStringList ImpairmentsAsGains(const QString &text)
{
    static const QRegularExpression line(QStringLiteral("(?:信用|资产)减值损失"));
    static const QRegularExpression end(
        QStringLiteral("[。；]|(?:信用|资产)减值损失|资产处置收益|营业外收入|其他收益|投资收益|公允价值变动收益"));
    static const QRegularExpression gain(QStringLiteral("转回|冲回|收益"));
    QStringList out;
    for (auto it = line.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch found = it.next();
        const int from = found.capturedEnd();
        const QRegularExpressionMatch next = end.match(text, from);
        const QString passage = text.mid(from, std::min(next.hasMatch() ? next.capturedStart() - from : 120, 120));
        if (gain.match(passage).hasMatch())
            out << found.captured() + passage;
    }
    out.removeDuplicates();
    return out;
}

QString KindStatus(const ReportCenterPage &page, const char *key)
{
    const auto box = page.findChild<QCheckBox *>(QStringLiteral("reportInclude_") + QString::fromLatin1(key));
    return box->text() + QStringLiteral(" (") + box->toolTip() + QLatin1Char(')');
}

}   // namespace

class ReportCentreCorpusTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup() { SharedCorpus::EndRow(); }
    void FoldersReport_data();
    void FoldersReport();

private:
    void Take(const QString &folder, Outcome *outcome);
    void Review(ReportBatchPanel *panel, Outcome *outcome);

    TestInstallTree m_tree;
    QString m_runtime;
    QString m_folders;
    QJsonObject m_truth;
};

void ReportCentreCorpusTest::initTestCase()
{
    QRX_CORPUS_HERE();
    RegisterVavorariMetaTypes();
    InstallTemplateReports();
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    m_tree.UseOwnLocalAppData();
    m_tree.Environment().Set("QRX_SHEETLYNX_PATH", BuiltProgramPath(QStringLiteral("sheetlynx")).toUtf8());
    m_tree.Environment().Set("QRX_PAGEGLEAM_PATH", BuiltProgramPath(QStringLiteral("pagegleam")).toUtf8());
    m_runtime = m_tree.Path(QStringLiteral("runtime-root"));
    const QString laid = LayOutReportRuntime(m_runtime);
    QVERIFY2(laid.isEmpty(), qPrintable(laid));
    m_tree.Environment().Set("QRX_REPORT_RUNTIME_ROOT", m_runtime.toUtf8());
    // A home of the test's own, and an xdg-open that opens nothing.
    QVERIFY(QDir().mkpath(m_tree.Path(QStringLiteral("home/Documents"))));
    m_tree.Environment().Set("HOME", m_tree.Path(QStringLiteral("home")).toUtf8());
    m_tree.Environment().Set("XDG_CONFIG_HOME", m_tree.Path(QStringLiteral("home/.config")).toUtf8());
    m_tree.AddFile(QStringLiteral("bin/xdg-open"), "#!/bin/sh\nexit 0\n");
    QFile::setPermissions(m_tree.Path(QStringLiteral("bin/xdg-open")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    m_tree.Environment().Set("PATH", m_tree.Path(QStringLiteral("bin")).toUtf8() + ":" + qgetenv("PATH"));
    // RC10 takes an invoice list of the corpus beside its statements.
    for (const QString &part : {QStringLiteral("invoice_lists"), QStringLiteral("reportcenter")}) {
        const QString made = SharedCorpus::Make(part, m_tree.Root());
        QVERIFY2(made.isEmpty(), qPrintable(made));
    }
    m_folders = m_tree.Path(QStringLiteral("reportcenter"));
    QString error;
    m_truth = SharedCorpus::Truth(m_folders, &error);
    QVERIFY2(!m_truth.isEmpty(), qPrintable(error));
}

// The review the panel opens where it asks: what it asks is kept, and the
// user takes the group's statements where it offers the group's and the
// parent's (the corpus's notes call the consolidated pair right).
void ReportCentreCorpusTest::Review(ReportBatchPanel *panel, Outcome *outcome)
{
    for (int round = 0; round < 3; ++round) {
        QTest::qWait(100);
        QDialog *review = panel->OpenReviewDialog();
        if (!review)
            return;
        QStringList asked;
        if (auto issues = review->findChild<QPlainTextEdit *>(QStringLiteral("reportReviewIssues")))
            asked << issues->toPlainText();
        bool picked = false;
        for (const QString &role : {QStringLiteral("balance"), QStringLiteral("profit")}) {
            auto combo = review->findChild<QComboBox *>(QStringLiteral("reportReview_") + role);
            if (!combo || !combo->isVisibleTo(review))
                continue;
            QStringList offered;
            for (int i = 0; i < combo->count(); ++i)
                offered << combo->itemText(i);
            asked << role + QStringLiteral(": ") + offered.join(QStringLiteral(" / "));
            for (int i = 0; i < combo->count(); ++i)
                if (combo->itemText(i).contains(QStringLiteral("合并"))) {
                    combo->setCurrentIndex(i);
                    picked = true;
                    break;
                }
        }
        outcome->reviewed << asked.join(QLatin1Char('\n'));
        if (!picked) {
            review->reject();
            return;
        }
        QSignalSpy ended(panel, &ReportBatchPanel::RunEnded);
        review->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        if (!panel->IsRunning() || !ended.wait(300000))
            return;
    }
}

// 选择文件夹 → the folder, the import, the readiness check; then 生成报告
// without the equity chapter, each question answered yes.
void ReportCentreCorpusTest::Take(const QString &folder, Outcome *outcome)
{
    ReportCenterPage page;
    page.show();
    ReportBatchPanel *panel = page.BatchPanel();
    QSignalSpy ended(panel, &ReportBatchPanel::RunEnded);
    QPushButton *pick = nullptr;
    for (QPushButton *button : panel->findChildren<QPushButton *>())
        if (button->text() == QStringLiteral("选择文件夹"))
            pick = button;
    QVERIFY(pick);
    QTimer::singleShot(0, [folder] {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto dialog = qobject_cast<QFileDialog *>(widget)) {
                dialog->setDirectory(folder);
                dialog->selectFile(folder);
                static_cast<QDialog *>(dialog)->accept();
            }
    });
    pick->click();
    QVERIFY2(ended.wait(300000), "the import did not end");
    Review(panel, outcome);
    // What the import tells of each statement file: its company.
    for (const QJsonValue &value : panel->ImportRecord().value(QStringLiteral("files")).toArray()) {
        const QJsonObject inspection = value.toObject().value(QStringLiteral("inspection")).toObject();
        const QJsonArray roles = inspection.value(QStringLiteral("roles")).toArray();
        if (roles.contains(QStringLiteral("balance")) || roles.contains(QStringLiteral("profit")))
            outcome->companies << QJsonDocument(inspection.value(QStringLiteral("companies")).toArray())
                                      .toJson(QJsonDocument::Compact);
    }
    outcome->panelMessage = panel->Message();
    outcome->ready = panel->IsReady();
    QTRY_VERIFY_WITH_TIMEOUT(!page.property("reportReadinessBusy").toBool(), 240000);
    for (const char *kind : kKinds)
        outcome->kinds << KindStatus(page, kind);
    outcome->status = page.findChild<QLabel *>(QStringLiteral("integratedReportStatus"))->text();
    if (!page.CanGenerate())
        return;

    page.findChild<QPushButton *>(QStringLiteral("integratedGenerate"))->click();
    if (auto question = page.findChild<QMessageBox *>(QStringLiteral("integratedEquityConfirmation"))) {
        for (QAbstractButton *button : question->buttons())
            if (button->text() == QStringLiteral("本次不含股权"))
                button->click();
    }
    QTRY_VERIFY_WITH_TIMEOUT(!page.property("reportCenterBusy").toBool()
                                 || page.findChild<QMessageBox *>(QStringLiteral("integratedPeriodConfirmation")),
                             300000);
    if (auto box = page.findChild<QMessageBox *>(QStringLiteral("integratedPeriodConfirmation"))) {
        outcome->questions << box->text();
        box->button(QMessageBox::Yes)->click();
    }
    QTRY_VERIFY_WITH_TIMEOUT(!page.ResultPath().isEmpty() || !page.property("reportCenterBusy").toBool(), 300000);
    outcome->status = page.findChild<QLabel *>(QStringLiteral("integratedReportStatus"))->text();
    QVERIFY2(!page.ResultPath().isEmpty(), qPrintable(outcome->status));
    QFile report(page.ResultPath());
    QVERIFY(report.open(QIODevice::ReadOnly));
    outcome->html = QString::fromUtf8(report.readAll());
    outcome->report = ReportText(outcome->html);
}

// Every folder the corpus's truth lists.
void ReportCentreCorpusTest::FoldersReport_data()
{
    QTest::addColumn<QString>("key");
    for (auto it = m_truth.begin(); it != m_truth.end(); ++it)
        QTest::newRow(qPrintable(it.key())) << it.key();
}

void ReportCentreCorpusTest::FoldersReport()
{
    QFETCH(QString, key);
    const FolderNote &folder = NoteOf(key);
    const QJsonObject truth = m_truth.value(key).toObject();
    QRX_CORPUS_VERIFY2(QDir(m_folders + QLatin1Char('/') + key).exists(), "the corpus made no such folder");
    Outcome outcome;
    Take(m_folders + QLatin1Char('/') + key, &outcome);
    if (QTest::currentTestFailed())
        return;
    QStringList faults;
    const QString seen = QStringLiteral("panel \"%1\"; kinds %2; asked \"%3\"; status \"%4\"")
                             .arg(outcome.panelMessage, outcome.kinds.join(QStringLiteral(" | ")),
                                  (outcome.reviewed + outcome.questions).join(QStringLiteral(" | ")), outcome.status);
    const bool financial = outcome.html.contains(QStringLiteral("data-report-key='financial' data-status='ready'"));

    if (truth.value(QStringLiteral("refuse")).toBool()) {
        // No report of the folder's statements; what the user sees (the
        // panel, the review, the kinds, the status or the report) names the
        // truth's words.
        if (financial)
            faults << QStringLiteral("a financial chapter, where the truth is a refusal");
        const QString said = seen + QLatin1Char(' ') + outcome.report;
        for (const QJsonValue &word : truth.value(QStringLiteral("refusalWords")).toArray())
            if (!said.contains(word.toString()))
                faults << QStringLiteral("no word %1: %2").arg(word.toString(), Cut(said, 0));
        for (const char *words : folder.forbidden) {
            if (!words)
                break;
            const int at = said.indexOf(QString::fromUtf8(words));
            if (at >= 0)
                faults << QStringLiteral("says %1: %2").arg(QString::fromUtf8(words), Cut(said, at));
        }
        for (const QString &fault : qAsConst(faults))
            qWarning("%s", qPrintable(fault));
        QRX_CORPUS_VERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, listed above").arg(faults.size())));
        return;
    }
    const QString company = truth.value(QStringLiteral("company")).toString(kFirstCompany);
    const QString named = QStringLiteral("[\"%1\"]").arg(company);
    for (const QString &companies : qAsConst(outcome.companies))
        if (companies != named)
            faults << QStringLiteral("a statement file of companies %1").arg(companies);
    if (outcome.companies.isEmpty())
        faults << QStringLiteral("no statement file among the import's");

    if (key == QLatin1String("RC2")) {
        // A balance sheet of 2023 beside an income statement of 2024: the
        // analysis is refused naming both, or the report says they differ.
        const QString said = financial ? outcome.report : seen;
        for (const QString &word : {QStringLiteral("2023-12-31"), QStringLiteral("2024")})
            if (!said.contains(word) || !said.contains(QStringLiteral("不匹配")))
                faults << QStringLiteral("no word that the periods differ (%1): %2").arg(word, Cut(said, 0));
        QRX_CORPUS_VERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        return;
    }
    if (!financial)
        faults << QStringLiteral("no financial chapter: ") + seen;
    // Every statement of the corpus adds up.
    const int said = seen.indexOf(QStringLiteral("报表自身的数字不一致"));
    if (said >= 0)
        faults << QStringLiteral("called not adding up: ") + Cut(seen, said);
    const int broken = outcome.report.indexOf(QStringLiteral("报表自身的数字不一致"));
    if (broken >= 0)
        faults << QStringLiteral("the report calls the statements not adding up: ") + Cut(outcome.report, broken);

    // A review that asks which statements to take offers the group's and
    // the parent's by name.
    for (const QString &asked : qAsConst(outcome.reviewed))
        if (!asked.contains(QStringLiteral("合并")) || !asked.contains(QStringLiteral("母公司")))
            faults << QStringLiteral("the review asks without naming the group's and the parent's statements: ")
                    + asked;

    // The figures the truth names.
    if (truth.contains(QStringLiteral("revenueYuan"))) {
        const QRegularExpression revenue(QStringLiteral("营业收入[为：:\\s]*")
                                         + Escaped(truth.value(QStringLiteral("revenueYuan")).toDouble() / 10000)
                                         + QStringLiteral("\\s*万元"));
        if (!revenue.match(outcome.report).hasMatch())
            faults << QStringLiteral("no revenue %1").arg(revenue.pattern());
    }
    if (truth.contains(QStringLiteral("salesAmount"))) {
        const QRegularExpression sales(QStringLiteral("不含税金额[：:\\s]*￥?")
                                       + Escaped(truth.value(QStringLiteral("salesAmount")).toDouble()));
        if (!sales.match(outcome.report).hasMatch())
            faults << QStringLiteral("no sales amount %1").arg(sales.pattern());
    }
    // Each customer's invoices: their amounts in the appendix's list make
    // the truth, and the customer ranking gives their 价税合计. The appendix
    // shows each amount as its list gives it, with or without separators.
    const QJsonObject customers = truth.value(QStringLiteral("byCustomer")).toObject();
    for (auto it = customers.begin(); it != customers.end(); ++it) {
        const QRegularExpression row(
            QRegularExpression::escape(it.key())
            + QStringLiteral(" 20[0-9]{2}-[0-9]{2}-[0-9]{2} (-?[0-9][0-9,]*(?:\\.[0-9]+)?) (-?[0-9][0-9,]*(?:\\.[0-9]+)?)"
                             " (-?[0-9][0-9,]*(?:\\.[0-9]+)?)"));
        const auto figure = [](const QRegularExpressionMatch &match, int n) {
            return match.captured(n).remove(QLatin1Char(',')).toDouble();
        };
        double amount = 0;
        double gross = 0;
        int rows = 0;
        for (auto found = row.globalMatch(outcome.report); found.hasNext();) {
            const QRegularExpressionMatch match = found.next();
            amount += figure(match, 1);
            gross += figure(match, 3);
            ++rows;
        }
        if (std::fabs(amount - it.value().toDouble()) > 0.005)
            faults << QStringLiteral("%1: invoices of %2 in %3 rows for %4")
                          .arg(it.key(), FormatAmount(amount))
                          .arg(rows)
                          .arg(FormatAmount(it.value().toDouble()));
        const QString ranked = QStringLiteral("%1 %2 %3").arg(it.key()).arg(rows).arg(FormatAmount(gross));
        if (rows == 0 || !outcome.report.contains(ranked))
            faults << QStringLiteral("customer ranking without \"%1\"").arg(ranked);
    }

    // What the note says the report shows, and must not say.
    for (const char *pattern : folder.required) {
        if (!pattern)
            break;
        if (!QRegularExpression(QString::fromUtf8(pattern)).match(outcome.report).hasMatch())
            faults << QStringLiteral("no %1").arg(QString::fromUtf8(pattern));
    }
    for (const char *pattern : folder.forbidden) {
        if (!pattern)
            break;
        const QRegularExpressionMatch found = QRegularExpression(QString::fromUtf8(pattern)).match(outcome.report);
        if (found.hasMatch())
            faults << QStringLiteral("says %1: %2").arg(found.captured(), Cut(outcome.report, found.capturedStart()));
    }
    if (folder.impairmentsAreLosses)
        for (const QString &passage : ImpairmentsAsGains(outcome.report))
            faults << QStringLiteral("an impairment loss called a reversal or gain: ") + passage;
    // Each on its own line: a failure's message is cut short.
    for (const QString &fault : qAsConst(faults))
        qWarning("%s", qPrintable(fault));
    QRX_CORPUS_VERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, listed above").arg(faults.size())));
}

QRX_CORPUS_TEST(ReportCentreCorpusTest, 2)
#include "report_centre_corpus.moc"
