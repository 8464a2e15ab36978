#include "cli/PairOutput.h"

#include "cli/JsonRecord.h"

namespace qadrix::cli {

void AppendCalculatedPair(const TPairOutcome& Outcome, TOutputForm Form, bool PairFromArguments,
                          char DecimalSeparator, std::string& Out) {
  switch (Form) {
    case TOutputForm::Summary:
      if (PairFromArguments) AppendSummaryLines(*Outcome.Texts, Out);
      else AppendSummaryLine(*Outcome.Record, *Outcome.Texts, Out);
      return;
    case TOutputForm::Texts:
      AppendTextsLine(*Outcome.Texts, Out);
      return;
    case TOutputForm::Log:
      AppendLogLine(*Outcome.Record, DecimalSeparator, Out);
      return;
    case TOutputForm::Json:
      AppendJsonRecord(*Outcome.Record, Out);
      return;
  }
}

void AppendFailedLine(long LineNumber, std::string_view Failure, TOutputForm Form, std::string& Out) {
  if (Form == TOutputForm::Json) {
    AppendJsonFailure(LineNumber, Failure, Out);
    return;
  }
  Out += "error: line ";
  Out += std::to_string(LineNumber);
  Out += ": ";
  Out += Failure;
  Out += '\n';
}

}  // namespace qadrix::cli
