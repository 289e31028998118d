#pragma once

// Serves request lines one after another from standard input (a pipe) until
// it ends, fails, stays idle for idleMs, or a line is invalid: at most 128
// bytes with its line feed as the last byte of one read. The browser of the
// pipe session stays alive between requests.
void RunExportSession(int idleMs = 300000);
