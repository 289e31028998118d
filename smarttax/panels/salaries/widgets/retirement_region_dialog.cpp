/*
 * Lets the user pick one retirement region from grouped buttons in a popup. The constructor lays
 * out one row for each group and sizes the dialog, a click stores the name and accepts, and
 * PlaceBelow then moves the finished size next to the anchor. The selection starts as the current
 * region, so a popup dismissed without a choice still reports the old one.
 */
#include "smarttax/panels/salaries/widgets/retirement_region_dialog.h"

#include "smarttax/panels/salaries/pension_data.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace RetirementUi {

RegionDialog::RegionDialog(const QString &current, QWidget *parent) : QDialog(parent, Qt::Popup), m_selection(current)
{
    setObjectName(QStringLiteral("retirementRegionDialog"));
    setWindowTitle(QStringLiteral("选择退休地区"));
    setStyleSheet(QStringLiteral(
        "QDialog#retirementRegionDialog { background: #FFFFFF; border: 1px solid #9ABFE5; }"
        "QLabel { color: #164B82; font-size: 13px; font-weight: 600; }"
        "QPushButton { background: #FFFFFF; color: #163A5F; border: 1px solid #D4E2EF; border-radius: 3px; "
        "min-height: 0; padding: 0 7px; font-size: 12px; }"
        "QPushButton:hover { background: #EAF3FC; border-color: #1768B3; }"
        "QPushButton:checked { background: #1768B3; color: #FFFFFF; border-color: #1768B3; }"
        "QPushButton:focus { border: 2px solid #1768B3; }"));
    auto layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(7);
    // Runs on across the groups, so object names stay unique in the whole dialog.
    int index = 0;
    for (const auto &group : smarttax::RetirementRegionGroups()) {
        auto row = new QHBoxLayout;
        row->setSpacing(7);
        auto title = new QLabel(group.first, this);
        title->setFixedWidth(40);
        row->addWidget(title);
        for (const QString &name : group.second) {
            auto button = new QPushButton(name, this);
            button->setObjectName(QStringLiteral("retirementRegion_%1").arg(index++));
            button->setProperty("regionName", name);
            button->setAccessibleName(name);
            button->setCheckable(true);
            button->setChecked(name == current);
            button->setMinimumHeight(25);
            // The name is captured by value, and m_selection is set before accept() so the caller
            // reads the new region as soon as the dialog ends.
            connect(button, &QPushButton::clicked, this, [this, name] {
                m_selection = name;
                accept();
            });
            row->addWidget(button);
        }
        // Without the stretch, a group's single button grows to fill its row.
        if (group.second.size() != 1)
            row->addStretch(1);
        layout->addLayout(row);
    }
    setFixedWidth(575);
    // Settles the height now, because PlaceBelow relies on height() before the popup is shown.
    adjustSize();
}

void RegionDialog::PlaceBelow(QWidget *anchor)
{
    const QPoint below = anchor->mapToGlobal(QPoint(0, anchor->height()));
    QScreen *screen = QGuiApplication::screenAt(below);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // With no screen at all the area is the popup's own rectangle, so the clamping below changes
    // nothing.
    const QRect area = screen ? screen->availableGeometry() : QRect(below, size());
    // right() is the last pixel inside the area, hence the + 1: for an area from 0 to 1919 and a
    // width of 575, x is at most 1345.
    const int x = qMax(area.left(), qMin(below.x(), area.right() - width() + 1));
    int y = below.y();
    if (below.y() + height() > area.bottom() + 1)
        y = anchor->mapToGlobal(QPoint(0, 0)).y() - height();
    move(x, qMax(y, area.top()));
}

}   // namespace RetirementUi
