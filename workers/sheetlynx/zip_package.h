#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct zip;
struct zip_file;

namespace sheetlynx {

// A ZIP package opened read-only from a file, on libzip. Entries are listed
// in central-directory order with the sizes that directory declares.
class ZipPackage
{
public:
    struct Entry
    {
        std::string name;        // as stored
        uint64_t declaredSize = 0;
        uint64_t compressedSize = 0;
        uint16_t method = 0;
        bool encrypted = false;
    };

    enum class ReadResult { Ok, CannotOpen, CannotRead };

    ~ZipPackage();

    // Null when the file has no readable central directory (also multi-disk).
    static std::unique_ptr<ZipPackage> Open(const std::string &path);

    const std::vector<Entry> &Entries() const { return m_entries; }

    // Index of the entry with this exact name, or -1.
    long Find(const std::string &name) const;

    // Opens and closes the entry: false for a bad local header, encryption
    // or a method other than stored or deflate.
    bool CanOpen(size_t index);

    // Reads the whole decompressed entry into out, which is reserved at the
    // declared size. CannotOpen: bad local header, encryption, a method other
    // than stored or deflate. CannotRead: a read error, a CRC-32 mismatch, or
    // data past the declared size (a package must not inflate beyond what it
    // declares) or past maxBytes.
    ReadResult Read(size_t index, std::string &out, uint64_t maxBytes = UINT64_MAX);

    // The same, telling progress after each inflated piece: out.data() and
    // how many of its bytes are final. out is sized before the first call
    // and does not move until Read returns.
    using Progress = std::function<void(const char *data, size_t filled)>;
    ReadResult Read(size_t index, std::string &out, uint64_t maxBytes, const Progress &progress);

    // The same checks and results, the data handed over piece by piece in
    // one small buffer instead of held whole; a piece is not yet checked
    // against the CRC-32, which only the result tells.
    using Pieces = std::function<void(std::string_view piece)>;
    ReadResult ReadPieces(size_t index, uint64_t maxBytes, const Pieces &pieces);

private:
    ZipPackage() = default;
    bool LocalHeaderOk(size_t index) const;
    // The entry opened for reading after the checks every read shares
    // (stored or deflated, not encrypted, its local header in place);
    // null when one fails.
    zip_file *OpenEntry(size_t index);

    zip *m_archive = nullptr;
    std::string m_path;
    std::vector<Entry> m_entries;
    // Local header offsets from our own walk of the central directory;
    // libzip checks a local header only once data is read.
    std::vector<uint64_t> m_localOffsets;
};

} // namespace sheetlynx
