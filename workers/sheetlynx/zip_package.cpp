/*
 * Reads entries of a ZIP file through libzip, whose functions are looked up at run time and
 * reached through one shared table. Opening a package records each entry's name, sizes, method and
 * encryption, and walks the central directory a second time for local header offsets; both lists
 * share libzip's index. Every entry is opened through OpenEntry, which refuses what those records
 * rule out. It is then delivered either whole into a string or as pieces to a callback, with large
 * ones inflated on a second thread.
 */
#include "workers/sheetlynx/zip_package.h"

#include <zip.h>

#include <dlfcn.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace sheetlynx {
namespace {

// libzip is loaded when the first package is opened: an xls read never
// needs it, and loading it with the libraries it links (crypto among them)
// was a good part of every start of the worker.
struct LibZip
{
    decltype(&zip_open) open = nullptr;
    decltype(&zip_get_num_entries) numEntries = nullptr;
    decltype(&zip_stat_init) statInit = nullptr;
    decltype(&zip_stat_index) statIndex = nullptr;
    decltype(&zip_fopen_index) fopenIndex = nullptr;
    decltype(&zip_fread) read = nullptr;
    decltype(&zip_fclose) close = nullptr;
    decltype(&zip_discard) discard = nullptr;
};

template <typename F>
bool Resolve(void *library, const char *name, F &out)
{
    out = reinterpret_cast<F>(dlsym(library, name));
    return out != nullptr;
}

// Null when the library cannot be loaded; packages then cannot be opened.
const LibZip *Zip()
{
    // Runs once, on the first call, even when several threads call together; a failed load is
    // remembered and not tried again.
    static const LibZip loaded = [] {
        LibZip lib;
        void *library = dlopen(SHEETLYNX_LIBZIP_SONAME, RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return lib;
        // Copied to lib only when every lookup has succeeded. One missing name leaves lib empty,
        // so testing open alone in the return below is enough.
        LibZip found;
        if (Resolve(library, "zip_open", found.open) && Resolve(library, "zip_get_num_entries", found.numEntries)
            && Resolve(library, "zip_stat_init", found.statInit) && Resolve(library, "zip_stat_index", found.statIndex)
            && Resolve(library, "zip_fopen_index", found.fopenIndex) && Resolve(library, "zip_fread", found.read)
            && Resolve(library, "zip_fclose", found.close) && Resolve(library, "zip_discard", found.discard))
            lib = found;
        return lib;
    }();
    return loaded.open ? &loaded : nullptr;
}

// Lowest byte first, built from the top down: the bytes 34 12 give 0x12, then 0x1234. At most 8
// bytes fit, and the caller makes sure they are there.
uint64_t Le(const unsigned char *p, int bytes)
{
    uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | p[i];
    return value;
}

bool ReadAt(std::FILE *file, uint64_t offset, void *buffer, size_t size)
{
    return fseeko(file, static_cast<off_t>(offset), SEEK_SET) == 0 && std::fread(buffer, 1, size, file) == size;
}

// The local header offset of every central-directory entry, in order;
// empty when the directory cannot be walked.
std::vector<uint64_t> LocalHeaderOffsets(const std::string &path)
{
    std::vector<uint64_t> offsets;
    std::FILE *file = std::fopen(path.c_str(), "rb");
    if (!file)
        return offsets;
    fseeko(file, 0, SEEK_END);
    const uint64_t size = static_cast<uint64_t>(ftello(file));
    const uint64_t tailSize = std::min<uint64_t>(size, 65557);
    std::vector<unsigned char> tail(static_cast<size_t>(tailSize));
    uint64_t cdOffset = 0, cdSize = 0, count = 0;
    bool found = false;
    if (tailSize >= 22 && ReadAt(file, size - tailSize, tail.data(), tail.size())) {
        // Counts down so that the match nearest the end of the file wins. With a tail of 30 bytes
        // i starts at 9 and the first place tested is 8, where 22 bytes still fit.
        for (size_t i = tail.size() - 22 + 1; i-- > 0;) {
            if (Le(&tail[i], 4) != 0x06054b50)
                continue;
            count = Le(&tail[i + 10], 2);
            cdSize = Le(&tail[i + 12], 4);
            cdOffset = Le(&tail[i + 16], 4);
            found = true;
            // In ZIP, a field of all ones says that the real value is in the ZIP64 record, reached
            // through a locator of 20 bytes just before this one. When either is not found, the
            // values already read stand and go through the range test below.
            if ((count == 0xFFFF || cdSize == 0xFFFFFFFF || cdOffset == 0xFFFFFFFF) && i >= 20
                && Le(&tail[i - 20], 4) == 0x07064b50) {
                unsigned char record[56];
                const uint64_t at = Le(&tail[i - 20 + 8], 8);
                if (ReadAt(file, at, record, sizeof record) && Le(record, 4) == 0x06064b50) {
                    count = Le(record + 32, 8);
                    cdSize = Le(record + 40, 8);
                    cdOffset = Le(record + 48, 8);
                }
            }
            break;
        }
    }
    // The order matters: cdSize is known to fit before it is subtracted, so the difference cannot
    // wrap. A file of 1000 bytes with a directory of 200 allows offsets up to 800. The test also
    // keeps the allocation below from exceeding the file size.
    if (found && cdSize <= size && cdOffset <= size - cdSize && count <= 65536) {
        std::vector<unsigned char> directory(static_cast<size_t>(cdSize));
        if (ReadAt(file, cdOffset, directory.data(), directory.size())) {
            size_t pos = 0;
            for (uint64_t n = 0; n < count; ++n) {
                if (pos + 46 > directory.size() || Le(&directory[pos], 4) != 0x02014b50) {
                    // One bad entry drops the whole list, and LocalHeaderOk then leaves the
                    // judging to libzip.
                    offsets.clear();
                    break;
                }
                const size_t nameLength = Le(&directory[pos + 28], 2);
                const size_t extraLength = Le(&directory[pos + 30], 2);
                const size_t commentLength = Le(&directory[pos + 32], 2);
                uint64_t offset = Le(&directory[pos + 42], 4);
                // Both flags are needed to place the offset: the ZIP64 extra block stores only the
                // values whose 32-bit fields are all ones, sizes first. With just the uncompressed
                // size moved there, the offset begins 8 bytes into the block's data, at e + 12.
                const bool bigSize = Le(&directory[pos + 24], 4) == 0xFFFFFFFF;
                const bool bigCompressed = Le(&directory[pos + 20], 4) == 0xFFFFFFFF;
                const size_t extra = pos + 46 + nameLength;
                if (extra + extraLength > directory.size()) {
                    offsets.clear();
                    break;
                }
                if (offset == 0xFFFFFFFF) {
                    for (size_t e = extra; e + 4 <= extra + extraLength;) {
                        const uint64_t id = Le(&directory[e], 2);
                        const size_t length = Le(&directory[e + 2], 2);
                        if (id == 0x0001) {
                            size_t field = e + 4 + (bigSize ? 8 : 0) + (bigCompressed ? 8 : 0);
                            // The offset is taken only when its 8 bytes lie in this block and in
                            // the directory; otherwise the 32-bit value stays.
                            if (field + 8 <= e + 4 + length && field + 8 <= directory.size())
                                offset = Le(&directory[field], 8);
                            break;
                        }
                        e += 4 + length;
                    }
                }
                offsets.push_back(offset);
                pos = extra + extraLength + commentLength;
            }
        }
    }
    std::fclose(file);
    return offsets;
}

} // namespace

ZipPackage::~ZipPackage()
{
    // A set m_archive proves that the library was loaded, so Zip() is not null here. discard
    // closes without writing anything back.
    if (m_archive)
        Zip()->discard(m_archive);
}

std::unique_ptr<ZipPackage> ZipPackage::Open(const std::string &path)
{
    const LibZip *lib = Zip();
    if (!lib)
        return nullptr;
    int error = 0;
    zip_t *archive = lib->open(path.c_str(), ZIP_RDONLY, &error);
    if (!archive)
        return nullptr;
    // From here the package owns the archive, so the early return below also discards it.
    std::unique_ptr<ZipPackage> package(new ZipPackage);
    package->m_archive = archive;
    package->m_path = path;
    const zip_int64_t count = lib->numEntries(archive, 0);
    if (count < 0)
        return nullptr;
    package->m_entries.reserve(static_cast<size_t>(count));
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        lib->statInit(&stat);
        Entry entry;
        // Raw names come without character set conversion, and Find compares them byte by byte.
        if (lib->statIndex(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW, &stat) == 0) {
            if (stat.valid & ZIP_STAT_NAME)
                entry.name = stat.name;
            if (stat.valid & ZIP_STAT_SIZE)
                entry.declaredSize = stat.size;
            if (stat.valid & ZIP_STAT_COMP_SIZE)
                entry.compressedSize = stat.comp_size;
            if (stat.valid & ZIP_STAT_COMP_METHOD)
                entry.method = stat.comp_method;
            if (stat.valid & ZIP_STAT_ENCRYPTION_METHOD)
                entry.encrypted = stat.encryption_method != ZIP_EM_NONE;
        } else {
            entry.method = 0xFFFF;  // unreadable directory entry: refused when opened
        }
        package->m_entries.push_back(std::move(entry));
    }
    package->m_localOffsets = LocalHeaderOffsets(path);
    // Offsets are used by entry index, so a list of another length cannot be matched up and is
    // dropped.
    if (package->m_localOffsets.size() != package->m_entries.size())
        package->m_localOffsets.clear();
    return package;
}

long ZipPackage::Find(const std::string &name) const
{
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].name == name)
            return static_cast<long>(i);
    }
    return -1;
}

// The one gate to an entry's data: null for an index out of range, an encrypted entry, a method
// other than stored or deflated, or a bad local header. The caller closes what it gets.
zip_file *ZipPackage::OpenEntry(size_t index)
{
    if (index >= m_entries.size())
        return nullptr;
    const Entry &entry = m_entries[index];
    if (entry.encrypted || (entry.method != ZIP_CM_STORE && entry.method != ZIP_CM_DEFLATE)
        || !LocalHeaderOk(index))
        return nullptr;
    return Zip()->fopenIndex(m_archive, index, 0);
}

bool ZipPackage::CanOpen(size_t index)
{
    zip_file_t *file = OpenEntry(index);
    if (!file)
        return false;
    Zip()->close(file);
    return true;
}

bool ZipPackage::LocalHeaderOk(size_t index) const
{
    if (m_localOffsets.empty())
        return true;  // libzip's own checks stand alone
    std::FILE *file = std::fopen(m_path.c_str(), "rb");
    if (!file)
        return false;
    unsigned char signature[4];
    const bool ok = ReadAt(file, m_localOffsets[index], signature, sizeof signature) && Le(signature, 4) == 0x04034b50;
    std::fclose(file);
    return ok;
}

namespace {

// Inflated pieces handed from the inflating thread to the caller's.
struct PieceRing
{
    // Each buffer is in one place at a time: in free, in full, or held by one of the two threads
    // without the lock. full is a queue, which keeps the pieces in order; free may be taken in any
    // order.
    static constexpr size_t kBuffers = 4;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::pair<char *, size_t>> full;
    std::vector<char *> free;
    bool done = false;
    bool stop = false;
};

} // namespace

// Pieces reach the callback before the checksum is known, so the caller must hold its conclusions
// until Ok comes back. Each view is valid only during the call, as its buffer is used again.
ZipPackage::ReadResult ZipPackage::ReadPieces(size_t index, uint64_t maxBytes, const Pieces &pieces)
{
    zip_file_t *file = OpenEntry(index);
    if (!file)
        return ReadResult::CannotOpen;
    const Entry &entry = m_entries[index];
    // maxBytes does not cut an entry short quietly: with 100 bytes declared and a limit of 60, the
    // closing read in inflateAll still finds data and the result is CannotRead.
    const uint64_t limit = entry.declaredSize < maxBytes ? entry.declaredSize : maxBytes;
    constexpr uint64_t kPiece = 65536;  // small: the parsers copy each piece into buffers of their own
    ReadResult result = ReadResult::Ok;
    // Reads on to the end, which runs the CRC-32 check and finds data past
    // the size; pieces go to deliver.
    const auto inflateAll = [this, file, limit](char *(*next)(void *), void (*deliver)(void *, char *, size_t),
                                                void *context) {
        uint64_t filled = 0;
        while (filled < limit) {
            char *buffer = next(context);
            if (!buffer)
                return ReadResult::CannotRead;
            const zip_int64_t got = Zip()->read(file, buffer, std::min(limit - filled, uint64_t(kPiece)));
            if (got <= 0) {
                deliver(context, buffer, 0);
                return ReadResult::CannotRead;  // an error, or fewer bytes than declared
            }
            filled += static_cast<uint64_t>(got);
            deliver(context, buffer, static_cast<size_t>(got));
        }
        char extra[16];
        return Zip()->read(file, extra, sizeof extra) != 0 ? ReadResult::CannotRead : ReadResult::Ok;
    };

    // A large part inflates on a thread of its own while the caller parses
    // the pieces before, so the two overlap.
    bool threaded = false;
    if (limit >= (uint64_t(1) << 20)) {
        PieceRing ring;
        std::unique_ptr<char[]> buffers[PieceRing::kBuffers];
        for (auto &buffer : buffers) {
            buffer.reset(new char[kPiece]);
            ring.free.push_back(buffer.get());
        }
        std::thread inflating;
        try {
            inflating = std::thread([&] {
                const auto next = [](void *context) -> char * {
                    auto &r = *static_cast<PieceRing *>(context);
                    std::unique_lock<std::mutex> lock(r.mutex);
                    // With all four buffers in use the inflater waits here, so at most 4 * 65536 =
                    // 262144 inflated bytes are held.
                    r.changed.wait(lock, [&r] { return r.stop || !r.free.empty(); });
                    if (r.stop)
                        return nullptr;
                    char *buffer = r.free.back();
                    r.free.pop_back();
                    return buffer;
                };
                const auto deliver = [](void *context, char *buffer, size_t size) {
                    auto &r = *static_cast<PieceRing *>(context);
                    std::lock_guard<std::mutex> lock(r.mutex);
                    if (size)
                        r.full.emplace_back(buffer, size);
                    else
                        r.free.push_back(buffer);
                    r.changed.notify_all();
                };
                const ReadResult read = inflateAll(next, deliver, &ring);
                std::lock_guard<std::mutex> lock(ring.mutex);
                result = read;
                ring.done = true;
                ring.changed.notify_all();
            });
            // Reached only when the thread has started. If starting it throws, nothing has been
            // read from file yet, and the plain path below does the whole job.
            threaded = true;
        } catch (...) {
        }
        if (threaded) {
            std::unique_lock<std::mutex> lock(ring.mutex);
            for (;;) {
                ring.changed.wait(lock, [&ring] { return ring.done || !ring.full.empty(); });
                // An empty queue after the wait means done is set; pieces queued before that are
                // still delivered first.
                if (ring.full.empty())
                    break;
                const auto piece = ring.full.front();
                ring.full.pop_front();
                // Released while the caller works on the piece, or the two threads would take
                // turns instead of overlapping.
                lock.unlock();
                try {
                    pieces(std::string_view(piece.first, piece.second));
                } catch (...) {
                    lock.lock();
                    // stop wakes an inflater waiting for a buffer. The thread must be joined
                    // before file is closed, which it may still be reading, and before ring and
                    // the buffers go out of scope.
                    ring.stop = true;
                    ring.changed.notify_all();
                    lock.unlock();
                    inflating.join();
                    Zip()->close(file);
                    throw;
                }
                lock.lock();
                ring.free.push_back(piece.first);
                ring.changed.notify_all();
            }
            lock.unlock();
            inflating.join();
        }
    }
    if (!threaded) {
        std::unique_ptr<char[]> buffer(new char[kPiece]);
        struct Plain
        {
            char *buffer;
            const Pieces &pieces;
        } plain{buffer.get(), pieces};
        result = inflateAll([](void *context) { return static_cast<Plain *>(context)->buffer; },
                            [](void *context, char *data, size_t size) {
                                if (size)
                                    static_cast<Plain *>(context)->pieces(std::string_view(data, size));
                            },
                            &plain);
    }
    Zip()->close(file);
    return result;
}

ZipPackage::ReadResult ZipPackage::Read(size_t index, std::string &out, uint64_t maxBytes)
{
    return Read(index, out, maxBytes, Progress());
}

ZipPackage::ReadResult ZipPackage::Read(size_t index, std::string &out, uint64_t maxBytes, const Progress &progress)
{
    out.clear();
    zip_file_t *file = OpenEntry(index);
    if (!file)
        return ReadResult::CannotOpen;
    const Entry &entry = m_entries[index];
    const uint64_t limit = entry.declaredSize < maxBytes ? entry.declaredSize : maxBytes;
    ReadResult result = ReadResult::Ok;
    try {
        // Sized once for the whole entry, so the bytes stay at one address while progress reports
        // them; an allocation that fails gives CannotRead and no exception.
        out.resize(static_cast<size_t>(limit));
    } catch (...) {
        Zip()->close(file);
        return ReadResult::CannotRead;
    }
    // Pieces only when someone follows the progress.
    const uint64_t piece = progress ? 262144 : UINT64_MAX;
    uint64_t filled = 0;
    while (filled < limit) {
        const zip_int64_t got = Zip()->read(file, &out[filled], std::min(limit - filled, piece));
        if (got <= 0) {
            result = ReadResult::CannotRead;  // an error, or fewer bytes than declared
            break;
        }
        filled += static_cast<uint64_t>(got);
        // Told the total so far, not the newest piece, and before the checksum has been tested.
        if (progress)
            progress(out.data(), static_cast<size_t>(filled));
    }
    if (result == ReadResult::Ok) {
        // Reading on to the end runs the CRC-32 check and finds data past the size.
        char extra[16];
        const zip_int64_t more = Zip()->read(file, extra, sizeof extra);
        if (more != 0)
            result = ReadResult::CannotRead;
    }
    Zip()->close(file);
    // Bytes that failed the checksum or came up short are not handed on in out.
    if (result != ReadResult::Ok)
        out.clear();
    return result;
}

} // namespace sheetlynx
