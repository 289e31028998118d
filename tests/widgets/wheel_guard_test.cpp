#include "widgets/wheel_guard.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QtTest>
#include <qpa/qwindowsysteminterface.h>

#include <memory>

// Wheel turns as the window system delivers them (spontaneous, with the
// focus the wheel itself would give) over editors of a page taller than
// its scroll area, with the guard installed on the application as deskora
// does at start-up.
class WheelGuardTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void PageScrollsOverEditors_data();
    void PageScrollsOverEditors();
    void FocusedEditorTakesTheWheel();
    void EditorAddedLaterIsGuarded();
    void EditorOutsideAScrollingPageKeepsTheWheel();

private:
    void Turn(QWidget *over, int notches = -1);
    QWidget *Editor(const QString &kind, QWidget *parent);
    static QString Value(QWidget *editor);

    std::unique_ptr<QWidget> m_window;
    QScrollArea *m_area = nullptr;
    QWidget *m_content = nullptr;
    QVBoxLayout *m_layout = nullptr;
};

void WheelGuardTest::initTestCase()
{
    InstallWheelGuard(qApp);
}

void WheelGuardTest::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(400, 300);
    auto *outer = new QVBoxLayout(m_window.get());
    m_area = new QScrollArea(m_window.get());
    m_area->setWidgetResizable(true);
    outer->addWidget(m_area);
    m_content = new QWidget;
    m_layout = new QVBoxLayout(m_content);
    m_layout->addSpacing(100);
    m_area->setWidget(m_content);
}

void WheelGuardTest::cleanup()
{
    m_window.reset();
}

QWidget *WheelGuardTest::Editor(const QString &kind, QWidget *parent)
{
    if (kind == QLatin1String("spin")) {
        auto *spin = new QSpinBox(parent);
        spin->setRange(0, 100);
        spin->setValue(60);
        return spin;
    }
    if (kind == QLatin1String("date")) {
        auto *date = new QDateEdit(QDate(2024, 6, 15), parent);
        return date;
    }
    auto *combo = new QComboBox(parent);
    combo->addItems({QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三")});
    combo->setEditable(kind == QLatin1String("editable combo"));
    combo->setCurrentIndex(1);
    return combo;
}

QString WheelGuardTest::Value(QWidget *editor)
{
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(editor))
        return spin->text();
    return qobject_cast<QComboBox *>(editor)->currentText();
}

void WheelGuardTest::Turn(QWidget *over, int notches)
{
    QWindow *window = over->window()->windowHandle();
    QVERIFY(window);
    const QPoint local = over->mapTo(over->window(), over->rect().center());
    QWindowSystemInterface::handleWheelEvent(window, local, window->mapToGlobal(local), QPoint(),
                                             QPoint(0, 120 * notches));
    QWindowSystemInterface::flushWindowSystemEvents();
    QCoreApplication::processEvents();
}

void WheelGuardTest::PageScrollsOverEditors_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("spin box") << QStringLiteral("spin");
    QTest::newRow("date box") << QStringLiteral("date");
    QTest::newRow("combo box") << QStringLiteral("combo");
    QTest::newRow("editable combo box") << QStringLiteral("editable combo");
}

void WheelGuardTest::PageScrollsOverEditors()
{
    QFETCH(QString, kind);
    QWidget *editor = Editor(kind, m_content);
    m_layout->addWidget(editor);
    m_layout->addSpacing(2000);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    const QString before = Value(editor);
    Turn(editor);
    QCOMPARE(Value(editor), before);
    QVERIFY(!editor->hasFocus());
    QVERIFY(m_area->verticalScrollBar()->value() > 0);
}

void WheelGuardTest::FocusedEditorTakesTheWheel()
{
    auto *spin = static_cast<QSpinBox *>(Editor(QStringLiteral("spin"), m_content));
    m_layout->addWidget(spin);
    m_layout->addSpacing(2000);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->activateWindow();
    spin->setFocus();
    QTRY_VERIFY(spin->hasFocus());
    Turn(spin, 1);
    QCOMPARE(spin->value(), 61);
    QCOMPARE(m_area->verticalScrollBar()->value(), 0);
}

void WheelGuardTest::EditorAddedLaterIsGuarded()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // A form rebuilt while the page is shown: a group of editors at once.
    auto *group = new QWidget;
    auto *rows = new QVBoxLayout(group);
    auto *spin = static_cast<QSpinBox *>(Editor(QStringLiteral("spin"), group));
    rows->addWidget(spin);
    m_layout->addWidget(group);
    m_layout->addSpacing(2000);
    QTRY_VERIFY(spin->isVisible());
    Turn(spin);
    QCOMPARE(spin->value(), 60);
    QVERIFY(m_area->verticalScrollBar()->value() > 0);
}

void WheelGuardTest::EditorOutsideAScrollingPageKeepsTheWheel()
{
    QWidget dialog;
    auto *layout = new QVBoxLayout(&dialog);
    auto *spin = static_cast<QSpinBox *>(Editor(QStringLiteral("spin"), &dialog));
    layout->addWidget(spin);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    Turn(spin, 1);
    QCOMPARE(spin->value(), 61);
}

QTEST_MAIN(WheelGuardTest)
#include "wheel_guard_test.moc"
