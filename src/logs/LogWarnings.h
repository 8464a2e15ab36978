// The warnings about one log: "line 7: the date is not YYMMDD", or a text
// about the whole file. A kind of warning that repeats is kept at most
// KeptOfOneKind times and only counted beyond that, so that a file of
// millions of damaged records gives a readable list in bounded memory.
// A warning quotes the log's bytes as they are, a long field cut
// (CutField); whoever writes it shows them with ShownBytes.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qadrix {

class TLogWarnings {
 public:
  static constexpr long KeptOfOneKind = 20;

  // A warning on Line (0: the whole file). Kind is the warning without the
  // details that vary from line to line ("the call does not have 3 to 14
  // characters"); it names the kind when warnings are cut.
  void Add(long Line, std::string_view Kind, std::string Text);
  // A warning whose text is its kind.
  void Add(long Line, std::string_view Text) { Add(Line, Text, std::string(Text)); }

  // The warnings kept, in the order of their lines, those about the whole
  // file after them; then one line for each kind that was cut:
  // "2999980 more warnings like: the date is not YYMMDD".
  std::vector<std::string> Texts() const;

 private:
  struct TWarning {
    long Line = 0;
    std::string Text;
  };
  std::vector<TWarning> Kept_;
  std::map<std::string, long, std::less<>> CountByKind_;
};

}  // namespace qadrix
