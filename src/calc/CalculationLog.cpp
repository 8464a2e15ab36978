#include "calc/CalculationLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <stdexcept>

#include "calc/DisplayTexts.h"
#include "calc/NumberFormat.h"
#include "calc/StoredNumbers.h"
#include "files/FileErrors.h"
#include "files/PosixFile.h"

namespace qadrix {

namespace {

constexpr const char* LineEnd = "\r\n";

// Blanks in front up to Width characters; a longer text stays whole.
std::string RightAligned(const std::string& Text, std::size_t Width) {
  return Text.size() >= Width ? Text : std::string(Width - Text.size(), ' ') + Text;
}

// Blanks after the text up to Width characters; a longer text stays whole.
std::string LeftAligned(const std::string& Text, std::size_t Width) {
  return Text.size() >= Width ? Text : Text + std::string(Width - Text.size(), ' ');
}

// A number field: the fixed-point text right-aligned, then its one blank.
std::string NumberField(Extended Value, int Decimals, std::size_t Width, char DecimalSeparator) {
  return RightAligned(FixedDecimalsText(Value, Decimals, DecimalSeparator), Width) + ' ';
}

std::string HeaderText() {
  std::string Text;
  for (int LineNumber = 1; LineNumber <= 3; ++LineNumber) Text += CalculationLogHeaderLine(LineNumber) + LineEnd;
  return Text;
}

// Cuts the file back to where the last write began, which ended Written
// bytes before the file offset. Errors are ignored: the caller is already
// reporting the failure that made the cut necessary.
void CutBackLastWrite(int Descriptor, ssize_t Written) {
  const off_t End = ::lseek(Descriptor, 0, SEEK_CUR);
  if (End >= Written) (void)::ftruncate(Descriptor, End - Written);
}

}  // namespace

std::string CalculationLogHeaderLine(int LineNumber) {
  switch (LineNumber) {
    case 1:
      // Over the columns 81-100, 103-114 and 117-149 of a data line.
      return std::string(80, ' ') + "------ WGS 84 ------" + "  " + "-Intl. 1924-" + "  " +
             "------ Spheric 111,2 km/deg -----";
    case 2:
      return "LocatorA LocatorB LatitudeA      LongitudeA      LatitudeB      LongitudeB      "
             "Distance DirAB DirBA    Distance    Distance Commenced_km DirAB DirBA";
    case 3:
      return std::string(149, '-');
    default:
      throw std::out_of_range("The calculation log has header lines 1 to 3");
  }
}

std::string CalculationLogLine(const TCalculation& Record, char DecimalSeparator) {
  const TStoredNumbers C = StoredNumbers(Record);
  std::string Line = LeftAligned(Record.LocatorA, 9) + LeftAligned(Record.LocatorB, 9);
  Line += NumberField(C.LatA, 10, 14, DecimalSeparator);
  Line += NumberField(C.LonA, 10, 15, DecimalSeparator);
  Line += NumberField(C.LatB, 10, 14, DecimalSeparator);
  Line += NumberField(C.LonB, 10, 15, DecimalSeparator);
  Line += NumberField(C.DistanceWGS84, 0, 8, DecimalSeparator);
  Line += NumberField(C.AzimuthABWGS84, 0, 5, DecimalSeparator);
  Line += NumberField(C.AzimuthBAWGS84, 0, 5, DecimalSeparator);
  Line += NumberField(C.DistanceIE1924, 0, 11, DecimalSeparator);
  Line += NumberField(C.DistanceSpheric, 0, 11, DecimalSeparator);
  Line += RightAligned(WholeNumberText(CommencedKm(C.DistanceSpheric)), 12) + ' ';
  Line += NumberField(C.AzimuthABSpheric, 0, 5, DecimalSeparator);
  Line += NumberField(C.AzimuthBASpheric, 0, 5, DecimalSeparator);
  return Line;
}

void EnsureCalculationLog() {
  // O_EXCL makes the existence test and the creation one step, so a log that
  // another program creates at the same moment is never overwritten.
  const int Descriptor = ::open(CalculationLogName, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (Descriptor < 0) {
    if (errno == EEXIST) return;  // whatever holds the name stays untouched
    throw TInOutError("create", CalculationLogName, errno);
  }
  TFileDescriptor Log(Descriptor, CalculationLogName);
  try {
    Log.WriteAll(HeaderText());
    Log.Flush();
    Log.Close();
  } catch (const TInOutError&) {
    // A log without its whole header would never get one: remove it, so the
    // next start creates it again.
    ::unlink(CalculationLogName);
    throw;
  }
}

void AppendCalculation(const TCalculation& Calculation, char DecimalSeparator) {
  const std::string Line = CalculationLogLine(Calculation, DecimalSeparator) + LineEnd;
  // No O_CREAT: a missing log is an error, never created here. Anything but
  // a regular file (a named pipe, a device such as /dev/null) is refused at
  // the opening, before a line could be lost in it.
  std::optional<TFileDescriptor> Log = OpenRegularFile(CalculationLogName, O_WRONLY | O_APPEND, "append to");
  if (!Log) throw TInOutError("append to", CalculationLogName, ENOENT);
  const int Descriptor = Log->Get();

  // One write in append mode: the line lands whole at the end of the file,
  // never interleaved with the lines of another program appending at once.
  ssize_t Written;
  do {
    Written = ::write(Descriptor, Line.data(), Line.size());
  } while (Written < 0 && errno == EINTR);
  if (Written != static_cast<ssize_t>(Line.size())) {
    // A short write to a regular file means the space ran out (a full disk or
    // the file size limit); the call itself gives no error code for it.
    const int ErrorCode = Written < 0 ? errno : ENOSPC;
    if (Written > 0) CutBackLastWrite(Descriptor, Written);
    throw TInOutError("append to", CalculationLogName, ErrorCode);
  }
  if (::fsync(Descriptor) != 0) {
    // The line may not have reached the disk whole: take it out again.
    const int ErrorCode = errno;
    CutBackLastWrite(Descriptor, Written);
    throw TInOutError("flush", CalculationLogName, ErrorCode);
  }
  Log->Close();
}

}  // namespace qadrix
