#include "library/library_pdf_reader.h"

#include "library/catalog/library_catalog.h"
#include "platform/pdfium/binding/pdfium_module.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace {

const qint64 kFileLimit = 16 * 1024 * 1024;

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

void SetError(QString *error, const char *message)
{
    if (error)
        *error = Text(message);
}

FPDF_DOCUMENT Document(void *handle)
{
    return static_cast<FPDF_DOCUMENT>(handle);
}

}   // namespace

LibraryPdfReader::LibraryPdfReader() : m_api(std::make_unique<platform::PdfiumModule>()) {}

LibraryPdfReader::~LibraryPdfReader()
{
    CloseDocument();
    if (m_initialised)
        m_api->destroyLibrary();
    // The library stays loaded in the process.
}

void LibraryPdfReader::CloseDocument()
{
    if (m_document)
        m_api->closeDocument(Document(m_document));
    m_document = nullptr;
    m_bytes.clear();
    m_path.clear();
    m_modified = QDateTime();
}

bool LibraryPdfReader::Load(QString *error)
{
    if (m_initialised)
        return true;
    // The folder above the library root, taken by name: the root itself need not exist.
    const QString aboveRoot = QDir::cleanPath(DefaultLibraryRoot() + QStringLiteral("/.."));
    const std::string path = platform::PdfiumReaderLibraryPath(QFile::encodeName(aboveRoot).toStdString());
    const platform::PdfiumModule::LoadResult loaded = m_api->Load(
        path, {"FPDF_InitLibrary", "FPDF_DestroyLibrary", "FPDF_LoadMemDocument", "FPDF_GetPageCount",
               "FPDF_LoadPage", "FPDF_GetPageWidth", "FPDF_GetPageHeight", "FPDFBitmap_Create",
               "FPDFBitmap_FillRect", "FPDF_RenderPageBitmap", "FPDFBitmap_GetBuffer", "FPDFBitmap_GetStride",
               "FPDF_ClosePage", "FPDF_CloseDocument", "FPDFBitmap_Destroy"});
    if (loaded == platform::PdfiumModule::LoadResult::NotLoadable) {
        SetError(error, "内嵌阅读组件不可用，可点击“阅读原文”用系统程序打开。");
        return false;
    }
    if (loaded == platform::PdfiumModule::LoadResult::MissingFunction) {
        m_api->Unload();
        SetError(error, "内嵌阅读组件版本不匹配，可用系统程序打开原文。");
        return false;
    }
    m_api->initLibrary();
    m_initialised = true;
    return true;
}

QImage LibraryPdfReader::RenderPage(const QString &path, int pageIndex, int width, int *pageCount, QString *error)
{
    if (!Load(error))
        return {};
    const QFileInfo info(path);
    if (!info.isFile() || info.size() <= 0 || info.size() > kFileLimit) {
        SetError(error, "无法读取此原文，可用系统程序打开。");
        return {};
    }
    const QDateTime modified = info.lastModified();
    if (!m_document || m_path != path || info.size() != m_bytes.size() || modified != m_modified) {
        CloseDocument();
        QFile file(path);
        QByteArray bytes;
        if (file.open(QIODevice::ReadOnly))
            bytes = file.read(info.size());
        void *document = bytes.size() == info.size()
                             ? m_api->loadMemDocument(bytes.constData(), bytes.size(), nullptr)
                             : nullptr;
        if (!document) {
            SetError(error, "原文无法在页面内显示，可用系统程序打开。");
            return {};
        }
        m_bytes = bytes;   // PDFium reads from this memory while the document is open
        m_document = document;
        m_path = path;
        m_modified = modified;
    }
    const int count = m_api->getPageCount(Document(m_document));
    if (pageCount)
        *pageCount = count;

    QImage image;
    if (pageIndex >= 0 && pageIndex < count) {
        if (FPDF_PAGE page = m_api->loadPage(Document(m_document), pageIndex)) {
            const double pageWidth = m_api->getPageWidth(page);
            const double pageHeight = m_api->getPageHeight(page);
            if (pageWidth > 0 && pageHeight > 0) {
                const int drawn = qBound(200, width, 1200);
                const double height = std::floor(pageHeight * drawn / pageWidth + 0.5);
                if (std::isfinite(height) && height >= 1 && height <= 2400) {
                    const int rows = int(height);
                    if (FPDF_BITMAP bitmap = m_api->bitmapCreate(drawn, rows, 0)) {
                        m_api->bitmapFillRect(bitmap, 0, 0, drawn, rows, 0xFFFFFFFFul);
                        m_api->renderPageBitmap(bitmap, page, 0, 0, drawn, rows, 0, 1);
                        const auto *buffer = static_cast<const uchar *>(m_api->bitmapGetBuffer(bitmap));
                        const int stride = m_api->bitmapGetStride(bitmap);
                        if (buffer && stride >= 4 * drawn)
                            image = QImage(buffer, drawn, rows, stride, QImage::Format_RGB32).copy();
                        m_api->bitmapDestroy(bitmap);
                    }
                }
            }
            m_api->closePage(page);
        }
    }
    if (image.isNull())
        SetError(error, "原文此页无法显示，可用系统程序打开。");
    return image;
}

std::shared_ptr<LibraryPdfReader> SharedLibraryPdfReader()
{
    static std::weak_ptr<LibraryPdfReader> shared;
    std::shared_ptr<LibraryPdfReader> reader = shared.lock();
    if (!reader) {
        reader = std::make_shared<LibraryPdfReader>();
        shared = reader;
    }
    return reader;
}
