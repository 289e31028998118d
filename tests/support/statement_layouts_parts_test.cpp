// The statement layouts written a part at a time, as the tests run in parts
// write them: each part's manifest is the whole manifest's entries at the
// places InTestPart deals to it, unchanged and in order, and its folder
// holds the files of those entries and no other.
#include "tests/support/scoped_environment.h"
#include "tests/support/statement_layouts.h"
#include "tests/support/test_part.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A few layouts of quick writers, the LibreOffice conversion among them.
const char kLayouts[] = "annual.openpyxl annual.xlsxwriter annual.xls annual.reportlab annual.reportlab-cid "
                        "first-year.openpyxl amounts-元.openpyxl amounts-元.plain-xlsx";

QJsonArray Manifest(const QString &folder)
{
    QFile file(folder + QStringLiteral("/manifest.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).array();
}

QSet<QString> Files(const QJsonArray &manifest)
{
    QSet<QString> files;
    for (const QJsonValue &entry : manifest)
        for (const QJsonValue &file : entry.toObject().value(QStringLiteral("files")).toArray())
            files.insert(file.toString());
    return files;
}

QSet<QString> Written(const QString &folder)
{
    QSet<QString> files;
    for (const QString &name : QDir(folder).entryList(QDir::Files))
        if (name != QLatin1String("manifest.json"))
            files.insert(name);
    return files;
}

}   // namespace

class StatementLayoutsPartsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void EachPartWritesItsOwnPlaces_data();
    void EachPartWritesItsOwnPlaces();
    void WithoutAPartEveryLayout();

private:
    QTemporaryDir m_dir;
    QJsonArray m_whole;
};

void StatementLayoutsPartsTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    ScopedEnvironment environment;
    environment.Set("QRX_STATEMENT_LAYOUTS", kLayouts);
    const QString folder = m_dir.filePath(QStringLiteral("whole"));
    const QString made = MakeStatementLayouts(folder);
    QVERIFY2(made.isEmpty(), qPrintable(made));
    m_whole = Manifest(folder);
    QCOMPARE(m_whole.size(), 8);
    QCOMPARE(Written(folder), Files(m_whole));
}

void StatementLayoutsPartsTest::EachPartWritesItsOwnPlaces_data()
{
    QTest::addColumn<int>("parts");
    QTest::newRow("two parts") << 2;
    QTest::newRow("three parts") << 3;
}

void StatementLayoutsPartsTest::EachPartWritesItsOwnPlaces()
{
    QFETCH(int, parts);
    QVector<int> owners(m_whole.size(), 0);
    for (int which = 1; which <= parts; ++which) {
        ScopedEnvironment environment;
        environment.Set("QRX_STATEMENT_LAYOUTS", kLayouts);
        environment.Set("QRX_TEST_PART", QByteArray::number(which) + '/' + QByteArray::number(parts));
        const QString folder = m_dir.filePath(QStringLiteral("part-%1-of-%2").arg(which).arg(parts));
        const QString made = MakeStatementLayoutsOfTestPart(folder);
        QVERIFY2(made.isEmpty(), qPrintable(made));
        QJsonArray expected;
        for (int place = 0; place < m_whole.size(); ++place)
            if (InTestPart(place)) {
                expected.append(m_whole.at(place));
                ++owners[place];
            }
        const QJsonArray manifest = Manifest(folder);
        QVERIFY2(!manifest.isEmpty(), qPrintable(folder));
        QCOMPARE(manifest, expected);
        QCOMPARE(Written(folder), Files(expected));
    }
    QCOMPARE(owners, QVector<int>(m_whole.size(), 1));
}

// As when a test is started by hand: the whole manifest.
void StatementLayoutsPartsTest::WithoutAPartEveryLayout()
{
    ScopedEnvironment environment;
    environment.Set("QRX_STATEMENT_LAYOUTS", kLayouts);
    environment.Unset("QRX_TEST_PART");
    const QString folder = m_dir.filePath(QStringLiteral("by-hand"));
    const QString made = MakeStatementLayoutsOfTestPart(folder);
    QVERIFY2(made.isEmpty(), qPrintable(made));
    QCOMPARE(Manifest(folder), m_whole);
    QCOMPARE(Written(folder), Files(m_whole));
}

QTEST_GUILESS_MAIN(StatementLayoutsPartsTest)
#include "statement_layouts_parts_test.moc"
