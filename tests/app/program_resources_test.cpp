// The resources of a program as it is built and linked. This test program is
// linked exactly as the program is (qrx_add_program_resource_tests in
// cmake/Qrx.cmake): the program's own objects, its main renamed, and its
// link libraries. A resource bundle is an object file inside a static
// library, which the linker drops unless code names its initialiser; its
// rcc initialiser registers it at start-up once it is linked. So whatever
// the program carries is registered here before the test runs, and nothing
// else is. The names come from the program's own code: every ":/…" string
// and style-sheet url(:/…) in the source files of its link closure.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

struct Use {
    QString name;    // ":/invoicebatch/", ":/styles/styles.qss"
    QString where;   // "invoices/batch/invoice_batch_tasks.cpp:123"
};

// Names the code builds further: the literal ends in "/" or holds an
// argument marker ("%1"), so the folder up to the last "/" before the
// marker must be in the program and hold something.
// Names that stand for a place rather than a file: the integrated report
// resolves the relative references of its chapters against the page
// ":/historical/report.html" (reportcenter/integrated/integrated_report_html.cpp),
// which only has to be a folder of the program.
const QStringList kBasePaths {QStringLiteral(":/historical/report.html")};

QString FolderPart(const QString &name)
{
    if (kBasePaths.contains(name))
        return name.left(name.lastIndexOf(QLatin1Char('/')));
    const int marker = name.indexOf(QLatin1Char('%'));
    const QString head = marker < 0 ? name : name.left(marker);
    if (marker < 0 && !head.endsWith(QLatin1Char('/')))
        return QString();
    return head.left(head.lastIndexOf(QLatin1Char('/')));
}

// ":/original-help/…" and the names handed to HelpAssetPath are logical
// names of files beside the program ("assets/…", widgets/original_help_catalog.h),
// not resources.
bool IsLogicalFileName(const QString &name, const QString &line)
{
    return name.startsWith(QLatin1String(":/original-help")) || line.contains(QLatin1String("HelpAssetPath("));
}

QList<Use> NamesInCode(const QString &listFile, int *filesRead)
{
    static const QRegularExpression literal(QStringLiteral("\"(:/[A-Za-z][^\"]*)\"|url\\((:/[^)]+)\\)"));
    QList<Use> uses;
    QFile list(listFile);
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return uses;
    const QString root = QDir(QStringLiteral(QRX_SOURCE_ROOT)).absolutePath() + QLatin1Char('/');
    for (const QString &path : QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        QFile source(path);
        if (!source.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        ++*filesRead;
        const QStringList lines = QString::fromUtf8(source.readAll()).split(QLatin1Char('\n'));
        QString shown = path;
        if (shown.startsWith(root))
            shown = shown.mid(root.size());
        for (int i = 0; i < lines.size(); ++i) {
            const QString line = lines.at(i).trimmed();
            if (line.startsWith(QLatin1String("//")) || line.startsWith(QLatin1Char('*'))
                || line.startsWith(QLatin1String("/*")))
                continue;
            for (auto match = literal.globalMatch(line); match.hasNext();) {
                const auto found = match.next();
                const QString name = found.captured(1).isEmpty() ? found.captured(2) : found.captured(1);
                if (!IsLogicalFileName(name, line))
                    uses.append({name, QStringLiteral("%1:%2").arg(shown).arg(i + 1)});
            }
        }
    }
    return uses;
}

// The url(:/…) names of a style sheet the program carries.
QStringList StyleSheetNames(const QString &sheet)
{
    static const QRegularExpression url(QStringLiteral("url\\((:/[^)]+)\\)"));
    QFile file(sheet);
    QStringList names;
    if (!file.open(QIODevice::ReadOnly))
        return names;
    const QString text = QString::fromUtf8(file.readAll());
    for (auto match = url.globalMatch(text); match.hasNext();)
        names << match.next().captured(1);
    return names;
}

bool InProgram(const QString &name)
{
    const QString folder = FolderPart(name);
    if (!folder.isEmpty() || name.endsWith(QLatin1Char('/')))
        return QDir(folder).exists() && !QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty();
    const QFileInfo info(name);
    return info.isFile() || (info.isDir() && !QDir(name).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

} // namespace

class ProgramResourcesTest : public QObject
{
    Q_OBJECT
private slots:
    void EveryNamedResourceIsLinked();
};

void ProgramResourcesTest::EveryNamedResourceIsLinked()
{
    int filesRead = 0;
    const QList<Use> uses = NamesInCode(QStringLiteral(QRX_PROGRAM_CODE), &filesRead);
    QVERIFY2(filesRead > 0, QRX_PROGRAM_CODE);
    QVERIFY2(!uses.isEmpty(), "the program's code names no resource: its test was registered for nothing");
    QStringList missing;
    QSet<QString> checked;
    for (const Use &use : uses) {
        QStringList names {use.name};
        if (use.name.endsWith(QLatin1String(".qss")) && QFileInfo(use.name).isFile()) {
            for (const QString &inner : StyleSheetNames(use.name))
                names << inner;
        }
        for (const QString &name : qAsConst(names)) {
            const QString key = name + QLatin1Char('|') + use.where;
            if (checked.contains(key))
                continue;
            checked.insert(key);
            if (!InProgram(name))
                missing << QStringLiteral("%1 (named in %2)").arg(name, use.where);
        }
    }
    qInfo().noquote() << QStringLiteral("%1: %2 uses of resource names checked, from %3 source files")
                             .arg(QStringLiteral(QRX_PROGRAM_NAME))
                             .arg(checked.size())
                             .arg(filesRead);
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 lacks:\n  %2")
                                               .arg(QStringLiteral(QRX_PROGRAM_NAME), missing.join(QStringLiteral("\n  ")))));
}

QTEST_GUILESS_MAIN(ProgramResourcesTest)
#include "program_resources_test.moc"
