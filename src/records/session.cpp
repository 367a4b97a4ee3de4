/*
 * Opens and closes the session that the record builders share. Opening resets the informant and
 * the counts, while closing clears only the ECF lines.
 */
#include "records/session.h"

#include "platform/platform.h"
#include "validation/session_state.h"

namespace quelvaro {

void Inicia_SIntegra() {
  if (session.SessionOpen) return;
  session.SessionOpen = true;
  session.informant = {};
  session.RecordCounts = {};
  platform::locateBesideExecutable("cfop.res", session.CfopTablePath);
  platform::locateBesideExecutable("ncm.res", session.NcmTablePath);
}

void Finaliza_SIntegra() {
  session.SessionOpen = false;
  session.EcfLines.clear();
}

}  // namespace quelvaro
