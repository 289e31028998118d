#pragma once

#include <QString>

class QLabel;
class QWidget;

// Small rules and widgets the workspace's page files share.

// A word-wrapped plain-text label with its object name.
QLabel *MakeWrappedLabel(const QString &text, const char *objectName, QWidget *parent);

// Invoice uplift and annual planning: the two pages that open with sample
// inputs and keep their own field hints and labels.
bool IsUpliftOrAnnualPlanning(const QString &id);

// Pages that work in yuan only, with no 万元 unit.
bool YuanOnly(const QString &id);

// Favourites and recent scenarios are kept in the settings only where the
// application has named its settings store.
bool SettingsPersist();
