/*
 * Checks the mail editor's defaults, its template rendering, its counters, the restore question
 * and the folding header. Each test builds its own editor, so no text passes from one to the next.
 * Rendering is tested as a plain function over a table of templates, while the restore tests
 * answer a modal question through a timer that has to be armed before the call that opens it.
 */
#include "payslips/payslip_mail_editor.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

// The company name is known but empty, which must render as nothing and not count as an unknown
// variable.
const QMap<QString, QString> kVariables{{QStringLiteral("姓名"), QStringLiteral("张三")},
                                        {QStringLiteral("工资所属月份"), QStringLiteral("2026年11月")},
                                        {QStringLiteral("公司名称"), QString()}};

// Answers the restore question once it shows, with the given button text;
// runs the extra step first (a change made while the question is open).
void AnswerRestorePrompt(const QString &button, std::function<void()> meanwhile = nullptr)
{
    // A zero timer fires once an event loop runs, here the loop of the open question. If no such
    // box is active then, nothing is clicked.
    QTimer::singleShot(0, [button, meanwhile] {
        QMessageBox *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || box->objectName() != QLatin1String("payslipRestorePrompt"))
            return;
        // Runs while the question is still open, so the editor's text differs from the one the
        // question was asked about.
        if (meanwhile)
            meanwhile();
        for (QAbstractButton *candidate : box->buttons())
            if (candidate->text() == button)
                candidate->click();
    });
}

} // namespace

class PayslipMailEditorTest : public QObject
{
    Q_OBJECT
private slots:
    void Defaults();
    void Render_data();
    void Render();
    void Counters();
    void Restore();
    void HeaderFolds();
};

void PayslipMailEditorTest::Defaults()
{
    PayslipMailEditor editor;
    QCOMPARE(editor.objectName(), QStringLiteral("payslipMailEditor"));
    // Both defaults have to fit the limits the counters show: 22 of 50 for the subject and 164 of
    // 500 for the body.
    QCOMPARE(MailTextLength(PayslipMailEditor::DefaultSubject()), 22);
    QCOMPARE(MailTextLength(PayslipMailEditor::DefaultBody()), 164);
    QCOMPARE(editor.findChild<QLineEdit *>("payslipSubject")->text(), PayslipMailEditor::DefaultSubject());
    QCOMPARE(editor.findChild<QPlainTextEdit *>("payslipBody")->toPlainText(), PayslipMailEditor::DefaultBody());
    QDateEdit *month = editor.findChild<QDateEdit *>("payslipMonth");
    // The month starts at the previous one. addMonths keeps the day where it can, so 31 March
    // gives the last day of February.
    QCOMPARE(month->date(), QDate::currentDate().addMonths(-1));
    QCOMPARE(month->displayFormat(), QStringLiteral("yyyy年MM月"));
    // The editor is never shown here, so isVisible would be false for each child; isHidden tells
    // that these fields were hidden on purpose.
    QVERIFY(editor.findChild<QLineEdit *>("payslipCompany")->isHidden());
    QVERIFY(editor.findChild<QLineEdit *>("payslipDisplayName")->isHidden());
    QCOMPARE(editor.findChild<QPushButton *>("payslipResetSubject")->toolTip(), QStringLiteral("将邮件标题恢复为默认模板"));
    QVERIFY(editor.findChild<QPushButton *>("payslipSubjectHelp"));

    // The fields are moved away from their defaults first, or ResetAll could do nothing and still
    // pass.
    editor.Company()->setText("甲公司");
    editor.DisplayName()->setText("人事部");
    editor.Subject()->setText("x");
    month->setDate(QDate(2020, 1, 1));
    editor.ResetAll();
    QVERIFY(editor.Company()->text().isEmpty() && editor.DisplayName()->text().isEmpty());
    QCOMPARE(editor.Subject()->text(), PayslipMailEditor::DefaultSubject());
    QCOMPARE(month->date(), QDate::currentDate().addMonths(-1));
}

void PayslipMailEditorTest::Render_data()
{
    QTest::addColumn<QString>("templateText");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("singleLine");
    QTest::addColumn<QString>("rendered");
    QTest::addColumn<QString>("error");
    const QString subject = QStringLiteral("邮件标题");
    const QString body = QStringLiteral("邮件正文");

    QTest::newRow("full-width") << "工资条（姓名）" << 50 << true << "工资条张三" << "";
    QTest::newRow("ascii") << "工资条(姓名)" << 50 << true << "工资条张三" << "";
    QTest::newRow("braces") << "工资条{姓名}" << 50 << true << "工资条张三" << "";
    QTest::newRow("month and company") << "{公司名称}（工资所属月份）" << 50 << true << "2026年11月" << "";
    // The space belongs to the name, so " 姓名" is unknown and the template comes back unrendered.
    QTest::newRow("space in braces") << "{ 姓名}" << 50 << true << "{ 姓名}" << "未知变量： 姓名。";
    QTest::newRow("empty braces") << "a{}" << 50 << true << "a{}" << "未知变量：。";
    QTest::newRow("unknown") << "（部门）" << 50 << true << "（部门）" << "未知变量：部门。";
    QTest::newRow("unclosed") << "（姓名 工资" << 50 << true << "（姓名 工资" << "变量括号不完整，请核对姓名或工资所属月份的括号。";
    QTest::newRow("stray brace") << "a}" << 50 << true << "a}" << "变量括号不完整，请核对姓名或工资所属月份的括号。";
    QTest::newRow("empty") << "  " << 50 << true << "  " << subject + "不能为空。";
    // 52 characters against a limit of 50: the template itself is 2 over, and the message gives
    // that number.
    QTest::newRow("template over") << QString(52, QChar(0x5de5)) << 50 << true << QString(52, QChar(0x5de5))
                                   << subject + "模板超出2字。";
    QTest::newRow("line feed in subject") << "a\nb" << 50 << true << "a\nb" << "邮件标题不能换行。";
    QTest::newRow("tab in subject") << "a\tb" << 50 << true << "a\tb" << subject + "不能包含控制字符。";
    // A body may have line breaks; both "\r\n" and a lone "\r" become "\n".
    QTest::newRow("body crlf") << "a\r\nb\rc（姓名）" << 500 << false << "a\nb\nc张三" << "";
    // "\a" is the bell character and the "b" after it is a letter of its own.
    QTest::newRow("bell in body") << "a\ab" << 500 << false << "a\ab" << body + "不能包含控制字符。";
    // The template has 20 + 4 characters and renders to 20 + 30 = 50, which is exactly allowed.
    QTest::newRow("subject expands to the limit") << QString(20, QChar(0x5de5)) + "{长名}" << 50 << true
                                                  << QString(20, QChar(0x5de5)) + QString(30, QChar(0x540d)) << "";
    QTest::newRow("body expands to the limit") << QString(470, QChar(0x5de5)) + "（长名）" << 500 << false
                                               << QString(470, QChar(0x5de5)) + QString(30, QChar(0x540d)) << "";
    // The template's 484 characters pass, but the rendered 480 + 30 = 510 are 10 over. The message
    // speaks of the text after replacement, and the rendered text is still returned.
    QTest::newRow("body expands over") << QString(480, QChar(0x5de5)) + "{长名}" << 500 << false
                                       << QString(480, QChar(0x5de5)) + QString(30, QChar(0x540d))
                                       << body + "替换后超出10字。";
}

void PayslipMailEditorTest::Render()
{
    QFETCH(QString, templateText);
    QFETCH(int, limit);
    QFETCH(bool, singleLine);
    QFETCH(QString, rendered);
    QFETCH(QString, error);
    QMap<QString, QString> variables = kVariables;
    variables.insert(QStringLiteral("长名"), QString(30, QChar(0x540d)));
    // Starts with a leftover text, so the rows that expect no error prove that rendering clears
    // it.
    QString problem = QStringLiteral("stale");
    const QString label = singleLine ? QStringLiteral("邮件标题") : QStringLiteral("邮件正文");
    QCOMPARE(RenderMailTemplate(templateText, variables, limit, label, &problem, singleLine), rendered);
    QCOMPARE(problem, error);
}

void PayslipMailEditorTest::Counters()
{
    PayslipMailEditor editor;
    QLabel *count = editor.findChild<QLabel *>("payslipSubjectCount");
    editor.Subject()->setText(QString(50, QChar(0x5de5)));
    QCOMPARE(count->text(), QStringLiteral("模板50/50字"));
    QCOMPARE(count->palette().color(QPalette::WindowText), editor.palette().color(QPalette::WindowText));
    editor.Subject()->setText(QString(51, QChar(0x5de5)));
    QCOMPARE(count->text(), QStringLiteral("模板51/50字（超限）"));
    // The inactive colour group is read by name, so the warning colour is checked for a window
    // without focus too.
    QCOMPARE(count->palette().color(QPalette::Inactive, QPalette::WindowText), QColor("#B42318"));
    // The "\r\n" counts as one character, which makes 3.
    editor.Body()->setPlainText("a\r\nb");
    QCOMPARE(editor.findChild<QLabel *>("payslipBodyCount")->text(), QStringLiteral("模板3/500字"));

    // The variable in the subject that brings a line feed renders but is refused.
    QString error;
    RenderMailTemplate("（姓名）", {{"姓名", "a\nb"}}, 50, "邮件标题", &error, true);
    QCOMPARE(error, QStringLiteral("邮件标题替换后不能包含换行。"));
}

void PayslipMailEditorTest::Restore()
{
    PayslipMailEditor editor;
    editor.show();
    // Already the default: nothing is asked.
    editor.RestoreDefault(true);
    QCOMPARE(editor.Subject()->text(), PayslipMailEditor::DefaultSubject());

    editor.Subject()->setText("改过的标题");
    // The answer is armed before the call, because RestoreDefault returns only after the question
    // is settled.
    AnswerRestorePrompt("保留当前");
    editor.RestoreDefault(true);
    QCOMPARE(editor.Subject()->text(), QStringLiteral("改过的标题"));

    // The text changes while the question is open. Although 恢复默认 is clicked, the newer text must
    // survive, since the user agreed to lose the earlier one.
    AnswerRestorePrompt("恢复默认", [&editor] { editor.Subject()->setText("又改了"); });
    editor.RestoreDefault(true);
    QCOMPARE(editor.Subject()->text(), QStringLiteral("又改了"));

    AnswerRestorePrompt("恢复默认");
    editor.RestoreDefault(true);
    QCOMPARE(editor.Subject()->text(), PayslipMailEditor::DefaultSubject());

    editor.Body()->setPlainText("新正文");
    AnswerRestorePrompt("恢复默认");
    editor.findChild<QPushButton *>("payslipResetBody")->click();
    QCOMPARE(editor.Body()->toPlainText(), PayslipMailEditor::DefaultBody());
}

void PayslipMailEditorTest::HeaderFolds()
{
    PayslipMailEditor editor;
    editor.resize(300, 400);
    editor.show();
    // Positions are compared below, and they mean something only after the window has been laid
    // out.
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QVERIFY(editor.IsCompact());
    QLineEdit *subject = editor.Subject();
    QVERIFY(subject->geometry().top() > editor.Month()->geometry().bottom());
    editor.resize(1600, 400);
    QVERIFY(!editor.IsCompact());
    // The move to one row happens when the layout runs again, so the check is retried. Centres
    // less than 10 pixels apart count as one row.
    QTRY_VERIFY(qAbs(subject->geometry().center().y() - editor.Month()->geometry().center().y()) < 10);
    editor.resize(300, 400);
    QVERIFY(editor.IsCompact());
}

QTEST_MAIN(PayslipMailEditorTest)
#include "payslip_mail_editor_test.moc"
