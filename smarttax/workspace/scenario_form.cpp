// The scenario form: the editors built from the fields, the fields shown
// by condition and the marks of input errors.

#include "smarttax/workspace/smart_tax_workspace.h"

#include "smarttax/panels/salaries/widgets/multi_source_income_panel.h"
#include "smarttax/workspace/mode_card_pages.h"
#include "smarttax/workspace/page_layout.h"
#include "smarttax/workspace/record_import_thread.h"
#include "smarttax/workspace/salary_panel_hosts.h"
#include "smarttax/workspace/scenario_presentation.h"
#include "smarttax/workspace/workspace_values.h"
#include "smarttax/workspace/workspace_widgets.h"
#include "smarttax/workspace/workspace_page_rules.h"
#include "widgets/field_marks.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLayout>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace smarttax;
using namespace smarttax::workspace;

namespace {

const QColor kErrorColour(QStringLiteral("#B4233F"));

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

void Repolish(QWidget *widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

// The labels of the two sample-style pages; empty keeps the field label.
QString SampleLabel(const QString &id, const QString &key)
{
    static const QHash<QString, QString> uplift {
        {QStringLiteral("incomeRate"), QStringLiteral("企业属性")},
        {QStringLiteral("general"), QStringLiteral("企业类型")},
        {QStringLiteral("gross"), QStringLiteral("开票加点前购销双方协商的销售价格")},
        {QStringLiteral("invoiceType"), QStringLiteral("开票税率/征收率")},
        {QStringLiteral("region"), QStringLiteral("所在地区")},
        {QStringLiteral("burden"), QStringLiteral("企业毛利率")},
        {QStringLiteral("supplierUplift"), QStringLiteral("供应商加收的税点")}};
    static const QHash<QString, QString> annual {{QStringLiteral("gross"), QStringLiteral("税前年收入总额")},
                                                 {QStringLiteral("social"), QStringLiteral("每月社保个人承担金额")},
                                                 {QStringLiteral("fund"), QStringLiteral("每月公积金个人承担金额")},
                                                 {QStringLiteral("special"), QStringLiteral("每月专项附加扣除总额")},
                                                 {QStringLiteral("months"), QStringLiteral("工资一年发放总月份数")}};
    if (id == QLatin1String("invoice-uplift"))
        return uplift.value(key);
    if (id == QLatin1String("annual-planning"))
        return annual.value(key);
    return QString();
}

// Pages whose rows carry no "?" button: their own help sits elsewhere or
// their configuration buttons take the place.
bool FieldGetsHelpButton(const QString &id)
{
    static const QStringList none {
        QStringLiteral("company-closure"), QStringLiteral("boss-income"),    QStringLiteral("invoice-uplift"),
        QStringLiteral("vat-sales"),       QStringLiteral("vat-credit"),     QStringLiteral("property-sale"),
        QStringLiteral("intermediary"),    QStringLiteral("income-forms"),   QStringLiteral("people-planning"),
        QStringLiteral("internet-labor"),  QStringLiteral("annual-planning")};
    return !none.contains(id);
}

// The widget that shows or hides a grid of the section list as a whole: the
// section around it, or the grid's own host where it stands straight in the
// input form.
QWidget *SectionOf(QGridLayout *grid, QWidget *inputForm)
{
    QWidget *host = grid->parentWidget();
    return host->parentWidget() == inputForm ? host : host->parentWidget();
}

}   // namespace

QWidget *SmartTaxWorkspace::MakeEditor(const ScenarioField &field)
{
    const QString id = m_currentId;
    const bool monthsCombo = field.key == QLatin1String("months")
        && (id == QLatin1String("annual-planning") || id == QLatin1String("people-planning"));
    QWidget *editor = nullptr;
    if (field.kind == FieldKind::Choice || monthsCombo) {
        auto combo = new QComboBox(m_inputForm);
        if (monthsCombo) {
            for (int month = 1; month <= 12; ++month)
                combo->addItem(QString::number(month), double(month));
        } else {
            for (int i = 0; i < field.options.size(); ++i)
                combo->addItem(field.options.at(i), field.optionValues.value(i));
        }
        combo->setCurrentIndex(combo->findData(field.defaultValue));
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &SmartTaxWorkspace::UpdateConditionalFields);
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &SmartTaxWorkspace::Invalidate);
        editor = combo;
    } else if (field.kind == FieldKind::Date) {
        auto date = new QDateEdit(m_inputForm);
        date->setLocale(QLocale(QLocale::Chinese, QLocale::China));
        date->setDateRange(QDate(1900, 1, 1), QDate(2100, 12, 31));
        date->setCalendarPopup(true);
        date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        const int n = int(field.defaultValue);
        date->setDate(QDate(n / 10000, (n / 100) % 100, n % 100));
        connect(date, &QDateEdit::dateChanged, this, &SmartTaxWorkspace::Invalidate);
        editor = date;
    } else {
        const bool plain = id == QLatin1String("annual-planning")
            && (field.key == QLatin1String("social") || field.key == QLatin1String("fund"));
        QLineEdit *line = plain ? new QLineEdit(m_inputForm) : new HintLineEdit(m_inputForm);
        if (!plain && !IsUpliftOrAnnualPlanning(id))
            line->setAccessibleDescription(field.optional ? Text("可填 0") : Text("请输入金额"));
        line->setMaxLength(32);
        if (field.optional) {
            if (field.kind == FieldKind::Amount)
                line->setText(m_currentUnit == 1 ? QString::number(field.defaultValue / 10000, 'f', 6)
                                                 : QString::number(field.defaultValue, 'f', 2));
            else
                line->setText(QString::number(field.defaultValue, 'g', 12));
        }
        connect(line, &QLineEdit::textChanged, this, &SmartTaxWorkspace::Invalidate);
        connect(line, &QLineEdit::returnPressed, this, &SmartTaxWorkspace::Calculate);
        editor = line;
    }
    editor->setObjectName(QStringLiteral("smartTaxInput_") + field.key);
    editor->setAccessibleName(field.label);
    editor->setToolTip(field.help);
    editor->setMinimumSize(160, 34);
    return editor;
}

void SmartTaxWorkspace::BuildForm(const SmartTaxScenario &scenario)
{
    const bool sample = IsUpliftOrAnnualPlanning(scenario.id);
    for (const ScenarioField &field : scenario.fields) {
        auto row = new QWidget(m_inputForm);
        row->setObjectName(QStringLiteral("smartTaxField_") + field.key);
        auto rowLayout = new QVBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(sample ? 2 : 6);
        auto line = new QHBoxLayout;
        line->setSpacing(sample ? 5 : 6);
        const QString sampleText = SampleLabel(scenario.id, field.key);
        const QString labelText = sample      ? (sampleText.isEmpty() ? field.label : sampleText)
            : field.kind == FieldKind::Amount ? UnitLabel(field.label, m_currentUnit)
                                              : field.label;
        auto label = MakeWrappedLabel(labelText, "smartTaxFieldLabel", row);
        const bool choiceRow = field.kind == FieldKind::Choice;
        label->setFixedWidth(!sample                                               ? 132
                                 : scenario.id == QLatin1String("annual-planning") ? 164
                                 : choiceRow                                       ? 115
                                                                                   : 301);
        QWidget *editor = MakeEditor(field);
        editor->setParent(row);
        label->setBuddy(editor);
        line->addWidget(label);
        line->addWidget(editor, 1);
        if (sample && !choiceRow) {
            // The unit beside the input on the sample-style pages.
            const bool months = field.key == QLatin1String("months");
            const QString unit = months ? Text("月")
                : field.kind == FieldKind::Amount || field.key == QLatin1String("gross")
                ? (m_currentUnit == 1 ? Text("万元") : Text("元"))
                : QStringLiteral("%");
            auto unitLabel = MakeWrappedLabel(unit, "smartTaxSampleUnit", row);
            unitLabel->setWordWrap(false);
            if (scenario.id == QLatin1String("annual-planning"))
                unitLabel->setFixedWidth(30);
            line->addWidget(unitLabel);
        }
        if (FieldGetsHelpButton(scenario.id)) {
            auto help = new QToolButton(row);
            help->setObjectName(QStringLiteral("smartTaxFieldHelp_") + field.key);
            help->setText(QStringLiteral("?"));
            help->setIcon(QuestionHintIcon());
            help->setAccessibleName(Text("查看%1帮助").arg(labelText));
            help->setToolTip(help->accessibleName());
            const QString key = field.key;
            connect(help, &QToolButton::clicked, this, [this, key] { OpenFieldHelpSlot(key); });
            line->addWidget(help);
        }
        AddFieldLineControls(field, row, line, labelText);
        rowLayout->addLayout(line);
        auto inlineError = MakeWrappedLabel(QString(), "smartTaxInlineError", row);
        inlineError->hide();
        rowLayout->addWidget(inlineError);
        m_fieldRows.insert(field.key, row);
        m_fieldLabels.insert(field.key, label);
        m_fieldEditors.insert(field.key, editor);
        m_inlineErrors.insert(field.key, inlineError);
    }

    // Sections from the presentation entry; the rest under "计算参数". Pages
    // with many fields or a record table go dense: four columns, and from ten
    // fields on (or with records) one flat grid with the group titles as cells.
    const QJsonObject presentation = LoadScenarioPresentation(scenario.id);
    const bool dense = scenario.fields.size() >= 6 || !scenario.extraFields.isEmpty();
    const bool flat = scenario.fields.size() >= 10 || !scenario.extraFields.isEmpty();
    QString mode = presentation.value(QStringLiteral("layout")).toString();
    m_detail->setProperty("layoutMode",
                          flat                 ? QStringLiteral("dense-grid")
                              : mode.isEmpty() ? QStringLiteral("compact")
                                               : mode);
    const QString inputTitle = presentation.value(QStringLiteral("inputTitle")).toString();
    m_inputTitle->setText(inputTitle.isEmpty() ? Text("计算参数") : inputTitle);
    const QString resultTitle = presentation.value(QStringLiteral("resultTitle")).toString();
    m_resultTitle->setText(resultTitle.isEmpty() ? Text("计算结果") : resultTitle);

    QStringList placed;
    struct Block {
        QString title;
        QStringList keys;
        int columns;
    };
    QList<Block> blocks;
    for (const QJsonValue &value : presentation.value(QStringLiteral("sections")).toArray()) {
        const QJsonObject entry = value.toObject();
        Block block {entry.value(QStringLiteral("title")).toString(),
                     {},
                     entry.value(QStringLiteral("columns")).toInt(2) < 2 ? 1 : 2};
        for (const QJsonValue &key : entry.value(QStringLiteral("fields")).toArray())
            block.keys << key.toString();
        blocks << block;
    }
    QStringList rest;
    for (const ScenarioField &field : scenario.fields)
        rest << field.key;
    const auto makeGrid = [this](QWidget **gridParent) {
        auto section = new QWidget(m_inputForm);
        section->setObjectName(QStringLiteral("smartTaxFieldSection"));
        section->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        auto sectionLayout = new QVBoxLayout(section);
        sectionLayout->setContentsMargins(0, 0, 0, 0);
        sectionLayout->setSpacing(6);
        *gridParent = new QWidget(section);
        (*gridParent)->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        auto grid = new QGridLayout(*gridParent);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setHorizontalSpacing(14);
        grid->setVerticalSpacing(9);
        m_formLayout->addWidget(section);
        return grid;
    };
    if (flat) {
        QWidget *gridParent = nullptr;
        QGridLayout *grid = makeGrid(&gridParent);
        gridParent->parentWidget()->layout()->addWidget(gridParent);
        for (int column = 0; column < 4; ++column)
            grid->setColumnStretch(column, 1);
        int n = 0;
        const auto place = [&](const QString &key) {
            QWidget *row = m_fieldRows.value(key);
            if (!row || placed.contains(key))
                return;
            row->setParent(gridParent);
            grid->addWidget(row, n / 4, n % 4);
            row->show();
            placed << key;
            ++n;
        };
        for (const Block &block : qAsConst(blocks)) {
            if (!block.title.isEmpty()) {
                grid->addWidget(MakeWrappedLabel(block.title, "smartTaxGroupTitle", gridParent), n / 4, n % 4);
                ++n;
            }
            for (const QString &key : block.keys)
                place(key);
        }
        for (const QString &key : qAsConst(rest))
            place(key);
        gridParent->setProperty("fieldIds", placed);
        gridParent->setProperty("columns", 4);
        QList<QWidget *> cells;
        for (int i = 0; i < grid->count(); ++i)
            cells << grid->itemAt(i)->widget();
        m_fieldGrids.append({grid, cells});
        return;
    }
    QStringList remaining;
    for (const QString &key : qAsConst(rest)) {
        bool named = false;
        for (const Block &block : qAsConst(blocks))
            named = named || block.keys.contains(key);
        if (!named)
            remaining << key;
    }
    if (!remaining.isEmpty())
        blocks << Block {Text("计算参数"), remaining, 2};
    for (const Block &block : qAsConst(blocks)) {
        const int columns = dense ? 4 : block.columns;
        QWidget *gridParent = nullptr;
        QGridLayout *grid = makeGrid(&gridParent);
        auto sectionLayout = static_cast<QVBoxLayout *>(gridParent->parentWidget()->layout());
        if (!block.title.isEmpty())
            sectionLayout->addWidget(MakeWrappedLabel(block.title, "smartTaxGroupTitle", gridParent->parentWidget()));
        sectionLayout->addWidget(gridParent);
        gridParent->setProperty("fieldIds", block.keys);
        gridParent->setProperty("columns", columns);
        int n = 0;
        QList<QWidget *> cells;
        for (const QString &key : block.keys) {
            QWidget *row = m_fieldRows.value(key);
            if (!row || placed.contains(key))
                continue;
            row->setParent(gridParent);
            grid->addWidget(row, n / columns, n % columns);
            row->show();
            placed << key;
            cells << row;
            ++n;
        }
        m_fieldGrids.append({grid, cells});
        if (n == 0)
            gridParent->parentWidget()->hide();
    }
}

void SmartTaxWorkspace::DropGenericFieldSections()
{
    QList<QWidget *> sections;
    for (const auto &entry : qAsConst(m_fieldGrids))
        sections << SectionOf(entry.first, m_inputForm);
    m_fieldGrids.clear();
    for (QWidget *row : qAsConst(m_fieldRows))
        row->setParent(m_inputForm);
    for (QWidget *section : qAsConst(sections)) {
        m_formLayout->removeWidget(section);
        TakeOut(section);
    }
}

// --- Conditional fields ---------------------------------------------------

void SmartTaxWorkspace::SetFieldVisible(const QString &key, bool visible)
{
    QWidget *editor = m_fieldEditors.value(key);
    if (!editor)
        return;
    editor->setVisible(visible);
    if (QWidget *row = m_fieldRows.value(key))
        row->setVisible(visible);
}

int SmartTaxWorkspace::ComboValue(const QString &key) const
{
    auto combo = qobject_cast<QComboBox *>(m_fieldEditors.value(key));
    return combo ? combo->currentData().toInt() : 0;
}

void SmartTaxWorkspace::UpdateConditionalFields()
{
    if (UpdatePagePanelFields())
        return;
    const QString id = m_currentId;
    if (id == QLatin1String("intermediary")) {
        const int m = ComboValue(QStringLiteral("socialMode"));
        const int p = ComboValue(QStringLiteral("payment"));
        SetFieldVisible(QStringLiteral("months"), p == 1 || m == 1);
        SetFieldVisible(QStringLiteral("extraSocial"), m == 1);
        SetFieldVisible(QStringLiteral("salary"), m == 0);
        SetFieldVisible(QStringLiteral("bonus"), m == 0);
        SetFieldVisible(QStringLiteral("social"), m != 2);
        SetFieldVisible(QStringLiteral("fund"), m != 2);
    }
    if (id == QLatin1String("invoice-uplift") || id == QLatin1String("procurement")) {
        if (auto combo = qobject_cast<QComboBox *>(m_fieldEditors.value(QStringLiteral("invoiceType")))) {
            const QSignalBlocker blocker(combo);
            const int previous = combo->currentData().toInt();
            combo->clear();
            const bool general = ComboValue(QStringLiteral("general")) == 1;
            QStringList items = general
                ? Text("13% 发票|9% 发票|6% 发票").split(QLatin1Char('|'))
                : Text("普票：未超过免税额度|普票：已超过免税额度|3% 专票|1% 专票|免税发票").split(QLatin1Char('|'));
            if (id == QLatin1String("invoice-uplift") && !general)
                items[0] = Text("普票(季度未超30万，普票免征增值税)");
            if (id == QLatin1String("procurement") && general)
                items << Text("免税发票");
            for (int i = 0; i < items.size(); ++i)
                combo->addItem(items.at(i), double(i));
            combo->setCurrentIndex(qMin(previous, combo->count() - 1));
        }
    }
    if (id == QLatin1String("procurement")) {
        const bool withSale = ComboValue(QStringLiteral("withSale")) == 1;
        SetFieldVisible(QStringLiteral("salePrice"), withSale);
        SetFieldVisible(QStringLiteral("invoiceType"), withSale);
    }
    if (id == QLatin1String("invoice-uplift")) {
        if (QLabel *label = m_fieldLabels.value(QStringLiteral("burden")))
            label->setText(ComboValue(QStringLiteral("general")) == 1 ? Text("企业增值税税负率") : Text("企业毛利率"));
        ShowUpliftReferenceButtons();
    }
    if (id.startsWith(QLatin1String("personal-business"))) {
        const int assessed = ComboValue(QStringLiteral("assessed"));
        SetFieldVisible(QStringLiteral("costOrProfitRate"), assessed == 0);
        SetFieldVisible(QStringLiteral("profitRate"), assessed == 1);
    }
    if (id.startsWith(QLatin1String("loan-"))) {
        SetFieldVisible(QStringLiteral("unpaidCapital"), ComboValue(QStringLiteral("capitalPaid")) == 0);
        SetFieldVisible(QStringLiteral("annualRate"), ComboValue(QStringLiteral("chargeInterest")) == 1);
    }
    if (id == QLatin1String("vehicle-rental")) {
        const bool agreement = ComboValue(QStringLiteral("agreement")) == 0;
        const bool employee = ComboValue(QStringLiteral("employee")) == 1;
        SetFieldVisible(QStringLiteral("employee"), agreement);
        for (const char *key : {"salary", "social", "fund", "special"})
            SetFieldVisible(QLatin1String(key), agreement && employee);
    }
    if (id == QLatin1String("internet-labor"))
        SetFieldVisible(QStringLiteral("salaryAnnual"), ComboValue(QStringLiteral("employed")) == 1);
    if (id == QLatin1String("severance"))
        SetFieldVisible(QStringLiteral("lastSalary"), ComboValue(QStringLiteral("departure")) == 5);
    if (id == QLatin1String("bonus-planning"))
        SetFieldVisible(QStringLiteral("minimumSalary"), ComboValue(QStringLiteral("salaryFloor")) != 0);
    if (id == QLatin1String("annual-planning")) {
        for (const char *key : {"socialMin", "socialMax", "pensionRate", "medicalRate", "unemploymentRate", "fundMin",
                                "fundMax", "fundRate", "extraFundRate"})
            SetFieldVisible(QLatin1String(key), false);
    }
    if (id == QLatin1String("multi-source-income") && m_salaryPanels && m_salaryPanels->multiSourcePanel) {
        QTimer::singleShot(0, this, [this] {
            if (m_currentId == QLatin1String("multi-source-income"))
                FitMultiSourceResult(m_bodySplitter, m_resultBrowser, m_formScroll);
        });
    }
    if (id == QLatin1String("capital-reduction")) {
        const bool proportional = ComboValue(QStringLiteral("reductionMode")) == 0;
        SetFieldVisible(QStringLiteral("reductionRate"), proportional);
        if (m_recordTable && m_recordTable->columnCount() > 3)
            m_recordTable->setColumnHidden(3, !proportional);
    }
    LayoutCommonFields();
}

void SmartTaxWorkspace::ShowUpliftReferenceButtons()
{
    // The margin reference serves the small-scale taxpayer, the VAT burden
    // reference the general one.
    const bool general = ComboValue(QStringLiteral("general")) == 1;
    if (auto margin = m_inputForm->findChild<QToolButton *>(QStringLiteral("invoiceUpliftMarginEdit")))
        margin->setVisible(!general);
    if (auto vat = m_inputForm->findChild<QToolButton *>(QStringLiteral("invoiceUpliftVatEdit")))
        vat->setVisible(general);
}

void SmartTaxWorkspace::LayoutCommonFields()
{
    static const QStringList own {QStringLiteral("vat-cost"),       QStringLiteral("income-cost"),
                                  QStringLiteral("severance"),      QStringLiteral("property-rental"),
                                  QStringLiteral("invoice-uplift"), QStringLiteral("annual-planning")};
    if (own.contains(m_currentId))
        return;
    // Rows hidden by a rule leave no gap; a section without rows goes.
    for (const auto &entry : qAsConst(m_fieldGrids)) {
        QGridLayout *grid = entry.first;
        QWidget *gridParent = grid->parentWidget();
        while (QLayoutItem *item = grid->takeAt(0))
            delete item;
        const int columns = qMax(1, gridParent->property("columns").toInt());
        for (int column = 0; column < 4; ++column)
            grid->setColumnStretch(column, column < columns ? 1 : 0);
        int n = 0;
        int rows = 0;
        for (QWidget *cell : entry.second) {
            const bool title = qobject_cast<QLabel *>(cell) != nullptr;
            if (!title && cell->isHidden())
                continue;
            const QRect place = smarttax::workspace::FixedFieldPlace(gridParent->objectName(), m_fieldRows.key(cell));
            if (place.isNull())
                grid->addWidget(cell, n / columns, n % columns);
            else
                grid->addWidget(cell, place.y(), place.x(), place.height(), place.width());
            ++n;
            rows += title ? 0 : 1;
        }
        SectionOf(grid, m_inputForm)->setVisible(rows > 0);
    }
    m_formLayout->invalidate();
    m_formLayout->activate();
    m_inputForm->updateGeometry();
}

// --- Input errors ---------------------------------------------------------

void SmartTaxWorkspace::ShowInputError(const QString &message, const QString &fieldKey)
{
    m_lastError = message;
    if (ShowPanelInputError(message, fieldKey))
        return;   // the page's panel shows its own errors
    ClearInputErrors();
    m_statusLabel->setText(message);
    if (m_currentId == QLatin1String("boss-income"))
        m_elapsedLabel->clear();   // no run time for a refused or failed calculation
    if (ShowBatchInputError(message))
        return;   // the message names the row to select
    StyleResultBrowser(m_resultBrowser, 0);
    m_resultBrowser->setHtml(QString());
    m_resultBrowser->SetStatus(message, kErrorColour);
    ShowModeCardError(message);
    const QString id = m_currentId;
    if (QWidget *editor = m_fieldEditors.value(fieldKey)) {
        // A field waiting in the property-sale dialog cannot be seen on the page.
        if (m_propertySaleExtras && m_propertySaleExtras->isAncestorOf(editor))
            m_propertySaleExtras->show();
        if (QLabel *inlineError = m_inlineErrors.value(fieldKey)) {
            inlineError->setText(message);
            const bool quiet = id == QLatin1String("intermediary") || id == QLatin1String("income-forms")
                || id == QLatin1String("severance");
            inlineError->setVisible(!quiet);
        }
        editor->setProperty("inputError", true);
        Repolish(editor);
        QWidget *focus = editor;
        if (id == QLatin1String("severance") && fieldKey == QLatin1String("localAverage")) {
            // The average wage follows the region chosen beside it.
            focus = m_detail->findChild<QComboBox *>(QStringLiteral("severanceRegion"));
        }
        if (focus)
            focus->setFocus(Qt::OtherFocusReason);
    }
    // The pages that fit their panes to the text shown, with or without a field to mark.
    if (id == QLatin1String("boss-income")) {
        if (auto elapsed = m_detail->findChild<QLabel *>(QStringLiteral("bossIncomeElapsed")))
            elapsed->clear();
        ArrangeBossIncomeResult();
    } else if (id == QLatin1String("internet-labor")) {
        ArrangeInternetLaborResult();
    } else if (IsUpliftOrAnnualPlanning(id) || id == QLatin1String("company-closure")) {
        LayoutScenarioPage();
    }
}

void SmartTaxWorkspace::ClearInputErrors()
{
    if (m_currentId == QLatin1String("salary-raise")) {
        // The panel's rows carry no inline labels; every editor is unmarked.
        for (QWidget *editor : qAsConst(m_fieldEditors)) {
            editor->setProperty("inputError", false);
            Repolish(editor);
        }
    }
    for (auto it = m_inlineErrors.constBegin(); it != m_inlineErrors.constEnd(); ++it) {
        it.value()->hide();
        if (QWidget *editor = m_fieldEditors.value(it.key())) {
            editor->setProperty("inputError", false);
            Repolish(editor);
        }
    }
}
