#include "platform/pdfium/pdfium_internal.h"

#include <pthread.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

/* Buffers of destroyed bitmaps, kept for the next bitmaps: a reader
   renders page after page at one size, and fresh memory of that size costs
   more in page faults than drawing the page does. */
#define QRX_KEPT_BUFFERS 4
#define QRX_KEPT_BYTES ((size_t)64 << 20)

static pthread_mutex_t g_kept_lock = PTHREAD_MUTEX_INITIALIZER;
static struct {
    unsigned char *buffer;
    size_t capacity;
} g_kept[QRX_KEPT_BUFFERS];

/* The smallest kept buffer holding bytes (at most twice as large), or a new
   one; its content is undefined. */
static unsigned char *take_buffer(size_t bytes, size_t *capacity)
{
    int best = -1;
    unsigned char *buffer = NULL;
    pthread_mutex_lock(&g_kept_lock);
    for (int i = 0; i < QRX_KEPT_BUFFERS; ++i) {
        if (g_kept[i].buffer && g_kept[i].capacity >= bytes && g_kept[i].capacity / 2 <= bytes &&
            (best < 0 || g_kept[i].capacity < g_kept[best].capacity))
            best = i;
    }
    if (best >= 0) {
        buffer = g_kept[best].buffer;
        *capacity = g_kept[best].capacity;
        g_kept[best].buffer = NULL;
    }
    pthread_mutex_unlock(&g_kept_lock);
    if (!buffer) {
        buffer = malloc(bytes);
        *capacity = bytes;
    }
    return buffer;
}

static void give_buffer(unsigned char *buffer, size_t capacity)
{
    size_t kept = 0;
    int slot = -1;
    pthread_mutex_lock(&g_kept_lock);
    for (int i = 0; i < QRX_KEPT_BUFFERS; ++i) {
        if (g_kept[i].buffer)
            kept += g_kept[i].capacity;
        else if (slot < 0)
            slot = i;
    }
    if (slot >= 0 && capacity <= QRX_KEPT_BYTES - kept) {
        g_kept[slot].buffer = buffer;
        g_kept[slot].capacity = capacity;
        buffer = NULL;
    }
    pthread_mutex_unlock(&g_kept_lock);
    free(buffer);
}

void qrx_release_kept_buffers(void)
{
    pthread_mutex_lock(&g_kept_lock);
    for (int i = 0; i < QRX_KEPT_BUFFERS; ++i) {
        free(g_kept[i].buffer);
        g_kept[i].buffer = NULL;
    }
    pthread_mutex_unlock(&g_kept_lock);
}

/* A new bitmap reads as zero bytes; they are written only when the first
   use is not a fill of the whole bitmap. */
static void settle_zero(struct qrx_fpdf_bitmap *bitmap)
{
    if (!bitmap->zero_pending)
        return;
    memset(bitmap->buffer, 0, (size_t)bitmap->stride * (size_t)bitmap->height);
    bitmap->zero_pending = 0;
}

FPDF_BITMAP FPDFBitmap_Create(int width, int height, int alpha)
{
    struct qrx_fpdf_bitmap *bitmap;
    size_t bytes;
    if (width <= 0 || height <= 0 || width > (INT32_MAX / 4))
        return NULL;
    bytes = (size_t)width * 4u * (size_t)height;
    if (bytes / (size_t)height / 4u != (size_t)width)
        return NULL;
    bitmap = calloc(1, sizeof(*bitmap));
    if (!bitmap)
        return NULL;
    bitmap->buffer = take_buffer(bytes, &bitmap->capacity);
    if (!bitmap->buffer) {
        free(bitmap);
        return NULL;
    }
    bitmap->zero_pending = 1;
    bitmap->width = width;
    bitmap->height = height;
    bitmap->stride = width * 4;
    bitmap->alpha = alpha != 0;
    return bitmap;
}

void FPDFBitmap_Destroy(FPDF_BITMAP bitmap)
{
    if (!bitmap)
        return;
    give_buffer(bitmap->buffer, bitmap->capacity);
    free(bitmap);
}

FPDF_BOOL FPDFBitmap_FillRect(FPDF_BITMAP bitmap, int left, int top, int width, int height, FPDF_DWORD color)
{
    int x0, y0, x1, y1;
    unsigned char pixel[4];
    if (!bitmap)
        return 0;
    x0 = left < 0 ? 0 : left;
    y0 = top < 0 ? 0 : top;
    x1 = (width > bitmap->width - left) ? bitmap->width : left + width;
    y1 = (height > bitmap->height - top) ? bitmap->height : top + height;
    if (x0 == 0 && y0 == 0 && x1 == bitmap->width && y1 == bitmap->height)
        bitmap->zero_pending = 0;   /* every byte is written below */
    else
        settle_zero(bitmap);
    pixel[0] = (unsigned char)(color & 0xFF);
    pixel[1] = (unsigned char)((color >> 8) & 0xFF);
    pixel[2] = (unsigned char)((color >> 16) & 0xFF);
    /* Without alpha the fourth byte is a filler; keep it opaque so the
       renderer composes onto the fill. */
    pixel[3] = bitmap->alpha ? (unsigned char)((color >> 24) & 0xFF) : 0xFF;
    for (int y = y0; y < y1; ++y) {
        unsigned char *row = bitmap->buffer + (size_t)y * (size_t)bitmap->stride;
        if (x1 <= x0)
            break;
        if (pixel[0] == pixel[1] && pixel[1] == pixel[2] && pixel[2] == pixel[3]) {
            memset(row + (size_t)x0 * 4u, pixel[0], (size_t)(x1 - x0) * 4u);  /* white and black fills */
            continue;
        }
        for (int x = x0; x < x1; ++x)
            memcpy(row + (size_t)x * 4u, pixel, 4);
    }
    return 1;
}

void *FPDFBitmap_GetBuffer(FPDF_BITMAP bitmap)
{
    if (!bitmap)
        return NULL;
    settle_zero(bitmap);
    return bitmap->buffer;
}

int FPDFBitmap_GetWidth(FPDF_BITMAP bitmap)
{
    return bitmap ? bitmap->width : 0;
}

int FPDFBitmap_GetHeight(FPDF_BITMAP bitmap)
{
    return bitmap ? bitmap->height : 0;
}

int FPDFBitmap_GetStride(FPDF_BITMAP bitmap)
{
    return bitmap ? bitmap->stride : 0;
}

/* User space to device pixels: the page as displayed (its own rotation),
   turned by rotate quarter turns clockwise and fitted to the area. */
static int display_matrix(fz_context *ctx, pdf_page *page, int start_x, int start_y, int size_x, int size_y,
                          int rotate, fz_matrix *out)
{
    fz_matrix ctm = qrx_page_ctm(ctx, page);
    fz_rect turned;
    float w, h;
    rotate = ((rotate % 4) + 4) % 4;
    ctm = fz_concat(ctm, fz_rotate((float)(rotate * 90)));
    turned = fz_transform_rect(qrx_visible_box(ctx, page->obj), ctm);
    w = turned.x1 - turned.x0;
    h = turned.y1 - turned.y0;
    if (!(w > 0) || !(h > 0) || size_x <= 0 || size_y <= 0)
        return 0;
    ctm = fz_concat(ctm, fz_translate(-turned.x0, -turned.y0));
    ctm = fz_concat(ctm, fz_scale((float)size_x / w, (float)size_y / h));
    ctm = fz_concat(ctm, fz_translate((float)start_x, (float)start_y));
    *out = ctm;
    return 1;
}

void FPDF_RenderPageBitmap(FPDF_BITMAP bitmap, FPDF_PAGE page, int start_x, int start_y, int size_x, int size_y,
                           int rotate, int flags)
{
    fz_context *ctx;
    fz_pixmap *volatile pix = NULL;
    fz_device *volatile dev = NULL;
    if (!bitmap || !page || !(ctx = qrx_enter(page->owner)))
        return;
    settle_zero(bitmap);
    fz_try(ctx)
    {
        fz_matrix ctm;
        if (display_matrix(ctx, page->page, start_x, start_y, size_x, size_y, rotate, &ctm)) {
            fz_matrix to_user = fz_invert_matrix(qrx_page_ctm(ctx, page->page));
            fz_matrix run = fz_concat(to_user, ctm);
            pix = fz_new_pixmap_with_data(ctx, fz_device_bgr(ctx), bitmap->width, bitmap->height, NULL, 1,
                                          bitmap->stride, bitmap->buffer);
            dev = fz_new_draw_device(ctx, fz_identity, pix);
            /* The runner applies the page transform first; the display
               matrix already holds it, so it is taken out again. Content
               recorded with the page's objects is in user space already. */
            if (page->content)
                fz_run_display_list(ctx, page->content, dev, ctm, fz_infinite_rect, NULL);
            else
                pdf_run_page_contents(ctx, page->page, dev, run, NULL);
            if (flags & FPDF_ANNOT) {
                pdf_run_page_annots(ctx, page->page, dev, run, NULL);
                pdf_run_page_widgets(ctx, page->page, dev, run, NULL);
            }
            fz_close_device(ctx, dev);
        }
    }
    fz_always(ctx)
    {
        fz_drop_device(ctx, dev);
        fz_drop_pixmap(ctx, pix);
    }
    fz_catch(ctx)
    {
    }
    qrx_leave(page->owner);
}

FPDF_BOOL FPDF_DeviceToPage(FPDF_PAGE page, int start_x, int start_y, int size_x, int size_y, int rotate,
                            int device_x, int device_y, double *page_x, double *page_y)
{
    fz_context *ctx;
    volatile int ok = 0;
    if (!page || !page_x || !page_y || !(ctx = qrx_enter(page->owner)))
        return 0;
    fz_try(ctx)
    {
        fz_matrix ctm;
        if (display_matrix(ctx, page->page, start_x, start_y, size_x, size_y, rotate, &ctm)) {
            fz_point p = fz_transform_point_xy((float)device_x, (float)device_y, fz_invert_matrix(ctm));
            *page_x = p.x;
            *page_y = p.y;
            ok = 1;
        }
    }
    fz_catch(ctx)
        ok = 0;
    qrx_leave(page->owner);
    return ok;
}
