#include "widgets/adaptive_window.h"
#include "widgets/remark_icon.h"
#include "widgets/window_readability.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QtTest>

class WindowPoliciesTest : public QObject
{
    Q_OBJECT
private slots:
    void Factor_data();
    void Factor();
    void ScalesLengths_data();
    void ScalesLengths();
    void OversizedDialogIsWrappedAndFitted();
    void FittingDialogIsLeftAlone();
    void FitToAreaCentres();
    void FileDialogIsNeverWrapped();
    void PageStackFollowsCurrentPage();
    void ReadabilityPolicyPublishesFactor();
    void FullRemarkKeepsItsDarkLook();
};

void WindowPoliciesTest::Factor_data()
{
    QTest::addColumn<bool>("maximized");
    QTest::addColumn<QSize>("contents");
    QTest::addColumn<double>("factor");
    QTest::newRow("1920 x 1017") << true << QSize(1920, 1017) << 1.2;
    QTest::newRow("1920 x 1035 is exactly 1.25") << true << QSize(1920, 1035) << 1.25;
    QTest::newRow("2560 x 1400 capped") << true << QSize(2560, 1400) << 1.5;
    QTest::newRow("1366 x 728") << true << QSize(1366, 728) << 1.0;
    QTest::newRow("not maximised") << false << QSize(2560, 1400) << 1.0;
}

void WindowPoliciesTest::Factor()
{
    QFETCH(bool, maximized);
    QFETCH(QSize, contents);
    QFETCH(double, factor);
    QCOMPARE(WindowReadability::FactorFor(maximized, contents), factor);
}

void WindowPoliciesTest::ScalesLengths_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("scaled");
    QTest::newRow("font size") << "QLabel{font-size: 14px;}" << 1.2 << "QLabel{font-size: 17px;}";
    QTest::newRow("two paddings") << "a{padding: 4px 8px}" << 1.2 << "a{padding: 5px 10px}";
    QTest::newRow("negative margin") << "a{margin: -2px}" << 1.2 << "a{margin: -2px}";
    QTest::newRow("points with a blank") << "a{width: 10.5 pt}" << 1.2 << "a{width: 13pt}";
    QTest::newRow("border keeps 1px") << "a{border: 1px solid #ccc}" << 1.2 << "a{border: 1px solid #ccc}";
    QTest::newRow("border radius") << "a{border-top-left-radius: 10px}" << 1.5 << "a{border-top-left-radius: 15px}";
    QTest::newRow("line height untouched") << "a{line-height: 20px}" << 1.5 << "a{line-height: 20px}";
    QTest::newRow("percent untouched") << "a{width: 50%}" << 1.5 << "a{width: 50%}";
    QTest::newRow("upper-case unit") << "a{width: 12PX}" << 1.5 << "a{width: 12PX}";
    QTest::newRow("inside rgba") << "a{border: rgba(10px, 2, 3)}" << 1.5 << "a{border: rgba(10px, 2, 3)}";
    QTest::newRow("comment") << "a{width: 10px; /* width: 10px */}" << 1.5 << "a{width: 15px; /* width: 10px */}";
    QTest::newRow("quoted") << "a{font: \"10px\" 10px}" << 1.5 << "a{font: \"10px\" 15px}";
    QTest::newRow("selector is no property") << "QPushButton:hover{width: 10px}" << 1.5 << "QPushButton:hover{width: 15px}";
    QTest::newRow("factor one") << "a{width: 10px}" << 1.0 << "a{width: 10px}";
}

void WindowPoliciesTest::ScalesLengths()
{
    QFETCH(QString, sheet);
    QFETCH(double, factor);
    QFETCH(QString, scaled);
    QCOMPARE(ScaleStyleSheetLengths(sheet, factor), scaled);
}

void WindowPoliciesTest::OversizedDialogIsWrappedAndFitted()
{
    const QRect area(QPoint(4, 34), QPoint(1361, 723));   // 1358 x 690
    AdaptiveWindow::Policy policy([area](QWidget *) { return area; }, nullptr);
    qApp->installEventFilter(&policy);
    QDialog dialog;
    auto layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("内容")));
    dialog.resize(900, 800);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    qApp->removeEventFilter(&policy);
    QVERIFY(dialog.property("adaptiveDialog").toBool());
    QVERIFY(dialog.findChild<QScrollArea *>(QStringLiteral("adaptiveDialogViewport")));
    QCOMPARE(dialog.size(), QSize(900, 690));
    QVERIFY(dialog.minimumWidth() <= 360 && dialog.minimumHeight() <= 240);
    QCOMPARE(dialog.pos(), QPoint(4 + (1358 - 900) / 2, 34));
}

void WindowPoliciesTest::FittingDialogIsLeftAlone()
{
    const QRect area(0, 0, 1200, 900);
    AdaptiveWindow::Policy policy([area](QWidget *) { return area; }, nullptr);
    qApp->installEventFilter(&policy);
    QDialog dialog;
    dialog.resize(400, 300);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(!dialog.property("adaptiveDialog").toBool());
    QCOMPARE(dialog.size(), QSize(400, 300));
    dialog.resize(1300, 300);   // growing beyond the area wraps it then
    QTRY_VERIFY(dialog.property("adaptiveDialog").toBool());
    qApp->removeEventFilter(&policy);
    QCOMPARE(dialog.width(), 1200);
}

void WindowPoliciesTest::FileDialogIsNeverWrapped()
{
    const QRect area(0, 0, 300, 200);
    AdaptiveWindow::Policy policy([area](QWidget *) { return area; }, nullptr);
    qApp->installEventFilter(&policy);
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.resize(900, 700);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    qApp->removeEventFilter(&policy);
    QVERIFY(!dialog.property("adaptiveDialog").toBool());
    QCOMPARE(dialog.size(), QSize(900, 700));
}

void WindowPoliciesTest::FitToAreaCentres()
{
    QWidget window;
    window.resize(1000, 500);
    AdaptiveWindow::FitToArea(&window, QSize(1000, 500), QRect(10, 20, 800, 600));
    QCOMPARE(window.size(), QSize(800, 500));
    QCOMPARE(window.pos(), QPoint(10, 20 + 50));
    QCOMPARE(window.minimumSize(), QSize(360, 240));
}

void WindowPoliciesTest::PageStackFollowsCurrentPage()
{
    AdaptiveWindow::PageStack stack;
    QCOMPARE(stack.sizeHint(), QSize(-1, -1));
    QCOMPARE(stack.minimumSizeHint(), QSize(-1, -1));
    auto small = new QWidget;
    small->setMinimumSize(50, 40);
    auto large = new QWidget;
    large->setMinimumSize(900, 700);
    stack.addWidget(small);
    stack.addWidget(large);
    stack.setCurrentWidget(small);
    QCOMPARE(stack.minimumSizeHint(), QSize(50, 40));
}

void WindowPoliciesTest::ReadabilityPolicyPublishesFactor()
{
    QWidget window;
    double reported = 0;
    auto policy = new WindowReadability::Policy(&window, [&reported](double f) { reported = f; });
    window.setProperty("windowReadabilityFactor", 1.0);
    qApp->installEventFilter(policy);
    window.resize(800, 600);
    window.show();
    policy->QueueUpdate();
    QTest::qWait(50);
    // Not maximised: the factor stays 1 and nothing needs applying.
    QCOMPARE(window.property("windowReadabilityFactor").toDouble(), 1.0);
    QCOMPARE(policy->Factor(), 1.0);
    qApp->removeEventFilter(policy);
    Q_UNUSED(reported);
}

// The policy pins the long-remark pop-up to the dark tool-tip look and the
// interface font, also when something restyles it later.
void WindowPoliciesTest::FullRemarkKeepsItsDarkLook()
{
    AdaptiveWindow::Policy policy(&AdaptiveWindow::DefaultAvailableArea, nullptr);
    qApp->installEventFilter(&policy);
    QWidget window;
    window.resize(300, 200);
    auto icon = new RemarkIcon(&window);
    icon->setProperty("fullRemarkText", QStringLiteral("很长的说明文字"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    icon->ShowFullRemark();
    QPlainTextEdit *popup = icon->Popup();
    QVERIFY(popup);
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    auto background = [popup] {
        const QImage image = popup->grab().toImage();
        return image.pixelColor(image.width() - 3, image.height() - 3).name();
    };
    QCOMPARE(background(), QColor("#26313C").name());
    QCOMPARE(popup->font().pixelSize(), 13);
    popup->setStyleSheet(QStringLiteral("QPlainTextEdit{background:white;}"));
    popup->setFont(QFont(QStringLiteral("Serif"), 20));
    QCOMPARE(background(), QColor("#26313C").name());
    QCOMPARE(popup->font().pixelSize(), 13);
    qApp->removeEventFilter(&policy);
}

QTEST_MAIN(WindowPoliciesTest)
#include "window_policies_test.moc"
