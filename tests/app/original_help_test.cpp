/*
 * Builds a small asset folder beside the test executable and checks how help entries are read from
 * its catalogue, resolved to files, offered as links and buttons, and shown as pictures or movies.
 * initTestCase writes the catalogue and images and installs the help context on m_owner before the
 * other tests run; cleanupTestCase deletes the folder. The tests share that folder, m_owner and
 * the process-wide PublishedContentRegistry, so a test that changes the registry has to put it
 * back for those that follow.
 */
#include "library/content/published_content_registry.h"
#include "tests/support/outside_program.h"
#include "widgets/footer_reading.h"
#include "widgets/once_gif_movie.h"
#include "widgets/original_help_catalog.h"
#include "widgets/original_help_footer.h"
#include "widgets/original_help_page.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

namespace {

// Needs the application object that QTEST_MAIN creates, so it must not be called while statics are
// initialised.
QString AssetFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/assets/original-help");
}

QString Python()
{
    // Debian's interpreter carries python3-pil; a python3 earlier on PATH may not.
    if (QFile::exists(QStringLiteral("/usr/bin/python3")))
        return QStringLiteral("/usr/bin/python3");
    // Empty when there is no python3 at all.
    return QStandardPaths::findExecutable(QStringLiteral("python3"));
}

// A GIF of the given number of frames, written with Pillow.
bool MakeGif(const QString &path, int frames)
{
    QProcess python;
    // Each frame gets its own red value (0, 20, ... 220 for 12 frames) because Pillow merges
    // identical neighbouring frames, which would upset the frame counts. loop=0 makes the file
    // repeat for ever, so a movie that stops does so because of the player, not the file.
    python.start(Python(), {QStringLiteral("-c"), QStringLiteral(
        "import sys\nfrom PIL import Image\n"
        "n=int(sys.argv[2])\n"
        "frames=[Image.new('RGB',(40,20),(i*20%256,80,160)) for i in range(n)]\n"
        "frames[0].save(sys.argv[1],save_all=True,append_images=frames[1:],duration=20,loop=0)\n"),
        path, QString::number(frames)});
    // A missing Pillow shows up as a non-zero exit code from the failed import.
    return WaitForOutsideProgram(python) && python.exitCode() == 0 && QFile::exists(path);
}

// Each oddity here feeds a test: abc appears twice with different titles and pages, the second
// spot of still has two numbers in place of four, gone has no file, and quiet is omitted although
// its GIF is written. Changing a page list changes the links FooterLinks expects.
const char kCatalog[] = R"([
  {"id": "abc", "title": "第一", "footerLink": true, "pages": ["equity-income", "salary"]},
  {"id": "abc", "title": "第一（新）", "footerLink": true, "pages": ["equity-income"]},
  {"id": "still", "title": "静态", "resource": ":/original-help/still.png",
   "replay": true, "footerLink": true, "pages": ["salary"],
   "spots": [{"rect": [0.1, 0.1, 0.2, 0.2], "label": "?", "tip": "问号"},
             {"rect": [0.1, 0.1], "tip": "坏的"},
             {"rect": [0.5, 0.5, 0.2, 0.2], "tip": "说明"}],
   "marks": [[0, 0, 0.5, 0.5], [0.5, 0.5, 0.5, 0.5], [0.1, 0.1, 0.1, 0.1]]},
  {"id": "hidden", "title": "隐藏", "footerLink": false, "pages": ["salary"]},
  {"id": "gone", "title": "缺文件", "footerLink": true, "pages": ["salary"]},
  {"id": "quiet", "title": "省略", "omitted": true, "footerLink": true, "pages": ["salary"]},
  {"id": "report", "title": "排除"}
])";

} // namespace

class OriginalHelpTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void AssetPaths_data();
    void AssetPaths();
    void Catalogue();
    void Resolution();
    void FooterLinks();
    void BoundButtons();
    void PageNeedsAContext();
    void StillPictureShowsSpotsAtOnce();
    void MissingFileShowsNotice();
    void MovieHoldsItsLastFrame();

private:
    // Carries the help context. Tests parent their own widgets to it, so they come under that
    // context and can be deleted without touching it.
    QWidget m_owner;
};

// When a check fails here, Qt Test runs none of the test functions.
void OriginalHelpTest::initTestCase()
{
    QVERIFY(QDir().mkpath(AssetFolder()));
    QFile catalog(AssetFolder() + QStringLiteral("/catalog.json"));
    QVERIFY(catalog.open(QIODevice::WriteOnly));
    catalog.write(kCatalog);
    // Closing flushes the buffered bytes, so the catalogue is complete on disk before anything
    // reads it.
    catalog.close();
    QVERIFY2(MakeGif(AssetFolder() + QStringLiteral("/abc.gif"), 12), "Pillow could not write the GIF");
    QImage still(80, 40, QImage::Format_RGB32);
    still.fill(Qt::darkCyan);
    QVERIFY(still.save(AssetFolder() + QStringLiteral("/still.png")));
    // No gone.gif is written, so gone and quiet stand for two separate reasons to refuse help: no
    // file, and a file that is there but omitted.
    QVERIFY(MakeGif(AssetFolder() + QStringLiteral("/quiet.gif"), 2));
    InstallOriginalHelpContext(&m_owner, OriginalHelpDocumentOpener());
}

void OriginalHelpTest::cleanupTestCase()
{
    // Removes everything under assets, including the one.gif that MovieHoldsItsLastFrame adds, so
    // nothing else may keep files there.
    QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/assets")).removeRecursively();
}

void OriginalHelpTest::AssetPaths_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    // The leading ":/" gives way to the assets folder. An empty expected path means the name is
    // refused.
    const QString base = QCoreApplication::applicationDirPath() + QStringLiteral("/assets/");
    QTest::newRow("replay icon") << ":/original-help/replay.png" << base + "original-help/replay.png";
    QTest::newRow("no resource prefix") << "original-help/replay.png" << QString();
    QTest::newRow("parent folder") << ":/original-help/../x.png" << QString();
    QTest::newRow("backslash") << ":/original-help\\x.png" << QString();
}

void OriginalHelpTest::AssetPaths()
{
    QFETCH(QString, name);
    QFETCH(QString, path);
    // Only the mapping of the name is checked; initTestCase writes no replay.png.
    QCOMPARE(HelpAssetPath(name), path);
}

void OriginalHelpTest::Catalogue()
{
    const auto &catalog = OriginalHelpCatalog();
    QVERIFY(!catalog.contains(QStringLiteral("report")));
    // Of two entries with the same id the later one wins.
    QCOMPARE(catalog.value(QStringLiteral("abc")).value("title").toString(), QStringLiteral("第一（新）"));
    // Hidden, omitted and fileless entries stay in the catalogue; they are turned away later, when
    // help is resolved or linked.
    QCOMPARE(catalog.keys(), (QStringList{"abc", "gone", "hidden", "quiet", "still"}));
}

void OriginalHelpTest::Resolution()
{
    // Without a "resource" the file name comes from the id: abc gives abc.gif.
    QCOMPARE(OriginalHelpResource(QJsonObject{{"id", "abc"}}), AssetFolder() + QStringLiteral("/abc.gif"));
    QVERIFY(HasOriginalHelp(QStringLiteral("abc")));
    QVERIFY(!HasOriginalHelp(QStringLiteral("quiet")));   // omitted although its GIF exists
    QVERIFY(!HasOriginalHelp(QStringLiteral("gone")));
    QVERIFY(!HasOriginalHelp(QStringLiteral("report")));
    // A published listing decides for its key, and no longer the local file.
    PublishedContentRegistry::Instance().entries.insert(
        QStringLiteral("animation-source-abc"),
        QJsonObject {{QStringLiteral("sha256"), QStringLiteral("00")}, {QStringLiteral("state"), QStringLiteral("published")}});
    QVERIFY(!HasOriginalHelp(QStringLiteral("abc")));
    // With the listing gone, the next check shows that allowsBuiltIn alone is enough to rule out
    // the local file.
    PublishedContentRegistry::Instance().entries.clear();
    PublishedContentRegistry::Instance().allowsBuiltIn = false;
    QVERIFY(!HasOriginalHelp(QStringLiteral("abc")));
    // BoundButtons later expects abc to be available, so the switch has to go back on.
    PublishedContentRegistry::Instance().allowsBuiltIn = true;
    // The published key of an id turns "_" into "-".
    const QJsonObject underscored{{"id", "a_b"}, {"resource", ":/original-help/abc.gif"}};
    QCOMPARE(OriginalHelpResource(underscored), AssetFolder() + QStringLiteral("/abc.gif"));
    PublishedContentRegistry::Instance().entries.insert(
        QStringLiteral("animation-source-a-b"),
        QJsonObject {{QStringLiteral("sha256"), QStringLiteral("00")}, {QStringLiteral("state"), QStringLiteral("published")}});
    // The same object resolved to abc.gif a moment ago, so the listing is looked up by the id and
    // not by the file named in "resource".
    QCOMPARE(OriginalHelpResource(underscored), QString());
    PublishedContentRegistry::Instance().entries.clear();
    // A resource that is no asset name resolves to nothing.
    QCOMPARE(OriginalHelpResource(QJsonObject{{"id", "abc"}, {"resource", "abc.gif"}}), QString());
}

void OriginalHelpTest::FooterLinks()
{
    QWidget window;
    auto footer = new OriginalHelp::Footer(&window);
    footer->AddScenarioFooterLinks(QStringLiteral("salary"));
    QStringList ids;
    for (const auto &link : footer->Links())
        ids.append(link.first);
    // gone and quiet name salary as well, but have no help to show.
    QCOMPARE(ids, QStringList{QStringLiteral("still")});   // abc no longer names salary; hidden is no footer link
    footer->AddScenarioFooterLinks(QStringLiteral("dividend"));
    // No entry lists "dividend"; the link found is abc, listed under "equity-income". One link,
    // not two, shows that a call replaces the links of the call before.
    QCOMPARE(footer->Links().size(), 1);
    QCOMPARE(footer->Links().first().second, QStringLiteral("第一（新）"));
    // The window is never shown, so isVisible() would be false in any case; isHidden() tells
    // whether the footer itself was hidden.
    QVERIFY(!footer->isHidden());
    footer->AddScenarioFooterLinks(QStringLiteral("nothing"));
    QVERIFY(footer->isHidden());
    // 13 pixels at scale 1.5 make 19.5, which becomes 20.
    QCOMPARE(OriginalHelp::FooterLinkFont(1.5).pixelSize(), 20);
    QCOMPARE(OriginalHelp::FooterLinkFont(1.0).pixelSize(), 13);
}

void OriginalHelpTest::BoundButtons()
{
    QWidget window;
    auto available = new QPushButton(QStringLiteral("看动图"), &window);
    AddFooterReadingLink(available, QStringLiteral("abc"));
    QVERIFY(available->isEnabled());
    // The tip is the title from the catalogue, not the button's own text.
    QCOMPARE(available->toolTip(), QStringLiteral("第一（新）"));
    QVERIFY(available->property("footerReadingLink").toBool());
    auto missing = new QPushButton(QStringLiteral("看动图"), &window);
    SetOriginalHelpId(missing, QStringLiteral("gone"));
    QVERIFY(!missing->isEnabled());
    // The id is kept on the button even though it is disabled.
    QCOMPARE(missing->property("originalHelpId").toString(), QStringLiteral("gone"));
}

void OriginalHelpTest::PageNeedsAContext()
{
    QWidget orphan;
    ShowOriginalHelpPage(QStringLiteral("abc"), &orphan);
    // abc does have a file, so only the lack of a context keeps the dialog away.
    QVERIFY(!orphan.findChild<QDialog *>());
    ShowOriginalHelpPage(QStringLiteral("quiet"), &m_owner);
    // Here the context is present and the omitted entry is what stops the page.
    QVERIFY(!m_owner.findChild<QDialog *>(QStringLiteral("originalHelp_quiet")));
}

void OriginalHelpTest::StillPictureShowsSpotsAtOnce()
{
    auto child = new QWidget(&m_owner);
    ShowOriginalHelpPage(QStringLiteral("still"), child);
    // Found straight after the call, so showing the page does not wait for it to be closed.
    auto dialog = child->findChild<QDialog *>(QStringLiteral("originalHelp_still"));
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("静态"));
    // The malformed spot is skipped and its index reused.
    QVERIFY(dialog->findChild<QPushButton *>(QStringLiteral("originalSpot_0")));
    auto second = dialog->findChild<QPushButton *>(QStringLiteral("originalSpot_1"));
    QVERIFY(second);
    // This is the third spot of the catalogue, the one with a tip and no label.
    QVERIFY(second->property("remarkIcon").toBool());
    QVERIFY(!dialog->findChild<QPushButton *>(QStringLiteral("originalSpot_2")));
    QVERIFY(!second->isHidden());
    // The catalogue asks for "replay", but a still picture has nothing to play again.
    QVERIFY(!dialog->findChild<QPushButton *>(QStringLiteral("originalHelpReplay")));
    auto canvas = dialog->findChild<OriginalHelp::Canvas *>();
    QCOMPARE(canvas->VisibleMarks(), 0);
    // The marks appear over time: none before the event loop has run, then all three, which
    // QTRY_COMPARE waits for.
    QTRY_COMPARE(canvas->VisibleMarks(), 3);
    dialog->close();
    delete child;
}

void OriginalHelpTest::MissingFileShowsNotice()
{
    auto child = new QWidget(&m_owner);
    ShowOriginalHelpPage(QStringLiteral("gone"), child);
    auto dialog = child->findChild<QDialog *>(QStringLiteral("originalHelp_gone"));
    // Unlike an omitted entry, one whose file is missing still opens its dialog and says so there.
    QVERIFY(dialog);
    bool notice = false;
    for (QLabel *label : dialog->findChildren<QLabel *>())
        notice = notice || label->text() == QStringLiteral("教学动图暂不可用。");
    QVERIFY(notice);
    QVERIFY(!dialog->findChild<QWidget *>(QStringLiteral("originalHelpSeek")));
    delete child;
}

void OriginalHelpTest::MovieHoldsItsLastFrame()
{
    OnceGifMovie movie(AssetFolder() + QStringLiteral("/abc.gif"));
    QCOMPARE(movie.FrameCount(), 12);
    QCOMPARE(movie.LastFrame(), 11);
    QCOMPARE(movie.FrameSize(), QSize(40, 20));
    // Connected before start(), or the first frame change would be missed.
    QSignalSpy frames(&movie, &QMovie::frameChanged);
    movie.start();
    // Paused, not NotRunning: the movie stops on its last frame without ending.
    QTRY_COMPARE(movie.state(), QMovie::Paused);
    QCOMPARE(movie.currentFrameNumber(), 11);
    // One change for each of the frames 0 to 11; a thirteenth would mean the movie had wrapped to
    // the start.
    QCOMPARE(frames.size(), 12);
    movie.RestartMovie();
    QTRY_COMPARE(movie.state(), QMovie::Paused);
    QCOMPARE(movie.currentFrameNumber(), 11);

    // One frame: paused on its first frame change, and it stays there.
    QVERIFY(MakeGif(AssetFolder() + QStringLiteral("/one.gif"), 1));
    OnceGifMovie one(AssetFolder() + QStringLiteral("/one.gif"));
    QCOMPARE(one.FrameCount(), 1);
    QCOMPARE(one.LastFrame(), 0);
    QSignalSpy oneFrames(&one, &QMovie::frameChanged);
    one.start();
    QTRY_COMPARE(one.state(), QMovie::Paused);
    QCOMPARE(one.currentFrameNumber(), 0);
    QCOMPARE(oneFrames.size(), 1);

    OnceGifMovie broken(AssetFolder() + QStringLiteral("/none.gif"));
    QCOMPARE(broken.FrameCount(), 0);
    QCOMPARE(broken.FrameSize(), QSize(-1, -1));
    // Zero rather than 0 - 1 = -1. A one-frame movie gives 0 too, so FrameCount() is what tells
    // them apart.
    QCOMPARE(broken.LastFrame(), 0);
}

QTEST_MAIN(OriginalHelpTest)
#include "original_help_test.moc"
