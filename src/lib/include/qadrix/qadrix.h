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
  QADRIX_ERROR_CONTEST = 8      /* qadrix_contest_json: the contest cannot be judged (rules, no log) */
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
 * them (at least one); checklogs: checklog_count paths of logs that are
 * matched against and get no place in the results (NULL when
 * checklog_count is 0); rules_file: a TOML rules file, or NULL for the
 * default rules; tolerance_minutes: the time tolerance over the rules' own
 * (0 to 1440), or -1 for the rules' (10 without rules); threads: 1 or more,
 * or 0 for one for each processor. The result does not depend on threads.
 *
 * Returns QADRIX_OK and sets *json to the JSON text, the object
 * {"Entries": [{"File", "Call", "Band", "Section", "Locator",
 * "ClaimedPoints", "Points", "Qsos": [{"Line", "Call", "Verdict", "Points",
 * "Reason"}, ...]}, ...], "Messages": [...]} as the tool writes it (UTF-8,
 * NUL-terminated); free it with qadrix_free. Messages holds the tool's
 * messages about the logs: warnings of the reader, a second log of a
 * station, and a log that cannot be read, which is left out as the tool
 * leaves it out.
 * Otherwise *json is NULL and the result is QADRIX_ERROR_ARGUMENT (a NULL
 * pointer, no log, a number out of range), QADRIX_ERROR_CONTEST (the reason
 * as the tool gives it is written into error as qadrix_locator_problem
 * writes its reason; 1024 bytes suffice for all but very long paths),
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

/* Frees a text that the library handed over (qadrix_contest_json's JSON);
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
