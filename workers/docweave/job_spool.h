#pragma once

#include "platform/handles/directory_handle.h"
#include "platform/handles/entry_status.h"

#include <QByteArray>
#include <QString>

// The spool root of Word export jobs and the removal of abandoned ones. A
// job directory "zembrak-export-<32 hex>-<6>" carries the owner marker
// ".vlk-word-owner"; its registration "<name>.job" in ".vlk-word-finished-v1"
// stays locked while the owner lives. Removal never follows a link and
// checks identities (device and inode) before anything is deleted. All
// failures are a false or empty answer. One thread at a time per process.
namespace JobSpool {

bool IsOwnedJobName(const QString &name);

// ".vlk-word-finished-v1" in the root, made owner-only when asked; empty
// when it is a link, unreadable, not a directory of this user or open to
// others' writing.
QString FinishedArea(const QString &root, bool create);
// True for a link, or a path whose status cannot be read for a reason
// other than its absence.
bool IsLinkOrUnreadable(const QString &path);
bool OwnerMarkerMatches(const QString &markerPath, const QString &name);
bool IsOwnedJobDirectory(const QString &dir);
// ".word-publish-" + the 32 hexadecimal digits of the job name + "-".
QString PublishDirectoryPrefix(const QString &jobDir);

// "word-job-v1/<name>/<device>-<inode high>-<inode low>" in lower-case
// hexadecimal; empty unless the status is that of a real directory.
QByteArray JobToken(const platform::EntryStatus &directory, const QString &name);
// "device/inode high/inode low/birth high/birth low"; empty for a link, the
// other kind, a file with more than one link or no inode. unsupported is
// left as the caller set it (every Linux file system here has identities).
QString FileIdentityString(const platform::EntryStatus &status, bool wantDirectory, bool *unsupported = nullptr);

bool RestoreOwnerMarker(const QString &jobDir, const QString &name, const platform::EntryStatus &identity);
bool RemoveTreeNoFollow(const platform::DirectoryHandle &parent, const QString &name, int depth);
bool ResolvePublishRecovery(const QString &jobDir);
bool RemoveOwnedJob(const QString &root, const QString &name, const QByteArray &token);
// Removes up to eight abandoned owned jobs, oldest registration first.
void CleanFinishedJobs(const QString &root);

} // namespace JobSpool
