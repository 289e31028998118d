/*
 * Stores an object's clip as a closed rectangle of path segments and hands it out through pdfium's
 * read calls. qrx_set_object_clip fills the array inside the object; the getters return pointers
 * into that storage, so a clip path or segment is good only as long as the object it came from.
 * Null handles are accepted and give NULL, 0, -1 or the unknown type.
 */
#include "platform/pdfium/pdfium_internal.h"

static struct qrx_fpdf_path_segment corner(float x, float y, int type, int close)
{
    struct qrx_fpdf_path_segment segment = {x, y, type, close};
    return segment;
}

void qrx_set_object_clip(struct qrx_fpdf_page_object *object, fz_rect scissor)
{
    struct qrx_fpdf_path_segment *s = object->clip.segments;
    /* The flag keeps "no clip" apart from "clip to nothing": an infinite scissor clears it and
       leaves the segments as they were, an empty one still sets it. */
    object->has_clip = !fz_is_infinite_rect(scissor);
    if (!object->has_clip)
        return;
    /* A clip to nothing (MuPDF's empty rectangle) is a point: nothing
       drawn in it shows. */
    if (fz_is_empty_rect(scissor))
        scissor = fz_make_rect(scissor.x0, scissor.y0, scissor.x0, scissor.y0);
    /* The order pdfium gives a rectangle's points in. */
    s[0] = corner(scissor.x0, scissor.y0, FPDF_SEGMENT_MOVETO, 0);
    /* A scissor of 10, 20, 110, 70 goes from (10, 20) to (110, 20), (110, 70), (10, 70) and back,
       the last segment carrying the close flag. */
    s[1] = corner(scissor.x1, scissor.y0, FPDF_SEGMENT_LINETO, 0);
    s[2] = corner(scissor.x1, scissor.y1, FPDF_SEGMENT_LINETO, 0);
    s[3] = corner(scissor.x0, scissor.y1, FPDF_SEGMENT_LINETO, 0);
    s[4] = corner(scissor.x0, scissor.y0, FPDF_SEGMENT_LINETO, 1);
}

FPDF_CLIPPATH FPDFPageObj_GetClipPath(FPDF_PAGEOBJECT page_object)
{
    return page_object && page_object->has_clip ? &page_object->clip : NULL;
}

int FPDFClipPath_CountPaths(FPDF_CLIPPATH clip_path)
{
    return clip_path ? 1 : -1;
}

int FPDFClipPath_CountPathSegments(FPDF_CLIPPATH clip_path, int path_index)
{
    if (!clip_path || path_index != 0)
        return -1;
    return (int)(sizeof(clip_path->segments) / sizeof(clip_path->segments[0]));
}

FPDF_PATHSEGMENT FPDFClipPath_GetPathSegment(FPDF_CLIPPATH clip_path, int path_index, int segment_index)
{
    /* The count is -1 for a null clip or a path index other than 0, so even segment 0 fails this
       test and clip_path is not dereferenced. */
    if (segment_index < 0 || segment_index >= FPDFClipPath_CountPathSegments(clip_path, path_index))
        return NULL;
    return &clip_path->segments[segment_index];
}

FPDF_BOOL FPDFPathSegment_GetPoint(FPDF_PATHSEGMENT segment, float *x, float *y)
{
    if (!segment || !x || !y)
        return 0;
    *x = segment->x;
    *y = segment->y;
    return 1;
}

int FPDFPathSegment_GetType(FPDF_PATHSEGMENT segment)
{
    return segment ? segment->type : FPDF_SEGMENT_UNKNOWN;
}

FPDF_BOOL FPDFPathSegment_GetClose(FPDF_PATHSEGMENT segment)
{
    return segment ? segment->close : 0;
}
