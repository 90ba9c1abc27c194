"""A made-up book of contracts for trying the book job and measuring it:
annuity loans, serial loans and leases of every size, term and frequency.

    python3 -m kalvo.eksempelbog 100000 > bog.jsonl

The same number and seed give the same book.
"""

import json
import random
import sys


def kontrakt(rnd, nummer):
    """One contract as a document dict; its payment is the unknown solved."""
    art = rnd.choice((2, 2, 3, 1))
    aar = rnd.randint(2018, 2027)
    maaned = rnd.randint(1, 12)
    start = "%04d-%02d-01" % (aar, maaned)
    termin = rnd.choice((1, 1, 2, 3))          # monthly, quarterly, half-yearly
    pr_aar = {1: 12, 2: 4, 3: 2, 4: 1}[termin]
    doc = {
        "type": art,
        "beskrivelse": "Kontrakt %d" % nummer,
        "rentesats": round(rnd.uniform(0.5, 9.0), 2),
        "ydelse": 0,
        "renteperiode": 4,
        "termin": termin,
        "start": start,
        "foersteTermin": start,
        "forud": False,
        "regnskabsAar": rnd.choice((0, 0, 0, 6)),
    }
    if art == 1:
        doc.update({
            "beloeb": rnd.randrange(50000, 2000000, 1000),
            "antalTerminer": pr_aar * rnd.randint(2, 7),
            "afskrivningMaaneder": 12 * rnd.randint(3, 10),
            "udbetaling": 0,
            "aktivTilSlut": 0,
        })
    else:
        doc.update({
            "beloeb": rnd.randrange(100000, 5000000, 1000),
            "antalTerminer": pr_aar * rnd.randint(5, 30),
            "bidragPromille": rnd.choice((0, 0, 5, 8)) if art == 2 else 0,
        })
        if art == 3:
            del doc["ydelse"]
            doc["terminsafdrag"] = 0
    return doc


def kontrakter(antal, seed=43):
    rnd = random.Random(seed)
    for i in range(antal):
        yield kontrakt(rnd, i + 1)


def main(argv=None):
    argv = sys.argv[1:] if argv is None else argv
    if not argv or not argv[0].isdigit():
        print("brug: python3 -m kalvo.eksempelbog ANTAL [SEED] > bog.jsonl", file=sys.stderr)
        return 2
    seed = int(argv[1]) if len(argv) > 1 else 43
    ud = sys.stdout
    for doc in kontrakter(int(argv[0]), seed):
        ud.write(json.dumps(doc, ensure_ascii=False) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
