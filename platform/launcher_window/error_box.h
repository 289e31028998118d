#pragma once

#include <string>

namespace platform {

// A modal message box with the error sign and one OK button, waiting until
// the user closes it; without a display the caption and text go to standard
// error as one line.
void ShowErrorBox(const std::string &caption, const std::string &text);

} // namespace platform
