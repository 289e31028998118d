#pragma once

#include <QTextBrowser>

// The reader of HTML articles: it loads what lies beside the article (and
// data URLs), never anything from the web.
class LocalArticleBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl &url) override;
};
