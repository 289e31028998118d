#pragma once

#include "setuplint/expected_file.h"

// The whole command line of setuplint and its exit codes; the program's
// main only passes its arguments and its built-in file table.

namespace setuplint {

int run(int argc, char **argv, const ExpectedFiles &table);

}   // namespace setuplint
