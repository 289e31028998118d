#include "workers/sheetlynx/ooxml_package.h"

#include "workers/sheetlynx/xml_reader.h"

#include <algorithm>

namespace sheetlynx {
namespace {

std::string Resolve(const std::string &base, const std::string &target)
{
    std::string joined;
    if (!target.empty() && target.front() == '/') {
        joined = target.substr(1);
    } else {
        const size_t slash = base.rfind('/');
        joined = (slash == std::string::npos ? std::string() : base.substr(0, slash + 1)) + target;
    }
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= joined.size()) {
        size_t end = joined.find('/', start);
        if (end == std::string::npos)
            end = joined.size();
        const std::string part = joined.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string out;
    for (const std::string &part : parts)
        out += (out.empty() ? "" : "/") + part;
    return out;
}

class RelationshipsReader : public XmlReader
{
public:
    RelationshipsReader(std::string base, std::vector<OoxmlPackage::Relationship> &out)
        : m_base(std::move(base)), m_out(out) {}

protected:
    void Start(std::string_view name, const XML_Char **attributes) override
    {
        if (name != "Relationship")
            return;
        const char *id = Attribute(attributes, "Id");
        const char *type = Attribute(attributes, "Type");
        const char *target = Attribute(attributes, "Target");
        const char *mode = Attribute(attributes, "TargetMode");
        if (!target || (mode && std::string_view(mode) == "External"))
            return;
        OoxmlPackage::Relationship relationship;
        relationship.id = id ? id : "";
        const std::string typeText = type ? type : "";
        const size_t slash = typeText.rfind('/');
        relationship.type = slash == std::string::npos ? typeText : typeText.substr(slash + 1);
        relationship.target = Resolve(m_base, target);
        m_out.push_back(std::move(relationship));
    }
    void End(std::string_view) override {}

private:
    std::string m_base;
    std::vector<OoxmlPackage::Relationship> &m_out;
};

} // namespace

std::string NormalPartName(std::string name)
{
    for (char &c : name) {
        if (c == '\\')
            c = '/';
        else if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    while (!name.empty() && name.front() == '/')
        name.erase(name.begin());
    return name;
}

std::unique_ptr<OoxmlPackage> OoxmlPackage::Open(const std::string &path)
{
    std::unique_ptr<ZipPackage> zip = ZipPackage::Open(path);
    if (!zip)
        return nullptr;
    auto package = std::make_unique<OoxmlPackage>();
    for (size_t i = 0; i < zip->Entries().size(); ++i)
        package->m_index.emplace(NormalPartName(zip->Entries()[i].name), i);  // the first of duplicates
    package->m_zip = std::move(zip);
    return package;
}

bool OoxmlPackage::Has(const std::string &partName) const
{
    return m_index.count(NormalPartName(partName)) != 0;
}

bool OoxmlPackage::Read(const std::string &partName, std::string &out)
{
    const auto it = m_index.find(NormalPartName(partName));
    if (it == m_index.end())
        return false;
    if (m_zip->Entries()[it->second].declaredSize > kMaxPartBytes)
        return false;
    return m_zip->Read(it->second, out, kMaxPartBytes) == ZipPackage::ReadResult::Ok;
}

bool OoxmlPackage::ReadPieces(const std::string &partName, const ZipPackage::Pieces &pieces)
{
    const long index = EntryIndex(partName);
    if (index < 0 || m_zip->Entries()[size_t(index)].declaredSize > kMaxPartBytes)
        return false;
    return m_zip->ReadPieces(size_t(index), kMaxPartBytes, pieces) == ZipPackage::ReadResult::Ok;
}

long OoxmlPackage::EntryIndex(const std::string &partName) const
{
    const auto it = m_index.find(NormalPartName(partName));
    return it == m_index.end() ? -1 : static_cast<long>(it->second);
}

std::vector<OoxmlPackage::Relationship> OoxmlPackage::Relationships(const std::string &partName)
{
    std::vector<Relationship> relationships;
    const std::string normal = NormalPartName(partName);
    const size_t slash = normal.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : normal.substr(0, slash + 1);
    const std::string leaf = slash == std::string::npos ? normal : normal.substr(slash + 1);
    const std::string relsName = folder + "_rels/" + leaf + ".rels";
    std::string xml;
    if (!Read(relsName, xml))
        return relationships;
    RelationshipsReader reader(normal, relationships);
    reader.Parse(xml);
    return relationships;
}

std::string OoxmlPackage::MainPart(const std::string &fallback)
{
    for (const Relationship &relationship : Relationships(std::string())) {
        if (relationship.type == "officeDocument" && Has(relationship.target))
            return relationship.target;
    }
    return fallback;
}

} // namespace sheetlynx
