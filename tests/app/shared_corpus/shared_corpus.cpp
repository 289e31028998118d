#include "tests/app/shared_corpus/shared_corpus.h"

#include "tests/support/fixture_script.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSet>
#include <QTextStream>

namespace SharedCorpus {

namespace {

struct Generator
{
    const char *folder;
    const char *script;
};

const Generator kGenerators[] = {
    {"statements", "statements/make_statements.py"},
    {"invoice_lists", "invoice_lists/make_lists.py"},
    {"invoice_pdfs", "invoice_pdfs/make_pdfs.py"},
    {"payroll", "payroll/make_payroll.py"},
    {"reportcenter", "reportcenter/make_folders.py"},
};

// The row now running, and whether a listed fault of it was met.
struct RowState
{
    QString row;
    bool knownMet = false;
};

RowState &CurrentRow()
{
    static RowState state;
    return state;
}

QString RowName()
{
    return QStringLiteral("%1\t%2::%3")
        .arg(QString::fromUtf8(QTest::currentDataTag()),
             QString::fromUtf8(QTest::testObject() ? QTest::testObject()->metaObject()->className() : "?"),
             QString::fromUtf8(QTest::currentTestFunction()));
}

const QSet<QString> &KnownRows()
{
    static const QSet<QString> rows = [] {
        QSet<QString> read;
        QFile file(QStringLiteral(QRX_SOURCE_ROOT "/tests/app/shared_corpus/corpus_known.txt"));
        if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            QTextStream in(&file);
            in.setCodec("UTF-8");
            while (!in.atEnd()) {
                const QString line = in.readLine();
                if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
                    read.insert(line);
            }
        }
        return read;
    }();
    return rows;
}

} // namespace

bool KnownFault(const QString &what)
{
    const QString row = RowName();
    const QString writeTo = qEnvironmentVariable("QRX_CORPUS_WRITE_KNOWN");
    if (!writeTo.isEmpty()) {
        QFile out(writeTo);
        if (out.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
            out.write((row + QLatin1Char('\n')).toUtf8());
    } else if (!KnownRows().contains(row)) {
        return false;
    }
    CurrentRow() = {row, true};
    qInfo("known fault of %s: %s", qPrintable(row), qPrintable(what.left(400)));
    return true;
}

void EndRow()
{
    const QString row = RowName();
    const bool met = CurrentRow().row == row && CurrentRow().knownMet;
    CurrentRow() = {};
    if (KnownRows().contains(row) && !met && !QTest::currentTestFailed())
        QFAIL(qPrintable(QStringLiteral("%1 is listed in tests/app/shared_corpus/corpus_known.txt but reads right now: "
                                        "take its line out")
                             .arg(row)));
}

QString SourceFolder()
{
    const QString chosen = qEnvironmentVariable("QRX_SHARED_CORPUS");
    return QDir::cleanPath(chosen.isEmpty() ? QStringLiteral(QRX_SOURCE_ROOT "/../shared/corpus") : chosen);
}

QString Missing()
{
    QStringList missing;
    for (const Generator &generator : kGenerators) {
        if (!QFileInfo(SourceFolder() + QLatin1Char('/') + QLatin1String(generator.script)).isFile())
            missing << QLatin1String(generator.script);
    }
    if (missing.isEmpty())
        return QString();
    return QStringLiteral("the shared corpus is not here: %1 lacks %2 (a clone of the project alone has no ../shared; "
                          "QRX_REQUIRE_SHARED_CORPUS=1 makes this a failure)")
        .arg(SourceFolder(), missing.join(QStringLiteral(", ")));
}

bool Required()
{
    return qEnvironmentVariable("QRX_REQUIRE_SHARED_CORPUS") == QLatin1String("1");
}

QString Make(const QString &folder, const QString &root)
{
    const QString target = root + QLatin1Char('/') + folder;
    if (QFileInfo::exists(target + QStringLiteral("/truth.json")))
        return QString();
    for (const Generator &generator : kGenerators) {
        if (folder != QLatin1String(generator.folder))
            continue;
        QStringList arguments;
        if (folder == QLatin1String("reportcenter")) {
            const QString statements = Make(QStringLiteral("statements"), root);
            if (!statements.isEmpty())
                return statements;
            arguments << root + QStringLiteral("/statements");
        }
        arguments << target;
        if (!QDir().mkpath(target))
            return QStringLiteral("cannot make ") + target;
        return RunFixtureScript(SourceFolder() + QLatin1Char('/') + QLatin1String(generator.script), arguments);
    }
    return QStringLiteral("the corpus has no folder ") + folder;
}

QJsonObject Truth(const QString &madeFolder, QString *error)
{
    QFile file(madeFolder + QStringLiteral("/truth.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("no truth.json in ") + madeFolder;
        return {};
    }
    QJsonParseError parsed;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parsed);
    if (parsed.error != QJsonParseError::NoError || !document.isObject()) {
        *error = QStringLiteral("truth.json is no object: ") + parsed.errorString();
        return {};
    }
    return document.object();
}

} // namespace SharedCorpus
