#pragma once
// The printed report of a document: the loan report (annuity and serial) or
// the leasing report, laid out with CUdskrift.
//
// Printing a document: make a CRapport (it spreads the schedule over the
// accounting years, as printing does once before the first page), count the
// pages with Tegn(…, −1), then call Tegn once per page to draw it. Every
// call lays the whole report out from the top.

#include <optional>
#include <string>
#include <vector>

#include "doc/vebodoc.h"
#include "model/efterskat.h"
#include "model/regnskabsaar.h"
#include "report/udskrift.h"

class CRapport {
public:
    // Keeps a reference to doc for the life of the report. metode: how the
    // year table carries amortised cost (the settings' choice).
    explicit CRapport(const CVeboDoc& doc, Kostprismetode metode = Kostprismetode::aarlig);

    // One layout run; draws the lines of page nAktuelSide and returns the
    // page count.
    int Tegn(CTegneflade& flade, const CRapportIndstillinger& ind, int nAktuelSide) const;

    const CRegnskabsAarArray& RegnskabsAar() const { return m_arrAar; }
    const CLeasingAarArray& LeasingAar() const { return m_arrLeasingAar; }
    // nullopt when the amortised-cost search found no rate.
    std::optional<double> EffektivRentesats() const { return m_dEffektivRentesats; }
    Kostprismetode Metode() const { return m_metode; }

private:
    const CVeboDoc& m_doc;
    Kostprismetode m_metode;
    CRegnskabsAarArray m_arrAar;
    std::optional<double> m_dEffektivRentesats;
    CLeasingAarArray m_arrLeasingAar;
};

// The warnings of the document's live model (model/advarsel.h): what the
// form shows under the list, the report prints and kalvo-cli calc reports.
std::vector<std::string> DokumentAdvarsler(const CVeboDoc& doc);

// The two reports on an engine the caller made (tests give them years of
// their own). They advance nSide at every page break.
// pSkattetabel: the tax value of deductions for a loan with the bonds'
// price (StandardSkattetabel when nullptr).
// metode: the method the years were distributed by; the year table's
// heading names it when it is not the yearly one.
void SkrivLaanerapport(CUdskrift& u, const CVeboDoc& doc, const CRegnskabsAarArray& arrAar,
                       std::optional<double> dEffektivRentesats, int& nSide, int nAktuelSide,
                       const CSkattetabel* pSkattetabel = nullptr, Kostprismetode metode = Kostprismetode::aarlig);
// dSkattesats: the deferred tax in percent. dEffektivRentesats: the rate of
// the effective-interest method, printed only by that method.
void SkrivLeasingrapport(CUdskrift& u, const CVeboDoc& doc, const CLeasingAarArray& arrAar, double dSkattesats,
                         int& nSide, int nAktuelSide, Kostprismetode metode = Kostprismetode::aarlig,
                         std::optional<double> dEffektivRentesats = std::nullopt);
