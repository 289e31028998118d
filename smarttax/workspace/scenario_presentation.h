#pragma once

#include <QJsonObject>
#include <QString>

namespace smarttax::workspace {

// The scenario's entry of the bundled presentation file (tabs, record
// columns, field sections); empty when the file has none. Read once.
QJsonObject LoadScenarioPresentation(const QString &scenarioId);

}   // namespace smarttax::workspace
