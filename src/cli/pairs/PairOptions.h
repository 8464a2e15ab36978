// The options and operands of the pair form, as the command line gives them
// to the pair stream.
#pragma once

#include <string>

#include "calc/DistanceUnit.h"
#include "forms/OutputForms.h"

namespace qadrix::cli {

// The options and operands of the pair form.
struct TOptions {
  forms::TOutputForm Form = forms::TOutputForm::Summary;
  char DecimalSeparator = '.';  // ISO 8859-1 byte
  bool LongPath = false;  // --long-path, for the summary
  TDistanceUnit Unit = TDistanceUnit::Kilometres;  // --unit, for the summary
  bool FromStandardInput = true;  // no pair, or "-"
  unsigned Threads = 0;  // for pairs from standard input; 0: one for each processor
  std::string TextA;  // the pair given as operands, bytes as given
  std::string TextB;
};

// How the summary form writes a pair of the options.
inline forms::TSummaryOptions SummaryOptionsOf(const TOptions& Options) {
  return {Options.LongPath, Options.Unit, Options.DecimalSeparator};
}

}  // namespace qadrix::cli
