#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

// A one-bit PNG of the given size: small on disk whatever its pixel count.
inline QByteArray TestPng(int width, int height)
{
    QImage image(width, height, QImage::Format_Mono);
    image.fill(1);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
