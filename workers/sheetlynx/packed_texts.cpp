#include "workers/sheetlynx/packed_texts.h"

#include <zlib.h>

#include <cstring>

namespace sheetlynx {
namespace {

constexpr size_t kChunkBytes = 64 * 1024;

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

PackedTexts::~PackedTexts() = default;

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

void PackedTexts::Seal()
{
    if (m_open.empty())
        return;
    Chunk chunk;
    chunk.rawBytes = static_cast<uint32_t>(m_open.size());
    bool deflated = false;
    if (m_streams->deflaterOk && !m_isUnpacked) {
        z_stream &z = m_streams->deflater;
        m_scratch.resize(deflateBound(&z, m_open.size()));
        z.next_in = reinterpret_cast<Bytef *>(m_open.data());
        z.avail_in = static_cast<uInt>(m_open.size());
        z.next_out = m_scratch.data();
        z.avail_out = static_cast<uInt>(m_scratch.size());
        deflated = m_streams->inflaterOk && deflate(&z, Z_FINISH) == Z_STREAM_END && z.total_out < m_open.size();
        const size_t stored = z.total_out;
        deflateReset(&z);
        if (deflated) {
            chunk.data.reset(new unsigned char[stored]);
            std::memcpy(chunk.data.get(), m_scratch.data(), stored);
            chunk.storedBytes = static_cast<uint32_t>(stored);
            chunk.deflated = true;
        }
        if (m_scratch.size() > 2 * kChunkBytes)
            std::vector<unsigned char>().swap(m_scratch);
    }
    if (m_isUnpacked) {
        m_unpacked.push_back(m_open);
    } else if (!deflated) {
        chunk.data.reset(new unsigned char[m_open.size()]);
        std::memcpy(chunk.data.get(), m_open.data(), m_open.size());
        chunk.storedBytes = chunk.rawBytes;
    }
    m_chunks.push_back(std::move(chunk));
    m_open.clear();
    if (m_open.capacity() > 2 * kChunkBytes)
        std::string().swap(m_open);
}

bool PackedTexts::Inflate(const Chunk &chunk, std::string &out)
{
    out.reserve(chunk.rawBytes);  // exactly, not doubled
    out.resize(chunk.rawBytes);
    if (!chunk.deflated) {
        std::memcpy(out.data(), chunk.data.get(), chunk.rawBytes);
        return true;
    }
    if (!m_streams->inflaterOk)
        return false;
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
        Inflate(m_chunks[i], m_unpacked[i]);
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
        if (!Inflate(m_chunks[place.chunk], target->text))
            return std::string_view();
        target->chunk = place.chunk;
        if (target->text.capacity() > 2 * kChunkBytes && target->text.size() <= kChunkBytes)
            target->text.shrink_to_fit();
    }
    target->used = ++m_clock;
    return std::string_view(target->text).substr(place.offset, size);
}

size_t PackedTexts::HeldBytes() const
{
    size_t bytes = m_open.capacity() + m_scratch.capacity();
    for (const Chunk &chunk : m_chunks)
        bytes += chunk.data ? chunk.storedBytes : 0;
    for (const Slot &slot : m_slots)
        bytes += slot.text.capacity();
    for (const std::string &text : m_unpacked)
        bytes += text.capacity();
    return bytes;
}

} // namespace sheetlynx
