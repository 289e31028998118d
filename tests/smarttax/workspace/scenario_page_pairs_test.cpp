// Every scenario page looks and acts the same whether it is the first page
// opened or comes after another page that was calculated with its defaults
// and left for the home: the same widgets shown and enabled, texts, fixed
// sizes, size policies, scroll-bar policies, margins and spacing, document
// margins and wrap modes, style sheets, the marks of input errors and the
// focus. A page's look is read as a snapshot of the workspace's widget tree
// and compared property by property, named by the widgets' object names.
#include "smarttax/calculators/scenario_table.h"
#include "smarttax/dialogs/calculator_controller.h"
#include "smarttax/panels/salaries/widgets/bonus_planning_panel.h"
#include "smarttax/panels/entities/widgets/personal_invoice_panel.h"
#include "smarttax/smart_tax_page.h"
#include "smarttax/workspace/smart_tax_workspace.h"
#include "smarttax/workspace/workspace_values.h"
#include "tests/support/desktop_opener.h"
#include "tests/support/test_part.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSplitter>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

using Snapshot = QMap<QString, QString>;

// How many other pages come before each page besides those of its own
// category and those that lay the shared page out their own way: a sample
// drawn with a fixed seed, or as many as QRX_PAGE_PAIRS names (53: every pair).
int PredecessorsPerPage()
{
    bool ok = false;
    const int wanted = qEnvironmentVariableIntValue("QRX_PAGE_PAIRS", &ok);
    return ok && wanted > 0 ? wanted : 4;
}

// The pages that borrow the page's own widgets and restyle them.
const QStringList &BorrowingPages()
{
    static const QStringList ids {QStringLiteral("severance"),         QStringLiteral("vehicle-rental"),
                                  QStringLiteral("property-rental"),   QStringLiteral("batch-planning"),
                                  QStringLiteral("salary-raise"),      QStringLiteral("individual-company"),
                                  QStringLiteral("boss-income"),       QStringLiteral("equity-structure")};
    return ids;
}

QString Segment(const QObject *object)
{
    const QString name = object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                                        : object->objectName();
    int index = 0;
    if (const QObject *parent = object->parent()) {
        for (const QObject *sibling : parent->children()) {
            if (sibling == object)
                break;
            if (sibling->isWidgetType() && (sibling->objectName().isEmpty()
                                                ? QLatin1String(sibling->metaObject()->className()) == name
                                                : sibling->objectName() == name))
                ++index;
        }
    }
    return index == 0 ? name : QStringLiteral("%1[%2]").arg(name).arg(index);
}

QString PathOf(const QWidget *widget, const QWidget *top)
{
    QStringList parts;
    for (const QWidget *w = widget; w && w != top; w = w->parentWidget())
        parts.prepend(Segment(w));
    return parts.join(QLatin1Char('/'));
}

QString SizeText(const QSize &size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

QString MarginsText(const QMargins &m)
{
    return QStringLiteral("%1,%2,%3,%4").arg(m.left()).arg(m.top()).arg(m.right()).arg(m.bottom());
}

void AddLayout(Snapshot &shot, const QString &key, const QLayout *layout)
{
    if (!layout)
        return;
    QString text = MarginsText(layout->contentsMargins());
    if (auto grid = qobject_cast<const QGridLayout *>(layout))
        text += QStringLiteral(" spacing %1/%2").arg(grid->horizontalSpacing()).arg(grid->verticalSpacing());
    else
        text += QStringLiteral(" spacing %1").arg(layout->spacing());
    text += QStringLiteral(" align %1").arg(int(layout->alignment()));
    if (auto box = qobject_cast<const QBoxLayout *>(layout)) {
        text += QStringLiteral(" direction %1 stretch").arg(int(box->direction()));
        for (int i = 0; i < box->count(); ++i) {
            QLayoutItem *item = box->itemAt(i);
            if (item->widget() && item->widget()->isHidden())
                continue;   // a hidden panel of another page takes no room
            const QString name = item->widget() ? Segment(item->widget()) : item->layout() ? QStringLiteral("layout")
                                                                                        : QStringLiteral("space");
            text += QStringLiteral(" %1=%2").arg(name).arg(box->stretch(i));
        }
    }
    shot.insert(key, text);
    int nested = 0;
    for (int i = 0; i < layout->count(); ++i) {
        if (const QLayout *inner = layout->itemAt(i)->layout())
            AddLayout(shot, QStringLiteral("%1/layout%2").arg(key).arg(nested++), inner);
    }
}

// What a user sees and meets of every shown widget of the scenario page.
Snapshot TakeSnapshot(SmartTaxWorkspace &workspace)
{
    Snapshot shot;
    shot.insert(QStringLiteral("workspace: minimum"), SizeText(workspace.minimumSize()));
    const QWidget *focus = QApplication::focusWidget();
    shot.insert(QStringLiteral("focus"), focus && focus->isVisible() && workspace.isAncestorOf(focus)
                                             ? PathOf(focus, &workspace)
                                             : QStringLiteral("(none)"));
    const auto widgets = workspace.findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        if (!widget->isVisible() || widget->isWindow())
            continue;
        const QString path = PathOf(widget, &workspace);
        if (path.startsWith(QLatin1String("smartTaxHome")))
            continue;
        const auto put = [&](const char *what, const QString &value) {
            shot.insert(QStringLiteral("%1: %2").arg(path, QLatin1String(what)), value);
        };
        put("class", QLatin1String(widget->metaObject()->className()));
        put("enabled", widget->isEnabled() ? QStringLiteral("yes") : QStringLiteral("no"));
        put("minimum", SizeText(widget->minimumSize()));
        put("maximum", SizeText(widget->maximumSize()));
        const QSizePolicy policy = widget->sizePolicy();
        put("size policy", QStringLiteral("%1/%2 stretch %3/%4")
                               .arg(policy.horizontalPolicy())
                               .arg(policy.verticalPolicy())
                               .arg(policy.horizontalStretch())
                               .arg(policy.verticalStretch()));
        put("style sheet", widget->styleSheet());
        put("font", widget->font().toString());
        put("tool tip", widget->toolTip());
        put("accessible name", widget->accessibleName());
        for (const char *property : {"layoutMode", "taxStyle", "inputError", "computedFieldState"}) {
            const QVariant value = widget->property(property);
            if (value.isValid())
                put(property, value.toString());
        }
        AddLayout(shot, path + QStringLiteral(": layout"), widget->layout());
        if (auto label = qobject_cast<const QLabel *>(widget)) {
            put("text", label->text());
            put("alignment", QString::number(int(label->alignment())));
            put("word wrap", label->wordWrap() ? QStringLiteral("yes") : QStringLiteral("no"));
        } else if (auto button = qobject_cast<const QAbstractButton *>(widget)) {
            put("text", button->text());
            if (button->isCheckable())
                put("checked", button->isChecked() ? QStringLiteral("yes") : QStringLiteral("no"));
        } else if (auto line = qobject_cast<const QLineEdit *>(widget)) {
            put("text", line->text());
            put("read only", line->isReadOnly() ? QStringLiteral("yes") : QStringLiteral("no"));
        } else if (auto combo = qobject_cast<const QComboBox *>(widget)) {
            put("text", combo->currentText());
        } else if (auto tabs = qobject_cast<const QTabBar *>(widget)) {
            QStringList texts;
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
            put("tabs", texts.join(QLatin1Char('|')));   // which one is current is the opening's own rule
        } else if (auto splitter = qobject_cast<const QSplitter *>(widget)) {
            put("splitter", QStringLiteral("orientation %1 handle %2")
                                .arg(int(splitter->orientation()))
                                .arg(splitter->handleWidth()));
        }
        if (auto area = qobject_cast<const QAbstractScrollArea *>(widget))
            put("scroll bars", QStringLiteral("%1/%2")
                                   .arg(int(area->horizontalScrollBarPolicy()))
                                   .arg(int(area->verticalScrollBarPolicy())));
        if (auto text = qobject_cast<const QTextEdit *>(widget)) {
            put("document", QStringLiteral("margin %1 wrap %2/%3")
                                .arg(text->document()->documentMargin())
                                .arg(int(text->wordWrapMode()))
                                .arg(int(text->lineWrapMode())));
            put("shown text", text->toPlainText().simplified());
            put("accessible description", text->accessibleDescription());
        }
    }
    return shot;
}

// What a page takes from the page before it by its panel's own rule: the
// personal-invoice panel shows its business section, on all six of its pages,
// in the direction (before or after tax) its last business page chose.
bool Prescribed(const QString &before, const QString &page, const QString &key)
{
    static const QRegularExpression direction(
        QStringLiteral("(^|/)personalInvoicePanel/.*(personalInvoiceBusiness(Gross|Net): checked"
                       "|personalInvoiceAmountLabel: text)$"));
    return before.startsWith(QLatin1String("personal-business")) && smarttax::IsPersonalInvoiceScenario(page)
        && direction.match(key).hasMatch();
}

QStringList Differences(const Snapshot &fresh, const Snapshot &after,
                        const std::function<bool(const QString &)> &prescribed)
{
    QStringList lines;
    QStringList keys = fresh.keys() + after.keys();
    keys.removeDuplicates();
    std::sort(keys.begin(), keys.end());
    for (const QString &key : qAsConst(keys)) {
        const auto first = fresh.constFind(key);
        const auto second = after.constFind(key);
        if ((first != fresh.constEnd() && second != after.constEnd() && first.value() == second.value())
            || prescribed(key))
            continue;
        lines << QStringLiteral("%1 — fresh: %2; after: %3")
                     .arg(key, first == fresh.constEnd() ? QStringLiteral("(not shown)") : first.value(),
                          second == after.constEnd() ? QStringLiteral("(not shown)") : second.value());
    }
    return lines;
}

// Lets the queued layout passes, zero-delay fits and deferred deletions run:
// a fixed number of passes over whatever is pending, so that a loaded
// machine settles a page exactly as far as a quiet one.
void Settle()
{
    for (int round = 0; round < 8; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

// What still runs for a page: the workspace's calculation, a panel's
// calculator job (its thread has no parent; the controller is busy until the
// result is handed back on this thread), the bonus plan, any thread below
// the workspace and a pending start of the annual preview. Empty when idle.
QStringList StillRunning(const SmartTaxWorkspace &workspace)
{
    QStringList running;
    if (workspace.IsCalculating())
        running << QStringLiteral("the workspace's calculation");
    for (const CalculatorController *controller : workspace.findChildren<CalculatorController *>()) {
        if (controller->IsBusy())
            running << QStringLiteral("a calculator of ") + controller->parent()->objectName();
    }
    // The bonus panel has no meta-object of its own: found by its type.
    for (const QWidget *widget : workspace.findChildren<QWidget *>()) {
        const auto *panel = dynamic_cast<const smarttax::BonusPlanningPanel *>(widget);
        if (panel && panel->IsCalculating())
            running << QStringLiteral("the bonus plan");
    }
    for (const QThread *thread : workspace.findChildren<QThread *>()) {
        if (thread->isRunning())
            running << QStringLiteral("a thread of ") + thread->parent()->objectName();
    }
    for (const QTimer *timer : workspace.findChildren<QTimer *>()) {
        if (timer->isActive() && timer->isSingleShot())
            running << QStringLiteral("a timer of ") + timer->parent()->objectName();
    }
    return running;
}

// Waits for the state, not for a time: however slow the machine, the page
// is compared only once everything a press started has ended and been
// handed back. The limit only stops a run that would never end.
bool WaitUntilIdle(const SmartTaxWorkspace &workspace, QString *why)
{
    if (!QTest::qWaitFor([&workspace] { return StillRunning(workspace).isEmpty(); }, 240000)) {
        *why = QStringLiteral("still running: ") + StillRunning(workspace).join(QStringLiteral(", "));
        return false;
    }
    Settle();
    return true;
}

// The buttons a user presses to calculate a page: the page's own calculate
// button, or the calculate buttons of the panel the page shows.
QList<QPushButton *> CalculateButtons(SmartTaxWorkspace &workspace)
{
    static const QRegularExpression calculate(QStringLiteral("^(开始|出具|计|测|评)"));
    QList<QPushButton *> buttons;
    auto detail = workspace.findChild<QWidget *>(QStringLiteral("smartTaxDetail"));
    for (QPushButton *button : detail->findChildren<QPushButton *>()) {
        const QString text = button->text().remove(QRegularExpression(QStringLiteral("\\s")));
        if (button->isVisible() && button->isEnabled() && calculate.match(text).hasMatch())
            buttons << button;
    }
    return buttons;
}

}   // namespace

class ScenarioPagePairsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void SamePageWhicheverCameBefore_data();
    void SamePageWhicheverCameBefore();

private:
    // The smart-tax module page as the main window places it.
    std::unique_ptr<SmartTaxPage> NewWorkspace();
    void CalculateWithDefaults(SmartTaxWorkspace &workspace);
    const Snapshot &Fresh(const QString &id);

    QTemporaryDir m_dir;
    DesktopOpener m_desktop;
    QTimer m_dialogCloser;
    QHash<QString, Snapshot> m_fresh;
};

void ScenarioPagePairsTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_desktop.Install(m_dir.filePath(QStringLiteral("desktop"))));
    qputenv("QRX_REDUCE_MOTION", "1");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("config"))));
    const QString regions = QFINDTESTDATA("../../../resources/smarttax/social-contribution/regions.json");
    QVERIFY(!regions.isEmpty());
    qputenv("QRX_SOCIAL_CONTRIBUTION_DATA", QFile::encodeName(regions));
    // A question a calculation asks (a confirmation, a notice) is answered
    // with its default button by the user; here it is closed, so the run goes on.
    m_dialogCloser.setInterval(20);
    connect(&m_dialogCloser, &QTimer::timeout, this, [] {
        if (auto dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    m_dialogCloser.start();
}

std::unique_ptr<SmartTaxPage> ScenarioPagePairsTest::NewWorkspace()
{
    auto page = std::make_unique<SmartTaxPage>(nullptr, nullptr);
    page->resize(1200, 760);
    page->show();
    QApplication::setActiveWindow(page.get());
    Settle();
    return page;
}

void ScenarioPagePairsTest::CalculateWithDefaults(SmartTaxWorkspace &workspace)
{
    const QList<QPushButton *> buttons = CalculateButtons(workspace);
    for (const QPointer<QPushButton> button : buttons) {
        if (button && button->isVisible() && button->isEnabled())
            button->click();
        QString why;
        QVERIFY2(WaitUntilIdle(workspace, &why), qPrintable(why));
    }
}

const Snapshot &ScenarioPagePairsTest::Fresh(const QString &id)
{
    auto found = m_fresh.find(id);
    if (found == m_fresh.end()) {
        std::unique_ptr<SmartTaxPage> module = NewWorkspace();
        module->Workspace()->OpenScenario(id);
        QString why;
        if (!WaitUntilIdle(*module->Workspace(), &why))
            qFatal("%s opened fresh: %s", qPrintable(id), qPrintable(why));
        found = m_fresh.insert(id, TakeSnapshot(*module->Workspace()));
    }
    return found.value();
}

void ScenarioPagePairsTest::SamePageWhicheverCameBefore_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("page");
    const QList<smarttax::SmartTaxScenario> catalogue = smarttax::BuildScenarioCatalogue();
    const int wanted = PredecessorsPerPage();
    QRandomGenerator random(48);
    int place = 0;
    for (const smarttax::SmartTaxScenario &page : catalogue) {
        // The pages of its category (which share panels and tabs with it) and
        // the borrowing pages, then others drawn with the fixed seed: the
        // same pairs on every run.
        QStringList before;
        QStringList others;
        for (const smarttax::SmartTaxScenario &first : catalogue) {
            if (first.id == page.id)
                continue;
            const bool sibling = first.category == page.category
                || smarttax::workspace::CategoryOfScenario(first.id) == smarttax::workspace::CategoryOfScenario(page.id)
                || BorrowingPages().contains(first.id);
            (sibling ? before : others) << first.id;
        }
        for (int i = others.size() - 1; i > 0; --i)
            others.swapItemsAt(i, random.bounded(i + 1));
        before += others.mid(0, qMin(wanted, others.size()));
        // Drawn for every page, so the pairs are the same whichever part
        // runs; each page with all its pairs in one part.
        if (!InTestPart(place++))
            continue;
        for (const QString &first : qAsConst(before))
            QTest::newRow(qPrintable(QStringLiteral("%1 after %2").arg(page.id, first))) << first << page.id;
    }
}

void ScenarioPagePairsTest::SamePageWhicheverCameBefore()
{
    QFETCH(QString, before);
    QFETCH(QString, page);
    const Snapshot fresh = Fresh(page);
    std::unique_ptr<SmartTaxPage> module = NewWorkspace();
    SmartTaxWorkspace &workspace = *module->Workspace();
    QString why;
    QVERIFY(workspace.OpenScenario(before));
    QVERIFY2(WaitUntilIdle(workspace, &why), qPrintable(why));
    CalculateWithDefaults(workspace);
    if (QTest::currentTestFailed())
        return;
    workspace.ShowCategoriesEntry();
    QVERIFY2(WaitUntilIdle(workspace, &why), qPrintable(why));
    QApplication::setActiveWindow(module.get());   // back from a notice the calculation showed
    QVERIFY(workspace.OpenScenario(page));
    QVERIFY2(WaitUntilIdle(workspace, &why), qPrintable(why));
    const QStringList differences = Differences(fresh, TakeSnapshot(workspace), [&](const QString &key) {
        return Prescribed(before, page, key);
    });
    QVERIFY2(differences.isEmpty(), qPrintable(differences.mid(0, 40).join(QLatin1Char('\n'))));
}

QTEST_MAIN(ScenarioPagePairsTest)
#include "scenario_page_pairs_test.moc"
