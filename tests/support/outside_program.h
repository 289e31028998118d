#pragma once

#include <QProcess>

// Waits until an outside program a test started (python3, soffice, chromium,
// java, a worker of the product) has ended. No limit of its own: with every
// core of the machine taken such a program runs many times its quiet time,
// and a fixed limit fails a test that only ran slowly. One that never ends
// is stopped by the test's own limits, Qt Test's watchdog (with a stack
// dump) and then CTest's. False when the program was never started.
inline bool WaitForOutsideProgram(QProcess &process)
{
    return process.waitForFinished(-1);
}
