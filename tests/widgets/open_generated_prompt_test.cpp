#include "widgets/open_generated_prompt.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <QtTest>

class OpenGeneratedPromptTest : public QObject
{
    Q_OBJECT
private slots:
    void NothingWhenAlreadyStale();
    void Answers_data();
    void Answers();
    void ClosesWhenTheOutputIsReplaced();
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
#include "open_generated_prompt_test.moc"
