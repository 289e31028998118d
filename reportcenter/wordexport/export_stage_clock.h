#pragma once

#include "reportcenter/wordexport/word_export_diagnostics.h"

#include <QElapsedTimer>

// The stage one export attempt is in and how long it has been there; each
// move and each failure writes its line to the Word export log.
class ExportStageClock
{
public:
    ExportStageClock() { m_timer.start(); }

    int Stage() const { return m_stage; }
    qint64 Elapsed() const { return m_timer.elapsed(); }

    // Logs the stage being left as ok with its duration and starts the next.
    void MoveTo(int next)
    {
        WordExportDiagnostics::LogStage(m_stage, m_timer.restart(), WordExportDiagnostics::Ok);
        m_stage = next;
    }
    // Logs the current stage as ok (the last one of a successful export).
    void Finish() { WordExportDiagnostics::LogStage(m_stage, m_timer.elapsed(), WordExportDiagnostics::Ok); }
    // Logs the failure in the current stage; always false, so a caller can
    // return it.
    bool Fail(int error)
    {
        WordExportDiagnostics::LogStage(m_stage, m_timer.elapsed(), error);
        return false;
    }

private:
    int m_stage = WordExportDiagnostics::Prepare;
    QElapsedTimer m_timer;
};
