#include "platform/keystore/key_store.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace platform::keystore {
namespace {

using Json = nlohmann::json;

const char kValuesFile[] = "values.json";
constexpr int kMaxValueDepth = 8;

int StatusOf(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return kFileNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
        return kAccessDenied;
    case EEXIST:
    case ENOTEMPTY:
        return kAlreadyExists;
    default:
        return kInvalidData;
    }
}

std::string Base64Encode(const std::string &bytes)
{
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8)
            | static_cast<unsigned char>(bytes[i + 2]);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    if (i < bytes.size()) {
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size())
            v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

bool Base64Decode(const std::string &text, std::string *bytes)
{
    bytes->clear();
    unsigned buffer = 0;
    int bits = 0;
    std::size_t padding = 0;
    for (char c : text) {
        int value;
        if (c >= 'A' && c <= 'Z')
            value = c - 'A';
        else if (c >= 'a' && c <= 'z')
            value = c - 'a' + 26;
        else if (c >= '0' && c <= '9')
            value = c - '0' + 52;
        else if (c == '+')
            value = 62;
        else if (c == '/')
            value = 63;
        else if (c == '=') {
            ++padding;
            continue;
        } else {
            return false;
        }
        if (padding)
            return false;
        buffer = (buffer << 6) | static_cast<unsigned>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes->push_back(static_cast<char>((buffer >> bits) & 0xff));
        }
    }
    return padding <= 2 && (text.size() % 4) == 0;
}

bool ConfigHome(std::string *folder)
{
    const char *config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/') {
        *folder = config;
        return true;
    }
    const char *home = std::getenv("HOME");
    if (home && home[0] == '/') {
        *folder = std::string(home) + "/.config";
        return true;
    }
    return false;
}

bool MakeFolders(const std::string &path, int *error)
{
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            *error = errno;
            return false;
        }
        if (slash == std::string::npos)
            return true;
    }
}

bool IsFolder(const std::string &path)
{
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Reads values.json of the folder; a missing file is an empty object.
int ReadValues(const std::string &folder, Json *values)
{
    const std::string path = folder + "/" + kValuesFile;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        if (errno == ENOENT) {
            *values = Json::object();
            return IsFolder(folder) ? kSuccess : kFileNotFound;
        }
        return StatusOf(errno);
    }
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int error = errno;
            ::close(fd);
            return StatusOf(error);
        }
        if (got == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    // A value holds a text, a number or base64 in an object of its own: a
    // file nested deeper is not ours, and writing it back would recurse once
    // a level.
    bool tooDeep = false;
    *values = Json::parse(
        bytes,
        [&tooDeep](int depth, Json::parse_event_t, Json &) {
            if (depth > kMaxValueDepth)
                tooDeep = true;
            return !tooDeep;
        },
        false);
    if (tooDeep || values->is_discarded() || !values->is_object())
        return kInvalidData;
    return kSuccess;
}

int WriteValues(const std::string &folder, const Json &values)
{
    const std::string path = folder + "/" + kValuesFile;
    const std::string temporary = folder + "/values.tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return StatusOf(errno);
    const std::string bytes = values.dump(2);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0) {
            const int error = errno;
            ::close(fd);
            return StatusOf(error);
        }
        done += static_cast<std::size_t>(written);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0)
        return StatusOf(errno);
    if (::rename(temporary.c_str(), path.c_str()) != 0)
        return StatusOf(errno);
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return kSuccess;
}

// Holds an exclusive flock on the key's folder while its values change.
class FolderLock
{
public:
    explicit FolderLock(const std::string &folder)
        : m_fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (m_fd >= 0)
            while (::flock(m_fd, LOCK_EX) != 0 && errno == EINTR) {
            }
    }
    ~FolderLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool Held() const { return m_fd >= 0; }

private:
    int m_fd;
};

int RemoveEntry(const char *path, const struct stat *, int, struct FTW *)
{
    return ::remove(path);
}

} // namespace

std::string HiveFolder()
{
    std::string config;
    if (!ConfigHome(&config))
        return std::string();
    return config + "/registry/HKEY_CURRENT_USER";
}

std::string KeyFolder(const std::string &subKey)
{
    const std::string hive = HiveFolder();
    if (hive.empty())
        return std::string();
    std::string folder = hive;
    std::size_t start = 0;
    while (start <= subKey.size()) {
        std::size_t end = subKey.find_first_of("\\/", start);
        if (end == std::string::npos)
            end = subKey.size();
        const std::string part = subKey.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return std::string();
        folder += "/" + part;
        start = end + 1;
    }
    return folder;
}

int Key::Open(const std::string &subKey, Key *key)
{
    const std::string folder = KeyFolder(subKey);
    if (folder.empty())
        return kFileNotFound;
    struct stat info;
    if (::lstat(folder.c_str(), &info) != 0)
        return StatusOf(errno);
    if (!S_ISDIR(info.st_mode))
        return kFileNotFound;
    key->m_path = subKey;
    key->m_folder = folder;
    return kSuccess;
}

int Key::Create(const std::string &subKey, Key *key)
{
    const std::string folder = KeyFolder(subKey);
    if (folder.empty())
        return kFileNotFound;
    int error = 0;
    if (!MakeFolders(folder, &error))
        return StatusOf(error);
    return Open(subKey, key);
}

int Key::Get(const std::string &name, Value *value) const
{
    Json values;
    const int status = ReadValues(m_folder, &values);
    if (status != kSuccess)
        return status;
    const auto found = values.find(name);
    if (found == values.end())
        return kFileNotFound;
    const Json &entry = *found;
    if (!entry.is_object() || !entry.contains("type") || !entry.contains("data") || !entry["type"].is_string())
        return kInvalidData;
    const std::string type = entry["type"].get<std::string>();
    const Json &data = entry["data"];
    if (type == "REG_SZ" && data.is_string()) {
        value->type = ValueType::String;
        value->data = data.get<std::string>();
        return kSuccess;
    }
    if (type == "REG_BINARY" && data.is_string()) {
        value->type = ValueType::Binary;
        return Base64Decode(data.get<std::string>(), &value->data) ? kSuccess : kInvalidData;
    }
    if (type == "REG_DWORD" && data.is_number_unsigned() && data.get<std::uint64_t>() <= 0xffffffffu) {
        value->type = ValueType::Dword;
        value->dword = data.get<std::uint32_t>();
        return kSuccess;
    }
    return kUnsupportedType;
}

int Key::Set(const std::string &name, const Value &value) const
{
    FolderLock lock(m_folder);
    if (!lock.Held())
        return StatusOf(errno);
    Json values;
    const int status = ReadValues(m_folder, &values);
    if (status != kSuccess)
        return status;
    Json entry;
    switch (value.type) {
    case ValueType::String:
        entry = Json{{"type", "REG_SZ"}, {"data", value.data}};
        break;
    case ValueType::Binary:
        entry = Json{{"type", "REG_BINARY"}, {"data", Base64Encode(value.data)}};
        break;
    case ValueType::Dword:
        entry = Json{{"type", "REG_DWORD"}, {"data", value.dword}};
        break;
    }
    values[name] = entry;
    try {
        return WriteValues(m_folder, values);
    } catch (const Json::exception &) {
        return kInvalidData;   // a text that is not UTF-8
    }
}

int Key::SetString(const std::string &name, const std::string &text) const
{
    Value value;
    value.type = ValueType::String;
    value.data = text;
    return Set(name, value);
}

int Key::SetBinary(const std::string &name, const std::string &bytes) const
{
    Value value;
    value.type = ValueType::Binary;
    value.data = bytes;
    return Set(name, value);
}

int Key::SetDword(const std::string &name, std::uint32_t number) const
{
    Value value;
    value.type = ValueType::Dword;
    value.dword = number;
    return Set(name, value);
}

int Key::DeleteValue(const std::string &name) const
{
    FolderLock lock(m_folder);
    if (!lock.Held())
        return StatusOf(errno);
    Json values;
    const int status = ReadValues(m_folder, &values);
    if (status != kSuccess)
        return status;
    if (values.erase(name) == 0)
        return kFileNotFound;
    return WriteValues(m_folder, values);
}

int Key::ValueNames(std::vector<std::string> *names) const
{
    names->clear();
    Json values;
    const int status = ReadValues(m_folder, &values);
    if (status != kSuccess)
        return status;
    for (auto it = values.begin(); it != values.end(); ++it)
        names->push_back(it.key());
    std::sort(names->begin(), names->end());
    return kSuccess;
}

int Key::Subkeys(std::vector<std::string> *names) const
{
    names->clear();
    DIR *dir = ::opendir(m_folder.c_str());
    if (!dir)
        return StatusOf(errno);
    while (dirent *entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        if (IsFolder(m_folder + "/" + name))
            names->push_back(name);
    }
    ::closedir(dir);
    std::sort(names->begin(), names->end());
    return kSuccess;
}

int RenameKey(const std::string &from, const std::string &to)
{
    const std::string source = KeyFolder(from);
    const std::string target = KeyFolder(to);
    if (source.empty() || target.empty() || !IsFolder(source))
        return kFileNotFound;
    struct stat info;
    if (::lstat(target.c_str(), &info) == 0)
        return kAlreadyExists;
    if (::rename(source.c_str(), target.c_str()) != 0)
        return StatusOf(errno);
    const std::string parent = target.substr(0, target.find_last_of('/'));
    const int dir = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return kSuccess;
}

int DeleteKeyTree(const std::string &subKey)
{
    const std::string folder = KeyFolder(subKey);
    if (folder.empty() || !IsFolder(folder))
        return kFileNotFound;
    if (::nftw(folder.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS) != 0)
        return StatusOf(errno);
    return kSuccess;
}

} // namespace platform::keystore
