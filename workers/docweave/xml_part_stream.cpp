/*
 * Collects XML fragments as UTF-8 and hands them to the device in blocks; the owner must call
 * Flush at the end.
 */
#include "workers/docweave/xml_part_stream.h"

namespace {

constexpr int kBufferReserve = 65537;
constexpr int kBufferFlush = 65535;

} // namespace

XmlPartStream::XmlPartStream(QIODevice *device) : m_device(device)
{
    m_buffer.reserve(kBufferReserve);
}

void XmlPartStream::Append(const QString &fragment)
{
    m_total += fragment.size();
    if (!m_ok || m_total > kLimit) {
        m_ok = false;
        return;
    }
    // A write happens once the buffer holds 65,536 bytes or more, so fragments are not split.
    m_buffer.append(fragment.toUtf8());
    if (m_buffer.size() > kBufferFlush)
        WriteBuffer();
}

void XmlPartStream::Flush()
{
    if (m_ok && !m_buffer.isEmpty())
        WriteBuffer();
}

void XmlPartStream::WriteBuffer()
{
    m_ok = m_device->write(m_buffer) == m_buffer.size();
    m_buffer.clear();
}
