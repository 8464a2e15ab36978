#include "cli/pairs/PairOutput.h"

#include "cli/pairs/JsonRecord.h"
#include "cli/pairs/StreamIo.h"
#include "text/Utf8.h"

namespace qadrix::cli {

void AppendCalculatedPair(const TPairOutcome& Outcome, TOutputForm Form, bool PairFromArguments,
                          const TSummaryOptions& Summary, std::string& Out) {
  switch (Form) {
    case TOutputForm::Summary:
      if (PairFromArguments) AppendSummaryLines(*Outcome.Record, Summary, Out);
      else AppendSummaryLine(*Outcome.Record, Summary, Out);
      return;
    case TOutputForm::Texts:
      AppendTextsLine(*Outcome.Record, Summary.DecimalSeparator, Out);
      return;
    case TOutputForm::Log:
      AppendLogLine(*Outcome.Record, Summary.DecimalSeparator, Out);
      return;
    case TOutputForm::Json:
      AppendJsonRecord(*Outcome.Record, Out);
      return;
  }
}

void AppendFailedLine(long LineNumber, std::string_view Failure, TOutputForm Form, std::string& Out) {
  const std::string Escaped = EscapedText(Failure);
  if (Form == TOutputForm::Json) {
    AppendJsonFailure(LineNumber, Escaped, Out);
    return;
  }
  Out += "error: line ";
  Out += std::to_string(LineNumber);
  Out += ": ";
  Out += Escaped;
  Out += '\n';
}

void AppendOverlongLine(long LineNumber, TOutputForm Form, std::string& Out) {
  const std::string Limit = std::to_string(TCappedLineReader::MaxLineBytes) + " bytes";
  if (Form == TOutputForm::Json) {
    AppendJsonFailure(LineNumber, "the line is longer than " + Limit, Out);
    return;
  }
  Out += "error: line " + std::to_string(LineNumber) + " is longer than " + Limit + "\n";
}

}  // namespace qadrix::cli
