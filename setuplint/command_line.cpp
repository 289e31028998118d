/*
 * Picks one task from the option and the argument count and returns that task's result as the exit
 * code. The forms are tried in order, and a command line that fits none of them returns
 * kInvalidArguments.
 */
#include "setuplint/command_line.h"

#include "setuplint/file_compare.h"
#include "setuplint/installation_check.h"
#include "setuplint/shell_entries.h"
#include "setuplint/shortcut_query.h"

#include <clocale>
#include <cstdio>
#include <cstring>

namespace setuplint {
namespace {

constexpr int kInvalidArguments = 2;

bool is(const char *argument, const char *option)
{
    return std::strcmp(argument, option) == 0;
}

}   // namespace

int run(int argc, char **argv, const ExpectedFiles &table)
{
    // Takes only character handling from the environment; number formatting keeps its default.
    std::setlocale(LC_CTYPE, "");
    if (argc == 4 && is(argv[1], "--compare-file"))
        return compare_files(argv[2], argv[3]);
    // Sets just a minimum count here and hands over the whole argument vector.
    if (argc >= 2 && (is(argv[1], "--install-links") || is(argv[1], "--remove-links") || is(argv[1], "--repair-links")))
        return shell_entries::process(argc, argv);
    if (argc == 4) {
        if (is(argv[1], "--shortcut-points"))
            return shortcutPointsTo(argv[2], argv[3], false);
        if (is(argv[1], "--guide-in-root"))
            return shortcutPointsTo(argv[2], argv[3], true);
        return kInvalidArguments;
    }
    if (argc == 2 && argv[1][0] != '\0') {
        const int result = verify_installation(argv[1], table, stdout);
        std::fflush(stdout);
        return result;
    }
    return kInvalidArguments;
}

}   // namespace setuplint
