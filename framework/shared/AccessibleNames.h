#pragma once

// The short names that assistive technology reads for the controls whose
// own text does not say what they are (the input line, the result line, the
// indicators, the sign button); one table for every backend.

// The name of control id, or nullptr when its own text names it.
const char* AccessibleName(int id);
