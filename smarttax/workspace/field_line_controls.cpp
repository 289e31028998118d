// Controls that pages add to the line of a form field: the configuration
// buttons that open the contribution and deduction dialogs of the salary
// pages, the contribution-mode check boxes of annual planning, the unit
// marks after the inputs and the reset of a configured deduction when the
// user types an amount of their own; the single-column form of annual
// planning.

#include "smarttax/workspace/smart_tax_workspace.h"

#include "smarttax/engine/scenario_records.h"
#include "smarttax/workspace/panel_hosts.h"
#include "smarttax/workspace/workspace_widgets.h"
#include "widgets/field_marks.h"
#include "widgets/original_help_catalog.h"
#include "widgets/original_help_page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

using namespace smarttax;

namespace {

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

bool Is(const QString &id, const char *name)
{
    return id == QLatin1String(name);
}

// A configuration button of a field line: which dialog it opens and how
// assistive technology names it.
struct ConfigButton {
    const char *page;
    const char *key;
    bool large;   // 20 px icon on a 24 x 28 button, else 18 on 20 x 20
    const char *name;   // nullptr: "编辑" + the label
    const char *toolTip;   // nullptr: the accessible name
    const char *description;   // nullptr: none
    void (SmartTaxWorkspace::*slot)();
};

const ConfigButton kConfigButtons[] = {
    {"intermediary", "social", false, "编辑每月社保公积金", "配置地区社保与公积金", nullptr,
     &SmartTaxWorkspace::EditIntermediarySocial},
    {"intermediary", "special", false, "编辑月度专项附加扣除", "配置月度专项附加扣除", nullptr,
     &SmartTaxWorkspace::EditIntermediaryDeductions},
    {"internet-labor", "social", false, nullptr, "配置地区社保与公积金", nullptr,
     &SmartTaxWorkspace::EditInternetLaborSocial},
    {"internet-labor", "special", false, nullptr, "配置月度专项附加扣除", nullptr,
     &SmartTaxWorkspace::EditInternetLaborDeductions},
    {"income-forms", "social", false, nullptr, "配置地区社保与公积金", nullptr,
     &SmartTaxWorkspace::EditIncomeFormsSocial},
    {"income-forms", "special", false, nullptr, "配置专项附加扣除", nullptr,
     &SmartTaxWorkspace::EditIncomeFormsDeductions},
    {"people-planning", "social", false, nullptr, "配置地区社保与公积金", "打开社保公积金配置窗口",
     &SmartTaxWorkspace::ConfigureSocialSlot},
    {"people-planning", "special", false, nullptr, "配置扣除项明细", "打开扣除项配置窗口",
     &SmartTaxWorkspace::EditPlanningDeductions},
    {"annual-planning", "social", true, nullptr, "配置地区社保与公积金", "打开社保公积金配置窗口",
     &SmartTaxWorkspace::ConfigureSocialSlot},
    {"annual-planning", "special", true, nullptr, "配置扣除项明细", "打开扣除项配置窗口",
     &SmartTaxWorkspace::EditPlanningDeductions},
};

const ConfigButton *FindConfigButton(const QString &page, const QString &key)
{
    for (const ConfigButton &entry : kConfigButtons) {
        if (page == QLatin1String(entry.page) && key == QLatin1String(entry.key))
            return &entry;
    }
    return nullptr;
}

QToolButton *MakeIconButton(const QString &key, const QIcon &icon, bool large, QWidget *row)
{
    auto button = new QToolButton(row);
    button->setObjectName(QStringLiteral("smartTaxFieldHelp_") + key);
    button->setProperty("taxStyle", QStringLiteral("fieldHelp"));
    button->setIcon(icon);
    button->setIconSize(large ? QSize(20, 20) : QSize(18, 18));
    button->setFixedSize(large ? QSize(24, 28) : QSize(20, 20));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// The badge of the annual income button, painted once for the program.
const QIcon &IncomePartsIcon()
{
    static const QIcon icon = PaintHintIcon(false);
    return icon;
}

// The unit of an input on the comparison pages, empty when it has none.
QString ComparisonUnit(const QString &page, const QString &key)
{
    static const QHash<QString, QString> forms {{QStringLiteral("gross"), QStringLiteral("元")},
                                                {QStringLiteral("social"), QStringLiteral("元")},
                                                {QStringLiteral("fund"), QStringLiteral("元")},
                                                {QStringLiteral("special"), QStringLiteral("元")},
                                                {QStringLiteral("assessedRate"), QStringLiteral("%")},
                                                {QStringLiteral("exemptAmount"), QStringLiteral("元/月")},
                                                {QStringLiteral("cost"), QStringLiteral("元")}};
    static const QHash<QString, QString> intermediary {{QStringLiteral("assessedRate"), QStringLiteral("%")},
                                                       {QStringLiteral("exemptAmount"), QStringLiteral("元/月")},
                                                       {QStringLiteral("cost"), QStringLiteral("元")},
                                                       {QStringLiteral("partnershipCost"), QStringLiteral("元")},
                                                       {QStringLiteral("companyCost"), QStringLiteral("元")},
                                                       {QStringLiteral("bossSalary"), QStringLiteral("元")}};
    if (Is(page, "income-forms"))
        return forms.value(key);
    if (Is(page, "intermediary"))
        return intermediary.value(key);
    return QString();
}

// Checks the radio button "sampleChoice_<key>_<value>" of the combo's value.
void SyncChoiceButtons(QComboBox *combo, QWidget *row)
{
    const int value = combo->currentData().toInt();
    for (QRadioButton *button : row->findChildren<QRadioButton *>()) {
        if (!button->objectName().startsWith(QLatin1String("sampleChoice_")))
            continue;
        const QSignalBlocker blocker(button);
        if (button->objectName().section(QLatin1Char('_'), -1).toInt() == value)
            button->setChecked(true);
    }
}

QLabel *MakeUnitLabel(const QString &text, const QString &objectName, const char *style, QWidget *row)
{
    auto unit = new QLabel(text, row);
    unit->setObjectName(objectName);
    unit->setProperty("taxStyle", QLatin1String(style));
    unit->setWordWrap(false);
    unit->setFixedWidth(unit->fontMetrics().horizontalAdvance(text) + 2);
    return unit;
}

}   // namespace

void SmartTaxWorkspace::AddFieldLineControls(const ScenarioField &field, QWidget *row, QHBoxLayout *line,
                                             const QString &labelText)
{
    const QString id = m_currentId;
    const QString &key = field.key;
    QLabel *label = row->findChild<QLabel *>(QStringLiteral("smartTaxFieldLabel"), Qt::FindDirectChildrenOnly);
    QWidget *editor = row->findChild<QWidget *>(QStringLiteral("smartTaxInput_") + key, Qt::FindDirectChildrenOnly);
    const bool annual = Is(id, "annual-planning");
    const bool uplift = Is(id, "invoice-uplift");
    // The sample-style rows keep their height whatever room the page has.
    if (annual || uplift)
        row->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (annual)
        line->insertSpacing(0, 14);
    if (Is(id, "income-forms"))
        line->setSpacing(2);
    const bool upliftChoice = uplift && (key == QLatin1String("incomeRate") || key == QLatin1String("general"));
    if (uplift && !upliftChoice)
        line->insertSpacing(0, 25);
    const int editorAt = editor ? line->indexOf(editor) : -1;

    // Unit marks right after the input.
    if (Is(id, "people-planning") && (field.kind == FieldKind::Amount || key == QLatin1String("months"))) {
        const bool months = key == QLatin1String("months");
        const QString text = months ? Text("月") : m_currentUnit == 1 ? Text("万元") : Text("元");
        QLabel *unit = MakeUnitLabel(text, QStringLiteral("smartTaxPeopleUnit_") + key, "unit13", row);
        line->insertWidget(editorAt + 1, unit);
        line->setSpacing(4);
        if (!months) {
            // After ChangeUnit, which may refuse the switch and keep the unit.
            connect(m_unitCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), unit, [this, unit] {
                unit->setText(m_currentUnit == 1 ? Text("万元") : Text("元"));
                unit->setFixedWidth(unit->fontMetrics().horizontalAdvance(unit->text()) + 2);
            });
        }
    }
    const QString comparisonUnit = ComparisonUnit(id, key);
    if (!comparisonUnit.isEmpty()) {
        QLabel *unit = MakeUnitLabel(comparisonUnit, QStringLiteral("smartTaxOriginalUnit_") + key, "unit", row);
        QFont font = unit->font();
        font.setPixelSize(12);
        unit->setFont(font);
        unit->setFixedWidth(QFontMetrics(font).horizontalAdvance(comparisonUnit) + 2);
        unit->setAccessibleName(labelText + Text("单位：") + comparisonUnit);
        line->insertWidget(editorAt + 1, unit);
        if (field.kind == FieldKind::Amount) {
            // After ChangeUnit: an amount's mark reads 万元 while the page is in 万元.
            const auto follow = [this, unit, comparisonUnit, labelText] {
                const QString text = m_currentUnit == 1 ? Text("万") + comparisonUnit : comparisonUnit;
                unit->setText(text);
                unit->setFixedWidth(unit->fontMetrics().horizontalAdvance(text) + 2);
                unit->setAccessibleName(labelText + Text("单位：") + text);
            };
            follow();
            connect(m_unitCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), unit, follow);
        }
    }

    if (annual && key == QLatin1String("linked")) {
        // Two boxes drive the hidden choice that the calculation reads.
        auto combo = qobject_cast<QComboBox *>(editor);
        if (label) {
            label->hide();
            line->insertSpacing(line->indexOf(label) + 1, 80);
        }
        auto social = new QCheckBox(Text("社保缴费基数以实际月工资为准的模式"), row);
        social->setObjectName(QStringLiteral("sampleLinkedSocial"));
        auto both = new QCheckBox(Text("社保、公积金缴费基数都以实际月工资为准的模式"), row);
        both->setObjectName(QStringLiteral("sampleLinkedBoth"));
        int at = line->indexOf(editor) + 1;
        line->insertWidget(at++, social);
        line->insertSpacing(at++, 12);
        line->insertWidget(at++, both);
        line->insertStretch(at++, 1);
        connect(social, &QCheckBox::clicked, this, &SmartTaxWorkspace::SetLinkedSocialSlot);
        connect(both, &QCheckBox::clicked, this, &SmartTaxWorkspace::SetLinkedBothSlot);
        if (combo) {
            combo->hide();
            line->setStretchFactor(combo, 0);
            const auto sync = [combo, social, both] {
                const QSignalBlocker socialBlocker(social);
                const QSignalBlocker bothBlocker(both);
                const int mode = combo->currentData().toInt();
                social->setChecked(mode == 1);
                both->setChecked(mode == 2);
            };
            connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), social, sync);
            sync();
        }
        auto slot = new QWidget(row);
        slot->setObjectName(QStringLiteral("smartTaxAnnualActionSlot_") + key);
        slot->setFixedSize(24, 28);
        line->addWidget(slot);
    }

    if (annual && key == QLatin1String("gross")) {
        QToolButton *button = MakeIconButton(key, IncomePartsIcon(), true, row);
        const QString name = Text("查看") + labelText;
        button->setAccessibleName(name);
        button->setToolTip(name);
        button->setAccessibleDescription(Text("播放工资收入的6个部分"));
        const QString helpId = QStringLiteral("gzzc");
        button->setProperty("originalHelpId", helpId);
        button->setEnabled(HasOriginalHelp(helpId));
        connect(button, &QToolButton::clicked, button, [button, helpId] { ShowOriginalHelpPage(helpId, button); });
        line->addWidget(button);
    } else if (const ConfigButton *entry = FindConfigButton(id, key)) {
        QToolButton *button = MakeIconButton(key, HintIcon(), entry->large, row);
        const QString name = entry->name ? Text(entry->name) : Text("编辑") + labelText;
        button->setAccessibleName(name);
        button->setToolTip(entry->toolTip ? Text(entry->toolTip) : name);
        if (entry->description)
            button->setAccessibleDescription(Text(entry->description));
        connect(button, &QToolButton::clicked, this, entry->slot);
        line->addWidget(button);
    }

    if (upliftChoice)
        AddUpliftChoiceButtons(key, qobject_cast<QComboBox *>(editor), row, line);

    const bool required = (annual && key == QLatin1String("gross"))
        || (uplift
            && (key == QLatin1String("gross") || key == QLatin1String("invoiceType") || key == QLatin1String("region")
                || key == QLatin1String("burden")));
    if (required) {
        auto mark = new QLabel(QStringLiteral("*"), row);
        mark->setObjectName(QStringLiteral("smartTaxRequiredMark"));
        mark->setProperty("taxStyle", QStringLiteral("requiredMark"));
        mark->setGeometry(0, 5, 12, 22);
        mark->raise();
    }
}

void SmartTaxWorkspace::AddUpliftChoiceButtons(const QString &key, QComboBox *combo, QWidget *row,
                                               QHBoxLayout *line)
{
    if (!combo)
        return;
    // Radio buttons drive the hidden choice that the calculation reads.
    struct Choice {
        const char *text;
        int value;
    };
    static const Choice incomeRates[] = {
        {"一般企业(所得税25%)", 25}, {"高新企业(所得税15%)", 15}, {"小微企业(所得税5%)", 5}};
    static const Choice taxpayers[] = {{"一般纳税人", 1}, {"小规模纳税人", 0}};
    const bool rates = key == QLatin1String("incomeRate");
    const Choice *choices = rates ? incomeRates : taxpayers;
    const int count = rates ? 3 : 2;
    auto group = new QButtonGroup(row);
    int at = line->indexOf(combo) + 1;
    for (int i = 0; i < count; ++i) {
        auto button = new QRadioButton(Text(choices[i].text), row);
        button->setObjectName(QStringLiteral("sampleChoice_%1_%2").arg(key).arg(choices[i].value));
        group->addButton(button);
        line->insertWidget(at++, button);
        const int value = choices[i].value;
        connect(button, &QRadioButton::clicked, combo, [combo, value] {
            const int index = combo->findData(double(value));
            if (index >= 0)
                combo->setCurrentIndex(index);
        });
    }
    line->insertStretch(at, 1);
    combo->hide();
    line->setStretchFactor(combo, 0);
    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), row, [combo, row] { SyncChoiceButtons(combo, row); });
    SyncChoiceButtons(combo, row);
}

void SmartTaxWorkspace::ConnectFieldLineControls()
{
    // Made after the saved inputs are back, so restoring them keeps the
    // configured deduction; the dialogs write back with signals blocked.
    const QString id = m_currentId;
    if (Is(id, "invoice-uplift")) {
        // The saved choices came back with the combos' signals blocked.
        for (const char *key : {"incomeRate", "general"}) {
            auto combo = qobject_cast<QComboBox *>(m_fieldEditors.value(QLatin1String(key)));
            if (QWidget *row = m_fieldRows.value(QLatin1String(key)); combo && row)
                SyncChoiceButtons(combo, row);
        }
    }
    auto special = qobject_cast<QLineEdit *>(m_fieldEditors.value(QStringLiteral("special")));
    if (!special)
        return;
    SmartTaxPanelHosts *hosts = m_hosts.get();
    if (m_resetting) {
        // A reset page starts from its default amount, so the configured
        // items go with it rather than being calculated behind it.
        if (Is(id, "people-planning"))
            hosts->peopleDeductionChoice = DeductionChoice();
        else if (Is(id, "annual-planning"))
            hosts->annualDeductionChoice = DeductionChoice();
        else if (Is(id, "internet-labor"))
            hosts->internetLaborDeductionChoice = DeductionChoice();
        if (Is(id, "people-planning") || Is(id, "annual-planning"))
            ClearComputedFieldState(special);
    }
    if (Is(id, "people-planning")) {
        connect(special, &QLineEdit::textEdited, this, [hosts, special] {
            hosts->peopleDeductionChoice = DeductionChoice();
            ClearComputedFieldState(special);
        });
    } else if (Is(id, "annual-planning")) {
        connect(special, &QLineEdit::textChanged, this, [hosts, special] {
            hosts->annualDeductionChoice = DeductionChoice();
            ClearComputedFieldState(special);
        });
    } else if (Is(id, "intermediary")) {
        connect(special, &QLineEdit::textEdited, this,
                [hosts] { hosts->intermediaryDeductionChoice = DeductionChoice(); });
    } else if (Is(id, "income-forms")) {
        connect(special, &QLineEdit::textChanged, this,
                [hosts] { hosts->incomeFormsDeductionChoice = DeductionChoice(); });
    } else if (Is(id, "internet-labor")) {
        connect(special, &QLineEdit::textChanged, this,
                [hosts] { hosts->internetLaborDeductionChoice = DeductionChoice(); });
    }
}

void SmartTaxWorkspace::ArrangeSharedFieldSections()
{
    if (!Is(m_currentId, "annual-planning"))
        return;
    // One column in the order of the salary plan; the generic sections go.
    DropGenericFieldSections();
    static const char *const keys[] = {"linked",           "gross",     "social",    "fund",        "special",
                                       "months",           "socialMin", "socialMax", "pensionRate", "medicalRate",
                                       "unemploymentRate", "fundMin",   "fundMax",   "fundRate",    "extraFundRate"};
    QStringList ids;
    for (const char *key : keys)
        ids << QLatin1String(key);
    auto host = new QWidget(m_inputForm);
    host->setObjectName(QStringLiteral("smartTaxFieldSection"));
    host->setProperty("fieldIds", ids);
    host->setProperty("columns", 1);
    auto grid = new QGridLayout(host);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(5);
    QList<QWidget *> cells;
    for (int i = 0; i < ids.size(); ++i) {
        QWidget *row = m_fieldRows.value(ids.at(i));
        if (!row)
            continue;
        row->setParent(host);
        grid->addWidget(row, i, 0);
        row->show();
        cells << row;
    }
    m_formLayout->addWidget(host);
    host->show();
    m_fieldGrids.append({grid, cells});
}

namespace {

// Pages whose form is arranged by a panel or a layout of their own.
bool HasOwnArrangement(const QString &id)
{
    static const QStringList ids {
        QStringLiteral("vehicle-rental"),    QStringLiteral("property-rental"),  QStringLiteral("severance"),
        QStringLiteral("batch-planning"),    QStringLiteral("equity-structure"), QStringLiteral("invoice-uplift"),
        QStringLiteral("annual-planning"),   QStringLiteral("salary"),           QStringLiteral("multi-source-income"),
        QStringLiteral("people-planning"),   QStringLiteral("internet-labor"),   QStringLiteral("property-sale"),
        QStringLiteral("vat-sales"),         QStringLiteral("vat-credit"),       QStringLiteral("income-forms"),
        QStringLiteral("intermediary"),      QStringLiteral("boss-income"),      QStringLiteral("company-closure"),
        QStringLiteral("individual-company")};
    return ids.contains(id);
}

}   // namespace

void SmartTaxWorkspace::TightenDenseForm()
{
    // A page with many fields packs them closer: narrower labels (their
    // text in the tool tip) and inputs, tighter grids and sections.
    const SmartTaxScenario &scenario = CurrentScenario();
    if (HasOwnArrangement(m_currentId) || (scenario.fields.size() < 6 && scenario.extraFields.isEmpty()))
        return;
    m_formLayout->setSpacing(scenario.extraFields.isEmpty() ? 6 : 4);
    for (const auto &entry : qAsConst(m_fieldGrids)) {
        QGridLayout *grid = entry.first;
        grid->setHorizontalSpacing(7);
        grid->setVerticalSpacing(4);
        QWidget *section = grid->parentWidget() ? grid->parentWidget()->parentWidget() : nullptr;
        if (section && section->objectName() == QLatin1String("smartTaxFieldSection") && section->layout())
            section->layout()->setSpacing(2);
    }
    for (const ScenarioField &field : scenario.fields) {
        if (QLabel *label = m_fieldLabels.value(field.key)) {
            label->setFixedWidth(96);
            label->setToolTip(label->text());
        }
        if (QWidget *editor = m_fieldEditors.value(field.key))
            editor->setMinimumWidth(100);
    }
}
