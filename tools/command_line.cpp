/*
 * Reads the arguments into two lists, the options given with their values and the files, and works
 * out from the options which mode runs. The table kOptions decides which names exist, whether they
 * take a value and in which modes they are allowed. Read makes one pass over the arguments, then
 * settles help, then the mode, and only then checks each option against that mode. Has, Value and
 * LastOf search the list of given options afterwards.
 */
#include "command_line.h"

#include <algorithm>
#include <iterator>

namespace {

// The modes an option belongs to, as bits.
enum ModeBit : unsigned {
  // The bit's position is the ToolMode value: Report is 1, Listing 2, Analysis 4 and Advice 8.
  // Read and NotInMode work out the same shift from a mode, so the two have to agree.
  kReport = 1u << static_cast<unsigned>(ToolMode::Report),
  kListing = 1u << static_cast<unsigned>(ToolMode::Listing),
  kAnalysis = 1u << static_cast<unsigned>(ToolMode::Analysis),
  kAdvice = 1u << static_cast<unsigned>(ToolMode::Advice),
  // 1 + 2 + 4 + 8 = 15; a new mode has to be added here too, or --help and --language would be
  // refused in it.
  kEveryMode = kReport | kListing | kAnalysis | kAdvice,
};

enum class Takes { Nothing, Value };

struct Option {
  // Has to view a string literal: Read stores this view in the CommandLine, which outlives the
  // call.
  std::string_view name;
  Takes takes;
  unsigned modes;
};

// An option needs a row here to be recognized at all, and one in kModeFlags as well if it selects
// a mode. The usage text is separate and has to be changed by hand.
constexpr Option kOptions[] = {
    {"--help", Takes::Nothing, kEveryMode},
    {"-h", Takes::Nothing, kEveryMode},
    {"--language", Takes::Value, kEveryMode},
    {"--separator", Takes::Value, kReport | kAnalysis},
    {"--format", Takes::Value, kReport | kAnalysis | kAdvice},
    {"--pdf", Takes::Value, kReport | kAnalysis},
    {"--output", Takes::Value, kReport | kAnalysis},
    {"--list-cores", Takes::Nothing, kListing},
    {"--list-materials", Takes::Nothing, kListing},
    {"--list-wires", Takes::Nothing, kListing},
    {"--core", Takes::Value, kReport | kAnalysis},
    {"--analysis", Takes::Nothing, kAnalysis},
    {"--material", Takes::Value, kAnalysis | kAdvice},
    {"--ambient", Takes::Value, kAnalysis | kAdvice},
    {"--core-temperature", Takes::Value, kAnalysis},
    {"--loss-data", Takes::Value, kAnalysis | kAdvice},
    {"--max-core-temperature", Takes::Value, kAnalysis | kAdvice},
    {"--advise", Takes::Nothing, kAdvice},
    {"--frequency", Takes::Value, kAdvice},
    {"--kinds", Takes::Value, kAdvice},
    {"--top", Takes::Value, kAdvice},
    {"--rank", Takes::Value, kAdvice},
    {"--max-rise", Takes::Value, kAdvice},
    {"--min-flux-margin", Takes::Value, kAdvice},
    {"--max-loss", Takes::Value, kAdvice},
};

// The options that choose a mode other than the plain report.
struct ModeFlag {
  std::string_view name;
  ToolMode mode;
};
// The three listing flags share a mode, so they do not conflict with each other. Read goes through
// the rows in this order, which also sets the order of the names in its message about two modes.
constexpr ModeFlag kModeFlags[] = {{"--list-cores", ToolMode::Listing},
                                   {"--list-materials", ToolMode::Listing},
                                   {"--list-wires", ToolMode::Listing},
                                   {"--analysis", ToolMode::Analysis},
                                   {"--advise", ToolMode::Advice}};

constexpr std::string_view kEndOfOptions = "--";

// The whole name has to match, case included; there are no abbreviations. Null means an unknown
// option.
const Option* FindOption(const QString& name) {
  const auto* found = std::find_if(std::begin(kOptions), std::end(kOptions), [&](const Option& o) {
    return name == QLatin1String(o.name.data(), static_cast<qsizetype>(o.name.size()));
  });
  return found == std::end(kOptions) ? nullptr : found;
}

std::string Text(std::string_view name) {
  return std::string(name);
}

// How a mode is asked for, for the messages.
std::string ModeName(ToolMode mode) {
  switch (mode) {
    case ToolMode::Listing:
      return "a listing";
    case ToolMode::Analysis:
      return "--analysis";
    case ToolMode::Advice:
      return "--advise";
    case ToolMode::Report:
      break;
  }
  return "the report";
}

// Why `option` does not go with `mode`: the modes that take it.
std::string NotInMode(const Option& option, ToolMode mode) {
  // An option the plain report takes is refused by naming the current mode, as in "--pdf is not an
  // option of --advise".
  if (option.modes & kReport) return Text(option.name) + " is not an option of " + ModeName(mode);
  std::string modes;
  // For the other options the message names the modes that take them: "--material needs --analysis
  // or --advise". Report is left out of the loop, since its bit was ruled out above.
  for (const ToolMode m : {ToolMode::Listing, ToolMode::Analysis, ToolMode::Advice}) {
    if (!(option.modes & (1u << static_cast<unsigned>(m)))) continue;
    modes += (modes.empty() ? "" : " or ") + ModeName(m);
  }
  return Text(option.name) + " needs " + modes;
}

}  // namespace

std::optional<CommandLine> CommandLine::Read(const QStringList& arguments, std::string& error) {
  CommandLine line;
  std::string firstError;
  // Only the first message is kept, but reading goes on after an error, because a --help further
  // along still has to win.
  const auto fail = [&firstError](std::string message) {
    if (firstError.empty()) firstError = std::move(message);
  };
  bool optionsEnded = false;
  // Starts at 1 to pass over the program's name.
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (optionsEnded || !argument.startsWith('-') || argument == QLatin1String("-")) {
      line.files_.push_back(argument);
      continue;
    }
    if (argument == QLatin1String(kEndOfOptions.data())) {
      optionsEnded = true;
      continue;
    }
    // Splits at the first '=' only, so "--output=a=b.txt" gives the value "a=b.txt".
    const qsizetype equals = argument.indexOf('=');
    const QString name = equals < 0 ? argument : argument.left(equals);
    const Option* option = FindOption(name);
    if (!option) {
      fail("unknown option " + argument.toStdString());
      continue;
    }
    QString value;
    if (option->takes == Takes::Nothing && equals >= 0) {
      fail(Text(option->name) + " takes no value");
      continue;
    }
    if (option->takes == Takes::Value) {
      // "--output=" counts as given with an empty value; whether that is acceptable is left to the
      // code that uses the option.
      if (equals >= 0) {
        value = argument.mid(equals + 1);
      } else if (i + 1 < arguments.size() && arguments[i + 1] != QLatin1String("--")) {
        // Moves past the value so that it is not read again as an option or a file. It may begin
        // with a dash, but "--" is taken only in the form with '='.
        value = arguments[++i];
      } else {
        fail(Text(option->name) + " needs a value");
        continue;
      }
    }
    // Stores the name from the table, not from the argument, so the view stays valid. Repeated
    // options are all kept, in order, which Value and LastOf rely on.
    line.given_.emplace_back(option->name, value);
  }
  line.help_ = line.Has("--help") || line.Has("-h");
  // Returns before any error is reported, so "--bogus --help" shows the help. The mode is still
  // Report then.
  if (line.help_) return line;

  std::optional<ModeFlag> chosen;
  for (const ModeFlag& flag : kModeFlags) {
    if (!line.Has(flag.name)) continue;
    // Goes by the table's order, not the command line's: "--advise --analysis" gives "--analysis
    // and --advise do not go together".
    if (chosen && chosen->mode != flag.mode) {
      fail(Text(chosen->name) + " and " + Text(flag.name) + " do not go together");
    }
    if (!chosen) chosen = flag;
  }
  if (chosen) line.mode_ = chosen->mode;
  for (const auto& [name, value] : line.given_) {
    // Never null here, since given_ holds only names taken from the table.
    const Option* option = FindOption(QString::fromLatin1(name.data(), name.size()));
    // For example --frequency has only bit 8; without --advise the mode is Report, bit 1, so 8 & 1
    // is 0 and the option is refused.
    if (!(option->modes & (1u << static_cast<unsigned>(line.mode_)))) {
      fail(NotInMode(*option, line.mode_));
    }
  }
  if (!firstError.empty()) {
    error = firstError;
    return std::nullopt;
  }
  return line;
}

bool CommandLine::Has(std::string_view name) const {
  return std::any_of(given_.begin(), given_.end(),
                     [name](const auto& given) { return given.first == name; });
}

std::optional<QString> CommandLine::Value(std::string_view name) const {
  // Searches from the back, so the last of several wins. A flag that was given yields an empty
  // string, not nullopt.
  const auto found = std::find_if(given_.rbegin(), given_.rend(),
                                  [name](const auto& given) { return given.first == name; });
  if (found == given_.rend()) return std::nullopt;
  return found->second;
}

std::optional<std::string_view> CommandLine::LastOf(
    std::initializer_list<std::string_view> names) const {
  // The order on the command line decides, not the order of `names`.
  for (auto given = given_.rbegin(); given != given_.rend(); ++given) {
    if (std::find(names.begin(), names.end(), given->first) != names.end()) return given->first;
  }
  return std::nullopt;
}

// In the table's order, with -h as an entry of its own beside --help.
std::vector<std::string_view> KnownOptions() {
  std::vector<std::string_view> names;
  for (const Option& option : kOptions) names.push_back(option.name);
  return names;
}

const char* UsageText() {
  return "usage: vusko2-report [--separator=SEP] [--language=ru|en] [--format=text|json] "
         "[--pdf=OUT.pdf]\n"
         "         [--output=OUT.txt|html|pdf|json] [--core NAME] [--] FILE...\n"
         "       vusko2-report [--language=ru|en] --list-cores | --list-materials | "
         "--list-wires\n"
         "       vusko2-report [the report's options] --analysis --material NAME [--ambient C] "
         "[--core-temperature C]\n"
         "         [--loss-data measured|maker|fit] [--max-core-temperature C] [--] FILE...\n"
         "       vusko2-report --advise --frequency HZ [--material NAME|all] [--kinds ring,E,U] "
         "[--top N] [--ambient C]\n"
         "         [--loss-data measured|maker|fit] [--max-core-temperature C] "
         "[--rank volume|loss|knee]\n"
         "         [--max-rise K] [--min-flux-margin T] [--max-loss W] [--language=ru|en] "
         "[--format=text|json] [--] FILE\n"
         "       vusko2-report --help | -h\n"
         "An option's value follows it or an '='; after '--' every argument is a file.\n";
}
