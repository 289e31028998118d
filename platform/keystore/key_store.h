#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The registry of the current user as files, one layout for every program:
// a key "Software\X\Y" is the folder <XDG_CONFIG_HOME>/registry/
// HKEY_CURRENT_USER/Software/X/Y (XDG_CONFIG_HOME when set and absolute, else
// ~/.config), its values the object of that folder's "values.json":
// {"Name": {"type": "REG_SZ", "data": "text"}}, REG_BINARY data in base64,
// REG_DWORD data a number. Every change rewrites values.json atomically
// (temporary file, fsync, rename, fsync of the folder) under a flock of the
// key's folder, so concurrent writers of one key do not lose each other's
// values. Renaming a key renames its folder. Plain C++ for programs that
// link no Qt. Results are Windows status codes, so callers keep theirs.

namespace platform::keystore {

constexpr int kSuccess = 0;
constexpr int kFileNotFound = 2;     // ERROR_FILE_NOT_FOUND: no such key or value
constexpr int kAccessDenied = 5;     // ERROR_ACCESS_DENIED
constexpr int kInvalidData = 13;     // ERROR_INVALID_DATA: values.json unreadable
constexpr int kAlreadyExists = 183;  // ERROR_ALREADY_EXISTS
constexpr int kUnsupportedType = 1630;   // ERROR_UNSUPPORTED_TYPE

enum class ValueType { String, Binary, Dword };

struct Value {
    ValueType type = ValueType::String;
    std::string data;        // text (UTF-8) or raw bytes
    std::uint32_t dword = 0;
};

// The folder of the hive (…/registry/HKEY_CURRENT_USER).
std::string HiveFolder();
// The folder of a key path ("Software\X" or "Software/X"); empty for a path
// with an empty, "." or ".." component.
std::string KeyFolder(const std::string &subKey);

class Key
{
public:
    // kFileNotFound when the key does not exist.
    static int Open(const std::string &subKey, Key *key);
    // Opens the key, making it (and its parents) when missing.
    static int Create(const std::string &subKey, Key *key);

    bool IsOpen() const { return !m_folder.empty(); }
    const std::string &Path() const { return m_path; }
    const std::string &Folder() const { return m_folder; }

    // kFileNotFound when the value (or the key, removed meanwhile) is absent.
    int Get(const std::string &name, Value *value) const;
    int SetString(const std::string &name, const std::string &text) const;
    int SetBinary(const std::string &name, const std::string &bytes) const;
    int SetDword(const std::string &name, std::uint32_t number) const;
    int DeleteValue(const std::string &name) const;
    // Names of the values, and of the direct subkeys, sorted.
    int ValueNames(std::vector<std::string> *names) const;
    int Subkeys(std::vector<std::string> *names) const;

private:
    int Set(const std::string &name, const Value &value) const;

    std::string m_path;
    std::string m_folder;
};

// Renames a key within its parent (kAlreadyExists when the target exists).
int RenameKey(const std::string &from, const std::string &to);
// Removes a key with everything below it; an absent key is kFileNotFound.
int DeleteKeyTree(const std::string &subKey);

} // namespace platform::keystore
