/*
 * Holds the write environment a test may set, falling back to the system's own. Also makes and
 * recognises temporary names: TEMP_PRAEFIKS followed by TEMP_TEGN letters or digits.
 */
#include "core/platform.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <random>

namespace platform {

namespace {
CMiljoe* g_pMiljoe = nullptr;
} // namespace

CMiljoe& Miljoe() { return g_pMiljoe ? *g_pMiljoe : SystemMiljoe(); }
void SaetMiljoe(CMiljoe* pMiljoe) { g_pMiljoe = pMiljoe; }

bool ErTempNavn(const std::string& strNavn)
{
    const size_t nPraefiks = std::strlen(TEMP_PRAEFIKS);
    // The length is checked first, so the prefix compare and the suffix scan stay inside the name.
    if (strNavn.size() != nPraefiks + TEMP_TEGN || strNavn.compare(0, nPraefiks, TEMP_PRAEFIKS) != 0) return false;
    return std::all_of(strNavn.begin() + static_cast<std::ptrdiff_t>(nPraefiks), strNavn.end(),
                       [](unsigned char c) { return std::isalnum(c) != 0; });
}

std::string TilfaeldigtTempNavn(const std::string& strMappe)
{
    static const char kTegn[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // Seeded once and shared by all calls; sizeof minus one leaves out the terminator, giving 62
    // choices.
    static std::mt19937 tilfaeldig(std::random_device{}());
    std::string s = strMappe + "/" + TEMP_PRAEFIKS;
    for (size_t i = 0; i < TEMP_TEGN; ++i) s += kTegn[tilfaeldig() % (sizeof kTegn - 1)];
    return s;
}

} // namespace platform
