// The comparison pages' results fitted to their cards: each card's section
// is rendered again from its unstyled HTML at the largest font size whose
// text fits the card's view without scrolling. Also the reading links that
// these pages show in the result-actions row.

#include "smarttax/workspace/smart_tax_workspace.h"

#include "smarttax/workspace/workspace_values.h"
#include "smarttax/workspace/workspace_widgets.h"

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
    // The report opens from the cards' menus; the row keeps the button hidden.
    m_reportButton->setStyleSheet(
        QStringLiteral("QPushButton#smartTaxOpenReport{background:transparent;border:0;color:#1768B3;text-decoration:"
                       "underline;font-weight:600;font-size:12px;padding:0 1px;}"));
    m_reportButton->setFixedHeight(22);
    m_reportButton->setMaximumWidth(100);
    m_reportButton->hide();
}
