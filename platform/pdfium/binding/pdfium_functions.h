/*
 * Holds a table of typed function pointers and a visitor that pairs each pointer with the symbol
 * name it is looked up by. The loader walks the pairs, compares names and fills the slots it was
 * asked for, so callers use the library without linking it. A new entry point needs both a field
 * and a visit line: without the line its slot stays null and a load that requires it reports a
 * missing function.
 */
#pragma once

#include "platform/pdfium/pdfium_api.h"

namespace platform {

// The entry points of the PDF library that the workers and the document
// library's reader call, resolved by name at run time. Each resolves the ones
// its operations need; the others stay null.
struct PdfiumFunctions
{
    // decltype does not evaluate its operand, so naming the function here takes its exact pointer
    // type from the declaration and creates no link dependency.
    decltype(&::FPDF_InitLibrary) initLibrary = nullptr;
    decltype(&::FPDF_DestroyLibrary) destroyLibrary = nullptr;
    decltype(&::FPDF_GetLastError) getLastError = nullptr;
    // The size is an int, so a buffer above 2147483647 bytes needs the 64 variant, which takes a
    // size_t.
    decltype(&::FPDF_LoadMemDocument) loadMemDocument = nullptr;
    decltype(&::FPDF_LoadMemDocument64) loadMemDocument64 = nullptr;
    decltype(&::FPDF_CloseDocument) closeDocument = nullptr;
    decltype(&::FPDF_GetPageCount) getPageCount = nullptr;
    // The document returned is the caller's to close with closeDocument, as is the one from
    // importNPagesToOne.
    decltype(&::FPDF_CreateNewDocument) createNewDocument = nullptr;
    // The page range counts from 1 but the insertion index from 0: "1" with index 0 puts the first
    // source page at the front.
    decltype(&::FPDF_ImportPages) importPages = nullptr;
    decltype(&::FPDF_ImportNPagesToOne) importNPagesToOne = nullptr;
    decltype(&::FPDF_SaveAsCopy) saveAsCopy = nullptr;
    decltype(&::FPDF_LoadPage) loadPage = nullptr;
    decltype(&::FPDF_ClosePage) closePage = nullptr;
    // This pair returns double, the F pair below float; the slots are not interchangeable.
    decltype(&::FPDF_GetPageWidth) getPageWidth = nullptr;
    decltype(&::FPDF_GetPageHeight) getPageHeight = nullptr;
    decltype(&::FPDF_GetPageWidthF) getPageWidthF = nullptr;
    decltype(&::FPDF_GetPageHeightF) getPageHeightF = nullptr;
    decltype(&::FPDFPage_GetRotation) getRotation = nullptr;
    decltype(&::FPDFPage_SetRotation) setRotation = nullptr;
    decltype(&::FPDFPage_GetAnnotCount) getAnnotCount = nullptr;
    decltype(&::FPDFPage_CountObjects) countObjects = nullptr;
    decltype(&::FPDFPage_GetObject) getObject = nullptr;
    // The outputs come as left, bottom, right, top, while textGetCharBox gives left, right,
    // bottom, top. Both orders compile with swapped arguments, so check them at each call.
    decltype(&::FPDFPageObj_GetBounds) getObjectBounds = nullptr;
    decltype(&::FPDFPageObj_GetType) getObjectType = nullptr;
    decltype(&::FPDFPage_GetMediaBox) getMediaBox = nullptr;
    decltype(&::FPDFPage_GetCropBox) getCropBox = nullptr;
    decltype(&::FPDFPage_SetMediaBox) setMediaBox = nullptr;
    decltype(&::FPDFPage_SetCropBox) setCropBox = nullptr;
    decltype(&::FPDFBitmap_Create) bitmapCreate = nullptr;
    decltype(&::FPDFBitmap_Destroy) bitmapDestroy = nullptr;
    decltype(&::FPDFBitmap_FillRect) bitmapFillRect = nullptr;
    decltype(&::FPDFBitmap_GetBuffer) bitmapGetBuffer = nullptr;
    // Rows are this many bytes apart; step through the buffer by it rather than by a width worked
    // out from the pixels.
    decltype(&::FPDFBitmap_GetStride) bitmapGetStride = nullptr;
    decltype(&::FPDF_RenderPageBitmap) renderPageBitmap = nullptr;
    decltype(&::FPDF_DeviceToPage) deviceToPage = nullptr;
    // A text page is opened from a loaded page and has its own close, to be called before
    // closePage.
    decltype(&::FPDFText_LoadPage) textLoadPage = nullptr;
    decltype(&::FPDFText_ClosePage) textClosePage = nullptr;
    decltype(&::FPDFText_CountChars) textCountChars = nullptr;
    decltype(&::FPDFText_GetUnicode) textGetUnicode = nullptr;
    decltype(&::FPDFText_GetCharBox) textGetCharBox = nullptr;
    // The result is a page object, so it can go to getObjectBounds and getClipPath.
    decltype(&::FPDFText_GetTextObject) textGetTextObject = nullptr;
    // The clip slots are used as a chain: object to clip path, path count, segment count of a
    // path, segment, then its point.
    decltype(&::FPDFPageObj_GetClipPath) getClipPath = nullptr;
    decltype(&::FPDFClipPath_CountPaths) clipPathCountPaths = nullptr;
    decltype(&::FPDFClipPath_CountPathSegments) clipPathCountPathSegments = nullptr;
    decltype(&::FPDFClipPath_GetPathSegment) clipPathGetPathSegment = nullptr;
    decltype(&::FPDFPathSegment_GetPoint) pathSegmentGetPoint = nullptr;
};

// Calls visit(name, slot) for every entry point, with its library name.
template <typename Visit>
void VisitEntryPoints(PdfiumFunctions &f, Visit &&visit)
{
    // The slots differ in type, so visit must be generic, such as a lambda taking auto &slot. It
    // is called for every pair and its result is ignored, so a visitor cannot stop the walk early.
    // The string must be the exact exported symbol: the loader casts whatever address it finds to
    // the slot's type, and the compiler cannot notice a name paired with the wrong field.
    visit("FPDF_InitLibrary", f.initLibrary);
    visit("FPDF_DestroyLibrary", f.destroyLibrary);
    visit("FPDF_GetLastError", f.getLastError);
    visit("FPDF_LoadMemDocument", f.loadMemDocument);
    visit("FPDF_LoadMemDocument64", f.loadMemDocument64);
    visit("FPDF_CloseDocument", f.closeDocument);
    visit("FPDF_GetPageCount", f.getPageCount);
    visit("FPDF_CreateNewDocument", f.createNewDocument);
    visit("FPDF_ImportPages", f.importPages);
    visit("FPDF_ImportNPagesToOne", f.importNPagesToOne);
    visit("FPDF_SaveAsCopy", f.saveAsCopy);
    visit("FPDF_LoadPage", f.loadPage);
    visit("FPDF_ClosePage", f.closePage);
    visit("FPDF_GetPageWidth", f.getPageWidth);
    visit("FPDF_GetPageHeight", f.getPageHeight);
    visit("FPDF_GetPageWidthF", f.getPageWidthF);
    visit("FPDF_GetPageHeightF", f.getPageHeightF);
    visit("FPDFPage_GetRotation", f.getRotation);
    visit("FPDFPage_SetRotation", f.setRotation);
    visit("FPDFPage_GetAnnotCount", f.getAnnotCount);
    visit("FPDFPage_CountObjects", f.countObjects);
    visit("FPDFPage_GetObject", f.getObject);
    visit("FPDFPageObj_GetBounds", f.getObjectBounds);
    visit("FPDFPageObj_GetType", f.getObjectType);
    visit("FPDFPage_GetMediaBox", f.getMediaBox);
    visit("FPDFPage_GetCropBox", f.getCropBox);
    visit("FPDFPage_SetMediaBox", f.setMediaBox);
    visit("FPDFPage_SetCropBox", f.setCropBox);
    visit("FPDFBitmap_Create", f.bitmapCreate);
    visit("FPDFBitmap_Destroy", f.bitmapDestroy);
    visit("FPDFBitmap_FillRect", f.bitmapFillRect);
    visit("FPDFBitmap_GetBuffer", f.bitmapGetBuffer);
    visit("FPDFBitmap_GetStride", f.bitmapGetStride);
    visit("FPDF_RenderPageBitmap", f.renderPageBitmap);
    visit("FPDF_DeviceToPage", f.deviceToPage);
    visit("FPDFText_LoadPage", f.textLoadPage);
    visit("FPDFText_ClosePage", f.textClosePage);
    visit("FPDFText_CountChars", f.textCountChars);
    visit("FPDFText_GetUnicode", f.textGetUnicode);
    visit("FPDFText_GetCharBox", f.textGetCharBox);
    visit("FPDFText_GetTextObject", f.textGetTextObject);
    visit("FPDFPageObj_GetClipPath", f.getClipPath);
    visit("FPDFClipPath_CountPaths", f.clipPathCountPaths);
    visit("FPDFClipPath_CountPathSegments", f.clipPathCountPathSegments);
    visit("FPDFClipPath_GetPathSegment", f.clipPathGetPathSegment);
    visit("FPDFPathSegment_GetPoint", f.pathSegmentGetPoint);
}

} // namespace platform
