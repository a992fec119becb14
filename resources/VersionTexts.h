#pragma once

// The maker's texts of the About box and of the Windows version block, as
// preprocessor strings so that the resource compiler reads the same ones.

#define ZEITEL_PRODUCT_NAME "Zeitel"
#define ZEITEL_MAKER "The Zeitel developers"
#define ZEITEL_LEGAL_NOTICE "Copyright (C) 2026 The Zeitel developers"
