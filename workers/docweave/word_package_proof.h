#pragma once

#include <QByteArray>
#include <QtGlobal>

// Size and SHA-256 of a written DOCX, announced in the reply line and
// checked again before the package is published. Empty: size 0, no digest.
struct WordPackageProof
{
    qint64 size = 0;
    QByteArray sha256;   // 32 bytes when set

    void Reset()
    {
        size = 0;
        sha256.clear();
    }
};
