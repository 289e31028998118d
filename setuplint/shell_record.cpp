#include "setuplint/shell_record.h"

#include "setuplint/shell_names.h"

namespace shell_entries {

namespace keystore = platform::keystore;

namespace {

std::string withoutTrailingSeparator(std::string name)
{
    while (!name.empty() && (name.back() == '\\' || name.back() == '/'))
        name.pop_back();
    return name;
}

}   // namespace

Reg::Reg(const std::string &name, bool create) : m_name(withoutTrailingSeparator(name))
{
    const int result = create ? keystore::Key::Create(m_name, &m_key) : keystore::Key::Open(m_name, &m_key);
    if (result == keystore::kFileNotFound && !create)
        return;
    check(result == keystore::kSuccess, "cannot open shell record");
}

bool Reg::read(const std::string &value, keystore::Value *out) const
{
    if (null())
        return false;
    const int result = m_key.Get(value, out);
    if (result == keystore::kFileNotFound || result == keystore::kUnsupportedType)
        return false;
    check(result == keystore::kSuccess, "invalid shell record");
    check(out->type == keystore::ValueType::Dword || out->data.size() <= kMaxRecordValue, "invalid shell record");
    return true;
}

std::string Reg::str(const std::string &value) const
{
    keystore::Value v;
    if (!read(value, &v) || v.type != keystore::ValueType::String)
        return {};
    // A string that carries its terminator inside is cut there, as the
    // registry's readers do.
    return v.data.substr(0, v.data.find('\0'));
}

std::string Reg::get(const std::string &value) const
{
    keystore::Value v;
    if (!read(value, &v) || v.type != keystore::ValueType::Binary)
        return {};
    return v.data;
}

bool Reg::exists(const std::string &value, bool *isString) const
{
    keystore::Value v;
    if (read(value, &v)) {
        *isString = v.type == keystore::ValueType::String;
        return true;
    }
    // A value of a type the store does not carry is there all the same.
    if (null() || m_key.Get(value, &v) != keystore::kUnsupportedType)
        return false;
    *isString = false;
    return true;
}

void Reg::string(const std::string &value, const std::string &text) const
{
    check(!null() && m_key.SetString(value, text) == keystore::kSuccess, "cannot record shell folder");
}

void Reg::binary(const std::string &value, const std::string &bytes) const
{
    check(!null() && m_key.SetBinary(value, bytes) == keystore::kSuccess, "cannot journal shell record");
}

bool Reg::erase(const std::string &value) const
{
    if (null())
        return true;
    const int result = m_key.DeleteValue(value);
    return result == keystore::kSuccess || result == keystore::kFileNotFound;
}

std::vector<std::string> Reg::subkeys() const
{
    std::vector<std::string> names;
    if (null())
        return names;
    check(m_key.Subkeys(&names) == keystore::kSuccess, "cannot enumerate installed products");
    return names;
}

}   // namespace shell_entries
