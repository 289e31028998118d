#pragma once

#include <string>
#include <string_view>
#include <vector>

// Programs and libraries are named the Windows way throughout the product
// ("pagegleam.exe", "pdfium.dll"); on Linux a program has no suffix and a
// library is "lib<name>.so". Every other file name keeps its spelling, also
// data files that merely end in ".dll" (the city list "cities.dll"), so
// callers convert only names they know to be programs or libraries.

namespace platform {

// "pagegleam.exe" -> "pagegleam"; a name without ".exe" is returned as it is.
// A leading folder part ("runtime/python/python.exe") is kept.
std::string ProgramFileName(std::string_view windowsName);

// "pdfium.dll" -> "libpdfium.so", "pdfium" -> "libpdfium.so"; a leading
// folder part is kept.
std::string LibraryFileName(std::string_view windowsName);

enum class FileKind { Program, Library, Other };

// The kind of a file of an install tree by its Linux name: shared objects
// ("libx.so", "libx.so.1.2") are libraries, a file whose last path part is
// one of programNames is a program, everything else is data. Released files
// of the first two kinds must be executable.
FileKind FileKindOf(std::string_view path, const std::vector<std::string> &programNames);

} // namespace platform
