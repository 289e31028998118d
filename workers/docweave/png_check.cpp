/*
 * Checks PNG bytes in one forward pass without inflating the pixels; zlib serves only for its CRC.
 * CheckPng stands on one chunk at a time and keeps flags about what came before, which decide
 * whether the next chunk may stand there. A chunk's length is compared with the bytes left before
 * the loop reads that chunk, so the reads inside the loop rely on that check.
 */
#include "workers/docweave/png_check.h"

#include <QtEndian>

#include <zlib.h>

namespace {

constexpr quint64 kPixelLimit = 24000000;

quint32 Be32(const char *p)
{
    return qFromBigEndian<quint32>(p);
}

bool DepthFits(int colourType, int depth)
{
    switch (colourType) {
    case 0:
        return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3:
        return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6:
        return depth == 8 || depth == 16;
    default:
        return false;
    }
}

} // namespace

bool CheckPng(const QByteArray &png, quint32 *width, quint32 *height)
{
    static const char kSignature[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    const qint64 size = png.size();
    const char *data = png.constData();
    // The signature takes 8 bytes and a chunk's length, type and CRC take 12, so a first chunk may
    // claim at most size - 20 body bytes.
    if (size < 20 || memcmp(data, kSignature, 8) != 0 || Be32(data + 8) > size - 20)
        return false;
    qint64 pos = 8;
    int colourType = -1;
    bool first = true;
    bool palette = false;
    bool idatSeen = false;       // some IDAT chunk, empty or not
    bool idatWithData = false;
    bool idatClosed = false;     // another chunk came after the IDAT run
    for (;;) {
        const quint32 length = Be32(data + pos);
        const QByteArray type(data + pos + 4, 4);
        const char *body = data + pos + 8;
        const quint32 storedCrc = Be32(body + length);
        // The CRC covers the type and the body but not the length field, hence 4 + length.
        uLong crc = crc32(0L, reinterpret_cast<const Bytef *>(data + pos + 4), 4 + length);
        if (static_cast<quint32>(crc) != storedCrc)
            return false;
        const bool isIdat = type == "IDAT";
        // A tEXt chunk between two IDATs closes the run, and the second IDAT is then refused.
        if (idatSeen && !isIdat)
            idatClosed = true;
        if (first) {
            if (type != "IHDR" || length != 13)
                return false;
            const quint32 w = Be32(body);
            const quint32 h = Be32(body + 4);
            const int depth = static_cast<unsigned char>(body[8]);
            colourType = static_cast<unsigned char>(body[9]);
            // The product is taken in 64 bits so that it cannot wrap: 6000 x 4000 just passes,
            // 6000 x 4001 does not.
            if (w == 0 || h == 0 || static_cast<quint64>(w) * h > kPixelLimit || !DepthFits(colourType, depth)
                || body[10] != 0 || body[11] != 0 || (body[12] != 0 && body[12] != 1))
                return false;
            *width = w;
            *height = h;
            first = false;
        } else if (type == "IHDR") {
            return false;
        } else if (type == "PLTE") {
            // A palette holds up to 256 entries of 3 bytes, hence 768; greyscale types (0 and 4)
            // may not have one.
            if (palette || idatWithData || colourType == 0 || colourType == 4 || length < 1 || length > 768
                || length % 3 != 0)
                return false;
            palette = true;
        } else if (isIdat) {
            if (idatClosed || (colourType == 3 && !palette))
                return false;
            idatSeen = true;
            if (length > 0)
                idatWithData = true;
        } else if (type == "IEND") {
            // Bytes after IEND make pos + 12 differ from size, so a file with a tail is refused.
            return length == 0 && idatWithData && pos + 12 == size;
        } else if ((static_cast<unsigned char>(type[0]) & 0x20) == 0) {
            return false;   // a critical chunk we do not know
        }
        pos += 12 + static_cast<qint64>(length);
        const qint64 left = size - pos;
        // Testing left < 12 first keeps left - 12 from going negative before the unsigned cast.
        if (left < 12 || Be32(data + pos) > static_cast<quint64>(left - 12))
            return false;
    }
}
