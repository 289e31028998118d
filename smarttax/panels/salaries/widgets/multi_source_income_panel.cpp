#include "smarttax/panels/salaries/widgets/multi_source_income_panel.h"

#include "smarttax/panels/salaries/widgets/minimum_wage_dialog.h"
#include "smarttax/panels/salaries/widgets/reference_dialogs.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace smarttax {
namespace {

const char kPanelStyle[] =
    "QWidget#smartTaxMultiSourceFields{background:transparent;}"
    "QLineEdit,QComboBox{min-height:0;max-height:26px;padding:0 6px;background:#FFFFFF;color:#163A5F;"
    "border:1px solid #C7D9EE;border-radius:5px;}"
    "QLineEdit:focus,QComboBox:focus{border:1px solid #1768B3;}"
    "QLineEdit:disabled{background:#EDF4FB;color:#596572;}"
    "QLabel,QRadioButton{background:transparent;color:#163A5F;font-size:13px;}"
    "QRadioButton{spacing:4px;}"
    "QRadioButton::indicator{width:12px;height:12px;border:2px solid #1768B3;border-radius:8px;background:#FFFFFF;}"
    "QRadioButton::indicator:checked{background:#1768B3;}"
    "QRadioButton::indicator:hover{border-color:#103D6B;}"
    "QRadioButton:focus{outline:1px solid #1768B3;}"
    "QToolButton{background:transparent;border:none;padding:0;min-width:20px;min-height:20px;}";

const char kResultFrame[] =
    "<html><head><style>body{font-family:'Microsoft YaHei UI';font-size:14px;color:#F7FBFF;}"
    "h3{font-size:14px;margin:0 0 8px;color:#F7FBFF;}p{margin:4px 0;}strong{font-weight:600;}</style></head><body>";

QString UnitText(int unit)
{
    return unit == 1 ? QStringLiteral("万元") : QStringLiteral("元");
}

QToolButton *HintButton(const QString &name, const QString &text, const QIcon &icon, QWidget *parent)
{
    auto button = new QToolButton(parent);
    button->setObjectName(name);
    button->setFixedSize(20, 24);
    button->setIcon(icon);
    button->setIconSize(QSize(18, 18));
    button->setAccessibleName(text);
    button->setToolTip(text);
    return button;
}

}   // namespace

MultiSourceIncomePanel::MultiSourceIncomePanel(const QMap<QString, QWidget *> &editors, MultiSourceSettings *settings,
                                               const QIcon &hintIcon, QWidget *parent)
        : QWidget(parent), m_editors(editors), m_settings(settings), m_hintIcon(hintIcon)
{
    setObjectName(QStringLiteral("smartTaxMultiSourceFields"));
    setMinimumHeight(226);
    setStyleSheet(QLatin1String(kPanelStyle));
    auto grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(6);

    m_floorCombo = qobject_cast<QComboBox *>(m_editors.value(QStringLiteral("salaryFloor")));
    m_minimumSalaryEdit = qobject_cast<QLineEdit *>(m_editors.value(QStringLiteral("minimumSalary")));
    Q_ASSERT(m_floorCombo && m_minimumSalaryEdit);
    m_floorCombo->setParent(this);
    m_floorCombo->hide();
    m_minimumSalaryEdit->setParent(this);
    m_minimumSalaryEdit->hide();

    auto floor = new QWidget(this);
    auto floorLayout = new QVBoxLayout(floor);
    floorLayout->setContentsMargins(0, 0, 0, 0);
    floorLayout->setSpacing(0);
    auto line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(6);
    floorLayout->addLayout(line);
    auto floorLabel = new QLabel(QStringLiteral("最低月工资发放模式"), floor);
    floorLabel->setWordWrap(false);
    floorLabel->setFixedWidth(180);
    line->addWidget(floorLabel);
    m_floorGroup = new QButtonGroup(this);
    m_floorGroup->setExclusive(true);
    const QString texts[] = {QStringLiteral("只发员工个人承担的社保+公积金"), QStringLiteral("当地要求的最低工资"),
                             QStringLiteral("自定义")};
    for (int mode = 0; mode < 3; ++mode) {
        auto button = new QRadioButton(texts[mode], floor);
        button->setObjectName(QStringLiteral("multiSourceSalaryFloor_%1").arg(mode));
        button->setProperty("fieldValue", mode);
        button->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        button->setFixedHeight(26);
        m_floorGroup->addButton(button, mode);
        connect(button, &QRadioButton::clicked, this, [this, mode] { FloorModeClicked(mode); });
        line->addWidget(button);
        if (mode == 1) {
            auto edit = HintButton(QStringLiteral("multiSourceEditMinimum"), QStringLiteral("选择当地最低工资地区"),
                                   m_hintIcon, floor);
            connect(edit, &QToolButton::clicked, button, &QRadioButton::click);
            line->addWidget(edit);
        }
    }
    m_customMinimumEdit = new QLineEdit(floor);
    m_customMinimumEdit->setObjectName(QStringLiteral("multiSourceCustomMinimum"));
    m_customMinimumEdit->setAccessibleName(QStringLiteral("自定义最低月工资"));
    m_customMinimumEdit->setFixedSize(110, 26);
    connect(m_customMinimumEdit, &QLineEdit::textEdited, this,
            [this](const QString &text) { CustomMinimumEdited(text); });
    line->addWidget(m_customMinimumEdit);
    auto minimumUnit = new QLabel(QStringLiteral("元"), floor);
    minimumUnit->setObjectName(QStringLiteral("multiSourceMinimumUnit"));
    minimumUnit->setFixedWidth(20);
    line->addWidget(minimumUnit);
    line->addStretch(1);
    auto floorError = MakeInlineError(floor);
    auto minimumError = MakeInlineError(floor);
    floorLayout->addWidget(floorError);
    floorLayout->addWidget(minimumError);
    auto minimumLabel = new QLabel(QStringLiteral("最低月工资"), this);
    minimumLabel->hide();
    m_cells.insert(QStringLiteral("salaryFloor"), floor);
    m_cells.insert(QStringLiteral("minimumSalary"), floor);
    m_labels.insert(QStringLiteral("salaryFloor"), floorLabel);
    m_labels.insert(QStringLiteral("minimumSalary"), minimumLabel);
    m_inlineErrors.insert(QStringLiteral("salaryFloor"), floorError);
    m_inlineErrors.insert(QStringLiteral("minimumSalary"), minimumError);
    grid->addWidget(floor, 0, 0);

    AddFieldRow(1, QStringLiteral("gross"), QStringLiteral("多家公司税前年收入总额"), QStringLiteral("元"), QString());
    AddFieldRow(2, QStringLiteral("social"), QStringLiteral("每月社保个人承担金额"), QStringLiteral("元"),
                QStringLiteral("配置社保公积金"));
    AddFieldRow(3, QStringLiteral("fund"), QStringLiteral("每月公积金个人承担金额"), QStringLiteral("元"), QString());
    AddFieldRow(4, QStringLiteral("special"), QStringLiteral("每月专项附加扣除总额"), QStringLiteral("元"),
                QStringLiteral("配置专项附加扣除"));
    AddFieldRow(5, QStringLiteral("region"), QStringLiteral("所在地区"), QString(), QString());
    AddFieldRow(6, QStringLiteral("laborPayment"), QStringLiteral("劳务报酬发放方式"), QString(), QString());

    connect(m_floorCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] { SyncSalaryFloor(); });
    SyncSalaryFloor();
}

MultiSourceIncomePanel::~MultiSourceIncomePanel() = default;

QLabel *MultiSourceIncomePanel::MakeInlineError(QWidget *parent)
{
    auto label = new QLabel(parent);
    label->setObjectName(QStringLiteral("smartTaxInlineError"));
    label->setWordWrap(false);
    label->hide();
    return label;
}

void MultiSourceIncomePanel::AddFieldRow(int row, const QString &key, const QString &label, const QString &unit,
                                         const QString &buttonText)
{
    auto cell = new QWidget(this);
    auto cellLayout = new QVBoxLayout(cell);
    cellLayout->setContentsMargins(0, 0, 0, 0);
    cellLayout->setSpacing(0);
    auto line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(4);
    cellLayout->addLayout(line);
    auto rowLabel = new QLabel(label, cell);
    rowLabel->setWordWrap(false);
    rowLabel->setFixedWidth(230);
    line->addWidget(rowLabel);
    if (QWidget *editor = m_editors.value(key)) {
        editor->setParent(cell);
        editor->setFixedHeight(26);
        editor->setAccessibleName(label);
        line->addWidget(editor, 1);
        editor->show();
        rowLabel->setBuddy(editor);
        if (auto edit = qobject_cast<QLineEdit *>(editor)) {
            // Only typing drops a confirmed choice; the program's own writes do not.
            if (key == QLatin1String("social") || key == QLatin1String("fund"))
                connect(edit, &QLineEdit::textEdited, this,
                        [this] { m_settings->socialChoice = SocialContributionChoice(); });
            else if (key == QLatin1String("special"))
                connect(edit, &QLineEdit::textEdited, this,
                        [this] { m_settings->deductionChoice = DeductionChoice(); });
        }
    }
    auto unitLabel = new QLabel(unit, cell);
    unitLabel->setObjectName(QStringLiteral("multiSourceUnit_") + key);
    unitLabel->setFixedWidth(20);
    line->addWidget(unitLabel);
    auto holder = new QWidget(cell);
    holder->setFixedSize(20, 26);
    line->addWidget(holder);
    if (!buttonText.isEmpty()) {
        auto holderLayout = new QHBoxLayout(holder);
        holderLayout->setContentsMargins(0, 0, 0, 0);
        auto button = HintButton(QStringLiteral("smartTaxFieldHelp_") + key, buttonText, m_hintIcon, holder);
        holderLayout->addWidget(button);
        if (key == QLatin1String("social")) {
            connect(button, &QToolButton::clicked, this, [this] {
                if (openSocialOverride)
                    openSocialOverride();
                else
                    EditSocialContribution();
            });
        } else {
            connect(button, &QToolButton::clicked, this, [this] {
                if (openDeductionOverride)
                    openDeductionOverride();
                else
                    EditDeductions();
            });
        }
    }
    auto error = MakeInlineError(cell);
    cellLayout->addWidget(error);
    m_cells.insert(key, cell);
    m_labels.insert(key, rowLabel);
    m_inlineErrors.insert(key, error);
    static_cast<QGridLayout *>(layout())->addWidget(cell, row, 0);
}

void MultiSourceIncomePanel::SyncSalaryFloor()
{
    const int mode = m_floorCombo->currentData().toInt();
    if (QAbstractButton *button = m_floorGroup->button(mode)) {
        QSignalBlocker blocker(button);
        button->setChecked(true);
    }
    m_customMinimumEdit->setEnabled(mode == 2);
    {
        QSignalBlocker blocker(m_customMinimumEdit);
        m_customMinimumEdit->setText(mode == 2 ? m_settings->customMinimumText : QString());
    }
    QString minimumText;
    if (mode == 1 && m_settings->minimumWageConfirmed)
        minimumText = m_unit == 1 ? QString::number(m_settings->minimumWage / 10000, 'f', 6)
                                  : QString::number(m_settings->minimumWage, 'f', 2);
    else if (mode == 2)
        minimumText = m_settings->customMinimumText;

    QAbstractButton *regional = m_floorGroup->button(1);
    QString regionalText = QStringLiteral("当地要求的最低工资");
    if (m_settings->minimumWageConfirmed)
        regionalText += QStringLiteral("(%1元)").arg(QString::number(m_settings->minimumWage, 'g', 12));
    regional->setText(regionalText);
    const QString tip = m_settings->minimumWageConfirmed
        ? QStringLiteral("%1：第一档最低月工资 %2 元")
              .arg(m_settings->minimumWageRegion, QString::number(m_settings->minimumWage, 'f', 2))
        : QStringLiteral("点击选项或编辑按钮，在最低工资窗口双击地区确认第一档金额。");
    regional->setToolTip(tip);
    if (auto edit = findChild<QToolButton *>(QStringLiteral("multiSourceEditMinimum")))
        edit->setToolTip(tip);
    m_customMinimumEdit->setToolTip(QStringLiteral("选择“自定义”后填写最低月工资。"));
    QSignalBlocker blocker(m_minimumSalaryEdit);
    m_minimumSalaryEdit->setText(mode == 0 ? QStringLiteral("0") : minimumText);
}

void MultiSourceIncomePanel::FloorModeClicked(int mode)
{
    m_previousFloorMode = m_floorCombo->currentData().toInt();
    QPointer<MultiSourceIncomePanel> guard(this);
    bool accepted = true;
    if (mode == 1)
        accepted = chooseMinimumOverride ? chooseMinimumOverride() : ChooseMinimumWage();
    if (!guard)
        return;
    if (accepted) {
        m_floorCombo->setCurrentIndex(m_floorCombo->findData(mode));
    } else if (QAbstractButton *previous = m_floorGroup->button(m_previousFloorMode)) {
        QSignalBlocker blocker(previous);
        previous->setChecked(true);
    }
    SyncSalaryFloor();
}

bool MultiSourceIncomePanel::StillEditable(quint64 startedUnder) const
{
    if (canEdit && !canEdit())
        return false;
    return !generation || generation() == startedUnder;
}

bool MultiSourceIncomePanel::ChooseMinimumWage()
{
    if (canEdit && !canEdit())
        return false;
    const quint64 startedUnder = generation ? generation() : 0;
    QPointer<MultiSourceIncomePanel> guard(this);
    // The dialog's parent is the window, which may outlive or take the panel with it.
    QPointer<MultiSourceMinimumWageDialog> dialog =
        new MultiSourceMinimumWageDialog(m_settings->minimumWageRegion, window());
    const int answer = dialog->exec();
    const int row = dialog ? dialog->SelectedIndex() : -1;
    delete dialog.data();
    if (answer != QDialog::Accepted || !guard || !StillEditable(startedUnder))
        return false;
    const QList<MinimumWageReferenceRow> &table = MinimumWageReferenceTable();
    if (row >= 0 && row < table.size()) {
        const double amount = table.at(row).tiers[0];
        if (std::isfinite(amount) && amount > 0 && amount <= 1000000000) {
            m_settings->minimumWage = amount;
            m_settings->minimumWageRegion = table.at(row).name;
            m_settings->minimumWageConfirmed = true;
            SyncSalaryFloor();
            if (onChanged)
                onChanged();
            return true;
        }
    }
    if (showInputError)
        showInputError(QStringLiteral("请在最低工资窗口确认有效的月工资金额。"), QStringLiteral("minimumSalary"));
    return false;
}

void MultiSourceIncomePanel::CustomMinimumEdited(const QString &text)
{
    m_settings->customMinimumText = text;
    m_settings->customMinimumUnit = m_unit;
    // Unblocked on purpose: the host's own handling of the field runs.
    m_minimumSalaryEdit->setText(text);
}

void MultiSourceIncomePanel::SetAmount(const QString &key, double yuan)
{
    auto edit = qobject_cast<QLineEdit *>(m_editors.value(key));
    if (!edit)
        return;
    QSignalBlocker blocker(edit);
    edit->setText(m_unit == 1 ? QString::number(yuan / 10000, 'f', 6) : QString::number(yuan, 'f', 2));
}

bool MultiSourceIncomePanel::EditSocialContribution()
{
    if (canEdit && !canEdit())
        return false;
    const quint64 startedUnder = generation ? generation() : 0;
    QPointer<MultiSourceIncomePanel> guard(this);
    SocialContributionChoice choice = m_settings->socialChoice;
    const bool accepted =
        SocialContributionEditor ? SocialContributionEditor(choice) : RunSocialContributionDialog(choice, window());
    if (!accepted || !guard || !StillEditable(startedUnder))
        return false;
    QString message;
    if (!VerifySocialRegionCurrent(choice, &message)) {
        if (showInputError)
            showInputError(message, QStringLiteral("social"));
        return false;
    }
    const SocialContributionAmounts amounts = ComputeSocialContribution(choice, 0);
    m_settings->socialChoice = choice;
    SetAmount(QStringLiteral("social"), amounts.employeeSocialCents / 100.0);
    SetAmount(QStringLiteral("fund"), amounts.employeeHousingCents / 100.0);
    if (onChanged)
        onChanged();
    return true;
}

bool MultiSourceIncomePanel::EditDeductions()
{
    if (canEdit && !canEdit())
        return false;
    const quint64 startedUnder = generation ? generation() : 0;
    QPointer<MultiSourceIncomePanel> guard(this);
    DeductionChoice choice = m_settings->deductionChoice;
    const bool accepted =
        DeductionItemsEditor ? DeductionItemsEditor(choice) : RunDeductionItemsDialog(choice, window());
    if (!accepted || !guard || !StillEditable(startedUnder))
        return false;
    QString message;
    if (!choice.MatchesCurrentRules(&message)) {
        if (showInputError)
            showInputError(message, QStringLiteral("special"));
        return false;
    }
    m_settings->deductionChoice = choice;
    SetAmount(QStringLiteral("special"), choice.amounts.monthlyCents / 100.0);
    if (onChanged)
        onChanged();
    return true;
}

void MultiSourceIncomePanel::ChangeUnit(int unit)
{
    QString &text = m_settings->customMinimumText;
    if (unit != m_settings->customMinimumUnit && !text.isEmpty()) {
        bool ok = false;
        const double value = text.trimmed().toDouble(&ok);
        if (ok && std::isfinite(value)) {
            const double converted = value * (m_settings->customMinimumUnit == 1 ? 10000 : 1) / (unit == 1 ? 10000 : 1);
            text = QString::number(converted, 'f', unit == 1 ? 6 : 2);
        }
    }
    m_settings->customMinimumUnit = unit;
    m_unit = unit;
    for (const char *key : {"gross", "social", "fund", "special"}) {
        if (auto label = findChild<QLabel *>(QStringLiteral("multiSourceUnit_") + QLatin1String(key)))
            label->setText(UnitText(unit));
    }
    if (auto label = findChild<QLabel *>(QStringLiteral("multiSourceMinimumUnit")))
        label->setText(UnitText(unit));
    SyncSalaryFloor();
}

bool MultiSourceIncomePanel::ValidateReferenceData(QString *failingKey, QString *message) const
{
    auto fail = [&](const QString &key, const QString &text) {
        if (failingKey)
            *failingKey = key;
        if (message)
            *message = text;
        return false;
    };
    const int mode = m_floorCombo->currentData().toInt();
    if (mode == 1 && !m_settings->minimumWageConfirmed)
        return fail(QStringLiteral("minimumSalary"),
                    QStringLiteral("请先在最低工资窗口选定并确认最低工资。默认参数不代表当地标准。"));
    if (mode == 2) {
        bool ok = false;
        const double value = m_settings->customMinimumText.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(value) || value < 0)
            return fail(QStringLiteral("minimumSalary"), QStringLiteral("请填写有效的自定义最低月工资。"));
    }
    QString check;
    if (!m_settings->socialChoice.regionId.isEmpty() && !VerifySocialRegionCurrent(m_settings->socialChoice, &check))
        return fail(QStringLiteral("social"), check);
    if (m_settings->deductionChoice.confirmed && !m_settings->deductionChoice.MatchesCurrentRules(&check))
        return fail(QStringLiteral("special"), check);
    return true;
}

bool MultiSourceIncomePanel::RestyleResult(QTextBrowser *browser, const QString &html)
{
    browser->setProperty("multiSourceOriginalHtml", html);
    browser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    browser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QString text = html;
    text.remove(QRegularExpression(QStringLiteral("^\\s*<h3\\b[^>]*>\\s*计算过程与说明\\s*</h3>\\s*"),
                                   QRegularExpression::CaseInsensitiveOption));
    const char *const colours[][2] = {{"#050f28", "#103D6B"}, {"#F0F0F0", "#F7FBFF"}, {"#ef63fc", "#8EC9FF"},
                                      {"#e8e810", "#A8D7FF"}, {"#01c5e0", "#C9E4FF"}, {"#f4550c", "#A8D7FF"},
                                      {"#e3dfdc", "#F7FBFF"}};
    for (const auto &pair : colours)
        text.replace(QLatin1String(pair[0]), QLatin1String(pair[1]), Qt::CaseInsensitive);
    text.replace(QStringLiteral("padding:18px;line-height:1.8"), QStringLiteral("padding:8px"), Qt::CaseInsensitive);
    const QString page = QLatin1String(kResultFrame) + text + QStringLiteral("</body></html>");

    const int width = qMax(1, browser->viewport()->width());
    const int available = qMax(1, browser->viewport()->height() - 4);
    static const QRegularExpression fontSize(QStringLiteral("font-size\\s*:\\s*[0-9.]+px"),
                                             QRegularExpression::CaseInsensitiveOption);
    int size = 14;
    bool fits = false;
    for (; size >= 8; --size) {
        QString copy = page;
        copy.replace(fontSize, QStringLiteral("font-size:%1px").arg(size));
        if (size <= 11)
            copy.replace(QStringLiteral("margin:4px 0"), QStringLiteral("margin:2px 0"));
        browser->setHtml(copy);
        browser->document()->setTextWidth(width);
        if (static_cast<int>(std::ceil(browser->document()->size().height())) <= available) {
            fits = true;
            break;
        }
    }
    if (!fits)
        size = 8;
    browser->setProperty("multiSourcePreviewFontPixels", size);
    browser->setProperty("multiSourcePreviewFits", fits);
    browser->verticalScrollBar()->setValue(0);
    browser->horizontalScrollBar()->setValue(0);
    return fits;
}

}   // namespace smarttax
