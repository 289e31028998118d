// Starts the real deskora under a virtual X server (Xvfb), the way a user
// starts it, and drives it through the X protocol: finds its window by
// title, takes a screenshot, closes the window like a window manager would
// (WM_DELETE_WINDOW) and checks the exit code and the run lock.
#include "platform/handles/directory_handle.h"
#include "platform/lock/file_lock.h"
#include "tests/support/outside_program.h"
#include "tests/support/test_install_tree.h"
#include "workers/docweave/job_spool.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QUuid>
#include <QtTest>

#include <xcb/xcb.h>

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>

namespace {

// libxcb is loaded at run time: the test links only the application library.
// Every libxcb function the test calls, for declaring and for resolving.
#define QRX_XCB_FUNCTIONS(X) \
    X(xcb_connect) \
    X(xcb_connection_has_error) \
    X(xcb_disconnect) \
    X(xcb_get_setup) \
    X(xcb_setup_roots_iterator) \
    X(xcb_intern_atom) \
    X(xcb_intern_atom_reply) \
    X(xcb_query_tree) \
    X(xcb_query_tree_reply) \
    X(xcb_query_tree_children) \
    X(xcb_query_tree_children_length) \
    X(xcb_get_property) \
    X(xcb_get_property_reply) \
    X(xcb_get_property_value) \
    X(xcb_get_property_value_length) \
    X(xcb_get_window_attributes) \
    X(xcb_get_window_attributes_reply) \
    X(xcb_get_geometry) \
    X(xcb_get_geometry_reply) \
    X(xcb_send_event) \
    X(xcb_flush) \
    X(xcb_get_image) \
    X(xcb_get_image_reply) \
    X(xcb_get_image_data) \
    X(xcb_get_image_data_length) \
    X(xcb_translate_coordinates) \
    X(xcb_translate_coordinates_reply)

struct Xcb {
    void *library = nullptr;
#define QRX_XCB_DECLARE(name) decltype(&::name) name = nullptr;
    QRX_XCB_FUNCTIONS(QRX_XCB_DECLARE)
#undef QRX_XCB_DECLARE

    bool Load()
    {
        library = dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return false;
        bool ok = true;
#define QRX_XCB_RESOLVE(name) ok = ok && (name = reinterpret_cast<decltype(name)>(dlsym(library, #name)));
        QRX_XCB_FUNCTIONS(QRX_XCB_RESOLVE)
#undef QRX_XCB_RESOLVE
        return ok;
    }
};

// A virtual display and one client connection to it.
class VirtualDisplay
{
public:
    ~VirtualDisplay()
    {
        if (m_connection)
            m_xcb.xcb_disconnect(m_connection);
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            if (!m_server.waitForFinished(5000))
                m_server.kill();
            m_server.waitForFinished(2000);
        }
    }

    bool Start(QString *error, const QString &screen = QStringLiteral("1600x1000x24"))
    {
        if (!m_xcb.Load()) {
            *error = QStringLiteral("libxcb.so.1 cannot be loaded");
            return false;
        }
        // -displayfd 1: the server picks a free display and writes its number to stdout.
        m_server.start(QStringLiteral("Xvfb"),
                       {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                        QStringLiteral("0"), screen,
                        QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!m_server.waitForStarted(5000)) {
            *error = QStringLiteral("Xvfb does not start: ") + m_server.errorString();
            return false;
        }
        QElapsedTimer timer;
        timer.start();
        QByteArray number;
        while (!number.contains('\n') && timer.elapsed() < 15000) {
            m_server.waitForReadyRead(200);
            number += m_server.readAllStandardOutput();
        }
        number = number.trimmed();
        if (number.isEmpty()) {
            *error = QStringLiteral("Xvfb gave no display number");
            return false;
        }
        m_display = QStringLiteral(":") + QString::fromLatin1(number);
        m_connection = m_xcb.xcb_connect(m_display.toLatin1().constData(), nullptr);
        if (!m_connection || m_xcb.xcb_connection_has_error(m_connection)) {
            *error = QStringLiteral("cannot connect to ") + m_display;
            return false;
        }
        m_root = m_xcb.xcb_setup_roots_iterator(m_xcb.xcb_get_setup(m_connection)).data;
        return true;
    }

    QString Display() const { return m_display; }

    xcb_atom_t Atom(const char *name)
    {
        auto reply = m_xcb.xcb_intern_atom_reply(
            m_connection, m_xcb.xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name),
            nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }

    QString WindowName(xcb_window_t window)
    {
        const xcb_atom_t utf8 = Atom("UTF8_STRING");
        const xcb_atom_t netName = Atom("_NET_WM_NAME");
        for (auto [property, type] : {std::pair<xcb_atom_t, xcb_atom_t>{netName, utf8},
                                      {XCB_ATOM_WM_NAME, XCB_ATOM_STRING}}) {
            auto reply = m_xcb.xcb_get_property_reply(
                m_connection,
                m_xcb.xcb_get_property(m_connection, 0, window, property, type, 0, 1024), nullptr);
            QString name;
            if (reply && m_xcb.xcb_get_property_value_length(reply) > 0)
                name = QString::fromUtf8(static_cast<const char *>(m_xcb.xcb_get_property_value(reply)),
                                         m_xcb.xcb_get_property_value_length(reply));
            std::free(reply);
            if (!name.isEmpty())
                return name;
        }
        return QString();
    }

    // Mapped windows that bear the title: children of the root, or with deep
    // anywhere below it (a window manager puts each client inside a frame
    // window of its own).
    QList<xcb_window_t> ViewableWindows(const QString &title, bool deep = false, xcb_window_t parent = 0)
    {
        QList<xcb_window_t> found;
        auto tree = m_xcb.xcb_query_tree_reply(
            m_connection, m_xcb.xcb_query_tree(m_connection, parent ? parent : m_root->root), nullptr);
        if (!tree)
            return found;
        const xcb_window_t *children = m_xcb.xcb_query_tree_children(tree);
        const int count = m_xcb.xcb_query_tree_children_length(tree);
        for (int i = 0; i < count; ++i) {
            auto attributes = m_xcb.xcb_get_window_attributes_reply(
                m_connection, m_xcb.xcb_get_window_attributes(m_connection, children[i]), nullptr);
            const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            std::free(attributes);
            if (!viewable)
                continue;
            if (WindowName(children[i]) == title)
                found.append(children[i]);
            else if (deep)
                found += ViewableWindows(title, true, children[i]);
        }
        std::free(tree);
        return found;
    }

    // What the window manager says its frame adds on each side, once it has
    // framed the window; null before.
    QMargins FrameExtents(xcb_window_t window)
    {
        auto reply = m_xcb.xcb_get_property_reply(
            m_connection,
            m_xcb.xcb_get_property(m_connection, 0, window, Atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0, 4),
            nullptr);
        QMargins extents;
        if (reply && m_xcb.xcb_get_property_value_length(reply) == 16) {
            const auto *value = static_cast<const uint32_t *>(m_xcb.xcb_get_property_value(reply));
            extents = QMargins(int(value[0]), int(value[2]), int(value[1]), int(value[3]));
        }
        std::free(reply);
        return extents;
    }

    // The window's client area in screen coordinates.
    QRect ScreenGeometry(xcb_window_t window)
    {
        auto translated = m_xcb.xcb_translate_coordinates_reply(
            m_connection, m_xcb.xcb_translate_coordinates(m_connection, window, m_root->root, 0, 0), nullptr);
        const QPoint origin = translated ? QPoint(translated->dst_x, translated->dst_y) : QPoint();
        std::free(translated);
        return QRect(origin, WindowSize(window));
    }

    bool HasWindowManager()
    {
        auto reply = m_xcb.xcb_get_property_reply(
            m_connection,
            m_xcb.xcb_get_property(m_connection, 0, m_root->root, Atom("_NET_SUPPORTING_WM_CHECK"),
                                   XCB_ATOM_WINDOW, 0, 1),
            nullptr);
        const bool present = reply && m_xcb.xcb_get_property_value_length(reply) == 4;
        std::free(reply);
        return present;
    }

    QSize WindowSize(xcb_window_t window)
    {
        auto reply = m_xcb.xcb_get_geometry_reply(m_connection,
                                                  m_xcb.xcb_get_geometry(m_connection, window),
                                                  nullptr);
        const QSize size = reply ? QSize(reply->width, reply->height) : QSize();
        std::free(reply);
        return size;
    }

    // What a window manager sends when the user clicks the close button.
    void RequestClose(xcb_window_t window)
    {
        xcb_client_message_event_t event;
        std::memset(&event, 0, sizeof event);
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = Atom("WM_PROTOCOLS");
        event.data.data32[0] = Atom("WM_DELETE_WINDOW");
        event.data.data32[1] = XCB_CURRENT_TIME;
        m_xcb.xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                             reinterpret_cast<const char *>(&event));
        m_xcb.xcb_flush(m_connection);
    }

    QImage Screenshot()
    {
        const uint16_t width = m_root->width_in_pixels;
        const uint16_t height = m_root->height_in_pixels;
        auto reply = m_xcb.xcb_get_image_reply(
            m_connection,
            m_xcb.xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root->root, 0, 0, width,
                                height, ~0u),
            nullptr);
        QImage image;
        if (reply && m_xcb.xcb_get_image_data_length(reply) >= width * height * 4)
            image = QImage(m_xcb.xcb_get_image_data(reply), width, height, width * 4,
                           QImage::Format_RGB32)
                        .copy();
        std::free(reply);
        return image;
    }

private:
    Xcb m_xcb;
    QProcess m_server;
    QString m_display;
    xcb_connection_t *m_connection = nullptr;
    xcb_screen_t *m_root = nullptr;
};

// An install tree the program recognises as an installation, so it takes
// the run lock on state/running.lock.
void LayOutInstallation(TestInstallTree &tree)
{
    tree.AddFile(QStringLiteral("update-config.json"), "{}\n");
    tree.AddFile(QStringLiteral("Tarvic2.0"), "#!/bin/sh\nexit 0\n");
    tree.AddFolder(QStringLiteral("state"));
    tree.AddFolder(QStringLiteral("tmp"));
    tree.AddBuiltProgram(QStringLiteral("deskora"), QStringLiteral("deskora"));
    tree.UseOwnLocalAppData();
}

// A finished Word export job of a run that died, in the tree's temporary
// folder; returns the job's folder.
QString LayOutLeftoverWordExport(const TestInstallTree &tree)
{
    const QString temp = tree.Path(QStringLiteral("tmp"));
    const QString name = QStringLiteral("zembrak-export-") + QUuid::createUuid().toString(QUuid::Id128)
        + QStringLiteral("-Ab12Cd");
    if (!QDir(temp).mkdir(name))
        return QString();
    const QString job = QDir(temp).filePath(name);
    QFile marker(QDir(job).filePath(QStringLiteral(".vlk-word-owner")));
    if (!marker.open(QIODevice::WriteOnly) || marker.write(name.toLatin1()) != name.size())
        return QString();
    marker.close();
    QFile registration(QDir(JobSpool::FinishedArea(temp, true)).filePath(name + QStringLiteral(".job")));
    if (!registration.open(QIODevice::WriteOnly))
        return QString();
    registration.write(JobSpool::JobToken(platform::StatPath(job), name));
    return job;
}

QProcessEnvironment DesktopEnvironment(const TestInstallTree &tree, const QString &display)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("HOME"), tree.Path(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), tree.Path(QStringLiteral("home/.config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), tree.Path(QStringLiteral("home/.local/share")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), tree.Path(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("QRX_DESKTOP_STATE_FILE"), tree.Path(QStringLiteral("desktop-state.json")));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("zh_CN.UTF-8"));
    environment.insert(QStringLiteral("TMPDIR"), tree.Path(QStringLiteral("tmp")));
    environment.remove(QStringLiteral("QRX_SERVER_BASE_URL"));
    return environment;
}

QList<xcb_window_t> WaitForWindows(VirtualDisplay &display, const QString &title, QProcess &program)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 30000 && program.state() == QProcess::Running) {
        const QList<xcb_window_t> windows = display.ViewableWindows(title);
        if (!windows.isEmpty())
            return windows;
        program.waitForFinished(100);
    }
    return {};
}

// A screenshot once the screen has stopped changing: two captures in a row
// alike (a window's first frames still paint after it is mapped).
QImage SettledScreenshot(VirtualDisplay &display)
{
    QImage previous = display.Screenshot();
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 5000) {
        QTest::qWait(100);
        QImage current = display.Screenshot();
        if (!current.isNull() && current == previous)
            return current;
        previous = std::move(current);
    }
    return previous;
}

QString ScreenshotPath(const QString &name)
{
    const QString folder = QStringLiteral(QRX_BIN_DIR "/../tests/screenshots");
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + name;
}

bool ExclusiveLockRefused(const QString &path)
{
    platform::FileLock probe;
    return !probe.Acquire(QFile::encodeName(path).toStdString(), platform::LockMode::Exclusive);
}

} // namespace

class DesktopEndToEndTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void StartsShowsAndClosesTheMainWindow();
    void RefusesToStartWhileTheLauncherHoldsTheLock();
    void UpdateHealthCheckTakesNoLock();
    void FirstWindowFitsAFramedSmallScreen();

private:
    VirtualDisplay m_display;
};

void DesktopEndToEndTest::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        QFAIL("Xvfb is not installed (Debian package xvfb)");
    QString error;
    QVERIFY2(m_display.Start(&error), qPrintable(error));
}

void DesktopEndToEndTest::StartsShowsAndClosesTheMainWindow()
{
    TestInstallTree tree;
    tree.KeepOnFailure();
    LayOutInstallation(tree);
    const QString lockPath = tree.Path(QStringLiteral("state/running.lock"));
    const QString leftoverJob = LayOutLeftoverWordExport(tree);
    QVERIFY(!leftoverJob.isEmpty());

    QProcess program;
    program.setProcessEnvironment(DesktopEnvironment(tree, m_display.Display()));
    program.setWorkingDirectory(tree.Root());
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(tree.Path(QStringLiteral("deskora")), QStringList());
    QVERIFY(program.waitForStarted(5000));

    const QList<xcb_window_t> windows = WaitForWindows(m_display, QStringLiteral("Tarvic2.0"), program);
    QCOMPARE(windows.size(), 1);
    const QSize size = m_display.WindowSize(windows.first());
    QVERIFY2(size.width() >= 1000 && size.height() >= 700,
             qPrintable(QStringLiteral("window size %1 x %2").arg(size.width()).arg(size.height())));

    // The window reports what it shows once it is on screen.
    const QString statePath = tree.Path(QStringLiteral("desktop-state.json"));
    QTRY_VERIFY(QFile::exists(statePath));
    QFile stateFile(statePath);
    QVERIFY(stateFile.open(QIODevice::ReadOnly));
    const QJsonObject state = QJsonDocument::fromJson(stateFile.readAll()).object();
    QCOMPARE(state.value(QStringLiteral("title")).toString(), QStringLiteral("Tarvic2.0"));
    QVERIFY(state.value(QStringLiteral("visible")).toBool());
    QVERIFY(state.value(QStringLiteral("styleSheetBytes")).toInt() > 0);
    QStringList titles;
    const QJsonArray rows = state.value(QStringLiteral("moduleRows")).toArray();
    for (const QJsonValue &row : rows)
        titles.append(row.toObject().value(QStringLiteral("title")).toString());
    QCOMPARE(titles, (QStringList{QStringLiteral("智能算税"), QStringLiteral("财税体检"),
                                  QStringLiteral("票据处理"), QStringLiteral("财税文库"),
                                  QStringLiteral("合同下载")}));
    QCOMPARE(state.value(QStringLiteral("currentPage")).toString(),
             QStringLiteral("equityIncomeWorkspaceStack"));

    // The running desktop holds its shared lock: the launcher's exclusive one is refused.
    QVERIFY(ExclusiveLockRefused(lockPath));

    const QImage shot = SettledScreenshot(m_display);
    QVERIFY(!shot.isNull());
    QVERIFY(shot.save(ScreenshotPath(QStringLiteral("desktop_main_window.png"))));
    qInfo("screenshot: %s", qPrintable(ScreenshotPath(QStringLiteral("desktop_main_window.png"))));

    // A second instance of the same installation starts too: the lock is shared.
    QProcess second;
    QProcessEnvironment secondEnvironment = DesktopEnvironment(tree, m_display.Display());
    secondEnvironment.insert(QStringLiteral("QRX_DESKTOP_STATE_FILE"),
                             tree.Path(QStringLiteral("second-state.json")));
    second.setProcessEnvironment(secondEnvironment);
    second.setWorkingDirectory(tree.Root());
    second.setProcessChannelMode(QProcess::ForwardedChannels);
    second.start(tree.Path(QStringLiteral("deskora")), QStringList());
    QVERIFY(second.waitForStarted(5000));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(tree.Path(QStringLiteral("second-state.json"))), 30000);
    QList<xcb_window_t> both;
    QTRY_VERIFY_WITH_TIMEOUT((both = m_display.ViewableWindows(QStringLiteral("Tarvic2.0"))).size() == 2,
                             10000);
    both.removeAll(windows.first());
    QCOMPARE(both.size(), 1);
    m_display.RequestClose(both.first());
    QVERIFY(WaitForOutsideProgram(second));
    QCOMPARE(second.exitCode(), 0);
    QVERIFY(ExclusiveLockRefused(lockPath));   // the first one still holds it

    m_display.RequestClose(windows.first());
    QVERIFY(WaitForOutsideProgram(program));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(!ExclusiveLockRefused(lockPath));
    // The start-up swept the job a dead run left in the temporary folder.
    QVERIFY2(!QFileInfo::exists(leftoverJob), qPrintable(leftoverJob));
}

void DesktopEndToEndTest::RefusesToStartWhileTheLauncherHoldsTheLock()
{
    TestInstallTree tree;
    tree.KeepOnFailure();
    LayOutInstallation(tree);
    platform::FileLock launcherLock;
    QVERIFY(launcherLock.Acquire(
        QFile::encodeName(tree.Path(QStringLiteral("state/running.lock"))).toStdString(),
        platform::LockMode::Exclusive));

    QProcess program;
    program.setProcessEnvironment(DesktopEnvironment(tree, m_display.Display()));
    program.setWorkingDirectory(tree.Root());
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(tree.Path(QStringLiteral("deskora")), QStringList());
    QVERIFY(program.waitForStarted(5000));

    // The refusal is a message box titled like the product; the main window never appears.
    const QList<xcb_window_t> boxes = WaitForWindows(m_display, QStringLiteral("Tarvic2.0"), program);
    QCOMPARE(boxes.size(), 1);
    QVERIFY(m_display.WindowSize(boxes.first()).width() < 1000);
    SettledScreenshot(m_display).save(ScreenshotPath(QStringLiteral("desktop_lock_refused.png")));
    m_display.RequestClose(boxes.first());
    QVERIFY(WaitForOutsideProgram(program));
    QCOMPARE(program.exitCode(), 27);
    QVERIFY(!QFile::exists(tree.Path(QStringLiteral("desktop-state.json"))));
}

// The launcher's self-test of a new release runs while it holds the lock
// exclusively; the health check must not wait for or refuse on it.
void DesktopEndToEndTest::UpdateHealthCheckTakesNoLock()
{
    TestInstallTree tree;
    tree.KeepOnFailure();
    LayOutInstallation(tree);
    platform::FileLock launcherLock;
    QVERIFY(launcherLock.Acquire(
        QFile::encodeName(tree.Path(QStringLiteral("state/running.lock"))).toStdString(),
        platform::LockMode::Exclusive));
    QProcess program;
    QProcessEnvironment environment = DesktopEnvironment(tree, m_display.Display());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(tree.Root());
    program.start(tree.Path(QStringLiteral("deskora")),
                  {QStringLiteral("--update-health-check"), QStringLiteral("2.0.0.1218")});
    QVERIFY(WaitForOutsideProgram(program));
    QVERIFY2(program.exitCode() != 27, "the health check was refused by the run lock");
    QVERIFY(!QFile::exists(tree.Path(QStringLiteral("desktop-state.json"))));
}

// At 1248 x 828 under a window manager the first window, frame and title
// bar included, lies on the screen, so its status bar is in view.
void DesktopEndToEndTest::FirstWindowFitsAFramedSmallScreen()
{
    if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
        QFAIL("openbox is not installed (Debian package openbox)");
    VirtualDisplay display;
    QString error;
    QVERIFY2(display.Start(&error, QStringLiteral("1248x828x24")), qPrintable(error));
    TestInstallTree tree;
    tree.KeepOnFailure();
    LayOutInstallation(tree);
    const QProcessEnvironment environment = DesktopEnvironment(tree, display.Display());

    QProcess manager;
    manager.setProcessEnvironment(environment);
    manager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    manager.setStandardOutputFile(QProcess::nullDevice());
    manager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    QVERIFY(manager.waitForStarted(5000));
    const auto stopManager = qScopeGuard([&manager] {
        manager.terminate();
        if (!manager.waitForFinished(5000))
            manager.kill();
        manager.waitForFinished(2000);
    });
    QTRY_VERIFY_WITH_TIMEOUT(display.HasWindowManager(), 15000);

    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(tree.Root());
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(tree.Path(QStringLiteral("deskora")), QStringList());
    QVERIFY(program.waitForStarted(5000));
    QList<xcb_window_t> windows;
    QTRY_VERIFY_WITH_TIMEOUT((windows = display.ViewableWindows(QStringLiteral("Tarvic2.0"), true)).size() == 1, 30000);
    QTRY_VERIFY(!display.FrameExtents(windows.first()).isNull());
    QTRY_VERIFY(QFile::exists(tree.Path(QStringLiteral("desktop-state.json"))));

    const QImage shot = SettledScreenshot(display);
    QVERIFY(shot.save(ScreenshotPath(QStringLiteral("desktop_first_window_1248x828.png"))));
    qInfo("screenshot: %s", qPrintable(ScreenshotPath(QStringLiteral("desktop_first_window_1248x828.png"))));
    const QRect client = display.ScreenGeometry(windows.first());
    const QMargins extents = display.FrameExtents(windows.first());
    const QRect frame = client.marginsAdded(extents);
    const QString where = QStringLiteral("frame %1,%2 %3 x %4 (client %5,%6 %7 x %8)")
                              .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
                              .arg(client.x()).arg(client.y()).arg(client.width()).arg(client.height());
    QVERIFY2(QRect(0, 0, 1248, 828).contains(frame), qPrintable(where));
    // Not shrunk further than the room the frame leaves.
    QVERIFY2(client.width() >= 1200 && client.height() >= 780, qPrintable(where));

    display.RequestClose(windows.first());
    QVERIFY(WaitForOutsideProgram(program));
    QCOMPARE(program.exitCode(), 0);
}

QTEST_GUILESS_MAIN(DesktopEndToEndTest)
#include "desktop_end_to_end_test.moc"
