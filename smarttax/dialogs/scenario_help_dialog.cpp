/*
 * Builds the help window of one scenario: a text browser inside a ReadingView, links to its
 * sections and a button row. The page is composed once, in the constructor; afterwards it is only
 * scrolled, copied, hidden and shown again. ShowHelpDialog brings the window up and passes the
 * wanted anchor on.
 */
#include "smarttax/dialogs/scenario_help_dialog.h"

#include "smarttax/dialogs/scenario_help_page.h"
#include "widgets/reading_view.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

ScenarioHelpDialog::ScenarioHelpDialog(const smarttax::SmartTaxScenario &scenario, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("scenarioHelp_") + scenario.id);
    setWindowTitle(scenario.title + QStringLiteral(" · 帮助"));
    resize(900, 680);
    setStyleSheet(QStringLiteral("QDialog {background:#f5f7fa;color:#24313e;} QTextBrowser "
                                 "{background:white;color:#24313e;}"));

    auto *layout = new QVBoxLayout(this);
    helpText = new QTextBrowser;
    helpText->setObjectName(QStringLiteral("scenarioHelpText"));
    m_view = new ReadingView(helpText, this);
    layout->addWidget(m_view, 1);
    // These anchor names must match the "<a name>" marks that ScenarioHelpHtml writes, or a link
    // has no target.
    m_view->AddSectionLink(QStringLiteral("操作"), QStringLiteral("workflow"));
    m_view->AddSectionLink(QStringLiteral("口径"), QStringLiteral("basis"));
    m_view->AddSectionLink(QStringLiteral("字段"), QStringLiteral("fields"));
    m_view->AddSectionLink(QStringLiteral("补充说明"), QStringLiteral("original"));
    m_view->SetDocument(ScenarioHelpHtml(scenario), scenario.id);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton *close = buttons->button(QDialogButtonBox::Close);
    close->setText(QStringLiteral("返回表单"));
    // Push buttons in a QDialog are auto-default, so Enter could press one; both are switched off.
    close->setAutoDefault(false);
    QPushButton *copy = buttons->addButton(QStringLiteral("复制说明全文"), QDialogButtonBox::ActionRole);
    copy->setObjectName(QStringLiteral("scenarioHelpCopy"));
    copy->setAutoDefault(false);
    layout->addWidget(buttons);
    connect(copy, &QPushButton::clicked, this, &ScenarioHelpDialog::CopyText);
    // The Close button has the reject role. Hiding instead of rejecting emits no finished signal
    // and leaves the page as it stands for the next show.
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::hide);
}

ScenarioHelpDialog::~ScenarioHelpDialog() = default;

void ScenarioHelpDialog::CopyText()
{
    QApplication::clipboard()->setText(helpText->toPlainText());
}

void ScenarioHelpDialog::ScrollHelpToAnchor(const QString &anchor)
{
    m_view->ScrollToAnchor(anchor);
}

void ShowHelpDialog(ScenarioHelpDialog *dialog, const QString &anchor)
{
    if (!dialog)
        return;
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    if (!anchor.isEmpty()) {
        QPointer<ScenarioHelpDialog> guard(dialog);
        // A zero timer fires on the next pass of the event loop. With the dialog as its context,
        // the call is dropped if the dialog is destroyed first.
        QTimer::singleShot(0, dialog, [guard, anchor] {
            if (guard)
                guard->ScrollHelpToAnchor(anchor);
        });
    }
    dialog->HelpText()->setFocus();
}
