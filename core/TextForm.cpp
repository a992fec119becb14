#include "core/TextForm.h"
