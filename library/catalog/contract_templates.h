#pragma once

#include "common/sha256_hex.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// Fill definitions of the contract and receipt templates, and the templates
// themselves: DOCX files whose main text holds the placeholders $VALUE1,
// $VALUE2, … A definition is tied to one exact template file by the SHA-256
// of its bytes.

// The file's bytes, or empty when it does not open or is larger than 8 MiB.
QByteArray ReadTemplateFile(const QString &path);

// Whether the bytes parse as XML to their end, without a document type
// declaration or an entity the parser does not know.
bool IsWellFormedXml(const QByteArray &bytes);

// The definition whose digest is the given one: a published contract in
// effect first (its catalog object, titled; empty when it lists no fields),
// then the built-in ":/contracts/templates.json"; empty when none has it.
QJsonObject FindContractTemplateDefinition(const QString &digest);

// Whether the file at the path has a fill definition.
bool HasContractTemplateDefinition(const QString &templatePath);

// Fills the placeholders of one WordprocessingML part. values maps each
// placeholder to its text (empty: the placeholder goes). A placeholder split
// over runs takes its value into the run where it starts; every run keeps its
// formatting, and paragraphs without a placeholder stay byte for byte.
// paragraphs receives the text of every paragraph after filling.
bool FillDocumentPart(const QByteArray &xml, const QMap<QString, QString> &values, QByteArray *filled,
                      QStringList *paragraphs, QString *error);

struct ContractTemplateField {
    QString id;        // the placeholder, "$VALUE" and a number
    QString label;
    QString context;   // the first paragraph holding the field, placeholders as 〔label〕
};

// A template loaded into memory for filling. Load once, build as often as
// the values change, save the latest build outside the library.
class ContractTemplateData
{
public:
    bool Load(const QString &path, QString *error);
    // The file at path still has the digest recorded at load.
    bool MatchesFile() const;
    // values must have exactly the fields' ids as keys.
    bool BuildDocument(const QMap<QString, QString> &values, QByteArray *docx, QStringList *paragraphs,
                       QString *error) const;
    bool SaveDocument(const QByteArray &docx, const QString &target, const QString &libraryRoot,
                      QString *error) const;

    QString path;     // canonical; empty while nothing is loaded
    QString title;
    QString digest;
    QMap<QString, QByteArray> parts;
    QList<ContractTemplateField> fields;
};
