/*
 * Loads a settings file under the shared size limit and words a failure, taking a conversion
 * failure's message from the offending line's text.
 */
#include "report_load.h"

#include "settings_messages.h"

LoadResult LoadReportFile(const QString& file, SettingsValues& values) {
  return LoadSettings(file, values, kLargestSettingsFile);
}

std::string LoadFailureText(const LoadFailure& failure) {
  const QString text = failure.kind == LoadFailure::Kind::Conversion
                           ? CodeLineErrorMessage(failure.lineText)
                           : LoadFailureMessage(failure);
  return text.toStdString();
}
