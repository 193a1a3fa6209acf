#pragma once

// The command line of vusko2-report, read in one pass for every mode.
//
// An option is "--name VALUE" or "--name=VALUE" where it takes a value (the value may begin
// with a dash: "--ambient -20"), "--name" where it does not. "--" ends the options: every
// argument after it is a file, one named like an option as well; before it, an argument that
// does not begin with a dash (or is "-" alone) is a file. An option given twice counts as
// given last. Which mode runs follows from the options: a listing, the analysis, the adviser,
// or the plain report; an option of another mode is refused by name.

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

enum class ToolMode { Report, Listing, Analysis, Advice };

class CommandLine {
 public:
  // Reads the arguments (the program's name first). nullopt with `error` set for an unknown
  // option, a value missing or given to a flag, two modes at once, or an option of another
  // mode. Asked for help, it is read without further checks (HelpAsked).
  static std::optional<CommandLine> Read(const QStringList& arguments, std::string& error);

  ToolMode Mode() const { return mode_; }
  bool HelpAsked() const { return help_; }
  bool Has(std::string_view name) const;
  // The value of the option as given last; nullopt when it is not given.
  std::optional<QString> Value(std::string_view name) const;
  // Of the given flags among `names`, the one given last.
  std::optional<std::string_view> LastOf(std::initializer_list<std::string_view> names) const;
  const QStringList& Files() const { return files_; }

 private:
  std::vector<std::pair<std::string_view, QString>> given_;  // in the order given
  QStringList files_;
  ToolMode mode_ = ToolMode::Report;
  bool help_ = false;
};

// Every option the tool knows.
std::vector<std::string_view> KnownOptions();

// How the tool is called, every option in it.
const char* UsageText();
