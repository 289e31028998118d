#include "widgets/window_readability.h"

#include <QApplication>
#include <QEvent>
#include <QRegularExpression>
#include <QTimer>

#include <cmath>

namespace {

bool SameFactor(double a, double b)
{
    return std::fabs(a - b) <= 1e-12 * qMax(std::fabs(a), std::fabs(b));
}

// Halves round upward.
int RoundHalfUp(double value)
{
    return int(std::floor(value + 0.5));
}

QFont ScaledFont(const QFont &base, double factor)
{
    QFont font = base;
    if (base.pixelSize() >= 1)
        font.setPixelSize(RoundHalfUp(base.pixelSize() * factor));
    else
        font.setPointSizeF(base.pointSizeF() * factor);
    return font;
}

} // namespace

namespace WindowReadability {

double FactorFor(bool maximized, const QSize &contents)
{
    if (!maximized)
        return 1.0;
    const double w = contents.width();
    const double h = contents.height();
    const double ratio = std::min({h / 828.0, w / 1248.0, (h - 72) / 756.0, (w - 230) / 1018.0});
    const double stepped = std::floor(ratio * 20 + 0.00001) / 20;
    return qBound(1.0, stepped, 1.5);
}

Policy::Policy(QWidget *window, std::function<void(double)> onFactorChanged)
    : QObject(window), m_window(window), m_onFactorChanged(std::move(onFactorChanged)),
      m_baseFont(QApplication::font()), m_applicationStyleSheet(qApp->styleSheet()),
      m_baseStyleSheet(window->styleSheet()), m_appliedStyleSheet(window->styleSheet())
{
}

void Policy::QueueUpdate()
{
    if (m_updatePending)
        return;
    m_updatePending = true;
    QTimer::singleShot(0, this, [this] { Update(); });
}

bool Policy::IsTracked(const QWidget *widget) const
{
    for (const TrackedWidgetFont &record : m_trackedWidgets) {
        if (record.widget == widget)
            return true;
    }
    return false;
}

void Policy::Update()
{
    m_updatePending = false;
    if (m_window->isMinimized())
        return;
    if (!m_childrenCollected) {
        const auto widgets = m_window->findChildren<QWidget *>();
        for (QWidget *widget : widgets) {
            if (widget->window() != m_window)
                continue;
            widget->ensurePolished();
            m_trackedWidgets.append({widget, widget->font(), widget->testAttribute(Qt::WA_SetFont)});
        }
        m_childrenCollected = true;
    }
    const double factor = FactorFor(m_window->isMaximized(), m_window->contentsRect().size());
    if (SameFactor(factor, m_factor) && !m_refreshForced)
        return;
    m_refreshForced = false;
    m_applying = true;
    m_factor = factor;
    m_window->setFont(ScaledFont(m_baseFont, factor));
    if (factor == 1.0) {
        for (const TrackedWidgetFont &record : qAsConst(m_trackedWidgets))
            ApplyTrackedFont(record, 1.0);
        m_appliedStyleSheet = m_baseStyleSheet;
    } else {
        m_appliedStyleSheet = ScaleStyleSheetLengths(
            m_applicationStyleSheet + QLatin1Char('\n') + m_baseStyleSheet, factor);
    }
    m_window->setStyleSheet(m_appliedStyleSheet);
    if (factor != 1.0) {
        for (const TrackedWidgetFont &record : qAsConst(m_trackedWidgets))
            ApplyTrackedFont(record, factor);
    }
    m_window->setProperty("windowReadabilityFactor", factor);
    Q_ASSERT(m_onFactorChanged);
    if (m_onFactorChanged)
        m_onFactorChanged(factor);
    m_applying = false;
}

void Policy::TrackPolishedWidget(QPointer<QWidget> widget)
{
    if (!widget || widget->window() != m_window || IsTracked(widget))
        return;
    if (m_factor > 1.0 && widget->testAttribute(Qt::WA_SetFont))
        return;
    TrackedWidgetFont record;
    record.widget = widget;
    record.baseFont = m_factor != 1.0 ? QApplication::font(widget) : widget->font();
    record.hadOwnFont = widget->testAttribute(Qt::WA_SetFont);
    m_trackedWidgets.append(record);
    if (m_factor > 1.0) {
        m_applying = true;
        ApplyTrackedFont(record, m_factor);
        m_applying = false;
    }
}

bool Policy::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched != m_window) {
        if (!m_childrenCollected || m_applying)
            return false;
        if (type == QEvent::Polish && watched->isWidgetType()) {
            auto widget = static_cast<QWidget *>(watched);
            if (widget->window() == m_window) {
                QPointer<QWidget> guarded(widget);
                QTimer::singleShot(0, this, [this, guarded] { TrackPolishedWidget(guarded); });
            }
        }
        return false;
    }
    if (!m_applying) {
        if (type == QEvent::StyleChange) {
            if (m_window->styleSheet() != m_appliedStyleSheet)
                m_baseStyleSheet = m_window->styleSheet();
            m_applicationStyleSheet = qApp->styleSheet();
            m_refreshForced = true;
            QueueUpdate();
        } else if (type == QEvent::FontChange) {
            m_baseFont = m_window->font();
            m_refreshForced = true;
            QueueUpdate();
        }
    }
    if (type == QEvent::Resize || type == QEvent::Show || type == QEvent::WindowStateChange)
        QueueUpdate();
    return false;
}

} // namespace WindowReadability

void ApplyTrackedFont(const WindowReadability::TrackedWidgetFont &record, double factor)
{
    if (!record.widget)
        return;
    if (factor != 1.0)
        record.widget->setFont(ScaledFont(record.baseFont, factor));
    else
        record.widget->setFont(record.hadOwnFont ? record.baseFont : QFont());
}

QString ScaleStyleSheetLengths(const QString &sheet, double factor)
{
    if (SameFactor(factor, 1.0))
        return sheet;
    static const QRegularExpression property(QStringLiteral(
        "^(font|font-size|width|height|min-width|min-height|max-width|max-height|spacing|"
        "padding(?:-(?:left|right|top|bottom))?|margin(?:-(?:left|right|top|bottom))?|"
        "border(?:-(?:left|right|top|bottom))?(?:-width|-radius)?|"
        "border-(?:top-left|top-right|bottom-left|bottom-right)-radius)$"));
    static const QRegularExpression value(QStringLiteral("^-?\\d+(?:\\.\\d+)?\\s*(px|pt)\\b"));
    static const QRegularExpression number(QStringLiteral("^-?\\d+(?:\\.\\d+)?"));

    QString out;
    out.reserve(sheet.size() + sheet.size() / 8);
    bool inComment = false;
    QChar quote;
    int depth = 0;
    int declarationStart = 0;
    bool matches = false;
    const int n = sheet.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = sheet.at(i);
        if (inComment) {
            out.append(c);
            if (c == QLatin1Char('*') && i + 1 < n && sheet.at(i + 1) == QLatin1Char('/')) {
                out.append(sheet.at(++i));
                inComment = false;
            }
            continue;
        }
        if (!quote.isNull()) {
            out.append(c);
            if (c == QLatin1Char('\\') && i + 1 < n)
                out.append(sheet.at(++i));
            else if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && sheet.at(i + 1) == QLatin1Char('*')) {
            inComment = true;
            out.append(c);
            out.append(sheet.at(++i));
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            out.append(c);
            continue;
        }
        if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')')) {
            depth = qMax(0, depth - 1);
        } else if (depth == 0) {
            if (c == QLatin1Char(';') || c == QLatin1Char('{') || c == QLatin1Char('}')) {
                declarationStart = i + 1;
                matches = false;
            } else if (c == QLatin1Char(':')) {
                const QString name = sheet.mid(declarationStart, i - declarationStart).trimmed();
                matches = property.match(name).hasMatch();
            } else if (matches && (c.isDigit() || c == QLatin1Char('-'))
                       && (i == 0 || !sheet.at(i - 1).isLetterOrNumber())) {
                const QStringRef rest = sheet.midRef(i);
                const QRegularExpressionMatch found = value.match(rest);
                if (found.hasMatch()) {
                    const QRegularExpressionMatch digits = number.match(rest);
                    const double scaled = digits.captured(0).toDouble() * factor;
                    out.append(QString::number(std::floor(scaled + 0.5), 'f', 0));
                    out.append(found.captured(1));
                    i += found.capturedLength(0) - 1;
                    continue;
                }
            }
        }
        out.append(c);
    }
    return out;
}
