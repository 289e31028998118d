#include "smarttax/panels/entities/widgets/capital_assessment_panel.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStyle>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace smarttax {
namespace {

const char kIdleLook[] = "background:#F2F7FD;color:#163A5F;border:1px solid #88AFE0;border-radius:4px;";
const char kResultLook[] = "background:#103D6B;color:#F7FBFF;border:1px solid #1768B3;border-radius:4px;";

}   // namespace

CapitalAssessmentPanel::CapitalAssessmentPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("capitalAssessmentPanel"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral(
        "QWidget#capitalAssessmentPanel { background: #FFFFFF; color: #163A5F; }"
        "#capitalAssessmentPanel QLabel, #capitalAssessmentPanel QRadioButton { color: #163A5F; font-size: 15px; }"
        "#capitalAssessmentPanel QRadioButton { spacing: 6px; }"
        "#capitalAssessmentPanel QLineEdit { background: #FFFFFF; color: #163A5F; border: 1px solid #88AFE0; "
        "border-radius: 4px; padding: 4px 10px; font-size: 15px; }"
        "#capitalAssessmentPanel QLineEdit[inputError=\"true\"] { border: 1px solid #B4233F; }"
        "#capitalAssessmentPanel QPushButton { padding: 0 16px; font-size: 15px; border-radius: 4px; }"));

    m_panelLayout = new QVBoxLayout(this);
    m_panelLayout->setContentsMargins(0, 0, 0, 0);
    m_panelLayout->setSpacing(2);
    auto scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_panelLayout->addWidget(scroll, 1);
    auto content = new QWidget(scroll);
    scroll->setWidget(content);
    m_contentLayout = new QVBoxLayout(content);
    m_contentLayout->setContentsMargins(28, 16, 28, 14);
    m_contentLayout->setSpacing(10);

    auto title = new QLabel(QStringLiteral("不同的个人实缴出资方式，测算需要缴纳的税费"), content);
    title->setObjectName(QStringLiteral("capitalAssessmentTitle"));
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("color: #164B82; font-size: 18px; font-weight: bold;"));
    m_contentLayout->addWidget(title);
    m_contentLayout->addWidget(new QLabel(QStringLiteral("请选择出资方式："), content));

    m_kinds = new QButtonGroup(this);
    m_kinds->setExclusive(true);
    const auto radio = [this, content](int id, const QString &text) {
        auto button = new QRadioButton(text, content);
        button->setObjectName(QStringLiteral("capitalAssessmentKind_%1").arg(id));
        m_kinds->addButton(button, id);
        return button;
    };
    auto moneyRow = new QHBoxLayout;
    moneyRow->setSpacing(10);
    moneyRow->addWidget(radio(0, QStringLiteral("货币出资")));
    moneyRow->addWidget(new QLabel(QStringLiteral("股东直接打款到公司账户的方式"), content));
    moneyRow->addSpacing(18);
    moneyRow->addWidget(radio(1, QStringLiteral("债权出资")));
    moneyRow->addWidget(new QLabel(QStringLiteral("公司欠个人的借款，直接转为个人的股份"), content));
    moneyRow->addStretch(1);
    m_contentLayout->addLayout(moneyRow);
    const struct {
        const char *title;
        int first;
        QStringList names;
    } rows[] = {
        {"实物出资：", 2, {"房子", "车子", "厂房", "生产设备", "原材料", "产成品"}},
        {"无形资产：", 8, {"商标", "专利", "软件著作权", "特许经营权", "非专利技术", "集成电路布图设计权"}},
        {"", 14, {"植物新品种权", "生物医药新品种"}},
    };
    for (const auto &row : rows) {
        auto layout = new QHBoxLayout;
        layout->setSpacing(18);
        auto label = new QLabel(QString::fromUtf8(row.title), content);
        label->setFixedWidth(86);
        layout->addWidget(label);
        for (int i = 0; i < row.names.size(); ++i)
            layout->addWidget(radio(row.first + i, row.names.at(i)));
        layout->addStretch(1);
        m_contentLayout->addLayout(layout);
    }

    auto valueRow = new QHBoxLayout;
    valueRow->setSpacing(10);
    auto valueLabel = new QLabel(QStringLiteral("请输入出资价值："), content);
    m_value = new QLineEdit(content);
    m_value->setObjectName(QStringLiteral("capitalAssessmentValue"));
    m_value->setFixedSize(200, 34);
    m_value->setAccessibleName(QStringLiteral("出资价值，元"));
    valueLabel->setBuddy(m_value);
    valueRow->addWidget(valueLabel);
    valueRow->addWidget(m_value);
    valueRow->addWidget(new QLabel(QStringLiteral("元"), content));
    valueRow->addStretch(1);
    m_contentLayout->addLayout(valueRow);

    m_buttonRow = new QWidget(content);
    m_buttonLayout = new QBoxLayout(QBoxLayout::LeftToRight, m_buttonRow);
    m_buttonLayout->setContentsMargins(0, 2, 0, 2);
    m_buttonLayout->setSpacing(12);
    m_buttonLayout->setAlignment(Qt::AlignCenter);
    m_calculate = new QPushButton(QStringLiteral("计 算"), m_buttonRow);
    m_calculate->setObjectName(QStringLiteral("capitalAssessmentCalculate"));
    m_calculate->setFixedSize(145, 36);
    m_calculate->setStyleSheet(QStringLiteral("background:#1768B3;color:#FFFFFF;border:1px solid #1768B3;"));
    m_clear = new QPushButton(QStringLiteral("清空结果"), m_buttonRow);
    m_clear->setObjectName(QStringLiteral("capitalAssessmentClear"));
    m_clear->setFixedSize(145, 36);
    m_clear->setStyleSheet(QStringLiteral("background:#FFFFFF;color:#164B82;border:1px solid #88AFE0;"));
    m_buttonLayout->addWidget(m_calculate);
    m_buttonLayout->addWidget(m_clear);
    m_contentLayout->addWidget(m_buttonRow);

    m_result = new QTextBrowser(content);
    m_result->setObjectName(QStringLiteral("capitalAssessmentResult"));
    m_result->setAccessibleName(QStringLiteral("出资方式完整计算结果"));
    m_result->setOpenLinks(false);
    m_result->setOpenExternalLinks(false);
    m_result->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_result->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_result->setMinimumHeight(330);
    QFont font(QStringLiteral("Microsoft YaHei UI"));
    font.setPixelSize(15);
    m_result->setFont(font);
    m_result->document()->setDocumentMargin(14);
    m_contentLayout->addWidget(m_result, 1);
    InvalidateResult();
}

void CapitalAssessmentPanel::InvalidateResult()
{
    m_result->clear();
    m_clear->setEnabled(false);
    m_result->setStyleSheet(QString::fromLatin1(kIdleLook));
    m_value->setProperty("inputError", false);
    m_value->style()->unpolish(m_value);
    m_value->style()->polish(m_value);
}

void CapitalAssessmentPanel::ShowResult(const QString &html)
{
    QString body = html;
    const int open = body.indexOf(QLatin1String("<div"), 0, Qt::CaseInsensitive);
    if (open >= 0) {
        const int start = body.indexOf(QLatin1Char('>'), open);
        const int end = body.lastIndexOf(QLatin1String("</div>"), -1, Qt::CaseInsensitive);
        if (start >= 0 && start < end)
            body = body.mid(start + 1, end - start - 1);
    }
    static const QRegularExpression sizes(QStringLiteral("font-size\\s*:[^;\"']+;?"),
                                          QRegularExpression::CaseInsensitiveOption);
    body.remove(sizes);
    m_result->setStyleSheet(QString::fromLatin1(kResultLook));
    m_result->setHtml(QStringLiteral("<html><head><style>body{font-family:'Microsoft YaHei UI';font-size:15px;"
                                     "color:#F7FBFF;}p{margin:0px 0px 3px 0px;line-height:115%;}</style></head>"
                                     "<body>%1</body></html>")
                          .arg(body));
    m_clear->setEnabled(true);
}

void CapitalAssessmentPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    PlaceButtonRow();
}

void CapitalAssessmentPanel::PlaceButtonRow()
{
    const bool pinned = m_panelLayout->indexOf(m_buttonRow) >= 0;
    const QSize minimum = m_contentLayout->minimumSize();
    int needed = minimum.height();
    if (pinned)
        needed += m_buttonRow->sizeHint().height() + m_contentLayout->spacing();
    if (width() < minimum.width() || height() < needed) {
        const bool narrow = width() < m_calculate->width() + m_clear->width() + m_buttonLayout->spacing();
        m_buttonLayout->setDirection(narrow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
        if (!pinned) {
            m_contentLayout->removeWidget(m_buttonRow);
            m_buttonRow->setParent(this);
            m_panelLayout->insertWidget(0, m_buttonRow);
            m_buttonRow->show();
        }
        return;
    }
    m_buttonLayout->setDirection(QBoxLayout::LeftToRight);
    if (pinned) {
        m_panelLayout->removeWidget(m_buttonRow);
        m_buttonRow->setParent(m_result->parentWidget());
        m_contentLayout->insertWidget(m_contentLayout->indexOf(m_result), m_buttonRow);
        m_buttonRow->show();
    }
}

}   // namespace smarttax
