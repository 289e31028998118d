#include "widgets/open_generated_prompt.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <QtTest>

class OpenGeneratedPromptTest : public QObject
{
    Q_OBJECT
private slots:
    void NothingWhenAlreadyStale();
    void Answers_data();
    void Answers();
    void ClosesWhenTheOutputIsReplaced();
    void BelongsToTheCallersWindow();
};

void OpenGeneratedPromptTest::NothingWhenAlreadyStale()
{
    QWidget owner;
    owner.show();
    int opened = 0;
    QCOMPARE(ShowOpenGeneratedPrompt(&owner, QStringLiteral("/tmp/a.pdf"), [] { return false; }, [&] { ++opened; }),
             nullptr);
    QVERIFY(owner.findChildren<QMessageBox *>().isEmpty());
    QCOMPARE(opened, 0);
}

void OpenGeneratedPromptTest::Answers_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("currentAtAnswer");
    QTest::addColumn<int>("opened");
    QTest::newRow("open") << true << true << 1;
    QTest::newRow("not now") << false << true << 0;
    QTest::newRow("open after the output went stale") << true << false << 0;
}

void OpenGeneratedPromptTest::Answers()
{
    QFETCH(bool, yes);
    QFETCH(bool, currentAtAnswer);
    QFETCH(int, opened);
    QWidget owner;
    owner.show();
    bool current = true;
    int runs = 0;
    QPointer<QMessageBox> box = ShowOpenGeneratedPrompt(
        &owner, QStringLiteral("/tmp/发票明细.xlsx"), [&] { return current; }, [&] { ++runs; });
    QVERIFY(box);
    QCOMPARE(box->objectName(), QStringLiteral("invoiceBatchCompletionPrompt"));
    QCOMPARE(box->windowTitle(), QStringLiteral("打开文件"));
    QCOMPARE(box->text(), QStringLiteral("是否现在打开查看？"));
    QCOMPARE(box->informativeText(), QStringLiteral("/tmp/发票明细.xlsx"));
    QCOMPARE(box->button(QMessageBox::Yes)->text(), QStringLiteral("打开查看"));
    QCOMPARE(box->button(QMessageBox::No)->text(), QStringLiteral("暂不查看"));
    QCOMPARE(static_cast<QAbstractButton *>(box->defaultButton()), box->button(QMessageBox::Yes));
    QCOMPARE(box->escapeButton(), static_cast<QAbstractButton *>(box->button(QMessageBox::No)));
    QCOMPARE(box->windowModality(), Qt::WindowModal);
    QVERIFY(box->isVisible());   // shown without blocking the caller

    current = currentAtAnswer;
    box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
    QCOMPARE(runs, opened);
    QTRY_VERIFY(box.isNull());   // deleted once closed
}

void OpenGeneratedPromptTest::ClosesWhenTheOutputIsReplaced()
{
    QWidget owner;
    owner.show();
    bool current = true;
    int runs = 0;
    QPointer<QMessageBox> box =
        ShowOpenGeneratedPrompt(&owner, QStringLiteral("old"), [&] { return current; }, [&] { ++runs; });
    QVERIFY(box);
    QTest::qWait(250);   // several polls while still current
    QVERIFY(box && box->isVisible());
    current = false;
    QTRY_VERIFY(box.isNull());
    QCOMPARE(runs, 0);
}

QTEST_MAIN(OpenGeneratedPromptTest)
// A panel inside a window asks: the prompt is that window's, placed over it,
// not a window of its own at the screen's corner.
void OpenGeneratedPromptTest::BelongsToTheCallersWindow()
{
    QWidget window;
    window.resize(1248, 828);
    window.move(200, 150);
    auto *panel = new QWidget(&window);
    panel->setGeometry(300, 200, 600, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QPointer<QMessageBox> box =
        ShowOpenGeneratedPrompt(panel, QStringLiteral("/tmp/工资条"), [] { return true; }, [] {});
    QVERIFY(box);
    QCOMPARE(box->parentWidget(), panel);
    QVERIFY(box->isWindow());
    QTRY_VERIFY(box->isVisible());
    QCOMPARE(box->windowHandle()->transientParent(), window.windowHandle());
    QVERIFY2(window.frameGeometry().contains(box->frameGeometry().center()),
             qPrintable(QStringLiteral("%1,%2").arg(box->x()).arg(box->y())));
    box->button(QMessageBox::No)->click();
    QTRY_VERIFY(box.isNull());
}

#include "open_generated_prompt_test.moc"
