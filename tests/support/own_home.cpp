// Linked into every Qt Test program (qrx_add_qt_test): before main, the
// program gets a home and XDG folders of its own, made fresh under the
// temporary folder and removed at exit. Settings, local app data, caches,
// key stores and runtime locks that code under test keeps below HOME or the
// XDG folders are then never those of a test running beside it, of an
// earlier run, or of the user's account. A test that needs particular
// folders still sets its own.
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Goes on past what cannot be removed.
int RemoveEntry(const char *path, const struct stat *, int, struct FTW *)
{
    ::remove(path);
    return 0;
}

class OwnHome
{
public:
    OwnHome()
    {
        // A test program started by a test (a stand-in worker, a second
        // instance) keeps the folders its parent handed on.
        if (std::getenv("QRX_TEST_OWN_HOME"))
            return;
        const char *temporary = std::getenv("TMPDIR");
        std::string base = temporary && temporary[0] == '/' ? temporary : "/tmp";
        std::string pattern = base + "/qrx-test-home-XXXXXX";
        if (!::mkdtemp(&pattern[0]))
            return;
        m_folder = pattern;
        Set("HOME", "");
        Set("XDG_CONFIG_HOME", "/.config");
        Set("XDG_DATA_HOME", "/.local/share");
        Set("XDG_CACHE_HOME", "/.cache");
        Set("XDG_STATE_HOME", "/.local/state");
        // Qt wants the runtime folder owned by the user and closed to others.
        Set("XDG_RUNTIME_DIR", "/runtime");
        ::setenv("QRX_TEST_OWN_HOME", m_folder.c_str(), 1);
        m_owner = ::getpid();
    }
    ~OwnHome()
    {
        // A forked child that leaves through exit() does not take the
        // folder from its parent.
        if (!m_folder.empty() && ::getpid() == m_owner)
            ::nftw(m_folder.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
    }

private:
    // HOME's folder itself for an empty path, else below it, parents first.
    void Set(const char *name, const std::string &below)
    {
        for (std::size_t slash = below.find('/', 1); slash != std::string::npos; slash = below.find('/', slash + 1))
            ::mkdir((m_folder + below.substr(0, slash)).c_str(), 0700);
        const std::string path = m_folder + below;
        ::mkdir(path.c_str(), 0700);
        ::setenv(name, path.c_str(), 1);
    }

    std::string m_folder;
    pid_t m_owner = 0;
};

const OwnHome ownHome;

} // namespace
