// The command lines of `qadrix-cli locator`, `square` and `sun`.
#include <memory>
#include <string>

#include "cli/args/CommandParts.h"
#include "cli/args/Commands.h"
#include "cli/values/PlaceValues.h"
#include "cli/values/PositionText.h"

namespace qadrix::cli {

namespace {

// The operands of a subcommand, kept apart from its options until the
// final callback reads them.
using TOperands = std::shared_ptr<std::vector<std::string>>;

// The one operand of a command that takes a square's LOCATOR.
std::string SquareLocator(const std::vector<std::string>& Operands, const char* Command) {
  // Exactly one is demanded before front(), which needs an element; `sun` without a LOCATOR
  // reports 0.
  if (Operands.size() != 1)
    throw TUsageError(std::string("'") + Command + "' takes one LOCATOR, not " + std::to_string(Operands.size()));
  return SquareLocatorArgument(Operands.front());
}

}  // namespace

CLI::App& AddLocatorCommand(CLI::App& Main, TLocatorOptions& Options) {
  // CLI11 holds a reference to the vector and fills it after this function has returned. The
  // callback captures the pointer by value, so the operands live as long as the callback does.
  const TOperands Operands = std::make_shared<std::vector<std::string>>();
  CLI::App& Command = AddCommand(Main, "locator", *Operands);
  const std::string LengthRefused = "option '--length' takes 2, 4, 6, 8 or 10";
  // Both steps refuse with one message: 12 fails the range, while 7 passes it but is not in the
  // set.
  Command.add_option("--length", Options.Length)
      ->transform(DecimalIn(2, 10, LengthRefused))
      ->check(RefusedWith(CLI::IsMember({"2", "4", "6", "8", "10"}), LengthRefused));
  Command.add_flag("--json", Options.Json);
  Command.final_callback([Operands, &Options] {
    if (Operands->size() != 2)
      throw TUsageError("'locator' takes two arguments, LAT and LON, not " + std::to_string(Operands->size()));
    // The count checked above makes both indexes valid; the order is LAT, then LON.
    Options.Position = PositionOf((*Operands)[0], (*Operands)[1]);
  });
  return Command;
}

CLI::App& AddSquareCommand(CLI::App& Main, TSquareOptions& Options) {
  const TOperands Operands = std::make_shared<std::vector<std::string>>();
  CLI::App& Command = AddCommand(Main, "square", *Operands);
  Command.add_flag("--json", Options.Json);
  // A wrong number of operands throws out of the parse before Options.Locator is assigned.
  Command.final_callback([Operands, &Options] { Options.Locator = SquareLocator(*Operands, "square"); });
  return Command;
}

CLI::App& AddSunCommand(CLI::App& Main, TSunOptions& Options) {
  const TOperands Operands = std::make_shared<std::vector<std::string>>();
  CLI::App& Command = AddCommand(Main, "sun", *Operands);
  CLI::Option* Date = Command.add_option_function<std::string>(
      "--date", [&Options](const std::string& Text) { Options.Date = SunDateArgument(Text); });
  Command.add_flag("--json", Options.Json);
  Command.final_callback([Operands, Date, &Options] {
    Options.Locator = SquareLocator(*Operands, "sun");
    // count() is 0 when --date was not given, and today's date is then taken as the parse ends. A
    // given date was already stored by the option's own callback and must not be overwritten.
    if (Date->count() == 0) Options.Date = TodayUtc();
  });
  return Command;
}

}  // namespace qadrix::cli
