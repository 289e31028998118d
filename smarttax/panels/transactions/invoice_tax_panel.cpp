#include "smarttax/panels/transactions/invoice_tax_panel.h"

#include "smarttax/dialogs/calculator_controller.h"
#include "smarttax/panels/entities/individual_tax_summary.h"
#include "smarttax/panels/transactions/invoice_tax_summary.h"
#include "smarttax/payroll/records/record_csv.h"
#include "widgets/footer_reading.h"
#include "widgets/original_help_footer.h"
#include "widgets/dialog_start_folder.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScrollBar>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

using namespace smarttax;

namespace {

struct ChoiceItem {
    const char *text;
    double value;
};

const char kStyleSheet[] =
    "QWidget#invoiceTaxPanel{background:white;color:#163A5F;}"
    "QLabel,QRadioButton{font-size:14px;color:#163A5F;}"
    "QLineEdit,QComboBox{background:white;color:#163A5F;border:1px solid #C7D9EE;border-radius:3px;min-height:25px;"
    "padding:0 5px;font-size:14px;}"
    "QLineEdit:focus,QComboBox:focus{border:2px solid #1768B3;padding:0 4px;}"
    "QLineEdit[inputError=\"true\"]{border:2px solid #B4233F;}"
    "QPushButton{background:#1768B3;color:white;border:1px solid #1768B3;border-radius:3px;padding:3px 10px;"
    "font-size:14px;min-height:23px;}"
    "QPushButton:hover{background:#125DA6;}"
    "QPushButton:focus{border:2px solid #4C8DD9;}"
    "QPushButton:disabled{background:#EAF0F6;color:#596572;border-color:#D3DDE7;}"
    "QPushButton[invoiceLink=\"true\"]{background:transparent;color:#1768B3;border:0;padding:0;font-weight:600;"
    "text-decoration:underline;font-size:13px;}"
    "QPushButton#invoiceTaxClear{background:#EEF5FC;color:#1768B3;border-color:#C7D9EE;}"
    "QPushButton[invoiceHelp=\"true\"]{background:transparent;color:#1768B3;border:1px solid #C7D9EE;border-radius:9px;"
    "padding:0;min-height:17px;max-height:17px;min-width:17px;max-width:17px;font-size:12px;}"
    "QTextBrowser{background:#103D6B;color:#F7FBFF;border:1px solid #C7D9EE;}";

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

QWidget *LabelCell(QWidget *parent, const QString &text)
{
    auto *cell = new QWidget(parent);
    auto *layout = new QHBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    auto *label = new QLabel(text, cell);
    label->setWordWrap(true);   // the longer field names take a second line in the narrow cell
    layout->addWidget(label, 1);
    layout->addStretch();
    cell->setFixedWidth(110);
    return cell;
}

void Repolish(QWidget *widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

// A plain decimal number: digits with an optional sign and point, no separators.
bool ParseAmount(const QString &text, double &value)
{
    static const QRegularExpression plain(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    if (!plain.match(text).hasMatch())
        return false;
    bool ok = false;
    value = text.toDouble(&ok);
    return ok && std::isfinite(value);
}

QString Amount(double value)
{
    return QString::number(value, 'f', 2);
}

}   // namespace

InvoiceTaxPanel::InvoiceTaxPanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("invoiceTaxPanel"));
    setAttribute(Qt::WA_StyledBackground, true);
    setMinimumSize(0, 0);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 6, 12, 6);
    layout->setSpacing(5);

    auto *instruction = new QLabel(
        QStringLiteral("开一张发票要缴的税费测算，如果要测算公司整年的缴税情况，可将相应发票金额汇总填入对应栏次即可"), this);
    instruction->setObjectName(QStringLiteral("invoiceTaxInstruction"));
    instruction->setAlignment(Qt::AlignCenter);
    instruction->setWordWrap(true);
    instruction->setStyleSheet(QStringLiteral("font-size:16px;font-weight:700;color:#164B82;"));
    layout->addWidget(instruction);
    auto *subtitle = new QLabel(QStringLiteral("计算一般纳税人/小规模企业，开票对应需要缴纳的税费测算"), this);
    subtitle->setAlignment(Qt::AlignCenter);
    layout->addWidget(subtitle);

    auto *individualRow = new QHBoxLayout;
    individualRow->setSpacing(8);
    individualRow->addStretch();
    individualRow->addWidget(
        new QLabel(QStringLiteral("如果是“个人独资企业/合伙企业/个体户”算税，请移步【个体户算税】模块"), this));
    auto *goIndividual = new QPushButton(QStringLiteral("立即前往"), this);
    goIndividual->setObjectName(QStringLiteral("invoiceTaxGoIndividual"));
    connect(goIndividual, &QPushButton::clicked, this, [this] {
        if (openScenario)
            openScenario(QStringLiteral("individual-fixed"));
    });
    individualRow->addWidget(goIndividual);
    individualRow->addStretch();
    layout->addLayout(individualRow);

    const auto makeChoice = [this](const char *key, std::initializer_list<ChoiceItem> items) {
        auto *box = new QComboBox(this);
        box->setObjectName(QStringLiteral("invoiceTaxInput_") + QLatin1String(key));
        box->setMinimumWidth(0);
        for (const ChoiceItem &item : items)
            box->addItem(Text(item.text), item.value);
        box->setCurrentIndex(0);
        connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] { InvalidateResult(); });
        inputs.insert(QString::fromLatin1(key), box);
        return box;
    };
    QComboBox *incomeRate = makeChoice("incomeRate", {{"一般企业(所得税25%)", 25}, {"高新企业(所得税15%)", 15},
                                                      {"小微企业(所得税5%)", 5}});
    incomeRate->hide();
    QComboBox *region = makeChoice("region", {{"市区", 0}, {"县城、镇", 1}, {"其他地区", 2}});
    region->setFixedWidth(175);
    QComboBox *outputRate = makeChoice("outputRate", {{"13%发票", 13}, {"9%发票", 9}, {"6%发票", 6}});
    QComboBox *invoiceType = makeChoice("invoiceType", {{"普票(季度未超30万)", 0}, {"普票(季度超30万)", 1},
                                                        {"3%专票", 2}, {"1%专票", 3}});
    QComboBox *inputType = makeChoice("inputType", {{"13%专票", 0}, {"9%专票", 1}, {"6%专票", 2}, {"3%专票", 3},
                                                    {"1%专票", 4}, {"普通发票", 5}, {"农产品免税发票，按9%计算抵扣", 6},
                                                    {"农产品3%专票，按9%计算抵扣", 7}});

    layout->addSpacing(7);
    auto *gridA = new QGridLayout;
    gridA->setHorizontalSpacing(10);
    gridA->setVerticalSpacing(4);
    gridA->setColumnMinimumWidth(0, 110);
    gridA->setColumnStretch(1, 1);
    auto *enterprise = new QWidget(this);
    auto *enterpriseLayout = new QHBoxLayout(enterprise);
    enterpriseLayout->setContentsMargins(0, 0, 0, 0);
    enterpriseLayout->setSpacing(24);
    auto *enterpriseGroup = new QButtonGroup(enterprise);
    QList<QRadioButton *> enterpriseRadios;
    for (int i = 0; i < incomeRate->count(); ++i) {
        auto *radio = new QRadioButton(incomeRate->itemText(i), enterprise);
        radio->setObjectName(QStringLiteral("invoiceTaxEnterprise_%1").arg(incomeRate->itemData(i).toInt()));
        radio->setChecked(i == 0);
        enterpriseGroup->addButton(radio, i);
        enterpriseLayout->addWidget(radio);
        enterpriseRadios << radio;
        connect(radio, &QRadioButton::clicked, incomeRate, [incomeRate, i] { incomeRate->setCurrentIndex(i); });
    }
    enterpriseLayout->addStretch();
    connect(incomeRate, QOverload<int>::of(&QComboBox::currentIndexChanged), enterprise, [enterpriseRadios](int index) {
        for (int i = 0; i < enterpriseRadios.size(); ++i)
            enterpriseRadios.at(i)->setChecked(i == index);
    });
    gridA->addWidget(LabelCell(this, QStringLiteral("企业属性")), 0, 0);
    gridA->addWidget(enterprise, 0, 1);

    auto *kind = new QWidget(this);
    auto *kindLayout = new QHBoxLayout(kind);
    kindLayout->setContentsMargins(0, 0, 0, 0);
    kindLayout->setSpacing(54);
    auto *kindGroup = new QButtonGroup(kind);
    generalRadio = new QRadioButton(QStringLiteral("一般纳税人"), kind);
    generalRadio->setObjectName(QStringLiteral("invoiceTaxGeneral"));
    generalRadio->setChecked(true);
    smallRadio = new QRadioButton(QStringLiteral("小规模纳税人"), kind);
    smallRadio->setObjectName(QStringLiteral("invoiceTaxSmall"));
    kindGroup->addButton(generalRadio);
    kindGroup->addButton(smallRadio);
    kindLayout->addWidget(generalRadio);
    kindLayout->addWidget(smallRadio);
    kindLayout->addStretch();
    connect(generalRadio, &QRadioButton::clicked, this, [this] {
        if (openScenario)
            openScenario(QStringLiteral("invoice-general"));
    });
    connect(smallRadio, &QRadioButton::clicked, this, [this] {
        if (openScenario)
            openScenario(QStringLiteral("invoice-small"));
    });
    gridA->addWidget(LabelCell(this, QStringLiteral("企业类型")), 1, 0);
    gridA->addWidget(kind, 1, 1);
    gridA->addWidget(LabelCell(this, QStringLiteral("所在地区")), 2, 0);
    gridA->addWidget(region, 2, 1, Qt::AlignLeft);
    layout->addLayout(gridA);

    layout->addSpacing(5);
    auto *gridB = new QGridLayout;
    gridB->setHorizontalSpacing(10);
    gridB->setVerticalSpacing(4);
    gridB->setColumnStretch(1, 3);
    gridB->setColumnStretch(4, 2);
    static const char *const amountKeys[][2] = {{"gross", "* 销售开票含税金额"},
                                                {"cost", "对应采购的成本发票含税金额（如有）"},
                                                {"expenses", "其他相关联的可入账费用金额（如有）"}};
    for (int row = 0; row < 3; ++row) {
        const QString text = Text(amountKeys[row][1]);
        auto *edit = new QLineEdit(this);
        edit->setMaxLength(32);
        edit->setMinimumWidth(100);
        edit->setAccessibleName(text);
        connect(edit, &QLineEdit::textEdited, this, [this] { InvalidateResult(); });
        connect(edit, &QLineEdit::returnPressed, this, [this] { Calculate(); });
        inputs.insert(QString::fromLatin1(amountKeys[row][0]), edit);
        auto *unitLabel = new QLabel(QStringLiteral("元"), this);
        unitLabel->setObjectName(QStringLiteral("invoiceTaxAmountUnit"));
        unitLabels << unitLabel;
        gridB->addWidget(LabelCell(this, text), row, 0);
        gridB->addWidget(edit, row, 1);
        gridB->addWidget(unitLabel, row, 2);
    }
    auto *saleTypes = new QWidget(this);
    auto *saleTypesLayout = new QVBoxLayout(saleTypes);
    saleTypesLayout->setContentsMargins(0, 0, 0, 0);
    saleTypesLayout->setSpacing(0);
    saleTypesLayout->addWidget(outputRate);
    saleTypesLayout->addWidget(invoiceType);
    invoiceType->hide();
    gridB->addWidget(LabelCell(this, QStringLiteral("销售开票类型")), 0, 3);
    gridB->addWidget(saleTypes, 0, 4);
    gridB->addWidget(LabelCell(this, QStringLiteral("成本发票类型")), 1, 3);
    gridB->addWidget(inputType, 1, 4);
    layout->addLayout(gridB);

    auto *actions = new QHBoxLayout;
    actions->setContentsMargins(120, 2, 120, 0);
    actions->setSpacing(40);
    calculateButton = new QPushButton(QStringLiteral("计 算"), this);
    calculateButton->setObjectName(QStringLiteral("invoiceTaxCalculate"));
    clearButton = new QPushButton(QStringLiteral("清空结果"), this);
    clearButton->setObjectName(QStringLiteral("invoiceTaxClear"));
    for (QPushButton *button : {calculateButton, clearButton})
        button->setFixedWidth(124);
    actions->addStretch();
    actions->addWidget(calculateButton);
    actions->addStretch();
    actions->addWidget(clearButton);
    actions->addStretch();
    connect(calculateButton, &QPushButton::clicked, this, [this] { Calculate(); });
    connect(clearButton, &QPushButton::clicked, this, [this] { InvalidateResult(); });
    layout->addLayout(actions);

    auto *header = new QHBoxLayout;
    header->addWidget(new QLabel(QStringLiteral("结果"), this));
    statusLabel = new QLabel(this);
    statusLabel->setObjectName(QStringLiteral("invoiceTaxStatus"));
    statusLabel->setStyleSheet(QStringLiteral("font-size:12px;"));
    header->addWidget(statusLabel, 1);
    saveButton = new QPushButton(QStringLiteral("保存完整测算单"), this);
    saveButton->setObjectName(QStringLiteral("invoiceTaxSave"));
    saveButton->setEnabled(false);
    connect(saveButton, &QPushButton::clicked, this, &InvoiceTaxPanel::SaveWithDialog);
    auto *corporate = new QPushButton(QStringLiteral("企业所得税"), this);
    corporate->setObjectName(QStringLiteral("invoiceTaxCorporate"));
    connect(corporate, &QPushButton::clicked, this, [this] {
        if (openScenario)
            openScenario(QStringLiteral("corporate-income"));
    });
    header->addWidget(saveButton);
    header->addWidget(corporate);
    layout->addLayout(header);

    resultBrowser = new QTextBrowser(this);
    resultBrowser->setObjectName(QStringLiteral("invoiceTaxResult"));
    resultBrowser->setAccessibleName(QStringLiteral("开票缴税完整结果"));
    resultBrowser->setMinimumSize(0, 180);
    resultBrowser->setOpenLinks(false);
    resultBrowser->setOpenExternalLinks(false);
    resultBrowser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    resultBrowser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    resultBrowser->document()->setDocumentMargin(8);
    layout->addWidget(resultBrowser, 1);

    auto *footer = new FooterReading::Row;
    footer->setSpacing(12);
    static const char *const links[][2] = {{"签订销售合同", ""},
                                           {"3种企业属性的不同", "qysx"},
                                           {"一般纳税人和小规模的区别", "ybrvsxgm"},
                                           {"一般纳税人计算抵扣汇总", ""},
                                           {"公司3大税种", "qy3dsz"}};
    QList<QPushButton *> linkButtons;
    for (const auto &link : links) {
        const QString title = Text(link[0]);
        auto *button = new QPushButton(title, this);
        button->setObjectName(QStringLiteral("invoiceTaxMaterial"));
        MakeFooterReadingLink(button, 0);
        if (*link[1]) {
            AddFooterReadingLink(button, QString::fromLatin1(link[1]));
        } else {
            connect(button, &QPushButton::clicked, this, [this, title] {
                if (openMaterial)
                    openMaterial(title);
            });
        }
        footer->addWidget(button);
        linkButtons << button;
    }
    layout->addLayout(footer);

    for (QPushButton *button : findChildren<QPushButton *>())
        button->setCursor(Qt::PointingHandCursor);
    linkButtons << saveButton << corporate;
    for (QPushButton *button : linkButtons)
        button->setProperty("invoiceLink", true);
    setStyleSheet(QString::fromUtf8(kStyleSheet));

    controller = new CalculatorController(this);
    connect(controller, &CalculatorController::BusyChanged, this, [this](bool busy) { calculateButton->setEnabled(!busy); });
    connect(controller, &CalculatorController::Completed, this, &InvoiceTaxPanel::CalculationCompleted);
    MarkInactiveInputs(false);
}

InvoiceTaxPanel::~InvoiceTaxPanel() = default;

QMap<QString, QWidget *> InvoiceTaxPanel::ActiveInputs() const
{
    QMap<QString, QWidget *> counted = inputs;
    if (small) {
        counted.remove(QStringLiteral("outputRate"));
        counted.remove(QStringLiteral("inputType"));
    } else {
        counted.remove(QStringLiteral("invoiceType"));
    }
    return counted;
}

void InvoiceTaxPanel::MarkInactiveInputs(bool isActive)
{
    active = isActive;
    for (auto it = inputs.cbegin(); it != inputs.cend(); ++it)
        it.value()->setObjectName((isActive ? QStringLiteral("smartTaxInput_") : QStringLiteral("invoiceTaxInactive_"))
                                  + it.key());
    if (!isActive)
        InvalidateResult();
}

void InvoiceTaxPanel::InvalidateResult()
{
    controller->Invalidate();
    displayHtml.clear();
    reportHtml.clear();
    resultBrowser->clear();
    statusLabel->clear();
    statusLabel->setStyleSheet(QStringLiteral("font-size:12px;color:#4E7399;"));
    saveButton->setEnabled(false);
    for (QWidget *input : qAsConst(inputs)) {
        input->setProperty("inputError", false);
        Repolish(input);
    }
    if (ResultChangedHandler)
        ResultChangedHandler();
}

void InvoiceTaxPanel::ShowMessage(const QString &text, const QString &key)
{
    statusLabel->setText(text);
    statusLabel->setStyleSheet(QStringLiteral("font-size:12px;color:#B4233F;"));
    if (QWidget *input = key.isEmpty() ? nullptr : inputs.value(key)) {
        input->setProperty("inputError", true);
        Repolish(input);
        input->setFocus();
    }
}

void InvoiceTaxPanel::Calculate()
{
    if (!active || controller->IsBusy())
        return;
    InvalidateResult();
    SmartTaxRequest request;
    request.scenarioId = small ? QStringLiteral("invoice-small") : QStringLiteral("invoice-general");
    request.unit = unit;
    const QMap<QString, QWidget *> counted = ActiveInputs();
    for (auto it = counted.cbegin(); it != counted.cend(); ++it) {
        if (auto *box = qobject_cast<QComboBox *>(it.value())) {
            request.values.insert(it.key(), box->currentData().toDouble());
            continue;
        }
        const QString text = static_cast<QLineEdit *>(it.value())->text().trimmed();
        const bool isGross = it.key() == QLatin1String("gross");
        double value = 0;
        const bool valid = text.isEmpty() ? !isGross : ParseAmount(text, value) && (!isGross || value > 0);
        if (!valid) {
            ShowMessage(isGross ? QStringLiteral("请输入大于0的销售开票含税金额。") : QStringLiteral("请填写有效金额。"),
                        it.key());
            return;
        }
        request.values.insert(it.key(), value);
    }
    statusLabel->setText(QStringLiteral("正在计算…"));
    controller->Start(request);
}

void InvoiceTaxPanel::CalculationCompleted(const SmartTaxResult &result)
{
    if (!active) {
        InvalidateResult();
        return;
    }
    if (!result.ok) {
        ShowMessage(result.message, result.failingKey);
        return;
    }
    const QString summary = BuildInvoiceTaxSummaryHtml(result, small);
    displayHtml = summary;
    QStringList figures;
    for (const SmartTaxResultRow &row : result.rows) {
        if (row.key == QLatin1String("outputVat") || row.key == QLatin1String("credit") || row.key == QLatin1String("taxable"))
            figures << QStringLiteral("%1：%2 元").arg(row.label.toHtmlEscaped(), Amount(row.amount));
    }
    if (!figures.isEmpty())
        displayHtml += QStringLiteral("<p>%1</p>").arg(figures.join(QChar(0x3000)));
    if (ResultRowAmount(result, QStringLiteral("vat")) < 0) {
        for (const SmartTaxResultRow &row : result.rows) {
            if (row.key == QLatin1String("vat"))
                displayHtml += QStringLiteral("<p>%1：%2 元；%3</p>")
                                   .arg(row.label.toHtmlEscaped(), Amount(row.amount), row.note.toHtmlEscaped());
        }
    }
    for (const QString &note : result.notes)
        displayHtml += QStringLiteral("<p>%1</p>").arg(note.toHtmlEscaped());
    reportHtml = buildReportHtml ? buildReportHtml(result) : QStringLiteral("<!doctype html><meta charset='utf-8'>") + summary;
    saveButton->setEnabled(true);
    statusLabel->clear();
    RestyleResult();
    if (ResultChangedHandler)
        ResultChangedHandler();
}

void InvoiceTaxPanel::RestyleResult()
{
    if (displayHtml.isEmpty())
        return;
    QString copy = displayHtml;
    copy.remove(QRegularExpression(QStringLiteral("font-size:[^;\"']*;?")));
    static const char *const colours[][2] = {{"#e8e810", "#8EC9FF"}, {"#01c5e0", "#A8D7FF"}, {"#ef63fc", "#8EC9FF"},
                                             {"#f4550c", "#8EC9FF"}, {"#e3dfdc", "#F7FBFF"}};
    for (const auto &colour : colours)
        copy.replace(QLatin1String(colour[0]), QLatin1String(colour[1]));
    copy.replace(QStringLiteral("<p>"), QStringLiteral("<p style='margin:0 0 3px 0;line-height:112%;'>"));

    QTextDocument *document = resultBrowser->document();
    int pixels = 14;
    bool fits = false;
    for (; pixels >= 12; --pixels) {
        QFont font(QStringLiteral("Microsoft YaHei UI"));
        font.setPixelSize(pixels);
        document->setDefaultFont(font);
        resultBrowser->setHtml(QStringLiteral("<body style='color:#F7FBFF;'>") + copy + QStringLiteral("</body>"));
        document->setTextWidth(resultBrowser->viewport()->width());
        fits = resultBrowser->viewport()->height() >= document->size().height();
        if (fits)
            break;
    }
    pixels = qMax(pixels, 12);
    resultBrowser->setProperty("invoiceFontPixels", pixels);
    resultBrowser->setProperty("invoiceContentFits", fits);
    resultBrowser->verticalScrollBar()->setValue(0);
    resultBrowser->horizontalScrollBar()->setValue(0);
}

bool InvoiceTaxPanel::SaveResult(const QString &path, QString *error) const
{
    const auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    if (reportHtml.isEmpty())
        return fail(QStringLiteral("当前参数尚无有效计算结果。"));
    const QByteArray bytes = QFileInfo(path).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0
                                 ? HtmlTablesToCsv(reportHtml)
                                 : reportHtml.toUtf8();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return fail(file.errorString());
    return true;
}

void InvoiceTaxPanel::SaveWithDialog()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("保存测算单"), InDialogStartFolder(QStringLiteral("开票缴税测算.html")),
                                                      QStringLiteral("HTML 文件 (*.html)"));
    if (path.isEmpty())
        return;
    QString error;
    if (!SaveResult(path, &error))
        ShowMessage(error, QString());
}

void InvoiceTaxPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    QTimer::singleShot(0, this, &InvoiceTaxPanel::RestyleResult);
}

void InvoiceTaxPanel::hideEvent(QHideEvent *event)
{
    InvalidateResult();
    QWidget::hideEvent(event);
}
