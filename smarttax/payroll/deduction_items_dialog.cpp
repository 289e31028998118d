/*
 * Shows a fixed-layout dialog with eight deduction rows, recalculates the monthly total when an
 * input changes and hands back a confirmed choice. The data lives in the JSON object state, with
 * one object per item; widgets are found through maps whose item.field keys also address the
 * fields in state. The constructor loads rules and state, BuildUi creates and fills the widgets,
 * and from then on an input runs CollectState and then RefreshView. The flag updating keeps text
 * set by the program from re-entering the input handlers. ConfirmClicked fills choice just before
 * accept.
 */
#include "smarttax/payroll/deduction_items_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleValidator>
#include <QFrame>
#include <QJsonValue>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>

#include <cmath>

// The check-box pictures live in this static library; naming them keeps the
// linker from leaving them out of the program.
static void InitDeductionIcons()
{
    // The macro declares an external function at the point of use, so it must stand in a function
    // outside any namespace.
    Q_INIT_RESOURCE(deduction_icons);
}

namespace smarttax {

namespace {

// key names the item's object in state and is the first part of its widget keys; height is the
// row's height in pixels.
struct ItemSpec {
    const char *key;
    const char *title;
    int height;
};

// BuildUi stacks the rows in this order, and the eight heights add up to 613, the fixed height of
// the scrolled content, so changing one means adjusting that figure. The last branch in BuildUi
// takes whatever key it does not name, here supplements.
const ItemSpec kItems[] = {
    {"baby", "婴幼儿照护", 67},        {"child", "子女教育", 67},           {"housing_loan", "住房贷款", 65},
    {"housing_rent", "住房租金", 117}, {"elderly", "赡养老人", 66},         {"education", "继续教育", 85},
    {"medical", "大病医疗", 82},       {"supplements", "补充年金保险", 64},
};

const char kReadOnlyStyle[] = "QLineEdit{background:#fffde0;border:1px solid #c9c9ba;color:#24313e;}";
const char kEditableStyle[] = "QLineEdit{background:white;border:1px solid #bcbcbc;color:#24313e;}";
const char kMedicalFont[] = "font-family:'Microsoft YaHei UI';font-size:13px;font-weight:normal;color:#596572;";

// Each entry is both a lineEdits key and a path into state, split at the dot: elderly.amount means
// the field amount in the object elderly.
const QStringList kAmountFields {QStringLiteral("elderly.amount"), QStringLiteral("medical.annual_amount"),
                                 QStringLiteral("supplements.annuity_amount"),
                                 QStringLiteral("supplements.deferred_annuity_amount"),
                                 QStringLiteral("supplements.health_insurance_amount")};

// Converts a stored amount for a line edit. Null and undefined give an empty text, a string is
// passed on as typed, and a number loses its decimals when whole: 2000 gives 2000, 1166.5 gives
// 1166.50.
QString AmountText(const QJsonValue &value)
{
    if (value.isNull() || value.isUndefined())
        return QString();
    if (value.isString())
        return value.toString();
    const double number = value.toDouble();
    return QString::number(number, 'f', number == std::floor(number) ? 0 : 2);
}

// Format g drops trailing zeros, so 2000.0 reads 2000. An absent parameter converts to 0.
QString ParameterText(const DeductionRules &rules, const char *name)
{
    return QString::number(rules.parameters.value(QLatin1String(name)).toDouble(), 'g', 12);
}

// Returns the explanation shown in the middle of a row. The sentences carry built-in figures,
// which are replaced by those of the loaded rules so that the text follows the rules used for the
// calculation. An item without an entry gives an empty text.
QString Description(const QString &item, const DeductionRules &rules)
{
    static const QMap<QString, QStringList> lines {
        {QStringLiteral("baby"),
         {QStringLiteral("3岁以下婴幼儿照护"), QStringLiteral("每个婴幼儿每月扣除2000元"),
          QStringLiteral("可夫妻某一方100%扣除，或各扣除50%")}},
        {QStringLiteral("child"),
         {QStringLiteral("子女接受全日制教育，最高到博士后，海外留学也可以"), QStringLiteral("每个子女每月扣除2000元"),
          QStringLiteral("可夫妻某一方100%扣除，或各扣除50%")}},
        {QStringLiteral("housing_loan"),
         {QStringLiteral("本人或配偶购买的境内住房，并且是属于首套住房贷款"),
          QStringLiteral("扣除标准1000元/月，最长扣除20年"), QStringLiteral("可夫妻某一方100%扣除，或各扣除50%")}},
        {QStringLiteral("housing_rent"),
         {QStringLiteral("省会城市直辖市，每月扣除1500元"), QStringLiteral("市辖区户籍人口>100万，每月扣除1100元"),
          QStringLiteral("市辖区户籍人口≤100万，每月扣除800元"),
          QStringLiteral("1）本人及配偶在主要工作城市无自有住房"),
          QStringLiteral("2）本人及配偶扣除年度内未使用住房贷款扣除项"),
          QStringLiteral("3）本人及配偶工作城市相同的，配偶未使用过住房租金扣除")}},
        {QStringLiteral("elderly"),
         {QStringLiteral("被赡养人包括：1）父母；2）子女均已去世的祖父母或外祖父母"),
          QStringLiteral("被赡养人有一位满60岁"),
          QStringLiteral("独生子女每月扣除3000元，非独生子女每人每月扣除不超过1500元")}},
        {QStringLiteral("education"),
         {QStringLiteral("1）学历学位教育，例如“专升本”、在职研究生等，每月扣除400元"),
          QStringLiteral("注意学历学位教育不允许同时扣除多个，最长扣除4年"),
          QStringLiteral("2）职业资格教育，例如取得“注会”、“税务师”证书等"),
          QStringLiteral("在取得证书的当年，扣除3600元，一个年度内最多扣除3600元")}},
        {QStringLiteral("medical"),
         {QStringLiteral("扣除医保和商业保险后，个人负担减15000元后，在80000元内扣除"),
          QStringLiteral("注意在汇算清缴时填写，平时月度不参与扣除"),
          QStringLiteral("子女大病医疗并且子女未参加工作的，父母可以扣除"),
          QStringLiteral("只能夫妻一方扣除，如果夫妻两人同时都有大病医疗，才允许双方扣")}},
        {QStringLiteral("supplements"),
         {QStringLiteral("补充年金不超过工资4%的部分允许扣除"),
          QStringLiteral("税收递延年金不超过工资6%的部分允许扣除，每月不超过1000元"),
          QStringLiteral("商业健康险按每月200元扣除")}},
    };
    // join makes a new string, so the static table keeps its own figures for the next call.
    QString text = lines.value(item).join(QLatin1Char('\n'));
    // Works on literal text: from must occur in the sentence exactly, unit included, or the
    // built-in figure stays. With baby_monthly at 2500, 2000元 becomes 2500元.
    const auto swap = [&](const char *from, const char *parameter, const char *unit) {
        text.replace(QString::fromUtf8(from), ParameterText(rules, parameter) + QString::fromUtf8(unit));
    };
    if (item == QLatin1String("baby")) {
        swap("2000元", "baby_monthly", "元");
    } else if (item == QLatin1String("child")) {
        swap("2000元", "child_monthly", "元");
    } else if (item == QLatin1String("housing_loan")) {
        swap("1000元/月", "loan_monthly", "元/月");
    } else if (item == QLatin1String("housing_rent")) {
        // The tiers fill the three sentences by position, so index 0 belongs to the provincial
        // capitals. With fewer than three tiers the built-in figures stay.
        if (rules.rentTiers.size() >= 3) {
            text.replace(QStringLiteral("1500元"), QString::number(rules.rentTiers.at(0)) + QStringLiteral("元"));
            text.replace(QStringLiteral("1100元"), QString::number(rules.rentTiers.at(1)) + QStringLiteral("元"));
            text.replace(QStringLiteral("800元"), QString::number(rules.rentTiers.at(2)) + QStringLiteral("元"));
        }
    } else if (item == QLatin1String("elderly")) {
        swap("3000元", "elderly_only_monthly", "元");
        swap("1500元", "elderly_other_max_monthly", "元");
    } else if (item == QLatin1String("education")) {
        swap("400元", "education_monthly", "元");
        swap("3600元", "certificate_annual", "元");
    } else if (item == QLatin1String("medical")) {
        swap("15000元", "medical_self_pay_threshold", "元");
        swap("80000元", "medical_annual_max", "元");
    } else if (item == QLatin1String("supplements")) {
        swap("4%", "annuity_wage_percent", "%");
        swap("6%", "deferred_wage_percent", "%");
        swap("1000元", "deferred_monthly_max", "元");
        swap("200元", "health_monthly_max", "元");
    }
    return text;
}

}   // namespace

DeductionItemsDialog::DeductionItemsDialog(const DeductionChoice &current, QWidget *parent) : QDialog(parent)
{
    InitDeductionIcons();
    setObjectName(QStringLiteral("deductionItemsDialog"));
    setWindowTitle(QStringLiteral("扣除项"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setMinimumSize(838, 724);
    resize(838, 724);
    setStyleSheet(QStringLiteral(
        "QDialog#deductionItemsDialog{background:#ffffff;color:#13284d;font-family:'Microsoft YaHei UI';"
        "font-size:12px;}QDialog#deductionItemsDialog QLineEdit,QDialog#deductionItemsDialog QSpinBox,"
        "QDialog#deductionItemsDialog QComboBox{min-height:0px;padding:0 3px;border:1px solid #c2c2c2;"
        "background:white;color:#24313e;}QDialog#deductionItemsDialog QCheckBox{spacing:3px;}"
        "QDialog#deductionItemsDialog QCheckBox::indicator{width:16px;height:16px;}"
        "QDialog#deductionItemsDialog QCheckBox::indicator:checked{image:url(:/deduction/check-on.svg);}"
        "QDialog#deductionItemsDialog QCheckBox::indicator:unchecked{image:url(:/deduction/check-off.svg);}"));
    // BuildUi takes descriptions and rent tiers from rules and widget values from state, so both
    // must be loaded before it runs.
    rules = LoadDeductionRules(&rulesError);
    state = current.confirmed ? current.state : DefaultDeductionState();
    BuildUi();
    // status exists only after BuildUi. Unusable rules also make RefreshView return at once, so
    // this message stays. A choice confirmed under other rules still supplies its inputs, with a
    // notice to confirm them again.
    if (!rules.IsUsable())
        status->setText(rulesError);
    else if (current.confirmed && !current.MatchesCurrentRules())
        status->setText(QStringLiteral("规则版本已变化，请复核后重新确认。"));
    RefreshView();
}

DeductionItemsDialog::~DeductionItemsDialog() = default;

QLabel *DeductionItemsDialog::AddRowLabel(const QString &text, QWidget *parent, const QRect &rect,
                                          const QString &colour)
{
    auto label = new QLabel(text, parent);
    label->setGeometry(rect);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setStyleSheet(QStringLiteral("color:%1;background:transparent;font-size:12px;").arg(colour));
    return label;
}

// Creates a check box, registers it under key and routes its toggles to CheckToggled with that
// key. The key must equal the item and field name in state, since BuildUi and CollectState look
// the box up by it.
QCheckBox *DeductionItemsDialog::AddRowCheck(const QString &key, const QString &text, QWidget *parent, int x, int y,
                                             int width)
{
    auto box = new QCheckBox(text, parent);
    box->setObjectName(QStringLiteral("deduction_") + key);
    box->setGeometry(x, y, width, 23);
    checkBoxes.insert(key, box);
    connect(box, &QCheckBox::toggled, this, [this, key](bool checked) { CheckToggled(key, checked); });
    return box;
}

void DeductionItemsDialog::SetEditable(QLineEdit *edit, bool editable)
{
    edit->setReadOnly(!editable);
    edit->setStyleSheet(QLatin1String(editable ? kEditableStyle : kReadOnlyStyle));
}

// Registers a line edit under key. An editable one gets a validator and reports its changes; one
// created read-only gets neither, so RefreshView can fill it without setting off a recalculation.
QLineEdit *DeductionItemsDialog::AddRowEdit(const QString &key, QWidget *parent, int x, int y, int width, bool readOnly)
{
    auto edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("deduction_") + key);
    edit->setGeometry(x, y, width, 23);
    edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lineEdits.insert(key, edit);
    SetEditable(edit, !readOnly);
    if (!readOnly) {
        // Accepts 0 to 1000000 with two decimals; the C locale fixes the point as decimal sign
        // whatever the system setting. A validator restrains typing, not setText.
        auto validator = new QDoubleValidator(0, 1000000, 2, edit);
        validator->setNotation(QDoubleValidator::StandardNotation);
        validator->setLocale(QLocale::c());
        edit->setValidator(validator);
        connect(edit, &QLineEdit::textChanged, this, &DeductionItemsDialog::InputChanged);
    }
    return edit;
}

// Lays everything out at fixed pixel positions: header 30, rows 613 and footer 81 add up to the
// dialog's height of 724. Once the widgets exist it copies state into them, then reads them back
// with CollectState.
void DeductionItemsDialog::BuildUi()
{
    auto header = new QFrame(this);
    header->setGeometry(0, 0, 838, 30);
    header->setStyleSheet(QStringLiteral(
        "background:qlineargradient(x1:0,y1:0,x2:1,y2:0,stop:0 #2037aa,stop:0.7 #6722c4,stop:1 #d408c7);"));
    const QStringList headings {QStringLiteral("扣除项"), QStringLiteral("说明"), QStringLiteral("计算")};
    const int headingX[3] = {18, 145, 557};
    for (int i = 0; i < 3; ++i) {
        auto label = AddRowLabel(headings.at(i), header, QRect(headingX[i], 0, 100, 30), QStringLiteral("white"));
        label->setStyleSheet(QStringLiteral("color:white;font-size:15px;font-weight:bold;background:transparent;"));
    }
    auto scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("deductionRowsScroll"));
    scroll->setGeometry(0, 30, 838, 613);
    scroll->setWidgetResizable(false);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Has no parent until setWidget below hands it to the scroll area, which then owns it.
    auto content = new QWidget;
    content->setObjectName(QStringLiteral("deductionRows"));
    content->setFixedSize(836, 613);

    int y = 0;
    for (int index = 0; index < 8; ++index) {
        const ItemSpec &spec = kItems[index];
        const QString key = QLatin1String(spec.key);
        const bool even = index % 2 == 0;
        const QString colour = even ? QStringLiteral("#2545e7") : QStringLiteral("#169b8a");
        auto row = new QWidget(content);
        row->setObjectName(QStringLiteral("deductionRow_") + key);
        row->setAttribute(Qt::WA_StyledBackground);
        row->setGeometry(0, y, 836, spec.height);
        row->setStyleSheet(even ? QStringLiteral("background:#fff0f0;") : QStringLiteral("background:#ffffff;"));
        rowWidgets.insert(key, row);
        // The next row starts where this one ends: at 67 for the second, 134 for the third.
        y += spec.height;
        auto title = AddRowCheck(key + QStringLiteral(".selected"), QString::fromUtf8(spec.title), row, 17,
                                 (spec.height - 24) / 2, 124);
        title->setStyleSheet(
            QStringLiteral("QCheckBox{color:#ef4100;font-size:15px;font-weight:bold;background:transparent;}"));
        auto description = AddRowLabel(Description(key, rules), row, QRect(145, 2, 407, spec.height - 4), colour);
        description->setWordWrap(true);
        if (key == QLatin1String("medical"))
            description->setStyleSheet(QLatin1String(kMedicalFont));
        const auto unit = [&](const char *text, int unitY, const QString &unitColour) {
            AddRowLabel(QString::fromUtf8(text), row, QRect(775, unitY, 55, 23), unitColour);
        };
        if (key == QLatin1String("baby") || key == QLatin1String("child")) {
            const bool baby = key == QLatin1String("baby");
            AddRowLabel(baby ? QStringLiteral("婴幼儿数量") : QStringLiteral("子女数量"), row, QRect(560, 4, 78, 24),
                        colour);
            auto spin = new QSpinBox(row);
            spin->setObjectName(baby ? QStringLiteral("deduction_baby_count")
                                     : QStringLiteral("deduction_child_count"));
            spin->setGeometry(634, 8, 49, 23);
            // The range is set before the signal is connected, so the step from 0 to 1 that it
            // causes calls no handler.
            spin->setRange(1, 1000000);
            connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), this, &DeductionItemsDialog::InputChanged);
            (baby ? babyCount : childCount) = spin;
            AddRowCheck(key + QStringLiteral(".shared"), QStringLiteral("夫妻共同扣除"), row, 560, 35, 117);
            // The key, baby_display or child_display, has no dot and is no field of state;
            // RefreshView writes the computed amount there.
            AddRowEdit(key + QStringLiteral("_display"), row, 681, 36, 89, true);
            unit("元/月", 36, colour);
        } else if (key == QLatin1String("housing_loan")) {
            AddRowCheck(QStringLiteral("housing_loan.shared"), QStringLiteral("夫妻共同扣除"), row, 560, 22, 117);
            AddRowEdit(QStringLiteral("loan_display"), row, 681, 22, 89, true);
            unit("元/月", 22, colour);
        } else if (key == QLatin1String("housing_rent")) {
            AddRowLabel(QStringLiteral("请根据描述选择:"), row, QRect(560, 44, 120, 23), colour);
            rentTier = new QComboBox(row);
            rentTier->setObjectName(QStringLiteral("deduction_housing_rent_tier"));
            rentTier->setGeometry(681, 44, 89, 23);
            // Each tier serves as label and as item data. Filling the box before the connect keeps
            // the automatic selection of the first entry from reaching InputChanged.
            for (int tier : qAsConst(rules.rentTiers))
                rentTier->addItem(QString::number(tier), tier);
            connect(rentTier, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                    &DeductionItemsDialog::InputChanged);
            unit("元/月", 44, colour);
        } else if (key == QLatin1String("elderly")) {
            AddRowCheck(QStringLiteral("elderly.only_child"), QStringLiteral("独生子女"), row, 560, 22, 117);
            AddRowEdit(QStringLiteral("elderly.amount"), row, 681, 22, 89, false);
            unit("元/月", 22, colour);
        } else if (key == QLatin1String("education")) {
            AddRowCheck(QStringLiteral("education.degree"), QStringLiteral("学历学位教育"), row, 560, 15, 117);
            AddRowEdit(QStringLiteral("degree_display"), row, 681, 15, 89, true);
            unit("元/月", 15, colour);
            AddRowCheck(QStringLiteral("education.certificate"), QStringLiteral("职业资格教育"), row, 560, 46, 117);
            AddRowEdit(QStringLiteral("certificate_display"), row, 681, 46, 89, true);
            unit("元/年", 46, QStringLiteral("#e50018"));
        } else if (key == QLatin1String("medical")) {
            auto label = AddRowLabel(QStringLiteral("请根据左侧描述填写全年扣除金额"), row, QRect(560, 8, 264, 25),
                                     QStringLiteral("#596572"));
            label->setStyleSheet(QLatin1String(kMedicalFont));
            AddRowEdit(QStringLiteral("medical.annual_amount"), row, 681, 36, 89, false);
            unit("元/年", 36, QStringLiteral("#e50018"));
        } else {
            // Check box and amount share a stem: supplements.annuity goes with
            // supplements.annuity_amount, the name listed in kAmountFields.
            const char *checks[3][2] = {
                {"annuity", "补充年金"}, {"deferred_annuity", "税收递延年金"}, {"health_insurance", "商业健康险"}};
            for (int line = 0; line < 3; ++line) {
                const QString field = QLatin1String(checks[line][0]);
                AddRowCheck(QStringLiteral("supplements.") + field, QString::fromUtf8(checks[line][1]), row, 560,
                            line * 20, 120);
                AddRowEdit(QStringLiteral("supplements.") + field + QStringLiteral("_amount"), row, 681, line * 20, 89,
                           false);
                unit("元/月", line * 20, colour);
            }
        }
    }
    scroll->setWidget(content);

    auto bottom = new QFrame(this);
    bottom->setGeometry(0, 643, 838, 81);
    bottom->setStyleSheet(QStringLiteral("background:#ffffff;border-top:1px solid #eb2d4b;"));
    auto result = AddRowLabel(QStringLiteral("最终结果(按年扣除的会平均到月份中)"), bottom, QRect(405, 2, 280, 26),
                              QStringLiteral("#08146f"));
    result->setStyleSheet(QStringLiteral("color:#08146f;font-size:14px;font-weight:bold;background:transparent;"));
    total = new QLabel(bottom);
    total->setObjectName(QStringLiteral("deductionMonthlyTotal"));
    total->setGeometry(681, 3, 89, 23);
    total->setStyleSheet(QStringLiteral("background:#e0ffff;border:1px solid #b5c9c9;color:#133560;font-size:14px;"
                                        "font-weight:bold;padding-left:5px;"));
    AddRowLabel(QStringLiteral("元/月"), bottom, QRect(781, 2, 54, 24), QStringLiteral("#08146f"));
    auto confirm = new QPushButton(QStringLiteral("确定"), bottom);
    confirm->setObjectName(QStringLiteral("deductionConfirm"));
    confirm->setGeometry(239, 38, 141, 33);
    confirm->setStyleSheet(QStringLiteral("background:#1c9af0;color:white;border:0;border-radius:4px;font-size:14px;"));
    auto cancel = new QPushButton(QStringLiteral("取消"), bottom);
    cancel->setObjectName(QStringLiteral("deductionCancel"));
    cancel->setGeometry(448, 38, 141, 33);
    cancel->setStyleSheet(QStringLiteral("background:#e7001a;color:white;border:0;border-radius:4px;font-size:14px;"));
    status = AddRowLabel(QString(), bottom, QRect(9, 0, 389, 32), QStringLiteral("#c03227"));
    status->setObjectName(QStringLiteral("deductionStatus"));
    status->setWordWrap(true);
    connect(confirm, &QPushButton::clicked, this, &DeductionItemsDialog::ConfirmClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Apply the state to the widgets while the handlers stay quiet.
    for (const ItemSpec &spec : kItems) {
        const QString item = QLatin1String(spec.key);
        const QJsonObject fields = state.value(item).toObject();
        // Walks the fields present in state; those without a check box, such as count, tier and
        // the amounts, are passed over here and set below.
        for (auto it = fields.constBegin(); it != fields.constEnd(); ++it) {
            if (QCheckBox *box = checkBoxes.value(item + QLatin1Char('.') + it.key()))
                box->setChecked(it.value().toBool());
        }
    }
    const auto count = [this](const char *item) {
        // A count that is missing, fractional or below 1 becomes 1: 2 stays 2, 1.5 gives 1.
        const double value = state.value(QLatin1String(item)).toObject().value(QStringLiteral("count")).toDouble();
        return value == std::floor(value) && value >= 1 ? int(value) : 1;
    };
    babyCount->setValue(count("baby"));
    childCount->setValue(count("child"));
    const double tier = state.value(QStringLiteral("housing_rent")).toObject().value(QStringLiteral("tier")).toDouble();
    // findData returns -1 for a figure that is not among the tiers, which leaves the box without a
    // selection. A fractional tier is looked up as 1500.
    rentTier->setCurrentIndex(rentTier->findData(tier == std::floor(tier) ? int(tier) : 1500));
    for (const QString &key : kAmountFields) {
        const int dot = key.indexOf(QLatin1Char('.'));
        lineEdits.value(key)->setText(AmountText(state.value(key.left(dot)).toObject().value(key.mid(dot + 1))));
    }
    // From here on CheckToggled and InputChanged act on changes. The CollectState that follows
    // brings state in line with what the widgets show, for instance a count raised to 1.
    updating = false;
    CollectState();
}

// Copies the widgets into state. QJsonObject is a value, so each item's object is taken out,
// changed and inserted again. Check boxes overwrite only fields that state already has, while
// counts, tier and amounts are inserted either way. Amounts are stored as the typed text, not as
// numbers.
void DeductionItemsDialog::CollectState()
{
    for (const ItemSpec &spec : kItems) {
        const QString item = QLatin1String(spec.key);
        QJsonObject fields = state.value(item).toObject();
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            if (QCheckBox *box = checkBoxes.value(item + QLatin1Char('.') + it.key()))
                it.value() = box->isChecked();
        }
        // These values have no check box, so the loop above leaves them alone. Without a selected
        // rent tier, 0 is stored.
        if (item == QLatin1String("baby"))
            fields.insert(QStringLiteral("count"), babyCount->value());
        else if (item == QLatin1String("child"))
            fields.insert(QStringLiteral("count"), childCount->value());
        else if (item == QLatin1String("housing_rent"))
            fields.insert(QStringLiteral("tier"), rentTier->currentIndex() >= 0 ? rentTier->currentData().toInt() : 0);
        state.insert(item, fields);
    }
    for (const QString &key : kAmountFields) {
        // For an only child the edit shows the computed amount. Skipping it keeps the user's own
        // figure in state, from which CheckToggled restores it.
        if (key == QLatin1String("elderly.amount")
            && checkBoxes.value(QStringLiteral("elderly.only_child"))->isChecked())
            continue;
        const int dot = key.indexOf(QLatin1Char('.'));
        QJsonObject fields = state.value(key.left(dot)).toObject();
        const QString text = lineEdits.value(key)->text().trimmed();
        // An empty medical amount is stored as null, the other amounts as an empty string;
        // AmountText turns both back into an empty edit.
        if (key == QLatin1String("medical.annual_amount") && text.isEmpty())
            fields.insert(key.mid(dot + 1), QJsonValue(QJsonValue::Null));
        else
            fields.insert(key.mid(dot + 1), text);
        state.insert(key.left(dot), fields);
    }
}

// Enables or greys out the inputs of one row. The title box is left alone, as it is the way to
// switch the row on again, and so are the labels.
void DeductionItemsDialog::SetItemEnabled(const QString &item, bool enabled)
{
    QWidget *row = rowWidgets.value(item);
    QCheckBox *title = checkBoxes.value(item + QStringLiteral(".selected"));
    for (QObject *child : row->children()) {
        auto widget = qobject_cast<QWidget *>(child);
        if (!widget || widget == title || qobject_cast<QLabel *>(widget))
            continue;
        widget->setEnabled(enabled);
    }
}

// Calculates from state and shows the outcome, so CollectState has to run first. Amounts are
// filled in only when the calculation succeeds, while the enabling further down runs in both
// cases. With unusable rules nothing is touched.
void DeductionItemsDialog::RefreshView()
{
    if (!rules.IsUsable())
        return;
    const DeductionAmounts amounts = ComputeMonthlyDeduction(rules, state);
    // Writing elderly.amount emits textChanged, and without the flag InputChanged would start
    // another round from inside this one. The old value is put back instead of plain false, so a
    // guard set by a caller survives.
    const bool wasUpdating = updating;
    updating = true;
    if (!amounts.ok) {
        total->setText(QStringLiteral("—"));
        status->setText(amounts.message);
    } else {
        // Cents become yuan: 116667 shows as 1166.67.
        total->setText(QString::number(double(amounts.averageMonthlyCents) / 100.0, 'f', 2));
        // Pairs of line edit key and amount key; the loan uses loan here, not its item key
        // housing_loan.
        const QList<QPair<const char *, const char *>> displays {{"baby_display", "baby"},
                                                                 {"child_display", "child"},
                                                                 {"loan_display", "loan"},
                                                                 {"degree_display", "degree"},
                                                                 {"certificate_display", "certificate"}};
        for (const auto &display : displays)
            lineEdits.value(QLatin1String(display.first))
                ->setText(AmountText(amounts.itemAmounts.value(QLatin1String(display.second)).toDouble()));
        if (checkBoxes.value(QStringLiteral("elderly.only_child"))->isChecked())
            lineEdits.value(QStringLiteral("elderly.amount"))
                ->setText(AmountText(amounts.itemAmounts.value(QStringLiteral("elderly")).toDouble()));
    }
    updating = wasUpdating;
    const auto checked = [this](const char *key) { return checkBoxes.value(QLatin1String(key))->isChecked(); };
    // The order matters: this switches whole rows, and the lines after it narrow single edits
    // again. The other way round, an amount whose own box is unticked would be enabled along with
    // its row.
    for (const ItemSpec &spec : kItems)
        SetItemEnabled(QLatin1String(spec.key),
                       checkBoxes.value(QLatin1String(spec.key) + QStringLiteral(".selected"))->isChecked());
    // For an only child the amount is calculated, so the edit turns read-only instead of being
    // disabled.
    SetEditable(lineEdits.value(QStringLiteral("elderly.amount")),
                checked("elderly.selected") && !checked("elderly.only_child"));
    lineEdits.value(QStringLiteral("degree_display"))
        ->setEnabled(checked("education.selected") && checked("education.degree"));
    lineEdits.value(QStringLiteral("certificate_display"))
        ->setEnabled(checked("education.selected") && checked("education.certificate"));
    const bool supplements = checked("supplements.selected");
    lineEdits.value(QStringLiteral("supplements.annuity_amount"))
        ->setEnabled(supplements && checked("supplements.annuity"));
    lineEdits.value(QStringLiteral("supplements.deferred_annuity_amount"))
        ->setEnabled(supplements && checked("supplements.deferred_annuity"));
    lineEdits.value(QStringLiteral("supplements.health_insurance_amount"))
        ->setEnabled(supplements && checked("supplements.health_insurance"));
}

void DeductionItemsDialog::CheckToggled(const QString &key, bool isChecked)
{
    if (updating)
        return;
    // Loan and rent exclude each other. Unticking the other box calls this method again for that
    // key with isChecked false, so the exclusion does not bounce back; the outer call then
    // collects and refreshes once more.
    if (isChecked && key == QLatin1String("housing_loan.selected"))
        checkBoxes.value(QStringLiteral("housing_rent.selected"))->setChecked(false);
    else if (isChecked && key == QLatin1String("housing_rent.selected"))
        checkBoxes.value(QStringLiteral("housing_loan.selected"))->setChecked(false);
    // Brings back the amount that CollectState left in state. With 1000 typed, ticking the box
    // shows the computed figure, say 3000, and unticking it shows 1000 again. Without this step
    // the CollectState below would store 3000 as the user's entry.
    if (!isChecked && key == QLatin1String("elderly.only_child")) {
        updating = true;
        lineEdits.value(QStringLiteral("elderly.amount"))
            ->setText(AmountText(state.value(QStringLiteral("elderly")).toObject().value(QStringLiteral("amount"))));
        updating = false;
    }
    CollectState();
    RefreshView();
}

void DeductionItemsDialog::InputChanged()
{
    if (updating)
        return;
    CollectState();
    RefreshView();
}

// Closes the dialog once three checks pass: the inputs can be calculated, the rules are still the
// same, and the user confirms the review. On a refusal the dialog stays open and choice is
// unchanged.
void DeductionItemsDialog::ConfirmClicked()
{
    CollectState();
    const DeductionAmounts amounts = ComputeMonthlyDeduction(rules, state);
    if (!amounts.ok) {
        status->setText(amounts.message);
        return;
    }
    QString error;
    // Loads the rules again, because they may have changed while the dialog was open. Equal
    // digests mean that amounts, calculated with the rules loaded at the start, also fit the
    // current ones.
    const DeductionRules fresh = LoadDeductionRules(&error);
    if (!fresh.IsUsable() || fresh.digest != rules.digest) {
        status->setText(QStringLiteral("扣除项规则已变化，请关闭窗口后重新打开复核。"));
        return;
    }
    // No is the default button, so pressing Enter does not confirm.
    const auto answer = QMessageBox::question(
        this, QStringLiteral("扣除资格复核"),
        QStringLiteral("请核对家庭与住房条件、医疗票据，以及年金和商业保险的产品资格、适用地区和工资比例。"
                       "当前面板只有金额，无法自动判断这些条件。确认已核对并用于本次年度测算？"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    // Rules, inputs and amounts are stored together, so the choice can later be compared with the
    // rules it was made under.
    choice.confirmed = true;
    choice.eligibilityReviewed = true;
    choice.rules = rules;
    choice.state = state;
    choice.amounts = amounts;
    accept();
}

}   // namespace smarttax
