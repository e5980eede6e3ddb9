#pragma once
// The numeric value of a field lives with the other number conversions (platform/Numbers.h),
// where record modules reach it too; this header stays for the helpers that include it.
#include "platform/Numbers.h"
