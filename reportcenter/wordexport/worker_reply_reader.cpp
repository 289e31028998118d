#include "reportcenter/wordexport/worker_reply_reader.h"

namespace {

constexpr int kReplyLimit = 100;

} // namespace

bool WorkerReplyReader::Poll()
{
    if (m_output->bytesAvailable() > kReplyLimit - m_reply.size())
        return false;
    const QByteArray bytes = m_output->read(kReplyLimit + 1 - m_reply.size());
    m_reply += bytes;
    if (m_reply.size() > kReplyLimit)
        return false;
    for (const char byte : bytes) {
        const int stage = m_clock->Stage();
        if (byte == 'R' && stage == WordExportDiagnostics::Prepare)
            m_clock->MoveTo(WordExportDiagnostics::Render);
        else if (byte == 'P' && (stage == WordExportDiagnostics::Prepare || stage == WordExportDiagnostics::Render))
            m_clock->MoveTo(WordExportDiagnostics::Package);
    }
    return true;
}
