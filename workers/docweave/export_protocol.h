#pragma once

// The numbers the Word export worker and its client share over the reply
// line: the stages that the stage letters announce and the codes of the
// error line and the exit code.
namespace ExportProtocol {

constexpr int kStageRender = 2;    // 'R'
constexpr int kStagePackage = 3;   // 'P'

constexpr int kInput = 1;
constexpr int kBrowser = 3;
constexpr int kConversion = 4;
constexpr int kWorkerExit = 6;
constexpr int kTimeout = 7;
constexpr int kInvalidPackage = 8;
constexpr int kMemory = 10;

} // namespace ExportProtocol
