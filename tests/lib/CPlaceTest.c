/* The place functions of libqadrix's C interface, compiled as C: the long
 * path beside the short path it completes, the locator of a position on the
 * grid's edges, the square, and the sun times against PyEphem, with the
 * errors, the cleared outputs and the NULLs that qadrix.h promises. */
#include <math.h>
#include <stdio.h>
#include <string.h>

#include <qadrix/qadrix.h>

#include "CCheck.h"

/* The sphere's way once round: 360 degrees of 111.2 km. */
#define ROUND_THE_SPHERE_KM 40032.0

static void TestLongPath(void) {
  static const char *Pairs[][2] = {{"JO65", "FN31"}, {"jo65fr", "JO55TT"}, {"AA00", "RR99"}, {"PG99II", "GJ49ML"}};
  for (size_t I = 0; I < sizeof Pairs / sizeof Pairs[0]; ++I) {
    qadrix_result Short;
    qadrix_long_path_result Long;
    memset(&Long, 0x55, sizeof Long);
    CHECK(qadrix_calculate(Pairs[I][0], Pairs[I][1], &Short) == QADRIX_OK);
    CHECK(qadrix_long_path(Pairs[I][0], Pairs[I][1], &Long) == QADRIX_OK);
    /* The sphere: the rest of the way round, the beam turned by 180 degrees. */
    CHECK(fabs(Long.distance_spheric + Short.distance_spheric - ROUND_THE_SPHERE_KM) < 1e-9);
    CHECK(fabs(fmod(Short.azimuth_ab_spheric + 180, 360) - Long.azimuth_ab_spheric) < 1e-9);
    CHECK(fabs(fmod(Short.azimuth_ba_spheric + 180, 360) - Long.azimuth_ba_spheric) < 1e-9);
    /* International 1924: a great ellipse is longer than the equator's half
       and shorter than the whole equator less the short path. */
    CHECK(Long.distance_ie1924 + Short.distance_ie1924 > 40009.15 - 1e-3);
    CHECK(Long.distance_ie1924 + Short.distance_ie1924 < 2 * M_PI * 6378.388);
  }
  /* The example of qadrix.h. */
  qadrix_long_path_result Long;
  CHECK(qadrix_long_path("JO65", "FN31", &Long) == QADRIX_OK);
  CHECK(fabs(Long.distance_ie1924 - 33910.668) < 5e-4 && fabs(Long.distance_spheric - 33932.331) < 5e-4);
  CHECK(fabs(Long.azimuth_ab_spheric - 114.0) < 0.05 && fabs(Long.azimuth_ba_spheric - 223.7) < 0.05);
  /* Identical centres: once round, every direction (-1); the meridian on
     International 1924. */
  CHECK(qadrix_long_path("JO65FR", "JO65FR", &Long) == QADRIX_OK);
  CHECK(Long.distance_spheric == ROUND_THE_SPHERE_KM);
  CHECK(Long.azimuth_ab_spheric == -1 && Long.azimuth_ba_spheric == -1);
  CHECK(fabs(Long.distance_ie1924 - 40009.153) < 5e-4);
  /* A pair where WGS 84 does not settle still has both long paths. */
  CHECK(qadrix_long_path("JJ00AA", "AI09BX", &Long) == QADRIX_OK);
  CHECK(Long.distance_spheric > 20016 - 200 && Long.distance_spheric < 20016 + 200);

  const qadrix_long_path_result Cleared = {0};
  memset(&Long, 0x55, sizeof Long);
  CHECK(qadrix_long_path("JO6", "JO65", &Long) == QADRIX_ERROR_LOCATOR_A && memcmp(&Long, &Cleared, sizeof Long) == 0);
  CHECK(qadrix_long_path("JO65", "JO 65", &Long) == QADRIX_ERROR_LOCATOR_B);
  memset(&Long, 0x55, sizeof Long);
  CHECK(qadrix_long_path(NULL, "JO65", &Long) == QADRIX_ERROR_ARGUMENT && memcmp(&Long, &Cleared, sizeof Long) == 0);
  CHECK(qadrix_long_path("JO65", NULL, &Long) == QADRIX_ERROR_ARGUMENT);
  CHECK(qadrix_long_path("JO65", "FN31", NULL) == QADRIX_ERROR_ARGUMENT);
}

static void TestLocatorFromPosition(void) {
  static const struct {
    double Lat, Lon;
    int Length;
    const char *Locator; /* NULL: QADRIX_ERROR_ARGUMENT */
  } Rows[] = {
      {55.72917, 12.45833, 6, "JO65FR"},
      {55.72917, 12.45833, 8, "JO65FR45"},
      {-33.868, 151.209, 10, "QF56OD51BQ"},
      {-33.868, 151.209, 2, "QF"},
      {0, 0, 4, "JJ00"},                /* an edge lies in the square north and east of it */
      {90, 180, 6, "AR09AX"},           /* latitude 90 in the top row, longitude 180 in the first column */
      {-90, -180, 8, "AA00AA00"},
      {0.3, 0.3, 6, "JJ00DH"},          /* a decimal that names an edge */
      {90.000001, 0, 6, NULL},
      {0, -180.000001, 6, NULL},
      {NAN, 0, 6, NULL},
      {0, 0, 3, NULL},
      {0, 0, 12, NULL},
      {0, 0, 0, NULL},
  };
  for (size_t I = 0; I < sizeof Rows / sizeof Rows[0]; ++I) {
    char Locator[11] = "garbage";
    const int Code = qadrix_locator_from_position(Rows[I].Lat, Rows[I].Lon, Rows[I].Length, Locator, sizeof Locator);
    if (Rows[I].Locator != NULL) {
      CHECK(Code == QADRIX_OK);
      CHECK(strcmp(Locator, Rows[I].Locator) == 0);
    } else {
      CHECK(Code == QADRIX_ERROR_ARGUMENT);
      CHECK(Locator[0] == '\0');
    }
  }
  /* length + 1 bytes suffice; one fewer is refused and left empty. */
  char Small[7] = "xxxxxx";
  CHECK(qadrix_locator_from_position(55.72917, 12.45833, 6, Small, 7) == QADRIX_OK && strcmp(Small, "JO65FR") == 0);
  CHECK(qadrix_locator_from_position(55.72917, 12.45833, 6, Small, 6) == QADRIX_ERROR_ARGUMENT && Small[0] == '\0');
  CHECK(qadrix_locator_from_position(55.72917, 12.45833, 6, Small, 0) == QADRIX_ERROR_ARGUMENT);
  CHECK(qadrix_locator_from_position(55.72917, 12.45833, 6, NULL, 7) == QADRIX_ERROR_ARGUMENT);
}

static void TestSquare(void) {
  qadrix_square_result Square;
  char Problem[256] = "unchanged";
  memset(&Square, 0x55, sizeof Square);
  CHECK(qadrix_square(" jo65fr\t", &Square, Problem, sizeof Problem) == QADRIX_OK && Problem[0] == '\0');
  /* The grid's own values: JO65FR spans 55 + 17/24 to 55 + 18/24 N and
     12 + 5/12 to 12 + 6/12 E. */
  CHECK(fabs(Square.south - (55 + 17.0 / 24)) < 1e-13 && fabs(Square.north - 55.75) < 1e-13);
  CHECK(fabs(Square.west - (12 + 5.0 / 12)) < 1e-13 && fabs(Square.east - 12.5) < 1e-13);
  double Lat, Lon;
  CHECK(qadrix_locator_centre("JO65FR", &Lat, &Lon) == QADRIX_OK);
  CHECK(Square.centre_lat == Lat && Square.centre_lon == Lon);
  /* WGS 84: a meridian arc of 2.5' near 55.7 N (GeodSolve -i 55.708333333333 12.458333333 55.75 12.458333333:
     4639.037 m) and a parallel of 5' at the centre. */
  CHECK(fabs(Square.height_km - 4.639037) < 1e-6);
  CHECK(fabs(Square.width_km - 5.236) < 5e-4);
  /* Characters 9 and 10 split the 8-character square 24 x 24. */
  CHECK(qadrix_square("QF56OD51BQ", &Square, NULL, 0) == QADRIX_OK);
  CHECK(fabs(Square.north - Square.south - 1.0 / 5760) < 1e-12 && fabs(Square.east - Square.west - 1.0 / 2880) < 1e-12);

  const qadrix_square_result Cleared = {0};
  memset(&Square, 0x55, sizeof Square);
  CHECK(qadrix_square("JO6", &Square, Problem, sizeof Problem) == QADRIX_ERROR_LOCATOR_A);
  CHECK(strcmp(Problem, "it has 3 characters, not 2, 4, 6, 8 or 10") == 0);
  CHECK(memcmp(&Square, &Cleared, sizeof Square) == 0);
  CHECK(qadrix_square("JO65FR55AY", &Square, Problem, sizeof Problem) == QADRIX_ERROR_LOCATOR_A);
  CHECK(strcmp(Problem, "character 10 is 'Y', not a capital letter from A to X") == 0);
  CHECK(qadrix_square("JO6", &Square, NULL, 0) == QADRIX_ERROR_LOCATOR_A);
  CHECK(qadrix_square(NULL, &Square, Problem, sizeof Problem) == QADRIX_ERROR_ARGUMENT && Problem[0] == '\0');
  CHECK(qadrix_square("JO65", NULL, NULL, 0) == QADRIX_ERROR_ARGUMENT);
}

/* Days from 1970-01-01 of a date of the Gregorian calendar. */
static long DaysOf(int Year, int Month, int Day) {
  const int Y = Year - (Month <= 2);
  const long Era = (Y >= 0 ? Y : Y - 399) / 400;
  const long YearOfEra = Y - Era * 400;
  const long DayOfYear = (153 * (Month + (Month > 2 ? -3 : 9)) + 2) / 5 + Day - 1;
  return Era * 146097 + YearOfEra * 365 + YearOfEra / 4 - YearOfEra / 100 + DayOfYear - 719468;
}

/* A reference moment "2026-06-21T01:23:58.8", or "-" for none. */
static void CheckTime(const qadrix_sun_time *Time, const char *Reference) {
  if (Reference[0] == '-') {
    CHECK(Time->present == 0 && Time->year == 0 && Time->hour == 0);
    return;
  }
  int Year, Month, Day, Hour, Minute;
  double Seconds;
  CHECK(sscanf(Reference, "%d-%d-%dT%d:%d:%lf", &Year, &Month, &Day, &Hour, &Minute, &Seconds) == 6);
  CHECK(Time->present == 1);
  const double ReferenceMinutes = DaysOf(Year, Month, Day) * 1440.0 + Hour * 60 + Minute + Seconds / 60;
  const double Minutes = DaysOf(Time->year, Time->month, Time->day) * 1440.0 + Time->hour * 60 + Time->minute;
  /* Rounded to the minute, within a few seconds of PyEphem. */
  if (!(fabs(Minutes - ReferenceMinutes) <= 0.5 + 5.0 / 60))
    fprintf(stderr, "%04d-%02d-%02d %02d:%02d against %s\n", Time->year, Time->month, Time->day, Time->hour,
            Time->minute, Reference);
  CHECK(fabs(Minutes - ReferenceMinutes) <= 0.5 + 5.0 / 60);
}

static void TestSunTimes(void) {
  /* Rows of tests/sun/SunReference.txt, PyEphem's times (python3-ephem). */
  static const struct {
    const char *Locator; /* NULL: the position */
    double Lat, Lon;
    int Year, Month, Day;
    const char *Dawn, *Rise, *Set, *Dusk;
    int Polar, CivilPolar;
  } Rows[] = {
      {"JO65FR", 0, 0, 2026, 6, 21, "2026-06-21T01:23:58.8", "2026-06-21T02:25:23.2", "2026-06-21T19:58:33.6",
       "2026-06-21T20:59:57.9", QADRIX_POLAR_NONE, QADRIX_POLAR_NONE},
      {NULL, 55.729167, 12.458333, 2026, 6, 21, "2026-06-21T01:23:58.8", "2026-06-21T02:25:23.2",
       "2026-06-21T19:58:33.6", "2026-06-21T20:59:57.9", QADRIX_POLAR_NONE, QADRIX_POLAR_NONE},
      /* West of Greenwich the evening falls on the next UTC date, east of it
         the morning on the date before. */
      {NULL, 37.5, -121, 2008, 1, 1, "2008-01-01T14:49:31.9", "2008-01-01T15:18:41.2", "2008-01-02T00:56:22.9",
       "2008-01-02T01:25:32.2", QADRIX_POLAR_NONE, QADRIX_POLAR_NONE},
      {NULL, 25.130520, 122.327905, 2006, 5, 20, "2006-05-19T20:39:10.1", "2006-05-19T21:04:07.5",
       "2006-05-20T10:30:28.2", "2006-05-20T10:55:28.2", QADRIX_POLAR_NONE, QADRIX_POLAR_NONE},
      {NULL, -34.295280, -119.761335, 2005, 3, 13, "2005-03-13T13:31:47.7", "2005-03-13T13:56:57.2",
       "2005-03-14T02:19:17.9", "2005-03-14T02:44:24.4", QADRIX_POLAR_NONE, QADRIX_POLAR_NONE},
      /* Polar night with civil twilight at noon; polar day; polar night. */
      {NULL, 73.335907, -12.398856, 2003, 1, 12, "2003-01-12T11:34:51.1", "-", "-", "2003-01-12T14:21:33.5",
       QADRIX_POLAR_NIGHT, QADRIX_POLAR_NONE},
      {NULL, 69.520833, 31.041667, 2026, 5, 19, "-", "-", "-", "-", QADRIX_POLAR_DAY, QADRIX_POLAR_DAY},
      {NULL, -77.295855, -74.837426, 2039, 6, 16, "-", "-", "-", "-", QADRIX_POLAR_NIGHT, QADRIX_POLAR_NIGHT},
  };
  for (size_t I = 0; I < sizeof Rows / sizeof Rows[0]; ++I) {
    qadrix_sun_result Sun;
    memset(&Sun, 0x55, sizeof Sun);
    CHECK(qadrix_sun_times(Rows[I].Locator, Rows[I].Lat, Rows[I].Lon, Rows[I].Year, Rows[I].Month, Rows[I].Day,
                           &Sun) == QADRIX_OK);
    CheckTime(&Sun.civil_dawn, Rows[I].Dawn);
    CheckTime(&Sun.sunrise, Rows[I].Rise);
    CheckTime(&Sun.sunset, Rows[I].Set);
    CheckTime(&Sun.civil_dusk, Rows[I].Dusk);
    CHECK(Sun.polar == Rows[I].Polar && Sun.civil_polar == Rows[I].CivilPolar);
    /* The transit is always there, on the date asked, between rise and set. */
    CHECK(Sun.transit.present == 1 && Sun.transit.year == Rows[I].Year && Sun.transit.month == Rows[I].Month);
    if (Sun.sunrise.present && Sun.sunset.present) {
      const long Rise = DaysOf(Sun.sunrise.year, Sun.sunrise.month, Sun.sunrise.day) * 1440 + Sun.sunrise.hour * 60;
      const long Transit = DaysOf(Sun.transit.year, Sun.transit.month, Sun.transit.day) * 1440 + Sun.transit.hour * 60;
      const long Set = DaysOf(Sun.sunset.year, Sun.sunset.month, Sun.sunset.day) * 1440 + Sun.sunset.hour * 60;
      CHECK(Rise <= Transit && Transit <= Set);
    }
  }
  /* The place of a locator is the centre of its square. */
  qadrix_sun_result Sun;
  double Lat, Lon;
  CHECK(qadrix_locator_centre("JO65FR", &Lat, &Lon) == QADRIX_OK);
  CHECK(qadrix_sun_times("jo65fr", 0, 0, 2026, 6, 21, &Sun) == QADRIX_OK && Sun.lat == Lat && Sun.lon == Lon);
  CHECK(qadrix_sun_times("QF56OD51BQ", 0, 0, 2026, 6, 21, &Sun) == QADRIX_OK);
  /* The years of the sun times, both ends. */
  CHECK(qadrix_sun_times("JO65", 0, 0, 1600, 1, 1, &Sun) == QADRIX_OK);
  CHECK(qadrix_sun_times("JO65", 0, 0, 2400, 12, 31, &Sun) == QADRIX_OK);

  const qadrix_sun_result Cleared = {0};
  static const struct {
    const char *Locator;
    double Lat, Lon;
    int Year, Month, Day, Code;
  } Errors[] = {
      {"JO6", 0, 0, 2026, 6, 21, QADRIX_ERROR_LOCATOR_A},
      {"", 0, 0, 2026, 6, 21, QADRIX_ERROR_LOCATOR_A},
      {"JO65FR55AY", 0, 0, 2026, 6, 21, QADRIX_ERROR_LOCATOR_A},
      {"JO65", 0, 0, 1599, 12, 31, QADRIX_ERROR_DATE},
      {"JO65", 0, 0, 2401, 1, 1, QADRIX_ERROR_DATE},
      {"JO65", 0, 0, 2023, 2, 29, QADRIX_ERROR_DATE},
      {"JO65", 0, 0, 2026, 13, 1, QADRIX_ERROR_DATE},
      {NULL, 90.5, 0, 2026, 6, 21, QADRIX_ERROR_ARGUMENT},
      {NULL, 0, -181, 2026, 6, 21, QADRIX_ERROR_ARGUMENT},
      {NULL, NAN, 0, 2026, 6, 21, QADRIX_ERROR_ARGUMENT},
      {"JO65", NAN, 0, 2026, 6, 21, QADRIX_OK}, /* the position is not read */
  };
  for (size_t I = 0; I < sizeof Errors / sizeof Errors[0]; ++I) {
    memset(&Sun, 0x55, sizeof Sun);
    CHECK(qadrix_sun_times(Errors[I].Locator, Errors[I].Lat, Errors[I].Lon, Errors[I].Year, Errors[I].Month,
                           Errors[I].Day, &Sun) == Errors[I].Code);
    if (Errors[I].Code != QADRIX_OK) CHECK(memcmp(&Sun, &Cleared, sizeof Sun) == 0);
  }
  CHECK(qadrix_sun_times("JO65", 0, 0, 2026, 6, 21, NULL) == QADRIX_ERROR_ARGUMENT);
  CHECK(strcmp(qadrix_strerror(QADRIX_ERROR_DATE), "unknown error") != 0);
}

int main(void) {
  TestLongPath();
  TestLocatorFromPosition();
  TestSquare();
  TestSunTimes();
  if (Failures > 0) fprintf(stderr, "%d checks failed\n", Failures);
  return Failures == 0 ? 0 : 1;
}
