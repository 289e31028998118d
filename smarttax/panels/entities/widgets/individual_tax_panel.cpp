/*
 * Builds a form that estimates tax for self-employed businesses under several collection methods,
 * each with its own block of inputs, buttons and result view. Pressing calculate collects the
 * shared and per-method inputs into a request, passes it to that method's controller, and the
 * completion signal brings back a result that is rendered as HTML and can then be saved. Changing
 * an input drops the results that depend on it, so a displayed figure belongs to the inputs on
 * screen. The last method can also take deduction amounts from two dialogs shown inside the panel,
 * and the confirmed choices are checked again before and after a calculation. Calculations and
 * those dialogs work only while the page is marked active.
 */
#include "smarttax/panels/entities/widgets/individual_tax_panel.h"

#include "smarttax/calculators/scenario_table.h"
#include "smarttax/dialogs/calculator_controller.h"
#include "smarttax/dialogs/scenario_help_dialog.h"
#include "smarttax/dialogs/source_info_dialog.h"
#include "smarttax/panels/entities/individual_tax_summary.h"
#include "smarttax/payroll/deduction_items_dialog.h"
#include "smarttax/payroll/social_contribution_dialog.h"
#include "widgets/footer_reading.h"
#include "widgets/original_help_footer.h"
#include "widgets/dialog_start_folder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace smarttax {
namespace {

// The position in this array is the method number used throughout: 0 fixed, 1 profit, 2 levy, 3
// books. The titles, articles and stretch tables, and the literal checks such as method == 3, rely
// on the same order, so reordering it means changing them together.
const char *const kMethodIds[kIndividualTaxMethodCount] = {"individual-fixed", "individual-profit", "individual-levy",
                                                          "individual-books"};

// The focus rule swaps a 1px border and 4px padding for 2px and 3px, which keeps the horizontal
// total at 5px so the text does not shift on focus. The article and help rules match dynamic
// properties, which are set when a button is created, before Qt first applies the style.
// QTextBrowser gets no font size here because FitResultText chooses it.
const char kPanelStyle[] =
    "QWidget#individualTaxPanel, #individualTaxPanel QWidget#individualCalculationPage"
    " { background: #FFFFFF; color: #163A5F; }"
    "#individualTaxPanel QLabel, #individualTaxPanel QCheckBox, #individualTaxPanel QRadioButton"
    " { color: #163A5F; font-size: 14px; }"
    "#individualTaxPanel QLineEdit, #individualTaxPanel QComboBox { background: #FFFFFF; color: #163A5F;"
    " border: 1px solid #C7D9EE; border-radius: 3px; min-height: 25px; padding: 0 4px; font-size: 14px; }"
    "#individualTaxPanel QLineEdit:focus, #individualTaxPanel QComboBox:focus"
    " { border: 2px solid #1768B3; padding: 0 3px; }"
    "#individualTaxPanel QLineEdit:disabled { background: #F0F4F8; color: #687B8A; border-color: #D3DDE7; }"
    "#individualTaxPanel QPushButton { background: #1768B3; color: #FFFFFF; border: 1px solid #1768B3;"
    " border-radius: 3px; padding: 3px 7px; font-size: 14px; }"
    "#individualTaxPanel QPushButton:hover { background: #125DA6; }"
    "#individualTaxPanel QPushButton:focus { border: 2px solid #4C8DD9; }"
    "#individualTaxPanel QPushButton:disabled { background: #EAF0F6; color: #596572; border-color: #D3DDE7; }"
    "#individualTaxPanel QPushButton[article=\"true\"] { background: transparent; color: #1768B3; border: none;"
    " font-weight: 600; text-decoration: underline; padding: 0; font-size: 12px; }"
    "#individualTaxPanel QPushButton[article=\"true\"]:disabled { color: #596572; }"
    "#individualTaxPanel QPushButton[help=\"true\"] { background: #FFFFFF; color: #1768B3; border: none;"
    " padding: 0; }"
    "#individualTaxPanel QPushButton[help=\"true\"]:disabled { background: transparent; color: #687B8A; }"
    "#individualTaxPanel QTextBrowser { background: #103D6B; color: #F7FBFF; border: 1px solid #C7D9EE;"
    " padding: 3px; }";

QLabel *Text(const QString &text, QWidget *parent)
{
    return new QLabel(text, parent);
}

// Selects the entry by its data value, not by its position. A value that is not in the list makes
// findData return -1 and leaves the box with no selection. The caller connects signals afterwards,
// so this initial selection triggers no handler.
QComboBox *MakeCombo(const QString &key, const QList<QPair<QString, int>> &items, int current, QWidget *parent)
{
    auto box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("individualInput_common_") + key);
    for (const auto &item : items)
        box->addItem(item.first, item.second);
    box->setCurrentIndex(box->findData(current));
    return box;
}

// The returned pointer refers into the scenario passed in, so that object must outlive it; a
// temporary would leave it dangling. An unknown key gives null.
const ScenarioField *FindField(const SmartTaxScenario &scenario, const QString &key)
{
    for (const ScenarioField &field : scenario.fields) {
        if (field.key == key)
            return &field;
    }
    return nullptr;
}

}   // namespace

// An out-of-range method gives an empty id, which IndividualTaxScenario treats as not found.
QString IndividualTaxMethodScenarioId(int method)
{
    if (method < 0 || method >= kIndividualTaxMethodCount)
        return QString();
    return QString::fromLatin1(kMethodIds[method]);
}

bool IsIndividualTaxScenario(const QString &id)
{
    for (const char *known : kMethodIds) {
        if (id == QLatin1String(known))
            return true;
    }
    return false;
}

// Returns a copy of the catalogue entry, so callers may keep it. A bad method number or an id
// absent from the catalogue gives a default-constructed scenario instead of an error.
SmartTaxScenario IndividualTaxScenario(int method)
{
    const QString id = IndividualTaxMethodScenarioId(method);
    if (id.isEmpty())
        return SmartTaxScenario();
    for (const SmartTaxScenario &scenario : BuildScenarioCatalogue()) {
        if (scenario.id == id)
            return scenario;
    }
    return SmartTaxScenario();
}

// The page is built before the controllers exist, although its input handlers end in
// InvalidateMethodResult, which dereferences them. This works because the build code sets initial
// values before connecting the change signals, so none of those handlers runs until the loop below
// has filled the array.
IndividualTaxPanel::IndividualTaxPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("individualTaxPanel"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QString::fromUtf8(kPanelStyle));
    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_calculationPage = BuildCalculationPage();
    m_stack->addWidget(m_calculationPage);

    for (int method = 0; method < kIndividualTaxMethodCount; ++method) {
        // One controller per method lets the blocks calculate independently: a busy controller
        // disables only its own button. The method number is captured by value, so each callback
        // keeps the index of its own loop pass.
        auto controller = new CalculatorController(this);
        controllers[method] = controller;
        connect(controller, &CalculatorController::BusyChanged, this,
                [this, method](bool busy) { calculateButtons[method]->setEnabled(!busy); });
        connect(controller, &CalculatorController::Completed, this,
                [this, method](const SmartTaxResult &result) { Completed(method, result); });
    }
}

IndividualTaxPanel::~IndividualTaxPanel() = default;

// A negative method marks an input shared by all methods. Its object name gets the scope "common",
// its label and help come from method 0's scenario, and it is not stored in methodInputs. For
// example, key "gross" with method -1 is named individualInput_common_gross, while "cost" with
// method 3 is named individualInput_individual-books_cost.
QLineEdit *IndividualTaxPanel::MakeEdit(int method, const QString &key, const QString &text, QWidget *parent)
{
    auto edit = new QLineEdit(text, parent);
    const QString scope = method < 0 ? QStringLiteral("common") : IndividualTaxMethodScenarioId(method);
    edit->setObjectName(QStringLiteral("individualInput_%1_%2").arg(scope, key));
    edit->setMaxLength(32);
    edit->setMinimumWidth(48);
    if (method == 1 || method == 2)
        edit->setMaximumWidth(155);
    // Held in a local because FindField returns a pointer into it.
    const SmartTaxScenario scenario = IndividualTaxScenario(method < 0 ? 0 : method);
    if (const ScenarioField *field = FindField(scenario, key)) {
        edit->setAccessibleName(field->label);
        edit->setToolTip(field->help);
    }
    // The key must equal the scenario field's key, since Calculate looks the widget up by that
    // name.
    if (method >= 0)
        methodInputs[method].insert(key, edit);
    // Connected after the initial text was set in the constructor call, so defaults such as "10"
    // do not count as an edit.
    connect(edit, &QLineEdit::textChanged, this, [this, method, key] { InputChanged(method, key); });
    return edit;
}

// Ids come in two forms. One that starts with "original:" is stripped of that prefix and given to
// the footer link helper, so "original:gthyls" becomes "gthyls". Any other id is opened through
// the ArticleOpener callback, and its button joins m_articles so that SetPageActive can enable or
// disable it.
QPushButton *IndividualTaxPanel::MakeArticleButton(const QString &text, const QString &articleId, QWidget *parent)
{
    auto button = new QPushButton(text, parent);
    button->setObjectName(QStringLiteral("individualArticle"));
    button->setProperty("article", true);
    button->setProperty("articleId", articleId);
    MakeFooterReadingLink(button, 0);
    const QString original = QStringLiteral("original:");
    if (articleId.startsWith(original)) {
        AddFooterReadingLink(button, articleId.mid(original.size()));
    } else {
        m_articles << button;
        connect(button, &QPushButton::clicked, this, [this, articleId] {
            // The callback is read at click time, so it may be assigned after the panel has been
            // built.
            if (ArticleOpener)
                ArticleOpener(articleId);
        });
    }
    return button;
}

QWidget *IndividualTaxPanel::BuildCalculationPage()
{
    auto page = new QWidget(this);
    page->setObjectName(QStringLiteral("individualCalculationPage"));
    auto layout = new QVBoxLayout(page);
    layout->setContentsMargins(10, 4, 10, 4);
    layout->setSpacing(5);

    m_region = MakeCombo(QStringLiteral("region"),
                         {{QStringLiteral("市区"), 0}, {QStringLiteral("县城、镇"), 1}, {QStringLiteral("其他地区"), 2}},
                         1, page);
    m_region->setFixedWidth(110);
    m_timing = MakeCombo(QStringLiteral("timing"),
                         {{QStringLiteral("同一季度集中取得"), 0}, {QStringLiteral("年度内按季分批取得"), 1}}, 1, page);
    m_quarters = MakeCombo(QStringLiteral("quarters"),
                           {{QStringLiteral("按第一季度计算"), 1},
                            {QStringLiteral("按前两季度计算"), 2},
                            {QStringLiteral("按前三季度计算"), 3},
                            {QStringLiteral("按整个年度计算"), 4}},
                           4, page);
    // These three values feed every method's request, so a change to one of them discards all
    // results.
    for (QComboBox *box : {m_region, m_timing, m_quarters})
        connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] { InvalidateAll(); });

    auto titleRow = new QHBoxLayout;
    titleRow->setSpacing(8);
    auto title = Text(QStringLiteral("不同类型个体户缴税测算"), page);
    title->setStyleSheet(QStringLiteral("font-size:18px;font-weight:bold;color:#164B82;"));
    titleRow->addWidget(title);
    auto taxes = Text(QStringLiteral("主要税种：增值税＋经营所得个税"), page);
    taxes->setStyleSheet(QStringLiteral("font-size:13px;"));
    titleRow->addWidget(taxes);
    titleRow->addStretch(1);
    titleRow->addWidget(Text(QStringLiteral("所在地区"), page));
    titleRow->addWidget(m_region);
    layout->addLayout(titleRow);

    auto sharedRow = new QHBoxLayout;
    sharedRow->setSpacing(7);
    sharedRow->addWidget(Text(QStringLiteral("个体户总收入"), page));
    // Starts empty, unlike the zero defaults of other amounts, so Calculate refuses to run until a
    // total has been entered.
    m_gross = MakeEdit(-1, QStringLiteral("gross"), QString(), page);
    m_gross->setMinimumWidth(110);
    sharedRow->addWidget(m_gross, 2);
    sharedRow->addWidget(Text(QStringLiteral("元"), page));
    sharedRow->addWidget(Text(QStringLiteral("收入取得方式"), page));
    sharedRow->addWidget(m_timing, 2);
    sharedRow->addWidget(Text(QStringLiteral("计算方式"), page));
    sharedRow->addWidget(m_quarters, 2);
    layout->addLayout(sharedRow);

    // Extra height is shared in the ratio 3:3:3:4, so the books block, which has an additional
    // input row and a taller result view, gets 4 parts of 13.
    const int stretches[kIndividualTaxMethodCount] = {3, 3, 3, 4};
    for (int method = 0; method < kIndividualTaxMethodCount; ++method)
        layout->addWidget(BuildMethodBlock(method, page), stretches[method]);

    auto materials = new FooterReading::Row;
    materials->setSpacing(9);
    const struct {
        const char *text;
        const char *id;
    } links[] = {
        {"个体户类型哪里查", "article-2-3"},       {"哪些行业不能注册个体户", "original:bnzcgth"},
        {"哪些人不能注册个体户", "original:bnzcgthdr"}, {"个体户的优势", "original:gthyls"},
        {"个体户经营风险", "original:gthjyfx"},   {"核定与查账差异", "original:hdvscz"},
        {"核定转查账", "original:hdzcz"},
    };
    for (const auto &link : links)
        materials->addWidget(MakeArticleButton(QString::fromUtf8(link.text), QString::fromLatin1(link.id), page));
    materials->addStretch(1);
    layout->addLayout(materials);

    auto actions = new QHBoxLayout;
    actions->setSpacing(8);
    const auto action = [page](const QString &text, const char *name) {
        auto button = new QPushButton(text, page);
        button->setObjectName(QString::fromLatin1(name));
        button->setProperty("article", true);
        MakeFooterReadingLink(button, 0);
        return button;
    };
    auto help = action(QStringLiteral("计税口径与帮助"), "individualHelp");
    auto costHelp = action(QStringLiteral("成本费用原文"), "individualCostHelp");
    auto businessIncome = action(QStringLiteral("经营所得单项测算"), "individualBusinessIncome");
    connect(help, &QPushButton::clicked, this, [this] {
        ScenarioHelpDialog dialog(IndividualTaxScenario(0), this);
        dialog.exec();
    });
    connect(costHelp, &QPushButton::clicked, this, [this] {
        SourceInfoDialog dialog(QStringLiteral("qgthcbdlg"), this);
        dialog.exec();
    });
    connect(businessIncome, &QPushButton::clicked, this, [this] {
        if (BusinessIncomeOpener)
            BusinessIncomeOpener();
    });
    actions->addWidget(help);
    actions->addWidget(costHelp);
    actions->addWidget(businessIncome);
    // One label serves all methods, so the latest message replaces the previous one, and
    // invalidating any single method clears it.
    statusLabel = new QLabel(page);
    statusLabel->setObjectName(QStringLiteral("individualStatus"));
    statusLabel->setWordWrap(true);
    statusLabel->setStyleSheet(QStringLiteral("font-size:12px;color:#A32920;"));
    actions->addWidget(statusLabel, 1);
    auto clear = new QPushButton(QStringLiteral("清空结果"), page);
    clear->setObjectName(QStringLiteral("individualClearResults"));
    connect(clear, &QPushButton::clicked, this, [this] { InvalidateAll(); });
    actions->addWidget(clear);
    layout->addLayout(actions);
    return page;
}

// Creates one method's inputs, buttons and result view and records them in the per-method arrays
// that the other methods index. Only the header and input rows differ by method; the result row at
// the end is common.
QWidget *IndividualTaxPanel::BuildMethodBlock(int method, QWidget *parent)
{
    static const char *const titles[] = {"1）定期定额", "2）核定利润率（也叫核定所得率）", "3）核定附征率", "查账征收"};
    static const char *const explanations[] = {"定期定额个税计算方式说明", "核定利润率个税计算方式说明",
                                               "核定附征率个税计算方式说明", "查账征收个税计算方式说明"};
    static const char *const articles[] = {"article-2-12", "article-2-13", "article-2-14", "article-2-9"};
    const QString id = IndividualTaxMethodScenarioId(method);

    auto block = new QWidget(parent);
    block->setObjectName(QStringLiteral("individualBlock_%1").arg(method));
    auto layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 3, 0, 0);
    layout->setSpacing(3);
    auto line = new QFrame(block);
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral("color:#C7D9EE;background:#C7D9EE;"));
    line->setFixedHeight(1);
    layout->addWidget(line);

    auto header = new QHBoxLayout;
    header->setSpacing(6);
    auto title = Text(QString::fromUtf8(titles[method]), block);
    title->setStyleSheet(QStringLiteral("font-weight:bold;color:#164B82;"));
    header->addWidget(title);
    // Captures by reference, which is fine because it is called only while this function runs. The
    // callbacks connected to signals below capture by value instead, since they outlive it.
    const auto rateInput = [&](const QString &label, const QString &key, const QString &text) {
        header->addSpacing(8);
        header->addWidget(Text(label, block));
        header->addWidget(MakeEdit(method, key, text, block));
        header->addWidget(Text(QStringLiteral("%"), block));
    };
    if (method == 1)
        rateInput(QStringLiteral("利润率"), QStringLiteral("profitRate"), QStringLiteral("10"));
    if (method == 2)
        rateInput(QStringLiteral("附征率"), QStringLiteral("levyRate"), QStringLiteral("1"));
    if (method == 3) {
        m_booksIndividual = new QRadioButton(QStringLiteral("查账征收个体户"), block);
        m_booksIndividual->setObjectName(QStringLiteral("individualBooksIndividual"));
        m_booksIndividual->setChecked(true);
        m_booksOrdinary = new QRadioButton(QStringLiteral("个人独资企业/合伙企业"), block);
        m_booksOrdinary->setObjectName(QStringLiteral("individualBooksOrdinary"));
        // The two radio buttons share a parent and so exclude each other. Either choice toggles
        // this one, and a single connection covers both directions.
        connect(m_booksIndividual, &QRadioButton::toggled, this, [this] { InvalidateMethodResult(3); });
        header->addWidget(m_booksIndividual);
        header->addWidget(m_booksOrdinary);
    }
    header->addStretch(1);
    header->addWidget(MakeArticleButton(QString::fromUtf8(explanations[method]), QString::fromLatin1(articles[method]),
                                        block));
    if (method == 0)
        header->addWidget(MakeArticleButton(QStringLiteral("以下额度和税率在哪里查？"), QStringLiteral("article-2-11"), block));
    if (method == 3) {
        auto rates = new QPushButton(QStringLiteral("五级税率表"), block);
        rates->setObjectName(QStringLiteral("individualRateTable"));
        rates->setProperty("article", true);
        connect(rates, &QPushButton::clicked, this, &IndividualTaxPanel::ShowRateDialog);
        header->addWidget(rates);
    }
    layout->addLayout(header);

    if (method == 0) {
        auto row = new QHBoxLayout;
        row->setSpacing(6);
        const struct {
            const char *label;
            const char *key;
            const char *text;
            const char *unit;
        } fields[] = {{"个税核定额度", "assessedMonthly", "0", "元/月"},
                      {"个税免征额度", "exemptMonthly", "0", "元/月"},
                      {"个税税率", "levyRate", "1", "%"}};
        for (const auto &field : fields) {
            row->addWidget(Text(QString::fromUtf8(field.label), block));
            row->addWidget(MakeEdit(0, QString::fromLatin1(field.key), QString::fromLatin1(field.text), block), 1);
            row->addWidget(Text(QString::fromUtf8(field.unit), block));
        }
        layout->addLayout(row);
    }
    if (method == 3) {
        auto row = new QHBoxLayout;
        row->setSpacing(4);
        row->addWidget(Text(QStringLiteral("总成本费用"), block));
        row->addWidget(MakeEdit(3, QStringLiteral("cost"), QStringLiteral("0"), block), 2);
        row->addWidget(Text(QStringLiteral("元"), block));
        m_deduct = new QCheckBox(QStringLiteral("计入扣除项"), block);
        m_deduct->setObjectName(QStringLiteral("individualDeduct"));
        row->addWidget(m_deduct);
        const auto editButton = [block](const char *name) {
            auto button = new QPushButton(QStringLiteral("编辑"), block);
            button->setObjectName(QString::fromLatin1(name));
            button->setProperty("help", true);
            return button;
        };
        row->addWidget(Text(QStringLiteral("月社保"), block));
        row->addWidget(MakeEdit(3, QStringLiteral("social"), QStringLiteral("0"), block), 1);
        row->addWidget(Text(QStringLiteral("元"), block));
        m_socialEdit = editButton("individualSocialEdit");
        row->addWidget(m_socialEdit);
        row->addWidget(Text(QStringLiteral("月公积金"), block));
        row->addWidget(MakeEdit(3, QStringLiteral("fund"), QStringLiteral("0"), block), 1);
        row->addWidget(Text(QStringLiteral("元"), block));
        row->addWidget(Text(QStringLiteral("月专项附加扣除"), block));
        row->addWidget(MakeEdit(3, QStringLiteral("special"), QStringLiteral("0"), block), 1);
        row->addWidget(Text(QStringLiteral("元"), block));
        m_deductionEdit = editButton("individualDeductionEdit");
        row->addWidget(m_deductionEdit);
        layout->addLayout(row);

        // Looks the three inputs up by key and dereferences them at once, so it must run after the
        // MakeEdit calls above have registered them.
        const auto followCheck = [this] {
            const bool on = m_deduct->isChecked();
            for (const char *key : {"social", "fund", "special"})
                methodInputs[3].value(QString::fromLatin1(key))->setEnabled(on);
            m_socialEdit->setEnabled(on);
            m_deductionEdit->setEnabled(on);
        };
        // Applies the initial unchecked state, since toggled is not emitted for a state that never
        // changed. Without this call the deduction inputs would start enabled while the box is
        // off.
        followCheck();
        connect(m_deduct, &QCheckBox::toggled, this, [this, followCheck] {
            followCheck();
            InvalidateMethodResult(3);
        });
        connect(m_socialEdit, &QPushButton::clicked, this, &IndividualTaxPanel::EditSocialContribution);
        connect(m_deductionEdit, &QPushButton::clicked, this, &IndividualTaxPanel::EditDeductionItems);
    }

    auto resultRow = new QHBoxLayout;
    resultRow->setSpacing(7);
    auto buttons = new QVBoxLayout;
    buttons->setSpacing(4);
    buttons->addStretch(1);
    auto calculate = new QPushButton(QStringLiteral("计 算"), block);
    calculate->setObjectName(QStringLiteral("individualCalculate_") + id);
    calculate->setFixedWidth(80);
    connect(calculate, &QPushButton::clicked, this, [this, method] { Calculate(method); });
    calculateButtons[method] = calculate;
    buttons->addWidget(calculate);
    auto save = new QPushButton(QStringLiteral("保存结果"), block);
    save->setObjectName(QStringLiteral("individualSave_") + id);
    save->setProperty("article", true);
    // Only Completed enables this button, and InvalidateMethodResult disables it again, so saving
    // is offered only while a result is shown.
    save->setEnabled(false);
    connect(save, &QPushButton::clicked, this, [this, method] { SaveWithDialog(method); });
    saveButtons[method] = save;
    buttons->addWidget(save);
    buttons->addStretch(1);
    resultRow->addLayout(buttons);
    auto view = new QTextBrowser(block);
    view->setObjectName(QStringLiteral("individualResult_") + id);
    // Keeps a click on a link from navigating the view away and replacing the result.
    view->setOpenLinks(false);
    view->setOpenExternalLinks(false);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The ignored vertical policy keeps the text's size hint out of the layout, so long results
    // cannot push the other blocks around. With scroll bars off as well, text that does not fit
    // would be cut, which is why FitResultText shrinks the font.
    view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    view->setMinimumHeight(method == 3 ? 102 : 76);
    view->document()->setDocumentMargin(2);
    resultViews[method] = view;
    resultRow->addWidget(view, 1);
    layout->addLayout(resultRow, 1);
    return block;
}

// Maps scenario field keys to the widgets that hold their values. The radio buttons and the
// deduction check box are left out, and Calculate reads them separately. An out-of-range method
// yields just the four shared inputs.
QMap<QString, QWidget *> IndividualTaxPanel::InputWidgets(int method) const
{
    QMap<QString, QWidget *> widgets;
    widgets.insert(QStringLiteral("gross"), m_gross);
    widgets.insert(QStringLiteral("region"), m_region);
    widgets.insert(QStringLiteral("timing"), m_timing);
    widgets.insert(QStringLiteral("quarters"), m_quarters);
    if (method >= 0 && method < kIndividualTaxMethodCount) {
        for (auto it = methodInputs[method].cbegin(); it != methodInputs[method].cend(); ++it)
            widgets.insert(it.key(), it.value());
    }
    return widgets;
}

void IndividualTaxPanel::SetPageActive(bool active)
{
    // Set first, because RemoveEmbeddedPanel reads it: with the flag already false it does not
    // move keyboard focus back into a page that is being left.
    pageActive = active;
    if (!active) {
        RemoveEmbeddedPanel();
        InvalidateAll();
    }
    // Availability is asked again on each call, for activation and deactivation alike. With no
    // ArticleAvailable callback set, every button in the list is disabled.
    for (QPushButton *button : qAsConst(m_articles)) {
        const bool available = ArticleAvailable && ArticleAvailable(button->property("articleId").toString());
        button->setEnabled(available);
        button->setToolTip(available ? button->text() : QStringLiteral("当前资料包缺少对应原文"));
    }
}

void IndividualTaxPanel::Calculate(int method)
{
    if (method < 0 || method >= kIndividualTaxMethodCount)
        return;
    // Checked before anything is cleared, so a repeated request during a run leaves that run
    // alone.
    if (!pageActive || controllers[method]->IsBusy())
        return;
    // Also clears the status label, so the messages below have to be set after this call.
    InvalidateMethodResult(method);
    QString message;
    if (!ValidateReferenceData(method, &message)) {
        statusLabel->setText(message);
        return;
    }
    SmartTaxRequest request;
    request.scenarioId = IndividualTaxMethodScenarioId(method);
    request.unit = 0;
    const QMap<QString, QWidget *> widgets = InputWidgets(method);
    // The scenario's field list decides what goes into the request, so a field added there needs a
    // matching input key or the calculation stops with the missing-parameter message.
    for (const ScenarioField &field : IndividualTaxScenario(method).fields) {
        if (field.key == QLatin1String("individual")) {
            request.values.insert(field.key, m_booksIndividual->isChecked() ? 1 : 0);
            continue;
        }
        if (field.key == QLatin1String("deduct")) {
            request.values.insert(field.key, m_deduct->isChecked() ? 1 : 0);
            continue;
        }
        // Disabled deduction inputs are read too, and must hold a number even when the deduct box
        // is off; the "deduct" value in the request carries the switch itself.
        QWidget *widget = widgets.value(field.key);
        if (auto box = qobject_cast<QComboBox *>(widget)) {
            request.values.insert(field.key, box->currentData().toDouble());
        } else if (auto edit = qobject_cast<QLineEdit *>(widget)) {
            bool ok = false;
            const double value = edit->text().trimmed().toDouble(&ok);
            if (!ok || !std::isfinite(value)) {
                statusLabel->setText(QStringLiteral("请完整填写有效数值；没有金额请明确填0。"));
                edit->setFocus();
                return;
            }
            request.values.insert(field.key, value);
        } else {
            statusLabel->setText(QStringLiteral("缺少测算参数。"));
            return;
        }
    }
    // Written as a negated comparison so that anything not strictly above zero is refused: 0 and
    // -5 both stop here, 0.01 passes.
    if (!(request.values.value(QStringLiteral("gross")) > 0)) {
        statusLabel->setText(QStringLiteral("请填写大于0的个体户总收入。"));
        m_gross->setFocus();
        return;
    }
    lastRequest[method] = request;
    if (controllers[method]->Start(request))
        statusLabel->setText(QStringLiteral("正在测算…"));
}

// Receives the controller's result and decides whether it may still be shown. The page state and
// the reference data are tested again because either can change between the start of a run and its
// end.
void IndividualTaxPanel::Completed(int method, const SmartTaxResult &result)
{
    QString message;
    if (!pageActive || !ValidateReferenceData(method, &message)) {
        // Invalidation wipes the status label, so the reason is written afterwards. When the page
        // is inactive, validation is skipped, the message stays empty and nothing is shown.
        InvalidateMethodResult(method);
        if (!message.isEmpty())
            statusLabel->setText(message);
        return;
    }
    // No old figures need clearing on a failed result, because Calculate emptied the view before
    // starting.
    if (!result.ok) {
        statusLabel->setText(result.message);
        return;
    }
    lastResult[method] = result;
    summaryHtml[method] = BuildIndividualTaxSummary(result, method);
    // Without a composer the sheet is empty while the summary is still displayed.
    sheetHtml[method] = SheetComposer ? SheetComposer(result, IndividualTaxScenario(method)) : QString();
    resultViews[method]->setHtml(summaryHtml[method]);
    saveButtons[method]->setEnabled(true);
    statusLabel->clear();
    // Called directly here because the view already has its size; after layout changes PostFit is
    // used instead.
    FitResultText();
    if (ResultsChangedHandler)
        ResultsChangedHandler();
}

// Returns a method to its state before calculation but leaves its inputs and the confirmed dialog
// choices alone. ResultsChangedHandler runs even when there was nothing to clear, so InvalidateAll
// calls it once per method and the handler should tolerate repeats.
void IndividualTaxPanel::InvalidateMethodResult(int method)
{
    if (method < 0 || method >= kIndividualTaxMethodCount)
        return;
    controllers[method]->Invalidate();
    summaryHtml[method].clear();
    sheetHtml[method].clear();
    lastResult[method] = SmartTaxResult();
    resultViews[method]->clear();
    saveButtons[method]->setEnabled(false);
    statusLabel->clear();
    if (ResultsChangedHandler)
        ResultsChangedHandler();
}

void IndividualTaxPanel::InvalidateAll()
{
    for (int method = 0; method < kIndividualTaxMethodCount; ++method)
        InvalidateMethodResult(method);
}

void IndividualTaxPanel::InputChanged(int method, const QString &key)
{
    if (method < 0) {
        InvalidateAll();
        return;
    }
    if (method == 3) {
        // A typed amount is no longer the one the dialog confirmed.
        if (key == QLatin1String("social") || key == QLatin1String("fund"))
            socialChoice = SocialContributionChoice();
        else if (key == QLatin1String("special"))
            deductionChoice = DeductionChoice();
    }
    InvalidateMethodResult(method);
}

// Only the books method with deductions switched on depends on reference data. Amounts typed by
// hand have no valid or confirmed choice behind them and therefore pass. The social choice is
// tested first, so when both are outdated its check is the one that fills the message.
bool IndividualTaxPanel::ValidateReferenceData(int method, QString *message) const
{
    if (method != 3 || !m_deduct->isChecked())
        return true;
    if (socialChoice.IsValid() && !VerifySocialRegionCurrent(socialChoice, message))
        return false;
    if (deductionChoice.confirmed && !deductionChoice.MatchesCurrentRules(message))
        return false;
    return true;
}

// Writes an amount in cents as yuan: 123456 becomes "1234.56" and 50000 becomes "500", because the
// 'g' format drops trailing zeros.
void IndividualTaxPanel::SetAmountFromCents(const QString &key, qint64 cents)
{
    QLineEdit *edit = methodInputs[3].value(key);
    if (!edit)
        return;
    // Without blocking, textChanged would reach InputChanged and reset the very choice the dialog
    // has just confirmed. The caller must therefore invalidate the result itself. The previous
    // blocking state is restored afterwards.
    const bool blocked = edit->blockSignals(true);
    edit->setText(QString::number(static_cast<double>(cents) / 100.0, 'g', 15));
    edit->blockSignals(blocked);
}

// Opens the dialog as a page of this panel rather than a window. It returns immediately, and the
// finished handler copies the amounts back. Only one embedded dialog can be open at a time.
void IndividualTaxPanel::EditSocialContribution()
{
    if (!pageActive || embeddedPanel)
        return;
    auto dialog = new SocialContributionDialog(socialChoice, this);
    if (QWidget *header = dialog->findChild<QWidget *>(QStringLiteral("socialHeader")))
        header->removeEventFilter(dialog);
    connect(dialog, &QDialog::finished, this, [this, dialog](int result) {
        // Ignores a finish signal from a dialog that has already been removed, for instance
        // because the page was deactivated.
        if (embeddedPanel != dialog)
            return;
        if (result == QDialog::Accepted && pageActive) {
            // The choice must be stored before the amounts are computed from it, and both must
            // happen before RemoveEmbeddedPanel schedules the dialog for deletion.
            socialChoice = dialog->Choice();
            const SocialContributionAmounts amounts = ComputeSocialContribution(socialChoice, 0);
            SetAmountFromCents(QStringLiteral("social"), amounts.employeeSocialCents);
            SetAmountFromCents(QStringLiteral("fund"), amounts.employeeHousingCents);
            InvalidateMethodResult(3);
        }
        RemoveEmbeddedPanel();
    });
    ShowEmbeddedPanel(dialog, m_socialEdit);
}

// Follows the same pattern as EditSocialContribution, but the monthly figure is already part of
// the choice, so nothing has to be computed here.
void IndividualTaxPanel::EditDeductionItems()
{
    if (!pageActive || embeddedPanel)
        return;
    auto dialog = new DeductionItemsDialog(deductionChoice, this);
    connect(dialog, &QDialog::finished, this, [this, dialog](int result) {
        if (embeddedPanel != dialog)
            return;
        if (result == QDialog::Accepted && pageActive) {
            deductionChoice = dialog->Choice();
            SetAmountFromCents(QStringLiteral("special"), deductionChoice.amounts.monthlyCents);
            InvalidateMethodResult(3);
        }
        RemoveEmbeddedPanel();
    });
    ShowEmbeddedPanel(dialog, m_deductionEdit);
}

void IndividualTaxPanel::ShowEmbeddedPanel(QDialog *dialog, QWidget *focusWidget)
{
    InvalidateMethodResult(3);
    embeddedPanel = dialog;
    m_embeddedFocus = focusWidget;
    // Turns the dialog from a top-level window into an ordinary child so the stack can hold it.
    // Changing window flags hides a widget, hence the explicit show() further down.
    dialog->setWindowFlags(Qt::Widget);
    dialog->setModal(false);
    // Lifts size limits the dialog may have set for itself as a window, so that the stack can fit
    // it into the space available.
    dialog->setMinimumSize(0, 0);
    dialog->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    dialog->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_stack->addWidget(dialog);
    m_stack->setAlignment(dialog, Qt::AlignCenter);
    m_stack->setCurrentWidget(dialog);
    dialog->show();
    dialog->setFocus();
}

// Safe to call with no dialog open, in which case it only schedules a refit. Deletion is deferred
// because this can run inside the dialog's own finished signal, where deleting it at once would
// destroy the object still emitting.
void IndividualTaxPanel::RemoveEmbeddedPanel()
{
    if (QDialog *dialog = embeddedPanel) {
        // Cleared before the dialog is hidden, so a finish signal raised during the teardown fails
        // the identity check in the handlers.
        embeddedPanel = nullptr;
        m_stack->setCurrentWidget(m_calculationPage);
        m_stack->removeWidget(dialog);
        dialog->hide();
        dialog->setParent(nullptr);
        dialog->deleteLater();
        if (pageActive && m_embeddedFocus)
            m_embeddedFocus->setFocus();
    }
    PostFit();
}

// A zero-delay timer runs the fit after pending events, when the layout has settled and viewport
// sizes are current. Passing this as context drops the call if the panel is destroyed first.
void IndividualTaxPanel::PostFit()
{
    QTimer::singleShot(0, this, &IndividualTaxPanel::FitResultText);
}

// Tries 14, 13 and 12 pixels and keeps the first size at which the text fits the view. If 12 is
// still too tall it stays at 12. Starting from 14 each time lets the text grow back when the
// window is enlarged.
void IndividualTaxPanel::FitResultText()
{
    for (int method = 0; method < kIndividualTaxMethodCount; ++method) {
        if (summaryHtml[method].isEmpty())
            continue;
        QTextBrowser *view = resultViews[method];
        for (int pixels : {14, 13, 12}) {
            QFont font = view->font();
            font.setPixelSize(pixels);
            view->setFont(font);
            view->document()->setDefaultFont(font);
            // Fixes the wrapping width first, since the document's height is only meaningful for
            // the width it will be displayed at.
            view->document()->setTextWidth(view->viewport()->width());
            if (view->document()->size().height() <= view->viewport()->height())
                break;
        }
    }
}

void IndividualTaxPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    PostFit();
}

// Runs when the panel itself is hidden; embedding a dialog hides only the calculation page and
// does not come through here. Qt may also send hide events when the window is minimised, which
// clears the results as well.
void IndividualTaxPanel::hideEvent(QHideEvent *event)
{
    InvalidateAll();
    QWidget::hideEvent(event);
}

void IndividualTaxPanel::ShowRateDialog()
{
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("individualRateDialog"));
    dialog.setWindowTitle(QStringLiteral("经营所得五级税率表（原算法）"));
    dialog.resize(600, 370);
    auto layout = new QVBoxLayout(&dialog);
    auto text = new QTextBrowser(&dialog);
    text->setObjectName(QStringLiteral("individualRateText"));
    text->setHtml(RateTableHtml());
    layout->addWidget(text);
    auto box = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    box->button(QDialogButtonBox::Close)->setText(QStringLiteral("返回表单"));
    // The Close button has the reject role, so its click arrives as rejected rather than accepted.
    connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(box);
    dialog.exec();
}

void IndividualTaxPanel::SaveWithDialog(int method)
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("保存个体户测算结果"),
                                                      InDialogStartFolder(QStringLiteral("个体户测算.html")), QStringLiteral("HTML (*.html)"));
    // An empty path means the user cancelled, which is not reported as an error.
    if (path.isEmpty())
        return;
    QString error;
    if (!ExportResult(path, &error, method))
        statusLabel->setText(error);
}

}   // namespace smarttax
