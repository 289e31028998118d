#include "workers/sheetlynx/packed_texts.h"

#include <zlib.h>

#include <cstring>

namespace sheetlynx {
namespace {

constexpr size_t kChunkBytes = 64 * 1024;
// Chunks waiting to be deflated; the parser waits past that, so memory
// stays bounded however slow the thread is.
constexpr size_t kMaxQueuedJobs = 16;

} // namespace

struct PackedTexts::Streams
{
    z_stream deflater{};
    z_stream inflater{};
    bool deflaterOk = false;
    bool inflaterOk = false;
    ~Streams()
    {
        if (deflaterOk)
            deflateEnd(&deflater);
        if (inflaterOk)
            inflateEnd(&inflater);
    }
};

PackedTexts::PackedTexts() : m_streams(std::make_unique<Streams>())
{
    // Raw deflate at the fastest level: the texts are read once or twice,
    // and repetitive notes shrink well even so.
    m_streams->deflaterOk = deflateInit2(&m_streams->deflater, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) == Z_OK;
    m_streams->inflaterOk = inflateInit2(&m_streams->inflater, -15) == Z_OK;
}

PackedTexts::~PackedTexts()
{
    if (m_thread.joinable()) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }
}

PackedTexts::Place PackedTexts::Append(std::string_view text)
{
    if (!m_open.empty() && m_open.size() + text.size() > kChunkBytes)
        Seal();
    if (m_open.capacity() < kChunkBytes)
        m_open.reserve(kChunkBytes);
    const Place place{static_cast<uint32_t>(m_chunks.size()), static_cast<uint32_t>(m_open.size())};
    m_open.append(text);
    if (m_open.size() >= kChunkBytes)
        Seal();
    return place;
}

// Deflates job's text into out (or keeps it as it is); only the deflating
// thread, or the owner while no thread runs, uses the deflater.
void PackedTexts::Pack(Job &job, Chunk &out)
{
    const std::string &text = job.text;
    out.rawBytes = static_cast<uint32_t>(text.size());
    if (m_streams->deflaterOk && m_streams->inflaterOk) {
        z_stream &z = m_streams->deflater;
        m_scratch.resize(deflateBound(&z, text.size()));
        z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(text.data()));
        z.avail_in = static_cast<uInt>(text.size());
        z.next_out = m_scratch.data();
        z.avail_out = static_cast<uInt>(m_scratch.size());
        const bool deflated = deflate(&z, Z_FINISH) == Z_STREAM_END && z.total_out < text.size();
        const size_t stored = z.total_out;
        deflateReset(&z);
        if (deflated) {
            out.data.reset(new unsigned char[stored]);
            std::memcpy(out.data.get(), m_scratch.data(), stored);
            out.storedBytes = static_cast<uint32_t>(stored);
            out.deflated = true;
        }
        if (m_scratch.size() > 2 * kChunkBytes)
            std::vector<unsigned char>().swap(m_scratch);
    }
    if (!out.deflated) {
        out.data.reset(new unsigned char[text.size()]);
        std::memcpy(out.data.get(), text.data(), text.size());
        out.storedBytes = out.rawBytes;
    }
}

void PackedTexts::Deflating()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
        if (m_stopping)
            return;
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        lock.unlock();
        Chunk chunk;
        Pack(job, chunk);
        chunk.ready = true;
        lock.lock();
        m_chunks[job.index] = std::move(chunk);
        m_changed.notify_all();
    }
}

void PackedTexts::Seal()
{
    if (m_open.empty())
        return;
    Job job;
    job.index = m_chunks.size();
    if (m_isUnpacked) {
        Chunk chunk;
        chunk.rawBytes = static_cast<uint32_t>(m_open.size());
        chunk.ready = true;
        m_unpacked.push_back(m_open);
        m_chunks.push_back(std::move(chunk));
        m_open.clear();
        return;
    }
    // The open chunk's buffer goes with the job; a new one is reserved.
    job.text = std::move(m_open);
    m_open = std::string();
    if (!m_threadTried) {
        m_threadTried = true;
        try {
            m_thread = std::thread([this] { Deflating(); });
        } catch (...) {
        }
    }
    if (!m_thread.joinable()) {
        Chunk chunk;
        Pack(job, chunk);
        chunk.ready = true;
        m_chunks.push_back(std::move(chunk));
        return;
    }
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return m_jobs.size() < kMaxQueuedJobs; });
    m_chunks.emplace_back();
    m_jobs.push_back(std::move(job));
    m_changed.notify_all();
}

const PackedTexts::Chunk &PackedTexts::Ready(size_t index)
{
    if (m_thread.joinable()) {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this, index] { return m_chunks[index].ready; });
    }
    return m_chunks[index];
}

bool PackedTexts::Inflate(const Chunk &chunk, std::string &out)
{
    out.reserve(chunk.rawBytes);  // exactly, not doubled
    out.resize(chunk.rawBytes);
    if (!chunk.deflated) {
        std::memcpy(out.data(), chunk.data.get(), chunk.rawBytes);
        return true;
    }
    z_stream &z = m_streams->inflater;
    z.next_in = chunk.data.get();
    z.avail_in = chunk.storedBytes;
    z.next_out = reinterpret_cast<Bytef *>(out.data());
    z.avail_out = chunk.rawBytes;
    const bool ok = inflate(&z, Z_FINISH) == Z_STREAM_END && z.avail_out == 0;
    inflateReset(&z);
    return ok;
}

void PackedTexts::UnpackAll()
{
    m_unpacked.resize(m_chunks.size());
    for (size_t i = 0; i < m_chunks.size(); ++i) {
        Inflate(Ready(i), m_unpacked[i]);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_chunks[i].data.reset();
    }
    for (Slot &slot : m_slots)
        slot = Slot();
    m_isUnpacked = true;
}

std::string_view PackedTexts::View(Place place, size_t size)
{
    if (place.chunk == m_chunks.size())
        return std::string_view(m_open).substr(place.offset, size);
    if (place.chunk > m_chunks.size())
        return std::string_view();
    if (m_isUnpacked)
        return std::string_view(m_unpacked[place.chunk]).substr(place.offset, size);
    Slot *target = nullptr;
    for (Slot &slot : m_slots) {
        if (slot.chunk == place.chunk) {
            target = &slot;
            break;
        }
    }
    if (!target) {
        // Reads in table order inflate each chunk about once; far more
        // misses than chunks means scattered reads, cheaper held plain.
        if (++m_misses > 2 * m_chunks.size() + 2 * kSlots) {
            UnpackAll();
            return std::string_view(m_unpacked[place.chunk]).substr(place.offset, size);
        }
        target = &m_slots[0];
        for (Slot &slot : m_slots) {
            if (slot.used < target->used)
                target = &slot;
        }
        target->chunk = UINT32_MAX;
        if (!Inflate(Ready(place.chunk), target->text))
            return std::string_view();
        target->chunk = place.chunk;
        if (target->text.capacity() > 2 * kChunkBytes && target->text.size() <= kChunkBytes)
            target->text.shrink_to_fit();
    }
    target->used = ++m_clock;
    return std::string_view(target->text).substr(place.offset, size);
}

} // namespace sheetlynx
