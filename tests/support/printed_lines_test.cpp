// The generators' table of the statement forms (layouts/printed_lines.json)
// and the reader's (vavorari/statement/statement_forms.json) say the same of
// what each form prints: its lines in order, the other names companies print
// each under, its role and whether it is printed either way. The variants and
// their truth come from the generators' table alone, so a name the reader's
// table drops is a variant read wrong, never a variant no longer written;
// this test names the drift itself.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QtTest>

namespace {

QJsonArray Forms(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QJsonArray();
    return QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("forms")).toArray();
}

const QJsonArray &ReaderForms()
{
    static const QJsonArray forms = Forms(QStringLiteral(QRX_SOURCE_ROOT "/vavorari/statement/statement_forms.json"));
    return forms;
}

const QJsonArray &PrintedForms()
{
    static const QJsonArray forms = Forms(QStringLiteral(QRX_SOURCE_ROOT "/tests/support/layouts/printed_lines.json"));
    return forms;
}

QString FormKey(const QJsonObject &form)
{
    return form.value(QStringLiteral("name")).toString() + QLatin1Char(' ')
        + form.value(QStringLiteral("statement")).toString();
}

QJsonArray LinesOf(const QJsonArray &forms, const QString &key)
{
    for (const QJsonValue &form : forms)
        if (FormKey(form.toObject()) == key)
            return form.toObject().value(QStringLiteral("lines")).toArray();
    return QJsonArray();
}

QStringList Names(const QJsonObject &line)
{
    QStringList names;
    for (const QJsonValue &name : line.value(QStringLiteral("names")).toArray())
        names << name.toString();
    return names;
}

// What the two tables say differently of one line.
QStringList LineDrift(const QJsonObject &printed, const QJsonObject &read)
{
    QStringList out;
    const QString name = printed.value(QStringLiteral("name")).toString();
    if (read.value(QStringLiteral("name")).toString() != name) {
        out << QStringLiteral("%1 printed where the reader's table has %2")
                   .arg(name, read.value(QStringLiteral("name")).toString());
        return out;
    }
    const QStringList printedNames = Names(printed);
    const QStringList readNames = Names(read);
    for (const QString &other : printedNames)
        if (!readNames.contains(other))
            out << QStringLiteral("%1 printed as %2, a name the reader's table lacks").arg(name, other);
    for (const QString &other : readNames)
        if (!printedNames.contains(other))
            out << QStringLiteral("%1: the reader's table knows it as %2, which no variant prints").arg(name, other);
    for (const QString &key : {QStringLiteral("role"), QStringLiteral("either")}) {
        const QString want = printed.value(key).toString();
        const QString got = read.value(key).toString();
        if (want != got)
            out << QStringLiteral("%1: %2 \"%3\" printed, \"%4\" in the reader's table").arg(name, key, want, got);
    }
    return out;
}

} // namespace

class PrintedLinesTest : public QObject
{
    Q_OBJECT

private slots:
    void SameForms();
    void SameLines_data();
    void SameLines();
};

void PrintedLinesTest::SameForms()
{
    QStringList printed;
    QStringList read;
    for (const QJsonValue &form : PrintedForms())
        printed << FormKey(form.toObject());
    for (const QJsonValue &form : ReaderForms())
        read << FormKey(form.toObject());
    QVERIFY2(!read.isEmpty(), "the reader's table of the forms was not read");
    QCOMPARE(printed, read);
}

void PrintedLinesTest::SameLines_data()
{
    QTest::addColumn<QString>("form");
    for (const QJsonValue &form : PrintedForms()) {
        const QString key = FormKey(form.toObject());
        QTest::newRow(qPrintable(key)) << key;
    }
}

void PrintedLinesTest::SameLines()
{
    QFETCH(QString, form);
    const QJsonArray printed = LinesOf(PrintedForms(), form);
    const QJsonArray read = LinesOf(ReaderForms(), form);
    QStringList drift;
    for (int i = 0; i < std::max(printed.size(), read.size()); ++i) {
        if (i >= read.size())
            drift << QStringLiteral("%1 printed, a line the reader's table lacks")
                         .arg(printed.at(i).toObject().value(QStringLiteral("name")).toString());
        else if (i >= printed.size())
            drift << QStringLiteral("%1 in the reader's table, a line no variant prints")
                         .arg(read.at(i).toObject().value(QStringLiteral("name")).toString());
        else
            drift << LineDrift(printed.at(i).toObject(), read.at(i).toObject());
        if (!drift.isEmpty() && drift.last().contains(QStringLiteral(" where the reader's table has ")))
            break;   // the lines out of step: the rest says nothing more
    }
    QVERIFY2(drift.isEmpty(), qPrintable(drift.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(PrintedLinesTest)
#include "printed_lines_test.moc"
