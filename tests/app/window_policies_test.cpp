#include "widgets/adaptive_window.h"
#include "widgets/remark_icon.h"
#include "widgets/window_readability.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QtTest>

Q_DECLARE_METATYPE(QMargins)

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
    void FramedWindowFitsTheScreen_data();
    void FramedWindowFitsTheScreen();
    void FileDialogIsNeverWrapped();
    void MessageBoxWrapsItsOwnText();
    void MessageBoxGivenALongTextOnceShown();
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
    // The frame (2 pixels round it here) is what moves: the framed dialog is
    // centred in the area with the room it leaves for a frame, the screen's
    // 1366 x 728.
    QCOMPARE(dialog.pos(), QPoint((1366 - 904) / 2, (728 - 694) / 2));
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

// A warning of one long line (the places of a list's rows) keeps the box's
// own layout: the text wrapped within the box, the buttons shown.
void WindowPoliciesTest::MessageBoxWrapsItsOwnText()
{
    const QRect area(0, 0, 1200, 900);
    AdaptiveWindow::Policy policy([area](QWidget *) { return area; }, nullptr);
    qApp->installEventFilter(&policy);
    QMessageBox box(QMessageBox::Warning, QStringLiteral("请核对发票"),
                    QStringLiteral("销项发票的“数电发票号码”列存为数值：").repeated(12), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    qApp->removeEventFilter(&policy);
    QVERIFY(!box.property("adaptiveDialog").toBool());
    QVERIFY(box.width() <= area.width() && box.height() <= area.height());
    auto label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(label && label->wordWrap());
    QVERIFY(label->width() < box.width());
}

// A box shown with a short text and given a long one afterwards (a warning
// that grows as a check goes on) is judged again as it grows: it stays on
// the screen, its text wrapped.
void WindowPoliciesTest::MessageBoxGivenALongTextOnceShown()
{
    const QRect area(0, 0, 1200, 900);
    AdaptiveWindow::Policy policy([area](QWidget *) { return area; }, nullptr);
    qApp->installEventFilter(&policy);
    QMessageBox box(QMessageBox::Warning, QStringLiteral("请核对发票"), QStringLiteral("正在核对发票……"), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCoreApplication::processEvents();
    QStringList lines;
    for (int i = 1; i <= 120; ++i)
        lines << QStringLiteral("第%1行：销项发票的“数电发票号码”列存为数值，号码已丢失末尾数字。").arg(i);
    box.setText(lines.join(QLatin1Char('\n')));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    qApp->removeEventFilter(&policy);
    QVERIFY2(box.width() <= area.width() && box.height() <= area.height(),
             qPrintable(QStringLiteral("%1×%2").arg(box.width()).arg(box.height())));
}

void WindowPoliciesTest::FitToAreaCentres()
{
    QWidget window;
    window.resize(1000, 500);
    AdaptiveWindow::FitToArea(&window, QSize(1000, 500), QRect(10, 20, 800, 600));
    QCOMPARE(window.size(), QSize(800, 500));
    // Not yet framed: the frame is taken as the room the area leaves for it
    // (4 at the sides and below, 34 above), so the window is centred there.
    QCOMPARE(window.pos(), QPoint(10 - 4, 20 - 34 + 50));
    QCOMPARE(window.minimumSize(), QSize(360, 240));
}

// The frame the window system puts round a window, against the room the
// style's estimate leaves (4 at the sides and below, 4 + 30 above).
void WindowPoliciesTest::FramedWindowFitsTheScreen_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QSize>("size");
    const QSize wanted(1248, 828);
    QTest::newRow("openbox at 1248 x 828") << QRect(0, 0, 1248, 828) << QMargins(1, 20, 1, 5) << QSize(1240, 790);
    QTest::newRow("below a top panel") << QRect(0, 27, 1248, 801) << QMargins(1, 20, 1, 5) << QSize(1240, 763);
    QTest::newRow("no frame") << QRect(0, 0, 1248, 828) << QMargins() << QSize(1240, 790);
    QTest::newRow("frame as estimated") << QRect(0, 0, 1920, 1040) << QMargins(4, 34, 4, 4) << wanted;
    QTest::newRow("frame wider than estimated") << QRect(0, 0, 1248, 828) << QMargins(8, 31, 8, 8)
                                                << QSize(1232, 789);
    QTest::newRow("second screen") << QRect(1248, 0, 1366, 728) << QMargins(1, 20, 1, 5) << QSize(1248, 690);
}

void WindowPoliciesTest::FramedWindowFitsTheScreen()
{
    QFETCH(QRect, available);
    QFETCH(QMargins, frame);
    QFETCH(QSize, size);
    const QMargins estimated(4, 34, 4, 4);
    const QRect area = available.marginsRemoved(estimated);
    const QSize client = QSize(1248, 828).boundedTo(AdaptiveWindow::ClientRoom(area, estimated, frame));
    QCOMPARE(client, size);
    const QRect framed(AdaptiveWindow::CentredFrameTopLeft(area, estimated, client, frame), client.grownBy(frame));
    QVERIFY2(available.contains(framed), qPrintable(QStringLiteral("%1,%2 %3 x %4").arg(framed.x()).arg(framed.y())
                                                         .arg(framed.width()).arg(framed.height())));
    // Centred: the gaps on either side differ by the truncated half at most.
    QVERIFY(qAbs((framed.left() - available.left()) - (available.right() - framed.right())) <= 1);
    QVERIFY(qAbs((framed.top() - available.top()) - (available.bottom() - framed.bottom())) <= 1);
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
