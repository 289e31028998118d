#include "platform/pdfium/pdfium_internal.h"

#include <float.h>
#include <math.h>
#include <stdlib.h>

/* A /UserUnit the page transform cannot use is taken as 1, as PDFium takes
   every unit that is not positive: 0 or less, one past a float, one too
   small for the transform to be inverted, or one so large that the page's
   box overflows. MuPDF reads the unit wherever it runs the page, so the
   entry goes. */
static void settle_user_unit(fz_context *ctx, pdf_page *page)
{
    fz_matrix ctm;
    fz_rect box;
    float unit;
    pdf_obj *entry = pdf_dict_get(ctx, page->obj, PDF_NAME(UserUnit));
    if (!entry)
        return;
    unit = pdf_to_real(ctx, entry);
    ctm = qrx_page_ctm(ctx, page);
    box = fz_transform_rect(qrx_visible_box(ctx, page->obj), ctm);
    if (pdf_is_number(ctx, entry) && unit > 0 && isfinite(unit) && fabsf(ctm.a * ctm.d - ctm.b * ctm.c) > FLT_EPSILON
        && isfinite(box.x0) && isfinite(box.y0) && isfinite(box.x1) && isfinite(box.y1) && box.x1 > box.x0
        && box.y1 > box.y0 && isfinite(box.x1 - box.x0) && isfinite(box.y1 - box.y0))
        return;
    fz_try(ctx)
        pdf_dict_del(ctx, page->obj, PDF_NAME(UserUnit));
    fz_catch(ctx)
    {
    }
}

FPDF_PAGE FPDF_LoadPage(FPDF_DOCUMENT document, int page_index)
{
    fz_context *ctx;
    pdf_page *volatile page = NULL;
    struct qrx_fpdf_page *volatile result = NULL;
    if (!document || page_index < 0 || !(ctx = qrx_enter(document)))
        return NULL;
    fz_try(ctx)
    {
        if (page_index < pdf_count_pages(ctx, document->doc)) {
            page = pdf_load_page(ctx, document->doc, page_index);
            settle_user_unit(ctx, page);
        }
    }
    fz_catch(ctx)
        page = NULL;
    if (page && !(result = calloc(1, sizeof(*result)))) {
        fz_drop_page(ctx, (fz_page *)page);
        page = NULL;
    }
    if (result) {
        result->owner = document;
        result->box = document->box;
        qrx_keep_box(result->box);
        result->page = page;
    } else {
        qrx_set_error(FPDF_ERR_PAGE);
    }
    qrx_leave(document);
    return result;
}

void FPDF_ClosePage(FPDF_PAGE page)
{
    fz_context *ctx;
    struct qrx_context_box *box;
    if (!page)
        return;
    box = page->box;
    ctx = qrx_enter_box(box);
    fz_drop_display_list(ctx, page->content);
    fz_drop_page(ctx, (fz_page *)page->page);
    free(page->objects);
    free(page);
    qrx_leave_box(box);
    qrx_drop_box(box);
}

/* The page transform without its /UserUnit scale: sizes are in default
   user space units, the units of the page's boxes, its objects and its
   characters. The transform is a quarter-turn rotation scaled by the user
   unit, so the unit is its largest coefficient. */
static fz_matrix unscaled_ctm(fz_context *ctx, pdf_page *page)
{
    fz_matrix ctm = qrx_page_ctm(ctx, page);
    const float unit = fmaxf(fmaxf(fabsf(ctm.a), fabsf(ctm.b)), fmaxf(fabsf(ctm.c), fabsf(ctm.d)));
    if (unit > 0 && unit != 1 && isfinite(unit)) {
        ctm.a /= unit;
        ctm.b /= unit;
        ctm.c /= unit;
        ctm.d /= unit;
        ctm.e /= unit;
        ctm.f /= unit;
    }
    return ctm;
}

static fz_rect page_bounds(FPDF_PAGE page)
{
    fz_context *ctx;
    fz_rect bounds = fz_empty_rect;
    if (!page || !(ctx = qrx_enter(page->owner)))
        return bounds;
    fz_try(ctx)
        bounds = fz_transform_rect(qrx_visible_box(ctx, page->page->obj), unscaled_ctm(ctx, page->page));
    fz_catch(ctx)
        bounds = fz_empty_rect;
    qrx_leave(page->owner);
    return bounds;
}

double FPDF_GetPageWidth(FPDF_PAGE page)
{
    fz_rect r = page_bounds(page);
    return fz_is_empty_rect(r) ? 0.0 : (double)(r.x1 - r.x0);
}

double FPDF_GetPageHeight(FPDF_PAGE page)
{
    fz_rect r = page_bounds(page);
    return fz_is_empty_rect(r) ? 0.0 : (double)(r.y1 - r.y0);
}

float FPDF_GetPageWidthF(FPDF_PAGE page)
{
    return (float)FPDF_GetPageWidth(page);
}

float FPDF_GetPageHeightF(FPDF_PAGE page)
{
    return (float)FPDF_GetPageHeight(page);
}

int FPDFPage_GetRotation(FPDF_PAGE page)
{
    fz_context *ctx;
    volatile int rotation = 0;
    if (!page || !(ctx = qrx_enter(page->owner)))
        return 0;
    fz_try(ctx)
        rotation = qrx_page_rotation(ctx, page->page->obj);
    fz_catch(ctx)
        rotation = 0;
    qrx_leave(page->owner);
    return rotation;
}

void FPDFPage_SetRotation(FPDF_PAGE page, int rotate)
{
    fz_context *ctx;
    if (!page || !(ctx = qrx_enter(page->owner)))
        return;
    const int degrees = (((rotate % 4) + 4) % 4) * 90;
    fz_try(ctx)
        pdf_dict_put_int(ctx, page->page->obj, PDF_NAME(Rotate), degrees);
    fz_catch(ctx)
    {
    }
    qrx_leave(page->owner);
}

int FPDFPage_GetAnnotCount(FPDF_PAGE page)
{
    fz_context *ctx;
    volatile int count = 0;
    if (!page || !(ctx = qrx_enter(page->owner)))
        return -1;
    fz_try(ctx)
    {
        pdf_obj *annots = pdf_dict_get(ctx, page->page->obj, PDF_NAME(Annots));
        count = pdf_is_array(ctx, annots) ? pdf_array_len(ctx, annots) : 0;
    }
    fz_catch(ctx)
        count = -1;
    qrx_leave(page->owner);
    return count;
}

static FPDF_BOOL get_box(FPDF_PAGE page, pdf_obj *key, float *left, float *bottom, float *right, float *top)
{
    fz_context *ctx;
    volatile int ok = 0;
    if (!page || !left || !bottom || !right || !top || !(ctx = qrx_enter(page->owner)))
        return 0;
    fz_try(ctx)
    {
        pdf_obj *box = pdf_dict_get_inheritable(ctx, page->page->obj, key);
        if (pdf_is_array(ctx, box) && pdf_array_len(ctx, box) >= 4) {
            fz_rect r = pdf_to_rect(ctx, box);
            *left = r.x0;
            *bottom = r.y0;
            *right = r.x1;
            *top = r.y1;
            ok = 1;
        }
    }
    fz_catch(ctx)
        ok = 0;
    qrx_leave(page->owner);
    return ok;
}

static void set_box(FPDF_PAGE page, pdf_obj *key, float left, float bottom, float right, float top)
{
    fz_context *ctx;
    if (!page || !(ctx = qrx_enter(page->owner)))
        return;
    fz_try(ctx)
        pdf_dict_put_rect(ctx, page->page->obj, key, fz_make_rect(left, bottom, right, top));
    fz_catch(ctx)
    {
    }
    qrx_leave(page->owner);
}

FPDF_BOOL FPDFPage_GetMediaBox(FPDF_PAGE page, float *left, float *bottom, float *right, float *top)
{
    return get_box(page, PDF_NAME(MediaBox), left, bottom, right, top);
}

FPDF_BOOL FPDFPage_GetCropBox(FPDF_PAGE page, float *left, float *bottom, float *right, float *top)
{
    return get_box(page, PDF_NAME(CropBox), left, bottom, right, top);
}

void FPDFPage_SetMediaBox(FPDF_PAGE page, float left, float bottom, float right, float top)
{
    set_box(page, PDF_NAME(MediaBox), left, bottom, right, top);
}

void FPDFPage_SetCropBox(FPDF_PAGE page, float left, float bottom, float right, float top)
{
    set_box(page, PDF_NAME(CropBox), left, bottom, right, top);
}
