// Stands in for the GUI program deskora in an install tree that the
// launcher tests lay out: it behaves as "behaviour.txt" beside it says, so
// each signed release carries its own behaviour, and it records every start
// (arguments, folder, QT_QPA_PLATFORM) as one JSON line in the file that
// QRX_TEST_DESKTOP_LOG names.
//
// behaviour.txt, one "key=value" a line:
//   version=2.0.0.N       the program's own version (a health check with
//                         another version ends with 21, like deskora)
//   health=<code>         exit code of a health check (default 0)
//   health_sleep_ms=<n>   time a health check takes
//   run=<code>            exit code of a normal start (default 0)
//   run_sleep_ms=<n>      time a normal start runs
//   hold_lock=1           hold state/running.lock shared while running,
//                         exit 27 when that is refused, like deskora
//   helper=1              start a helper ("sleep 60") in its process group
//                         and record its pid as "helper"
#include "platform/lock/file_lock.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

std::string Folder(const std::string &path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

std::string OwnFolder()
{
    char buffer[4096];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return length > 0 ? Folder(std::string(buffer, static_cast<std::size_t>(length))) : ".";
}

std::map<std::string, std::string> ReadBehaviour(const std::string &folder)
{
    std::map<std::string, std::string> values;
    std::ifstream file(folder + "/behaviour.txt");
    std::string line;
    while (std::getline(file, line)) {
        const auto equals = line.find('=');
        if (equals != std::string::npos)
            values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return values;
}

int Number(const std::map<std::string, std::string> &values, const std::string &key, int fallback)
{
    const auto found = values.find(key);
    return found == values.end() ? fallback : std::atoi(found->second.c_str());
}

std::string Quote(const std::string &text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

void Record(const std::string &mode, const std::vector<std::string> &arguments, const std::string &folder,
            long helper)
{
    const char *log = std::getenv("QRX_TEST_DESKTOP_LOG");
    if (!log || !*log)
        return;
    char cwd[4096] = {0};
    if (!::getcwd(cwd, sizeof cwd))
        cwd[0] = 0;
    const char *qpa = std::getenv("QT_QPA_PLATFORM");
    std::string line = "{\"mode\":" + Quote(mode) + ",\"folder\":" + Quote(folder) + ",\"cwd\":" + Quote(cwd)
        + ",\"qpa\":" + Quote(qpa ? qpa : "") + ",\"pid\":" + std::to_string(::getpid())
        + ",\"helper\":" + std::to_string(helper) + ",\"args\":[";
    for (std::size_t i = 0; i < arguments.size(); ++i)
        line += (i ? "," : "") + Quote(arguments[i]);
    line += "]}\n";
    if (FILE *file = std::fopen(log, "a")) {
        std::fputs(line.c_str(), file);
        std::fclose(file);
    }
}

long StartHelper()
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execlp("sleep", "sleep", "60", static_cast<char *>(nullptr));
        ::_exit(127);
    }
    return pid;
}

} // namespace

int main(int argc, char **argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const std::string folder = OwnFolder();
    const auto behaviour = ReadBehaviour(folder);
    const bool health = !arguments.empty()
        && (arguments[0] == "--update-health-check" || arguments[0] == "--fast-health-check");
    const long helper = Number(behaviour, "helper", 0) ? StartHelper() : 0;
    Record(health ? "health" : "run", arguments, folder, helper);
    if (health) {
        std::this_thread::sleep_for(std::chrono::milliseconds(Number(behaviour, "health_sleep_ms", 0)));
        const auto version = behaviour.find("version");
        if (arguments.size() != 2 || version == behaviour.end() || arguments[1] != version->second)
            return 21;
        return Number(behaviour, "health", 0);
    }
    platform::FileLock lock;
    if (Number(behaviour, "hold_lock", 0)) {
        // The program lies in versions/<id>/program (or versions/<id>).
        std::string root = Folder(Folder(folder));
        if (folder.size() >= 8 && folder.compare(folder.size() - 8, 8, "/program") == 0)
            root = Folder(root);
        if (!lock.Acquire(root + "/state/running.lock", platform::LockMode::Shared))
            return 27;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(Number(behaviour, "run_sleep_ms", 0)));
    return Number(behaviour, "run", 0);
}
