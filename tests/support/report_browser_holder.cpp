// Opens one page through DumpRenderedDom, as a test does, and ends when the
// page has been read or the wait failed; report_browser_test kills it while
// the page is still open.
#include "tests/support/report_browser.h"

#include <QCoreApplication>

#include <cstdio>
#include <sys/resource.h>

int main(int argc, char *argv[])
{
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);   // an abort stands for Qt Test's watchdog; no core is wanted
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    QString error;
    const QString dom = DumpRenderedDom(QString::fromLocal8Bit(argv[1]), {QString::fromLocal8Bit(argv[2])}, &error);
    if (dom.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    std::printf("read %d characters\n", int(dom.size()));
    return 0;
}
