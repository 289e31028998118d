/*
 * Collects the marked result from output that arrives in arbitrary pieces, first searching for the
 * start marker and then copying until the end marker, with m_carry passing an undecided tail to
 * the next call.
 */
#include "workers/docweave/dump_dom_reader.h"

namespace {

constexpr qint64 kOutputLimit = 167772160;
constexpr int kContentLimit = 134217728;
const QByteArray kMarker("<pre id=\"report-word-result\">");
const QByteArray kEnd("</pre>");

} // namespace

bool DumpDomReader::Feed(const QByteArray &bytes)
{
    m_total += bytes.size();
    if (m_total > kOutputLimit)
        return false;
    if (m_done)
        return true;
    QByteArray buffer = m_carry + bytes;
    m_carry.clear();
    if (!m_started) {
        const int at = buffer.indexOf(kMarker);
        if (at < 0) {
            m_carry = buffer.right(kMarker.size() - 1);
            return true;
        }
        buffer.remove(0, at + kMarker.size());
        m_started = true;
    }
    const int end = buffer.indexOf(kEnd);
    if (end < 0) {
        // The end marker has six bytes, so up to five are held back: they may be its beginning and
        // must not enter the content yet.
        const int keep = qMin(buffer.size(), kEnd.size() - 1);
        m_content.append(buffer.constData(), buffer.size() - keep);
        m_carry = buffer.right(keep);
    } else {
        m_content.append(buffer.constData(), end);
        m_done = true;
    }
    return m_content.size() <= kContentLimit;
}
