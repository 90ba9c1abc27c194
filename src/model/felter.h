#pragma once
// One table per kind of contract: every field of the kind's form with its
// control id, the model member and how the field's text is read and written.
// The form's commit on focus loss, the commit order of the calculate command
// and the write-back of the solved value go through it, and so does
// kalvo-cli calc: the form and the command line cannot drift apart.

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "core/tallaesning.h"
#include "model/afvisning.h"
#include "model/ann.h"
#include "model/leasing.h"
#include "model/ser.h"

enum class Feltart {
    beloeb,     // amount text, FormatBeloeb (1.234,56)
    sats,       // rate text, FormatRentesats (two to six decimals)
    antal,      // a leading decimal integer, shown with "%d"
    tekst,      // free text, stored as typed
};

// A field bound to a member, either directly (one of m_pd, m_pn, m_pstr) or,
// where the model has an input rule for it (leasing), through m_hent/m_saet;
// a setter returns true when a stored value changed.
template <class M>
struct SFelt {
    int m_nId;                  // control id in the kind's template
    const char* m_szNoegle;     // the member's key in JSON (kalvo-cli)
    Feltart m_art;
    unsigned m_nLoest = LOEST_INTET;    // the LOEST_ bit of a calculation that solves it
    double M::*m_pd = nullptr;
    int M::*m_pn = nullptr;
    std::string M::*m_pstr = nullptr;
    double (*m_hent)(const M&) = nullptr;
    bool (*m_saet)(M&, double) = nullptr;
};

template <class M>
struct SFelttabel {
    std::vector<SFelt<M>> m_arrFelter;
    // The fields "&Beregn …" commits before it calculates, in this order;
    // they may still hold text that was never committed.
    std::vector<int> m_arrBeregnOrden;

    // nullptr when no field has the id.
    const SFelt<M>* Find(int nId) const
    {
        for (const SFelt<M>& f : m_arrFelter)
            if (f.m_nId == nId) return &f;
        return nullptr;
    }
};

const SFelttabel<CAnn>& AnnuitetsFelter();
const SFelttabel<CSer>& SerieFelter();
const SFelttabel<CLeasing>& LeasingFelter();

// The loans' price data and the contribution as a yearly rate (the loan
// forms' page "Kurs og skat"), for M = CAnn or CSer. The yearly rate is
// not a member: it reads and writes the per-term per mille for the loan's
// term length. The commit order is the order of the page.
template <class M>
const SFelttabel<M>& KursFelter();
template <>
const SFelttabel<CAnn>& KursFelter<CAnn>();
template <>
const SFelttabel<CSer>& KursFelter<CSer>();

// The term-count rule: the leading decimal integer of the text (leading
// blanks and a sign allowed, reading stops at the first other character),
// 0 without digits; held within the range of int.
int LaesAntal(const std::string& strTekst);

// The text the field shows for the member's value.
template <class M>
std::string FeltTekst(const M& m, const SFelt<M>& f)
{
    double x = 0;
    if (f.m_hent) x = f.m_hent(m);
    else if (f.m_pd) x = m.*f.m_pd;
    else if (f.m_pn) x = m.*f.m_pn;
    switch (f.m_art) {
    case Feltart::beloeb: return FormatBeloeb(x);
    case Feltart::sats: return FormatRentesats(x);
    case Feltart::antal: return std::to_string(static_cast<int>(x));
    case Feltart::tekst: break;
    }
    return f.m_pstr ? m.*f.m_pstr : std::string();
}

inline Talart TalartFor(Feltart art)
{
    return art == Feltart::antal ? Talart::antal : art == Feltart::sats ? Talart::sats : Talart::beloeb;
}

// The value the text stands for, read by the field's kind: the whole text
// as one number (core/tallaesning.h); a text that is not one is read by its
// leading number, as a stored figure always was (AfvisFelt refuses such a
// text before a form stores it).
template <class M>
double LaesFeltTal(const SFelt<M>& f, const std::string& strTekst)
{
    if (std::optional<double> x = LaesTal(strTekst, TalartFor(f.m_art))) {
        if (f.m_art != Feltart::antal) return *x;
        return *x > INT_MAX ? INT_MAX : *x < INT_MIN ? INT_MIN : static_cast<int>(*x);
    }
    if (f.m_art == Feltart::antal) return LaesAntal(strTekst);
    return LaesBeloeb(strTekst);
}

// The rules between a kind's fields; the loans': their price data.
inline std::optional<SAfvisning> AfvisRegler(const CAnn& m) { return AfvisKurs(m); }
inline std::optional<SAfvisning> AfvisRegler(const CLeasing& m) { return AfvisLeasing(m); }

// Commits the field's text as when the field loses the focus: the member is
// set when the value read differs from it. True when a stored value changed
// (the form then marks the document modified); the field then shows
// FeltTekst again.
template <class M>
bool GemFelt(M& m, const SFelt<M>& f, const std::string& strTekst)
{
    if (f.m_art == Feltart::tekst) {
        if (!f.m_pstr || m.*f.m_pstr == strTekst) return false;
        m.*f.m_pstr = strTekst;
        return true;
    }
    const double x = LaesFeltTal(f, strTekst);
    if (f.m_saet) return f.m_saet(m, x);
    if (f.m_pn) {
        const int n = static_cast<int>(x);
        if (m.*f.m_pn == n) return false;
        m.*f.m_pn = n;
        return true;
    }
    if (!f.m_pd || m.*f.m_pd == x) return false;
    m.*f.m_pd = x;
    return true;
}

// Why the field cannot take the text: not one number of its kind, a value
// that means nothing there, or one that breaks a rule between the kind's
// fields; nullopt when GemFelt may store it.
template <class M>
std::optional<SAfvisning> AfvisFelt(const M& m, const SFelt<M>& f, const std::string& strTekst)
{
    if (f.m_art == Feltart::tekst) return std::nullopt;
    const std::optional<double> x = LaesTal(strTekst, TalartFor(f.m_art));
    if (!x || (f.m_art == Feltart::antal && (*x > INT_MAX || *x < INT_MIN)))
        return AfvisTekst(f.m_szNoegle, strTekst, TalartFor(f.m_art));
    if (auto a = AfvisVaerdi(f.m_szNoegle, *x)) return a;
    M proeve = m;
    GemFelt(proeve, f, strTekst);
    std::optional<SAfvisning> a = AfvisRegler(proeve);
    const std::string strNoegle = f.m_szNoegle;
    if (a && (a->m_strNoegle == strNoegle || strNoegle == "beloeb")) return a;
    return std::nullopt;
}

// The first value of the contract that means nothing, each numeric field
// of the table read as it shows, then the rules between the fields.
template <class M>
std::optional<SAfvisning> AfvisKontrakt(const M& m, const SFelttabel<M>& tabel)
{
    for (const SFelt<M>& f : tabel.m_arrFelter) {
        if (f.m_art == Feltart::tekst) continue;
        double x = 0;
        if (f.m_hent) x = f.m_hent(m);
        else if (f.m_pd) x = m.*f.m_pd;
        else if (f.m_pn) x = m.*f.m_pn;
        if (auto a = AfvisVaerdi(f.m_szNoegle, x)) return a;
    }
    return AfvisRegler(m);
}

// What the calculate command commits when every field shows its member:
// each field of the commit order read back from its own text, so amounts
// keep two decimals and rates six. The command line calculates this way.
template <class M>
void GemFelterSomVist(M& m, const SFelttabel<M>& tabel)
{
    for (int nId : tabel.m_arrBeregnOrden) {
        const SFelt<M>* f = tabel.Find(nId);
        if (f) GemFelt(m, *f, FeltTekst(m, *f));
    }
}

// The first field of the commit order that nLoest names; nullptr for none.
template <class M>
const SFelt<M>* LoestFelt(const SFelttabel<M>& tabel, unsigned nLoest)
{
    for (int nId : tabel.m_arrBeregnOrden) {
        const SFelt<M>* f = tabel.Find(nId);
        if (f && (f->m_nLoest & nLoest)) return f;
    }
    return nullptr;
}
