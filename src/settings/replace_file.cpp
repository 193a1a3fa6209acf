#include "replace_file.h"

#include <QBuffer>
#include <QSaveFile>
#include <cerrno>

#include "settings_messages.h"
#include "settings_target.h"

std::optional<ReplaceFailure> ReplaceContent(const QString& target, const QByteArray& content) {
  // Writes go straight to the file, not through a buffer: a failure while a buffer is
  // flushed at the end would go unnoticed, and the short file would replace the old one.
  // The reason is the error number the failed call left.
  QSaveFile file(target);
  const auto failure = [&file](bool created) {
    return ReplaceFailure{created, errno != 0 ? SystemReason(errno) : file.errorString()};
  };
  errno = 0;
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return failure(false);
  // A short write is retried with the rest, so that a lasting failure comes with its reason.
  for (qsizetype written = 0; written < content.size();) {
    errno = 0;
    const qint64 count = file.write(content.constData() + written, content.size() - written);
    if (count <= 0) {
      const ReplaceFailure failed = failure(true);
      file.cancelWriting();
      return failed;
    }
    written += count;
  }
  errno = 0;
  if (!file.commit()) return failure(true);
  return std::nullopt;
}

std::optional<QString> ReplaceFile(const QString& path,
                                   const std::function<void(QIODevice&)>& write) {
  const SaveTarget target = ResolveWriteTarget(path);
  if (target.refusal) return target.refusal;
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  write(buffer);
  const auto failure = ReplaceContent(target.path, buffer.data());
  if (!failure) return std::nullopt;
  // Through a link, the failure is in the folder of the file it leads to: that file is named.
  return target.path == path ? failure->reason
                             : QStringLiteral("«%1»: %2").arg(target.path, failure->reason);
}
