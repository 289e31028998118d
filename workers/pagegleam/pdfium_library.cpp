#include "workers/pagegleam/pdfium_library.h"

PdfiumLibrary::~PdfiumLibrary()
{
    Shutdown();
}

void PdfiumLibrary::Shutdown()
{
    if (m_initialised && destroyLibrary)
        destroyLibrary();
    m_initialised = false;
}

PdfiumLibrary::LoadResult PdfiumLibrary::Load()
{
    if (m_initialised)
        return LoadResult::Ready;
    // A configured path that names no regular file falls back, silently.
    const std::string path = platform::PdfiumLibraryPath(platform::PdfiumPathRule::FallBackBesideProgram);
    const PdfiumModule::LoadResult loaded = PdfiumModule::Load(
        path, {"FPDF_InitLibrary", "FPDF_DestroyLibrary", "FPDF_LoadMemDocument64", "FPDF_GetLastError",
               "FPDF_GetPageCount", "FPDF_LoadPage", "FPDF_ClosePage", "FPDF_CloseDocument",
               "FPDF_GetPageWidthF", "FPDF_GetPageHeightF", "FPDFText_LoadPage", "FPDFText_ClosePage",
               "FPDFText_CountChars", "FPDFText_GetUnicode", "FPDFText_GetCharBox"});
    if (loaded == PdfiumModule::LoadResult::NotLoadable)
        return LoadResult::NotLoadable;
    if (loaded == PdfiumModule::LoadResult::MissingFunction) {
        Unload();
        return LoadResult::MissingFunction;
    }
    // A page stored turned (/Rotate) is read as shown where the library
    // tells the turn.
    ResolveOptional({"FPDFPage_GetRotation"});
    // A glyph its clip cuts is marked where the library gives the clips.
    ResolveOptional({"FPDFText_GetTextObject", "FPDFPageObj_GetClipPath", "FPDFClipPath_CountPaths",
                     "FPDFClipPath_CountPathSegments", "FPDFClipPath_GetPathSegment", "FPDFPathSegment_GetPoint"});
    initLibrary();
    m_initialised = true;
    return LoadResult::Ready;
}
