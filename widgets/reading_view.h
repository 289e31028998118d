#pragma once

#include <QList>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QWidget>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QTextBrowser;
class QTextDocument;
class QToolButton;

// The shared reading pane for long rich-text documents: section links, a
// find bar for text or amounts, and a body zoom of 80 % to 200 % kept in the
// settings under "reading/zoomPercent".
class ReadingView : public QWidget
{
    Q_OBJECT
public:
    // The browser is the owner's; the view places it and sets it up.
    ReadingView(QTextBrowser *browser, QWidget *parent = nullptr);
    ~ReadingView() override;

    void AddSectionLink(const QString &label, const QString &anchor);
    void SetDocument(const QString &html, const QString &key);

    int ZoomPercent() const { return m_zoomPercent; }
    void SetZoomPercent(int percent);
    void OpenFind();
    void CloseFind();
    void Find(bool backwards, bool restart);
    void ScrollToAnchor(const QString &anchor);
    QTextCursor CurrentMatch() const { return m_currentMatch; }
    bool IsNarrowLayout() const { return m_narrow; }

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    struct BaseCharRange {
        int position;
        int length;
        QTextCharFormat format;
        qreal basePointSize;
    };
    struct BaseBlockFormat {
        int position;
        QTextBlockFormat format;
    };

    void CaptureBaseFormats();
    void ApplyZoom();
    void RefreshControls();
    void ClearHighlight();
    void SetStatus(const QString &text);

    QTextBrowser *const m_browser;   // not owned until placed in our layout
    QWidget *m_sectionLinks = nullptr;
    QWidget *m_tools = nullptr;
    QGridLayout *m_topGrid = nullptr;
    QWidget *m_findRow = nullptr;
    QHBoxLayout *m_browserRow = nullptr;
    QLineEdit *m_query = nullptr;
    QLabel *m_status = nullptr;
    QToolButton *m_zoomOut = nullptr;
    QToolButton *m_zoomReset = nullptr;
    QToolButton *m_zoomIn = nullptr;
    QToolButton *m_previous = nullptr;
    QToolButton *m_next = nullptr;
    QTextCursor m_currentMatch;
    QList<BaseCharRange> m_baseCharRanges;
    QList<BaseBlockFormat> m_baseBlockFormats;
    QString m_documentKey;
    QString m_documentHtml;
    int m_zoomPercent = 100;
    bool m_narrow = false;
};

// A reading control: a tool button with property "readingControl".
QToolButton *MakeReadingControl(const QString &text, const QString &objectName, QWidget *parent);

// Paragraph-bounded, case-insensitive search with non-breaking spaces read
// as spaces. Returns a null cursor when nothing is found.
QTextCursor FindInDocument(QTextDocument *document, const QString &query, int position,
                           bool backwards);
