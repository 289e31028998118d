/* The annotations of an imported page. PDFium's page import keeps a page's
   /Annots; MuPDF's page grafting copies only the page's content keys, so
   they are copied here. A reference to a page object inside an annotation
   (its /P, a link's destination) would drag the source document's pages
   along, so, as in PDFium, it becomes null; /P then names the new page. */
#include "platform/pdfium/pdfium_internal.h"

#include <stdlib.h>

/* Direct objects nested deeper than this are cut (null); bad input cannot
   exhaust the stack. */
#define QRX_ANNOT_MAX_DEPTH 64

struct annot_graft {
    pdf_document *dst;
    int *dst_from_src; /* object number in dst, 0 while not copied */
    int len;
};

static pdf_obj *copy_object(fz_context *ctx, struct annot_graft *g, pdf_obj *obj, int depth);

static int is_page_tree_node(fz_context *ctx, pdf_obj *obj)
{
    pdf_obj *type = pdf_dict_get(ctx, obj, PDF_NAME(Type));
    return pdf_name_eq(ctx, type, PDF_NAME(Page)) || pdf_name_eq(ctx, type, PDF_NAME(Pages));
}

static pdf_obj *copy_indirect(fz_context *ctx, struct annot_graft *g, pdf_obj *ref, int depth)
{
    const int num = pdf_to_num(ctx, ref);
    pdf_obj *target;
    pdf_obj *volatile copy = NULL;
    pdf_obj *volatile new_ref = NULL;
    fz_buffer *volatile buffer = NULL;
    int new_num;
    if (num <= 0 || num >= g->len)
        return PDF_NULL;
    if (g->dst_from_src[num])
        return pdf_new_indirect(ctx, g->dst, g->dst_from_src[num], 0);
    target = pdf_resolve_indirect(ctx, ref);
    if (!target || is_page_tree_node(ctx, target))
        return PDF_NULL;
    /* Numbered before the copy, so references back to it (a popup's
       parent) find it. */
    new_num = pdf_create_object(ctx, g->dst);
    g->dst_from_src[num] = new_num;
    fz_try(ctx)
    {
        copy = copy_object(ctx, g, target, depth + 1);
        pdf_update_object(ctx, g->dst, new_num, copy);
        new_ref = pdf_new_indirect(ctx, g->dst, new_num, 0);
        if (pdf_is_stream(ctx, ref)) {
            buffer = pdf_load_raw_stream(ctx, ref);
            pdf_update_stream(ctx, g->dst, new_ref, buffer, 1);
        }
    }
    fz_always(ctx)
    {
        fz_drop_buffer(ctx, buffer);
        pdf_drop_obj(ctx, copy);
    }
    fz_catch(ctx)
    {
        pdf_drop_obj(ctx, new_ref);
        fz_rethrow(ctx);
    }
    return new_ref;
}

static pdf_obj *copy_object(fz_context *ctx, struct annot_graft *g, pdf_obj *obj, int depth)
{
    pdf_obj *volatile copy = NULL;
    if (depth > QRX_ANNOT_MAX_DEPTH)
        return PDF_NULL;
    if (pdf_is_indirect(ctx, obj))
        return copy_indirect(ctx, g, obj, depth);
    if (pdf_is_dict(ctx, obj)) {
        const int n = pdf_dict_len(ctx, obj);
        copy = pdf_new_dict(ctx, g->dst, n);
        fz_try(ctx)
        {
            for (int i = 0; i < n; ++i)
                pdf_dict_put_drop(ctx, copy, pdf_dict_get_key(ctx, obj, i),
                                  copy_object(ctx, g, pdf_dict_get_val(ctx, obj, i), depth + 1));
        }
        fz_catch(ctx)
        {
            pdf_drop_obj(ctx, copy);
            fz_rethrow(ctx);
        }
        return copy;
    }
    if (pdf_is_array(ctx, obj)) {
        const int n = pdf_array_len(ctx, obj);
        copy = pdf_new_array(ctx, g->dst, n);
        fz_try(ctx)
        {
            for (int i = 0; i < n; ++i)
                pdf_array_push_drop(ctx, copy, copy_object(ctx, g, pdf_array_get(ctx, obj, i), depth + 1));
        }
        fz_catch(ctx)
        {
            pdf_drop_obj(ctx, copy);
            fz_rethrow(ctx);
        }
        return copy;
    }
    return pdf_keep_obj(ctx, obj);
}

void qrx_graft_annotations(fz_context *ctx, pdf_document *dst, pdf_obj *dst_page, pdf_document *src,
                           pdf_obj *src_page)
{
    pdf_obj *annots = pdf_dict_get(ctx, src_page, PDF_NAME(Annots));
    const int n = pdf_array_len(ctx, annots);
    struct annot_graft g;
    pdf_obj *volatile list = NULL;
    pdf_obj *volatile annot = NULL;
    if (n <= 0 || !pdf_is_indirect(ctx, dst_page))
        return;
    g.dst = dst;
    g.len = pdf_xref_len(ctx, src);
    g.dst_from_src = calloc((size_t)(g.len > 0 ? g.len : 1), sizeof(int));
    if (!g.dst_from_src)
        fz_throw(ctx, FZ_ERROR_MEMORY, "no memory for the annotations");
    fz_try(ctx)
    {
        list = pdf_new_array(ctx, dst, n);
        for (int i = 0; i < n; ++i) {
            annot = copy_object(ctx, &g, pdf_array_get(ctx, annots, i), 0);
            if (pdf_is_dict(ctx, annot)) {
                pdf_dict_put(ctx, annot, PDF_NAME(P), dst_page);
                pdf_array_push(ctx, list, annot);
            }
            pdf_drop_obj(ctx, annot);
            annot = NULL;
        }
        pdf_dict_put(ctx, dst_page, PDF_NAME(Annots), list);
    }
    fz_always(ctx)
    {
        pdf_drop_obj(ctx, annot);
        pdf_drop_obj(ctx, list);
        free(g.dst_from_src);
    }
    fz_catch(ctx)
        fz_rethrow(ctx);
}
