/*
 * Runs the smart tax page, which switches between a home view of category tiles and a detail view
 * with an input pane and a result pane. The constructor builds the catalogue and every widget
 * once, then opens scenarios by id: tabs, menus and buttons lead to OpenScenario, and m_currentId
 * selects the branches that differ between pages. Calculations and record imports use worker
 * threads held in member pointers, and the destructor must detach and wait for these before the
 * page goes. Help articles come from two sources, told apart by an id prefix, with the callbacks
 * for one of them shared by the whole process.
 */
#include "smarttax/workspace/smart_tax_workspace.h"

#include "platform/desktop/default_application.h"
#include "smarttax/calculators/scenario_table.h"
#include "smarttax/panels/entities/widgets/capital_assessment_panel.h"
#include "smarttax/workspace/page_look.h"
#include "smarttax/workspace/panel_hosts.h"
#include "smarttax/workspace/record_import_thread.h"
#include "smarttax/workspace/scenario_presentation.h"
#include "smarttax/workspace/smart_tax_calculation_thread.h"
#include "smarttax/workspace/source_hover.h"
#include "smarttax/workspace/workspace_widgets.h"
#include "smarttax/workspace/workspace_page_rules.h"
#include "widgets/footer_reading.h"
#include "widgets/original_help_footer.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSplitter>
#include <QStyle>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace smarttax;
using namespace smarttax::workspace;

namespace {

// A function-local static is built on first use, so it can be set before any workspace exists and
// without depending on static initialisation order. It starts as an empty std::function, and
// calling an empty one throws, so users test it first. The reference returned lets
// SetOriginalHelpCheck assign to it.
std::function<bool(const QString &)> &HasHelpCheck()
{
    static std::function<bool(const QString &)> check;
    return check;
}

std::function<void(const QString &, QWidget *)> &ShowHelp()
{
    static std::function<void(const QString &, QWidget *)> show;
    return show;
}

// Splits material ids into two kinds. An id with this prefix goes to the installed help callbacks
// with the prefix cut off, so "original:gzff" is passed on as "gzff"; an id without it is looked
// up in the library.
const QLatin1String kOriginalPrefix("original:");
const QLatin1String kFavoritesKey("ui/smart-tax/favorites");
const QLatin1String kRecentKey("ui/smart-tax/recent");
const QColor kIdleColour(QStringLiteral("#315A80"));

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// CurrentScenario returns a reference, so its fallback for an unknown id has to outlive the call.
// One shared static does that, where a local value would leave the reference dangling.
const SmartTaxScenario &EmptyScenario()
{
    static const SmartTaxScenario empty;
    return empty;
}

}   // namespace

// The order matters here. The catalogue and its id index must be filled before OpenScenario can
// look anything up, and both pages must be built before either can be shown.
SmartTaxWorkspace::SmartTaxWorkspace(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("smartTaxWorkspace"));
    m_catalogue = BuildScenarioCatalogue();
    m_hosts = std::make_unique<SmartTaxPanelHosts>();
    m_pageLook = std::make_unique<PageLook>();
    // Maps each id to its position in m_catalogue, so the catalogue must not be reordered or
    // shortened later without rebuilding the index. If two entries shared an id, the later one
    // would win, because insert replaces the value of an existing key.
    for (int i = 0; i < m_catalogue.size(); ++i)
        m_idIndex.insert(m_catalogue.at(i).id, i);
    // Favourites and recent entries are read only when settings may persist; otherwise no
    // QSettings object is created here and both lists keep their initial state.
    if (SettingsPersist()) {
        QSettings settings;
        m_favorites = settings.value(kFavoritesKey).toStringList();
        m_recent = settings.value(kRecentKey).toStringList();
    }

    auto outer = new QVBoxLayout(this);
    outer->setContentsMargins(1, 10, 10, 10);
    outer->setSpacing(0);
    BuildHome(outer);
    BuildDetailPage(outer);
    BuildPageDecorations();

    // Remarks of the earlier dialogs on the page's widgets.
    auto hover = new SourceHover(m_detail);
    // Connected before the first OpenScenario call below, so a ScenarioChanged signal from that
    // call would reach the hover too. The lambda keeps a bare pointer, so hover has to live as
    // long as this signal can be emitted.
    connect(this, &SmartTaxWorkspace::ScenarioChanged, this, [hover](const QString &id) { hover->LoadSourceHelp(id); });

    // A scenario is opened before the categories are shown, so the detail page already has a
    // current id behind the home view. m_constructed turns true only after both calls, which lets
    // code that tests it tell this setup from later navigation.
    OpenScenario(QStringLiteral("salary"));
    ShowCategories();
    m_constructed = true;
}

SmartTaxWorkspace::~SmartTaxWorkspace()
{
    StopAnnualPreview();   // a preview that ends now is no longer wanted
    ReleasePanelHosts();
    // Disconnect first, so no finished handler runs on a half-destroyed page.
    if (m_calculationThread) {
        disconnect(m_calculationThread, nullptr, this, nullptr);
        // Destroying a QThread that is still running is fatal, so wait() blocks until run() has
        // returned. Nothing here asks the calculation to stop early, so closing the page can take
        // as long as the calculation still needs. Deleting the thread explicitly also takes it off
        // its parent's child list, so QObject's own cleanup does not delete it again.
        m_calculationThread->wait();
        delete m_calculationThread;
        m_calculationThread = nullptr;
    }
    if (m_importThread) {
        disconnect(m_importThread, nullptr, this, nullptr);
        m_importThread->wait();
        delete m_importThread;
        m_importThread = nullptr;
    }
}

// Called once, from the constructor, after BuildHome. Widgets are created first and the signals of
// the main controls are connected at the end, so filling the controls does not run handlers that
// expect a finished page.
void SmartTaxWorkspace::BuildDetailPage(QVBoxLayout *outer)
{
    m_detail = new QWidget(this);
    m_detail->setObjectName(QStringLiteral("smartTaxDetail"));
    // Sends the detail page's events through eventFilter below, which hands them to the
    // page-specific filters.
    m_detail->installEventFilter(this);
    auto layout = new QVBoxLayout(m_detail);
    layout->setContentsMargins(36, 30, 36, 28);
    layout->setSpacing(16);
    layout->addWidget(MakeWrappedLabel(QString(), "smartTaxBreadcrumb", m_detail));

    auto header = new QHBoxLayout;
    header->setSpacing(8);
    auto back = new QPushButton(style()->standardIcon(QStyle::SP_ArrowBack), Text("全部分类"), m_detail);
    back->setObjectName(QStringLiteral("smartTaxBack"));
    back->setAccessibleName(Text("返回智能算税全部分类"));
    m_pageTitle = MakeWrappedLabel(QString(), "pageTitle", m_detail);
    auto unitLabel = MakeWrappedLabel(Text("金额单位"), "smartTaxFieldLabel", m_detail);
    m_unitCombo = new QComboBox(m_detail);
    m_unitCombo->setObjectName(QStringLiteral("smartTaxUnit"));
    m_unitCombo->setAccessibleName(Text("金额输入单位"));
    // Adding items to an empty combo box moves its index from -1 to 0 and emits
    // currentIndexChanged. ChangeUnit is connected further down, so this first change does not
    // reach it.
    m_unitCombo->addItems({Text("元"), Text("万元")});
    unitLabel->setBuddy(m_unitCombo);
    header->addWidget(back);
    header->addWidget(m_pageTitle, 1);
    header->addWidget(unitLabel);
    header->addWidget(m_unitCombo);
    layout->addLayout(header);

    auto tabRow = new QHBoxLayout;
    tabRow->setContentsMargins(0, 0, 0, 0);
    tabRow->setSpacing(3);
    m_tabBar = new QTabBar(m_detail);
    m_tabBar->setObjectName(QStringLiteral("smartTaxScenario"));
    m_tabBar->setAccessibleName(Text("计算场景页签"));
    m_tabBar->setToolTip(Text("右键页签可打开其他保留的计算方式"));
    m_tabBar->setExpanding(false);
    // With scroll buttons and eliding both off, tab titles are never shortened and no arrows
    // appear, so the titles on a page have to fit the width of the row.
    m_tabBar->setUsesScrollButtons(false);
    m_tabBar->setElideMode(Qt::ElideNone);
    m_tabBar->setDrawBase(false);
    m_tabBar->setFocusPolicy(Qt::StrongFocus);
    m_tabBar->setContextMenuPolicy(Qt::CustomContextMenu);
    m_moreButton = new QToolButton(m_detail);
    m_moreButton->setObjectName(QStringLiteral("smartTaxMoreScenarios"));
    m_moreButton->setText(Text("更多"));
    m_moreButton->setAccessibleName(Text("更多工资个税测算"));
    tabRow->addWidget(m_tabBar, 1);
    tabRow->addWidget(m_moreButton);
    layout->addLayout(tabRow);
    // Blank room above the description; the annual-planning page folds it
    // away once a plan is shown.
    m_headerSpacer = new QWidget(m_detail);
    m_headerSpacer->setObjectName(QStringLiteral("headerSpacer"));
    m_headerSpacer->setFixedHeight(0);
    layout->addWidget(m_headerSpacer);
    m_pageDescription = MakeWrappedLabel(QString(), "pageDescription", m_detail);
    layout->addWidget(m_pageDescription);
    InstallLibraryServices();

    m_bodySplitter = new QSplitter(Qt::Horizontal, m_detail);
    m_bodySplitter->setObjectName(QStringLiteral("smartTaxBodySplitter"));
    m_bodySplitter->setHandleWidth(12);
    m_bodySplitter->setChildrenCollapsible(false);
    // The Ignored vertical policy makes the layout disregard the height hint of the content, so a
    // long form or result does not push the page taller. The splitter takes whatever height the
    // stretch factor gives it, and the panes scroll inside. Both panes and the form's scroll area
    // use the same policy for this reason.
    m_bodySplitter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    // The body row: the splitter between two gutters; some panels sit here.
    m_bodyRow = new QHBoxLayout;
    m_bodyRow->setContentsMargins(0, 0, 0, 0);
    m_bodyRow->setSpacing(0);
    auto leftGutter = new QWidget(m_detail);
    leftGutter->setObjectName(QStringLiteral("leftGutter"));
    leftGutter->setFixedWidth(0);
    auto rightGutter = new QWidget(m_detail);
    rightGutter->setObjectName(QStringLiteral("rightGutter"));
    rightGutter->setFixedWidth(0);
    m_bodyRow->addWidget(leftGutter);
    m_bodyRow->addWidget(m_bodySplitter, 1);
    m_bodyRow->addWidget(rightGutter);
    layout->addLayout(m_bodyRow, 1);
    m_basisLabel = MakeWrappedLabel(QString(), "smartTaxBasis", m_detail);
    layout->addWidget(m_basisLabel);

    // Input pane
    auto inputPane = new QFrame(m_bodySplitter);
    // The result pane carries the same object name, so one style rule can match both panes, but a
    // lookup by this name alone cannot tell them apart.
    inputPane->setObjectName(QStringLiteral("smartTaxPanel"));
    inputPane->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    auto inputLayout = new QVBoxLayout(inputPane);
    inputLayout->setContentsMargins(20, 20, 20, 20);
    inputLayout->setSpacing(14);
    m_inputTitle = MakeWrappedLabel(Text("计算参数"), "smartTaxSectionTitle", inputPane);
    inputLayout->addWidget(m_inputTitle);
    m_formScroll = new QScrollArea(inputPane);
    m_formScroll->setObjectName(QStringLiteral("smartTaxFormScroll"));
    m_formScroll->setFrameShape(QFrame::NoFrame);
    m_formScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The content widget follows the width of the viewport. As the horizontal bar is off, form
    // rows have to wrap or shrink to that width, since anything wider would be cut off with no bar
    // to reach it.
    m_formScroll->setWidgetResizable(true);
    m_formScroll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    auto contents = new QWidget(m_formScroll);
    contents->setObjectName(QStringLiteral("smartTaxFormContents"));
    auto contentsLayout = new QVBoxLayout(contents);
    contentsLayout->setContentsMargins(0, 0, 0, 0);
    contentsLayout->setSpacing(12);
    contentsLayout->setAlignment(Qt::AlignTop);
    m_inputForm = new QWidget(contents);
    m_inputForm->setObjectName(QStringLiteral("smartTaxInputForm"));
    m_formLayout = new QVBoxLayout(m_inputForm);
    m_formLayout->setContentsMargins(0, 0, 0, 0);
    m_formLayout->setSpacing(20);
    m_formLayout->setAlignment(Qt::AlignTop);
    contentsLayout->addWidget(m_inputForm);
    contentsLayout->addWidget(MakeMaterialLinks(contents));
    m_formScroll->setWidget(contents);
    // A scroll area receives wheel and mouse input on its viewport, so the filter is installed
    // there and not on the scroll area itself.
    m_formScroll->viewport()->installEventFilter(this);
    inputLayout->addWidget(m_formScroll, 1);

    auto actions = new QWidget(inputPane);
    actions->setObjectName(QStringLiteral("smartTaxActionHost"));
    auto actionLayout = new QHBoxLayout(actions);
    actionLayout->setContentsMargins(0, 0, 0, 0);
    // The spacers before and between the buttons, whose widths each page sets.
    auto leadSpacer = new QWidget(actions);
    leadSpacer->setObjectName(QStringLiteral("actionLeadSpacer"));
    leadSpacer->setFixedWidth(0);
    auto gapSpacer = new QWidget(actions);
    gapSpacer->setObjectName(QStringLiteral("actionGapSpacer"));
    gapSpacer->setFixedWidth(0);
    m_calculateButton = new QPushButton(Text("开始计算"), actions);
    m_calculateButton->setObjectName(QStringLiteral("primaryButton"));
    m_calculateButton->setAccessibleName(Text("开始计算"));
    m_calculateButton->setFixedWidth(180);
    m_clearResultButton = new QPushButton(Text("清空结果"), actions);
    m_clearResultButton->setObjectName(QStringLiteral("smartTaxClearResult"));
    m_resetButton = new QPushButton(Text("重置"), actions);
    m_resetButton->setObjectName(QStringLiteral("smartTaxReset"));
    actionLayout->addWidget(leadSpacer);
    actionLayout->addWidget(m_calculateButton);
    actionLayout->addWidget(gapSpacer);
    actionLayout->addWidget(m_clearResultButton);
    actionLayout->addWidget(m_resetButton);
    actionLayout->addStretch(1);
    m_elapsedLabel = MakeWrappedLabel(QString(), "bossIncomeElapsed", actions);
    m_elapsedLabel->setFixedWidth(150);
    m_elapsedLabel->hide();
    actionLayout->addWidget(m_elapsedLabel);
    inputLayout->addWidget(actions);
    auto toolRow = new QWidget(inputPane);
    auto toolLayout = new QHBoxLayout(toolRow);
    toolLayout->setContentsMargins(0, 0, 0, 0);
    toolLayout->setSpacing(8);
    auto sourceHelp = new QPushButton(Text("操作与计税帮助"), toolRow);
    sourceHelp->setObjectName(QStringLiteral("smartTaxSourceHelp"));
    auto parameters = new QPushButton(Text("查询扣除标准与地区参数"), toolRow);
    parameters->setObjectName(QStringLiteral("smartTaxParameters"));
    toolLayout->addWidget(sourceHelp);
    toolLayout->addWidget(MakeMaterialsMenuButton(toolRow));
    toolLayout->addWidget(parameters);
    toolLayout->addStretch(1);
    inputLayout->addWidget(toolRow);
    connect(sourceHelp, &QPushButton::clicked, this, &SmartTaxWorkspace::OpenScenarioHelpSlot);
    connect(parameters, &QPushButton::clicked, this, &SmartTaxWorkspace::OpenTaxParameterDialogSlot);
    m_statusLabel = MakeWrappedLabel(Text("填写收入等必填金额后开始计算。"), "smartTaxStatus", inputPane);
    m_statusLabel->setAccessibleName(Text("计算状态"));
    inputLayout->addWidget(m_statusLabel);

    // Result pane
    auto resultPane = new QFrame(m_bodySplitter);
    resultPane->setObjectName(QStringLiteral("smartTaxPanel"));
    resultPane->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    auto resultLayout = new QVBoxLayout(resultPane);
    resultLayout->setContentsMargins(20, 20, 20, 20);
    resultLayout->setSpacing(12);
    auto resultHeader = new QHBoxLayout;
    m_resultTitle = MakeWrappedLabel(Text("计算结果"), "smartTaxSectionTitle", resultPane);
    resultHeader->addWidget(m_resultTitle, 1);
    m_annualMonthly = new QPushButton(Text("查看逐月缴税情况"), resultPane);
    m_annualMonthly->setObjectName(QStringLiteral("smartTaxAnnualMonthly"));
    m_annualMonthly->setCursor(Qt::PointingHandCursor);
    m_annualMonthly->setAccessibleDescription(Text("打开逐月测算页面，填写各月工资后查看逐月税额"));
    m_annualMonthly->hide();
    resultHeader->addWidget(m_annualMonthly);
    resultHeader->addWidget(MakeWrappedLabel(Text("金额单位：元"), "smartTaxMuted", resultPane));
    resultLayout->addLayout(resultHeader);
    m_resultBrowser = new ResultBrowser(resultPane);
    m_resultBrowser->setObjectName(QStringLiteral("smartTaxResult"));
    m_resultBrowser->setAccessibleName(Text("计算结果及税费明细"));
    m_resultBrowser->setFrameShape(QFrame::NoFrame);
    m_resultBrowser->setMinimumHeight(120);
    QFont resultFont(QStringLiteral("Microsoft YaHei UI"));
    resultFont.setPixelSize(15);
    m_resultBrowser->setFont(resultFont);
    // With link opening off, clicking an anchor leaves the shown result in place instead of
    // loading the target over it. The click is still reported through anchorClicked.
    m_resultBrowser->setOpenLinks(false);
    m_resultBrowser->setOpenExternalLinks(false);
    m_resultBrowser->setContextMenuPolicy(Qt::CustomContextMenu);
    resultLayout->addWidget(m_resultBrowser, 1);
    auto resultActions = new QHBoxLayout;
    m_copyButton = new QPushButton(Text("复制结果"), resultPane);
    m_copyButton->setObjectName(QStringLiteral("smartTaxCopy"));
    m_exportButton = new QPushButton(Text("保存测算单"), resultPane);
    m_exportButton->setObjectName(QStringLiteral("smartTaxExport"));
    m_reportButton = new QPushButton(Text("打开完整报告"), resultPane);
    m_reportButton->setObjectName(QStringLiteral("smartTaxOpenReport"));
    resultActions->addWidget(m_copyButton);
    resultActions->addWidget(m_exportButton);
    resultActions->addWidget(m_reportButton);
    resultActions->addStretch(1);
    resultLayout->addLayout(resultActions);
    resultLayout->addWidget(MakeAnnualLinks(resultPane));
    // Adding the panes in this sequence fixes the splitter order: the input pane has index 0 on
    // the left, the result pane index 1 on the right.
    m_bodySplitter->addWidget(inputPane);
    m_bodySplitter->addWidget(resultPane);
    BottomFiller();
    outer->addWidget(m_detail, 1);
    // The footer belongs to the outer layout and not to m_detail, so hiding the detail page does
    // not hide it. Its stretch of 0 keeps it at its own height while m_detail takes the rest.
    m_helpFooter = new OriginalHelp::Footer(this);
    outer->addWidget(m_helpFooter, 0);

    connect(back, &QPushButton::clicked, this, &SmartTaxWorkspace::ShowCategories);
    connect(m_unitCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &SmartTaxWorkspace::ChangeUnit);
    connect(m_calculateButton, &QPushButton::clicked, this, &SmartTaxWorkspace::Calculate);
    connect(m_resetButton, &QPushButton::clicked, this, &SmartTaxWorkspace::Reset);
    // What clearing means depends on the page, so the branches run from the most specific page to
    // the general case, and each special case returns before ClearResult. A new page with its own
    // idea of clearing needs its branch above that call.
    connect(m_clearResultButton, &QPushButton::clicked, this, [this] {
        if (m_currentId == QLatin1String("batch-planning")) {
            ClearBatchPlanning();
            return;
        }
        // On these two pages the clear button does the same as the reset button.
        if (m_currentId == QLatin1String("equity-structure") || m_currentId == QLatin1String("company-closure")) {
            Reset();
            return;
        }
        if (IsVatDualPage(m_currentId)) {
            // Only the shown result goes; the other section keeps its own.
            m_resultBrowser->FinishReveal();
            m_resultHtml.clear();
            // With the stored HTML gone there is nothing left to report, save, copy or clear, so
            // the clear button disables itself along with the others.
            for (QPushButton *button : {m_reportButton, m_exportButton, m_copyButton, m_clearResultButton})
                button->setEnabled(false);
            StyleResultBrowser(m_resultBrowser, 0);
            m_resultBrowser->clear();
            m_resultBrowser->SetStatus(QString(), kIdleColour);
            m_resultBrowser->setAccessibleDescription(Text("结果已清空。输入参数仍保留。"));
            m_statusLabel->clear();
            return;
        }
        ClearResult();
        // These pages also lose the status shown in the result browser. The accessible description
        // takes the current text of the calculate button, so it names the button as the page
        // labels it.
        if (IsUpliftOrAnnualPlanning(m_currentId)) {
            m_resultBrowser->SetStatus(QString(), kIdleColour);
            m_resultBrowser->setAccessibleDescription(
                Text("结果已清空。输入参数仍保留，点击“%1”重新测算。").arg(m_calculateButton->text()));
        }
        m_statusLabel->clear();
    });
    connect(m_copyButton, &QPushButton::clicked, this, &SmartTaxWorkspace::CopyResult);
    connect(m_annualMonthly, &QPushButton::clicked, this, [this] { OpenScenario(QStringLiteral("monthly-payroll")); });
    connect(m_exportButton, &QPushButton::clicked, this, &SmartTaxWorkspace::Export);
    connect(m_reportButton, &QPushButton::clicked, this, &SmartTaxWorkspace::OpenReport);
    // Adding, removing or selecting tabs from code also emits currentChanged, so m_tabsUpdating
    // has to be set around such work or it would open scenarios by itself. The index is -1 when no
    // tab is left. The scenario id is read from the tab's data, never from its title.
    connect(m_tabBar, &QTabBar::currentChanged, this, [this](int index) {
        if (!m_tabsUpdating && index >= 0)
            OpenScenario(m_tabBar->tabData(index).toString());
    });
    // Qt also emits this for a click on the tab that is already current, where currentChanged
    // stays silent. A click beside the tabs gives -1.
    connect(m_tabBar, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index < 0)
            return;
        const QString tabId = m_tabBar->tabData(index).toString();
        const int category = m_currentCategory;
        const QString currentId = m_currentId;
        // The zero timer lets the tab bar finish handling the mouse press first. Category and
        // scenario id are copied before that, because the same press may change the current tab
        // and with it m_currentId; OpenClickedTab thus still gets the state from before the click.
        QTimer::singleShot(0, this, [=] { OpenClickedTab(index, tabId, category, currentId); });
    });
    connect(m_moreButton, &QToolButton::clicked, this,
            [this] { ShowRetainedMethodsMenu(m_moreButton->mapToGlobal(m_moreButton->rect().bottomLeft())); });
    // The retained methods are offered only in category 0; in the others a right click on the tabs
    // does nothing.
    connect(m_tabBar, &QTabBar::customContextMenuRequested, this, [this](const QPoint &point) {
        if (m_currentCategory == 0)
            ShowRetainedMethodsMenu(m_tabBar->mapToGlobal(point));
    });
    connect(m_resultBrowser, &QWidget::customContextMenuRequested, this, &SmartTaxWorkspace::ShowResultMenu);
}

// Takes back what a page has changed on the shared widgets, so the next page starts from the
// common look. Removing an event filter that was never installed is harmless, so this can run for
// any page. The button state relies on m_calculationThread being null whenever no calculation is
// pending.
void SmartTaxWorkspace::RestoreResultLayout()
{
    m_resultBrowser->removeEventFilter(this);
    m_pageLook->Restore();
    // A calculation still running for the page left keeps the button off.
    m_calculateButton->setEnabled(!m_calculationThread);
}

// Builds the menu anew for each call. An id missing from the catalogue is skipped, and the tab
// title of the presentation takes precedence over the catalogue title. exec() blocks until the
// menu closes, so the menu can live on the stack.
void SmartTaxWorkspace::ShowRetainedMethodsMenu(const QPoint &global)
{
    QMenu menu(m_moreButton);
    for (const char *id : {"bonus", "salary-bonus", "allocation"}) {
        const QString scenarioId = QLatin1String(id);
        const auto found = m_idIndex.constFind(scenarioId);
        if (found == m_idIndex.constEnd())
            continue;
        QString title = LoadScenarioPresentation(scenarioId).value(QStringLiteral("tabTitle")).toString();
        if (title.isEmpty())
            title = m_catalogue.at(found.value()).title;
        menu.addAction(title, this, [this, scenarioId] { OpenScenario(scenarioId); });
    }
    menu.exec(global);
}

// The action clicks the real button, so a menu entry takes the same path as the button and needs
// no handler of its own. An empty text takes over the button's label. The enabled state is copied
// once, so the menu has to be built just before it is shown.
void AddButtonAction(QMenu *menu, QPushButton *button, const QString &text)
{
    QAction *action = menu->addAction(text.isEmpty() ? button->text() : text, button, &QPushButton::click);
    action->setEnabled(button->isEnabled());
}

void SmartTaxWorkspace::ShowResultMenu(const QPoint &point)
{
    // This page gets no result menu at all.
    if (m_currentId == QLatin1String("severance"))
        return;
    QMenu menu(m_resultBrowser);
    menu.setObjectName(QStringLiteral("smartTaxResultMenu"));
    if (IsUpliftOrAnnualPlanning(m_currentId)) {
        // The unit of the inputs, as the selector beside the title sets it.
        QMenu *units = menu.addMenu(Text("金额输入单位"));
        for (int i = 0; i < m_unitCombo->count(); ++i) {
            QAction *unit = units->addAction(m_unitCombo->itemText(i));
            unit->setCheckable(true);
            unit->setChecked(i == m_unitCombo->currentIndex());
            // Going through the combo box keeps one owner of the unit: its index change triggers
            // ChangeUnit. Picking the unit that is already ticked leaves the index as it is, so no
            // signal follows and nothing is recalculated from here.
            connect(unit, &QAction::triggered, m_unitCombo, [this, i] { m_unitCombo->setCurrentIndex(i); });
        }
        menu.addSeparator();
    }
    AddButtonAction(&menu, m_copyButton);
    AddButtonAction(&menu, m_exportButton);
    if (m_currentId != QLatin1String("individual-company"))
        AddButtonAction(&menu, m_reportButton);
    menu.addSeparator();
    AddButtonAction(&menu, m_resetButton);
    menu.exec(m_resultBrowser->mapToGlobal(point));
}

void SmartTaxWorkspace::ShowResultActionsMenuSlot(QPushButton *button)
{
    QMenu menu(button);
    AddButtonAction(&menu, m_copyButton);
    AddButtonAction(&menu, m_exportButton);
    AddButtonAction(&menu, m_reportButton);
    menu.exec(button->mapToGlobal(button->rect().bottomLeft()));
}

// Gives any widget the result actions on right click. The menu is built inside the handler, so
// each request sees the buttons' enabled state at that moment.
void SmartTaxWorkspace::InstallResultContextMenu(QWidget *widget)
{
    widget->setToolTip(Text("右键可复制结果、保存测算单或打开完整报告"));
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(widget, &QWidget::customContextMenuRequested, this, [this, widget](const QPoint &point) {
        // The texts its tooltip promises, whatever a page calls its buttons.
        QMenu menu(widget);
        AddButtonAction(&menu, m_copyButton, Text("复制结果"));
        AddButtonAction(&menu, m_exportButton, Text("保存测算单"));
        AddButtonAction(&menu, m_reportButton, Text("打开完整报告"));
        menu.exec(widget->mapToGlobal(point));
    });
}

QWidget *SmartTaxWorkspace::MakeAnnualLinks(QWidget *resultPane)
{
    m_annualLinks = new QWidget(resultPane);
    m_annualLinks->setObjectName(QStringLiteral("smartTaxAnnualLinks"));
    m_annualLinks->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    m_annualLinks->setStyleSheet(QStringLiteral(
        "QPushButton#smartTaxAnnualLink{border:0;background:transparent;color:#1768B3;text-decoration:underline;"
        "font-size:13px;font-weight:600;padding:0;}QPushButton#smartTaxAnnualLink:disabled{color:#526D88;"
        "text-decoration:none;}QPushButton#smartTaxAnnualLink:focus{border:1px solid #1768B3;}"));
    auto row = new FooterReading::Row(m_annualLinks);
    row->setContentsMargins(0, 2, 0, 0);
    row->setSpacing(5);
    // Each pair holds the link text and a material id. The loop below routes on the id:
    // "original:rzlc" becomes a footer reading link for "rzlc", while the one id without the
    // prefix is bound to a library document.
    static const char *const links[][2] = {{"签订劳动合同", "contract-category"}, {"入职流程指引", "original:rzlc"},
                                           {"工资只能通过对公发放吗?", "original:gzff"},
                                           {"工资个税如何计算", "original:gzss"},
                                           {"年终奖个税如何计算", "original:nzjss"},
                                           {"如何合规发放工资", "original:gzhg"}};
    for (const auto &link : links) {
        auto button = new QPushButton(Text(link[0]), m_annualLinks);
        button->setObjectName(QStringLiteral("smartTaxAnnualLink"));
        MakeFooterReadingLink(button, 0);
        const QString resource = QLatin1String(link[1]);
        // Keeps the full id, prefix included, on the button, even where the link itself is bound
        // with a different key.
        button->setProperty("resourceId", resource);
        button->setCursor(Qt::PointingHandCursor);
        button->setFocusPolicy(Qt::StrongFocus);
        if (resource.startsWith(kOriginalPrefix))
            AddFooterReadingLink(button, resource.mid(kOriginalPrefix.size()));
        else
            BindDocumentButton(button, QStringLiteral("ldht"));
        row->addWidget(button);
    }
    m_annualLinks->hide();
    return m_annualLinks;
}

// Never fails: an empty or unknown m_currentId yields the shared empty scenario. Otherwise the
// reference points into m_catalogue and stays valid only while the catalogue is unchanged.
const SmartTaxScenario &SmartTaxWorkspace::CurrentScenario() const
{
    const auto found = m_idIndex.constFind(m_currentId);
    return found == m_idIndex.constEnd() ? EmptyScenario() : m_catalogue.at(found.value());
}

// Stores both callbacks for every workspace in the process, replacing earlier ones. Passing empty
// functions makes materials with the original prefix unavailable.
void SmartTaxWorkspace::SetOriginalHelpCheck(std::function<bool(const QString &)> hasHelp,
                                             std::function<void(const QString &, QWidget *)> showHelp)
{
    HasHelpCheck() = std::move(hasHelp);
    ShowHelp() = std::move(showHelp);
}

bool SmartTaxWorkspace::HasMaterial(const QString &materialId) const
{
    // The callback is tested before it is called, so without an installed check every prefixed id
    // counts as missing.
    if (materialId.startsWith(kOriginalPrefix))
        return HasHelpCheck() && HasHelpCheck()(materialId.mid(kOriginalPrefix.size()));
    return IsLibraryMaterialAvailable(materialId);
}

// Tries the source that the prefix names and returns on success. All other outcomes meet at the
// error message, including a prefixed id without help, which never falls through to the library.
void SmartTaxWorkspace::OpenMaterial(const QString &materialId)
{
    if (materialId.startsWith(kOriginalPrefix) && ShowHelp() && HasMaterial(materialId)) {
        ShowHelp()(materialId.mid(kOriginalPrefix.size()), this);
        return;
    }
    QString refused;
    if (!materialId.startsWith(kOriginalPrefix) && OpenLibraryMaterial(materialId, &refused))
        return;
    const QString failure = Text("文章未能打开，请检查资料包和本机 PDF 阅读器。");
    // A path left in refused means the library named a file that could not be opened, so the
    // message is built with that file's URL. If it is empty, only the general text is shown.
    ShowInputError(refused.isEmpty() ? failure : OpenFailureText(failure, QUrl::fromLocalFile(refused)), QString());
}

// The page filters see every watched event first. Nothing they return is used here, so they cannot
// stop an event from going on to the code below.
bool SmartTaxWorkspace::eventFilter(QObject *watched, QEvent *event)
{
    FilterFrameEvent(watched, event);
    FilterPeopleResultEvent(watched, event);
    FilterIndividualCompanyEvent(watched, event);
    FocusShareholderCell(watched, event);
    if (event->type() == QEvent::KeyPress && qobject_cast<QPushButton *>(watched) && m_home->isVisible()) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        int step = 0;
        if (key == Qt::Key_Right)
            step = 1;
        else if (key == Qt::Key_Left)
            step = -1;
        else if (key == Qt::Key_Down)
            step = 4;
        else if (key == Qt::Key_Up)
            step = -4;
        if (step != 0) {
            int position = -1;
            // m_visibleTiles holds indices into m_tiles, so movement follows the filtered order
            // and skips hidden tiles. The position stays -1 when the watched button is not a
            // visible tile.
            for (int p = 0; p < m_visibleTiles.size(); ++p) {
                if (m_tiles.at(m_visibleTiles.at(p)) == watched)
                    position = p;
            }
            const int target = position + step;
            // A target outside the list leaves the focus where it is: with 8 visible tiles, Down
            // from 5 gives 9 and is ignored.
            if (position >= 0 && target >= 0 && target < m_visibleTiles.size()) {
                CategoryButton *tile = m_tiles.at(m_visibleTiles.at(target));
                tile->setFocus(Qt::OtherFocusReason);
                // When the workspace is the content of a scroll area, its parent is the viewport
                // and the grandparent the scroll area. In any other placement the cast gives null
                // and only the focus moves.
                if (auto scroll =
                        qobject_cast<QScrollArea *>(parentWidget() ? parentWidget()->parentWidget() : nullptr))
                    scroll->ensureWidgetVisible(tile, 0, 24);
            }
            // Arrow keys are consumed even when no tile was reached, so Qt's own arrow navigation
            // between buttons cannot move the focus elsewhere.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Margins are fitted at once, while the heavier refit waits for the event loop, when the child
// layouts have taken their new size. Only the page visible now is refitted, so a hidden page does
// not follow the resize from here.
void SmartTaxWorkspace::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    FitHomeMargins();
    if (m_home->isVisible())
        QTimer::singleShot(0, this, &SmartTaxWorkspace::FilterCategories);
    else if (m_detail->isVisible())
        QTimer::singleShot(0, this, &SmartTaxWorkspace::RefitAfterResize);
}
