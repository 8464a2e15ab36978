// The command line of qadrix-cli: the pair form, and the subcommands `edi`,
// `contest`, `adif`, `map` and the place commands, read with CLI11.
#pragma once

#include <string>

#include "cli/args/CommandParts.h"
#include "cli/commands/AdifCommand.h"
#include "cli/commands/ContestCommand.h"
#include "cli/commands/EdiCommand.h"
#include "cli/commands/EntryCommand.h"
#include "cli/commands/MapCommand.h"
#include "cli/commands/PlaceCommands.h"
#include "forms/OutputForms.h"
#include "cli/pairs/PairOptions.h"

namespace qadrix::cli {

enum class TCommand { CalculatePairs, ShowHelp, ShowVersion, Edi, Contest, Adif, Entry, Map, Locator, Square, Sun };

struct TCommandLine {
  TCommand Command = TCommand::CalculatePairs;
  TOptions Pairs;         // for CalculatePairs
  TEdiOptions Edi;        // for Edi
  TContestCommandOptions Contest;  // for Contest
  TAdifOptions Adif;      // for Adif
  TEntryCommandOptions Entry;  // for Entry
  TMapOptions Map;        // for Map
  TLocatorOptions Locator;  // for Locator
  TSquareOptions Square;    // for Square
  TSunOptions Sun;          // for Sun
  std::string HelpText;   // for ShowHelp: the help of the command it was asked of
};

// Reads the command line, Arguments[0] being the program's name; throws
// TUsageError. Options may stand anywhere before "--"; -h/--help and
// --version win over everything after them. A subcommand is the first
// argument.
TCommandLine ParseCommandLine(int ArgumentCount, const char* const* Arguments);

std::string VersionText();

}  // namespace qadrix::cli
