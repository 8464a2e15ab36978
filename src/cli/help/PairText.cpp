// The help of the pair form, the main help of qadrix-cli.
#include "cli/help/CommandTexts.h"
#include "cli/pairs/StreamIo.h"

namespace qadrix::cli::help {

// The command word is empty because the pair form is typed without one. The summary field holds
// whole paragraphs; the usage forms come between them and the closing notes. std::to_string puts
// TCappedLineReader::MaxLineBytes into the text, so the stated limit follows the reader; the
// std::string it returns is also what lets + join the literals around it. The two meridian figures
// are rounded separately: twice 20004.577 would give 40009.154, not 40009.153. The rows of --texts
// and --json each name eleven items, which must stay in step with the output. A fourth string,
// "Output forms" or "Summary", marks related options.
TCommandText PairText() {
  return {
      "",
      "Distance and azimuths between the centres of two Maidenhead locators (2, 4, 6 or 8 characters, such as "
      "JO65FR) on three earth models: the WGS 84 ellipsoid, the International Ellipsoid of 1924 and a sphere of "
      "111.2 km per degree with the contest rule of commenced kilometres. Case does not matter: jo65fr and JO65fr "
      "are JO65FR, and what is shown or logged holds the capitals.\n"
      "\n"
      "With two locators, the three models are written one a line, as the Qadrix window shows them, with the "
      "full distance in brackets. With '-' or no locators, pairs are read from standard input, one pair a line "
      "(two locators separated by blanks or a comma; LF, CR LF or CR ends a line; a line may hold at most " +
          std::to_string(TCappedLineReader::MaxLineBytes) +
          " bytes), and one line is written for each line read, as soon as it is calculated; the three models "
          "then share that line, separated by \" | \", after the two locators. A blank line gives an empty line. "
          "Options may stand anywhere before '--'; every word after it is a locator.\n"
          "\n"
          "The long path is the other way round the earth along the same great circle or great ellipse, for a "
          "beam turned by 180 degrees. On the sphere it is 40032 km less the short path, with each azimuth turned "
          "by 180 degrees; on International 1924 it is the perimeter of the great ellipse (the plane through the "
          "centre of the earth and both points) less the short path. Exact antipodes have two equal ways: 20016 km "
          "on the sphere, half the meridian (20004.577 km) on International 1924. Identical points give once "
          "round: 40032 km in any direction on the sphere (the azimuths' marker -1 in JSON), the meridian "
          "(40009.153 km) on International 1924. WGS 84 has no long path: a geodesic on the ellipsoid does not "
          "close on itself, so there is no rest of the way round to measure.",
      {"[OPTION]... LOCATOR_A LOCATOR_B", "[OPTION]... [-]", "COMMAND [OPTION]... FILE..."},
      "Output is UTF-8. Distances are in kilometres, azimuths in degrees.\n"
      "\n"
      "A line that cannot be calculated (an invalid locator, a line too long, or a model whose arithmetic "
      "faults, as for nearly antipodal points) gives a line beginning with \"error: \" (in the JSON form an "
      "object with \"Error\") that tells why, and the run goes on; for a pair given as arguments the message "
      "goes to standard error. Bytes of the input that are not UTF-8, control characters and backslashes are "
      "repeated in messages as \\xHH and \\\\. Where Vincenty's method does not converge (nearly antipodal "
      "points), the summary says so in words for WGS 84; the log line and the JSON record hold its marker -1, "
      "the texts show 0 as the window does.\n"
      "\n"
      "Exit status: 0 when every pair was calculated, 1 when some could not be, 2 for a wrong command line or "
      "when reading or writing failed.",
      {
          {"--texts", "",
           "the eleven texts of the window, separated by tabs: WGS 84 distance, azimuth A->B, azimuth B->A and "
           "full distance; International 1924 distance and full distance; spheric distance, contest distance, "
           "azimuth A->B, azimuth B->A and full distance",
           "Output forms"},
          {"--log", "",
           "the 150-character line that \"Qadrix.txt\" gets for the pair, ending with LF instead of the file's CR LF",
           "Output forms"},
          {"--json", "",
           "the record as one JSON object: LocatorA, LocatorB, the eleven numbers (LatA, LonA, LatB, LonB, "
           "DistanceWGS84, AzimuthABWGS84, AzimuthBAWGS84, DistanceIE1924, DistanceSpheric, AzimuthABSpheric, "
           "AzimuthBASpheric) as strings of 21 significant digits, which keep the 80-bit values whole, "
           "CommencedKm as an integer, and the long path as four more such strings: DistanceSphericLongPath, "
           "AzimuthABSphericLongPath, AzimuthBASphericLongPath and DistanceIE1924LongPath",
           "Output forms"},
          {"--long-path", "",
           "add the long path to the summary: the other way round the earth, on the sphere (40032 km less the "
           "short path, each azimuth turned by 180 degrees) and on International 1924 (the perimeter of the "
           "great ellipse less the short path); --json always holds it, and is the same with this option",
           "Summary"},
          {"--unit", "UNIT",
           "the unit of the summary's distances: km (the default), mi (statute miles of 1609.344 m) or nmi "
           "(nautical miles of 1852 m); the contest distance stays in commenced kilometres. In km the summary "
           "shows the window's texts, which give identical locators a spheric full distance of -1 km, the "
           "marker of no result; in mi and nmi that distance shows as 0",
           "Summary"},
          {"--decimal-separator", "C",
           "the decimal separator of the full distances and the log line (default '.'; the JSON numbers always "
           "use '.'): one character of ISO 8859-1 that is not a letter, digit, blank, sign or control character, "
           "such as ',' or '\u00B7'"},
          ThreadsText("calculate the pairs read from standard input", "; the answers keep the order of the input"),
      },
  };
}

}  // namespace qadrix::cli::help
