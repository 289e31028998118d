#include "platform/profile/profile_file.h"

#include <cctype>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

std::string Trim(const std::string &text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return std::string();
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

bool SameNoCase(const std::string &a, const std::string &b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool FindValue(const std::string &path, const std::string &section, const std::string &key, std::string *value)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    std::stringstream content;
    content << file.rdbuf();
    std::string text = content.str();
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        text.erase(0, 3);
    std::istringstream lines(text);
    std::string line;
    bool inSection = false;
    while (std::getline(lines, line)) {
        const std::string trimmed = Trim(line);
        if (trimmed.empty() || trimmed[0] == ';')
            continue;
        if (trimmed[0] == '[') {
            const auto close = trimmed.find(']');
            inSection = close != std::string::npos && SameNoCase(Trim(trimmed.substr(1, close - 1)), section);
            continue;
        }
        if (!inSection)
            continue;
        const auto equals = trimmed.find('=');
        if (equals == std::string::npos || !SameNoCase(Trim(trimmed.substr(0, equals)), key))
            continue;
        std::string found = Trim(trimmed.substr(equals + 1));
        if (found.size() >= 2 && (found.front() == '"' || found.front() == '\'') && found.back() == found.front())
            found = found.substr(1, found.size() - 2);
        *value = found;
        return true;
    }
    return false;
}

} // namespace

std::string ReadProfileString(const std::string &path, const std::string &section, const std::string &key)
{
    std::string value;
    FindValue(path, section, key, &value);
    return value;
}

long long ReadProfileInt(const std::string &path, const std::string &section, const std::string &key,
                         long long fallback)
{
    std::string value;
    if (!FindValue(path, section, key, &value))
        return fallback;
    std::size_t at = 0;
    bool negative = false;
    if (at < value.size() && (value[at] == '-' || value[at] == '+'))
        negative = value[at++] == '-';
    if (at >= value.size() || !std::isdigit(static_cast<unsigned char>(value[at])))
        return 0;
    long long number = 0;
    for (; at < value.size() && std::isdigit(static_cast<unsigned char>(value[at])); ++at)
        number = number * 10 + (value[at] - '0');
    return negative ? -number : number;
}

} // namespace platform
