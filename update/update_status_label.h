#pragma once

#include <QLabel>

// The one-line status text of program updates in the main window's status
// bar: a long text is cut with an ellipsis instead of widening the bar, and
// its tool tip shows it whole.
class UpdateStatusLabel : public QLabel
{
    Q_OBJECT
public:
    explicit UpdateStatusLabel(QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
