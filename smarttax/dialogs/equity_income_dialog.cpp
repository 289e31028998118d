/*
 * Turns the calculator page that a session builds for one scenario into radio rows above a painted
 * diagram, and trims the result text once it is shown. The session has to exist first, because the
 * form is assembled by finding its widgets by object name and moving them into new rows; the
 * hidden combo boxes go on holding the choices. A change of mode, investor or target runs
 * UpdateEquityChoices, which adjusts captions and visible rows and feeds the diagram. The session
 * is given CheckGrossAmount as its validator, and its CalculationShown signal leads to
 * PolishShownResult. Hiding the dialog stops the session's activity.
 */
#include "smarttax/dialogs/equity_income_dialog.h"

#include "smarttax/dialogs/calculator_dialog_session.h"
#include "smarttax/dialogs/smarttax_data.h"
#include "widgets/original_help_footer.h"
#include "widgets/original_help_page.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <cmath>

namespace {

const char kId[] = "equity-income";

// The object name of one of the page's inputs: "mode" gives "calculatorInput_equity-income_mode".
// The prefix has to stay in step with kId, and a key the page lacks makes findChild return null,
// so the callers test for that.
QString EquityInput(const char *key)
{
    return QStringLiteral("calculatorInput_equity-income_") + QLatin1String(key);
}

// The # selectors match object names set elsewhere in this code, such as qgqDialog and
// equityInputForm; renaming one of those widgets silently drops its rules. The primary selector
// matches a dynamic property on the button, not a name.
const char kStyle[] =
    "QDialog#qgqDialog {background:#F3F5F7;color:#24313E;}"
    "QDialog#qgqDialog QTabWidget::pane, QWidget#calculatorPage_equity-income, QWidget#calculatorPage_dividend "
    "{background:#FFFFFF;}"
    "QDialog#qgqDialog QScrollArea, QWidget#equityInputForm {background:#FFFFFF;}"
    "QLabel, QRadioButton {color:#24313E;}"
    "QLineEdit, QComboBox, QPlainTextEdit {background:#FFFFFF;color:#24313E;border:1px solid #BFC9D5;"
    "border-radius:5px;padding:4px 8px;}"
    "QLineEdit:focus, QComboBox:focus, QPlainTextEdit:focus {border-color:#4C8DD9;}"
    "QPushButton {color:#185FAF;background:#FFFFFF;border:1px solid #BFC9D5;border-radius:5px;padding:6px 10px;}"
    "QPushButton:hover {background:#EFF6FF;}"
    "QPushButton:focus {border-color:#4C8DD9;}"
    "QPushButton[primary=\"true\"] {background:#1F6FEB;color:#FFFFFF;border-color:#1F6FEB;}"
    "QPushButton[primary=\"true\"]:hover {background:#195FC9;}"
    "QPushButton:disabled {color:#596572;background:#E1E5EA;border-color:#D6DCE3;}";

// The shared minimum width keeps the captions lined up even in the company nature row, which has a
// layout of its own and so does not follow the grid's first column.
QLabel *RowLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setMinimumWidth(112);
    return label;
}

} // namespace

// Who invests in what: the investor's icon and caption, an arrow "投资" that
// grows on every change, and the target's box.
class InvestmentDiagram : public QWidget
{
public:
    // The animation runs progress from 0.35 to 1.0 in 220 ms, and paintEvent turns progress into
    // the arrow's length. The start and end values are doubles, so the values between them are
    // interpolated as doubles too.
    explicit InvestmentDiagram(QWidget *parent) : QWidget(parent), animation(this)
    {
        setObjectName(QStringLiteral("equityInvestmentDiagram"));
        setMinimumSize(360, 132);
        setMaximumWidth(440);
        animation.setDuration(220);
        animation.setStartValue(0.35);
        animation.setEndValue(1.0);
        animation.setEasingCurve(QEasingCurve::OutCubic);
        QObject::connect(&animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
            progress = value.toReal();
            update();
        });
    }
    ~InvestmentDiagram() override = default;

    // Plays the arrow from its short start again, cutting off a run still in progress. Progress is
    // set to full first, so when no animation follows the arrow is simply drawn at its final
    // length.
    void Restart()
    {
        animation.stop();
        progress = 1.0;
        // A hidden diagram, as during the dialog's constructor, does not animate, nor does one
        // whose style has widget animation turned off.
        if (isVisible() && style()->styleHint(QStyle::SH_Widget_Animate, nullptr, this))
            animation.start();
        update();
    }

    QVariantAnimation animation;
    // The position in the investor combo box; outside 0 to 3 no icon is drawn. The owner sets this
    // and the two texts directly and then calls Restart to have them painted.
    int investorIndex = 0;
    double progress = 1.0;
    QString investorText;
    QString targetText;

protected:
    void paintEvent(QPaintEvent *) override
    {
        const int w = width();
        const int h = height();
        const int mid = w / 2;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(QStringLiteral("#BFC9D5")), 1, Qt::SolidLine));
        painter.setBrush(QColor(QStringLiteral("#F3F7FC")));
        painter.drawRoundedRect(QRect(1, 1, w - 2, h - 2), 10, 10);

        // Indexed by the investor combo box's position, so the order has to match the investor
        // labels in BuildEquityForm and the texts in UpdateEquityChoices.
        static const char *const icons[] = {"equity-natural", "equity-limited", "equity-sole", "equity-partnership"};
        if (investorIndex >= 0 && investorIndex < 4) {
            InitSmartTaxData();
            const QImage icon(QStringLiteral(":/smart-tax/") + QLatin1String(icons[investorIndex]));
            // A picture that fails to load leaves its place blank; the caption keeps its position
            // either way.
            if (!icon.isNull())
                painter.drawImage(QRect(mid - 94, 10, 44, 44), icon);
        }

        QFont textFont = font();
        textFont.setPixelSize(15);
        painter.setFont(textFont);
        painter.setPen(QColor(QStringLiteral("#24313E")));
        // A QRect made from two points includes both corners, so rows 10 to 53 are 44 pixels, the
        // same as the icon, and the caption is centred beside it.
        painter.drawText(QRect(QPoint(mid - 42, 10), QPoint(mid + 192, 53)), Qt::AlignLeft | Qt::AlignVCenter,
            investorText);
        painter.setPen(QColor(QStringLiteral("#185FAF")));
        painter.drawText(QRect(QPoint(mid - 75, 55), QPoint(mid - 18, 84)), Qt::AlignCenter, QStringLiteral("投资"));

        // Rounded to whole pixels: progress 0.35 gives 7.7 and so 8, and 1.0 gives 22. The tip at
        // 63 + length thus moves from 71 to 85 and stays clear of the target's box, which begins
        // at 93.
        const int length = static_cast<int>(std::floor(progress * 22 + 0.5));
        const QColor arrow(QStringLiteral("#1F6FEB"));
        painter.setPen(QPen(arrow, 3, Qt::SolidLine));
        painter.drawLine(mid, 57, mid, 63 + length);
        painter.setBrush(arrow);
        // The base of the head lies 6 pixels above the tip and is 10 wide, so the head travels
        // with the line's end.
        const QPoint head[] = {QPoint(mid - 5, 57 + length), QPoint(mid + 5, 57 + length), QPoint(mid, 63 + length)};
        painter.drawPolygon(head, 3);

        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(QStringLiteral("#E8F1FF")));
        painter.drawRoundedRect(QRect(mid - 120, 93, 240, 30), 6, 6);
        // 75 is bold on Qt 5's weight scale. The font is changed only now, so the texts above keep
        // the normal weight.
        textFont.setWeight(75);
        painter.setFont(textFont);
        painter.setPen(QColor(QStringLiteral("#185FAF")));
        painter.drawText(QRect(mid - 120, 93, 240, 30), Qt::AlignCenter, targetText);
    }

    // Stops the timer work while nothing can be seen and leaves the arrow at full length, so the
    // diagram does not reappear with a half-grown one.
    void hideEvent(QHideEvent *event) override
    {
        animation.stop();
        progress = 1.0;
        QWidget::hideEvent(event);
    }
};

// Keeps the radios and the combo box in step both ways. A click sets the combo's index, and a
// change of index, by click or by code, checks the matching radio. idClicked fires for clicks but
// not for setChecked, so the two connections do not chase each other.
QWidget *MakeRadioChoiceRow(QComboBox *combo, const QStringList &labels, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(18);
    auto *group = new QButtonGroup(row);
    // The new parent takes ownership, which is what lets BuildEquityForm delete the old form
    // afterwards without losing the combo box.
    combo->setParent(row);
    combo->hide();
    layout->addWidget(combo);
    for (int i = 0; i < combo->count(); ++i) {
        // Labels beyond the list fall back to the item's own text, so an empty list shows the
        // combo's texts unchanged.
        auto *radio = new QRadioButton(i < labels.size() ? labels.at(i) : combo->itemText(i), row);
        // UpdateEquityChoices finds the target row's third radio by this name, ending in
        // "_choice_2", to show or hide it.
        radio->setObjectName(combo->objectName() + QStringLiteral("_choice_") + QString::number(i));
        radio->setMinimumHeight(28);
        radio->setToolTip(combo->toolTip());
        radio->setChecked(i == combo->currentIndex());
        // The button id is the combo index; both connections below rely on that.
        group->addButton(radio, i);
        layout->addWidget(radio);
    }
    layout->addStretch();
    QObject::connect(group, &QButtonGroup::idClicked, combo,
        [combo](int id) { combo->setCurrentIndex(id); });
    QObject::connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), group, [group](int index) {
        // An exclusive group refuses to uncheck its checked button. Index -1 matches no id and has
        // to clear the whole row, so exclusivity is lifted for the loop and put back after it.
        group->setExclusive(false);
        for (QAbstractButton *button : group->buttons())
            button->setChecked(group->id(button) == index);
        group->setExclusive(true);
    });
    return row;
}

// The order matters: the session makes the page's inputs, the lookups find them, BuildEquityForm
// moves them, and only then are signals connected and the first state set.
QGQDlg::QGQDlg(QWidget *parent) : CalculatorDialog(parent), form(std::make_unique<EquityIncomeForm>())
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QGQDlg"));
    resize(1000, 760);
    setMinimumSize(720, 520);
    form->verticalLayout = new QVBoxLayout(this);
    form->verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    form->verticalLayout->setSpacing(8);
    form->verticalLayout->setContentsMargins(14, 12, 14, 12);
    form->heading = new QHBoxLayout;
    form->heading->setObjectName(QStringLiteral("heading"));
    form->intro = new QLabel(this);
    form->intro->setObjectName(QStringLiteral("intro"));
    form->heading->addWidget(form->intro);
    form->verticalLayout->addLayout(form->heading);
    form->tabs = new QTabWidget(this);
    form->tabs->setObjectName(QStringLiteral("tabs"));
    form->verticalLayout->addWidget(form->tabs);
    form->footer = new QHBoxLayout;
    form->footer->setObjectName(QStringLiteral("footer"));
    form->scope = new QLabel(this);
    form->scope->setObjectName(QStringLiteral("scope"));
    form->scope->setWordWrap(true);
    form->footer->addWidget(form->scope);
    form->verticalLayout->addLayout(form->footer);
    setWindowTitle(tr("股权转让与分红计税"));
    form->intro->setText(tr("股权分红 / 转让缴税计算"));
    form->scope->setText(tr("金额单位：元。"));

    // Replaces the name given above; the style sheet selects the dialog by this one.
    setObjectName(QStringLiteral("qgqDialog"));
    // Item 1 is the tab widget, between the heading and the footer, so it takes the spare height.
    form->verticalLayout->setStretch(1, 1);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFont(QFont(QStringLiteral("Microsoft YaHei UI"), 10));
    setStyleSheet(QString::fromUtf8(kStyle));

    auto *session = new CalculatorDialogSession(form->tabs, {QString::fromLatin1(kId)}, this);
    SetSession(session);
    // There is a single scenario, so the bar would offer nothing to switch to.
    form->tabs->tabBar()->hide();
    m_mode = findChild<QComboBox *>(EquityInput("mode"));
    m_gross = findChild<QLineEdit *>(EquityInput("gross"));

    BuildEquityForm();

    InstallOriginalHelpContext(this, {});
    auto *footer = new OriginalHelp::Footer(this);
    form->verticalLayout->addWidget(footer);
    footer->AddScenarioFooterLinks(QString::fromLatin1(kId));

    if (m_gross) {
        auto *validator = new QDoubleValidator(0, 1000000000000.0, 2, m_gross);
        // The C locale makes the decimal sign a dot whatever the system uses, in line with the
        // pattern in CheckGrossAmount.
        validator->setLocale(QLocale::c());
        validator->setNotation(QDoubleValidator::StandardNotation);
        m_gross->setValidator(validator);
        // The largest amount with two decimals, 1000000000000.00, has 16 characters and so fits.
        m_gross->setMaxLength(18);
        m_gross->setToolTip(QStringLiteral("直接填写本次分红收入或股权转让的溢价所得，单位为元，最多两位小数。"));
    }
    // A second check is needed because the field's own validator has 0 inside its range, while the
    // calculation requires more than 0.
    session->SetValidator(QString::fromLatin1(kId), [this] { return CheckGrossAmount(); });

    connect(session, &CalculatorDialogSession::CalculationShown, this, &QGQDlg::PolishShownResult);
    for (const char *key : {"mode", "investor", "target"}) {
        if (auto *combo = findChild<QComboBox *>(EquityInput(key)))
            connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &QGQDlg::UpdateEquityChoices);
    }
    // Data value 1 is the equity transfer mode. findData gives -1 when no item carries it, which
    // leaves the mode unselected.
    if (m_mode)
        m_mode->setCurrentIndex(m_mode->findData(1.0));
    // Called outright because the line above emits no signal when the index was already right, and
    // without this run the captions and the diagram would have no first state.
    UpdateEquityChoices();
}

// The session is a child of the dialog and would otherwise go only with the other children, after
// this class's members are gone. Deleting it here ends it while the form still exists, and
// clearing the pointer keeps Session() from naming a deleted object.
QGQDlg::~QGQDlg()
{
    delete Session();
    SetSession(nullptr);
}

// Builds a new form around the session's own input widgets and swaps it into the page's scroll
// area. The widgets keep their object names, so lookups by name still work.
void QGQDlg::BuildEquityForm()
{
    QFont introFont = font();
    introFont.setPixelSize(18);
    introFont.setWeight(75);
    form->intro->setFont(introFont);
    form->intro->setAlignment(Qt::AlignCenter);
    form->intro->setText(QStringLiteral("股权分红 / 转让缴税计算"));
    form->scope->setText(QStringLiteral("金额单位：元。转让模式直接填写本次股权转让溢价所得。"));

    auto *page = findChild<QWidget *>(QStringLiteral("calculatorPage_equity-income"));
    auto *scroll = page ? page->findChild<QScrollArea *>() : nullptr;
    // Without these parts the page stays as the session made it. The amount label, nature row and
    // diagram then remain null, which UpdateEquityChoices allows for.
    if (!scroll || !m_mode || !m_gross)
        return;
    // takeWidget hands ownership to the caller, so the old form has to be deleted here once the
    // wanted inputs have been moved out.
    QWidget *oldForm = scroll->takeWidget();
    auto *investor = oldForm->findChild<QComboBox *>(EquityInput("investor"));
    auto *target = oldForm->findChild<QComboBox *>(EquityInput("target"));
    auto *incomeRate = oldForm->findChild<QComboBox *>(EquityInput("incomeRate"));

    auto *inputs = new QWidget;
    inputs->setObjectName(QStringLiteral("equityInputForm"));
    auto *grid = new QGridLayout(inputs);
    grid->setContentsMargins(14, 8, 14, 8);
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(6);

    grid->addWidget(RowLabel(QStringLiteral("模式选择："), inputs), 0, 0);
    grid->addWidget(MakeRadioChoiceRow(m_mode, {QStringLiteral("分红"), QStringLiteral("股权转让")}, inputs), 0, 1);
    auto *amountRow = new QWidget(inputs);
    auto *amountLayout = new QHBoxLayout(amountRow);
    amountLayout->setContentsMargins(0, 0, 0, 0);
    m_amountLabel = new QLabel(amountRow);
    m_amountLabel->setBuddy(m_gross);
    m_gross->setParent(amountRow);
    m_gross->setMinimumWidth(120);
    amountLayout->addWidget(m_amountLabel);
    amountLayout->addWidget(m_gross);
    amountLayout->addWidget(new QLabel(QStringLiteral("元"), amountRow));
    // setParent hides a widget, so the field has to be shown again.
    m_gross->show();
    grid->addWidget(amountRow, 0, 2);

    if (investor) {
        grid->addWidget(RowLabel(QStringLiteral("投资者身份："), inputs), 1, 0);
        grid->addWidget(MakeRadioChoiceRow(investor,
                            {QStringLiteral("个人"), QStringLiteral("有限公司"), QStringLiteral("个人独资企业"),
                                QStringLiteral("合伙企业")},
                            inputs),
            1, 1, 1, 2);
    }
    // Spans the full grid width as one widget, so that UpdateEquityChoices can show or hide
    // caption and choices together.
    m_companyNatureRow = new QWidget(inputs);
    auto *natureLayout = new QHBoxLayout(m_companyNatureRow);
    natureLayout->setContentsMargins(0, 0, 0, 0);
    natureLayout->setSpacing(18);
    natureLayout->addWidget(RowLabel(QStringLiteral("投资者公司性质："), m_companyNatureRow));
    if (incomeRate)
        natureLayout->addWidget(MakeRadioChoiceRow(incomeRate, {}, m_companyNatureRow), 1);
    grid->addWidget(m_companyNatureRow, 2, 0, 1, 3);
    if (target) {
        grid->addWidget(RowLabel(QStringLiteral("被投资者身份："), inputs), 3, 0);
        grid->addWidget(MakeRadioChoiceRow(target,
                            {QStringLiteral("有限公司"), QStringLiteral("合伙企业"), QStringLiteral("个人独资企业（仅自然人）")},
                            inputs),
            3, 1, 1, 2);
    }
    m_diagram = new InvestmentDiagram(inputs);
    grid->addWidget(m_diagram, 4, 0, 1, 3, Qt::AlignHCenter);
    grid->setColumnStretch(2, 1);

    scroll->setWidget(inputs);
    scroll->setMinimumHeight(290);
    scroll->setMaximumHeight(310);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Only safe to do after the moves above: whatever is still a child of the old form is
    // destroyed with it.
    delete oldForm;

    for (QToolButton *button : findChildren<QToolButton *>()) {
        if (button->objectName().startsWith(QLatin1String("calculatorFieldHelp_")))
            button->hide();
    }
    // The show-all button is hidden but has to stay in existence, because PolishShownResult still
    // clicks it.
    for (QPushButton *button : findChildren<QPushButton *>()) {
        if (button->objectName().startsWith(QLatin1String("calculatorHelp_"))
            || button->objectName().startsWith(QLatin1String("calculatorShowAll_")))
            button->hide();
    }
    for (QPlainTextEdit *output : findChildren<QPlainTextEdit *>()) {
        QFont outputFont(QStringLiteral("Microsoft YaHei UI"));
        outputFont.setPixelSize(16);
        output->setFont(outputFont);
        output->document()->setDefaultFont(outputFont);
        output->setAccessibleName(QStringLiteral("股权所得完整计算结果"));
        output->setMinimumHeight(180);
        // The caption takes the output's index and pushes the output one place down. An index of
        // -1 means the output is not a direct item of this layout, and no caption is added.
        if (auto *layout = qobject_cast<QVBoxLayout *>(output->parentWidget()->layout())) {
            const int index = layout->indexOf(output);
            if (index >= 0)
                layout->insertWidget(index, new QLabel(QStringLiteral("结果"), output->parentWidget()));
        }
    }
    // Push buttons in a QDialog are auto-default, so Enter in the amount field would otherwise
    // press one of them.
    for (QPushButton *button : findChildren<QPushButton *>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
}

// Derives captions, visible rows and diagram afresh from the combo boxes, so it can run at any
// time and in any order of changes.
void QGQDlg::UpdateEquityChoices()
{
    auto *investor = findChild<QComboBox *>(EquityInput("investor"));
    auto *target = findChild<QComboBox *>(EquityInput("target"));
    const bool transfer = m_mode && m_mode->currentData().toDouble() == 1;
    const QString amount = transfer ? QStringLiteral("股权转让溢价所得") : QStringLiteral("股份分红收入");
    if (m_amountLabel)
        m_amountLabel->setText(amount);
    if (m_gross)
        m_gross->setAccessibleName(amount + QStringLiteral("（元）"));
    const int investorIndex = investor ? investor->currentIndex() : -1;
    // Index 1 is the limited company, the one investor whose company nature is asked for.
    if (m_companyNatureRow)
        m_companyNatureRow->setVisible(investorIndex == 1);
    // A sole proprietorship as target is offered only to an individual, investor index 0.
    if (auto *sole = findChild<QWidget *>(EquityInput("target") + QStringLiteral("_choice_2")))
        sole->setVisible(investorIndex == 0);
    // Clears a choice that has just been hidden. With target 2 and the investor going from 0 to 1,
    // the index becomes -1; the change signal runs this method once more, that inner run finds
    // nothing to clear, and this one goes on to read -1 below.
    if (target && investorIndex != 0 && target->currentIndex() == 2)
        target->setCurrentIndex(-1);
    if (!m_diagram)
        return;
    static const char *const investors[] = {"个人股东", "有限公司股东", "个人独资企业股东", "合伙企业股东"};
    static const char *const targets[] = {"有限公司", "合伙企业", "个人独资企业"};
    const int targetIndex = target ? target->currentIndex() : -1;
    m_diagram->investorIndex = investorIndex;
    m_diagram->investorText = investorIndex >= 0 && investorIndex < 4 ? QString::fromUtf8(investors[investorIndex])
                                                                        : QStringLiteral("请选择投资者");
    m_diagram->targetText = targetIndex >= 0 && targetIndex < 3 ? QString::fromUtf8(targets[targetIndex])
                                                                 : QStringLiteral("请选择被投资者");
    // The diagram's words are painted rather than held in labels, so assistive tools get them from
    // this name.
    m_diagram->setAccessibleName(m_diagram->investorText + QStringLiteral("投资") + m_diagram->targetText);
    m_diagram->Restart();
}

QString QGQDlg::CheckGrossAmount() const
{
    static const QRegularExpression shape(QStringLiteral("^[0-9]+(?:\\.[0-9]{1,2})?$"));
    const QString text = m_gross ? m_gross->text().trimmed() : QString();
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (ok && std::isfinite(value) && value > 0 && value <= 1000000000000.0 && shape.match(text).hasMatch())
        return QString();
    return QStringLiteral("请填写大于 0 且不超过一万亿元的金额，最多两位小数；转让模式填写溢价所得。");
}

// Rewrites the finished output in place: drops the parameter list and leading headings, then
// colours the numbers. The steps follow each other because replacing the text discards formatting
// and shifts positions.
void QGQDlg::PolishShownResult(const QString &scenarioId)
{
    // Clicked before the text is read, so that the trimming below works on what the click leaves
    // in the output. click() also works on a hidden button.
    if (auto *showAll = findChild<QPushButton *>(QStringLiteral("calculatorShowAll_") + scenarioId))
        showAll->click();
    auto *output = findChild<QPlainTextEdit *>(QStringLiteral("calculatorOutput_") + scenarioId);
    if (!output)
        return;
    QString text = output->toPlainText();
    const QString parameters = QStringLiteral("\n本次参数（金额：元）");
    // The last occurrence is used, so an earlier mention of the same heading does not cut off
    // results. The pattern starts with the line break, which goes too.
    const int cut = text.lastIndexOf(parameters);
    if (cut >= 0)
        text.truncate(cut);
    QStringList lines = text.split(QLatin1Char('\n'));
    static const QStringList headings{QStringLiteral("股权分红与转让"),
        QStringLiteral("测算结果仅供参考，请结合实际业务和适用政策复核。"), QStringLiteral("计算过程与说明")};
    // Removes headings only while they lead the text; the first other line, even a blank one, ends
    // the loop, and the same words further down stay.
    while (!lines.isEmpty() && headings.contains(lines.first()))
        lines.removeFirst();
    output->setPlainText(lines.join(QLatin1Char('\n')));

    // A percent or per mille sign is coloured with its number, so "12.50%" is one match; a sign in
    // front or a thousands comma is not included.
    static const QRegularExpression number(QStringLiteral("[0-9]+(?:\\.[0-9]+)?(?:%|‰)?"));
    QTextCharFormat highlight;
    highlight.setForeground(QColor(QStringLiteral("#087F5B")));
    highlight.setFontWeight(63);
    // Read back from the widget so that match offsets equal document positions; each line break
    // counts as one in both.
    const QString shown = output->toPlainText();
    auto matches = number.globalMatch(shown);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        QTextCursor cursor(output->document());
        cursor.setPosition(match.capturedStart());
        cursor.setPosition(match.capturedEnd(), QTextCursor::KeepAnchor);
        // Merging changes just the colour and the weight and keeps the output's font.
        cursor.mergeCharFormat(highlight);
    }
    output->moveCursor(QTextCursor::Start);

    if (auto *page = findChild<QWidget *>(QStringLiteral("calculatorPage_") + scenarioId)) {
        // Looks at the page's direct children only, so labels nested inside the form are not
        // touched. Status texts with another beginning, such as an error, stay as they are.
        for (QLabel *label : page->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (label->text().startsWith(QStringLiteral("计算完成")))
                label->setText(QStringLiteral("计算完成。"));
        }
    }
}

// When embedded, the base's reject is not reached and the owner decides through BackRequested what
// to show instead. The activity is stopped before the signal, so listeners called directly find it
// already halted.
void QGQDlg::reject()
{
    if (IsEmbedded()) {
        if (Session())
            Session()->StopActivity();
        emit BackRequested();
        return;
    }
    CalculatorDialog::reject();
}

// Covers the ways of leaving that do not pass through reject, such as a container switching to
// another page.
void QGQDlg::hideEvent(QHideEvent *event)
{
    if (Session())
        Session()->StopActivity();
    CalculatorDialog::hideEvent(event);
}
