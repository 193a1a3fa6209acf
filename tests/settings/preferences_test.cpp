// The user's preferences against what may lie in their place: a read or a write never waits
// for long, the first problem is told once, and the program goes on without remembering.
#include "preferences.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

#include "qstring_printer.h"

namespace {

const QString kKey = QStringLiteral("RecentProjects");

class Preferences : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(config_.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path()));
    ResetPreferencesProblems();
    SetPreferencesProblemHandler([this](const QString& message) { told_ << message; });
  }
  void TearDown() override {
    ::chmod(QFile::encodeName(Folder()).constData(), 0700);
    SetPreferencesProblemHandler({});
    ResetPreferencesProblems();
  }
  QString Folder() const { return config_.filePath(QStringLiteral("vusko2")); }

  QTemporaryDir config_;
  QStringList told_;
};

TEST_F(Preferences, WrittenAndReadBack) {
  EXPECT_EQ(PreferencesPath(), Folder() + "/vusko2.conf");
  EXPECT_TRUE(WritePreference(kKey, QStringList{"a", "b"}));
  EXPECT_EQ(ReadPreference(kKey).toStringList(), (QStringList{"a", "b"}));
  EXPECT_TRUE(RemovePreference(kKey));
  EXPECT_EQ(ReadPreference(kKey, 7).toInt(), 7);
  EXPECT_TRUE(told_.isEmpty());
}

// Whatever lies in place of the file or of its lock: reads give the fallback or what is
// there, writes are given up, one message says so, and nothing is waited for.
TEST_F(Preferences, HostileFilesAreNeverWaitedFor) {
  struct Case {
    const char* name;
    std::function<bool(const QString& file)> make;
    bool readable;     // a read still finds what was written before
    const char* told;  // part of the one message
  };
  const Case cases[] = {
      {"file is a pipe", [](const QString& f) { return ::mkfifo(QFile::encodeName(f), 0600) == 0; },
       false, "именованный канал"},
      {"file is a folder", [](const QString& f) { return QDir().mkdir(f); }, false, "папка"},
      {"lock is a folder", [](const QString& f) { return QDir().mkdir(f + ".lock"); }, true,
       "блокировку"},
      {"lock is a pipe",
       [](const QString& f) { return ::mkfifo(QFile::encodeName(f + ".lock"), 0600) == 0; }, true,
       "блокировку"},
      {"folder is read-only",
       [this](const QString&) {
         return geteuid() != 0 && ::chmod(QFile::encodeName(Folder()).constData(), 0500) == 0;
       },
       true, "нельзя записать"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QDir(Folder()).removeRecursively();
    ResetPreferencesProblems();
    told_.clear();
    ASSERT_TRUE(WritePreference(QStringLiteral("kept"), 1));
    const QString file = PreferencesPath();
    if (!c.readable) QFile::remove(file);
    if (!c.make(file)) {
      ::chmod(QFile::encodeName(Folder()).constData(), 0700);
      continue;  // not to be made here (the super-user writes anywhere)
    }
    EXPECT_EQ(ReadPreference(QStringLiteral("kept"), 0).toInt(), c.readable ? 1 : 0);
    EXPECT_FALSE(WritePreference(kKey, QStringList{"x"}));
    // Given up for the rest of the run: no second wait, no second message.
    EXPECT_FALSE(WritePreference(kKey, QStringList{"y"}));
    EXPECT_FALSE(RemovePreference(kKey));
    ASSERT_EQ(told_.size(), 1);
    EXPECT_TRUE(told_.front().contains(QString::fromUtf8(c.told))) << told_.front().toStdString();
    ::chmod(QFile::encodeName(Folder()).constData(), 0700);
  }
}

// Ten thousand entries, as another program may leave them, read in one go.
TEST_F(Preferences, LongListsAreRead) {
  QByteArray ini = "[General]\nRecentProjects=";
  for (int i = 0; i < 10000; ++i)
    ini += (i > 0 ? ", /projects/p" : "/projects/p") + QByteArray::number(i);
  ASSERT_TRUE(QDir().mkpath(Folder()));
  QFile file(PreferencesPath());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(ini + "\n") == ini.size() + 1);
  file.close();
  const QStringList read = ReadPreference(kKey).toStringList();
  ASSERT_EQ(read.size(), 10000);
  EXPECT_EQ(read.back(), QStringLiteral("/projects/p9999"));
}

}  // namespace
