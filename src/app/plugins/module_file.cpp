/*
 * Checks an ELF file from the outside, by its headers and its size, without mapping or running it.
 * The checks go from cheap to detailed: open and stat, the file header, the program header table,
 * then the furthest byte that the tables and segments reach. Each step relies on the ones before
 * it, and the first that fails gives the translated reason returned.
 */
#include "module_file.h"

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <vector>

#include "file_descriptor.h"
#include "settings_messages.h"

namespace {

QString Tr(const char* text) {
  return QCoreApplication::translate("ModuleFile", text);
}

// Reads `size` bytes at `offset`; false when the file ends before them or the read fails.
bool ReadAt(int fd, void* into, std::size_t size, off_t offset) {
  auto* bytes = static_cast<char*>(into);
  // One pread may return fewer bytes than asked for, so the loop goes on from where it stopped; an
  // interrupted call is repeated, and 0 means the end of the file.
  while (size > 0) {
    const ssize_t count = ::pread(fd, bytes, size, offset);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    bytes += count;
    size -= static_cast<std::size_t>(count);
    offset += count;
  }
  return true;
}

QString CutShort(qint64 size, quint64 needed) {
  return Tr(QT_TRANSLATE_NOOP("ModuleFile",
                              "файл обрезан: в нём %1 байт, а должно быть не меньше %2"))
      .arg(size)
      .arg(needed);
}

}  // namespace

std::optional<QString> ModuleFileFault(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  // Without O_NONBLOCK, opening a FIFO that has no writer would hang here, before the regular-file
  // test below could refuse it.
  const FileDescriptor fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat status {};
  if (fd.get() < 0 || ::fstat(fd.get(), &status) != 0) {
    const int error = errno;
    if (error == ENOENT) return Tr(QT_TRANSLATE_NOOP("ModuleFile", "нет такого файла"));
    return SystemReason(error);
  }
  if (!S_ISREG(status.st_mode)) return Tr(QT_TRANSLATE_NOOP("ModuleFile", "это не обычный файл"));
  const auto size = static_cast<quint64>(status.st_size);

  ElfW(Ehdr) header{};
  if (!ReadAt(fd.get(), &header, sizeof header, 0) ||
      std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) {
    // Size decides first: a 10-byte file is called cut short, needing 64 bytes on a 64-bit build,
    // whatever it holds.
    return size < sizeof header ? CutShort(status.st_size, sizeof header)
                                : Tr(QT_TRANSLATE_NOOP("ModuleFile", "это не модуль программы"));
  }
  constexpr unsigned char kOwnClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
  if (header.e_ident[EI_CLASS] != kOwnClass)
    return Tr(QT_TRANSLATE_NOOP("ModuleFile", "модуль другой разрядности"));
  if (header.e_type != ET_DYN)
    return Tr(QT_TRANSLATE_NOOP("ModuleFile", "это не модуль программы"));
  // The table is read below straight into an array of Phdr, so its entries must have exactly that
  // size.
  if (header.e_phentsize != sizeof(ElfW(Phdr)))
    return Tr(QT_TRANSLATE_NOOP("ModuleFile", "это не модуль программы"));

  // With 64-bit headers, 9 entries of 56 bytes at offset 64 end at 568.
  const quint64 tableEnd = quint64(header.e_phoff) + quint64(header.e_phnum) * sizeof(ElfW(Phdr));
  if (tableEnd > size) return CutShort(status.st_size, tableEnd);
  std::vector<ElfW(Phdr)> parts(header.e_phnum);
  if (!ReadAt(fd.get(), parts.data(), parts.size() * sizeof(ElfW(Phdr)),
              static_cast<off_t>(header.e_phoff))) {
    return SystemReason(errno != 0 ? errno : EIO);
  }
  // The section table comes last: a file that holds it whole was not cut short.
  quint64 needed = qMax(
      tableEnd, quint64(header.e_shoff) + quint64(header.e_shnum) * quint64(header.e_shentsize));
  for (const ElfW(Phdr) & part : parts) {
    if (part.p_type != PT_LOAD && part.p_type != PT_DYNAMIC && part.p_type != PT_NOTE) continue;
    // The size in the file counts, not the size in memory, since a zero-filled tail takes no bytes
    // in the file.
    const quint64 end = quint64(part.p_offset) + quint64(part.p_filesz);
    if (end < part.p_offset)
      return Tr(QT_TRANSLATE_NOOP("ModuleFile", "это не модуль программы"));  // wraps around
    needed = qMax(needed, end);
  }
  if (needed > size) return CutShort(status.st_size, needed);
  return std::nullopt;
}
