/*
 * Shows a warning about refused input without blocking the caller. ShowInputFeedback decides
 * whether a prompt may appear, then creates one that deletes itself on closing. The prompt watches
 * its owner and goes away when the owner is hidden.
 */
#include "widgets/input_feedback.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace InputFeedback {

Prompt::Prompt(QWidget *owner, const QString &message) : QDialog(owner)
{
    setObjectName(QStringLiteral("inputFeedback"));
    setWindowTitle(QStringLiteral("请检查输入"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(20, 18, 20, 14);
    layout->setSpacing(14);
    auto *icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    layout->addWidget(icon, 0, 0, Qt::AlignTop);
    auto *text = new QLabel(this);
    text->setObjectName(QStringLiteral("inputFeedbackText"));
    // Markup characters in the message appear literally instead of being read as rich text.
    text->setTextFormat(Qt::PlainText);
    text->setText(message);
    text->setWordWrap(true);
    text->setMinimumWidth(240);
    layout->addWidget(text, 0, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("知道了"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons, 1, 0, 1, 2);
    owner->installEventFilter(this);
}

bool Prompt::eventFilter(QObject *watched, QEvent *event)
{
    // The parent is the owner given to the constructor, the widget this filter was installed on.
    if (watched == parent() && event->type() == QEvent::Hide)
        reject();
    return QDialog::eventFilter(watched, event);
}

}   // namespace InputFeedback

void ShowInputFeedback(QWidget *owner, const QString &message)
{
    if (!owner || !owner->isVisible() || message.isEmpty())
        return;
    QWidget *window = owner->window();
    if (window->isMinimized())
        return;
    QWidget *modal = QApplication::activeModalWidget();
    // A modal window that contains the owner does not block the prompt, so input inside a modal
    // dialog can still be reported.
    if (modal && modal != window)
        return;
    for (const QDialog *dialog : window->findChildren<QDialog *>(QStringLiteral("inputFeedback"))) {
        // Visibility matters because a closed prompt can remain a child until its deferred
        // deletion runs.
        if (dialog->isVisible())
            return;
    }
    auto *prompt = new InputFeedback::Prompt(owner, message);
    prompt->open();
}
