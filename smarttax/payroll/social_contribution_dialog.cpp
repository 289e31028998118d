#include "smarttax/payroll/social_contribution_dialog.h"

#include "widgets/footer_reading.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QDoubleValidator>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace smarttax {

namespace {

constexpr int kRegionButtons = 38;
const char kDefaultKey[] = "annual/social-default-v1";
const char kAmountStyle[] = "QLineEdit{background:#fffde2;border:1px solid #c7c7bd;border-radius:2px;color:#534f37;"
                            "padding:0 5px;min-height:0px;}";

QLabel *MakePlacedLabel(const QString &text, QWidget *parent, const QRect &geometry)
{
    auto label = new QLabel(text, parent);
    label->setGeometry(geometry);
    return label;
}

QLineEdit *MakeReadOnlyAmountEdit(const QString &objectName, QWidget *parent, int x, int y, int width)
{
    auto edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    edit->setReadOnly(true);
    edit->setGeometry(x, y, width, 23);
    edit->setStyleSheet(QLatin1String(kAmountStyle));
    return edit;
}

QString CentsText(qint64 cents)
{
    return QString::number(double(cents) / 100.0, 'f', 2);
}

QString RangeText(bool confirmed, double minimum, double maximum)
{
    if (!confirmed)
        return QStringLiteral("待核实，请按实际缴费填写");
    return QStringLiteral("%1–%2 元/月").arg(QString::number(minimum, 'g', 6), QString::number(maximum, 'g', 6));
}

QSettings DefaultStore()
{
    return QSettings(QStringLiteral("Ostrel"), QStringLiteral("vizevo"));
}

}   // namespace

SocialContributionDialog::SocialContributionDialog(const SocialContributionChoice &current, QWidget *parent)
        : QDialog(parent)
{
    BuildControls();
    QString message;
    if (!LoadSocialRegions(m_regions, &message)) {
        m_status->setText(message);
        m_confirm->setEnabled(false);
        return;
    }
    RefreshRegionButtons();
    if (m_regions.isEmpty()) {
        m_confirm->setEnabled(false);
        return;
    }
    ApplyRegion(current.regionId.isEmpty() ? m_regions.first().regionId : current.regionId, &current);
}

SocialContributionDialog::~SocialContributionDialog() = default;

void SocialContributionDialog::BuildControls()
{
    setObjectName(QStringLiteral("socialContributionDialog"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setProperty("adaptiveDialog", true);
    resize(831, 719);
    setStyleSheet(QStringLiteral("QDialog#socialContributionDialog{background:#f8f8f8;color:#13284d;"
                                 "font-family:'Microsoft YaHei UI';font-size:13px;}"
                                 "QDialog#socialContributionDialog QPushButton{min-height:0px;padding:0px;}"
                                 "QDialog#socialContributionDialog QLineEdit{min-height:0px;}"));
    auto layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto header = new QFrame(this);
    m_header = header;
    header->setObjectName(QStringLiteral("socialHeader"));
    header->setFixedHeight(27);
    header->setStyleSheet(QStringLiteral(
        "background:qlineargradient(x1:0,y1:0,x2:1,y2:0,stop:0 #0755c3,stop:0.7 #6c18ba,stop:1 #df0eae);"));
    auto headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(8, 0, 0, 0);
    auto title = new QLabel(QStringLiteral("填写实际缴费基数、设置比例，最后点【确定】确认"), header);
    title->setStyleSheet(QStringLiteral("color:white;font-size:16px;font-weight:bold;"));
    title->setAttribute(Qt::WA_TransparentForMouseEvents);
    title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    headerLayout->addWidget(title, 1);
    auto close = new QPushButton(QStringLiteral("×"), header);
    close->setObjectName(QStringLiteral("socialClose"));
    close->setFixedSize(28, 27);
    close->setStyleSheet(QStringLiteral("QPushButton{color:white;background:transparent;border:0;font-size:24px;}"
                                        "QPushButton:hover{background:#ffffff33;}"));
    headerLayout->addWidget(close);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    header->installEventFilter(this);
    layout->addWidget(header);

    auto scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("socialTableViewport"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto content = new QWidget;
    content->setFixedSize(831, 628);

    auto regionFrame = new QFrame(content);
    regionFrame->setGeometry(18, 5, 799, 110);
    regionFrame->setStyleSheet(QStringLiteral("QFrame{background:white;border:0;border-radius:11px;}"));
    for (int n = 0; n < kRegionButtons; ++n) {
        auto button = new QPushButton(regionFrame);
        button->setObjectName(QStringLiteral("socialRegion_%1").arg(n));
        button->setCheckable(true);
        if (n <= 36)
            button->setGeometry(14 + 60 * (n % 13), 9 + 35 * (n / 13), 52, 23);
        else
            button->setGeometry(715, 79, 70, 23);
        button->setStyleSheet(QStringLiteral(
            "QPushButton{background:white;color:#13284d;border:1px solid #bcbcbc;border-radius:4px;font-size:12px;"
            "padding:0;}QPushButton:checked{background:#d9619e;color:white;border-color:#d65b9c;}"));
        connect(button, &QPushButton::clicked, this, [this, n] { SelectRegion(n); });
        m_regionButtons.append(button);
    }

    auto lookup = new QPushButton(QStringLiteral("⌕ 查社保基数"), content);
    lookup->setObjectName(QStringLiteral("socialLookup"));
    lookup->setGeometry(5, 129, 95, 21);
    lookup->setStyleSheet(
        QStringLiteral("QPushButton{color:#0961d8;border:0;background:transparent;text-align:left;padding:0;}"));
    connect(lookup, &QPushButton::clicked, this, &SocialContributionDialog::ShowSources);

    const QStringList baseLabels {QStringLiteral("社保缴费基数:"), QStringLiteral("公积金缴费基数:")};
    for (int i = 0; i < 2; ++i) {
        const int x = i == 0 ? 105 : 435;
        MakePlacedLabel(baseLabels.at(i), content, QRect(x, 129, 115, 25));
        auto field = new QLineEdit(content);
        field->setObjectName(QStringLiteral("socialActualBase_%1").arg(i));
        field->setGeometry(x + 115, 129, 120, 25);
        auto validator = new QDoubleValidator(0, 1000000, 2, field);
        validator->setNotation(QDoubleValidator::StandardNotation);
        validator->setLocale(QLocale::c());
        field->setValidator(validator);
        field->setPlaceholderText(QStringLiteral("请填写实际值"));
        field->setAccessibleName(baseLabels.at(i) + QStringLiteral("元/月"));
        connect(field, &QLineEdit::textChanged, this, &SocialContributionDialog::HandleBaseEdited);
        MakePlacedLabel(QStringLiteral("元/月"), content, QRect(x + 240, 129, 55, 25));
        (i == 0 ? m_socialBase : m_housingBase) = field;
    }

    m_reference = MakePlacedLabel(QString(), content, QRect(106, 161, 690, 45));
    m_reference->setWordWrap(true);
    m_reference->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_reference->setStyleSheet(QStringLiteral("color:#534f37;font-size:12px;"));
    auto hint = MakePlacedLabel(QStringLiteral("上方基数可按实际修改；下方沿用原比例，可手动调整。"), content,
                                QRect(106, 211, 690, 22));
    hint->setStyleSheet(QStringLiteral("color:#904b00;font-size:12px;"));

    auto table = new QFrame(content);
    table->setGeometry(106, 254, 618, 366);
    table->setStyleSheet(QStringLiteral("QFrame{background:white;border:0;border-radius:10px;}"));
    auto strip = new QFrame(table);
    strip->setGeometry(0, 0, 618, 41);
    strip->setStyleSheet(
        QStringLiteral("background:qlineargradient(x1:0,y1:0,x2:1,y2:0,stop:0 #4f80fc,stop:1 #75cce1);border:0;"));
    const QStringList headings {QStringLiteral("项目"), QStringLiteral("个人缴纳(金额:比例)"),
                                QStringLiteral("单位缴纳(金额:比例)")};
    const int headingX[3] = {30, 183, 414};
    for (int i = 0; i < 3; ++i) {
        auto heading = MakePlacedLabel(headings.at(i), table, QRect(headingX[i], 0, 215, 41));
        heading->setStyleSheet(QStringLiteral("color:white;font-weight:bold;font-size:16px;background:transparent;"));
    }
    for (int i = 0; i < kContributionItemCount; ++i) {
        auto row = new QFrame(table);
        row->setGeometry(0, 41 + 40 * i, 618, 40);
        row->setStyleSheet(i % 2 == 0 ? QStringLiteral("background:#e8f5ff;border:0;")
                                      : QStringLiteral("background:white;border:0;"));
        auto name = MakePlacedLabel(ContributionItemName(i), row, QRect(30, 0, 150, 40));
        name->setStyleSheet(QStringLiteral("font-weight:bold;background:transparent;"));
        for (int side = 0; side < 2; ++side) {
            const int offset = side == 0 ? 0 : 230;
            m_amounts[i][side] = MakeReadOnlyAmountEdit(QStringLiteral("socialAmount_%1_%2").arg(i).arg(side), row,
                                                        171 + offset, 8, 100);
            auto rate = new QDoubleSpinBox(row);
            rate->setObjectName(QStringLiteral("socialRate_%1_%2").arg(i).arg(side));
            rate->setGeometry(274 + offset, 8, 67, 23);
            rate->setRange(0, 100);
            rate->setDecimals(2);
            rate->setSingleStep(0.01);
            rate->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
            rate->setStyleSheet(QStringLiteral("QDoubleSpinBox{background:white;color:#13284d;border:1px solid #c0c0c0;"
                                               "border-radius:2px;padding:0 1px;}"));
            connect(rate, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                    [this, i, side] { HandleRateEdited(i, side); });
            connect(rate, &QDoubleSpinBox::editingFinished, this, [this, i, side] { HandleRateEdited(i, side); });
            m_rates[i][side] = rate;
            m_percents[i][side] = MakePlacedLabel(QStringLiteral("%"), row, QRect(345 + offset, 8, 20, 23));
            m_percents[i][side]->setStyleSheet(QStringLiteral("color:#0b4a9e;background:transparent;"));
        }
    }
    auto totalsRow = new QWidget(table);
    totalsRow->setGeometry(11, 325, 596, 30);
    auto totals = new QHBoxLayout(totalsRow);
    totals->setContentsMargins(0, 0, 0, 0);
    totals->setSpacing(3);
    const QStringList totalLabels {QStringLiteral("个人社保合计"), QStringLiteral("个人公积金合计"),
                                   QStringLiteral("单位合计")};
    for (int i = 0; i < 3; ++i) {
        auto label = new QLabel(totalLabels.at(i), totalsRow);
        label->setStyleSheet(QStringLiteral("font-weight:bold;"));
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(label->text()) + 2);
        m_totals[i] = MakeReadOnlyAmountEdit(QStringLiteral("socialTotal_%1").arg(i), totalsRow, 0, 0, 80);
        m_totals[i]->setFixedSize(80, 23);
        totals->addWidget(label);
        totals->addWidget(m_totals[i]);
        totals->addWidget(new QLabel(QStringLiteral("元"), totalsRow));
        if (i < 2)
            totals->addStretch();
    }
    const int needed = totals->minimumSize().width();
    if (needed > totalsRow->width()) {
        totalsRow->resize(needed, totalsRow->height());
        table->resize(needed + 22, table->height());
        content->setFixedWidth(qMax(content->width(), table->geometry().right() + 1));
    }
    scroll->setWidget(content);
    layout->addWidget(scroll, 1);

    auto footer = new QWidget(this);
    auto grid = new QGridLayout(footer);
    grid->setContentsMargins(8, 3, 8, 3);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);
    auto save = new QPushButton(QStringLiteral("▣ 存为默认配置"), footer);
    save->setObjectName(QStringLiteral("socialSaveDefault"));
    MakeFooterReadingLink(save, 0);
    auto load = new QPushButton(QStringLiteral("☑ 导入默认配置"), footer);
    load->setObjectName(QStringLiteral("socialLoadDefault"));
    MakeFooterReadingLink(load, 0);
    m_confirm = new QPushButton(QStringLiteral("确定"), footer);
    m_confirm->setObjectName(QStringLiteral("socialConfirm"));
    m_confirm->setStyleSheet(QStringLiteral("QPushButton{color:white;background:#1297ef;border:0;border-radius:4px;}"));
    auto cancel = new QPushButton(QStringLiteral("取消"), footer);
    cancel->setObjectName(QStringLiteral("socialCancel"));
    cancel->setStyleSheet(QStringLiteral("QPushButton{color:white;background:#df0000;border:0;border-radius:4px;}"));
    for (QPushButton *button : {m_confirm, cancel}) {
        button->setMinimumSize(66, 31);
        button->setMaximumWidth(141);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    m_status = new QLabel(footer);
    m_status->setObjectName(QStringLiteral("socialStatus"));
    m_status->setWordWrap(true);
    m_status->setStyleSheet(QStringLiteral("color:#904b00;font-size:11px;"));
    grid->addWidget(save, 0, 0);
    grid->addWidget(load, 1, 0);
    grid->addWidget(m_confirm, 0, 2, 2, 1);
    grid->addWidget(cancel, 0, 3, 2, 1);
    grid->addWidget(m_status, 2, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    layout->addWidget(footer);

    connect(save, &QPushButton::clicked, this, &SocialContributionDialog::SaveDefault);
    connect(load, &QPushButton::clicked, this, &SocialContributionDialog::LoadDefault);
    connect(m_confirm, &QPushButton::clicked, this, &SocialContributionDialog::ConfirmClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    setTabOrder(m_socialBase, m_housingBase);
    setTabOrder(m_housingBase, save);
    setTabOrder(save, load);
    setTabOrder(load, m_confirm);
    setTabOrder(m_confirm, cancel);
    m_socialBase->setFocus();
}

void SocialContributionDialog::RefreshRegionButtons()
{
    for (int n = 0; n < m_regionButtons.size(); ++n) {
        const bool used = n < m_regions.size();
        m_regionButtons.at(n)->setVisible(used);
        if (used)
            m_regionButtons.at(n)->setText(m_regions.at(n).regionName);
    }
}

bool SocialContributionDialog::ApplyRegion(const QString &requestedId, const SocialContributionChoice *candidate)
{
    // A copy: the id may live in the region list replaced below.
    const QString regionId = requestedId;
    QString message;
    QList<SocialContributionChoice> regions;
    if (!LoadSocialRegions(regions, &message)) {
        m_status->setText(message);
        m_confirm->setEnabled(false);
        return false;
    }
    m_regions = regions;
    RefreshRegionButtons();
    int found = -1;
    for (int i = 0; i < m_regions.size() && found < 0; ++i) {
        if (m_regions.at(i).regionId == regionId)
            found = i;
    }
    if (found < 0) {
        m_status->setText(QStringLiteral("地区已停用或移除，请重新选择。"));
        m_confirm->setEnabled(false);
        return false;
    }

    m_updating = true;
    const SocialContributionChoice &region = m_regions.at(found);
    m_choice = region;
    if (!region.hasActualBases) {
        m_choice.actualSocialBase = region.socialBaseMin;
        m_choice.actualHousingBase = region.housingBaseMin;
    }
    m_choice.hasActualBases = true;
    const bool matches = candidate && candidate->regionId == regionId && candidate->version == region.version
        && candidate->fingerprint == region.fingerprint;
    if (matches) {
        if (candidate->IsValid() && candidate->hasActualBases) {
            m_choice.actualSocialBase = candidate->actualSocialBase;
            m_choice.actualHousingBase = candidate->actualHousingBase;
        }
        if (candidate->IsComplete())
            m_choice.items = candidate->items;
    }
    for (int n = 0; n < m_regionButtons.size(); ++n)
        m_regionButtons.at(n)->setChecked(n == found);

    const bool candidateBases = matches && candidate->hasActualBases;
    m_socialBase->setText(region.isPlanningDefault || candidateBases || region.socialReferenceCurrent
                              ? QString::number(m_choice.actualSocialBase, 'f', 2)
                              : QString());
    m_housingBase->setText(region.isPlanningDefault || candidateBases || region.housingReferenceCurrent
                               ? QString::number(m_choice.actualHousingBase, 'f', 2)
                               : QString());
    if (region.isPlanningDefault) {
        m_reference->setText(QStringLiteral("默认基数和比例仅供测算参考，请按实际缴费情况修改。\n"
                                            "地区适用范围和来源见“查社保基数”。"));
    } else {
        m_reference->setText(
            QStringLiteral("参考范围：社保 %1；公积金 %2。\n%3；历史或跨适用期测算须另行核对，详情见查社保基数。")
                .arg(RangeText(region.socialReferenceCurrent, region.socialBaseMin, region.socialBaseMax),
                     RangeText(region.housingReferenceCurrent, region.housingBaseMin, region.housingBaseMax),
                     region.reviewStatus));
    }
    for (int i = 0; i < kContributionItemCount; ++i) {
        const ContributionItemSetting &item = m_choice.items.at(i);
        for (int side = 0; side < 2; ++side) {
            const bool settled = side == 0 ? item.employeeConfirmed : item.employerConfirmed;
            const bool applicable = side == 0 ? item.employeeApplicable : item.employerApplicable;
            const double rate = side == 0 ? item.employeeRate : item.employerRate;
            QDoubleSpinBox *box = m_rates[i][side];
            const bool blocked = box->blockSignals(true);
            const bool shown = applicable || !settled;
            box->setVisible(shown);
            m_amounts[i][side]->setVisible(shown);
            m_percents[i][side]->setVisible(shown);
            if (settled) {
                box->setMinimum(0);
                box->setSpecialValueText(QString());
                box->setValue(rate);
            } else {
                box->setMinimum(-0.01);
                box->setSpecialValueText(QStringLiteral(" "));
                box->setValue(-0.01);
            }
            box->blockSignals(blocked);
        }
    }
    m_updating = false;
    m_modified = false;
    RefreshAmounts();
    if (candidate && !candidate->regionId.isEmpty() && !matches)
        m_status->setText(QStringLiteral("地区参数已更新，旧比例未导入，请重新核对后确认。"));
    else
        m_status->clear();
    return true;
}

bool SocialContributionDialog::CollectInputs()
{
    for (int i = 0; i < kContributionItemCount; ++i) {
        for (int side = 0; side < 2; ++side) {
            if (!m_rates[i][side]->isHidden() && !m_rates[i][side]->hasAcceptableInput())
                return false;
        }
    }
    double bases[2] = {0, 0};
    QLineEdit *fields[2] = {m_socialBase, m_housingBase};
    for (int i = 0; i < 2; ++i) {
        QString text = fields[i]->text().trimmed();
        int position = 0;
        if (fields[i]->validator()->validate(text, position) != QValidator::Acceptable)
            return false;
        bool ok = false;
        bases[i] = QLocale::c().toDouble(text, &ok);
        if (!ok || !std::isfinite(bases[i]) || bases[i] < 0 || bases[i] > 1000000)
            return false;
    }
    m_choice.hasActualBases = true;
    m_choice.actualSocialBase = bases[0];
    m_choice.actualHousingBase = bases[1];
    return m_choice.IsComplete();
}

void SocialContributionDialog::RefreshAmounts()
{
    if (m_updating || m_choice.regionId.isEmpty())
        return;
    const bool ok = CollectInputs();
    m_confirm->setEnabled(ok);
    if (!ok) {
        for (int i = 0; i < kContributionItemCount; ++i) {
            m_amounts[i][0]->clear();
            m_amounts[i][1]->clear();
        }
        for (QLineEdit *total : m_totals)
            total->clear();
        m_status->setText(QStringLiteral("请填写实际基数（最多两位小数）及有效比例。"));
        return;
    }
    if (m_modified)
        m_status->setText(QStringLiteral("自定义：将按本窗口确认的基数和比例计算。"));
    const SocialContributionAmounts amounts = ComputeSocialContribution(m_choice, 0);
    for (int i = 0; i < kContributionItemCount; ++i) {
        if (!m_amounts[i][0]->isHidden())
            m_amounts[i][0]->setText(CentsText(amounts.employeeCents.at(i)));
        if (!m_amounts[i][1]->isHidden())
            m_amounts[i][1]->setText(CentsText(amounts.employerCents.at(i)));
    }
    m_totals[0]->setText(CentsText(amounts.employeeSocialCents));
    m_totals[1]->setText(CentsText(amounts.employeeHousingCents));
    m_totals[2]->setText(CentsText(amounts.employerTotalCents));
}

void SocialContributionDialog::HandleBaseEdited()
{
    if (!m_updating)
        m_modified = true;
    RefreshAmounts();
}

void SocialContributionDialog::HandleRateEdited(int item, int side)
{
    if (m_updating)
        return;
    QDoubleSpinBox *box = m_rates[item][side];
    ContributionItemSetting &setting = m_choice.items[item];
    const bool entered = box->value() >= 0 && !box->text().trimmed().isEmpty();
    if (side == 0) {
        setting.employeeConfirmed = entered;
        if (entered) {
            setting.employeeApplicable = true;
            setting.employeeRate = box->value();
        }
    } else {
        setting.employerConfirmed = entered;
        if (entered) {
            setting.employerApplicable = true;
            setting.employerRate = box->value();
        }
    }
    m_modified = true;
    RefreshAmounts();
}

bool SocialContributionDialog::AskYesNo(const QString &title, const QString &text)
{
    return QMessageBox::question(this, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

bool SocialContributionDialog::ConfirmReplace()
{
    if (!m_modified)
        return true;
    return AskYesNo(QStringLiteral("替换当前配置"),
                    QStringLiteral("当前有自定义修改。继续将载入另一份配置，是否替换？"));
}

void SocialContributionDialog::SelectRegion(int index)
{
    // The click has already toggled the button: a refused or failed
    // application puts the marks back on the working region.
    if (index < m_regions.size() && ConfirmReplace() && ApplyRegion(m_regions.at(index).regionId))
        return;
    for (int n = 0; n < m_regionButtons.size(); ++n)
        m_regionButtons.at(n)->setChecked(n < m_regions.size() && m_regions.at(n).regionId == m_choice.regionId);
}

void SocialContributionDialog::ConfirmClicked()
{
    if (!CollectInputs()) {
        m_status->setText(QStringLiteral("请先填写有效的实际缴费基数。"));
        return;
    }
    QString message;
    if (!VerifySocialRegionCurrent(m_choice, &message)) {
        m_status->setText(message);
        m_confirm->setEnabled(false);
        return;
    }
    const bool socialOutside = m_choice.socialReferenceCurrent
        && (m_choice.actualSocialBase < m_choice.socialBaseMin || m_choice.actualSocialBase > m_choice.socialBaseMax);
    const bool housingOutside = m_choice.housingReferenceCurrent
        && (m_choice.actualHousingBase < m_choice.housingBaseMin
            || m_choice.actualHousingBase > m_choice.housingBaseMax);
    if ((socialOutside || housingOutside)
        && !AskYesNo(QStringLiteral("确认实际缴费基数"),
                     QStringLiteral("填写值超出当前参考范围。确认这是实际缴费基数并继续计算吗？")))
        return;
    accept();
}

void SocialContributionDialog::ShowSources()
{
    auto sources = new QDialog(this);
    sources->setObjectName(QStringLiteral("socialPolicySources"));
    sources->setAttribute(Qt::WA_DeleteOnClose);
    sources->setWindowTitle(QStringLiteral("参考来源与适用范围"));
    sources->resize(760, 540);
    auto layout = new QVBoxLayout(sources);
    auto text = new QPlainTextEdit(m_choice.description, sources);
    text->setReadOnly(true);
    layout->addWidget(text);
    auto buttons = new QDialogButtonBox(QDialogButtonBox::Close, sources);
    connect(buttons, &QDialogButtonBox::rejected, sources, &QDialog::reject);
    layout->addWidget(buttons);
    sources->setWindowModality(Qt::WindowModal);
    sources->show();
}

void SocialContributionDialog::SaveDefault()
{
    if (!CollectInputs()) {
        m_status->setText(QStringLiteral("请先填写有效的实际基数和比例。"));
        return;
    }
    QJsonArray rates;
    for (const ContributionItemSetting &item : m_choice.items) {
        rates.append(QJsonObject {{QStringLiteral("employee"), item.employeeRate},
                                  {QStringLiteral("employer"), item.employerRate},
                                  {QStringLiteral("employee_applicable"), item.employeeApplicable},
                                  {QStringLiteral("employer_applicable"), item.employerApplicable}});
    }
    const QJsonObject object {{QStringLiteral("region_id"), m_choice.regionId},
                              {QStringLiteral("version"), m_choice.version},
                              {QStringLiteral("fingerprint"), m_choice.fingerprint},
                              {QStringLiteral("rates"), rates},
                              {QStringLiteral("schema_version"), 3},
                              {QStringLiteral("actual_social_base"), m_choice.actualSocialBase},
                              {QStringLiteral("actual_housing_base"), m_choice.actualHousingBase}};
    QSettings store = DefaultStore();
    store.setValue(QLatin1String(kDefaultKey), QJsonDocument(object).toJson(QJsonDocument::Compact));
    store.sync();
    m_status->setText(store.status() == QSettings::NoError ? QStringLiteral("已存为本机默认配置。")
                                                           : QStringLiteral("本机无法保存默认配置。"));
}

void SocialContributionDialog::LoadDefault()
{
    const QByteArray stored = DefaultStore().value(QLatin1String(kDefaultKey)).toByteArray();
    const QJsonObject object = QJsonDocument::fromJson(stored).object();
    const QString regionId = object.value(QStringLiteral("region_id")).toString();
    if (regionId.isEmpty()) {
        m_status->setText(QStringLiteral("本机没有可导入的默认配置。"));
        return;
    }
    SocialContributionChoice candidate;
    bool found = false;
    for (const SocialContributionChoice &region : qAsConst(m_regions)) {
        if (region.regionId == regionId) {
            candidate = region;
            found = true;
            break;
        }
    }
    if (!found || object.value(QStringLiteral("version")).toInt() != candidate.version
        || object.value(QStringLiteral("fingerprint")).toString() != candidate.fingerprint) {
        m_status->setText(QStringLiteral("地区参数已更新或停用，未替换当前配置；请重新核对后保存。"));
        return;
    }
    if (object.value(QStringLiteral("schema_version")).toInt() != 3) {
        m_status->setText(QStringLiteral("旧默认配置未记录各项适用状态，未自动导入；请重新核对并保存。"));
        return;
    }
    const QJsonValue ratesValue = object.value(QStringLiteral("rates"));
    if (!ratesValue.isArray() || ratesValue.toArray().size() != kContributionItemCount) {
        m_status->setText(QStringLiteral("默认配置格式无效，当前修改已保留。"));
        return;
    }
    const QJsonArray rates = ratesValue.toArray();
    for (int i = 0; i < kContributionItemCount; ++i) {
        const QJsonObject item = rates.at(i).toObject();
        ContributionItemSetting &setting = candidate.items[i];
        for (int side = 0; side < 2; ++side) {
            const QJsonValue rate = item.value(side == 0 ? QStringLiteral("employee") : QStringLiteral("employer"));
            if (!rate.isDouble()) {
                m_status->setText(QStringLiteral("默认比例格式无效，当前修改已保留。"));
                return;
            }
            const QJsonValue applicable =
                item.value(side == 0 ? QStringLiteral("employee_applicable") : QStringLiteral("employer_applicable"));
            if (!applicable.isBool()) {
                m_status->setText(QStringLiteral("默认配置缺少适用状态，当前修改已保留。"));
                return;
            }
            if (side == 0) {
                setting.employeeRate = rate.toDouble();
                setting.employeeApplicable = applicable.toBool();
                setting.employeeConfirmed = true;
            } else {
                setting.employerRate = rate.toDouble();
                setting.employerApplicable = applicable.toBool();
                setting.employerConfirmed = true;
            }
        }
    }
    const QJsonValue social = object.value(QStringLiteral("actual_social_base"));
    const QJsonValue housing = object.value(QStringLiteral("actual_housing_base"));
    if (!social.isDouble() || !housing.isDouble()) {
        m_status->setText(QStringLiteral("默认配置缺少实际缴费基数，当前修改已保留。"));
        return;
    }
    candidate.hasActualBases = true;
    candidate.actualSocialBase = social.toDouble();
    candidate.actualHousingBase = housing.toDouble();
    if (!candidate.IsComplete()) {
        m_status->setText(QStringLiteral("默认基数或比例无效，当前修改已保留。"));
        return;
    }
    if (!ConfirmReplace())
        return;
    // The file is read again on applying: when it changed meanwhile, its
    // own message stays and nothing counts as imported.
    if (!ApplyRegion(regionId, &candidate) || m_choice.version != candidate.version
        || m_choice.fingerprint != candidate.fingerprint)
        return;
    m_modified = true;
    m_status->setText(QStringLiteral("已导入本机自定义配置，请核对实际缴费基数和比例。"));
}

bool SocialContributionDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_header) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton) {
                m_dragOffset = mouse->globalPos() - frameGeometry().topLeft();
                m_dragging = true;
                return true;
            }
        } else if (event->type() == QEvent::MouseMove && m_dragging) {
            move(static_cast<QMouseEvent *>(event)->globalPos() - m_dragOffset);
            return true;
        } else if (event->type() == QEvent::MouseButtonRelease && m_dragging) {
            m_dragging = false;
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void SocialContributionDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        QTimer::singleShot(0, this, &QDialog::reject);
}

}   // namespace smarttax
