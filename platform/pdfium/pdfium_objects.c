/*
 * Lists what a page draws as page objects with bounds in user space, and answers pdfium's queries
 * on them. The first query makes load_objects record the content into a display list, then replay
 * that list through a device whose callbacks append to the page's array; later queries read the
 * array. Path and text callbacks go through on_path and on_text, which merge repeated paints,
 * while images and shadings go straight to add_object. The queries that may load hold the owner's
 * lock while they do.
 */
#include "platform/pdfium/pdfium_internal.h"

#include <stdlib.h>

/* Collects what the page content draws as page objects: one per text run,
   painted path, image or shading. A path filled and stroked by one
   operator arrives twice with the same path, and so does text painted with
   fill and stroke; both count once. */
typedef struct {
    /* Must stay first: the callbacks cast the fz_device pointer they get to objects_device, which
       needs both to have the same address. */
    fz_device super;
    struct qrx_fpdf_page *page;
    /* References are held to the last path and text, so a new one cannot get the old one's address
       and be taken for it. */
    const fz_path *last_path;
    const fz_text *last_text;
    struct qrx_glyph_cache *glyphs;
} objects_device;

/* The object returned is uninitialised and the caller must fill it. The pointer holds until the
   next append, as realloc may move the array. */
struct qrx_fpdf_page_object *qrx_append_object(fz_context *ctx, struct qrx_fpdf_page_object **objects, int *count,
                                               int *cap)
{
    if (*count == *cap) {
        /* Capacity goes 64, 128, 256. When realloc fails, the old array and its capacity are
           unchanged and still belong to the page. */
        int grown_cap = *cap ? *cap * 2 : 64;
        struct qrx_fpdf_page_object *grown = realloc(*objects, sizeof(*grown) * (size_t)grown_cap);
        if (!grown)
            fz_throw(ctx, FZ_ERROR_MEMORY, "no memory for page objects");
        *objects = grown;
        *cap = grown_cap;
    }
    return &(*objects)[(*count)++];
}

static void add_object(fz_context *ctx, objects_device *dev, int type, fz_rect bounds)
{
    struct qrx_fpdf_page *page = dev->page;
    struct qrx_fpdf_page_object *object = qrx_append_object(ctx, &page->objects, &page->object_count, &page->object_cap);
    object->type = type;
    object->bounds = bounds;
    /* This device records no clip, and the memory is not zeroed, so the flag has to be cleared. */
    object->has_clip = 0;
}

/* Each add_object call comes right after this, so a last_path or last_text that still matches
   belongs to the newest object. An image between two paints of one path therefore makes the second
   paint a new object. */
static void forget_last(fz_context *ctx, objects_device *dev)
{
    fz_drop_path(ctx, dev->last_path);
    fz_drop_text(ctx, dev->last_text);
    dev->last_path = NULL;
    dev->last_text = NULL;
}

static void on_path(fz_context *ctx, objects_device *dev, const fz_path *path, const fz_stroke_state *stroke,
                    fz_matrix ctm)
{
    /* The outline plus half the line width, with room for square corners;
       MuPDF's own stroke bound allows for the longest miter and is far
       wider than what is drawn. */
    fz_rect bounds = fz_bound_path(ctx, path, NULL, ctm);
    /* Inverted bounds mean a path with nothing in it, which makes no object. */
    if (bounds.x0 > bounds.x1 || bounds.y0 > bounds.y1)
        return;
    if (stroke) {
        /* A width of 2 under a scale of 3 grows the box by 2 * 0.5 * 3 * 1.415 = 4.245; the last
           factor is just above the square root of 2. */
        float grow = stroke->linewidth * 0.5f * fz_matrix_expansion(ctm) * 1.415f;
        bounds = fz_expand_rect(bounds, grow);
    }
    if (path == dev->last_path && dev->page->object_count > 0) {
        struct qrx_fpdf_page_object *last = &dev->page->objects[dev->page->object_count - 1];
        /* The second paint may reach further than the first, as a stroke does after its fill, so
           the box becomes the union of both. */
        last->bounds = fz_union_rect(last->bounds, bounds);
        return;
    }
    forget_last(ctx, dev);
    add_object(ctx, dev, FPDF_PAGEOBJ_PATH, bounds);
    dev->last_path = fz_keep_path(ctx, path);
}

/* Equal edges pass, so a box of no width or no height still counts, unlike with fz_is_empty_rect. */
static int is_ordered(fz_rect r)
{
    return r.x0 <= r.x1 && r.y0 <= r.y1;
}

/* Text of blank glyphs has no outline; its origins still place it. */
static fz_rect text_origins(const fz_text *text, fz_matrix ctm)
{
    /* Starts from an inverted rectangle, so text without items stays unordered. Blanks at x 10, 15
       and 20 on y 20, under the identity, give 10, 20, 20, 20: no height, yet ordered. */
    fz_rect bounds = fz_empty_rect;
    for (const fz_text_span *span = text->head; span; span = span->next)
        for (int i = 0; i < span->len; ++i)
            bounds = fz_include_point_in_rect(bounds,
                                              fz_transform_point_xy(span->items[i].x, span->items[i].y, ctm));
    return bounds;
}

static void on_text(fz_context *ctx, objects_device *dev, const fz_text *text, const fz_stroke_state *stroke,
                    fz_matrix ctm)
{
    /* Ink is tried first, then the glyph origins; text that has neither adds no object. */
    fz_rect bounds = qrx_text_box(ctx, dev->glyphs, text, ctm);
    if (stroke && is_ordered(bounds))
        bounds = fz_expand_rect(bounds, stroke->linewidth * 0.5f * fz_matrix_expansion(ctm));
    if (!is_ordered(bounds))
        bounds = text_origins(text, ctm);
    if (!is_ordered(bounds))
        return;
    if (text == dev->last_text && dev->page->object_count > 0) {
        struct qrx_fpdf_page_object *last = &dev->page->objects[dev->page->object_count - 1];
        last->bounds = fz_union_rect(last->bounds, bounds);
        return;
    }
    forget_last(ctx, dev);
    add_object(ctx, dev, FPDF_PAGEOBJ_TEXT, bounds);
    dev->last_text = fz_keep_text(ctx, text);
}

static void fill_path(fz_context *ctx, fz_device *dev, const fz_path *path, int even_odd, fz_matrix ctm,
                      fz_colorspace *cs, const float *color, float alpha, fz_color_params cp)
{
    on_path(ctx, (objects_device *)dev, path, NULL, ctm);
}

static void stroke_path(fz_context *ctx, fz_device *dev, const fz_path *path, const fz_stroke_state *stroke,
                        fz_matrix ctm, fz_colorspace *cs, const float *color, float alpha, fz_color_params cp)
{
    on_path(ctx, (objects_device *)dev, path, stroke, ctm);
}

static void fill_text(fz_context *ctx, fz_device *dev, const fz_text *text, fz_matrix ctm, fz_colorspace *cs,
                      const float *color, float alpha, fz_color_params cp)
{
    on_text(ctx, (objects_device *)dev, text, NULL, ctm);
}

static void stroke_text(fz_context *ctx, fz_device *dev, const fz_text *text, const fz_stroke_state *stroke,
                        fz_matrix ctm, fz_colorspace *cs, const float *color, float alpha, fz_color_params cp)
{
    on_text(ctx, (objects_device *)dev, text, stroke, ctm);
}

/* Text used as a clip is an object even when it is not painted. When the same fz_text is also
   filled or stroked, on_text merges the two. */
static void clip_text(fz_context *ctx, fz_device *dev, const fz_text *text, fz_matrix ctm, fz_rect scissor)
{
    on_text(ctx, (objects_device *)dev, text, NULL, ctm);
}

static void clip_stroke_text(fz_context *ctx, fz_device *dev, const fz_text *text, const fz_stroke_state *stroke,
                             fz_matrix ctm, fz_rect scissor)
{
    on_text(ctx, (objects_device *)dev, text, stroke, ctm);
}

/* Invisible text, such as the searchable layer of a scanned page, is an object like other text. */
static void ignore_text(fz_context *ctx, fz_device *dev, const fz_text *text, fz_matrix ctm)
{
    on_text(ctx, (objects_device *)dev, text, NULL, ctm);
}

static void fill_image(fz_context *ctx, fz_device *dev, fz_image *img, fz_matrix ctm, float alpha,
                       fz_color_params cp)
{
    forget_last(ctx, (objects_device *)dev);
    /* An image fills the unit square of its matrix: 200 0 0 100 50 60 gives the box 50, 60, 250,
       160. */
    add_object(ctx, (objects_device *)dev, FPDF_PAGEOBJ_IMAGE, fz_transform_rect(fz_unit_rect, ctm));
}

static void fill_image_mask(fz_context *ctx, fz_device *dev, fz_image *img, fz_matrix ctm, fz_colorspace *cs,
                            const float *color, float alpha, fz_color_params cp)
{
    fill_image(ctx, dev, img, ctm, alpha, cp);
}

static void fill_shade(fz_context *ctx, fz_device *dev, fz_shade *shade, fz_matrix ctm, float alpha,
                       fz_color_params cp)
{
    forget_last(ctx, (objects_device *)dev);
    add_object(ctx, (objects_device *)dev, FPDF_PAGEOBJ_SHADING, fz_bound_shade(ctx, shade, ctm));
}

/* Runs from fz_drop_device, so the kept references go even when the replay threw. */
static void drop_device(fz_context *ctx, fz_device *dev)
{
    forget_last(ctx, (objects_device *)dev);
}

/* Runs the page content once and keeps the objects on the page. */
static int load_objects(fz_context *ctx, struct qrx_fpdf_page *page)
{
    objects_device *volatile dev = NULL;
    fz_display_list *volatile list = NULL;
    fz_device *volatile recorder = NULL;
    struct qrx_glyph_cache *volatile glyphs = NULL;
    volatile int ok = 1;
    /* The caller must hold the owner's lock, as the document's context and glyph cache are used
       below. */
    if (page->objects_loaded)
        return 1;
    glyphs = qrx_document_glyphs(page->owner);
    page->object_count = 0;
    fz_try(ctx)
    {
        /* MuPDF applies the page's transform itself while running the content. Passing the inverse
           cancels it, so bounds come out in PDF user space, with y up and no page rotation. */
        fz_matrix to_user = fz_invert_matrix(qrx_page_ctm(ctx, page->page));
        list = fz_new_display_list(ctx, fz_infinite_rect);
        recorder = fz_new_list_device(ctx, list);
        pdf_run_page_contents(ctx, page->page, recorder, to_user, NULL);
        /* Closed before the replay reads the list, so that recording has ended. */
        fz_close_device(ctx, recorder);
        dev = fz_new_derived_device(ctx, objects_device);
        /* Callbacks not set here stay null and are passed over, so clipping paths, for one, do not
           become objects. */
        dev->super.fill_path = fill_path;
        dev->super.stroke_path = stroke_path;
        dev->super.fill_text = fill_text;
        dev->super.stroke_text = stroke_text;
        dev->super.clip_text = clip_text;
        dev->super.clip_stroke_text = clip_stroke_text;
        dev->super.ignore_text = ignore_text;
        dev->super.fill_image = fill_image;
        dev->super.fill_image_mask = fill_image_mask;
        dev->super.fill_shade = fill_shade;
        dev->super.drop_device = drop_device;
        dev->page = page;
        dev->glyphs = glyphs;
        /* The identity suffices, since the recording is already in user space. */
        fz_run_display_list(ctx, list, &dev->super, fz_identity, fz_infinite_rect, NULL);
        fz_close_device(ctx, &dev->super);
    }
    fz_always(ctx)
    {
        fz_drop_device(ctx, (fz_device *)dev);
        fz_drop_device(ctx, recorder);
    }
    fz_catch(ctx)
        ok = 0;
    /* The flag is set on success alone, so a failed load is tried again by the next query. On
       success the page takes over the list; otherwise it is dropped here. */
    if (ok) {
        page->objects_loaded = 1;
        fz_drop_display_list(ctx, page->content);
        page->content = list;
    } else {
        page->object_count = 0;
        fz_drop_display_list(ctx, list);
    }
    return ok;
}

int FPDFPage_CountObjects(FPDF_PAGE page)
{
    fz_context *ctx;
    int count;
    if (!page || !(ctx = qrx_enter(page->owner)))
        return -1;
    /* -1 tells a failed load from a page that draws nothing, which gives 0. */
    count = load_objects(ctx, page) ? page->object_count : -1;
    qrx_leave(page->owner);
    return count;
}

FPDF_PAGEOBJECT FPDFPage_GetObject(FPDF_PAGE page, int index)
{
    fz_context *ctx;
    FPDF_PAGEOBJECT object = NULL;
    if (!page || index < 0 || !(ctx = qrx_enter(page->owner)))
        return NULL;
    /* Once loaded, the array is not filled again here, so the pointer stays good after the lock is
       released, for as long as the page keeps its objects. */
    if (load_objects(ctx, page) && index < page->object_count)
        object = &page->objects[index];
    qrx_leave(page->owner);
    return object;
}

int FPDFPageObj_GetType(FPDF_PAGEOBJECT page_object)
{
    return page_object ? page_object->type : FPDF_PAGEOBJ_UNKNOWN;
}

FPDF_BOOL FPDFPageObj_GetBounds(FPDF_PAGEOBJECT page_object, float *left, float *bottom, float *right, float *top)
{
    if (!page_object || !left || !bottom || !right || !top)
        return 0;
    /* An object without limits, as a shading can be, has no box to give. */
    if (fz_is_infinite_rect(page_object->bounds))
        return 0;
    *left = page_object->bounds.x0;
    *bottom = page_object->bounds.y0;
    *right = page_object->bounds.x1;
    *top = page_object->bounds.y1;
    return 1;
}
