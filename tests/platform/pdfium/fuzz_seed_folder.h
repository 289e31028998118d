#pragma once

// For the request fuzzers: requests name the seed PDFs by file name, so
// the fuzzer runs inside their folder. Call from LLVMFuzzerInitialize, which
// libFuzzer runs before it reads its arguments: relative corpus folders are
// made absolute first, and crash files still land in the folder the fuzzer
// was started in.

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

inline int RunInSeedFolder(int *argc, char ***argv, const char *folder)
{
    char here[PATH_MAX];
    if (!::getcwd(here, sizeof here))
        return 1;
    static std::vector<std::string> kept;
    static std::vector<char *> arguments;
    bool artifactPrefix = false;
    for (int i = 0; i < *argc; ++i) {
        std::string argument = (*argv)[i];
        artifactPrefix = artifactPrefix || argument.rfind("-artifact_prefix=", 0) == 0;
        if (i > 0 && !argument.empty() && argument[0] != '-' && argument[0] != '/')
            argument = std::string(here) + '/' + argument;
        kept.push_back(argument);
    }
    if (!artifactPrefix)
        kept.push_back(std::string("-artifact_prefix=") + here + '/');
    for (std::string &argument : kept)
        arguments.push_back(&argument[0]);
    arguments.push_back(nullptr);
    *argc = static_cast<int>(kept.size());
    *argv = arguments.data();
    return ::chdir(folder) == 0 ? 0 : 1;
}
