# Type stub of the module qadrix (a C++ extension over libqadrix), for
# editors and type checkers: the stub-only package qadrix-stubs, which they
# find beside the module in site-packages (PEP 561). One function or class a
# block, in the order of the module's documentation.
import datetime
import os
from typing import Any, Iterable, Literal, Optional, Sequence, TypedDict, Union

import numpy
import numpy.typing

__version__: str

_Path = Union[str, bytes, os.PathLike[str], os.PathLike[bytes]]
# Locators: a sequence of str, or a numpy array of str (or of bytes).
_Locators = Union[Sequence[str], numpy.typing.NDArray[numpy.str_], numpy.typing.NDArray[numpy.bytes_]]


class LogWarning(UserWarning):
    """A message about a log, as qadrix-cli writes it on standard error."""


class Result:
    """One calculation: the fields of the C struct qadrix_result."""
    @property
    def lat_a(self) -> float: ...
    @property
    def lon_a(self) -> float: ...
    @property
    def lat_b(self) -> float: ...
    @property
    def lon_b(self) -> float: ...
    @property
    def distance_wgs84(self) -> float: ...
    @property
    def azimuth_ab_wgs84(self) -> float: ...
    @property
    def azimuth_ba_wgs84(self) -> float: ...
    @property
    def distance_ie1924(self) -> float: ...
    @property
    def distance_spheric(self) -> float: ...
    @property
    def azimuth_ab_spheric(self) -> float: ...
    @property
    def azimuth_ba_spheric(self) -> float: ...
    @property
    def wgs84_settled(self) -> bool: ...
    @property
    def contest_km(self) -> int: ...


def calculate(a: str, b: str) -> Result:
    """The results of the three earth models from locator a to locator b."""


class LongPath:
    """The long path: the fields of the C struct qadrix_long_path_result."""
    @property
    def distance_ie1924(self) -> float: ...
    @property
    def distance_spheric(self) -> float: ...
    @property
    def azimuth_ab_spheric(self) -> float: ...
    @property
    def azimuth_ba_spheric(self) -> float: ...


def long_path(a: str, b: str) -> LongPath:
    """The long path from locator a to locator b on International 1924 and the sphere."""


def calculate_many(a: _Locators, b: _Locators, *, model: Literal["wgs84", "1924", "sphere"] = "wgs84",
                   threads: int = 0) -> dict[str, Any]:
    """One earth model over many pairs of locators, on every processor."""


class Square:
    """The area that a locator names: the fields of the C struct qadrix_square_result."""
    @property
    def south(self) -> float: ...
    @property
    def west(self) -> float: ...
    @property
    def north(self) -> float: ...
    @property
    def east(self) -> float: ...
    @property
    def centre_lat(self) -> float: ...
    @property
    def centre_lon(self) -> float: ...
    @property
    def height_km(self) -> float: ...
    @property
    def width_km(self) -> float: ...


class SunTimes:
    """The sun's times of one solar day, in UTC to the minute."""
    @property
    def lat(self) -> float: ...
    @property
    def lon(self) -> float: ...
    @property
    def civil_dawn(self) -> Optional[datetime.datetime]: ...
    @property
    def sunrise(self) -> Optional[datetime.datetime]: ...
    @property
    def transit(self) -> datetime.datetime: ...
    @property
    def sunset(self) -> Optional[datetime.datetime]: ...
    @property
    def civil_dusk(self) -> Optional[datetime.datetime]: ...
    @property
    def polar(self) -> Optional[str]: ...
    @property
    def civil_polar(self) -> Optional[str]: ...


def locator_problem(locator: str) -> Optional[str]:
    """Why a text is no locator, as qadrix-cli says it; None for a locator."""


def qso_points(own_locator: str, qso_locator: str, band_multiplier: int = 1) -> int:
    """The points of one QSO as `qadrix-cli edi` counts them."""


def locator_from_position(lat: float, lon: float, length: int = 6) -> str:
    """The locator of the square that holds the position."""


def square(locator: str) -> Square:
    """The corners, centre and size of a locator's square."""


def sun_times(place: Union[str, Sequence[float]], date: Optional[datetime.date] = None) -> SunTimes:
    """Sunrise, sunset, civil twilight and transit at a locator's centre or a position."""


def check_edi(path: _Path) -> dict[str, Any]:
    """The check of one EDI log as `qadrix-cli edi --json` gives it."""


def fill_adif(path: _Path, output: Optional[_Path] = None, *, model: str = "wgs84", decimals: int = 1,
              overwrite_distance: bool = False, my_locator: Optional[str] = None) -> dict[str, Any]:
    """DISTANCE filled into an ADIF log as `qadrix-cli adif` fills it."""


class ContestQso(TypedDict):
    """One QSO of a judged entry, in the order of its log."""
    Line: int
    Call: str
    Verdict: str
    Points: int
    Reason: str


class ContestBestDx(TypedDict):
    """An entry's longest QSO that keeps points."""
    Call: str
    Locator: str
    Km: int


class ContestEntry(TypedDict):
    """One judged log: its standing (Rank None for a check log, ties sharing a rank) and its QSOs."""
    File: str
    Call: str
    Band: int
    Section: str
    Locator: str
    Rank: Optional[int]
    CheckLog: bool
    CheckLogReason: str
    ClaimedQsos: int
    ValidQsos: int
    LostQsos: int
    ClaimedPoints: int
    Points: int
    BestDx: Optional[ContestBestDx]
    Qsos: list[ContestQso]


class ContestResult(TypedDict):
    """The judged contest: entries by band, section and rank; the messages about the logs."""
    Entries: list[ContestEntry]
    Messages: list[str]


def contest(paths: Union[_Path, Iterable[_Path]], rules: Optional[_Path] = None, tolerance: Optional[int] = None, *,
            checklogs: Union[_Path, Iterable[_Path]] = (), received: Optional[_Path] = None,
            threads: int = 0) -> ContestResult:
    """A whole contest judged as `qadrix-cli contest --json` judges it."""


def entry(adif: Union[_Path, Iterable[_Path]], *, station: Optional[_Path] = None, rules: Optional[_Path] = None,
          contest: Optional[str] = None, section: Optional[str] = None, bands: Optional[Iterable[int]] = None,
          output: _Path = ".") -> dict[str, Any]:
    """The EDI entries of ADIF exports written as `qadrix-cli entry` writes them."""


def map(output: _Path, a: Optional[str] = None, b: Optional[str] = None, *,
        edi: Union[_Path, Iterable[_Path], None] = None, adif: Optional[_Path] = None, radius: Optional[float] = None,
        size: Optional[int] = None, my_locator: Optional[str] = None) -> str:
    """The map of a pair or of logs as `qadrix-cli map` draws it."""
