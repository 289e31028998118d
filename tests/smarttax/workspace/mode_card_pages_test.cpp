/*
 * Opens scenario pages in a real, visible workspace, fills in their inputs, presses the calculate
 * button and checks what the cards hold and show. Apart from the test that splits HTML by heading,
 * the tests share a helper that opens a page, finds editors and cards by object name and waits for
 * the calculation. Data functions send the two card pages, with four and six cards, through the
 * same test bodies. A result reaches the cards as sections cut from one HTML text, so card titles
 * and headings have to agree. Further tests change pages, since inputs must be kept while the
 * cards must go.
 */
#include "smarttax/workspace/mode_card_pages.h"
#include "smarttax/workspace/smart_tax_workspace.h"
#include "smarttax/workspace/workspace_widgets.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <cmath>

// The comparison pages: shared inputs above, a card per way of receiving the
// income with its own inputs and result view, filled by the real engine.
class ModeCardPagesTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs these by name: a function ending in _data fills a table first, and the
    // function without the ending then runs once for each row.
    void SectionsSplitByHeading_data();
    void SectionsSplitByHeading();
    void CardsHoldTheirInputs_data();
    void CardsHoldTheirInputs();
    void IncomeFormsCommonGridKeepsItsPlaces();
    void CalculationFillsEveryCard_data();
    void CalculationFillsEveryCard();
    void CardResultsFitTheirViews_data();
    void CardResultsFitTheirViews();
    void ReadingLinksPrecedeTheHiddenReport_data();
    void ReadingLinksPrecedeTheHiddenReport();
    void UnitSwitchKeepsTheCardLabels_data();
    void UnitSwitchKeepsTheCardLabels();
    void RefusedInputShowsInTheCards();
    void InputsSurviveLeavingThePage();
    void ExtraSocialBoxFollowsTheChoice();
    void IntermediaryPaymentSitsInTheHeader();
    void LeavingTakesTheCardsAway();
    void RecordPagesArrangeTheirRows();
};

namespace {

// Makes a QString from the UTF-8 literals of this file, so that lists of titles can be written as
// one text and split at the bar.
QString U(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

struct Page {
    SmartTaxWorkspace workspace;
    // The workspace is shown before the scenario opens because isVisible is true only when all
    // parents are visible too. Handling the pending events lets the layout settle before a test
    // reads sizes or positions.
    explicit Page(const QString &id)
    {
        workspace.resize(1280, 900);
        workspace.show();
        workspace.OpenScenario(id);
        QCoreApplication::processEvents();
    }
    // Line edits and combo boxes share one naming scheme, and the type picks between them. The
    // result is null when the key belongs to a combo box or is not on the page. Look an editor up
    // again after a page change instead of keeping the pointer.
    QLineEdit *Input(const QString &key)
    {
        return workspace.findChild<QLineEdit *>(QStringLiteral("smartTaxInput_") + key);
    }
    // The counterpart of Input for keys that are chosen from a list. It gives null for a key with
    // a line edit.
    QComboBox *Choice(const QString &key)
    {
        return workspace.findChild<QComboBox *>(QStringLiteral("smartTaxInput_") + key);
    }
    QList<QFrame *> Cards() { return workspace.findChildren<QFrame *>(QStringLiteral("smartTaxModeCard")); }
    // Card views are numbered from 0 in their object names. An index past the last card gives
    // null, which CardOf relies on.
    ResultBrowser *View(int index)
    {
        return workspace.findChild<ResultBrowser *>(QStringLiteral("smartTaxModeResult") + QString::number(index));
    }
    // The card (by its index) that holds the widget, -1 when none.
    int CardOf(QWidget *widget)
    {
        // Six is the largest number of cards on the tested pages. On a page with four, views 4 and
        // 5 are null and are passed over.
        for (int i = 0; i < 6; ++i) {
            ResultBrowser *view = View(i);
            // The parent of the view is the card, so a widget belongs to the card when it lies
            // anywhere below that parent. A null widget belongs to none and ends in -1.
            if (view && widget && view->parentWidget()->isAncestorOf(widget))
                return i;
        }
        return -1;
    }
    void Calculate()
    {
        workspace.findChild<QPushButton *>(QStringLiteral("primaryButton"))->click();
        // The calculation goes on after the click has returned. The macro runs the event loop
        // while it waits, and the events handled afterwards let the cards take in the result
        // before the caller reads them.
        QTRY_VERIFY(!workspace.IsCalculating());
        QCoreApplication::processEvents();
    }
};

}   // namespace

void ModeCardPagesTest::SectionsSplitByHeading_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("section");
    // The text before the first heading belongs to no section. The second heading is in capitals,
    // has an attribute and spaces around its title, so it tests the matching of tags and titles at
    // once.
    const QString html = QStringLiteral("<p>intro</p><h3>A</h3><p>one</p><H3 class='x'> B </H3><p>two</p><h3>C</h3>");
    // A section starts after the closing tag of its heading and stops before the next heading,
    // with neither of them included.
    QTest::newRow("first") << html << "A"
                           << "<p>one</p>";
    QTest::newRow("trimmed title, heading with attributes") << html << "B"
                                                            << "<p>two</p>";
    QTest::newRow("last heading runs to the end") << html << "C"
                                                  << "";
    // An unknown title gives an empty text, just like the last heading with nothing after it. An
    // empty section alone does not tell these two cases apart.
    QTest::newRow("no heading") << html << "D"
                                << "";
    // Only the first of two equal headings counts, and its section still ends at the second one:
    // "x" and not "y".
    QTest::newRow("first of two equal headings") << QStringLiteral("<h3>A</h3>x<h3>A</h3>y") << "A"
                                                 << "x";
}

void ModeCardPagesTest::SectionsSplitByHeading()
{
    QFETCH(QString, html);
    QFETCH(QString, title);
    QFETCH(QString, section);
    QCOMPARE(smarttax::workspace::ModeCardSection(html, title), section);
}

void ModeCardPagesTest::CardsHoldTheirInputs_data()
{
    // One row describes a whole page: its id, the card titles in order, the inputs inside the
    // cards, the inputs above them, the widget that holds those, and the layout name set on the
    // detail area.
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("cardInputs");   // "key:card"
    QTest::addColumn<QStringList>("sharedInputs");
    QTest::addColumn<QString>("sharedHost");
    QTest::addColumn<QString>("layoutMode");
    // Card 0 has no entry in the list of card inputs. The other three cards have at least one.
    QTest::newRow("income-forms") << "income-forms"
                                  << U("工资+年终奖模式|发放劳务报酬的模式|核定个体户|查账个体户").split('|')
                                  << QStringList {"laborPayment:1", "assessedRate:2", "exemptAmount:2", "cost:3"}
                                  << QStringList {"gross", "region", "social", "fund", "special", "socialMode"}
                                  << "smartTaxIncomeFormCommon"
                                  << "four-forms";
    // Cards 0 and 1 have no inputs of their own, which the end of the test checks separately. Card
    // 5 has two.
    QTest::newRow("intermediary")
        << "intermediary"
        << U("入职员工发工资|个人代开居间费(劳务报酬)发票的模式|注册核定个体户|注册查账个体户|注册个人独资/合伙企业|"
             "注册有限公司")
               .split('|')
        << QStringList {"assessedRate:2",    "exemptAmount:2", "cost:3",
                        "partnershipCost:4", "companyCost:5",  "bossSalary:5"}
        << QStringList {"gross", "region", "socialMode", "salary", "bonus", "social", "fund", "special"}
        << "smartTaxIntermediaryCompactFields"
        << "six-modes";
}

void ModeCardPagesTest::CardsHoldTheirInputs()
{
    QFETCH(QString, id);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, cardInputs);
    QFETCH(QStringList, sharedInputs);
    QFETCH(QString, sharedHost);
    QFETCH(QString, layoutMode);
    Page page(id);
    // Checked first, because the loop below uses the titles as the count of cards.
    QCOMPARE(page.Cards().size(), titles.size());
    QWidget *area = page.workspace.findChild<QWidget *>(QStringLiteral("smartTaxModeCards"));
    QVERIFY(area);
    QVERIFY(area->isVisible());
    // The single result view still exists on a card page but must not be seen beside the cards.
    QVERIFY(!page.workspace.findChild<ResultBrowser *>(QStringLiteral("smartTaxResult"))->isVisible());
    for (int i = 0; i < titles.size(); ++i) {
        ResultBrowser *view = page.View(i);
        QVERIFY2(view, qPrintable(QString::number(i)));
        QVERIFY(area->isAncestorOf(view));
        QCOMPARE(view->accessibleName(), titles.at(i) + U("测算结果"));
        // The title is searched within the card of this view, so a title that landed in another
        // card fails here.
        auto title = view->parentWidget()->findChild<QLabel *>(QStringLiteral("smartTaxModeTitle"));
        QVERIFY(title);
        QCOMPARE(title->text(), titles.at(i));
    }
    for (const QString &entry : cardInputs) {
        const QString key = entry.section(':', 0, 0);
        QWidget *editor = page.workspace.findChild<QWidget *>(QStringLiteral("smartTaxInput_") + key);
        QVERIFY2(editor, qPrintable(key));
        // An entry such as "assessedRate:2" splits into the key and the card index, so its editor
        // has to lie in card 2.
        QCOMPARE(page.CardOf(editor), entry.section(':', 1).toInt());
        QVERIFY2(editor->isVisible(), qPrintable(key));
    }
    QWidget *host = page.workspace.findChild<QWidget *>(sharedHost);
    QVERIFY(host);
    for (const QString &key : sharedInputs) {
        QWidget *editor = page.workspace.findChild<QWidget *>(QStringLiteral("smartTaxInput_") + key);
        QVERIFY2(editor && host->isAncestorOf(editor), qPrintable(key));
        // A shared input has to be in its host and also outside the cards, where CardOf gives -1.
        QCOMPARE(page.CardOf(editor), -1);
        QVERIFY2(editor->isVisible(), qPrintable(key));   // the page's defaults hide none of them
    }
    QCOMPARE(page.workspace.findChild<QWidget *>(QStringLiteral("smartTaxDetail"))->property("layoutMode").toString(),
             layoutMode);
    // Cards without inputs show only their title above the view.
    if (id == QLatin1String("intermediary")) {
        for (int i : {0, 1}) {
            const auto editors = page.View(i)->parentWidget()->findChildren<QLineEdit *>();
            QCOMPARE(editors.size(), 0);
        }
    }
}

// The shared inputs of the four forms are packed again with the page's
// other sections (three columns that share the width), every row in its
// own place.
void ModeCardPagesTest::IncomeFormsCommonGridKeepsItsPlaces()
{
    Page page(QStringLiteral("income-forms"));
    QWidget *host = page.workspace.findChild<QWidget *>(QStringLiteral("smartTaxIncomeFormCommon"));
    QVERIFY(host);
    auto grid = qobject_cast<QGridLayout *>(host->layout());
    QVERIFY(grid);
    QStringList stretches;
    // Column 3 is read too although the grid uses three columns: its stretch of 0 shows that no
    // fourth column takes a part of the width.
    for (int column = 0; column < 4; ++column)
        stretches << QString::number(grid->columnStretch(column));
    QCOMPARE(stretches.join('/'), QStringLiteral("1/1/1/0"));
    // Written as key, row and column, then rows by columns covered. "gross 0,0 1x2" stands in the
    // first cell and covers two columns, so "region" follows in column 2.
    const QStringList places {"gross 0,0 1x2", "region 0,2 1x1", "social 1,0 1x1", "fund 1,1 1x1",
                              "special 1,2 1x1", "socialMode 2,0 1x3"};
    QStringList got;
    for (const QString &place : places) {
        const QString key = place.section(' ', 0, 0);
        QWidget *row = page.workspace.findChild<QWidget *>(QStringLiteral("smartTaxInput_") + key);
        // The grid holds whole rows and not the editors inside them. The loop climbs from the
        // editor to the widget directly below the host, and ends with null when the editor is
        // elsewhere.
        while (row && row->parentWidget() != host)
            row = row->parentWidget();
        int index = row ? grid->indexOf(row) : -1;
        int r = -1, c = -1, rows = 0, columns = 0;
        if (index >= 0)
            grid->getItemPosition(index, &r, &c, &rows, &columns);
        // A row that was not found keeps its starting values and reads "-1,-1 0x0", so the
        // comparison names the key that is out of place.
        got << QStringLiteral("%1 %2,%3 %4x%5").arg(key).arg(r).arg(c).arg(rows).arg(columns);
    }
    QCOMPARE(got, places);
}

void ModeCardPagesTest::CalculationFillsEveryCard_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QMap<QString, QString>>("inputs");
    QTest::addColumn<QStringList>("expected");   // a text each card's result shows
    QTest::newRow("income-forms") << "income-forms" << QMap<QString, QString> {{"gross", "300000"}, {"cost", "50000"}}
                                  << U("缴个税|缴增值税|缴经营所得个税|缴经营所得个税").split('|');
    // An empty list of expected texts skips that one check. The other checks still apply to all
    // the cards.
    QTest::newRow("intermediary") << "intermediary"
                                  << QMap<QString, QString> {{"gross", "500000"}, {"companyCost", "10000"}}
                                  << QStringList {};
}

void ModeCardPagesTest::CalculationFillsEveryCard()
{
    QFETCH(QString, id);
    using Inputs = QMap<QString, QString>;
    // The alias is needed because the comma in QMap<QString, QString> would split the type into
    // two arguments of the macro.
    QFETCH(Inputs, inputs);
    QFETCH(QStringList, expected);
    Page page(id);
    for (auto it = inputs.constBegin(); it != inputs.constEnd(); ++it) {
        QLineEdit *line = page.Input(it.key());
        QVERIFY2(line, qPrintable(it.key()));
        line->setText(it.value());
    }
    // The views start out empty, so the text found later must come from this calculation.
    for (int i = 0; i < page.Cards().size(); ++i)
        QVERIFY(page.View(i)->toPlainText().trimmed().isEmpty());
    page.Calculate();
    QVERIFY2(page.workspace.LastResult().ok, qPrintable(page.workspace.LastInputError()));
    const QStringList titles = smarttax::workspace::ModeCardOptionTitles(id);
    QCOMPARE(page.Cards().size(), titles.size());
    QSet<QString> texts;
    for (int i = 0; i < titles.size(); ++i) {
        ResultBrowser *view = page.View(i);
        // The view shows its text step by step. Finishing that first makes sure that the whole
        // section is read and not just a part.
        view->FinishReveal();
        const QString section =
            view->property(id == QLatin1String("intermediary") ? "intermediaryOriginalHtml" : "incomeFormsOriginalHtml")
                .toString();
        // The section kept on the view has to equal the part of the full result below the heading
        // with the title of the card. A title that differed from its heading would give an empty
        // section, which the next check refuses.
        QCOMPARE(section, smarttax::workspace::ModeCardSection(page.workspace.LastResult().html, titles.at(i)));
        QVERIFY2(!section.isEmpty(), qPrintable(titles.at(i)));
        const QString plain = view->toPlainText();
        QVERIFY2(!plain.trimmed().isEmpty(), qPrintable(titles.at(i)));
        if (!expected.isEmpty())
            QVERIFY2(plain.contains(expected.at(i)), qPrintable(plain));
        // A set drops equal texts. If two of four cards showed the same result, it would hold
        // three and the comparison after the loop would fail.
        texts << plain;
    }
    QCOMPARE(texts.size(), titles.size());   // every card shows its own way

    // A changed input clears every card.
    page.Input(QStringLiteral("gross"))->setText(QStringLiteral("310000"));
    for (int i = 0; i < titles.size(); ++i)
        QVERIFY(page.View(i)->toPlainText().trimmed().isEmpty());
}

void ModeCardPagesTest::CardResultsFitTheirViews_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QMap<QString, QString>>("inputs");
    // The two pages keep their chosen font size under different property names and have different
    // lower limits, 11 and 13. The test uses 15 as the upper limit for both.
    QTest::addColumn<QByteArray>("sizeProperty");
    QTest::addColumn<int>("smallest");
    QTest::newRow("income-forms") << "income-forms" << QMap<QString, QString> {{"gross", "300000"}, {"cost", "50000"}}
                                  << QByteArray("incomeFormsFontSize") << 11;
    QTest::newRow("intermediary") << "intermediary"
                                  << QMap<QString, QString> {{"gross", "500000"}, {"companyCost", "10000"}}
                                  << QByteArray("intermediaryFontPixels") << 13;
}

void ModeCardPagesTest::CardResultsFitTheirViews()
{
    QFETCH(QString, id);
    using Inputs = QMap<QString, QString>;
    QFETCH(Inputs, inputs);
    QFETCH(QByteArray, sizeProperty);
    QFETCH(int, smallest);
    Page page(id);
    page.workspace.resize(1600, 1200);
    // The new window size has to reach the layout before the calculation, because the text is
    // fitted to the size that its view has.
    QCoreApplication::processEvents();
    for (auto it = inputs.constBegin(); it != inputs.constEnd(); ++it)
        page.Input(it.key())->setText(it.value());
    page.Calculate();
    QVERIFY2(page.workspace.LastResult().ok, qPrintable(page.workspace.LastInputError()));
    QCoreApplication::processEvents();   // the second fit, after the layout settled
    const bool intermediary = id == QLatin1String("intermediary");
    for (int i = 0; i < smarttax::workspace::ModeCardOptionTitles(id).size(); ++i) {
        ResultBrowser *view = page.View(i);
        const QString where = QStringLiteral("card %1").arg(i);
        const int size = view->property(sizeProperty.constData()).toInt();
        QVERIFY2(size >= smallest && size <= 15, qPrintable(where));
        // The size is also looked for in the rendered text, so a property that was set without
        // being applied fails.
        QVERIFY2(view->toHtml().contains(QStringLiteral("font-size:%1px").arg(size)), qPrintable(where));
        // Rendered afresh from the section, so no size of the result is left.
        QVERIFY2(
            !view->property(intermediary ? "intermediaryOriginalHtml" : "incomeFormsOriginalHtml").toString().isEmpty(),
            qPrintable(where));
        QCOMPARE(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // Fitting must leave the text complete. A view that was still revealing would have only
        // part of its text to measure.
        QCOMPARE(view->RevealProgress(), 100);
        QVERIFY(!view->Revealing());
        // The whole text shows without scrolling.
        QVERIFY2(view->viewport()->height() >= std::ceil(view->document()->size().height()),
                 qPrintable(QStringLiteral("%1: %2 < %3")
                                .arg(where)
                                .arg(view->viewport()->height())
                                .arg(view->document()->size().height())));
        if (intermediary)
            QVERIFY(view->property("intermediaryResultFits").toBool());
    }
    // A narrower window fits again, never above the size that fitted wider.
    QList<int> wide;
    // The sizes are noted before the window shrinks, since the second fit overwrites the
    // properties.
    for (int i = 0; i < smarttax::workspace::ModeCardOptionTitles(id).size(); ++i)
        wide << page.View(i)->property(sizeProperty.constData()).toInt();
    page.workspace.resize(1100, 800);
    // The views are fitted again while events are handled, so the test has to run the event loop
    // before it reads the new sizes.
    QTest::qWait(50);
    for (int i = 0; i < wide.size(); ++i)
        QVERIFY(page.View(i)->property(sizeProperty.constData()).toInt() <= wide.at(i));
}

void ModeCardPagesTest::ReadingLinksPrecedeTheHiddenReport_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("links");
    QTest::newRow("intermediary") << "intermediary"
                                  << U("签订居间合同|居间费合规|居间费与项目金额比例|超大居间费如何处理|"
                                       "公司接收居间费分配方式")
                                         .split('|');
    QTest::newRow("income-forms") << "income-forms"
                                  << U("工资和劳务报酬哪个更省税?|工资劳务报酬缴税对比|工资和劳务报酬6大差异|"
                                       "个体户老板又在其他公司上班，个税如何缴?")
                                         .split('|');
}

void ModeCardPagesTest::ReadingLinksPrecedeTheHiddenReport()
{
    QFETCH(QString, id);
    QFETCH(QStringList, links);
    Page page(id);
    // The same button is used on each page and the pointer is read again after the page change
    // below, so a page may move or restyle it but not replace it.
    auto report = page.workspace.findChild<QPushButton *>(QStringLiteral("smartTaxOpenReport"));
    QVERIFY(report);
    QBoxLayout *row = nullptr;
    // The widget whose row holds the reading links. It is the report button unless the page has
    // moved that one away, as on the intermediary page, where the copy button takes its part.
    QPushButton *anchor = report;
    if (id == QLatin1String("intermediary")) {
        // The detailed report waits beside the calculation, disabled until
        // a result carries one.
        auto primary = page.workspace.findChild<QPushButton *>(QStringLiteral("primaryButton"));
        int at = -1;
        // HoldingLayout returns the layout that holds the button and writes the button's position
        // to at. The report is expected one place after it and the compliance button two places
        // after it.
        QBoxLayout *bar = HoldingLayout(primary->parentWidget()->layout(), primary, &at);
        QVERIFY(bar);
        QCOMPARE(bar->indexOf(report), at + 1);
        QCOMPARE(report->text(), U("生成详细算税报告"));
        QCOMPARE(report->size(), QSize(170, 31));
        QVERIFY(!report->isHidden());
        QVERIFY(!report->isEnabled());
        QCOMPARE(bar->itemAt(at + 2)->widget()->objectName(), QStringLiteral("intermediaryCompliance"));
        anchor = page.workspace.findChild<QPushButton *>(QStringLiteral("smartTaxCopy"));
    } else {
        QVERIFY(report->isHidden());
        QCOMPARE(report->maximumWidth(), 100);
        QCOMPARE(report->height(), 22);
    }
    for (QBoxLayout *candidate : page.workspace.findChildren<QBoxLayout *>()) {
        // indexOf finds only direct items, so an outer layout that holds the row as a nested
        // layout does not match.
        if (candidate->indexOf(anchor) >= 0)
            row = candidate;
    }
    QVERIFY(row);
    QCOMPARE(row->spacing(), 4);
    QStringList before;
    // With the report as anchor only the items before it count, which proves that the links come
    // first. With the copy button as anchor the whole row is read.
    for (int i = 0; i < (anchor == report ? row->indexOf(report) : row->count()); ++i) {
        // Spacers and nested layouts have no widget. The cast then gives null and they are
        // skipped, as are buttons with another object name.
        if (auto button = qobject_cast<QPushButton *>(row->itemAt(i)->widget());
            button && button->objectName() == QLatin1String("smartTaxFooterLink"))
            before << button->text();
    }
    QCOMPARE(before, links);
    // A link without an article says so and stays disabled.
    if (id == QLatin1String("intermediary")) {
        for (QPushButton *button : page.workspace.findChildren<QPushButton *>(QStringLiteral("smartTaxFooterLink"))) {
            if (button->text() == U("居间费合规")) {
                QVERIFY(!button->isEnabled());
                QCOMPARE(button->toolTip(), U("当前资料包缺少文章：居间费合规"));
            }
        }
    }
    // Another page gets the report button back, without the links.
    QVERIFY(page.workspace.OpenScenario(QStringLiteral("bonus")));
    QCoreApplication::processEvents();
    // The width limit, the text and the parent had been changed for the card page. Each of them
    // has to be put back, or the next page would show a narrow or misplaced button.
    QVERIFY(!report->isHidden());
    QCOMPARE(report->maximumWidth(), QWIDGETSIZE_MAX);
    QCOMPARE(report->text(), U("打开完整报告"));
    QCOMPARE(report->parentWidget(), page.workspace.findChild<QPushButton *>(QStringLiteral("smartTaxCopy"))->parentWidget());
    for (QPushButton *button : page.workspace.findChildren<QPushButton *>(QStringLiteral("smartTaxFooterLink")))
        QVERIFY2(!links.contains(button->text()), qPrintable(button->text()));
}

void ModeCardPagesTest::UnitSwitchKeepsTheCardLabels_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("label");
    // The unit expected once the larger unit is chosen. Empty means that the row has no unit mark,
    // and the test then requires the label to be absent.
    QTest::addColumn<QString>("unitInTenThousands");   // empty: no unit mark
    QTest::newRow("income-forms cost") << "income-forms"
                                       << "cost" << U("一年能取得的有效成本费用") << U("万元");
    QTest::newRow("income-forms exempt") << "income-forms"
                                         << "exemptAmount" << U("个税免税额度") << U("万元/月");
    // A percentage is not an amount of money, so its mark stays "%" when the unit changes.
    QTest::newRow("income-forms rate") << "income-forms"
                                       << "assessedRate" << U("个税税率") << U("%");
    QTest::newRow("income-forms gross") << "income-forms"
                                        << "gross" << U("税前年收入总额") << U("万元");
    QTest::newRow("intermediary boss") << "intermediary"
                                       << "bossSalary" << U("年老板工资") << U("万元");
    QTest::newRow("intermediary gross") << "intermediary"
                                        << "gross" << U("居间总金额") << QString();
}

void ModeCardPagesTest::UnitSwitchKeepsTheCardLabels()
{
    QFETCH(QString, id);
    QFETCH(QString, key);
    QFETCH(QString, label);
    QFETCH(QString, unitInTenThousands);
    Page page(id);
    auto row = page.workspace.findChild<QWidget *>(QStringLiteral("smartTaxField_") + key);
    QVERIFY(row);
    auto text = row->findChild<QLabel *>(QStringLiteral("smartTaxFieldLabel"));
    QCOMPARE(text->text(), label);
    // Null on a row without a unit mark. The checks below depend on that and must not read the
    // label before testing it.
    auto unit = row->findChild<QLabel *>(QStringLiteral("smartTaxOriginalUnit_") + key);
    page.workspace.findChild<QComboBox *>(QStringLiteral("smartTaxUnit"))->setCurrentIndex(1);
    QCOMPARE(page.workspace.CurrentUnit(), 1);
    // The unit stands in a label of its own here, so the field text must not change with the
    // switch.
    QCOMPARE(text->text(), label);
    QCOMPARE(bool(unit), !unitInTenThousands.isEmpty());
    if (unit) {
        QCOMPARE(unit->text(), unitInTenThousands);
        // The accessible name has to follow the visible mark, or a screen reader would announce
        // the old unit.
        QVERIFY(unit->accessibleName().endsWith(U("单位：") + unitInTenThousands));
    }
    page.workspace.findChild<QComboBox *>(QStringLiteral("smartTaxUnit"))->setCurrentIndex(0);
    QCOMPARE(text->text(), label);
    // Tests only that the larger unit is gone, which also holds for the percentage.
    if (unit)
        QVERIFY(!unit->text().startsWith(U("万")));
    // A page that keeps the catalogue labels still shows the unit in them.
    QVERIFY(page.workspace.OpenScenario(QStringLiteral("bonus")));
    auto bonus = page.workspace.findChild<QWidget *>(QStringLiteral("smartTaxField_bonus"))
                     ->findChild<QLabel *>(QStringLiteral("smartTaxFieldLabel"));
    // On this page the unit is part of the label text, so the label itself has to change with the
    // choice.
    QVERIFY(bonus->text().endsWith(U("（元）")));
    page.workspace.findChild<QComboBox *>(QStringLiteral("smartTaxUnit"))->setCurrentIndex(1);
    QVERIFY(bonus->text().endsWith(U("（万元）")));
}

void ModeCardPagesTest::RefusedInputShowsInTheCards()
{
    Page page(QStringLiteral("income-forms"));
    page.Input(QStringLiteral("gross"))->setText(QStringLiteral("1000"));
    page.Calculate();
    // Establishes that the amount was refused. Otherwise empty cards could also mean that a result
    // was never delivered.
    QVERIFY(!page.workspace.LastInputError().isEmpty());
    for (int i = 0; i < 4; ++i)
        QVERIFY(page.View(i)->toPlainText().trimmed().isEmpty());
}

void ModeCardPagesTest::InputsSurviveLeavingThePage()
{
    // Both pages have an input named gross. The different values, 420000 and 500000, show that the
    // inputs are kept for each scenario and not only for each key.
    Page page(QStringLiteral("income-forms"));
    page.Input(QStringLiteral("gross"))->setText(QStringLiteral("420000"));
    page.Input(QStringLiteral("cost"))->setText(QStringLiteral("12345"));
    page.Choice(QStringLiteral("laborPayment"))->setCurrentIndex(1);
    QVERIFY(page.workspace.OpenScenario(QStringLiteral("intermediary")));
    QCoreApplication::processEvents();
    page.Input(QStringLiteral("gross"))->setText(QStringLiteral("500000"));
    page.Input(QStringLiteral("companyCost"))->setText(QStringLiteral("777"));
    QVERIFY(page.workspace.OpenScenario(QStringLiteral("income-forms")));
    QCoreApplication::processEvents();
    QCOMPARE(page.Cards().size(), 4);
    // The editors are looked up again, because the ones used before the page change may be gone.
    QCOMPARE(page.Input(QStringLiteral("gross"))->text(), QStringLiteral("420000"));
    QCOMPARE(page.Input(QStringLiteral("cost"))->text(), QStringLiteral("12345"));
    // The value alone is not enough: the input also has to return to its own card, 3 for cost here
    // and 5 for companyCost below.
    QCOMPARE(page.CardOf(page.Input(QStringLiteral("cost"))), 3);
    QCOMPARE(page.Choice(QStringLiteral("laborPayment"))->currentIndex(), 1);
    QVERIFY(page.workspace.OpenScenario(QStringLiteral("intermediary")));
    QCoreApplication::processEvents();
    QCOMPARE(page.Input(QStringLiteral("companyCost"))->text(), QStringLiteral("777"));
    QCOMPARE(page.CardOf(page.Input(QStringLiteral("companyCost"))), 5);
    // Calculates with the restored page, which shows that the returned editors and cards are
    // connected and not only filled.
    page.Calculate();
    QVERIFY2(page.workspace.LastResult().ok, qPrintable(page.workspace.LastInputError()));
    QVERIFY(!page.View(5)->property("intermediaryOriginalHtml").toString().isEmpty());
}

void ModeCardPagesTest::ExtraSocialBoxFollowsTheChoice()
{
    Page page(QStringLiteral("income-forms"));
    auto box = page.workspace.findChild<QCheckBox *>(QStringLiteral("smartTaxExtraSocialCheckbox"));
    QComboBox *combo = page.Choice(QStringLiteral("extraSocial"));
    QVERIFY(box && combo);
    QCOMPARE(page.CardOf(box), 0);
    // The box stands in for the combo box, which stays hidden and still holds the value.
    QVERIFY(!combo->isVisible());
    QCOMPARE(box->isChecked(), combo->currentData().toInt() == 1);
    // A check box reports toggled only when its state really changes. The count of 1 below
    // therefore also needs the box to start unchecked.
    QSignalSpy toggles(box, &QCheckBox::toggled);
    box->setChecked(true);
    QCOMPARE(combo->currentData().toInt(), 1);
    QCOMPARE(toggles.count(), 1);   // no echo from the combo back to the box
    box->setChecked(false);
    QCOMPARE(combo->currentData().toInt(), 0);
    // Now the combo box leads and the box follows. The item is found by its data, so its place in
    // the list does not matter. The count stays at 2 because the box changes without sending a
    // signal.
    combo->setCurrentIndex(combo->findData(1.0));
    QVERIFY(box->isChecked());
    QCOMPARE(toggles.count(), 2);   // set with its signals blocked
}

void ModeCardPagesTest::IntermediaryPaymentSitsInTheHeader()
{
    Page page(QStringLiteral("intermediary"));
    QComboBox *payment = page.Choice(QStringLiteral("payment"));
    auto holder = page.workspace.findChild<QWidget *>(QStringLiteral("smartTaxIntermediaryPayment"));
    QVERIFY(payment && holder);
    QVERIFY(holder->isAncestorOf(payment));
    QVERIFY(payment->isVisible());
    auto form = page.workspace.findChild<QWidget *>(QStringLiteral("smartTaxIntermediaryCompactFields"));
    // The payment choice must have left the form that holds the other shared inputs, not merely
    // look as if it were above it.
    QVERIFY(form && !form->isAncestorOf(payment));
    // Before the unit choice in the header row.
    auto unit = page.workspace.findChild<QComboBox *>(QStringLiteral("smartTaxUnit"));
    QVERIFY(unit);
    // The two widgets can have different parents, so both positions are turned into workspace
    // coordinates before they are compared.
    QVERIFY(holder->mapTo(&page.workspace, QPoint()).x() < unit->mapTo(&page.workspace, QPoint()).x());
    QVERIFY(page.workspace.findChild<QPushButton *>(QStringLiteral("intermediaryCompliance")));
    // The quarterly payment shows the months in the compact strip.
    payment->setCurrentIndex(payment->findData(1.0));
    // Read without handling events in between, so the months have to appear as a direct effect of
    // the choice.
    QVERIFY(page.workspace.findChild<QWidget *>(QStringLiteral("smartTaxInput_months"))->isVisible());
}

void ModeCardPagesTest::LeavingTakesTheCardsAway()
{
    Page page(QStringLiteral("intermediary"));
    QVERIFY(page.workspace.OpenScenario(QStringLiteral("bonus")));
    QCoreApplication::processEvents();
    QVERIFY(page.Cards().isEmpty());
    // findChild also finds hidden widgets, so these have to be gone from the workspace and not
    // just out of sight.
    QVERIFY(!page.workspace.findChild<QWidget *>(QStringLiteral("smartTaxModeCards")));
    QVERIFY(!page.workspace.findChild<QWidget *>(QStringLiteral("smartTaxIntermediaryPayment")));
    QVERIFY(!page.workspace.findChild<QWidget *>(QStringLiteral("intermediaryCompliance")));
    // The ordinary result view, hidden on card pages, has to come back.
    QVERIFY(page.workspace.findChild<ResultBrowser *>(QStringLiteral("smartTaxResult"))->isVisible());
}

void ModeCardPagesTest::RecordPagesArrangeTheirRows()
{
    Page page(QStringLiteral("people-planning"));
    auto common = page.workspace.findChild<QWidget *>(QStringLiteral("smartTaxPeopleCommon"));
    auto deductions = page.workspace.findChild<QWidget *>(QStringLiteral("smartTaxPeopleDeductions"));
    QVERIFY(common && deductions);
    QVERIFY(common->isAncestorOf(page.workspace.findChild<QWidget *>(QStringLiteral("smartTaxInput_gross"))));
    QVERIFY(common->isAncestorOf(page.Choice(QStringLiteral("months"))));
    for (const char *key : {"social", "fund", "special"})
        QVERIFY2(deductions->isAncestorOf(page.Input(QLatin1String(key))), key);
    // An editable combo box whose line is read-only: the text sits in a line edit, yet it can't be
    // typed over.
    QVERIFY(page.Choice(QStringLiteral("months"))->isEditable());
    QVERIFY(page.Choice(QStringLiteral("months"))->lineEdit()->isReadOnly());
    // Leaving gives the input form its style sheet back.
    QVERIFY(page.workspace.OpenScenario(QStringLiteral("bonus")));
    QCoreApplication::processEvents();
    QVERIFY(!page.workspace.findChild<QWidget *>(QStringLiteral("smartTaxPeopleCommon")));
    // All the widgets are searched, since the rule would still affect labels from whichever parent
    // it was left on.
    for (QWidget *widget : page.workspace.findChildren<QWidget *>())
        QVERIFY(!widget->styleSheet().contains(QLatin1String("QLabel#smartTaxFieldLabel{font-size:13px;}")));

    QVERIFY(page.workspace.OpenScenario(QStringLiteral("equity-structure")));
    QCoreApplication::processEvents();
    // Only the chosen layout is checked for this page, not the places of its rows.
    QCOMPARE(page.workspace.findChild<QWidget *>(QStringLiteral("smartTaxDetail"))->property("layoutMode").toString(),
             QStringLiteral("equity-board"));
}

QTEST_MAIN(ModeCardPagesTest)
#include "mode_card_pages_test.moc"
