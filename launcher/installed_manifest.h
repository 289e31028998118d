#pragma once

#include "launcher/launcher_context.h"
#include "launcher/lib_error.h"
#include "launcher/release/release_manifest.h"
#include "launcher/state_file.h"

#include <string>

namespace registration {

// "manifests/<id>.json" of an installed release, opened with the trusted
// keys; it must name the release (id, version, sequence), else
// "installed manifest/state mismatch".
lib::Result<manifest::Manifest> read_installed_manifest(const lib::LauncherContext &context,
                                                        const lib::Release &release, bool checkExpiry);

// The GUI program of a release by its layout schema, relative to the
// release folder ("program/deskora" from schema 2, "deskora" before).
std::string application_path(std::uint32_t schema);

} // namespace registration
