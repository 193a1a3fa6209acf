#include "settings_file.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "windows1251.h"

// The file holds one line per value: the fourteen field texts as typed, then the core kind
// and the converter mode as unsigned decimal numbers. Each line ends with CR LF when written;
// when read, a line ends at LF, and every CR in it is dropped, so LF-only files and a last
// line without a line end read the same.
//
// The texts are written verbatim. A text that itself holds a CR or an LF (the single-line
// fields cannot) is written as it stands, and a later load then splits it into two lines.

namespace {

constexpr int kFieldLines = 14;

QString FileFailure(const char* what, const QString& path, const QString& reason) {
  return QStringLiteral("%1 \"%2\". %3").arg(QLatin1String(what), path, reason);
}

// Reads the next line of `file`: its text up to the next LF or the end of the file, without
// the LF and without any CR. Past the end of the file the line is empty. Nothing when the
// read fails.
std::optional<QString> ReadLine(QFile& file) {
  QByteArray line = file.readLine();
  if (file.error() != QFileDevice::NoError) {
    return std::nullopt;
  }
  if (line.endsWith('\n')) {
    line.chop(1);
  }
  line.replace('\r', QByteArray());
  return DecodeWindows1251(line);
}

}  // namespace

LoadResult LoadSettings(const QString& path, SettingsValues& values) {
  values.coreKind = 1;
  values.converterMode = 1;

  LoadResult result;
  const QFileInfo info(path);
  if (!info.exists() || info.isDir()) {
    return result;
  }
  result.fileFound = true;

  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    result.error = FileFailure("Cannot open file", path, file.errorString());
    return result;
  }
  const auto readFailure = [&] {
    return FileFailure("Cannot read file", path, file.errorString());
  };

  for (int field = 0; field < kFieldLines; ++field) {
    const std::optional<QString> text = ReadLine(file);
    if (!text) {
      result.error = readFailure();
      return result;
    }
    values.fieldTexts[static_cast<std::size_t>(field)] = *text;
  }

  for (std::uint8_t* code : {&values.coreKind, &values.converterMode}) {
    const std::optional<QString> text = ReadLine(file);
    if (!text) {
      result.error = readFailure();
      return result;
    }
    const std::optional<std::int32_t> number = ParseCodeLine(*text);
    if (!number) {
      result.error = CodeLineErrorMessage(*text);
      return result;
    }
    *code = static_cast<std::uint8_t>(*number);  // the low 8 bits
  }
  return result;
}

std::optional<QString> SaveSettings(const QString& path, const SettingsValues& values) {
  QByteArray content;
  for (const QString& text : values.fieldTexts) {
    content += EncodeWindows1251(text);
    content += "\r\n";
  }
  for (const std::uint8_t code : {values.coreKind, values.converterMode}) {
    content += QByteArray::number(static_cast<unsigned>(code));
    content += "\r\n";
  }

  // The new content goes to a temporary file next to the old one, which it replaces only
  // once it is completely written; a failure on the way leaves the old file as it was.
  // Writes go straight to the file, not through a buffer, so that a failure shows here:
  // a failure while the buffer is flushed at the end would go unnoticed and the short
  // file would replace the old one.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    return FileFailure("Cannot create file", path, file.errorString());
  }
  // A short write is retried with the rest, so that a lasting failure comes with its reason.
  for (qsizetype written = 0; written < content.size();) {
    const qint64 count = file.write(content.constData() + written, content.size() - written);
    if (count <= 0) {
      const QString message = FileFailure("Cannot write file", path, file.errorString());
      file.cancelWriting();
      return message;
    }
    written += count;
  }
  if (!file.commit()) {
    return FileFailure("Cannot write file", path, file.errorString());
  }
  return std::nullopt;
}
