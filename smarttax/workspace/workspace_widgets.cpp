#include "smarttax/workspace/workspace_widgets.h"

#include <QBoxLayout>
#include <QLayout>
#include <QSplitter>
#include <QHBoxLayout>
#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollArea>
#include <QStyleOptionFrame>
#include <QSvgRenderer>
#include <QToolButton>

#include <cmath>

static void InitWorkspaceResources()
{
    Q_INIT_RESOURCE(smarttax_workspace);
}

void EnsureWorkspaceResources()
{
    static const bool initialised = [] {
        InitWorkspaceResources();
        return true;
    }();
    Q_UNUSED(initialised);
}

namespace {

int RoundAway(double value)
{
    return int(std::lround(value));
}

QSvgRenderer *CategoryIconRenderer()
{
    // One renderer for every tile, made on first use.
    EnsureWorkspaceResources();
    static QSvgRenderer renderer(QStringLiteral(":/smart-tax/category-icons.svg"));
    return &renderer;
}

}   // namespace

void HintLineEdit::inputMethodEvent(QInputMethodEvent *event)
{
    m_composing = !event->preeditString().isEmpty();
    QLineEdit::inputMethodEvent(event);
    update();
}

void HintLineEdit::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    if (!text().isEmpty() || m_composing)
        return;
    QStyleOptionFrame option;
    initStyleOption(&option);
    QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &option, this).adjusted(2, 0, -2, 0);
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(QColor(QStringLiteral("#596572")));
    const QString hint = fontMetrics().elidedText(accessibleDescription(), Qt::ElideRight, area.width());
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, hint);
}

CategoryButton::CategoryButton(const QString &categoryId, const QString &title, QWidget *parent)
        : QPushButton(title, parent), m_categoryId(categoryId)
{
    setObjectName(QStringLiteral("smartTaxCategory_") + categoryId);
    setFixedSize(200, 76);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    m_favorite = new QToolButton(this);
    m_favorite->setObjectName(QStringLiteral("smartTaxFavorite"));
    m_favorite->setCheckable(true);
    m_favorite->setCursor(Qt::PointingHandCursor);
    m_favorite->setFixedSize(54, 28);
    m_favorite->setAccessibleName(title + QStringLiteral("，收藏"));
    m_favorite->setText(QStringLiteral("收藏"));
    m_favorite->hide();
    PlaceFavorite();
}

CategoryButton::~CategoryButton() = default;

bool CategoryButton::HasIcon(const QString &categoryId)
{
    return CategoryIconRenderer()->isValid() && CategoryIconRenderer()->elementExists(categoryId);
}

QString CategoryButton::PaintedTitle(const QString &title)
{
    QString painted = title;
    return painted.replace(QStringLiteral("（"), QStringLiteral("\n（"));
}

void CategoryButton::SetScale(double scale)
{
    m_scale = scale;
    setFixedSize(RoundAway(200 * scale), RoundAway(76 * scale));
    m_favorite->setFixedSize(RoundAway(54 * scale), RoundAway(28 * scale));
    PlaceFavorite();
    update();
}

void CategoryButton::PlaceFavorite()
{
    m_favorite->move(width() - RoundAway(64 * m_scale), height() - RoundAway(37 * m_scale));
}

void CategoryButton::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void CategoryButton::focusInEvent(QFocusEvent *event)
{
    m_keyboardFocus = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    QPushButton::focusInEvent(event);
    update();
}

void CategoryButton::focusOutEvent(QFocusEvent *event)
{
    m_keyboardFocus = false;
    QPushButton::focusOutEvent(event);
    update();
}

void CategoryButton::resizeEvent(QResizeEvent *event)
{
    QPushButton::resizeEvent(event);
    PlaceFavorite();
}

void CategoryButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(m_scale, m_scale);
    const bool hover = underMouse();
    const bool pressed = isDown();
    const QColor border(hover || pressed || m_keyboardFocus ? QStringLiteral("#1768B3") : QStringLiteral("#C7D9EE"));
    const QColor fill(pressed     ? QStringLiteral("#DDEBFA")
                          : hover ? QStringLiteral("#F2F7FD")
                                  : QStringLiteral("#FFFFFF"));
    painter.setPen(QPen(border, m_keyboardFocus ? 2 : 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(1, 1, 198, 74), 8, 8);

    QFont titleFont = font();
    titleFont.setPixelSize(16);
    titleFont.setWeight(63);
    painter.setFont(titleFont);
    painter.setPen(QColor(QStringLiteral("#202733")));
    painter.drawText(QRectF(QPointF(12, 4), QPointF(149, 71)), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                     PaintedTitle(text()));
    if (HasIcon(m_categoryId))
        CategoryIconRenderer()->render(&painter, m_categoryId, QRectF(154, 20, 36, 36));
}

ResultBrowser::ResultBrowser(QWidget *parent) : QTextBrowser(parent)
{
    document()->setDocumentMargin(0);
    m_revealTimer.setInterval(24);
    connect(&m_revealTimer, &QTimer::timeout, this, &ResultBrowser::RevealStep);
    setProperty("revealProgress", m_progress);
}

ResultBrowser::~ResultBrowser() = default;

void ResultBrowser::SetProgress(int progress)
{
    m_progress = progress;
    setProperty("revealProgress", progress);
    viewport()->update();
}

void ResultBrowser::StartReveal()
{
    FinishReveal();
    if (qEnvironmentVariableIntValue("QRX_REDUCE_MOTION") != 0 || !isVisible())
        return;
    SetProgress(0);
    m_revealTimer.start();
}

void ResultBrowser::FinishReveal()
{
    m_revealTimer.stop();
    SetProgress(100);
}

void ResultBrowser::RevealStep()
{
    SetProgress(qMin(m_progress + 3, 100));
    if (m_progress >= 100)
        FinishReveal();
}

void ResultBrowser::SetStatus(const QString &text, const QColor &colour)
{
    m_statusText = text;
    m_statusColour = colour;
    setAccessibleDescription(text);
    viewport()->update();
}

void ResultBrowser::mousePressEvent(QMouseEvent *event)
{
    FinishReveal();
    QTextBrowser::mousePressEvent(event);
}

void ResultBrowser::wheelEvent(QWheelEvent *event)
{
    FinishReveal();
    QTextBrowser::wheelEvent(event);
}

void ResultBrowser::keyPressEvent(QKeyEvent *event)
{
    FinishReveal();
    QTextBrowser::keyPressEvent(event);
}

void ResultBrowser::paintEvent(QPaintEvent *event)
{
    QTextBrowser::paintEvent(event);
    QPainter painter(viewport());
    const int width = viewport()->width();
    const int height = viewport()->height();
    if (m_revealTimer.isActive()) {
        const int top = height * m_progress / 100;
        painter.fillRect(QRect(0, top, width, height - top), QColor(QStringLiteral("#103D6B")));
    }
    if (!m_statusText.isEmpty()) {
        painter.setPen(QColor(QStringLiteral("#C7D9EE")));
        painter.setBrush(QColor(QStringLiteral("#F7FBFF")));
        painter.drawRect(QRect(0, 0, width - 1, 63));
        painter.setPen(m_statusColour);
        painter.drawText(QRect(QPoint(18, 8), QPoint(width - 19, 55)),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, m_statusText);
    }
}

QVariant ResultBrowser::loadResource(int type, const QUrl &name)
{
    const QString url = name.toString();
    if (type == QTextDocument::ImageResource && url.startsWith(QLatin1String("data:image/"))
        && url.contains(QLatin1Char(','))) {
        QImage image;
        image.loadFromData(QByteArray::fromBase64(url.section(QLatin1Char(','), 1).toLatin1()));
        return image;
    }
    return QTextBrowser::loadResource(type, name);
}

void StyleResultBrowser(QTextBrowser *browser, int emphasis)
{
    const QString frame = emphasis != 0
        ? QStringLiteral("{background:#103D6B;color:#F7FBFF;border:1px solid #1768B3;}")
        : QStringLiteral("{background:#FFFFFF;color:#163A5F;border:1px solid #C7D9EE;}");
    SetStyleSheetIfChanged(browser, QStringLiteral("QTextBrowser#%1").arg(browser->objectName()) + frame);
}

void SetStyleSheetIfChanged(QWidget *widget, const QString &styleSheet)
{
    if (widget->styleSheet() != styleSheet)
        widget->setStyleSheet(styleSheet);
}

QBoxLayout *HoldingLayout(QLayout *root, QWidget *widget, int *index)
{
    if (!root)
        return nullptr;
    for (int i = 0; i < root->count(); ++i) {
        QLayoutItem *item = root->itemAt(i);
        if (item->widget() == widget) {
            *index = i;
            return qobject_cast<QBoxLayout *>(root);
        }
        if (QBoxLayout *found = HoldingLayout(item->layout(), widget, index))
            return found;
    }
    return nullptr;
}

void TakeOut(QWidget *widget)
{
    widget->hide();
    widget->setParent(nullptr);
    widget->deleteLater();
}

void HideLayoutWidgets(QLayout *layout)
{
    for (int i = 0; i < layout->count(); ++i) {
        if (QWidget *widget = layout->itemAt(i)->widget())
            widget->hide();
    }
}

QScrollArea *EnclosingScrollArea(const QWidget *workspace)
{
    QWidget *parent = workspace ? workspace->parentWidget() : nullptr;
    return qobject_cast<QScrollArea *>(parent ? parent->parentWidget() : nullptr);
}

void FreeInputPane(QSplitter *splitter)
{
    QWidget *inputPane = splitter->widget(0);
    QWidget *resultPane = splitter->widget(1);
    splitter->setOrientation(Qt::Vertical);
    splitter->setMinimumHeight(0);
    splitter->setMaximumHeight(QWIDGETSIZE_MAX);
    inputPane->setMinimumHeight(0);
    inputPane->setMaximumHeight(QWIDGETSIZE_MAX);
    resultPane->setMinimumHeight(0);
    resultPane->hide();
    splitter->setHandleWidth(0);
    splitter->setSizes({1, 0});
}

QHBoxLayout *ResultActionRow(QWidget *resultPane, QWidget *copyButton)
{
    QLayout *pane = resultPane->layout();
    for (int i = 0; i < pane->count(); ++i) {
        auto row = qobject_cast<QHBoxLayout *>(pane->itemAt(i)->layout());
        if (row && row->indexOf(copyButton) >= 0)
            return row;
    }
    return nullptr;
}
