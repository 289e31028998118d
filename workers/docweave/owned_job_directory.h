#pragma once

#include "platform/handles/exclusive_file.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// One owned Word export job in a spool root: a fresh directory
// "zembrak-export-<32 hex>-XXXXXX" with its owner marker, registered by a
// "<name>.job" file that stays locked for this object's life, so no other
// process takes the job for abandoned while we live. Creating one also
// sweeps the root's abandoned jobs. Ending it removes the job (with
// retries); a failed creation leaves nothing behind. Not copyable; one
// thread.
class OwnedJobDirectory
{
public:
    explicit OwnedJobDirectory(const QString &spoolRoot);
    ~OwnedJobDirectory();
    OwnedJobDirectory(const OwnedJobDirectory &) = delete;
    OwnedJobDirectory &operator=(const OwnedJobDirectory &) = delete;

    bool IsOk() const { return m_ok; }
    QString Path() const { return m_directory.path(); }
    QString Name() const;
    const QByteArray &Token() const { return m_token; }

private:
    QString m_root;
    QTemporaryDir m_directory;
    bool m_ok = false;
    platform::ExclusiveFile m_registration;
    QByteArray m_token;
};
