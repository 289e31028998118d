#pragma once

#include <QFont>
#include <QHBoxLayout>
#include <QObject>

class QPushButton;

// Push buttons that look like underlined links and open further reading,
// styled for the window's readability factor.
namespace FooterReading {

// The window's "windowReadabilityFactor" limited to 1..1.5; 1 when unset.
double ReadabilityFactor(const QWidget *widget);
// "Microsoft YaHei UI", 13 x factor pixels (halves up), weight 63 or 50.
QFont ReadingFont(double factor, bool bold);

// The look of one link; a child and event filter of its button.
class ButtonStyle : public QObject
{
    Q_OBJECT
public:
    ButtonStyle(QPushButton *button, int layoutMode, int baseMinimumHeight, int baseMaximumHeight);
    void Apply();
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPushButton *const m_button;   // not owned: we are its child
    const int m_layoutMode;        // 0 centred, 1 left, 2 left with height left alone
    const int m_baseMinimumHeight;
    const int m_baseMaximumHeight;
};

void AttachLinkStyle(QPushButton *button);
// Re-applies the style of every reading link in the widget's window.
void RefreshLinks(QWidget *widget);

// A horizontal row that wraps its links over several lines when narrow.
class Row : public QHBoxLayout
{
    Q_OBJECT
public:
    using QHBoxLayout::QHBoxLayout;
    ~Row() override = default;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    int DoLayout(const QRect &rect, bool apply) const;
};

} // namespace FooterReading

// Makes a button a reading link once (layout mode 0, 1 or 2).
void MakeFooterReadingLink(QPushButton *button, int layoutMode);
