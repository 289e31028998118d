/*
 * Prepares the process, then picks a mode from the single argument: the one-request mode returns
 * its result as the exit code, while the export session is followed by closing the DevTools
 * session and exits 0.
 */
#include "workers/docweave/docweave_main.h"

#include "workers/docweave/devtools_session.h"
#include "workers/docweave/export_session.h"
#include "workers/docweave/read_single_request.h"
#include "workers/docweave/render_path.h"

#include "workers/frame/answer_output.h"

#include <QCoreApplication>

#include <cstring>

int DocweaveMain(int argc, char **argv)
{
    workerframe::IgnoreBrokenPipe();
    QCoreApplication app(argc, argv);
    UsePipeSessionRendering(true);
    if (argc == 2 && std::strcmp(argv[1], "--docweave") == 0)
        return ReadSingleRequest();
    if (argc == 2 && std::strcmp(argv[1], "--word-export-session") == 0) {
        RunExportSession();
        CloseDevToolsSession();
        return 0;
    }
    return 1;
}
