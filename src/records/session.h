#pragma once

namespace quelvaro {

// Opens a fresh session. While one is open it does nothing.
void Inicia_SIntegra();

void Finaliza_SIntegra();

}  // namespace quelvaro
