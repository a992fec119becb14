#include "core/Truncate.h"
