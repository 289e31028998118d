#include "smarttax/panels/entities/widgets/business_entity_result_browser.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>

#include <cmath>
#include <functional>

namespace smarttax {
namespace {

void ForEachImage(QTextDocument *document, const std::function<void(const QTextFragment &)> &visit)
{
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid() && fragment.charFormat().isImageFormat())
                visit(fragment);
        }
    }
}

}   // namespace

void BusinessEntityResultBrowser::SetResultHtml(const QString &html)
{
    m_images.clear();
    setHtml(html);
    ForEachImage(document(), [this](const QTextFragment &fragment) {
        const QString name = fragment.charFormat().toImageFormat().name();
        const int comma = name.indexOf(QLatin1Char(','));
        if (comma < 0 || !name.startsWith(QLatin1String("data:image/png;base64,")))
            return;
        QImage image;
        if (image.loadFromData(QByteArray::fromBase64(name.mid(comma + 1).toLatin1())))
            m_images.insert(name, image);
    });
    FitImages();
}

void BusinessEntityResultBrowser::FitImages()
{
    if (m_fitting)
        return;
    m_fitting = true;
    const double ratio = qMax<qreal>(1.0, viewport()->devicePixelRatioF());
    const double available = qMax(1.0, viewport()->width() - 2 * document()->documentMargin() - 2);
    QList<QTextFragment> fragments;
    ForEachImage(document(), [&fragments](const QTextFragment &fragment) { fragments << fragment; });
    for (const QTextFragment &fragment : qAsConst(fragments)) {
        QTextImageFormat format = fragment.charFormat().toImageFormat();
        const auto found = m_images.constFind(format.name());
        if (found == m_images.constEnd())
            continue;
        const QImage &image = found.value();
        const double width = std::floor(qMin(image.width() / ratio, available));
        const double height = image.height() * width / image.width();
        if (std::fabs(format.width() - width) <= 0.01 && std::fabs(format.height() - height) <= 0.01)
            continue;
        QImage scaled = image.scaled(qMax(1, qRound(width * ratio)), qMax(1, qRound(height * ratio)),
                                     Qt::KeepAspectRatio, Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(ratio);
        document()->addResource(QTextDocument::ImageResource, QUrl(format.name()), scaled);
        format.setWidth(width);
        format.setHeight(height);
        QTextCursor cursor(document());
        cursor.setPosition(fragment.position());
        cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
        cursor.setCharFormat(format);
    }
    m_fitting = false;
}

void BusinessEntityResultBrowser::resizeEvent(QResizeEvent *event)
{
    QTextBrowser::resizeEvent(event);
    FitImages();
}

}   // namespace smarttax
