#include "core/CTimeValue.h"
