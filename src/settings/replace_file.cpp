#include "replace_file.h"

#include <QSaveFile>

#include "settings_target.h"

std::optional<QString> ReplaceFile(const QString& path,
                                   const std::function<void(QIODevice&)>& write) {
  const SaveTarget target = ResolveWriteTarget(path);
  if (target.refusal) return target.refusal;
  QSaveFile file(target.path);
  const auto failure = [&]() -> std::optional<QString> {
    const QString reason = file.errorString();
    return target.path == path ? reason : QStringLiteral("«%1»: %2").arg(target.path, reason);
  };
  if (!file.open(QIODevice::WriteOnly)) return failure();
  write(file);
  if (!file.commit()) return failure();
  return std::nullopt;
}
