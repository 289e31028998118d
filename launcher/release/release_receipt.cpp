#include "launcher/release/release_receipt.h"

#include "launcher/release/release_identity.h"
#include "launcher/release/release_paths.h"
#include "launcher/release/signed_envelope.h"
#include "launcher/release/strict_json.h"

namespace manifest {

lib::Result<ReleaseReceipt> parse_release_receipt(std::string_view envelope, const lib::Config &config)
{
    LIB_TRY(const std::string payload, open_signed_envelope(envelope, config.public_keys));
    LIB_TRY(const Json json, parse_strict_json(payload));
    const JsonPositions positions(payload, json);
    RecordRules rules;
    rules.positions = &positions;
    LIB_TRY(const Record record,
            Record::Read(json, "ReleaseReceipt",
                         {{"schema"}, {"type"}, {"product"}, {"channel"}, {"platform"}, {"version"},
                          {"release_id"}, {"sequence"}, {"source_commit"}, {"manifest_sha256"},
                          {"installer_sha256"}, {"installer_bytes"}, {"bootstrap_sha256"}},
                         rules));
    ReleaseReceipt receipt;
    LIB_TRY(receipt.schema, record.U32("schema"));
    LIB_TRY(receipt.type, record.Text("type"));
    LIB_TRY(receipt.product, record.Text("product"));
    LIB_TRY(receipt.channel, record.Text("channel"));
    LIB_TRY(receipt.platform, record.Text("platform"));
    LIB_TRY(receipt.version, record.Text("version"));
    LIB_TRY(receipt.release_id, record.Text("release_id"));
    LIB_TRY(receipt.sequence, record.U64("sequence"));
    LIB_TRY(receipt.source_commit, record.Text("source_commit"));
    LIB_TRY(receipt.manifest_sha256, record.Text("manifest_sha256"));
    LIB_TRY(receipt.installer_sha256, record.Text("installer_sha256"));
    LIB_TRY(receipt.installer_bytes, record.U64("installer_bytes"));
    LIB_TRY(receipt.bootstrap_sha256, record.Text("bootstrap_sha256"));
    LIB_TRY_STATUS(check_release_identity(config, receipt.product, receipt.channel, receipt.platform,
                                          receipt.version, receipt.release_id, receipt.sequence,
                                          receipt.source_commit));
    if (receipt.schema != 1 || receipt.type != "release-receipt" || receipt.installer_bytes == 0
        || !is_digest_text(receipt.manifest_sha256) || !is_digest_text(receipt.installer_sha256)
        || !is_digest_text(receipt.bootstrap_sha256))
        return lib::Error("invalid release receipt");
    return receipt;
}

} // namespace manifest
