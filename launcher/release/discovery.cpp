#include "launcher/release/discovery.h"

#include "launcher/release/http_get.h"
#include "launcher/release/strict_json.h"

namespace desktopdelta_http {
namespace {

lib::Result<std::optional<std::string>> OptionalText(const manifest::Record &record, const char *name)
{
    if (!record.Has(name))
        return std::optional<std::string>();
    LIB_TRY(std::string text, record.Text(name));
    return std::optional<std::string>(std::move(text));
}

} // namespace

lib::Result<Discovery> parse_discovery(std::string_view bytes)
{
    LIB_TRY(const manifest::Json json, manifest::parse_strict_json(bytes));
    const manifest::JsonPositions positions(bytes, json);
    manifest::RecordRules rules;
    rules.ignoreUnknown = true;
    rules.nullMeansAbsent = true;
    rules.positions = &positions;
    LIB_TRY(const manifest::Record record,
            manifest::Record::Read(json, "Discovery",
                                   {{"schemaVersion"}, {"product"}, {"channel"}, {"releaseId"}, {"version"},
                                    {"manifestUrl"}, {"receiptUrl"}, {"blobUrlTemplate"}, {"fullInstallerUrl"},
                                    {"notes"}, {"sequence", true}, {"manifestSha256", true},
                                    {"bootstrapSha256", true}, {"launchUpdatePolicy", true},
                                    {"patchesUrl", true}, {"patchUrlTemplate", true},
                                    {"zstdBlobUrlTemplate", true}},
                                   rules));
    Discovery d;
    LIB_TRY(d.schemaVersion, record.U32("schemaVersion"));
    LIB_TRY(d.product, record.Text("product"));
    LIB_TRY(d.channel, record.Text("channel"));
    LIB_TRY(d.releaseId, record.Text("releaseId"));
    LIB_TRY(d.version, record.Text("version"));
    LIB_TRY(d.manifestUrl, record.Text("manifestUrl"));
    LIB_TRY(d.receiptUrl, record.Text("receiptUrl"));
    LIB_TRY(d.blobUrlTemplate, record.Text("blobUrlTemplate"));
    LIB_TRY(d.fullInstallerUrl, record.Text("fullInstallerUrl"));
    LIB_TRY(d.notes, record.Text("notes"));
    if (record.Has("sequence")) {
        LIB_TRY(const std::uint64_t sequence, record.U64("sequence"));
        d.sequence = sequence;
    }
    LIB_TRY(d.manifestSha256, OptionalText(record, "manifestSha256"));
    LIB_TRY(d.bootstrapSha256, OptionalText(record, "bootstrapSha256"));
    LIB_TRY(d.launchUpdatePolicy, OptionalText(record, "launchUpdatePolicy"));
    LIB_TRY(d.patchesUrl, OptionalText(record, "patchesUrl"));
    LIB_TRY(d.patchUrlTemplate, OptionalText(record, "patchUrlTemplate"));
    LIB_TRY(d.zstdBlobUrlTemplate, OptionalText(record, "zstdBlobUrlTemplate"));
    return d;
}

lib::Result<DiscoveryOutcome> discover_release(const FeedClient &feed, const lib::Config &config)
{
    // Its own request, not http_get: discovery sits on the start-up path and
    // never waits out a 429, which reads as any other unexpected status.
    platform::http::Request request;
    request.url = feed.url.serialize();
    request.headers.push_back({"Cache-Control", "no-cache"});
    request.acceptEncoding = "gzip";
    request.totalTimeout = std::chrono::seconds(3);
    platform::http::Error error;
    Response response = feed.client->Send(request, &error);
    if (!response)
        return lib::Error("release discovery unavailable", transport_error(error));
    DiscoveryOutcome outcome;
    if (response->Status() == 204)
        return outcome;
    LIB_TRY(const std::string body, read_metadata_body(std::move(response), 131072));
    LIB_TRY(outcome.discovery, parse_discovery(body));
    const Discovery &d = outcome.discovery;
    std::size_t placeholders = 0;
    for (std::size_t at = d.blobUrlTemplate.find("{sha256}"); at != std::string::npos;
         at = d.blobUrlTemplate.find("{sha256}", at + 8))
        ++placeholders;
    if (d.schemaVersion != 3 || d.product != config.product || d.channel != config.channel
        || d.notes.size() > 16000 || placeholders != 1)
        return lib::Error("invalid release discovery");
    for (const std::string *address : {&d.manifestUrl, &d.receiptUrl, &d.fullInstallerUrl})
        LIB_TRY_STATUS(parse_trusted_url(feed, *address));
    LIB_TRY_STATUS(fill_object_template(feed, d.blobUrlTemplate, std::string(64, '0')));
    outcome.published = true;
    return outcome;
}

} // namespace desktopdelta_http
