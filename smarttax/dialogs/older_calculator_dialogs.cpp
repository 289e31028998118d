/*
 * Builds three calculator dialogs from one recipe, each described by a spec with its titles,
 * scenario ids and a table of object names. BuildOlderDialog lays out the form, lets a
 * CalculatorDialogSession fill the tabs with pages, and then renames chosen widgets to their
 * legacy names, so that later lookups must use the new name. The constructors hand the session to
 * the base class and connect what is particular to them, and the destructors delete it. Closing a
 * dialog stops the session's activity first.
 */
#include "smarttax/dialogs/older_calculator_dialogs.h"

#include "smarttax/dialogs/calculator_dialog_session.h"
#include "smarttax/dialogs/tax_parameter_dialog.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// One renaming: the widget found under page gets legacy as its object name.
struct LegacyName {
    const char *page;
    const char *legacy;
};

// Widgets not listed keep their page names, as those of personal-business-net do. A legacy name
// has to be unique within its own table, because findChild would return just one of two; between
// dialogs it may recur, as comboBox_dq does.
const LegacyName kLabourNames[] = {
    {"calculatorInput_labor-payments_gross", "lineEdit_dbzfje"},
    {"calculatorInput_labor-payments_payments", "lineEdit_dbbs"},
    {"calculatorInput_labor-payments_region", "comboBox_dq"},
    {"calculatorCalculate_labor-payments", "pushButton_dcjs"},
    {"calculatorOutput_labor-payments", "plainTextEdit_dcjs"},
    {"calculatorInput_labor-net_net", "lineEdit_dcds"},
    {"calculatorCalculate_labor-net", "pushButton_dcsqje"},
    {"calculatorOutput_labor-net", "plainTextEdit_dcsqje"},
    {"calculatorInput_labor-settlement_gross", "lineEdit_lwbc"},
    {"calculatorInput_labor-settlement_salaryAnnual", "lineEdit_gz"},
    {"calculatorInput_labor-settlement_social", "lineEdit_sb"},
    {"calculatorInput_labor-settlement_fund", "lineEdit_gjj"},
    {"calculatorInput_labor-settlement_special", "lineEdit_zxfjkc"},
    {"calculatorCalculate_labor-settlement", "pushButton_hsqj"},
    {"calculatorOutput_labor-settlement", "plainTextEdit_hsqj"},
    {"calculatorInput_personal-business_gross", "lineEdit_jysdsrords"},
    {"calculatorInput_personal-business_costOrProfitRate", "lineEdit_lrlorbqcb"},
    {"calculatorInput_personal-business_prepaid", "lineEdit_qqgs"},
    {"calculatorCalculate_personal-business", "pushButton_jysd"},
    {"calculatorOutput_personal-business", "plainTextEdit_jysd"},
};

// The deduct choice of individual-books is not listed, so QGTHDlg finds it by its page name, while
// the three inputs it governs are found by the legacy names given here.
const LegacyName kBusinessNames[] = {
    {"calculatorInput_individual-fixed_gross", "lineEdit_sr"},
    {"calculatorInput_individual-fixed_assessedMonthly", "lineEdit_gshded"},
    {"calculatorInput_individual-fixed_exemptMonthly", "lineEdit_gsmzed"},
    {"calculatorInput_individual-fixed_levyRate", "lineEdit_sl"},
    {"calculatorInput_individual-fixed_region", "comboBox_dq"},
    {"calculatorInput_individual-fixed_timing", "comboBox_srqdfs"},
    {"calculatorCalculate_individual-fixed", "pushButton_calcdqde"},
    {"calculatorCalculate_individual-profit", "pushButton_calchdlrl"},
    {"calculatorCalculate_individual-levy", "pushButton_calchdfzl"},
    {"calculatorCalculate_individual-books", "pushButton_calcczzs"},
    {"calculatorInput_individual-profit_profitRate", "lineEdit_lrl"},
    {"calculatorInput_individual-levy_levyRate", "lineEdit_fzl"},
    {"calculatorInput_individual-books_cost", "lineEdit_cbfy"},
    {"calculatorInput_individual-books_social", "lineEdit_sb"},
    {"calculatorInput_individual-books_fund", "lineEdit_gjj"},
    {"calculatorInput_individual-books_special", "lineEdit_zxfjkc"},
};

// Covers the general taxpayer page only; the widgets of invoice-small keep their page names.
const LegacyName kInvoiceNames[] = {
    {"calculatorInput_invoice-general_gross", "lineEdit_kphsje"},
    {"calculatorInput_invoice-general_cost", "lineEdit_cbhsje"},
    {"calculatorInput_invoice-general_expenses", "lineEdit_fy"},
    {"calculatorInput_invoice-general_region", "comboBox_dq"},
    {"calculatorInput_invoice-general_outputRate", "comboBox_xx"},
    {"calculatorInput_invoice-general_inputType", "comboBox_jx"},
    {"calculatorCalculate_invoice-general", "pushButton_calc"},
    {"calculatorClear_invoice-general", "pushButton_reset"},
};

// The texts are pointers to literals and are translated only when a dialog is built. names and
// nameCount describe one table and have to be changed together.
struct OlderDialogSpec {
    const char *context;   // the class name, also the form's default object name
    const char *objectName;
    const char *title;
    QStringList scenarioIds;
    const char *intro;
    const char *missingHelp;
    // Whether the dialog gets a button for the parameter query. Without it form->parameters is not
    // created, so a constructor may connect that button only when its spec says true.
    bool parameters;
    const LegacyName *names;
    size_t nameCount;
};

// A free function has no tr() of its own, so the class name is passed as the context. A text with
// no translation comes back unchanged.
QString Translate(const OlderDialogSpec &spec, const char *text)
{
    return QCoreApplication::translate(spec.context, text);
}

// Lays out the form, makes the pages and gives the legacy names. The caller
// connects the buttons.
std::unique_ptr<OlderCalculatorForm> BuildOlderDialog(QDialog *dialog, const OlderDialogSpec &spec,
    CalculatorDialogSession *&session)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QString::fromLatin1(spec.context));
    dialog->resize(940, 680);
    // The form holds pointers only; the dialog owns the widgets, so destroying the form deletes
    // none of them.
    auto form = std::make_unique<OlderCalculatorForm>();
    form->verticalLayout = new QVBoxLayout(dialog);
    form->verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    form->intro = new QLabel(dialog);
    form->intro->setObjectName(QStringLiteral("intro"));
    form->intro->setWordWrap(true);
    form->tabs = new QTabWidget(dialog);
    form->tabs->setObjectName(QStringLiteral("tabs"));
    form->missingHelp = new QLabel(dialog);
    form->missingHelp->setObjectName(QStringLiteral("missingHelp"));
    form->missingHelp->setWordWrap(true);
    form->verticalLayout->addWidget(form->intro);
    form->verticalLayout->addWidget(form->tabs);
    form->verticalLayout->addWidget(form->missingHelp);
    form->close = new QPushButton(dialog);
    form->close->setObjectName(QStringLiteral("close"));
    // With the query button, both buttons share a row; otherwise the close button goes straight
    // into the main layout.
    if (spec.parameters) {
        form->actions = new QHBoxLayout;
        form->actions->setObjectName(QStringLiteral("actions"));
        form->parameters = new QPushButton(dialog);
        form->parameters->setObjectName(QStringLiteral("parameters"));
        form->actions->addWidget(form->parameters);
        form->actions->addWidget(form->close);
        form->verticalLayout->addLayout(form->actions);
        form->parameters->setText(Translate(spec, "查询扣除标准与地区参数"));
        form->close->setText(Translate(spec, "返回算税工具"));
    } else {
        form->verticalLayout->addWidget(form->close);
        form->close->setText(Translate(spec, "返回算税工具"));
    }
    dialog->setWindowTitle(Translate(spec, spec.title));
    form->intro->setText(Translate(spec, spec.intro));
    form->missingHelp->setText(Translate(spec, spec.missingHelp));

    dialog->setObjectName(QString::fromLatin1(spec.objectName));
    // Item 1 is the tab widget, after the intro, so the pages take the spare height.
    form->verticalLayout->setStretch(1, 1);
    dialog->setFont(QFont(QStringLiteral("Microsoft YaHei"), 10));
    dialog->setStyleSheet(QStringLiteral(
        "QDialog {background:#f5f7fa;color:#24313e;} QLineEdit,QPlainTextEdit,QComboBox {background:white;"
        "color:#24313e;} QLabel {color:#24313e;} QPushButton {padding:6px 10px;} QPushButton[primary=\"true\"] "
        "{background:#2463eb;color:white;}"));
    // The session makes the pages in its constructor, so the renaming has to come after it. The
    // pointer goes back to the caller through the reference parameter.
    session = new CalculatorDialogSession(form->tabs, spec.scenarioIds, dialog);
    for (size_t i = 0; i < spec.nameCount; ++i) {
        // For example "calculatorInput_labor-payments_gross" becomes "lineEdit_dbzfje". A page
        // name that is not found is skipped without notice, so a misspelt entry shows up only when
        // a later lookup fails.
        if (QWidget *widget = dialog->findChild<QWidget *>(QString::fromLatin1(spec.names[i].page)))
            widget->setObjectName(QString::fromLatin1(spec.names[i].legacy));
    }
    // Goes through close() rather than hiding the dialog, so that closeEvent runs and stops the
    // session's activity.
    QObject::connect(form->close, &QPushButton::clicked, dialog, &QWidget::close);
    return form;
}

// Modal: exec() returns only when the parameter dialog is closed, and the dialog is destroyed on
// return.
void RunParameterDialog(QWidget *parent)
{
    TaxParameterDialog dialog(parent);
    dialog.exec();
}

// The scenario ids are the prefixes' middle part in the name table, so changing one means changing
// both. The count is taken from the array itself and follows when entries are added.
const OlderDialogSpec kLabourSpec{"QLWBCDlg", "qlwbcDialog", "劳务报酬与个人代开测算",
    {QStringLiteral("labor-payments"), QStringLiteral("labor-net"), QStringLiteral("labor-settlement"),
        QStringLiteral("personal-business"), QStringLiteral("personal-business-net")},
    "各页独立保留输入，金额单位为元。汇算测算结果仅供参考，请勿直接用于申报。",
    "正算、倒算和汇算测算可分别使用。未收录的地区参数请手工核对。", true, kLabourNames,
    sizeof kLabourNames / sizeof kLabourNames[0]};

const OlderDialogSpec kBusinessSpec{"QGTHDlg", "qgthDialog", "个体户计税",
    {QStringLiteral("individual-fixed"), QStringLiteral("individual-profit"), QStringLiteral("individual-levy"),
        QStringLiteral("individual-books")},
    "定期定额、核定应税所得率、核定附征率与查账征收分别填写。金额单位为元，核定参数按实际核定结果填写；"
    "跨季度估算模型不能代替分期申报。",
    "可查询已收录的扣除标准。请按实际核定结果填入当地核定额度，并核对其他参数。", true, kBusinessNames,
    sizeof kBusinessNames / sizeof kBusinessNames[0]};

// The false here means there is no query button, which is why QKPJSDlg connects none.
const OlderDialogSpec kInvoiceSpec{"QKPJSDlg", "qkpjsDialog", "开票计税",
    {QStringLiteral("invoice-general"), QStringLiteral("invoice-small")},
    "一般纳税人与小规模分别填写，金额单位为元。按单笔开票测算，请结合实际合同、发票及申报期间核对计税口径。"
    "输入框回车或点击“测算”开始计算。",
    "请按实际纳税人类型选择对应页面，分别核对销项和进项发票。", false, kInvoiceNames,
    sizeof kInvoiceNames / sizeof kInvoiceNames[0]};

} // namespace

QLWBCDlg::QLWBCDlg(QWidget *parent) : CalculatorDialog(parent)
{
    CalculatorDialogSession *session = nullptr;
    // The local session pointer is filled in by this call, so SetSession has to follow it.
    form = BuildOlderDialog(this, kLabourSpec, session);
    SetSession(session);
    connect(form->parameters, &QPushButton::clicked, this, &QLWBCDlg::OpenParameters);
}

// Deletes the session in the destructor's body, while the form and the child widgets still exist.
// Being a child of the dialog, it leaves the parent's list when deleted and is not deleted twice.
QLWBCDlg::~QLWBCDlg()
{
    delete Session();
}

void QLWBCDlg::OpenParameters()
{
    RunParameterDialog(this);
}

// Stops the work before the base handles the event. There is no null test, as the constructor sets
// the session before the dialog can be shown.
void QLWBCDlg::closeEvent(QCloseEvent *event)
{
    Session()->StopActivity();
    CalculatorDialog::closeEvent(event);
}

QGTHDlg::QGTHDlg(QWidget *parent) : CalculatorDialog(parent)
{
    CalculatorDialogSession *session = nullptr;
    form = BuildOlderDialog(this, kBusinessSpec, session);
    SetSession(session);
    // Needs the pages and the legacy names, so it follows BuildOlderDialog. The direct call sets
    // the first state, since the signal comes only with a later change.
    if (auto *deduct = findChild<QComboBox *>(QStringLiteral("calculatorInput_individual-books_deduct"))) {
        connect(deduct, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &QGTHDlg::ApplyDeductRule);
        ApplyDeductRule();
    }
    connect(form->parameters, &QPushButton::clicked, this, &QGTHDlg::OpenParameters);
}

QGTHDlg::~QGTHDlg()
{
    delete Session();
}

void QGTHDlg::OpenParameters()
{
    RunParameterDialog(this);
}

// Enables the social, fund and special deduction inputs only when the deduct choice carries the
// data value 1. Any other value, or no selection, disables them; their text is kept, so it is
// there again when the choice returns to 1.
void QGTHDlg::ApplyDeductRule()
{
    auto *deduct = findChild<QComboBox *>(QStringLiteral("calculatorInput_individual-books_deduct"));
    const bool personal = deduct && deduct->currentData().toDouble() == 1;
    for (const char *name : {"lineEdit_sb", "lineEdit_gjj", "lineEdit_zxfjkc"}) {
        if (QWidget *input = findChild<QWidget *>(QString::fromLatin1(name)))
            input->setEnabled(personal);
    }
}

void QGTHDlg::closeEvent(QCloseEvent *event)
{
    Session()->StopActivity();
    CalculatorDialog::closeEvent(event);
}

// Needs nothing beyond the shared recipe: no parameter button and no rule between its inputs.
QKPJSDlg::QKPJSDlg(QWidget *parent) : CalculatorDialog(parent)
{
    CalculatorDialogSession *session = nullptr;
    form = BuildOlderDialog(this, kInvoiceSpec, session);
    SetSession(session);
}

QKPJSDlg::~QKPJSDlg()
{
    delete Session();
}

// Same order as in the other two dialogs: the session's activity ends before the base class sees
// the event.
void QKPJSDlg::closeEvent(QCloseEvent *event)
{
    Session()->StopActivity();
    CalculatorDialog::closeEvent(event);
}
