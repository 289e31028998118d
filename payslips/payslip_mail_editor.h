#pragma once

#include <QMap>
#include <QString>
#include <QWidget>

class QDateEdit;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The mail that goes with every payslip: subject and body templates with
// per-employee variables, the pay month, and two hidden fields the panel
// reads (the company, which nobody fills, and the sender display name).
// Live counters against the limits; the header row folds when narrow.
class PayslipMailEditor : public QWidget
{
    Q_OBJECT
public:
    explicit PayslipMailEditor(QWidget *parent = nullptr);

    QLineEdit *Company() const { return m_company; }
    QLineEdit *DisplayName() const { return m_displayName; }
    QLineEdit *Subject() const { return m_subject; }
    QDateEdit *Month() const { return m_month; }
    QPlainTextEdit *Body() const { return m_body; }
    QLabel *Validation() const { return m_validation; }

    void RefreshCounters();
    // Clears company and display name, last month again, default texts back;
    // asks nothing.
    void ResetAll();
    // The guarded restore of the subject (true) or the body (false).
    void RestoreDefault(bool subject);
    void ArrangeHeader();
    bool IsCompact() const { return m_layoutState == 1; }

    static QString DefaultSubject();
    static QString DefaultBody();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLineEdit *m_company = nullptr;
    QLineEdit *m_displayName = nullptr;
    QLineEdit *m_subject = nullptr;
    QDateEdit *m_month = nullptr;
    QPlainTextEdit *m_body = nullptr;
    QGridLayout *m_header = nullptr;
    QLabel *m_monthLabel = nullptr;
    QLabel *m_subjectLabel = nullptr;
    QLabel *m_subjectCount = nullptr;
    QLabel *m_bodyCount = nullptr;
    QLabel *m_validation = nullptr;
    QWidget *m_subjectTools = nullptr;
    QPushButton *m_subjectReset = nullptr;
    QPushButton *m_bodyReset = nullptr;
    int m_layoutState = -1;
};

// The number of code points after NormalizeLineEnds.
int MailTextLength(const QString &text);
// CR LF becomes LF, then every remaining CR becomes LF.
QString NormalizeLineEnds(QString text);
bool HasForbiddenMailCharacters(const QString &text, bool singleLine);
// "模板n/limit字" and "（超限）" when over, in red when over.
void ShowTemplateCount(QLabel *label, const QString &text, int limit);
// The template with every variable replaced; *error empty on success, else
// the first problem found (the text is still returned).
QString RenderMailTemplate(const QString &templateText, const QMap<QString, QString> &variables, int limit,
                           const QString &fieldLabel, QString *error, bool singleLine);
