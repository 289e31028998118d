/*
 * Takes one line from standard input, hands it on to be served, and holds the result while the
 * browser session is closed.
 */
#include "workers/docweave/read_single_request.h"

#include "workers/docweave/devtools_session.h"
#include "workers/docweave/export_worker.h"

#include <QFile>

#include <cstdio>

int ReadSingleRequest()
{
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return 1;
    const QByteArray line = input.readLine(128);
    const int result = ServeExportRequest(line);
    CloseDevToolsSession();
    return result;
}
