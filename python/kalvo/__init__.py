"""Kalvo's engine from Python: annuity, serial and leasing contracts.

Every function takes a document as kalvo-cli reads it (a dict with the keys
of its JSON documents, or that JSON as text) and returns what kalvo-cli
prints with --format json:

    >>> import kalvo
    >>> kalvo.calc({"type": 2, "beloeb": 100000, "rentesats": 6, "antalTerminer": 12,
    ...             "start": "2027-01-01", "foersteTermin": "2027-01-31"})["dokument"]["ydelse"]

Input the forms would refuse raises kalvo.Afvist with the Danish message
and the field it names.
"""


class Afvist(ValueError):
    """A document or argument refused: besked is the Danish message, felt the
    JSON key of the field it names (None when it names none)."""

    def __init__(self, besked, felt=None):
        super().__init__(besked)
        self.besked = besked
        self.felt = felt


from ._kalvo import aop, calc, calc_many, payout, years  # noqa: E402

__all__ = ["Afvist", "aop", "calc", "calc_many", "payout", "years"]
