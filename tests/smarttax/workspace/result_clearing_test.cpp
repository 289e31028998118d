#include "smarttax/workspace/smart_tax_workspace.h"
#include "smarttax/workspace/workspace_widgets.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>

// A shown result stops being shown once its inputs change or the page is
// left: the result views, their second results and reports, and the
// documents filled from it.
class ResultClearingTest : public QObject
{
    Q_OBJECT
private slots:
    void HomeDropsAResultThatFillsDocuments();
    void HomeDropsTheRetirementResult();
    void EditDisablesTheSecondVatReport();
    void EditClosesTheIntermediaryReport();
    void EditSaysTheCardsResultsChanged();
    void StatusBandByPage_data();
    void StatusBandByPage();
    void ClearedAnnualPageStartsNoPreview();
};

namespace {

struct Page {
    SmartTaxWorkspace workspace;
    explicit Page(const QString &id)
    {
        workspace.resize(1400, 1000);
        workspace.show();
        workspace.OpenScenario(id);
        QCoreApplication::processEvents();
    }
    QLineEdit *Input(const char *key)
    {
        return workspace.findChild<QLineEdit *>(QStringLiteral("smartTaxInput_") + QLatin1String(key));
    }
    template<typename T> T *Get(const char *name) { return workspace.findChild<T *>(QLatin1String(name)); }
    // Every empty amount filled, then the page's own calculation.
    bool Calculate(const QString &fill = QStringLiteral("10000"))
    {
        for (QLineEdit *edit : workspace.findChildren<QLineEdit *>()) {
            if (edit->objectName().startsWith(QLatin1String("smartTaxInput_")) && edit->isVisibleTo(&workspace)
                && edit->text().trimmed().isEmpty())
                edit->setText(fill);
        }
        workspace.Calculate();
        if (!QTest::qWaitFor([this] { return !workspace.IsCalculating(); }))
            return false;
        QCoreApplication::processEvents();
        return !workspace.ResultHtml().isEmpty();
    }
    ResultBrowser *Result() { return Get<ResultBrowser>("smartTaxResult"); }
};

}   // namespace

void ResultClearingTest::HomeDropsAResultThatFillsDocuments()
{
    Page page(QStringLiteral("invoice-uplift"));
    QPushButton proof(QStringLiteral("完税证明示例"), &page.workspace);
    page.workspace.BindDocumentButton(&proof, QStringLiteral("tax-proof"));
    QVERIFY2(page.Calculate(), qPrintable(page.workspace.LastInputError()));
    QVERIFY(page.workspace.HaveDocumentValues());
    QVERIFY(proof.isEnabled());
    page.workspace.ShowCategories();
    QVERIFY(page.workspace.ResultHtml().isEmpty());
    QVERIFY(!page.workspace.HaveDocumentValues());
    QVERIFY(!proof.isEnabled());
    QCOMPARE(proof.toolTip(), QStringLiteral("请先完成本次测算"));
}

void ResultClearingTest::HomeDropsTheRetirementResult()
{
    Page page(QStringLiteral("retirement-age"));
    page.workspace.Calculate();
    QTRY_VERIFY(!page.workspace.IsCalculating());
    QVERIFY2(!page.workspace.ResultHtml().isEmpty(), qPrintable(page.workspace.LastInputError()));
    const quint64 generation = page.workspace.ResultGeneration();
    page.workspace.ShowCategories();
    QVERIFY(page.workspace.ResultHtml().isEmpty());
    QVERIFY(page.workspace.ResultGeneration() > generation);
    QVERIFY(!page.Get<QPushButton>("smartTaxExport")->isEnabled());
}

void ResultClearingTest::EditDisablesTheSecondVatReport()
{
    Page page(QStringLiteral("vat-sales"));
    page.Input("credit")->setText(QStringLiteral("13000"));
    page.Input("sales")->setText(QStringLiteral("100000"));
    page.Input("burden")->setText(QStringLiteral("3"));
    page.Get<QPushButton>("smartTaxDualCalculate")->click();
    auto report = page.Get<QPushButton>("smartTaxDualOpenReport");
    QVERIFY(report->isEnabled());
    // The shared rate changes: the second report no longer belongs to it.
    page.Input("burden")->setText(QStringLiteral("4"));
    QVERIFY(!report->isEnabled());
    QStringList opened;
    page.workspace.SetUrlOpener([&opened](const QUrl &url) {
        opened << url.toLocalFile();
        return true;
    });
    report->setEnabled(true);   // even a stray click opens nothing
    report->click();
    QVERIFY(opened.isEmpty());
}

void ResultClearingTest::EditClosesTheIntermediaryReport()
{
    Page page(QStringLiteral("intermediary"));
    page.Input("gross")->setText(QStringLiteral("500000"));
    QVERIFY2(page.Calculate(), qPrintable(page.workspace.LastInputError()));
    QStringList opened;
    page.workspace.SetUrlOpener([&opened](const QUrl &url) {
        opened << url.toString();
        return true;
    });
    // The report of the shown result opens in the program's viewer.
    page.workspace.OpenReport();
    QVERIFY(opened.isEmpty());
    auto dialog = page.Get<QDialog>("intermediaryReportDialog");
    QVERIFY(dialog && dialog->isVisible());
    auto view = dialog->findChild<QTextBrowser *>();
    QVERIFY(view && view->toPlainText().contains(page.workspace.LastResult().title));
    page.Input("gross")->setText(QStringLiteral("600000"));
    QCoreApplication::processEvents();
    dialog = page.Get<QDialog>("intermediaryReportDialog");
    QVERIFY(!dialog || !dialog->isVisible());
}

void ResultClearingTest::EditSaysTheCardsResultsChanged()
{
    for (const char *id : {"income-forms", "intermediary"}) {
        Page page {QString::fromLatin1(id)};
        QList<ResultBrowser *> views;
        for (int i = 0; i < 6; ++i) {
            if (auto view = page.workspace.findChild<ResultBrowser *>(QStringLiteral("smartTaxModeResult")
                                                                      + QString::number(i)))
                views << view;
        }
        QVERIFY(views.size() >= 4);
        for (ResultBrowser *view : qAsConst(views))
            QCOMPARE(view->StatusText(), QStringLiteral("尚未测算"));
        page.Input("gross")->setText(QStringLiteral("400000"));
        QVERIFY2(page.Calculate(), qPrintable(page.workspace.LastInputError()));
        page.Input("gross")->setText(QStringLiteral("410000"));
        for (ResultBrowser *view : qAsConst(views)) {
            QCOMPARE(view->StatusText(), QStringLiteral("参数已变更，请重新计算"));
            QVERIFY(view->property("intermediaryOriginalHtml").toString().isEmpty());
        }
    }
}

void ResultClearingTest::StatusBandByPage_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("description");
    QTest::newRow("boss-income") << "boss-income" << QString() << QStringLiteral("尚未测算");
    QTest::newRow("salary-raise") << "salary-raise" << QString() << QStringLiteral("尚未测算。");
    QTest::newRow("bonus") << "bonus" << QStringLiteral("尚未测算。填写参数后，点击“测 算”查看结果。")
                           << QStringLiteral("尚未测算。填写参数后，点击“测 算”查看结果。");
}

void ResultClearingTest::StatusBandByPage()
{
    QFETCH(QString, id);
    QFETCH(QString, status);
    QFETCH(QString, description);
    Page page(id);
    // An edit on the page that never showed a result.
    for (QLineEdit *edit : page.workspace.findChildren<QLineEdit *>()) {
        if (edit->objectName().startsWith(QLatin1String("smartTaxInput_")) && edit->isVisibleTo(&page.workspace)) {
            edit->setText(edit->text() + QStringLiteral("1"));
            break;
        }
    }
    QCOMPARE(page.Result()->StatusText(), status);
    QCOMPARE(page.Result()->accessibleDescription(), description);
}

void ResultClearingTest::ClearedAnnualPageStartsNoPreview()
{
    Page page(QStringLiteral("annual-planning"));
    auto status = page.Get<QLabel>("smartTaxStatus");
    page.Input("gross")->setText(QStringLiteral("240000"));
    // The preview runs 300 ms after the edit and reports on the status line.
    QTRY_VERIFY(status->text() != QStringLiteral("参数已更新，请开始计算。"));
    const QString preview = status->text();
    QVERIFY(!preview.isEmpty());
    page.Get<QPushButton>("smartTaxClearResult")->setEnabled(true);
    page.Get<QPushButton>("smartTaxClearResult")->click();
    QCOMPARE(status->text(), QString());
    // Clearing is no edit: nothing recalculates behind it.
    QTest::qWait(800);
    QCOMPARE(status->text(), QString());
}

QTEST_MAIN(ResultClearingTest)
#include "result_clearing_test.moc"
