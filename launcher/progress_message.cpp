#include "launcher/progress_message.h"

#include <algorithm>

namespace handoff {

void report_progress(progress::ProgressChannel *channel, unsigned percent, const std::string &text)
{
    if (channel)
        channel->Send(progress::ProgressMessage{std::min(percent, 100u), text});
}

} // namespace handoff
