#pragma once

#include <QList>
#include <QTemporaryDir>
#include <QUrl>

// An xdg-open first on PATH for the life of the object: it records every
// URL it is asked to open and, while Fail(true), answers as a desktop
// without a default application. PATH is put back afterwards.
class RecordingDesktopOpener
{
public:
    RecordingDesktopOpener();
    ~RecordingDesktopOpener();
    RecordingDesktopOpener(const RecordingDesktopOpener &) = delete;
    RecordingDesktopOpener &operator=(const RecordingDesktopOpener &) = delete;

    bool IsValid() const { return m_folder.isValid(); }
    void Fail(bool fail);
    void Clear();
    QList<QUrl> Opened() const;

private:
    QString Record() const;
    QTemporaryDir m_folder;
    QByteArray m_oldPath;
};
