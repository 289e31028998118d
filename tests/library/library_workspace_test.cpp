// The library pages over the shipped library beside the program.
#include "library/library_workspace.h"
#include "library/local_article_browser.h"
#include "tests/support/desktop_opener.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QFile>
#include <QFileInfo>
#include <QTreeWidget>
#include <QtTest>

namespace {

// The literals are UTF-8 bytes. Decoding them as Latin-1 would make each byte its own character,
// and no Chinese text would match what the page shows.
QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Searches all descendants by object name and by type, so a widget that keeps its name but changes
// its class is also reported as missing. The warning names the widget before the caller goes on
// with the null pointer.
template <typename T>
T *Child(QWidget *page, const char *name)
{
    T *found = page->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qWarning("missing %s", name);
    return found;
}

// Walks the whole tree, children included, and returns the first item that matches. The kind sits
// under Qt::UserRole and the value under the role after it, both in column 0. Both must match,
// because a group and a category could carry the same value.
QTreeWidgetItem *Node(QTreeWidget *tree, const QString &kind, const QString &value)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == kind && (*it)->data(0, Qt::UserRole + 1).toString() == value)
            return *it;
    return nullptr;
}

// Only top-level rows are read, in the order shown, so comparing the result with a list checks the
// number and order of the rows as well as their texts.
QStringList Titles(QTreeWidget *files)
{
    QStringList titles;
    for (int row = 0; row < files->topLevelItemCount(); ++row)
        titles << files->topLevelItem(row)->text(0);
    return titles;
}

}   // namespace

// Each test builds its own LibraryWorkspace and finds the widgets by object name, so none depends
// on the state another left in a page. Most expected counts and titles are those of the shipped
// library: adding, moving or withdrawing an entry there means updating the numbers here. The test
// that needs other content swaps the library folder through the environment and restores it.
class LibraryWorkspaceTest : public QObject
{
    Q_OBJECT
private slots:
    void ContractsShowPagesOfCards();
    void ContractCardsAndDetails();
    void BuiltInTemplatesStayOffTheContractPage();
    void RelayoutOncePerBurst();
    void SearchWaitsForTyping();
    void ArticlesDrawPdfPages();
    void HtmlArticlesReadLocally();
    void MarkupTitlesStayText();
    void ShowCategory();
    void StripCategoryPrefix_data();
    void StripCategoryPrefix();
};

void LibraryWorkspaceTest::ContractsShowPagesOfCards()
{
    LibraryWorkspace page(QStringLiteral("contracts"), nullptr, false);
    page.resize(1100, 800);
    page.show();
    // Sizes, thumbnails and isVisible() mean little before the window is on screen, so the checks
    // start after exposure.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto *grid = Child<QListWidget>(&page, "libraryContractGrid");
    auto *next = Child<QPushButton>(&page, "libraryNextPage");
    auto *previous = Child<QPushButton>(&page, "libraryPreviousPage");
    auto *info = Child<QLabel>(&page, "libraryPageInfo");
    QCOMPARE(Child<QLabel>(&page, "libraryCount")->text(), Text("25 条资料 · 24 条可打开，1 条原文待接入"));
    // Pages hold ten cards, so 25 entries make pages of 10, 10 and 5, hence "1 / 3" below.
    QCOMPARE(grid->count(), 10);
    QCOMPARE(info->text(), QStringLiteral("1 / 3"));
    QVERIFY(!previous->isEnabled());
    // Two clicks lead from page 1 to page 3, where 25 - 2 * 10 = 5 cards remain and there is no
    // further page to turn to.
    next->click();
    next->click();
    QCOMPARE(info->text(), QStringLiteral("3 / 3"));
    QCOMPARE(grid->count(), 5);
    QVERIFY(!next->isEnabled());
    QVERIFY(previous->isEnabled());
    // Turning the page makes the first card of the new page current, so the details keep showing
    // an entry that is in view.
    QCOMPARE(grid->currentRow(), 0);
    // A new search returns to the first page of its own count.
    Child<QLineEdit>(&page, "librarySearch")->setText(Text("合同"));
    // Only "1 " is compared, since the number of pages depends on how many entries match. Had the
    // page number stayed, the text would begin with "3 ". The result is read at once: text set by
    // the program is not held back as typed text is.
    QCOMPARE(info->text().left(2), QStringLiteral("1 "));
    QVERIFY(grid->count() > 0);
}

void LibraryWorkspaceTest::ContractCardsAndDetails()
{
    LibraryWorkspace page(QStringLiteral("contracts"), nullptr, false);
    page.resize(1100, 800);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto *grid = Child<QListWidget>(&page, "libraryContractGrid");
    auto *files = Child<QTreeWidget>(&page, "libraryFiles");
    auto *categories = Child<QTreeWidget>(&page, "libraryCategories");
    // The first card is current and selects its row.
    QCOMPARE(files->currentItem()->data(0, Qt::UserRole), grid->item(0)->data(Qt::UserRole));
    const QPixmap picture = grid->item(0)->data(Qt::UserRole + 1).value<QPixmap>();
    QVERIFY(!picture.isNull());
    // These are upper limits only: a picture may be smaller on either side, but must not outgrow
    // the box of 264 x 426.
    QVERIFY(picture.width() <= 264 && picture.height() <= 426);
    QVERIFY(Child<QLabel>(&page, "libraryPreview")->isVisible());   // the first entry has a preview
    // The receipt there is a byte copy of a business template: it can be filled.
    QTreeWidgetItem *rent = Node(categories, QStringLiteral("category"), Text("【租赁】收据"));
    QVERIFY(rent);
    // Changing the current item takes the same path as a click in the tree, and the file list is
    // already filtered when the call returns.
    categories->setCurrentItem(rent);
    QCOMPARE(Titles(files), QStringList {Text("收据")});
    QVERIFY(Child<QPushButton>(&page, "libraryFillTemplate")->isEnabled());
    QVERIFY(Child<QPushButton>(&page, "primaryButton")->isEnabled());
    // Opened through the desktop, or the note when nothing takes the file.
    QTemporaryDir desktopFolder;
    DesktopOpener desktop;
    // Must come before the first click on the open button, so that the request is recorded here.
    // The folder is declared first and therefore outlives the opener.
    QVERIFY(desktop.Install(desktopFolder.path()));
    Child<QPushButton>(&page, "primaryButton")->click();
    QCOMPARE(desktop.OpenedFiles().size(), 1);
    // The path handed over must name a file that exists on disk, not merely be non-empty.
    QVERIFY2(QFileInfo(desktop.OpenedFiles().first()).isFile(), qPrintable(desktop.OpenedFiles().first()));
    // A failing open is still recorded. The second click therefore raises the count to 2, and the
    // path at index 1 is the one the note must end with.
    desktop.Fail(true);
    Child<QPushButton>(&page, "primaryButton")->click();
    QCOMPARE(desktop.OpenedFiles().size(), 2);
    QCOMPARE(Child<QLabel>(&page, "libraryNote")->text(),
             Text("未能打开文件。请安装对应的 Office／WPS、PDF 阅读器或压缩工具后重试，也可先另存为副本。\n")
                 + desktop.OpenedFiles().at(1));
    // A withdrawn entry is listed grey, its buttons disabled.
    categories->setCurrentItem(Node(categories, QStringLiteral("category"), Text("【股权】公司治理")));
    // Looked up by title, so that the test does not depend on where the card stands in the
    // category. The check after the loop catches a title that is gone.
    QListWidgetItem *withdrawn = nullptr;
    for (int i = 0; i < grid->count(); ++i)
        if (grid->item(i)->text() == Text("股东会决议范本"))
            withdrawn = grid->item(i);
    QVERIFY(withdrawn);
    QCOMPARE(withdrawn->foreground().color(), QColor(QStringLiteral("#69798A")));
    // Buttons and note follow the current card, so the entry has to be made current before they
    // are checked.
    grid->setCurrentItem(withdrawn);
    QVERIFY(!Child<QPushButton>(&page, "primaryButton")->isEnabled());
    QVERIFY(!Child<QPushButton>(&page, "libraryFillTemplate")->isEnabled());
    QVERIFY(Child<QLabel>(&page, "libraryNote")->text().endsWith(Text("\n原文资源尚未接入，当前无法打开或下载。")));
    // The group of other material lists its entries with a picture first;
    // their pictures come from first-pages/.
    QTreeWidgetItem *other = Node(categories, QStringLiteral("group"), Text("资料其他"));
    QVERIFY(other);
    categories->setCurrentItem(other);
    QCOMPARE(grid->count(), 3);
    // Checks each card, so a single entry without its picture is enough to fail.
    for (int i = 0; i < grid->count(); ++i)
        QVERIFY(!grid->item(i)->data(Qt::UserRole + 1).value<QPixmap>().isNull());
}

void LibraryWorkspaceTest::BuiltInTemplatesStayOffTheContractPage()
{
    // The page is never shown: the category tree is already filled when the constructor returns.
    LibraryWorkspace page(QStringLiteral("contracts"), nullptr, false);
    auto *categories = Child<QTreeWidget>(&page, "libraryCategories");
    QVERIFY(!Node(categories, QStringLiteral("group"), Text("内置模板")));
    // The same 25 as in the count label of the first test. Built-in templates must be missing from
    // this total too, not just from the tree.
    QCOMPARE(categories->topLevelItem(0)->text(0), Text("全部资料（25）"));
}

void LibraryWorkspaceTest::RelayoutOncePerBurst()
{
    LibraryWorkspace page(QStringLiteral("contracts"), nullptr, false);
    page.resize(900, 700);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto *grid = Child<QListWidget>(&page, "libraryContractGrid");
    // Lets the first layout settle, so that what follows is caused by the burst alone.
    QCoreApplication::processEvents();
    // Ten widths, 1000 to 1360, are set without returning to the event loop, so deferred work
    // cannot run between them.
    for (int width = 1000; width < 1400; width += 40)
        page.resize(width, 760);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 0);
    // The property is true while a thumbnail layout is still due. Sizes read before it clears
    // could belong to an earlier width.
    QTRY_VERIFY(!grid->property("thumbnailResizePending").toBool());
    const QSize viewport = grid->viewport()->size();
    // Five columns share the viewport less 8 pixels and the scroll bar, whose room is reserved
    // whether it shows or not. With a viewport of 700 and a bar of 16 this gives 676 / 5 = 135.
    // Below 520 usable pixels the quotient drops under 104, and the minimum takes over.
    const int cellWidth = std::max(104, (viewport.width() - 8 - grid->verticalScrollBar()->sizeHint().width()) / 5);
    QCOMPARE(grid->gridSize().width(), cellWidth);
    // Each card keeps a size under Qt::UserRole + 2. A card whose value differs from the final
    // icon size was left behind at one of the widths in between.
    for (int i = 0; i < grid->count(); ++i)
        QCOMPARE(grid->item(i)->data(Qt::UserRole + 2).toSize(), grid->iconSize());
}

void LibraryWorkspaceTest::SearchWaitsForTyping()
{
    LibraryWorkspace page(QStringLiteral("articles"), nullptr, false);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto *search = Child<QLineEdit>(&page, "librarySearch");
    auto *files = Child<QTreeWidget>(&page, "libraryFiles");
    QVERIFY(!files->isVisible());
    // The unfiltered count, against which both the waiting and the cleared search are measured.
    const int all = files->topLevelItemCount();
    search->setFocus();
    // Sends real key events, because setText() would filter at once and skip the pause under test.
    // The characters have no key code of their own, so the key is unknown and the text carries the
    // input.
    for (const QChar c : Text("个体户")) {
        QTest::sendKeyEvent(QTest::Press, search, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, search, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // Makes sure that the typing arrived. Otherwise the unchanged count on the next line would
    // prove nothing.
    QCOMPARE(search->text(), Text("个体户"));
    QCOMPARE(files->topLevelItemCount(), all);   // not yet: the pause after typing
    // Runs the event loop until the pause has passed and the filter has been applied.
    QTRY_COMPARE(files->topLevelItemCount(), 3);
    QVERIFY(files->isVisible());
    // The title, one space and the category with its marker.
    search->setText(Text("劣势 【个体"));
    // The search text spans the joint: the title ends in "劣势", then comes the space, then the
    // category starting with "【个体". Neither field alone contains it.
    QCOMPARE(Titles(files), QStringList {Text("个体户的4大劣势")});
    search->setText(QStringLiteral("  nothing-like-this  "));
    QCOMPARE(files->topLevelItemCount(), 0);
    QCOMPARE(Child<QLabel>(&page, "libraryCount")->text(), Text("没有找到匹配资料。可缩短关键词，或点击“查看全部”。"));
    search->clear();
    // Clearing from the program takes effect at once as well, and no filter stays behind.
    QCOMPARE(files->topLevelItemCount(), all);
}

void LibraryWorkspaceTest::ArticlesDrawPdfPages()
{
    LibraryWorkspace page(QStringLiteral("articles"), nullptr, true);
    page.resize(1100, 800);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto *categories = Child<QTreeWidget>(&page, "libraryCategories");
    auto *status = Child<QLabel>(&page, "libraryPdfStatus");
    auto *picture = Child<QLabel>(&page, "libraryPdfPage");
    auto *next = Child<QPushButton>(&page, "libraryPdfNext");
    auto *previous = Child<QPushButton>(&page, "libraryPdfPrevious");
    QTreeWidgetItem *wages = Node(categories, QStringLiteral("category"), Text("【个税】工资薪金"));
    QVERIFY(wages);
    categories->setCurrentItem(wages);
    // The label holds either a picture or a message, so a failure prints the message that took the
    // place of the page.
    QVERIFY2(!picture->pixmap(Qt::ReturnByValue).isNull(), qPrintable(picture->text()));
    // The status reads "title · 1 / N". Everything after the first slash is N, which works as long
    // as the title itself has no slash.
    const int pages = status->text().section(QLatin1Char('/'), 1).trimmed().toInt();
    // With a single page both buttons would be disabled and the paging below would go untested.
    QVERIFY(pages >= 2);
    QVERIFY(status->text().startsWith(Text("工资薪金个税预扣预缴要点 · 1 / ")));
    QVERIFY(!previous->isEnabled());
    // The page is drawn 16 pixels narrower than the viewport, but never below 480 or above 1200. A
    // viewport of 700 gives 684, one of 400 gives 480 and one of 1400 gives 1200.
    const int width = std::max(480, Child<QScrollArea>(&page, "libraryPdfScroll")->viewport()->width() - 16);
    QCOMPARE(picture->pixmap(Qt::ReturnByValue).width(), std::min(width, 1200));
    for (int i = 1; i < pages; ++i)
        next->click();
    // Both places are filled by the one arg() call, so after pages - 1 clicks the text must read,
    // for three pages, "3 / 3".
    QCOMPARE(status->text(), Text("工资薪金个税预扣预缴要点 · %1 / %1").arg(pages));
    QVERIFY(!next->isEnabled());
    QVERIFY(!picture->pixmap(Qt::ReturnByValue).isNull());
    // An HTML article is no PDF: it points to the page's own reader.
    categories->setCurrentItem(Node(categories, QStringLiteral("category"), Text("【租赁】房屋出租")));
    QCOMPARE(picture->text(), Text("此文章为网页格式，请点击“阅读原文”在本页阅读。"));
    // The message sits in view, not in the middle of the page drawn before.
    QVERIFY2(picture->geometry().center().y() < Child<QScrollArea>(&page, "libraryPdfScroll")->viewport()->height(),
             qPrintable(QStringLiteral("%1").arg(picture->height())));
    QVERIFY(!next->isEnabled());
}

void LibraryWorkspaceTest::HtmlArticlesReadLocally()
{
    LibraryWorkspace page(QStringLiteral("articles"), nullptr, false);
    page.resize(1000, 760);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto *categories = Child<QTreeWidget>(&page, "libraryCategories");
    categories->setCurrentItem(Node(categories, QStringLiteral("category"), Text("【租赁】房屋出租")));
    QPushButton *open = nullptr;
    // Several buttons may share this object name; the loop keeps the last one found, and the check
    // after it requires that one to be enabled.
    for (QPushButton *button : page.findChildren<QPushButton *>(QStringLiteral("primaryButton")))
        open = button;
    QVERIFY(open && open->isEnabled());
    open->click();
    auto *stack = page.findChild<QStackedWidget *>();
    // Index 0 of the stack is the list and index 1 the reader.
    QCOMPARE(stack->currentIndex(), 1);
    auto *reader = Child<LocalArticleBrowser>(&page, "libraryReader");
    QCOMPARE(Child<QLabel>(&page, "libraryReaderTitle")->text(), Text("月租金定多少合适？"));
    const QString html = reader->toHtml();
    // Without at least one picture the loop below would run zero times and pass without checking
    // anything.
    QVERIFY(html.contains(QStringLiteral("<img")));
    // Every picture of the shipped article shows.
    const QRegularExpression imageSource(QStringLiteral("<img[^>]*src=\"([^\"]+)\""));
    // Takes the picture addresses from the document as the reader holds it, and asks the reader
    // for each one. A null result means that the picture was not loaded.
    for (auto it = imageSource.globalMatch(html); it.hasNext();) {
        const QString src = it.next().captured(1);
        QVERIFY2(!reader->loadResource(QTextDocument::ImageResource, QUrl(src)).isNull(), qPrintable(src));
    }
    // The relative picture loads; a web address and a web picture do not.
    QVERIFY(!reader->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("images/rent-bands.png"))).isNull());
    QVERIFY(reader->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("https://example.com/a.png"))).isNull());
    QVERIFY(!reader->loadResource(QTextDocument::ImageResource,
                                  QUrl(QStringLiteral("data:image/png;base64,iVBORw0KGgo=")))
                 .isNull());
    // An anchor link scrolls; a web link leaves the page as it is.
    const QUrl source = reader->source();
    // Emitting the signal runs the page's own link handling without having to find the link on
    // screen.
    emit reader->anchorClicked(QUrl(QStringLiteral("https://example.com/")));
    QCOMPARE(reader->source(), source);
    QCOMPARE(stack->currentIndex(), 1);
    emit reader->anchorClicked(QUrl(QStringLiteral("#part2")));
    QCOMPARE(reader->source(), source);
    // "查看全部" returns to the list.
    for (QPushButton *button : page.findChildren<QPushButton *>(QStringLiteral("secondaryButton")))
        if (button->text() == Text("查看全部"))
            button->click();
    QCOMPARE(stack->currentIndex(), 0);
}

void LibraryWorkspaceTest::MarkupTitlesStayText()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // Shown as rich text, this title would be large and red with a picture after it. Shown as
    // plain text, the tags themselves can be read.
    const QString title = QStringLiteral("<b style=\"font-size:40px;color:red\">请立即致电</b><img src=\"x.png\">");
    const QString category = QStringLiteral("【通知】<i>紧急</i>");
    // The collection has to be "articles" for the entry to appear on the page opened below.
    QJsonObject entry{{QStringLiteral("id"), QStringLiteral("a1")},
                      {QStringLiteral("title"), title},
                      {QStringLiteral("collection"), QStringLiteral("articles")},
                      {QStringLiteral("category"), category},
                      {QStringLiteral("path"), QStringLiteral("a.html")},
                      {QStringLiteral("format"), QStringLiteral("HTML")}};
    QFile index(root.filePath(QStringLiteral("index.json")));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write(QJsonDocument(QJsonObject{{QStringLiteral("schemaVersion"), 1},
                                          {QStringLiteral("entries"), QJsonArray{entry}}})
                    .toJson());
    // Closing writes out the buffered data, so the page finds a complete index when it reads it.
    index.close();
    QFile article(root.filePath(QStringLiteral("a.html")));
    QVERIFY(article.open(QIODevice::WriteOnly));
    article.write("<html><body><p>text</p></body></html>");
    article.close();
    // Put back for the later tests even when a check below fails.
    struct LibraryPath {
        // Reads the old value when the object is created, so it has to be declared before the
        // variable is changed.
        const QByteArray shipped = qgetenv("QRX_LIBRARY_PATH");
        ~LibraryPath() { qputenv("QRX_LIBRARY_PATH", shipped); }
    } restore;
    qputenv("QRX_LIBRARY_PATH", root.path().toLocal8Bit());
    {
        // Built after the variable is set, and destroyed at the end of this inner block, before
        // the old library folder is restored.
        LibraryWorkspace page(QStringLiteral("articles"), nullptr, false);
        page.resize(1000, 760);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto *categories = Child<QTreeWidget>(&page, "libraryCategories");
        QTreeWidgetItem *node = Node(categories, QStringLiteral("category"), category);
        QVERIFY(node);
        categories->setCurrentItem(node);
        // Gives the text a user would read. A tip that looks like rich text is rendered, so
        // "<p>&lt;i&gt;</p>" reads "<i>", while a raw "<i>紧急</i>" would lose its tags and fail the
        // comparison. Any other tip is read as it stands.
        const auto shown = [](const QString &tip) {
            return Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip;
        };
        QCOMPARE(shown(node->toolTip(0)), category);
        QCOMPARE(shown(node->child(0)->toolTip(0)), title);
        auto *files = Child<QTreeWidget>(&page, "libraryFiles");
        QVERIFY(files && files->topLevelItemCount() == 1);
        // This tip may say more than the title, so only the absence of an unescaped picture tag is
        // checked.
        QVERIFY(!files->topLevelItem(0)->toolTip(0).contains(QStringLiteral("<img")));
        auto *status = Child<QLabel>(&page, "libraryPdfStatus");
        QCOMPARE(status->text(), title);
        // text() returns the same string in every format, so the comparison above cannot show how
        // the label draws it. With automatic detection the tags would be rendered.
        QCOMPARE(status->textFormat(), Qt::PlainText);
        for (QPushButton *button : page.findChildren<QPushButton *>(QStringLiteral("primaryButton")))
            if (button->isEnabled())
                button->click();
        auto *readerTitle = Child<QLabel>(&page, "libraryReaderTitle");
        QCOMPARE(readerTitle->text(), title);
        QCOMPARE(readerTitle->textFormat(), Qt::PlainText);
    }
}

void LibraryWorkspaceTest::ShowCategory()
{
    LibraryWorkspace page(QStringLiteral("contracts"), nullptr, true);
    auto *categories = Child<QTreeWidget>(&page, "libraryCategories");
    // Leaves a filter in place, so that the checks below show that ShowCategory() clears it before
    // listing the category.
    Child<QLineEdit>(&page, "librarySearch")->setText(QStringLiteral("x"));
    page.ShowCategory(Text("【借贷】借款合同"));
    QCOMPARE(categories->currentItem()->data(0, Qt::UserRole + 1).toString(), Text("【借贷】借款合同"));
    QVERIFY(Child<QLineEdit>(&page, "librarySearch")->text().isEmpty());
    QCOMPARE(Child<QListWidget>(&page, "libraryContractGrid")->count(), 2);
    page.ShowCategory(Text("no such category"));
    // An unknown category falls back to the first tree item, which stands for the whole library.
    QCOMPARE(categories->currentItem(), categories->topLevelItem(0));
}

void LibraryWorkspaceTest::StripCategoryPrefix_data()
{
    // The rows set the limits of the rule: only a marker that starts the text and is closed is
    // removed, and it ends at the first closing bracket. So "【a】b】c" becomes "b】c", while a
    // leading space or a missing bracket leaves the text as it is.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("marked") << Text("【个税】工资薪金") << Text("工资薪金");
    QTest::newRow("no close") << Text("【个税工资") << Text("【个税工资");
    QTest::newRow("not at start") << Text(" 【个税】工资") << Text(" 【个税】工资");
    QTest::newRow("first close") << Text("【a】b】c") << Text("b】c");
}

void LibraryWorkspaceTest::StripCategoryPrefix()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(LibraryWorkspace::StripCategoryPrefix(text), shown);
}

QTEST_MAIN(LibraryWorkspaceTest)
#include "library_workspace_test.moc"
