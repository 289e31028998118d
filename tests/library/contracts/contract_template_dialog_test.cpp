/*
 * Qt Test cases that drive a contract-filling dialog through its named child widgets and check the
 * texts, flags and files that result. Tests of a single dialog build it directly and act on it
 * without running its event loop. The registry tests open dialogs modally, so a zero-delay timer
 * must be armed first to inspect and close each one from inside the blocking call. Templates are
 * copied from the source tree into a temporary library before use, which leaves the originals
 * untouched when a test alters a file.
 */
#include "library/contracts/contract_template_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// QRX_SOURCE_ROOT has to be a string literal macro, since it is joined to the next literal at
// compile time. The trailing slash matters because Copy() appends a bare file name.
const QString kTemplates = QStringLiteral(QRX_SOURCE_ROOT "/resources/library/templates/");

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// The lookup needs both the object name and the type to match, and gives null otherwise. Callers
// use the result unchecked, so renaming a widget in the dialog means changing the name here too.
template <typename T>
T *Child(QWidget *dialog, const char *name)
{
    return dialog->findChild<T *>(QString::fromLatin1(name));
}

// Runs check on the next modal dialog, then closes it with "返回".
void WhenModal(const std::function<void(ContractTemplateDialog *)> &check, bool *ran)
{
    // The timer fires once an event loop runs, which is the modal dialog's own loop, so
    // WhenModal() must be called before the blocking open. check is copied into the timer, but ran
    // is a bare pointer and must outlive it. A failed QCOMPARE in check returns from check only,
    // so the dialog is still closed and the test goes on.
    QTimer::singleShot(0, [check, ran]() {
        auto *dialog = qobject_cast<ContractTemplateDialog *>(QApplication::activeModalWidget());
        if (dialog) {
            check(dialog);
            *ran = true;
            dialog->reject();
        }
    });
}

// Column 0 holds the label, column 1 the value and column 2 the "leave blank" tick. Values are
// numbered from 1 to tell rows apart: with prefix "v", row 0 gets "v1" and row 14 gets "v15".
void FillAll(QTableWidget *table, const QString &prefix)
{
    for (int row = 0; row < table->rowCount(); ++row)
        table->item(row, 1)->setText(prefix + QString::number(row + 1));
}

}   // namespace

class ContractTemplateDialogTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void LoadedTemplate();
    void FailedLoad();
    void ReviewNeedsEveryRow();
    void BlankRowsAndEdits();
    void SaveCopy();
    void ContextExcerpt();
    void RegistryKeepsValues();
    void RegistryRemembersPrunedFills();
    void RegistryDropsChangedTemplates();

private:
    QTemporaryDir m_dir;
    QString m_library;
    QString Copy(const QString &name);
};

// Qt Test calls this before each test function. m_dir belongs to the one test object, so files
// from earlier tests are still there, and mkpath() accepts a folder that already exists.
void ContractTemplateDialogTest::init()
{
    QVERIFY(m_dir.isValid());
    m_library = m_dir.filePath(QStringLiteral("library"));
    QDir().mkpath(m_library + QStringLiteral("/templates"));
}

QString ContractTemplateDialogTest::Copy(const QString &name)
{
    const QString target = m_library + QStringLiteral("/templates/") + name;
    // QFile::copy() refuses to overwrite, and several tests use the same template. Without the
    // removal, a later test would get the earlier copy, including one that had bytes appended.
    QFile::remove(target);
    QFile::copy(kTemplates + name, target);
    // A copy can take over read-only permissions from its source, which would stop
    // RegistryDropsChangedTemplates() from opening it for append.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return QFileInfo(target).canonicalFilePath();
}

void ContractTemplateDialogTest::LoadedTemplate()
{
    ContractTemplateDialog dialog(Copy(Text("收据.docx")), m_library, nullptr);
    QCOMPARE(dialog.objectName(), QStringLiteral("contractTemplateDialog"));
    QCOMPARE(dialog.windowTitle(), Text("填写 收据"));
    auto *table = Child<QTableWidget>(&dialog, "contractFields");
    QCOMPARE(table->rowCount(), 15);
    QCOMPARE(table->item(0, 0)->text(), Text("销售方姓名"));
    QVERIFY(!(table->item(0, 0)->flags() & Qt::ItemIsEditable));
    // The value cell carries its placeholder under Qt::UserRole, apart from the text the user
    // types.
    QCOMPARE(table->item(0, 1)->data(Qt::UserRole).toString(), QStringLiteral("$VALUE1"));
    QCOMPARE(table->item(0, 2)->checkState(), Qt::Unchecked);
    // The first value cell is current from the start, so the context label has text before the
    // user selects anything.
    QCOMPARE(table->currentRow(), 0);
    QCOMPARE(table->currentColumn(), 1);
    QVERIFY(!Child<QLabel>(&dialog, "contractFieldContext")->text().isEmpty());
    QCOMPARE(Child<QLabel>(&dialog, "contractStatus")->text(),
             Text("已填写或明确留空 0 / 15 项。内容修改后需重新核对，再另存工作副本。"));
    QVERIFY(!Child<QPushButton>(&dialog, "contractSave")->isEnabled());
    QVERIFY(Child<QPushButton>(&dialog, "contractGenerate")->isEnabled());
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
    // one while the user is filling in cells.
    for (QPushButton *button : dialog.findChildren<QPushButton *>())
        QVERIFY(!button->autoDefault() && !button->isDefault());
}

void ContractTemplateDialogTest::FailedLoad()
{
    const QString path = m_dir.filePath(QStringLiteral("other.docx"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a template");
    file.close();
    // Construction succeeds even when the template cannot be loaded. The failure shows as a
    // generic title, no rows, a status message and a disabled generate button.
    ContractTemplateDialog dialog(path, m_library, nullptr);
    QCOMPARE(dialog.windowTitle(), Text("填写合同或收据"));
    QCOMPARE(Child<QTableWidget>(&dialog, "contractFields")->rowCount(), 0);
    QCOMPARE(Child<QLabel>(&dialog, "contractStatus")->text(), Text("模板缺失或格式不匹配，请使用软件随附的模板。"));
    QVERIFY(!Child<QPushButton>(&dialog, "contractGenerate")->isEnabled());
}

void ContractTemplateDialogTest::ReviewNeedsEveryRow()
{
    ContractTemplateDialog dialog(Copy(Text("收据.docx")), m_library, nullptr);
    auto *table = Child<QTableWidget>(&dialog, "contractFields");
    FillAll(table, QStringLiteral("v"));
    table->item(4, 1)->setText(QStringLiteral("   "));   // spaces count as not filled
    Child<QPushButton>(&dialog, "contractGenerate")->click();
    QCOMPARE(Child<QLabel>(&dialog, "contractStatus")->text(), Text("尚未填写“品名及规格”；如不适用，请明确勾选留空。"));
    // Generating stops at the missing row and makes it current, so the user lands on the field
    // named in the message.
    QCOMPARE(table->currentRow(), 4);
    QVERIFY(!Child<QPushButton>(&dialog, "contractSave")->isEnabled());
    // The tick alone completes the count: 14 filled rows plus 1 ticked row make 15. Saving still
    // needs another click on generate.
    table->item(4, 2)->setCheckState(Qt::Checked);
    QCOMPARE(Child<QLabel>(&dialog, "contractStatus")->text(),
             Text("已填写或明确留空 15 / 15 项。内容修改后需重新核对，再另存工作副本。"));
    Child<QPushButton>(&dialog, "contractGenerate")->click();
    QVERIFY(Child<QPushButton>(&dialog, "contractSave")->isEnabled());
    const QString preview = Child<QPlainTextEdit>(&dialog, "contractPreview")->toPlainText();
    QVERIFY(preview.contains(QStringLiteral("v1")));
    QVERIFY(!preview.contains(QStringLiteral("$VALUE")));
    QVERIFY(!preview.contains(QStringLiteral("   ")));   // the ticked row gave the empty text
}

void ContractTemplateDialogTest::BlankRowsAndEdits()
{
    ContractTemplateDialog dialog(Copy(Text("收据.docx")), m_library, nullptr);
    auto *table = Child<QTableWidget>(&dialog, "contractFields");
    FillAll(table, QStringLiteral("w"));
    table->item(2, 2)->setCheckState(Qt::Checked);
    // Ticking locks the value cell but keeps its text, so unticking brings "w3" back into use.
    QVERIFY(!(table->item(2, 1)->flags() & Qt::ItemIsEditable));
    QCOMPARE(table->item(2, 1)->text(), QStringLiteral("w3"));
    table->item(2, 2)->setCheckState(Qt::Unchecked);
    QVERIFY(table->item(2, 1)->flags() & Qt::ItemIsEditable);
    Child<QPushButton>(&dialog, "contractGenerate")->click();
    QVERIFY(Child<QPushButton>(&dialog, "contractSave")->isEnabled());
    QVERIFY(Child<QPlainTextEdit>(&dialog, "contractPreview")->toPlainText().contains(QStringLiteral("w3")));
    // Any edit discards the review.
    table->item(0, 1)->setText(QStringLiteral("changed"));
    QVERIFY(!Child<QPushButton>(&dialog, "contractSave")->isEnabled());
    QVERIFY(Child<QPlainTextEdit>(&dialog, "contractPreview")->toPlainText().isEmpty());
    Child<QPushButton>(&dialog, "contractClear")->click();
    QCOMPARE(Child<QLabel>(&dialog, "contractStatus")->text(),
             Text("已填写或明确留空 0 / 15 项。内容修改后需重新核对，再另存工作副本。"));
    QVERIFY(table->item(0, 1)->text().isEmpty());
}

void ContractTemplateDialogTest::SaveCopy()
{
    ContractTemplateDialog dialog(Copy(Text("收据.docx")), m_library, nullptr);
    auto *table = Child<QTableWidget>(&dialog, "contractFields");
    FillAll(table, Text("填"));
    Child<QPushButton>(&dialog, "contractGenerate")->click();
    const QString outFolder = m_dir.filePath(QStringLiteral("out"));
    QDir().mkpath(outFolder);
    struct Answer {
        QString folder;
        QString name;
    };
    // Arms a reply to the next file dialog and must be called before the save click, which blocks
    // until that dialog closes. The answer is captured by value because this call returns before
    // the timer fires.
    auto answer = [](const Answer &a, QString *proposed) {
        QTimer::singleShot(0, [a, proposed]() {
            auto *files = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            QVERIFY(files);
            QCOMPARE(files->windowTitle(), Text("另存已填写的工作副本"));
            *proposed = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
            files->setDirectory(a.folder);
            files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(a.name);
            // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so
            // the file dialog's own handling still runs.
            static_cast<QDialog *>(files)->accept();
        });
    };
    QString proposed;
    answer({m_library, QStringLiteral("inside.docx")}, &proposed);
    Child<QPushButton>(&dialog, "contractSave")->click();
    QCOMPARE(proposed, Text("收据_已填写.docx"));
    QCOMPARE(Child<QLabel>(&dialog, "contractStatus")->text(), Text("请另存到资料库以外的工作目录，不能覆盖原模板。"));
    // A refused folder does not discard the review, so the second attempt saves without generating
    // again.
    QVERIFY(Child<QPushButton>(&dialog, "contractSave")->isEnabled());
    answer({outFolder, Text("收据_已填写.docx")}, &proposed);
    Child<QPushButton>(&dialog, "contractSave")->click();
    QCOMPARE(Child<QLabel>(&dialog, "contractStatus")->text(),
             Text("工作副本已保存，原模板保留。请在 Word／WPS 中核对分页与完整条款。"));
    // size() is 0 for a missing file, so this checks both that the copy exists and that it has
    // content.
    QVERIFY(QFileInfo(outFolder + Text("/收据_已填写.docx")).size() > 0);
}

void ContractTemplateDialogTest::ContextExcerpt()
{
    ContractTemplateDialog dialog(Copy(Text("劳动合同（算税填充模板）.docx")), m_library, nullptr);
    auto *table = Child<QTableWidget>(&dialog, "contractFields");
    auto *context = Child<QLabel>(&dialog, "contractFieldContext");
    for (int row = 0; row < table->rowCount(); ++row) {
        table->setCurrentCell(row, 1);
        const ContractTemplateField &field = dialog.Template().fields.at(row);
        const int position = field.context.indexOf(QStringLiteral("〔%1〕").arg(field.label));
        QVERIFY(position >= 0);
        // The excerpt is a window of 170 characters starting up to 60 before the marked label.
        // With the label at 100 it covers 40 to 209, with a leading ellipsis, and a trailing one
        // only if the context is longer than 210. With the label at 30 it starts at 0 and has no
        // leading ellipsis.
        const int start = std::max(0, position - 60);
        QCOMPARE(context->text().startsWith(Text("…")), start > 0);
        QCOMPARE(context->text().endsWith(Text("…")), start + 170 < field.context.size());
        QCOMPARE(context->toolTip(), field.context);
        QVERIFY(context->text().contains(field.context.mid(start, 170)));
    }
}

void ContractTemplateDialogTest::RegistryKeepsValues()
{
    QWidget parent;
    ContractDialogRegistry registry;
    const QString path = Copy(Text("收据.docx"));
    bool ran = false;
    WhenModal([](ContractTemplateDialog *dialog) {
        auto *table = dialog->findChild<QTableWidget *>(QStringLiteral("contractFields"));
        table->item(0, 1)->setText(QStringLiteral("kept"));
        table->item(1, 2)->setCheckState(Qt::Checked);
        // Row 0 is filled and row 1 ticked, so generating stops at row 2 and the dialog closes
        // without a completed review.
        dialog->findChild<QPushButton *>(QStringLiteral("contractGenerate"))->click();
    }, &ran);
    registry.OpenTemplate(path, m_library, &parent);
    QVERIFY(ran);
    // Without this reset, the second check of ran would pass on the result of the first opening.
    ran = false;
    WhenModal([](ContractTemplateDialog *dialog) {
        auto *table = dialog->findChild<QTableWidget *>(QStringLiteral("contractFields"));
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("kept"));
        QCOMPARE(table->item(1, 2)->checkState(), Qt::Checked);
        QVERIFY(!(table->item(1, 1)->flags() & Qt::ItemIsEditable));
        QVERIFY(!dialog->findChild<QPushButton *>(QStringLiteral("contractSave"))->isEnabled());
        QVERIFY(dialog->findChild<QPlainTextEdit *>(QStringLiteral("contractPreview"))->toPlainText().isEmpty());
    }, &ran);
    registry.OpenTemplate(path, m_library, &parent);
    QVERIFY(ran);
    QCOMPARE(registry.DialogCount(), 1);
}

void ContractTemplateDialogTest::RegistryRemembersPrunedFills()
{
    QWidget parent;
    ContractDialogRegistry registry;
    const QString a = Copy(Text("收据.docx"));
    const QString b = Copy(Text("租房合同.docx"));
    const QString c = Copy(Text("租车协议.docx"));
    bool ran = false;
    ContractTemplateDialog *first = nullptr;
    WhenModal([&first](ContractTemplateDialog *dialog) {
        first = dialog;
        dialog->findChild<QTableWidget *>(QStringLiteral("contractFields"))->item(3, 1)->setText(QStringLiteral("remembered"));
    }, &ran);
    registry.OpenTemplate(a, m_library, &parent);
    // The guard must be taken while the first dialog still exists, which relies on the registry
    // keeping it after it closes. QPointer then turns null when the dialog is destroyed.
    QPointer<ContractTemplateDialog> firstGuard(first);
    for (const QString &other : {b, c}) {
        ran = false;
        // The check is empty, but WhenModal() still has to reject the dialog or OpenTemplate()
        // would not return.
        WhenModal([](ContractTemplateDialog *) {}, &ran);
        registry.OpenTemplate(other, m_library, &parent);
        QVERIFY(ran);
    }
    QCOMPARE(registry.DialogCount(), 2);
    QVERIFY(!firstGuard);   // destroyed once more than two were kept
    ran = false;
    // The first dialog is gone, so this is a new one whose value came from what the registry
    // remembered. The count of 1 / 15 shows that the restored value is counted as filled.
    WhenModal([](ContractTemplateDialog *dialog) {
        QCOMPARE(dialog->findChild<QTableWidget *>(QStringLiteral("contractFields"))->item(3, 1)->text(),
                 QStringLiteral("remembered"));
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("contractStatus"))->text(),
                 QString::fromUtf8("已填写或明确留空 1 / 15 项。内容修改后需重新核对，再另存工作副本。"));
    }, &ran);
    registry.OpenTemplate(a, m_library, &parent);
    QVERIFY(ran);
}

void ContractTemplateDialogTest::RegistryDropsChangedTemplates()
{
    QWidget parent;
    ContractDialogRegistry registry;
    const QString path = Copy(Text("收据.docx"));
    bool ran = false;
    WhenModal([](ContractTemplateDialog *dialog) {
        dialog->findChild<QTableWidget *>(QStringLiteral("contractFields"))->item(0, 1)->setText(QStringLiteral("x"));
    }, &ran);
    registry.OpenTemplate(path, m_library, &parent);
    QFile file(path);
    QVERIFY(file.open(QIODevice::Append));
    file.write("changed");
    // Closing flushes the appended bytes to disk, so the next opening sees the changed file.
    file.close();
    ran = false;
    WhenModal([](ContractTemplateDialog *dialog) {
        // The reopened dialog shows the same state as in FailedLoad(): the kept dialog and its
        // value "x" are not reused once the file differs.
        QCOMPARE(dialog->windowTitle(), QString::fromUtf8("填写合同或收据"));
        QCOMPARE(dialog->findChild<QTableWidget *>(QStringLiteral("contractFields"))->rowCount(), 0);
    }, &ran);
    registry.OpenTemplate(path, m_library, &parent);
    QVERIFY(ran);
}

// Dialogs need a QApplication, which this macro creates when Qt Widgets is in use. The moc include
// below is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(ContractTemplateDialogTest)
#include "contract_template_dialog_test.moc"
