#include "launcher/release/release_manifest.h"

#include "launcher/product_programs.h"
#include "launcher/release/install_root_files.h"
#include "launcher/release/release_identity.h"
#include "launcher/release/release_paths.h"
#include "launcher/release/signed_envelope.h"
#include "launcher/release/strict_json.h"
#include "launcher/release/unicode_case.h"
#include "platform/files/file_names.h"

#include <ctime>
#include <map>
#include <optional>
#include <unordered_set>

namespace manifest {
namespace {

lib::Result<Asset> ReadAsset(const Json &value, const RecordRules &rules)
{
    LIB_TRY(const Record record, Record::Read(value, "Asset", {{"path"}, {"size"}, {"sha256"}}, rules));
    Asset asset;
    LIB_TRY(asset.path, record.Text("path"));
    LIB_TRY(asset.size, record.U64("size"));
    LIB_TRY(asset.sha256, record.Text("sha256"));
    return asset;
}

lib::Result<Manifest> ReadManifest(const Json &json, const JsonPositions &positions)
{
    RecordRules rules;
    rules.positions = &positions;
    LIB_TRY(const Record record,
            Record::Read(json, "Manifest",
                         {{"schema"}, {"product"}, {"channel"}, {"platform"}, {"sequence"}, {"release_id"},
                          {"version"}, {"min_updater"}, {"source_commit", true}, {"expires_at"}, {"files"}},
                         rules));
    Manifest manifest;
    LIB_TRY(manifest.schema, record.U32("schema"));
    LIB_TRY(manifest.product, record.Text("product"));
    LIB_TRY(manifest.channel, record.Text("channel"));
    LIB_TRY(manifest.platform, record.Text("platform"));
    LIB_TRY(manifest.sequence, record.U64("sequence"));
    LIB_TRY(manifest.release_id, record.Text("release_id"));
    LIB_TRY(manifest.version, record.Text("version"));
    LIB_TRY(manifest.min_updater, record.U32("min_updater"));
    LIB_TRY(manifest.source_commit, record.TextOr("source_commit", std::string()));
    LIB_TRY(manifest.expires_at, record.U64("expires_at"));
    LIB_TRY(const Json *files, record.Array("files"));
    manifest.files.reserve(files->size());
    for (const Json &entry : *files) {
        LIB_TRY(Asset asset, ReadAsset(entry, rules));
        manifest.files.push_back(std::move(asset));
    }
    return manifest;
}

// The names a release may not bring at its top level, compared ignoring case.
// Both the Windows spellings and the Linux program names are kept out.
const std::vector<std::string> &ReservedFirstComponents()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const char *name : {"state", "versions", "manifests", "update-config.json", "manifest.json",
                                 "receipt.json", "uninstall.exe", "Tarvic2.0.exe", "卸载Tarvic2.0.exe",
                                 "卸载测试版.exe"}) {
            list.push_back(unicode_lower(name));
            const std::string linuxName = platform::ProgramFileName(name);
            if (linuxName != name)
                list.push_back(unicode_lower(linuxName));
        }
        return list;
    }();
    return names;
}

std::uint64_t NowSeconds()
{
    const std::time_t now = std::time(nullptr);
    return now < 0 ? 0 : static_cast<std::uint64_t>(now);
}

lib::Status CheckLegacy(const Manifest &m, const lib::Config &config)
{
    if (config.product == kProduct)
        return lib::Error("unsupported release schema");
    const bool valid = m.min_updater <= 1 && m.source_commit.empty() && lib::is_release_id(m.release_id)
        && m.product == config.product && m.channel == config.channel && m.platform == kPlatform
        && m.sequence >= 1 && !m.version.empty() && m.version.size() <= 50;
    return valid ? lib::ok_status() : lib::Status(lib::Error("invalid legacy release"));
}

lib::Result<Manifest> ParseManifest(std::string_view envelope, const lib::Config &config,
                                    std::optional<std::uint64_t> now)
{
    LIB_TRY(const std::string payload, open_signed_envelope(envelope, config.public_keys));
    LIB_TRY(const Json json, parse_strict_json(payload));
    const JsonPositions positions(payload, json);
    LIB_TRY(Manifest m, ReadManifest(json, positions));

    if (m.schema == 2) {
        if (m.min_updater != 1 && m.min_updater != 2)
            return lib::Error("updater protocol unsupported");
        LIB_TRY_STATUS(check_release_identity(config, m.product, m.channel, m.platform, m.version, m.release_id,
                                              m.sequence, m.source_commit));
        for (std::size_t i = 1; i < m.files.size(); ++i)
            if (!(m.files[i - 1].path < m.files[i].path))
                return lib::Error("unsorted paths");
    } else if (m.schema == 1) {
        LIB_TRY_STATUS(CheckLegacy(m, config));
    } else {
        return lib::Error("unsupported release schema");
    }
    if (now && m.expires_at <= *now)
        return lib::Error("release manifest expired");
    if (m.files.empty() || m.files.size() > kMaxReleaseFiles)
        return lib::Error("invalid file count");

    std::unordered_set<std::string> upperPaths;
    std::map<std::string, std::string> directorySpelling;
    std::uint64_t total = 0;
    for (const Asset &asset : m.files) {
        LIB_TRY_STATUS(check_release_path(asset.path));
        const std::string upper = unicode_upper(asset.path);
        if (!upperPaths.insert(upper).second)
            return lib::Error("duplicate file path");
        if (m.schema == 2) {
            const std::string first = unicode_lower(asset.path.substr(0, asset.path.find('/')));
            for (const std::string &reserved : ReservedFirstComponents())
                if (first == reserved)
                    return lib::Error("reserved release path");
        }
        for (std::size_t slash = asset.path.find('/'); slash != std::string::npos;
             slash = asset.path.find('/', slash + 1)) {
            const std::string directory = asset.path.substr(0, slash);
            const auto [it, inserted] = directorySpelling.emplace(unicode_upper(directory), directory);
            if (!inserted && it->second != directory)
                return lib::Error("directory spelling collision");
        }
        if (!is_digest_text(asset.sha256))
            return lib::Error("invalid file hash");
        if (total + asset.size < total)
            return lib::Error("release size overflow");
        total += asset.size;
        if (total > kMaxReleaseBytes)
            return lib::Error("release too large");
    }
    for (const std::string &upper : upperPaths)
        for (std::size_t slash = upper.find('/'); slash != std::string::npos; slash = upper.find('/', slash + 1))
            if (upperPaths.count(upper.substr(0, slash)))
                return lib::Error("file/directory path collision");
    const std::string application = application_entry(m.schema);
    bool found = false;
    for (const Asset &asset : m.files)
        if (asset.path == application)
            found = true;
    if (!found)
        return lib::Error("missing application");
    return m;
}

} // namespace

std::string application_entry(std::uint32_t schema)
{
    return platform::ProgramFileName(schema == 2 ? "program/deskora.exe" : "deskora.exe");
}

bool release_file_executable(std::string_view path)
{
    const platform::FileKind kind = platform::FileKindOf(path, lib::product_program_names());
    return kind == platform::FileKind::Program || kind == platform::FileKind::Library;
}

lib::Result<Manifest> parse_release_manifest(std::string_view envelope, const lib::Config &config, bool checkExpiry)
{
    return ParseManifest(envelope, config, checkExpiry ? std::optional<std::uint64_t>(NowSeconds()) : std::nullopt);
}

lib::Result<Manifest> parse_release_manifest_at(std::string_view envelope, const lib::Config &config,
                                                std::uint64_t now)
{
    return ParseManifest(envelope, config, now);
}

} // namespace manifest
