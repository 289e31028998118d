#pragma once

#include "workers/docweave/word_package_proof.h"

#include <QJsonObject>
#include <QString>

class QFile;
class QIODevice;
class WordPartsFile;

// Builds the DOCX of a snapshot next to the destination, verifies it and
// copies it there through a save file: the destination is either replaced
// by a complete, verified package or left as it was. The proof is filled
// only on success. imageParts is the opened word-parts.dat in container
// mode, else null.
bool WriteDocxFile(const QJsonObject &snapshot, const QString &destination, QString *error,
                   WordPackageProof *proof = nullptr, WordPartsFile *imageParts = nullptr);

// The common core: the package into an open-able archive file, the body in
// a temporary file of bodyFolder, then read back and verified.
bool BuildDocxPackage(const QJsonObject &snapshot, QFile *archive, const QString &bodyFolder, qint64 *size,
                      QString *error, QByteArray *sha256 = nullptr, WordPartsFile *imageParts = nullptr);

bool SaveDocxCopy(QIODevice *archive, qint64 size, const QString &destination, QString *error);
