/*
 * A single test takes one yearly item through its stages: refusal of the shipped rules, a public
 * refresh that must not deliver the new ones, and an account synchronisation that does. Each stage
 * replaces the process-wide installed content and the next one starts from it, so their order
 * matters. initTestCase() checks the clock and derives the year that everything else is built on.
 * SalaryPage and the dialog helpers then show that the widgets follow whatever rules are
 * installed.
 */
#include "library/content/published_content_store.h"
#include "library/sync/content_snapshot.h"
#include "library/sync/public_content_refresh.h"
#include "library/sync/sync_account_content.h"
#include "smarttax/calculators/scenario_table.h"
#include "smarttax/engine/deduction_rules.h"
#include "smarttax/payroll/deduction_items_dialog.h"
#include "smarttax/panels/salaries/widgets/salary_raise_panel.h"
#include "tests/platform/http/loopback_https_server.h"
#include "tests/support/published_content_fixture.h"
#include "update/account/account_client.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

// Yearly reference data through published content, the whole path once: the
// program runs under a clock moved to the first day after the shipped
// deduction rules' year (libfaketime, set by the test's environment). The
// shipped rules are then refused; a loopback publisher delivers the new
// year's "deduction-items" and, once it is installed, the deduction dialog
// and the salary page work with it.

using namespace smarttax;

namespace {

// The loader, the dialog and the salary page must all report this same text.
const QString kRefused = QStringLiteral("扣除项规则缺少版本或参数。");

// Names the file under which a stored item is expected in the content folder.
QString Sha(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// Returns an empty object if the file cannot be opened or parsed. Its year then reads as 0, which
// initTestCase() rejects.
QJsonObject ShippedRules()
{
    QFile file(qEnvironmentVariable("QRX_DEDUCTION_RULES_DATA"));
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

// Empty when the rules can be used, otherwise the reason why not.
QString DialogStatus(const DeductionItemsDialog &dialog)
{
    return dialog.findChild<QLabel *>(QStringLiteral("deductionStatus"))->text();
}

QString DialogTotal(const DeductionItemsDialog &dialog)
{
    return dialog.findChild<QLabel *>(QStringLiteral("deductionMonthlyTotal"))->text();
}

// The salary-raise page over a form of its scenario's fields.
struct SalaryPage {
    // Declared first and so destroyed last. The panel is both a child of this window and owned by
    // the unique_ptr; it is deleted first and leaves the window's child list, so it is not deleted
    // twice. The editors belong to the window alone.
    QWidget window;
    QMap<QString, QWidget *> editors;
    // The panel works on this object through a pointer, so a test can set a choice before a call
    // and read the outcome afterwards.
    SalaryRaiseChoices choices;
    QTextBrowser *result = nullptr;
    std::unique_ptr<SalaryRaisePanel> panel;

    SalaryPage()
    {
        auto column = new QVBoxLayout(&window);
        for (const SmartTaxScenario &scenario : BuildScenarioCatalogue()) {
            if (scenario.id != QLatin1String("salary-raise"))
                continue;
            for (const ScenarioField &field : scenario.fields) {
                // Two decimals, so a default of 5 appears as 5.00.
                auto edit = new QLineEdit(QString::number(field.defaultValue, 'f', 2), &window);
                edit->setObjectName(QStringLiteral("smartTaxInput_") + field.key);
                column->addWidget(edit);
                editors.insert(field.key, edit);
            }
        }
        auto actionBar = new QWidget(&window);
        new QHBoxLayout(actionBar);
        new QPushButton(QStringLiteral("计算"), actionBar);
        column->addWidget(actionBar);
        result = new QTextBrowser(&window);
        column->addWidget(result);
        panel.reset(new SalaryRaisePanel(editors, &choices, actionBar, result, [] {}, &window));
        panel->stillCurrent = [] { return true; };
        column->insertWidget(0, panel.get());
    }

    // The deduction dialog confirms the choice and the page takes it over.
    void Take(const DeductionChoice &choice)
    {
        // Replaces the step that would open the dialog. Returning true stands for the user's
        // confirmation, but EditDeductions() may still turn the choice down.
        panel->DeductionItemsEditor = [choice](DeductionChoice &taken) {
            taken = choice;
            return true;
        };
        panel->EditDeductions();
    }
    bool Validate(QString *message)
    {
        QString key;
        return panel->ValidateReferenceData(message, &key);
    }
};

}   // namespace

class YearlyContentTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void publishedRulesOfTheNewYear();

private:
    LoopbackHttpsServer m_server;
    // The year of the moved clock, one after that of the shipped rules.
    int m_year = 0;
};

void YearlyContentTest::initTestCase()
{
    const int shipped = ShippedRules().value(QStringLiteral("year")).toInt();
    QVERIFY(shipped > 2000);
    m_year = QDate::currentDate().year();
    // With shipped rules for 2025, for example, the clock must read 1 January 2026. On any other
    // day the test stops here, because the refusals it expects depend on the date.
    QVERIFY2(m_year == shipped + 1 && QDate::currentDate().dayOfYear() == 1,
             "the clock is not moved to the next 1 January: is libfaketime installed?");
    QString error;
    QVERIFY2(m_server.Start(&error), qPrintable(error));
    qputenv("SSL_CERT_FILE", QFile::encodeName(m_server.CaFile()));
}

void YearlyContentTest::publishedRulesOfTheNewYear()
{
    // The shipped rules were usable up to their last day, and are refused from
    // the next 1 January.
    PublishedContentRegistry lastDay;
    // The registry's own date is used for the check instead of the clock, so the old rules can
    // still be loaded and found usable.
    lastDay.asOf = QDate(m_year - 1, 12, 31);
    QVERIFY(LoadDeductionRules(lastDay).IsUsable(lastDay));
    InstallPublishedContent(PublishedContentRegistry());
    QString error;
    QVERIFY(!LoadDeductionRules(&error).IsUsable());
    QCOMPARE(error, kRefused);
    const DeductionRules lastYears = LoadDeductionRules(lastDay);
    {
        // The braces matter: with parentheses this line would declare a function instead of a
        // dialog.
        DeductionItemsDialog dialog {DeductionChoice()};
        QCOMPARE(DialogStatus(dialog), kRefused);
    }
    DeductionChoice stale;
    // Everything about this choice is in order except the year of its rules, so that alone can
    // cause the refusals below.
    stale.confirmed = true;
    stale.eligibilityReviewed = true;
    stale.rules = lastYears;
    stale.amounts = ComputeMonthlyDeduction(lastYears, DefaultDeductionState());
    QString message;
    {
        // A choice kept from last year, and one confirmed over last year's rules.
        SalaryPage page;
        // Put in place directly, as if kept from before, the choice is caught by the validation.
        // Taken over from the dialog further down, it is refused at once and the page shows the
        // reason.
        page.choices.deductions = stale;
        QVERIFY(!page.Validate(&message));
        QCOMPARE(message, kRefused);
        page.choices.deductions = DeductionChoice();
        page.Take(stale);
        QVERIFY(!page.choices.deductions.confirmed);
        QVERIFY2(page.result->toPlainText().contains(kRefused), qPrintable(page.result->toPlainText()));
    }

    // The public scope cannot carry yearly data: a public manifest naming it
    // is withdrawn.
    QJsonObject rules = ShippedRules();
    rules.insert(QStringLiteral("year"), m_year);
    rules.insert(QStringLiteral("version"), 2);
    // value() returns a copy, so the changed parameters have to be inserted into the rules again.
    QJsonObject parameters = rules.value(QStringLiteral("parameters")).toObject();
    parameters.insert(QStringLiteral("baby_monthly"), 2500);
    rules.insert(QStringLiteral("parameters"), parameters);
    // The entry is made from the same bytes that are served, so digest and size agree.
    const QByteArray item = QJsonDocument(rules).toJson();
    QJsonObject entry = ContentEntry(QStringLiteral("deduction-items"), item, 41);
    entry.insert(QStringLiteral("effectiveFrom"), QDate(m_year, 1, 1).toString(Qt::ISODate));
    entry.insert(QStringLiteral("effectiveTo"), QDate(m_year, 12, 31).toString(Qt::ISODate));
    entry.insert(QStringLiteral("title"), QStringLiteral("%1 年专项附加扣除参数").arg(m_year));
    const QByteArray manifest = ContentManifest({entry});
    m_server.AddFile(QStringLiteral("api/v2/content/versions/41"), item);
    // The same manifest is served for both scopes, so the different outcomes come from the scope
    // and not from the data.
    m_server.AddFile(QStringLiteral("api/v2/content/public"), manifest);
    m_server.AddFile(QStringLiteral("api/v2/content/manifest"), manifest);
    QTemporaryDir data;
    {
        PublicContentRefresh refresh(QUrl(m_server.BaseUrl()), data.filePath(QStringLiteral("public-content")),
                                     QString());
        refresh.start();
        // The refresh runs in the background; its snapshot is read only after it has ended.
        refresh.wait();
        QVERIFY(refresh.Snapshot().entries.isEmpty());
        InstallPublishedContent(refresh.Snapshot());
    }
    // The item was not even requested: the manifest was turned down first.
    QVERIFY(m_server.RequestsFor(QStringLiteral("/api/v2/content/versions/41")).isEmpty());
    QVERIFY(!LoadDeductionRules().IsUsable());

    // The account synchronisation brings it, verifies and installs it.
    AccountClient account(QUrl(m_server.BaseUrl()), "yearly-token",
                          QJsonObject {{QStringLiteral("account_id"), QStringLiteral("acct-9")}}, 3600 * 1000);
    QVERIFY2(SyncAccountContent(account, data.filePath(QStringLiteral("content")), &error, QString()),
             qPrintable(error));
    QCOMPARE(m_server.RequestsFor(QStringLiteral("/api/v2/content/versions/41")).size(), 1);
    const DeductionRules current = LoadDeductionRules(&error);
    QVERIFY2(current.IsUsable(), qPrintable(error));
    QCOMPARE(current.year, m_year);
    QCOMPARE(current.version, 2);
    // A stored item's file name is its digest, so this also proves that the rules come from the
    // published item and not from the shipped file.
    QCOMPARE(DeductionRulesPath(), data.filePath(QStringLiteral("content/")) + Sha(item));

    DeductionChoice confirmed;
    {
        DeductionItemsDialog dialog {DeductionChoice()};
        QVERIFY2(DialogStatus(dialog).isEmpty(), qPrintable(DialogStatus(dialog)));
        // The one baby of the default choice at the new year's 2500 a month.
        const DeductionAmounts amounts = ComputeMonthlyDeduction(current, dialog.State());
        QVERIFY(amounts.ok);
        QCOMPARE(amounts.itemAmounts.value(QStringLiteral("baby")).toDouble(), 2500.0);
        QVERIFY(!DialogTotal(dialog).isEmpty());
        bool shown = false;
        for (const QLabel *label : dialog.findChildren<QLabel *>())
            shown = shown || label->text().contains(QStringLiteral("2500"));
        QVERIFY(shown);
        // The dialog is never shown or accepted; the choice is put together from its state and the
        // amounts computed for it.
        confirmed.confirmed = true;
        confirmed.eligibilityReviewed = true;
        confirmed.rules = current;
        confirmed.state = dialog.State();
        confirmed.amounts = amounts;
    }
    SalaryPage page;
    // The same path that refused last year's choice accepts this one, since its rules are those
    // now installed.
    page.Take(confirmed);
    QVERIFY(page.choices.deductions.confirmed);
    QCOMPARE(page.choices.deductions.amounts.itemAmounts.value(QStringLiteral("baby")).toDouble(), 2500.0);
    QVERIFY2(page.Validate(&message), qPrintable(message));
    // Last year's confirmed choice no longer matches the rules in force.
    QVERIFY(!stale.MatchesCurrentRules(&message));
}

// Supplies the QApplication for the dialog and the salary page.
QTEST_MAIN(YearlyContentTest)
#include "yearly_content_test.moc"
