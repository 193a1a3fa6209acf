// Every file the program writes beside the settings file (projects, exported reports, PDF)
// replaces only a regular file or a link to one; anything else is refused and left as it was.
#include "replace_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>

#include "../file_size_limit.h"
#include "qstring_printer.h"
#include "settings_file.h"
#include "settings_messages.h"

namespace {

constexpr char kNew[] = "new content";

QByteArray Content(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool MakeFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write("old") == 3;
}

TEST(ReplaceFile, OnlyRegularFilesAreReplaced) {
  struct Case {
    const char* name;
    std::function<bool(const QString& folder, const QString& path)> make;
    const char* refusal;  // part of the reason; nullptr: written
    const char* written;  // where the new content lands, relative to the folder
  };
  const auto link = [](const char* to) {
    return [to](const QString& folder, const QString& path) {
      return QFile::link(folder + "/" + to, path);
    };
  };
  const Case cases[] = {
      {"nothing yet", [](const QString&, const QString&) { return true; }, nullptr, "out"},
      {"regular file", [](const QString&, const QString& p) { return MakeFile(p); }, nullptr,
       "out"},
      {"link to a file",
       [](const QString& d, const QString& p) {
         return MakeFile(d + "/target") && QFile::link(d + "/target", p);
       },
       nullptr, "target"},
      {"pipe",
       [](const QString&, const QString& p) { return ::mkfifo(QFile::encodeName(p), 0600) == 0; },
       "именованный канал", nullptr},
      {"folder", [](const QString&, const QString& p) { return QDir().mkdir(p); }, "папка",
       nullptr},
      {"link to a pipe",
       [](const QString& d, const QString& p) {
         return ::mkfifo(QFile::encodeName(d + "/pipe"), 0600) == 0 && QFile::link(d + "/pipe", p);
       },
       "именованный канал", nullptr},
      {"link to a device",
       [](const QString&, const QString& p) { return QFile::link("/dev/null", p); },
       "символьное устройство", nullptr},
      {"link to nothing", link("nowhere"), "несуществующий файл", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir folder;
    const QString path = folder.filePath("out");
    ASSERT_TRUE(c.make(folder.path(), path));
    const QFileInfo before(path);
    const auto failure = ReplaceFile(path, [](QIODevice& file) { file.write(kNew); });
    if (c.refusal) {
      ASSERT_TRUE(failure);
      EXPECT_TRUE(failure->contains(QString::fromUtf8(c.refusal))) << failure->toStdString();
      // Left as it was: the same kind of thing under the name.
      const QFileInfo after(path);
      EXPECT_EQ(after.isSymLink(), before.isSymLink());
      EXPECT_EQ(after.isDir(), before.isDir());
      EXPECT_FALSE(after.isSymLink() ? false : after.isFile());
    } else {
      ASSERT_FALSE(failure) << failure->toStdString();
      EXPECT_EQ(Content(folder.filePath(c.written)), kNew);
      EXPECT_EQ(QFileInfo(path).isSymLink(), before.isSymLink());  // a link stays a link
    }
  }
}

// The disk fills while the new content is written: the writer says so, the old file stays
// whole and no temporary file is left beside it. The content is larger than the buffers a
// writer might keep, so that the failure comes on the way and not only at the end.
TEST(ReplaceFile, AFailedWriteLeavesTheOldFileWhole) {
  SettingsValues values;
  values.fieldTexts.fill(QString(100, QLatin1Char('7')));
  const struct {
    const char* name;
    std::function<std::optional<QString>(const QString&)> save;
  } writers[] = {
      {"report",
       [](const QString& path) {
         return ReplaceFile(path, [](QIODevice& file) { file.write(QByteArray(100000, 'x')); });
       }},
      {"settings file", [&values](const QString& path) { return SaveSettings(path, values); }},
  };
  for (const auto& writer : writers) {
    SCOPED_TRACE(writer.name);
    QTemporaryDir folder;
    const QString path = folder.filePath("out");
    ASSERT_TRUE(MakeFile(path));
    std::optional<QString> failure;
    {
      const FileSizeLimit full(512);
      failure = writer.save(path);
    }
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->contains(SystemReason(EFBIG))) << failure->toStdString();
    EXPECT_EQ(Content(path), "old");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out"});
  }
}

}  // namespace
