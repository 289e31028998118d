// One month's payroll in many layouts, imported on the payslip page as its
// user imports it (the page runs the workbook script with the system's
// Python and this build's spreadsheet worker), then prepared into payslips
// by the same script with the page's own request. Every layout must give
// each employee's address and pay as the sheet shows them, under the columns
// the sheet shows, or be refused for its true reason.
#include "payslips/payslip_panel.h"
#include "tests/support/invoice_layouts.h"
#include "tests/support/outside_program.h"
#include "tests/support/test_part.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// The page puts these six columns ahead of the sheet's own, so sheet column n sits at logical
// index 6 + n and the loop over shown columns starts here.
constexpr int kFixedColumns = 6;   // 选择, 来源行, 姓名, 邮箱, 校验状态, 发送状态

// A missing or non-text entry turns into an empty string, so a malformed pair ends as a reported
// difference and does not stop the test.
QStringList Texts(const QJsonArray &pair)
{
    return {pair.at(0).toString(), pair.at(1).toString()};
}

}   // namespace

class PayslipLayoutsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void PayrollReadsTrue_data();
    void PayrollReadsTrue();

private:
    // The script's answer to the page's prepare request.
    QJsonObject Prepare(QJsonObject request);

    QTemporaryDir m_files;
    QTemporaryDir m_runtime;
    QJsonArray m_layouts;
};

void PayslipLayoutsTest::initTestCase()
{
    // The maker returns its error as text; an empty text means the workbooks and their manifest
    // were written.
    const QString made = MakePayrollLayouts(m_files.path());
    QVERIFY2(made.isEmpty(), qPrintable(made));
    QFile manifest(m_files.filePath(QStringLiteral("payroll_layouts.json")));
    QVERIFY(manifest.open(QIODevice::ReadOnly));
    m_layouts = QJsonDocument::fromJson(manifest.readAll()).object().value(QStringLiteral("files")).toArray();
    // Without layouts the data function would add no rows and nothing would be compared, so an
    // empty manifest fails right here.
    QVERIFY(!m_layouts.isEmpty());
    QVERIFY(QDir().mkpath(m_runtime.filePath("runtime/python")));
    QVERIFY(QFile::link(QStringLiteral("/usr/bin/python3"), m_runtime.filePath("runtime/python/python")));
    QVERIFY(QFile::link(QStringLiteral(QRX_BIN_DIR "/sheetlynx"), m_runtime.filePath("sheetlynx")));
    qputenv("QRX_PAYSLIP_RUNTIME", QFile::encodeName(m_runtime.path()));
    // Prepare runs this copy of the script straight from the runtime folder, beside the linked
    // interpreter, the spreadsheet worker and the label list copied next.
    QVERIFY(QFile::copy(QStringLiteral(":/payslip/payslip_worker.py"), m_runtime.filePath("payslip_worker.py")));
    QVERIFY(QFile::copy(QStringLiteral(QRX_SOURCE_ROOT "/common/total_row_labels.json"),
                        m_runtime.filePath("total_row_labels.json")));
}

// Runs the script once: the request goes in as one JSON document on standard input and the answer
// is parsed from standard output. A run that fails or prints no JSON object gives an empty object,
// which the caller sees as an answer without "ok".
QJsonObject PayslipLayoutsTest::Prepare(QJsonObject request)
{
    request.insert(QStringLiteral("runtime"), m_runtime.path());
    QProcess worker;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The Python settings of the calling shell are taken out, since they could make the
    // interpreter load other modules than its own.
    environment.remove(QStringLiteral("PYTHONPATH"));
    environment.remove(QStringLiteral("PYTHONHOME"));
    environment.insert(QStringLiteral("PYTHONDONTWRITEBYTECODE"), QStringLiteral("1"));
    worker.setProcessEnvironment(environment);
    worker.start(m_runtime.filePath("runtime/python/python"), {QStringLiteral("-B"), m_runtime.filePath("payslip_worker.py")});
    worker.write(QJsonDocument(request).toJson(QJsonDocument::Compact));
    // Closing the channel marks the end of the request; a script that reads its input to the end
    // would otherwise wait forever.
    worker.closeWriteChannel();
    if (!WaitForOutsideProgram(worker))
        return QJsonObject();
    return QJsonDocument::fromJson(worker.readAllStandardOutput()).object();
}

void PayslipLayoutsTest::PayrollReadsTrue_data()
{
    QTest::addColumn<int>("entry");
    // A data row carries just the index of its layout, which the test looks up in m_layouts again.
    // Indexes that InTestPart turns down get no row.
    for (int i = 0; i < m_layouts.size(); ++i) {
        const QJsonObject layout = m_layouts.at(i).toObject();
        if (InTestPart(i))
            QTest::newRow(qPrintable(layout.value(QStringLiteral("file")).toString() + QStringLiteral(": ")
                                     + layout.value(QStringLiteral("shows")).toString()))
                << i;
    }
}

// Differences are gathered in a list and judged at the end, so one run tells everything wrong with
// a layout. Only what makes further comparison pointless, such as an empty table, stops it
// earlier.
void PayslipLayoutsTest::PayrollReadsTrue()
{
    QFETCH(int, entry);
    const QJsonObject layout = m_layouts.at(entry).toObject();
    PayslipPanel panel;
    panel.resize(1000, 800);
    panel.show();
    // The page asks for the name and address columns only where it cannot
    // tell them: every layout here names them plainly.
    bool asked = false;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&asked] {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (widget->isVisible() && widget->objectName() == QLatin1String("payslipRecipientColumnsDialog")) {
                asked = true;
                // The reject is queued so that the timer's handler returns before the dialog
                // closes. Leaving the dialog open would keep the import waiting until the timeout.
                QMetaObject::invokeMethod(widget, "reject", Qt::QueuedConnection);
            }
    });
    watch.start(50);
    panel.Load(m_files.filePath(layout.value(QStringLiteral("file")).toString()));
    QTRY_VERIFY_WITH_TIMEOUT(!panel.WorkerRunning(), 60000);
    watch.stop();
    auto *table = panel.findChild<QTableWidget *>(QStringLiteral("payslipTable"));
    const QString status = panel.findChild<QLabel *>(QStringLiteral("payslipStatus"))->text();
    // A layout with refusal words must be refused: the table stays empty and the status holds each
    // of the words. A layout without them must be read.
    const QStringList refusal = [&] {
        QStringList words;
        for (const QJsonValue &word : layout.value(QStringLiteral("refusal")).toArray())
            words << word.toString();
        return words;
    }();
    if (!refusal.isEmpty()) {
        // The message boxes the refusal may have opened are closed first, so that none outlives
        // the page's checks.
        for (QMessageBox *box : panel.findChildren<QMessageBox *>())
            box->close();
        QCOMPARE(table->rowCount(), 0);
        for (const QString &word : refusal)
            QVERIFY2(status.contains(word), qPrintable(status));
        return;
    }
    QVERIFY2(table->rowCount() > 0, qPrintable(status));
    QStringList differences;
    if (asked)
        differences << QStringLiteral("asked for the name and address columns");

    // The columns shown, in their order, are the ones attached by default.
    QStringList expectedHeaders;
    for (const QJsonValue &header : layout.value(QStringLiteral("headers")).toArray())
        expectedHeaders << header.toString();
    QStringList shown;
    QMap<QString, int> columnOf;
    // Walks the positions as the user sees them and maps each back to its logical index, because
    // the header may show the columns in another order than the sheet has them. Hidden columns are
    // skipped.
    for (int visual = kFixedColumns; visual < table->columnCount(); ++visual) {
        const int logical = table->horizontalHeader()->logicalIndex(visual);
        if (table->isColumnHidden(logical))
            continue;
        shown << table->horizontalHeaderItem(logical)->text();
        // Keyed by title, so of two shown columns with one title the later one would be kept.
        columnOf.insert(shown.last(), logical);
    }
    if (shown != expectedHeaders)
        differences << QStringLiteral("shown columns %1").arg(shown.join(QStringLiteral("、")));
    const QJsonObject request = panel.BuildPrepareRequest(QStringLiteral("export"), false);
    QStringList attached;
    // The headers of the sheet the page reviews.
    const QJsonArray headers = panel.Book().value(QStringLiteral("sheets")).toArray()
                                   .at(request.value(QStringLiteral("sheet")).toInt()).toObject()
                                   .value(QStringLiteral("headers")).toArray();
    // The request names columns by their index in the headers of the sheet it reviews, so they are
    // turned back into titles before the comparison.
    for (const QJsonValue &column : request.value(QStringLiteral("columns")).toArray())
        attached << headers.at(column.toInt()).toString();
    if (attached != expectedHeaders)
        differences << QStringLiteral("attached columns %1").arg(attached.join(QStringLiteral("、")));

    // Each employee on the page: address, status and the sheet's texts.
    const QJsonArray people = layout.value(QStringLiteral("employees")).toArray();
    int listed = 0;
    // The comparison counts as 0 or 1, which makes the sum the number of ticked rows.
    for (int row = 0; row < table->rowCount(); ++row)
        listed += table->item(row, 0)->checkState() == Qt::Checked;
    if (listed != people.size())
        differences << QStringLiteral("%1 rows ticked (true %2 employees)").arg(listed).arg(people.size());
    QMap<QString, QJsonObject> byName;
    for (const QJsonValue &value : people) {
        const QJsonObject person = value.toObject();
        byName.insert(person.value(QStringLiteral("name")).toString(), person);
        int row = 0;
        // Ends at the first row with the name, or at rowCount when no row has it; the check below
        // must come before any item of that row is read.
        while (row < table->rowCount() && table->item(row, 2)->text() != person.value(QStringLiteral("name")).toString())
            ++row;
        if (row == table->rowCount()) {
            differences << QStringLiteral("no row of %1").arg(person.value(QStringLiteral("name")).toString());
            continue;
        }
        if (table->item(row, 3)->text() != person.value(QStringLiteral("email")).toString()
            || table->item(row, 4)->text() != QStringLiteral("可发送"))
            differences << QStringLiteral("%1: %2, %3").arg(table->item(row, 2)->text(), table->item(row, 3)->text(),
                                                           table->item(row, 4)->text());
        for (const QJsonValue &pair : person.value(QStringLiteral("values")).toArray()) {
            const QStringList field = Texts(pair.toArray());
            const auto column = columnOf.constFind(field.at(0));
            if (column == columnOf.cend())
                continue;   // told as a column difference above
            const QString text = table->item(row, column.value())->text();
            if (text != field.at(1))
                differences << QStringLiteral("%1 %2: %3 (true %4)").arg(person.value(QStringLiteral("name")).toString(),
                                                                         field.at(0), text, field.at(1));
        }
    }

    // The payslips the page's request makes: one an employee, its fields
    // the columns attached by default with the sheet's texts.
    const QJsonObject answer = Prepare(request);
    // An empty answer from Prepare lands here too, with no error text after the colon.
    if (!answer.value(QStringLiteral("ok")).toBool()) {
        differences << QStringLiteral("prepare refused: ") + answer.value(QStringLiteral("error")).toString();
    } else {
        const QJsonObject result = answer.value(QStringLiteral("result")).toObject();
        const QJsonArray messages = result.value(QStringLiteral("messages")).toArray();
        const QJsonArray previews = result.value(QStringLiteral("previews")).toArray();
        if (messages.size() != people.size())
            differences << QStringLiteral("%1 payslips (true %2)").arg(messages.size()).arg(people.size());
        // Stops at the shorter of the two lists, so a missing preview cannot be read past the end.
        // A wrong number of messages has been noted already.
        for (int i = 0; i < messages.size() && i < previews.size(); ++i) {
            const QJsonObject message = messages.at(i).toObject();
            // A name that is not among the employees gives an empty object, whose missing address
            // and values then differ from the payslip and are reported.
            const QJsonObject person = byName.value(message.value(QStringLiteral("name")).toString());
            QList<QStringList> fields;
            for (const QJsonValue &pair : previews.at(i).toObject().value(QStringLiteral("fields")).toArray())
                fields << Texts(pair.toArray());
            QList<QStringList> expected;
            for (const QJsonValue &pair : person.value(QStringLiteral("values")).toArray())
                expected << Texts(pair.toArray());
            // Lists of pairs compare in order, so a field with the right text in the wrong place
            // counts as a difference as well.
            if (fields != expected || message.value(QStringLiteral("recipient")) != person.value(QStringLiteral("email")))
                differences << QStringLiteral("payslip of %1 to %2: %3")
                                   .arg(message.value(QStringLiteral("name")).toString(),
                                        message.value(QStringLiteral("recipient")).toString(),
                                        QString::fromUtf8(QJsonDocument(previews.at(i).toObject()
                                                                            .value(QStringLiteral("fields")).toArray())
                                                              .toJson(QJsonDocument::Compact)));
        }
    }
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QStringLiteral("\n"))));
}

QTEST_MAIN(PayslipLayoutsTest)
#include "payslip_layouts_test.moc"
