// The corpus's payroll sheets through the payslip page as its user starts
// it: the page imports the sheet with the workbook script (the system's
// Python and this build's spreadsheet worker) and lists each employee; the
// script then prepares the payslips to send with the page's own request.
// Each employee's name, department, pay and tax must read as the truth
// has them, and each payslip go to the truth's address; an address the
// truth allows to be marked instead may be marked on its row, never sent
// elsewhere or dropped without a word.
#include "common/total_row_label.h"
#include "payslips/payroll_sheet.h"
#include "payslips/payslip_panel.h"
#include "tests/app/shared_corpus/shared_corpus.h"
#include "tests/support/outside_program.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QMap>
#include <QMessageBox>
#include <QProcess>
#include <QSet>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kFixedColumns = 6;  // 选择, 来源行, 姓名, 邮箱, 校验状态, 发送状态
constexpr int kNameColumn = 2;
constexpr int kAddressColumn = 3;
constexpr int kStatusColumn = 4;
// The leading space belongs to the suffix, so chopping it leaves no blank behind the address.
const char kMarkedToo[] = " or flagged";

// The truth's figures and the headings payroll sheets give them.
struct Figure
{
    // The person's field in the truth, also used to name the figure in the differences.
    const char *key;
    // Other headings for the same figure; the page's columns are searched for them in this order.
    QStringList headings;
};

const QList<Figure> &Figures()
{
    static const QList<Figure> figures = {
        {"gross", {QStringLiteral("应发工资"), QStringLiteral("应发合计")}},
        {"thisTax", {QStringLiteral("本期应预扣预缴税额"), QStringLiteral("个税"), QStringLiteral("代扣个税")}},
        {"net", {QStringLiteral("实发工资"), QStringLiteral("实发合计")}},
    };
    return figures;
}

// A figure as the sheet shows it ("11,146.75"); NaN where it is none.
double Amount(QString text)
{
    text.remove(QLatin1Char(',')).remove(QChar(0x00A5)).remove(QChar(0xFFE5));
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : std::nan("");
}

bool SameAmount(double read, double truth)
{
    // Half a cent of tolerance takes up floating-point error but not a wrong cent: 11146.75
    // against 11146.76 fails. A NaN compares false with everything, so an unreadable cell never
    // matches, not even a truth of 0.
    return std::fabs(read - truth) < 0.005;
}

// The address a payslip must go to; with marked set, a mark on the row
// instead is right too ("a@b.com (+ c@d.com) or flagged").
QString SendTo(const QJsonObject &person, bool *marked)
{
    QString sendTo = person.value(QStringLiteral("sendTo")).toString();
    *marked = sendTo.endsWith(QLatin1String(kMarkedToo));
    if (*marked)
        sendTo.chop(int(qstrlen(kMarkedToo)));
    return sendTo.section(QLatin1Char(' '), 0, 0);
}

} // namespace

// Qt Test runs initTestCase() first, so m_truth is filled by the time PayslipPage_data() makes a
// row of each of its keys. PayslipPage() then runs once a row with a panel of its own and calls
// Prepare() for the payslips.
class PayrollCorpus : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test calls this after each row, whether the row passed or failed.
    void cleanup() { SharedCorpus::EndRow(); }
    void PayslipPage_data();
    void PayslipPage();

private:
    // The script's answer to the page's prepare request.
    QJsonObject Prepare(QJsonObject request);

    // The made corpus lies in m_root and the worker's runtime in m_runtime; both directories are
    // removed with the test object.
    QTemporaryDir m_root;
    QTemporaryDir m_runtime;
    QString m_folder;
    // Keyed by sheet file name; each value is the truth of that sheet.
    QJsonObject m_truth;
};

void PayrollCorpus::initTestCase()
{
    QRX_CORPUS_HERE();
    QVERIFY(m_root.isValid());
    // An empty string means success; anything else is the reason, shown as the failure's message.
    const QString made = SharedCorpus::Make(QStringLiteral("payroll"), m_root.path());
    QVERIFY2(made.isEmpty(), qPrintable(made));
    m_folder = m_root.filePath(QStringLiteral("payroll"));
    QString error;
    m_truth = SharedCorpus::Truth(m_folder, &error);
    QVERIFY2(!m_truth.isEmpty(), qPrintable(error));
    // The directory must exist before the link is made, as QFile::link() creates no parent
    // directories. Prepare() starts the interpreter by this same path.
    QVERIFY(QDir().mkpath(m_runtime.filePath("runtime/python")));
    QVERIFY(QFile::link(QStringLiteral("/usr/bin/python3"), m_runtime.filePath("runtime/python/python")));
    QVERIFY(QFile::link(QStringLiteral(QRX_BIN_DIR "/sheetlynx"), m_runtime.filePath("sheetlynx")));
    // The script is copied out of the Qt resources because Python, a separate process, cannot open
    // a ":/" path.
    QVERIFY(QFile::copy(QStringLiteral(":/payslip/payslip_worker.py"), m_runtime.filePath("payslip_worker.py")));
    QVERIFY(QFile::copy(QStringLiteral(QRX_SOURCE_ROOT "/common/total_row_labels.json"),
                        m_runtime.filePath("total_row_labels.json")));
    // Set for the whole process before any row makes its panel; Prepare() gives the same directory
    // in its request.
    qputenv("QRX_PAYSLIP_RUNTIME", QFile::encodeName(m_runtime.path()));
}

QJsonObject PayrollCorpus::Prepare(QJsonObject request)
{
    // The request is a copy, so the caller's object keeps its own value; a "runtime" already in it
    // is replaced here.
    request.insert(QStringLiteral("runtime"), m_runtime.path());
    QProcess worker;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Either variable, inherited from the caller's shell, could make the interpreter load modules
    // from somewhere else and change the result.
    environment.remove(QStringLiteral("PYTHONPATH"));
    environment.remove(QStringLiteral("PYTHONHOME"));
    environment.insert(QStringLiteral("PYTHONDONTWRITEBYTECODE"), QStringLiteral("1"));
    worker.setProcessEnvironment(environment);
    worker.start(m_runtime.filePath("runtime/python/python"),
                 {QStringLiteral("-B"), m_runtime.filePath("payslip_worker.py")});
    worker.write(QJsonDocument(request).toJson(QJsonDocument::Compact));
    // Closing the channel gives the script the end of its input once the buffered request is
    // written; a script reading to the end would otherwise wait on.
    worker.closeWriteChannel();
    if (!WaitForOutsideProgram(worker))
        return QJsonObject();
    return QJsonDocument::fromJson(worker.readAllStandardOutput()).object();
}

void PayrollCorpus::PayslipPage_data()
{
    QTest::addColumn<QString>("file");
    for (auto it = m_truth.begin(); it != m_truth.end(); ++it)
        QTest::newRow(qPrintable(it.key())) << it.key();
}

void PayrollCorpus::PayslipPage()
{
    QFETCH(QString, file);
    const QJsonObject truth = m_truth.value(file).toObject();
    PayslipPanel panel;
    panel.resize(1000, 800);
    panel.show();
    // Every sheet here heads its name and address columns plainly: the page
    // need not ask for them.
    bool asked = false;
    // A modal dialog would hold the test in its own event loop; timers still fire there, so a look
    // every 50 ms finds it and the row can go on.
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&asked] {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (widget->isVisible() && widget->objectName() == QLatin1String("payslipRecipientColumnsDialog")) {
                asked = true;
                // Queued, so the dialog closes after the walk over the top-level widgets has
                // ended, not in the middle of it.
                QMetaObject::invokeMethod(widget, "reject", Qt::QueuedConnection);
            }
    });
    watch.start(50);
    panel.Load(QDir(m_folder).filePath(file));
    // The wait keeps the event loop running, which the worker's signals and the timer above need;
    // after 60 seconds the row fails.
    QTRY_VERIFY_WITH_TIMEOUT(!panel.WorkerRunning(), 60000);
    watch.stop();
    auto *table = panel.findChild<QTableWidget *>(QStringLiteral("payslipTable"));
    const QString status = panel.findChild<QLabel *>(QStringLiteral("payslipStatus"))->text();
    for (QMessageBox *box : panel.findChildren<QMessageBox *>())
        box->close();
    // A sheet the truth refuses must list nobody and name every refusal word in the status.
    // Nothing else applies to it, so the row ends here.
    if (truth.value(QStringLiteral("refuse")).toBool()) {
        QRX_CORPUS_COMPARE(table->rowCount(), 0);
        for (const QJsonValue &word : truth.value(QStringLiteral("refusalWords")).toArray())
            QRX_CORPUS_VERIFY2(status.contains(word.toString()), qPrintable(status));
        return;
    }
    QRX_CORPUS_VERIFY2(table->rowCount() > 0, qPrintable(status));
    // Mismatches are gathered and judged once at the end, so one run shows all of a sheet's
    // differences instead of the first.
    QStringList differences;
    if (asked)
        differences << QStringLiteral("asked for the name and address columns");

    // The sheet's columns on the page, by their headings.
    QMap<QString, int> columnOf;
    // The sheet's own columns follow the page's six. Blanks and line breaks around a heading are
    // dropped before it is used as the key; of two equal headings the later column stays.
    for (int column = kFixedColumns; column < table->columnCount(); ++column)
        columnOf.insert(table->horizontalHeaderItem(column)->text().simplified(), column);
    // The first heading in the caller's order wins: with both 个税 and 代扣个税 on the page, 个税 is read.
    // -1 means the page has none of them.
    const auto columnFor = [&columnOf](const QStringList &headings) {
        for (const QString &heading : headings)
            if (columnOf.contains(heading))
                return columnOf.value(heading);
        return -1;
    };
    // Without this column the checks below go on by name alone, so -1 must be tested before it is
    // used as an index.
    const int department = columnFor({QStringLiteral("部门")});
    if (department < 0)
        differences << QStringLiteral("no department column among %1").arg(columnOf.keys().join(QStringLiteral("、")));

    // Each employee's row: one, with the department, figures and address.
    QMap<QString, QJsonObject> byAddress;  // the payslips to send
    QSet<QString> markedRows;
    const QJsonArray people = truth.value(QStringLiteral("people")).toArray();
    for (const QJsonValue &value : people) {
        const QJsonObject person = value.toObject();
        const QString name = person.value(QStringLiteral("name")).toString();
        const QString dept = person.value(QStringLiteral("dept")).toString();
        // Name and department together tell namesakes apart. If the department column is missing,
        // two namesakes both match and are reported as "2 rows".
        QList<int> rows;
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->item(row, kNameColumn)->text().trimmed() == name
                && (department < 0 || table->item(row, department)->text().trimmed() == dept))
                rows << row;
        // With no row or several there is no single row to hold the figures against, so the
        // person's other checks are skipped.
        if (rows.size() != 1) {
            differences << QStringLiteral("%1 (%2): %3 rows").arg(name, dept).arg(rows.size());
            continue;
        }
        const int row = rows.first();
        for (const Figure &figure : Figures()) {
            const int column = columnFor(figure.headings);
            // A figure the truth leaves out reads as 0, so the cell must then show zero.
            const double expected = person.value(QLatin1String(figure.key)).toDouble();
            if (column < 0) {
                differences << QStringLiteral("no column of %1").arg(QLatin1String(figure.key));
                continue;
            }
            const QString text = table->item(row, column)->text();
            if (!SameAmount(Amount(text), expected))
                differences << QStringLiteral("%1 %2: %3 (true %4)")
                                   .arg(name, table->horizontalHeaderItem(column)->text(), text)
                                   .arg(expected, 0, 'f', 2);
        }
        bool markedToo = false;
        const QString sendTo = SendTo(person, &markedToo);
        const QString address = table->item(row, kAddressColumn)->text().trimmed();
        const bool ticked = table->item(row, 0)->checkState() == Qt::Checked;
        const QString rowStatus = table->item(row, kStatusColumn)->text();
        // Three ends: ticked with the right address, the payslip is expected below; unticked with
        // a status other than 可发送, it passes only where the truth allows a mark; all else is a
        // difference, such as the right address left unticked without that allowance.
        if (ticked && address.compare(sendTo, Qt::CaseInsensitive) == 0) {
            // Lower case, as the recipients are looked up in lower case too.
            byAddress.insert(sendTo.toLower(), person);
        } else if (markedToo && !ticked && rowStatus != QLatin1String("可发送")) {
            markedRows << name;
        } else {
            differences << QStringLiteral("%1: address %2, %3, %4 (true %5)")
                               .arg(name, address, ticked ? QStringLiteral("ticked") : QStringLiteral("not ticked"),
                                    rowStatus, person.value(QStringLiteral("sendTo")).toString());
        }
    }

    // No row is listed as a person the truth lacks (a subtotal's label, a row
    // of another table under the pay table): the page counts each as one.
    QSet<QString> persons;
    // The key is "name|department"; where the page has no department column, only the part before
    // the bar is compared.
    for (const QJsonValue &value : people)
        persons.insert(value.toObject().value(QStringLiteral("name")).toString() + QLatin1Char('|')
                       + value.toObject().value(QStringLiteral("dept")).toString());
    for (int row = 0; row < table->rowCount(); ++row) {
        // An empty result stands for a row without a person's name, which is reported separately
        // below.
        const QString name = payroll::PersonName(table->item(row, kNameColumn)->text());
        const QString dept = department < 0 ? QString() : table->item(row, department)->text().trimmed();
        const bool known = department < 0 ? std::any_of(persons.cbegin(), persons.cend(), [&name](const QString &p) {
            return p.section(QLatin1Char('|'), 0, 0) == name;
        }) : persons.contains(name + QLatin1Char('|') + dept);
        if (!name.isEmpty() && !known)
            differences << QStringLiteral("row %1 listed as the person %2 (%3), whom the truth lacks")
                               .arg(table->item(row, 1)->text(), name, dept);
        // A nameless row (a subtotal, a workshop's title, 制表人：…) is
        // listed as one more row the truth lacks.
        QStringList labels {table->item(row, kNameColumn)->text(), dept};
        // The first filled cell among the sheet's columns joins the labels, since a sum's label
        // may stand outside the name column. It decides only the wording, "a sum" or "nobody"; the
        // row is a difference either way.
        for (int column = 6; column < table->columnCount(); ++column)
            if (!table->item(row, column)->text().trimmed().isEmpty()) {
                labels << table->item(row, column)->text();
                break;
            }
        if (name.isEmpty())
            differences << QStringLiteral("row %1 listed, %2 (%3), whom the truth lacks")
                               .arg(table->item(row, 1)->text(),
                                    std::any_of(labels.cbegin(), labels.cend(), IsSumLabel) ? QStringLiteral("a sum")
                                                                                            : QStringLiteral("nobody"),
                                    labels.join(QLatin1Char('|')));
    }
    // This also catches what the lookups by person cannot, such as a known person's row listed
    // twice under one key.
    if (table->rowCount() != people.size())
        differences << QStringLiteral("%1 rows for %2 people").arg(table->rowCount()).arg(people.size());

    // The payslips the page's send request makes: one a ticked employee, to
    // the truth's address, with the sheet's figures.
    const QJsonObject answer = Prepare(panel.BuildPrepareRequest(QStringLiteral("send"), false));
    for (QMessageBox *box : panel.findChildren<QMessageBox *>())
        box->close();
    if (!answer.value(QStringLiteral("ok")).toBool()) {
        differences << QStringLiteral("prepare refused: ") + answer.value(QStringLiteral("error")).toString();
    } else {
        const QJsonObject result = answer.value(QStringLiteral("result")).toObject();
        const QJsonArray messages = result.value(QStringLiteral("messages")).toArray();
        const QJsonArray previews = result.value(QStringLiteral("previews")).toArray();
        // The loop below looks only at payslips that were made, so a missing one shows up in this
        // count alone.
        if (messages.size() != byAddress.size())
            differences << QStringLiteral("%1 payslips (true %2, %3 marked)")
                               .arg(messages.size())
                               .arg(byAddress.size())
                               .arg(markedRows.size());
        // Message and preview are paired by their index; the shorter list sets the end.
        for (int i = 0; i < messages.size() && i < previews.size(); ++i) {
            const QJsonObject message = messages.at(i).toObject();
            const QString recipient = message.value(QStringLiteral("recipient")).toString();
            // This also catches a payslip to a row that was accepted as marked, as such a person
            // was never put in byAddress.
            if (!byAddress.contains(recipient.toLower())) {
                differences << QStringLiteral("a payslip of %1 to %2")
                                   .arg(message.value(QStringLiteral("name")).toString(), recipient);
                continue;
            }
            const QJsonObject person = byAddress.value(recipient.toLower());
            QMap<QString, QString> fields;
            // Each field is a pair of heading and value; headings are simplified as the page's
            // were, so the same names find them.
            for (const QJsonValue &pair : previews.at(i).toObject().value(QStringLiteral("fields")).toArray())
                fields.insert(pair.toArray().at(0).toString().simplified(), pair.toArray().at(1).toString());
            if (message.value(QStringLiteral("name")).toString() != person.value(QStringLiteral("name")).toString()
                || fields.value(QStringLiteral("部门")) != person.value(QStringLiteral("dept")).toString())
                differences << QStringLiteral("payslip to %1 names %2 of %3")
                                   .arg(recipient, message.value(QStringLiteral("name")).toString(),
                                        fields.value(QStringLiteral("部门")));
            for (const Figure &figure : Figures()) {
                // Left empty if the payslip has none of the headings; Amount() then gives NaN and
                // the figure is reported as a difference.
                QString text;
                for (const QString &heading : figure.headings)
                    if (fields.contains(heading))
                        text = fields.value(heading);
                const double expected = person.value(QLatin1String(figure.key)).toDouble();
                if (!SameAmount(Amount(text), expected))
                    differences << QStringLiteral("payslip to %1: %2 %3 (true %4)")
                                       .arg(recipient, QLatin1String(figure.key), text)
                                       .arg(expected, 0, 'f', 2);
            }
        }
    }
    // The only verdict on the gathered differences, one to a line.
    QRX_CORPUS_VERIFY2(differences.isEmpty(), qPrintable(differences.join(QStringLiteral("\n"))));
}

QRX_CORPUS_TEST(PayrollCorpus, 4)
#include "payroll_corpus.moc"
