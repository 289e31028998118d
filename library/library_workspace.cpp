#include "library/library_workspace.h"

#include "library/catalog/contract_templates.h"
#include "library/library_pdf_reader.h"
#include "library/local_article_browser.h"
#include "platform/desktop/default_application.h"
#include "widgets/plain_tool_tip.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStyle>
#include <QTextDocument>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

const int kKindRole = Qt::UserRole;
const int kValueRole = Qt::UserRole + 1;
const int kPictureRole = Qt::UserRole + 1;
const int kIconSizeRole = Qt::UserRole + 2;
const int kCardsPerPage = 10;
const QSize kBasePicture(132, 188);

const char kNoSelection[] = "选择文件后查看说明。";
const char kPdfEmptyPage[] = "从左侧列表选择文章，查看本地 PDF 原文。";
const char kPdfEmptyStatus[] = "选择文章后显示原文";

QPixmap Placeholder(const QString &format)
{
    QPixmap pixmap(kBasePicture);
    pixmap.fill(QColor(QStringLiteral("#F3F7FC")));
    QPainter painter(&pixmap);
    const QColor outline(QStringLiteral("#53708D"));
    painter.setPen(outline);
    painter.drawRect(0, 0, 131, 187);
    painter.drawText(QRect(0, 0, 132, 188), Qt::AlignCenter, Text("无预览\n%1").arg(format));
    return pixmap;
}

bool PreviewReadable(const QString &root, const QString &preview)
{
    const QString path = LibraryCatalog::EntryFilePath(root, preview);
    if (path.isEmpty())
        return false;
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.canRead();
}

}   // namespace

LibraryWorkspace::LibraryWorkspace(const QString &collection, QWidget *parent, bool deferFilter)
    : QWidget(parent), m_collection(collection), m_filterPending(deferFilter)
{
    setObjectName(QStringLiteral("libraryWorkspace"));
    m_catalog.Load(&m_loadError);

    // The page's entries; the contract page drops the built-in templates and
    // lists the "资料其他" entries with a readable picture first.
    QList<int> otherPositions;
    for (const LibraryEntry &entry : m_catalog.Entries()) {
        if (entry.collection != collection)
            continue;
        if (!IsArticles()
            && (entry.group == Text("补充资料") || entry.group == Text("内置模板")
                || entry.path.startsWith(QLatin1String("templates/"))))
            continue;
        if (!IsArticles() && entry.group == Text("资料其他"))
            otherPositions << m_entries.size();
        m_entries << entry;
    }
    if (!otherPositions.isEmpty()) {
        QList<LibraryEntry> withPicture, without;
        for (int position : otherPositions)
            (PreviewReadable(m_catalog.Root(), m_entries.at(position).preview) ? withPicture : without)
                << m_entries.at(position);
        const QList<LibraryEntry> ordered = withPicture + without;
        for (int i = 0; i < otherPositions.size(); ++i)
            m_entries[otherPositions.at(i)] = ordered.at(i);
    }

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(14, 10, 14, 10);
    root->setSpacing(7);
    auto *title = new QLabel(IsArticles() ? Text("财税文库") : Text("合同下载"), this);
    title->setObjectName(QStringLiteral("pageTitle"));
    title->setWordWrap(true);
    root->addWidget(title);
    title->hide();
    QString descriptionText;
    if (IsArticles()) {
        bool readable = false;
        for (const LibraryEntry &entry : m_catalog.Entries())
            readable = readable
                       || (entry.collection == QLatin1String("articles")
                           && LibraryCatalog::IsOpenableFile(m_catalog.Root(), entry));
        descriptionText = !m_loadError.isEmpty() ? Text("按分类查找财税文章。")
                                                 : readable ? Text("请选择分类和文章。") : Text("暂无可阅读的文章。");
    } else {
        descriptionText = Text("合同、制度、股权与财务资料；用系统默认程序预览原文件，或下载工作副本。");
    }
    auto *description = new QLabel(descriptionText, this);
    description->setObjectName(QStringLiteral("pageDescription"));
    description->setWordWrap(true);
    root->addWidget(description);
    description->hide();

    auto *searchRow = new QHBoxLayout;
    auto *searchLabel = new QLabel(Text("搜索标题与分类"), this);
    searchLabel->setObjectName(QStringLiteral("libraryFieldLabel"));
    searchLabel->setWordWrap(true);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("librarySearch"));
    m_search->setPlaceholderText(Text("输入标题或分类关键词"));
    m_search->setAccessibleName(Text("按标题与分类搜索资料，正文全文索引尚未接入"));
    m_search->setClearButtonEnabled(true);
    m_search->setMinimumHeight(36);
    auto *showAll = new QPushButton(Text("查看全部"), this);
    showAll->setObjectName(QStringLiteral("secondaryButton"));
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(m_search, 1);
    searchRow->addWidget(showAll);
    root->addLayout(searchRow);

    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("libraryCount"));
    m_count->setTextFormat(Qt::PlainText);
    m_count->setWordWrap(true);
    root->addWidget(m_count);

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("librarySplitter"));
    splitter->setChildrenCollapsible(false);
    root->addWidget(splitter, 1);

    m_categories = new QTreeWidget(splitter);
    m_categories->setObjectName(QStringLiteral("libraryCategories"));
    m_categories->setAccessibleName(Text("资料分类"));
    m_categories->setHeaderHidden(true);
    m_categories->setMinimumWidth(165);
    m_categories->setMaximumWidth(310);
    m_categories->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_categories->setUniformRowHeights(true);

    m_stack = new QStackedWidget(splitter);
    splitter->addWidget(m_categories);
    splitter->addWidget(m_stack);
    splitter->setSizes({215, 760});
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);

    auto *listPage = new QWidget(m_stack);
    auto *listLayout = new QVBoxLayout(listPage);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(12);
    m_files = new QTreeWidget(listPage);
    m_files->setObjectName(QStringLiteral("libraryFiles"));
    m_files->setAccessibleName(Text("资料列表，双击或按回车打开"));
    m_files->setRootIsDecorated(false);
    m_files->setUniformRowHeights(true);
    m_files->setHeaderLabels({Text("资料名称"), IsArticles() ? Text("状态") : Text("格式")});
    m_files->header()->setStretchLastSection(false);
    m_files->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_files->header()->setSectionResizeMode(1, QHeaderView::Fixed);
    m_files->setColumnWidth(1, 72);
    m_files->setMinimumHeight(220);
    m_files->setSelectionMode(QAbstractItemView::SingleSelection);
    m_files->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (IsArticles()) {
        auto *row = new QHBoxLayout;
        row->setSpacing(7);
        m_files->setMaximumWidth(225);
        m_files->hide();
        row->addWidget(m_files);
        BuildPdfColumn(row);
        listLayout->addLayout(row, 1);
    } else {
        listLayout->addWidget(m_files, 1);
        m_files->hide();
        m_grid = new QListWidget(listPage);
        m_grid->setObjectName(QStringLiteral("libraryContractGrid"));
        m_grid->setAccessibleName(Text("合同缩略图列表；双击可用系统程序预览"));
        m_grid->setViewMode(QListView::IconMode);
        m_grid->setMovement(QListView::Static);
        m_grid->setResizeMode(QListView::Adjust);
        m_grid->setFlow(QListView::LeftToRight);
        m_grid->setWrapping(true);
        m_grid->setWordWrap(true);
        m_grid->setTextElideMode(Qt::ElideRight);
        m_grid->setIconSize(kBasePicture);
        m_grid->setGridSize(QSize(148, 250));
        m_grid->setSpacing(3);
        m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        m_grid->viewport()->installEventFilter(this);
        listLayout->addWidget(m_grid, 1);
    }

    auto *detail = new QHBoxLayout;
    m_preview = new QLabel(listPage);
    m_preview->setObjectName(QStringLiteral("libraryPreview"));
    m_preview->setFixedSize(80, 92);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->hide();
    detail->addWidget(m_preview);
    auto *detailText = new QVBoxLayout;
    detailText->setSpacing(8);
    m_note = new QLabel(Text(kNoSelection), listPage);
    m_note->setObjectName(QStringLiteral("libraryNote"));
    m_note->setWordWrap(true);
    m_note->setTextFormat(Qt::PlainText);
    m_note->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    m_note->setTextInteractionFlags(Qt::TextSelectableByMouse);
    detailText->addWidget(m_note);
    auto *buttons = new QHBoxLayout;
    m_openButton = new QPushButton(IsArticles() ? Text("阅读原文") : Text("系统程序预览"), listPage);
    m_openButton->setObjectName(QStringLiteral("primaryButton"));
    m_openButton->setMinimumWidth(118);
    m_saveButton = new QPushButton(IsArticles() ? Text("另存为…") : Text("下载工作副本…"), listPage);
    m_saveButton->setObjectName(QStringLiteral("secondaryButton"));
    m_fillTemplateButton = new QPushButton(Text("填写模板…"), listPage);
    m_fillTemplateButton->setObjectName(QStringLiteral("libraryFillTemplate"));
    m_fillTemplateButton->setVisible(!IsArticles());
    m_fillTemplateButton->setEnabled(false);
    buttons->addWidget(m_openButton);
    buttons->addWidget(m_saveButton);
    buttons->addWidget(m_fillTemplateButton);
    buttons->addStretch();
    detailText->addLayout(buttons);
    detail->addLayout(detailText, 1);
    listLayout->addLayout(detail, 0);

    if (!IsArticles()) {
        auto *pager = new QHBoxLayout;
        m_previousPage = new QPushButton(Text("上一页"), listPage);
        m_previousPage->setObjectName(QStringLiteral("libraryPreviousPage"));
        m_pageInfo = new QLabel(listPage);
        m_pageInfo->setObjectName(QStringLiteral("libraryPageInfo"));
        m_pageInfo->setTextFormat(Qt::PlainText);
        m_pageInfo->setWordWrap(true);
        m_pageInfo->setStyleSheet(
            QStringLiteral("font-family:'Microsoft YaHei UI';font-size:13px;font-weight:normal;color:#596572;"));
        m_nextPage = new QPushButton(Text("下一页"), listPage);
        m_nextPage->setObjectName(QStringLiteral("libraryNextPage"));
        pager->addStretch();
        pager->addWidget(m_previousPage);
        pager->addWidget(m_pageInfo);
        pager->addWidget(m_nextPage);
        pager->addStretch();
        listLayout->addLayout(pager);
    }
    m_stack->addWidget(listPage);
    QWidget *readerPage = BuildReaderPage();
    m_stack->addWidget(readerPage);

    BuildCategoryTree();
    m_categories->setCurrentItem(m_categories->topLevelItem(0));

    m_filterTimer = new QTimer(this);
    m_filterTimer->setSingleShot(true);
    m_filterTimer->setInterval(150);
    connect(m_filterTimer, &QTimer::timeout, this, &LibraryWorkspace::Filter);
    connect(m_search, &QLineEdit::textEdited, m_filterTimer, qOverload<>(&QTimer::start));
    connect(m_search, &QLineEdit::textChanged, this, [this]() {
        if (!m_filterTimer->isActive())
            Filter();
    });
    connect(m_categories, &QTreeWidget::currentItemChanged, this, &LibraryWorkspace::Filter);
    connect(m_files, &QTreeWidget::currentItemChanged, this, &LibraryWorkspace::SelectEntry);
    connect(m_files, &QTreeWidget::itemActivated, this, &LibraryWorkspace::OpenEntry);
    if (m_grid) {
        connect(m_grid, &QListWidget::currentItemChanged, this, &LibraryWorkspace::CardSelected);
        connect(m_grid, &QListWidget::itemActivated, this, &LibraryWorkspace::OpenEntry);
        connect(m_previousPage, &QPushButton::clicked, this, [this]() {
            --m_contractPage;
            ShowContractPage();
        });
        connect(m_nextPage, &QPushButton::clicked, this, [this]() {
            ++m_contractPage;
            ShowContractPage();
        });
    }
    connect(m_openButton, &QPushButton::clicked, this, &LibraryWorkspace::OpenEntry);
    connect(m_saveButton, &QPushButton::clicked, this, &LibraryWorkspace::SaveEntry);
    connect(m_fillTemplateButton, &QPushButton::clicked, this, &LibraryWorkspace::FillTemplate);
    connect(showAll, &QPushButton::clicked, this, [this]() {
        m_search->clear();
        m_categories->setCurrentItem(m_categories->topLevelItem(0));
        ShowList();
    });
    connect(m_reader, &QTextBrowser::anchorClicked, this, &LibraryWorkspace::ReaderAnchorClicked);

    if (!m_filterPending)
        Filter();
}

LibraryWorkspace::~LibraryWorkspace() = default;

void LibraryWorkspace::BuildPdfColumn(QLayout *into)
{
    auto *column = new QVBoxLayout;
    auto *row = new QHBoxLayout;
    m_pdfStatus = new QLabel(Text(kPdfEmptyStatus), this);
    m_pdfStatus->setObjectName(QStringLiteral("libraryPdfStatus"));
    m_pdfStatus->setTextFormat(Qt::PlainText);   // titles come from published content
    m_pdfStatus->setWordWrap(true);
    m_pdfPrevious = new QPushButton(Text("上一页"), this);
    m_pdfPrevious->setObjectName(QStringLiteral("libraryPdfPrevious"));
    m_pdfNext = new QPushButton(Text("下一页"), this);
    m_pdfNext->setObjectName(QStringLiteral("libraryPdfNext"));
    row->addWidget(m_pdfStatus, 1);
    row->addWidget(m_pdfPrevious);
    row->addWidget(m_pdfNext);
    column->addLayout(row);
    m_pdfScroll = new QScrollArea(this);
    m_pdfScroll->setObjectName(QStringLiteral("libraryPdfScroll"));
    m_pdfScroll->setWidgetResizable(false);
    m_pdfScroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pdfScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pdfPage = new QLabel(Text(kPdfEmptyPage));
    m_pdfPage->setObjectName(QStringLiteral("libraryPdfPage"));
    m_pdfPage->setTextFormat(Qt::PlainText);
    m_pdfPage->setAlignment(Qt::AlignCenter);
    m_pdfPage->setMinimumSize(360, 470);
    m_pdfScroll->setWidget(m_pdfPage);
    column->addWidget(m_pdfScroll, 1);
    static_cast<QBoxLayout *>(into)->addLayout(column, 1);
    m_pdfPrevious->setEnabled(false);
    m_pdfNext->setEnabled(false);
    connect(m_pdfPrevious, &QPushButton::clicked, this, [this]() {
        --m_pdfPageIndex;
        RenderSelectedPdf();
    });
    connect(m_pdfNext, &QPushButton::clicked, this, [this]() {
        ++m_pdfPageIndex;
        RenderSelectedPdf();
    });
}

QWidget *LibraryWorkspace::BuildReaderPage()
{
    auto *page = new QWidget(m_stack);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    auto *back = new QPushButton(Text("返回文章列表"), page);
    back->setObjectName(QStringLiteral("secondaryButton"));
    layout->addWidget(back, 0, Qt::AlignLeft);
    m_readerTitle = new QLabel(page);
    m_readerTitle->setObjectName(QStringLiteral("libraryReaderTitle"));
    m_readerTitle->setTextFormat(Qt::PlainText);
    m_readerTitle->setWordWrap(true);
    layout->addWidget(m_readerTitle);
    m_reader = new LocalArticleBrowser(page);
    m_reader->setObjectName(QStringLiteral("libraryReader"));
    m_reader->setOpenLinks(false);
    m_reader->setOpenExternalLinks(false);
    m_reader->document()->setDefaultStyleSheet(
        QStringLiteral("body { font-size: 16px; color: #25313d; } p { margin-top: 8px; margin-bottom: 14px; }"));
    layout->addWidget(m_reader, 1);
    connect(back, &QPushButton::clicked, this, &LibraryWorkspace::ShowList);
    return page;
}

void LibraryWorkspace::BuildCategoryTree()
{
    auto *all = new QTreeWidgetItem(m_categories);
    all->setData(0, kKindRole, QStringLiteral("all"));
    all->setData(0, kValueRole, QString());
    QMap<QString, QTreeWidgetItem *> groups, categories;
    QMap<QString, int> groupCounts, categoryCounts;
    for (const LibraryEntry &entry : m_entries) {
        ++groupCounts[entry.group];
        ++categoryCounts[entry.category];
        if (!IsArticles() && !groups.contains(entry.group)) {
            auto *group = new QTreeWidgetItem(m_categories);
            group->setData(0, kKindRole, QStringLiteral("group"));
            group->setData(0, kValueRole, entry.group);
            groups.insert(entry.group, group);
        }
        if (!categories.contains(entry.category)) {
            auto *category = IsArticles() ? new QTreeWidgetItem(m_categories)
                                          : new QTreeWidgetItem(groups.value(entry.group));
            category->setData(0, kKindRole, QStringLiteral("category"));
            category->setData(0, kValueRole, entry.category);
            category->setToolTip(0, PlainToolTip(entry.category));
            categories.insert(entry.category, category);
        }
    }
    all->setText(0, Text("全部资料（%1）").arg(m_entries.size()));
    for (auto it = categories.constBegin(); it != categories.constEnd(); ++it)
        it.value()->setText(0, StripCategoryPrefix(it.key()) + Text("（%1）").arg(categoryCounts.value(it.key())));
    for (auto it = groups.constBegin(); it != groups.constEnd(); ++it)
        it.value()->setText(0, it.key() + Text("（%1）").arg(groupCounts.value(it.key())));
    if (IsArticles()) {
        for (const LibraryEntry &entry : m_catalog.Entries()) {
            if (entry.collection != QLatin1String("articles") || !categories.contains(entry.category))
                continue;
            auto *article = new QTreeWidgetItem(categories.value(entry.category));
            article->setText(0, entry.title);
            article->setToolTip(0, PlainToolTip(entry.title));
            article->setData(0, kKindRole, QStringLiteral("article"));
            article->setData(0, kValueRole, entry.id);
        }
    }
}

QString LibraryWorkspace::StripCategoryPrefix(const QString &text)
{
    const int close = text.indexOf(QStringLiteral("】"));
    if (text.startsWith(QStringLiteral("【")) && close >= 0)
        return text.mid(close + 1);
    return text;
}

const LibraryEntry *LibraryWorkspace::CurrentEntry() const
{
    const QTreeWidgetItem *row = m_files->currentItem();
    return row ? m_catalog.FindEntry(row->data(0, Qt::UserRole).toString()) : nullptr;
}

void LibraryWorkspace::Filter()
{
    m_filterPending = false;
    m_stack->setCurrentIndex(0);
    {
        const QSignalBlocker blocker(m_files);
        m_files->clear();
    }
    const QTreeWidgetItem *node = m_categories->currentItem();
    const QString kind = node ? node->data(0, kKindRole).toString() : QStringLiteral("all");
    const QString value = node ? node->data(0, kValueRole).toString() : QString();
    const QString search = m_search->text().trimmed();
    if (IsArticles())
        m_files->setVisible(!search.isEmpty());

    QList<LibraryEntry> kept;
    for (const LibraryEntry &entry : m_entries) {
        const bool inNode = kind == QLatin1String("category") ? entry.category == value
                            : kind == QLatin1String("group")  ? entry.group == value
                            : kind == QLatin1String("article") ? entry.id == value
                                                               : true;
        if (inNode
            && (search.isEmpty()
                || (entry.title + QLatin1Char(' ') + entry.category).contains(search, Qt::CaseInsensitive)))
            kept << entry;
    }
    const QSet<QString> openable = LibraryCatalog::OpenableEntryIds(m_catalog.Root(), kept);
    if (!IsArticles()) {
        m_contractEntries = kept;
        m_contractPage = 0;
    }
    int openableRows = 0;
    {
        const QSignalBlocker blocker(m_files);
        for (const LibraryEntry &entry : kept) {
            const bool canOpen = openable.contains(entry.id);
            openableRows += canOpen;
            auto *row = new QTreeWidgetItem(m_files);
            row->setText(0, entry.title);
            row->setText(1, IsArticles() ? (canOpen ? Text("可阅读") : Text("待接入")) : entry.format);
            row->setData(0, Qt::UserRole, entry.id);
            row->setToolTip(0, PlainToolTip(entry.title + QLatin1Char('\n') + StripCategoryPrefix(entry.category)));
            row->setSizeHint(0, QSize(0, 38));
            row->setIcon(0, style()->standardIcon(entry.format == QLatin1String("ZIP") ? QStyle::SP_DirIcon
                                                                                        : QStyle::SP_FileIcon));
        }
    }
    const int rows = kept.size();
    if (!m_loadError.isEmpty())
        m_count->setText(m_loadError);
    else if (rows == 0)
        m_count->setText(Text("没有找到匹配资料。可缩短关键词，或点击“查看全部”。"));
    else if (openableRows < rows)
        m_count->setText(Text("%1 条资料 · %2 条可打开，%3 条原文待接入").arg(rows).arg(openableRows).arg(rows - openableRows));
    else
        m_count->setText(Text("%1 份资料 · 已保存到本地，可离线打开").arg(rows));

    if (!IsArticles()) {
        ShowContractPage();
    } else if (rows > 0) {
        const QSignalBlocker blocker(m_files);
        m_files->setCurrentItem(m_files->topLevelItem(0));
    }
    SelectEntry();
}

void LibraryWorkspace::SelectEntry()
{
    const LibraryEntry *entry = CurrentEntry();
    const bool openable = entry && LibraryCatalog::IsOpenableFile(m_catalog.Root(), *entry);
    m_openButton->setEnabled(openable);
    m_saveButton->setEnabled(openable);
    m_preview->hide();
    m_fillTemplateButton->setEnabled(
        openable && !IsArticles()
        && HasContractTemplateDefinition(LibraryCatalog::EntryFilePath(m_catalog.Root(), entry->path)));
    if (!entry) {
        m_note->setText(Text(kNoSelection));
        FollowPdfSelection(nullptr, false);
        return;
    }
    QString note = entry->title + QLatin1Char('\n') + StripCategoryPrefix(entry->category);
    if (!entry->note.isEmpty())
        note += QLatin1Char('\n') + entry->note;
    if (!openable)
        note += entry->status == QLatin1String("ready") ? Text("\n文件缺失，请重新复制完整资料包。")
                                                        : Text("\n原文资源尚未接入，当前无法打开或下载。");
    m_note->setText(note);
    if (IsArticles())
        FollowPdfSelection(entry, openable);
    const QPixmap picture = LoadLibraryThumbnail(m_catalog, *entry, &m_thumbnails);
    if (!picture.isNull()) {
        m_preview->setPixmap(picture.scaled(m_preview->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        m_preview->show();
    }
}

void LibraryWorkspace::FollowPdfSelection(const LibraryEntry *entry, bool openable)
{
    if (!IsArticles())
        return;
    if (!entry) {
        m_pdfPath.clear();
        m_pdfPageCount = 0;
        m_pdfPageIndex = 0;
        m_pdfPage->clear();
        m_pdfPage->setText(Text(kPdfEmptyPage));
        FitPdfMessage();
        m_pdfStatus->setText(Text(kPdfEmptyStatus));
        m_pdfPrevious->setEnabled(false);
        m_pdfNext->setEnabled(false);
        return;
    }
    const QString path = openable && QFileInfo(entry->path).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0
                             ? LibraryCatalog::EntryFilePath(m_catalog.Root(), entry->path)
                             : QString();
    if (path != m_pdfPath) {
        m_pdfPath = path;
        m_pdfPageIndex = 0;
        m_pdfPageCount = 0;
        m_renderedPageIndex = -1;
    }
    if (!path.isEmpty()) {
        RenderSelectedPdf();
        return;
    }
    m_pdfPage->clear();
    // An HTML article opens in the page's own reader, not in a system program.
    const bool html = QFileInfo(entry->path).suffix().compare(QLatin1String("html"), Qt::CaseInsensitive) == 0;
    m_pdfPage->setText(!openable ? Text("原文资源尚未接入。")
                       : html    ? Text("此文章为网页格式，请点击“阅读原文”在本页阅读。")
                                 : Text("此格式请用系统程序打开原文。"));
    FitPdfMessage();
    m_pdfStatus->setText(entry->title);
    m_pdfPrevious->setEnabled(false);
    m_pdfNext->setEnabled(false);
}

void LibraryWorkspace::FitPdfMessage()
{
    // A page drawn before left the label page-sized: its centred text would sit out of view.
    m_pdfPage->resize(std::max(480, m_pdfScroll->viewport()->width() - 16), 470);
    m_renderedPageIndex = -1;
}

void LibraryWorkspace::RenderSelectedPdf()
{
    if (!IsArticles() || m_pdfPath.isEmpty())
        return;
    const int width = std::max(480, m_pdfScroll->viewport()->width() - 16);
    if (m_pdfPageIndex != m_renderedPageIndex || width != m_renderedWidth) {
        if (!m_pdfReader)
            m_pdfReader = SharedLibraryPdfReader();
        QString error;
        const QImage image = m_pdfReader->RenderPage(m_pdfPath, m_pdfPageIndex, width, &m_pdfPageCount, &error);
        m_pdfPage->clear();
        if (image.isNull()) {
            m_pdfPage->setText(error);
            m_pdfPage->resize(width, 470);
        } else {
            m_pdfPage->setText(QString());
            m_pdfPage->setPixmap(QPixmap::fromImage(image));
            m_pdfPage->resize(image.size());
        }
        m_renderedPageIndex = m_pdfPageIndex;
        m_renderedWidth = width;
        m_pdfScroll->verticalScrollBar()->setValue(0);
    }
    const LibraryEntry *entry = CurrentEntry();
    m_pdfStatus->setText(
        Text("%1 · %2 / %3").arg(entry ? entry->title : QString()).arg(m_pdfPageIndex + 1).arg(m_pdfPageCount));
    m_pdfPrevious->setEnabled(m_pdfPageIndex > 0);
    m_pdfNext->setEnabled(m_pdfPageIndex + 1 < m_pdfPageCount);
}

void LibraryWorkspace::OpenEntry()
{
    const LibraryEntry *entry = CurrentEntry();
    if (!entry || !LibraryCatalog::IsOpenableFile(m_catalog.Root(), *entry))
        return;
    const QString path = LibraryCatalog::EntryFilePath(m_catalog.Root(), entry->path);
    if (entry->collection == QLatin1String("articles")
        && QFileInfo(path).suffix().compare(QLatin1String("html"), Qt::CaseInsensitive) == 0) {
        m_readerTitle->setText(entry->title);
        m_reader->setSource(QUrl::fromLocalFile(path));
        m_stack->setCurrentIndex(1);
        m_reader->setFocus();
        m_reader->verticalScrollBar()->setValue(0);
        return;
    }
    const QUrl url = QUrl::fromLocalFile(path);
    if (!OpenWithDefaultApplication(url))
        m_note->setText(
            OpenFailureText(Text("未能打开文件。请安装对应的 Office／WPS、PDF 阅读器或压缩工具后重试，也可先另存为副本。"), url));
}

void LibraryWorkspace::SaveEntry()
{
    const LibraryEntry *entry = CurrentEntry();
    if (!entry || !LibraryCatalog::IsOpenableFile(m_catalog.Root(), *entry))
        return;
    const QString source = LibraryCatalog::EntryFilePath(m_catalog.Root(), entry->path);
    QString suggested = QFileInfo(source).fileName();
    if (entry->path.startsWith(QLatin1String("@content/"))) {
        QString title = entry->title;
        for (const QChar c : QStringLiteral("<>:\"/\\|?*"))
            title.replace(c, QLatin1Char('_'));
        suggested = title.left(100) + QStringLiteral(".docx");
    }
    const QString filter = entry->format + QStringLiteral(" (*.") + QFileInfo(source).suffix() + QLatin1Char(')');
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString target =
        QFileDialog::getSaveFileName(this, Text("保存资料副本"), QDir(folder).filePath(suggested), filter);
    if (target.isEmpty())
        return;
    QString error;
    if (SaveLibraryCopy(source, target, &error))
        m_note->setText(QDir::toNativeSeparators(target));
    else
        m_note->setText(error);
}

void LibraryWorkspace::ShowList()
{
    m_stack->setCurrentIndex(0);
    m_files->setFocus();
}

void LibraryWorkspace::ShowContractPage()
{
    if (!m_grid)
        return;
    const int pages = std::max(1, (int(m_contractEntries.size()) + kCardsPerPage - 1) / kCardsPerPage);
    m_contractPage = qBound(0, m_contractPage, pages - 1);
    {
        const QSignalBlocker blocker(m_grid);
        m_grid->clear();
    }
    const int end = std::min<int>(m_contractPage * kCardsPerPage + kCardsPerPage, m_contractEntries.size());
    for (int i = m_contractPage * kCardsPerPage; i < end; ++i) {
        const LibraryEntry &entry = m_contractEntries.at(i);
        QPixmap picture = LoadLibraryThumbnail(m_catalog, entry, &m_thumbnails);
        if (picture.isNull())
            picture = Placeholder(entry.format);
        auto *card = new QListWidgetItem(QIcon(picture), entry.title);
        card->setData(Qt::UserRole, entry.id);
        card->setData(kPictureRole, picture);
        card->setToolTip(PlainToolTip(entry.title + QLatin1Char('\n') + entry.format));
        if (!LibraryCatalog::IsOpenableFile(m_catalog.Root(), entry))
            card->setForeground(QColor(QStringLiteral("#69798A")));
        const QSignalBlocker blocker(m_grid);
        m_grid->addItem(card);
    }
    RelayoutThumbnails();
    m_pageInfo->setText(QStringLiteral("%1 / %2").arg(m_contractPage + 1).arg(pages));
    m_previousPage->setEnabled(m_contractPage > 0);
    m_nextPage->setEnabled(m_contractPage + 1 < pages);
    if (m_grid->count() > 0)
        m_grid->setCurrentRow(0);
}

void LibraryWorkspace::CardSelected()
{
    const QListWidgetItem *card = m_grid->currentItem();
    if (!card)
        return;
    const QString id = card->data(Qt::UserRole).toString();
    for (int row = 0; row < m_files->topLevelItemCount(); ++row) {
        if (m_files->topLevelItem(row)->data(0, Qt::UserRole).toString() == id) {
            m_files->setCurrentItem(m_files->topLevelItem(row));
            return;
        }
    }
}

void LibraryWorkspace::RelayoutThumbnails()
{
    if (!m_grid)
        return;
    const QSize viewport = m_grid->viewport()->size();
    const int cellWidth = std::max(104, (viewport.width() - 8 - m_grid->verticalScrollBar()->sizeHint().width()) / 5);
    const int textBlock = 2 * m_grid->fontMetrics().height() + 28;
    int heightBound = std::max(100, (viewport.height() - 8) / 2) - textBlock;
    if (heightBound < 188)
        heightBound = 188;
    const QSize icon = kBasePicture.scaled(cellWidth - 16, heightBound, Qt::KeepAspectRatio);
    const QSize cell(cellWidth, icon.height() + textBlock);
    if (m_grid->gridSize() != cell)
        m_grid->setGridSize(cell);
    if (m_grid->iconSize() != icon)
        m_grid->setIconSize(icon);
    for (int i = 0; i < m_grid->count(); ++i) {
        QListWidgetItem *card = m_grid->item(i);
        if (card->sizeHint() != cell)
            card->setSizeHint(cell);
        if (card->data(kIconSizeRole).toSize() != icon) {
            const QPixmap full = card->data(kPictureRole).value<QPixmap>();
            card->setIcon(QIcon(full.scaled(icon, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
            card->setData(kIconSizeRole, icon);
        }
    }
}

bool LibraryWorkspace::eventFilter(QObject *watched, QEvent *event)
{
    if (m_grid && watched == m_grid->viewport() && event->type() == QEvent::Resize
        && !m_grid->property("thumbnailResizePending").toBool()) {
        m_grid->setProperty("thumbnailResizePending", true);
        QTimer::singleShot(0, this, [this]() {
            m_grid->setProperty("thumbnailResizePending", false);
            RelayoutThumbnails();
        });
    }
    return QWidget::eventFilter(watched, event);
}

void LibraryWorkspace::FillTemplate()
{
    const LibraryEntry *entry = CurrentEntry();
    if (!entry || !LibraryCatalog::IsOpenableFile(m_catalog.Root(), *entry))
        return;
    m_templateDialogs.OpenTemplate(LibraryCatalog::EntryFilePath(m_catalog.Root(), entry->path), m_catalog.Root(),
                                   this);
}

void LibraryWorkspace::ReaderAnchorClicked(const QUrl &url)
{
    if (url.isRelative() && url.path().isEmpty())
        m_reader->scrollToAnchor(url.fragment());
}

void LibraryWorkspace::ShowCategory(const QString &category)
{
    m_search->clear();
    QTreeWidgetItemIterator it(m_categories);
    for (; *it; ++it) {
        QTreeWidgetItem *node = *it;
        if (node->data(0, kKindRole).toString() == QLatin1String("category")
            && node->data(0, kValueRole).toString() == category) {
            if (node->parent())
                node->parent()->setExpanded(true);
            const QSignalBlocker blocker(m_categories);
            m_categories->setCurrentItem(node);
            m_categories->scrollToItem(node);
            Filter();
            return;
        }
    }
    {
        const QSignalBlocker blocker(m_categories);
        m_categories->setCurrentItem(m_categories->topLevelItem(0));
    }
    Filter();
}

void LibraryWorkspace::SetSession(QObject *)
{
    if (!m_filterPending)
        SelectEntry();
}

void LibraryWorkspace::showEvent(QShowEvent *event)
{
    if (m_filterPending)
        Filter();
    else
        SelectEntry();
    QWidget::showEvent(event);
    if (IsArticles() && !m_pdfPath.isEmpty()) {
        m_renderedPageIndex = -1;
        RenderSelectedPdf();
    }
}
