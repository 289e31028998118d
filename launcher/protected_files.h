#pragma once

#include "launcher/inventory.h"
#include "launcher/lib_error.h"
#include "launcher/release/release_manifest.h"
#include "launcher/release/release_paths.h"

#include <string_view>
#include <vector>

namespace handoff {

// Files kept read-only once placed and shared between release folders by
// hard links: below the program's library, template, runtime and
// third-party folders, or by extension (scripts, images, fonts, libraries,
// programs, archives), compared without ASCII case.
bool is_protected_path(std::string_view path);

// The inventory holds the path read-only with the Asset's size.
bool holds_read_only_copy(const inventory::ReleaseInventory &inventory, const manifest::Asset &asset);

// Some protected file of the list is not held read-only with its size.
bool protection_changed(const std::vector<manifest::Asset> &files, const inventory::ReleaseInventory &inventory);

// Takes every write permission away (read-only is: the owner may not write).
lib::Status make_read_only(const manifest::JoinedPath &path);

} // namespace handoff
