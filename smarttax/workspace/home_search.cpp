// The catalogue home: the category tiles, the search, favourites and the
// recently opened scenarios.

#include "smarttax/workspace/smart_tax_workspace.h"

#include "smarttax/engine/scenario_catalogue.h"
#include "smarttax/panels/entities/widgets/business_entity_panel.h"
#include "smarttax/panels/entities/widgets/capital_assessment_panel.h"
#include "smarttax/panels/entities/widgets/individual_tax_panel.h"
#include "smarttax/panels/salaries/widgets/retirement_panel.h"
#include "smarttax/workspace/panel_hosts.h"
#include "smarttax/workspace/workspace_values.h"
#include "smarttax/workspace/workspace_widgets.h"
#include "smarttax/workspace/workspace_page_rules.h"
#include "widgets/original_help_footer.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using namespace smarttax;
using namespace smarttax::workspace;

namespace {

// Both lists go through StoreSettingsList under these keys. Renaming a key leaves lists already
// stored behind under the old name.
const QLatin1String kFavoritesKey("ui/smart-tax/favorites");
const QLatin1String kRecentKey("ui/smart-tax/recent");
// Serves as the starting side margin in BuildHome and as the upper bound in FitHomeMargins.
const int kHomeSideMargin = 86;

// The literals in this file are UTF-8, so they are decoded explicitly rather than by way of the
// locale.
QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

}   // namespace

// Creates the widgets of the home page once and wires their signals; FilterCategories later
// decides which tiles appear and where. m_tiles is filled in category order, so a position in it
// is also the category index that OpenSearchResult and ToggleFavorite expect.
void SmartTaxWorkspace::BuildHome(QVBoxLayout *outer)
{
    auto home = new QFrame(this);
    home->setObjectName(QStringLiteral("smartTaxHome"));
    m_home = home;
    auto layout = new QVBoxLayout(home);
    layout->setContentsMargins(kHomeSideMargin, 49, kHomeSideMargin, 59);
    layout->setSpacing(0);

    auto titleRow = new QHBoxLayout;
    auto title = MakeWrappedLabel(Text("智能算税"), "smartTaxHomeTitle", home);
    m_search = new HintLineEdit(home);
    m_search->setObjectName(QStringLiteral("smartTaxSearch"));
    m_search->setAccessibleDescription(Text("搜索算税场景"));
    m_search->setAccessibleName(Text("搜索算税业务或测算项目"));
    m_search->setClearButtonEnabled(true);
    m_search->setFixedWidth(260);
    m_search->setMaxLength(80);
    titleRow->addWidget(title, 1);
    titleRow->addWidget(m_search);
    layout->addLayout(titleRow);
    auto introduction =
        MakeWrappedLabel(Text("从业务场景出发，填写参数并查看税费明细。"), "smartTaxHomeIntroduction", home);
    layout->addWidget(introduction);
    auto sectionRow = new QHBoxLayout;
    auto section = MakeWrappedLabel(Text("最近使用"), "smartTaxHomeSection", home);
    sectionRow->addWidget(section);
    sectionRow->addStretch(1);
    layout->addLayout(sectionRow);
    m_recentRow = new QWidget(home);
    m_recentRow->setObjectName(QStringLiteral("smartTaxRecent"));
    auto recentLayout = new QHBoxLayout(m_recentRow);
    recentLayout->setContentsMargins(0, 0, 0, 0);
    recentLayout->setSpacing(10);
    m_recentEmpty = MakeWrappedLabel(Text("暂无最近使用的测算场景。"), "smartTaxRecentEmpty", m_recentRow);
    layout->addWidget(m_recentRow);
    // Needs m_recentRow with its layout and m_recentEmpty, so it cannot move above their creation.
    RebuildRecentLinks();

    auto filterRow = new QHBoxLayout;
    filterRow->setSpacing(8);
    QStringList filters {Text("全部")};
    for (const auto &group : SmartTaxCategoryGroups())
        filters << group.first;
    filters << Text("已收藏");
    QList<QPushButton *> filterButtons;
    for (int j = 0; j < filters.size(); ++j) {
        auto button = new QPushButton(filters.at(j), home);
        button->setObjectName(QStringLiteral("smartTaxGroupFilter"));
        button->setCheckable(true);
        button->setChecked(j == 0);
        button->setProperty("filterIndex", j);
        button->setAccessibleName(filters.at(j) + Text("场景筛选"));
        button->hide();
        filterRow->addWidget(button);
        filterButtons << button;
    }
    filterRow->addStretch(1);
    layout->addLayout(filterRow);
    for (int j = 0; j < filterButtons.size(); ++j) {
        // The button list is local to BuildHome, so the lambda keeps its own copy of the pointers.
        connect(filterButtons.at(j), &QPushButton::clicked, this, [this, j, filterButtons] {
            // Button 0 gives -1, button 1 gives 0, and button 6 gives -2, the value for which
            // FilterCategories words its empty message about favourites. Position 6 is the
            // favourites button when there are five groups between it and the first button.
            m_filterIndex = j == 6 ? -2 : j - 1;
            // The buttons are checkable one by one, not an exclusive group. Setting all of them
            // here unchecks the others and also checks the clicked one again if the click had just
            // switched it off.
            for (int k = 0; k < filterButtons.size(); ++k)
                filterButtons.at(k)->setChecked(k == j);
            FilterCategories();
            // Runs from the event loop, after the handler has returned, so the rebuilt grid is in
            // place before the scroll bars are moved.
            QTimer::singleShot(0, this, [this] { ResetScrollPositions(); });
        });
    }

    m_status = MakeWrappedLabel(Text("选择业务分类，进入对应测算。"), "smartTaxCatalogStatus", home);
    layout->addWidget(m_status);
    m_grid = new QWidget(home);
    m_grid->setObjectName(QStringLiteral("smartTaxCategoryGrid"));
    m_grid->setFixedWidth(872);
    for (int i = 0; i < CategoryCount(); ++i) {
        const QStringList ids = CategoryScenarioIds(i);
        auto tile = new CategoryButton(CategoryId(i), CategoryTitle(i), m_grid);
        tile->setProperty("iconAvailable", CategoryButton::HasIcon(CategoryId(i)));
        tile->setAccessibleName(CategoryTitle(i) + Text("，%1 个测算项目").arg(ids.size()));
        tile->setProperty("scenarioIds", ids);
        QStringList titles;
        QStringList descriptions;
        for (const QString &id : ids) {
            // Looks up the texts of each scenario in the catalogue. An id without a catalogue
            // entry adds no title or description, though it still counts in the number given in
            // the accessible name.
            for (const SmartTaxScenario &scenario : qAsConst(m_catalogue)) {
                if (scenario.id == id) {
                    titles << scenario.title;
                    descriptions << scenario.description;
                }
            }
        }
        tile->setToolTip(titles.join(QLatin1Char('\n')));
        tile->setAccessibleDescription(titles.join(Text("、")));
        // FilterCategories searches this text as well as the tile's own, so a category is found
        // through the title or description of a scenario inside it.
        tile->setProperty("searchCorpus", (titles + descriptions).join(QLatin1Char(' ')));
        tile->installEventFilter(this);
        connect(tile, &QPushButton::clicked, this, [this, i] { OpenSearchResult(i); });
        QToolButton *favorite = tile->FavoriteButton();
        // A category is a favourite when the id of its first scenario is in m_favorites;
        // ToggleFavorite uses the same key. For a category without scenarios value(0) gives an
        // empty string instead of failing.
        favorite->setChecked(m_favorites.contains(ids.value(0)));
        favorite->setText(favorite->isChecked() ? Text("已收藏") : Text("收藏"));
        connect(favorite, &QToolButton::clicked, this, [this, i] { ToggleFavorite(i); });
        m_tiles << tile;
    }
    // The group titles of the filter; hidden in this version (FilterCategories).
    for (const auto &group : SmartTaxCategoryGroups()) {
        auto label = MakeWrappedLabel(group.first, "smartTaxGroupTitle", m_grid);
        label->hide();
        m_groupTitles << label;
    }
    // Equal stretches above and below the grid share the spare height, which keeps the tiles
    // vertically centred.
    layout->addStretch(1);
    layout->addWidget(m_grid, 0, Qt::AlignHCenter);
    layout->addStretch(1);

    auto tools = new QFrame(home);
    tools->setObjectName(QStringLiteral("smartTaxLegacyTools"));
    auto toolsLayout = new QVBoxLayout(tools);
    toolsLayout->setContentsMargins(0, 16, 0, 0);
    toolsLayout->addWidget(MakeWrappedLabel(Text("专项规划工具"), "smartTaxHomeSection", tools));
    auto toolRow = new QHBoxLayout;
    const auto dialogs = CalculatorDialogCatalogue();
    for (const auto &dialog : dialogs) {
        auto button = new QPushButton(dialog.second, tools);
        button->setObjectName(QStringLiteral("calculatorDialog_") + dialog.first);
        button->setToolTip(Text("打开现有专项规划窗口"));
        // The lambda outlives the local dialog list, so it captures a copy of the id and not a
        // reference into the list.
        const QString id = dialog.first;
        connect(button, &QPushButton::clicked, this, [this, id] { emit CalculatorDialogRequested(id); });
        toolRow->addWidget(button);
    }
    toolRow->addStretch(1);
    toolsLayout->addLayout(toolRow);
    layout->addWidget(tools);

    // These widgets are hidden but stay alive and connected. The search box still supplies the
    // text for FilterCategories, OpenSearchResult and SearchText, and m_status is shown again when
    // no tile matches.
    for (QWidget *hidden : {static_cast<QWidget *>(title), static_cast<QWidget *>(m_search),
                            static_cast<QWidget *>(section), static_cast<QWidget *>(introduction), m_recentRow,
                            static_cast<QWidget *>(m_status), static_cast<QWidget *>(tools)})
        hidden->hide();
    outer->addWidget(home, 1);

    connect(m_search, &QLineEdit::textChanged, this, [this] {
        FilterCategories();
        QTimer::singleShot(0, this, [this] { ResetScrollPositions(); });
    });
    // Return opens the first tile in grid order; m_visibleTiles holds category indices, not
    // widgets, and is refilled by each FilterCategories call.
    connect(m_search, &QLineEdit::returnPressed, this, [this] {
        if (!m_visibleTiles.isEmpty())
            OpenSearchResult(m_visibleTiles.first());
    });
}

// --- Catalogue home -------------------------------------------------------

void SmartTaxWorkspace::ApplyScale(double factor)
{
    // Limits the factor to 1.0 through 1.5: 0.8 becomes 1.0, 1.25 stays, and 2.0 becomes 1.5.
    m_scale = factor > 1.5 ? 1.5 : factor > 1 ? factor : 1.0;
    for (CategoryButton *tile : qAsConst(m_tiles))
        tile->SetScale(m_scale);
    // At 1.25 the grid is 1090 wide. The width must be set before FitHomeMargins, which reads it
    // to work out the space left over.
    m_grid->setFixedWidth(int(std::lround(872 * m_scale)));
    FitHomeMargins();
    FilterCategories();
    updateGeometry();
}

void SmartTaxWorkspace::FitHomeMargins()
{
    // The tiles keep their size; the margins beside them shrink alike, so a
    // window narrower than the design size does not scroll the home sideways.
    m_home->setMinimumWidth(m_grid->width());
    // The outer margins are subtracted because the home only gets the area inside them.
    const QMargins outer = layout()->contentsMargins();
    const int room = width() - outer.left() - outer.right() - m_grid->width();
    // With no outer margins and a grid of 872, a width of 1000 leaves 128 and gives 64 on each
    // side. A width of 1200 would give 164 and is cut to 86, while 800 gives a negative value that
    // is raised to 0.
    const int side = qBound(0, room / 2, kHomeSideMargin);
    QLayout *home = m_home->layout();
    const QMargins margins = home->contentsMargins();
    if (margins.left() != side || margins.right() != side)
        home->setContentsMargins(side, margins.top(), side, margins.bottom());
}

// Lays the matching tiles out again from scratch, four to a row without gaps, and records their
// category indices in m_visibleTiles. It depends on the search text and m_scale, so it is called
// after either changes.
void SmartTaxWorkspace::FilterCategories()
{
    // A widget accepts a new layout only when it has none, so the old one goes first. Deleting a
    // layout frees its items but not the tiles, which remain children of m_grid. On the first call
    // the pointer is null and nothing happens.
    delete m_grid->layout();
    auto grid = new QGridLayout(m_grid);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(int(std::lround(24 * m_scale)));
    grid->setVerticalSpacing(int(std::lround(27 * m_scale)));
    // Equal stretch on all four columns keeps a row of one or two matches at normal column width.
    for (int column = 0; column < 4; ++column)
        grid->setColumnStretch(column, 1);
    // Trimming makes a search of blanks count as empty, which matches all tiles.
    const QString search = m_search->text().trimmed();
    m_visibleTiles.clear();
    for (QLabel *title : qAsConst(m_groupTitles))
        title->hide();
    for (int i = 0; i < m_tiles.size(); ++i) {
        CategoryButton *tile = m_tiles.at(i);
        const bool match = search.isEmpty() || tile->text().contains(search, Qt::CaseInsensitive)
            || tile->property("searchCorpus").toString().contains(search, Qt::CaseInsensitive);
        tile->setVisible(match);
        if (!match)
            continue;
        // The number of matches so far is the next free cell: the fifth match has n = 4 and goes
        // to row 1, column 0.
        const int n = m_visibleTiles.size();
        grid->addWidget(tile, n / 4, n % 4);
        m_visibleTiles << i;
    }
    const int n = m_visibleTiles.size();
    if (n > 0)
        m_status->setText(Text("共 %1 类业务场景，选择后填写参数进行测算。").arg(n));
    else if (m_filterIndex == -2)
        m_status->setText(Text("还没有收藏的场景。可在场景卡片上点击“收藏”。"));
    else
        m_status->setText(Text("没有找到对应业务，请换个关键词或清除筛选。"));
    // Exactly one of the two is left unhidden: the grid when something matches, otherwise the
    // message.
    m_grid->setVisible(n > 0);
    m_status->setVisible(n == 0);
}

// Writes the list only when SettingsPersist allows it. Callers update their member list first, so
// the change holds for this workspace even when nothing is stored.
void SmartTaxWorkspace::StoreSettingsList(const QString &key, const QStringList &list) const
{
    if (!SettingsPersist())
        return;
    QSettings settings;
    settings.setValue(key, list);
}

void SmartTaxWorkspace::ToggleFavorite(int index)
{
    const QString key = CategoryScenarioIds(index).value(0);
    if (key.isEmpty())
        return;
    // The list decides the state; the button's check mark and text are then set from it, whatever
    // the click itself did to the button.
    m_favorites = ToggleFavoriteKey(m_favorites, key);
    StoreSettingsList(kFavoritesKey, m_favorites);
    QToolButton *favorite = m_tiles.at(index)->FavoriteButton();
    favorite->setChecked(m_favorites.contains(key));
    favorite->setText(favorite->isChecked() ? Text("已收藏") : Text("收藏"));
    FilterCategories();
}

// Ignores calls made before m_constructed is set and ids that are not in m_idIndex, so neither
// changes the list or the stored setting.
void SmartTaxWorkspace::RememberRecentScenario(const QString &scenarioId)
{
    if (!m_constructed || !m_idIndex.contains(scenarioId))
        return;
    m_recent = RememberRecent(m_recent, scenarioId, QDateTime::currentDateTimeUtc());
    StoreSettingsList(kRecentKey, m_recent);
    RebuildRecentLinks();
}

void SmartTaxWorkspace::RebuildRecentLinks()
{
    QLayout *row = m_recentRow->layout();
    // takeAt hands over ownership of the item, so it is deleted here; that does not delete its
    // widget. The stretch from the last run has no widget, and the empty label is kept for reuse.
    while (QLayoutItem *item = row->takeAt(0)) {
        // Deletion is deferred because a click on one of these links can lead here through
        // OpenRecentScenarioSlot, and the button must survive until its own signal has finished.
        if (item->widget() && item->widget() != m_recentEmpty)
            item->widget()->deleteLater();
        delete item;
    }
    // The known ids are passed along because the lookup below relies on them: an id absent from
    // m_idIndex would resolve to 0 and take the first scenario's title.
    const QStringList ids = RecentLinkIds(m_recent, m_idIndex.keys());
    for (const QString &id : ids) {
        const SmartTaxScenario &scenario = m_catalogue.at(m_idIndex.value(id));
        auto link = new QPushButton(scenario.title, m_home ? m_home : m_recentRow);
        link->setObjectName(QStringLiteral("smartTaxRecentLink"));
        link->setToolTip(Text("最近使用：") + scenario.title);
        connect(link, &QPushButton::clicked, this, [this, id] { OpenRecentScenarioSlot(id); });
        // Adding the link to the row also makes m_recentRow its parent, whichever widget it was
        // created with.
        row->addWidget(link);
    }
    m_recentEmpty->setVisible(ids.isEmpty());
    if (ids.isEmpty())
        row->addWidget(m_recentEmpty);
    // The cast holds because BuildHome gives m_recentRow a QHBoxLayout. The stretch keeps the
    // links at the start of the row.
    static_cast<QHBoxLayout *>(row)->addStretch(1);
}

// Picks one scenario of the category. Without a search it is the current scenario if it belongs
// here, else the first one. A search that matches only the third scenario's description opens the
// third instead.
void SmartTaxWorkspace::OpenSearchResult(int categoryIndex)
{
    const QStringList ids = CategoryScenarioIds(categoryIndex);
    if (ids.isEmpty())
        return;
    QString id = categoryIndex == m_currentCategory && ids.contains(m_currentId) ? m_currentId : ids.first();
    const QString search = m_search->text().trimmed();
    // A search that matches the category title says nothing about a particular scenario, so the
    // default choice stands. It also stands when no scenario matches.
    if (!search.isEmpty() && !CategoryTitle(categoryIndex).contains(search, Qt::CaseInsensitive)) {
        for (const QString &candidate : ids) {
            const auto found = m_idIndex.constFind(candidate);
            if (found == m_idIndex.constEnd())
                continue;
            const SmartTaxScenario &scenario = m_catalogue.at(found.value());
            if (scenario.title.contains(search, Qt::CaseInsensitive)
                || scenario.description.contains(search, Qt::CaseInsensitive)) {
                id = candidate;
                break;
            }
        }
    }
    OpenRecentScenarioSlot(id);
}

void SmartTaxWorkspace::OpenRecentScenarioSlot(const QString &scenarioId)
{
    // These two ids are handled by a dialog request and return before OpenScenario, so they are
    // entered in the recent list here.
    if (scenarioId == QLatin1String("equity-income") || scenarioId == QLatin1String("dividend")) {
        RememberRecentScenario(scenarioId);
        emit CalculatorDialogRequested(scenarioId);
        return;
    }
    OpenScenario(scenarioId);
}

QString SmartTaxWorkspace::SearchText() const
{
    return m_search->text();
}

void SmartTaxWorkspace::SetSearchTextSlot(const QString &text)
{
    // setText with a new value emits textChanged, which runs the filter; an equal text is left
    // alone and causes no second pass.
    if (m_search->text() != text)
        m_search->setText(text);
    // isHidden covers only the home's own flag, so the workspace's visibility is tested
    // separately.
    if (m_home->isHidden() || !isVisible())
        ShowCategories();
}

void SmartTaxWorkspace::QuiescePagePanels()
{
    // The panels hidden with the page end the rest of their work themselves
    // (their hide handlers mark them left).
    SmartTaxPanelHosts &hosts = *m_hosts;
    const QString id = m_currentId;
    // The hosted panels may be null, hence the check before each use.
    if (hosts.individual)
        hosts.individual->SetPageActive(false);
    if (RetirementUi::IsRetirementScenario(id) && hosts.retirement) {
        ClearResult();
        StopRetirementActivity();
    }
    if (id == QLatin1String("individual-company") && !m_resultHtml.isEmpty())
        ClearResult();
    // A document filled from this result must not outlive the page.
    if (!m_documentValues.isEmpty() || id == QLatin1String("vehicle-rental"))
        ClearResult();
    if (hosts.businessEntity)
        hosts.businessEntity->RestoreHostLayout();
}

// Returns from a scenario page to the home. The panels are quieted first, while the detail page is
// still shown, and the tiles are filtered before focus is chosen because that choice depends on
// which tiles are hidden.
void SmartTaxWorkspace::ShowCategories()
{
    QuiescePagePanels();
    setMinimumHeight(0);
    m_helpFooter->hide();
    m_detail->hide();
    m_home->show();
    FilterCategories();
    // An empty id tells listeners that no scenario is open.
    emit ScenarioChanged(QString());
    // value() gives null for an index past the end, and a negative category is caught beforehand,
    // so focus then falls to the search box.
    CategoryButton *tile = m_currentCategory >= 0 ? m_tiles.value(m_currentCategory) : nullptr;
    // isHidden looks at the tile's own flag, so the test also works while the workspace itself is
    // not on screen. The QPointer turns null if the widget is destroyed before the timer fires.
    QPointer<QWidget> focused = tile && !tile->isHidden() ? static_cast<QWidget *>(tile) : m_search;
    focused->setFocus(Qt::OtherFocusReason);
    // The home scrolls back only to show the focused widget; the hidden
    // search box, focused when no tile is, leaves it where it is.
    QTimer::singleShot(0, this, [this, focused] {
        // Inside a scroll area the direct parent is the viewport and the scroll area is one level
        // above it. With any other nesting the cast gives null and nothing scrolls.
        auto scroll = qobject_cast<QScrollArea *>(parentWidget() ? parentWidget()->parentWidget() : nullptr);
        if (scroll && m_home->isVisible() && focused && focused->isVisible())
            scroll->verticalScrollBar()->setValue(m_homeScroll);
    });
}

void SmartTaxWorkspace::ResetScrollPositions()
{
    // For the capital-assessment overlay both axes are reset in all enclosing scroll areas;
    // otherwise only the vertical bar of the nearest one is moved.
    if (m_hosts->overlay && m_detail->isVisible() && m_currentId == QLatin1String("capital-assessment")) {
        // The overlay page starts at its top-left corner in every scroll area around it.
        for (QWidget *w = parentWidget(); w; w = w->parentWidget()) {
            if (auto area = qobject_cast<QScrollArea *>(w)) {
                area->horizontalScrollBar()->setValue(0);
                area->verticalScrollBar()->setValue(0);
            }
        }
        return;
    }
    if (auto scroll = qobject_cast<QScrollArea *>(parentWidget() ? parentWidget()->parentWidget() : nullptr))
        scroll->verticalScrollBar()->setValue(0);
}
