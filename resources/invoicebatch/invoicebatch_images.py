"""Page images: every page of the invoice PDFs rendered through the PDF
library of the invoice PDF worker's folder, optionally cropped to the
invoice with a small margin and scaled back to a fixed width."""

import ctypes
import math
import os
import sys

import invoicebatch_model as model

MAX_PAGE_PIXELS = 16000000
MAX_BATCH_PIXELS = 512000000
MAX_PAGES = 200
_BAD_NAME = set('<>:"/\\|?*') | {chr(c) for c in range(32)}


def _library_name():
    if sys.platform.startswith("win"):
        return "pdfium.dll"
    return "libpdfium.so"


def _bind(folder):
    lib = ctypes.CDLL(os.path.join(folder, _library_name()))
    vp, cint, dbl = ctypes.c_void_p, ctypes.c_int, ctypes.c_double
    table = {
        "FPDF_InitLibrary": (None, []),
        "FPDF_DestroyLibrary": (None, []),
        "FPDF_LoadMemDocument64": (vp, [ctypes.c_char_p, ctypes.c_size_t, ctypes.c_char_p]),
        "FPDF_CloseDocument": (None, [vp]),
        "FPDF_GetPageCount": (cint, [vp]),
        "FPDF_LoadPage": (vp, [vp, cint]),
        "FPDF_ClosePage": (None, [vp]),
        "FPDF_GetPageWidth": (dbl, [vp]),
        "FPDF_GetPageHeight": (dbl, [vp]),
        "FPDFBitmap_Create": (vp, [cint, cint, cint]),
        "FPDFBitmap_Destroy": (None, [vp]),
        "FPDFBitmap_FillRect": (None, [vp, cint, cint, cint, cint, ctypes.c_ulong]),
        "FPDF_RenderPageBitmap": (None, [vp, vp, cint, cint, cint, cint, cint, cint]),
        "FPDFBitmap_GetBuffer": (vp, [vp]),
        "FPDFBitmap_GetStride": (cint, [vp]),
    }
    for name, (restype, argtypes) in table.items():
        function = getattr(lib, name)
        function.restype = restype
        function.argtypes = argtypes
    return lib


def file_stem(path):
    stem = os.path.splitext(os.path.basename(path))[0]
    stem = "".join("_" if ch in _BAD_NAME else ch for ch in stem)[:80].rstrip(" .")
    return stem or "票据"


def _fail(message):
    return model.BatchError(message)


def _render(lib, page, width, height):
    bitmap = lib.FPDFBitmap_Create(width, height, 0)
    if not bitmap:
        raise _fail("图片内存不足，请缩小尺寸或批次")
    try:
        lib.FPDFBitmap_FillRect(bitmap, 0, 0, width, height, 0xFFFFFFFF)
        lib.FPDF_RenderPageBitmap(bitmap, page, 0, 0, width, height, 0, 1)
        stride = lib.FPDFBitmap_GetStride(bitmap)
        data = ctypes.string_at(lib.FPDFBitmap_GetBuffer(bitmap), stride * height)
    finally:
        lib.FPDFBitmap_Destroy(bitmap)
    from PIL import Image
    return Image.frombuffer("RGB", (width, height), data, "raw", "BGRX", stride, 1).copy()


def export_images(inputs, root, options, request, progress):
    from PIL import Image, ImageChops

    options = options or {}
    lib = _bind(os.path.dirname(request.get("pdfWorker") or ""))
    width = 2382 if options.get("large", True) is not False else 1191
    kind = options.get("format", "PNG")
    if kind not in ("PNG", "JPEG"):
        raise _fail("图片格式无效")
    crop = options.get("crop", True) is not False
    suffix = "png" if kind == "PNG" else "jpg"
    outputs = []
    pages = 0
    pixels = 0
    lib.FPDF_InitLibrary()
    try:
        for position, entry in enumerate(inputs, start=1):
            with open(entry["path"], "rb") as handle:
                data = handle.read()
            document = lib.FPDF_LoadMemDocument64(data, len(data), None)
            if not document:
                raise _fail("PDF无法打开或已加密，未发布图片")
            try:
                count = lib.FPDF_GetPageCount(document)
                pages += max(count, 0)
                if count <= 0 or pages > MAX_PAGES:
                    raise _fail("图片转换超过200页或PDF为空")
                for index in range(count):
                    page = lib.FPDF_LoadPage(document, index)
                    if not page:
                        raise _fail("PDF页面无法读取")
                    try:
                        w = lib.FPDF_GetPageWidth(page)
                        h = lib.FPDF_GetPageHeight(page)
                        if not (math.isfinite(w) and math.isfinite(h) and w > 0 and h > 0):
                            raise _fail("PDF页面尺寸无效")
                        height = math.ceil(width * h / w)
                        if width * height > MAX_PAGE_PIXELS or pixels + width * height > MAX_BATCH_PIXELS:
                            raise _fail("图片转换超过单页16M/整批512M像素限制，请缩小尺寸或批次")
                        pixels += width * height
                        image = _render(lib, page, width, height)
                        if crop:
                            white = Image.new("RGB", image.size, (255, 255, 255))
                            box = ImageChops.difference(image, white).getbbox()
                            if box:
                                margin = max(4, round(width * 12 / w))
                                box = (max(0, box[0] - margin), max(0, box[1] - margin),
                                       min(image.width, box[2] + margin), min(image.height, box[3] + margin))
                                image = image.crop(box)
                                scaled = round(image.height * width / image.width)
                                if width * scaled > MAX_PAGE_PIXELS:
                                    raise _fail("裁剪后图片比例超限，请关闭裁剪或缩小尺寸")
                                if pixels + width * scaled > MAX_BATCH_PIXELS:
                                    raise _fail("裁剪后图片超过整批512M像素限制，请缩小尺寸或批次")
                                pixels += width * scaled
                                image = image.resize((width, scaled), Image.LANCZOS)
                        name = "%03d_%s_第%03d页.%s" % (position, file_stem(entry["path"]), index + 1, suffix)
                        target = os.path.join(root, name)
                        if os.path.exists(target):
                            raise _fail("图片输出重名，未覆盖已有文件")
                        if kind == "PNG":
                            image.save(target, "PNG")
                        else:
                            image.save(target, "JPEG", quality=95, subsampling=0)
                        with Image.open(target) as saved:
                            saved.verify()
                        outputs.append(name)
                        progress(request, len(outputs), pages)
                    finally:
                        lib.FPDF_ClosePage(page)
            finally:
                lib.FPDF_CloseDocument(document)
    finally:
        lib.FPDF_DestroyLibrary()
    return {"outputs": outputs, "open": "", "pageCount": len(outputs)}
