/*
 * Builds the texts that tell a contest's manager about the logs: the notes, a count of messages
 * for one line, and the path for the notes beside a results folder. The functions return strings
 * and write nothing themselves.
 */
#include "cli/commands/ContestNotes.h"

#include <filesystem>

#include "cli/ProgramName.h"
#include "text/ShownBytes.h"
#include "text/ShownField.h"

namespace qadrix::cli {

namespace {

std::string Counted(std::size_t Count, const char* One, const char* Many) {
  return std::to_string(Count) + " " + (Count == 1 ? One : Many);
}

}  // namespace

std::string ContestNotesText(const jobs::TContestResult& Ranked) {
  std::string Text;
  for (const std::string& Message : Ranked.Messages) Text += std::string(ProgramName) + ": " + ShownBytes(Message) + "\n";
  if (!Text.empty()) Text += "\n";
  Text += "The entries' logs:\n";
  for (const jobs::TContestEntry& Entry : Ranked.Entries)
    Text += ShownField(Entry.Call) + ", " + std::to_string(Entry.BandMhz) + " MHz: " + ShownBytes(Entry.File) + "\n";
  return Text;
}

std::string MessageCountText(const jobs::TContestResult& Ranked) {
  // ReaderWarnings is a part of Messages and must not exceed its size, or the unsigned difference
  // wraps round. 349 messages with 347 warnings leave 2 others.
  const std::size_t Others = Ranked.Messages.size() - Ranked.ReaderWarnings;
  if (Ranked.ReaderWarnings == 0) return Counted(Others, "message", "messages") + " about the logs";
  return Counted(Ranked.ReaderWarnings, "warning", "warnings") +
         (Others == 0 ? "" : " and " + Counted(Others, "other message", "other messages")) + " about the logs";
}

std::string NotesBesideFolder(const std::string& Folder) {
  std::filesystem::path Named = std::filesystem::path(Folder).lexically_normal();
  if (!Named.has_filename()) Named = Named.parent_path();  // "results/" is "results"
  const std::string Name = Named.filename().string();
  if (Name.empty() || Name == "." || Name == "..") {
    // The suffix on "." would give "..notes.txt" inside the folder. Instead "." in /home/a becomes
    // "/home/a/", loses its empty last part and gives "/home/a.notes.txt".
    Named = std::filesystem::absolute(Named).lexically_normal();
    if (!Named.has_filename()) Named = Named.parent_path();
  }
  return Named.string() + ".notes.txt";
}

}  // namespace qadrix::cli
