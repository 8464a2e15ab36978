/*
 * Turns the outcome for one input line, calculated or failed, into text in the chosen form.
 * Everything is appended to Out and nothing in it is cleared, so a caller can gather the answers
 * of a whole batch in one string.
 */
#include "cli/pairs/PairOutput.h"

#include "forms/JsonRecord.h"
#include "cli/pairs/StreamIo.h"
#include "text/Utf8.h"

namespace qadrix::cli {

void AppendCalculatedPair(const TPairOutcome& Outcome, forms::TOutputForm Form, bool PairFromArguments,
                          const forms::TSummaryOptions& Summary, std::string& Out) {
  // Outcome.Record is dereferenced in each case without a test, so the caller must have ruled out
  // an outcome without a record.
  switch (Form) {
    case forms::TOutputForm::Summary:
      // Pairs from standard input take the single-line form, which keeps one answer for each input
      // line.
      if (PairFromArguments) forms::AppendSummaryLines(*Outcome.Record, Summary, Out);
      else forms::AppendSummaryLine(*Outcome.Record, Summary, Out);
      return;
    case forms::TOutputForm::Texts:
      forms::AppendTextsLine(*Outcome.Record, Summary.DecimalSeparator, Out);
      return;
    case forms::TOutputForm::Log:
      forms::AppendLogLine(*Outcome.Record, Summary.DecimalSeparator, Out);
      return;
    case forms::TOutputForm::Json:
      forms::AppendJsonRecord(*Outcome.Record, Out);
      return;
  }
}

void AppendFailedLine(long LineNumber, std::string_view Failure, forms::TOutputForm Form, std::string& Out) {
  // Escaped before the form is chosen, so the JSON object and the plain line carry the same text.
  const std::string Escaped = EscapedText(Failure);
  if (Form == forms::TOutputForm::Json) {
    forms::AppendJsonFailure(LineNumber, Escaped, Out);
    return;
  }
  Out += "error: line ";
  Out += std::to_string(LineNumber);
  Out += ": ";
  Out += Escaped;
  Out += '\n';
}

void AppendOverlongLine(long LineNumber, forms::TOutputForm Form, std::string& Out) {
  const std::string Limit = std::to_string(TCappedLineReader::MaxLineBytes) + " bytes";
  if (Form == forms::TOutputForm::Json) {
    forms::AppendJsonFailure(LineNumber, "the line is longer than " + Limit, Out);
    return;
  }
  Out += "error: line " + std::to_string(LineNumber) + " is longer than " + Limit + "\n";
}

}  // namespace qadrix::cli
