#include "workers/pagegleam/serve_text_requests.h"

#include <QCoreApplication>
#include <QStringList>

#ifdef __linux__
#include <malloc.h>
#endif

namespace {

// The page readers allocate and free much at once, each in its own arena:
// growing an arena a few pages at a time, trimming it and mapping large
// blocks of their own each take the process-wide memory map lock, which
// the readers' page faults wait on too. The arenas are given room at once
// and keep what they free for the next page.
void PrepareHeap()
{
#ifdef __linux__
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_TOP_PAD, 16 << 20);
#endif
}

} // namespace

int main(int argc, char *argv[])
{
    PrepareHeap();
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const bool lineMode = arguments.size() == 2 && arguments.at(1) == QLatin1String("--invoice-text-batch");
    return ServeTextRequests(lineMode);
}
