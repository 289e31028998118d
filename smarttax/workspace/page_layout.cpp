// Sizing of a scenario page built by the workspace: which pane of the body
// splitter gets how much height, by page family, the action row's texts and
// spacers, and the fitting of results whose height follows their text. Only
// geometry and rendering change here; nothing calculates.

#include "smarttax/workspace/page_layout.h"

#include "smarttax/panels/salaries/widgets/multi_source_income_panel.h"
#include "smarttax/panels/salaries/widgets/borrowed_state.h"
#include "smarttax/panels/salaries/widgets/retirement_panel.h"
#include "smarttax/panels/salaries/widgets/severance_panel.h"
#include "smarttax/panels/transactions/internet_labor_panel.h"
#include "smarttax/workspace/page_header.h"
#include "smarttax/workspace/panel_hosts.h"
#include "smarttax/workspace/salary_panel_hosts.h"
#include "smarttax/workspace/smart_tax_workspace.h"
#include "smarttax/workspace/transaction_panel_hosts.h"
#include "smarttax/workspace/workspace_widgets.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

using namespace smarttax;
using namespace smarttax::workspace;

namespace {

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

bool Is(const QString &id, const char *name)
{
    return id == QLatin1String(name);
}

// A fixed-width spacer of the action row, made the first time it is needed.
QWidget *ActionSpacer(QWidget *host, const char *name, int index)
{
    auto spacer = host->findChild<QWidget *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    if (!spacer) {
        spacer = new QWidget(host);
        spacer->setObjectName(QLatin1String(name));
        static_cast<QHBoxLayout *>(host->layout())->insertWidget(index, spacer);
    }
    return spacer;
}

// The height of a pane's layout without one of its widgets: margins, the
// other shown items and the spacing between them.
int ChromeAround(QWidget *pane, QWidget *left)
{
    QLayout *layout = pane ? pane->layout() : nullptr;
    if (!layout)
        return 0;
    const QMargins margins = layout->contentsMargins();
    int height = margins.top() + margins.bottom();
    int shown = 0;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == left) {
            ++shown;
            continue;
        }
        if (item->isEmpty())
            continue;
        height += item->sizeHint().height();
        ++shown;
    }
    return height + qMax(0, shown - 1) * qMax(0, layout->spacing());
}

}   // namespace

namespace smarttax::workspace {

int MultiSourceResultHeight(int splitterHeight, int formHeight, int handleWidth, int paneChrome)
{
    return qBound(120, splitterHeight - formHeight - handleWidth - paneChrome, 282);
}

void FitMultiSourceResult(QSplitter *splitter, QTextBrowser *result, QScrollArea *formScroll)
{
    if (!splitter || !result || splitter->count() < 2)
        return;
    int height = 0;
    QWidget *contents = formScroll ? formScroll->widget() : nullptr;
    if (contents && contents->layout() && contents->isAncestorOf(result)) {
        // The result sits in the form under the inputs: what the form's
        // viewport leaves below them.
        if (QLayout *form = result->parentWidget()->layout())
            form->activate();
        contents->layout()->activate();
        const int left = formScroll->viewport()->height() - 4 - contents->layout()->totalMinimumSize().height()
            + result->minimumHeight();
        height = left > 282 ? 282 : qMax(left, 120);
    } else {
        const QList<int> sizes = splitter->sizes();
        const int form = sizes.isEmpty() ? splitter->widget(0)->height() : sizes.first();
        height = MultiSourceResultHeight(splitter->height(), form, splitter->handleWidth(),
                                         ChromeAround(result->parentWidget(), result));
    }
    result->setFixedHeight(height);
    result->resize(result->width(), height);   // the restyle below measures the viewport now
    if (formScroll)
        formScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QString html = result->property("multiSourceOriginalHtml").toString();
    if (!html.isEmpty())
        MultiSourceIncomePanel::RestyleResult(result, html);
}

void FitInternetLaborResults(QWidget *form)
{
    if (!form)
        return;
    for (const char *name : {"internetLaborMonthlyResult", "internetLaborAnnualResult"}) {
        auto view = form->findChild<QTextBrowser *>(QLatin1String(name));
        const QString html = view ? view->property("internetLaborOriginalHtml").toString() : QString();
        if (!html.isEmpty())
            InternetLaborPanel::FitResultFont(view, html, view->viewport()->width(), 14);
    }
}

PaneSizing GeneralPaneSizing(const PageShape &page)
{
    const QString &id = page.id;
    const bool a = Is(id, "annual-planning");
    const bool u = Is(id, "invoice-uplift") || a;
    const bool i = Is(id, "intermediary");
    const bool f = Is(id, "income-forms");
    const bool m = Is(id, "multi-source-income");
    const bool p = Is(id, "property-sale");
    const bool r = page.resultShown;
    const bool e = !page.hasRecordColumns;
    const bool equity = Is(id, "equity-structure");
    const bool w = !u && !i && !f && page.fieldCount > 9 && e && !equity;
    const bool s = !u && !i && !f && page.fieldCount <= 6 && e && !equity;

    PaneSizing sizing;
    if (Is(id, "salary"))
        sizing.pane0Minimum = 300;
    else if (!e || equity)
        sizing.pane0Minimum = 475;
    else if (i)
        sizing.pane0Minimum = 117;
    else if (f)
        sizing.pane0Minimum = 130;
    else if (m)
        sizing.pane0Minimum = 0;
    else if (p)
        sizing.pane0Minimum = 270;
    else if (w)
        sizing.pane0Minimum = 465;
    else if (s)
        sizing.pane0Minimum = 365;
    else if (u)
        sizing.pane0Minimum = 165;
    else
        sizing.pane0Minimum = page.fieldCount > 6 ? 405 : 195;

    if (Is(id, "salary"))
        sizing.pane0Maximum = 300;
    else if (a)
        sizing.pane0Maximum = 248;
    else if (u)
        sizing.pane0Maximum = 310;
    else if (i)
        sizing.pane0Maximum = 117;
    else if (f)
        sizing.pane0Maximum = 130;
    else if (p && !m)
        sizing.pane0Maximum = 270;

    if (!e)
        sizing.pane1Minimum = 145;
    else if (i || f)
        sizing.pane1Minimum = 365;
    else if (w)
        sizing.pane1Minimum = 160;
    else if (a)
        sizing.pane1Minimum = 155;
    else if (u)
        sizing.pane1Minimum = 180;
    else
        sizing.pane1Minimum = 205;

    if (a && r)
        sizing.pane1Maximum = page.resultBrowserMinimum + 72;
    sizing.bottomFiller = a && !r;
    sizing.stretch0 = i || f ? 1 : a ? 3 : 2;
    sizing.stretch1 = i || f ? 2 : 1;

    if (u) {
        sizing.sizes = {a ? 248 : 310, 1};
    } else if (i) {
        sizing.sizes = {117, 1};
    } else if (f) {
        sizing.sizes = {130, 1};
    } else if (m) {
        sizing.sizes = {320, 1};
    } else if (p) {
        sizing.sizes = {270, 1};
    } else if (!e) {
        sizing.sizes = {490, 155};
    }
    return sizing;
}

int VatGutterWidth(int detailWidth)
{
    const int gutter = (detailWidth - 820) / 2;
    return gutter > 0 ? qMin(gutter, 99) : 0;
}

int ButtonTextWidth(QPushButton *button)
{
    button->ensurePolished();
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = QRect(QPoint(0, 0), QPoint(1023, 127));
    option.text = button->text();
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const int margin = option.rect.width() - contents.width();
    return qMax(button->sizeHint().width(), margin + button->fontMetrics().horizontalAdvance(button->text()) + 4);
}

QString ElideResultLine(const QFontMetrics &metrics, int viewWidth, const QString &text)
{
    return metrics.elidedText(text.simplified(), Qt::ElideRight, qMax(viewWidth - 28, 80)).toHtmlEscaped();
}

ActionRow ActionRowFor(const QString &id, bool salaryCategory)
{
    const QString measure = Text("测 算");
    const QString clear = Text("清空结果");
    if (Is(id, "annual-planning"))
        return {measure, clear, 177, 178, 145, 145};
    if (Is(id, "invoice-uplift"))
        return {Text("计 算"), clear, 231, 189, 120, 120};
    if (Is(id, "intermediary"))   // narrow spacers: the report and compliance buttons share the row
        return {Text("测算居间费税费"), clear, 20, 12, 150, 150};
    if (Is(id, "property-sale"))
        return {Text("计 算"), clear, 293, 75, 150, 150};
    if (Is(id, "vat-sales"))
        return {Text("计算当月能够开具的销项发票金额"), clear, 120, 121, 302, 100};
    if (Is(id, "vat-credit"))
        return {Text("计算当月能够抵扣的进项税额"), clear, 120, 121, 302, 100};
    if (Is(id, "people-planning"))
        return {measure, clear, 160, 165, 150, 150};
    if (Is(id, "multi-source-income"))
        return {measure, clear, 224, 201, 150, 150};
    if (salaryCategory)
        return {measure, clear, 240, 195, 150, 150};
    if (Is(id, "company-closure"))
        return {Text("出具注销算税报告"), Text("清空以上内容"), 0, 48, 180, 180};
    if (Is(id, "equity-structure"))
        return {Text("开始评估"), Text("重置"), 344, 72, 120, 120};
    return {Text("开始计算"), clear, 255, 155, 150, 150};
}

}   // namespace smarttax::workspace

void SmartTaxWorkspace::ApplyActionRow()
{
    const ActionRow row = ActionRowFor(m_currentId, m_currentCategory == 0);
    QWidget *host = m_calculateButton->parentWidget();
    auto layout = static_cast<QHBoxLayout *>(host->layout());
    QWidget *lead = ActionSpacer(host, "actionLeadSpacer", 0);
    QWidget *gap = ActionSpacer(host, "actionGapSpacer", layout->indexOf(m_calculateButton) + 1);
    // The rental, severance and boss-income pages give the buttons and
    // spacers texts and sizes of their own, which a later clear keeps.
    const SmartTaxTransactionPanelHosts *panels = m_transactionPanels.get();
    const SmartTaxSalaryPanelHosts *salaryPanels = m_salaryPanels.get();
    const bool hosted = (panels
                         && ((Is(m_currentId, "vehicle-rental") && !panels->vehicleState.isNull())
                             || (Is(m_currentId, "property-rental") && !panels->propertyState.isNull())))
        || (salaryPanels && Is(m_currentId, "severance") && !salaryPanels->severanceState.isNull())
        || (Is(m_currentId, "boss-income") && m_detail->property("layoutMode").toString() == QLatin1String("boss-income"));
    // So does the individual-company panel, which gives them back on leaving.
    const bool borrowed = Is(m_currentId, "individual-company") && m_hosts->individualCompany;
    if (!hosted && !borrowed) {
        lead->setFixedWidth(row.leadSpacer);
        gap->setFixedWidth(row.gapSpacer);
        m_calculateButton->setText(row.calculate);
        m_calculateButton->setAccessibleName(row.calculate);
        m_calculateButton->setFixedWidth(row.calculateWidth);
        m_clearResultButton->setText(row.clear);
        m_clearResultButton->setFixedWidth(row.clearWidth);
    }
    m_resetButton->hide();
    const bool equity = Is(m_currentId, "equity-structure");
    host->setSizePolicy(QSizePolicy::Preferred, equity ? QSizePolicy::Maximum : QSizePolicy::Preferred);
    m_exportButton->setText(equity || Is(m_currentId, "company-closure") ? Text("保存 HTML 报告") : Text("保存测算单"));
}

void SmartTaxWorkspace::UpdateMinimumHeights()
{
    m_bodySplitter->setMinimumHeight(m_bodySplitter->widget(0)->minimumHeight()
                                     + m_bodySplitter->widget(1)->minimumHeight() + m_bodySplitter->handleWidth());
    m_detail->layout()->activate();
    m_detail->setMinimumHeight(m_detail->layout()->totalMinimumSize().height());
    const QMargins margins = layout() ? layout()->contentsMargins() : QMargins();
    setMinimumHeight(m_detail->minimumHeight() + margins.top() + margins.bottom());
}

QWidget *SmartTaxWorkspace::BottomFiller()
{
    auto filler = m_detail->findChild<QWidget *>(QStringLiteral("smartTaxBottomFiller"), Qt::FindDirectChildrenOnly);
    if (filler)
        return filler;
    filler = new QWidget(m_detail);
    filler->setObjectName(QStringLiteral("smartTaxBottomFiller"));
    filler->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    filler->hide();
    auto detailLayout = static_cast<QVBoxLayout *>(m_detail->layout());
    int index = detailLayout->count();
    for (int i = 0; i < detailLayout->count(); ++i) {
        if (detailLayout->itemAt(i)->layout() == m_bodyRow)
            index = i + 1;
    }
    detailLayout->insertWidget(index, filler);
    return filler;
}

void SmartTaxWorkspace::LayoutScenarioPage()
{
    // The retirement panel takes the page in place of the standard body,
    // which the page left before no longer owns: laid out whenever it is shown.
    if (RetirementUi::IsRetirementScenario(m_currentId) && m_hosts->retirement && m_hosts->retirement->active) {
        for (const char *name : {"smartTaxBodySplitter", "leftGutter", "rightGutter"}) {
            if (QWidget *widget = PageWidget(QLatin1String(name)))
                widget->hide();
        }
        m_hosts->retirement->RestyleResult();
        m_detail->setMinimumHeight(0);
        setMinimumHeight(0);
        return;
    }
    if (!m_pageLayoutOwned || !m_bodySplitter)
        return;
    const QString id = m_currentId;
    const SmartTaxScenario &scenario = CurrentScenario();
    QWidget *pane0 = m_bodySplitter->widget(0);
    QWidget *pane1 = m_bodySplitter->widget(1);
    QWidget *actionHost = m_calculateButton->parentWidget();
    QWidget *leftGutter = m_detail->findChild<QWidget *>(QStringLiteral("leftGutter"));
    QWidget *rightGutter = m_detail->findChild<QWidget *>(QStringLiteral("rightGutter"));
    QWidget *filler = BottomFiller();
    const bool resultShown = !m_resultHtml.isEmpty();
    if (!resultShown)
        m_lastFittedWidth = 0;
    ApplyActionRow();
    m_bodySplitter->setOrientation(Qt::Vertical);
    const auto freeHeight = [this] {
        m_detail->setMinimumHeight(0);
        setMinimumHeight(0);
    };
    const auto hidePane1 = [&] {
        pane0->setMinimumHeight(0);
        pane0->setMaximumHeight(kNoLimit);
        pane1->setMinimumHeight(0);
        pane1->hide();
        m_bodySplitter->setHandleWidth(0);
        m_bodySplitter->setSizes({1, 0});
    };
    m_bodyRow->setAlignment(m_bodySplitter, Qt::Alignment());
    filler->hide();
    if (!Is(id, "annual-planning") && !IsVatDualPage(id) && !Is(id, "equity-structure")) {
        // A height fitted to an earlier page's result does not stay.
        m_resultBrowser->setMinimumHeight(Is(id, "invoice-uplift") ? 160 : 120);
        m_resultBrowser->setMaximumHeight(kNoLimit);
    }

    if (Is(id, "property-rental")) {
        m_bodySplitter->setHandleWidth(4);
        m_bodySplitter->setMaximumHeight(kNoLimit);
        pane0->setFixedHeight(285);
        pane1->setMinimumHeight(200);
        pane1->setMaximumHeight(kNoLimit);
        pane1->show();
        UpdateMinimumHeights();
        m_bodySplitter->setStretchFactor(0, 0);
        m_bodySplitter->setStretchFactor(1, 1);
        m_bodySplitter->setSizes({285, 1000});
        m_resultBrowser->document()->setTextWidth(m_resultBrowser->viewport()->width());
        m_resultBrowser->setProperty("propertyRentalCompleteContentFits",
                                     m_resultBrowser->viewport()->height()
                                         >= m_resultBrowser->document()->size().height());
        return;
    }
    // A form of fixed height over a result that takes the rest, at least 180.
    const auto fixFormOverResult = [&](int height) {
        pane0->setFixedHeight(height);
        pane1->setMinimumHeight(180);
        pane1->setMaximumHeight(kNoLimit);
        pane1->show();
        UpdateMinimumHeights();
        m_bodySplitter->setStretchFactor(0, 0);
        m_bodySplitter->setStretchFactor(1, 1);
    };
    if (Is(id, "vehicle-rental") && m_transactionPanels && !m_transactionPanels->vehicleState.isNull()) {
        // The rental form at a fixed height; the result takes the rest.
        m_bodySplitter->setHandleWidth(0);
        m_bodySplitter->setMaximumHeight(kNoLimit);
        fixFormOverResult(270);
        m_bodySplitter->setSizes({270, qMax(m_bodySplitter->height() - 270, 180)});
        filler->hide();
        return;
    }
    if (Is(id, "loan-personal") || Is(id, "loan-corporate"))
        return;
    if (Is(id, "invoice-uplift")) {
        m_bodySplitter->setHandleWidth(15);
        m_bodySplitter->setMaximumHeight(kNoLimit);
        static_cast<QVBoxLayout *>(pane0->layout())->setSpacing(20);
        m_formScroll->setMinimumHeight(0);
        m_formScroll->setMaximumHeight(kNoLimit);
        m_formScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_formLayout->invalidate();
        m_formLayout->activate();
        // Plus the frames of the pane and of the scroll area, so that the
        // viewport holds the whole form.
        const int chrome = qMax(0, pane0->height() - pane0->contentsRect().height())
            + qMax(0, m_formScroll->height() - m_formScroll->viewport()->height());
        const int height = m_inputForm->sizeHint().height() + actionHost->sizeHint().height() + 20 + chrome;
        fixFormOverResult(height);
        m_bodySplitter->setSizes({height, 1});
        m_resultBrowser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_resultBrowser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        ActionSpacer(actionHost, "actionGapSpacer", 0)->setFixedWidth(223);
        ActionSpacer(actionHost, "actionLeadSpacer", 0)->setFixedWidth(qMax(0, (actionHost->width() - 481) / 2));
        return;
    }
    if (Is(id, "boss-income")) {
        ArrangeBossIncomeResult();
        return;
    }
    if (Is(id, "internet-labor")) {
        m_bodySplitter->setMinimumHeight(0);
        m_bodySplitter->setMaximumHeight(kNoLimit);
        for (QWidget *pane : {pane0, pane1}) {
            pane->setMinimumHeight(0);
            pane->setMaximumHeight(kNoLimit);
        }
        for (QWidget *side : {leftGutter, rightGutter}) {
            if (side)
                side->hide();
        }
        ArrangeInternetLaborResult();
        return;
    }
    if (Is(id, "severance")) {
        m_bodySplitter->setHandleWidth(0);
        m_bodySplitter->setMinimumHeight(0);
        m_bodySplitter->setMaximumHeight(kNoLimit);
        freeHeight();
        pane0->setFixedHeight(430);
        pane1->setMinimumHeight(180);
        pane1->setMaximumHeight(kNoLimit);
        pane1->show();
        // As on the general pages: a window too short for both panes scrolls
        // the page rather than putting the action row under the result.
        UpdateMinimumHeights();
        m_bodySplitter->setStretchFactor(0, 0);
        m_bodySplitter->setStretchFactor(1, 1);
        m_bodySplitter->setSizes({430, 1});
        ActionSpacer(actionHost, "actionLeadSpacer", 0)->setFixedWidth(qMax(0, (actionHost->width() - 470) / 2));
        ShowSeveranceDetail();
        return;
    }

    if (Is(id, "people-planning"))
        return ArrangePeoplePlanningPage();

    // The general layout.
    const bool a = Is(id, "annual-planning");
    const bool intermediary = Is(id, "intermediary");
    m_bodyRow->setAlignment(m_bodySplitter, a && resultShown ? Qt::AlignTop : Qt::Alignment());
    if (!intermediary && !(a && resultShown)) {
        m_bodySplitter->setMinimumHeight(0);
        freeHeight();
    }
    if (Is(id, "individual-company")) {
        m_bodySplitter->setMaximumHeight(kNoLimit);
        if (LayoutIndividualCompanyPage())
            return;
    }
    if (Is(id, "batch-planning")) {
        m_bodySplitter->setMaximumHeight(kNoLimit);
        hidePane1();
        return;
    }
    static const QStringList wideButtons {QStringLiteral("company-closure"), QStringLiteral("equity-structure"),
                                          QStringLiteral("business-income"), QStringLiteral("corporate-income")};
    if (wideButtons.contains(id)) {
        const int width = Is(id, "company-closure") ? 180 : Is(id, "equity-structure") ? 120 : 150;
        for (QPushButton *button : {m_calculateButton, m_clearResultButton})
            button->setFixedWidth(qMax(width, ButtonTextWidth(button)));
    }
    if (Is(id, "company-closure") || Is(id, "equity-structure")) {
        m_bodySplitter->setMaximumHeight(kNoLimit);
        m_formScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        hidePane1();
        return;
    }
    if (IsVatDualPage(id)) {
        m_bodySplitter->setMaximumHeight(kNoLimit);
        const int gutter = VatGutterWidth(m_detail->width());
        for (QWidget *side : {leftGutter, rightGutter}) {
            if (side)
                side->setFixedWidth(gutter);
        }
        // Both calculations and the reading links scroll when the window is too short for them.
        m_formScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        m_formScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        hidePane1();
        ArrangeActionButtons(m_formScroll->viewport()->width());
        return;
    }
    for (QWidget *side : {leftGutter, rightGutter}) {
        if (side)
            side->setFixedWidth(a ? 66 : 0);
    }
    PageShape shape;
    shape.id = id;
    shape.fieldCount = scenario.fields.size();
    shape.hasRecordColumns = !scenario.extraFields.isEmpty();
    shape.resultShown = resultShown;
    shape.resultBrowserMinimum = m_resultBrowser->minimumHeight();
    const PaneSizing sizing = GeneralPaneSizing(shape);
    // The multi-source result sits in the form under the inputs.
    pane1->setVisible(!Is(id, "multi-source-income"));
    pane0->setMinimumHeight(sizing.pane0Minimum);
    pane0->setMaximumHeight(sizing.pane0Maximum);
    pane1->setMinimumHeight(sizing.pane1Minimum);
    pane1->setMaximumHeight(sizing.pane1Maximum);
    m_bodySplitter->setMaximumHeight(a && resultShown ? pane0->maximumHeight() + m_resultBrowser->minimumHeight() + 76
                                                      : kNoLimit);
    m_bodySplitter->setHandleWidth(SplitterHandleFor(id));
    filler->setVisible(sizing.bottomFiller);
    m_bodySplitter->setStretchFactor(0, sizing.stretch0);
    m_bodySplitter->setStretchFactor(1, sizing.stretch1);
    // Every page keeps room for its panes: a window too short for them
    // scrolls the page instead of pushing the pane's last line under the handle.
    UpdateMinimumHeights();
    if (!sizing.sizes.isEmpty())
        m_bodySplitter->setSizes(sizing.sizes);
    if (Is(id, "equity-structure"))
        m_formScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    if (a && resultShown) {
        m_lastFittedWidth = 0;   // the limits above were just set anew
        FitResultViewHeight();
    }
    if (Is(id, "multi-source-income"))
        FitMultiSourceResult(m_bodySplitter, m_resultBrowser, m_formScroll);
}

void SmartTaxWorkspace::ShowSeveranceDetail()
{
    // The detail is fitted anew to the view's width, from its unstyled text.
    const QString html = m_resultBrowser->property("severanceOriginalDetail").toString();
    if (Is(m_currentId, "severance") && !m_resultHtml.isEmpty() && !html.isEmpty())
        SeveranceUi::NotesBrowser::FitContent(m_resultBrowser, html, 15, true);
}

void SmartTaxWorkspace::RefitAfterResize()
{
    if (!m_detail->isVisible())
        return;
    LayoutScenarioPage();
    // Pages that fit their results to the width fit them anew.
    ArrangeInternetLaborResult();
    if (Is(m_currentId, "annual-planning"))
        FitResultViewHeight();
    if (Is(m_currentId, "multi-source-income"))
        FitMultiSourceResult(m_bodySplitter, m_resultBrowser, m_formScroll);
    FitModeCardResults();
}

void SmartTaxWorkspace::ArrangeInternetLaborResult()
{
    if (!Is(m_currentId, "internet-labor") || !m_bodySplitter || !m_inputForm || !m_resultBrowser)
        return;
    QWidget *pane0 = m_bodySplitter->widget(0);
    m_bodySplitter->setOrientation(Qt::Vertical);
    m_bodySplitter->setHandleWidth(0);
    m_bodySplitter->widget(1)->hide();
    m_inputTitle->hide();
    m_calculateButton->parentWidget()->hide();
    pane0->layout()->setContentsMargins(8, 4, 8, 4);
    m_formLayout->invalidate();
    m_formLayout->activate();
    m_formScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_formScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_formScroll->setMinimumHeight(72);
    m_formScroll->setMaximumHeight(kNoLimit);
    m_bodySplitter->setMinimumHeight(pane0->minimumSizeHint().height());
    m_bodySplitter->setMaximumHeight(kNoLimit);
    FitInternetLaborResults(m_inputForm);
    m_detail->setMinimumHeight(0);
    setMinimumHeight(0);
}

void SmartTaxWorkspace::FitResultViewHeight()
{
    if (m_resultHtml.isEmpty())
        return;
    const int width = qMax(320, m_resultBrowser->viewport()->width());
    if (width == m_lastFittedWidth)
        return;
    m_lastFittedWidth = width;
    m_resultBrowser->document()->setTextWidth(width);
    const int height = qMax(150, int(std::ceil(m_resultBrowser->document()->size().height())) + 8);
    m_resultBrowser->setMinimumHeight(height);
    m_resultBrowser->setMaximumHeight(height);
    QWidget *pane1 = m_bodySplitter->widget(1);
    pane1->setMinimumHeight(height + 72);
    pane1->setMaximumHeight(height + 72);
    const int splitter = m_bodySplitter->widget(0)->maximumHeight() + height + 76;
    m_bodySplitter->setMinimumHeight(splitter);
    m_bodySplitter->setMaximumHeight(splitter);
    m_detail->setMinimumHeight(0);
    setMinimumHeight(0);
}

void SmartTaxWorkspace::ArrangeBossIncomeResult()
{
    // The form at its natural height and the result as high as its text, so
    // the page scrolls as one instead of splitting its height.
    QWidget *pane0 = m_bodySplitter->widget(0);
    QWidget *pane1 = m_bodySplitter->widget(1);
    QWidget *actionHost = m_calculateButton->parentWidget();
    m_formLayout->activate();
    m_inputForm->updateGeometry();
    m_resultBrowser->document()->setTextWidth(qMax(320, m_resultBrowser->viewport()->width()));
    const int result =
        m_resultHtml.isEmpty() ? 180 : qMax(180, int(std::ceil(m_resultBrowser->document()->size().height())) + 4);
    const int form = m_inputForm->sizeHint().height() + actionHost->sizeHint().height() + 12;
    pane0->setFixedHeight(form);
    m_resultBrowser->setFixedHeight(result);
    pane1->show();
    pane1->layout()->activate();
    const int lower = pane1->layout()->sizeHint().height();
    pane1->setFixedHeight(lower);
    m_bodySplitter->setHandleWidth(4);
    m_bodySplitter->setFixedHeight(form + lower + 4);
    m_bodySplitter->setSizes({form, lower});
    BottomFiller()->hide();
    m_bodyRow->setAlignment(m_bodySplitter, Qt::AlignTop);
    m_detail->layout()->activate();
    m_detail->setMinimumHeight(0);
    setMinimumHeight(0);
}
