// The company-closure page: the balances in three groups under the
// enterprise's tax conditions, the import from a balance sheet, the action
// row centred under them and the reading links on deregistration.

#include "smarttax/workspace/smart_tax_workspace.h"

#include "smarttax/workspace/workspace_page_rules.h"
#include "smarttax/workspace/workspace_widgets.h"
#include "widgets/footer_reading.h"
#include "widgets/original_help_footer.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

struct BalanceGroup {
    const char *title;
    QStringList keys;
};

const QList<BalanceGroup> &BalanceGroups()
{
    static const QList<BalanceGroup> groups {
        {"资产类", {"cash", "receivables", "inventory", "fixedAssets", "intangibles", "otherReceivables", "totalAssets"}},
        {"负债类", {"shortLoans", "longLoans", "payables", "payroll", "taxPayable", "otherPayables", "totalLiabilities"}},
        {"所有者权益", {"capital", "capitalReserve", "surplusReserve", "retainedProfit"}}};
    return groups;
}

QHBoxLayout *RowLine(QWidget *row)
{
    if (!row || !row->layout() || row->layout()->count() == 0)
        return nullptr;
    return qobject_cast<QHBoxLayout *>(row->layout()->itemAt(0)->layout());
}

}   // namespace

void SmartTaxWorkspace::ArrangeClosureForm()
{
    DropGenericFieldSections();
    m_detail->setProperty("layoutMode", QStringLiteral("company-closure"));
    m_formLayout->setSpacing(4);

    auto groups = new QWidget(m_inputForm);
    groups->setObjectName(QStringLiteral("companyClosureGroups"));
    auto groupsLayout = new QVBoxLayout(groups);
    groupsLayout->setContentsMargins(0, 0, 0, 0);
    groupsLayout->setSpacing(8);
    auto instruction =
        MakeWrappedLabel(Text("导入资产负债表自动回填，或手工填写期末余额（单位：元）"), "companyClosureInstruction", groups);
    instruction->setAlignment(Qt::AlignCenter);
    groupsLayout->addWidget(instruction);
    auto tutorial = new QPushButton(Text("如何在电子税局下载财务报表"), groups);
    tutorial->setObjectName(QStringLiteral("closureDownloadTutorial"));
    tutorial->setFlat(true);
    tutorial->setProperty("taxStyle", QStringLiteral("tutorial"));
    AddFooterReadingLink(tutorial, QStringLiteral("xzbb"));
    groupsLayout->addWidget(tutorial, 0, Qt::AlignHCenter);

    // The enterprise's conditions beside the slot of the import button.
    auto heading = new QWidget(groups);
    heading->setObjectName(QStringLiteral("companyClosureSection_0"));
    auto headingLayout = new QHBoxLayout(heading);
    headingLayout->setContentsMargins(0, 0, 0, 4);
    headingLayout->setSpacing(8);
    auto slot = new QWidget(heading);
    slot->setObjectName(QStringLiteral("companyClosureImportSlot"));
    auto slotLayout = new QHBoxLayout(slot);
    slotLayout->setContentsMargins(0, 0, 0, 0);
    headingLayout->addWidget(slot, 1);
    static const char *const choices[][2] = {{"taxpayer", "企业类型"}, {"enterprise", "企业属性"}, {"region", "所在地区"}};
    for (const auto &choice : choices) {
        const QString key = QLatin1String(choice[0]);
        QWidget *row = m_fieldRows.value(key);
        if (!row)
            continue;
        if (QLabel *label = m_fieldLabels.value(key)) {
            label->setText(Text(choice[1]));
            label->setFixedWidth(56);
            label->setWordWrap(false);
        }
        if (auto combo = qobject_cast<QComboBox *>(m_fieldEditors.value(key))) {
            int widest = 0;
            for (int i = 0; i < combo->count(); ++i)
                widest = qMax(widest, combo->fontMetrics().horizontalAdvance(combo->itemText(i)));
            combo->setMinimumWidth(0);
            combo->setFixedWidth(widest + 40);
        }
        row->setParent(heading);
        headingLayout->addWidget(row);
        row->show();
    }
    groupsLayout->addWidget(heading);
    // What an import answered, under the conditions.
    auto importStatus = MakeWrappedLabel(QString(), "closureImportStatus", groups);
    importStatus->hide();
    groupsLayout->addWidget(importStatus);

    QHash<QString, QString> fieldLabels;
    for (const smarttax::ScenarioField &field : CurrentScenario().fields)
        fieldLabels.insert(field.key, field.label);
    const int editorWidth = fontMetrics().horizontalAdvance(QStringLiteral("-1000000000.00")) + 24;
    for (int n = 0; n < BalanceGroups().size(); ++n) {
        const BalanceGroup &group = BalanceGroups().at(n);
        auto section = new QWidget(groups);
        section->setObjectName(QStringLiteral("companyClosureSection_%1").arg(n + 1));
        auto sectionLayout = new QHBoxLayout(section);
        sectionLayout->setContentsMargins(0, 8, 0, 8);
        sectionLayout->setSpacing(16);
        auto title = MakeWrappedLabel(Text(group.title), "smartTaxGroupTitle", section);
        title->setFixedWidth(84);
        sectionLayout->addWidget(title, 0, Qt::AlignVCenter);
        auto gridHost = new QWidget(section);
        gridHost->setProperty("fieldIds", group.keys);
        gridHost->setProperty("columns", 3);
        auto grid = new QGridLayout(gridHost);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setHorizontalSpacing(16);
        grid->setVerticalSpacing(8);
        QList<QWidget *> cells;
        int placed = 0;
        for (const QString &key : group.keys) {
            QWidget *row = m_fieldRows.value(key);
            if (!row)
                continue;
            if (QLabel *label = m_fieldLabels.value(key)) {
                label->setText(fieldLabels.value(key));   // the unit follows the input
                label->setFixedWidth(84);
                label->setWordWrap(false);
            }
            if (QWidget *editor = m_fieldEditors.value(key))
                editor->setMinimumWidth(editorWidth);
            if (QHBoxLayout *line = RowLine(row); line && !row->findChild<QLabel *>(QStringLiteral("companyClosureYuan"))) {
                auto yuan = new QLabel(Text("元"), row);
                yuan->setObjectName(QStringLiteral("companyClosureYuan"));
                yuan->setFixedWidth(16);
                line->insertWidget(line->indexOf(m_fieldEditors.value(key)) + 1, yuan);
            }
            row->setParent(gridHost);
            grid->addWidget(row, placed / 3, placed % 3);
            row->show();
            cells << row;
            ++placed;
        }
        sectionLayout->addWidget(gridHost, 1);
        groupsLayout->addWidget(section);
        m_fieldGrids.append({grid, cells});
        auto divider = new QFrame(groups);
        divider->setFrameShape(QFrame::HLine);
        divider->setProperty("taxStyle", QStringLiteral("divider"));
        groupsLayout->addWidget(divider);
    }
    m_formLayout->addWidget(groups);
    groups->show();
}

void SmartTaxWorkspace::FinishClosureForm()
{
    QWidget *slot = findChild<QWidget *>(QStringLiteral("companyClosureImportSlot"));
    if (!slot || findChild<QPushButton *>(QStringLiteral("closureImportBalances")))
        return;
    auto button = new QPushButton(Text("一键从【资产负债表】导入以下数据"), slot);
    button->setObjectName(QStringLiteral("closureImportBalances"));
    slot->layout()->addWidget(button);
    connect(button, &QPushButton::clicked, this, &SmartTaxWorkspace::ImportClosureBalanceSlot);

    if (QWidget *tools = m_detail->findChild<QWidget *>(QStringLiteral("smartTaxSourceHelp")))
        tools->parentWidget()->hide();
    m_statusLabel->hide();   // shown once the report is asked for
    // The action row, centred under the balances, and the reading links.
    QWidget *actions = m_calculateButton->parentWidget();
    actions->setParent(m_inputForm);
    m_formLayout->addWidget(actions, 0, Qt::AlignHCenter);
    actions->show();
    auto footer = new QWidget(m_inputForm);
    footer->setObjectName(QStringLiteral("companyClosureFooter"));
    auto row = new FooterReading::Row(footer);
    row->setContentsMargins(0, 12, 0, 0);
    static const char *const links[][2] = {{"企业注销流程", "original:zxlc"},
                                           {"注销要关注哪些财务指标？", "original:zxzb"},
                                           {"注销债务偿还顺序", "original:chsx"}};
    for (const auto &link : links)
        row->addWidget(AddFooterLinks(Text(link[0]), QLatin1String(link[1]), footer));
    m_formLayout->addWidget(footer);
    footer->show();
}
