// The frame around the scenario pages: the decoration frames of the
// planning pages, the salary category mark, show/hide of the workspace and
// the fitted action buttons of the dual tax-burden page.
#include "smarttax/workspace/smart_tax_workspace.h"
#include "smarttax/workspace/workspace_widgets.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QResizeEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTimer>

#include <algorithm>

namespace {

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

}   // namespace

QString WrapButtonText(const QString &text, const QFontMetrics &metrics, int lineWidth)
{
    const int limit = std::max(1, lineWidth);
    QStringList lines;
    QString line;
    for (int i = 0; i < text.size(); ++i) {
        // A surrogate pair is one character.
        const int length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        i += length - 1;
        if (!line.isEmpty() && metrics.horizontalAdvance(line + character) > limit) {
            lines << line;
            line = character;
        } else {
            line += character;
        }
    }
    lines << line;
    return lines.join(QLatin1Char('\n'));
}

int FitActionButton(QPushButton *button, int available, int preferred)
{
    button->ensurePolished();
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = QRect(0, 0, 1024, 128);
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const int horizontal = 1024 - contents.width() + 4;
    const int vertical = 128 - contents.height() + 4;
    QString text = button->text();
    text.remove(QLatin1Char('\n'));
    const QFontMetrics metrics(button->font());
    const int width = std::min(available, std::max(preferred, metrics.horizontalAdvance(text) + horizontal));
    const QString wrapped = WrapButtonText(text, metrics, width - horizontal);
    if (wrapped != button->text())
        button->setText(wrapped);
    const int lines = wrapped.count(QLatin1Char('\n')) + 1;
    const QVariant original = button->property("vatOriginalHeight");
    const int floor = original.isValid() ? original.toSize().width() : 0;
    button->setFixedWidth(width);
    button->setMinimumHeight(std::max(metrics.lineSpacing() * lines + vertical, floor));
    return width;
}

void SmartTaxWorkspace::BuildPageDecorations()
{
    for (const char *name : {"annualFrameOuter", "annualFrameInner"}) {
        auto frame = new QFrame(m_detail);
        frame->setObjectName(QLatin1String(name));
        frame->setAttribute(Qt::WA_TransparentForMouseEvents);
        frame->hide();
        (frame->objectName() == QLatin1String("annualFrameOuter") ? m_outerFrame : m_innerFrame) = frame;
    }
    m_recordingCategory = new QLabel(Text("个税测算"), m_detail);
    m_recordingCategory->setObjectName(QStringLiteral("smartTaxRecordingCategory"));
    m_recordingCategory->setGeometry(35, 13, 120, 22);
    m_recordingCategory->hide();
}

void SmartTaxWorkspace::HidePageDecorations()
{
    m_outerFrame->hide();
    m_innerFrame->hide();
    m_recordingCategory->hide();
}

void SmartTaxWorkspace::ApplyPageDecorations(const QString &id, bool salaryCategory)
{
    const bool framed = id == QLatin1String("boss-income") || id == QLatin1String("annual-planning");
    m_outerFrame->setVisible(framed);
    m_innerFrame->setVisible(framed);
    if (framed)
        PlaceDecorationFrames();
    m_recordingCategory->setVisible(salaryCategory);
    if (salaryCategory) {
        m_recordingCategory->move(id == QLatin1String("annual-planning") ? 36 : 35, 13);
        m_recordingCategory->raise();
    }
}

void SmartTaxWorkspace::PlaceDecorationFrames()
{
    const QSize page = m_detail->size();
    m_outerFrame->setGeometry(25, 20, page.width() - 50, page.height() - 29);
    m_innerFrame->setGeometry(36, 31, page.width() - 72, page.height() - 49);
    m_outerFrame->lower();
    m_innerFrame->stackUnder(m_tabBar);
}

bool SmartTaxWorkspace::FilterFrameEvent(QObject *watched, QEvent *event)
{
    const bool actionButton = watched == m_calculateButton || watched == m_clearResultButton
        || (m_dualCalculate && watched == m_dualCalculate) || (m_dualClear && watched == m_dualClear);
    if (event->type() == QEvent::FontChange && actionButton && m_dualActionRow)
        ArrangeActionButtons(m_formScroll->viewport()->width());
    else if (event->type() == QEvent::Resize && watched == m_formScroll->viewport() && IsVatDualPage(m_currentId))
        ArrangeActionButtons(static_cast<QResizeEvent *>(event)->size().width());
    else if (event->type() == QEvent::Resize && watched == m_detail)
        PlaceDecorationFrames();
    return false;
}

void SmartTaxWorkspace::ArrangeActionButtons(int width)
{
    if (!m_dualActionRow || !m_dualClear || !m_dualCalculate || m_arrangingActions)
        return;
    m_arrangingActions = true;
    DeferViewportRepaint();
    const int available = std::max(1, width - 4);
    const int wide = std::max(FitActionButton(m_calculateButton, available, 302),
                              FitActionButton(m_dualCalculate, available, 302));
    const int narrow = std::max(FitActionButton(m_clearResultButton, available, 100),
                                FitActionButton(m_dualClear, available, 100));
    auto first = qobject_cast<QBoxLayout *>(m_calculateButton->parentWidget()->layout());
    QBoxLayout *second = m_dualActionRow;
    const QBoxLayout::Direction direction =
        available <= wide + narrow + 11 ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
    const bool roomy = available > wide + narrow + 263;
    // The spacers beside the rows take room only while there is room to spare.
    if (QWidget *host = m_calculateButton->parentWidget()) {
        for (const char *name : {"actionLeadSpacer", "actionGapSpacer"}) {
            if (auto spacer = host->findChild<QWidget *>(QLatin1String(name), Qt::FindDirectChildrenOnly))
                spacer->setVisible(roomy);
        }
    }
    if (first) {
        first->setDirection(direction);
        first->setSpacing(roomy ? 2 : 4);
        first->setAlignment(m_calculateButton, Qt::AlignLeft);
        first->setAlignment(m_clearResultButton, Qt::AlignLeft);
    }
    if (second != first) {
        second->setDirection(direction);
        second->setSpacing(roomy ? 130 : 4);
        QMargins margins = second->contentsMargins();
        margins.setLeft(roomy ? 126 : 0);
        second->setContentsMargins(margins);
        second->setAlignment(m_dualCalculate, Qt::AlignLeft);
        second->setAlignment(m_dualClear, Qt::AlignLeft);
    }
    m_arrangingActions = false;
}

void SmartTaxWorkspace::DeferViewportRepaint()
{
    QWidget *viewport = m_formScroll->viewport();
    if (m_viewportRepaintPending || !viewport->updatesEnabled())
        return;
    m_viewportRepaintPending = true;
    viewport->setUpdatesEnabled(false);
    QTimer::singleShot(0, this, [this] {
        QWidget *port = m_formScroll->viewport();
        if (m_dualActionRow && m_dualCalculate) {
            for (QWidget *button : {static_cast<QWidget *>(m_calculateButton), static_cast<QWidget *>(m_dualCalculate)}) {
                for (QWidget *w = button->parentWidget(); w && w != port; w = w->parentWidget()) {
                    if (w->layout())
                        w->layout()->activate();
                }
            }
            for (QWidget *w = m_formScroll->parentWidget(); w && w != this; w = w->parentWidget()) {
                if (w->layout())
                    w->layout()->activate();
            }
        }
        QTimer::singleShot(0, this, [this] {
            m_viewportRepaintPending = false;
            m_formScroll->viewport()->setUpdatesEnabled(true);
        });
    });
}

void SmartTaxWorkspace::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_resultHtml.isEmpty())
        ScheduleAnnualPreview();
}

void SmartTaxWorkspace::hideEvent(QHideEvent *event)
{
    StopAnnualPreview();   // a preview that finishes now is not shown
    QWidget::hideEvent(event);
}
