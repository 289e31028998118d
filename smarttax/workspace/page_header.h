#pragma once

#include <QMargins>
#include <QString>

namespace smarttax::workspace {

// The family of a scenario page, by id and category (0 is the salary one).
struct PageFamily {
    bool sample = false;   // annual-planning, invoice-uplift
    bool salary = false;   // any page of the salary category
    bool vat = false;   // the two VAT-burden pages
    bool ordinary = false;   // outside all the above and the comparison pages
};
PageFamily PageFamilyOf(const QString &id, int category);

// The page's own description, empty when the presentation's stands.
QString PageDescriptionOverride(const QString &id);
QString PageTitleFor(const QString &id, int category);

struct PageMargins {
    QMargins margins;
    int spacing = 8;
};
PageMargins PageMarginsFor(const QString &id, int category);

struct PaneMargins {
    QMargins form;
    QMargins result;
    int spacing = 6;
};
PaneMargins PaneMarginsFor(const QString &id);

int SplitterHandleFor(const QString &id);
int FormSpacingFor(const QString &id);

}   // namespace smarttax::workspace
