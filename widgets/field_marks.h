#pragma once

#include <QIcon>

class QLineEdit;

// Marks of the computed amount fields (social contributions, deductions)
// that the workspace and the scenario panels share. State 0 is missing,
// 1 ready, anything else calculated; the property "computedFieldState"
// carries the word so style sheets and tests can see it.
void SetComputedFieldState(QLineEdit *edit, int state, bool readOnly);
void ClearComputedFieldState(QLineEdit *edit);

// The two small icons of field help and edit buttons, 20 x 20 logical
// pixels at device pixel ratio 2: the document variant (a sheet with a
// pencil) or the question variant (a "?" in a circle).
QIcon PaintHintIcon(bool documentVariant);

// The document variant, painted once and then shared.
QIcon HintIcon();

// The question variant, painted once and then shared.
QIcon QuestionHintIcon();
