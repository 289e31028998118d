#pragma once

#include <QFrame>
#include <QPushButton>

#include <functional>

// The widgets of the equity board: kind cards dragged onto ten seats, the
// target button that names the invested entity's form, the frame that draws
// the connectors and the preview bar of the shares.

extern const char kEquityKindFormat[];   // "application/x-smart-tax-equity-kind"
extern const char kEquitySlotFormat[];   // "application/x-smart-tax-equity-slot"

QString EquityKindText(int kind);
QPixmap EquityKindPicture(int kind);
// Widths of the preview bar's segments: rounded half up, the last takes the
// rest so they fill the bar exactly.
QList<int> ShareSegmentWidths(const QList<double> &shares, int width);

class EquityKindCard : public QPushButton
{
    Q_OBJECT
public:
    EquityKindCard(int kind, QWidget *parent);
    int Kind() const { return m_kind; }
    // The card width for a height: min(W - 16, max(42, (H - 10) * 65 / 105)).
    static int CardWidth(int width, int height);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_kind = 0;
    QPoint m_pressPosition;
};

class EquitySlotButton : public QPushButton
{
    Q_OBJECT
public:
    EquitySlotButton(int seat, QWidget *parent);

    std::function<bool(int seat, int kind)> kindDropped;
    std::function<bool(int from, int to)> seatDropped;
    std::function<void(int seat)> doubleClicked;
    std::function<void(int seat)> draggedOut;

    int Seat() const { return m_seat; }
    void SetOccupant(bool occupied, int kind, const QString &share, bool selected);
    bool Occupied() const { return m_occupied; }
    bool Selected() const { return m_selected; }
    QString Share() const { return m_share; }
    int OccupantKind() const { return m_kind; }
    // Handles a drop payload as a drop would; true when it was accepted.
    bool AcceptPayload(const QString &format, const QByteArray &payload);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    int m_seat = 0;
    QPoint m_pressPosition;
    int m_kind = 0;
    QString m_share;
    bool m_occupied = false;
    bool m_selected = false;
};

class EquityTargetButton : public QPushButton
{
    Q_OBJECT
public:
    explicit EquityTargetButton(QWidget *parent);
    std::function<void()> toggle;
    void SetPartnership(bool partnership);
    bool Partnership() const { return m_partnership; }

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_partnership = false;
};

class EquityBoardFrame : public QFrame
{
    Q_OBJECT
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent *event) override;
};

class ShareholderPreview : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    void SetShares(const QStringList &labels, const QList<double> &shares, bool valid);
    bool Valid() const { return m_valid; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QStringList m_labels;
    QList<double> m_shares;
    bool m_valid = false;
};
