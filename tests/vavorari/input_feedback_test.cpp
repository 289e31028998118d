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
        // The reader's own refusals name their remedy: no keyword's hint.
        const QStringList ownRemedies = {
            QStringLiteral("PDF第1页的表头只有“期末余额”一个金额列，报表的各列可能在打印时被分到了几页上，未导入。"
                           "请导入原始 Excel 报表，或打印时将报表缩放为一页宽后重新打印为 PDF。"),
            QStringLiteral("PDF第2页读出的利润表“四、净利润”本期金额 100.00 与“三、利润总额” − “所得税费用” 120.00 不一致，"
                           "与报表自身的勾稽关系不符，可能未能正确读出PDF中的金额列，未导入。请核对原表，或导入原始 Excel 报表。"),
            QStringLiteral("从PDF读出的资产负债表“资产总计”，与报表自身的勾稽关系不符，可能未能正确读出PDF中的金额列，未回填。"),
            QStringLiteral("资产负债表“货币资金”一行的期末余额“3,562,480.25万元”与报表的金额单位“元”不一致，"
                           "无法确定金额，请核对后重新导入。"),
            QStringLiteral("资产负债表“货币资金”一行的期末余额“约3百万”不是可读的金额，请在原表中改为数字后重新导入。"),
            QStringLiteral("工作表“资产负债表”有公式缺少已保存的计算结果，请在Excel或WPS计算并保存后重新导入。"),
            QStringLiteral("工作表“资产负债表”中资产负债表“应收账款”一行的期末余额是公式，但文件未保存其计算结果，"
                           "也无法按报表其他项目算出，未导入。请在Excel或WPS中打开该文件，计算并保存后重新导入。"),
            QStringLiteral("利润表的金额单位不一致（元、万元），无法确定金额，请使用金额单位一致的报表。"),
        };
        for (const QString &own : ownRemedies)
            QTest::newRow(qPrintable(own.left(12))) << own << own;
        // The refusals that name what the file holds: its sheets, or the periods read.
        const QStringList namingTheFile = {
            QStringLiteral("所选文件含多套报表，无法确定采用哪一套：“合并资产负债表”、“母公司资产负债表”、“合并利润表”、"
                           "“母公司利润表”。请只保留要分析的一套报表后重新导入。"),
            QStringLiteral("所选文件中有未配对的报表：“母公司资产负债表”。请只选择一份完整报表，或分别选择同一期间的一张资产负债表和一张利润表。"),
            QStringLiteral("同一文件中的资产负债表与利润表报告期间不匹配：报送日期 2023-12-31；2024-01-01 至 2024-12-31"),
            QStringLiteral("资产负债表与利润表报告期间不匹配：资产负债表 报送日期 2023-12-31；利润表 2024-01-01 至 2024-12-31"),
            QStringLiteral("同一报告期间存在多份候选报表，无法唯一配对：报送日期 2023-12-31"),
        };
        for (const QString &named : namingTheFile)
            QTest::newRow(qPrintable(named.left(16))) << named << named;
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
