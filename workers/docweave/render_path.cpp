/*
 * Keeps one process-wide atomic flag; until it is set, rendering takes the single-run path.
 */
#include "workers/docweave/render_path.h"

#include <atomic>

namespace {

std::atomic_bool g_pipeSession{false};

} // namespace

void UsePipeSessionRendering(bool pipeSession)
{
    g_pipeSession.store(pipeSession);
}

bool PipeSessionRendering()
{
    return g_pipeSession.load();
}
