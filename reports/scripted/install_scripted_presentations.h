#pragma once

// Fills the scripted presentation members of ReportRouteTable(): the
// configuration loader and the job. Call once at start-up, before any
// report is built.
void InstallScriptedPresentations();
