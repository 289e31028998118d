#pragma once

#include <QPlainTextEdit>
#include <QPointer>
#include <QWidget>

class QPainter;

// The small circular information glyph beside a field. A short remark is
// its ordinary tool tip (shown up to 30 s); a long one (property
// "fullRemarkText") opens a dark text pop-up that stays while the mouse is
// over the icon or the pop-up.
class RemarkIcon : public QWidget
{
    Q_OBJECT
public:
    explicit RemarkIcon(QWidget *parent = nullptr);
    ~RemarkIcon() override;

    void ShowFullRemark();
    QPlainTextEdit *Popup() const { return m_popup; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<QPlainTextEdit> m_popup;
};

// Paints the glyph in a 16 x 16 box of the painter's current coordinates.
void PaintRemarkGlyph(QPainter *painter);

// The pop-up's geometry for an icon rectangle (global, inclusive), the
// usable area and the text height; exposed for tests.
QRect RemarkPopupGeometry(const QRect &icon, const QRect &area, int textHeight);
