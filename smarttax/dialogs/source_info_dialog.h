#pragma once

#include <QDialog>
#include <QJsonObject>

class QLineEdit;
class QTextBrowser;

// The title of a legacy topic, empty for a key outside the five topics.
QString LegacyTopicTitle(const QString &topicKey);
// The topic's object of source-info.json (published item, else the asset
// beside the program); empty when there is none.
QJsonObject ReadSourceInfo(const QString &topicKey);
// The topic's notes as headed paragraphs.
QString SourceInfoHtml(const QString &topicKey);

// One legacy explanation page: its animation played once, a find row and
// the notes. Everything is read at construction; the caller runs it modally.
class SourceInfoDialog : public QDialog
{
    Q_OBJECT
public:
    SourceInfoDialog(const QString &topicKey, QWidget *parent);
    ~SourceInfoDialog() override;

    void FindNext();

private:
    QLineEdit *searchEdit = nullptr;
    QTextBrowser *infoText = nullptr;
};
