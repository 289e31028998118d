#pragma once

#include <QDialog>

namespace RetirementUi {

// The popup of the 37 retirement regions in their groups; a click on a
// region selects it and accepts.
class RegionDialog : public QDialog
{
public:
    RegionDialog(const QString &current, QWidget *parent);

    const QString &Selection() const { return m_selection; }
    // Below the anchor, or above it when the screen has no room below.
    void PlaceBelow(QWidget *anchor);

private:
    QString m_selection;
};

}   // namespace RetirementUi
