#include "vavorari/input_feedback.h"
#include "vavorari/statement/statement_problem_message.h"

#include <QDialog>
#include <QLabel>
#include <QtTest>

namespace {

int OpenPrompts(QWidget *window)
{
    int open = 0;
    for (QDialog *dialog : window->findChildren<QDialog *>(QStringLiteral("inputFeedback")))
        open += dialog->isVisible();
    return open;
}

}   // namespace

class InputFeedbackTest : public QObject
{
    Q_OBJECT
private slots:
    void Headlines_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("expected");
        const QString missingIncome = StatementProblemMessage(1);
        QTest::newRow("problem text unchanged") << missingIncome << missingIncome;
        QTest::newRow("file in use after other words")
            << QStringLiteral("读取失败：文件正被其他程序占用，期间未知")
            << QStringLiteral("文件正被其他程序占用，请在 Excel、WPS 或其他程序中关闭这份文件后重试。");
        QTest::newRow("period mismatch before statement names")
            << QStringLiteral("报告期间不匹配：利润表")
            << QStringLiteral("资产负债表与利润表的报告期间不同，请选择同一期间的两张报表。");
        QTest::newRow("period of taxation")
            << QStringLiteral("所属期有误") << QStringLiteral("请核对资产负债表和利润表的所属期，选择同一期间的报表。");
        QTest::newRow("different companies")
            << QStringLiteral("来自不同企业")
            << QStringLiteral("请核对资料是否属于同一家企业，并检查企业名称和纳税人识别号。");
        QTest::newRow("balance sheet") << QStringLiteral("资产负债表无数据")
                                       << QStringLiteral("请确认报表包含资产负债表和利润表，表名、表头和数据完整。");
        QTest::newRow("password") << QStringLiteral("工作簿有密码")
                                  << QStringLiteral("请将文件另存为不需要密码的副本，再重新导入。");
        QTest::newRow("no rule") << QStringLiteral("未知错误") << QStringLiteral("兜底");
        QTest::newRow("empty") << QString() << QStringLiteral("兜底");
    }
    void Headlines()
    {
        QFETCH(QString, message);
        QFETCH(QString, expected);
        QCOMPARE(ClassifyImportMessage(message, QStringLiteral("兜底")), expected);
    }

    void OnePromptPerWindow()
    {
        QWidget window;
        auto *field = new QWidget(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ShowInputFeedback(field, QString());
        QCOMPARE(OpenPrompts(&window), 0);
        ShowInputFeedback(field, QStringLiteral("第一条"));
        ShowInputFeedback(field, QStringLiteral("第二条"));
        QCOMPARE(OpenPrompts(&window), 1);
        auto *prompt = window.findChild<QDialog *>(QStringLiteral("inputFeedback"));
        QCOMPARE(prompt->windowTitle(), QStringLiteral("请检查输入"));
        QCOMPARE(prompt->findChild<QLabel *>(QStringLiteral("inputFeedbackText"))->text(), QStringLiteral("第一条"));
        QCOMPARE(prompt->windowModality(), Qt::WindowModal);
        QPointer<QDialog> guard(prompt);
        prompt->accept();
        QTRY_VERIFY(guard.isNull());
        ShowInputFeedback(field, QStringLiteral("第三条"));
        QCOMPARE(OpenPrompts(&window), 1);
    }

    void HidingTheOwnerClosesThePrompt()
    {
        QWidget window;
        auto *field = new QWidget(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ShowInputFeedback(field, QStringLiteral("x"));
        QPointer<QDialog> prompt = window.findChild<QDialog *>(QStringLiteral("inputFeedback"));
        QVERIFY(prompt);
        field->hide();
        QTRY_VERIFY(prompt.isNull());
        ShowInputFeedback(field, QStringLiteral("hidden owner"));
        QCOMPARE(OpenPrompts(&window), 0);
    }

    void OtherModalDialogDropsTheNotice()
    {
        QWidget window;
        auto *field = new QWidget(&window);
        window.show();
        QDialog modal;
        modal.setModal(true);
        modal.show();
        QTRY_VERIFY(QApplication::activeModalWidget() == &modal);
        ShowInputFeedback(field, QStringLiteral("x"));
        QCOMPARE(OpenPrompts(&window), 0);
        auto *inside = new QWidget(&modal);
        inside->show();
        ShowInputFeedback(inside, QStringLiteral("inside"));
        QCOMPARE(OpenPrompts(&modal), 1);
    }
};

QTEST_MAIN(InputFeedbackTest)
#include "input_feedback_test.moc"
