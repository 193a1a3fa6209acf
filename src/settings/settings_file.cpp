#include "settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <vector>

#include "file_descriptor.h"
#include "replace_file.h"
#include "settings_messages.h"
#include "settings_target.h"
#include "windows1251.h"

// The file holds one line per value: the fourteen field texts as typed, then the core kind
// and the converter mode as unsigned decimal numbers. Each line ends with CR LF when written;
// when read, a line ends at LF, and every CR in it is dropped, so LF-only files and a last
// line without a line end read the same.
//
// The texts are written verbatim. A text that itself holds a CR or an LF (the single-line
// fields cannot) is written as it stands, and a later load then splits it into two lines.
//
// Only a regular file is read. The name is looked at before it is opened, so a pipe or a
// device is never opened (opening a pipe waits for a writer); the open itself does not
// wait, and the opened file is looked at again, in case the name changed in between. The
// read stops at the sixteenth line end and never goes past the size the file reported, so
// an endless file cannot fill the memory.

namespace {

constexpr int kFieldLines = 14;
constexpr int kLines = kFieldLines + 2;
constexpr qsizetype kReadChunk = 64 * 1024;

// The start of the file: its first sixteen lines, or all of it, or what came before a failure.
struct FileHead {
  QByteArray bytes;
  int error = 0;      // the read's error number
  bool grew = false;  // more bytes came than the file's size
  bool stopped() const { return error != 0 || grew; }
};

FileHead ReadHead(int fd, qint64 size) {
  FileHead head;
  int lineEnds = 0;
  // One byte past the size shows a file that grows while it is read.
  while (lineEnds < kLines && head.bytes.size() <= size) {
    const qsizetype offset = head.bytes.size();
    const qsizetype wanted = qMin<qint64>(kReadChunk, size + 1 - offset);
    head.bytes.resize(offset + wanted);
    const ssize_t count = ::read(fd, head.bytes.data() + offset, static_cast<size_t>(wanted));
    const int error = count < 0 ? errno : 0;
    head.bytes.resize(offset + qMax<qsizetype>(count, 0));
    if (error == EINTR) continue;
    if (error != 0) {
      head.error = error;
      return head;
    }
    if (count == 0) return head;  // the end of the file
    lineEnds += static_cast<int>(std::count(head.bytes.cbegin() + offset, head.bytes.cend(), '\n'));
  }
  head.grew = head.bytes.size() > size;
  return head;
}

// Splits the head into its lines, without the LF and without any CR. Past the end of the
// file a line is empty; a line cut off by a failed read is missing, and so are those after it.
std::vector<QString> SplitLines(const FileHead& head) {
  std::vector<QString> lines;
  qsizetype start = 0;
  while (static_cast<int>(lines.size()) < kLines) {
    const qsizetype end = head.bytes.indexOf('\n', start);
    if (end < 0 && head.stopped()) break;
    QByteArray line = head.bytes.mid(start, end < 0 ? -1 : end - start);
    line.replace('\r', QByteArray());
    lines.push_back(DecodeWindows1251(line));
    start = end < 0 ? head.bytes.size() : end + 1;
  }
  return lines;
}

LoadFailure Failure(LoadFailure::Kind kind, const QString& path) {
  LoadFailure failure;
  failure.kind = kind;
  failure.path = path;
  return failure;
}

LoadResult Failed(LoadResult result, LoadFailure failure) {
  result.error = LoadFailureMessage(failure);
  result.failure = std::move(failure);
  return result;
}

// Fills `values` from the lines; the failure where a line is missing or does not convert.
std::optional<LoadFailure> StoreLines(const std::vector<QString>& lines, const FileHead& head,
                                      const QString& path, SettingsValues& values) {
  const auto missing = [&](int line) {
    LoadFailure failure = Failure(LoadFailure::Kind::Read, path);
    failure.line = line;
    failure.systemError = head.error;
    return failure;
  };
  for (int i = 0; i < kFieldLines; ++i) {
    if (i >= static_cast<int>(lines.size())) return missing(i + 1);
    values.fieldTexts[static_cast<std::size_t>(i)] = lines[static_cast<std::size_t>(i)];
  }
  int line = kFieldLines;
  for (std::uint8_t* code : {&values.coreKind, &values.converterMode}) {
    if (line >= static_cast<int>(lines.size())) return missing(line + 1);
    const QString& text = lines[static_cast<std::size_t>(line)];
    ++line;
    const std::optional<std::int32_t> number = ParseCodeLine(text);
    if (!number) {
      LoadFailure failure = Failure(LoadFailure::Kind::Conversion, path);
      failure.line = line;
      failure.lineText = text;
      return failure;
    }
    *code = static_cast<std::uint8_t>(*number);  // the low 8 bits
  }
  return std::nullopt;
}

}  // namespace

LoadResult LoadSettings(const QString& path, SettingsValues& values,
                        std::optional<qint64> largest) {
  values.coreKind = 1;
  values.converterMode = 1;

  LoadResult result;
  const QByteArray name = QFile::encodeName(path);
  struct stat named {};
  if (::stat(name.constData(), &named) != 0) {
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR) return result;  // no file, or a link to none
    result.fileFound = true;
    LoadFailure failure = Failure(LoadFailure::Kind::Open, path);
    failure.systemError = error;
    return Failed(result, failure);
  }
  if (S_ISDIR(named.st_mode)) return result;
  result.fileFound = true;

  LoadFailure notRegular = Failure(LoadFailure::Kind::NotRegularFile, path);
  if (!S_ISREG(named.st_mode)) {
    notRegular.fileType = named.st_mode & S_IFMT;
    return Failed(result, notRegular);
  }
  // From here the file is ours to keep: whatever stops the load, a backup of it is kept before
  // it is saved over.
  result.backUpBeforeSave = true;
  const FileDescriptor fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat opened {};
  if (fd.get() < 0 || ::fstat(fd.get(), &opened) != 0) {
    const int error = errno;
    LoadFailure failure = Failure(LoadFailure::Kind::Open, path);
    failure.systemError = error;
    return Failed(result, failure);
  }
  if (!S_ISREG(opened.st_mode)) {
    result.backUpBeforeSave = false;
    notRegular.fileType = opened.st_mode & S_IFMT;
    return Failed(result, notRegular);
  }
  if (largest && opened.st_size > *largest) {
    LoadFailure tooLarge = Failure(LoadFailure::Kind::TooLarge, path);
    tooLarge.size = opened.st_size;
    tooLarge.largest = *largest;
    return Failed(result, tooLarge);
  }

  const FileHead head = ReadHead(fd.get(), opened.st_size);
  if (auto failure = StoreLines(SplitLines(head), head, path, values)) {
    return Failed(result, std::move(*failure));
  }
  result.backUpBeforeSave = false;
  return result;
}

std::optional<QString> SaveSettings(const QString& path, const SettingsValues& values) {
  const SaveTarget target = ResolveSaveTarget(path);
  if (target.refusal) return target.refusal;

  QByteArray content;
  for (const QString& text : values.fieldTexts) {
    content += EncodeWindows1251(text);
    content += "\r\n";
  }
  for (const std::uint8_t code : {values.coreKind, values.converterMode}) {
    content += QByteArray::number(static_cast<unsigned>(code));
    content += "\r\n";
  }

  // Through a link, the failure is in the folder of the file it leads to: that file is named.
  if (const auto failure = ReplaceContent(target.path, content)) {
    return failure->created ? WriteFailureMessage(target.path, failure->reason)
                            : CreateFailureMessage(target.path, failure->reason);
  }
  // The new file takes over the old one's permissions. One its owner could not read (which
  // failed to load and was backed up for that) would fail every start again: the owner may
  // read and write what was saved.
  constexpr QFileDevice::Permissions kOwnerReadWrite =
      QFileDevice::ReadOwner | QFileDevice::WriteOwner;
  const QFileDevice::Permissions permissions = QFile::permissions(target.path);
  if ((permissions & kOwnerReadWrite) != kOwnerReadWrite) {
    QFile::setPermissions(target.path, permissions | kOwnerReadWrite);
  }
  return std::nullopt;
}
