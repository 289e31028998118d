/* A stand-in PDF library for the reader's loading rules: every entry point
 * the reader resolves, doing nothing, and a count of FPDF_DestroyLibrary
 * calls. Built a second time without FPDFBitmap_Destroy. */
#include <stddef.h>

/* Counted inside the library itself, so a test reads through the two functions below what the
   loaded copy has seen. */
static int destroyed;
static int initialised;

int PdfiumStubDestroyCount(void) { return destroyed; }
int PdfiumStubInitCount(void) { return initialised; }

void FPDF_InitLibrary(void) { ++initialised; }
void FPDF_DestroyLibrary(void) { ++destroyed; }
void *FPDF_LoadMemDocument(const void *data, int size, const char *password)
{
    (void)password;
    /* The caller's own buffer serves as the document handle, so nothing is allocated or freed. A
       size of zero or less fails to load. */
    return size > 0 ? (void *)data : NULL;
}
int FPDF_GetPageCount(void *document) { return document ? 1 : 0; }
/* The only page is index 0, in line with the page count of 1, and its handle is the document
   again. */
void *FPDF_LoadPage(void *document, int index) { return index == 0 ? document : NULL; }
double FPDF_GetPageWidth(void *page) { (void)page; return 100.0; }
double FPDF_GetPageHeight(void *page) { (void)page; return 100.0; }
/* No bitmap is ever created, which is why the buffer below is null and the stride 0. */
void *FPDFBitmap_Create(int width, int height, int alpha) { (void)width; (void)height; (void)alpha; return NULL; }
int FPDFBitmap_FillRect(void *bitmap, int left, int top, int width, int height, unsigned long color)
{
    (void)bitmap; (void)left; (void)top; (void)width; (void)height; (void)color;
    return 0;
}
void FPDF_RenderPageBitmap(void *bitmap, void *page, int x, int y, int width, int height, int rotate, int flags)
{
    (void)bitmap; (void)page; (void)x; (void)y; (void)width; (void)height; (void)rotate; (void)flags;
}
void *FPDFBitmap_GetBuffer(void *bitmap) { (void)bitmap; return NULL; }
int FPDFBitmap_GetStride(void *bitmap) { (void)bitmap; return 0; }
void FPDF_ClosePage(void *page) { (void)page; }
void FPDF_CloseDocument(void *document) { (void)document; }
#ifndef STUB_WITHOUT_BITMAP_DESTROY
/* Left out when the macro is defined, so that looking up this one name fails while all the others
   resolve. */
void FPDFBitmap_Destroy(void *bitmap) { (void)bitmap; }
#endif
