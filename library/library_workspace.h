#pragma once

#include "library/catalog/library_catalog.h"
#include "library/contracts/contract_template_dialog.h"
#include "library/library_thumbnails.h"

#include <QWidget>

#include <memory>

class LibraryPdfReader;
class LocalArticleBrowser;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTimer;
class QTreeWidget;

// A page of the document library: "articles" (财税文库: category tree with the
// articles, PDF pages drawn in place, HTML articles in a local reader) or
// "contracts" (合同下载: groups and a paged grid of cards with thumbnails).
class LibraryWorkspace : public QWidget
{
    Q_OBJECT
public:
    // deferFilter: the first filtering waits for the first show.
    LibraryWorkspace(const QString &collection, QWidget *parent, bool deferFilter);
    ~LibraryWorkspace() override;

    QString Collection() const { return m_collection; }
    // The entry of the current row of the list, or none.
    const LibraryEntry *CurrentEntry() const;
    // Selects the category node of that text (全部资料 when none) and filters.
    void ShowCategory(const QString &category);
    // A refresh hook: the page keeps nothing of the session.
    void SetSession(QObject *session);
    void RelayoutThumbnails();

    // The text after the first "】" of a "【…】…" text, else the text.
    static QString StripCategoryPrefix(const QString &text);

    // The page fills the view it is given; its wrapped texts must not make
    // the holding scroll area grow it to its preferred height, which would
    // push the detail bar and its buttons below the fold.
    bool hasHeightForWidth() const override { return false; }
    int heightForWidth(int) const override { return -1; }

public slots:
    void Filter();
    void SelectEntry();
    void OpenEntry();
    void SaveEntry();
    void ShowList();
    void ShowContractPage();
    void RenderSelectedPdf();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool IsArticles() const { return m_collection == QLatin1String("articles"); }
    void BuildCategoryTree();
    void BuildPdfColumn(QLayout *into);
    QWidget *BuildReaderPage();
    void FollowPdfSelection(const LibraryEntry *entry, bool openable);
    void FitPdfMessage();
    void CardSelected();
    void FillTemplate();
    void ReaderAnchorClicked(const QUrl &url);

    LibraryCatalog m_catalog;
    QList<LibraryEntry> m_entries;
    const QString m_collection;
    QString m_loadError;
    bool m_filterPending = true;
    QTreeWidget *m_categories = nullptr;
    QTreeWidget *m_files = nullptr;
    QListWidget *m_grid = nullptr;
    QPushButton *m_previousPage = nullptr;
    QPushButton *m_nextPage = nullptr;
    QLabel *m_pageInfo = nullptr;
    QList<LibraryEntry> m_contractEntries;
    LibraryThumbnailCache m_thumbnails;
    int m_contractPage = 0;
    QLabel *m_pdfPage = nullptr;
    QLabel *m_pdfStatus = nullptr;
    QPushButton *m_pdfPrevious = nullptr;
    QPushButton *m_pdfNext = nullptr;
    QScrollArea *m_pdfScroll = nullptr;
    std::shared_ptr<LibraryPdfReader> m_pdfReader;
    QString m_pdfPath;
    int m_pdfPageIndex = 0;
    int m_pdfPageCount = 0;
    int m_renderedPageIndex = -1;
    int m_renderedWidth = 0;
    QLineEdit *m_search = nullptr;
    QLabel *m_count = nullptr;
    QLabel *m_note = nullptr;
    QLabel *m_preview = nullptr;
    QLabel *m_readerTitle = nullptr;
    QPushButton *m_openButton = nullptr;
    QPushButton *m_saveButton = nullptr;
    QPushButton *m_fillTemplateButton = nullptr;
    QStackedWidget *m_stack = nullptr;
    LocalArticleBrowser *m_reader = nullptr;
    QTimer *m_filterTimer = nullptr;
    ContractDialogRegistry m_templateDialogs;
};
