#include "launcher/activation.h"

#include "launcher/file_index.h"
#include "launcher/installed_manifest.h"
#include "launcher/rollback.h"
#include "launcher/inventory.h"
#include "launcher/materialize.h"
#include "launcher/protected_files.h"
#include "launcher/registration.h"
#include "launcher/release/feed_client.h"
#include "launcher/release/install_root_files.h"
#include "launcher/release/release_receipt.h"
#include "launcher/release/rooted_files.h"
#include "launcher/self_test.h"
#include "launcher/staged_ready_reader.h"
#include "platform/files/file_names.h"

namespace handoff {
namespace {

constexpr std::uint64_t kSignedLimit = 8388608;

lib::Status Fail(const std::string &root, lib::State &state, const std::string &notice, lib::Error error)
{
    state.notice = notice;
    LIB_TRY_STATUS(lib::write_state(root, state));
    return error;
}

lib::Status CheckPublication(const desktopdelta_http::FeedClient &feed, const lib::LauncherContext &context,
                             lib::State &state, const Ready &ready, bool automatic)
{
    const PublicationVerdict verdict =
        check_publication(feed, context.config, ready.releaseId, ready.manifestSha256, automatic);
    return apply_publication_verdict(verdict, ready.releaseId, context.root, state);
}

// Reads the hand-off again; true when it is still the one activation began with.
lib::Result<bool> HandoffUnchanged(const lib::LauncherContext &context, const Ready &ready)
{
    LIB_TRY(const std::optional<Ready> now, read_staged_ready(context));
    return now && same_ready(*now, ready);
}

} // namespace

lib::Status apply_publication_verdict(const PublicationVerdict &verdict, const std::string &releaseId,
                                      const std::string &root, lib::State &state)
{
    switch (verdict.kind) {
    case Publication::Published:
        return lib::ok_status();
    case Publication::CannotConfirm:
        return Fail(root, state, "cannot confirm release; previous version retained",
                    lib::Error("cannot confirm current release"));
    case Publication::NoLongerPublished:
        state.rejected.push_back(releaseId);
        return Fail(root, state, "release withdrawn; previous version retained",
                    lib::Error("candidate is no longer published"));
    }
    return lib::Error("cannot confirm current release");
}

lib::Status activate_staged_release(const lib::LauncherContext &context, lib::State &state, const Ready &ready,
                                    progress::ProgressChannel *progress, bool automatic)
{
    LIB_TRY(const desktopdelta_http::FeedClient feed, desktopdelta_http::client_for_config(context.config));
    if (ready.sequence <= state.highest_sequence || ready.releaseId == state.active.id
        || (state.previous && ready.releaseId == state.previous->id) || lib::list_contains(ready.releaseId, state.rejected))
        return lib::Error("candidate is stale or reused");
    const std::string staging = "state/staging/" + ready.releaseId + "/";
    LIB_TRY(const manifest::JoinedPath manifestPath, manifest::join_release_path(context.root, staging + "manifest.json"));
    LIB_TRY(const std::string manifestBytes, read_signed_file(manifestPath, kSignedLimit));
    if (lib::sha256_hex(manifestBytes) != ready.manifestSha256)
        return lib::Error("candidate manifest changed");
    LIB_TRY(const manifest::Manifest m, manifest::parse_release_manifest(manifestBytes, context.config, true));
    LIB_TRY(const manifest::JoinedPath receiptPath, manifest::join_release_path(context.root, staging + "receipt.json"));
    LIB_TRY(const std::string receiptBytes, read_signed_file(receiptPath, kSignedLimit));
    LIB_TRY(const manifest::ReleaseReceipt receipt, manifest::parse_release_receipt(receiptBytes, context.config));
    if (m.schema != 2 || m.release_id != ready.releaseId || m.version != ready.version || m.sequence != ready.sequence
        || receipt.release_id != m.release_id || receipt.channel != m.channel || receipt.version != m.version
        || receipt.sequence != m.sequence || receipt.product != m.product || receipt.platform != m.platform
        || receipt.source_commit != m.source_commit || receipt.manifest_sha256 != ready.manifestSha256)
        return lib::Error("signed release and handoff identities differ");

    LIB_TRY(const manifest::JoinedPath launcher,
            manifest::join_release_path(context.root, platform::ProgramFileName("Tarvic2.0.exe")));
    LIB_TRY(const bool launcherPresent, manifest::regular_file_exists(launcher));
    bool sameLauncher = false;
    if (launcherPresent) {
        LIB_TRY(const std::string digest, manifest::sha256_file_hex(launcher));
        sameLauncher = digest == receipt.bootstrap_sha256;
    }
    if (!sameLauncher)
        return Fail(context.root, state, "full installer required: launcher changed",
                    lib::Error("new release requires full installer"));

    report_progress(progress, 0, "正在确认新版仍可安装");
    LIB_TRY_STATUS(CheckPublication(feed, context, state, ready, automatic));
    LIB_TRY_STATUS(materialize_candidate(context, m, manifestBytes, state, progress));
    const lib::Release release = release_from_manifest(m);
    LIB_TRY(const manifest::JoinedPath folder, manifest::join_release_path(context.root, "versions/" + release.id));
    LIB_TRY(inventory::ReleaseInventory scanned, inventory::scan_managed_release(folder));
    if (protection_changed(m.files, scanned))
        return lib::Error("candidate protection changed");
    const lib::Status verified = inventory::verify_installed_files(scanned, m.files);
    if (!verified.ok()) {
        if (auto index = manifest::join_release_path(context.root, "state/v2-index.json"); index.ok())
            lib::remove_file(index.value());
        return verified;
    }
    report_progress(progress, 82, "正在确认发布状态");
    LIB_TRY_STATUS(CheckPublication(feed, context, state, ready, automatic));
    LIB_TRY(const bool unchangedBefore, HandoffUnchanged(context, ready));
    if (!unchangedBefore)
        return lib::Error("download request changed");

    state.pending = release;
    LIB_TRY_STATUS(lib::write_state(context.root, state));
    // From here a crash leaves `pending`, which the next start recovers.
    report_progress(progress, 86, "正在验证新版能否启动");
    const std::optional<std::uint32_t> build = lib::build_number(release.version);
    const lib::Status tested = lib::run_startup_self_test(context, release, build && *build >= 1210);
    state.pending.reset();
    if (!tested.ok())
        return Fail(context.root, state, "startup verification failed; previous version retained", tested.error());
    LIB_TRY_STATUS(CheckPublication(feed, context, state, ready, automatic));
    LIB_TRY(const bool unchangedAfter, HandoffUnchanged(context, ready));
    if (!unchangedAfter)
        return Fail(context.root, state, "download request changed; previous version retained",
                    lib::Error("download request changed"));

    const std::optional<lib::Release> displaced = state.previous;
    state.previous = state.active;
    state.active = release;
    state.highest_sequence = ready.sequence;
    state.staged.reset();
    state.notice = "updated";
    report_progress(progress, 95, "正在切换到新版");
    if (displaced)
        inventory::queue_retirement(context.root, *displaced);   // a failure only delays the removal
    LIB_TRY_STATUS(lib::write_state(context.root, state));
    inventory::write_file_index(std::move(scanned), context.root, release.id, ready.manifestSha256);
    registration::refresh_installation_registration(context);
    report_progress(progress, 100, "升级完成，准备启动");
    return lib::ok_status();
}

} // namespace handoff

namespace lib {

Status verify_release_files_with_progress(const LauncherContext &context, const Release &release,
                                          progress::ProgressChannel *channel)
{
    LIB_TRY(const manifest::Manifest m, registration::read_installed_manifest(context, release, true));
    if (m.schema >= 2) {
        LIB_TRY_STATUS(verify_release_files(context, release, true));
        handoff::report_progress(channel, 80, "正在核对新版文件");
        return ok_status();
    }
    unsigned last = 0;
    const std::size_t count = m.files.size();
    for (std::size_t k = 1; k <= count; ++k) {
        const manifest::Asset &asset = m.files[k - 1];
        LIB_TRY(const manifest::JoinedPath path, version_path(context.root, release.id, asset.path));
        LIB_TRY(const bool matches, file_matches_asset(path, asset.size, asset.sha256));
        if (!matches)
            return Error("installed file verification failed: " + asset.path);
        const unsigned percent = static_cast<unsigned>(80 * k / count);
        if (percent != last) {
            last = percent;
            handoff::report_progress(channel, percent, "正在核对新版文件");
        }
    }
    return ok_status();
}

Status activate_legacy_staged_release(const LauncherContext &context, State &state, progress::ProgressChannel *channel)
{
    LIB_TRY_STATUS(recover_interrupted_activation(context.root, state));
    if (!state.staged)
        return ok_status();
    const Release staged = *state.staged;
    LIB_TRY(const manifest::Manifest m, registration::read_installed_manifest(context, staged, true));
    if (m.schema != 1)
        return Error("managed activation requires a verified release handoff");
    state.pending = staged;
    LIB_TRY_STATUS(write_state(context.root, state));
    Status checked = verify_release_files_with_progress(context, staged, channel);
    if (checked.ok()) {
        handoff::report_progress(channel, 85, "正在检查新版能否启动");
        checked = run_startup_self_test(context, staged, false);
    }
    state.pending.reset();
    state.staged.reset();
    if (!checked.ok()) {
        state.rejected.push_back(staged.id);
        state.notice = "startup verification failed; previous version retained";
        LIB_TRY_STATUS(write_state(context.root, state));
        return checked;
    }
    state.previous = state.active;
    state.active = staged;
    state.notice = "updated";
    handoff::report_progress(channel, 95, "正在登记新版");
    LIB_TRY_STATUS(write_state(context.root, state));
    handoff::report_progress(channel, 100, "升级完成，准备启动");
    return ok_status();
}

} // namespace lib
