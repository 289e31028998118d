#pragma once

/* The C interface of the PDF library the product loads at run time
   (libpdfium.so). Callers never link it: they resolve these names with
   dlsym/QLibrary and call through the pointer types below. Names, argument
   order and meanings follow the library's published interface. */

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

#define QRX_PDFIUM_EXPORT __attribute__((visibility("default")))

typedef int FPDF_BOOL;
typedef unsigned long FPDF_DWORD;
typedef const char *FPDF_STRING;
typedef const char *FPDF_BYTESTRING;

typedef struct qrx_fpdf_document *FPDF_DOCUMENT;
typedef struct qrx_fpdf_page *FPDF_PAGE;
typedef struct qrx_fpdf_page_object *FPDF_PAGEOBJECT;
typedef struct qrx_fpdf_text_page *FPDF_TEXTPAGE;
typedef struct qrx_fpdf_clip_path *FPDF_CLIPPATH;
typedef struct qrx_fpdf_path_segment *FPDF_PATHSEGMENT;
typedef struct qrx_fpdf_bitmap *FPDF_BITMAP;

/* Values of FPDF_GetLastError. */
#define FPDF_ERR_SUCCESS 0
#define FPDF_ERR_UNKNOWN 1
#define FPDF_ERR_FILE 2
#define FPDF_ERR_FORMAT 3
#define FPDF_ERR_PASSWORD 4
#define FPDF_ERR_SECURITY 5
#define FPDF_ERR_PAGE 6

/* Render flag: draw annotations. */
#define FPDF_ANNOT 0x01

/* Values of FPDFPageObj_GetType. */
#define FPDF_PAGEOBJ_UNKNOWN 0
#define FPDF_PAGEOBJ_TEXT 1
#define FPDF_PAGEOBJ_PATH 2
#define FPDF_PAGEOBJ_IMAGE 3
#define FPDF_PAGEOBJ_SHADING 4
#define FPDF_PAGEOBJ_FORM 5

#define FPDF_SEGMENT_UNKNOWN -1
#define FPDF_SEGMENT_LINETO 0
#define FPDF_SEGMENT_BEZIERTO 1
#define FPDF_SEGMENT_MOVETO 2

/* The sink of FPDF_SaveAsCopy: WriteBlock returns non-zero when all bytes
   were taken. */
typedef struct FPDF_FILEWRITE_ {
    int version;
    int (*WriteBlock)(struct FPDF_FILEWRITE_ *pThis, const void *pData, unsigned long size);
} FPDF_FILEWRITE;

/* Library state. Init and destroy may be paired several times in one
   process. Every call is safe from any thread: calls on different
   documents run in parallel, calls on one document (and on the documents
   made from it) one after another. */
QRX_PDFIUM_EXPORT void FPDF_InitLibrary(void);
QRX_PDFIUM_EXPORT void FPDF_DestroyLibrary(void);
QRX_PDFIUM_EXPORT unsigned long FPDF_GetLastError(void);

/* Documents. The memory of a memory document stays the caller's and must
   outlive the document. A null or empty password opens only documents
   that need none. */
QRX_PDFIUM_EXPORT FPDF_DOCUMENT FPDF_LoadDocument(FPDF_STRING file_path, FPDF_BYTESTRING password);
QRX_PDFIUM_EXPORT FPDF_DOCUMENT FPDF_LoadMemDocument(const void *data_buf, int size, FPDF_BYTESTRING password);
QRX_PDFIUM_EXPORT FPDF_DOCUMENT FPDF_LoadMemDocument64(const void *data_buf, size_t size, FPDF_BYTESTRING password);
QRX_PDFIUM_EXPORT void FPDF_CloseDocument(FPDF_DOCUMENT document);
QRX_PDFIUM_EXPORT int FPDF_GetPageCount(FPDF_DOCUMENT document);
QRX_PDFIUM_EXPORT FPDF_DOCUMENT FPDF_CreateNewDocument(void);
/* pagerange: 1-based list such as "1,3,5-7", or null for every page;
   index: 0-based insertion position in dest_doc. */
QRX_PDFIUM_EXPORT FPDF_BOOL FPDF_ImportPages(FPDF_DOCUMENT dest_doc, FPDF_DOCUMENT src_doc,
                                             FPDF_BYTESTRING pagerange, int index);
QRX_PDFIUM_EXPORT FPDF_DOCUMENT FPDF_ImportNPagesToOne(FPDF_DOCUMENT src_doc, float output_width,
                                                       float output_height, size_t num_pages_on_x_axis,
                                                       size_t num_pages_on_y_axis);
QRX_PDFIUM_EXPORT FPDF_BOOL FPDF_SaveAsCopy(FPDF_DOCUMENT document, FPDF_FILEWRITE *file_write,
                                            FPDF_DWORD flags);

/* Pages. Sizes are those of the visible box, turned by the page rotation. */
QRX_PDFIUM_EXPORT FPDF_PAGE FPDF_LoadPage(FPDF_DOCUMENT document, int page_index);
QRX_PDFIUM_EXPORT void FPDF_ClosePage(FPDF_PAGE page);
QRX_PDFIUM_EXPORT double FPDF_GetPageWidth(FPDF_PAGE page);
QRX_PDFIUM_EXPORT double FPDF_GetPageHeight(FPDF_PAGE page);
QRX_PDFIUM_EXPORT float FPDF_GetPageWidthF(FPDF_PAGE page);
QRX_PDFIUM_EXPORT float FPDF_GetPageHeightF(FPDF_PAGE page);
/* Quarter turns clockwise, 0 to 3. */
QRX_PDFIUM_EXPORT int FPDFPage_GetRotation(FPDF_PAGE page);
QRX_PDFIUM_EXPORT void FPDFPage_SetRotation(FPDF_PAGE page, int rotate);
QRX_PDFIUM_EXPORT int FPDFPage_GetAnnotCount(FPDF_PAGE page);
QRX_PDFIUM_EXPORT FPDF_BOOL FPDFPage_GetMediaBox(FPDF_PAGE page, float *left, float *bottom, float *right,
                                                 float *top);
QRX_PDFIUM_EXPORT FPDF_BOOL FPDFPage_GetCropBox(FPDF_PAGE page, float *left, float *bottom, float *right,
                                                float *top);
QRX_PDFIUM_EXPORT void FPDFPage_SetMediaBox(FPDF_PAGE page, float left, float bottom, float right, float top);
QRX_PDFIUM_EXPORT void FPDFPage_SetCropBox(FPDF_PAGE page, float left, float bottom, float right, float top);

/* Page objects (what the page's content draws), valid until the page is
   closed. Bounds are in unrotated page space. */
QRX_PDFIUM_EXPORT int FPDFPage_CountObjects(FPDF_PAGE page);
QRX_PDFIUM_EXPORT FPDF_PAGEOBJECT FPDFPage_GetObject(FPDF_PAGE page, int index);
QRX_PDFIUM_EXPORT int FPDFPageObj_GetType(FPDF_PAGEOBJECT page_object);
QRX_PDFIUM_EXPORT FPDF_BOOL FPDFPageObj_GetBounds(FPDF_PAGEOBJECT page_object, float *left, float *bottom,
                                                  float *right, float *top);

/* Bitmaps: 4 bytes a pixel, blue, green, red, then alpha (or a filler
   byte when made without alpha). Colours are 0xAARRGGBB. */
QRX_PDFIUM_EXPORT FPDF_BITMAP FPDFBitmap_Create(int width, int height, int alpha);
QRX_PDFIUM_EXPORT void FPDFBitmap_Destroy(FPDF_BITMAP bitmap);
QRX_PDFIUM_EXPORT FPDF_BOOL FPDFBitmap_FillRect(FPDF_BITMAP bitmap, int left, int top, int width, int height,
                                                FPDF_DWORD color);
QRX_PDFIUM_EXPORT void *FPDFBitmap_GetBuffer(FPDF_BITMAP bitmap);
QRX_PDFIUM_EXPORT int FPDFBitmap_GetWidth(FPDF_BITMAP bitmap);
QRX_PDFIUM_EXPORT int FPDFBitmap_GetHeight(FPDF_BITMAP bitmap);
QRX_PDFIUM_EXPORT int FPDFBitmap_GetStride(FPDF_BITMAP bitmap);
/* rotate: extra quarter turns clockwise; flags: FPDF_ANNOT or 0. */
QRX_PDFIUM_EXPORT void FPDF_RenderPageBitmap(FPDF_BITMAP bitmap, FPDF_PAGE page, int start_x, int start_y,
                                             int size_x, int size_y, int rotate, int flags);
QRX_PDFIUM_EXPORT FPDF_BOOL FPDF_DeviceToPage(FPDF_PAGE page, int start_x, int start_y, int size_x,
                                              int size_y, int rotate, int device_x, int device_y,
                                              double *page_x, double *page_y);

/* Text pages: the page's characters in content order, with generated
   spaces and line breaks ("\r\n") between words and lines. Boxes are the
   tight glyph outlines in unrotated page space, y growing upwards. */
QRX_PDFIUM_EXPORT FPDF_TEXTPAGE FPDFText_LoadPage(FPDF_PAGE page);
QRX_PDFIUM_EXPORT void FPDFText_ClosePage(FPDF_TEXTPAGE text_page);
QRX_PDFIUM_EXPORT int FPDFText_CountChars(FPDF_TEXTPAGE text_page);
QRX_PDFIUM_EXPORT unsigned int FPDFText_GetUnicode(FPDF_TEXTPAGE text_page, int index);
QRX_PDFIUM_EXPORT FPDF_BOOL FPDFText_GetCharBox(FPDF_TEXTPAGE text_page, int index, double *left,
                                                double *right, double *bottom, double *top);
/* The text object a character was drawn by, valid until the text page is
   closed; null for a generated character. Its bounds are its glyphs'. */
QRX_PDFIUM_EXPORT FPDF_PAGEOBJECT FPDFText_GetTextObject(FPDF_TEXTPAGE text_page, int index);

/* Clips: a text page's object gives the scissor it was drawn in as one
   closed rectangle path; an object drawn unclipped (and the objects of
   FPDFPage_GetObject, whose clips are not kept) has none. Segments are
   valid as long as their object. */
QRX_PDFIUM_EXPORT FPDF_CLIPPATH FPDFPageObj_GetClipPath(FPDF_PAGEOBJECT page_object);
QRX_PDFIUM_EXPORT int FPDFClipPath_CountPaths(FPDF_CLIPPATH clip_path);
QRX_PDFIUM_EXPORT int FPDFClipPath_CountPathSegments(FPDF_CLIPPATH clip_path, int path_index);
QRX_PDFIUM_EXPORT FPDF_PATHSEGMENT FPDFClipPath_GetPathSegment(FPDF_CLIPPATH clip_path, int path_index,
                                                               int segment_index);
QRX_PDFIUM_EXPORT FPDF_BOOL FPDFPathSegment_GetPoint(FPDF_PATHSEGMENT segment, float *x, float *y);
QRX_PDFIUM_EXPORT int FPDFPathSegment_GetType(FPDF_PATHSEGMENT segment);
QRX_PDFIUM_EXPORT FPDF_BOOL FPDFPathSegment_GetClose(FPDF_PATHSEGMENT segment);

#ifdef __cplusplus
}
#endif
