/*
 * Opens real SmartTaxWorkspace pages and checks the small controls on their field lines by
 * reading, clicking and typing into the widgets. Widgets are found by object names made of a fixed
 * prefix and the field's key, so the tests depend on those names. Test functions build a workspace
 * of their own, show it and open a scenario before looking anything up; initTestCase has to set
 * the data paths in the environment first. Clicks that open a dialog block until it closes, so
 * something that answers it, a zero timer or a ModalAnswerer, must be in place before the click.
 */
#include "library/content/published_content_registry.h"
#include "smarttax/calculators/scenario_table.h"
#include "smarttax/payroll/deduction_items_dialog.h"
#include "smarttax/workspace/smart_tax_workspace.h"
#include "smarttax/workspace/workspace_values.h"
#include "tests/support/dated_data.h"
#include "tests/support/scoped_environment.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using smarttax::DeductionItemsDialog;

// The controls that the salary and comparison pages put on their form
// lines: configuration buttons in place of the help buttons, the linked
// contribution boxes of annual planning and the deduction reset on typing.
class FieldLineControlsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void ButtonsGoToTheirFields_data();
    void ButtonsGoToTheirFields();
    void ConfigurationButtonsDescribeThemselves_data();
    void ConfigurationButtonsDescribeThemselves();
    void ConfigurationButtonOpensItsDialog_data();
    void ConfigurationButtonOpensItsDialog();
    void LinkedBoxesFollowTheChoice();
    void LinkedBoxCancelledKeepsTheChoice();
    void UpliftChoicesAreRadioButtons_data();
    void UpliftChoicesAreRadioButtons();
    void UpliftMarksItsRequiredRows();
    void TypingDropsTheConfiguredDeduction_data();
    void TypingDropsTheConfiguredDeduction();
    void ResetDropsTheConfiguredDeduction_data();
    void ResetDropsTheConfiguredDeduction();
    void ComparisonPagesShowUnits();
    void AnnualPlanningIsOneColumn();
    void DensePagesPackTheirRows();

private:
    // Declared before m_env so that it is destroyed after it: the directory still exists while the
    // variables that point into it are in force.
    QTemporaryDir m_dir;
    ScopedEnvironment m_env;
};

namespace {

// Used for the Chinese literals, which are UTF-8 in the source and would come out garbled through
// a Latin-1 conversion.
QString U(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Searches the whole tree below the parent, and both type and name must match. The result is null
// when nothing fits, which several tests use to prove that a control is absent.
template<typename T> T *Child(QWidget &parent, const QString &name)
{
    return parent.findChild<T *>(name);
}

// The fixed size keeps the geometry checks independent of a default window size. Showing the
// window also lets layouts and focus work as they do in use.
void Show(SmartTaxWorkspace &workspace)
{
    workspace.resize(1400, 900);
    workspace.show();
}

// Answers every new modal window: rejects it, or confirms a deduction
// dialog (with its eligibility question) and accepts anything else.
class ModalAnswerer : public QObject
{
public:
    // Polls every 20 ms, because the click that opens a dialog does not return until the dialog
    // closes, and only timers and events run meanwhile. The object must therefore be created
    // before the click and stay alive through it.
    explicit ModalAnswerer(bool confirm) : m_confirm(confirm)
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { Answer(); });
        m_timer.start();
    }
    // Class names of the modal windows in the order they appeared, with their namespace, for the
    // tests to compare.
    QStringList seen;

private:
    void Answer()
    {
        QWidget *modal = QApplication::activeModalWidget();
        // A window stays active for some ticks after it was answered, and must not be answered or
        // recorded twice. m_last is a QPointer, so it turns null when the window is deleted and a
        // later dialog at the same address still counts as new.
        if (!modal || modal == m_last)
            return;
        m_last = modal;
        // Recorded before the answer, since the answer may close the window.
        seen << QString::fromLatin1(modal->metaObject()->className());
        auto dialog = qobject_cast<QDialog *>(modal);
        auto socialConfirm = modal->findChild<QPushButton *>(QStringLiteral("socialConfirm"));
        // The special cases come before the plain dialog branch below: a QMessageBox is a QDialog
        // too and would otherwise just be rejected. The box has to offer both Yes and No, as
        // button() gives null for a button it lacks.
        if (auto box = qobject_cast<QMessageBox *>(modal)) {
            box->button(m_confirm ? QMessageBox::Yes : QMessageBox::No)->click();
        } else if (auto deductions = qobject_cast<DeductionItemsDialog *>(modal); deductions && m_confirm) {
            // Items of its own, so a reopened dialog tells them from the defaults.
            QTimer::singleShot(0, deductions, [deductions] {
                // The rent starts ticked, so this click takes it out, and its absence is what
                // later tells configured items from the defaults. The step is posted rather than
                // run directly: confirming can open a question with its own event loop, and
                // Answer() must have returned so that the polling timer can fire again and answer
                // it.
                deductions->findChild<QCheckBox *>(QStringLiteral("deduction_housing_rent.selected"))->click();
                deductions->ConfirmClicked();
            });
        } else if (socialConfirm && socialConfirm->isEnabled() && m_confirm) {
            // Reached only with an enabled button. A disabled one falls through to the rejection
            // below, so the dialog still closes.
            socialConfirm->click();
        } else if (dialog) {
            // Ends the dialog's event loop for whatever the cases above left over, and for every
            // dialog but message boxes when m_confirm is false. Without it the click under test
            // would never return.
            dialog->reject();
        }
    }
    bool m_confirm;
    QPointer<QWidget> m_last;
    QTimer m_timer;
};

// Searches the scenario that is open now, so OpenScenario must come first. An unknown key gives
// null.
const smarttax::ScenarioField *Field(const SmartTaxWorkspace &workspace, const QString &key)
{
    for (const smarttax::ScenarioField &field : workspace.CurrentScenario().fields) {
        if (field.key == key)
            return &field;
    }
    return nullptr;
}

}   // namespace

// Qt Test runs this once before the other test functions, so the environment is set before the
// first workspace is built. If a check fails here, the remaining tests do not run.
void FieldLineControlsTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Sends configuration to the temporary directory, so that the settings of the user who runs
    // the tests neither affect them nor get changed.
    m_env.Set("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("config"))));
    const QString regions = QFINDTESTDATA("../../../resources/smarttax/social-contribution/regions.json");
    // QFINDTESTDATA gives an empty string when the file is not found; stopping here is clearer
    // than failures later in the dialogs.
    QVERIFY(!regions.isEmpty());
    m_env.Set("QRX_SOCIAL_CONTRIBUTION_DATA", QFile::encodeName(regions));
    // Deduction rules count only in their own year.
    const QString rules =
        WriteDataForYear(QStringLiteral(QRX_SOURCE_ROOT "/resources/smarttax/deduction-items/rules.json"), m_dir.path(),
                         PublishedContentRegistry::Current()->asOf.year());
    QVERIFY(!rules.isEmpty());
    m_env.Set("QRX_DEDUCTION_RULES_DATA", rules.toLocal8Bit());
}

void FieldLineControlsTest::ButtonsGoToTheirFields_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("withButton");   // "*": every field
    QTest::addColumn<bool>("configuration");
    const QStringList socialSpecial {QStringLiteral("social"), QStringLiteral("special")};
    QTest::newRow("annual-planning") << "annual-planning"
                                     << QStringList {QStringLiteral("gross"), QStringLiteral("social"),
                                                     QStringLiteral("special")}
                                     << true;
    QTest::newRow("people-planning") << "people-planning" << socialSpecial << true;
    QTest::newRow("income-forms") << "income-forms" << socialSpecial << true;
    QTest::newRow("intermediary") << "intermediary" << socialSpecial << true;
    QTest::newRow("internet-labor") << "internet-labor" << socialSpecial << true;
    // An empty list means that no field of the page may have a button. The configuration flag does
    // not matter in such a row, because the loop moves on before it reads it.
    QTest::newRow("company-closure") << "company-closure" << QStringList() << false;
    QTest::newRow("boss-income") << "boss-income" << QStringList() << false;
    QTest::newRow("vat-sales") << "vat-sales" << QStringList() << false;
    QTest::newRow("bonus") << "bonus" << QStringList {QStringLiteral("*")} << false;
}

void FieldLineControlsTest::ButtonsGoToTheirFields()
{
    QFETCH(QString, id);
    QFETCH(QStringList, withButton);
    QFETCH(bool, configuration);
    SmartTaxWorkspace workspace;
    Show(workspace);
    QVERIFY(workspace.OpenScenario(id));
    const auto fields = workspace.CurrentScenario().fields;
    QVERIFY(!fields.isEmpty());
    for (const smarttax::ScenarioField &field : fields) {
        // Checked in both directions: a listed field must have its button and any other field must
        // not. On people-planning, for example, "social" and "special" need one while a button on
        // "gross" would fail the test.
        const bool expected = withButton.contains(QStringLiteral("*")) || withButton.contains(field.key);
        auto button = Child<QToolButton>(workspace, QStringLiteral("smartTaxFieldHelp_") + field.key);
        QVERIFY2(bool(button) == expected, qPrintable(field.key));
        if (!button)
            continue;
        // Both kinds share one object name prefix, so they are told apart by content: a
        // configuration button has no text and its own style, a help button shows a question mark.
        // An icon is needed on both.
        if (configuration) {
            QVERIFY2(button->text().isEmpty(), qPrintable(field.key));
            QCOMPARE(button->property("taxStyle").toString(), QStringLiteral("fieldHelp"));
        } else {
            QCOMPARE(button->text(), QStringLiteral("?"));
            QVERIFY(button->accessibleName().startsWith(U("查看")));
        }
        QVERIFY(!button->icon().isNull());
    }
    // The linked line has no button, as "linked" is not in the list for this page, but it has a
    // slot of the same 24 by 28 pixels as the page's buttons.
    if (id == QLatin1String("annual-planning")) {
        auto slot = Child<QWidget>(workspace, QStringLiteral("smartTaxAnnualActionSlot_linked"));
        QVERIFY(slot);
        QCOMPARE(slot->size(), QSize(24, 28));
    }
}

void FieldLineControlsTest::ConfigurationButtonsDescribeThemselves_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");   // "+": "编辑" and the field's label with its unit
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QSize>("size");
    // Only annual-planning uses the large size; the other pages have the small one.
    const QSize small(20, 20);
    const QSize large(24, 28);
    const QString social = U("配置地区社保与公积金");
    QTest::newRow("intermediary social") << "intermediary"
                                         << "social" << U("编辑每月社保公积金") << social << QString() << small;
    QTest::newRow("intermediary special")
        << "intermediary"
        << "special" << U("编辑月度专项附加扣除") << U("配置月度专项附加扣除") << QString() << small;
    QTest::newRow("internet-labor social") << "internet-labor"
                                           << "social"
                                           << "+" << social << QString() << small;
    QTest::newRow("internet-labor special") << "internet-labor"
                                            << "special"
                                            << "+" << U("配置月度专项附加扣除") << QString() << small;
    QTest::newRow("income-forms social") << "income-forms"
                                         << "social"
                                         << "+" << social << QString() << small;
    QTest::newRow("income-forms special") << "income-forms"
                                          << "special"
                                          << "+" << U("配置专项附加扣除") << QString() << small;
    QTest::newRow("people-planning social") << "people-planning"
                                            << "social"
                                            << "+" << social << U("打开社保公积金配置窗口") << small;
    QTest::newRow("people-planning special") << "people-planning"
                                             << "special"
                                             << "+" << U("配置扣除项明细") << U("打开扣除项配置窗口") << small;
    QTest::newRow("annual-planning social")
        << "annual-planning"
        << "social" << U("编辑每月社保个人承担金额") << social << U("打开社保公积金配置窗口") << large;
    QTest::newRow("annual-planning special")
        << "annual-planning"
        << "special" << U("编辑每月专项附加扣除总额") << U("配置扣除项明细") << U("打开扣除项配置窗口") << large;
    QTest::newRow("annual-planning gross")
        << "annual-planning"
        << "gross" << U("查看税前年收入总额") << U("查看税前年收入总额") << U("播放工资收入的6个部分") << large;
}

void FieldLineControlsTest::ConfigurationButtonsDescribeThemselves()
{
    QFETCH(QString, id);
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(QString, toolTip);
    QFETCH(QString, description);
    QFETCH(QSize, size);
    SmartTaxWorkspace workspace;
    Show(workspace);
    QVERIFY(workspace.OpenScenario(id));
    // Builds the expected name from the field's own label, with unit index 0, so these rows need
    // no edit when a label changes. The page must be open already for the field to be found.
    if (name == QLatin1String("+")) {
        const smarttax::ScenarioField *field = Field(workspace, key);
        QVERIFY(field);
        name = U("编辑") + smarttax::workspace::UnitLabel(field->label, 0);
    }
    auto button = Child<QToolButton>(workspace, QStringLiteral("smartTaxFieldHelp_") + key);
    QVERIFY(button);
    QCOMPARE(button->accessibleName(), name);
    QCOMPARE(button->toolTip(), toolTip);
    QCOMPARE(button->accessibleDescription(), description);
    QCOMPARE(button->size(), size);
    // The icon follows the button: 18 by 18 in a 20 by 20 button, 20 by 20 in the 24 by 28 one.
    QCOMPARE(button->iconSize(), size == QSize(20, 20) ? QSize(18, 18) : QSize(20, 20));
    // The button ends the line of its own field.
    auto row = Child<QWidget>(workspace, QStringLiteral("smartTaxField_") + key);
    QVERIFY(row && row->isAncestorOf(button));
    // The one button in the table that leads to help and not to a configuration dialog, so it
    // carries a help id. Its line must also show the required mark.
    if (key == QLatin1String("gross")) {
        QCOMPARE(button->property("originalHelpId").toString(), QStringLiteral("gzzc"));
        QVERIFY(row->findChild<QLabel *>(QStringLiteral("smartTaxRequiredMark")));
    }
}

void FieldLineControlsTest::ConfigurationButtonOpensItsDialog_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("dialog");
    // The names are compared with metaObject()->className(), which includes the namespace, so it
    // must be written out here.
    const QString social = QStringLiteral("smarttax::SocialContributionDialog");
    const QString deductions = QStringLiteral("smarttax::DeductionItemsDialog");
    // Five pages with two buttons each make ten rows, named for example "intermediary social".
    for (const char *id : {"annual-planning", "people-planning", "income-forms", "intermediary", "internet-labor"}) {
        QTest::addRow("%s social", id) << QString::fromLatin1(id) << "social" << social;
        QTest::addRow("%s special", id) << QString::fromLatin1(id) << "special" << deductions;
    }
}

void FieldLineControlsTest::ConfigurationButtonOpensItsDialog()
{
    QFETCH(QString, id);
    QFETCH(QString, key);
    QFETCH(QString, dialog);
    SmartTaxWorkspace workspace;
    Show(workspace);
    QVERIFY(workspace.OpenScenario(id));
    auto button = Child<QToolButton>(workspace, QStringLiteral("smartTaxFieldHelp_") + key);
    QVERIFY(button);
    QStringList seen;
    // Queued before the click, because click() returns only after the dialog has closed; the timer
    // fires inside the dialog's own event loop. It notes the class of the active window and then
    // rejects it. Had the click opened no dialog, the list would still be empty at the comparison
    // and the test would fail.
    QTimer::singleShot(0, [&seen] {
        QWidget *modal = QApplication::activeModalWidget();
        seen << (modal ? QString::fromLatin1(modal->metaObject()->className()) : QString());
        if (auto open = qobject_cast<QDialog *>(modal))
            open->reject();
    });
    button->click();
    QCOMPARE(seen, QStringList {dialog});
    // Cancelling the dialog must leave the same page open.
    QCOMPARE(workspace.CurrentScenarioId(), id);
}

// Sets the hidden combo box from code and checks that the two boxes follow it. Mode 0 ticks
// neither box, 1 the social one and 2 the one for both contributions.
void FieldLineControlsTest::LinkedBoxesFollowTheChoice()
{
    SmartTaxWorkspace workspace;
    Show(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("annual-planning")));
    auto combo = Child<QComboBox>(workspace, QStringLiteral("smartTaxInput_linked"));
    auto social = Child<QCheckBox>(workspace, QStringLiteral("sampleLinkedSocial"));
    auto both = Child<QCheckBox>(workspace, QStringLiteral("sampleLinkedBoth"));
    QVERIFY(combo && social && both);
    QCOMPARE(social->text(), U("社保缴费基数以实际月工资为准的模式"));
    QCOMPARE(both->text(), U("社保、公积金缴费基数都以实际月工资为准的模式"));
    auto row = Child<QWidget>(workspace, QStringLiteral("smartTaxField_linked"));
    QVERIFY(row->isAncestorOf(social) && row->isAncestorOf(both));
    QVERIFY(combo->isHidden());   // the boxes drive it
    QVERIFY(row->findChild<QLabel *>(QStringLiteral("smartTaxFieldLabel"))->isHidden());
    // At least 12 pixels must lie between the right edge of the first box and the left edge of the
    // second.
    QVERIFY(both->x() - (social->x() + social->width()) >= 12);

    // The spies start after the page was set up, so they count only what the mode changes below
    // cause.
    QSignalSpy socialToggled(social, &QCheckBox::toggled);
    QSignalSpy bothToggled(both, &QCheckBox::toggled);
    // The order covers a move from one box to the other (1 to 2), clearing (2 to 0) and ticking
    // from an empty state (0 to 2).
    for (int mode : {1, 2, 0, 2}) {
        // The combo box is searched by its data as a double, not by position, so the order of its
        // entries does not matter.
        const int index = combo->findData(double(mode));
        QVERIFY(index >= 0);
        combo->setCurrentIndex(index);
        QCOMPARE(social->isChecked(), mode == 1);
        QCOMPARE(both->isChecked(), mode == 2);
    }
    // Blocked while synchronised: no box asked for the dialog.
    QCOMPARE(socialToggled.count(), 0);
    QCOMPARE(bothToggled.count(), 0);
    QVERIFY(!QApplication::activeModalWidget());
}

void FieldLineControlsTest::UpliftChoicesAreRadioButtons_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("income rate") << QStringLiteral("incomeRate") << QList<int> {25, 15, 5}
                                 << QStringList {U("一般企业(所得税25%)"), U("高新企业(所得税15%)"),
                                                 U("小微企业(所得税5%)")};
    QTest::newRow("taxpayer") << QStringLiteral("general") << QList<int> {1, 0}
                              << QStringList {U("一般纳税人"), U("小规模纳税人")};
}

// Checks the link between the radio buttons and the hidden combo box three ways: the initial
// state, a click that must reach the combo box, and a combo box change that must reach the
// buttons.
void FieldLineControlsTest::UpliftChoicesAreRadioButtons()
{
    QFETCH(QString, key);
    QFETCH(QList<int>, values);
    QFETCH(QStringList, texts);
    SmartTaxWorkspace workspace;
    Show(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("invoice-uplift")));
    auto combo = Child<QComboBox>(workspace, QStringLiteral("smartTaxInput_") + key);
    QVERIFY(combo);
    QVERIFY(combo->isHidden());   // the buttons drive it
    QList<QRadioButton *> buttons;
    for (int i = 0; i < values.size(); ++i) {
        auto button = Child<QRadioButton>(workspace, QStringLiteral("sampleChoice_%1_%2").arg(key).arg(values.at(i)));
        QVERIFY2(button, qPrintable(QString::number(values.at(i))));
        QCOMPARE(button->text(), texts.at(i));
        // Whichever value the page starts with, the button for that value is ticked and the others
        // are not.
        QCOMPARE(button->isChecked(), combo->currentData().toInt() == values.at(i));
        buttons << button;
    }
    // Runs backwards so that the first button is clicked after another choice was made. For the
    // income rate the clicks go 5, 15, 25, so 25 has to be written by its click and cannot pass
    // merely because it was already the current value.
    for (int i = values.size() - 1; i >= 0; --i) {
        buttons.at(i)->click();
        QCOMPARE(combo->currentData().toInt(), values.at(i));
    }
    // The loop left the first value chosen, so moving the combo box to the last one is a real
    // change that the buttons have to follow.
    combo->setCurrentIndex(combo->findData(double(values.last())));
    QVERIFY(buttons.last()->isChecked());
    QVERIFY(!buttons.first()->isChecked());
}

void FieldLineControlsTest::UpliftMarksItsRequiredRows()
{
    SmartTaxWorkspace workspace;
    Show(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("invoice-uplift")));
    for (const char *key : {"incomeRate", "general", "gross", "invoiceType", "region", "burden", "supplierUplift"}) {
        auto row = Child<QWidget>(workspace, QStringLiteral("smartTaxField_") + QLatin1String(key));
        QVERIFY2(row, key);
        // The names are compared as whole words. Of the seven rows, incomeRate, general and
        // supplierUplift must have no mark.
        const bool required = QByteArray("gross invoiceType region burden").split(' ').contains(key);
        QCOMPARE(bool(row->findChild<QLabel *>(QStringLiteral("smartTaxRequiredMark"))), required);
    }
}

void FieldLineControlsTest::LinkedBoxCancelledKeepsTheChoice()
{
    SmartTaxWorkspace workspace;
    Show(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("annual-planning")));
    auto combo = Child<QComboBox>(workspace, QStringLiteral("smartTaxInput_linked"));
    auto social = Child<QCheckBox>(workspace, QStringLiteral("sampleLinkedSocial"));
    auto both = Child<QCheckBox>(workspace, QStringLiteral("sampleLinkedBoth"));
    {
        // The block ends this answerer before the next one starts. Two alive at once would
        // compete, and this one could reject the dialog that the other should confirm.
        ModalAnswerer cancel(false);
        social->click();
        // Comparing the whole list shows that exactly one window appeared.
        QCOMPARE(cancel.seen, QStringList {QStringLiteral("smarttax::SocialContributionDialog")});
    }
    // A fresh page starts in mode 0, so a cancelled dialog must leave both the combo box and the
    // box as they were before the click.
    QCOMPARE(combo->currentData().toInt(), 0);
    QVERIFY(!social->isChecked());
    {
        ModalAnswerer confirm(true);
        both->click();
        QCOMPARE(confirm.seen, QStringList {QStringLiteral("smarttax::SocialContributionDialog")});
    }
    QCOMPARE(combo->currentData().toInt(), 2);
    QVERIFY(both->isChecked() && !social->isChecked());
    // Unticking the mode clears it without a dialog.
    both->click();
    // No answerer is alive at this point, so a dialog opened by the click would have blocked the
    // test rather than gone unnoticed.
    QCOMPARE(combo->currentData().toInt(), 0);
    QVERIFY(!both->isChecked());
}

void FieldLineControlsTest::TypingDropsTheConfiguredDeduction_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("anyChange");   // a programmatic change drops it too
    QTest::newRow("annual-planning") << "annual-planning" << true;
    QTest::newRow("people-planning") << "people-planning" << false;
}

// Configures the deduction without the rent, then opens the dialog again after each step to see
// whether those items are still in use: at once, after a page switch, after a change from code and
// after typing.
void FieldLineControlsTest::TypingDropsTheConfiguredDeduction()
{
    QFETCH(QString, id);
    QFETCH(bool, anyChange);
    SmartTaxWorkspace workspace;
    Show(workspace);
    QVERIFY(workspace.OpenScenario(id));
    // Whether the deduction dialog opens on the configured items (the rent
    // left out) rather than on the defaults.
    const auto configured = [&workspace] {
        // The result is -1 if no deduction dialog opened, 0 if it shows the rent ticked as in the
        // defaults, and 1 if the rent is left out as configured. The dialog is rejected each time,
        // so that asking does not alter the items.
        int kept = -1;
        QTimer::singleShot(0, [&kept] {
            if (auto dialog = qobject_cast<DeductionItemsDialog *>(QApplication::activeModalWidget())) {
                kept = !dialog->findChild<QCheckBox *>(QStringLiteral("deduction_housing_rent.selected"))->isChecked();
                dialog->reject();
            }
        });
        // The button is looked up on every call, since the lambda is also used after the page was
        // left and opened again.
        Child<QToolButton>(workspace, QStringLiteral("smartTaxFieldHelp_special"))->click();
        return kept;
    };
    {
        ModalAnswerer confirm(true);
        Child<QToolButton>(workspace, QStringLiteral("smartTaxFieldHelp_special"))->click();
        // Tests for membership and not equality, because the eligibility question may have been
        // recorded as well.
        QVERIFY(confirm.seen.contains(QStringLiteral("smarttax::DeductionItemsDialog")));
    }
    auto special = Child<QLineEdit>(workspace, QStringLiteral("smartTaxInput_special"));
    QVERIFY(!special->text().isEmpty());
    QCOMPARE(configured(), 1);
    if (anyChange)
        QVERIFY(!special->property("computedFieldState").toString().isEmpty());
    // A page switch and back restores the amount and keeps the items.
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    QVERIFY(workspace.OpenScenario(id));
    // Found again after the page switch, so that the checks below do not rely on a pointer from
    // the earlier visit.
    special = Child<QLineEdit>(workspace, QStringLiteral("smartTaxInput_special"));
    QCOMPARE(configured(), 1);

    // setText() emits textChanged but not textEdited, so it stands for a change made by code. On
    // annual-planning that already drops the items (1 becomes 0); on people-planning they stay
    // until the user types.
    special->setText(QStringLiteral("1500"));
    QCOMPARE(configured(), anyChange ? 0 : 1);
    if (anyChange) {
        QVERIFY(special->property("computedFieldState").toString().isEmpty());
        return;
    }
    special->setFocus();
    // Selects the old amount so that the typed digits replace it; otherwise they would be added to
    // the 1500.
    special->selectAll();
    QTest::keyClicks(special, QStringLiteral("1200"));
    QCOMPARE(special->text(), QStringLiteral("1200"));
    QCOMPARE(configured(), 0);
}

void FieldLineControlsTest::ResetDropsTheConfiguredDeduction_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("annual-planning") << "annual-planning";
    QTest::newRow("people-planning") << "people-planning";
    QTest::newRow("internet-labor") << "internet-labor";
}

// Configures the deduction without the rent, resets the page and opens the dialog once more.
// Clearing the input alone is not enough: the items behind the amount have to return to the
// defaults too.
void FieldLineControlsTest::ResetDropsTheConfiguredDeduction()
{
    QFETCH(QString, id);
    SmartTaxWorkspace workspace;
    Show(workspace);
    QVERIFY(workspace.OpenScenario(id));
    {
        ModalAnswerer confirm(true);
        Child<QToolButton>(workspace, QStringLiteral("smartTaxFieldHelp_special"))->click();
        QVERIFY(confirm.seen.contains(QStringLiteral("smarttax::DeductionItemsDialog")));
    }
    // Makes sure there is an amount to lose, as the checks after the reset would prove nothing on
    // an empty field.
    QVERIFY(!Child<QLineEdit>(workspace, QStringLiteral("smartTaxInput_special"))->text().isEmpty());
    {
        ModalAnswerer yes(true);   // the question before the inputs go
        workspace.Reset();
    }
    auto special = Child<QLineEdit>(workspace, QStringLiteral("smartTaxInput_special"));
    QVERIFY(special->property("computedFieldState").toString().isEmpty());
    // Stays -1 if no dialog opens, so the final comparison with 0 requires both an opened dialog
    // and a rent that is ticked again.
    int kept = -1;
    QTimer::singleShot(0, [&kept] {
        if (auto dialog = qobject_cast<DeductionItemsDialog *>(QApplication::activeModalWidget())) {
            kept = !dialog->findChild<QCheckBox *>(QStringLiteral("deduction_housing_rent.selected"))->isChecked();
            dialog->reject();
        }
    });
    Child<QToolButton>(workspace, QStringLiteral("smartTaxFieldHelp_special"))->click();
    QCOMPARE(kept, 0);
}

void FieldLineControlsTest::ComparisonPagesShowUnits()
{
    SmartTaxWorkspace workspace;
    Show(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("income-forms")));
    auto unit = Child<QLabel>(workspace, QStringLiteral("smartTaxOriginalUnit_exemptAmount"));
    QVERIFY(unit);
    QCOMPARE(unit->text(), U("元/月"));
    QCOMPARE(unit->property("taxStyle").toString(), QStringLiteral("unit"));
    QVERIFY(unit->accessibleName().endsWith(U("单位：元/月")));
    QVERIFY(Child<QLabel>(workspace, QStringLiteral("smartTaxOriginalUnit_social")));
    // The card inputs' lines are close.
    auto cost = Child<QWidget>(workspace, QStringLiteral("smartTaxField_cost"));
    // The first item of the line's layout is itself a layout, and its spacing is the one meant
    // here.
    QCOMPARE(cost->layout()->itemAt(0)->layout()->spacing(), 2);
    QVERIFY(workspace.OpenScenario(QStringLiteral("intermediary")));
    QVERIFY(Child<QLabel>(workspace, QStringLiteral("smartTaxOriginalUnit_bossSalary")));
    // The same field may show its unit on one page and not on another: income-forms has a label
    // for "social", intermediary has none.
    QVERIFY(!Child<QLabel>(workspace, QStringLiteral("smartTaxOriginalUnit_social")));
    QVERIFY(workspace.OpenScenario(QStringLiteral("people-planning")));
    auto people = Child<QLabel>(workspace, QStringLiteral("smartTaxPeopleUnit_gross"));
    QVERIFY(people);
    QCOMPARE(people->text(), U("元"));
    QCOMPARE(Child<QLabel>(workspace, QStringLiteral("smartTaxPeopleUnit_months"))->text(), U("月"));
    // Index 1 is the larger unit. The label pointer was taken before the switch, so the text check
    // below also shows that the existing label is updated in place.
    Child<QComboBox>(workspace, QStringLiteral("smartTaxUnit"))->setCurrentIndex(1);
    QCOMPARE(workspace.CurrentUnit(), 1);
    QCOMPARE(people->text(), U("万元"));
}

void FieldLineControlsTest::AnnualPlanningIsOneColumn()
{
    SmartTaxWorkspace workspace;
    Show(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("annual-planning")));
    // Lets pending layout events run before positions are read.
    QCoreApplication::processEvents();
    const QStringList order {QStringLiteral("linked"),           QStringLiteral("gross"),
                             QStringLiteral("social"),           QStringLiteral("fund"),
                             QStringLiteral("special"),          QStringLiteral("months"),
                             QStringLiteral("socialMin"),        QStringLiteral("socialMax"),
                             QStringLiteral("pensionRate"),      QStringLiteral("medicalRate"),
                             QStringLiteral("unemploymentRate"), QStringLiteral("fundMin"),
                             QStringLiteral("fundMax"),          QStringLiteral("fundRate"),
                             QStringLiteral("extraFundRate")};
    auto form = Child<QWidget>(workspace, QStringLiteral("smartTaxInputForm"));
    QList<QWidget *> hosts;
    // A container of field lines is recognised by its "fieldIds" property. Exactly one is
    // expected, meaning that all fields share a single grid and are not split into sections.
    for (QWidget *widget : form->findChildren<QWidget *>()) {
        if (widget->property("fieldIds").isValid())
            hosts << widget;
    }
    QCOMPARE(hosts.size(), 1);
    QCOMPARE(hosts.first()->property("fieldIds").toStringList(), order);
    QCOMPARE(hosts.first()->property("columns").toInt(), 1);
    auto grid = qobject_cast<QGridLayout *>(hosts.first()->layout());
    QVERIFY(grid);
    QCOMPARE(grid->verticalSpacing(), 5);
    int lastRow = -1;
    for (const QString &key : order) {
        auto row = Child<QWidget>(workspace, QStringLiteral("smartTaxField_") + key);
        // A key can lack a line widget of its own; its place in the order was already checked
        // through "fieldIds".
        if (!row)
            continue;
        const int index = grid->indexOf(row);
        QVERIFY2(index >= 0, qPrintable(key));
        int gridRow = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &gridRow, &column, &rowSpan, &columnSpan);
        QCOMPARE(column, 0);
        // Rows must increase strictly but may leave gaps: 0, 2, 3 passes, while two fields in one
        // row fail. Starting lastRow at -1 lets the first field sit in row 0.
        QVERIFY2(gridRow > lastRow, qPrintable(key));
        lastRow = gridRow;
    }
    // The line of the income starts after its leading space.
    auto gross = Child<QWidget>(workspace, QStringLiteral("smartTaxField_gross"));
    QCOMPARE(gross->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(gross->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QVERIFY(gross->findChild<QLabel *>(QStringLiteral("smartTaxFieldLabel"))->x() >= 14);
}

// Walks the whole scenario catalogue and checks the widths and spacings of pages on the standard
// form, so a newly added scenario is covered too unless it is listed as having its own layout.
void FieldLineControlsTest::DensePagesPackTheirRows()
{
    // Pages laid out by a panel or an arrangement of their own keep theirs.
    const QStringList own {
        QStringLiteral("vehicle-rental"),    QStringLiteral("property-rental"),  QStringLiteral("severance"),
        QStringLiteral("batch-planning"),    QStringLiteral("equity-structure"), QStringLiteral("invoice-uplift"),
        QStringLiteral("annual-planning"),   QStringLiteral("salary"),           QStringLiteral("multi-source-income"),
        QStringLiteral("people-planning"),   QStringLiteral("internet-labor"),   QStringLiteral("property-sale"),
        QStringLiteral("vat-sales"),         QStringLiteral("vat-credit"),       QStringLiteral("income-forms"),
        QStringLiteral("intermediary"),      QStringLiteral("boss-income"),      QStringLiteral("company-closure"),
        QStringLiteral("individual-company")};
    SmartTaxWorkspace workspace;
    Show(workspace);
    int dense = 0;
    int loose = 0;
    for (const smarttax::SmartTaxScenario &scenario : smarttax::BuildScenarioCatalogue()) {
        if (own.contains(scenario.id) || !workspace.OpenScenario(scenario.id))
            continue;
        auto form = Child<QWidget>(workspace, QStringLiteral("smartTaxInputForm"));
        // A page is dense from six fields on, or with any extra fields. Five fields alone make it
        // loose; five and one extra make it dense.
        const bool isDense = scenario.fields.size() >= 6 || !scenario.extraFields.isEmpty();
        bool checked = false;
        for (const smarttax::ScenarioField &field : scenario.fields) {
            auto row = form->findChild<QWidget *>(QStringLiteral("smartTaxField_") + field.key);
            auto editor = form->findChild<QWidget *>(QStringLiteral("smartTaxInput_") + field.key);
            if (!row || !editor || !row->isAncestorOf(editor))
                continue;   // a panel holds the inputs
            auto label = row->findChild<QLabel *>(QStringLiteral("smartTaxFieldLabel"));
            if (!label || label->isHidden())
                continue;   // the standard form parked under a panel
            const QString where = scenario.id + QLatin1Char('/') + field.key;
            if (isDense) {
                // Equal minimum and maximum fix the label at 96 pixels. A long text may not fit
                // into that, so the tooltip has to repeat it in full.
                QVERIFY2(label->minimumWidth() == 96 && label->maximumWidth() == 96, qPrintable(where));
                QVERIFY2(label->toolTip() == label->text(), qPrintable(where));
                QVERIFY2(editor->minimumWidth() == 100, qPrintable(where));
            } else {
                QVERIFY2(label->maximumWidth() == 132, qPrintable(where));
            }
            checked = true;
        }
        // A page where every line was skipped proves nothing and is left out of both counts.
        if (!checked)
            continue;
        isDense ? ++dense : ++loose;
        if (!isDense)
            continue;
        // The gap between the parts of the form is 6, or 4 when the page has extra fields as well.
        QCOMPARE(form->layout()->spacing(), scenario.extraFields.isEmpty() ? 6 : 4);
        for (QWidget *host : form->findChildren<QWidget *>()) {
            auto grid = qobject_cast<QGridLayout *>(host->layout());
            if (!grid || !host->property("fieldIds").isValid())
                continue;
            QCOMPARE(grid->horizontalSpacing(), 7);
            QCOMPARE(grid->verticalSpacing(), 4);
        }
    }
    // Guards against passing without checking anything. If an object name changed, for instance,
    // the loop would skip every line and only these two counts would show it.
    QVERIFY(dense > 0);
    QVERIFY(loose > 0);
}

// Provides main() with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(FieldLineControlsTest)
#include "field_line_controls_test.moc"
