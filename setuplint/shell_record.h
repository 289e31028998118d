#pragma once

#include "platform/keystore/key_store.h"

#include <string>

// A key of the current user's registry (the key store) as the shortcut
// commands use it: a key that is not there reads as an empty one, values of
// the wrong type read as missing, oversized values are refused.

namespace shell_entries {

constexpr std::size_t kMaxRecordValue = 1048576;

class Reg
{
public:
    // create: open the key, making it when missing; otherwise a missing key
    // leaves the holder null. Any other error: "cannot open shell record".
    Reg(const std::string &name, bool create);

    bool null() const { return !m_key.IsOpen(); }
    const std::string &name() const { return m_name; }

    std::string str(const std::string &value) const;
    // The bytes of a REG_BINARY value; empty when missing or of another type.
    std::string get(const std::string &value) const;
    // Whether the value exists, and as a string.
    bool exists(const std::string &value, bool *isString) const;

    void string(const std::string &value, const std::string &text) const;   // "cannot record shell folder"
    void binary(const std::string &value, const std::string &bytes) const;   // "cannot journal shell record"
    bool erase(const std::string &value) const;
    std::vector<std::string> subkeys() const;   // "cannot enumerate installed products"

private:
    bool read(const std::string &value, platform::keystore::Value *out) const;

    std::string m_name;
    platform::keystore::Key m_key;
};

}   // namespace shell_entries
