#pragma once

// The import's diagnostic trail: one line with the time and a fixed event
// code per notable situation, in a daily file under the local application
// data ("Tarvic2.0/日志/分析引擎"). Carries no file name, company or amount.
// Never reports a failure and never waits: a busy lock drops the event.
// Safe from any thread and from several running programs at once.
enum VavorariLogEvent : unsigned {
    kLogBalanceMissingIssuer = 0,
    kLogBalanceMissingAssets = 1,
    kLogBalanceMissingLiabilities = 2,
    kLogBalanceMissingClosing = 3,
    kLogBalanceMissingOpening = 4,
    kLogIncomeMissingAmounts = 5,
    kLogIncomeMissingHeading = 6,
    kLogAnnualIncome = 7,
    kLogInterimIncome = 8,
    kLogIncomeMissingCurrent = 9,
    kLogIncomeMissingPrevious = 10,
};

// An index above 10 does nothing.
void AppendVavorariLog(unsigned event);
