#include "workers/pagegleam/extract_pdf_text.h"

#include "workers/pagegleam/json_text_writer.h"
#include "workers/pagegleam/parser_error.h"
#include "workers/pagegleam/pdfium_library.h"
#include "workers/pagegleam/text_segments.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

constexpr qint64 kMaxFileBytes = 52428800;
constexpr int kMaxPages = 200;
constexpr qint64 kMaxChars = 2000000;
constexpr qint64 kMaxSegments = 200000;
constexpr qint64 kMaxAnswerBytes = 33554432;
constexpr unsigned long kPasswordError = 4;

const QString kInvalidRequest = QStringLiteral("INVALID_REQUEST");
const QString kInvalidPdf = QStringLiteral("INVALID_PDF");
const QString kResourceLimit = QStringLiteral("RESOURCE_LIMIT");
const QString kPdfiumNotFound = QStringLiteral("PDFIUM_NOT_FOUND");

struct PageResult {
    int number = 0;
    double width = 0;
    double height = 0;
    QString text;
    std::vector<TextSegment> segments;
};

struct PendingError {
    QString code;
    QString message;
};

// Closes the document on every path out of the page loop.
class DocumentGuard
{
public:
    DocumentGuard(PdfiumLibrary &library, FPDF_DOCUMENT document) : m_library(library), m_document(document) {}
    ~DocumentGuard() { m_library.closeDocument(m_document); }
    DocumentGuard(const DocumentGuard &) = delete;
    DocumentGuard &operator=(const DocumentGuard &) = delete;

private:
    PdfiumLibrary &m_library;
    FPDF_DOCUMENT m_document;
};

void AppendBox(QByteArray &out, const QString &text, double left, double right, double bottom, double top)
{
    out.append("\"bottom\":");
    AppendJsonNumber(out, bottom);
    out.append(",\"left\":");
    AppendJsonNumber(out, left);
    out.append(",\"right\":");
    AppendJsonNumber(out, right);
    out.append(",\"text\":");
    AppendJsonString(out, text.trimmed());
    out.append(",\"top\":");
    AppendJsonNumber(out, top);
}

// One page object, members in ascending key order; segments get their
// parts by the rule of BuildSegmentObject.
void AppendPage(QByteArray &out, const PageResult &page)
{
    out.append("{\"height\":");
    AppendJsonNumber(out, page.height);
    out.append(",\"number\":");
    out.append(QByteArray::number(page.number));
    out.append(",\"segments\":[");
    for (size_t s = 0; s < page.segments.size(); ++s) {
        const TextSegment &segment = page.segments[s];
        if (s)
            out.append(',');
        out.append("{\"bottom\":");
        AppendJsonNumber(out, segment.bottom);
        out.append(",\"left\":");
        AppendJsonNumber(out, segment.left);
        const std::vector<SegmentPart> parts = SplitSegmentParts(segment);
        if (parts.size() >= 2) {
            out.append(",\"parts\":[");
            for (size_t k = 0; k < parts.size(); ++k) {
                if (k)
                    out.append(',');
                out.append('{');
                AppendBox(out, parts[k].text, parts[k].left, parts[k].right, parts[k].bottom, parts[k].top);
                out.append('}');
            }
            out.append(']');
        }
        out.append(",\"right\":");
        AppendJsonNumber(out, segment.right);
        out.append(",\"text\":");
        AppendJsonString(out, segment.text.trimmed());
        out.append(",\"top\":");
        AppendJsonNumber(out, segment.top);
        out.append('}');
    }
    out.append("],\"text\":");
    AppendJsonString(out, page.text);
    out.append(",\"width\":");
    AppendJsonNumber(out, page.width);
    out.append('}');
}

// What the PDF library gives of one page.
struct PageText {
    int index = 0;
    double width = 0;
    double height = 0;
    QString text;
    std::vector<CharRecord> records;
};

// Reads one page's characters; false with the pending error set when a load
// failure or the character limit stops the document.
bool LoadPageText(PdfiumLibrary &pdf, FPDF_DOCUMENT document, int index, qint64 &charTotal, PageText &out,
                  PendingError &error)
{
    FPDF_PAGE page = pdf.loadPage(document, index);
    if (!page) {
        error = {kInvalidPdf, QStringLiteral("PDF 页面加载失败")};
        return false;
    }
    FPDF_TEXTPAGE textPage = pdf.textLoadPage(page);
    if (!textPage) {
        pdf.closePage(page);
        error = {kInvalidPdf, QStringLiteral("PDF 页面文本读取失败")};
        return false;
    }
    const auto close = [&] {
        pdf.textClosePage(textPage);
        pdf.closePage(page);
    };

    const int count = pdf.textCountChars(textPage);
    out.index = index;
    out.text.clear();
    out.records.clear();
    if (count >= 1) {
        charTotal += count;
        if (charTotal > kMaxChars) {
            close();
            error = {kResourceLimit, QStringLiteral("PDF 文本内容超过安全上限")};
            return false;
        }
        out.text.reserve(count);
        out.records.reserve(static_cast<size_t>(count));
    }
    for (int i = 0; i < count; ++i) {
        const unsigned int code = pdf.textGetUnicode(textPage, i);
        if (code == 0 || code > 0xFFFF)
            continue;
        out.text.append(QChar(static_cast<char16_t>(code)));
        CharRecord record;
        record.code = static_cast<char16_t>(code);
        if (pdf.textGetCharBox(textPage, i, &record.left, &record.right, &record.bottom, &record.top))
            out.records.push_back(record);
    }
    out.width = static_cast<double>(pdf.getPageWidthF(page));
    out.height = static_cast<double>(pdf.getPageHeightF(page));
    close();
    return true;
}

// Groups one page's characters and appends its JSON object to pagesJson
// (comma-separated) while that stays within the answer limit; false with
// the pending error set when the segment limit stops the document.
bool AppendPageText(PageText &page, qint64 &segmentTotal, bool &hasText, QByteArray &pagesJson, bool &overLimit,
                    PendingError &error)
{
    std::vector<TextSegment> segments = GroupTextSegments(page.records);
    segmentTotal += static_cast<qint64>(segments.size());
    if (segmentTotal > kMaxSegments) {
        error = {kResourceLimit, QStringLiteral("PDF 文本片段超过安全上限")};
        return false;
    }
    PageResult result;
    result.number = page.index + 1;
    result.width = page.width;
    result.height = page.height;
    if (!hasText && !page.text.trimmed().isEmpty())
        hasText = true;
    result.text = std::move(page.text);
    result.segments = std::move(segments);
    // Once past the answer limit the rest is not kept, but every page is
    // still read: its errors come before the size error.
    if (!overLimit) {
        if (page.index > 0)
            pagesJson.append(',');
        else
            pagesJson.append("{\"document\":{\"pages\":[");
        AppendPage(pagesJson, result);
        overLimit = pagesJson.size() > kMaxAnswerBytes;
    }
    return true;
}

// Pages handed from the thread that reads them with the library to the one
// that groups them and writes their JSON; a few at a time.
class PageQueue
{
public:
    // False once the taker has stopped.
    bool Put(PageText &&page)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [&] { return m_pages.size() < kDepth || m_stopped; });
        if (m_stopped)
            return false;
        m_pages.push_back(std::move(page));
        m_changed.notify_all();
        return true;
    }
    void Close()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_closed = true;
        m_changed.notify_all();
    }
    // False when closed and empty.
    bool Take(PageText &page)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [&] { return !m_pages.empty() || m_closed; });
        if (m_pages.empty())
            return false;
        page = std::move(m_pages.front());
        m_pages.pop_front();
        m_changed.notify_all();
        return true;
    }
    void Stop()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopped = true;
        m_pages.clear();
        m_changed.notify_all();
    }

private:
    static constexpr size_t kDepth = 4;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<PageText> m_pages;
    bool m_closed = false;
    bool m_stopped = false;
};

// Every page in order, as one loop would: the library's part on this
// thread, the grouping and the JSON on a second one meanwhile. The first
// error in page order is kept; a page's own load errors come before its
// segment limit, and the taker only sees pages that loaded.
void ReadPages(PdfiumLibrary &pdf, FPDF_DOCUMENT document, int pageCount, bool &hasText, QByteArray &pagesJson,
               bool &overLimit, PendingError &error)
{
    qint64 charTotal = 0;
    qint64 segmentTotal = 0;
    PendingError takerError;
    PageQueue queue;
    std::thread taker;
    try {
        if (pageCount > 1) {
            taker = std::thread([&] {
                PageText page;
                while (queue.Take(page)) {
                    if (!AppendPageText(page, segmentTotal, hasText, pagesJson, overLimit, takerError)) {
                        queue.Stop();
                        return;
                    }
                }
            });
        }
    } catch (const std::system_error &) {
        // No second thread: one loop does both.
    }
    PageText page;
    for (int index = 0; index < pageCount; ++index) {
        if (!LoadPageText(pdf, document, index, charTotal, page, error))
            break;
        if (!taker.joinable()) {
            if (!AppendPageText(page, segmentTotal, hasText, pagesJson, overLimit, error))
                break;
        } else if (!queue.Put(std::move(page))) {
            break;
        }
    }
    if (taker.joinable()) {
        queue.Close();
        taker.join();
        if (!takerError.code.isEmpty())
            error = takerError;
    }
}

} // namespace

namespace {

QByteArray Compact(const QJsonObject &answer)
{
    return QJsonDocument(answer).toJson(QJsonDocument::Compact);
}

QJsonObject ExtractAnswer(const QJsonObject &request, PdfiumLibrary &library, QByteArray *serialised)
{
    QString requestId = request.value(QStringLiteral("requestId")).toString();
    const int schemaVersion = request.value(QStringLiteral("schemaVersion")).toInt(-1);
    if (schemaVersion != 1)
        return SetParserError(requestId, QStringLiteral("UNSUPPORTED_SCHEMA"), QStringLiteral("不支持的解析契约版本"));
    if (requestId.isEmpty() || requestId.size() > 128)
        return SetParserError(QString(), kInvalidRequest, QStringLiteral("requestId 不合法"));

    const QString path = request.value(QStringLiteral("path")).toString();
    // A NUL inside a path names no file (and would make Qt warn on stderr).
    const QFileInfo info(path.contains(QChar(0)) ? QString() : path);
    if (info.filePath().isEmpty() || !info.exists() || !info.isFile())
        return SetParserError(requestId, QStringLiteral("FILE_NOT_FOUND"), QStringLiteral("找不到待解析的 PDF 文件"));
    if (info.suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0)
        return SetParserError(requestId, QStringLiteral("UNSUPPORTED_FORMAT"), QStringLiteral("当前 PDF 解析器仅支持 PDF"));
    if (info.size() <= 0)
        return SetParserError(requestId, kInvalidPdf, QStringLiteral("PDF 文件内容为空"));
    if (info.size() > kMaxFileBytes)
        return SetParserError(requestId, kResourceLimit, QStringLiteral("PDF 超过 50 MB 首版解析上限"));

    QFile file(info.absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return SetParserError(requestId, kInvalidPdf, QStringLiteral("无法读取 PDF 文件"));
    // Bounded even if the file grew after the size check.
    const QByteArray fileBytes = file.read(kMaxFileBytes);
    file.close();

    switch (library.Load()) {
    case PdfiumLibrary::LoadResult::Ready:
        break;
    case PdfiumLibrary::LoadResult::NotLoadable:
        return SetParserError(requestId, kPdfiumNotFound, QStringLiteral("缺少或无法加载 pdfium.dll"));
    case PdfiumLibrary::LoadResult::MissingFunction:
        return SetParserError(requestId, kPdfiumNotFound, QStringLiteral("pdfium.dll 缺少必需的文本提取接口"));
    }

    FPDF_DOCUMENT document =
        fileBytes.isEmpty()
            ? nullptr
            : library.loadMemDocument64(fileBytes.constData(), static_cast<size_t>(fileBytes.size()), nullptr);
    if (!document) {
        if (!fileBytes.isEmpty() && library.getLastError() == kPasswordError)
            return SetParserError(requestId, QStringLiteral("ENCRYPTED_PDF"), QStringLiteral("检测到加密 PDF，请先取消打开密码"));
        return SetParserError(requestId, kInvalidPdf, QStringLiteral("无法识别或打开 PDF 文件"));
    }

    QByteArray pagesJson;
    bool overLimit = false;
    PendingError error;
    bool hasText = false;
    {
        DocumentGuard guard(library, document);
        const int pageCount = library.getPageCount(document);
        if (pageCount <= 0)
            return SetParserError(requestId, kInvalidPdf, QStringLiteral("PDF 不包含页面"));
        if (pageCount > kMaxPages)
            return SetParserError(requestId, kResourceLimit, QStringLiteral("PDF 页数超过 200 页上限"));
        pagesJson.reserve(1 << 20);
        ReadPages(library, document, pageCount, hasText, pagesJson, overLimit, error);
    }
    if (!error.code.isEmpty())
        return SetParserError(requestId, error.code, error.message);
    if (!hasText)
        return SetParserError(requestId, QStringLiteral("OCR_REQUIRED"),
                              QStringLiteral("PDF 未包含可提取文字；首版不含 OCR，请从记账软件重新导出文本型 PDF"));

    QByteArray bytes;
    if (!overLimit) {
        bytes = std::move(pagesJson); // already opens the answer and its pages
        bytes.reserve(bytes.size() + 2 * requestId.size() + 64);
        bytes.append("]},\"requestId\":");
        AppendJsonString(bytes, requestId);
        bytes.append(",\"schemaVersion\":1,\"status\":\"ok\"}");
    }
    if (overLimit || bytes.size() > kMaxAnswerBytes)
        return SetParserError(requestId, kResourceLimit, QStringLiteral("PDF 解析结果超过安全上限"));
    if (serialised) {
        *serialised = std::move(bytes);
        return QJsonObject();
    }
    return QJsonDocument::fromJson(bytes).object();
}

} // namespace

QJsonObject ExtractPdfText(const QJsonObject &request, PdfiumLibrary &library)
{
    return ExtractAnswer(request, library, nullptr);
}

QByteArray ExtractPdfTextCompact(const QJsonObject &request, PdfiumLibrary &library)
{
    QByteArray serialised;
    const QJsonObject answer = ExtractAnswer(request, library, &serialised);
    return serialised.isEmpty() ? Compact(answer) : serialised;
}
