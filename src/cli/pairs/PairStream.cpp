#include "cli/pairs/PairStream.h"

#include <poll.h>

#include <memory>
#include <string>
#include <vector>

#include "cli/ExitStatus.h"
#include "jobs/GivenPair.h"
#include "calc/PairFailure.h"
#include "cli/pairs/PairLine.h"
#include "cli/pairs/PairOutput.h"
#include "cli/pairs/StreamIo.h"
#include "work/InOrderWorkers.h"
#include "work/Processors.h"

namespace qadrix::cli {

namespace {

// Lines read, with what the tool writes for them once calculated.
struct TLineBatch {
  // A batch is handed to a thread when it holds this many lines or bytes;
  // at a few microseconds a pair that is a few milliseconds of work, enough
  // to make the handing over cheap and small enough to keep the threads
  // evenly busy and the memory small.
  static constexpr std::size_t MostLines = 512;
  static constexpr std::size_t MostBytes = 64 * 1024;

  struct TLine {
    std::size_t Offset;  // in Bytes
    std::size_t Length;
    bool TooLong;
  };

  long FirstLineNumber = 0;
  std::string Bytes;  // the texts of the lines, one after the other
  std::vector<TLine> Lines;
  std::string Output;  // the answers, each line ending with LF
  bool AllCalculated = true;

  void Add(const TInputLine& Line) {
    Lines.push_back({Bytes.size(), Line.Text.size(), Line.TooLong});
    Bytes += Line.Text;
  }
  bool Full() const { return Lines.size() >= MostLines || Bytes.size() >= MostBytes; }
  void Clear() {
    Bytes.clear();
    Lines.clear();
    Output.clear();
    AllCalculated = true;
  }
};

// Appends what stands for one input line; false when the line failed. A
// blank line gives an empty line.
bool AppendAnswer(std::string_view Line, bool TooLong, long LineNumber, const TOptions& Options, std::string& Out) {
  if (TooLong) {
    AppendOverlongLine(LineNumber, Options.Form, Out);
    return false;
  }
  TPairTexts Pair;
  std::string Problem;
  if (!SplitPairLine(Line, Pair, Problem)) {
    // Looked for only here: blank lines are rare.
    if (IsBlankLine(Line)) {
      Out += '\n';
      return true;
    }
    AppendFailedLine(LineNumber, Problem, Options.Form, Out);
    return false;
  }
  const TPairOutcome Outcome = jobs::CalculateGivenPair(Pair.TextA, Pair.TextB);
  if (!Outcome.Record) {
    AppendFailedLine(LineNumber, FailureText(Outcome), Options.Form, Out);
    return false;
  }
  AppendCalculatedPair(Outcome, Options.Form, false, SummaryOptionsOf(Options), Out);
  return true;
}

void AnswerBatch(TLineBatch& Batch, const TOptions& Options) {
  long LineNumber = Batch.FirstLineNumber;
  for (const TLineBatch::TLine& Line : Batch.Lines) {
    const std::string_view Text(Batch.Bytes.data() + Line.Offset, Line.Length);
    if (!AppendAnswer(Text, Line.TooLong, LineNumber++, Options, Batch.Output)) Batch.AllCalculated = false;
  }
}

// Whether a read of Descriptor returns at once: input is there, or its end,
// or an error. When poll itself fails the read may wait.
bool InputWaiting(int Descriptor) {
  pollfd Poll{Descriptor, POLLIN, 0};
  return ::poll(&Poll, 1, 0) == 1;
}

using TBatchPointer = std::unique_ptr<TLineBatch>;

// The lines of the input on their way from the reader through the threads
// to the output.
class TPairStream {
 public:
  TPairStream(const TOptions& Options, unsigned Threads, int Output)
      : Options_(Options),
        Output_(Output),
        // Enough batches for every thread to have the next one ready.
        MostPending_(4 * std::size_t{Threads}),
        Workers_(Threads, [this](TBatchPointer& Batch) { AnswerBatch(*Batch, Options_); }),
        Filling_(NewBatch()) {}

  void Add(const TInputLine& Line) {
    if (Filling_->Lines.empty()) Filling_->FirstLineNumber = LinesRead_ + 1;
    ++LinesRead_;
    Filling_->Add(Line);
    if (!Filling_->Full()) return;
    GiveFillingBatch();
    while (Workers_.OldestDone()) WriteBatch(Workers_.TakeOldest());
  }

  // Before each read of Input: when the read may wait, everything read so
  // far is answered and written out first.
  void BeforeRead(int Input) {
    if (InputWaiting(Input)) return;
    WriteEverything();
  }

  // After the last line: true when every line was calculated.
  bool Finish() {
    WriteEverything();
    return AllCalculated_;
  }

 private:
  TBatchPointer NewBatch() {
    if (Spare_.empty()) return std::make_unique<TLineBatch>();
    TBatchPointer Batch = std::move(Spare_.back());
    Spare_.pop_back();
    return Batch;
  }

  void GiveFillingBatch() {
    if (Filling_->Lines.empty()) return;
    while (Workers_.Pending() >= MostPending_) WriteBatch(Workers_.TakeOldest());
    Workers_.Give(std::move(Filling_));
    Filling_ = NewBatch();
  }

  void WriteBatch(TBatchPointer Batch) {
    Output_.Text() += Batch->Output;
    if (!Batch->AllCalculated) AllCalculated_ = false;
    Output_.WriteIfFull();
    Batch->Clear();
    Spare_.push_back(std::move(Batch));
  }

  void WriteEverything() {
    GiveFillingBatch();
    while (Workers_.Pending() > 0) WriteBatch(Workers_.TakeOldest());
    Output_.WriteAll();
  }

  // Declared in this order: the threads, which read Options_, end before it.
  const TOptions Options_;
  TOutputBuffer Output_;
  std::size_t MostPending_;
  std::vector<TBatchPointer> Spare_;  // written batches, for reuse
  TInOrderWorkers<TBatchPointer> Workers_;
  TBatchPointer Filling_;
  long LinesRead_ = 0;
  bool AllCalculated_ = true;
};

}  // namespace

int CalculateInputPairs(const TOptions& Options, int Input, int Output) {
  TPairStream Stream(Options, WorkerThreads(Options.Threads), Output);
  TCappedLineReader Reader(Input, [&Stream, Input] { Stream.BeforeRead(Input); });
  TInputLine Line;
  while (Reader.NextLine(Line)) Stream.Add(Line);
  return Stream.Finish() ? ExitAllGood : ExitSomeFailed;
}

}  // namespace qadrix::cli
