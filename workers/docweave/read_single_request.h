#pragma once

// Reads one request line (at most 127 bytes) from standard input and serves
// it; returns the request's result code, 1 when standard input cannot be
// opened (nothing is written then). The pipe-session browser, if one was
// started, is closed before it returns.
int ReadSingleRequest();
