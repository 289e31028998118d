/*
 * Drives a real SmartTaxWorkspace through its scenarios and checks what the user would see after a
 * calculation: label texts, button states, the result view, the footer and the reports handed to
 * the desktop. Apart from one pure text test, a test builds its own workspace, opens a scenario,
 * fills inputs found by object name, starts the asynchronous run and reads the widgets back. The
 * environment variables and footer files set up in initTestCase have to be in place before a
 * workspace is built. One desktop opener serves the whole run, so tests that count openings clear
 * its record first.
 */
#include "smarttax/workspace/result_display.h"
#include "smarttax/engine/social_contribution.h"
#include "smarttax/panels/salaries/widgets/multi_source_income_panel.h"
#include "smarttax/workspace/smart_tax_workspace.h"
#include "smarttax/workspace/equity_board.h"
#include "smarttax/workspace/workspace_values.h"
#include "smarttax/workspace/workspace_widgets.h"
#include "tests/smarttax/calculators/png_fixture.h"
#include "tests/support/desktop_opener.h"
#include "tests/support/scoped_environment.h"
#include "widgets/original_help_footer.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSplitter>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QtTest>

// What a finished calculation shows on its page, the run time of the timed
// pages, the reports that open on their own or say where they are, the
// teaching-animation footer under the page and the annual-planning extras.
class ResultDisplayTest : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs initTestCase once before the first test and cleanupTestCase once after the last,
    // not per data row.
    void initTestCase();
    void cleanupTestCase();
    // A slot ending in _data supplies the rows for the slot of the same name without the suffix,
    // so the two names have to change together.
    void TimedPagesShowTheirRunTime_data();
    void TimedPagesShowTheirRunTime();
    void RunTimeIsTheRunsOwn_data();
    void RunTimeIsTheRunsOwn();
    void IntermediaryReportNeedsItsPictures_data();
    void IntermediaryReportNeedsItsPictures();
    void AnnualPlanningSeesARegionChangedWhileItRan();
    void AnnualPreviewAskedDuringARefusedRunGoesAhead();
    void MultiSourceRegionChangeIsNamedBeforeAFailure();
    void ResultKeepsItsMinimumHeight_data();
    void ResultKeepsItsMinimumHeight();
    void EquityResultOpensItsReport();
    void ClosureResultOpensItsReport();
    void PropertySaleReportWithoutABrowser();
    void FooterFollowsTheScenario();
    void VatPageDefersItsRepaintWhenShownAgain();
    void AnnualPlanningResultText_data();
    void AnnualPlanningResultText();
    void AnnualPlanningShowsItsPlan();
    void BossIncomeShowsItsExplanation();
    void ReportButtonOnlyWhereThePageHasOne_data();
    void ReportButtonOnlyWhereThePageHasOne();
    void VatClearKeepsTheInputsSaid();

private:
    // Holds the desktop and config folders named in initTestCase. It lives as long as the test
    // object, so those paths stay valid in every test.
    QTemporaryDir m_dir;
    // Shared by all tests: the list of opened files and the Fail switch carry over from one test
    // to the next, so a test that sets Fail(true) has to set it back.
    DesktopOpener m_desktop;
};

namespace {

// Decodes the Chinese literals explicitly as UTF-8, so that comparisons do not depend on the
// locale.
QString U(const char *text)
{
    return QString::fromUtf8(text);
}

// Searches the whole tree below parent by object name. The result is null when the name is absent
// or the widget is not a T, so a renamed widget shows up here as a null pointer.
template<typename T> T *Child(QWidget &parent, const char *name)
{
    return parent.findChild<T *>(QLatin1String(name));
}

// The key is the last part of the object name: "gross" finds "smartTaxInput_gross". Fields that
// are not a QLineEdit give null.
QLineEdit *Input(QWidget &workspace, const char *key)
{
    return workspace.findChild<QLineEdit *>(QStringLiteral("smartTaxInput_") + QLatin1String(key));
}

// Children report isVisible() only inside a shown window, so tests that check visibility need this
// first. A failing check in here returns from this helper, not from the test that called it.
void ShowWide(QWidget &workspace)
{
    workspace.resize(1500, 1000);
    workspace.show();
    QVERIFY(QTest::qWaitForWindowExposed(&workspace));
}

// Fills every empty amount of the page.
void FillEmptyInputs(SmartTaxWorkspace &workspace, const QString &text)
{
    // Fields that already hold a default or an earlier value keep it, so a page is calculated with
    // its own defaults plus this amount.
    for (QLineEdit *edit : workspace.findChildren<QLineEdit *>()) {
        if (edit->objectName().startsWith(QLatin1String("smartTaxInput_")) && edit->text().isEmpty())
            edit->setText(text);
    }
}

// Returns false both for a run that is not over after 20 seconds and for a refused one. It reports
// by value instead of checking itself, so that the caller can print LastInputError or expect the
// refusal.
bool Calculate(SmartTaxWorkspace &workspace)
{
    workspace.Calculate();
    // The wait runs the event loop. The answer comes back through that loop, so a plain sleep
    // would never see the run end.
    if (!QTest::qWaitFor([&workspace] { return !workspace.IsCalculating(); }, 20000))
        return false;
    return workspace.LastResult().ok;
}

// A file that cannot be opened reads as empty, which is why callers first make sure that the
// report they compare with is not empty.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// This folder lies beside the test program and not under m_dir, so it has to be removed by hand in
// cleanupTestCase.
QString AssetFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/assets/original-help");
}

// Answers the social-contribution dialog and the question boxes.
class DialogAnswerer : public QObject
{
public:
    // A modal dialog runs its own event loop, in which this timer goes on firing. The object
    // therefore has to exist before the call that opens the dialog, and it stops answering when
    // its scope ends.
    DialogAnswerer()
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { Answer(); });
        m_timer.start();
    }

private:
    // Looks at the active modal widget every 20 ms and picks the answer by what it finds: a
    // socialConfirm button first, then a message box, then any other dialog.
    void Answer()
    {
        QWidget *modal = QApplication::activeModalWidget();
        // A dialog is answered once. Without m_last, one that stays open after its click would be
        // clicked again at every tick.
        if (!modal || modal == m_last)
            return;
        m_last = modal;
        auto dialog = qobject_cast<QDialog *>(modal);
        if (auto confirm = modal->findChild<QPushButton *>(QStringLiteral("socialConfirm"))) {
            // A disabled confirm button ignores click(), so the dialog is rejected instead;
            // otherwise its loop would go on and the test would hang.
            if (confirm->isEnabled())
                confirm->click();
            else if (dialog)
                dialog->reject();
        } else if (auto box = qobject_cast<QMessageBox *>(modal)) {
            // Boxes without a Yes button, such as plain notices, are accepted.
            if (QAbstractButton *yes = box->button(QMessageBox::Yes))
                yes->click();
            else
                box->accept();
        } else if (dialog) {
            dialog->accept();
        }
    }
    QTimer m_timer;
    // A QPointer turns null when the dialog is deleted, so a later dialog that happens to get the
    // same address is still answered.
    QPointer<QWidget> m_last;
};

// A copy of the shipped region file that the workspace reads for the life
// of the object, so that a test can change it while a calculation runs.
class RegionFileCopy
{
public:
    // Returns false when the shipped file cannot be read, the temporary folder is missing or the
    // copy cannot be written. The variable is set last, so it never points at a file that was not
    // written. The tests call this before they build the workspace.
    bool Install()
    {
        // QFINDTESTDATA gives an empty path when the file is not found; opening it then fails and
        // Install returns false.
        QFile shipped(QFINDTESTDATA("../../../resources/smarttax/social-contribution/regions.json"));
        if (!shipped.open(QIODevice::ReadOnly) || !m_folder.isValid())
            return false;
        m_shipped = shipped.readAll();
        m_path = m_folder.filePath(QStringLiteral("regions.json"));
        if (!WriteShipped())
            return false;
        m_environment.Set("QRX_SOCIAL_CONTRIBUTION_DATA", QFile::encodeName(m_path));
        return true;
    }
    // Puts the original bytes back, which also undoes WriteOneVersionOn.
    bool WriteShipped() { return Write(m_shipped); }
    // Every region one version on.
    bool WriteOneVersionOn()
    {
        // Starts from the bytes kept in memory and not from the file, so calling it twice does not
        // add up: a region at version 3 is written as 4 both times.
        QJsonObject root = QJsonDocument::fromJson(m_shipped).object();
        QJsonArray regions = root.value(QStringLiteral("regions")).toArray();
        for (int i = 0; i < regions.size(); ++i) {
            QJsonObject region = regions.at(i).toObject();
            // A region without a numeric version counts as 0 and is written as 1.
            region.insert(QStringLiteral("version"), region.value(QStringLiteral("version")).toInt() + 1);
            // QJsonArray::at returns a copy, so the changed region has to be put back into the
            // array, and further down the array into the root.
            regions.replace(i, region);
        }
        root.insert(QStringLiteral("regions"), regions);
        return Write(QJsonDocument(root).toJson());
    }

private:
    bool Write(const QByteArray &bytes)
    {
        QFile file(m_path);
        // Truncating matters because the new text may be shorter than the old. A short write
        // counts as failure, and the file is closed on return, so the caller can rely on the new
        // content being there for the next reader.
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    }

    QTemporaryDir m_folder;
    QString m_path;
    // The shipped bytes as read once by Install; both Write functions work from them.
    QByteArray m_shipped;
    // Declared last and so destroyed first, ahead of the folder that its path points into.
    ScopedEnvironment m_environment;
};

// The equity page with one shareholder holding everything, confirmed.
void FillEquityBoard(SmartTaxWorkspace &workspace)
{
    QVERIFY(workspace.OpenScenario(QStringLiteral("equity-structure")));
    // The first card is chosen before the table is looked at, and the page then offers a single
    // shareholder row.
    workspace.findChildren<EquityKindCard *>().at(0)->click();
    auto table = workspace.findChild<QTableWidget *>(QStringLiteral("smartTaxShareholders"));
    QVERIFY(table && table->rowCount() == 1);
    // The cell holds a QLineEdit as its widget, not a table item, so the share is typed into that
    // editor: 100 for the sole shareholder.
    qobject_cast<QLineEdit *>(table->cellWidget(0, 1))->setText(QStringLiteral("100"));
}

}   // namespace

void ResultDisplayTest::initTestCase()
{
    // The desktop and config paths below are built from this folder, so its check comes first.
    QVERIFY(m_dir.isValid());
    QVERIFY(m_desktop.Install(m_dir.filePath(QStringLiteral("desktop"))));
    // Lets AnnualPlanningShowsItsPlan check the folded header straight after the calculation
    // instead of waiting for an animation.
    qputenv("QRX_REDUCE_MOTION", "1");
    // Qt on Linux looks here for its configuration, so the tests neither read nor change the
    // settings of whoever runs them.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("config"))));
    // The social-insurance regions the program ships.
    const QString regions = QFINDTESTDATA("../../../resources/smarttax/social-contribution/regions.json");
    QVERIFY(!regions.isEmpty());
    // Holds for the whole process; RegionFileCopy points the same variable at its own copy for the
    // tests that change the regions.
    qputenv("QRX_SOCIAL_CONTRIBUTION_DATA", QFile::encodeName(regions));
    // Teaching animations for the footer: two offered to bonus, one that is
    // no footer link, one whose file is missing.
    QVERIFY(QDir().mkpath(AssetFolder()));
    QFile catalog(AssetFolder() + QStringLiteral("/catalog.json"));
    QVERIFY(catalog.open(QIODevice::WriteOnly));
    // FooterFollowsTheScenario counts on these entries: two titles for bonus in this order, one
    // for salary-raise and none for salary-bonus. Changing an entry means changing that test.
    catalog.write(R"([
      {"id": "bonusa", "title": "年终奖怎么算", "footerLink": true, "pages": ["bonus"]},
      {"id": "bonusb", "title": "年终奖两种计税", "footerLink": true, "pages": ["bonus", "salary-raise"]},
      {"id": "bonusc", "title": "不在页脚", "footerLink": false, "pages": ["bonus"]},
      {"id": "bonusd", "title": "缺文件", "footerLink": true, "pages": ["bonus"]}
    ])");
    catalog.close();
    // bonusd gets no picture here; that alone should keep it out of the footer, as its catalogue
    // entry otherwise equals that of bonusa.
    for (const char *name : {"bonusa.gif", "bonusb.gif", "bonusc.gif"}) {
        QFile gif(AssetFolder() + QLatin1Char('/') + QLatin1String(name));
        QVERIFY(gif.open(QIODevice::WriteOnly));
        // A bare signature without frames is enough, because the tests check that the animation is
        // offered and its dialog opens, not that it plays.
        gif.write("GIF89a");
    }
}

void ResultDisplayTest::cleanupTestCase()
{
    // QTemporaryDir does not cover this folder, and left behind it would offer the test entries to
    // the next program started from there.
    QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/assets/original-help")).removeRecursively();
}

void ResultDisplayTest::TimedPagesShowTheirRunTime_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("timed");
    QTest::addColumn<QString>("holder");   // where the label shows
    // The key of the input that is changed after the run, to see the shown time dropped.
    QTest::addColumn<QString>("edited");
    QTest::newRow("boss-income") << "boss-income" << true << "smartTaxActionHost" << "profit";
    QTest::newRow("intermediary") << "intermediary" << true << "smartTaxPanel" << "gross";
    // The untimed page: the label stays in the action bar, hidden and without text through the
    // whole run.
    QTest::newRow("bonus") << "bonus" << false << "smartTaxActionHost" << "bonus";
}

// Follows one label through its life: page opened, run started, run finished, input edited, other
// page opened.
void ResultDisplayTest::TimedPagesShowTheirRunTime()
{
    QFETCH(QString, id);
    QFETCH(bool, timed);
    QFETCH(QString, holder);
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(id));
    auto elapsed = Child<QLabel>(workspace, "bossIncomeElapsed");
    QVERIFY(elapsed);
    // Equal minimum and maximum fix the width, so the label takes the same room with and without
    // text.
    QCOMPARE(elapsed->minimumWidth(), 150);
    QCOMPARE(elapsed->maximumWidth(), 150);
    QCOMPARE(elapsed->isVisible(), timed);
    QCOMPARE(elapsed->parentWidget()->objectName(), holder);
    FillEmptyInputs(workspace, QStringLiteral("100000"));
    workspace.Calculate();
    // No event has been handled since Calculate returned, so the answer cannot have arrived and
    // the running text is still there to check.
    QVERIFY(workspace.IsCalculating());
    QCOMPARE(elapsed->text(), timed ? U("正在测算…") : QString());
    QTRY_VERIFY_WITH_TIMEOUT(!workspace.IsCalculating(), 20000);
    QVERIFY2(workspace.LastResult().ok, qPrintable(workspace.LastInputError()));
    // The pattern wants exactly two decimals: 0.37 passes, 0.4 does not.
    if (timed)
        QVERIFY2(QRegularExpression(U("^计算耗时：\\d+\\.\\d\\d秒$")).match(elapsed->text()).hasMatch(),
                 qPrintable(elapsed->text()));
    else
        QVERIFY(elapsed->text().isEmpty());
    // An edit drops the time with the result.
    QFETCH(QString, edited);
    // QLineEdit signals only a real change of text, so the new value differs from the 100000
    // filled in above.
    Input(workspace, edited.toLatin1().constData())->setText(QStringLiteral("200000"));
    QVERIFY(elapsed->text().isEmpty());

    // Another page: the label is back at the end of the action bar, hidden.
    QVERIFY(workspace.OpenScenario(QStringLiteral("salary-bonus")));
    // isHidden() asks about the label itself, whereas isVisible() would also be false because of a
    // hidden parent.
    QVERIFY(elapsed->isHidden());
    QVERIFY(elapsed->text().isEmpty());
    QWidget *actions = Child<QWidget>(workspace, "smartTaxActionHost");
    QCOMPARE(elapsed->parentWidget(), actions);
    // Last place means index count minus one: with 8 items in the bar, the label has index 7.
    QCOMPARE(actions->layout()->indexOf(elapsed), actions->layout()->count() - 1);
}

void ResultDisplayTest::RunTimeIsTheRunsOwn_data()
{
    // These are the two pages marked as timed in the rows of the test above.
    QTest::addColumn<QString>("id");
    QTest::newRow("boss-income") << "boss-income";
    QTest::newRow("intermediary") << "intermediary";
}

// The time shown lies between what the page surely took (the answer waits
// while the window is held busy) and what the test saw from press to result.
void ResultDisplayTest::RunTimeIsTheRunsOwn()
{
    QFETCH(QString, id);
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(id));
    FillEmptyInputs(workspace, QStringLiteral("100000"));
    // This clock starts before Calculate and is read after the result is in, so it encloses the
    // page's own measurement and gives an upper limit for it.
    QElapsedTimer outside;
    outside.start();
    workspace.Calculate();
    QVERIFY(workspace.IsCalculating());
    // Sleeping blocks the window's thread. The worker may finish meanwhile, but its answer is not
    // handled before the 400 ms are over, which gives the lower limit of 0.40 checked below.
    QThread::msleep(400);   // the answer is queued behind the busy window
    QTRY_VERIFY_WITH_TIMEOUT(!workspace.IsCalculating(), 20000);
    const qint64 seen = outside.elapsed();
    QVERIFY2(workspace.LastResult().ok, qPrintable(workspace.LastInputError()));
    const QRegularExpressionMatch shown =
        QRegularExpression(U("^计算耗时：(\\d+\\.\\d\\d)秒$")).match(Child<QLabel>(workspace, "bossIncomeElapsed")->text());
    QVERIFY2(shown.hasMatch(), qPrintable(Child<QLabel>(workspace, "bossIncomeElapsed")->text()));
    const double seconds = shown.captured(1).toDouble();
    QVERIFY2(seconds >= 0.40, qPrintable(shown.captured(1)));
    // The extra 0.005 allows for rounding to two decimals: with 437 ms seen, the page may show
    // 0.44, and the limit is 0.442.
    QVERIFY2(seconds <= seen / 1000.0 + 0.005, qPrintable(QStringLiteral("%1 s shown, %2 ms seen").arg(seconds).arg(seen)));
}

void ResultDisplayTest::IntermediaryReportNeedsItsPictures_data()
{
    // False leaves the folder empty, so the calculation is pointed at a place without pictures.
    QTest::addColumn<bool>("pictures");
    QTest::newRow("pictures beside the calculation") << true;
    QTest::newRow("no pictures") << false;
}

// The detailed report is offered only when the calculation could write it;
// otherwise the button says why.
void ResultDisplayTest::IntermediaryReportNeedsItsPictures()
{
    QFETCH(bool, pictures);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    if (pictures)
        QVERIFY(smarttax::testing::WriteIntermediaryPictures(folder.path()));
    ScopedEnvironment environment;
    // Set in both rows, before the workspace is built, so that the outcome depends on this folder
    // alone.
    environment.Set("QRX_INTERMEDIARY_ASSET_PATH", QFile::encodeName(folder.path()));
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("intermediary")));
    FillEmptyInputs(workspace, QStringLiteral("100000"));
    QVERIFY2(Calculate(workspace), qPrintable(workspace.LastInputError()));
    auto report = Child<QPushButton>(workspace, "smartTaxOpenReport");
    // The button is shown in both rows; missing pictures disable it instead of hiding it.
    QVERIFY(!report->isHidden());
    QCOMPARE(report->isEnabled(), pictures);
    // The calculation succeeds without pictures as well, and just its report stays empty.
    QCOMPARE(workspace.LastResult().reportHtml.isEmpty(), !pictures);
    if (pictures)
        QVERIFY(report->toolTip().isEmpty());
    else
        QVERIFY2(report->toolTip().startsWith(U("详细报告插图缺失：")), qPrintable(report->toolTip()));
    // Copying the result does not depend on the report, so it stays possible in both rows.
    QVERIFY(Child<QPushButton>(workspace, "smartTaxCopy")->isEnabled());
}

// The region file is replaced after the calculation read it and before its
// answer is shown: the answer is refused at the social-insurance field.
void ResultDisplayTest::AnnualPlanningSeesARegionChangedWhileItRan()
{
    RegionFileCopy regionFile;
    QVERIFY(regionFile.Install());

    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("annual-planning")));
    {
        // The block limits the answerer to this one call, so no dialog that opened later would be
        // answered unnoticed.
        DialogAnswerer confirm;
        workspace.SetLinkedBothSlot(true);
    }
    Input(workspace, "gross")->setText(QStringLiteral("300000"));
    // The same file, once more, shows its plan.
    QVERIFY2(Calculate(workspace), qPrintable(workspace.LastInputError()));
    // Shows that the copied file works unchanged, so the refusal further down can come from
    // nothing but the new version.
    QVERIFY(!workspace.ResultHtml().isEmpty());

    Input(workspace, "gross")->setText(QStringLiteral("310000"));
    workspace.Calculate();
    QVERIFY(workspace.IsCalculating());
    // wait() blocks without running the event loop: the worker has finished reading and
    // calculating, but its answer is still queued. Waiting with the loop running would show the
    // plan before the file is changed.
    for (QThread *thread : workspace.findChildren<QThread *>())
        QVERIFY(thread->wait(20000));
    QVERIFY(regionFile.WriteOneVersionOn());
    QTRY_VERIFY_WITH_TIMEOUT(!workspace.IsCalculating(), 20000);
    QCOMPARE(workspace.LastInputError(), U("地区参数已更新，请重新打开社保配置窗口并确认。"));
    // The plan of the first run must not stay on the page beside the refusal.
    QVERIFY(workspace.ResultHtml().isEmpty());
    // The inputError property marks the field where the page shows the error.
    QVERIFY(Child<QWidget>(workspace, "smartTaxInput_social")->property("inputError").toBool());
}

// A preview asked for while the plan was calculated runs once the answer is
// in, also when the answer is refused for a region changed meanwhile: the
// contributions follow the region file as it is again.
void ResultDisplayTest::AnnualPreviewAskedDuringARefusedRunGoesAhead()
{
    RegionFileCopy regionFile;
    // The workspace below has to find the copy, so the variable is set before the workspace is
    // built.
    QVERIFY(regionFile.Install());

    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("annual-planning")));
    {
        DialogAnswerer confirm;
        workspace.SetLinkedBothSlot(true);
    }
    auto social = Child<QLineEdit>(workspace, "smartTaxInput_social");
    Input(workspace, "gross")->setText(QStringLiteral("300000"));
    workspace.Calculate();
    QVERIFY(workspace.IsCalculating());
    workspace.StartAnnualPreview();   // waits for the calculation
    for (QThread *thread : workspace.findChildren<QThread *>())
        QVERIFY(thread->wait(20000));
    // The version changes while the finished answer is still queued, so the page meets the new
    // file when it takes the answer in.
    QVERIFY(regionFile.WriteOneVersionOn());
    // Only the answer is delivered: no timer has run yet.
    QCoreApplication::sendPostedEvents(&workspace, QEvent::MetaCall);
    // MetaCall events carry queued calls, and they alone were delivered. An ordinary wait would
    // also run timers and could start the preview while the changed file is still in place.
    QVERIFY(!workspace.IsCalculating());
    QCOMPARE(workspace.LastInputError(), U("地区参数已更新，请重新打开社保配置窗口并确认。"));
    QVERIFY(workspace.ResultHtml().isEmpty());
    // The refusal empties the contributions, so the text awaited below can come from the preview
    // alone.
    QVERIFY(social->text().isEmpty());
    // The region file as it was: the waiting preview fills the contributions.
    QVERIFY(regionFile.WriteShipped());
    // This wait runs the event loop again, and with it the preview that was held back.
    QTRY_VERIFY_WITH_TIMEOUT(!social->text().isEmpty(), 20000);
    QCOMPARE(Child<QLabel>(workspace, "smartTaxStatus")->text(),
             U("已按规划月工资更新个人缴费，点击“测算”查看完整方案。"));
    // The preview fills in the contributions but does not produce a plan.
    QVERIFY(workspace.ResultHtml().isEmpty());
}

// A multi-source calculation that fails while the region file changed under
// it names the region, not the engine's failure.
void ResultDisplayTest::MultiSourceRegionChangeIsNamedBeforeAFailure()
{
    RegionFileCopy regionFile;
    QVERIFY(regionFile.Install());
    QList<smarttax::SocialContributionChoice> regions;
    QVERIFY(smarttax::LoadSocialRegions(regions, nullptr));
    smarttax::SocialContributionChoice current;
    // Picks a region that is in effect today and whose employee share at a wage of 0 is above
    // 10000 cents, or 100 yuan. Twelve such shares exceed 1200, so the 1000 entered below cannot
    // cover them.
    for (const smarttax::SocialContributionChoice &region : qAsConst(regions)) {
        if (smarttax::VerifySocialRegionCurrent(region)
            && smarttax::ComputeSocialContribution(region, 0).employeeSocialCents > 10000) {
            current = region;
            break;
        }
    }
    // The choice depends on the current date; when every shipped region has run out, this message
    // says so before the later checks fail for unclear reasons.
    QVERIFY2(!current.regionId.isEmpty(), "no shipped region is in effect today");

    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("multi-source-income")));
    // The panel has no meta-object of its own: found by its name.
    auto panel = static_cast<smarttax::MultiSourceIncomePanel *>(
        workspace.findChild<QWidget *>(QStringLiteral("smartTaxMultiSourceFields")));
    QVERIFY(panel);
    // Replaces the dialog with a fixed answer. The lambda holds current by reference, which works
    // because current is declared before the workspace and so outlives the panel.
    panel->SocialContributionEditor = [&current](smarttax::SocialContributionChoice &choice) {
        choice = current;
        return true;
    };
    QVERIFY(panel->EditSocialContribution());
    Input(workspace, "gross")->setText(QStringLiteral("1000"));   // less than a year's contributions
    Child<QAbstractButton>(workspace, "multiSourceSalaryFloor_0")->click();
    // The first run, with the region file unchanged, fixes the engine's own message for these
    // inputs.
    QVERIFY2(!Calculate(workspace), "the engine refuses the income");
    QCOMPARE(workspace.LastInputError(), U("总收入不足以负担社保和公积金"));

    // The inputs are the same as before, so the different message can come only from the region
    // file changed during the run.
    workspace.Calculate();
    QVERIFY(workspace.IsCalculating());
    // As in the annual-planning tests, the worker ends while its answer stays queued, which leaves
    // room to swap the file.
    for (QThread *thread : workspace.findChildren<QThread *>())
        QVERIFY(thread->wait(20000));
    QVERIFY(regionFile.WriteOneVersionOn());
    QTRY_VERIFY_WITH_TIMEOUT(!workspace.IsCalculating(), 20000);
    QCOMPARE(workspace.LastInputError(), U("地区参数已更新，请重新打开社保配置窗口并确认。"));
    QVERIFY(workspace.ResultHtml().isEmpty());
}

void ResultDisplayTest::ResultKeepsItsMinimumHeight_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("minimum");
    // The two pages have different floors, so a height left over from another page would be
    // noticed.
    QTest::newRow("invoice-uplift") << "invoice-uplift" << 160;
    QTest::newRow("bonus") << "bonus" << 120;
}

// A result, and a shorter window after it, leave the view its own floor.
void ResultDisplayTest::ResultKeepsItsMinimumHeight()
{
    QFETCH(QString, id);
    QFETCH(int, minimum);
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(id));
    auto view = Child<QTextBrowser>(workspace, "smartTaxResult");
    // The floor is checked three times: on the fresh page, after the result and after the window
    // has shrunk.
    QCOMPARE(view->minimumHeight(), minimum);
    FillEmptyInputs(workspace, QStringLiteral("100000"));
    QVERIFY2(Calculate(workspace), qPrintable(workspace.LastInputError()));
    QCOMPARE(view->minimumHeight(), minimum);
    // The layout may settle a little after the result is in, so the height is polled and not read
    // once.
    QTRY_VERIFY(view->height() >= minimum);
    workspace.resize(1248, 600);
    // Lets the resize and layout events run, so that the checks below see the final geometry.
    QTest::qWait(50);
    QCOMPARE(view->minimumHeight(), minimum);
    QVERIFY(view->height() >= minimum);
}

void ResultDisplayTest::EquityResultOpensItsReport()
{
    // Earlier tests may have left entries in the shared record, and the count of 1 below would
    // then be wrong.
    m_desktop.Clear();
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    FillEquityBoard(workspace);
    QVERIFY2(Calculate(workspace), qPrintable(workspace.LastInputError()));
    auto view = Child<QTextBrowser>(workspace, "smartTaxResult");
    // The view shows one sentence, while ResultHtml still returns the full report.
    QCOMPARE(view->toPlainText(), U("分析报告已生成。"));
    // The report is the equity design report, opened at once.
    const QString report = workspace.LastResult().reportHtml;
    // Checked first because ReadAll also gives an empty text for a missing file, and two empty
    // texts would compare equal.
    QVERIFY(!report.isEmpty());
    QCOMPARE(workspace.ResultHtml(), report);
    // No button has been clicked yet: the calculation itself opened the report, and did so once.
    QCOMPARE(m_desktop.Opened().size(), 1);
    QCOMPARE(ReadAll(m_desktop.Opened().first().toLocalFile()), report.toUtf8());
    // The link that would open it again goes with the result; the page's own
    // save button, whose pane the page hides, stands in its place on the view.
    auto link = Child<QPushButton>(workspace, "smartTaxOpenReport");
    QVERIFY(link->isHidden());
    auto save = Child<QPushButton>(workspace, "smartTaxExport");
    QVERIFY(save->isVisible());
    QVERIFY(save->isEnabled());
    QCOMPARE(save->text(), U("保存 HTML 报告"));
    // As a child of the viewport, the button has its geometry in viewport coordinates, so it can
    // be compared with the viewport's width and height below.
    QCOMPARE(save->parentWidget(), view->viewport());
    QCOMPARE(save->size(), QSize(176, 20));
    QVERIFY(save->geometry().right() > view->viewport()->width() / 2);   // at the view's top right
    QVERIFY(save->geometry().top() < view->viewport()->height() / 2);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString kept = folder.filePath(QStringLiteral("equity.html"));
    // Stands in for the file dialog and returns a fixed path, so that the click runs through to
    // the written file.
    workspace.SetSavePathChooser([&](const QString &, const QString &, const QString &, const QString &) { return kept; });
    save->click();
    QCOMPARE(ReadAll(kept), report.toUtf8());
    // A cleared result takes the button with it; leaving the page gives it back to its row.
    workspace.ClearResult();
    QVERIFY(save->isHidden());
    QVERIFY2(Calculate(workspace), qPrintable(workspace.LastInputError()));
    QVERIFY(save->isVisible());
    QVERIFY(workspace.OpenScenario(QStringLiteral("dividend")));
    // The copy button never left the row, so its parent tells which widget the save button has to
    // return to.
    QCOMPARE(save->parentWidget(), Child<QPushButton>(workspace, "smartTaxCopy")->parentWidget());
    // The layout that held the button on the view has to go too, and with it the special text and
    // style checked next.
    QVERIFY(!view->viewport()->layout());
    QCOMPARE(save->text(), U("保存测算单"));
    QVERIFY(save->styleSheet().isEmpty());
    // Without a default application the page asks for the saved report; the
    // board comes back with its shareholder.
    QVERIFY(workspace.OpenScenario(QStringLiteral("equity-structure")));
    m_desktop.Clear();
    m_desktop.Fail(true);
    // Nothing is filled in again; the run succeeds because the board kept its shareholder while
    // another page was open.
    QVERIFY2(Calculate(workspace), qPrintable(workspace.LastInputError()));
    // A failed opening is recorded as well, so the count is 1 and the path can be read from the
    // record.
    QCOMPARE(m_desktop.Opened().size(), 1);
    auto status = Child<QLabel>(workspace, "smartTaxStatus");
    QVERIFY(status->isVisible());
    const QString path = QDir::toNativeSeparators(m_desktop.Opened().last().toLocalFile());
    QCOMPARE(status->text(), U("无法打开默认浏览器，请保存 HTML 报告后双击查看。"));
    // The written report stays on disk although no application opened it.
    QVERIFY(QFile::exists(path));
    // Left on, the switch would make every later opening in the run fail.
    m_desktop.Fail(false);
    m_desktop.Clear();
}

void ResultDisplayTest::ClosureResultOpensItsReport()
{
    m_desktop.Clear();
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("company-closure")));
    // Hidden before the run, so the message seen afterwards belongs to the opened report.
    QVERIFY(Child<QLabel>(workspace, "smartTaxStatus")->isHidden());
    FillEmptyInputs(workspace, QStringLiteral("100000"));
    QVERIFY2(Calculate(workspace), qPrintable(workspace.LastInputError()));
    const QString report = workspace.LastResult().reportHtml;
    QVERIFY(!report.isEmpty());
    QCOMPARE(workspace.ResultHtml(), report);
    // The report opens with the calculation, without a click.
    QCOMPARE(m_desktop.Opened().size(), 1);
    QCOMPARE(ReadAll(m_desktop.Opened().first().toLocalFile()), report.toUtf8());
    auto status = Child<QLabel>(workspace, "smartTaxStatus");
    QVERIFY(status->isVisible());
    QCOMPARE(status->text(), U("已在浏览器打开注销算税报告；需要留存时请在浏览器中另存为，关闭程序后临时文件将移除。"));
}

void ResultDisplayTest::PropertySaleReportWithoutABrowser()
{
    m_desktop.Clear();
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("property-sale")));
    // Two prices are entered, and the other fields keep their defaults.
    Input(workspace, "salePrice")->setText(QStringLiteral("3000000"));
    Input(workspace, "originalPrice")->setText(QStringLiteral("1000000"));
    QVERIFY2(Calculate(workspace), qPrintable(workspace.LastInputError()));
    auto status = Child<QLabel>(workspace, "smartTaxStatus");
    // Unlike the equity and closure pages, this one opens nothing by itself: the status stays
    // hidden until the report button is clicked.
    QVERIFY(status->isHidden());
    auto report = Child<QPushButton>(workspace, "smartTaxOpenReport");
    QVERIFY(report->isVisible() && report->isEnabled());
    m_desktop.Fail(true);
    report->click();
    QCOMPARE(m_desktop.Opened().size(), 1);
    const QString path = QDir::toNativeSeparators(m_desktop.Opened().first().toLocalFile());
    QVERIFY(QFile::exists(path));
    QVERIFY(status->isVisible());
    QCOMPARE(status->text(), U("无法打开默认浏览器，请保存 HTML 报告后双击查看。"));
    // Opened: the usual words.
    m_desktop.Fail(false);
    report->click();
    // The record is not cleared between the clicks, so it holds the failed attempt and the
    // successful one.
    QCOMPARE(m_desktop.Opened().size(), 2);
    QCOMPARE(status->text(), U("已在浏览器打开本次完整报告；需要留存时请保存 HTML 报告。"));
    m_desktop.Clear();
}

void ResultDisplayTest::FooterFollowsTheScenario()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    auto footer = workspace.findChild<OriginalHelp::Footer *>(QStringLiteral("originalHelpFooter"));
    QVERIFY(footer);
    // The footer belongs to the workspace and not to a page, so one footer is reused and refilled
    // as scenarios change.
    QCOMPARE(footer->parentWidget(), &workspace);
    // Under the pages, in the workspace's own layout.
    QCOMPARE(workspace.layout()->indexOf(footer), workspace.layout()->count() - 1);
    QVERIFY(footer->isHidden());   // the home page has none

    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    QVERIFY(footer->isVisible());
    QStringList titles;
    // Each link is a pair, and its second part is the title shown.
    for (const auto &link : footer->Links())
        titles << link.second;
    // Compares the whole list, so bonusc without footerLink and bonusd without a file must both be
    // missing, and the catalogue order must be kept.
    QCOMPARE(titles, QStringList({U("年终奖怎么算"), U("年终奖两种计税")}));
    QVERIFY(footer->toPlainText().contains(U("年终奖两种计税")));

    // A link opens its animation; the animation goes with the page.
    emit footer->anchorClicked(QUrl(QStringLiteral("bonusa")));
    // The link address is the bare id, and the dialog's object name is built from it. The QPointer
    // lets the test see when the dialog is deleted.
    QPointer<QDialog> animation = workspace.findChild<QDialog *>(QStringLiteral("originalHelp_bonusa"));
    QVERIFY(animation);
    QVERIFY(workspace.OpenScenario(QStringLiteral("salary-bonus")));
    // The deletion may wait for the event loop, so it is polled for.
    QTRY_VERIFY(!animation);
    QVERIFY(footer->isHidden());
    QVERIFY(workspace.OpenScenario(QStringLiteral("salary-raise")));
    QVERIFY(footer->isVisible());
    // Of the catalogue entries, bonusb alone lists salary-raise.
    QCOMPARE(footer->Links().size(), 1);
    workspace.ShowCategories();
    QVERIFY(footer->isHidden());
}

void ResultDisplayTest::VatPageDefersItsRepaintWhenShownAgain()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("vat-sales")));
    QWidget *viewport = Child<QScrollArea>(workspace, "smartTaxFormScroll")->viewport();
    // Opening the page the first time may hold back painting too; the test waits until that is
    // over, so the next check sees the second opening alone.
    QTRY_VERIFY(viewport->updatesEnabled());
    workspace.ShowCategories();
    // Shown again without a rebuild: the buttons are arranged before the form paints.
    QVERIFY(workspace.OpenScenario(QStringLiteral("vat-sales")));
    // Read before any event is handled, since the event loop is what switches painting back on.
    QVERIFY(!viewport->updatesEnabled());
    QTRY_VERIFY(viewport->updatesEnabled());
}

void ResultDisplayTest::AnnualPlanningResultText_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("expected");   // before the dark colours
    QTest::addColumn<bool>("recomposed");
    // The opening tag that the boxed rows expect around the paragraphs, and below it the text that
    // closes the box and begins the remaining part.
    const QString box = QStringLiteral("<div style='background-color:#103D6B;color:#F7FBFF;border:1px solid #1768B3;"
                                       "padding:4px 8px;font-size:13px'>");
    const QString rest = QStringLiteral("</div><p style='margin:2px 0;color:#D6EAFF;font-size:13px'>");
    // The heading goes even when there is nothing to recompose, and the rest stays as it was,
    // without dark colours.
    QTest::newRow("no table, heading dropped") << U("<h3>方案</h3><div><p>a</p></div>") << U("<div><p>a</p></div>")
                                               << false;
    // Text before the div stays in front, its paragraphs move into the box, and the text behind
    // them follows with its whitespace collapsed to single spaces. In the table, width 100%
    // becomes 1000, cellpadding 6 becomes 2, the header cell gets a background and 企业属性 becomes
    // 企业类型.
    QTest::newRow("boxed paragraphs")
        << U("<h3>方案</h3>前<div class='x'><p>一</p><p>二</p>\n剩余  文字</div><table width='100%' cellpadding='6'>"
             "<tr><th>企业属性</th></tr></table>")
        << U("前") + box + U("<p style='margin:1px 0'>一</p><p style='margin:1px 0'>二</p>") + rest
               + U("剩余 文字</p><table width='1000' cellpadding='2'><tr><th bgcolor='#315979'>企业类型</th></tr>"
                   "</table>")
        << true;
    // Of six paragraphs, five go into the box with the tight margin; the sixth moves to the
    // remaining text as it is.
    QTest::newRow("at most five paragraphs")
        << U("<div><p>1</p><p>2</p><p>3</p><p>4</p><p>5</p><p>6</p></div><table>")
        << box + U("<p style='margin:1px 0'>1</p><p style='margin:1px 0'>2</p><p style='margin:1px 0'>3</p>"
                   "<p style='margin:1px 0'>4</p><p style='margin:1px 0'>5</p>")
               + rest + U("<p>6</p></p><table>")
        << true;
    // Without a div there is nothing to box, so the text comes back unchanged and undarkened.
    QTest::newRow("no div before the table") << U("<p>x</p><table></table>") << U("<p>x</p><table></table>") << false;
}

void ResultDisplayTest::AnnualPlanningResultText()
{
    QFETCH(QString, html);
    QFETCH(QString, expected);
    QFETCH(bool, recomposed);
    // Recomposed text ends up in dark colours, so the expected text takes the same step here; this
    // lets the rows be written in the original colours.
    QCOMPARE(smarttax::workspace::AnnualPlanningResultHtml(html),
             recomposed ? smarttax::workspace::DarkenResultHtml(expected) : expected);
}

void ResultDisplayTest::AnnualPlanningShowsItsPlan()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("annual-planning")));
    auto links = Child<QWidget>(workspace, "smartTaxAnnualLinks");
    QVERIFY(links && links->isVisible());
    QStringList texts;
    QStringList resources;
    for (QPushButton *link : links->findChildren<QPushButton *>(QStringLiteral("smartTaxAnnualLink"))) {
        texts << link->text();
        resources << link->property("resourceId").toString();
    }
    QCOMPARE(texts, U("签订劳动合同|入职流程指引|工资只能通过对公发放吗?|工资个税如何计算|年终奖个税如何计算|如何合规发放工资")
                        .split(QLatin1Char('|')));
    // In the same order as the texts above. The first is a plain resource id, and the other five
    // carry the prefix "original:".
    QCOMPARE(resources, QStringList({"contract-category", "original:rzlc", "original:gzff", "original:gzss",
                                     "original:nzjss", "original:gzhg"}));
    auto spacer = Child<QWidget>(workspace, "headerSpacer");
    // The header room goes from 79 to 0 with the result and back to 79 with the next edit.
    QCOMPARE(spacer->maximumHeight(), 79);
    auto monthly = Child<QPushButton>(workspace, "smartTaxAnnualMonthly");
    // The monthly button appears with a plan and disappears with it.
    QVERIFY(monthly->isHidden());
    {
        DialogAnswerer confirm;
        workspace.SetLinkedBothSlot(true);
    }
    Input(workspace, "gross")->setText(QStringLiteral("300000"));
    QVERIFY2(Calculate(workspace), qPrintable(workspace.LastInputError()));
    QVERIFY(monthly->isVisible());
    QCOMPARE(spacer->maximumHeight(), 0);   // folded at once under reduced motion
    auto view = Child<QTextBrowser>(workspace, "smartTaxResult");
    QCOMPARE(view->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    QVERIFY(!view->toPlainText().trimmed().isEmpty());
    // An input change brings the room back and hides the monthly button.
    Input(workspace, "gross")->setText(QStringLiteral("310000"));
    QCOMPARE(spacer->maximumHeight(), 79);
    QVERIFY(monthly->isHidden());
    // The monthly button opens the monthly page.
    monthly->click();
    // click() also works on a hidden button as long as it is enabled, so the page opens although
    // the edit above has hidden the button.
    QCOMPARE(workspace.CurrentScenarioId(), QStringLiteral("monthly-payroll"));
    // isHidden() covers links hidden themselves, the second part links that are out of sight
    // because a parent is hidden.
    QVERIFY(links->isHidden() || !links->isVisible());
}

void ResultDisplayTest::BossIncomeShowsItsExplanation()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("boss-income")));
    // Nothing is filled in: this page calculates with its defaults.
    QVERIFY2(Calculate(workspace), qPrintable(workspace.LastInputError()));
    auto view = Child<QTextBrowser>(workspace, "smartTaxResult");
    QCOMPARE(view->wordWrapMode(), QTextOption::WrapAnywhere);
    QCOMPARE(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // The explanation itself, not the three-line card.
    QTextDocument expected;
    // Both texts pass through a QTextDocument and are compared as plain text, so the words count
    // and not the markup.
    expected.setHtml(smarttax::workspace::BossIncomeResultHtml(workspace.LastResult().html));
    QCOMPARE(view->toPlainText(), expected.toPlainText());
    QVERIFY(!view->toPlainText().contains(U("计算过程与说明")));
}

void ResultDisplayTest::ReportButtonOnlyWhereThePageHasOne_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("shown");
    QTest::newRow("annual-planning") << "annual-planning" << false;
    QTest::newRow("invoice-uplift") << "invoice-uplift" << false;
    QTest::newRow("company-closure") << "company-closure" << false;
    QTest::newRow("internet-labor") << "internet-labor" << false;
    QTest::newRow("bonus") << "bonus" << true;
    // Every row passes through annual-planning first; this one shows that a page opened later gets
    // the button back.
    QTest::newRow("loan-personal after annual") << "loan-personal" << true;
}

void ResultDisplayTest::ReportButtonOnlyWhereThePageHasOne()
{
    QFETCH(QString, id);
    QFETCH(bool, shown);
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    // Annual planning hides the button and bonus shows it again, so a state left over from the
    // page before would show in one of the rows.
    QVERIFY(workspace.OpenScenario(QStringLiteral("annual-planning")));
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    QVERIFY(workspace.OpenScenario(id));
    QCoreApplication::processEvents();
    auto report = Child<QPushButton>(workspace, "smartTaxOpenReport");
    // No calculation has run, so the test asks whether the button is hidden and not whether it is
    // enabled.
    QCOMPARE(!report->isHidden(), shown);
}

void ResultDisplayTest::VatClearKeepsTheInputsSaid()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("vat-sales")));
    FillEmptyInputs(workspace, QStringLiteral("100000"));
    QVERIFY2(Calculate(workspace), qPrintable(workspace.LastInputError()));
    auto view = Child<ResultBrowser>(workspace, "smartTaxResult");
    auto clear = Child<QPushButton>(workspace, "smartTaxClearResult");
    // With a result on the page there is something to clear; after the click the button is
    // disabled again.
    QVERIFY(clear->isEnabled());
    clear->click();
    QVERIFY(workspace.ResultHtml().isEmpty());
    QVERIFY(view->toPlainText().isEmpty());
    // The view itself is empty, so the message is given through the accessible description, where
    // a screen reader can find it.
    QCOMPARE(view->accessibleDescription(), U("结果已清空。输入参数仍保留。"));
    QVERIFY(!clear->isEnabled());
    QVERIFY(Child<QLabel>(workspace, "smartTaxStatus")->text().isEmpty());
}

// Supplies a main() with a QApplication, which widgets need. The moc include after it brings in
// the meta-object code of the test class, as the class is defined in this source file and not in a
// header.
QTEST_MAIN(ResultDisplayTest)
#include "result_display_test.moc"
