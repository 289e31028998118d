#include "launcher/command_dispatch.h"
#include "launcher/update_config_digest.h"

#include <csignal>

int main(int argc, char **argv)
{
    // A reader that went away (the GUI, the stage session) must not end us.
    std::signal(SIGPIPE, SIG_IGN);
    return entry::run_launcher(std::vector<std::string>(argv + 1, argv + argc), lib::kTrustedUpdateConfigSha256);
}
