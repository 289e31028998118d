#pragma once

#include "platform/pdfium/binding/pdfium_functions.h"

#include <initializer_list>
#include <string>

namespace platform {

// How a worker reads QRX_PDFIUM_PATH. With either rule an unset or empty
// value means the library beside the program, and only a regular file is
// ever opened: a FIFO or a device named there would block the load.
enum class PdfiumPathRule {
    FallBackBesideProgram, // a value that names no regular file is passed over silently
    ConfiguredFileOnly,    // a value that names no regular file fails the load
};

// The library file to load under the rule, as an absolute path; empty when
// the rule refuses the configured value.
std::string PdfiumLibraryPath(PdfiumPathRule rule);

// The library file of the document library's page reader, as an absolute
// path: QRX_PDFIUM_DLL_PATH when set and not empty, else the library beside
// the program; when that names no regular file, the library in
// fallbackFolder (the caller's folder above its library root).
std::string PdfiumReaderLibraryPath(const std::string &fallbackFolder);

// The PDF library loaded from a file, with the entry points a caller needs
// resolved by name. The library stays mapped when the object goes away
// (the library keeps its own state for the next load in the process); only
// Unload closes it.
class PdfiumModule : public PdfiumFunctions
{
public:
    enum class LoadResult { Loaded, NotLoadable, MissingFunction };

    PdfiumModule() = default;
    PdfiumModule(const PdfiumModule &) = delete;
    PdfiumModule &operator=(const PdfiumModule &) = delete;

    // Loads path (empty: NotLoadable) and resolves the required names in
    // their order; entry points not named stay null. MissingFunction leaves
    // the library loaded.
    LoadResult Load(const std::string &path, std::initializer_list<const char *> required);
    // Resolves the named entry points the loaded library has; those it
    // lacks stay null. A caller asks them only where it can do without.
    void ResolveOptional(std::initializer_list<const char *> names);
    // Closes the library and clears every entry point.
    void Unload();
    bool IsLoaded() const { return m_handle != nullptr; }

private:
    void *m_handle = nullptr;
};

} // namespace platform
