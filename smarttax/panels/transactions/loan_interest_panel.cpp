/*
 * Builds the loan interest page, where two sections, personal lender (0) and corporate lender (1),
 * share the upper inputs but have their own rate, controller, result view and buttons. Calculate
 * clears a section, gathers a request and starts its controller; the answer returns through
 * Completed, which stores a document for copying and saving and shows a recoloured copy. An input
 * change clears the sections that depend on it and invalidates their running calculations. The
 * section number indexes all the paired arrays, and currentSection tells SaveResultHtml which
 * document to write. Height changes are gathered into one deferred layout update.
 */
#include "smarttax/panels/transactions/loan_interest_panel.h"

#include "platform/desktop/default_application.h"
#include "smarttax/calculators/scenario_table.h"
#include "smarttax/dialogs/calculator_controller.h"
#include "smarttax/dialogs/scenario_help_page.h"
#include "widgets/footer_reading.h"
#include "widgets/original_help_footer.h"
#include "widgets/remark_icon.h"
#include "widgets/dialog_start_folder.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>

using namespace smarttax;

namespace {

// Indexed by section number, like kTitles and the member arrays; the order must be the same
// everywhere.
const char *const kScenarios[2] = {"loan-personal", "loan-corporate"};
const char *const kTitles[2] = {"场景一：个人借款给企业", "场景二：企业借款给企业"};

// The loanPrimary and loanLink selectors match dynamic properties. The constructor sets those
// before it applies this sheet; a property changed later would need the widget to be repolished
// before its look follows.
const char kStyleSheet[] =
    "QWidget#loanInterestPanel{background:#FFFFFF;color:#164B82;font-family:'Microsoft YaHei';font-size:14px;}"
    "QLabel,QRadioButton{color:#164B82;background:transparent;font-size:14px;}"
    "QLineEdit,QComboBox{background:#FFFFFF;color:#164B82;border:1px solid #BBCDE1;border-radius:3px;padding:3px 6px;"
    "min-height:22px;font-size:14px;}"
    "QLineEdit:focus,QComboBox:focus{border:1px solid #1F6FEB;}"
    "QPushButton{background:#FFFFFF;color:#1768B3;border:1px solid #8CB8ED;border-radius:4px;padding:4px 14px;"
    "font-size:14px;}"
    "QPushButton:disabled{color:#7B8590;border-color:#D6DCE3;}"
    "QPushButton[loanPrimary=\"true\"]{background:#1F6FEB;color:#FFFFFF;border-color:#1F6FEB;}"
    "QPushButton[loanLink=\"true\"]{background:transparent;border:0;font-weight:600;text-decoration:underline;padding:0;"
    "font-size:13px;}"
    "QTextBrowser{background:#F7FBFF;color:#164B82;border:1px solid #B8D3F2;padding:0;font-size:14px;}";

const char kLprPath[] = "/zhengcehuobisi/125207/125213/125440/3876551/2026082008353223017/index.html";

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Plain decimal text, independent of the locale; NaN when it is none.
double ParsePlainNumber(const QString &text)
{
    static const QRegularExpression plain(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    const QString trimmed = text.trimmed();
    if (!plain.match(trimmed).hasMatch())
        return std::nan("");
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    return ok ? value : std::nan("");
}

// Uses a QTextDocument to reduce the scenario's help HTML to plain text for tooltips and
// accessible descriptions. An id that is not in the catalogue gives an empty string.
QString PlainHelpText(const QList<SmartTaxScenario> &catalogue, const char *id)
{
    for (const SmartTaxScenario &scenario : catalogue) {
        if (scenario.id == QLatin1String(id)) {
            QTextDocument document;
            document.setHtml(ScenarioHelpHtml(scenario));
            return document.toPlainText();
        }
    }
    return QString();
}

RemarkIcon *HelpIcon(QWidget *parent, const QString &name, const QString &text)
{
    auto *icon = new RemarkIcon(parent);
    icon->setObjectName(name);
    icon->setAccessibleName(QStringLiteral("借款利息说明"));
    icon->setAccessibleDescription(text);
    icon->setToolTip(text);
    icon->setProperty("fullRemarkText", text);
    return icon;
}

}   // namespace

// Scheme and path are fixed and only the host can be changed through the settings, so the setting
// must hold a bare host name without scheme or path.
QUrl LoanLprAnnouncementUrl()
{
    const QString host =
        QSettings().value(QStringLiteral("smartTax/lprAnnouncementHost"), QStringLiteral("www.pbc.gov.cn")).toString();
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(host);
    url.setPath(QString::fromLatin1(kLprPath));
    return url;
}

LoanInterestPanel::LoanInterestPanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("loanInterestPanel"));
    // A QWidget subclass does not paint a style sheet background by itself; without this attribute
    // the panel's white background would not be drawn.
    setAttribute(Qt::WA_StyledBackground, true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    const QList<SmartTaxScenario> catalogue = BuildScenarioCatalogue();
    for (int n = 0; n < 2; ++n)
        helpTexts[n] = PlainHelpText(catalogue, kScenarios[n]);

    layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);

    auto *header = new QHBoxLayout;
    auto *title = new QLabel(QStringLiteral("个人或者公司，借款给企业使用，利息缴税与企业税前扣除"), this);
    title->setStyleSheet(QStringLiteral("font-size:16px;font-weight:600;color:#164B82;"));
    header->addWidget(title, 1);
    header->addWidget(HelpIcon(this, QStringLiteral("loanOverviewHelp"), helpTexts[0]));
    auto *lprButton = new QPushButton(QStringLiteral("同期 LPR：3.0%（2026-08-20）"), this);
    lprButton->setObjectName(QStringLiteral("loanLprReference"));
    lprButton->setToolTip(QStringLiteral("本次测算采用指定公告的一年期 LPR 3.0%，无需填写。点击查看中国人民银行原文；此为固定公告值，"
                                         "不自动更新或匹配历史期间。"));
    connect(lprButton, &QPushButton::clicked, this, &LoanInterestPanel::OpenLprAnnouncement);
    header->addWidget(lprButton);
    layout->addLayout(header);

    // Builds a label, edit and unit row and registers the edit in inputs under its key. The key is
    // what CollectRequest and the change handlers look up, and the label becomes the accessible
    // name that the error message quotes.
    const auto amountRow = [this](const char *key, const char *label, const char *defaultText, const char *unit) {
        auto *row = new QWidget(this);
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(6);
        auto *text = new QLabel(Text(label), row);
        auto *edit = new QLineEdit(Text(defaultText), row);
        edit->setObjectName(QStringLiteral("loanInput_") + QLatin1String(key));
        edit->setAccessibleName(Text(label));
        edit->setMinimumWidth(0);
        text->setBuddy(edit);
        line->addWidget(text);
        line->addWidget(edit, 1);
        line->addWidget(new QLabel(Text(unit), row));
        inputs.insert(QString::fromLatin1(key), edit);
        return row;
    };
    // Uses each option's value as its button id, so checkedId() yields the number that goes into
    // the request with no further mapping. For vatRate the ids 6 and 1 are therefore the submitted
    // values.
    const auto choiceRow = [this](QWidget *owner, const char *key, const char *label,
                                  std::initializer_list<std::pair<const char *, int>> options, int defaultValue) {
        auto *row = new QWidget(owner);
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(10);
        line->addWidget(new QLabel(Text(label), row));
        auto *group = new QButtonGroup(row);
        for (const auto &option : options) {
            auto *box = new QHBoxLayout;
            box->setSpacing(3);
            auto *radio = new QRadioButton(Text(option.first), row);
            radio->setObjectName(QStringLiteral("loanChoice_%1_%2").arg(QLatin1String(key)).arg(option.second));
            group->addButton(radio, option.second);
            radio->setChecked(option.second == defaultValue);
            box->addWidget(radio);
            line->addLayout(box);
        }
        line->addStretch();
        choices.insert(QString::fromLatin1(key), group);
        return row;
    };

    auto *shared = new QGridLayout;
    shared->setContentsMargins(0, 0, 0, 0);
    shared->setHorizontalSpacing(12);
    shared->setVerticalSpacing(4);
    shared->setColumnStretch(0, 1);
    shared->setColumnStretch(1, 1);
    shared->addWidget(choiceRow(this, "capitalPaid", "需要借款的企业注册资金情况", {{"已全部实缴", 1}, {"未全部实缴", 0}}, 1), 0, 0);
    // Kept in a member, like monthsRow and rateRows, so that UpdateChoiceVisibility can hide the
    // row when the choices make it irrelevant.
    unpaidCapitalRow = amountRow("unpaidCapital", "未实缴部分的金额", "0", "元");
    shared->addWidget(unpaidCapitalRow, 0, 1);
    shared->addWidget(amountRow("principal", "借款总金额", "", "元"), 1, 0);
    auto *regionRow = new QWidget(this);
    auto *regionLine = new QHBoxLayout(regionRow);
    regionLine->setContentsMargins(0, 0, 0, 0);
    regionLine->addWidget(new QLabel(QStringLiteral("所在地区"), regionRow));
    region = new QComboBox(regionRow);
    region->setObjectName(QStringLiteral("loanInput_region"));
    region->setAccessibleName(QStringLiteral("所在地区"));
    region->addItems({QStringLiteral("市区"), QStringLiteral("县城、镇"), QStringLiteral("其他地区")});
    regionLine->addWidget(region, 1);
    shared->addWidget(regionRow, 1, 1);
    shared->addWidget(choiceRow(this, "chargeInterest", "是否收取利息", {{"收取利息", 1}, {"不收取利息", 0}}, 1), 2, 0);
    monthsRow = amountRow("months", "利息支付周期", "12", "月");
    shared->addWidget(monthsRow, 2, 1);
    layout->addLayout(shared);

    static const char *const rateKeys[2] = {"personalRate", "corporateRate"};
    static const char *const rateHelp[2] = {"grjkggs", "gsjkggs"};
    // Both sections come from one pass, so a difference between them has to be tested by n, as the
    // lender type below is. The lambdas capture n by value and stay bound to their own section.
    for (int n = 0; n < 2; ++n) {
        auto *section = new QWidget(this);
        sections[n] = section;
        auto *box = new QVBoxLayout(section);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(4);
        auto *rule = new QFrame(section);
        rule->setFrameShape(QFrame::HLine);
        rule->setStyleSheet(QStringLiteral("color:#C7D9EE;"));
        box->addWidget(rule);
        auto *titleLine = new QHBoxLayout;
        titleLine->addStretch();
        auto *sectionTitle = new QLabel(Text(kTitles[n]), section);
        sectionTitle->setStyleSheet(QStringLiteral("font-size:15px;font-weight:600;color:#164B82;"));
        titleLine->addWidget(sectionTitle);
        titleLine->addWidget(HelpIcon(section, QStringLiteral("loanSectionHelp_%1").arg(n), helpTexts[n]));
        titleLine->addStretch();
        box->addLayout(titleLine);

        auto *rateRow = new QWidget(section);
        rateRows[n] = rateRow;
        auto *rateLine = new QHBoxLayout(rateRow);
        rateLine->setContentsMargins(0, 0, 0, 0);
        rateLine->setSpacing(12);
        QWidget *rate = amountRow(rateKeys[n], "借款利息约定的年利率", "4", "%");
        // amountRow creates its rows as children of the panel; this one belongs inside the rate
        // row so that it is hidden and shown with it.
        rate->setParent(rateRow);
        rateLine->addWidget(rate, 1);
        if (n == 1)
            rateLine->addWidget(choiceRow(rateRow, "vatRate", "出借方企业类型", {{"一般纳税人", 6}, {"小规模纳税人", 1}}, 6));
        auto *help = new QPushButton(QStringLiteral("年利率定多少合适？"), rateRow);
        help->setObjectName(QStringLiteral("loanRateHelp_%1").arg(n));
        MakeFooterReadingLink(help, 0);
        AddFooterReadingLink(help, QString::fromLatin1(rateHelp[n]));
        rateLine->addWidget(help);
        box->addWidget(rateRow);

        auto *buttons = new QHBoxLayout;
        calculateButtons[n] = new QPushButton(QStringLiteral("计算"), section);
        calculateButtons[n]->setObjectName(QStringLiteral("loanCalculate_%1").arg(n));
        calculateButtons[n]->setFixedWidth(120);
        calculateButtons[n]->setProperty("loanPrimary", true);
        auto *clear = new QPushButton(QStringLiteral("清空结果"), section);
        clear->setObjectName(QStringLiteral("loanClear_%1").arg(n));
        clear->setFixedWidth(120);
        copyButtons[n] = new QPushButton(QStringLiteral("复制"), section);
        copyButtons[n]->setObjectName(QStringLiteral("loanCopy_%1").arg(n));
        saveButtons[n] = new QPushButton(QStringLiteral("保存"), section);
        saveButtons[n]->setObjectName(QStringLiteral("loanSave_%1").arg(n));
        // Copy and save start disabled and are enabled by Completed, so they are offered only
        // while the section has a stored document.
        for (QPushButton *button : {copyButtons[n], saveButtons[n]}) {
            button->setProperty("loanLink", true);
            button->setEnabled(false);
        }
        buttons->addStretch(2);
        buttons->addWidget(calculateButtons[n]);
        buttons->addStretch(2);
        buttons->addWidget(clear);
        buttons->addStretch(1);
        buttons->addWidget(copyButtons[n]);
        buttons->addWidget(saveButtons[n]);
        box->addLayout(buttons);

        auto *view = new QTextBrowser(section);
        resultViews[n] = view;
        view->setObjectName(QStringLiteral("loanResult_%1").arg(n));
        view->setAccessibleName(Text(kTitles[n]) + QStringLiteral("完整结果"));
        // With its own height ignored and scroll bars off, the view takes whatever height the
        // section gets. UpdateLayout sets that share from the length of the text.
        view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
        view->setMinimumHeight(0);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->document()->setDocumentMargin(6);
        box->addWidget(view, 1);
        layout->addWidget(section, 1);

        // Each section has its own controller, so one can be calculating while the other is
        // started, cleared or finished. They must exist before the input handlers further down are
        // connected, because ClearSection calls them.
        controllers[n] = new CalculatorController(this);
        // Busy state affects only this section's calculate button; the inputs stay editable, and
        // editing one invalidates the run.
        connect(controllers[n], &CalculatorController::BusyChanged, this, [this, n](bool busy) {
            calculateButtons[n]->setEnabled(!busy);
            calculateButtons[n]->setText(busy ? QStringLiteral("计算中…") : QStringLiteral("计算"));
        });
        connect(controllers[n], &CalculatorController::Completed, this,
                [this, n](const SmartTaxResult &result) { Completed(n, result); });
        connect(calculateButtons[n], &QPushButton::clicked, this, [this, n] { Calculate(n); });
        connect(clear, &QPushButton::clicked, this, [this, n] { ClearSection(n); });
        connect(copyButtons[n], &QPushButton::clicked, this, [this, n] { CopySection(n); });
        connect(saveButtons[n], &QPushButton::clicked, this, [this, n] { SaveSection(n); });
    }

    auto *footer = new FooterReading::Row;
    footer->setContentsMargins(0, 2, 0, 0);
    static const char *const links[4][2] = {{"签订借款合同", ""},
                                            {"企业未实缴对利息支出税前扣除的影响", "wsjjk"},
                                            {"老板从公司借款出来的风险", "gsjktolb"},
                                            {"老板借钱给公司的风险", "lbjkgqy"}};
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            footer->addStretch();
        auto *link = new QPushButton(Text(links[i][0]), this);
        link->setObjectName(QStringLiteral("loanFooter_%1").arg(i));
        MakeFooterReadingLink(link, 0);
        link->setProperty("loanLink", true);
        if (i == 0) {
            connect(link, &QPushButton::clicked, this, [this] {
                // Tested at the time of the click, so the handler may be assigned after
                // construction; without one the link does nothing.
                if (OpenContractHandler)
                    OpenContractHandler();
            });
        } else {
            AddFooterReadingLink(link, QString::fromLatin1(links[i][1]));
        }
        footer->addWidget(link);
    }
    layout->addLayout(footer);
    setStyleSheet(QString::fromUtf8(kStyleSheet));

    // Which results an input change makes stale.
    const auto clearBoth = [this] {
        // The handlers stay quiet while m_building is set, so building the page does not clear
        // results or call ResultChangedHandler.
        if (m_building)
            return;
        ClearSection(0);
        ClearSection(1);
    };
    // These inputs enter both requests, so a change clears both sections. The two rates and the
    // lender type below clear only the section they belong to.
    for (const char *key : {"principal", "unpaidCapital", "months"})
        connect(inputs.value(QString::fromLatin1(key)), &QLineEdit::textChanged, this, clearBoth);
    connect(inputs.value(QStringLiteral("personalRate")), &QLineEdit::textChanged, this, [this] {
        if (!m_building)
            ClearSection(0);
    });
    connect(inputs.value(QStringLiteral("corporateRate")), &QLineEdit::textChanged, this, [this] {
        if (!m_building)
            ClearSection(1);
    });
    // One click toggles two buttons, the old one off and the new one on. Reacting only to the
    // checked one clears the section once per change.
    connect(choices.value(QStringLiteral("vatRate")), &QButtonGroup::idToggled, this,
            [this](int, bool checked) {
                if (checked && !m_building)
                    ClearSection(1);
            });
    for (const char *key : {"capitalPaid", "chargeInterest"}) {
        connect(choices.value(QString::fromLatin1(key)), &QButtonGroup::idToggled, this,
                [this, clearBoth](int, bool checked) {
                    if (!checked || m_building)
                        return;
                    UpdateChoiceVisibility();
                    clearBoth();
                });
    }
    connect(region, QOverload<int>::of(&QComboBox::currentIndexChanged), this, clearBoth);
    // From here on changes count as user input. The direct call that follows brings the rows in
    // line with the default choices, since no toggle has done so yet.
    m_building = false;
    UpdateChoiceVisibility();
}

LoanInterestPanel::~LoanInterestPanel() = default;

QSize LoanInterestPanel::sizeHint() const
{
    return QSize(940, 690);
}

// Leaving the page invalidates both calculations but keeps results already shown. Returning only
// schedules a layout update; nothing is recalculated.
void LoanInterestPanel::SetPageActive(bool active)
{
    pageActive = active;
    if (active) {
        ScheduleLayoutUpdate();
        return;
    }
    for (CalculatorController *controller : controllers)
        controller->Invalidate();
}

void LoanInterestPanel::hideEvent(QHideEvent *event)
{
    // Once hidden, Calculate and Completed do nothing until SetPageActive(true) is called again.
    SetPageActive(false);
    QWidget::hideEvent(event);
}

void LoanInterestPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A new width wraps the result text differently, so the heights that the section shares are
    // based on have to be measured again.
    ScheduleLayoutUpdate();
}

// Fills in every key even when an input is invalid, using the fallback, and reports the problem
// through ok and message; the caller must check ok before starting a calculation. Both output
// pointers may be null. Only the first problem is reported: with principal and rate both empty,
// the message names the principal because it is read first.
SmartTaxRequest LoanInterestPanel::CollectRequest(int section, bool *ok, QString *message) const
{
    SmartTaxRequest request;
    request.scenarioId = QString::fromLatin1(kScenarios[section]);
    const int capitalPaid = choices.value(QStringLiteral("capitalPaid"))->checkedId();
    const int chargeInterest = choices.value(QStringLiteral("chargeInterest"))->checkedId();
    request.values.insert(QStringLiteral("capitalPaid"), capitalPaid);
    request.values.insert(QStringLiteral("chargeInterest"), chargeInterest);
    request.values.insert(QStringLiteral("region"), region->currentIndex());
    request.values.insert(QStringLiteral("vatRate"), choices.value(QStringLiteral("vatRate"))->checkedId());
    request.values.insert(QStringLiteral("lpr"), lpr);

    bool complete = true;
    QString first;
    // An input that the choices make irrelevant is not parsed at all; its fallback is sent
    // instead. With no interest charged, the request carries 12 months and a rate of 0 whatever
    // the hidden fields still contain, so leftover text there cannot block a calculation.
    const auto number = [&](const char *key, const QString &input, bool required, double fallback) {
        double value = fallback;
        if (required) {
            QLineEdit *edit = inputs.value(input);
            value = ParsePlainNumber(edit->text());
            if (!std::isfinite(value)) {
                complete = false;
                if (first.isEmpty())
                    first = QStringLiteral("请填写有效的") + edit->accessibleName();
                value = fallback;
            }
        }
        request.values.insert(QString::fromLatin1(key), value);
    };
    number("principal", QStringLiteral("principal"), true, 0);
    number("unpaidCapital", QStringLiteral("unpaidCapital"), capitalPaid == 0, 0);
    number("months", QStringLiteral("months"), chargeInterest == 1, 12);
    // Both sections send their rate under the same key; only the field it is read from differs.
    number("annualRate", section == 0 ? QStringLiteral("personalRate") : QStringLiteral("corporateRate"),
           chargeInterest == 1, 0);
    if (ok)
        *ok = complete;
    if (message)
        *message = first;
    return request;
}

void LoanInterestPanel::Calculate(int section)
{
    if (!pageActive || controllers[section]->IsBusy())
        return;
    // Clearing has to come before Start, because it invalidates the controller and would otherwise
    // discard the new run. It also means that an input error replaces the old result instead of
    // leaving it there to be saved.
    ClearSection(section);
    currentSection = section;
    bool ok = false;
    QString message;
    const SmartTaxRequest request = CollectRequest(section, &ok, &message);
    if (!ok) {
        ShowMessage(section, message);
        return;
    }
    controllers[section]->Start(request);
}

void LoanInterestPanel::Completed(int section, const SmartTaxResult &result)
{
    // A second guard beside the invalidation in SetPageActive: a result that still arrives on an
    // inactive page is dropped.
    if (!pageActive)
        return;
    if (!result.ok) {
        ShowMessage(section, result.message);
        return;
    }
    currentSection = section;
    results[section] = result;
    QString html = result.html;
    const QString heading = QStringLiteral("<h3>计算过程与说明</h3>");
    // Only a heading at the very start is removed, so the same words later in the text are kept.
    if (html.startsWith(heading))
        html.remove(0, heading.size());
    // The stored document keeps the calculator's own colours; ShowHtml recolours only the text it
    // displays. Copying and saving therefore use this version. A non-empty document also marks the
    // section as holding a result, which DropMessages and SaveResultHtml rely on.
    documents[section] = QStringLiteral("<!DOCTYPE html><html><head><meta charset='utf-8'></head><body>") + html
                         + QStringLiteral("</body></html>");
    ShowHtml(section, html);
    copyButtons[section]->setEnabled(true);
    saveButtons[section]->setEnabled(true);
    // Called last, when the document and the button states are already in place, so the handler
    // sees the finished state.
    if (ResultChangedHandler)
        ResultChangedHandler();
}

// Brings a section back to its empty state, whether it shows a result, a message or nothing.
// Invalidating the controller first keeps a calculation begun with older inputs from filling the
// section again. ResultChangedHandler is called even if there was nothing to clear.
void LoanInterestPanel::ClearSection(int section)
{
    controllers[section]->Invalidate();
    results[section] = SmartTaxResult();
    documents[section].clear();
    resultViews[section]->clear();
    copyButtons[section]->setEnabled(false);
    saveButtons[section]->setEnabled(false);
    if (ResultChangedHandler)
        ResultChangedHandler();
    ScheduleLayoutUpdate();
}

// Messages go to the view only and leave documents empty, so they can be neither saved nor
// mistaken for a result. The text is escaped because the view reads it as HTML.
void LoanInterestPanel::ShowMessage(int section, const QString &text)
{
    ShowHtml(section, QStringLiteral("<p>") + text.toHtmlEscaped() + QStringLiteral("</p>"));
}

void LoanInterestPanel::DropMessages()
{
    for (int section = 0; section < 2; ++section) {
        // No stored document means the view holds at most a message; sections with a result are
        // left as they are.
        if (documents[section].isEmpty())
            resultViews[section]->clear();
    }
    ScheduleLayoutUpdate();
}

void LoanInterestPanel::ShowHtml(int section, const QString &html)
{
    QString text = html;
    // Both patterns run up to the next semicolon or quote, so any colour notation is covered:
    // "background-color:#103D6B;color:white" becomes "background-color:#F7FBFF;color:#164B82". The
    // lookbehind in the second keeps it from overwriting the background just set.
    text.replace(QRegularExpression(QStringLiteral("background-color\\s*:[^;'\"]*")),
                 QStringLiteral("background-color:#F7FBFF"));
    text.replace(QRegularExpression(QStringLiteral("(?<!-)color\\s*:[^;'\"]*")), QStringLiteral("color:#164B82"));
    QTextBrowser *view = resultViews[section];
    QTextDocument *document = view->document();
    // Must be set before setHtml, since a default style sheet applies only to HTML loaded after
    // it.
    document->setDefaultStyleSheet(QStringLiteral("p{margin:0;}h3{font-size:14px;margin:0;}"));
    QFont font = view->font();
    font.setPixelSize(14);
    document->setDefaultFont(font);
    view->setHtml(text);
    QTextCursor cursor(document);
    // Evens out the spacing of every block after loading, overriding margins and line heights from
    // the HTML itself. Starting from the block's existing format keeps its other properties, such
    // as alignment. Only formats change, so walking the blocks while editing them works.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        cursor.setPosition(block.position());
        QTextBlockFormat format = block.blockFormat();
        format.setTopMargin(0);
        format.setBottomMargin(3);
        format.setLineHeight(105, QTextBlockFormat::ProportionalHeight);
        cursor.setBlockFormat(format);
    }
    ScheduleLayoutUpdate();
}

// Hides inputs that the two choices make irrelevant and follows the same conditions as
// CollectRequest; change both together. Hiding the rate rows also hides the lender type, yet its
// value is still sent.
void LoanInterestPanel::UpdateChoiceVisibility()
{
    const bool unpaid = choices.value(QStringLiteral("capitalPaid"))->checkedId() == 0;
    const bool charged = choices.value(QStringLiteral("chargeInterest"))->checkedId() == 1;
    unpaidCapitalRow->setVisible(unpaid);
    monthsRow->setVisible(charged);
    for (QWidget *row : rateRows)
        row->setVisible(charged);
    ScheduleLayoutUpdate();
}

// Merges requests: clearing both sections asks twice but measures once. The zero timer delays the
// work until control returns to the event loop, and with the panel as its context it does not fire
// after the panel is destroyed.
void LoanInterestPanel::ScheduleLayoutUpdate()
{
    if (layoutUpdatePending)
        return;
    layoutUpdatePending = true;
    QTimer::singleShot(0, this, &LoanInterestPanel::UpdateLayout);
}

void LoanInterestPanel::UpdateLayout()
{
    // Reset before the work, so that a resize caused by the new stretch factors can schedule
    // another update.
    layoutUpdatePending = false;
    if (!sections[0] || !sections[1])
        return;
    for (int n = 0; n < 2; ++n) {
        // Shares the free height in proportion to need: the fixed part of a section plus its text,
        // with the text counted as at least 100. If both sections have 120 pixels around the view
        // and the texts are 300 and 30 high, the factors are 420 and 220, so an empty section
        // still keeps a usable share.
        const int h = static_cast<int>(std::ceil(resultViews[n]->document()->size().height()));
        const int extra = qMax(0, sections[n]->height() - resultViews[n]->height());
        layout->setStretchFactor(sections[n], extra + qMax(h, 100));
    }
}

bool LoanInterestPanel::SaveResultHtml(const QString &path, QString *error) const
{
    const auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    // Writes the section last calculated, completed or saved; any value other than 1 means the
    // personal one.
    const QString &document = documents[currentSection == 1 ? 1 : 0];
    if (document.isEmpty())
        return fail(QStringLiteral("当前参数尚无有效计算结果。"));
    const QByteArray bytes = document.toUtf8();
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed or short
    // write leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return fail(file.errorString());
    return true;
}

void LoanInterestPanel::CopySection(int section)
{
    // Converts the stored document and not the view, so the clipboard gets plain text without
    // tags.
    QTextDocument document;
    document.setHtml(documents[section]);
    QApplication::clipboard()->setText(document.toPlainText());
}

void LoanInterestPanel::SaveSection(int section)
{
    // SaveResultHtml takes its section from currentSection, so the clicked one must be set first,
    // or the other section's document might be written under this file name.
    currentSection = section;
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("保存借款利息测算单"),
        InDialogStartFolder(section == 0 ? QStringLiteral("个人借款利息.html") : QStringLiteral("企业借款利息.html")), QStringLiteral("HTML (*.html)"));
    // An empty path means the dialog was cancelled, which is not reported as an error.
    if (path.isEmpty())
        return;
    QString error;
    if (!SaveResultHtml(path, &error))
        QMessageBox::warning(this, QStringLiteral("保存失败"), error, QMessageBox::Ok);
}

void LoanInterestPanel::OpenLprAnnouncement()
{
    const QUrl url = LoanLprAnnouncementUrl();
    if (!OpenWithDefaultApplication(url))
        QMessageBox::warning(this, QStringLiteral("无法打开链接"),
                             OpenFailureText(QStringLiteral("未能打开中国人民银行公告，请检查默认浏览器设置。"), url),
                             QMessageBox::Ok);
}
