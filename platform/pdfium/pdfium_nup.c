/*
 * Builds a new document whose sheets show several source pages each. FPDF_ImportNPagesToOne walks
 * the source pages in order; page_form turns a page into a form XObject, and the sheet's own
 * content just places its forms with matrices. One graft map spans the run, so resources shared
 * between pages are copied once. The sheet's buffer and resources start at its first slot and are
 * handed over at its last. Annotations are not carried over, as the forms hold page content alone.
 */
#include "platform/pdfium/pdfium_internal.h"

#include <stdlib.h>

/* The page's content streams as one buffer. */
static fz_buffer *page_content(fz_context *ctx, pdf_obj *page_obj)
{
    /* A page without contents gives an empty buffer, not an error. The caller owns the result. */
    pdf_obj *contents = pdf_dict_get(ctx, page_obj, PDF_NAME(Contents));
    fz_buffer *volatile all = fz_new_buffer(ctx, 1024);
    fz_buffer *volatile part = NULL;
    fz_var(part);
    fz_try(ctx)
    {
        int n = pdf_is_array(ctx, contents) ? pdf_array_len(ctx, contents) : (contents ? 1 : 0);
        for (int i = 0; i < n; ++i) {
            pdf_obj *stream = pdf_is_array(ctx, contents) ? pdf_array_get(ctx, contents, i) : contents;
            if (!pdf_is_stream(ctx, stream))
                continue;
            part = pdf_load_stream(ctx, stream);
            fz_append_buffer(ctx, all, part);
            /* Keeps the last token of one stream from running into the first of the next: Q and q
               would read as Qq. */
            fz_append_byte(ctx, all, '\n');
            fz_drop_buffer(ctx, part);
            /* Cleared so that a later throw does not drop it twice. */
            part = NULL;
        }
    }
    fz_catch(ctx)
    {
        fz_drop_buffer(ctx, part);
        fz_drop_buffer(ctx, all);
        fz_rethrow(ctx);
    }
    return all;
}

/* The page's form on a sheet. A page drawn by one content stream whose
   dictionary says no more than how it is encoded keeps that stream as it
   is, still encoded: decoding it here would only have it deflated again
   when the sheets are saved. Other pages get their content decoded and
   joined. */
static pdf_obj *page_form(fz_context *ctx, pdf_document *dst, pdf_graft_map *map, pdf_obj *page_obj, fz_rect visible,
                          pdf_obj *res)
{
    pdf_obj *contents = pdf_dict_get(ctx, page_obj, PDF_NAME(Contents));
    pdf_obj *volatile form = NULL;
    fz_buffer *volatile content = NULL;
    int plain = pdf_is_stream(ctx, contents);
    /* A key besides these three clears plain and ends the loop. An array of streams is not plain
       either, even with one entry, as pdf_is_stream fails for it. */
    for (int i = 0; plain && i < pdf_dict_len(ctx, contents); ++i) {
        pdf_obj *key = pdf_dict_get_key(ctx, contents, i);
        plain = pdf_name_eq(ctx, key, PDF_NAME(Length)) || pdf_name_eq(ctx, key, PDF_NAME(Filter)) ||
                pdf_name_eq(ctx, key, PDF_NAME(DecodeParms));
    }
    fz_var(form);
    fz_var(content);
    fz_try(ctx)
    {
        if (plain) {
            pdf_obj *filter = pdf_dict_get(ctx, contents, PDF_NAME(Filter));
            pdf_obj *parms = pdf_dict_get(ctx, contents, PDF_NAME(DecodeParms));
            /* Raw means still compressed but already decrypted, so the bytes fit the new document,
               which has no encryption. */
            content = pdf_load_raw_stream(ctx, contents);
            /* The form's box stays in user space with an identity matrix; scaling and rotation
               come from the sheet's cm operator. */
            form = pdf_new_xobject(ctx, dst, visible, fz_identity, res, content);
            if (filter)
                pdf_dict_put_drop(ctx, form, PDF_NAME(Filter), pdf_graft_mapped_object(ctx, map, filter));
            if (parms)
                pdf_dict_put_drop(ctx, form, PDF_NAME(DecodeParms), pdf_graft_mapped_object(ctx, map, parms));
            /* The form was made as if content were unencoded. The last argument marks it as
               encoded; without that MuPDF would remove the Filter just set. */
            pdf_update_stream(ctx, dst, form, content, filter != NULL);
        } else {
            content = page_content(ctx, page_obj);
            form = pdf_new_xobject(ctx, dst, visible, fz_identity, res, content);
        }
    }
    fz_always(ctx)
        fz_drop_buffer(ctx, content);
    fz_catch(ctx)
    {
        pdf_drop_obj(ctx, form);
        fz_rethrow(ctx);
    }
    return form;
}

/* Lays the pages of src onto sheets of output size, num_x columns by num_y
   rows, left to right and top to bottom. Each page keeps its shape (its own
   rotation included), is scaled to fit its cell and centred in it. */
FPDF_DOCUMENT FPDF_ImportNPagesToOne(FPDF_DOCUMENT src_doc, float output_width, float output_height,
                                     size_t num_pages_on_x_axis, size_t num_pages_on_y_axis)
{
    fz_context *ctx;
    pdf_document *volatile dst = NULL;
    pdf_graft_map *volatile map = NULL;
    pdf_page *volatile page = NULL;
    fz_buffer *volatile sheet = NULL;
    pdf_obj *volatile sheet_res = NULL;
    pdf_obj *volatile xobjects = NULL;
    struct qrx_fpdf_document *volatile result = NULL;
    volatile int ok = 1;

    /* Written as !(x > 0) so that NaN is refused too, which x <= 0 would let through. */
    if (!src_doc || !(output_width > 0) || !(output_height > 0) || num_pages_on_x_axis < 1 ||
        num_pages_on_y_axis < 1 || num_pages_on_x_axis * num_pages_on_y_axis > 10000)
        return NULL;

    /* The sheet document is made in the source's context and shares its
       lock. */
    ctx = qrx_enter(src_doc);
    fz_var(dst);
    fz_try(ctx)
    {
        const int nx = (int)num_pages_on_x_axis, ny = (int)num_pages_on_y_axis, per_sheet = nx * ny;
        const float cell_w = output_width / (float)nx, cell_h = output_height / (float)ny;
        const int count = pdf_count_pages(ctx, src_doc->doc);
        dst = pdf_create_document(ctx);
        map = pdf_new_graft_map(ctx, dst);
        for (int i = 0; i < count; ++i) {
            /* On 2 by 2 sheets the page with i = 5 gets slot 1: second sheet, column 1, row 0. */
            const int slot = i % per_sheet, col = slot % nx, row = slot / nx;
            fz_rect visible, shown;
            fz_matrix ctm;
            float w, h, scale, off_x, top;
            pdf_obj *res, *form;

            if (slot == 0) {
                sheet = fz_new_buffer(ctx, 256);
                sheet_res = pdf_new_dict(ctx, dst, 1);
                /* xobjects is borrowed from sheet_res and must not be dropped by itself. */
                xobjects = pdf_dict_put_dict(ctx, sheet_res, PDF_NAME(XObject), per_sheet);
            }

            page = pdf_load_page(ctx, src_doc->doc, i);
            visible = qrx_visible_box(ctx, page->obj);
            ctm = qrx_page_ctm(ctx, page);
            shown = fz_transform_rect(visible, ctm);
            w = shown.x1 - shown.x0;
            h = shown.y1 - shown.y0;
            /* A page without area still uses up its slot, leaving the cell blank. */
            if (w > 0 && h > 0) {
                char name[32];
                /* A 600 by 800 sheet of 2 by 2 has cells of 300 by 400. A 600 by 400 page scales
                   by min(0.5, 1) = 0.5 to 300 by 200; in column 1, row 0 it gets off_x 300 and top
                   800 - 0 - 100 = 700. */
                scale = fz_min(cell_w / w, cell_h / h);
                off_x = (float)col * cell_w + (cell_w - w * scale) / 2;
                top = output_height - (float)row * cell_h - (cell_h - h * scale) / 2;
                /* The order matters: move the page's corner to the origin, scale about it while
                   flipping y from MuPDF's downward axis to the sheet's upward one, then move it
                   into the cell. */
                ctm = fz_concat(ctm, fz_translate(-shown.x0, -shown.y0));
                ctm = fz_concat(ctm, fz_scale(scale, -scale));
                ctm = fz_concat(ctm, fz_translate(off_x, top));

                /* Resources may stand on a parent node of the page tree instead of the page. */
                res = pdf_dict_get_inheritable(ctx, page->obj, PDF_NAME(Resources));
                /* Both branches yield a reference owned here, released once the form holds its
                   own. */
                res = res ? pdf_graft_mapped_object(ctx, map, res) : pdf_new_dict(ctx, dst, 1);
                form = page_form(ctx, dst, map, page->obj, visible, res);
                pdf_drop_obj(ctx, res);
                /* Slots are unique within a sheet and each sheet has its own XObject dictionary,
                   so names cannot clash. */
                fz_snprintf(name, sizeof name, "P%d", slot);
                pdf_dict_puts_drop(ctx, xobjects, name, form);
                fz_append_printf(ctx, sheet, "q %g %g %g %g %g %g cm /%s Do Q\n", ctm.a, ctm.b, ctm.c, ctm.d, ctm.e,
                                 ctm.f, name);
            }
            fz_drop_page(ctx, (fz_page *)page);
            page = NULL;

            /* Also finishes a sheet that is not full: five pages on 2 by 2 sheets end one at i = 3
               and one at i = 4. */
            if (slot == per_sheet - 1 || i == count - 1) {
                pdf_obj *sheet_obj =
                    pdf_add_page(ctx, dst, fz_make_rect(0, 0, output_width, output_height), 0, sheet_res, sheet);
                /* pdf_add_page just creates the page object; this puts it at the end of the page
                   tree. */
                pdf_insert_page(ctx, dst, pdf_count_pages(ctx, dst), sheet_obj);
                pdf_drop_obj(ctx, sheet_obj);
                pdf_drop_obj(ctx, sheet_res);
                /* Nulled after release because fz_always drops sheet_res and sheet again on the
                   way out. */
                sheet_res = NULL;
                xobjects = NULL;
                fz_drop_buffer(ctx, sheet);
                sheet = NULL;
            }
        }
    }
    fz_always(ctx)
    {
        fz_drop_page(ctx, (fz_page *)page);
        fz_drop_buffer(ctx, sheet);
        pdf_drop_obj(ctx, sheet_res);
        pdf_drop_graft_map(ctx, map);
    }
    fz_catch(ctx)
        ok = 0;
    if (ok && !(result = calloc(1, sizeof(*result))))
        ok = 0;
    if (!ok) {
        pdf_drop_document(ctx, dst);
        qrx_leave(src_doc);
        return NULL;
    }
    result->doc = dst;
    /* Source and result each hold a reference to the shared box, so they can be closed in either
       order. */
    result->box = src_doc->box;
    qrx_keep_box(result->box);
    qrx_leave(src_doc);
    return result;
}
