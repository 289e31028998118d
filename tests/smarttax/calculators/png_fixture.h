#pragma once

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QString>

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

// Every picture the intermediary report names, each that small PNG, into the folder.
inline bool WriteIntermediaryPictures(const QString &folder)
{
    const QByteArray png = SmallPng();
    for (const char *name : {"gzss_step1", "gzss_step2", "nzjss", "nzj7jsl", "gz7jsl", "gshsqj_dnzj", "lwbc_3dsz", "lwbc_zzs",
                             "lwbc_fjs", "lwbc_gs", "gth3dsz", "xgm_zzsyh", "hdgth_gs", "czgth_gs_step1", "czgth_gs_step2",
                             "gth5jsl", "qyjs_step1", "qyjs_step2", "qyjs_step3"}) {
        QFile file(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
        if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size())
            return false;
    }
    return true;
}

} // namespace testing
} // namespace smarttax
