/*
 * Picks the staging path by the kind of feed: a feed folder goes straight to the folder staging,
 * while a managed feed gets a client and stages a candidate, with a failure also printed as one
 * JSON line.
 */
#include "launcher/stage_command.h"

#include "launcher/release/candidate_staging.h"
#include "launcher/release/feed_client.h"
#include "launcher/release/stdout_lines.h"
#include "launcher/update_config_loader.h"

namespace lib {

std::string stage_error_reason(const std::string &describedError)
{
    static const std::pair<const char *, const char *> kReasons[] = {
        {"server busy", "busy"},   {"network", "network"},   {"interrupted", "network"}, {"space", "disk"},
        {"another update", "locked"}, {"published", "withdrawn"}, {"withdrawn", "withdrawn"},
    };
    // The first row found anywhere in the text wins, so a message holding both "server busy" and
    // "network" gives "busy"; a text matching no row falls through to "verification".
    for (const auto &[keyword, reason] : kReasons)
        if (describedError.find(keyword) != std::string::npos)
            return reason;
    return "verification";
}

Result<std::string> run_stage(const LauncherContext &context)
{
    if (!is_managed_feed(context.config.feed))
        return stage_from_feed_directory(context);
    // The lambda catches the early return of LIB_TRY, so a client that cannot be built also gets
    // its reason line below.
    Result<std::string> staged = [&context]() -> Result<std::string> {
        LIB_TRY(const desktopdelta_http::FeedClient feed, desktopdelta_http::client_for_config(context.config));
        return desktopdelta::stage_candidate_release(context, feed);
    }();
    if (!staged.ok())
        print_line("{\"reason\":\"" + stage_error_reason(staged.error().describe()) + "\",\"status\":\"error\"}");
    return staged;
}

} // namespace lib
