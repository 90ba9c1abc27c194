#pragma once
// The common loan model: the parameters every kind shares, the rate timeline,
// the schedule, the interest arithmetic and the schedule operations.
//
// Rows and rate changes are held by value: the model owns them and copying a
// model copies them, which lets a calculation restore the model it started
// from when it fails.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/dato.h"
#include "core/talformat.h"
#include "model/haendelse.h"
#include "model/rente.h"
#include "model/termin.h"

// Outcomes of the solving operations (annuity, serial and leasing).
enum class Udfald {
    beregnet,            // calculated
    manglerOplysninger,  // values missing
    kanIkkeAfdrages,     // cannot be repaid
    loebetidUbestemt,    // term count undeterminable
    ikkeFundet,          // a search reached its bound: rate not found
    ugyldigtResultat,    // the result would not be a finite number
    ugyldigHaendelse,    // an event does not fit the loan (m_strHaendelsesFejl says why)
};

// No real contract comes near this many rows (500 years of monthly terms);
// it keeps a typed term count such as 2 000 000 000 from freezing the program
// or exhausting memory.
constexpr int MAKS_TERMINER = 6000;

// Months per term or rate period for the codes 1..4; 12 for any other code.
int MaanederForKode(int nKode);

class CBeregning {
public:
    CBeregning();
    virtual ~CBeregning() = default;
    CBeregning(const CBeregning&) = default;
    CBeregning& operator=(const CBeregning&) = default;
    // Declared so that a model read from a file moves into its document
    // instead of being copied with all its rows.
    CBeregning(CBeregning&&) = default;
    CBeregning& operator=(CBeregning&&) = default;

    std::string m_strBeskrivelse;
    double m_dBeloeb = 0;
    double m_dRentesats = 0;        // percent per rate period
    double m_dYdelse = 0;
    double m_dGebyr = 0;
    double m_dStartgebyr = 0;
    double m_dRestvaerdi = 0;       // always 0 for the two loan kinds
    int m_nRenteperiode = 4;        // 1 month, 2 quarter, 3 half-year, 4 year
    int m_nTermin = 4;
    int m_nAntalTerminer = 0;
    CDato m_dtStart;
    CDato m_dtFoersteTermin;
    bool m_bForud = true;
    std::string m_strAndreOplysninger;
    std::vector<CRente> m_arrRenter;    // ascending m_dtGyldigFra
    std::vector<CTermin> m_arrTerminer;
    std::vector<CHaendelse> m_arrHaendelser;   // date order; always empty for leasing
    double m_dTerminsrente = 0;     // working value, never stored
    // Where the last search of m_arrRenter ended: a schedule asks about
    // consecutive spans, so the next answer is nearly always there or next
    // to it. Only a starting point; never stored.
    std::size_t m_nRenteStilling = 0;
    // SaetTerminsrente's last conversion between different term and rate
    // periods (a schedule converts the same rate on every row, and the
    // conversion divides); never stored.
    struct CSidsteOmregning {
        std::uint64_t nSatsBits = 0;
        int nTermin = 0, nRenteperiode = 0;
        double dTerminsrente = 0;
    } m_sidsteOmregning;
    std::string m_strHaendelsesFejl;   // why a calculation refused the events; never stored
    CTalFormat m_talFormat;

    // --- interest arithmetic ---
    void SaetTerminsrente(double dRentesats);
    void RentesatsFraTerminsrente(double dTerminsrenteIProcent);
    // The span split into calendar periods of the term frequency.
    using Opdeling = CKalenderperioder;
    Opdeling OpdelPeriode(CDato a, CDato b) const;
    double Terminsfaktor(CDato a, CDato b, double x) const;
    double RenteForPeriode(CDato a, CDato b, double dBeloeb, double dRente);
    double RenteMedRenteforloeb(CDato a, CDato b, double dBeloeb);
    // The rate in percent of a span that no change of the rate list cuts
    // (RenteMedRenteforloeb then charges one term's interest at it); none
    // when a change falls inside a..b.
    std::optional<double> EnSats(CDato a, CDato b);

    // --- schedule operations ---
    // The schedule: an irregular row 0 (m_bSkaev) when m_dtFoersteTermin is
    // after m_dtStart, then m_nAntalTerminer regular rows. Operations that
    // return bool report false, leaving m_arrTerminer and m_nAntalTerminer
    // exactly as they were, when they would pass a bound: more than
    // MAKS_TERMINER regular rows, a row date that is invalid or past the
    // year 9999, or (where noted) a row amount that is not a finite number.
    // m_dTerminsrente holds an intermediate value afterwards.

    // Replaces the schedule with one built from the parameters, every row
    // paying m_dYdelse. A term count ≤ 0 gives no regular rows. false for
    // a term count above MAKS_TERMINER, an invalid start or first-term date,
    // a row date past 9999, or a row amount that is not finite.
    bool DanAnnuitetsforloeb();
    // Recomputes rows k.. from each row's own payment; dates, fees,
    // contributions and texts stay. Nothing when k is not a row index.
    void GenberegnFra(int k);
    // Appends k ≥ 0 regular rows with the last row's payment and fee and
    // adds k to m_nAntalTerminer. false (nothing appended) on an empty
    // schedule, k < 0, a bound, or a row amount that is not finite.
    bool UdvidForloeb(int k);
    // Recomputes from row k and deletes or appends rows so that the last row
    // brings the debt down to m_dRestvaerdi. false when the debt stops
    // falling while above it, when no length up to MAKS_TERMINER terms
    // reaches it, or when k is not a row index: the rows are then as
    // recomputed from k, with the old count and payments.
    bool TilpasForloeb(int k);
    // Sets one level payment on rows k.. so that the last row ends at
    // m_dRestvaerdi; the caller recomputes (GenberegnFra). false, rows
    // unchanged, when k is not a row index or no finite payment results.
    bool LigeYdelser(int k);
    static void JusterTermin(CTermin& t);
    // Folds the last row's remaining debt into its payment and principal
    // when it is below one krone, or, without a residual value, when it is
    // below AfrundingsRest (never when negative).
    void UdlignSidsteTermin();
    // The most that rounding the payment to øre can leave after the last
    // row: half an øre a row, grown to the end by the interest of each later
    // row at the rate in force then. m_dTerminsrente is left as it was.
    double AfrundingsRest();

    // The level payment, rounded to øre, with which the schedule as
    // DanAnnuitetsforloeb builds it (an irregular first row paying its share
    // of it) ends at m_dRestvaerdi on its last row; m_dYdelse set to it and
    // the schedule rebuilt. Kept as it is when that schedule already ends
    // there, or when no such payment can be found (the schedule is then the
    // one the given payment builds). false when a schedule cannot be built;
    // m_dYdelse and the rows may then hold an intermediate state.
    bool YdelseTilForloeb();
    // The schedule ends at m_dRestvaerdi on its last row: no row before it
    // has reached it, and no krone (or more) is left after it.
    bool EnderPaaSidsteTermin() const;

    // --- events ---
    // Called by DanAnnuitetsforloeb after it built the rows, interest-only
    // rows paying their interest and every row its extra repayment on top:
    // the payment is re-levelled after each interest-only span and after
    // each extra repayment that keeps the end (the later events left out),
    // the rows get their "information", and the row that repays the debt
    // becomes the last. false when a level payment is not a finite number.
    bool TilpasTilHaendelser();
    // The level payment from row c on that brings the debt to m_dRestvaerdi
    // at the last row with every later event left out, rounded to øre.
    double NiveauYdelse(int c);
    // The information text of regular row t from the events in it.
    std::string HaendelsesInformation(const CTermin& t) const;
    // Drops the rows after the first regular row that ends without debt.
    void FjernRaekkerEfterIndfrielse();

    // --- annuity-type solving ---
    // Each writes one member and returns true; false when the result would
    // not be a finite number, a term count above MAKS_TERMINER is involved,
    // or (rate) the search reached its bound. On false the member is left
    // as it was; m_dTerminsrente may have changed.
    bool BeregnYdelse();
    bool BeregnHovedstol();
    bool BeregnAntalTerminer();
    bool BeregnRentesats();

protected:
    // The rate when row 0 (dtFra..dtTil, the irregular row when bSkaev)
    // pays dFoersteYdelse and every later row m_dYdelse: Newton's method,
    // kept inside a bracket, on the debt after row 0 less what the later
    // payments and the end value are worth, to the precision of a double;
    // the answer passes the cents test on the rows. The annuity and leasing
    // calculations share it. Where there is no bracket, the rate is searched
    // upward from 0 on the end value of the whole schedule.
    // beregnet with the rate in m_dRentesats, or ikkeFundet when no rate
    // from 0 up to 1 000 % per term (prepaid below 100 %) gives it;
    // m_dBeloeb and m_nAntalTerminer are as they were either way.
    Udfald SoegRenteEfterFoersteRaekke(CDato dtFra, CDato dtTil, bool bSkaev, double dFoersteYdelse);
};
