/*
 * libqadrix: the distance and the azimuths between two Maidenhead locators,
 * as the Qadrix window computes them, for programs in any language.
 *
 * The centres of the two locators' squares are compared on three earth
 * models: the WGS 84 ellipsoid (Vincenty's inverse method), the
 * International Ellipsoid of 1924 (great ellipse, distance only) and a sphere
 * of 111.2 km per degree, whose distance also gives the contest rule of
 * commenced kilometres (every started kilometre counts).
 *
 * A locator has 2, 4, 6 or 8 characters (field, square, subsquare,
 * extended square), such as "JO65FR" or "JO65FR55". ASCII letters are read
 * in either case ("jo65fr" is "JO65FR"); leading and trailing blanks and
 * control characters are ignored; any other character makes the locator
 * invalid.
 *
 * Units: degrees (latitude north positive, longitude east positive;
 * azimuths clockwise from north) and kilometres.
 *
 * Every function is plain C: it raises no C++ exception, keeps no state
 * between calls and may be called from several threads at once. Strings are
 * NUL-terminated; texts that the library writes are UTF-8. The library
 * computes in the x87 80-bit format with the default floating-point
 * environment whatever the caller's (rounding, precision, enabled traps,
 * flush-to-zero), and hands the caller's environment back unchanged.
 *
 * Link with `pkg-config --cflags --libs qadrix`, or in CMake with
 * find_package(Qadrix) and the target Qadrix::qadrix.
 */
#ifndef QADRIX_QADRIX_H
#define QADRIX_QADRIX_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The results of the functions that return int. */
enum {
  QADRIX_OK = 0,
  QADRIX_ERROR_LOCATOR_A = 1,  /* locator A (or the one locator) is not a locator */
  QADRIX_ERROR_LOCATOR_B = 2,  /* locator B is not a locator (locator A is) */
  QADRIX_ERROR_ARGUMENT = 3,   /* a pointer that must be given is NULL, or a number is out of range */
  QADRIX_ERROR_ARITHMETIC = 4, /* an earth model's arithmetic faulted (points nearly antipodal) */
  QADRIX_ERROR_MEMORY = 5,     /* out of memory */
  QADRIX_ERROR_INTERNAL = 6,   /* any other failure inside the library */
  QADRIX_ERROR_OWN_SQUARE = 7, /* qadrix_qso_points: the own locator has fewer than 6 characters */
  QADRIX_ERROR_CONTEST = 8,     /* qadrix_contest_json: the contest cannot be judged (rules, no log) */
  QADRIX_ERROR_DATE = 9,        /* qadrix_sun_times: no date of the calendar in the years 1600 to 2400 */
  QADRIX_ERROR_ENTRY = 10       /* qadrix_entry: no entry written (a file, a station or a header text refused) */
};

/*
 * One calculation between the centres of locator A and locator B: the
 * values of the window, each rounded once from 80 bits to double.
 *
 * Where a model gives no result, its distance and both its azimuths hold
 * -1, the marker that the calculation log writes:
 * - WGS 84, when Vincenty's iteration does not settle (points within about
 *   a degree of antipodal): wgs84_settled is then 0;
 * - the sphere, for two identical centres (the same locator twice):
 *   contest_km is then 0, as the window shows it.
 * Identical centres give 0 km and the azimuths 0 on WGS 84 and 0 km on the
 * International Ellipsoid of 1924. Every other value is a result: distances
 * from 0 to 20004.6 km (WGS 84), azimuths from 0 up to 360 (360 included:
 * the window rounds 359.5 and above to 360).
 */
typedef struct qadrix_result {
  double lat_a, lon_a;         /* centre of locator A, degrees */
  double lat_b, lon_b;         /* centre of locator B, degrees */
  double distance_wgs84;       /* km along the geodesic, or -1 */
  double azimuth_ab_wgs84;     /* degrees at A towards B, or -1 */
  double azimuth_ba_wgs84;     /* degrees at B towards A, or -1 */
  double distance_ie1924;      /* km along the great ellipse */
  double distance_spheric;     /* km on the sphere of 111.2 km per degree, or -1 */
  double azimuth_ab_spheric;   /* degrees at A towards B, or -1 */
  double azimuth_ba_spheric;   /* degrees at B towards A, or -1 */
  int wgs84_settled;           /* 1, or 0 where Vincenty's iteration did not settle */
  long contest_km;             /* commenced km of the spheric distance; 0 for -1 */
} qadrix_result;

/*
 * Calculates from locator A to locator B. Returns QADRIX_OK and fills every
 * field of *result; the caller sets nothing up beforehand. Otherwise returns
 * QADRIX_ERROR_LOCATOR_A or QADRIX_ERROR_LOCATOR_B (the first invalid one:
 * qadrix_locator_problem says why), QADRIX_ERROR_ARGUMENT (a NULL pointer),
 * QADRIX_ERROR_ARITHMETIC, QADRIX_ERROR_MEMORY or QADRIX_ERROR_INTERNAL;
 * on an error every field of *result (when given) is 0.
 * Example: "JO65FR" to "JO55TT" gives 53.117 km, 280.4 and 99.7 degrees on
 * WGS 84, and contest_km 53.
 */
int qadrix_calculate(const char *locator_a, const char *locator_b, qadrix_result *result);

/* The earth models, for the functions that calculate one of them alone. */
enum {
  QADRIX_MODEL_WGS84 = 0,  /* WGS 84 ellipsoid, Vincenty's inverse method: distance and azimuths */
  QADRIX_MODEL_IE1924 = 1, /* International Ellipsoid of 1924, great ellipse: distance only */
  QADRIX_MODEL_SPHERIC = 2 /* sphere of 111.2 km per degree: distance and azimuths */
};

/*
 * One earth model's results between the centres of locator A and locator
 * B: the values of qadrix_result for that model, bit for bit, with -1 where
 * the model gives no result (WGS 84 where Vincenty's iteration does not
 * settle, so distance -1 means exactly that on WGS 84; the sphere for two
 * identical centres) and for both azimuths of the International Ellipsoid
 * of 1924, which gives none.
 */
typedef struct qadrix_distance_result {
  double distance;   /* km, or -1 */
  double azimuth_ab; /* degrees at A towards B, or -1 */
  double azimuth_ba; /* degrees at B towards A, or -1 */
} qadrix_distance_result;

/*
 * Calculates from locator A to locator B on one earth model alone, model
 * one of QADRIX_MODEL_WGS84, QADRIX_MODEL_IE1924 and QADRIX_MODEL_SPHERIC:
 * it costs that model only (the sphere alone under a third of the time of
 * qadrix_calculate), and its numbers are those of qadrix_calculate for the
 * model. Returns and fills *result as qadrix_calculate does
 * (QADRIX_ERROR_ARGUMENT also for a model that is none of the three); on an
 * error every field of *result (when given) is 0.
 * Example: "JO65FR" to "JO55TT" on QADRIX_MODEL_SPHERIC gives 52.942 km,
 * 280.4 and 99.7 degrees.
 */
int qadrix_distance(int model, const char *locator_a, const char *locator_b, qadrix_distance_result *result);

/*
 * The centre of the square that the locator names: *lat and *lon in
 * degrees. Returns QADRIX_OK, QADRIX_ERROR_LOCATOR_A for an invalid locator
 * (then *lat and *lon are 0) or QADRIX_ERROR_ARGUMENT for a NULL pointer.
 * Example: "JO65FR" gives 55.7291666666667, 12.4583333333333.
 */
int qadrix_locator_centre(const char *locator, double *lat, double *lon);

/*
 * Whether the text is a locator, and why not. Returns QADRIX_OK for a
 * locator and QADRIX_ERROR_LOCATOR_A for any other text (NULL included:
 * its reason is "it is NULL, not a text").
 * When problem is not NULL, writes the reason into it as a NUL-terminated
 * UTF-8 text of at most problem_size bytes (cut short when the buffer is
 * too small; 256 bytes always suffice), or an empty text for a locator.
 * The reason is the one that qadrix-cli gives, e.g. "it has 3 characters,
 * not 2, 4, 6 or 8" or "character 3 is 'x', not a digit from 0 to 9".
 */
int qadrix_locator_problem(const char *locator, char *problem, size_t problem_size);

/*
 * The points of one QSO by the IARU Region 1 rule of VHF contests, as
 * `qadrix-cli edi` counts them: one point per commenced kilometre on the
 * sphere of 111.2 km per degree from the centre of the first 6 characters
 * of own_locator to the centre of the first 6 characters of qso_locator,
 * times band_multiplier (1 or more). A QSO in the own square scores 1 point
 * per multiplier; a qso_locator of 2 or 4 characters scores 0. An
 * own_locator of 2 or 4 characters names too large an area for exact points:
 * QADRIX_ERROR_OWN_SQUARE. Returns QADRIX_OK with *points set, or an error
 * as qadrix_calculate does (QADRIX_ERROR_ARGUMENT also for a band_multiplier
 * below 1 or above 1000); on an error *points is 0. Duplicates and calls logged as ERROR are the caller's to leave out.
 * Example: from "JO65FR", a QSO with "JO55TT" scores 53, or 106 with the
 * band multiplier 2.
 */
int qadrix_qso_points(const char *own_locator, const char *qso_locator, long band_multiplier, long *points);

/*
 * Judges a whole contest as `qadrix-cli contest --json` does: every QSO of
 * the EDI logs is cross-checked against the other logs and gets a verdict
 * and the points it keeps. logs: log_count paths of EDI files or folders of
 * them (at least one); checklogs: checklog_count paths of check logs, which
 * are judged and confirm others' QSOs but get no place in the results (NULL
 * when checklog_count is 0); rules_file: a TOML rules file, or NULL for the
 * default rules; tolerance_minutes: the time tolerance over the rules' own
 * (0 to 1440), or -1 for the rules' (10 without rules); threads: 1 to 256,
 * or 0 for one for each processor. The result does not depend on threads.
 *
 * Returns QADRIX_OK and sets *json to the JSON text, the object
 * {"Entries": [{"File", "Call", "Band", "Section", "Locator",
 * "ClaimedPoints", "Points", "CheckLog", "CheckLogReason", "Rank" (null for
 * a check log), "Qsos": [{"Line", "Call", "Verdict", "Points", "Reason"},
 * ...]}, ...], "Messages": [...]} as the tool writes it (UTF-8,
 * NUL-terminated); free it with qadrix_free. Messages holds the tool's
 * messages about the logs: warnings of the reader, a second log of a
 * station, and a log that cannot be read, which is left out as the tool
 * leaves it out.
 * Otherwise *json is NULL and the result is QADRIX_ERROR_ARGUMENT (a NULL
 * pointer, no log, a number out of range), QADRIX_ERROR_CONTEST (the reason
 * as the tool gives it is written into error as qadrix_locator_problem
 * writes its reason, the bytes of a path that are not UTF-8 shown as \xFF
 * as the tool shows them; 1024 bytes suffice for all but very long paths),
 * QADRIX_ERROR_MEMORY or QADRIX_ERROR_INTERNAL. error may be NULL; it holds
 * an empty text on success.
 * Example: the logs of one folder with the default rules,
 *   const char *logs[] = {"contest/"};
 *   char *json = NULL, error[1024];
 *   if (qadrix_contest_json(logs, 1, NULL, 0, NULL, -1, 0, &json, error, sizeof error) == QADRIX_OK)
 *     puts(json);
 *   qadrix_free(json);
 */
int qadrix_contest_json(const char *const *logs, size_t log_count, const char *const *checklogs,
                        size_t checklog_count, const char *rules_file, int tolerance_minutes, unsigned threads,
                        char **json, char *error, size_t error_size);

/*
 * qadrix_contest_json with the times the logs were received, as
 * `qadrix-cli contest --received FILE` reads them: received_file is a CSV
 * file with the header row File,Received and a row a log (File its path as
 * given or its file name alone, Received a UTC date and time such as
 * 2026-09-09T12:00:00Z), or NULL for none. A log received after the rules'
 * deadline is a check log; a file that cannot be read, a row naming no log
 * or a time that cannot be read gives QADRIX_ERROR_CONTEST, naming the file
 * and the line.
 */
int qadrix_contest_json_received(const char *const *logs, size_t log_count, const char *const *checklogs,
                                 size_t checklog_count, const char *rules_file, const char *received_file,
                                 int tolerance_minutes, unsigned threads, char **json, char *error,
                                 size_t error_size);

/*
 * Turns ADIF exports into the EDI entries of a contest as `qadrix-cli
 * entry` does: one EDI log (REG1TEST) per band found, or per band given,
 * written into output_dir as CALL_BAND.edi, each whole or not at all.
 * adif_files: adif_count paths of ADI files (at least one); station_file: a
 * TOML station file or NULL; rules_file: a TOML rules file (the contest's
 * name, periods, bands and multipliers) or NULL; contest: the contest's name
 * without a rules file, or NULL for the records' CONTEST_ID; section: PSect
 * over the station file's, or NULL; bands: band_count bands in MHz (50, 144,
 * 432, 1296, ...; NULL when band_count is 0), the entries written, or every
 * band found when band_count is 0; output_dir: the folder, made when
 * missing, or NULL for the current one.
 *
 * Returns QADRIX_OK and sets *json to the JSON object {"Entries": [{"File",
 * "Call", "Band", "Locator", "Records", "Qsos", "Multiplier", "Points",
 * "Locators", "Exchanges", "Dxccs", "Score", "Odx": {"Call", "Locator",
 * "Km"} or null}, ...], "Warnings": [...], "Notes": [...], "AllScore": true
 * or false} (UTF-8, NUL-terminated; free it with qadrix_free). Warnings name
 * the records the operator should look at (a record that cannot score is
 * written with 0 points), Notes what was left out (QSOs outside the rules'
 * periods or bands); AllScore is true when every record scores.
 * Otherwise *json is NULL and the result is QADRIX_ERROR_ARGUMENT (a NULL
 * pointer, no file, a band that is no band's name), QADRIX_ERROR_ENTRY
 * (nothing written; the reason as the tool gives it is written into error,
 * e.g. "station.toml: line 3: key 'nmae' is unknown"), QADRIX_ERROR_MEMORY
 * or QADRIX_ERROR_INTERNAL. error may be NULL; it holds an empty text on
 * success.
 * Example: the 2 m entry of a WSJT-X export,
 *   const char *files[] = {"wsjtx_log.adi"};
 *   const int bands[] = {144};
 *   char *json = NULL, error[1024];
 *   if (qadrix_entry(files, 1, "station.toml", NULL, "IARU R1 VHF", NULL, bands, 1, "entries", &json, error,
 *                    sizeof error) == QADRIX_OK)
 *     puts(json);
 *   qadrix_free(json);
 */
int qadrix_entry(const char *const *adif_files, size_t adif_count, const char *station_file, const char *rules_file,
                 const char *contest, const char *section, const int *bands, size_t band_count,
                 const char *output_dir, char **json, char *error, size_t error_size);

/*
 * The long path from locator A to locator B: the other way round the earth
 * along the same great circle or great ellipse as the short path, the way a
 * beam antenna turned by 180 degrees sends a signal. WGS 84 has none: a
 * geodesic on the ellipsoid does not close on itself.
 */
typedef struct qadrix_long_path_result {
  double distance_ie1924;    /* km: the perimeter of the great ellipse less the short path */
  double distance_spheric;   /* km: 40032 km (360 degrees of 111.2 km) less the short path */
  double azimuth_ab_spheric; /* degrees at A: the short path's turned by 180, or -1 */
  double azimuth_ba_spheric; /* degrees at B: the short path's turned by 180, or -1 */
} qadrix_long_path_result;

/*
 * Calculates the long path as `qadrix-cli --long-path` does. Identical
 * centres go once round the earth: 40032 km on the sphere with the
 * azimuths -1 (every direction will do), 40009.153 km (the meridian) on
 * the International Ellipsoid of 1924. Exact antipodes give half of each
 * way round. Returns QADRIX_OK and fills every field of *result, or an
 * error as qadrix_calculate does; on an error every field (when given) is 0.
 * Example: "JO65" to "FN31" gives 33910.668 km on International 1924 and
 * 33932.331 km at 114.0 and 223.7 degrees on the sphere.
 */
int qadrix_long_path(const char *locator_a, const char *locator_b, qadrix_long_path_result *result);

/*
 * The locator of length characters (2, 4, 6, 8 or 10) of the square that
 * holds the position lat (-90 to 90) and lon (-180 to 180), degrees, as
 * `qadrix-cli locator` gives it: capitals, characters 9 and 10 letters A
 * to X splitting the 8-character square 24 x 24 (ADIF's GRIDSQUARE_EXT).
 * A square holds its south and west edges; latitude 90 lies in the top row
 * and longitude 180 in the first column. Writes the locator NUL-terminated
 * into locator, which holds locator_size bytes (length + 1 suffice), and
 * returns QADRIX_OK; or returns QADRIX_ERROR_ARGUMENT for a NULL locator, a
 * length other than those, a position out of range (NaN included) or a
 * buffer too small, and writes an empty text into locator (when given with
 * locator_size above 0).
 * Example: 55.72917, 12.45833 with length 6 gives "JO65FR".
 */
int qadrix_locator_from_position(double lat, double lon, int length, char *locator, size_t locator_size);

/* The area that a locator names, as `qadrix-cli square` gives it. */
typedef struct qadrix_square_result {
  double south, west;            /* degrees: the south-west corner */
  double north, east;            /* degrees: the north-east corner */
  double centre_lat, centre_lon; /* degrees: the centre every distance is measured from */
  double height_km;              /* along a meridian, on the WGS 84 ellipsoid */
  double width_km;               /* along the parallel of the centre, on the WGS 84 ellipsoid */
} qadrix_square_result;

/*
 * The square of a locator of 2, 4, 6, 8 or 10 characters (characters 9 and
 * 10 letters A to X), read as qadrix_calculate reads a locator. Returns
 * QADRIX_OK and fills every field of *result; QADRIX_ERROR_LOCATOR_A for a
 * text that names no square, with the reason written into problem as
 * qadrix_locator_problem writes it ("it has 3 characters, not 2, 4, 6, 8
 * or 10"; problem may be NULL, and holds an empty text on success);
 * QADRIX_ERROR_ARGUMENT for a NULL locator or result. On an error every
 * field of *result (when given) is 0.
 * Example: "JO65FR" spans 55.7083 to 55.75 N and 12.4167 to 12.5 E, 4.639
 * km high and 5.236 km wide.
 */
int qadrix_square(const char *locator, qadrix_square_result *result, char *problem, size_t problem_size);

/* A moment of the sun in UTC, to the minute. */
typedef struct qadrix_sun_time {
  int present; /* 1 when the sun crosses that altitude in the day; else 0, and so is every field */
  int year, month, day, hour, minute;
} qadrix_sun_time;

/* Why a day has neither crossing of an altitude. */
enum {
  QADRIX_POLAR_NONE = 0,  /* the sun crosses the altitude at least once */
  QADRIX_POLAR_DAY = 1,   /* the sun stays above it all day */
  QADRIX_POLAR_NIGHT = 2  /* the sun stays below it all day */
};

typedef struct qadrix_sun_result {
  double lat, lon;          /* degrees: the place of the times */
  qadrix_sun_time civil_dawn;
  qadrix_sun_time sunrise;
  qadrix_sun_time transit;  /* the sun over the meridian; always present */
  qadrix_sun_time sunset;
  qadrix_sun_time civil_dusk;
  int polar;                /* QADRIX_POLAR_*, of sunrise and sunset */
  int civil_polar;          /* QADRIX_POLAR_*, of civil dawn and dusk */
} qadrix_sun_result;

/*
 * The sun's times of one solar day, as `qadrix-cli sun` calculates them:
 * the day whose local noon falls on year-month-day (a date of the
 * Gregorian calendar in the years 1600 to 2400), at the centre of the
 * locator's square (2 to 10 characters, as qadrix_square reads it) or,
 * when locator is NULL, at the position lat (-90 to 90), lon (-180 to 180)
 * in degrees. Sunrise and sunset: the centre of the sun 50' below the
 * horizon; civil dawn and dusk: 6 degrees below. A time may fall on the
 * date before or after. Near the poles the sun may stay above or below an
 * altitude (polar and civil_polar), or cross it once in the day, so that
 * the other time of the pair is missing (present 0) with polar
 * QADRIX_POLAR_NONE. Returns QADRIX_OK and fills every field of *result;
 * QADRIX_ERROR_LOCATOR_A for a locator that names no square (qadrix_square
 * says why), QADRIX_ERROR_DATE for a date that is none of the calendar or
 * lies outside those years, QADRIX_ERROR_ARGUMENT for a NULL result or a
 * position out of range (NaN included; lat and lon are not read when a
 * locator is given); on an error every field of *result (when given) is 0.
 * Example: "JO65FR" on 2026-06-21 gives sunrise at 02:25, the transit at
 * 11:12 and sunset at 19:59 UTC.
 */
int qadrix_sun_times(const char *locator, double lat, double lon, int year, int month, int day,
                     qadrix_sun_result *result);

/* Frees a text that the library handed over (the JSON of qadrix_contest_json
   and qadrix_entry);
   NULL is allowed and does nothing. */
void qadrix_free(char *text);

/*
 * A text for an error code, e.g. "locator A is not a locator" for
 * QADRIX_ERROR_LOCATOR_A; "unknown error" for a code that is none of them.
 * The text is static: never free it.
 */
const char *qadrix_strerror(int code);

/* The library's version, "MAJOR.MINOR.PATCH"; static, never free it. */
const char *qadrix_version(void);

#ifdef __cplusplus
}
#endif

#endif /* QADRIX_QADRIX_H */
