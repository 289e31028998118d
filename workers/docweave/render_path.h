#pragma once

// How this process renders: the program docweave through its pipe-session
// browser (pictures in word-parts.dat), deskora's worker mode through one
// --dump-dom run per job. Set once at start, before the first job.
void UsePipeSessionRendering(bool pipeSession);
bool PipeSessionRendering();
