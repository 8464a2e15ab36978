#include "cli/PairOutput.h"

#include "cli/JsonRecord.h"

namespace qadrix::cli {

void AppendCalculatedPair(const TPairResult& Result, TOutputForm Form, bool PairFromArguments,
                          char DecimalSeparator, std::string& Out) {
  switch (Form) {
    case TOutputForm::Summary:
      if (PairFromArguments) AppendSummaryLines(Result.Texts, Out);
      else AppendSummaryLine(*Result.Record, Result.Texts, Out);
      return;
    case TOutputForm::Texts:
      AppendTextsLine(Result.Texts, Out);
      return;
    case TOutputForm::Log:
      AppendLogLine(*Result.Record, DecimalSeparator, Out);
      return;
    case TOutputForm::Json:
      AppendJsonRecord(*Result.Record, Out);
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
