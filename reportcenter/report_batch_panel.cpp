#include "reportcenter/report_batch_panel.h"

#include "reportcenter/batch/report_batch_task.h"
#include "vavorari/input_feedback.h"
#include "widgets/dialog_start_folder.h"
#include "widgets/plain_tool_tip.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kWindowFrameRoom = 60;   // title bar and frame of the review window

const char kPanelStyle[] =
    "QWidget#reportBatchPanel{background:#f3f7fc;border:1px solid #ceddec;border-radius:6px}"
    "QPushButton,QToolButton#reportImportUpload{background:#1f6feb;color:white;border:1px solid #1f6feb;"
    "border-radius:5px;padding:7px 14px}QToolButton#reportImportUpload{padding-right:28px;font-weight:600}"
    "QToolButton#reportImportUpload::menu-button{width:22px;border-left:1px solid #b8d2fa}"
    "QPushButton:hover,QToolButton#reportImportUpload:hover{background:#195fc9}"
    "QPushButton:disabled,QToolButton#reportImportUpload:disabled{background:#e1e5ea;color:#596572;"
    "border-color:#d6dce3}";

const char kReviewStyle[] =
    "QDialog#reportReviewDialog{background:#ffffff}QLabel#reportReviewHeading{background:#eaf2ff;color:#17467b;"
    "padding:14px;font-size:18px;font-weight:600;border-radius:6px}QTableWidget,QTextEdit{background:#f5f8fc;"
    "border:1px solid #cad8e8;selection-background-color:#dceaff;selection-color:#163a5f}"
    "QHeaderView::section{background:#eaf2ff;color:#17467b;border:0;padding:7px}QPushButton{background:#1f6feb;"
    "color:white;border:1px solid #1f6feb;border-radius:5px;padding:7px 16px}QPushButton:hover{background:#195fc9}"
    "QPushButton:disabled{background:#e1e5ea;color:#596572;border-color:#d6dce3}QComboBox{background:white;"
    "min-height:28px;border:1px solid #a5bad2;border-radius:4px;padding-left:6px}";

const QString kCancelled = QStringLiteral("已取消本次资料读取，之前的资料保持不变。");

QString HelpText(const QString &key)
{
    static const QMap<QString, QString> texts{
        {QStringLiteral("balance"), QStringLiteral("财务状况与财税分析；期末、期初数")},
        {QStringLiteral("profit"), QStringLiteral("经营成果与财税分析；本期及上期累计")},
        {QStringLiteral("cashflow"), QStringLiteral("现金流补充资料／附件")},
        {QStringLiteral("ledger"), QStringLiteral("科目资料补充／附件")},
        {QStringLiteral("purchase"), QStringLiteral("采购、进项分析；核对购方主体")},
        {QStringLiteral("sales"), QStringLiteral("销售、销项分析；核对销方主体")},
    };
    return texts.value(key) + QStringLiteral("\nXLS／XLSX／文本PDF；同一企业、对应报告期间");
}

QList<int> Indices(const QJsonValue &value)
{
    QList<int> out;
    for (const QJsonValue &item : value.toArray())
        out << item.toInt(-1);
    return out;
}

QString DefaultRuntimeRoot()
{
    const QString root = QProcessEnvironment::systemEnvironment().value(QStringLiteral("QRX_REPORT_RUNTIME_ROOT"));
    return root.isEmpty() ? QCoreApplication::applicationDirPath() : root;
}

}   // namespace

const QStringList &ReportBatchPanel::MaterialKeys()
{
    static const QStringList keys{QStringLiteral("balance"),  QStringLiteral("profit"),   QStringLiteral("cashflow"),
                                  QStringLiteral("ledger"),   QStringLiteral("purchase"), QStringLiteral("sales")};
    return keys;
}

QString ReportBatchPanel::MaterialTitle(const QString &key)
{
    static const QMap<QString, QString> titles{
        {QStringLiteral("balance"), QStringLiteral("资产负债表")},  {QStringLiteral("profit"), QStringLiteral("利润表")},
        {QStringLiteral("cashflow"), QStringLiteral("现金流量表")}, {QStringLiteral("ledger"), QStringLiteral("科目余额表及其他")},
        {QStringLiteral("purchase"), QStringLiteral("进项发票")},   {QStringLiteral("sales"), QStringLiteral("销项发票")},
    };
    return titles.value(key);
}

QJsonArray ReportBatchPanel::AnalysisRoles()
{
    return QJsonArray{QStringLiteral("balance"), QStringLiteral("profit"), QStringLiteral("purchase"),
                      QStringLiteral("sales")};
}

ReportBatchPanel::ReportBatchPanel(QWidget *parent) : QWidget(parent), m_runtimeRoot(DefaultRuntimeRoot())
{
    setObjectName(QStringLiteral("reportBatchPanel"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QString::fromUtf8(kPanelStyle));
    auto layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 10, 14, 10);
    layout->setSpacing(6);
    layout->setAlignment(Qt::AlignTop);

    auto titleRow = new QHBoxLayout;
    m_title = new QLabel(QStringLiteral("先上传企业资料"), this);
    m_title->setProperty("workspaceTextRole", QStringLiteral("sectionTitle"));
    m_title->setStyleSheet(QStringLiteral("color:#163a5f"));
    titleRow->addWidget(m_title);
    titleRow->addStretch(1);
    m_upload = new QToolButton(this);
    m_upload->setObjectName(QStringLiteral("reportImportUpload"));
    m_upload->setText(QStringLiteral("上传资料"));
    m_upload->setAccessibleName(QStringLiteral("上传资料；右侧菜单可选择文件夹或ZIP"));
    m_upload->setPopupMode(QToolButton::MenuButtonPopup);
    m_review = new QPushButton(QStringLiteral("查看资料"), this);
    m_review->setObjectName(QStringLiteral("reportReviewFiles"));
    m_clear = new QPushButton(QStringLiteral("清空"), this);
    m_clear->setObjectName(QStringLiteral("reportClearFiles"));
    m_cancel = new QPushButton(QStringLiteral("取消读取"), this);
    m_cancel->setObjectName(QStringLiteral("reportImportCancel"));
    titleRow->addWidget(m_upload);
    titleRow->addWidget(m_review);
    titleRow->addWidget(m_clear);
    titleRow->addWidget(m_cancel);
    layout->addLayout(titleRow);

    m_hint = new QLabel(QStringLiteral("一次选择多个文件，工作表自动归类。"), this);
    layout->addWidget(m_hint);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("reportImportStatus"));
    m_status->setWordWrap(true);
    m_status->setTextFormat(Qt::PlainText);   // carries file names
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_status);

    auto grid = new QWidget(this);
    auto gridLayout = new QGridLayout(grid);
    gridLayout->setContentsMargins(0, 2, 0, 0);
    gridLayout->setHorizontalSpacing(20);
    gridLayout->setVerticalSpacing(4);
    const QStringList &keys = MaterialKeys();
    for (int i = 0; i < keys.size(); ++i) {
        auto cell = new QWidget(grid);
        auto cellLayout = new QVBoxLayout(cell);
        cellLayout->setContentsMargins(0, 4, 0, 4);
        cellLayout->setSpacing(2);
        auto title = new QLabel(MaterialTitle(keys.at(i)), cell);
        title->setStyleSheet(QStringLiteral("font-weight:600"));
        auto help = new QLabel(HelpText(keys.at(i)), cell);
        help->setObjectName(QStringLiteral("reportMaterialHelp_") + keys.at(i));
        help->setProperty("workspaceTextRole", QStringLiteral("hint"));
        help->setWordWrap(true);
        auto status = new QLabel(cell);
        status->setObjectName(QStringLiteral("reportMaterial_") + keys.at(i));
        status->setWordWrap(true);
        status->setTextFormat(Qt::PlainText);
        cellLayout->addWidget(title);
        cellLayout->addWidget(help);
        cellLayout->addWidget(status);
        gridLayout->addWidget(cell, i / 3, i % 3);
        m_materialStatus.insert(keys.at(i), status);
    }
    for (int column = 0; column < 3; ++column)
        gridLayout->setColumnStretch(column, 1);
    layout->addWidget(grid);

    m_folder = new QPushButton(QStringLiteral("选择文件夹"), this);
    m_folder->setObjectName(QStringLiteral("reportImportFolder"));
    m_zip = new QPushButton(QStringLiteral("导入ZIP"), this);
    m_zip->setObjectName(QStringLiteral("reportImportZip"));
    m_files = new QPushButton(QStringLiteral("添加文件"), this);
    m_files->setObjectName(QStringLiteral("reportImportFiles"));
    for (QPushButton *hidden : {m_folder, m_zip, m_files})
        hidden->hide();
    auto menu = new QMenu(m_upload);
    m_folderAction = menu->addAction(m_folder->text());
    m_zipAction = menu->addAction(m_zip->text());
    m_upload->setMenu(menu);
    connect(m_folderAction, &QAction::triggered, m_folder, &QPushButton::click);
    connect(m_zipAction, &QAction::triggered, m_zip, &QPushButton::click);
    connect(m_upload, &QToolButton::clicked, m_files, &QPushButton::click);
    connect(m_folder, &QPushButton::clicked, this, &ReportBatchPanel::PickFolder);
    connect(m_zip, &QPushButton::clicked, this, &ReportBatchPanel::PickZip);
    connect(m_files, &QPushButton::clicked, this, &ReportBatchPanel::PickFiles);
    connect(m_review, &QPushButton::clicked, this, [this] { OpenReview(false, false); });
    connect(m_clear, &QPushButton::clicked, this, &ReportBatchPanel::Clear);
    connect(m_cancel, &QPushButton::clicked, this, &ReportBatchPanel::Cancel);

    RefreshStatus();
    auto timer = new QTimer(this);
    timer->setInterval(100);
    connect(timer, &QTimer::timeout, this, &ReportBatchPanel::ShowRunningStatus);
    timer->start();
}

ReportBatchPanel::~ReportBatchPanel()
{
    if (m_runningTask) {
        m_runningTask->Cancel();
        m_runningTask->wait();
    }
}

void ReportBatchPanel::PickFolder()
{
    if (IsRunning())
        return;
    const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("选择资料文件夹"), DialogStartFolder(),
                                                             QFileDialog::ShowDirsOnly);
    if (!folder.isEmpty())
        AddSources({folder}, false);
}

void ReportBatchPanel::PickZip()
{
    if (IsRunning())
        return;
    const QString archive =
        QFileDialog::getOpenFileName(this, QStringLiteral("导入资料ZIP"), DialogStartFolder(), QStringLiteral("ZIP (*.zip)"));
    if (!archive.isEmpty())
        AddSources({archive}, false);
}

void ReportBatchPanel::PickFiles()
{
    if (IsRunning())
        return;
    const QStringList files = QFileDialog::getOpenFileNames(this, QStringLiteral("添加资料文件"), DialogStartFolder(),
                                                            QStringLiteral("Excel / PDF (*.xls *.xlsx *.pdf)"));
    if (!files.isEmpty())
        AddSources(files, false);
}

void ReportBatchPanel::AddSources(const QStringList &paths, bool replace)
{
    if (IsRunning() || paths.isEmpty())
        return;
    QStringList list = replace ? QStringList() : m_sources;
    for (const QString &path : paths)
        if (!list.contains(path))
            list << path;
    if (paths.size() == 1) {
        const QString name = QFileInfo(paths.first()).fileName();
        m_runningText = QStringLiteral("已加入：%1").arg(name.left(60));
        for (const char *title : {"资产负债表", "利润表", "现金流量表", "科目余额表"}) {
            if (name.contains(QString::fromUtf8(title))) {
                m_runningText += QStringLiteral(" · 疑似%1，正在核验内容").arg(QString::fromUtf8(title));
                break;
            }
        }
    } else {
        m_runningText = QStringLiteral("已加入 %1 份资料").arg(paths.size());
    }
    StartRun(QJsonObject{{QStringLiteral("sources"), QJsonArray::fromStringList(list)},
                         {QStringLiteral("preserveChoices"), !replace}},
             true, list);
}

void ReportBatchPanel::StartRun(QJsonObject request, bool isImport, const QStringList &sources)
{
    if (IsRunning())
        return;
    if (isImport && request.value(QStringLiteral("preserveChoices")).toBool()) {
        if (m_importRecord.contains(QStringLiteral("inspectionCache")))
            request.insert(QStringLiteral("inspectionCache"), m_importRecord.value(QStringLiteral("inspectionCache")));
        if (!m_importRecord.isEmpty()) {
            QJsonArray hashes;
            QJsonObject available;
            for (const QJsonValue &file : m_importRecord.value(QStringLiteral("files")).toArray()) {
                hashes.append(file.toObject().value(QStringLiteral("sha256")));
                for (const QJsonValue &role :
                     file.toObject().value(QStringLiteral("inspection")).toObject().value(QStringLiteral("roles")).toArray())
                    available.insert(role.toString(), true);
            }
            request.insert(QStringLiteral("previousSelection"),
                           QJsonObject{{QStringLiteral("hashes"), hashes},
                                       {QStringLiteral("choices"), m_choices},
                                       {QStringLiteral("available"), available}});
        }
    }
    request.insert(QStringLiteral("vavorariRoles"), AnalysisRoles());
    if (!isImport) {
        m_choices = request.value(QStringLiteral("choices")).toObject();
        request.insert(QStringLiteral("sourceFingerprints"), m_importRecord.value(QStringLiteral("sourceFingerprints")));
    }
    m_message.clear();
    std::shared_ptr<QTemporaryDir> directory = isImport ? std::make_shared<QTemporaryDir>() : m_stagingDirectory;
    auto task = new ReportBatchTask(request, m_runtimeRoot, directory, this);
    m_runningTask = task;
    RefreshStatus();
    NotifyChanged();
    connect(task, &QThread::finished, this,
            [this, task, isImport, sources] { OnRunFinished(task, isImport, sources); });
    task->start(QThread::InheritPriority);
}

void ReportBatchPanel::OnRunFinished(ReportBatchTask *task, bool isImport, const QStringList &sources)
{
    m_runningTask = nullptr;
    m_runningText.clear();
    const bool cancelled = task->CancelRequested();
    const bool succeeded = !cancelled && task->Result();
    bool review = false;
    if (succeeded) {
        const QJsonObject &answer = task->Answer();
        m_reviewDraft = QJsonObject();
        if (isImport) {
            m_importRecord = answer;
            m_importRecord.insert(QStringLiteral("replaced"),
                                  !task->Request().value(QStringLiteral("preserveChoices")).toBool());
            m_stagingDirectory = task->Directory();
            m_sources = sources;
            m_choices = answer.value(QStringLiteral("choices")).toObject();
        } else if (answer.contains(QStringLiteral("files"))) {
            m_importRecord.insert(QStringLiteral("files"), answer.value(QStringLiteral("files")));
            m_choices = answer.value(QStringLiteral("choices")).toObject();
        }
        m_selection = answer.value(QStringLiteral("selection")).toObject();
        review = isImport && (!m_selection.value(QStringLiteral("problems")).toArray().isEmpty()
                              || HasUnlabelledSheets());
    } else if (!cancelled) {
        m_message = task->Message();
        if (isImport && !m_reviewDialog)
            ShowInputFeedback(this, ClassifyImportMessage(
                                        m_message, QStringLiteral("资料未导入。请检查文件是否能打开，选择 Excel 或可选中文字的 "
                                                                  "PDF 后重试。")));
    } else {
        m_message = kCancelled;
    }
    task->deleteLater();
    RefreshStatus();
    NotifyChanged();
    emit RunEnded();
    if (review) {
        QTimer::singleShot(0, this, [this] {
            if (!IsRunning() && !m_reviewDialog
                && (!m_selection.value(QStringLiteral("problems")).toArray().isEmpty() || HasUnlabelledSheets()))
                OpenReview(false, true);
        });
    }
}

bool ReportBatchPanel::HasUnlabelledSheets() const
{
    const QList<int> excluded = Indices(m_selection.value(QStringLiteral("excluded")));
    const QJsonObject labels = m_choices.value(QStringLiteral("sheetRoles")).toObject();
    const QJsonArray files = m_importRecord.value(QStringLiteral("files")).toArray();
    for (int f = 0; f < files.size(); ++f) {
        const QJsonObject file = files.at(f).toObject();
        if (excluded.contains(f) || file.value(QStringLiteral("status")).toString() == QLatin1String("error"))
            continue;
        const QJsonArray sheets = file.value(QStringLiteral("inspection")).toObject().value(QStringLiteral("sheets")).toArray();
        for (int s = 0; s < sheets.size(); ++s)
            if (sheets.at(s).toObject().value(QStringLiteral("roles")).toArray().isEmpty()
                && !labels.contains(QStringLiteral("%1:%2").arg(f).arg(s)))
                return true;
    }
    return false;
}

QString ReportBatchPanel::SourceDisplayName(int index) const
{
    const QJsonArray files = m_importRecord.value(QStringLiteral("files")).toArray();
    if (index < 0 || index >= files.size())
        return QString();
    const QJsonArray sources = files.at(index).toObject().value(QStringLiteral("sources")).toArray();
    const QString first = sources.isEmpty() ? QString() : sources.first().toString();
    return first.isEmpty() ? QStringLiteral("资料%1").arg(index + 1) : first;
}

QString ReportBatchPanel::UnreadableText(const QString &role) const
{
    const QList<int> excluded = Indices(m_selection.value(QStringLiteral("excluded")));
    const QJsonArray files = m_importRecord.value(QStringLiteral("files")).toArray();
    QStringList lines;
    for (int f = 0; f < files.size(); ++f) {
        const QJsonObject file = files.at(f).toObject();
        if (excluded.contains(f) || file.value(QStringLiteral("status")).toString() != QLatin1String("error"))
            continue;
        const QJsonObject inspection = file.value(QStringLiteral("inspection")).toObject();
        const bool invoice = inspection.contains(QStringLiteral("invoice"));
        bool offers = role.isEmpty() || (role == QLatin1String("invoice") && invoice);
        if (role == QLatin1String("purchase") || role == QLatin1String("sales")) {
            const QString direction = file.value(QStringLiteral("direction")).toString();
            offers = invoice && direction != (role == QLatin1String("sales") ? QLatin1String("purchase")
                                                                              : QLatin1String("sales"));
        } else if (!offers) {
            offers = inspection.value(QStringLiteral("roles")).toArray().contains(role);
        }
        if (!offers)
            continue;
        const QString message = file.value(QStringLiteral("message")).toString();
        lines << QStringLiteral("“%1”未能读取：%2")
                     .arg(QFileInfo(SourceDisplayName(f)).fileName(),
                          message.isEmpty() ? QStringLiteral("读取失败，请排除或更换资料。") : message);
    }
    return lines.join(QLatin1Char('\n'));
}

bool ReportBatchPanel::IsReady() const
{
    return !IsRunning() && m_message.isEmpty() && m_selection.value(QStringLiteral("ready")).toBool();
}

void ReportBatchPanel::RefreshStatus()
{
    const bool running = IsRunning();
    const bool empty = m_importRecord.isEmpty();
    const QJsonArray files = m_importRecord.value(QStringLiteral("files")).toArray();
    const QJsonObject candidates = m_selection.value(QStringLiteral("candidates")).toObject();
    const QJsonObject selected = m_selection.value(QStringLiteral("selected")).toObject();
    const QList<int> excluded = Indices(m_selection.value(QStringLiteral("excluded")));
    const QList<int> appendix = Indices(m_selection.value(QStringLiteral("appendix")));
    const bool invoiceRequired = m_requiredRoles.contains(QStringLiteral("invoice"));
    const bool invoiceSelected = !selected.value(QStringLiteral("purchase")).toArray().isEmpty()
                                 || !selected.value(QStringLiteral("sales")).toArray().isEmpty();
    for (const QString &key : MaterialKeys()) {
        QList<int> chosen = Indices(selected.value(key));
        int candidateCount = candidates.value(key).toArray().size();
        if (key == QLatin1String("ledger")) {
            for (int f = 0; f < files.size(); ++f) {
                if (files.at(f).toObject().value(QStringLiteral("status")).toString() != QLatin1String("attachment"))
                    continue;
                if (!excluded.contains(f))
                    ++candidateCount;
                if (appendix.contains(f))
                    chosen << f;
            }
        }
        QString note;
        for (const QJsonValue &problem : m_selection.value(QStringLiteral("availabilityProblems")).toArray())
            if (problem.toObject().value(QStringLiteral("direction")).toString() == key)
                note = problem.toObject().value(QStringLiteral("reason")).toString();
        const int adopted = chosen.size();
        // A file of this material that could not be read is no missing one.
        const QString unreadable = adopted > 0 ? QString() : UnreadableText(key);
        if (!unreadable.isEmpty())
            note = unreadable;
        const QString state = adopted > 0              ? QStringLiteral("已采用%1份").arg(adopted)
                              : !unreadable.isEmpty()  ? QStringLiteral("读取失败")
                              : !note.isEmpty()        ? QStringLiteral("仅附件")
                              : candidateCount > 0     ? QStringLiteral("待确认")
                                                       : QStringLiteral("未提供");
        QString prefix;
        if (m_requiredRoles.contains(key))
            prefix = adopted > 0 ? QStringLiteral("必需 · ") : QStringLiteral("必需缺失／待确认 · ");
        else if ((key == QLatin1String("purchase") || key == QLatin1String("sales")) && invoiceRequired)
            prefix = invoiceSelected ? QStringLiteral("可补充 · ") : QStringLiteral("进销项至少一类 · ");
        else
            prefix = QStringLiteral("可选 · ");
        QStringList tip;
        for (int f : chosen)
            tip << SourceDisplayName(f);
        if (!note.isEmpty())
            tip << note;
        QLabel *label = m_materialStatus.value(key);
        label->setText(prefix + state);
        label->setToolTip(PlainToolTip(tip.join(QLatin1Char('\n'))));
        label->setStyleSheet(adopted > 0            ? QStringLiteral("color:#176b35")
                             : candidateCount > 0 || !unreadable.isEmpty() ? QStringLiteral("color:#7a5700")
                                                    : QStringLiteral("color:#596572"));
    }

    for (QWidget *button : {static_cast<QWidget *>(m_folder), static_cast<QWidget *>(m_zip),
                            static_cast<QWidget *>(m_files), static_cast<QWidget *>(m_clear),
                            static_cast<QWidget *>(m_upload)})
        button->setEnabled(!running);
    m_review->setEnabled(!running && !empty);
    m_cancel->setVisible(running);
    m_folderAction->setText(m_folder->text());
    m_folderAction->setEnabled(m_folder->isEnabled());
    m_folderAction->setToolTip(m_folder->toolTip());
    m_zipAction->setText(m_zip->text());
    m_zipAction->setEnabled(m_zip->isEnabled());
    m_zipAction->setToolTip(m_zip->toolTip());

    const int problems = m_selection.value(QStringLiteral("problems")).toArray().size();
    m_review->setText(problems > 0 ? QStringLiteral("处理待确认（%1）").arg(problems) : QStringLiteral("查看资料"));
    m_review->setVisible(!empty);
    m_clear->setVisible(!empty);
    m_hint->setVisible(empty);
    m_upload->setText(empty ? QStringLiteral("上传资料") : QStringLiteral("补充资料"));
    m_upload->setProperty("empty", empty);
    m_upload->style()->unpolish(m_upload);
    m_upload->style()->polish(m_upload);

    m_title->setText(running   ? QStringLiteral("正在识别资料…")
                     : empty   ? QStringLiteral("先上传企业资料")
                     : problems ? QStringLiteral("有%1项需要确认").arg(problems)
                                : QStringLiteral("本次资料"));

    QString status;
    if (running) {
        status = m_runningText.isEmpty() ? QStringLiteral("自动识别中，不用逐表选择。") : m_runningText;
    } else if (!m_message.isEmpty()) {
        status = m_message;
    } else if (empty) {
        status = QStringLiteral("Excel / 文本PDF · 可多选文件");
    } else if (m_selection.value(QStringLiteral("ready")).toBool()) {
        int sheets = 0;
        for (int f : appendix)
            sheets += files.at(f).toObject().value(QStringLiteral("inspection")).toObject()
                          .value(QStringLiteral("sheets")).toArray().size();
        status = QStringLiteral("%1 个工作表 · 可查看采用情况").arg(sheets);
        if (!m_selection.value(QStringLiteral("identityWarnings")).toArray().isEmpty())
            status += QStringLiteral(" · 部分企业税号缺失");
        // A file that could not be read beside the material that was.
        const QString unreadable = UnreadableText();
        if (!unreadable.isEmpty())
            status = unreadable + QLatin1Char('\n') + status;
    } else {
        status = QStringLiteral("其余资料已自动处理，请点击“处理待确认”。");
        const QString unreadable = UnreadableText();
        if (!unreadable.isEmpty())
            status = unreadable + QLatin1Char('\n') + status;
    }
    m_status->setText(status);
    m_status->setToolTip(PlainToolTip(status));
}

void ReportBatchPanel::ShowRunningStatus()
{
    if (!m_runningTask)
        return;
    const QString text = m_runningTask->StatusText();
    if (!text.isEmpty()) {
        m_status->setText(m_runningText + QLatin1Char('\n') + text);
        m_status->setToolTip(PlainToolTip(m_status->text()));
    }
}

void ReportBatchPanel::OpenReview(bool fromDetails, bool afterImport)
{
    if (IsRunning() || m_importRecord.isEmpty())
        return;
    if (m_reviewDialog) {
        m_reviewDialog->raise();
        m_reviewDialog->activateWindow();
        return;
    }
    if (IsReady() && !fromDetails && !afterImport) {
        ShowMaterialDetails();
        return;
    }
    auto dialog = new QDialog(this);
    dialog->setObjectName(QStringLiteral("reportReviewDialog"));
    dialog->setWindowTitle(QStringLiteral("识别完成 · 确认剩余资料"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->resize(920, 560);
    dialog->setStyleSheet(QString::fromUtf8(kReviewStyle));
    m_reviewDialog = dialog;
    BuildReviewDialog(dialog, fromDetails);
    // Taller than 560 where the files table has more rows to show and the
    // screen has the room.
    const auto table = dialog->findChild<QTableWidget *>(QStringLiteral("reportReviewFilesTable"));
    if (table && table->isVisibleTo(dialog) && dialog->layout()) {
        const int wanted =
            dialog->layout()->minimumSize().height() + table->maximumHeight() - table->minimumHeight();
        const QScreen *screen = dialog->screen();
        const int room = screen ? screen->availableGeometry().height() - kWindowFrameRoom : wanted;
        dialog->resize(920, qMax(560, qMin(wanted, room)));
    }
    dialog->show();
}

void ReportBatchPanel::Clear()
{
    if (IsRunning())
        return;
    if (QMessageBox::question(this, QStringLiteral("清空资料"), QStringLiteral("清空本次上传的资料？"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    m_importRecord = QJsonObject();
    m_selection = QJsonObject();
    m_choices = QJsonObject();   // they name files of the import that goes
    m_reviewDraft = QJsonObject();
    m_stagingDirectory.reset();
    m_sources.clear();
    m_message.clear();
    RefreshStatus();
    NotifyChanged();
}

void ReportBatchPanel::Cancel()
{
    if (m_runningTask)
        m_runningTask->Cancel();
}

void ReportBatchPanel::NotifyChanged()
{
    if (m_materialsChanged)
        m_materialsChanged();
}
