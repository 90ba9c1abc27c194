#pragma once
// What the commands of kalvo-cli share: exit codes, argument parsing, the
// output formats and reading a document.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "doc/vebodoc.h"
#include "model/effektivrentemetode.h"
#include "model/efterskat.h"

// Exit codes; scripts rely on them.
enum Afslutning {
    afslutOk = 0,
    afslutBrug = 2,         // wrong usage
    afslutIkkeBeregnet = 3, // a calculation outcome other than calculated
    afslutFil = 4,          // a file that cannot be read or written, or is no Kalvo document
};

enum class Format { tekst, csv, json, xlsx };

// The words after the command: positional arguments and options.
struct CArgumenter {
    std::vector<std::string> m_arrPositionelle;
    std::map<std::string, std::string> m_valg;     // "--format" → "json"; flags map to ""

    bool Har(const std::string& strValg) const { return m_valg.count(strValg) > 0; }
    std::string Vaerdi(const std::string& strValg) const;
};

// Reads arrOrd against the options the command knows (each takes a value:
// "--format json", "--format=json", "-o FILE"). false with a message for an
// unknown option, an option without its value, or a wrong number of
// positional arguments.
bool LaesArgumenter(const std::vector<std::string>& arrOrd, const std::vector<std::string>& arrValg,
                    size_t nPositionelle, CArgumenter& arg, std::string& strFejl);

// "--format": text (default), csv, json, limited to the ones given.
bool LaesFormat(const CArgumenter& arg, const std::vector<Format>& arrTilladte, Format& format,
                std::string& strFejl);

// The workbook of "--format xlsx": "-o NAME.xlsx" must name it (a workbook
// is not written to standard output). Returns afslutOk, or afslutBrug after
// the usage message, also when this build writes no .xlsx.
int LaesXlsxUdfil(const std::string& strKommando, const CArgumenter& arg, std::string& strSti);
// Writes the workbook; afslutOk, or afslutFil after the message on stderr.
struct CEksportTabel;
int SkrivXlsxUd(const CEksportTabel& tabel, const std::string& strSti);

// "--skattesats P": the deferred tax of the leasing statement in percent,
// 0 to 100 ("22", "22,5" or "22.5"). Absent: dSats is left as it is.
bool LaesSkattesats(const CArgumenter& arg, double& dSats, std::string& strFejl);

// "--metode aarlig|effektiv": how the year tables carry amortised cost.
// Absent: metode is left as it is.
bool LaesMetode(const CArgumenter& arg, Kostprismetode& metode, std::string& strFejl);

// "--skattevaerdi 33:50000,25": the tax value of deductions, each bracket's
// percent and where the next starts. Absent: tabel is left as it is.
bool LaesSkattevaerdi(const CArgumenter& arg, CSkattetabel& tabel, std::string& strFejl);

// A number as scripts write it ("1234.5"); a decimal comma is taken too.
bool LaesBeloebArgument(std::string s, double& d);

// Prints "kalvo-cli: <message>" and the command's usage line on stderr;
// returns afslutBrug.
int ForkertBrug(const std::string& strKommando, const std::string& strFejl);

// Writes to standard output. The reason of the first write that fails is
// kept: main checks the stream once, at the end, and reports it (exit 4).
void SkrivUd(const std::string& s);
// errno of the first failed write, 0 when none failed.
int UdskriftFejl();

// Reads a document for a command; on failure prints the message on stderr,
// and with bJson (the command's --format json) also the refusal as JSON on
// stdout, so a program reading stdout learns why.
bool LaesDokumentTil(const std::string& strSti, CVeboDoc& doc, bool bJson = false);

// A refusal as --format json prints it, one line: the keys of every result
// of calc --format json and calc --batch, "udfald" "ugyldigt-dokument",
// "besked" the message and "noegle" the JSON key it is about (null for none).
std::string AfvisningSomJson(const std::string& strBesked, const std::string& strNoegle);

// A command gets the words after its name and returns the exit code.
using Kommandofunktion = int (*)(const std::vector<std::string>& arrOrd);

struct CKommando {
    const char* m_strNavn;
    Kommandofunktion m_pFunktion;   // nullptr: not available yet (exit 2)
    const char* m_strBrug;          // the usage line after "kalvo-cli "
};

// The command table (main.cpp).
const std::vector<CKommando>& Kommandoer();

// The commands. A new command declares its function here and adds one line
// to the table in main.cpp.
int KommandoCalc(const std::vector<std::string>& arrOrd);
// calc --batch (batch.cpp): ErBatch says whether the words ask for it.
bool ErBatch(const std::vector<std::string>& arrOrd);
int KommandoCalcBatch(const std::vector<std::string>& arrOrd);
int KommandoShow(const std::vector<std::string>& arrOrd);
int KommandoConvert(const std::vector<std::string>& arrOrd);
int KommandoPayout(const std::vector<std::string>& arrOrd);
int KommandoYears(const std::vector<std::string>& arrOrd);
int KommandoReport(const std::vector<std::string>& arrOrd);

// report's words: one document, "-o NAME.pdf", "--skattesats P" and
// "--metode aarlig|effektiv". Returns afslutOk, or afslutBrug after the
// usage message.
int LaesRapportArgumenter(const std::vector<std::string>& arrOrd, CArgumenter& arg,
                          std::optional<double>& dSkattesats, std::optional<Kostprismetode>& metode);

int KommandoAop(const std::vector<std::string>& arrOrd);
int KommandoCompare(const std::vector<std::string>& arrOrd);
int KommandoRefinance(const std::vector<std::string>& arrOrd);
int KommandoChart(const std::vector<std::string>& arrOrd);

// chart's words: one document and "-o NAME.pdf|.svg|.png"; strEndelse gets
// the extension in lower case. Returns afslutOk, or afslutBrug after the
// usage message.
int LaesGrafArgumenter(const std::vector<std::string>& arrOrd, CArgumenter& arg, std::string& strEndelse);
