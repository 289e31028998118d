#pragma once

// The industry of a company for the benchmark tables, in this order:
// 0 consumer-retail, 1 manufacturing, 2 real-estate, 3 construction,
// 4 software-internet, 5 life-services, 6 modern-services, 7 medical,
// 8 finance, 9 other. Any larger value (a negative int converted included)
// means no industry: every benchmark then reads as 0.
using IndustryIndex = unsigned int;

constexpr IndustryIndex kIndustryCount = 10;
