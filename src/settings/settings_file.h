#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

// The settings file: the fourteen field texts and the two selection codes, 16 lines in
// Windows-1251 with CR LF line ends, kept in the current working directory. The functions
// below take any path, so the same rules serve every file of this form: only a regular file
// (or a link to one) is read or replaced, a read never blocks and never reads past the size
// the file reports, and a save never replaces anything else.
inline constexpr char kSettingsFileName[] = "vusko2.pelnora";

// Sixteen lines of what a person types into the fields come nowhere near a megabyte; a
// larger file is no settings file, and reading it whole would hold the window up (or take
// all the memory there is).
inline constexpr qint64 kLargestSettingsFile = 1024 * 1024;

struct SettingsValues {
  std::array<QString, 14> fieldTexts;  // texts of Edit1 to Edit14
  std::uint8_t coreKind = 1;
  std::uint8_t converterMode = 1;
};

// Why a load stopped part-way.
struct LoadFailure {
  enum class Kind {
    NotRegularFile,  // a pipe, a device or a socket: never opened, or closed unread
    Open,            // the file could not be opened
    Read,            // a read failed, or the file grew while it was read
    Conversion,      // a code line is not a whole number
    TooLarge,        // larger than the caller takes: closed unread
  };
  Kind kind = Kind::Open;
  QString path;           // the name as the caller gave it
  int line = 0;           // the line that could not be read or converted, 1 to 16; 0: none
  QString lineText;       // Conversion: the line's text
  int systemError = 0;    // Open, Read: the system's error number; 0 when the file grew
  unsigned fileType = 0;  // NotRegularFile: the file type bits of its mode (S_IFIFO ...)
  qint64 size = 0;        // TooLarge: the file's size in bytes
  qint64 largest = 0;     // TooLarge: the most the caller takes
};

struct LoadResult {
  bool fileFound = false;  // false: no file of that name (a folder does not count)
  // Set when the load failed part-way: the details, and the message built from them.
  std::optional<LoadFailure> failure;
  std::optional<QString> error;
  // The load failed on a regular file, so the file holds what the values do not: a backup
  // of it is to be kept (BackUpSettings) before anything is saved over it.
  bool backUpBeforeSave = false;
};

// Loads the file at `path` into `values` the way the window does at start: both codes
// become 1 first, then the file's texts and codes replace them line by line. On a failure
// `values` keeps everything loaded before it (the window keeps those values) and the
// result carries the failure. Field texts not reached keep what `values` held. With
// `largest`, a file of more bytes is refused before anything of it is read; it is still
// one to keep (backUpBeforeSave), for it holds what the values do not.
LoadResult LoadSettings(const QString& path, SettingsValues& values,
                        std::optional<qint64> largest = std::nullopt);

// Writes all of `values` to `path`, replacing the file atomically: a failed save leaves the
// previous file as it was. A link to a regular file is followed: the file it leads to is
// replaced and the link stays. Anything but a regular file, or a link to one (a link to
// nothing included), is left alone and nothing is written. The saved file's owner may read
// and write it. Returns the error message, or nothing on success.
std::optional<QString> SaveSettings(const QString& path, const SettingsValues& values);

struct BackupResult {
  QString backupPath;            // where the old content now is; empty: there was no file
  std::optional<QString> error;  // no backup could be made; the file is left as it was
};

// The name a backup of the file at `path` would get now: "<file>.bak", or else the first of
// "<file>.bak.1", "<file>.bak.2" ... that is not taken. For a link, the name is beside the
// file it leads to.
QString SettingsBackupName(const QString& path);

// Keeps the file at `path` (for a link, the file it leads to) under the first backup name
// that is free, never replacing an older backup. The file stays under its own name as well
// (a second name for the same file), so a link to it still leads somewhere; the next save
// replaces it under that name only, and the backup keeps the old content.
BackupResult BackUpSettings(const QString& path);

// Reads a code line: a whole signed 32-bit integer (leading blanks, optional sign, decimal
// digits or hexadecimal after "$", "x" or "0x", nothing after the number). Nothing when the
// text does not convert.
std::optional<std::int32_t> ParseCodeLine(const QString& text);

// The platform's message when a code line does not convert, as vusko2-report prints it.
QString CodeLineErrorMessage(const QString& text);
