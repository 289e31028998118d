#include "workers/pagegleam/extract_pdf_text.h"

#include "workers/pagegleam/ideograph_code.h"
#include "workers/pagegleam/json_text_writer.h"
#include "workers/pagegleam/parser_error.h"
#include "workers/pagegleam/text_codes.h"
#include "workers/pagegleam/pdfium_library.h"
#include "workers/pagegleam/text_segments.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <condition_variable>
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

// True when the segment has two parts or more.
bool HasParts(const TextSegment &segment)
{
    for (size_t i = 1; i < segment.chars.size(); ++i) {
        if (StartsPart(segment.chars, i))
            return true;
    }
    return false;
}

template <size_t N>
char *PutLiteral(char *p, const char (&text)[N])
{
    std::memcpy(p, text, N - 1);
    return p + N - 1;
}

// The most one box object takes besides its text: its keys (a cut mark
// among them) and four numbers.
constexpr int kBoxRoom = 64 + 4 * kMaxJsonNumberBytes;

char *PutBox(char *p, const QChar *text, int size, double left, double right, double bottom, double top, bool cut)
{
    p = PutLiteral(p, "{\"bottom\":");
    p = PutJsonNumber(p, bottom);
    if (cut)
        p = PutLiteral(p, ",\"cut\":true");
    p = PutLiteral(p, ",\"left\":");
    p = PutJsonNumber(p, left);
    p = PutLiteral(p, ",\"right\":");
    p = PutJsonNumber(p, right);
    p = PutLiteral(p, ",\"text\":");
    p = PutTrimmedJsonString(p, text, size);
    p = PutLiteral(p, ",\"top\":");
    p = PutJsonNumber(p, top);
    *p++ = '}';
    return p;
}

// The parts of a segment, as SplitSegmentParts cuts them, each through the
// box object of BuildSegmentObject without parts.
char *PutParts(char *p, const TextSegment &segment, std::vector<QChar> &run)
{
    const std::vector<CharRecord> &chars = segment.chars;
    size_t start = 0;
    while (start < chars.size()) {
        double left = chars[start].left, right = chars[start].right;
        double bottom = chars[start].bottom, top = chars[start].top;
        run.clear();
        size_t end = start;
        while (end < chars.size() && (end == start || !StartsPart(chars, end))) {
            const CharRecord &c = chars[end];
            run.push_back(QChar(c.code));
            left = std::min(left, c.left);
            right = std::max(right, c.right);
            bottom = std::min(bottom, c.bottom);
            top = std::max(top, c.top);
            ++end;
        }
        if (start)
            *p++ = ',';
        p = PutBox(p, run.data(), static_cast<int>(run.size()), left, right, bottom, top, AnyCut(chars, start, end));
        start = end;
    }
    return p;
}

// One page object, members in ascending key order; segments get their
// parts by the rule of BuildSegmentObject. Each segment is written into
// room made for it at once.
void AppendPage(QByteArray &out, const PageResult &page)
{
    out.append("{\"height\":");
    AppendJsonNumber(out, page.height);
    out.append(",\"number\":");
    out.append(QByteArray::number(page.number));
    out.append(",\"segments\":[");
    std::vector<QChar> run;
    for (size_t s = 0; s < page.segments.size(); ++s) {
        const TextSegment &segment = page.segments[s];
        const bool parts = HasParts(segment);
        const int chars = static_cast<int>(segment.chars.size());
        const int room = 1 + kBoxRoom + 6 * segment.text.size() + 2 +
                         (parts ? 16 + chars * (1 + kBoxRoom + 6 + 2) : 0);
        char *const begin = AppendRoom(out, room);
        char *p = begin;
        if (s)
            *p++ = ',';
        p = PutLiteral(p, "{\"bottom\":");
        p = PutJsonNumber(p, segment.bottom);
        if (AnyCut(segment.chars, 0, segment.chars.size()))
            p = PutLiteral(p, ",\"cut\":true");
        p = PutLiteral(p, ",\"left\":");
        p = PutJsonNumber(p, segment.left);
        if (parts) {
            p = PutLiteral(p, ",\"parts\":[");
            p = PutParts(p, segment, run);
            *p++ = ']';
        }
        p = PutLiteral(p, ",\"right\":");
        p = PutJsonNumber(p, segment.right);
        p = PutLiteral(p, ",\"text\":");
        p = PutTrimmedJsonString(p, segment.text.constData(), segment.text.size());
        p = PutLiteral(p, ",\"top\":");
        p = PutJsonNumber(p, segment.top);
        *p++ = '}';
        out.resize(out.size() - room + static_cast<int>(p - begin));
    }
    out.append("],\"text\":");
    AppendJsonString(out, page.text);
    out.append(",\"width\":");
    AppendJsonNumber(out, page.width);
    out.append('}');
}

// One page as the document loop takes it: its object, or why it stops the
// document. The limits that run over pages are applied in page order.
struct PageOutput {
    PendingError error; // the page or its text did not load
    qint64 chars = 0;   // the character count, when at least one
    bool overChars = false; // the count alone already breaks the limit: nothing read
    qint64 segments = 0;
    bool hasText = false;
    TextCodes codes;
    QByteArray json; // the page object
};

// How many neighbouring characters follow each other left to right.
int StepsAcross(const std::vector<CharRecord> &records)
{
    int steps = 0;
    for (size_t i = 1; i < records.size(); ++i) {
        const CharRecord &a = records[i - 1];
        const CharRecord &b = records[i];
        const double dx = (b.left + b.right - a.left - a.right) / 2;
        const double dy = (b.bottom + b.top - a.bottom - a.top) / 2;
        const double size = std::max({a.top - a.bottom, a.right - a.left, 1.0});
        if (dx > 0 && dx > std::fabs(dy) && dx < 3 * size)
            ++steps;
    }
    return steps;
}

// The library gives a character's box in the page's own space; a page
// stored turned (/Rotate, clockwise quarters) is read as it is shown, its
// lines across. shownWidth and shownHeight are the page as shown.
void TurnToShownPage(std::vector<CharRecord> &records, int quarters, double shownWidth, double shownHeight)
{
    quarters = ((quarters % 4) + 4) % 4;
    if (quarters == 0)
        return;
    // The stored page's sides.
    const double width = quarters == 2 ? shownWidth : shownHeight;
    const double height = quarters == 2 ? shownHeight : shownWidth;
    for (CharRecord &r : records) {
        const double x[2] = {r.left, r.right};
        const double y[2] = {r.bottom, r.top};
        double left = 0, right = 0, bottom = 0, top = 0;
        for (int i = 0; i < 4; ++i) {
            const double ux = x[i % 2];
            const double uy = y[i / 2];
            double sx = ux, sy = uy;
            if (quarters == 1) {
                sx = uy;
                sy = width - ux;
            } else if (quarters == 2) {
                sx = width - ux;
                sy = height - uy;
            } else {
                sx = height - uy;
                sy = ux;
            }
            left = i == 0 ? sx : std::min(left, sx);
            right = i == 0 ? sx : std::max(right, sx);
            bottom = i == 0 ? sy : std::min(bottom, sy);
            top = i == 0 ? sy : std::max(top, sy);
        }
        r.left = left;
        r.right = right;
        r.bottom = bottom;
        r.top = top;
    }
}

// Whether the clip the character is drawn in cuts it, where the library
// gives the clips of its text objects: pdfium's clip is paths each of which
// clips, so the box they leave is the intersection of their bounds.
bool CutByItsClip(PdfiumLibrary &pdf, FPDF_TEXTPAGE textPage, int index, const CharRecord &record)
{
    if (!pdf.textGetTextObject || !pdf.getClipPath || !pdf.clipPathCountPaths || !pdf.clipPathCountPathSegments
        || !pdf.clipPathGetPathSegment || !pdf.pathSegmentGetPoint)
        return false;
    FPDF_PAGEOBJECT object = pdf.textGetTextObject(textPage, index);
    FPDF_CLIPPATH clip = object ? pdf.getClipPath(object) : nullptr;
    const int paths = clip ? pdf.clipPathCountPaths(clip) : 0;
    if (paths <= 0)
        return false;
    double left = -INFINITY, right = INFINITY, bottom = -INFINITY, top = INFINITY;
    for (int path = 0; path < paths; ++path) {
        const int segments = pdf.clipPathCountPathSegments(clip, path);
        double l = INFINITY, r = -INFINITY, b = INFINITY, t = -INFINITY;
        for (int s = 0; s < segments; ++s) {
            float x = 0, y = 0;
            FPDF_PATHSEGMENT segment = pdf.clipPathGetPathSegment(clip, path, s);
            if (!segment || !pdf.pathSegmentGetPoint(segment, &x, &y))
                continue;
            l = std::min(l, double(x));
            r = std::max(r, double(x));
            b = std::min(b, double(y));
            t = std::max(t, double(y));
        }
        if (l > r)
            continue; // a path of no points clips nothing we can tell
        left = std::max(left, l);
        right = std::min(right, r);
        bottom = std::max(bottom, b);
        top = std::min(top, t);
    }
    return CutByClip(record, left, right, bottom, top);
}

// Reads one page (text, characters, segments) and writes its object.
// mayRead is asked with the page's character count before any character is
// read; false leaves the page with overChars set.
template <typename MayRead>
void BuildPage(PdfiumLibrary &pdf, FPDF_DOCUMENT document, int index, MayRead mayRead, PageOutput &out)
{
    FPDF_PAGE page = pdf.loadPage(document, index);
    if (!page) {
        out.error = {kInvalidPdf, QStringLiteral("PDF 页面加载失败")};
        return;
    }
    FPDF_TEXTPAGE textPage = pdf.textLoadPage(page);
    if (!textPage) {
        pdf.closePage(page);
        out.error = {kInvalidPdf, QStringLiteral("PDF 页面文本读取失败")};
        return;
    }
    const auto close = [&] {
        pdf.textClosePage(textPage);
        pdf.closePage(page);
    };

    const int count = pdf.textCountChars(textPage);
    PageResult result;
    std::vector<CharRecord> records;
    if (count >= 1) {
        out.chars = count;
        if (!mayRead(out.chars)) {
            out.overChars = true;
            close();
            return;
        }
        result.text.reserve(count);
        records.reserve(static_cast<size_t>(count));
    }
    for (int i = 0; i < count; ++i) {
        const unsigned int read = pdf.textGetUnicode(textPage, i);
        if (read == 0 || read > 0xFFFF)
            continue;
        const char16_t code = StandardIdeograph(static_cast<char16_t>(read));
        result.text.append(QChar(code));
        CharRecord record;
        record.code = code;
        if (pdf.textGetCharBox(textPage, i, &record.left, &record.right, &record.bottom, &record.top)) {
            record.cut = CarriesFigure(code) && CutByItsClip(pdf, textPage, i, record);
            records.push_back(record);
        }
    }
    result.number = index + 1;
    result.width = static_cast<double>(pdf.getPageWidthF(page));
    result.height = static_cast<double>(pdf.getPageHeightF(page));
    // A page whose text a /Rotate turns upright (stored turned, as a viewer's
    // "rotate page" saves it) is read as shown; one whose text runs across
    // its own space stays there.
    const int quarters = pdf.getRotation ? pdf.getRotation(page) : 0;
    if (quarters % 4 != 0) {
        std::vector<CharRecord> shown = records;
        TurnToShownPage(shown, quarters, result.width, result.height);
        if (StepsAcross(shown) > StepsAcross(records))
            records.swap(shown);
    }
    close();

    result.segments = GroupTextSegments(records);
    out.segments = static_cast<qint64>(result.segments.size());
    out.hasText = !IsBlankText(result.text);
    out.codes.Add(result.text);
    AppendPage(out.json, result);
}

// The document's answer over its pages in order, as one loop would build
// it: the first error in page order is kept (a page's own load errors
// before the character limit, that before the segment limit), pages after
// it are not taken.
class PageSequence
{
public:
    PageSequence(bool &hasText, TextCodes &codes, QByteArray &pagesJson, bool &overLimit, PendingError &error)
        : m_hasText(hasText), m_codes(codes), m_pagesJson(pagesJson), m_overLimit(overLimit), m_error(error)
    {
    }

    // False when the page stops the document.
    bool Take(int index, PageOutput &page)
    {
        if (!page.error.code.isEmpty()) {
            m_error = page.error;
            return false;
        }
        m_charTotal += page.chars;
        if (m_charTotal > kMaxChars || page.overChars) {
            m_error = {kResourceLimit, QStringLiteral("PDF 文本内容超过安全上限")};
            return false;
        }
        m_segmentTotal += page.segments;
        if (m_segmentTotal > kMaxSegments) {
            m_error = {kResourceLimit, QStringLiteral("PDF 文本片段超过安全上限")};
            return false;
        }
        if (page.hasText)
            m_hasText = true;
        m_codes.Add(page.codes);
        // Once past the answer limit the rest is not kept, but every page is
        // still read: its errors come before the size error.
        if (!m_overLimit) {
            if (index > 0)
                m_pagesJson.append(',');
            else
                m_pagesJson.append("{\"document\":{\"pages\":[");
            m_pagesJson.append(page.json);
            m_overLimit = m_pagesJson.size() > kMaxAnswerBytes;
        }
        return true;
    }

    qint64 CharTotal() const { return m_charTotal; }

private:
    bool &m_hasText;
    TextCodes &m_codes;
    QByteArray &m_pagesJson;
    bool &m_overLimit;
    PendingError &m_error;
    qint64 m_charTotal = 0;
    qint64 m_segmentTotal = 0;
};

// Pages read on several threads, each over its own handle of the document
// (the PDF library reads separate documents at the same time), and taken
// in page order by the thread that asked for them. Readers run at most a
// window of pages ahead; characters are read ahead only while the pages
// held stay within the character limit, else a reader waits for its turn
// and reads only what the limit allows.
class PageReaders
{
public:
    PageReaders(PdfiumLibrary &pdf, const QByteArray &fileBytes, int pageCount)
        : m_pdf(pdf), m_fileBytes(fileBytes), m_pages(static_cast<size_t>(pageCount)), m_pageCount(pageCount)
    {
    }

    ~PageReaders() { Finish(); }

    // Starts up to count readers, the first over document; false when none
    // could start.
    bool Start(FPDF_DOCUMENT document, int count)
    {
        for (int k = 0; k < count; ++k) {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                ++m_running;
            }
            try {
                m_threads.emplace_back([this, document, k] { Read(k == 0 ? document : nullptr); });
            } catch (const std::system_error &) {
                std::lock_guard<std::mutex> lock(m_mutex);
                --m_running;
                break;
            }
        }
        return !m_threads.empty();
    }

    // Waits for page index (taken in order, from 0); null when no reader
    // can give it any more.
    PageOutput *Wait(int index)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_waitedFor = index;
        m_pageDone.wait(lock, [&] { return m_pages[index].done || m_running == 0; });
        m_waitedFor = -1;
        return m_pages[index].done ? &m_pages[index].output : nullptr;
    }

    // Page index was taken: its memory is freed and readers move on.
    void Taken(int index, qint64 chars)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pages[index].output = PageOutput();
        m_takenChars += chars;
        if (m_pages[index].charsHeld)
            m_heldChars -= chars;
        m_taken = index + 1;
        m_moved.notify_all();
    }

    void Finish()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopped = true;
            m_moved.notify_all();
        }
        for (std::thread &thread : m_threads)
            thread.join();
        m_threads.clear();
    }

private:
    // Pages read ahead of the one taken: a reader held up on one page does
    // not stop the others for long.
    static constexpr int kWindow = 48;

    struct Slot {
        bool done = false;
        bool charsHeld = false;
        PageOutput output;
    };

    void Read(FPDF_DOCUMENT document)
    {
        FPDF_DOCUMENT own = nullptr;
        if (!document)
            own = document = m_pdf.loadMemDocument64(m_fileBytes.constData(),
                                                     static_cast<size_t>(m_fileBytes.size()), nullptr);
        while (document) {
            int index;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_moved.wait(lock, [&] { return m_stopped || m_next >= m_end || m_next < m_taken + kWindow; });
                if (m_stopped || m_next >= m_end)
                    break;
                index = m_next++;
            }
            PageOutput output;
            bool held = false;
            BuildPage(m_pdf, document, index, [&](qint64 chars) { return MayRead(index, chars, held); }, output);
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!output.error.code.isEmpty() || output.overChars) {
                m_end = std::min(m_end, index + 1); // nothing after this page is needed
                m_moved.notify_all();
            }
            m_pages[index].done = true;
            m_pages[index].charsHeld = held;
            m_pages[index].output = std::move(output);
            // Only the page the taker waits for wakes it.
            if (index == m_waitedFor)
                m_pageDone.notify_one();
        }
        if (own)
            m_pdf.closeDocument(own);
        std::lock_guard<std::mutex> lock(m_mutex);
        if (--m_running == 0)
            m_pageDone.notify_one();
    }

    bool MayRead(int index, qint64 chars, bool &held)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_takenChars + m_heldChars + chars > kMaxChars) {
            // Decided exactly once every page before this one was taken.
            m_moved.wait(lock, [&] { return m_stopped || m_taken >= index; });
            if (m_stopped || m_takenChars + chars > kMaxChars)
                return false;
        }
        m_heldChars += chars;
        held = true;
        return true;
    }

    PdfiumLibrary &m_pdf;
    const QByteArray &m_fileBytes;
    std::vector<Slot> m_pages;
    const int m_pageCount;
    std::vector<std::thread> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_pageDone; // for the taker
    std::condition_variable m_moved;    // for readers: pages taken, the end moved, stopped
    int m_waitedFor = -1;
    int m_next = 0;
    int m_end = m_pageCount;
    int m_taken = 0;
    int m_running = 0;
    qint64 m_takenChars = 0;
    qint64 m_heldChars = 0;
    bool m_stopped = false;
};

// One reader a core, up to twelve: beyond that each further reader costs
// its own document and fonts and waits for memory more than it reads.
constexpr int kMostReaders = 12;

int ReaderCount(int pageCount)
{
    const unsigned int cores = std::thread::hardware_concurrency();
    return std::min({kMostReaders, pageCount, cores ? static_cast<int>(cores) : 1});
}

// Every page in order; with several pages they are read on reader threads.
void ReadPages(PdfiumLibrary &pdf, const QByteArray &fileBytes, FPDF_DOCUMENT document, int pageCount,
               bool &hasText, TextCodes &codes, QByteArray &pagesJson, bool &overLimit, PendingError &error)
{
    PageSequence sequence(hasText, codes, pagesJson, overLimit, error);
    int index = 0;
    const int readers = ReaderCount(pageCount);
    if (readers >= 2) {
        PageReaders reading(pdf, fileBytes, pageCount);
        if (reading.Start(document, readers)) {
            for (; index < pageCount; ++index) {
                PageOutput *page = reading.Wait(index);
                if (!page)
                    break; // no reader is left to give it
                const qint64 chars = page->chars;
                if (!sequence.Take(index, *page))
                    return;
                reading.Taken(index, chars);
            }
        }
    } // the readers are done with the document here
    for (; index < pageCount; ++index) {
        PageOutput page;
        BuildPage(pdf, document, index,
                  [&](qint64 chars) { return sequence.CharTotal() + chars <= kMaxChars; }, page);
        if (!sequence.Take(index, page))
            return;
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
    TextCodes codes;
    int pages = 0;
    {
        DocumentGuard guard(library, document);
        const int pageCount = library.getPageCount(document);
        if (pageCount <= 0)
            return SetParserError(requestId, kInvalidPdf, QStringLiteral("PDF 不包含页面"));
        if (pageCount > kMaxPages)
            return SetParserError(requestId, kResourceLimit, QStringLiteral("PDF 页数超过 200 页上限"));
        pages = pageCount;
        pagesJson.reserve(1 << 20);
        ReadPages(library, fileBytes, document, pageCount, hasText, codes, pagesJson, overLimit, error);
    }
    if (!error.code.isEmpty())
        return SetParserError(requestId, error.code, error.message);
    if (!hasText)
        return SetParserError(requestId, QStringLiteral("OCR_REQUIRED"),
                              QStringLiteral("PDF 未包含可提取文字；首版不含 OCR，请从记账软件重新导出文本型 PDF"));
    // Words no page holds cannot be read as a statement's names.
    if (codes.Unmapped())
        return SetParserError(requestId, QStringLiteral("TEXT_UNMAPPED"),
                              QStringLiteral("PDF 共%1页的文字大多读出的不是汉字，而是%2（文件中字体的字符对照缺失或有误），"
                                             "无法读出报表的项目名称；请从记账软件重新导出 PDF，或导入原始 Excel 报表")
                                  .arg(pages)
                                  .arg(codes.Shown().isEmpty()
                                           ? QStringLiteral("无法显示的字符")
                                           : QStringLiteral("“%1”等符号").arg(codes.Shown())));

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
