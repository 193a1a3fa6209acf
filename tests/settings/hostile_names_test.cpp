// What the settings name leads to, when it is not a plain file: a load must neither block
// nor read without end, and a save must replace nothing but a regular file. Each case makes
// the name, loads it, then saves as "Выход" does, and looks at what is left in the folder.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>
#include <QTemporaryDir>
#include <cctype>
#include <cstring>
#include <functional>
#include <optional>
#include <ostream>

#include "qstring_printer.h"
#include "settings_file.h"

namespace {

// A load or save that waits for ever ends the test run instead.
constexpr unsigned kLongestSeconds = 10;

const QByteArray kOldContent = QByteArray("old\r\n").repeated(14) + "2\r\n3\r\n";

// Everything in a folder: each entry's type, a link's target, a regular file's bytes.
using Listing = QMap<QString, QByteArray>;

Listing ListFolder(const QString& folder) {
  Listing listing;
  for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                                    QDir::NoDotAndDotDot)) {
    const QString path = folder + "/" + name;
    struct stat entry {};
    if (lstat(QFile::encodeName(path).constData(), &entry) != 0) continue;
    QByteArray& shown = listing[name];
    shown = QByteArray::number(entry.st_mode & S_IFMT, 8) + " ";
    if (S_ISLNK(entry.st_mode)) {
      shown += QFile::encodeName(QFileInfo(path).symLinkTarget());
    } else if (S_ISREG(entry.st_mode)) {
      QFile file(path);
      shown += file.open(QIODevice::ReadOnly) ? file.readAll() : "<unreadable>";
    }
  }
  return listing;
}

struct HostileName {
  const char* name;
  // Makes the settings name in `folder`; false when it cannot be made here.
  std::function<bool(const QString& folder, const QString& path)> make;
  bool found;                                    // the load sees a file
  std::optional<LoadFailure::Kind> loadFailure;  // nothing: the load succeeds
  const char* messagePart;                       // a part of the load's message
  const char* savedTo;  // the entry the save writes; nullptr: refused, nothing written
  bool backup;          // the old content is moved to "vusko2.pelnora.bak" first
};

void PrintTo(const HostileName& c, std::ostream* out) {
  *out << c.name;
}

bool WriteOld(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(kOldContent) == kOldContent.size();
}

bool Link(const char* target, const QString& path) {
  return symlink(target, QFile::encodeName(path).constData()) == 0;
}

bool BindSocket(const QString& path) {
  static int socketFd = -1;  // open until the test program ends; the folder goes first
  socketFd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray name = QFile::encodeName(path);
  if (socketFd < 0 || name.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return false;
  std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
  return bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
}

using Kind = LoadFailure::Kind;

const HostileName kCases[] = {
    {"pipe",
     [](auto&, const QString& path) {
       return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
     },
     true, Kind::NotRegularFile, "именованный канал", nullptr, false},
    {"link to an endless device",
     [](auto&, const QString& path) { return Link("/dev/zero", path); }, true, Kind::NotRegularFile,
     "символьное устройство", nullptr, false},
    {"socket", [](auto&, const QString& path) { return BindSocket(path); }, true,
     Kind::NotRegularFile, "сокет", nullptr, false},
    {"folder", [](auto&, const QString& path) { return QDir().mkdir(path); }, false, std::nullopt,
     nullptr, nullptr, false},
    {"dangling link", [](auto&, const QString& path) { return Link("gone.pelnora", path); }, false,
     std::nullopt, nullptr, nullptr, false},
    {"link to a regular file",
     [](const QString& folder, const QString& path) {
       return WriteOld(folder + "/target.pelnora") && Link("target.pelnora", path);
     },
     true, std::nullopt, nullptr, "target.pelnora", false},
    {"unreadable file",
     [](auto&, const QString& path) {
       return WriteOld(path) && QFile::setPermissions(path, QFileDevice::WriteOwner);
     },
     true, Kind::Open, "нет прав доступа", kSettingsFileName, true},
    // Files of /proc: regular, but one fails to read and one is longer than its size of 0.
    // Neither can be moved aside nor replaced, so nothing is written.
    {"link to memory that fails to read",
     [](auto&, const QString& path) { return Link("/proc/self/mem", path); }, true, Kind::Read,
     "строка 1: ошибка ввода-вывода", nullptr, false},
    {"link to a file longer than it says",
     [](auto&, const QString& path) { return Link("/proc/self/status", path); }, true, Kind::Read,
     "строка 1: файл изменился во время чтения", nullptr, false},
};

class HostileNameTest : public testing::TestWithParam<HostileName> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    path_ = dir_.filePath(kSettingsFileName);
    alarm(kLongestSeconds);
  }
  void TearDown() override { alarm(0); }

  QTemporaryDir dir_;
  QString path_;
};

TEST_P(HostileNameTest, LoadNeverWaitsAndSaveReplacesOnlyRegularFiles) {
  const HostileName& c = GetParam();
  if (c.loadFailure == Kind::Open && geteuid() == 0) {
    GTEST_SKIP() << "root reads every file, so no file is unreadable";
  }
  if (!c.make(dir_.path(), path_)) GTEST_SKIP() << "cannot be made on this system";
  const Listing before = ListFolder(dir_.path());

  SettingsValues values;
  const LoadResult loaded = LoadSettings(path_, values);
  EXPECT_EQ(loaded.fileFound, c.found);
  EXPECT_EQ(loaded.failure.has_value() ? std::optional(loaded.failure->kind) : std::nullopt,
            c.loadFailure);
  if (c.loadFailure) {
    ASSERT_TRUE(loaded.error.has_value());
    EXPECT_TRUE(loaded.error->contains(path_)) << loaded.error->toStdString();
    EXPECT_TRUE(loaded.error->contains(QString::fromUtf8(c.messagePart)))
        << loaded.error->toStdString();
    EXPECT_EQ(values.coreKind, 1);
    EXPECT_EQ(values.converterMode, 1);
  } else {
    EXPECT_EQ(loaded.error, std::nullopt);
  }
  EXPECT_EQ(ListFolder(dir_.path()), before);  // a load changes nothing

  // "Выход": a file that failed to load is moved aside first, then the values are saved.
  values.fieldTexts[0] = "new";
  std::optional<QString> saveError;
  if (loaded.moveAsideBeforeSave) saveError = MoveSettingsAside(path_).error;
  if (!saveError) saveError = SaveSettings(path_, values);

  Listing expected = before;
  if (!c.savedTo) {
    ASSERT_TRUE(saveError.has_value());
    EXPECT_TRUE(saveError->contains(path_)) << saveError->toStdString();
  } else {
    ASSERT_EQ(saveError, std::nullopt);
    if (c.backup) expected[QStringLiteral("vusko2.pelnora.bak")] = before[kSettingsFileName];
    SettingsValues saved;
    ASSERT_EQ(LoadSettings(path_, saved).error, std::nullopt);
    EXPECT_EQ(saved.fieldTexts[0], "new");
    expected[c.savedTo] = ListFolder(dir_.path())[c.savedTo];  // the new content, as loaded above
  }
  EXPECT_EQ(ListFolder(dir_.path()), expected);
}

INSTANTIATE_TEST_SUITE_P(Names, HostileNameTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<HostileName>& info) {
                           std::string name = info.param.name;
                           for (char& ch : name) {
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return name;
                         });

}  // namespace
