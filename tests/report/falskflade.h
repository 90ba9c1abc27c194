#pragma once
// A drawing surface with fixed metrics that records what is drawn: at the
// default 12 points every character is 10 units wide in the normal font and
// 14 in the heading font; the normal font is 20 high (line height 22), the
// heading 30 (advance 36). Other sizes scale these in proportion.
// The page is 2100 × 2970 units on 210 × 297 mm: 10 units per millimetre.

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "report/tegneflade.h"

class CFalskFlade : public CTegneflade {
public:
    struct STekst {
        int x, y;
        std::string s;
        int w = 0;      // its width in the font it was drawn in
    };
    struct SLinje {
        int x1, y1, x2, y2;
    };

    int m_nOploesningX = 2100, m_nOploesningY = 2970, m_nMmX = 210, m_nMmY = 297;
    std::vector<STekst> m_arrTekster;
    std::vector<SLinje> m_arrLinjer;
    std::vector<std::string> m_arrSkrifter;     // font events in order
    bool m_bOverskrift = false;
    int m_nPunkter = 12;

    static int Tegn(const std::string& s)
    {
        int n = 0;
        for (unsigned char c : s)
            if ((c & 0xC0) != 0x80) ++n;
        return n;
    }

    void OpretSkrifter(const std::string& strNavn, int nPunkter) override
    {
        m_arrSkrifter.push_back("opret " + strNavn + " " + std::to_string(nPunkter));
        m_nPunkter = nPunkter;
        m_bOverskrift = false;
    }
    void VaelgSkrift(bool bOverskrift) override
    {
        m_bOverskrift = bOverskrift;
        m_arrSkrifter.push_back(bOverskrift ? "overskrift" : "normal");
    }
    void GenskabSkrift() override { m_arrSkrifter.push_back("genskab"); }
    int Tekstbredde(const std::string& s) override
    {
        return m_bOverskrift ? Tegn(s) * 14 * (m_nPunkter + 4) / 16 : Tegn(s) * 10 * m_nPunkter / 12;
    }
    int Tegnhoejde() override { return m_bOverskrift ? 30 * (m_nPunkter + 4) / 16 : 20 * m_nPunkter / 12; }
    int OploesningX() override { return m_nOploesningX; }
    int OploesningY() override { return m_nOploesningY; }
    int StoerrelseXMm() override { return m_nMmX; }
    int StoerrelseYMm() override { return m_nMmY; }
    void TegnTekst(int x, int y, const std::string& s) override { m_arrTekster.push_back({x, y, s, Tekstbredde(s)}); }
    void TegnLinje(int x1, int y1, int x2, int y2) override { m_arrLinjer.push_back({x1, y1, x2, y2}); }

    // What was drawn, one line of text per y from the top: "y: x:text x:text",
    // and a rule as "y: —— x1..x2".
    std::string Side() const
    {
        std::map<int, std::vector<std::pair<int, std::string>>> linjer;
        for (const STekst& t : m_arrTekster) linjer[t.y].push_back({t.x, t.s});
        for (const SLinje& l : m_arrLinjer)
            linjer[l.y1].push_back({l.x1, "—— " + std::to_string(l.x1) + ".." + std::to_string(l.x2)});
        std::ostringstream ud;
        for (auto& [y, arr] : linjer) {
            std::stable_sort(arr.begin(), arr.end(), [](auto& a, auto& b) { return a.first < b.first; });
            ud << y << ":";
            for (auto& [x, s] : arr) {
                if (s.rfind("——", 0) == 0)
                    ud << " " << s;
                else
                    ud << " " << x << ":" << s;
            }
            ud << "\n";
        }
        return ud.str();
    }
    void Glem()
    {
        m_arrTekster.clear();
        m_arrLinjer.clear();
    }
};
