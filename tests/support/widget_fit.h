#pragma once
// What the page-fit tests ask of a shown widget: where it stands, what of it
// its holders leave in view, whether a neighbour is drawn over it and
// whether its text fits.
#include <QRect>
#include <QString>

class QWidget;

namespace WidgetFit {

// Class, object name and shown text, for a fault message.
QString Describe(const QWidget *widget);
// Labels, buttons, combo boxes, line edits and spin boxes: what a user reads or uses.
bool Checked(const QWidget *widget);
QRect Global(const QWidget *widget);
// The part of widget that its ancestors up to stop (the window when null)
// leave in view, once scrolled to: past a scroll area that scrolls in a
// direction, nothing cuts in that direction any more.
QRect Visible(const QWidget *widget, const QWidget *stop = nullptr, bool scrolled = true);
// A neighbour drawn over part of widget, within shown: what lies at its
// corners and its centre is neither the widget, one of its children nor one
// of its holders. Empty when nothing is.
QString CoveredBy(QWidget *widget, const QRect &shown);
// A plain label or a push button too small for its text.
bool TextCut(const QWidget *widget);
// A line edit too small for its text or its placeholder (false for any other widget).
bool EditCut(const QWidget *widget);

}   // namespace WidgetFit
