#pragma once

// The entry of the program docweave: "--docweave" serves one request line,
// "--word-export-session" a session of them over one kept browser; any
// other command line exits 1 with nothing read or written.
int DocweaveMain(int argc, char **argv);
