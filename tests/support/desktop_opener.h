#pragma once

#include <QList>
#include <QString>
#include <QUrl>

// An xdg-open first on PATH that records what it is asked to open and,
// while Fail(true), answers as a desktop without a default application.
class DesktopOpener
{
public:
    bool Install(const QString &folder);
    void Clear();
    void Fail(bool fail);
    QList<QUrl> Opened() const;
    // The local files asked for, in order.
    QStringList OpenedFiles() const;

private:
    QString Record() const;
    QString m_folder;
};
