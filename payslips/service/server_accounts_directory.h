#pragma once

#include <QString>

// The user's data folder for one server: the local application data folder
// + "/ZembrakVavorari/accounts/" + the lower-case hex SHA-256 of the address
// in its fully encoded form. Empty when there is no local data folder. Pure
// computation; creates nothing.
QString ServerAccountsDirectory(const QString &serverAddress);
