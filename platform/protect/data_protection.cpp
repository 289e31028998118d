#include "platform/protect/data_protection.h"

#include "platform/files/local_app_data.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::protect {
namespace {

constexpr char kMagic[] = {'Z', 'K', 'D', 'P', 1};
constexpr std::size_t kMagicSize = sizeof kMagic;
constexpr std::size_t kKeySize = 32;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;

struct CipherFree {
    void operator()(EVP_CIPHER_CTX *context) const { EVP_CIPHER_CTX_free(context); }
};
using Cipher = std::unique_ptr<EVP_CIPHER_CTX, CipherFree>;

std::string ProtectFolder()
{
    const std::string base = LocalAppDataFolder();
    return base.empty() ? std::string() : base + "/ZembrakVavorari/protect";
}

bool MakeFolder(const std::string &path)
{
    if (::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST)
        return true;
    return false;
}

// Our own folder, not a link, closed to group and others.
bool FolderIsPrivate(const std::string &path)
{
    struct stat status;
    return ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid()
        && (status.st_mode & 077) == 0;
}

bool ReadKey(int fd, unsigned char *key, std::string *error)
{
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        *error = "the protection key is not a file";
        return false;
    }
    if (status.st_uid != ::geteuid() || (status.st_mode & 077) != 0) {
        *error = "the protection key is not private to this user";
        return false;
    }
    if (status.st_size != static_cast<off_t>(kKeySize)) {
        *error = "the protection key has the wrong size";
        return false;
    }
    std::size_t done = 0;
    while (done < kKeySize) {
        const ssize_t got = ::read(fd, key + done, kKeySize - done);
        if (got <= 0) {
            *error = "the protection key cannot be read";
            return false;
        }
        done += static_cast<std::size_t>(got);
    }
    return true;
}

bool OpenExistingKey(const std::string &path, unsigned char *key, std::string *error)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        *error = "the protection key cannot be opened";
        return false;
    }
    const bool ok = ReadKey(fd, key, error);
    ::close(fd);
    return ok;
}

// A new key is written whole to a file of its own and then linked to its
// name, so a second process never sees half a key; whoever links first wins.
bool CreateKey(const std::string &folder, const std::string &path, unsigned char *key, std::string *error)
{
    unsigned char fresh[kKeySize];
    if (RAND_bytes(fresh, sizeof fresh) != 1) {
        *error = "no random bytes for the protection key";
        return false;
    }
    std::string temporary = folder + "/user.key.XXXXXX";
    const int fd = ::mkostemp(&temporary[0], O_CLOEXEC);
    if (fd < 0) {
        OPENSSL_cleanse(fresh, sizeof fresh);
        *error = "the protection key cannot be created";
        return false;
    }
    bool written = ::fchmod(fd, 0600) == 0
        && ::write(fd, fresh, sizeof fresh) == static_cast<ssize_t>(sizeof fresh) && ::fsync(fd) == 0;
    ::close(fd);
    const bool linked = written && ::link(temporary.c_str(), path.c_str()) == 0;
    const int linkError = errno;
    ::unlink(temporary.c_str());
    OPENSSL_cleanse(fresh, sizeof fresh);
    if (!written) {
        *error = "the protection key cannot be written";
        return false;
    }
    if (!linked && linkError != EEXIST) {
        *error = "the protection key cannot be placed";
        return false;
    }
    return OpenExistingKey(path, key, error);
}

bool LoadKey(unsigned char *key, std::string *error)
{
    const std::string folder = ProtectFolder();
    if (folder.empty()) {
        *error = "no local application data folder";
        return false;
    }
    const std::string parent = folder.substr(0, folder.rfind('/'));
    if ((::mkdir(parent.c_str(), 0700) != 0 && errno != EEXIST) || !MakeFolder(folder)) {
        *error = "the protection folder cannot be created";
        return false;
    }
    if (!FolderIsPrivate(folder)) {
        *error = "the protection folder is not private to this user";
        return false;
    }
    const std::string path = folder + "/user.key";
    struct stat status;
    if (::lstat(path.c_str(), &status) != 0) {
        if (errno != ENOENT) {
            *error = "the protection key cannot be examined";
            return false;
        }
        return CreateKey(folder, path, key, error);
    }
    return OpenExistingKey(path, key, error);
}

void AppendBigEndian16(std::string *out, std::size_t value)
{
    out->push_back(static_cast<char>((value >> 8) & 0xff));
    out->push_back(static_cast<char>(value & 0xff));
}

} // namespace

std::string UserKeyPath()
{
    const std::string folder = ProtectFolder();
    return folder.empty() ? std::string() : folder + "/user.key";
}

void Wipe(std::string *bytes)
{
    if (!bytes->empty())
        OPENSSL_cleanse(&(*bytes)[0], bytes->size());
    bytes->clear();
}

bool ProtectData(const std::string &plain, const std::string &description, std::string *blob, std::string *error)
{
    blob->clear();
    if (description.size() > 0xffff) {
        *error = "the description is too long";
        return false;
    }
    unsigned char key[kKeySize];
    if (!LoadKey(key, error)) {
        OPENSSL_cleanse(key, sizeof key);
        return false;
    }
    unsigned char nonce[kNonceSize];
    Cipher context(EVP_CIPHER_CTX_new());
    int length = 0;
    std::string out(kMagic, kMagicSize);
    bool ok = RAND_bytes(nonce, sizeof nonce) == 1 && context
        && EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
        && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1
        && EVP_EncryptInit_ex(context.get(), nullptr, nullptr, key, nonce) == 1;
    OPENSSL_cleanse(key, sizeof key);
    if (ok) {
        out.append(reinterpret_cast<const char *>(nonce), kNonceSize);
        AppendBigEndian16(&out, description.size());
        out.append(description);
        // The header is authenticated with the data.
        ok = EVP_EncryptUpdate(context.get(), nullptr, &length, reinterpret_cast<const unsigned char *>(out.data()),
                               static_cast<int>(out.size())) == 1;
    }
    const std::size_t start = out.size();
    if (ok) {
        out.resize(start + plain.size() + kTagSize);
        auto *cipher = reinterpret_cast<unsigned char *>(&out[start]);
        ok = EVP_EncryptUpdate(context.get(), cipher, &length, reinterpret_cast<const unsigned char *>(plain.data()),
                               static_cast<int>(plain.size())) == 1
            && static_cast<std::size_t>(length) == plain.size()
            && EVP_EncryptFinal_ex(context.get(), cipher + length, &length) == 1 && length == 0
            && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, cipher + plain.size()) == 1;
    }
    if (!ok) {
        Wipe(&out);
        if (error->empty())
            *error = "the data cannot be protected";
        return false;
    }
    *blob = std::move(out);
    return true;
}

bool UnprotectData(const std::string &blob, std::string *plain, std::string *description, std::string *error)
{
    plain->clear();
    description->clear();
    const std::size_t fixed = kMagicSize + kNonceSize + 2;
    if (blob.size() < fixed + kTagSize || std::memcmp(blob.data(), kMagic, kMagicSize) != 0) {
        *error = "not protected data";
        return false;
    }
    const auto *bytes = reinterpret_cast<const unsigned char *>(blob.data());
    const std::size_t descriptionSize = (std::size_t(bytes[kMagicSize + kNonceSize]) << 8) | bytes[fixed - 1];
    if (blob.size() < fixed + descriptionSize + kTagSize) {
        *error = "not protected data";
        return false;
    }
    const std::size_t header = fixed + descriptionSize;
    const std::size_t cipherSize = blob.size() - header - kTagSize;
    unsigned char key[kKeySize];
    if (!LoadKey(key, error)) {
        OPENSSL_cleanse(key, sizeof key);
        return false;
    }
    Cipher context(EVP_CIPHER_CTX_new());
    int length = 0;
    std::string out(cipherSize, '\0');
    unsigned char tag[kTagSize];
    std::memcpy(tag, bytes + header + cipherSize, kTagSize);
    auto *target = reinterpret_cast<unsigned char *>(out.empty() ? nullptr : &out[0]);
    bool ok = context && EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
        && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1
        && EVP_DecryptInit_ex(context.get(), nullptr, nullptr, key, bytes + kMagicSize) == 1
        && EVP_DecryptUpdate(context.get(), nullptr, &length, bytes, static_cast<int>(header)) == 1;
    OPENSSL_cleanse(key, sizeof key);
    if (ok && cipherSize > 0)
        ok = EVP_DecryptUpdate(context.get(), target, &length, bytes + header, static_cast<int>(cipherSize)) == 1
            && static_cast<std::size_t>(length) == cipherSize;
    unsigned char rest[16];
    ok = ok && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag) == 1
        && EVP_DecryptFinal_ex(context.get(), rest, &length) == 1;
    if (!ok) {
        Wipe(&out);
        if (error->empty())
            *error = "the data was changed or protected under another key";
        return false;
    }
    description->assign(blob.data() + fixed, descriptionSize);
    *plain = std::move(out);
    return true;
}

} // namespace platform::protect
