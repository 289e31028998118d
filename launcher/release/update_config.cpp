#include "launcher/release/update_config.h"

#include "launcher/release/strict_json.h"

namespace lib {

Result<Config> parse_update_config(std::string_view bytes)
{
    // A key id given twice keeps its last value; the keys object sits at depth 2.
    LIB_TRY(const manifest::Json json, manifest::parse_strict_json(bytes, 2));
    const manifest::JsonPositions positions(bytes, json);
    manifest::RecordRules rules;
    rules.positions = &positions;
    LIB_TRY(const manifest::Record record,
            manifest::Record::Read(json, "Config", {{"product"}, {"channel"}, {"feed"}, {"public_keys"}}, rules));
    Config config;
    LIB_TRY(config.product, record.Text("product"));
    LIB_TRY(config.channel, record.Text("channel"));
    LIB_TRY(config.feed, record.Text("feed"));
    LIB_TRY(const manifest::Json *keys, record.Object("public_keys"));
    for (auto it = keys->begin(); it != keys->end(); ++it) {
        if (!it.value().is_string())
            return manifest::json_type_error(it.value(), "a string", positions.Value(it.value()));
        config.public_keys[it.key()] = it.value().get<std::string>();
    }
    return config;
}

} // namespace lib
