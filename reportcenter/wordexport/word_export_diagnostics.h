#pragma once

#include <QtGlobal>

// The Word export log: one JSON line per finished stage or failure in a
// daily file under the local application data, with the stage, its time
// and an outcome code, never document content, paths or names. No export
// waits on it: a line that cannot be written is lost.
namespace WordExportDiagnostics {

enum Stage : int {
    Prepare = 1,
    Render = 2,
    Package = 3,
    Publish = 4,
    Open = 5,
};

// 1 to 11 are also the worker's codes on its error line and exit.
enum Error : int {
    Ok = 0,
    Input = 1,
    Storage = 2,
    Browser = 3,
    Conversion = 4,
    WorkerStart = 5,
    WorkerExit = 6,
    Timeout = 7,
    InvalidPackage = 8,
    Cancelled = 9,
    Memory = 10,
    OpenFailed = 11,
    Win32Sharing32 = 12,
    Win32Lock33 = 13,
};

// Appends one line; values out of range write nothing. Exceptions from
// inside (out of memory) propagate.
void LogStage(int stage, qint64 elapsedMs, int error);
// The same, with every exception dropped.
void LogStageNoThrow(int stage, qint64 elapsedMs, int error) noexcept;

// The line as written, LF included; empty for values out of range.
QByteArray LogLine(int stage, qint64 elapsedMs, int error);
// The folder the daily files go to; empty when there is no base folder.
QString LogFolder();

} // namespace WordExportDiagnostics
