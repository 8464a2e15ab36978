"""The type stub of the module, the stub-only package qadrix-stubs beside it:
it names exactly the module's functions and classes, with their parameters,
and mypy finds it as it finds any PEP 561 package, in a virtual environment
as on the module's path, and accepts right calls and reports wrong ones."""
import ast
import os
import pathlib
import re
import shutil
import subprocess
import sys

import pytest

import qadrix

STUB = pathlib.Path(qadrix.__file__).with_name("qadrix-stubs") / "__init__.pyi"
TREE = ast.parse(STUB.read_text(), filename=str(STUB))
STUB_FUNCTIONS = {node.name: node for node in TREE.body if isinstance(node, ast.FunctionDef)}
STUB_CLASSES = {node.name: node for node in TREE.body if isinstance(node, ast.ClassDef)}
MODULE_NAMES = [name for name in dir(qadrix) if not name.startswith("_")]


def test_stub_names_every_function_and_class_of_the_module():
    assert sorted(STUB_FUNCTIONS) + sorted(STUB_CLASSES) == sorted(
        name for name in MODULE_NAMES if not isinstance(getattr(qadrix, name), type)) + sorted(
        name for name in MODULE_NAMES if isinstance(getattr(qadrix, name), type))


def module_parameters(function):
    """The parameters of pybind11's signature line, "name(a: str, *, b: int = 1) -> ...", as
    (name, has a default) with "*" for the start of the keyword-only ones."""
    signature = function.__doc__.splitlines()[0]
    inside = re.match(rf"{function.__name__}\((.*)\) ->", signature).group(1)
    parameters = []
    for part in re.split(r", (?![^()]*\))", inside) if inside else []:
        parameters.append("*" if part == "*" else (part.split(":")[0], "=" in part))
    return parameters


def stub_parameters(node):
    arguments = node.args
    positional = arguments.args
    defaults = [False] * (len(positional) - len(arguments.defaults)) + [True] * len(arguments.defaults)
    parameters = [(argument.arg, default) for argument, default in zip(positional, defaults)]
    if arguments.kwonlyargs:
        parameters.append("*")
        parameters += [(argument.arg, default is not None)
                       for argument, default in zip(arguments.kwonlyargs, arguments.kw_defaults)]
    return parameters


@pytest.mark.parametrize("name", sorted(STUB_FUNCTIONS))
def test_stub_parameters_are_the_modules(name):
    assert stub_parameters(STUB_FUNCTIONS[name]) == module_parameters(getattr(qadrix, name))


@pytest.mark.parametrize("name", sorted(STUB_CLASSES))
def test_stub_attributes_are_the_classes(name):
    module_class = getattr(qadrix, name)
    if issubclass(module_class, Warning):
        # A warning has the attributes of every warning: its base is what counts.
        assert [ast.unparse(base) for base in STUB_CLASSES[name].bases] == [
            base.__name__ for base in module_class.__bases__]
        return
    stub = sorted(node.name for node in STUB_CLASSES[name].body if isinstance(node, ast.FunctionDef))
    module = sorted(attribute for attribute in dir(module_class) if not attribute.startswith("_"))
    assert stub == module


def test_every_function_and_class_has_a_docstring():
    for name in MODULE_NAMES:
        if name == "__version__":
            continue
        assert len(getattr(qadrix, name).__doc__ or "") > 40, name
    assert len(qadrix.__doc__) > 100


RIGHT = """
import datetime
import os
import pathlib
import warnings
import numpy
import qadrix
result: qadrix.Result = qadrix.calculate("JO65FR", "JO55TT")
km: float = result.distance_wgs84 + qadrix.long_path("JO65", "FN31").distance_spheric
locator: str = qadrix.locator_from_position(55.7, 12.4, length=8)
height: float = qadrix.square("JO65FR").height_km
sunrise = qadrix.sun_times((55.7, 12.4), datetime.date(2026, 6, 21)).sunrise
if sunrise is not None:
    print(sunrise.hour)
print(qadrix.sun_times([55.7, 12.4]).transit.minute, qadrix.sun_times("JO65FR").transit.minute)
print(qadrix.fill_adif(b"log.adi", pathlib.Path("out.adi"), model="1924")["Filled"])
print(qadrix.contest(["a.edi", pathlib.Path("b")], threads=2), qadrix.contest(b"logs", tolerance=None))
print(qadrix.check_edi(pathlib.Path("a.edi")), qadrix.check_edi(os.fsencode("a.edi")))
print(qadrix.calculate_many(numpy.array(["JO65"]), numpy.array(["JO66"]), model="sphere"))
print(qadrix.calculate_many(["JO65"], ("JO66",)))
points: int = qadrix.qso_points("JO65FR", "JO55TT", 2)
problem = qadrix.locator_problem("JO6")
if problem is not None:
    print(problem.upper())
warnings.simplefilter("error", qadrix.LogWarning)
warning: UserWarning = qadrix.LogWarning("a log")
"""

WRONG = """
import qadrix
qadrix.calculate("JO65FR")
qadrix.square(55)
qadrix.sun_times("JO65FR").sunrise.hour
qadrix.locator_from_position(55.7, 12.4, size=8)
qadrix.calculate_many(5, ["JO66"])
qadrix.contest("a.edi", tolerance=2.5)
qadrix.qso_points("JO65FR", 5)
qadrix.locator_problem("JO6").upper()
"""
WRONG_LINES = [3, 4, 5, 6, 7, 8, 9, 10]


def mypy(code, folder, python):
    """mypy --strict on code as a program in folder, for the interpreter python,
    with neither MYPYPATH nor the tests' PYTHONPATH unless python is this one."""
    program = folder / "program.py"
    program.write_text(code)
    environment = {key: value for key, value in os.environ.items() if key != "MYPYPATH"}
    if python != sys.executable:
        environment.pop("PYTHONPATH", None)
    return subprocess.run([sys.executable, "-m", "mypy", "--strict", "--no-incremental", "--cache-dir", os.devnull,
                           "--python-executable", python, str(program)],
                          capture_output=True, text=True, check=False, env=environment, cwd=folder)


def check_right_and_wrong(folder, python):
    right = mypy(RIGHT, folder, python)
    assert right.returncode == 0, right.stdout + right.stderr
    wrong = mypy(WRONG, folder, python)
    assert wrong.returncode == 1, wrong.stdout + wrong.stderr
    # One error a line of the wrong program.
    assert sorted({int(line.split(":")[1]) for line in wrong.stdout.splitlines() if ": error:" in line}) == \
        WRONG_LINES, wrong.stdout


def test_mypy_finds_the_stub_on_the_modules_path(tmp_path):
    check_right_and_wrong(tmp_path, sys.executable)


def test_mypy_finds_the_stub_in_a_virtual_environment(tmp_path):
    # The module and its stub package where pip would put them; numpy from
    # the system, as a virtual environment with its site-packages has it.
    environment = tmp_path / "venv"
    subprocess.run([sys.executable, "-m", "venv", "--without-pip", "--system-site-packages", str(environment)],
                   check=True)
    python = str(environment / "bin" / "python")
    site = pathlib.Path(subprocess.run([python, "-c", "import sysconfig; print(sysconfig.get_path('platlib'))"],
                                       capture_output=True, text=True, check=True).stdout.strip())
    shutil.copy(qadrix.__file__, site)
    shutil.copytree(STUB.parent, site / "qadrix-stubs")
    program_folder = tmp_path / "program"
    program_folder.mkdir()
    check_right_and_wrong(program_folder, python)
