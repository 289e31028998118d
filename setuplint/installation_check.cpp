#include "setuplint/installation_check.h"

#include "setuplint/win32_error.h"

#include <openssl/evp.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace setuplint {
namespace {

constexpr int kOpenAttempts = 4;
constexpr useconds_t kRetryPauseUs = 200000;
constexpr std::size_t kReadBlock = 65536;

struct DigestFree {
    void operator()(EVP_MD *md) const { EVP_MD_free(md); }
    void operator()(EVP_MD_CTX *context) const { EVP_MD_CTX_free(context); }
};

class Fd
{
public:
    explicit Fd(int fd) : m_fd(fd) { }
    ~Fd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// Opens for reading the way the installer's own check does: a file another
// program holds locked counts as in use, a folder cannot be opened as a file.
int open_for_check(const std::string &path, int *error)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        *error = errno;
        return -1;
    }
    struct stat info {
    };
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        *error = EISDIR;
        return -1;
    }
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0) {
        *error = errno;
        ::close(fd);
        return -1;
    }
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    return fd;
}

struct StepFailure {
    const char *step = nullptr;
    unsigned long error = 0;
};

StepFailure check_file(int fd, const ExpectedFile &expected, const EVP_MD *sha256)
{
    struct stat info {
    };
    if (::fstat(fd, &info) != 0)
        return {"size read", win32_error_code(errno)};
    if (static_cast<std::uint64_t>(info.st_size) != expected.size)
        return {"size mismatch", 0};

    const std::unique_ptr<EVP_MD_CTX, DigestFree> context(EVP_MD_CTX_new());
    if (!context || EVP_DigestInit_ex(context.get(), sha256, nullptr) != 1)
        return {"hash init", 0};
    static unsigned char block[kReadBlock];
    unsigned char digest[EVP_MAX_MD_SIZE];
    for (;;) {
        const ssize_t got = ::read(fd, block, sizeof block);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return {"read", win32_error_code(errno)};
        }
        if (got == 0) {
            unsigned int length = 0;
            if (EVP_DigestFinal_ex(context.get(), digest, &length) != 1 || length != 32)
                return {"hash finish", 0};
            break;
        }
        if (EVP_DigestUpdate(context.get(), block, static_cast<std::size_t>(got)) != 1)
            return {"hash read", 0};
    }

    static const char kHex[] = "0123456789abcdef";
    for (std::size_t i = 0; i < 32; ++i) {
        if (expected.sha256[2 * i] != kHex[digest[i] >> 4] || expected.sha256[2 * i + 1] != kHex[digest[i] & 15])
            return {"SHA256 mismatch", 0};
    }
    return {};
}

}   // namespace

int verify_installation(const char *folder, const ExpectedFiles &table, std::FILE *out)
{
    // With no table every folder would pass: a build fault, never a sound tree.
    if (table.count == 0) {
        std::fprintf(out, "%s", kNoFileTable);
        return kVerifyFailed;
    }
    const std::unique_ptr<EVP_MD, DigestFree> sha256(EVP_MD_fetch(nullptr, "SHA256", nullptr));
    if (!sha256)
        return kNoCryptoProvider;

    for (std::size_t i = 0; i < table.count; ++i) {
        const ExpectedFile &expected = table.files[i];
        const std::string path = std::string(folder) + '/' + expected.path;
        int fd = -1;
        for (int attempt = 1;; ++attempt) {
            int error = 0;
            fd = open_for_check(path, &error);
            if (fd >= 0)
                break;
            const unsigned long code = open_error_code(error, path);
            if (attempt == kOpenAttempts || code != kErrorSharingViolation) {
                std::fprintf(out, "%s (open: Win32 %lu)", expected.path, code);
                return kVerifyFailed;
            }
            ::usleep(kRetryPauseUs);
        }
        const Fd file(fd);
        const StepFailure failure = check_file(file.get(), expected, sha256.get());
        if (failure.step) {
            std::fprintf(out, "%s (%s", expected.path, failure.step);
            if (failure.error != 0 && std::strcmp(failure.step, "size mismatch") != 0)
                std::fprintf(out, ", Win32 %lu", failure.error);
            std::fprintf(out, ")");
            return kVerifyFailed;
        }
    }
    return kVerified;
}

}   // namespace setuplint
