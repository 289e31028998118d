#pragma once

#include <string>

// Data protected for the current user, the stand-in of the Windows data
// protection call: AES-256-GCM under a 32-byte random key kept owner-only
// in "<local app data>/ZembrakVavorari/protect/user.key" (folder 0700, file
// 0600, made exclusively on first use). A key that is not the user's own,
// not a plain 32-byte file, or open to group or others is refused, so data
// of another user cannot be read back.
//
// Blob: "ZKDP" and version 1, the 12-byte nonce, the description's length
// (2 bytes, big-endian) and its UTF-8 bytes (authenticated, not secret), the
// ciphertext, the 16-byte tag. Plain C++; any thread.

namespace platform::protect {

// The key file of the current user (empty when no local data folder).
std::string UserKeyPath();

// false with *error set (English, for logs) when the key or the cipher
// cannot be used.
bool ProtectData(const std::string &plain, const std::string &description, std::string *blob,
                 std::string *error);
// false for a blob that is not ours, was changed, or was made under another
// key. *description receives the authenticated description.
bool UnprotectData(const std::string &blob, std::string *plain, std::string *description,
                   std::string *error);

// Overwrites the bytes with zeros and empties the text.
void Wipe(std::string *bytes);

} // namespace platform::protect
