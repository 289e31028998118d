// Publishing a built draft and the task's two phases, on an equity-only
// report (no source files needed).
#include "reportcenter/integrated_report_task.h"

#include "reportcenter/integrated/integrated_report_generator.h"
#include "reportcenter/integrated/report_build_helpers.h"
#include "tests/support/outside_program.h"
#include "tests/support/test_install_tree.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <sys/stat.h>

namespace {

// The mask 07777 drops the file type bits, so a regular file of mode 0640 gives 0640 and not
// 0100640. A failing stat gives -1, which no expected mode equals, so a missing file fails the
// comparison.
int ModeOf(const QString &path)
{
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

// With the four other chapter flags off, the build asks for no source file. The owners' values add
// up to 100 (60 and 40).
IntegratedReportRequest EquityRequest()
{
    IntegratedReportRequest request;
    request.financial = request.tax = request.invoices = request.closure = false;
    request.equity = true;
    request.owners = {EquityOwnerRow{0, 60, false, -1}, EquityOwnerRow{1, 40, false, -1}};
    return request;
}

}   // namespace

// All tests share one install tree, so each works in folders of its own below it and can compare a
// folder's whole listing. A slot with a _data twin runs once for each row of it.
class IntegratedReportTaskTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { m_tree.UseOwnLocalAppData(); }
    void PublishesOnceAndRefuses();
    void TaskPhases();
    void PublishesDetailWorkbooks();
    void FailureNamesAChangedSource_data();
    void FailureNamesAChangedSource();
    void OutputsTakeTheUsualFileMode_data();
    void OutputsTakeTheUsualFileMode();

private:
    TestInstallTree m_tree;
};

// One good publish is followed by refusals for four causes: target taken, warning not confirmed,
// request changed, run cancelled. The file count at the end proves that none of them wrote
// anything.
void IntegratedReportTaskTest::PublishesOnceAndRefuses()
{
    const IntegratedReportRequest request = EquityRequest();
    auto cancel = std::make_shared<std::atomic_bool>(false);
    IntegratedReportDraft draft = IntegratedReportGenerator::Build(request, cancel, {});
    QVERIFY2(draft.error.isEmpty(), qPrintable(draft.error));
    const QString folder = m_tree.Path(QStringLiteral("out/报告"));
    const QString target = folder + QStringLiteral("/企业综合分析报告.html");
    QString error;
    QVERIFY2(PublishIntegratedReport(request, draft, target, cancel, &error, false), qPrintable(error));
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()), draft.document);
    // Hidden files are listed too, so a temporary file with a leading dot left beside the report
    // would fail this.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("企业综合分析报告.html")});

    // Never replaces, and leaves nothing behind when it refuses.
    QVERIFY(!PublishIntegratedReport(request, draft, target, cancel, &error, false));
    QCOMPARE(error, QStringLiteral("报告目标已存在或目录不可写。"));
    // The warning goes into a copy, because the calls further down need the draft without one. The
    // last argument of PublishIntegratedReport confirms the warnings: the same call is refused
    // with false and goes through with true.
    IntegratedReportDraft warned = draft;
    warned.warnings << QStringLiteral("部分资料未能识别企业名称，请确认这些资料属于同一家企业。");
    const QString second = folder + QStringLiteral("/second.html");
    QVERIFY(!PublishIntegratedReport(request, warned, second, cancel, &error, false));
    QCOMPARE(error, QStringLiteral("尚未确认企业及资料期间，未保存报告。"));
    QVERIFY(PublishIntegratedReport(request, warned, second, cancel, &error, true));
    // Only the HTML theme differs from the request the draft was built from, and that is enough
    // for the draft to count as out of date.
    IntegratedReportRequest changed = request;
    changed.parameters.taxHtmlTheme = QStringLiteral("dark");
    QVERIFY(!PublishIntegratedReport(changed, draft, folder + QStringLiteral("/third.html"), cancel, &error, false));
    QCOMPARE(error, QStringLiteral("报告结果或所选资料已失效，未保存报告，请重新生成。"));
    // The flag is shared with every call above and nothing resets it, so the cancelled case has to
    // come last.
    cancel->store(true);
    QVERIFY(!PublishIntegratedReport(request, draft, folder + QStringLiteral("/fourth.html"), cancel, &error, false));
    // The two files are the first report and second.html; neither third.html nor fourth.html came
    // into being.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// One task class does both phases, chosen by publishPhase. The build leaves its result in draft,
// which goes to a second task together with the request. Results are read only after wait() has
// returned true, when the task no longer writes them.
void IntegratedReportTaskTest::TaskPhases()
{
    IntegratedReportTask build;
    build.request = EquityRequest();
    build.outputFolder = m_tree.Path(QStringLiteral("phases"));
    build.start();
    QVERIFY(build.wait(120000));
    QVERIFY2(build.draft.error.isEmpty(), qPrintable(build.draft.error));
    QCOMPARE(build.progressStep.load(), 6);
    QVERIFY(QDir(build.outputFolder).entryList(QDir::Files | QDir::Hidden).isEmpty());   // the write check is gone

    IntegratedReportTask publish;
    publish.publishPhase = true;
    // This must be the request the draft was built from, as publishing refuses a draft whose
    // request has changed.
    publish.request = build.request;
    publish.draft = build.draft;
    publish.targetPath = QDir(build.outputFolder).filePath(QStringLiteral("r.html"));
    publish.start();
    QVERIFY(publish.wait(120000));
    QVERIFY2(publish.published, qPrintable(publish.publishText));
    QVERIFY(QFile::exists(publish.targetPath));

    // An output folder that cannot be made ends the build phase at once.
    m_tree.AddFile(QStringLiteral("blocked"), "a file, not a folder");
    IntegratedReportTask blocked;
    blocked.request = EquityRequest();
    // The parent of this folder is a regular file, so making it fails for every user, root
    // included. Taking away write permission would not stop root.
    blocked.outputFolder = m_tree.Path(QStringLiteral("blocked/reports"));
    blocked.start();
    QVERIFY(blocked.wait(60000));
    QVERIFY(blocked.writeCheckFailed);
    QCOMPARE(blocked.draft.error, QStringLiteral("报告保存位置不可写，请更换保存位置后重试。"));
    QVERIFY(blocked.draft.chapters.isEmpty());
}

// The draft gets its detail workbook by hand, with a staged file, a final name and a digest.
// Report and workbook are saved together or not at all, so every refusal is followed by a look at
// the whole folder.
void IntegratedReportTaskTest::PublishesDetailWorkbooks()
{
    const IntegratedReportRequest request = EquityRequest();
    auto cancel = std::make_shared<std::atomic_bool>(false);
    IntegratedReportDraft draft = IntegratedReportGenerator::Build(request, cancel, {});
    QVERIFY2(draft.error.isEmpty(), qPrintable(draft.error));
    // A detail workbook as the appendix leaves it, written by openpyxl.
    InvoiceDetailFile detail;
    // The workbook is staged as detail.xlsx but must appear beside the report under this name.
    detail.fileName = QStringLiteral("发票明细_00ff00ff00ff00ff_1.xlsx");
    detail.stagedPath = m_tree.Path(QStringLiteral("staged/detail.xlsx"));
    detail.rows = 3;
    QVERIFY(QDir().mkpath(m_tree.Path(QStringLiteral("staged"))));
    QProcess python;
    // With both channels merged, a Python traceback shows up in readAll() and so in the failure
    // message below.
    python.setProcessChannelMode(QProcess::MergedChannels);
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys, openpyxl\nwb = openpyxl.Workbook()\n"
                                 "for row in (['发票号码', '金额'], ['1', 10], ['2', 20], ['3', 30]): wb.active.append(row)\n"
                                 "wb.save(sys.argv[1])\n"),
                  detail.stagedPath});
    QVERIFY(WaitForOutsideProgram(python));
    QVERIFY2(python.exitCode() == 0, python.readAll().constData());
    QFile staged(detail.stagedPath);
    QVERIFY(staged.open(QIODevice::ReadOnly));
    const QByteArray workbook = staged.readAll();
    // Taken from the finished file as 64 lowercase hex digits. Publishing compares the staged
    // bytes with it, as the case with a changed digest shows.
    detail.sha256 = QString::fromLatin1(QCryptographicHash::hash(workbook, QCryptographicHash::Sha256).toHex());
    draft.invoiceDetailFiles = {detail};
    // Sorted by name, so listings can be compared with fixed lists. A folder that does not exist
    // gives an empty list, so the checks for an empty folder hold whether it was never made or was
    // cleared.
    const auto entries = [](const QString &folder) {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    };

    const QString folder = m_tree.Path(QStringLiteral("details/a"));
    QString error;
    QVERIFY2(PublishIntegratedReport(request, draft, folder + QStringLiteral("/r.html"), cancel, &error, false),
             qPrintable(error));
    QCOMPARE(entries(folder), (QStringList{QStringLiteral("r.html"), detail.fileName}));
    QFile copy(QDir(folder).filePath(detail.fileName));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), workbook);

    // Another report in the same folder: the workbook's name is taken, so
    // nothing is saved and the first workbook stays as it was.
    QVERIFY(!PublishIntegratedReport(request, draft, folder + QStringLiteral("/s.html"), cancel, &error, false));
    QCOMPARE(error, QStringLiteral("无法保存完整报告及附件，请检查目标目录、文件占用和剩余空间。"));
    QCOMPARE(entries(folder), (QStringList{QStringLiteral("r.html"), detail.fileName}));
    // In another folder it is saved again.
    const QString other = m_tree.Path(QStringLiteral("details/b"));
    // This works only because publishing copies the staged workbook and leaves it in place; a
    // moved file would be missing for the second report.
    QVERIFY2(PublishIntegratedReport(request, draft, other + QStringLiteral("/r.html"), cancel, &error, false),
             qPrintable(error));
    QCOMPARE(entries(other).size(), 2);

    // A workbook changed after the appendix wrote it: neither report nor workbook.
    IntegratedReportDraft changed = draft;
    // Changing the recorded digest has the same effect as editing the staged file, and leaves that
    // file usable for the next case.
    changed.invoiceDetailFiles[0].sha256 = QString(64, QLatin1Char('0'));
    const QString third = m_tree.Path(QStringLiteral("details/c"));
    QVERIFY(!PublishIntegratedReport(request, changed, third + QStringLiteral("/r.html"), cancel, &error, false));
    QCOMPARE(error, QStringLiteral("无法保存完整报告及附件，请检查目标目录、文件占用和剩余空间。"));
    QVERIFY(entries(third).isEmpty());

    // A source that changes once the workbooks are copied (here the one
    // whose path the copy itself takes): neither report nor workbook.
    const QString fourth = m_tree.Path(QStringLiteral("details/d"));
    IntegratedReportDraft moving = draft;
    // The path does not exist yet when the fingerprint is taken on the next line. Publishing then
    // creates it by copying the workbook there, so a check made before the copy passes and only
    // one made after it sees the change.
    moving.readablePaths << QDir(fourth).filePath(detail.fileName);
    moving.sourceFingerprint = ComputeSourceFingerprint(moving.readablePaths);
    QVERIFY(!PublishIntegratedReport(request, moving, fourth + QStringLiteral("/r.html"), cancel, &error, false));
    QCOMPARE(error, QStringLiteral("无法保存完整报告及附件，请检查目标目录、文件占用和剩余空间。"));
    QVERIFY(entries(fourth).isEmpty());

}

// Word and HTML are each tried with and without a changed source. Without a change, HTML names the
// cause while Word only asks to try again; with a change, both must show the same message.
void IntegratedReportTaskTest::FailureNamesAChangedSource_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("changeSource");
    QTest::addColumn<QString>("shown");
    const QString stale = QStringLiteral("报告结果或所选资料已失效，未保存报告，请重新生成。");
    const QString taken = QStringLiteral("报告目标已存在或目录不可写。");
    QTest::newRow("Word, a source changed") << "docx" << true << stale;
    QTest::newRow("Word, another failure") << "docx" << false << QStringLiteral("请重新尝试");
    QTest::newRow("HTML, a source changed") << "html" << true << stale;
    QTest::newRow("HTML, another failure") << "html" << false << taken;
}

// Trying a Word run again cannot mend a source that changed: the page says so.
void IntegratedReportTaskTest::FailureNamesAChangedSource()
{
    QFETCH(QString, format);
    QFETCH(bool, changeSource);
    QFETCH(QString, shown);
    IntegratedReportRequest request = EquityRequest();
    request.format = format;
    auto cancel = std::make_shared<std::atomic_bool>(false);
    IntegratedReportDraft draft = IntegratedReportGenerator::Build(request, cancel, {});
    QVERIFY2(draft.error.isEmpty(), qPrintable(draft.error));
    // Named after the row, so that no row finds a file another row has already changed.
    const QString source = m_tree.AddFile(QStringLiteral("changing/") + QString::fromLatin1(QTest::currentDataTag())
                                              + QStringLiteral(".xlsx"),
                                          "before");
    draft.readablePaths = QStringList{source};
    // The fingerprint covers the content "before". Writing "after" later makes it stale, so the
    // change has to come after this line and before the publish.
    draft.sourceFingerprint = ComputeSourceFingerprint(draft.readablePaths);
    const QString folder = m_tree.Path(QStringLiteral("failing/") + QString::fromLatin1(QTest::currentDataTag()));
    const QString target = QDir(folder).filePath(QStringLiteral("r.") + format);
    // A file already stands at the target in all four rows, so publishing fails in each of them
    // and only the reported cause can differ.
    m_tree.AddFile(QStringLiteral("failing/") + QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral("/r.")
                       + format,
                   "a report of the same name");
    if (changeSource)
        m_tree.AddFile(QStringLiteral("changing/") + QString::fromLatin1(QTest::currentDataTag())
                           + QStringLiteral(".xlsx"),
                       "after");
    IntegratedReportTask publish;
    publish.publishPhase = true;
    publish.request = request;
    publish.draft = draft;
    publish.targetPath = target;
    publish.start();
    QVERIFY(publish.wait(120000));
    QVERIFY(!publish.published);
    QCOMPARE(publish.sourcesChanged, changeSource);
    QCOMPARE(publish.FailureText(), shown);
}


// The expected modes follow from 0666: mask 022 gives 0644, 027 gives 0640 and 002 gives 0664.
void IntegratedReportTaskTest::OutputsTakeTheUsualFileMode_data()
{
    QTest::addColumn<int>("mask");
    QTest::newRow("umask 022") << 022;
    QTest::newRow("umask 027") << 027;
    QTest::newRow("umask 002") << 002;
}

// The report and its detail workbooks are read like every other output of
// the program: 0666 less the umask, not owner-only as a temporary file is.
void IntegratedReportTaskTest::OutputsTakeTheUsualFileMode()
{
    QFETCH(int, mask);
    // The umask belongs to the whole process, so the old value is kept and put back once
    // publishing is done.
    const mode_t before = ::umask(mode_t(mask));
    const IntegratedReportRequest request = EquityRequest();
    auto cancel = std::make_shared<std::atomic_bool>(false);
    IntegratedReportDraft draft = IntegratedReportGenerator::Build(request, cancel, {});
    const QString staged = m_tree.Path(QStringLiteral("modes/staged.xlsx"));
    QVERIFY(QDir().mkpath(QFileInfo(staged).absolutePath()));
    QFile workbook(staged);
    QVERIFY(workbook.open(QIODevice::WriteOnly));
    workbook.write("not read here, only copied");
    workbook.close();
    InvoiceDetailFile detail;
    detail.fileName = QStringLiteral("发票明细_0123456789abcdef_1.xlsx");
    detail.stagedPath = staged;
    detail.rows = 1;
    detail.sha256 = QString::fromLatin1(
        QCryptographicHash::hash("not read here, only copied", QCryptographicHash::Sha256).toHex());
    draft.invoiceDetailFiles = {detail};
    // The mask is written in octal with three digits, so 022 gives the folder modes/022 and each
    // row has its own.
    const QString folder = m_tree.Path(QStringLiteral("modes/%1").arg(mask, 3, 8, QLatin1Char('0')));
    const QString target = QDir(folder).filePath(QStringLiteral("r.html"));
    QString error;
    // The result is kept and checked only after the umask is back, because a failing QVERIFY2
    // returns from the test at once.
    const bool published = PublishIntegratedReport(request, draft, target, cancel, &error, false);
    ::umask(before);
    QVERIFY2(published, qPrintable(error));
    QCOMPARE(ModeOf(target), 0666 & ~mask);
    QCOMPARE(ModeOf(QDir(folder).filePath(detail.fileName)), 0666 & ~mask);
}

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(IntegratedReportTaskTest)
#include "integrated_report_task_test.moc"
