#include "launcher/release/signed_envelope.h"

#include "launcher/release/base64_strict.h"
#include "launcher/release/ed25519_strict.h"
#include "launcher/release/strict_json.h"

namespace manifest {

lib::Result<std::string> open_signed_envelope(std::string_view envelope,
                                              const std::map<std::string, std::string> &trustedKeys)
{
    if (envelope.size() > kMaxEnvelopeBytes)
        return lib::Error("manifest too large");
    std::string keyId, payloadText, signatureText;
    {
        auto json = parse_strict_json(envelope);
        if (!json.ok())
            return lib::Error("invalid signed envelope", json.error());
        const JsonPositions positions(envelope, json.value());
        RecordRules rules;
        rules.positions = &positions;
        auto record = Record::Read(json.value(), "Envelope", {{"key_id"}, {"payload"}, {"signature"}}, rules);
        if (!record.ok())
            return lib::Error("invalid signed envelope", record.error());
        auto key = record.value().Text("key_id");
        auto payload = record.value().Text("payload");
        auto signature = record.value().Text("signature");
        for (const auto *text : {&key, &payload, &signature})
            if (!text->ok())
                return lib::Error("invalid signed envelope", text->error());
        keyId = key.value();
        payloadText = std::move(payload.value());
        signatureText = signature.value();
    }
    const auto trusted = trustedKeys.find(keyId);
    if (trusted == trustedKeys.end())
        return lib::Error("untrusted signing key");
    LIB_TRY(const std::string key, decode_base64(trusted->second));
    if (key.size() != 32)
        return lib::Error("invalid public key");
    LIB_TRY(std::string payload, decode_base64(payloadText));
    LIB_TRY(const std::string signature, decode_base64(signatureText));
    if (signature.size() != 64)
        return lib::Error("signature error");
    switch (ed25519_verify_strict(key, payload, signature)) {
    case Ed25519Verdict::BadKey:
        return lib::Error("signature error");
    case Ed25519Verdict::Rejected:
        return lib::Error("release signature rejected", lib::Error("signature error"));
    case Ed25519Verdict::Good:
        break;
    }
    return payload;
}

} // namespace manifest
