#pragma once

#include "platform/pdfium/binding/pdfium_module.h"

#include <QString>

// The PDF library as one invoice operation uses it: bound anew for every
// operation, with all 31 entry points required, and released on every path.
class PdfiumBinding : public platform::PdfiumModule
{
public:
    PdfiumBinding() = default;
    ~PdfiumBinding();

    // Locates, loads, resolves, initialises and creates the working
    // document. Returns an empty text, or the user's message on failure.
    QString Bind();
    // Closes the working document and shuts the library down when it was
    // initialised. Safe to call more than once.
    void Release();

    FPDF_DOCUMENT WorkingDocument() const { return m_working; }

private:
    bool m_initialised = false;
    FPDF_DOCUMENT m_working = nullptr;
};
