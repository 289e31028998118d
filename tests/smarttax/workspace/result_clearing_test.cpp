/*
 * Drives whole tax pages through their widgets under Qt Test and checks what is left of a result
 * after an edit, a clear or a move to another page. A test builds a Page, which opens one scenario
 * in a shown workspace, then sets inputs by object name and starts a calculation that finishes
 * while events are processed. The checks read the workspace's state (ResultHtml, LastInputError,
 * IsCalculating) and the buttons and views found by name. Tests share no workspace, but an
 * environment variable set by one stays set for those run after it.
 */
#include "smarttax/workspace/smart_tax_workspace.h"
#include "smarttax/workspace/workspace_widgets.h"

#include "smarttax/dialogs/calculator_controller.h"
#include "smarttax/panels/entities/widgets/capital_assessment_panel.h"
#include "smarttax/panels/entities/widgets/individual_tax_panel.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QFile>
#include <QPushButton>
#include <QTextDocument>
#include <QTemporaryDir>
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
    // Qt Test calls a slot ending in _data first, then runs the slot of the same name once for
    // each row it added, so the two names must stay paired.
    void StatusBandByPage_data();
    void StatusBandByPage();
    void FirstStatusNamesTheButtonShown_data();
    void FirstStatusNamesTheButtonShown();
    void ClearedAnnualPageStartsNoPreview();
    void PanelPagesWriteTheirOwnSheet_data();
    void PanelPagesWriteTheirOwnSheet();
    void CapitalAssessmentErrorShowsOnItsPanel_data();
    void CapitalAssessmentErrorShowsOnItsPanel();
    void ErrorInTheExtrasOpensTheDialog();
    void SeveranceAverageErrorFocusesTheRegion();
    void CapitalAssessmentClearLeavesNothingToClear();
    void IndividualBusinessDropsEveryMethod_data();
    void IndividualBusinessDropsEveryMethod();
    void CalculationOfTheLeftPageKeepsTheButtonOff();
};

namespace {

// Owns the workspace for one test, and its child widgets go with it. It is shown at a fixed size
// because several tests ask isVisible, which is false for a child of a window that was never
// shown.
struct Page {
    SmartTaxWorkspace workspace;
    explicit Page(const QString &id)
    {
        workspace.resize(1400, 1000);
        workspace.show();
        workspace.OpenScenario(id);
        QCoreApplication::processEvents();
    }
    // Gives null when no line edit carries the prefixed name. Callers use the pointer at once, so
    // a renamed key ends in a crash and not in a failed check.
    QLineEdit *Input(const char *key)
    {
        return workspace.findChild<QLineEdit *>(QStringLiteral("smartTaxInput_") + QLatin1String(key));
    }
    // Both the type and the object name must match, otherwise the result is null.
    template<typename T> T *Get(const char *name) { return workspace.findChild<T *>(QLatin1String(name)); }
    // Every empty amount filled, then the page's own calculation.
    bool Calculate(const QString &fill = QStringLiteral("10000"))
    {
        // Only blank fields are filled, so a value a test sets beforehand survives: with gross at
        // 500000, the fill of 10000 goes to the other fields. Inputs hidden within the workspace
        // are skipped.
        for (QLineEdit *edit : workspace.findChildren<QLineEdit *>()) {
            if (edit->objectName().startsWith(QLatin1String("smartTaxInput_")) && edit->isVisibleTo(&workspace)
                && edit->text().trimmed().isEmpty())
                edit->setText(fill);
        }
        workspace.Calculate();
        // qWaitFor keeps the event loop turning, and gives up after its default of five seconds.
        if (!QTest::qWaitFor([this] { return !workspace.IsCalculating(); }))
            return false;
        QCoreApplication::processEvents();
        // A finished run without a result also counts as failure, which is why callers print
        // LastInputError when this returns false.
        return !workspace.ResultHtml().isEmpty();
    }
    ResultBrowser *Result() { return Get<ResultBrowser>("smartTaxResult"); }
};

}   // namespace

void ResultClearingTest::HomeDropsAResultThatFillsDocuments()
{
    Page page(QStringLiteral("invoice-uplift"));
    // The button lives on the stack and is also a child of the workspace. Declared after page, it
    // is destroyed first and leaves its parent's list; in the opposite order the workspace would
    // delete it as well.
    QPushButton proof(QStringLiteral("完税证明示例"), &page.workspace);
    page.workspace.BindDocumentButton(&proof, QStringLiteral("tax-proof"));
    QVERIFY2(page.Calculate(), qPrintable(page.workspace.LastInputError()));
    QVERIFY(page.workspace.HaveDocumentValues());
    // Seen enabled here, so that the disabled state after ShowCategories is known to be a change.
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
    // Calls the workspace directly and not Page::Calculate, so this page is calculated with the
    // values it opens with.
    page.workspace.Calculate();
    QTRY_VERIFY(!page.workspace.IsCalculating());
    QVERIFY2(!page.workspace.ResultHtml().isEmpty(), qPrintable(page.workspace.LastInputError()));
    // Taken after the calculation has ended, so that only leaving the page can account for the
    // higher number below.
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
    // This result has a calculate button of its own. Nothing waits between the click and the check
    // on the report button, so the button must be enabled by the time click() returns.
    page.Get<QPushButton>("smartTaxDualCalculate")->click();
    auto report = page.Get<QPushButton>("smartTaxDualOpenReport");
    QVERIFY(report->isEnabled());
    // The shared rate changes: the second report no longer belongs to it.
    page.Input("burden")->setText(QStringLiteral("4"));
    QVERIFY(!report->isEnabled());
    QStringList opened;
    // Replaces the opener so that a URL is recorded in the list and not handed to the desktop.
    page.workspace.SetUrlOpener([&opened](const QUrl &url) {
        opened << url.toLocalFile();
        return true;
    });
    // click() does nothing on a disabled button. Without enabling it by force, the empty list
    // would prove only that the button was off, not that its handler refuses an outdated report.
    report->setEnabled(true);   // even a stray click opens nothing
    report->click();
    QVERIFY(opened.isEmpty());
}

void ResultClearingTest::EditClosesTheIntermediaryReport()
{
    // The report's pictures lie beside the program; the test takes the shipped ones.
    const QString pictures = QFINDTESTDATA("../../../resources/intermediary-assets");
    QVERIFY(!pictures.isEmpty());
    // Stays set for the rest of the process, so the later test that opens the intermediary page
    // sees it too.
    qputenv("QRX_INTERMEDIARY_ASSET_PATH", QFile::encodeName(pictures));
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
    // It shows the detailed report the calculation wrote.
    QTextDocument report;
    // Both sides are compared as plain text with whitespace collapsed, because a text document
    // rewrites the HTML it is given. The first 20 characters are enough to recognise the report.
    report.setHtml(page.workspace.LastResult().reportHtml);
    const QString opening = report.toPlainText().simplified().left(20);
    // Every string contains the empty string, so an empty opening would let the next check pass
    // for any report.
    QVERIFY(!opening.isEmpty());
    QVERIFY(view && view->toPlainText().simplified().contains(opening));
    page.Input("gross")->setText(QStringLiteral("600000"));
    QCoreApplication::processEvents();
    // Looked up again because the edit may have deleted the dialog and left the old pointer
    // dangling. A deleted dialog and a hidden one both pass.
    dialog = page.Get<QDialog>("intermediaryReportDialog");
    QVERIFY(!dialog || !dialog->isVisible());
}

void ResultClearingTest::EditSaysTheCardsResultsChanged()
{
    for (const char *id : {"income-forms", "intermediary"}) {
        Page page {QString::fromLatin1(id)};
        QList<ResultBrowser *> views;
        // Tries the numbers 0 to 5 and keeps the views that exist, so a page may have fewer than
        // six.
        for (int i = 0; i < 6; ++i) {
            if (auto view = page.workspace.findChild<ResultBrowser *>(QStringLiteral("smartTaxModeResult")
                                                                      + QString::number(i)))
                views << view;
        }
        // The loops below check whatever was found. With an empty list they would pass without
        // checking anything.
        QVERIFY(views.size() >= 4);
        for (ResultBrowser *view : qAsConst(views))
            QCOMPARE(view->StatusText(), QStringLiteral("尚未测算"));
        page.Input("gross")->setText(QStringLiteral("400000"));
        QVERIFY2(page.Calculate(), qPrintable(page.workspace.LastInputError()));
        // The figure has to differ from 400000, since a line edit reports no change when it is
        // given the text it already holds.
        page.Input("gross")->setText(QStringLiteral("410000"));
        for (ResultBrowser *view : qAsConst(views)) {
            QCOMPARE(view->StatusText(), QStringLiteral("参数已变更，请重新计算"));
            // A property that was never set reads as an empty string too, so this holds for views
            // that do not use it.
            QVERIFY(view->property("intermediaryOriginalHtml").toString().isEmpty());
        }
    }
}

void ResultClearingTest::StatusBandByPage_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("description");
    // The visible status can be blank while the accessible description still says that nothing was
    // calculated. Texts are compared exactly, so the closing full stop that sets this row apart
    // from the next one matters.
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
            // Appending a digit makes the text differ whatever the field held: an empty field
            // becomes 1, and 500 becomes 5001. One edited field is enough, so the loop stops.
            edit->setText(edit->text() + QStringLiteral("1"));
            break;
        }
    }
    // With no result to outdate, the edit must not bring up the message about changed parameters
    // that the cards show after a calculation.
    QCOMPARE(page.Result()->StatusText(), status);
    QCOMPARE(page.Result()->accessibleDescription(), description);
}

void ResultClearingTest::FirstStatusNamesTheButtonShown_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("button");
    // The labels are compared to the character, including the space inside some of them.
    QTest::newRow("property-rental") << "property-rental" << QStringLiteral("计算");
    QTest::newRow("vehicle-rental") << "vehicle-rental" << QStringLiteral("测 算");
    QTest::newRow("bonus") << "bonus" << QStringLiteral("测 算");
    QTest::newRow("company-closure") << "company-closure" << QStringLiteral("出具注销算税报告");
}

void ResultClearingTest::FirstStatusNamesTheButtonShown()
{
    QFETCH(QString, id);
    QFETCH(QString, button);
    // Pages that rename the calculate button invite with the name shown.
    Page page(id);
    QCOMPARE(page.Get<QPushButton>("primaryButton")->text(), button);
    // The label is put into the sentence as it stands, so property-rental must read 点击“计算” while
    // bonus must read 点击“测 算”.
    QCOMPARE(page.Result()->StatusText(), QStringLiteral("尚未测算。填写参数后，点击“%1”查看结果。").arg(button));
}

void ResultClearingTest::ClearedAnnualPageStartsNoPreview()
{
    Page page(QStringLiteral("annual-planning"));
    auto status = page.Get<QLabel>("smartTaxStatus");
    page.Input("gross")->setText(QStringLiteral("240000"));
    // The preview runs 300 ms after the edit and reports on the status line.
    QTRY_VERIFY(status->text() != QStringLiteral("参数已更新，请开始计算。"));
    const QString preview = status->text();
    // The status has to hold text before the clear, or its being empty afterwards would show
    // nothing.
    QVERIFY(!preview.isEmpty());
    // Enabled by force because a preview need not have left the button on, and click() is ignored
    // while it is off.
    page.Get<QPushButton>("smartTaxClearResult")->setEnabled(true);
    page.Get<QPushButton>("smartTaxClearResult")->click();
    QCOMPARE(status->text(), QString());
    // Clearing is no edit: nothing recalculates behind it.
    QTest::qWait(800);
    QCOMPARE(status->text(), QString());
}

void ResultClearingTest::PanelPagesWriteTheirOwnSheet_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("error");
    // The wording differs from page to page, so a matching message shows that the page's own
    // export answered and not a common one.
    QTest::newRow("capital-reduction") << "capital-reduction" << QStringLiteral("当前没有可导出的有效测算结果。");
    QTest::newRow("vat-cost") << "vat-cost" << QStringLiteral("暂无可保存的结果。");
    QTest::newRow("labor") << "labor" << QStringLiteral("当前区域尚无有效结果。");
    QTest::newRow("monthly-payroll") << "monthly-payroll" << QStringLiteral("当前没有可导出的有效结果，请重新测算。");
    QTest::newRow("bonus") << "bonus" << QStringLiteral("当前参数尚无有效计算结果。");
}

void ResultClearingTest::PanelPagesWriteTheirOwnSheet()
{
    QFETCH(QString, id);
    QFETCH(QString, error);
    Page page(id);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sheet.html"));
    QString message;
    // Nothing has been calculated, so the export must return false, fill in the message and leave
    // no file behind.
    QVERIFY(!page.workspace.WriteExport(path, &message));
    QCOMPARE(message, error);
    QVERIFY(!QFile::exists(path));
}

void ResultClearingTest::CapitalAssessmentErrorShowsOnItsPanel_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("negative") << QStringLiteral("-5");
    QTest::newRow("empty") << QString();
}

void ResultClearingTest::CapitalAssessmentErrorShowsOnItsPanel()
{
    QFETCH(QString, value);
    Page page(QStringLiteral("capital-assessment"));
    // Found as a plain QWidget and cast without a check, so the object name must belong to a panel
    // of exactly this type.
    auto panel = static_cast<smarttax::CapitalAssessmentPanel *>(
        page.workspace.findChild<QWidget *>(QStringLiteral("capitalAssessmentPanel")));
    QVERIFY(panel);
    QTRY_VERIFY(panel->isVisible());
    panel->ValueInput()->setText(value);
    panel->CalculateButton()->click();
    // Ends at once if the value is refused before a calculation starts; otherwise it allows 20
    // seconds in place of the default five.
    QTRY_VERIFY_WITH_TIMEOUT(!page.workspace.IsCalculating(), 20000);
    QCoreApplication::processEvents();
    const QString message = page.workspace.LastInputError();
    QVERIFY(!message.isEmpty());
    QCOMPARE(panel->ResultView()->toPlainText().trimmed(), message);
    // Plain text carries no colour, so the HTML is searched for it, in either letter case.
    QVERIFY(panel->ResultView()->toHtml().contains(QStringLiteral("#b4233f"), Qt::CaseInsensitive));
    QVERIFY(panel->ValueInput()->property("inputError").toBool());
}

void ResultClearingTest::ErrorInTheExtrasOpensTheDialog()
{
    Page page(QStringLiteral("property-sale"));
    auto extras = page.Get<QDialog>("smartTaxPropertySaleExtrasDialog");
    QVERIFY(extras && !extras->isVisible());
    // The error is raised directly, naming the field by its key, so the test depends on no
    // calculation.
    page.workspace.ShowInputError(QStringLiteral("请填写有效的契税税率。"), QStringLiteral("deedTax"));
    QVERIFY(extras->isVisible());
    auto editor = page.Get<QWidget>("smartTaxInput_deedTax");
    QVERIFY(extras->isAncestorOf(editor));
    QVERIFY(editor->property("inputError").toBool());
    // Closes the dialog again, so that the next check shows the second error did not open it.
    extras->reject();
    // An error on a field of the page itself leaves the dialog closed.
    page.workspace.ShowInputError(QStringLiteral("请填写有效的金额。"), QStringLiteral("salePrice"));
    QVERIFY(!extras->isVisible());
}

void ResultClearingTest::SeveranceAverageErrorFocusesTheRegion()
{
    Page page(QStringLiteral("severance"));
    page.workspace.activateWindow();
    // focusWidget() gives null unless a window of the application is active, so the workspace is
    // made active before the error is raised.
    QApplication::setActiveWindow(&page.workspace);
    auto region = page.Get<QComboBox>("severanceRegion");
    QVERIFY(region);
    page.workspace.ShowInputError(QStringLiteral("请填写当地上年职工月平均工资。"), QStringLiteral("localAverage"));
    // Focus may move only once events have run, hence the retry. The cast gives both sides the
    // same type, which the comparison macro requires.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(region));
    // The mark stays on the amount field even though the focus goes to the region box.
    QVERIFY(page.Input("localAverage")->property("inputError").toBool());
}

// 清空结果 on the assessment panel drops the result on the panel and on the
// page, and nothing is left for either clear button.
void ResultClearingTest::CapitalAssessmentClearLeavesNothingToClear()
{
    Page page(QStringLiteral("capital-assessment"));
    auto panel = static_cast<smarttax::CapitalAssessmentPanel *>(
        page.workspace.findChild<QWidget *>(QStringLiteral("capitalAssessmentPanel")));
    QVERIFY(panel);
    QTRY_VERIFY(panel->isVisible());
    panel->ValueInput()->setText(QStringLiteral("1000000"));
    panel->CalculateButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(!page.workspace.IsCalculating(), 20000);
    QCoreApplication::processEvents();
    QVERIFY2(!page.workspace.ResultHtml().isEmpty(), qPrintable(page.workspace.LastInputError()));
    QVERIFY(panel->ClearButton()->isEnabled());
    // Both clear buttons are seen enabled first; the click on the panel's button must then turn
    // off its own and the page's.
    QVERIFY(page.Get<QPushButton>("smartTaxClearResult")->isEnabled());

    panel->ClearButton()->click();
    QVERIFY(!panel->ClearButton()->isEnabled());
    QVERIFY(panel->ResultView()->toPlainText().trimmed().isEmpty());
    QVERIFY(page.workspace.ResultHtml().isEmpty());
    for (const char *name : {"smartTaxClearResult", "smartTaxCopy", "smartTaxExport", "smartTaxOpenReport"})
        QVERIFY2(!page.Get<QPushButton>(name)->isEnabled(), name);
}

void ResultClearingTest::IndividualBusinessDropsEveryMethod_data()
{
    QTest::addColumn<bool>("clear");
    // The flag picks the call made once the results exist: false runs Invalidate, true runs
    // ClearResult. The expectations afterwards are the same.
    QTest::newRow("an edit of the page") << false;
    QTest::newRow("清空结果") << true;
}

// Every levy method with a result: the page's invalidation or its clear
// drops all four, not only the page's own method.
void ResultClearingTest::IndividualBusinessDropsEveryMethod()
{
    QFETCH(bool, clear);
    Page page(QStringLiteral("individual-books"));
    auto panel = static_cast<smarttax::IndividualTaxPanel *>(page.workspace.findChild<QWidget *>(QStringLiteral("individualTaxPanel")));
    QVERIFY(panel);
    panel->findChild<QLineEdit *>(QStringLiteral("individualInput_common_gross"))->setText(QStringLiteral("1200000"));
    // The input named for the fixed method is filled as well, because the loop below needs a
    // result from that method too.
    panel->findChild<QLineEdit *>(QStringLiteral("individualInput_individual-fixed_assessedMonthly"))->setText(QStringLiteral("500"));
    for (int method = 0; method < smarttax::kIndividualTaxMethodCount; ++method) {
        // Methods run one after another, each waited for before the next starts, so a failure
        // belongs to the method at hand.
        panel->Calculate(method);
        QTRY_VERIFY_WITH_TIMEOUT(!panel->controllers[method]->IsBusy(), 20000);
        // Retried because the summary may be stored only after the controller stops being busy. On
        // failure the panel's status text gives the reason.
        QTRY_VERIFY2(!panel->summaryHtml[method].isEmpty(), qPrintable(panel->statusLabel->text()));
        QVERIFY(panel->saveButtons[method]->isEnabled());
    }
    if (clear)
        page.workspace.ClearResult();
    else
        page.workspace.Invalidate();
    for (int method = 0; method < smarttax::kIndividualTaxMethodCount; ++method) {
        // The method number is the failure message, since the loop would otherwise not tell which
        // one kept its summary.
        QVERIFY2(panel->summaryHtml[method].isEmpty(), qPrintable(QString::number(method)));
        QVERIFY(panel->sheetHtml[method].isEmpty());
        QVERIFY(!panel->lastResult[method].ok);
        QVERIFY(panel->resultViews[method]->toPlainText().isEmpty());
        QVERIFY(!panel->saveButtons[method]->isEnabled());
    }
    QVERIFY(page.workspace.ResultHtml().isEmpty());
}


void ResultClearingTest::CalculationOfTheLeftPageKeepsTheButtonOff()
{
    // The next page's 开始计算 waits for the calculation the page left still
    // runs: a second one would start beside it.
    Page page(QStringLiteral("bonus"));
    // Fills blanks as Page::Calculate does, but that helper waits for the end, and this test needs
    // the calculation still running.
    for (QLineEdit *edit : page.workspace.findChildren<QLineEdit *>()) {
        if (edit->objectName().startsWith(QLatin1String("smartTaxInput_")) && edit->isVisibleTo(&page.workspace)
            && edit->text().trimmed().isEmpty())
            edit->setText(QStringLiteral("10000"));
    }
    page.workspace.Calculate();
    // Checked before any events are processed. If the run were already over, the disabled button
    // below would have nothing to wait for.
    QVERIFY2(page.workspace.IsCalculating(), qPrintable(page.workspace.LastInputError()));
    QVERIFY(page.workspace.OpenScenario(QStringLiteral("salary-bonus")));
    auto button = page.Get<QPushButton>("primaryButton");
    QVERIFY(!button->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!page.workspace.IsCalculating(), 20000);
    // The calculation of the page that was left must still release the button when it ends. The
    // retry allows for that happening slightly after IsCalculating turns false.
    QTRY_VERIFY(button->isEnabled());
}

// Supplies a main that creates the QApplication, which has to exist before a widget is built, and
// then runs the test slots.
QTEST_MAIN(ResultClearingTest)
#include "result_clearing_test.moc"
