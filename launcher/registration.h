#pragma once

#include "launcher/launcher_context.h"
#include "launcher/lib_error.h"
#include "launcher/release/release_manifest.h"
#include "platform/keystore/key_store.h"

#include <optional>
#include <string>

// The installer's records of an installation: installation.ini in the root
// and the uninstall registration in the key store, whose DisplayVersion the
// launcher keeps equal to the active release's version.

namespace registration {

// Best effort: checks that the registration belongs to this root, records
// the active version and brings the user guide in step; any failure is one
// line on standard error ("Cannot refresh installation registration: ...").
// A second refresh of the same product while one runs does nothing.
void refresh_installation_registration(const lib::LauncherContext &context);

// One value of installation.ini (empty when absent); longer than 126 UTF-16
// units fails "invalid installation metadata".
lib::Result<std::string> read_installation_value(const std::string &iniPath, const std::string &section,
                                                 const std::string &key);

// The key of the current user, nothing when it does not exist.
lib::Result<std::optional<platform::keystore::Key>> open_registration_key(const std::string &subKey);
lib::Result<std::string> read_registry_string(const platform::keystore::Key &key, const std::string &name);
lib::Result<bool> install_location_matches(const platform::keystore::Key &key, const std::string &root);
lib::Status record_active_version(const platform::keystore::Key &key, const std::string &version);

// The entry name: "<product>-<installer version>", "-copy-<n>" for n above 1.
std::string registration_entry_name(const std::string &product, const std::string &installerVersion,
                                    std::uint32_t copyIndex);

// The guide step: when installation.ini says the launcher owns the guide,
// brings it in step with the release (or removes an unchanged one).
lib::Status sync_managed_guide(const std::string &root, const manifest::Manifest &active, bool removal);

} // namespace registration
