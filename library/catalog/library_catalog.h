#pragma once

#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// One article or template of the document library.
struct LibraryEntry {
    QString id;
    QString title;
    QString collection;   // "articles" or "contracts"
    QString group;
    QString category;
    QString path;   // relative to the library root, "/" separated
    QString preview;
    QString format;
    QString status;   // "ready" when the file may be opened
    QString note;
    QStringList scenarios;
};

// The catalogue of the document library: the entries of <root>/index.json
// in file order, then the contract templates the server published. Made and
// read on the GUI thread.
class LibraryCatalog
{
public:
    // An empty root means DefaultLibraryRoot(); the path is made absolute.
    explicit LibraryCatalog(const QString &root = QString());

    // Replaces the whole catalogue; on failure it stays empty and the
    // message goes to error when given.
    bool Load(QString *error = nullptr);

    QString Root() const { return m_root; }
    const QList<LibraryEntry> &Entries() const { return m_entries; }
    const LibraryEntry *FindEntry(const QString &id) const;
    QStringList RelatedCategories(const QString &scenarioId) const;
    QList<LibraryEntry> EntriesForScenario(const QString &scenarioId) const;

    // The canonical path of the file an entry path names, or empty when it
    // cannot be opened safely: a path that leaves the root, also through a
    // symbolic link, resolves to nothing.
    static QString EntryFilePath(const QString &root, const QString &entryPath);
    static bool IsOpenableFile(const QString &root, const LibraryEntry &entry);
    static QSet<QString> OpenableEntryIds(const QString &root, const QList<LibraryEntry> &entries);

private:
    QString m_root;
    QList<LibraryEntry> m_entries;
    QJsonObject m_relatedCategories;
};

// QRX_LIBRARY_PATH when set and not empty, else the folder "library" beside
// the program; absolute.
QString DefaultLibraryRoot();

// Copies a library file to a place the user chose, in blocks, through a save
// file: an existing destination stays unchanged when the copy fails.
bool SaveLibraryCopy(const QString &sourcePath, const QString &destinationPath, QString *error = nullptr);
