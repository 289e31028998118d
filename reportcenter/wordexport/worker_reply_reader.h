#pragma once

#include "reportcenter/wordexport/export_stage_clock.h"

#include <QByteArray>
#include <QIODevice>

// Collects the Word export worker's reply from its standard output, at
// most 100 bytes, and moves the stage clock on its stage letters: "R" from
// prepare to render, "P" from prepare or render to package.
class WorkerReplyReader
{
public:
    WorkerReplyReader(QIODevice *output, ExportStageClock *clock) : m_output(output), m_clock(clock) {}

    // False once the worker sent more than 100 bytes.
    bool Poll();
    const QByteArray &Reply() const { return m_reply; }

private:
    QIODevice *const m_output;       // not owned
    ExportStageClock *const m_clock; // not owned
    QByteArray m_reply;
};
