#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>

#include <memory>

namespace platform {
class PdfiumModule;
}

// Renders PDF pages of the library through the PDFium library, loaded at run
// time through the platform's binding. One document stays open (by path, size and modification time), so
// paging through it does not read or parse the file again. GUI thread only.
class LibraryPdfReader
{
public:
    LibraryPdfReader();
    LibraryPdfReader(const LibraryPdfReader &) = delete;
    LibraryPdfReader &operator=(const LibraryPdfReader &) = delete;
    ~LibraryPdfReader();

    // Loads and initialises PDFium once; a failed attempt is repeated on the
    // next call.
    bool Load(QString *error = nullptr);
    // Page pageIndex (from 0) at width pixels (kept within 200 … 1200) on
    // white; null with a message on failure. pageCount receives the count
    // whenever the document opened.
    QImage RenderPage(const QString &path, int pageIndex, int width, int *pageCount = nullptr,
                      QString *error = nullptr);

private:
    void CloseDocument();

    const std::unique_ptr<platform::PdfiumModule> m_api;
    QByteArray m_bytes;
    QString m_path;
    QDateTime m_modified;
    void *m_document = nullptr;
    bool m_initialised = false;
};

// The one reader of the process, shared by the library pages: a page takes
// the living reader, or makes a new one when none is left.
std::shared_ptr<LibraryPdfReader> SharedLibraryPdfReader();
