#pragma once

#include <QByteArray>

// Reads the page result out of a --dump-dom output as it arrives: the text
// between the first "<pre id="report-word-result">" and the next "</pre>",
// keeping only a short carry for a marker split across reads. Refuses more
// than 160 MiB of output or 128 MiB of result.
class DumpDomReader
{
public:
    bool Feed(const QByteArray &bytes);
    bool Done() const { return m_done; }
    const QByteArray &Content() const { return m_content; }

private:
    qint64 m_total = 0;
    bool m_started = false;
    bool m_done = false;
    QByteArray m_carry;
    QByteArray m_content;
};
