#pragma once

#include <QJsonObject>
#include <QString>

// The business contracts and receipts filled from a calculation, as the
// definition file ":/contracts/business.json" describes them.

// The kind of a document id: "…-receipt" is "singlesj", "jkht…" is "jkht",
// any other id is its own kind.
QString BusinessContractKind(const QString &documentId);

// The kind's object of the definition file (template, title, roles, tokens,
// notes); empty for an unknown kind or an unreadable file.
QJsonObject BusinessContractDefinition(const QString &kindId);

// <libraryRoot>/templates/<the kind's template>, or empty when the kind has
// none. Whether the file exists is left to the caller.
QString BusinessContractTemplatePath(const QString &documentId, const QString &libraryRoot);
