/*
 * Runs one record's layout against the open session, and counts the line only if no check refused
 * it.
 */
#include "records/record.h"

namespace quelvaro {

RecordAnswer build(const RecordDefinition& record, Arguments arguments) {
  if (!session.SessionOpen) return RecordAnswer{noSession};
  Line line{record.type, arguments, session.informant};
  record.layout(line);
  if (!line.refused() && record.counter) ++session.RecordCounts[*record.counter];
  return line.answer();
}

}  // namespace quelvaro
