#pragma once
// A calendar date held as an OLE automation day number (days since
// 30 December 1899, no time of day) with a validity status. Dates compare and
// subtract in whole days; a span from day a to day b includes both days.

#include <string>

class CDato {
public:
    enum Status { gyldig = 0, ugyldig = 1, null = 2 };

    // Day 0, valid: 30 December 1899.
    CDato() = default;
    CDato(double dag, int status) : m_dDag(dag), m_nStatus(status) {}
    // Status ugyldig when the day does not exist or the year lies outside
    // 100..9999 (the range of an OLE date).
    CDato(int aar, int maaned, int dag);

    static CDato FraDag(double dag) { return CDato(dag, gyldig); }

    double Dag() const { return m_dDag; }           // the OLE day value
    int Status() const { return m_nStatus; }
    bool ErGyldig() const { return m_nStatus == gyldig; }

    int Aar() const;
    int Maaned() const;     // 1..12
    int DagIMaaned() const; // 1..31, the day of the month
    int DagIAaret() const;  // 1..366

    // "%d", "%m", "%y", "%Y" with leading zeros; other characters are copied.
    std::string Format(const char* strMoenster) const;

    friend bool operator==(const CDato& a, const CDato& b) { return a.m_dDag == b.m_dDag; }
    friend auto operator<=>(const CDato& a, const CDato& b) { return a.m_dDag <=> b.m_dDag; }
    friend double operator-(const CDato& a, const CDato& b) { return a.m_dDag - b.m_dDag; }
    friend CDato operator+(const CDato& a, double dage) { return CDato(a.m_dDag + dage, a.m_nStatus); }
    friend CDato operator-(const CDato& a, double dage) { return CDato(a.m_dDag - dage, a.m_nStatus); }

private:
    double m_dDag = 0;
    int m_nStatus = gyldig;
};

bool ErSkudaar(const CDato& dt);
// 28..31; −1 for a month outside 1..12.
int DageIMaaned(const CDato& dt);
// Adds k ≥ 0 whole months in place; a month end stays a month end. A result
// past the year 9999 leaves the date with status ugyldig.
void LaegMaanederTil(CDato& dt, long long k);

// Today's local date. The one place the program reads the clock, so tests can
// fix it with SaetIDag.
CDato IDag();
void SaetIDag(const CDato& dt);
void NulstilIDag();
