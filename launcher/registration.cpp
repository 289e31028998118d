#include "launcher/registration.h"

#include "launcher/installed_manifest.h"
#include "launcher/release/install_root_files.h"
#include "launcher/release/release_paths.h"
#include "launcher/state_file.h"
#include "launcher/user_guide.h"
#include "launcher/utf8_text.h"
#include "platform/lock/named_mutex.h"
#include "platform/profile/profile_file.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

namespace registration {
namespace {

namespace ks = platform::keystore;

bool IsProduct(const std::string &product)
{
    if (product.empty() || product.size() > 64)
        return false;
    for (char c : product)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_'))
            return false;
    return true;
}

bool IsInstallerVersion(const std::string &version)
{
    int parts = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = version.find('.', start);
        const std::string part = version.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (part.empty())
            return false;
        // Leading zeros are allowed, so the length says nothing; the value
        // is capped as it grows.
        unsigned long value = 0;
        for (char c : part) {
            if (c < '0' || c > '9')
                return false;
            value = value * 10 + static_cast<unsigned long>(c - '0');
            if (value > 65535)
                return false;
        }
        ++parts;
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    return parts == 4;
}

// The copy index as an unsigned 32-bit number, "+" allowed in front.
lib::Result<std::uint32_t> ParseCopyIndex(const std::string &text)
{
    std::string digits = text;
    if (!digits.empty() && digits[0] == '+')
        digits.erase(0, 1);
    if (digits.empty())
        return lib::Error("cannot parse integer from empty string");
    std::uint64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return lib::Error("invalid digit found in string");
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        if (value > 0xffffffffull)
            return lib::Error("number too large to fit in target type");
    }
    if (value == 0)
        return lib::Error("invalid install copy index");
    return static_cast<std::uint32_t>(value);
}

std::string Canonical(const std::string &path)
{
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : std::string();
}

lib::Status Refresh(const lib::LauncherContext &context)
{
    LIB_TRY(const manifest::JoinedPath ini, manifest::join_release_path(context.root, "installation.ini"));
    LIB_TRY(const bool present, manifest::regular_file_exists(ini));
    if (!present)
        return lib::ok_status();
    LIB_TRY(const std::string product, read_installation_value(ini.full(), "managed", "product"));
    if (product.empty())
        return lib::ok_status();
    if (!IsProduct(product))
        return lib::Error("invalid installer product");
    LIB_TRY(const std::string installerVersion, read_installation_value(ini.full(), "managed", "installerVersion"));
    if (!IsInstallerVersion(installerVersion))
        return lib::Error("invalid installer version");
    LIB_TRY(const std::string indexText, read_installation_value(ini.full(), "copy", "index"));
    LIB_TRY(const std::uint32_t copyIndex, ParseCopyIndex(indexText));

    platform::NamedMutex mutex;
    const platform::NamedMutex::Outcome held = mutex.Create("Local\\Install-" + product);
    if (held == platform::NamedMutex::Outcome::Failed)
        return lib::Error("cannot lock installation registration");
    if (held == platform::NamedMutex::Outcome::AlreadyExists)
        return lib::ok_status();   // another refresh of this product is running

    LIB_TRY(const lib::State state, lib::read_state(context.root));
    LIB_TRY(const manifest::Manifest active, read_installed_manifest(context, state.active, false));
    if (active.schema != 2)
        return lib::Error("managed inventory required");
    const std::string entry = registration_entry_name(product, installerVersion, copyIndex);
    LIB_TRY(const std::optional<ks::Key> uninstall,
            open_registration_key("Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + entry));
    if (!uninstall)
        return lib::Error("missing installation registration");
    LIB_TRY(const bool ours, install_location_matches(*uninstall, context.root));
    if (!ours)
        return lib::Error("copy registration belongs to another directory");
    LIB_TRY_STATUS(record_active_version(*uninstall, state.active.version));
    LIB_TRY(const std::optional<ks::Key> twin, open_registration_key("Software\\ZembrakVavorari\\Desktop\\" + entry));
    if (twin) {
        LIB_TRY(const bool twinOurs, install_location_matches(*twin, context.root));
        if (twinOurs)
            LIB_TRY_STATUS(record_active_version(*twin, state.active.version));
    }
    return sync_managed_guide(context.root, active, false);
}

} // namespace

std::string registration_entry_name(const std::string &product, const std::string &installerVersion,
                                    std::uint32_t copyIndex)
{
    std::string name = product + "-" + installerVersion;
    if (copyIndex != 1)
        name += "-copy-" + std::to_string(copyIndex);
    return name;
}

lib::Result<std::string> read_installation_value(const std::string &iniPath, const std::string &section,
                                                 const std::string &key)
{
    const std::string value = platform::ReadProfileString(iniPath, section, key);
    if (!lib::is_valid_utf8(value))
        return lib::Error("invalid utf-16");
    if (lib::utf16_length(value) > 126)
        return lib::Error("invalid installation metadata");
    return value;
}

lib::Result<std::optional<platform::keystore::Key>> open_registration_key(const std::string &subKey)
{
    ks::Key key;
    const int status = ks::Key::Open(subKey, &key);
    if (status == ks::kFileNotFound)
        return std::optional<ks::Key>();
    if (status != ks::kSuccess)
        return lib::Error("cannot open installation registration (" + std::to_string(status) + ")");
    return std::optional<ks::Key>(key);
}

lib::Result<std::string> read_registry_string(const platform::keystore::Key &key, const std::string &name)
{
    ks::Value value;
    int status = key.Get(name, &value);
    if (status == ks::kSuccess && value.type != ks::ValueType::String)
        status = ks::kUnsupportedType;
    if (status != ks::kSuccess)
        return lib::Error("invalid installation registration (" + std::to_string(status) + ")");
    return value.data;
}

lib::Result<bool> install_location_matches(const platform::keystore::Key &key, const std::string &root)
{
    LIB_TRY(const std::string location, read_registry_string(key, "InstallLocation"));
    const std::string resolved = Canonical(location);
    return !resolved.empty() && resolved == Canonical(root);
}

lib::Status record_active_version(const platform::keystore::Key &key, const std::string &version)
{
    LIB_TRY(const std::string recorded, read_registry_string(key, "DisplayVersion"));
    if (recorded == version)
        return lib::ok_status();
    const int status = key.SetString("DisplayVersion", version);
    if (status != ks::kSuccess)
        return lib::Error("cannot record active version (" + std::to_string(status) + ")");
    return lib::ok_status();
}

lib::Status sync_managed_guide(const std::string &root, const manifest::Manifest &active, bool removal)
{
    LIB_TRY(const manifest::JoinedPath ini, manifest::join_release_path(root, "installation.ini"));
    LIB_TRY(const bool present, manifest::regular_file_exists(ini));
    if (!present)
        return lib::ok_status();
    LIB_TRY(const std::string owns, read_installation_value(ini.full(), "installer", "ownsManagedGuide"));
    if (owns != "1")
        return lib::ok_status();
    LIB_TRY(const std::string initial, read_installation_value(ini.full(), "managed", "initialGuideSha256"));
    if (initial.empty())
        return lib::ok_status();
    LIB_TRY(const std::string guideName, read_installation_value(ini.full(), "managed", "guideName"));
    return guide::sync_user_guide(root, active, initial, removal, guideName == "使用说明.txt");
}

void refresh_installation_registration(const lib::LauncherContext &context)
{
    const lib::Status refreshed = Refresh(context);
    if (!refreshed.ok())
        std::fprintf(stderr, "Cannot refresh installation registration: %s\n", refreshed.error().message().c_str());
}

} // namespace registration
