/*
 * Lets the user gather material, choose report parts, fill in equity and generate one combined
 * report. Changes from the panel or an input reach HandleInputsChanged, which drops the last
 * result, raises the input revision and rebuilds status and buttons; a background readiness check
 * decides which material-based parts can be built. Generation runs as two tasks in turn, a draft
 * and then its publishing, both tied to the revision at the start, so a change in between makes
 * the outcome stale. The page's state belongs to the GUI thread; workers get a request copied from
 * the widgets and are stopped through their cancel flags.
 */
#include "reportcenter/report_center_page.h"

#include "reportcenter/batch/report_batch_task.h"
#include "reportcenter/integrated_report_task.h"
#include "reportcenter/integrated/report_readiness_task.h"
#include "reportcenter/integrated/report_request_sources.h"
#include "reportcenter/report_batch_panel.h"
#include "reportcenter/saved_report_opening.h"
#include "vavorari/input_feedback.h"
#include "vavorari/vavorari_parameter_choices.h"
#include "vavorari/vavorari_parameters_widget.h"
#include "widgets/dialog_start_folder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QMessageBox>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QUuid>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

const char kPageStyle[] =
    "QPushButton{background:#1f6feb;color:white;border:1px solid #1f6feb;border-radius:5px;padding:6px 14px}"
    "QPushButton:hover{background:#195fc9}QPushButton:focus{border:2px solid #163a5f}"
    "QPushButton:disabled{background:#e1e5ea;color:#596572;border-color:#d6dce3}";
// Set on the button itself, so it wins over the page style that the other push buttons inherit.
const char kGenerateStyle[] =
    "QPushButton{background:#1f6feb;color:white;border:1px solid #1f6feb;border-radius:6px;padding:8px 24px;"
    "font-weight:600}QPushButton:hover{background:#195fc9}"
    "QPushButton:disabled{background:#e1e5ea;color:#596572;border-color:#d6dce3}";
// The selectors match by object name, so the style is lost if the group box is no longer called
// integratedEquity.
const char kEquityStyle[] =
    "QGroupBox#integratedEquity{background:#f3f7fc;border:1px solid #ceddec;border-radius:6px;margin-top:12px}"
    "QGroupBox#integratedEquity::title{subcontrol-origin:margin;left:10px;padding:0 4px;color:#163a5f}";
// The position here is the kind number used all over the page: 0 financial, 1 tax, 2 invoices, 3
// closure, 4 equity. Checkboxes, user choices and labels share this order. Kinds 0 to 3 depend on
// uploaded material and have readiness results; kind 4 depends on the shareholder table alone.
const char *const kKindKeys[5] = {"financial", "tax", "invoices", "closure", "equity"};
const QString kInputsChanged = QStringLiteral("生成期间修改了资料或选项，本次结果未保存，请重新生成报告。");

QLabel *Hint(const QString &text, QWidget *parent)
{
    auto label = new QLabel(text, parent);
    label->setProperty("workspaceTextRole", QStringLiteral("hint"));
    label->setStyleSheet(QStringLiteral("color:#596572"));
    return label;
}

QLabel *SectionTitle(const QString &text, QWidget *parent)
{
    auto label = new QLabel(text, parent);
    label->setProperty("workspaceTextRole", QStringLiteral("sectionTitle"));
    return label;
}

// Why a report kind lacks its material although a file of it was given: the
// file could not be read. Empty when its material is there or absent.
QString UnreadableMaterial(const ReportBatchPanel &panel, int kind)
{
    // Invoices are asked for as one role, whatever their direction. The other kinds go through the
    // statement roles below.
    if (kind == 2)
        return panel.UnreadableText(QStringLiteral("invoice"));
    const QJsonObject selected = panel.Selection().value(QStringLiteral("selected")).toObject();
    for (const QString &role : {QStringLiteral("balance"), QStringLiteral("profit")}) {
        // A role that already has a selected source is not missing, so an unreadable second file
        // for it is not reported here.
        if (!selected.value(role).toArray().isEmpty())
            continue;
        const QString text = panel.UnreadableText(role);
        if (!text.isEmpty())
            return text;
        if (kind == 3)
            break;   // the closing balances need no income statement
    }
    return QString();
}

// The environment variable takes precedence over the program's own folder. The panel and the
// report request both use this result, so the batch script and the report work from the same root.
QString RuntimeRoot()
{
    const QString root = QProcessEnvironment::systemEnvironment().value(QStringLiteral("QRX_REPORT_RUNTIME_ROOT"));
    return root.isEmpty() ? QCoreApplication::applicationDirPath() : root;
}

}   // namespace

// Builds the widgets first and connects them afterwards, so setting initial values does not count
// as a user change. m_built turns true at the very end; until then RefreshActions does nothing and
// HandleInputsChanged stops after resetting its flags.
ReportCenterPage::ReportCenterPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("reportCenterPage"));
    setStyleSheet(QString::fromUtf8(kPageStyle));
    auto layout = new QVBoxLayout(this);
    layout->setContentsMargins(22, 12, 22, 10);
    layout->setSpacing(8);
    auto title = new QLabel(QStringLiteral("报告中心"), this);
    title->setObjectName(QStringLiteral("pageTitle"));
    layout->addWidget(title);

    // Holds what must be locked while a report is being built. The status line and the bottom
    // buttons are outside it, so cancelling stays possible when RefreshActions disables this
    // widget.
    m_content = new QWidget(this);
    auto content = new QVBoxLayout(m_content);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(6);
    m_panel = new ReportBatchPanel(m_content);
    m_panel->SetRuntimeRoot(RuntimeRoot());
    // The order matters: a change of company first clears the old shares, then readiness is looked
    // at for the new selection, and HandleInputsChanged last writes a status that takes both into
    // account.
    m_panel->SetMaterialsChanged([this] {
        CheckSourceCompany();
        RefreshReadiness();
        HandleInputsChanged();
    });
    m_panel->RefreshStatus();
    content->addWidget(m_panel);

    auto kindsBox = new QVBoxLayout;
    kindsBox->setContentsMargins(0, 0, 0, 0);
    kindsBox->setSpacing(4);
    auto kindsTitle = new QHBoxLayout;
    kindsTitle->addWidget(SectionTitle(QStringLiteral("报告内容"), m_content));
    kindsTitle->addStretch(1);
    kindsTitle->addWidget(Hint(QStringLiteral("附件、客户交流固定保留"), m_content));
    kindsBox->addLayout(kindsTitle);
    auto kindsRow = new QHBoxLayout;
    for (int kind = 0; kind < 5; ++kind) {
        m_kinds[kind] = new QCheckBox(m_content);
        m_kinds[kind]->setObjectName(QStringLiteral("reportInclude_") + QString::fromLatin1(kKindKeys[kind]));
        kindsRow->addWidget(m_kinds[kind]);
    }
    kindsRow->addStretch(1);
    kindsBox->addLayout(kindsRow);
    auto kindsHint = Hint(QStringLiteral("取消勾选只影响正文，上传资料仍放入附件。"), m_content);
    kindsHint->setWordWrap(true);
    kindsBox->addWidget(kindsHint);
    content->addLayout(kindsBox);

    auto parameterRow = new QHBoxLayout;
    parameterRow->addWidget(SectionTitle(QStringLiteral("分析参数"), m_content));
    m_parameterSummary = new QLabel(QStringLiteral("当前为默认值，请按企业情况选择"), m_content);
    m_parameterSummary->setObjectName(QStringLiteral("integratedParameterSummary"));
    m_parameterSummary->setWordWrap(true);
    m_parameterSummary->setStyleSheet(QStringLiteral("color:#596572"));
    parameterRow->addWidget(m_parameterSummary, 1);
    content->addLayout(parameterRow);
    m_parameters = new VavorariParametersWidget(m_content);
    m_parameters->setObjectName(QStringLiteral("integratedParameters"));
    VavorariParameters defaults;
    defaults.industry = QStringLiteral("software-internet");
    defaults.taxpayerType = QStringLiteral("small-scale");
    defaults.enterpriseSize = QStringLiteral("small-micro");
    defaults.region = QStringLiteral("town");
    m_parameters->SetParameters(defaults);
    // The page already shows its own title and summary for the parameters, so the header inside
    // the widget would be a second one.
    if (QWidget *header = m_parameters->findChild<QWidget *>(QStringLiteral("vavorariParametersHeader")))
        header->hide();
    content->addWidget(m_parameters);

    // The equity inputs.
    m_equity = new QGroupBox(QStringLiteral("填写股权"), m_content);
    m_equity->setObjectName(QStringLiteral("integratedEquity"));
    m_equity->setStyleSheet(QString::fromUtf8(kEquityStyle));
    auto equity = new QVBoxLayout(m_equity);
    equity->setContentsMargins(10, 8, 10, 6);
    equity->setSpacing(4);
    auto targetRow = new QHBoxLayout;
    targetRow->addWidget(new QLabel(QStringLiteral("企业类型"), m_equity));
    m_targetType = new QComboBox(m_equity);
    m_targetType->setObjectName(QStringLiteral("integratedTargetType"));
    m_targetType->addItems({QStringLiteral("有限公司"), QStringLiteral("合伙企业")});
    targetRow->addWidget(m_targetType);
    targetRow->addStretch(1);
    m_shareTotal = new QLabel(m_equity);
    targetRow->addWidget(m_shareTotal);
    equity->addLayout(targetRow);
    m_shareholders = new QTableWidget(0, 3, m_equity);
    m_shareholders->setObjectName(QStringLiteral("integratedShareholders"));
    m_shareholders->setHorizontalHeaderLabels(
        {QStringLiteral("股东身份"), QStringLiteral("持股比例（%）"), QStringLiteral("GP 普通合伙人")});
    m_shareholders->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_shareholders->horizontalHeader()->setFixedHeight(26);
    m_shareholders->verticalHeader()->setDefaultSectionSize(30);
    m_shareholders->setMinimumHeight(90);
    m_shareholders->setMaximumHeight(126);
    m_shareholders->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    equity->addWidget(m_shareholders);
    auto ownerRow = new QHBoxLayout;
    auto add = new QPushButton(QStringLiteral("添加股东"), m_equity);
    add->setObjectName(QStringLiteral("integratedAddOwner"));
    auto remove = new QPushButton(QStringLiteral("删除所选股东"), m_equity);
    remove->setObjectName(QStringLiteral("integratedRemoveOwner"));
    ownerRow->addWidget(add);
    ownerRow->addWidget(remove);
    ownerRow->addStretch(1);
    ownerRow->addWidget(Hint(QStringLiteral("1–10位，持股比例合计须为100%"), m_equity));
    equity->addLayout(ownerRow);
    content->addWidget(m_equity);
    layout->addWidget(m_content);
    layout->addStretch(1);

    m_status = new QLabel(QStringLiteral("先上传资料，再生成报告。"), this);
    m_status->setObjectName(QStringLiteral("integratedReportStatus"));
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_status);

    auto bottom = new QHBoxLayout;
    m_options = new QWidget(this);
    auto options = new QHBoxLayout(m_options);
    options->setContentsMargins(0, 0, 0, 0);
    m_hideCompany = new QCheckBox(QStringLiteral("隐藏公司名称"), m_options);
    m_hideCompany->setChecked(true);
    options->addWidget(m_hideCompany);
    options->addWidget(new QLabel(QStringLiteral("图文主题"), m_options));
    m_theme = new QComboBox(m_options);
    m_theme->setObjectName(QStringLiteral("integratedTheme"));
    for (const auto &choice : HtmlReportThemeChoices())
        m_theme->addItem(choice.second, choice.first);
    // findData gives -1 when the theme list has no such entry; qMax then picks the first theme
    // instead of leaving the box without a selection.
    m_theme->setCurrentIndex(qMax(0, m_theme->findData(QStringLiteral("random"))));
    options->addWidget(m_theme);
    options->addStretch(1);
    m_html = new QRadioButton(QStringLiteral("HTML"), m_options);
    m_html->setObjectName(QStringLiteral("integratedFormatHtml"));
    m_html->setChecked(true);
    m_word = new QRadioButton(QStringLiteral("Word"), m_options);
    m_word->setObjectName(QStringLiteral("integratedFormatWord"));
    options->addWidget(m_html);
    options->addWidget(m_word);
    bottom->addWidget(m_options, 1);
    m_retryLocation = new QPushButton(QStringLiteral("更换保存位置"), this);
    m_retryLocation->setObjectName(QStringLiteral("integratedRetryLocation"));
    m_retryLocation->hide();
    m_generate = new QPushButton(QStringLiteral("生成报告"), this);
    m_generate->setObjectName(QStringLiteral("integratedGenerate"));
    m_generate->setMinimumHeight(40);
    m_generate->setStyleSheet(QString::fromUtf8(kGenerateStyle));
    m_cancel = new QPushButton(QStringLiteral("取消生成"), this);
    m_cancel->setObjectName(QStringLiteral("integratedCancel"));
    m_cancel->hide();
    bottom->addWidget(m_retryLocation);
    bottom->addWidget(m_generate);
    bottom->addWidget(m_cancel);
    layout->addLayout(bottom);

    // Wiring.
    connect(m_parameters, &VavorariParametersWidget::ParametersChanged, this, [this] {
        if (!m_built)
            return;
        m_parametersModified = true;
        m_parameterSummary->setText(QStringLiteral("已修改参数"));
        m_parameterSummary->setStyleSheet(QStringLiteral("color:#596572"));
        RefreshReadiness();
        HandleInputsChanged();
    });
    connect(m_theme, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] { HandleInputsChanged(); });
    connect(m_hideCompany, &QCheckBox::toggled, this, [this] { HandleInputsChanged(); });
    // Switching formats toggles both radio buttons. Acting on the checked one alone counts the
    // switch as one change. The string set here also becomes the extension of the report file.
    connect(m_html, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) {
            m_format = QStringLiteral("html");
            HandleInputsChanged();
        }
    });
    connect(m_word, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) {
            m_format = QStringLiteral("docx");
            HandleInputsChanged();
        }
    });
    for (int kind = 0; kind < 5; ++kind) {
        connect(m_kinds[kind], &QCheckBox::toggled, this, [this, kind](bool checked) {
            // From the first click on, the user's choice outranks readiness: 1 keeps the box
            // ticked even when material is missing, 0 keeps it clear even when the part is ready.
            // RefreshReportChoices blocks signals while it sets the boxes, so its own updates are
            // not recorded here.
            m_userChoice[kind] = checked ? 1 : 0;
            HandleInputsChanged();
            m_equity->setVisible(m_kinds[4]->isChecked());
        });
    }
    connect(m_targetType, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] {
        UpdateShareTotal();
        HandleInputsChanged();
    });
    connect(add, &QPushButton::clicked, this, [this] {
        // The table takes at most ten owners, as the hint below it says.
        if (m_shareholders->rowCount() >= 10)
            return;
        AddShareholderRow();
        HandleInputsChanged();
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        const int row = m_shareholders->currentRow();
        // currentRow is -1 when no row is selected, and there is then nothing to remove.
        if (row < 0)
            return;
        m_shareholders->removeRow(row);
        UpdateShareTotal();
        HandleInputsChanged();
    });
    connect(m_generate, &QPushButton::clicked, this, [this] {
        // One button serves two purposes. A stored result path means the last report still matches
        // the inputs, so the click opens it; HandleInputsChanged clears the path and turns the
        // button back into the generate button.
        if (!m_resultPath.isEmpty())
            OpenReport();
        else
            HandleGenerateClicked();
    });
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        // exchange returns the earlier value, so the text is set by the first request alone; a
        // second click, or a click after a changed input has already requested the cancel, leaves
        // the status as it is.
        if (m_reportTask && !m_reportTask->cancelRequested->exchange(true))
            m_status->setText(QStringLiteral("正在取消，本次结果不会保存。"));
    });
    connect(m_retryLocation, &QPushButton::clicked, this, [this] {
        const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("选择报告保存位置"), QFileInfo(OutputFolder()).isDir() ? OutputFolder() : DialogStartFolder(),
                                                                 QFileDialog::ShowDirsOnly);
        // An empty path means the folder dialog was cancelled; the earlier folder stays and no run
        // starts.
        if (folder.isEmpty())
            return;
        // The chosen folder stays in force for later runs on this page too. The retry goes through
        // the normal start, so the draft is built again rather than reused.
        m_saveFolder = folder;
        HandleGenerateClicked();
    });
    m_progressTimer = new QTimer(this);
    m_progressTimer->setInterval(150);
    connect(m_progressTimer, &QTimer::timeout, this, &ReportCenterPage::ShowProgress);

    // Two empty rows to start with. They are added before m_built is set, so UpdateShareTotal can
    // already fill in the total while the buttons are left alone.
    AddShareholderRow();
    AddShareholderRow();
    m_built = true;
    RefreshReadiness();
    RefreshActions();
}

// Both tasks are children of the page and would be destroyed with it, and destroying a QThread
// that is still running aborts the program. So each one is asked to stop and then waited for;
// closing the page can take as long as a worker needs to notice its flag.
ReportCenterPage::~ReportCenterPage()
{
    if (m_readinessTask) {
        m_readinessTask->cancelRequested.exchange(true);
        m_readinessTask->wait();
    }
    if (m_reportTask) {
        m_reportTask->cancelRequested->exchange(true);
        m_reportTask->wait();
    }
}

// The time is exact to the second, and eight hex digits of a random UUID follow it, so two reports
// started within the same second still get different names. Id128 writes the UUID without braces
// or hyphens, so the first eight characters are all digits.
QString IntegratedReportFileName(const QString &format)
{
    return QStringLiteral("企业综合分析报告_%1_%2.%3")
        .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")),
             QUuid::createUuid().toString(QUuid::Id128).left(8).toLower(), format);
}

// Without a folder chosen by the user, reports go to a subfolder of the documents folder. The path
// is only put together here, not created or checked, which is why the retry button tests it with
// isDir before using it as a start folder.
QString ReportCenterPage::OutputFolder() const
{
    return m_saveFolder.isEmpty()
               ? QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(QStringLiteral("财税分析报告"))
               : m_saveFolder;
}

// Progress is polled only while the page can be seen. A run started or continued in the background
// gets its timer back here; LaunchTask starts it directly when the page is already visible.
void ReportCenterPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_reportTask)
        m_progressTimer->start();
}

void ReportCenterPage::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_progressTimer->stop();
}

bool ReportCenterPage::IsChecked(int kind) const
{
    return m_kinds[kind]->isChecked();
}

// Appends an owner with a share of 0 %. The column order is fixed: 0 identity, 1 share, 2 GP.
// UpdateShareTotal, IsEquityComplete and BuildRequest cast the cell widgets by these positions
// without testing the result, so a different widget type in a column would crash them.
void ReportCenterPage::AddShareholderRow()
{
    const int row = m_shareholders->rowCount();
    m_shareholders->insertRow(row);
    auto identity = new QComboBox(m_shareholders);
    // BuildRequest passes on the index in this list, not the text, so reordering the entries
    // changes the meaning of a request.
    identity->addItems({QStringLiteral("自然人"), QStringLiteral("有限公司"), QStringLiteral("个人独资企业"),
                        QStringLiteral("合伙企业")});
    auto share = new QDoubleSpinBox(m_shareholders);
    share->setRange(0, 100);
    share->setDecimals(2);
    share->setSuffix(QStringLiteral(" %"));
    auto gp = new QCheckBox(m_shareholders);
    gp->setAccessibleName(QStringLiteral("第%1位股东为GP普通合伙人").arg(row + 1));
    m_shareholders->setCellWidget(row, 0, identity);
    m_shareholders->setCellWidget(row, 1, share);
    m_shareholders->setCellWidget(row, 2, gp);
    connect(identity, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] { HandleInputsChanged(); });
    connect(share, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, [this] {
        UpdateShareTotal();
        HandleInputsChanged();
    });
    connect(gp, &QCheckBox::toggled, this, [this] { HandleInputsChanged(); });
    UpdateShareTotal();
}

// Sums the shares and fits the GP column to the company type, as only a partnership (index 1) has
// general partners. It ends in RefreshActions because the sum decides whether equity counts as
// complete.
void ReportCenterPage::UpdateShareTotal()
{
    const bool partnership = m_targetType->currentIndex() == 1;
    double sum = 0;
    for (int row = 0; row < m_shareholders->rowCount(); ++row) {
        sum += qobject_cast<QDoubleSpinBox *>(m_shareholders->cellWidget(row, 1))->value();
        m_shareholders->cellWidget(row, 2)->setEnabled(partnership);
    }
    m_shareTotal->setText(QStringLiteral("比例合计：%1%").arg(sum, 0, 'f', 2));
    m_shareholders->setColumnHidden(2, !partnership);
    RefreshActions();
}

bool ReportCenterPage::IsEquityComplete() const
{
    if (m_shareholders->rowCount() == 0)
        return false;
    double sum = 0;
    for (int row = 0; row < m_shareholders->rowCount(); ++row)
        sum += qobject_cast<QDoubleSpinBox *>(m_shareholders->cellWidget(row, 1))->value();
    // The tolerance absorbs the rounding of binary fractions, not a real gap. 33.33 + 33.33 +
    // 33.34 passes as 100, while three times 33.33 gives 99.99, is 0.01 short and fails.
    return std::fabs(sum - 100) <= 0.001;
}

// Clears the shares when the material now belongs to another company. It waits while a run is
// going or before an import has a directory, since the selection says nothing final then.
void ReportCenterPage::CheckSourceCompany()
{
    if (m_panel->IsRunning() || m_panel->ImportRecord().value(QStringLiteral("directory")).toString().isEmpty())
        return;
    // Names are compared without white space and without half-width or full-width brackets, and in
    // lower case. So “甲公司（北京）” and “甲公司 (北京)” both become “甲公司北京” and do not count as a switch.
    static const QRegularExpression removed(QStringLiteral("[\\s()（）]"), QRegularExpression::UseUnicodePropertiesOption);
    QStringList companies;
    for (const QJsonValue &value : m_panel->Selection().value(QStringLiteral("sourceCompanies")).toArray()) {
        const QString name = value.toString().remove(removed).toLower();
        if (!name.isEmpty() && !companies.contains(name))
            companies << name;
    }
    // With no name or several names the company is undecided, so the last known one is kept.
    // Material for A, then for A and B, then for A again leaves the shares alone; ending with B
    // alone resets them.
    if (companies.size() != 1)
        return;
    // The first company ever seen resets nothing, so shares typed in before the upload survive it.
    if (!m_lastSourceCompany.isEmpty() && m_lastSourceCompany != companies.first())
        ResetShares(QStringLiteral("企业已切换，请重新填写股权"));
    m_lastSourceCompany = companies.first();
}

void ReportCenterPage::ResetShares(const QString &title)
{
    for (int row = 0; row < m_shareholders->rowCount(); ++row) {
        auto share = qobject_cast<QDoubleSpinBox *>(m_shareholders->cellWidget(row, 1));
        // Without the blocker each cleared row would run the total and HandleInputsChanged again.
        // UpdateShareTotal is called once after the loop instead.
        const QSignalBlocker blocker(share);
        share->setValue(0);
    }
    UpdateShareTotal();
    m_equity->setTitle(title);
}

// Copies the panel's records and the page's inputs into one value that a worker can use without
// touching widgets. It is also called for readiness checks, so it must cope with an empty record
// and an empty selection.
IntegratedReportRequest ReportCenterPage::BuildRequest() const
{
    IntegratedReportRequest request;
    const QJsonObject &record = m_panel->ImportRecord();
    const QJsonObject &selection = m_panel->Selection();
    const QJsonArray files = record.value(QStringLiteral("files")).toArray();
    // The panel hands this out as a shared pointer, since a QTemporaryDir by default deletes its
    // folder when its last owner goes.
    request.stagingDirectory = m_panel->StagingDirectory();
    for (const QJsonValue &value : selection.value(QStringLiteral("appendix")).toArray()) {
        // The appendix lists positions in the record's file array. A value that is not a number
        // becomes -1 and is skipped, as is an index past the end.
        const int index = value.toInt(-1);
        if (index < 0 || index >= files.size())
            continue;
        const QJsonObject file = files.at(index).toObject();
        const QJsonObject inspection = file.value(QStringLiteral("inspection")).toObject();
        ReportAttachment attachment;
        attachment.path = file.value(QStringLiteral("path")).toString();
        const QJsonArray sources = file.value(QStringLiteral("sources")).toArray();
        attachment.name = sources.isEmpty() ? QStringLiteral("资料") : sources.first().toString();
        // An inspection that has an invoice entry makes the file an invoice attachment; files
        // without one are filed under the financial statements.
        attachment.invoice = inspection.contains(QStringLiteral("invoice"));
        attachment.module = attachment.invoice ? QStringLiteral("purchase-sales-invoices")
                                               : QStringLiteral("financial-statements");
        attachment.original = file.value(QStringLiteral("originalPath")).toString();
        attachment.snapshotHash = file.value(QStringLiteral("sha256")).toString();
        for (const QJsonValue &path : file.value(QStringLiteral("originalPaths")).toArray())
            attachment.originalPaths << path.toString();
        attachment.invoiceAppendixCells = EstimateAppendixCells(inspection);
        if (attachment.invoice)
            attachment.invoiceSide = InvoiceSideOf(selection, index);
        request.attachments << attachment;
    }
    for (const QJsonValue &value : selection.value(QStringLiteral("vavorariSources")).toArray()) {
        const QJsonObject source = value.toObject();
        // Two fingerprints per source: one for the file at path and one for the file at
        // sourcePath, each under its own name.
        request.sourceFingerprints.insert(source.value(QStringLiteral("path")).toString(),
                                          source.value(QStringLiteral("sha256")).toString());
        request.sourceFingerprints.insert(source.value(QStringLiteral("sourcePath")).toString(),
                                          source.value(QStringLiteral("sourceSha256")).toString());
    }
    // Inserted after the selection's fingerprints, so for a path in both places the import
    // record's hash is the one that stays.
    const QJsonObject fingerprints = record.value(QStringLiteral("sourceFingerprints")).toObject();
    for (auto it = fingerprints.begin(); it != fingerprints.end(); ++it)
        request.sourceFingerprints.insert(it.key(), it.value().toString());
    for (const QJsonValue &company : selection.value(QStringLiteral("sourceCompanies")).toArray())
        request.sourceCompanies << company.toString();
    request.vavorariSources = selection.value(QStringLiteral("vavorariSources")).toArray();
    request.invoiceTableNotices = selection.value(QStringLiteral("invoiceTableNotices")).toArray();
    request.sourceIdentities = selection.value(QStringLiteral("sourceIdentities")).toArray();
    request.financialFiles = SelectedSourcePaths(record, selection, QStringLiteral("financial"));
    request.purchaseFiles = SelectedSourcePaths(record, selection, QStringLiteral("purchase"));
    request.salesFiles = SelectedSourcePaths(record, selection, QStringLiteral("sales"));
    // value(0) gives an empty string for an empty list, so this list has two entries in a fixed
    // order, purchase then sales. With sales material alone it is an empty string followed by the
    // sales file.
    request.invoiceFiles = QStringList{request.purchaseFiles.value(0), request.salesFiles.value(0)};
    request.parameters = m_parameters->CurrentParameters();
    request.parameters.financialHtmlTheme = request.parameters.taxHtmlTheme = m_theme->currentData().toString();
    request.hideCompany = m_hideCompany->isChecked();
    request.financial = IsChecked(0);
    request.tax = IsChecked(1);
    request.invoices = IsChecked(2);
    request.closure = IsChecked(3);
    request.equity = IsChecked(4);
    request.target = m_targetType->currentIndex();
    for (int row = 0; row < m_shareholders->rowCount(); ++row) {
        EquityOwnerRow owner;
        owner.type = qobject_cast<QComboBox *>(m_shareholders->cellWidget(row, 0))->currentIndex();
        owner.share = qobject_cast<QDoubleSpinBox *>(m_shareholders->cellWidget(row, 1))->value();
        // The GP column is hidden but keeps its ticks when the type changes from partnership to
        // company; the test on the target keeps such a leftover tick out of the request.
        owner.gp = request.target == 1 && qobject_cast<QCheckBox *>(m_shareholders->cellWidget(row, 2))->isChecked();
        request.owners << owner;
    }
    request.runtime = RuntimeRoot();
    request.format = m_format;
    return request;
}

// Sets the tick, text and tooltip of the five kinds from the panel's state, the readiness results
// and the user's own choices. It changes no results itself, so it can be called whenever one of
// these may have changed.
void ReportCenterPage::RefreshReportChoices()
{
    const QJsonObject &selection = m_panel->Selection();
    const QJsonObject selected = selection.value(QStringLiteral("selected")).toObject();
    const bool purchase = !SelectedSourcePaths(m_panel->ImportRecord(), selection, QStringLiteral("purchase")).isEmpty();
    const bool sales = !SelectedSourcePaths(m_panel->ImportRecord(), selection, QStringLiteral("sales")).isEmpty();
    // The invoice label names one direction when there is material for just that one. With both or
    // with neither, purchase equals sales and the general label is used.
    const QString labels[5] = {QStringLiteral("财务分析"), QStringLiteral("税务分析"),
                               purchase == sales ? QStringLiteral("进销项分析")
                               : purchase        ? QStringLiteral("进项分析")
                                                 : QStringLiteral("销项分析"),
                               QStringLiteral("企业科目建议"), QStringLiteral("股权结构")};
    for (int kind = 0; kind < 5; ++kind) {
        QString status;
        bool ready;
        bool unreadable = false;
        if (kind == 4) {
            status = IsEquityComplete() ? QStringLiteral("已填写") : QStringLiteral("待填写");
            // Equity needs no upload, so it counts as ready even when unfilled. It is therefore
            // ticked by default, and CanGenerate and HandleGenerateClicked deal with missing
            // shares later.
            ready = true;
        } else if (m_readinessTask) {
            status = QStringLiteral("核验中");
            ready = false;
        } else {
            ready = m_panel->IsReady() && m_available[kind];
            if (m_panel->IsRunning()) {
                status = QStringLiteral("核验中");
            } else if (ready) {
                // A ready module's note: the invoices' merge, or statements whose own figures disagree.
                status = !m_details[kind].isEmpty() ? m_details[kind] : QStringLiteral("可生成");
            } else if (!m_details[kind].isEmpty()) {
                status = m_details[kind];
            } else if (!(status = UnreadableMaterial(*m_panel, kind)).isEmpty()) {
                unreadable = true;
            } else if (kind == 2) {
                status = selection.value(QStringLiteral("availabilityProblems")).toArray().isEmpty()
                             ? QStringLiteral("缺进项或销项")
                             : QStringLiteral("发票明细需补充");
            } else if (selected.value(QStringLiteral("balance")).toArray().isEmpty()) {
                status = QStringLiteral("缺资产负债表");
            } else if (kind != 3 && selected.value(QStringLiteral("profit")).toArray().isEmpty()) {
                // Closure is left out because it needs the balance sheet alone.
                status = QStringLiteral("缺利润表");
            } else {
                status = QStringLiteral("资料待确认");
            }
        }
        QCheckBox *box = m_kinds[kind];
        const QSignalBlocker blocker(box);
        // -1 means the user has not decided, and the box then follows readiness. With a choice of
        // 0 a ready part stays unticked; with 1 an unready part stays ticked, and CanGenerate
        // refuses until its material is there.
        box->setChecked(m_userChoice[kind] == 1 || (m_userChoice[kind] == -1 && ready));
        // A long reason would stretch the row of boxes, so from 13 characters on an unready part
        // shows a short phrase, as does an unreadable file. The tooltip and the accessible
        // description keep the full text. A ready part shows its note at full length.
        box->setText(labels[kind] + QStringLiteral(" · ")
                     + (unreadable                     ? QStringLiteral("文件未能读取")
                        : status.size() >= 13 && !ready ? QStringLiteral("资料需补充")
                                                        : status));
        box->setToolTip(status);
        box->setAccessibleDescription(status);
    }
    m_equity->setVisible(IsChecked(4));
}

void ReportCenterPage::RefreshActions()
{
    if (!m_built)
        return;
    // Must come first: the roles and the button states below depend on IsChecked, which reads the
    // ticks set here.
    RefreshReportChoices();
    QStringList roles;
    // The panel is told which material the ticked parts need. Financial or tax analysis needs both
    // statements, closure alone just the balance sheet. With only equity ticked the list is empty.
    if (IsChecked(0) || IsChecked(1))
        roles << QStringLiteral("balance") << QStringLiteral("profit");
    else if (IsChecked(3))
        roles << QStringLiteral("balance");
    if (IsChecked(2))
        roles << QStringLiteral("invoice");
    m_panel->SetRequiredRoles(roles);
    m_panel->RefreshStatus();
    m_generate->setEnabled(!m_resultPath.isEmpty() || CanGenerate());
    m_generate->setText(!m_resultPath.isEmpty() ? QStringLiteral("打开报告")
                        : m_lastRunFailed       ? QStringLiteral("重试生成")
                                                : QStringLiteral("生成报告"));
    const bool running = m_reportTask != nullptr;
    m_content->setEnabled(!running);
    m_options->setEnabled(!running);
    m_cancel->setVisible(running);
    m_retryLocation->setVisible(!running && m_offerNewLocation);
}

// Called after a change that may make the last report outdated. The status text is worked out by
// precedence: each later test may overwrite the earlier text, so the most pressing reason has to
// be tested last.
void ReportCenterPage::HandleInputsChanged()
{
    m_resultPath.clear();
    // Tasks and question boxes remember the revision they began with and compare it when they
    // finish; this step is what makes their answers stale.
    ++m_inputRevision;
    m_lastRunFailed = false;
    m_offerNewLocation = false;
    if (!m_built)
        return;
    if (m_reportTask) {
        // The progress text stays; the run ends on its own.
        m_reportTask->cancelRequested->exchange(true);
        RefreshActions();
        return;
    }
    QString text;
    if (!m_panel->ImportRecord().value(QStringLiteral("files")).toArray().isEmpty())
        text = m_panel->IsReady() ? QString() : QStringLiteral("请先处理资料中的待确认项目。");
    else
        text = CanGenerate() ? QString() : QStringLiteral("先上传资料，再生成报告。");
    if (IsChecked(4) && !IsEquityComplete())
        text = HasReadyReportChoice() ? QStringLiteral("其他报告已就绪；股权待填写，可在生成时选择本次不含股权。")
                                      : QStringLiteral("股权待填写；请填写持股比例，或上传资料生成其他报告。");
    // Names the first ticked part that is not available and stops there, so the user gets one
    // problem at a time.
    for (int kind = 0; kind < 4; ++kind) {
        if (IsChecked(kind) && !m_available[kind]) {
            text = ClassifyImportMessage(m_details[kind],
                                         QStringLiteral("所选报告资料尚未就绪，请按上方说明补充资料，或取消对应报告。"));
            break;
        }
    }
    // Asked even when the financial part is not ticked, because an unready part is unticked by
    // default and its reason would otherwise not reach the status line. An empty answer leaves the
    // earlier text.
    if (m_panel->IsReady() && !m_readinessTask && !m_available[0]) {
        const QString advice = ClassifyImportMessage(m_details[0], QString());
        if (!advice.isEmpty())
            text = advice;
    }
    // A file that could not be read holds the folder back whatever else is
    // missing: its name and the reason come first.
    if (!m_panel->IsRunning() && !m_panel->IsReady()) {
        const QString unreadable = m_panel->UnreadableText();
        if (!unreadable.isEmpty())
            text = unreadable;
    }
    // Tested last because the texts above rest on results that the running check is about to
    // replace.
    if (m_readinessTask)
        text = QStringLiteral("正在核验哪些报告可以生成…");
    m_status->setText(text);
    RefreshActions();
}

bool ReportCenterPage::HasReadyReportChoice() const
{
    for (int kind = 0; kind < 4; ++kind)
        if (IsChecked(kind) && m_available[kind])
            return true;
    return false;
}

// Says whether a click may start a run. A ticked part without its material blocks the whole run,
// but ticked equity that is incomplete does not as long as another part is ready:
// HandleGenerateClicked then asks what to do.
bool ReportCenterPage::CanGenerate() const
{
    if (m_reportTask || m_readinessTask || m_panel->IsRunning())
        return false;
    const bool hasFiles = !m_panel->ImportRecord().value(QStringLiteral("files")).toArray().isEmpty();
    if (hasFiles && !m_panel->IsReady())
        return false;
    bool any = false;
    for (int kind = 0; kind < 5; ++kind) {
        if (!IsChecked(kind))
            continue;
        any = true;
        if (kind < 4 && !m_available[kind])
            return false;
    }
    // Without any files equity is the one part that can be built, so it has to be ticked, and the
    // last line then also requires its shares to be complete.
    if (!any || (!hasFiles && !IsChecked(4)))
        return false;
    return HasReadyReportChoice() || (IsChecked(4) && IsEquityComplete());
}

// Keeps at most one check running and its results in step with the selection and the parameters.
// When the inputs change during a check, that check is cancelled and HandleReadinessFinished calls
// this method again, which starts the next one.
void ReportCenterPage::RefreshReadiness()
{
    const IntegratedReportRequest request = BuildRequest();
    // Identifies what was checked. QJsonObject keeps its keys sorted, so equal contents give equal
    // text. Theme, format and shares are not part of it, so changing them triggers no new check.
    const QString key = QString::fromUtf8(
        QJsonDocument(QJsonObject{{QStringLiteral("selection"), m_panel->Selection()},
                                  {QStringLiteral("parameters"),
                                   VavorariParametersSummary(request.parameters, QStringLiteral("｜"))}})
            .toJson(QJsonDocument::Compact));
    if (m_panel->IsReady()) {
        if (!m_readinessTask) {
            // No task is running and the key is the same, so the results at hand already belong to
            // these inputs. This also ends the cycle after a successful check, when
            // HandleReadinessFinished calls back in.
            if (key == m_lastReadinessKey) {
                RefreshReportChoices();
                return;
            }
            auto task = new ReportReadinessTask(this);
            task->readinessKey = key;
            task->request = request;
            const QJsonObject selected = m_panel->Selection().value(QStringLiteral("selected")).toObject();
            // Reviewing the statements takes both of them, so it is requested only when a balance
            // sheet and an income statement are selected.
            task->reviewStatements = !selected.value(QStringLiteral("balance")).toArray().isEmpty()
                                     && !selected.value(QStringLiteral("profit")).toArray().isEmpty();
            m_lastReadinessKey = key;
            m_readinessTask = task;
            setProperty("reportReadinessBusy", true);
            RefreshReportChoices();
            // Connected before the start so that even a very short run is noticed. With the page
            // as context the handler runs on the GUI thread.
            connect(task, &QThread::finished, this, [this, task] { HandleReadinessFinished(task); });
            task->start(QThread::InheritPriority);
        } else {
            if (m_readinessTask->readinessKey != key)
                m_readinessTask->cancelRequested.exchange(true);
            RefreshReportChoices();
        }
        return;
    }
    if (m_readinessTask)
        m_readinessTask->cancelRequested.exchange(true);
    // Forgetting the key matters as much as clearing the results: if the same selection becomes
    // ready again, it must be checked again instead of being taken as already known.
    m_lastReadinessKey.clear();
    m_invoiceReviewText.clear();
    for (int kind = 0; kind < 4; ++kind) {
        m_available[kind] = false;
        m_details[kind].clear();
    }
    RefreshReportChoices();
}

void ReportCenterPage::HandleReadinessFinished(ReportReadinessTask *task)
{
    // Has to be cleared before RefreshReadiness below, which would otherwise take the finished
    // task for a running one and start nothing.
    m_readinessTask = nullptr;
    setProperty("reportReadinessBusy", false);
    if (!task->cancelRequested.load()) {
        for (int kind = 0; kind < 4; ++kind) {
            m_available[kind] = task->moduleReady.value(kind);
            m_details[kind] = task->moduleMessages.value(kind);
        }
        m_invoiceReviewText = task->invoiceNote;
    } else {
        // The key was stored when the task started, but a cancelled task delivers no results.
        // Without this, going back to the same inputs would look as if they had been checked.
        m_lastReadinessKey.clear();
    }
    task->deleteLater();
    // After a cancel this starts the check for the current inputs; after a success the key matches
    // and just the boxes are refreshed. The call that follows brings the status text and the
    // revision up to date.
    RefreshReadiness();
    HandleInputsChanged();
}

void ReportCenterPage::HandleGenerateClicked()
{
    if (!CanGenerate())
        return;
    // CanGenerate lets incomplete equity through when another part is ready, so the user decides
    // here whether to fill it in or leave it out.
    if (IsChecked(4) && !IsEquityComplete()) {
        AskAboutEquity();
        return;
    }
    StartGeneration(BuildRequest());
}

void ReportCenterPage::AskAboutEquity()
{
    if (m_equityQuestion)
        return;
    auto box = new QMessageBox(QMessageBox::Question, QStringLiteral("股权待填写"),
                               QStringLiteral("其他报告已就绪。现在填写股权，还是本次只生成其他报告？"),
                               QMessageBox::NoButton, this, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box->setObjectName(QStringLiteral("integratedEquityConfirmation"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    QPushButton *fill = box->addButton(QStringLiteral("去填写"), QMessageBox::RejectRole);
    QPushButton *without = box->addButton(QStringLiteral("本次不含股权"), QMessageBox::AcceptRole);
    box->setDefaultButton(fill);
    m_equityQuestion = box;
    // The box is opened without blocking, so the inputs may change before it is answered. An
    // answer to an outdated question neither starts a run nor moves the focus.
    const quint64 revision = m_inputRevision;
    connect(box, &QMessageBox::finished, this, [this, box, without, revision] {
        if (revision != m_inputRevision)
            return;
        // The state is tested again at the time of the answer. As equity is about to be left out,
        // at least one other part must be ready or the report would have no chosen part.
        if (box->clickedButton() == without && CanGenerate() && HasReadyReportChoice()) {
            IntegratedReportRequest request = BuildRequest();
            // Changed in this request only. The equity box stays ticked, so the next run asks
            // again if the shares are still incomplete.
            request.equity = false;
            StartGeneration(request);
            return;
        }
        // Every way of closing the box other than leaving equity out, or a start that is no longer
        // possible, leads to the first owner's share.
        if (m_shareholders->rowCount() > 0)
            m_shareholders->cellWidget(0, 1)->setFocus();
    });
    box->open();
}

void ReportCenterPage::StartGeneration(IntegratedReportRequest request)
{
    // The readiness check left a note about the invoices, so the user must confirm it before a
    // report with invoices is built. Going back is both the default and the escape answer.
    if (request.invoices && !m_invoiceReviewText.isEmpty()) {
        const quint64 before = m_inputRevision;
        QMessageBox box(QMessageBox::Warning, QStringLiteral("请核对发票"), m_invoiceReviewText, QMessageBox::NoButton,
                        this);
        box.setTextFormat(Qt::PlainText);
        box.setObjectName(QStringLiteral("invoiceReviewConfirmation"));
        QPushButton *back = box.addButton(QStringLiteral("返回核对"), QMessageBox::NoRole);
        QPushButton *go = box.addButton(QStringLiteral("继续生成"), QMessageBox::YesRole);
        box.setDefaultButton(back);
        box.setEscapeButton(back);
        box.exec();
        // exec runs its own event loop, so a readiness check or an import can finish while the box
        // is open. The run goes on only if the inputs are still those the request was built from.
        if (box.clickedButton() != go || m_inputRevision != before || !CanGenerate())
            return;
    }
    // Each run gets a revision of its own, so question boxes that are still waiting from before it
    // become outdated. The draft and the publishing step share this number.
    const quint64 revision = ++m_inputRevision;
    auto task = new IntegratedReportTask(this);
    task->request = request;
    task->outputFolder = OutputFolder();
    LaunchTask(task, revision);
}

// Common start for both phases. m_reportTask is set before RefreshActions, which reads it to lock
// the inputs and show the cancel button.
void ReportCenterPage::LaunchTask(IntegratedReportTask *task, quint64 revision)
{
    m_reportTask = task;
    if (isVisible())
        m_progressTimer->start();
    m_lastRunFailed = false;
    m_offerNewLocation = false;
    RefreshActions();
    setProperty("reportCenterBusy", true);
    connect(task, &QThread::finished, this, [this, task, revision] { HandleTaskFinished(task, revision); });
    task->start(QThread::InheritPriority);
}

void ReportCenterPage::ShowInputsChanged()
{
    m_status->setText(kInputsChanged);
}

// Ends either phase. The order of the tests decides the outcome: changed inputs, then cancel, then
// a failed publish, then the draft's own result, and finally a published report.
void ReportCenterPage::HandleTaskFinished(IntegratedReportTask *task, quint64 revision)
{
    m_reportTask = nullptr;
    m_progressTimer->stop();
    RefreshActions();
    setProperty("reportCenterBusy", false);
    // The deletion waits until control is back in the event loop, so the task can still be read
    // throughout this method. Anything needed later, as by the question box below, has to be
    // copied.
    task->deleteLater();
    // Tested before the cancel flag, because a changed input sets that flag too and would
    // otherwise be reported as a cancel by the user.
    if (m_inputRevision != revision) {
        ShowInputsChanged();
        return;
    }
    // A cancel that comes too late, after the report was published, is ignored and the finished
    // report is opened as usual.
    if (task->cancelRequested->load() && !(task->publishPhase && task->published)) {
        m_status->setText(QStringLiteral("已取消生成"));
        return;
    }
    if (task->publishPhase && !task->published) {
        m_lastRunFailed = m_offerNewLocation = true;
        m_status->setText(task->FailureText());
        RefreshActions();
        return;
    }
    if (!task->publishPhase) {
        if (!task->draft.error.isEmpty()) {
            m_lastRunFailed = true;
            // A draft can also fail because of the target folder. Only then does another location
            // help, so the button is not offered for other errors.
            m_offerNewLocation = task->writeCheckFailed;
            m_status->setText(task->FailureText());
            RefreshActions();
            return;
        }
        // A draft without warnings goes straight on to publishing. The false records that the user
        // was not asked to confirm anything.
        if (task->draft.warnings.isEmpty()) {
            StartPublishing(task->request, task->draft, revision, false);
            return;
        }
        auto box = new QMessageBox(QMessageBox::Question, QStringLiteral("核对报告资料"),
                                   task->draft.warnings.join(QStringLiteral("\n\n"))
                                       + QStringLiteral("\n\n确认继续生成报告吗？"),
                                   QMessageBox::Yes | QMessageBox::Cancel, this);
        box->setTextFormat(Qt::PlainText);
        box->setDefaultButton(QMessageBox::Cancel);
        box->setObjectName(QStringLiteral("integratedPeriodConfirmation"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::WindowModal);
        // Copies for the handler: by the time the user answers, the task that owns the originals
        // has been deleted.
        const IntegratedReportRequest request = task->request;
        const IntegratedReportDraft draft = task->draft;
        connect(box, &QMessageBox::finished, this, [this, request, draft, revision](int answer) {
            if (answer != QMessageBox::Yes)
                m_status->setText(QStringLiteral("已取消，未保存综合报告。"));
            else if (m_inputRevision != revision)
                ShowInputsChanged();
            else
                StartPublishing(request, draft, revision, true);
        });
        box->open();
        return;
    }
    // Storing the path turns the generate button into the open button until an input changes.
    m_resultPath = task->targetPath;
    RefreshActions();
    int chapters = 0;
    int complete = 0;
    for (const auto &chapter : task->draft.chapters) {
        // Template chapters do not depend on the material and are left out of both counts. With 2
        // template, 3 ready, 1 partial and 1 other chapter, chapters is 5 and complete is 4, so
        // the status reports 1 incomplete part.
        if (chapter->status == QLatin1String("template"))
            continue;
        ++chapters;
        if (chapter->status == QLatin1String("ready") || chapter->status == QLatin1String("partial"))
            ++complete;
    }
    if (task->draft.hasUnshownSources)
        m_status->setText(QStringLiteral("部分附件未能展示，请查看报告附件中的说明。"));
    else if (complete < chapters)
        m_status->setText(QStringLiteral("有 %1 个板块资料不全，请查看报告中标注的原因。").arg(chapters - complete));
    else
        m_status->clear();
    // Comes after the status text, so that a notice about a failed opening replaces it and is not
    // overwritten.
    OpenReport();
}

// Starts the second phase with the first phase's request and draft, so what is saved is what the
// user confirmed. The revision is handed on rather than raised, so a change since the start still
// counts. The file name is made here, when publishing begins.
void ReportCenterPage::StartPublishing(const IntegratedReportRequest &request, const IntegratedReportDraft &draft,
                                       quint64 revision, bool confirmed)
{
    auto task = new IntegratedReportTask(this);
    task->publishPhase = true;
    task->request = request;
    task->draft = draft;
    task->confirmed = confirmed;
    task->targetPath = QDir(OutputFolder()).filePath(IntegratedReportFileName(request.format));
    LaunchTask(task, revision);
}

void ReportCenterPage::ShowProgress()
{
    // After a cancel request the text set for it must stay, so progress no longer overwrites it.
    if (!m_reportTask || !isVisible() || m_reportTask->cancelRequested->load())
        return;
    if (m_reportTask->publishPhase) {
        m_status->setText(m_format == QLatin1String("docx") ? QStringLiteral("正在转换 Word 正文、表格与图形，可随时取消…")
                                                            : QStringLiteral("正在保存综合报告…"));
        return;
    }
    static const QStringList steps{QStringLiteral("读取财报与分析"), QStringLiteral("生成财税内容"),
                                   QStringLiteral("分析进销项"),     QStringLiteral("核对资料期间"),
                                   QStringLiteral("生成企业科目建议"), QStringLiteral("生成股权章节"),
                                   QStringLiteral("展示附件与整合目录")};
    // The worker's step number is an index into the list: 0 shows the reading of the statements, 6
    // the attachments and contents. value() gives an empty string for a number outside the list,
    // which leaves just the dots.
    m_status->setText(steps.value(m_reportTask->progressStep.load()) + QStringLiteral("…"));
}

void ReportCenterPage::OpenReport()
{
    const SavedReportOpening opening = OpenSavedReport(m_resultPath);
    if (!opening.opened)
        m_status->setText(opening.notice);
    // Only for Word reports does the result of opening decide whether another save location is
    // offered; RefreshActions then shows or hides that button.
    if (opening.word) {
        m_offerNewLocation = opening.offerNewLocation;
        RefreshActions();
    }
}
