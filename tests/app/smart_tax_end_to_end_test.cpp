// Starts the real deskora under a virtual X server with a session bus and
// reads and drives it through the accessibility bus, as a screen reader
// would: opens a category tile, fills the page, presses the calculate
// buttons and reads the results off the result views.
#include "tests/support/test_install_tree.h"
#include "tests/support/outside_program.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace {

// A process that prints one line on standard output once it is ready (the
// display number of Xvfb, the address of a bus).
class Service
{
public:
    // Asks the process to terminate and kills it when it has not ended after five seconds. The
    // last wait reaps a killed process; when the first wait succeeded it returns at once.
    ~Service()
    {
        if (process.state() != QProcess::NotRunning) {
            process.terminate();
            if (!process.waitForFinished(5000))
                process.kill();
            process.waitForFinished(2000);
        }
    }

    // Gives the first output trimmed of its newline, or an empty string when the program does not
    // start or ends without printing. On a timeout it returns whatever has arrived, so callers
    // test for empty before using the value.
    QString Start(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
    {
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        if (!process.waitForStarted(5000))
            return QString();
        QElapsedTimer timer;
        timer.start();
        QByteArray line;
        // The text may come in pieces, so it is gathered until a newline shows up. The short wait
        // inside lets the loop notice the 15 second limit and a process that has died.
        while (!line.contains('\n') && timer.elapsed() < 15000 && process.state() == QProcess::Running) {
            process.waitForReadyRead(200);
            line += process.readAllStandardOutput();
        }
        return QString::fromLocal8Bit(line).trimmed();
    }

    QProcess process;
};

// An accessible object is addressed by both parts: the same path can exist under several bus
// names.
struct Node {
    QString service;
    QString path;
};

const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");

// One object of the accessibility tree by its bus name and path.
class AccessibilityBus
{
public:
    explicit AccessibilityBus(const QDBusConnection &connection) : m_bus(connection) { }

    // Blocks for at most ten seconds. A failure comes back as an error message rather than a
    // reply, which is why the callers check the type before they read arguments.
    QDBusMessage Call(const Node &node, const QString &interface, const QString &method,
                      const QVariantList &arguments = {})
    {
        QDBusMessage call = QDBusMessage::createMethodCall(node.service, node.path, interface, method);
        call.setArguments(arguments);
        return m_bus.call(call, QDBus::Block, 10000);
    }

    // Returns an empty list on a failed call, so to Find an object that vanished in mid-walk looks
    // like a leaf.
    QList<Node> Children(const Node &node)
    {
        QList<Node> children;
        const QDBusMessage reply = Call(node, kAccessible, QStringLiteral("GetChildren"));
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return children;
        // Must stay const: QDBusArgument picks its reading overloads on a const object and its
        // writing ones otherwise. The reply is an array of (bus name, object path) structures,
        // read in that order.
        const QDBusArgument array = reply.arguments().first().value<QDBusArgument>();
        array.beginArray();
        while (!array.atEnd()) {
            Node child;
            QDBusObjectPath path;
            array.beginStructure();
            array >> child.service >> path;
            array.endStructure();
            child.path = path.path();
            children << child;
        }
        array.endArray();
        return children;
    }

    // The name is a D-Bus property, not a method, so its string arrives wrapped in a variant and
    // is unwrapped twice. A failed call gives an empty string.
    QString Name(const Node &node)
    {
        const QDBusMessage reply = Call(node, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                                        {kAccessible, QStringLiteral("Name")});
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return QString();
        return reply.arguments().first().value<QDBusVariant>().variant().toString();
    }

    // Whether the object is on screen (state bit 25, "showing").
    bool Showing(const Node &node)
    {
        const QDBusMessage reply = Call(node, kAccessible, QStringLiteral("GetState"));
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return false;
        // The state set travels as 32-bit words, bits 0 to 31 in the first. Bit 25 is therefore
        // tested there with the mask 0x02000000; an empty array counts as not showing.
        QList<uint> words;
        const QDBusArgument array = reply.arguments().first().value<QDBusArgument>();
        array >> words;
        return !words.isEmpty() && (words.first() & (1u << 25));
    }

    QStringList Interfaces(const Node &node)
    {
        const QDBusMessage reply = Call(node, kAccessible, QStringLiteral("GetInterfaces"));
        return reply.type() == QDBusMessage::ReplyMessage ? reply.arguments().value(0).toStringList() : QStringList();
    }

    // The first showing object below the root that bears the name and, when
    // asked, offers the interface (a line edit, not the label beside it).
    // What is not showing is not searched below: nothing there shows either.
    bool Find(const Node &root, const QString &name, Node *found, const QString &interface = QString())
    {
        // A queue makes the walk breadth first, so of several matches the one nearest the root
        // wins.
        QList<Node> queue {root};
        int visited = 0;
        // Bounds the walk, since the tree belongs to a running program and can change while it is
        // read. Every visit costs several blocking calls.
        while (!queue.isEmpty() && visited < 5000) {
            const Node node = queue.takeFirst();
            ++visited;
            // The root is exempt: visited is 1 when it is taken, so its children are reached
            // whatever state it reports.
            if (visited > 1 && !Showing(node))
                continue;
            // The name is compared first, which spares the interface query for objects that cannot
            // match. One with the right name but without the interface is still searched below.
            if (Name(node) == name
                && (interface.isEmpty() || Interfaces(node).contains(QStringLiteral("org.a11y.atspi.") + interface))) {
                *found = node;
                // Only here is the result written; after a false return the caller's node is as it
                // was.
                return true;
            }
            queue << Children(node);
        }
        return false;
    }

    bool Press(const Node &node)
    {
        // Runs action number 0. The value must be a 32-bit integer on the wire, which an int in a
        // variant gives. An error reply and a refusal both return false.
        const QDBusMessage reply =
            Call(node, QStringLiteral("org.a11y.atspi.Action"), QStringLiteral("DoAction"), {QVariant::fromValue(0)});
        return reply.type() == QDBusMessage::ReplyMessage && reply.arguments().value(0).toBool();
    }

    bool SetText(const Node &node, const QString &text)
    {
        const QDBusMessage reply =
            Call(node, QStringLiteral("org.a11y.atspi.EditableText"), QStringLiteral("SetTextContents"), {text});
        return reply.type() == QDBusMessage::ReplyMessage && reply.arguments().value(0).toBool();
    }

    QString Text(const Node &node)
    {
        // From offset 0 to -1, which stands for the end of the text. An empty string can mean an
        // error as well as an empty view.
        const QDBusMessage reply = Call(node, QStringLiteral("org.a11y.atspi.Text"), QStringLiteral("GetText"),
                                        {QVariant::fromValue(0), QVariant::fromValue(-1)});
        return reply.type() == QDBusMessage::ReplyMessage ? reply.arguments().value(0).toString() : QString();
    }

private:
    QDBusConnection m_bus;
};

// Must run before the services start: the runtime folder made here becomes their XDG_RUNTIME_DIR,
// and StartProgram launches the deskora placed here.
void LayOutInstallation(TestInstallTree &tree)
{
    tree.AddFile(QStringLiteral("update-config.json"), "{}\n");
    tree.AddFile(QStringLiteral("Tarvic2.0"), "#!/bin/sh\nexit 0\n");
    tree.AddFolder(QStringLiteral("state"));
    tree.AddFolder(QStringLiteral("runtime"));
    tree.AddBuiltProgram(QStringLiteral("deskora"), QStringLiteral("deskora"));
    tree.UseOwnLocalAppData();
}

}   // namespace

class SmartTaxEndToEndTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void TileOpensAPageThatCalculates();
    void IndividualCompanyShowsTheWholeComparison();

private:
    // Members are destroyed in reverse order: the session bus stops first, then the display, and
    // the tree they use goes last.
    TestInstallTree m_tree;
    QProcessEnvironment m_environment;
    Service m_display;
    Service m_sessionBus;
};

void SmartTaxEndToEndTest::initTestCase()
{
    // A missing tool fails the run here; QtTest then skips the test functions.
    for (const char *program : {"Xvfb", "dbus-daemon"}) {
        if (QStandardPaths::findExecutable(QLatin1String(program)).isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1 is not installed").arg(QLatin1String(program))));
    }
    if (!QFile::exists(QStringLiteral("/usr/libexec/at-spi-bus-launcher")))
        QFAIL("at-spi2-core is not installed");
    m_tree.KeepOnFailure();
    LayOutInstallation(m_tree);
    // Starts from the caller's environment, then points home, configuration, data and runtime
    // folders into the tree, so that the user's own are not used.
    m_environment = QProcessEnvironment::systemEnvironment();
    m_environment.insert(QStringLiteral("HOME"), m_tree.Path(QStringLiteral("home")));
    m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_tree.Path(QStringLiteral("home/.config")));
    m_environment.insert(QStringLiteral("XDG_DATA_HOME"), m_tree.Path(QStringLiteral("home/.local/share")));
    m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_tree.Path(QStringLiteral("runtime")));
    // The XDG base directory rules demand that the runtime folder be accessible to its owner
    // alone.
    QFile::setPermissions(m_tree.Path(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // With -displayfd the server picks a free display itself and writes its number to descriptor
    // 1, the output that Start reads. If it prints "99", DISPLAY becomes ":99".
    const QString number = m_display.Start(
        QStringLiteral("Xvfb"),
        {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
         QStringLiteral("1600x1000x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")},
        m_environment);
    QVERIFY2(!number.isEmpty(), "Xvfb gave no display number");
    // Has to be set before the bus starts, because programs the bus activates inherit the bus's
    // environment.
    m_environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":") + number);
    // The bus activates the AT-SPI launcher when the program asks for it.
    const QString address = m_sessionBus.Start(
        QStringLiteral("dbus-daemon"),
        {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")}, m_environment);
    QVERIFY2(!address.isEmpty(), "the session bus gave no address");
    m_environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
}

namespace {

// Starts deskora on the test's display and bus and connects to its accessibility bus.
bool StartProgram(QProcess &program, const QProcessEnvironment &base, const TestInstallTree &tree,
                  QDBusConnection *a11y, const QString &name)
{
    // Qt keeps connections under names; the suffixes keep this one apart from the accessibility
    // connection, and the test's name keeps the two tests apart.
    QDBusConnection session = QDBusConnection::connectToBus(base.value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")),
                                                            name + QStringLiteral("-session"));
    if (!session.isConnected())
        return false;
    // A copy, so what is set for one test does not leak into the next.
    QProcessEnvironment environment = base;
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Turns on Qt's accessibility bridge even though no assistive technology has announced itself.
    environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    // A separate file for each test; its appearance is also the sign of readiness awaited below.
    environment.insert(QStringLiteral("QRX_DESKTOP_STATE_FILE"), tree.Path(name + QStringLiteral("-state.json")));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("zh_CN.UTF-8"));
    environment.insert(QStringLiteral("QRX_REDUCE_MOTION"), QStringLiteral("1"));
    environment.remove(QStringLiteral("QRX_SERVER_BASE_URL"));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(tree.Root());
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(tree.Path(QStringLiteral("deskora")), QStringList());
    if (!program.waitForStarted(5000))
        return false;
    QElapsedTimer timer;
    timer.start();
    // Running out of time does not fail here; the request to the accessibility bus that follows
    // decides.
    while (!QFile::exists(tree.Path(name + QStringLiteral("-state.json"))) && timer.elapsed() < 30000)
        QTest::qWait(100);
    QDBusMessage ask = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                                      QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
    // The accessibility bus is separate from the session bus, which is asked only for its address.
    const QDBusMessage answer = session.call(ask, QDBus::Block, 10000);
    if (answer.type() != QDBusMessage::ReplyMessage)
        return false;
    *a11y = QDBusConnection::connectToBus(answer.arguments().value(0).toString(), name + QStringLiteral("-a11y"));
    return a11y->isConnected();
}

}   // namespace

void SmartTaxEndToEndTest::IndividualCompanyShowsTheWholeComparison()
{
    QProcess program;
    // A placeholder under a name nothing here registers; StartProgram replaces it before
    // AccessibilityBus copies it.
    QDBusConnection a11y(QStringLiteral("unset"));
    QVERIFY(StartProgram(program, m_environment, m_tree, &a11y, QStringLiteral("company")));
    AccessibilityBus bus(a11y);
    const Node root {QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/accessible/root")};

    Node tile;
    // The program joins the tree some time after it starts, so the search is repeated for up to 20
    // seconds.
    QTRY_VERIFY_WITH_TIMEOUT(
        bus.Find(root, QStringLiteral("个体/公司缴税对比，1 个测算项目"), &tile, QStringLiteral("Action")), 20000);
    QVERIFY(bus.Press(tile));
    Node gross;
    QTRY_VERIFY_WITH_TIMEOUT(bus.Find(root, QStringLiteral("一年总收入"), &gross, QStringLiteral("EditableText")),
                             20000);
    QVERIFY(bus.SetText(gross, QStringLiteral("300000")));
    Node cost;
    // One attempt is enough, as the field before it has already been found on the opened page.
    QVERIFY(bus.Find(root, QStringLiteral("一年总成本费用（不含老板工资、年终奖及社保公积金的个人和公司承担部分）"), &cost, QStringLiteral("EditableText")));
    QVERIFY(bus.SetText(cost, QStringLiteral("100000")));
    Node result;
    QVERIFY(bus.Find(root, QStringLiteral("计算结果及税费明细"), &result, QStringLiteral("Text")));
    // The cleared page names the button it shows, not another one.
    Node calculate;
    QVERIFY(bus.Find(root, QStringLiteral("计 算"), &calculate, QStringLiteral("Action"))
            || bus.Find(root, QStringLiteral("开始计算"), &calculate, QStringLiteral("Action")));
    QVERIFY(bus.Press(calculate));
    // Both halves of the comparison, and no report action to press.
    QTRY_VERIFY_WITH_TIMEOUT(bus.Text(result).contains(QStringLiteral("个体户整体缴税")), 20000);
    const QString text = bus.Text(result);
    // Some mention of the company must follow the sole trader's heading. Without any, lastIndexOf
    // gives -1, which is never greater than the heading's position, and the check fails.
    QVERIFY2(text.lastIndexOf(QStringLiteral("公司")) > text.indexOf(QStringLiteral("个体户整体缴税")), qPrintable(text));
    Node report;
    // No interface is named, so even a plain label with this text would fail the test.
    QVERIFY(!bus.Find(root, QStringLiteral("打开完整报告"), &report));

    program.terminate();
    QVERIFY(WaitForOutsideProgram(program));
}

// Checks the page in both directions: sales from input tax, then input tax from sales.
void SmartTaxEndToEndTest::TileOpensAPageThatCalculates()
{
    QProcess program;
    QDBusConnection a11y(QStringLiteral("unset"));
    QVERIFY(StartProgram(program, m_environment, m_tree, &a11y, QStringLiteral("vat")));
    AccessibilityBus bus(a11y);
    const Node root {QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/accessible/root")};

    Node tile;
    QTRY_VERIFY_WITH_TIMEOUT(
        bus.Find(root, QStringLiteral("税负率控制测算，2 个测算项目"), &tile, QStringLiteral("Action")), 20000);
    QVERIFY(bus.Press(tile));

    // The VAT-burden page: the input tax in the page's own column, the
    // sales in its sibling's, and both calculations pressed.
    Node credit;
    QTRY_VERIFY_WITH_TIMEOUT(bus.Find(root, QStringLiteral("已有进项税额"), &credit, QStringLiteral("EditableText")),
                             20000);
    QVERIFY(bus.SetText(credit, QStringLiteral("13000")));
    Node sales;
    QVERIFY(
        bus.Find(root, QStringLiteral("当月开具的增值税销项发票不含税金额"), &sales, QStringLiteral("EditableText")));
    QVERIFY(bus.SetText(sales, QStringLiteral("100000")));
    Node calculate;
    QVERIFY(bus.Find(root, QStringLiteral("计算当月能够开具的销项发票金额"), &calculate, QStringLiteral("Action")));
    QVERIFY(bus.Press(calculate));
    Node result;
    QVERIFY(bus.Find(root, QStringLiteral("计算结果及税费明细"), &result, QStringLiteral("Text")));
    // The sales expected are ten times the 13000 entered. An echo of the input as 13000.00 would
    // not match.
    QTRY_VERIFY_WITH_TIMEOUT(bus.Text(result).contains(QStringLiteral("130000.00")), 20000);

    Node second;
    QVERIFY(bus.Find(root, QStringLiteral("计算当月能够抵扣的进项税额"), &second, QStringLiteral("Action")));
    QVERIFY(bus.Press(second));
    Node secondResult;
    QVERIFY(bus.Find(root, QStringLiteral("由销项倒算进项结果"), &secondResult, QStringLiteral("Text")));
    // The opposite direction: a tenth of the 100000 entered. An echoed 100000.00 does not contain
    // 10000.00, having one zero too many before the point.
    QTRY_VERIFY_WITH_TIMEOUT(bus.Text(secondResult).contains(QStringLiteral("10000.00")), 20000);

    program.terminate();
    QVERIFY(WaitForOutsideProgram(program));
}

// The test itself needs no display, only an event loop; the X server is for the program it starts.
QTEST_GUILESS_MAIN(SmartTaxEndToEndTest)
#include "smart_tax_end_to_end_test.moc"
