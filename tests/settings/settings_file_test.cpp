/*
 * Checks loading and saving of the settings file against real files in a temporary folder,
 * comparing exact bytes as well as loaded values. A complete file is sixteen lines of Windows-1251
 * text: fourteen field texts, then coreKind and converterMode as numbers. Load tests put raw bytes
 * in place with WriteFile and call LoadSettings, often on values from Prefilled so that a member
 * the load skipped stands out. Save tests call SaveSettings and look at the result through
 * FileBytes or a second load. Passes of a loop inside one test share a folder, so a later pass can
 * meet the file left by an earlier one.
 */
#include "settings_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <vector>

#include "qstring_printer.h"

namespace {

using Lines = std::vector<QByteArray>;

// Values that a load must either replace or leave alone: no text of the tests' files and
// codes other than the defaults.
SettingsValues Prefilled() {
  SettingsValues values;
  for (std::size_t i = 0; i < values.fieldTexts.size(); ++i) {
    values.fieldTexts[i] = QStringLiteral("before %1").arg(i + 1);
  }
  // No test expects 9 after a load, and it differs from the 1 that a failed load leaves, so a code
  // the load never set is noticed.
  values.coreKind = 9;
  values.converterMode = 9;
  return values;
}

// The line end follows the last line too, and an empty list gives an empty file. Tests that need
// an unfinished last line chop the end off afterwards.
QByteArray Join(const Lines& lines, const QByteArray& lineEnd = "\r\n") {
  QByteArray bytes;
  for (const QByteArray& line : lines) {
    bytes += line + lineEnd;
  }
  return bytes;
}

// Sixteen lines as the window writes them, with numbers, blanks and Cyrillic in the texts.
Lines SampleLines() {
  // The first fourteen entries are field texts; the last two are the codes, 2 and 21. They differ,
  // so a load that swapped them would fail.
  return {"20",
          " 12,5 ",
          "8",
          "",
          "310",
          "12",
          "40",
          "2",
          "2",
          "0,1",
          "2000",
          "0,2",
          "\xF1\xEE\xF2\xED\xFF",  // "сотня"
          "1,5",
          "2",
          "21"};
}

class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    path_ = dir_.filePath(kSettingsFileName);
  }

  // Truncation lets a loop write a shorter file over a longer one. The file closes when the helper
  // returns, so the bytes are in place before the load. A failed ASSERT here ends only this
  // helper, not the calling test.
  void WriteFile(const QByteArray& bytes) const {
    QFile file(path_);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }

  QByteArray FileBytes() const {
    QFile file(path_);
    // The marker keeps a missing or unreadable file from comparing equal to an empty one.
    if (!file.open(QIODevice::ReadOnly)) {
      return "<unreadable>";
    }
    return file.readAll();
  }

  QByteArray FirstLineOfFile() const {
    const QByteArray bytes = FileBytes();
    return bytes.left(bytes.indexOf("\r\n"));
  }

  // Hidden entries are listed as well, so a temporary file with a leading dot left by a save would
  // show up.
  QStringList DirectoryEntries() const {
    return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }

  // GoogleTest builds a new fixture for each test, and the folder is deleted with its contents
  // when that fixture is destroyed.
  QTemporaryDir dir_;
  QString path_;
};

// Expects values that started as Prefilled: the texts must still be "before 1" and so on, while
// both codes must have gone from 9 to the default 1.
void ExpectUntouchedExceptCodes(const SettingsValues& values) {
  EXPECT_EQ(values.fieldTexts, Prefilled().fieldTexts);
  EXPECT_EQ(values.coreKind, 1);
  EXPECT_EQ(values.converterMode, 1);
}

TEST_F(SettingsFileTest, NoFileOrAFolderOfThatNameLeavesTheDefaults) {
  // The order matters: the folder made in the second pass stays, so the pass without a file has to
  // come first.
  for (const bool folder : {false, true}) {
    SCOPED_TRACE(folder ? "a folder named like the file" : "no file");
    if (folder) {
      ASSERT_TRUE(QDir(dir_.path()).mkdir(kSettingsFileName));
    }
    SettingsValues values = Prefilled();
    const LoadResult result = LoadSettings(path_, values);
    EXPECT_FALSE(result.fileFound);
    EXPECT_EQ(result.error, std::nullopt);
    ExpectUntouchedExceptCodes(values);
  }
}

TEST_F(SettingsFileTest, SavedValuesLoadBackUnchanged) {
  SettingsValues saved;
  // Each character here exists in Windows-1251; any other would come back as a question mark and
  // break the comparison. Blanks at either end must survive, and texts that look like numbers must
  // not be reformatted.
  saved.fieldTexts = {"",
                      " 12,5 ",
                      "  leading blanks",
                      "trailing blanks  ",
                      QString(300, u'7') + "end",
                      "Ш образный, ёЁ №",
                      "abc",
                      "1.5e3",
                      " ",
                      "",
                      "0,001",
                      "-3",
                      "не число",
                      "$2"};
  struct Codes {
    std::uint8_t coreKind, converterMode;
  };
  // Over the three passes each code takes 0, 255 and 7, which covers both ends of its eight-bit
  // range. The two codes differ in every pass, so swapped lines would be caught.
  for (const Codes codes : {Codes{0, 255}, Codes{255, 7}, Codes{7, 0}}) {
    SCOPED_TRACE(testing::Message()
                 << "codes " << int{codes.coreKind} << ", " << int{codes.converterMode});
    saved.coreKind = codes.coreKind;
    saved.converterMode = codes.converterMode;
    ASSERT_EQ(SaveSettings(path_, saved), std::nullopt);

    SettingsValues loaded = Prefilled();
    const LoadResult result = LoadSettings(path_, loaded);
    EXPECT_TRUE(result.fileFound);
    EXPECT_EQ(result.error, std::nullopt);
    EXPECT_EQ(loaded.fieldTexts, saved.fieldTexts);
    EXPECT_EQ(loaded.coreKind, codes.coreKind);
    EXPECT_EQ(loaded.converterMode, codes.converterMode);
  }
}

TEST_F(SettingsFileTest, SaveWritesSixteenWindows1251LinesEndedByCrLf) {
  SettingsValues values;
  values.fieldTexts[0] = " 12,5 ";
  values.fieldTexts[1] = "Ш";
  values.fieldTexts[2] = "ё№€";
  values.fieldTexts[13] = "Кольцо";
  values.coreKind = 3;
  values.converterMode = 21;
  ASSERT_EQ(SaveSettings(path_, values), std::nullopt);

  // Fields 4 to 13 were left empty and give ten bare line ends. With three texts before them, and
  // one text and two codes after, that makes sixteen lines.
  const QByteArray expected = QByteArray(" 12,5 \r\n") + "\xD8\r\n" + "\xB8\xB9\x88\r\n" +
                              QByteArray("\r\n").repeated(10) + "\xCA\xEE\xEB\xFC\xF6\xEE\r\n" +
                              "3\r\n21\r\n";
  EXPECT_EQ(FileBytes(), expected);
}

// The replacement is not reported as an error: the save succeeds. Marks are counted per character,
// not per UTF-16 unit, so a surrogate pair gives one mark and so does a lone surrogate.
TEST_F(SettingsFileTest, CharactersOutsideWindows1251AreSavedAsQuestionMarks) {
  struct Case {
    QString text;
    QByteArray bytes;
  };
  const std::vector<Case> cases = {
      {"a中b", "a?b"},
      {"😀", "?"},  // one mark for a character outside the basic plane
      {"ßЖ", "?\xC6"},
      {QString(QChar(0xD800)) + "x", "?x"},  // a lone surrogate
      {QString(QChar(0x1A)), "\x1A"},        // a control character the code page does hold
      {QString(1000, u'a') + "中", QByteArray(1000, 'a') + "?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    SettingsValues values;
    values.fieldTexts[0] = c.text;
    ASSERT_EQ(SaveSettings(path_, values), std::nullopt);
    EXPECT_EQ(FirstLineOfFile(), c.bytes);
  }
}

TEST_F(SettingsFileTest, FileBytesLoadAsWindows1251AndSaveBackUnchanged) {
  QByteArray everyByte;
  for (int byte = 0; byte < 256; ++byte) {
    // Line feeds would split the line and carriage returns are dropped on load, so neither could
    // come back. The other 254 byte values must, including zero and 0x98, which Windows-1251
    // leaves unassigned.
    if (byte != '\n' && byte != '\r') {
      everyByte += static_cast<char>(byte);
    }
  }
  Lines lines(16, "");
  lines[0] = everyByte;
  lines[1] = "\xCA\xEE\xEB\xFC\xF6\xEE \xB9 \x88";
  // The last two lines must hold whole numbers, or the load would fail before the round trip could
  // be checked.
  lines[14] = "1";
  lines[15] = "1";
  const QByteArray file = Join(lines);
  WriteFile(file);

  SettingsValues values;
  ASSERT_EQ(LoadSettings(path_, values).error, std::nullopt);
  EXPECT_EQ(values.fieldTexts[1], "Кольцо № €");
  ASSERT_EQ(SaveSettings(path_, values), std::nullopt);
  EXPECT_EQ(FileBytes(), file);
}

TEST_F(SettingsFileTest, LineFeedsAloneAndAMissingLastLineEndReadLikeCrLf) {
  const Lines lines = SampleLines();
  QByteArray withoutLastEnd = Join(lines);
  // Removes the two bytes of the final CR LF; the LF variant below loses only one.
  withoutLastEnd.chop(2);
  QByteArray lfWithoutLastEnd = Join(lines, "\n");
  lfWithoutLastEnd.chop(1);
  QByteArray mixed;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    mixed += lines[i] + (i % 2 == 0 ? "\n" : "\r\n");
  }

  // The CR LF form is loaded first and checked against known values, since the variants are then
  // compared with its result.
  WriteFile(Join(lines));
  SettingsValues expected;
  ASSERT_EQ(LoadSettings(path_, expected).error, std::nullopt);
  EXPECT_EQ(expected.fieldTexts[1], " 12,5 ");
  EXPECT_EQ(expected.fieldTexts[12], "сотня");
  EXPECT_EQ(expected.coreKind, 2);
  EXPECT_EQ(expected.converterMode, 21);

  const std::vector<std::pair<const char*, QByteArray>> variants = {
      {"LF", Join(lines, "\n")},
      {"CR LF, none after the last line", withoutLastEnd},
      {"LF, none after the last line", lfWithoutLastEnd},
      {"LF and CR LF mixed", mixed},
  };
  for (const auto& [name, bytes] : variants) {
    SCOPED_TRACE(name);
    WriteFile(bytes);
    SettingsValues values = Prefilled();
    const LoadResult result = LoadSettings(path_, values);
    EXPECT_EQ(result.error, std::nullopt);
    EXPECT_EQ(values.fieldTexts, expected.fieldTexts);
    EXPECT_EQ(values.coreKind, expected.coreKind);
    EXPECT_EQ(values.converterMode, expected.converterMode);
  }
}

TEST_F(SettingsFileTest, ACarriageReturnWithoutLineFeedIsDropped) {
  Lines lines(16, "");
  lines[0] = "a\rb";
  lines[1] = "\r";
  lines[2] = "c\r";  // CR CR LF
  // The carriage return goes before the number is read, so the two digits join to give 12 instead
  // of a conversion error.
  lines[14] = "1\r2";
  lines[15] = "3\r";
  WriteFile(Join(lines));

  SettingsValues values;
  ASSERT_EQ(LoadSettings(path_, values).error, std::nullopt);
  EXPECT_EQ(values.fieldTexts[0], "ab");
  EXPECT_EQ(values.fieldTexts[1], "");
  EXPECT_EQ(values.fieldTexts[2], "c");
  EXPECT_EQ(values.coreKind, 12);
  EXPECT_EQ(values.converterMode, 3);
}

TEST_F(SettingsFileTest, LinesAfterTheSixteenthAreIgnoredAndNotSavedAgain) {
  Lines lines = SampleLines();
  lines.insert(lines.end(), {"not a number", "", "4", QByteArray(5000, 'x')});
  WriteFile(Join(lines));

  SettingsValues values = Prefilled();
  const LoadResult result = LoadSettings(path_, values);
  EXPECT_EQ(result.error, std::nullopt);
  EXPECT_EQ(values.coreKind, 2);
  EXPECT_EQ(values.converterMode, 21);

  ASSERT_EQ(SaveSettings(path_, values), std::nullopt);
  EXPECT_EQ(FileBytes(), Join(SampleLines()));
}

TEST_F(SettingsFileTest, ShortOrBadFileKeepsWhatWasLoadedBeforeTheFailure) {
  auto textLines = [](int count) {
    Lines lines;
    for (int i = 1; i <= count; ++i) {
      lines.push_back("text " + QByteArray::number(i));
    }
    return lines;
  };
  auto plus = [](Lines lines, const Lines& more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
  };
  struct Case {
    const char* name;
    Lines lines;
    // Counted from 1, as in the message shown to the user.
    int badLine;
    QString badText;
    std::uint8_t coreKind, converterMode;
  };
  const std::vector<Case> cases = {
      {"empty file", {}, 15, "", 1, 1},
      {"10 lines", textLines(10), 15, "", 1, 1},
      {"14 lines", textLines(14), 15, "", 1, 1},
      {"15 lines", plus(textLines(14), {"3"}), 16, "", 3, 1},
      {"line 15 with a trailing blank", plus(textLines(14), {"3 ", "21"}), 15, "3 ", 1, 1},
      {"line 15 in Cyrillic", plus(textLines(14), {"\xEA\xEE\xEB\xFC\xF6\xEE", "21"}), 15, "кольцо",
       1, 1},
      {"line 16 not a number", plus(textLines(14), {"2", "abc"}), 16, "abc", 2, 1},
      {"line 16 empty, a number after it", plus(textLines(14), {"2", "", "3"}), 16, "", 2, 1},
      {"line 16 too large", plus(textLines(14), {"2", "2147483648"}), 16, "2147483648", 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(Join(c.lines));
    SettingsValues values = Prefilled();
    const LoadResult result = LoadSettings(path_, values);
    EXPECT_TRUE(result.fileFound);
    ASSERT_TRUE(result.failure.has_value());
    EXPECT_EQ(result.failure->kind, LoadFailure::Kind::Conversion);
    EXPECT_EQ(result.failure->line, c.badLine);
    EXPECT_EQ(result.failure->lineText, c.badText);
    // The message names the file, the line and its text; the file is to be kept.
    EXPECT_EQ(result.error, QStringLiteral("Файл настроек «%1», строка %2: «%3» — не целое число.")
                                .arg(path_)
                                .arg(c.badLine)
                                .arg(c.badText));
    EXPECT_TRUE(result.moveAsideBeforeSave);
    for (std::size_t i = 0; i < values.fieldTexts.size(); ++i) {
      // Only the first fourteen lines are looked at here, and in these cases they are plain ASCII,
      // so Latin-1 decoding is enough. Fields past the end of the file must be empty, not the
      // prefilled text.
      const QString fromFile = i < c.lines.size() ? QString::fromLatin1(c.lines[i]) : QString();
      EXPECT_EQ(values.fieldTexts[i], fromFile) << "field " << i + 1;
    }
    EXPECT_EQ(values.coreKind, c.coreKind);
    EXPECT_EQ(values.converterMode, c.converterMode);
  }
}

// The number must first fit 32 bits and is then cut to its low byte: 276 is 256 + 20 and gives 20,
// x115 is 277 and gives 21, and -$10 is -16 and gives 240.
TEST_F(SettingsFileTest, CodesKeepTheLowEightBitsOfTheNumber) {
  struct Case {
    const char* line;
    std::uint8_t code;
  };
  const std::vector<Case> cases = {
      {"0", 0},           {"255", 255},        {"256", 0},         {"257", 1},
      {"276", 20},        {"-1", 255},         {"-256", 0},        {" 3", 3},
      {"+5", 5},          {"$2", 2},           {"0x1F", 31},       {"x115", 21},
      {"$FFFFFFFF", 255}, {"2147483647", 255}, {"-2147483648", 0}, {"-$10", 240},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Lines lines(14, "");
    lines.insert(lines.end(), {c.line, c.line});
    WriteFile(Join(lines));
    SettingsValues values;
    ASSERT_EQ(LoadSettings(path_, values).error, std::nullopt);
    EXPECT_EQ(values.coreKind, c.code);
    EXPECT_EQ(values.converterMode, c.code);
  }
}

TEST_F(SettingsFileTest, SaveFailsWhenTheFileCannotBeCreated) {
  SettingsValues values;
  values.fieldTexts[0] = "12";

  // The folder's place is taken by a regular file.
  const QString notAFolder = dir_.filePath("regular");
  {
    QFile file(notAFolder);
    // Opening for writing creates the empty file that then stands where a folder is needed.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  const QString underAFile = notAFolder + "/" + kSettingsFileName;
  std::optional<QString> error = SaveSettings(underAFile, values);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(*error, QStringLiteral("Не удалось создать файл настроек «%1»: часть пути не является "
                                   "папкой.")
                        .arg(underAFile));

  // A folder has the file's name.
  ASSERT_TRUE(QDir(dir_.path()).mkdir(kSettingsFileName));
  error = SaveSettings(path_, values);
  ASSERT_TRUE(error.has_value());
  EXPECT_TRUE(error->contains(path_)) << error->toStdString();
  // The folder must not be removed or replaced to make room, and the entry list below shows that
  // neither failed save left anything behind.
  EXPECT_TRUE(QFileInfo(path_).isDir());
  EXPECT_EQ(DirectoryEntries(), QStringList({"regular", kSettingsFileName}));
}

// Makes writes fail past `bytes` bytes, as a full disk would, until it goes out of scope.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    // By default SIGXFSZ ends the process when a write passes the limit. With the signal ignored,
    // the write fails with EFBIG instead and the save can report it.
    oldSignal_ = signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &oldLimit_);
    rlimit limit = oldLimit_;
    // Only the soft limit is lowered. The hard limit stays, so the destructor can raise the soft
    // one again without special rights.
    limit.rlim_cur = bytes;
    set_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  ~FileSizeLimit() {
    // The limit is lifted before the signal handling is restored, so no write can meet the low
    // limit while the signal could end the process. The limit covers the whole process, so the
    // object should live only as long as the save under test.
    setrlimit(RLIMIT_FSIZE, &oldLimit_);
    signal(SIGXFSZ, oldSignal_);
  }
  // False when the limit could not be set; a save would then succeed and the test would prove
  // nothing.
  bool set() const { return set_; }

 private:
  rlimit oldLimit_{};
  sighandler_t oldSignal_{};
  bool set_ = false;
};

TEST_F(SettingsFileTest, SaveThatFailsPartWayLeavesThePreviousFileAsItWas) {
  // Content a little over the limit fails only when the last bytes go out; content far
  // over it fails in the middle.
  for (const int size : {5000, 1 << 20}) {
    SCOPED_TRACE(testing::Message() << size << " characters");
    SettingsValues values;
    values.fieldTexts[0] = "old";
    ASSERT_EQ(SaveSettings(path_, values), std::nullopt);
    const QByteArray previous = FileBytes();

    values.fieldTexts[0] = QString(size, u'n');
    std::optional<QString> error;
    {
      // The inner scope ends the limit right after the failing save, so the later save of the same
      // values can succeed.
      FileSizeLimit limit(4096);
      ASSERT_TRUE(limit.set());
      error = SaveSettings(path_, values);
    }
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(
        *error,
        QStringLiteral("Не удалось записать файл настроек «%1»: файл слишком велик.").arg(path_));
    // The bytes must still be those of the "old" save, which shows that the failed one did not
    // write into the existing file.
    EXPECT_EQ(FileBytes(), previous);
    EXPECT_EQ(DirectoryEntries(), QStringList({kSettingsFileName}));  // no half-written copy

    // The window stays open and the user may press "Выход" again.
    ASSERT_EQ(SaveSettings(path_, values), std::nullopt);
    SettingsValues loaded;
    ASSERT_EQ(LoadSettings(path_, loaded).error, std::nullopt);
    // The retry must store the whole text, 5000 or 1048576 characters, with nothing cut at the
    // former limit.
    EXPECT_EQ(loaded.fieldTexts[0].size(), size);
  }
}

}  // namespace
