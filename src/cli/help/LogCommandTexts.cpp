// The help of the log commands.
#include "cli/help/CommandTexts.h"
#include "map/MapRender.h"

namespace qadrix::cli::help {

namespace {

// The initialisers fill TCommandText by position: command word, short summary, usage forms, prose,
// option rows. Exchanging two of the strings would still compile and show them in the wrong place.
// Neighbouring literals are joined with nothing between them, so each piece that breaks inside a
// sentence ends with its own blank; without it two words run together. A "\n" ends a line of
// prose, which AppendParagraphs then wraps by itself, and "\n\n" leaves an empty line between
// paragraphs. The prose is typed by hand, so a change to the scoring, to what --fix rewrites or to
// an exit status must be repeated here.
TCommandText EdiText() {
  return {
      "edi",
      "Check the points of EDI (REG1TEST) contest logs against the contest rule, or correct a log",
      {"edi [--json] FILE...", "edi --fix OUT FILE"},
      "Each QSO scores the commenced kilometres from PWWLo to its locator on the sphere of 111.2 km per degree, "
      "times the band multiplier of CQSOs; a duplicate, an ERROR call, or a locator that is missing or has 4 "
      "characters scores 0, and a QSO in PWWLo's own square scores 1. The report lists the QSOs whose points "
      "differ from the claim, then for each log the records against [QSORecords;N], the claimed points against "
      "CQSOP, the points the rule gives and the best DX against CODXC.\n"
      "\n"
      "FILE '-' is standard input.\n"
      "\n"
      "--fix changes only the QSO points that differ, CQSOP, CToSc (when it is CQSOP, or CQSOP times the band "
      "multiplier) and CODXC, keeping the log's way of writing the points (with or without the band multiplier); "
      "every other byte of the log stays as it was. With OUT '-' the corrected log goes to standard output and "
      "the report to standard error.\n"
      "\n"
      "Exit status: 0 when every claim agrees with the rule, 1 when something differs or cannot be checked (a "
      "PWWLo of 4 characters), 2 when a file cannot be "
      "read, the report cannot be written or the command line is wrong.",
      {
          {"--json", "", "one JSON object per file, for programs, in place of the report"},
          {"--fix", "OUT",
           "write the corrected log of FILE to OUT, whole or not at all ('-': standard output); FILE itself is "
           "never written"},
          ThreadsText("check the logs"),
      },
  };
}

// The two literals of the usage have no comma between them and so make one form; a comma there
// would split it into a second "or:" line that begins in mid-command. The order of the verdicts is
// part of the meaning, since the first that applies is taken: a QSO that is both out-of-period and
// a duplicate is listed as out-of-period. The base call is the longest part between slashes:
// DL/S50AAA/P has parts of 2, 6 and 1 characters, hence S50AAA. The JSON keys and file names are
// plain text here, so renaming one in the output means editing this prose as well.
TCommandText ContestText() {
  return {
      "contest",
      "Judge a whole contest: cross-check every EDI log against the others and rank the entries",
      {"contest [--rules FILE] [--tolerance MIN] [--checklog FILE]... [--received FILE] [--json | -o DIR] [--notes FILE] "
       "LOG..."},
      "LOG is an EDI log or a folder of them (its files named *.edi). A station is its base call, the longest part "
      "between slashes (DL/S50AAA/P is S50AAA); a log's band comes from PBand. Each QSO gets the first verdict that "
      "applies: invalid (date, time or call unreadable, or no received locator of 6 or 8 characters), out-of-period, "
      "out-of-segment (outside the hours of a section such as \"6 HOURS\") and not-eligible (by the rules file), "
      "duplicate (the station worked before on the band), then by the worked station's log: confirmed, "
      "not-in-log, time (further apart than the tolerance), busted-locator (the received locator is not its "
      "PWWLo), busted-exchange (the received serial is not the one it sent); without its log: busted-call (a "
      "station one slip away holds the QSO), busted-locator (3 or more other logs, more than half, give it "
      "another locator), unverified (it counts), or unique (the rules remove it); a call without a digit that no "
      "station one slip away holds is invalid. A confirmed or unverified QSO scores the commenced kilometres from "
      "PWWLo to the received locator on the sphere, as 'edi' scores them, times the band's multiplier; the rules' "
      "penalties take points from claimed QSOs of other verdicts.\n"
      "\n"
      "A log that cannot be read is reported and left out, as is a log of a band that the rules file does not "
      "list; of two logs of one station on one band the one given last counts. A check log (PSect CHECK..., "
      "--checklog, or received after the rules' deadline) is judged and confirms other stations' QSOs, but gets "
      "no place in the results. Without sections in the rules, PSect values that differ only in "
      "letter case, blanks or punctuation are one section, titled by the most common spelling.\n"
      "\n"
      "The messages about the logs (the reader's warnings, logs left out, a PSect that no section of the rules "
      "takes) go to standard error. --notes FILE writes them, and the log each entry came from, into FILE for the "
      "manager. With -o on a terminal, standard error shows only their count and the notes' name; without "
      "--notes they are written beside DIR, into DIR.notes.txt. The files of -o name no path or file of a log.\n"
      "\n"
      "The results list per band and section each entry's rank, call, locator, QSOs claimed, valid and lost (and "
      "the lost share in percent), points claimed and final, and best DX; each band's check logs under their own "
      "heading, without rank; then how many QSOs got each verdict. --json writes {\"Entries\": [{\"File\", "
      "\"Call\", \"Band\", \"Section\", \"Locator\", \"Rank\", \"CheckLog\", \"CheckLogReason\", "
      "\"ClaimedQsos\", \"ValidQsos\", \"LostQsos\", \"ClaimedPoints\", \"Points\", \"BestDx\": {\"Call\", "
      "\"Locator\", \"Km\"}, \"Qsos\": [{\"Line\", \"Call\", \"Verdict\", \"Points\", \"Reason\"}]}], "
      "\"Messages\": [...]} instead (Rank null for a check log, CheckLogReason empty for an entry ranked, BestDx "
      "null without one), Messages the messages about the logs.\n"
      "\n"
      "-o DIR writes, besides the results, the result files into the folder DIR (made where missing): results.csv "
      "(one row per entry), ubn/CALL_BAND.txt (each entry's UBN report: every lost QSO with its verdict, reason and "
      "the other station's record), entries/CALL_BAND.html (each entry's QSO table coloured by verdict and its map), "
      "index.html (the contest's totals, the best DX per band and the results, linking the entries' pages) and "
      "style.css, static HTML readable offline and printable on A4; the maps are drawn on every processor. CALL_BAND keeps of "
      "the call its letters in capitals and digits, '/' as '-': DL/S50AAA/P on 144 MHz is DL-S50AAA-P_144.\n"
      "\n"
      "Exit status: 0 when every log was judged or left out only for a band that the rules do not list; 2 when a "
      "log cannot be read and was left out (the others are judged), the rules file is wrong, no log can be "
      "judged, a file of -o or --notes cannot be written, memory runs out or the command line is wrong.",
      {
          {"--json", "", "the judged QSOs of every entry as one JSON object, in place of the results"},
          {"-o,--output", "DIR",
           "write results.csv, a UBN report and an HTML page with a map for each entry, and index.html into the "
           "folder DIR"},
          {"--notes", "FILE",
           "write the messages about the logs and each entry's log file into FILE, for the manager alone"},
          {"--rules", "FILE",
           "the contest's rules file (TOML): name, periods, bands and multipliers, sections (with hours), "
           "tolerance, uniques, rst, calls, consensus, checklog, deadline, penalty"},
          {"--tolerance", "MIN",
           "the minutes two logs' times of one QSO may differ, 0 to 1440 (default 10, or the rules')"},
          {"--checklog", "FILE",
           "a log (or folder of logs) judged as a check log: it confirms other stations' QSOs and gets no place; may "
           "be repeated"},
          {"--received", "FILE",
           "a CSV file File,Received: when each log came (2026-09-09T12:00:00Z); a log after the rules' deadline is "
           "a check log"},
          ThreadsText("read and judge the logs", "; the results are the same on any number"),
      },
  };
}

// The long path on the sphere is the full circle less the short path: 360 degrees x 111.2 km =
// 40032 km, so a short path of 10000 km becomes 30032 km. The exit statuses keep two kinds of
// skipped record apart: one that lacks a locator leaves the status at 0, while an invalid locator,
// or ANT_PATH L under --model wgs84, gives 1. The defaults (wgs84, 1 decimal, standard output) are
// typed into the rows and not taken from a constant, so they have to be changed together with the
// options themselves.
TCommandText AdifText() {
  return {
      "adif",
      "Fill the distance into the records of an ADIF log",
      {"adif [OPTION]... FILE"},
      "Each record of FILE (an ADI file) that has GRIDSQUARE and MY_GRIDSQUARE, or GRIDSQUARE and --my-locator, "
      "gets DISTANCE: the kilometres between the centres of the two locators. A locator of 10 or 12 characters is "
      "read by its first 8 when the rest is ADIF's extension (letters A to X, then digits); a record with an "
      "invalid locator stays as it was. A field of length 0 or of blanks only counts as absent. Nearly antipodal "
      "WGS 84 distances, where Vincenty's method does not converge, come from GeographicLib's geodesic. Every other "
      "byte of the log is kept. Each record skipped for a fault of its own is named on standard error (line, call, "
      "field and text; the first 20 of each kind), then a summary (records, filled, kept, skipped with the "
      "reasons). FILE '-' is standard input, OUT '-' standard output.\n"
      "\n"
      "DISTANCE is the distance along the signal path: a record with ANT_PATH L gets the long path, the other way "
      "round the earth (with --model sphere 40032 km less the short path, with --model 1924 the perimeter of the "
      "great ellipse less the short path). WGS 84 has no long path, since a geodesic on the ellipsoid does not "
      "close on itself: with --model wgs84 such a record is skipped, counted in the summary and left without a "
      "distance (exit status 1), never given the short path.\n"
      "\n"
      "Exit status: 0 when every record with both locators got its distance (a record without a locator is "
      "skipped, not a failure), 1 when a record has an invalid locator or no distance could be calculated, 2 when "
      "the log cannot be read or written or the command line is wrong.",
      {
          {"--model", "MODEL",
           "the earth model of the distance: wgs84 (the WGS 84 ellipsoid, the default), 1924 (the International "
           "Ellipsoid of 1924) or sphere (111.2 km per degree)"},
          {"--decimals", "N", "decimals of DISTANCE, 0 to 9 (default 1)"},
          {"--overwrite-distance", "", "replace a DISTANCE that a record has already (it is kept otherwise)"},
          {"--my-locator", "LOCATOR", "the own locator for the records without MY_GRIDSQUARE"},
          {"-o,--output", "OUT", "write the log to OUT, whole or not at all (default, and '-': standard output)"},
          ThreadsText("calculate the distances"),
      },
  };
}

// Much of this prose fixes which source wins, and a change must keep these orders: FREQ before
// BAND for the band, the station file before the records for the header, --section before the
// station file for PSect. --contest gives the name only where there is no rules file, and the
// records' CONTEST_ID is its default. Exit status 1 still means that the entries were written,
// with records named for the operator; 2 means that nothing was. Duplicates go by base call, so
// S50AAA after DL/S50AAA/P on the same band is marked D and scores 0. The rules file is the one
// ContestText describes.
TCommandText EntryText() {
  return {
      "entry",
      "Turn ADIF exports into the EDI entries of a contest, one per band",
      {"entry [--station FILE] [--rules FILE] [--contest NAME] [--section TEXT] [--band MHZ]... [-o DIR] ADIF..."},
      "Reads the ADIF files (ADI exports of any logger, '-' standard input) and writes one EDI log (REG1TEST) per "
      "band found, or per --band given, into DIR as CALL_BAND.edi (DL-S50AAA-P_144.edi), each whole or not at all; "
      "a file of that name is replaced. The band is FREQ's, else BAND's.\n"
      "\n"
      "Each QSO record scores by the IARU Region 1 rule: one point per commenced kilometre on the sphere of 111.2 km "
      "per degree from the centre of the own 6-character square to the QSO's (1 in the same square), times the "
      "band's multiplier. The first QSO of each large square, exchange and DXCC entity is marked N; a second QSO "
      "with the same base call on the band is marked D and scores 0. The header holds the station (the station "
      "file's keys, else the records' STATION_CALLSIGN or OPERATOR, MY_GRIDSQUARE, MY_NAME, MY_CITY, ...) and the "
      "claims; the QSOs stand in the order of their times.\n"
      "\n"
      "The station file (TOML) may give call, locator (6 characters), section, exchange, name, club, address (a "
      "list of up to 2 lines), postcode, city, country, email, phone, operators (a list), transmitter, receiver, "
      "power, antenna, antenna_height and remarks. The records of one band must come from one MY_GRIDSQUARE, "
      "unless locator is given.\n"
      "\n"
      "Nothing is lost: a record without a call (written ERROR), without GRIDSQUARE or with one of 4 characters or "
      "an invalid one is written with 0 points and named; only QSOs outside the rules' periods and bands are left "
      "out, and counted.\n"
      "\n"
      "Exit status: 0 when every record scores, 1 when the entries are written but a record is named for the "
      "operator to look at, 2 when nothing is written: a file cannot be read or is wrong, a header text is not "
      "7-bit ASCII, the records of a band have two own locators, an entry cannot be written, or the command line "
      "is wrong.",
      {
          {"--station", "FILE", "the station file (TOML): who, where, with what"},
          {"--rules", "FILE",
           "the contest's rules file, as 'contest' reads it: the name, the periods and the bands with their "
           "multipliers"},
          {"--contest", "NAME", "the contest's name (TName) without a rules file (default: the records' CONTEST_ID)"},
          {"--section", "TEXT", "the section (PSect), over the station file's"},
          {"--band", "MHZ", "write the entry of this band alone (50, 70, 144, 432, 1296, ...); may be repeated"},
          {"-o,--output", "DIR", "the folder the entries are written into, made when missing (default: the current one)"},
      },
  };
}

// Here commas separate the literals of the usage, so they are four forms: the pair of locators
// takes the "Usage:" line and the EDI, ADIF and '-' forms each get an "or:" line. The default of
// --size is read from map::DefaultPngSize when the text is built, which is why MapRender.h is
// included; the help follows that constant without an edit. The limit of --radius is typed in:
// half of the way round the sphere, 180 degrees x 111.2 km = 20016 km, the distance of the
// antipode from the centre. It would have to change with the 111.2 km per degree.
TCommandText MapText() {
  return {
      "map",
      "Draw the map of a pair of locators or of contest logs: SVG, PNG or PDF",
      {"map -o OUT [OPTION]... LOCATOR_A LOCATOR_B", "map -o OUT [OPTION]... LOG.edi...",
       "map -o OUT [--my-locator LOCATOR] [OPTION]... LOG.adi", "map -o OUT [OPTION]... -"},
      "The map is azimuthal equidistant on the sphere of 111.2 km per degree, centred on LOCATOR_A, on the PWWLo "
      "of the EDI logs or on the MY_GRIDSQUARE of the ADIF log: every point lies at its contest distance from the "
      "centre, in its azimuth, so straight lines from the centre are great circles. It shows coasts and borders "
      "(from the package gmt-gshhg-low), the Maidenhead fields (and squares on small maps), range rings, azimuths "
      "every 30 degrees, a title and a legend.\n"
      "\n"
      "A pair shows both points, the short path and the long path, with distance and azimuths in the legend. EDI "
      "logs of one station (one PWWLo; several bands are coloured by band) show each QSO that scores, green when "
      "its claimed points agree with the contest rule and red when they differ, and the best DX. An ADIF log "
      "(LOG ending in .adi or .adif) shows each QSO with a valid GRIDSQUARE; --my-locator stands for a missing "
      "MY_GRIDSQUARE, and picks the one to map when the log holds several.\n"
      "\n"
      "LOG '-' reads one log, EDI or ADIF, from standard input. A log named twice is read once. QSOs beyond "
      "--radius are left off, and the message says how many.\n"
      "\n"
      "The kind of OUT comes from its name: .svg, .png or .pdf (A4). OUT is written whole or not at all and never "
      "over a log being mapped.\n"
      "\n"
      "Exit status: 0 when the map was written, 2 when a log cannot be read or mapped, the coasts cannot be read, "
      "the map cannot be written, or the command line is wrong.",
      {
          {"-o,--output", "OUT", "the map's file: .svg, .png or .pdf"},
          {"--size", "PX",
           "width and height of a PNG in pixels (default " + std::to_string(map::DefaultPngSize) + ")"},
          {"--radius", "KM",
           "the map's radius in km, up to 20016 for the whole earth (default: the farthest point, rounded up to a "
           "range ring)"},
          {"--my-locator", "LOCATOR",
           "the own locator of an ADIF log: for records without MY_GRIDSQUARE, and the one mapped when it holds "
           "several"},
      },
  };
}

}  // namespace

// The builders above are local to this file, so a text reaches the rest of the program through
// this list alone; a new log command needs both its builder and an entry here. The vector keeps
// the order written here. Each call builds the five texts anew and returns them by value, so the
// caller owns its copy and may change or drop it without touching another caller's.
std::vector<TCommandText> LogCommandTexts() { return {EdiText(), ContestText(), AdifText(), EntryText(), MapText()}; }

}  // namespace qadrix::cli::help
