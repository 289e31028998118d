#pragma once

#include <QColor>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>

class QBoxLayout;
class QFontMetrics;
class QHBoxLayout;
class QScrollArea;
class QSplitter;
class QLayout;
class QToolButton;

// A line edit that paints its hint (the accessible description) itself and
// hides it while an input method is composing.
class HintLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit HintLineEdit(QWidget *parent = nullptr) : QLineEdit(parent) { }

protected:
    void paintEvent(QPaintEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    bool m_composing = false;
};

// One business category of the catalogue home, painted as a card of
// 200 x 76 logical units with its title and icon.
class CategoryButton : public QPushButton
{
    Q_OBJECT
public:
    CategoryButton(const QString &categoryId, const QString &title, QWidget *parent);
    ~CategoryButton() override;

    void SetScale(double scale);
    double Scale() const { return m_scale; }
    QToolButton *FavoriteButton() const { return m_favorite; }
    // The title as painted: a fullwidth parenthesis starts a second line.
    static QString PaintedTitle(const QString &title);
    static bool HasIcon(const QString &categoryId);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void PlaceFavorite();

    double m_scale = 1.0;
    QString m_categoryId;
    bool m_keyboardFocus = false;
    QToolButton *m_favorite = nullptr;
};

// The result view: a rich-text browser with a status band over its top and
// a top-down reveal of a new result (skipped when QRX_REDUCE_MOTION is set).
class ResultBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    explicit ResultBrowser(QWidget *parent = nullptr);
    ~ResultBrowser() override;

    void StartReveal();
    void FinishReveal();
    bool Revealing() const { return m_revealTimer.isActive(); }
    int RevealProgress() const { return m_progress; }
    void SetStatus(const QString &text, const QColor &colour);
    QString StatusText() const { return m_statusText; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    QVariant loadResource(int type, const QUrl &name) override;

private:
    void RevealStep();
    void SetProgress(int progress);

    QString m_statusText;
    QColor m_statusColour;
    QTimer m_revealTimer;
    int m_progress = 100;
};

// Registers the embedded category icons and presentation file.
void EnsureWorkspaceResources();

// The light (0) or dark frame of a result view.
void StyleResultBrowser(QTextBrowser *browser, int emphasis);
void SetStyleSheetIfChanged(QWidget *widget, const QString &styleSheet);

// An action button fitted to the available width: at least the preferred
// width when there is room, its text wrapped by characters to what fits.
// Returns the width given.
int FitActionButton(QPushButton *button, int available, int preferred);
// The text broken into lines of at most lineWidth pixels, character by character.
QString WrapButtonText(const QString &text, const QFontMetrics &metrics, int lineWidth);

// The box layout below root that holds the widget, with its index there;
// none when no layout below root holds it.
QBoxLayout *HoldingLayout(QLayout *root, QWidget *widget, int *index);
// Takes a widget out of the page at once and deletes it later.
void TakeOut(QWidget *widget);
// Hides every widget directly in the layout.
void HideLayoutWidgets(QLayout *layout);
// The page's input pane takes the whole body; the result pane stays hidden.
// The page lays itself out, so the family layout leaves it alone.
void FreeInputPane(QSplitter *splitter);
// The row of the result pane that holds the copy button.
QHBoxLayout *ResultActionRow(QWidget *resultPane, QWidget *copyButton);
// The scroll area that holds the workspace (its grandparent), or none.
QScrollArea *EnclosingScrollArea(const QWidget *workspace);
