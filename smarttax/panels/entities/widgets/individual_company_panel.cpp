#include "smarttax/panels/entities/widgets/individual_company_panel.h"

#include "smarttax/payroll/deduction_items_dialog.h"
#include "smarttax/payroll/social_contribution_dialog.h"
#include "widgets/footer_reading.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBrowser>
#include <QToolButton>

#include <cmath>

namespace smarttax {
namespace {

const char kPanelStyle[] =
    "QWidget#individualCompanyPanel { background: #FFFFFF; color: #164B82; }"
    "#individualCompanyPanel QLabel, #individualCompanyPanel QRadioButton { color: #164B82; font-size: 14px;"
    " background: transparent; }"
    "#individualCompanyPanel QLineEdit, #individualCompanyPanel QComboBox { color: #173B63; background: #FFFFFF;"
    " border: 1px solid #B8CEE5; border-radius: 3px; padding: 1px 5px; min-height: 0; font-size: 14px; }"
    "#individualCompanyPanel QLineEdit:focus, #individualCompanyPanel QComboBox:focus { border: 1px solid #1768B3; }"
    "#individualCompanyPanel QLineEdit[inputError=\"true\"] { border: 1px solid #B4233F; }"
    "#individualCompanyPanel QToolButton { background: transparent; border: none; padding: 0; }"
    "#individualCompanyPanel QToolButton:focus { border: 1px solid #1768B3; }";

const char kBrowserStyle[] =
    "QTextBrowser{background:#F7FBFF;color:#164B82;border:1px solid #B8CEE5;padding:4px;font-size:14px;}";

const char kMaterialStyle[] =
    "QPushButton{color:#1768B3;background:transparent;border:0;padding:2px 0;min-height:0;font-size:13px;"
    "font-weight:600;text-decoration:underline;}QPushButton:disabled{color:#526D88;}";

const char *const kAmountKeys[] = {"gross", "cost", "salary", "bonus", "social", "fund", "special"};

}   // namespace

IndividualCompanyPanel::IndividualCompanyPanel(const QMap<QString, QWidget *> &pageEditors,
                                               IndividualCompanyChoices *pageChoices, const QIcon &hintIcon,
                                               QWidget *parent)
    : QWidget(parent), editors(pageEditors), choices(pageChoices)
{
    setObjectName(QStringLiteral("individualCompanyPanel"));
    setAttribute(Qt::WA_StyledBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setStyleSheet(QString::fromUtf8(kPanelStyle));
    mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(6);

    if (auto payment = qobject_cast<QComboBox *>(editors.value(QStringLiteral("payment")))) {
        const int once = payment->findData(0);
        const int quarterly = payment->findData(1);
        if (once >= 0)
            payment->setItemText(once, QStringLiteral("一次性取得"));
        if (quarterly >= 0)
            payment->setItemText(quarterly, QStringLiteral("按季度分批取得"));
    }

    auto row1 = new QHBoxLayout;
    row1->setSpacing(8);
    AddField(row1, QStringLiteral("gross"), QStringLiteral("一年总收入"), 140);
    row1->addSpacing(12);
    AddField(row1, QStringLiteral("payment"), QStringLiteral("收入取得方式"), 155);
    row1->addSpacing(12);
    AddField(row1, QStringLiteral("region"), QStringLiteral("所在地区"), 110);
    row1->addStretch(1);
    mainLayout->addLayout(row1);

    auto row2 = new QHBoxLayout;
    row2->setSpacing(8);
    AddField(row2, QStringLiteral("cost"),
             QStringLiteral("一年总成本费用（不含老板工资、年终奖及社保公积金的个人和公司承担部分）"), 130);
    row2->addStretch(1);
    mainLayout->addLayout(row2);

    AddChoiceGroup(QStringLiteral("individualSocial"), QStringLiteral("个体户老板社保、公积金缴纳方式"),
                   {QStringLiteral("老板没有在其他单位上班，在个体户缴纳社保和公积金，其实就是以灵活就业形式缴纳"),
                    QStringLiteral("老板没有在其他单位上班，但自己不交社保和公积金"),
                    QStringLiteral("老板在其他单位上班，在其他单位领工资，交了社保和公积金")});
    AddChoiceGroup(
        QStringLiteral("companySalary"), QStringLiteral("公司老板工资发放方式，以及社保、公积金缴纳方式"),
        {QStringLiteral("在本单位发放固定工资＋年终奖，在本单位交社保和公积金，没有在其他单位上班"),
         QStringLiteral("由程序自动测算在本单位最合适的工资＋年终奖，在本单位交社保和公积金，没有在其他单位上班"),
         QStringLiteral("由程序自动测算在本单位最合适的工资＋年终奖，同时还在其他单位上班领工资，在其他单位已经交了社保和公积金")});

    auto row3 = new QHBoxLayout;
    row3->setSpacing(10);
    const struct {
        const char *key;
        const char *label;
        const char *button;
    } cells[] = {{"salary", "月工资", nullptr},
                 {"bonus", "年终奖", nullptr},
                 {"social", "个人每月交社保", "编辑社保和公积金"},
                 {"fund", "个人每月交公积金", nullptr},
                 {"special", "每月专项附加扣除", "编辑专项附加扣除"}};
    for (const auto &cell : cells) {
        const QString key = QString::fromLatin1(cell.key);
        QWidget *editor = editors.value(key);
        if (!editor)
            continue;
        auto box = new QWidget(this);
        auto column = new QVBoxLayout(box);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(3);
        column->addWidget(MakeFieldLabel(key, QString::fromUtf8(cell.label)));
        auto line = new QHBoxLayout;
        line->setSpacing(3);
        editor->setParent(box);
        editor->setMinimumWidth(0);
        editor->setMaximumWidth(QWIDGETSIZE_MAX);
        editor->setFixedHeight(26);
        editor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        editor->show();
        line->addWidget(editor, 1);
        if (cell.button) {
            auto button = new QToolButton(box);
            button->setObjectName(QStringLiteral("individualCompanyEdit_") + key);
            button->setIcon(hintIcon);
            button->setIconSize(QSize(18, 18));
            button->setFixedSize(24, 24);
            button->setAccessibleName(QString::fromUtf8(cell.button));
            button->setToolTip(QString::fromUtf8(cell.button));
            if (key == QLatin1String("social"))
                connect(button, &QToolButton::clicked, this, [this] { EditSocialContribution(); });
            else
                connect(button, &QToolButton::clicked, this, [this] { EditDeductions(); });
            line->addWidget(button);
        }
        column->addLayout(line);
        row3->addWidget(box, 1);
        if (key == QLatin1String("social") || key == QLatin1String("fund") || key == QLatin1String("special")) {
            if (auto edit = qobject_cast<QLineEdit *>(editor))
                connect(edit, &QLineEdit::textChanged, this, [this, key] { ResetChoiceFor(key); });
        }
    }
    mainLayout->addLayout(row3);
}

IndividualCompanyPanel::~IndividualCompanyPanel()
{
    if (resultBrowser && resultBrowser->viewport())
        resultBrowser->viewport()->removeEventFilter(this);
}

QLabel *IndividualCompanyPanel::MakeFieldLabel(const QString &key, const QString &text)
{
    auto label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("individualCompanyLabel_") + key);
    if (QWidget *editor = editors.value(key)) {
        label->setBuddy(editor);
        editor->setAccessibleName(text);
    }
    labels.insert(key, label);
    return label;
}

void IndividualCompanyPanel::AddField(QBoxLayout *row, const QString &key, const QString &text, int width)
{
    QWidget *editor = editors.value(key);
    if (!editor)
        return;
    row->addWidget(MakeFieldLabel(key, text));
    editor->setParent(this);
    editor->setMinimumWidth(width);
    editor->setMaximumWidth(width < 1 ? QWIDGETSIZE_MAX : width);
    editor->setFixedHeight(26);
    editor->show();
    row->addWidget(editor);
    if (qobject_cast<QLineEdit *>(editor))
        row->addWidget(new QLabel(QStringLiteral("元"), this));
}

void IndividualCompanyPanel::AddChoiceGroup(const QString &key, const QString &title, const QStringList &options)
{
    auto combo = qobject_cast<QComboBox *>(editors.value(key));
    if (!combo)
        return;
    auto heading = new QWidget(this);
    heading->setObjectName(QStringLiteral("individualCompanyChoiceHeading_") + key);
    auto headingLayout = new QHBoxLayout(heading);
    headingLayout->setContentsMargins(0, 0, 0, 0);
    headingLayout->setSpacing(8);
    QLabel *titleLabel = MakeFieldLabel(key, title);
    titleLabel->setParent(heading);
    titleLabel->setObjectName(QStringLiteral("individualCompanyGroupTitle_") + key);
    titleLabel->setStyleSheet(QStringLiteral("font-weight:600;padding-top:3px;"));
    titleLabel->setSizePolicy(QSizePolicy::Expanding, titleLabel->sizePolicy().verticalPolicy());
    titleLabel->setWordWrap(true);
    headingLayout->addWidget(titleLabel, 1);
    auto hint = new QLabel(QStringLiteral("按实际情况选择一项"), heading);
    hint->setObjectName(QStringLiteral("individualCompanyChoiceHint_") + key);
    hint->setStyleSheet(QStringLiteral("color:#53779B;font-size:12px;font-weight:400;"));
    hint->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    hint->setAccessibleName(hint->text());
    headingLayout->addWidget(hint);
    mainLayout->addWidget(heading);
    combo->setParent(this);
    combo->hide();

    auto group = new QButtonGroup(this);
    group->setObjectName(QStringLiteral("individualCompanyOptions_") + key);
    bool currentIsNumber = false;
    const int current = combo->currentData().toInt(&currentIsNumber);
    for (int i = 0; i < options.size(); ++i) {
        auto radio = new QRadioButton(options.at(i), this);
        radio->setObjectName(QStringLiteral("individualCompanyOption_%1%2").arg(key).arg(i));
        radio->setChecked(currentIsNumber && current == i);
        group->addButton(radio, i);
        mainLayout->addWidget(radio);
        connect(radio, &QRadioButton::clicked, combo, [combo, i] {
            const int index = combo->findData(i);
            if (index >= 0)
                combo->setCurrentIndex(index);
        });
    }
    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), group, [combo, group] {
        bool ok = false;
        const int id = combo->currentData().toInt(&ok);
        if (QAbstractButton *button = ok ? group->button(id) : nullptr)
            button->setChecked(true);
    });
    if (!group->buttons().isEmpty())
        titleLabel->setBuddy(group->button(0));
}

void IndividualCompanyPanel::ResetChoiceFor(const QString &key)
{
    if (!choices)
        return;
    if (key == QLatin1String("special"))
        choices->deduction = DeductionChoice();
    else
        choices->social = SocialContributionChoice();
}

void IndividualCompanyPanel::SetAmountText(const QString &key, qint64 cents)
{
    auto edit = qobject_cast<QLineEdit *>(editors.value(key));
    if (!edit)
        return;
    const bool blocked = edit->blockSignals(true);
    edit->setText(QString::number(static_cast<double>(cents) / 100.0, 'f', 2));
    edit->blockSignals(blocked);
}

bool IndividualCompanyPanel::EditSocialContribution()
{
    if ((canEdit && !canEdit()) || !choices)
        return false;
    const quint64 noted = generation ? generation() : 0;
    QPointer<IndividualCompanyPanel> self(this);
    SocialContributionDialog dialog(choices->social, window());
    const int answer = dialog.exec();
    // The page may have gone, or its result moved on, while the dialog was open.
    if (answer != QDialog::Accepted || !self || (canEdit && !canEdit()) || (generation && generation() != noted))
        return false;
    const SocialContributionChoice choice = dialog.Choice();
    QString message;
    const bool current = VerifySocialRegionCurrent(choice, &message);
    if (current) {
        const SocialContributionAmounts amounts = ComputeSocialContribution(choice, 0);
        SetAmountText(QStringLiteral("social"), amounts.employeeSocialCents);
        SetAmountText(QStringLiteral("fund"), amounts.employeeHousingCents);
        choices->social = choice;
        if (onChanged)
            onChanged();
    } else if (showInputError) {
        showInputError(message, QStringLiteral("social"));
    }
    return current;
}

bool IndividualCompanyPanel::EditDeductions()
{
    if ((canEdit && !canEdit()) || !choices)
        return false;
    const quint64 noted = generation ? generation() : 0;
    QPointer<IndividualCompanyPanel> self(this);
    DeductionItemsDialog dialog(choices->deduction, window());
    const int answer = dialog.exec();
    if (answer != QDialog::Accepted || !self || (canEdit && !canEdit()) || (generation && generation() != noted))
        return false;
    const DeductionChoice choice = dialog.Choice();
    QString message;
    const bool current = choice.MatchesCurrentRules(&message);
    if (current) {
        SetAmountText(QStringLiteral("special"), choice.amounts.monthlyCents);
        choices->deduction = choice;
        if (onChanged)
            onChanged();
    } else if (showInputError) {
        showInputError(message, QStringLiteral("special"));
    }
    return current;
}

void IndividualCompanyPanel::RememberWidget(QWidget *widget)
{
    BorrowedWidget record;
    record.widget = widget;
    record.parent = widget->parentWidget();
    record.minimumSize = widget->minimumSize();
    record.maximumSize = widget->maximumSize();
    record.sizePolicy = widget->sizePolicy();
    record.styleSheet = widget->styleSheet();
    if (auto button = qobject_cast<QAbstractButton *>(widget))
        record.text = button->text();
    record.toolTip = widget->toolTip();
    record.hidden = widget->isHidden();
    if (QWidget *parent = widget->parentWidget()) {
        if (QLayout *layout = parent->layout()) {
            record.index = layout->indexOf(widget);
            auto box = qobject_cast<QBoxLayout *>(layout);
            if (box && record.index >= 0)
                record.stretch = box->stretch(record.index);
        }
    }
    borrowed << record;
}

void IndividualCompanyPanel::SetupResultBrowsers(QWidget *actionBar, QTextBrowser *browser)
{
    if (!actionBar || !browser)
        return;
    RememberWidget(actionBar);
    RememberWidget(browser);
    for (QWidget *child : actionBar->findChildren<QWidget *>())
        RememberWidget(child);
    resultBrowser = browser;
    borrowedLayout = qobject_cast<QBoxLayout *>(actionBar->layout());
    savedStretches.clear();
    if (borrowedLayout) {
        for (int i = 0; i < borrowedLayout->count(); ++i)
            savedStretches << borrowedLayout->stretch(i);
    }
    savedDocumentCss = browser->document()->defaultStyleSheet();
    savedDocumentMargin = browser->document()->documentMargin();
    savedVerticalPolicy = browser->verticalScrollBarPolicy();
    savedHorizontalPolicy = browser->horizontalScrollBarPolicy();
    savedWrapMode = browser->wordWrapMode();

    actionBar->setParent(this);
    mainLayout->addWidget(actionBar);
    actionBar->show();

    browser->setParent(this);
    browser->setMinimumSize(0, 120);
    browser->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    browser->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    browser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    browser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    browser->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    browser->document()->setDocumentMargin(4);
    browser->document()->setDefaultStyleSheet(QStringLiteral("p{margin-top:0px;margin-bottom:3px;}"));
    browser->setStyleSheet(QString::fromLatin1(kBrowserStyle));
    browser->viewport()->installEventFilter(this);
    mainLayout->addWidget(browser, 1);
    browser->show();
}

void IndividualCompanyPanel::AddMaterialLinks(const QList<QPair<QString, QString>> &links,
                                              const std::function<bool(const QString &)> &isAvailable,
                                              const std::function<void(const QString &)> &open)
{
    auto row = new FooterReading::Row;
    row->setSpacing(12);
    const QString original = QStringLiteral("original:");
    for (const auto &link : links) {
        auto button = new QPushButton(link.first, this);
        button->setObjectName(QStringLiteral("individualCompanyMaterial"));
        MakeFooterReadingLink(button, 0);
        if (link.second.startsWith(original))
            button->setProperty("originalHelpId", link.second.mid(original.size()));
        button->setProperty("resourceId", link.second);
        button->setEnabled(isAvailable && isAvailable(link.second));
        button->setStyleSheet(QString::fromLatin1(kMaterialStyle));
        button->setCursor(Qt::PointingHandCursor);
        const QString id = link.second;
        connect(button, &QPushButton::clicked, this, [open, id] {
            if (open)
                open(id);
        });
        row->addWidget(button);
    }
    row->addStretch(1);
    mainLayout->addLayout(row);
}

QString IndividualCompanyPanel::RestyledHtml(const QString &html, int pixels)
{
    static const QRegularExpression heading(QStringLiteral("^\\s*<h3[^>]*>计算过程与说明</h3>"));
    static const QRegularExpression styledDiv(QStringLiteral("<div\\s+style=['\"][^'\"]*['\"]>"));
    static const QRegularExpression fontSize(QStringLiteral("font-size:\\s*[0-9]+px"));
    QString text = html;
    text.remove(heading);
    text.replace(styledDiv, QStringLiteral("<div>"));
    const struct {
        const char *from;
        const char *to;
    } colours[] = {{"#e8e810", "#9A5800"}, {"#f4550c", "#B4233F"}, {"#01c5e0", "#1768B3"},
                   {"#e3dfdc", "#164B82"}, {"#d87819", "#9A5800"}, {"#F0F0F0", "#164B82"},
                   // the marked figures (合计缴税), pink on this light view otherwise
                   {"#ef63fc", "#8E24AA"}};
    for (const auto &colour : colours)
        text.replace(QLatin1String(colour.from), QLatin1String(colour.to), Qt::CaseInsensitive);
    text.replace(fontSize, QStringLiteral("font-size:%1px").arg(pixels));
    return QStringLiteral("<div style='color:#164B82;font-size:%1px'>%2</div>").arg(pixels).arg(text);
}

void IndividualCompanyPanel::RenderResultHtml()
{
    if (!resultBrowser || detached || rendering || resultHtml.isEmpty())
        return;
    rendering = true;
    QTextBrowser *browser = resultBrowser;
    int pixels = 14;
    bool fits = false;
    for (int size : {14, 13}) {
        pixels = size;
        browser->setHtml(RestyledHtml(resultHtml, size));
        browser->document()->setTextWidth(browser->viewport()->width());
        fits = browser->viewport()->height() >= browser->document()->size().height();
        if (fits)
            break;
    }
    browser->setProperty("individualCompanyFontPixels", pixels);
    browser->setProperty("individualCompanyPreviewFits", fits);
    rendering = false;
}

bool IndividualCompanyPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && resultBrowser && watched == resultBrowser->viewport())
        RenderResultHtml();
    return QWidget::eventFilter(watched, event);
}

void IndividualCompanyPanel::ClearPreview()
{
    resultHtml.clear();
    if (!resultBrowser)
        return;
    resultBrowser->setStyleSheet(QString::fromLatin1(kBrowserStyle));
    resultBrowser->clear();
    resultBrowser->setProperty("individualCompanyPreviewFits", QVariant());
    resultBrowser->setProperty("individualCompanyFontPixels", QVariant());
}

void IndividualCompanyPanel::Detach()
{
    if (detached)
        return;
    detached = true;
    if (resultBrowser) {
        resultBrowser->viewport()->removeEventFilter(this);
        resultBrowser->document()->setDefaultStyleSheet(savedDocumentCss);
        resultBrowser->document()->setDocumentMargin(savedDocumentMargin);
        resultBrowser->setVerticalScrollBarPolicy(static_cast<Qt::ScrollBarPolicy>(savedVerticalPolicy));
        resultBrowser->setHorizontalScrollBarPolicy(static_cast<Qt::ScrollBarPolicy>(savedHorizontalPolicy));
        resultBrowser->setWordWrapMode(static_cast<QTextOption::WrapMode>(savedWrapMode));
    }
    for (const BorrowedWidget &record : qAsConst(borrowed)) {
        if (!record.widget || !record.parent)
            continue;
        QWidget *widget = record.widget;
        if (widget->parentWidget() != record.parent) {
            widget->setParent(record.parent);
            auto box = qobject_cast<QBoxLayout *>(record.parent->layout());
            if (box && record.index >= 0)
                box->insertWidget(qMin(record.index, box->count()), widget, record.stretch);
        }
        widget->setMinimumSize(record.minimumSize);
        widget->setMaximumSize(record.maximumSize);
        widget->setSizePolicy(record.sizePolicy);
        widget->setStyleSheet(record.styleSheet);
        widget->setToolTip(record.toolTip);
        widget->setVisible(!record.hidden);
        if (auto button = qobject_cast<QAbstractButton *>(widget))
            button->setText(record.text);
    }
    if (borrowedLayout) {
        for (int i = 0; i < savedStretches.size() && i < borrowedLayout->count(); ++i)
            borrowedLayout->setStretch(i, savedStretches.at(i));
    }
}

QVariantMap IndividualCompanyPanel::StateInYuan(QVariantMap state)
{
    if (state.value(QStringLiteral("_unit")).toInt() == 1) {
        for (const char *name : kAmountKeys) {
            const QString key = QString::fromLatin1(name);
            if (!state.contains(key))
                continue;
            bool ok = false;
            const double value = state.value(key).toString().trimmed().toDouble(&ok);
            if (ok && std::isfinite(value))
                state.insert(key, QString::number(value * 10000, 'f', 2));
        }
    }
    state.insert(QStringLiteral("_unit"), 0);
    return state;
}

}   // namespace smarttax
