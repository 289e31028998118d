#pragma once

#include "library/catalog/contract_templates.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPointer>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

// Fills the placeholders of one contract or receipt template field by field:
// every row filled or ticked blank, the filled text reviewed, then a working
// copy saved as DOCX outside the library.
class ContractTemplateDialog : public QDialog
{
    Q_OBJECT
public:
    ContractTemplateDialog(const QString &templatePath, const QString &libraryRoot, QWidget *parent);

    const ContractTemplateData &Template() const { return m_template; }
    // One (value, blank ticked) pair per row.
    QList<QPair<QString, bool>> RowValues() const;
    void SetRowValues(const QList<QPair<QString, bool>> &values);

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void UpdateProgress();
    void ClearValues();
    void ShowFieldContext(int row);
    void BlankToggled(QTableWidgetItem *item);
    void Review();
    void SaveCopy();

    ContractTemplateData m_template;
    const QString m_libraryRoot;
    QTableWidget *m_fields = nullptr;
    QPlainTextEdit *m_preview = nullptr;
    QLabel *m_context = nullptr;
    QLabel *m_status = nullptr;
    QPushButton *m_review = nullptr;
    QPushButton *m_save = nullptr;
    QByteArray m_reviewed;
};

// The template dialogs of one workspace: a reopened template comes back with
// the values entered before in this run.
class ContractDialogRegistry
{
public:
    // Shows the template's dialog modally and returns when it closes.
    void OpenTemplate(const QString &templatePath, const QString &libraryRoot, QWidget *parent);
    // Keeps at most two dialogs; older hidden ones are destroyed, their
    // values remembered when anything was entered.
    void Prune();

    int DialogCount() const { return m_dialogs.size(); }

private:
    struct RememberedFill {
        QString digest;
        QList<QPair<QString, bool>> rows;
    };
    QList<QPointer<ContractTemplateDialog>> m_dialogs;
    QMap<QString, RememberedFill> m_remembered;
};
