#pragma once

// Puts both chart-template report builders into the report route table.
// Call once at start-up, before any report is built.
void InstallTemplateReports();
