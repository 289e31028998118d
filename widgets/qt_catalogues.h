#pragma once

#include <QString>
#include <QTranslator>

#include <memory>

// Qt's own Chinese texts (file dialogs, edit menus, standard buttons) come
// from its zh_CN catalogue in Qt's translations folder.
QString QtCatalogueFolder();

// Loads "qtbase_zh_CN.qm" from the folder and installs it in the running
// application; it stays installed while the returned translator lives.
// Nullptr when the catalogue is missing or unreadable: Qt's English stays.
std::unique_ptr<QTranslator> InstallQtCatalogue(const QString &folder = QtCatalogueFolder());
