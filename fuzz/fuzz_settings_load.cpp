// Any bytes found as the settings file at start. Besides never crashing or hanging, the load
// is held against an independent reading of the file:
//   - lines end at LF, every CR is dropped, lines past the end read empty;
//   - a regular file always opens and reads, so the only failures are code lines 15 and 16
//     that are not whole signed 32-bit numbers, and then the codes loaded so far stay;
//   - the codes are the low 8 bits of the numbers;
//   - the fourteen texts are the lines' bytes, one byte a character: saving what was loaded
//     writes the same bytes back, and loading that again gives the same values.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "fuzz_check.h"
#include "settings_file.h"

namespace {

// Lines 1 to 16 of the file as the load reads them.
std::vector<QByteArray> SixteenLines(const QByteArray& content) {
  std::vector<QByteArray> lines;
  qsizetype pos = 0;
  while (lines.size() < 16) {
    if (pos >= content.size()) {
      lines.emplace_back();
      continue;
    }
    qsizetype end = content.indexOf('\n', pos);
    if (end < 0) end = content.size();
    QByteArray line = content.mid(pos, end - pos);
    line.replace('\r', QByteArray());
    lines.push_back(line);
    pos = end + 1;
  }
  return lines;
}

// A code line: spaces, an optional sign, then decimal digits, or hexadecimal digits after
// "$", "x" or "0x"; a decimal number within the signed 32-bit range, a hexadecimal one within
// 32 bits. Gives the low 8 bits of the number.
std::optional<std::uint8_t> CodeLine(const QByteArray& line) {
  qsizetype i = 0;
  while (i < line.size() && line[i] == ' ') ++i;
  bool negative = false;
  if (i < line.size() && (line[i] == '+' || line[i] == '-')) negative = line[i++] == '-';
  int base = 10;
  if (i < line.size() && (line[i] == '$' || line[i] == 'x' || line[i] == 'X')) {
    base = 16;
    ++i;
  } else if (i + 1 < line.size() && line[i] == '0' && (line[i + 1] == 'x' || line[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  if (i == line.size()) return std::nullopt;
  unsigned long long magnitude = 0;
  for (; i < line.size(); ++i) {
    const char c = line[i];
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (digit < 0) return std::nullopt;
    magnitude = magnitude * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
    if (magnitude > 0xFFFFFFFFull) return std::nullopt;
  }
  if (base == 10 && magnitude > (negative ? 0x80000000ull : 0x7FFFFFFFull)) return std::nullopt;
  const auto low = static_cast<std::uint8_t>(magnitude & 0xFF);
  return static_cast<std::uint8_t>(negative ? 0u - low : low);
}

bool WriteFile(const QString& path, const QByteArray& content) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
         file.write(content) == content.size();
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static QTemporaryDir folder;
  FUZZ_CHECK(folder.isValid(), "a temporary folder for the files");
  const QString path = folder.filePath(QStringLiteral("found.pelnora"));
  const QString savedPath = folder.filePath(QStringLiteral("saved.pelnora"));

  const QByteArray content(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  FUZZ_CHECK(WriteFile(path, content), "the file is written");

  SettingsValues values;
  for (QString& text : values.fieldTexts) text = QStringLiteral("before");
  values.coreKind = 7;
  values.converterMode = 9;
  const LoadResult result = LoadSettings(path, values);
  FUZZ_CHECK(result.fileFound, "the file is found");

  const std::vector<QByteArray> lines = SixteenLines(content);
  const std::optional<std::uint8_t> core = CodeLine(lines[14]);
  const std::optional<std::uint8_t> mode = CodeLine(lines[15]);

  FUZZ_CHECK(result.error.has_value() == (!core || !mode), "fails only on a code line");
  if (result.error) FUZZ_CHECK(!result.error->isEmpty(), "a failure has a message");
  FUZZ_CHECK(values.coreKind == (core ? *core : 1), "the core kind, or 1");
  FUZZ_CHECK(values.converterMode == (core && mode ? *mode : 1), "the converter mode, or 1");

  // Every field is loaded before the code lines are read; saving writes the texts back
  // byte for byte, and the codes in their plain decimal form.
  FUZZ_CHECK(!SaveSettings(savedPath, values).has_value(), "the loaded values save");
  QByteArray expected;
  for (int i = 0; i < 14; ++i) expected += lines[static_cast<std::size_t>(i)] + "\r\n";
  expected += QByteArray::number(values.coreKind) + "\r\n";
  expected += QByteArray::number(values.converterMode) + "\r\n";
  FUZZ_CHECK(ReadFile(savedPath) == expected, "the texts come back byte for byte");

  SettingsValues again;
  const LoadResult reloaded = LoadSettings(savedPath, again);
  FUZZ_CHECK(reloaded.fileFound && !reloaded.error, "a saved file loads");
  FUZZ_CHECK(again.fieldTexts == values.fieldTexts, "the texts load again unchanged");
  FUZZ_CHECK(again.coreKind == values.coreKind && again.converterMode == values.converterMode,
             "the codes load again unchanged");
  return 0;
}
