#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace sheetlynx {

// Texts kept deflated in chunks of some tens of KiB: a shared-string table
// of long, repetitive notes takes a few percent of its size, and a small
// file no longer needs tens of MB. Chunks are inflated on demand into a few
// cached slots; when the reads jump around too much, every chunk is
// inflated once and held plain, as an unpacked table would be. Chunks are
// deflated on a thread of their own while the table is still being parsed.
class PackedTexts
{
public:
    struct Place
    {
        uint32_t chunk = 0;
        uint32_t offset = 0;
    };

    PackedTexts();
    PackedTexts(const PackedTexts &) = delete;
    PackedTexts &operator=(const PackedTexts &) = delete;
    ~PackedTexts();

    Place Append(std::string_view text);
    // The text at place; valid until the next View.
    std::string_view View(Place place, size_t size);

private:
    struct Chunk
    {
        std::unique_ptr<unsigned char[]> data;
        uint32_t storedBytes = 0;
        uint32_t rawBytes = 0;
        bool deflated = false;
        bool ready = false;  // data is final
    };
    struct Job
    {
        size_t index = 0;
        std::string text;
    };
    struct Slot
    {
        uint32_t chunk = UINT32_MAX;
        uint64_t used = 0;
        std::string text;
    };
    struct Streams;

    void Seal();
    void Pack(Job &job, Chunk &out);
    void Deflating();
    // Waits until the chunk is final; its data stays put afterwards.
    const Chunk &Ready(size_t index);
    bool Inflate(const Chunk &chunk, std::string &out);
    void UnpackAll();

    std::vector<Chunk> m_chunks;
    std::string m_open;  // the chunk being filled: index m_chunks.size()
    std::vector<unsigned char> m_scratch;
    static constexpr size_t kSlots = 4;
    Slot m_slots[kSlots];
    uint64_t m_clock = 0;
    uint64_t m_misses = 0;
    std::vector<std::string> m_unpacked;  // every chunk, once unpacked
    bool m_isUnpacked = false;
    std::unique_ptr<Streams> m_streams;

    // Guards m_chunks and the queue while the deflating thread runs.
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Job> m_jobs;
    bool m_stopping = false;
    bool m_threadTried = false;
    std::thread m_thread;
};

} // namespace sheetlynx
