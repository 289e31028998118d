#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One file slot of a module.
struct FileRequirement {
    QString id;
    QString title;
    QString hint;
    QStringList acceptedSuffixes;   // lower case, without the dot
    bool required = false;
};

enum class ModuleKind { Vavorari = 0, Calculation = 1, Library = 2 };

// One work module of the main window.
struct ModuleDescriptor {
    QString id;
    QString title;
    QString description;
    QList<FileRequirement> fileRequirements;
    ModuleKind kind = ModuleKind::Vavorari;
};
