#include "smarttax/workspace/smart_tax_workspace.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

// The result menus of a page, the texts of its calculation sheet and the
// unit of the pages that work in yuan only.
class ResultViewTest : public QObject
{
    Q_OBJECT
private slots:
    void ResultMenuOffersTheUnit_data();
    void ResultMenuOffersTheUnit();
    void InstalledMenuMirrorsTheActions();
    void SheetNamesTheChoiceAsThePageShowsIt();
    void YuanPagesKeepTheirAmounts_data();
    void YuanPagesKeepTheirAmounts();
};

namespace {

struct Entry {
    QString text;
    bool enabled = false;
    bool checked = false;
};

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
    QTimer::singleShot(0, qApp, [&] {
        auto menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        seen = true;
        inspect(menu);
        menu->close();
    });
    emit widget->customContextMenuRequested(QPoint(10, 10));
    QVERIFY(seen);
}

}   // namespace

void ResultViewTest::ResultMenuOffersTheUnit_data()
{
    QTest::addColumn<QString>("id");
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
        QCOMPARE(workspace.findChild<QComboBox *>(QStringLiteral("smartTaxUnit"))->currentIndex(), 1);
        QCOMPARE(workspace.CurrentUnit(), 1);
    }
}

void ResultViewTest::InstalledMenuMirrorsTheActions()
{
    SmartTaxWorkspace workspace;
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    QWidget view(&workspace);
    workspace.InstallResultContextMenu(&view);
    QCOMPARE(view.toolTip(), QStringLiteral("右键可复制结果、保存测算单或打开完整报告"));
    QCOMPARE(view.contextMenuPolicy(), Qt::CustomContextMenu);
    workspace.findChild<QPushButton *>(QStringLiteral("smartTaxCopy"))->setEnabled(true);
    QList<Entry> entries;
    InspectMenu(&view, [&entries](QMenu *menu) { entries = Entries(menu); });
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries.at(0).text, QStringLiteral("复制结果"));
    QVERIFY(entries.at(0).enabled);
    QCOMPARE(entries.at(1).text, QStringLiteral("保存测算单"));
    QVERIFY(!entries.at(1).enabled);
    QCOMPARE(entries.at(2).text, QStringLiteral("打开完整报告"));
}

void ResultViewTest::SheetNamesTheChoiceAsThePageShowsIt()
{
    SmartTaxWorkspace workspace;
    QVERIFY(workspace.OpenScenario(QStringLiteral("invoice-uplift")));
    auto general = workspace.findChild<QComboBox *>(QStringLiteral("smartTaxInput_general"));
    general->setCurrentIndex(general->findData(1.0));
    auto invoiceType = workspace.findChild<QComboBox *>(QStringLiteral("smartTaxInput_invoiceType"));
    invoiceType->setCurrentIndex(invoiceType->findData(1.0));
    QCOMPARE(invoiceType->currentText(), QStringLiteral("9% 发票"));
    workspace.findChild<QLineEdit *>(QStringLiteral("smartTaxInput_gross"))->setText(QStringLiteral("10000"));
    workspace.Calculate();
    QTRY_VERIFY(!workspace.IsCalculating());
    QVERIFY2(!workspace.ResultHtml().isEmpty(), qPrintable(workspace.LastInputError()));
    const QString sheet = workspace.ResultHtml();
    const int parameters = sheet.indexOf(QStringLiteral("<h3>本次参数</h3>"));
    QVERIFY(parameters > 0);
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
    for (QLineEdit *edit : workspace.findChildren<QLineEdit *>()) {
        if (edit->objectName() == editor && edit->isVisibleTo(&workspace))
            gross = edit;
    }
    QVERIFY(gross);
    gross->setText(QStringLiteral("100000"));
    unit->setCurrentIndex(1);
    QCOMPARE(unit->currentIndex(), 0);
    QCOMPARE(workspace.CurrentUnit(), 0);
    QCOMPARE(gross->text(), QStringLiteral("100000"));
}

QTEST_MAIN(ResultViewTest)
#include "result_view_test.moc"
