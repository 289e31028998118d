#include "setuplint/shell_names.h"

#include <algorithm>

namespace shell_entries {

const std::string arp = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";
const std::string start = "Tarvic2.0";
const std::string customerRemove = "卸载Tarvic2.0";
const std::string customerGuide = "使用说明.txt";
const std::string remove = "卸载测试版";
const std::string guide = "测试说明.txt";
const std::string defaultRegistration = "Software\\ZembrakVavorari\\Desktop";

namespace {

char fold(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalNoCase(const char *a, const char *b, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        if (fold(a[i]) != fold(b[i]))
            return false;
    return true;
}

}   // namespace

std::string linkFile(const std::string &stem)
{
    return stem + ".desktop";
}

bool same(const std::string &a, const std::string &b)
{
    return a.size() == b.size() && equalNoCase(a.data(), b.data(), a.size());
}

bool startsWith(const std::string &text, const std::string &prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool startsWithNoCase(const std::string &text, const std::string &prefix)
{
    return text.size() >= prefix.size() && equalNoCase(text.data(), prefix.data(), prefix.size());
}

bool endsWithNoCase(const std::string &text, const std::string &suffix)
{
    return text.size() >= suffix.size()
        && equalNoCase(text.data() + text.size() - suffix.size(), suffix.data(), suffix.size());
}

std::string path(const std::string &a, const std::string &b)
{
    return a + '/' + b;
}

std::string parent(const std::string &p)
{
    const std::string::size_type slash = p.find_last_of('/');
    return slash == std::string::npos ? std::string() : p.substr(0, slash);
}

std::string leafOf(const std::string &p)
{
    const std::string::size_type slash = p.find_last_of('/');
    return slash == std::string::npos ? p : p.substr(slash + 1);
}

bool leaf(const std::string &name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    return name.find_first_of("/\\:*?\"<>|") == std::string::npos;
}

bool numericPart(const std::string &text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}   // namespace shell_entries
