#include "launcher/cooldown.h"

#include "launcher/atomic_write.h"
#include "launcher/release/install_root_files.h"
#include "launcher/release/rooted_files.h"
#include "launcher/release/strict_json.h"

#include <chrono>

namespace launch_update {
namespace {

constexpr std::uint64_t kCoolingSeconds = 7200;

bool ReadRecord(const manifest::Json &json, Cooldown *cooldown)
{
    const manifest::Json *id = nullptr, *failures = nullptr, *until = nullptr;
    if (json.is_object()) {
        const auto find = [&json](const char *key) -> const manifest::Json * {
            const auto found = json.find(key);
            return found == json.end() ? nullptr : &*found;
        };
        id = find("id");
        failures = find("failures");
        until = find("until");
    } else if (json.is_array() && json.size() == 3) {
        id = &json[0];
        failures = &json[1];
        until = &json[2];
    }
    if (!id || !failures || !until || !id->is_string() || !failures->is_number_unsigned()
        || failures->get<std::uint64_t>() > 0xffffffffull || !until->is_number_unsigned())
        return false;
    cooldown->id = id->get<std::string>();
    cooldown->failures = failures->get<std::uint32_t>();
    cooldown->until = until->get<std::uint64_t>();
    return true;
}

} // namespace

std::uint64_t unix_now()
{
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    return seconds > 0 ? static_cast<std::uint64_t>(seconds) : 0;
}

Cooldown read_cooldown(const std::string &root)
{
    const auto path = manifest::join_release_path(root, "state/cooldown.json");
    if (!path.ok())
        return Cooldown();
    const auto regular = manifest::regular_file_exists(path.value());
    if (!regular.ok() || !regular.value())
        return Cooldown();
    const auto bytes = lib::read_file_limited(path.value(), 1024);
    if (!bytes.ok())
        return Cooldown();
    const manifest::Json json = manifest::Json::parse(bytes.value(), nullptr, false);
    Cooldown cooldown;
    if (json.is_discarded() || !ReadRecord(json, &cooldown))
        return Cooldown();
    return cooldown;
}

std::string cooldown_json(const Cooldown &cooldown)
{
    manifest::OrderedJson json = manifest::OrderedJson::object();
    json["id"] = cooldown.id;
    json["failures"] = cooldown.failures;
    json["until"] = cooldown.until;
    return json.dump();
}

lib::Status record_session_failure_at(const std::string &root, const std::string &releaseId, std::uint64_t now)
{
    Cooldown cooldown = read_cooldown(root);
    if (cooldown.id == releaseId && (cooldown.until == 0 || cooldown.until > now)) {
        if (cooldown.failures < 0xffffffffu)
            ++cooldown.failures;
    } else {
        cooldown = Cooldown{releaseId, 1, 0};
    }
    if (cooldown.failures > 2)
        cooldown.until = now + kCoolingSeconds;
    LIB_TRY(const manifest::JoinedPath path, manifest::join_release_path(root, "state/cooldown.json"));
    return lib::write_file_atomic(path, cooldown_json(cooldown));
}

lib::Status record_session_failure(const std::string &root, const std::string &releaseId)
{
    return record_session_failure_at(root, releaseId, unix_now());
}

} // namespace launch_update
