/* qadrix_entry, compiled as C: the entries of the loggers' exports written
 * into a folder, their JSON, and the errors with their reasons. FIXTURES is
 * the folder of the exports and the station file; OUTPUT a folder the test
 * may write into. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <qadrix/qadrix.h>

#include "CCheck.h"

static const char *const Exports[] = {FIXTURES "/n1mm-2m-70cm.adi", FIXTURES "/log4om-23cm.adi"};

static void TestWritesAnEntryPerBand(void) {
  static const int Bands[] = {432};
  char *Json = NULL;
  char Error[1024] = "garbage";
  CHECK(qadrix_entry(Exports, 2, FIXTURES "/station.toml", NULL, "IARU R1 UHF", NULL, Bands, 1, OUTPUT, &Json, Error,
                     sizeof Error) == QADRIX_OK);
  CHECK(Error[0] == '\0');
  CHECK(Json != NULL && strstr(Json, "\"File\":\"" OUTPUT "/S59ABC-P_432.edi\",\"Call\":\"S59ABC/P\",\"Band\":432") != NULL);
  CHECK(Json != NULL && strstr(Json, "\"Records\":3,\"Qsos\":2,\"Multiplier\":1,\"Points\":244") != NULL);
  CHECK(Json != NULL && strstr(Json, "HG1BVD: no GRIDSQUARE: 0 points") != NULL);
  CHECK(Json != NULL && strstr(Json, "\"AllScore\":false") != NULL);
  qadrix_free(Json);
  FILE *Entry = fopen(OUTPUT "/S59ABC-P_432.edi", "rb");
  CHECK(Entry != NULL);
  if (Entry != NULL) {
    char Line[128] = "";
    CHECK(fgets(Line, sizeof Line, Entry) != NULL && strcmp(Line, "[REG1TEST;1]\r\n") == 0);
    CHECK(fgets(Line, sizeof Line, Entry) != NULL && strcmp(Line, "TName=IARU R1 UHF\r\n") == 0);
    fclose(Entry);
  }
}

static void TestErrors(void) {
  static const int NoBand[] = {145};
  char *Json = (char *)"set";
  char Error[1024];
  CHECK(qadrix_entry(Exports, 2, NULL, NULL, NULL, NULL, NULL, 0, OUTPUT, NULL, Error, sizeof Error) ==
        QADRIX_ERROR_ARGUMENT);
  CHECK(qadrix_entry(Exports, 0, NULL, NULL, NULL, NULL, NULL, 0, OUTPUT, &Json, Error, sizeof Error) ==
        QADRIX_ERROR_ARGUMENT);
  CHECK(Json == NULL);
  CHECK(qadrix_entry(Exports, 2, NULL, NULL, NULL, NULL, NoBand, 1, OUTPUT, &Json, Error, sizeof Error) ==
        QADRIX_ERROR_ARGUMENT);
  /* The N1MM export has no MY_GRIDSQUARE: without a station file there is no own square. */
  CHECK(qadrix_entry(Exports, 1, NULL, NULL, NULL, NULL, NULL, 0, OUTPUT, &Json, Error, sizeof Error) ==
        QADRIX_ERROR_ENTRY);
  CHECK(Json == NULL);
  CHECK(strstr(Error, "have no MY_GRIDSQUARE: give 'locator' in the station file") != NULL);
  CHECK(strcmp(qadrix_strerror(QADRIX_ERROR_ENTRY), "unknown error") != 0);
}

int main(void) {
  TestWritesAnEntryPerBand();
  TestErrors();
  if (Failures > 0) fprintf(stderr, "%d checks failed\n", Failures);
  return Failures > 0 ? 1 : 0;
}
