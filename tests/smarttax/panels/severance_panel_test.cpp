/*
 * Tests the severance page, which rearranges rows the workspace has already built, replaces the
 * departure combo with radio buttons and fills the local average wage from a chosen region.
 * Regions and notes come from the published content registry when it holds an entry for them,
 * otherwise from built-in tables. The registry is one global object, so cases that publish
 * something depend on cleanup emptying it before the next one runs. The later cases cover the
 * notes view, which shrinks its font to fit and recolours HTML for a light or dark ground,
 * including real engine output.
 */
#include "library/content/published_content_registry.h"
#include "tests/support/published_content_fixture.h"
#include "smarttax/calculators/scenario_table.h"
#include "smarttax/panels/salaries/severance_texts.h"
#include "smarttax/panels/salaries/widgets/severance_panel.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDialog>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using namespace smarttax;

namespace {

void Publish(const QString &key, const QByteArray &json, const QString &folder)
{
    // Goes through the global registry, so the item stays visible to all readers until cleanup
    // runs.
    AddPublishedItem(PublishedContentRegistry::Instance(), key, json, folder);
}

// The severance form as the workspace builds it: per field a row whose first
// layout item holds the label, the editor and a help button.
struct Page {
    // Parent of the rows and of the panel. Being the first member it is destroyed last, after the
    // unique_ptr has deleted the panel and so removed it from the children.
    QWidget host;
    QMap<QString, QWidget *> rows;
    QMap<QString, QWidget *> editors;
    QMap<QString, QLabel *> labels;
    std::unique_ptr<SeveranceUi::Panel> panel;
    int changes = 0;

    explicit Page(int unit = 0)
    {
        // Rows are made from the real catalogue, so a field renamed or dropped there shows up here
        // as a failing case.
        for (const SmartTaxScenario &scenario : BuildScenarioCatalogue()) {
            if (scenario.id != QLatin1String("severance"))
                continue;
            for (const ScenarioField &field : scenario.fields) {
                auto row = new QWidget(&host);
                auto column = new QVBoxLayout(row);
                // The panel relies on this nesting: the first item of the row's layout is itself a
                // layout holding label, editor and help button in that order.
                auto line = new QHBoxLayout;
                column->addLayout(line);
                auto label = new QLabel(field.label, row);
                QWidget *editor = nullptr;
                if (field.kind == FieldKind::Choice) {
                    auto combo = new QComboBox(row);
                    // The option value is stored as item data, with the index as fallback when a
                    // field lists no values. Selecting goes by that data, as positions and values
                    // need not agree.
                    for (int i = 0; i < field.options.size(); ++i)
                        combo->addItem(field.options.at(i), field.optionValues.value(i, i));
                    combo->setCurrentIndex(combo->findData(field.defaultValue));
                    editor = combo;
                } else {
                    // Dates are numbers such as 20250630 and get no decimals; amounts get two.
                    editor = new QLineEdit(
                        QString::number(field.defaultValue, 'f', field.kind == FieldKind::Date ? 0 : 2), row);
                }
                line->addWidget(label);
                line->addWidget(editor);
                line->addWidget(new QToolButton(row));
                rows.insert(field.key, row);
                editors.insert(field.key, editor);
                labels.insert(field.key, label);
            }
        }
        panel.reset(new SeveranceUi::Panel(rows, editors, labels, unit, &host));
        // Connected after construction, so whatever the panel writes while it sets itself up is
        // not counted.
        panel->inputsChanged = [this] { ++changes; };
        host.resize(900, 600);
        panel->resize(880, 560);
    }
    QComboBox *Departure() const { return qobject_cast<QComboBox *>(editors.value(QStringLiteral("departure"))); }
    QLineEdit *Edit(const char *key) const { return qobject_cast<QLineEdit *>(editors.value(QLatin1String(key))); }
    QRadioButton *Button(int id) const
    {
        // The number in the object name is the departure value, the same one the combo holds as
        // item data.
        return panel->findChild<QRadioButton *>(QStringLiteral("severanceDeparture_%1").arg(id));
    }
};

}   // namespace

class SeverancePanelTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void departureButtons();
    void regionAverageWage();
    void unitChanges();
    void arrangesTheRows();
    void wageTableOnce();
    void publishedWages();
    void publishedNotesUnreadable();
    void builtInNotes();
    void fitsLongNotes();
    void fitContentRecolours_data();
    void fitContentRecolours();
    void engineResultInTheDarkView();

private:
    QTemporaryDir m_dir;
};

void SeverancePanelTest::cleanup()
{
    // Runs after every test function. Without it the two published regions would replace the 32
    // built-in ones in whatever case came next.
    PublishedContentRegistry::Instance().entries.clear();
}

void SeverancePanelTest::departureButtons()
{
    Page page;
    QCOMPARE(page.Departure()->currentData().toInt(), 1);
    QVERIFY(page.Button(1)->isChecked());
    // The tone follows the verdict of the note with the same index: green for 0, 3 and 4, where no
    // compensation is due, and blue for 1, 2, 5 and 6, where it is. builtInNotes lists those
    // verdicts.
    for (int id : {0, 3, 4})
        QCOMPARE(page.Button(id)->property("departureTone").toString(), QStringLiteral("green"));
    for (int id : {1, 2, 5, 6})
        QCOMPARE(page.Button(id)->property("departureTone").toString(), QStringLiteral("blue"));
    // Button to combo: the hidden combo still carries the value that is calculated with, so a
    // click has to reach it.
    for (int id = 0; id <= 6; ++id) {
        page.Button(id)->click();
        QCOMPARE(page.Departure()->currentData().toInt(), id);
        for (int other = 0; other <= 6; ++other)
            QCOMPARE(page.Button(other)->isChecked(), other == id);
    }
    // Combo to button, the opposite direction. The loop left button 6 checked, so it must also be
    // released.
    page.Departure()->setCurrentIndex(page.Departure()->findData(2));
    QVERIFY(page.Button(2)->isChecked());
    QVERIFY(!page.Button(6)->isChecked());
    QVERIFY(page.panel->Notes()->toPlainText().contains(QStringLiteral("3步走")));
    // A value with no button clears both the selection and the notes, so no text of the earlier
    // type remains.
    page.panel->SelectDepartureType(9);
    for (int id = 0; id <= 6; ++id)
        QVERIFY(!page.Button(id)->isChecked());
    QCOMPARE(page.panel->Notes()->toPlainText(), QString());
}

void SeverancePanelTest::regionAverageWage()
{
    Page page;
    QComboBox *region = page.panel->RegionCombo();
    QCOMPARE(region->objectName(), QStringLiteral("severanceRegion"));
    QCOMPARE(region->count(), 32);
    QCOMPARE(region->currentText(), QStringLiteral("北京"));
    // The field holds a yearly wage while the table lists monthly ones: 11937.00 * 12 = 143244.00
    // for 北京, and 14553.33 * 12 = 174639.96 for 深圳.
    QCOMPARE(page.Edit("localAverage")->text(), QStringLiteral("143244.00"));
    region->setCurrentIndex(region->findText(QStringLiteral("深圳")));
    QCOMPARE(page.Edit("localAverage")->text(), QStringLiteral("174639.96"));
    // One choice, one report. The value written at construction came before the callback was set.
    QCOMPARE(page.changes, 1);
    // The region combo and the radio buttons stand in for these two rows. Their editors stay in
    // use as the source of the values.
    QVERIFY(page.rows.value(QStringLiteral("localAverage"))->isHidden());
    QVERIFY(page.rows.value(QStringLiteral("departure"))->isHidden());

    Page tenThousand(1);
    // 143244 yuan is 14.3244 wan, shown with six decimals so that a cent still has a place.
    QCOMPARE(tenThousand.Edit("localAverage")->text(), QStringLiteral("14.324400"));
}

void SeverancePanelTest::unitChanges()
{
    Page page;
    auto average = page.panel->findChild<QLabel *>(QStringLiteral("severanceAverageUnit"));
    auto last = page.panel->findChild<QLabel *>(QStringLiteral("severanceLastUnit"));
    QVERIFY(average && last);
    page.Edit("averageSalary")->setText(QStringLiteral("8000.00"));
    // Plays the workspace, which writes its long label with the unit in it. ChangeUnit has to put
    // the panel's short label back, as the unit has a label of its own.
    page.labels.value(QStringLiteral("averageSalary"))->setText(QStringLiteral("员工过去 12 个月平均月工资（万元）"));
    page.panel->ChangeUnit(1);
    QCOMPARE(average->text(), QStringLiteral("万元"));
    QCOMPARE(last->text(), QStringLiteral("万元"));
    QCOMPARE(page.panel->property("inputUnit").toInt(), 1);
    QCOMPARE(page.labels.value(QStringLiteral("averageSalary"))->text(), QStringLiteral("过去12个月平均月工资"));
    // The average is written anew from the region in the new unit, so switching there and back
    // loses nothing.
    QCOMPARE(page.Edit("localAverage")->text(), QStringLiteral("14.324400"));
    page.panel->ChangeUnit(0);
    QCOMPARE(average->text(), QStringLiteral("元"));
    QCOMPARE(page.Edit("localAverage")->text(), QStringLiteral("143244.00"));
    // Typed amounts are the workspace's to convert.
    QCOMPARE(page.Edit("averageSalary")->text(), QStringLiteral("8000.00"));
}

void SeverancePanelTest::arrangesTheRows()
{
    Page page;
    QWidget *last = page.rows.value(QStringLiteral("lastSalary"));
    QVERIFY(!last->isHidden());
    QCOMPARE(last->maximumWidth(), 230);
    QCOMPARE(page.labels.value(QStringLiteral("lastSalary"))->text(), QStringLiteral("员工上月工资"));
    QCOMPARE(page.labels.value(QStringLiteral("employmentDate"))->width(), 56);
    QCOMPARE(page.Edit("averageSalary")->maximumWidth(), 98);
    for (const char *key : {"employmentDate", "averageSalary", "asOfDate", "lastSalary"}) {
        // The help button that the workspace put in each of these rows has no place in the narrow
        // arrangement and must be hidden.
        for (QToolButton *button : page.rows.value(QLatin1String(key))->findChildren<QToolButton *>())
            QVERIFY(button->isHidden());
    }
    // The unit label has to sit inside the row itself to move and hide along with it.
    QCOMPARE(page.panel->findChild<QLabel *>(QStringLiteral("severanceLastUnit"))->parentWidget(), last);
}

void SeverancePanelTest::wageTableOnce()
{
    Page page;
    page.panel->ShowWageTable();
    auto dialogs = page.panel->findChildren<QDialog *>(QStringLiteral("severanceWageDialog"));
    QCOMPARE(dialogs.size(), 1);
    // Asking again while the table is open must not stack a second dialog on the first.
    page.panel->ShowWageTable();
    QCOMPARE(page.panel->findChildren<QDialog *>(QStringLiteral("severanceWageDialog")).size(), 1);
    auto table = dialogs.first()->findChild<QTableWidget *>(QStringLiteral("severanceWageTable"));
    QCOMPARE(table->rowCount(), 32);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("北京"));
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("11937.00"));
    QCOMPARE(table->item(10, 1)->text(), QStringLiteral("8432.83"));
    // 32 rows of 19 pixels, the header and 4 more pixels, so the whole table shows without
    // scrolling.
    QCOMPARE(table->height(), 32 * 19 + table->horizontalHeader()->sizeHint().height() + 4);
    QCOMPARE(dialogs.first()->width(), 470);
    QPointer<QDialog> dialog = dialogs.first();
    dialog->findChild<QPushButton *>(QStringLiteral("severanceWageClose"))->click();
    // Closing schedules the deletion through the event queue. No event loop is running here to
    // carry it out, so the deferred deletes are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!dialog);
}

void SeverancePanelTest::publishedWages()
{
    QVERIFY(m_dir.isValid());
    // Published before the Page is created, since the combo and the yearly wage are checked
    // straight after construction.
    Publish(QStringLiteral("average-wage"),
            R"({"entries":[{"name":"甲市","value":9000.5},{"name":"乙市","value":7000}]})", m_dir.path());
    const QList<SeveranceUi::RegionAverageWage> wages = SeveranceUi::AverageWages();
    QCOMPARE(wages.size(), 2);
    Page page;
    // Published regions take the place of the built-in ones and are not added to them.
    QCOMPARE(page.panel->RegionCombo()->count(), 2);
    QCOMPARE(page.panel->RegionCombo()->itemText(1), QStringLiteral("乙市"));
    // 9000.5 a month times 12 is 108006.00.
    QCOMPARE(page.Edit("localAverage")->text(), QStringLiteral("108006.00"));
    page.panel->ShowWageTable();
    QCOMPARE(page.panel->findChild<QTableWidget *>(QStringLiteral("severanceWageTable"))->rowCount(), 2);
}

void SeverancePanelTest::publishedNotesUnreadable()
{
    // Governed but the copy does not match its record: no notes, and not the built-ins.
    PublishedContentRegistry::Instance().entries.insert(
        QStringLiteral("severance-notes"), QJsonObject {{QStringLiteral("sha256"), QStringLiteral("0").repeated(64)},
                                                        {QStringLiteral("bytes"), 10},
                                                        {QStringLiteral("state"), QStringLiteral("published")}});
    QVERIFY(SeveranceUi::DepartureNotes().isEmpty());
    Page page;
    QCOMPARE(page.panel->Notes()->toPlainText(), QString());

    // Publishing under the same key replaces the bad entry. The notes are then found, so the
    // earlier failed read was not remembered.
    Publish(QStringLiteral("severance-notes"), R"({"notes":["<p>甲</p>","<p>乙</p>"]})", m_dir.path());
    QCOMPARE(SeveranceUi::DepartureNotes(), QStringList({"<p>甲</p>", "<p>乙</p>"}));
}

void SeverancePanelTest::builtInNotes()
{
    const QStringList notes = SeveranceUi::DepartureNotes();
    // One note per departure value, and the index is that value. The two arrays below follow the
    // same order.
    QCOMPARE(notes.size(), 7);
    const char *const verdicts[] = {"无需", "支付补偿金N",   "支付补偿金N", "无需",
                                    "无需", "支付补偿金N+1", "支付补偿金N"};
    // One highlighted term per note, in the second highlight colour. FitContent later looks for
    // these colours to replace them, so the markup here and the recolouring belong together.
    const char *const terms[] = {"30天", "社会保险", "平等自愿、协商一致", "2步走", "趁人之危", "仍无法胜任", "破产"};
    for (int id = 0; id < 7; ++id) {
        QVERIFY2(notes.at(id).contains(QStringLiteral("<strong style='color:#f4550c;font-size:17px'>%1</strong>")
                                           .arg(QString::fromUtf8(verdicts[id]))),
                 qPrintable(QString::number(id)));
        QVERIFY2(notes.at(id).contains(QStringLiteral("<strong style='color:#e8e810;font-size:17px'>%1</strong>")
                                           .arg(QString::fromUtf8(terms[id]))),
                 qPrintable(QString::number(id)));
    }
    QVERIFY(notes.at(6).contains(QStringLiteral("失信人")));
    QVERIFY(notes.at(6).contains(QStringLiteral("color:#e3dfdc")));
}

void SeverancePanelTest::fitsLongNotes()
{
    Page page;
    page.host.show();
    SeveranceUi::NotesBrowser *notes = page.panel->Notes();
    // A fixed size makes the outcome depend on the text alone and not on the page layout.
    notes->setFixedSize(400, 260);
    QCoreApplication::processEvents();
    SeveranceUi::NotesBrowser::FitContent(notes, QStringLiteral("<p>短</p>"), 14, false);
    QCOMPARE(notes->property("fittedFontPixels").toInt(), 14);
    QVERIFY(notes->property("completeContentFits").toBool());

    QString longNote;
    for (int i = 0; i < 30; ++i)
        longNote += QStringLiteral("<p>第 %1 段</p>").arg(i);
    SeveranceUi::NotesBrowser::FitContent(notes, longNote, 14, false);
    // 12 pixels is the floor. Text that is still too tall is shown at 12 and flagged as not
    // fitting, because the scroll bar stays off and nothing else would reveal the cut.
    QCOMPARE(notes->property("fittedFontPixels").toInt(), 12);
    QVERIFY(!notes->property("completeContentFits").toBool());
    QCOMPARE(notes->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // Somewhere between: fits below 14 px but above 12.
    QString middle;
    int fitted = 14;
    // Fonts differ between machines, so the length that first forces a smaller size is searched
    // for. The text grows by one paragraph per pass, up to twenty, and the loop stops at the first
    // pass that leaves 14.
    for (int lines = 10; lines < 30 && fitted == 14; ++lines) {
        middle += QStringLiteral("<p>行</p>");
        SeveranceUi::NotesBrowser::FitContent(notes, middle, 14, false);
        fitted = notes->property("fittedFontPixels").toInt();
    }
    QVERIFY(fitted < 14);
    // A size above the floor is chosen because the text fits there. At exactly 12 either answer is
    // possible, so nothing is asserted.
    if (fitted > 12)
        QVERIFY(notes->property("completeContentFits").toBool());
}

void SeverancePanelTest::fitContentRecolours_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    // The second list holds what must be gone: the source colours, the inline 17px that would
    // override the fitted size, and the heading.
    QTest::newRow("light") << false << QStringList {"#1768b3", "#a34b00"}
                           << QStringList {"#e8e810", "#f4550c", "#050f28", "17px", "计算过程与说明"};
    QTest::newRow("dark") << true << QStringList {"#ffd577", "#a8d7ff"}
                          << QStringList {"#e8e810", "#f4550c", "#01c5e0", "17px", "计算过程与说明"};
}

void SeverancePanelTest::fitContentRecolours()
{
    QFETCH(bool, dark);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    QTextBrowser view;
    view.resize(500, 400);
    const QString html =
        QStringLiteral("<h3>计算过程与说明</h3><div style='background-color:#050f28;color:#F0F0F0;padding:18px;"
                       "line-height:1.8'><p><span style='color:#E8E810;font-size:17px'>甲</span>"
                       "<span style='color:#f4550c'>乙</span><span style='color:#01c5e0'>丙</span></p></div>");
    SeveranceUi::NotesBrowser::FitContent(&view, html, 15, dark);
    QCOMPARE(view.property("fittedFontPixels").toInt(), 15);
    QCOMPARE(view.document()->documentMargin(), 6.0);
    // Lowered so that the search does not depend on how Qt spells colours when it writes the HTML
    // back.
    const QString shown = view.toHtml().toLower();
    for (const QString &text : present)
        QVERIFY2(shown.contains(text), qPrintable(text));
    for (const QString &text : absent)
        QVERIFY2(!shown.contains(text.toLower()), qPrintable(text));
}

void SeverancePanelTest::engineResultInTheDarkView()
{
    Page page;
    SmartTaxRequest request;
    request.scenarioId = QStringLiteral("severance");
    for (auto it = page.editors.cbegin(); it != page.editors.cend(); ++it) {
        if (auto combo = qobject_cast<QComboBox *>(it.value()))
            request.values.insert(it.key(), combo->currentData().toDouble());
        else
            request.values.insert(it.key(), qobject_cast<QLineEdit *>(it.value())->text().toDouble());
    }
    // A fixed day instead of the field's default, so the length of service is the same on each
    // run.
    request.values.insert(QStringLiteral("asOfDate"), 20250630);
    // Written by the panel from the first region, which shows that a hidden row still feeds the
    // engine.
    QCOMPARE(request.values.value(QStringLiteral("localAverage")), 143244.0);
    const SmartTaxResult result = RunScenarioCalculation(request);
    QVERIFY2(result.ok, qPrintable(result.message));
    // Confirms that the heading is there beforehand; otherwise its absence after fitting would
    // mean nothing.
    QVERIFY(result.html.startsWith(QStringLiteral("<h3>计算过程与说明</h3>")));
    QTextBrowser view;
    view.resize(600, 500);
    SeveranceUi::NotesBrowser::FitContent(&view, result.html, 15, true);
    const int size = view.property("fittedFontPixels").toInt();
    // The exact size depends on the fonts installed, so just the range from the floor to the
    // requested 15 is checked.
    QVERIFY(size >= 12 && size <= 15);
    QVERIFY(!view.toPlainText().startsWith(QStringLiteral("计算过程与说明")));
    const QString shown = view.toHtml();
    for (const char *colour : {"#050f28", "#e8e810", "#f4550c", "#01c5e0", "#e3dfdc"})
        QVERIFY2(!shown.contains(QLatin1String(colour), Qt::CaseInsensitive), colour);
}

QTEST_MAIN(SeverancePanelTest)
#include "severance_panel_test.moc"
