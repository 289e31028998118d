#pragma once

// `setuplint --install-links|--repair-links key family name root
// desktopFolder programsFolder privateBase` and `--remove-links … rootsFile
// keepRoot keepGuide`: the product's shortcuts of one installation, with
// their journal in the registry. 0 done (or nothing to do), 1 a failure
// (one line on standard error), 2 invalid arguments or registration state.

namespace shell_entries {

int process(int argc, char **argv);

}   // namespace shell_entries
