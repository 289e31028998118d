#include "workers/billsieve/pdfium_binding.h"

namespace {
const QString kMissing = QStringLiteral("PDF 处理组件缺失或版本不匹配");
} // namespace

PdfiumBinding::~PdfiumBinding()
{
    Release();
}

QString PdfiumBinding::Bind()
{
    // A configured path must name the library file itself; only an unset
    // or empty variable means the library beside the program.
    const std::string path = platform::PdfiumLibraryPath(platform::PdfiumPathRule::ConfiguredFileOnly);
    const LoadResult loaded = Load(
        path, {"FPDF_InitLibrary", "FPDF_DestroyLibrary", "FPDF_LoadMemDocument64", "FPDF_CloseDocument",
               "FPDF_GetPageCount", "FPDF_CreateNewDocument", "FPDF_ImportPages", "FPDF_ImportNPagesToOne",
               "FPDF_SaveAsCopy", "FPDF_LoadPage", "FPDF_ClosePage", "FPDFPage_GetRotation",
               "FPDFPage_SetRotation", "FPDFPage_GetAnnotCount", "FPDFPage_CountObjects", "FPDFPage_GetObject",
               "FPDFPageObj_GetBounds", "FPDFPage_GetMediaBox", "FPDFPage_GetCropBox", "FPDFPage_SetMediaBox",
               "FPDFPage_SetCropBox", "FPDF_GetPageWidth", "FPDF_GetPageHeight", "FPDFPageObj_GetType",
               "FPDFBitmap_Create", "FPDFBitmap_Destroy", "FPDFBitmap_FillRect", "FPDFBitmap_GetBuffer",
               "FPDFBitmap_GetStride", "FPDF_RenderPageBitmap", "FPDF_DeviceToPage"});
    if (loaded != LoadResult::Loaded)
        return kMissing;
    initLibrary();
    m_initialised = true;
    m_working = createNewDocument();
    if (!m_working)
        return QStringLiteral("无法创建合并文档");
    return QString();
}

void PdfiumBinding::Release()
{
    if (m_working) {
        closeDocument(m_working);
        m_working = nullptr;
    }
    if (m_initialised) {
        destroyLibrary();
        m_initialised = false;
    }
    // The library itself stays mapped: it keeps its state for the next
    // binding of this process.
}
