#include "setuplint/shell_link.h"

#include "setuplint/shell_files.h"
#include "setuplint/shell_names.h"

#include <cstdio>
#include <map>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace shell_entries {
namespace {

const char kGroup[] = "[Desktop Entry]";

bool document(const std::string &target)
{
    return endsWithNoCase(target, ".txt");
}

// The escapes of a desktop entry value.
std::string escapeValue(const std::string &text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    if (!out.empty() && out.front() == ' ')
        out.replace(0, 1, "\\s");
    return out;
}

bool unescapeValue(const std::string &text, std::string *out)
{
    out->clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            *out += text[i];
            continue;
        }
        if (++i == text.size())
            return false;
        switch (text[i]) {
        case '\\':
            *out += '\\';
            break;
        case 'n':
            *out += '\n';
            break;
        case 't':
            *out += '\t';
            break;
        case 'r':
            *out += '\r';
            break;
        case 's':
            *out += ' ';
            break;
        default:
            *out += '\\';
            *out += text[i];   // an Exec escape, read later
        }
    }
    return true;
}

// Exec's one quoted argument: '"', '`', '$' and '\' escaped, '%' doubled.
std::string quoteExec(const std::string &target)
{
    std::string out = "\"";
    for (char c : target) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            out += '\\';
        if (c == '%')
            out += '%';
        out += c;
    }
    return out + "\"";
}

// The arguments of an (unescaped) Exec value; false when it cannot be read.
bool splitExec(const std::string &exec, std::vector<std::string> *arguments)
{
    std::size_t i = 0;
    while (i < exec.size()) {
        if (exec[i] == ' ') {
            ++i;
            continue;
        }
        std::string argument;
        if (exec[i] == '"') {
            for (++i;; ++i) {
                if (i == exec.size())
                    return false;
                if (exec[i] == '"')
                    break;
                if (exec[i] == '\\' && i + 1 < exec.size())
                    ++i;
                argument += exec[i];
            }
            ++i;
            if (i < exec.size() && exec[i] != ' ')
                return false;
        } else {
            while (i < exec.size() && exec[i] != ' ')
                argument += exec[i++];
        }
        std::string plain;
        for (std::size_t k = 0; k < argument.size(); ++k) {
            if (argument[k] == '%') {
                if (k + 1 < argument.size() && argument[k + 1] == '%') {
                    plain += '%';
                    ++k;
                    continue;
                }
                return false;   // a field code is an argument of its own
            }
            plain += argument[k];
        }
        arguments->push_back(plain);
    }
    return true;
}

bool unreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
        || c == '_' || c == '~' || c == '/';
}

std::string fileUrl(const std::string &target)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string out = "file://";
    for (unsigned char c : target) {
        if (unreserved(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string pathOfUrl(const std::string &url)
{
    if (!startsWith(url, "file:///"))
        return {};
    std::string out;
    for (std::size_t i = 7; i < url.size(); ++i) {
        if (url[i] != '%') {
            out += url[i];
            continue;
        }
        const int high = i + 2 < url.size() ? hexDigit(url[i + 1]) : -1;
        const int low = i + 2 < url.size() ? hexDigit(url[i + 2]) : -1;
        if (high < 0 || low < 0)
            return {};
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

struct Entry {
    bool readable = false;
    bool onlyOurGroup = true;
    std::vector<std::pair<std::string, std::string>> keys;   // unescaped, in file order
};

Entry parse(const std::string &bytes)
{
    Entry entry;
    std::size_t at = 0;
    bool inGroup = false;
    bool sawGroup = false;
    while (at < bytes.size()) {
        std::size_t end = bytes.find('\n', at);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        if (line[0] == '[') {
            inGroup = line == kGroup && !sawGroup;
            if (inGroup)
                sawGroup = true;
            else
                entry.onlyOurGroup = false;
            continue;
        }
        if (!inGroup)
            continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos)
            return {};
        std::string key = line.substr(0, equals);
        while (!key.empty() && key.back() == ' ')
            key.pop_back();
        std::string raw = line.substr(equals + 1);
        while (!raw.empty() && raw.front() == ' ')
            raw.erase(0, 1);
        std::string value;
        if (!unescapeValue(raw, &value))
            return {};
        entry.keys.emplace_back(key, value);
    }
    entry.readable = sawGroup;
    return entry;
}

std::string readShortcut(const std::string &file)
{
    try {
        return read(file);
    } catch (const Failure &) {
        return {};
    }
}

struct Target {
    std::string path;
    std::vector<std::string> arguments;
};

// The target of an entry, and what Exec passes besides it.
Target targetOf(const std::map<std::string, std::string> &keys)
{
    Target target;
    const auto type = keys.find("Type");
    if (type != keys.end() && type->second == "Link") {
        const auto url = keys.find("URL");
        if (url != keys.end())
            target.path = pathOfUrl(url->second);
        return target;
    }
    const auto exec = keys.find("Exec");
    std::vector<std::string> arguments;
    if (exec == keys.end() || !splitExec(exec->second, &arguments) || arguments.empty())
        return target;
    target.path = arguments.front();
    target.arguments.assign(arguments.begin() + 1, arguments.end());
    return target;
}

}   // namespace

std::string Link::compose(const std::string &target, const std::string &workingFolder, bool icon,
                          const std::string &displayName)
{
    std::string text = std::string(kGroup) + "\n";
    if (document(target))
        text += "Type=Link\nName=" + escapeValue(displayName) + "\nURL=" + escapeValue(fileUrl(target)) + "\n";
    else
        text +=
            "Type=Application\nName=" + escapeValue(displayName) + "\nExec=" + escapeValue(quoteExec(target)) + "\n";
    text += "Path=" + escapeValue(workingFolder) + "\n";
    if (icon)
        text += "Icon=" + escapeValue(target) + "\n";
    return text;
}

void Link::save(const std::string &target, const std::string &workingFolder, const std::string &file, bool icon,
                const std::string &displayName)
{
    check(!target.empty() && target.find('\n') == std::string::npos, "cannot generate shortcut");
    const std::string bytes = compose(target, workingFolder, icon, displayName);
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    check(fd >= 0, "cannot generate shortcut");
    std::size_t done = 0;
    bool ok = true;
    while (ok && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        ok = n > 0;
        if (ok)
            done += static_cast<std::size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    ::close(fd);
    check(ok, "cannot generate shortcut");
}

std::string Link::standard(const std::string &file, std::string *workingFolder)
{
    workingFolder->clear();
    const Entry entry = parse(readShortcut(file));
    if (!entry.readable || !entry.onlyOurGroup)
        return {};
    std::map<std::string, std::string> keys;
    for (const auto &[key, value] : entry.keys) {
        const bool known =
            key == "Type" || key == "Name" || key == "Exec" || key == "URL" || key == "Path" || key == "Icon";
        if (!known || !keys.emplace(key, value).second)
            return {};
    }
    const auto type = keys.find("Type");
    if (type == keys.end() || (type->second != "Application" && type->second != "Link"))
        return {};
    if (keys.count(type->second == "Link" ? "Exec" : "URL"))
        return {};
    const Target target = targetOf(keys);
    if (target.path.empty() || !target.arguments.empty())
        return {};
    const auto icon = keys.find("Icon");
    if (icon != keys.end() && !icon->second.empty() && icon->second != target.path)
        return {};
    const auto folder = keys.find("Path");
    if (folder != keys.end())
        *workingFolder = folder->second;
    return target.path;
}

std::string Link::rawTarget(const std::string &file)
{
    const Entry entry = parse(readShortcut(file));
    if (!entry.readable)
        return {};
    std::map<std::string, std::string> keys;
    for (const auto &[key, value] : entry.keys)
        keys.emplace(key, value);
    return targetOf(keys).path;
}

}   // namespace shell_entries
