#include "smarttax/panels/entities/widgets/affiliation_panel.h"

#include "library/content/published_content_registry.h"
#include "smarttax/calculators/scenario_table.h"
#include "smarttax/dialogs/smarttax_data.h"
#include "widgets/remark_icon.h"
#include "widgets/dialog_start_folder.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStyle>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

namespace smarttax {
namespace {

const char kStyle[] =
    "QWidget#affiliationPanel { background: #FFFFFF; color: #164B82; }"
    "#affiliationPanel QLabel { color: #164B82; background: transparent; font-size: 14px; border: none; }"
    "#affiliationPanel QLineEdit, #affiliationPanel QComboBox { background: #FFFFFF; color: #163A5F;"
    " border: 1px solid #B8CEE5; border-radius: 3px; padding: 2px 6px; min-height: 0; font-size: 14px; }"
    "#affiliationPanel QLineEdit:focus, #affiliationPanel QComboBox:focus { border: 1px solid #1F6FEB; }"
    "#affiliationPanel QLineEdit[readOnly=\"true\"] { background: #EDF4FB; color: #164B82; border-color: #D4E3F2; }"
    "#affiliationPanel QLineEdit[inputError=\"true\"], #affiliationPanel QComboBox[inputError=\"true\"]"
    " { border: 1px solid #B4233F; }"
    "#affiliationPanel QLineEdit[emphasis=\"true\"] { font-weight: bold; color: #185FAF; }"
    "#affiliationPanel QLineEdit[reveal=\"true\"] { background: #DDEEFF; }"
    "#affiliationPanel QPushButton { background: #FFFFFF; color: #1768B3; border: 1px solid #B8CEE5;"
    " border-radius: 4px; padding: 4px 12px; min-height: 0; font-size: 14px; }"
    "#affiliationPanel QPushButton:hover { background: #E8F1FF; }"
    "#affiliationPanel QPushButton:focus { border: 1px solid #1F6FEB; }"
    "#affiliationPanel QPushButton:disabled { background: #EEF2F6; color: #596572; border-color: #D3DDE7; }"
    "#affiliationPanel QPushButton#affiliationCalculate { background: #1F6FEB; color: #FFFFFF;"
    " border-color: #1F6FEB; }"
    "#affiliationPanel QPushButton#affiliationCalculate:hover { background: #195FC9; }";

struct Row {
    int area;   // 0 inputs, 1 outputs
    int side;   // 0 left grid, 1 right grid
    const char *label;
    const char *key;
    bool input;
    const char *unit;
};

const Row kRows[] = {
    {0, 0, "(1) 合同含税金额", "gross", true, "万"},
    {0, 0, "(2) 合同税率", "outputRate", true, ""},
    {0, 0, "(3) 不含税金额", "sales", false, "万"},
    {0, 0, "(4) 销项税额", "outputVat", false, "万"},
    {0, 1, "(5) 挂靠费比例", "feeRate", true, "%"},
    {0, 1, "(6) 增值税税负率", "burden", true, "%"},
    {0, 1, "(7) 所得税税负率", "incomeBurden", true, "%"},
    {1, 0, "(8) 挂靠费", "fee", false, "万"},
    {1, 0, "(9) 应交增值税", "vat", false, "万"},
    {1, 0, "(10) 应交附加税", "surcharge", false, "万"},
    {1, 0, "(11) 应交所得税", "incomeTax", false, "万"},
    {1, 0, "(12) 印花税", "stamp", false, "万"},
    {1, 0, "(13) 应交其他税费（选填）", "other", true, "万"},
    {1, 0, "(14) 被挂靠方合计扣款", "deduction", false, "万"},
    {1, 1, "(15) 需要的进项税", "credit", false, "万"},
    {1, 1, "(16) 项目账面利润总额", "profit", false, "万"},
    {1, 1, "(17) 需成本费用发票(不含税)", "costExcludingVat", false, "万"},
    {1, 1, "(18) 需成本费用发票(含税)", "cost", false, "万"},
    {1, 1, "(19) 收取费用与合同含税价比率", "feeRatio", false, "%"},
    {1, 1, "(20) 进项税与合同含税价比率", "creditRatio", false, "%"},
    {1, 1, "(21) 含税成本费用与合同含税价比率", "costRatio", false, "%"},
    {1, 1, "(22) 挂靠方要拿回的工程款", "net", false, "万"},
    {1, 1, "(23) 提供的成本费用发票含税金额", "providedCost", false, "万"},
    {1, 1, "(24) 差额", "difference", false, "万"},
};

const char *const kRevealOrder[] = {"sales",  "outputVat",        "fee",  "vat",      "surcharge",   "incomeTax",
                                    "stamp",  "deduction",        "credit", "profit", "costExcludingVat", "cost",
                                    "feeRatio", "creditRatio",    "costRatio", "net", "providedCost", "difference"};

void Repolish(QWidget *widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

void SetFlag(QWidget *widget, const char *name, bool on)
{
    if (widget->property(name).toBool() == on && widget->property(name).isValid())
        return;
    widget->setProperty(name, on);
    Repolish(widget);
}

QGridLayout *MakeGrid()
{
    auto grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(6);
    grid->setColumnStretch(1, 1);
    return grid;
}

// The help texts of the two parties (positions 1 and 2 of "qgkdlg").
QStringList PartyNotes()
{
    InitSmartTaxData();
    const QString path = PublishedContentRegistry::VerifiedFilePath(QStringLiteral("source-help"),
                                                                    QStringLiteral(":/smart-tax/source-help.json"));
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {QString(), QString()};
    const QJsonArray notes = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("qgkdlg")).toArray();
    return {notes.at(1).toString(), notes.at(2).toString()};
}

QString DefaultText(const ScenarioField &field)
{
    return field.optional ? QString::number(field.defaultValue, 'g', 15) : QString();
}

}   // namespace

AffiliationCalculation::AffiliationCalculation(const SmartTaxRequest &copy, QObject *parent)
    : QThread(parent), request(copy)
{
}

void AffiliationCalculation::run()
{
    result = RunScenarioCalculation(request);
}

AffiliationPanel::AffiliationPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("affiliationPanel"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QString::fromUtf8(kStyle));
    for (const SmartTaxScenario &entry : BuildScenarioCatalogue()) {
        if (entry.id == QLatin1String("affiliation")) {
            scenario = entry;
            break;
        }
    }

    auto layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 8, 16, 8);
    layout->setSpacing(8);
    auto title = new QLabel(QStringLiteral("建筑业挂靠算税"), this);
    title->setObjectName(QStringLiteral("affiliationTitle"));
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("font-size:20px;font-weight:700;color:#164B82;"));
    layout->addWidget(title);
    auto subtitle = new QLabel(QStringLiteral("填写合同金额，以及相关其他信息，测算建筑行业挂靠费用"), this);
    subtitle->setAlignment(Qt::AlignCenter);
    layout->addWidget(subtitle);

    auto notes = new QHBoxLayout;
    notes->addStretch(1);
    const QStringList noteTexts = PartyNotes();
    const QString noteLabels[] = {QStringLiteral("什么叫“挂靠方”"), QStringLiteral("什么叫“被挂靠方”")};
    for (int i = 0; i < 2; ++i) {
        auto label = new QLabel(noteLabels[i], this);
        label->setToolTip(noteTexts.value(i));
        auto icon = new RemarkIcon(this);
        icon->setObjectName(QStringLiteral("affiliationNote_%1").arg(i + 1));
        icon->setFixedSize(16, 16);
        icon->setFocusPolicy(Qt::NoFocus);
        icon->setAttribute(Qt::WA_NoMousePropagation);
        icon->setProperty("remarkIcon", true);
        icon->setToolTip(noteTexts.value(i));
        icon->setToolTipDuration(30000);
        icon->setAccessibleName(noteLabels[i]);
        icon->setAccessibleDescription(noteTexts.value(i));
        notes->addWidget(label);
        notes->addWidget(icon);
    }
    notes->addStretch(1);
    layout->addLayout(notes);

    // Inputs from the catalogue, in its order.
    for (const ScenarioField &field : scenario.fields) {
        QWidget *widget = nullptr;
        if (field.kind == FieldKind::Choice) {
            auto box = new QComboBox(this);
            for (int i = 0; i < field.options.size(); ++i)
                box->addItem(field.options.at(i), field.optionValues.value(i));
            box->setCurrentIndex(box->findData(field.defaultValue));
            connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] { InvalidateResult(); });
            widget = box;
        } else {
            auto edit = new QLineEdit(DefaultText(field), this);
            edit->setPlaceholderText(field.key == QLatin1String("other") ? QStringLiteral("选填，默认0")
                                                                         : QStringLiteral("必填"));
            connect(edit, &QLineEdit::textChanged, this, [this] { InvalidateResult(); });
            connect(edit, &QLineEdit::returnPressed, this, [this] { Calculate(); });
            widget = edit;
        }
        widget->setObjectName(QStringLiteral("affiliationInput_") + field.key);
        widget->setAccessibleName(field.label);
        widget->setMinimumWidth(100);
        widget->setFixedHeight(28);
        inputs.insert(field.key, widget);
    }

    QGridLayout *grids[2][2] = {{MakeGrid(), MakeGrid()}, {MakeGrid(), MakeGrid()}};
    int rowsUsed[2][2] = {{0, 0}, {0, 0}};
    for (const Row &row : kRows) {
        const QString key = QString::fromLatin1(row.key);
        const QString labelText = QString::fromUtf8(row.label);
        QWidget *field = row.input ? inputs.value(key) : nullptr;
        if (!row.input) {
            auto output = new QLineEdit(this);
            output->setObjectName(QStringLiteral("affiliationOutput_") + key);
            output->setReadOnly(true);
            output->setAccessibleName(labelText);
            output->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            output->setMinimumWidth(100);
            output->setFixedHeight(26);
            output->setProperty("emphasis", key == QLatin1String("deduction") || key == QLatin1String("difference"));
            output->setProperty("reveal", false);
            outputs.insert(key, output);
            field = output;
        }
        if (!field)
            continue;   // the catalogue lost the field
        QGridLayout *grid = grids[row.area][row.side];
        const int at = rowsUsed[row.area][row.side]++;
        auto label = new QLabel(labelText, this);
        label->setObjectName(QStringLiteral("affiliationLabel_") + field->objectName());
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setBuddy(field);
        auto unit = new QLabel(QString::fromUtf8(row.unit), this);
        unit->setObjectName(QStringLiteral("affiliationUnit_") + field->objectName());
        grid->addWidget(label, at, 0);
        grid->addWidget(field, at, 1);
        grid->addWidget(unit, at, 2);
        if (row.area == 1)
            grid->setRowStretch(at, 1);
    }
    for (const char *key : kRevealOrder)
        outputOrder << QString::fromLatin1(key);

    auto inputArea = new QHBoxLayout;
    inputArea->setSpacing(24);
    inputArea->addLayout(grids[0][0], 1);
    inputArea->addLayout(grids[0][1], 1);
    layout->addLayout(inputArea);

    auto buttons = new QHBoxLayout;
    buttons->addStretch(1);
    calculateButton = new QPushButton(QStringLiteral("计 算"), this);
    calculateButton->setObjectName(QStringLiteral("affiliationCalculate"));
    calculateButton->setFixedSize(150, 32);
    auto reset = new QPushButton(QStringLiteral("重 置"), this);
    reset->setObjectName(QStringLiteral("affiliationReset"));
    reset->setFixedSize(150, 32);
    buttons->addWidget(calculateButton);
    buttons->addSpacing(80);
    buttons->addWidget(reset);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    statusLabel = new QLabel(QStringLiteral("填写合同含税金额后计算，所有金额均为万元。"), this);
    statusLabel->setObjectName(QStringLiteral("affiliationStatus"));
    statusLabel->setWordWrap(true);
    layout->addWidget(statusLabel);

    auto outputArea = new QHBoxLayout;
    outputArea->setSpacing(24);
    outputArea->addLayout(grids[1][0], 1);
    outputArea->addLayout(grids[1][1], 1);
    layout->addLayout(outputArea, 1);

    auto bottom = new QHBoxLayout;
    auto reduce = new QCheckBox(QStringLiteral("减少动态效果"), this);
    reduce->setObjectName(QStringLiteral("affiliationReduceMotion"));
    bottom->addWidget(reduce);
    bottom->addStretch(1);
    copyButton = new QPushButton(QStringLiteral("复制结果"), this);
    copyButton->setObjectName(QStringLiteral("affiliationCopy"));
    copyButton->setEnabled(false);
    saveButton = new QPushButton(QStringLiteral("保存测算单"), this);
    saveButton->setObjectName(QStringLiteral("affiliationSave"));
    saveButton->setEnabled(false);
    bottom->addWidget(copyButton);
    bottom->addWidget(saveButton);
    layout->addLayout(bottom);

    QWidget *chain[] = {inputs.value(QStringLiteral("gross")),        inputs.value(QStringLiteral("outputRate")),
                        inputs.value(QStringLiteral("feeRate")),      inputs.value(QStringLiteral("burden")),
                        inputs.value(QStringLiteral("incomeBurden")), inputs.value(QStringLiteral("other")),
                        calculateButton,                              reset};
    for (int i = 0; i + 1 < int(sizeof chain / sizeof chain[0]); ++i) {
        if (chain[i] && chain[i + 1])
            setTabOrder(chain[i], chain[i + 1]);
    }

    revealTimer = new QTimer(this);
    revealTimer->setInterval(45);
    connect(revealTimer, &QTimer::timeout, this, &AffiliationPanel::RevealNext);
    connect(calculateButton, &QPushButton::clicked, this, &AffiliationPanel::Calculate);
    connect(reset, &QPushButton::clicked, this, &AffiliationPanel::ResetInputs);
    connect(copyButton, &QPushButton::clicked, this, &AffiliationPanel::CopyResult);
    connect(saveButton, &QPushButton::clicked, this, &AffiliationPanel::SaveResult);
    connect(reduce, &QCheckBox::toggled, this, &AffiliationPanel::SetReduceMotion);
}

AffiliationPanel::~AffiliationPanel()
{
    if (calculation)
        calculation->wait();
}

void AffiliationPanel::SetPageActive(bool active)
{
    if (pageActive == active)
        return;
    pageActive = active;
    if (!active)
        InvalidateResult();
}

void AffiliationPanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    SetPageActive(true);
}

void AffiliationPanel::hideEvent(QHideEvent *event)
{
    SetPageActive(false);
    QWidget::hideEvent(event);
}

void AffiliationPanel::Calculate()
{
    if (!pageActive || calculation)
        return;
    InvalidateResult();
    SmartTaxRequest request;
    request.scenarioId = QStringLiteral("affiliation");
    request.unit = 1;
    for (const ScenarioField &field : scenario.fields) {
        QWidget *widget = inputs.value(field.key);
        if (auto box = qobject_cast<QComboBox *>(widget)) {
            if (box->currentIndex() >= 0)
                request.values.insert(field.key, box->currentData().toDouble());
        } else if (auto edit = qobject_cast<QLineEdit *>(widget)) {
            const QString text = edit->text().trimmed();
            bool ok = false;
            const double value = text.toDouble(&ok);
            if (field.key == QLatin1String("other") && text.isEmpty())
                request.values.insert(field.key, 0);
            else if (ok)
                request.values.insert(field.key, value);
        }
    }
    auto thread = new AffiliationCalculation(request, this);
    calculation = thread;
    calculateButton->setEnabled(false);
    statusLabel->setText(QStringLiteral("正在计算…"));
    const quint64 id = requestId;
    connect(thread, &QThread::finished, this, [this, thread, id] { ShowResult(thread, id); });
    thread->start();
}

void AffiliationPanel::ShowResult(AffiliationCalculation *finished, quint64 id)
{
    calculation = nullptr;
    calculateButton->setEnabled(true);
    const SmartTaxResult result = finished->result;
    finished->deleteLater();
    if (id != requestId || !pageActive)
        return;
    if (!result.ok) {
        statusLabel->setText(MessageInTenThousands(result.message));
        statusLabel->setStyleSheet(QStringLiteral("color:#B4233F;"));
        if (QWidget *input = inputs.value(result.failingKey)) {
            SetFlag(input, "inputError", true);
            input->setFocus();
        }
        return;
    }
    lastResult = result;
    for (const SmartTaxResultRow &row : result.rows) {
        if (QLineEdit *output = outputs.value(row.key))
            output->setText(QString::number(row.percent ? row.amount : row.amount / 10000.0, 'f', 2));
    }
    outputs.value(QStringLiteral("providedCost"))->setText(outputs.value(QStringLiteral("cost"))->text());
    for (const char *key : {"feeRatio", "creditRatio", "costRatio"}) {
        QLineEdit *output = outputs.value(QString::fromLatin1(key));
        if (output->text().isEmpty())
            output->setText(QStringLiteral("不适用"));
    }
    sheetHtml = SheetComposer ? SheetComposer(result) : QString();
    copyButton->setEnabled(!sheetHtml.isEmpty());
    saveButton->setEnabled(!sheetHtml.isEmpty());
    statusLabel->setText(QStringLiteral("金额单位为万元，费率为百分比。"));
    if (SheetChangedHandler)
        SheetChangedHandler(sheetHtml);
    revealIndex = 0;
    setProperty("animationFinished", reduceMotion);
    if (!reduceMotion)
        revealTimer->start();
}

QString AffiliationPanel::MessageInTenThousands(const QString &message)
{
    static const QRegularExpression range(QStringLiteral("允许\\s*([0-9.]+)\\s*至\\s*([0-9.]+)\\s*元"));
    QString text = message;
    const QRegularExpressionMatch match = range.match(text);
    if (match.hasMatch()) {
        const QString replacement = QStringLiteral("允许 %1 至 %2 万")
                                        .arg(QString::number(match.captured(1).toDouble() / 10000.0, 'f', 6),
                                             QString::number(match.captured(2).toDouble() / 10000.0, 'f', 6));
        text.replace(match.captured(0), replacement);
    }
    text.replace(QStringLiteral("元最多 2 位小数，万元最多 6 位小数"), QStringLiteral("万元最多 6 位小数"));
    return text;
}

void AffiliationPanel::InvalidateResult()
{
    sheetHtml.clear();
    ++requestId;
    lastResult = SmartTaxResult();
    setProperty("animationFinished", false);
    revealTimer->stop();
    for (QLineEdit *output : qAsConst(outputs)) {
        output->clear();
        SetFlag(output, "reveal", false);
    }
    for (QWidget *input : qAsConst(inputs))
        SetFlag(input, "inputError", false);
    copyButton->setEnabled(false);
    saveButton->setEnabled(false);
    statusLabel->setText(QStringLiteral("参数已更新，请计算。"));
    statusLabel->setStyleSheet(QString());
    if (SheetChangedHandler)
        SheetChangedHandler(QString());
}

void AffiliationPanel::RevealNext()
{
    for (QLineEdit *output : qAsConst(outputs))
        SetFlag(output, "reveal", false);
    if (revealIndex < outputOrder.size()) {
        if (QLineEdit *output = outputs.value(outputOrder.at(revealIndex)))
            SetFlag(output, "reveal", true);
        ++revealIndex;
        return;
    }
    revealTimer->stop();
    setProperty("animationFinished", true);
}

void AffiliationPanel::SetReduceMotion(bool reduce)
{
    reduceMotion = reduce;
    if (!reduce)
        return;
    revealTimer->stop();
    for (QLineEdit *output : qAsConst(outputs))
        SetFlag(output, "reveal", false);
    setProperty("animationFinished", true);
}

void AffiliationPanel::ResetInputs()
{
    const auto answer = QMessageBox::question(this, QStringLiteral("重置本页"), QStringLiteral("恢复本页默认输入并清空结果？"),
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == QMessageBox::Yes)
        RestoreDefaults();
}

void AffiliationPanel::RestoreDefaults()
{
    InvalidateResult();
    for (const ScenarioField &field : scenario.fields) {
        QWidget *widget = inputs.value(field.key);
        if (auto box = qobject_cast<QComboBox *>(widget))
            box->setCurrentIndex(box->findData(field.defaultValue));
        else if (auto edit = qobject_cast<QLineEdit *>(widget))
            edit->setText(DefaultText(field));
    }
    if (QWidget *gross = inputs.value(QStringLiteral("gross")))
        gross->setFocus();
}

void AffiliationPanel::CopyResult()
{
    if (sheetHtml.isEmpty())
        return;
    QTextDocument document;
    document.setHtml(sheetHtml);
    QApplication::clipboard()->setText(document.toPlainText());
}

void AffiliationPanel::SaveResult()
{
    if (sheetHtml.isEmpty())
        return;
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("保存测算单"),
                                                      InDialogStartFolder(QStringLiteral("建筑业挂靠测算.html")), QStringLiteral("HTML (*.html)"));
    if (!path.isEmpty())
        WriteSheet(path);
}

bool AffiliationPanel::WriteSheet(const QString &path)
{
    QSaveFile file(path);
    const QByteArray bytes = sheetHtml.toUtf8();
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    statusLabel->setText(QStringLiteral("保存失败：") + file.errorString());
    return false;
}

}   // namespace smarttax
