#pragma once

#include <QImage>
#include <QMap>
#include <QTextBrowser>

namespace smarttax {

// The business entity result: HTML with inline base64 PNG pictures, each
// shown as wide as its natural size allows but never wider than the text,
// re-fitted on every resize from the decoded full-size copy.
class BusinessEntityResultBrowser : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

    void SetResultHtml(const QString &html);
    void FitImages();
    int DecodedImageCount() const { return m_images.size(); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QMap<QString, QImage> m_images;   // by the img element's whole source
    bool m_fitting = false;
};

}   // namespace smarttax
