#include "vavorari/vavorari_result_widget.h"

#include "common/mask_company_name.h"
#include "vavorari/vavorari_parameter_choices.h"
#include "widgets/reading_view.h"
#include "widgets/report_motion.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

static void LoadReportPreviews()
{
    Q_INIT_RESOURCE(report_previews);
}

namespace {

constexpr int kTileCount = 6;

const char *const kHtmlTileTitles[kTileCount] = {"活泼风格", "暗黑科技风格", "正式汇报风格",
                                                 "复古风格", "简约风格",     "随机风格"};
const char *const kPptTileTitles[kTileCount] = {"蓝色商务风格", "暗黑科技风格", "红色热烈风格",
                                                "清凉薄爽风格", "纯白简约风格", "多彩绚丽风格"};

// A theme tile: the tool button with a radio mark in its top right corner.
class ReportThemeTile : public QToolButton
{
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QToolButton::paintEvent(event);
        QPainter painter(this);
        QStyleOptionButton option;
        option.initFrom(this);
        option.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_HasFocus);
        option.state |= isChecked() ? QStyle::State_On : QStyle::State_Off;
        option.rect = QRect(QPoint(width() - 21, 5), QPoint(width() - 7, 19));
        style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &option, &painter, this);
    }
};

QString Paragraph(const QString &text)
{
    return QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")));
}

QString NumberedSection(const QString &heading, const QStringList &titles, const QStringList &descriptions)
{
    if (titles.isEmpty())
        return QString();
    QString html = QStringLiteral("<h3>%1</h3>").arg(heading.toHtmlEscaped());
    for (int i = 0; i < titles.size(); ++i) {
        html += QStringLiteral("<h4>%1）%2</h4>").arg(i + 1).arg(titles[i].toHtmlEscaped())
            + Paragraph(descriptions.value(i));
    }
    return html;
}

QComboBox *ThemeCombo(QWidget *themeSettings, const QString &name)
{
    return themeSettings ? themeSettings->findChild<QComboBox *>(name) : nullptr;
}

}   // namespace

VavorariResultWidget::VavorariResultWidget(QWidget *themeSettings, QWidget *parent)
        : QWidget(parent), m_themeSettings(themeSettings)
{
    setObjectName(QStringLiteral("vavorariResultPage"));
    if (themeSettings && qobject_cast<QGridLayout *>(themeSettings->layout())
        && ThemeCombo(themeSettings, QStringLiteral("financialHtmlThemeCombo")))
        Build();
    else
        m_themeSettings = nullptr;
}

void VavorariResultWidget::Build()
{
    LoadReportPreviews();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 8);
    layout->setSpacing(6);

    auto *header = new QHBoxLayout;
    m_backButton = new ReportMotion::Button(QStringLiteral("返回"), 1, this);
    m_backButton->setObjectName(QStringLiteral("financialReportBack"));
    m_backButton->setMinimumSize(124, 30);
    m_companyLabel = new QLabel(this);
    m_companyLabel->setObjectName(QStringLiteral("summaryCompany"));
    m_companyLabel->setTextFormat(Qt::PlainText);
    m_periodLabel = new QLabel(this);
    m_periodLabel->setObjectName(QStringLiteral("summaryPeriod"));
    m_periodLabel->setTextFormat(Qt::PlainText);
    m_hideCompany = new QCheckBox(QStringLiteral("报告中隐藏公司名称中间的字号"), this);
    m_hideCompany->setObjectName(QStringLiteral("resultHideCompany"));
    m_hideCompany->setChecked(true);
    header->addWidget(m_backButton);
    header->addSpacing(15);
    header->addWidget(m_companyLabel, 1);
    header->addWidget(m_periodLabel);
    header->addSpacing(15);
    header->addWidget(m_hideCompany);
    layout->addLayout(header);

    m_browser = new QTextBrowser;
    m_browser->setObjectName(QStringLiteral("vavorariSummaryBrowser"));
    m_browser->setAccessibleName(QStringLiteral("完整财务分析与税务分析"));
    m_readingView = new ReadingView(m_browser, this);
    m_readingView->setProperty("fullWidth", true);
    m_readingView->AddSectionLink(QStringLiteral("财务分析"), QStringLiteral("financial"));
    m_readingView->AddSectionLink(QStringLiteral("税务分析"), QStringLiteral("tax"));
    m_browser->document()->setDocumentMargin(9);
    m_browser->document()->setDefaultStyleSheet(
        QStringLiteral("body{color:#202020;}h2{font-size:13pt;margin:6px 0;}h3{font-size:13pt;margin:12px 0 4px;}"
                       "h4{font-size:12pt;margin:10px 0 4px;}p{margin:4px 0 10px 26px;line-height:145%;}"));
    layout->addWidget(m_readingView, 1);

    auto *modeRow = new QHBoxLayout;
    m_htmlMode = new QRadioButton(QStringLiteral("图文模式"), this);
    m_htmlMode->setObjectName(QStringLiteral("reportHtmlMode"));
    m_htmlMode->setChecked(true);
    m_pptMode = new QRadioButton(QStringLiteral("PPT 模式"), this);
    m_pptMode->setObjectName(QStringLiteral("reportPptMode"));
    auto *modeGroup = new QButtonGroup(this);
    modeGroup->setExclusive(true);
    modeGroup->addButton(m_htmlMode, 0);
    modeGroup->addButton(m_pptMode, 1);
    modeRow->addStretch(1);
    modeRow->addWidget(m_htmlMode);
    modeRow->addSpacing(16);
    modeRow->addWidget(m_pptMode);
    modeRow->addStretch(1);
    layout->addLayout(modeRow);
    m_typeSelect = new QComboBox(this);
    m_typeSelect->setObjectName(QStringLiteral("reportTypeSelect"));
    m_typeSelect->addItem(QStringLiteral("财务状况分析报告"), QStringLiteral("financial"));
    m_typeSelect->addItem(QStringLiteral("税务风险评估报告"), QStringLiteral("tax"));
    m_typeSelect->hide();
    m_formatSelect = new QComboBox(this);
    m_formatSelect->setObjectName(QStringLiteral("reportFormatSelect"));
    m_formatSelect->addItem(QStringLiteral("图文模式"), QStringLiteral("html"));
    m_formatSelect->addItem(QStringLiteral("PPT 模式"), QStringLiteral("pptx"));
    m_formatSelect->hide();

    auto *themeGroup = new QGroupBox(QStringLiteral("主题风格选择"), this);
    themeGroup->setObjectName(QStringLiteral("reportThemeChoices"));
    auto *themeLayout = new QVBoxLayout(themeGroup);
    themeLayout->setContentsMargins(7, 15, 7, 4);
    themeLayout->addWidget(m_themeSettings);
    for (QLabel *label : m_themeSettings->findChildren<QLabel *>())
        label->hide();
    for (QComboBox *combo : m_themeSettings->findChildren<QComboBox *>())
        combo->hide();
    auto *grid = static_cast<QGridLayout *>(m_themeSettings->layout());
    m_tileGroup = new QButtonGroup(this);
    m_tileGroup->setExclusive(true);
    for (int i = 0; i < kTileCount; ++i) {
        auto *tile = new ReportThemeTile(m_themeSettings);
        tile->setObjectName(QStringLiteral("reportThemeTile"));
        tile->setCheckable(true);
        tile->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        tile->setIconSize(QSize(128, 140));
        tile->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        tile->setMinimumWidth(0);
        tile->setMinimumHeight(168);
        m_tileGroup->addButton(tile, i);
        grid->addWidget(tile, 2, i);
        grid->setColumnStretch(i, 1);
        m_tiles << tile;
    }
    layout->addWidget(themeGroup);

    auto *exportRow = new QHBoxLayout;
    m_exportButton = new ReportMotion::Button(QStringLiteral("生成财务状况分析报告"), 2, this);
    m_exportButton->setObjectName(QStringLiteral("exportReportButton"));
    m_exportButton->setMinimumSize(220, 32);
    m_taxExportButton = new ReportMotion::Button(QStringLiteral("生成税务风险评估报告"), 3, this);
    m_taxExportButton->setObjectName(QStringLiteral("exportTaxReportButton"));
    m_taxExportButton->setMinimumSize(220, 32);
    exportRow->addStretch(1);
    exportRow->addWidget(m_exportButton);
    exportRow->addSpacing(48);
    exportRow->addWidget(m_taxExportButton);
    exportRow->addStretch(1);
    layout->addLayout(exportRow);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("financialExportStatus"));
    m_status->setTextFormat(Qt::PlainText);
    m_status->setWordWrap(true);
    layout->addWidget(m_status);

    connect(m_exportButton, &QPushButton::clicked, this, [this] {
        m_typeSelect->setCurrentIndex(0);
        emit ExportClicked();
    });
    connect(m_taxExportButton, &QPushButton::clicked, this, [this] {
        m_typeSelect->setCurrentIndex(1);
        emit ExportClicked();
    });
    connect(m_htmlMode, &QRadioButton::clicked, this, [this] { m_formatSelect->setCurrentIndex(0); });
    connect(m_pptMode, &QRadioButton::clicked, this, [this] { m_formatSelect->setCurrentIndex(1); });
    connect(m_formatSelect, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        m_htmlMode->setChecked(index == 0);
        m_pptMode->setChecked(index == 1);
        RefreshThemeTiles();
        emit SelectionChanged();
    });
    connect(m_typeSelect, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int) { emit SelectionChanged(); });
    connect(m_hideCompany, &QCheckBox::toggled, this, &VavorariResultWidget::HandleCompanyToggled);
    connect(m_backButton, &QPushButton::clicked, this, [this] {
        m_savedScroll = m_browser->verticalScrollBar()->value();
        m_restoreScroll = true;
        emit BackClicked();
    });
    connect(m_tileGroup, &QButtonGroup::idClicked, this, &VavorariResultWidget::SelectTheme);
    RefreshThemeTiles();
}

void VavorariResultWidget::HandleCompanyToggled(bool hidden)
{
    QScrollBar *bar = m_browser->verticalScrollBar();
    const int value = bar->value();
    RenderSummary();
    bar->setValue(value);
    emit CompanyHiddenChanged(hidden);
}

void VavorariResultWidget::SetSummary(const VavorariSummary &summary)
{
    m_summary = summary;
    m_savedScroll = 0;
    m_restoreScroll = false;
    RenderSummary();
    SetGenerating(false);
    SetStatusText(QStringLiteral("选择风格及模式，再生成财务或税务报告。"));
}

void VavorariResultWidget::RenderSummary()
{
    if (!m_hideCompany)
        return;
    const QString name = m_summary.companyName;
    const bool masked = m_hideCompany->isChecked() && !name.isEmpty();
    const QString shown = MaskCompanyName(name, masked);
    m_companyLabel->setText(QStringLiteral("企业名称：%1").arg(shown));
    m_periodLabel->setText(QStringLiteral("报表所属期：%1").arg(m_summary.periodLabel));
    QString checks;
    if (!m_summary.statementNotes.isEmpty())
        checks = QStringLiteral("<h3>报表自身的数字不一致，请核对原表</h3>")
                 + Paragraph(m_summary.statementNotes.join(QStringLiteral("；")) + QStringLiteral("。"));
    if (!m_summary.statementReadNotes.isEmpty())
        checks += QStringLiteral("<h3>读取报表时请留意</h3>")
                  + Paragraph(m_summary.statementReadNotes.join(QStringLiteral("；")) + QStringLiteral("。"));
    if (!m_summary.choiceNote.isEmpty())
        checks += Paragraph(m_summary.choiceNote + QStringLiteral("。"));
    QString body = QStringLiteral("<h2><a name=\"financial\"></a>财务状况分析结论如下：</h2>") + checks
        + NumberedSection(QStringLiteral("经营优势"), m_summary.strengthTitles, m_summary.strengthDescriptions)
        + NumberedSection(QStringLiteral("风险与挑战"), m_summary.weaknessTitles, m_summary.weaknessDescriptions)
        + NumberedSection(QStringLiteral("建议方向"), m_summary.suggestionTitles, m_summary.suggestionTexts)
        + QStringLiteral("<h3>财务状况综合分析</h3>") + Paragraph(m_summary.conclusion)
        + QStringLiteral("<h2><a name=\"tax\"></a>接下来分析税务风险状态：</h2>")
        + Paragraph(QStringLiteral("税务风险总体得分：%1 分（满分100分）").arg(m_summary.taxScore))
        + Paragraph(m_summary.taxVerdict) + Paragraph(m_summary.taxVerdictText)
        + NumberedSection(QStringLiteral("需要关注的维度"), m_summary.taxRiskTitles, m_summary.taxRiskDetails)
        + NumberedSection(QStringLiteral("表现优秀的维度"), m_summary.taxGoodTitles, m_summary.taxGoodDetails)
        + Paragraph(QStringLiteral("本分析属于核验提示，不构成违法、补税或处罚结论。"));
    // Every text went in escaped, so this also masks the name inside them.
    if (masked)
        body.replace(name.toHtmlEscaped(), shown.toHtmlEscaped(), Qt::CaseSensitive);
    m_readingView->SetDocument(body, m_summary.vavorariId);
}

void VavorariResultWidget::SetGenerating(bool generating)
{
    if (!m_exportButton)
        return;
    const bool enabled = !generating;
    const QString type = ReportType();
    m_exportButton->setText(generating && type == QLatin1String("financial") ? QStringLiteral("正在生成…")
                                                                             : QStringLiteral("生成财务状况分析报告"));
    m_taxExportButton->setText(generating && type == QLatin1String("tax") ? QStringLiteral("正在生成…")
                                                                          : QStringLiteral("生成税务风险评估报告"));
    const QList<QWidget *> controls {m_exportButton,    m_typeSelect,  m_formatSelect, m_themeSettings, m_backButton,
                                     m_taxExportButton, m_hideCompany, m_htmlMode,     m_pptMode};
    for (QWidget *control : controls)
        control->setEnabled(enabled);
}

void VavorariResultWidget::SetStatusText(const QString &text)
{
    if (m_status)
        m_status->setText(text);
}

void VavorariResultWidget::SetCompanyHidden(bool hidden)
{
    if (m_hideCompany && m_hideCompany->isChecked() != hidden)
        m_hideCompany->setChecked(hidden);
}

QString VavorariResultWidget::ReportType() const
{
    return m_typeSelect ? m_typeSelect->currentData().toString() : QStringLiteral("financial");
}

QString VavorariResultWidget::ReportFormat() const
{
    return m_formatSelect ? m_formatSelect->currentData().toString() : QStringLiteral("html");
}

void VavorariResultWidget::RefreshThemeTiles()
{
    if (!m_themeSettings || m_tiles.isEmpty())
        return;
    const bool html = ReportFormat() == QLatin1String("html");
    const QString comboName = !html                  ? QStringLiteral("pptThemeCombo")
        : ReportType() == QLatin1String("financial") ? QStringLiteral("financialHtmlThemeCombo")
                                                     : QStringLiteral("taxHtmlThemeCombo");
    QComboBox *combo = ThemeCombo(m_themeSettings, comboName);
    if (!combo)
        return;
    const ChoiceList choices = html ? HtmlReportThemeChoices() : PptThemeChoices();
    for (QLabel *label : m_themeSettings->findChildren<QLabel *>())
        label->hide();
    const QString current = combo->currentData().toString();
    for (int i = 0; i < m_tiles.size() && i < choices.size(); ++i) {
        QToolButton *tile = m_tiles[i];
        const QString title = QString::fromUtf8(html ? kHtmlTileTitles[i] : kPptTileTitles[i]);
        tile->setText(title);
        tile->setAccessibleName(title);
        if (i < kTileCount - 1)
            tile->setToolTip(title);
        else
            tile->setToolTip(html ? QStringLiteral("随机选择现有图文主题；缩略图为其中一种示例。")
                                  : QStringLiteral("按页面循环混用前五套模板，保留各页原有样式。"));
        if (choices[i].first == current)
            tile->setChecked(true);
        tile->setIcon(QIcon(QStringLiteral(":/report-previews/%1-%2.png")
                                .arg(html ? QStringLiteral("html") : QStringLiteral("ppt"), choices[i].first)));
    }
}

void VavorariResultWidget::SelectTheme(int index)
{
    const bool html = ReportFormat() == QLatin1String("html");
    const ChoiceList choices = html ? HtmlReportThemeChoices() : PptThemeChoices();
    if (index < 0 || index >= choices.size())
        return;
    const QString id = choices[index].first;
    const QStringList targets = html
        ? QStringList {QStringLiteral("financialHtmlThemeCombo"), QStringLiteral("taxHtmlThemeCombo")}
        : QStringList {QStringLiteral("pptThemeCombo")};
    for (const QString &name : targets) {
        if (QComboBox *combo = ThemeCombo(m_themeSettings, name))
            combo->setCurrentIndex(combo->findData(id, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
    RefreshThemeTiles();
}

void VavorariResultWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_restoreScroll || !m_browser)
        return;
    m_restoreScroll = false;
    const int value = m_savedScroll;
    QTimer::singleShot(0, this, [this, value] { m_browser->verticalScrollBar()->setValue(value); });
}
