/*
 * Defines the session object, which constinit makes ready before any dynamic initializer runs.
 */
#include "validation/session_state.h"

namespace quelvaro {

constinit SessionState session;

}  // namespace quelvaro
