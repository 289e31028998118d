#pragma once

#include <QJsonArray>
#include <QJsonObject>

#include <functional>

// Reads the balance sheet and the income statement that a batch answer's
// selection chose, the way the report reads them, so that the review can
// name a version it cannot parse before anything is generated. One entry per
// statement that fails: "role" ("balance" or "profit"), "file" (index into
// files), "sheet" (the chosen sheet index, when there is one) and "reason"
// (the statement reader's message). A file the reader cannot open at all is
// left out: inspection has read it, so that is a component fault, which the
// readiness check reports. Blocks while the readers run; stops early, with
// what it found so far, once stillWanted answers false.
QJsonArray UnreadableChosenStatements(const QJsonArray &files, const QJsonObject &selection,
                                      const std::function<bool()> &stillWanted);
