#include "reports/pptx/stored_zip.h"

namespace {

void Put16(QByteArray &out, quint32 value)
{
    out.append(static_cast<char>(value & 0xff));
    out.append(static_cast<char>((value >> 8) & 0xff));
}

void Put32(QByteArray &out, quint32 value)
{
    Put16(out, value & 0xffff);
    Put16(out, value >> 16);
}

constexpr quint32 kFlagUtf8Name = 0x0800;
constexpr quint32 kDos1980January1 = 0x0021;

}   // namespace

quint32 ZipCrc32(const QByteArray &data)
{
    if (data.isEmpty())
        return 0;
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : data) {
        crc ^= static_cast<quint8>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1u) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return ~crc;
}

QByteArray BuildStoredZip(const PackageParts &parts)
{
    QByteArray out;
    QByteArray directory;
    for (auto it = parts.constBegin(); it != parts.constEnd(); ++it) {
        const QByteArray name = it.key().toUtf8();
        const QByteArray &data = it.value();
        const quint32 size = static_cast<quint32>(data.size());
        const quint32 crc = ZipCrc32(data);
        const quint32 offset = static_cast<quint32>(out.size());

        Put32(out, 0x04034b50);
        Put16(out, 20);
        Put16(out, kFlagUtf8Name);
        Put16(out, 0);
        Put16(out, 0);
        Put16(out, kDos1980January1);
        Put32(out, crc);
        Put32(out, size);
        Put32(out, size);
        Put16(out, static_cast<quint32>(name.size()));
        Put16(out, 0);
        out.append(name);
        out.append(data);

        Put32(directory, 0x02014b50);
        Put16(directory, 20);
        Put16(directory, 20);
        Put16(directory, kFlagUtf8Name);
        Put16(directory, 0);
        Put16(directory, 0);
        Put16(directory, kDos1980January1);
        Put32(directory, crc);
        Put32(directory, size);
        Put32(directory, size);
        Put16(directory, static_cast<quint32>(name.size()));
        Put16(directory, 0);
        Put16(directory, 0);
        Put16(directory, 0);
        Put16(directory, 0);
        Put32(directory, 0);
        Put32(directory, offset);
        directory.append(name);
    }
    const quint32 directoryOffset = static_cast<quint32>(out.size());
    const quint32 count = static_cast<quint32>(parts.size());
    out.append(directory);
    Put32(out, 0x06054b50);
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, count);
    Put16(out, count);
    Put32(out, static_cast<quint32>(directory.size()));
    Put32(out, directoryOffset);
    Put16(out, 0);
    return out;
}
