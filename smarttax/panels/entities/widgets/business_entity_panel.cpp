#include "smarttax/panels/entities/widgets/business_entity_panel.h"

#include "smarttax/calculators/scenario_table.h"
#include "smarttax/dialogs/calculator_controller.h"
#include "smarttax/panels/entities/widgets/business_entity_industry_combo.h"
#include "smarttax/panels/entities/widgets/business_entity_result_browser.h"
#include "smarttax/payroll/records/record_csv.h"
#include "widgets/footer_reading.h"
#include "widgets/original_help_footer.h"
#include "widgets/dialog_start_folder.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <cmath>

namespace smarttax {
namespace {

const char kStyle[] =
    "QWidget#businessEntityPanel { background: #EDF4FB; color: #163A5F; }"
    "#businessEntityPanel QLabel, #businessEntityPanel QCheckBox { color: #163A5F; background: transparent;"
    " font-size: 14px; }"
    "#businessEntityPanel QLineEdit, #businessEntityPanel QComboBox { color: #163A5F; background: #FFFFFF;"
    " border: 1px solid #BFC9D5; border-radius: 4px; padding: 4px; min-height: 24px; font-size: 14px; }"
    "#businessEntityPanel QLineEdit:focus, #businessEntityPanel QComboBox:focus { border-color: #1F6FEB; }"
    "#businessEntityPanel QPushButton { color: #1768B3; background: #FFFFFF; border: 1px solid #8CB8ED;"
    " border-radius: 4px; padding: 5px 12px; font-size: 14px; }"
    "#businessEntityPanel QPushButton:hover { background: #EFF6FF; }"
    "#businessEntityPanel QPushButton:pressed { background: #DDEEFF; }"
    "#businessEntityPanel QPushButton:disabled { color: #7B8590; border-color: #D6DCE3; }"
    "#businessEntityPanel QPushButton#entityCalculate { color: #FFFFFF; background: #1F6FEB;"
    " border-color: #1F6FEB; font-weight: 600; }"
    "#businessEntityPanel QPushButton#entityCalculate:disabled { background: #E1E5EA; color: #7B8590;"
    " border-color: #D6DCE3; }"
    "#businessEntityPanel QPushButton[entityLink=\"true\"] { background: transparent; border: none; padding: 2px;"
    " font-size: 13px; font-weight: 600; text-decoration: underline; }"
    "#businessEntityPanel QTextBrowser { color: #163A5F; background: #FFFFFF; border: 1px solid #C7D9EE; }";

const char kNotEvaluated[] = "尚未评估。填写条件后，点击“开始评估”查看完整分析。";

const ScenarioField *FindField(const SmartTaxScenario &scenario, const char *key)
{
    for (const ScenarioField &field : scenario.fields) {
        if (field.key == QLatin1String(key))
            return &field;
    }
    return nullptr;
}

QHBoxLayout *Labelled(const QString &text, QWidget *field, QWidget *parent)
{
    auto row = new QHBoxLayout;
    row->setSpacing(6);
    auto label = new QLabel(text, parent);
    label->setBuddy(field);
    field->setAccessibleName(text);
    row->addWidget(label);
    row->addWidget(field, 1);
    return row;
}

}   // namespace

BusinessEntityPanel::BusinessEntityPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("businessEntityPanel"));
    setAttribute(Qt::WA_StyledBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    setStyleSheet(QString::fromUtf8(kStyle));
    SmartTaxScenario scenario;
    for (const SmartTaxScenario &entry : BuildScenarioCatalogue()) {
        if (entry.id == QLatin1String("business-entity")) {
            scenario = entry;
            break;
        }
    }

    auto layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    auto title = new QLabel(QStringLiteral("个人创业应该选择哪种经营主体类型？以及相应的优劣势分析"), this);
    title->setObjectName(QStringLiteral("entityTitle"));
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    title->setStyleSheet(QStringLiteral("font-size:20px;font-weight:700;color:#164B82;padding:4px 0;"));
    layout->addWidget(title);

    industryCombo = new BusinessEntityIndustryCombo(this);
    industryCombo->setObjectName(QStringLiteral("entityInput_industry"));
    industryCombo->setMinimumWidth(100);
    industryCombo->setMinimumContentsLength(4);
    industryCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    if (const ScenarioField *industry = FindField(scenario, "industry")) {
        for (int i = 0; i < industry->options.size(); ++i)
            industryCombo->addItem(industry->options.at(i), industry->optionValues.value(i));
    }
    industryCombo->setCurrentIndex(industryCombo->count() > 0 ? 0 : -1);
    foundersCombo = new QComboBox(this);
    foundersCombo->setObjectName(QStringLiteral("entityInput_founders"));
    foundersCombo->addItem(QStringLiteral("1个人"), 1);
    foundersCombo->addItem(QStringLiteral("多个人"), 2);
    const auto amountEdit = [this, &scenario](const char *key, const QString &tip) {
        auto edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("entityInput_") + QLatin1String(key));
        edit->setMinimumWidth(70);
        edit->setMaximumWidth(180);
        edit->setToolTip(tip);
        const ScenarioField *field = FindField(scenario, key);
        if (field && field->optional)
            edit->setText(QString::number(field->defaultValue, 'f', 2));
        return edit;
    };
    grossEdit = amountEdit("gross", QStringLiteral("预计全年销售额，单位：元。"));
    costEdit = amountEdit("cost", QStringLiteral("全年能取得发票的成本费用，以及相应的人员工资开支，单位：元。"));
    auto inputRow = new QHBoxLayout;
    inputRow->setSpacing(12);
    inputRow->addLayout(Labelled(QStringLiteral("所处行业"), industryCombo, this), 2);
    inputRow->addLayout(Labelled(QStringLiteral("合伙人/股东数量"), foundersCombo, this), 1);
    inputRow->addLayout(Labelled(QStringLiteral("预计年销售额"), grossEdit, this), 1);
    inputRow->addLayout(Labelled(QStringLiteral("预计年成本费用"), costEdit, this), 1);
    layout->addLayout(inputRow);

    futureChangeCheck = new QCheckBox(
        QStringLiteral("未来有可能吸纳新的股东/合伙人；或者被其他公司收购；或者去投资控股其他公司等"), this);
    futureChangeCheck->setObjectName(QStringLiteral("entityFutureChange"));
    layout->addWidget(futureChangeCheck);

    auto buttons = new QHBoxLayout;
    buttons->addStretch(1);
    calculateButton = new QPushButton(QStringLiteral("开始评估"), this);
    calculateButton->setObjectName(QStringLiteral("entityCalculate"));
    calculateButton->setFixedWidth(150);
    auto clear = new QPushButton(QStringLiteral("清空结果"), this);
    clear->setObjectName(QStringLiteral("entityClear"));
    clear->setFixedWidth(150);
    buttons->addWidget(calculateButton);
    buttons->addSpacing(64);
    buttons->addWidget(clear);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    statusLabel = new QLabel(this);
    statusLabel->setObjectName(QStringLiteral("entityStatus"));
    statusLabel->setWordWrap(true);
    layout->addWidget(statusLabel);

    auto searchRow = new QHBoxLayout;
    searchRow->setSpacing(8);
    searchEdit = new QLineEdit(this);
    searchEdit->setObjectName(QStringLiteral("entitySearch"));
    searchEdit->setPlaceholderText(QStringLiteral("输入关键字进行全文检索"));
    searchEdit->setAccessibleName(QStringLiteral("检索分析正文"));
    auto find = new QPushButton(QStringLiteral("查找下一处"), this);
    find->setObjectName(QStringLiteral("entityFind"));
    copyButton = new QPushButton(QStringLiteral("复制结果"), this);
    copyButton->setObjectName(QStringLiteral("entityCopy"));
    saveButton = new QPushButton(QStringLiteral("保存测算单"), this);
    saveButton->setObjectName(QStringLiteral("entitySave"));
    searchRow->addWidget(searchEdit, 1);
    searchRow->addWidget(find);
    searchRow->addWidget(copyButton);
    searchRow->addWidget(saveButton);
    layout->addLayout(searchRow);

    resultBrowser = new BusinessEntityResultBrowser(this);
    resultBrowser->setObjectName(QStringLiteral("entityResult"));
    resultBrowser->setAccessibleName(QStringLiteral("经营主体类型分析完整正文"));
    resultBrowser->setOpenExternalLinks(false);
    resultBrowser->setMinimumHeight(120);
    resultBrowser->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QFont font = resultBrowser->font();
    font.setPixelSize(18);
    resultBrowser->setFont(font);
    resultBrowser->document()->setDocumentMargin(14);
    resultBrowser->document()->setDefaultStyleSheet(
        QStringLiteral("p{margin-top:0;margin-bottom:12px;line-height:150%;}"));
    layout->addWidget(resultBrowser, 1);

    auto references = new FooterReading::Row;
    references->setSpacing(10);
    const struct {
        const char *text;
        const char *id;
    } links[] = {{"经营主体类型有哪些？", "jyztlx"},
                 {"公司的3大税种", "qy3dsz"},
                 {"个体户的2大税种", "gth2dsz"},
                 {"一般纳税人增值税税率", "ybrzzssl"},
                 {"小规模增值税税率", "xgmzzssl-reference"}};
    for (int i = 0; i < 5; ++i) {
        auto link = new QPushButton(QString::fromUtf8(links[i].text), this);
        link->setObjectName(QStringLiteral("entityReference_%1").arg(i));
        link->setProperty("entityLink", true);
        AddFooterReadingLink(link, QString::fromLatin1(links[i].id));
        references->addWidget(link, 1);
    }
    layout->addLayout(references);

    feedbackEffect = new QGraphicsOpacityEffect(resultBrowser);
    feedbackEffect->setOpacity(1);
    resultBrowser->setGraphicsEffect(feedbackEffect);
    feedbackAnimation = new QPropertyAnimation(feedbackEffect, "opacity", this);
    feedbackAnimation->setObjectName(QStringLiteral("entityResultFeedback"));
    feedbackAnimation->setDuration(180);
    feedbackAnimation->setStartValue(0.8);
    feedbackAnimation->setEndValue(1.0);
    feedbackAnimation->setEasingCurve(QEasingCurve::OutCubic);

    controller = new CalculatorController(this);
    connect(controller, &CalculatorController::BusyChanged, this, &BusinessEntityPanel::ShowBusy);
    connect(controller, &CalculatorController::Completed, this, &BusinessEntityPanel::ShowResult);
    connect(calculateButton, &QPushButton::clicked, this, &BusinessEntityPanel::Calculate);
    connect(grossEdit, &QLineEdit::returnPressed, this, &BusinessEntityPanel::Calculate);
    connect(costEdit, &QLineEdit::returnPressed, this, &BusinessEntityPanel::Calculate);
    connect(clear, &QPushButton::clicked, this, &BusinessEntityPanel::InvalidateResult);
    connect(grossEdit, &QLineEdit::textChanged, this, &BusinessEntityPanel::InputChanged);
    connect(costEdit, &QLineEdit::textChanged, this, &BusinessEntityPanel::InputChanged);
    connect(industryCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &BusinessEntityPanel::InputChanged);
    connect(foundersCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &BusinessEntityPanel::InputChanged);
    connect(futureChangeCheck, &QCheckBox::toggled, this, &BusinessEntityPanel::InputChanged);
    connect(find, &QPushButton::clicked, this, &BusinessEntityPanel::FindNext);
    connect(searchEdit, &QLineEdit::returnPressed, this, &BusinessEntityPanel::FindNext);
    connect(copyButton, &QPushButton::clicked, this, &BusinessEntityPanel::CopyResult);
    connect(saveButton, &QPushButton::clicked, this, &BusinessEntityPanel::SaveResult);
    InvalidateResult();
}

BusinessEntityPanel::~BusinessEntityPanel() = default;

void BusinessEntityPanel::InputChanged()
{
    InvalidateResult();
    statusLabel->setText(QStringLiteral("参数已更新，请重新评估。"));
}

void BusinessEntityPanel::Calculate()
{
    if (!pageActive || controller->IsBusy())
        return;
    InvalidateResult();
    SmartTaxRequest request;
    request.scenarioId = QStringLiteral("business-entity");
    request.unit = 0;
    request.values.insert(QStringLiteral("industry"),
                          industryCombo->currentIndex() >= 0 ? industryCombo->currentData().toDouble() : -1);
    request.values.insert(QStringLiteral("founders"),
                          foundersCombo->currentIndex() >= 0 ? foundersCombo->currentData().toDouble() : -1);
    request.values.insert(QStringLiteral("futureChange"), futureChangeCheck->isChecked() ? 1 : 0);
    const struct {
        const char *key;
        QLineEdit *edit;
        const char *message;
    } amounts[] = {{"gross", grossEdit, "请填写有效的预计年销售额（元）。"},
                   {"cost", costEdit, "请填写有效的预计年成本费用（元）。"}};
    for (const auto &amount : amounts) {
        bool ok = false;
        const double value = amount.edit->text().trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(value)) {
            const QString message = QString::fromUtf8(amount.message);
            statusLabel->setText(message);
            resultBrowser->setPlainText(message);
            amount.edit->setFocus();
            return;
        }
        request.values.insert(QString::fromLatin1(amount.key), value);
    }
    statusLabel->setText(QStringLiteral("正在评估…"));
    controller->Start(request);
}

void BusinessEntityPanel::ShowBusy(bool busy)
{
    calculateButton->setEnabled(!busy);
    calculateButton->setText(busy ? QStringLiteral("评估中…") : QStringLiteral("开始评估"));
}

void BusinessEntityPanel::ShowResult(const SmartTaxResult &result)
{
    if (!pageActive)
        return;
    if (!result.ok) {
        statusLabel->setText(result.message);
        resultBrowser->setPlainText(result.message);
        return;
    }
    sheetHtml = SheetComposer ? SheetComposer(result)
                              : QStringLiteral("<!doctype html><html><head><meta charset='utf-8'></head><body>")
            + result.html + QStringLiteral("</body></html>");
    // The calculator escapes its strong markers; show them as bold blue text.
    static const QRegularExpression strong(QStringLiteral("&lt;strong&gt;([^<、。]+)"));
    QString html = result.html;
    html.replace(strong, QStringLiteral("<strong style='color:#1768B3'>\\1</strong>"));
    resultBrowser->SetResultHtml(html);
    copyButton->setEnabled(true);
    saveButton->setEnabled(true);
    statusLabel->setText(QStringLiteral("评估完成。下方显示完整分析正文。"));
    feedbackAnimation->stop();
    feedbackAnimation->start();
    if (SheetChangedHandler)
        SheetChangedHandler();
}

void BusinessEntityPanel::InvalidateResult()
{
    controller->Invalidate();
    feedbackAnimation->stop();
    feedbackEffect->setOpacity(1);
    sheetHtml.clear();
    copyButton->setEnabled(false);
    saveButton->setEnabled(false);
    resultBrowser->setPlainText(QString::fromUtf8(kNotEvaluated));
    statusLabel->clear();
    if (SheetChangedHandler)
        SheetChangedHandler();
}

void BusinessEntityPanel::FindNext()
{
    const QString text = searchEdit->text();
    if (text.isEmpty() || sheetHtml.isEmpty())
        return;
    if (resultBrowser->find(text))
        return;
    QTextCursor cursor = resultBrowser->textCursor();
    cursor.movePosition(QTextCursor::Start);
    resultBrowser->setTextCursor(cursor);
    if (!resultBrowser->find(text))
        statusLabel->setText(QStringLiteral("未找到“%1”。").arg(text));
}

void BusinessEntityPanel::CopyResult()
{
    if (sheetHtml.isEmpty())
        return;
    QTextDocument document;
    document.setHtml(sheetHtml);
    auto mime = new QMimeData;
    mime->setHtml(sheetHtml);
    mime->setText(document.toPlainText());
    QApplication::clipboard()->setMimeData(mime);
}

void BusinessEntityPanel::SaveResult()
{
    if (sheetHtml.isEmpty())
        return;
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("保存测算单"),
                                                      InDialogStartFolder(QStringLiteral("开公司类型选择.html")),
                                                      QStringLiteral("HTML (*.html);;CSV (*.csv)"));
    if (path.isEmpty())
        return;
    QString error;
    if (!SaveSheet(path, &error))
        QMessageBox::warning(this, QStringLiteral("保存失败"), error, QMessageBox::Ok);
}

bool BusinessEntityPanel::SaveSheet(const QString &path, QString *error) const
{
    if (sheetHtml.isEmpty()) {
        if (error)
            *error = QStringLiteral("当前参数尚无有效计算结果。");
        return false;
    }
    const bool csv = QFileInfo(path).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0;
    const QByteArray bytes = csv ? HtmlTablesToCsv(sheetHtml) : sheetHtml.toUtf8();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

void BusinessEntityPanel::BorrowHost(QWidget *detail, const QList<QWidget *> &pageWidgets)
{
    if (host || !detail)
        return;
    host = detail;
    hostStyleSheet = detail->styleSheet();
    hostMinimumSize = detail->minimumSize();
    hostStretches.clear();
    if (auto box = qobject_cast<QBoxLayout *>(detail->layout())) {
        const QMargins margins = box->contentsMargins();
        hostMargins = {margins.left(), margins.top(), margins.right(), margins.bottom()};
        hostSpacing = box->spacing();
        for (int i = 0; i < box->count(); ++i)
            hostStretches << box->stretch(i);
    }
    hostVisibility.clear();
    for (QWidget *widget : pageWidgets)
        hostVisibility.append({QPointer<QWidget>(widget), widget && widget->isVisibleTo(widget->parentWidget())});
}

void BusinessEntityPanel::RestoreHostLayout()
{
    if (!host)
        return;
    host->setStyleSheet(hostStyleSheet);
    host->setMinimumSize(hostMinimumSize);
    if (auto box = qobject_cast<QBoxLayout *>(host->layout())) {
        box->setContentsMargins(hostMargins[0], hostMargins[1], hostMargins[2], hostMargins[3]);
        box->setSpacing(hostSpacing);
        for (int i = 0; i < hostStretches.size() && i < box->count(); ++i)
            box->setStretch(i, hostStretches.at(i));
    }
    for (const auto &entry : qAsConst(hostVisibility)) {
        if (entry.first)
            entry.first->setVisible(entry.second);
    }
    host = nullptr;
    hostVisibility.clear();
    hostStretches.clear();
}

void BusinessEntityPanel::Deactivate()
{
    pageActive = false;
    industryCombo->hidePopup();
    controller->Invalidate();
    feedbackAnimation->stop();
    feedbackEffect->setOpacity(1);
}

void BusinessEntityPanel::hideEvent(QHideEvent *event)
{
    Deactivate();
    QWidget::hideEvent(event);
}

}   // namespace smarttax
