#pragma once
// Reading and writing a document file, by extension: ".kv" is the archive
// format, ".json" the format for programs. The one place the program, the
// command line and the tests open and save documents.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "doc/vebodoc.h"

enum class Filformat { kv, json, ukendt };

// By extension, case-insensitive.
Filformat FilformatForSti(const std::string& strSti);

// Reads the whole document. On failure returns false, leaves doc untouched
// and puts a one-line Danish message in strFejl, and in *pNoegle the JSON key
// it is about (empty when it is about none).
bool LaesDokument(const std::string& strSti, CVeboDoc& doc, std::string& strFejl, std::string* pNoegle);
bool LaesDokument(const std::string& strSti, CVeboDoc& doc, std::string& strFejl);

// Writes the document to a temporary file beside strSti and renames it over
// strSti only when every byte is written; on failure the old file is left as
// it was and strFejl says why.
bool GemDokument(const std::string& strSti, const CVeboDoc& doc, std::string& strFejl);

// The same rule for any bytes.
bool SkrivFilSikkert(const std::string& strSti, const std::string& strIndhold, std::string& strFejl);
bool LaesHeleFilen(const std::string& strSti, std::string& strIndhold, std::string& strFejl);

// Why a read or write failed (an errno value) as a Danish sentence, e.g.
// "der er ikke plads nok på drevet."
std::string FejlAarsag(int nFejl);

// The two encodings, in memory. Each returns false with a message on failure.
bool LaesKv(const std::string& strBytes, CVeboDoc& doc, std::string& strFejl);
bool SkrivKv(const CVeboDoc& doc, std::string& strBytes, std::string& strFejl);
bool LaesJson(const std::string& strTekst, CVeboDoc& doc, std::string& strFejl);
// The same, and in *pNoegle the key a refusal is about (empty for none).
bool LaesJson(const std::string& strTekst, CVeboDoc& doc, std::string& strFejl, std::string* pNoegle);
bool SkrivJson(const CVeboDoc& doc, std::string& strTekst, std::string& strFejl);

// The document as the JSON writer builds it, for a program that puts it in
// output of its own (without "terminer" when bTerminer is false); false with
// SkrivJson's message when it cannot be written.
bool JsonForDokument(const CVeboDoc& doc, nlohmann::ordered_json& j, std::string& strFejl, bool bTerminer = true);
// SkrivJson's message for text that is not UTF-8.
inline constexpr const char* UGYLDIG_UTF8 =
    "Dokumentet indeholder tekst, der ikke er gyldig UTF-8, og kan ikke skrives som JSON.";
