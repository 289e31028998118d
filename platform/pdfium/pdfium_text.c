#include "platform/pdfium/pdfium_internal.h"

#include <math.h>
#include <stdlib.h>

/* A text page: the characters the page content shows, in content order.
   Each box is the glyph's own outline (a heading's box is about its glyph
   height, not its line height), so that rows and columns can be rebuilt
   from the boxes. Between words and lines the page gets generated spaces
   and "\r\n" pairs, as readers of the text expect. */
struct qrx_fpdf_text_page {
    int count;
    int cap;
    unsigned int *codes;
    double *boxes; /* left, right, bottom, top per character */
    int *owners;   /* the text object of each character, -1 for a generated one */
    int object_count;
    int object_cap;
    struct qrx_fpdf_page_object *objects; /* one per text object shown */
};

/* Which advance a font's glyphs follow in this page's text, counted over
   neighbouring glyphs whose two advances disagree. */
#define ADVANCE_FONTS 16
struct advance_votes {
    fz_font *font; /* kept */
    int table;     /* steps that follow the document's widths */
    int program;   /* steps that follow the font program's advances */
};

typedef struct {
    fz_device super;
    struct qrx_fpdf_text_page *page;
    const fz_text *last_text;
    int have_prev;
    fz_point prev_origin;
    fz_point prev_end;
    float prev_reach; /* how far along the writing direction the glyph went */
    fz_point prev_dir;
    float prev_size;
    float prev_advance; /* the glyph's advance on the page */
    float prev_spacing; /* the letter spacing of its span, on the page */
    int prev_blank;
    int prev_ucs;
    int text_serial;    /* counts the text objects shown so far */
    int prev_serial;    /* the text object the glyph came from */
    struct advance_votes votes[ADVANCE_FONTS];
    int next_votes;     /* the slot a font not yet counted takes */
    struct qrx_glyph_cache *glyphs;
    const struct qrx_width_cache *widths;
} text_device;

static int is_blank(int c)
{
    return c == 32 || c == 9 || c == 10 || c == 13 || c == 11 || c == 12 || c == 0xA0 || c == 0x3000 ||
           (c >= 0x2000 && c <= 0x200B);
}

/* Appends a character; owner is its text object, -1 for a generated one. */
static void append(fz_context *ctx, struct qrx_fpdf_text_page *page, unsigned int code, fz_rect box, int owner)
{
    if (page->count == page->cap) {
        int cap = page->cap ? page->cap * 2 : 256;
        unsigned int *codes = realloc(page->codes, sizeof(*codes) * (size_t)cap);
        double *boxes;
        int *owners;
        if (!codes)
            fz_throw(ctx, FZ_ERROR_MEMORY, "no memory for text");
        page->codes = codes;
        boxes = realloc(page->boxes, sizeof(*boxes) * 4 * (size_t)cap);
        if (!boxes)
            fz_throw(ctx, FZ_ERROR_MEMORY, "no memory for text");
        page->boxes = boxes;
        owners = realloc(page->owners, sizeof(*owners) * (size_t)cap);
        if (!owners)
            fz_throw(ctx, FZ_ERROR_MEMORY, "no memory for text");
        page->owners = owners;
        page->cap = cap;
    }
    if (owner >= 0) {
        struct qrx_fpdf_page_object *object = &page->objects[owner];
        object->bounds = fz_union_rect(object->bounds, box);
    }
    page->owners[page->count] = owner;
    page->codes[page->count] = code;
    page->boxes[page->count * 4 + 0] = box.x0;
    page->boxes[page->count * 4 + 1] = box.x1;
    page->boxes[page->count * 4 + 2] = box.y0;
    page->boxes[page->count * 4 + 3] = box.y1;
    ++page->count;
}

static fz_rect point_box(fz_point p)
{
    return fz_make_rect(p.x, p.y, p.x, p.y);
}

static float length(fz_point v)
{
    return sqrtf(v.x * v.x + v.y * v.y);
}

/* Advances within this much of the em are the same. */
#define SAME_ADVANCE 0.01f

/* The document's own width of a glyph in text space, or -1 where MuPDF
   keeps none. */
static float table_advance(const fz_font *font, int gid)
{
    int width;
    if (!font->width_table)
        return -1;
    width = gid >= 0 && gid < font->width_count ? font->width_table[gid] : font->width_default;
    return width > 0 ? (float)width / 1000.0f : -1;
}

static struct advance_votes *find_votes(text_device *dev, const fz_font *font)
{
    for (int i = 0; i < ADVANCE_FONTS; ++i) {
        if (dev->votes[i].font == font)
            return &dev->votes[i];
    }
    return NULL;
}

/* Counts, over the neighbouring glyphs of a span, whose advance the steps
   between them follow where the document's width and the font program's
   advance disagree. */
static void count_advances(fz_context *ctx, text_device *dev, const fz_text_span *span)
{
    float a = span->trm.a, b = span->trm.b;
    float square = a * a + b * b;
    struct advance_votes *votes = NULL;
    if (span->wmode || !(square > 0))
        return;
    for (int i = 0; i + 1 < span->len; ++i) {
        const fz_text_item *item = &span->items[i];
        const fz_text_item *next = &span->items[i + 1];
        float step, table, program;
        if (item->gid < 0 || next->gid < 0)
            continue;
        table = table_advance(span->font, item->gid);
        program = fz_advance_glyph(ctx, span->font, item->gid, 0);
        if (table < 0 || fabsf(table - program) < SAME_ADVANCE)
            continue;
        if (!votes && !(votes = find_votes(dev, span->font))) {
            votes = &dev->votes[dev->next_votes];
            dev->next_votes = (dev->next_votes + 1) % ADVANCE_FONTS;
            fz_drop_font(ctx, votes->font);
            votes->font = fz_keep_font(ctx, span->font);
            votes->table = votes->program = 0;
        }
        step = ((next->x - item->x) * a + (next->y - item->y) * b) / square;
        if (fabsf(step - table) < SAME_ADVANCE)
            ++votes->table;
        else if (fabsf(step - program) < SAME_ADVANCE)
            ++votes->program;
    }
}

/* The glyph's advance as the document places the glyphs, in text space:
   the document's own width where the page's fonts were learnt. Else a
   subset font program can give another than the document's widths
   (ReportLab's CJK subsets half of it), and MuPDF's table of those widths
   is indexed wrongly under a predefined CMap, so the table is taken only
   where the page's own glyph steps follow it. */
static float glyph_advance(fz_context *ctx, text_device *dev, fz_font *font, int gid, int wmode)
{
    float program = fz_advance_glyph(ctx, font, gid, wmode);
    float table = wmode ? -1 : qrx_document_width(dev->widths, font, gid);
    if (table >= 0)
        return table;
    table = wmode ? -1 : table_advance(font, gid);
    if (table >= 0 && fabsf(table - program) >= SAME_ADVANCE) {
        const struct advance_votes *votes = find_votes(dev, font);
        if (votes && votes->table > votes->program)
            return table;
    }
    return program;
}

/* The letter spacing of a text object (the document's character spacing), in text
   space: what every step between its glyphs adds to the glyph's advance,
   the least of them. A space's step also holds the word spacing and is not
   counted; 0 for glyphs alone or without spacing. Taken over the object's
   spans: a program setting a whole table as one object (pdftocairo) parts
   it into spans at each change of font, and a span of two glyphs shifted
   apart (a line number and the amount after it) has no letter spacing of
   its own. */
static float span_steps(fz_context *ctx, text_device *dev, const fz_text_span *span, int *steps, float least);

static float text_spacing(fz_context *ctx, text_device *dev, const fz_text *text)
{
    int steps = 0;
    float least = 0;
    for (const fz_text_span *span = text->head; span; span = span->next)
        least = span_steps(ctx, dev, span, &steps, least);
    return steps && least > 0 ? least : 0;
}

/* The least of least and the span's steps' excess (see text_spacing),
   their count added to *steps. */
static float span_steps(fz_context *ctx, text_device *dev, const fz_text_span *span, int *steps, float least)
{
    float a = span->trm.a, b = span->trm.b;
    float square = a * a + b * b;
    if (span->wmode || !(square > 0))
        return least;
    for (int i = 0; i + 1 < span->len; ++i) {
        const fz_text_item *item = &span->items[i];
        const fz_text_item *next = &span->items[i + 1];
        float excess;
        if (item->gid < 0 || next->gid < 0 || is_blank(item->ucs))
            continue;
        excess = ((next->x - item->x) * a + (next->y - item->y) * b) / square -
                 glyph_advance(ctx, dev, span->font, item->gid, 0);
        least = (*steps)++ ? fminf(least, excess) : excess;
    }
    return least;
}

/* An amount's glyphs: digits, separators, signs and brackets. */
static int is_figure(int c)
{
    return (c >= '0' && c <= '9') || c == ',' || c == '.' || c == '-' || c == '(' || c == ')';
}

/* Whether the pen moved far enough past the previous glyph for a word space.
   Within one text object the gap is the object's own spacing beyond its
   letter spacing, and a word space there is wider than a fifth of the
   size. A new text object placed
   apart from the one before (the next cell of a table, often only a cell's
   padding away) is a new word once the gap passes a tenth of the wider
   glyph's advance: glyphs of one word abut, give or take rounding. */
static int word_gap(const text_device *dev, float along, float size, float advance, int ucs)
{
    float scale = fmaxf(size, dev->prev_size);
    if (along < -0.5f * scale)
        return 1;
    if (dev->prev_serial != dev->text_serial)
        return along > 0.1f * fmaxf(advance, dev->prev_advance);
    /* Figures are set without kerning: between two, a shift past a tenth of
       the advance is a space too. A program rewriting a print (pdftocairo)
       sets a thin space as such a shift, and the table's cells as one text
       object (a line number and the amount after it). */
    if (is_figure(dev->prev_ucs) && is_figure(ucs))
        return along - dev->prev_spacing > 0.1f * fmaxf(advance, dev->prev_advance);
    return along - dev->prev_spacing > 0.2f * scale;
}

static void on_glyph(fz_context *ctx, text_device *dev, fz_font *font, fz_matrix trm, int wmode, int gid,
                     int ucs, float spacing)
{
    fz_point origin = fz_transform_point_xy(0, 0, trm);
    fz_point dir = fz_transform_vector(wmode ? fz_make_point(0, -1) : fz_make_point(1, 0), trm);
    fz_point up = fz_transform_vector(fz_make_point(0, 1), trm);
    float size = length(up);
    float dir_len = length(dir);
    float advance = glyph_advance(ctx, dev, font, gid, wmode);
    fz_point end = wmode ? fz_transform_point_xy(0, -advance, trm) : fz_transform_point_xy(advance, 0, trm);
    fz_rect box = qrx_glyph_box(ctx, dev->glyphs, font, gid, trm);
    int blank = is_blank(ucs);

    if (dir_len > 0) {
        dir.x /= dir_len;
        dir.y /= dir_len;
    } else {
        dir = fz_make_point(1, 0);
    }
    if (!(box.x0 < box.x1 && box.y0 < box.y1) || !isfinite(box.x0) || !isfinite(box.y1)) {
        /* A glyph without an outline (a space, a missing glyph) gets the
           font's line box over its advance. */
        float asc = fz_font_ascender(ctx, font), desc = fz_font_descender(ctx, font);
        fz_rect line = wmode ? fz_make_rect(-0.5f, -advance, 0.5f, 0) : fz_make_rect(0, desc, advance, asc);
        box = fz_transform_rect(line, trm);
        if (blank)
            box = fz_make_rect(origin.x, origin.y, end.x, end.y);
        box = fz_make_rect(fminf(box.x0, box.x1), fminf(box.y0, box.y1), fmaxf(box.x0, box.x1),
                           fmaxf(box.y0, box.y1));
    }

    if (dev->have_prev) {
        float scale = fmaxf(size, dev->prev_size);
        fz_point from_origin = fz_make_point(origin.x - dev->prev_origin.x, origin.y - dev->prev_origin.y);
        float across = dev->prev_dir.x * from_origin.y - dev->prev_dir.y * from_origin.x;
        float along = dev->prev_dir.x * origin.x + dev->prev_dir.y * origin.y - dev->prev_reach;
        float turn = dev->prev_dir.x * dir.x + dev->prev_dir.y * dir.y;
        if (fabsf(across) > 0.5f * scale || turn < 0.9f) {
            append(ctx, dev->page, '\r', point_box(dev->prev_end), -1);
            append(ctx, dev->page, '\n', point_box(dev->prev_end), -1);
        } else if (!dev->prev_blank && !blank && word_gap(dev, along, size, fabsf(advance) * dir_len, ucs)) {
            append(ctx, dev->page, ' ', point_box(dev->prev_end), -1);
        }
    }
    append(ctx, dev->page, (unsigned int)ucs, box, dev->page->object_count - 1);

    dev->have_prev = 1;
    dev->prev_origin = origin;
    dev->prev_end = end;
    /* A font program's advance can disagree with the document's widths
       (subset fonts); the glyph's own extent bounds it from below. */
    dev->prev_reach = fmaxf(dir.x * end.x + dir.y * end.y,
                            fmaxf(fmaxf(dir.x * box.x0 + dir.y * box.y0, dir.x * box.x1 + dir.y * box.y0),
                                  fmaxf(dir.x * box.x0 + dir.y * box.y1, dir.x * box.x1 + dir.y * box.y1)));
    dev->prev_dir = dir;
    dev->prev_size = size;
    dev->prev_advance = fabsf(advance) * dir_len;
    dev->prev_spacing = spacing * dir_len;
    dev->prev_blank = blank;
    dev->prev_ucs = ucs;
    dev->prev_serial = dev->text_serial;
}

/* A new text object of the page, drawn within scissor. */
static void add_object(fz_context *ctx, struct qrx_fpdf_text_page *page, fz_rect scissor)
{
    struct qrx_fpdf_page_object *object = qrx_append_object(ctx, &page->objects, &page->object_count, &page->object_cap);
    object->type = FPDF_PAGEOBJ_TEXT;
    object->bounds = fz_empty_rect;
    qrx_set_object_clip(object, scissor);
}

/* scissor: the clip the text is drawn in (for text that clips, the one
   around it, not its own). */
static void on_text(fz_context *ctx, text_device *dev, const fz_text *text, fz_matrix ctm, fz_rect scissor)
{
    /* Fill-and-stroke (and fill-and-clip) text arrives once per paint
       with the same object; its characters count once. */
    if (text == dev->last_text)
        return;
    fz_drop_text(ctx, dev->last_text);
    dev->last_text = fz_keep_text(ctx, text);
    ++dev->text_serial;
    add_object(ctx, dev->page, scissor);

    for (const fz_text_span *span = text->head; span; span = span->next)
        count_advances(ctx, dev, span);
    const float spacing = text_spacing(ctx, dev, text);
    for (const fz_text_span *span = text->head; span; span = span->next) {
        fz_rect glyph_box = fz_empty_rect;
        for (int i = 0; i < span->len; ++i) {
            const fz_text_item *item = &span->items[i];
            fz_matrix trm = span->trm;
            trm.e = item->x;
            trm.f = item->y;
            trm = fz_concat(trm, ctm);
            if (item->gid >= 0) {
                if (item->ucs < 0)
                    continue;
                on_glyph(ctx, dev, span->font, trm, span->wmode, item->gid, item->ucs, spacing);
                glyph_box = fz_make_rect((float)dev->page->boxes[(dev->page->count - 1) * 4 + 0],
                                         (float)dev->page->boxes[(dev->page->count - 1) * 4 + 2],
                                         (float)dev->page->boxes[(dev->page->count - 1) * 4 + 1],
                                         (float)dev->page->boxes[(dev->page->count - 1) * 4 + 3]);
            } else if (item->ucs >= 0 && dev->have_prev) {
                /* Further characters of one glyph (a ligature) share its box. */
                append(ctx, dev->page, (unsigned int)item->ucs, glyph_box, dev->page->object_count - 1);
                dev->prev_blank = is_blank(item->ucs);
                dev->prev_ucs = item->ucs;
            }
        }
    }
}

/* The clip the device draws in now: MuPDF keeps the scissors of the clips
   pushed as a stack in the device. */
static fz_rect current_clip(fz_context *ctx, fz_device *dev)
{
    return fz_device_current_scissor(ctx, dev);
}

/* A text clip is pushed before the device hears of it; the clip around
   it is the one below. */
static fz_rect clip_around(fz_device *dev)
{
    return dev->container_len >= 2 ? dev->container[dev->container_len - 2].scissor : fz_infinite_rect;
}

static void fill_text(fz_context *ctx, fz_device *dev, const fz_text *text, fz_matrix ctm, fz_colorspace *cs,
                      const float *color, float alpha, fz_color_params cp)
{
    on_text(ctx, (text_device *)dev, text, ctm, current_clip(ctx, dev));
}

static void stroke_text(fz_context *ctx, fz_device *dev, const fz_text *text, const fz_stroke_state *stroke,
                        fz_matrix ctm, fz_colorspace *cs, const float *color, float alpha, fz_color_params cp)
{
    on_text(ctx, (text_device *)dev, text, ctm, current_clip(ctx, dev));
}

static void clip_text(fz_context *ctx, fz_device *dev, const fz_text *text, fz_matrix ctm, fz_rect scissor)
{
    on_text(ctx, (text_device *)dev, text, ctm, clip_around(dev));
}

static void clip_stroke_text(fz_context *ctx, fz_device *dev, const fz_text *text, const fz_stroke_state *stroke,
                             fz_matrix ctm, fz_rect scissor)
{
    on_text(ctx, (text_device *)dev, text, ctm, clip_around(dev));
}

static void ignore_text(fz_context *ctx, fz_device *dev, const fz_text *text, fz_matrix ctm)
{
    on_text(ctx, (text_device *)dev, text, ctm, current_clip(ctx, dev));
}

static void drop_device(fz_context *ctx, fz_device *dev)
{
    text_device *tdev = (text_device *)dev;
    fz_drop_text(ctx, tdev->last_text);
    tdev->last_text = NULL;
    for (int i = 0; i < ADVANCE_FONTS; ++i) {
        fz_drop_font(ctx, tdev->votes[i].font);
        tdev->votes[i].font = NULL;
    }
}

static void free_text_page(struct qrx_fpdf_text_page *page)
{
    if (!page)
        return;
    free(page->codes);
    free(page->boxes);
    free(page->owners);
    free(page->objects);
    free(page);
}

FPDF_TEXTPAGE FPDFText_LoadPage(FPDF_PAGE page)
{
    fz_context *ctx;
    text_device *volatile dev = NULL;
    struct qrx_fpdf_text_page *volatile result;
    struct qrx_glyph_cache *volatile glyphs;
    struct qrx_width_cache *volatile widths;
    if (!page || !(ctx = qrx_enter(page->owner)))
        return NULL;
    result = calloc(1, sizeof(*result));
    if (!result) {
        qrx_leave(page->owner);
        return NULL;
    }
    glyphs = qrx_document_glyphs(page->owner);
    widths = qrx_document_widths(page->owner);
    fz_try(ctx)
    {
        fz_matrix to_user = fz_invert_matrix(qrx_page_ctm(ctx, page->page));
        qrx_learn_page_widths(ctx, widths, page->page);
        dev = fz_new_derived_device(ctx, text_device);
        dev->super.fill_text = fill_text;
        dev->super.stroke_text = stroke_text;
        dev->super.clip_text = clip_text;
        dev->super.clip_stroke_text = clip_stroke_text;
        dev->super.ignore_text = ignore_text;
        dev->super.drop_device = drop_device;
        dev->page = result;
        dev->glyphs = glyphs;
        dev->widths = widths;
        pdf_run_page_contents(ctx, page->page, &dev->super, to_user, NULL);
        fz_close_device(ctx, &dev->super);
    }
    fz_always(ctx)
        fz_drop_device(ctx, (fz_device *)dev);
    fz_catch(ctx)
    {
        free_text_page(result);
        result = NULL;
    }
    qrx_leave(page->owner);
    return result;
}

void FPDFText_ClosePage(FPDF_TEXTPAGE text_page)
{
    free_text_page(text_page);
}

int FPDFText_CountChars(FPDF_TEXTPAGE text_page)
{
    return text_page ? text_page->count : -1;
}

unsigned int FPDFText_GetUnicode(FPDF_TEXTPAGE text_page, int index)
{
    if (!text_page || index < 0 || index >= text_page->count)
        return 0;
    return text_page->codes[index];
}

FPDF_BOOL FPDFText_GetCharBox(FPDF_TEXTPAGE text_page, int index, double *left, double *right, double *bottom,
                              double *top)
{
    if (!text_page || index < 0 || index >= text_page->count || !left || !right || !bottom || !top)
        return 0;
    *left = text_page->boxes[index * 4 + 0];
    *right = text_page->boxes[index * 4 + 1];
    *bottom = text_page->boxes[index * 4 + 2];
    *top = text_page->boxes[index * 4 + 3];
    return 1;
}

FPDF_PAGEOBJECT FPDFText_GetTextObject(FPDF_TEXTPAGE text_page, int index)
{
    if (!text_page || index < 0 || index >= text_page->count || text_page->owners[index] < 0)
        return NULL;
    return &text_page->objects[text_page->owners[index]];
}
