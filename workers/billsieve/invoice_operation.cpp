#include "workers/billsieve/invoice_operation.h"

#include "workers/billsieve/inspect_invoice_pdfs.h"
#include "workers/billsieve/invoice_limits.h"
#include "workers/billsieve/invoice_request.h"
#include "workers/billsieve/pdfium_binding.h"
#include "workers/billsieve/smart_crop.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QSet>
#include <QTemporaryFile>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

struct SheetLayout {
    float width;
    float height;
    size_t columns;
    size_t rows;
};

SheetLayout LayoutFor(int pagesPerSheet, bool landscape)
{
    if (pagesPerSheet == 2)
        return landscape ? SheetLayout{842, 595, 2, 1} : SheetLayout{595, 842, 1, 2};
    return landscape ? SheetLayout{842, 595, 2, 2} : SheetLayout{595, 842, 2, 2};
}

// An input document with the bytes it was opened from; both go together.
class InputDocument
{
public:
    InputDocument(PdfiumBinding &pdf, QByteArray bytes) : m_pdf(pdf), m_bytes(std::move(bytes))
    {
        m_document = m_pdf.loadMemDocument64(m_bytes.constData(), static_cast<size_t>(m_bytes.size()), nullptr);
    }
    ~InputDocument()
    {
        if (m_document)
            m_pdf.closeDocument(m_document);
    }
    InputDocument(const InputDocument &) = delete;
    InputDocument &operator=(const InputDocument &) = delete;
    FPDF_DOCUMENT Get() const { return m_document; }

private:
    PdfiumBinding &m_pdf;
    QByteArray m_bytes;
    FPDF_DOCUMENT m_document = nullptr;
};

QString Sha256Hex(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

class OwnedDocument
{
public:
    OwnedDocument(PdfiumBinding &pdf, FPDF_DOCUMENT document) : m_pdf(pdf), m_document(document) {}
    ~OwnedDocument()
    {
        if (m_document)
            m_pdf.closeDocument(m_document);
    }
    OwnedDocument(const OwnedDocument &) = delete;
    OwnedDocument &operator=(const OwnedDocument &) = delete;

private:
    PdfiumBinding &m_pdf;
    FPDF_DOCUMENT m_document;
};

struct WriteTarget {
    FPDF_FILEWRITE base; // first, so the library's pointer is ours
    QFile *file;
};

int WriteBlock(FPDF_FILEWRITE *self, const void *data, unsigned long size)
{
    auto *target = reinterpret_cast<WriteTarget *>(self);
    return target->file->write(static_cast<const char *>(data), static_cast<qint64>(size)) ==
           static_cast<qint64>(size);
}

// Runs jobs on a few threads in the order they were handed in; with no
// thread to be had, a job runs where it is handed in.
class JobPool
{
public:
    explicit JobPool(unsigned wanted)
    {
        try {
            for (unsigned i = 0; i < wanted; ++i)
                m_threads.emplace_back([this] { Work(); });
        } catch (const std::system_error &) {
        }
    }
    ~JobPool()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
        }
        m_changed.notify_all();
        for (std::thread &thread : m_threads)
            thread.join();
    }
    JobPool(const JobPool &) = delete;
    JobPool &operator=(const JobPool &) = delete;

    std::future<void> Run(std::function<void()> job)
    {
        std::packaged_task<void()> task(std::move(job));
        std::future<void> done = task.get_future();
        if (m_threads.empty()) {
            task();
            return done;
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_queue.push_back(std::move(task));
        }
        m_changed.notify_one();
        return done;
    }

private:
    void Work()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [&] { return m_stopping || !m_queue.empty(); });
            if (m_queue.empty())
                return;
            std::packaged_task<void()> task = std::move(m_queue.front());
            m_queue.pop_front();
            lock.unlock();
            task();
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::packaged_task<void()>> m_queue;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

// Threads that crop inputs at once, one a core up to sixteen: the library
// runs calls on different documents in parallel, and each input is a
// document of its own.
unsigned CropThreads()
{
    return std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
}

// Inputs opened ahead of the one being finished, at most; each holds its
// bytes and its document. Enough to keep every crop thread busy.
std::size_t InputsAhead()
{
    return std::max<std::size_t>(8, 2 * CropThreads());
}

// Threads that read, hash and open inputs ahead of their turn.
constexpr unsigned kReadThreads = 2;

// One input file as read ahead: what the checks of its turn need.
struct InputRead {
    bool readable = false; // the file opened for reading
    qint64 byteCount = 0;
    bool more = false; // the file holds more than the largest input
    QString digest;
    std::unique_ptr<InputDocument> document; // from bytes within the bounds
};

InputRead ReadInput(PdfiumBinding &pdf, const QString &path)
{
    InputRead read;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return read;
    read.readable = true;
    QByteArray bytes = file.read(kMaxFileBytes + 1);
    read.more = !file.read(1).isEmpty();
    file.close();
    read.byteCount = bytes.size();
    if (bytes.isEmpty() || bytes.size() > kMaxFileBytes || read.more)
        return read;
    read.digest = Sha256Hex(bytes);
    read.document = std::make_unique<InputDocument>(pdf, std::move(bytes));
    return read;
}

// Reads the inputs a few turns ahead on threads of its own, so that hashing
// and opening overlap the checks and crops of earlier inputs. Reading ahead
// stops at the first input whose turn is bound to fail its file checks (not
// a regular PDF file, or beyond the size bounds of one file or of the
// batch), so no more is held than the turns themselves would hold; the
// checks stay with each input's turn, in input order.
class InputReader
{
public:
    InputReader(PdfiumBinding &pdf, const QStringList &inputs)
        : m_pdf(pdf), m_inputs(inputs), m_slots(static_cast<std::size_t>(inputs.size())), m_pool(kReadThreads)
    {
    }
    ~InputReader() { m_stopping = true; } // reads not begun are skipped
    InputReader(const InputReader &) = delete;
    InputReader &operator=(const InputReader &) = delete;

    // Starts the reads of input index and the ones after it, up to the
    // window.
    void ReadAhead(int index)
    {
        const int end = std::min(m_inputs.size(), index + 1 + static_cast<int>(InputsAhead()));
        for (m_next = std::max(m_next, index); !m_over && m_next < end; ++m_next) {
            const QFileInfo info(m_inputs.at(m_next));
            const qint64 size = info.size();
            m_batchBytes += size;
            if (m_inputs.at(m_next).isEmpty() || !info.isFile() ||
                info.suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0 || size < 1 ||
                size > kMaxFileBytes || m_batchBytes > kMaxInputBytes) {
                m_over = true; // its turn reads it, if it gets that far
                break;
            }
            Slot &slot = m_slots[static_cast<std::size_t>(m_next)];
            const QString path = info.absoluteFilePath();
            slot.done = m_pool.Run([this, &slot, path] {
                if (!m_stopping)
                    slot.read = ReadInput(m_pdf, path);
            });
        }
    }

    // The read of input index, from a read ahead or made here.
    InputRead Take(int index, const QString &path)
    {
        Slot &slot = m_slots[static_cast<std::size_t>(index)];
        if (!slot.done.valid())
            return ReadInput(m_pdf, path);
        slot.done.get();
        return std::move(slot.read);
    }

private:
    struct Slot {
        std::future<void> done;
        InputRead read;
    };

    PdfiumBinding &m_pdf;
    const QStringList &m_inputs;
    std::vector<Slot> m_slots;
    std::atomic<bool> m_stopping{false};
    int m_next = 0;
    qint64 m_batchBytes = 0; // the sizes of the inputs up to m_next
    bool m_over = false;     // no input from m_next on is read ahead
    JobPool m_pool; // last: its threads end before the slots they fill go
};

// A merge input that passed its checks, while its pages are cropped.
struct OpenInput {
    std::unique_ptr<InputDocument> document;
    int index = 0;
    int pageCount = 0;
    QJsonObject record;
    std::vector<QString> cropMessages;
    std::future<void> cropped;

    OpenInput() = default;
    OpenInput(const OpenInput &) = delete;
    OpenInput &operator=(const OpenInput &) = delete;
    ~OpenInput()
    {
        // The crop uses the document: it ends first.
        if (cropped.valid())
            cropped.wait();
    }
};

struct MergeState {
    int pagesPerSheet = 1;
    bool smartCrop = false;
    CropBudget cropBudget;
    QJsonArray cropResults;
    std::unique_ptr<JobPool> pool;
    std::deque<std::unique_ptr<OpenInput>> open;
};

// Annotation check of one merge input (N-up only).
QJsonObject CheckAnnotations(PdfiumBinding &pdf, FPDF_DOCUMENT document, int index, int pageCount,
                             const MergeState &merge)
{
    if (merge.pagesPerSheet == 2 || merge.pagesPerSheet == 4) {
        for (int p = 0; p < pageCount; ++p) {
            FPDF_PAGE page = pdf.loadPage(document, p);
            if (!page)
                return FileErrorAnswer(QStringLiteral("页面无法检查，请使用原页模式。"), index, p + 1);
            const int annotations = pdf.getAnnotCount(page);
            pdf.closePage(page);
            if (annotations != 0)
                return FileErrorAnswer(
                    QStringLiteral("含批注、印章或表单，当前拼版无法保证外观完整；请选择保留原页模式。"), index,
                    p + 1);
        }
    }
    return QJsonObject();
}

// Starts the smart crop of an input's pages on the pool; the budget turns
// are taken here, in input and page order.
void StartCrop(PdfiumBinding &pdf, MergeState &merge, OpenInput &input)
{
    if (!merge.smartCrop)
        return;
    if (!merge.pool)
        merge.pool = std::make_unique<JobPool>(CropThreads());
    std::vector<int> turns;
    for (int p = 0; p < input.pageCount; ++p)
        turns.push_back(merge.cropBudget.NextTurn());
    input.cropMessages.resize(static_cast<std::size_t>(input.pageCount));
    CropBudget &budget = merge.cropBudget;
    OpenInput *target = &input;
    input.cropped = merge.pool->Run([&pdf, &budget, target, turns] {
        for (std::size_t p = 0; p < turns.size(); ++p)
            target->cropMessages[p] =
                SmartCropPage(pdf, target->document->Get(), static_cast<int>(p), budget, turns[p]);
    });
}

bool CropOver(const OpenInput &input)
{
    return !input.cropped.valid() ||
           input.cropped.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// Crop results and page import of the oldest open input, once its crop is
// over; then the input is done.
QJsonObject FinishInput(PdfiumBinding &pdf, const QJsonObject &request, int inputCount, int &pagesSoFar,
                        QJsonArray &files, MergeState &merge)
{
    std::unique_ptr<OpenInput> input = std::move(merge.open.front());
    merge.open.pop_front();
    if (input->cropped.valid())
        input->cropped.get();
    for (std::size_t p = 0; p < input->cropMessages.size(); ++p) {
        QJsonObject result;
        result.insert(QStringLiteral("fileIndex"), input->index);
        result.insert(QStringLiteral("page"), static_cast<int>(p) + 1);
        result.insert(QStringLiteral("message"), input->cropMessages[p]);
        merge.cropResults.append(result);
    }
    if (!pdf.importPages(pdf.WorkingDocument(), input->document->Get(), nullptr, pagesSoFar))
        return FileErrorAnswer(QStringLiteral("PDF 页面导入失败"), input->index, 0);
    files.append(input->record);
    EmitProgressEvent(request, input->index + 1, inputCount);
    pagesSoFar += input->pageCount;
    // Closing a document drops all it rendered; a crop thread does that.
    if (merge.pool) {
        std::shared_ptr<OpenInput> done(input.release());
        merge.pool->Run([done]() mutable { done.reset(); });
    }
    return QJsonObject();
}

// Finishes the open inputs in order; the first failure among them.
QJsonObject FinishAll(PdfiumBinding &pdf, const QJsonObject &request, int inputCount, int &pagesSoFar,
                      QJsonArray &files, MergeState &merge)
{
    while (!merge.open.empty()) {
        const QJsonObject failure = FinishInput(pdf, request, inputCount, pagesSoFar, files, merge);
        if (!failure.isEmpty())
            return failure;
    }
    return QJsonObject();
}

// Lays out and writes the merged document; the answer's merge keys on
// success.
QJsonObject WriteMerge(PdfiumBinding &pdf, const QJsonObject &request, const QString &output, int pagesSoFar,
                       int pagesPerSheet)
{
    FPDF_DOCUMENT working = pdf.WorkingDocument();
    const bool landscape = RequestBool(request, QStringLiteral("landscape"));
    if (pagesPerSheet == 4 && !landscape) {
        const int count = pdf.getPageCount(working);
        for (int p = 0; p < count; ++p) {
            FPDF_PAGE page = pdf.loadPage(working, p);
            if (!page)
                return ErrorAnswer(QStringLiteral("页面无法读取，未生成拼版。"));
            if (pdf.getPageWidth(page) > pdf.getPageHeight(page))
                pdf.setRotation(page, (pdf.getRotation(page) + 3) % 4);
            pdf.closePage(page);
        }
    }

    FPDF_DOCUMENT result = working;
    FPDF_DOCUMENT nUp = nullptr;
    if (pagesPerSheet == 2 || pagesPerSheet == 4) {
        const SheetLayout layout = LayoutFor(pagesPerSheet, landscape);
        nUp = pdf.importNPagesToOne(working, layout.width, layout.height, layout.columns, layout.rows);
        if (!nUp)
            return ErrorAnswer(QStringLiteral("PDF 拼版失败"));
        result = nUp;
    }
    OwnedDocument nUpGuard(pdf, nUp);

    const int expectedSheets = (pagesSoFar + pagesPerSheet - 1) / pagesPerSheet;
    const int sheets = pdf.getPageCount(result);
    if (sheets != expectedSheets)
        return ErrorAnswer(QStringLiteral("合并页数校验失败"));
    if (QFileInfo::exists(output) || QFileInfo(output).isSymLink())
        return ErrorAnswer(QStringLiteral("输出文件已存在，请选择新文件名"));

    QTemporaryFile temporary(output + QStringLiteral(".XXXXXX"));
    temporary.setAutoRemove(true);
    if (!temporary.open())
        return ErrorAnswer(QStringLiteral("输出目录不可写"));
    WriteTarget target{{1, &WriteBlock}, &temporary};
    if (!pdf.saveAsCopy(result, &target.base, 0) || !temporary.flush() || ::fsync(temporary.handle()) != 0)
        return ErrorAnswer(QStringLiteral("PDF 文件写入失败"));
    const QString temporaryPath = temporary.fileName();
    // Temporary files are owner-only; the merged PDF is an ordinary file.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(temporary.handle(), 0666 & ~mask);
    temporary.close();
    // QFile::rename never replaces an existing file (no-replace rename, or
    // link and unlink where that is missing).
    if (!QFile::rename(temporaryPath, output))
        return ErrorAnswer(QStringLiteral("无法保存合并文件，目标可能已存在"));
    temporary.setAutoRemove(false);

    QJsonObject answer;
    answer.insert(QStringLiteral("pages"), sheets);
    answer.insert(QStringLiteral("output"), output);
    return answer;
}

} // namespace

QJsonObject RunInvoiceOperation(const QJsonObject &request)
{
    const int schemaVersion = RequestInt(request, QStringLiteral("schemaVersion"), 0);
    const QString operation = RequestString(request, QStringLiteral("operation"));
    if (schemaVersion == 1 && operation == QLatin1String("inspectBatch"))
        return InspectInvoicePdfs(request);
    const bool isMerge = operation == QLatin1String("merge");
    if (schemaVersion != 1 || (operation != QLatin1String("inspect") && !isMerge))
        return ErrorAnswer(QStringLiteral("不支持的票据处理请求"));
    const QStringList inputs = RequestStrings(request, QStringLiteral("inputs"));
    if (inputs.isEmpty() || inputs.size() > kMaxInputs)
        return ErrorAnswer(QStringLiteral("请选择 1–100 个 PDF 文件"));
    const int pagesPerSheet = RequestInt(request, QStringLiteral("pagesPerSheet"), 1);
    if (pagesPerSheet != 1 && pagesPerSheet != 2 && pagesPerSheet != 4)
        return ErrorAnswer(QStringLiteral("每页仅支持 1、2 或 4 页票据"));

    const QString outputText = RequestPath(request.value(QStringLiteral("output")));
    const QString output = outputText.isEmpty() ? QString() : QFileInfo(outputText).absoluteFilePath();
    if (isMerge) {
        const QFileInfo outputInfo(output);
        if (output.isEmpty() || outputInfo.exists() || outputInfo.isSymLink() ||
            outputInfo.suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0)
            return ErrorAnswer(QStringLiteral("请选择尚不存在的 PDF 输出文件，原文件不会覆盖"));
    }

    PdfiumBinding pdf; // released on every path out
    const QString bindError = pdf.Bind();
    if (!bindError.isEmpty())
        return ErrorAnswer(bindError);

    const bool hasExpected = request.contains(QStringLiteral("expectedHashes"));
    const QStringList expected = RequestStrings(request, QStringLiteral("expectedHashes"));
    if (hasExpected && expected.size() != inputs.size())
        return ErrorAnswer(QStringLiteral("文件检查凭证不完整，请重新检查。"));

    const bool allowDuplicates = RequestBool(request, QStringLiteral("allowDuplicates"));
    qint64 bytesSoFar = 0;
    int pagesSoFar = 0;
    QSet<QString> seen;
    QJsonArray files;
    MergeState merge;
    merge.pagesPerSheet = pagesPerSheet;
    merge.smartCrop = isMerge && RequestBool(request, QStringLiteral("smartCrop"));

    int pagesOpened = 0; // of the inputs so far, finished or open
    InputReader reader(pdf, inputs);
    // The checks of input i up to its file record; a merge input is left open
    // in merge.open. A failure is the answer.
    const auto takeInput = [&](int i) -> QJsonObject {
        const QFileInfo info(inputs.at(i));
        const QString notPdf = QStringLiteral("不是可读取的 PDF；OFD 需要原转换组件");
        if (inputs.at(i).isEmpty() || !info.exists() || !info.isFile())
            return FileErrorAnswer(notPdf, i, 0);
        if (info.suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0)
            return FileErrorAnswer(notPdf, i, 0);
        // Linux names are case-sensitive: the canonical path itself is the key.
        const QString key = info.canonicalFilePath();
        if (seen.contains(key) && !allowDuplicates)
            return FileErrorAnswer(QStringLiteral("重复选择，请移除重复文件"), i, 0);
        seen.insert(key);
        const qint64 size = info.size();
        if (size < 1 || size > kMaxFileBytes || bytesSoFar + size > kMaxInputBytes)
            return FileErrorAnswer(QStringLiteral("单文件不超过 50 MB，一批总计不超过 100 MB"), i, 0);

        InputRead read = reader.Take(i, info.absoluteFilePath());
        if (!read.readable)
            return FileErrorAnswer(QStringLiteral("无法读取文件"), i, 0);
        const QString overLimit = QStringLiteral("读取时文件内容超出处理上限");
        if (read.byteCount == 0 || read.byteCount > kMaxFileBytes || read.more)
            return FileErrorAnswer(overLimit, i, 0);
        bytesSoFar += read.byteCount;
        if (bytesSoFar > kMaxInputBytes)
            return FileErrorAnswer(overLimit, i, 0);

        const QString digest = read.digest;
        if (hasExpected && expected.at(i) != digest)
            return FileErrorAnswer(QStringLiteral("文件检查后已变化，请重新检查。"), i, 0);
        const qint64 byteCount = read.byteCount;
        std::unique_ptr<InputDocument> document = std::move(read.document);
        if (!document->Get())
            return FileErrorAnswer(QStringLiteral("PDF 损坏或需要打开密码"), i, 0);
        const int pageCount = pdf.getPageCount(document->Get());
        if (pageCount < 1 || pageCount > kMaxPages || pagesOpened + pageCount > kMaxPages)
            return FileErrorAnswer(QStringLiteral("一批最多处理 200 页，且文件须包含可读取页面"), i, 0);
        pagesOpened += pageCount;
        QJsonObject record;
        record.insert(QStringLiteral("index"), i);
        record.insert(QStringLiteral("pages"), pageCount);
        record.insert(QStringLiteral("sha256"), digest);
        record.insert(QStringLiteral("bytes"), byteCount);
        if (!isMerge) {
            files.append(record);
            EmitProgressEvent(request, i + 1, inputs.size());
            pagesSoFar += pageCount;
            return QJsonObject();
        }
        const QJsonObject failure = CheckAnnotations(pdf, document->Get(), i, pageCount, merge);
        if (!failure.isEmpty())
            return failure;
        auto input = std::make_unique<OpenInput>();
        input->document = std::move(document);
        input->index = i;
        input->pageCount = pageCount;
        input->record = record;
        merge.open.push_back(std::move(input));
        StartCrop(pdf, merge, *merge.open.back());
        return QJsonObject();
    };

    // Merge inputs are cropped while the next ones are read, and finished
    // (results, import, file record, progress) in input order; a failure
    // comes after every earlier input is finished, as if one by one.
    for (int i = 0; i < inputs.size(); ++i) {
        reader.ReadAhead(i);
        const QJsonObject failure = takeInput(i);
        if (!failure.isEmpty()) {
            const QJsonObject earlier = FinishAll(pdf, request, inputs.size(), pagesSoFar, files, merge);
            return earlier.isEmpty() ? failure : earlier;
        }
        while (!merge.open.empty() && (merge.open.size() > InputsAhead() || CropOver(*merge.open.front()))) {
            const QJsonObject finishFailure = FinishInput(pdf, request, inputs.size(), pagesSoFar, files, merge);
            if (!finishFailure.isEmpty())
                return finishFailure;
        }
    }
    const QJsonObject failure = FinishAll(pdf, request, inputs.size(), pagesSoFar, files, merge);
    if (!failure.isEmpty())
        return failure;

    if (!isMerge) {
        QJsonObject answer;
        answer.insert(QStringLiteral("ok"), true);
        answer.insert(QStringLiteral("pages"), pagesSoFar);
        answer.insert(QStringLiteral("files"), files);
        return answer;
    }
    QJsonObject answer = WriteMerge(pdf, request, output, pagesSoFar, pagesPerSheet);
    if (answer.contains(QStringLiteral("error")))
        return answer;
    answer.insert(QStringLiteral("ok"), true);
    answer.insert(QStringLiteral("sourcePages"), pagesSoFar);
    answer.insert(QStringLiteral("files"), files);
    answer.insert(QStringLiteral("cropResults"), merge.cropResults);
    return answer;
}
