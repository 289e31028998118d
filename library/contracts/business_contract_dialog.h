#pragma once

#include "library/catalog/contract_templates.h"

#include <QDialog>
#include <QJsonObject>
#include <QMap>
#include <QVariantMap>

#include <functional>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

// One of the two parties of a business contract ("a" or "b").
struct BusinessContractParty {
    QString role;
    QString type;        // "person" or "company"
    QString subjectId;   // the stored subject shown; empty for a new one
    QString accountId;   // the stored bank account shown; empty for a new one
    QGroupBox *box = nullptr;
    QCheckBox *otherId = nullptr;
    QComboBox *subjects = nullptr;
    QComboBox *accounts = nullptr;   // only with a holder field
    QMap<QString, QLineEdit *> fields;
};

// The labels of a party field; name and id depend on the party's type.
QString PartyFieldLabel(const QString &field, bool person);
// A new record id: a canonical lower-case UUID without braces.
QString NewRecordId();
// The built-in label of a contract form key, or empty.
QString ContractFieldLabel(const QString &key);
// The value of one form widget as text (see the form rules).
QString ContractFieldValue(const QWidget *widget);

// Turns a smart-tax calculation into a business contract or receipt: the
// client, the two parties remembered per client in the user's settings, the
// form derived from the template's placeholders; "一键生成合同" saves a filled
// DOCX outside the library. Every check reports in the status line.
class BusinessContractDialog : public QDialog
{
    Q_OBJECT
public:
    BusinessContractDialog(const QString &documentId, const QString &libraryRoot, const QVariantMap &documentValues,
                           QWidget *opener, std::function<bool()> validityCheck);
    ~BusinessContractDialog() override;

    // The placeholder map for the template, or empty with a message.
    QMap<QString, QString> CollectTokenValues(QString *message);
    bool GenerateDocument(const QString &path, QString *message);
    bool BuildBlankDocument(QByteArray *docx, QString *message);
    QString CurrentClientId() const;
    QString SavedDocumentPath() const { return m_savedPath; }
    const ContractTemplateData &Template() const { return m_template; }

protected:
    bool event(QEvent *event) override;

private:
    void GenerateClicked();
    void SaveBlankTemplate();
    void OpenSavedDocument();
    void BuildPartyBox(BusinessContractParty *party, const QString &title, bool person, const QStringList &fields);
    void ReloadSubjects(BusinessContractParty *target);
    void LoadSubjectFields(BusinessContractParty *party, bool force);
    void ReloadAccounts(BusinessContractParty *party);
    void LoadAccountFields(BusinessContractParty *party, bool force);
    void RefreshStoredParties();
    void SaveParties();
    void SavePartiesClicked();
    bool CheckPartyIdNumbers(QString *message);
    void ClientChanged();
    void LoanModeChanged();
    void FocusField(QWidget *widget);
    void BuildContractForm(QFormLayout *form);
    void ApplyFieldRules();
    double ReadContractNumber(const QMap<QString, QString> &values, const QString &key, QString *message);
    void SetStatus(const QString &text);
    void HideExtraButtons();
    QString AskSavePath(const QString &title, const QString &proposed);

    const QString m_documentId;
    const QString m_kind;
    const QString m_libraryRoot;
    const QVariantMap m_documentValues;
    QWidget *m_opener = nullptr;
    std::function<bool()> m_validityCheck;
    ContractTemplateData m_template;
    QJsonObject m_definition;
    QString m_savedPath;
    BusinessContractParty m_a;
    BusinessContractParty m_b;
    QMap<QString, QWidget *> m_formWidgets;
    QMap<QString, QString> m_templateLabels;
    QString m_initialClientId;

    QComboBox *m_client = nullptr;
    QComboBox *m_loanMode = nullptr;
    QLineEdit *m_clientName = nullptr;
    QLabel *m_status = nullptr;
    QScrollArea *m_scroll = nullptr;
    QPushButton *m_saveBlank = nullptr;
    QPushButton *m_openDocument = nullptr;
    QPushButton *m_generate = nullptr;
    bool m_ready = false;
};
