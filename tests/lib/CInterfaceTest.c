/* The C interface of libqadrix, compiled as C: the results of a pair, the
 * fields where a model gives no result, the errors, the locator helpers,
 * and a caller's floating-point environment, which the library must neither
 * suffer from nor change. */
#define _GNU_SOURCE
#include <fenv.h>
#include <math.h>
#include <stdio.h>
#include <string.h>

#include <qadrix/qadrix.h>

#include "CCheck.h"

/* The whole km and degrees that the window shows: x + 0.5 truncated. */
static long Shown(double Value) { return (long)(Value + 0.5); }

static int SameResult(const qadrix_result *A, const qadrix_result *B) {
  return memcmp(A, B, sizeof *A) == 0;
}

/* Rows of the window's examples: what it shows for each model. */
static void TestShownValues(void) {
  static const struct {
    const char *A, *B;
    long Wgs84Km, Wgs84AB, Wgs84BA, Ie1924Km, SphericKm, ContestKm, SphericAB, SphericBA;
  } Rows[] = {
      {"JO65FR", "JO55TT", 53, 280, 100, 53, 53, 53, 280, 100},
      {"JO65", "JO65FR", 43, 307, 127, 43, 43, 43, 307, 127},
      {"JO65FR55", "JO66FJ44", 74, 360, 180, 74, 74, 74, 360, 180},
      /* Either case, blanks and control characters around. */
      {" jo65fr\t", "Jo55tT", 53, 280, 100, 53, 53, 53, 280, 100},
  };
  for (size_t I = 0; I < sizeof Rows / sizeof Rows[0]; ++I) {
    qadrix_result R;
    memset(&R, 0x55, sizeof R); /* garbage: the library fills every field */
    CHECK(qadrix_calculate(Rows[I].A, Rows[I].B, &R) == QADRIX_OK);
    CHECK(Shown(R.distance_wgs84) == Rows[I].Wgs84Km);
    CHECK(Shown(R.azimuth_ab_wgs84) == Rows[I].Wgs84AB);
    CHECK(Shown(R.azimuth_ba_wgs84) == Rows[I].Wgs84BA);
    CHECK(Shown(R.distance_ie1924) == Rows[I].Ie1924Km);
    CHECK(Shown(R.distance_spheric) == Rows[I].SphericKm);
    CHECK(R.contest_km == Rows[I].ContestKm);
    CHECK(Shown(R.azimuth_ab_spheric) == Rows[I].SphericAB);
    CHECK(Shown(R.azimuth_ba_spheric) == Rows[I].SphericBA);
    CHECK(R.wgs84_settled == 1);
  }
}

static void TestFullValues(void) {
  qadrix_result R;
  CHECK(qadrix_calculate("JO65FR", "JO55TT", &R) == QADRIX_OK);
  /* The centres and the hints of the window (15 digits). */
  CHECK(fabs(R.lat_a - (55 + 17.0 / 24 + 1.0 / 48)) < 1e-13);
  CHECK(fabs(R.lon_a - (12 + 5.0 / 12 + 1.0 / 24)) < 1e-13);
  CHECK(fabs(R.lat_b - (55 + 19.0 / 24 + 1.0 / 48)) < 1e-13);
  CHECK(fabs(R.lon_b - (11 + 7.0 / 12 + 1.0 / 24)) < 1e-13);
  CHECK(fabs(R.distance_wgs84 - 53.1174640864849) < 1e-12);
  CHECK(fabs(R.distance_ie1924 - 53.1204498708175) < 1e-12);
  CHECK(fabs(R.distance_spheric - 52.942348638456) < 1e-12);
}

/* Identical centres: 0 on WGS 84 and International 1924, no result (-1) on
 * the sphere, whose contest distance the window shows as 0. */
static void TestIdenticalPoints(void) {
  qadrix_result R;
  CHECK(qadrix_calculate("JO65FR", "jo65fr", &R) == QADRIX_OK);
  CHECK(R.distance_wgs84 == 0 && R.azimuth_ab_wgs84 == 0 && R.azimuth_ba_wgs84 == 0);
  CHECK(R.wgs84_settled == 1);
  CHECK(R.distance_ie1924 == 0);
  CHECK(R.distance_spheric == -1 && R.azimuth_ab_spheric == -1 && R.azimuth_ba_spheric == -1);
  CHECK(R.contest_km == 0);
}

/* Nearly antipodal centres where Vincenty's iteration does not settle. */
static void TestUnsettledWgs84(void) {
  qadrix_result R;
  CHECK(qadrix_calculate(UNSETTLED_A, UNSETTLED_B, &R) == QADRIX_OK);
  CHECK(R.wgs84_settled == 0);
  CHECK(R.distance_wgs84 == -1 && R.azimuth_ab_wgs84 == -1 && R.azimuth_ba_wgs84 == -1);
  CHECK(R.distance_ie1924 > 20000 && R.distance_spheric > 20000);
  CHECK(R.contest_km == (long)R.distance_spheric + 1);
}

static void TestErrors(void) {
  qadrix_result R;
  memset(&R, 0x55, sizeof R);
  CHECK(qadrix_calculate("JO6", "JO65FR", &R) == QADRIX_ERROR_LOCATOR_A);
  CHECK(R.distance_wgs84 == 0 && R.contest_km == 0 && R.wgs84_settled == 0); /* cleared */
  CHECK(qadrix_calculate("JO6", "JO6", &R) == QADRIX_ERROR_LOCATOR_A);
  CHECK(qadrix_calculate("JO65FR", "JO 65", &R) == QADRIX_ERROR_LOCATOR_B);
  CHECK(qadrix_calculate("JO65FR", "", &R) == QADRIX_ERROR_LOCATOR_B);

  int Codes[] = {QADRIX_OK, QADRIX_ERROR_LOCATOR_A, QADRIX_ERROR_LOCATOR_B, QADRIX_ERROR_ARGUMENT,
                 QADRIX_ERROR_ARITHMETIC, QADRIX_ERROR_MEMORY, QADRIX_ERROR_INTERNAL,
                 QADRIX_ERROR_OWN_SQUARE};
  for (size_t I = 0; I < sizeof Codes / sizeof Codes[0]; ++I) {
    CHECK(strlen(qadrix_strerror(Codes[I])) > 0);
    CHECK(strcmp(qadrix_strerror(Codes[I]), "unknown error") != 0);
  }
  CHECK(strcmp(qadrix_strerror(-1), "unknown error") == 0);
  CHECK(strcmp(qadrix_version(), EXPECTED_VERSION) == 0);
}

static void TestLocatorHelpers(void) {
  qadrix_result R;
  CHECK(qadrix_calculate("JO65FR", "JO55TT", &R) == QADRIX_OK);
  double Lat = 1, Lon = 1;
  CHECK(qadrix_locator_centre("jo65fr", &Lat, &Lon) == QADRIX_OK);
  CHECK(Lat == R.lat_a && Lon == R.lon_a);
  CHECK(qadrix_locator_centre("JO65F", &Lat, &Lon) == QADRIX_ERROR_LOCATOR_A);
  CHECK(Lat == 0 && Lon == 0);

  char Problem[256];
  CHECK(qadrix_locator_problem("jo65fr", Problem, sizeof Problem) == QADRIX_OK);
  CHECK(Problem[0] == '\0');
  CHECK(qadrix_locator_problem("JO6", Problem, sizeof Problem) == QADRIX_ERROR_LOCATOR_A);
  CHECK(strcmp(Problem, "it has 3 characters, not 2, 4, 6 or 8") == 0);
  CHECK(qadrix_locator_problem("jo6x", Problem, sizeof Problem) == QADRIX_ERROR_LOCATOR_A);
  CHECK(strcmp(Problem, "character 4 is 'X', not a digit from 0 to 9") == 0);
  CHECK(qadrix_locator_problem("JÖ65", Problem, sizeof Problem) == QADRIX_ERROR_LOCATOR_A);
  CHECK(strcmp(Problem, "character 2 is 'Ö', not a capital letter from A to R") == 0);
  /* Cut short at a whole character: "character 2 is '" and no half of Ö. */
  CHECK(qadrix_locator_problem("JÖ65", Problem, 18) == QADRIX_ERROR_LOCATOR_A);
  CHECK(strcmp(Problem, "character 2 is '") == 0);
  CHECK(qadrix_locator_problem("JO6", NULL, 0) == QADRIX_ERROR_LOCATOR_A);
}

/* Every NULL that a function takes, with the code and the cleared outputs
 * that its comment in qadrix.h promises. */
static void TestNullPointers(void) {
  qadrix_result R;
  memset(&R, 0x55, sizeof R);
  const qadrix_result Cleared = {0};
  CHECK(qadrix_calculate(NULL, "JO65FR", &R) == QADRIX_ERROR_ARGUMENT && SameResult(&R, &Cleared));
  memset(&R, 0x55, sizeof R);
  CHECK(qadrix_calculate("JO65FR", NULL, &R) == QADRIX_ERROR_ARGUMENT && SameResult(&R, &Cleared));
  CHECK(qadrix_calculate("JO65FR", "JO55TT", NULL) == QADRIX_ERROR_ARGUMENT);

  double Lat = 1, Lon = 1;
  CHECK(qadrix_locator_centre(NULL, &Lat, &Lon) == QADRIX_ERROR_ARGUMENT && Lat == 0 && Lon == 0);
  CHECK(qadrix_locator_centre("JO65FR", NULL, &Lon) == QADRIX_ERROR_ARGUMENT);
  CHECK(qadrix_locator_centre("JO65FR", &Lat, NULL) == QADRIX_ERROR_ARGUMENT);

  /* NULL is a text that is no locator, not a wrong argument. */
  char Problem[256] = "unchanged";
  CHECK(qadrix_locator_problem(NULL, Problem, sizeof Problem) == QADRIX_ERROR_LOCATOR_A);
  CHECK(strcmp(Problem, "it is NULL, not a text") == 0);
  CHECK(qadrix_locator_problem(NULL, NULL, 0) == QADRIX_ERROR_LOCATOR_A);
  CHECK(qadrix_locator_problem("JO65FR", NULL, 256) == QADRIX_OK);

  long Points = -7;
  CHECK(qadrix_qso_points(NULL, "JO55TT", 1, &Points) == QADRIX_ERROR_ARGUMENT && Points == 0);
  Points = -7;
  CHECK(qadrix_qso_points("JO65FR", NULL, 1, &Points) == QADRIX_ERROR_ARGUMENT && Points == 0);
  CHECK(qadrix_qso_points("JO65FR", "JO55TT", 1, NULL) == QADRIX_ERROR_ARGUMENT);
}

static void TestQsoPoints(void) {
  static const struct {
    const char *Own, *Qso;
    long Multiplier;
    int Code;
    long Points;
  } Rows[] = {
      {"JO65FR", "JO55TT", 1, QADRIX_OK, 53},
      {"JO65FR", "jo55tt", 2, QADRIX_OK, 106},
      {"JO65FR", "JO55TT99", 1, QADRIX_OK, 53}, /* the first 6 characters count */
      {"JO65FR", "JO65FR", 1, QADRIX_OK, 1},    /* the own square: 1 point */
      {"JO65FR", "JO55", 1, QADRIX_OK, 0},      /* too short to score */
      {"JO65FR", "JO5", 1, QADRIX_ERROR_LOCATOR_B, 0},
      {"JO6", "JO55TT", 1, QADRIX_ERROR_LOCATOR_A, 0},
      {"JO65FR99", "JO55TT", 1, QADRIX_OK, 53},        /* the own square is the first 6 characters too */
      {"JO65FR99", "JO65FR00", 1, QADRIX_OK, 1},
      {"JO65", "JO55TT", 1, QADRIX_ERROR_OWN_SQUARE, 0}, /* no exact points from a large square */
      {"JO", "JO55TT", 1, QADRIX_ERROR_OWN_SQUARE, 0},
      {"JO65FR", "JO55TT", 0, QADRIX_ERROR_ARGUMENT, 0},
      {"JO65FR", "JO55TT", 1001, QADRIX_ERROR_ARGUMENT, 0},
  };
  for (size_t I = 0; I < sizeof Rows / sizeof Rows[0]; ++I) {
    long Points = -7;
    CHECK(qadrix_qso_points(Rows[I].Own, Rows[I].Qso, Rows[I].Multiplier, &Points) == Rows[I].Code);
    CHECK(Points == Rows[I].Points);
  }
}

/* A caller that rounds upwards and traps invalid operations, division by
 * zero and overflow (as Delphi and Free Pascal programs do) gets the results
 * of the default environment, and its environment back. */
static void TestCallersEnvironment(void) {
  const char *Pairs[][2] = {{"JO65FR", "JO55TT"}, {"JO65FR", "JO65FR"}, {UNSETTLED_A, UNSETTLED_B},
                            {"AA00AA", "RR99XX"}, {"JO65FR", "JO66FJ44"}};
  qadrix_result Expected[5];
  for (int I = 0; I < 5; ++I) CHECK(qadrix_calculate(Pairs[I][0], Pairs[I][1], &Expected[I]) == QADRIX_OK);

  fesetround(FE_UPWARD);
  feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  feraiseexcept(FE_INEXACT);
  for (int I = 0; I < 5; ++I) {
    qadrix_result R;
    CHECK(qadrix_calculate(Pairs[I][0], Pairs[I][1], &R) == QADRIX_OK);
    CHECK(SameResult(&R, &Expected[I]));
  }
  CHECK(fegetround() == FE_UPWARD);
  CHECK(fegetexcept() == (FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW));
  CHECK(fetestexcept(FE_ALL_EXCEPT) == FE_INEXACT);
  fedisableexcept(FE_ALL_EXCEPT);
  fesetround(FE_TONEAREST);
}

/* A caller in the default environment gets back exactly the flags it had,
 * whichever of them it had raised, and the results of the default
 * environment, from the full calculation and from one model alone. */
static void TestCallersFlags(void) {
  const int Raised[] = {0, FE_INEXACT, FE_DIVBYZERO, FE_INVALID | FE_INEXACT, FE_UNDERFLOW, FE_OVERFLOW | FE_INEXACT};
  qadrix_result Expected;
  qadrix_distance_result ExpectedSphere;
  feclearexcept(FE_ALL_EXCEPT);
  CHECK(qadrix_calculate("JO65FR", "FN31PR", &Expected) == QADRIX_OK);
  CHECK(qadrix_distance(QADRIX_MODEL_SPHERIC, "JO65FR", "FN31PR", &ExpectedSphere) == QADRIX_OK);
  for (size_t I = 0; I < sizeof Raised / sizeof Raised[0]; ++I) {
    qadrix_result R;
    qadrix_distance_result Sphere;
    feclearexcept(FE_ALL_EXCEPT);
    feraiseexcept(Raised[I]);
    CHECK(qadrix_calculate("JO65FR", "FN31PR", &R) == QADRIX_OK);
    CHECK(SameResult(&R, &Expected));
    CHECK(fetestexcept(FE_ALL_EXCEPT) == Raised[I]);
    CHECK(qadrix_distance(QADRIX_MODEL_SPHERIC, "JO65FR", "FN31PR", &Sphere) == QADRIX_OK);
    CHECK(memcmp(&Sphere, &ExpectedSphere, sizeof Sphere) == 0);
    CHECK(fetestexcept(FE_ALL_EXCEPT) == Raised[I]);
  }
  feclearexcept(FE_ALL_EXCEPT);
}

int main(void) {
  TestShownValues();
  TestFullValues();
  TestIdenticalPoints();
  TestUnsettledWgs84();
  TestErrors();
  TestLocatorHelpers();
  TestNullPointers();
  TestQsoPoints();
  TestCallersEnvironment();
  TestCallersFlags();
  if (Failures > 0) {
    fprintf(stderr, "%d checks failed\n", Failures);
    return 1;
  }
  puts("PASSED: the C interface of libqadrix");
  return 0;
}
