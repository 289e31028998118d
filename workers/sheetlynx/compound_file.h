#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sheetlynx {

// Streams of a compound file (the container of legacy Office files):
// sector chains are followed with loop and range checks, so a damaged file
// fails instead of looping or reading past its end.
class CompoundFile
{
public:
    static bool HasSignature(std::string_view bytes);

    // False when bytes is not a readable compound file. The bytes are read
    // where they are: they must outlive the object.
    bool Open(std::string_view bytes);

    // The stream with this name (ASCII, case ignored); false when missing or
    // unreadable.
    bool ReadStream(const std::string &name, std::string &out) const;
    // The same stream where it lies in the bytes, when its sectors follow
    // one another (as writers mostly place them); false otherwise, and the
    // stream is then to be read with ReadStream.
    bool StreamInPlace(const std::string &name, std::string_view &out) const;

private:
    struct Entry
    {
        std::string name;  // lower-cased ASCII of the UTF-16 name
        uint8_t type = 0;
        uint32_t start = 0;
        uint64_t size = 0;
    };

    bool Chain(uint32_t start, const std::vector<uint32_t> &table, std::vector<uint32_t> &out) const;
    bool ReadSectors(uint32_t start, uint64_t size, std::string &out) const;
    const Entry *FindStream(const std::string &name) const;
    bool ReadMini(uint32_t start, uint64_t size, std::string &out) const;

    std::string_view m_bytes;
    uint32_t m_sectorSize = 512;
    uint32_t m_miniSectorSize = 64;
    uint32_t m_miniCutoff = 4096;
    std::vector<uint32_t> m_fat;
    std::vector<uint32_t> m_miniFat;
    std::vector<Entry> m_entries;
    std::string m_miniStream;
};

} // namespace sheetlynx
