/*
 * Locates Qt's translations folder and puts its Chinese base catalogue into the running
 * application.
 */
#include "widgets/qt_catalogues.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

QString QtCatalogueFolder()
{
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
}

std::unique_ptr<QTranslator> InstallQtCatalogue(const QString &folder)
{
    // Chinese whatever the system language: the product's own texts are.
    auto catalogue = std::make_unique<QTranslator>();
    // The application does not take ownership of the translator, so a failed install frees it on
    // return.
    if (!catalogue->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                         QStringLiteral("_"), folder)
        || !QCoreApplication::installTranslator(catalogue.get()))
        return nullptr;
    return catalogue;
}
