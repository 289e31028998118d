#pragma once

#include <QString>

#include <functional>

class QMessageBox;
class QWidget;

// Offers to open a generated output without blocking: a question box
// ("打开查看" / "暂不查看") modal to the parent's window. stillCurrent is
// asked at once, every 100 ms while the box is open (it closes as with No
// when the answer turns false) and again before open runs. Returns the box,
// which deletes itself when closed (hold it in a QPointer), or nullptr when
// stillCurrent is already false. GUI thread only.
QMessageBox *ShowOpenGeneratedPrompt(QWidget *parent, const QString &message, std::function<bool()> stillCurrent,
                                     std::function<void()> open);
