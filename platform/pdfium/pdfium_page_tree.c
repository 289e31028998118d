/* A page tree in which a node is its own ancestor. MuPDF takes the page
   count from /Count and meets the cycle only when it looks a page up, so
   the document would open with pages that no lookup reaches; such a
   document is refused when it is opened. */
#include "platform/pdfium/pdfium_internal.h"

#include <stdlib.h>

struct tree_frame {
    pdf_obj *node;
    int next_kid;
};

int qrx_page_tree_has_cycle(fz_context *ctx, pdf_document *doc)
{
    struct tree_frame *volatile stack = NULL;
    volatile int depth = 0;
    volatile int cycle = 0;
    volatile int cap = 64;
    pdf_obj *root;

    fz_var(stack);
    fz_try(ctx)
    {
        root = pdf_dict_getp(ctx, pdf_trailer(ctx, doc), "Root/Pages");
        if (pdf_is_dict(ctx, root)) {
            stack = malloc(sizeof(struct tree_frame) * (size_t)cap);
            if (!stack)
                fz_throw(ctx, FZ_ERROR_MEMORY, "no memory for the page tree");
            pdf_mark_obj(ctx, root);
            stack[0].node = root;
            stack[0].next_kid = 0;
            depth = 1;
        }
        while (depth > 0 && !cycle) {
            struct tree_frame *top = &stack[depth - 1];
            pdf_obj *kids = pdf_dict_get(ctx, top->node, PDF_NAME(Kids));
            pdf_obj *kid;
            if (top->next_kid >= pdf_array_len(ctx, kids)) {
                pdf_unmark_obj(ctx, top->node);
                --depth;
                continue;
            }
            kid = pdf_array_get(ctx, kids, top->next_kid++);
            /* Only nodes with kids can lead back up; a leaf ends its path. */
            if (!pdf_is_array(ctx, pdf_dict_get(ctx, kid, PDF_NAME(Kids))))
                continue;
            if (pdf_mark_obj(ctx, kid)) {
                cycle = 1;
                break;
            }
            if (depth == cap) {
                struct tree_frame *grown = realloc(stack, sizeof(struct tree_frame) * (size_t)(cap * 2));
                if (!grown) {
                    pdf_unmark_obj(ctx, kid);
                    fz_throw(ctx, FZ_ERROR_MEMORY, "no memory for the page tree");
                }
                stack = grown;
                cap *= 2;
            }
            stack[depth].node = pdf_resolve_indirect(ctx, kid);
            stack[depth].next_kid = 0;
            ++depth;
        }
    }
    fz_always(ctx)
    {
        for (int i = 0; i < depth; ++i)
            pdf_unmark_obj(ctx, stack[i].node);
        free(stack);
    }
    fz_catch(ctx)
    {
        /* An object that cannot be read is left to the page lookups. */
        cycle = 0;
    }
    return cycle;
}

int qrx_has_page_tree(fz_context *ctx, pdf_document *doc)
{
    return pdf_is_dict(ctx, pdf_dict_getp(ctx, pdf_trailer(ctx, doc), "Root/Pages"));
}
