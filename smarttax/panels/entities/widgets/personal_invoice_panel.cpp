/*
 * Builds the personal invoice page and wires its four sections: business income, labour paid per
 * payment, labour from a net amount, and annual settlement. Each section has its own controller,
 * input map, buttons, error line and result view, all reached by the same section index. A click
 * on a calculate button goes through Calculate to the controller, whose Completed signal brings
 * the answer to ShowResult; editing a field clears that section's result. Showing and hiding the
 * widget switch the page active and inactive. The constructor must finish before anything else is
 * used, since the handlers expect every section's widgets to exist.
 */
#include "smarttax/panels/entities/widgets/personal_invoice_panel.h"

#include "smarttax/dialogs/calculator_controller.h"
#include "widgets/field_marks.h"
#include "widgets/footer_reading.h"

#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace smarttax {
namespace {

// The selectors depend on names given in code: the panel's object name, personalInvoiceHeading,
// and the dynamic properties "secondary" and "error". A renamed one loses its style without any
// message. The :disabled rule stands after the secondary rule because both are equally specific
// and the later one wins, which is what greys a disabled secondary button.
const char kStyle[] =
    "QWidget#personalInvoicePanel { background: #FFFFFF; color: #163A5F; }"
    "#personalInvoicePanel QLabel, #personalInvoicePanel QRadioButton { color: #163A5F; font-size: 14px; }"
    "#personalInvoicePanel QLabel#personalInvoiceHeading { color: #164B82; font-size: 16px; font-weight: 700; }"
    "#personalInvoicePanel QLineEdit, #personalInvoicePanel QComboBox { background: #FFFFFF; color: #163A5F;"
    " border: 1px solid #C7D9EE; border-radius: 3px; min-height: 25px; padding: 0 5px; font-size: 14px; }"
    "#personalInvoicePanel QLineEdit:focus, #personalInvoicePanel QComboBox:focus { border: 2px solid #1768B3; }"
    "#personalInvoicePanel QPushButton { background: #1768B3; color: #FFFFFF; border: 1px solid #1768B3;"
    " border-radius: 3px; padding: 4px 8px; font-size: 14px; }"
    "#personalInvoicePanel QPushButton[secondary=\"true\"] { background: #FFFFFF; color: #1768B3; }"
    "#personalInvoicePanel QPushButton:disabled { background: #EAF0F6; color: #596572; border-color: #D3DDE7; }"
    "#personalInvoicePanel QToolButton { background: transparent; border: none; padding: 0; }"
    "#personalInvoicePanel QTextBrowser { background: #F7FBFF; color: #163A5F; border: 1px solid #C7D9EE;"
    " padding: 5px; }"
    "#personalInvoicePanel QLabel[error=\"true\"] { color: #B4233F; font-size: 12px; }";

// These are the ids BuildRequest can put into a request. A scenario added there or in
// ApplyScenario needs an entry here too, or IsPersonalInvoiceScenario will not recognise it.
const char *const kScenarios[] = {"labor",      "labor-payments",    "labor-settlement",
                                  "labor-net",  "personal-business", "personal-business-net"};

// The object name is there for the style sheet and is shared by several labels, so it cannot be
// used to find a particular one.
QLabel *Heading(const QString &text, QWidget *parent)
{
    auto label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("personalInvoiceHeading"));
    label->setWordWrap(true);
    return label;
}

QFrame *Rule(QWidget *parent)
{
    auto line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral("color:#C7D9EE;"));
    return line;
}

// The row has no parent; the caller must add it to a layout, which then owns it. The stretch at
// the end keeps the buttons at the left.
QHBoxLayout *ButtonRow(const QList<QPushButton *> &buttons)
{
    auto row = new QHBoxLayout;
    for (QPushButton *button : buttons)
        row->addWidget(button);
    row->addStretch(1);
    return row;
}

}   // namespace

// Exact, case-sensitive comparison; an empty id matches nothing.
bool IsPersonalInvoiceScenario(const QString &id)
{
    for (const char *known : kScenarios) {
        if (id == QLatin1String(known))
            return true;
    }
    return false;
}

// Builds the widgets section by section, connects them, and last copies the default inputs into
// the remembered sets.
PersonalInvoicePanel::PersonalInvoicePanel(QWidget *parent) : QWidget(parent)
{
    // InputEdited and the combo box handlers do nothing while this is set, so no step of the
    // construction counts as a user's change. It is released in the last statement.
    applying = true;
    setObjectName(QStringLiteral("personalInvoicePanel"));
    // A QWidget subclass does not paint the background from its style sheet by itself; this
    // attribute makes it do so.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QString::fromUtf8(kStyle));
    // One controller per section lets a section calculate, or be invalidated, without touching the
    // others. The panel is their parent and deletes them.
    for (int section = 0; section < kPersonalInvoiceSections; ++section)
        controllers[section] = new CalculatorController(this);

    auto layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 6, 12, 6);
    layout->setSpacing(6);

    auto top = new QHBoxLayout;
    top->addWidget(Heading(QStringLiteral("个人销售货物和提供运输服务，按经营所得缴税，其他情况按劳务报酬缴税"), this), 1);
    top->addWidget(new QLabel(QStringLiteral("所在地区"), this));
    regionCombo = new QComboBox(this);
    regionCombo->setObjectName(QStringLiteral("personalInvoiceRegion"));
    // The item data, not the text, goes into every request as "region"; the first item is the
    // default. Captions can change freely, the numbers cannot.
    regionCombo->addItem(QStringLiteral("市区"), 0);
    regionCombo->addItem(QStringLiteral("县城、镇"), 1);
    regionCombo->addItem(QStringLiteral("其他地区"), 2);
    top->addWidget(regionCombo);
    layout->addLayout(top);

    // Section 0: business income.
    auto business = new QGridLayout;
    business->setHorizontalSpacing(10);
    business->setVerticalSpacing(4);
    // Radio buttons exclude each other among the children of one parent. The direction pair and
    // the profit pair therefore each get a widget of their own; directly under the panel all four
    // would form one group and only one could be checked.
    auto directions = new QWidget(this);
    auto directionsLayout = new QHBoxLayout(directions);
    directionsLayout->setContentsMargins(0, 0, 0, 0);
    grossRadio = new QRadioButton(QStringLiteral("填写收入计算需要缴纳的税费"), directions);
    grossRadio->setObjectName(QStringLiteral("personalInvoiceBusinessGross"));
    grossRadio->setChecked(true);
    netRadio = new QRadioButton(QStringLiteral("填写扣税后的金额计算税前开票金额"), directions);
    netRadio->setObjectName(QStringLiteral("personalInvoiceBusinessNet"));
    directionsLayout->addWidget(grossRadio);
    directionsLayout->addWidget(netRadio);
    directionsLayout->addStretch(1);
    business->addWidget(directions, 0, 0, 1, 4);
    amountLabel = new QLabel(QStringLiteral("本次税前收入金额"), this);
    amountLabel->setObjectName(QStringLiteral("personalInvoiceAmountLabel"));
    // BuildRequest renames this value to "gross" or "net" according to the direction, so the key
    // "amount" never reaches the engine.
    QLineEdit *amount = MakeInput(0, QStringLiteral("amount"), QString());
    amountLabel->setBuddy(amount);
    business->addWidget(amountLabel, 0, 4);
    business->addWidget(amount, 0, 5);
    business->addWidget(new QLabel(QStringLiteral("元"), this), 0, 6);

    auto modes = new QWidget(this);
    auto modesLayout = new QHBoxLayout(modes);
    modesLayout->setContentsMargins(0, 0, 0, 0);
    modesLayout->addWidget(new QLabel(QStringLiteral("利润确认方式"), modes));
    assessedRadio = new QRadioButton(QStringLiteral("核定利润"), modes);
    assessedRadio->setObjectName(QStringLiteral("personalInvoiceAssessed"));
    assessedRadio->setChecked(true);
    actualRadio = new QRadioButton(QStringLiteral("计算利润"), modes);
    actualRadio->setObjectName(QStringLiteral("personalInvoiceActual"));
    modesLayout->addWidget(assessedRadio);
    modesLayout->addWidget(actualRadio);
    modesLayout->addStretch(1);
    business->addWidget(modes, 1, 0, 1, 2);
    rateLabel = new QLabel(QStringLiteral("利润率"), this);
    business->addWidget(rateLabel, 1, 2);
    auto rateBox = new QWidget(this);
    auto rateLayout = new QHBoxLayout(rateBox);
    rateLayout->setContentsMargins(0, 0, 0, 0);
    // Two fields share one place in the grid: the rate for assessed profit and the cost for actual
    // profit. Both stay in inputs[0] all the time, and UpdateBusinessMode changes which one is
    // visible together with the label and unit. The rate is sent as typed, so the default goes out
    // as 10 and not as 0.1.
    QLineEdit *profitRate = MakeInput(0, QStringLiteral("profitRate"), QStringLiteral("10"));
    QLineEdit *cost = MakeInput(0, QStringLiteral("costOrProfitRate"), QStringLiteral("0"));
    profitRate->setParent(rateBox);
    cost->setParent(rateBox);
    // Matches the assessed mode checked above. UpdateBusinessMode does not run during
    // construction, so the starting state has to be set by hand.
    cost->hide();
    rateUnitLabel = new QLabel(QStringLiteral("%"), rateBox);
    rateLayout->addWidget(profitRate);
    rateLayout->addWidget(cost);
    rateLayout->addWidget(rateUnitLabel);
    business->addWidget(rateBox, 1, 3);
    auto prepaidLabel = new QLabel(QStringLiteral("本年前期已缴纳个税"), this);
    QLineEdit *prepaid = MakeInput(0, QStringLiteral("prepaid"), QStringLiteral("0"));
    prepaidLabel->setBuddy(prepaid);
    business->addWidget(prepaidLabel, 1, 4);
    business->addWidget(prepaid, 1, 5);
    business->addWidget(new QLabel(QStringLiteral("元"), this), 1, 6);
    layout->addLayout(business);

    auto businessResult = new QHBoxLayout;
    auto stack = new QVBoxLayout;
    // The positions used below rely on the order AddActionButtons returns: calculate, clear, copy,
    // save.
    const QList<QPushButton *> businessButtons = AddActionButtons(0, QStringLiteral("计算"));
    auto firstPair = new QHBoxLayout;
    firstPair->addWidget(businessButtons.at(0));
    firstPair->addWidget(businessButtons.at(1));
    auto secondPair = new QHBoxLayout;
    secondPair->addWidget(businessButtons.at(2));
    secondPair->addWidget(businessButtons.at(3));
    stack->addLayout(firstPair);
    stack->addLayout(secondPair);
    stack->addStretch(1);
    businessResult->addLayout(stack);
    businessResult->addWidget(MakeResultView(0, m_minimumHeights[0]), 1);
    layout->addLayout(businessResult);
    layout->addWidget(Rule(this));

    // Sections 1 and 2 on the left, 3 on the right.
    auto columns = new QHBoxLayout;
    columns->setSpacing(24);
    auto left = new QVBoxLayout;
    left->setSpacing(6);
    left->addWidget(Heading(QStringLiteral("劳务报酬按次预缴算税"), this));
    auto laborGrid = new QGridLayout;
    laborGrid->setHorizontalSpacing(8);
    laborGrid->setVerticalSpacing(4);
    laborGrid->setColumnStretch(1, 1);
    AddInputRow(laborGrid, 0, 1, QStringLiteral("gross"), QStringLiteral("税前支付金额"), QString(), QStringLiteral("元"));
    // The default of 1 matters: under the "labor" scenario exactly this text makes BuildRequest
    // send a single payment.
    AddInputRow(laborGrid, 1, 1, QStringLiteral("payments"), QStringLiteral("平均拆分成"), QStringLiteral("1"),
                QStringLiteral("笔进行发放"));
    auto surchargeLabel = new QLabel(QStringLiteral("附加税减免"), this);
    surchargeCombo = new QComboBox(this);
    surchargeCombo->setObjectName(QStringLiteral("personalInvoiceSurcharge"));
    // The data is the "surchargeFactor" of the request, 0.5 unless the user picks the other item.
    // Only section 1 sends it.
    surchargeCombo->addItem(QStringLiteral("符合减半条件"), 0.5);
    surchargeCombo->addItem(QStringLiteral("不享受减半"), 1.0);
    surchargeLabel->setBuddy(surchargeCombo);
    laborGrid->addWidget(surchargeLabel, 2, 0);
    laborGrid->addWidget(surchargeCombo, 2, 1);
    left->addLayout(laborGrid);
    left->addLayout(ButtonRow(AddActionButtons(1, QStringLiteral("计算税费"))));
    left->addWidget(MakeResultView(1, m_minimumHeights[1]));
    left->addWidget(Rule(this));
    auto netGrid = new QGridLayout;
    netGrid->setHorizontalSpacing(8);
    netGrid->setVerticalSpacing(4);
    netGrid->setColumnStretch(1, 1);
    AddInputRow(netGrid, 0, 2, QStringLiteral("net"), QStringLiteral("要求单次到手"), QString(), QStringLiteral("元"));
    left->addLayout(netGrid);
    left->addLayout(ButtonRow(AddActionButtons(2, QStringLiteral("计算税前支付费用"))));
    left->addWidget(MakeResultView(2, m_minimumHeights[2]));

    auto right = new QVBoxLayout;
    right->setSpacing(6);
    right->addWidget(Heading(QStringLiteral("劳务报酬汇算清缴算税"), this));
    auto settlement = new QGridLayout;
    settlement->setHorizontalSpacing(8);
    settlement->setVerticalSpacing(4);
    settlement->setColumnStretch(1, 1);
    settlement->setColumnMinimumWidth(0, 210);
    AddInputRow(settlement, 0, 3, QStringLiteral("gross"), QStringLiteral("全年税前劳务报酬收入"), QString(),
                QStringLiteral("元"));
    // The optional amounts start at "0" because an empty field would reach the request as NaN. The
    // income field above starts empty and has to be filled in.
    AddInputRow(settlement, 1, 3, QStringLiteral("salaryAnnual"), QStringLiteral("全年税前工资收入"), QStringLiteral("0"),
                QStringLiteral("元"));
    AddInputRow(settlement, 2, 3, QStringLiteral("social"), QStringLiteral("每月社保个人承担金额"), QStringLiteral("0"),
                QStringLiteral("元"));
    AddInputRow(settlement, 3, 3, QStringLiteral("fund"), QStringLiteral("每月公积金个人承担金额"), QStringLiteral("0"),
                QStringLiteral("元"));
    AddInputRow(settlement, 4, 3, QStringLiteral("special"), QStringLiteral("每月专项附加扣除总额"), QStringLiteral("0"),
                QStringLiteral("元"));
    // The first button sits in the social row, but its dialog fills the housing fund field in the
    // next row as well. The second one fills the special deduction field beside it.
    QToolButton *socialAction = MakeToolButton(QStringLiteral("配置社保与公积金"), "personalInvoiceSocialAction");
    QToolButton *deductionAction = MakeToolButton(QStringLiteral("配置专项附加扣除"), "personalInvoiceDeductionAction");
    settlement->addWidget(socialAction, 2, 3);
    settlement->addWidget(deductionAction, 4, 3);
    right->addLayout(settlement);
    right->addLayout(ButtonRow(AddActionButtons(3, QStringLiteral("计算税费"))));
    right->addWidget(MakeResultView(3, m_minimumHeights[3]));
    auto note = new QLabel(QStringLiteral("本页按单次劳务收入与全年工资测算，结果不能作为汇算申报税额。"), this);
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color:#805500;font-size:12px;"));
    right->addWidget(note);
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    layout->addLayout(columns, 1);

    // AddReferenceButton appends its links to this row after the materials widget, which stays
    // hidden until AddMaterialLinks receives at least one button.
    referenceRow = new QWidget(this);
    referenceRow->setObjectName(QStringLiteral("personalInvoiceReferenceLinks"));
    referenceLayout = new FooterReading::Row(referenceRow);
    referenceLayout->setContentsMargins(0, 0, 0, 0);
    referenceLayout->setSpacing(8);
    materials = new QWidget(referenceRow);
    materials->setObjectName(QStringLiteral("personalInvoiceMaterials"));
    materialsLayout = new QGridLayout(materials);
    materialsLayout->setContentsMargins(0, 0, 0, 0);
    materials->hide();
    referenceLayout->addWidget(materials);
    layout->addWidget(referenceRow);

    // The section is captured by value, so each connection keeps its own index after the loop has
    // moved on.
    for (int section = 0; section < kPersonalInvoiceSections; ++section) {
        connect(controllers[section], &CalculatorController::BusyChanged, this,
                [this, section](bool busy) { calculateButtons[section]->setEnabled(!busy); });
        connect(controllers[section], &CalculatorController::Completed, this,
                [this, section](const SmartTaxResult &result) { ShowResult(section, result); });
    }
    // Every request carries the region, so a change makes the results of all sections stale.
    connect(regionCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] {
        if (applying)
            return;
        for (int section = 0; section < kPersonalInvoiceSections; ++section)
            ClearResult(section);
    });
    // The factor is part of section 1's request only, so the other results remain valid.
    connect(surchargeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] {
        if (!applying)
            ClearResult(1);
    });
    // One button of each pair is enough, because toggled fires on it whichever of the two is
    // clicked. Connecting grossRadio too would run UpdateBusinessMode twice per switch, and the
    // second run, seeing no change of direction, would clear the result just restored.
    connect(netRadio, &QRadioButton::toggled, this, &PersonalInvoicePanel::UpdateBusinessMode);
    connect(assessedRadio, &QRadioButton::toggled, this, &PersonalInvoicePanel::UpdateBusinessMode);
    connect(socialAction, &QToolButton::clicked, this, &PersonalInvoicePanel::EditSocialContribution);
    connect(deductionAction, &QToolButton::clicked, this, &PersonalInvoicePanel::EditDeductions);

    // Both directions and both labour variants start from the defaults now in the fields. Without
    // this the first switch would find nothing saved and blank them, for instance the profit rate
    // of 10. It has to come after the last MakeInput call for sections 0 and 1, or a later field
    // would be missed.
    for (auto it = inputs[0].cbegin(); it != inputs[0].cend(); ++it) {
        savedBusinessInputs[0].insert(it.key(), it.value()->text());
        savedBusinessInputs[1].insert(it.key(), it.value()->text());
    }
    for (auto it = inputs[1].cbegin(); it != inputs[1].cend(); ++it) {
        savedLaborInputs[0].insert(it.key(), it.value()->text());
        savedLaborInputs[1].insert(it.key(), it.value()->text());
    }
    applying = false;
}

PersonalInvoicePanel::~PersonalInvoicePanel() = default;

// Creates a field and registers it under its key, which is all it takes for BuildRequest to send
// it and for the save and restore loops to carry it. A key must be unique within its section but
// may recur in another, as "gross" does in sections 1 and 3.
QLineEdit *PersonalInvoicePanel::MakeInput(int section, const QString &key, const QString &text)
{
    auto edit = new QLineEdit(text, this);
    edit->setObjectName(QStringLiteral("personalInvoiceInput_%1_%2").arg(section).arg(key));
    edit->setProperty("fieldId", key);
    edit->setAccessibleName(key);
    edit->setMinimumWidth(80);
    inputs[section].insert(key, edit);
    // Connected after the constructor has set the starting text, so a default value does not count
    // as an edit.
    connect(edit, &QLineEdit::textChanged, this, [this, section, key] { InputEdited(section, key); });
    return edit;
}

// Fills columns 0 to 2 with caption, field and unit; a caller may use column 3 for a button. The
// visible label replaces the raw key that MakeInput set as accessible name.
void PersonalInvoicePanel::AddInputRow(QGridLayout *grid, int row, int section, const QString &key,
                                       const QString &label, const QString &text, const QString &unit)
{
    QLineEdit *edit = MakeInput(section, key, text);
    auto caption = new QLabel(label, this);
    caption->setWordWrap(true);
    caption->setBuddy(edit);
    edit->setAccessibleName(label);
    grid->addWidget(caption, row, 0);
    grid->addWidget(edit, row, 1);
    grid->addWidget(new QLabel(unit, this), row, 2);
}

// Makes the four buttons of a section but places none of them: the caller arranges the returned
// list. Calculate, copy and save are also stored by section, because their enabled state changes
// later.
QList<QPushButton *> PersonalInvoicePanel::AddActionButtons(int section, const QString &calculateCaption)
{
    const auto button = [this, section](const QString &text, const char *name, bool secondary) {
        auto made = new QPushButton(text, this);
        made->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(section));
        if (secondary)
            made->setProperty("secondary", true);
        return made;
    };
    QPushButton *calculate = button(calculateCaption, "personalInvoiceCalculate", false);
    QPushButton *clear = button(QStringLiteral("清空结果"), "personalInvoiceClear", true);
    QPushButton *copy = button(QStringLiteral("复制结果"), "personalInvoiceCopy", true);
    QPushButton *save = button(QStringLiteral("保存测算单"), "personalInvoiceSave", true);
    // There is nothing to copy or save yet. ShowResult enables both, ClearResult disables them,
    // and a restored sheet enables them again.
    copy->setEnabled(false);
    save->setEnabled(false);
    calculateButtons[section] = calculate;
    copyButtons[section] = copy;
    saveButtons[section] = save;
    connect(calculate, &QPushButton::clicked, this, [this, section] { Calculate(section); });
    connect(clear, &QPushButton::clicked, this, [this, section] { ClearResult(section); });
    connect(copy, &QPushButton::clicked, this, [this, section] { CopyResult(section); });
    connect(save, &QPushButton::clicked, this, [this, section] { SaveResult(section); });
    return {calculate, clear, copy, save};
}

// Returns a box with the error line above the result view and stores both under the section index.
// The error line is hidden until ShowResult or SaveResult has a message for it.
QWidget *PersonalInvoicePanel::MakeResultView(int section, int minimumHeight)
{
    auto box = new QWidget(this);
    auto layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    auto error = new QLabel(box);
    error->setWordWrap(true);
    // Selects the red text rule in kStyle. Set before the label is first shown, so the rule
    // applies without polishing the label again.
    error->setProperty("error", true);
    error->hide();
    errorLines[section] = error;
    layout->addWidget(error);
    auto view = new QTextBrowser(box);
    view->setObjectName(QStringLiteral("personalInvoiceResult_%1").arg(section));
    QFont font(QStringLiteral("Microsoft YaHei UI"));
    font.setPixelSize(14);
    view->setFont(font);
    // QTextDocument applies its default style sheet only to HTML set afterwards, so this must
    // precede the first setHtml call.
    view->document()->setDefaultStyleSheet(
        QStringLiteral("p{margin-top:1px;margin-bottom:2px;line-height:115%;}body{color:#163A5F;font-size:14px;}"
                       "b,strong{color:#164B82;}"));
    // Without scroll bars, text beyond the view's height could not be reached by them;
    // FitResultHeights must therefore keep the height in step with the content.
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setOpenExternalLinks(false);
    view->setMinimumHeight(minimumHeight);
    // Catches changes of the content's size, such as new HTML or a different line wrap. The
    // connection belongs to this document's layout, so giving the view another document would end
    // it.
    connect(view->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &PersonalInvoicePanel::FitResultHeights);
    resultViews[section] = view;
    layout->addWidget(view, 1);
    return box;
}

// The button shows only an icon, so the caption has to serve as tooltip and as the name read out
// by assistive technology.
QToolButton *PersonalInvoicePanel::MakeToolButton(const QString &caption, const char *name)
{
    auto button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(24, 28);
    button->setIcon(HintIcon());
    button->setIconSize(QSize(20, 20));
    button->setToolTip(caption);
    button->setAccessibleName(caption);
    return button;
}

// A new width wraps the text differently and so changes the height it needs.
void PersonalInvoicePanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    FitResultHeights();
}

// The page becomes active before ShownHandler runs, so the handler can already start a
// calculation; Calculate ignores calls on an inactive page.
void PersonalInvoicePanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    SetPageActive(true);
    if (ShownHandler)
        ShownHandler();
}

// Leaving the page stops its calculations and rejects an open dialog. Typed inputs and finished
// sheets are still there when it is shown again.
void PersonalInvoicePanel::hideEvent(QHideEvent *event)
{
    SetPageActive(false);
    QWidget::hideEvent(event);
}

}   // namespace smarttax
