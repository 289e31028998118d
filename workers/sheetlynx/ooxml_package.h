#pragma once

#include "workers/sheetlynx/zip_package.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace sheetlynx {

// The name a part is found by: "/" separated, ASCII lower case, without a
// leading "/".
std::string NormalPartName(std::string name);

// Parts of an Office Open XML package, found by name without regard to
// case or to backslashes, with their relationships.
class OoxmlPackage
{
public:
    struct Relationship
    {
        std::string id;
        std::string type;    // the last path segment of the type URI ("worksheet")
        std::string target;  // resolved part name
    };

    // Parts larger than this are refused when read.
    static constexpr uint64_t kMaxPartBytes = 67108864;

    static std::unique_ptr<OoxmlPackage> Open(const std::string &path);

    bool Has(const std::string &partName) const;
    bool Read(const std::string &partName, std::string &out);
    // The same, piece by piece (ZipPackage::ReadPieces); false as Read is.
    bool ReadPieces(const std::string &partName, const ZipPackage::Pieces &pieces);
    // The index in the ZIP directory of the entry a part is read from, or -1.
    long EntryIndex(const std::string &partName) const;
    const ZipPackage::Entry &EntryAt(size_t index) const { return m_zip->Entries()[index]; }

    // The relationships of a part ("" for the package); empty when none.
    std::vector<Relationship> Relationships(const std::string &partName);

    // The main document part named by the package relationships, or the
    // fallback when there is none.
    std::string MainPart(const std::string &fallback);

private:
    std::unique_ptr<ZipPackage> m_zip;
    std::map<std::string, size_t> m_index;  // lower-cased, "/" separated
};

} // namespace sheetlynx
