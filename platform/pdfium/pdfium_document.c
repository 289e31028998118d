/*
 * Opens, creates, saves and closes documents and copies pages between them, on top of MuPDF. A
 * load or create call makes a context box, enters it, does its work, leaves it and lets
 * finish_open either give the box to the document or drop it. Calls on an open document enter that
 * document's box instead. MuPDF reports failure by throwing, so work that may throw stands inside
 * fz_try and comes out as NULL or 0, the load calls also setting an error code.
 */
#include "platform/pdfium/pdfium_internal.h"

#include <limits.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

/* Runs with the box entered and takes over stm, dropping it whether or not the open succeeds. An
   error code, rather than an early return, carries a failure past the clean-up. */
static FPDF_DOCUMENT open_stream(fz_context *ctx, fz_stream *volatile stm, FPDF_BYTESTRING password)
{
    pdf_document *volatile doc = NULL;
    struct qrx_fpdf_document *volatile result = NULL;
    volatile unsigned long error = FPDF_ERR_SUCCESS;

    /* fz_try is built on setjmp: a local assigned inside it and read after a throw needs volatile
       or fz_var, or its value may be lost. */
    fz_var(doc);
    fz_try(ctx)
    {
        doc = pdf_open_document_with_stream(ctx, stm);
        if (pdf_needs_password(ctx, doc)) {
            if (!password || !*password || !pdf_authenticate_password(ctx, doc, password))
                error = FPDF_ERR_PASSWORD;
        }
        /* A file cut short before its catalog or page tree is damaged, not
           a document of no pages, which MuPDF's repair would make of it. */
        if (error == FPDF_ERR_SUCCESS
            && (!qrx_has_page_tree(ctx, doc) || pdf_count_pages(ctx, doc) < 0 || qrx_page_tree_has_cycle(ctx, doc)))
            error = FPDF_ERR_FORMAT;
    }
    fz_catch(ctx)
    {
        error = FPDF_ERR_FORMAT;
    }
    /* An opened document holds its own reference to the stream, so this one goes in both cases. */
    fz_drop_stream(ctx, stm);

    if (error == FPDF_ERR_SUCCESS) {
        /* Zeroed memory leaves both caches null, which marks them as not made yet. */
        result = calloc(1, sizeof(*result));
        if (!result)
            error = FPDF_ERR_UNKNOWN;
    }
    if (error != FPDF_ERR_SUCCESS) {
        pdf_drop_document(ctx, doc);
        qrx_set_error(error);
        return NULL;
    }
    result->doc = doc;
    qrx_set_error(FPDF_ERR_SUCCESS);
    return result;
}

/* A document opened in its own box owns it; a failed open drops it. */
static FPDF_DOCUMENT finish_open(struct qrx_context_box *box, FPDF_DOCUMENT result)
{
    if (!result) {
        /* The callers have left the box by now, as dropping it needs the lock released. */
        qrx_drop_box(box);
        return NULL;
    }
    result->box = box;
    return result;
}

/* The bytes are not copied: MuPDF reads from data_buf as objects are needed, so the caller must
   keep it unchanged until the document and its pages are closed. */
FPDF_DOCUMENT FPDF_LoadMemDocument64(const void *data_buf, size_t size, FPDF_BYTESTRING password)
{
    fz_context *ctx;
    fz_stream *volatile stm = NULL;
    struct qrx_context_box *box;
    FPDF_DOCUMENT result;
    if (!data_buf || size == 0) {
        qrx_set_error(FPDF_ERR_FORMAT);
        return NULL;
    }
    if (!(box = qrx_new_box()))
        return NULL;
    ctx = qrx_enter_box(box);
    fz_try(ctx)
        stm = fz_open_memory(ctx, (const unsigned char *)data_buf, size);
    fz_catch(ctx)
        stm = NULL;
    if (!stm) {
        qrx_set_error(FPDF_ERR_UNKNOWN);
        result = NULL;
    } else {
        result = open_stream(ctx, stm, password);
    }
    qrx_leave_box(box);
    return finish_open(box, result);
}

FPDF_DOCUMENT FPDF_LoadMemDocument(const void *data_buf, int size, FPDF_BYTESTRING password)
{
    /* Checked before the cast, where -1 would become an enormous size_t. */
    if (size <= 0) {
        qrx_set_error(FPDF_ERR_FORMAT);
        return NULL;
    }
    return FPDF_LoadMemDocument64(data_buf, (size_t)size, password);
}

FPDF_DOCUMENT FPDF_LoadDocument(FPDF_STRING file_path, FPDF_BYTESTRING password)
{
    fz_context *ctx;
    fz_stream *volatile stm = NULL;
    struct qrx_context_box *box;
    FPDF_DOCUMENT result;
    if (!file_path) {
        qrx_set_error(FPDF_ERR_FILE);
        return NULL;
    }
    if (!(box = qrx_new_box()))
        return NULL;
    ctx = qrx_enter_box(box);
    fz_try(ctx)
        stm = fz_open_file(ctx, file_path);
    fz_catch(ctx)
        stm = NULL;
    if (!stm) {
        /* A path that cannot be opened is a file error; one that opens but holds no usable PDF
           gets its code from open_stream. */
        qrx_set_error(FPDF_ERR_FILE);
        result = NULL;
    } else {
        result = open_stream(ctx, stm, password);
    }
    qrx_leave_box(box);
    return finish_open(box, result);
}

void FPDF_CloseDocument(FPDF_DOCUMENT document)
{
    fz_context *ctx;
    if (!document)
        return;
    ctx = qrx_enter(document);
    /* The caches and the document hold objects of the context, so they go while it is entered. The
       box follows once it is left, and the struct last, since the box is read from it. */
    qrx_drop_glyph_cache(ctx, document->glyphs);
    qrx_drop_width_cache(ctx, document->widths);
    pdf_drop_document(ctx, document->doc);
    qrx_leave(document);
    qrx_drop_box(document->box);
    free(document);
}

int FPDF_GetPageCount(FPDF_DOCUMENT document)
{
    fz_context *ctx;
    volatile int count = 0;
    if (!(ctx = qrx_enter(document)))
        return 0;
    fz_try(ctx)
        count = pdf_count_pages(ctx, document->doc);
    fz_catch(ctx)
        count = 0;
    qrx_leave(document);
    return count < 0 ? 0 : count;
}

FPDF_DOCUMENT FPDF_CreateNewDocument(void)
{
    fz_context *ctx;
    pdf_document *volatile doc = NULL;
    struct qrx_fpdf_document *volatile result = NULL;
    struct qrx_context_box *box = qrx_new_box();
    if (!box)
        return NULL;
    ctx = qrx_enter_box(box);
    fz_try(ctx)
        doc = pdf_create_document(ctx);
    fz_catch(ctx)
        doc = NULL;
    /* Without memory for the wrapper the new document is dropped here, still inside its context;
       finish_open then gets null and drops the box. */
    if (doc && !(result = calloc(1, sizeof(*result))))
        pdf_drop_document(ctx, doc);
    else if (result)
        result->doc = doc;
    qrx_leave_box(box);
    return finish_open(box, result);
}

/* Parses "1,3,5-7" (1-based) into 0-based indexes; null means all pages.
   Returns the count, or -1 when the range is malformed or out of bounds. */
static int parse_range(const char *range, int page_count, int **out)
{
    int cap = 16, count = 0;
    int *pages;
    const char *p = range;
    if (!range) {
        /* At least one element is asked for, since malloc(0) may return null and pass for a
           failure. */
        pages = malloc(sizeof(int) * (size_t)(page_count > 0 ? page_count : 1));
        if (!pages)
            return -1;
        for (count = 0; count < page_count; ++count)
            pages[count] = count;
        *out = pages;
        return count;
    }
    pages = malloc(sizeof(int) * (size_t)cap);
    if (!pages)
        return -1;
    while (*p) {
        long first, last;
        char *end;
        /* Blanks and commas both separate, and repeated or trailing ones are skipped: "1,,3,"
           gives 0 and 2. */
        while (*p == ' ' || *p == ',')
            ++p;
        if (!*p)
            break;
        first = strtol(p, &end, 10);
        if (end == p)
            goto bad;
        p = end;
        while (*p == ' ')
            ++p;
        last = first;
        if (*p == '-') {
            ++p;
            last = strtol(p, &end, 10);
            if (end == p)
                goto bad;
            p = end;
        }
        /* Reversed ranges are refused, not swapped. With 5 pages, 2-4 gives 1, 2, 3, while 4-2 and
           4-6 fail. The upper bound also keeps the cast to int below lossless. */
        if (first < 1 || last < first || last > page_count)
            goto bad;
        for (long i = first; i <= last; ++i) {
            if (count == cap) {
                int *grown = realloc(pages, sizeof(int) * (size_t)(cap *= 2));
                if (!grown)
                    goto bad;
                pages = grown;
            }
            /* Order and duplicates are kept: "3,1,3" gives 2, 0, 2, so one page is imported twice. */
            pages[count++] = (int)(i - 1);
        }
    }
    /* Text of separators alone names no page and is malformed, unlike a null range. */
    if (count == 0)
        goto bad;
    *out = pages;
    return count;
bad:
    free(pages);
    return -1;
}

FPDF_BOOL FPDF_ImportPages(FPDF_DOCUMENT dest_doc, FPDF_DOCUMENT src_doc, FPDF_BYTESTRING pagerange, int index)
{
    fz_context *ctx;
    pdf_graft_map *volatile map = NULL;
    int *volatile pages = NULL;
    volatile int ok = 1;
    const int wanted_index = index;
    if (!dest_doc || !src_doc || dest_doc == src_doc)
        return 0;
    /* The source's objects are read with the destination's context; both
       documents are locked, so neither context is in use elsewhere. */
    ctx = qrx_enter_two(dest_doc, src_doc);
    fz_try(ctx)
    {
        const int dest_count = pdf_count_pages(ctx, dest_doc->doc);
        int *parsed = NULL;
        const int count = parse_range(pagerange, pdf_count_pages(ctx, src_doc->doc), &parsed);
        /* An index outside the destination means append: with 4 pages, -1 and 9 both become 4.
           Index 1 puts two imported pages at 1 and 2. */
        const int at = (wanted_index < 0 || wanted_index > dest_count) ? dest_count : wanted_index;
        pages = parsed;
        /* Nothing has been grafted yet, so a bad range leaves the destination as it was. */
        if (count < 0)
            fz_throw(ctx, FZ_ERROR_GENERIC, "bad page range");
        /* One map serves the whole call, so an object shared by several pages, such as a font, is
           copied once. */
        map = pdf_new_graft_map(ctx, dest_doc->doc);
        for (int i = 0; i < count; ++i) {
            pdf_graft_mapped_page(ctx, map, at + i, src_doc->doc, pages[i]);
            /* The page graft leaves annotations behind, so they are copied onto the page just
               inserted. */
            qrx_graft_annotations(ctx, dest_doc->doc, pdf_lookup_page_obj(ctx, dest_doc->doc, at + i), src_doc->doc,
                                  pdf_lookup_page_obj(ctx, src_doc->doc, pages[i]));
        }
    }
    fz_always(ctx)
    {
        pdf_drop_graft_map(ctx, map);
        free(pages);
    }
    fz_catch(ctx)
        ok = 0;
    qrx_leave_two(dest_doc, src_doc);
    return ok;
}

/* The state handed to the output callbacks; written doubles as the current file offset. */
struct write_sink {
    FPDF_FILEWRITE *file_write;
    int64_t written;
};

static void sink_write(fz_context *ctx, void *state, const void *data, size_t n)
{
    struct write_sink *sink = state;
    const unsigned char *bytes = data;
    while (n > 0) {
        /* WriteBlock takes an unsigned long, 32 bits wide on some platforms, so large blocks are
           cut: 2.5 GiB goes out as 1, 1 and 0.5 GiB. */
        unsigned long piece = n > (size_t)0x40000000 ? 0x40000000ul : (unsigned long)n;
        /* Zero from the callback means failure; the throw ends the save in FPDF_SaveAsCopy's
           catch. */
        if (!sink->file_write->WriteBlock(sink->file_write, bytes, piece))
            fz_throw(ctx, FZ_ERROR_GENERIC, "write failed");
        bytes += piece;
        n -= piece;
        sink->written += (int64_t)piece;
    }
}

/* The writer records object offsets; they are the bytes handed on so far. */
static int64_t sink_tell(fz_context *ctx, void *state)
{
    (void)ctx;
    return ((struct write_sink *)state)->written;
}

FPDF_BOOL FPDF_SaveAsCopy(FPDF_DOCUMENT document, FPDF_FILEWRITE *file_write, FPDF_DWORD flags)
{
    fz_context *ctx;
    fz_output *volatile out = NULL;
    struct write_sink sink;
    volatile int ok = 1;
    (void)flags;
    if (!file_write || !file_write->WriteBlock || !(ctx = qrx_enter(document)))
        return 0;
    sink.file_write = file_write;
    sink.written = 0;
    fz_try(ctx)
    {
        pdf_write_options options = pdf_default_write_options;
        options.do_garbage = 1;
        options.do_compress = 1;
        out = fz_new_output(ctx, 64 * 1024, &sink, sink_write, NULL, NULL);
        /* fz_new_output has no parameter for tell, and the writer needs it for the cross-reference
           table. */
        out->tell = sink_tell;
        pdf_write_document(ctx, document->doc, out, &options);
        /* Closing flushes what is still buffered and can throw, so it belongs inside the try;
           dropping alone would lose the tail. */
        fz_close_output(ctx, out);
    }
    fz_always(ctx)
        fz_drop_output(ctx, out);
    fz_catch(ctx)
        ok = 0;
    qrx_leave(document);
    return ok;
}
