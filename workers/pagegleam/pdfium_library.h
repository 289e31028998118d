#pragma once

#include "platform/pdfium/binding/pdfium_module.h"

// The PDF library of one text worker process: loaded on the first request
// that needs it and kept for the rest of the process. A failed load leaves
// it unloaded so the next request tries again.
class PdfiumLibrary : public platform::PdfiumModule
{
public:
    enum class LoadResult { Ready, NotLoadable, MissingFunction };

    PdfiumLibrary() = default;
    // Calls FPDF_DestroyLibrary when initialised; the library stays mapped.
    ~PdfiumLibrary();

    bool Initialised() const { return m_initialised; }
    // Locates (QRX_PDFIUM_PATH when it names a regular file, else the
    // library beside the program), loads, resolves the 15 functions and
    // initialises. Ready at once when already initialised.
    LoadResult Load();
    void Shutdown();

private:
    bool m_initialised = false;
};
