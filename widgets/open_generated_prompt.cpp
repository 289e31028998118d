/*
 * Asks whether to open a finished output and returns while the box is still open. A timer and the
 * finished handler both consult stillCurrent, and each way of closing ends in that handler, which
 * stops the timer.
 */
#include "widgets/open_generated_prompt.h"

#include <QAbstractButton>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

QMessageBox *ShowOpenGeneratedPrompt(QWidget *parent, const QString &message, std::function<bool()> stillCurrent,
                                     std::function<void()> open)
{
    if (!stillCurrent || !stillCurrent())
        return nullptr;
    auto *box = new QMessageBox(QMessageBox::Question, QStringLiteral("打开文件"), QStringLiteral("是否现在打开查看？"),
                                QMessageBox::Yes | QMessageBox::No, parent);
    box->setObjectName(QStringLiteral("invoiceBatchCompletionPrompt"));
    box->setInformativeText(message);
    box->button(QMessageBox::Yes)->setText(QStringLiteral("打开查看"));
    box->button(QMessageBox::No)->setText(QStringLiteral("暂不查看"));
    box->setDefaultButton(QMessageBox::Yes);
    box->setEscapeButton(QMessageBox::No);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->layout()->setSizeConstraint(QLayout::SetFixedSize);

    auto *poll = new QTimer(box);   // dies with the box
    poll->setInterval(100);
    QObject::connect(poll, &QTimer::timeout, box, [box, stillCurrent] {
        // Closing through done emits finished, so this path also stops the polling.
        if (!stillCurrent())
            box->done(QMessageBox::No);
    });
    QObject::connect(box, &QMessageBox::finished, box, [poll, stillCurrent, open](int result) {
        poll->stop();
        // Asked again because the answer may have changed since the last poll, up to 100 ms
        // earlier. An empty open is simply not called.
        if (result == QMessageBox::Yes && stillCurrent() && open)
            open();
    });
    poll->start();
    box->open();
    return box;
}
