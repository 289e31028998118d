#include "update/rollvane/installer_service.h"

#include <QCoreApplication>
#include <QStringList>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    return RunInstallerService(QCoreApplication::arguments());
}
