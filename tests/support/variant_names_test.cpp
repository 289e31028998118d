// The names variants print a line under (layouts/variant_names.py): a name
// the generators' table gives the line only in another form than the one
// the statement's names fit is one the reader says is not of its form, so
// the variant's truth lets its notes tell it; a form's own name, and a
// company's name of a total that no form prints, are not.
#include <QProcess>
#include <QtTest>

namespace {

// of_another_form over one statement printed with the names of a form:
// "yes" or "no", else what the generator said.
QString OfAnotherForm(const QString &form, const QString &kind, const QString &name, const QString &other)
{
    const QString program = QStringLiteral(
        "import sys\n"
        "sys.path.insert(0, sys.argv[1])\n"
        "import form_table, variant_names\n"
        "from variant_sheets import bare\n"
        "printed = {kind: [bare(line['name']) for line in form_table.table_form(sys.argv[2], kind)['lines']]\n"
        "           for kind in ('balance', 'income')}\n"
        "print('yes' if variant_names.of_another_form([printed], sys.argv[3], sys.argv[4], sys.argv[5]) else 'no')\n");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), program, QStringLiteral(QRX_SOURCE_ROOT "/tests/support/layouts"), form, kind,
                  name, other});
    if (!python.waitForFinished(120000))
        return QStringLiteral("(did not finish)");
    const QString out = QString::fromUtf8(python.readAllStandardOutput()).trimmed();
    return python.exitCode() == 0 ? out : QString::fromUtf8(python.readAllStandardError());
}

} // namespace

class VariantNamesTest : public QObject
{
    Q_OBJECT

private slots:
    void OfAnotherForm_data();
    void OfAnotherForm();
};

void VariantNamesTest::OfAnotherForm_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("expected");
    QTest::newRow("营业费用 in a company's form") << "2018" << "income" << "销售费用" << "营业费用" << "no";
    QTest::newRow("营业费用 in a group's form") << "group-2018" << "income" << "销售费用" << "营业费用" << "yes";
    QTest::newRow("the new standards' word before them")
        << "2019-old" << "income" << "现金流量套期损益的有效部分" << "现金流量套期储备" << "yes";
    QTest::newRow("the new standards' word under them")
        << "2019" << "income" << "现金流量套期储备" << "现金流量套期损益的有效部分" << "no";
    QTest::newRow("the form's other name of a total") << "2019" << "balance" << "负债合计" << "负债总额" << "no";
    QTest::newRow("a company's name of a total no form prints")
        << "2019" << "balance" << "所有者权益(或股东权益)合计" << "股东权益合计" << "no";
    // A group's statements with a company's line under 营业费用: the fit by
    // the names printed, then by the lines left out, is the group's form.
    QTest::newRow("营业费用 in a group's form, by the group's own lines")
        << "group-2019" << "income" << "销售费用" << "营业费用" << "yes";
}

void VariantNamesTest::OfAnotherForm()
{
    QFETCH(QString, form);
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(QString, other);
    QFETCH(QString, expected);
    QCOMPARE(::OfAnotherForm(form, kind, name, other), expected);
}

QTEST_GUILESS_MAIN(VariantNamesTest)
#include "variant_names_test.moc"
