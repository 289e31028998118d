/*
 * Turns scenarios into tab pages with an input form, runs their calculations and shows the
 * outcome. Calculate collects and checks the inputs and starts the page's controller; the result
 * comes back to ShowResult, which keeps the HTML for saving and a list of paragraphs that a timer
 * types out through AdvanceText. Edits, the clear button and a tab change during a calculation go
 * through InvalidateResult, which drops the text on show and any result still under way. A
 * non-empty resultHtml marks a page that has something to save.
 */
#include "smarttax/dialogs/calculator_dialog_session.h"

#include "smarttax/calculators/scenario_table.h"
#include "smarttax/dialogs/calculator_controller.h"
#include "smarttax/dialogs/result_typewriter.h"
#include "smarttax/dialogs/scenario_help_dialog.h"
#include "widgets/dialog_start_folder.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QTabWidget>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using smarttax::ScenarioField;
using smarttax::SmartTaxResult;
using smarttax::SmartTaxScenario;

namespace {

const char kIncomplete[] = "请完整填写数值；没有金额请明确填 0。";
const char kPositiveFirst[] = "请填写大于 0 的收入或到手金额。";

// Looks for an exact match, and the first one wins: with optionValues 0 and 1, the value 1 gives
// the second label. The loop ends with the shorter list, and a value without an option gives an
// empty label.
QString ChoiceLabel(const ScenarioField &field, double value)
{
    for (int i = 0; i < field.optionValues.size() && i < field.options.size(); ++i) {
        if (field.optionValues.at(i) == value)
            return field.options.at(i);
    }
    return QString();
}

// Lets QTextDocument parse the markup, which drops the tags, decodes the entities and puts each
// paragraph on its own line. ShowResult relies on those line breaks to split the text.
QString PlainTextOf(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

// Builds the content without the page frame, because ShowResult needs it bare for the typed text
// and framed for saving. Titles, labels and notes are plain text and get escaped here.
QString ResultBody(const SmartTaxScenario &scenario, const SmartTaxResult &result)
{
    QString body = QStringLiteral("<h1>") + result.title.toHtmlEscaped() + QStringLiteral("</h1><p>")
        + result.basis.toHtmlEscaped() + QStringLiteral("</p>");
    for (const smarttax::SmartTaxResultRow &row : result.rows) {
        // Two decimals in either case: an amount of 1234.5 becomes "1234.50 元", and a percent row
        // of 3 becomes "3.00%".
        body += QStringLiteral("<p>") + row.label.toHtmlEscaped() + QStringLiteral("：")
            + QString::number(row.amount, 'f', 2) + (row.percent ? QStringLiteral("%") : QStringLiteral(" 元"))
            + QStringLiteral("</p>");
    }
    // Goes in unescaped because it is markup already; whatever fills result.html has to escape its
    // own text.
    body += result.html;
    for (const QString &note : result.notes)
        body += QStringLiteral("<p>") + note.toHtmlEscaped() + QStringLiteral("</p>");
    body += QStringLiteral("<h3>本次参数（金额：元）</h3>");
    for (const ScenarioField &field : scenario.fields) {
        // These are the figures stored in the result, not the current inputs, so the page shows
        // what was calculated. A key without a figure prints as 0.
        const double value = result.figures.value(field.key, 0.0);
        const QString text = field.kind == smarttax::FieldKind::Choice ? ChoiceLabel(field, value).toHtmlEscaped()
                                                                       : QString::number(value, 'g', 15);
        body += QStringLiteral("<p>") + field.label.toHtmlEscaped() + QStringLiteral("：") + text
            + QStringLiteral("</p>");
    }
    return body;
}

const char kPageStart[] =
    "<!doctype html><html lang='zh-CN'><meta charset='utf-8'><body style='max-width:1000px;margin:30px auto;"
    "font:16px/1.7 Microsoft YaHei,sans-serif;color:#24313e;background:white'>";

} // namespace

// Puts the same frame around the body as ShowResult does for resultHtml; a change to one has to be
// made in the other.
QString CalculatorResultPage(const SmartTaxScenario &scenario, const SmartTaxResult &result)
{
    return QString::fromUtf8(kPageStart) + ResultBody(scenario, result) + QStringLiteral("</body></html>");
}

CalculatorDialogSession::CalculatorDialogSession(QTabWidget *tabs, const QStringList &scenarioIds, QObject *parent)
    : QObject(parent), m_tabs(tabs)
{
    m_tabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    const QList<SmartTaxScenario> catalogue = smarttax::BuildScenarioCatalogue();
    // The tabs follow the order of the ids passed in, not that of the catalogue, and an id the
    // catalogue lacks gets no page.
    for (const QString &id : scenarioIds) {
        for (const SmartTaxScenario &scenario : catalogue) {
            if (scenario.id == id)
                BuildPage(scenario);
        }
    }
    // Connected after the pages are built, because adding the first tab already changes the
    // current index.
    connect(m_tabs, &QTabWidget::currentChanged, this, &CalculatorDialogSession::StopActivity);
    // Enter in a line edit starts only that page's calculation.
    if (auto *host = qobject_cast<QWidget *>(parent)) {
        for (QPushButton *button : host->findChildren<QPushButton *>()) {
            button->setAutoDefault(false);
            button->setDefault(false);
        }
    }
}

CalculatorDialogSession::~CalculatorDialogSession()
{
    // The controller and timer connections capture the raw page pointer, so both objects go before
    // the page itself. Deleting a null QPointer target, such as a help dialog never opened, does
    // nothing.
    for (CalculatorPage *page : qAsConst(m_pages)) {
        delete page->helpDialog;
        delete page->typewriterTimer;
        delete page->controller;
        delete page;
    }
}

void CalculatorDialogSession::BuildPage(const SmartTaxScenario &scenario)
{
    // Allocated on the heap because the lambdas below keep this pointer; the address must stay
    // valid until the session's destructor.
    auto *page = new CalculatorPage;
    page->scenario = scenario;
    m_pages.append(page);
    const QString &id = scenario.id;

    auto *widget = new QWidget(m_tabs);
    widget->setObjectName(QStringLiteral("calculatorPage_") + id);
    auto *layout = new QVBoxLayout(widget);

    auto *scroll = new QScrollArea(widget);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    scroll->setMinimumHeight(100);
    auto *content = new QWidget(scroll);
    auto *form = new QFormLayout(content);
    auto *description = new QLabel(scenario.description, content);
    description->setWordWrap(true);
    form->addRow(description);

    for (const ScenarioField &field : scenario.fields) {
        QWidget *editor = nullptr;
        if (field.kind == smarttax::FieldKind::Choice) {
            auto *combo = new QComboBox(content);
            int current = -1;
            for (int i = 0; i < field.options.size(); ++i) {
                // An option without a matching value counts as 0, so every item carries a number
                // that CollectValues can read.
                const double value = i < field.optionValues.size() ? field.optionValues.at(i) : 0.0;
                combo->addItem(field.options.at(i), value);
                if (current < 0 && value == field.defaultValue)
                    current = i;
            }
            // Adding the first item to a combo box selects it, so a default that matches no option
            // has to reset the index to -1. CollectValues then skips the field until the user
            // chooses.
            combo->setCurrentIndex(current);
            // Connected after the initial selection. InvalidateResult uses page->controller, which
            // is created further down, so no change signal may reach it while the form is being
            // filled. The line edits keep the same order.
            connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this, page] { InvalidateResult(page); });
            editor = combo;
        } else {
            auto *line = new QLineEdit(content);
            line->setMaxLength(32);
            // Only optional fields start with a value. The others start blank, and Calculate
            // refuses to run until they hold a number.
            if (field.optional)
                line->setText(QString::number(field.defaultValue, 'g', 12));
            connect(line, &QLineEdit::textChanged, this, [this, page] { InvalidateResult(page); });
            connect(line, &QLineEdit::returnPressed, this, [this, page] { Calculate(page); });
            editor = line;
        }
        editor->setObjectName(QStringLiteral("calculatorInput_%1_%2").arg(id, field.key));
        editor->setToolTip(field.help);
        editor->setAccessibleName(field.label);
        editor->setMinimumHeight(28);
        // The field key ties the editor to the request: CollectValues sends the value under it,
        // and ApplyPresetValues finds the editor by it.
        page->inputs.insert(field.key, editor);

        auto *row = new QWidget(content);
        auto *rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        editor->setParent(row);
        rowLayout->addWidget(editor, 1);
        auto *help = new QToolButton(row);
        help->setText(QStringLiteral("?"));
        help->setObjectName(QStringLiteral("calculatorFieldHelp_%1_%2").arg(id, field.key));
        const QString helpName = QStringLiteral("查看%1帮助").arg(field.label);
        help->setAccessibleName(helpName);
        help->setToolTip(helpName);
        rowLayout->addWidget(help);
        const QString anchor = QStringLiteral("field-") + field.key;
        connect(help, &QToolButton::clicked, this, [this, page, anchor] { ShowScenarioHelp(page, anchor); });

        auto *label = new QLabel(field.label + (field.kind == smarttax::FieldKind::Amount ? QStringLiteral("（元）") : QString()),
            content);
        label->setWordWrap(true);
        label->setMinimumWidth(180);
        label->setMaximumWidth(220);
        label->setBuddy(editor);
        form->addRow(label, row);
    }

    auto *basis = new QLabel(QStringLiteral("计税口径：") + scenario.basis, content);
    basis->setWordWrap(true);
    basis->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(basis);
    auto *helpButton = new QPushButton(QStringLiteral("操作与计税帮助"), content);
    helpButton->setObjectName(QStringLiteral("calculatorHelp_") + id);
    connect(helpButton, &QPushButton::clicked, this, [this, page] { ShowScenarioHelp(page, QString()); });
    form->addRow(helpButton);
    scroll->setWidget(content);
    layout->addWidget(scroll, 1);

    auto *buttons = new QHBoxLayout;
    page->calculateButton = new QPushButton(QStringLiteral("测算"), widget);
    page->calculateButton->setObjectName(QStringLiteral("calculatorCalculate_") + id);
    page->calculateButton->setProperty("primary", true);
    auto *clear = new QPushButton(QStringLiteral("清除结果"), widget);
    clear->setObjectName(QStringLiteral("calculatorClear_") + id);
    auto *showAll = new QPushButton(QStringLiteral("显示全部"), widget);
    showAll->setObjectName(QStringLiteral("calculatorShowAll_") + id);
    page->saveButton = new QPushButton(QStringLiteral("另存结果"), widget);
    // Stays disabled until ShowResult has stored a page to save; InvalidateResult disables it
    // again.
    page->saveButton->setEnabled(false);
    buttons->addWidget(page->calculateButton);
    buttons->addWidget(clear);
    buttons->addWidget(showAll);
    buttons->addWidget(page->saveButton);
    buttons->addStretch();
    layout->addLayout(buttons, 0);

    page->statusLabel = new QLabel(widget);
    page->statusLabel->setWordWrap(true);
    layout->addWidget(page->statusLabel);
    page->output = new QPlainTextEdit(widget);
    page->output->setObjectName(QStringLiteral("calculatorOutput_") + id);
    page->output->setReadOnly(true);
    page->output->setFont(QFont(QStringLiteral("Microsoft YaHei"), 10));
    layout->addWidget(page->output, 1);

    page->controller = new CalculatorController(this);
    page->typewriterTimer = new QTimer(this);
    page->typewriterTimer->setInterval(5);

    // The rule links three inputs, so it is set up only on pages that have all of them.
    // ApplyAssessedRule uses the two rate inputs without a null check and depends on this
    // condition.
    if (page->inputs.contains(QStringLiteral("assessed")) && page->inputs.contains(QStringLiteral("profitRate"))
        && page->inputs.contains(QStringLiteral("costOrProfitRate"))) {
        if (auto *assessed = qobject_cast<QComboBox *>(page->inputs.value(QStringLiteral("assessed")))) {
            connect(assessed, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this, page] { ApplyAssessedRule(page); });
        }
        // Called once by hand, since the initial selection was made before the signal was
        // connected.
        ApplyAssessedRule(page);
    }

    connect(page->typewriterTimer, &QTimer::timeout, this, [this, page] { AdvanceText(page); });
    connect(page->calculateButton, &QPushButton::clicked, this, [this, page] { Calculate(page); });
    connect(clear, &QPushButton::clicked, this, [this, page] { InvalidateResult(page); });
    connect(showAll, &QPushButton::clicked, this, [this, page] { ShowFullText(page); });
    connect(page->saveButton, &QPushButton::clicked, this, [this, page] { SaveResultAs(page); });
    // The button is the receiver, so the connection ends with it if the tabs are destroyed before
    // the controller.
    connect(page->controller, &CalculatorController::BusyChanged, page->calculateButton,
        [page](bool busy) { page->calculateButton->setEnabled(!busy); });
    connect(page->controller, &CalculatorController::Completed, this,
        [this, page](const SmartTaxResult &result) { ShowResult(page, result); });

    m_tabs->addTab(widget, scenario.title);
}

bool CalculatorDialogSession::SelectPage(const QString &scenarioId)
{
    for (int i = 0; i < m_pages.size(); ++i) {
        if (m_pages.at(i)->scenario.id == scenarioId) {
            // The output's parent is the widget that was added as the tab, so the page needs no
            // pointer of its own to it. CurrentScenarioId compares the same parent.
            m_tabs->setCurrentWidget(m_pages.at(i)->output->parentWidget());
            return true;
        }
    }
    return false;
}

QString CalculatorDialogSession::CurrentScenarioId() const
{
    for (const CalculatorPage *page : m_pages) {
        if (page->output && page->output->parentWidget() == m_tabs->currentWidget())
            return page->scenario.id;
    }
    return QString();
}

void CalculatorDialogSession::ApplyPresetValues(const QString &scenarioId, const QMap<QString, double> &values)
{
    for (CalculatorPage *page : qAsConst(m_pages)) {
        if (page->scenario.id != scenarioId)
            continue;
        // Keys without an input on this page give a null widget, fail both casts and are skipped.
        // Setting a different value fires the change signal, so an older result is dropped as if
        // the user had typed.
        for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
            QWidget *input = page->inputs.value(it.key());
            if (auto *line = qobject_cast<QLineEdit *>(input))
                line->setText(QString::number(it.value(), 'g', 15));
            else if (auto *combo = qobject_cast<QComboBox *>(input))
                combo->setCurrentIndex(combo->findData(it.value()));
        }
    }
}

void CalculatorDialogSession::SetValidator(const QString &scenarioId, const std::function<QString()> &validator)
{
    for (CalculatorPage *page : qAsConst(m_pages)) {
        if (page->scenario.id == scenarioId)
            page->validator = validator;
    }
}

void CalculatorDialogSession::StopActivity()
{
    // A page that has finished calculating keeps its result: only its typing stops, and showing
    // the full text completes it.
    for (CalculatorPage *page : qAsConst(m_pages)) {
        if (page->controller->IsBusy())
            InvalidateResult(page);
        page->typewriterTimer->stop();
    }
}

void CalculatorDialogSession::ShowScenarioHelp(CalculatorPage *page, const QString &anchor)
{
    // Made on first use and reused after that. The QPointer turns null if the dialog is destroyed
    // along with the tabs, so a stale pointer is never opened.
    if (!page->helpDialog)
        page->helpDialog = new ScenarioHelpDialog(page->scenario, m_tabs);
    ShowHelpDialog(page->helpDialog, anchor);
}

void CalculatorDialogSession::ApplyAssessedRule(CalculatorPage *page)
{
    auto *assessed = qobject_cast<QComboBox *>(page->inputs.value(QStringLiteral("assessed")));
    if (!assessed)
        return;
    // Exactly one of the two rate inputs is enabled: profitRate when the choice is 1,
    // costOrProfitRate otherwise, also when nothing is selected. Disabling does not remove a
    // value; CollectValues still reads both, as the field count in Calculate expects.
    const bool levied = assessed->currentData().toDouble() == 1;
    page->inputs.value(QStringLiteral("profitRate"))->setEnabled(levied);
    page->inputs.value(QStringLiteral("costOrProfitRate"))->setEnabled(!levied);
}

// Leaves out inputs it cannot read instead of putting in 0, so a blank field and a typed 0 stay
// distinct. Calculate detects the gap by comparing the number of values with the number of fields.
QMap<QString, double> CalculatorDialogSession::CollectValues(const QString &scenarioId) const
{
    QMap<QString, double> values;
    for (const CalculatorPage *page : m_pages) {
        if (page->scenario.id != scenarioId)
            continue;
        for (auto it = page->inputs.constBegin(); it != page->inputs.constEnd(); ++it) {
            if (auto *line = qobject_cast<QLineEdit *>(it.value())) {
                bool ok = false;
                const double value = line->text().toDouble(&ok);
                if (ok && std::isfinite(value))
                    values.insert(it.key(), value);
            } else if (auto *combo = qobject_cast<QComboBox *>(it.value())) {
                if (combo->currentIndex() >= 0)
                    values.insert(it.key(), combo->currentData().toDouble());
            }
        }
    }
    return values;
}

void CalculatorDialogSession::InvalidateResult(CalculatorPage *page)
{
    // Advances the request id even when nothing is running, which is harmless as the next Start
    // takes a new one. The timer stops before the paragraphs are cleared, so no tick works on an
    // emptied list.
    page->controller->Invalidate();
    page->typewriterTimer->stop();
    page->resultHtml.clear();
    page->paragraphs.clear();
    if (!page->output || !page->saveButton || !page->statusLabel)
        return;   // the page is being taken down
    page->output->clear();
    page->saveButton->setEnabled(false);
    page->statusLabel->clear();
}

void CalculatorDialogSession::Calculate(CalculatorPage *page)
{
    // Tested before anything is cleared, so pressing Enter again during a calculation does not
    // discard the result under way.
    if (page->controller->IsBusy())
        return;
    // Clears the status line as well, so it must run before the checks below write their messages.
    InvalidateResult(page);
    smarttax::SmartTaxRequest request;
    request.scenarioId = page->scenario.id;
    request.values = CollectValues(page->scenario.id);
    // The validator's message takes precedence over the general checks, and an empty string means
    // it has no objection.
    if (page->validator) {
        const QString message = page->validator();
        if (!message.isEmpty()) {
            page->statusLabel->setText(message);
            return;
        }
    }
    // With five fields and one left blank, only four values were collected, so the request is not
    // sent.
    if (request.values.size() != page->scenario.fields.size()) {
        page->statusLabel->setText(QString::fromUtf8(kIncomplete));
        return;
    }
    if (!page->scenario.fields.isEmpty()) {
        const QString &first = page->scenario.fields.first().key;
        // Applies only when the form's first field is gross or net; a 0 in other fields passes.
        if ((first == QLatin1String("gross") || first == QLatin1String("net")) && request.values.value(first) <= 0) {
            page->statusLabel->setText(QString::fromUtf8(kPositiveFirst));
            return;
        }
    }
    page->controller->Start(request);
    // May follow Start because the thread's finished signal is queued to this thread, so the
    // outcome cannot be shown before this text and then be overwritten by it.
    page->statusLabel->setText(QStringLiteral("正在测算…"));
}

void CalculatorDialogSession::ShowResult(CalculatorPage *page, const SmartTaxResult &result)
{
    // Calculate has already emptied the output and disabled saving, so a failure only needs its
    // message.
    if (!result.ok) {
        page->statusLabel->setText(result.message);
        return;
    }
    const QString body = ResultBody(page->scenario, result);
    page->resultHtml = QString::fromUtf8(kPageStart) + body + QStringLiteral("</body></html>");
    page->paragraphs.clear();
    // The typed text is made from the plain text, so each line is escaped again and wrapped in a
    // simple paragraph. Empty lines stay empty strings, which keeps the spacing.
    for (const QString &line : PlainTextOf(body).split(QLatin1Char('\n'))) {
        page->paragraphs.append(line.isEmpty() ? QString()
                                               : QStringLiteral("<p>") + line.toHtmlEscaped() + QStringLiteral("</p>"));
    }
    // Both positions go back to the start, since they may still point into an earlier result.
    page->paragraphIndex = 0;
    page->characterIndex = 0;
    page->typewriterTimer->start();
    page->saveButton->setEnabled(true);
    page->statusLabel->setText(QStringLiteral("计算完成；可显示全文或另存结果。"));
    emit CalculationShown(page->scenario.id);
}

void CalculatorDialogSession::AdvanceText(CalculatorPage *page)
{
    // The two indexes hold the typing position between ticks. Once the call reports the end, the
    // typed text is replaced by the plain text, so the finished page looks the same as after
    // "显示全部".
    if (FormatResultParagraphs(page->paragraphIndex, page->characterIndex, page->output, page->paragraphs)) {
        page->typewriterTimer->stop();
        ShowPlainText(page);
    }
}

void CalculatorDialogSession::ShowFullText(CalculatorPage *page)
{
    page->typewriterTimer->stop();
    ShowPlainText(page);
}

void CalculatorDialogSession::ShowPlainText(CalculatorPage *page)
{
    // Taken from resultHtml and not from the typed paragraphs, so the text is complete wherever
    // the typing stopped. Without a result it is empty.
    const QString text = PlainTextOf(page->resultHtml);
    // No bold or colour of the typed paragraphs carries over.
    page->output->setCurrentCharFormat(QTextCharFormat());
    page->output->document()->setDefaultFont(page->output->font());
    page->output->setPlainText(text);
}

QString CalculatorDialogSession::ResultHtml(const QString &scenarioId) const
{
    for (const CalculatorPage *page : m_pages) {
        if (page->scenario.id == scenarioId)
            return page->resultHtml;
    }
    return QString();
}

bool CalculatorDialogSession::SaveResult(const QString &scenarioId, const QString &path, QString &error) const
{
    error.clear();
    const QString html = ResultHtml(scenarioId);
    // Checked here as well as in SaveResultAs, because callers can name a scenario whose page is
    // missing or whose result has been dropped.
    if (html.isEmpty()) {
        error = QStringLiteral("测算结果已失效，请重新测算后再保存。");
        return false;
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save leaves an existing file as it was.
    QSaveFile file(path);
    const QByteArray bytes = html.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        // Read before cancelWriting, which sets an error text of its own on an open file and would
        // hide the real reason.
        error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

void CalculatorDialogSession::SaveResultAs(CalculatorPage *page)
{
    if (page->resultHtml.isEmpty())
        return;
    const QString path = QFileDialog::getSaveFileName(page->output->parentWidget(), QStringLiteral("另存测算结果"),
        InDialogStartFolder(page->scenario.id + QStringLiteral(".html")), QStringLiteral("HTML (*.html)"));
    // An empty path means the user cancelled; the status line keeps its text.
    if (path.isEmpty())
        return;
    QString error;
    if (SaveResult(page->scenario.id, path, error))
        page->statusLabel->setText(QStringLiteral("已保存：") + path);
    else
        page->statusLabel->setText(QStringLiteral("保存失败：") + error);
}
