#include "smarttax/calculators/scenario_table.h"
#include "smarttax/panels/entities/widgets/individual_company_panel.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using namespace smarttax;

namespace {

// The page's editors as the workspace makes them from the catalogue.
QMap<QString, QWidget *> MakeEditors(QWidget *parent)
{
    QMap<QString, QWidget *> editors;
    for (const SmartTaxScenario &scenario : BuildScenarioCatalogue()) {
        if (scenario.id != QLatin1String("individual-company"))
            continue;
        for (const ScenarioField &field : scenario.fields) {
            QWidget *editor = nullptr;
            if (field.kind == FieldKind::Choice) {
                auto box = new QComboBox(parent);
                for (int i = 0; i < field.options.size(); ++i)
                    box->addItem(field.options.at(i), field.optionValues.value(i));
                box->setCurrentIndex(box->findData(field.defaultValue));
                editor = box;
            } else {
                editor = new QLineEdit(QString::number(field.defaultValue, 'f', 2), parent);
            }
            editor->setObjectName(QStringLiteral("smartTaxInput_") + field.key);
            editors.insert(field.key, editor);
        }
    }
    return editors;
}

QComboBox *Combo(IndividualCompanyPanel &panel, const char *key)
{
    return qobject_cast<QComboBox *>(panel.editors.value(QString::fromLatin1(key)));
}

QLineEdit *Edit(IndividualCompanyPanel &panel, const char *key)
{
    return qobject_cast<QLineEdit *>(panel.editors.value(QString::fromLatin1(key)));
}

// The workspace's page around the panel: an input column, an action bar
// with two buttons and the result browser.
struct HostPage {
    QWidget window;
    QWidget *column = nullptr;
    QWidget *actionBar = nullptr;
    QPushButton *calculate = nullptr;
    QTextBrowser *browser = nullptr;
    QVBoxLayout *columnLayout = nullptr;
    IndividualCompanyChoices choices;
    IndividualCompanyPanel *panel = nullptr;

    HostPage()
    {
        window.resize(900, 700);
        auto outer = new QHBoxLayout(&window);
        column = new QWidget(&window);
        columnLayout = new QVBoxLayout(column);
        columnLayout->addWidget(new QLabel(QStringLiteral("title"), column));
        actionBar = new QWidget(column);
        auto bar = new QHBoxLayout(actionBar);
        calculate = new QPushButton(QStringLiteral("calc"), actionBar);
        bar->addWidget(calculate, 2);
        bar->addWidget(new QPushButton(QStringLiteral("clear"), actionBar), 0);
        columnLayout->addWidget(actionBar, 3);
        outer->addWidget(column, 1);
        browser = new QTextBrowser(&window);
        browser->setStyleSheet(QStringLiteral("QTextBrowser{background:#000;}"));
        browser->document()->setDocumentMargin(9);
        outer->addWidget(browser, 2);
        panel = new IndividualCompanyPanel(MakeEditors(column), &choices, QIcon(), column);
        columnLayout->insertWidget(1, panel, 1);
    }
};

}   // namespace

class IndividualCompanyPanelTest : public QObject
{
    Q_OBJECT

private slots:
    void laysOutTheEditors();
    void radioGroupsFollowTheCombos();
    void typedAmountsResetTheChoices();
    void restyledHtml_data();
    void restyledHtml();
    void renderFitsOrStaysAt13();
    void detachGivesTheWidgetsBack();
    void materialLinks();
    void dialogsThatChangeNothing();
    void stateInYuan_data();
    void stateInYuan();
};

void IndividualCompanyPanelTest::laysOutTheEditors()
{
    HostPage host;
    IndividualCompanyPanel &panel = *host.panel;
    QCOMPARE(panel.objectName(), QStringLiteral("individualCompanyPanel"));
    QCOMPARE(panel.labels.size(), 11);
    QCOMPARE(panel.labels.value(QStringLiteral("gross"))->text(), QStringLiteral("一年总收入"));
    QCOMPARE(panel.labels.value(QStringLiteral("gross"))->objectName(), QStringLiteral("individualCompanyLabel_gross"));
    QCOMPARE(panel.labels.value(QStringLiteral("companySalary"))->objectName(),
             QStringLiteral("individualCompanyGroupTitle_companySalary"));
    QCOMPARE(Edit(panel, "gross")->accessibleName(), QStringLiteral("一年总收入"));
    QCOMPARE(Edit(panel, "gross")->minimumWidth(), 140);
    QCOMPARE(Edit(panel, "gross")->maximumWidth(), 140);
    QCOMPARE(Edit(panel, "salary")->maximumHeight(), 26);
    QVERIFY(panel.isAncestorOf(Edit(panel, "special")));
    QCOMPARE(Combo(panel, "payment")->itemText(Combo(panel, "payment")->findData(0)), QStringLiteral("一次性取得"));
    QCOMPARE(Combo(panel, "payment")->itemText(Combo(panel, "payment")->findData(1)), QStringLiteral("按季度分批取得"));
    QVERIFY(Combo(panel, "individualSocial")->isHidden());
    QVERIFY(!Combo(panel, "region")->isHidden());
    auto social = panel.findChild<QToolButton *>(QStringLiteral("individualCompanyEdit_social"));
    QVERIFY(social);
    QCOMPARE(social->toolTip(), QStringLiteral("编辑社保和公积金"));
    QVERIFY(panel.findChild<QToolButton *>(QStringLiteral("individualCompanyEdit_special")));
    QVERIFY(!panel.findChild<QToolButton *>(QStringLiteral("individualCompanyEdit_fund")));
    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("individualCompanyChoiceHint_individualSocial"))->text(),
             QStringLiteral("按实际情况选择一项"));
}

void IndividualCompanyPanelTest::radioGroupsFollowTheCombos()
{
    HostPage host;
    IndividualCompanyPanel &panel = *host.panel;
    auto first = panel.findChild<QRadioButton *>(QStringLiteral("individualCompanyOption_companySalary1"));
    auto last = panel.findChild<QRadioButton *>(QStringLiteral("individualCompanyOption_companySalary2"));
    QVERIFY(first && last);
    QVERIFY(first->isChecked());   // the catalogue's default 1
    last->click();
    QCOMPARE(Combo(panel, "companySalary")->currentData().toInt(), 2);
    Combo(panel, "companySalary")->setCurrentIndex(Combo(panel, "companySalary")->findData(0));
    QVERIFY(panel.findChild<QRadioButton *>(QStringLiteral("individualCompanyOption_companySalary0"))->isChecked());
    QCOMPARE(panel.labels.value(QStringLiteral("companySalary"))->buddy(),
             panel.findChild<QRadioButton *>(QStringLiteral("individualCompanyOption_companySalary0")));

    // A current value that no option has leaves the group unchecked.
    QWidget parent;
    auto editors = MakeEditors(&parent);
    auto combo = qobject_cast<QComboBox *>(editors.value(QStringLiteral("individualSocial")));
    combo->addItem(QStringLiteral("other"), 7);
    combo->setCurrentIndex(combo->count() - 1);
    IndividualCompanyChoices choices;
    IndividualCompanyPanel odd(editors, &choices, QIcon(), &parent);
    for (int i = 0; i < 3; ++i)
        QVERIFY(!odd.findChild<QRadioButton *>(QStringLiteral("individualCompanyOption_individualSocial%1").arg(i))
                     ->isChecked());
    odd.findChild<QRadioButton *>(QStringLiteral("individualCompanyOption_individualSocial1"))->click();
    QCOMPARE(combo->currentData().toInt(), 1);
}

void IndividualCompanyPanelTest::typedAmountsResetTheChoices()
{
    HostPage host;
    IndividualCompanyPanel &panel = *host.panel;
    host.choices.social.regionId = QStringLiteral("somewhere");
    host.choices.deduction.confirmed = true;
    panel.SetAmountText(QStringLiteral("social"), 123456);
    panel.SetAmountText(QStringLiteral("special"), 0);
    QCOMPARE(Edit(panel, "social")->text(), QStringLiteral("1234.56"));
    QCOMPARE(Edit(panel, "special")->text(), QStringLiteral("0.00"));
    QCOMPARE(host.choices.social.regionId, QStringLiteral("somewhere"));
    QVERIFY(host.choices.deduction.confirmed);

    Edit(panel, "gross")->setText(QStringLiteral("1"));
    QCOMPARE(host.choices.social.regionId, QStringLiteral("somewhere"));
    Edit(panel, "fund")->setText(QStringLiteral("1"));
    QVERIFY(host.choices.social.regionId.isEmpty());
    QVERIFY(host.choices.deduction.confirmed);
    Edit(panel, "special")->setText(QStringLiteral("1"));
    QVERIFY(!host.choices.deduction.confirmed);
}

void IndividualCompanyPanelTest::restyledHtml_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<QString>("expected");

    const QString wrap = QStringLiteral("<div style='color:#164B82;font-size:%1px'>%2</div>");
    QTest::newRow("leading heading") << " <h3>计算过程与说明</h3><p>a</p>" << 14 << wrap.arg(14).arg("<p>a</p>");
    QTest::newRow("later heading stays") << "<p>a</p><h3>计算过程与说明</h3>" << 14
                                         << wrap.arg(14).arg("<p>a</p><h3>计算过程与说明</h3>");
    QTest::newRow("styled divs") << "<div style=\"background-color:#050f28;padding:18px\"><p>x</p></div>" << 13
                                 << wrap.arg(13).arg("<div><p>x</p></div>");
    QTest::newRow("colours any case")
        << "<span style='color:#E8E810'>a</span><span style='color:#f0f0f0'>b</span><i style='color:#D87819'>c</i>"
        << 14
        << wrap.arg(14).arg(
               "<span style='color:#9A5800'>a</span><span style='color:#164B82'>b</span><i style='color:#9A5800'>c</i>");
    QTest::newRow("other colours") << "#f4550c #01c5e0 #e3dfdc #EF63FC" << 14
                                   << wrap.arg(14).arg("#B4233F #1768B3 #164B82 #8E24AA");
    QTest::newRow("font sizes") << "<span style='font-size: 18px'>a</span><b style='font-size:9px'>b</b>" << 13
                                << wrap.arg(13).arg(
                                       "<span style='font-size:13px'>a</span><b style='font-size:13px'>b</b>");
}

void IndividualCompanyPanelTest::restyledHtml()
{
    QFETCH(QString, html);
    QFETCH(int, pixels);
    QFETCH(QString, expected);
    QCOMPARE(IndividualCompanyPanel::RestyledHtml(html, pixels), expected);
}

void IndividualCompanyPanelTest::renderFitsOrStaysAt13()
{
    HostPage host;
    IndividualCompanyPanel &panel = *host.panel;
    panel.SetupResultBrowsers(host.actionBar, host.browser);
    host.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    QCOMPARE(host.browser->parentWidget(), &panel);
    QCOMPARE(host.actionBar->parentWidget(), &panel);
    QCOMPARE(host.browser->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(host.browser->document()->documentMargin(), 4.0);

    panel.RenderResultHtml();   // no result: nothing
    QVERIFY(!host.browser->property("individualCompanyFontPixels").isValid());
    panel.resultHtml = QStringLiteral("<h3>计算过程与说明</h3><p style='color:#e8e810'>个体户全年缴税 1000 元</p>");
    panel.RenderResultHtml();
    QCOMPARE(host.browser->property("individualCompanyFontPixels").toInt(), 14);
    QVERIFY(host.browser->property("individualCompanyPreviewFits").toBool());
    QVERIFY(!host.browser->toPlainText().contains(QStringLiteral("计算过程与说明")));
    QVERIFY(host.browser->toPlainText().contains(QStringLiteral("个体户全年缴税")));

    QString longHtml;
    for (int i = 0; i < 400; ++i)
        longHtml += QStringLiteral("<p>第%1行：公司与个体户的缴税对比说明。</p>").arg(i);
    panel.resultHtml = longHtml;
    panel.RenderResultHtml();
    QCOMPARE(host.browser->property("individualCompanyFontPixels").toInt(), 13);
    QVERIFY(!host.browser->property("individualCompanyPreviewFits").toBool());

    // A resize of the viewport renders again.
    panel.resultHtml = QStringLiteral("<p>short</p>");
    host.window.resize(950, 720);
    QTRY_COMPARE(host.browser->property("individualCompanyFontPixels").toInt(), 14);

    panel.ClearPreview();
    QVERIFY(panel.resultHtml.isEmpty());
    QVERIFY(host.browser->toPlainText().isEmpty());
    QVERIFY(!host.browser->property("individualCompanyFontPixels").isValid());
    QVERIFY(!host.browser->property("individualCompanyPreviewFits").isValid());
}

void IndividualCompanyPanelTest::detachGivesTheWidgetsBack()
{
    HostPage host;
    IndividualCompanyPanel &panel = *host.panel;
    auto barLayout = qobject_cast<QBoxLayout *>(host.actionBar->layout());
    QCOMPARE(host.columnLayout->indexOf(host.actionBar), 2);
    panel.SetupResultBrowsers(host.actionBar, host.browser);
    host.calculate->setText(QStringLiteral("计 算"));
    host.calculate->setMinimumSize(10, 10);
    barLayout->setStretch(0, 0);

    panel.Detach();
    QVERIFY(panel.detached);
    QCOMPARE(host.actionBar->parentWidget(), host.column);
    QCOMPARE(host.columnLayout->indexOf(host.actionBar), 2);
    QCOMPARE(host.columnLayout->stretch(2), 3);
    QCOMPARE(host.browser->parentWidget(), &host.window);
    QCOMPARE(host.calculate->text(), QStringLiteral("calc"));
    QCOMPARE(host.calculate->minimumSize(), QSize(0, 0));
    QCOMPARE(barLayout->stretch(0), 2);
    QCOMPARE(host.browser->styleSheet(), QStringLiteral("QTextBrowser{background:#000;}"));
    QCOMPARE(host.browser->document()->documentMargin(), 9.0);
    QCOMPARE(host.browser->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(host.browser->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);

    // Rendering after the page was left does nothing.
    panel.resultHtml = QStringLiteral("<p>late</p>");
    panel.RenderResultHtml();
    QVERIFY(!host.browser->toPlainText().contains(QStringLiteral("late")));
    panel.Detach();   // once only
}

void IndividualCompanyPanelTest::materialLinks()
{
    HostPage host;
    QStringList opened;
    host.panel->AddMaterialLinks(
        {{QStringLiteral("个体户和公司的区别"), QStringLiteral("original:gthvsgs")},
         {QStringLiteral("个体户的4大优势"), QStringLiteral("article-2-7")}},
        [](const QString &id) { return id == QLatin1String("article-2-7"); },
        [&opened](const QString &id) { opened << id; });
    const QList<QPushButton *> buttons = host.panel->findChildren<QPushButton *>(QStringLiteral("individualCompanyMaterial"));
    QCOMPARE(buttons.size(), 2);
    QCOMPARE(buttons.at(0)->property("originalHelpId").toString(), QStringLiteral("gthvsgs"));
    QCOMPARE(buttons.at(0)->property("resourceId").toString(), QStringLiteral("original:gthvsgs"));
    QVERIFY(!buttons.at(0)->isEnabled());
    QVERIFY(buttons.at(1)->isEnabled());
    QVERIFY(!buttons.at(1)->property("originalHelpId").isValid());
    QVERIFY(buttons.at(1)->property("footerReadingLink").toBool());
    buttons.at(1)->click();
    QCOMPARE(opened, QStringList{QStringLiteral("article-2-7")});
}

void IndividualCompanyPanelTest::dialogsThatChangeNothing()
{
    HostPage host;
    IndividualCompanyPanel &panel = *host.panel;
    int changes = 0;
    QStringList errors;
    quint64 generation = 5;
    bool editable = false;
    panel.onChanged = [&changes] { ++changes; };
    panel.canEdit = [&editable] { return editable; };
    panel.generation = [&generation] { return generation; };
    panel.showInputError = [&errors](const QString &, const QString &key) { errors << key; };
    host.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));

    // Not editable: no dialog at all.
    QVERIFY(!panel.EditSocialContribution());

    editable = true;
    const QString social = Edit(panel, "social")->text();
    const auto answer = [](bool accept, std::function<void()> before = {}) {
        QTimer::singleShot(0, [accept, before] {
            auto dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            if (before)
                before();
            accept ? dialog->accept() : dialog->reject();
        });
    };
    answer(false);
    QVERIFY(!panel.EditSocialContribution());
    answer(true, [&generation] { ++generation; });   // the result moved on meanwhile
    QVERIFY(!panel.EditSocialContribution());
    answer(true, [&editable] { editable = false; });   // the page was left meanwhile
    QVERIFY(!panel.EditDeductions());
    QCOMPARE(changes, 0);
    QVERIFY(errors.isEmpty());
    QCOMPARE(Edit(panel, "social")->text(), social);

    // An unconfirmed deduction selection does not match the rules: reported
    // on its field, nothing written.
    editable = true;
    answer(true);
    QVERIFY(!panel.EditDeductions());
    QCOMPARE(errors, QStringList{QStringLiteral("special")});
    QCOMPARE(changes, 0);
}

void IndividualCompanyPanelTest::stateInYuan_data()
{
    QTest::addColumn<QVariantMap>("state");
    QTest::addColumn<QVariantMap>("expected");

    QTest::newRow("ten-thousand yuan") << QVariantMap{{"_unit", 1}, {"gross", "30"}, {"special", "0.15"}, {"region", 2}}
                                       << QVariantMap{{"_unit", 0}, {"gross", "300000.00"}, {"special", "1500.00"},
                                                      {"region", 2}};
    QTest::newRow("unparsed stays") << QVariantMap{{"_unit", 1}, {"cost", "abc"}, {"bonus", "inf"}}
                                    << QVariantMap{{"_unit", 0}, {"cost", "abc"}, {"bonus", "inf"}};
    QTest::newRow("already yuan") << QVariantMap{{"_unit", 0}, {"gross", "30"}}
                                  << QVariantMap{{"_unit", 0}, {"gross", "30"}};
    QTest::newRow("no unit") << QVariantMap{{"gross", "30"}} << QVariantMap{{"_unit", 0}, {"gross", "30"}};
}

void IndividualCompanyPanelTest::stateInYuan()
{
    QFETCH(QVariantMap, state);
    QFETCH(QVariantMap, expected);
    const QVariantMap converted = IndividualCompanyPanel::StateInYuan(state);
    QCOMPARE(converted.keys(), expected.keys());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(converted.value(it.key()).toString(), it.value().toString());
    QCOMPARE(converted.value(QStringLiteral("_unit")).type(), QVariant::Int);
}

QTEST_MAIN(IndividualCompanyPanelTest)
#include "individual_company_panel_test.moc"
