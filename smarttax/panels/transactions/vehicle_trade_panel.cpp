#include "smarttax/panels/transactions/vehicle_trade_panel.h"

#include "smarttax/calculators/scenario_table.h"
#include "smarttax/panels/transactions/vehicle_trade_text.h"
#include "widgets/footer_reading.h"
#include "widgets/original_help_footer.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

using namespace smarttax;

namespace {

struct Option {
    const char *text;
    double value;
};

const char kStyleSheet[] =
    "QWidget#vehicleTradePanel{background:#EDF4FB;color:#163A5F;}"
    "QLabel,QRadioButton,QCheckBox{color:#163A5F;font-size:14px;}"
    "QLineEdit,QComboBox{background:white;color:#163A5F;border:1px solid #B8CDE5;border-radius:3px;padding:2px 6px;"
    "font-size:14px;min-height:22px;}"
    "QLineEdit[invalid=\"true\"]{border:1px solid #B4233F;}"
    "QPushButton{min-height:26px;padding:1px 12px;}"
    "QTextBrowser{background:#103D6B;color:#EBF4FF;border:1px solid #76A9DF;border-radius:3px;padding:4px;font-size:14px;}";

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

QLabel *PlainLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QFrame *Separator(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(2);
    line->setStyleSheet(QStringLiteral("color:#B8CDE5;"));
    return line;
}

double ParsePlain(const QString &text, bool *ok)
{
    static const QRegularExpression plain(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    const QString trimmed = text.trimmed();
    *ok = plain.match(trimmed).hasMatch();
    return *ok ? trimmed.toDouble() : 0.0;
}

void Repolish(QWidget *widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

double ChoiceValue(const QWidget *widget)
{
    const auto *box = qobject_cast<const QComboBox *>(widget);
    return box ? box->currentData().toDouble() : 0.0;
}

}   // namespace

VehicleTradePanel::VehicleTradePanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("vehicleTradePanel"));
    setAttribute(Qt::WA_StyledBackground, true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 4, 14, 6);
    layout->setSpacing(4);

    // A choice: a hidden combo box that the request reads, shown as radios.
    const auto choice = [this](int section, const char *key, std::initializer_list<Option> options, double defaultValue) {
        auto *row = new QWidget(this);
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(12);
        auto *box = new QComboBox(row);
        box->setObjectName(QStringLiteral("vehicle_%1_%2").arg(section).arg(QLatin1String(key)));
        box->hide();
        line->addWidget(box);
        auto *group = new QButtonGroup(row);
        QList<QRadioButton *> radios;
        for (const Option &option : options) {
            box->addItem(Text(option.text), option.value);
            auto *radio = new QRadioButton(Text(option.text), row);
            radio->setObjectName(box->objectName() + QLatin1Char('_') + QString::number(option.value));
            radio->setChecked(option.value == defaultValue);
            group->addButton(radio);
            line->addWidget(radio);
            const int index = radios.size();
            radios << radio;
            connect(radio, &QRadioButton::clicked, box, [box, index] { box->setCurrentIndex(index); });
        }
        box->setCurrentIndex(box->findData(defaultValue));
        connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), row, [radios](int index) {
            for (int i = 0; i < radios.size(); ++i)
                radios.at(i)->setChecked(i == index);
        });
        line->addStretch();
        (section < 0 ? sharedInputs : sectionInputs[section]).insert(QString::fromLatin1(key), box);
        return row;
    };
    const auto edit = [this](int section, const char *key, const char *defaultText) {
        auto *lineEdit = new QLineEdit(Text(defaultText), this);
        lineEdit->setObjectName(QStringLiteral("vehicle_%1_%2").arg(section).arg(QLatin1String(key)));
        lineEdit->setAccessibleName(QString::fromLatin1(key));
        sectionInputs[section].insert(QString::fromLatin1(key), lineEdit);
        return lineEdit;
    };
    const auto labelledRow = [this, edit](int section, const char *key, const char *label, const char *defaultText) {
        auto *line = new QHBoxLayout;
        line->setSpacing(8);
        QLineEdit *lineEdit = edit(section, key, defaultText);
        lineEdit->setAccessibleName(Text(label));
        QLabel *text = PlainLabel(Text(label), this);
        text->setFixedWidth(175);
        text->setBuddy(lineEdit);
        line->addWidget(text);
        line->addWidget(lineEdit, 1);
        line->addWidget(PlainLabel(QStringLiteral("元"), this));
        return line;
    };

    auto *title = PlainLabel(QStringLiteral("公司买车抵税/卖车缴税测算"), this);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("font-size:18px;font-weight:bold;color:#164B82;"));
    layout->addWidget(title);
    auto *subtitle = PlainLabel(QStringLiteral("除车辆以外，其他固定资产也是类似的处理方式"), this);
    subtitle->setAlignment(Qt::AlignCenter);
    layout->addWidget(subtitle);

    auto *enterpriseLine = new QHBoxLayout;
    enterpriseLine->setSpacing(12);
    enterpriseLine->addWidget(PlainLabel(QStringLiteral("企业属性"), this));
    enterpriseLine->addWidget(choice(-1, "incomeRate", {{"一般企业(所得税25%)", 25}, {"高新企业(所得税15%)", 15},
                                                        {"小微企业(所得税5%)", 5}}, 25), 1);
    layout->addLayout(enterpriseLine);
    auto *kindLine = new QHBoxLayout;
    kindLine->setSpacing(12);
    kindLine->addWidget(PlainLabel(QStringLiteral("企业类型"), this));
    kindLine->addWidget(choice(-1, "general", {{"一般纳税人", 1}, {"小规模纳税人", 0}}, 1), 1);
    kindLine->addWidget(PlainLabel(QStringLiteral("所在地区"), this));
    auto *region = new QComboBox(this);
    region->setObjectName(QStringLiteral("vehicle_region"));
    region->addItem(QStringLiteral("市区"), 0);
    region->addItem(QStringLiteral("县城、镇"), 1);
    region->addItem(QStringLiteral("其他地区"), 2);
    region->setMinimumWidth(110);
    sharedInputs.insert(QStringLiteral("region"), region);
    kindLine->addWidget(region);
    layout->addLayout(kindLine);
    layout->addWidget(Separator(this));

    const auto sectionHeader = [this](const QString &text) {
        QLabel *header = PlainLabel(text, this);
        header->setAlignment(Qt::AlignCenter);
        header->setStyleSheet(QStringLiteral("font-weight:bold;font-size:15px;color:#1768B3;"));
        return header;
    };
    const auto calculateRow = [this](int section, const QString &text) {
        auto *line = new QHBoxLayout;
        line->addStretch();
        calculateButtons[section] = new QPushButton(text, this);
        calculateButtons[section]->setObjectName(QStringLiteral("vehicleCalculate%1").arg(section));
        calculateButtons[section]->setStyleSheet(
            QStringLiteral("background:#1F6FEB;color:white;border:0;border-radius:4px;min-width:150px;"));
        line->addWidget(calculateButtons[section]);
        line->addSpacing(70);
        auto *clear = new QPushButton(QStringLiteral("清空结果"), this);
        clear->setObjectName(QStringLiteral("vehicleClear%1").arg(section));
        line->addWidget(clear);
        line->addStretch();
        connect(calculateButtons[section], &QPushButton::clicked, this, [this, section] { Calculate(section); });
        connect(clear, &QPushButton::clicked, this, [this, section] { ClearResults(section); });
        return line;
    };
    const auto resultView = [this](int section) {
        auto *view = new QTextBrowser(this);
        view->setObjectName(QStringLiteral("vehicleResult%1").arg(section));
        view->setMinimumHeight(section == 0 ? 130 : 100);
        view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setOpenLinks(false);
        view->document()->setDocumentMargin(3);
        auto *effect = new QGraphicsOpacityEffect(view);
        effect->setOpacity(1);
        view->setGraphicsEffect(effect);
        fades[section] = new QPropertyAnimation(effect, "opacity", this);
        fades[section]->setDuration(280);
        fades[section]->setStartValue(0.2);
        fades[section]->setEndValue(1.0);
        fades[section]->setEasingCurve(QEasingCurve::OutCubic);
        resultViews[section] = view;
        return view;
    };

    layout->addWidget(sectionHeader(QStringLiteral("买车环节：能抵多少税？")));
    auto *carLine = new QHBoxLayout;
    carLine->setSpacing(8);
    carLine->addWidget(PlainLabel(QStringLiteral("车辆类型"), this));
    carLine->addWidget(choice(0, "newCar", {{"全新车辆", 1}, {"个人使用过的二手车(如老板或股东的车辆)", 0}}, 1), 1);
    carLine->addWidget(PlainLabel(QStringLiteral("预计车辆一年报销费用"), this));
    QLineEdit *costs = edit(0, "annualVehicleCosts", "0.00");
    costs->setFixedWidth(110);
    carLine->addWidget(costs);
    carLine->addWidget(PlainLabel(QStringLiteral("元"), this));
    layout->addLayout(carLine);
    layout->addLayout(labelledRow(0, "gross", "车辆买入价格(含税)", ""));
    purchaseInvoiceRow = new QWidget(this);
    auto *purchaseInvoiceLine = new QHBoxLayout(purchaseInvoiceRow);
    purchaseInvoiceLine->setContentsMargins(0, 0, 0, 0);
    purchaseInvoiceLine->addWidget(PlainLabel(QStringLiteral("购车发票类型"), purchaseInvoiceRow));
    QWidget *special = choice(0, "specialInvoice", {{"普通发票", 0}, {"专用发票", 1}}, 1);
    special->setParent(purchaseInvoiceRow);
    purchaseInvoiceLine->addWidget(special, 1);
    layout->addWidget(purchaseInvoiceRow);
    depreciationRow = new QWidget(this);
    auto *depreciationLine = new QHBoxLayout(depreciationRow);
    depreciationLine->setContentsMargins(0, 0, 0, 0);
    depreciationLine->addWidget(PlainLabel(QStringLiteral("超过500万元时：折旧年限"), depreciationRow));
    QLineEdit *years = edit(0, "years", "4");
    years->setParent(depreciationRow);
    years->setMaximumWidth(90);
    depreciationLine->addWidget(years);
    depreciationLine->addWidget(PlainLabel(QStringLiteral("年"), depreciationRow));
    depreciationLine->addWidget(PlainLabel(QStringLiteral("折旧期满预计残值"), depreciationRow));
    QLineEdit *residual = edit(0, "residual", "0.00");
    residual->setParent(depreciationRow);
    depreciationLine->addWidget(residual, 1);
    depreciationLine->addWidget(PlainLabel(QStringLiteral("元"), depreciationRow));
    layout->addWidget(depreciationRow);
    layout->addLayout(calculateRow(0, QStringLiteral("计算能抵多少税")));
    layout->addWidget(resultView(0), 3);
    layout->addWidget(Separator(this));

    layout->addWidget(sectionHeader(QStringLiteral("卖车环节：要缴多少税？")));
    layout->addLayout(labelledRow(1, "gross", "车辆卖出价格(含税)", ""));
    layout->addLayout(labelledRow(1, "residual", "当前账面车辆残值", "0.00"));
    creditedBox = new QCheckBox(QStringLiteral("购车时是专票且当时已抵扣过"), this);
    creditedBox->setObjectName(QStringLiteral("vehicle_credited"));
    creditedBox->setChecked(true);
    sectionInputs[1].insert(QStringLiteral("credited"), creditedBox);
    layout->addWidget(creditedBox);
    saleInvoiceRow = new QWidget(this);
    auto *saleInvoiceLine = new QHBoxLayout(saleInvoiceRow);
    saleInvoiceLine->setContentsMargins(0, 0, 0, 0);
    saleInvoiceLine->addWidget(PlainLabel(QStringLiteral("卖车发票类型"), saleInvoiceRow));
    QWidget *invoiceType = choice(1, "invoiceType", {{"3%普通发票", 0}, {"1%普通发票", 1}, {"3%专用发票", 2}, {"1%专用发票", 3}}, 0);
    invoiceType->setParent(saleInvoiceRow);
    saleInvoiceLine->addWidget(invoiceType, 1);
    layout->addWidget(saleInvoiceRow);
    layout->addLayout(calculateRow(1, QStringLiteral("计算要缴多少税")));
    layout->addWidget(resultView(1), 2);
    layout->addWidget(Separator(this));

    auto *footer = new FooterReading::Row;
    const QString linkStyle = QStringLiteral("color:#1768B3;font-weight:600;text-decoration:underline;");
    auto *notes = new QPushButton(QStringLiteral("公司买车的注意事项"), this);
    AddFooterReadingLink(notes, QStringLiteral("company-car-notes"));
    auto *preview = new QPushButton(QStringLiteral("查看买车发票"), this);
    preview->setObjectName(QStringLiteral("vehicleInvoicePreview"));
    MakeFooterReadingLink(preview, 0);
    connect(preview, &QPushButton::clicked, this, &VehicleTradePanel::ShowPurchaseInvoice);
    auto *personal = new QPushButton(QStringLiteral("个人将车辆卖给公司的注意事项"), this);
    AddFooterReadingLink(personal, QStringLiteral("grmcggs"));
    for (QPushButton *button : {notes, preview, personal}) {
        button->setFlat(true);
        button->setStyleSheet(linkStyle);
        footer->addWidget(button, 1);
    }
    layout->addLayout(footer);
    setStyleSheet(QString::fromUtf8(kStyleSheet));

    // Which results an input change makes stale.
    for (int n = 0; n < 2; ++n) {
        for (QWidget *input : qAsConst(sectionInputs[n])) {
            if (auto *lineEdit = qobject_cast<QLineEdit *>(input)) {
                connect(lineEdit, &QLineEdit::textChanged, this, [this, n] {
                    ClearResults(n);
                    UpdateVisibility();
                });
            } else if (auto *box = qobject_cast<QComboBox *>(input)) {
                connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this, n] {
                    ClearResults(n);
                    UpdateVisibility();
                });
            }
        }
    }
    for (const char *key : {"incomeRate", "general"}) {
        connect(static_cast<QComboBox *>(sharedInputs.value(QString::fromLatin1(key))),
                QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] {
                    ClearResults(-1);
                    UpdateVisibility();
                });
    }
    connect(region, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] { ClearResults(-1); });
    connect(creditedBox, &QCheckBox::toggled, this, [this] { ClearResults(1); });

    built = true;
    UpdateVisibility();
}

VehicleTradePanel::~VehicleTradePanel() = default;

QWidget *VehicleTradePanel::Input(int section, const QString &key) const
{
    if (QWidget *shared = sharedInputs.value(key))
        return shared;
    return sectionInputs[section].value(key);
}

SmartTaxRequest VehicleTradePanel::CollectRequest(int section, QString *errorKey) const
{
    SmartTaxRequest request;
    request.scenarioId = section == 0 ? QStringLiteral("vehicle-purchase") : QStringLiteral("vehicle-sale");
    if (errorKey)
        errorKey->clear();
    for (const SmartTaxScenario &scenario : BuildScenarioCatalogue()) {
        if (scenario.id != request.scenarioId)
            continue;
        for (const ScenarioField &field : scenario.fields) {
            QWidget *widget = Input(section, field.key);
            double value = field.defaultValue;
            if (auto *lineEdit = qobject_cast<QLineEdit *>(widget)) {
                bool ok = false;
                value = ParsePlain(lineEdit->text(), &ok);
                if (!ok) {
                    if (errorKey)
                        *errorKey = field.key;
                    return request;
                }
            } else if (auto *box = qobject_cast<QComboBox *>(widget)) {
                value = box->currentData().toDouble();
            } else if (auto *check = qobject_cast<QCheckBox *>(widget)) {
                value = check->isChecked() ? 1 : 0;
            }
            request.values.insert(field.key, value);
        }
        break;
    }
    return request;
}

void VehicleTradePanel::Calculate(int section)
{
    if (!pageActive)
        return;
    ClearResults(section);
    QString errorKey;
    const SmartTaxRequest request = CollectRequest(section, &errorKey);
    if (!errorKey.isEmpty()) {
        ShowMessage(section, QStringLiteral("请填写有效金额或年限。"), errorKey);
        return;
    }
    calculateButtons[section]->setEnabled(false);
    const quint64 counter = requestCounters[section];
    QTimer::singleShot(0, this, [this, request, section, counter] { RunCalculation(request, section, counter); });
}

void VehicleTradePanel::RunCalculation(const SmartTaxRequest &request, int section, quint64 counter)
{
    if (!pageActive || requestCounters[section] != counter)
        return;
    const SmartTaxResult result = RunScenarioCalculation(request);
    calculateButtons[section]->setEnabled(true);
    if (!result.ok) {
        ShowMessage(section, result.message, result.failingKey);
        return;
    }
    results[section] = result;
    const QStringList paragraphs = section == 0 ? DescribeVehiclePurchase(request.values, result)
                                                : DescribeVehicleSale(request.values, result);
    sectionTexts[section] = paragraphs.join(QString());
    if (section == 0 && request.values.value(QStringLiteral("annualVehicleCosts"), 0.0) > 0) {
        for (const SmartTaxResultRow &row : result.rows) {
            if (row.key == QLatin1String("legacyCombinedBenefit"))
                sectionTexts[0] += QStringLiteral("<p>") + row.note.toHtmlEscaped() + QStringLiteral("</p>");
        }
    }
    ShowResultHtml(section, sectionTexts[section]);
}

void VehicleTradePanel::ShowResultHtml(int section, const QString &html)
{
    QString copy = html;
    copy.remove(QRegularExpression(QStringLiteral("font-size:\\d+px;")));
    static const char *const colours[][2] = {{"#01c5e0", "#EBF4FF"}, {"#e8e810", "#D4EAFF"}, {"#f4550c", "#FFF0BE"},
                                             {"#ef63fc", "#CFEBFF"}, {"#d87819", "#FFF0BE"}};
    for (const auto &colour : colours)
        copy.replace(QLatin1String(colour[0]), QLatin1String(colour[1]));
    copy.prepend(QStringLiteral(
        "<style>body{font-family:'Microsoft YaHei UI';font-size:14px;color:#EBF4FF;}p{margin:0 0 2px 0;}</style>"));
    QTextBrowser *view = resultViews[section];
    view->setHtml(copy);
    view->moveCursor(QTextCursor::Start);
    AdjustResultHeights();
    bool isNumber = false;
    const int reduceMotion = qEnvironmentVariableIntValue("QRX_REDUCE_MOTION", &isNumber);
    if (!(isNumber && reduceMotion == 1))
        fades[section]->start();
}

void VehicleTradePanel::ShowMessage(int section, const QString &text, const QString &key)
{
    ShowResultHtml(section, QStringLiteral("<p>") + text.toHtmlEscaped() + QStringLiteral("</p>"));
    if (auto *lineEdit = qobject_cast<QLineEdit *>(Input(section, key))) {
        lineEdit->setProperty("invalid", true);
        Repolish(lineEdit);
        lineEdit->setFocus();
    }
}

void VehicleTradePanel::DropMessages()
{
    for (int section = 0; section < 2; ++section) {
        if (!results[section].ok)
            ClearResults(section);
    }
}

void VehicleTradePanel::ClearResults(int section)
{
    if (!built)
        return;
    for (int n = 0; n < 2; ++n) {
        if (section >= 0 && section != n)
            continue;
        ++requestCounters[n];
        fades[n]->stop();
        static_cast<QGraphicsOpacityEffect *>(resultViews[n]->graphicsEffect())->setOpacity(1);
        resultViews[n]->clear();
        sectionTexts[n].clear();
        results[n] = SmartTaxResult();
        calculateButtons[n]->setEnabled(true);
        for (QWidget *input : qAsConst(sectionInputs[n])) {
            if (qobject_cast<QLineEdit *>(input)) {
                input->setProperty("invalid", false);
                Repolish(input);
            }
        }
    }
    AdjustResultHeights();
}

void VehicleTradePanel::UpdateVisibility()
{
    if (!built)
        return;
    const bool general = ChoiceValue(sharedInputs.value(QStringLiteral("general"))) == 1;
    const bool newCar = ChoiceValue(sectionInputs[0].value(QStringLiteral("newCar"))) == 1;
    const bool special = ChoiceValue(sectionInputs[0].value(QStringLiteral("specialInvoice"))) == 1;
    bool ok = false;
    const double price = ParsePlain(static_cast<QLineEdit *>(sectionInputs[0].value(QStringLiteral("gross")))->text(), &ok);
    purchaseInvoiceRow->setVisible(newCar && general);
    creditedBox->setVisible(general);
    saleInvoiceRow->setVisible(!general);
    depreciationRow->setVisible(price > (special && newCar && general ? 5650000.0 : 5000000.0));
}

void VehicleTradePanel::AdjustResultHeights()
{
    for (int n = 0; n < 2; ++n) {
        QTextBrowser *view = resultViews[n];
        const int extra = qMax(10, view->height() - view->viewport()->height());
        const int content = static_cast<int>(std::ceil(view->document()->size().height()));
        view->setMinimumHeight(qMax(n == 0 ? 130 : 100, content + extra + 2));
    }
}

QDialog *VehicleTradePanel::BuildPurchaseInvoiceDialog()
{
    QString errorKey;
    const SmartTaxRequest request = CollectRequest(0, &errorKey);
    if (!errorKey.isEmpty()) {
        ShowMessage(0, QStringLiteral("请先填写有效的买入价格。"), errorKey);
        return nullptr;
    }
    const SmartTaxResult result = RunScenarioCalculation(request);
    if (!result.ok) {
        ShowMessage(0, result.message, QString());
        return nullptr;
    }
    const double gross = request.values.value(QStringLiteral("gross"), 0.0);
    const bool newCar = request.values.value(QStringLiteral("newCar"), 0.0) == 1;
    auto *dialog = new QDialog(this);
    dialog->setObjectName(QStringLiteral("vehicleInvoiceDialog"));
    dialog->setWindowTitle(QStringLiteral("买车发票金额示意"));
    dialog->resize(560, 260);
    auto *box = new QVBoxLayout(dialog);
    auto *form = new QFormLayout;
    const auto amount = [dialog](double value) {
        auto *label = new QLabel(QString::number(value, 'f', 2), dialog);
        label->setObjectName(QStringLiteral("vehicleInvoiceValue"));
        return label;
    };
    form->addRow(QStringLiteral("价税合计（元）"), amount(gross));
    form->addRow(QStringLiteral("金额（元）"), amount(newCar ? gross / 1.13 : gross));
    form->addRow(QStringLiteral("税额（元）"), amount(newCar ? gross / 1.13 * 0.13 : 0.0));
    box->addLayout(form);
    auto *note = new QLabel(QStringLiteral("仅展示当前买车金额构成，不生成真实发票或填入企业身份。"), dialog);
    note->setWordWrap(true);
    box->addWidget(note);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    box->addWidget(buttons);
    return dialog;
}

void VehicleTradePanel::ShowPurchaseInvoice()
{
    if (QDialog *dialog = BuildPurchaseInvoiceDialog()) {
        dialog->setModal(true);
        dialog->exec();
        delete dialog;
    }
}

QString VehicleTradePanel::ResultHtml() const
{
    QString content;
    for (int n = 0; n < 2; ++n) {
        if (!sectionTexts[n].isEmpty())
            content += QStringLiteral("<h2>%1</h2>").arg(n == 0 ? QStringLiteral("买车测算") : QStringLiteral("卖车测算"))
                       + sectionTexts[n];
    }
    if (content.isEmpty())
        return QString();
    return QStringLiteral("<!doctype html><html><head><meta charset='utf-8'></head><body>") + content
           + QStringLiteral("</body></html>");
}

bool VehicleTradePanel::SaveResultHtml(const QString &path, QString *error) const
{
    const QString html = ResultHtml();
    if (html.isEmpty()) {
        if (error)
            *error = QStringLiteral("当前参数尚无有效计算结果。");
        return false;
    }
    const QByteArray bytes = html.toUtf8();
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

void VehicleTradePanel::Deactivate()
{
    if (!pageActive)
        return;
    ++requestCounters[0];
    ++requestCounters[1];
    pageActive = false;
    calculateButtons[0]->setEnabled(true);
    calculateButtons[1]->setEnabled(true);
}

void VehicleTradePanel::showEvent(QShowEvent *event)
{
    pageActive = true;
    QWidget::showEvent(event);
}

void VehicleTradePanel::hideEvent(QHideEvent *event)
{
    Deactivate();
    QWidget::hideEvent(event);
}

void VehicleTradePanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (built)
        QTimer::singleShot(0, this, &VehicleTradePanel::AdjustResultHeights);
}
