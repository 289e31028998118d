#include "scenario_form.h"
#include "smarttax/panels/transactions/internet_labor_panel.h"

#include <QButtonGroup>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QtTest>

namespace {

const QStringList kDialogKeys {QStringLiteral("social"), QStringLiteral("special")};

struct LaborPage : ScenarioForm {
    QWidget *panel = nullptr;
    LaborPage() : ScenarioForm(QStringLiteral("internet-labor"), kDialogKeys)
    {
        panel = InternetLaborPanel::Build(&page, pageLayout, rows, editors, labels);
    }
    template<typename T> T *Find(const char *name) const { return panel->findChild<T *>(QLatin1String(name)); }
    QTextBrowser *View(bool annual) const
    {
        return Find<QTextBrowser>(annual ? "internetLaborAnnualResult" : "internetLaborMonthlyResult");
    }
    QString Original(bool annual) const { return View(annual)->property("internetLaborOriginalHtml").toString(); }
};

QString Table(const QStringList &rows)
{
    return QStringLiteral("<table width='1000' border='1'>") + rows.join(QString()) + QStringLiteral("</table>");
}

QString Pair(int i)
{
    return QStringLiteral("<tr><td>L%1</td><td>V%1</td></tr>").arg(i);
}

}   // namespace

class InternetLaborPanelTest : public QObject
{
    Q_OBJECT

private slots:
    void arrangesTheWorkspaceFields();
    void annualTotalQuickFillAndClear();
    void quickFillRefusesBadInput_data();
    void quickFillRefusesBadInput();
    void employmentFollowsTheHiddenChoice();
    void engineResultSplitsIntoTheViews();
    void monthlyOnlyAndTablelessResults();
    void revealHonoursReducedMotion();
    void fitResultFont();
    void fontSizesScale_data();
    void fontSizesScale();
    void styleBlockAndColours();
    void pairTables_data();
    void pairTables();
};

void InternetLaborPanelTest::arrangesTheWorkspaceFields()
{
    LaborPage form;
    QCOMPARE(form.panel->objectName(), QStringLiteral("internetLaborPanel"));
    QCOMPARE(form.panel->parentWidget(), &form.page);
    QVERIFY(form.pageLayout->indexOf(form.panel) >= 0);
    QVERIFY(form.panel->styleSheet().startsWith(QStringLiteral("QLineEdit,QComboBox{min-height:0px;padding:0 5px;}")));

    auto *grid = qobject_cast<QGridLayout *>(form.Find<QWidget>("internetLaborMonthlyIncome")->layout());
    QVERIFY(grid);
    for (int month = 1; month <= 12; ++month) {
        const QString key = QStringLiteral("month%1").arg(month);
        QCOMPARE(form.labels.value(key)->text(), QStringLiteral("%1月总税前收入").arg(month));
        QCOMPARE(form.labels.value(key)->width(), 102);
        QCOMPARE(grid->itemAtPosition((month - 1) / 3, (month - 1) % 3)->widget(), form.rows.value(key));
    }
    QCOMPARE(grid->itemAtPosition(1, 0)->widget(), form.rows.value(QStringLiteral("month4")));
    QCOMPARE(grid->itemAtPosition(3, 2)->widget(), form.rows.value(QStringLiteral("month12")));
    QCOMPARE(form.labels.value(QStringLiteral("region"))->text(), QStringLiteral("所在地区"));
    QCOMPARE(form.labels.value(QStringLiteral("region"))->width(), 60);
    QVERIFY(form.panel->isAncestorOf(form.rows.value(QStringLiteral("region"))));
    QCOMPARE(form.editors.value(QStringLiteral("month1"))->height(), 26);

    QCOMPARE(form.rows.value(QStringLiteral("employed"))->parentWidget(), form.panel);
    QVERIFY(form.rows.value(QStringLiteral("employed"))->isHidden());
    const QList<QPair<const char *, const char *>> deductions {{"salaryAnnual", "全年税前工资"},
                                                               {"social", "每月社保"},
                                                               {"fund", "每月公积金"},
                                                               {"special", "每月专项附加扣除"}};
    for (const auto &entry : deductions) {
        const QString key = QString::fromLatin1(entry.first);
        QCOMPARE(form.labels.value(key)->text(), QString::fromUtf8(entry.second));
        QCOMPARE(form.Edit(key)->isReadOnly(), key != QLatin1String("salaryAnnual"));
    }
    QCOMPARE(form.labels.value(QStringLiteral("salaryAnnual"))->width(), 84);
    QCOMPARE(form.labels.value(QStringLiteral("special"))->width(), 112);
    QCOMPARE(form.labels.value(QStringLiteral("fund"))->width(), 72);
    // The workspace's dialog buttons stay, centred on their line.
    QWidget *socialRow = form.rows.value(QStringLiteral("social"));
    auto *tool = socialRow->findChild<QToolButton *>();
    QLayout *inner = socialRow->layout()->itemAt(0)->layout();
    QCOMPARE(inner->itemAt(inner->indexOf(tool))->alignment(), Qt::AlignVCenter);

    const QList<QPair<const char *, const char *>> buttons {
        {"internetLaborQuickApply", "应用"},           {"internetLaborClearIncome", "清空以下每月收入"},
        {"internetLaborCalculateMonthly", "计算税费"}, {"internetLaborClearMonthly", "清空结果"},
        {"internetLaborExport", "导出结果"},           {"internetLaborCalculateAnnual", "计算税费"},
        {"internetLaborClearAnnual", "清空结果"}};
    for (const auto &entry : buttons) {
        auto *button = form.Find<QPushButton>(entry.first);
        QVERIFY2(button, entry.first);
        QCOMPARE(button->text(), QString::fromUtf8(entry.second));
        QVERIFY(button->height() >= 28);
        QVERIFY(button->minimumWidth() > button->fontMetrics().horizontalAdvance(button->text()));
    }
    QCOMPARE(form.View(false)->height(), 280);
    QCOMPARE(form.View(true)->height(), 86);
    QCOMPARE(form.View(false)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    auto *animation = form.View(false)->findChild<QPropertyAnimation *>(QStringLiteral("internetLaborResultAnimation"));
    QVERIFY(animation);
    QCOMPARE(animation->duration(), 220);
    QCOMPARE(animation->startValue().toDouble(), 0.65);
    QCOMPARE(animation->targetObject(), form.View(false)->graphicsEffect());
    QVERIFY(form.Find<QLineEdit>("internetLaborAnnualIncome")->isReadOnly());
}

void InternetLaborPanelTest::annualTotalQuickFillAndClear()
{
    LaborPage form;
    auto *annual = form.Find<QLineEdit>("internetLaborAnnualIncome");
    QCOMPARE(annual->text(), QStringLiteral("10000.00"));
    form.Edit(QStringLiteral("month2"))->setText(QStringLiteral("2500.5"));
    QCOMPARE(annual->text(), QStringLiteral("12500.50"));
    form.Edit(QStringLiteral("month3"))->setText(QStringLiteral("abc"));
    QCOMPARE(annual->text(), QStringLiteral("12500.50"));

    form.Find<QLineEdit>("internetLaborQuickIncome")->setText(QStringLiteral("8000"));
    form.Find<QPushButton>("internetLaborQuickApply")->click();
    for (int month = 1; month <= 12; ++month)
        QCOMPARE(form.Edit(QStringLiteral("month%1").arg(month))->text(), QStringLiteral("8000"));
    QCOMPARE(annual->text(), QStringLiteral("96000.00"));

    form.Find<QPushButton>("internetLaborClearIncome")->click();
    for (int month = 1; month <= 12; ++month)
        QCOMPARE(form.Edit(QStringLiteral("month%1").arg(month))->text(), QStringLiteral("0.00"));
    QCOMPARE(annual->text(), QStringLiteral("0.00"));
}

void InternetLaborPanelTest::quickFillRefusesBadInput_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("empty") << QString();
    QTest::newRow("three decimals") << QStringLiteral("1.234");
    QTest::newRow("group separator") << QStringLiteral("1,000");
}

void InternetLaborPanelTest::quickFillRefusesBadInput()
{
    QFETCH(QString, typed);
    LaborPage form;
    form.page.show();
    QApplication::setActiveWindow(&form.page);
    QVERIFY(QTest::qWaitForWindowActive(&form.page));
    auto *quick = form.Find<QLineEdit>("internetLaborQuickIncome");
    quick->setText(typed);   // the validator may refuse part of it
    if (quick->text() != typed)
        quick->setText(QString());
    form.Edit(QStringLiteral("month5"))->setFocus();
    form.Find<QPushButton>("internetLaborQuickApply")->click();
    QVERIFY(quick->hasFocus());
    QCOMPARE(form.Edit(QStringLiteral("month1"))->text(), QStringLiteral("10000.00"));
    QCOMPARE(form.Edit(QStringLiteral("month2"))->text(), QStringLiteral("0.00"));
}

void InternetLaborPanelTest::employmentFollowsTheHiddenChoice()
{
    LaborPage form;
    auto *only = form.Find<QRadioButton>("internetLaborOnly");
    auto *also = form.Find<QRadioButton>("internetLaborAlsoEmployed");
    QVERIFY(only->isChecked());
    QComboBox *employed = form.Box(QStringLiteral("employed"));
    employed->setCurrentIndex(employed->findText(QStringLiteral("同时领取工资")));
    QVERIFY(also->isChecked());
    only->click();
    QCOMPARE(employed->currentData().toInt(), 0);
    also->click();
    QCOMPARE(employed->currentData().toInt(), 1);
}

void InternetLaborPanelTest::engineResultSplitsIntoTheViews()
{
    LaborPage form;
    form.page.resize(1000, 900);
    form.Find<QLineEdit>("internetLaborQuickIncome")->setText(QStringLiteral("12000"));
    form.Find<QPushButton>("internetLaborQuickApply")->click();
    bool delivered = false;
    const smarttax::SmartTaxResult result = CalculateOffThread(form.Request(), &delivered);
    QVERIFY(delivered);
    QVERIFY2(result.ok, qPrintable(result.message));
    const int end = result.html.indexOf(QLatin1String("</table>")) + 8;
    QVERIFY(end > 8);

    InternetLaborPanel::ShowResult(form.panel, result.html, false);
    QCOMPARE(form.Original(false),
             result.html.left(end).remove(QRegularExpression(QStringLiteral("<h3[^>]*>.*?</h3>"),
                                                             QRegularExpression::DotMatchesEverythingOption)));
    QVERIFY(!form.Original(false).contains(QLatin1String("<h3")));
    QVERIFY(!form.Original(true).isEmpty());
    QVERIFY(!form.Original(true).contains(QLatin1String("<h3")));
    // The monthly table: twelve month rows and the total; the views are light.
    QVERIFY(form.View(false)->toPlainText().contains(QStringLiteral("12 月")));
    QVERIFY(form.View(false)->toPlainText().contains(QStringLiteral("合计")));
    QVERIFY(!form.View(true)->toPlainText().contains(QStringLiteral("12 月")));
    QVERIFY(!form.View(true)->toPlainText().trimmed().isEmpty());
    QVERIFY(!form.View(false)->toHtml().contains(QLatin1String("#050f28"), Qt::CaseInsensitive));
    QCOMPARE(form.View(false)->font().pixelSize(), 14);
    QCOMPARE(form.View(false)->verticalScrollBar()->value(), 0);

    InternetLaborPanel::ClearResults(form.panel);
    QVERIFY(form.Original(false).isEmpty());
    QVERIFY(form.Original(true).isEmpty());
    QVERIFY(form.View(false)->toPlainText().isEmpty());

    // No month at all: the engine refuses, and its empty HTML shows nothing.
    form.Find<QPushButton>("internetLaborClearIncome")->click();
    const smarttax::SmartTaxResult refused = CalculateOffThread(form.Request(), &delivered);
    QVERIFY(delivered);
    QVERIFY(!refused.ok);
    QVERIFY(refused.message.contains(QStringLiteral("至少输入")));
}

void InternetLaborPanelTest::monthlyOnlyAndTablelessResults()
{
    LaborPage form;
    const QString html =
        QStringLiteral("<h3 class='x'>逐月</h3>") + Table({Pair(1)}) + QStringLiteral("<h3>汇算\n</h3><p>年度</p>");
    InternetLaborPanel::ShowResult(form.panel, html, false);
    QCOMPARE(form.Original(true), QStringLiteral("<p>年度</p>"));
    InternetLaborPanel::ShowResult(form.panel, html, true);
    QCOMPARE(form.Original(false), Table({Pair(1)}));
    QVERIFY(form.Original(true).isEmpty());
    QVERIFY(form.View(true)->toPlainText().isEmpty());

    InternetLaborPanel::ShowResult(form.panel, QStringLiteral("<p>没有表格</p>"), false);
    QCOMPARE(form.Original(false), Table({Pair(1)}));
    QVERIFY(form.View(false)->toPlainText().contains(QLatin1String("V1")));
}

void InternetLaborPanelTest::revealHonoursReducedMotion()
{
    LaborPage form;
    const QString html = Table({Pair(1)}) + QStringLiteral("<p>年度</p>");
    auto *animation = form.View(false)->findChild<QPropertyAnimation *>(QStringLiteral("internetLaborResultAnimation"));
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(form.View(false)->graphicsEffect());

    qputenv("QRX_REDUCE_MOTION", "1");
    InternetLaborPanel::ShowResult(form.panel, html, false);
    QCOMPARE(animation->state(), QAbstractAnimation::Stopped);
    QCOMPARE(effect->opacity(), 1.0);

    qputenv("QRX_REDUCE_MOTION", "0");
    InternetLaborPanel::ShowResult(form.panel, html, false);
    QCOMPARE(animation->state(), QAbstractAnimation::Running);
    InternetLaborPanel::ClearResults(form.panel);
    QCOMPARE(animation->state(), QAbstractAnimation::Stopped);
    QCOMPARE(effect->opacity(), 1.0);
    qunsetenv("QRX_REDUCE_MOTION");
}

void InternetLaborPanelTest::fitResultFont()
{
    QTextBrowser view;
    InternetLaborPanel::FitResultFont(&view, QStringLiteral("<p style='font-size:20px'>x</p>"), 0, 12);
    QCOMPARE(view.font().pixelSize(), 12);
    QCOMPARE(view.document()->textWidth(), 1.0);
    QVERIFY(view.toHtml().contains(QLatin1String("font-size:17px")));
    InternetLaborPanel::FitResultFont(&view, QStringLiteral("<p>x</p>"), 300, 14);
    QCOMPARE(view.document()->textWidth(), 300.0);
}

void InternetLaborPanelTest::fontSizesScale_data()
{
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("20 at 14") << 14 << "font-size:20px"
                              << "font-size:20px";
    QTest::newRow("20 at 12") << 12 << "font-size: 20px"
                              << "font-size:17px";
    QTest::newRow("10 at 12") << 12 << "FONT-SIZE : 10px"
                              << "font-size:9px";
    QTest::newRow("8 at 12, minimum") << 12 << "font-size:8px"
                                      << "font-size:9px";
    QTest::newRow("7 at 14, half up") << 14 << "font-size:7px"
                                      << "font-size:9px";
    QTest::newRow("21 at 12, exact half") << 12 << "font-size:21px"
                                          << "font-size:18px";
}

void InternetLaborPanelTest::fontSizesScale()
{
    QFETCH(int, pixelSize);
    QFETCH(QString, in);
    QFETCH(QString, out);
    const QString html = InternetLaborPanel::CompactResultHtml(
        QStringLiteral("<span style='") + in + QStringLiteral(";'>x</span>"), pixelSize);
    QVERIFY2(html.contains(QStringLiteral("<span style='") + out + QStringLiteral(";'>")), qPrintable(html));
}

void InternetLaborPanelTest::styleBlockAndColours()
{
    const QString dark = QStringLiteral(
        "<h3>计算过程与说明</h3><div style='background-color:#050f28;color:#F0F0F0;padding:18px;line-height:1.8'>"
        "<span style='color:#E8E810'>a</span><span style='color:#f4550c'>b</span></div>"
        "<table width='1000' border='1' cellspacing='0' cellpadding='6'><tr><td>1</td><td>2</td><td>3</td></tr></table>");
    const QString light = InternetLaborPanel::CompactResultHtml(dark, 14);
    QVERIFY(light.startsWith(QStringLiteral("<html><head><meta charset='utf-8'><style>")));
    QVERIFY(light.contains(QStringLiteral("color:#163A5F;font-size:14px;}")));
    QVERIFY(light.contains(QStringLiteral("td,th{padding:0px 3px!important;font-size:12px;")));
    QVERIFY(light.contains(QStringLiteral("background-color:#F7FBFF;color:#163A5F;padding:0px;line-height:110%")));
    QVERIFY(light.contains(QStringLiteral("color:#1768B3'>a")));
    QVERIFY(light.contains(QStringLiteral("<table width='100%' border='1' cellspacing='0' cellpadding='0'>")));
    QVERIFY(light.endsWith(QStringLiteral("</body></html>")));

    const QString small = InternetLaborPanel::CompactResultHtml(
        QStringLiteral("<html><HEAD><title>t</title></HEAD><body>x</body></html>"), 12);
    QVERIFY(small.startsWith(QStringLiteral("<html><HEAD><title>t</title><style>")));
    QVERIFY(small.contains(QStringLiteral("color:#163A5F;font-size:12px;}")));
    QVERIFY(small.contains(QStringLiteral("td,th{padding:0px 3px!important;font-size:12px;")));
    QVERIFY(small.endsWith(QStringLiteral("</style></HEAD><body>x</body></html>")));
}

void InternetLaborPanelTest::pairTables_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QStringList seven;
    for (int i = 1; i <= 7; ++i)
        seven << Pair(i);
    QString flowed = QStringLiteral("<table width='100%' cellspacing='0' cellpadding='2'><tr>");
    for (int i = 1; i <= 7; ++i) {
        flowed += QStringLiteral("<td>L%1</td><td>V%1</td>").arg(i);
        if (i == 3 || i == 6)
            flowed += QStringLiteral("</tr><tr>");
    }
    flowed += QStringLiteral("</tr></table>");
    QTest::newRow("seven pairs") << QStringLiteral("<p>a</p>") + Table(seven) + QStringLiteral("<p>b</p>")
                                 << QStringLiteral("<p>a</p>") + flowed + QStringLiteral("<p>b</p>");
    QTest::newRow("header row")
        << Table({QStringLiteral("<tr><th>项目</th><th>金额</th></tr>"), Pair(1)})
        << QStringLiteral("<table width='100%' cellspacing='0' cellpadding='2'><tr><th colspan='3'>项目</th>"
                          "<th colspan='3'>金额</th></tr><tr><td>L1</td><td>V1</td></tr></table>");
    const QString three = Table({Pair(1), QStringLiteral("<tr><td>a</td><td>b</td><td>c</td></tr>")});
    QTest::newRow("three cells unchanged") << three << three;
    const QString spanned = Table({Pair(1), QStringLiteral("<tr><td colspan='2'>a</td><td>b</td></tr>")});
    QTest::newRow("colspan unchanged") << spanned << spanned;
    const QString headerOnly = Table({QStringLiteral("<tr><th>a</th><th>b</th></tr>")});
    QTest::newRow("no pair unchanged") << headerOnly << headerOnly;
    QTest::newRow("two tables")
        << Table({Pair(1)}) + QStringLiteral("|") + three
        << QStringLiteral(
               "<table width='100%' cellspacing='0' cellpadding='2'><tr><td>L1</td><td>V1</td></tr></table>|")
            + three;
}

void InternetLaborPanelTest::pairTables()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(InternetLaborPanel::CompactPairTables(in), out);
}

QTEST_MAIN(InternetLaborPanelTest)
#include "internet_labor_panel_test.moc"
