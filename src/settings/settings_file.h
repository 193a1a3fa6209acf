#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

// The settings file: the fourteen field texts and the two selection codes, 16 lines in
// Windows-1251 with CR LF line ends, kept in the current working directory.
inline constexpr char kSettingsFileName[] = "vusko2.pelnora";

struct SettingsValues {
  std::array<QString, 14> fieldTexts;  // texts of Edit1 to Edit14
  std::uint8_t coreKind = 1;
  std::uint8_t converterMode = 1;
};

struct LoadResult {
  bool fileFound = false;        // false: no file of that name (a folder does not count)
  std::optional<QString> error;  // set when the load failed part-way; the message to show
};

// Loads the file at `path` into `values` the way the window does at start: both codes
// become 1 first, then the file's texts and codes replace them line by line. On a failure
// `values` keeps everything loaded before it (the window keeps those values) and the
// result carries the message. Field texts not reached keep what `values` held.
LoadResult LoadSettings(const QString& path, SettingsValues& values);

// Writes all of `values` to `path`, replacing the file atomically: a failed save leaves the
// previous file as it was. Returns the error message, or nothing on success.
std::optional<QString> SaveSettings(const QString& path, const SettingsValues& values);

// Reads a code line: a whole signed 32-bit integer (leading blanks, optional sign, decimal
// digits or hexadecimal after "$", "x" or "0x", nothing after the number). Nothing when the
// text does not convert.
std::optional<std::int32_t> ParseCodeLine(const QString& text);

// The message shown when a code line does not convert.
QString CodeLineErrorMessage(const QString& text);
