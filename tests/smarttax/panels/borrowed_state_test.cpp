#include "smarttax/panels/salaries/widgets/borrowed_state.h"

#include <QLabel>
#include <QScrollArea>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QtTest>

using namespace SeveranceUi;

class BorrowedStateTest : public QObject
{
    Q_OBJECT

private slots:
    void restoresWhatThePageChanged();
};

void BorrowedStateTest::restoresWhatThePageChanged()
{
    QWidget area;
    auto layout = new QVBoxLayout(&area);
    layout->setContentsMargins(9, 8, 7, 6);
    layout->setSpacing(5);
    auto shown = new QLabel(QStringLiteral("shown"), &area);
    shown->setToolTip(QStringLiteral("tip"));
    shown->setStyleSheet(QStringLiteral("color: red;"));
    auto hidden = new QLabel(QStringLiteral("hidden"), &area);
    hidden->hide();
    auto view = new QTextBrowser(&area);
    view->setWordWrapMode(QTextOption::WordWrap);
    view->document()->setDocumentMargin(4);
    auto scroll = new QScrollArea(&area);
    auto doomed = new QLabel(&area);
    layout->addWidget(shown);
    layout->addWidget(hidden);
    layout->addWidget(view);
    layout->addWidget(scroll);
    area.show();

    auto state = new BorrowedState(&area);
    QCOMPARE(state->objectName(), QStringLiteral("severanceBorrowedState"));
    QVERIFY(state->isHidden());
    for (QWidget *widget : {static_cast<QWidget *>(shown), static_cast<QWidget *>(hidden), static_cast<QWidget *>(view),
                            static_cast<QWidget *>(scroll), static_cast<QWidget *>(doomed)})
        state->Capture(widget);
    state->CaptureLayout(layout);

    // The page restyles everything.
    shown->hide();
    shown->setToolTip(QString());
    shown->setStyleSheet(QString());
    shown->setMinimumSize(50, 20);
    hidden->show();
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setWordWrapMode(QTextOption::WrapAnywhere);
    view->document()->setDocumentMargin(0);
    view->setProperty("fittedFontPixels", 14);
    view->setProperty("completeContentFits", true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    delete doomed;

    state->Restore();
    QVERIFY(shown->isVisible());
    QVERIFY(hidden->isHidden());
    QCOMPARE(shown->toolTip(), QStringLiteral("tip"));
    QCOMPARE(shown->styleSheet(), QStringLiteral("color: red;"));
    QCOMPARE(shown->minimumSize(), QSize(0, 0));
    QCOMPARE(view->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(view->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(view->wordWrapMode(), QTextOption::WordWrap);
    QCOMPARE(view->document()->documentMargin(), 4.0);
    QVERIFY(!view->property("fittedFontPixels").isValid());
    QVERIFY(!view->property("completeContentFits").isValid());
    QCOMPARE(scroll->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(layout->contentsMargins(), QMargins(9, 8, 7, 6));
    QCOMPARE(layout->spacing(), 5);
}

QTEST_MAIN(BorrowedStateTest)
#include "borrowed_state_test.moc"
