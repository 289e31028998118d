// Pages that compare several ways of receiving the same income: the shared
// inputs sit compactly in the input pane, and every way gets a card in the
// result pane with the inputs only it needs and a result view of its own.

#include "smarttax/workspace/mode_card_pages.h"

#include "smarttax/workspace/panel_hosts.h"
#include "smarttax/workspace/smart_tax_workspace.h"
#include "smarttax/workspace/workspace_widgets.h"
#include "widgets/original_help_footer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

using namespace smarttax;

namespace {

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

const QColor kIdle(QStringLiteral("#315A80"));
const char kSavedFormStyle[] = "modeCardSavedFormStyle";
const char kSavedReportStyle[] = "modeCardSavedReportStyle";
const QColor kError(QStringLiteral("#B4233F"));

QHBoxLayout *InnerLine(QWidget *row)
{
    auto rowLayout = row ? qobject_cast<QBoxLayout *>(row->layout()) : nullptr;
    if (!rowLayout || rowLayout->count() == 0)
        return nullptr;
    return qobject_cast<QHBoxLayout *>(rowLayout->itemAt(0)->layout());
}

}   // namespace

namespace smarttax::workspace {

QString ModeCardSection(const QString &html, const QString &title)
{
    static const QRegularExpression heading(QStringLiteral("<h3[^>]*>([^<]*)</h3>"),
                                            QRegularExpression::CaseInsensitiveOption);
    QRegularExpressionMatchIterator it = heading.globalMatch(html);
    int start = -1;
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (start >= 0)
            return html.mid(start, match.capturedStart() - start);
        if (match.captured(1).trimmed() == title)
            start = match.capturedEnd();
    }
    return start >= 0 ? html.mid(start) : QString();
}

QStringList ModeCardOptionTitles(const QString &scenarioId)
{
    if (scenarioId == QLatin1String("intermediary"))
        return Text("工资奖金|劳务报酬|核定个体户|查账个体户|个独及合伙企业|有限公司").split(QLatin1Char('|'));
    if (scenarioId == QLatin1String("income-forms"))
        return Text("工资与年终奖|劳务报酬|核定征收个体户|查账征收个体户").split(QLatin1Char('|'));
    return {};
}

QRect FixedFieldPlace(const QString &host, const QString &key)
{
    if (host != QLatin1String("smartTaxIncomeFormCommon"))
        return {};
    static const QHash<QString, QRect> places {
        {QStringLiteral("gross"), QRect(0, 0, 2, 1)},  {QStringLiteral("region"), QRect(2, 0, 1, 1)},
        {QStringLiteral("social"), QRect(0, 1, 1, 1)}, {QStringLiteral("fund"), QRect(1, 1, 1, 1)},
        {QStringLiteral("special"), QRect(2, 1, 1, 1)}, {QStringLiteral("socialMode"), QRect(0, 2, 3, 1)},
    };
    return places.value(key);
}

}   // namespace smarttax::workspace

bool SmartTaxWorkspace::IsModeCardPage(const QString &scenarioId)
{
    return scenarioId == QLatin1String("income-forms") || scenarioId == QLatin1String("intermediary");
}

ResultBrowser *SmartTaxWorkspace::AddModeCard(int index, const QString &title, int headerSpacing, QHBoxLayout **header)
{
    auto card = new QFrame(m_modeCards);
    card->setObjectName(QStringLiteral("smartTaxModeCard"));
    auto layout = new QVBoxLayout(card);
    layout->setContentsMargins(0, 0, 0, 3);
    layout->setSpacing(2);
    auto row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(headerSpacing);
    auto label = new QLabel(title, card);
    label->setObjectName(QStringLiteral("smartTaxModeTitle"));
    label->setWordWrap(false);
    label->ensurePolished();   // measured in the font the style sheet gives it
    label->setFixedWidth(label->fontMetrics().horizontalAdvance(title) + 5);
    row->addWidget(label);
    layout->addLayout(row);

    auto view = new ResultBrowser(card);
    view->setObjectName(QStringLiteral("smartTaxModeResult") + QString::number(index));
    view->setAccessibleName(title + Text("测算结果"));
    view->setFont(m_resultBrowser->font());
    view->setFrameShape(QFrame::NoFrame);
    view->setOpenLinks(false);
    view->setOpenExternalLinks(false);
    StyleResultBrowser(view, 0);
    view->SetStatus(Text("尚未测算"), kIdle);
    InstallResultContextMenu(view);
    layout->addWidget(view, 1);
    m_optionViews << view;
    *header = row;
    return view;
}

void SmartTaxWorkspace::PlaceModeCardInput(QHBoxLayout *header, const QString &key, const QString &text, int labelWidth,
                                           int editorWidth, int rowWidth)
{
    QWidget *row = m_fieldRows.value(key);
    QLabel *label = m_fieldLabels.value(key);
    QWidget *editor = m_fieldEditors.value(key);
    if (!row || !label || !editor)
        return;
    label->setText(text);
    label->setWordWrap(false);
    // Never narrower than its text in the font the page has.
    label->ensurePolished();
    const int needed = label->fontMetrics().horizontalAdvance(text) + 2;
    label->setFixedWidth(qMax(labelWidth, needed));
    if (rowWidth > 0)
        rowWidth += qMax(0, needed - labelWidth);
    editor->setMinimumWidth(editorWidth);
    editor->setFixedHeight(26);
    if (rowWidth > 0)
        row->setFixedWidth(rowWidth);
    row->setParent(header->parentWidget());
    header->addWidget(row);
    row->show();
}

void SmartTaxWorkspace::ArrangeModeCardPage()
{
    const QString id = m_currentId;
    if (id == QLatin1String("equity-structure")) {
        m_detail->setProperty("layoutMode", QStringLiteral("equity-board"));
        m_inputTitle->setText(Text("股权架构评估"));
        m_formLayout->setSpacing(4);
        return;
    }
    if (id == QLatin1String("people-planning")) {
        m_inputTitle->hide();
        DropGenericFieldSections();
        const auto makeHost = [this](const char *name, const QStringList &keys) {
            auto host = new QWidget(m_inputForm);
            host->setObjectName(QLatin1String(name));
            host->setProperty("fieldIds", keys);
            host->setProperty("columns", 3);
            auto grid = new QGridLayout(host);
            grid->setContentsMargins(0, 0, 0, 0);
            grid->setHorizontalSpacing(8);
            grid->setVerticalSpacing(2);
            return grid;
        };
        QGridLayout *common = makeHost("smartTaxPeopleCommon", {QStringLiteral("gross"), QStringLiteral("months")});
        QGridLayout *deductions = makeHost(
            "smartTaxPeopleDeductions", {QStringLiteral("social"), QStringLiteral("fund"), QStringLiteral("special")});
        // Given back when the page is left.
        m_inputForm->setProperty(kSavedFormStyle, m_inputForm->styleSheet());
        SetStyleSheetIfChanged(m_inputForm,
                               QStringLiteral("QLineEdit{min-height:24px;max-height:24px;padding:0 5px;font-"
                                              "size:14px;}QLabel#smartTaxFieldLabel{font-size:13px;}"));
        struct Entry {
            const char *key;
            const char *label;
            int width;
        };
        const Entry entries[] = {{"gross", "税前年收入总额", 130},
                                 {"months", "工资一年发放总月份", 145},
                                 {"social", "个人每月交社保", 125},
                                 {"fund", "个人每月交公积金", 125},
                                 {"special", "每月专项附加扣除", 125}};
        for (int i = 0; i < 5; ++i) {
            const QString key = QLatin1String(entries[i].key);
            QWidget *row = m_fieldRows.value(key);
            QLabel *label = m_fieldLabels.value(key);
            QWidget *editor = m_fieldEditors.value(key);
            if (!row)
                continue;
            if (label) {
                label->setText(Text(entries[i].label));
                label->setFixedWidth(entries[i].width);
                label->setWordWrap(false);
            }
            if (editor) {
                editor->setMinimumWidth(80);
                editor->setFixedHeight(26);
                if (auto line = qobject_cast<QLineEdit *>(editor))
                    line->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                if (auto combo = qobject_cast<QComboBox *>(editor)) {
                    combo->setEditable(true);
                    combo->lineEdit()->setReadOnly(true);
                    combo->lineEdit()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                }
            }
            row->layout()->setSpacing(0);
            QGridLayout *grid = i < 2 ? common : deductions;
            row->setParent(grid->parentWidget());
            if (i == 0)
                grid->addWidget(row, 0, 0, 1, 2);
            else if (i == 1)
                grid->addWidget(row, 0, 2);
            else
                grid->addWidget(row, 0, i - 2);
            row->show();
        }
        m_formLayout->addWidget(common->parentWidget());
        m_formLayout->addWidget(deductions->parentWidget());
        return;
    }
    if (!IsModeCardPage(id))
        return;
    const bool forms = id == QLatin1String("income-forms");

    // The generic sections go; their rows move into the page's own hosts.
    DropGenericFieldSections();

    // 重置 drops this page's confirmed choices; the other page keeps its own.
    if (m_resetting && forms) {
        m_hosts->incomeFormsSocialChoice = smarttax::SocialContributionChoice();
        m_hosts->incomeFormsDeductionChoice = smarttax::DeductionChoice();
    } else if (m_resetting) {
        m_hosts->intermediarySocialChoice = smarttax::SocialContributionChoice();
        m_hosts->intermediaryDeductionChoice = smarttax::DeductionChoice();
    }
    for (const char *key : {"social", "fund"}) {
        auto line = qobject_cast<QLineEdit *>(m_fieldEditors.value(QLatin1String(key)));
        if (!line)
            continue;
        // A changed amount cancels the contribution confirmed in the dialog;
        // on the intermediary page only what the user types counts.
        if (forms)
            connect(line, &QLineEdit::textChanged, this,
                    [this] { m_hosts->incomeFormsSocialChoice = smarttax::SocialContributionChoice(); });
        else
            connect(line, &QLineEdit::textEdited, this,
                    [this] { m_hosts->intermediarySocialChoice = smarttax::SocialContributionChoice(); });
    }

    // The card area takes the place of the single result view.
    m_modeCards = new QWidget(m_resultBrowser->parentWidget());
    m_modeCards->setObjectName(QStringLiteral("smartTaxModeCards"));
    auto modeGrid = new QGridLayout(m_modeCards);
    modeGrid->setContentsMargins(0, 0, 0, 0);
    int at = -1;
    if (QBoxLayout *pane = HoldingLayout(m_resultBrowser->parentWidget()->layout(), m_resultBrowser, &at))
        pane->insertWidget(at, m_modeCards, 1);
    m_resultBrowser->hide();

    if (forms)
        ArrangeIncomeFormsPage(modeGrid);
    else
        ArrangeIntermediaryPage(modeGrid);
    m_modeCards->show();
}

void SmartTaxWorkspace::ArrangeIncomeFormsPage(QGridLayout *modeGrid)
{
    m_inputTitle->setText(Text("四种收入方式的共同条件"));
    m_formLayout->setSpacing(4);
    for (QWidget *editor : qAsConst(m_fieldEditors)) {
        if (auto line = qobject_cast<QLineEdit *>(editor))
            line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    const QMap<QString, QString> labels {
        {QStringLiteral("gross"), Text("税前年收入总额")},
        {QStringLiteral("region"), Text("所在地区")},
        {QStringLiteral("social"), Text("每月社保个人承担")},
        {QStringLiteral("fund"), Text("每月公积金个人承担")},
        {QStringLiteral("special"), Text("每月专项附加扣除金额")},
        {QStringLiteral("socialMode"), Text("劳务报酬、个体户模式下社保/公积金缴纳方式")},
        {QStringLiteral("extraSocial"), Text("单位社保负担")},
        {QStringLiteral("laborPayment"), Text("劳务发放方式")},
        {QStringLiteral("assessedRate"), Text("个税税率")},
        {QStringLiteral("exemptAmount"), Text("个税免税额度")},
        {QStringLiteral("cost"), Text("一年能取得的有效成本费用")},
    };

    const QStringList common {QStringLiteral("gross"), QStringLiteral("region"),  QStringLiteral("social"),
                              QStringLiteral("fund"),  QStringLiteral("special"), QStringLiteral("socialMode")};
    auto host = new QWidget(m_inputForm);
    host->setObjectName(QStringLiteral("smartTaxIncomeFormCommon"));
    host->setProperty("fieldIds", common);
    host->setProperty("columns", 3);
    auto grid = new QGridLayout(host);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(1);
    QList<QWidget *> cells;
    for (int i = 0; i < common.size(); ++i) {
        const QString &key = common.at(i);
        QWidget *row = m_fieldRows.value(key);
        QLabel *label = m_fieldLabels.value(key);
        QWidget *editor = m_fieldEditors.value(key);
        if (!row || !label || !editor)
            continue;
        label->setText(labels.value(key));
        label->setFixedWidth(key == QLatin1String("socialMode") ? 305 : key == QLatin1String("region") ? 92 : 155);
        label->setWordWrap(false);
        editor->setMinimumWidth(100);
        editor->setFixedHeight(26);
        row->layout()->setSpacing(0);
        if (QHBoxLayout *line = InnerLine(row)) {
            line->setSpacing(0);
            if (key == QLatin1String("gross") || key == QLatin1String("fund"))
                line->addSpacing(20);
        }
        row->setParent(host);
        const QRect place = smarttax::workspace::FixedFieldPlace(host->objectName(), key);
        grid->addWidget(row, place.y(), place.x(), place.height(), place.width());
        row->show();
        cells << row;
    }
    m_formLayout->addWidget(host);
    // Packed again with the page's other sections, each row in its place.
    m_fieldGrids.append({grid, cells});

    const QStringList titles = Text("工资+年终奖模式|发放劳务报酬的模式|核定个体户|查账个体户").split(QLatin1Char('|'));
    for (int m = 0; m < titles.size(); ++m) {
        QHBoxLayout *header = nullptr;
        ResultBrowser *view = AddModeCard(m, titles.at(m), 4, &header);
        view->setMinimumHeight(40);
        header->addStretch(1);
        if (m == 0)
            ArrangeExtraSocialBox(header);
        else if (m == 1)
            PlaceModeCardInput(header, QStringLiteral("laborPayment"), labels.value(QStringLiteral("laborPayment")), 95,
                               75, 260);
        else if (m == 2) {
            PlaceModeCardInput(header, QStringLiteral("assessedRate"), labels.value(QStringLiteral("assessedRate")), 55,
                               55, 150);
            PlaceModeCardInput(header, QStringLiteral("exemptAmount"), labels.value(QStringLiteral("exemptAmount")), 90,
                               55, 205);
        } else {
            PlaceModeCardInput(header, QStringLiteral("cost"), labels.value(QStringLiteral("cost")), 170, 75, 290);
        }
        modeGrid->addWidget(view->parentWidget(), m / 2, m % 2);
    }
    modeGrid->setRowStretch(0, 1);
    modeGrid->setRowStretch(1, 1);
    modeGrid->setRowStretch(2, 0);
    modeGrid->setColumnStretch(0, 1);
    modeGrid->setColumnStretch(1, 1);
    m_detail->setProperty("layoutMode", QStringLiteral("four-forms"));
}

void SmartTaxWorkspace::ArrangeExtraSocialBox(QHBoxLayout *header)
{
    QWidget *row = m_fieldRows.value(QStringLiteral("extraSocial"));
    auto combo = qobject_cast<QComboBox *>(m_fieldEditors.value(QStringLiteral("extraSocial")));
    if (!row || !combo)
        return;
    // The choice stays as the value the calculation reads; the box shows it.
    row->setParent(header->parentWidget());
    row->hide();
    const QString text = Text("单位额外还承担社保公积金单位方面的费用");
    auto box = new QCheckBox(text, header->parentWidget());
    box->setObjectName(QStringLiteral("smartTaxExtraSocialCheckbox"));
    box->setAccessibleName(text);
    box->setToolTip(Text("全年收入全部发给个人，单位另外支付员工社保、公积金的单位承担部分时勾选。"));
    QFont font = box->font();
    font.setPixelSize(12);
    box->setFont(font);
    box->setFixedSize(QFontMetrics(font).horizontalAdvance(text) + 24, 26);
    box->setChecked(combo->currentData().toInt() == 1);
    connect(box, &QCheckBox::toggled, combo, [combo](bool checked) {
        const int index = combo->findData(checked ? 1.0 : 0.0);
        if (index >= 0)
            combo->setCurrentIndex(index);
    });
    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), box, [combo, box] {
        const QSignalBlocker blocker(box);
        box->setChecked(combo->currentData().toInt() == 1);
    });
    header->addWidget(box);
}

void SmartTaxWorkspace::ArrangeIntermediaryPage(QGridLayout *modeGrid)
{
    m_formLayout->setSpacing(0);
    m_inputTitle->setText(Text("六种领取方式的共同条件"));
    const QMap<QString, QString> labels {
        {QStringLiteral("gross"), Text("居间总金额")},
        {QStringLiteral("region"), Text("所在地区")},
        {QStringLiteral("payment"), Text("发放方式")},
        {QStringLiteral("months"), Text("领取月份")},
        {QStringLiteral("socialMode"), Text("原个人社保公积金模式")},
        {QStringLiteral("extraSocial"), Text("社保额外承担")},
        {QStringLiteral("salary"), Text("原月工资")},
        {QStringLiteral("bonus"), Text("原年终奖")},
        {QStringLiteral("social"), Text("每月社保")},
        {QStringLiteral("fund"), Text("每月公积金")},
        {QStringLiteral("special"), Text("每月专项附加扣除")},
        {QStringLiteral("assessedRate"), Text("个税税率")},
        {QStringLiteral("exemptAmount"), Text("个税免税额度")},
        {QStringLiteral("cost"), Text("一年能取得的有效成本费用")},
        {QStringLiteral("partnershipCost"), Text("一年能取得的有效成本费用")},
        {QStringLiteral("companyCost"), Text("年成本费用")},
        {QStringLiteral("bossSalary"), Text("年老板工资")},
    };
    const QMap<QString, QPair<int, int>> widths {
        {QStringLiteral("gross"), {80, 130}},       {QStringLiteral("region"), {62, 112}},
        {QStringLiteral("socialMode"), {155, 195}}, {QStringLiteral("salary"), {58, 82}},
        {QStringLiteral("bonus"), {58, 82}},        {QStringLiteral("social"), {62, 82}},
        {QStringLiteral("fund"), {62, 82}},         {QStringLiteral("special"), {130, 92}},
        {QStringLiteral("months"), {72, 72}},       {QStringLiteral("extraSocial"), {104, 166}},
        {QStringLiteral("payment"), {62, 150}},
    };
    const auto shapeRow = [&](const QString &key) -> QWidget * {
        QWidget *row = m_fieldRows.value(key);
        QLabel *label = m_fieldLabels.value(key);
        QWidget *editor = m_fieldEditors.value(key);
        if (!row || !label || !editor)
            return nullptr;
        label->setText(labels.value(key));
        label->ensurePolished();
        label->setFixedWidth(qMax(widths.value(key).first, label->fontMetrics().horizontalAdvance(label->text()) + 2));
        label->setFixedHeight(26);
        label->setWordWrap(false);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        editor->setMinimumWidth(widths.value(key).second);
        editor->setFixedHeight(26);
        row->layout()->setSpacing(0);
        row->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        return row;
    };

    // The payment choice sits in the page header, before the unit label.
    if (QWidget *row = shapeRow(QStringLiteral("payment"))) {
        auto holder = new QWidget(m_detail);
        holder->setObjectName(QStringLiteral("smartTaxIntermediaryPayment"));
        auto holderLayout = new QHBoxLayout(holder);
        holderLayout->setContentsMargins(0, 0, 0, 0);
        row->setParent(holder);
        holderLayout->addWidget(row);
        row->show();
        int at = -1;
        QBoxLayout *headerRow = HoldingLayout(m_detail->layout(), m_unitCombo, &at);
        QWidget *unitLabel = headerRow && at > 0 ? headerRow->itemAt(at - 1)->widget() : nullptr;
        if (unitLabel && qobject_cast<QLabel *>(unitLabel))
            --at;
        if (headerRow)
            headerRow->insertWidget(qMax(0, at), holder);
        holder->show();
        m_modeCardExtras << holder;
    }

    auto host = new QWidget(m_inputForm);
    host->setObjectName(QStringLiteral("smartTaxIntermediaryCompactFields"));
    host->setStyleSheet(QStringLiteral("QLineEdit,QComboBox{min-height:22px;max-height:26px;padding:0 4px;}"));
    const QStringList first {QStringLiteral("gross"), QStringLiteral("region"), QStringLiteral("socialMode")};
    const QStringList second {QStringLiteral("salary"),     QStringLiteral("bonus"),   QStringLiteral("social"),
                              QStringLiteral("fund"),       QStringLiteral("special"), QStringLiteral("months"),
                              QStringLiteral("extraSocial")};
    host->setProperty("fieldIds", first + second);
    auto hostLayout = new QVBoxLayout(host);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    hostLayout->setSpacing(0);
    const auto strip = [&](const char *name, const QStringList &keys, const QList<int> &stretches) {
        auto widget = new QWidget(host);
        widget->setObjectName(QLatin1String(name));
        widget->setFixedHeight(26);
        auto layout = new QHBoxLayout(widget);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(6);
        for (int i = 0; i < keys.size(); ++i) {
            QWidget *row = shapeRow(keys.at(i));
            if (!row)
                continue;
            // Only a row hidden on purpose; one never shown yet is shown here.
            const bool hidden = row->isHidden() && row->testAttribute(Qt::WA_WState_ExplicitShowHide);
            row->setParent(widget);
            layout->addWidget(row, stretches.value(i, 1));
            row->setVisible(!hidden);
        }
        hostLayout->addWidget(widget);
    };
    // Rows hidden by the social mode stay hidden in their strip.
    strip("smartTaxIntermediaryPrimaryRow", first, {3, 2, 5});
    strip("smartTaxIntermediarySecondaryRow", second, {2, 2, 2, 2, 3, 2, 3});
    m_formLayout->addWidget(host);

    // The run time leads the result actions while this page is shown.
    int copyAt = -1;
    if (QBoxLayout *resultActions = HoldingLayout(m_bodySplitter->widget(1)->layout(), m_copyButton, &copyAt)) {
        m_elapsedLabel->clear();
        m_elapsedLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_elapsedLabel->setParent(m_bodySplitter->widget(1));
        resultActions->insertWidget(0, m_elapsedLabel);
        m_elapsedLabel->show();
    }

    // Compliance points beside the calculate button, gone with the page.
    if (QBoxLayout *actions = qobject_cast<QBoxLayout *>(m_calculateButton->parentWidget()->layout())) {
        auto compliance = new QPushButton(Text("查看合规要点"), m_calculateButton->parentWidget());
        compliance->setObjectName(QStringLiteral("intermediaryCompliance"));
        compliance->setStyleSheet(m_clearResultButton->styleSheet());
        actions->insertWidget(actions->indexOf(m_calculateButton) + 1, compliance);
        AddFooterReadingLink(compliance, QStringLiteral("jjfhg"));
        m_modeCardExtras << compliance;
    }

    const QStringList titles =
        Text("入职员工发工资|个人代开居间费(劳务报酬)发票的模式|注册核定个体户|注册查账个体户|注册个人独资/"
             "合伙企业|注册有限公司")
            .split(QLatin1Char('|'));
    for (int m = 0; m < titles.size(); ++m) {
        QHBoxLayout *header = nullptr;
        ResultBrowser *view = AddModeCard(m, titles.at(m), 5, &header);
        view->setMinimumHeight(28);
        if (m >= 2)
            header->addStretch(1);
        const auto place = [&](const char *key, int labelWidth, int editorWidth, int rowWidth) {
            PlaceModeCardInput(header, QLatin1String(key), labels.value(QLatin1String(key)), labelWidth, editorWidth,
                               rowWidth);
        };
        if (m == 2) {
            place("assessedRate", 55, 50, 145);
            place("exemptAmount", 85, 75, 210);
        } else if (m == 3) {
            place("cost", 160, 75, 300);
        } else if (m == 4) {
            place("partnershipCost", 160, 75, 300);
        } else if (m == 5) {
            place("companyCost", 70, 60, 165);
            place("bossSalary", 82, 60, 190);
        }
        modeGrid->addWidget(view->parentWidget(), m / 2, m % 2);
    }
    for (int r = 0; r < 3; ++r)
        modeGrid->setRowStretch(r, 1);
    modeGrid->setHorizontalSpacing(6);
    modeGrid->setColumnStretch(0, 485);
    modeGrid->setColumnStretch(1, 515);
    m_detail->setProperty("layoutMode", QStringLiteral("six-modes"));
}

void SmartTaxWorkspace::ClearModeCardResults()
{
    for (ResultBrowser *view : qAsConst(m_optionViews)) {
        view->FinishReveal();
        StyleResultBrowser(view, 0);
        view->setHtml(QString());
        view->SetStatus(Text("尚未测算"), kIdle);
    }
}

void SmartTaxWorkspace::ShowModeCardError(const QString &message)
{
    for (ResultBrowser *view : qAsConst(m_optionViews)) {
        view->FinishReveal();
        view->setHtml(QString());
        view->SetStatus(message, kError);
    }
}

void SmartTaxWorkspace::ShowModeCardResults(const SmartTaxResult &result)
{
    const QString id = m_currentId;
    const QStringList titles = smarttax::workspace::ModeCardOptionTitles(id);
    if (titles.isEmpty() || m_optionViews.size() != titles.size())
        return;
    const char *property = id == QLatin1String("intermediary") ? "intermediaryOriginalHtml" : "incomeFormsOriginalHtml";
    for (int i = 0; i < m_optionViews.size(); ++i) {
        ResultBrowser *view = m_optionViews.at(i);
        const QString section = smarttax::workspace::ModeCardSection(result.html, titles.at(i));
        view->FinishReveal();
        view->SetStatus(QString(), kIdle);
        StyleResultBrowser(view, 1);
        view->setProperty(property, section);
        view->setHtml(section);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->verticalScrollBar()->setValue(0);
        if (id == QLatin1String("intermediary"))
            view->StartReveal();
    }
    // Again once the cards have their final geometry.
    FitModeCardResults();
    QTimer::singleShot(0, this, [this] { FitModeCardResults(); });
}

void SmartTaxWorkspace::ReleaseModeCards()
{
    const QVariant savedStyle = m_inputForm->property(kSavedFormStyle);
    if (savedStyle.isValid()) {
        SetStyleSheetIfChanged(m_inputForm, savedStyle.toString());
        m_inputForm->setProperty(kSavedFormStyle, QVariant());
    }
    m_optionViews.clear();
    const QVariant reportStyle = m_reportButton->property(kSavedReportStyle);
    if (reportStyle.isValid()) {
        m_reportButton->setStyleSheet(reportStyle.toString());
        m_reportButton->setMinimumSize(0, 0);
        m_reportButton->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        m_reportButton->setProperty(kSavedReportStyle, QVariant());
    }
    // From the action bar back to the result actions, after copy and export.
    QWidget *resultPane = m_bodySplitter->widget(1);
    if (m_reportButton->parentWidget() != resultPane) {
        int at = -1;
        if (QBoxLayout *row = HoldingLayout(resultPane->layout(), m_copyButton, &at)) {
            m_reportButton->setParent(resultPane);
            row->insertWidget(qMin(2, row->count()), m_reportButton);
        }
    }
    m_reportButton->setText(Text("打开完整报告"));
    m_reportButton->setToolTip(QString());
    for (const QPointer<QWidget> &extra : qAsConst(m_modeCardExtras)) {
        if (extra)
            TakeOut(extra);
    }
    m_modeCardExtras.clear();
    if (m_modeCards) {
        TakeOut(m_modeCards);
        m_modeCards = nullptr;
        m_resultBrowser->show();
    }
}
