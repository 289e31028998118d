#include "smarttax/panels/entities/widgets/capital_assessment_panel.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>

using namespace smarttax;

class CapitalAssessmentPanelTest : public QObject
{
    Q_OBJECT

private slots:
    void kinds();
    void unwrapsResult_data();
    void unwrapsResult();
    void invalidateClearsTheErrorMark();
    void buttonRowStaysVisible();
};

void CapitalAssessmentPanelTest::kinds()
{
    CapitalAssessmentPanel panel;
    QCOMPARE(panel.KindGroup()->buttons().size(), 16);
    QVERIFY(!panel.KindGroup()->checkedButton());
    QCOMPARE(panel.KindGroup()->button(9)->objectName(), QStringLiteral("capitalAssessmentKind_9"));
    QCOMPARE(panel.KindGroup()->button(9)->text(), QStringLiteral("专利"));
    QCOMPARE(panel.KindGroup()->button(15)->text(), QStringLiteral("生物医药新品种"));
    QVERIFY(!panel.ClearButton()->isEnabled());
}

void CapitalAssessmentPanelTest::unwrapsResult_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("dropped");
    QTest::newRow("no division") << "<p style='font-size:20px;color:#e8e810'>个税 0 元</p>"
                                 << "个税 0 元"
                                 << "20px";
    QTest::newRow("nested") << "<div style='padding:18px'><div>内层</div><p>外层</p></div>"
                            << "内层"
                            << "18px";
    QTest::newRow("capitals") << "<DIV STYLE='padding:18px'><p>印花税</p></DIV>"
                              << "印花税"
                              << "18px";
}

void CapitalAssessmentPanelTest::unwrapsResult()
{
    QFETCH(QString, html);
    QFETCH(QString, kept);
    QFETCH(QString, dropped);
    CapitalAssessmentPanel panel;
    panel.ShowResult(html);
    const QString shown = panel.ResultView()->toHtml();
    QVERIFY(shown.contains(kept));
    QVERIFY2(!shown.contains(dropped), qPrintable(shown));
    QVERIFY(panel.ClearButton()->isEnabled());
    QVERIFY(panel.ResultView()->styleSheet().contains(QStringLiteral("#103D6B")));
}

void CapitalAssessmentPanelTest::invalidateClearsTheErrorMark()
{
    CapitalAssessmentPanel panel;
    panel.ShowResult(QStringLiteral("<p>x</p>"));
    panel.ValueInput()->setProperty("inputError", true);
    panel.InvalidateResult();
    QVERIFY(!panel.ValueInput()->property("inputError").toBool());
    QVERIFY(!panel.ClearButton()->isEnabled());
    QVERIFY(panel.ResultView()->toPlainText().isEmpty());
    QVERIFY(panel.ResultView()->styleSheet().contains(QStringLiteral("#F2F7FD")));
}

void CapitalAssessmentPanelTest::buttonRowStaysVisible()
{
    // Inside a host, as the workspace holds it: a child is not held to its
    // layout's minimum size.
    QWidget host;
    host.resize(1200, 1100);
    CapitalAssessmentPanel panel(&host);
    panel.resize(1100, 1000);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QWidget *row = panel.CalculateButton()->parentWidget();
    QVERIFY(row->parentWidget() != &panel);

    panel.resize(1100, 300);
    QTRY_COMPARE(row->parentWidget(), static_cast<QWidget *>(&panel));
    QTRY_COMPARE(panel.ClearButton()->y(), panel.CalculateButton()->y());

    panel.resize(290, 300);
    QTRY_VERIFY(panel.ClearButton()->y() > panel.CalculateButton()->y());

    panel.resize(1100, 1000);
    QTRY_VERIFY(row->parentWidget() != &panel);
    QTRY_COMPARE(panel.ClearButton()->y(), panel.CalculateButton()->y());
}

QTEST_MAIN(CapitalAssessmentPanelTest)
#include "capital_assessment_panel_test.moc"
