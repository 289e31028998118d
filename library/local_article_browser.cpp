#include "library/local_article_browser.h"

#include <QUrl>

QVariant LocalArticleBrowser::loadResource(int type, const QUrl &url)
{
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("data")) {
        // data:[<type>][;base64],<data>
        const QString text = url.toString(QUrl::FullyEncoded);
        const int comma = text.indexOf(QLatin1Char(','));
        if (comma < 0)
            return {};
        const QByteArray payload = text.mid(comma + 1).toLatin1();
        return text.left(comma).endsWith(QLatin1String(";base64")) ? QByteArray::fromBase64(payload)
                                                                   : QByteArray::fromPercentEncoding(payload);
    }
    if (scheme.isEmpty() || scheme == QLatin1String("file"))
        return QTextBrowser::loadResource(type, url);
    return {};
}
