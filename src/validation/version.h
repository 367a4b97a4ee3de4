#pragma once

#include <string_view>

#include "validation/cp1252.h"

namespace quelvaro {

// The DLL's version resource (api/quelvaro.rc) carries the same number.
inline constexpr std::string_view versionText = "Quelvaro.dll versão v4.0.29 de 01/03/2019"_cp1252;

}  // namespace quelvaro
