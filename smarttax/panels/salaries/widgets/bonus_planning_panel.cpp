#include "smarttax/panels/salaries/widgets/bonus_planning_panel.h"

#include "smarttax/panels/info_tip_html.h"
#include "smarttax/panels/salaries/bonus_planning_task.h"
#include "smarttax/panels/salaries/widgets/minimum_wage_dialog.h"
#include "smarttax/panels/salaries/widgets/reference_dialogs.h"
#include "widgets/field_marks.h"
#include "widgets/footer_reading.h"
#include "widgets/original_help_footer.h"

#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace smarttax {
namespace {

const char kPanelStyle[] =
    "QWidget#bonusPlanningPanel{background:#FFFFFF;color:#163A5F;}"
    "QWidget#bonusFieldsHost,QWidget#smartTaxInputForm{background:#FFFFFF;}"
    "QLabel{color:#163A5F;font-size:14px;}"
    "QLabel#bonusHeading{color:#164B82;font-size:17px;font-weight:700;}"
    "QLabel#bonusIntro{color:#1768B3;font-size:14px;}"
    "QLabel#bonusNotice{color:#526D88;font-size:12px;}"
    "QLineEdit,QComboBox{background:#FFFFFF;color:#163A5F;border:1px solid #C7D9EE;border-radius:3px;"
    "min-height:27px;padding:0 6px;font-size:14px;}"
    "QLineEdit:focus,QComboBox:focus{border:2px solid #1768B3;padding:0 5px;}"
    "QLineEdit:read-only{background:#EDF4FB;}"
    "QRadioButton{color:#163A5F;font-size:13px;spacing:4px;}"
    "QPushButton{min-height:30px;border:1px solid #C7D9EE;border-radius:4px;padding:0 18px;color:#1768B3;"
    "background:#EEF5FC;}"
    "QPushButton:focus{border:2px solid #1768B3;}"
    "QPushButton:hover{border-color:#1768B3;}"
    "QPushButton:disabled{color:#596572;background:#E1E5EA;}"
    "QPushButton#bonusCalculate,QPushButton#primaryButton{color:#FFFFFF;background:#1768B3;border-color:#1768B3;}"
    "QToolButton{background:transparent;border:none;padding:0;}"
    "QToolButton:focus{border:1px solid #1768B3;}"
    "QTextBrowser#bonusResult,QTextBrowser#smartTaxResult{background:#F6FAFF;color:#163A5F;"
    "border:1px solid #8EC1EF;padding:4px;}"
    "QLabel#bonusError{color:#B4233F;font-size:12px;}";

const char kArticleStyle[] =
    "QPushButton{background:transparent;border:none;color:#1768B3;font-size:12px;font-weight:600;"
    "text-decoration:underline;min-height:24px;padding:0;}"
    "QPushButton:disabled{color:#526D88;text-decoration:none;}"
    "QPushButton:focus{border:1px solid #1768B3;}";

const char *const kAmountKeys[] = {"salary", "bonus", "social", "fund", "special"};
constexpr int kMinimumResultHeight = 200;

QString AmountText(double value, int unit)
{
    return QString::number(value, 'f', unit == 1 ? 6 : 2);
}

QString UnitText(int unit)
{
    return unit == 1 ? QStringLiteral("万元") : QStringLiteral("元");
}

QLabel *CentredLabel(const QString &name, const QString &text, QWidget *parent)
{
    auto label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

QToolButton *EditButton(const QString &name, const QString &text, QWidget *parent)
{
    auto button = new QToolButton(parent);
    button->setObjectName(name);
    button->setToolTip(text);
    button->setAccessibleName(text);
    button->setIcon(HintIcon());
    button->setIconSize(QSize(20, 20));
    button->setFixedSize(28, 28);
    return button;
}

}   // namespace

QString RestyleBonusResultHtml(const QString &html)
{
    QString text = html;
    text.remove(
        QRegularExpression(QStringLiteral("<h3[^>]*>.*?</h3>"), QRegularExpression::DotMatchesEverythingOption));
    if (!text.isEmpty()) {
        text += QStringLiteral("<p>")
            + AppendInfoTipHtml(QStringLiteral("工资部分应纳税所得额"),
                                QStringLiteral("工资部分应纳税所得额，注意有可能出现负数"))
            + QChar(0x3000)
            + AppendInfoTipHtml(QStringLiteral("年终奖应纳税所得额"),
                                QStringLiteral("年终奖应纳税所得额，不可能为负数"))
            + QStringLiteral("</p>");
    }
    text.replace(QStringLiteral("<div style='background-color:#050f28;color:#F0F0F0;padding:18px;line-height:1.8'>"),
                 QStringLiteral("<div style='color:#163A5F'>"));
    text.remove(QStringLiteral("结果(注意税后年收入是扣掉社保/公积金/个税后到手的部分)："));
    const char *const colours[][2] = {{"#e8e810", "#185FAF"},
                                      {"#fbf045", "#185FAF"},
                                      {"#01c5e0", "#1768B3"},
                                      {"#e3dfdc", "#17212B"},
                                      {"#f4550c", "#B44C0A"}};
    for (const auto &pair : colours)
        text.replace(QLatin1String(pair[0]), QLatin1String(pair[1]), Qt::CaseInsensitive);
    return QStringLiteral("<html><head><style>p{margin:1px 0;}body{color:#163A5F;font-size:14px;}</style></head><body>")
        + text + QStringLiteral("</body></html>");
}

BonusPlanningPanel::BonusPlanningPanel(BonusPlanningChoices *choices, int unit, QWidget *parent,
                                       QPushButton *hostCalculateButton, QScrollArea *hostScrollArea)
        : QWidget(parent), m_choices(choices), m_unit(unit == 1 ? 1 : 0), m_hostScrollArea(hostScrollArea)
{
    setObjectName(QStringLiteral("bonusPlanningPanel"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QLatin1String(kPanelStyle));
    auto layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 6, 12, 6);
    layout->setSpacing(4);
    layout->addWidget(CentredLabel(QStringLiteral("bonusHeading"),
                                   QStringLiteral("月工资固定，需在年度某个月内发放年终奖，相应年终奖方案设计"), this));
    layout->addWidget(CentredLabel(QStringLiteral("bonusIntro"),
                                   QStringLiteral("输入月工资以及准备发放的年终奖金额，设计年终奖发放方案"), this));
    layout->addWidget(
        CentredLabel(QStringLiteral("bonusNotice"),
                     QStringLiteral("此测算仅考虑个人每月承担金额不变的情况；未发年终奖时可填“1元”试算。"), this));

    m_fieldsHost = new QWidget(this);
    m_fieldsHost->setObjectName(hostScrollArea ? QStringLiteral("smartTaxInputForm")
                                               : QStringLiteral("bonusFieldsHost"));
    m_fieldsHost->setAttribute(Qt::WA_StyledBackground);
    auto hostLayout = new QVBoxLayout(m_fieldsHost);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    hostLayout->setSpacing(4);
    hostLayout->setAlignment(Qt::AlignTop);
    BuildFloorRow(m_fieldsHost);

    auto rows = new QVBoxLayout;
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(3);
    hostLayout->addLayout(rows);
    auto months = new QComboBox(m_fieldsHost);
    for (int month = 1; month <= 12; ++month)
        months->addItem(QString::number(month), month);
    months->setCurrentIndex(11);
    const QString none;
    AddFieldRow(m_fieldsHost, rows, QStringLiteral("salary"), QStringLiteral("* 税前月工资"),
                new QLineEdit(m_fieldsHost), UnitText(m_unit), none, none);
    AddFieldRow(m_fieldsHost, rows, QStringLiteral("months"), QStringLiteral("工资一年发放总月份数"), months,
                QStringLiteral("月"), none, none);
    AddFieldRow(m_fieldsHost, rows, QStringLiteral("bonus"), QStringLiteral("* 年终奖发放金额"),
                new QLineEdit(m_fieldsHost), UnitText(m_unit), none, none);
    AddFieldRow(m_fieldsHost, rows, QStringLiteral("social"), QStringLiteral("每月社保个人承担金额"),
                new QLineEdit(m_fieldsHost), UnitText(m_unit), QStringLiteral("bonusSocialEdit"),
                QStringLiteral("配置社保与公积金"));
    AddFieldRow(m_fieldsHost, rows, QStringLiteral("fund"), QStringLiteral("每月公积金个人承担金额"),
                new QLineEdit(m_fieldsHost), UnitText(m_unit), none, none);
    AddFieldRow(m_fieldsHost, rows, QStringLiteral("special"), QStringLiteral("每月专项附加扣除总额"),
                new QLineEdit(m_fieldsHost), UnitText(m_unit), QStringLiteral("bonusDeductionEdit"),
                QStringLiteral("配置专项附加扣除"));
    connect(months, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] { InvalidateResult(); });

    if (hostScrollArea) {
        hostScrollArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        hostScrollArea->setWidget(m_fieldsHost);
        hostScrollArea->setFixedHeight(m_fieldsHost->sizeHint().height() + 2);
        layout->addWidget(hostScrollArea);
    } else {
        layout->addWidget(m_fieldsHost);
    }

    auto buttons = new QHBoxLayout;
    m_calculateButton = hostCalculateButton;
    if (!hostCalculateButton) {
        auto own = new QPushButton(this);
        own->setObjectName(QStringLiteral("bonusCalculate"));
        connect(own, &QPushButton::clicked, this, [this] { Calculate(); });
        m_calculateButton = own;
    }
    m_calculateButton->setText(QStringLiteral("测 算"));
    m_calculateButton->setFixedWidth(145);
    auto clear = new QPushButton(QStringLiteral("清空结果"), this);
    clear->setObjectName(QStringLiteral("bonusClearResult"));
    clear->setFixedWidth(145);
    connect(clear, &QPushButton::clicked, this, [this] { InvalidateResult(); });
    buttons->addStretch();
    buttons->addWidget(m_calculateButton);
    buttons->addStretch();
    buttons->addWidget(clear);
    buttons->addStretch();
    layout->addLayout(buttons);

    m_errorLabel = new QLabel(this);
    m_errorLabel->setObjectName(QStringLiteral("bonusError"));
    m_errorLabel->setWordWrap(true);
    m_errorLabel->hide();
    layout->addWidget(m_errorLabel);
    auto resultLabel = new QLabel(QStringLiteral("结果（税后年收入为扣掉社保、公积金、个税后到手的部分）："), this);
    resultLabel->setObjectName(QStringLiteral("bonusResultLabel"));
    layout->addWidget(resultLabel);

    m_resultView = new QTextBrowser(this);
    m_resultView->setObjectName(hostScrollArea ? QStringLiteral("smartTaxResult") : QStringLiteral("bonusResult"));
    m_resultView->setOpenLinks(false);
    m_resultView->setOpenExternalLinks(false);
    m_resultView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_resultView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_resultView->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QFont resultFont = m_resultView->font();
    resultFont.setPixelSize(14);
    m_resultView->setFont(resultFont);
    m_resultView->setMinimumHeight(kMinimumResultHeight);
    layout->addWidget(m_resultView);

    auto links = new FooterReading::Row;
    links->setSpacing(12);
    const char *const articles[][2] = {{"年终奖发放5点注意事项", "nzjzysx"},
                                       {"年终奖合并与单独计税的区别", "nzjdlhbjs"},
                                       {"年终奖何时应合并计税？", "nzjhbjs"},
                                       {"工资发放波动太大有问题吗？", "gzbdd"}};
    for (const auto &article : articles) {
        auto link = new QPushButton(QString::fromUtf8(article[0]), this);
        link->setObjectName(QStringLiteral("bonusArticleLink"));
        link->setProperty("resourceId", QString::fromLatin1(article[1]));
        link->setStyleSheet(QLatin1String(kArticleStyle));
        AddFooterReadingLink(link, QString::fromLatin1(article[1]));
        links->addWidget(link);
    }
    links->addStretch();
    layout->addLayout(links);
    layout->addStretch();

    RefreshFloorControls();
    InvalidateResult();
    if (hostScrollArea)
        QTimer::singleShot(0, this, [this] { RefitHostArea(); });
}

BonusPlanningPanel::~BonusPlanningPanel()
{
    if (m_task) {
        m_task->disconnect(this);
        m_task->wait();
        delete m_task;
        m_task = nullptr;
    }
}

void BonusPlanningPanel::BuildFloorRow(QWidget *host)
{
    auto row = new QWidget(host);
    row->setObjectName(QStringLiteral("smartTaxField_salaryFloor"));
    auto layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto label = new QLabel(QStringLiteral("最低月工资发放模式"), row);
    label->setObjectName(QStringLiteral("bonusFloorLabel"));
    layout->addWidget(label);
    const QString texts[] = {QStringLiteral("只发员工个人承担的社保＋公积金"),
                             QStringLiteral("当地要求的最低工资（待选择）"), QStringLiteral("自定义")};
    for (int mode = 0; mode < 3; ++mode) {
        auto button = new QRadioButton(texts[mode], row);
        button->setObjectName(QStringLiteral("bonusSalaryFloor_%1").arg(mode));
        // The hidden combo box holds the mode; the buttons only mirror it.
        button->setAutoExclusive(false);
        connect(button, &QRadioButton::clicked, this, [this, mode] { SelectFloorMode(mode); });
        m_floorButtons << button;
        layout->addWidget(button);
        if (mode == 1) {
            m_regionButton =
                EditButton(QStringLiteral("bonusMinimumWageEdit"), QStringLiteral("选择最低工资地区"), row);
            connect(m_regionButton, &QToolButton::clicked, this, [this] { ChooseMinimumWageRegion(); });
            layout->addWidget(m_regionButton);
        }
    }
    auto custom = new QWidget(row);
    custom->setObjectName(QStringLiteral("smartTaxField_minimumSalary"));
    auto customLayout = new QHBoxLayout(custom);
    customLayout->setContentsMargins(0, 0, 0, 0);
    customLayout->setSpacing(8);
    m_customMinimumInput = new QLineEdit(custom);
    m_customMinimumInput->setObjectName(QStringLiteral("bonusCustomMinimum"));
    m_customMinimumInput->setFixedWidth(90);
    m_customMinimumInput->setAccessibleName(QStringLiteral("自定义最低月工资"));
    m_customUnitLabel = new QLabel(UnitText(m_unit), custom);
    m_customUnitLabel->setObjectName(QStringLiteral("bonusCustomUnit"));
    customLayout->addWidget(m_customMinimumInput);
    customLayout->addWidget(m_customUnitLabel);
    layout->addWidget(custom);
    layout->addStretch();
    connect(m_customMinimumInput, &QLineEdit::textChanged, this, [this] {
        if (m_floorMode->currentIndex() != 2)
            return;
        SyncMinimumSalaryField();
        InvalidateResult();
    });

    m_floorMode = new QComboBox(row);
    m_floorMode->setObjectName(QStringLiteral("smartTaxInput_salaryFloor"));
    m_floorMode->addItem(QStringLiteral("个人社保公积金合计"), 0);
    m_floorMode->addItem(QStringLiteral("所在地区最低工资"), 1);
    m_floorMode->addItem(QStringLiteral("自定义下限"), 2);
    m_floorMode->hide();
    connect(m_floorMode, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] {
        RefreshFloorControls();
        InvalidateResult();
    });
    m_minimumSalaryInput = new QLineEdit(QStringLiteral("0"), row);
    m_minimumSalaryInput->setObjectName(QStringLiteral("smartTaxInput_minimumSalary"));
    m_minimumSalaryInput->setAccessibleName(QStringLiteral("最低月工资"));
    m_minimumSalaryInput->hide();
    m_inputs.insert(QStringLiteral("salaryFloor"), m_floorMode);
    m_inputs.insert(QStringLiteral("minimumSalary"), m_minimumSalaryInput);
    host->layout()->addWidget(row);
}

void BonusPlanningPanel::AddFieldRow(QWidget *host, QVBoxLayout *rows, const QString &key, const QString &label,
                                     QWidget *editor, const QString &unitText, const QString &buttonName,
                                     const QString &buttonText)
{
    auto row = new QWidget(host);
    row->setObjectName(QStringLiteral("smartTaxField_") + key);
    auto layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    auto rowLabel = new QLabel(label, row);
    rowLabel->setObjectName(QStringLiteral("bonusLabel_") + key);
    rowLabel->setWordWrap(true);
    rowLabel->setFixedWidth(195);
    rowLabel->setBuddy(editor);
    editor->setParent(row);
    editor->setObjectName(QStringLiteral("smartTaxInput_") + key);
    editor->setMinimumWidth(100);
    QString accessible = label;
    if (accessible.startsWith(QLatin1String("* ")))
        accessible.remove(0, 2);
    editor->setAccessibleName(accessible);
    auto unitLabel = new QLabel(unitText, row);
    unitLabel->setObjectName(QStringLiteral("bonusUnit_") + key);
    unitLabel->setWordWrap(true);
    unitLabel->setFixedWidth(30);
    layout->addWidget(rowLabel);
    layout->addWidget(editor, 1);
    layout->addWidget(unitLabel);
    if (buttonName.isEmpty()) {
        auto spacer = new QWidget(row);
        spacer->setFixedWidth(28);
        layout->addWidget(spacer);
    } else {
        auto button = EditButton(buttonName, buttonText, row);
        layout->addWidget(button);
        if (key == QLatin1String("social"))
            connect(button, &QToolButton::clicked, this, [this] { EditSocialContribution(); });
        else
            connect(button, &QToolButton::clicked, this, [this] { EditDeductions(); });
    }
    rows->addWidget(row);
    m_inputs.insert(key, editor);
    if (auto edit = qobject_cast<QLineEdit *>(editor)) {
        edit->setMaxLength(32);
        m_unitLabels << unitLabel;
        connect(edit, &QLineEdit::textChanged, this, [this, key] { AmountEdited(key); });
        connect(edit, &QLineEdit::returnPressed, this, [this] { Calculate(); });
    }
}

void BonusPlanningPanel::InvalidateResult()
{
    if (m_restoring)
        return;
    ++m_generation;
    m_lastResult = SmartTaxResult();
    m_errorLabel->hide();
    m_resultView->clear();
    m_resultView->setFixedHeight(kMinimumResultHeight);
    m_resultView->setAccessibleDescription(QStringLiteral("尚未测算，或参数已变更；请点击测算。"));
    if (ResultClearedHandler)
        ResultClearedHandler();
}

void BonusPlanningPanel::AmountEdited(const QString &key)
{
    if (m_restoring)
        return;
    // A typed amount replaces what a dialog confirmed.
    if (key == QLatin1String("social") || key == QLatin1String("fund"))
        m_choices->social = SocialContributionChoice();
    else if (key == QLatin1String("special"))
        m_choices->deductions = DeductionChoice();
    InvalidateResult();
}

void BonusPlanningPanel::SelectFloorMode(int mode)
{
    if (mode != 1 || !m_choices->minimumWage.regionId.isEmpty()) {
        m_floorMode->setCurrentIndex(mode);
    } else if (ChooseMinimumWageRegion()) {
        return;
    }
    RefreshFloorControls();
}

void BonusPlanningPanel::RefreshFloorControls()
{
    const int mode = m_floorMode->currentIndex();
    for (int index = 0; index < m_floorButtons.size(); ++index) {
        QSignalBlocker blocker(m_floorButtons[index]);
        m_floorButtons[index]->setChecked(index == mode);
    }
    const double amount = m_choices->minimumWage.amount;
    m_floorButtons[1]->setText(
        amount > 0 ? QStringLiteral("当地要求的最低工资（%1元）").arg(static_cast<qint64>(std::floor(amount + 0.5)))
                   : QStringLiteral("当地要求的最低工资（待选择）"));
    m_regionButton->setVisible(mode == 1);
    m_customMinimumInput->setReadOnly(mode != 2);
    SyncMinimumSalaryField();
}

void BonusPlanningPanel::SyncMinimumSalaryField()
{
    const int mode = m_floorMode->currentIndex();
    QString text;
    if (mode == 2) {
        text = m_customMinimumInput->text();
        if (text.isEmpty())
            text = QStringLiteral("0");
    } else if (mode == 1) {
        const double yuan = m_choices->minimumWage.amount;
        text = AmountText(m_unit == 1 ? yuan / 10000 : yuan, m_unit);
    } else {
        text = AmountText(0, m_unit);
    }
    QSignalBlocker blocker(m_minimumSalaryInput);
    m_minimumSalaryInput->setText(text);
}

bool BonusPlanningPanel::ChooseMinimumWageRegion()
{
    const quint64 startedUnder = m_generation;
    MinimumWageDialog dialog(m_choices->minimumWage.regionId, this);
    if (dialog.exec() != QDialog::Accepted || m_generation != startedUnder)
        return false;
    m_choices->minimumWage = dialog.Choice();
    {
        QSignalBlocker blocker(m_floorMode);
        m_floorMode->setCurrentIndex(1);
    }
    RefreshFloorControls();
    InvalidateResult();
    return true;
}

void BonusPlanningPanel::EditSocialContribution()
{
    const quint64 startedUnder = m_generation;
    SocialContributionChoice choice = m_choices->social;
    const bool accepted =
        SocialContributionEditor ? SocialContributionEditor(choice) : RunSocialContributionDialog(choice, this);
    if (!accepted || m_generation != startedUnder)
        return;
    m_choices->social = choice;
    const SocialContributionAmounts amounts = ComputeSocialContribution(choice, 0);
    SetAmountField(QStringLiteral("social"), amounts.employeeSocialCents / 100.0);
    SetAmountField(QStringLiteral("fund"), amounts.employeeHousingCents / 100.0);
    InvalidateResult();
}

void BonusPlanningPanel::EditDeductions()
{
    const quint64 startedUnder = m_generation;
    DeductionChoice choice = m_choices->deductions;
    const bool accepted = DeductionItemsEditor ? DeductionItemsEditor(choice) : RunDeductionItemsDialog(choice, this);
    if (!accepted || m_generation != startedUnder)
        return;
    m_choices->deductions = choice;
    SetAmountField(QStringLiteral("special"), choice.amounts.monthlyCents / 100.0);
    InvalidateResult();
}

void BonusPlanningPanel::SetAmountField(const QString &key, double yuan)
{
    auto edit = qobject_cast<QLineEdit *>(m_inputs.value(key));
    if (!edit)
        return;
    QSignalBlocker blocker(edit);
    edit->setText(AmountText(m_unit == 1 ? yuan / 10000 : yuan, m_unit));
}

bool BonusPlanningPanel::CheckReferenceData(QString &message) const
{
    if (m_floorMode->currentData().toInt() == 1 && !ValidateMinimumWageChoice(m_choices->minimumWage, &message))
        return false;
    if (!m_choices->social.regionId.isEmpty() && !VerifySocialRegionCurrent(m_choices->social, &message))
        return false;
    if (m_choices->deductions.confirmed && !m_choices->deductions.MatchesCurrentRules(&message))
        return false;
    return true;
}

void BonusPlanningPanel::ShowError(const QString &message)
{
    m_errorLabel->setText(message);
    m_errorLabel->show();
}

void BonusPlanningPanel::Calculate()
{
    if (m_task)
        return;
    InvalidateResult();
    SmartTaxRequest request;
    request.scenarioId = QStringLiteral("bonus-planning");
    request.unit = m_unit;
    for (auto it = m_inputs.cbegin(); it != m_inputs.cend(); ++it) {
        if (auto combo = qobject_cast<QComboBox *>(it.value())) {
            request.values.insert(it.key(), combo->currentData().toDouble());
            continue;
        }
        auto edit = qobject_cast<QLineEdit *>(it.value());
        if (!edit)
            continue;
        const QString text = edit->text().trimmed();
        const bool emptyIsZero = it.key() == QLatin1String("social") || it.key() == QLatin1String("fund")
            || it.key() == QLatin1String("special");
        bool ok = false;
        double value = 0;
        if (text.isEmpty()) {
            ok = emptyIsZero;
        } else {
            value = text.toDouble(&ok);
            ok = ok && std::isfinite(value) && value >= 0;
        }
        if (!ok) {
            ShowError(QStringLiteral("请为“%1”填写有效的非负金额。").arg(edit->accessibleName()));
            edit->setFocus();
            return;
        }
        request.values.insert(it.key(), value);
    }
    QString message;
    if (!CheckReferenceData(message)) {
        ShowError(message);
        return;
    }
    const quint64 startedUnder = m_generation;
    m_task = new BonusPlanningTask(this);
    m_task->request = request;
    if (m_calculateButton) {
        m_calculateButton->setEnabled(false);
        m_calculateButton->setText(QStringLiteral("测算中…"));
    }
    connect(m_task, &QThread::finished, this, [this, startedUnder] { FinishCalculation(startedUnder); });
    m_task->start(QThread::InheritPriority);
}

void BonusPlanningPanel::FinishCalculation(quint64 startedUnder)
{
    if (!m_task)
        return;
    const SmartTaxResult result = m_task->result;
    m_task->deleteLater();
    m_task = nullptr;
    if (m_calculateButton) {
        m_calculateButton->setEnabled(true);
        m_calculateButton->setText(QStringLiteral("测 算"));
    }
    if (m_generation != startedUnder)
        return;
    QString message;
    if (!CheckReferenceData(message)) {
        ShowError(message);
        return;
    }
    if (!result.ok) {
        ShowError(result.message);
        if (auto edit = qobject_cast<QLineEdit *>(m_inputs.value(result.failingKey)))
            edit->setFocus();
        return;
    }
    m_lastResult = result;
    m_resultView->setHtml(RestyleBonusResultHtml(result.html));
    FitResultHeight();
    if (ResultReadyHandler)
        ResultReadyHandler(result);
}

void BonusPlanningPanel::FitResultHeight()
{
    if (!m_lastResult.ok)
        return;
    QTextDocument *document = m_resultView->document();
    document->setTextWidth(qMax(1, m_resultView->viewport()->width()));
    const int height = qMax(kMinimumResultHeight, static_cast<int>(std::ceil(document->size().height())) + 16);
    if (m_resultView->height() != height || m_resultView->minimumHeight() != height)
        m_resultView->setFixedHeight(height);
    m_resultView->verticalScrollBar()->setValue(0);
    m_resultView->horizontalScrollBar()->setValue(0);
}

void BonusPlanningPanel::RefitHostArea()
{
    if (!m_hostScrollArea)
        return;
    m_fieldsHost->ensurePolished();
    const int height = m_fieldsHost->minimumSizeHint().height() + 2;
    if (m_hostScrollArea->height() != height) {
        m_hostScrollArea->setFixedHeight(height);
        layout()->invalidate();
        layout()->activate();
    }
}

void BonusPlanningPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    QTimer::singleShot(0, this, [this] {
        RefitHostArea();
        FitResultHeight();
    });
}

bool BonusPlanningPanel::ChangeUnit(int unit)
{
    if (unit == m_unit)
        return true;
    QList<QLineEdit *> amounts;
    for (const char *key : kAmountKeys)
        amounts << qobject_cast<QLineEdit *>(m_inputs.value(QLatin1String(key)));
    amounts << m_customMinimumInput;
    const double scale = m_unit == 1 ? 1000000.0 : 100.0;
    for (QLineEdit *edit : amounts) {
        const QString text = edit->text().trimmed();
        if (text.isEmpty())
            continue;
        bool ok = false;
        const double value = text.toDouble(&ok);
        const double scaled = value * scale;
        if (!ok || !std::isfinite(scaled) || value < 0 || std::fabs(scaled - std::round(scaled)) > 0.0001) {
            ShowError(QStringLiteral("请先填写精确到分的非负金额，再切换单位。"));
            edit->setFocus();
            return false;
        }
    }
    m_restoring = true;
    for (QLineEdit *edit : amounts) {
        const QString text = edit->text().trimmed();
        if (text.isEmpty())
            continue;
        const double value = text.toDouble();
        QSignalBlocker blocker(edit);
        edit->setText(AmountText(unit == 1 ? value * 0.0001 : value * 10000, unit));
    }
    m_unit = unit;
    for (QLabel *label : qAsConst(m_unitLabels))
        label->setText(UnitText(unit));
    m_customUnitLabel->setText(UnitText(unit));
    SyncMinimumSalaryField();
    m_restoring = false;
    InvalidateResult();
    return true;
}

void BonusPlanningPanel::ApplyScenarioState(const QMap<QString, QVariant> &state)
{
    m_restoring = true;
    for (auto it = m_inputs.cbegin(); it != m_inputs.cend(); ++it) {
        if (!state.contains(it.key()))
            continue;
        const QVariant value = state.value(it.key());
        QSignalBlocker blocker(it.value());
        if (auto combo = qobject_cast<QComboBox *>(it.value()))
            combo->setCurrentIndex(combo->findData(value.toInt()));
        else if (auto edit = qobject_cast<QLineEdit *>(it.value()))
            edit->setText(value.toString());
    }
    {
        QSignalBlocker blocker(m_customMinimumInput);
        m_customMinimumInput->setText(state.value(QStringLiteral("_custom")).toString());
    }
    RefreshFloorControls();
    m_restoring = false;
    InvalidateResult();
}

QMap<QString, QVariant> BonusPlanningPanel::CaptureState() const
{
    QMap<QString, QVariant> state;
    state.insert(QStringLiteral("_unit"), m_unit);
    state.insert(QStringLiteral("_custom"), m_customMinimumInput->text());
    for (auto it = m_inputs.cbegin(); it != m_inputs.cend(); ++it) {
        if (auto combo = qobject_cast<QComboBox *>(it.value()))
            state.insert(it.key(), combo->currentData());
        else if (auto edit = qobject_cast<QLineEdit *>(it.value()))
            state.insert(it.key(), edit->text());
    }
    return state;
}

}   // namespace smarttax
