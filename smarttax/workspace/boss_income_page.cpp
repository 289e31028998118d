// The boss-income page ("公司赚钱的情况下，给老板发多少工资合适"): the standard
// form regrouped into a company and a people section, the enterprise type as
// three radio buttons over the hidden choice, and four reading links.

#include "smarttax/workspace/smart_tax_workspace.h"

#include "smarttax/workspace/panel_hosts.h"
#include "smarttax/workspace/workspace_values.h"
#include "smarttax/workspace/workspace_widgets.h"
#include "widgets/footer_reading.h"
#include "widgets/original_help_footer.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTextBrowser>

using namespace smarttax;
using namespace smarttax::workspace;

namespace {

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

QLabel *Heading(const QString &text, const char *name, const char *style, QWidget *parent)
{
    auto label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setProperty("taxStyle", QLatin1String(style));
    label->show();   // at once, so the form's height is measured with it
    return label;
}

}   // namespace

void SmartTaxWorkspace::BuildBossIncomePanel()
{
    // The page's margins and look are given back when it is left.
    BeginHostedPage(QMargins(35, 37, 35, 20), 4, m_detail->styleSheet());
    m_bodySplitter->setOrientation(Qt::Vertical);
    m_detail->setProperty("layoutMode", QStringLiteral("boss-income"));
    m_pageDescription->setText(Text("公司赚钱的情况下，给老板发多少工资合适"));
    m_pageDescription->setAlignment(Qt::AlignCenter);
    SetStyleSheetIfChanged(m_pageDescription, QStringLiteral("color:#164B82;font-size:18px;font-weight:700;"));
    // Hidden here, shown again when the page is left.
    for (QWidget *widget : std::initializer_list<QWidget *> {m_inputTitle, m_resultTitle, PageWidget(QStringLiteral("smartTaxMuted")),
                                                            m_statusLabel, m_copyButton, m_exportButton, m_reportButton}) {
        if (!widget)
            continue;
        m_hosts->hidden.append({widget, widget->isHidden()});
        widget->hide();
    }
    for (int pane = 0; pane < 2; ++pane) {
        m_bodySplitter->widget(pane)->layout()->setContentsMargins(0, 4, 0, 4);
        m_bodySplitter->widget(pane)->layout()->setSpacing(4);
    }
    if (QWidget *contents = m_formScroll->widget())
        contents->layout()->setSpacing(0);
    m_formScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_formLayout->setSpacing(4);
    QWidget *actionHost = m_calculateButton->parentWidget();
    if (auto lead = actionHost->findChild<QWidget *>(QStringLiteral("actionLeadSpacer")))
        lead->setFixedWidth(200);
    if (auto gap = actionHost->findChild<QWidget *>(QStringLiteral("actionGapSpacer")))
        gap->setFixedWidth(86);
    m_calculateButton->setFixedWidth(145);
    m_clearResultButton->setFixedWidth(145);
    m_elapsedLabel->clear();
    m_elapsedLabel->show();
    m_resultBrowser->document()->setDocumentMargin(6);
    m_resultBrowser->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_resultBrowser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_resultBrowser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // The form's sections give way to the two groups of this page.
    for (int i = 0; i < m_formLayout->count(); ++i) {
        if (QWidget *widget = m_formLayout->itemAt(i)->widget())
            widget->hide();
    }
    m_fieldGrids.clear();
    const QMap<QString, QString> labels {{QStringLiteral("profit"), Text("预估公司一年能赚到")},
                                         {QStringLiteral("incomeRate"), Text("企业属性")},
                                         {QStringLiteral("people"), Text("领工资人数")},
                                         {QStringLiteral("social"), Text("每月社保个人承担金额")},
                                         {QStringLiteral("fund"), Text("每月公积金个人承担金额")},
                                         {QStringLiteral("special"), Text("每月专项附加扣除个人承担金额")}};
    m_formLayout->addWidget(Heading(Text("公司情况"), "bossIncomeCompanyHeading", "sectionValue", m_inputForm));
    PlaceBossIncomeRow(labels, QStringLiteral("profit"));
    QLabel *note = Heading(Text("以上填写的能赚到的金额，是公司收入扣除掉相应成本费用之后的金额；注意扣除的成本费用，"
                                "不包含以下人员的工资+年终奖以及社保公积金等公司承担的部分"),
                           "bossIncomeProfitNote", "profitNote", m_inputForm);
    note->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_formLayout->addWidget(note);
    PlaceBossIncomeRow(labels, QStringLiteral("incomeRate"));
    m_formLayout->addSpacing(4);
    m_formLayout->addWidget(Heading(Text("领工资人员情况"), "bossIncomePeopleHeading", "sectionValue", m_inputForm));
    for (const char *key : {"people", "social", "fund", "special"})
        PlaceBossIncomeRow(labels, QLatin1String(key));

    static const char *const links[][2] = {{"公司利润如何分配?", "gslrfp"},
                                           {"小微企业赚的钱如何分配?", "xwqyzqfp"},
                                           {"一般企业赚的钱如何分配?", "ybqyzqfp"},
                                           {"老板领工资的6个注意事项", "lblgz"}};
    QWidget *resultPane = m_bodySplitter->widget(1);
    QLayout *paneLayout = resultPane->layout();
    QLayoutItem *last = paneLayout->count() > 0 ? paneLayout->itemAt(paneLayout->count() - 1) : nullptr;
    auto row = qobject_cast<QBoxLayout *>(last ? last->layout() : nullptr);
    for (int n = 0; n < 4; ++n) {
        auto button = new QPushButton(Text(links[n][0]), resultPane);
        button->setObjectName(QStringLiteral("bossIncomeArticle_%1").arg(n));
        MakeFooterReadingLink(button, 0);
        button->setFixedHeight(24);
        button->setStyleSheet(QStringLiteral("QPushButton{border:0;background:transparent;font-size:13px;padding:0;}"));
        AddFooterReadingLink(button, QLatin1String(links[n][1]));
        if (row)
            row->insertWidget(n, button, 1);
        m_hosts->pageLinks << button;
    }
}

void SmartTaxWorkspace::PlaceBossIncomeRow(const QMap<QString, QString> &labels, const QString &key)
{
    QWidget *row = m_fieldRows.value(key);
    QLabel *label = m_fieldLabels.value(key);
    QWidget *editor = m_fieldEditors.value(key);
    if (!row || !label || !editor)
        return;
    label->setText(labels.value(key));
    label->setWordWrap(false);
    label->setFixedWidth(252);
    auto line = row->layout() && row->layout()->count() > 0 ? qobject_cast<QBoxLayout *>(row->layout()->itemAt(0)->layout())
                                                            : nullptr;
    if (line)
        line->setSpacing(6);
    editor->setMinimumHeight(28);
    if (key == QLatin1String("incomeRate")) {
        auto combo = qobject_cast<QComboBox *>(editor);
        if (combo && line) {
            line->removeWidget(combo);
            combo->hide();   // still read by the calculation
            auto group = new QButtonGroup(row);
            static const char *const types[][2] = {
                {"一般企业(所得税25%)", "25"}, {"高新企业(所得税15%)", "15"}, {"小微企业(所得税5%)", "5"}};
            for (const auto &type : types) {
                const int value = QByteArray(type[1]).toInt();
                auto radio = new QRadioButton(Text(type[0]), row);
                radio->setObjectName(QStringLiteral("bossIncomeType_%1").arg(value));
                radio->setChecked(combo->currentData().toInt() == value);
                group->addButton(radio, value);
                line->addWidget(radio, 1);
                if (value == 25)
                    label->setBuddy(radio);
                connect(radio, &QRadioButton::clicked, combo, [combo, radio, value] {
                    const int index = combo->findData(double(value));
                    combo->setCurrentIndex(index >= 0 ? index : combo->findData(value));
                    radio->setChecked(combo->currentData().toInt() == value);
                });
            }
            group->setExclusive(false);   // a value no button carries leaves all unchecked
            connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), group, [group, combo] {
                for (QAbstractButton *button : group->buttons())
                    button->setChecked(group->id(button) == combo->currentData().toInt());
            });
        }
    } else if (line) {
        auto unit = new QLabel(key == QLatin1String("people") ? Text("人") : m_currentUnit == 1 ? Text("万元") : Text("元"),
                               row);
        unit->setObjectName(QStringLiteral("smartTaxSampleUnit"));
        unit->setFixedWidth(32);
        line->insertWidget(line->indexOf(editor) + 1, unit);
    }
    row->setParent(m_inputForm);
    m_formLayout->addWidget(row);
    row->show();
}
