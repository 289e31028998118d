#pragma once

#include <QBuffer>
#include <QColor>
#include <QImage>

namespace smarttax {
namespace testing {

// A small PNG written by Qt's own encoder, for the report pictures.
inline QByteArray SmallPng()
{
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(QColor(0x16, 0x3a, 0x5f));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace testing
} // namespace smarttax
