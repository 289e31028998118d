/*
 * Runs a real SmartTaxWorkspace against a small document library and checks which materials a page
 * offers, how they open and what is reported when one is missing. Before each test an index and a
 * few short files are written to a temporary folder, and an environment variable points the
 * workspace there. Workspaces are made after that, with a stub in place of the desktop that
 * records URLs and answers success or failure as the test asks. Tests add or delete library files
 * to move a document between available and missing. Blocking dialogs are closed by timers armed
 * before the call that opens them.
 */
#include "smarttax/workspace/smart_tax_workspace.h"

#include "tests/support/scoped_environment.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <memory>

// The materials of a scenario page, taken from a document library that the
// test lays out in a folder of its own.
class MaterialsSectionTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test finds init and cleanup by name and calls them around each test function, so a file
    // that one test adds or removes can't reach the next one.
    void init();
    void cleanup();
    void SectionOfAScenario();
    void EntriesOpenWithTheDesktop();
    void MenuMirrorsTheButtons();
    void PagesWithoutMaterials();
    void MaterialAvailability();
    void FooterLinks();
    void ContractTemplatesMakeDocumentsAvailable();
    void SaveContractTemplate();
    void InvoiceTaxDocumentLinks();
    void LabourContractOfThePersonalInvoicePage();
    void NoLibrary();

private:
    bool Write(const QString &relative, const QByteArray &bytes);
    std::unique_ptr<SmartTaxWorkspace> MakeWorkspace(const QString &scenarioId);

    // Owns the library folder of the current test; resetting it deletes the folder with its
    // content.
    std::unique_ptr<QTemporaryDir> m_root;
    // Carries the variable that names the library folder. A workspace has to be made after init
    // has set it.
    std::unique_ptr<ScopedEnvironment> m_environment;
    // URLs handed to the opener, in order and with the refused ones, so an index tells which
    // attempt a URL came from.
    QList<QUrl> m_opened;
    // The opener's answer, read at each call, so a test can change it after the workspace exists.
    bool m_openSucceeds = true;
};

namespace {

// The entries cover one case each: an article with its file, one whose file init never writes, one
// for another page, a template shared by two pages, a withdrawn template whose file does exist,
// and an article that names no scenario. The category names become browse buttons after the
// entries of a page.
const char kIndex[] = R"({
  "schemaVersion": 1,
  "entries": [
    {"id": "rental-article", "title": "车辆租赁怎么交税", "collection": "articles",
     "path": "articles/rental.pdf", "format": "pdf", "note": "租车业务的税费说明",
     "scenarios": ["vehicle-rental"]},
    {"id": "missing-article", "title": "缺少的文章", "collection": "articles",
     "path": "articles/missing.pdf", "format": "pdf", "scenarios": ["vehicle-rental"]},
    {"id": "salary-article", "title": "工资个税", "collection": "articles",
     "path": "articles/salary.pdf", "format": "pdf", "scenarios": ["salary"]},
    {"id": "car-contract", "title": "租车协议", "collection": "contracts",
     "path": "templates/租车协议.docx", "format": "docx", "scenarios": ["vehicle-rental", "invoice-uplift"]},
    {"id": "withdrawn", "title": "旧版协议", "collection": "contracts", "status": "withdrawn",
     "path": "templates/旧版.docx", "format": "docx", "scenarios": ["vehicle-rental"]},
    {"id": "article-4-1", "title": "资本评估", "collection": "articles",
     "path": "articles/4-1.pdf", "format": "pdf"}
  ],
  "relatedCategories": {
    "vehicle-rental": ["【合同】租赁合同", "税务文章"],
    "invoice-uplift": ["开票"]
  }
})";

// Keeps the order of the buttons, so one comparison of the list checks wording, number and order
// together.
QStringList Texts(const QList<QPushButton *> &buttons)
{
    QStringList texts;
    for (QPushButton *button : buttons)
        texts << button->text();
    return texts;
}

// Buttons nested deeper in the section are left out. A missing section and one without buttons
// both give an empty list. The list shows the moment of the call, so fetch it again after a page
// change.
QList<QPushButton *> SectionButtons(SmartTaxWorkspace &workspace)
{
    auto section = workspace.findChild<QWidget *>(QStringLiteral("smartTaxMaterialLinks"));
    return section ? section->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly)
                   : QList<QPushButton *>();
}

// Compares the whole text and returns the first match. The result is null when no button fits, so
// check it before clicking.
QPushButton *ButtonNamed(SmartTaxWorkspace &workspace, const QString &text)
{
    for (QPushButton *button : SectionButtons(workspace)) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// Closes the next modal dialog once it is shown and keeps its name and
// status line.
struct ModalProbe {
    QString name;
    QString status;
    // Call this right before the call that opens the dialog: a modal dialog keeps its caller
    // waiting, so no later statement of the test could close it. The results of an earlier round
    // are wiped, so an empty name means that no modal dialog was found.
    void Arm()
    {
        name.clear();
        status.clear();
        // A zero timer fires once an event loop runs, which here is the loop of the dialog that
        // has just opened. The lambda writes into this probe, so the probe has to live until then.
        QTimer::singleShot(0, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            name = modal->objectName();
            // A dialog without this label leaves the status empty, and then only the name shows
            // that it opened.
            if (auto label = modal->findChild<QLabel *>(QStringLiteral("contractStatus")))
                status = label->text();
            // Rejecting ends the dialog's own loop, which lets the waiting call return to the
            // test.
            static_cast<QDialog *>(modal)->reject();
        });
    }
};

}   // namespace

// Creates the parent folders first, because opening a file for writing does not make them. The
// result is true only when the file took every byte. It closes as it goes out of scope, so the
// content can be read once this returns. An existing file of the same name is replaced.
bool MaterialsSectionTest::Write(const QString &relative, const QByteArray &bytes)
{
    const QString path = m_root->filePath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The folder has to exist before the first Write, which builds its paths from it. When a check
// fails here, Qt Test skips the test function, so no test runs on half a library.
void MaterialsSectionTest::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    QVERIFY(Write(QStringLiteral("index.json"), kIndex));
    // The index also lists articles/missing.pdf. It is not written, because the tests of missing
    // materials need it to be absent.
    QVERIFY(Write(QStringLiteral("articles/rental.pdf"), "%PDF-1.4 rental"));
    QVERIFY(Write(QStringLiteral("articles/salary.pdf"), "%PDF-1.4 salary"));
    QVERIFY(Write(QStringLiteral("articles/4-1.pdf"), "%PDF-1.4 assessment"));
    // These are short texts and not real documents. That is enough for finding, opening through
    // the stub and copying, while a dialog that reads a template reports such a file as unusable.
    QVERIFY(Write(QStringLiteral("templates/租车协议.docx"), "PK car contract"));
    QVERIFY(Write(QStringLiteral("templates/旧版.docx"), "PK old"));
    m_environment = std::make_unique<ScopedEnvironment>();
    // Environment values are bytes in the local encoding, hence the conversion of the path.
    m_environment->Set("QRX_LIBRARY_PATH", m_root->path().toLocal8Bit());
    // One test object serves all the test functions, so without this reset the recorded URLs and
    // the answer of the stub would carry over.
    m_opened.clear();
    m_openSucceeds = true;
}

void MaterialsSectionTest::cleanup()
{
    // The environment object goes first, while the folder that its variable names still exists.
    m_environment.reset();
    m_root.reset();
}

// Gives back null when the scenario can't be opened, since the checking macros of Qt Test can't be
// used in a function that returns a value. Callers verify the pointer. An empty id opens no
// scenario, for tests that only ask for materials by id.
std::unique_ptr<SmartTaxWorkspace> MaterialsSectionTest::MakeWorkspace(const QString &scenarioId)
{
    auto workspace = std::make_unique<SmartTaxWorkspace>();
    // The lambda holds the test object and not copies of its fields, so it sees the current
    // m_openSucceeds. The URL is recorded before the answer is given, so refused attempts are
    // listed too.
    workspace->SetUrlOpener([this](const QUrl &url) {
        m_opened << url;
        return m_openSucceeds;
    });
    if (!scenarioId.isEmpty() && !workspace->OpenScenario(scenarioId))
        return nullptr;
    return workspace;
}

void MaterialsSectionTest::SectionOfAScenario()
{
    auto workspace = MakeWorkspace(QStringLiteral("vehicle-rental"));
    QVERIFY(workspace);
    QCOMPARE(workspace->LibraryRoot(), m_root->path());
    auto section = workspace->findChild<QWidget *>(QStringLiteral("smartTaxMaterialLinks"));
    QVERIFY(section);
    QVERIFY(section->isHidden());   // the page header keeps it out of sight: the menu shows its buttons
    // This call brings the section into view. Its buttons are there as soon as the page is open,
    // which is why other tests read them without it.
    workspace->BuildMaterialsMenu();
    QVERIFY(!section->isHidden());
    auto grid = qobject_cast<QGridLayout *>(section->layout());
    QVERIFY(grid);
    QCOMPARE(grid->horizontalSpacing(), 16);
    QCOMPARE(grid->verticalSpacing(), 3);
    auto title = section->findChild<QLabel *>(QStringLiteral("smartTaxGroupTitle"));
    QVERIFY(title);
    QCOMPARE(title->text(), QStringLiteral("本场景资料"));
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(title), &row, &column, &rowSpan, &columnSpan);
    // The title takes row 0 across both columns, so the buttons start in row 1.
    QCOMPARE(QList<int>({row, column, rowSpan, columnSpan}), QList<int>({0, 0, 1, 2}));

    const QList<QPushButton *> buttons = SectionButtons(*workspace);
    // Entries come first in the order of the index, then the categories. The salary article
    // belongs to another page and is left out. The category "【合同】租赁合同" loses its bracketed prefix
    // on the button and becomes "浏览租赁合同".
    QCOMPARE(Texts(buttons),
             (QStringList {"车辆租赁怎么交税", "缺少的文章", "租车协议", "旧版协议", "浏览租赁合同", "浏览税务文章"}));
    const QStringList names {"smartTaxMaterialLink", "smartTaxMaterialLink",     "smartTaxMaterialLink",
                             "smartTaxMaterialLink", "smartTaxMaterialCategory", "smartTaxMaterialCategory"};
    // The second entry has no file and the fourth is withdrawn although its file exists. Both stay
    // on the page but can't be clicked.
    const QList<bool> enabled {true, false, true, false, true, true};
    for (int i = 0; i < buttons.size(); ++i) {
        QCOMPARE(buttons.at(i)->objectName(), names.at(i));
        QCOMPARE(buttons.at(i)->isEnabled(), enabled.at(i));
        grid->getItemPosition(grid->indexOf(buttons.at(i)), &row, &column, &rowSpan, &columnSpan);
        // Two buttons share a row below the title: button 3 gives 3 / 2 + 1 = row 2 and 3 % 2 =
        // column 1, and button 4 starts row 3.
        QCOMPARE(row, i / 2 + 1);
        QCOMPARE(column, i % 2);
    }
    QCOMPARE(buttons.at(0)->property("resourceId").toString(), QStringLiteral("rental-article"));
    QCOMPARE(buttons.at(0)->toolTip(), QStringLiteral("租车业务的税费说明"));
    QCOMPARE(buttons.at(0)->cursor().shape(), Qt::PointingHandCursor);
    // Property and signal carry the full category name with its prefix, unlike the shortened text
    // on the button.
    QCOMPARE(buttons.at(4)->property("resourceCategory").toString(), QStringLiteral("【合同】租赁合同"));
    // Templates without a fill definition get no fill button.
    QVERIFY(!section->findChild<QPushButton *>(QStringLiteral("smartTaxFillTemplate")));

    QSignalSpy browse(workspace.get(), &SmartTaxWorkspace::BrowseMaterialsRequested);
    buttons.at(4)->click();
    buttons.at(5)->click();
    QCOMPARE(browse.count(), 2);
    QCOMPARE(browse.at(0).at(0).toString(), QStringLiteral("【合同】租赁合同"));
    QCOMPARE(browse.at(1).at(0).toString(), QStringLiteral("税务文章"));

    auto menuButton = workspace->findChild<QPushButton *>(QStringLiteral("smartTaxMaterialsMenu"));
    QVERIFY(menuButton);
    QCOMPARE(menuButton->text(), QStringLiteral("本场景资料"));
    QVERIFY(!menuButton->isHidden());
}

void MaterialsSectionTest::EntriesOpenWithTheDesktop()
{
    auto workspace = MakeWorkspace(QStringLiteral("vehicle-rental"));
    QVERIFY(workspace);
    QPushButton *article = ButtonNamed(*workspace, QStringLiteral("车辆租赁怎么交税"));
    QVERIFY(article);
    article->click();
    QCOMPARE(m_opened.size(), 1);
    // The temporary folder can lie behind a symbolic link, so the expected path is resolved before
    // it is compared.
    QCOMPARE(m_opened.at(0).toLocalFile(),
             QFileInfo(m_root->filePath(QStringLiteral("articles/rental.pdf"))).canonicalFilePath());
    QVERIFY(workspace->LastInputError().isEmpty());
    m_openSucceeds = false;
    // The stub records this URL and then refuses it, so it is the second entry of m_opened, at
    // index 1.
    article->click();
    // The file the desktop would not open is named.
    QCOMPARE(workspace->LastInputError(),
             QStringLiteral("文件未能打开，请从“合同下载”另存为副本，或检查对应的文档软件。\n")
                 + QDir::toNativeSeparators(m_opened.at(1).toLocalFile()));
    // A file that went away since the page was built opens nothing.
    m_openSucceeds = true;
    workspace->ClearInputErrors();
    QVERIFY(QFile::remove(m_root->filePath(QStringLiteral("articles/rental.pdf"))));
    // The button was made while the file existed. The click looks for the file again and never
    // reaches the opener, so the count stays at 2 and the message has no second line with a path.
    article->click();
    QCOMPARE(m_opened.size(), 2);
    QCOMPARE(workspace->LastInputError(),
             QStringLiteral("文件未能打开，请从“合同下载”另存为副本，或检查对应的文档软件。"));
}

void MaterialsSectionTest::MenuMirrorsTheButtons()
{
    auto workspace = MakeWorkspace(QStringLiteral("vehicle-rental"));
    QVERIFY(workspace);
    QWidget owner;
    QMenu *menu = workspace->MakeMaterialsMenu(&owner);
    const QList<QPushButton *> buttons = SectionButtons(*workspace);
    const QList<QAction *> actions = menu->actions();
    // Missing and withdrawn entries are kept in the menu as disabled actions, so a position in the
    // menu is also a position in the section.
    QCOMPARE(actions.size(), buttons.size());
    for (int i = 0; i < actions.size(); ++i) {
        QCOMPARE(actions.at(i)->text(), buttons.at(i)->text());
        QCOMPARE(actions.at(i)->isEnabled(), buttons.at(i)->isEnabled());
    }
    QSignalSpy browse(workspace.get(), &SmartTaxWorkspace::BrowseMaterialsRequested);
    // Action 5 is the last of the six and stands for a category, while action 0 stands for the
    // first entry. Together they try both kinds of target.
    actions.at(5)->trigger();
    QCOMPARE(browse.count(), 1);
    QCOMPARE(browse.at(0).at(0).toString(), QStringLiteral("税务文章"));
    actions.at(0)->trigger();
    QCOMPARE(m_opened.size(), 1);

    // The page's button pops the same menu below itself.
    workspace->show();
    auto menuButton = workspace->findChild<QPushButton *>(QStringLiteral("smartTaxMaterialsMenu"));
    menuButton->click();
    auto popup = menuButton->findChild<QMenu *>(QStringLiteral("smartTaxMaterialsPopup"));
    QVERIFY(popup);
    // The macro keeps the event loop running while it waits, so the popup can appear, and fails
    // the test when its time runs out.
    QTRY_VERIFY(popup->isVisible());
    QCOMPARE(popup->actions().size(), buttons.size());
    popup->close();
}

void MaterialsSectionTest::PagesWithoutMaterials()
{
    auto workspace = MakeWorkspace(QStringLiteral("vehicle-rental"));
    QVERIFY(workspace);
    // Section and menu button are looked up once and used on all the pages below. They have to be
    // the same widgets throughout: a page change may refill them but not replace them.
    auto section = workspace->findChild<QWidget *>(QStringLiteral("smartTaxMaterialLinks"));
    auto menuButton = workspace->findChild<QPushButton *>(QStringLiteral("smartTaxMaterialsMenu"));
    // One entry and no category: a section, but no menu of one.
    QVERIFY(workspace->OpenScenario(QStringLiteral("salary")));
    workspace->BuildMaterialsMenu();
    QVERIFY(!section->isHidden());
    QCOMPARE(Texts(SectionButtons(*workspace)), QStringList {"工资个税"});
    QVERIFY(menuButton->isHidden());
    // A page the library knows nothing of: no section, and the menu stays shut.
    QVERIFY(workspace->OpenScenario(QStringLiteral("boss-income")));
    QVERIFY(section->isHidden());
    QVERIFY(SectionButtons(*workspace).isEmpty());
    QVERIFY(section->findChildren<QLabel *>().isEmpty());
    QVERIFY(menuButton->isHidden());
    // A click made by code asks only whether the button is enabled, not whether it can be seen.
    // Being hidden would therefore not be enough to keep the menu shut.
    menuButton->click();
    QVERIFY(!menuButton->findChild<QMenu *>());
    // The sample-style pages keep their materials but show no menu button.
    QVERIFY(workspace->OpenScenario(QStringLiteral("invoice-uplift")));
    // The contract shows up here too because its entry names both scenarios. The category "开票" has
    // no prefix, so the button shows it whole.
    QCOMPARE(Texts(SectionButtons(*workspace)), (QStringList {"租车协议", "浏览开票"}));
    QVERIFY(menuButton->isHidden());
}

void MaterialsSectionTest::MaterialAvailability()
{
    auto workspace = MakeWorkspace(QString());
    QVERIFY(workspace->HasMaterial(QStringLiteral("rental-article")));
    // This article names no scenario and is still found, so availability by id does not depend on
    // a page.
    QVERIFY(workspace->HasMaterial(QStringLiteral("article-4-1")));
    QVERIFY(!workspace->HasMaterial(QStringLiteral("missing-article")));
    // The file of this entry exists; the withdrawn status alone makes it unavailable.
    QVERIFY(!workspace->HasMaterial(QStringLiteral("withdrawn")));
    QVERIFY(!workspace->HasMaterial(QStringLiteral("nothing")));
    QVERIFY(!workspace->HasMaterial(QString()));
    const QString failure = QStringLiteral("文章未能打开，请检查资料包和本机 PDF 阅读器。");
    workspace->OpenMaterial(QStringLiteral("article-4-1"));
    QCOMPARE(m_opened.size(), 1);
    QCOMPARE(m_opened.at(0).toLocalFile(),
             QFileInfo(m_root->filePath(QStringLiteral("articles/4-1.pdf"))).canonicalFilePath());
    QVERIFY(workspace->LastInputError().isEmpty());
    workspace->OpenMaterial(QStringLiteral("missing-article"));
    QCOMPARE(workspace->LastInputError(), failure);
    // An unknown id gives the same message as a missing file. Without clearing, the text left from
    // the first failure would satisfy the next comparison.
    workspace->ClearInputErrors();
    workspace->OpenMaterial(QStringLiteral("nothing"));
    QCOMPARE(workspace->LastInputError(), failure);
    workspace->ClearInputErrors();
    m_openSucceeds = false;
    workspace->OpenMaterial(QStringLiteral("article-4-1"));
    // The two failures above never reached the opener, so the refused attempt is the second
    // record, at index 1.
    QCOMPARE(workspace->LastInputError(), failure + QLatin1Char('\n') + QDir::toNativeSeparators(m_opened.at(1).toLocalFile()));
    // Files are looked for at every question.
    QVERIFY(QFile::remove(m_root->filePath(QStringLiteral("articles/4-1.pdf"))));
    QVERIFY(!workspace->HasMaterial(QStringLiteral("article-4-1")));
}

void MaterialsSectionTest::FooterLinks()
{
    auto workspace = MakeWorkspace(QString());
    QWidget parent;
    QPushButton *present =
        workspace->AddFooterLinks(QStringLiteral("车辆租赁怎么交税"), QStringLiteral("rental-article"), &parent);
    QVERIFY(present->isEnabled());
    // The tooltip repeats the title while the article is there. Otherwise it turns into a message
    // that names the missing article.
    QCOMPARE(present->toolTip(), QStringLiteral("车辆租赁怎么交税"));
    present->click();
    QCOMPARE(m_opened.size(), 1);
    QPushButton *absent =
        workspace->AddFooterLinks(QStringLiteral("缺少的文章"), QStringLiteral("missing-article"), &parent);
    QVERIFY(!absent->isEnabled());
    QCOMPARE(absent->toolTip(), QStringLiteral("当前资料包缺少文章：缺少的文章"));
    // The intermediary contract link follows its template.
    QPushButton *contract =
        workspace->AddFooterLinks(QStringLiteral("居间合同"), QStringLiteral("contract-category"), &parent);
    QVERIFY(!contract->isEnabled());
    QVERIFY(Write(QStringLiteral("templates/居间合同.docx"), "PK intermediary"));
    // "contract-category" is no id of the index. The link depends on the template file, which is
    // looked up when the link is made, so a second link made after the file was written is
    // enabled.
    contract = workspace->AddFooterLinks(QStringLiteral("居间合同"), QStringLiteral("contract-category"), &parent);
    QVERIFY(contract->isEnabled());
    QVERIFY(contract->property("documentAvailable").toBool());
}

void MaterialsSectionTest::ContractTemplatesMakeDocumentsAvailable()
{
    // Neither template is listed in the index, so a contract document needs only its file in the
    // templates folder to be found.
    QVERIFY(Write(QStringLiteral("templates/劳务合同.docx"), "PK labour service"));
    QVERIFY(Write(QStringLiteral("templates/收据.docx"), "PK receipt"));
    auto workspace = MakeWorkspace(QStringLiteral("vehicle-rental"));
    QVERIFY(workspace);
    // The workspace is the parent of these buttons on the stack. They are declared after it, so
    // they are destroyed first and leave its list of children; in the other order the workspace
    // would delete them itself.
    QPushButton labour(QStringLiteral("签订劳务合同"), workspace.get());
    workspace->BindDocumentButton(&labour, QStringLiteral("lwht"));
    QVERIFY(labour.property("documentAvailable").toBool());
    QVERIFY(labour.isEnabled());
    QCOMPARE(labour.toolTip(), QStringLiteral("签订劳务合同"));
    QPushButton loan(QStringLiteral("借款合同"), workspace.get());
    workspace->BindDocumentButton(&loan, QStringLiteral("jkht-person"));
    QVERIFY(!loan.property("documentAvailable").toBool());
    QVERIFY(!loan.isEnabled());
    QCOMPARE(loan.toolTip(), QStringLiteral("资料包缺少对应模板"));
    // Documents of a result wait for one even with their template present.
    QPushButton car(QStringLiteral("租车协议"), workspace.get());
    workspace->BindDocumentButton(&car, QStringLiteral("zcht"));
    // The property speaks only of the template, while the enabled state also waits for a
    // calculation. A document can therefore be available and disabled at once.
    QVERIFY(car.property("documentAvailable").toBool());
    QVERIFY(!car.isEnabled());
    QCOMPARE(car.toolTip(), QStringLiteral("请先完成本次测算"));
    QPushButton receipt(QStringLiteral("租车收据"), workspace.get());
    workspace->BindDocumentButton(&receipt, QStringLiteral("vehicle-receipt"));
    QVERIFY(receipt.property("documentAvailable").toBool());
    // A template directory entry that is not a file does not count.
    QVERIFY(QDir(m_root->path()).mkpath(QStringLiteral("templates/租房合同.docx")));
    QPushButton house(QStringLiteral("租房合同"), workspace.get());
    workspace->BindDocumentButton(&house, QStringLiteral("zfht"));
    QVERIFY(!house.property("documentAvailable").toBool());

    // The business dialog opens and reports a file that is no shipped
    // template in its status line; without a file nothing opens.
    ModalProbe probe;
    probe.Arm();
    // Blocks until the probe rejects the dialog. The template exists but holds plain text, so the
    // complaint appears inside the dialog and LastInputError stays empty.
    workspace->OpenBusinessDocument(QStringLiteral("lwht"));
    QCOMPARE(probe.name, QStringLiteral("businessContract_lwht"));
    QCOMPARE(probe.status, QStringLiteral("模板缺失或格式不匹配，请使用软件随附的模板。"));
    QVERIFY(workspace->LastInputError().isEmpty());
    workspace->OpenBusinessDocument(QStringLiteral("jkht-person"));
    QCOMPARE(workspace->LastInputError(), QStringLiteral("资料包缺少对应模板"));
}

void MaterialsSectionTest::SaveContractTemplate()
{
    auto workspace = MakeWorkspace(QString());
    QVERIFY(workspace->findChild<QObject *>(QStringLiteral("originalHelpContext"), Qt::FindDirectChildrenOnly));
    QTemporaryDir elsewhere;
    QStringList asked;
    QString answer = elsewhere.filePath(QStringLiteral("我的租车协议.docx"));
    // Stands in for the file dialog. The answer is captured by reference, so changing the variable
    // changes the reply to the next call, and an empty string plays a cancelled dialog.
    workspace->SetSavePathChooser(
        [&asked, &answer](const QString &title, const QString &suggested, const QString &, const QString &suffix) {
            asked << title << suggested << suffix;
            return answer;
        });
    workspace->SaveContractTemplateSlot(QStringLiteral("car-contract"), workspace.get());
    // Each call of the chooser adds three strings. The suggested name is the file name from the
    // path of the entry, and the suffix comes without a dot.
    QCOMPARE(asked, (QStringList {"保存模板", "租车协议.docx", "docx"}));
    QFile copy(answer);
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), QByteArray("PK car contract"));
    QVERIFY(workspace->LastInputError().isEmpty());

    // A cancelled dialog saves nothing and says nothing.
    asked.clear();
    answer.clear();
    workspace->SaveContractTemplateSlot(QStringLiteral("car-contract"), workspace.get());
    QCOMPARE(asked.size(), 3);
    QVERIFY(workspace->LastInputError().isEmpty());

    // The folder "none" was never created, so the copy can't be written there.
    answer = elsewhere.filePath(QStringLiteral("none/租车协议.docx"));
    workspace->SaveContractTemplateSlot(QStringLiteral("car-contract"), workspace.get());
    QCOMPARE(workspace->LastInputError(), QStringLiteral("无法保存副本，请检查目标文件夹是否可写。"));
    workspace->ClearInputErrors();
    // The target is the template itself, which is refused with a message of its own.
    answer = m_root->filePath(QStringLiteral("templates/租车协议.docx"));
    workspace->SaveContractTemplateSlot(QStringLiteral("car-contract"), workspace.get());
    QCOMPARE(workspace->LastInputError(), QStringLiteral("请为副本选择另一个位置。"));

    // Emptied here so that the last check speaks only of the three ids below, which are refused
    // before the chooser is asked.
    asked.clear();
    for (const char *id : {"withdrawn", "missing-article", "nothing"}) {
        workspace->ClearInputErrors();
        workspace->SaveContractTemplateSlot(QLatin1String(id), workspace.get());
        QCOMPARE(workspace->LastInputError(), QStringLiteral("未找到所选模板，请核对资料包。"));
    }
    QVERIFY(asked.isEmpty());
}

void MaterialsSectionTest::InvoiceTaxDocumentLinks()
{
    auto workspace = MakeWorkspace(QStringLiteral("invoice-general"));
    QVERIFY(workspace);
    QPushButton *contract = nullptr;
    QPushButton *summary = nullptr;
    // The buttons share one object name, so the text has to tell them apart. A pointer stays null
    // when its button is not on the page.
    for (QPushButton *button : workspace->findChildren<QPushButton *>(QStringLiteral("invoiceTaxMaterial"))) {
        if (button->text() == QStringLiteral("签订销售合同"))
            contract = button;
        if (button->text() == QStringLiteral("一般纳税人计算抵扣汇总"))
            summary = button;
    }
    QVERIFY(contract);
    QVERIFY(summary);
    // This button can be clicked without its template, and the click reports what is missing.
    contract->click();
    QCOMPARE(workspace->LastInputError(), QStringLiteral("资料包缺少对应模板"));
    QVERIFY(Write(QStringLiteral("templates/销售合同.docx"), "PK sales"));
    workspace->ClearInputErrors();
    ModalProbe probe;
    probe.Arm();
    // The same button now opens the dialog without the page being rebuilt, so the template is
    // looked for at the click.
    contract->click();
    QCOMPARE(probe.name, QStringLiteral("businessContract_xsht"));

    QString title;
    QString text;
    // ModalProbe does not keep the title and text of a message box, so this timer reads them
    // before accepting it. The references stay valid because the click returns only after the box
    // has closed.
    QTimer::singleShot(0, this, [&title, &text] {
        auto box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        title = box->windowTitle();
        text = box->text();
        box->accept();
    });
    summary->click();
    QCOMPARE(title, QStringLiteral("一般纳税人计算抵扣汇总"));
    // Checks the beginning, a passage in the middle and the end, so a text that was cut short
    // fails.
    QVERIFY(text.startsWith(QStringLiteral("请选择成本发票的类型\n\n如果拿到的是专票，\n请选择对应税率的专票\n\n")));
    QVERIFY(text.contains(QStringLiteral("\n请选择“普通发票”\n\n免税农产品发票中，\n")));
    QVERIFY(text.endsWith(QStringLiteral("加工成薯片再进行销售的这种模式\n\n以上为成本发票说明。")));
}

void MaterialsSectionTest::LabourContractOfThePersonalInvoicePage()
{
    QVERIFY(Write(QStringLiteral("templates/劳务合同.docx"), "PK labour service"));
    auto workspace = MakeWorkspace(QStringLiteral("labor"));
    QVERIFY(workspace);
    auto contract = workspace->findChild<QPushButton *>(QStringLiteral("personalInvoiceReference_labor-contract"));
    QVERIFY(contract);
    QVERIFY(contract->isEnabled());
    workspace->show();
    ModalProbe probe;
    probe.Arm();
    contract->click();
    QCOMPARE(probe.name, QStringLiteral("businessContract_lwht"));
    // Without its template the button is shown disabled.
    QVERIFY(QFile::remove(m_root->filePath(QStringLiteral("templates/劳务合同.docx"))));
    // Builds a new page after the file has gone. Nothing is checked about the button of the first
    // workspace, which was made while the template existed.
    auto other = MakeWorkspace(QStringLiteral("labor"));
    QVERIFY(other);
    contract = other->findChild<QPushButton *>(QStringLiteral("personalInvoiceReference_labor-contract"));
    QVERIFY(contract);
    QVERIFY(!contract->isEnabled());
}

void MaterialsSectionTest::NoLibrary()
{
    // Only the index is removed. The article files stay, so the checks below show that a file
    // without an index entry is no material, and that the page itself still opens.
    QVERIFY(QFile::remove(m_root->filePath(QStringLiteral("index.json"))));
    auto workspace = MakeWorkspace(QStringLiteral("vehicle-rental"));
    QVERIFY(workspace);
    QVERIFY(workspace->findChild<QWidget *>(QStringLiteral("smartTaxMaterialLinks"))->isHidden());
    QVERIFY(SectionButtons(*workspace).isEmpty());
    QVERIFY(!workspace->HasMaterial(QStringLiteral("rental-article")));
    QVERIFY(workspace->LastInputError().isEmpty());   // a missing library is not reported
}

// The test class is declared in a source file, so the generated meta-object code has to be
// included after it; without it the private slots could not be found and run.
QTEST_MAIN(MaterialsSectionTest)
#include "materials_section_test.moc"
