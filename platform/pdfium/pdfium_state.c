#include "platform/pdfium/pdfium_internal.h"

#include <pthread.h>
#include <stdint.h>
#include <stdlib.h>

struct qrx_context_box {
    fz_context *ctx;
    pthread_mutex_t lock;
    int refs; /* under g_lock */
};

static pthread_mutex_t g_lock = PTHREAD_MUTEX_INITIALIZER;
static int g_init_count;
static __thread unsigned long g_last_error;

static void quiet(void *user, const char *message)
{
    (void)user;
    (void)message;
}

struct qrx_context_box *qrx_new_box(void)
{
    pthread_mutexattr_t attr;
    struct qrx_context_box *box = calloc(1, sizeof(*box));
    if (!box) {
        g_last_error = FPDF_ERR_UNKNOWN;
        return NULL;
    }
    /* Only one thread at a time uses a context (its box's lock), so it
       needs no locks of MuPDF's own. */
    box->ctx = fz_new_context(NULL, NULL, FZ_STORE_DEFAULT);
    if (!box->ctx) {
        free(box);
        g_last_error = FPDF_ERR_UNKNOWN;
        return NULL;
    }
    /* The workers' standard streams carry their protocol. */
    fz_set_warning_callback(box->ctx, quiet, NULL);
    fz_set_error_callback(box->ctx, quiet, NULL);
    pthread_mutexattr_init(&attr);
    pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE);
    pthread_mutex_init(&box->lock, &attr);
    pthread_mutexattr_destroy(&attr);
    box->refs = 1;
    return box;
}

void qrx_keep_box(struct qrx_context_box *box)
{
    pthread_mutex_lock(&g_lock);
    ++box->refs;
    pthread_mutex_unlock(&g_lock);
}

void qrx_drop_box(struct qrx_context_box *box)
{
    int last;
    if (!box)
        return;
    pthread_mutex_lock(&g_lock);
    last = --box->refs == 0;
    pthread_mutex_unlock(&g_lock);
    if (!last)
        return;
    fz_drop_context(box->ctx);
    pthread_mutex_destroy(&box->lock);
    free(box);
}

fz_context *qrx_enter_box(struct qrx_context_box *box)
{
    pthread_mutex_lock(&box->lock);
    return box->ctx;
}

void qrx_leave_box(struct qrx_context_box *box)
{
    pthread_mutex_unlock(&box->lock);
}

fz_context *qrx_enter(struct qrx_fpdf_document *document)
{
    return document ? qrx_enter_box(document->box) : NULL;
}

void qrx_leave(struct qrx_fpdf_document *document)
{
    if (document)
        qrx_leave_box(document->box);
}

fz_context *qrx_enter_two(struct qrx_fpdf_document *first, struct qrx_fpdf_document *second)
{
    struct qrx_context_box *a = first->box, *b = second->box;
    if (a == b) {
        pthread_mutex_lock(&a->lock);
    } else if ((uintptr_t)a < (uintptr_t)b) {
        pthread_mutex_lock(&a->lock);
        pthread_mutex_lock(&b->lock);
    } else {
        pthread_mutex_lock(&b->lock);
        pthread_mutex_lock(&a->lock);
    }
    return a->ctx;
}

void qrx_leave_two(struct qrx_fpdf_document *first, struct qrx_fpdf_document *second)
{
    pthread_mutex_unlock(&first->box->lock);
    if (second->box != first->box)
        pthread_mutex_unlock(&second->box->lock);
}

void qrx_set_error(unsigned long code)
{
    g_last_error = code;
}

/* Init and destroy count: each document's context and store go with the
   document; the last destroy frees the kept bitmap buffers. */
void FPDF_InitLibrary(void)
{
    pthread_mutex_lock(&g_lock);
    ++g_init_count;
    pthread_mutex_unlock(&g_lock);
}

void FPDF_DestroyLibrary(void)
{
    pthread_mutex_lock(&g_lock);
    if (g_init_count > 0 && --g_init_count == 0)
        qrx_release_kept_buffers();
    pthread_mutex_unlock(&g_lock);
}

unsigned long FPDF_GetLastError(void)
{
    return g_last_error;
}
fz_matrix qrx_page_ctm(fz_context *ctx, pdf_page *page)
{
    fz_rect box;
    fz_matrix ctm;
    pdf_page_transform(ctx, page, &box, &ctm);
    return ctm;
}

static fz_rect box_of(fz_context *ctx, pdf_obj *page_obj, pdf_obj *key)
{
    return pdf_to_rect(ctx, pdf_dict_get_inheritable(ctx, page_obj, key));
}

fz_rect qrx_visible_box(fz_context *ctx, pdf_obj *page_obj)
{
    fz_rect media = box_of(ctx, page_obj, PDF_NAME(MediaBox));
    fz_rect crop;
    if (fz_is_empty_rect(media))
        media = fz_make_rect(0, 0, 612, 792);
    crop = box_of(ctx, page_obj, PDF_NAME(CropBox));
    if (fz_is_empty_rect(crop))
        return media;
    crop = fz_intersect_rect(crop, media);
    return fz_is_empty_rect(crop) ? media : crop;
}

int qrx_page_rotation(fz_context *ctx, pdf_obj *page_obj)
{
    int degrees = pdf_to_int(ctx, pdf_dict_get_inheritable(ctx, page_obj, PDF_NAME(Rotate)));
    if (degrees % 90 != 0)
        return 0;
    return ((degrees / 90) % 4 + 4) % 4;
}
