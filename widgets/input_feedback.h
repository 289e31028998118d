#pragma once

#include <QDialog>
#include <QString>

// A small window-modal notice over the window of the widget whose input was
// refused. At most one per window; dropped while another modal dialog is up
// or when the owner cannot be seen.
void ShowInputFeedback(QWidget *owner, const QString &message);

namespace InputFeedback {

class Prompt : public QDialog
{
    Q_OBJECT
public:
    Prompt(QWidget *owner, const QString &message);

protected:
    // Closes the prompt with its owner's page.
    bool eventFilter(QObject *watched, QEvent *event) override;
};

}   // namespace InputFeedback
