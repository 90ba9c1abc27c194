#include "doc/dokumentfil.h"

// Placeholder until the archive reader and writer land.
bool LaesKv(const std::string&, CVeboDoc&, std::string& strFejl)
{
    strFejl = "Formatet .kv kan endnu ikke læses.";
    return false;
}

bool SkrivKv(const CVeboDoc&, std::string&, std::string& strFejl)
{
    strFejl = "Formatet .kv kan endnu ikke skrives.";
    return false;
}
