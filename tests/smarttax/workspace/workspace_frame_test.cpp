#include "smarttax/workspace/smart_tax_workspace.h"
#include "smarttax/workspace/workspace_widgets.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QtTest>

// The frame around the scenario pages: decoration frames, the salary mark,
// the fitted action buttons of the dual tax-burden page.
class WorkspaceFrameTest : public QObject
{
    Q_OBJECT
private slots:
    void WrapsByCharacters_data();
    void WrapsByCharacters();
    void FitKeepsThePreferredWidthWhenThereIsRoom();
    void DecorationsFollowThePage_data();
    void DecorationsFollowThePage();
    void FramesFollowThePageSize();
    void NarrowDualPageStacksItsButtons();
    void LeavingTheDualPageGivesTheButtonsBack();
};

namespace {

QWidget *Named(QWidget &parent, const char *name)
{
    return parent.findChild<QWidget *>(QLatin1String(name));
}

}   // namespace

void WorkspaceFrameTest::WrapsByCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("characters");   // line width in widths of "测"
    QTest::addColumn<QString>("expected");
    QTest::newRow("fits") << QStringLiteral("开始计算") << 4 << QStringLiteral("开始计算");
    QTest::newRow("two lines") << QStringLiteral("开始计算") << 3 << QStringLiteral("开始计\n算");
    QTest::newRow("one per line") << QStringLiteral("清空") << 1 << QStringLiteral("清\n空");
    QTest::newRow("narrower than one") << QStringLiteral("清空") << 0 << QStringLiteral("清\n空");
    QTest::newRow("empty") << QString() << 3 << QString();
}

void WorkspaceFrameTest::WrapsByCharacters()
{
    QFETCH(QString, text);
    QFETCH(int, characters);
    QFETCH(QString, expected);
    const QFontMetrics metrics(QApplication::font());
    QCOMPARE(WrapButtonText(text, metrics, metrics.horizontalAdvance(QStringLiteral("测")) * characters), expected);
}

void WorkspaceFrameTest::FitKeepsThePreferredWidthWhenThereIsRoom()
{
    QPushButton button(QStringLiteral("开始\n计算"));   // an old break is not kept
    QCOMPARE(FitActionButton(&button, 1000, 302), 302);
    QCOMPARE(button.text(), QStringLiteral("开始计算"));
    QCOMPARE(button.minimumWidth(), 302);
    QCOMPARE(button.maximumWidth(), 302);
    const int lineHeight = button.minimumHeight();
    QCOMPARE(FitActionButton(&button, 1, 302), 1);   // no room: a character a line
    QCOMPARE(button.text(), QStringLiteral("开\n始\n计\n算"));
    QVERIFY(button.minimumHeight() > lineHeight);
    button.setProperty("vatOriginalHeight", QSize(400, 500));
    FitActionButton(&button, 1000, 302);
    QCOMPARE(button.minimumHeight(), 400);   // never below the height it had before
}

void WorkspaceFrameTest::DecorationsFollowThePage_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<bool>("framed");
    QTest::addColumn<bool>("salaryMark");
    QTest::newRow("annual planning") << QStringLiteral("annual-planning") << true << true;
    QTest::newRow("bonus") << QStringLiteral("bonus") << false << true;
    QTest::newRow("labor") << QStringLiteral("labor") << false << false;
}

void WorkspaceFrameTest::DecorationsFollowThePage()
{
    QFETCH(QString, scenario);
    QFETCH(bool, framed);
    QFETCH(bool, salaryMark);
    SmartTaxWorkspace workspace;
    workspace.resize(1200, 900);
    workspace.show();
    QVERIFY(workspace.OpenScenario(scenario));
    QCOMPARE(Named(workspace, "annualFrameOuter")->isVisible(), framed);
    QCOMPARE(Named(workspace, "annualFrameInner")->isVisible(), framed);
    QWidget *mark = Named(workspace, "smartTaxRecordingCategory");
    QCOMPARE(mark->isVisible(), salaryMark);
    if (salaryMark)
        QCOMPARE(mark->pos(), QPoint(scenario == QLatin1String("annual-planning") ? 36 : 35, 13));
    QVERIFY(Named(workspace, "annualFrameOuter")->testAttribute(Qt::WA_TransparentForMouseEvents));
    QVERIFY(workspace.OpenScenario(QStringLiteral("labor")));   // the next page starts without them
    QVERIFY(!Named(workspace, "annualFrameOuter")->isVisible());
}

void WorkspaceFrameTest::FramesFollowThePageSize()
{
    SmartTaxWorkspace workspace;
    workspace.resize(1200, 900);
    workspace.show();
    QVERIFY(workspace.OpenScenario(QStringLiteral("annual-planning")));
    QWidget *page = Named(workspace, "smartTaxDetail");
    page->resize(1000, 700);
    QCoreApplication::processEvents();
    const QSize size = page->size();
    QCOMPARE(Named(workspace, "annualFrameOuter")->geometry(), QRect(25, 20, size.width() - 50, size.height() - 29));
    QCOMPARE(Named(workspace, "annualFrameInner")->geometry(), QRect(36, 31, size.width() - 72, size.height() - 49));
}

void WorkspaceFrameTest::NarrowDualPageStacksItsButtons()
{
    SmartTaxWorkspace workspace;
    workspace.resize(1400, 900);
    workspace.show();
    QVERIFY(workspace.OpenScenario(QStringLiteral("vat-sales")));
    auto calculate = workspace.findChild<QPushButton *>(QStringLiteral("primaryButton"));
    auto dual = workspace.findChild<QPushButton *>(QStringLiteral("smartTaxDualCalculate"));
    auto dualClear = workspace.findChild<QPushButton *>(QStringLiteral("smartTaxDualClear"));
    QVERIFY(calculate && dual && dualClear);
    auto first = qobject_cast<QBoxLayout *>(calculate->parentWidget()->layout());
    QVERIFY(first);
    QTRY_COMPARE(first->direction(), QBoxLayout::LeftToRight);
    QCOMPARE(calculate->width(), 302);
    QCOMPARE(dualClear->width(), 100);

    auto scroll = workspace.findChild<QScrollArea *>(QStringLiteral("smartTaxFormScroll"));
    QVERIFY(scroll);
    QResizeEvent narrow(QSize(4, 300), scroll->viewport()->size());   // available width 1
    QApplication::sendEvent(scroll->viewport(), &narrow);
    QCOMPARE(first->direction(), QBoxLayout::TopToBottom);
    QCOMPARE(calculate->maximumWidth(), 1);
    QVERIFY(calculate->text().contains(QLatin1Char('\n')));
}

void WorkspaceFrameTest::LeavingTheDualPageGivesTheButtonsBack()
{
    SmartTaxWorkspace workspace;
    workspace.resize(1400, 900);
    workspace.show();
    QVERIFY(workspace.OpenScenario(QStringLiteral("vat-sales")));
    auto scroll = workspace.findChild<QScrollArea *>(QStringLiteral("smartTaxFormScroll"));
    QResizeEvent narrow(QSize(4, 300), scroll->viewport()->size());
    QApplication::sendEvent(scroll->viewport(), &narrow);
    QVERIFY(workspace.OpenScenario(QStringLiteral("labor")));
    auto calculate = workspace.findChild<QPushButton *>(QStringLiteral("primaryButton"));
    auto clear = workspace.findChild<QPushButton *>(QStringLiteral("smartTaxClearResult"));
    QCOMPARE(calculate->text(), QStringLiteral("开始计算"));
    QCOMPARE(clear->text(), QStringLiteral("清空结果"));
    QCOMPARE(qobject_cast<QBoxLayout *>(calculate->parentWidget()->layout())->direction(), QBoxLayout::LeftToRight);
    QCOMPARE(calculate->width(), 180);
}

QTEST_MAIN(WorkspaceFrameTest)
#include "workspace_frame_test.moc"
