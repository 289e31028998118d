/*
 * Surrounds a text browser it is given with section links, zoom buttons and a find row.
 * SetDocument loads the HTML, records the formats at 100% and then applies the zoom; later zoom
 * steps start again from that record. Searching keeps the current match as a cursor, which is
 * where the next search begins, and shows it as an extra selection that leaves the document itself
 * unchanged. On resize the controls wrap and the text column is centred.
 */
#include "widgets/reading_view.h"

#include <QAbstractTextDocumentLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const char kZoomKey[] = "reading/zoomPercent";
const char kPrompt[] = "输入文字或金额，按 Enter 查找下一处";
const char kNotFound[] = "未找到匹配内容";
const char kFound[] = "已找到；Enter 下一处，Shift+Enter 上一处";
const char kWrapped[] = "已循环到另一端的匹配项";

QFont BodyFont(qreal points)
{
    QFont font(QStringLiteral("Microsoft YaHei UI"));
    font.setPointSizeF(points);
    return font;
}

// Non-breaking spaces become plain ones, so an amount written with them is found by typing an
// ordinary space. The swap is one character for one, which keeps offsets in this text valid as
// document positions.
QString BlockText(const QTextBlock &block)
{
    QString text = block.text();
    text.replace(QChar(0x00A0), QLatin1Char(' '));
    return text;
}

} // namespace

QToolButton *MakeReadingControl(const QString &text, const QString &objectName, QWidget *parent)
{
    auto button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setText(text);
    button->setProperty("readingControl", true);
    // Tool buttons take focus by Tab alone by default; this adds focus by click.
    button->setFocusPolicy(Qt::StrongFocus);
    button->setMinimumHeight(32);
    return button;
}

// Returns a cursor that selects the match, or a null cursor if there is none or the query is
// empty. Forwards, a match may start at the position or later; backwards, it must start before it.
// Blocks are searched one by one, so a match cannot span two paragraphs.
QTextCursor FindInDocument(QTextDocument *document, const QString &query, int position,
                           bool backwards)
{
    if (query.isEmpty())
        return QTextCursor();
    if (!backwards) {
        for (QTextBlock block = document->findBlock(qMax(0, position)); block.isValid();
             block = block.next()) {
            // Only the first block starts in its middle: for position 105 and a block at 100 the
            // search begins at offset 5. Later blocks give a negative difference and begin at 0.
            const int from = qMax(0, position - block.position());
            const int offset = BlockText(block).indexOf(query, from, Qt::CaseInsensitive);
            if (offset >= 0) {
                QTextCursor cursor(document);
                cursor.setPosition(block.position() + offset);
                cursor.setPosition(block.position() + offset + query.size(), QTextCursor::KeepAnchor);
                return cursor;
            }
        }
        return QTextCursor();
    }
    if (position <= 0)
        return QTextCursor();
    // Starts in the block holding the character before the position, since a match has to begin
    // there or earlier.
    for (QTextBlock block = document->findBlock(position - 1); block.isValid();
         block = block.previous()) {
        const QString text = BlockText(block);
        // The last offset at which a match may start. With a block at 100 holding 20 characters, a
        // query of 4 and position 110, it is the smaller of 9 and 16, so 9. In earlier blocks the
        // length is the limit.
        const int bound = qMin(position - 1 - block.position(), text.size() - query.size());
        // The block is shorter than the query. It must be skipped, as lastIndexOf would read a
        // negative start as counted from the end.
        if (bound < 0)
            continue;
        const int offset = text.lastIndexOf(query, bound, Qt::CaseInsensitive);
        if (offset >= 0) {
            QTextCursor cursor(document);
            cursor.setPosition(block.position() + offset);
            cursor.setPosition(block.position() + offset + query.size(), QTextCursor::KeepAnchor);
            return cursor;
        }
    }
    return QTextCursor();
}

// The browser comes from the caller, but adding it to the layout makes it a child of this view.
// The saved zoom is read here and first takes effect on the text in SetDocument.
ReadingView::ReadingView(QTextBrowser *browser, QWidget *parent)
    : QWidget(parent), m_browser(browser)
{
    setObjectName(QStringLiteral("readingView"));

    m_sectionLinks = new QWidget(this);
    auto sections = new QHBoxLayout(m_sectionLinks);
    sections->setContentsMargins(0, 0, 0, 0);
    sections->setSpacing(4);

    m_tools = new QWidget(this);
    auto tools = new QHBoxLayout(m_tools);
    tools->setContentsMargins(0, 0, 0, 0);
    tools->setSpacing(4);
    auto find = MakeReadingControl(QStringLiteral("查找正文"), QStringLiteral("readingFind"), m_tools);
    find->setToolTip(QStringLiteral("查找正文（Ctrl+F）"));
    m_zoomOut = MakeReadingControl(QString(QChar(0x2212)), QStringLiteral("readingZoomOut"), m_tools);
    m_zoomOut->setAccessibleName(QStringLiteral("缩小正文字号"));
    m_zoomOut->setToolTip(QStringLiteral("缩小正文字号，最低 80%"));
    m_zoomReset = MakeReadingControl(QStringLiteral("100%"), QStringLiteral("readingZoomReset"), m_tools);
    m_zoomReset->setAccessibleName(QStringLiteral("恢复默认正文字号"));
    m_zoomReset->setToolTip(QStringLiteral("恢复默认字号（100%）"));
    m_zoomIn = MakeReadingControl(QString(QChar(0xFF0B)), QStringLiteral("readingZoomIn"), m_tools);
    m_zoomIn->setAccessibleName(QStringLiteral("放大正文字号"));
    m_zoomIn->setToolTip(QStringLiteral("放大正文字号，最高 200%"));
    tools->addWidget(find);
    tools->addSpacing(8);
    tools->addWidget(m_zoomOut);
    tools->addWidget(m_zoomReset);
    tools->addWidget(m_zoomIn);

    m_topGrid = new QGridLayout;
    m_topGrid->setContentsMargins(0, 0, 0, 0);
    m_topGrid->setSpacing(6);
    m_topGrid->addWidget(m_sectionLinks, 0, 0, Qt::AlignLeft);
    m_topGrid->addWidget(m_tools, 0, 1, Qt::AlignRight);
    m_topGrid->setColumnStretch(0, 1);

    m_findRow = new QWidget(this);
    m_findRow->setObjectName(QStringLiteral("readingFindRow"));
    auto findGrid = new QGridLayout(m_findRow);
    findGrid->setContentsMargins(0, 0, 0, 0);
    findGrid->setHorizontalSpacing(6);
    findGrid->setVerticalSpacing(4);
    auto label = new QLabel(QStringLiteral("查找"), m_findRow);
    m_query = new QLineEdit(m_findRow);
    m_query->setObjectName(QStringLiteral("readingQuery"));
    m_query->setAccessibleName(QStringLiteral("查找正文中的文字或金额"));
    m_query->setToolTip(QStringLiteral("输入文字或金额；Enter 下一处，Shift+Enter 上一处"));
    m_query->setMinimumWidth(70);
    m_query->setMaxLength(256);
    label->setBuddy(m_query);
    m_previous = MakeReadingControl(QStringLiteral("上一处"), QStringLiteral("readingPrevious"), m_findRow);
    m_next = MakeReadingControl(QStringLiteral("下一处"), QStringLiteral("readingNext"), m_findRow);
    auto close = MakeReadingControl(QStringLiteral("关闭"), QStringLiteral("readingCloseFind"), m_findRow);
    close->setToolTip(QStringLiteral("关闭查找（Esc）"));
    m_status = new QLabel(m_findRow);
    m_status->setObjectName(QStringLiteral("readingMatchStatus"));
    m_status->setTextFormat(Qt::PlainText);
    m_status->setWordWrap(true);
    findGrid->addWidget(label, 0, 0);
    findGrid->addWidget(m_query, 0, 1);
    findGrid->addWidget(m_previous, 0, 2);
    findGrid->addWidget(m_next, 0, 3);
    findGrid->addWidget(close, 0, 4);
    findGrid->addWidget(m_status, 1, 1, 1, 4);
    findGrid->setColumnStretch(1, 1);
    m_findRow->hide();

    m_browserRow = new QHBoxLayout;
    m_browserRow->setContentsMargins(0, 0, 0, 0);
    m_browserRow->addWidget(m_browser);

    auto layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addLayout(m_topGrid);
    layout->addWidget(m_findRow);
    layout->addLayout(m_browserRow, 1);
    setFocusProxy(m_browser);

    // The browser does not follow links itself; a click is merely announced by its signal.
    m_browser->setOpenLinks(false);
    m_browser->setOpenExternalLinks(false);
    // Each zoom step rewrites formats all over the document, which would otherwise fill the undo
    // stack.
    m_browser->setUndoRedoEnabled(false);
    m_browser->setTabChangesFocus(true);
    m_browser->setMinimumHeight(160);
    m_browser->document()->setDocumentMargin(18);
    m_browser->document()->setDefaultFont(BodyFont(12));
    // Applies to HTML set afterwards, so it has to be in place before SetDocument. The sizes are
    // those for 100%.
    m_browser->document()->setDefaultStyleSheet(QStringLiteral(
        "body { color:#24313E; } p { margin-top:0; margin-bottom:12px; }h2 { font-size:16.5pt; "
        "font-weight:600; color:#17212B; margin-top:26px; margin-bottom:14px; }h3 { "
        "font-size:13.5pt; font-weight:600; color:#24313E; margin-top:20px; margin-bottom:10px; "
        "}ul { margin-top:0; margin-bottom:14px; } li { margin-bottom:8px; }"));

    // Stored values are not taken as they are: 500 becomes 200, and text that is not a number
    // reads as 0 and becomes 80.
    m_zoomPercent = qBound(80, QSettings().value(QLatin1String(kZoomKey), 100).toInt(), 200);

    auto findShortcut = new QShortcut(QKeySequence::Find, this);
    // Limits the shortcut to times when the focus is inside this view, so several views in a
    // window do not compete for it.
    findShortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(findShortcut, &QShortcut::activated, this, &ReadingView::OpenFind);
    auto escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &ReadingView::CloseFind);
    connect(find, &QToolButton::clicked, this, &ReadingView::OpenFind);
    connect(close, &QToolButton::clicked, this, &ReadingView::CloseFind);
    // Each edit of the query searches again from the top of the document.
    connect(m_query, &QLineEdit::textChanged, this, [this] { Find(false, true); });
    connect(m_previous, &QToolButton::clicked, this, [this] { Find(true, false); });
    connect(m_next, &QToolButton::clicked, this, [this] { Find(false, false); });
    connect(m_zoomOut, &QToolButton::clicked, this, [this] { SetZoomPercent(m_zoomPercent - 10); });
    connect(m_zoomIn, &QToolButton::clicked, this, [this] { SetZoomPercent(m_zoomPercent + 10); });
    connect(m_zoomReset, &QToolButton::clicked, this, [this] { SetZoomPercent(100); });
    // The filter sees the modifiers of the Enter key, which QLineEdit's returnPressed signal does
    // not report.
    m_query->installEventFilter(this);
    RefreshControls();
}

ReadingView::~ReadingView() = default;

// Links add up in the order of the calls; SetDocument does not remove them.
void ReadingView::AddSectionLink(const QString &label, const QString &anchor)
{
    auto link = MakeReadingControl(label, QStringLiteral("readingSection"), m_sectionLinks);
    link->setAccessibleName(QStringLiteral("跳转到%1").arg(label));
    connect(link, &QToolButton::clicked, this, [this, anchor] { ScrollToAnchor(anchor); });
    m_sectionLinks->layout()->addWidget(link);
}

void ReadingView::SetDocument(const QString &html, const QString &key)
{
    // Reloading the same text under the same key would lose the reading position and the search.
    // An empty key forces a reload.
    if (!key.isEmpty() && key == m_documentKey && html == m_documentHtml)
        return;
    m_documentKey = key;
    m_documentHtml = html;
    m_currentMatch = QTextCursor();
    {
        // Clearing the query would otherwise run Find on the old text. With the signal blocked,
        // the highlight and the buttons are reset by hand below.
        const QSignalBlocker blocker(m_query);
        m_query->clear();
    }
    m_findRow->hide();
    ClearHighlight();
    // ApplyZoom leaves the default font at the zoomed size, so it goes back to 12 points before
    // the new text is parsed and measured.
    m_browser->document()->setDefaultFont(BodyFont(12));
    m_browser->setHtml(html);
    // Must come before ApplyZoom, which would otherwise write the previous document's formats and
    // positions into this one.
    CaptureBaseFormats();
    ApplyZoom();
    m_browser->moveCursor(QTextCursor::Start);
    m_browser->verticalScrollBar()->setValue(0);
    m_browser->horizontalScrollBar()->setValue(0);
    RefreshControls();
}

// Records the format of each block and text fragment at 100%. The stored positions stay valid
// because zooming changes formats and never the text.
void ReadingView::CaptureBaseFormats()
{
    m_baseCharRanges.clear();
    m_baseBlockFormats.clear();
    QTextDocument *document = m_browser->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        // Line spacing is a percentage, so it grows with the font and ApplyZoom need not scale it.
        format.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
        if (block == document->begin())
            format.setTopMargin(0);
        m_baseBlockFormats.append({block.position(), format});
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat charFormat = fragment.charFormat();
            qreal points = charFormat.font().pointSizeF();
            // The point size is not positive when the font was given in pixels. Those are
            // converted at 96 per inch, so 16 pixels become 12 points; without either size, 12 is
            // assumed.
            if (points <= 0) {
                const int pixels = charFormat.font().pixelSize();
                if (pixels > 0)
                    points = pixels * 72.0 / 96.0;
            }
            if (points <= 0)
                points = 12;
            m_baseCharRanges.append({fragment.position(), fragment.length(), charFormat, points});
        }
    }
}

// Computes all sizes from the recorded base and not from the current ones, so steps do not add up:
// 12 points become 13.2 at 110% and exactly 12 again at 100%. The text at the top of the view is
// held in place while everything reflows.
void ReadingView::ApplyZoom()
{
    const QTextCursor anchor = m_browser->cursorForPosition(QPoint(4, 4));
    const int anchorTop = m_browser->cursorRect(anchor).top();
    const qreal factor = m_zoomPercent / 100.0;
    QTextDocument *document = m_browser->document();
    QTextCursor cursor(document);
    // Groups the many format changes into one edit, so the layout is not redone after each.
    cursor.beginEditBlock();
    document->setDefaultFont(BodyFont(12 * factor));
    for (const BaseCharRange &range : qAsConst(m_baseCharRanges)) {
        cursor.setPosition(range.position);
        cursor.setPosition(range.position + range.length, QTextCursor::KeepAnchor);
        QTextCharFormat format = range.format;
        // A pixel size left in the format would compete with the point size set next.
        format.clearProperty(QTextFormat::FontPixelSize);
        format.setFontPointSize(factor * range.basePointSize);
        cursor.setCharFormat(format);
    }
    for (const BaseBlockFormat &base : qAsConst(m_baseBlockFormats)) {
        cursor.setPosition(base.position);
        QTextBlockFormat format = base.format;
        // Margins scale too: 26 above a heading become 39 at 150%.
        format.setTopMargin(base.format.topMargin() * factor);
        format.setBottomMargin(base.format.bottomMargin() * factor);
        cursor.setBlockFormat(format);
    }
    cursor.endEditBlock();
    QTextCursor same(document);
    // The character count includes the final paragraph end, so count minus one is the last valid
    // position.
    same.setPosition(qMin(anchor.position(), document->characterCount() - 1));
    // If the line that was at 3 now lies at 53, the view scrolls down by 50 to bring it back.
    const int shift = m_browser->cursorRect(same).top() - anchorTop;
    m_browser->verticalScrollBar()->setValue(m_browser->verticalScrollBar()->value() + shift);
}

void ReadingView::SetZoomPercent(int percent)
{
    percent = qBound(80, percent, 200);
    // At the limit nothing changes, for instance 210 bounded to 200, so the reflow and the write
    // to the settings are skipped.
    if (percent == m_zoomPercent)
        return;
    m_zoomPercent = percent;
    ApplyZoom();
    QSettings().setValue(QLatin1String(kZoomKey), m_zoomPercent);
    RefreshControls();
}

// The zoom buttons switch off at the same limits SetZoomPercent enforces.
void ReadingView::RefreshControls()
{
    m_zoomReset->setText(QString::number(m_zoomPercent) + QLatin1Char('%'));
    m_zoomOut->setEnabled(m_zoomPercent > 80);
    m_zoomIn->setEnabled(m_zoomPercent < 200);
    const bool hasQuery = !m_query->text().isEmpty();
    m_previous->setEnabled(hasQuery);
    m_next->setEnabled(hasQuery);
}

void ReadingView::OpenFind()
{
    m_findRow->show();
    m_query->setFocus();
    // Selects an existing query so that typing replaces it.
    m_query->selectAll();
    if (m_query->text().isEmpty())
        SetStatus(QString::fromUtf8(kPrompt));
}

void ReadingView::CloseFind()
{
    m_findRow->hide();
    // Clearing a non-empty query emits textChanged, which runs Find with an empty text and so
    // drops the match and its highlight.
    m_query->clear();
    m_browser->setFocus();
}

void ReadingView::SetStatus(const QString &text)
{
    m_status->setText(text);
}

void ReadingView::ClearHighlight()
{
    m_browser->setExtraSelections({});
}

// With restart the search covers the whole document from one end; without it, it goes on from the
// current match.
void ReadingView::Find(bool backwards, bool restart)
{
    const QString query = m_query->text();
    m_previous->setEnabled(!query.isEmpty());
    m_next->setEnabled(!query.isEmpty());
    if (query.isEmpty()) {
        m_currentMatch = QTextCursor();
        ClearHighlight();
        SetStatus(QString::fromUtf8(kPrompt));
        return;
    }
    QTextDocument *document = m_browser->document();
    const int end = document->characterCount() - 1;
    int position;
    // Going forwards continues behind the match and going backwards before it, so the same match
    // is not found again at once.
    if (!restart && !m_currentMatch.isNull())
        position = backwards ? m_currentMatch.selectionStart() : m_currentMatch.selectionEnd();
    else
        position = backwards ? end : 0;
    QTextCursor match = FindInDocument(document, query, position, backwards);
    bool wrapped = false;
    // Tries once more from the other end. If the document holds a single match, this finds it
    // again and reports the wrap. A restart has already searched everything and needs no second
    // pass.
    if (match.isNull() && !restart) {
        match = FindInDocument(document, query, backwards ? end : 0, backwards);
        wrapped = !match.isNull();
    }
    m_currentMatch = match;
    if (match.isNull()) {
        SetStatus(QString::fromUtf8(kNotFound));
        ClearHighlight();
        return;
    }
    QTextEdit::ExtraSelection selection;
    selection.cursor = match;
    selection.format.setBackground(QColor(QStringLiteral("#FFF0B3")));
    selection.format.setForeground(QColor(QStringLiteral("#24313E")));
    m_browser->setExtraSelections({selection});
    // The rectangle is relative to the visible area, so its top is added to the scroll value. The
    // 24 pixels keep some text above the match: top 300 at scroll value 1000 leads to 1276.
    const int top = m_browser->cursorRect(match).top();
    m_browser->verticalScrollBar()->setValue(m_browser->verticalScrollBar()->value() + top - 24);
    SetStatus(QString::fromUtf8(wrapped ? kWrapped : kFound));
}

// Scrolls to the anchor and also moves the text cursor there, so keyboard movement continues from
// that section. If no fragment carries the anchor name, the cursor stays where it was.
void ReadingView::ScrollToAnchor(const QString &anchor)
{
    m_browser->scrollToAnchor(anchor);
    m_browser->setFocus();
    QTextDocument *document = m_browser->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid() && fragment.charFormat().anchorNames().contains(anchor)) {
                QTextCursor cursor(document);
                cursor.setPosition(fragment.position());
                m_browser->setTextCursor(cursor);
                // Setting the cursor may scroll just far enough to show it, so the anchor is
                // brought to its place again.
                m_browser->scrollToAnchor(anchor);
                return;
            }
        }
    }
}

// Handles both the main Enter key and the one on the keypad; with Shift the search goes backwards.
// Returning true keeps the key from reaching the line edit.
bool ReadingView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_query && event->type() == QEvent::KeyPress) {
        auto key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            Find(key->modifiers() & Qt::ShiftModifier, false);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ReadingView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int a = m_sectionLinks->sizeHint().width();
    const int b = m_tools->sizeHint().width();
    const int w = width();
    // The tools move to a second row when both groups and 24 spare pixels no longer fit: with 300
    // and 250 that is below 574.
    const bool narrow = w < a + b + 24;
    // The grid is rearranged on a change of state alone, not on every resize.
    if (narrow != m_narrow) {
        m_narrow = narrow;
        m_topGrid->removeWidget(m_tools);
        if (narrow)
            m_topGrid->addWidget(m_tools, 1, 0, Qt::AlignLeft);
        else
            m_topGrid->addWidget(m_tools, 0, 1, Qt::AlignRight);
    }
    // Keeps the text column at about 840 pixels and centres it: a width of 1200 leaves 180 on each
    // side, 800 leaves none. The "fullWidth" property turns this off.
    const int side = property("fullWidth").toBool() ? 0 : qMax(0, (w - 840) / 2);
    m_browserRow->setContentsMargins(side, 0, side, 0);
}
