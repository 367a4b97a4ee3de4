// Look-ups in the code lists that the host keeps beside its executable: a header line, then one
// code per line from column 1. Nothing is cached, so an edited file counts from the next call on.
// Both answer false outside a session and for a file that cannot be read to its end.
#pragma once

#include <string_view>

namespace quelvaro {

// Compares the code as it stands with the first 4 columns of cfop.res.
bool Verifica_CFOP(std::string_view code);

// Compares the code's digits with the first 8 columns of ncm.res.
bool Verifica_NCM(std::string_view code);

}  // namespace quelvaro
