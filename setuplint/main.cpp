#include "setuplint/command_line.h"
#include "setuplint/expected_files.h"

int main(int argc, char **argv)
{
    return setuplint::run(argc, argv, setuplint::kExpectedFiles);
}
