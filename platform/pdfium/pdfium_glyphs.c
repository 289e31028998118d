/*
 * Measures the ink of glyphs and texts, with a per-document cache in front of FreeType.
 * qrx_text_box places the glyphs of a text and unites the boxes from qrx_glyph_box, which looks in
 * the cache, then reads the outline, and falls back to MuPDF's bound when there is none to read.
 * Boxes are cached in em units before a matrix is applied, so one entry serves all sizes and
 * positions.
 */
#include "platform/pdfium/pdfium_internal.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <math.h>
#include <stdint.h>
#include <stdlib.h>

/* MuPDF keeps per-glyph boxes only for fonts of up to a few thousand
   glyphs and gives the whole font's box for larger ones, which CJK fonts
   (often substituted, never embedded) always are. The outline's own box
   is read here instead. */
static int outline_box(fz_context *ctx, fz_font *font, int gid, fz_rect *out)
{
    FT_Face face = (FT_Face)fz_font_ft_face(ctx, font);
    FT_BBox cbox;
    float scale;
    if (!face || gid < 0 || gid >= face->num_glyphs)
        return 0;
    if (FT_Load_Glyph(face, (FT_UInt)gid, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING |
                                              FT_LOAD_IGNORE_TRANSFORM))
        return 0;
    if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        return 0;
    /* A blank glyph such as a space succeeds with an empty box; returning 0 would bring in the
       fallback bound. */
    if (face->glyph->outline.n_points <= 0) {
        *out = fz_empty_rect;
        return 1;
    }
    FT_Outline_Get_CBox(&face->glyph->outline, &cbox);
    /* FT_LOAD_NO_SCALE gives font units: 1024 in a font of 2048 units per em becomes 0.5. */
    scale = face->units_per_EM > 0 ? 1.0f / (float)face->units_per_EM : 1.0f / 1000.0f;
    *out = fz_make_rect((float)cbox.xMin * scale, (float)cbox.yMin * scale, (float)cbox.xMax * scale,
                        (float)cbox.yMax * scale);
    return 1;
}

struct qrx_glyph_cache *qrx_document_glyphs(struct qrx_fpdf_document *document)
{
    if (document && !document->glyphs)
        document->glyphs = calloc(1, sizeof(*document->glyphs));
    return document ? document->glyphs : NULL;
}

void qrx_drop_glyph_cache(fz_context *ctx, struct qrx_glyph_cache *cache)
{
    if (!cache)
        return;
    for (int i = 0; i < QRX_GLYPH_CACHE_SLOTS; ++i)
        fz_drop_font(ctx, cache->slots[i].font);
    free(cache);
}

fz_rect qrx_glyph_box(fz_context *ctx, struct qrx_glyph_cache *cache, fz_font *font, int gid, fz_matrix trm)
{
    fz_rect em;
    unsigned slot = 0;
    if (cache) {
        /* Direct mapped: the shift drops address bits that alignment leaves equal, and a colliding
           glyph replaces the old one. Glyphs 5 and 4101 of one font share a slot. */
        slot = (unsigned)(((uintptr_t)font >> 4) * 31u + (unsigned)gid) % QRX_GLYPH_CACHE_SLOTS;
        if (cache->slots[slot].font == font && cache->slots[slot].gid == gid) {
            em = cache->slots[slot].box;
            return fz_is_empty_rect(em) ? fz_empty_rect : fz_transform_rect(em, trm);
        }
    }
    /* The fallback box already has trm applied, so it is returned without being cached. */
    if (!outline_box(ctx, font, gid, &em))
        return fz_bound_glyph(ctx, font, gid, trm);
    if (cache) {
        /* When just the glyph differs, the slot's font reference stays as it is; keeping the font
           again would leak a reference. */
        if (cache->slots[slot].font != font) {
            fz_drop_font(ctx, cache->slots[slot].font);
            cache->slots[slot].font = fz_keep_font(ctx, font);
        }
        cache->slots[slot].gid = gid;
        cache->slots[slot].box = em;
    }
    return fz_is_empty_rect(em) ? fz_empty_rect : fz_transform_rect(em, trm);
}

fz_rect qrx_text_box(fz_context *ctx, struct qrx_glyph_cache *cache, const fz_text *text, fz_matrix ctm)
{
    fz_rect bounds = fz_empty_rect;
    for (const fz_text_span *span = text->head; span; span = span->next) {
        for (int i = 0; i < span->len; ++i) {
            fz_matrix trm = span->trm;
            fz_rect glyph;
            if (span->items[i].gid < 0)
                continue;
            /* The span's matrix is shared by its items, so each item's own origin is put in before
               ctm is applied. */
            trm.e = span->items[i].x;
            trm.f = span->items[i].y;
            glyph = qrx_glyph_box(ctx, cache, span->font, span->items[i].gid, fz_concat(trm, ctm));
            /* Inverted boxes come from glyphs without ink and are left out of the union. */
            if (glyph.x0 <= glyph.x1 && glyph.y0 <= glyph.y1 && isfinite(glyph.x0) && isfinite(glyph.y1))
                bounds = fz_union_rect(bounds, glyph);
        }
    }
    return bounds;
}
