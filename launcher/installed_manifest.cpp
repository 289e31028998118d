/*
 * Loads the stored manifest of an installed release and picks the program path that fits a layout
 * schema.
 */
#include "launcher/installed_manifest.h"

#include "launcher/release/install_root_files.h"
#include "launcher/release/release_paths.h"
#include "platform/files/file_names.h"

namespace registration {

lib::Result<manifest::Manifest> read_installed_manifest(const lib::LauncherContext &context,
                                                        const lib::Release &release, bool checkExpiry)
{
    LIB_TRY(const manifest::JoinedPath path,
            manifest::join_release_path(context.root, "manifests/" + release.id + ".json"));
    LIB_TRY(const std::string bytes, lib::read_file_limited(path, 8388608));
    LIB_TRY(manifest::Manifest m, manifest::parse_release_manifest(bytes, context.config, checkExpiry));
    // The file was found by the id in its name alone, so its content must agree as well: a
    // manifest stored under the wrong id, or state with another version or sequence, is refused
    // even though it parsed.
    if (m.release_id != release.id || m.version != release.version || m.sequence != release.sequence)
        return lib::Error("installed manifest/state mismatch");
    return m;
}

std::string application_path(std::uint32_t schema)
{
    return platform::ProgramFileName(schema >= 2 ? "program/deskora.exe" : "deskora.exe");
}

} // namespace registration
