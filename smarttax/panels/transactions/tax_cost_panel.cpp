/*
 * Works back from sales income and a burden rate to a plausible input cost (section 0, VAT) or
 * total cost (section 1, income tax). The two sections share the sales and rate inputs, while
 * their results, timers and generation counters are kept in arrays indexed by section. Calculate
 * checks the input and queues Complete, which runs the scenario, builds the explanation lines and
 * starts a timer that uncovers them one by one. Changing an input or hiding the panel raises the
 * generation, so a queued calculation that is out of date drops itself. SaveResult writes the full
 * text of the section that was completed last.
 */
#include "smarttax/panels/transactions/tax_cost_panel.h"

#include "smarttax/calculators/scenario_table.h"
#include "smarttax/panels/entities/individual_tax_summary.h"
#include "smarttax/panels/transactions/industry_rates.h"
#include "smarttax/panels/transactions/tax_cost_industry_dialog.h"
#include "widgets/footer_reading.h"
#include "widgets/original_help_footer.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace smarttax {

bool IsTaxCostScenario(const QString &scenarioId)
{
    return scenarioId == QLatin1String("vat-cost") || scenarioId == QLatin1String("income-cost");
}

namespace TaxCost {
namespace {

// Each selector is tied to the object name taxCostPanel, so renaming the panel in its constructor
// would switch off all these rules.
const char kStyleSheet[] =
    "QWidget#taxCostPanel{background:white;color:#163A5F;font:14px 'Microsoft YaHei';}QWidget#taxCostPanel QLabel,"
    "QWidget#taxCostPanel QRadioButton{color:#163A5F;font:14px 'Microsoft YaHei';}QWidget#taxCostPanel QLineEdit,"
    "QWidget#taxCostPanel QComboBox{background:white;color:#163A5F;border:1px solid #AFC8E2;min-height:28px;font:14px "
    "'Microsoft YaHei';padding:0 5px;}QWidget#taxCostPanel QPushButton{background:#1768B3;color:white;border:1px solid "
    "#1768B3;padding:4px 12px;min-height:24px;font:14px 'Microsoft YaHei';}QWidget#taxCostPanel QPushButton:disabled{"
    "background:#E8EEF5;color:#526D88;}QWidget#taxCostPanel QTextBrowser{background:white;color:#163A5F;border:1px "
    "solid #C7D9EE;font:14px 'Microsoft YaHei';}";

QString Money(double value)
{
    return QString::number(value, 'f', 2);
}

// Six significant digits without trailing zeros: 13 stays "13" and 6.5 stays "6.5".
QString Rate(double value)
{
    return QString::number(value, 'g', 6);
}

}   // namespace

// The item data holds the percentage as a number. Calculate reads that data and not the label, so
// the two must agree for every item.
QComboBox *MakeRateCombo(QWidget *parent, const QString &objectName)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(objectName);
    combo->addItem(QStringLiteral("13%"), 13);
    combo->addItem(QStringLiteral("9%"), 9);
    combo->addItem(QStringLiteral("6%"), 6);
    combo->setCurrentIndex(0);
    return combo;
}

// The three texts are substituted in one pass, so percent signs inside the formula are not taken
// for placeholders. StepsHtml looks for the grey #526D88 by its literal text to hide a line, so a
// new colour here has to be changed there as well.
QString FormatStepLine(const QString &label, const QString &amount, const QString &formula)
{
    return QStringLiteral("%1：<strong>%2</strong> 元 <span style='color:#526D88'>(“%3”)</span>").arg(label, amount, formula);
}

// Returns no lines for a failed result or a foreign scenario. Otherwise it pairs the amounts
// already in the result with the formula behind them; apart from the closing cost ratio nothing is
// calculated here.
QStringList BuildSteps(const QString &scenarioId, const SmartTaxResult &result)
{
    if (!result.ok || !IsTaxCostScenario(scenarioId))
        return {};
    const auto figure = [&result](const char *key) { return result.figures.value(QString::fromLatin1(key), 0.0); };
    const auto row = [&result](const char *key) { return ResultRowAmount(result, QString::fromLatin1(key)); };
    const QString gross = Money(figure("gross"));
    const QString outputRate = Rate(figure("outputRate"));
    const QString inputRate = Rate(figure("inputRate"));
    QStringList lines;
    const double cost = row("cost");
    if (scenarioId == QLatin1String("vat-cost")) {
        const QString outputVat = Money(row("outputVat"));
        const QString credit = Money(row("credit"));
        // With gross 1130, rates of 13% and burden 3%, the lines show output VAT 130.00, input
        // credit (1130-130)×(13%-3%) = 100.00, VAT due 30.00 and a cost of 100×1.13÷0.13 = 869.23.
        lines << FormatStepLine(QStringLiteral("销项税额"), outputVat, QStringLiteral("=%1÷(1+%2%)×%2%").arg(gross, outputRate));
        lines << FormatStepLine(QStringLiteral("进项税额"), credit,
                                QStringLiteral("=(%1-%2)×(%3%-%4%)").arg(gross, outputVat, outputRate, Money(figure("burden"))));
        lines << FormatStepLine(QStringLiteral("应缴增值税税额"), Money(row("vat")), QStringLiteral("=%1-%2").arg(outputVat, credit));
        lines << FormatStepLine(QStringLiteral("<strong>可抵扣进项成本</strong>含税金额"), Money(cost),
                                QStringLiteral("=%1×(1+%2%)÷%2%").arg(credit, inputRate));
    } else {
        const QString sales = Money(row("sales"));
        const QString costExcludingVat = Money(row("costExcludingVat"));
        // With gross 1130, rates of 13%, burden 1% and income tax 25%, the lines show sales
        // 1000.00, cost before VAT 1000×(1-1%÷25%) = 960.00 and cost with VAT 1084.80.
        lines << FormatStepLine(QStringLiteral("不含税销售额"), sales, QStringLiteral("=%1÷(1+%2%)").arg(gross, outputRate));
        lines << FormatStepLine(QStringLiteral("不含税成本费用"), costExcludingVat,
                                QStringLiteral("=%1×(1-%2%÷%3%)").arg(sales, Money(figure("burden")), Rate(figure("incomeRate"))));
        lines << FormatStepLine(QStringLiteral("<strong>成本费用</strong>含税金额"), Money(cost),
                                QStringLiteral("=%1×(1+%2%)").arg(costExcludingVat, inputRate));
    }
    // A gross of zero would divide by zero, so the ratio is replaced by a note. In the two
    // examples above it is 76.92% and 96.00%.
    if (figure("gross") != 0) {
        lines << QStringLiteral("成本率：<strong>%1%</strong> <span style='color:#526D88'>(“%2÷%3×100%”)</span>")
                     .arg(Money(cost / figure("gross") * 100), Money(cost), gross);
    } else {
        lines << QStringLiteral("成本率：—（含税销售收入为0，无法计算）");
    }
    return lines;
}

QString StepsHtml(const QStringList &lines, int position)
{
    QString html = QStringLiteral("<html><head><meta charset='utf-8'></head><body style='font-family:Microsoft "
                                  "YaHei;font-size:14px;color:#163A5F;'>");
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (position >= 0 && i >= position) {
            // The formula has its own colour, which would win over the white span around the line,
            // so it must be replaced as well.
            line.replace(QStringLiteral("#526D88"), QStringLiteral("#FFFFFF"));
            line = QStringLiteral("<span style='color:#FFFFFF'>") + line + QStringLiteral("</span>");
        }
        html += QStringLiteral("<p style='margin:3px 0;line-height:115%;'>") + line + QStringLiteral("</p>");
    }
    return html + QStringLiteral("</body></html>");
}

Panel::Panel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("taxCostPanel"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QString::fromUtf8(kStyleSheet));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);
    auto *intro = new QLabel(QStringLiteral("根据一般纳税人企业的销售收入，以及税负率，测算企业“进项”以及“成本费用”的合理水平"), this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto *shared = new QHBoxLayout;
    shared->setSpacing(8);
    shared->addWidget(new QLabel(QStringLiteral("企业含税销售收入"), this));
    grossEdit = new QLineEdit(this);
    grossEdit->setObjectName(QStringLiteral("taxCostGross"));
    grossEdit->setAccessibleName(QStringLiteral("taxCostGross"));
    shared->addWidget(grossEdit, 1);
    shared->addWidget(new QLabel(QStringLiteral("元"), this));
    shared->addWidget(new QLabel(QStringLiteral("销项增值税税率"), this));
    outputRateCombo = MakeRateCombo(this, QStringLiteral("taxCostOutputRate"));
    shared->addWidget(outputRateCombo);
    shared->addSpacing(12);
    shared->addWidget(new QLabel(QStringLiteral("进项增值税税率"), this));
    inputRateCombo = MakeRateCombo(this, QStringLiteral("taxCostInputRate"));
    shared->addWidget(inputRateCombo);
    layout->addLayout(shared);

    // The button ids 0, 1 and 2 set below are positions in the incomeRates table in Calculate, so
    // both lists must keep the same order.
    companyGroup = new QButtonGroup(this);
    companyGroup->setExclusive(true);
    for (int k = 0; k < 2; ++k) {
        auto *line = new QFrame(this);
        line->setFrameShape(QFrame::HLine);
        layout->addWidget(line);
        auto *title = new QLabel(k == 0 ? QStringLiteral("场景一：通过增值税税负率倒算进项") : QStringLiteral("场景二：通过企业所得税税负率倒算成本"), this);
        title->setStyleSheet(QStringLiteral("font: bold 15px 'Microsoft YaHei';color:#1768B3;"));
        layout->addWidget(title);
        layout->addWidget(new QLabel(
            k == 0 ? QStringLiteral("场景描述：已知企业的销售收入、以及企业所在行业的“增值税税负率”，测算合理的进项或成本水平")
                   : QStringLiteral("场景描述：已知企业的销售收入、以及企业所在行业的“企业所得税税负率”，测算合理的成本费用水平"),
            this));
        if (k == 1) {
            auto *company = new QHBoxLayout;
            company->addWidget(new QLabel(QStringLiteral("企业属性"), this));
            const QStringList texts{QStringLiteral("一般企业（企业所得税25%）"), QStringLiteral("高新企业（15%）"),
                                    QStringLiteral("小微企业（5%）")};
            for (int id = 0; id < texts.size(); ++id) {
                auto *radio = new QRadioButton(texts.at(id), this);
                radio->setObjectName(QStringLiteral("taxCostCompany_%1").arg(id));
                // Must come before the connect below: InvalidateResult(1) uses the timer, view and
                // button of section 1, which are created further down in this same pass of the
                // loop.
                radio->setChecked(id == 0);
                companyGroup->addButton(radio, id);
                company->addWidget(radio);
                connect(radio, &QRadioButton::toggled, this, [this](bool checked) {
                    // Switching companies toggles two radio buttons; reacting only to the newly
                    // checked one clears the result once.
                    if (checked)
                        InvalidateResult(1);
                });
            }
            company->addStretch();
            layout->addLayout(company);
        }
        auto *burdenLine = new QHBoxLayout;
        burdenLine->addWidget(new QLabel(k == 0 ? QStringLiteral("增值税税负率") : QStringLiteral("企业所得税税负率"), this));
        burdenEdit[k] = new QLineEdit(k == 0 ? QStringLiteral("3") : QStringLiteral("1"), this);
        const QString burdenName = k == 0 ? QStringLiteral("taxCostVatBurden") : QStringLiteral("taxCostIncomeBurden");
        burdenEdit[k]->setObjectName(burdenName);
        burdenEdit[k]->setAccessibleName(burdenName);
        burdenEdit[k]->setMaximumWidth(210);
        burdenLine->addWidget(burdenEdit[k]);
        burdenLine->addWidget(new QLabel(QStringLiteral("%"), this));
        auto *reference = new QPushButton(this);
        reference->setObjectName(QStringLiteral("taxCostReference_%1").arg(k));
        reference->setIconSize(QSize(20, 20));
        reference->setFixedWidth(36);
        reference->setStyleSheet(QStringLiteral(
            "QPushButton{background:transparent;border:0;padding:0;} QPushButton:focus{border:1px dotted #37668F;}"));
        const QString tip = k == 0 ? QStringLiteral("选择增值税行业参考税负率") : QStringLiteral("选择所得税行业参考税负率");
        reference->setAccessibleName(tip);
        reference->setToolTip(tip);
        m_referenceButtons[k] = reference;
        burdenLine->addWidget(reference);
        burdenLine->addStretch();
        layout->addLayout(burdenLine);

        auto *buttons = new QHBoxLayout;
        auto *calculate = new QPushButton(k == 0 ? QStringLiteral("计算进项抵扣成本") : QStringLiteral("计算成本费用水平"), this);
        calculate->setObjectName(QStringLiteral("taxCostCalculate_%1").arg(k));
        auto *clear = new QPushButton(QStringLiteral("清空内容"), this);
        clear->setObjectName(QStringLiteral("taxCostClear_%1").arg(k));
        finishButton[k] = new QPushButton(QStringLiteral("显示全部"), this);
        finishButton[k]->setObjectName(QStringLiteral("taxCostFinish_%1").arg(k));
        finishButton[k]->setEnabled(false);
        buttons->addWidget(calculate);
        buttons->addWidget(clear);
        buttons->addWidget(finishButton[k]);
        buttons->addStretch();
        layout->addLayout(buttons);

        resultView[k] = new QTextBrowser(this);
        resultView[k]->setObjectName(QStringLiteral("taxCostResult_%1").arg(k));
        resultView[k]->setOpenLinks(false);
        // The view's own height hint is ignored, so its height comes from the minimum below and
        // the stretch of 5 to 4. The VAT explanation has five lines and the income tax one has
        // four.
        resultView[k]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
        resultView[k]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        resultView[k]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        resultView[k]->document()->setDocumentMargin(7);
        resultView[k]->setMinimumHeight(k == 0 ? 136 : 112);
        layout->addWidget(resultView[k], k == 0 ? 5 : 4);
        revealTimer[k] = new QTimer(this);
        revealTimer[k]->setInterval(100);

        connect(burdenEdit[k], &QLineEdit::textChanged, this, [this, k] {
            // A rate edited by hand no longer stands for an industry, so the remembered choice is
            // dropped along with the result.
            selectedIndustry[k] = -1;
            InvalidateResult(k);
        });
        connect(reference, &QPushButton::clicked, this, [this, k] { ChooseIndustry(k); });
        connect(calculate, &QPushButton::clicked, this, [this, k] { Calculate(k); });
        // Clears the result only; the entered sales, rates and burden stay as they are.
        connect(clear, &QPushButton::clicked, this, [this, k] { InvalidateResult(k); });
        connect(finishButton[k], &QPushButton::clicked, this, [this, k] { ShowAllSteps(k); });
        connect(revealTimer[k], &QTimer::timeout, this, [this, k] { RevealNextStep(k); });
    }

    auto *footer = new FooterReading::Row;
    static const char *const movies[2][2] = {{"增值税税负率计算方式", "zzssfl"}, {"企业所得税税负率计算方式", "sdssfl"}};
    for (int i = 0; i < 2; ++i) {
        auto *link = new QPushButton(QString::fromUtf8(movies[i][0]), this);
        link->setObjectName(QStringLiteral("taxCostMovie_%1").arg(i));
        AddFooterReadingLink(link, QString::fromLatin1(movies[i][1]));
        footer->addWidget(link);
    }
    layout->addLayout(footer);

    // Sales and both VAT rates feed the two calculations, so a change makes both results stale.
    // These connections come last because the handler needs the widgets of both sections.
    const auto invalidateBoth = [this] {
        InvalidateResult(0);
        InvalidateResult(1);
    };
    connect(grossEdit, &QLineEdit::textChanged, this, invalidateBoth);
    connect(outputRateCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, invalidateBoth);
    connect(inputRateCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, invalidateBoth);
}

Panel::~Panel() = default;

void Panel::SetHintIcon(const QIcon &icon)
{
    for (QPushButton *button : m_referenceButtons)
        button->setIcon(icon);
}

// Returns a section to the state without a result. Raising the generation also cancels a Complete
// that is still queued, which stopping the timer alone would not do. ResultChangedHandler is
// optional and is called last, once the section is already empty.
void Panel::InvalidateResult(int section)
{
    ++generation[section];
    fullHtml[section].clear();
    steps[section].clear();
    revealTimer[section]->stop();
    resultView[section]->clear();
    finishButton[section]->setEnabled(false);
    if (ResultChangedHandler)
        ResultChangedHandler();
}

// Removes leftover error messages. A section with steps is showing a real result and is left
// alone.
void Panel::DropMessages()
{
    for (int section = 0; section < 2; ++section) {
        if (steps[section].isEmpty())
            resultView[section]->clear();
    }
}

// Drops the old result first, so an input error never appears beside outdated figures. Only the
// number format is checked here; negative or unusual values go on to the scenario, which can
// refuse them with its own message.
void Panel::Calculate(int section)
{
    InvalidateResult(section);
    if (!active)
        return;
    bool ok = false;
    const double gross = grossEdit->text().toDouble(&ok);
    if (!ok || !std::isfinite(gross)) {
        resultView[section]->setPlainText(QStringLiteral("请填写有效的企业含税销售收入。"));
        grossEdit->setFocus();
        return;
    }
    const double burden = burdenEdit[section]->text().toDouble(&ok);
    if (!ok || !std::isfinite(burden)) {
        resultView[section]->setPlainText(QStringLiteral("请填写有效的税负率。"));
        burdenEdit[section]->setFocus();
        return;
    }
    SmartTaxRequest request;
    request.scenarioId = section == 0 ? QStringLiteral("vat-cost") : QStringLiteral("income-cost");
    request.values.insert(QStringLiteral("gross"), gross);
    request.values.insert(QStringLiteral("outputRate"), outputRateCombo->currentData().toDouble());
    request.values.insert(QStringLiteral("inputRate"), inputRateCombo->currentData().toDouble());
    request.values.insert(QStringLiteral("burden"), burden);
    if (section == 1) {
        static const double incomeRates[] = {25, 15, 5};
        const int id = companyGroup->checkedId();
        // If no company button is checked, checkedId() is -1 and the first rate, 25, is used.
        request.values.insert(QStringLiteral("incomeRate"), incomeRates[id >= 0 && id < 3 ? id : 0]);
    }
    // Taken after InvalidateResult has raised the counter. If this run has number 5 and an edit
    // follows before the event loop gets to it, the counter becomes 6 and Complete(…, 5) returns
    // without effect.
    const quint64 expected = generation[section];
    // Having the panel as context object means the queued call is dropped if the panel is
    // destroyed first.
    QTimer::singleShot(0, this, [this, request, section, expected] { Complete(request, section, expected); });
}

void Panel::Complete(const SmartTaxRequest &request, int section, quint64 expected)
{
    if (!active || generation[section] != expected)
        return;
    const SmartTaxResult result = RunScenarioCalculation(request);
    if (!result.ok) {
        // The steps stay empty after a failure, which is how DropMessages later recognises this
        // text as a message. lastIndex is not moved either.
        resultView[section]->setPlainText(result.message);
        return;
    }
    steps[section] = BuildSteps(request.scenarioId, result);
    // The complete text is stored before the reveal begins, so saving or skipping ahead doesn't
    // depend on how many lines are visible.
    fullHtml[section] = StepsHtml(steps[section], -1);
    lastIndex = section;
    revealPos[section] = 0;
    // Position 0 hides all lines; the first timer tick uncovers the first one.
    resultView[section]->setHtml(StepsHtml(steps[section], 0));
    finishButton[section]->setEnabled(true);
    revealTimer[section]->start();
    if (ResultChangedHandler)
        ResultChangedHandler();
}

// With five lines, ticks one to four leave 1 to 4 lines visible. The fifth makes the position
// equal to the line count, so the stored full text is shown, the timer stops and the button is
// disabled.
void Panel::RevealNextStep(int section)
{
    revealPos[section] += 1;
    if (revealPos[section] < steps[section].size()) {
        resultView[section]->setHtml(StepsHtml(steps[section], revealPos[section]));
        return;
    }
    revealTimer[section]->stop();
    if (!fullHtml[section].isEmpty())
        resultView[section]->setHtml(fullHtml[section]);
    finishButton[section]->setEnabled(false);
}

// Ends the reveal early in the same final state as its last tick. The timer is stopped first, or
// the next tick would hide lines again.
void Panel::ShowAllSteps(int section)
{
    revealTimer[section]->stop();
    if (!fullHtml[section].isEmpty())
        resultView[section]->setHtml(fullHtml[section]);
    finishButton[section]->setEnabled(false);
}

void Panel::ChooseIndustry(int section)
{
    const bool income = section == 1;
    IndustryDialog dialog(income, selectedIndustry[section], this);
    // Lets hideEvent close the dialog while exec() is still running. It is cleared right after
    // exec(), before the dialog on the stack goes out of scope.
    openDialog = &dialog;
    const int answer = dialog.exec();
    openDialog.clear();
    if (answer != QDialog::Accepted || !active)
        return;
    const QList<IndustryRate> rates = IndustryRates(income);
    // The list may have changed while the dialog was open: a choice outside it is dropped.
    if (dialog.selected < 0 || dialog.selected >= rates.size())
        return;
    // Changing the text fires textChanged, which resets selectedIndustry to -1 and clears the
    // result. The index is therefore stored afterwards; in the opposite order the choice would be
    // lost. If the text already matches, the signal stays away and the result is kept.
    burdenEdit[section]->setText(QString::number(rates.at(dialog.selected).value, 'g', 6));
    selectedIndustry[section] = dialog.selected;
}

// Saves the section that was completed last. If that one has been cleared since, the call fails,
// and a result in the other section is not used instead. The pointer error may be null.
bool Panel::SaveResult(const QString &path, QString *error) const
{
    const QString &html = fullHtml[lastIndex];
    if (html.isEmpty()) {
        if (error)
            *error = QStringLiteral("暂无可保存的结果。");
        return false;
    }
    const QByteArray bytes = html.toUtf8();
    QSaveFile file(path);
    // QSaveFile replaces the target only on commit(), so a failed open or a short write leaves an
    // existing file as it was.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

void Panel::showEvent(QShowEvent *event)
{
    active = true;
    QWidget::showEvent(event);
}

// active goes false before anything else, so code resumed by the steps below already sees the
// panel as hidden. Finished results are kept and can still be saved.
void Panel::hideEvent(QHideEvent *event)
{
    active = false;
    // Rejecting makes exec() in ChooseIndustry return, and the rate stays unchanged.
    if (openDialog)
        openDialog->reject();
    for (int k = 0; k < 2; ++k) {
        // Invalidates a calculation that is still queued, even if the panel is shown again before
        // it runs.
        ++generation[k];
        revealTimer[k]->stop();
        // The timer no longer runs, so a half-finished reveal is completed here; otherwise its
        // remaining lines would stay white when the panel returns.
        if (!fullHtml[k].isEmpty())
            resultView[k]->setHtml(fullHtml[k]);
        finishButton[k]->setEnabled(false);
    }
    QWidget::hideEvent(event);
}

}   // namespace TaxCost
}   // namespace smarttax
