#include "library/content/published_content_registry.h"
#include "smarttax/calculators/scenario_table.h"
#include "smarttax/panels/salaries/widgets/salary_raise_panel.h"
#include "tests/support/dated_data.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace smarttax;

namespace {

// The workspace parts the page borrows: a form in a scroll area, the action
// bar with its two buttons and the result view, in one column.
struct Host {
    // Owns the widgets below through Qt parenting. It is declared before panel so that it is
    // destroyed after it.
    QWidget window;
    QVBoxLayout *column = nullptr;
    QScrollArea *area = nullptr;
    QWidget *form = nullptr;
    QWidget *actionBar = nullptr;
    QHBoxLayout *actionLayout = nullptr;
    QPushButton *calculate = nullptr;
    QTextBrowser *result = nullptr;
    // Keyed by scenario field. The panel takes this map but offers its own through Editors(),
    // where raiseMonth is a combo box instead of a line edit, so the cases look editors up there.
    QMap<QString, QWidget *> editors;
    // Handed to the panel by address, so the cases can plant a stored choice and see directly what
    // the panel kept.
    SalaryRaiseChoices choices;
    // Counts the panel's change callback. Typing into an amount field does not raise it; picking
    // another month or accepting an editor dialog does.
    int changes = 0;
    // The answer given to stillCurrent. Setting it to false plays a user who has left the page.
    bool current = true;
    // Last among the members, so it is destroyed first, while the window still lives. The other
    // way round the window would delete it as a child and the unique_ptr would delete it a second
    // time.
    std::unique_ptr<SalaryRaisePanel> panel;

    // withMonth = false leaves out the raiseMonth editor altogether, to see what the panel does
    // when the field is absent.
    explicit Host(const QString &raiseMonth = QStringLiteral("7"), bool withMonth = true)
    {
        column = new QVBoxLayout(&window);
        area = new QScrollArea(&window);
        form = new QWidget;
        auto formLayout = new QVBoxLayout(form);
        for (const SmartTaxScenario &scenario : BuildScenarioCatalogue()) {
            if (scenario.id != QLatin1String("salary-raise"))
                continue;
            for (const ScenarioField &field : scenario.fields) {
                if (field.key == QLatin1String("raiseMonth") && !withMonth)
                    continue;
                // Every field starts as a plain line edit, the month included; turning the month
                // into a combo box is the panel's work. The object name matters because the combo
                // must carry the same one afterwards.
                auto edit = new QLineEdit(
                    field.key == QLatin1String("raiseMonth") ? raiseMonth : QString::number(field.defaultValue, 'f', 2),
                    form);
                edit->setObjectName(QStringLiteral("smartTaxInput_") + field.key);
                formLayout->addWidget(edit);
                editors.insert(field.key, edit);
            }
        }
        // The scroll area takes ownership of the form here. The panel later swaps in its own
        // fields widget and has to keep the form alive to put it back.
        area->setWidget(form);
        // This style, the spacing of 5, the stretches of 3, 2 and 1 and the minimum width of 50
        // differ from Qt's defaults, so givesTheWidgetsBack can tell a real restore from a reset
        // to defaults.
        area->setStyleSheet(QStringLiteral("QScrollArea{border:none;}"));
        column->addWidget(area, 2);
        actionBar = new QWidget(&window);
        actionLayout = new QHBoxLayout(actionBar);
        actionLayout->setSpacing(5);
        calculate = new QPushButton(QStringLiteral("计算"), actionBar);
        calculate->setObjectName(QStringLiteral("primaryButton"));
        auto clear = new QPushButton(QStringLiteral("清空"), actionBar);
        // Hidden from the start, and it has to be hidden again after a detach. It sits at layout
        // index 2, behind the button and the stretch.
        clear->hide();
        actionLayout->addWidget(calculate, 3);
        actionLayout->addStretch(2);
        actionLayout->addWidget(clear);
        column->addWidget(actionBar);
        result = new QTextBrowser(&window);
        result->setObjectName(QStringLiteral("smartTaxResult"));
        result->setMinimumWidth(50);
        column->addWidget(result, 1);
        window.resize(800, 900);
        // Shown so that layouts are activated and widgets get real sizes; the height checks depend
        // on that.
        window.show();
    }

    void Build()
    {
        // The panel must be built while the borrowed widgets are still in their original state,
        // since that is the state it gives back later.
        panel.reset(new SalaryRaisePanel(
            editors, &choices, actionBar, result, [this] { ++changes; }, &window));
        panel->stillCurrent = [this] { return current; };
        panel->ChangeUnit(0);
        panel->AdoptScrollArea(area);
        // The panel enters the column after it has taken the scroll area, at index 0.
        // givesTheWidgetsBack relies on this: the old widgets must return in front of it.
        column->insertWidget(0, panel.get());
    }
    QLineEdit *Edit(const char *key) const
    {
        // Gives null for raiseMonth, which is a combo box by now. Call it after Build, since panel
        // is empty before that.
        return qobject_cast<QLineEdit *>(panel->Editors().value(QLatin1String(key)));
    }
};

}   // namespace

class SalaryRaisePanelTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startMonth_data();
    void startMonth();
    void laysOutTheGrid();
    void unitLabels();
    void refusedChoicesAreNotTaken();
    void acceptedRegionWrittenInTheUnit();
    void acceptedDeductionsWrittenInTheUnit();
    void notCurrentOpensNothing();
    void showsAnEngineResult();
    void resultHeight();
    void givesTheWidgetsBack();

private:
    QTemporaryDir m_dir;
};

void SalaryRaisePanelTest::initTestCase()
{
    // The shipped rules for the year the test runs in: rules count only in
    // their own year.
    QVERIFY(m_dir.isValid());
    // A copy of the shipped rules goes into the temporary folder and the loader is pointed at it
    // through the environment. The region data below is used in place, so a case that needs a
    // region in effect has to search for one.
    const QString rules = WriteDataForYear(QStringLiteral(QRX_SOURCE_ROOT "/resources/smarttax/deduction-items/rules.json"),
                                           m_dir.path(), PublishedContentRegistry::Current()->asOf.year());
    QVERIFY(!rules.isEmpty());
    qputenv("QRX_DEDUCTION_RULES_DATA", rules.toLocal8Bit());
    qputenv("QRX_SOCIAL_CONTRIBUTION_DATA", QRX_SOURCE_ROOT "/resources/smarttax/social-contribution/regions.json");
}

void SalaryRaisePanelTest::startMonth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("shown");
    // A raise can start in months 2 to 12. Smaller or unreadable text ends at 2, and larger
    // numbers at 12.
    QTest::newRow("one") << "1" << true << "2月";
    QTest::newRow("letters") << "abc" << true << "2月";
    QTest::newRow("thirteen") << "13" << true << "12月";
    QTest::newRow("three") << "3" << true << "3月";
    // The text is unused in this row because no month editor is created; the panel then falls back
    // to July.
    QTest::newRow("absent") << "" << false << "7月";
}

void SalaryRaisePanelTest::startMonth()
{
    QFETCH(QString, text);
    QFETCH(bool, present);
    QFETCH(QString, shown);
    Host host(text, present);
    host.Build();
    auto month = qobject_cast<QComboBox *>(host.panel->Editors().value(QStringLiteral("raiseMonth")));
    QVERIFY(month);
    QCOMPARE(month->count(), 11);
    QCOMPARE(month->currentText(), shown);
    QCOMPARE(month->objectName(), QStringLiteral("smartTaxInput_raiseMonth"));
    // Moves to an index that differs from the current one, because QComboBox emits nothing when
    // the index stays the same. A total of 1 also shows that building the panel reported no
    // change.
    month->setCurrentIndex(month->currentIndex() == 0 ? 1 : 0);
    QCOMPARE(host.changes, 1);
}

void SalaryRaisePanelTest::laysOutTheGrid()
{
    Host host;
    host.Build();
    QCOMPARE(host.panel->Labels().size(), 7);
    QCOMPARE(host.panel->Labels().value(QStringLiteral("raise"))->text(),
             QStringLiteral("<span style='color:#B4233F'>* </span>计划涨薪幅度"));
    QCOMPARE(host.panel->Labels().value(QStringLiteral("social"))->text(), QStringLiteral("每月社保个人承担金额"));
    QCOMPARE(host.Edit("salary")->accessibleName(), QStringLiteral("涨薪前月工资（税前）"));
    QCOMPARE(host.Edit("salary")->minimumHeight(), 30);
    QCOMPARE(host.Edit("salary")->maximumHeight(), 30);
    // The borrowed parts now live inside the panel, while the old form is set aside hidden instead
    // of being deleted.
    QCOMPARE(host.area->widget(), host.panel->FieldsWidget());
    QCOMPARE(host.area->parentWidget(), host.panel.get());
    QVERIFY(host.form->isHidden());
    QCOMPARE(host.actionBar->parentWidget(), host.panel.get());
    QCOMPARE(host.result->parentWidget(), host.panel.get());
    auto social = host.panel->findChild<QToolButton *>(QStringLiteral("smartTaxFieldHelp_social"));
    QVERIFY(social);
    QCOMPARE(social->toolTip(), QStringLiteral("编辑社保和公积金"));
    QVERIFY(host.panel->findChild<QToolButton *>(QStringLiteral("smartTaxFieldHelp_special")));
    // The fields fit their scroll area without scrolling.
    QCoreApplication::processEvents();
    // The grid wraps, so its height depends on the width. The expected area height is what the
    // layout needs at the viewport width, taken as at least 100, plus the frame at top and bottom.
    QLayout *fields = host.panel->FieldsWidget()->layout();
    QVERIFY(fields->hasHeightForWidth());
    QCOMPARE(host.area->height(),
             fields->heightForWidth(qMax(100, host.area->viewport()->width())) + 2 * host.area->frameWidth());
}

void SalaryRaisePanelTest::unitLabels()
{
    Host host;
    host.Build();
    auto unit = [&host](const char *key) {
        return host.panel->findChild<QLabel *>(QStringLiteral("salaryRaiseUnit_") + QLatin1String(key))->text();
    };
    // The raise is an amount per month and its unit says so; the other amounts carry the bare
    // unit.
    QCOMPARE(unit("raise"), QStringLiteral("元/月"));
    QCOMPARE(unit("salary"), QStringLiteral("元"));
    host.panel->ChangeUnit(1);
    QCOMPARE(unit("raise"), QStringLiteral("万元/月"));
    QCOMPARE(unit("bonus"), QStringLiteral("万元"));
    // The month has a unit label as well, but with no text in either unit.
    QCOMPARE(unit("raiseMonth"), QString());
}

void SalaryRaisePanelTest::refusedChoicesAreNotTaken()
{
    Host host;
    host.Build();
    SocialContributionChoice before;
    before.regionId = QStringLiteral("kept-region");
    host.choices.social = before;
    // Plays a user who accepts a region that is not in the data. The dialog writes to the choice
    // it is given, and that must not reach the stored one.
    host.panel->SocialContributionEditor = [](SocialContributionChoice &choice) {
        choice.regionId = QStringLiteral("gone-region");
        return true;
    };
    const QString social = host.Edit("social")->text();
    host.panel->findChild<QToolButton *>(QStringLiteral("smartTaxFieldHelp_social"))->click();
    QString expected;
    SocialContributionChoice gone;
    gone.regionId = QStringLiteral("gone-region");
    // Takes the expected wording from the checker itself, so the case keeps working when the
    // message is reworded.
    QVERIFY(!VerifySocialRegionCurrent(gone, &expected));
    QCOMPARE(host.choices.social.regionId, QStringLiteral("kept-region"));
    QCOMPARE(host.Edit("social")->text(), social);
    QVERIFY(host.result->toPlainText().contains(expected));
    QVERIFY(host.result->toHtml().contains(QStringLiteral("#b4233f"), Qt::CaseInsensitive));
    // A refused answer is still reported once, although neither the choice nor the amounts moved.
    QCOMPARE(host.changes, 1);

    QString message;
    QString key;
    // kept-region is not in the data either, so the stored choice blocks the calculation and the
    // social field is named as the cause.
    QVERIFY(!host.panel->ValidateReferenceData(&message, &key));
    QCOMPARE(key, QStringLiteral("social"));
    // Typing into fund drops the stored region, so nothing is checked then.
    QTest::keyClicks(host.Edit("fund"), QStringLiteral("1"));
    QVERIFY(host.choices.social.regionId.isEmpty());
    QVERIFY(host.panel->ValidateReferenceData(&message, &key));

    host.panel->SocialContributionEditor = [](SocialContributionChoice &) { return false; };
    host.panel->findChild<QToolButton *>(QStringLiteral("smartTaxFieldHelp_social"))->click();
    // Still 1: typing into fund and cancelling the dialog both left the counter alone.
    QCOMPARE(host.changes, 1);
}

void SalaryRaisePanelTest::acceptedRegionWrittenInTheUnit()
{
    QList<SocialContributionChoice> regions;
    QString message;
    QVERIFY2(LoadSocialRegions(regions, &message), qPrintable(message));
    SocialContributionChoice current;
    for (const SocialContributionChoice &region : qAsConst(regions)) {
        // Looks for a region that is valid today and gives a social amount above zero, so that the
        // text expected below is not merely a zero.
        if (VerifySocialRegionCurrent(region) && ComputeSocialContribution(region, 0).employeeSocialCents > 0) {
            current = region;
            break;
        }
    }
    QVERIFY2(!current.regionId.isEmpty(), "no shipped region is in effect today");
    Host host;
    host.Build();
    // Set before the dialog is opened, as accepted amounts are written in the unit then in force.
    host.panel->ChangeUnit(1);
    host.panel->SocialContributionEditor = [&current](SocialContributionChoice &choice) {
        choice = current;
        return true;
    };
    host.panel->findChild<QToolButton *>(QStringLiteral("smartTaxFieldHelp_social"))->click();
    const SocialContributionAmounts amounts = ComputeSocialContribution(current, 0);
    // Cents to wan: one wan is 1000000 cents, and six decimals keep the last cent. 52000 cents,
    // for instance, reads 0.052000.
    QCOMPARE(host.Edit("social")->text(), QString::number(amounts.employeeSocialCents / 1000000.0, 'f', 6));
    QCOMPARE(host.Edit("fund")->text(), QString::number(amounts.employeeHousingCents / 1000000.0, 'f', 6));
    QCOMPARE(host.choices.social.regionId, current.regionId);
    QCOMPARE(host.changes, 1);
    QString key;
    QVERIFY(host.panel->ValidateReferenceData(&message, &key));
    QTest::keyClicks(host.Edit("social"), QStringLiteral("1"));
    // A typed amount no longer follows from the region, so the link to it is dropped.
    QVERIFY(host.choices.social.regionId.isEmpty());
}

void SalaryRaisePanelTest::acceptedDeductionsWrittenInTheUnit()
{
    Host host;
    host.Build();
    QString rulesMessage;
    const DeductionRules rules = LoadDeductionRules(&rulesMessage);
    // Built by hand with all that a real dialog would leave behind: confirmed, eligibility
    // reviewed, the rules in force and a monthly amount.
    DeductionChoice confirmed;
    confirmed.confirmed = true;
    confirmed.eligibilityReviewed = true;
    confirmed.rules = rules;
    confirmed.amounts.ok = true;
    confirmed.amounts.monthlyCents = 300050;
    // Checks the preparation first, so that unusable rules data is reported as such and not as a
    // failure of the panel.
    QVERIFY2(rules.IsUsable(), qPrintable(rulesMessage));
    QVERIFY(confirmed.MatchesCurrentRules());
    host.panel->ChangeUnit(1);
    host.panel->DeductionItemsEditor = [&confirmed](DeductionChoice &choice) {
        choice = confirmed;
        return true;
    };
    host.panel->findChild<QToolButton *>(QStringLiteral("smartTaxFieldHelp_special"))->click();
    // 300050 cents are 3000.50 yuan, or 0.300050 wan.
    QCOMPARE(host.Edit("special")->text(), QStringLiteral("0.300050"));
    QVERIFY(host.choices.deductions.confirmed);
    QCOMPARE(host.changes, 1);
    QString message;
    QString key;
    QVERIFY(host.panel->ValidateReferenceData(&message, &key));
    QTest::keyClicks(host.Edit("special"), QStringLiteral("9"));
    QVERIFY(!host.choices.deductions.confirmed);
}

void SalaryRaisePanelTest::notCurrentOpensNothing()
{
    Host host;
    host.Build();
    int opened = 0;
    host.panel->DeductionItemsEditor = [&opened](DeductionChoice &) {
        ++opened;
        return true;
    };
    host.current = false;
    host.panel->EditDeductions();
    QCOMPARE(opened, 0);
    // Leaving the page while the dialog is open drops its answer.
    host.current = true;
    // This dialog accepts, but the page stops being current while it is open. The panel therefore
    // has to ask stillCurrent again after the dialog returns, not just before it opens.
    host.panel->DeductionItemsEditor = [&](DeductionChoice &choice) {
        ++opened;
        host.current = false;
        choice.confirmed = true;
        return true;
    };
    host.panel->EditDeductions();
    QCOMPARE(opened, 1);
    QVERIFY(!host.choices.deductions.confirmed);
    QCOMPARE(host.changes, 0);
}

void SalaryRaisePanelTest::showsAnEngineResult()
{
    Host host;
    host.Build();
    SmartTaxRequest request;
    request.scenarioId = QStringLiteral("salary-raise");
    for (auto it = host.panel->Editors().cbegin(); it != host.panel->Editors().cend(); ++it) {
        if (auto combo = qobject_cast<QComboBox *>(it.value()))
            request.values.insert(it.key(), combo->currentData().toDouble());
        else
            request.values.insert(it.key(), qobject_cast<QLineEdit *>(it.value())->text().toDouble());
    }
    QCOMPARE(request.values.value(QStringLiteral("raiseMonth")), 7.0);
    const SmartTaxResult result = RunScenarioCalculation(request);
    QVERIFY2(result.ok, qPrintable(result.message));
    QVERIFY(!result.html.isEmpty());
    host.panel->ShowResult(result);
    const QString shown = host.result->toHtml();
    QVERIFY(host.result->toPlainText().contains(QStringLiteral("工资部分应纳税所得额")));
    // The engine's heading is taken off the top, and the colours it uses for its dark box are
    // replaced, since this page shows the result on a light ground.
    QVERIFY(!host.result->toPlainText().startsWith(QStringLiteral("计算过程与说明")));
    for (const char *colour : {"#e8e810", "#f4550c", "#01c5e0", "#e3dfdc", "#050f28"})
        QVERIFY2(!shown.contains(QLatin1String(colour), Qt::CaseInsensitive), colour);
    QVERIFY(host.result->styleSheet().contains(QStringLiteral("#F7FBFF")));

    // A successful result with no HTML must clear the previous one instead of leaving it on
    // screen.
    SmartTaxResult empty;
    empty.ok = true;
    host.panel->ShowResult(empty);
    QVERIFY(!host.result->toPlainText().contains(QStringLiteral("工资部分应纳税所得额")));
}

void SalaryRaisePanelTest::resultHeight()
{
    Host host;
    host.Build();
    SmartTaxResult result;
    result.ok = true;
    result.html = QStringLiteral("<p>短</p>");
    host.panel->ShowResult(result);
    // Short content gets a floor of 190 pixels; anything longer gets the document height rounded
    // up plus 24.
    QCOMPARE(host.result->height(), 190);
    QString longText;
    for (int i = 0; i < 40; ++i)
        longText += QStringLiteral("<p>第 %1 行</p>").arg(i);
    result.html = longText;
    host.panel->ShowResult(result);
    const int expected = static_cast<int>(std::ceil(host.result->document()->size().height())) + 24;
    // Makes sure the forty paragraphs really exceed the floor, otherwise the next comparison would
    // prove nothing about growth.
    QVERIFY(expected > 190);
    QCOMPARE(host.result->height(), expected);
}

void SalaryRaisePanelTest::givesTheWidgetsBack()
{
    Host host;
    // Taken before Build, because the panel restyles the view as soon as it adopts it.
    const QFont resultFont = host.result->font();
    const auto wrap = host.result->wordWrapMode();
    const int resultMinimumWidth = host.result->minimumWidth();
    host.Build();
    // Changes made to the button and its layout while the page is up. Detaching must undo these
    // too, going back to the values found at Build.
    host.calculate->setText(QStringLiteral("测 算"));
    host.calculate->setFixedSize(145, 32);
    host.actionLayout->setSpacing(0);
    host.actionLayout->setStretch(0, 1);
    SmartTaxResult result;
    result.ok = true;
    result.html = QStringLiteral("<p>结果</p>");
    host.panel->ShowResult(result);

    host.panel->DetachPanelFromHost();
    QVERIFY(host.panel->IsDetached());
    // Back in their old order, ahead of the panel the host put in later.
    QCOMPARE(host.column->indexOf(host.area), 0);
    QCOMPARE(host.column->indexOf(host.actionBar), 1);
    QCOMPARE(host.column->indexOf(host.result), 2);
    QCOMPARE(host.column->indexOf(host.panel.get()), 3);
    QCOMPARE(host.column->stretch(0), 2);
    QCOMPARE(host.column->stretch(2), 1);
    QCOMPARE(host.area->widget(), host.form);
    QVERIFY(!host.form->isHidden());
    QCOMPARE(host.calculate->text(), QStringLiteral("计算"));
    // setFixedSize had set the maximum to 145; a button left like that could not stretch in the
    // old layout.
    QCOMPARE(host.calculate->maximumWidth(), QWIDGETSIZE_MAX);
    QCOMPARE(host.actionLayout->spacing(), 5);
    QCOMPARE(host.actionLayout->stretch(0), 3);
    QCOMPARE(host.result->styleSheet(), QString());
    QCOMPARE(host.result->font(), resultFont);
    QCOMPARE(host.result->wordWrapMode(), wrap);
    QCOMPARE(host.result->minimumWidth(), resultMinimumWidth);
    QCOMPARE(host.result->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(host.result->document()->defaultStyleSheet(), QString());
    QVERIFY(host.actionLayout->itemAt(2)->widget()->isHidden());
    QCOMPARE(host.area->styleSheet(), QStringLiteral("QScrollArea{border:none;}"));
    host.panel->DetachPanelFromHost();   // a second call does nothing
    QCOMPARE(host.column->indexOf(host.area), 0);
    // A QPointer turns null when its object is deleted, so this proves that after a detach the
    // view belongs to the window and outlives the panel.
    QPointer<QTextBrowser> view = host.result;
    host.panel.reset();
    QVERIFY(view);
}

// Needs a full QApplication, as the cases create and show widgets.
QTEST_MAIN(SalaryRaisePanelTest)
#include "salary_raise_panel_test.moc"
