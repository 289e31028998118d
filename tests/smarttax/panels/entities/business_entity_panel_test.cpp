#include "smarttax/dialogs/calculator_controller.h"
#include "smarttax/panels/entities/widgets/business_entity_industry_combo.h"
#include "smarttax/panels/entities/widgets/business_entity_panel.h"
#include "smarttax/panels/entities/widgets/business_entity_result_browser.h"
#include "smarttax/payroll/records/record_csv.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

using namespace smarttax;

namespace {

const char kNotEvaluated[] = "尚未评估。填写条件后，点击“开始评估”查看完整分析。";

// Starts an evaluation and waits until the controller is idle again.
bool EvaluateAndWait(BusinessEntityPanel &panel)
{
    QSignalSpy busy(panel.controller, &CalculatorController::BusyChanged);
    panel.Calculate();
    if (!panel.controller->IsBusy())
        return false;
    while (busy.count() < 2) {
        if (!busy.wait(20000))
            return false;
    }
    return true;
}

// A piece of the text that occurs in it exactly once.
QString UniquePiece(const QString &text)
{
    for (int at = 0; at + 6 <= text.size(); at += 3) {
        const QString piece = text.mid(at, 6);
        if (!piece.contains(QLatin1Char('\n')) && !piece.trimmed().isEmpty() && piece.trimmed() == piece
            && text.count(piece) == 1)
            return piece;
    }
    return QString();
}

}   // namespace

class BusinessEntityPanelTest : public QObject
{
    Q_OBJECT

private slots:
    void buildsWithTheCatalogueDefaults();
    void refusedAmounts_data();
    void refusedAmounts();
    void analysisThroughTheCalculator();
    void calculatorFailureAsPlainText();
    void inputChangeDropsTheRunningResult();
    void savesHtmlOrCsv();
    void hostLayoutComesBackUnchanged();
};

void BusinessEntityPanelTest::buildsWithTheCatalogueDefaults()
{
    BusinessEntityPanel panel;
    QCOMPARE(panel.objectName(), QStringLiteral("businessEntityPanel"));
    QVERIFY(!panel.pageActive);
    QCOMPARE(panel.industryCombo->count(), 47);
    QCOMPARE(panel.industryCombo->itemText(0), QStringLiteral("畜牧业"));
    QCOMPARE(panel.industryCombo->itemText(46), QStringLiteral("医疗及医疗器械制造"));
    QCOMPARE(panel.industryCombo->itemData(46).toInt(), 46);
    QCOMPARE(panel.industryCombo->currentIndex(), 0);
    QCOMPARE(panel.foundersCombo->currentData().toInt(), 1);
    QCOMPARE(panel.grossEdit->text(), QStringLiteral("500000.00"));
    QCOMPARE(panel.costEdit->text(), QStringLiteral("200000.00"));
    QCOMPARE(panel.grossEdit->accessibleName(), QStringLiteral("预计年销售额"));
    QCOMPARE(panel.resultBrowser->toPlainText(), QString::fromUtf8(kNotEvaluated));
    QVERIFY(panel.statusLabel->text().isEmpty());
    QVERIFY(!panel.copyButton->isEnabled());
    QVERIFY(!panel.saveButton->isEnabled());
    for (int i = 0; i < 5; ++i) {
        auto link = panel.findChild<QPushButton *>(QStringLiteral("entityReference_%1").arg(i));
        QVERIFY(link);
        QVERIFY(link->property("entityLink").toBool());
        QVERIFY(link->property("footerReadingLink").toBool());
    }
    // Inactive until the host says otherwise.
    panel.Calculate();
    QVERIFY(!panel.controller->IsBusy());
    QString error;
    QVERIFY(!panel.SaveSheet(QStringLiteral("/tmp/none.html"), &error));
    QCOMPARE(error, QStringLiteral("当前参数尚无有效计算结果。"));
}

void BusinessEntityPanelTest::refusedAmounts_data()
{
    QTest::addColumn<QString>("gross");
    QTest::addColumn<QString>("cost");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("grossFocused");

    QTest::newRow("text sales") << "abc" << "1" << "请填写有效的预计年销售额（元）。" << true;
    QTest::newRow("empty cost") << "100000" << "" << "请填写有效的预计年成本费用（元）。" << false;
    QTest::newRow("infinite cost") << "100000" << "inf" << "请填写有效的预计年成本费用（元）。" << false;
}

void BusinessEntityPanelTest::refusedAmounts()
{
    QFETCH(QString, gross);
    QFETCH(QString, cost);
    QFETCH(QString, message);
    QFETCH(bool, grossFocused);

    BusinessEntityPanel panel;
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.pageActive = true;
    panel.grossEdit->setText(gross);
    panel.costEdit->setText(cost);
    panel.Calculate();
    QVERIFY(!panel.controller->IsBusy());
    QCOMPARE(panel.statusLabel->text(), message);
    QCOMPARE(panel.resultBrowser->toPlainText(), message);
    QCOMPARE(panel.focusWidget(), grossFocused ? panel.grossEdit : panel.costEdit);
    QCOMPARE(panel.calculateButton->text(), QStringLiteral("开始评估"));
}

void BusinessEntityPanelTest::analysisThroughTheCalculator()
{
    BusinessEntityPanel panel;
    int changes = 0;
    panel.SheetChangedHandler = [&changes] { ++changes; };
    panel.pageActive = true;
    panel.grossEdit->setText(QStringLiteral("400000"));
    panel.costEdit->setText(QStringLiteral("100000"));
    QSignalSpy completed(panel.controller, &CalculatorController::Completed);
    changes = 0;
    QVERIFY(EvaluateAndWait(panel));
    QCOMPARE(completed.count(), 1);
    const SmartTaxResult result = completed.at(0).at(0).value<SmartTaxResult>();
    QVERIFY(result.ok);
    QCOMPARE(panel.sheetHtml,
             QStringLiteral("<!doctype html><html><head><meta charset='utf-8'></head><body>") + result.html
                 + QStringLiteral("</body></html>"));
    QCOMPARE(panel.statusLabel->text(), QStringLiteral("评估完成。下方显示完整分析正文。"));
    QVERIFY(panel.copyButton->isEnabled());
    QVERIFY(panel.saveButton->isEnabled());
    QCOMPARE(panel.calculateButton->text(), QStringLiteral("开始评估"));
    QVERIFY(panel.calculateButton->isEnabled());
    QVERIFY(changes >= 2);   // cleared at the start, set at the end
    QVERIFY(panel.resultBrowser->toPlainText().contains(QStringLiteral("核定个体户")));
    QVERIFY(panel.resultBrowser->DecodedImageCount() > 0);
    QVERIFY(!panel.resultBrowser->toPlainText().contains(QStringLiteral("<strong>")));
    QCOMPARE(panel.feedbackAnimation->duration(), 180);

    // Search: a piece found once is found again after wrapping.
    const QString text = panel.resultBrowser->toPlainText();
    const QString piece = UniquePiece(text);
    QVERIFY(!piece.isEmpty());
    panel.searchEdit->setText(piece);
    panel.FindNext();
    const int first = panel.resultBrowser->textCursor().selectionStart();
    QCOMPARE(panel.resultBrowser->textCursor().selectedText(), piece);
    panel.FindNext();
    QCOMPARE(panel.resultBrowser->textCursor().selectionStart(), first);
    QVERIFY(!panel.statusLabel->text().startsWith(QStringLiteral("未找到")));
    panel.searchEdit->setText(QStringLiteral("没有这个词"));
    panel.FindNext();
    QCOMPARE(panel.statusLabel->text(), QStringLiteral("未找到“没有这个词”。"));

    panel.CopyResult();
    const QMimeData *copied = QApplication::clipboard()->mimeData();
    QVERIFY(copied->hasHtml());
    QCOMPARE(copied->html(), panel.sheetHtml);
    QVERIFY(copied->text().contains(QStringLiteral("核定个体户")));

    // Clearing brings the start text back.
    panel.findChild<QPushButton *>(QStringLiteral("entityClear"))->click();
    QVERIFY(panel.statusLabel->text().isEmpty());
    QVERIFY(!panel.copyButton->isEnabled());
    QVERIFY(panel.sheetHtml.isEmpty());
    QCOMPARE(panel.resultBrowser->toPlainText(), QString::fromUtf8(kNotEvaluated));
}

void BusinessEntityPanelTest::calculatorFailureAsPlainText()
{
    BusinessEntityPanel panel;
    panel.pageActive = true;
    panel.industryCombo->setCurrentIndex(-1);
    QSignalSpy completed(panel.controller, &CalculatorController::Completed);
    QVERIFY(EvaluateAndWait(panel));
    QCOMPARE(completed.count(), 1);
    const SmartTaxResult result = completed.at(0).at(0).value<SmartTaxResult>();
    QVERIFY(!result.ok);
    QVERIFY(!result.message.isEmpty());
    QCOMPARE(panel.statusLabel->text(), result.message);
    QCOMPARE(panel.resultBrowser->toPlainText(), result.message);
    QVERIFY(panel.sheetHtml.isEmpty());
    QVERIFY(!panel.saveButton->isEnabled());
}

void BusinessEntityPanelTest::inputChangeDropsTheRunningResult()
{
    BusinessEntityPanel panel;
    panel.pageActive = true;
    QSignalSpy completed(panel.controller, &CalculatorController::Completed);
    QSignalSpy busy(panel.controller, &CalculatorController::BusyChanged);
    panel.Calculate();
    QVERIFY(panel.controller->IsBusy());
    QCOMPARE(panel.calculateButton->text(), QStringLiteral("评估中…"));
    QVERIFY(!panel.calculateButton->isEnabled());
    panel.Calculate();   // Enter while running: nothing
    panel.foundersCombo->setCurrentIndex(1);
    QCOMPARE(panel.resultBrowser->toPlainText(), QString::fromUtf8(kNotEvaluated));
    QCOMPARE(panel.statusLabel->text(), QStringLiteral("参数已更新，请重新评估。"));
    while (busy.count() < 2)
        QVERIFY(busy.wait(20000));
    QCOMPARE(completed.count(), 0);
    QCOMPARE(panel.calculateButton->text(), QStringLiteral("开始评估"));
    QVERIFY(panel.sheetHtml.isEmpty());

    // Hiding the panel drops a result as well.
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.pageActive = true;
    busy.clear();
    panel.Calculate();
    QVERIFY(panel.controller->IsBusy());
    panel.hide();
    QVERIFY(!panel.pageActive);
    while (busy.count() < 2)
        QVERIFY(busy.wait(20000));
    QCOMPARE(completed.count(), 0);
    QCOMPARE(panel.feedbackEffect->opacity(), 1.0);
}

void BusinessEntityPanelTest::savesHtmlOrCsv()
{
    BusinessEntityPanel panel;
    panel.SheetComposer = [](const SmartTaxResult &result) {
        return QStringLiteral("<html><body><h2>开公司类型选择</h2><table><tr><td>行业</td><td>%1</td></tr>"
                              "<tr><td>预计全年销售额</td><td>500000.00</td></tr></table></body></html>")
            .arg(result.ok ? QStringLiteral("畜牧业") : QStringLiteral("?"));
    };
    panel.pageActive = true;
    QVERIFY(EvaluateAndWait(panel));
    QVERIFY(panel.sheetHtml.contains(QStringLiteral("畜牧业")));

    QTemporaryDir dir;
    QString error;
    const QString html = dir.filePath(QStringLiteral("开公司类型选择.html"));
    QVERIFY(panel.SaveSheet(html, &error));
    QFile htmlFile(html);
    QVERIFY(htmlFile.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(htmlFile.readAll()), panel.sheetHtml);

    const QString csv = dir.filePath(QStringLiteral("sheet.CSV"));
    QVERIFY(panel.SaveSheet(csv, &error));
    QFile csvFile(csv);
    QVERIFY(csvFile.open(QIODevice::ReadOnly));
    const QByteArray bytes = csvFile.readAll();
    QCOMPARE(bytes, HtmlTablesToCsv(panel.sheetHtml));
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    QVERIFY(QString::fromUtf8(bytes).contains(QStringLiteral("畜牧业")));
    QVERIFY(!QString::fromUtf8(bytes).contains(QStringLiteral("<td>")));

    QVERIFY(!panel.SaveSheet(dir.filePath(QStringLiteral("missing/sheet.html")), &error));
    QVERIFY(!error.isEmpty());
}

void BusinessEntityPanelTest::hostLayoutComesBackUnchanged()
{
    QWidget page;
    auto detail = new QWidget(&page);
    detail->setObjectName(QStringLiteral("smartTaxDetail"));
    detail->setStyleSheet(QStringLiteral("QWidget#smartTaxDetail{background:#F5F5F5;}"));
    detail->setMinimumSize(300, 200);
    auto layout = new QVBoxLayout(detail);
    layout->setContentsMargins(1, 2, 3, 4);
    layout->setSpacing(5);
    auto form = new QLabel(QStringLiteral("form"), detail);
    auto hiddenBefore = new QLabel(QStringLiteral("hidden"), detail);
    hiddenBefore->hide();
    layout->addWidget(form, 2);
    layout->addWidget(hiddenBefore, 0);
    auto panel = new BusinessEntityPanel(detail);
    layout->addWidget(panel, 1);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    // What the host does when it shows the page.
    panel->BorrowHost(detail, {form, hiddenBefore});
    layout->setContentsMargins(20, 12, 20, 12);
    layout->setSpacing(0);
    layout->setStretch(0, 0);
    detail->setStyleSheet(QStringLiteral("QWidget#smartTaxDetail{background:#EDF4FB;color:#163A5F;}"));
    detail->setMinimumSize(0, 0);
    form->hide();
    hiddenBefore->hide();
    // A second borrow while one is held changes nothing.
    panel->BorrowHost(detail, {});
    QCOMPARE(panel->hostVisibility.size(), 2);

    panel->Deactivate();
    panel->RestoreHostLayout();
    QCOMPARE(layout->contentsMargins(), QMargins(1, 2, 3, 4));
    QCOMPARE(layout->spacing(), 5);
    QCOMPARE(layout->stretch(0), 2);
    QCOMPARE(layout->stretch(1), 0);
    QCOMPARE(layout->stretch(2), 1);
    QCOMPARE(detail->styleSheet(), QStringLiteral("QWidget#smartTaxDetail{background:#F5F5F5;}"));
    QCOMPARE(detail->minimumSize(), QSize(300, 200));
    QVERIFY(form->isVisible());
    QVERIFY(!hiddenBefore->isVisible());
    QVERIFY(!panel->host);
    QVERIFY(panel->hostVisibility.isEmpty());
    panel->RestoreHostLayout();   // nothing borrowed: nothing happens
    QCOMPARE(layout->spacing(), 5);
}

QTEST_MAIN(BusinessEntityPanelTest)
#include "business_entity_panel_test.moc"
