/*
 * Chooses which library file to load, opens it with dlopen and fills the inherited function
 * pointers by name. The two path functions only pick a candidate; its last choice is not checked
 * for existence, so a missing file shows up as NotLoadable from Load. Load comes first, then
 * ResolveOptional, and Unload ends the use of every pointer.
 */
#include "platform/pdfium/binding/pdfium_module.h"

#include "platform/files/file_names.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <type_traits>

namespace platform {
namespace {

bool IsRegularFile(const std::string &path)
{
    // stat follows symbolic links, so a link to a regular file counts as one.
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// A path with a "/" in it, so the loader never searches its library path.
std::string Absolute(const std::string &path)
{
    if (!path.empty() && path.front() == '/')
        return path;
    // With a null buffer getcwd allocates the result, which is freed below.
    char *here = ::getcwd(nullptr, 0);
    if (!here)
        return std::string();
    std::string absolute = std::string(here) + '/' + path;
    std::free(here);
    return absolute;
}

std::string ProgramFolder()
{
    char buffer[4096];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0)
        return std::string();
    // readlink adds no terminator, so the length bounds the string. /opt/app/worker gives
    // /opt/app.
    const std::string program(buffer, static_cast<size_t>(length));
    return program.substr(0, program.rfind('/'));
}

} // namespace

std::string PdfiumLibraryPath(PdfiumPathRule rule)
{
    const char *configured = std::getenv("QRX_PDFIUM_PATH");
    if (configured && *configured) {
        const std::string path = configured;
        if (IsRegularFile(path))
            return Absolute(path);
        if (rule == PdfiumPathRule::ConfiguredFileOnly)
            return std::string();
    }
    return ProgramFolder() + '/' + LibraryFileName("pdfium.dll");
}

std::string PdfiumReaderLibraryPath(const std::string &fallbackFolder)
{
    const std::string library = LibraryFileName("pdfium.dll");
    const char *configured = std::getenv("QRX_PDFIUM_DLL_PATH");
    std::string path = configured && *configured ? std::string(configured) : ProgramFolder() + '/' + library;
    // A configured path that fails goes straight to the fallback folder; the program's own folder
    // is not tried.
    if (!IsRegularFile(path))
        path = fallbackFolder + '/' + library;
    return Absolute(path);
}

PdfiumModule::LoadResult PdfiumModule::Load(const std::string &path, std::initializer_list<const char *> required)
{
    // RTLD_NOW: a library with unresolved symbols fails here, not in a call.
    m_handle = path.empty() ? nullptr : ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle)
        return LoadResult::NotLoadable;
    // Stops at the first name that is missing; slots filled before it keep their values. A name
    // absent from VisitEntryPoints also counts as missing.
    for (const char *wanted : required) {
        bool found = false;
        VisitEntryPoints(*this, [&](const char *name, auto &slot) {
            if (std::strcmp(name, wanted) != 0)
                return;
            // slot is a reference to a pointer, so the reference is removed to get the type to
            // cast to.
            slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(::dlsym(m_handle, name));
            found = slot != nullptr;
        });
        if (!found)
            return LoadResult::MissingFunction;
    }
    return LoadResult::Loaded;
}

void PdfiumModule::ResolveOptional(std::initializer_list<const char *> names)
{
    // dlsym with a null handle would search the symbols already in the process instead of failing.
    if (!m_handle)
        return;
    for (const char *wanted : names) {
        VisitEntryPoints(*this, [&](const char *name, auto &slot) {
            if (std::strcmp(name, wanted) == 0)
                slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(::dlsym(m_handle, name));
        });
    }
}

void PdfiumModule::Unload()
{
    // Assigning through the base clears just the function pointers and keeps m_handle for dlclose;
    // no slot is left pointing into an unmapped library.
    static_cast<PdfiumFunctions &>(*this) = PdfiumFunctions();
    if (m_handle)
        ::dlclose(m_handle);
    m_handle = nullptr;
}

} // namespace platform
