#include "smarttax/panels/transactions/property_rental_panel.h"

#include "common/number_format.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <cmath>

using namespace smarttax;

namespace {

const char kPanelStyle[] =
    "QWidget#propertyRentalPanel QLabel,QWidget#propertyRentalPanel QRadioButton,QWidget#propertyRentalPanel "
    "QCheckBox{color:#164B82;font-size:14px;}QWidget#propertyRentalPanel QLineEdit,QWidget#propertyRentalPanel "
    "QComboBox{min-height:0;padding:2px 6px;font-size:14px;}";

// The texts of the explanation, with their printf conversions.
const char kReceiptNoteA[] =
    R"x(<p>直接由个人<strong style="color:#f4550c;">每月</strong>提供<strong style="color:#e8e810;">收据</strong>给公司，公司拿到收据直接作为<strong style="color:#e3dfdc;">白条入账</strong>，不开发票仅涉及到<strong style="color:#e8e810;">房产税</strong>：</p>)x";
const char kReceiptNoteB[] =
    R"x(<p>直接由个人<strong style="color:#f4550c;">每月</strong>提供<strong style="color:#e8e810;">收据</strong>给公司，公司拿到收据直接作为<strong style="color:#e3dfdc;">白条入账</strong>，不开发票但涉及到<strong style="color:#e8e810;">房产税</strong>和<strong style="color:#e8e810;">个税</strong>：</p>)x";
const char kHeadingLandlord[] =
    R"x(<p>月租金<strong style="color:#d87819;">%.2f</strong>元，每<strong style="color:#d87819;">%d</strong>个月收取一次租金为<strong style="color:#e3dfdc;">%.2f</strong>元，按<strong style="color:#e3dfdc;">%.2f</strong>元交税情况如下：</p>)x";
const char kHeadingTenant[] =
    R"x(<p>含税实际<strong style="color:#01c5e0;">月租金</strong>为：<strong style="color:#d87819;">%.2f</strong>元，每<strong style="color:#d87819;">%d</strong>个月收取一次租金为<strong style="color:#e3dfdc;">%.2f</strong>元，按<strong style="color:#e3dfdc;">%.2f</strong>元交税情况如下：</p>)x";
const char kVatHead[] = R"x(<p>缴增值税：<strong style="color:#e8e810;">%.2f</strong> 元)x";
const char kVatExempt[] =
    R"x(<span style="font-size:14px;font-family:'微软雅黑';color:#01c5e0;"> (月租金10万以下开普票免征增值税)</span>)x";
const char kFormulaStart[] = R"x(<span style="font-size:14px;font-family:'微软雅黑';color:#01c5e0;"> “=)x";
const char kCityTaxZero[] = R"x(<p>缴城市维护建设税：<strong style="color:#e8e810;">%.2f</strong> 元</p>)x";
const char kCityTaxHead[] =
    R"x(<p>缴城市维护建设税：<strong style="color:#e8e810;">%.2f</strong> 元<span style="font-size:14px;font-family:'微软雅黑';color:#01c5e0;"> “=)x";
const char kSurchargeHead[] =
    R"x(<p>缴附加税：<strong style="color:#e8e810;">%.2f</strong> 元<span style="font-size:14px;font-family:'微软雅黑';color:#01c5e0;"> “=)x";
const char kPropertyHead[] =
    R"x(<p>缴房产税：<strong style="color:#e8e810;">%.2f</strong> 元<span style="font-size:14px;font-family:'微软雅黑';color:#01c5e0;"> “=)x";
const char kStampHead[] = R"x(<p>缴印花税：<strong style="color:#e8e810;">%.2f</strong> 元)x";
const char kStampExempt[] =
    R"x(<span style="font-size:14px;font-family:'微软雅黑';color:#01c5e0;"> (个人出租住宅免征印花税)</span></p>)x";
const char kIncomeHeadReceipt[] =
    R"x(<p>缴个税：<strong style="color:#e8e810;">%.2f</strong> 元<span style="font-size:14px;font-family:'微软雅黑';color:#01c5e0;"> “=()x";
const char kIncomeHead[] = R"x(<p>缴个税：<strong style="color:#e8e810;">%.2f</strong> 元)x";
const char kIncomeNone[] =
    R"x(<span style="font-size:14px;font-family:'微软雅黑';color:#01c5e0;"> “(租金-增值税-城市维护建设税-房产税-印花税-800元)×)x";
const char kIncomeAssessed[] =
    R"x(<span style="font-size:14px;font-family:'微软雅黑';color:#01c5e0;"> “个税核定征收=()x";
const char kIncomeSmall10[] =
    R"x(<span style="font-size:14px;font-family:'微软雅黑';color:#01c5e0;"> “(租金%.2f-增值税%.2f-城市维护建设税/附加税%.2f-房产税%.2f-印花税%.2f-800元)×10%%”</span></p>)x";
const char kIncomeSmall20[] =
    R"x(<span style="font-size:14px;font-family:'微软雅黑';color:#01c5e0;"> “(租金%.2f-增值税%.2f-城市维护建设税/附加税%.2f-房产税%.2f-印花税%.2f-800元)×20%%”</span></p>)x";
const char kIncomeLarge10[] =
    R"x(<span style="font-size:14px;font-family:'微软雅黑';color:#01c5e0;"> “(租金%.2f-增值税%.2f-城市维护建设税/附加税%.2f-房产税%.2f-印花税%.2f)×80%%×10%%”</span></p>)x";
const char kIncomeLarge20[] =
    R"x(<span style="font-size:14px;font-family:'微软雅黑';color:#01c5e0;"> “(租金%.2f-增值税%.2f-城市维护建设税/附加税%.2f-房产税%.2f-印花税%.2f)×80%%×20%%”</span></p>)x";
const char kTotal[] =
    R"x(合计交税：<strong style="color:#f4550c;">%.2f</strong> 元，最终到手：<strong style="color:#e3dfdc;">%.2f</strong> 元</p>)x";
const char kOverallRate[] = R"x(综合税率：<strong style="color:#f4550c;">%.2f%%</strong></p>)x";

QString Text(const char *literal)
{
    return QString::fromUtf8(literal);
}

QString N(double value)
{
    return FormatNumberTrimmed(value);
}

int ChoiceData(const QWidget *editor)
{
    auto *box = qobject_cast<const QComboBox *>(editor);
    return box ? box->currentData().toInt() : 0;
}

void SelectData(QComboBox *box, int value)
{
    const int index = box->findData(value);
    if (index >= 0)
        box->setCurrentIndex(index);
}

// The row amount of a key; a later row of the same key counts.
double RowAmount(const SmartTaxResult &result, const char *key)
{
    double amount = 0;
    for (const SmartTaxResultRow &row : result.rows) {
        if (row.key == QLatin1String(key))
            amount = row.amount;
    }
    return amount;
}

bool AtMost4000(double value)
{
    return value < 4000 || std::fabs(value - 4000) <= 1e-12 * std::max(std::fabs(value), 4000.0);
}

}   // namespace

PropertyRentalPanel::PropertyRentalPanel(const QMap<QString, QWidget *> &editorMap, QWidget *parent)
        : QWidget(parent), editors(editorMap)
{
    setObjectName(QStringLiteral("propertyRentalPanel"));
    setStyleSheet(QLatin1String(kPanelStyle));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto *title = new QLabel(QStringLiteral("个人租房给公司要交哪些税？"), this);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("font-size:19px;font-weight:600;color:#164B82;"));
    column->addWidget(title);
    auto *subtitle =
        new QLabel(QStringLiteral("按大部分地区常用的模式计算，个人租房给公司需要承担的各类税费情况"), this);
    subtitle->setAlignment(Qt::AlignCenter);
    column->addWidget(subtitle);

    grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    column->addLayout(grid);

    // The receipt box and the lease field first: the grid rows take them.
    auto *receipt = qobject_cast<QComboBox *>(editors.value(QStringLiteral("receipt")));
    receiptBox = new QCheckBox(QStringLiteral("不含税1000元以下直接用收据入账"), this);
    receiptBox->setObjectName(QStringLiteral("propertyRentalReceipt"));
    if (receipt) {
        receipt->setParent(this);
        receipt->hide();
        receiptBox->setChecked(ChoiceData(receipt) == 1);
        connect(receiptBox, &QCheckBox::toggled, receipt,
                [receipt](bool checked) { SelectData(receipt, checked ? 1 : 0); });
        connect(receipt, QOverload<int>::of(&QComboBox::currentIndexChanged), receiptBox,
                [this, receipt] { receiptBox->setChecked(ChoiceData(receipt) == 1); });
    }
    leaseField = new QLineEdit(QStringLiteral("12"), this);
    leaseField->setObjectName(QStringLiteral("propertyRentalLeaseMonths"));
    leaseField->setFixedSize(110, 28);
    leaseField->setAccessibleName(QStringLiteral("租赁时长（月）"));

    auto *assessed = qobject_cast<QComboBox *>(editors.value(QStringLiteral("assessed")));
    if (assessed) {
        const int plain = assessed->findData(0);
        const int levied = assessed->findData(1);
        if (plain >= 0)
            assessed->setItemText(plain, QStringLiteral("普通征收"));
        if (levied >= 0)
            assessed->setItemText(levied, QStringLiteral("核定征收"));
    }
    QWidget *assessedEditor = AdoptEditor(QStringLiteral("assessed"), 120);
    levyRateRow = MakeUnitRow(AdoptEditor(QStringLiteral("levyRate"), 65), QStringLiteral("%"));
    auto *levy = new QWidget(this);
    auto *levyLine = new QHBoxLayout(levy);
    levyLine->setContentsMargins(0, 0, 0, 0);
    levyLine->setSpacing(6);
    if (assessedEditor)
        levyLine->addWidget(assessedEditor);
    levyLine->addWidget(levyRateRow);
    levyLine->addStretch();

    grid->addWidget(MakeLabel(QStringLiteral("房屋性质")), 0, 0);
    grid->addWidget(MakeRadioGroup(QStringLiteral("residential"),
                                   {QStringLiteral("个人住宅"), QStringLiteral("非住宅，如写字楼、商铺等")}, {1, 0}),
                    0, 1);
    grid->addWidget(MakeLabel(QStringLiteral("房屋所在地为")), 0, 2);
    if (QWidget *region = AdoptEditor(QStringLiteral("region"), 120))
        grid->addWidget(region, 0, 3);

    grid->addWidget(MakeLabel(QStringLiteral("月租金")), 1, 0);
    grid->addWidget(MakeUnitRow(AdoptEditor(QStringLiteral("rent"), 180), QStringLiteral("元")), 1, 1);
    grid->addWidget(receiptBox, 1, 2, 1, 2);

    grid->addWidget(MakeLabel(QStringLiteral("税费承担方")), 2, 0);
    grid->addWidget(MakeRadioGroup(QStringLiteral("landlordPays"),
                                   {QStringLiteral("个人房东承担"), QStringLiteral("公司承担")}, {1, 0}),
                    2, 1, 1, 3);

    grid->addWidget(MakeLabel(QStringLiteral("租赁时长")), 3, 0);
    grid->addWidget(MakeUnitRow(leaseField, QStringLiteral("月")), 3, 1);
    grid->addWidget(MakeLabel(QStringLiteral("租金支付频率")), 3, 2);
    grid->addWidget(MakeUnitRow(AdoptEditor(QStringLiteral("months"), 80), QStringLiteral("月支付一次")), 3, 3);

    grid->addWidget(MakeLabel(QStringLiteral("开票类型")), 4, 0);
    grid->addWidget(MakeRadioGroup(QStringLiteral("ordinaryInvoice"),
                                   {QStringLiteral("普通发票"), QStringLiteral("专用发票")}, {1, 0}),
                    4, 1);
    grid->addWidget(MakeLabel(QStringLiteral("个税征收方式")), 4, 2);
    grid->addWidget(levy, 4, 3);

    if (auto *rent = qobject_cast<QLineEdit *>(editors.value(QStringLiteral("rent"))))
        connect(rent, &QLineEdit::textChanged, this, &PropertyRentalPanel::UpdateReceiptMode);
    connect(receiptBox, &QCheckBox::toggled, this, &PropertyRentalPanel::UpdateReceiptMode);
    if (assessed)
        connect(assessed, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &PropertyRentalPanel::UpdateReceiptMode);
    UpdateReceiptMode();
}

PropertyRentalPanel::~PropertyRentalPanel() = default;

QWidget *PropertyRentalPanel::AdoptEditor(const QString &key, int width)
{
    QWidget *editor = editors.value(key);
    if (!editor)
        return nullptr;
    editor->setParent(this);
    editor->setMinimumWidth(0);
    editor->setFixedSize(width, 28);
    editor->show();
    return editor;
}

QLabel *PropertyRentalPanel::MakeLabel(const QString &text)
{
    auto *label = new QLabel(text, this);
    label->setWordWrap(false);
    return label;
}

QWidget *PropertyRentalPanel::MakeUnitRow(QWidget *widget, const QString &unit)
{
    auto *row = new QWidget(this);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(6);
    if (widget)
        line->addWidget(widget);
    line->addWidget(new QLabel(unit, row));
    line->addStretch();
    return row;
}

QWidget *PropertyRentalPanel::MakeRadioGroup(const QString &key, const QStringList &texts, const QList<int> &values)
{
    auto *combo = qobject_cast<QComboBox *>(editors.value(key));
    if (combo) {
        combo->setParent(this);
        combo->hide();
    }
    auto *holder = new QWidget(this);
    auto *line = new QHBoxLayout(holder);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(16);
    auto *group = new QButtonGroup(holder);
    for (int i = 0; i < texts.size() && i < values.size(); ++i) {
        const int value = values.at(i);
        auto *radio = new QRadioButton(texts.at(i), holder);
        radio->setObjectName(QStringLiteral("propertyRental_") + key + QString::number(value));
        group->addButton(radio, value);
        line->addWidget(radio);
        if (!combo)
            continue;
        radio->setChecked(ChoiceData(combo) == value);
        connect(radio, &QRadioButton::clicked, combo, [combo, value] { SelectData(combo, value); });
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), radio,
                [radio, combo, value] { radio->setChecked(ChoiceData(combo) == value); });
    }
    line->addStretch();
    return holder;
}

void PropertyRentalPanel::UpdateReceiptMode()
{
    auto *rent = qobject_cast<QLineEdit *>(editors.value(QStringLiteral("rent")));
    const QString text = rent ? rent->text() : QString();
    bool number = false;
    double value = text.toDouble(&number);
    if (!number)
        value = 0;
    const bool offered = !text.isEmpty() && value < 1010;
    receiptBox->setVisible(offered);
    const bool receiptMode = offered && receiptBox->isChecked();
    for (int i = 0; i < grid->count(); ++i) {
        int row = 0;
        int column = 0;
        int rowSpan = 0;
        int columnSpan = 0;
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        QWidget *widget = grid->itemAt(i)->widget();
        if (widget && (row == 2 || row == 4 || (row == 3 && column > 1)))
            widget->setVisible(!receiptMode);
    }
    levyRateRow->setVisible(!receiptMode && ChoiceData(editors.value(QStringLiteral("assessed"))) == 1);
}

void PropertyRentalPanel::ApplyReceiptChoice()
{
    for (const char *name : {"residential", "landlordPays", "ordinaryInvoice"}) {
        const QString key = QString::fromLatin1(name);
        const int chosen = ChoiceData(editors.value(key));
        // The unchecked one first would be refused by its exclusive group.
        for (int value : {0, 1}) {
            auto *radio = findChild<QRadioButton *>(QStringLiteral("propertyRental_") + key + QString::number(value));
            if (radio && value == chosen)
                radio->setChecked(true);
        }
        for (int value : {0, 1}) {
            auto *radio = findChild<QRadioButton *>(QStringLiteral("propertyRental_") + key + QString::number(value));
            if (radio && value != chosen)
                radio->setChecked(false);
        }
    }
    receiptBox->setChecked(ChoiceData(editors.value(QStringLiteral("receipt"))) == 1);
    UpdateReceiptMode();
}

QString PropertyRentalPanel::BuildResultText(const SmartTaxResult &result)
{
    if (!result.ok)
        return QString();
    const auto input = [&result](const char *key) { return result.figures.value(QLatin1String(key)); };
    const double R = input("rent");
    const double M = input("months");
    const int Mi = int(M);
    const int region = int(input("region"));
    const double G = RowAmount(result, "gross");
    const double V = RowAmount(result, "vat");
    const double S = RowAmount(result, "surcharge");
    const double P = RowAmount(result, "property");
    const double St = RowAmount(result, "stamp");
    const double I = RowAmount(result, "incomeTax");
    const double T = RowAmount(result, "tax");
    const bool residential = input("residential") == 1;
    const bool landlordPays = input("landlordPays") == 1;
    const bool assessed = input("assessed") == 1;
    const bool receiptMode = input("receipt") == 1 && R < 1010;

    const QString propertyTail =
        residential ? QStringLiteral("×4%÷2”</span></p>") : QStringLiteral("×12%÷2”</span></p>");
    QString text;
    if (receiptMode) {
        text += Text(R <= 800 ? kReceiptNoteA : kReceiptNoteB);
        text += QString::asprintf(kPropertyHead, P) + N(R) + propertyTail;
        if (R > 800) {
            text += QString::asprintf(kIncomeHeadReceipt, I) + N(R) + QStringLiteral("-800-") + N(P)
                + QStringLiteral(")×")
                + (residential ? QStringLiteral("10%”</span></p>") : QStringLiteral("20%”</span></p>"));
            text += QString::asprintf(kTotal, P + I, R - P - I);
            text += QString::asprintf(kOverallRate, (P + I) / R * 100);
        }
        return text;
    }

    const double B = landlordPays ? R * M : G;
    if (landlordPays)
        text += QString::asprintf(kHeadingLandlord, R, Mi, R * Mi, R * Mi);
    else
        text += QString::asprintf(kHeadingTenant, G / Mi, Mi, G, G);

    text += QString::asprintf(kVatHead, V);
    if (V == 0)
        text += Text(kVatExempt);
    else
        text += Text(kFormulaStart) + N(B)
            + (residential ? QStringLiteral("÷(1+1.5%)×1.5%”</span>") : QStringLiteral("÷(1+3%)×3%”</span>"));
    text += QStringLiteral("</p>");

    if (S == 0) {
        text += QString::asprintf(kCityTaxZero, S);
    } else if ((landlordPays ? B - V : G - V) <= 100000) {
        static const char *const tails[] = {"×7%÷2”</span></p>", "×5%÷2”</span></p>", "×1%÷2”</span></p>"};
        text += QString::asprintf(kCityTaxHead, S) + N(V);
        if (region >= 0 && region <= 2)
            text += Text(tails[region]);
    } else {
        static const char *const tails[] = {"×12%÷2”</span></p>", "×10%÷2”</span></p>", "×6%÷2”</span></p>"};
        text += QString::asprintf(kSurchargeHead, S) + N(V);
        if (region >= 0 && region <= 2)
            text += Text(tails[region]);
    }

    const QString base = V > 0 ? QStringLiteral("(") + N(B) + QStringLiteral("-") + N(V) + QStringLiteral(")") : N(B);
    text += QString::asprintf(kPropertyHead, P) + base + propertyTail;

    text += QString::asprintf(kStampHead, St);
    if (St == 0)
        text += Text(kStampExempt);
    else
        text += Text(kFormulaStart) + base + QStringLiteral("×1‰÷2”</span></p>");

    text += QString::asprintf(kIncomeHead, I);
    if (I == 0) {
        text += Text(kIncomeNone)
            + (assessed          ? QStringLiteral("核定税率”</span></p>")
                   : residential ? QStringLiteral("10%”</span></p>")
                                 : QStringLiteral("20%”</span></p>"));
    } else if (assessed) {
        text += Text(kIncomeAssessed) + N(B) + QStringLiteral("-") + N(V) + QStringLiteral(")×") + N(input("levyRate"))
            + QStringLiteral("%”</span></p>");
    } else if (AtMost4000(G - V)) {
        text += QString::asprintf(residential ? kIncomeSmall10 : kIncomeSmall20, B, V, S, P, St);
    } else {
        text += QString::asprintf(residential ? kIncomeLarge10 : kIncomeLarge20, B, V, S, P, St);
    }

    text += QString::asprintf(kTotal, T, B - T);
    text += QString::asprintf(kOverallRate, T / B * 100);
    return text;
}

QString PropertyRentalPanel::RestyleResult(const QString &text)
{
    static const QRegularExpression fontSize(QStringLiteral("font-size:[^;]+;"));
    QString body = text;
    body.remove(fontSize);
    for (const char *colour : {"#e8e810", "#e3dfdc", "#01c5e0", "#d87819"})
        body.replace(QLatin1String(colour), QLatin1String("#164B82"));
    body.replace(QLatin1String("#f4550c"), QLatin1String("#A34B00"));
    return QStringLiteral("<html><head><style>body{font-family:'Microsoft YaHei UI';font-size:14px;color:#164B82;}p{"
                          "margin:0 0 5px;}</style></head><body>%1</body></html>")
        .arg(body);
}
