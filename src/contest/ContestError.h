// What stops the judging of a whole contest.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace qadrix::contest {

// A rules file that cannot be read or is wrong ("rules.toml: line 4: key
// 'tolerence' is unknown"), or no log to judge. Exit status 2.
class TContestError : public std::runtime_error {
 public:
  explicit TContestError(const std::string& Conclusion) : std::runtime_error(Conclusion), Conclusion_(Conclusion) {}
  // With the messages about the logs that led to it (why each log was left
  // out, each naming its file): what() holds each on a line of its own, then
  // the conclusion, so that a face showing what() alone shows them all.
  TContestError(const std::string& Conclusion, std::vector<std::string> Messages)
      : std::runtime_error(Lines(Conclusion, Messages)), Conclusion_(Conclusion), Messages_(std::move(Messages)) {}

  const std::string& Conclusion() const { return Conclusion_; }
  const std::vector<std::string>& Messages() const { return Messages_; }

 private:
  static std::string Lines(const std::string& Conclusion, const std::vector<std::string>& Messages) {
    std::string Text;
    for (const std::string& Message : Messages) Text += Message + "\n";
    return Text + Conclusion;
  }

  std::string Conclusion_;
  std::vector<std::string> Messages_;
};

}  // namespace qadrix::contest
