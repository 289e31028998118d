#pragma once

#include <QByteArray>

// Serves one request line: checks the job name and its directory in the
// temporary folder, loads and deletes the job input, renders the DOCX as
// ready.docx, writes the stage letters and the success line. Returns 0
// after a complete success line, otherwise the error code the caller
// writes as "E<code>".
int RunExportWorker(const QByteArray &line);

// One request and its error line, when it failed; returns the result.
int ServeExportRequest(const QByteArray &line);
