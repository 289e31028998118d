// The comparison pages' results fitted to their cards: each card's section
// is rendered again from its unstyled HTML at the largest font size whose
// text fits the card's view without scrolling. Also the reading links that
// these pages show in the result-actions row, and the footer of the
// multi-source income page, whose form holds its actions and result.

#include "smarttax/workspace/smart_tax_workspace.h"

#include "smarttax/panels/salaries/widgets/multi_source_income_panel.h"
#include "smarttax/workspace/salary_panel_hosts.h"
#include "smarttax/workspace/workspace_values.h"
#include "smarttax/workspace/workspace_widgets.h"
#include "widgets/footer_reading.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSplitter>
#include <QTextDocument>
#include <QTextOption>

#include <cmath>

using namespace smarttax;
using namespace smarttax::workspace;

namespace {

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

struct FitStyle {
    const char *sourceProperty;
    const char *sizeProperty;
    const char *fitsProperty;   // nullptr: not recorded
    int documentMargin;
    QList<int> sizes;
    const char *page;
};

const FitStyle kIntermediaryFit {
    "intermediaryOriginalHtml",
    "intermediaryFontPixels",
    "intermediaryResultFits",
    4,
    {15, 14, 13},
    "<html><head><style>body{font-family:'Microsoft YaHei';font-size:%1px;color:#F7FBFF;}p{margin:0;line-height:"
    "105%;}strong{font-weight:600;}</style></head><body>%2</body></html>"};
const FitStyle kIncomeFormsFit {
    "incomeFormsOriginalHtml",
    "incomeFormsFontSize",
    nullptr,
    6,
    {15, 14, 13, 12, 11},
    "<html><head><style>body{font-family:'Microsoft YaHei';font-size:%1px;color:#F7FBFF;}p{margin:0px 0px 2px "
    "0px;line-height:115%;}strong{font-weight:600;}</style></head><body>%2</body></html>"};

// Renders the view's section at the sizes in turn until the text fits the
// viewport; true when the size chosen last fits.
bool FitModeCardView(ResultBrowser *view, const FitStyle &style)
{
    static const QRegularExpression fontSize(QStringLiteral("font-size\\s*:[^;\"']+;?"),
                                             QRegularExpression::CaseInsensitiveOption);
    QString html = DarkenResultHtml(view->property(style.sourceProperty).toString());
    html.remove(fontSize);
    view->document()->setDocumentMargin(style.documentMargin);
    view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    bool fits = false;
    for (int size : style.sizes) {
        view->setHtml(QString::fromLatin1(style.page).arg(QString::number(size), html));
        view->document()->setTextWidth(view->viewport()->width());
        view->setProperty(style.sizeProperty, size);
        fits = view->viewport()->height() >= std::ceil(view->document()->size().height());
        if (fits)
            break;
    }
    if (style.fitsProperty)
        view->setProperty(style.fitsProperty, fits);
    view->verticalScrollBar()->setValue(0);
    view->horizontalScrollBar()->setValue(0);
    view->FinishReveal();
    return fits;
}

}   // namespace

void SmartTaxWorkspace::FitModeCardViews(bool intermediary)
{
    if (m_resultHtml.isEmpty() || m_currentId != QLatin1String(intermediary ? "intermediary" : "income-forms"))
        return;
    const FitStyle &style = intermediary ? kIntermediaryFit : kIncomeFormsFit;
    for (ResultBrowser *view : qAsConst(m_optionViews)) {
        if (view && !view->property(style.sourceProperty).toString().isEmpty())
            FitModeCardView(view, style);
    }
}

void SmartTaxWorkspace::FitIntermediaryResult()
{
    FitModeCardViews(true);
}

void SmartTaxWorkspace::FitIncomeFormsText()
{
    FitModeCardViews(false);
}

void SmartTaxWorkspace::FitModeCardResults()
{
    if (m_currentId == QLatin1String("intermediary"))
        FitIntermediaryResult();
    else if (m_currentId == QLatin1String("income-forms"))
        FitIncomeFormsText();
}

void SmartTaxWorkspace::ArrangeModeCardActions()
{
    const bool intermediary = m_currentId == QLatin1String("intermediary");
    if (m_currentId == QLatin1String("people-planning")) {
        // Its result pane is hidden: the link ends the calculate row instead.
        QWidget *actions = m_calculateButton->parentWidget();
        QPushButton *link = AddFooterLinks(Text("发工资的8个证据链"), QStringLiteral("original:gzzjl"), actions);
        link->setFixedWidth(151);
        static_cast<QBoxLayout *>(actions->layout())->addWidget(link);
        link->show();
        m_modeCardExtras << link;
        return;
    }
    if (!intermediary && m_currentId != QLatin1String("income-forms"))
        return;
    QWidget *resultPane = m_bodySplitter->widget(1);
    QBoxLayout *row = nullptr;
    for (QBoxLayout *candidate : resultPane->findChildren<QBoxLayout *>()) {
        if (candidate->indexOf(m_reportButton) >= 0)
            row = candidate;
    }
    if (!row)
        return;
    struct Link {
        const char *title;
        const char *resource;
    };
    static const Link intermediaryLinks[] = {{"签订居间合同", "contract-category"},
                                             {"居间费合规", ""},
                                             {"居间费与项目金额比例", ""},
                                             {"超大居间费如何处理", ""},
                                             {"公司接收居间费分配方式", ""}};
    static const Link incomeFormsLinks[] = {{"工资和劳务报酬哪个更省税?", "original:gzlwbclower"},
                                            {"工资劳务报酬缴税对比", "original:gzlwbcjsdb"},
                                            {"工资和劳务报酬6大差异", "original:gzvslwbc"},
                                            {"个体户老板又在其他公司上班，个税如何缴?", "original:gzandgth"}};
    const auto place = [&](const Link &link) {
        QPushButton *button = AddFooterLinks(Text(link.title), QLatin1String(link.resource), resultPane);
        row->insertWidget(row->indexOf(m_reportButton), button);
        button->show();
        m_modeCardExtras << button;
    };
    if (intermediary) {
        for (const Link &link : intermediaryLinks)
            place(link);
    } else {
        for (const Link &link : incomeFormsLinks)
            place(link);
    }
    row->setSpacing(4);
    m_reportButton->setProperty("modeCardSavedReportStyle", m_reportButton->styleSheet());
    if (intermediary) {
        // The detailed report is asked for beside the calculation, before
        // the compliance points; it is enabled by a result that carries one.
        QWidget *actions = m_calculateButton->parentWidget();
        if (auto bar = qobject_cast<QBoxLayout *>(actions->layout())) {
            m_reportButton->setParent(actions);
            bar->insertWidget(bar->indexOf(m_calculateButton) + 1, m_reportButton);
            if (auto compliance = actions->findChild<QPushButton *>(QStringLiteral("intermediaryCompliance"))) {
                bar->removeWidget(compliance);
                bar->insertWidget(bar->indexOf(m_reportButton) + 1, compliance);
            }
        }
        m_reportButton->setText(Text("生成详细算税报告"));
        m_reportButton->setFixedSize(170, 31);
        m_reportButton->setStyleSheet(QStringLiteral(
            "QPushButton#smartTaxOpenReport{background:#EEF5FC;color:#1768B3;border:1px solid #C7D9EE;"
            "border-radius:4px;font-size:15px;padding:0 8px;}"));
        m_reportButton->setEnabled(false);
        m_reportButton->show();
        return;
    }
    // The report opens from the cards' menus; the row keeps the button hidden.
    m_reportButton->setStyleSheet(
        QStringLiteral("QPushButton#smartTaxOpenReport{background:transparent;border:0;color:#1768B3;text-decoration:"
                       "underline;font-weight:600;font-size:12px;padding:0 1px;}"));
    m_reportButton->setFixedHeight(22);
    m_reportButton->setMaximumWidth(100);
    m_reportButton->hide();
}

// --- The multi-source income footer ------------------------------------------------

void SmartTaxWorkspace::BuildMultiSourceFooter()
{
    SmartTaxSalaryPanelHosts &hosts = *m_salaryPanels;
    if (!hosts.multiSourcePanel || !hosts.multiSourceMoved.isEmpty())
        return;
    QWidget *actionHost = m_calculateButton->parentWidget();
    const auto move = [&](QWidget *widget, int stretch, Qt::Alignment alignment) {
        SmartTaxSalaryPanelHosts::MovedWidget moved;
        moved.widget = widget;
        QWidget *holder = widget->parentWidget();
        moved.layout = holder ? HoldingLayout(holder->layout(), widget, &moved.index) : nullptr;
        if (moved.layout) {
            moved.stretch = moved.layout->stretch(moved.index);
            moved.alignment = moved.layout->itemAt(moved.index)->alignment();
            moved.layout->removeWidget(widget);
        }
        moved.minimum = widget->minimumSize();
        moved.maximum = widget->maximumSize();
        moved.styleSheet = widget->styleSheet();
        const bool hidden = widget->isHidden();
        widget->setParent(m_inputForm);
        m_formLayout->addWidget(widget, stretch, alignment);
        widget->setVisible(!hidden);
        hosts.multiSourceMoved << moved;
    };
    move(actionHost, 0, Qt::Alignment());
    move(m_resultBrowser, 0, Qt::Alignment());
    m_resultBrowser->setFixedHeight(282);

    auto footer = new QWidget(m_inputForm);
    footer->setObjectName(QStringLiteral("multiSourceFooter"));
    auto row = new FooterReading::Row(footer);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    QPushButton *contract = AddFooterLinks(Text("签订劳务合同"), QString(), footer);
    contract->setProperty("resourceId", QStringLiteral("labor-contract-category"));
    BindDocumentButton(contract, QStringLiteral("lwht"));
    row->addWidget(contract);
    QPushButton *evidence = AddFooterLinks(Text("劳务报酬8项证据链"), QStringLiteral("original:lwbczjl"), footer);
    const QString evidenceNote = Text("一个人在多家公司上班的 4 点注意事项：打开劳务报酬 8 项证据链");
    evidence->setToolTip(evidenceNote);
    evidence->setAccessibleDescription(evidenceNote);
    row->addWidget(evidence);
    static const char *const more[][2] = {{"工资和劳务报酬6大差异", "original:gzvslwbc"},
                                          {"一家公司能同时领工资+劳务报酬吗?", "original:gzandlwbc"},
                                          {"手机上代开劳务报酬发票", "original:lwbckp"}};
    for (const auto &link : more)
        row->addWidget(AddFooterLinks(Text(link[0]), QLatin1String(link[1]), footer));
    m_formLayout->addWidget(footer);
    footer->show();

    move(m_reportButton, 0, Qt::AlignRight);
    m_reportButton->setStyleSheet(
        QStringLiteral("QPushButton#smartTaxOpenReport{background:transparent;border:0;color:#1768B3;text-decoration:"
                       "underline;font-weight:600;font-size:14px;min-height:0;max-height:20px;padding:0;}"));
    m_reportButton->setFixedHeight(20);
}

void SmartTaxWorkspace::ReturnMultiSourceWidgets()
{
    if (!m_salaryPanels)
        return;
    QList<SmartTaxSalaryPanelHosts::MovedWidget> moved;
    moved.swap(m_salaryPanels->multiSourceMoved);
    // Back in reverse order, so every index is the one it was taken from.
    for (int i = moved.size() - 1; i >= 0; --i) {
        const SmartTaxSalaryPanelHosts::MovedWidget &entry = moved.at(i);
        QWidget *widget = entry.widget;
        if (!widget)
            continue;
        const bool hidden = widget->isHidden();
        m_formLayout->removeWidget(widget);
        widget->setMinimumSize(entry.minimum);
        widget->setMaximumSize(entry.maximum);
        widget->setStyleSheet(entry.styleSheet);
        if (entry.layout) {
            widget->setParent(entry.layout->parentWidget());
            entry.layout->insertWidget(qBound(0, entry.index, entry.layout->count()), widget, entry.stretch,
                                       entry.alignment);
        }
        widget->setVisible(!hidden);
    }
}
