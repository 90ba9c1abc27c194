#include "doc/dokumentfil.h"

// Placeholder until the JSON document lands.
bool LaesJson(const std::string&, CVeboDoc&, std::string& strFejl)
{
    strFejl = "Formatet .json kan endnu ikke læses.";
    return false;
}

bool SkrivJson(const CVeboDoc&, std::string&, std::string& strFejl)
{
    strFejl = "Formatet .json kan endnu ikke skrives.";
    return false;
}
