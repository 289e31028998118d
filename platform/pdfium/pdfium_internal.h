#pragma once

/* Shared state of the library. Every document has a MuPDF context of its
   own (not a clone, so it has its own FreeType library and store, which
   clones share under one lock), guarded by a recursive lock: calls on
   different documents run in parallel, calls on one document one at a
   time. A document made from another (N-up) shares its context. */

#include "platform/pdfium/pdfium_api.h"

#include <mupdf/fitz.h>
#include <mupdf/pdf.h>

/* A context with its lock, shared by the documents made in it. */
struct qrx_context_box;

struct qrx_fpdf_document {
    struct qrx_context_box *box;
    pdf_document *doc;
    struct qrx_glyph_cache *glyphs; /* made on first use, see qrx_document_glyphs */
    struct qrx_width_cache *widths; /* made on first use, see qrx_document_widths */
};

struct qrx_fpdf_path_segment {
    float x;
    float y;
    int type;
    int close;
};

/* A clip as pdfium gives it, one path: the rectangle of the scissor the
   object was drawn in (the clips around it intersected), closed. */
struct qrx_fpdf_clip_path {
    struct qrx_fpdf_path_segment segments[5];
};

struct qrx_fpdf_page_object {
    int type;
    fz_rect bounds;
    int has_clip; /* known for a text page's objects only */
    struct qrx_fpdf_clip_path clip;
};

/* A new object at the end of an array grown as needed (*count made one
   more); throws on no memory. */
struct qrx_fpdf_page_object *qrx_append_object(fz_context *ctx, struct qrx_fpdf_page_object **objects, int *count,
                                               int *cap);

/* Sets the object's clip to the scissor; an infinite one is no clip. */
void qrx_set_object_clip(struct qrx_fpdf_page_object *object, fz_rect scissor);

struct qrx_fpdf_page {
    struct qrx_fpdf_document *owner;
    /* The owner's box, kept: a page may still be closed after its
       document (MuPDF's page holds the document until then). */
    struct qrx_context_box *box;
    pdf_page *page;
    int objects_loaded;
    /* The content as the objects were read, in user space: a render of the
       page runs it instead of parsing the content a second time. */
    fz_display_list *content;
    int object_count;
    int object_cap;
    struct qrx_fpdf_page_object *objects;
};

struct qrx_fpdf_bitmap {
    int width;
    int height;
    int stride;
    int alpha;
    int zero_pending; /* the buffer is to read as zeros, not yet written */
    size_t capacity;
    unsigned char *buffer;
};

/* Frees the buffers kept from destroyed bitmaps. */
void qrx_release_kept_buffers(void);

/* A new context box holding one reference, or null (error set). */
struct qrx_context_box *qrx_new_box(void);
void qrx_keep_box(struct qrx_context_box *box);
/* Drops a reference; the last one drops the context. Call unlocked. */
void qrx_drop_box(struct qrx_context_box *box);
/* Takes the lock of the box and returns its context. */
fz_context *qrx_enter_box(struct qrx_context_box *box);
void qrx_leave_box(struct qrx_context_box *box);
/* The same for a document, or null for a null document. */
fz_context *qrx_enter(struct qrx_fpdf_document *document);
void qrx_leave(struct qrx_fpdf_document *document);
/* Two documents at once (pages passing between them), locked in one order
   so that two such calls cannot wait for each other; the context returned
   is first's. */
fz_context *qrx_enter_two(struct qrx_fpdf_document *first, struct qrx_fpdf_document *second);
void qrx_leave_two(struct qrx_fpdf_document *first, struct qrx_fpdf_document *second);
void qrx_set_error(unsigned long code);

/* Maps PDF user space to MuPDF's page space (y down, rotated, origin at the
   top left of the visible box). */
fz_matrix qrx_page_ctm(fz_context *ctx, pdf_page *page);
/* The visible box (crop box within the media box) in user space. */
fz_rect qrx_visible_box(fz_context *ctx, pdf_obj *page_obj);
int qrx_page_rotation(fz_context *ctx, pdf_obj *page_obj);

/* Outline boxes of the glyphs met in a document's page runs, in glyph space.
   A slot keeps its font alive, so a font's address names that one font for
   as long as the slot holds it. */
#define QRX_GLYPH_CACHE_SLOTS 4096
struct qrx_glyph_cache {
    struct {
        fz_font *font;
        int gid;
        fz_rect box;
    } slots[QRX_GLYPH_CACHE_SLOTS];
};

/* The cache of a document, shared by its pages (pages of invoices and
   statements repeat their fonts); null when there is no memory for it. */
struct qrx_glyph_cache *qrx_document_glyphs(struct qrx_fpdf_document *document);
void qrx_drop_glyph_cache(fz_context *ctx, struct qrx_glyph_cache *cache);

/* The tight box of one glyph's outline under trm (glyph space to device);
   cache may be null. */
fz_rect qrx_glyph_box(fz_context *ctx, struct qrx_glyph_cache *cache, fz_font *font, int gid, fz_matrix trm);
/* The union of the glyph boxes of a text object; empty when none has ink. */
fz_rect qrx_text_box(fz_context *ctx, struct qrx_glyph_cache *cache, const fz_text *text, fz_matrix ctm);

/* The document's widths of the glyphs of the fonts its pages name, learnt
   page by page. A slot keeps its font alive, as the glyph cache's do. */
#define QRX_WIDTH_FONTS 64
struct qrx_font_widths {
    fz_font *font;
    short *widths; /* by glyph id, 1/1000 em; null where MuPDF's table holds */
    int count;
    int fallback; /* the font's default width */
};
struct qrx_width_cache {
    struct qrx_font_widths fonts[QRX_WIDTH_FONTS];
    int next; /* the slot the next font takes */
};
struct qrx_width_cache *qrx_document_widths(struct qrx_fpdf_document *document);
void qrx_drop_width_cache(fz_context *ctx, struct qrx_width_cache *cache);
/* Learns the fonts of the page's resources and of its forms'. */
void qrx_learn_page_widths(fz_context *ctx, struct qrx_width_cache *cache, pdf_page *page);
/* The width the document gives the glyph, in text space units (em), or -1
   where it is not known (the font is not one of a page learnt). */
float qrx_document_width(const struct qrx_width_cache *cache, const fz_font *font, int gid);

/* True when a node of the document's page tree is its own ancestor. */
int qrx_page_tree_has_cycle(fz_context *ctx, pdf_document *doc);
/* Whether the catalog leads to a page tree; a file cut short before its
   catalog or page tree is repaired into a document without one. */
int qrx_has_page_tree(fz_context *ctx, pdf_document *doc);
/* Copies the annotations of src_page (in src) onto dst_page, an indirect
   page object of dst; page references inside them become null and each
   annotation's /P names dst_page. Throws on failure. */
void qrx_graft_annotations(fz_context *ctx, pdf_document *dst, pdf_obj *dst_page, pdf_document *src,
                           pdf_obj *src_page);
