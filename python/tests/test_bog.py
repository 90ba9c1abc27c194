"""python3 -m kalvo.bog: the totals of a book per year and scenario, on a
Dask LocalCluster, equal kalvo-cli's years per contract; a lost worker loses
nothing and counts nothing twice."""

import csv
import io
import json
import os
import signal
import subprocess
import sys
import time

import pytest

import kalvo.bog
from conftest import bog, cli, cli_json, skriv_bog

distributed = pytest.importorskip("distributed")

AAR = [2026, 2027]


@pytest.fixture(scope="module")
def klynge():
    """A LocalCluster of two worker processes, ended with the module."""
    cluster = distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                                       dashboard_address=":0")
    client = distributed.Client(cluster)
    yield client
    pids = list(client.run(os.getpid).values())
    client.close()
    cluster.close()
    # The worker processes have ended with the cluster.
    for _ in range(100):
        if not any(_lever(p) for p in pids):
            break
        time.sleep(0.1)
    assert not any(_lever(p) for p in pids)


def _lever(pid):
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return False
    # A child that has ended but not been waited for is no longer running.
    try:
        with open("/proc/%d/stat" % pid) as f:
            return f.read().split(")")[-1].split()[0] != "Z"
    except OSError:
        return False


@pytest.fixture(scope="module")
def lille_bog(tmp_path_factory):
    """Two hundred and fifty contracts of every kind."""
    mappe = tmp_path_factory.mktemp("bog")
    docs = bog(250, seed=11)
    assert {d["type"] for d in docs} == {1, 2, 3}
    return skriv_bog(mappe / "bog.jsonl", docs), docs


def _cli_aar(tmp_path, docs, skattesats=22):
    """The contracts calculated by kalvo-cli calc --batch, then kalvo-cli
    years of each calculated document: {(line, year, type): the year's figures}."""
    kode, ud_, fejl = cli("calc", "--batch", skriv_bog(tmp_path / "ind.jsonl", docs), "--schedule")
    assert kode == 0, fejl
    beregnede = [json.loads(l)["dokument"] for l in ud_.splitlines()]
    assert len(beregnede) == len(docs)
    ud = {}
    for i, (doc, beregnet) in enumerate(zip(docs, beregnede), start=1):
        sti = skriv_bog(tmp_path / "beregnet.json", [beregnet])
        _, j = cli_json("years", sti, "--skattesats", str(skattesats))
        for a in j["aar"]:
            ud[(i, int(a["til"][:4]), doc["type"])] = a
    return ud


def _laes_resultater(ud):
    linjer = []
    mappe = os.path.join(ud, "kontrakter")
    for navn in sorted(os.listdir(mappe)):
        with open(os.path.join(mappe, navn), encoding="utf-8") as f:
            linjer.extend(json.loads(l) for l in f)
    return linjer


def test_the_jobs_totals_are_the_sum_of_kalvo_clis_years(klynge, lille_bog, tmp_path):
    sti, docs = lille_bog
    samlet, fejl = kalvo.bog.koer(sti, str(tmp_path / "ud"), AAR, client=klynge, linjer_pr_del=40)
    assert fejl == []
    pr_kontrakt = _cli_aar(tmp_path, docs)
    arter = {1: "leasing", 2: "annuitet", 3: "serie"}
    forventet = {}
    for (linje, aar, type_), a in pr_kontrakt.items():
        if aar not in AAR:
            continue
        sum_ = forventet.setdefault(("0", aar, arter[type_]), {"antal": 0})
        sum_["antal"] += 1
        for felt, x in a.items():
            if isinstance(x, (int, float)) and felt != "dage":
                sum_[felt] = sum_.get(felt, 0.0) + x
    assert set(samlet) == set(forventet)
    assert {k[2] for k in samlet} == {"annuitet", "serie", "leasing"}
    for noegle, felter in forventet.items():
        assert set(samlet[noegle]) == set(felter), noegle
        for felt, x in felter.items():
            assert samlet[noegle][felt] == pytest.approx(x, rel=1e-12, abs=1e-6), (noegle, felt)

    # Each contract's own line holds kalvo-cli's figures, bit for bit.
    resultater = _laes_resultater(str(tmp_path / "ud"))
    assert [r["linje"] for r in resultater] == list(range(1, len(docs) + 1))
    for r in resultater:
        for a in r["aar"]:
            cli_aar = dict(pr_kontrakt[(r["linje"], a["aar"], r["type"])])
            assert {k: v for k, v in a.items() if k != "aar"} == cli_aar

    # totaler.csv holds the same sums.
    with open(tmp_path / "ud" / "totaler.csv", encoding="utf-8") as f:
        raekker = list(csv.DictReader(f, delimiter=";"))
    assert len(raekker) == len(samlet)
    for r in raekker:
        felter = samlet[(r["scenarie"], int(r["aar"]), r["art"])]
        assert int(r["antal"]) == felter["antal"]
        assert float(r["rente"]) == felter["rente"]


def test_a_rate_rise_is_kalvo_cli_on_the_contract_with_the_higher_rate(klynge, tmp_path):
    # Yearly rate periods, so the rise is the rate itself plus the points.
    docs = [d for d in bog(60, seed=13) if d["renteperiode"] == 4][:12]
    sti = skriv_bog(tmp_path / "bog.jsonl", docs)
    scenarier = kalvo.bog.laes_scenarier("+2")
    samlet, fejl = kalvo.bog.koer(sti, str(tmp_path / "ud"), AAR, scenarier, client=klynge, linjer_pr_del=5)
    assert fejl == []
    haevet = [dict(d, rentesats=d["rentesats"] + 2) for d in docs]
    pr_kontrakt = _cli_aar(tmp_path, haevet)
    resultater = [r for r in _laes_resultater(str(tmp_path / "ud")) if r["scenarie"] == "+2"]
    assert len(resultater) == len(docs)
    for r in resultater:
        for a in r["aar"]:
            assert {k: v for k, v in a.items() if k != "aar"} == pr_kontrakt[(r["linje"], a["aar"], r["type"])]
    # More interest in every year and kind under the rise.
    for (scen, aar, art), felter in samlet.items():
        if scen == "+2":
            assert felter["rente"] > samlet[("0", aar, art)]["rente"]

    # From a date: a rate change on that day, or the whole contract when it starts later.
    fra = "2026-07-01"
    kalvo.bog.koer(sti, str(tmp_path / "fra"), AAR, scenarier, fra, client=klynge, linjer_pr_del=5)
    haevet = [dict(d, rentesats=d["rentesats"] + 2) if d["start"] >= fra
              else dict(d, renter=[{"gyldigFra": fra, "rentesats": d["rentesats"] + 2}]) for d in docs]
    assert any("renter" in d for d in haevet) and any("renter" not in d for d in haevet)
    pr_kontrakt = _cli_aar(tmp_path, haevet)
    resultater = [r for r in _laes_resultater(str(tmp_path / "fra")) if r["scenarie"] == "+2"]
    assert len(resultater) == len(docs)
    for r in resultater:
        for a in r["aar"]:
            assert {k: v for k, v in a.items() if k != "aar"} == pr_kontrakt[(r["linje"], a["aar"], r["type"])]


def test_a_bad_contract_gets_its_own_line_and_the_job_goes_on(klynge, tmp_path):
    docs = bog(8, seed=17)
    linjer = [json.dumps(d) for d in docs[:2]] + ["{ikke json", json.dumps({"type": 2, "beloeb": -5})] \
        + [""] + [json.dumps(d) for d in docs[2:]] + [json.dumps({"type": 2, "fejlnoegle": 1})]
    sti = skriv_bog(tmp_path / "bog.jsonl", linjer)
    ud = str(tmp_path / "ud")
    p = subprocess.run([sys.executable, "-m", "kalvo.bog", sti, "--aar", "2026-2027", "-o", ud,
                        "--scheduler", klynge.scheduler.address, "--del-linjer", "3"],
                       capture_output=True, text=True)
    assert p.returncode == 3, p.stderr
    fejllinjer = [l for l in p.stderr.splitlines() if l.startswith("kalvo.bog: Linje")]
    assert [l.split(":")[1].strip() for l in fejllinjer] == ["Linje 3", "Linje 4", "Linje 12"]
    assert "Beløb" in fejllinjer[1] and "fejlnoegle" in fejllinjer[2]
    resultater = _laes_resultater(ud)
    daarlige = {r["linje"]: r for r in resultater if r["udfald"] != "beregnet"}
    assert sorted(daarlige) == [3, 4, 12]
    assert daarlige[3]["besked"].startswith("Linje 3: ")
    # The good contracts are all there, the empty line is no contract.
    assert sorted(r["linje"] for r in resultater if r["udfald"] == "beregnet") == [1, 2, 6, 7, 8, 9, 10, 11]


def test_the_same_book_as_csv_gives_the_same_totals(klynge, lille_bog, tmp_path):
    sti, docs = lille_bog
    felter = sorted({k for d in docs for k in d})
    csvsti = tmp_path / "bog.csv"
    with open(csvsti, "w", encoding="utf-8", newline="") as f:
        w = csv.writer(f, delimiter=";")
        w.writerow(felter)
        for d in docs[:60]:
            w.writerow([("true" if d[k] else "false") if isinstance(d.get(k), bool)
                        else str(d[k]).replace(".", ",") if isinstance(d.get(k), float)
                        else d.get(k, "") for k in felter])
    jsonl = skriv_bog(tmp_path / "bog.jsonl", docs[:60])
    fra_csv, fejl = kalvo.bog.koer(str(csvsti), str(tmp_path / "csv"), AAR, client=klynge, linjer_pr_del=25)
    assert fejl == []
    fra_jsonl, _ = kalvo.bog.koer(jsonl, str(tmp_path / "jsonl"), AAR, client=klynge, linjer_pr_del=25)
    assert fra_csv == fra_jsonl
    # CSV lines are numbered as the file's lines: the header is line 1.
    assert _laes_resultater(str(tmp_path / "csv"))[0]["linje"] == 2


def _filer(ud):
    ud_ = {}
    for rod, _, navne in os.walk(ud):
        for n in navne:
            with open(os.path.join(rod, n), "rb") as f:
                ud_[os.path.relpath(os.path.join(rod, n), ud)] = f.read()
    return ud_


def test_a_killed_worker_loses_nothing_and_counts_nothing_twice(tmp_path):
    docs = bog(1200, seed=19)
    sti = skriv_bog(tmp_path / "bog.jsonl", docs)
    scenarier = kalvo.bog.laes_scenarier("+1")
    enkelt, _ = kalvo.bog.koer(sti, str(tmp_path / "enkelt"), AAR, scenarier, enkelt=True, linjer_pr_del=30)

    cluster = distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True, dashboard_address=":0")
    client = distributed.Client(cluster)
    pids = list(client.run(os.getpid).values())
    draebt = []

    def efter_del(nummer, tilbage):
        if not draebt:
            assert tilbage > 0
            os.kill(pids[0], signal.SIGKILL)
            draebt.append(tilbage)

    try:
        samlet, fejl = kalvo.bog.koer(sti, str(tmp_path / "klynge"), AAR, scenarier, client=client,
                                      linjer_pr_del=30, efter_del=efter_del)
        nye = list(client.run(os.getpid).values())
    finally:
        client.close()
        cluster.close()
    assert draebt and draebt[0] > 10
    assert not _lever(pids[0])
    assert pids[0] not in nye
    assert fejl == []
    assert samlet == enkelt
    assert _filer(str(tmp_path / "klynge")) == _filer(str(tmp_path / "enkelt"))
    for p in pids + nye:
        for _ in range(100):
            if not _lever(p):
                break
            time.sleep(0.1)
        assert not _lever(p)


def test_running_again_over_the_same_folder_gives_the_same_files(tmp_path):
    docs = bog(90, seed=23)
    sti = skriv_bog(tmp_path / "bog.jsonl", docs)
    ud = str(tmp_path / "ud")
    kalvo.bog.koer(sti, ud, AAR, enkelt=True, linjer_pr_del=10)
    foerste = _filer(ud)
    assert len([n for n in foerste if n.startswith("kontrakter")]) == 9
    kalvo.bog.koer(sti, ud, AAR, enkelt=True, linjer_pr_del=10)
    assert _filer(ud) == foerste
    # A shorter book over the same folder leaves no partition of the longer one.
    kort = skriv_bog(tmp_path / "kort.jsonl", docs[:25])
    kalvo.bog.koer(kort, ud, AAR, enkelt=True, linjer_pr_del=10)
    assert sorted(n for n in _filer(ud) if n.startswith("kontrakter")) == [
        os.path.join("kontrakter", "del-%05d.jsonl" % i) for i in range(3)]
    assert not [n for n in os.listdir(os.path.join(ud, "kontrakter")) if n.startswith(".del-")]


@pytest.mark.parametrize("ord_, besked", [
    (["--aar", "tyve"], "regnskabsår"),
    (["--aar", "2027", "--scenarier", "+to"], "rentestigning"),
    (["--aar", "2027", "--fra", "1/1-2027"], "dato"),
    (["--aar", "2027", "--fra", "2027-02-30"], "dato"),
])
def test_wrong_arguments_stop_the_job_before_it_starts(tmp_path, ord_, besked):
    sti = skriv_bog(tmp_path / "bog.jsonl", bog(2, seed=1))
    p = subprocess.run([sys.executable, "-m", "kalvo.bog", sti, "-o", str(tmp_path / "ud"), *ord_],
                       capture_output=True, text=True)
    assert p.returncode == 4
    assert besked in p.stderr
    assert not os.path.exists(tmp_path / "ud")
