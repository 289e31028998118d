#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// Fill definitions of the contract and receipt templates. A definition is
// tied to one exact template file by the SHA-256 of its bytes.

// The file's bytes, or empty when it does not open or is larger than 8 MiB.
QByteArray ReadTemplateFile(const QString &path);

// The definition whose digest is the given one (64 lower-case hex
// characters), from the built-in ":/contracts/templates.json"; empty when
// none has it.
QJsonObject FindContractTemplateDefinition(const QString &digest);

// Whether the file at the path has a fill definition.
bool HasContractTemplateDefinition(const QString &templatePath);
