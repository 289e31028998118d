// Shows the launcher's error box and progress window on an Xvfb of the
// test's own and reads them back over Xlib.
#include "platform/launcher_window/error_box.h"
#include "platform/launcher_window/update_window.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTest>

// Xlib's macros (Bool, Status) come after Qt's headers.
#include "platform/launcher_window/x_text.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <thread>

namespace {

Window FindByClass(Display *d, Window parent, const char *wanted)
{
    Window root = 0, up = 0, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (!XQueryTree(d, parent, &root, &up, &children, &count))
        return 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        XClassHint hint = {};
        if (XGetClassHint(d, children[i], &hint)) {
            if (hint.res_class && std::string(hint.res_class) == wanted)
                found = children[i];
            XFree(hint.res_name);
            XFree(hint.res_class);
        }
    }
    if (children)
        XFree(children);
    return found;
}

QImage Grab(Display *d, Window w, int width, int height)
{
    XImage *image = XGetImage(d, w, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height), AllPlanes,
                              ZPixmap);
    QImage shot(width, height, QImage::Format_RGB32);
    if (!image)
        return QImage();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            shot.setPixel(x, y, static_cast<QRgb>(XGetPixel(image, x, y)) | 0xff000000u);
    XDestroyImage(image);
    return shot;
}

// The rightmost column with dark ink in the rows [top, bottom), -1 for none.
int RightmostInk(const QImage &shot, int left, int top, int bottom)
{
    for (int x = shot.width() - 1; x >= left; --x)
        for (int y = top; y < bottom; ++y) {
            const QRgb pixel = shot.pixel(x, y);
            if (qRed(pixel) < 0x80 && qGreen(pixel) < 0x80 && qBlue(pixel) < 0x80)
                return x;
        }
    return -1;
}

// The leftmost column in [left, right) with dark ink in the rows [top, bottom), -1 for none.
int LeftmostInk(const QImage &shot, int left, int right, int top, int bottom)
{
    for (int x = left; x < right; ++x)
        for (int y = top; y < bottom; ++y) {
            const QRgb pixel = shot.pixel(x, y);
            if (qRed(pixel) < 0x80 && qGreen(pixel) < 0x80 && qBlue(pixel) < 0x80)
                return x;
        }
    return -1;
}

} // namespace

class LauncherWindowsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        XInitThreads();
        // -displayfd 1: the server picks a free display and writes its number.
        m_server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                                QStringLiteral("-screen"), QStringLiteral("0"),
                                                QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"),
                                                QStringLiteral("tcp")});
        QVERIFY2(m_server.waitForStarted(), qPrintable(m_server.errorString()));
        QByteArray number;
        QTRY_VERIFY_WITH_TIMEOUT((number += m_server.readAllStandardOutput()).contains('\n'), 20000);
        qputenv("DISPLAY", ":" + number.trimmed());
        m_display = XOpenDisplay(nullptr);
        QVERIFY(m_display);
    }

    void cleanupTestCase()
    {
        if (m_display)
            XCloseDisplay(m_display);
        m_server.terminate();
        m_server.waitForFinished();
    }

    void boxFitsItsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("start failure") << QStringLiteral("软件启动失败。请重新打开；如仍失败，请联系客服。");
        QTest::newRow("mixed") << QStringLiteral("无法读取更新配置 update-config.json（错误 0x2A），请重新安装 Tarvic2.0。");
        QTest::newRow("longer than a line") << QStringLiteral(
            "软件启动失败。请重新打开；如仍失败，请联系客服。安装目录中的程序文件不完整或已损坏，"
            "启动器无法找到可用的版本（已检查 3 个版本，全部未通过校验），请重新安装后再试。");
        QTest::newRow("two lines") << QStringLiteral("软件启动失败。\n请重新打开；如仍失败，请联系客服。");
    }
    void boxFitsItsText()
    {
        QFETCH(QString, text);
        const std::string message = text.toStdString();
        std::thread box([message] { platform::ShowErrorBox("Tarvic2.0", message); });

        Window w = 0;
        QTRY_VERIFY_WITH_TIMEOUT((w = FindByClass(m_display, DefaultRootWindow(m_display), "Tarvic2.0MessageBox")),
                                 20000);
        XWindowAttributes attributes = {};
        QTRY_VERIFY_WITH_TIMEOUT(XGetWindowAttributes(m_display, w, &attributes) && attributes.map_state == IsViewable,
                                 20000);
        const int screenWidth = DisplayWidth(m_display, DefaultScreen(m_display));
        QVERIFY(attributes.x >= 0 && attributes.x + attributes.width <= screenWidth);

        // Ink right of the sign, above the OK button: the text.
        const int textBottom = attributes.height - 16 - 28 - 4;
        QImage shot;
        int right = -1;
        QTRY_VERIFY_WITH_TIMEOUT(
            (right = RightmostInk(shot = Grab(m_display, w, attributes.width, attributes.height), 64, 8, textBottom))
                > 0,
            20000);
        Keep(shot, QStringLiteral("error_box"));
        // The button (90 x 28, 24 from the right, 16 from the bottom) reads
        // 确定: its ink, inside the frame, is as wide as that text.
        const int okX = attributes.width - 24 - 90, okY = attributes.height - 16 - 28;
        const int inkLeft = LeftmostInk(shot, okX + 2, okX + 88, okY + 2, okY + 26);
        const int inkRight = RightmostInk(shot.copy(0, 0, okX + 88, shot.height()), okX + 2, okY + 2, okY + 26);
        const platform::x11::TextPainter painter(m_display);
        const int label = painter.Width("确定");
        QVERIFY2(inkLeft > 0 && qAbs((inkRight - inkLeft + 1) - label) <= 4,
                 qPrintable(QStringLiteral("ink %1..%2, 确定 %3, OK %4").arg(inkLeft).arg(inkRight).arg(label)
                                .arg(painter.Width("OK"))));

        XEvent close = {};
        close.xclient.type = ClientMessage;
        close.xclient.window = w;
        close.xclient.message_type = XInternAtom(m_display, "WM_PROTOCOLS", False);
        close.xclient.format = 32;
        close.xclient.data.l[0] = static_cast<long>(XInternAtom(m_display, "WM_DELETE_WINDOW", False));
        XSendEvent(m_display, w, False, NoEventMask, &close);
        XFlush(m_display);
        box.join();

        // The text ends inside the box with its margin, and the box is no
        // wider than its text needs.
        QVERIFY2(right < attributes.width - 12, qPrintable(QStringLiteral("ink at %1 of %2").arg(right).arg(attributes.width)));
        QVERIFY2(attributes.width <= 300 || right > attributes.width - 24 - 20,
                 qPrintable(QStringLiteral("ink ends at %1 of %2").arg(right).arg(attributes.width)));
    }

    // Widths of any length: Xft's own extents of a string are 16-bit.
    void widthOfLongText_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<int>("count");
        QTest::newRow("100,000 Latin characters") << "a" << 100000;
        QTest::newRow("40,000 Chinese characters") << QStringLiteral("税") << 40000;
        QTest::newRow("Latin and Chinese runs") << QStringLiteral("ab税") << 20000;
    }
    void widthOfLongText()
    {
        QFETCH(QString, unit);
        QFETCH(int, count);
        const platform::x11::TextPainter painter(m_display);
        const int64_t one = painter.Width(unit.toStdString());
        QVERIFY(one > 0);
        QCOMPARE(painter.Width(unit.repeated(count).toStdString()), one * count);
    }

    // The label's text, with its ideographic space, lies inside the label.
    void progressLabelFits()
    {
        platform::UpdateWindowLayout layout;
        layout.windowClass = "VlkNativeUpdateWindowV2";
        layout.title = "Tarvic2.0 · 正在自动更新到 2.0.0.1219";
        layout.label = "正在准备升级\u30000%";
        layout.buttonText = "先用旧版";
        layout.height = 174;
        auto window = platform::UpdateWindow::Create(layout);
        QVERIFY(window);
        window->SetLabel("正在下载新版本 Tarvic2.0 (2.0.0.1219)\u300045%");
        window->SetProgress(45);
        const Window w = FindByClass(m_display, DefaultRootWindow(m_display), "VlkNativeUpdateWindowV2");
        QVERIFY(w);
        QImage shot;
        int right = -1;
        // Label: 20, 16, 376 x 26.
        QTRY_VERIFY_WITH_TIMEOUT((window->DispatchEvents(), right = RightmostInk(shot = Grab(m_display, w, 420, 174), 20, 16, 42))
                                     > 20,
                                 20000);
        Keep(shot, QStringLiteral("progress_window"));
        QVERIFY2(right < 20 + 376, qPrintable(QString::number(right)));
    }

private:
    void Keep(const QImage &shot, const QString &name)
    {
        const QString folder = qEnvironmentVariable("QRX_SCREENSHOT_DIR");
        if (folder.isEmpty())
            return;
        QString tag = QString::fromLatin1(QTest::currentDataTag());
        shot.save(QDir(folder).filePath(name + (tag.isEmpty() ? QString() : QLatin1Char('_') + tag.replace(QLatin1Char(' '), QLatin1Char('_'))) + QStringLiteral(".png")));
    }

    QProcess m_server;
    Display *m_display = nullptr;
};

QTEST_GUILESS_MAIN(LauncherWindowsTest)
#include "launcher_windows_test.moc"
