#pragma once

#include <QString>
#include <QTemporaryDir>

// A private temporary folder for one browser run, given to it as TMPDIR.
// The browser keeps a local socket there, and socket paths are short
// (108 bytes), so a deep job folder is no place for it: the folder lies in
// the worker's temporary folder when that is short enough, else in /tmp.
// Removed (links, not their targets) when the object ends, after the
// browser has gone. Its name carries the worker's process id, so the
// client can remove what a worker killed with its job left behind.
class BrowserTempFolder
{
public:
    BrowserTempFolder();
    bool IsValid() const { return m_folder.isValid(); }
    QString Path() const { return m_folder.path(); }

    // Removes the folders a worker with process id worker and the
    // temporary folder workerTemp made; only once its job has ended.
    static void RemoveLeftBy(qint64 worker, const QString &workerTemp);

private:
    QTemporaryDir m_folder;
};
