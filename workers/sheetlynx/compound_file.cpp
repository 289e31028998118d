#include "workers/sheetlynx/compound_file.h"

#include <algorithm>
#include <cstring>

namespace sheetlynx {
namespace {

constexpr uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr uint32_t kFreeSector = 0xFFFFFFFF;
constexpr uint32_t kMaxRegular = 0xFFFFFFFA;

uint16_t U16(std::string_view b, size_t at)
{
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | (static_cast<uint8_t>(b[at + 1]) << 8));
}

uint32_t U32(std::string_view b, size_t at)
{
    return uint32_t(U16(b, at)) | (uint32_t(U16(b, at + 2)) << 16);
}

} // namespace

bool CompoundFile::HasSignature(std::string_view bytes)
{
    static const char signature[8] = {'\xD0', '\xCF', '\x11', '\xE0', '\xA1', '\xB1', '\x1A', '\xE1'};
    return bytes.size() >= 8 && std::memcmp(bytes.data(), signature, 8) == 0;
}

bool CompoundFile::Chain(uint32_t start, const std::vector<uint32_t> &table, std::vector<uint32_t> &out) const
{
    out.clear();
    uint32_t sector = start;
    while (sector != kEndOfChain) {
        if (sector > kMaxRegular || sector >= table.size() || out.size() > table.size())
            return false;  // out of range, or longer than the table: a loop
        out.push_back(sector);
        sector = table[sector];
    }
    return true;
}

bool CompoundFile::ReadSectors(uint32_t start, uint64_t size, std::string &out) const
{
    out.clear();
    std::vector<uint32_t> chain;
    if (!Chain(start, m_fat, chain))
        return false;
    if (uint64_t(chain.size()) * m_sectorSize < size)
        return false;
    out.reserve(static_cast<size_t>(size));
    for (const uint32_t sector : chain) {
        if (out.size() >= size)
            break;
        const uint64_t offset = (uint64_t(sector) + 1) * m_sectorSize;
        if (offset >= m_bytes.size())
            return false;
        const uint64_t take = std::min<uint64_t>({m_sectorSize, size - out.size(), m_bytes.size() - offset});
        out.append(m_bytes.data() + offset, static_cast<size_t>(take));
    }
    return out.size() == size;
}

bool CompoundFile::ReadMini(uint32_t start, uint64_t size, std::string &out) const
{
    out.clear();
    std::vector<uint32_t> chain;
    if (!Chain(start, m_miniFat, chain))
        return false;
    for (const uint32_t sector : chain) {
        if (out.size() >= size)
            break;
        const uint64_t offset = uint64_t(sector) * m_miniSectorSize;
        if (offset >= m_miniStream.size())
            return false;
        const uint64_t take = std::min<uint64_t>({m_miniSectorSize, size - out.size(), m_miniStream.size() - offset});
        out.append(m_miniStream, static_cast<size_t>(offset), static_cast<size_t>(take));
    }
    return out.size() == size;
}

bool CompoundFile::Open(std::string_view bytes)
{
    m_bytes = bytes;
    if (m_bytes.size() < 512 || !HasSignature(m_bytes))
        return false;
    const uint16_t shift = U16(m_bytes, 30);
    const uint16_t miniShift = U16(m_bytes, 32);
    if ((shift != 9 && shift != 12) || miniShift != 6)
        return false;
    m_sectorSize = 1u << shift;
    m_miniSectorSize = 1u << miniShift;
    const uint32_t fatSectors = U32(m_bytes, 44);
    const uint32_t firstDirectory = U32(m_bytes, 48);
    m_miniCutoff = U32(m_bytes, 56);
    const uint32_t firstMiniFat = U32(m_bytes, 60);
    const uint32_t miniFatSectors = U32(m_bytes, 64);
    uint32_t difatSector = U32(m_bytes, 68);
    const uint32_t difatSectors = U32(m_bytes, 72);
    const uint64_t totalSectors = m_bytes.size() / m_sectorSize;
    if (fatSectors > totalSectors || difatSectors > totalSectors || miniFatSectors > totalSectors)
        return false;

    // The FAT's own sector numbers: 109 in the header, the rest in DIFAT sectors.
    std::vector<uint32_t> fatList;
    for (int i = 0; i < 109 && fatList.size() < fatSectors; ++i)
        fatList.push_back(U32(m_bytes, 76 + 4 * i));
    for (uint32_t n = 0; n < difatSectors && fatList.size() < fatSectors; ++n) {
        const uint64_t offset = (uint64_t(difatSector) + 1) * m_sectorSize;
        if (difatSector > kMaxRegular || offset + m_sectorSize > m_bytes.size())
            return false;
        const uint32_t perSector = m_sectorSize / 4 - 1;
        for (uint32_t i = 0; i < perSector && fatList.size() < fatSectors; ++i)
            fatList.push_back(U32(m_bytes, static_cast<size_t>(offset + 4 * i)));
        difatSector = U32(m_bytes, static_cast<size_t>(offset + 4 * perSector));
    }
    if (fatList.size() < fatSectors)
        return false;
    m_fat.clear();
    m_fat.reserve(size_t(fatSectors) * (m_sectorSize / 4));
    for (const uint32_t sector : fatList) {
        const uint64_t offset = (uint64_t(sector) + 1) * m_sectorSize;
        if (sector > kMaxRegular || offset + m_sectorSize > m_bytes.size())
            return false;
        for (uint32_t i = 0; i < m_sectorSize / 4; ++i)
            m_fat.push_back(U32(m_bytes, static_cast<size_t>(offset + 4 * i)));
    }

    std::vector<uint32_t> chain;
    if (!Chain(firstDirectory, m_fat, chain))
        return false;
    m_entries.clear();
    for (const uint32_t sector : chain) {
        const uint64_t offset = (uint64_t(sector) + 1) * m_sectorSize;
        if (offset + m_sectorSize > m_bytes.size())
            return false;
        for (uint32_t at = 0; at + 128 <= m_sectorSize; at += 128) {
            const size_t base = static_cast<size_t>(offset + at);
            Entry entry;
            const uint16_t nameBytes = std::min<uint16_t>(U16(m_bytes, base + 64), 64);
            for (uint16_t i = 0; i + 1 < nameBytes; i += 2) {
                const uint16_t unit = U16(m_bytes, base + i);
                if (unit == 0)
                    break;
                entry.name.push_back(unit < 0x80 ? static_cast<char>(unit >= 'A' && unit <= 'Z' ? unit + 32 : unit) : '?');
            }
            entry.type = static_cast<uint8_t>(m_bytes[base + 66]);
            entry.start = U32(m_bytes, base + 116);
            entry.size = U32(m_bytes, base + 120);
            if (shift == 12)
                entry.size |= uint64_t(U32(m_bytes, base + 124)) << 32;
            m_entries.push_back(std::move(entry));
        }
    }
    if (m_entries.empty() || m_entries[0].type != 5)
        return false;

    m_miniFat.clear();
    if (miniFatSectors > 0 && firstMiniFat != kEndOfChain) {
        std::string miniFatBytes;
        if (!Chain(firstMiniFat, m_fat, chain))
            return false;
        if (!ReadSectors(firstMiniFat, uint64_t(chain.size()) * m_sectorSize, miniFatBytes))
            return false;
        for (size_t i = 0; i + 4 <= miniFatBytes.size(); i += 4)
            m_miniFat.push_back(U32(miniFatBytes, i));
    }
    const Entry &root = m_entries[0];
    m_miniStream.clear();
    if (root.size > 0 && root.start != kEndOfChain && root.start != kFreeSector) {
        if (root.size > m_bytes.size() || !ReadSectors(root.start, root.size, m_miniStream))
            m_miniStream.clear();
    }
    return true;
}

const CompoundFile::Entry *CompoundFile::FindStream(const std::string &name) const
{
    std::string lower = name;
    for (char &c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
    }
    for (const Entry &entry : m_entries) {
        if (entry.type == 2 && entry.name == lower)
            return &entry;
    }
    return nullptr;
}

bool CompoundFile::ReadStream(const std::string &name, std::string &out) const
{
    const Entry *entry = FindStream(name);
    if (!entry)
        return false;
    if (entry->size > m_bytes.size())
        return false;  // a stream cannot be larger than its file
    if (entry->size < m_miniCutoff)
        return ReadMini(entry->start, entry->size, out);
    return ReadSectors(entry->start, entry->size, out);
}

bool CompoundFile::StreamInPlace(const std::string &name, std::string_view &out) const
{
    const Entry *entry = FindStream(name);
    if (!entry || entry->size > m_bytes.size() || entry->size < m_miniCutoff)
        return false;
    // The sectors that hold the stream's bytes, checked as ReadSectors
    // checks the chain, each the one after the last.
    const uint64_t sectors = (entry->size + m_sectorSize - 1) / m_sectorSize;
    uint32_t sector = entry->start;
    for (uint64_t i = 0; i < sectors; ++i) {
        if (sector > kMaxRegular || sector >= m_fat.size() || sector != entry->start + i)
            return false;
        sector = m_fat[sector];
    }
    // The rest of the chain must end without a loop, as ReadSectors demands.
    for (uint64_t steps = sectors; sector != kEndOfChain; ++steps) {
        if (sector > kMaxRegular || sector >= m_fat.size() || steps > m_fat.size())
            return false;
        sector = m_fat[sector];
    }
    const uint64_t offset = (uint64_t(entry->start) + 1) * m_sectorSize;
    if (offset > m_bytes.size() || m_bytes.size() - offset < entry->size)
        return false;
    out = m_bytes.substr(static_cast<size_t>(offset), static_cast<size_t>(entry->size));
    return true;
}

} // namespace sheetlynx
