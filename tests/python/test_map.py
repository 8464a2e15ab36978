"""qadrix.map: the three formats by their magic bytes, the same SVG as
qadrix-cli map, logs, and errors that name the locator or log at fault."""
import os
import pathlib
import subprocess

import pytest

import qadrix

CLI = os.environ["QADRIX_CLI"]
FIXTURES = pathlib.Path(os.environ["QADRIX_LOG_FIXTURES"])
EDI_LOG = FIXTURES / "edi" / "clean.edi"

MAGIC = {".svg": b"<?xml", ".png": b"\x89PNG\r\n\x1a\n", ".pdf": b"%PDF-"}


@pytest.mark.parametrize("ending", [".svg", ".png", ".pdf"])
def test_every_format_is_written(tmp_path, ending):
    output = tmp_path / ("pair" + ending)
    assert qadrix.map(output, "jo65fr", "JO55TT") == "map of 1 point written"
    assert output.read_bytes().startswith(MAGIC[ending])


def test_the_svg_is_the_tools(tmp_path):
    qadrix.map(str(tmp_path / "module.svg"), "JO65FR", "FN31PR", radius=8000)
    subprocess.run([CLI, "map", "-o", tmp_path / "tool.svg", "--radius", "8000", "JO65FR", "FN31PR"], check=True,
                   capture_output=True)
    assert (tmp_path / "module.svg").read_bytes() == (tmp_path / "tool.svg").read_bytes()


def test_an_edi_log_and_a_png_size(tmp_path):
    message = qadrix.map(tmp_path / "log.png", edi=[EDI_LOG], size=200)
    tool = subprocess.run([CLI, "map", "-o", tmp_path / "tool.png", "--size", "200", EDI_LOG], capture_output=True)
    assert tool.stderr.decode().strip().endswith(message)
    assert (tmp_path / "log.png").read_bytes() == (tmp_path / "tool.png").read_bytes()


def test_a_bad_locator_is_named(tmp_path):
    with pytest.raises(ValueError, match="locator B 'JO6' is not a valid locator: it has 3 characters"):
        qadrix.map(tmp_path / "x.svg", "JO65", "JO6")
    assert not (tmp_path / "x.svg").exists()


def test_a_log_that_cannot_be_mapped_is_named(tmp_path):
    junk = tmp_path / "junk.edi"
    junk.write_bytes(b"no log at all\n")
    with pytest.raises(ValueError, match=str(junk)):
        qadrix.map(tmp_path / "x.svg", edi=junk)
    with pytest.raises(OSError, match="missing.edi"):
        qadrix.map(tmp_path / "x.svg", edi=tmp_path / "missing.edi")
    log = tmp_path / "log.svg"
    log.write_bytes(EDI_LOG.read_bytes())
    with pytest.raises(ValueError, match="never written over its input"):
        qadrix.map(log, edi=log)
    assert log.read_bytes() == EDI_LOG.read_bytes()


@pytest.mark.parametrize("arguments, keywords, error", [
    (("x.gif", "JO65", "JO66"), {}, ValueError),
    (("x.svg", "JO65"), {}, ValueError),
    (("x.svg", "JO65", "JO66"), {"edi": "log.edi"}, ValueError),
    (("x.svg", "JO65", "JO66"), {"size": 300}, ValueError),
    (("x.png", "JO65", "JO66"), {"size": 10}, ValueError),
    (("x.svg", "JO65", "JO66"), {"radius": "far"}, TypeError),
    (("x.svg", "JO65", 66), {}, TypeError),
])
def test_wrong_arguments(tmp_path, arguments, keywords, error):
    with pytest.raises(error):
        qadrix.map(tmp_path / arguments[0], *arguments[1:], **keywords)
