#include "smarttax/payroll/annual_planning_dialog.h"

#include "smarttax/calculators/scenario_table.h"
#include "smarttax/dialogs/result_typewriter.h"
#include "smarttax/dialogs/scenario_help_dialog.h"
#include "smarttax/dialogs/tax_parameter_dialog.h"
#include "smarttax/payroll/annual_planning_job.h"
#include "smarttax/payroll/deduction_items_dialog.h"
#include "smarttax/payroll/social_contribution_dialog.h"
#include "widgets/field_marks.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTimer>
#include <QVBoxLayout>

#include <limits>

namespace smarttax {

namespace {

const char kScenarioId[] = "annual-planning";

double ReadValue(const QString &text, bool emptyIsNaN)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return emptyIsNaN ? nan : 0;
    static const QRegularExpression plain(QStringLiteral("^[+-]?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?$"));
    if (!plain.match(trimmed).hasMatch())
        return nan;
    bool ok = false;
    const double value = QLocale::c().toDouble(trimmed, &ok);
    return ok ? value : nan;
}

QString CellText(const QTextTableCell &cell)
{
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    QString text = cursor.selectedText();
    text.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
    return text;
}

}   // namespace

AnnualPlanningController::~AnnualPlanningController()
{
    if (m_job) {
        m_job->wait();
        delete m_job;
    }
}

bool AnnualPlanningController::Start(const QMap<QString, double> &values, const SocialContributionChoice &social,
                                     const DeductionChoice *deduction)
{
    if (m_job)
        return false;
    const quint64 number = ++m_request;
    auto job = new AnnualPlanningJob;
    job->request.scenarioId = QLatin1String(kScenarioId);
    job->request.values = values;
    job->request.socialChoice = social;
    job->request.socialConfirmed = !social.regionId.isEmpty();
    if (deduction)
        job->request.deductionChoice = *deduction;
    m_job = job;
    connect(job, &QThread::finished, this, [this, job, number] {
        const SmartTaxResult result = job->result;
        m_job.clear();
        job->deleteLater();
        emit BusyChanged(false);
        if (number == m_request)
            emit Completed(result);
    });
    emit BusyChanged(true);
    job->start(QThread::InheritPriority);
    return true;
}

QGZCHDlg::QGZCHDlg(QWidget *parent) : QDialog(parent)
{
    BuildForm();
    UpdateComputedFields();
    ClearResult();
    UpdateComputedFields();
}

namespace {

// The texts of the form, by object name, in the order the form shows them.
const QList<QPair<const char *, const char *>> &FormTexts()
{
    static const QList<QPair<const char *, const char *>> texts {
        {"label_tip", "填写全年收入和个人扣除金额，比较工资与年终奖分配。金额单位：元。"},
        {"label_gross", "全年税前总收入（元）"},
        {"label_social", "每月个人承担社保（元）"},
        {"label_fund", "每月个人承担公积金（元）"},
        {"label_special", "每月专项附加扣除（元）"},
        {"label_months", "工资发放月数"},
        {"checkBox_sb_change", "仅社保随工资变化"},
        {"checkBox_sbgjj_change", "社保和公积金都随工资变化"},
        {"linkedParameters", "联动参数（填写实际地区、年度对应的基数与个人比例）"},
        {"label_socialMin", "社保基数下限（元）"},
        {"label_socialMax", "社保基数上限（元）"},
        {"label_pensionRate", "养老保险个人比例（%）"},
        {"label_medicalRate", "医疗保险个人比例（%）"},
        {"label_unemploymentRate", "失业保险个人比例（%）"},
        {"label_fundMin", "公积金基数下限（元）"},
        {"label_fundMax", "公积金基数上限（元）"},
        {"label_fundRate", "公积金个人比例（%）"},
        {"label_extraFundRate", "补充公积金比例（%）"},
        {"pushButton_calc", "测算"},
        {"pushButton_reset", "清除结果"},
        {"pushButton_showAll", "显示全部"},
        {"missingHelp", "可在参数查询中查看适用标准。未收录的参数请核对后手工填写。"},
    };
    return texts;
}

const char *const kLinkedKeys[] = {"socialMin", "socialMax", "pensionRate", "medicalRate", "unemploymentRate",
                                   "fundMin",   "fundMax",   "fundRate",    "extraFundRate"};

} // namespace

void QGZCHDlg::SetupUi(QDialog *dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("QGZCHDlg"));
    dialog->resize(940, 680);
    auto layout = new QVBoxLayout(dialog);
    layout->setObjectName(QStringLiteral("verticalLayout"));

    auto tip = new QLabel(dialog);
    tip->setObjectName(QStringLiteral("label_tip"));
    tip->setWordWrap(true);
    layout->addWidget(tip);

    auto scroll = new QScrollArea(dialog);
    scroll->setObjectName(QStringLiteral("inputScroll"));
    scroll->setWidgetResizable(true);
    auto contents = new QWidget(scroll);
    contents->setObjectName(QStringLiteral("inputContents"));
    auto inputLayout = new QVBoxLayout(contents);
    inputLayout->setObjectName(QStringLiteral("inputLayout"));
    auto form = new QFormLayout;
    form->setObjectName(QStringLiteral("inputForm"));
    inputLayout->addLayout(form);
    const QList<QPair<const char *, const char *>> rows {{"label_gross", "lineEdit_zsr"},
                                                         {"label_social", "lineEdit_sb"},
                                                         {"label_fund", "lineEdit_gjj"},
                                                         {"label_special", "lineEdit_zxfjkc"}};
    for (const auto &row : rows) {
        auto label = new QLabel(contents);
        label->setObjectName(QLatin1String(row.first));
        auto edit = new QLineEdit(contents);
        edit->setObjectName(QLatin1String(row.second));
        label->setBuddy(edit);
        form->addRow(label, edit);
    }
    auto monthsLabel = new QLabel(contents);
    monthsLabel->setObjectName(QStringLiteral("label_months"));
    auto months = new QComboBox(contents);
    months->setObjectName(QStringLiteral("comboBox"));
    monthsLabel->setBuddy(months);
    form->addRow(monthsLabel, months);

    auto socialOnly = new QCheckBox(contents);
    socialOnly->setObjectName(QStringLiteral("checkBox_sb_change"));
    auto socialAndFund = new QCheckBox(contents);
    socialAndFund->setObjectName(QStringLiteral("checkBox_sbgjj_change"));
    inputLayout->addWidget(socialOnly);
    inputLayout->addWidget(socialAndFund);

    auto linked = new QGroupBox(contents);
    linked->setObjectName(QStringLiteral("linkedParameters"));
    auto linkedForm = new QFormLayout(linked);
    linkedForm->setObjectName(QStringLiteral("linkedForm"));
    for (const char *key : kLinkedKeys) {
        auto label = new QLabel(linked);
        label->setObjectName(QStringLiteral("label_") + QLatin1String(key));
        auto edit = new QLineEdit(linked);
        edit->setObjectName(QStringLiteral("lineEdit_") + QLatin1String(key));
        label->setBuddy(edit);
        linkedForm->addRow(label, edit);
    }
    inputLayout->addWidget(linked);
    scroll->setWidget(contents);
    layout->addWidget(scroll);

    auto actions = new QHBoxLayout;
    actions->setObjectName(QStringLiteral("actions"));
    for (const char *name : {"pushButton_calc", "pushButton_reset", "pushButton_showAll"}) {
        auto button = new QPushButton(dialog);
        button->setObjectName(QLatin1String(name));
        actions->addWidget(button);
    }
    layout->addLayout(actions);

    auto status = new QLabel(dialog);
    status->setObjectName(QStringLiteral("status"));
    status->setWordWrap(true);
    layout->addWidget(status);
    auto text = new QPlainTextEdit(dialog);
    text->setObjectName(QStringLiteral("plainTextEdit"));
    text->setReadOnly(true);
    text->setMinimumHeight(140);
    layout->addWidget(text);
    auto table = new QTableWidget(dialog);
    table->setObjectName(QStringLiteral("tableWidget"));
    table->setMinimumHeight(115);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(table);
    auto missing = new QLabel(dialog);
    missing->setObjectName(QStringLiteral("missingHelp"));
    missing->setWordWrap(true);
    layout->addWidget(missing);

    RetranslateUi(dialog);
    dialog->findChild<QPushButton *>(QStringLiteral("pushButton_calc"))->setDefault(true);
    QMetaObject::connectSlotsByName(dialog);
}

void QGZCHDlg::RetranslateUi(QDialog *dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("QGZCHDlg", "工资综合计税 · 年薪规划"));
    for (const auto &entry : FormTexts()) {
        const QString text = QCoreApplication::translate("QGZCHDlg", entry.second);
        QObject *widget = dialog->findChild<QObject *>(QLatin1String(entry.first));
        if (auto label = qobject_cast<QLabel *>(widget))
            label->setText(text);
        else if (auto button = qobject_cast<QAbstractButton *>(widget))
            button->setText(text);
        else if (auto group = qobject_cast<QGroupBox *>(widget))
            group->setTitle(text);
    }
    if (auto status = dialog->findChild<QLabel *>(QStringLiteral("status")))
        status->clear();
}

void QGZCHDlg::BuildForm()
{
    SetupUi(this);
    m_months = findChild<QComboBox *>(QStringLiteral("comboBox"));
    m_socialOnly = findChild<QCheckBox *>(QStringLiteral("checkBox_sb_change"));
    m_socialAndFund = findChild<QCheckBox *>(QStringLiteral("checkBox_sbgjj_change"));
    m_linked = findChild<QGroupBox *>(QStringLiteral("linkedParameters"));
    m_calculate = findChild<QPushButton *>(QStringLiteral("pushButton_calc"));
    m_showAll = findChild<QPushButton *>(QStringLiteral("pushButton_showAll"));
    m_status = findChild<QLabel *>(QStringLiteral("status"));
    m_text = findChild<QPlainTextEdit *>(QStringLiteral("plainTextEdit"));
    m_table = findChild<QTableWidget *>(QStringLiteral("tableWidget"));
    auto form = findChild<QFormLayout *>(QStringLiteral("inputForm"));
    auto contents = findChild<QWidget *>(QStringLiteral("inputContents"));
    auto layout = qobject_cast<QVBoxLayout *>(this->layout());

    // Added to the form: tool tips, lengths and starting texts, the edit
    // buttons beside the social and deduction amounts, the month choices.
    struct FieldSpec {
        const char *key;
        const char *edit;
        const char *start;
        const char *tip;
    };
    const FieldSpec visible[] = {
        {"gross", "lineEdit_zsr", "", "全年税前总收入，包括工资、年终奖及计入个税的提成、福利。最高支持 10 亿元。"},
        {"social", "lineEdit_sb", "", "每月个人承担的社保金额，不含单位承担部分。"},
        {"fund", "lineEdit_gjj", "", "每月个人承担的公积金金额，不含单位承担部分。"},
        {"special", "lineEdit_zxfjkc", "0", "每月专项附加扣除总额。"},
    };
    for (const FieldSpec &field : visible) {
        auto edit = findChild<QLineEdit *>(QLatin1String(field.edit));
        edit->setText(QString::fromUtf8(field.start));
        edit->setToolTip(QString::fromUtf8(field.tip));
        edit->setMaxLength(20);
        const QString key = QLatin1String(field.key);
        m_inputs.insert(key, edit);
        if (key != QLatin1String("social") && key != QLatin1String("special"))
            continue;
        int row = -1;
        QFormLayout::ItemRole role;
        form->getWidgetPosition(edit, &row, &role);
        form->removeWidget(edit);
        auto line = new QHBoxLayout;
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(edit);
        const bool social = key == QLatin1String("social");
        auto button = new QPushButton(QStringLiteral("编辑"), contents);
        button->setObjectName(social ? QStringLiteral("socialContributionEdit") : QStringLiteral("deductionItemsEdit"));
        button->setToolTip(social ? QStringLiteral("配置地区社保与公积金") : QStringLiteral("配置扣除项明细"));
        line->addWidget(button);
        form->setLayout(row, QFormLayout::FieldRole, line);
        if (social) {
            connect(button, &QPushButton::clicked, this, [this] {
                ConfigureSocialContributions(m_socialOnly->isChecked() ? 1 : m_socialAndFund->isChecked() ? 2 : 0);
            });
        } else {
            connect(button, &QPushButton::clicked, this, &QGZCHDlg::ConfigureDeductions);
        }
    }
    for (int month = 1; month <= 12; ++month)
        m_months->addItem(QString::number(month));
    m_months->setCurrentIndex(11);
    for (const char *key : kLinkedKeys) {
        auto edit = findChild<QLineEdit *>(QStringLiteral("lineEdit_") + QLatin1String(key));
        edit->setText(QStringLiteral("0"));
        edit->setMaxLength(20);
        m_inputs.insert(QLatin1String(key), edit);
    }
    m_linked->hide();
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    auto month = new QPushButton(QStringLiteral("打开逐月工资（另填月度数据）"), this);
    month->setObjectName(QStringLiteral("pushButton_month"));
    auto parameters = new QPushButton(QStringLiteral("查询扣除标准与地区参数"), this);
    parameters->setObjectName(QStringLiteral("pushButton_parameters"));
    auto help = new QPushButton(QStringLiteral("操作与计税帮助"), this);
    help->setObjectName(QStringLiteral("calculatorHelp_annual-planning"));
    help->setAutoDefault(false);
    layout->addWidget(month);
    layout->addWidget(parameters);
    layout->addWidget(help);

    setObjectName(QStringLiteral("qgzchDialog"));
    setStyleSheet(
        QStringLiteral("QDialog {background:#f5f7fa;color:#24313e;} QLineEdit,QPlainTextEdit,QTableWidget "
                       "{background:white;color:#24313e;} QLabel {color:#24313e;} QPushButton {padding:7px 14px;}"));

    m_controller = new AnnualPlanningController(this);
    m_timer = new QTimer(this);
    for (QLineEdit *edit : qAsConst(m_inputs))
        connect(edit, &QLineEdit::textChanged, this, &QGZCHDlg::Invalidate);
    connect(m_months, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &QGZCHDlg::Invalidate);
    // A special amount typed by hand drops the confirmed deduction set-up.
    connect(m_inputs.value(QStringLiteral("special")), &QLineEdit::textChanged, this, [this] {
        if (!m_updating) {
            m_deductionChoice = DeductionChoice();
            ClearComputedFieldState(m_inputs.value(QStringLiteral("special")));
        }
    });
    connect(m_showAll, &QPushButton::clicked, this, &QGZCHDlg::ShowAll);
    connect(m_timer, &QTimer::timeout, this, &QGZCHDlg::AdvanceText);
    connect(month, &QPushButton::clicked, this, &QGZCHDlg::MonthlyPayrollRequested);
    connect(parameters, &QPushButton::clicked, this, &QGZCHDlg::OpenParameters);
    connect(help, &QPushButton::clicked, this, &QGZCHDlg::OpenHelp);
    connect(m_controller, &AnnualPlanningController::Completed, this, &QGZCHDlg::ShowResult);
    connect(m_controller, &AnnualPlanningController::BusyChanged, this, &QGZCHDlg::HandleBusy);
}

QMap<QString, double> QGZCHDlg::CollectValues() const
{
    QMap<QString, double> values;
    for (auto it = m_inputs.constBegin(); it != m_inputs.constEnd(); ++it)
        values.insert(it.key(), ReadValue(it.value()->text(), it.key() == QLatin1String("gross")));
    values.insert(QStringLiteral("months"), m_months->currentIndex() + 1);
    values.insert(QStringLiteral("linked"), m_socialAndFund->isChecked() ? 2 : m_socialOnly->isChecked() ? 1 : 0);
    return values;
}

void QGZCHDlg::UpdateComputedFields()
{
    // The social amount always comes from the plan; the fund is the user's
    // input only while social insurance alone follows the salary. A linked
    // amount is ready until a result fills it in.
    QLineEdit *social = m_inputs.value(QStringLiteral("social"));
    QLineEdit *fund = m_inputs.value(QStringLiteral("fund"));
    const bool socialOnly = m_socialOnly->isChecked();
    const bool socialAndFund = m_socialAndFund->isChecked();
    const bool linked = !m_socialChoice.regionId.isEmpty() && (socialOnly || socialAndFund);
    const auto linkedState = [](const QLineEdit *edit) { return edit->text().isEmpty() ? 1 : 2; };
    SetComputedFieldState(social, linked ? linkedState(social) : 0, true);
    if (socialOnly && !socialAndFund)
        ClearComputedFieldState(fund);
    else
        SetComputedFieldState(fund, linked ? linkedState(fund) : 0, true);
}

void QGZCHDlg::HandleBusy(bool busy)
{
    m_calculate->setEnabled(!busy);
    if (busy)
        m_status->setText(QStringLiteral("正在测算…"));
}

void QGZCHDlg::ClearResult()
{
    m_updating = true;
    m_inputs.value(QStringLiteral("social"))->clear();
    if (!m_socialOnly->isChecked())
        m_inputs.value(QStringLiteral("fund"))->clear();
    m_updating = false;
    m_controller->InvalidateRequest();
    m_timer->stop();
    m_paragraphs.clear();
    m_paragraphIndex = 0;
    m_characterIndex = 0;
    m_text->clear();
    m_table->clear();
    m_table->setRowCount(0);
    m_table->setColumnCount(0);
    m_table->hide();
    m_showAll->setEnabled(false);
    m_status->clear();
    UpdateComputedFields();
}

void QGZCHDlg::Invalidate()
{
    if (!m_updating)
        ClearResult();
}

void QGZCHDlg::on_pushButton_reset_clicked()
{
    if (!m_updating)
        ClearResult();
}

void QGZCHDlg::closeEvent(QCloseEvent *event)
{
    if (!m_updating)
        ClearResult();
    QDialog::closeEvent(event);
}

void QGZCHDlg::SetParameterText(const QString &key, double value)
{
    m_inputs.value(key)->setText(QString::number(value, 'f', 2));
}

void QGZCHDlg::AcceptSocialChoice(const SocialContributionChoice &choice, int mode)
{
    const int previous = m_linkedMode;
    m_socialChoice = choice;
    m_linkedMode = mode;
    m_socialOnly->setChecked(mode == 1);
    m_socialAndFund->setChecked(mode == 2);
    m_updating = true;
    if (mode == 1 && previous != 1)
        m_inputs.value(QStringLiteral("fund"))->clear();
    const bool actual = choice.hasActualBases;
    SetParameterText(QStringLiteral("socialMin"), actual ? choice.actualSocialBase : choice.socialBaseMin);
    SetParameterText(QStringLiteral("socialMax"), actual ? choice.actualSocialBase : choice.socialBaseMax);
    SetParameterText(QStringLiteral("fundMin"), actual ? choice.actualHousingBase : choice.housingBaseMin);
    SetParameterText(QStringLiteral("fundMax"), actual ? choice.actualHousingBase : choice.housingBaseMax);
    SetParameterText(QStringLiteral("pensionRate"), choice.items.at(0).employeeRate);
    SetParameterText(QStringLiteral("medicalRate"), choice.items.at(1).employeeRate);
    SetParameterText(QStringLiteral("unemploymentRate"), choice.items.at(2).employeeRate);
    SetParameterText(QStringLiteral("fundRate"), choice.items.at(5).employeeRate);
    SetParameterText(QStringLiteral("extraFundRate"), choice.items.at(6).employeeRate);
    m_updating = false;
    ClearResult();
    m_linked->hide();
    UpdateComputedFields();
    m_status->setText(QStringLiteral("已确认 %1 参数 v%2；测算后按方案月工资填写个人缴费。")
                          .arg(choice.regionName)
                          .arg(choice.version));
}

bool QGZCHDlg::ConfigureSocialContributions(int mode)
{
    const int previous = m_linkedMode;
    SocialContributionDialog dialog(m_socialChoice, this);
    if (dialog.exec() != QDialog::Accepted) {
        m_socialOnly->setChecked(previous == 1);
        m_socialAndFund->setChecked(previous == 2);
        return false;
    }
    AcceptSocialChoice(dialog.Choice(), mode);
    return true;
}

bool QGZCHDlg::ConfigureDeductions()
{
    DeductionItemsDialog dialog(m_deductionChoice, this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    AcceptDeductionChoice(dialog.Choice());
    return true;
}

void QGZCHDlg::AcceptDeductionChoice(const DeductionChoice &choice)
{
    m_deductionChoice = choice;
    QLineEdit *special = m_inputs.value(QStringLiteral("special"));
    m_updating = true;
    special->setText(QString::number(double(choice.amounts.monthlyCents) / 100.0, 'f', 2));
    m_updating = false;
    ClearResult();
    SetComputedFieldState(special, 1, false);
    m_status->setText(QStringLiteral("已确认扣除项 v%1：专项附加 %2 元/月；面板月均 %3 元，年度项目按年计一次。")
                          .arg(choice.rules.version)
                          .arg(QString::number(double(choice.amounts.monthlyCents) / 100.0, 'f', 2),
                               QString::number(double(choice.amounts.averageMonthlyCents) / 100.0, 'f', 2)));
}

void QGZCHDlg::HandleCheckBox(QCheckBox *box, int mode)
{
    if (box->isChecked()) {
        ConfigureSocialContributions(mode);
        return;
    }
    m_linkedMode = 0;
    m_linked->hide();
    UpdateComputedFields();
    if (!m_updating)
        ClearResult();
}

void QGZCHDlg::on_checkBox_sb_change_clicked()
{
    HandleCheckBox(m_socialOnly, 1);
}

void QGZCHDlg::on_checkBox_sbgjj_change_clicked()
{
    HandleCheckBox(m_socialAndFund, 2);
}

void QGZCHDlg::on_pushButton_calc_clicked()
{
    if (m_controller->IsBusy())
        return;
    if (!m_updating)
        ClearResult();
    if ((!m_socialOnly->isChecked() && !m_socialAndFund->isChecked()) || m_socialChoice.regionId.isEmpty()) {
        m_status->setText(QStringLiteral("请选择社保缴费模式并确认社保配置。"));
        return;
    }
    QString message;
    if (!VerifySocialRegionCurrent(m_socialChoice, &message)) {
        m_status->setText(message);
        return;
    }
    if (m_socialOnly->isChecked() && m_inputs.value(QStringLiteral("fund"))->text().trimmed().isEmpty()) {
        m_status->setText(QStringLiteral("请填写每月个人承担的公积金金额。"));
        return;
    }
    if (m_deductionChoice.confirmed && !m_deductionChoice.MatchesCurrentRules(&message)) {
        m_status->setText(message);
        return;
    }
    m_controller->Start(CollectValues(), m_socialChoice, m_deductionChoice.confirmed ? &m_deductionChoice : nullptr);
}

void QGZCHDlg::ShowResult(smarttax::SmartTaxResult result)
{
    if (!result.ok) {
        m_status->setText(result.message);
        if (QLineEdit *field = m_inputs.value(result.failingKey))
            field->setFocus();
        return;
    }
    QString message;
    if (result.socialRegionVersion > 0 && !VerifySocialRegionCurrent(m_socialChoice, &message)) {
        m_status->setText(message);
        return;
    }
    if (result.deductionRulesVersion > 0 && !m_deductionChoice.MatchesCurrentRules(&message)) {
        m_status->setText(message);
        return;
    }

    m_paragraphs.clear();
    const int divStart = result.html.indexOf(QLatin1String("<div "));
    const int open = divStart >= 0 ? result.html.indexOf(QLatin1Char('>'), divStart) : -1;
    if (open >= 0) {
        const int close = result.html.indexOf(QLatin1String("</div>"), open + 1);
        const QString division = result.html.mid(open + 1, close >= 0 ? close - open - 1 : -1);
        static const QRegularExpression paragraph(QStringLiteral("<p>.*?</p>"),
                                                  QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression style(QStringLiteral(" style=\"[^\"]*\""));
        int end = 0;
        auto matches = paragraph.globalMatch(division);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            QString text = match.captured(0);
            text.remove(style);
            m_paragraphs.append(text);
            end = match.capturedEnd();
        }
        const QString rest = division.mid(end).trimmed();
        if (!rest.isEmpty())
            m_paragraphs.append(QStringLiteral("<p>") + rest + QStringLiteral("</p>"));
    }

    QTextDocument document;
    document.setHtml(result.html);
    for (QTextFrame *frame : document.rootFrame()->childFrames()) {
        auto table = qobject_cast<QTextTable *>(frame);
        if (!table)
            continue;
        m_table->clear();
        m_table->setColumnCount(table->columns());
        m_table->setRowCount(qMax(0, table->rows() - 1));
        for (int r = 0; r < table->rows(); ++r) {
            for (int c = 0; c < table->columns(); ++c) {
                const QString text = CellText(table->cellAt(r, c));
                if (r == 0)
                    m_table->setHorizontalHeaderItem(c, new QTableWidgetItem(text));
                else
                    m_table->setItem(r - 1, c, new QTableWidgetItem(text));
            }
        }
        m_table->resizeRowsToContents();
    }

    m_updating = true;
    for (const SmartTaxResultRow &row : qAsConst(result.rows)) {
        if (row.key == QLatin1String("adjustedSocial"))
            m_inputs.value(QStringLiteral("social"))->setText(QString::number(row.amount, 'f', 2));
        else if (row.key == QLatin1String("adjustedFund"))
            m_inputs.value(QStringLiteral("fund"))->setText(QString::number(row.amount, 'f', 2));
    }
    m_updating = false;
    UpdateComputedFields();
    m_status->setText(QStringLiteral("正在逐字展示测算结果，请按适用期间核对政策。"));
    m_showAll->setEnabled(true);
    m_timer->start(20);
    emit CalculationShown();
}

void QGZCHDlg::AdvanceText()
{
    if (FormatResultParagraphs(m_paragraphIndex, m_characterIndex, m_text, m_paragraphs))
        ShowAll();
}

void QGZCHDlg::ShowAll()
{
    m_timer->stop();
    m_text->clear();
    for (const QString &paragraph : qAsConst(m_paragraphs))
        m_text->appendHtml(paragraph);
    m_text->moveCursor(QTextCursor::Start);
    m_table->setVisible(!m_paragraphs.isEmpty());
    m_showAll->setEnabled(false);
    if (!m_paragraphs.isEmpty())
        m_status->setText(QStringLiteral("测算完成。清除结果会保留本次输入。"));
}

void QGZCHDlg::OpenParameters()
{
    TaxParameterDialog dialog(this);
    dialog.exec();
}

void QGZCHDlg::OpenHelp()
{
    auto help = findChild<ScenarioHelpDialog *>(QStringLiteral("scenarioHelp_annual-planning"));
    if (!help) {
        for (const SmartTaxScenario &scenario : BuildScenarioCatalogue()) {
            if (scenario.id == QLatin1String(kScenarioId)) {
                help = new ScenarioHelpDialog(scenario, this);
                break;
            }
        }
    }
    if (help)
        ShowHelpDialog(help, QString());
}

}   // namespace smarttax
