/*
 * Builds the page that computes tax on wages, on a year-end bonus and on both combined. Amounts
 * are held as text in the line edits and read as cents under the current unit. A calculation
 * clears the results it replaces, reads the fields, calls a Measure function and renders the body
 * into its view. User edits drop dependent results through textChanged, while amounts written by
 * the code go in with signals blocked. The linked mode (0 off, 1 social, 2 social and fund)
 * decides which fields are derived from the wage. Result changes reach ResultChangedCallback as
 * one HTML document.
 */
#include "smarttax/panels/salaries/widgets/salary_measurement_panel.h"

#include "smarttax/panels/salaries/widgets/monthly_salary_dialog.h"
#include "widgets/field_marks.h"
#include "widgets/footer_reading.h"
#include "widgets/original_help_footer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace smarttax {
namespace {

// The amount inputs that are connected, converted on a unit change and cleared by Reset as a
// group. The row width of 8 just holds "special" with its terminator, so a longer key needs a
// wider array.
const char kAmountKeys[][8] = {"salary", "social", "fund", "special", "bonus"};
// Shared by both input grids, the months row and the action rows, so that editors and result views
// start at the same column.
constexpr int kLabelColumnWidth = 270;

// On focus the border of an input grows from 1 to 2 px while the side padding shrinks from 5 to 4,
// so the text does not move.
const char kPanelStyle[] =
    "QWidget#salaryMeasurementPanel { background: #FFFFFF; color: #163A5F; }"
    "QLabel, QRadioButton, QCheckBox { color: #163A5F; font-size: 14px; }"
    "QLineEdit, QComboBox { background: white; color: #163A5F; border: 1px solid #C7D9EE; border-radius: 3px; "
    "min-height: 25px; padding: 0 5px; font-size: 14px; }"
    "QLineEdit:focus, QComboBox:focus { border: 2px solid #1768B3; padding: 0 4px; }"
    "QPushButton { background: #1768B3; color: white; border: 1px solid #1768B3; border-radius: 3px; "
    "padding: 3px 8px; font-size: 14px; }"
    "QPushButton:hover { background: #125DA6; }"
    "QPushButton:focus { border: 2px solid #4C8DD9; }"
    "QPushButton:disabled { background: #EAF0F6; color: #596572; border-color: #D3DDE7; }"
    "QPushButton#salaryClearResults { background: white; color: #1768B3; border: 1px solid #C7D9EE; }"
    "QPushButton#salaryArticle { background: transparent; color: #1768B3; border: none; font-weight: 600; "
    "text-decoration: underline; padding: 0; font-size: 13px; }"
    "QPushButton#salaryArticle:disabled { background: transparent; color: #596572; }"
    "QToolButton { background: transparent; border: none; padding: 0; }";

const char kEmptyViewStyle[] = "QTextBrowser { background: white; color: #163A5F; border: 1px solid #8FBCEB; "
                               "font-size: 14px; }";
const char kResultViewStyle[] = "QTextBrowser { background: #103D6B; color: #FFFFFF; border: 1px solid #1768B3; "
                                "font-size: 14px; }";
// Colours for result bodies on the dark result view. ResultDocumentHtml puts the same bodies on a
// white page with a style of its own, so classes added here do not reach that document.
const char kResultDocumentStyle[] =
    "body{color:#fff;font-family:'Microsoft YaHei UI';font-size:14px;}p{margin:2px 0;}b{color:#FFE08A;}"
    "b.rate{color:#FFC18C;}b.net{color:#FFFFFF;}b.separate,span.detail{color:#8CCFFF;}";

// The page scroll area that holds the widget, or none.
QScrollArea *EnclosingPageScroll(QWidget *widget)
{
    for (QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        auto area = qobject_cast<QScrollArea *>(parent);
        if (area && area->widget() && area->widget()->isAncestorOf(widget))
            return area;
    }
    return nullptr;
}

QLabel *RowLabel(const QString &text, QWidget *parent)
{
    auto label = new QLabel(text, parent);
    label->setContentsMargins(24, 0, 0, 0);
    return label;
}

}   // namespace

// Creates the widgets from top to bottom and connects them at the end. The handlers touch all
// three views, the error line and the linked boxes, so a signal must not arrive before those
// exist.
SalaryMeasurementPanel::SalaryMeasurementPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("salaryMeasurementPanel"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QString::fromLatin1(kPanelStyle));
    auto layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 8, 14, 6);
    layout->setSpacing(7);

    auto header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(18);
    header->addStretch(1);
    auto title = new QLabel(QStringLiteral("计算工资和年终奖要缴纳多少个税"), this);
    title->setObjectName(QStringLiteral("salaryMeasurementTitle"));
    title->setStyleSheet(QStringLiteral("color: #164B82; font-size: 18px; font-weight: 700;"));
    header->addWidget(title);
    auto clear = new QPushButton(QStringLiteral("清空以下结果"), this);
    clear->setObjectName(QStringLiteral("salaryClearResults"));
    clear->setFixedSize(112, 26);
    header->addWidget(clear);
    header->addStretch(1);
    layout->addLayout(header);

    auto description = new QLabel(
        QStringLiteral("既可以计算工资和年终奖分别单独计税的缴税情况，也可以计算两者合并计税后的缴税情况"), this);
    description->setObjectName(QStringLiteral("salaryMeasurementDescription"));
    description->setAlignment(Qt::AlignCenter);
    description->setStyleSheet(QStringLiteral("color: #1768B3; font-size: 13px;"));
    layout->addWidget(description);

    auto linkedRow = new QHBoxLayout;
    linkedRow->setContentsMargins(28, 0, 0, 0);
    linkedRow->setSpacing(22);
    m_linkedSocial = new QCheckBox(QStringLiteral("社保缴费基数以实际月工资为准的模式"), this);
    m_linkedSocial->setObjectName(QStringLiteral("salaryLinkedSocial"));
    m_linkedBoth = new QCheckBox(QStringLiteral("社保、公积金缴费基数都以实际月工资为准的模式"), this);
    m_linkedBoth->setObjectName(QStringLiteral("salaryLinkedBoth"));
    linkedRow->addWidget(m_linkedSocial);
    linkedRow->addWidget(m_linkedBoth);
    linkedRow->addStretch(1);
    layout->addLayout(linkedRow);

    auto wageGrid = new QGridLayout;
    wageGrid->setContentsMargins(0, 0, 0, 0);
    wageGrid->setHorizontalSpacing(5);
    wageGrid->setVerticalSpacing(4);
    wageGrid->setColumnMinimumWidth(0, kLabelColumnWidth);
    wageGrid->setColumnStretch(1, 1);
    auto basis = new QWidget(this);
    auto basisLayout = new QHBoxLayout(basis);
    basisLayout->setContentsMargins(0, 0, 0, 0);
    basisLayout->setSpacing(5);
    auto star = new QLabel(QStringLiteral("*"), basis);
    star->setStyleSheet(QStringLiteral("color: #B4233F;"));
    basisLayout->addWidget(star);
    m_incomeMonthly = new QRadioButton(QStringLiteral("税前月平均工资"), basis);
    m_incomeMonthly->setObjectName(QStringLiteral("salaryIncomeMonthly"));
    m_incomeAnnual = new QRadioButton(QStringLiteral("全年总收入"), basis);
    m_incomeAnnual->setObjectName(QStringLiteral("salaryIncomeAnnual"));
    m_incomeAnnual->setChecked(true);
    basisLayout->addWidget(m_incomeMonthly);
    basisLayout->addWidget(m_incomeAnnual);
    basisLayout->addStretch(1);
    QLineEdit *salary = MakeAmountEdit(QStringLiteral("salary"));
    salary->setAccessibleName(QStringLiteral("全年工资总收入（不含另填的年终奖）"));
    // Salary passes false for the edit action, but AddInputRow still gives this key a help button.
    AddInputRow(wageGrid, 0, basis, salary, QStringLiteral("salary"), false);
    const struct {
        const char *key;
        const char *label;
        bool action;
    } rows[] = {{"social", "每月社保个人承担金额", true},
                {"fund", "每月公积金个人承担金额", false},
                {"special", "每月专项附加扣除总额", true}};
    // Row 0 holds the salary, so these three go to rows 1 to 3 and the months row takes row 4.
    for (int i = 0; i < 3; ++i) {
        const QString key = QString::fromLatin1(rows[i].key);
        QLabel *label = RowLabel(QString::fromUtf8(rows[i].label), this);
        QLineEdit *edit = MakeAmountEdit(key);
        label->setBuddy(edit);
        // Accessible names also serve as the field names in the messages of ReadAmountField, so an
        // amount edit without one would give an error that names no field.
        edit->setAccessibleName(label->text());
        AddInputRow(wageGrid, i + 1, label, edit, key, rows[i].action);
    }
    Edit(QStringLiteral("fund"))->setToolTip(QStringLiteral("选填，留空按 0；双联动模式由程序计算。"));

    // One widget across all four grid columns, so hiding it removes the label, the combo box and
    // the unit together. Its fixed widths repeat those of the grid's columns.
    m_monthsRow = new QWidget(this);
    auto monthsLayout = new QHBoxLayout(m_monthsRow);
    monthsLayout->setContentsMargins(0, 0, 0, 0);
    auto monthsLabel = RowLabel(QStringLiteral("工资一年发放总月份数"), m_monthsRow);
    monthsLabel->setFixedWidth(kLabelColumnWidth);
    monthsLayout->addWidget(monthsLabel);
    m_months = new QComboBox(m_monthsRow);
    m_months->setObjectName(QStringLiteral("smartTaxInput_months"));
    for (int month = 1; month <= 12; ++month)
        m_months->addItem(QString::number(month), month);
    // Index 11 is the item for 12 months. The item data holds the month number itself, and
    // CollectWageRequest reads that instead of the index.
    m_months->setCurrentIndex(11);
    m_months->setAccessibleName(monthsLabel->text());
    monthsLabel->setBuddy(m_months);
    monthsLayout->addWidget(m_months, 1);
    auto monthUnit = new QLabel(QStringLiteral("月"), m_monthsRow);
    monthUnit->setFixedWidth(24);
    monthsLayout->addWidget(monthUnit);
    auto spacer = new QWidget(m_monthsRow);
    spacer->setFixedWidth(24);
    monthsLayout->addWidget(spacer);
    wageGrid->addWidget(m_monthsRow, 4, 0, 1, 4);
    // Makes the combo box reachable for ShowError, which can focus it by key. Edit() returns null
    // for this key because the widget is no line edit.
    m_inputs.insert(QStringLiteral("months"), m_months);
    layout->addLayout(wageGrid);

    // Adds a row with the button and its links in the label column and the result view in the
    // remaining width. The buttons come in as children of the panel and are moved into the column.
    const auto actionRow = [this, layout](QPushButton *button, const QList<QPushButton *> &links, QTextBrowser *view) {
        auto row = new QHBoxLayout;
        row->setSpacing(5);
        auto column = new QWidget(this);
        column->setFixedWidth(kLabelColumnWidth);
        auto columnLayout = new QVBoxLayout(column);
        columnLayout->setContentsMargins(18, 2, 18, 2);
        columnLayout->setSpacing(4);
        button->setParent(column);
        columnLayout->addWidget(button);
        for (QPushButton *link : links) {
            link->setParent(column);
            columnLayout->addWidget(link);
        }
        row->addWidget(column);
        row->addWidget(view, 1);
        layout->addLayout(row);
    };
    const auto separator = [this, layout] {
        auto line = new QFrame(this);
        line->setFixedHeight(1);
        line->setStyleSheet(QStringLiteral("background: #C7D9EE; border: none;"));
        layout->addWidget(line);
    };

    auto calculateWage = new QPushButton(QStringLiteral("工资单独计税个税测算"), this);
    calculateWage->setObjectName(QStringLiteral("salaryCalculateWage"));
    m_monthlyDetails = new QPushButton(QStringLiteral("查看逐月缴税情况"), this);
    m_monthlyDetails->setObjectName(QStringLiteral("salaryMonthlyDetails"));
    // The details button does not carry the salaryArticle name, so it needs the link look set
    // directly; otherwise the panel's filled button style would apply.
    m_monthlyDetails->setStyleSheet(QStringLiteral("background: transparent; color: #1768B3; border: none; "
                                                   "font-weight: 600; text-decoration: underline; padding: 0; "
                                                   "font-size: 13px;"));
    // Enabled by ShowWageResult and disabled whenever the wage result is cleared, so the table
    // cannot be requested without a result.
    m_monthlyDetails->setEnabled(false);
    m_wageView = MakeResultView("salaryWageResult", QStringLiteral("工资单独计税结果"), 92);
    actionRow(calculateWage,
              {MakeArticleButton(QStringLiteral("工资个税如何计算"), QStringLiteral("gzss"), this), m_monthlyDetails},
              m_wageView);
    separator();

    auto bonusGrid = new QGridLayout;
    bonusGrid->setContentsMargins(0, 0, 0, 0);
    bonusGrid->setHorizontalSpacing(5);
    bonusGrid->setColumnMinimumWidth(0, kLabelColumnWidth);
    bonusGrid->setColumnStretch(1, 1);
    auto bonusLabel = new QLabel(QStringLiteral("* 年终奖发放金额"), this);
    bonusLabel->setContentsMargins(0, 0, 0, 0);
    QLineEdit *bonus = MakeAmountEdit(QStringLiteral("bonus"));
    bonus->setAccessibleName(QStringLiteral("全年一次性奖金发放金额"));
    bonusLabel->setBuddy(bonus);
    AddInputRow(bonusGrid, 0, bonusLabel, bonus, QStringLiteral("bonus"), false);
    layout->addLayout(bonusGrid);

    auto calculateBonus = new QPushButton(QStringLiteral("年终奖单独计税个税测算"), this);
    calculateBonus->setObjectName(QStringLiteral("salaryCalculateBonus"));
    m_bonusView = MakeResultView("salaryBonusResult", QStringLiteral("年终奖单独计税结果"), 92);
    actionRow(calculateBonus,
              {MakeArticleButton(QStringLiteral("年终奖个税如何计算"), QStringLiteral("nzjss"), this),
               MakeArticleButton(QStringLiteral("年终奖“雷区”是什么"), QStringLiteral("nzjlq"), this)},
              m_bonusView);
    separator();

    auto calculateCombined = new QPushButton(QStringLiteral("以上工资＋年终奖采取合并计税测算"), this);
    calculateCombined->setObjectName(QStringLiteral("salaryCalculateCombined"));
    calculateCombined->setFixedHeight(30);
    layout->addWidget(calculateCombined);
    m_combinedView = MakeResultView("salaryCombinedResult", QStringLiteral("合并计税与分别计税比较结果"), 102);
    layout->addWidget(m_combinedView, 1);

    auto footer = new FooterReading::Row;
    footer->setSpacing(10);
    const char *footerLinks[][2] = {{"年终奖合并与单独计税的区别", "nzjdlhbjs"},
                                    {"年终奖何时应“合并计税”？", "nzjhbjs"},
                                    {"年终奖如何单独计税？", "ddjs"},
                                    {"汇算清缴退个税？", "hsqjtgs"},
                                    {"汇算清缴补个税？", "hsqjbgs"}};
    for (const auto &link : footerLinks)
        footer->addWidget(MakeArticleButton(QString::fromUtf8(link[0]), QString::fromLatin1(link[1]), this), 1);
    layout->addLayout(footer);

    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("salaryMeasurementError"));
    m_error->setWordWrap(true);
    m_error->setStyleSheet(QStringLiteral("color: #B4233F; font-size: 13px;"));
    m_error->hide();
    layout->addWidget(m_error);

    connect(clear, &QPushButton::clicked, this, [this] { ClearResults(); });
    connect(calculateWage, &QPushButton::clicked, this, [this] { Calculate(); });
    connect(calculateBonus, &QPushButton::clicked, this, [this] { CalculateBonus(); });
    connect(calculateCombined, &QPushButton::clicked, this, [this] { CalculateCombined(); });
    connect(m_monthlyDetails, &QPushButton::clicked, this, [this] { ShowMonthlyTable(); });
    // clicked is emitted for user actions and not for setChecked(), so Reset and SyncLinkedChecks
    // can set these buttons and boxes without running the handlers. Reset therefore calls
    // ChangeIncomeBasis itself.
    connect(m_incomeMonthly, &QRadioButton::clicked, this, [this] { ChangeIncomeBasis(); });
    connect(m_incomeAnnual, &QRadioButton::clicked, this, [this] { ChangeIncomeBasis(); });
    connect(m_months, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] { ClearWageResults(); });
    connect(m_linkedSocial, &QCheckBox::clicked, this, [this](bool checked) { LinkedBoxClicked(1, checked); });
    connect(m_linkedBoth, &QCheckBox::clicked, this, [this](bool checked) { LinkedBoxClicked(2, checked); });
    for (const char *key : kAmountKeys) {
        const QString name = QString::fromLatin1(key);
        QLineEdit *edit = Edit(name);
        // textChanged also fires for text set by code. SetAmountField and ClearAmountField block
        // it, so AmountEdited sees what the user changed.
        connect(edit, &QLineEdit::textChanged, this, [this, name] { AmountEdited(name); });
        connect(edit, &QLineEdit::returnPressed, this, [this, name] {
            if (name == QLatin1String("bonus"))
                CalculateBonus();
            else
                Calculate();
        });
    }
    // Annual income is the initial basis, and the month count is shown for the monthly basis
    // alone. RefreshLinkedFields then sets the initial field descriptions for mode 0.
    m_monthsRow->setVisible(false);
    RefreshLinkedFields();
}

SalaryMeasurementPanel::~SalaryMeasurementPanel() = default;

// Registers the edit under its key. Edit, ShowError and the amount helpers look it up there, so
// the edit must be made before any of them uses the key.
QLineEdit *SalaryMeasurementPanel::MakeAmountEdit(const QString &key)
{
    auto edit = new QLineEdit(this);
    edit->setObjectName(QStringLiteral("smartTaxInput_") + key);
    edit->setMaxLength(32);
    edit->setMinimumWidth(140);
    edit->setFixedHeight(28);
    m_inputs.insert(key, edit);
    return edit;
}

// Fills four columns: label, editor, unit and a 24 px action slot. The slot is added even when it
// stays empty, as for fund and bonus, which keeps the editors of a grid equally wide. The unit
// label is remembered so that ChangeUnit and Reset can rewrite it.
void SalaryMeasurementPanel::AddInputRow(QGridLayout *grid, int row, QWidget *first, QLineEdit *editor,
                                         const QString &key, bool hasEditAction)
{
    grid->addWidget(first, row, 0);
    grid->addWidget(editor, row, 1);
    auto unit = new QLabel(QStringLiteral("元"), this);
    unit->setObjectName(QStringLiteral("salaryUnit_") + key);
    unit->setFixedWidth(24);
    grid->addWidget(unit, row, 2);
    m_unitLabels << unit;
    auto slot = new QWidget(this);
    slot->setObjectName(QStringLiteral("salaryActionSlot_") + key);
    slot->setFixedWidth(24);
    auto slotLayout = new QHBoxLayout(slot);
    slotLayout->setContentsMargins(0, 0, 0, 0);
    slotLayout->setSpacing(0);
    grid->addWidget(slot, row, 3);
    if (!hasEditAction && key != QLatin1String("salary"))
        return;
    auto button = new QToolButton(slot);
    button->setObjectName(QStringLiteral("salaryFieldHelp_") + key);
    button->setFixedSize(24, 28);
    button->setIconSize(QSize(20, 20));
    slotLayout->addWidget(button);
    QString name;
    if (key == QLatin1String("social"))
        name = QStringLiteral("编辑社保公积金缴纳设置");
    else if (key == QLatin1String("special"))
        name = QStringLiteral("编辑扣除项");
    else
        name = QStringLiteral("查看工资收入口径");
    button->setAccessibleName(name);
    button->setToolTip(name);
    if (key == QLatin1String("salary")) {
        button->setIcon(QuestionHintIcon());
        // The help binding takes a push button; the tool button opens it through one.
        auto helpLink = new QPushButton(slot);
        helpLink->hide();
        SetOriginalHelpId(helpLink, QStringLiteral("gzzc"));
        // Taken over after the help id is bound, so the visible button is enabled just as the
        // hidden one is at that moment.
        button->setEnabled(helpLink->isEnabled());
        connect(button, &QToolButton::clicked, helpLink, &QPushButton::click);
    } else {
        button->setIcon(HintIcon());
        // m_linkedMode is read at the time of the click, so the editor keeps the mode that is then
        // active.
        if (key == QLatin1String("social"))
            connect(button, &QToolButton::clicked, this, [this] { EditSocialContribution(m_linkedMode); });
        else
            connect(button, &QToolButton::clicked, this, [this] { EditDeductionItems(); });
    }
}

// The common object name selects the link style in kPanelStyle, so the buttons are told apart by
// their resourceId property and their entry in m_articles.
QPushButton *SalaryMeasurementPanel::MakeArticleButton(const QString &text, const QString &id, QWidget *parent)
{
    auto button = new QPushButton(text, parent);
    button->setObjectName(QStringLiteral("salaryArticle"));
    MakeFooterReadingLink(button, 0);
    button->setProperty("resourceId", id);
    button->setFixedHeight(22);
    AddFooterReadingLink(button, id);
    m_articles.insert(button, id);
    return button;
}

// Ends with ResetResultView, so a new view starts in the empty style and with an empty resultBody.
QTextBrowser *SalaryMeasurementPanel::MakeResultView(const char *objectName, const QString &accessibleName,
                                                     int minimumHeight)
{
    auto view = new QTextBrowser(this);
    view->setObjectName(QLatin1String(objectName));
    view->setAccessibleName(accessibleName);
    view->setMinimumHeight(minimumHeight);
    view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    view->setOpenExternalLinks(false);
    view->setFrameShape(QFrame::NoFrame);
    view->document()->setDocumentMargin(7);
    ResetResultView(view);
    return view;
}

// Null for an unknown key and for an input that is not a line edit. The amount helpers use the
// result unchecked, so they need a key made by MakeAmountEdit.
QLineEdit *SalaryMeasurementPanel::Edit(const QString &key) const
{
    return qobject_cast<QLineEdit *>(m_inputs.value(key));
}

// Parses in the current unit. On failure it shows the message, moves the focus to the field and
// returns false, so callers can chain reads and stop at the first bad field.
bool SalaryMeasurementPanel::ReadAmountField(const QString &key, bool emptyAllowed, qint64 &cents)
{
    QLineEdit *edit = Edit(key);
    if (ParseAmountCents(edit->text(), m_unitIsTenThousand, emptyAllowed, cents))
        return true;
    ShowErrorText(
        QStringLiteral("%1请填写有效非负金额并精确到分（元 2 位／万元 6 位小数）。").arg(edit->accessibleName()));
    edit->setFocus();
    return false;
}

// Writes cents in the current unit: 1234567 cents become 1.234567 in units of ten thousand, where
// six decimals are exactly one cent. The blocker keeps AmountEdited from clearing results or
// choices that belong to this very amount.
void SalaryMeasurementPanel::SetAmountField(const QString &key, qint64 cents)
{
    QLineEdit *edit = Edit(key);
    const QSignalBlocker blocker(edit);
    edit->setText(m_unitIsTenThousand ? QString::number(cents / 1000000.0, 'f', 6) : CentsText(cents));
}

// Blocked for the same reason as SetAmountField: clearing a derived field must not count as a user
// edit.
void SalaryMeasurementPanel::ClearAmountField(const QString &key)
{
    QLineEdit *edit = Edit(key);
    const QSignalBlocker blocker(edit);
    edit->clear();
}

// A key without an input, such as the null key from ShowMonthlyTable, shows the message and leaves
// the focus where it is.
void SalaryMeasurementPanel::ShowError(const QString &message, const QString &key)
{
    ShowErrorText(message);
    if (QWidget *editor = m_inputs.value(key))
        editor->setFocus();
}

void SalaryMeasurementPanel::ShowErrorText(const QString &message)
{
    m_error->setText(message);
    m_error->show();
    // The line sits at the page's foot, far below the inputs on a short
    // window: the page makes room for it now and scrolls to it.
    QScrollArea *area = m_error->isVisible() ? EnclosingPageScroll(m_error) : nullptr;
    if (!area)
        return;
    // Sent directly instead of waiting for the event loop, because ensureWidgetVisible works with
    // the geometry the error line has at that moment.
    QEvent relayout(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(area, &relayout);
    area->ensureWidgetVisible(m_error, 0, 12);
}

// Converts the amounts in two passes. All fields are parsed under the old unit first, so one bad
// amount returns false with the unit, the texts and the results untouched. Empty fields are left
// out and stay empty.
bool SalaryMeasurementPanel::ChangeUnit(bool toTenThousand, QString *error)
{
    if (toTenThousand == m_unitIsTenThousand)
        return true;
    QMap<QString, qint64> amounts;
    for (const char *key : kAmountKeys) {
        const QString name = QString::fromLatin1(key);
        const QString text = Edit(name)->text().trimmed();
        if (text.isEmpty())
            continue;
        qint64 cents = 0;
        if (!ParseAmountCents(text, m_unitIsTenThousand, false, cents)) {
            if (error)
                *error = QStringLiteral("请先修正金额并精确到分，再切换单位。");
            return false;
        }
        amounts.insert(name, cents);
    }
    // Switched between the passes, because parsing needs the old unit and SetAmountField formats
    // in the new one. For example, 12345.67 is read as 1234567 cents and written back as 1.234567.
    m_unitIsTenThousand = toTenThousand;
    for (auto it = amounts.constBegin(); it != amounts.constEnd(); ++it)
        SetAmountField(it.key(), it.value());
    for (QLabel *label : qAsConst(m_unitLabels))
        label->setText(toTenThousand ? QStringLiteral("万元") : QStringLiteral("元"));
    // Results are dropped although the amounts are equal in cents; the derived fields are then
    // computed again and written in the new unit.
    ClearResults();
    RefreshLinkedFields();
    return true;
}

// Changes the meaning of the salary field and leaves its text alone: 120000 typed as a year's
// income now counts as a monthly wage. Wage results are therefore cleared and the linked amounts
// computed anew.
void SalaryMeasurementPanel::ChangeIncomeBasis()
{
    const bool monthly = m_incomeMonthly->isChecked();
    m_monthsRow->setVisible(monthly);
    const QString name =
        monthly ? QStringLiteral("税前月平均工资") : QStringLiteral("全年工资总收入（不含另填的年终奖）");
    Edit(QStringLiteral("salary"))->setAccessibleName(name);
    Edit(QStringLiteral("salary"))->setToolTip(name);
    ClearWageResults();
    RefreshLinkedFields();
}

// Makes the boxes follow m_linkedMode, which is the source of truth. Since a single mode is
// stored, at most one box ends up checked.
void SalaryMeasurementPanel::SyncLinkedChecks()
{
    const QSignalBlocker social(m_linkedSocial);
    const QSignalBlocker both(m_linkedBoth);
    m_linkedSocial->setChecked(m_linkedMode == 1);
    m_linkedBoth->setChecked(m_linkedMode == 2);
}

// Ticking a box takes effect once the contribution editor is accepted. Unticking needs no dialog:
// the last derived amounts stay in the fields as ordinary entries, and m_contributions is kept as
// the starting choice for the next edit.
void SalaryMeasurementPanel::LinkedBoxClicked(int mode, bool checked)
{
    if (checked) {
        EditSocialContribution(mode);
        return;
    }
    m_linkedMode = 0;
    SyncLinkedChecks();
    ClearWageResults();
    RefreshLinkedFields();
}

// Brings the social and fund fields in line with the linked mode, the chosen region rules and the
// wage. It must run after a change to any of these or to the unit or the income basis. In mode 0
// it removes the computed marking and keeps the amounts.
void SalaryMeasurementPanel::RefreshLinkedFields()
{
    QLineEdit *social = Edit(QStringLiteral("social"));
    QLineEdit *fund = Edit(QStringLiteral("fund"));
    if (m_linkedMode == 0) {
        ClearComputedFieldState(social);
        ClearComputedFieldState(fund);
        social->setAccessibleDescription(QStringLiteral("个人每月社保，留空按 0"));
        fund->setAccessibleDescription(QStringLiteral("个人每月公积金，留空按 0"));
        return;
    }
    // The region is verified on each refresh, so a choice confirmed earlier stops producing
    // amounts once it no longer passes.
    const bool regionUsable = m_contributions.IsValid() && VerifySocialRegionCurrent(m_contributions);
    qint64 salary = 0;
    // A wage of zero parses but gives no base, so it is treated like an empty one here.
    const bool salaryValid =
        ParseAmountCents(Edit(QStringLiteral("salary"))->text(), m_unitIsTenThousand, false, salary) && salary > 0;
    // 2 when the amounts can be computed, 1 when the region is usable but the wage is empty,
    // invalid or zero, and 0 when the region is not usable, whatever the wage.
    const int state = salaryValid ? (regionUsable ? 2 : 0) : (regionUsable ? 1 : 0);
    SetComputedFieldState(social, state, true);
    // In mode 1 the fund remains the user's own entry, so it loses the computed marking and its
    // amount is left alone.
    if (m_linkedMode == 2)
        SetComputedFieldState(fund, state, true);
    else
        ClearComputedFieldState(fund);
    if (salaryValid && regionUsable) {
        // The base is a monthly wage in yuan. Annual income of 12000000 cents divided by 1200
        // gives 10000, the same as a monthly wage of 1000000 cents divided by 100.
        const double base = m_incomeAnnual->isChecked() ? salary / 1200.0 : salary / 100.0;
        const SocialContributionAmounts amounts = ComputeSocialContribution(m_contributions, base);
        SetAmountField(QStringLiteral("social"), amounts.employeeSocialCents);
        if (m_linkedMode == 2)
            SetAmountField(QStringLiteral("fund"), amounts.employeeHousingCents);
    } else {
        // Amounts from an earlier wage or region must not remain once they can no longer be
        // derived.
        ClearAmountField(QStringLiteral("social"));
        if (m_linkedMode == 2)
            ClearAmountField(QStringLiteral("fund"));
    }
    social->setPlaceholderText(QString());
    fund->setPlaceholderText(QString());
    const QString derived = QStringLiteral("由已确认地区规则与本页月工资计算，只读");
    social->setAccessibleDescription(derived);
    fund->setAccessibleDescription(m_linkedMode == 2 ? derived : QStringLiteral("选填，留空按 0"));
}

// Opens the editor for the given mode, 0 meaning unlinked. The editor works on a copy, so a
// cancelled dialog changes neither the stored choice nor the mode.
void SalaryMeasurementPanel::EditSocialContribution(int mode)
{
    SocialContributionChoice choice = m_contributions;
    if (!SocialContributionEditor || !SocialContributionEditor(choice)) {
        // The click has already toggled a box, so a cancel, or a missing editor, has to set the
        // boxes back to the mode still in force.
        SyncLinkedChecks();
        return;
    }
    m_contributions = choice;
    if (mode == 0) {
        // Unlinked, a base of 0 is passed, so the amounts do not depend on the wage on this page.
        // The linked modes get theirs from RefreshLinkedFields below.
        const SocialContributionAmounts amounts = ComputeSocialContribution(m_contributions, 0);
        SetAmountField(QStringLiteral("social"), amounts.employeeSocialCents);
        SetAmountField(QStringLiteral("fund"), amounts.employeeHousingCents);
    } else if (mode == 1 && m_linkedMode == 2) {
        // Going from mode 2 to mode 1 hands the fund back to the user, and the derived amount must
        // not pass for a typed one.
        ClearAmountField(QStringLiteral("fund"));
    }
    // The mode is stored before the calls below, since both the boxes and the derived fields are
    // set from it.
    m_linkedMode = mode;
    SyncLinkedChecks();
    ClearWageResults();
    RefreshLinkedFields();
}

// Stores the accepted choice and shows its monthly total. The blocked write matters here: as a
// user edit it would reach AmountEdited, which resets m_deductions and would lose the choice just
// made.
void SalaryMeasurementPanel::EditDeductionItems()
{
    DeductionChoice choice = m_deductions;
    if (!DeductionItemsEditor || !DeductionItemsEditor(choice))
        return;
    m_deductions = choice;
    SetAmountField(QStringLiteral("special"), m_deductions.amounts.monthlyCents);
    ClearWageResults();
    SetComputedFieldState(Edit(QStringLiteral("special")), 1, false);
}

// Fills the wage part of the request and leaves the bonus to the caller. Salary is required; the
// other three may be empty. On false the request can be partly filled and the error is already
// shown, so callers just return.
bool SalaryMeasurementPanel::CollectWageRequest(SalaryWageRequest &request)
{
    if (!ReadAmountField(QStringLiteral("salary"), false, request.salary)
        || !ReadAmountField(QStringLiteral("social"), true, request.social)
        || !ReadAmountField(QStringLiteral("fund"), true, request.fund)
        || !ReadAmountField(QStringLiteral("special"), true, request.special))
        return false;
    request.annualBasis = m_incomeAnnual->isChecked();
    // Sent for the annual basis too, when the combo box is hidden and keeps its last choice;
    // annualBasis tells the two cases apart.
    request.months = m_months->currentData().toInt();
    request.linkedMode = m_linkedMode;
    request.socialChoice = m_contributions;
    request.deductionChoice = m_deductions;
    return true;
}

// Clears before reading, so a bad field or a refused request leaves no old wage or combined result
// beside the error. The listener hears of the cleared state first and of the new result after
// success.
void SalaryMeasurementPanel::Calculate()
{
    ClearWageResults();
    SalaryWageRequest request;
    if (!CollectWageRequest(request))
        return;
    const SalaryWageResult result = MeasureSalaryTax(request);
    if (!result.ok) {
        ShowError(result.message, result.fieldKey);
        return;
    }
    ShowWageResult(result);
    NotifyResultChanged();
}

// Stores and displays a successful result without notifying. Calculate and CalculateCombined do
// that once everything they show is in place.
void SalaryMeasurementPanel::ShowWageResult(const SalaryWageResult &result)
{
    m_wageResult = result;
    m_error->hide();
    m_monthlyDetails->setEnabled(true);
    if (m_linkedMode > 0) {
        // Puts the amounts used by the calculation into the linked fields. With signals unblocked,
        // this would reach AmountEdited and wipe the result being shown.
        SetAmountField(QStringLiteral("social"), result.social);
        if (m_linkedMode == 2)
            SetAmountField(QStringLiteral("fund"), result.fund);
    }
    ShowResultBody(m_wageView, SalaryWageBody(result));
}

// Replaces the bonus result and drops the comparison that included the old one. The wage result
// does not depend on the bonus and stays. The first notification goes out before reading the
// field, so the listener loses the old bonus even if the input is invalid.
void SalaryMeasurementPanel::CalculateBonus()
{
    m_bonusResult = SalaryBonusResult();
    ResetResultView(m_bonusView);
    ClearCombinedResult();
    NotifyResultChanged();
    qint64 bonus = 0;
    if (!ReadAmountField(QStringLiteral("bonus"), false, bonus))
        return;
    const SalaryBonusResult result = MeasureBonusTax(bonus);
    if (!result.ok) {
        ShowError(result.message, QStringLiteral("bonus"));
        return;
    }
    ShowBonusResult(result);
    NotifyResultChanged();
}

void SalaryMeasurementPanel::ShowBonusResult(const SalaryBonusResult &result)
{
    m_bonusResult = result;
    m_error->hide();
    ShowResultBody(m_bonusView, SalaryBonusBody(result));
}

// Runs wage, bonus and comparison from one request and fills all three views. On an error none of
// them is filled, because everything was cleared first and the display starts after the ok check.
void SalaryMeasurementPanel::CalculateCombined()
{
    ClearResults();
    SalaryWageRequest request;
    if (!CollectWageRequest(request) || !ReadAmountField(QStringLiteral("bonus"), false, request.bonus))
        return;
    const SalaryCombinedResult result = MeasureCombinedTax(request);
    if (!result.ok) {
        ShowError(result.message, result.fieldKey);
        return;
    }
    ShowWageResult(result.wage);
    ShowBonusResult(result.bonus);
    m_combinedResult = result;
    ShowResultBody(m_combinedView, SalaryCombinedBody(result));
    // Sent once after all three results are stored, so the document holds the three sections
    // together.
    NotifyResultChanged();
}

// Shows the table of the current wage result, reusing the dialog if there is one. Clearing the
// wage result closes the dialog, so it does not stay open with figures from an earlier
// calculation.
void SalaryMeasurementPanel::ShowMonthlyTable()
{
    if (!m_wageResult.ok)
        return;
    QString message;
    if (m_monthlyDialog) {
        m_monthlyDialog->show();
        m_monthlyDialog->raise();
        return;
    }
    QDialog *dialog = CreateMonthlySalaryDialog(m_wageResult, this, &message);
    if (!dialog) {
        ShowError(message, QString());
        return;
    }
    m_monthlyDialog = dialog;
    dialog->show();
}

// Keeps the bare body in the resultBody property, from which ResultDocumentHtml builds its page.
// What toHtml() would return carries the colours of the dark view.
void SalaryMeasurementPanel::ShowResultBody(QTextBrowser *view, const QString &body)
{
    view->setProperty("resultBody", body);
    view->setStyleSheet(QString::fromLatin1(kResultViewStyle));
    view->setHtml(QStringLiteral("<html><head><style>") + QString::fromLatin1(kResultDocumentStyle)
                  + QStringLiteral("</style></head><body>") + body + QStringLiteral("</body></html>"));
    view->moveCursor(QTextCursor::Start);
}

// Clears the text, the stored body and the dark style together, so that a cleared view looks like
// one that was not used yet.
void SalaryMeasurementPanel::ResetResultView(QTextBrowser *view)
{
    view->clear();
    view->setProperty("resultBody", QString());
    view->setStyleSheet(QString::fromLatin1(kEmptyViewStyle));
}

// Joins the bodies of the valid results in the order wage, bonus, comparison. The ok flags decide
// what goes in, so a result must be reset along with its view. Without any result the string is
// null instead of an empty page.
QString SalaryMeasurementPanel::ResultDocumentHtml() const
{
    QStringList parts;
    if (m_wageResult.ok)
        parts << QStringLiteral("<h2>工资单独计税</h2>") + m_wageView->property("resultBody").toString();
    if (m_bonusResult.ok)
        parts << QStringLiteral("<h2>年终奖单独计税</h2>") + m_bonusView->property("resultBody").toString();
    if (m_combinedResult.ok)
        parts << QStringLiteral("<h2>工资与年终奖比较</h2>") + m_combinedView->property("resultBody").toString();
    if (parts.isEmpty())
        return QString();
    return QStringLiteral("<!doctype html><html><head><meta charset=\"utf-8\"><style>body{font-family:'Microsoft "
                          "YaHei UI';color:#163A5F;background:white;}h2{color:#164B82;}p{line-height:1.6;}</style>"
                          "</head><body>")
        + parts.join(QLatin1Char('\n')) + QStringLiteral("</body></html>");
}

// Also called after clearing, when a null string tells the listener that nothing is left to show.
void SalaryMeasurementPanel::NotifyResultChanged()
{
    if (ResultChangedCallback)
        ResultChangedCallback(ResultDocumentHtml());
}

void SalaryMeasurementPanel::CloseMonthlyDialog()
{
    if (m_monthlyDialog)
        m_monthlyDialog->close();
}

// Resets all three results, their views, the error line and the monthly table, then notifies.
// Inputs and choices are kept; Reset clears those.
void SalaryMeasurementPanel::ClearResults()
{
    m_wageResult = SalaryWageResult();
    m_bonusResult = SalaryBonusResult();
    m_combinedResult = SalaryCombinedResult();
    ResetResultView(m_wageView);
    ResetResultView(m_bonusView);
    ResetResultView(m_combinedView);
    m_monthlyDetails->setEnabled(false);
    m_error->hide();
    CloseMonthlyDialog();
    NotifyResultChanged();
}

// For changes to the wage inputs. The comparison goes as well because it contains the wage, while
// a bonus result remains valid and remains in the document sent to the listener.
void SalaryMeasurementPanel::ClearWageResults()
{
    m_wageResult = SalaryWageResult();
    ResetResultView(m_wageView);
    m_monthlyDetails->setEnabled(false);
    CloseMonthlyDialog();
    m_combinedResult = SalaryCombinedResult();
    ResetResultView(m_combinedView);
    m_error->hide();
    NotifyResultChanged();
}

// Does not notify, unlike the other two clearing methods. Its callers reset the bonus result as
// well and notify once afterwards.
void SalaryMeasurementPanel::ClearCombinedResult()
{
    m_combinedResult = SalaryCombinedResult();
    ResetResultView(m_combinedView);
    m_error->hide();
}

// Drops just what depends on the field the user edited. The bonus leaves the wage result alone,
// and the salary also feeds the linked amounts, which are computed again.
void SalaryMeasurementPanel::AmountEdited(const QString &key)
{
    if (key == QLatin1String("bonus")) {
        m_bonusResult = SalaryBonusResult();
        ResetResultView(m_bonusView);
        ClearCombinedResult();
        NotifyResultChanged();
    } else if (key == QLatin1String("special")) {
        // A typed total no longer matches the items picked in the dialog, so the choice and the
        // computed marking go, and the request will not carry items that contradict the amount.
        m_deductions = DeductionChoice();
        ClearComputedFieldState(Edit(key));
        ClearWageResults();
    } else if (key == QLatin1String("salary")) {
        ClearWageResults();
        RefreshLinkedFields();
    } else {
        ClearWageResults();
    }
}

// Returns to the initial state: empty amounts, yuan, annual income, 12 months and no linking. Mode
// and choices are reset before ChangeIncomeBasis at the end, because its refresh reads them and
// would otherwise mark the emptied fields as computed.
void SalaryMeasurementPanel::Reset()
{
    ClearResults();
    m_linkedMode = 0;
    m_contributions = SocialContributionChoice();
    m_deductions = DeductionChoice();
    for (const char *key : kAmountKeys)
        ClearAmountField(QString::fromLatin1(key));
    {
        // The handler of the combo box would clear the wage results and notify once more.
        const QSignalBlocker blocker(m_months);
        m_months->setCurrentIndex(11);
    }
    // Set directly and not through ChangeUnit, since the amounts are already empty and there is
    // nothing to convert.
    m_unitIsTenThousand = false;
    for (QLabel *label : qAsConst(m_unitLabels))
        label->setText(QStringLiteral("元"));
    ClearComputedFieldState(Edit(QStringLiteral("special")));
    m_incomeAnnual->setChecked(true);
    SyncLinkedChecks();
    // Needed because setChecked() does not emit clicked: this hides the months row, restores the
    // salary field's name and refreshes the social and fund fields.
    ChangeIncomeBasis();
}

}   // namespace smarttax
