#include "smarttax/panels/salaries/widgets/salary_raise_panel.h"

#include "smarttax/panels/salaries/widgets/reference_dialogs.h"
#include "widgets/field_marks.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTextBrowser>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace smarttax {
namespace {

// A style sheet height overrides a widget's fixed height, so the editors'
// 30 pixels are given here: 24 of content, 2 + 2 of padding, 1 + 1 of border.
const char kPanelStyle[] =
    "QWidget#salaryRaisePanel{background:#FFFFFF;color:#164B82;}"
    "QWidget#salaryRaiseFields{background:#FFFFFF;}"
    "QLabel{background:transparent;border:none;color:#164B82;}"
    "QLabel[raiseFieldText=\"true\"]{font-size:14px;}"
    "QLineEdit,QComboBox{background:#FFFFFF;color:#173B63;border:1px solid #B8CEE5;border-radius:3px;"
    "padding:2px 7px;min-height:24px;max-height:24px;font-size:14px;}"
    "QLineEdit:focus,QComboBox:focus{border:1px solid #1768B3;}"
    "QLineEdit[inputError=\"true\"],QComboBox[inputError=\"true\"]{border:1px solid #B4233F;}"
    "QToolButton{background:transparent;border:none;padding:0;}"
    "QToolButton:focus{border:1px solid #1768B3;}"
    "QPushButton#primaryButton{min-height:0;padding:0;font-size:14px;}";

const char kShownResultStyle[] =
    "QTextBrowser{background:#F7FBFF;color:#164B82;border:1px solid #B8CEE5;padding:6px;font-size:14px;}";

struct RowSpec {
    const char *key;
    const char *label;
    bool required;
    const char *button;
};

const RowSpec kRows[] = {
    {"raiseMonth", "计划从哪个月开始涨薪", false, nullptr},
    {"raise", "计划涨薪幅度", true, nullptr},
    {"salary", "涨薪前月工资（税前）", true, nullptr},
    {"bonus", "年终奖预计发放金额", true, nullptr},
    {"social", "每月社保个人承担金额", false, "编辑社保和公积金"},
    {"fund", "每月公积金个人承担金额", false, nullptr},
    {"special", "每月专项附加扣除总额", false, "编辑专项附加扣除"},
};

QLabel *FieldText(const QString &text, QWidget *parent)
{
    auto label = new QLabel(text, parent);
    label->setProperty("raiseFieldText", true);
    return label;
}

}   // namespace

SalaryRaisePanel::SalaryRaisePanel(const QMap<QString, QWidget *> &editors, SalaryRaiseChoices *choices,
                                   QWidget *actionBar, QTextBrowser *resultView, std::function<void()> inputsChanged,
                                   QWidget *parent)
        : QWidget(parent), m_editors(editors), m_choices(choices), m_resultView(resultView),
          m_inputsChanged(std::move(inputsChanged))
{
    if (m_resultView) {
        m_resultDefaultStyleSheet = m_resultView->document()->defaultStyleSheet();
        m_resultWrapMode = m_resultView->wordWrapMode();
        m_resultVertical = m_resultView->verticalScrollBarPolicy();
        m_resultHorizontal = m_resultView->horizontalScrollBarPolicy();
    }
    if (actionBar)
        m_actionLayout = qobject_cast<QBoxLayout *>(actionBar->layout());

    if (m_resultView)
        BorrowWidget(m_resultView);
    if (actionBar) {
        BorrowWidget(actionBar);
        for (QWidget *child : actionBar->findChildren<QWidget *>())
            BorrowWidget(child);
    }
    if (m_actionLayout) {
        m_actionSpacing = m_actionLayout->spacing();
        for (int index = 0; index < m_actionLayout->count(); ++index)
            m_actionStretches << m_actionLayout->stretch(index);
    }

    setObjectName(QStringLiteral("salaryRaisePanel"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QLatin1String(kPanelStyle));
    auto main = new QVBoxLayout(this);
    main->setContentsMargins(12, 12, 12, 12);
    main->setSpacing(8);
    m_fields = new QWidget(this);
    m_fields->setObjectName(QStringLiteral("salaryRaiseFields"));
    m_fields->setAttribute(Qt::WA_StyledBackground);
    m_fieldsLayout = new QVBoxLayout(m_fields);
    m_fieldsLayout->setContentsMargins(0, 0, 0, 0);
    m_fieldsLayout->setSpacing(8);
    main->addWidget(m_fields);

    auto title = new QLabel(QStringLiteral("年中计划涨薪，并且年终奖还未发放的情况下，涨薪调薪方案设计"), m_fields);
    title->setObjectName(QStringLiteral("salaryRaiseTitle"));
    title->setWordWrap(true);
    title->setAlignment(Qt::AlignHCenter);
    title->setProperty("workspaceTextRole", QStringLiteral("sectionTitle"));
    auto hint = new QLabel(
        QStringLiteral("选择具体涨薪月份以及涨薪金额，填写工资和年终奖发放金额，测算相应的合理涨薪额度"), m_fields);
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignHCenter);
    hint->setProperty("workspaceTextRole", QStringLiteral("hint"));
    hint->setStyleSheet(QStringLiteral("color:#1768B3;"));
    auto note = new QLabel(
        QStringLiteral("注意：此测算仅考虑社保、公积金个人每月承担金额不变的情况，暂不考虑随工资浮动变化的情形"),
        m_fields);
    note->setWordWrap(true);
    note->setProperty("workspaceTextRole", QStringLiteral("hint"));
    note->setStyleSheet(QStringLiteral("color:#526D88;"));
    m_fieldsLayout->addWidget(title);
    m_fieldsLayout->addWidget(hint);
    m_fieldsLayout->addWidget(note);

    // The month is a choice of 2 to 12 here, whatever the form's editor held.
    auto month = new QComboBox(this);
    month->setObjectName(QStringLiteral("smartTaxInput_raiseMonth"));
    for (int number = 2; number <= 12; ++number)
        month->addItem(QStringLiteral("%1月").arg(number), number);
    int start = 7;
    if (auto old = qobject_cast<QLineEdit *>(m_editors.value(QStringLiteral("raiseMonth"))))
        start = old->text().trimmed().toInt();
    start = start > 12 ? 12 : (start < 3 ? 2 : start);
    month->setCurrentIndex(month->findData(start));
    if (QWidget *old = m_editors.value(QStringLiteral("raiseMonth")))
        old->deleteLater();
    m_editors.insert(QStringLiteral("raiseMonth"), month);
    connect(month, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] { NotifyInputsChanged(); });

    auto grid = new QGridLayout;
    grid->setContentsMargins(0, 4, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    grid->setColumnMinimumWidth(0, 210);
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(2, 44);
    grid->setColumnMinimumWidth(3, 24);
    int row = 0;
    for (const RowSpec &spec : kRows) {
        const QString key = QLatin1String(spec.key);
        const QString text = QString::fromUtf8(spec.label);
        QWidget *editor = m_editors.value(key);
        auto label =
            FieldText(spec.required ? QStringLiteral("<span style='color:#B4233F'>* </span>") + text : text, m_fields);
        label->setObjectName(QStringLiteral("salaryRaiseLabel_") + key);
        label->setTextFormat(spec.required ? Qt::RichText : Qt::PlainText);
        grid->addWidget(label, row, 0);
        m_labels.insert(key, label);
        if (editor) {
            label->setBuddy(editor);
            editor->setParent(this);
            editor->setMinimumWidth(180);
            editor->setMaximumWidth(QWIDGETSIZE_MAX);
            editor->setFixedHeight(30);
            editor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            editor->setAccessibleName(text);
            grid->addWidget(editor, row, 1);
            editor->show();
        }
        auto unit = FieldText(QString(), m_fields);
        unit->setObjectName(QStringLiteral("salaryRaiseUnit_") + key);
        grid->addWidget(unit, row, 2);
        m_units.insert(key, unit);
        if (spec.button) {
            const QString buttonText = QString::fromUtf8(spec.button);
            auto button = new QToolButton(m_fields);
            button->setObjectName(QStringLiteral("smartTaxFieldHelp_") + key);
            button->setIcon(HintIcon());
            button->setIconSize(QSize(18, 18));
            button->setFixedSize(24, 24);
            button->setAccessibleName(buttonText);
            button->setToolTip(buttonText);
            grid->addWidget(button, row, 3);
            if (key == QLatin1String("social"))
                connect(button, &QToolButton::clicked, this, [this] { EditSocialContribution(); });
            else
                connect(button, &QToolButton::clicked, this, [this] { EditDeductions(); });
        }
        ++row;
    }
    m_fieldsLayout->addLayout(grid);

    if (actionBar) {
        actionBar->setParent(this);
        main->addWidget(actionBar);
        actionBar->show();
    }
    auto heading = FieldText(QStringLiteral("结果（税后年收入是扣掉社保、公积金、个税后到手的部分）："), this);
    heading->setObjectName(QStringLiteral("salaryRaiseResultHeading"));
    heading->setWordWrap(true);
    main->addWidget(heading);

    if (m_resultView) {
        m_resultView->setParent(this);
        m_resultView->setMinimumWidth(0);
        m_resultView->setMaximumWidth(QWIDGETSIZE_MAX);
        m_resultView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_resultView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_resultView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_resultView->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        m_resultView->document()->setDefaultStyleSheet(QStringLiteral("p{margin-top:0px;margin-bottom:3px;}"));
        m_resultView->installEventFilter(this);
        m_resultView->viewport()->installEventFilter(this);
        connect(m_resultView->document(), &QTextDocument::contentsChanged, this, [this] { FitResultHeight(); });
        main->addWidget(m_resultView);
        m_resultView->show();
        FitResultHeight();
    }

    for (const char *key : {"social", "fund", "special"}) {
        // Typing replaces a dialog's configuration; the program's own writes
        // (dialog amounts, unit conversion) do not.
        if (auto edit = qobject_cast<QLineEdit *>(m_editors.value(QLatin1String(key))))
            connect(edit, &QLineEdit::textEdited, this, [this, key] { AmountEdited(QLatin1String(key)); });
    }
}

SalaryRaisePanel::~SalaryRaisePanel()
{
    if (m_resultView && m_resultView->parent() != this)
        DetachPanelFromHost();
}

void SalaryRaisePanel::NotifyInputsChanged()
{
    if (m_inputsChanged)
        m_inputsChanged();
}

void SalaryRaisePanel::AmountEdited(const QString &key)
{
    if (key == QLatin1String("special"))
        m_choices->deductions = DeductionChoice();
    else
        m_choices->social = SocialContributionChoice();
}

void SalaryRaisePanel::EditSocialContribution()
{
    if (stillCurrent && !stillCurrent())
        return;
    SocialContributionChoice choice = m_choices->social;
    const bool accepted =
        SocialContributionEditor ? SocialContributionEditor(choice) : RunSocialContributionDialog(choice, this);
    if (!accepted || (stillCurrent && !stillCurrent()))
        return;
    QString message;
    if (!VerifySocialRegionCurrent(choice, &message)) {
        ShowError(message);
        return;
    }
    const SocialContributionAmounts amounts = ComputeSocialContribution(choice, 0);
    SetAmountField(QStringLiteral("social"), amounts.employeeSocialCents);
    SetAmountField(QStringLiteral("fund"), amounts.employeeHousingCents);
    m_choices->social = choice;
    NotifyInputsChanged();
}

void SalaryRaisePanel::EditDeductions()
{
    if (stillCurrent && !stillCurrent())
        return;
    DeductionChoice choice = m_choices->deductions;
    const bool accepted = DeductionItemsEditor ? DeductionItemsEditor(choice) : RunDeductionItemsDialog(choice, this);
    if (!accepted || (stillCurrent && !stillCurrent()))
        return;
    QString message;
    if (!choice.MatchesCurrentRules(&message)) {
        ShowError(message);
        return;
    }
    SetAmountField(QStringLiteral("special"), choice.amounts.monthlyCents);
    m_choices->deductions = choice;
    NotifyInputsChanged();
}

void SalaryRaisePanel::SetAmountField(const QString &key, qint64 cents)
{
    auto edit = qobject_cast<QLineEdit *>(m_editors.value(key));
    if (!edit)
        return;
    QSignalBlocker blocker(edit);
    edit->setText(m_unit == 1 ? QString::number(cents / 1000000.0, 'f', 6) : QString::number(cents / 100.0, 'f', 2));
}

void SalaryRaisePanel::ShowError(const QString &message)
{
    NotifyInputsChanged();
    if (!m_resultView)
        return;
    m_resultView->setHtml(QStringLiteral("<p style='color:#B4233F'>%1</p>").arg(message.toHtmlEscaped()));
    FitResultHeight();
}

bool SalaryRaisePanel::ValidateReferenceData(QString *message, QString *failingKey) const
{
    QString text;
    QString key;
    if (!m_choices->social.regionId.isEmpty() && !VerifySocialRegionCurrent(m_choices->social, &text))
        key = QStringLiteral("social");
    else if (m_choices->deductions.confirmed && !m_choices->deductions.MatchesCurrentRules(&text))
        key = QStringLiteral("special");
    if (key.isEmpty())
        return true;
    if (message)
        *message = text;
    if (failingKey)
        *failingKey = key;
    return false;
}

void SalaryRaisePanel::ShowResult(const SmartTaxResult &result)
{
    if (!m_resultView)
        return;
    m_resultView->setStyleSheet(QLatin1String(kShownResultStyle));
    QString html = result.html;
    if (!html.isEmpty()) {
        html += QStringLiteral("<p>%1 <span style='color:#276386' title='%2'>\u24D8</span></p>")
                    .arg(QStringLiteral("工资部分应纳税所得额").toHtmlEscaped(),
                         QStringLiteral("工资部分应纳税所得额，注意有可能出现负数").toHtmlEscaped());
    }
    html.remove(
        QRegularExpression(QStringLiteral("^\\s*<h3[^>]*>.*?</h3>"),
                           QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption));
    html.replace(QRegularExpression(QStringLiteral("<div\\s+style\\s*=\\s*(?:'[^']*'|\"[^\"]*\")\\s*>"),
                                    QRegularExpression::CaseInsensitiveOption),
                 QStringLiteral("<div>"));
    const char *const colours[][2] = {{"#e8e810", "#9A5800"},
                                      {"#f4550c", "#B4233F"},
                                      {"#01c5e0", "#1768B3"},
                                      {"#e3dfdc", "#164B82"},
                                      {"#F0F0F0", "#164B82"}};
    for (const auto &pair : colours)
        html.replace(QLatin1String(pair[0]), QLatin1String(pair[1]), Qt::CaseInsensitive);
    m_resultView->setHtml(
        QStringLiteral("<div style='color:#164B82;background-color:#F7FBFF;font-size:14px'>%1</div>").arg(html));
    FitResultHeight();
}

void SalaryRaisePanel::ChangeUnit(int unit)
{
    m_unit = unit == 1 ? 1 : 0;
    for (auto it = m_units.cbegin(); it != m_units.cend(); ++it) {
        QString text;
        if (it.key() != QLatin1String("raiseMonth")) {
            text = m_unit == 1 ? QStringLiteral("万元") : QStringLiteral("元");
            if (it.key() == QLatin1String("raise"))
                text += QStringLiteral("/月");
        }
        it.value()->setText(text);
    }
}

void SalaryRaisePanel::ApplyLayoutMetrics(QScrollArea *scrollArea)
{
    if (!scrollArea)
        return;
    BorrowWidget(scrollArea);
    m_scrollArea = scrollArea;
    auto main = static_cast<QVBoxLayout *>(layout());
    main->setStretchFactor(m_fields, 0);
    if (m_resultView)
        main->setStretchFactor(m_resultView, 0);
}

void SalaryRaisePanel::AdoptScrollArea(QScrollArea *scrollArea)
{
    if (!scrollArea || m_detached)
        return;
    ApplyLayoutMetrics(scrollArea);
    m_formerContent = scrollArea->takeWidget();
    if (m_formerContent) {
        m_formerContent->setParent(parentWidget());
        m_formerContent->hide();
    }
    auto main = static_cast<QVBoxLayout *>(layout());
    main->removeWidget(m_fields);
    scrollArea->setParent(this);
    scrollArea->setWidget(m_fields);
    scrollArea->setWidgetResizable(true);
    scrollArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    main->insertWidget(0, scrollArea);
    scrollArea->viewport()->installEventFilter(this);
    FitInputHeight();
    scrollArea->show();
}

void SalaryRaisePanel::FitInputHeight()
{
    if (!m_scrollArea)
        return;
    const int width = qMax(100, m_scrollArea->viewport()->width());
    const int height = m_fieldsLayout->hasHeightForWidth() ? m_fieldsLayout->heightForWidth(width)
                                                           : m_fieldsLayout->sizeHint().height();
    m_scrollArea->setFixedHeight(height + 2 * m_scrollArea->frameWidth());
}

void SalaryRaisePanel::FitResultHeight()
{
    if (m_detached || m_fitting || !m_resultView)
        return;
    m_fitting = true;
    QTextDocument *document = m_resultView->document();
    document->setTextWidth(qMax(80, m_resultView->viewport()->width()));
    m_resultView->setFixedHeight(qMax(190, static_cast<int>(std::ceil(document->size().height())) + 24));
    m_fitting = false;
}

bool SalaryRaisePanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize) {
        if (!m_detached && m_scrollArea && watched == m_scrollArea->viewport())
            FitInputHeight();
        else if (m_resultView && (watched == m_resultView || watched == m_resultView->viewport()))
            FitResultHeight();
    }
    return QWidget::eventFilter(watched, event);
}

void SalaryRaisePanel::BorrowWidget(QWidget *widget)
{
    if (!widget)
        return;
    HostWidgetState state;
    state.widget = widget;
    state.minimumSize = widget->minimumSize();
    state.maximumSize = widget->maximumSize();
    state.sizePolicy = widget->sizePolicy();
    state.styleSheet = widget->styleSheet();
    if (auto button = qobject_cast<QAbstractButton *>(widget))
        state.buttonText = button->text();
    state.font = widget->font();
    state.hidden = widget->isHidden();
    state.parent = widget->parentWidget();
    if (state.parent && state.parent->layout()) {
        QLayout *parentLayout = state.parent->layout();
        state.index = parentLayout->indexOf(widget);
        if (state.index >= 0) {
            if (auto box = qobject_cast<QBoxLayout *>(parentLayout))
                state.stretch = box->stretch(state.index);
            state.alignment = parentLayout->itemAt(state.index)->alignment();
        }
    }
    m_hostWidgets << state;
}

void SalaryRaisePanel::DetachPanelFromHost()
{
    if (m_detached)
        return;
    m_detached = true;
    if (m_scrollArea) {
        m_scrollArea->viewport()->removeEventFilter(this);
        if (QWidget *fields = m_scrollArea->takeWidget())
            fields->setParent(this);
        if (m_formerContent) {
            m_scrollArea->setWidget(m_formerContent);
            m_formerContent->show();
        }
        m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    if (m_resultView) {
        m_resultView->removeEventFilter(this);
        m_resultView->viewport()->removeEventFilter(this);
        disconnect(m_resultView->document(), nullptr, this, nullptr);
        m_resultView->document()->setDefaultStyleSheet(m_resultDefaultStyleSheet);
        m_resultView->setWordWrapMode(m_resultWrapMode);
        m_resultView->setVerticalScrollBarPolicy(m_resultVertical);
        m_resultView->setHorizontalScrollBarPolicy(m_resultHorizontal);
    }
    // Widgets go back into their layouts by ascending recorded index, so
    // that several taken from one layout land in their old order.
    QList<const HostWidgetState *> reinserted;
    for (const HostWidgetState &state : qAsConst(m_hostWidgets)) {
        QWidget *widget = state.widget;
        if (!widget)
            continue;
        if (state.parent && state.parent != widget->parentWidget()) {
            widget->setParent(state.parent);
            if (state.index >= 0 && qobject_cast<QBoxLayout *>(state.parent->layout()))
                reinserted << &state;
        }
        widget->setMinimumSize(state.minimumSize);
        widget->setMaximumSize(state.maximumSize);
        widget->setSizePolicy(state.sizePolicy);
        widget->setStyleSheet(state.styleSheet);
        widget->setFont(state.font);
        widget->setVisible(!state.hidden);
        if (auto button = qobject_cast<QAbstractButton *>(widget))
            button->setText(state.buttonText);
    }
    std::stable_sort(reinserted.begin(), reinserted.end(),
                     [](const HostWidgetState *a, const HostWidgetState *b) { return a->index < b->index; });
    for (const HostWidgetState *state : qAsConst(reinserted)) {
        auto box = qobject_cast<QBoxLayout *>(state->parent->layout());
        box->insertWidget(qMin(state->index, box->count()), state->widget, state->stretch, state->alignment);
    }
    if (m_actionLayout) {
        m_actionLayout->setSpacing(m_actionSpacing);
        for (int index = 0; index < m_actionStretches.size() && index < m_actionLayout->count(); ++index)
            m_actionLayout->setStretch(index, m_actionStretches.at(index));
    }
}

}   // namespace smarttax
