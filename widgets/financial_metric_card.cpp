#include "widgets/financial_metric_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

struct CardKind {
    const char *help;
    const char *colour;
    int revealMs;
    const char *ring;
};

const CardKind kCards[] = {
    {"利润表本期营业收入", "#087abd", 2000, nullptr},
    {"利润表本期营业成本", "#8b7200", 2000, nullptr},
    {"利润表本期税金及附加，不代表全部已缴税款", "#3d8600", 2000, nullptr},
    {"销售、管理、研发和财务费用合计", "#c4148d", 2000, nullptr},
    {"利润表本期利润总额", "#ffffff", 1800, nullptr},
    {"营业利润 ÷ 营业收入", "#118500", 900, "#26d118"},
    {"（营业收入－营业成本）÷ 营业收入", "#b85c00", 900, "#f59c0c"},
    {"净利润 ÷ 营业收入", "#1264cb", 900, "#0c75f5"},
};

const CardKind &KindOf(int index)
{
    return kCards[std::clamp(index, 0, 7)];
}

}   // namespace

FinancialArtwork::FinancialArtwork(const QString &key, int frameWidth, int frameHeight, bool fill, int frameCount,
                                   QVariantAnimation *timeline, QWidget *parent)
        : QWidget(parent), m_sprite(key, frameWidth, frameHeight), m_fill(fill), m_frameCount(frameCount),
          m_timeline(timeline)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(timeline, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

int FinancialArtwork::CurrentFrame() const
{
    const double progress = m_timeline->currentValue().toDouble();
    return std::min(m_frameCount - 1, static_cast<int>(m_frameCount * progress));
}

void FinancialArtwork::paintEvent(QPaintEvent *)
{
    QRect target = rect();
    if (!m_fill) {
        const QSize size = m_sprite.FrameSize().scaled(this->size(), Qt::KeepAspectRatio);
        target = QRect((width() - 1) / 2 - (size.width() - 1) / 2, (height() - 1) / 2 - (size.height() - 1) / 2,
                       size.width(), size.height());
    }
    QPainter painter(this);
    m_sprite.DrawFrame(painter, target, CurrentFrame());
}

FinancialMetricCard::FinancialMetricCard(int index, const QString &title, QWidget *parent)
        : QFrame(parent), m_index(std::clamp(index, 0, 7)), m_reveal(this, KindOf(index).revealMs)
{
    const CardKind &kind = KindOf(m_index);
    const QString colour = QLatin1String(kind.colour);
    setObjectName(QStringLiteral("financialOverviewCard"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_countUp.setDuration(1400);
    m_countUp.setEasingCurve(QEasingCurve::OutCubic);
    m_countUp.setStartValue(0.0);
    m_countUp.setEndValue(1.0);
    connect(&m_countUp, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { ShowNumber(value.toDouble() * m_targetNumber); });

    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(4, 3, 4, 3);
    main->setSpacing(1);
    auto *header = new QHBoxLayout;
    header->setSpacing(4);
    auto *valueRow = new QHBoxLayout;
    valueRow->setSpacing(4);
    valueRow->setAlignment(Qt::AlignCenter);

    m_title = new QLabel(this);
    m_title->setTextFormat(Qt::PlainText);
    m_title->setText(title);
    m_title->setObjectName(QStringLiteral("financialOverviewLabel"));
    m_title->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    m_title->setStyleSheet(m_index == 4 ? QStringLiteral("background:transparent;color:white;font-size:13px")
                                        : QStringLiteral("background:transparent;color:#363636;font-size:13px"));
    header->addWidget(m_title);
    m_help = new QToolButton(this);
    m_help->setText(QStringLiteral("?"));
    m_help->setAccessibleName(title + QStringLiteral("计算口径"));
    m_help->setFixedSize(15, 15);
    m_help->setStyleSheet(QStringLiteral("QToolButton{background:#ec3842;color:white;border:0;border-radius:7px;"
                                         "font-size:11px;font-weight:bold;padding:0}"));
    m_help->setToolTip(QString::fromUtf8(kind.help));
    header->addWidget(m_help, 0, Qt::AlignVCenter);

    m_value = new QLabel(this);
    m_value->setObjectName(QStringLiteral("financialOverviewValue"));
    m_value->setAlignment(Qt::AlignCenter);
    m_value->setStyleSheet(
        QStringLiteral("background:transparent;color:%1;font-size:25px;font-weight:700").arg(colour));
    m_unit = new QLabel(this);
    m_unit->setObjectName(QStringLiteral("financialOverviewUnit"));
    m_unit->setStyleSheet(QStringLiteral("background:transparent;color:%1;font-size:13px").arg(colour));
    valueRow->addWidget(m_value, 0, Qt::AlignVCenter);
    valueRow->addWidget(m_unit, 0, Qt::AlignVCenter);

    if (m_index <= 3) {
        header->setContentsMargins(4, 0, 2, 0);
        header->addStretch();
        auto *icon = new FinancialArtwork(QStringLiteral("icon-%1").arg(m_index), 47, 37, false, 50, &m_reveal, this);
        icon->setFixedSize(35, 29);
        icon->setObjectName(QStringLiteral("financialOverviewIcon"));
        header->addWidget(icon);
        main->addLayout(header, 0);
        main->addLayout(valueRow, 2);
        auto *waveArt =
            new FinancialArtwork(QStringLiteral("wave-%1").arg(m_index), 243, 68, true, 50, &m_reveal, this);
        waveArt->setObjectName(QStringLiteral("financialOverviewGlyph"));
        waveArt->setMinimumHeight(24);
        main->addWidget(waveArt, 2);
    } else if (m_index == 4) {
        setStyleSheet(QStringLiteral(
            "QFrame#financialOverviewCard{background:#44c4c6;border:1px solid #dadada;border-radius:6px}"));
        setToolTip(QStringLiteral("柱形与箭头为利润模块示意图，不代表历史数据或增长趋势。"));
        header->setAlignment(Qt::AlignCenter);
        main->addLayout(valueRow, 2);
        auto *profitArt = new FinancialArtwork(QStringLiteral("profit"), 199, 93, false, 60, &m_reveal, this);
        profitArt->setObjectName(QStringLiteral("financialOverviewGlyph"));
        profitArt->setMinimumHeight(24);
        main->addWidget(profitArt, 4);
        main->addLayout(header, 0);
    } else {
        main->setAlignment(Qt::AlignCenter);
        header->setAlignment(Qt::AlignCenter);
        main->addLayout(valueRow);
        main->addLayout(header);
    }
    ClearValue();
}

void FinancialMetricCard::ClearValue()
{
    m_countUp.stop();
    m_targetNumber = 0;
    m_ringFraction = 0;
    m_value->setMinimumWidth(0);
    m_value->setText(QStringLiteral("—"));
    m_value->setToolTip(QString());
    m_unit->clear();
    setProperty("hasValue", false);
    setProperty("targetValue", QVariant());
    setProperty("displayValue", QVariant());
    updateGeometry();
    update();
}

void FinancialMetricCard::ShowNumber(double number)
{
    m_value->setText(QString::number(number, 'f', 2));
    setProperty("displayValue", number);
}

void FinancialMetricCard::SetValue(double value, bool percentage, const QString &unit)
{
    const double shown = percentage ? value * 100 : value;
    if (!std::isfinite(shown)) {
        ClearValue();
        return;
    }
    const QString unitText = percentage ? QStringLiteral("%") : unit;
    if (property("hasValue").toBool() && property("targetValue").toDouble() == value && m_unit->text() == unitText
        && m_targetNumber == shown)
        return;
    m_countUp.stop();
    m_targetNumber = shown;
    m_ringFraction = std::clamp(value, 0.0, 1.0);
    const QString text = QString::number(shown, 'f', 2);
    // The style sheet's font, not the default one, sets the width.
    m_value->ensurePolished();
    m_value->setMinimumWidth(m_value->fontMetrics().horizontalAdvance(text) + 2);
    m_unit->setText(unitText);
    m_value->setToolTip(text + unitText);
    setProperty("hasValue", true);
    setProperty("targetValue", value);
    const bool animate = isVisible() && ReportMotion::AnimationsOn();
    if (animate) {
        m_value->setText(QStringLiteral("0.00"));
        setProperty("displayValue", 0.0);
        m_countUp.start();
    } else {
        m_value->setText(text);
        setProperty("displayValue", shown);
    }
    if (isVisible())
        m_reveal.Replay();
    updateGeometry();
    update();
}

void FinancialMetricCard::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    m_reveal.Replay();
}

void FinancialMetricCard::hideEvent(QHideEvent *event)
{
    m_reveal.StopAtEnd();
    m_countUp.stop();
    if (property("hasValue").toBool())
        ShowNumber(m_targetNumber);
    QFrame::hideEvent(event);
}

QSize FinancialMetricCard::minimumSizeHint() const
{
    const QSize base = QFrame::minimumSizeHint();
    if (m_index < 5)
        return base;
    const int m = static_cast<int>(std::ceil(
                      std::sqrt(double(base.width()) * base.width() + double(base.height()) * base.height()) * 82 / 63))
        + 4;
    return QSize(std::max(base.width(), m), std::max(base.height(), m));
}

void FinancialMetricCard::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (m_index < 5)
        return;
    const double side = std::min(width(), height()) - 6;
    const double pen = side * 18 / 164;
    const double diameter = side - pen;
    const QRectF ring((width() - diameter) / 2, (height() - diameter) / 2, diameter, diameter);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(QStringLiteral("#dadada")), pen, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawEllipse(ring);
    const double progress = std::min(m_reveal.currentValue().toDouble(), m_ringFraction);
    painter.setPen(QPen(QColor(QLatin1String(KindOf(m_index).ring)), pen, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
    painter.drawArc(ring, 1440, -static_cast<int>(std::lround(progress * 5760)));
}
