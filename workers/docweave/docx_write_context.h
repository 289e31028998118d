#pragma once

#include "workers/docweave/xml_part_stream.h"

#include <QString>
#include <QTemporaryFile>

#include <memory>

class DocxZipWriter;
class WordPartsFile;

// The state of one package being written: set up by BuildDocxPackage,
// walked by WriteDocumentXml and the block writers. One context serves one
// package and one call; the counters only grow within it.
struct DocxWriteContext
{
    DocxWriteContext(DocxZipWriter &writer, WordPartsFile *parts) : zip(writer), imageParts(parts) {}

    DocxZipWriter &zip;
    WordPartsFile *imageParts = nullptr;        // container mode only; not owned
    QTemporaryFile documentFile;                // receives word/document.xml
    std::unique_ptr<XmlPartStream> stream;
    QString imageRelationships;
    int bookmarkCounter = 0;
    int imageCounter = 0;
    qint64 cellCounter = 0;
    int blockCounter = 0;
    int sectionImageCounter = 0;
    bool financialOrTax = false;
    bool financial = false;
    bool appendix = false;
    QString error;                              // the first block-level failure

    void Append(const QString &fragment) { stream->Append(fragment); }
    bool Fail(const QString &message)
    {
        if (error.isEmpty())
            error = message;
        return false;
    }
};
