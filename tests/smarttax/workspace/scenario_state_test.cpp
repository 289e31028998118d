/*
 * Opens scenario pages in a real SmartTaxWorkspace, changes something on them, goes to the "bonus"
 * page and back, and checks what the reopened page shows. The helpers find widgets by object name
 * and type, and answer the modal industry dialog from a timer queued before the click that opens
 * it. Each test builds its own workspace, so kept page state does not pass from one test to the
 * next. The published content registry is the exception: it is shared by the whole process, and
 * the test that fills it also empties it again.
 */
#include "smarttax/workspace/smart_tax_workspace.h"

#include "library/content/published_content_registry.h"
#include "smarttax/panels/transactions/industry_rates.h"
#include "tests/support/published_content_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

// What a page keeps when the user leaves it and comes back: the chosen
// reference industries, the boxes that show a choice, the retirement inputs.
class ScenarioStateTest : public QObject
{
    Q_OBJECT
private slots:
    void TaxBurdenIndustryComesBack();
    void TaxBurdenIndustryDroppedWhenTheRateMoved();
    // Qt Test pairs a slot ending in _data with the slot of the same stem and runs that slot once
    // per row, so the two names must change together.
    void TaxBurdenIndustryFollowsThePublishedRates_data();
    void TaxBurdenIndustryFollowsThePublishedRates();
    void InvoiceUpliftIndustryComesBack();
    void LinkedBoxesFollowTheRestoredMode_data();
    void LinkedBoxesFollowTheRestoredMode();
    void ExtraSocialBoxFollowsTheRestoredChoice();
    void RetirementInputsAreKept();
    void UpliftOffersTheReferenceOfItsTaxpayer();
};

namespace {

// Searches the whole widget tree below the workspace and matches both name and type: a combo box
// asked for as a QLineEdit counts as not found.
template<typename T> T *Get(QWidget &workspace, const QString &name)
{
    T *child = workspace.findChild<T *>(name);
    // The warning puts the missing name in the test log, which a null pointer alone would not
    // tell.
    if (!child)
        qWarning("no child %s", qPrintable(name));
    return child;
}

// Serves line edits only. Combo boxes and spin boxes share the "smartTaxInput_" prefix but go
// through Get with their own type.
QLineEdit *Input(QWidget &workspace, const char *key)
{
    return Get<QLineEdit>(workspace, QStringLiteral("smartTaxInput_") + QLatin1String(key));
}

// Picks the industry of that index in the industry dialog the action opens.
void ChooseIndustry(int index, const std::function<void()> &open)
{
    bool seen = false;
    // Queued before open() because the click does not return while the modal dialog runs its own
    // event loop. The zero timer fires inside that loop, when the dialog is already the active
    // modal widget.
    QTimer::singleShot(0, qApp, [index, &seen] {
        auto dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        auto group = dialog ? dialog->findChild<QButtonGroup *>(QStringLiteral("taxBurdenIndustryOptions")) : nullptr;
        // If the options or the wanted button are missing, the dialog is still rejected: otherwise
        // open() would never return. seen stays false and the check after open() reports it.
        if (!group || !group->button(index)) {
            if (dialog)
                dialog->reject();
            return;
        }
        seen = true;
        // The index is the button's id in the group, and the tests also use it as the place in the
        // list of rates: button 2 stands for rates.at(2).
        group->button(index)->setChecked(true);
        dialog->accept();
    });
    open();
    // A failing QVERIFY returns from this helper only. The calling test is marked as failed but
    // runs on with its next statement.
    QVERIFY(seen);
}

// The tool tip is where the page names its chosen industry. With none chosen it holds the general
// prompt to pick one, so a single text tells both states apart.
QString ReferenceTip(QWidget &workspace)
{
    return Get<QToolButton>(workspace, QStringLiteral("taxBurdenIndustryReference"))->toolTip();
}

}   // namespace

void ScenarioStateTest::TaxBurdenIndustryComesBack()
{
    const QList<smarttax::IndustryRate> rates = smarttax::TaxBurdenUi::IndustryBurdenRates();
    // Index 2 is chosen below, so at least three rates must exist before rates.at(2) is read.
    QVERIFY(rates.size() > 2);
    for (const char *id : {"vat-sales", "vat-credit"}) {
        SmartTaxWorkspace workspace;
        QVERIFY(workspace.OpenScenario(QLatin1String(id)));
        QCOMPARE(ReferenceTip(workspace), QStringLiteral("选择行业增值税税负率历史参考值"));
        ChooseIndustry(2, [&workspace] { Get<QToolButton>(workspace, QStringLiteral("taxBurdenIndustryReference"))->click(); });
        const QString chosen = QStringLiteral("已选择：%1（历史参考值）").arg(rates.at(2).name);
        QCOMPARE(ReferenceTip(workspace), chosen);
        // Read back from the field after the choice, not computed from the rate, so the later
        // comparison does not depend on how the rate is formatted.
        const QString burden = Input(workspace, "burden")->text();
        // The sibling scenario's amount and the optional base come back too.
        const char *sibling = QByteArray(id) == "vat-sales" ? "sales" : "credit";
        Input(workspace, sibling)->setText(QStringLiteral("800.00"));
        Input(workspace, "creditBase")->setText(QStringLiteral("1200.00"));

        QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
        QVERIFY(workspace.OpenScenario(QLatin1String(id)));
        QCOMPARE(Input(workspace, "burden")->text(), burden);
        // The field carries the chosen industry's index as a dynamic property. A property that was
        // not set would read as 0 through toInt(), which is itself a valid index, so "none" has to
        // be stored explicitly as -1.
        QCOMPARE(Input(workspace, "burden")->property("taxBurdenIndustryIndex").toInt(), 2);
        QCOMPARE(ReferenceTip(workspace), chosen);
        QCOMPARE(Input(workspace, sibling)->text(), QStringLiteral("800.00"));
        QCOMPARE(Input(workspace, "creditBase")->text(), QStringLiteral("1200.00"));
        // The dialog opens on the kept industry.
        QVariant preset;
        // Only looks at the checked button and then rejects the dialog, so the kept choice is not
        // altered. If no dialog or group is found, preset stays invalid and reads as 0, which
        // fails the comparison with 2.
        QTimer::singleShot(0, qApp, [&preset] {
            auto dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            auto group = dialog ? dialog->findChild<QButtonGroup *>(QStringLiteral("taxBurdenIndustryOptions")) : nullptr;
            if (group)
                preset = group->checkedId();
            if (dialog)
                dialog->reject();
        });
        Get<QToolButton>(workspace, QStringLiteral("taxBurdenIndustryReference"))->click();
        QCOMPARE(preset.toInt(), 2);
    }
}

void ScenarioStateTest::TaxBurdenIndustryDroppedWhenTheRateMoved()
{
    SmartTaxWorkspace workspace;
    QVERIFY(workspace.OpenScenario(QStringLiteral("vat-sales")));
    ChooseIndustry(1, [&workspace] { Get<QToolButton>(workspace, QStringLiteral("taxBurdenIndustryReference"))->click(); });
    QVERIFY(ReferenceTip(workspace).startsWith(QStringLiteral("已选择：")));
    // A typed rate is no industry's any more.
    Input(workspace, "burden")->setText(QStringLiteral("99.5"));
    // The checks come only after the round trip: restoring must bring back the typed 99.5 without
    // reviving index 1, which was chosen before it.
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    QVERIFY(workspace.OpenScenario(QStringLiteral("vat-sales")));
    QCOMPARE(Input(workspace, "burden")->text(), QStringLiteral("99.5"));
    QCOMPARE(Input(workspace, "burden")->property("taxBurdenIndustryIndex").toInt(), -1);
    QCOMPARE(ReferenceTip(workspace), QStringLiteral("选择行业增值税税负率历史参考值"));
}

void ScenarioStateTest::TaxBurdenIndustryFollowsThePublishedRates_data()
{
    QTest::addColumn<QString>("change");
    // The index expected on the burden field after the return, with -1 for no industry.
    QTest::addColumn<int>("kept");
    QTest::newRow("the same rates published") << "same" << 2;
    QTest::newRow("the chosen industry's rate moved") << "moved" << -1;
    // Two entries are published, with indexes 0 and 1, so the kept index 2 points past the end.
    QTest::newRow("the list ends before the chosen industry") << "shorter" << -1;
}

// The rates published while the page was left decide whether the chosen
// industry still stands behind the restored rate.
void ScenarioStateTest::TaxBurdenIndustryFollowsThePublishedRates()
{
    QFETCH(QString, change);
    QFETCH(int, kept);
    // The destructor empties the shared registry on every way out, including the early return of a
    // failed check; otherwise the next row would start from this row's rates. Being declared
    // before the workspace and the folder, it runs after both are destroyed.
    struct Unpublish {
        ~Unpublish() { PublishedContentRegistry::Instance() = PublishedContentRegistry(); }
    } unpublish;
    // A copy taken before anything is published. It supplies the entries to publish and, at the
    // end, the name expected in the tool tip.
    const QList<smarttax::IndustryRate> rates = smarttax::TaxBurdenUi::IndustryBurdenRates();
    QVERIFY(rates.size() > 3);
    SmartTaxWorkspace workspace;
    QVERIFY(workspace.OpenScenario(QStringLiteral("vat-sales")));
    ChooseIndustry(2, [&workspace] { Get<QToolButton>(workspace, QStringLiteral("taxBurdenIndustryReference"))->click(); });
    const QString burden = Input(workspace, "burden")->text();
    // The page has to be left before the new rates are published, so that the change meets a
    // stored state and not an open page.
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));

    QJsonArray entries;
    for (int i = 0; i < (change == QLatin1String("shorter") ? 2 : rates.size()); ++i) {
        // Only "moved" changes a value, and only at index 2: a rate of 3.0 there would be
        // published as 3.5 under the same name.
        const double value = rates.at(i).value + (change == QLatin1String("moved") && i == 2 ? 0.5 : 0);
        entries.append(QJsonObject{{QStringLiteral("name"), rates.at(i).name}, {QStringLiteral("value"), value}});
    }
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    AddPublishedItem(PublishedContentRegistry::Instance(), QStringLiteral("industry-vat"),
                     QJsonDocument(QJsonObject{{QStringLiteral("entries"), entries}}).toJson(), folder.path());
    // Confirms that the rates are now read from the published item; for "shorter" the count falls
    // to 2.
    QCOMPARE(smarttax::TaxBurdenUi::IndustryBurdenRates().size(), entries.size());

    QVERIFY(workspace.OpenScenario(QStringLiteral("vat-sales")));
    // The rate itself comes back in all three cases. Only its link to an industry may be dropped.
    QCOMPARE(Input(workspace, "burden")->text(), burden);
    QCOMPARE(Input(workspace, "burden")->property("taxBurdenIndustryIndex").toInt(), kept);
    QCOMPARE(ReferenceTip(workspace), kept < 0 ? QStringLiteral("选择行业增值税税负率历史参考值")
                                                : QStringLiteral("已选择：%1（历史参考值）").arg(rates.at(kept).name));
}

void ScenarioStateTest::InvoiceUpliftIndustryComesBack()
{
    SmartTaxWorkspace workspace;
    QVERIFY(workspace.OpenScenario(QStringLiteral("invoice-uplift")));
    // Captured before any industry is chosen. The last check uses it to show that the state has
    // its industry key even on an untouched page.
    const QVariantMap untouched = workspace.CaptureScenarioState(QStringLiteral("invoice-uplift"));
    auto general = Get<QComboBox>(workspace, QStringLiteral("smartTaxInput_general"));
    // Selected by the item's stored value, not its row or label, so reordering the list does not
    // matter. The value 1 is the one that shows the VAT chooser clicked below.
    general->setCurrentIndex(general->findData(1.0));
    auto chooser = Get<QAbstractButton>(workspace, QStringLiteral("invoiceUpliftVatEdit"));
    QVERIFY(chooser);
    ChooseIndustry(3, [chooser] { chooser->click(); });
    // This page keeps its index under another property name than the tax burden pages, though its
    // dialog uses the same option group name.
    QCOMPARE(Input(workspace, "burden")->property("invoiceVatIndustry").toInt(), 3);
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    QVERIFY(workspace.OpenScenario(QStringLiteral("invoice-uplift")));
    QCOMPARE(Input(workspace, "burden")->property("invoiceVatIndustry").toInt(), 3);
    QVariant preset;
    QTimer::singleShot(0, qApp, [&preset] {
        auto dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        auto group = dialog ? dialog->findChild<QButtonGroup *>(QStringLiteral("taxBurdenIndustryOptions")) : nullptr;
        if (group)
            preset = group->checkedId();
        if (dialog)
            dialog->reject();
    });
    Get<QAbstractButton>(workspace, QStringLiteral("invoiceUpliftVatEdit"))->click();
    QCOMPARE(preset.toInt(), 3);
    QVERIFY(untouched.contains(QStringLiteral("_invoiceVatIndustry")));
}

void ScenarioStateTest::LinkedBoxesFollowTheRestoredMode_data()
{
    QTest::addColumn<double>("mode");
    QTest::addColumn<bool>("social");
    QTest::addColumn<bool>("both");
    // The boxes exclude each other: mode 1 checks the social box only, mode 2 the combined box
    // only, and mode 0 neither.
    QTest::newRow("social at the actual wage") << 1.0 << true << false;
    QTest::newRow("social and fund at the actual wage") << 2.0 << false << true;
    QTest::newRow("entered contributions") << 0.0 << false << false;
}

void ScenarioStateTest::LinkedBoxesFollowTheRestoredMode()
{
    QFETCH(double, mode);
    QFETCH(bool, social);
    QFETCH(bool, both);
    SmartTaxWorkspace workspace;
    QVERIFY(workspace.OpenScenario(QStringLiteral("annual-planning")));
    auto linked = Get<QComboBox>(workspace, QStringLiteral("smartTaxInput_linked"));
    // Start from the other mode, so the boxes must move on the way back.
    linked->setCurrentIndex(linked->findData(mode == 1.0 ? 2.0 : 1.0));
    // Holds the other mode, so the final check can prove that the start really differed: for mode
    // 1 it holds 2, for modes 2 and 0 it holds 1.
    QVariantMap state = workspace.CaptureScenarioState(QStringLiteral("annual-planning"));
    linked->setCurrentIndex(linked->findData(mode));
    QCOMPARE(Get<QCheckBox>(workspace, QStringLiteral("sampleLinkedSocial"))->isChecked(), social);
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    QVERIFY(workspace.OpenScenario(QStringLiteral("annual-planning")));
    // Looked up again by name, so the checks hold even if reopening the page replaced its widgets.
    linked = Get<QComboBox>(workspace, QStringLiteral("smartTaxInput_linked"));
    QCOMPARE(linked->currentData().toDouble(), mode);
    QCOMPARE(Get<QCheckBox>(workspace, QStringLiteral("sampleLinkedSocial"))->isChecked(), social);
    QCOMPARE(Get<QCheckBox>(workspace, QStringLiteral("sampleLinkedBoth"))->isChecked(), both);
    QVERIFY(state.value(QStringLiteral("linked")).toDouble() != mode);
}

void ScenarioStateTest::ExtraSocialBoxFollowsTheRestoredChoice()
{
    SmartTaxWorkspace workspace;
    QVERIFY(workspace.OpenScenario(QStringLiteral("income-forms")));
    auto box = Get<QCheckBox>(workspace, QStringLiteral("smartTaxExtraSocialCheckbox"));
    auto combo = Get<QComboBox>(workspace, QStringLiteral("smartTaxInput_extraSocial"));
    // The starting state is read, not assumed. From an unchecked box the toggle must give the
    // combo box the value 1, from a checked one 0.
    const bool initially = box->isChecked();
    box->setChecked(!initially);
    QCOMPARE(combo->currentData().toInt(), initially ? 0 : 1);
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    QVERIFY(workspace.OpenScenario(QStringLiteral("income-forms")));
    combo = Get<QComboBox>(workspace, QStringLiteral("smartTaxInput_extraSocial"));
    box = Get<QCheckBox>(workspace, QStringLiteral("smartTaxExtraSocialCheckbox"));
    QCOMPARE(combo->currentData().toInt(), initially ? 0 : 1);
    QCOMPARE(box->isChecked(), !initially);
}

void ScenarioStateTest::RetirementInputsAreKept()
{
    SmartTaxWorkspace workspace;
    QVERIFY(workspace.OpenScenario(QStringLiteral("retirement-age")));
    const QVariantMap first = workspace.CaptureScenarioState(QStringLiteral("retirement-age"));
    for (const char *key : {"_unit", "_retirementRegion", "retirementType", "birthYear", "birthMonth", "asOfDate",
                            "insuredYears", "contributionBase", "localBase"})
        QVERIFY2(first.contains(QLatin1String(key)), key);
    // Together with the loop above, this means the state holds those nine keys and no others. An
    // input added to or taken from the page needs both places changed.
    QCOMPARE(first.size(), 9);
    auto birthYear = Get<QSpinBox>(workspace, QStringLiteral("smartTaxInput_birthYear"));
    QVERIFY(birthYear);
    birthYear->setValue(birthYear->value() + 3);
    // Compared with the spin box's own value, because setValue() clamps to the allowed range and
    // the year may not have moved by the full 3.
    QCOMPARE(workspace.CaptureScenarioState(QStringLiteral("retirement-age")).value(QStringLiteral("birthYear")).toInt(),
             birthYear->value());
    // A reset of the retirement page clears its result only: the inputs stay
    // and nothing is asked.
    const int changed = birthYear->value();
    QString asked;
    // If Reset() did ask, this would run inside the message box's loop, record the text and answer
    // No, so the test would fail with the question instead of hanging.
    QTimer::singleShot(0, qApp, [&asked] {
        if (auto box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            asked = box->text();
            box->button(QMessageBox::No)->click();
        }
    });
    workspace.Reset();
    // When no box opened, the timer is still pending. It has to fire here, while asked is in scope
    // and before the check reads it.
    QCoreApplication::processEvents();
    QVERIFY2(asked.isEmpty(), qPrintable(asked));
    QCOMPARE(Get<QSpinBox>(workspace, QStringLiteral("smartTaxInput_birthYear"))->value(), changed);
}

void ScenarioStateTest::UpliftOffersTheReferenceOfItsTaxpayer()
{
    SmartTaxWorkspace workspace;
    workspace.resize(1400, 1000);
    // isVisible() is true only when the parents are shown too; without this call both buttons
    // would count as hidden whatever the taxpayer.
    workspace.show();
    QVERIFY(workspace.OpenScenario(QStringLiteral("invoice-uplift")));
    auto general = Get<QComboBox>(workspace, QStringLiteral("smartTaxInput_general"));
    auto margin = Get<QToolButton>(workspace, QStringLiteral("invoiceUpliftMarginEdit"));
    auto vat = Get<QToolButton>(workspace, QStringLiteral("invoiceUpliftVatEdit"));
    // The page starts with the value 0, which offers the margin reference; switching to 1 swaps it
    // for the VAT reference.
    QCOMPARE(general->currentData().toInt(), 0);
    QVERIFY(margin->isVisible());
    QVERIFY(!vat->isVisible());
    general->setCurrentIndex(general->findData(1.0));
    QVERIFY(!margin->isVisible());
    QVERIFY(vat->isVisible());
    // Back on the page with the general taxpayer kept.
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    QVERIFY(workspace.OpenScenario(QStringLiteral("invoice-uplift")));
    QVERIFY(!Get<QToolButton>(workspace, QStringLiteral("invoiceUpliftMarginEdit"))->isVisible());
    QVERIFY(Get<QToolButton>(workspace, QStringLiteral("invoiceUpliftVatEdit"))->isVisible());
}

// Creates the QApplication that the widgets and the qApp timers need. The moc include after it
// supplies the meta-object code for a Q_OBJECT class declared in a source file.
QTEST_MAIN(ScenarioStateTest)
#include "scenario_state_test.moc"
