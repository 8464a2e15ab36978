#include "python/CalculateMany.h"

#include <pybind11/numpy.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "jobs/DistanceJob.h"
#include "jobs/EarthModelNames.h"
#include "python/Threads.h"

namespace py = pybind11;

namespace qadrix::python {
namespace {

// The texts of one sequence, read by the job's threads with the GIL
// released: nothing of Python is called then, and the objects read stay
// alive and unchanged, held by this column.
class TLocatorColumn {
 public:
  TLocatorColumn(const py::object& Sequence, const char* Name);

  std::size_t Size() const { return Count_; }
  // Room: for a text of a numpy array of str, which holds code points.
  std::string_view Text(std::size_t Index, std::string& Room) const;

 private:
  void FromStrings(const py::object& Sequence, const char* Name);
  void FromFixedWidth(const py::array& Array);

  py::object Held_;  // a tuple of the str objects, or the array
  std::size_t Count_ = 0;
  // Of str objects: the items of the tuple. A compact ASCII str (what a
  // locator is) is read in place; the UTF-8 of any other str, which Python
  // keeps inside the object, is looked up here by index, in index order.
  PyObject* const* Items_ = nullptr;
  std::vector<std::pair<std::size_t, std::string_view>> Utf8_;
  // Of numpy's fixed-width strings: 'U' holds UCS-4 code points, 'S'
  // bytes; both are padded with NULs, which are not part of the string.
  bool FixedWidth_ = false;
  const unsigned char* Fixed_ = nullptr;
  std::size_t Width_ = 0;  // code units of an item
  bool Ucs4_ = false;
};

bool NumpyPresent() {
  try {
    py::module_::import("numpy");
    return true;
  } catch (const py::error_already_set&) {
    return false;
  }
}

TLocatorColumn::TLocatorColumn(const py::object& Sequence, const char* Name) {
  // A str is a sequence of its characters, which no caller means.
  if (py::isinstance<py::str>(Sequence) || py::isinstance<py::bytes>(Sequence))
    throw py::type_error(std::string(Name) + " must be a sequence of locator strings, not a single string");
  if (NumpyPresent() && py::isinstance<py::array>(Sequence)) {
    const py::array Array = py::reinterpret_borrow<py::array>(Sequence);
    const char Kind = Array.dtype().kind();
    if (Kind == 'U' || Kind == 'S') {
      if (Array.ndim() != 1) throw py::value_error(std::string(Name) + " must be one-dimensional");
      // Code points are read in the machine's order: a big-endian 'U'
      // array (dtype '>U6') is turned first.
      const py::object NativeOrder = Array.dtype().attr("newbyteorder")("=");
      const py::object Native = Array.attr("astype")(NativeOrder, "C", "equiv", true, false);
      FromFixedWidth(py::array::ensure(Native, py::array::c_style));
      return;
    }
  }
  FromStrings(Sequence, Name);
}

void TLocatorColumn::FromStrings(const py::object& Sequence, const char* Name) {
  // A tuple of its own, so that no other thread can drop an item (by
  // changing a list) while the job reads it.
  PyObject* Items = PySequence_Tuple(Sequence.ptr());
  if (Items == nullptr) {
    PyErr_Clear();
    throw py::type_error(std::string(Name) + " must be a sequence of locator strings");
  }
  Held_ = py::reinterpret_steal<py::object>(Items);
  Count_ = static_cast<std::size_t>(PyTuple_GET_SIZE(Items));
  Items_ = reinterpret_cast<PyTupleObject*>(Items)->ob_item;
  for (std::size_t Index = 0; Index < Count_; ++Index) {
    PyObject* Item = PyTuple_GET_ITEM(Items, static_cast<Py_ssize_t>(Index));
    if (!PyUnicode_Check(Item))
      throw py::type_error(std::string(Name) + "[" + std::to_string(Index) + "] is " + Py_TYPE(Item)->tp_name +
                           ", not str");
    if (PyUnicode_IS_COMPACT_ASCII(Item)) continue;
    Py_ssize_t Size = 0;
    const char* Utf8 = PyUnicode_AsUTF8AndSize(Item, &Size);
    if (Utf8 == nullptr) throw py::error_already_set();  // a lone surrogate
    Utf8_.emplace_back(Index, std::string_view(Utf8, static_cast<std::size_t>(Size)));
  }
}

void TLocatorColumn::FromFixedWidth(const py::array& Array) {
  Held_ = Array;
  FixedWidth_ = true;
  Ucs4_ = Array.dtype().kind() == 'U';
  Width_ = static_cast<std::size_t>(Array.itemsize()) / (Ucs4_ ? 4 : 1);
  Count_ = static_cast<std::size_t>(Array.shape(0));
  Fixed_ = static_cast<const unsigned char*>(Array.data());
}

std::string_view TLocatorColumn::Text(std::size_t Index, std::string& Room) const {
  if (!FixedWidth_) {
    PyObject* Item = Items_[Index];
    if (PyUnicode_IS_COMPACT_ASCII(Item))
      return {static_cast<const char*>(PyUnicode_DATA(Item)), static_cast<std::size_t>(PyUnicode_GET_LENGTH(Item))};
    return std::lower_bound(Utf8_.begin(), Utf8_.end(), Index,
                            [](const auto& Entry, std::size_t Wanted) { return Entry.first < Wanted; })
        ->second;
  }
  std::size_t Length = Width_;
  if (!Ucs4_) {
    const auto* Item = reinterpret_cast<const char*>(Fixed_ + Index * Width_);
    while (Length > 0 && Item[Length - 1] == 0) --Length;
    return {Item, Length};
  }
  std::uint32_t CodePoint;
  const unsigned char* Item = Fixed_ + Index * Width_ * 4;
  auto CodePointAt = [&](std::size_t At) {
    std::memcpy(&CodePoint, Item + At * 4, 4);
    return CodePoint;
  };
  while (Length > 0 && CodePointAt(Length - 1) == 0) --Length;
  // A code point beyond ASCII is in no locator: one byte that no locator
  // holds and no trimming removes stands for it.
  Room.resize(Length);
  for (std::size_t At = 0; At < Length; ++At) Room[At] = static_cast<char>(CodePointAt(At) < 0x80 ? CodePoint : 0x80);
  return Room;
}

jobs::TEarthModel ModelNamed(const std::string& Name) {
  if (const std::optional<jobs::TEarthModel> Model = jobs::EarthModelNamed(Name)) return *Model;
  throw py::value_error(jobs::EarthModelRefusal("model"));
}

// The arrays of the result, filled by the job's threads: numpy arrays of
// float64 written in place, or, without numpy, vectors made into lists
// after. Each value is a pair's field of the model, or NaN where the pair
// was not calculated.
class TResultColumns : public jobs::TManyPairs {
 public:
  TResultColumns(jobs::TEarthModel Model, const TLocatorColumn& A, const TLocatorColumn& B);

  std::size_t Count() const override { return A_.Size(); }
  std::string_view LocatorA(std::size_t Index, std::string& Room) const override { return A_.Text(Index, Room); }
  std::string_view LocatorB(std::size_t Index, std::string& Room) const override { return B_.Text(Index, Room); }
  void Keep(std::size_t Index, const jobs::TPairDistance& Pair) override;

  py::dict Result();

 private:
  struct TColumn {
    py::object Array;            // a numpy array, when numpy is present
    std::vector<double> Values;  // else the values, for a list
    double* Out = nullptr;
  };
  void Open(TColumn& Column);
  py::object Finished(TColumn& Column);

  const TLocatorColumn& A_;
  const TLocatorColumn& B_;
  const bool Azimuths_;
  const bool Numpy_;
  TColumn Distance_, AzimuthAB_, AzimuthBA_;
};

TResultColumns::TResultColumns(jobs::TEarthModel Model, const TLocatorColumn& A, const TLocatorColumn& B)
    : A_(A), B_(B), Azimuths_(Model != jobs::TEarthModel::Ie1924), Numpy_(NumpyPresent()) {
  Open(Distance_);
  if (!Azimuths_) return;
  Open(AzimuthAB_);
  Open(AzimuthBA_);
}

void TResultColumns::Open(TColumn& Column) {
  if (Numpy_) {
    py::array_t<double> Array(static_cast<py::ssize_t>(Count()));
    Column.Out = Array.mutable_data();
    Column.Array = std::move(Array);
    return;
  }
  Column.Values.resize(Count());
  Column.Out = Column.Values.data();
}

void TResultColumns::Keep(std::size_t Index, const jobs::TPairDistance& Pair) {
  constexpr double NotCalculated = std::numeric_limits<double>::quiet_NaN();
  const bool Calculated = Pair.Status == jobs::TDistanceStatus::Calculated;
  Distance_.Out[Index] = Calculated ? Pair.Distance : NotCalculated;
  if (!Azimuths_) return;
  AzimuthAB_.Out[Index] = Calculated ? Pair.AzimuthAB : NotCalculated;
  AzimuthBA_.Out[Index] = Calculated ? Pair.AzimuthBA : NotCalculated;
}

py::object TResultColumns::Finished(TColumn& Column) {
  if (Numpy_) return Column.Array;
  py::list Values(Column.Values.size());
  for (std::size_t Index = 0; Index < Column.Values.size(); ++Index) Values[Index] = py::float_(Column.Values[Index]);
  return Values;
}

py::dict TResultColumns::Result() {
  py::dict Result;
  Result["distance"] = Finished(Distance_);
  if (Azimuths_) {
    Result["azimuth_ab"] = Finished(AzimuthAB_);
    Result["azimuth_ba"] = Finished(AzimuthBA_);
  }
  return Result;
}

}  // namespace

py::dict CalculateMany(const py::object& A, const py::object& B, const std::string& ModelName, unsigned Threads) {
  const jobs::TEarthModel Model = ModelNamed(ModelName);
  Threads = ThreadsArgument(Threads);
  const TLocatorColumn LocatorsA(A, "a");
  const TLocatorColumn LocatorsB(B, "b");
  if (LocatorsA.Size() != LocatorsB.Size())
    throw py::value_error("a and b have different lengths (" + std::to_string(LocatorsA.Size()) + " and " +
                          std::to_string(LocatorsB.Size()) + ")");
  TResultColumns Columns(Model, LocatorsA, LocatorsB);
  {
    py::gil_scoped_release Released;
    jobs::ManyPairDistances(Model, Columns, Threads);
  }
  return Columns.Result();
}

}  // namespace qadrix::python
