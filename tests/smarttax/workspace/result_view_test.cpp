/*
 * Drives SmartTaxWorkspace through its public calls and through child widgets found by object
 * name, then checks the result menus, the calculation sheet, the currency unit and the result
 * layout. The slots share no state: each builds its own workspace and opens a page before it looks
 * anything up. InspectMenu opens a context menu and hands it over while it is still up, and
 * Entries copies what the checks need from it. ResultLayout turns the look of the result area into
 * strings, so that two workspaces can be compared. Object names, page ids and menu texts are
 * matched literally, so renaming one in the workspace means changing it here too.
 */
#include "smarttax/workspace/smart_tax_workspace.h"
#include "smarttax/workspace/workspace_widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTextDocument>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

// The result menus of a page, the texts of its calculation sheet and the
// unit of the pages that work in yuan only.
class ResultViewTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once per row, so
    // both names have to change together.
    void ResultMenuOffersTheUnit_data();
    void ResultMenuOffersTheUnit();
    void InstalledMenuMirrorsTheActions();
    void ModeCardViewsOfferTheResultMenu_data();
    void ModeCardViewsOfferTheResultMenu();
    void SheetNamesTheChoiceAsThePageShowsIt();
    void YuanPagesKeepTheirAmounts_data();
    void YuanPagesKeepTheirAmounts();
    void ResultLayoutComesBack_data();
    void ResultLayoutComesBack();
};

namespace {

// Values copied out of a menu action, so that the checks can run after the menu has closed without
// touching its actions.
struct Entry {
    QString text;
    bool enabled = false;
    bool checked = false;
};

// Lists the entries in menu order without separators. A submenu counts as one entry under its own
// title; its contents need a second call on the submenu.
QList<Entry> Entries(QMenu *menu)
{
    QList<Entry> entries;
    for (QAction *action : menu->actions()) {
        if (!action->isSeparator())
            entries << Entry {action->text(), action->isEnabled(), action->isChecked()};
    }
    return entries;
}

// Opens the menu that the widget's context menu request shows, hands it to
// the inspection, then closes it.
void InspectMenu(QWidget *widget, const std::function<void(QMenu *)> &inspect)
{
    bool seen = false;
    // The timer is set before the request because the request has to block in the menu's own event
    // loop; the timer then fires inside that loop with the menu open. The lambda holds references
    // to locals, so it must run before this function returns.
    QTimer::singleShot(0, qApp, [&] {
        auto menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        seen = true;
        inspect(menu);
        // Closing ends the menu's event loop and lets the emit below return. Whatever the
        // inspection needs later has to be copied by now.
        menu->close();
    });
    emit widget->customContextMenuRequested(QPoint(10, 10));
    // Stays false when no menu was the active popup as the timer fired. QVERIFY returns from this
    // helper only, so the caller still runs its next statement.
    QVERIFY(seen);
}

// What a page's result area is laid out as: the result view, the form's
// scroll area, its content layout and the result pane.
QStringList ResultLayout(SmartTaxWorkspace &workspace)
{
    auto view = workspace.findChild<QTextBrowser *>(QStringLiteral("smartTaxResult"));
    auto form = workspace.findChild<QScrollArea *>(QStringLiteral("smartTaxFormScroll"));
    auto splitter = workspace.findChild<QSplitter *>(QStringLiteral("smartTaxBodySplitter"));
    if (!view || !form || !splitter)
        return {QStringLiteral("missing")};
    // One string per property, so a failed comparison points at the entry that differs. For
    // heights, a view without limits reads 0..16777215 and one fixed at 300 reads 300..300.
    return {QStringLiteral("view bars %1/%2").arg(view->horizontalScrollBarPolicy()).arg(view->verticalScrollBarPolicy()),
            QStringLiteral("form bars %1/%2").arg(form->horizontalScrollBarPolicy()).arg(form->verticalScrollBarPolicy()),
            QStringLiteral("form spacing %1").arg(form->widget()->layout()->spacing()),
            QStringLiteral("view heights %1..%2").arg(view->minimumHeight()).arg(view->maximumHeight()),
            QStringLiteral("document margin %1").arg(view->document()->documentMargin()),
            QStringLiteral("text width %1 of %2").arg(view->document()->textWidth()).arg(view->viewport()->width()),
            QStringLiteral("wrap %1").arg(int(view->wordWrapMode())),
            QStringLiteral("view style %1").arg(view->styleSheet()),
            QStringLiteral("pane style %1").arg(splitter->widget(1)->styleSheet())};
}

}   // namespace

void ResultViewTest::ResultMenuOffersTheUnit_data()
{
    QTest::addColumn<QString>("id");
    // Whether the page's menu starts with the unit submenu: with it five entries are expected,
    // without it four.
    QTest::addColumn<bool>("units");
    QTest::newRow("annual-planning") << "annual-planning" << true;
    QTest::newRow("invoice-uplift") << "invoice-uplift" << true;
    QTest::newRow("bonus") << "bonus" << false;
}

void ResultViewTest::ResultMenuOffersTheUnit()
{
    QFETCH(QString, id);
    QFETCH(bool, units);
    SmartTaxWorkspace workspace;
    workspace.resize(1200, 900);
    workspace.show();
    QVERIFY(workspace.OpenScenario(id));
    auto result = workspace.findChild<QTextBrowser *>(QStringLiteral("smartTaxResult"));
    // A right click reaches it: on the sample pages it is the only unit switch.
    QCOMPARE(result->contextMenuPolicy(), Qt::CustomContextMenu);
    QStringList texts;
    QList<Entry> unitEntries;
    InspectMenu(result, [&](QMenu *menu) {
        for (const Entry &entry : Entries(menu))
            texts << entry.text;
        for (QAction *action : menu->actions()) {
            if (action->menu()) {
                // The unit entries are copied before the trigger, so the checked marks checked
                // further down describe the state before the switch, with 元 chosen.
                unitEntries = Entries(action->menu());
                if (id == QLatin1String("annual-planning"))
                    action->menu()->actions().at(1)->trigger();   // 万元
            }
        }
    });
    QStringList expected {QStringLiteral("复制结果"), QStringLiteral("保存测算单"), QStringLiteral("打开完整报告"),
                          QStringLiteral("重置")};
    if (units)
        expected.prepend(QStringLiteral("金额输入单位"));
    QCOMPARE(texts, expected);
    if (!units)
        return;
    QCOMPARE(unitEntries.size(), 2);
    QCOMPARE(unitEntries.at(0).text, QStringLiteral("元"));
    QVERIFY(unitEntries.at(0).checked);
    QVERIFY(!unitEntries.at(1).checked);
    if (id == QLatin1String("annual-planning")) {
        // The switch made in the menu has to reach both the unit box and the workspace's own unit;
        // index 1 is 万元.
        QCOMPARE(workspace.findChild<QComboBox *>(QStringLiteral("smartTaxUnit"))->currentIndex(), 1);
        QCOMPARE(workspace.CurrentUnit(), 1);
    }
}

void ResultViewTest::InstalledMenuMirrorsTheActions()
{
    SmartTaxWorkspace workspace;
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    // Declared after the workspace, so it is destroyed first and leaves its parent's child list.
    // In the reverse order the parent would delete an object that lives on the stack.
    QWidget view(&workspace);
    workspace.InstallResultContextMenu(&view);
    QCOMPARE(view.toolTip(), QStringLiteral("右键可复制结果、保存测算单或打开完整报告"));
    QCOMPARE(view.contextMenuPolicy(), Qt::CustomContextMenu);
    // Nothing has been calculated here, so the copy button is enabled by hand. The menu must then
    // show copy as enabled and save, whose button is left alone, as disabled.
    workspace.findChild<QPushButton *>(QStringLiteral("smartTaxCopy"))->setEnabled(true);
    QList<Entry> entries;
    InspectMenu(&view, [&entries](QMenu *menu) { entries = Entries(menu); });
    // Three entries: unlike the page's own result view, an installed menu has no 重置.
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries.at(0).text, QStringLiteral("复制结果"));
    QVERIFY(entries.at(0).enabled);
    QCOMPARE(entries.at(1).text, QStringLiteral("保存测算单"));
    QVERIFY(!entries.at(1).enabled);
    QCOMPARE(entries.at(2).text, QStringLiteral("打开完整报告"));
}

void ResultViewTest::ModeCardViewsOfferTheResultMenu_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("cards");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("income-forms") << "income-forms" << 4
                                  << QStringList {QStringLiteral("复制结果"), QStringLiteral("保存测算单"),
                                                  QStringLiteral("打开完整报告")};
    // The intermediary page names its report button 生成详细算税报告; the
    // menu keeps the texts its tooltip names.
    QTest::newRow("intermediary") << "intermediary" << 6
                                  << QStringList {QStringLiteral("复制结果"), QStringLiteral("保存测算单"),
                                                  QStringLiteral("打开完整报告")};
}

// Every card's result view says what its right click offers and offers the
// page's result actions, as their buttons stand, and nothing else.
void ResultViewTest::ModeCardViewsOfferTheResultMenu()
{
    QFETCH(QString, id);
    QFETCH(int, cards);
    QFETCH(QStringList, texts);
    SmartTaxWorkspace workspace;
    workspace.resize(1280, 900);
    workspace.show();
    QVERIFY(workspace.OpenScenario(id));
    // Copy and save get opposite states, so entries tied to the wrong button would show. The
    // report button keeps the state the page gave it, which is read below and compared.
    workspace.findChild<QPushButton *>(QStringLiteral("smartTaxCopy"))->setEnabled(true);
    workspace.findChild<QPushButton *>(QStringLiteral("smartTaxExport"))->setEnabled(false);
    const bool report = workspace.findChild<QPushButton *>(QStringLiteral("smartTaxOpenReport"))->isEnabled();
    for (int i = 0; i < cards; ++i) {
        // Cards are numbered from 0, so a row with 4 cards looks up smartTaxModeResult0 to
        // smartTaxModeResult3.
        auto view = workspace.findChild<ResultBrowser *>(QStringLiteral("smartTaxModeResult") + QString::number(i));
        QVERIFY2(view, qPrintable(QString::number(i)));
        QCOMPARE(view->toolTip(), QStringLiteral("右键可复制结果、保存测算单或打开完整报告"));
        QCOMPARE(view->contextMenuPolicy(), Qt::CustomContextMenu);
        QList<Entry> entries;
        int actions = 0;
        InspectMenu(view, [&](QMenu *menu) {
            entries = Entries(menu);
            // Counted on the raw menu because Entries drops separators: three entries and one
            // separator would give 4 here against the 3 expected.
            actions = menu->actions().size();
        });
        QCOMPARE(actions, texts.size());   // no separator, no further entry
        QStringList got;
        for (const Entry &entry : qAsConst(entries))
            got << entry.text;
        QCOMPARE(got, texts);
        QVERIFY(entries.at(0).enabled);
        QVERIFY(!entries.at(1).enabled);
        QCOMPARE(entries.at(2).enabled, report);
    }
}

void ResultViewTest::SheetNamesTheChoiceAsThePageShowsIt()
{
    SmartTaxWorkspace workspace;
    QVERIFY(workspace.OpenScenario(QStringLiteral("invoice-uplift")));
    auto general = workspace.findChild<QComboBox *>(QStringLiteral("smartTaxInput_general"));
    // Picks the choice by its stored value, not its position, so reordering the list does no harm.
    general->setCurrentIndex(general->findData(1.0));
    auto invoiceType = workspace.findChild<QComboBox *>(QStringLiteral("smartTaxInput_invoiceType"));
    invoiceType->setCurrentIndex(invoiceType->findData(1.0));
    QCOMPARE(invoiceType->currentText(), QStringLiteral("9% 发票"));
    workspace.findChild<QLineEdit *>(QStringLiteral("smartTaxInput_gross"))->setText(QStringLiteral("10000"));
    workspace.Calculate();
    // The calculation may finish later, so this runs the event loop until it is done. An empty
    // result after that fails with the page's input error as the message.
    QTRY_VERIFY(!workspace.IsCalculating());
    QVERIFY2(!workspace.ResultHtml().isEmpty(), qPrintable(workspace.LastInputError()));
    const QString sheet = workspace.ResultHtml();
    const int parameters = sheet.indexOf(QStringLiteral("<h3>本次参数</h3>"));
    QVERIFY(parameters > 0);
    // The search starts at the parameters heading, so the same cell earlier in the sheet would not
    // count.
    QVERIFY2(sheet.indexOf(QStringLiteral("<td align='right'>9% 发票</td>"), parameters) > 0, qPrintable(sheet.mid(parameters)));
}

void ResultViewTest::YuanPagesKeepTheirAmounts_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("editor");
    QTest::newRow("individual-fixed") << "individual-fixed" << "individualInput_common_gross";
    QTest::newRow("individual-books") << "individual-books" << "individualInput_common_gross";
}

void ResultViewTest::YuanPagesKeepTheirAmounts()
{
    QFETCH(QString, id);
    QFETCH(QString, editor);
    SmartTaxWorkspace workspace;
    workspace.resize(1400, 1000);
    workspace.show();
    QVERIFY(workspace.OpenScenario(id));
    auto unit = workspace.findChild<QComboBox *>(QStringLiteral("smartTaxUnit"));
    QLineEdit *gross = nullptr;
    // The name alone may match several editors, so only one not hidden within the workspace is
    // taken; if more remain, the last wins.
    for (QLineEdit *edit : workspace.findChildren<QLineEdit *>()) {
        if (edit->objectName() == editor && edit->isVisibleTo(&workspace))
            gross = edit;
    }
    QVERIFY(gross);
    gross->setText(QStringLiteral("100000"));
    unit->setCurrentIndex(1);
    // No event loop runs between the change and this check, so the unit must already be back at 0
    // when setCurrentIndex returns. An amount converted to 万元 would read 10 instead of 100000.
    QCOMPARE(unit->currentIndex(), 0);
    QCOMPARE(workspace.CurrentUnit(), 0);
    QCOMPARE(gross->text(), QStringLiteral("100000"));
}

void ResultViewTest::ResultLayoutComesBack_data()
{
    // The page visited first; every row then goes on to the same dividend page.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("key");    // an input that lets the page calculate, when it needs one
    QTest::addColumn<QString>("value");
    QTest::newRow("boss-income") << "boss-income" << "profit" << "1000000";
    QTest::newRow("people-planning") << "people-planning" << QString() << QString();
    QTest::newRow("invoice-uplift") << "invoice-uplift" << "gross" << "100000";
    QTest::newRow("annual-planning") << "annual-planning" << QString() << QString();
    QTest::newRow("multi-source-income") << "multi-source-income" << QString() << QString();
    QTest::newRow("individual-company") << "individual-company" << "gross" << "300000";
    QTest::newRow("equity-structure") << "equity-structure" << QString() << QString();
    QTest::newRow("income-forms") << "income-forms" << QString() << QString();
}

// A page that lays the result area out its own way gives it back: the next
// page's result view is laid out as on a page opened first, and scrolls.
void ResultViewTest::ResultLayoutComesBack()
{
    QFETCH(QString, before);
    QFETCH(QString, key);
    QFETCH(QString, value);
    const QString page = QStringLiteral("dividend");
    // The reference: the page opened first in a new workspace. Both windows need the same size,
    // because the compared strings include the text and viewport widths.
    SmartTaxWorkspace fresh;
    fresh.resize(1200, 900);
    fresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));
    QVERIFY(fresh.OpenScenario(page));
    // Lets pending layout and paint events run before measuring; the other workspace gets the same
    // wait.
    QTest::qWait(20);
    const QStringList expected = ResultLayout(fresh);

    SmartTaxWorkspace workspace;
    workspace.resize(1200, 900);
    workspace.show();
    QVERIFY(QTest::qWaitForWindowExposed(&workspace));
    QVERIFY(workspace.OpenScenario(before));
    if (!key.isEmpty()) {
        auto input = workspace.findChild<QLineEdit *>(QStringLiteral("smartTaxInput_") + key);
        QVERIFY(input);
        input->setText(value);
    }
    workspace.Calculate();
    QTRY_VERIFY_WITH_TIMEOUT(!workspace.IsCalculating(), 20000);
    // Only rows that fill in an input must produce a result; for the others it is enough that the
    // calculation has ended.
    if (!key.isEmpty())
        QVERIFY2(!workspace.ResultHtml().isEmpty(), qPrintable(workspace.LastInputError()));
    QTest::qWait(20);
    workspace.ShowCategoriesEntry();
    QVERIFY(workspace.OpenScenario(page));
    QTest::qWait(20);
    QCOMPARE(ResultLayout(workspace), expected);

    // A text taller than the view scrolls in it.
    auto view = workspace.findChild<QTextBrowser *>(QStringLiteral("smartTaxResult"));
    QString lines;
    // arg replaces every %1 in the string, so each of the 80 paragraphs, 0 to 79, repeats its own
    // number three times.
    for (int n = 0; n < 80; ++n)
        lines += QStringLiteral("<p>第 %1 行说明文字，第 %1 行说明文字，第 %1 行说明文字。</p>").arg(n);
    view->setHtml(lines);
    QTRY_VERIFY(view->verticalScrollBar()->isVisible());
    QVERIFY(view->verticalScrollBar()->maximum() > 0);
    QCOMPARE(view->horizontalScrollBar()->maximum(), 0);   // the text wraps at the view's width
}

QTEST_MAIN(ResultViewTest)
#include "result_view_test.moc"
