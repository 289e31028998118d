// The shared header, tool row, result actions and page margins of a scenario
// page, set anew for each page by its family (sample-style, salary, VAT
// burden, comparison and ordinary pages).

#include "smarttax/workspace/page_header.h"

#include "smarttax/workspace/smart_tax_workspace.h"
#include "smarttax/workspace/workspace_values.h"
#include "smarttax/workspace/workspace_widgets.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

using namespace smarttax;
using namespace smarttax::workspace;

namespace {

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Exact, case-sensitive match against plain ASCII ids; an empty list matches nothing.
bool In(const QString &id, std::initializer_list<const char *> ids)
{
    for (const char *candidate : ids) {
        if (id == QLatin1String(candidate))
            return true;
    }
    return false;
}

}   // namespace

namespace smarttax::workspace {

// Salary depends on the category alone, the other flags on the id, so a sample page in category 0
// is both sample and salary. A page can also have no flag at all: "internet-labor" in category 2
// is on the exclusion list and therefore not ordinary.
PageFamily PageFamilyOf(const QString &id, int category)
{
    PageFamily family;
    family.sample = In(id, {"annual-planning", "invoice-uplift"});
    family.salary = category == 0;
    family.vat = In(id, {"vat-sales", "vat-credit"});
    family.ordinary = !family.salary && !family.sample && !family.vat
        && !In(id,
               {"intermediary", "property-sale", "equity-structure", "individual-fixed", "individual-profit",
                "individual-levy", "individual-books", "company-closure", "internet-labor"});
    return family;
}

// An empty result tells ApplyPageFamily to keep the description already in the label. A non-empty
// one also makes it bold and centred, except on the sample pages, so adding a text here changes
// the look as well.
QString PageDescriptionOverride(const QString &id)
{
    if (id == QLatin1String("multi-source-income"))
        return Text("如果从多家公司取得收入，可以采取“工资+劳务报酬”的方式，测算整体缴税情况");
    if (id == QLatin1String("income-forms"))
        return Text("四类缴纳个税方式对比测算；这里只考虑全年只取得其中某一项收入，不考虑同时取得多种收入的组合情况");
    if (id == QLatin1String("people-planning"))
        return Text("年收入发放给1个人，和发给多个人，缴税情况对比分析");
    if (id == QLatin1String("property-sale"))
        return Text("个人卖房给公司要交哪些税？");
    if (In(id, {"vat-sales", "vat-credit"}))
        return Text("一般纳税人企业——增值税税负率控制测算");
    if (id == QLatin1String("batch-planning"))
        return Text("导入员工收入与扣除项，批量测算工资和年终奖方案");
    if (id == QLatin1String("company-closure"))
        return Text("中小企业注销要缴哪些税？");
    if (id == QLatin1String("invoice-uplift"))
        return Text("开票加点测算");
    if (id == QLatin1String("annual-planning"))
        return Text("根据年薪总收入，设计“月工资+年终奖”发放方案");
    return QString();
}

QString PageTitleFor(const QString &id, int category)
{
    // The id is tested before the category, so these pages keep their own title whatever category
    // they are listed under.
    if (id == QLatin1String("intermediary"))
        return Text("6种模式接收居间费税负水平对比（单位：元）");
    if (In(id, {"vat-sales", "vat-credit"}))
        return Text("一般纳税人企业——增值税税负率控制测算");
    if (category == 0)
        return Text("个税测算");
    return CategoryTitle(category);
}

PageMargins PageMarginsFor(const QString &id, int category)
{
    const PageFamily family = PageFamilyOf(id, category);
    // Reaches only the two sample pages, as the later returns use fixed numbers. "invoice-uplift"
    // gets margins 31, 25, 31, 18 in an ordinary category and 31, 37, 31, 18 in category 0.
    const int top = family.salary ? 37 : 25;
    if (id == QLatin1String("intermediary"))
        return {QMargins(10, 10, 10, 10), 0};
    if (id == QLatin1String("equity-structure"))
        return {QMargins(10, 2, 10, 10), 8};
    if (id == QLatin1String("internet-labor"))
        return {QMargins(14, 10, 14, 12), 5};
    if (id == QLatin1String("invoice-uplift"))
        return {QMargins(31, top, 31, 18), 4};
    if (id == QLatin1String("annual-planning"))
        return {QMargins(36, top, 36, 18), 4};
    // Must stay below the id tests: placed earlier, it would give every page of category 0 the
    // same side margins.
    if (family.salary)
        return {QMargins(35, 37, 35, 20), 8};
    if (family.vat)
        return {QMargins(20, 10, 20, 20), 8};
    return {QMargins(20, 16, 20, 20), 8};
}

int SplitterHandleFor(const QString &id)
{
    if (id == QLatin1String("annual-planning"))
        return 4;
    if (id == QLatin1String("invoice-uplift"))
        return 15;
    if (In(id, {"property-sale", "intermediary", "income-forms"}))
        return 2;
    if (id == QLatin1String("internet-labor"))
        return 6;
    return 12;
}

PaneMargins PaneMarginsFor(const QString &id)
{
    // A default QMargins is zero on all sides, so both panes of the sample pages sit flush; only
    // the spacing differs, 6 for annual planning and 12 for uplift.
    if (In(id, {"annual-planning", "invoice-uplift"}))
        return {QMargins(), QMargins(), id == QLatin1String("annual-planning") ? 6 : 12};
    if (id == QLatin1String("income-forms"))
        return {QMargins(10, 0, 10, 0), QMargins(10, 0, 10, 0), 6};
    if (id == QLatin1String("intermediary"))
        return {QMargins(10, 5, 10, 5), QMargins(0, 5, 0, 5), 4};
    if (id == QLatin1String("equity-structure"))
        return {QMargins(), QMargins(0, 0, 0, 10), 6};
    if (id == QLatin1String("property-sale"))
        return {QMargins(10, 0, 10, 10), QMargins(0, 10, 16, 10), 6};
    if (In(id, {"vat-sales", "vat-credit"}))
        return {QMargins(10, 0, 10, 10), QMargins(10, 10, 10, 10), 6};
    if (id == QLatin1String("people-planning"))
        return {QMargins(10, 10, 10, 16), QMargins(10, 10, 10, 10), 6};
    return {QMargins(10, 10, 10, 10), QMargins(10, 10, 10, 10), 6};
}

// The VAT pages would fall through to 8, but ApplyPageFamily does not ask for them and leaves
// their form spacing alone.
int FormSpacingFor(const QString &id)
{
    if (In(id, {"annual-planning", "invoice-uplift"}))
        return 20;
    if (id == QLatin1String("multi-source-income"))
        return 1;
    if (In(id, {"intermediary", "property-sale"}))
        return 2;
    if (id == QLatin1String("equity-structure"))
        return 0;
    return 8;
}

}   // namespace smarttax::workspace

// Text, alignment and style are set even where the title ends up hidden.
void SmartTaxWorkspace::ApplyPageTitle()
{
    const QString &id = m_currentId;
    const PageFamily family = PageFamilyOf(id, m_currentCategory);
    m_pageTitle->setText(PageTitleFor(id, m_currentCategory));
    const bool bigTitle = id == QLatin1String("intermediary") || family.vat;
    m_pageTitle->setAlignment((bigTitle ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    // The big title takes precedence over the salary style. The empty sheet for other pages
    // removes what the previous page had set.
    SetStyleSheetIfChanged(m_pageTitle,
                           bigTitle            ? QStringLiteral("font-size:18px;font-weight:700;color:#164B82;")
                               : family.salary ? QStringLiteral("font-size:14px;font-weight:400;color:#164B82;")
                                               : QString());
    m_pageTitle->setVisible(!family.salary && !family.sample && id != QLatin1String("property-sale")
                            && id != QLatin1String("equity-structure"));
}

// The widgets are shared by all pages, so most settings are written for both outcomes; a setting
// made only for one page would otherwise remain when the user moves on. The id, the category and
// CurrentScenario() must already belong to the new page.
void SmartTaxWorkspace::ApplyPageFamily()
{
    const QString id = m_currentId;
    const SmartTaxScenario &scenario = CurrentScenario();
    const PageFamily family = PageFamilyOf(id, m_currentCategory);
    const bool equity = id == QLatin1String("equity-structure");
    const bool intermediary = id == QLatin1String("intermediary");
    const bool incomeForms = id == QLatin1String("income-forms");
    const bool propertySale = id == QLatin1String("property-sale");
    const bool internetLabor = id == QLatin1String("internet-labor");
    // Scenarios with extra fields count as record pages, and the input title is hidden for them.
    const bool records = !scenario.extraFields.isEmpty();

    // Description and basis.
    const QString description = PageDescriptionOverride(id);
    if (!description.isEmpty())
        m_pageDescription->setText(description);
    // The sample pages centre their own description but keep it plain.
    const bool emphasised = id == QLatin1String("salary") || (!description.isEmpty() && !family.sample);
    // Three outcomes: "salary" is centred and bold even without an override, "annual-planning" is
    // centred but plain, and "boss-income" stays left and plain.
    m_pageDescription->setAlignment((family.sample || emphasised ? Qt::AlignHCenter : Qt::AlignLeft)
                                    | Qt::AlignVCenter);
    SetStyleSheetIfChanged(m_pageDescription,
                           emphasised ? QStringLiteral("color:#164B82;font-size:18px;font-weight:700;") : QString());
    // The selector names the detail widget, so the background and rounded corners apply to it and
    // not to its child widgets.
    SetStyleSheetIfChanged(m_detail,
                           family.sample || id == QLatin1String("boss-income")
                               ? QStringLiteral("QWidget#smartTaxDetail{background:#EDF4FB;color:#163A5F;"
                                                "border-radius:8px;}")
                               : QString());
    // The label is filled but kept hidden; the basis is offered as the tooltip of the source help
    // button instead.
    m_basisLabel->setText(Text("计税口径\n") + scenario.basis);
    m_basisLabel->hide();
    auto sourceHelp = m_detail->findChild<QPushButton *>(QStringLiteral("smartTaxSourceHelp"));
    auto parameters = m_detail->findChild<QPushButton *>(QStringLiteral("smartTaxParameters"));
    if (sourceHelp)
        sourceHelp->setToolTip(scenario.basis);

    ApplyPageTitle();
    ApplyPageDecorations(id, family.salary);

    // What the page shows.
    if (auto back = m_detail->findChild<QWidget *>(QStringLiteral("smartTaxBack")))
        back->setVisible(family.ordinary);
    // The caption is recognised by its buddy, the unit combo, and only direct children are
    // searched, so labels inside the panes are not touched.
    for (QLabel *label : m_detail->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (label->buddy() == m_unitCombo)
            label->setVisible(family.ordinary);   // the caption "金额单位"
    }
    m_unitCombo->setVisible(family.ordinary);
    // Visibility and enabling are separate: "batch-planning" outside category 0 is an ordinary
    // page, so it shows the combo but greyed out.
    m_unitCombo->setEnabled(!equity && id != QLatin1String("batch-planning") && !family.vat && !internetLabor
                            && id != QLatin1String("invoice-uplift"));
    const bool toolRow =
        !family.salary && !family.sample && !intermediary && !propertySale && !family.vat && !equity && !internetLabor;
    // Switches the parent of the help button, so whatever else sits in that row appears and
    // disappears with it.
    if (sourceHelp && sourceHelp->parentWidget())
        sourceHelp->parentWidget()->setVisible(toolRow);
    if (sourceHelp)
        sourceHelp->setVisible(!family.sample);
    if (parameters)
        parameters->setVisible(!family.sample);
    m_pageDescription->setVisible(!intermediary && !family.vat && !equity && !internetLabor);
    if (auto breadcrumb = m_detail->findChild<QWidget *>(QStringLiteral("smartTaxBreadcrumb")))
        breadcrumb->hide();
    // The materials reach the page through the "本场景资料" menu, which mirrors the section.
    if (auto materials = m_detail->findChild<QWidget *>(QStringLiteral("smartTaxMaterialLinks")))
        materials->hide();
    m_resetButton->hide();
    // "batch-planning" loses only the copy button; export stays available there, as the next
    // condition shows.
    m_copyButton->setVisible(!family.sample && !intermediary && !incomeForms && id != QLatin1String("batch-planning"));
    m_exportButton->setVisible(!family.sample && !intermediary && !incomeForms);
    // On the VAT pages this function leaves the visibility of the report button as it found it.
    if (!family.vat)
        m_reportButton->setVisible(
            !In(id, {"annual-planning", "multi-source-income", "internet-labor", "company-closure", "invoice-uplift"}));
    const bool annual = id == QLatin1String("annual-planning");
    m_annualMonthly->hide();
    m_annualLinks->setVisible(annual);
    StopAnnualPlaceholder();
    // Room above the description: the annual page's until a plan is shown.
    m_headerSpacer->setFixedHeight(annual ? 79 : propertySale ? 24 : 0);
    // Annual planning is a sample page, so it needs the separate first test to show its title.
    // Elsewhere the number of fields decides too: nine fields keep the title, ten hide it.
    m_inputTitle->setVisible(annual
                             || (!family.sample && !records && !intermediary && !incomeForms && !equity
                                 && scenario.fields.size() < 10 && !family.vat));
    // Same pattern as the input title, but without the field count and with a different set of
    // excluded pages.
    m_resultTitle->setVisible(annual
                              || !(family.sample || intermediary || incomeForms || equity
                                   || id == QLatin1String("salary") || id == QLatin1String("multi-source-income")
                                   || propertySale || family.vat));
    if (annual) {
        m_inputTitle->setText(Text("直接输入税前年收入总额，点击【测算】按钮，获取工资和年终奖发放方案"));
        m_inputTitle->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        m_resultTitle->setText(Text("结果："));
    } else {
        m_inputTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (internetLabor) {
        m_inputTitle->setText(Text("全年互联网劳务与扣除条件"));
        m_resultTitle->setText(Text("逐月预扣与年度汇算"));
    }
    m_statusLabel->setVisible(!family.sample && !intermediary && !incomeForms && id != QLatin1String("salary")
                              && !equity && !propertySale && id != QLatin1String("people-planning"));
    // The closure page reports its import through this label, file notes included, so the text
    // there can be selected and copied.
    m_statusLabel->setTextInteractionFlags(id == QLatin1String("company-closure") ? Qt::TextSelectableByMouse
                                                                                  : Qt::NoTextInteraction);
    for (QLabel *muted : m_detail->findChildren<QLabel *>(QStringLiteral("smartTaxMuted"))) {
        // Several labels share the object name; only those directly inside the result pane are
        // switched.
        if (muted->parentWidget() == m_bodySplitter->widget(1))
            muted->setVisible(!family.sample && !intermediary && !incomeForms && !equity && !propertySale
                              && id != QLatin1String("salary"));
    }
    // The result actions: copy, save, report, closer together on the two
    // comparison pages.
    for (QHBoxLayout *row : m_bodySplitter->widget(1)->findChildren<QHBoxLayout *>()) {
        // The action row has no name and is found by containing the copy button; indexOf() returns
        // -1 for the other rows.
        if (row->indexOf(m_copyButton) < 0)
            continue;
        row->setSpacing(intermediary || incomeForms ? 4 : 12);
        if (!family.vat && id != QLatin1String("multi-source-income") && row->indexOf(m_reportButton) >= 0) {
            // Removed first so that index 2 counts the remaining items: report, copy, save becomes
            // copy, save, and then copy, save, report. If the button is already third, the order
            // does not change, so repeating this on each page does no harm.
            row->removeWidget(m_reportButton);
            row->insertWidget(2, m_reportButton);
            m_reportButton->setStyleSheet(QString());
            m_reportButton->setMinimumHeight(0);
            // QWIDGETSIZE_MAX is Qt's value for no upper limit; with the cleared style and zero
            // minimum, the button returns to its natural height.
            m_reportButton->setMaximumHeight(QWIDGETSIZE_MAX);
        }
    }
    // The sample pages keep the menu: its unit entries are their only unit switch.
    m_resultBrowser->setContextMenuPolicy(id == QLatin1String("company-closure") ? Qt::NoContextMenu
                                                                                 : Qt::CustomContextMenu);

    // Margins and spacings of the page and its two panes.
    const PageMargins page = PageMarginsFor(id, m_currentCategory);
    m_detail->layout()->setContentsMargins(page.margins);
    m_detail->layout()->setSpacing(page.spacing);
    const PaneMargins panes = PaneMarginsFor(id);
    // Pane 0 holds the form and pane 1 the result; each has its own margins, but they share one
    // spacing.
    m_bodySplitter->widget(0)->layout()->setContentsMargins(panes.form);
    m_bodySplitter->widget(0)->layout()->setSpacing(panes.spacing);
    m_bodySplitter->widget(1)->layout()->setContentsMargins(panes.result);
    m_bodySplitter->widget(1)->layout()->setSpacing(panes.spacing);
    if (!family.vat)
        m_formLayout->setSpacing(FormSpacingFor(id));
    ApplyActionRow();
}
