/* qadrix_contest_json, compiled as C: the JSON of the example contest, the
 * same on one thread and on several, its text freed by the library, and the
 * errors with their reasons. EXAMPLE_CONTEST is the folder of its logs. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <qadrix/qadrix.h>

#include "CCheck.h"

static const char *const Folder[] = {EXAMPLE_CONTEST};

/* What the cross-check of the example contest finds, as its JSON writes it. */
static void TestJudgesTheExampleContest(void) {
  static const char *const Verdicts[] = {
      "{\"Line\":16,\"Call\":\"SM7ABC\",\"Verdict\":\"confirmed\"",
      "{\"Line\":17,\"Call\":\"DL1GHI\",\"Verdict\":\"busted-locator\"",
      "{\"Line\":18,\"Call\":\"OZ1DEF\",\"Verdict\":\"not-in-log\"",
      "{\"Line\":19,\"Call\":\"SM7ABC\",\"Verdict\":\"duplicate\"",
      "{\"Line\":20,\"Call\":\"LA9XYZ\",\"Verdict\":\"confirmed\"", /* LA9XYZ's check log confirms it */
      "\"Rank\":null,\"CheckLog\":true,\"CheckLogReason\":\"PSect CHECK LOG\"",
  };
  char *Json = NULL;
  char Error[1024] = "garbage";
  CHECK(qadrix_contest_json(Folder, 1, NULL, 0, NULL, -1, 1, &Json, Error, sizeof Error) == QADRIX_OK);
  CHECK(Error[0] == '\0');
  if (Json == NULL) {
    ++Failures;
    return;
  }
  CHECK(strncmp(Json, "{\"Entries\":[", 12) == 0);
  for (size_t I = 0; I < sizeof Verdicts / sizeof Verdicts[0]; ++I) {
    if (strstr(Json, Verdicts[I]) == NULL) {
      fprintf(stderr, "no %s in %s\n", Verdicts[I], Json);
      ++Failures;
    }
  }
  char *OnTwo = NULL;
  CHECK(qadrix_contest_json(Folder, 1, NULL, 0, NULL, -1, 2, &OnTwo, NULL, 0) == QADRIX_OK);
  CHECK(OnTwo != NULL && strcmp(Json, OnTwo) == 0);
  qadrix_free(OnTwo);
  qadrix_free(Json);
  qadrix_free(NULL);
}

/* A checklog is matched against and has an entry without rank; with a
 * tolerance of 40 minutes the QSO of SM7ABC and DL1GHI, 30 minutes apart,
 * is no longer a time error and the serial decides it. */
static void TestChecklogsAndTolerance(void) {
  static const char *const Logs[] = {EXAMPLE_CONTEST "/sm7abc.edi"};
  static const char *const Checklogs[] = {EXAMPLE_CONTEST "/dl1ghi.edi"};
  char *Json = NULL;
  CHECK(qadrix_contest_json(Logs, 1, Checklogs, 1, NULL, 40, 1, &Json, NULL, 0) == QADRIX_OK);
  CHECK(Json != NULL && strstr(Json, "\"Call\":\"DL1GHI\",\"Verdict\":\"busted-exchange\"") != NULL);
  CHECK(Json != NULL && strstr(Json, "\"Rank\":null") != NULL && strstr(Json, "\"Rank\":1") != NULL);
  qadrix_free(Json);
}

/* A log that cannot be read is left out, and the JSON's messages name it. */
static void TestALogLeftOutIsAmongTheMessages(void) {
  static const char *const Logs[] = {EXAMPLE_CONTEST "/sm7abc.edi", EXAMPLE_CONTEST "/no-such-log.edi"};
  char *Json = NULL;
  CHECK(qadrix_contest_json(Logs, 2, NULL, 0, NULL, -1, 1, &Json, NULL, 0) == QADRIX_OK);
  const char *Messages = Json == NULL ? NULL : strstr(Json, "],\"Messages\":[\"");
  CHECK(Messages != NULL && strstr(Messages, "no-such-log.edi") != NULL && strstr(Messages, "left out") != NULL);
  qadrix_free(Json);
}

static void TestErrors(void) {
  static const char *const WithNull[] = {EXAMPLE_CONTEST, NULL};
  static const char *const Missing[] = {EXAMPLE_CONTEST "/no-such-log.edi"};
  char *Json = (char *)"set";
  char Error[1024];
  CHECK(qadrix_contest_json(Folder, 1, NULL, 0, NULL, -1, 1, NULL, Error, sizeof Error) == QADRIX_ERROR_ARGUMENT);
  CHECK(qadrix_contest_json(Folder, 0, NULL, 0, NULL, -1, 1, &Json, Error, sizeof Error) == QADRIX_ERROR_ARGUMENT);
  CHECK(Json == NULL);
  CHECK(qadrix_contest_json(NULL, 1, NULL, 0, NULL, -1, 1, &Json, Error, sizeof Error) == QADRIX_ERROR_ARGUMENT);
  CHECK(qadrix_contest_json(WithNull, 2, NULL, 0, NULL, -1, 1, &Json, Error, sizeof Error) == QADRIX_ERROR_ARGUMENT);
  CHECK(qadrix_contest_json(Folder, 1, NULL, 1, NULL, -1, 1, &Json, Error, sizeof Error) == QADRIX_ERROR_ARGUMENT);
  CHECK(qadrix_contest_json(Folder, 1, NULL, 0, NULL, -2, 1, &Json, Error, sizeof Error) == QADRIX_ERROR_ARGUMENT);
  CHECK(qadrix_contest_json(Folder, 1, NULL, 0, NULL, 1441, 1, &Json, Error, sizeof Error) == QADRIX_ERROR_ARGUMENT);
  /* More threads than the tool's --threads allows. */
  CHECK(qadrix_contest_json(Folder, 1, NULL, 0, NULL, -1, 257, &Json, Error, sizeof Error) == QADRIX_ERROR_ARGUMENT);
  CHECK(Json == NULL);

  CHECK(qadrix_contest_json(Missing, 1, NULL, 0, NULL, -1, 1, &Json, Error, sizeof Error) == QADRIX_ERROR_CONTEST);
  CHECK(Json == NULL);
  CHECK(strstr(Error, "no log could be judged") != NULL);
  CHECK(qadrix_contest_json(Folder, 1, NULL, 0, EXAMPLE_CONTEST "/no-such-rules.toml", -1, 1, &Json, Error,
                            sizeof Error) == QADRIX_ERROR_CONTEST);
  CHECK(Json == NULL);
  CHECK(strstr(Error, "no-such-rules.toml") != NULL);
  /* A small buffer gets the start of the reason. */
  char Small[8];
  CHECK(qadrix_contest_json(Missing, 1, NULL, 0, NULL, -1, 1, &Json, Small, sizeof Small) == QADRIX_ERROR_CONTEST);
  CHECK(strlen(Small) == 7);
  CHECK(strcmp(qadrix_strerror(QADRIX_ERROR_CONTEST), "unknown error") != 0);
}

/* The reason is UTF-8 whatever bytes a path holds: those that are not
 * UTF-8 are shown as \xHH, as the tool shows them. */
static void TestAReasonShowsBytesOfAPath(void) {
  char *Json = NULL;
  char Error[1024];
  CHECK(qadrix_contest_json(Folder, 1, NULL, 0, EXAMPLE_CONTEST "/no-such-\xFF\xC3.toml", -1, 1, &Json, Error,
                            sizeof Error) == QADRIX_ERROR_CONTEST);
  CHECK(strstr(Error, "no-such-\\xFF\\xC3.toml") != NULL);
  for (const char *Byte = Error; *Byte != '\0'; ++Byte) CHECK((unsigned char)*Byte < 0x80);
}

int main(void) {
  TestJudgesTheExampleContest();
  TestChecklogsAndTolerance();
  TestALogLeftOutIsAmongTheMessages();
  TestErrors();
  TestAReasonShowsBytesOfAPath();
  if (Failures > 0) fprintf(stderr, "%d checks failed\n", Failures);
  return Failures > 0 ? 1 : 0;
}
