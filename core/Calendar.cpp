#include "core/Calendar.h"
