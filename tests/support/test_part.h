#pragma once

#include <QString>

// A test that CTest runs in parts side by side (qrx_add_qt_test PARTS n)
// learns its part from QRX_TEST_PART ("2/3": the second of three). Rows are
// dealt out by their place in the table: InTestPart(place) holds for the
// places of this part. Without a part, or with a malformed one, every place
// is this run's, as when the program is started by hand.
bool InTestPart(int place);

// The first part also runs what is not dealt out (functions without rows).
bool InFirstTestPart();

// This run's part as "k/n", "1/1" without a valid part: what a fixture
// script that writes only the rows of a part is told.
QString TestPartText();
