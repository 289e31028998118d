#include "launcher/pipe_reader.h"

#include "launcher/release/json_positions.h"
#include "launcher/utf8_text.h"

#include <cerrno>
#include <unistd.h>

namespace launch_update {
namespace {

constexpr std::size_t kMaxDepth = 128;

// False: the reader ends.
bool Deliver(std::string line, JsonChannel &channel)
{
    if (!lib::is_valid_utf8(line))
        return false;
    if (!line.empty() && line.back() == '\n')
        line.pop_back();
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    nlohmann::json value;
    if (!parse_progress_line(line, &value))
        return true;   // skipped
    return channel.Send(std::move(value));
}

} // namespace

bool parse_progress_line(const std::string &line, nlohmann::json *value)
{
    if (manifest::JsonPositions::DeeperThan(line, kMaxDepth) != std::string_view::npos)
        return false;
    *value = nlohmann::json::parse(line, nullptr, false);
    return !value->is_discarded();
}

void pipe_reader_thread(int pipeFd, std::shared_ptr<JsonChannel> channel)
{
    std::string pending;
    char buffer[8192];
    for (bool going = true; going;) {
        const ssize_t got = ::read(pipeFd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            // The end of the output (or a broken pipe): a last line without
            // a line feed still counts.
            if (got == 0 && !pending.empty())
                Deliver(std::move(pending), *channel);
            break;
        }
        pending.append(buffer, static_cast<std::size_t>(got));
        for (std::size_t newline = pending.find('\n'); newline != std::string::npos; newline = pending.find('\n')) {
            std::string line = pending.substr(0, newline + 1);
            pending.erase(0, newline + 1);
            if (!Deliver(std::move(line), *channel)) {
                going = false;
                break;
            }
        }
    }
    ::close(pipeFd);
    channel->CloseSender();
}

} // namespace launch_update
