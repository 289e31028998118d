#pragma once

#include <QMap>
#include <QPointer>
#include <QTextBrowser>
#include <QWidget>

#include <functional>

class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QTextEdit;

namespace SeveranceUi {

// A text view that shows an HTML fragment at the largest font size that fits.
class NotesBrowser : public QTextBrowser
{
public:
    explicit NotesBrowser(QWidget *parent = nullptr);

    // Renders the fragment from startPixels down to 12 px until it fits the
    // view; dark picks the palette of the workspace's dark result view.
    static void FitContent(QTextEdit *view, const QString &html, int startPixels, bool dark);

    void SetNote(const QString &html);
    // Refits the stored fragment at 14 px unless a fit is already running.
    void Refit();
    bool IsFitting() const { return m_fitting; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool m_fitting = false;
    QString m_html;
};

// The body of the "severance" page: the workspace's form rows rearranged
// under the seven ways of leaving a job, with the region whose average wage
// the calculation uses. The hidden departure and localAverage editors carry
// the values the workspace sends.
class Panel : public QWidget
{
public:
    Panel(const QMap<QString, QWidget *> &rows, const QMap<QString, QWidget *> &editors,
          const QMap<QString, QLabel *> &labels, int unit, QWidget *parent = nullptr);
    ~Panel() override;

    std::function<void()> inputsChanged;

    void ChangeUnit(int unit);
    void SelectDepartureType(int id);
    void ApplyAmountChoice();
    void ShowWageTable();

    QComboBox *RegionCombo() const { return m_region; }
    NotesBrowser *Notes() const { return m_notes; }

private:
    void ArrangeRow(QWidget *row, const QString &key, const QString &labelText, int labelWidth, int editorWidth,
                    const char *unitName);

    QMap<QString, QWidget *> m_editors;
    QMap<QString, QLabel *> m_labels;
    double m_unitFactor = 1;
    QComboBox *m_region = nullptr;
    QLineEdit *m_localAverage = nullptr;
    NotesBrowser *m_notes = nullptr;
    QPointer<QDialog> m_wageDialog;
};

}   // namespace SeveranceUi
