#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

// Buffered writer of one XML part into a file. The size limit is counted
// in UTF-16 code units before encoding, so it bounds memory and file alike;
// once a fragment passes it, or a write falls short, the stream stays
// failed and writes nothing more.
class XmlPartStream
{
public:
    static constexpr qint64 kLimit = 67108864;

    explicit XmlPartStream(QIODevice *device);   // not owned

    void Append(const QString &fragment);
    // Writes what is left in the buffer (under the same rule).
    void Flush();
    bool IsOk() const { return m_ok; }

private:
    void WriteBuffer();

    QIODevice *const m_device;
    QByteArray m_buffer;
    qint64 m_total = 0;
    bool m_ok = true;
};
