#pragma once

// Included before everything else in every Qt Test program (qrx_add_qt_test).
// QTRY_VERIFY and QTRY_COMPARE wait for a state, but Qt gives up after five
// seconds, which a worker's answer or a thread's result can take on a
// machine whose cores are all busy. They return as soon as the state holds,
// so a longer bound costs a passing run nothing.
#include <QtTest/qtestcase.h>

#define QRX_STATE_WAIT_MS 30000

#undef QTRY_VERIFY
#undef QTRY_VERIFY2
#undef QTRY_COMPARE
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT((expr), QRX_STATE_WAIT_MS)
#define QTRY_VERIFY2(expr, messageExpression) QTRY_VERIFY2_WITH_TIMEOUT((expr), (messageExpression), QRX_STATE_WAIT_MS)
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT((expr), expected, QRX_STATE_WAIT_MS)
