"""import kalvo gives kalvo-cli's answers: the same dicts as its JSON, the
same refusals."""

import json
import sys
import threading
import time

import pytest

import kalvo
from conftest import bog, cli, cli_json, skriv_bog


def test_calc_of_the_examples_is_kalvo_clis_json(eksempler):
    for sti in eksempler:
        kode, forventet = cli_json("calc", sti)
        with open(sti, encoding="utf-8") as f:
            doc = json.load(f)
        assert kalvo.calc(doc) == forventet, sti
        # JSON text is taken as well as a dict.
        with open(sti, encoding="utf-8") as f:
            assert kalvo.calc(f.read()) == forventet, sti


def test_random_contracts_give_kalvo_clis_figures(tmp_path):
    docs = bog(30, seed=7)
    # Every kind and the unknowns other than the payment: the amount, the
    # term count.
    docs += [
        {"type": 2, "beloeb": 0, "ydelse": 5000, "rentesats": 4.5, "antalTerminer": 120, "termin": 1,
         "start": "2026-03-01", "foersteTermin": "2026-03-31"},
        {"type": 2, "beloeb": 300000, "ydelse": 4000, "rentesats": 3, "antalTerminer": 0, "termin": 1,
         "start": "2026-01-01", "foersteTermin": "2026-01-31", "bidragPromille": 6},
        {"type": 3, "beloeb": 500000, "terminsafdrag": 0, "rentesats": 5, "antalTerminer": 40, "termin": 2,
         "start": "2025-10-01", "foersteTermin": "2025-12-31", "regnskabsAar": 6},
    ]
    assert {d["type"] for d in docs} == {1, 2, 3}
    bogsti = skriv_bog(tmp_path / "bog.jsonl", docs)
    kode, ud, fejl = cli("calc", "--batch", bogsti)
    batch = [json.loads(l) for l in ud.splitlines()]
    assert len(batch) == len(docs)
    assert all(b["udfald"] == "beregnet" for b in batch), fejl
    assert kalvo.calc_many(docs) == batch
    assert kalvo.calc_many(json.dumps(d) for d in docs) == batch

    for i, doc in enumerate(docs):
        sti = str(tmp_path / ("k%d.json" % i))
        skriv_bog(sti.replace(".json", "-ind.json"), [doc])
        _, svar = cli_json("calc", sti.replace(".json", "-ind.json"), "-o", sti)
        resultat = kalvo.calc(doc)
        assert resultat == svar, i
        beregnet = resultat["dokument"]
        assert kalvo.years(beregnet) == cli_json("years", sti)[1], i
        start = beregnet["terminer"][0]["fra"]
        slut = beregnet["terminer"][-1]["til"]
        midt = beregnet["terminer"][len(beregnet["terminer"]) // 2]["til"]
        for dato in (start, midt, slut, "1999-01-01"):
            assert kalvo.payout(beregnet, dato) == cli_json("payout", sti, "--date", dato)[1], (i, dato)
        if doc["type"] != 1:
            assert kalvo.aop(beregnet) == cli_json("aop", sti)[1], i


def test_leasing_years_carry_the_lessees_statement():
    doc = {"type": 1, "beloeb": 400000, "udbetaling": 0, "aktivTilSlut": 0, "afskrivningMaaneder": 60,
           "rentesats": 5, "termin": 1, "antalTerminer": 36, "start": "2026-07-01", "foersteTermin": "2026-07-01"}
    beregnet = kalvo.calc(doc)["dokument"]
    aar = kalvo.years(beregnet)["aar"]
    aar25 = kalvo.years(beregnet, skattesats=25)["aar"]
    # The asset is written down from the leasing amount by the depreciation.
    aktiv = 400000
    for a, b in zip(aar, aar25):
        aktiv -= a["afskrivning"]
        assert a["leasingaktiv"] == pytest.approx(aktiv, abs=1e-6)
        assert a["udskudtSkat"] == pytest.approx(0.22 * (a["leasingaktiv"] - a["leasinggaeld"]), abs=1e-6)
        assert b["udskudtSkat"] == pytest.approx(0.25 * (a["leasingaktiv"] - a["leasinggaeld"]), abs=1e-6)
    # The liability is paid off with the last payment, the asset written down in full.
    assert aar[-1]["leasinggaeld"] == pytest.approx(0, abs=1e-6)
    assert aar[-1]["leasingaktiv"] == pytest.approx(0, abs=1e-6)


@pytest.mark.parametrize("doc, felt, ord_", [
    ({"type": 2, "beloeb": -100000, "rentesats": 5, "antalTerminer": 12}, "beloeb", "Beløb"),
    ({"type": 2, "beloeb": 100000, "rentesats": -5, "antalTerminer": 12}, "rentesats", "Rentesats"),
    ({"type": 3, "beloeb": 100000, "rentesats": 5, "antalTerminer": -12}, "antalTerminer", "Varighed"),
    ({"type": 1, "beloeb": -100000, "rentesats": 5, "antalTerminer": 12}, "beloeb", None),
])
def test_refused_input_raises_afvist_with_kalvo_clis_message_and_the_field(tmp_path, doc, felt, ord_):
    sti = skriv_bog(tmp_path / "afvist.json", [doc])
    kode, ud, fejl = cli("calc", sti, "--format", "json")
    assert kode == 3
    with pytest.raises(kalvo.Afvist) as e:
        kalvo.calc(doc)
    assert fejl == "kalvo-cli: %s\n" % e.value.besked
    assert e.value.felt == felt
    # kalvo-cli prints the same refusal as JSON on stdout, naming the same key.
    afvisning = json.loads(ud)
    assert afvisning["besked"] == e.value.besked and afvisning["noegle"] == felt
    assert isinstance(e.value, ValueError) and str(e.value) == e.value.besked
    if ord_:
        assert ord_ in e.value.besked


@pytest.mark.parametrize("doc, ord_, noegle", [
    ({"type": 2, "beloeb": "mange"}, "beloeb", "beloeb"),
    ({"type": 2, "rente": 5}, "rente", "rente"),
    ("{\"type\": 2,", "JSON", None),
])
def test_a_document_that_cannot_be_read_raises_afvist_naming_what_is_wrong(tmp_path, doc, ord_, noegle):
    sti = tmp_path / "forkert.json"
    sti.write_text(doc if isinstance(doc, str) else json.dumps(doc), encoding="utf-8")
    kode, _, fejl = cli("calc", str(sti))
    assert kode == 4
    with pytest.raises(kalvo.Afvist) as e:
        kalvo.calc(doc)
    assert ord_ in e.value.besked
    assert e.value.besked in fejl
    assert e.value.felt == noegle


def test_wrong_arguments_are_refused_by_name():
    doc = kalvo.calc({"type": 2, "beloeb": 1000, "rentesats": 5, "antalTerminer": 12,
                      "start": "2026-01-01", "foersteTermin": "2026-01-31"})["dokument"]
    for dato in ("2026-02-30", "31-01-2026", ""):
        with pytest.raises(kalvo.Afvist) as e:
            kalvo.payout(doc, dato)
        assert e.value.felt == "dato"
    with pytest.raises(kalvo.Afvist) as e:
        kalvo.years(doc, skattesats=120)
    assert e.value.felt == "skattesats"
    with pytest.raises(kalvo.Afvist) as e:
        kalvo.aop({"type": 1, "beloeb": 1000, "rentesats": 5, "antalTerminer": 12})
    assert "leasing" in e.value.besked
    with pytest.raises(kalvo.Afvist):
        kalvo.calc(["ikke", "et", "dokument"])
    import datetime
    assert kalvo.payout(doc, datetime.date(2026, 6, 30)) == kalvo.payout(doc, "2026-06-30")


def test_calc_many_gives_bad_documents_their_own_numbered_result():
    docs = bog(5, seed=3)
    blandet = [docs[0], "{", {"type": 2, "beloeb": -1}, docs[1], 17]
    res = kalvo.calc_many(blandet)
    assert len(res) == 5
    assert res[0] == kalvo.calc(docs[0], terminer=False)
    assert res[3] == kalvo.calc(docs[1], terminer=False)
    for nummer in (2, 3, 5):
        assert res[nummer - 1]["udfald"] == "ugyldigt-dokument"
        assert res[nummer - 1]["besked"].startswith("Linje %d: " % nummer)
        assert res[nummer - 1]["dokument"] is None
    assert "Beløb" in res[2]["besked"]


def test_calc_many_lets_other_python_threads_run_while_it_calculates():
    docs = bog(3000, seed=5)
    taeller = [0]
    stop = threading.Event()

    def tael():
        while not stop.is_set():
            taeller[0] += 1
            time.sleep(0.0005)

    gammel = sys.getswitchinterval()
    # The interpreter itself never takes the GIL from this thread now: the
    # other thread can only count while calc_many has released it.
    sys.setswitchinterval(1000)
    t = threading.Thread(target=tael)
    try:
        t.start()
        time.sleep(0.05)
        foer = taeller[0]
        res = kalvo.calc_many(docs, traade=1)
        efter = taeller[0]
    finally:
        sys.setswitchinterval(gammel)
        stop.set()
        t.join()
    assert len(res) == len(docs)
    assert efter > foer
