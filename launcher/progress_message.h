#pragma once

#include "launcher/channel.h"

#include <memory>
#include <string>

namespace progress {

// One report to the progress window: a percentage (0 to 100) and a text.
struct ProgressMessage {
    unsigned percent = 0;
    std::string text;
};

using ProgressChannel = lib::Channel<ProgressMessage>;

} // namespace progress

namespace handoff {

// Sends the report when there is a channel; above 100 is sent as 100. A
// window that is gone swallows it.
void report_progress(progress::ProgressChannel *channel, unsigned percent, const std::string &text);

} // namespace handoff
