#pragma once
// The colours of the package grid, as the suite's colour numbers (0x00BBGGRR).
#include <QtGlobal>

namespace vek::VEK000PL {

constexpr quint32 kGridWhite = 0xFFFFFF;
constexpr quint32 kGridLightYellow = 0xC0FFFF;
constexpr quint32 kGridLightRed = 0xC0C0FF;
constexpr quint32 kGridLightGrey = 0xE0E0E0;
constexpr quint32 kGridLightCyan = 0xEBEDCD;
constexpr quint32 kGridLightGreen = 0xC0FFC0;
constexpr quint32 kGridMarked = 0xFEE0DE;
constexpr quint32 kGridTenthRow = 0xF4F4F4;
constexpr quint32 kGridBlack = 0x000000;
constexpr quint32 kGridBlue = 0xFF0000;
constexpr quint32 kGridGreen = 0x008000;
constexpr quint32 kGridDarkRed = 0x0000C0;

}  // namespace vek::VEK000PL
