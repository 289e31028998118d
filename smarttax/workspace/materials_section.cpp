// The reading material of a scenario page: the library catalogue of the
// workspace, the materials section with its menu, and the library templates
// that the original-help pages save.

#include "smarttax/workspace/materials_section.h"

#include "smarttax/workspace/smart_tax_workspace.h"

#include "library/catalog/business_contracts.h"
#include "library/catalog/contract_templates.h"
#include "library/catalog/library_catalog.h"
#include "platform/desktop/default_application.h"
#include "smarttax/workspace/page_header.h"
#include "widgets/original_help_page.h"
#include "widgets/dialog_start_folder.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QUrl>

using namespace smarttax::workspace;

namespace {

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// The business documents whose templates the section recognises among the
// library's files, in the order they are tried.
const char *const kTemplateKinds[] = {"ldht", "lwht", "jjht", "xsht", "jkht-person", "kpjdht", "zfht", "zcht"};

QString CategoryButtonText(const QString &category)
{
    const int bracket = category.indexOf(QStringLiteral("】"));
    return Text("浏览") + (bracket < 0 ? category : category.mid(bracket + 1));
}

}   // namespace

namespace smarttax::workspace {

bool BusinessTemplateExists(const QString &documentId, const QString &libraryRoot)
{
    const QString path = BusinessContractTemplatePath(documentId, libraryRoot);
    return !path.isEmpty() && QFileInfo(path).isFile();
}

void OpenInvoiceTaxEntry(SmartTaxWorkspace *workspace, const QString &linkText)
{
    if (linkText == Text("签订销售合同")) {
        workspace->OpenBusinessDocument(QStringLiteral("xsht"));
    } else if (linkText == Text("一般纳税人计算抵扣汇总")) {
        const QString tip =
            Text("请选择成本发票的类型\n\n如果拿到的是专票，\n请选择对应税率的专票\n\n如果拿到的是普通发票，\n"
                 "税额部分不为0，\n请选择“普通发票”\n\n免税农产品发票中，\n“浅加工”指的是类似如采购土豆，\n"
                 "然后直接将土豆运输到集贸市场销售这种方式；\n“深加工”指的是类似如采购土豆，\n"
                 "加工成薯片再进行销售的这种模式");
        QMessageBox::information(workspace, linkText, tip + Text("\n\n以上为成本发票说明。"), QMessageBox::Ok);
    }
}

}   // namespace smarttax::workspace

void SmartTaxWorkspace::InstallLibraryServices()
{
    m_library = std::make_shared<LibraryCatalog>();
    m_library->Load();   // a missing or broken library leaves it empty; the pages show what they lack
    InstallOriginalHelpContext(
        this, [this](const QString &entryId, QWidget *window) { SaveContractTemplateSlot(entryId, window); });
}

QString SmartTaxWorkspace::LibraryRoot() const
{
    return m_library->Root();
}

QWidget *SmartTaxWorkspace::MakeMaterialLinks(QWidget *parent)
{
    m_materialLinks = new QWidget(parent);
    m_materialLinks->setObjectName(QStringLiteral("smartTaxMaterialLinks"));
    auto grid = new QGridLayout(m_materialLinks);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(3);
    m_materialLinks->hide();
    return m_materialLinks;
}

QPushButton *SmartTaxWorkspace::MakeMaterialsMenuButton(QWidget *parent)
{
    m_materialsMenu = new QPushButton(Text("本场景资料"), parent);
    m_materialsMenu->setObjectName(QStringLiteral("smartTaxMaterialsMenu"));
    connect(m_materialsMenu, &QPushButton::clicked, this, &SmartTaxWorkspace::ShowMaterialsMenuSlot);
    return m_materialsMenu;
}

bool SmartTaxWorkspace::IsLibraryMaterialAvailable(const QString &entryId) const
{
    const LibraryEntry *entry = m_library->FindEntry(entryId);
    return entry && LibraryCatalog::IsOpenableFile(m_library->Root(), *entry);
}

bool SmartTaxWorkspace::OpenLocalFile(const QString &path)
{
    const QUrl url = QUrl::fromLocalFile(path);
    return m_urlOpener ? m_urlOpener(url) : OpenWithDefaultApplication(url);
}

bool SmartTaxWorkspace::OpenLibraryMaterial(const QString &entryId, QString *refused)
{
    const LibraryEntry *entry = m_library->FindEntry(entryId);
    if (!entry)
        return false;
    const QString path = LibraryCatalog::EntryFilePath(m_library->Root(), entry->path);
    if (path.isEmpty())
        return false;
    if (OpenLocalFile(path))
        return true;
    *refused = path;
    return false;
}

QString SmartTaxWorkspace::MaterialTemplateKind(const QString &filePath) const
{
    const QString name = QFileInfo(filePath).fileName();
    for (const char *kind : kTemplateKinds) {
        const QString templatePath = BusinessContractTemplatePath(QLatin1String(kind), m_library->Root());
        if (!templatePath.isEmpty() && QFileInfo(templatePath).fileName() == name)
            return QLatin1String(kind);
    }
    return QString();
}

void SmartTaxWorkspace::BuildMaterialsMenu()
{
    auto grid = qobject_cast<QGridLayout *>(m_materialLinks->layout());
    while (QLayoutItem *item = grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QString root = m_library->Root();
    const QList<LibraryEntry> entries = m_library->EntriesForScenario(m_currentId);
    const QStringList categories = m_library->RelatedCategories(m_currentId);
    const bool any = !entries.isEmpty() || !categories.isEmpty();
    m_materialLinks->setVisible(any);
    int position = 0;
    const auto place = [grid, &position](QWidget *widget) {
        grid->addWidget(widget, position / 2 + 1, position % 2);
        ++position;
    };
    if (any) {
        auto title = new QLabel(Text("本场景资料"), m_materialLinks);
        title->setObjectName(QStringLiteral("smartTaxGroupTitle"));
        grid->addWidget(title, 0, 0, 1, 2);
    }
    for (const LibraryEntry &entry : entries) {
        const QString path = LibraryCatalog::EntryFilePath(root, entry.path);
        const bool openable = LibraryCatalog::IsOpenableFile(root, entry);
        auto link = new QPushButton(entry.title, m_materialLinks);
        link->setObjectName(QStringLiteral("smartTaxMaterialLink"));
        link->setProperty("resourceId", entry.id);
        link->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
        link->setToolTip(entry.note);
        link->setCursor(Qt::PointingHandCursor);
        link->setEnabled(openable);
        const QString entryPath = entry.path;
        connect(link, &QPushButton::clicked, this, [this, entryPath] {
            // Resolved again: the library may have changed since the page was built.
            const QString file = LibraryCatalog::EntryFilePath(m_library->Root(), entryPath);
            const QString failure = Text("文件未能打开，请从“合同下载”另存为副本，或检查对应的文档软件。");
            if (file.isEmpty())
                ShowInputError(failure, QString());
            else if (!OpenLocalFile(file))
                ShowInputError(OpenFailureText(failure, QUrl::fromLocalFile(file)), QString());
        });
        place(link);
        if (!openable || !HasContractTemplateDefinition(path))
            continue;
        auto fill = new QPushButton(Text("填写%1…").arg(entry.title), m_materialLinks);
        fill->setObjectName(QStringLiteral("smartTaxFillTemplate"));
        fill->setProperty("resourceId", entry.id);
        const QString kind = MaterialTemplateKind(path);
        if (!kind.isEmpty())
            BindDocumentButton(fill, kind);
        else
            connect(fill, &QPushButton::clicked, this, [this, path] { OpenContractTemplate(path); });
        place(fill);
    }
    for (const QString &category : categories) {
        auto browse = new QPushButton(CategoryButtonText(category), m_materialLinks);
        browse->setObjectName(QStringLiteral("smartTaxMaterialCategory"));
        browse->setProperty("resourceCategory", category);
        browse->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
        browse->setCursor(Qt::PointingHandCursor);
        connect(browse, &QPushButton::clicked, this, [this, category] { emit BrowseMaterialsRequested(category); });
        place(browse);
    }
    const int buttons = m_materialLinks->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly).size();
    m_materialsMenu->setVisible(!PageFamilyOf(m_currentId, m_currentCategory).sample && buttons > 1);
}

QMenu *SmartTaxWorkspace::MakeMaterialsMenu(QWidget *parent) const
{
    auto menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("smartTaxMaterialsPopup"));
    for (QPushButton *button : m_materialLinks->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly)) {
        QAction *action = menu->addAction(button->text());
        action->setEnabled(button->isEnabled());
        const QPointer<QPushButton> target(button);
        connect(action, &QAction::triggered, button, [target] {
            if (target)
                target->click();
        });
    }
    return menu;
}

void SmartTaxWorkspace::ShowMaterialsMenuSlot()
{
    QMenu *menu = MakeMaterialsMenu(m_materialsMenu);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (menu->isEmpty()) {
        delete menu;
        return;
    }
    menu->popup(m_materialsMenu->mapToGlobal(m_materialsMenu->rect().bottomLeft()));
}

void SmartTaxWorkspace::OpenContractTemplate(const QString &templatePath)
{
    m_templateDialogs.OpenTemplate(templatePath, m_library->Root(), this);
}

void SmartTaxWorkspace::SaveContractTemplateSlot(const QString &entryId, QWidget *parent)
{
    const LibraryEntry *entry = m_library->FindEntry(entryId);
    if (!entry || !LibraryCatalog::IsOpenableFile(m_library->Root(), *entry)) {
        ShowInputError(Text("未找到所选模板，请核对资料包。"), QString());
        return;
    }
    const QString source = LibraryCatalog::EntryFilePath(m_library->Root(), entry->path);
    const QString suffix = QFileInfo(source).suffix();
    const QString suggested = entry->title + QLatin1Char('.') + suffix;
    QString target;
    if (m_savePathChooser) {
        target = m_savePathChooser(Text("保存模板"), suggested, QString(), suffix);
    } else {
        QFileDialog dialog(parent ? parent : this, Text("保存模板"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(suffix);
        dialog.selectFile(InDialogStartFolder(suggested));
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            target = dialog.selectedFiles().constFirst();
    }
    if (target.isEmpty())
        return;
    QString error;
    if (!SaveLibraryCopy(source, target, &error))
        ShowInputError(error, QString());
}
