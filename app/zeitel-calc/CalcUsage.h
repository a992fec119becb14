#pragma once

// zeitel-calc's usage, as --help prints it. Its own unit so that the tests
// can hold it to the key notation's tables, the manual page and the README.

extern const char* const kCalcUsage;
