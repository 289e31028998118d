#include "smarttax/panels/salaries/widgets/retirement_panel.h"

#include "smarttax/panels/salaries/pension_data_store.h"
#include "smarttax/panels/salaries/pension_data_transport.h"
#include "smarttax/panels/salaries/salary_measurement.h"
#include "smarttax/panels/salaries/widgets/retirement_region_dialog.h"
#include "smarttax/panels/salaries/widgets/retirement_result_view.h"
#include "widgets/field_marks.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using namespace smarttax;

namespace RetirementUi {
namespace {

const char kMutedStyle[] = "color:#526D88;font-size:12px;";
const char kErrorStyle[] = "color:#B4233F;font-size:13px;";

QString YuanText(qint64 cents)
{
    return CentsText(cents);
}

QString Shortest(double value)
{
    return QString::number(value, 'g', 15);
}

bool ReadNumber(const QString &text, double &number)
{
    bool ok = false;
    number = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok && std::isfinite(number);
}

void Repolish(QWidget *widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

}   // namespace

bool IsRetirementScenario(const QString &scenarioId)
{
    return scenarioId == QLatin1String("retirement-age") || scenarioId == QLatin1String("pension");
}

Panel::Panel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("retirementPensionPanel"));
    setMinimumSize(0, 0);
    setAttribute(Qt::WA_StyledBackground);
    const QString self = QStringLiteral("#retirementPensionPanel");
    setStyleSheet(QStringLiteral(
                      "%1 { background: #FFFFFF; color: #163A5F; }"
                      "%1 QLabel, %1 QRadioButton { color: #163A5F; font-size: 14px; }"
                      "%1 QLineEdit, %1 QSpinBox, %1 QDateEdit, %1 QComboBox { background: #FFFFFF; color: #163A5F; "
                      "border: 1px solid #A9C5E2; border-radius: 3px; min-height: 0; padding: 0 4px; font-size: 14px; }"
                      "%1 QPushButton { background: #EEF5FC; color: #1768B3; border: 1px solid #A9C5E2; "
                      "border-radius: 4px; min-height: 0; padding: 0 9px; font-size: 14px; }"
                      "%1 QPushButton:hover { background: #E1EFFC; }"
                      "%1 QPushButton:focus { border: 2px solid #1768B3; }"
                      "%1 QPushButton:disabled { color: #6C879F; background: #F7FBFF; }"
                      "%1 *[inputError=\"true\"] { border: 1px solid #B4233F; }")
                      .arg(self));

    auto layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto title =
        new QLabel(QStringLiteral("选择所在地区，输入出生年月，测算退休年龄，以及每月能够领取到的养老金"), this);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("color: #164B82; font-size: 16px; font-weight: 600;"));
    layout->addWidget(title);

    auto row1 = new QHBoxLayout;
    row1->setSpacing(7);
    row1->addWidget(new QLabel(QStringLiteral("退休地区"), this));
    m_region = new QPushButton(QStringLiteral("请选择地区  ▾"), this);
    m_region->setObjectName(QStringLiteral("retirementRegion"));
    m_region->setFixedSize(187, 28);
    row1->addWidget(m_region);
    row1->addSpacing(12);
    row1->addWidget(new QLabel(QStringLiteral("已参保年限"), this));
    row1->addWidget(MakeSpinBox(QStringLiteral("insuredYears"), 0, 80, 20, 63));
    row1->addWidget(new QLabel(QStringLiteral("年"), this));
    row1->addSpacing(12);
    row1->addWidget(new QLabel(QStringLiteral("每月社保缴费基数"), this));
    row1->addWidget(MakeLineEdit(QStringLiteral("contributionBase"), QStringLiteral("6000")), 1);
    auto contributionUnit = new QLabel(QStringLiteral("元"), this);
    m_unitLabels << contributionUnit;
    row1->addWidget(contributionUnit);
    auto socialEdit = new QToolButton(this);
    socialEdit->setObjectName(QStringLiteral("retirementSocialEdit"));
    socialEdit->setFixedSize(25, 27);
    socialEdit->setIcon(HintIcon());
    socialEdit->setIconSize(QSize(20, 20));
    socialEdit->setAccessibleName(QStringLiteral("编辑社保缴费基数"));
    socialEdit->setToolTip(QStringLiteral("打开社保设置，确认后回填所选地区最低社保基数"));
    socialEdit->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    row1->addWidget(socialEdit);
    layout->addLayout(row1);

    auto row2 = new QHBoxLayout;
    row2->setSpacing(8);
    row2->addWidget(new QLabel(QStringLiteral("退休身份"), this));
    m_type = new QComboBox(this);
    m_type->setObjectName(QStringLiteral("smartTaxInput_retirementType"));
    m_type->hide();
    const QStringList identities = {QStringLiteral("男同志"), QStringLiteral("女干部"), QStringLiteral("女工人")};
    for (int i = 0; i < identities.size(); ++i) {
        m_type->addItem(identities.at(i), i);
        auto radio = new QRadioButton(identities.at(i), this);
        radio->setObjectName(QStringLiteral("retirementIdentity_%1").arg(i));
        radio->setChecked(i == 0);
        m_identity << radio;
        row2->addWidget(radio);
        connect(radio, &QRadioButton::clicked, this, [this, i] { m_type->setCurrentIndex(i); });
    }
    inputs.insert(QStringLiteral("retirementType"), m_type);
    row2->addSpacing(12);
    row2->addWidget(new QLabel(QStringLiteral("出生年月"), this));
    row2->addWidget(MakeSpinBox(QStringLiteral("birthYear"), 1900, 2100, 1970, 77));
    row2->addWidget(new QLabel(QStringLiteral("年"), this));
    row2->addWidget(MakeSpinBox(QStringLiteral("birthMonth"), 1, 12, 1, 58));
    row2->addWidget(new QLabel(QStringLiteral("月"), this));
    row2->addStretch(1);
    row2->addWidget(new QLabel(QStringLiteral("测算日期"), this));
    m_asOfDate = new QDateEdit(QDate::currentDate(), this);
    m_asOfDate->setObjectName(QStringLiteral("smartTaxInput_asOfDate"));
    m_asOfDate->setCalendarPopup(true);
    m_asOfDate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    m_asOfDate->setFixedSize(127, 28);
    inputs.insert(QStringLiteral("asOfDate"), m_asOfDate);
    row2->addWidget(m_asOfDate);
    layout->addLayout(row2);

    m_basisScope = new QLabel(this);
    m_basisScope->setObjectName(QStringLiteral("retirementBasisScope"));
    m_basisScope->setTextFormat(Qt::PlainText);
    m_basisScope->setWordWrap(true);
    m_basisScope->hide();
    layout->addWidget(m_basisScope);

    auto baseRow = new QHBoxLayout;
    m_baseLabel = new QLabel(this);
    m_baseLabel->setObjectName(QStringLiteral("retirementBaseLabel"));
    m_localBase = MakeLineEdit(QStringLiteral("localBase"), QString());
    m_localBase->setPlaceholderText(QStringLiteral("填写所选地区上年计发基数"));
    m_localBase->setMaximumWidth(210);
    m_baseUnit = new QLabel(QStringLiteral("元"), this);
    m_baseUnit->setObjectName(QStringLiteral("retirementBaseUnit"));
    m_unitLabels << m_baseUnit;
    m_acceptBasis = new QPushButton(QStringLiteral("确认适用并采用"), this);
    m_acceptBasis->setObjectName(QStringLiteral("retirementAcceptBasis"));
    for (QWidget *widget : {static_cast<QWidget *>(m_baseLabel), static_cast<QWidget *>(m_localBase),
                            static_cast<QWidget *>(m_baseUnit), static_cast<QWidget *>(m_acceptBasis)}) {
        widget->hide();
        baseRow->addWidget(widget);
    }
    baseRow->addStretch(1);
    layout->addLayout(baseRow);

    m_dataStatus = new QLabel(this);
    m_dataStatus->setObjectName(QStringLiteral("retirementDataStatus"));
    m_dataStatus->setTextFormat(Qt::PlainText);
    m_dataStatus->setWordWrap(true);
    m_dataStatus->setStyleSheet(QString::fromLatin1(kMutedStyle));
    m_dataStatus->hide();
    layout->addWidget(m_dataStatus);

    auto actions = new QHBoxLayout;
    actions->setSpacing(18);
    actions->addStretch(1);
    m_calculateAge = new QPushButton(QStringLiteral("单独测算退休年龄"), this);
    m_calculateAge->setObjectName(QStringLiteral("retirementCalculateAge"));
    m_calculateAge->setFixedSize(180, 34);
    m_calculatePension = new QPushButton(QStringLiteral("测算退休时每月能领取的养老金金额"), this);
    m_calculatePension->setObjectName(QStringLiteral("retirementCalculatePension"));
    m_calculatePension->setFixedSize(310, 34);
    m_calculatePension->setStyleSheet(QStringLiteral("QPushButton { background: #1768B3; color: #FFFFFF; }"
                                                     "QPushButton:disabled { background: #E6EFF8; color: #6C879F; }"));
    auto clear = new QPushButton(QStringLiteral("清空测算结果"), this);
    clear->setObjectName(QStringLiteral("retirementClearResult"));
    clear->setFixedSize(150, 34);
    actions->addWidget(m_calculateAge);
    actions->addWidget(m_calculatePension);
    actions->addWidget(clear);
    actions->addStretch(1);
    layout->addLayout(actions);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("retirementStatus"));
    m_status->setWordWrap(true);
    layout->addWidget(m_status);
    m_result = new ResultView(this);
    layout->addWidget(m_result, 1);
    auto buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_copy = new QPushButton(QStringLiteral("复制结果"), this);
    m_copy->setObjectName(QStringLiteral("retirementCopy"));
    m_copy->setFixedHeight(27);
    m_save = new QPushButton(QStringLiteral("保存测算单"), this);
    m_save->setObjectName(QStringLiteral("retirementSave"));
    m_save->setFixedHeight(27);
    buttons->addWidget(m_copy);
    buttons->addWidget(m_save);
    layout->addLayout(buttons);

    // Kept for the data update; nothing on the page shows them.
    m_updateData = new QPushButton(QStringLiteral("更新地区数据"), this);
    m_updateData->setObjectName(QStringLiteral("retirementUpdateData"));
    m_updateData->setFixedHeight(28);
    m_updateData->hide();
    auto updateSettings = new QPushButton(QStringLiteral("更新设置"), this);
    updateSettings->setObjectName(QStringLiteral("retirementUpdateSettings"));
    updateSettings->setFixedHeight(28);
    updateSettings->hide();
    auto unitLabel = new QLabel(QStringLiteral("金额单位"), this);
    unitLabel->setObjectName(QStringLiteral("retirementAmountUnitLabel"));
    unitLabel->hide();
    m_unitCombo = new QComboBox(this);
    m_unitCombo->setObjectName(QStringLiteral("retirementUnit"));
    m_unitCombo->addItems({QStringLiteral("元"), QStringLiteral("万元")});
    m_unitCombo->setFixedSize(83, 28);
    m_unitCombo->hide();

    connect(m_type, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        for (int i = 0; i < m_identity.size(); ++i)
            m_identity.at(i)->setChecked(i == index);
        NotifyInputsChanged();
    });
    connect(m_localBase, &QLineEdit::textChanged, this, [this] { NoteManualBase(); });
    connect(m_asOfDate, &QDateEdit::dateChanged, this, [this] { ChangeAsOfDate(); });
    connect(m_region, &QPushButton::clicked, this, [this] { ChooseRegion(); });
    connect(socialEdit, &QToolButton::clicked, this, [this] { EditSocialContribution(); });
    connect(m_acceptBasis, &QPushButton::clicked, this, [this] { AcceptBasis(); });
    connect(m_calculateAge, &QPushButton::clicked, this, [this] {
        scenarioId = QStringLiteral("retirement-age");
        if (CalculateHandler)
            CalculateHandler();
    });
    connect(m_calculatePension, &QPushButton::clicked, this, [this] {
        scenarioId = QStringLiteral("pension");
        if (CalculateHandler)
            CalculateHandler();
    });
    connect(clear, &QPushButton::clicked, this, [this] { NotifyInputsChanged(); });
    connect(m_copy, &QPushButton::clicked, this, [this] {
        if (MayAct())
            QApplication::clipboard()->setText(m_result->toPlainText());
    });
    connect(m_save, &QPushButton::clicked, this, [this] {
        if (MayAct() && SaveHandler)
            SaveHandler();
    });
    connect(m_unitCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        if (UnitChangeHandler)
            UnitChangeHandler(index);
        else
            ChangeUnit(index);
    });
    connect(m_updateData, &QPushButton::clicked, this, [this] { StartUpdate(); });
    connect(updateSettings, &QPushButton::clicked, this, [this] { EditUpdateSettings(); });

    QString loadMessage;
    dataset = LoadStartupPensionData(&loadMessage);
    origin = ReadPensionOrigin();
    UpdateBasisYear();
    RefreshBasis();
    InvalidateResult();
    if (!loadMessage.isEmpty())
        m_dataStatus->setText(loadMessage);
}

Panel::~Panel()
{
    if (transport) {
        transport->disconnect(this);
        transport->Abort();
        transport->wait();
        delete transport.data();
    }
}

QVariantMap Panel::CaptureState() const
{
    QVariantMap state;
    state.insert(QStringLiteral("_unit"), unit);
    state.insert(QStringLiteral("_retirementRegion"), regionName);
    state.insert(QStringLiteral("retirementType"), m_type->currentData());
    for (const char *key : {"birthYear", "birthMonth", "insuredYears"}) {
        if (auto spin = qobject_cast<QSpinBox *>(inputs.value(QLatin1String(key))))
            state.insert(QLatin1String(key), spin->value());
    }
    state.insert(QStringLiteral("asOfDate"), m_asOfDate->date());
    for (const char *key : {"contributionBase", "localBase"}) {
        if (auto edit = qobject_cast<QLineEdit *>(inputs.value(QLatin1String(key))))
            state.insert(QLatin1String(key), edit->text());
    }
    return state;
}

QSpinBox *Panel::MakeSpinBox(const QString &key, int minimum, int maximum, int value, int width)
{
    auto spin = new QSpinBox(this);
    spin->setObjectName(QStringLiteral("smartTaxInput_") + key);
    spin->setRange(minimum, maximum);
    spin->setValue(value);
    spin->setFixedSize(width, 28);
    inputs.insert(key, spin);
    connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), this, [this] { NotifyInputsChanged(); });
    return spin;
}

QLineEdit *Panel::MakeLineEdit(const QString &key, const QString &text)
{
    auto edit = new QLineEdit(text, this);
    edit->setObjectName(QStringLiteral("smartTaxInput_") + key);
    edit->setMinimumWidth(90);
    edit->setFixedHeight(28);
    inputs.insert(key, edit);
    connect(edit, &QLineEdit::textChanged, this, [this] { NotifyInputsChanged(); });
    return edit;
}

bool Panel::MayAct() const
{
    return active && (!ActionGuard || ActionGuard());
}

void Panel::NotifyInputsChanged()
{
    ++inputGeneration;
    if (InputsChangedHandler)
        InputsChangedHandler();
    else
        InvalidateResult();
}

void Panel::UpdateBasisYear()
{
    basisYear = m_asOfDate->date().year() - 1;
    m_baseLabel->setText(QStringLiteral("%1 年养老金计发基数").arg(basisYear));
}

void Panel::ChangeAsOfDate()
{
    const int old = basisYear;
    UpdateBasisYear();
    if (basisYear != old)
        RefreshBasis();
    NotifyInputsChanged();
}

const PensionBaseEntry *Panel::CurrentEntry() const
{
    const auto found = dataset.entries.constFind(PensionEntryKey(regionName, basisYear));
    return found == dataset.entries.constEnd() ? nullptr : &found.value();
}

QString Panel::AmountInUnit(qint64 cents) const
{
    return unit == 1 ? QString::number(cents / 1000000.0, 'f', 6) : YuanText(cents);
}

void Panel::RefreshBasis()
{
    manualBase = false;
    const PensionBaseEntry *entry = regionName.isEmpty() ? nullptr : CurrentEntry();
    const QSignalBlocker blocker(m_localBase);
    const bool chosen = !regionName.isEmpty();
    const bool baseRow = chosen && (!entry || entry->confirmCoverage);
    m_baseLabel->setVisible(baseRow);
    m_localBase->setVisible(baseRow);
    m_baseUnit->setVisible(baseRow);
    m_acceptBasis->setVisible(entry && entry->confirmCoverage);
    m_basisScope->setVisible(entry != nullptr);
    m_dataStatus->setVisible(chosen && !entry);
    if (entry) {
        const QString amount = YuanText(entry->amountCents);
        if (entry->confirmCoverage) {
            m_localBase->clear();
            // Without a published coverage the source closes the line.
            const QString tail = entry->coverage.isEmpty()
                ? QStringLiteral("发布方未单列参保范围，请核对您的参保类型。%1").arg(entry->source)
                : QStringLiteral("%1 确认适用后可采用；也可直接填写已核实的金额。").arg(entry->coverage);
            m_basisScope->setText(
                QStringLiteral("%1年度参考值 %2 元/月。%3").arg(QString::number(basisYear), amount, tail));
        } else {
            m_localBase->setText(AmountInUnit(entry->amountCents));
            m_basisScope->setText(
                QStringLiteral("%1年度计发基数 %2 元/月。%3").arg(QString::number(basisYear), amount, entry->coverage));
        }
        const QString version =
            dataset.version != 0 ? QStringLiteral("已发布版本 %1").arg(dataset.version) : QStringLiteral("内置数据");
        m_dataStatus->setText(
            QStringLiteral("%1 · %2年 · %3元/月 · %4").arg(regionName, QString::number(basisYear), amount, version));
        m_dataStatus->setToolTip(entry->source);
    } else {
        m_localBase->clear();
        m_dataStatus->setToolTip(QString());
        m_dataStatus->setText(chosen ? QStringLiteral("%1的%2年度养老金计发基数待核实，请填写已核实的数值。")
                                           .arg(regionName, QString::number(basisYear))
                                     : QStringLiteral("选择退休地区后，按测算日期的上年度读取养老金计发基数。"));
    }
}

void Panel::ChooseRegion()
{
    if (!MayAct())
        return;
    RegionDialog dialog(regionName, this);
    dialog.PlaceBelow(m_region);
    if (dialog.exec() == QDialog::Accepted && MayAct())
        ChooseRegion(dialog.Selection());
}

void Panel::ChooseRegion(const QString &selection)
{
    if (selection == regionName)
        return;
    regionName = selection;
    m_region->setText(m_region->fontMetrics().elidedText(selection, Qt::ElideRight, 160) + QStringLiteral(" ▾"));
    m_region->setToolTip(selection);
    RefreshBasis();
    NotifyInputsChanged();
}

void Panel::AcceptBasis()
{
    const PensionBaseEntry *entry = CurrentEntry();
    if (!entry || !entry->confirmCoverage)
        return;
    {
        const QSignalBlocker blocker(m_localBase);
        m_localBase->setText(AmountInUnit(entry->amountCents));
    }
    manualBase = false;
    NotifyInputsChanged();
}

void Panel::NoteManualBase()
{
    manualBase = true;
    m_dataStatus->setText(
        QStringLiteral("手工填写：%1 · %2年度计发基数。").arg(regionName, QString::number(basisYear)));
    m_dataStatus->setToolTip(QString());
}

void Panel::EditSocialContribution()
{
    if (!MayAct())
        return;
    SocialContributionChoice choice = socialChoice;
    if (!SocialContributionEditor || !SocialContributionEditor(choice) || !MayAct())
        return;
    QString message;
    if (!choice.IsValid() || !VerifySocialRegionCurrent(choice, &message)) {
        ShowInputError(message.isEmpty() ? QStringLiteral("社保配置无效，请重新选择地区。") : message,
                       QStringLiteral("contributionBase"));
        return;
    }
    const double base = choice.hasActualBases ? choice.actualSocialBase : choice.socialBaseMin;
    socialChoice = choice;
    auto edit = qobject_cast<QLineEdit *>(inputs.value(QStringLiteral("contributionBase")));
    {
        const QSignalBlocker blocker(edit);
        edit->setText(Shortest(unit == 1 ? base / 10000.0 : base));
    }
    NotifyInputsChanged();
    SetStatus(QStringLiteral("已回填%1实际社保缴费基数 %2 元；可按实际缴费基数手工调整。")
                  .arg(choice.regionName, QString::number(base, 'f', 2)),
              kMutedStyle);
}

void Panel::ChangeUnit(int index)
{
    if (index == unit)
        return;
    const double factor = index == 1 ? 0.0001 : 10000.0;
    for (const char *key : {"localBase", "contributionBase"}) {
        auto edit = qobject_cast<QLineEdit *>(inputs.value(QString::fromLatin1(key)));
        double number = 0;
        if (!ReadNumber(edit->text(), number))
            continue;
        const QSignalBlocker blocker(edit);
        edit->setText(Shortest(number * factor));
    }
    unit = index;
    {
        const QSignalBlocker blocker(m_unitCombo);
        m_unitCombo->setCurrentIndex(index);
    }
    for (QLabel *label : qAsConst(m_unitLabels))
        label->setText(index == 1 ? QStringLiteral("万元") : QStringLiteral("元"));
    NotifyInputsChanged();
}

bool Panel::FillRequest(SmartTaxRequest &request, QString *message, QString *fieldKey) const
{
    const auto refuse = [message, fieldKey](const QString &text, const QString &key) {
        if (message)
            *message = text;
        if (fieldKey)
            *fieldKey = key;
        return false;
    };
    request.scenarioId = scenarioId;
    request.unit = unit;
    request.values.clear();
    request.values.insert(QStringLiteral("retirementType"), m_type->currentData().toDouble());
    request.values.insert(QStringLiteral("birthYear"), qobject_cast<QSpinBox *>(inputs.value("birthYear"))->value());
    request.values.insert(QStringLiteral("birthMonth"), qobject_cast<QSpinBox *>(inputs.value("birthMonth"))->value());
    const QDate date = m_asOfDate->date();
    request.values.insert(QStringLiteral("asOfDate"), date.year() * 10000 + date.month() * 100 + date.day());
    if (scenarioId != QLatin1String("pension"))
        return true;
    if (regionName.isEmpty())
        return refuse(QStringLiteral("请选择退休地区。"), QStringLiteral("_retirementRegion"));
    double contribution = 0;
    if (!ReadNumber(qobject_cast<QLineEdit *>(inputs.value("contributionBase"))->text(), contribution))
        return refuse(QStringLiteral("请填写每月社保缴费基数。"), QStringLiteral("contributionBase"));
    double local = 0;
    if (!ReadNumber(m_localBase->text(), local) || local <= 0)
        return refuse(QStringLiteral("请填写所选地区对应年度的正数养老金计发基数。"), QStringLiteral("localBase"));
    request.values.insert(QStringLiteral("insuredYears"),
                          qobject_cast<QSpinBox *>(inputs.value("insuredYears"))->value());
    request.values.insert(QStringLiteral("contributionBase"), contribution);
    request.values.insert(QStringLiteral("localBase"), local);
    return true;
}

QString Panel::ResultHtml(const SmartTaxResult &result) const
{
    QString html = result.html;
    if (!regionName.isEmpty())
        html.replace(QStringLiteral("所填地区"), regionName.toHtmlEscaped());
    static const QRegularExpression heading(QStringLiteral("^\\s*<h3\\b[^>]*>\\s*计算过程与说明\\s*</h3>\\s*"),
                                            QRegularExpression::CaseInsensitiveOption);
    html.remove(heading);
    return html;
}

QString Panel::BasisSourceNote() const
{
    if (m_localBase->text().trimmed().isEmpty())
        return QString();
    if (manualBase)
        return QStringLiteral("养老金计发基数：%1，%2年度，手工填写。").arg(regionName, QString::number(basisYear));
    const PensionBaseEntry *entry = CurrentEntry();
    if (!entry)
        return QString();
    return QStringLiteral("养老金计发基数：%1，%2年度，%3元/月；数据版本%4；%5；内容SHA256 %6。")
        .arg(regionName, QString::number(basisYear), YuanText(entry->amountCents), QString::number(dataset.version),
             entry->source, dataset.payloadSha256);
}

void Panel::ShowResult(const SmartTaxResult &result)
{
    m_result->SetStoredHtml(ResultHtml(result));
    m_result->Restyle();
    m_copy->setEnabled(true);
    m_save->setEnabled(true);
    SetStatus(QStringLiteral("测算日期：%1\u3000退休地区：%2\u3000计发基数年度：%3")
                  .arg(m_asOfDate->date().toString(QStringLiteral("yyyy-MM-dd")),
                       regionName.isEmpty() ? QStringLiteral("未选择") : regionName, QString::number(basisYear)),
              kMutedStyle);
}

void Panel::RestyleResult()
{
    m_result->Restyle();
}

void Panel::InvalidateResult()
{
    m_result->SetStoredHtml(QString());
    m_result->Restyle();
    m_copy->setEnabled(false);
    m_save->setEnabled(false);
    QList<QWidget *> marked = inputs.values();
    marked << m_region;
    for (QWidget *widget : qAsConst(marked)) {
        widget->setProperty("inputError", false);
        Repolish(widget);
    }
    SetStatus(QStringLiteral("社保弹窗确认回填所选地区最低缴费基数；可按个人实际情况手工调整。"), kMutedStyle);
}

void Panel::SetBusy(bool busy)
{
    m_calculateAge->setEnabled(!busy);
    m_calculatePension->setEnabled(!busy);
    if (busy)
        m_status->setText(QStringLiteral("正在测算…"));
}

void Panel::ShowInputError(const QString &message, const QString &fieldKey)
{
    InvalidateResult();
    SetStatus(message, kErrorStyle);
    QWidget *target = fieldKey == QLatin1String("_retirementRegion") ? m_region : inputs.value(fieldKey);
    if (!target)
        return;
    target->setProperty("inputError", true);
    Repolish(target);
    target->setFocus(Qt::OtherFocusReason);
}

void Panel::SetStatus(const QString &text, const char *style)
{
    m_status->setText(text);
    m_status->setStyleSheet(QString::fromLatin1(style));
}

bool Panel::EditUpdateSettings()
{
    if (!MayAct())
        return false;
    bool accepted = false;
    const QString text =
        QInputDialog::getText(this, QStringLiteral("地区数据更新设置"),
                              QStringLiteral("管理后台地址（HTTPS；本机试用可用 http://127.0.0.1:端口）"),
                              QLineEdit::Normal, origin.toString(), &accepted);
    if (!accepted || !MayAct())
        return false;
    const QUrl candidate(text.trimmed(), QUrl::TolerantMode);
    if (!IsValidPensionOrigin(candidate)) {
        m_dataStatus->setText(QStringLiteral("请填写有效后台地址，不含账号密码、接口路径或查询参数。"));
        return false;
    }
    ++inputGeneration;
    origin = candidate;
    StorePensionOrigin(candidate);
    return true;
}

void Panel::StartUpdate()
{
    if (!MayAct() || transport)
        return;
    if (!IsValidPensionOrigin(origin) && !EditUpdateSettings())
        return;
    m_updateData->setEnabled(false);
    m_dataStatus->setText(QStringLiteral("正在更新地区数据…"));
    const quint64 generation = inputGeneration;
    auto started = new DataTransport(origin, this);
    transport = started;
    connect(started, &QThread::finished, this, [this, started, generation] { FinishUpdate(started, generation); });
    started->start();
}

void Panel::FinishUpdate(DataTransport *finished, quint64 generation)
{
    transport = nullptr;
    m_updateData->setEnabled(true);
    finished->deleteLater();
    if (!active)
        return;
    if (inputGeneration != generation || (ActionGuard && !ActionGuard())) {
        m_dataStatus->setText(QStringLiteral("输入或页面已变化，本次更新未应用；请重新更新。"));
        return;
    }
    if (!finished->message.isEmpty()) {
        m_dataStatus->setText(finished->message);
        return;
    }
    QString message;
    if (!dataset.AcceptUpdate(finished->body, PensionCachePath(), &message)) {
        m_dataStatus->setText(message);
        return;
    }
    RefreshBasis();
    NotifyInputsChanged();
}

}   // namespace RetirementUi
