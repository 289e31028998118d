#include "workers/docweave/image_block_writer.h"

#include "workers/docweave/docx_write_context.h"
#include "workers/docweave/docx_xml.h"
#include "workers/docweave/docx_zip_writer.h"
#include "workers/docweave/png_check.h"
#include "workers/docweave/word_parts_file.h"

#include <QBuffer>

#include <cmath>

namespace {

constexpr int kImageLimit = 200;
constexpr int kBase64Limit = 25165824;

bool IsBase64Text(const QString &text)
{
    const int n = text.size();
    if (n < 1 || n > kBase64Limit || n % 4 != 0)
        return false;
    int end = n;
    if (text.endsWith(QLatin1String("==")))
        end -= 2;
    else if (text.endsWith(QLatin1Char('=')))
        end -= 1;
    for (int i = 0; i < end; ++i) {
        const ushort c = text.at(i).unicode();
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+'
            || c == '/';
        if (!ok)
            return false;
    }
    return true;
}

qint64 RoundHalfUp(double value)
{
    return static_cast<qint64>(std::floor(value + 0.5));
}

} // namespace

void PictureExtents(quint32 width, quint32 height, bool financialOrTax, qint64 *cx, qint64 *cy)
{
    const double dpi = financialOrTax ? 216.0 : 300.0;
    double w = width * 25.4 / dpi;
    double h;
    if (w > 170.0) {
        h = static_cast<double>(height) * 170.0 / width;
        w = 170.0;
    } else {
        h = height * w / width;
    }
    if (h > 215.0) {
        w = w * 215.0 / h;
        h = 215.0;
    }
    *cx = RoundHalfUp(w * 36000.0);
    *cy = RoundHalfUp(h * 36000.0);
}

bool WriteImageBlock(DocxWriteContext *context, const QJsonObject &block, bool nextIsClosing)
{
    if (++context->imageCounter > kImageLimit)
        return context->Fail(QStringLiteral("Word图形超过200幅，未生成不完整报告。"));
    ++context->sectionImageCounter;
    const int n = context->imageCounter;

    QByteArray png;
    if (context->imageParts == nullptr) {
        const QString text = block.value(QLatin1String("png")).toString();
        if (!IsBase64Text(text))
            return context->Fail(QStringLiteral("Word图形编码无效或超限。"));
        png = QByteArray::fromBase64(text.toLatin1());
    } else {
        const QJsonValue part = block.value(QLatin1String("pngPart"));
        if (block.contains(QLatin1String("png")) || !part.isDouble() || part.toDouble() != n - 1)
            return context->Fail(QStringLiteral("Word图形索引无效。"));
        png = context->imageParts->ImageBytes(n - 1);
    }
    quint32 width = 0;
    quint32 height = 0;
    if (!CheckPng(png, &width, &height))
        return context->Fail(QStringLiteral("Word图形损坏或像素超过上限。"));

    const QString media = QStringLiteral("media/image%1.png").arg(n);
    const QString id = QStringLiteral("rIdImage%1").arg(n);
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::ReadOnly) || !context->zip.AddFile(QLatin1String("word/") + media, &buffer))
        return context->Fail(QStringLiteral("Word图形写入失败或报告超限。"));
    png.clear();
    context->imageRelationships += QLatin1String("<Relationship Id=\"") + id
        + QLatin1String("\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/image\""
                        " Target=\"")
        + DocxXml::Escape(media) + QLatin1String("\"/>");

    qint64 cx = 0;
    qint64 cy = 0;
    PictureExtents(width, height, context->financialOrTax, &cx, &cy);

    const QString alt = block.value(QLatin1String("alt")).toString();
    if (!alt.isEmpty())
        context->Append(DocxXml::Paragraph(QStringLiteral("Caption"), QString(), DocxXml::Run(alt)));

    QString properties;
    if (nextIsClosing)
        properties += QLatin1String("<w:keepNext/>");
    if (context->financialOrTax)
        properties += QLatin1String("<w:spacing w:before=\"0\" w:after=\"100\" w:line=\"240\" w:lineRule=\"auto\"/>");
    properties += QLatin1String("<w:jc w:val=\"center\"/>");
    const QString extent = QStringLiteral("cx=\"%1\" cy=\"%2\"").arg(cx).arg(cy);
    const QString drawing = QLatin1String("<w:r><w:drawing><wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\">"
                                          "<wp:extent ")
        + extent + QLatin1String("/><wp:docPr id=\"") + QString::number(n) + QStringLiteral("\" name=\"图形")
        + QString::number(n) + QLatin1String("\" descr=\"") + DocxXml::Escape(alt)
        + QLatin1String("\"/><wp:cNvGraphicFramePr><a:graphicFrameLocks noChangeAspect=\"1\"/></wp:cNvGraphicFramePr>"
                        "<a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
                        "<pic:pic><pic:nvPicPr><pic:cNvPr id=\"0\" name=\"")
        + media
        + QLatin1String("\"/><pic:cNvPicPr/></pic:nvPicPr><pic:blipFill><a:blip r:embed=\"") + id
        + QLatin1String("\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill><pic:spPr><a:xfrm>"
                        "<a:off x=\"0\" y=\"0\"/><a:ext ")
        + extent
        + QLatin1String("/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic>"
                        "</a:graphicData></a:graphic></wp:inline></w:drawing></w:r>");
    context->Append(DocxXml::Paragraph(QStringLiteral("Normal"), properties, drawing));
    return true;
}
