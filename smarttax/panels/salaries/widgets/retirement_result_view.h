#pragma once

#include <QTextBrowser>

namespace RetirementUi {

// The retirement result: calculator HTML restyled for the light page and
// shown at the largest of 16, 15 or 14 px that fits without scrolling.
class ResultView : public QTextBrowser
{
public:
    explicit ResultView(QWidget *parent = nullptr);

    void SetStoredHtml(const QString &html);
    const QString &StoredHtml() const { return m_html; }
    void Restyle();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_html;
    bool m_restyling = false;
};

}   // namespace RetirementUi
