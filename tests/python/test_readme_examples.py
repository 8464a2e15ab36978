"""Every example of the README runs as shown: each `$ qadrix-cli ...` line
gives the lines below it (standard output, then standard error), each
`>>> ...` line of Python the value or the exception below it, and the C
program prints what the README says. They run in a scratch folder that
holds a copy of docs/ and the map fixtures, as from the project's root."""
import os
import pathlib
import re
import shutil
import subprocess
import sys

import pytest

SOURCE = pathlib.Path(os.environ["QADRIX_SOURCE"])
README = (SOURCE / "README.md").read_text(encoding="utf-8")
CLI = pathlib.Path(os.environ["QADRIX_CLI"])


def code_blocks(text):
    """The indented code blocks of a Markdown text, each as its lines
    without the indentation of its first line."""
    blocks, block, indent = [], [], 0
    for line in text.splitlines() + [""]:
        if block and (line.strip() == "" or line.startswith(" " * indent)):
            block.append(line[indent:])
            continue
        if block:
            blocks.append("\n".join(block).rstrip("\n").splitlines())
            block = []
        stripped = line.lstrip(" ")
        if len(line) - len(stripped) >= 4 and stripped:
            indent = len(line) - len(stripped)
            block = [stripped]
    return blocks


def examples(prompt):
    """(statement, the lines it shows) for each line of a code block that
    begins with prompt; the lines shown end at the next prompt, the block's
    end or, for Python, a blank line."""
    found = []
    for block in code_blocks(README):
        shown = None
        for line in block:
            if line.startswith(prompt):
                shown = []
                found.append((line[len(prompt):], shown))
            elif shown is not None and prompt == ">>> " and line == "":
                shown = None
            elif shown is not None:
                shown.append(line)
    return [(statement, "\n".join(shown).rstrip("\n")) for statement, shown in found]


SHELL = examples("$ ")
PYTHON = examples(">>> ")


@pytest.fixture(scope="module")
def root(tmp_path_factory):
    folder = tmp_path_factory.mktemp("readme")
    shutil.copytree(SOURCE / "docs", folder / "docs")
    shutil.copytree(SOURCE / "tests" / "map" / "fixtures", folder / "tests" / "map" / "fixtures")
    return folder


def matches(expected, actual):
    """Whether actual is the expected text, "..." in it standing for any text."""
    pattern = ".*".join(re.escape(part) for part in expected.split("..."))
    return re.fullmatch(pattern, actual, re.DOTALL) is not None


def test_the_readme_has_its_examples():
    assert len(SHELL) >= 13 and len(PYTHON) >= 19


@pytest.mark.parametrize("command, shown", SHELL, ids=[command for command, _ in SHELL])
def test_a_command_gives_what_the_readme_shows(root, command, shown):
    environment = {**os.environ, "PATH": f"{CLI.parent}{os.pathsep}{os.environ['PATH']}"}
    run = subprocess.run(["bash", "-c", command], cwd=root, env=environment, capture_output=True, text=True,
                         check=False)
    assert run.returncode in (0, 1), run.stderr
    assert (run.stdout + run.stderr).rstrip("\n") == shown


def test_the_python_examples_give_what_the_readme_shows(root, monkeypatch):
    monkeypatch.chdir(root)
    namespace = {}
    for statement, shown in PYTHON:
        try:
            value = eval(compile(statement, "README.md", "eval"), namespace)  # pylint: disable=eval-used
        except SyntaxError:
            exec(compile(statement, "README.md", "exec"), namespace)  # pylint: disable=exec-used
            value = None
        except Exception as error:  # pylint: disable=broad-except
            assert f"{type(error).__name__}: {error}" == shown, statement
            continue
        assert matches(shown, "" if value is None else repr(value)), (statement, repr(value))


def test_the_c_example_prints_what_the_readme_says(tmp_path):
    program = next(block for block in code_blocks(README) if block[0].startswith("/* cc distance.c"))
    printed = re.search(r"\nprints `([^`]*)`", README).group(1)
    source = tmp_path / "distance.c"
    source.write_text("\n".join(program) + "\n")
    library = pathlib.Path(os.environ["QADRIX_LIBRARY"])
    subprocess.run(["cc", "-Wall", "-Werror", "-o", str(tmp_path / "distance"), str(source),
                    "-I", os.environ["QADRIX_INCLUDE"], str(library), f"-Wl,-rpath,{library.parent}"], check=True)
    assert subprocess.run([str(tmp_path / "distance")], capture_output=True, text=True,
                          check=True).stdout == printed + "\n"
