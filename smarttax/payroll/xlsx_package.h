#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace smarttax {

// A ZIP container built in memory with every entry deflated, the entries in
// the map's key order. False on any writer error, *package then empty.
bool BuildZipPackage(const QMap<QString, QByteArray> &parts, QByteArray *package);

}   // namespace smarttax
