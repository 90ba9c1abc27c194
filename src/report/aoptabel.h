#pragma once
// The ÅOP proof as a table: every cash flow the ÅOP uses with what it
// consists of, its time in years and its value discounted at the ÅOP, so
// that a person can add the discounted payments by hand and find the amount
// received. kalvo-cli prints it and the loan report ends with it; both take
// their cells from here, so they show the same figures.

#include <string>
#include <vector>

#include "model/aop.h"

class CRapportLinjer;

struct CAopTabel {
    // "Dato", then the amount columns, "Tid i år" and "Diskonteret værdi".
    std::vector<std::string> m_arrOverskrifter;
    // One row a flow, the drawdown first; a cell per header, amounts as the
    // program shows them, empty where a flow has no such part.
    std::vector<std::vector<std::string>> m_arrRaekker;
    // "Udbetalt: lånebeløb … − kurstab og omkostninger … = …".
    std::string m_strModtaget;
    // "Sum af de diskonterede betalinger: …".
    std::string m_strSum;
    // "ÅOP: 6,2 % (regnet med 6,16789 % om året)".
    std::string m_strAop;
    // How the time and the discounted value are counted, one line each.
    std::vector<std::string> m_arrForklaring;
};

// Empty (no rows) when the proof has no flows or no ÅOP.
CAopTabel LavAopTabel(const CAopBevis& bevis);

// The proof at the end of a loan report, nothing when t is empty: a heading, the received line, the
// table with its columns fitted to the page, the sum and the ÅOP.
void SkrivAopTabel(CRapportLinjer& r, const CAopTabel& t);
