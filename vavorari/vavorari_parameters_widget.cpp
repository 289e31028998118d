#include "vavorari/vavorari_parameters_widget.h"

#include "vavorari/vavorari_parameter_choices.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

struct SelectSpec {
    const char *objectName;
    const char *accessibleName;
    const char *label;
    const char *groupTitle;
    const char *groupDescription;
    ChoiceList (*choices)();
};

const SelectSpec kSelects[] = {
    {"vavorariIndustrySelect", "行业", "行业 *", "行业选择", "不同行业相关财税指标合理值不同", IndustryChoices},
    {"vavorariTaxpayerTypeSelect", "纳税人类型", "纳税人类型 *", "企业类型选择", "不同类型企业增值税缴纳方式不同",
     TaxpayerTypeChoices},
    {"vavorariEnterpriseSizeSelect", "企业规模", "企业规模 *", "企业属性选择", "不同属性企业所得税缴纳方式不同",
     EnterpriseSizeChoices},
    {"vavorariRegionSelect", "地区", "地区 *", "企业地区选择", "不同地区企业附加税计算方式不同", RegionTypeChoices},
};

}   // namespace

VavorariParametersWidget::VavorariParametersWidget(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("vavorariParametersPanel"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_header = new QWidget(this);
    m_header->setObjectName(QStringLiteral("vavorariParametersHeader"));
    auto *headerLayout = new QHBoxLayout(m_header);
    headerLayout->setContentsMargins(16, 10, 16, 10);
    headerLayout->setSpacing(10);
    m_toggle = new QToolButton(m_header);
    m_toggle->setObjectName(QStringLiteral("vavorariParametersToggle"));
    m_toggle->setText(QStringLiteral("分析参数"));
    m_toggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_toggle->setArrowType(Qt::DownArrow);
    m_toggle->setCheckable(true);
    m_toggle->setChecked(true);
    m_toggle->setAccessibleName(QStringLiteral("展开或折叠分析参数"));
    headerLayout->addWidget(m_toggle);
    headerLayout->addStretch();
    m_summaryLabel = new QLabel(m_header);
    m_summaryLabel->setObjectName(QStringLiteral("vavorariParametersSummary"));
    m_summaryLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    headerLayout->addWidget(m_summaryLabel, 1);

    m_body = new QWidget(this);
    m_body->setObjectName(QStringLiteral("vavorariParametersBody"));
    auto *grid = new QGridLayout(m_body);
    grid->setContentsMargins(16, 4, 16, 14);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(6);
    QComboBox **targets[] = {&m_industrySelect, &m_taxpayerTypeSelect, &m_enterpriseSizeSelect, &m_regionSelect};
    for (int i = 0; i < 4; ++i) {
        const SelectSpec &spec = kSelects[i];
        auto *select = new QComboBox(m_body);
        select->setObjectName(QLatin1String(spec.objectName));
        select->setAccessibleName(QString::fromUtf8(spec.accessibleName));
        select->addItem(QStringLiteral("请选择"), QString());
        for (const auto &choice : spec.choices())
            select->addItem(choice.second, choice.first);
        select->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        select->setMinimumContentsLength(8);
        auto *label = new QLabel(QString::fromUtf8(spec.label), m_body);
        label->setObjectName(QStringLiteral("vavorariParameterLabel"));
        label->setBuddy(select);
        grid->addWidget(label, 0, i);
        grid->addWidget(select, 1, i);
        grid->setColumnStretch(i, 1);
        connect(select, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &VavorariParametersWidget::HandleSelectionChanged);
        *targets[i] = select;
    }
    layout->addWidget(m_header);
    layout->addWidget(m_body);
    connect(m_toggle, &QToolButton::toggled, this, &VavorariParametersWidget::ToggleExpanded);
    UpdateSummary();
}

QList<QComboBox *> VavorariParametersWidget::Selects() const
{
    return {m_industrySelect, m_taxpayerTypeSelect, m_enterpriseSizeSelect, m_regionSelect};
}

VavorariParameters VavorariParametersWidget::CurrentParameters() const
{
    VavorariParameters parameters;
    parameters.industry = m_industrySelect->currentData().toString();
    parameters.taxpayerType = m_taxpayerTypeSelect->currentData().toString();
    parameters.enterpriseSize = m_enterpriseSizeSelect->currentData().toString();
    parameters.region = m_regionSelect->currentData().toString();
    return parameters;
}

bool VavorariParametersWidget::IsComplete() const
{
    return VavorariParametersValid(CurrentParameters());
}

void VavorariParametersWidget::UpdateSummary()
{
    if (IsComplete()) {
        m_summaryLabel->setText(VavorariParametersSummary(CurrentParameters(), QStringLiteral("｜")));
        m_summaryLabel->setProperty("complete", true);
        m_toggle->setToolTip(m_toggle->isChecked() ? QStringLiteral("折叠分析参数") : QStringLiteral("展开分析参数"));
    } else {
        m_summaryLabel->setText(QStringLiteral("4 项必填，请逐项选择"));
        m_summaryLabel->setProperty("complete", false);
        m_toggle->setToolTip(QStringLiteral("请先完成四项必填参数"));
    }
    m_summaryLabel->style()->unpolish(m_summaryLabel);
    m_summaryLabel->style()->polish(m_summaryLabel);
}

void VavorariParametersWidget::ExpandQuietly()
{
    {
        const QSignalBlocker blocker(m_toggle);
        m_toggle->setChecked(true);
    }
    ToggleExpanded(true);
}

void VavorariParametersWidget::ToggleExpanded(bool expanded)
{
    if (m_choiceGroups) {
        m_body->hide();
        return;
    }
    if (expanded) {
        m_body->show();
        m_toggle->setArrowType(Qt::DownArrow);
        m_toggle->setToolTip(QStringLiteral("折叠分析参数"));
        return;
    }
    if (!IsComplete()) {
        const QSignalBlocker blocker(m_toggle);
        m_toggle->setChecked(true);
        m_toggle->setToolTip(QStringLiteral("请先完成四项必填参数"));
        m_body->show();
        return;
    }
    m_body->hide();
    m_toggle->setArrowType(Qt::RightArrow);
    m_toggle->setToolTip(QStringLiteral("展开分析参数"));
}

void VavorariParametersWidget::HandleSelectionChanged()
{
    if (m_applying)
        return;
    if (!IsComplete() && !m_toggle->isChecked())
        ExpandQuietly();
    UpdateSummary();
    emit ParametersChanged();
}

void VavorariParametersWidget::SetParameters(const VavorariParameters &parameters)
{
    m_applying = true;
    const QStringList values {parameters.industry, parameters.taxpayerType, parameters.enterpriseSize,
                              parameters.region};
    const QList<QComboBox *> selects = Selects();
    for (int i = 0; i < 4; ++i)
        selects[i]->setCurrentIndex(std::max(0, selects[i]->findData(values[i])));
    m_applying = false;
    if (!IsComplete())
        ExpandQuietly();
    UpdateSummary();
    emit ParametersChanged();
}

void VavorariParametersWidget::Clear()
{
    SetParameters(VavorariParameters());
}

void VavorariParametersWidget::UseChoiceGroups()
{
    if (m_choiceGroups)
        return;
    m_choiceGroups = new QWidget(this);
    m_choiceGroups->setObjectName(QStringLiteral("financialParameterGroups"));
    auto *row = new QHBoxLayout(m_choiceGroups);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    const QList<QComboBox *> selects = Selects();
    for (int i = 0; i < 4; ++i) {
        const SelectSpec &spec = kSelects[i];
        QComboBox *select = selects[i];
        auto *group = new QFrame(m_choiceGroups);
        group->setObjectName(QStringLiteral("financialParameterGroup"));
        auto *groupLayout = new QVBoxLayout(group);
        groupLayout->setContentsMargins(10, 7, 10, 7);
        groupLayout->setSpacing(5);
        auto *title = new QLabel(QString::fromUtf8(spec.groupTitle), group);
        title->setObjectName(QStringLiteral("financialParameterTitle"));
        title->setAlignment(Qt::AlignCenter);
        groupLayout->addWidget(title);
        auto *description = new QLabel(QString::fromUtf8(spec.groupDescription), group);
        description->setObjectName(QStringLiteral("financialParameterDescription"));
        description->setWordWrap(true);
        groupLayout->addWidget(description);
        auto *grid = new QGridLayout;
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setHorizontalSpacing(4);
        grid->setVerticalSpacing(2);
        auto *buttons = new QButtonGroup(group);
        buttons->setExclusive(true);
        const ChoiceList choices = spec.choices();
        const int columns = i == 0 ? 2 : 1;
        for (int j = 0; j < choices.size(); ++j) {
            auto *button = new QRadioButton(choices[j].second, group);
            button->setObjectName(QStringLiteral("financialParameterChoice"));
            button->setProperty("parameterValue", choices[j].first);
            button->setToolTip(choices[j].second);
            grid->addWidget(button, j / columns, j % columns);
            buttons->addButton(button, j + 1);
            connect(button, &QRadioButton::clicked, select, [select, j] { select->setCurrentIndex(j + 1); });
        }
        const auto follow = [buttons](int index) {
            buttons->setExclusive(false);
            for (QAbstractButton *button : buttons->buttons())
                button->setChecked(false);
            buttons->setExclusive(true);
            if (QAbstractButton *button = buttons->button(index))
                button->setChecked(true);
        };
        connect(select, QOverload<int>::of(&QComboBox::currentIndexChanged), group, follow);
        groupLayout->addLayout(grid);
        groupLayout->addStretch();
        row->addWidget(group, 1);
        follow(select->currentIndex());
    }
    layout()->addWidget(m_choiceGroups);
    m_body->hide();
    m_header->hide();
    setObjectName(QStringLiteral("financialParametersPanel"));
}
