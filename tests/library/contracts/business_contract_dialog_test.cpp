/*
 * Drives the dialog that turns party data and terms into a Word contract or receipt, mostly by
 * finding its widgets by object name and filling them in. CollectTokenValues checks the input and
 * returns the template placeholders, so many tests compare its map or its message; others press
 * the buttons and read the status label or the saved file. The dialog shares two things with its
 * surroundings: properties on the opener widget, which carry the chosen client, and QSettings,
 * which keep the clients. The settings are moved to a temporary directory before the first test
 * and cleared before each one.
 */
#include "library/contracts/business_contract_dialog.h"

#include "library/catalog/business_contracts.h"
#include "tests/support/desktop_opener.h"
#include "tests/support/generic_desktop.h"
#include "tests/support/outside_program.h"
#include "tests/support/scoped_environment.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

const QString kShipped = QStringLiteral(QRX_SOURCE_ROOT "/resources/library");

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Searches all descendants by type and object name and returns null if there is no match. The
// dialog keeps ownership of the widget.
template <typename T>
T *Child(QWidget *dialog, const QString &name)
{
    return dialog->findChild<T *>(name);
}

// Imitates typing: setText clears the modified flag, so it is set again afterwards. setText emits
// textChanged but not textEdited; a test that needs the latter sends a real key. QVERIFY2 returns
// from this helper only, so after a missing edit the calling test runs on, already marked as
// failed.
void Set(QWidget *dialog, const QString &name, const QString &text)
{
    auto *edit = Child<QLineEdit>(dialog, name);
    QVERIFY2(edit, qPrintable(name));
    edit->setText(text);
    edit->setModified(true);
}

// The form's keys in row order.
QStringList FormKeys(QWidget *dialog)
{
    QStringList keys;
    QGroupBox *box = nullptr;
    for (QGroupBox *group : dialog->findChildren<QGroupBox *>())
        if (group->title() == Text("合同信息") || group->title() == Text("收据信息"))
            box = group;
    if (!box)
        return keys;
    auto *form = qobject_cast<QFormLayout *>(box->layout());
    // mid(5) cuts the prefix term_, so term_rent becomes rent. Rows are read from the layout
    // whatever their enabled state, so disabled fields are listed too.
    for (int row = 0; row < form->rowCount(); ++row)
        if (QLayoutItem *field = form->itemAt(row, QFormLayout::FieldRole))
            keys << field->widget()->objectName().mid(5);
    return keys;
}

// Must be called before the click that opens the save dialog, because that click blocks in the
// dialog's own event loop. The zero timer fires inside that loop, notes the title and proposed
// name, puts in the path and accepts. It answers one dialog, so each click needs a new call, and
// title and proposed must still exist when it runs.
void AnswerSaveDialog(const QString &path, QString *title = nullptr, QString *proposed = nullptr)
{
    QTimer::singleShot(0, [path, title, proposed]() {
        // If no file dialog is open the timer does nothing. It relies on Qt's own widget dialog,
        // since a native one has no fileNameEdit to find.
        auto *files = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!files)
            return;
        if (title)
            *title = files->windowTitle();
        if (proposed)
            *proposed = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
        files->setDirectory(QFileInfo(path).absolutePath());
        files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(QFileInfo(path).fileName());
        // accept is protected in QFileDialog but public in QDialog. The call through the base is
        // virtual, so QFileDialog's own version still runs.
        static_cast<QDialog *>(files)->accept();
    });
}

// Reads the document with python-docx, a reader independent of the code under test. The text holds
// the body paragraphs first and then those in table cells, so its order is not that of the page.
// ok becomes false if the program does not finish or exits with an error, for instance because the
// file cannot be opened.
QString DocxText(const QString &path, bool *ok)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys, docx\nd = docx.Document(sys.argv[1])\n"
                                 "t = [p.text for p in d.paragraphs]\n"
                                 "for table in d.tables:\n"
                                 "    for row in table.rows:\n"
                                 "        for cell in row.cells:\n"
                                 "            t += [p.text for p in cell.paragraphs]\n"
                                 "sys.stdout.write('\\n'.join(t))\n"),
                  path});
    *ok = WaitForOutsideProgram(python) && python.exitCode() == 0;
    return QString::fromUtf8(python.readAllStandardOutput());
}

}   // namespace

class BusinessContractDialogTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void EveryDocument_data();
    void EveryDocument();
    void FormRows_data();
    void FormRows();
    void LoanModeAndPartyOrder();
    void IdentityNumbers_data();
    void IdentityNumbers();
    void SalesSplit();
    void LeaseEnd();
    void Probation();
    void UpliftContractSavedAndRead();
    void PartiesRemembered();
    void ClientSwitchMarksTheOpener();
    void ValidityFailsGeneration();
    void TeardownCallsNoCheck();
    void Labels();

private:
    QTemporaryDir m_dir;
    QString m_library;
    ScopedEnvironment m_environment;
    // The caller owns the dialog and puts it in a unique_ptr. The opener is declared before it in
    // each test, so the dialog is destroyed first. The default check reports that the calculation
    // still holds.
    BusinessContractDialog *Make(const QString &id, QWidget *opener, const QVariantMap &values = {},
                                 std::function<bool()> check = [] { return true; });
    void FillParties(QWidget *dialog);
};

// The templates are copied so that a save aimed at the library folder is tried on the copy and not
// in the source tree.
void BusinessContractDialogTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_library = m_dir.filePath(QStringLiteral("library"));
    QVERIFY(QDir().mkpath(m_library + QStringLiteral("/templates")));
    for (const QString &name : QDir(kShipped + QStringLiteral("/templates")).entryList(QDir::Files))
        QVERIFY(QFile::copy(kShipped + QStringLiteral("/templates/") + name, m_library + QStringLiteral("/templates/") + name));
    // Has to come before the first QSettings, so that clear and the tests work in the temporary
    // directory and not on the user's own settings. The default constructor builds the file name
    // from the organization and application names set next.
    m_environment.Set("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("config")).toLocal8Bit());
    QCoreApplication::setOrganizationName(QStringLiteral("ContractTest"));
    QCoreApplication::setApplicationName(QStringLiteral("business-contract-dialog-test"));
}

void BusinessContractDialogTest::init()
{
    QSettings().clear();
}

BusinessContractDialog *BusinessContractDialogTest::Make(const QString &id, QWidget *opener, const QVariantMap &values,
                                                         std::function<bool()> check)
{
    return new BusinessContractDialog(id, m_library, values, opener, std::move(check));
}

// Fills in the client and the two party names that the tests need before collecting values. Party
// a is 甲方 and party b is 乙方.
void BusinessContractDialogTest::FillParties(QWidget *dialog)
{
    Child<QLineEdit>(dialog, QStringLiteral("contractClientName"))->setText(Text("测试客户"));
    Set(dialog, QStringLiteral("a_name"), Text("甲方公司"));
    Set(dialog, QStringLiteral("b_name"), Text("乙方公司"));
}

// The nine contract titles come from the catalog, so these rows check that the dialog shows what
// the definition says. The receipts have their title written out and a button text of their own.
void BusinessContractDialogTest::EveryDocument_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("generate");
    for (const char *id : {"ldht", "lwht", "jjht", "jkht-company", "jkht-person", "xsht", "kpjdht", "zcht", "zfht"})
        QTest::newRow(id) << QString::fromLatin1(id)
                          << BusinessContractDefinition(BusinessContractKind(QString::fromLatin1(id)))
                                 .value(QStringLiteral("title")).toString()
                          << Text("一键生成合同");
    QTest::newRow("house-receipt") << "house-receipt" << Text("房屋出租收据") << Text("一键生成收据");
    QTest::newRow("vehicle-receipt") << "vehicle-receipt" << Text("租车收据") << Text("一键生成收据");
}

void BusinessContractDialogTest::EveryDocument()
{
    QFETCH(QString, id);
    QFETCH(QString, title);
    QFETCH(QString, generate);
    QWidget opener;
    std::unique_ptr<BusinessContractDialog> dialog(Make(id, &opener));
    QCOMPARE(dialog->objectName(), QStringLiteral("businessContract_") + id);
    QCOMPARE(dialog->windowTitle(), title);
    auto *button = Child<QPushButton>(dialog.get(), QStringLiteral("businessContractGenerate"));
    QCOMPARE(button->text(), generate);
    QVERIFY(button->isEnabled());
    QVERIFY2(Child<QLabel>(dialog.get(), QStringLiteral("contractStatus"))->text().isEmpty(),
             qPrintable(Child<QLabel>(dialog.get(), QStringLiteral("contractStatus"))->text()));
    // isVisibleTo asks whether the button would show if the dialog did. The dialog itself is not
    // shown here, so isVisible would be false for every widget in it.
    QVERIFY(!Child<QPushButton>(dialog.get(), QStringLiteral("businessSaveBlankTemplate"))->isVisibleTo(dialog.get()));
    // The blank template builds for every document.
    QByteArray blank;
    QString message;
    QVERIFY2(dialog->BuildBlankDocument(&blank, &message), qPrintable(message));
    // A .docx file is a ZIP archive, and those start with PK.
    QVERIFY(blank.startsWith("PK"));
}

// Rows for both variants of a term are in the form at once: the labour contract lists fixedStart
// and openStart together, and choosing a variant enables or disables them without removing a row.
void BusinessContractDialogTest::FormRows_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("keys");
    QTest::newRow("ldht") << "ldht"
                          << "term fixedStart fixedEnd openStart task taskStart taskEnd trial trialStart job workplace "
                             "hours wage trialWage other today signed";
    QTest::newRow("lwht") << "lwht" << "start end job fee notice handover today signed";
    QTest::newRow("jjht") << "jjht" << "product start end fee days penalty today signed";
    QTest::newRow("jkht") << "jkht-person"
                          << "principal misuse start end rate cycle days lateRate lateDays lenderLate advance today signed";
    QTest::newRow("xsht") << "xsht"
                          << "product spec quantity price preEnabled preDays preRate acceptPayDays guaranteeEnabled "
                             "guaranteeRate guaranteeDays deliveryDays place freight inspectDays resolveDays warranty "
                             "responseHours solutionDays lateRate lateDays deliveryRate deliveryLate today signed";
    QTest::newRow("kpjdht") << "kpjdht" << "product invoice uplift gross days today signed";
    QTest::newRow("zcht") << "zcht"
                          << "model plate deliveryDays start leaseMonths rent cycle advance depositEnabled deposit today signed";
    QTest::newRow("zfht") << "zfht"
                          << "place area usable start rent propertyFee cycle advance landlordCosts tenantCosts breachRate "
                             "leaseMonths invoice depositEnabled deposit today signed";
    QTest::newRow("singlesj") << "house-receipt" << "rent rentMonth today signed";
}

void BusinessContractDialogTest::FormRows()
{
    QFETCH(QString, id);
    QFETCH(QString, keys);
    QWidget opener;
    std::unique_ptr<BusinessContractDialog> dialog(Make(id, &opener));
    QCOMPARE(FormKeys(dialog.get()).join(QLatin1Char(' ')), keys);
}

// The ending of the id chooses the first loan mode: index 0 for a person as lender, 1 for a
// company. Changing the mode by hand relabels party a at once, from identity card to company tax
// number.
void BusinessContractDialogTest::LoanModeAndPartyOrder()
{
    QWidget opener;
    std::unique_ptr<BusinessContractDialog> company(Make(QStringLiteral("jkht-company"), &opener));
    QCOMPARE(Child<QComboBox>(company.get(), QStringLiteral("contractLoanMode"))->currentIndex(), 1);
    QCOMPARE(Child<QLabel>(company.get(), QStringLiteral("a_label_name"))->text(), Text("单位名称"));
    std::unique_ptr<BusinessContractDialog> person(Make(QStringLiteral("jkht-person"), &opener));
    auto *mode = Child<QComboBox>(person.get(), QStringLiteral("contractLoanMode"));
    QCOMPARE(mode->currentIndex(), 0);
    QCOMPARE(Child<QLabel>(person.get(), QStringLiteral("a_label_id"))->text(), Text("身份证号"));
    mode->setCurrentIndex(1);
    QCOMPARE(Child<QLabel>(person.get(), QStringLiteral("a_label_id"))->text(), Text("单位税号"));
    // The labour contract shows the employee first.
    std::unique_ptr<BusinessContractDialog> labour(Make(QStringLiteral("ldht"), &opener));
    auto *employee = Child<QLineEdit>(labour.get(), QStringLiteral("b_name"))->parentWidget();
    auto *employer = Child<QLineEdit>(labour.get(), QStringLiteral("a_name"))->parentWidget();
    QVERIFY(employee->mapTo(labour.get(), QPoint()).x() <= employer->mapTo(labour.get(), QPoint()).x()
            || employee->mapTo(labour.get(), QPoint()).y() < employer->mapTo(labour.get(), QPoint()).y());
}

// In an 18-character personal number the characters 7 to 14 are the birth date, so
// 110105199002301234 holds 1990-02-30 and fails. The 15-digit form has a two-digit year, 900307,
// and is accepted. For the company number, 18 and 20 characters pass and 16 fail.
void BusinessContractDialogTest::IdentityNumbers_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("a");   // lender, a person for jkht-person
    QTest::addColumn<QString>("b");   // borrower, a company
    QTest::addColumn<bool>("passes");
    QTest::newRow("18 with x") << "jkht-person" << "11010519900307123x" << "91110105MA01ABCD2X" << true;
    QTest::newRow("30 February") << "jkht-person" << "110105199002301234" << "91110105MA01ABCD2X" << false;
    QTest::newRow("15 digits") << "jkht-person" << "110105900307123" << "91110105MA01ABCD2X" << true;
    QTest::newRow("company 16") << "jkht-person" << "11010519900307123x" << "91110105MA01ABCD" << false;
    QTest::newRow("company 20") << "jkht-person" << "11010519900307123x" << "91110105MA01ABCD2X99" << true;
}

void BusinessContractDialogTest::IdentityNumbers()
{
    QFETCH(QString, id);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, passes);
    QWidget opener;
    std::unique_ptr<BusinessContractDialog> dialog(Make(id, &opener));
    FillParties(dialog.get());
    Set(dialog.get(), QStringLiteral("a_id"), a);
    Set(dialog.get(), QStringLiteral("b_id"), b);
    QString message;
    // The return value is not needed; the message tells the outcome. A successful call empties it,
    // which the check after the second call relies on.
    dialog->CollectTokenValues(&message);
    QCOMPARE(message.isEmpty(), passes);
    if (!passes) {
        QVERIFY2(message.endsWith(Text("。若使用其他证件格式，请在号码下方勾选确认。")), qPrintable(message));
        // Confirming the other format lets it pass; editing hides it again.
        const QString role = message.contains(Text("出借方")) ? QStringLiteral("a") : QStringLiteral("b");
        auto *other = Child<QCheckBox>(dialog.get(), role + QStringLiteral("_otherId"));
        QVERIFY(other->isVisibleTo(dialog.get()));
        other->setChecked(true);
        dialog->CollectTokenValues(&message);
        QVERIFY2(message.isEmpty(), qPrintable(message));
        // A real key press is used because setText does not emit textEdited. The confirmation held
        // for the old number only, so one more character unticks and hides the box.
        QTest::keyClick(Child<QLineEdit>(dialog.get(), role + QStringLiteral("_id")), Qt::Key_1);
        QVERIFY(!other->isChecked());
        QVERIFY(!other->isVisibleTo(dialog.get()));
    }
}

// With quantity 3 and price 33.5 the total is 100.50. The guarantee takes 10 percent, 10.05, and
// the disabled prepayment nothing, although 80 is typed in; 90.00 percent or 90.45 remains.
void BusinessContractDialogTest::SalesSplit()
{
    QWidget opener;
    std::unique_ptr<BusinessContractDialog> dialog(Make(QStringLiteral("xsht"), &opener));
    FillParties(dialog.get());
    Set(dialog.get(), QStringLiteral("term_quantity"), QStringLiteral("3"));
    Set(dialog.get(), QStringLiteral("term_price"), QStringLiteral(" 33.5 "));
    Child<QCheckBox>(dialog.get(), QStringLiteral("term_guaranteeEnabled"))->setChecked(true);
    Set(dialog.get(), QStringLiteral("term_guaranteeRate"), QStringLiteral("10"));
    Set(dialog.get(), QStringLiteral("term_preRate"), QStringLiteral("80"));   // disabled: counts 0
    QVERIFY(!Child<QLineEdit>(dialog.get(), QStringLiteral("term_preRate"))->isEnabled());
    QString message;
    const QMap<QString, QString> placeholders = dialog->CollectTokenValues(&message);
    QVERIFY2(message.isEmpty(), qPrintable(message));
    QCOMPARE(placeholders.value(QStringLiteral("$VALUE13")), QStringLiteral("100.50"));
    QCOMPARE(placeholders.value(QStringLiteral("$VALUE15")), Text("壹佰圆伍角"));
    QCOMPARE(placeholders.value(QStringLiteral("$VALUE12")), QStringLiteral("33.5"));
    QCOMPARE(placeholders.value(QStringLiteral("$VALUE18")), QString());
    QCOMPARE(placeholders.value(QStringLiteral("$VALUE25")), QStringLiteral("10.05"));
    QCOMPARE(placeholders.value(QStringLiteral("$VALUE22")), QStringLiteral("90.45"));
    QCOMPARE(placeholders.value(QStringLiteral("$VALUE21")), QStringLiteral("90.00"));
    // value returns an empty string for a missing key too. The equal sizes show that a blank such
    // as $VALUE18 was entered in the map and not left out.
    QCOMPARE(placeholders.size(), dialog->Template().fields.size());
    Child<QCheckBox>(dialog.get(), QStringLiteral("term_preEnabled"))->setChecked(true);
    // 30 and 80 make 110 percent, which counts now that the prepayment is enabled. On refusal the
    // map is empty and the message gives the reason.
    Set(dialog.get(), QStringLiteral("term_preRate"), QStringLiteral("30"));
    Set(dialog.get(), QStringLiteral("term_guaranteeRate"), QStringLiteral("80"));
    QVERIFY(dialog->CollectTokenValues(&message).isEmpty());
    QCOMPARE(message, Text("预付款与质保金比例合计不能超过 100%。"));
    // Grouped digits are refused. The rates still add up to 110 percent here, so the number check
    // comes before the check on their sum.
    Set(dialog.get(), QStringLiteral("term_quantity"), QStringLiteral("1,000"));
    dialog->CollectTokenValues(&message);
    QVERIFY2(message.startsWith(Text("请核对“")) && message.endsWith(Text("”的数值。")), qPrintable(message));
    // A half cent: 3 × 0.335 goes to whole cents with the half away from zero.
    Set(dialog.get(), QStringLiteral("term_quantity"), QStringLiteral("3"));
    Set(dialog.get(), QStringLiteral("term_price"), QStringLiteral("0.335"));
    // 10 and the 30 set earlier stay under 100 percent, so the values are worked out. The total
    // 1.005 has no exact binary form and the nearest double lies just below it; rounding that
    // double would give 1.00 instead of 1.01.
    Set(dialog.get(), QStringLiteral("term_guaranteeRate"), QStringLiteral("10"));
    const QMap<QString, QString> halfCent = dialog->CollectTokenValues(&message);
    QVERIFY2(message.isEmpty(), qPrintable(message));
    QCOMPARE(halfCent.value(QStringLiteral("$VALUE13")), QStringLiteral("1.01"));
    QCOMPARE(halfCent.value(QStringLiteral("$VALUE15")), Text("壹圆零壹分"));
}

// Twelve months from 2026-02-01 lead to 2027-02-01, and the last day of the lease is the day
// before, 2027-01-31. The rent comes to 12 × 1000 = 12000.00.
void BusinessContractDialogTest::LeaseEnd()
{
    QWidget opener;
    std::unique_ptr<BusinessContractDialog> dialog(Make(QStringLiteral("zfht"), &opener));
    FillParties(dialog.get());
    Set(dialog.get(), QStringLiteral("a_name"), Text("张三"));
    Child<QDateEdit>(dialog.get(), QStringLiteral("term_start"))->setDate(QDate(2026, 2, 1));
    Set(dialog.get(), QStringLiteral("term_leaseMonths"), QStringLiteral("12"));
    Set(dialog.get(), QStringLiteral("term_rent"), QStringLiteral("1000"));
    QString message;
    QMap<QString, QString> placeholders = dialog->CollectTokenValues(&message);
    QVERIFY2(message.isEmpty(), qPrintable(message));
    QCOMPARE(placeholders.value(QStringLiteral("$VALUE15")), QStringLiteral("2027"));
    QCOMPARE(placeholders.value(QStringLiteral("$VALUE16")), QStringLiteral("1"));
    QCOMPARE(placeholders.value(QStringLiteral("$VALUE17")), QStringLiteral("31"));
    QCOMPARE(placeholders.value(QStringLiteral("$VALUE20")), QStringLiteral("12000.00"));
    QCOMPARE(placeholders.value(QStringLiteral("$VALUE21")), Text("壹万贰仟圆整"));
    for (const char *months : {"1.5", "0"}) {
        Set(dialog.get(), QStringLiteral("term_leaseMonths"), QLatin1String(months));
        dialog->CollectTokenValues(&message);
        QCOMPARE(message, Text("请填写整月租赁期限。"));
    }
    // The valid length is put back, or its message would hide the one about the deposit.
    Set(dialog.get(), QStringLiteral("term_leaseMonths"), QStringLiteral("12"));
    // A deposit ticked with no amount is refused; an amount gives the clause.
    Child<QCheckBox>(dialog.get(), QStringLiteral("term_depositEnabled"))->setChecked(true);
    Set(dialog.get(), QStringLiteral("term_deposit"), QStringLiteral("0"));
    QVERIFY(dialog->CollectTokenValues(&message).isEmpty());
    QCOMPARE(message, Text("已勾选收取押金，请填写具体押金金额。"));
    Set(dialog.get(), QStringLiteral("term_deposit"), QStringLiteral("16000"));
    placeholders = dialog->CollectTokenValues(&message);
    QVERIFY2(message.isEmpty(), qPrintable(message));
    QCOMPARE(placeholders.value(QStringLiteral("$VALUE45")), Text("另收取押金人民币 16000.00 元。"));
    Child<QCheckBox>(dialog.get(), QStringLiteral("term_depositEnabled"))->setChecked(false);
    // These object names are the side's key followed by the cost itself, without term_. No area
    // was entered, and a property fee borne by the tenant needs one above 0.
    Child<QCheckBox>(dialog.get(), QStringLiteral("tenantCosts物业费"))->setChecked(true);
    dialog->CollectTokenValues(&message);
    QCOMPARE(message, Text("已选承租方承担物业费，请填写大于 0 的建筑面积。"));
    // Each expense is borne by one side only.
    Child<QCheckBox>(dialog.get(), QStringLiteral("landlordCosts物业费"))->setChecked(true);
    QVERIFY(!Child<QCheckBox>(dialog.get(), QStringLiteral("tenantCosts物业费"))->isChecked());
}

// Three months from 2026-01-31 give 2026-04-30, since April has no 31st, and the last day is the
// one before: 2026-04-29. The birth month 1990年5月 comes from 19900507 in the identity number.
void BusinessContractDialogTest::Probation()
{
    QWidget opener;
    std::unique_ptr<BusinessContractDialog> dialog(Make(QStringLiteral("ldht"), &opener));
    FillParties(dialog.get());
    Set(dialog.get(), QStringLiteral("b_name"), Text("李四"));
    Child<QComboBox>(dialog.get(), QStringLiteral("term_term"))->setCurrentIndex(1);   // open-ended
    QVERIFY(!Child<QDateEdit>(dialog.get(), QStringLiteral("term_fixedStart"))->isEnabled());
    Child<QDateEdit>(dialog.get(), QStringLiteral("term_openStart"))->setDate(QDate(2026, 1, 31));
    Child<QDateEdit>(dialog.get(), QStringLiteral("term_trialStart"))->setDate(QDate(2026, 1, 31));
    Set(dialog.get(), QStringLiteral("term_trial"), QStringLiteral("3"));
    Set(dialog.get(), QStringLiteral("b_id"), QStringLiteral("110105199005071234"));
    QString message;
    QMap<QString, QString> placeholders = dialog->CollectTokenValues(&message);
    QVERIFY2(message.isEmpty(), qPrintable(message));
    QCOMPARE(placeholders.value(QStringLiteral("$VALUE35")), QStringLiteral("2026"));
    QCOMPARE(placeholders.value(QStringLiteral("$VALUE36")), QStringLiteral("4"));
    QCOMPARE(placeholders.value(QStringLiteral("$VALUE37")), QStringLiteral("29"));
    QCOMPARE(placeholders.value(QStringLiteral("$VALUE10")), Text("1990年5月"));
    QCOMPARE(placeholders.value(QStringLiteral("$VALUE15")), QString());   // disabled fixed term
    // Zero months mean no probation, so its dates are left blank instead of being worked out.
    Set(dialog.get(), QStringLiteral("term_trial"), QStringLiteral("0"));
    placeholders = dialog->CollectTokenValues(&message);
    QCOMPARE(placeholders.value(QStringLiteral("$VALUE32")), QString());
    QCOMPARE(placeholders.value(QStringLiteral("$VALUE37")), QString());
    // A fixed term ending before the probation.
    Child<QComboBox>(dialog.get(), QStringLiteral("term_term"))->setCurrentIndex(0);
    Child<QDateEdit>(dialog.get(), QStringLiteral("term_fixedStart"))->setDate(QDate(2026, 1, 31));
    Child<QDateEdit>(dialog.get(), QStringLiteral("term_fixedEnd"))->setDate(QDate(2026, 4, 28));
    // The probation needs its length back before it can be compared; its start is still
    // 2026-01-31, so it ends on 2026-04-29. A contract ending on the 28th is too short, and one
    // ending on that same day passes.
    Set(dialog.get(), QStringLiteral("term_trial"), QStringLiteral("3"));
    dialog->CollectTokenValues(&message);
    QCOMPARE(message, Text("试用期超出合同期限，请核对试用期月数和起始日期。"));
    Child<QDateEdit>(dialog.get(), QStringLiteral("term_fixedEnd"))->setDate(QDate(2026, 4, 29));
    dialog->CollectTokenValues(&message);
    QVERIFY2(message.isEmpty(), qPrintable(message));
}

// The gross amount is handed in by the caller and cannot be edited in the form. An uplift of 3
// percent makes 1000 × 1.03 = 1030.00, the figure looked for in the saved file.
void BusinessContractDialogTest::UpliftContractSavedAndRead()
{
    QWidget opener;
    const QVariantMap values {{QStringLiteral("gross"), 1000.0}, {QStringLiteral("uplift"), 3.0},
                              {QStringLiteral("invoice"), Text("增值税专用发票")}};
    std::unique_ptr<BusinessContractDialog> dialog(Make(QStringLiteral("kpjdht"), &opener, values));
    FillParties(dialog.get());
    QVERIFY(Child<QLineEdit>(dialog.get(), QStringLiteral("term_gross"))->isReadOnly());
    const QString out = m_dir.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out));
    // Inside the library is refused by the save.
    AnswerSaveDialog(m_library + QStringLiteral("/templates/x"));
    Child<QPushButton>(dialog.get(), QStringLiteral("businessContractGenerate"))->click();
    QCOMPARE(Child<QLabel>(dialog.get(), QStringLiteral("contractStatus"))->text(),
             Text("请另存到资料库以外的工作目录，不能覆盖原模板。"));
    QString title, proposed;
    // The answer has no extension, so the saved path shows that .docx is added.
    AnswerSaveDialog(out + QStringLiteral("/uplift"), &title, &proposed);
    Child<QPushButton>(dialog.get(), QStringLiteral("businessContractGenerate"))->click();
    QCOMPARE(title, Text("选择保存位置"));
    QCOMPARE(proposed, Text("开票加点销售合同.docx"));
    QCOMPARE(dialog->SavedDocumentPath(), out + QStringLiteral("/uplift.docx"));
    QVERIFY(Child<QPushButton>(dialog.get(), QStringLiteral("businessOpenDocument"))->isVisibleTo(dialog.get()));
    // Opened through the desktop; where nothing takes a Word file, the
    // status says where it was saved.
    DesktopOpener desktop;
    QVERIFY(desktop.Install(m_dir.filePath(QStringLiteral("desktop"))));
    Child<QPushButton>(dialog.get(), QStringLiteral("businessOpenDocument"))->click();
    QCOMPARE(desktop.OpenedFiles(), QStringList {out + QStringLiteral("/uplift.docx")});
    QCOMPARE(Child<QLabel>(dialog.get(), QStringLiteral("contractStatus"))->text(), QString());
    // From here opening fails. The document stays saved, so the status names its path on a second
    // line.
    desktop.Fail(true);
    Child<QPushButton>(dialog.get(), QStringLiteral("businessOpenDocument"))->click();
    QCOMPARE(Child<QLabel>(dialog.get(), QStringLiteral("contractStatus"))->text(),
             Text("未能打开已保存的文档，请到保存位置检查文件。\n") + out + QStringLiteral("/uplift.docx"));
    // Outside a known desktop with no application for Word files, xdg-open
    // would give the file to a web browser, which only downloads it and
    // covers the dialog: none is started, and the status says where it is.
    {
        GenericDesktop generic;
        QVERIFY(generic.Install(m_dir.filePath(QStringLiteral("generic"))));
        // The previous failure left the same text in the label; without clearing it the comparison
        // below would pass even if the click did nothing.
        Child<QLabel>(dialog.get(), QStringLiteral("contractStatus"))->clear();
        Child<QPushButton>(dialog.get(), QStringLiteral("businessOpenDocument"))->click();
        QCOMPARE(Child<QLabel>(dialog.get(), QStringLiteral("contractStatus"))->text(),
                 Text("未能打开已保存的文档，请到保存位置检查文件。\n") + out + QStringLiteral("/uplift.docx"));
        QCOMPARE(generic.BrowserGot(), QStringList());
    }
    bool ok = false;
    const QString text = DocxText(out + QStringLiteral("/uplift.docx"), &ok);
    QVERIFY2(ok, qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("1030.00")), qPrintable(text));
    QVERIFY(text.contains(Text("壹仟零叁拾圆整")));
    QVERIFY(text.contains(Text("甲方公司")));
    QVERIFY(!text.contains(QStringLiteral("$VALUE")));
}

// The first dialog is destroyed before the second is made, so the client and party that the second
// one shows have to come from the settings and from the property on the opener.
void BusinessContractDialogTest::PartiesRemembered()
{
    QWidget opener;
    {
        std::unique_ptr<BusinessContractDialog> dialog(Make(QStringLiteral("zcht"), &opener));
        FillParties(dialog.get());
        Set(dialog.get(), QStringLiteral("a_name"), Text("王五"));
        Set(dialog.get(), QStringLiteral("a_bank"), Text("测试银行"));
        Set(dialog.get(), QStringLiteral("a_account"), QStringLiteral("6222000011112222"));
        Child<QPushButton>(dialog.get(), QStringLiteral("businessSaveSubjects"))->click();
        QVERIFY2(Child<QLabel>(dialog.get(), QStringLiteral("contractStatus"))->text().isEmpty(),
                 qPrintable(Child<QLabel>(dialog.get(), QStringLiteral("contractStatus"))->text()));
        QCOMPARE(Child<QComboBox>(dialog.get(), QStringLiteral("contractClient"))->currentText(), Text("测试客户"));
    }
    const QString client = opener.property("contractClientId").toString();
    // A UUID without braces: 32 hex digits and 4 hyphens.
    QCOMPARE(client.size(), 36);
    QSettings settings;
    QCOMPARE(settings.value(QStringLiteral("businessContracts/clients/") + client + QStringLiteral("/name")).toString(),
             Text("测试客户"));
    // The next dialog preselects the client; the person lessor of a kind
    // with a person and a company party is preselected with its account.
    std::unique_ptr<BusinessContractDialog> again(Make(QStringLiteral("zcht"), &opener));
    QCOMPARE(again->CurrentClientId(), client);
    // Index 0 is the entry for a new party, so 1 is the first stored one.
    QCOMPARE(Child<QComboBox>(again.get(), QStringLiteral("subject_a"))->currentIndex(), 1);
    QCOMPARE(Child<QLineEdit>(again.get(), QStringLiteral("a_name"))->text(), Text("王五"));
    QCOMPARE(Child<QLineEdit>(again.get(), QStringLiteral("a_bank"))->text(), Text("测试银行"));
    // The holder was empty and not stored; the name stands in when filling.
    QCOMPARE(Child<QLineEdit>(again.get(), QStringLiteral("a_holder"))->text(), QString());
    Set(again.get(), QStringLiteral("term_leaseMonths"), QStringLiteral("1"));
    QString message;
    const QMap<QString, QString> placeholders = again->CollectTokenValues(&message);
    QVERIFY2(message.isEmpty(), qPrintable(message));
    QCOMPARE(placeholders.value(QStringLiteral("$VALUE33")), Text("王五"));
    // Choosing "新主体" clears the party.
    auto *subjects = Child<QComboBox>(again.get(), QStringLiteral("subject_a"));
    subjects->setCurrentIndex(0);
    // setCurrentIndex emits currentIndexChanged but not activated, which Qt sends for a choice by
    // the user. The test emits it by hand to imitate that choice.
    emit subjects->activated(0);
    QVERIFY(Child<QLineEdit>(again.get(), QStringLiteral("a_name"))->text().isEmpty());
    QVERIFY(Child<QLineEdit>(again.get(), QStringLiteral("a_bank"))->text().isEmpty());
}

// Two clients are written straight into the settings, and the opener's property picks the first.
// Switching stores the new id on the opener and marks the change there, so the opener can tell
// that figures worked out for the old client no longer hold.
void BusinessContractDialogTest::ClientSwitchMarksTheOpener()
{
    QSettings settings;
    settings.setValue(QStringLiteral("businessContracts/clients/c1/name"), Text("客户一"));
    settings.setValue(QStringLiteral("businessContracts/clients/c2/name"), Text("客户二"));
    settings.sync();
    QWidget opener;
    opener.setProperty("contractClientId", QStringLiteral("c1"));
    std::unique_ptr<BusinessContractDialog> dialog(
        Make(QStringLiteral("zfht"), &opener, {{QStringLiteral("rent"), 900.0}}));
    auto *client = Child<QComboBox>(dialog.get(), QStringLiteral("contractClient"));
    QCOMPARE(client->currentData().toString(), QStringLiteral("c1"));
    client->setCurrentIndex(client->findData(QStringLiteral("c2")));
    QCOMPARE(opener.property("contractClientId").toString(), QStringLiteral("c2"));
    QVERIFY(opener.property("contractClientChanged").toBool());
    QCOMPARE(Child<QLabel>(dialog.get(), QStringLiteral("contractStatus"))->text(), Text("客户已切换，请返回重新测算。"));
}

// The check is handed in as a function and captures valid by reference, so the test can turn it
// after the dialog is built. Generating by button, generating by direct call and saving the
// parties each refuse while it is false, with messages of their own.
void BusinessContractDialogTest::ValidityFailsGeneration()
{
    QWidget opener;
    bool valid = true;
    std::unique_ptr<BusinessContractDialog> dialog(
        Make(QStringLiteral("house-receipt"), &opener, {{QStringLiteral("rent"), 900.0}}, [&valid] { return valid; }));
    FillParties(dialog.get());
    valid = false;
    // No answer is prepared for a save dialog: the refusal has to come before one opens, or the
    // test would block in it.
    Child<QPushButton>(dialog.get(), QStringLiteral("businessContractGenerate"))->click();
    QCOMPARE(Child<QLabel>(dialog.get(), QStringLiteral("contractStatus"))->text(), Text("本次测算或权限已失效，请重新打开。"));
    QString message;
    QVERIFY(!dialog->GenerateDocument(m_dir.filePath(QStringLiteral("r.docx")), &message));
    QCOMPARE(message, Text("当前客户、权限或测算结果已变化，请重新测算后再生成。"));
    Child<QPushButton>(dialog.get(), QStringLiteral("businessSaveSubjects"))->click();
    QCOMPARE(Child<QLabel>(dialog.get(), QStringLiteral("contractStatus"))->text(),
             Text("当前客户、权限或测算结果已变化，请重新打开。"));
    valid = true;
    const QMap<QString, QString> placeholders = dialog->CollectTokenValues(&message);
    // The rent of 900 handed in at the start gives 玖佰圆整; a whole amount ends in 整.
    QCOMPARE(placeholders.value(QStringLiteral("$VALUE5")), Text("租房租金"));
    QCOMPARE(placeholders.value(QStringLiteral("$VALUE11")), Text("玖佰圆整"));
}

// The counter is declared outside the block because the check refers to it for as long as the
// dialog lives. Neither building nor destroying the dialog may call the check; during teardown it
// could reach objects of the caller that are already gone.
void BusinessContractDialogTest::TeardownCallsNoCheck()
{
    int calls = 0;
    {
        QWidget opener;
        std::unique_ptr<BusinessContractDialog> dialog(
            Make(QStringLiteral("kpjdht"), &opener, {}, [&calls] { ++calls; return true; }));
        QCOMPARE(calls, 0);
    }
    QCOMPARE(calls, 0);
}

// The flag of PartyFieldLabel chooses the wording for a person (true) or a company (false). An
// unknown key comes back unchanged, while ContractFieldLabel gives an empty text for a key it has
// no label for.
void BusinessContractDialogTest::Labels()
{
    QCOMPARE(PartyFieldLabel(QStringLiteral("name"), true), Text("姓名"));
    QCOMPARE(PartyFieldLabel(QStringLiteral("id"), false), Text("单位税号"));
    QCOMPARE(PartyFieldLabel(QStringLiteral("other"), false), QStringLiteral("other"));
    QCOMPARE(ContractFieldLabel(QStringLiteral("leaseMonths")), Text("租赁时长（月）"));
    QVERIFY(ContractFieldLabel(QStringLiteral("product")).isEmpty());
    const QString id = NewRecordId();
    // Lower-case and without braces, so 36 characters, the length PartiesRemembered expects of a
    // client id.
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$")).match(id).hasMatch());
}

QTEST_MAIN(BusinessContractDialogTest)
#include "business_contract_dialog_test.moc"
