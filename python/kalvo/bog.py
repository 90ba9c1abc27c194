"""A book of contracts per accounting year and scenario, on a Dask cluster.

    python3 -m kalvo.bog BOOK.jsonl --aar 2027 [--scenarier +1,+2,+3] [--fra 2027-01-01]
                         [--scheduler tcp://HOST:8786] -o OUT/

The book is JSON Lines, one document a line as `kalvo-cli calc --batch` takes
them, or CSV with a header line of the documents' keys (";" or "," between
fields, a decimal comma taken). Each contract is calculated as kalvo-cli calc
calculates it, once as it stands (scenario "0") and once per scenario (a rate
rise of that many percentage points a year, from --fra or over the whole
contract), and its accounting years ending in the years asked for are kept:
interest, principal, payment, contribution, debt at the year end, effective
interest and amortised cost for loans; payment, depreciation, interest,
asset, liability and deferred tax for leases, as `kalvo-cli years` gives them.

OUT/kontrakter/del-NNNNN.jsonl holds one line per contract and scenario, each
partition written whole and put in place at once, so that a task run twice
(a lost worker) or a job run again writes the same files; OUT/totaler.csv the
totals per scenario, year and kind. A contract that cannot be read or
calculated gets a line of its own with its line number, here and on stderr,
and the job goes on.

Without --scheduler the job starts a Dask cluster of this machine's cores;
with it, it runs on that cluster, whose workers must see the book at the
same path and the output folder (a shared file system).
"""

import argparse
import csv
import datetime
import io
import json
import os
import sys
import tempfile

from . import _kalvo

# Lines per partition: a task of about a second, few enough tasks that the
# scheduler's own cost per task does not count.
DEL_LINJER = 20000

# CSV columns that are texts or dates, not numbers.
_TEKSTFELTER = {"beskrivelse", "kreditor", "debitor", "andreOplysninger", "lessor", "lessee", "fabrikat",
                "start", "foersteTermin"}
_SANDHEDSFELTER = {"forud"}


class BogFejl(Exception):
    """The job cannot run: the message says why."""


def _tal(tekst):
    t = tekst.strip()
    if "." not in t:
        t = t.replace(",", ".")
    try:
        return int(t)
    except ValueError:
        return float(t)


def _csv_dokument(felter, raekke):
    """One CSV row as a document's JSON text; a value that is no number
    where a number belongs stays text, and the reader names the key."""
    doc = {}
    for navn, vaerdi in zip(felter, raekke):
        if vaerdi is None or vaerdi.strip() == "":
            continue
        if navn in _TEKSTFELTER:
            doc[navn] = vaerdi
        elif navn in _SANDHEDSFELTER:
            doc[navn] = vaerdi.strip().lower() in ("1", "true", "ja", "sand")
        else:
            try:
                doc[navn] = _tal(vaerdi)
            except ValueError:
                doc[navn] = vaerdi
    if len(raekke) > len(felter):
        return None
    return json.dumps(doc, ensure_ascii=False)


def _csv_hoved(sti):
    with open(sti, "rb") as f:
        linje = f.readline()
    tekst = linje.decode("utf-8-sig").rstrip("\r\n")
    skille = ";" if tekst.count(";") >= tekst.count(",") else ","
    return [n.strip() for n in tekst.split(skille)], skille, len(linje)


def dele(sti, linjer_pr_del=DEL_LINJER):
    """The book's partitions: (number, first byte, end byte, first line
    number, csv header or None), cut at line ends."""
    er_csv = sti.lower().endswith(".csv")
    hoved = None
    start, linje_nr = 0, 1
    if er_csv:
        felter, skille, start = _csv_hoved(sti)
        hoved = (felter, skille)
        linje_nr = 2
    ud = []
    with open(sti, "rb") as f:
        f.seek(start)
        pos = start
        while True:
            del_start, del_linje, n = pos, linje_nr, 0
            while n < linjer_pr_del:
                linje = f.readline()
                if not linje:
                    break
                pos += len(linje)
                n += 1
            if n == 0:
                break
            ud.append((len(ud), del_start, pos, del_linje, hoved))
            linje_nr += n
            if n < linjer_pr_del:
                break
    return ud


def _laes_del(sti, start, slut, hoved):
    with open(sti, "rb") as f:
        f.seek(start)
        data = f.read(slut - start)
    linjer = data.decode("utf-8", errors="replace").split("\n")
    if linjer and linjer[-1] == "":
        linjer.pop()
    linjer = [l[:-1] if l.endswith("\r") else l for l in linjer]
    if hoved is None:
        return linjer
    felter, skille = hoved
    ud = []
    for linje in linjer:
        if linje.strip() == "":
            ud.append("")
            continue
        raekke = next(csv.reader(io.StringIO(linje), delimiter=skille))
        tekst = _csv_dokument(felter, raekke)
        # A bad row goes to the engine as its message after a NUL.
        ud.append(tekst if tekst is not None else "\0linjen har flere felter end overskriften.")
    return ud


def _skriv_atomisk(sti, data):
    """Writes the bytes beside sti and renames them over it: a reader sees
    the old file or the whole new one."""
    mappe = os.path.dirname(sti) or "."
    fd, tmp = tempfile.mkstemp(prefix=".del-", dir=mappe)
    try:
        with os.fdopen(fd, "wb") as f:
            f.write(data)
            f.flush()
            os.fsync(f.fileno())
        os.replace(tmp, sti)
    except BaseException:
        try:
            os.unlink(tmp)
        except OSError:
            pass
        raise


def del_sti(ud, nummer):
    return os.path.join(ud, "kontrakter", "del-%05d.jsonl" % nummer)


def beregn_del(opgave):
    """One partition: calculated, its results written to their file, its
    bad lines and totals returned. The same partition gives the same file
    and the same figures however often it runs."""
    (nummer, start, slut, foerste_linje, hoved), sti, ud, aar, scenarier, fra, skattesats = opgave
    linjer = _laes_del(sti, start, slut, hoved)
    tekst, fejl, totaler = _kalvo._bog_del(linjer, foerste_linje, aar, scenarier, fra, skattesats, 1)
    _skriv_atomisk(del_sti(ud, nummer), tekst)
    return nummer, fejl, totaler


def laes_scenarier(tekst):
    """"+1,+2,+3" as (name, points); scenario "0" (the contract as it stands) first."""
    scenarier = [("0", 0.0)]
    for del_ in (tekst or "").split(","):
        del_ = del_.strip()
        if not del_:
            continue
        try:
            punkt = float(del_.replace(",", "."))
        except ValueError:
            raise BogFejl("'%s' er ikke en rentestigning i procentpoint (som +2 eller -0.5)." % del_)
        if punkt != punkt or abs(punkt) > 100:
            raise BogFejl("'%s' er ikke en rentestigning i procentpoint (som +2 eller -0.5)." % del_)
        if any(n == del_ for n, _ in scenarier):
            continue
        scenarier.append((del_, punkt))
    return scenarier


def laes_aar(tekst):
    """"2027", "2027,2028" or "2027-2030"."""
    aar = []
    for del_ in tekst.split(","):
        del_ = del_.strip()
        try:
            if "-" in del_[1:]:
                fra, til = del_.split("-", 1)
                aar.extend(range(int(fra), int(til) + 1))
            else:
                aar.append(int(del_))
        except ValueError:
            raise BogFejl("'%s' er ikke et regnskabsår (som 2027, 2027,2028 eller 2027-2030)." % del_)
    if not aar or any(a < 100 or a > 9999 for a in aar) or len(aar) > 200:
        raise BogFejl("'%s' er ikke et regnskabsår (som 2027, 2027,2028 eller 2027-2030)." % tekst)
    return sorted(set(aar))


def saml_totaler(resultater):
    """The partitions' totals added up, each partition once."""
    samlet = {}
    for nummer in sorted(resultater):
        for noegle, felter in resultater[nummer][1].items():
            sum_ = samlet.setdefault(noegle, {})
            for felt, x in felter.items():
                sum_[felt] = sum_.get(felt, 0.0) + x
    return samlet


TOTAL_FELTER = ["antal", "rente", "afdrag", "ydelse", "bidrag", "restgaeld", "effektivRente", "renteOmk",
                "amortiseretKostpris", "afskrivning", "leasingaktiv", "leasinggaeld", "udskudtSkat",
                "reguleretUdskudtSkat"]


def totaler_csv(samlet, scenarier):
    orden = {navn: i for i, (navn, _) in enumerate(scenarier)}
    arter = {"annuitet": 0, "serie": 1, "leasing": 2}
    ud = io.StringIO()
    w = csv.writer(ud, delimiter=";", lineterminator="\n")
    w.writerow(["scenarie", "aar", "art"] + TOTAL_FELTER)
    for (scen, aar, art) in sorted(samlet, key=lambda k: (orden.get(k[0], 99), k[1], arter.get(k[2], 9))):
        felter = samlet[(scen, aar, art)]
        raekke = [scen, aar, art]
        for f in TOTAL_FELTER:
            x = felter.get(f)
            raekke.append("" if x is None else (int(x) if f == "antal" else repr(x)))
        w.writerow(raekke)
    return ud.getvalue().encode("utf-8")


def koer(sti, ud, aar, scenarier=None, fra=None, skattesats=22.0, client=None, enkelt=False,
         linjer_pr_del=DEL_LINJER, efter_del=None, fejlstroem=None):
    """Runs the job; returns (totals, bad lines). client: a dask.distributed
    Client to run on (a LocalCluster of this machine's cores when None);
    enkelt: in this process, without Dask. efter_del(number, left) is called
    as each partition comes in (tests use it to stop a worker mid-job)."""
    if not os.path.isfile(sti):
        raise BogFejl("%s: filen findes ikke." % sti)
    scenarier = scenarier or [("0", 0.0)]
    os.makedirs(os.path.join(ud, "kontrakter"), exist_ok=True)
    sti, ud = os.path.abspath(sti), os.path.abspath(ud)
    opgaver = [(d, sti, ud, list(aar), list(scenarier), fra, float(skattesats)) for d in dele(sti, linjer_pr_del)]
    resultater = {}
    if enkelt:
        for o in opgaver:
            nummer, fejl, totaler = beregn_del(o)
            resultater[nummer] = (fejl, totaler)
            if efter_del:
                efter_del(nummer, len(opgaver) - len(resultater))
    else:
        from dask.distributed import Client, LocalCluster, as_completed

        eget = client is None
        if eget:
            cluster = LocalCluster(n_workers=os.cpu_count() or 1, threads_per_worker=1, processes=True,
                                   dashboard_address=":0")
            client = Client(cluster)
        try:
            # One key per partition of this book and these arguments: a task
            # lost with its worker runs again under the same key, and its
            # result is taken once.
            futures = client.map(beregn_del, opgaver, pure=True)
            for f in as_completed(futures):
                nummer, fejl, totaler = f.result()
                resultater[nummer] = (fejl, totaler)
                if efter_del:
                    efter_del(nummer, len(opgaver) - len(resultater))
        finally:
            if eget:
                client.close()
                cluster.close()
    # A partition file left by an earlier run of a longer book is not part
    # of this one, nor is the half-written file of a worker that was lost.
    mappe = os.path.join(ud, "kontrakter")
    for navn in os.listdir(mappe):
        if navn.startswith(".del-"):
            try:
                os.unlink(os.path.join(mappe, navn))
            except OSError:
                pass
        elif navn.startswith("del-") and navn.endswith(".jsonl"):
            try:
                if int(navn[4:-6]) >= len(opgaver):
                    os.unlink(os.path.join(mappe, navn))
            except ValueError:
                pass
    samlet = saml_totaler({n: r for n, r in resultater.items()})
    _skriv_atomisk(os.path.join(ud, "totaler.csv"), totaler_csv(samlet, scenarier))
    fejl = sorted((n, besked) for r in resultater.values() for n, besked in r[0])
    if fejlstroem is not None:
        for _, besked in fejl:
            print("kalvo.bog: %s" % besked, file=fejlstroem)
    return samlet, fejl


def main(argv=None):
    p = argparse.ArgumentParser(prog="python3 -m kalvo.bog",
                                description="Regnskabsår og scenarier for en bog af kontrakter.")
    p.add_argument("bog", help="kontrakterne: JSON Lines (.jsonl) eller CSV (.csv)")
    p.add_argument("--aar", required=True, help="regnskabsår: 2027, 2027,2028 eller 2027-2030")
    p.add_argument("--scenarier", default="", help="rentestigninger i procentpoint: +1,+2,+3")
    p.add_argument("--fra", help="datoen stigningen gælder fra (ÅÅÅÅ-MM-DD); uden: hele løbetiden")
    p.add_argument("--skattesats", type=float, default=22.0, help="udskudt skat i procent (leasing)")
    p.add_argument("--scheduler", help="en kørende Dask-klynge: tcp://HOST:8786")
    p.add_argument("--enkelt-proces", action="store_true", help="i denne proces, uden Dask")
    p.add_argument("--del-linjer", type=int, default=DEL_LINJER, help="kontrakter pr. opgave")
    p.add_argument("-o", dest="ud", required=True, help="mappen resultaterne skrives i")
    a = p.parse_args(argv)
    try:
        aar = laes_aar(a.aar)
        scenarier = laes_scenarier(a.scenarier)
        if a.fra is not None:
            try:
                if len(a.fra) != 10:
                    raise ValueError
                datetime.date.fromisoformat(a.fra)
            except ValueError:
                raise BogFejl("'%s' er ikke en dato på formen ÅÅÅÅ-MM-DD." % a.fra)
        if a.del_linjer < 1:
            raise BogFejl("--del-linjer skal være mindst 1.")
        client = None
        if a.scheduler:
            from dask.distributed import Client
            client = Client(a.scheduler)
        try:
            samlet, fejl = koer(a.bog, a.ud, aar, scenarier, a.fra, a.skattesats, client=client,
                                enkelt=a.enkelt_proces, linjer_pr_del=a.del_linjer, fejlstroem=sys.stderr)
        finally:
            if client is not None:
                client.close()
    except (BogFejl, OSError) as e:
        print("kalvo.bog: %s" % e, file=sys.stderr)
        return 4
    except Exception as e:  # a refused argument from the engine (kalvo.Afvist)
        from . import Afvist
        if isinstance(e, Afvist):
            print("kalvo.bog: %s" % e, file=sys.stderr)
            return 2
        raise
    kontrakter = sum(int(f.get("antal", 0)) for (s, _, _), f in samlet.items() if s == scenarier[0][0])
    print("%s: %d kontraktår i scenariet 0, %d linjer med fejl; resultater i %s"
          % (a.bog, kontrakter, len(fejl), a.ud))
    return 3 if fejl else 0


if __name__ == "__main__":
    sys.exit(main())
