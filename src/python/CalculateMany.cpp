#include "python/CalculateMany.h"

#include <pybind11/numpy.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "jobs/DistanceJob.h"

namespace py = pybind11;

namespace qadrix::python {
namespace {

// The texts of one sequence, their bytes in one buffer that the job reads
// with the GIL released: nothing of Python is touched then.
class TLocatorTexts {
 public:
  TLocatorTexts(const py::object& Sequence, const char* Name);

  std::size_t Size() const { return Ends_.size(); }
  // The views into the buffer, once it is filled.
  std::vector<std::string_view> Views() const;

 private:
  void FromStrings(const py::object& Sequence, const char* Name);
  void FromFixedWidth(const py::array& Array);
  void End() { Ends_.push_back(Bytes_.size()); }

  std::string Bytes_;
  std::vector<std::size_t> Ends_;
};

bool NumpyPresent() {
  try {
    py::module_::import("numpy");
    return true;
  } catch (const py::error_already_set&) {
    return false;
  }
}

TLocatorTexts::TLocatorTexts(const py::object& Sequence, const char* Name) {
  // A str is a sequence of its characters, which no caller means.
  if (py::isinstance<py::str>(Sequence) || py::isinstance<py::bytes>(Sequence))
    throw py::type_error(std::string(Name) + " must be a sequence of locator strings, not a single string");
  if (NumpyPresent() && py::isinstance<py::array>(Sequence)) {
    const py::array Array = py::reinterpret_borrow<py::array>(Sequence);
    const char Kind = Array.dtype().kind();
    if (Kind == 'U' || Kind == 'S') {
      if (Array.ndim() != 1) throw py::value_error(std::string(Name) + " must be one-dimensional");
      FromFixedWidth(py::array::ensure(Sequence, py::array::c_style));
      return;
    }
  }
  FromStrings(Sequence, Name);
}

void TLocatorTexts::FromStrings(const py::object& Sequence, const char* Name) {
  PyObject* Fast = PySequence_Fast(Sequence.ptr(), "");
  if (Fast == nullptr) {
    PyErr_Clear();
    throw py::type_error(std::string(Name) + " must be a sequence of locator strings");
  }
  const py::object Owner = py::reinterpret_steal<py::object>(Fast);
  const Py_ssize_t Count = PySequence_Fast_GET_SIZE(Fast);
  PyObject** Items = PySequence_Fast_ITEMS(Fast);
  Ends_.reserve(static_cast<std::size_t>(Count));
  Bytes_.reserve(static_cast<std::size_t>(Count) * 8);
  for (Py_ssize_t Index = 0; Index < Count; ++Index) {
    if (!PyUnicode_Check(Items[Index]))
      throw py::type_error(std::string(Name) + "[" + std::to_string(Index) + "] is " +
                           Py_TYPE(Items[Index])->tp_name + ", not str");
    Py_ssize_t Size = 0;
    const char* Utf8 = PyUnicode_AsUTF8AndSize(Items[Index], &Size);
    if (Utf8 == nullptr) throw py::error_already_set();  // a lone surrogate
    Bytes_.append(Utf8, static_cast<std::size_t>(Size));
    End();
  }
}

// numpy's fixed-width strings: 'U' holds UCS-4 code points, 'S' bytes; both
// are padded with NULs, which are not part of the string.
void TLocatorTexts::FromFixedWidth(const py::array& Array) {
  const bool Unicode = Array.dtype().kind() == 'U';
  const std::size_t Width = static_cast<std::size_t>(Array.itemsize()) / (Unicode ? 4 : 1);
  const std::size_t Count = static_cast<std::size_t>(Array.shape(0));
  const auto* Data = static_cast<const unsigned char*>(Array.data());
  Ends_.reserve(Count);
  Bytes_.reserve(Count * std::min<std::size_t>(Width, 8));
  for (std::size_t Index = 0; Index < Count; ++Index) {
    std::size_t Length = Width;
    if (Unicode) {
      const auto* Item = reinterpret_cast<const std::uint32_t*>(Data + Index * Width * 4);
      while (Length > 0 && Item[Length - 1] == 0) --Length;
      // A code point beyond ASCII is in no locator: one byte that no
      // locator holds and no trimming removes stands for it.
      for (std::size_t At = 0; At < Length; ++At) Bytes_ += static_cast<char>(Item[At] < 0x80 ? Item[At] : 0x80);
    } else {
      const auto* Item = reinterpret_cast<const char*>(Data + Index * Width);
      while (Length > 0 && Item[Length - 1] == 0) --Length;
      Bytes_.append(Item, Length);
    }
    End();
  }
}

std::vector<std::string_view> TLocatorTexts::Views() const {
  std::vector<std::string_view> Views;
  Views.reserve(Ends_.size());
  std::size_t Begin = 0;
  for (std::size_t End : Ends_) {
    Views.emplace_back(Bytes_.data() + Begin, End - Begin);
    Begin = End;
  }
  return Views;
}

jobs::TEarthModel ModelNamed(const std::string& Name) {
  // The names of fill_adif and `qadrix-cli adif --model`.
  static const std::map<std::string, jobs::TEarthModel> Models = {
      {"wgs84", jobs::TEarthModel::Wgs84}, {"1924", jobs::TEarthModel::Ie1924}, {"sphere", jobs::TEarthModel::Spheric}};
  const auto Found = Models.find(Name);
  if (Found == Models.end())
    throw py::value_error("model must be 'wgs84', '1924' or 'sphere', not '" + Name + "'");
  return Found->second;
}

// One field of every pair: NaN where the pair was not calculated.
template <typename TField>
py::object Column(const std::vector<jobs::TPairDistance>& Pairs, TField Field, bool Numpy) {
  constexpr double NotCalculated = std::numeric_limits<double>::quiet_NaN();
  auto ValueOf = [&](const jobs::TPairDistance& Pair) {
    return Pair.Status == jobs::TDistanceStatus::Calculated ? Pair.*Field : NotCalculated;
  };
  if (Numpy) {
    py::array_t<double> Values(static_cast<py::ssize_t>(Pairs.size()));
    double* Out = Values.mutable_data();
    for (const jobs::TPairDistance& Pair : Pairs) *Out++ = ValueOf(Pair);
    return Values;
  }
  py::list Values(Pairs.size());
  for (std::size_t Index = 0; Index < Pairs.size(); ++Index) Values[Index] = py::float_(ValueOf(Pairs[Index]));
  return Values;
}

}  // namespace

py::dict CalculateMany(const py::object& A, const py::object& B, const std::string& ModelName, unsigned Threads) {
  const jobs::TEarthModel Model = ModelNamed(ModelName);
  const TLocatorTexts TextsA(A, "a");
  const TLocatorTexts TextsB(B, "b");
  if (TextsA.Size() != TextsB.Size())
    throw py::value_error("a and b have different lengths (" + std::to_string(TextsA.Size()) + " and " +
                          std::to_string(TextsB.Size()) + ")");
  const std::vector<std::string_view> ViewsA = TextsA.Views();
  const std::vector<std::string_view> ViewsB = TextsB.Views();
  std::vector<jobs::TPairDistance> Pairs(ViewsA.size());
  {
    py::gil_scoped_release Released;
    jobs::ManyPairDistances(Model, ViewsA, ViewsB, Threads, Pairs);
  }

  const bool Numpy = NumpyPresent();
  py::dict Result;
  Result["distance"] = Column(Pairs, &jobs::TPairDistance::Distance, Numpy);
  if (Model != jobs::TEarthModel::Ie1924) {
    Result["azimuth_ab"] = Column(Pairs, &jobs::TPairDistance::AzimuthAB, Numpy);
    Result["azimuth_ba"] = Column(Pairs, &jobs::TPairDistance::AzimuthBA, Numpy);
  }
  return Result;
}

}  // namespace qadrix::python
