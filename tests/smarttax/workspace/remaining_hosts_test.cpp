// The property sale and invoice uplift pages in the real workspace: the
// property sale panel lays out the form's rows with the deed tax and assessed
// rate in the supplementary dialog, the invoice uplift rows sit in their own
// arrangement with the reading links after the result actions; each
// calculates through the engine, and leaving gives the page back.

#include "smarttax/workspace/smart_tax_workspace.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

using namespace smarttax;

namespace {

template<typename T> T *Child(QObject &parent, const QString &name = QString())
{
    return parent.findChild<T *>(name);
}

QLineEdit *Input(QObject &parent, const char *key)
{
    return parent.findChild<QLineEdit *>(QStringLiteral("smartTaxInput_") + QLatin1String(key));
}

void ShowWide(QWidget &workspace)
{
    workspace.resize(1500, 1000);
    workspace.show();
    QVERIFY(QTest::qWaitForWindowExposed(&workspace));
}

bool Calculate(SmartTaxWorkspace &workspace)
{
    Child<QPushButton>(workspace, QStringLiteral("primaryButton"))->click();
    if (!QTest::qWaitFor([&workspace] { return !workspace.IsCalculating(); }, 20000))
        return false;
    return workspace.LastResult().ok;
}

}   // namespace

class RemainingHostsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void PropertySaleCalculatesThroughItsPanel();
    void PropertySaleMovesTheDeedTaxWithTheType();
    void PropertySaleErrorInTheDialogOpensIt_data();
    void PropertySaleErrorInTheDialogOpensIt();
    void LeavingPropertySaleGivesThePageBack();
    void InvoiceUpliftCalculatesInItsArrangement();

private:
    QTemporaryDir m_dir;
};

void RemainingHostsTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("config"))));
}

void RemainingHostsTest::PropertySaleCalculatesThroughItsPanel()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("property-sale")));
    auto panel = Child<QWidget>(workspace, QStringLiteral("smartTaxPropertySaleCommon"));
    QVERIFY(panel);
    QTRY_VERIFY(panel->isVisible());
    QVERIFY(panel->isAncestorOf(Input(workspace, "salePrice")));
    QVERIFY(Child<QRadioButton>(*panel, QStringLiteral("propertySaleResidential"))->isChecked());
    auto extras = Child<QDialog>(workspace, QStringLiteral("smartTaxPropertySaleExtrasDialog"));
    QVERIFY(extras);
    QVERIFY(extras->isAncestorOf(Input(workspace, "assessedRate")));
    QVERIFY(extras->isAncestorOf(Input(workspace, "deedTax")));
    auto extrasButton = Child<QPushButton>(workspace, QStringLiteral("smartTaxExtraFields"));
    QVERIFY(extrasButton);
    QCOMPARE(extrasButton->text(), QStringLiteral("补充条件"));
    // No generic section heading stands apart from the panel's rows.
    auto form = Child<QWidget>(workspace, QStringLiteral("smartTaxInputForm"));
    for (QLabel *label : form->findChildren<QLabel *>()) {
        if (!label->isHidden() && !panel->isAncestorOf(label))
            QVERIFY2(label->objectName() != QLatin1String("smartTaxGroupTitle"), qPrintable(label->text()));
    }
    QStringList outside;
    for (QWidget *child : form->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child != panel && !child->isHidden())
            outside << child->objectName();
    }
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QLatin1Char(','))));

    Input(workspace, "salePrice")->setText(QStringLiteral("3000000"));
    Input(workspace, "originalPrice")->setText(QStringLiteral("1000000"));
    QVERIFY2(Calculate(workspace), qPrintable(workspace.LastInputError()));
    auto view = Child<QTextBrowser>(workspace, QStringLiteral("smartTaxResult"));
    QVERIFY(!view->toPlainText().trimmed().isEmpty());
    QVERIFY(!view->toHtml().contains(QStringLiteral("计算过程与说明")));
    QCOMPARE(view->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    QVERIFY(!workspace.ResultHtml().isEmpty());
    const QString first = view->toPlainText();

    // A higher price through the same page gives another result.
    Input(workspace, "salePrice")->setText(QStringLiteral("5000000"));
    QVERIFY(workspace.ResultHtml().isEmpty());
    QVERIFY(Calculate(workspace));
    QVERIFY(view->toPlainText() != first);
}

void RemainingHostsTest::PropertySaleMovesTheDeedTaxWithTheType()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("property-sale")));
    auto panel = Child<QWidget>(workspace, QStringLiteral("smartTaxPropertySaleCommon"));
    auto extras = Child<QDialog>(workspace, QStringLiteral("smartTaxPropertySaleExtrasDialog"));
    Child<QRadioButton>(*panel, QStringLiteral("propertySaleNonResidential"))->click();
    QVERIFY(panel->isAncestorOf(Input(workspace, "deedTax")));
    QVERIFY(Calculate(workspace));
    Child<QRadioButton>(*panel, QStringLiteral("propertySaleResidential"))->click();
    QVERIFY(extras->isAncestorOf(Input(workspace, "deedTax")));
}

void RemainingHostsTest::PropertySaleErrorInTheDialogOpensIt_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("nonResidential");
    QTest::addColumn<bool>("dialogShown");
    QTest::newRow("assessed rate") << QStringLiteral("assessedRate") << false << true;
    QTest::newRow("deed tax in the dialog") << QStringLiteral("deedTax") << false << true;
    QTest::newRow("deed tax on the panel") << QStringLiteral("deedTax") << true << false;
    QTest::newRow("sale price on the panel") << QStringLiteral("salePrice") << false << false;
}

void RemainingHostsTest::PropertySaleErrorInTheDialogOpensIt()
{
    QFETCH(QString, key);
    QFETCH(bool, nonResidential);
    QFETCH(bool, dialogShown);
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("property-sale")));
    auto panel = Child<QWidget>(workspace, QStringLiteral("smartTaxPropertySaleCommon"));
    if (nonResidential)
        Child<QRadioButton>(*panel, QStringLiteral("propertySaleNonResidential"))->click();
    auto extras = Child<QDialog>(workspace, QStringLiteral("smartTaxPropertySaleExtrasDialog"));
    QVERIFY(!extras->isVisible());
    QLineEdit *edit = Input(workspace, key.toLatin1().constData());
    edit->setText(QStringLiteral("-5"));
    QVERIFY(!Calculate(workspace));
    QVERIFY(!workspace.LastInputError().isEmpty());
    QCOMPARE(edit->property("inputError").toBool(), true);
    QCOMPARE(extras->isVisible(), dialogShown);
    if (dialogShown)
        extras->reject();
}

void RemainingHostsTest::LeavingPropertySaleGivesThePageBack()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    auto view = Child<QTextBrowser>(workspace, QStringLiteral("smartTaxResult"));
    const Qt::ScrollBarPolicy vertical = view->verticalScrollBarPolicy();
    const QTextOption::WrapMode wrap = view->wordWrapMode();
    const qreal margin = view->document()->documentMargin();

    QVERIFY(workspace.OpenScenario(QStringLiteral("property-sale")));
    Input(workspace, "salePrice")->setText(QStringLiteral("2600000"));
    QVERIFY(Calculate(workspace));
    QCOMPARE(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    QTRY_VERIFY(!Child<QWidget>(workspace, QStringLiteral("smartTaxPropertySaleCommon")));
    QTRY_VERIFY(!Child<QDialog>(workspace, QStringLiteral("smartTaxPropertySaleExtrasDialog")));
    QTRY_VERIFY(!Child<QPushButton>(workspace, QStringLiteral("smartTaxExtraFields")));
    QCOMPARE(view->verticalScrollBarPolicy(), vertical);
    QCOMPARE(view->wordWrapMode(), wrap);
    QCOMPARE(view->document()->documentMargin(), margin);

    // Coming back keeps the typed price and builds the panel afresh.
    QVERIFY(workspace.OpenScenario(QStringLiteral("property-sale")));
    QCOMPARE(workspace.findChildren<QWidget *>(QStringLiteral("smartTaxPropertySaleCommon")).size(), 1);
    QCOMPARE(Input(workspace, "salePrice")->text(), QStringLiteral("2600000"));
    QVERIFY(Child<QDialog>(workspace, QStringLiteral("smartTaxPropertySaleExtrasDialog"))
                ->isAncestorOf(Input(workspace, "assessedRate")));
}

void RemainingHostsTest::InvoiceUpliftCalculatesInItsArrangement()
{
    SmartTaxWorkspace workspace;
    ShowWide(workspace);
    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    auto view = Child<QTextBrowser>(workspace, QStringLiteral("smartTaxResult"));
    const Qt::ScrollBarPolicy horizontal = view->horizontalScrollBarPolicy();

    QVERIFY(workspace.OpenScenario(QStringLiteral("invoice-uplift")));
    auto fields = Child<QWidget>(workspace, QStringLiteral("invoiceUpliftFields"));
    QVERIFY(fields);
    QVERIFY(fields->isAncestorOf(Input(workspace, "gross")));
    QVERIFY(fields->isAncestorOf(Input(workspace, "burden")));
    QPushButton *contract = nullptr;
    for (QPushButton *button : workspace.findChildren<QPushButton *>()) {
        if (button->text() == QStringLiteral("生成开票加点合同"))
            contract = button;
    }
    QVERIFY(contract);
    // The links take the result row's width: no trailing stretch, spacing 8.
    const auto actionRow = [&workspace]() -> QHBoxLayout * {
        auto copy = Child<QPushButton>(workspace, QStringLiteral("smartTaxCopy"));
        for (QHBoxLayout *line : copy->parentWidget()->findChildren<QHBoxLayout *>()) {
            if (line->indexOf(copy) >= 0)
                return line;
        }
        return nullptr;
    };
    QHBoxLayout *row = actionRow();
    QVERIFY(row);
    QCOMPARE(row->spacing(), 8);
    QVERIFY(row->indexOf(contract) >= 0);
    QCOMPARE(row->stretch(row->indexOf(contract)), 1);
    QVERIFY(!row->itemAt(row->count() - 1)->spacerItem());

    Input(workspace, "gross")->setText(QStringLiteral("200000"));
    QVERIFY2(Calculate(workspace), qPrintable(workspace.LastInputError()));
    QVERIFY(!view->toPlainText().trimmed().isEmpty());
    QVERIFY(!workspace.ResultHtml().isEmpty());
    QCOMPARE(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    QVERIFY(workspace.OpenScenario(QStringLiteral("bonus")));
    QTRY_VERIFY(!Child<QWidget>(workspace, QStringLiteral("invoiceUpliftFields")));
    QCOMPARE(view->horizontalScrollBarPolicy(), horizontal);
    for (QPushButton *button : workspace.findChildren<QPushButton *>())
        QVERIFY(button->text() != QStringLiteral("生成开票加点合同"));
    QVERIFY(actionRow()->itemAt(actionRow()->count() - 1)->spacerItem());   // the stretch is back
    QVERIFY(workspace.OpenScenario(QStringLiteral("invoice-uplift")));
    QCOMPARE(Input(workspace, "gross")->text(), QStringLiteral("200000"));
}

QTEST_MAIN(RemainingHostsTest)
#include "remaining_hosts_test.moc"
