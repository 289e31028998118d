#pragma once

#include <QList>
#include <QPair>
#include <QTextBrowser>

class QPushButton;

namespace OriginalHelp {

// The strip of teaching-animation links under a scenario page, one
// underlined link per catalogue entry that offers itself to the scenario,
// flowing over as many lines as the width needs.
class Footer : public QTextBrowser
{
    Q_OBJECT
public:
    explicit Footer(QWidget *parent = nullptr);
    ~Footer() override;

    // Refills the links for a scenario; visible only with at least one link.
    void AddScenarioFooterLinks(const QString &scenarioId);
    // Fills links directly (id, title); used by AddScenarioFooterLinks.
    void SetLinks(const QList<QPair<QString, QString>> &links);
    // Rebuilds the text when the width or the link font changed.
    void Relayout();
    void FitToScrollArea();
    void ForgetLayout() { m_laidOutWidth = -1; }

    const QList<QPair<QString, QString>> &Links() const { return m_links; }
    int LaidOutWidth() const { return m_laidOutWidth; }

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QList<QPair<QString, QString>> m_links;
    int m_laidOutWidth = -1;
};

// The link font at a readability factor: 13 x factor pixels, weight 63.
QFont FooterLinkFont(double factor);

} // namespace OriginalHelp

// Lays out every help footer of the window again after a factor change.
void RefitHelpFooters(QWidget *window);

// Binds a button to an original-help entry: enabled exactly when the entry
// can be shown, a click opens its page.
void SetOriginalHelpId(QPushButton *button, const QString &id);
// The same, made a reading link with the entry's title as tool tip.
void AddFooterReadingLink(QPushButton *button, const QString &id);
