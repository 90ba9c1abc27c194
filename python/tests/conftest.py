"""What the Python tests share: kalvo-cli to compare with, the examples, a
generated book."""

import json
import os
import subprocess

import pytest

import kalvo.eksempelbog

KALVO_CLI = os.environ.get("KALVO_CLI", "")
EKSEMPLER = os.environ.get("KALVO_EXAMPLES", os.path.join(os.path.dirname(__file__), "..", "..", "examples"))


def cli(*args, ind=None):
    """kalvo-cli with these words: (exit code, stdout, stderr)."""
    if not KALVO_CLI:
        pytest.skip("KALVO_CLI names no kalvo-cli")
    p = subprocess.run([KALVO_CLI, *args], input=ind, capture_output=True, text=True)
    return p.returncode, p.stdout, p.stderr


def cli_json(*args):
    kode, ud, fejl = cli(*args, "--format", "json")
    assert ud, (kode, fejl)
    return kode, json.loads(ud)


@pytest.fixture(scope="session")
def eksempler():
    stier = sorted(os.path.join(EKSEMPLER, n) for n in os.listdir(EKSEMPLER) if n.endswith(".json"))
    assert stier
    return stier


def bog(antal, seed):
    """A book of every kind of contract (annuity, serial, lease)."""
    return list(kalvo.eksempelbog.kontrakter(antal, seed))


def skriv_bog(sti, docs):
    with open(sti, "w", encoding="utf-8") as f:
        for d in docs:
            f.write((d if isinstance(d, str) else json.dumps(d, ensure_ascii=False)) + "\n")
    return str(sti)
