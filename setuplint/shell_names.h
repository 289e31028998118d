#pragma once

#include <stdexcept>
#include <string>

// The vocabulary of setuplint's shortcut commands: their one failure type,
// the fixed names of an installation and the path and name helpers. Paths,
// names and registry strings compare without regard to (ASCII) case, as the
// setup program writes them in any case.

namespace shell_entries {

// A fixed English message that ends the command with exit code 1.
class Failure : public std::runtime_error
{
public:
    explicit Failure(const char *message) : std::runtime_error(message) { }
};

inline void check(bool condition, const char *message)
{
    if (!condition)
        throw Failure(message);
}

// The per-user uninstall key, with its trailing separator.
extern const std::string arp;
// The start program, the uninstallers and guide texts of the two editions,
// as they lie in an installation root.
extern const std::string start;   // "Tarvic2.0"
extern const std::string customerRemove;   // "卸载Tarvic2.0"
extern const std::string customerGuide;   // "使用说明.txt"
extern const std::string remove;   // "卸载测试版"
extern const std::string guide;   // "测试说明.txt"
// Where each family's default registration lies.
extern const std::string defaultRegistration;   // "Software\ZembrakVavorari\Desktop"

// A shortcut's file: the link's name with ".desktop" for ".lnk".
std::string linkFile(const std::string &stem);

bool same(const std::string &a, const std::string &b);   // ignoring ASCII case
bool startsWith(const std::string &text, const std::string &prefix);   // exactly
bool startsWithNoCase(const std::string &text, const std::string &prefix);
bool endsWithNoCase(const std::string &text, const std::string &suffix);

std::string path(const std::string &a, const std::string &b);
std::string parent(const std::string &p);
// The last part of p.
std::string leafOf(const std::string &p);

bool leaf(const std::string &name);
bool numericPart(const std::string &text);

}   // namespace shell_entries
