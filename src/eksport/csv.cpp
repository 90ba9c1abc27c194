#include "eksport/csv.h"

namespace {

// Quoted when it holds ';', '"' or a line break.
std::string CsvFelt(const std::string& s)
{
    if (s.find_first_of(";\"\r\n") == std::string::npos) return s;
    std::string t = "\"";
    for (char c : s) {
        if (c == '"') t += '"';
        t += c;
    }
    return t + "\"";
}

} // namespace

std::string TabelSomCsv(const CEksportTabel& tabel)
{
    std::string s;
    if (tabel.m_arrOverskrifter.empty()) return s;    // nothing calculated: no columns to name
    for (size_t k = 0; k < tabel.m_arrOverskrifter.size(); ++k)
        s += (k ? ";" : "") + CsvFelt(tabel.m_arrOverskrifter[k]);
    s += "\n";
    for (const auto& r : tabel.m_arrRaekker) {
        for (size_t k = 0; k < r.size(); ++k) s += (k ? ";" : "") + CsvFelt(r[k].SomTekst());
        s += "\n";
    }
    return s;
}
