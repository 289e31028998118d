#include "platform/pdfium/pdfium_internal.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdlib.h>
#include <string.h>

/* The widths a document gives its glyphs, as PDF readers place the text by
   them. MuPDF keeps a table of them by glyph id, but builds it by passing
   each CID of the font's widths through the font's encoding as if it were a
   character code: right for simple fonts and Identity CMaps, garbage under a
   predefined CMap (UniGB-UCS2-H, as ReportLab's STSong-Light and many
   invoice printers name a CJK font without embedding it). For such fonts
   the table is built here from the codes the encoding maps. */

#define MAX_FORM_DEPTH 4
#define MAX_PAGE_FONTS 256
#define UNKNOWN_WIDTH (-1)
#define TWO_WIDTHS (-2)

static int is_identity(const pdf_cmap *cmap)
{
    return cmap && strncmp(cmap->cmap_name, "Identity-", 9) == 0;
}

static struct qrx_font_widths *find_font(struct qrx_width_cache *cache, const fz_font *font)
{
    for (int i = 0; i < QRX_WIDTH_FONTS; ++i) {
        if (cache->fonts[i].font == font)
            return &cache->fonts[i];
    }
    return NULL;
}

static void set_width(short *widths, int count, int gid, int width)
{
    if (gid < 0 || gid >= count)
        return;
    if (width < 0 || width > 32767)
        widths[gid] = TWO_WIDTHS;
    else if (widths[gid] == UNKNOWN_WIDTH)
        widths[gid] = (short)width;
    else if (widths[gid] != width)
        widths[gid] = TWO_WIDTHS; /* two codes show the glyph with two widths */
}

static void add_code(fz_context *ctx, pdf_font_desc *desc, short *widths, int count, unsigned int code)
{
    int cid = pdf_lookup_cmap(desc->encoding, code);
    if (cid < 0)
        return;
    set_width(widths, count, pdf_font_cid_to_gid(ctx, desc, cid), pdf_lookup_hmtx(ctx, desc, cid).w);
}

/* Every code the encoding (and the CMaps it uses) maps, in turn. */
static void add_cmap_codes(fz_context *ctx, pdf_font_desc *desc, const pdf_cmap *cmap, short *widths, int count,
                           int depth)
{
    if (!cmap || depth > 4)
        return;
    for (int i = 0; i < cmap->rlen; ++i) {
        for (unsigned int code = cmap->ranges[i].low; code <= cmap->ranges[i].high; ++code)
            add_code(ctx, desc, widths, count, code);
    }
    for (int i = 0; i < cmap->xlen; ++i) {
        /* Codes of four bytes reach far; a font shows a few thousand. */
        unsigned int high = cmap->xranges[i].high;
        if (high - cmap->xranges[i].low > 0xFFFF)
            high = cmap->xranges[i].low + 0xFFFF;
        for (unsigned int code = cmap->xranges[i].low; code <= high; ++code)
            add_code(ctx, desc, widths, count, code);
    }
    add_cmap_codes(ctx, desc, cmap->usecmap, widths, count, depth + 1);
}

static void learn_font(fz_context *ctx, struct qrx_width_cache *cache, pdf_font_desc *desc)
{
    fz_font *font = desc->font;
    struct qrx_font_widths *entry;
    short *widths = NULL;
    int count = 0;
    if (!font || font->t3procs || desc->wmode || !desc->encoding || find_font(cache, font))
        return;
    if (!is_identity(desc->encoding)) {
        FT_Face face = (FT_Face)fz_font_ft_face(ctx, font);
        count = face && face->num_glyphs > 0 ? (int)face->num_glyphs : 0;
        if (count <= 0 || !(widths = malloc(sizeof(*widths) * (size_t)count)))
            return;
        for (int i = 0; i < count; ++i)
            widths[i] = UNKNOWN_WIDTH;
        /* The lookups read tables already loaded; they do not throw. */
        add_cmap_codes(ctx, desc, desc->encoding, widths, count, 0);
    }
    entry = &cache->fonts[cache->next];
    cache->next = (cache->next + 1) % QRX_WIDTH_FONTS;
    fz_drop_font(ctx, entry->font);
    free(entry->widths);
    entry->font = fz_keep_font(ctx, font);
    entry->widths = widths;
    entry->count = count;
    entry->fallback = desc->dhmtx.w;
}

static void learn_font_object(fz_context *ctx, struct qrx_width_cache *cache, pdf_document *doc, pdf_obj *resources,
                              pdf_obj *object)
{
    pdf_font_desc *volatile desc = NULL;
    fz_try(ctx)
    {
        desc = pdf_load_font(ctx, doc, resources, object);
        learn_font(ctx, cache, desc);
    }
    fz_always(ctx)
        pdf_drop_font(ctx, desc);
    fz_catch(ctx)
    {
        /* A font that does not load shows no text either. */
    }
}

static void learn_resources(fz_context *ctx, struct qrx_width_cache *cache, pdf_document *doc, pdf_obj *resources,
                            int depth, int *fonts)
{
    pdf_obj *dict, *forms;
    if (!resources || depth > MAX_FORM_DEPTH || pdf_mark_obj(ctx, resources))
        return;
    fz_try(ctx)
    {
        dict = pdf_dict_get(ctx, resources, PDF_NAME(Font));
        for (int i = 0, n = pdf_dict_len(ctx, dict); i < n && *fonts < MAX_PAGE_FONTS; ++i, ++*fonts)
            learn_font_object(ctx, cache, doc, resources, pdf_dict_get_val(ctx, dict, i));
        forms = pdf_dict_get(ctx, resources, PDF_NAME(XObject));
        for (int i = 0, n = pdf_dict_len(ctx, forms); i < n; ++i) {
            pdf_obj *form = pdf_dict_get_val(ctx, forms, i);
            if (pdf_name_eq(ctx, pdf_dict_get(ctx, form, PDF_NAME(Subtype)), PDF_NAME(Form)))
                learn_resources(ctx, cache, doc, pdf_dict_get(ctx, form, PDF_NAME(Resources)), depth + 1, fonts);
        }
    }
    fz_always(ctx)
        pdf_unmark_obj(ctx, resources);
    fz_catch(ctx)
    {
        /* Widths not learnt fall back to the font's own. */
    }
}

struct qrx_width_cache *qrx_document_widths(struct qrx_fpdf_document *document)
{
    if (document && !document->widths)
        document->widths = calloc(1, sizeof(*document->widths));
    return document ? document->widths : NULL;
}

void qrx_drop_width_cache(fz_context *ctx, struct qrx_width_cache *cache)
{
    if (!cache)
        return;
    for (int i = 0; i < QRX_WIDTH_FONTS; ++i) {
        fz_drop_font(ctx, cache->fonts[i].font);
        free(cache->fonts[i].widths);
    }
    free(cache);
}

void qrx_learn_page_widths(fz_context *ctx, struct qrx_width_cache *cache, pdf_page *page)
{
    int fonts = 0;
    if (!cache)
        return;
    fz_try(ctx)
        learn_resources(ctx, cache, page->doc, pdf_page_resources(ctx, page), 0, &fonts);
    fz_catch(ctx)
    {
        /* As above. */
    }
}

float qrx_document_width(const struct qrx_width_cache *cache, const fz_font *font, int gid)
{
    const struct qrx_font_widths *entry = NULL;
    int width;
    if (!cache || gid < 0)
        return -1;
    for (int i = 0; i < QRX_WIDTH_FONTS && !entry; ++i) {
        if (cache->fonts[i].font == font)
            entry = &cache->fonts[i];
    }
    if (!entry)
        return -1;
    if (!entry->widths) {
        /* Simple fonts and Identity CMaps: MuPDF's table is right. */
        if (!font->width_table)
            return -1;
        width = gid < font->width_count ? font->width_table[gid] : font->width_default;
    } else {
        width = gid < entry->count ? entry->widths[gid] : UNKNOWN_WIDTH;
        if (width == UNKNOWN_WIDTH)
            width = entry->fallback;
    }
    return width >= 0 ? (float)width / 1000.0f : -1;
}
